/*
 * Declares the value records and static steps that turn a computed birth chart into health
 * readings made largely of display text. The dasha steps form a chain: vimshottariOf makes the
 * timeline, the active detail picks the running pair of lords from it, and the dasha correlation
 * then rates that pair, so they have to be called in this order. The yearly matrix and the
 * per-lord prognoses read the same timeline, while the moola prognosis takes the chart and input
 * directly. The class holds no instance data, so what one step learns reaches the next through
 * arguments and returned records.
 */
#pragma once
#include "models/kundli_model.h"
#include "utils/astro_deities.h"
#include "utils/astro_yogas.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/clock.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The medical reading of one chart: vitality, constitution, the Kalapurusha
// body zones, the health divisions, dasha-timed forecasts, transit triggers,
// susceptibilities and remedies, all in one immutable record. Pure apart from
// the injected clock, which the dasha steps and the transit triggers read.
namespace vt {

struct TridoshaProfile {
    double vataPercent = 0;
    double pittaPercent = 0;
    double kaphaPercent = 0;
    QString constitution;
    QString imbalance;
    QString temperament;
    QString dailyRoutine;
};

struct BodyZoneInfo {
    int house = 1;
    QString sign;
    QString signDevanagari;
    QString zoneName;
    QStringList organs;
    QString occupants;
    bool stressed = false;
    QString level;
    QString advice;
};

// One planet in a health division (D6, D8, D30 or D60).
struct VargaPlanetPosition {
    QString planet;
    QString signName;
    int signNumber = 1;
    int house = 1;
    bool afflicted = false;
    QString reading;
};
using D6PlanetPosition = VargaPlanetPosition;

struct D60KarmicStatus {
    QString planet;
    QString deityName;
    DeityNature deityNature = DeityNature::benefic;
    QString pastLifeKarma;
    bool isMalefic = false;
    QString d60SignName;
    int d60House = 1;
    QString rootCause;
    QString healthEffect;
    QString remedy;
};

// Rates the running pair of lords. The level is Critical, Elevated, Moderate or Mild, or a dash
// when no period runs; in that case both lords and the organs stay empty.
struct DashaHealthCorrelation {
    QString mahadashaLord;
    QString antardashaLord;
    QString phaseLabel;
    QString description;
    QString level;
    QStringList organs;
    QString advice;
};

struct TransitHealthTrigger {
    QString planet;
    QString signText;
    int house = 1;
    bool active = false;
    QString message;
};

struct DiseaseSusceptibility {
    QString systemName;
    QString systemNameDevanagari;
    QString level;
    QStringList planets;
    QString rationale;
    QString lifestyle;
    QString herbal;
    bool elevated = false;
    QString trigger;
};

struct RudrakshaTherapy {
    QString bead, planet, organs, bioEffect, doshaEffect, wearing;
};

struct SacredHealingMantra {
    QString name, devanagariText, meaning, recitation, purpose;
};

struct HouseKarmaSeva {
    int house = 0;
    QString title;
    QString significance;
    QStringList sevaActions;
    QString closing;
};

struct PlanetaryNakshatraHealth {
    QString planet, sign, nakshatra, pada, nakshatraLord, organs, doshaType, vulnerability, herbs;
};

// One row per Vimshottari lord. Its level scale is Critical, Severe, Moderate, Mild, so it differs
// from DashaHealthCorrelation, which says Elevated where this record says Severe. Code that
// compares levels must not mix the two.
struct DashaHealthPrognosis {
    QString lord;
    QString displayName;
    int years = 0;
    bool active = false;
    // Not always a date: when the timeline holds no mahadasha of this lord, the field carries a
    // cycle length such as "Cycle of 7 Yrs" and endText carries a fixed phrase.
    QString startText;
    QString endText;
    QStringList organs;
    QStringList diseases;
    QString level;
    QStringList herbs;
    QString advice;
};

// One row per period of the moola timeline, so a planet may appear again in a second cycle. The
// house and deity come from the D60 division, not from the birth chart's houses.
struct MoolaDashaHealthPrognosis {
    QString planet;
    QString displayName;
    int years = 0;
    QString startText;
    QString endText;
    bool active = false;
    int d60House = 1;
    QString d60Deity;
    QString karmicReading;
    QString bodyReading;
    QString remedy;
};

// Timeline rows carry the keys "lord", "start", "end", "status", "is_active".
using DashaTimelineRow = QMap<QString, QString>;

struct ActiveAntardashaHealthDetail {
    // No period runs (a chart without a Moon) when the lords are empty: the
    // dates and the alert stay empty too and relationshipEffect says why.
    bool runs() const { return !mahadashaLord.isEmpty() && !antardashaLord.isEmpty(); }
    QString mahadashaLord;
    QString antardashaLord;
    QString startText;
    QString endText;
    // Copied from the antardasha's own remaining days, not derived from endText; it stays 0 when
    // no period runs.
    int daysRemaining = 0;
    // A dash both when no period runs and when a running lord has no planet in the chart. The
    // relationshipEffect text tells the two cases apart.
    QString relationship;
    QString relationshipEffect;
    QStringList organs;
    // Follows the alert text: whoever changes the alert has to replace this list too, as
    // agreeOnWarningLevel does.
    QStringList risks;
    // Empty when the relation of the lords could not be judged, even though runs() is true.
    // agreeOnWarningLevel then fills it from the correlation's level.
    QString alert;
    QString dietRegimen;
    QString healingMantra;
    // The antardashas of the chosen mahadasha, not of the whole life. Empty when no period runs.
    QList<DashaTimelineRow> timeline;
};

// One antardasha of the long timeline. When either lord is missing from the chart, the
// relationship, level and guidance are dashes, while the dates, organs, herbs and risk texts are
// still filled.
struct LifetimeDashaAntardashaPrognosis {
    QString mahadashaLord;
    QString antardashaLord;
    QString mahadashaDisplayName;
    QString antardashaDisplayName;
    QString startText;
    QString endText;
    // Months with a day count under 365 days, otherwise years with one decimal.
    QString lengthText;
    QString lifeStageLabel;
    bool active = false;
    QString relationship;
    QString relationshipEffect;
    QString level;
    QString viralFeverRisk;
    QString accidentSurgeryRisk;
    // Holds at most five entries; on a 6/8 relation the first is a general complication line,
    // which takes one of those places.
    QStringList chronicDiseases;
    QStringList targetOrgans;
    QStringList herbs;
    QString clinicalGuidance;
};

struct VargaMedicalPrediction {
    QString vargaKey;
    QString vargaTitle;
    QString theme;
    QString themeDevanagari;
    QString level;
    QString focus;
    QStringList affectedPlanets;
    QString reading;
    QStringList diseases;
    QStringList tissues;
    QString timing;
    QString herbalRemedy;
    QString rudraksha;
    QString mantra;
    QString seva;
};

struct MedicalAstrologyResult {
    int vitalityScore = 75;
    QString vitalityLabel;
    QString rogaKaraka;
    QString rogaKarakaReason;
    TridoshaProfile tridosha;
    QList<BodyZoneInfo> bodyZones;
    QList<D6PlanetPosition> d6Positions;
    int d6LagnaSign = 1;
    QString d6LagnaSignName;
    QList<D60KarmicStatus> d60KarmicRegistry;
    DashaHealthCorrelation dashaCorrelation;
    QList<TransitHealthTrigger> transitTriggers;
    QList<DiseaseSusceptibility> diseaseSusceptibilities;
    QList<RudrakshaTherapy> rudrakshaTherapies;
    QList<SacredHealingMantra> sacredMantras;
    QList<HouseKarmaSeva> houseKarmaSevas;
    QString karmaLawText;
    QString medicalDisclaimer;
    QList<PlanetaryNakshatraHealth> nakshatraHealth;
    QList<DashaHealthPrognosis> dashaPrognoses;
    QString currentMahadashaSummary;
    QString d8LagnaSignName;
    QList<VargaPlanetPosition> d8Positions;
    QString d30LagnaSignName;
    QList<VargaPlanetPosition> d30Positions;
    int d60LagnaSign = 1;
    QString d60LagnaSignName;
    QList<VargaPlanetPosition> d60Positions;
    QList<MoolaDashaHealthPrognosis> moolaDashaPrognoses;
    // Optional because a default record would look real: its house is already 1. Test it before
    // reading.
    std::optional<MoolaDashaHealthPrognosis> currentMoolaPrognosis;
    ActiveAntardashaHealthDetail activeAntardashaDetail;
    QList<LifetimeDashaAntardashaPrognosis> lifetimeDashaMatrix;
    QList<YogaResult> healthYogas;
    QList<PlanetD1D60Comparison> d1d60Comparison;
    QList<VargaMedicalPrediction> vargaPredictions;
};

using MedicalAstrologyResultPtr = std::shared_ptr<const MedicalAstrologyResult>;
using PlanetMap = QMap<QString, Planet>;

class MedicalAstrologyService {
public:
    // The periods run from the birth moment (medicalBirthMomentOrDashaStart).
    static MedicalAstrologyResult analyzeMedicalAstrology(const KundliResult &chart, const KundliInput &input,
                                                          const std::optional<BirthMoment> &birth,
                                                          const Clock &clock = SystemClock::instance());

