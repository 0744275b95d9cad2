#pragma once
#include <QPixmap>
#include <QSize>

// The panchang header's own picture where the assets hold none: a dawn sky
// with the rising sun, the waning moon, stars and a skyline of temple spires.
namespace vt::panchang {

QPixmap drawnHeaderPicture(QSize size = {1600, 400});

} // namespace vt::panchang
