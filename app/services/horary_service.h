#pragma once
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <optional>

class QRandomGenerator;

// Horary (prashna) answers in three traditions: KP horary from the sub lords
// of the ascendant and the Moon, the Sri Ram Shalaka grid of verses, and the
// Ramal dice with the box of 15. Static operations over constant tables; no
// state between calls.
namespace vt {

enum class HoraryCategory { career, marriage, health, litigation, lostItem, travel, property, general };

// The members in their order.
const std::array<HoraryCategory, 8> &horaryCategories();
// "HoraryCategory.lostItem".
QString horaryCategoryText(HoraryCategory category);
// The member's name with its first letter in upper case: "LostItem".
QString horaryCategoryLabel(HoraryCategory category);

// A list of houses as the texts write it: "6, 10, 11".
QString houseList(const QList<int> &houses);

struct HoraryQuestion {
    QString id;
    QString question;
    HoraryCategory category = HoraryCategory::general;
    QList<int> primaryHouses; // never empty; the first entry counts in the score
    QList<int> supportingHouses;
    QList<int> opposingHouses;
    QString rationale;
};

// One row of the KP table; its KP number is its position plus one.
struct KpSubDivision {
    QString sign;
    QString signLord;
    QString starLord;
    QString subLord;
    double start = 0; // inclusive
    double end = 0;   // exclusive
};

struct PrashnaVerdict {
    QString question;
    QDateTime queriedAt; // the moment as asked, on the asker's clock
    QString location;
    std::optional<int> kpNumber;
    double ascendantLongitude = 0;
    QString ascendantSign;
    QString ascendantSignLord;
    QString ascendantStarLord;
    QString ascendantSubLord;
    double moonLongitude = 0;
    QString moonSign;
    QString moonStarLord;
    QString moonSubLord;
    QString verdictLabel;
    double successPercent = 0; // 15..95
    QString reasoning;
    QStringList supportingFactors;
    QStringList obstructingFactors;
    QString timing;
};

struct RamShalakaResult {
    QString syllable;
    int row = 0;
    int column = 0;
    QString chaupai;
    QString source;
    QString meaning;
    QString verdictLabel;
    bool favourable = false;
};

struct RamalFigure {
    int number = 0;
    QString name;
    QString meaning;
    QString nature;
    QString element;
    std::array<int, 4> dots{}; // the four lines from the top, 1 or 2 points each
    QString reading;
};

struct BoxOf15Entry {
    QString verdict;
    QString desc;
};

// Where an instant prashna's ascendant is cast (north and east positive).
struct PrashnaPlace {
    double latitude = 22.5726;
    double longitude = 88.3639;
};

class HoraryService {
public:
    static constexpr int kKpRows = 249;

    // The 249 rows in ascending longitude, built afresh at every call; the
    // subs that cross a sign border are split at it.
    static QList<KpSubDivision> getKp249Table();

    static const QList<HoraryQuestion> &predefinedQuestions();

    // Judges the question. A KP number within 1..249 fixes the ascendant at
    // the middle of its row; otherwise the ascendant rises at `place` at the
    // query moment. The Moon is always the moment's. The moment is read as the
    // instant it names (its own offset from universal time).
    static PrashnaVerdict analyzePrashna(std::optional<int> kpNumber, const QString &location,
                                         const QDateTime &queryMoment, const HoraryQuestion &question,
                                         const PrashnaPlace &place = {});

    // The instant sidereal ascendant (KP ayanamsa), [0, 360).
    static double instantAscendant(const QDateTime &moment, const PrashnaPlace &place);

    // The 15 × 15 syllables, row by row.
    static const std::array<std::array<QString, 15>, 15> &ramShalakaGrid();
    static const QList<RamShalakaResult> &ramShalakaChaupais();
    // Row and column 0..14; others are held to that range.
    static RamShalakaResult evaluateRamShalaka(int row, int column);

    static const QList<RamalFigure> &ramalFigures();
    // The figure four thrown dice (each 1 or 2, in the order drawn) give.
    static const RamalFigure &figureForThrow(const std::array<int, 4> &dice);
    // Throws four fair two-valued dice from `source`.
    static RamalFigure castRamalDice(QRandomGenerator &source);

    static const QMap<int, BoxOf15Entry> &boxOf15Interpretations();
    // The square as laid out: 4 9 2 / 3 5 7 / 8 1 6.
    static const std::array<std::array<int, 3>, 3> &boxOf15Square();
};

} // namespace vt
