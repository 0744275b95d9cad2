// The result screen's 26 modules: their fixed order and that every index
// builds a view for any chart, built or not.
#include "screens/home_navigation.h"
#include "screens/kundli/result_modules.h"
#include "screens/route_dispatcher.h"
#include "screens/placeholder_screen.h"
#include "shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/kundli_result_model.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "widgets/modules/planet_table.h"
#include "widgets/modules/varshphal/varshphal_tab.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// What one module must look like, as literals kept apart from the program's own table. A row holds
// no index: its place in kModules is the index expected. The view is named without its namespace,
// which the order test adds, and the keys are compared as a list, so their order counts too.
struct ModuleRow {
    const char *title;
    const char *view; // the class the module builds
    QStringList keys; // the navigation keys that open it
};

// The fixed order with the titles, views and navigation keys the program gives them.
const ModuleRow kModules[kResultModuleCount] = {
    {"Chart", "LagnaOneWorkstation", {"chart", "houses"}},
    {"Person Details", "PersonDetailsTab", {"person_details"}},
    {"Transit", "TransitScreen", {"transit", "gochar"}},
    {"Planets", "PlanetTable", {"planets", "nakshatras"}},
    {"Moon Sign", "MoonSignTab", {"moon_sign"}},
    {"Sun Chart", "SunChartTab", {"sun_chart"}},
    {"Sudarshan Chakra", "SudarshanChakraTab", {"sudarshan_chakra"}},
    {"Special Lagnas", "SpecialLagnasTab", {"special_lagnas"}},
    {"Dasha", "DashaScreen", {"dashas", "dasha"}},
    {"Moola Dasha", "MoolaDashaTab", {"moola_dashas"}},
    {"Arudha Lagna", "ArudhaLagnaTab", {"arudha_lagna"}},
    {"Divisional", "DivisionalCharts", {}},
    {"KP", "KpChart", {"kp_chart", "kp"}},
    {"Lal Kitab", "LalKitabTab", {"lal_kitab", "lalkitab"}},
    {"Varshphal", "VarshphalTab", {"varshphal", "tajika"}},
    {"Medical Astrology", "MedicalAstrologyTab", {"medical", "medical_astrology"}},
    {"Yogas", "YogasTab", {"yogas"}},
    {"Doshas", "DoshasTab", {"dosh", "doshas"}},
    {"Predictions", "PredictionsTab", {"predictions"}},
    {"Remedies", "RemediesTab", {"remedies", "karma_alignment", "karma_remedies"}},
    {"Strengths", "StrengthsTab", {"strengths"}},
    {"Ashtakavarga", "AshtakavargaTab", {"ashtakavarga"}},
    {"Sade Sati", "SadeSatiTab", {"sade_sati"}},
    {"Planetary Deities", "PlanetaryDeitiesTab", {"deities"}},
    {"Sarvatobhadra Chakra", "SarvatobhadraChakraTab", {}},
    {"Sarvachancha Chakra", "SarvachanchaChakraTab", {}},
};

// Only the birth date varies. It stays the text it was given, so a date that cannot be read
// reaches the chart context as typed.
KundliInputPtr fixtureBirth(const QString &dob)
{
    KundliInput in;
    in.name = QStringLiteral("Fixture");
    in.dob = dob;
    in.tob = QStringLiteral("08:20");
    in.place = QStringLiteral("New Delhi, Delhi, India");
    in.latitude = 28.61;
    in.longitude = 77.21;
    in.timezone = 5.5;
    return std::make_shared<const KundliInput>(in);
}

