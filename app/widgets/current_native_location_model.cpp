/*
 * Works out, without any widget, what moving a chart to another place means. A quick place, a
 * suggestion map, the current input or four typed texts all become a Selection; previewOf settles
 * the zone for it and builds the relocated bundle, and previewView turns that bundle into display
 * texts. applied first checks whether the selection is the birth place and then answers the natal
 * chart through reset. No state is kept between calls except the constant list of quick places.
 */
#include "widgets/current_native_location_model.h"
#include "utils/birth_moment.h"

#include "utils/astro_calc.h"
#include "utils/birth_form_rules.h"
#include "utils/birth_values.h"

#include <cmath>

namespace vt::relocation {

namespace {

// The trimmed names must match too, case included, so the birth coordinates under another name
// still count as a different place.
bool samePlace(double latA, double lonA, const QString &placeA, double latB, double lonB, const QString &placeB)
{
    return std::fabs(latA - latB) <= 0.0001 && std::fabs(lonA - lonB) <= 0.0001 &&
           placeA.trimmed() == placeB.trimmed();
}

std::optional<double> readReal(const QString &text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

QString zoneHoursText(double zone)
{
    // "5.5", "-5.0": a whole number keeps one decimal.
    QString t = QString::number(zone, 'g', 10);
    // 5.5 stays "5.5" and -5.0, printed as "-5", becomes "-5.0". An exponent form is left alone,
    // because "1e-05.0" would no longer be a number.
    if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')))
        t += QStringLiteral(".0");
    return t;
}

} // namespace

QString QuickPlace::displayName() const
{
    return state.isEmpty() ? city + QStringLiteral(", ") + country
                           : city + QStringLiteral(", ") + state + QStringLiteral(", ") + country;
}

// zoneGiven stays false, so the listed zone is a fallback that previewOf may replace.
Selection QuickPlace::selection() const { return {displayName(), latitude, longitude, zone, zoneName}; }

const QList<QuickPlace> &quickPlaces()
{
    static const QString ist = QStringLiteral("UTC+05:30 (IST)");
    // The zones are standard offsets without summer time, such as 0.0 for London. The order
    // matters: the dialog ties each chip to its place by index.
    static const QList<QuickPlace> places = {
        {QStringLiteral("New Delhi"), QStringLiteral("Delhi"), QStringLiteral("India"), 28.6139, 77.209, 5.5, ist},
        {QStringLiteral("Kolkata"), QStringLiteral("West Bengal"), QStringLiteral("India"), 22.5726, 88.3639, 5.5, ist},
        {QStringLiteral("Mumbai"), QStringLiteral("Maharashtra"), QStringLiteral("India"), 18.922, 72.8347, 5.5, ist},
        {QStringLiteral("Bengaluru"), QStringLiteral("Karnataka"), QStringLiteral("India"), 12.9716, 77.5946, 5.5, ist},
        {QStringLiteral("Chennai"), QStringLiteral("Tamil Nadu"), QStringLiteral("India"), 13.0827, 80.2707, 5.5, ist},
        {QStringLiteral("London"), QStringLiteral("England"), QStringLiteral("United Kingdom"), 51.5074, -0.1278, 0.0,
         QStringLiteral("UTC+00:00 (GMT)")},
        {QStringLiteral("New York"), QStringLiteral("New York"), QStringLiteral("United States"), 40.7128, -74.006, -5.0,
         QStringLiteral("UTC-05:00 (EST)")},
        {QStringLiteral("Dubai"), QStringLiteral("Dubai"), QStringLiteral("United Arab Emirates"), 25.2048, 55.2708, 4.0,
         QStringLiteral("UTC+04:00 (GST)")},
        {QStringLiteral("Singapore"), QString(), QStringLiteral("Singapore"), 1.3521, 103.8198, 8.0,
         QStringLiteral("UTC+08:00 (SGT)")},
        {QStringLiteral("Sydney"), QStringLiteral("NSW"), QStringLiteral("Australia"), -33.8688, 151.2093, 10.0,
         QStringLiteral("UTC+10:00 (AEST)")},
        {QStringLiteral("Tokyo"), QString(), QStringLiteral("Japan"), 35.6762, 139.6503, 9.0,
         QStringLiteral("UTC+09:00 (JST)")},
    };
    return places;
}

bool chipLit(const Selection &s, const QuickPlace &p)
{
    // Name and zone play no part, so custom coordinates near a city light its chip: 28.62, 77.20
    // is 0.0061° and 0.009° away from New Delhi.
    return std::fabs(s.latitude - p.latitude) < 0.02 && std::fabs(s.longitude - p.longitude) < 0.02;
}

Selection selectionOfPlace(const QJsonObject &place)
{
    const birthform::ResolvedPlace r = birthform::placeOfSuggestion(place);
    const QString display = birthform::textOf(place.value(QStringLiteral("display_name")));
    // The map's own display name wins; the resolved text stands in when it is empty.
    return {display.isEmpty() ? r.text : display, r.latitude, r.longitude, r.zone, r.zoneName};
}

Selection selectionOfInput(const KundliInput &in)
{
    return {in.place, in.latitude, in.longitude, in.timezone, in.timezoneName};
}

std::optional<Selection> customSelection(const QString &name, const QString &latitude, const QString &longitude,
                                         const QString &zoneHours)
{
    const std::optional<double> lat = readReal(latitude), lon = readReal(longitude);
    const std::optional<double> zone = birthform::parseZoneText(zoneHours);
    if (!lat || !lon || !zone)
        return std::nullopt;
    if (std::fabs(*lat) > 90 || std::fabs(*lon) > 180 || std::fabs(*zone) > birthform::kMaxZoneHours)
        return std::nullopt;
    // With a blank name, 19.076 and 72.8777 give "Custom (19.08, 72.88)"; the rounding touches the
    // name, not the stored coordinates.
    const QString place = name.trimmed().isEmpty()
                              ? QStringLiteral("Custom (") + QString::number(*lat, 'f', 2) + QStringLiteral(", ") +
                                    QString::number(*lon, 'f', 2) + QLatin1Char(')')
                              : name.trimmed();
    // The final true marks the zone as typed, which makes previewOf keep these hours instead of
    // looking up the offset at the birth instant.
    return Selection{place, *lat, *lon, *zone, birthform::utcOffsetText(*zone), true};
}

CustomTexts customTextsOf(const Selection &s)
{
    // The dialog compares its fields with these texts to see whether anything was edited, so equal
    // selections must give equal texts.
    return {s.place, QString::number(s.latitude, 'f', 4), QString::number(s.longitude, 'f', 4), zoneHoursText(s.zone)};
}

CustomCommit commitCustom(const Selection &current, const CustomTexts &t)
{
    const std::optional<double> lat = readReal(t.latitude), lon = readReal(t.longitude);
    const std::optional<double> zone = birthform::parseZoneText(t.zone);
    const auto refuse = [](const QString &field, const QString &problem) {
        return CustomCommit{std::nullopt, field + QStringLiteral(": ") + problem};
    };
    const auto notRead = [](const QString &text, const QString &what) {
        return QStringLiteral("“") + text.trimmed() + QStringLiteral("” is not ") + what;
    };
    // The checks run in field order and stop at the first problem, so one message is given even
    // when several fields are wrong.
    if (!lat)
        return refuse(birthvalues::latitudeField(), notRead(t.latitude, QStringLiteral("a number of degrees")));
    if (const QString p = birthvalues::latitudeProblem(*lat); !p.isEmpty())
        return refuse(birthvalues::latitudeField(), p);
    if (!lon)
        return refuse(birthvalues::longitudeField(), notRead(t.longitude, QStringLiteral("a number of degrees")));
    if (const QString p = birthvalues::longitudeProblem(*lon); !p.isEmpty())
        return refuse(birthvalues::longitudeField(), p);
    if (!zone)
        return refuse(birthvalues::zoneField(), notRead(t.zone, QStringLiteral("a zone; write hours such as 5.5 or +05:30")));
    if (const QString p = birthvalues::zoneProblem(*zone); !p.isEmpty())
        return refuse(birthvalues::zoneField(), p);
    // The fields show four decimals, so rounding alone can shift a value by up to 0.00005. A
    // latitude of 19.07604 comes back as 19.0760, 0.00004 away, and does not count as moved.
    const bool moved = std::fabs(*lat - current.latitude) > 0.00005 || std::fabs(*lon - current.longitude) > 0.00005;
    // An emptied name makes customSelection build the "Custom (…)" one; a name edited along with
    // the coordinates is kept.
    const QString name = moved && t.name.trimmed() == current.place.trimmed() ? QString() : t.name;
    return {customSelection(name, t.latitude, t.longitude, t.zone), {}};
}

RelocatedChartBundle previewOf(const KundliResult &natal, const KundliInput &input, const Selection &s)
{
    double zone = s.zone;
    QString zoneName = s.zoneName;
    // The new place's clocks at the birth instant (its summer time then), not its standard offset.
    if (const std::optional<BirthMoment> birth = BirthMoment::fromInput(input); birth && !s.zoneGiven) {
        const QString zoneId = zoneIdAt(s.latitude, s.longitude);
        // The zone is found from the coordinates, not from the selection's label. Without an
        // offset, the selection's own zone and label stand.
        if (const std::optional<int> offset = offsetAtInstant(zoneId, birth->instantMs)) {
            // The offset is in whole seconds: 19800 / 3600.0 gives 5.5, where integer division
            // would give 5.
            zone = *offset / 3600.0;
            zoneName = zoneLabelAtInstant(zoneId, birth->instantMs);
        }
    }
    return LocalKundliCalculator::relocateChart(natal, input, s.place, zoneName, s.latitude, s.longitude, zone);
}

RelocatedChartBundle reset(const KundliResult &natal, const KundliInput &input)
{
    return {input.resetToBirthLocation(), natal};
}

RelocatedChartBundle applied(const KundliResult &natal, const KundliInput &input, const Selection &s)
{
    // An input without birth fields is taken to stand at its birth place, so its current values
    // serve for the comparison.
    const double birthLat = input.birthLatitude.value_or(input.latitude);
    const double birthLon = input.birthLongitude.value_or(input.longitude);
    const QString birthPlace = input.birthPlace.value_or(input.place);
    if (samePlace(s.latitude, s.longitude, s.place, birthLat, birthLon, birthPlace))
        return reset(natal, input);
    return previewOf(natal, input, s);
}

PreviewView previewView(const RelocatedChartBundle &preview, const KundliResult &natal, const Selection &s)
{
    PreviewView v;
    v.coordinates = QString::number(s.latitude, 'f', 2) + QStringLiteral("°, ") + QString::number(s.longitude, 'f', 2) +
                    QStringLiteral("°");
    v.place = s.place;
    const KundliResult &r = preview.result;
    v.d1 = r.ascendantSign + QStringLiteral(" (") + QString::number(r.ascendantDegree, 'f', 2) + QStringLiteral("°)");
    // Only the sign counts: a Lagna that shifts by some degrees within its sign is not reported as
    // moved.
    v.lagnaMoved = r.ascendantSignNo != natal.ascendantSignNo;
    // Signs count from 1 and span 30° each, so sign 5 at 12.34° lies at 4 * 30 + 12.34 = 132.34°.
    // The three divisional signs below all derive from this one longitude.
    const double lagna = norm360((r.ascendantSignNo - 1) * 30.0 + r.ascendantDegree);
    v.d9 = signNameOfNumber(vargaSign(9, lagna));
    v.d10 = signNameOfNumber(vargaSign(10, lagna));
    v.d60 = signNameOfNumber(vargaSign(60, lagna));
    v.clock = preview.input.dob + QStringLiteral(" · ") + preview.input.tob + QStringLiteral(" (") + s.zoneName +
              QLatin1Char(')');
    return v;
}

BirthCard birthCard(const KundliInput &in, const KundliResult &natal)
{
    BirthCard c;
    // The birth fields come first, so the card keeps showing the birth data after a relocation has
    // replaced the current place and clock.
    c.place = in.birthPlace.value_or(in.place);
    c.when = in.birthDob.value_or(in.dob) + QStringLiteral(" · ") + in.birthTob.value_or(in.tob) + QStringLiteral(" (") +
             in.birthTimezoneName.value_or(in.timezoneName) + QLatin1Char(')');
    c.lagna = natal.ascendantSign + QLatin1Char(' ') + QString::number(natal.ascendantDegree, 'f', 1) + QStringLiteral("°");
    c.relocated = in.isRelocated();
    return c;
}

} // namespace vt::relocation
