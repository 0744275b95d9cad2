#include "services/app_services.h"

namespace vt {

ApiService *AppServices::ApiHandle::get() const {
    if (!lazy) return nullptr;
    if (!lazy->instance && lazy->make) lazy->instance = lazy->make();
    return lazy->instance.get();
}

} // namespace vt
