#pragma once
#include <QHash>
#include <QString>

// Short planet and sign labels for chart drawings, per language code. A code
// without a table of its own gets the English one.
namespace vt {

using AbbrMap = QHash<QString, QString>;

class AstroLanguageHelper {
public:
    // Keys: "Sun" … "Ketu", "Ascendant", "Lagna", "Asc", "Uranus", "Neptune", "Pluto".
    static const AbbrMap &getPlanetAbbrMap(const QString &code);
    // Keys: "Aries" … "Pisces".
    static const AbbrMap &getSignAbbrMap(const QString &code);
    // The "Ascendant" short form, else "Lagna", else "La".
    static QString getAscendantAbbr(const QString &code);
};

} // namespace vt
