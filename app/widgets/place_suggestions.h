#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

class QObject;

namespace vt {

class PlaceSearch;

// What a place field lists under it: the places found for its text and
// whether a search is on. Every keystroke starts a search; only the latest
// one sets the list.
class PlaceSuggestions {
public:
    const QList<QJsonObject> &found() const { return m_found; }
    bool searching() const { return m_searching; }
    // Counts the searches started and the lists dropped.
    int serial() const { return m_serial; }
    // Drops the list and the answer of any search on its way.
    void clear();
    // The places for `text` (none under two letters), at most `limit`.
    // `changed` follows every change of the state. Once `owner` is gone, or
    // `wanted` says no, the answer is dropped unseen.
    QCoro::Task<void> search(QObject *owner, PlaceSearch &places, QString text, int limit,
                             std::function<void()> changed, std::function<bool()> wanted = {});

private:
    QList<QJsonObject> m_found;
    bool m_searching = false;
    int m_serial = 0;
};

} // namespace vt
