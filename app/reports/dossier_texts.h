#pragma once
#include <QString>

// The fixed readings the master dossier prints around the values it computes:
// the classical reading of each house and the remedy texts of each sign lord.
namespace vt::report {

struct BhavaReading {
    const char *title;
    const char *subtitle;
    const char *domain;
    const char *story;
    const char *narrative;
};
// House 1..12 (clamped).
const BhavaReading &bhavaReading(int house);

struct LordRemedy {
    QString rudraksha, mantra, japaCount, daan, lifestyle;
};
// The remedy texts of one of the seven sign lords, Sun to Saturn; nothing
// for another name.
const LordRemedy *lordRemedy(const QString &planet);

} // namespace vt::report
