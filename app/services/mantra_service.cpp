#include "services/mantra_service.h"

#include "services/api_service.h"
#include "services/preferences.h"

#include <QJsonArray>

namespace vt {

MantraService::MantraService(ApiService &api, Preferences &prefs, QString productBase)
    : m_api(api), m_prefs(prefs), m_productBase(std::move(productBase))
{
}

QCoro::Task<QList<MantraPtr>> MantraService::fetchMantras()
{
    const QJsonObject reply = co_await m_api.getMantras();
    co_return MantraLibrary::mergeServerReply(reply);
}

QStringList MantraService::favorites() const
{
    return m_prefs.getStringList(kFavoritesKey).value_or(QStringList());
}

QStringList MantraService::toggleFavorite(const QStringList &current, const QString &id)
{
    // The tap sets this mantra's mark in the list as the file holds it now, so
    // another running copy's marks stay.
    const bool favourite = !current.contains(id);
    m_prefs.update(kFavoritesKey, [id, favourite](const std::optional<QJsonValue> &stored) -> std::optional<QJsonValue> {
        QStringList list;
        if (stored && stored->isArray())
            for (const QJsonValue &v : stored->toArray())
                if (v.isString()) list << v.toString();
        if (list.contains(id) != favourite) list = MantraLibrary::toggledFavorite(list, id);
        return QJsonArray::fromStringList(list);
    });
    QStringList next = MantraLibrary::toggledFavorite(current, id);
    // What the store holds now, with this tap: the other copies' marks too.
    for (const QString &f : favorites())
        if (!next.contains(f) && f != id) next << f;
    return next;
}

} // namespace vt
