#include "services/place_search.h"

namespace vt {

namespace {

// Until the atlas service is linked in, no place is known.
class NoAtlas final : public PlaceSearch {
public:
    QList<QJsonObject> search(const QString &, int) override { return {}; }
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString, int) override { co_return QList<QJsonObject>{}; }
    std::optional<QJsonObject> findBestMatch(const QString &) override { return std::nullopt; }
};

} // namespace

QCoro::Task<QList<QJsonObject>> PlaceSearch::suggest(QString text, int limit)
{
    if (text.trimmed().size() < 2)
        co_return QList<QJsonObject>{};
    bool failed = false;
    QList<QJsonObject> found;
    try {
        found = co_await searchWithFallback(text, limit);
    } catch (const std::exception &) {
        failed = true;
    }
    if (failed)
        found = search(text, limit);
    co_return found;
}

PlaceSearch &PlaceSearch::standard()
{
    static NoAtlas atlas;
    return atlas;
}

} // namespace vt
