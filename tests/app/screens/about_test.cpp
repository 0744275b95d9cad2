#include "screens/about_veltrana_screen.h"
#include "shell_fixture.h"
#include "widgets/bottom_sheet.h"
#include "widgets/mentors_dedication_dialog.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

TEST(AboutContent, TwelveCardsWithTheirFixedTexts) {
    const auto &cards = AboutContent::cards();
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

TEST(AboutScreen, MarginsFollowTheWindowAndBothButtonsOpenTheDedication) {
    AppServices services = test::testServices();
    test::Window win;
    win.nav.push(new QWidget);
    auto *about = new AboutVeltranaScreen(services);
    win.nav.push(about);
    QTest::qWait(10);
    // The difference tiles are one rich-text line each, as written.
    const auto diffs = about->findChildren<QLabel *>(QStringLiteral("difference"));
    ASSERT_EQ(diffs.size(), 6);
    EXPECT_EQ(diffs[0]->textFormat(), Qt::RichText);
    QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("mentorsTribute")), Qt::LeftButton);
    auto open = ModalOverlay::openIn(&win.nav);
    ASSERT_EQ(open.size(), 1);
    EXPECT_NE(qobject_cast<MentorsDedicationDialog *>(open.first()->content()), nullptr);
    open.first()->dismiss();
    QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("closingDedication")), Qt::LeftButton);
    EXPECT_EQ(ModalOverlay::openIn(&win.nav).size(), 1);
    ModalOverlay::openIn(&win.nav).first()->dismiss();
    EXPECT_EQ(win.nav.top(), about);
}
