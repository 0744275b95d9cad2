#pragma once
#include "utils/app_theme.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

// The dark band on top of a page: a picture filling the band (scaled to cover,
// anchored at the top) under a darkening shade, or a vertical gradient where
// there is no picture; optionally with rounded lower corners. Its children are
// the page's header row and titles.
namespace vt {

class HeaderBand : public QWidget {
    Q_OBJECT
public:
    struct Look {
        std::optional<QPixmap> picture;
        QRgb from = AppTheme::maroonBanner; // the gradient without a picture
        QRgb to = AppTheme::maroonNight;
        bool shade = true; // the black shade over the picture or gradient
        int bottomRadius = 0;
    };
    explicit HeaderBand(Look look, QWidget *parent = nullptr);
    // The picture band of the home and notification pages.
    explicit HeaderBand(std::optional<QPixmap> picture, QWidget *parent = nullptr)
        : HeaderBand(Look{.picture = std::move(picture)}, parent) {}
    bool hasPicture() const { return m_look.picture.has_value(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Look m_look;
    QPixmap m_cache;
};

} // namespace vt
