#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QString>

// Icons are glyphs of the Material Icons font, named by their Material names.
// The font has one style: a "_rounded", "_outlined" or "_sharp" suffix selects
// the same glyph as the plain name.
namespace vt::icons {

// The glyph for a name; empty when the font has no such icon.
QString glyph(QStringView name);
bool has(QStringView name);
QFont font(int pixelSize);
// A label showing one icon in the given colour.
QLabel *label(QStringView name, int pixelSize, QColor color, QWidget *parent = nullptr);
// A rendered icon for buttons and actions.
QIcon icon(QStringView name, QColor color, int pixelSize = 24);
// An icon for a checkable button: `checked` while it is checked.
QIcon icon(QStringView name, QColor color, QColor checked, int pixelSize);
QPixmap pixmap(QStringView name, QColor color, int pixelSize, qreal dpr = 1.0);
// Makes sure the icon font is registered (it is a system font when installed).
void ensureFont();

} // namespace vt::icons
