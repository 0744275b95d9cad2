/*
 * Works out what the Sun chart page shows: the planets by house counted from the Sun's sign, the
 * heading texts, and a table row for each house with its sign and lord. sunChartView() needs a Sun
 * with a sign from 1 to 12; otherwise it returns with `error` filled, which the caller has to test
 * first.
 */
#include "widgets/modules/sun_chart/sun_chart_tab_model.h"

namespace vt {

// The lords stand in sign order from Aries; a number outside 1..12 gives "-" instead of reading
// past the table.
QString sunChartSignLord(int sign)
{
    static const char *lords[] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                  "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(lords[sign - 1]) : QStringLiteral("-");
}

SunChartView sunChartView(const KundliResult &chart)
{
    static const char *themes[] = {
        "Soul purpose, personal power, health & identity",
        "Wealth, family lineage, speech & resources",
        "Courage, initiative, brothers & public drive",
        "Inner happiness, land, maternal roots & throne",
        "Creativity, intelligence, royal favor & mantras",
        "Enemies, competition, litigation & service",
        "Partnerships, contracts, diplomacy & spouse",
        "Secret matters, research, crisis & inheritance",
        "Father, higher dharma, gurus & divine grace",
        "Executive status, career karma, government & leadership",
        "Gains from authority, elite networks & achievements",
        "Foreign assignments, seclusion, expenses & liberation"};
    SunChartView v;
    // The name is compared without regard to case, and the first match sets the sign all houses
    // are counted from.
    const auto sun = std::find_if(chart.planets.begin(), chart.planets.end(),
                                  [](const Planet &p) { return p.name.toLower() == QLatin1String("sun"); });
    const QString prefix = QStringLiteral("Error generating Sun Chart: ");
    if (sun == chart.planets.end()) {
        v.error = prefix + QStringLiteral("this chart has no Sun.");
        return v;
    }
    if (sun->signNo < 1 || sun->signNo > 12) {
        v.error = prefix + QStringLiteral("the Sun's sign number %1 is not a sign of the zodiac.").arg(sun->signNo);
        return v;
    }
    const int s = sun->signNo;
    v.sunSign = s;
    v.heading = QStringLiteral("Sun Chart (Surya Lagna): %1 (%2)").arg(signNameOfNumber(s)).arg(s);
    v.line = QStringLiteral("The Sun Chart places the Sun in the 1st house (Ascendant). Sun sign lord is %1. It "
                            "highlights career, authority, father, executive dharma and soul purpose.")
                 .arg(sunChartSignLord(s));
    // Gives each house an entry, so one without planets is present as an empty list.
    for (int h = 1; h <= 12; ++h)
        v.houses.insert(h, {});
    for (const Planet &p : chart.planets) {
        // A planet without a sign has no solar house; it is left out rather than guessed.
        if (chart::isAscendantEntry(p.name) || p.signNo < 1 || p.signNo > 12)
            continue;
        // Adding 12 keeps the difference from going negative: Sun in 10, planet in 2 gives (2 - 10
        // + 12) % 12 + 1 = house 5. The Sun itself lands in house 1.
        v.houses[((p.signNo - s + 12) % 12) + 1].append(p);
    }
    for (int h = 1; h <= 12; ++h) {
        // The same count in reverse, from house to sign: Sun in 10, house 5 gives (10 + 5 - 2) %
        // 12 + 1 = sign 2.
        const int sign = ((s + h - 2) % 12) + 1;
        v.rows.append({QStringLiteral("H%1").arg(h), QStringLiteral("%1 (%2)").arg(signNameOfNumber(sign)).arg(sign),
                       sunChartSignLord(sign), QString::fromLatin1(themes[h - 1])});
    }
    return v;
}

// The match is exact, so "north" or an empty text also gives "Bengali".
QString sunChartDiagramStyle(const QString &style)
{
    if (style == QLatin1String("North") || style == QLatin1String("South"))
        return style;
    return QStringLiteral("Bengali");
}

} // namespace vt
