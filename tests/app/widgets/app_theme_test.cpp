#include "utils/app_theme.h"

#include <gtest/gtest.h>

using namespace vt;

TEST(AppTheme, CssColoursKeepTheAlpha) {
    EXPECT_EQ(AppTheme::css(0xFFB5451B), QStringLiteral("rgba(181,69,27,255)"));
    EXPECT_EQ(AppTheme::css(0x26B5451B), QStringLiteral("rgba(181,69,27,38)"));
}
