/*
 * Checks the about page first as plain data, without a window, and then as a built screen. The
 * screen tests share a fixture that puts the page on a test window's navigator and lets pending
 * events run before anything is measured. One resizes that navigator and measures the reading
 * column against the scroll area's viewport; the other clicks both dedication buttons and looks
 * for the dialog among the navigator's open overlays.
 */
#include "screens/about_veltrana_screen.h"
#include "shell_fixture.h"
#include "widgets/bottom_sheet.h"
#include "widgets/mentors_dedication_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

TEST(AboutContent, TwelveCardsWithTheirFixedTexts) {
    const auto &cards = AboutContent::cards();
    // Asserted rather than expected, since the lines below index as far as 11.
    ASSERT_EQ(cards.size(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cards[i].number, i + 1);
    EXPECT_EQ(cards[0].title, QStringLiteral("Our Vision: Astrology Is Like a GPS for Life"));
    EXPECT_EQ(cards[11].title, QStringLiteral("Our Philosophy in One Thought"));
    EXPECT_EQ(AboutContent::branches().size(), 4);
    EXPECT_EQ(AboutContent::platforms().size(), 4);
    EXPECT_EQ(AboutContent::differences().size(), 6);
    EXPECT_EQ(AboutContent::listText({QStringLiteral("Intro:"), QStringLiteral("One."), QStringLiteral("Two.")}),
              QStringLiteral("Intro:\n• One.\n• Two."));
}

namespace {

struct AboutFixture : ::testing::Test {
    AppServices services = test::testServices();
    test::Window win;
    AboutVeltranaScreen *about = nullptr;
    void SetUp() override {
        win.nav.push(new QWidget);
        about = new AboutVeltranaScreen(services);
        win.nav.push(about);
        test::drainEvents();
    }
    void resizeTo(int width) {
        win.nav.resize(width, 720);
        // A resize can post further layout requests, so one pass might leave inner widgets at
        // their old width.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

} // namespace

// The reading column keeps the side margin of the window's width (16 narrow,
// 48 wide) from both edges of the page, and stops growing at 1000.
TEST_F(AboutFixture, ColumnKeepsTheSideMarginsOfTheWindowWidth) {
    auto *scroll = about->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    // Direct children only, or the column's own contents would be counted as columns.
    const auto columns = scroll->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(columns.size(), 1);
    const QWidget *column = columns.first();
    struct Case {
        int window, margin;
    };
    // 899 and 900 stand on either side of the step from the narrow margin to the wide one.
    for (const Case c : {Case{700, 16}, Case{899, 16}, Case{900, 48}, Case{1000, 48}}) {
        SCOPED_TRACE(c.window);
        resizeTo(c.window);
        const int left = column->mapTo(scroll->viewport(), QPoint(0, 0)).x();
        EXPECT_EQ(left, c.margin);
        EXPECT_EQ(scroll->viewport()->width() - left - column->width(), c.margin);
        EXPECT_EQ(column->y(), 20);
    }
    // With a viewport 1600 wide, 600 pixels are left over, 300 on each side; the tolerance of one
    // covers an odd remainder.
    resizeTo(1600);
    EXPECT_EQ(column->width(), 1000);
    const int left = column->mapTo(scroll->viewport(), QPoint(0, 0)).x();
    EXPECT_NEAR(scroll->viewport()->width() - left - column->width(), left, 1); // centred
}

TEST_F(AboutFixture, DifferenceTilesAreRichTextAndBothButtonsOpenTheDedication) {
    // The difference tiles are one rich-text line each, as written.
    const auto diffs = about->findChildren<QLabel *>(QStringLiteral("difference"));
    ASSERT_EQ(diffs.size(), 6);
    EXPECT_EQ(diffs[0]->textFormat(), Qt::RichText);
    QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("mentorsTribute")), Qt::LeftButton);
    auto open = ModalOverlay::openIn(&win.nav);
    ASSERT_EQ(open.size(), 1);
    EXPECT_NE(qobject_cast<MentorsDedicationDialog *>(open.first()->content()), nullptr);
    // Closed before the second click, so that the count of one below can only be the new dialog.
    open.first()->dismiss();
    QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("closingDedication")), Qt::LeftButton);
    EXPECT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
    ModalOverlay::openIn(&win.nav).first()->dismiss();
    EXPECT_EQ(win.nav.top(), about);
}
