// The chart reading guide: its terms and steps, the remembered minimise, the
// jumps of its steps, the dialog form, and the guide language.
#include "../screens/shell_fixture.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chart_reading_guide_model.h"
#include "widgets/flow_layout.h"
#include "widgets/view_apply.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

KundliResult _chart(const QString &start, const QString &end)
{
    KundliResult r = normalChart();
    r.dashas = {{QStringLiteral("Ketu"), QStringLiteral("01/01/1990"), start, {}},
                {QStringLiteral("Venus"), start, end, {}}};
    return r;
}

TEST(ChartGuideModel, TermsNameTheRunningPeriodInEitherDateForm)
{
    const QDate today(2026, 3, 14);
    struct Case {
        const char *start, *end, *dasha;
    } cases[] = {{"01/01/2010", "01/01/2030", "Venus"},          // offline engine form
                 {"2010-01-01", "2030-01-01T00:00:00", "Venus"}, // server form
                 {"01/01/2010", "01/01/2020", "—"},              // the timeline ends before today
                 {"soon", "later", "—"}};
    for (const Case &c : cases)
        EXPECT_EQ(guideTerms(_chart(QString::fromLatin1(c.start), QString::fromLatin1(c.end)), today).dasha,
                  QString::fromUtf8(c.dasha))
            << c.start;
    const GuideTerms normal = guideTerms(normalChart(), today);
    EXPECT_EQ(normal.lagna, QStringLiteral("Libra"));
    EXPECT_EQ(normal.moon, QStringLiteral("Taurus"));
    EXPECT_EQ(normal.dasha, QStringLiteral("—")); // no dashas: never a made-up "Moon"
    EXPECT_EQ(guideTerms(emptyChart(), today).moon, QStringLiteral("-"));
    EXPECT_EQ(guideTerms(outOfRangeChart(), today).lagna, QStringLiteral("—"));
}

TEST(ChartGuideModel, StepsLanguageAndDialogWidth)
{
    GuideState s;
    EXPECT_EQ(guideLanguage(s, QStringLiteral("en")), QStringLiteral("en"));
    s.languageOverride = QStringLiteral("de");
    EXPECT_EQ(guideLanguage(s, QStringLiteral("en")), QStringLiteral("de"));   // the guide's choice holds
    EXPECT_EQ(guideLanguage(s, QStringLiteral("hi")), QStringLiteral("hi"));   // until the UI language changes
    EXPECT_FALSE(s.languageOverride.has_value());

    const GuideTerms t{QStringLiteral("Libra"), QStringLiteral("Taurus"), QStringLiteral("Venus")};
    GuideState first;
    GuideView v = guideView(first, QStringLiteral("en"), t, false, true);
    EXPECT_EQ(v.personalLine, QStringLiteral("Your Lagna: Libra · Moon: Taurus · Active Mahadasha: Venus"));
    EXPECT_FALSE(v.showPrevious);
    EXPECT_TRUE(v.showNext);
    EXPECT_EQ(v.nextLabel, QStringLiteral("Next Step →"));
    EXPECT_EQ(v.highlightLabel, QStringLiteral("Highlight All Cards: ON"));
    QList<int> tabs;
    for (int i = 0; i < 5; ++i) {
        GuideState at;
        at.step = i;
        tabs << guideView(at, QStringLiteral("en"), t, false, false).actionTab;
    }
    EXPECT_EQ(tabs, (QList<int>{3, 20, 8, 11, 18}));
    GuideState last;
    last.step = 9; // clamped to the last step
    v = guideView(last, QStringLiteral("xx"), t, true, false);
    EXPECT_EQ(v.step, 4);
    EXPECT_FALSE(v.showNext);
    EXPECT_EQ(v.language, QStringLiteral("en"));
    EXPECT_TRUE(v.expanded);
    EXPECT_EQ(v.highlightLabel, QStringLiteral("Highlight Cards: OFF"));
    EXPECT_EQ(guideDialogWidth(800), 720);
    EXPECT_EQ(guideDialogWidth(700), 665);
}

