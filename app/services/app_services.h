#pragma once
#include <QString>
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
    ApiService *api = nullptr;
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
