#pragma once
#include <QStringView>
#include <functional>

class QWidget;

// The product's wordmark picture at a given height; where the picture is
// missing, a gold icon beside the word "Veltrana".
namespace vt {

class Assets;

struct BrandLogoFallback {
    QStringView icon = u"auto_awesome";
    int textPx = 22; // the icon is 2 px larger
};

QWidget *brandLogo(const Assets *assets, int height, BrandLogoFallback fallback = {}, QWidget *parent = nullptr);
// With a fallback of the caller's own making.
QWidget *brandLogo(const Assets *assets, int height, std::function<QWidget *()> fallback, QWidget *parent = nullptr,
                   int maxWidth = 0);

} // namespace vt
