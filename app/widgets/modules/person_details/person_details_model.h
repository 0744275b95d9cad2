#pragma once
#include "models/kundli_model.h"
#include "utils/birth_moment.h"

#include <QList>
#include <QString>

// The Person Details table: birth particulars, local-time corrections,
// Ishtkaal, sunrise and sunset of the birth day and the five panchanga
// elements at the birth moment, computed from the chart's input and its Sun
// and Moon.
namespace vt {

struct DetailRow {
    QString label, value;
    bool emphasised = false; // the time-correction rows and Ishtkaal
    bool verbatim = false;   // the user's own text: shown as it is, never translated
    bool operator==(const DetailRow &) const = default;
};

struct PersonDetailsView {
    QString heading; // the person's name, or "Person Details"
    QList<DetailRow> rows; // 20, in the fixed order
};

// The birth rows read the birth moment (its place and clock on a relocated
// input); "—" where it does not read.
PersonDetailsView personDetailsView(const KundliResult &chart, const KundliInput &input,
                                    const std::optional<BirthMoment> &birth);

// "28 : 36 : N": degrees, minutes with two digits, the hemisphere letter.
QString formatDms(const QString &positive, const QString &negative, double angle);
// "-21.09.84": minutes, seconds and hundredths of the local-mean-time correction.
QString localTimeCorrection(double longitude, double zoneHours);
// "HH:MM:SS" of a second of the day.
QString formatTimeSec(qint64 seconds);

struct PanchangaNames {
    QString tithi, paksha, yoga, karana;
};
// From the sidereal longitudes of the Sun and the Moon.
PanchangaNames panchangaNames(double sun, double moon);

} // namespace vt
