// The AI astrologer's chat sheet: the conversation, the chart key, the inline
// birth form with its place check and local time card, chart resolution from
// the stored profile, the evaluated-charts viewer, and pictures of each.
#include "screens/ai/ai_astrologer_sheet.h"
#include "services/ai_astrologer_service.h"
#include "screens/ai/ai_message_list.h"
#include "services/api_service.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/astro_deities.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

std::shared_ptr<const KundliResult> sampleChart() {
    KundliResult c = normalChart();
    c.dashas = {{"Rahu", "05/03/2003", "05/03/2021", {}}, {"Jupiter", "05/03/2021", "05/03/2037", {}}};
    return std::make_shared<const KundliResult>(c);
}

bool waitFor(const std::function<bool()> &done, int ms = 5000) {
    return QTest::qWaitFor(done, ms);
}

TEST(AiAstrologerSheet, ConversationWithAChart) {
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    o.initialQuestion = QStringLiteral("   Will I get a job?  ");
    AiAstrologerSheet sheet(services, o);
    ASSERT_TRUE(waitFor([&] { return sheet.messages().size() == 3; }));
    EXPECT_TRUE(sheet.messages()[0].text.startsWith("Namaste! 🙏"));
    EXPECT_TRUE(sheet.messages()[1].isUser);
    EXPECT_EQ(sheet.messages()[1].text, "Will I get a job?");
    const AiChatMessage &answer = sheet.messages()[2];
    EXPECT_EQ(answer.evaluatedCharts, (QStringList{"D1", "D9", "D10", "D60"}));
    EXPECT_EQ(answer.chart, o.result);
    EXPECT_TRUE(answer.text.contains("### 💼 Top 3 Professional Areas for You"));
    EXPECT_FALSE(sheet.thinking());

    // Blank questions send nothing; nor does anything while an answer is pending.
    sheet.send(QStringLiteral("   "));
    EXPECT_EQ(sheet.messages().size(), 3);
    sheet.send(QStringLiteral("💍 When will I get married?"));
    EXPECT_TRUE(sheet.thinking());
    sheet.send(QStringLiteral("again?"));
    ASSERT_TRUE(waitFor([&] { return !sheet.thinking(); }));
    ASSERT_EQ(sheet.messages().size(), 5);
    EXPECT_TRUE(sheet.messages()[4].text.contains("### 💍 Parashari Marriage Prediction"));

    sheet.setChartKey(QStringLiteral("D10"));
    EXPECT_EQ(sheet.chartKey(), "D10");
    sheet.send(QStringLiteral("Anything at all"));
    ASSERT_TRUE(waitFor([&] { return !sheet.thinking(); }));
    EXPECT_TRUE(sheet.messages().last().text.contains("### 💼 Top 3 Professional Areas"));
}

// Built rows lie one under another without overlapping, in order.
void expectStacked(const AiMessageList &list) {
    int bottom = -1;
    for (int i = 0; i < list.count(); ++i)
        if (QWidget *row = list.builtRow(i)) {
            EXPECT_GT(row->geometry().top(), bottom) << "row " << i;
            bottom = row->geometry().bottom();
        }
}

TEST(AiAstrologerSheet, ALongConversationBuildsOnlyTheRowsNearTheView) {
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    AiAstrologerSheet sheet(services, o);
    sheet.resize(900, 700);
    sheet.show();
    ASSERT_TRUE(waitFor([&] { return sheet.messages().size() == 1; }));
    for (int i = 0; i < 20; ++i) {
        sheet.send(QStringLiteral("When will I get married? %1").arg(i));
        ASSERT_TRUE(waitFor([&] { return !sheet.thinking(); }));
    }
    AiMessageList &list = *sheet.messageList();
    ASSERT_EQ(list.count(), 41);
    QTest::qWait(AiMessageList::kScrollMs + 100);
    auto *bar = list.verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest answer is in view";
    ASSERT_TRUE(list.builtRow(40));
    EXPECT_FALSE(list.builtRow(0));
    EXPECT_LT(list.builtCount(), 15);
    expectStacked(list);

    // Back at the top the first rows are built and the last ones released.
    bar->setValue(0);
    QTest::qWait(50);
    EXPECT_TRUE(list.builtRow(0));
    EXPECT_FALSE(list.builtRow(40));
    expectStacked(list);

    // A viewer that grows (the D60 deity line) pushes the rows under it down.
    QWidget *answer = list.builtRow(2);
    ASSERT_TRUE(answer);
    auto *viewer = answer->findChild<AiEvaluatedChartsViewer *>();
    ASSERT_TRUE(viewer);
    const int before = answer->height();
    viewer->select(QStringLiteral("D60"));
    ASSERT_TRUE(waitFor([&] { return answer->height() > before; }, 1000));
    expectStacked(list);
}

