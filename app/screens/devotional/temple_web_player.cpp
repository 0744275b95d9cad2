/*
 * Builds the embedded player view and decides where its page may navigate. make() gives a view
 * with a restricted page, or null, and load() hands that page its base and allowed prefix before
 * the html. From then on the navigation requests of the page pass through navigationAnswer(),
 * which lets them load, refuses them, or has openOutside() pass them to the system browser. In a
 * build without the web engine make() gives null and load() does nothing.
 */
#include "screens/devotional/temple_web_player.h"

#include "models/temple_model.h"
#include "services/platform_channels.h"

#include <QCoroTask>
#include <QDebug>
#include <QWidget>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

#if defined(VT_HAVE_WEBENGINE)
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#endif

namespace vt::temple_player {

namespace {

// Takes the url by value because the coroutine can outlive the reference its caller holds. The
// request ends silently when externalAddress() gives nothing or the launcher reports that it
// cannot open the address.
QCoro::Task<void> openOutside(QUrl url) {
    const auto safe = temples::externalAddress(url.toString());
    if (!safe) co_return;
    UrlLauncher &launcher = urlLauncher();
    if (!co_await launcher.canLaunch(*safe)) co_return;
    co_await launcher.launchUrl(*safe, LaunchMode::ExternalApplication);
}

#if defined(VT_HAVE_WEBENGINE)
// Keeps the player on the video site's embed address; anything else opens in
// the system browser.
class PlayerPage : public QWebEnginePage {
public:
    explicit PlayerPage(QObject *parent) : QWebEnginePage(parent) {}
    QString allowedPrefix;
    QUrl base;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
        const NavigationKind kind =
            type == NavigationTypeLinkClicked ? NavigationKind::LinkClicked : NavigationKind::Other;
        switch (navigationAnswer(url, kind, isMainFrame, base, allowedPrefix)) {
        case NavigationAnswer::Load: return true;
        // False here as well: the view stays on its page while the browser takes the address.
        case NavigationAnswer::OpenOutside: QCoro::connect(openOutside(url), this, [] {}); return false;
        case NavigationAnswer::Refuse: return false;
        }
        return false;
    }
    // A link meant for a new window goes to the system browser instead.
    QWebEnginePage *createWindow(WebWindowType) override {
        auto *catcher = new PlayerPage(this);
        catcher->allowedPrefix = QStringLiteral("\x01"); // matches nothing
        connect(catcher, &QWebEnginePage::urlChanged, catcher, [catcher](const QUrl &) { catcher->deleteLater(); });
        return catcher;
    }
};
#endif

} // namespace

// An empty base or prefix matches nothing, so before load() only data: addresses pass. The prefix
// counts for nested frames only: an address under it loads in a frame, but the same address
// clicked in the main frame gives OpenOutside, and a script sending the main frame there gives
// Refuse.
NavigationAnswer navigationAnswer(const QUrl &url, NavigationKind kind, bool isMainFrame, const QUrl &base,
                                  const QString &allowedPrefix) {
    if (url.scheme() == QLatin1String("data") || (!base.isEmpty() && url == base)
        || (!isMainFrame && !allowedPrefix.isEmpty() && url.toString().startsWith(allowedPrefix)))
        return NavigationAnswer::Load;
    // Only the user's own click on the page leaves for the browser.
    if (kind == NavigationKind::LinkClicked && isMainFrame) return NavigationAnswer::OpenOutside;
    return NavigationAnswer::Refuse;
}

QWidget *make(QWidget *parent) {
    if (qEnvironmentVariable("VT_NO_WEB_VIEW", QStringLiteral("0")) != QLatin1String("0")) return nullptr;
#if defined(VT_HAVE_WEBENGINE)
#if defined(Q_OS_UNIX)
    // The browser engine aborts the whole program when started as root with its sandbox on.
    if (::geteuid() == 0 && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
        return nullptr;
#endif
    try {
        auto *view = new QWebEngineView(parent);
        // The view is the parent of the page, so the page is destroyed with it.
        auto *page = new PlayerPage(view);
        QWebEngineSettings *s = page->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        // Lets playback start without a click inside the page.
        s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        view->setPage(page);
        return view;
    } catch (...) {
        qDebug() << "No web view for the temple player";
        return nullptr;
    }
#else
    Q_UNUSED(parent);
    return nullptr;
#endif
}

void load(QWidget *view, const QString &html, const QUrl &base, const QString &allowedPrefix) {
#if defined(VT_HAVE_WEBENGINE)
    // The cast fails for null too, so a null from make() ends here.
    auto *v = qobject_cast<QWebEngineView *>(view);
    if (!v) return;
    // PlayerPage has no Q_OBJECT, hence dynamic_cast. Both fields are set before setHtml() so that
    // navigations started by this load are judged by the new values and not by those of the
    // previous one.
    if (auto *p = dynamic_cast<PlayerPage *>(v->page())) {
        p->allowedPrefix = allowedPrefix;
        p->base = base;
    }
    v->setHtml(html, base);
#else
    Q_UNUSED(view);
    Q_UNUSED(html);
    Q_UNUSED(base);
    Q_UNUSED(allowedPrefix);
#endif
}

} // namespace vt::temple_player
