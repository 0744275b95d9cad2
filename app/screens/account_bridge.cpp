#include "screens/account_bridge.h"

#include "services/api_service.h"
#include "services/app_services.h"

// The shell's view of the account client; without one (a root made for a
// test) it is a guest with no birth data whose live panchang fails like a
// network failure.
namespace vt::account {

QCoro::Task<void> init(const AppServices &s) {
    if (ApiService *api = s.api.get()) co_await api->init();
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
    if (ApiService *api = s.api.get()) co_return co_await api->getAdvancedPanchang(lat, lon);
    co_return QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("Network error")}};
}

QCoro::Task<void> logout(const AppServices &s) {
    if (ApiService *api = s.api.get()) co_await api->logout();
}

void onChanged(const AppServices &s, QObject *ctx, std::function<void()> f) {
    if (ApiService *api = s.api.get()) QObject::connect(api, &ApiService::changed, ctx, [f] { f(); });
}

} // namespace vt::account
