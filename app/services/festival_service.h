#pragma once
#include "models/hindu_festival_model.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

// The festivals of the current year: the maker's festival API first, the
// built-in calendar otherwise; built once per year and process.
namespace vt {

class Http;
class Clock;

class HinduFestivalService {
public:
    // apiBase empty: the build constant.
    HinduFestivalService(std::shared_ptr<Http> http, const Clock *clock, QString apiBase = {});
    // The process-wide instance, made at its first use with these seams.
    static HinduFestivalService &instance(std::shared_ptr<Http> http, const Clock *clock);

    // Sorted by date; never fails. Repeated calls in one year give the cached list.
    QCoro::Task<std::shared_ptr<const QList<HinduFestival>>> getFestivals();
    // What the server's reply yields for the year; nothing when the call failed.
    QCoro::Task<std::optional<QList<HinduFestival>>> fetchRemoteFestivals(int year);
    // The cached list, when one exists for the clock's year.
    std::shared_ptr<const QList<HinduFestival>> cached() const;
    int currentYear() const;

private:
    std::shared_ptr<Http> m_http;
    const Clock *m_clock;
    QString m_apiBase;
    std::shared_ptr<const QList<HinduFestival>> m_cache;
    int m_cacheYear = 0;
};

} // namespace vt
