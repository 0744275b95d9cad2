#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>
#include <array>

// The classical dignity constants the interpretation engines share: the nine
// grahas in their fixed order, sign lords, exaltation, debilitation,
// moolatrikona and own signs. Every look-up is checked: an unknown name or a
// sign outside 1..12 gives 0, the empty text or false, never an index.
namespace vt::dignity {

// "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu".
const std::array<QString, 9> &grahas();
// The seven visible planets, Sun .. Saturn.
const std::array<QString, 7> &visiblePlanets();

// Position 0..8 of a graha name (exact, case-sensitive), -1 for any other text.
int grahaIndex(const QString &name);

// Lord of sign 1..12 ("Mars" for 1 and 8 …); the empty text for any other number.
QString signLordOf(int sign);

// Exaltation / debilitation sign of a graha, 0 for any other name.
int exaltationSignOf(const QString &planet);
int debilitationSignOf(const QString &planet);
// Moolatrikona sign of the seven visible planets, 0 for the nodes and others.
int moolatrikonaSignOf(const QString &planet);
// Own signs in table order (Rahu 11, Ketu 8), empty for any other name.
QList<int> ownSignsOf(const QString &planet);
bool ownsSign(const QString &planet, int sign);

// Devanagari name of a graha ("सूर्य" …), the given text for any other name.
QString devanagariName(const QString &planet);

// True for 1..12.
inline bool validSign(int n) { return n >= 1 && n <= 12; }
inline bool validHouse(int n) { return n >= 1 && n <= 12; }
// n held to 1..12 (below 1 -> 1, above 12 -> 12).
inline int clamp12(int n) { return n < 1 ? 1 : (n > 12 ? 12 : n); }

// The English name of sign 1..12, the empty text otherwise.
inline QString signNameOf(int sign) { return signNameOfNumber(sign); }

} // namespace vt::dignity
