#include "screens/home_navigation.h"
#include "screens/kundli/result_modules.h"

#include <QStringList>

namespace vt::nav {

const QHash<QString, int> &resultTabKeys() {
    // Each module of the table names its own keys.
    static const QHash<QString, int> keys = [] {
        QHash<QString, int> k;
        for (const ResultModule &m : resultModules())
            for (const QString &key : m.routeKeys) k.insert(key, m.index);
        return k;
    }();
    return keys;
}

RouteStream &RouteStream::instance() {
    static RouteStream *s = new RouteStream; // process-wide, never released
    return *s;
}

} // namespace vt::nav
