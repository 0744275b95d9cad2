/*
 * Turns one chart into the figures the tab lays out, and holds the point bands and the fixed name
 * tables that go with them. ashtakavargaView collects the planets' signs, gives up with a reason
 * when the ascendant or all the signs are missing, and otherwise runs the calculator and reorders
 * its sign-based totals by house. The grading functions take a bare count and need no view.
 */
#include "widgets/modules/ashtakavarga/ashtakavarga_tab_model.h"

#include "utils/app_theme.h"

namespace vt {

// The tests run from the highest band down and the first match wins: 31 fails the first and takes
// the second. savReading repeats the same limits, so a change here without one there would part
// the colour from the text.
SavGrade savGrade(int p)
{
    if (p >= 32) return {AppTheme::avStrong, AppTheme::avStrongFill};
    if (p >= 28) return {AppTheme::avGood, AppTheme::avGoodFill};
    if (p >= 25) return {AppTheme::avAverage, AppTheme::avAverageFill};
    return {AppTheme::avWeak, AppTheme::avWeakFill};
}

QString savReading(int p)
{
    if (p >= 32)
        return QStringLiteral("Exceptional bindu concentration! Transits through this sign bestow high prosperity, protection from obstacles, and major milestones.");
    if (p >= 28)
        return QStringLiteral("This house possesses superior vitality. Transits of benefics through this sign bring tangible gains, confidence, and auspicious events.");
    if (p >= 25)
        return QStringLiteral("Adequate foundation for ordinary growth. Results manifest through disciplined effort and continuous perseverance.");
    return QStringLiteral("Points are below average (25). Planetary transits require patience, diligence, and classical astrological remedies to avoid setbacks.");
}

// The neutral band runs from 3 to 5, unlike bavBarColor, where 3 has a colour of its own and 4
// already counts as high.
SavGrade bavMatrixGrade(int b)
{
    if (b >= 6) return {AppTheme::avStrong, AppTheme::successPale};
    if (b >= 3) return {AppTheme::textDark, 0};
    return {AppTheme::danger, AppTheme::dangerPale};
}

QRgb bavBarColor(int b)
{
    if (b >= 4) return AppTheme::emerald;
    if (b == 3) return AppTheme::avAverage;
    return AppTheme::danger;
}

QString AshtakavargaView::average() const
{
    // The divisor is a double so that the fraction survives: 337 gives "28.1", where whole-number
    // division would give 28.
    return QString::number(total / 12.0, 'f', 1);
}

// The pointer leads into bavs, so it lasts only as long as this view and its list stay unchanged.
// A name without a grid, or a view that is not valid, gives nullptr.
const PlanetBav *AshtakavargaView::bavOf(const QString &planet) const
{
    for (const PlanetBav &b : bavs)
        if (b.planet == planet) return &b;
    return nullptr;
}

int AshtakavargaView::sum(const SignBindus &b)
{
    int s = 0;
    for (int v : b) s += v;
    return s;
}

AshtakavargaView ashtakavargaView(const KundliResult &chart)
{
    AshtakavargaView v;
    const int a = chart.ascendantSignNo;
    QMap<QString, int> signs;
    // Bodies outside the seven and signs outside 1 to 12 are passed over; a repeated name keeps
    // its last sign. One usable planet is enough to go on.
    for (const Planet &p : chart.planets)
        if (avPlanets().contains(p.name) && p.signNo >= 1 && p.signNo <= 12) signs.insert(p.name, p.signNo);
    if (a < 1 || a > 12) {
        v.emptyReason = QStringLiteral("The ascendant sign of this chart is not known, so its Ashtakavarga cannot be counted.");
        return v;
    }
    if (signs.isEmpty()) {
        v.emptyReason = QStringLiteral("This chart holds no usable planet positions; the Ashtakavarga needs the signs of the seven planets.");
        return v;
    }
    v.valid = true;
    v.ascSign = a;
    const AshtakvargaCalculator calc(signs, a);
    v.bavs = calc.calculateBAVs();
    v.sav = AshtakvargaCalculator::calculateSAV(v.bavs);
    v.total = AshtakavargaView::sum(v.sav);
    v.pinda = calc.reducedShodhyaPinda(v.sav);
    // Starting below zero lets house 1 count even with no points. The strict comparison keeps the
    // lowest house when several tie.
    int best = -1;
    for (int h = 1; h <= 12; ++h) {
        // The SAV is indexed by sign, not house: ascendant 11 and house 3 give sign 1, read at
        // index 0.
        const int s = houseSign(a, h);
        const AvHouse house{h, s, v.sav[s - 1]};
        v.houses << house;
        if (house.points > best) best = house.points, v.strongest = house;
    }
    v.h11 = v.houses[10].points;
    v.h12 = v.houses[11].points;
    return v;
}

const QStringList &avSignGlyphs()
{
    static const QStringList l = QString::fromUtf8("♈ ♉ ♊ ♋ ♌ ♍ ♎ ♏ ♐ ♑ ♒ ♓").split(QLatin1Char(' '));
    return l;
}

const QStringList &avSignAbbrevs()
{
    static const QStringList l = {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sa", "Cp", "Aq", "Pi"};
    return l;
}

const QStringList &avHouseNames()
{
    static const QStringList l = {"Self / Tanu",      "Wealth / Dhana",     "Siblings / Sahaja", "Home / Sukha",
                                  "Intellect / Putra", "Resilience / Ari",  "Spouse / Kalatra",  "Longevity / Ayur",
                                  "Fortune / Bhagya", "Career / Karma",     "Gains / Labha",     "Moksha / Vyaya"};
    return l;
}

const QStringList &avBhavaTitles()
{
    static const QStringList l = {"Tanu (Self & Vitality)",        "Dhana (Wealth & Speech)",
                                  "Sahaja (Courage & Siblings)",   "Sukha (Home, Mother, Peace)",
                                  "Putra (Intellect & Progeny)",   "Ari (Health & Resilience)",
                                  "Kalatra (Spouse & Partnership)", "Ayur (Longevity & Occult)",
                                  "Bhagya (Fortune & Dharma)",     "Karma (Career & Status)",
                                  "Labha (Gains & Fulfillment)",   "Vyaya (Expenditures & Moksha)"};
    return l;
}

// ashtakavargaView matches these names exactly against the chart's planets, so a changed spelling
// would drop that planet.
const QStringList &avPlanets()
{
    static const QStringList l = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};
    return l;
}

} // namespace vt
