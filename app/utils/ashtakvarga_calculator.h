#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <array>

namespace vt {

struct KundliResult;

// Bindus per sign: index 0 is Aries (sign 1) … index 11 Pisces (sign 12).
using SignBindus = std::array<int, 12>;

// One planet's bhinnashtakavarga.
struct PlanetBav {
    QString planet;
    SignBindus bindus{};
};

struct ShodhyaPinda {
    int rashiPinda = 0;
    int grahaPinda = 0;
    int total = 0; // "Shodhya Pinda Total"
};

// The eight-source bindu system over the signs of the seven planets and the
// ascendant. Immutable; the rule tables are shared by every calculator.
class AshtakvargaCalculator {
public:
    // planetSigns: "Sun" … "Saturn" -> sign number 1..12, only the planets the chart has.
    AshtakvargaCalculator(QMap<QString, int> planetSigns, int ascendantSign);

    // The seven planets found by exact name with their stored sign numbers and
    // the chart's ascendant sign number, as the chart tabs build it.
    static AshtakvargaCalculator fromChart(const KundliResult &chart);

    const QMap<QString, int> &planetSigns() const { return m_planetSigns; }
    int ascendantSign() const { return m_ascendantSign; }

    // Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, in that order.
    QList<PlanetBav> calculateBAVs() const;
    static SignBindus calculateSAV(const QList<PlanetBav> &bavs);
    static SignBindus trikonaShodhana(SignBindus m);
    SignBindus ekadhipatyaShodhana(SignBindus m) const;
    ShodhyaPinda calculateShodhyaPinda(const SignBindus &m) const;
    // The pinda of a chart: taken on its SAV after both reductions (Trikona,
    // then Ekadhipatya), as every view and tool shows it.
    ShodhyaPinda reducedShodhyaPinda(const SignBindus &sav) const;

    // Houses counted from `source`'s sign ("Sun" … "Saturn" or "Ascendant") in
    // which it gives `planet` a bindu; empty for any other name.
    static QList<int> contributionHouses(const QString &planet, const QString &source);

    static int rashiGunakar(int sign); // 0 outside 1..12
    static int grahaGunakar(const QString &planet); // 0 for any other name

private:
    QMap<QString, int> m_planetSigns;
    int m_ascendantSign;
};

} // namespace vt
