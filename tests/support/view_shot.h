#pragma once
#include "support/waits.h"
#include "utils/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

// Rendering a view once: the application's style sheet in force while it
// lives, and the picture written to $VT_SHOT_DIR when that is set, to look at.
namespace vt::test {

struct ThemeScope {
    QString before = qApp->styleSheet();
    ThemeScope() { qApp->setStyleSheet(AppTheme::styleSheet()); }
    ~ThemeScope() { qApp->setStyleSheet(before); }
};

// What a picture must not catch half done: the events already queued (layouts, parts built on the
// next turn, the fakes' replies, deferred deletions) and every animation of the window (a sheet
// sliding in, a page fading in, a scroll gliding). A load the view starts is awaited by its test
// (isLoading(), the reply it expects) before the picture.
// A view may build more after its first frame: the window is painted once, as the screen would.
inline ::testing::AssertionResult settled(QWidget *w) {
    drainEvents();
    w->window()->repaint();
    drainEvents();
    ::testing::AssertionResult done = waitUntil([w] { return animationsDone(w->window()); },
                                                "the window's animations to end");
    if (!done)
        for (const QAbstractAnimation *a : w->window()->findChildren<QAbstractAnimation *>())
            if (a->state() == QAbstractAnimation::Running)
                done << "; running: " << a->metaObject()->className() << " of "
                     << (a->parent() ? a->parent()->metaObject()->className() : "nothing") << " "
                     << (a->parent() ? a->parent()->objectName().toStdString() : std::string());
    drainEvents(); // what the ends of the animations set off
    return done;
}

inline QImage renderShot(QWidget *w, const QString &name) {
    EXPECT_TRUE(settled(w)) << name.toStdString();
    const QImage img = w->grab().toImage();
    const QString dir = qEnvironmentVariable("VT_SHOT_DIR");
    if (!dir.isEmpty()) img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    return img;
}
// A picture waits for its view to settle, never for a time.
QImage renderShot(QWidget *, const QString &, int) = delete;

namespace shot {

// The part of `w` that shows inside `root`, clipped by every parent between.
inline QRect shownRect(const QWidget *w, const QWidget *root) {
    QRect r(w->mapTo(root, QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        r &= QRect(p->mapTo(root, QPoint()), p->size());
    return r & root->rect();
}

// The contrast ratio of two colours (1 to 21), from their relative luminance.
inline double contrast(QColor a, QColor b) {
    const auto lum = [](QColor c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of `r` have each colour.
inline QHash<QRgb, int> colourCounts(const QImage &img, QRect r) {
    QHash<QRgb, int> counts;
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[img.pixel(x, y)];
    return counts;
}

inline QRgb mostCommon(const QHash<QRgb, int> &counts) {
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), ground = it.key();
    return ground;
}

// The colour most pixels of `r` have: the ground a text there stands on.
inline QColor groundIn(const QImage &img, QRect r) { return QColor(mostCommon(colourCounts(img, r))); }

// Puts a dark ground behind `w`'s children, as a dark desktop theme would: a
// page that paints no ground of its own shows it.
inline void darkBehind(QWidget *w) {
    QPalette dark = w->palette();
    dark.setColor(QPalette::Window, AppTheme::color(AppTheme::maroonDeep));
    w->setPalette(dark);
    w->setAutoFillBackground(true);
}

// The contrast of `ink` against the ground behind `w` in `img` (a picture of `root`).
inline double contrastBehind(const QImage &img, const QWidget *w, const QWidget *root, QColor ink) {
    return contrast(groundIn(img, shownRect(w, root)), ink);
}

// Pixels in `r` that stand out from the colour most of `r` has: glyphs drawn there.
inline int inkIn(const QImage &img, QRect r) {
    const QHash<QRgb, int> counts = colourCounts(img, r);
    const QRgb ground = mostCommon(counts);
    int ink = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QRgb c = it.key();
        const int d = qAbs(qRed(c) - qRed(ground)) + qAbs(qGreen(c) - qGreen(ground)) + qAbs(qBlue(c) - qBlue(ground));
        if (d > 60) ink += it.value();
    }
    return ink;
}

} // namespace shot

// Renders `root` (see renderShot) and checks what any picture of it must
// hold, so that a blank, unstyled or half-drawn one fails: it has the view's
// size, every label and button with text that shows has glyphs drawn where
// it stands, and, when given, the pixel at `corner` has the colour `ground`.
inline ::testing::AssertionResult shotShowsItsTexts(QWidget *root, const QString &name,
                                                    std::optional<QColor> ground = std::nullopt,
                                                    QPoint corner = QPoint(2, 2)) {
    QImage img = renderShot(root, name);
    if (img.isNull() || img.size() != root->size() * img.devicePixelRatio())
        return ::testing::AssertionFailure() << name.toStdString() << ": picture of the wrong size";
    img = img.scaled(root->size()).convertToFormat(QImage::Format_RGB32);
    if (ground && QColor(img.pixel(corner)).rgb() != ground->rgb())
        return ::testing::AssertionFailure() << name.toStdString() << ": ground at the corner is "
                                             << QColor(img.pixel(corner)).name().toStdString() << ", not "
                                             << ground->name().toStdString();
    int texts = 0;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(w);
        const auto *button = qobject_cast<QAbstractButton *>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.trimmed().isEmpty() || !w->isVisibleTo(root)) continue;
        const QRect r = shot::shownRect(w, root);
        // Mostly scrolled or cut away: what shows of it may be the blank above its glyphs.
        if (r.width() < 6 || r.height() < 6 || r.height() * 2 < w->height()) continue;
        ++texts;
        if (shot::inkIn(img, r) < 4)
            return ::testing::AssertionFailure() << name.toStdString() << ": nothing drawn for \""
                                                 << text.toStdString() << "\" at " << r.x() << "," << r.y();
    }
    if (texts == 0) return ::testing::AssertionFailure() << name.toStdString() << ": no text shows";
    return ::testing::AssertionSuccess();
}
::testing::AssertionResult shotShowsItsTexts(QWidget *, const QString &, int) = delete;

} // namespace vt::test
