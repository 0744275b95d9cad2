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
QWidget *assetImage(const Assets *assets, const QString &path, int height, std::function<QWidget *()> fallback,
                    QWidget *parent = nullptr);
// The picture cropped to a circle of `diameter`.
QPixmap circleCrop(const QPixmap &pm, int diameter);

} // namespace vt
