/*
 * Turns a chart into plain display data with the Moon's sign counted as the first house.
 * moonSignView finds the Moon, settles its sign number, and derives the heading, the houses and
 * the house table from that one number; the aspect table counts from the planets' own signs
 * instead. moonSignName and moonSignLord serve both tables. Nothing is kept between calls, and a
 * chart without a usable Moon sign returns early with its two texts alone.
 */
#include "widgets/modules/moon_sign/moon_sign_tab_model.h"

#include "utils/astro_yogas.h"
#include "utils/numeric.h"

namespace vt {

QString moonSignName(int n)
{
    const QString name = signNameOfNumber(n);
    return name.isEmpty() ? QStringLiteral("-") : name;
}

QString moonSignLord(int n)
{
    static const char *lords[] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                  "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    // The range test guards the table of twelve: n - 1 would index outside it for 0 or 13.
    return n >= 1 && n <= 12 ? QString::fromLatin1(lords[n - 1]) : QStringLiteral("-");
}

QList<MoonAspect> moonDrishti(const QString &planet, int sign)
{
    // The count is inclusive, the planet's own sign being the 1st, hence - 2 before the wrap and +
    // 1 after it. The 8th from sign 10 gives 16, which wraps to 4 and becomes sign 5.
    const auto nth = [sign](int n) { return posMod(sign + n - 2, 12) + 1; };
    QList<MoonAspect> out{{7, nth(7), QStringLiteral("7th full aspect")}};
    struct Special {
        const char *planet;
        int n;
        const char *type;
    };
    static const Special specials[] = {{"Mars", 4, "Mars 4th special aspect"},       {"Mars", 8, "Mars 8th special aspect"},
                                       {"Jupiter", 5, "Jupiter 5th special aspect"}, {"Jupiter", 9, "Jupiter 9th special aspect"},
                                       {"Saturn", 3, "Saturn 3rd special aspect"},   {"Saturn", 10, "Saturn 10th special aspect"}};
    // Names must match exactly, case included. Mars meets two entries and ends with three aspects
    // (7, 4, 8); a planet without an entry keeps the 7th alone.
    for (const Special &s : specials)
        if (planet == QLatin1String(s.planet))
            out.append({s.n, nth(s.n), QString::fromLatin1(s.type)});
    return out;
}

MoonSignView moonSignView(const KundliResult &chart)
{
    static const char *meanings[] = {"Mind, body, emotional nature", "Speech, family, wealth",
                                     "Courage, efforts, siblings",   "Home, mother, happiness",
                                     "Education, children, intelligence", "Disease, debt, enemies",
                                     "Marriage, partnership",        "Longevity, transformation",
                                     "Fortune, dharma, father",      "Career, karma, status",
                                     "Income, gains, network",       "Loss, sleep, foreign, moksha"};
    MoonSignView v;
    const auto moon = std::find_if(chart.planets.begin(), chart.planets.end(),
                                   [](const Planet &p) { return p.name == QLatin1String("Moon"); });
    // A missing Moon and a sign number outside 1..12 both become 0, the one value tested below.
    // The end test has to come first, since the end iterator must not be read.
    v.moonSign = moon != chart.planets.end() && moon->signNo >= 1 && moon->signNo <= 12 ? moon->signNo : 0;
    const int c = v.moonSign;
    if (c == 0) {
        // No Moon sign: no Moon chart, rather than one counted from Aries.
        v.heading = QStringLiteral("Moon Sign: —");
        v.line = QStringLiteral("This chart gives no sign for the Moon, so no Chandra Kundli can be drawn from it.");
        return v;
    }
    v.heading = QStringLiteral("Moon Sign: %1 (%2)").arg(moonSignName(c)).arg(c);
    v.line = QStringLiteral("Moon is treated as Lagna for Chandra Kundli. The Moon sign becomes the 1st house. Moon sign "
                            "lord is %1.")
                 .arg(moonSignLord(c));
    // Makes the twelve houses up front, so that a house without planets is still present, with an
    // empty list.
    for (int h = 1; h <= 12; ++h)
        v.houses.insert(h, {});
    // The house is the wrapped distance from the Moon's sign plus one. With the Moon in sign 2, a
    // planet in sign 1 gives 11 and lands in house 12, while the Moon itself lands in house 1.
    for (const Planet &p : chart.planets)
        if (!chart::isAscendantEntry(p.name))
            v.houses[posMod(p.signNo - c + 12, 12) + 1].append(p);

    v.houseTable.headers = {QStringLiteral("House"), QStringLiteral("Sign"), QStringLiteral("Lord"), QStringLiteral("Meaning")};
    v.houseTable.weights = {0.8, 1.6, 1.1, 3.2};
    for (int h = 1; h <= 12; ++h) {
        // The reverse of the house count above, so the two must change together. With the Moon in
        // sign 11, house 3 gives 12, which wraps to 0 and becomes sign 1.
        const int sign = posMod(c + h - 2, 12) + 1;
        v.houseTable.rows.append({{QStringLiteral("H%1").arg(h), AppTheme::maroonText, true},
                                  {QStringLiteral("%1 (%2)").arg(moonSignName(sign)).arg(sign)},
                                  {moonSignLord(sign)},
                                  {QString::fromLatin1(meanings[h - 1])}});
    }

    v.aspectTable.headers = {QStringLiteral("Planet"), QStringLiteral("From Sign"), QStringLiteral("Aspect"),
                             QStringLiteral("Aspected Sign"), QStringLiteral("Aspected Lord")};
    v.aspectTable.weights = {1.0, 1.5, 2.2, 1.5, 1.2};
    for (const Planet &p : chart.planets) {
        if (chart::isAscendantEntry(p.name) || p.name == QLatin1String("Rahu") || p.name == QLatin1String("Ketu"))
            continue;
        for (const MoonAspect &a : moonDrishti(p.name, p.signNo))
            v.aspectTable.rows.append({{p.name, AppTheme::maroonText, true},
                                       {QStringLiteral("%1 (%2)").arg(moonSignName(p.signNo)).arg(p.signNo)},
                                       {a.type},
                                       {QStringLiteral("%1 (%2)").arg(moonSignName(a.sign)).arg(a.sign)},
                                       {moonSignLord(a.sign)}});
    }

    // The yogas are worked out with the chart's ascendant, not the Moon's sign. The filter goes by
    // the wording of subCategory, so a changed wording there would empty this list.
    for (const YogaResult &y : AstroYogas::calculateYogasFromPlanets(chart.planets, chart.ascendantSignNo))
        if (y.subCategory.contains(QLatin1String("Chandra Yoga")))
            v.yogas.append({y.name, y.description, QStringLiteral("%1%").arg(y.strength)});
    return v;
}

} // namespace vt
