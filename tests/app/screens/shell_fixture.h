#pragma once
#include "services/app_services.h"
#include "services/assets.h"
#include "services/clock.h"
#include "services/preferences.h"
#include "services/temple_service.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"

#include <QStringList>
#include <QWidget>

#include <QDateTime>
#include <memory>

// Services for views under test: memory preferences, the source tree's assets,
// a fixed clock and no network.
namespace vt::test {

inline AppServices testServices(std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>()) {
    static FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC));
    AppServices s;
    s.preferences = std::move(prefs);
    s.assets = std::make_shared<FileAssets>(QStringLiteral(VT_SOURCE_DIR "/assets"));
    s.clock = &clock;
    s.temples = &TempleService::instance();
    s.productBaseUrl = QStringLiteral("http://127.0.0.1:9");
    return s;
}

// A window holding a root navigator, as the application root has.
struct Window {
    NavigationStack nav;
    Window() {
        nav.resize(1280, 720);
        nav.show();
    }
};

// A shell that records what views ask of it; put it first on a Window's navigator.
struct RecordingNavigator : QWidget, Navigator {
    QList<int> homeTabs;
    QStringList keys;
    QList<ScreenId> opened;
    QList<Dialog> dialogs;
    QStringList questions;
    void showHomeTab(int index) override {
        homeTabs << index;
        if (auto *nav = NavigationStack::root(this)) nav->popToFirst();
    }
    void navigate(const QString &key) override { keys << key; }
    void open(QWidget *, const ScreenRequest &r) override { opened << r.screen; }
    void openDialog(QWidget *, Dialog d) override { dialogs << d; }
    void askAstrologer(QWidget *, const QString &q) override { questions << q; }
};

} // namespace vt::test