TEST(ChartGuideWidget, MinimiseIsRememberedAndStepsJump)
{
    ThemeScope theme;
    auto prefs = std::make_shared<MemoryPreferences>();
    AppServices services = testServices(prefs);
    QList<int> opened, steps;
    {
        ChartReadingGuideCard g(services, normalChart(), [&](int m) { opened << m; },
                                {.onStepChange = [&](int s) { steps << s; }});
        g.resize(1000, 400);
        g.show();
        EXPECT_TRUE(g.view().expanded);
        EXPECT_TRUE(shotShowsItsTexts(&g, QStringLiteral("guide_inline")));
        g.findChild<QPushButton *>(QStringLiteral("guideNext"))->click();
        g.findChild<QPushButton *>(QStringLiteral("guideAction"))->click();
        EXPECT_EQ(steps, QList<int>{1});
        EXPECT_EQ(opened, QList<int>{20});
        g.findChild<QPushButton *>(QStringLiteral("guideMinimise"))->click();
        EXPECT_EQ(prefs->getBool(kGuideDismissedKey), true);
        EXPECT_FALSE(g.view().expanded);
    }
    // The next chart's guide starts as the bar; "Full Guide" expands it and forgets the dismissal.
    ChartReadingGuideCard next(services, normalChart(), {}, {});
    EXPECT_FALSE(next.view().expanded);
    ASSERT_NE(next.findChild<QPushButton *>(QStringLiteral("guideFull")), nullptr);
    next.findChild<QPushButton *>(QStringLiteral("guideFull"))->click();
    EXPECT_TRUE(next.view().expanded);
    EXPECT_EQ(prefs->getBool(kGuideDismissedKey), false);
}

TEST(ChartGuideWidget, DialogClosesThenSwitchesAndNeverWritesThePreference)
{
    ThemeScope theme;
    auto prefs = std::make_shared<MemoryPreferences>();
    prefs->setBool(kGuideDismissedKey, true);
    AppServices services = testServices(prefs);
    QWidget window;
    window.resize(1280, 720);
    window.show();
    QList<int> opened;
    bool openWhenSwitched = true;
    ChartReadingGuideCard::showModal(&window, services, normalChart(), [&](int m) {
        opened << m;
        openWhenSwitched = !ModalOverlay::openIn(&window).isEmpty();
    });
    QCoreApplication::processEvents();
    ASSERT_EQ(ModalOverlay::openIn(&window).size(), 1);
    auto *guide = window.findChild<ChartReadingGuideCard *>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->view().expanded); // the dialog ignores the dismissal
    guide->findChild<QPushButton *>(QStringLiteral("guideAction"))->click();
    EXPECT_EQ(opened, QList<int>{3});
    EXPECT_FALSE(openWhenSwitched);
    EXPECT_EQ(prefs->getBool(kGuideDismissedKey), true);
}

// A guide on a page not shown skips the rebuild on a language switch but
// shows the new language once its page is shown.
TEST(ChartGuideWidget, HiddenGuideShowsTheNewLanguageWhenShown)
{
    ThemeScope theme;
    AppServices services = testServices(std::make_shared<MemoryPreferences>());
    QWidget window;
    window.resize(1280, 720);
    auto *page = new QWidget(&window);
    auto *guide = new ChartReadingGuideCard(services, normalChart(), {}, {}, page);
    page->resize(1000, 400);
    window.show();
    page->hide();
    const auto personal = [&] {
        const auto *l = guide->findChild<QLabel *>(QStringLiteral("guidePersonal"));
        return l ? l->text() : QString();
    };
    ASSERT_TRUE(personal().contains(QStringLiteral("Your Lagna")));
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    EXPECT_NE(guide->view().personalLine, QStringLiteral("Your Lagna: Libra · Moon: Taurus · Active Mahadasha: —"));
    page->show();
    const QString shown = personal();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("en")));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QStringLiteral("Your Lagna"))) << shown.toStdString();
}

} // namespace

// The buttons of a guided card go under one another in a narrow column:
// each keeps its full width, none overlaps another, and clicks still land.
TEST(ChartGuideWidget, WrapRowStacksButtonsWhenNarrow)
{
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    auto *row = new WrapRow(&host);
    int clicks = 0;
    QList<QPushButton *> buttons;
    for (const char *t : {"Read D1 Report", "Ask Vedic AI", "Timing Forecast"}) {
        auto *b = new QPushButton(QString::fromLatin1(t));
        QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
        row->add(b);
        buttons.append(b);
    }
    v->addWidget(row);
    v->addStretch(1);
    const int full = row->sizeHint().width();
    for (const int width : {full + 40, buttons[0]->sizeHint().width() + 30}) {
        host.resize(width, 400);
        host.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(row->stacked(), width < full) << width;
        for (int i = 0; i < buttons.size(); ++i) {
            const QRect r = buttons[i]->geometry();
            EXPECT_GE(r.width(), buttons[i]->sizeHint().width()) << width;
            EXPECT_TRUE(row->rect().contains(r)) << width << " button " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(buttons[j]->geometry())) << width;
        }
        QTest::mouseClick(buttons.last(), Qt::LeftButton);
    }
    EXPECT_EQ(clicks, 2);
}

