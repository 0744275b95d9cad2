#pragma once
#include "utils/app_theme.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

// Rendering a view once: the application's style sheet in force while it
// lives, and the picture written to $VT_SHOT_DIR when that is set, to look at.
namespace vt::test {

struct ThemeScope {
    QString before = qApp->styleSheet();
    ThemeScope() { qApp->setStyleSheet(AppTheme::styleSheet()); }
    ~ThemeScope() { qApp->setStyleSheet(before); }
};

inline QImage renderShot(QWidget *w, const QString &name, int settleMs = 50) {
    QTest::qWait(settleMs);
    const QImage img = w->grab().toImage();
    const QString dir = qEnvironmentVariable("VT_SHOT_DIR");
    if (!dir.isEmpty()) img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return img;
}

} // namespace vt::test
