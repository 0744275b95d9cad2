/*
 * Checks the divisional-chart explorer at two levels: the pure helpers that filter divisions, word
 * house meanings and padas and read a stored birth record, then the whole screen driven through
 * its setters, clicks and child widgets. Screen cases build the page with test services, wait
 * until loading ends, and look widgets up by object name. Replaced widgets can linger until their
 * deferred deletion runs, so cases flush those events before a lookup that must find the current
 * one. The translation service is one shared instance, so a case that changes the language sets
 * English again at its end.
 */
#include "screens/daily/varga_charts_screen.h"
#include "screens/daily/varga_explorer_model.h"

#include "app/screens/shell_fixture.h"
#include "services/offline_astrology_dictionary.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/chip.h"
#include "widgets/current_native_location_sheet.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

// The category narrows the list first and the query then filters within it; an empty query keeps
// the whole category.
TEST(VargaExplorer, CategoriesAndSearchCombine)
{
    EXPECT_EQ(varga::filteredKeys("All", "").size(), 60);
    EXPECT_EQ(varga::filteredKeys("Core", "").size(), 16);
    EXPECT_EQ(varga::filteredKeys("Sapta", "").size(), 7);
    EXPECT_EQ(varga::filteredKeys("Dasha", "").size(), 10);
    // The query is trimmed and matched as a substring, so "  D6 " finds D60 as well as D6.
    const QStringList d6 = varga::filteredKeys("All", "  D6 ");
    EXPECT_TRUE(d6.contains("D6"));
    EXPECT_TRUE(d6.contains("D60"));
    // Matching ignores case. Comparing the whole list also fixes the order and shows that the
    // category still applies: other divisions containing "D3" would fail here.
    EXPECT_EQ(varga::filteredKeys("Sapta", "d3"), QStringList({"D3", "D30"}));
    EXPECT_EQ(varga::filteredKeys("Core", "").first(), "D1");
}

TEST(VargaExplorer, HouseMeaningsAndPada)
{
    EXPECT_TRUE(varga::houseSignificance("D9", 7).startsWith("Primary house of spouse"));
    EXPECT_TRUE(varga::houseSignificance("D10", 10).startsWith("Peak career achievement"));
    // A division and house without a text of their own get a general sentence with both filled in,
    // here 3 and D7.
    EXPECT_EQ(varga::houseSignificance("D7", 3),
              "Governs Bhava 3 life manifestations under harmonic division D7 according to classical Parashari principles.");
    Planet p;
    // A pada spans 3°20', so 5.0° lies in the second one (3°20' to 6°40'). The number is then
    // written in the digits of the language asked for.
    p.fullDegree = 5.0;
    EXPECT_EQ(varga::padaText(p, "en"), "2");
    EXPECT_EQ(varga::padaText(p, "hi"), "२");
    EXPECT_EQ(varga::padaText(p, "bn"), "২");
    // A sign alone does not fix a pada; without a degree the text is empty rather than a guessed
    // 1.
    Planet none;
    none.signNo = 1;
    EXPECT_EQ(varga::padaText(none, "en"), QString());
}

TEST(VargaExplorer, VaultRecordNamesTheZoneItUsesAndNoGenderItWasNotGiven)
{
    const QJsonArray list{QJsonObject{
        {"title", "Uncle"},
        {"form_data", QJsonObject{{"dob", "1975-04-02"}, {"tob", "06:10"}, {"lat", "n/a"}, {"timezone", -5}}}}};
    // The record list is passed as JSON text here and as a ready array further down; both forms
    // are accepted. The first record supplies the input.
    const KundliInput in = varga::explorerInput(QJsonValue(QString::fromUtf8(QJsonDocument(list).toJson())));
    EXPECT_EQ(in.name, "Uncle");
    // The latitude "n/a" is no number, so the default 22.57 stands in, while the other readable
    // fields of the same record are kept.
    EXPECT_DOUBLE_EQ(in.latitude, 22.57);
    EXPECT_DOUBLE_EQ(in.timezone, -5);
    // The zone name is built from the numeric offset: -5 becomes "UTC-05:00", with sign and
    // two-digit hours.
    EXPECT_EQ(in.timezoneName, "UTC-05:00");
    EXPECT_EQ(in.gender, QString());
    EXPECT_EQ(in.ayanamsa, "1");

    // Text that does not parse gives the complete built-in sample, with its own name, place and
    // zone.
    const KundliInput fallback = varga::explorerInput(QJsonValue(QStringLiteral("not json")));
    EXPECT_EQ(fallback.name, "Morvik Native");
    EXPECT_EQ(fallback.place, "New Delhi, India");
    EXPECT_EQ(fallback.timezoneName, "UTC+05:30");
    // An empty record is still a record: it gets the neutral name "Native", not the sample's name.
    EXPECT_EQ(varga::explorerInput(QJsonValue(QJsonArray{QJsonObject{}})).name, "Native");
}

