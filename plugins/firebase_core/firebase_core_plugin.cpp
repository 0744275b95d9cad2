// Firebase core: the desktop kit is not available, so this answers the core
// channel's initialisation calls and nothing else. Apps initialised here are
// remembered so that a later core initialisation lists them.
#include "vt_plugins/firebase_core_plugin.h"
#include "plugin_support.h"

#include <QJsonArray>
#include <map>
#include <memory>

namespace {

// Stands in when a call gives no app name.
constexpr auto kDefaultAppName = "[DEFAULT]";

// Both calls build their records here, so an app listed later has the same shape as the reply to
// its own initialisation.
QJsonObject appRecord(const QString &name, const QJsonObject &options) {
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("options"), options},
                       {QStringLiteral("isAutomaticDataCollectionEnabled"), false},
                       {QStringLiteral("pluginConstants"), QJsonObject{}}};
}

} // namespace

extern "C" void VtFirebaseCorePluginRegisterWithRegistrar(VtPluginRegistrarRef registrar) {
    // Shared ownership keeps one map for all copies of the handler, and lets the lambda change it
    // although its captures are const. Each registration starts with an empty map.
    auto apps = std::make_shared<std::map<QString, QJsonObject>>();
    vt::plugins::setMethodHandler(
        registrar, QStringLiteral(VT_FIREBASE_CORE_CHANNEL),
        [apps](const vt::engine::MethodCall &call, const vt::engine::MethodResult &result) {
            if (call.method == QLatin1String("Firebase#initializeCore")) {
                QJsonArray list;
                // The map is ordered by key, so apps are listed by name and not in the order they
                // were initialised.
                for (const auto &[name, options] : *apps) list.append(appRecord(name, options));
                result.success(list);
            } else if (call.method == QLatin1String("Firebase#initializeApp")) {
                const auto args = call.args.toObject();
                QString name = args.value(QStringLiteral("appName")).toString();
                // A missing name and one that is not a string both read as empty.
                if (name.isEmpty()) name = QString::fromLatin1(kDefaultAppName);
                // Initialising a name again replaces its stored options without an error.
                const auto options = args.value(QStringLiteral("options")).toObject();
                (*apps)[name] = options;
                result.success(appRecord(name, options));
            } else {
                result.notImplemented();
            }
        });
}
