/*
 * Exercises the navigation, overlay, snackbar, sizing and icon helpers that frame the app's pages.
 * Pages go onto a NavigationStack, overlays are opened from a page, and a widget inside either can
 * be traced back to that stack by static lookups. The overlay tests need a shown, sized stack, and
 * since a sheet slides into place they poll for the final geometry instead of reading it at once.
 * The icon tests collect names from the shell's data tables and render them to count the drawn
 * pixels.
 */
#include "widgets/astro_bottom_nav.h"
#include "widgets/bottom_sheet.h"
#include "widgets/desktop_app_sidebar.h"
#include "widgets/material_icons.h"
#include "widgets/morvik_drawer.h"
#include "widgets/navigation_stack.h"
#include "widgets/responsive.h"
#include "widgets/snackbar.h"
#include "widgets/user_manual_dialog.h"
#include "support/waits.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace vt;

TEST(NavigationStack, PushPopReplaceAndFindTheirStack) {
    NavigationStack nav;
    nav.resize(800, 600);
    nav.show();
    auto *a = new QWidget, *b = new QWidget, *c = new QWidget;
    auto *inner = new QLabel(b);
    nav.push(a);
    EXPECT_FALSE(nav.canPop());
    nav.push(b);
    EXPECT_EQ(NavigationStack::of(inner), &nav);
    EXPECT_EQ(nav.pageOf(inner), b);
    EXPECT_TRUE(nav.isTop(inner));
    // QPointer turns null when its object is destroyed, so it can still be asked about b after the
    // replacement; a plain pointer could not tell.
    QPointer<QWidget> gone(b);
    nav.replaceTop(c);
    // Deferred deletes wait for an event loop, and none runs in this test, so they are delivered
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(nav.depth(), 2);
    // The stack is three deep now (a, c and this page), so popToFirst has two to drop. The pop
    // after it is refused because only a is left.
    nav.push(new QWidget);
    nav.popToFirst();
    EXPECT_EQ(nav.top(), a);
    EXPECT_FALSE(nav.pop());
}

// A back button on the first page does nothing (the notifications page opens
// its drawer then); on a pushed page it pops; outside a stack it does nothing.
TEST(NavigationStack, BackFromAPageOnlyPopsPushedPages) {
    NavigationStack nav;
    auto *first = new QWidget, *second = new QWidget;
    auto *firstButton = new QLabel(first), *secondButton = new QLabel(second);
    nav.push(first);
    nav.push(second);
    // The page that holds the button decides, not the top of the stack: first is covered by second
    // here, yet the call must leave second in place.
    EXPECT_FALSE(NavigationStack::backFrom(firstButton));
    EXPECT_EQ(nav.depth(), 2);
    EXPECT_TRUE(NavigationStack::backFrom(secondButton));
    EXPECT_EQ(nav.depth(), 1);
    QLabel loose;
    EXPECT_FALSE(NavigationStack::backFrom(&loose));
}

TEST(ModalOverlay, ScrimClickClosesAndOverlaysLeadBackToTheirStack) {
    NavigationStack nav;
    nav.resize(800, 600);
    nav.show();
    auto *page = new QWidget;
    nav.push(page);
    auto *content = new QLabel(QStringLiteral("sheet"));
    content->setMinimumSize(300, 200);
    // The overlay is given the page, not the stack, and has to find the stack through it. The edge
    // expected below is 599 because QRect::bottom() is top + height - 1 in a window 600 high.
    ModalOverlay *o = showBottomSheet(page, content);
    EXPECT_EQ(ModalOverlay::openIn(&nav).size(), 1);
    // Sits on the bottom edge, at most 720 wide.
    EXPECT_TRUE(test::waitUntil([&] { return content->geometry().bottom() == 599; }, "the sheet on the bottom edge"));
    EXPECT_LE(content->width(), 720);
    // Widgets inside an overlay still find the navigator of the page that opened it.
    EXPECT_EQ(NavigationStack::of(content), &nav);
    EXPECT_EQ(ModalOverlay::of(content), o);
    bool closed = false;
    QObject::connect(o, &ModalOverlay::closed, [&] { closed = true; });
    // (5, 5) is close to the top left corner, well above the sheet, so the click meets the scrim.
    // Nothing is waited for afterwards: the signal and the removal from openIn must both be done
    // when the click returns.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ModalOverlay::openIn(&nav).isEmpty());
}

