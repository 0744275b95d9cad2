#pragma once
#include "models/kundli_model.h"
#include "utils/astro_deities.h"
#include "scenes/deity_table_scene.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the Planetary Deities module shows for one division (D60, D10 or D1):
// the presiding deity of the ascendant and of each planet with its nature,
// and for D60 the ascendant's deity card with its verdict.
namespace vt {

// "Saumya", "Krura" or "Neutral".
QString deityNatureLabel(DeityNature n);
QRgb deityNatureColor(DeityNature n);

// 10 for "D10", 60 for "D60", 1 otherwise.
int deityDivision(const QString &key);
// The sign of a point of a sign in a division; the sign itself for D1.
int pointVargaSign(int sign, int division, double degreeInSign);
// The deity of a degree of a sign in a division (D1 is not read here).
VargaDeity d10Deity(int sign, double degreeInSign);
VargaDeity d60DeityOf(int sign, double degreeInSign);

struct DeityRow {
    QString body, d1Sign, divisionSign;
    std::optional<VargaDeity> deity; // none: "-" and no nature
    QString natureLabel;              // the nature as shown; empty: deityNatureLabel()
};

struct D60AscendantCard {
    bool benefic = false;
    QString deityLine; // "Deity: <name>"
    QString nature;
    QString d1Lagna;   // "D1 Lagna: Libra (12.50°)"
    QString d60Sign;   // "D60 Lagna Sign: <sign>"
    QString part;      // "D60 Part: #<p> of 60"
    QString verdict;
};

struct PlanetaryDeitiesView {
    QString division; // "D60", "D10", "D1"
    QString description;
    std::optional<D60AscendantCard> ascendantCard; // D60 only
    QStringList headers;
    QList<DeityRow> rows; // the ascendant row first
};

PlanetaryDeitiesView planetaryDeitiesView(const KundliResult &chart, const QString &division);

// The view's rows as the table scene's input, each nature with its label and colour.
DeityTable deityTable(const PlanetaryDeitiesView &view);

} // namespace vt
