#pragma once
#include "models/kundli_model.h"
#include "utils/clock.h"

#include <QList>
#include <QString>
#include <QStringList>

// Two birth charts side by side in three schools: Vedic (sign relations of
// the nine grahas, ascendants, yogas, Arudha Lagnas), Lal Kitab (houses, teva,
// collisions, debts) and medical (body zones, three-dosha constitution). A is
// the first chart, B the second; every text is display-ready English.
namespace vt {

struct ComparisonPoint {
    QString title;
    QString description;
    QString category;
    QString tone; // "Harmonic", "Empowering", "Friction", "Challenging", "Karmic"
    QString evidence;
    bool operator==(const ComparisonPoint &) const = default;
};

struct GrahaComparisonRow {
    QString graha;
    QString signA;
    int houseA = 0;
    QString nakshatraA;
    QString dignityA;
    QString signB;
    int houseB = 0;
    QString nakshatraB;
    QString dignityB;
    QString relation;
    QString harmony;
};

struct VedicComparisonResult {
    int resonanceScore = 50;
    QList<GrahaComparisonRow> grahaRows;
    QList<ComparisonPoint> similarities;
    QList<ComparisonPoint> contrasts;
    QString summary;
    QStringList missing; // "Rahu is missing from Chart B" and the like
};

struct LalKitabHouseRow {
    int house = 1;
    QString theme;
    QStringList planetsA;
    bool sleepingA = true;
    QStringList planetsB;
    bool sleepingB = true;
    QString status;
};

struct LalKitabComparisonResult {
    QList<LalKitabHouseRow> houseRows;
    QList<ComparisonPoint> similarities;
    QList<ComparisonPoint> contrasts;
    QString summary;
};

struct MedicalZoneRow {
    int zone = 1;
    QString zoneName;
    QString levelA;
    QString levelB;
    QString status;
};

struct MedicalComparisonResult {
    QList<MedicalZoneRow> zoneRows;
    QList<ComparisonPoint> similarities;
    QList<ComparisonPoint> contrasts;
    QString summary;
};

class ChartComparisonEngine {
public:
    static VedicComparisonResult compareVedic(const KundliResult &a, const KundliInput &inA, const KundliResult &b,
                                              const KundliInput &inB);
    static LalKitabComparisonResult compareLalKitab(const KundliResult &a, const KundliInput &inA,
                                                    const KundliResult &b, const KundliInput &inB);
    static MedicalComparisonResult compareMedical(const KundliResult &a, const KundliInput &inA, const KundliResult &b,
                                                  const KundliInput &inB, const Clock &clock = SystemClock::instance());

    static QStringList detectCoreYogas(const KundliResult &chart);
    static QString calculateDignity(const QString &planet, int sign);
    // The Arudha Lagna sign's name (utils/arudha_lagna); "—" for a chart without planets.
    static QString calculateArudhaLagna(int ascendant, const QList<Planet> &planets);
};

} // namespace vt
