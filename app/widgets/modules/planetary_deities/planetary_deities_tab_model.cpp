/*
 * Turns a chart and a division key into the plain data the Planetary Deities page shows, with no
 * widgets involved. planetaryDeitiesView() first reduces the key to D60, D10 or D1, then adds the
 * ascendant's row, the D60 card where it applies, and a row for each planet with a positive
 * longitude. deityTable() afterwards maps these rows to the table scene's input, adding labels and
 * colours. Signs are numbered 1 to 12 and degrees are counted within the sign, while division
 * signs are asked for by full longitude. The texts are in English; the tab translates a copy.
 */
#include "widgets/modules/planetary_deities/planetary_deities_tab_model.h"

#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "widgets/scene_panel.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

bool _validSign(int s)
{
    return s >= 1 && s <= 12;
}

// A dash stands for a number outside 1 to 12, so signNameOfNumber() is not asked for a sign that
// does not exist.
QString _signName(int s)
{
    return _validSign(s) ? signNameOfNumber(s) : QStringLiteral("—");
}

int _part(double degree, double width, int last)
{
    const double k = std::isfinite(degree) ? std::floor(degree / width) : 0.0;
    return static_cast<int>(std::clamp(k, 0.0, double(last)));
}

// Expects the reduced key: whatever is neither D10 nor D60 is handled as D1. An empty planet name
// means the ascendant, which matters only for D1, where the deity goes by the body and not by its
// degree.
std::optional<VargaDeity> _deity(const QString &division, int sign, double degree, const QString &planet)
{
    if (division == QLatin1String("D10"))
        return d10Deity(sign, degree);
    if (division == QLatin1String("D60"))
        return d60DeityOf(sign, degree);
    if (planet.isEmpty())
        return VargaDeity{0, QStringLiteral("Brahma"), DeityNature::benefic};
    return AstroDeities::getD1Deity(planet);
}

// The last return is the D60 text, whereas _deity() ends in D1. An unreduced key would therefore
// get a description that does not fit its rows.
QString _description(const QString &division)
{
    if (division == QLatin1String("D1"))
        return QStringLiteral("D1 (Rasi) does not have 60-part subdivisions, so this chart displays the classical presiding "
                              "Vedic deity and inherent nature of the Lagna and planets.");
    if (division == QLatin1String("D10"))
        return QStringLiteral("D10 (Dasamsa) uses the 10 Dikpalas (Guardians of the Directions). They alternate forward for "
                              "odd signs and in reverse for even signs to reveal profession and leadership karma.");
    return QStringLiteral("D60 (Shashtiamsa) maps each 0.5° (30') arc to one of 60 deities explicitly categorized by Maharishi "
                          "Parashara as Saumya (Auspicious) or Krura (Fierce). The D60 Lagna Deity is paramount for analyzing "
                          "past-life soul destiny.");
}

} // namespace

QString deityNatureLabel(DeityNature n)
{
    switch (n) {
    case DeityNature::benefic: return QStringLiteral("Saumya");
    case DeityNature::malefic: return QStringLiteral("Krura");
    case DeityNature::neutral: break;
    }
    return QStringLiteral("Neutral");
}

QRgb deityNatureColor(DeityNature n)
{
    switch (n) {
    case DeityNature::benefic: return AppTheme::success;
    case DeityNature::malefic: return AppTheme::danger;
    case DeityNature::neutral: break;
    }
    return AppTheme::amber;
}

int deityDivision(const QString &key)
{
    if (key == QLatin1String("D10"))
        return 10;
    if (key == QLatin1String("D60"))
        return 60;
    return 1;
}

// The sign and degree are joined to one longitude before the division is taken: sign 2 at 15.5°
// becomes (2 - 1) * 30 + 15.5 = 45.5°.
int pointVargaSign(int sign, int division, double degreeInSign)
{
    if (division == 1)
        return sign;
    return vargaSign(division, norm360((sign - 1) * 30.0 + degreeInSign));
}

// Ten parts of 3° each, read forward in odd signs and backward in even ones. At 7.5° the index is
// floor(2.5) = 2: Yama in sign 1, Isana in sign 2.
VargaDeity d10Deity(int sign, double degreeInSign)
{
    using N = DeityNature;
    static const VargaDeity forward[10] = {{1, QStringLiteral("Indra"), N::benefic},  {2, QStringLiteral("Agni"), N::malefic},
                                           {3, QStringLiteral("Yama"), N::malefic},   {4, QStringLiteral("Rakshasa"), N::malefic},
                                           {5, QStringLiteral("Varuna"), N::benefic}, {6, QStringLiteral("Maruta"), N::neutral},
                                           {7, QStringLiteral("Kubera"), N::benefic}, {8, QStringLiteral("Isana"), N::benefic},
                                           {9, QStringLiteral("Padmaja"), N::benefic}, {10, QStringLiteral("Ananta"), N::benefic}};
    // The same ten deities in opposite order, but numbered 1 to 10 afresh. Reading forward[9 - k]
    // would give the right name with the wrong part number.
    static const VargaDeity reverse[10] = {{1, QStringLiteral("Ananta"), N::benefic},  {2, QStringLiteral("Padmaja"), N::benefic},
                                           {3, QStringLiteral("Isana"), N::benefic},   {4, QStringLiteral("Kubera"), N::benefic},
                                           {5, QStringLiteral("Maruta"), N::neutral},  {6, QStringLiteral("Varuna"), N::benefic},
                                           {7, QStringLiteral("Rakshasa"), N::malefic}, {8, QStringLiteral("Yama"), N::malefic},
                                           {9, QStringLiteral("Agni"), N::malefic},    {10, QStringLiteral("Indra"), N::benefic}};
    const int k = _part(degreeInSign, 3.0, 9);
    return sign % 2 != 0 ? forward[k] : reverse[k];
}

