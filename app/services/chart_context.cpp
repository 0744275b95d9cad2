/*
 * Builds a chart's context by resolving the birth moment once, then derives from it the dates,
 * years and ages that the annual, Lal Kitab and medical readings start from. The functions take
 * the resolved moment first and differ in what they do without it: parse the texts again by a
 * looser rule, use a fixed date or age, or count back from the current year. The ages measure
 * against todayAtBirthPlace, so they follow the context's clock and the birth offset.
 */
#include "services/chart_context.h"

#include "services/varshphal_service.h"
#include "utils/clock.h"

#include <algorithm>
#include <cmath>

namespace vt {

ChartContext ChartContext::of(KundliInputPtr input, KundliResultPtr result, const Clock &clock,
                              TranslationService *translation, const AppServices *services)
{
    ChartContext c;
    // The birth moment has to be read before the move below, which leaves the input pointer null.
    if (input)
        c.birth = BirthMoment::fromInput(*input);
    c.input = std::move(input);
    c.result = std::move(result);
    // Only the address is kept, so the clock must outlive the context and its copies.
    c.clock = &clock;
    c.translation = translation;
    c.services = services;
    return c;
}

QDate ChartContext::todayAtBirthPlace() const
{
    const qint64 now = clock ? clock->now().toMSecsSinceEpoch() : 0;
    if (birth)
        return birth->localDateOf(now);
    // A zone that is not finite counts as 0, because llround has no defined result for it.
    const double zone = input && std::isfinite(input->timezone) ? input->timezone : 0.0;
    // Shifts the instant by the zone in whole seconds: 5.5 hours is 19800 s, so 20:00 UTC already
    // gives the next day's date.
    return CivilDateTime::fromEpochMs(now + qint64(std::llround(zone * 3600.0)) * 1000).date();
}

namespace {

std::optional<int> wholeNumber(QStringView s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// yyyy-MM-dd, dd-MM-yyyy or dd/MM/yyyy with any whole numbers, rolled over;
// the time's parts as far as they read.
std::optional<CivilDateTime> rolledBirthClock(const QString &dob, const QString &tob)
{
    const QChar sep = dob.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('/');
    const QList<QStringView> d = QStringView(dob).split(sep);
    if (d.size() != 3)
        return std::nullopt;
    const auto a = wholeNumber(d[0]), b = wholeNumber(d[1]), c = wholeNumber(d[2]);
    if (!a || !b || !c)
        return std::nullopt;
    // Three or more characters in the first part mark it as the year: 1990-02-01 is year first,
    // while 90-02-01 is read as day 90 of month 2 in year 1.
    const bool yearFirst = d[0].trimmed().size() >= 3;
    const QList<QStringView> t = QStringView(tob).split(QLatin1Char(':'));
    // Each part falls back on its own, so "x:45" becomes 12:45 and an empty time 12:00.
    const int hour = wholeNumber(t.value(0)).value_or(12);
    const int minute = t.size() > 1 ? wholeNumber(t[1]).value_or(0) : 0;
    const int second = t.size() > 2 ? wholeNumber(t[2]).value_or(0) : 0;
    return CivilDateTime::rolled(yearFirst ? *a : *c, *b, yearFirst ? *c : *a, hour, minute, second);
}

} // namespace

std::optional<BirthMoment> varshphalBirthMoment(const ChartContext &context)
{
    if (context.birth || !context.input)
        return context.birth;
    const KundliInput &in = *context.input;
    // Each birth field falls back separately to the plain one.
    const std::optional<CivilDateTime> local = rolledBirthClock(in.birthDob.value_or(in.dob), in.birthTob.value_or(in.tob));
    if (!local)
        return std::nullopt;
    return BirthMoment::at(*local, in.birthLatitude.value_or(in.latitude), in.birthLongitude.value_or(in.longitude),
                           in.birthTimezone.value_or(in.timezone), in.timezoneGiven);
}

int varshphalAgeOr30(const ChartContext &context)
{
    if (!context.birth)
        return 30;
    const CivilDateTime &b = context.birth->local;
    const QDate today = context.todayAtBirthPlace();
    int age = today.year() - b.year;
    // The birthday has not come yet this year: born 15 August 1990, on 14 August 2024 the age is
    // 33, not 34.
    if (today.month() < b.month || (today.month() == b.month && today.day() < b.day))
        --age;
    return std::clamp(age, 0, VarshphalService::kMaxAge);
}

int lalKitabBirthYearOr1990(const ChartContext &context)
{
    return context.birth ? context.birth->local.year : 1990;
}

int lalKitabAge(const ChartContext &context)
{
    // Counts calendar years without looking at the birthday, so someone born in December 1990 is
    // 35 from 1 January 2025.
    const qint64 age = qint64(context.todayAtBirthPlace().year()) - lalKitabBirthYearOr1990(context);
    return int(std::clamp<qint64>(age, 1, 100));
}

} // namespace vt

namespace vt {

LalKitabBirthDate lalKitabBirthDateOr1973(const std::optional<BirthMoment> &birth, const KundliInput &input)
{
    LalKitabBirthDate d;
    if (birth) {
        d.day = birth->local.day, d.month = birth->local.month, d.year = birth->local.year;
        return d;
    }
    const QString dob = input.birthDob.value_or(input.dob);
    const QStringList parts = dob.split(QLatin1Char('-'));
    // A date written with slashes stays one part here and so gives the whole default date.
    if (dob.isEmpty() || parts.size() < 3)
        return d;
    const bool yearFirst = parts[0].size() == 4;
    // A part beyond int range counts as unreadable and keeps its default.
    const auto read = [](const QString &text, int fallback) {
        bool ok = false;
        const int v = text.toInt(&ok, 10);
        return ok ? v : fallback;
    };
    // Each default is still in d when its part is read, so "05-xx-1980" gives 5 December 1980.
    d.year = read(parts[yearFirst ? 0 : 2], d.year);
    d.month = read(parts[1], d.month);
    d.day = read(parts[yearFirst ? 2 : 0], d.day);
    return d;
}

LalKitabBirthDate lalKitabBirthDateOr1973(const ChartContext &context)
{
    // A lasting empty input lets the reference bind when the context has none, without copying
    // either one.
    static const KundliInput none;
    return lalKitabBirthDateOr1973(context.birth, context.input ? *context.input : none);
}

std::optional<BirthMoment> medicalBirthMomentOrDashaStart(const std::optional<BirthMoment> &birth,
                                                          const KundliInput &input, const KundliResult &chart)
{
    if (birth)
        return birth;
    KundliInput in = input;
    in.dob = input.birthDob.value_or(input.dob).trimmed();
    in.tob = input.birthTob.value_or(input.tob).trimmed();
    // Keeps only the date of the dasha's start: "1984-03-05T06:10" and "1984-03-05 06:10" both
    // give 1984-03-05. A date that is present but unreadable is not replaced.
    if (in.dob.isEmpty() && !chart.dashas.isEmpty())
        in.dob = chart.dashas.first().startDate.trimmed().section(QLatin1Char('T'), 0, 0).section(QLatin1Char(' '), 0, 0);
    if (in.tob.isEmpty())
        in.tob = QStringLiteral("12:00");
    // Both pairs of fields carry the same texts, so an empty birthDob cannot hide the date filled
    // in above.
    in.birthDob = in.dob;
    in.birthTob = in.tob;
    return BirthMoment::fromInput(in);
}

int lalKitabDossierBirthYear(const ChartContext &context)
{
    // Without a birth moment the year moves with the calendar, so the dossier's age stays 30.
    return context.birth ? context.birth->local.year : context.todayAtBirthPlace().year() - 30;
}

int lalKitabDossierAge(const ChartContext &context)
{
    const qint64 age = qint64(context.todayAtBirthPlace().year()) - lalKitabDossierBirthYear(context);
    return int(std::clamp<qint64>(age, 1, 100));
}

} // namespace vt