TEST(AiAstrologerSheet, ClosingWhileAnAnswerIsPendingDropsIt) {
    AiAstrologerService::clearMemoryCache(); // a cached answer would arrive at once
    AppServices services = testServices();
    AiAstrologerSheet::Options o;
    o.result = sampleChart();
    auto *sheet = new AiAstrologerSheet(services, o);
    ASSERT_TRUE(waitFor([&] { return sheet->messages().size() == 1; }));
    sheet->send(QStringLiteral("Will I get a job?"));
    ASSERT_TRUE(sheet->thinking());
    delete sheet;
    QTest::qWait(300); // the pending answer completes against a closed sheet without effect
    SUCCEED();
}

TEST(AiAstrologerSheet, WithoutAChartTheFormTakesOverAndKeepsTheQuestion) {
    AppServices services = testServices();
    services.api->clearBirthData();
    AiAstrologerSheet sheet(services, {});
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Form; }));
    sheet.questionField()->setText(QStringLiteral("When will I marry?"));
    sheet.send();
    EXPECT_EQ(sheet.face(), AiAstrologerSheet::Face::Form);
    EXPECT_EQ(sheet.questionField()->text(), "When will I marry?");
    EXPECT_TRUE(sheet.messages().isEmpty());

    // The default form submits Howrah; no gender is made up for the stored profile.
    sheet.submitForm();
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Chat; }, 15000));
    ASSERT_TRUE(sheet.birthInput());
    EXPECT_EQ(sheet.birthInput()->name, "Native");
    EXPECT_EQ(sheet.birthInput()->dob, "1995-01-01");
    EXPECT_DOUBLE_EQ(sheet.birthInput()->latitude, 22.5958);
    EXPECT_EQ(sheet.profileLabel(), "Native");
    ASSERT_TRUE(waitFor([&] { return services.api->getBirthData().has_value(); }));
    EXPECT_EQ(services.api->getBirthData()->value("gender").toString(), "");
    EXPECT_TRUE(sheet.messages().first().text.startsWith("Namaste!"));
}

TEST(AiAstrologerSheet, APlaceThatCannotBeFoundIsReportedNotReplaced) {
    AppServices services = testServices();
    services.api->clearBirthData();
    AiAstrologerSheet sheet(services, {});
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Form; }));
    QTest::keyClicks(sheet.placeField(), QStringLiteral("Qwzxplk"));
    EXPECT_FALSE(sheet.formValues().placeConfirmed);
    sheet.submitForm();
    ASSERT_TRUE(waitFor([&] { return !sheet.formError().isEmpty(); }, 15000));
    EXPECT_EQ(sheet.face(), AiAstrologerSheet::Face::Form);
    EXPECT_TRUE(sheet.formError().contains("Qwzxplk"));
    EXPECT_FALSE(sheet.chart());

    // A typed place the atlas knows takes its own coordinates and zone.
    sheet.placeField()->clear();
    QTest::keyClicks(sheet.placeField(), QStringLiteral("Mumbai"));
    sheet.submitForm();
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Chat; }, 15000));
    EXPECT_NEAR(sheet.birthInput()->latitude, 19.0, 0.2);
    EXPECT_NEAR(sheet.birthInput()->longitude, 72.85, 0.2);
}

TEST(AiAstrologerSheet, ResolvesTheStoredProfileWithItsZoneAndGender) {
    AppServices services = testServices();
    BirthDataOptions opt;
    opt.gender = QStringLiteral("Female");
    opt.timezone = -5.0;
    opt.timezoneName = QStringLiteral("UTC-05:00");
    QCoro::waitFor(services.api->saveBirthData("1988-02-10", "Asha", "New York, United States", "07:45", 40.7128,
                                               -74.006, opt));
    AiAstrologerSheet sheet(services, {});
    ASSERT_TRUE(waitFor([&] { return sheet.face() == AiAstrologerSheet::Face::Chat; }, 15000));
    ASSERT_TRUE(sheet.birthInput());
    EXPECT_DOUBLE_EQ(sheet.birthInput()->timezone, -5.0);
    EXPECT_EQ(sheet.birthInput()->gender, "Female");
    EXPECT_EQ(sheet.profileLabel(), "Asha");
    EXPECT_EQ(sheet.formValues().timezone, -5.0);
}

