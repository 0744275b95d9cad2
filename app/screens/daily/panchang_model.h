#pragma once
#include "services/panchang_calculator.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

// What the panchang page shows of the server's reply, and what it computes
// itself when the server cannot be reached.
namespace vt::panchang {

struct PresetPlace {
    QString name;
    QString city;
    double lat = 0;
    double lon = 0;
    QString zoneId; // the place's own zone
};

// The ten places of the place sheet.
const QList<PresetPlace> &presetPlaces();
// The place's calendar day at a clock moment: in its zone, whatever the computer's.
QDate placeDate(const PresetPlace &place, const QDateTime &now);
// "27 Dec 2026, Sunday".
QString dateText(const QDate &date);
// The place's offset from UTC in minutes on that date (daylight saving included).
int offsetMinutesOn(const PresetPlace &place, const QDate &date);

// "11h 49m" style length between two "hh:mm AM" texts; "—" when they do not
// read or the sunset comes less than an hour after the sunrise.
QString dayLength(const QString &sunrise, const QString &sunset);
QString sanskritZodiac(const QString &sign);
// "Shukla Paksha" or "Krishna Paksha", and the tithi without its parenthesised parts.
QString pakshaOf(const QString &tithi);
QString pakshaSubtitle(const QString &tithi);

// A reply is a failure when it says so (ApiService's failure record).
bool isFailure(const QJsonObject &reply);

// One value of the page: a section key ("" for the top level) and a key.
struct Field {
    QString section;
    QString key;
    QString sample;
};

// The text shown for a field: the reply's value, else the sample. `emptyIsMissing`
// for the limbs, the nakshatra and the date.
QString valueOf(const QJsonObject &reply, const QString &section, const QString &key, const QString &sample,
                bool emptyIsMissing = false);

// The page's reply when the server failed: this computer's values under the
// server's keys for the place's day: the limbs at its sunrise, the sun and
// moon times, the samvat years and months, and the day's periods; "—" for a
// time the day does not have (no moonrise, no sunrise in polar night).
// `limbs_at` says which moment the limbs are for.
QJsonObject localReply(const PresetPlace &place, const QDate &date);

// The line that names the moment of the limbs computed here: the day's
// sunrise (its clock text), or 06:00 when the Sun does not rise.
QString limbsMomentLine(bool atSunrise, const QString &clock);

// The line shown above the locally computed values.
QString unreachableLine();

// The seven rows of the week sheet: date text and the "Today" mark for the real today.
struct WeekRow {
    QDate date;
    QString dateText;
    QString detail;
    bool today = false;
};
QList<WeekRow> weekRows(const QDate &selected, const QDate &today, const PresetPlace &place);

// What the page holds: the place and day asked, and the reply once it came.
struct PanchangPage {
    int place = 0;
    QDate date;
    bool loading = true;
    bool hasReply = false;
    bool local = false;   // the server failed: `reply` is `computed`
    QJsonObject reply;
    QJsonObject computed; // this computer's values for the place and day
};

// A value of the page: the reply's, else this computer's for the place and
// day, else "—"; never a fixed sample standing in for the day's.
QString pageValue(const PanchangPage &page, const QString &section, const QString &key, bool emptyIsMissing = false);
// Whether a limb on the page is this computer's (the reply lacks it).
bool limbsComputedHere(const PanchangPage &page);
// "Till 10:45 AM" (English) of a limb computed here, when the page shows that
// limb; else "".
QString limbTill(const PanchangPage &page, const char *key);

// A card of the calendar grid; `note` is English, in brackets when `bracketed`.
struct PanchangCell {
    QString label, value, note;
    bool bracketed = false;
};
// A row or period card that opens the sheet of its meaning.
struct PanchangItem {
    QString title, value, description;
    QRgb color = 0;
    QString till = {}; // a limb's end, English; "" when unknown
};
// Everything the page and its sheets show, in English where the text is fixed.
struct PanchangView {
    QString placeText, dateText;
    bool loading = true;
    bool showsContent = false; // a reply (this one or the last) is there to show
    bool unreachable = false;
    QString dayLength;
    QList<std::pair<QString, QString>> sunMoon;
    QList<PanchangCell> cells;
    QString limbsAt; // empty when the limbs are all the server's
    QList<PanchangItem> limbs;
    QList<PanchangItem> periods;
    QList<PanchangItem> timings; // the timings sheet, auspicious first
};
PanchangView panchangView(const PanchangPage &page);

} // namespace vt::panchang