VargaDeity d60DeityOf(int sign, double degreeInSign)
{
    return AstroDeities::getD60Deity(sign, degreeInSign);
}

PlanetaryDeitiesView planetaryDeitiesView(const KundliResult &chart, const QString &division)
{
    PlanetaryDeitiesView v;
    // From here on only v.division is used, so the headers, the description and the deities follow
    // one reduced key.
    v.division = deityDivision(division) == 10 ? QStringLiteral("D10")
                 : deityDivision(division) == 60 ? QStringLiteral("D60")
                                                 : QStringLiteral("D1");
    const int div = deityDivision(v.division);
    v.description = _description(v.division);
    v.headers = {QStringLiteral("Body"), QStringLiteral("D1 Sign")};
    // For D1 the rows still carry a division sign, equal to the sign itself, but there is no
    // header for it: three headers instead of four.
    if (div != 1)
        v.headers << v.division + QStringLiteral(" Sign");
    v.headers << QStringLiteral("Deity");

    // An ascendant without a sign has no division sign and no deity to name.
    const int a = chart.ascendantSignNo;
    const double d = chart.ascendantDegree;
    const bool ascKnown = _validSign(a);
    DeityRow asc{QStringLiteral("Lagna (Asc)"), ascKnown ? signNameOfNumber(a) : QStringLiteral("—"),
                 ascKnown ? _signName(pointVargaSign(a, div, d)) : QStringLiteral("—"),
                 ascKnown ? _deity(v.division, a, d, {}) : std::nullopt};
    v.rows.append(asc);
    if (div == 60 && ascKnown) {
        D60AscendantCard c;
        const VargaDeity deity = d60DeityOf(a, d);
        c.benefic = deity.nature == DeityNature::benefic;
        c.deityLine = QStringLiteral("Deity: ") + deity.name;
        c.nature = deityNatureLabel(deity.nature);
        c.d1Lagna = QStringLiteral("D1 Lagna: %1 (%2°)").arg(signNameOfNumber(a), QString::number(d, 'f', 2));
        // The same longitude formula as in pointVargaSign(), so the card names the sign that the
        // ascendant's row shows.
        c.d60Sign = QStringLiteral("D60 Lagna Sign: ") + _signName(vargaSign(60, norm360((a - 1) * 30.0 + d)));
        // Parts are half a degree wide and counted from 1 for the reader: 12.3° gives floor(24.6)
        // = 24, shown as #25.
        c.part = QStringLiteral("D60 Part: #%1 of 60").arg(_part(d, 0.5, 59) + 1);
        c.verdict = c.benefic
                        ? QStringLiteral("According to Brihat Parashara Hora Shastra, a Saumya (Auspicious) D60 Lagna Deity "
                                         "indicates positive past-life merits (Punya), protection, and favorable soul evolution.")
                        : QStringLiteral("According to Brihat Parashara Hora Shastra, a Krura (Fierce) D60 Lagna Deity indicates "
                                         "past-life karmic debts that manifest as soul lessons, requiring conscious spiritual "
                                         "discipline and righteous karma.");
        v.ascendantCard = c;
    }

    for (const Planet &p : chart.planets) {
        const double eff = p.effectiveFullDegree();
        // Written as a negated comparison so that NaN is left out as well, together with zero and
        // negative longitudes.
        if (!(eff > 0))
            continue;
        // Degree within the sign: a longitude of 95.25° leaves 5.25°.
        const double x = std::fmod(eff, 30.0);
        // A record without a usable sign number is placed by its longitude.
        const int sign = _validSign(p.signNo) ? p.signNo : getSignNoFromDegree(eff);
        v.rows.append({p.name, p.sign, _signName(pointVargaSign(sign, div, x)), _deity(v.division, sign, x, p.name)});
    }
    return v;
}

DeityTable deityTable(const PlanetaryDeitiesView &v)
{
    DeityTable t{v.headers, {}};
    for (const DeityRow &row : v.rows) {
        DeityTableRow r{row.body, row.d1Sign, row.divisionSign};
        // A row without a deity passes on its three names and nothing else, so the scene's own
        // defaults hold for the rest.
        if (row.deity) {
            r.hasDeity = true;
            r.deity = row.deity->name;
            // The label is empty when the view comes straight from planetaryDeitiesView(), and
            // filled when the tab has translated it.
            r.nature = row.natureLabel.isEmpty() ? deityNatureLabel(row.deity->nature) : row.natureLabel;
            r.natureColor = deityNatureColor(row.deity->nature);
        }
        t.rows.append(r);
    }
    return t;
}

} // namespace vt
