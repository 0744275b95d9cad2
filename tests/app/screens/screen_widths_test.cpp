// Every view a user can reach is laid out at a narrow and a wide window: no
// content is wider than its window unless it scrolls sideways, and no label
// shows less than its text needs. With VT_SHOT_DIR set the pictures are
// written; VT_TOUR_SIZES (e.g. 800x600,1024x768,1280x720,1920x1080) and
// VT_TOUR_LANGS (e.g. en,hi,ta) widen the tour to look at by eye, VT_TOUR_ONLY
// (a pattern of view names, e.g. module1.|home0) narrows it.
#include "screen_tour.h"
#include "support/waits.h"

#include <QAbstractScrollArea>
#include <QCoroTask>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <array>
#include <gtest/gtest.h>
#include <iostream>

using namespace vt;

namespace {

QString where(const QWidget *w) {
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) s += QLatin1Char('#') + w->objectName();
    if (const auto *l = qobject_cast<const QLabel *>(w)) s += QStringLiteral(" \"") + l->text().left(40) + u'"';
    return s;
}

bool shownIn(const QWidget *w, const QWidget *root) {
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        if (p->isHidden()) return false;
    return true;
}

// A child laid out past the right edge of a parent that cannot scroll it into
// view, a scroll area whose content is wider than it with no sideways bar,
// a label narrower or lower than its text: what a user sees as cut off.
QStringList cutOff(QWidget *root) {
    QStringList faults;
    const auto scrolledBy = [](const QWidget *p) -> const QAbstractScrollArea * {
        return p && p->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(p->parentWidget()) : nullptr;
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!shownIn(w, root) || w->isWindow()) continue;
        QWidget *p = w->parentWidget();
        const QAbstractScrollArea *area = scrolledBy(p);
        const bool inViewport = area && area->viewport() == p;
        // A page that fits its content to the width (tab strips scrolled by
        // arrows are not) and shows no sideways bar hides what is wider.
        if (auto *sa = qobject_cast<QScrollArea *>(w);
            sa && sa->widgetResizable() && sa->widget() && !sa->widget()->isHidden() &&
            sa->widget()->width() > sa->viewport()->width() + 1 && !sa->horizontalScrollBar()->isVisible())
            faults << where(sa->widget()) + QStringLiteral(" is %1 wide in a %2 wide %3 that does not "
                                                           "scroll sideways")
                                                .arg(sa->widget()->width())
                                                .arg(sa->viewport()->width())
                                                .arg(where(sa));
        if (p && !inViewport && w->width() > 2 && w->geometry().right() > p->width() + 1)
            faults << where(w) + QStringLiteral(" reaches x=%1 in a %2 wide %3")
                                     .arg(w->geometry().right())
                                     .arg(p->width())
                                     .arg(where(p));
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().trimmed().isEmpty() && l->pixmap().isNull()) {
            const QSize need = l->minimumSizeHint();
            const bool narrow = !l->wordWrap() && l->width() + 1 < need.width();
            const bool low = l->wordWrap() && l->height() + 1 < l->heightForWidth(l->width());
            if (narrow || low)
                faults << where(l) + QStringLiteral(" is %1x%2 and needs %3x%4")
                                         .arg(l->width())
                                         .arg(l->height())
                                         .arg(l->wordWrap() ? l->width() : need.width())
                                         .arg(l->wordWrap() ? l->heightForWidth(l->width()) : need.height());
        }
    }
    faults.removeDuplicates();
    return faults;
}

QList<QSize> sizes() {
    QList<QSize> out;
    for (const QString &s : qEnvironmentVariable("VT_TOUR_SIZES").split(u',', Qt::SkipEmptyParts)) {
        const QStringList wh = s.split(u'x');
        if (wh.size() == 2) out << QSize(wh[0].toInt(), wh[1].toInt());
    }
    return out.isEmpty() ? QList<QSize>{{800, 600}, {1920, 1080}} : out;
}