    // Whether a chart gives the analysis anything to read: an ascendant in
    // 1..12 and at least one planet with a sign in 1..12. The tab shows an
    // empty state for any other chart.
    static bool isReadable(const KundliResult &chart);

    // The steps, public so that each can be checked on its own.
    static PlanetMap planetMap(const QList<Planet> &planets);
    static TridoshaProfile _computeTridosha(const KundliResult &chart, const PlanetMap &map);
    static QList<BodyZoneInfo> _computeBodyZones(const KundliResult &chart, int ascSign);
    // The dasha steps pass 0 here when a lord has no planet in the chart, so a house outside 1..12
    // has to be accepted.
    static QStringList _getOrgansForHouse(int house);
    static QList<D6PlanetPosition> _computeD6Positions(const QList<Planet> &planets, int d6Asc);
    static QList<VargaPlanetPosition> _computeVargaPositions(const KundliResult &chart, int division, int ascSign);
    static QList<D60KarmicStatus> _computeDeepD60KarmicRegistry(const KundliResult &chart, const PlanetMap &map,
                                                                int d60Asc);
    // The one Vimshottari timeline every dasha step reads, at the clock's moment.
    static VimshottariCalculationResult vimshottariOf(const KundliResult &chart, const KundliInput &input,
                                                      const std::optional<BirthMoment> &birth, const Clock &clock);
    // Falls back to the first period when neither the timeline nor the clock points to a running
    // one, so runs() can be true for a moment outside the timeline.
    static ActiveAntardashaHealthDetail _computeActiveAntardashaHealthDetail(const VimshottariCalculationResult &calc,
                                                                            const PlanetMap &map, const Clock &clock);
    // Reads just the two lords from the detail, not its alert. The two ratings are therefore
    // independent until agreeOnWarningLevel raises both to the graver one.
    static DashaHealthCorrelation _computeDashaHealthCorrelation(const PlanetMap &map, const QString &rogaKaraka,
                                                                 const ActiveAntardashaHealthDetail &detail);
    // Natal ascendant against the present signs (1..12) of Saturn, Rahu, Ketu and Mars.
    struct TransitSigns {
        // The default nodes stand six signs apart, 12 and 6, as Rahu and Ketu do by definition.
        // Code that sets one should set the other to match.
        int saturn = 12, rahu = 12, ketu = 6, mars = 4;
    };
    static TransitSigns presentTransitSigns(const QDateTime &moment);
    // Takes the signs as an argument, so this step reads no clock and a given set of signs can be
    // tried directly.
    static QList<TransitHealthTrigger> _computeTransitHealthTriggers(int ascSign, const TransitSigns &signs);
    static QList<DiseaseSusceptibility> _scanDiseaseSusceptibility(const KundliResult &chart, const PlanetMap &map,
                                                                  int ascSign, const DashaHealthCorrelation &corr,
                                                                  const QList<D6PlanetPosition> &d6);
    static QList<RudrakshaTherapy> _prescribeRudrakshas(const QString &rogaKaraka,
                                                        const QList<DiseaseSusceptibility> &findings);
    static QList<SacredHealingMantra> _prescribeSacredMantras();
    static QList<HouseKarmaSeva> _prescribeHouseKarma();
    static QList<PlanetaryNakshatraHealth> _computePlanetaryNakshatraHealth(const QList<Planet> &planets);
    // An empty runningMahadashaLord matches no row, so a row is then marked active just when the
    // timeline itself flags its mahadasha as running.
    static QList<DashaHealthPrognosis> _computeAllDashaPrognoses(const VimshottariCalculationResult &calc,
                                                                 const PlanetMap &map, const QString &rogaKaraka,
                                                                 const QString &runningMahadashaLord);
    // Builds its own timeline rather than taking the Vimshottari result, so its active row can
    // name a different planet from the running mahadasha.
    static QList<MoolaDashaHealthPrognosis> _computeMoolaDashaPrognosis(const KundliResult &chart,
                                                                        const KundliInput &input,
                                                                        const PlanetMap &map, const Clock &clock);
    // Returns an empty list when the timeline has no mahadashas.
    static QList<LifetimeDashaAntardashaPrognosis>
    _compute100YearLifetimeDashaMatrix(const VimshottariCalculationResult &calc, const PlanetMap &map,
                                       const QString &rogaKaraka, const Clock &clock);
    static QList<VargaMedicalPrediction>
    _computeMultiVargaPredictions(int d30Asc, const QList<VargaPlanetPosition> &d30,
                                  const QList<VargaPlanetPosition> &d60, int d6Asc,
                                  const QList<D6PlanetPosition> &d6, int d8Asc,
                                  const QList<VargaPlanetPosition> &d8, const DashaHealthCorrelation &corr,
                                  const QList<YogaResult> &healthYogas, const KundliResult &chart);

