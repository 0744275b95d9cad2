#pragma once
#include <QPixmap>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vt {

class Assets;

// Pictures among the assets; a picture that is missing or does not decode is
// replaced by the fallback the view names, never by a broken image.
std::optional<QPixmap> assetPixmap(const Assets *assets, const QString &path);
// A label with the picture scaled to `height` (keeping its aspect), or the fallback widget.
// With maxWidth > 0 the picture is also kept within that width ("scaled to fit").
QWidget *assetImage(const Assets *assets, const QString &path, int height, std::function<QWidget *()> fallback,
                    QWidget *parent = nullptr, int maxWidth = 0);
// The picture cropped to a circle of `diameter`.
QPixmap circleCrop(const QPixmap &pm, int diameter);

} // namespace vt
