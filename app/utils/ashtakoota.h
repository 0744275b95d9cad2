#pragma once
#include <QJsonObject>
#include <QString>
#include <optional>
#include <stdexcept>

// Ashtakoota (36-guna) marriage matching from the Moon of two chart maps, with
// the Mangal and Nadi findings and a reading for every koota. The first chart
// is the groom's, the second the bride's: several rules are directed.
namespace vt {

// A chart map whose planet list cannot be read (neither a list nor a map, or
// an entry that is not a map).
class MatchInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MatchMakingCalculator {
public:
    // The result map: "p1", "p2", "kootas" (eight maps: name, pts, max, area,
    // boy, girl, desc; Bhakoot also "relation"), "total", "nadi_dosha",
    // "md1", "md2", "both_md". Nothing when either chart has no Moon.
    static std::optional<QJsonObject> calculate(const QJsonObject &chartA, const QJsonObject &chartB,
                                                const QJsonObject &personA, const QJsonObject &personB);

    // {"lon", "ni", "sn", "nak", "pada"} of the chart's Moon, or nothing.
    static std::optional<QJsonObject> mmMoon(const QJsonObject &chart);

    // Points from the two Moon sign numbers 1..12 (groom first).
    static double mmVarna(int signA, int signB);
    static double mmVashya(int signA, int signB);
    static double mmGraha(int signA, int signB);
    static double mmBhakoot(int signA, int signB);
    // Points from the two nakshatra indexes 0..26 (groom first).
    static double mmTara(int nakA, int nakB);
    static double mmYoni(int nakA, int nakB);
    static double mmGana(int nakA, int nakB);

    // The ascendant sign number of a chart map (at least 1), Mars's house from
    // it (0 without Mars) and the Mangal map {"house", "dosha"}.
    static int mmLagna(const QJsonObject &chart);
    static int mmMarsHouse(const QJsonObject &chart);
    static QJsonObject mmMangal(const QJsonObject &chart);

    // The reading of one koota's score.
    static QString mmInterp(const QString &koota, const QString &boy, const QString &girl, double pts, double max);

    // "6/8 (Shadashtak)" and the like: the relation of the two Moon signs.
    static QString bhakootRelation(int signA, int signB);

    // Names used by the kootas, exposed for the screens and tests.
    static QString varnaOfSign(int sign);
    static QString vashyaOfSign(int sign);
    static QString yoniOfNakshatra(int nak);
    static QString ganaOfNakshatra(int nak);
    static QString nadiOfNakshatra(int nak);
    static QString taraName(int taraNumber); // 1..9
};

// What the result view and the command line conclude from a result map.
enum class MatchTone { DeepGreen, Green, Blue, Amber, Red };

struct MatchBand {
    QString label;
    MatchTone tone;
};

struct MatchVerdict {
    QString title;
    QString explanation;
    MatchTone tone;
};

struct MatchDoshas {
    bool manglikA = false;
    bool manglikB = false;
    bool manglikCancelled = false; // both partners Manglik
    bool nadi = false;
    bool bhakoot = false;          // the Bhakoot koota scored 0 (or is missing)
    QString bhakootRelation;       // as found, empty when missing
};

namespace match {
MatchBand bandOf(double total);
MatchDoshas doshasOf(const QJsonObject &result);
MatchVerdict verdictOf(double total, const MatchDoshas &d);
// 25.5 -> "25.5", 26 -> "26".
QString pointsText(double v);
} // namespace match

} // namespace vt
