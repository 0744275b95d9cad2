#pragma once
#include "scenes/chart_scene.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The wheel of the Sudarshan chakra: the houses read from the ascendant, the
// Moon and the Sun as three rings, drawn from the chakra's description.
namespace vt {

struct SudarshanRow {
    int house = 0;
    int lagnaSign = 0, moonSign = 0, sunSign = 0;
    int count = 0;
    QString grade; // "High Focus", "Balanced", "Receptive"
    QRgb gradeColor = 0;
};

struct SudarshanView {
    bool valid = false;
    QString emptyReason;
    int asc = 1, moon = 1, sun = 1;
    std::array<QStringList, 12> occupants; // sign 1..12 -> planet names in chart order
    QList<SudarshanRow> rows;              // houses 1..12
    // The interface language's chart abbreviations ("Sun", "Ascendant",
    // "Aries" … as keys); empty: the English tokens.
    QHash<QString, QString> abbreviations;
    QString token(const QString &name) const;
    QString signAbbrev(int sign) const;
};

enum class SudarshanRing { Inner, Middle, Outer };
// The planet token: the first two characters of the name.
QString sudarshanToken(const QString &name);
// Tokens in lines: ≤2 one line, 3-4 two lines, ≥5 three (2, 2, rest).
QStringList sudarshanTokenLines(const QStringList &tokens);
const QStringList &sudarshanSignAbbrevs();

scene::Scene sudarshanScene(const SudarshanView &v, double side,
                            const scene::TextMeasure &measure = scene::defaultTextMeasure());

// The synthesis table's texts in the interface language.
struct SudarshanSynthesisTexts {
    QStringList heads;      // house, the three lagnas, the combined grade
    QStringList houseNames; // houses 1..12
    QStringList signNames;  // signs 1..12
    QHash<QString, QString> grades; // a row's grade -> as shown; missing: as it stands
};
// The synthesis table painted as one scene (65 styled cells made most of the
// tab's first frame): the house, the sign and its planets from each of the
// three lagnas, and the combined grade.
scene::Scene sudarshanSynthesisScene(const SudarshanView &v, const SudarshanSynthesisTexts &texts, double width);

} // namespace vt