TEST(VargaChartsScreen, DefaultChartDivisionsAndHouses)
{
    AppServices services = testServices(); // offline: the chart is computed here
    VargaChartsScreen screen(services);
    screen.resize(1280, 720);
    // The chart is computed asynchronously after construction, so nothing below may read the
    // screen before loading ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 15000));
    EXPECT_EQ(screen.input().name, "Morvik Native");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.findChild<QLabel *>("vargaSubtitle")->text().contains("UTC+05:30"));
    // The ascendant's degree is shown to two decimals, however precise the engine's.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(\(\d{1,2}\.\d{2}°\) • )"))
                    .match(screen.findChild<QLabel *>("vargaSubtitle")->text())
                    .hasMatch())
        << screen.findChild<QLabel *>("vargaSubtitle")->text().toStdString();
    EXPECT_EQ(screen.findChild<QLabel *>("vargaCount")->text(), "60");
    // "&" in a division's name or theme shows as "&" (doubled in the button's text), not as a mnemonic.
    int ampersands = 0;
    // Removing each doubled "&&" leaves a lone "&" behind if one was not escaped, and that is what
    // the loop rejects.
    for (const QPushButton *b : screen.findChildren<QPushButton *>(QRegularExpression("^varga_D"))) {
        const QString shown = QString(b->text()).replace(QStringLiteral("&&"), QString());
        EXPECT_FALSE(shown.contains(u'&')) << b->text().toStdString();
        ampersands += b->text().contains(QStringLiteral("&&"));
    }
    // Without at least one name holding an ampersand the loop above would pass without testing
    // anything.
    EXPECT_GT(ampersands, 0);
    // House 5 is picked first so that the reset to 1 can be seen; from the default house the check
    // would prove nothing.
    screen.selectHouse(5);
    screen.selectDivision("D5");
    EXPECT_EQ(screen.selectedHouse(), 1); // a new division starts at house 1
    screen.setCategory("Core");
    EXPECT_EQ(screen.selected(), "D5"); // kept although the list no longer shows it
    EXPECT_FALSE(screen.listedKeys().contains("D5"));
    // D7 with house 3 has no text of its own, so the general sentence appears, and its division
    // name proves that the label follows both selections.
    screen.selectDivision("D7");
    screen.selectHouse(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.findChild<QLabel *>("houseMeaning")->text().contains("harmonic division D7"));
    screen.setAspects(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPushButton *all = screen.findChild<QPushButton *>("mode_all");
    // The button may be gone or merely hidden; either satisfies the rule.
    EXPECT_TRUE(!all || all->isHidden()) << "the aspect modes show only while aspects are on";
}

// The screen shown at 1280 × 720 in a language, once its chart is cast.
struct InLanguage {
    // Blocks until the language is loaded, so whatever is built next starts in it. The destructor
    // does not switch back; the test has to do that.
    explicit InLanguage(const char *code) { QCoro::waitFor(TranslationService::instance().setLanguage(QString::fromLatin1(code))); }
};
// Members are built in declaration order, so theme and language are in place before the services
// and the screen exist. Moving the screen up would build it in the previous language.
struct LoadedScreen {
    ThemeScope theme;
    InLanguage language;
    AppServices services = testServices();
    VargaChartsScreen screen{services};
    explicit LoadedScreen(const char *code) : language(code)
    {
        screen.resize(1280, 720);
        screen.show();
        // ASSERT cannot be used in a constructor, as it returns from the function. A timeout is
        // recorded here and the tests assert isLoading() again before they go on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 15000));
    }
};

