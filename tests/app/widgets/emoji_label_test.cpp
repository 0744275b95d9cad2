// A label led by an emoji drawn from a picture looks as the same text with
// the emoji in it would: same size, same pixels.
#include "support/view_shot.h"
#include "widgets/ui_text.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Pixels that differ between two pictures in their first `columns` columns.
int _differing(const QImage &a, const QImage &b, int columns)
{
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min({a.width(), b.width(), columns}); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(EmojiLabel, LooksLikeTheTextWithTheEmojiInIt)
{
    ThemeScope theme;
    const QString padded = QStringLiteral("QLabel { background: #FFF3C4; border-radius: 8px; padding: 8px 12px; }");
    const struct {
        const char *emoji, *text;
        ui::TextStyle style;
        QString sheet;
    } cases[] = {
        {"⚡", "Step 1 · Start here", {.px = 11, .weight = 700}, padded},
        {"✨", "Your Lagna: Libra · Moon: Taurus", {.px = 13, .weight = 600, .wrap = true}, padded},
        {"⏳", "", {.px = 13}, QString()},
    };
    for (const auto &c : cases) {
        const QString emoji = QString::fromUtf8(c.emoji), text = QString::fromUtf8(c.text);
        QWidget host;
        auto *v = new QVBoxLayout(&host);
        QLabel *plain = ui::plainLabel(text.isEmpty() ? emoji : emoji + QLatin1Char(' ') + text, c.style, &host);
        QLabel *painted = ui::emojiLabel(emoji, text, c.style, &host);
        for (QLabel *l : {plain, painted}) {
            l->setStyleSheet(c.sheet);
            v->addWidget(l, 0, Qt::AlignLeft);
        }
        host.show();
        EXPECT_EQ(painted->text(), text);
        // As large, give or take the rounding of the emoji's advance.
        const QSize want = plain->sizeHint(), got = painted->sizeHint();
        EXPECT_LE(std::abs(got.width() - want.width()), 1) << c.emoji << " " << got.width() << " for " << want.width();
        EXPECT_EQ(got.height(), want.height()) << c.emoji;
        // On one line, the emoji drawn where the text had it: the columns up to the text are the same.
        const int width = want.width() + (c.style.wrap ? 300 : 0);
        const QSize shown(width, c.style.wrap ? plain->heightForWidth(width) : want.height());
        if (c.style.wrap) {
            EXPECT_LE(std::abs(painted->heightForWidth(width) - shown.height()), 1) << c.emoji;
        }
        plain->resize(shown);
        painted->resize(shown);
        const int columns = text.isEmpty() ? want.width()
                                           : painted->contentsRect().left() + painted->indent() -
                                                 QFontMetrics(painted->font()).horizontalAdvance(QLatin1Char(' '));
        const int differ = _differing(plain->grab().toImage(), painted->grab().toImage(), columns);
        EXPECT_LE(differ, columns * shown.height() / 50) << c.emoji << " " << differ << " of " << columns * shown.height();
    }
}

} // namespace
