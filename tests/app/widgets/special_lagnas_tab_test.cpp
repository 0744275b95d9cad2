#include "widgets/modules/special_lagnas/special_lagnas_tab.h"

#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "support/waits.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "widgets/modules/special_lagnas/special_lagnas_tab_model.h"
#include "utils/sun_times.h"
#include "widgets/modules/person_details/person_details_model.h"

#include <QCoroTask>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

KundliInput inputAt(const QString &dob, const QString &tob, double lat = 0, double lon = 82.5, double tz = 5.5)
{
    KundliInput in;
    in.dob = dob;
    in.tob = tob;
    in.latitude = lat;
    in.longitude = lon;
    in.timezone = tz;
    return in;
}

bool hasPrefix(const QStringList &texts, const char *prefix)
{
    return std::any_of(texts.begin(), texts.end(), [prefix](const QString &t) { return t.startsWith(QString::fromUtf8(prefix)); });
}

} // namespace

TEST(SpecialLagnasModel, SunriseIsTheOneOfSunTimes)
{
    // On the equator at the zone's own meridian near the equinox: the ephemeris's sunrise,
    // not the rough formula of day numbers this tab had (06:08).
    const std::optional<CivilDateTime> r = specialLagnaSunrise({2023, 3, 22, 15, 0}, 0, 82.5, 5.5);
    const SunTimes sun = sunTimes(QDate(2023, 3, 22), 0, 82.5, 5.5);
    ASSERT_TRUE(r && sun.sunrise);
    EXPECT_EQ(r->epochMs(), CivilDateTime::fromQDateTime(*sun.sunrise).epochMs());
    EXPECT_EQ(r->hour, 6);
    EXPECT_EQ(r->minute, 3);
    // Beyond the polar circle the Sun neither rises in the midnight sun nor in the polar night.
    EXPECT_FALSE(specialLagnaSunrise({2023, 6, 21}, 80, 82.5, 5.5));
    EXPECT_FALSE(specialLagnaSunrise({2023, 12, 21}, 80, 82.5, 5.5));
}

TEST(SpecialLagnasModel, TheSameSunriseAsPersonDetails)
{
    // One birth (Mumbai, 15 Jun 1990, 06:45): the sunrise of the two tabs is one moment.
    const KundliInput in = inputAt("1990-06-15", "06:45", 19.07, 72.88, 5.5);
    const SpecialLagnasView lagnas = specialLagnasView(normalChart(), BirthMoment::fromInput(in), QStringLiteral("Bhava"));
    const PersonDetailsView details = personDetailsView(normalChart(), in, BirthMoment::fromInput(in));
    const auto row = std::find_if(details.rows.begin(), details.rows.end(),
                                  [](const DetailRow &r) { return r.label == QStringLiteral("Sunrise"); });
    ASSERT_NE(row, details.rows.end());
    ASSERT_EQ(row->value.size(), 8) << row->value.toStdString(); // "06:01:33"
    EXPECT_EQ(lagnas.astronomy[0], "Local Sunrise: " + row->value.left(5));
    EXPECT_EQ(QStringLiteral("%1:%2:%3")
                  .arg(lagnas.sunrise.hour, 2, 10, QLatin1Char('0'))
                  .arg(lagnas.sunrise.minute, 2, 10, QLatin1Char('0'))
                  .arg(lagnas.sunrise.second, 2, 10, QLatin1Char('0')),
              row->value);
}

TEST(SpecialLagnasModel, NoSunriseNoLagna)
{
    const SpecialLagnasView v = specialLagnasView(normalChart(), BirthMoment::fromInput(inputAt("2023-12-21", "10:00", 80, 82.5, 5.5)),
                                                  QStringLiteral("Bhava"));
    EXPECT_FALSE(v.hasSunrise);
    EXPECT_EQ(v.astronomy[0], "Local Sunrise: —");
    EXPECT_EQ(v.chartTitle, "Birth Chart");
    EXPECT_TRUE(v.readings.isEmpty());
}

