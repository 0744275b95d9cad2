#pragma once
#include "services/horary_service.h"
#include "scenes/chart_scene.h"
#include "scenes/shalaka_grid_scene.h"

#include <QJsonObject>
#include <QString>
#include <optional>
#include <utility>
#include <variant>

// What the Horary & Prashna page holds while it is open and what it shows of
// that state: pure functions that the page and its tests share.
namespace vt {

struct KundliInput;

namespace horary {

struct State {
    HoraryCategory category = HoraryCategory::career;
    HoraryQuestion selectedQuestion;
    QString customText;
    QString kpText;
    bool kpTechnique = false;
    std::optional<PrashnaVerdict> verdict;
    std::optional<RamShalakaResult> shalaka; // holds the tapped row and column
    std::optional<RamalFigure> ramal;
    bool casting = false;
    std::optional<int> boxNumber;
    std::optional<BoxOf15Entry> box;
};

// Career chosen, its first template ("job_new") selected.
State initialState();

QList<HoraryQuestion> templatesOf(HoraryCategory category);
// Marks the category; its first template becomes the selected question when it
// has any (General has none, so the question chosen before stays).
void chooseCategory(State &state, HoraryCategory category);
// "Operative Bhavas: Primary (6, 10, 11), Supporting (2, 1), Opposing (5, 8, 12)".
QString operativeBhavas(const HoraryQuestion &question);

// Where an instant prashna is cast and what its answer names.
struct PlaceChoice {
    PrashnaPlace place;
    QString label;
};
inline const QString kDefaultLocation = QStringLiteral("Howrah / Kolkata, India");
// The active chart's place (its current one when relocated), else the active
// birth data's, else Kolkata. A place without usable coordinates is passed over.
PlaceChoice placeFor(const KundliInput *activeChart, const std::optional<QJsonObject> &birthData);

// What the analyse button asks of the engine, or the message it shows instead.
struct AnalyzeRequest {
    std::optional<int> kpNumber;
    HoraryQuestion question;
};
inline const QString kKpRangeMessage = QStringLiteral("Please enter a valid KP Number between 1 and 249");
std::variant<AnalyzeRequest, QString> analyzeRequest(const State &state, qint64 epochMs);

enum class Tone { Favourable, Delayed, Challenging };
Tone toneOf(double successPercent);

struct SubLordPill {
    QString title;
    QString position; // "Virgo (154.06°)"
    QString starLord; // "Star Lord: Sun"
    QString subLord;  // "Sub Lord: Saturn"
};

struct VerdictCard {
    Tone tone = Tone::Challenging;
    QString icon;
    QString label;
    QString success;  // "Success Probability: 72%"
    QString question; // between straight double quotes
    QString queried;  // "Queried at: … | Location: … | KP Number: n"
    SubLordPill ascendant, moon;
    QString reasoning;
    QStringList supporting, obstructing;
    QString timing;
};
VerdictCard verdictCard(const PrashnaVerdict &verdict);

// "Tapped: "सु" at [1, 1]".
QString shalakaPosition(const RamShalakaResult &result);
// "Meaning: … • Element: … • Nature: …".
QString ramalDetails(const RamalFigure &figure);
// "Number 5: Highly Auspicious — Center of Strength".
QString boxHeadline(int number, const BoxOf15Entry &entry);

} // namespace horary
} // namespace vt
