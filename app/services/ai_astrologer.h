#pragma once
#include "models/kundli_model.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The AI astrologer's pure part: reading a free question, the chart context
// every answer source shares (divisional placements, slow-planet transits),
// the predictive request body and the built-in answers. Qt Core only.
namespace vt::ai {

// One row of the astrologer's own table of divisional charts.
struct VargaRow {
    QString key; // "D1" … "D60"
    int division = 1;
    QString name;
    QString description;
};
// The twenty rows in order.
const QList<VargaRow> &vargaTable();
// The row of a key (exact, case-sensitive), or nothing.
const VargaRow *vargaRow(const QString &key);

// Questions longer than this are cut before anything reads them, so that a
// pasted essay neither stalls the keyword search nor bloats requests and keys.
inline constexpr int kMaxQuestionLength = 2000;

bool isMarriageQuestion(const QString &text);
// The divisional chart a question relates to; `activeKey` when nothing matches.
QString detectRelatedDivisionalChart(const QString &question, const QString &activeKey);
// The cache intent ("intent_career", …) or the question in normalised form.
QString normalizeQuestionKey(const QString &question);

// The chart keys one question uses.
struct ChartChoice {
    QString active;  // the caller's key when it is a table key, else "D1"
    QString related; // never "D1" or "D60"
    QStringList consulted;
    QStringList evaluated;
};
ChartChoice chooseCharts(const QString &question, const QString &activeKey);

// One planet in one divisional chart.
struct PlanetPlacement {
    QString name;
    QString vargaSign;
    int vargaSignNo = 0;
    int house = 0;
    QString signLord;
    QString d1Sign;
    int d1SignNo = 0;
    bool retrograde = false;
    bool combust = false;
    // D60 only
    QString d60Deity;
    QString d60Nature; // "Saumya" or "Krura"
    bool deityBenefic = false;
    // D9 only
    QString d9Dignity;
};

struct D60Info {
    QString ascendantDeity;
    QString nature;
    bool auspicious = false;
};

// The placements of one divisional chart.
struct Placements {
    QString key;
    QString name;
    QString description;
    int division = 1;
    QString ascendantSign;
    int ascendantSignNo = 1;
    QList<PlanetPlacement> planets;  // chart order, one per name
    QList<QStringList> houseMap;     // 12 lists of planet names, house 1 first
    std::optional<D60Info> d60Info;  // division 60 only

    const PlanetPlacement *planet(const QString &name) const;
    QStringList inHouse(int house) const;
};

// Sign lord of a sign number 1..12, else empty.
QString signLord(int signNo);
QString dignityInSign(const QString &planet, int divisionalSign, int birthSign);
Placements computeDivisionalPlacements(const QString &key, const KundliResult &chart);

// One slow planet's present transit.
struct TransitPlanet {
    QString name;
    QString sign;
    int signNo = 0;
    double degree = 0;
    bool retrograde = false;
};
struct Transits {
    QDateTime momentUtc;
    QList<TransitPlanet> planets; // Jupiter, Saturn, Rahu, Ketu
    const TransitPlanet *planet(const QString &name) const;
};
// The local transit engine at a moment (read as universal time).
Transits transitsAt(const QDateTime &moment);

// Dates an answer names, computed from the transit engine and the chart's dashas.
struct Timing {
    // Months (first day) from now while Jupiter in its sign or aspects
    // covers one of `signs`: the first such stretch within three years.
    static std::optional<std::pair<QDate, QDate>> jupiterWindow(const QDateTime &fromUtc, QList<int> signs);
    // The first month from now in which Jupiter has left its present sign.
    static std::optional<QDate> jupiterSignChange(const QDateTime &fromUtc);
    // The Vimshottari period running at a moment, from the chart's own list.
    static std::optional<Dasha> runningDasha(const KundliResult &chart, const QDateTime &atUtc);
};
QString monthYear(const QDate &d); // "March 2027"
// A dasha boundary as the chart stores it (dd/MM/yyyy or yyyy-MM-dd).
QDate dashaDate(const QString &text);

// The predictive request body, keys in the order the server reads them.
QByteArray predictivePayload(const Placements &d60, const Placements &d9, const QString &question,
                             const KundliResult &chart, const Transits &transits);

// What the built-in answers read.
struct OfflineContext {
    QString activeKey;
    QString relatedKey;
    const Placements *active = nullptr;
    const Placements *related = nullptr;
    const Placements *d1 = nullptr;
    const Placements *d9 = nullptr;
    const Placements *d60 = nullptr;
    QString question;
    const KundliResult *chart = nullptr;
    const Transits *transits = nullptr;
};
// `usesToday` tells whether the text names the present transits or dates from now.
QString offlineAnswer(const OfflineContext &c, bool *usesToday = nullptr);

// Everything one question reads of its chart: the charts chosen, their
// placements (D1, related, D60, D9, active) and the transits of the moment.
struct ChartContext {
    ChartChoice charts;
    Placements d1, related, d60, d9, active;
    Transits transits;
    // Points into this record; valid while it lives.
    OfflineContext offline(const QString &question, const KundliResult &chart) const;
};
ChartContext buildChartContext(const QString &question, const QString &activeKey, const KundliResult &chart,
                               const QDateTime &nowUtc);
QString planetDay(const QString &planet);
QString planetMantra(const QString &planet);

// The astrologer's missing chart pieces: a chart without a usable Moon or
// ascendant cannot be read, and gets this notice instead of an answer.
std::optional<QString> unreadableChartNotice(const KundliResult &chart);

} // namespace vt::ai
