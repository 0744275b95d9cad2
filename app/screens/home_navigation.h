#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// Process-wide navigation values shared by the home screen and the screens it
// opens (UI thread only): the tab selector the home screen installs, the
// result module and new-profile request handed to the Kundli form, the route
// keys of the result modules, and the route stream.
namespace vt::nav {

// Empty until a home screen installs one; the latest home screen wins.
std::function<void(int)> &homeTabSelector();
// The result module the next Kundli form opens on (0: its own initial tab).
int &pendingResultTab();
bool &pendingNewProfileRequest();

// Route key of a result module -> index of the result screen's module tab.
const QHash<QString, int> &resultTabKeys();
// The result screen's module tab titles, by index (26).
const QStringList &resultTabTitles();

// A broadcast stream of route keys; the home screen listens, nothing writes.
class RouteStream : public QObject {
    Q_OBJECT
public:
    static RouteStream &instance();
signals:
    void route(const QString &key);
};

} // namespace vt::nav
