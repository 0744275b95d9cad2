#include "utils/app_theme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

const QString kPoppins = QStringLiteral("Poppins");

// Fallbacks of the theme's face, in the order a character is looked up.
// The extended-Latin Poppins faces share the family name with the Latin ones
// and the database keeps the extended face, so ordinary letters, digits and
// punctuation already come from the fallbacks: Devanagari (digits and
// punctuation) and Noto Sans (letters) go first, because every fallback not
// yet loaded that is passed over costs a coverage check per character shaped.
// Noto Sans covers no Indic script, so Indic text keeps its faces.
const QStringList &scriptFallbacks() {
    static const QStringList list = {
        QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans"),
        QStringLiteral("Noto Sans Bengali"),    QStringLiteral("Noto Sans Telugu"),
        QStringLiteral("Noto Sans Tamil"),      QStringLiteral("Noto Sans Gujarati"),
        QStringLiteral("Noto Sans Kannada"),    QStringLiteral("Noto Sans Malayalam"),
        QStringLiteral("Noto Sans Gurmukhi"),   QStringLiteral("Noto Sans Oriya"),
        QStringLiteral("Noto Sans Symbols"),    QStringLiteral("Noto Sans Symbols2"),
        QStringLiteral("Noto Color Emoji"),     QStringLiteral("DejaVu Sans")};
    return list;
}

// The same for Noto Sans itself (when Poppins is missing): the scripts only.
const QStringList &notoSansFallbacks() {
    static const QStringList list = [] {
        QStringList l = scriptFallbacks();
        l.removeAll(QStringLiteral("Noto Sans"));
        return l;
    }();
    return list;
}

} // namespace

QString AppTheme::css(QRgb argb) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(argb))
        .arg(qGreen(argb))
        .arg(qBlue(argb))
        .arg(qAlpha(argb));
}

QRgb AppTheme::over(QRgb ink, QRgb ground) {
    const int a = qAlpha(ink);
    const auto mix = [a](int i, int g) { return (i * a + g * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(ink), qRed(ground)), mix(qGreen(ink), qGreen(ground)), mix(qBlue(ink), qBlue(ground)));
}

double AppTheme::contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb AppTheme::readableOn(QRgb ground, QRgb dark, QRgb light) {
    const QRgb g = over(ground, white);
    return contrast(over(dark, g), g) >= contrast(over(light, g), g) ? dark : light;
}

QRgb AppTheme::inkOn(QRgb ink, QRgb ground, double needed) {
    const QRgb g = over(ground, white);
    QRgb c = over(ink, g);
    // Towards the end of the scale away from the ground, a step at a time.
    const QRgb toward = contrast(black, g) >= contrast(white, g) ? black : white;
    for (int step = 1; contrast(c, g) < needed && step <= 20; ++step)
        c = over(withAlpha(toward, step * 255 / 20), over(ink, g));
    return c | 0xFF000000u;
}

QRgb AppTheme::planetInk(const PlanetInks &inks, const QString &name, QRgb fallback) {
    static const QHash<QString, QRgb PlanetInks::*> members = {
        {QStringLiteral("Sun"), &PlanetInks::sun},         {QStringLiteral("Moon"), &PlanetInks::moon},
        {QStringLiteral("Mars"), &PlanetInks::mars},       {QStringLiteral("Mercury"), &PlanetInks::mercury},
        {QStringLiteral("Jupiter"), &PlanetInks::jupiter}, {QStringLiteral("Venus"), &PlanetInks::venus},
        {QStringLiteral("Saturn"), &PlanetInks::saturn},   {QStringLiteral("Rahu"), &PlanetInks::rahu},
        {QStringLiteral("Ketu"), &PlanetInks::ketu}};
    const auto it = members.constFind(name);
    return it == members.constEnd() ? fallback : inks.*(*it);
}

