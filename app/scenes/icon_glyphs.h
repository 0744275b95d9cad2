#pragma once
#include <QFont>
#include <QString>
#include <QStringView>

// Icons are glyphs of the Material Icons font, named by their Material names.
// The font has one style: a "_rounded", "_outlined" or "_sharp" suffix selects
// the same glyph as the plain name. Scenes draw icons as these glyphs.
namespace vt::icons {

// The glyph for a name; empty when the font has no such icon.
QString glyph(QStringView name);
bool has(QStringView name);
QFont font(int pixelSize);
// Makes sure the icon font is registered (it is a system font when installed).
void ensureFont();

} // namespace vt::icons
