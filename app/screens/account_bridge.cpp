#include "screens/account_bridge.h"

#include "services/app_services.h"

// Until the account client is part of the program the shell runs as a guest:
// no session, no birth data, and a live panchang that answers like a failed call.
namespace vt::account {

QCoro::Task<void> init(const AppServices &) { co_return; }
bool isLoggedIn(const AppServices &) { return false; }
QString username(const AppServices &) { return {}; }
QString userEmail(const AppServices &) { return {}; }
bool isSaasClient(const AppServices &) { return false; }
std::optional<QJsonObject> activeBirthData(const AppServices &) { return std::nullopt; }

QCoro::Task<QJsonObject> advancedPanchang(const AppServices &, double, double) {
    co_return QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("Network error")}};
}

QCoro::Task<void> logout(const AppServices &) { co_return; }
void onChanged(const AppServices &, QObject *, std::function<void()>) {}

} // namespace vt::account
