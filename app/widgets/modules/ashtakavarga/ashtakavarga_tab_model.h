#pragma once
#include "models/kundli_model.h"
#include "utils/ashtakvarga_calculator.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

// What the Ashtakavarga tab shows for one chart, computed anew on every
// build: the seven BAVs, the SAV, the reductions' pinda, the house grid and
// the summary figures. Pure; the widget lays it out.
namespace vt {

struct SavGrade {
    QRgb accent;
    QRgb fill;
};
// The band of a sign's SAV points (≥32, 28-31, 25-27, ≤24).
SavGrade savGrade(int points);
// The inspector's reading of a house's points, by the same bands.
QString savReading(int points);
// A BAV bindu's pill in the matrix: text colour and fill (0: no fill).
SavGrade bavMatrixGrade(int bindus);
// A sign bar's colour in the explorer (≥4 green, 3 amber, ≤2 red).
QRgb bavBarColor(int bindus);

struct AvHouse {
    int house = 0, sign = 0, points = 0;
};

struct AshtakavargaView {
    bool valid = false;
    QString emptyReason; // why the chart has no grids, when !valid
    int ascSign = 1;
    QList<PlanetBav> bavs; // Sun … Saturn
    SignBindus sav{};
    int total = 0;
    ShodhyaPinda pinda;
    QList<AvHouse> houses; // 1..12
    AvHouse strongest;
    int h11 = 0, h12 = 0;
    bool wealthFavourable() const { return h11 >= h12; }
    // total / 12 with one decimal.
    QString average() const;
    const PlanetBav *bavOf(const QString &planet) const;
    static int sum(const SignBindus &b);
};

AshtakavargaView ashtakavargaView(const KundliResult &chart);

// Sign of house h from ascendant sign a (whole signs).
inline int houseSign(int a, int h) { return ((a + h - 2) % 12 + 12) % 12 + 1; }

// The tab's fixed tables, index 0 = Aries or house 1.
const QStringList &avSignGlyphs();
const QStringList &avSignAbbrevs();
const QStringList &avHouseNames();
const QStringList &avBhavaTitles();
const QStringList &avPlanets();

} // namespace vt