// A tap that changes only what is shown keeps the page (the same chart, list
// entries and cards) and runs no analysis; each division is analysed once
// when picked. A language change then sets the same widgets in the language,
// the built-in sample's name included.
TEST(VargaChartsScreen, TapsAndLanguageKeepThePageAndAnalyseOnce)
{
    LoadedScreen loaded("en");
    VargaChartsScreen &screen = loaded.screen;
    TranslationService &tr = TranslationService::instance();
    ASSERT_FALSE(screen.isLoading());
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    settle();
    // These pointers are kept to compare identity later: an equal pointer means the widget was
    // updated in place, not rebuilt.
    auto *chart = screen.findChild<D60KarmicChart *>("vargaChart");
    auto *d10 = screen.findChild<QPushButton *>("varga_D10");
    ASSERT_TRUE(chart && d10);
    // Loading analyses the default division once; this is the baseline for the counts below.
    EXPECT_EQ(screen.analysisRuns(), 1);
    screen.selectHouse(5);
    screen.setStyle("South");
    screen.setAspects(false);
    screen.setCategory("Core");
    // "D10" contains "D1", so its entry survives the filter and can be compared with the pointer
    // taken earlier.
    screen.setQuery("D1"); // D10 stays listed
    screen.setQuery("");
    settle();
    EXPECT_EQ(screen.analysisRuns(), 1);
    EXPECT_EQ(screen.findChild<D60KarmicChart *>("vargaChart"), chart);
    EXPECT_EQ(chart->config().selectedHouse, 5);
    EXPECT_EQ(chart->config().style, "South");
    EXPECT_EQ(screen.findChild<QPushButton *>("varga_D10"), d10) << "a listed division keeps its entry";
    EXPECT_EQ(screen.findChild<QPushButton *>("category_Core")->property("role").toString(), "primary");
    EXPECT_EQ(screen.findChild<QPushButton *>("category_All")->property("role").toString(), "secondary");
    // A real click takes the button's own path. Picking a new division is the step that adds a
    // run, from 1 to 2, and returns the house from 5 to 1.
    d10->click();
    settle();
    EXPECT_EQ(screen.analysisRuns(), 2);
    EXPECT_EQ(d10->property("role").toString(), "primary");
    EXPECT_EQ(screen.findChild<QPushButton *>("varga_D9")->property("role").toString(), "text");
    EXPECT_EQ(screen.findChild<QLabel *>("houseMeaning")->text(), varga::houseSignificance("D10", 1));

    QLabel *head = screen.findChild<QLabel *>("predictionsHead");
    QCoro::waitFor(tr.setLanguage("hi"));
    settle();
    // A term the dictionary lacks falls back to the English text, so the expectation holds whether
    // or not an entry exists.
    const auto dict = [](const QString &t) { return OfflineAstrologyDictionary::translate(t, "hi").value_or(t); };
    EXPECT_EQ(screen.findChild<QLabel *>("predictionsHead"), head);
    EXPECT_TRUE(head->text().startsWith(dict("Parashari Classical Predictions") + " (D10 ")) << head->text().toStdString();
    const QString subtitle = screen.findChild<QLabel *>("vargaSubtitle")->text();
    // The sample's name is translated too, so its Latin spelling must be gone from the subtitle.
    EXPECT_FALSE(subtitle.contains("Morvik")) << subtitle.toStdString();
    EXPECT_EQ(screen.findChild<D60KarmicChart *>("vargaChart"), chart);
    EXPECT_EQ(screen.analysisRuns(), 2);
    QCoro::waitFor(tr.setLanguage("en"));
}