TEST(ResultModules, TheTableHoldsTheModulesInTheirFixedOrder)
{
    // The three sizes are asserted, not just expected, because the loop below indexes all three
    // lists up to this count.
    ASSERT_EQ(resultModules().size(), std::size_t(kResultModuleCount));
    ASSERT_EQ(resultModuleTitles().size(), kResultModuleCount);
    ASSERT_EQ(resultModuleIcons().size(), kResultModuleCount);
    AppServices services = testServices();
    const ChartContext c = chartContextOf(services, fixtureBirth(QStringLiteral("1990-03-15")),
                                          std::make_shared<const KundliResult>(normalChart()));
    for (int i = 0; i < kResultModuleCount; ++i) {
        const ResultModule &m = resultModules()[i];
        EXPECT_EQ(m.index, i);
        EXPECT_EQ(m.title, QString::fromUtf8(kModules[i].title)) << i;
        EXPECT_EQ(resultModuleTitles()[i], m.title);
        EXPECT_EQ(resultModuleIcons()[i], m.icon);
        EXPECT_EQ(m.routeKeys, kModules[i].keys) << i;
        ASSERT_NE(m.build, nullptr) << i;
        // The builder hands back a bare pointer and the test takes ownership, so each view is
        // destroyed before the next is built.
        std::unique_ptr<QWidget> w(buildResultModule(i, c));
        // The meta-object gives the class name with its namespace, hence the "vt::" put before the
        // row's name. This also tells a real view from a placeholder or a neighbour's view built
        // at the wrong index.
        EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()),
                  QStringLiteral("vt::") + QString::fromLatin1(kModules[i].view))
            << i;
    }
    // The named indices are the table's.
    EXPECT_EQ(resultModules()[modules::Dasha].title, QStringLiteral("Dasha"));
    // A named index that no longer matches its row, say after a module is inserted above it, lands
    // on another title here. Strengths is row 20 counted from zero, Divisional row 11.
    EXPECT_EQ(resultModules()[modules::Strengths].title, QStringLiteral("Strengths"));
    EXPECT_EQ(resultModules()[modules::Divisional].title, QStringLiteral("Divisional"));
    EXPECT_EQ(resultModules()[modules::SarvachanchaChakra].title, QStringLiteral("Sarvachancha Chakra"));
}

// Checks both ways: each key in kModules leads to its row, and the navigation map holds no key
// that kModules lacks. Rows with an empty key list (Divisional and the last two chakras) add
// nothing to either side.
TEST(ResultModules, EveryNavigationKeyReachesItsModuleThroughTheTable)
{
    QStringList expected;
    for (int i = 0; i < kResultModuleCount; ++i)
        for (const QString &key : kModules[i].keys) {
            expected << key;
            // The default of -1 keeps a missing key from passing as index 0, which is Chart.
            EXPECT_EQ(nav::resultTabKeys().value(key, -1), i) << key.toStdString();
            // The same key goes through the route resolver as well, which must give a result
            // module with the same index as the map.
            const RouteEffect e = resolveRoute(key);
            EXPECT_EQ(e.kind, RouteEffect::Kind::ResultModule) << key.toStdString();
            EXPECT_EQ(e.resultTab, i) << key.toStdString();
        }
    QStringList keys = nav::resultTabKeys().keys();
    // Both lists are sorted because only their contents matter here. A key listed twice in
    // kModules would make the expected list longer and fail the comparison.
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected); // no key of its own outside the table
    // The quick-jump list and the reading guide name modules of the table.
    EXPECT_EQ(resultModules()[quickJumps()[1].module].title, QStringLiteral("Dasha"));
    EXPECT_EQ(resultModules()[quickJumps()[3].module].title, QStringLiteral("Divisional"));
}

TEST(ResultModules, AnUnreadableBirthDateOpensOnTheNamedFallbacks)
{
    // The fixed clock keeps the expected ages from changing with the day the test runs.
    AppServices services = testServices(); // its clock reads 14 March 2026
    const auto result = std::make_shared<const KundliResult>(normalChart());
    struct Case {
        QString dob;
        // For a birth on 14 July 1985 the first age is 40, since 2026 - 1985 = 41 and the July
        // birthday has not come by 14 March. The second is the full 41. Without a readable date
        // they are 30 and 2026 - 1990 = 36.
        int varshphalAge, lalKitabAge;
    } cases[] = {
        {QStringLiteral("1985-07-14"), 40, 41},
        {QStringLiteral("14/07/1985"), 40, 41},
        {QStringLiteral("unknown"), 30, 2026 - 1990},
        {QStringLiteral("1985-07"), 30, 2026 - 1990},
    };
    for (const Case &k : cases) {
        const ChartContext c = chartContextOf(services, fixtureBirth(k.dob), result);
        // An expected age of 30 doubles as the mark of an unreadable date, so a readable case
        // added here must not come out at 30. A year and month without a day count as unreadable.
        EXPECT_EQ(c.birth.has_value(), k.varshphalAge != 30) << k.dob.toStdString();
        std::unique_ptr<QWidget> v(buildResultModule(modules::Varshphal, c));
        auto *varshphal = qobject_cast<VarshphalTab *>(v.get());
        ASSERT_NE(varshphal, nullptr);
        EXPECT_EQ(varshphal->state().selectedAge, k.varshphalAge) << k.dob.toStdString();
        // The helper and the tab must agree, on real ages and on the fallback alike.
        EXPECT_EQ(varshphalAgeOr30(c), k.varshphalAge);
        std::unique_ptr<QWidget> l(buildResultModule(modules::LalKitab, c));
        auto *lalKitab = qobject_cast<LalKitabTab *>(l.get());
        ASSERT_NE(lalKitab, nullptr);
        EXPECT_EQ(lalKitab->state().selectedAge, k.lalKitabAge) << k.dob.toStdString();
    }
}