TEST(SpecialLagnasModel, NoSunOrNoAscendantIsNeverReadAsAries)
{
    // 10:00 on the equator: the sunrise is known. Without the Sun there is no
    // Sun at sunrise (it was counted from Aries 0°); without an ascendant no
    // house from the natal lagna (it read as the first) and no birth chart.
    const auto at = BirthMoment::fromInput(inputAt("2023-03-22", "10:00"));
    KundliResult noSun = normalChart();
    noSun.planets.erase(std::remove_if(noSun.planets.begin(), noSun.planets.end(),
                                       [](const Planet &p) { return p.name == QStringLiteral("Sun"); }),
                        noSun.planets.end());
    SpecialLagnasView v = specialLagnasView(noSun, at, QStringLiteral("Bhava"));
    EXPECT_TRUE(v.hasSunrise);
    EXPECT_EQ(v.astronomy[2], "Sun at Sunrise: —");
    EXPECT_TRUE(v.readings.isEmpty());
    EXPECT_EQ(v.chartTitle, "Birth Chart");
    EXPECT_EQ(v.sign, noSun.ascendantSignNo);

    KundliResult noAsc = normalChart();
    noAsc.ascendantSignNo = 0;
    v = specialLagnasView(noAsc, at, QStringLiteral("Ghatika"));
    EXPECT_EQ(v.house, 0);
    EXPECT_FALSE(v.interpretationHeading.contains("House")) << v.interpretationHeading.toStdString();
    EXPECT_FALSE(hasPrefix(v.readings, "✦ PLACEMENT") || hasPrefix(v.readings, "✦ KENDRA") ||
                 hasPrefix(v.readings, "✦ STRONG KARTA") || hasPrefix(v.readings, "✦ AFFLICTED KARTA"));

    // Neither a lagna nor an ascendant: no chart at all, rather than one from Aries.
    v = specialLagnasView(noAsc, BirthMoment::fromInput(inputAt("2023-12-21", "10:00", 80)), QStringLiteral("Bhava"));
    EXPECT_FALSE(v.hasSunrise);
    EXPECT_EQ(v.sign, 0);
    EXPECT_TRUE(v.chartTitle.isEmpty());
    for (const auto &list : v.houses)
        EXPECT_TRUE(list.isEmpty());
}

TEST(SpecialLagnasModel, IshtaKalaAndLagnas)
{
    const KundliResult chart = normalChart(); // Sun at 273.2°
    const CivilDateTime sunrise = *specialLagnaSunrise({2023, 3, 22}, 0, 82.5, 5.5);
    // The birth clock's first whole minute at least `minutes` after the sunrise
    // (the tab reads the birth to the minute).
    const auto after = [&](int minutes) {
        const CivilDateTime t = sunrise.addMs(minutes * 60000LL + (60 - sunrise.second) % 60 * 1000LL - sunrise.msec);
        return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
    };
    // 172 minutes after the sunrise: 7 ghatis 10 vighatis.
    SpecialLagnasView v = specialLagnasView(chart, BirthMoment::fromInput(inputAt("2023-03-22", after(172))), QStringLiteral("Bhava"));
    EXPECT_EQ(v.ishtaMinutes, 172);
    EXPECT_EQ(v.wholeGhatis, 7);
    EXPECT_NEAR(v.vighatis, 10.0, 1e-9);
    EXPECT_NEAR(v.sunAtSunrise, 273.2 - 172 / 1440.0 * 0.9856, 1e-9);
    EXPECT_EQ(v.bhavaSign, int(std::fmod(v.ghatis / 5 * 30 + v.sunAtSunrise, 360.0) / 30) + 1);
    EXPECT_EQ(v.ghatikaSign, int(std::fmod(v.sunAtSunrise + 30 * 7 + 5.0, 360.0) / 30) + 1);
    EXPECT_EQ(v.sign, v.bhavaSign);
    EXPECT_EQ(specialLagnasView(chart, BirthMoment::fromInput(inputAt("2023-03-22", after(172))), QStringLiteral("Ghatika")).sign,
              v.ghatikaSign);
    EXPECT_EQ(v.astronomy[0], "Local Sunrise: 06:03");
    EXPECT_EQ(v.astronomy[1], "Ishta Kala: 7 Ghatis, 10.0 Vighatis");
    // At sunrise both lagnas stand in the Sun's sign.
    v = specialLagnasView(chart, BirthMoment::fromInput(inputAt("2023-03-22", after(0))), QStringLiteral("Bhava"));
    EXPECT_EQ(v.ishtaMinutes, 0);
    EXPECT_EQ(v.bhavaSign, 10);
    EXPECT_EQ(v.ghatikaSign, 10);
    // Before sunrise: counted from the previous day's.
    v = specialLagnasView(chart, BirthMoment::fromInput(inputAt("2023-03-22", "04:00")), QStringLiteral("Bhava"));
    EXPECT_EQ(v.sunrise.day, 21);
    EXPECT_GT(v.ishtaMinutes, 1300);
    // The house map is counted from the chosen sign; the ascendant row is not drawn.
    for (const auto &list : v.houses)
        for (const Planet &p : list)
            EXPECT_NE(p.name, "Ascendant");
    EXPECT_EQ(v.house, ((v.sign - 7 + 12) % 12) + 1);
}

