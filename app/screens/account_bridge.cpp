#include "screens/account_bridge.h"

#include "services/api_service.h"
#include "services/app_services.h"

// The shell's view of the account client. The reads do not make the client:
// until something has made it (the splash screen's init) the user is a guest
// with no birth data.
namespace vt::account {

QCoro::Task<void> init(const AppServices &s) {
    co_await s.api->init();
}

bool isLoggedIn(const AppServices &s) {
    ApiService *api = s.api.existing();
    return api && api->isLoggedIn();
}

QString username(const AppServices &s) {
    ApiService *api = s.api.existing();
    return api ? api->username() : QString();
}

QString userEmail(const AppServices &s) {
    ApiService *api = s.api.existing();
    return api ? api->userEmail() : QString();
}

bool isSaasClient(const AppServices &s) {
    ApiService *api = s.api.existing();
    return api && api->isSaasClient();
}

std::optional<QJsonObject> activeBirthData(const AppServices &s) {
    ApiService *api = s.api.existing();
    return api ? api->heldBirthData() : std::nullopt;
}

QCoro::Task<QJsonObject> advancedPanchang(const AppServices &s, double lat, double lon) {
    co_return co_await s.api->getAdvancedPanchang(lat, lon);
}

QCoro::Task<void> logout(const AppServices &s) {
    co_await s.api->logout();
}

void onChanged(const AppServices &s, QObject *ctx, std::function<void()> f) {
    QObject::connect(s.api.get(), &ApiService::changed, ctx, [f] { f(); });
}

} // namespace vt::account
