#pragma once
#include "models/kundli_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The fixed gochara rules of the transit remedies page: where a planet stands
// now counted from a reference sign, whether that house is benefic, and the
// reading and remedies of the transit.
namespace vt::gochara {

const QStringList &signNames();
// "Saturn", "Jupiter", "Rahu", "Ketu", "All Planets".
const QStringList &planetOptions();
// "All Planets" is read as Saturn.
QString effectivePlanet(const QString &planet);

// The planet's present sign (name compared without case); empty when it is
// not among the transit planets.
QString planetSign(const QList<Planet> &transits, const QString &planet);
// House 1..12 from `chosenSign` (exact name); 12 when either sign is not one
// of the twelve; 0 when the planet has no position.
int transitHouse(const QList<Planet> &transits, const QString &planet, const QString &chosenSign);
// The benefic houses of each graha (exact name).
bool isBenefic(const QString &planet, int house);

struct TransitInfo {
    QString title; // parts joined by " · "
    bool favourable = false;
    QString career, family, health, donation, action, avoid;
};
TransitInfo transitInfo(const QString &planet, int house, const QString &chosenSign);

struct RemedyLines {
    QString mantra, rudraksha, yantraLine;
};
RemedyLines remedyLines(const QString &planet);

// The title's first part, and the rest joined again (empty for one part).
std::pair<QString, QString> titleLines(const QString &title);

// A saved profile's Moon sign from its stored birth data, computed at its
// stored zone (else the zone guessed from its place); empty when the date,
// time or zone cannot be read.
QString profileMoonSign(const QJsonObject &formData);

// The glyph and entry name of a sign in the sign list.
QString signGlyph(const QString &sign);
QString signEntryName(const QString &sign);

} // namespace vt::gochara
