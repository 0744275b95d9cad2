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