    // The relationship is the house count 1..12 from the first lord to the second, or 0 when
    // unknown. The value 0 matches no relation test, so the text then rests on the lords and the
    // dusthana flag.
    static QString _predictViralFeverRisk(const QString &md, const QString &ad, int relationship, bool dusthana);
    static QString _predictAccidentSurgeryRisk(const QString &md, const QString &ad, int relationship,
                                               bool dusthana);
    // The first lord's organs lead and nothing is cut, so swapping the arguments changes the order
    // and with it the two organs named in the guidance.
    static QStringList _predictTargetOrgans(const QString &md, const QString &ad);
    // Cut to four herbs, taken from the first lord before the second.
    static QStringList _predictAyurvedicHerbs(const QString &md, const QString &ad);
    static QStringList _predictChronicDiseases(const QString &md, const QString &ad, int relationship);
    // The organs are read just for the Moderate level; the other levels return fixed text.
    static QString _predictClinicalGuidance(const QString &level, const QStringList &targetOrgans);

    // Shared tables.
    static QString signLord(const QString &signName); // "" when not a sign
    static QString signDevanagari(int signNo);        // "" outside 1..12
    static QString planetDevanagari(const QString &planet);

    static const QString kKarmaLawText;
    static const QString kMedicalDisclaimer;
};

} // namespace vt
