/*
 * Starts the built vt-translate and compares its output word for word with the expected
 * translations, explanations and errors. A small helper collects the exit code and both output
 * streams, decoded as UTF-8, and the tests work on that result. The translation test passes
 * --offline, so its answers come from phrases and rules alone.
 */
#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolOutput {
    // Stays -1 when the tool did not start, did not end in time or crashed, so it matches neither
    // success nor a usage error.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolOutput vtTranslate(const QStringList &args) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/vt-translate", args);
    ToolOutput r;
    if (!p.waitForFinished(20000)) return r;
    // After a crash exitCode() is not meaningful, so only a normal exit passes it on.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(VtTranslateTool, OfflinePrintsOneLinePerTextWithTheTextItselfWhenNoRuleApplies) {
    // The third text has spaces around it and must still find its phrase; the answer is printed
    // without them. Three texts give three lines in the order of the arguments.
    const ToolOutput r = vtTranslate({"--lang", "hi", "--offline", "Saturn from House 7", "Nothing knows this", "  Retrograde "});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "सप्तम भाव से शनि\nNothing knows this\nवक्री\n");
    const ToolOutput de = vtTranslate({"--offline", "--lang", "de", "Till 10:45 AM, then Bharani"});
    EXPECT_EQ(de.out, "Bis 10:45 AM, dann Bharani\n");
}

// --explain names where each answer comes from: a phrase's file and key, a
// pattern rule's answers file and name (and the parts it asked, indented), a
// key with placeholders, and a text nothing answers.
TEST(VtTranslateTool, ExplainNamesTheFileAndKeyOrRule) {
    struct Case {
        const char *lang, *text, *expected;
    };
    for (const Case &c : std::vector<Case>{
             {"de", "Retrograde", "\"Retrograde\" -> \"Rückläufig\": i18n/de.tsv, key \"Retrograde\"\n"},
             {"hi", "Saturn from House 7",
              "\"Saturn from House 7\" -> \"सप्तम भाव से शनि\": i18n/hi.rules.tsv, rule from-house (its pattern in "
              "i18n/rules.tsv)\n"},
             {"hi", "Nakshatra: Rohini (Pada 2)",
              "\"Nakshatra: Rohini (Pada 2)\" -> \"नक्षत्र: रोहिणी (पाद 2)\": i18n/hi.rules.tsv, rule nakshatra-pada (its "
              "pattern in i18n/rules.tsv)\n  \"Rohini\" -> \"रोहिणी\": i18n/hi.tsv, key \"Rohini\"\n"},
             {"hi", "19000 Japa", "\"19000 Japa\" -> \"19000 जप\": i18n/hi.tsv, key \"%1 Japa\" read by rule phrase-keys\n"},
             {"hi", "Nothing knows this",
              "\"Nothing knows this\": no answer (stays English): no key of i18n/hi.tsv and no rule of i18n/rules.tsv fits\n"},
         }) {
        const ToolOutput r = vtTranslate({"--explain", c.text, "--lang", c.lang});
        // A text without an answer is a valid explanation too, so the last row also expects 0.
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), std::string(c.expected));
    }
    // This tool prints its help on standard error, so the text is looked for in err, not out.
    EXPECT_TRUE(vtTranslate({"--help"}).err.contains("--explain TEXT"));
    EXPECT_EQ(vtTranslate({"--explain", "Sun"}).exitCode, 2); // no language
}

TEST(VtTranslateTool, RejectsUnknownCodesAndMissingArguments) {
    const ToolOutput bad = vtTranslate({"--lang", "xx", "--offline", "Sun"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("unknown language code")) << bad.err.toStdString();
    EXPECT_TRUE(bad.out.isEmpty());
    // The two calls each leave out one half: a language without a text, then a text without a
    // language.
    EXPECT_EQ(vtTranslate({"--lang", "hi"}).exitCode, 2);
    EXPECT_EQ(vtTranslate({"Sun"}).exitCode, 2);
}

} // namespace
