/*
 * Answers dignity questions from one table with a row per graha. The planet look-ups turn the name
 * into an index with grahaIndex and read that row, while signLordOf goes the other way, from a
 * sign to a graha name. The table, grahaNameTable and the lord indexes must therefore share one
 * order.
 */
#include "utils/astro_dignity.h"

#include "models/kundli_model.h"

namespace vt::dignity {

namespace {

struct Row {
    int exalt;
    int debil;
    int moola;
    QList<int> own;
    const char *devanagari;
};

// Row i belongs to the graha with index i. Each debilitation sign lies six signs from the
// exaltation sign, such as 10 and 4 for Mars; a moolatrikona of 0 means none.
const std::array<Row, 9> &rows() {
    static const std::array<Row, 9> r = {{
        {1, 7, 5, {5}, "सूर्य"},
        {2, 8, 2, {4}, "चन्द्र"},
        {10, 4, 1, {1, 8}, "मंगल"},
        {6, 12, 6, {3, 6}, "बुध"},
        {4, 10, 9, {9, 12}, "गुरु"},
        {12, 6, 7, {2, 7}, "शुक्र"},
        {7, 1, 11, {10, 11}, "शनि"},
        {2, 8, 0, {11}, "राहु"},
        {8, 2, 0, {8}, "केतु"},
    }};
    return r;
}

} // namespace

const std::array<QString, 9> &grahas() { return grahaNameTable(); }

const std::array<QString, 7> &visiblePlanets() {
    static const std::array<QString, 7> v = {
        QStringLiteral("Sun"),     QStringLiteral("Moon"),  QStringLiteral("Mars"),
        QStringLiteral("Mercury"), QStringLiteral("Jupiter"), QStringLiteral("Venus"),
        QStringLiteral("Saturn")};
    return v;
}

int grahaIndex(const QString &name) { return grahaIndexOf(name); }

QString signLordOf(int sign) {
    // Graha indexes for signs 1..12: sign 8 reads entry 7, which is 2, Mars. The nodes are not
    // lords here, so sign 11 gives Saturn although ownsSign also accepts Rahu for it.
    static const std::array<int, 12> lordIdx = {2, 5, 3, 1, 0, 3, 5, 2, 4, 6, 6, 4};
    if (!validSign(sign)) return QString();
    return grahas()[lordIdx[sign - 1]];
}

int exaltationSignOf(const QString &planet) {
    const int i = grahaIndex(planet);
    return i < 0 ? 0 : rows()[i].exalt;
}

int debilitationSignOf(const QString &planet) {
    const int i = grahaIndex(planet);
    return i < 0 ? 0 : rows()[i].debil;
}

int moolatrikonaSignOf(const QString &planet) {
    const int i = grahaIndex(planet);
    return i < 0 ? 0 : rows()[i].moola;
}

QList<int> ownSignsOf(const QString &planet) {
    const int i = grahaIndex(planet);
    return i < 0 ? QList<int>() : rows()[i].own;
}

bool ownsSign(const QString &planet, int sign) {
    const int i = grahaIndex(planet);
    return i >= 0 && rows()[i].own.contains(sign);
}

QString devanagariName(const QString &planet) {
    const int i = grahaIndex(planet);
    return i < 0 ? planet : QString::fromUtf8(rows()[i].devanagari);
}

} // namespace vt::dignity
