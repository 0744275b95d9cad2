/*
 * Feeds byte arrays, built in place or read from fixtures, to ChartImportParser::decodeBytesToText
 * and compares the text that comes back, or the message of the exception thrown instead. Small
 * builders stack up to make a PDF in memory: raw data is deflated if asked, wrapped as a numbered
 * stream object, and joined with a page and a font object. Expected successes go through decode,
 * which lets an exception escape, and expected refusals through failureOf, which turns it into a
 * string. The last test goes below that and calls the inflate functions directly, to pin their
 * size limit to the byte.
 */
#include "services/chart_import_parser.h"
#include "support/source_dir.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace vt;
namespace ci = vt::chart_import;

namespace {

QByteArray fixture(const char *name) {
    QFile f(vt::test::sourceDir() + QStringLiteral("/tests/fixtures/import/") + QLatin1String(name));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
    // function must return one. If the file does not open, the failure is recorded by name and an
    // empty array goes on to the caller.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// The message of the import's failure, or "" when it succeeded.
QString failureOf(const QByteArray &bytes, const QString &name) {
    // Just ChartImportException is turned into a string; another exception type escapes and fails
    // the running test. An empty result stands for success, so an expected message must not be
    // empty.
    try {
        ChartImportParser::decodeBytesToText(bytes, name);
        return {};
    } catch (const ChartImportException &e) {
        return e.message;
    }
}

// The default name has no .pdf ending, so a PDF passed without a name has to be recognised by its
// bytes.
QString decode(const QByteArray &bytes, const QString &name = QStringLiteral("chart.txt")) {
    return ChartImportParser::decodeBytesToText(bytes, name);
}

QByteArray flate(const QByteArray &data) {
    // compressBound gives the worst-case size, so the buffer can hold data that does not shrink. n
    // goes into compress as the room available and comes out as the bytes written, hence the
    // resize afterwards.
    uLongf n = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(n), '\0');
    compress(reinterpret_cast<Bytef *>(out.data()), &n, reinterpret_cast<const Bytef *>(data.constData()),
             uLong(data.size()));
    out.resize(qsizetype(n));
    return out;
}

QByteArray streamObject(int num, const QByteArray &data, bool flateIt = false) {
    // The size written to /Length is taken from body, after compression, so it matches the bytes
    // between stream and endstream in both modes.
    const QByteArray body = flateIt ? flate(data) : data;
    return QByteArray::number(num) + " 0 obj\n<< /Length " + QByteArray::number(body.size()) +
           (flateIt ? " /Filter /FlateDecode" : "") + " >>\nstream\n" + body + "\nendstream\nendobj\n";
}

// One page (object 1) showing `content` (object 2) with font F1, whose
// ToUnicode map (object 4) is `cmap` when given.
QByteArray onePagePdf(const QByteArray &content, const QByteArray &cmap = {}, bool flateIt = false) {
    // No cross-reference table or trailer is written: the decoder has to find objects by their "n
    // 0 obj" heads. The object numbers are fixed, so a test that replaces a part must keep 1 for
    // the page, 2 for the content, 3 for the font and 4 for the map.
    QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Page /Resources << /Font << /F1 3 0 R >> >> /Contents 2 0 R >>\n"
                     "endobj\n";
    pdf += streamObject(2, content, flateIt);
    // The font names object 4 under the same condition that writes it below, so a page without a
    // map has no dangling reference.
    pdf += cmap.isEmpty() ? QByteArray("3 0 obj\n<< /Type /Font >>\nendobj\n")
                          : QByteArray("3 0 obj\n<< /Type /Font /ToUnicode 4 0 R >>\nendobj\n");
    if (!cmap.isEmpty()) pdf += streamObject(4, "/CIDInit begincmap\n" + cmap + "\nendcmap", flateIt);
    return pdf;
}

} // namespace

