#pragma once
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/assets.h"
#include "services/chart_workspace_service.h"
#include "services/clock.h"
#include "services/http_client.h"
#include "services/offline_city_service.h"
#include "services/preferences.h"
#include "services/secret_store.h"
#include "services/temple_service.h"
#include "services/translation_service.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"
#include "support/source_dir.h"
#include "support/waits.h"

#include <QStringList>
#include <QWidget>

#include <QCoroTimer>
#include <QDateTime>
#include <QTimer>
#include <memory>

namespace vt::test {

// A network that is never there: every request fails on the next turn of the
// event loop, as without a connection, and is counted.
class OfflineHttp final : public Http {
public:
    QCoro::Task<HttpResponse> send(HttpRequest request) override {
        ++requests;
        QTimer turn;
        turn.setSingleShot(true);
        turn.start(0);
        co_await turn;
        HttpResponse r;
        r.error = HttpResponse::Error::Network;
        r.errorText = QStringLiteral("Connection refused: ") + request.url.host();
        co_return r;
    }
    int requests = 0;
};

// A complete set of services of fakes for views under test: memory
// preferences, the source tree's assets, a fixed clock, no network (an account
// client over it, made when a view first asks), the process-wide translation
// and temple services.
inline AppServices testServices(std::shared_ptr<MemoryPreferences> prefs = std::make_shared<MemoryPreferences>()) {
    static FixedClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC));
    AppServices s;
    s.preferences = prefs;
    s.http = std::make_shared<OfflineHttp>();
    s.assets = std::make_shared<FileAssets>(vt::test::sourceDir() + QStringLiteral("/assets"));
    s.clock = &clock;
    // A workspace of its own, so tests do not see each other's charts.
    auto workspace = std::make_shared<ChartWorkspaceService>();
    s.owned.push_back(workspace);
    s.workspace = workspace.get();
    s.temples = &TempleService::instance();
    s.translation = &TranslationService::instance();
    s.productBaseUrl = QStringLiteral("http://127.0.0.1:9");
    s.cities = std::make_shared<OfflineCityService>(s.http, prefs,
                                                    CityServiceConfig{.geocodeBaseUrl = QStringLiteral("http://127.0.0.1:9")});
    auto secrets = std::make_shared<MemorySecretStore>();
    s.owned.push_back(secrets);
    s.secrets = secrets;
    std::shared_ptr<Http> http = s.http;
    s.api.lazy = std::make_shared<AppServices::LazyApi>();
    s.api.lazy->make = [http, prefs, secrets] {
        ApiService::Config c;
        c.apiBaseUrl = c.transitBaseUrl = c.productBaseUrl = QStringLiteral("http://127.0.0.1:9");
        auto api = std::make_shared<ApiService>(*http, *prefs, clock, *secrets, c);
        api->setTranslator(ApiTranslator::of(TranslationService::instance()));
        return api;
    };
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

// A shell whose saved-charts picker answers at once with `answer` (an empty
// answer: the picker was left without a choice).
struct PickingNavigator : RecordingNavigator {
    QJsonObject answer;
    void open(QWidget *from, const ScreenRequest &r) override {
        RecordingNavigator::open(from, r);
        if (r.onChartPicked) r.onChartPicked(answer);
    }
};

} // namespace vt::test
