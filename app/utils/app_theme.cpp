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

namespace {
// The looks the shared widgets pick by a property instead of a sheet of their own.
QString sharedPieceRules() {
    using T = AppTheme;
    QString s = QStringLiteral("QWidget[surface=\"white\"] { background: %1; }\n").arg(T::css(T::white));
    // The AI astrologer sheet: its choice pills, question field, send button, form boxes and chart rows.
    s += QStringLiteral("QPushButton[look=\"aiPill\"] { background: %1; color: %2; border: 1px solid %3; border-radius: 18px;"
                        " padding: 4px 12px; text-align: left; font-weight: 600; }\n"
                        "QLineEdit[look=\"aiQuestion\"] { border: 1px solid %3; border-radius: 21px; padding: 0 16px;"
                        " background: %1; }\n"
                        "QPushButton[look=\"aiSend\"] { background: %2; border-radius: 21px; }\n"
                        "QPushButton[look=\"aiSend\"]:disabled { background: %4; }\n"
                        "QPushButton[look=\"aiPicker\"] { text-align: left; padding: 0 12px; border: 1px solid %3;"
                        " border-radius: 10px; background: %1; color: %5; font-weight: 600; }\n"
                        "QPushButton[look=\"aiSuggestion\"] { text-align: left; padding: 6px 10px; border: none;"
                        " border-bottom: 1px solid %3; background: %1; }\n"
                        "QPushButton[look=\"aiChartRow\"] { text-align: left; padding: 8px 12px; border-radius: 10px;"
                        " border: 1px solid %3; background: %1; font-weight: 500; }\n"
                        "QPushButton[look=\"aiChartRow\"][on=\"true\"] { border: 2px solid %2; background: %6; font-weight: 700; }\n")
             .arg(T::css(T::onPrimary), T::css(T::maroon), T::css(T::chipBorder), T::css(T::textMuted), T::css(T::textDark),
                  T::css(T::goldTint));
    // The chart reading guide: its pills, highlight chip, language box, bands and tags (shared by the modules that frame a chart with it).
    const auto guideButton = [](const char *selector, QRgb fill, QRgb ink, QString border) {
        return QStringLiteral("QPushButton%1 { background: %2; color: %3; border: %4; border-radius: 12px;")
            .arg(QLatin1String(selector), T::css(fill), T::css(ink), border);
    };
    s += guideButton("[look=\"guidePill\"]", T::maroon, T::gold, QStringLiteral("none")) +
         QStringLiteral(" padding: 4px 9px; font-size: 11px; font-weight: 700; }\n");
    s += guideButton("[look=\"guidePillOutline\"]", T::white, T::maroon, QStringLiteral("1px solid ") + T::css(T::amberText)) +
         QStringLiteral(" padding: 4px 9px; font-size: 11px; font-weight: 700; }\n");
    const QString chipEdge = QStringLiteral("1px solid ") + T::css(T::goldDeep);
    const QString chipRest = QStringLiteral(" padding: 4px 10px; font-weight: 700; font-size: 12px; }\n");
    s += guideButton("#guideHighlight[tone=\"off\"]", T::white, T::maroon, chipEdge) + chipRest;
    s += guideButton("#guideHighlight[tone=\"onDark\"]", T::gold, T::maroon, chipEdge) + chipRest;
    s += guideButton("#guideHighlight[tone=\"onLight\"]", T::maroon, T::gold, chipEdge) + chipRest;
    s += QStringLiteral("QComboBox#guideLanguage { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                        " padding: 3px 8px; font-size: 12px; }\n"
                        "QComboBox#guideLanguage[dark=\"true\"] { background: %4; color: %5; }\n")
             .arg(T::css(T::onPrimary), T::css(T::maroon), T::css(T::goldDeep), T::css(T::whiteWash), T::css(T::goldCream));
    s += QStringLiteral("QWidget#guideBand { background: %1; border-top-left-radius: 14px; border-top-right-radius: 14px; }\n")
             .arg(T::css(T::maroon)) +
         T::boxStyle(QStringLiteral("QLabel#guideBadge"), {.fill = T::gold, .radius = 6, .padding = QStringLiteral("1px 6px")}) +
         QStringLiteral("\n");
    const auto frameBand = [](const char *current, QRgb from, QRgb to) {
        return QStringLiteral("QWidget#guideFrameBand[current=\"%1\"] { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                              " stop:0 %2, stop:1 %3); border-top-left-radius: 13px; border-top-right-radius: 13px; }\n")
            .arg(QLatin1String(current), T::css(from), T::css(to));
    };
    s += frameBand("true", T::amberPale, T::goldPale) + frameBand("false", T::amberWash, T::amberPale);
    s += T::boxStyle(QStringLiteral("QLabel#guideStepTag"), {.fill = T::maroon, .radius = 8, .padding = QStringLiteral("2px 8px")}) +
         QStringLiteral("\n");
    // The shared pieces' small controls: the snackbar's action, the round icon buttons of every size they come in.
    s += QStringLiteral("QPushButton[look=\"snackbarAction\"] { background: transparent; color: %1; border: 1px solid %1;"
                        " border-radius: 8px; padding: 4px 10px; }\n")
             .arg(T::css(T::gold));
    for (int px = 16; px <= 32; px += 2)
        s += QStringLiteral("QToolButton[iconButton=\"%1\"] { border: none; border-radius: %2px; background: transparent; }\n"
                            "QToolButton[iconButton=\"%1\"]:hover { background: %3; }\n"
                            "QToolButton[iconButton=\"%1\"]:pressed { background: %4; }\n")
                 .arg(px)
                 .arg((px + 16) / 2)
                 .arg(T::css(T::whiteHover), T::css(T::whitePressed));
    return s;
}
} // namespace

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
    // A secondary button whose text starts at its left edge (a list of choices in a sheet).
    s += QStringLiteral("QPushButton[role=\"secondary\"][textAlign=\"left\"] { text-align: left; padding-left: 14px; }\n");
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
    // Choice chips of the chakra tabs: grey, and maroon with gold ink when checked.
    s += boxStyle(QStringLiteral("QPushButton[role=\"chakraChip\"]"),
                  {.fill = chipOffFill, .ink = textDark, .border = chipOffBorder, .radius = 12, .padding = QStringLiteral("4px 12px"),
                   .fontPx = 12, .weight = 600}) +
         QLatin1Char('\n');
    s += boxStyle(QStringLiteral("QPushButton[role=\"chakraChip\"]:checked"), {.fill = maroon, .ink = gold, .border = gold}) +
         QLatin1Char('\n');
    // Pages on the warm hub ground (property "surface" = "hub").
    s += QStringLiteral("QWidget[surface=\"hub\"] { background: %1; }\n").arg(css(hubBg));
    s += QStringLiteral("QProgressBar { background: %1; border: none; max-height: 3px; }\n"
                        "QProgressBar::chunk { background: %2; }\n")
             .arg(css(progressTrack), css(primary));
    // The Strengths varga browser's rows (role "vargaBrowse"), the chosen one with on = true.
    s += QStringLiteral("QPushButton[role=\"vargaBrowse\"] { text-align: left; background: %1; color: %2;"
                        " border: 1px solid %3; border-radius: 10px; padding: 8px 12px; }\n"
                        "QPushButton[role=\"vargaBrowse\"][on=\"true\"] { background: %4; color: %5;"
                        " border-color: %5; font-weight: 700; }\n")
             .arg(css(balaBrowseFill), css(balaBrowseInk), css(balaBrowseLine), css(balaBrowseOn), css(gold));
    // A close button on a dark dialog bar (the Sarvachancha wheel's over the Ashtakavarga tab).
    s += QStringLiteral("QPushButton[role=\"barClose\"] { color: %1; background: transparent; border: none;"
                        " font-size: 16px; padding: 4px 8px; }\n")
             .arg(css(white));
    // Sheets, badges and small shared pieces of the devotional pages, the AI sheet and the shared widgets.
    s += sharedPieceRules();
    return s;
}

} // namespace vt
