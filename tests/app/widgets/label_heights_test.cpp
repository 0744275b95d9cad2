// Word-wrapped labels keep the heights they gave: a kept height must follow
// every change that moves the text, or a card stays too short or too tall.
#include "support/view_shot.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <gtest/gtest.h>
#include <functional>

using namespace vt;

namespace {

// What a plain QLabel with the same settings answers.
int _fresh(const QLabel &l, int width)
{
    QLabel fresh;
    fresh.setWordWrap(true);
    fresh.setFont(l.font());
    fresh.setContentsMargins(l.contentsMargins());
    fresh.setIndent(l.indent());
    fresh.setAlignment(l.alignment());
    fresh.setText(l.text());
    return fresh.heightForWidth(width);
}

TEST(LabelHeights, FollowTheTextFontMarginsAndWidth)
{
    const QString longText = QStringLiteral("Check Exalted / Own / Combust status and tap any Graha row to read full classical effects.");
    const std::pair<const char *, std::function<void(QLabel &)>> changes[] = {
        {"shorter text", [](QLabel &l) { l.setText(QStringLiteral("Short")); }},
        {"larger font", [](QLabel &l) { l.setFont(AppTheme::font(20, 700)); }},
        {"wider margins", [](QLabel &l) { l.setContentsMargins(40, 10, 40, 10); }},
        {"an indent", [](QLabel &l) { l.setIndent(60); }},
    };
    for (QLabel *label : {ui::plainLabel(longText, {.px = 12, .wrap = true}),
                          static_cast<QLabel *>(ui::tlabel(longText, {.px = 12, .wrap = true}))}) {
        std::unique_ptr<QLabel> owner(label);
        for (const auto &[what, change] : changes) {
            label->setText(longText);
            label->setFont(AppTheme::font(12, 400));
            label->setContentsMargins(0, 0, 0, 0);
            label->setIndent(-1);
            for (int w : {120, 300})
                ASSERT_EQ(label->heightForWidth(w), _fresh(*label, w)) << what;
            change(*label);
            for (int w : {120, 300, 121})
                EXPECT_EQ(label->heightForWidth(w), _fresh(*label, w)) << what << " at " << w;
        }
    }
}

} // namespace
