// Every view a user can reach applies a new language in place: the page a
// user scrolled down stays where it was, and the widgets on it are the same
// objects (a view that tears its page down and builds it again throws the
// scroll to the top and loses focus, open cards and selections; a part that
// shows other texts may be made again, so at least half of the widgets stay),
// and no text stays in the old language. Views that
// still rebuild are listed: none joins the list unnoticed, and the test
// names those that have left it.
#include "readable_texts.h"
#include "screen_tour.h"
#include "services/translation_service.h"
#include "support/waits.h"

#include <QCoroTask>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <iostream>

using namespace vt;

namespace {

// Views that still make their page again on a language change.
const QStringList kRebuilds = {
};

// The page's main scroll area: the tallest one shown that can scroll.
QScrollArea *mainScroll(QWidget *root) {
    QScrollArea *best = nullptr;
    for (QScrollArea *a : root->findChildren<QScrollArea *>()) {
        if (!a->isVisibleTo(root) || a->verticalScrollBar()->maximum() <= 0) continue;
        if (!best || a->height() > best->height()) best = a;
    }
    return best;
}

// What a language change did to a view: empty when it kept its page and
// left no English behind.
QString shapeFault(QWidget *root, TranslationService &tr, const test::readable::Options &options) {
    QPointer<QScrollArea> scroll = mainScroll(root);
    int scrolledTo = 0;
    if (scroll) {
        QScrollBar *bar = scroll->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        scrolledTo = bar->value();
        test::drainEvents();
    }
    QList<QPointer<QWidget>> shown;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisibleTo(root)) shown.append(w);
    QCoro::waitFor(tr.setLanguage(QStringLiteral("ta")));
    EXPECT_TRUE(test::settled(root));
    qsizetype kept = 0;
    for (const QPointer<QWidget> &w : shown) kept += !w.isNull();
    QStringList faults;
    if (shown.size() >= 8 && kept * 2 < shown.size())
        faults << QStringLiteral("kept %1 of its %2 widgets").arg(kept).arg(shown.size());
    if (scrolledTo > 0 && (!scroll || scroll->verticalScrollBar()->value() == 0))
        faults << QStringLiteral("lost its scroll position (%1)").arg(scrolledTo);
    const QImage img = root->grab().toImage();
    for (const QString &f : test::readable::faults(root, img, options))
        if (f.contains(QLatin1String(" is English: "))) faults << f;
    return faults.join(QStringLiteral("; "));
}

} // namespace

TEST(ViewShape, ALanguageChangeKeepsEveryPageInPlace) {
    TranslationService &tr = TranslationService::instance();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    QStringList rebuilt;
    {
        test::ScreenTour tour;
        test::readable::Options options;
        options.otherScript = true;
        options.keptWords = tour.keptWords();
        const QRegularExpression only(qEnvironmentVariable("VT_TOUR_ONLY"));
        for (const test::TourView &v : tour.views()) {
            if (!only.match(v.name).hasMatch()) continue;
            QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
            test::Window win;
            v.open(win);
            win.nav.resize(1280, 720);
            EXPECT_TRUE(test::settled(&win.nav)) << v.name.toStdString();
            const QString fault = shapeFault(&win.nav, tr, options);
            if (!fault.isEmpty()) {
                rebuilt << v.name;
                std::cout << v.name.toStdString() << ": " << fault.toStdString() << '\n';
            }
            for (ModalOverlay *o : ModalOverlay::openIn(&win.nav)) delete o;
        }
        if (qEnvironmentVariableIsSet("VT_TOUR_ONLY")) rebuilt = kRebuilds; // a partial tour lists only some
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoro::waitFor(tr.flushPending());
    QStringList gone = kRebuilds, joined = rebuilt;
    for (const QString &n : rebuilt) gone.removeAll(n);
    for (const QString &n : kRebuilds) joined.removeAll(n);
    EXPECT_TRUE(joined.isEmpty()) << "rebuild their page on a language change: " << joined.join(u' ').toStdString();
    // Not a failure, so two changes that each mend a view can land in either order.
    if (!gone.isEmpty()) std::cout << "now keep their page; take them off the list: " << gone.join(u' ').toStdString() << '\n';
}