// Views at a width whose fault lies in a file another team is changing now;
// each is listed with the fault so it is mended there, and leaves the list
// once it fits (the test prints so).
struct Known {
    const char *view;
    int width;
};
constexpr std::array<Known, 0> kKnown{};

bool known(const QString &view, int width) {
    for (const Known &k : kKnown)
        if (view == QLatin1String(k.view) && width == k.width) return true;
    return false;
}

} // namespace

// The checker itself: a row too wide for its window and a clipped label are
// found, the same row in a page that scrolls sideways is not.
TEST(ScreenWidthsChecker, FindsCutOffContent) {
    QWidget root;
    root.resize(300, 200);
    auto *row = new QWidget(&root);
    row->setGeometry(0, 0, 500, 40);
    auto *label = new QLabel(QStringLiteral("A label with a long line of text"), &root);
    label->setGeometry(0, 50, 40, 20);
    root.show();
    const QStringList faults = cutOff(&root);
    ASSERT_EQ(faults.size(), 2) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].contains(QStringLiteral("reaches x=499")) ||
                faults[1].contains(QStringLiteral("reaches x=499")));

    QWidget ok;
    ok.resize(300, 200);
    auto *area = new QScrollArea(&ok);
    area->setWidgetResizable(true);
    area->setGeometry(ok.rect());
    auto *wide = new QWidget;
    wide->setMinimumSize(500, 40);
    area->setWidget(wide);
    ok.show();
    test::drainEvents();
    EXPECT_TRUE(cutOff(&ok).isEmpty()) << cutOff(&ok).join(u'\n').toStdString();
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    test::drainEvents();
    EXPECT_EQ(cutOff(&ok).size(), 1) << cutOff(&ok).join(u'\n').toStdString();
}

// One window size a test, so the sizes run side by side.
class ScreenWidths : public ::testing::TestWithParam<QSize> {};

TEST_P(ScreenWidths, EveryViewFits) {
    const QSize size = GetParam();
    QStringList langs = qEnvironmentVariable("VT_TOUR_LANGS").split(u',', Qt::SkipEmptyParts);
    if (langs.isEmpty()) langs = {QStringLiteral("en")};
    TranslationService &tr = TranslationService::instance();
    for (const QString &lang : langs) {
        QCoro::waitFor(tr.setLanguage(lang));
        test::ScreenTour tour;
        const QRegularExpression only(qEnvironmentVariable("VT_TOUR_ONLY"));
        for (const test::TourView &v : tour.views()) {
            if (!only.match(v.name).hasMatch()) continue;
            test::Window win;
            v.open(win);
            win.nav.resize(size);
            const QString name = QStringLiteral("%1_%2_%3").arg(v.name, lang).arg(size.width());
            // Pages load and build in stages (the next turn, the offline replies, a fade): a fault
            // must outlast them to count.
            EXPECT_TRUE(test::settled(&win.nav)) << name.toStdString();
            const auto check = [&] {
                QStringList f = cutOff(&win.nav);
                if (win.nav.width() > size.width())
                    f.prepend(QStringLiteral("the window cannot be narrower than %1").arg(win.nav.width()));
                return f;
            };
            QStringList faults = check();
            // As a user goes on dragging once a view has made room; a few passes at most.
            for (int pass = 0; pass < 4 && !faults.isEmpty(); ++pass) {
                win.nav.resize(size);
                EXPECT_TRUE(test::settled(&win.nav)) << name.toStdString();
                faults = check();
            }
            test::renderShot(&win.nav, name);
            if (!known(v.name, size.width())) {
                EXPECT_TRUE(faults.isEmpty())
                    << name.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            } else if (faults.isEmpty()) {
                // Not a failure: some of these faults come and go with the machine's load.
                std::cout << name.toStdString() << " fits now: take it off the known list\n";
            }
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
        }
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    // Views closed above are deleted and their pending texts answered here,
    // not in whatever test runs next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoro::waitFor(tr.flushPending());
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenWidths, ::testing::ValuesIn(sizes()), [](const auto &info) {
    return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
});