// The birth details stay the same, with place, coordinates and time zone left at their defaults,
// while the chart changes. The views are built but not shown, so this covers construction alone.
TEST(ResultModules, EveryIndexBuildsForEveryFixtureChart)
{
    AppServices services = testServices();
    KundliInput in;
    in.name = QStringLiteral("Fixture");
    in.dob = QStringLiteral("1990-03-15");
    in.tob = QStringLiteral("08:20");
    for (const KundliResult &chart : allFixtureCharts()) {
        const ChartContext c = chartContextOf(services, std::make_shared<const KundliInput>(in),
                                              std::make_shared<const KundliResult>(chart));
        for (int i = 0; i < kResultModuleCount; ++i) {
            std::unique_ptr<QWidget> w(buildResultModule(i, c));
            ASSERT_NE(w, nullptr) << i;
            // A placeholder is accepted for a module, but it must carry that module's title.
            if (auto *p = qobject_cast<PlaceholderScreen *>(w.get())) {
                EXPECT_EQ(p->title(), resultModuleTitles()[i]) << i;
            }
        }
        // Index 3 is Planets. Unlike the loop above, this accepts no placeholder, whichever chart
        // is used.
        std::unique_ptr<QWidget> planets(buildResultModule(3, c));
        EXPECT_NE(qobject_cast<PlanetTable *>(planets.get()), nullptr);
    }
}

} // namespace

namespace {

TEST(ResultModules, FindingsTabsShowTheirEngines)
{
    ThemeScope theme;
    AppServices services = testServices();
    const ChartContext c = chartContextOf(services, std::make_shared<const KundliInput>(),
                                          std::make_shared<const KundliResult>(normalChart()));
    // Person Details, Doshas and Predictions, by their place in the table.
    for (int index : {1, 17, 18}) {
        std::unique_ptr<QWidget> w(buildResultModule(index, c));
        w->resize(1100, 1500);
        w->show();
        EXPECT_TRUE(shotShowsItsTexts(w.get(), QStringLiteral("module_%1").arg(index))) << index;
        QStringList texts;
        // The search goes through all levels of nested children, so the labels of inner cards are
        // collected too.
        for (QLabel *l : w->findChildren<QLabel *>())
            texts << l->text();
        if (index == 1) {
            // On a list of strings, contains compares whole entries: a label with this phrase
            // inside a longer text would not count.
            EXPECT_TRUE(texts.contains(QStringLiteral("Local Time Correction")));
        } else if (index == 17) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Manglik Dosh")));
        } else {
            // Here filter matches part of a label, so one heading that has " Influence" after
            // another word is enough.
            EXPECT_FALSE(texts.filter(QStringLiteral(" Influence")).isEmpty());
        }
    }
}

} // namespace

#include "widgets/modules/dasha/dasha_screen_model.h"
#include "widgets/material_icons.h"

namespace {

TEST(ResultModules, EveryIconTheModulesNameHasAGlyph)
{
    icons::ensureFont();
    // This is the test's own list, so the names added below leave the modules' table as it was.
    QStringList names = resultModuleIcons();
    for (const DashaSystemEntry &e : dashaSystemCatalogue())
        names << e.icon;
    // These names come from neither list above. They are written out by hand, so another such icon
    // is checked only once it is added here.
    names << QStringLiteral("hourglass_top") << QStringLiteral("check_circle") << QStringLiteral("info")
          << QStringLiteral("expand_less") << QStringLiteral("expand_more");
    // Missing names are gathered first, so one failure reports them all together.
    QStringList missing;
    for (const QString &n : names)
        if (!icons::has(n))
            missing << n;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
