#include "widgets/place_suggestions.h"

#include "services/place_search.h"

#include <QPointer>

namespace vt {

void PlaceSuggestions::clear()
{
    m_found.clear();
    ++m_serial;
    m_searching = false;
}

QCoro::Task<void> PlaceSuggestions::search(QObject *owner, PlaceSearch &places, QString text, int limit,
                                           std::function<void()> changed, std::function<bool()> wanted)
{
    if (text.trimmed().size() < 2) {
        clear();
        changed();
        co_return;
    }
    const int serial = ++m_serial;
    // This record lives in its owner: after the wait it is touched only while the owner is.
    const QPointer<QObject> alive(owner);
    m_searching = true;
    changed();
    const QList<QJsonObject> found = co_await places.suggest(text, limit);
    if (!alive || (wanted && !wanted()) || serial != m_serial)
        co_return;
    m_found = found;
    m_searching = false;
    changed();
}

} // namespace vt
