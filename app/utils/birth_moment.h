#pragma once
#include "models/kundli_model.h"
#include "utils/astro_calc.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// The moment of a birth (or of any event read from a wall clock at a place):
// the clock reading as entered, the place, the IANA zone of the place and the
// offset its clocks kept then (summer time, war time, older rules), and the
// universal instant. Made once from the birth data; everything that needs the
// birth moment reads it instead of parsing the date and time texts again.
namespace vt {

// The IANA zone of a coordinate ("Europe/London"), from the boundary table;
// over the open sea a nautical zone ("Etc/GMT-5"). Empty for coordinates off
// the globe or not finite.
QString zoneIdAt(double latitude, double longitude);

// How a zone's clocks showed one wall-clock reading.
enum class LocalClock {
    Unique,   // once
    Skipped,  // never: the clocks jumped over it (spring forward)
    Repeated, // twice: the clocks went back over it (fall back)
};

// The offset of a zone at a local wall-clock reading.
struct LocalOffset {
    int offsetSeconds = 0;      // in force; the earlier reading when repeated, the one before a jump when skipped
    int otherOffsetSeconds = 0; // the later reading's offset when repeated, the one after the jump when skipped
    QString abbreviation;       // "BST"; empty where the zone writes only a number
    LocalClock clock = LocalClock::Unique;
};

// Nothing for a zone the system's database does not know.
std::optional<LocalOffset> legalOffsetAt(const QString &zoneId, const CivilDateTime &local);
// The offset of a zone at a universal instant.
std::optional<int> offsetAtInstant(const QString &zoneId, qint64 utcMs);
// "UTC+01:00 (BST)" of a zone at a universal instant; empty for an unknown zone.
QString zoneLabelAtInstant(const QString &zoneId, qint64 utcMs);

// "UTC+05:30", "UTC-03:30".
QString offsetText(int offsetSeconds);
// "UTC+01:00 (BST)"; without an abbreviation (or where the zone's is only a
// number) "UTC+01:00".
QString zoneLabel(int offsetSeconds, const QString &abbreviation);
// A zone abbreviation worth showing: letters, not "+0530".
QString meaningfulAbbreviation(const QString &abbreviation);

struct BirthMoment {
    CivilDateTime local;      // the wall clock as entered
    double latitude = 0;
    double longitude = 0;
    QString zoneId;           // the place's IANA zone; empty when the coordinates give none
    int offsetSeconds = 0;    // in force at the local moment
    QString abbreviation;     // of the zone then, when it has letters
    bool offsetGiven = false; // by the user or the file, not from the zone
    LocalClock clock = LocalClock::Unique;
    qint64 instantMs = 0;     // universal instant, ms since 1970

    // The moment of a chart's birth data (the birth place's values on a
    // relocated input). Nothing for a date or time the engine cannot read.
    static std::optional<BirthMoment> fromInput(const KundliInput &input);
    // The moment of a wall-clock reading at a place: at the offset given, else
    // at the zone's legal one; `offsetGiven` says the user or a file stated it.
    static BirthMoment at(const CivilDateTime &local, double latitude, double longitude,
                          std::optional<double> offsetHours = std::nullopt, bool offsetGiven = false);

    double offsetHours() const { return offsetSeconds / 3600.0; }
    QDateTime instant() const { return QDateTime::fromMSecsSinceEpoch(instantMs, Qt::UTC); }
    // The birth instant on the birth place's clock (a fixed offset).
    QDateTime localDateTime() const;
    // The birth place's calendar date of another instant, at the birth's offset.
    QDate localDateOf(qint64 utcMs) const;
    // "UTC+01:00 (BST)".
    QString label() const { return zoneLabel(offsetSeconds, abbreviation); }
    // "Europe/London, BST, UTC+01:00"; "UTC+05:45, given" for an offset given by hand.
    QString description() const;
    // A message for a reading the zone's clocks skipped or showed twice; empty otherwise.
    QString clockProblem() const;
    // How far the clocks stood ahead of the zone's standard time (summer or war time).
    int daylightSeconds() const;
    // The wall clock as the form writes it: "1985-07-04"; "14:30", "14:30:15" with seconds.
    QString dateText() const;
    QString timeText() const;
};

// The birth date and time as a page shows them: the moment's, else the texts
// as they were typed (the birth's on a relocated input), never a made-up date.
QString birthDateShown(const std::optional<BirthMoment> &birth, const KundliInput &input);
QString birthTimeShown(const std::optional<BirthMoment> &birth, const KundliInput &input);

// The input with the birth offset in force at its moment: from the zone of
// its coordinates unless the offset was given, with the label to match.
// Records written before zones were read from the place keep an offset that
// is neither the zone's standard nor its legal one (a stated offset).
// A relocated input keeps its values: relocation sets them from the moment.
KundliInput withLegalOffset(KundliInput input);

} // namespace vt