TEST(ModalOverlay, AWindowResizedWhileTheSheetSlidesInKeepsItInside) {
    NavigationStack nav;
    nav.resize(1280, 720);
    nav.show();
    auto *page = new QWidget;
    nav.push(page);
    auto *content = new QLabel(QStringLiteral("sheet"));
    content->setMinimumSize(300, 200);
    showBottomSheet(page, content, 0.9, 900);
    // Both dimensions shrink, so the sheet needs a new width and a new resting place. The whole
    // rectangle is compared: a slide that kept its old target, worked out for 1280 x 720, would
    // end below the window and time the wait out.
    nav.resize(800, 600); // before the 200 ms slide ends
    EXPECT_TRUE(test::waitUntil([&] { return content->geometry() == QRect(0, 600 - content->height(), 800, content->height()); },
                                "the sheet across the new width"));
}

// A wrapped text is as tall as it needs at the width the overlay gives, not
// at the width its hint was measured for.
TEST(ModalOverlay, WrappedTextsGetTheirHeightAtTheGivenWidth) {
    // std::function gives both ways of opening one signature, so the same checks run on a dialog
    // and on a sheet.
    const std::pair<const char *, std::function<ModalOverlay *(QWidget *, QWidget *)>> opens[] = {
        {"a dialog", [](QWidget *page, QWidget *c) { return showDialog(page, c, centredDialog(260, 0)); }},
        {"a bottom sheet", [](QWidget *page, QWidget *c) { return showBottomSheet(page, c); }},
    };
    for (const auto &[what, open] : opens) {
        NavigationStack nav;
        nav.resize(300, 600);
        nav.show();
        auto *page = new QWidget;
        nav.push(page);
        auto *content = new QWidget;
        auto *col = new QVBoxLayout(content);
        // Eight repeats make 360 characters, far too long for one line in a window 300 wide, so
        // the label has to wrap.
        auto *text = new QLabel(QString(QStringLiteral("With folded hands I remain forever grateful. ")).repeated(8));
        text->setWordWrap(true);
        col->addWidget(text);
        open(page, content);
        // Measure only once the content lies wholly inside the window; before that a sheet may
        // still be sliding. The assert stops the test here, as the heights would mean nothing
        // otherwise.
        ASSERT_TRUE(test::waitUntil([&] { return nav.rect().contains(content->geometry()); },
                                    what));
        // The needed height is asked for at the width the label really got. More room than that is
        // fine, less would cut off lines.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << what;
    }
}

TEST(Snackbar, ANewMessageReplacesTheShownOne) {
    QWidget win;
    win.resize(800, 600);
    win.show();
    QLabel *first = Snackbar::show(&win, QStringLiteral("one"), Qt::black, 50);
    QLabel *second = Snackbar::show(&win, QStringLiteral("two"), Qt::black, 50);
    EXPECT_NE(first, second);
    EXPECT_EQ(Snackbar::current(&win), second);
    EXPECT_EQ(second->text(), QStringLiteral("two"));
    // No further call removes the second message; it has to go by itself within a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Snackbar::current(&win) == nullptr; }, 1000));
}

TEST(Responsive, MarginsColumnsAndDialogSizes) {
    EXPECT_EQ(responsive::sideMargin(899), 16);
    EXPECT_EQ(responsive::sideMargin(900), 48);
    // Below the limit the column is the window less both margins: 1096 - 2 x 48 is exactly 1000,
    // and 1000 - 96 gives the 904 two lines down.
    EXPECT_EQ(responsive::columnWidth(1096, 1000), 1000);
    EXPECT_EQ(responsive::columnWidth(1920, 1000), 1000);
    EXPECT_EQ(responsive::columnWidth(1000, 1000), 904);
    EXPECT_EQ(responsive::gridColumns(0, 220, 10), 1);
    EXPECT_EQ(responsive::gridColumns(220, 220, 10), 1);
    // 220 is the widest a tile may be, so the count rounds up. Two tiles and one gap of 10 fill
    // 450 exactly; at 451 two tiles would be 220.5 wide, so a third column is added. Zero width
    // still gives one column.
    EXPECT_EQ(responsive::gridColumns(450, 220, 10), 2);
    EXPECT_EQ(responsive::gridColumns(451, 220, 10), 3);
    // 0.92 x 1280 is clamped to 1080; 0.88 x 720 is 633.
    EXPECT_EQ(responsive::dialogSize({1280, 720}, 0.92, 0.88, {320, 480}, {1080, 740}), QSize(1080, 633));
    // A tiny window still keeps 16 from each edge.
    EXPECT_EQ(responsive::dialogSize({300, 400}, 0.92, 0.88, {320, 480}, {1080, 740}), QSize(268, 368));
}

