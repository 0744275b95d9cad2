#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// The birth-data form's rules, free of widgets: reading zone offsets from
// numbers and texts, printing them, the 12-hour dial, reading stored birth
// data and place suggestions, and checking an entry before it is submitted.
namespace vt::birthform {

// ------------------------------------------------------------ zones

// Hours east of UTC from a number or a text: "5.5", "-5", "+05:30",
// "UTC+05:45 (NPT)", "-5:00 (Eastern Standard Time)", "GMT-3:30". Nothing
// for anything else (an empty text, words alone, minutes of 60 or more).
std::optional<double> parseZoneText(const QString &text);
std::optional<double> parseZoneValue(const QJsonValue &value);
// "UTC+05:30": whole minutes, rounded; 59.5 minutes and more carry into the hour.
QString utcOffsetText(double hours);
// Standard zones of this world lie within 14 hours of UTC.
constexpr double kMaxZoneHours = 14.0;

// ------------------------------------------------------------ the dial

struct Dial {
    int hour12 = 12; // 1..12
    int minute = 0;  // 0..59
    bool pm = true;
    bool operator==(const Dial &) const = default;
};
Dial dialFor(int hour24, int minute);
// 12 AM is 0, 12 PM is 12, 1 PM is 13.
int hour24Of(const Dial &dial);
// "02:30 PM (14:30)"
QString timeBadge(const Dial &dial);

// ------------------------------------------------------------ dates

// "Jan" .. "Dec" for 1..12, empty otherwise.
QString monthShort(int month);
// The date of the inputs when it exists: digits only, day 1..31, year 1900..2100.
struct DateParts {
    int year = 0, month = 0, day = 0;
};
std::optional<DateParts> dateOfInputs(const QString &dayText, int month, const QString &yearText);
// "05 Aug 1990"
QString dateBadge(const DateParts &d);

// ------------------------------------------------------------ places

// A resolved place: what the form submits for it.
struct ResolvedPlace {
    QString text;
    double latitude = 0, longitude = 0;
    double zone = 5.5;
    QString zoneName = QStringLiteral("UTC+05:30 (IST)");
};
// A suggestion's map (the atlas's place record) as the form takes it.
ResolvedPlace placeOfSuggestion(const QJsonObject &place);
QString suggestionTitle(const QJsonObject &place);
// "<lat>°, <lon>° • <zone>"
QString suggestionSubtitle(const QJsonObject &place);
// "📍 22.5726° N, 88.3639° E  •  🕒 UTC+05:30 (IST)  •  ⚡ " + the translated last words.
QString coordinatesLine(double latitude, double longitude, const QString &zoneName, const QString &verifiedWords);

// ------------------------------------------------------------ stored birth data

// What stored birth data puts into the form; a part that does not read stays unset.
struct StoredFill {
    QString name, gender, place;
    std::optional<DateParts> date; // "YYYY-MM-DD"
    std::optional<Dial> dial;      // "HH:MM[:SS]"
    std::optional<double> latitude, longitude;
    std::optional<double> zone; // "timezone", else the guess of place and longitude
    QString zoneName;
    bool zoneGiven = false; // "timezone_given": the offset was set by hand
};
StoredFill fillFromStored(const QJsonObject &stored);

// A stored or picked text value: a number becomes its text, a missing value the fallback.
QString textOf(const QJsonValue &v, const QString &fallback = {});
// A number, or the number a text holds.
std::optional<double> numberOf(const QJsonValue &v);

// ------------------------------------------------------------ checking

struct Entry {
    QString name;
    QString dayText;
    int month = 1;
    QString yearText;
    Dial dial;
    QString placeText;
    std::optional<double> latitude, longitude;
    double zone = 5.5;
    QString zoneName;
    // The offset typed by hand ("+05:30", "-4"); empty: the place's legal
    // offset at the birth moment.
    QString zoneOverride;
    QString gender = QStringLiteral("Male");
};

struct Submission {
    QString name, dob, tob, place; // dob "YYYY-MM-DD", tob "HH:MM"
    double latitude = 0, longitude = 0, zone = 5.5; // zone: the offset in force at the birth
    QString zoneName, gender;
    bool zoneGiven = false;
};

// The submission, or the message that refuses the entry (English, translated when shown).
struct Checked {
    std::optional<Submission> submission;
    QString error;       // a fixed English text
    QString errorDetail; // shown as it is before the error ("31 Feb 2001"), may be empty
};
Checked checkEntry(const Entry &entry);
// The zone line under the place for what the entry holds so far
// ("Europe/London, BST, UTC+01:00"); empty until date, time and place read.
QString zoneLine(const Entry &entry);

// Fixed messages, for the form and its tests.
QString msgName();
QString msgDayYear();
QString msgPlace();
// A typed place that names no place of the atlas, or more than one.
QString msgChoosePlace();

} // namespace vt::birthform