QString AppTheme::boxStyle(const QString &selector, const BoxLook &look) {
    QString r = selector + QStringLiteral(" {");
    if (look.fill) r += QStringLiteral(" background: %1;").arg(css(*look.fill));
    if (look.ink) r += QStringLiteral(" color: %1;").arg(css(*look.ink));
    if (look.borderless) r += QStringLiteral(" border: none;");
    else if (look.border) r += QStringLiteral(" border: %1px solid %2;").arg(look.borderWidth).arg(css(*look.border));
    if (look.radius >= 0) r += QStringLiteral(" border-radius: %1px;").arg(look.radius);
    if (!look.padding.isEmpty()) r += QStringLiteral(" padding: %1;").arg(look.padding);
    if (look.fontPx > 0) r += QStringLiteral(" font-size: %1px;").arg(look.fontPx);
    if (look.weight > 0) r += QStringLiteral(" font-weight: %1;").arg(look.weight);
    return r + QStringLiteral(" }");
}

QString AppTheme::buttonStyle(const BoxLook &look, std::optional<QRgb> hoverFill) {
    QString r = boxStyle(QStringLiteral("QPushButton"), look);
    if (hoverFill) r += QStringLiteral(" QPushButton:hover { background: %1; }").arg(css(*hoverFill));
    return r;
}

// Listing the font families costs a scan of the whole database, and every
// label asks for the theme's font: the answer is kept until fonts change.
bool AppTheme::poppinsLoaded() {
    static int known = -1; // -1: ask the database
    static bool hooked = false;
    if (!qGuiApp) return QFontDatabase::families().contains(kPoppins);
    if (!hooked) {
        hooked = true;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { known = -1; });
    }
    if (known < 0) known = QFontDatabase::families().contains(kPoppins) ? 1 : 0;
    return known == 1;
}

QString AppTheme::fontFamily() {
    static const QString fallback = QStringLiteral("Noto Sans");
    return poppinsLoaded() ? kPoppins : fallback;
}

// Every label asks for one of a few fonts: handing out copies of one QFont per
// (size, weight, slant) lets them share its resolved engines instead of each
// new QFont looking its faces and fallbacks up again.
QFont AppTheme::font(int pixelSize, int weight, bool italic) {
    static QHash<quint64, QFont> made;
    const QString family = fontFamily();
    const quint64 key = (quint64(quint32(pixelSize)) << 32) | (quint64(quint32(weight)) << 1) | (italic ? 1 : 0);
    const auto it = made.constFind(key);
    if (it != made.constEnd() && it->family() == family) return *it;
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    made.insert(key, f);
    return f;
}

void AppTheme::installScriptFallbacks() {
    QFont::insertSubstitutions(kPoppins, scriptFallbacks());
    QFont::insertSubstitutions(QStringLiteral("Noto Sans"), notoSansFallbacks());
}

