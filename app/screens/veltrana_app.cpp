/*
 * Wires the application's services together, puts up the root widget and takes startup as far as
 * the home screen. The static functions need no instance: one assembles the default service
 * bundle, the other applies fonts and theme. An instance then keeps its own copy of the bundle and
 * an empty navigation stack until start() has awaited the translation service. Only then is the
 * splash screen pushed, and its callback builds the home screen for the index it receives. Those
 * callbacks read the bundle through a pointer into this widget, so the widget has to outlive them.
 */
#include "screens/veltrana_app.h"

#include "build_config.h"
#include "screens/home_screen.h"
#include "screens/splash_screen.h"
#include "services/chart_workspace_service.h"
#include "services/api_service.h"
#include "services/assets.h"
#include "services/secret_store.h"
#include "services/clock.h"
#include "services/font_service.h"
#include "services/http_client.h"
#include "services/offline_city_service.h"
#include "services/preferences.h"
#include "services/temple_service.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/layout_util.h"
#include "widgets/navigation_stack.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QLocale>
#include <QStandardPaths>
#include <QPainter>
#include <QVBoxLayout>


namespace vt {

VeltranaApp::VeltranaApp(AppServices services, QWidget *parent) : QWidget(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("VeltranaApp"));
    setWindowTitle(QStringLiteral("Veltrana"));
    // Tests the member, because the parameter has already been moved from. The check vanishes in
    // builds without assertions.
    Q_ASSERT_X(m_services.isComplete(), "VeltranaApp", "the root needs every service");
    // Views that are handed no service follow the root's.
    useTranslation(*m_services.translation);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    m_nav = new NavigationStack(this);
    col->addWidget(m_nav);
    fillBackground(this, AppTheme::color(AppTheme::splashBg));
}

VeltranaApp::~VeltranaApp() = default;

AppServices VeltranaApp::defaultServices() {
    AppServices s;
    s.preferences = std::make_shared<JsonFilePreferences>(JsonFilePreferences::defaultPath());
    s.http = std::make_shared<NetworkHttp>();
    s.assets = std::make_shared<FileAssets>(FileAssets::defaultRoot());
    s.clock = &SystemClock::instance();
    s.temples = &TempleService::instance();
    s.temples->setHttp(s.http);
    s.workspace = &ChartWorkspaceService::instance();
    // The process-wide translation service works with the same seams.
    TranslationService::configure({.preferences = s.preferences, .assets = s.assets, .http = s.http});
    s.translation = &TranslationService::instance();
    s.productBaseUrl = QString::fromLatin1(build::kProductBaseUrl);
    s.cities = std::make_shared<OfflineCityService>(s.http, s.preferences);
    // The account client is made when a view first asks for it (the splash screen).
    auto secrets = std::make_shared<KeychainSecretStore>();
    s.secrets = secrets;
    auto lazy = std::make_shared<AppServices::LazyApi>();
    // Copied into locals because the maker below runs after this function has returned `s`. The
    // shared pointers keep their objects alive as long as the maker exists; the clock and the
    // translation service are process-wide instances held by plain pointer.
    std::shared_ptr<Http> http = s.http;
    std::shared_ptr<Preferences> prefs = s.preferences;
    const Clock *clock = s.clock;
    TranslationService *translation = s.translation;
    lazy->make = [http, prefs, clock, secrets, translation] {
        auto api = std::make_shared<ApiService>(*http, *prefs, *clock, *secrets);
        api->setTranslator(ApiTranslator::of(*translation));
        return api;
    };
    s.api.lazy = lazy;
    return s;
}

void VeltranaApp::applyTheme(const AppServices &services, QString fontFolder) {
    if (fontFolder.isEmpty()) fontFolder = FileAssets::defaultRoot() + QStringLiteral("/fonts");
    // The toolkit's own texts stay English whatever the UI language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FontService::loadFontsFrom(fontFolder);
    AppTheme::apply(*qApp);
    if (!AppTheme::poppinsLoaded()) {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/fonts");
        std::shared_ptr<Http> http = services.http;
        // The coroutine takes its values as parameters, not captures: parameters are copied into
        // its frame, while captures would die with this temporary lambda at the first suspension.
        // Nobody awaits the task, so the theme is usable at once and is applied again only if the
        // download succeeds.
        [](std::shared_ptr<Http> http, QString folder) -> QCoro::Task<void> {
            if (co_await FontService::ensurePoppins(*http, QString::fromLatin1(build::kFontBaseUrl), folder))
                AppTheme::apply(*qApp);
        }(http, folder);
    }
}

QCoro::Task<void> VeltranaApp::start() {
    // The widget can be destroyed while the coroutine is suspended, so `self` is tested before any
    // member is touched. In that case started() is not emitted.
    QPointer<VeltranaApp> self(this);
    // The UI language is ready before the first screen is built.
    co_await m_services.translation->init();
    if (!self) co_return;
    openSplash();
    emit started();
    co_return;
}

std::optional<QString> setAsideNotice(Preferences &preferences) {
    const std::optional<QString> aside = preferences.takeSetAsideNotice();
    if (!aside) return std::nullopt;
    // The path is joined between two separately translated sentences, so the translation keys stay
    // constant whatever the file is called.
    return ui::tr(QStringLiteral("Your settings file was damaged. It was set aside as")) + QLatin1Char(' ')
           + QDir::toNativeSeparators(*aside) + QStringLiteral(". ")
           + ui::tr(QStringLiteral("Veltrana started with fresh settings."));
}

void VeltranaApp::openSplash() {
    const AppServices *s = &m_services;
    m_nav->push(new SplashScreen(*s, [s](int index) {
        auto *home = new HomeScreen(*s, index);
        // Said once, on the first page the user stays on.
        QTimer::singleShot(0, home, [home, s] {
            // Runs on the next pass of the event loop, after `home` has been returned to the
            // caller. With `home` as the timer's context, nothing runs if it is destroyed first.
            if (const auto notice = setAsideNotice(*s->preferences))
                Snackbar::show(home, *notice, AppTheme::color(AppTheme::toastWarning), 12000);
        });
        return home;
    }));
}

} // namespace vt
