#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QString>
#include <QStringList>

// House-by-house karma channelization of a chart: occupants, shadow text,
// professions, seva, habits, rudraksha and mantra advice and a D60 audit
// of each occupant. Pure computation over compiled-in tables.
namespace vt {

struct D60PlanetKarmicAudit {
    QString planetName;
    QString d60SignName;
    int d60House = 0;
    QString deityName;
    bool isMalefic = false;
    QString karmicDebtTheme;
    QString prayaschitta;
};

struct MantraRecommendation {
    QString mantraName;
    QString transliteration;
    QString devanagari;
    int repetitions = 0;
    QString timing;
    QString mala;
};

struct RudrakshaRecommendation {
    QString mukhi;
    QString rudrakshaDeity;
    QString planetText;
    QString benefit;
};

struct KarmaChannelizationItem {
    int houseNumber = 0;
    QString houseName;
    QString houseNameDevanagari;
    QString signName;
    QList<Planet> occupants;
    bool isCritical = false;
    QString shadowText;
    QStringList professions;
    QStringList seva;
    QStringList habits;
    QList<RudrakshaRecommendation> rudrakshas;
    QList<MantraRecommendation> mantras;
    QList<D60PlanetKarmicAudit> d60Audits;
};

class KarmaAlignmentEngine {
public:
    // Occupied houses and always houses 1, 8, 10 and 12; critical first,
    // then more occupants, then house order. A chart without a usable
    // ascendant or without any placed planet gives an empty list.
    static QList<KarmaChannelizationItem> analyze(const KundliResult &chart);

private:
    static KarmaChannelizationItem buildHouseItem(int house, const QString &signName, const QList<Planet> &occupants,
                                                  bool critical, const KundliResult &chart);
    static QStringList professionsForHouse(int house, const QStringList &occupantNames);
    static QStringList sevaForHouse(int house);
    static QStringList habitsForHouse(int house);
    static QList<RudrakshaRecommendation> rudrakshasForOccupants(const QList<Planet> &occupants, int house);
    static QList<MantraRecommendation> mantrasForOccupants(const QList<Planet> &occupants, int house);
    static QList<D60PlanetKarmicAudit> calculateD60Audits(const QList<Planet> &occupants, const KundliResult &chart);
    static QString resolveKarmicDebtTheme(const QString &deity, bool malefic, int d60House);
    static QString resolvePrayaschittaForDeity(const QString &planet, bool malefic);
};

} // namespace vt
