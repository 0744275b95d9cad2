#pragma once
#include "utils/app_theme.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QPushButton;

// A section title with an optional leading icon (a Material name or an emoji)
// and an optional trailing link such as "See All".
namespace vt {

class SectionHeader : public QWidget {
    Q_OBJECT
public:
    SectionHeader(const QString &title, const QString &icon = {}, QColor color = AppTheme::color(AppTheme::maroonText),
                  int px = 15, QWidget *parent = nullptr);
    // Adds the trailing link (English text, translated) with an arrow.
    QPushButton *setLink(const QString &text, QColor color = AppTheme::color(AppTheme::primary));
    QLabel *titleLabel() const { return m_title; }

signals:
    void linkClicked();

private:
    QLabel *m_title;
    QPushButton *m_link = nullptr;
};

} // namespace vt
