#pragma once
#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// What the shell reads of the account client, in one place.
namespace vt {

struct AppServices;

namespace account {

QCoro::Task<void> init(const AppServices &s);
bool isLoggedIn(const AppServices &s);
QString username(const AppServices &s);
QString userEmail(const AppServices &s);
bool isSaasClient(const AppServices &s);
// The active birth data held in memory (never read from the preference store), or nothing.
std::optional<QJsonObject> activeBirthData(const AppServices &s);
QCoro::Task<QJsonObject> advancedPanchang(const AppServices &s, double lat, double lon);
QCoro::Task<void> logout(const AppServices &s);
// Runs f after every change of the account client, while ctx lives.
void onChanged(const AppServices &s, QObject *ctx, std::function<void()> f);

} // namespace account
} // namespace vt
