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
    if (input)
        c.birth = BirthMoment::fromInput(*input);
    c.input = std::move(input);
    c.result = std::move(result);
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
    const double zone = input && std::isfinite(input->timezone) ? input->timezone : 0.0;
    return CivilDateTime::fromEpochMs(now + qint64(std::llround(zone * 3600.0)) * 1000).date();
}

int varshphalAgeOr30(const ChartContext &context)
{
    if (!context.birth)
        return 30;
    const CivilDateTime &b = context.birth->local;
    const QDate today = context.todayAtBirthPlace();
    int age = today.year() - b.year;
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
    const qint64 age = qint64(context.todayAtBirthPlace().year()) - lalKitabBirthYearOr1990(context);
    return int(std::clamp<qint64>(age, 1, 100));
}

} // namespace vt
