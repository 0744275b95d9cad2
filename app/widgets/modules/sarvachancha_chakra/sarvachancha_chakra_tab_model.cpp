/*
 * Derives all that the wheel and its cards show from the counted bindus and the current selection.
 * sarvachanchaView() finds the peak sign, the sign and house of the selected slice, and the eight
 * kakshyas of that sign for one planet. sarvachanchaWheel() then narrows such a view to what the
 * drawing needs. Signs and houses count from 1, slices from 0.
 */
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab_model.h"

#include "utils/app_theme.h"

#include <algorithm>

namespace vt {

// Sign 10 reads lords[9], Saturn. A number outside 1..12 gives an empty string.
QString sarvachanchaLord(int sign)
{
    static const char *lords[12] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                    "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    return sign >= 1 && sign <= 12 ? QString::fromLatin1(lords[sign - 1]) : QString();
}

// A house outside 1..12 still gets a title, such as "Bhava 13".
QString sarvachanchaBhavaTitle(int house)
{
    static const QStringList t = {"Tanu (Body, Physical Vitality & Self)", "Dhana (Wealth, Family Lineage & Speech)",
                                  "Sahaja (Courage, Brothers & Initiative)", "Sukha (Mother, Conveyances, Home & Peace)",
                                  "Putra (Intelligence, Higher Wisdom & Merit)", "Ari (Health, Debts, Litigation & Obstacles)",
                                  "Jaya (Spouse, Marriage, Trade & Public)", "Randhra (Longevity, Transformation & Secrets)",
                                  "Dharma (Fortune, Divine Grace & Higher Teachings)", "Karma (Career, Executive Authority & Fame)",
                                  "Labha (Gains, Cash Flow, Networks & Ambition)", "Vyaya (Moksha, Foreign Lands & Expenses)"};
    return house >= 1 && house <= 12 ? t[house - 1] : QStringLiteral("Bhava %1").arg(house);
}

int SarvachanchaView::signOfSlice(int i) const
{
    return sarvachanchaSignOfSlice(av.ascSign, houseOriented, i);
}

SarvachanchaWheel sarvachanchaWheel(const SarvachanchaView &v)
{
    SarvachanchaWheel w;
    w.ascSign = v.av.ascSign;
    w.houseOriented = v.houseOriented;
    w.slice = v.slice;
    w.sav = v.av.sav;
    // Only the counts go along, not the planets' names, so the order of av.bavs is the order of
    // w.bavs.
    for (const PlanetBav &b : v.av.bavs)
        w.bavs << b.bindus;
    w.signLabels = v.signLabels;
    w.lagnaLabel = v.lagnaLabel;
    return w;
}

// Counts the bindus anew at each call; a caller that keeps its AshtakavargaView uses the overload
// below.
SarvachanchaView sarvachanchaView(const KundliResult &chart, bool houseOriented, int slice, const QString &kakshyaPlanet)
{
    return sarvachanchaView(ashtakavargaView(chart), chart, houseOriented, slice, kakshyaPlanet);
}

SarvachanchaView sarvachanchaView(const AshtakavargaView &av, const KundliResult &chart, bool houseOriented, int slice,
                                  const QString &kakshyaPlanet)
{
    SarvachanchaView v;
    v.av = av;
    v.houseOriented = houseOriented;
    v.slice = std::clamp(slice, 0, 11);
    // For an invalid count the peak, sign, house and kakshyas keep their defaults.
    if (!v.av.valid) return v;
    const int a = v.av.ascSign;
    // Starting at -1 lets even a total of 0 set a peak. Only a higher value replaces it, so with
    // 34 in signs 3 and 9 the peak is 3.
    int best = -1;
    for (int s = 1; s <= 12; ++s)
        if (v.av.sav[s - 1] > best) best = v.av.sav[s - 1], v.peakSign = s, v.peakPoints = best;
    // signOfSlice() reads av and houseOriented from the view, so both are set before this.
    v.sign = v.signOfSlice(v.slice);
    // With the ascendant in 11, sign 2 gives (2 - 11 + 12) % 12 + 1 = 4.
    v.house = houseOriented ? v.slice + 1 : (v.sign - a + 12) % 12 + 1;
    QMap<QString, int> signs;
    for (const Planet &p : chart.planets)
        if (avPlanets().contains(p.name) && p.signNo >= 1 && p.signNo <= 12) signs.insert(p.name, p.signNo);
    // The lords run from the slowest mover to the fastest, with the ascendant last. Each span is
    // 30° / 8 = 3°45', in the same order.
    static const char *lords[8] = {"Saturn", "Jupiter", "Mars", "Sun", "Venus", "Mercury", "Moon", "Ascendant"};
    static const char *spans[8] = {"0°00' - 3°45'", "3°45' - 7°30'", "7°30' - 11°15'", "11°15' - 15°00'",
                                   "15°00' - 18°45'", "18°45' - 22°30'", "22°30' - 26°15'", "26°15' - 30°00'"};
    for (int k = 0; k < 8; ++k) {
        const QString lord = QString::fromLatin1(lords[k]);
        const int from = lord == QLatin1String("Ascendant") ? a : signs.value(lord, 1);
        // The selected sign counted from the lord's sign, both included; the bindu is there when
        // this house is among those the lord contributes to.
        const int h = (v.sign - from + 12) % 12 + 1;
        v.kakshyas << KakshyaRow{k + 1, lord, QString::fromUtf8(spans[k]),
                                 AshtakvargaCalculator::contributionHouses(kakshyaPlanet, lord).contains(h)};
    }
    return v;
}

} // namespace vt