// A flowing row fills each line with as many buttons as fit before it goes
// on to the next; every button keeps its width and the row is as high as
// its lines.
TEST(ChartGuideWidget, WrapRowFlowsButtonsIntoLines)
{
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    v->setContentsMargins(0, 0, 0, 0);
    auto *row = new WrapRow(&host, 8, WrapRow::Wrap::Flow);
    QList<QPushButton *> buttons;
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(QStringLiteral("Control %1").arg(i));
        b->setFixedWidth(100);
        row->add(b);
        buttons.append(b);
    }
    v->addWidget(row);
    v->addStretch(1);
    host.show();
    // (width, lines): all in one; three a line (3 x 100 + 2 x 8 = 316); one a line.
    for (const auto &[width, lines] : {std::pair{900, 1}, {330, 3}, {150, 8}}) {
        host.resize(width, 600);
        QCoreApplication::processEvents();
        EXPECT_EQ(row->lines(), lines) << width;
        for (int i = 0; i < buttons.size(); ++i) {
            const QRect r = buttons[i]->geometry();
            EXPECT_EQ(r.width(), 100) << width;
            EXPECT_TRUE(row->rect().contains(r)) << width << " button " << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(buttons[j]->geometry())) << width;
        }
        EXPECT_EQ(row->height(), row->heightForWidth(width)) << width;
        EXPECT_EQ(buttons.last()->geometry().bottom() + 1, row->heightForWidth(width)) << width;
    }
}

namespace {

// `part` at the top of a margin-less column filling `host`, shown `width` wide.
void showAtTop(QWidget &host, QWidget *part, int width)
{
    auto *v = new QVBoxLayout(&host);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(part);
    v->addStretch(1);
    host.resize(width, 500);
    host.show();
    QCoreApplication::processEvents();
}

void resizeNow(QWidget &host, int width)
{
    host.resize(width, 500);
    QCoreApplication::processEvents();
}

} // namespace

// Side by side, the row's spare width goes to its parts by their stretch (a
// title before its buttons takes it all); too narrow, they stack.
TEST(ChartGuideWidget, WrapRowGivesSpareWidthByStretch)
{
    QWidget host;
    auto *row = new WrapRow(&host, 10);
    QList<QPushButton *> parts;
    for (const int stretch : {1, 0, 3}) {
        auto *b = new QPushButton(QStringLiteral("Part"));
        b->setFixedWidth(100);
        b->setMinimumWidth(0);
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        row->add(b, stretch);
        parts.append(b);
    }
    const int base = parts[0]->sizeHint().width();
    const int full = 3 * base + 2 * 10;
    showAtTop(host, row, full + 400);
    EXPECT_EQ(parts[0]->width(), base + 100);
    EXPECT_EQ(parts[1]->width(), base);
    EXPECT_EQ(parts[2]->width(), base + 300);
    EXPECT_EQ(parts[2]->geometry().right() + 1, full + 400);
    resizeNow(host, full - 10);
    EXPECT_TRUE(row->stacked());
    EXPECT_EQ(parts[1]->y(), parts[0]->geometry().bottom() + 1 + 10);
}

// A part whose own hint is shorter than its lines need at its width (a
// wrapping label under a style sheet) gets the height its width needs, side
// by side and in lines.
TEST(ChartGuideWidget, WrapRowGivesAWrappingPartTheHeightItsWidthNeeds)
{
    struct Caption : QWidget {
        QSize sizeHint() const override { return {100, 20}; }
        bool hasHeightForWidth() const override { return true; }
        int heightForWidth(int w) const override { return w >= 100 ? 40 : 60; }
    };
    for (const auto wrap : {WrapRow::Wrap::Flow, WrapRow::Wrap::Stack}) {
        QWidget host;
        auto *row = new WrapRow(&host, 10, wrap);
        auto *caption = new Caption;
        auto *button = new QPushButton(QStringLiteral("Part"));
        row->add(caption);
        row->add(button);
        const int full = 100 + 10 + button->sizeHint().width();
        showAtTop(host, row, full + 50);
        EXPECT_FALSE(row->stacked());
        EXPECT_EQ(caption->height(), 40) << "side by side";
        resizeNow(host, full - 10);
        EXPECT_TRUE(row->stacked());
        EXPECT_EQ(caption->height(), 40) << "in lines, at its own width";
        EXPECT_GE(row->height(), 40 + 10 + button->sizeHint().height());
    }
}

