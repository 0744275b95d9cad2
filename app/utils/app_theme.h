#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QApplication;

namespace vt {

// The one visual theme: named colours, font roles, radii and spacings, and the
// application style sheet built from them. Widgets use these names; a literal
// colour appears only where a screen's own definition gives one.
struct AppTheme {
    // Colour scheme (ARGB).
    static constexpr QRgb primary = 0xFFB5451B;
    static constexpr QRgb secondary = 0xFFFFB300;
    static constexpr QRgb surface = 0xFFFFF8F5;
    static constexpr QRgb error = 0xFFC62828;
    static constexpr QRgb background = 0xFFFFF8F5;
    static constexpr QRgb onPrimary = 0xFFFFFFFF;
    static constexpr QRgb inputLabel = 0xFF5D4037;
    static constexpr QRgb inputBorder = 0xFFEEDDD5;
    static constexpr QRgb navSelected = 0xFFB5451B;
    static constexpr QRgb navUnselected = 0xFF9E9E9E;
    static constexpr QRgb cardShadow = 0x26B5451B; // primary at 15 %

    // The shell's deep maroon and gold.
    static constexpr QRgb maroon = 0xFF380005;
    static constexpr QRgb maroonDeep = 0xFF240004;
    static constexpr QRgb maroonBanner = 0xFF4A000A;
    static constexpr QRgb maroonText = 0xFF6B1A24;
    static constexpr QRgb sidebarBg = 0xFF240206;
    static constexpr QRgb sidebarLine = 0xFF4A121A;
    static constexpr QRgb sidebarSelected = 0xFF4A1018;
    static constexpr QRgb gold = 0xFFFFD54F;
    static constexpr QRgb goldDeep = 0xFFD4AF37;
    static constexpr QRgb amber = 0xFFD97706;
    static constexpr QRgb amberText = 0xFFB45309;
    static constexpr QRgb amberPale = 0xFFFEF3C7;
    static constexpr QRgb cream = 0xFFFBF4EA;
    static constexpr QRgb hubBg = 0xFFF9F3EA;
    static constexpr QRgb tileFill = 0xFFFFFBF6;
    static constexpr QRgb tileBorder = 0xFFECDBC7;
    static constexpr QRgb textDark = 0xFF2B1A14;
    static constexpr QRgb textMuted = 0xFF6D5F58;
    static constexpr QRgb textFaint = 0xFF9E9E9E;
    static constexpr QRgb success = 0xFF16A34A;
    static constexpr QRgb danger = 0xFFDC2626;
    static constexpr QRgb white70 = 0xB3FFFFFF;

    // Radii.
    static constexpr int radiusSmall = 8;
    static constexpr int radiusButton = 12;
    static constexpr int radiusInput = 12;
    static constexpr int radiusCard = 16;

    // Spacings.
    static constexpr int spaceXs = 4;
    static constexpr int spaceS = 8;
    static constexpr int spaceM = 12;
    static constexpr int spaceL = 16;
    static constexpr int spaceXl = 24;

    static QColor color(QRgb argb) { return QColor::fromRgba(argb); }
    // "#AARRGGBB" is not what style sheets read; this gives "rgba(r,g,b,a)".
    static QString css(QRgb argb);

    // Text: the Poppins family when it is loaded, else the platform's sans serif,
    // with Noto fallbacks for the Indic scripts.
    static QString fontFamily();
    static QFont font(int pixelSize, int weight = QFont::Normal, bool italic = false);
    static QString iconFamily() { return QStringLiteral("Material Icons"); }

    // Whether a Poppins face is registered (the font service loads them).
    static bool poppinsLoaded();

    // The application style sheet and palette: the one place of widget defaults.
    static QString styleSheet();
    static void apply(QApplication &app);
    static void installScriptFallbacks();
};

} // namespace vt
