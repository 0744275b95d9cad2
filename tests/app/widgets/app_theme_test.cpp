#include "utils/app_theme.h"

#include <gtest/gtest.h>

using namespace vt;

TEST(AppTheme, CssColoursKeepTheAlpha) {
    EXPECT_EQ(AppTheme::css(0xFFB5451B), QStringLiteral("rgba(181,69,27,255)"));
    EXPECT_EQ(AppTheme::css(0x26B5451B), QStringLiteral("rgba(181,69,27,38)"));
}

TEST(AppTheme, BoxLooksReadAsOneRule) {
    const struct {
        AppTheme::BoxLook look;
        const char *rule;
    } cases[] = {
        {{.fill = 0xFFFFFFFF, .radius = 9, .padding = QStringLiteral("2px 8px")},
         "QLabel { background: rgba(255,255,255,255); border-radius: 9px; padding: 2px 8px; }"},
        {{.fill = 0xFF380005, .ink = 0xFFFFD54F, .border = 0x80FFD54F, .borderWidth = 1.5, .radius = 0, .fontPx = 12, .weight = 700},
         "QLabel { background: rgba(56,0,5,255); color: rgba(255,213,79,255); border: 1.5px solid rgba(255,213,79,128);"
         " border-radius: 0px; font-size: 12px; font-weight: 700; }"},
        {{.border = 0xFF000000, .borderless = true}, "QLabel { border: none; }"},
        {{}, "QLabel { }"},
    };
    for (const auto &c : cases) EXPECT_EQ(AppTheme::labelStyle(c.look), QString::fromLatin1(c.rule));
    EXPECT_EQ(AppTheme::pillStyle(0xFF380005, 0xFFFFD54F),
              "QLabel { background: rgba(56,0,5,255); border: 1px solid rgba(255,213,79,255); border-radius: 9px; padding: 2px 8px; }");
    EXPECT_EQ(AppTheme::buttonStyle({.fill = 0xFF380005}, 0xFF4A000A),
              "QPushButton { background: rgba(56,0,5,255); } QPushButton:hover { background: rgba(74,0,10,255); }");
}

TEST(AppTheme, WithAlphaReplacesOnlyTheAlpha) {
    EXPECT_EQ(AppTheme::withAlpha(0xFFB5451B, 0x26), 0x26B5451Bu);
    EXPECT_EQ(AppTheme::withAlpha(0x00FFFFFF, 255), 0xFFFFFFFFu);
    EXPECT_EQ(AppTheme::withAlpha(0x80123456, 0), 0x00123456u);
}

TEST(AppTheme, ContrastBlendAndTheReadableInk) {
    EXPECT_NEAR(AppTheme::contrast(AppTheme::black, AppTheme::white), 21.0, 1e-9);
    EXPECT_NEAR(AppTheme::contrast(AppTheme::white, AppTheme::black), 21.0, 1e-9); // either order
    EXPECT_NEAR(AppTheme::contrast(0xFF777777, AppTheme::white), 4.48, 0.01);
    EXPECT_EQ(AppTheme::over(0x80000000, AppTheme::white), qRgb(127, 127, 127));
    EXPECT_EQ(AppTheme::over(0xFF123456, AppTheme::white), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(AppTheme::over(0x00123456, 0xFFABCDEF), qRgb(0xAB, 0xCD, 0xEF));
    // White on the deep bands, the dark ink on the pale ones and on a faint veil of a deep one.
    EXPECT_EQ(AppTheme::readableOn(0xFF2E7D32), AppTheme::white);
    EXPECT_EQ(AppTheme::readableOn(AppTheme::goldPale), AppTheme::maroon);
    EXPECT_EQ(AppTheme::readableOn(AppTheme::withAlpha(0xFF2E7D32, 40)), AppTheme::maroon);
    // A pale ink is deepened on a light ground and lightened on a dark one, its hue kept;
    // an ink that reads already stays as it is.
    const QRgb emerald = 0xFF10B981;
    const QRgb deep = AppTheme::inkOn(emerald, AppTheme::white);
    EXPECT_GE(AppTheme::contrast(deep, AppTheme::white), 4.5);
    EXPECT_LT(AppTheme::contrast(deep, AppTheme::white), 5.5); // no darker than it must be
    EXPECT_NEAR(QColor(deep).hueF(), QColor(emerald).hueF(), 0.02);
    const QRgb light = AppTheme::inkOn(AppTheme::maroonText, AppTheme::maroon);
    EXPECT_GE(AppTheme::contrast(light, AppTheme::maroon), 4.5);
    EXPECT_EQ(AppTheme::inkOn(AppTheme::maroon, AppTheme::white), AppTheme::maroon);
    EXPECT_GE(AppTheme::contrast(AppTheme::inkOn(emerald, 0x33FFFFFF), AppTheme::white), 4.5); // a veil is read over white
    EXPECT_EQ(AppTheme::neededContrast(12), 4.5);
    EXPECT_EQ(AppTheme::neededContrast(18), 3.0);
}

// Each palette against the grounds its inks are drawn on: the chart's tile
// fill and the pale cream behind a chart card, white cards for KP, and the
// varga badges, whose white text stands on the planet's own colour.
TEST(AppTheme, PlanetInksReadOnTheirGrounds) {
    const auto each = [](const AppTheme::PlanetInks &p) {
        return std::vector<std::pair<const char *, QRgb>>{{"Sun", p.sun},         {"Moon", p.moon},       {"Mars", p.mars},
                                                          {"Mercury", p.mercury}, {"Jupiter", p.jupiter}, {"Venus", p.venus},
                                                          {"Saturn", p.saturn},   {"Rahu", p.rahu},       {"Ketu", p.ketu}};
    };
    const struct {
        const char *palette;
        const AppTheme::PlanetInks &inks;
        std::vector<QRgb> grounds;
        bool inkIsGround; // the planet's colour is the badge, white the text
    } cases[] = {
        {"chart", AppTheme::chartPlanets, {AppTheme::tileFill, AppTheme::cream}, false},
        {"kp", AppTheme::kpPlanets, {AppTheme::white}, false},
        {"varga", AppTheme::vargaPlanets, {AppTheme::vargaCream}, true},
    };
    for (const auto &c : cases)
        for (const auto &[planet, ink] : each(c.inks))
            for (QRgb ground : c.grounds) {
                const QRgb back = c.inkIsGround ? AppTheme::over(AppTheme::withAlpha(ink, 240), ground) : ground;
                const QRgb text = c.inkIsGround ? AppTheme::white : ink;
                EXPECT_GE(AppTheme::contrast(text, back), 4.5) << c.palette << ' ' << planet << ' ' << std::hex << ground;
                EXPECT_EQ(AppTheme::planetInk(c.inks, QString::fromLatin1(planet), 0), ink) << planet;
            }
    EXPECT_GE(AppTheme::contrast(AppTheme::chartAscendant, AppTheme::tileFill), 4.5);
    EXPECT_EQ(AppTheme::planetInk(AppTheme::chartPlanets, QStringLiteral("sun"), 0xFF000001), 0xFF000001u);
}
