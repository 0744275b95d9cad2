/*
 * Converts a chart and its birth data into the texts and rows of the dashboard cards, and re-signs
 * the chart for a division. The functions share no changing state and can be called in any order.
 * planetLongitude is the common test of whether a planet has a usable position: the division, the
 * panchanga, the dasha card and the strengths all rely on it. Where a value is missing, the rows
 * mostly show kNoValue rather than a figure worked out from zeros.
 */
#include "widgets/modules/dashboard/dashboard_cards_model.h"

#include "services/dasha_timing.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "utils/astro_vimsopaka.h"
#include "utils/calendar.h"
#include "utils/lunar_calendar.h"
#include "utils/panchang_limbs.h"

#include <QRegularExpression>
#include <cmath>

namespace vt {

namespace {

// The name to find must be given in lower case, as only the planet's own name is lowered. Returns
// the first match or null. The pointer refers into the chart's list, so it holds only while that
// list lives unchanged.
const Planet *_first(const KundliResult &chart, QLatin1String lowerName)
{
    for (const Planet &p : chart.planets)
        if (p.name.toLower() == lowerName)
            return &p;
    return nullptr;
}

// The sign text stored in the chart wins over the name derived from the number, which is used only
// when that text is blank.
QString _signText(const Planet *p)
{
    if (!p)
        return kNoValue;
    if (!p->sign.trimmed().isEmpty())
        return p->sign;
    const QString byNumber = signNameOfNumber(p->signNo);
    return byNumber.isEmpty() ? kNoValue : byNumber;
}

QString _twoDecimals(double x) { return QString::number(x, 'f', 2); }

} // namespace

std::optional<double> planetLongitude(const Planet &p)
{
    // Zero counts as not set. A planet truly at 0° loses nothing, since sign 1 with degree 0 gives
    // 0 again below.
    if (p.fullDegree > 0)
        return p.fullDegree;
    // Each sign spans 30°, so sign 5 at 12.5° becomes 4 * 30 + 12.5 = 132.5.
    if (p.signNo >= 1 && p.signNo <= 12)
        return (p.signNo - 1) * 30.0 + p.degree;
    return std::nullopt;
}

// Each planet is copied, then given its sign, house and degree in the division. The copy's
// fullDegree still holds what the chart gave, so planetLongitude on a returned planet can answer
// with the undivided position.
VargaChart vargaChart(const KundliResult &chart, int n)
{
    VargaChart v;
    // All twelve keys are created first, so readers find an empty list for a house without
    // planets, even after the early return below.
    for (int h = 1; h <= 12; ++h)
        v.houseMap.insert(h, {});
    const int ascNo = chart.ascendantSignNo;
    // Houses are counted from the ascendant sign, so without one no planet is placed at all.
    if (ascNo < 1 || ascNo > 12)
        return v;
    v.ascSignNo = n == 1 ? ascNo : vargaSign(n, norm360((ascNo - 1) * 30.0 + chart.ascendantDegree));
    v.ascSignName = signNameOfNumber(v.ascSignNo);
    if (std::isfinite(chart.ascendantDegree)) {
        const double ascLon = norm360((ascNo - 1) * 30.0 + chart.ascendantDegree);
        v.ascLongitude = n == 1 ? ascLon : vargaLongitude(n, ascLon);
    }
    // Found before the main loop because Ketu may come ahead of Rahu in the chart's order.
    std::optional<double> rahu;
    for (const Planet &p : chart.planets)
        if (p.name == QLatin1String("Rahu"))
            rahu = planetLongitude(p);
    for (const Planet &p : chart.planets) {
        if (chart::isOuterPlanet(p.name))
            continue;
        std::optional<double> lon = planetLongitude(p);
        if (!lon)
            continue; // no position: no sign in any division
        // In a division Ketu is worked out from the point exactly opposite Rahu: Rahu at 200°
        // gives 380°, which wraps to 20°. In the main chart it keeps its own place. A Ketu without
        // any position was already skipped above, even if Rahu is known.
        if (p.name == QLatin1String("Ketu") && rahu && n != 1)
            lon = norm360(*rahu + 180.0);
        // The main chart trusts the planet's own sign number and falls back on the longitude only
        // when that number is out of range.
        const int s = n == 1 && p.signNo >= 1 && p.signNo <= 12 ? p.signNo : vargaSign(n, *lon);
        Planet q = p;
        q.signNo = s;
        q.sign = signNameOfNumber(s);
        // Whole-sign count from the division's ascendant, which is house 1. Adding 12 keeps the
        // remainder from going negative: sign 2 with ascendant 11 gives 3, so house 4.
        q.house = ((s - v.ascSignNo + 12) % 12) + 1;
        if (n != 1)
            q.degree = vargaDegree(n, *lon);
        v.planets.append(q);
        v.houseMap[q.house].append(q);
    }
    return v;
}

// Names must match the table exactly, case included; an unlisted name gives "-". No sign stands in
// two lists of the same row, so the order of the three tests does not affect the result. Mercury
// in sign 6 reads as exalted, because only sign 3 is listed as its own.
QString planetDignity(const Planet &p)
{
    struct Row {
        const char *name;
        QList<int> exalted, own, debilitated;
    };
    static const QList<Row> rows = {
        {"Sun", {1}, {5}, {7}},          {"Moon", {2}, {4}, {8}},        {"Mars", {10}, {1, 8}, {4}},
        {"Mercury", {6}, {3}, {12}},     {"Jupiter", {4}, {9, 12}, {10}}, {"Venus", {12}, {2, 7}, {6}},
        {"Saturn", {7}, {10, 11}, {1}},  {"Rahu", {2, 3}, {}, {8, 9}},    {"Ketu", {8, 9}, {}, {2, 3}}};
    for (const Row &r : rows) {
        if (p.name != QLatin1String(r.name))
            continue;
        if (r.exalted.contains(p.signNo))
            return QStringLiteral("Exalted");
        if (r.own.contains(p.signNo))
            return QStringLiteral("Own");
        if (r.debilitated.contains(p.signNo))
            return QStringLiteral("Debilitated");
    }
    return QStringLiteral("-");
}

// "Lagna" never comes from planetDignity; dashboardPlanetRows sets it on the ascendant row. The
// "-" of a planet without a dignity takes the last colour.
QRgb dashboardDignityColor(const QString &d)
{
    if (d == QLatin1String("Exalted")) return AppTheme::dignityExalted;
    if (d == QLatin1String("Own")) return AppTheme::dignityOwnWarm;
    if (d == QLatin1String("Debilitated")) return AppTheme::dignityDebilitated;
    if (d == QLatin1String("Lagna")) return AppTheme::dignityLagna;
    return AppTheme::black62;
}

QList<DashboardPlanetRow> dashboardPlanetRows(const KundliResult &chart)
{
    QList<DashboardPlanetRow> rows;
    // The ascendant row is added even when the sign is unknown. It then shows no sign or degree
    // but keeps H1 and Lagna.
    const bool ascKnown = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12;
    DashboardPlanetRow asc;
    asc.graha = QStringLiteral("Asc");
    asc.rashi = ascKnown ? signNameOfNumber(chart.ascendantSignNo) : kNoValue;
    asc.degree = ascKnown ? _twoDecimals(chart.ascendantDegree) + QStringLiteral("°") : kNoValue;
    asc.nakshatra = QStringLiteral("- ");
    asc.house = QStringLiteral("H1");
    asc.dignity = QStringLiteral("Lagna");
    asc.ascendant = true;
    rows.append(asc);
    for (const Planet &p : chart.planets) {
        DashboardPlanetRow r;
        r.graha = p.name;
        r.rashi = _signText(&p);
        const bool placed = p.signNo >= 1 && p.signNo <= 12;
        // A planet with neither a sign nor a longitude shows no value, as its degree of zero would
        // otherwise read like a real position.
        r.degree = placed || p.fullDegree > 0 ? _twoDecimals(p.degree) + QStringLiteral("°") : kNoValue;
        // The space after the name stays even when there is no pada.
        r.nakshatra = (p.nakshatra.isEmpty() ? kNoValue : p.nakshatra) + QLatin1Char(' ') +
                      (p.nakshatraPada.isEmpty() ? QString() : QStringLiteral("(%1)").arg(p.nakshatraPada));
        r.house = p.house >= 1 && p.house <= 12 ? QStringLiteral("H%1").arg(p.house) : kNoValue;
        r.dignity = planetDignity(p);
        r.retrograde = p.isRetrograde;
        r.combust = p.isCombust;
        rows.append(r);
    }
    return rows;
}

QString tithiText(double e)
{
    const int t = tithiOfElongation(e);
    return QStringLiteral("%1 (%2)").arg(tithiDayName(t), tithiPakshaName(t));
}

QString panchangaYogaName(double sum) { return yogaName(yogaOfSiderealSum(sum)); }

// The separators may be mixed and spaces around the date are allowed. The year is taken first if
// the first field has four digits or the last has at most two: "05/03/1990" is 5 March 1990, while
// "90-3-5" is read as year 90.
std::optional<QDate> birthDate(const QString &dob)
{
    static const QRegularExpression re(QStringLiteral("\\A\\s*(\\d{1,4})[-/](\\d{1,2})[-/](\\d{1,4})\\s*\\z"));
    const auto m = re.match(dob);
    if (!m.hasMatch())
        return std::nullopt;
    const QString a = m.captured(1), c = m.captured(3);
    const int month = m.captured(2).toInt();
    // Year first (yyyy-MM-dd), else the day first as the engine also reads it.
    const bool yearFirst = a.size() == 4 || c.size() <= 2;
    const QDate d = yearFirst ? rolledDate(a.toInt(), month, c.toInt()) : rolledDate(c.toInt(), month, a.toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QList<LabelValue> panchangaRows(const KundliResult &chart, const KundliInput &input,
                               const std::optional<BirthMoment> &birth)
{
    // Both may be null. Their longitudes are needed for tithi, karana and yoga, while the two sign
    // rows need only the planets.
    const Planet *sun = _first(chart, QLatin1String("sun"));
    const Planet *moon = _first(chart, QLatin1String("moon"));
    const std::optional<double> s = sun ? planetLongitude(*sun) : std::nullopt;
    const std::optional<double> m = moon ? planetLongitude(*moon) : std::nullopt;
    QString tithi = kNoValue, karana = kNoValue, yoga = kNoValue;
    if (s && m) {
        const double sunLon = s.value_or(0), moonLon = m.value_or(0);
        // Wrapping keeps the elongation positive when the Moon has passed 0° and the Sun has not:
        // Moon 10° and Sun 350° give -340°, which becomes 20°.
        const double e = norm360(moonLon - sunLon);
        tithi = tithiText(e);
        karana = karanaName(karanaOfElongation(e));
        yoga = panchangaYogaName(sunLon + moonLon);
    }
    static const char *days[] = {"Monday (Somavara)", "Tuesday (Mangalavara)", "Wednesday (Budhavara)",
                                 "Thursday (Guruvara)", "Friday (Shukravara)", "Saturday (Shanivara)",
                                 "Sunday (Ravivara)"};
    // A date the moment does not read (30 February) rolls over, as the chart engine reads it.
    const std::optional<QDate> date = birth ? std::optional<QDate>(birth->local.date())
                                            : birthDate(input.birthDob.value_or(input.dob));
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so the table must start with Monday.
    // The date comes from the birth moment when there is one, otherwise from the text fields.
    const QString vaara = date ? QString::fromLatin1(days[date->dayOfWeek() - 1]) : kNoValue;
    QString nakshatra = kNoValue;
    // Taken from the Moon's stored text, not from its longitude, so it can appear even when the
    // tithi cannot be worked out.
    if (moon && !moon->nakshatra.trimmed().isEmpty())
        nakshatra = moon->nakshatra + QLatin1Char(' ') +
                    (moon->nakshatraPada.isEmpty() ? QString() : QStringLiteral("(Pada %1)").arg(moon->nakshatraPada));
    return {{QStringLiteral("Tithi"), tithi},         {QStringLiteral("Vaara"), vaara},
            {QStringLiteral("Nakshatra"), nakshatra}, {QStringLiteral("Karana"), karana},
            {QStringLiteral("Yoga"), yoga},           {QStringLiteral("Moon Sign"), _signText(moon)},
            {QStringLiteral("Sun Sign"), _signText(sun)}};
}

QString lmtCorrection(double longitude, double zone)
{
    // A zone's meridian lies 15° east per hour, and the sun takes 240 seconds per degree.
    // Longitude 77.125 in zone 5.5 is 5.375° west of 82.5, which is -1290 seconds, or "-21:30".
    const double c = (longitude - zone * 15.0) * 240.0;
    // Splitting the magnitude and adding the sign afterwards makes both directions drop fractions
    // of a second alike.
    const double a = std::fabs(c);
    const int minutes = int(std::floor(a / 60.0));
    const int seconds = int(std::floor(std::fmod(a, 60.0)));
    return QStringLiteral("%1%2:%3").arg(c >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

BirthDetailsView birthDetailsView(const KundliInput &in, const std::optional<BirthMoment> &birth)
{
    BirthDetailsView v;
    v.relocated = in.isRelocated();
    v.header = v.relocated ? QStringLiteral("Location & Birth Details (Relocated)") : QStringLiteral("Birth Details");
    // The guess only fills gaps: its country is used when the place has no comma, its label when
    // no timezone name is given.
    const PlaceTimezoneInfo guess = guessPlaceTimezone(in.place, in.latitude, in.longitude);
    const QString city = in.place.section(QLatin1Char(','), 0, 0).trimmed();
    // The last comma part is the country, so "Pune, Maharashtra, India" gives Pune and India. A
    // place ending in a comma yields an empty country, shown as no value rather than the guess.
    const QString country = in.place.contains(QLatin1Char(',')) ? in.place.section(QLatin1Char(','), -1).trimmed()
                                                                 : guess.country;
    const QString zone = in.timezoneName.isEmpty() ? guess.label : in.timezoneName;
    // The sign becomes the hemisphere letter, so -33.8688 reads "33.8688° S". Zero counts as north
    // or east.
    const auto coord = [](double x, QChar pos, QChar neg) {
        return QStringLiteral("%1° %2").arg(QString::number(std::fabs(x), 'f', 4)).arg(x >= 0 ? pos : neg);
    };
    // For a relocated chart the place field holds the current city, so the birthplace gets a row
    // of its own, together with the birth time.
    if (v.relocated)
        v.rows.append({QStringLiteral("Birth Place"),
                       QStringLiteral("%1 (%2)").arg(in.birthPlace.value_or(in.place), birthTimeShown(birth, in))});
    v.rows.append({v.relocated ? QStringLiteral("Current City") : QStringLiteral("City"), city.isEmpty() ? kNoValue : city});
    const QString date = birthDateShown(birth, in), time = birthTimeShown(birth, in);
    v.rows.append({QStringLiteral("Date"), date.isEmpty() ? kNoValue : date});
    v.rows.append({QStringLiteral("Time"), time.isEmpty() ? kNoValue : time});
    v.rows.append({QStringLiteral("Country"), country.isEmpty() ? kNoValue : country});
    v.rows.append({QStringLiteral("Latitude"), coord(in.latitude, QLatin1Char('N'), QLatin1Char('S'))});
    v.rows.append({QStringLiteral("Longitude"), coord(in.longitude, QLatin1Char('E'), QLatin1Char('W'))});
    v.rows.append({QStringLiteral("Timezone"), zone});
    // Uses the numeric zone offset of the input; a guessed zone label does not change it.
    v.rows.append({QStringLiteral("LMT Correction"), lmtCorrection(in.longitude, in.timezone)});
    return v;
}

// Unlike birthDate, this rolls nothing over: 31/02/2020 gives none. Dates with slashes are read
// day first. In the ISO form a time and offset are accepted but ignored, so the calendar day stays
// as written, with no shift between zones.
std::optional<QDate> readDashaDate(const QString &text)
{
    const QString t = text.trimmed();
    static const QRegularExpression dmy(QStringLiteral("\\A(\\d{1,2})/(\\d{1,2})/(\\d{4})\\z"));
    if (const auto m = dmy.match(t); m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    static const QRegularExpression iso(QStringLiteral("\\A(\\d{4})-(\\d{2})-(\\d{2})(?:[T ][0-9:.]+(?:Z|[+-]\\d{2}:?\\d{2})?)?\\z"));
    if (const auto m = iso.match(t); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> runningDashaIndex(const QList<Dasha> &dashas, const QDate &today)
{
    for (int i = 0; i < dashas.size(); ++i) {
        const auto start = readDashaDate(dashas[i].startDate);
        const auto end = readDashaDate(dashas[i].endDate);
        // Both ends count as inside. When one row ends on the day the next begins, the earlier row
        // is returned for that day.
        if (start && end && *start <= today && today <= *end)
            return i;
    }
    return std::nullopt;
}

DashaCardView dashaCardView(const KundliResult &chart, const std::optional<BirthMoment> &birth, const QDateTime &now)
{
    DashaCardView v;
    // The periods of the one Vimshottari engine, timed at `now`, their dates
    // read on the birth place's clock.
    // A chart without a Moon of its own and without periods gives none: the
    // card names nothing the chart does not hold.
    const std::optional<Planet> moon = VimshottariDashaService::findMoon(chart.planets);
    // A Moon entry without a position does not count as a Moon here.
    const bool hasMoon = moon && planetLongitude(*moon).has_value();
    // The engine and the balance below use the same instant, so the running period and its
    // remaining time agree.
    const FixedClock at(now);
    const VimshottariCalculationResult t =
        birth && (hasMoon || !chart.dashas.isEmpty())
            ? VimshottariDashaService::calculate(*birth, chart.planets, chart.dashas, at)
            : VimshottariCalculationResult{};
    // Also reached when the birth moment is unknown, since the engine is then not called and the
    // result is empty.
    if (t.mahadashas.isEmpty()) {
        v.emptyNote = QStringLiteral("This chart carries no Vimshottari periods, so no running Mahadasha can be named.");
        return v;
    }
    // The line names the period running now; a timeline that does not reach
    // now names none rather than the first.
    v.activeLine = QStringLiteral("Active Mahadasha: ") + (t.runningMahadasha ? t.runningMahadasha->planet : kNoValue);
    // The balance is what is left of that running period.
    if (t.runningMahadasha) {
        // Milliseconds are turned into years of 365.25 days, so 63115200000 ms, or 730.5 days,
        // gives 2.0.
        const double left = double(t.runningMahadasha->endMs - now.toMSecsSinceEpoch()) / (365.25 * 86400000.0);
        v.balance = QStringLiteral("Bal: ") + dasha::oneDecimal(std::max(left, 0.0)) + QStringLiteral(" Years");
    }
    // A shorter timeline gives fewer rows. Each date is written with its own period's UTC offset.
    for (const VimshottariMahadasha &m : t.mahadashas.mid(0, 9))
        v.rows.append({QStringLiteral("Mahadasha"), m.planet, dasha::dateText(m.startMs, m.utcOffsetSeconds),
                       dasha::dateText(m.endMs, m.utcOffsetSeconds)});
    return v;
}

QList<StrengthLine> strengthLines(const KundliResult &chart)
{
    QList<StrengthLine> out;
    for (const VimsopakaStrengthItem &item : AstroVimsopaka::calculate(chart)) {
        // The engine scores a missing graha as if it stood at 15° Aries; that
        // score is not this chart's, so it is not shown.
        const bool present = std::any_of(chart.planets.begin(), chart.planets.end(), [&](const Planet &p) {
            return p.name.compare(item.planet, Qt::CaseInsensitive) == 0 && planetLongitude(p).has_value();
        });
        // Scores run out of 20, so 15 fills 0.75 of the bar. A graha the chart lacks, or holds
        // without a position, keeps its line with no value and an empty bar.
        StrengthLine l{item.planet, present ? _twoDecimals(item.score) : kNoValue,
                       present ? std::clamp(item.score / 20.0, 0.0, 1.0) : 0.0, item.color};
        out.append(l);
    }
    return out;
}

} // namespace vt
