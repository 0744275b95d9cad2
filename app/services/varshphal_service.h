#pragma once
#include "models/kundli_model.h"
#include "models/varshphal_result.h"
#include "utils/astro_calc.h"
#include "utils/birth_moment.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The Tajika annual chart (varshphal) of one age: the solar return, the
// annual planets at that moment, muntha, harsha bala, the five office bearers
// and the lord of the year, sixteen yogas, sixteen sahams and the mudda dasha.
// Stateless; the steps are public so that each can be checked on its own.
namespace vt {

struct IthasalaResult {
    bool formed = false;
    double orb = 0;
};

class VarshphalService {
public:
    static constexpr int kMaxAge = 100;

    // The annual chart of `age` completed years from the birth moment (see
    // varshphalBirthMoment), cast at the input's place and read on its clock.
    // What it cannot use (see inputProblem) gives the defaults: twelve empty
    // houses, year 0, nothing else.
    static VarshphalResult calculateVarshphal(int age, const std::optional<BirthMoment> &birth,
                                              const KundliInput &input, const KundliResult &result);

    // Why no annual chart can be cast for these arguments, in one sentence;
    // empty when one can.
    static QString inputProblem(int age, const std::optional<BirthMoment> &birth, const KundliResult &result);

    // The moment the Sun's sidereal longitude is back on its birth value, near
    // the birthday of `age`, as universal time in milliseconds since 1970.
    static qint64 solarReturnUtcMs(qint64 birthUtcMs, int age);
    // The same for a birth wall clock `zoneHours` east of UTC (whole minutes).
    static qint64 solarReturnUtcMs(const CivilDateTime &birthLocal, double zoneHours, int age);
    // Sidereal (offline ayanamsa) Sun of a universal Julian day.
    static double siderealSun(double jdUT);

    // The steps, in the order the entry runs them.
    static QList<Planet> _calculateVarshaPlanets(double jdUT, const QList<Planet> &natal, int lagnaSignNo,
                                                 bool trueNode);
    static QString _getMunthaPhalit(int house);
    static QString _munthaQuality(int house);
    static TajikaHarshaBala _computeHarshaBala(const Planet &planet, bool isDay);
    static QString harshaGrade(int total);
    static QList<PanchadhikariCandidate> _evaluatePanchadhikari(const VarshphalResult &partial,
                                                                const QString &natalLagnaSign);
    // The lord of the Sun's sign by day, the Moon's by night; empty without that planet.
    static QString _getDinaRatriLord(const QList<Planet> &planets, bool isDay);
    static bool _doesAspectVarshaLagna(int house);
    // Appoints the year lord: the candidates with the selected flag, the reason.
    static void _appointYearLord(QList<PanchadhikariCandidate> &candidates, QString &yearLord, QString &reason);
    static QList<TajikaYoga> _scanTajikaYogas(const QList<Planet> &planets);
    static IthasalaResult _checkIthasala(const Planet &p1, const Planet &p2);
    static IthasalaResult _checkIshrafa(const Planet &p1, const Planet &p2);
    static bool _doesTajikaAspect(int h1, int h2);
    static QList<TajikaSaham> _calculateSahams(bool isDay, int lagnaSignNo, const QList<Planet> &planets,
                                               double ascendant);
    static double _sahamFormula(double a, double b, double c);
    static TajikaSaham _makeSaham(const QString &name, const QString &devanagari, const QString &signification,
                                  int lagnaSignNo, double longitude);
    static QList<MuddaDashaPeriod> _calculateMuddaDasha(const QDateTime &solarReturn, const QList<Planet> &planets);
    static QString _getMuddaPrediction(const QString &planet, int house);
};

} // namespace vt
