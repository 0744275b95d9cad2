#pragma once
#include "widgets/navigator.h"

#include <QString>
#include <QStringList>
#include <functional>

// What a route key does on the home screen: the rules of the dispatcher as a
// pure function, and the screens the shell can open.
namespace vt {

// The name shown for a screen (its title).
QString screenTitle(ScreenId id);

struct RouteEffect {
    enum class Kind { None, ImportDialog, SelectTab, Push, ResultModule };
    Kind kind = Kind::None;
    int tab = -1;       // SelectTab
    ScreenRequest push; // Push (MatchMaking gets its callback from the caller)
    int resultTab = -1; // ResultModule
};

RouteEffect resolveRoute(const QString &key);
// Every key some rule takes, in rule order (76).
const QStringList &allRouteKeys();

// Where the dispatcher's effects land; the home screen is one, tests record.
class RouteTarget {
public:
    virtual ~RouteTarget() = default;
    virtual void selectTab(int index) = 0;
    virtual void pushScreen(const ScreenRequest &request) = 0;
    virtual void openImportDialog() = 0;
    // Sets the pending result tab, renews the Kundli form and selects tab 2.
    virtual void openResultModule(int resultTab) = 0;
};

// Applies one key; `self` is the dispatcher handed to the matchmaking screen.
void dispatchRoute(const QString &key, RouteTarget &target, std::function<void(const QString &)> self = {});

} // namespace vt
