/*
 * Makes the account client at its first lookup, shared by all copies of the handle, and checks
 * that a services record is ready without making it.
 */
#include "services/app_services.h"

namespace vt {

ApiService *AppServices::ApiHandle::get() const {
    if (!lazy) return nullptr;
    if (!lazy->instance && lazy->make) lazy->instance = lazy->make();
    return lazy->instance.get();
}

bool AppServices::isComplete() const {
    const bool apiReady = api.lazy && (api.lazy->instance || api.lazy->make);
    return apiReady && translation && temples && preferences && http && assets && clock && timers && workspace && cities && !productBaseUrl.isEmpty();
}

} // namespace vt
