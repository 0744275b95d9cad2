#pragma once
#include "scenes/icon_glyphs.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

// The icon glyphs as pictures for labels, buttons and actions.
namespace vt::icons {

// A label showing one icon in the given colour.
QLabel *label(QStringView name, int pixelSize, QColor color, QWidget *parent = nullptr);
// A rendered icon for buttons and actions.
QIcon icon(QStringView name, QColor color, int pixelSize = 24);
// An icon for a checkable button: `checked` while it is checked.
QIcon icon(QStringView name, QColor color, QColor checked, int pixelSize);
QPixmap pixmap(QStringView name, QColor color, int pixelSize, qreal dpr = 1.0);

} // namespace vt::icons