QString AppTheme::styleSheet() {
    const QString fam = fontFamily();
    QString s;
    // No rule for every widget: text takes the application font and each label's palette.
    (void)fam;
    s += QStringLiteral("QToolTip { color: white; background: %1; border: 1px solid %2; padding: 4px 8px;"
                        " border-radius: 6px; }\n")
             .arg(css(maroon), css(goldDeep));
    // Buttons of the one factory, by role; the two filled ones differ in colour only.
    const auto filled = [](const char *role, QRgb fill, QRgb hover) {
        return QStringLiteral("QPushButton[role=\"%1\"] { background: %2; color: white; border: none;"
                              " border-radius: %3px; padding: 9px 18px; font-weight: 600; font-size: 15px; }\n"
                              "QPushButton[role=\"%1\"]:hover { background: %4; }\n")
            .arg(QLatin1String(role), css(fill))
            .arg(radiusButton)
            .arg(css(hover));
    };
    s += filled("primary", primary, primaryHover);
    s += QStringLiteral("QPushButton[role=\"primary\"]:disabled { background: %1; }\n").arg(css(primaryDisabled));
    s += filled("danger", danger, dangerHover);
    s += QStringLiteral("QPushButton[role=\"secondary\"] { background: white; color: %1; border: 1.5px solid %1;"
                        " border-radius: %2px; padding: 8px 16px; font-weight: 600; font-size: 14px; }\n"
                        "QPushButton[role=\"secondary\"]:hover { background: %3; }\n")
             .arg(css(primary))
             .arg(radiusButton)
             .arg(css(amberPale));
    s += QStringLiteral("QPushButton[role=\"text\"] { background: transparent; color: %1; border: none;"
                        " padding: 8px 12px; font-weight: 600; font-size: 14px; border-radius: 8px; }\n"
                        "QPushButton[role=\"text\"]:hover { background: %2; }\n")
             .arg(css(primary), css(primaryTint));
    s += QStringLiteral("QPushButton[role=\"link\"] { background: transparent; border: none; color: %1;"
                        " font-weight: 700; font-size: 13px; padding: 2px 4px; }\n"
                        "QPushButton[role=\"link\"]:hover { text-decoration: underline; }\n")
             .arg(css(primary));
    // The account pages' buttons (the profile tab and its sign-in sheet):
    // filled or outlined, in the colours their "tone" names.
    const auto account = [](const char *tone, QRgb fill, QRgb ink, bool outlined) {
        const QString sel = QStringLiteral("QPushButton[role=\"%1\"][tone=\"%2\"]")
                                .arg(QLatin1String(outlined ? "accountLine" : "accountFilled"), QLatin1String(tone));
        const QString hover = outlined ? css(whiteHover) : css(qRgba(qRed(fill), qGreen(fill), qBlue(fill), 220));
        return QStringLiteral("%1 { background: %2; color: %3; border: %4; border-radius: 10px;"
                              " padding: 8px 16px; font-weight: 700; font-size: 13px; }\n%1:hover { background: %5; }\n")
            .arg(sel, outlined ? QStringLiteral("transparent") : css(fill), css(ink),
                 outlined ? QStringLiteral("1.5px solid ") + css(ink) : QStringLiteral("none"), hover);
    };
    s += account("primary", primary, onPrimary, false);
    s += account("gold", gold, maroon, false);
    s += account("amber", amberPale, amberText, false);
    s += account("light", 0, onPrimary, true);
    s += account("error", 0, error, true);
    // The birth date pickers' calendar (the form, match making, the AI sheet): its month bar on maroon.
    s += QStringLiteral("QCalendarWidget[role=\"birthCalendar\"] QWidget#qt_calendar_navigationbar { background: %1; }\n")
             .arg(css(maroon));
    // Input fields: filled white, outlined, focused in primary.
    s += QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDateEdit, QTimeEdit {"
                        " background: white; border: 1px solid %1; border-radius: %2px; padding: 8px 12px;"
                        " selection-background-color: %3; }\n"
                        "QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus {"
                        " border: 2px solid %3; padding: 7px 11px; }\n")
             .arg(css(inputBorder))
             .arg(radiusInput)
             .arg(css(primary));
    // Slim scroll bars.
    s += QStringLiteral("QScrollArea { background: transparent; border: none; }\n"
                        "QScrollArea > QWidget > QWidget { background: transparent; }\n"
                        "QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }\n"
                        "QScrollBar::handle:vertical { background: %1; border-radius: 3px;"
                        " min-height: 30px; }\n"
                        "QScrollBar::handle:vertical:hover { background: %2; }\n"
                        "QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }\n"
                        "QScrollBar::handle:horizontal { background: %1; border-radius: 3px;"
                        " min-width: 30px; }\n"
                        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
                        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n")
             .arg(css(scrollHandle), css(scrollHandleHover));
    // Pages on the warm hub ground (property "surface" = "hub").
    s += QStringLiteral("QWidget[surface=\"hub\"] { background: %1; }\n").arg(css(hubBg));
    s += QStringLiteral("QProgressBar { background: %1; border: none; max-height: 3px; }\n"
                        "QProgressBar::chunk { background: %2; }\n")
             .arg(css(progressTrack), css(primary));
    return s;
}

} // namespace vt
