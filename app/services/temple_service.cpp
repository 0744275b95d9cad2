#include "services/temple_service.h"

namespace vt {

TempleService &TempleService::instance() {
    static TempleService *s = new TempleService; // lives for the whole process
    return *s;
}

void TempleService::setTemples(QJsonArray list) {
    m_temples = std::move(list);
    m_loading = false;
    emit changed();
}

} // namespace vt
