// The Yogas module as a widget: modes, family chips and the kept search.
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/modules/yogas/yogas_tab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

TEST(YogasTabWidget, ModesChipsAndSearchDriveTheList)
{
    ThemeScope theme;
    YogasTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    ASSERT_FALSE(w.view().yogas.isEmpty());
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("yogas_d1")));
    EXPECT_EQ(w.findChildren<QWidget *>(QStringLiteral("yogaCard")).size(), w.view().yogas.size());

    // A tap opens a card's details (its description, formula and remedy), a second closes them.
    auto *card = w.findChild<QWidget *>(QStringLiteral("yogaCard"));
    QTest::mouseClick(card, Qt::LeftButton);
    auto *details = card->findChild<QWidget *>(QStringLiteral("yogaDetails"));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    bool described = false;
    for (QLabel *l : details->findChildren<QLabel *>())
        described |= l->text() == w.view().yogas.first().description;
    EXPECT_TRUE(described);
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(card->findChildren<QWidget *>(QStringLiteral("yogaDetails")).size(), 1);

    ASSERT_GE(w.view().chips.size(), 2);
    const QString family = w.view().chips[1].family;
    w.findChild<QPushButton *>(QStringLiteral("family:") + family)->click();
    EXPECT_EQ(w.state().family, family);
    for (const YogaResult &y : w.view().yogas)
        EXPECT_EQ(y.category, family);

    auto *search = w.findChild<QLineEdit *>(QStringLiteral("yogaSearch"));
    ASSERT_NE(search, nullptr);
    search->setText(QStringLiteral("zzqq-no-such-yoga"));
    EXPECT_TRUE(w.view().yogas.isEmpty());
    EXPECT_EQ(w.view().emptyMessage, QStringLiteral("No yogas match the selected filter."));

    w.findChild<QPushButton *>(QStringLiteral("mode:160"))->click();
    EXPECT_TRUE(w.view().comparison);
    EXPECT_EQ(w.findChildren<QWidget *>(QStringLiteral("comparisonCard")).size(), 9);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("yogas_comparison")));

    w.findChild<QPushButton *>(QStringLiteral("mode:60"))->click();
    EXPECT_EQ(w.state().family, QStringLiteral("All"));
    search = w.findChild<QLineEdit *>(QStringLiteral("yogaSearch"));
    EXPECT_EQ(search->text(), QStringLiteral("zzqq-no-such-yoga")); // the search survives the modes
    search->clear();
    EXPECT_TRUE(w.state().search.isEmpty());
}

// Renders keep the widgets: the same mode buttons, chips and cards after a
// mode, a family and a search, and a card opened stays open under a filter
// that still lists it.
TEST(YogasTabWidget, RendersKeepTheModeBarChipsAndOpenCards)
{
    ThemeScope theme;
    YogasTab w(normalChart());
    w.resize(1280, 720);
    w.show();
    const QList<QPushButton *> modes = w.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^mode:")));
    ASSERT_EQ(modes.size(), 3);
    auto *all = w.findChild<QPushButton *>(QStringLiteral("family:All"));
    auto *card = w.findChild<QWidget *>(QStringLiteral("yogaCard"));
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_NE(card->findChild<QWidget *>(QStringLiteral("yogaDetails")), nullptr);
    const QString family = w.view().yogas.first().category;
    w.findChild<QPushButton *>(QStringLiteral("family:") + family)->click();
    w.findChild<QPushButton *>(QStringLiteral("mode:160"))->click();
    w.findChild<QPushButton *>(QStringLiteral("mode:1"))->click();
    w.findChild<QPushButton *>(QStringLiteral("family:") + family)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^mode:"))), modes);
    EXPECT_EQ(w.findChild<QPushButton *>(QStringLiteral("family:All")), all);
    EXPECT_TRUE(card->isVisibleTo(&w));
    EXPECT_TRUE(card->findChild<QWidget *>(QStringLiteral("yogaDetails"))->isVisibleTo(&w));
    // Only the chosen mode is painted on the deep brown.
    for (QPushButton *m : modes) {
        const QImage shot = m->grab().toImage();
        EXPECT_EQ(shot.pixel(shot.width() / 2, 3) == AppTheme::brownDeep, m->objectName() == QStringLiteral("mode:1"))
            << m->objectName().toStdString();
    }
}

TEST(YogasTabWidget, ChartsWithoutYogasShowTheEmptyMessage)
{
    for (const KundliResult &chart : {emptyChart(), outOfRangeChart()}) {
        YogasTab w(chart);
        EXPECT_TRUE(w.view().yogas.isEmpty());
        ASSERT_EQ(w.view().chips.size(), 1);
        EXPECT_EQ(w.view().chips[0].label, QStringLiteral("All (0)"));
        bool shown = false;
        for (QLabel *l : w.findChildren<QLabel *>())
            shown |= l->text() == QStringLiteral("No yogas match the selected filter.");
        EXPECT_TRUE(shown);
    }
}

} // namespace

// In a narrow, low page the families' chips go on in lines: each stands
// whole inside the row that holds them, none past its right edge, the list
// under them giving way rather than the lines squeezing onto one another.
TEST(YogasTabWidget, FamilyChipsGoOnInLinesInANarrowPage)
{
    ThemeScope theme;
    YogasTab w(normalChart());
    w.resize(430, 260);
    w.show();
    ASSERT_TRUE(settled(&w));
    const QList<QPushButton *> chips = w.findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^family:")));
    ASSERT_GT(chips.size(), 2);
    QWidget *holder = chips.first()->parentWidget();
    int lines = 0, lastTop = -1;
    for (QPushButton *c : chips) {
        EXPECT_GE(c->height(), c->sizeHint().height()) << c->text().toStdString();
        EXPECT_TRUE(holder->rect().contains(c->geometry()))
            << c->text().toStdString() << " at " << c->geometry().y() << " in a row " << holder->height() << " high";
        if (c->geometry().top() != lastTop) ++lines, lastTop = c->geometry().top();
    }
    EXPECT_GT(lines, 1);
}
