#pragma once
#include "services/mantra_library.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

// The mantra library's sources: the server's list through ApiService merged
// behind the built-in mantras, the favourites in the preference store, and
// the audio addresses on the product web host.
namespace vt {

class ApiService;
class Preferences;

class MantraService {
public:
    static inline const QString kFavoritesKey = QStringLiteral("morvik_fav_mantras");

    MantraService(ApiService &api, Preferences &prefs, QString productBase);

    // The built-in mantras then the server's new ones; the built-in ones
    // alone on any failure of the server list.
    QCoro::Task<QList<MantraPtr>> fetchMantras();

    // The stored favourite ids in the order they were made favourites.
    QStringList favorites() const;
    // Adds or removes `id` and stores the whole list; the new list (shown
    // even when the store could not write it).
    QStringList toggleFavorite(const QStringList &current, const QString &id);

    QString audioAddress(const Mantra &m) const { return MantraLibrary::audioAddress(m.audioUrl, m_productBase); }

private:
    ApiService &m_api;
    Preferences &m_prefs;
    QString m_productBase;
};

} // namespace vt
