#include "services/mantra_service.h"

#include "services/api_service.h"
#include "services/preferences.h"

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
    const QStringList next = MantraLibrary::toggledFavorite(current, id);
    m_prefs.setStringList(kFavoritesKey, next);
    return next;
}

} // namespace vt