TEST(ChartImportDecode, TextEncodingsAndTheFourRefusals) {
    // The length must be given: the bytes hold NULs, and a plain string conversion would stop
    // after "W". Four letters at two bytes make 8; adding "!" makes 9, which no longer fits UTF-16
    // and is then read as UTF-8 with its NULs kept.
    const QByteArray le4("W\0o\0r\0d\0", 8);
    // Four NULs among 32 bytes: few enough for a .pld file to pass as text, whereas one in UTF-16,
    // where every second byte is NUL, is refused.
    const QByteArray pldText = "Name: Demo\n" + QByteArray(4, '\0') + "\nDate: 1984-12-18";
    // The byte order mark decides how pairs are read. After FE FF, the bytes 00 42 00 45 give
    // "BE"; after FF FE the same bytes give U+4200 and U+4500. Input that is not strictly valid
    // UTF-8, overlong forms and encoded surrogates included, falls back to Latin-1, one character
    // a byte.
    const struct {
        const char *what;
        QByteArray bytes;
        QString name;
        QString text;    // expected text when it decodes
        QString message; // expected failure otherwise
    } cases[] = {
        {"one letter", "A", "a.txt", "A", {}},
        {"UTF-16 LE, no mark", le4, "a.txt", "Word", {}},
        {"odd length: UTF-8 with NULs", le4 + "!", "a.txt", QString::fromLatin1(le4 + "!"), {}},
        {"LE mark, odd length", QByteArray("\xFF\xFEO\0k\0X", 7), "a.txt", "Ok", {}},
        {"BE mark", QByteArray("\xFE\xFF\0B\0E", 6), "a.txt", "BE", {}},
        {"LE mark wins over what follows", QByteArray("\xFF\xFE\0B\0E", 6), "a.txt",
         QString(QChar(0x4200)) + QChar(0x4500), {}},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFNamaste", "a.txt", "Namaste", {}},
        {"not UTF-8: Latin-1", "Jos\xE9", "a.txt", QStringLiteral("Jos\u00E9"), {}},
        {"UTF-8", "Mah\xC4\x81", "a.txt", QStringLiteral("Mah\u0101"), {}},
        {"overlong UTF-8 is Latin-1", "\xC0\xAF", "a.txt", QStringLiteral("\u00C0\u00AF"), {}},
        {"encoded surrogate is Latin-1", "\xED\xA0\x80", "a.txt", QStringLiteral("\u00ED\u00A0\u0080"), {}},
        {".pld with few zeros is text", pldText, "chart.PLD", QString::fromLatin1(pldText), {}},
        {"empty", QByteArray(), "a.txt", {}, ci::emptyFileMessage()},
        {".pld in UTF-16", QByteArray("N\0a\0m\0e\0:\0 \0", 12), "x.pld", {}, ci::pldMessage()},
        {"binary", QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0') + QByteArray(7, '\1'), "a.zip", {},
         ci::binaryMessage()},
        {"text named .pdf", "Date: 1984-12-18", "report.PDF", {}, ci::pdfMessage()},
        {"PDF without text", fixture("image_only.pdf"), "scan.pdf", {}, ci::pdfMessage()},
        {"cyclic objects", fixture("cyclic.pdf"), "c.pdf", {}, ci::pdfMessage()},
        {"missing objects", fixture("missing_objects.pdf"), "m.pdf", {}, ci::pdfMessage()},
        {"page type without a blank", onePagePdf("(Hello) Tj").replace("/Type /Page", "/Type/Page"), "p.pdf", {},
         ci::pdfMessage()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty message marks a case that must decode, so a refusal case has to fill in
        // message; its text is not looked at.
        if (c.message.isEmpty()) {
            EXPECT_EQ(decode(c.bytes, c.name), c.text);
        } else {
            EXPECT_EQ(failureOf(c.bytes, c.name), c.message);
        }
    }
}

TEST(ChartImportDecode, PdfSignatureWinsOverTheName) {
    // The name says .txt, but the bytes start with %PDF. The wanted text also shows that a page's
    // text is closed with a line feed.
    EXPECT_EQ(decode(onePagePdf("BT (Signed) Tj ET"), QStringLiteral("chart.txt")), "Signed\n");
}

TEST(ChartImportDecode, Utf16FixturesInBothOrdersWithAndWithoutMark) {
    // The CR LF pairs are part of the wanted text: decoding leaves line ends as they are, and
    // splitting into lines comes later.
    const QString want = QStringLiteral("Name: Meera Demo\r\nDate of Birth: 18/12/1984\r\nTime of Birth: "
                                        "05:15:00\r\nPlace: Howrah, India\r\n");
    for (const char *f : {"report_utf16le_bom.txt", "report_utf16be_bom.txt", "report_utf16le.txt",
                          "report_utf16be.txt"})
        EXPECT_EQ(decode(fixture(f)), want) << f;
    // A lone surrogate is kept as a code unit; the odd last byte is dropped.
    const QString bad = decode(fixture("invalid_utf16le.txt"));
    EXPECT_TRUE(bad.startsWith(QStringLiteral("Date: 1984-12-18 ")));
    // "Date: 1984-12-18 " is 17 units long, so index 17 is the first one after it. The total of 19
    // leaves room for the surrogate and one more unit; a dropped or replaced surrogate would show
    // in the size or the value.
    EXPECT_EQ(bad.size(), 19);
    EXPECT_EQ(bad.at(17).unicode(), 0xD800);
}

TEST(ChartImportDecode, PdfFixturesWithFlateStreamsCMapsAndPageFonts) {
    // Page 1: a Flate stream through a ToUnicode map of bfchar and bfrange
    // entries (both forms); page 2: a TJ array in a font without a map and
    // values in the mapped font, pages in file order.
    EXPECT_EQ(decode(fixture("report.pdf")),
              "Parashara's Light 9.0\nName: Meera Demo\nDate of Birth: 29 January 2021\nTime of Birth: 15:35:00\n"
              "Place of Birth: Delhi, India\n"
              "Latitude: 28N40'00\nLongitude: 77E13'00\nTimezone: -5:30:00\nAyanamsha: Lahiri\n");
    // Kept in a variable because the file with the wrong /Length is compared with it below.
    const QString plain = decode(fixture("plain.pdf"));
    EXPECT_TRUE(plain.contains(QStringLiteral("\nTime Zone: 5:30 (East of GMT\n"))) << plain.toStdString();
    // /Length is not used: a wrong one reads the same.
    EXPECT_EQ(decode(fixture("wrong_length.pdf")), plain);
    // Broken cross references are not read at all.
    EXPECT_EQ(decode(fixture("broken_xref.pdf")), decode(fixture("report.pdf")));
    // A damaged Flate stream loses only its own page.
    EXPECT_EQ(decode(fixture("damaged_flate.pdf")),
              "Latitude: 28N40'00\nLongitude: 77E13'00\nTimezone: -5:30:00\nAyanamsha: Lahiri\n");
    // Cut in the middle: what stands before the cut.
    EXPECT_NO_THROW(decode(fixture("truncated.pdf"), QStringLiteral("t.pdf")));
}

TEST(ChartImportDecode, ContentOperators) {
    // 4E 61 are the letters "Na" when read as plain bytes, while this map sends the code 4E61 to
    // "Bo". The same hex string thus shows in the result whether the map was used.
    const QByteArray map = "1 beginbfchar\n<4E61> <0042006F>\nendbfchar\n";
    const QByteArray otherMap = "1 beginbfchar\n<0001> <0041>\nendbfchar\n";
    // Some cases worked through: vertical moves of 0 and 0.0005 keep "abc" on one line, and -0.002
    // breaks it before "d", so the size of the move counts and not its direction. A bfrange from
    // 0003 to 0005 with base 0041 gives A, B, C. With a list, 0001 gives X and 0002 gives Y; 0003
    // lies past the range's end, so the third entry is not used.
    const struct {
        const char *what;
        QByteArray content;
        QByteArray cmap;
        QString text;
    } cases[] = {
        {"two moves, ET", "BT /F1 12 Tf 72 700 Td (First) Tj 0 -14 Td (Second) Tj ET", {}, "First\nSecond\n"},
        {"no break below a thousandth", "(a) Tj 1 0 Td (b) Tj 1 0.0005 Td (c) Tj 1 -0.002 Td (d) Tj", {},
         "abc\nd\n"},
        {"Tm's last operands, T*", "(a) Tj 1 0 0 1 72 650 Tm (b) Tj T* (c) Tj", {}, "a\nb\nc\n"},
        {"hex without a map", "/F1 9 Tf <4E61> Tj", {}, "Na\n"},
        {"hex through the map", "/F1 9 Tf <4E61> Tj", map, "Bo\n"},
        {"hex missing from the map", "/F1 9 Tf <4E61> Tj", otherMap, "\n"},
        {"hex before any font", "<4E61> Tj /F1 9 Tf <4E61> Tj", map, "NaBo\n"},
        {"bytes outside printable ASCII dropped", "<7F4120421F> Tj", {}, "A B\n"},
        {"bfrange to a base", "/F1 9 Tf <000300040005> Tj", "1 beginbfrange\n<0003> <0005> <0041>\nendbfrange",
         "ABC\n"},
        {"bfrange list stops at hi",
         "/F1 9 Tf <000100020003> Tj", "1 beginbfrange\n<0001> <0002> [<0058> <0059> <005A>]\nendbfrange", "XY\n"},
        {"escaped opening parenthesis", "(a \\(b) Tj", {}, "a (b\n"},
        {"escaped closing parenthesis is not read", "(a \\) b) Tj (c) Tj", {}, "c\n"},
        {"escapes one after another", "(x\\\\ny\\tz) Tj", {}, "x\ny\tz\n"},
        {"octal escapes stay", "(\\101) Tj", {}, "\\101\n"},
        {"TJ array of both strings", "/F1 9 Tf [(Da) -120 <4E61> 30 (te)] TJ", map, "DaBote\n"},
        {"other operators add nothing", "q 1 0 0 1 0 0 cm BT (a) ' (b) \" 3 Tc 100 Tz (c) Tj Q", {}, "c\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A page that yields nothing but white space counts as a PDF without text. The wanted "\n"
        // of the code missing from the map therefore has to be tested as a refusal, since decode
        // would throw.
        if (c.text.trimmed().isEmpty()) {
            EXPECT_EQ(failureOf(onePagePdf(c.content, c.cmap), QStringLiteral("x.pdf")), ci::pdfMessage());
        } else {
            EXPECT_EQ(decode(onePagePdf(c.content, c.cmap)), c.text);
        }
    }
}

TEST(ChartImportDecode, LaterObjectWinsAndKeepsThePlaceOfTheFirst) {
    // Object 5 comes before 6, yet it shows stream 9 and 6 shows stream 8. Output sorted by stream
    // number, or taken in the streams' file order, would put "second" first.
    QByteArray pdf = "%PDF-1.4\n5 0 obj\n<< /Type /Page /Contents 9 0 R >>\nendobj\n";
    pdf += "6 0 obj\n<< /Type /Page /Contents 8 0 R >>\nendobj\n";
    pdf += streamObject(8, "(second) Tj") + streamObject(9, "(first) Tj");
    // This second object 5 stands last in the file but its page still comes out first. It names
    // stream 9 twice, and with no text move in between the two copies share a line: "firstfirst".
    pdf += "5 0 obj\n<< /Type /Page /Contents [9 0 R 9 0 R] >>\nendobj\n";
    EXPECT_EQ(decode(pdf, QStringLiteral("d.pdf")), "firstfirst\nsecond\n");
}

TEST(ChartImportDecode, LimitsEndInThePdfMessageQuickly) {
    // The inputs are small next to the work they ask for: 70 ranges of 65,536 codes are 4,587,520
    // entries, and a stream of about 1 MB named 300 times means some 300 MB to scan. Base 10FFFF
    // is the last code point, so code 0001 would land on 110000, outside Unicode.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        // 17 MB of zeros in one stream: more than one stream may inflate to.
        {"inflate bomb", onePagePdf("(x) Tj" + QByteArray(17 * 1024 * 1024, ' '), {}, true)},
        // Each range is cut at 65,536 codes; so many of them pass the file's budget.
        {"huge bfranges",
         onePagePdf("/F1 9 Tf <0041> Tj", "70 beginbfrange\n" + QByteArray("<0000> <FFFFFFFF> <0041>\n").repeated(70) +
                                              "endbfrange")},
        {"code point out of range", onePagePdf("/F1 9 Tf <0001> Tj", "1 beginbfrange\n<0000> <0001> <10FFFF>\nendbfrange")},
        {"object number too large", "%PDF-1.4\n99999999999999999999 0 obj\n<< /Type /Page >>\nendobj\n"},
        {"too many objects", "%PDF-1.4\n" + QByteArray("7 0 obj\n").repeated(ci::kMaxObjects + 1) + onePagePdf("(a) Tj")},
        // One content stream named by the same page many times over.
        {"scan budget", "%PDF-1.4\n1 0 obj\n<< /Type /Page /Contents [" + QByteArray("2 0 R ").repeated(300) +
                            "] >>\nendobj\n" + streamObject(2, "(a) Tj" + QByteArray(1024 * 1024, ' '))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(failureOf(c.bytes, QStringLiteral("x.pdf")), ci::pdfMessage());
        // Milliseconds, so 20 seconds a case: wide enough for a slow machine, while work that
        // grows without a limit still fails.
        EXPECT_LT(t.elapsed(), 20000);
    }
    // One byte over the limit, in plain letters under a .txt name, so that nothing but the size
    // can be the reason for the refusal.
    EXPECT_EQ(failureOf(QByteArray(ci::kMaxFileBytes + 1, 'a'), QStringLiteral("big.txt")), ci::tooLargeMessage());
}

TEST(ChartImportDecode, InflateCapAndDamage) {
    const QByteArray data = QByteArray("chart ").repeated(1000);
    // 6 bytes times 1000 make 6000. A limit equal to the size must pass, and one byte less must
    // fail, which fixes the limit as inclusive.
    EXPECT_EQ(ci::inflate(flate(data), data.size()), data);
    EXPECT_FALSE(ci::inflate(flate(data), data.size() - 1));
    QByteArray out;
    EXPECT_EQ(ci::inflateInto(flate(data), data.size() - 1, out), ci::InflateOutcome::TooLarge);
    // The cut input stays below the size limit, so the outcome has to name the damage and not the
    // cap.
    EXPECT_EQ(ci::inflateInto(flate(data).left(20), data.size(), out), ci::InflateOutcome::Damaged);
    EXPECT_EQ(ci::inflateInto("not zlib", 100, out), ci::InflateOutcome::Damaged);
}