TEST(SpecialLagnasModel, Readings)
{
    // Aries rising; Mars, the lord of Aries and Scorpio, in the lagna.
    KundliResult c = chartOf(1, 10, {chartPlanet("Mars", 1), chartPlanet("Sun", 1), chartPlanet("Jupiter", 8),
                                     chartPlanet("Ascendant", 8)});
    QStringList g = specialLagnaReadings("Ghatika", 4, 4, c);
    EXPECT_TRUE(g[0].startsWith("✦ PLACEMENT: Residing in House 4"));
    EXPECT_TRUE(specialLagnaReadings("Ghatika", 7, 7, c)[0].startsWith("✦ PLACEMENT: Residing in House 7"));
    EXPECT_TRUE(specialLagnaReadings("Bhava", 4, 4, c)[0].startsWith("✦ KENDRA PLACEMENT"));
    EXPECT_TRUE(specialLagnaReadings("Ghatika", 11, 11, c)[0].startsWith("✦ GAINS PLACEMENT"));

    // Ghatika in Scorpio: its lord Mars rules the natal lagna too, so the conjunction holds;
    // Jupiter there is a benefic occupant; the Ascendant row is no occupant.
    g = specialLagnaReadings("Ghatika", 8, 8, c);
    EXPECT_TRUE(hasPrefix(g, "✦ STRONG KARTA: The Lord of your Ghatika Lagna (Mars)"));
    EXPECT_TRUE(hasPrefix(g, "✦ LAGNA LORD CONJUNCTION"));
    EXPECT_TRUE(hasPrefix(g, "✦ BENEFIC INFLUENCE: With natural benefics (Jupiter)"));
    EXPECT_FALSE(hasPrefix(g, "✦ MALEFIC INFLUENCE"));
    const QStringList b = specialLagnaReadings("Bhava", 8, 8, c);
    EXPECT_FALSE(hasPrefix(b, "✦ LAGNA LORD CONJUNCTION"));
    EXPECT_FALSE(hasPrefix(b, "✦ BENEFIC INFLUENCE"));

    // A lord exalted but combust is still strong; debilitated in a neutral house, afflicted.
    Planet sun = chartPlanet("Sun", 1, 10, 1, false, true);
    EXPECT_TRUE(hasPrefix(specialLagnaReadings("Bhava", 5, 5, chartOf(3, 0, {sun})), "✦ STRONG KARTA"));
    EXPECT_TRUE(hasPrefix(specialLagnaReadings("Bhava", 5, 5, chartOf(5, 0, {chartPlanet("Sun", 7)})), "✦ AFFLICTED KARTA"));
    EXPECT_FALSE(hasPrefix(specialLagnaReadings("Bhava", 5, 5, chartOf(5, 0, {chartPlanet("Sun", 3)})), "✦ STRONG") ||
                 hasPrefix(specialLagnaReadings("Bhava", 5, 5, chartOf(5, 0, {chartPlanet("Sun", 3)})), "✦ AFFLICTED"));
    // The dignified occupant: the text for both lagnas; malefics for the Ghatika only.
    const KundliResult occupied = chartOf(2, 0, {chartPlanet("Sun", 1), chartPlanet("Saturn", 1)});
    EXPECT_TRUE(hasPrefix(specialLagnaReadings("Bhava", 1, 12, occupied), "✦ RAJA YOGA OCCUPANT: The dignified Sun"));
    EXPECT_TRUE(hasPrefix(specialLagnaReadings("Ghatika", 1, 12, occupied), "✦ MALEFIC INFLUENCE: With malefics (Sun, Saturn)"));
    EXPECT_TRUE(specialLagnaReadings("Bhava", 5, 5, chartOf(5, 0, {})).size() == 1); // no lord: no lord texts
}

