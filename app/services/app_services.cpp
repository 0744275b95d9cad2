#include "services/app_services.h"

namespace vt {

ApiService *AppServices::api() const {
    if (!lazyApi) return nullptr;
    if (!lazyApi->instance && lazyApi->make) lazyApi->instance = lazyApi->make();
    return lazyApi->instance.get();
}

} // namespace vt
