// URL launching: hands addresses to the desktop's default application.
#include "vt_plugins/url_launcher_plugin.h"
#include "url_launcher/url_launcher_plugin.h"
#include "plugin_support.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace vt::plugins {

bool canLaunchUrl(const QUrl &url) {
    if (!url.isValid() || url.scheme().isEmpty()) return false;
    // Directories count as existing too.
    if (url.isLocalFile()) return QFileInfo::exists(url.toLocalFile());
    // Other schemes need somewhere to go.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    // "tel:123" passes by its path although it has no host; a bare "tel:" has neither and fails.
    return !url.path().isEmpty() || !url.host().isEmpty();
}

} // namespace vt::plugins

extern "C" void VtUrlLauncherPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar) {
    vt::plugins::setMethodHandler(
        registrar, QStringLiteral(VT_URL_LAUNCHER_CHANNEL),
        [](const vt::engine::MethodCall &call, const vt::engine::MethodResult &result) {
            const bool can = call.method == QLatin1String("canLaunch");
            const bool launch = call.method == QLatin1String("launch");
            // Unknown methods are turned away before the address is read, so they get "not
            // implemented" even without one.
            if (!can && !launch) {
                result.notImplemented();
                return;
            }
            const QString text = vt::plugins::textArg(call, "url");
            // Strict parsing refuses a malformed address, such as one with a raw space, where the
            // tolerant mode would repair it.
            const QUrl url(text, QUrl::StrictMode);
            // A missing "url" argument ends here as well, because textArg gives empty text for it.
            if (text.isEmpty() || !url.isValid()) {
                result.error(QStringLiteral("argument_error"), QStringLiteral("Invalid URL: ") + text);
                return;
            }
            // A well-formed address that cannot be opened, such as a file that does not exist, is
            // answered with false and not with an error. The same holds for "launch", which then
            // never reaches openUrl.
            if (can) {
                result.success(vt::plugins::canLaunchUrl(url));
                return;
            }
            // Both modes open outside the program: there is no in-program browser.
            result.success(vt::plugins::canLaunchUrl(url) && QDesktopServices::openUrl(url));
        });
}