TEST(MaterialIcons, StyleSuffixesShareTheGlyph) {
    EXPECT_FALSE(icons::glyph(u"home").isEmpty());
    EXPECT_EQ(icons::glyph(u"home_rounded"), icons::glyph(u"home"));
    EXPECT_EQ(icons::glyph(u"menu_book_outlined"), icons::glyph(u"menu_book"));
    // Only the style suffixes are dropped. "_outline" without the final d belongs to the name, so
    // help_outline keeps a glyph of its own.
    EXPECT_NE(icons::glyph(u"help_outline"), icons::glyph(u"help"));
    EXPECT_TRUE(icons::glyph(u"no_such_icon").isEmpty());
}

namespace {

// Counts the pixels that are not fully transparent, faint antialiased edges included. A glyph that
// exists but draws nothing gives 0, which a lookup by name would not reveal.
int inkedPixels(const QString &name) {
    const QImage img = icons::pixmap(name, Qt::black, 24).toImage();
    int inked = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) inked += qAlpha(img.pixel(x, y)) > 0;
    return inked;
}

} // namespace

// Every icon the shell names, from its tables and from its widgets' code, has
// a glyph that draws something.
TEST(MaterialIcons, EveryIconTheShellNamesHasAGlyphThatDraws) {
    struct Source {
        const char *where;
        QStringList names;
    };
    QList<Source> sources;
    Source sidebar{"sidebar", {}}, buttons{"sidebar buttons", {}}, nav{"bottom nav", {}}, drawer{"drawer", {}},
        manual{"user manual", {}};
    for (const auto &i : SidebarModel::items()) sidebar.names << i.icon;
    for (const auto &b : SidebarModel::buttons()) buttons.names << b.icon;
    for (const auto &i : AstroBottomNav::items()) nav.names << i.icon << i.selectedIcon;
    // Both login states are read, and both languages below, so an icon used in just one of them is
    // checked too. Names that occur twice are simply checked twice.
    for (const bool loggedIn : {false, true})
        for (const auto &t : DrawerModel::tiles(loggedIn)) drawer.names << t.icon;
    for (const bool hindi : {false, true})
        for (const auto &c : UserManualModel::manualData(hindi)) manual.names << c.icon;
    sources << sidebar << buttons << nav << drawer << manual;
    // These names stand in widget code and not in a table that could be read, so the list is kept
    // by hand: an icon newly used there has to be added here.
    sources << Source{"widgets",
                      {"arrow_back", "arrow_forward", "auto_awesome", "auto_awesome_rounded", "check", "close",
                       "close_rounded", "download", "file_upload_outlined", "format_quote", "info_outline", "link",
                       "login_rounded", "menu", "menu_book_rounded", "person_rounded", "search",
                       "search_off_rounded", "system_update", "volunteer_activism", "volunteer_activism_rounded",
                       "more_vert", "expand_more", "notifications", "send"}};
    int checked = 0;
    for (const Source &src : sources) {
        EXPECT_FALSE(src.names.isEmpty()) << src.where;
        for (const QString &name : src.names) {
            SCOPED_TRACE(std::string(src.where) + ": " + name.toStdString());
            EXPECT_TRUE(icons::has(name));
            EXPECT_GT(inkedPixels(name), 20);
            ++checked;
        }
    }
    // Guards against loops that pass because they had little to check. The list above gives 25
    // names, so at least 36 must come from the tables.
    EXPECT_GT(checked, 60);
}
