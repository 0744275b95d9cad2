#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// Birth values read strictly, the same on every road into a chart: the form,
// stored and saved records, imports, relocation and the command-line tools.
// A value that does not read gives a message naming what is wrong, never a
// neighbouring day or a default. (The engine's own reading rolls impossible
// dates over; callers check here first.)
namespace vt {
struct KundliInput;
}

namespace vt::birthvalues {

// yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy: the year of four digits, day and month
// of one or two, and a day the calendar has.
std::optional<QDate> readDate(const QString &text);
// HH:mm or HH:mm:ss on the 24-hour clock, the hour of one or two digits.
std::optional<QTime> readTime(const QString &text);

// Why a value does not read, without the field's name; empty when it reads.
QString dateProblem(const QString &text);
QString timeProblem(const QString &text);
QString latitudeProblem(double degrees);
QString longitudeProblem(double degrees);
QString zoneProblem(double hours);

// The fields as messages name them.
QString dateField();      // "Date of birth"
QString timeField();      // "Time of birth"
QString latitudeField();  // "Latitude"
QString longitudeField(); // "Longitude"
QString zoneField();      // "Time zone"

// "Date of birth: “1990-02-30” is not a day of the calendar: …", the first
// field that does not read; empty when all do.
QString problemOf(const QString &dob, const QString &tob, double latitude, double longitude, double zone);
QString problemOf(const KundliInput &input);

} // namespace vt::birthvalues