TEST(AiAstrologerSheet, LocalMeanTimeAgainstTheZonesMeridian) {
    struct Row {
        double lon;
        QTime t;
        double zone;
        const char *corr, *lmt;
        double diff;
    } rows[] = {
        {88.2636, QTime(12, 0), 5.5, "+23m 03s", "12:23:03 PM", 5.7636},
        {72.8777, QTime(0, 5), 5.5, "-38m 29s", "11:26:31 PM", -9.6223},
        {82.5, QTime(6, 0), 5.5, "+00m 00s", "06:00:00 AM", 0},
        {-74.006, QTime(7, 45), -5.0, "+03m 58s", "07:48:59 AM", 0.994},
    };
    for (const Row &r : rows) {
        const LmtInfo i = lmtInfo(r.lon, r.t, r.zone);
        EXPECT_EQ(i.corrFormatted, r.corr) << r.lon;
        EXPECT_EQ(i.lmtFormatted, r.lmt) << r.lon;
        EXPECT_NEAR(i.lonDiffDeg, r.diff, 1e-9) << r.lon;
    }
}

TEST(AiEvaluatedChartsViewer, ChipsStylesAndTheD60Deity) {
    ThemeScope theme;
    AiEvaluatedChartsViewer v({"D1", "D9", "D10", "D60"}, sampleChart());
    EXPECT_EQ(v.selectedKey(), "D1");
    EXPECT_EQ(v.style(), "North");
    EXPECT_TRUE(v.deityText().isEmpty());
    v.show();
    v.select(QStringLiteral("D60"));
    const auto [name, benefic] = AiEvaluatedChartsViewer::d60AscendantDeity(*sampleChart());
    EXPECT_TRUE(v.deityText().contains(name));
    v.setStyle(QStringLiteral("Bengali"));
    EXPECT_TRUE(v.findChild<QWidget *>(QString(), Qt::FindChildrenRecursively));

    struct Deity {
        int sign;
        double degree;
        int row;
    } rows[] = {{1, 0.4, 1}, {2, 0.4, 60}, {1, 29.9, 60}, {1, 30.0, 60}, {2, 30.0, 1}};
    for (const Deity &d : rows) {
        KundliResult c = normalChart();
        c.ascendantSignNo = d.sign;
        c.ascendantDegree = d.degree;
        EXPECT_EQ(AiEvaluatedChartsViewer::d60AscendantDeity(c).first, AstroDeities::d60Row(d.row).name) << d.degree;
    }
    KundliResult zero = chartOf(1, 5.0, {chartPlanet("Sun", 1, 0.0), chartPlanet("Moon", 3, 10.0)});
    zero.planets[0].fullDegree = 0;
    int placed = 0;
    for (const auto &h : AiEvaluatedChartsViewer::houseMap(zero, 1, 1)) placed += int(h.size());
    EXPECT_EQ(placed, 1) << "a planet at 0° Aries without a longitude is not drawn";
    EXPECT_EQ(AiEvaluatedChartsViewer::division(QStringLiteral("D13")), 1);
    EXPECT_EQ(aiChartShortName(QStringLiteral("D9")), "Navamsa");
    EXPECT_EQ(aiChartShortName(QStringLiteral("D13")), "D13");
}

TEST(AiAstrologerSheet, PicturesOfConversationFormAndViewer) {
    ThemeScope theme;
    AppServices services = testServices();
    TranslationService &tr = TranslationService::instance();
    const QStringList questions{"💼 Top 3 Professional area for me", "💍 When will I get married?",
                                "💰 Wealth & Financial Gains (D2)", "🕉️ Past Life Karma & Debts (D60)",
                                "What does this year hold for me?"};
    for (const char *lang : {"en", "hi"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        for (const QSize size : {QSize(1280, 720), QSize(420, 860)}) {
            const QString tag = QStringLiteral("%1_%2").arg(QLatin1String(lang)).arg(size.width());
            AiAstrologerSheet::Options o;
            o.result = sampleChart();
            AiAstrologerSheet chat(services, o);
            chat.resize(size);
            chat.show();
            ASSERT_TRUE(waitFor([&] { return chat.messages().size() == 1; }));
            for (const QString &q : questions) {
                chat.send(q);
                ASSERT_TRUE(waitFor([&] { return !chat.thinking(); }, 15000));
            }
            EXPECT_EQ(chat.messages().size(), 11);
            const QImage img = renderShot(&chat, QStringLiteral("ai_chat_") + tag, 100);
            EXPECT_EQ(img.size(), size * img.devicePixelRatio());

            services.api->clearBirthData();
            AiAstrologerSheet form(services, {});
            form.resize(size);
            form.show();
            ASSERT_TRUE(waitFor([&] { return form.face() == AiAstrologerSheet::Face::Form; }));
            EXPECT_TRUE(shotShowsItsTexts(&form, QStringLiteral("ai_form_") + tag, 100));

            AiEvaluatedChartsViewer viewer({"D1", "D9", "D10", "D60"}, sampleChart());
            viewer.select(QStringLiteral("D60"));
            viewer.resize(size.width() < 600 ? size.width() : 560, 420);
            viewer.show();
            EXPECT_TRUE(shotShowsItsTexts(&viewer, QStringLiteral("ai_viewer_") + tag, 100));
        }
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

} // namespace
