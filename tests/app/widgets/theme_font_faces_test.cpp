// Which face the theme's font draws each script with. The fallback order is
// tuned for speed; these pin down that no script changed its face with it.
#include "support/source_dir.h"
#include "utils/app_theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// The faces the glyphs of text are drawn with, in order, each once.
QStringList facesOf(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName().toLower();
        if (!faces.contains(face)) faces << face;
    }
    return faces;
}

} // namespace

TEST(ThemeFontFaces, EveryScriptKeepsItsFace) {
    // The faces the application ships, in the order the font service adds them.
    const QDir fonts(test::sourceDir() + QStringLiteral("/assets/fonts"));
    for (const QString &name : fonts.entryList({QStringLiteral("*.woff2")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    AppTheme::installScriptFallbacks();
    for (const char *family : {"Noto Sans", "Noto Sans Devanagari", "Noto Sans Tamil", "Noto Color Emoji"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            GTEST_SKIP() << family << " is not installed";

    // Latin, digits and marks: which of the two faces named Poppins wins a
    // weight differs between machines (the extended-Latin one has no letters),
    // so these rows allow Poppins or the Latin fallbacks ("a|b": either).
    struct Case {
        const char *text;
        const char *regular;
        const char *bold;
    };
    const Case cases[] = {
        {"Lagna", "poppins|noto sans|noto sans devanagari", "poppins|noto sans|noto sans devanagari"},
        {"10:30", "poppins|noto sans|noto sans devanagari", "poppins|noto sans|noto sans devanagari"}, // digits and punctuation
        {"&", "poppins|noto sans|noto sans devanagari", "poppins|noto sans|noto sans devanagari"},
        {"\u2022", "poppins|noto sans|noto sans devanagari", "poppins|noto sans|noto sans devanagari"},
        {"\u20b9", "poppins|noto sans|noto sans devanagari", "poppins|noto sans|noto sans devanagari"},
        {"\u0928\u092e\u0938\u094d\u0924\u0947", "noto sans devanagari", "noto sans devanagari"},
        {"\u0bb5\u0ba3\u0b95\u0bcd\u0b95\u0bae\u0bcd", "noto sans tamil", "noto sans tamil"},
        {"\u09a8\u09ae\u09b8\u09cd\u0995\u09be\u09b0", "noto sans bengali", "noto sans bengali"},
        {"\u0b28\u0b2e\u0b38\u0b4d\u0b15\u0b3e\u0b30", "noto sans oriya", "noto sans oriya"},
        {"\u0c24\u0c46\u0c32\u0c41\u0c17\u0c41", "noto sans telugu", "noto sans telugu"},
        {"\u0a38\u0a24", "noto sans gurmukhi", "noto sans gurmukhi"},
        {"\u2648", "noto sans symbols", "noto sans symbols"}, // a sign drawn as text, not as an emoji
        {"\u2609", "noto sans symbols2", "noto sans symbols2"},
        {"\U0001F600", "noto color emoji", "noto color emoji"},
        {"\U0001F319", "noto color emoji", "noto color emoji"}, // the Moon lord's glyph
    };
    const auto oneOf = [](const QString &face, const char *allowed) {
        return QString::fromUtf8(allowed).split(QLatin1Char('|')).contains(face);
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString regular = facesOf(text, AppTheme::font(14)).join(QLatin1Char(','));
        const QString bold = facesOf(text, AppTheme::font(14, QFont::Bold)).join(QLatin1Char(','));
        EXPECT_TRUE(oneOf(regular, c.regular)) << c.text << ": " << regular.toStdString();
        EXPECT_TRUE(oneOf(bold, c.bold)) << c.text << " in bold: " << bold.toStdString();
    }
}

TEST(ThemeFontFaces, TheSameFontIsHandedOutUntilTheFamilyChanges) {
    const QFont a = AppTheme::font(15, QFont::DemiBold);
    const QFont b = AppTheme::font(15, QFont::DemiBold);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.family(), AppTheme::fontFamily());
    EXPECT_EQ(a.pixelSize(), 15);
    EXPECT_EQ(a.weight(), QFont::DemiBold);
    const QFont c = AppTheme::font(15, QFont::DemiBold, true);
    EXPECT_TRUE(c.italic());
    EXPECT_FALSE(a.italic());
}
