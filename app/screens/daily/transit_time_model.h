#pragma once
#include "models/kundli_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// The pure rules of the transit time machine: its steps and the natal signs
// the transit charts are counted from.
namespace vt::transit {

// "+1 Minute", "+1 Hour", "+1 Day", "+1 Month", "+1 Year".
const QStringList &stepNames();
// "North", "South", "East".
const QStringList &chartStyleNames();

// Minute, hour and day add seconds to the instant (seconds kept); month and
// year rebuild the local calendar date with seconds 0, a day past the month's
// end running into the next month. An unknown step moves nothing.
QDateTime stepMoment(const QDateTime &moment, const QString &step);

// The moment's date with another time of day, or the moment's time on another
// date; seconds become 0 either way.
QDateTime withDate(const QDateTime &moment, const QDate &date);
QDateTime withTime(const QDateTime &moment, const QTime &time);

struct NatalSigns {
    QString ascName;
    std::optional<int> ascNo;
    QString moonName;
    std::optional<int> moonNo;
};

// From a chart: its ascendant and the first planet named "Moon".
NatalSigns natalSignsOf(const KundliResult &chart);
// From the signed-in user's "last_chart_data"; an unknown sign name counts as Aries.
NatalSigns natalSignsOfUser(const std::optional<QJsonObject> &user);

// What the chart cards' tag reads: "Real-time" while the moment follows the
// clock, else the moment itself.
QString momentTag(bool live, const QDateTime &moment);

// The chart view's style for a chooser value ("East" is the Bengali view).
QString chartViewStyle(const QString &choice);

// What the screen keeps besides the planets it shows.
struct ScreenState {
    QDateTime moment;
    bool live = true;
    bool loading = false;
    bool playing = false;
};

// What the screen shows; fixed texts in English (the widget translates them).
struct ScreenView {
    QString dateText, timeText, momentText, tag;
    bool loadEnabled = true, startEnabled = true, stopEnabled = false;
    bool progress = false;   // asking, with nothing to show yet
    QList<QStringList> rows; // planet, longitude, sign, degree
};
ScreenView screenView(const ScreenState &s, const QList<Planet> &planets);

} // namespace vt::transit
