#pragma once
#include <QString>
#include <functional>
#include <memory>

// The services a view needs, created once by the application root and handed
// down to every screen. The observable ones (account client, translation,
// temples) are QObjects with a changed() signal; the rest are the I/O seams.
namespace vt {

class ApiService;
class TranslationService;
class TempleService;
class Preferences;
class Http;
class Clock;
class Assets;

struct AppServices {
    // The account client: made at its first lookup (the splash screen's) and
    // kept for the life of the root. Null when the root has none (some tests).
    ApiService *api() const;
    // How the root makes it; shared by the copies of this record.
    struct LazyApi {
        std::function<std::shared_ptr<ApiService>()> make;
        std::shared_ptr<ApiService> instance;
    };
    std::shared_ptr<LazyApi> lazyApi;

    TranslationService *translation = nullptr;
    TempleService *temples = nullptr;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Http> http;
    std::shared_ptr<const Assets> assets;
    const Clock *clock = nullptr;
    // Base address of the product web host (horoscope texts); tests point it at the fake server.
    QString productBaseUrl;
};

} // namespace vt
