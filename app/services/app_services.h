#pragma once
#include "utils/timers.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The services a view needs, created once by the application root and handed
// down to every screen. The observable ones (account client, translation,
// temples) are QObjects with a changed() signal; the rest are the I/O seams.
//
// Complete once built: every member is set, so a view never tests one for
// null nor falls back to a global. The root builds it (VeltranaApp::
// defaultServices), tests build it of fakes (test::testServices). Views hold
// it by reference (const AppServices &): the root's record outlives them all.
namespace vt {

class ApiService;
class TranslationService;
class TempleService;
class Preferences;
class Http;
class Clock;
class Assets;
class ChartWorkspaceService;
class OfflineCityService;
class SecretStore;

struct AppServices {
    // How the root makes the account client; shared by the copies of this record.
    struct LazyApi {
        std::function<std::shared_ptr<ApiService>()> make;
        std::shared_ptr<ApiService> instance;
    };
    // The account client: made at its first lookup (the splash screen's) and
    // kept for the life of the root; use it as a pointer (services.api->...).
    struct ApiHandle {
        std::shared_ptr<LazyApi> lazy;
        ApiService *get() const;
        ApiService *operator->() const { return get(); }
        operator ApiService *() const { return get(); }
        // An instance owned elsewhere (a test's, for instance); null clears it.
        ApiHandle &operator=(ApiService *p) {
            lazy = std::make_shared<LazyApi>();
            if (p) lazy->instance = std::shared_ptr<ApiService>(p, [](ApiService *) {});
            return *this;
        }
        // Whether it exists already, without making it.
        ApiService *existing() const { return lazy && lazy->instance ? lazy->instance.get() : nullptr; }
    };
    ApiHandle api;

    TranslationService *translation = nullptr;
    TempleService *temples = nullptr;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Http> http;
    std::shared_ptr<const Assets> assets;
    const Clock *clock = nullptr;
    // Where views get their timers (play steps, debounces); tests fire them by hand.
    const Timers *timers = &Timers::real();
    // The open charts (the root's is the process-wide one; a test's is its own).
    ChartWorkspaceService *workspace = nullptr;
    // Place search of every place field (atlas, found places, online geocoding).
    std::shared_ptr<OfflineCityService> cities;
    // Base address of the product web host (horoscope texts); tests point it at the fake server.
    QString productBaseUrl;
    // The credential store (the session tokens, the AI astrologer's model key); may be null in tests.
    std::shared_ptr<SecretStore> secrets;
    // Objects the record keeps alive for its holders (a test's fakes).
    std::vector<std::shared_ptr<void>> owned;

    // Every member set (the account client can be made).
    bool isComplete() const;
};

} // namespace vt
