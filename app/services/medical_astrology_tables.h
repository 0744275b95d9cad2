#pragma once
#include "services/medical_astrology_service.h"
#include "utils/numeric.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

// The fixed texts of the medical reading, kept apart from its rules.
namespace vt::medical {

inline bool isOuter(const QString &name)
{
    return name == QLatin1String("Uranus") || name == QLatin1String("Neptune") || name == QLatin1String("Pluto");
}
inline bool inHouses(int house, std::initializer_list<int> houses)
{
    for (int h : houses)
        if (h == house)
            return true;
    return false;
}
inline bool dusthana(int house) { return inHouses(house, {6, 8, 12}); }
inline double effectiveLongitude(const Planet &p)
{
    return p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree;
}
inline const Planet *findPlanet(const PlanetMap &map, const QString &name)
{
    auto it = map.constFind(name);
    return it == map.constEnd() ? nullptr : &it.value();
}
inline bool oneOf(const QString &v, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (v == QLatin1String(n))
            return true;
    return false;
}

const QStringList &zoneNames();          // houses 1..12
const QList<QStringList> &zoneOrgans();  // houses 1..12

struct D60KarmaTexts {
    QString pastLife, health, remedy;
};
// Empty texts for a planet outside the nine.
D60KarmaTexts d60KarmaTexts(const QString &planet, bool malefic);

struct NakshatraHealthRow {
    QString key, lord, organs, tridosha, vulnerability, herbs;
};
const QList<NakshatraHealthRow> &nakshatraHealthTable(); // row i: nakshatraName(i)

struct FindingTexts {
    QString system, devanagari;
    QStringList planets;
    QString rationale, lifestyle, herbal;
};
const QList<FindingTexts> &findingTexts(); // the nine body systems

const QList<RudrakshaTherapy> &rudrakshaTable(); // R1..R11
const QList<SacredHealingMantra> &sacredMantraTable();
const QList<HouseKarmaSeva> &houseSevaTable();

// The fixed parts of the eight divisional prediction cards.
struct PredictionCardTexts {
    QString key, title, theme, themeDevanagari;
    QStringList diseases, tissues;
    QString herbal, rudraksha, mantra, seva;
};
const QList<PredictionCardTexts> &predictionCards(); // cards 1..7; card 8's lists follow its rules

// Makes the active period's warning level (header) and the bhukti's alert
// (section) one reading: both take the graver of the two.
// The sentence shown where the running period would be when none runs.
QString noPeriodText();
void agreeOnWarningLevel(ActiveAntardashaHealthDetail &detail, DashaHealthCorrelation &correlation);

} // namespace vt::medical