// A filled row handed to flowing() goes on in lines: its buttons in their
// order, its stretches left out, a button hidden on purpose still hidden,
// and the row's name kept.
TEST(ChartGuideWidget, FlowingTakesARowsButtonsInOrder)
{
    QWidget host;
    auto *old = new QWidget;
    old->setObjectName(QStringLiteral("pills"));
    auto *h = new QHBoxLayout(old);
    h->setSpacing(8);
    QList<QPushButton *> buttons;
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(QStringLiteral("Pill %1").arg(i), old);
        b->setFixedWidth(100);
        h->addWidget(b);
        buttons.append(b);
    }
    h->addStretch(1);
    buttons[4]->hide();
    WrapRow *row = flowing(old);
    EXPECT_EQ(row->objectName(), QStringLiteral("pills"));
    showAtTop(host, row, 330);
    for (QPushButton *b : buttons)
        EXPECT_EQ(b->parentWidget(), row);
    EXPECT_TRUE(buttons[4]->isHidden());
    EXPECT_EQ(buttons[1]->y(), buttons[0]->y());
    EXPECT_GT(buttons[3]->y(), buttons[0]->y()); // three a line
    EXPECT_LT(buttons[0]->x(), buttons[1]->x());
}

// A flowing layout sets its widgets side by side and goes on in lines, as
// high as its lines at its width; a keyed row over it keeps its widgets in
// the keys' order and adds no stretch.
TEST(ChartGuideWidget, FlowLayoutKeepsKeyedChipsInLines)
{
    QWidget host;
    auto *holder = new QWidget;
    auto *flow = new FlowLayout(holder, 6);
    KeyedRow<QPushButton> keyed(flow);
    const auto make = [holder](const QString &k) {
        auto *b = new QPushButton(k, holder);
        b->setFixedSize(90, 30);
        return b;
    };
    keyed.sync({"a", "b", "c", "d", "e"}, make);
    showAtTop(host, holder, 600);
    for (const auto &[width, lines] : {std::pair{600, 1}, {200, 3}, {95, 5}}) {
        resizeNow(host, width);
        EXPECT_EQ(flow->count(), 5) << width;
        EXPECT_EQ(holder->height(), lines * 30 + (lines - 1) * 6) << width;
        for (int i = 0; i < flow->count(); ++i)
            EXPECT_LE(flow->itemAt(i)->geometry().right(), holder->width() - 1) << width;
    }
    const QList<QPushButton *> now = keyed.sync({"e", "a"}, make);
    QCoreApplication::processEvents();
    ASSERT_EQ(flow->count(), 2);
    EXPECT_EQ(flow->itemAt(0)->widget(), now[0]);
    EXPECT_EQ(now[0]->text(), QStringLiteral("e"));
}

// A part that can be narrower than it likes (a caption that wraps) lets the
// stacked row be as narrow as the part can be, and gets the height its
// wrapped lines need there.
TEST(ChartGuideWidget, WrapRowLetsAWrappingPartNarrow)
{
    QWidget host;
    auto *v = new QVBoxLayout(&host);
    v->setContentsMargins(0, 0, 0, 0);
    auto *row = new WrapRow(&host);
    auto *caption = new QLabel(QStringLiteral("A caption of many words that wraps onto more lines"));
    caption->setWordWrap(true);
    row->add(caption);
    row->add(new QPushButton(QStringLiteral("Go")));
    v->addWidget(row);
    v->addStretch(1);
    const int narrow = caption->sizeHint().width() / 2;
    EXPECT_LE(row->minimumSizeHint().width(), narrow);
    host.resize(narrow, 400);
    host.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(row->stacked());
    EXPECT_LE(caption->width(), narrow);
    EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
}