TEST(SpecialLagnasTabWidget, ChoicesAndFixtures)
{
    ThemeScope theme;
    const KundliInput in = inputAt("1990-06-15", "06:45", 19.07, 72.88, 5.5);
    SpecialLagnasTab tab(normalChart(), BirthMoment::fromInput(in));
    tab.resize(1280, 720);
    tab.show();
    tab.setChartStyle(QStringLiteral("South"));
    tab.selectLagna(QStringLiteral("Ghatika"));
    EXPECT_EQ(tab.chartStyle(), "South");
    EXPECT_EQ(tab.selectedLagna(), "Ghatika");
    EXPECT_TRUE(shotShowsItsTexts(&tab, QStringLiteral("special_lagnas_ghatika")));
    for (const KundliResult &c : allFixtureCharts()) {
        SpecialLagnasTab t(c, BirthMoment::fromInput(in));
        t.resize(1280, 720);
        t.show();
        EXPECT_TRUE(shotShowsItsTexts(&t, QStringLiteral("special_lagnas_fixture_%1").arg(c.planets.size())));
    }
}

// Another chart with the same lagna chosen and the same style shows its own
// diagram and readings, as a tab made for it does.
TEST(SpecialLagnasTabWidget, ANewChartRedrawsTheDiagram)
{
    ThemeScope theme;
    const KundliInput in = inputAt("1990-06-15", "06:45", 19.07, 72.88, 5.5);
    KundliResult other = normalChart();
    for (Planet &p : other.planets)
        if (p.name != QStringLiteral("Ascendant"))
            p = chartPlanet(p.name, p.signNo % 12 + 1, p.degree, other.ascendantSignNo, p.isRetrograde, p.isCombust);
    SpecialLagnasTab fresh(other, BirthMoment::fromInput(in));
    fresh.resize(1280, 720);
    fresh.show();
    drainEvents();

    SpecialLagnasTab tab(normalChart(), BirthMoment::fromInput(in));
    tab.resize(1280, 720);
    tab.show();
    drainEvents();
    const QStringList before = shownTexts(&tab);
    ASSERT_NE(before, shownTexts(&fresh)); // the two charts do show differently
    tab.setChart(other, BirthMoment::fromInput(in));
    drainEvents();
    EXPECT_EQ(tab.selectedLagna(), fresh.selectedLagna());
    EXPECT_EQ(shownTexts(&tab), shownTexts(&fresh));
}

// A style tap makes again only the chart and its buttons (the readings stay
// the same widgets), a lagna tap its own parts, and neither moves the page;
// a language there and back leaves every text as it was.
TEST(SpecialLagnasTabWidget, TapsKeepTheScrollAndLanguageLeavesNoOldText)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        const KundliInput in = inputAt("1990-06-15", "06:45", 19.07, 72.88, 5.5);
        SpecialLagnasTab tab(normalChart(), BirthMoment::fromInput(in), &tr);
        tab.resize(1280, 360);
        tab.show();
        drainEvents();
        QScrollBar *bar = tab.findChild<QScrollArea *>()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 100);
        bar->setValue(100);
        const QPointer<QWidget> readings = tab.findChild<QWidget *>(QStringLiteral("interpretationCard"));
        ASSERT_TRUE(readings);
        tab.setChartStyle(QStringLiteral("South"));
        drainEvents();
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("interpretationCard")), readings.data());
        EXPECT_EQ(tab.findChildren<QWidget *>(QStringLiteral("specialLagnaChart")).size(), 1);
        EXPECT_EQ(bar->value(), 100);
        tab.findChild<QPushButton *>(QStringLiteral("lagna:Ghatika"))->click();
        drainEvents();
        EXPECT_EQ(tab.selectedLagna(), QStringLiteral("Ghatika"));
        EXPECT_TRUE(tab.findChild<QPushButton *>(QStringLiteral("lagna:Ghatika"))->isChecked());
        EXPECT_FALSE(tab.findChild<QPushButton *>(QStringLiteral("lagna:Bhava"))->isChecked());
        EXPECT_EQ(bar->value(), 100);

        const QStringList english = shownTexts(&tab);
        EXPECT_TRUE(english.contains(QStringLiteral("Ghatika Lagna Chart")));
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        ASSERT_TRUE(waitUntil([&] { return !shownTexts(&tab).contains(QStringLiteral("Ghatika Lagna")); }, "the texts in Hindi"));
        EXPECT_EQ(bar->value(), 100);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(waitUntil([&] { return shownTexts(&tab) == english; }, "every text back in English"));
        EXPECT_EQ(bar->value(), 100);
    }
    TranslationService::configure(TranslationService::Seams{});
}
