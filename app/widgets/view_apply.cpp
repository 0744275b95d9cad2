#include "widgets/view_apply.h"

#include "services/translation_service.h"

#include <memory>

namespace vt {

PartSlot::PartSlot(QWidget *parent) : QWidget(parent), m_box(new QVBoxLayout(this))
{
    m_box->setContentsMargins(0, 0, 0, 0);
    m_box->setSpacing(0);
}

bool PartSlot::apply(const QString &key, const Make &make)
{
    if (m_valid && key == m_key)
        return false;
    // The new part goes in before the old one leaves: the page never lays out
    // without it, so its height (and the page's scroll position) holds.
    QWidget *next = make(this);
    if (next) {
        m_box->addWidget(next);
        if (isVisible())
            next->show();
    }
    if (m_part) {
        m_box->removeWidget(m_part);
        m_part->hide();
        m_part->deleteLater();
    }
    m_part = next;
    m_key = key;
    m_valid = true;
    return true;
}

void onLanguageSwitch(QObject *context, TranslationService &service, std::function<void()> apply)
{
    auto last = std::make_shared<QString>(service.currentLang());
    QObject::connect(&service, &TranslationService::changed, context, [&service, last, apply = std::move(apply)] {
        if (service.currentLang() == *last)
            return;
        *last = service.currentLang();
        apply();
    });
}

} // namespace vt
