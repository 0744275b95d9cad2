#pragma once
#include <QHash>
#include <QObject>
#include <QString>

// The constant tables of navigation and the route stream. What changes while
// the user moves (the tab, the pending result module) belongs to the home
// screen and reaches views through widgets/navigator.h.
namespace vt::nav {

// Route key of a result module -> index of the result screen's module tab.
const QHash<QString, int> &resultTabKeys();

// A broadcast stream of route keys; the home screen listens, nothing writes.
class RouteStream : public QObject {
    Q_OBJECT
public:
    static RouteStream &instance();
signals:
    void route(const QString &key);
};

} // namespace vt::nav
