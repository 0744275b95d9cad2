/*
 * Shows the logo picture through assetImage, with a widget to stand in when it cannot be loaded.
 * The overload taking BrandLogoFallback builds that widget from an icon and a word, then calls the
 * other one without a width limit.
 */
#include "widgets/brand_logo.h"

#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/material_icons.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>

namespace vt {

namespace {
const QString kLogo = QStringLiteral("images/veltrana_full_logo.png");
}

QWidget *brandLogo(const Assets *assets, int height, std::function<QWidget *()> fallback, QWidget *parent,
                   int maxWidth) {
    return assetImage(assets, kLogo, height, std::move(fallback), parent, maxWidth);
}

QWidget *brandLogo(const Assets *assets, int height, BrandLogoFallback fb, QWidget *parent) {
    // Copied into an owning QString, so the lambda does not depend on the storage behind the view.
    const QString icon = fb.icon.toString();
    const int px = fb.textPx;
    return brandLogo(assets, height, [icon, px] {
        // Made without a parent; assetImage sets one if it was given.
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("brandLogoFallback"));
        auto *r = new QHBoxLayout(w);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(icons::label(icon, px + 2, AppTheme::color(AppTheme::gold)));
        r->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = px, .weight = 700, .color = AppTheme::gold}));
        return w;
    }, parent);
}

} // namespace vt