TEST(VargaChartsScreen, RelocationMovesTheChartAndKeepsTheView)
{
    ThemeScope theme;
    AppServices services = testServices();
    Window win;
    auto *screen = new VargaChartsScreen(services);
    win.nav.push(screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isLoading(); }, 15000));
    screen->selectDivision("D10");
    screen->selectHouse(4);
    screen->setStyle("South");
    // Kept to show that a move produces a separate result and leaves this one as the starting
    // point.
    const KundliResultPtr natal = screen->natal();

    // Opens the location dialog and either applies the preset at index chip or, for a negative
    // index, resets to the birth place. It returns once the dialog is gone and the chart has been
    // recomputed, and flushes deferred deletions before and after so that lookups meet the current
    // widgets.
    const auto moveTo = [&](int chip) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screen->findChild<QPushButton *>("vargaLocation")->click();
        CurrentNativeLocationDialog *d = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (d = win.nav.findChild<CurrentNativeLocationDialog *>()) != nullptr; }, 2000));
        // Leaves only the lambda; the missing dialog is already recorded as a failure.
        if (!d)
            return;
        if (chip < 0) {
            d->resetToBirth(); // answers at once
        } else {
            // Choosing a chip does not yet move the chart; the apply button does.
            QTest::mouseClick(d->chips().at(chip), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>("applyRelocation"), Qt::LeftButton);
        }
        EXPECT_TRUE(test::waitUntil([&] { return !win.nav.findChild<CurrentNativeLocationDialog *>() && !screen->isLoading(); },
                                    "the moved chart"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    moveTo(7); // Dubai
    EXPECT_EQ(screen->input().place, "Dubai, Dubai, United Arab Emirates");
    EXPECT_TRUE(screen->input().isRelocated());
    EXPECT_NE(screen->result(), natal);
    EXPECT_EQ(screen->natal(), natal); // every move starts from the chart first computed
    // The ascendant may stay in its sign after a move, so sign and degree are joined and either
    // difference counts.
    EXPECT_NE(screen->result()->ascendantSign + QString::number(screen->result()->ascendantDegree),
              natal->ascendantSign + QString::number(natal->ascendantDegree));
    EXPECT_EQ(screen->findChild<QPushButton *>("vargaLocation")->text(), "Current Location");
    EXPECT_TRUE(screen->findChild<QLabel *>("vargaSubtitle")->text().contains(" • 📍 Current: Dubai"));
    // Recomputing must not reset the view: division and house are those picked before the move.
    EXPECT_EQ(screen->selected(), "D10");
    EXPECT_EQ(screen->selectedHouse(), 4);

    moveTo(-1); // back to the birth place
    EXPECT_FALSE(screen->input().isRelocated());
    EXPECT_EQ(screen->findChild<QPushButton *>("vargaLocation")->text(), "Change Location");
    EXPECT_FALSE(screen->findChild<QLabel *>("vargaSubtitle")->text().contains("📍"));
}

TEST(VargaChartsScreen, AstrologyTermsComeFromTheDictionaryInTheLanguage)
{
    LoadedScreen loaded("hi");
    VargaChartsScreen &screen = loaded.screen;
    TranslationService &tr = TranslationService::instance();
    ASSERT_FALSE(screen.isLoading());
    screen.selectHouse(3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto dict = [](const QString &t) { return OfflineAstrologyDictionary::translate(t, "hi").value_or(t); };
    ASSERT_NE(dict("Selected House"), "Selected House"); // the case needs a term the dictionary knows
    EXPECT_EQ(screen.findChild<QLabel *>("vargaSelectedHouse")->text(), dict("Selected House") + ": " + dict("House 3"));
    // No division was picked here, so the heading names the default, D9.
    EXPECT_TRUE(screen.findChild<QLabel *>("predictionsHead")->text().startsWith(dict("Parashari Classical Predictions") + " (D9 "));
    // A nakshatra cell: the dictionary's name and word, the pada in Devanagari digits.
    const QString cell = screen.findChild<QLabel *>("nakshatra_Sun")->text();
    EXPECT_TRUE(cell.contains(" (" + dict("Pada") + " ")) << cell.toStdString();
    // A pada left in Western digits would end the cell in something like "2)", which this pattern
    // catches.
    EXPECT_FALSE(cell.contains(QRegularExpression("[1-4]\\)$"))) << cell.toStdString();
    QCoro::waitFor(tr.setLanguage("en"));
}

// The chart's switches stand on one line where the page has room for them
// and go on in lines in a narrow window; none is out of reach sideways.
TEST(VargaChartsScreen, SwitchesFlowOnlyWhenNarrow)
{
    AppServices services = testServices();
    TranslationService &tr = TranslationService::instance();
    for (const char *lang : {"en", "de"})
    for (const int width : {1280, 800}) {
        // The language is set before the screen is built, and each pairing of language and width
        // gets a new screen, so no layout carries over.
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        VargaChartsScreen screen(services);
        screen.resize(width, 720);
        screen.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.isLoading(); }, 15000));
        // Positions mean something only after layout has come to rest.
        ASSERT_TRUE(test::settled(&screen));
        const auto *aspects = screen.findChild<QPushButton *>("aspectSwitch");
        const auto *special = screen.findChild<QPushButton *>("mode_special");
        ASSERT_TRUE(aspects && special);
        // A child's geometry is relative to its parent, so the right edge can be compared directly
        // with this widget's width.
        const QWidget *row = aspects->parentWidget();
        // Equal vertical centres mean one line. This is required at 1280 only; at 800 the switches
        // may wrap, but must still end inside the row.
        if (width == 1280) {
            EXPECT_EQ(special->geometry().center().y(), aspects->geometry().center().y())
                << lang << " row " << row->width() << " wide";
        }
        EXPECT_LE(special->geometry().right(), row->width()) << width;
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}
