// Checks of the translation sources in i18n/: the compiled phrase table and
// the phrase files match them, every language translates every key, and no
// translation loses a number, placeholder, icon or meaningful mark.
#include "services/offline_astrology_dictionary.h"
#include "support/source_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

using vt::OfflineAstrologyDictionary;

namespace {

// One line of a section after unescaping. The key is the English text itself, so it serves both
// for lookup and as the original to compare with.
struct Entry {
    QString key;
    QString value; // empty: not written yet
};

// hasMarker tells a file that lacks the marker from one that says it isn't complete, which
// complete alone can't do.
struct LanguageFile {
    bool complete = false;
    bool hasMarker = false;
    std::map<QString, QList<Entry>> sections;
};

// Works in one pass, so an escaped backslash followed by t gives a backslash and a t, not a tab.
// Any other escaped character stands for itself, and a lone backslash at the end of the text is
// kept.
QString unescape(const QString &s) {
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar c = s[++i];
            out += c == QLatin1Char('t') ? QChar('\t') : c == QLatin1Char('n') ? QChar('\n') : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Reads the file line by line. Entries before the first section header are dropped, and a line
// that starts with # or is wholly enclosed in square brackets can't be an entry.
LanguageFile parseLanguage(const QString &text) {
    LanguageFile f;
    QList<Entry> *section = nullptr;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) continue;
        // Has to be tested before the general # case, which would otherwise swallow the marker as
        // a comment.
        if (line.startsWith(QLatin1String("# complete:"))) {
            f.hasMarker = true;
            f.complete = line.section(QLatin1Char(':'), 1).trimmed() == QLatin1String("yes");
        } else if (line.startsWith(QLatin1Char('#'))) {
            continue;
        } else if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Points into the map, which is fine because a std::map doesn't move its values when
            // others are added. A header that appears twice continues the same section.
            section = &f.sections[line.mid(1, line.size() - 2)];
        } else if (section) {
            const int tab = line.indexOf(QLatin1Char('\t'));
            // Only the first tab separates, so later tabs stay in the value. Without a tab,
            // left(-1) returns the whole line as the key and the value stays empty. Unescaping
            // comes after the split, so an escaped tab inside a key isn't taken for the separator.
            section->append({unescape(line.left(tab)), tab < 0 ? QString() : unescape(line.mid(tab + 1))});
        }
    }
    return f;
}

LanguageFile readLanguage(const QString &code) {
    QFile file(vt::test::sourceDir() + QStringLiteral("/i18n/") + code + QStringLiteral(".tsv"));
    // An unreadable file gives a result with no marker and no sections, and the failure shows up
    // in the checks of the calling test.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return parseLanguage(QString::fromUtf8(file.readAll()));
}

// Drops the first code, so the source language has to stay first in languageCodes().
QStringList targetCodes() { return OfflineAstrologyDictionary::languageCodes().mid(1); }

// --- What a translation must keep -----------------------------------------

QString asciiDigits(const QString &s) {
    // Turns the decimal digits of any script into 0 to 9, so ३६ and 36 compare as equal.
    QString out = s;
    for (QChar &c : out)
        if (c.isDigit() && c.digitValue() >= 0) c = QChar('0' + c.digitValue());
    return out;
}

// Sorted because a translation may change the word order. Repeats are kept, so a placeholder used
// twice must appear twice.
QStringList matches(const QRegularExpression &re, const QString &s) {
    QStringList out;
    for (auto it = re.globalMatch(s); it.hasNext();) out << it.next().captured(0);
    out.sort();
    return out;
}

// Numbers up to twelve may be written as words (house ordinals, counts);
// larger numbers and varga codes like D60 must stay.
QStringList keptNumbers(const QString &s) {
    // The D form comes first so that D60 is taken whole and not as a bare 60. It is kept at any
    // size: D7 has to stay, while a plain 7 may become a word.
    static const QRegularExpression number(QStringLiteral("D\\d+|\\d+(?:[.,]\\d+)?"));
    QStringList out;
    // Decimals are kept whatever their size and compared as text, so 12.5 rewritten as 12,5 counts
    // as a difference.
    for (const QString &n : matches(number, asciiDigits(s)))
        if (n.startsWith(QLatin1Char('D')) || n.contains(QLatin1Char('.')) || n.contains(QLatin1Char(',')) || n.toInt() > 12)
            out << n;
    return out;
}

QStringList placeholders(const QString &s) {
    // Covers %1, {place} and tags such as <b>. A tag is matched with everything between its angle
    // brackets, so a changed attribute counts too.
    static const QRegularExpression re(QStringLiteral("%\\d+|\\{[A-Za-z_]+\\}|<[^<>]+>"));
    return matches(re, s);
}

// Emoji and pictographs (not letters, dashes, bullets or arrows of the text).
QStringList icons(const QString &s) {
    QStringList out;
    // Goes through whole code points, because most emoji take two QChars and a single half would
    // match no range. The lamp 🪔, for instance, is 1FA94.
    for (uint cp : s.toUcs4()) {
        const bool pictograph = (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x1F000 && cp <= 0x1FAFF) || cp == 0x2B50;
        if (pictograph) out << QString::number(cp, 16);
    }
    out.sort();
    return out;
}

bool endsWithColon(const QString &s) {
    // Trimming lets "Element: " with its trailing space count as ending in a colon. FF1A is the
    // full-width colon used in East Asian text.
    const QString t = s.trimmed();
    return t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A));
}

// The faults of one translation, empty when it keeps everything.
QStringList faults(const QString &english, const QString &translated) {
    // The lists are compared for equality, so an added number, placeholder or icon is a fault just
    // like a lost one.
    QStringList out;
    if (keptNumbers(english) != keptNumbers(translated)) out << QStringLiteral("numbers");
    if (placeholders(english) != placeholders(translated)) out << QStringLiteral("placeholders");
    if (icons(english) != icons(translated)) out << QStringLiteral("icons");
    // These marks are counted wherever they stand, including the % of a placeholder. Losing a %1
    // therefore reports two faults, the placeholder and the mark.
    for (QChar mark : {QChar(0x00B0), QChar('%')})
        if (english.count(mark) != translated.count(mark)) out << QStringLiteral("'%1'").arg(mark);
    if (endsWithColon(english) != endsWithColon(translated)) out << QStringLiteral("':'");
    return out;
}

// Texts that may stand unchanged in the Latin-script languages: the Sanskrit
// names and abbreviations of i18n/shared.txt, and each language's own words.
const QSet<QString> &sharedTerms() {
    // Read once, at first use. If the file can't be opened the set stays empty, and shared names
    // left as they are will then be reported as untranslated.
    static const QSet<QString> terms = [] {
        QSet<QString> out;
        QFile file(vt::test::sourceDir() + QStringLiteral("/i18n/shared.txt"));
        if (file.open(QIODevice::ReadOnly))
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) out.insert(line.trimmed());
        return out;
    }();
    return terms;
}

// Entries match the entire phrase, spaces included, which is why "Element: " and " Guidance" are
// listed with theirs. A word listed here excuses only the phrase that equals it, not longer
// phrases that contain it.
const QSet<QString> &ownWords(const QString &code) {
    static const std::map<QString, QSet<QString>> words = {
        {"de", {"OK", "Deutsch", "Transit", "Transit & Gochara", "Neutral", "Optional", "Planet", "Shop", "in H", "Telugu", "Tamil",
                "Marathi", "Gujarati", "Kannada", "Malayalam", "Saturn & Mars", "Jupiter & Saturn", "Jupiter & Rahu", "Element: ",
                "West", "Name", "Normal"}},
        {"es", {"Español", "Neutral", "General", "Telugu", "Tamil", "Malayalam", "Favorable (Shubha)", "Natal", "Personal", "Total",
                "Variable (Jaimini)", "Variable (Vishnu)", "No", "Normal"}},
        {"fr", {"OK", "Français", "Transit", "Date", "Latitude", "Longitude", "Horoscope", "Direct", "Stress", "Aspects",
                "Active (ऋण)", "Marathi", "Kannada", "Malayalam", "Favorable (Shubha)", "Bengali", "Assistance",
                "Classification", "Friction", " Guidance", "1. Introduction", "Aspect", "Fortune / Bhagya", "Gains / Labha",
                "Intellect / Putra", "Menu", "Mode", "Natal", "New Delhi", "Obstacles", "Points", "Possible", "Total", "Transits",
                "Variable (Jaimini)", "Variable (Vishnu)", "Cloud", "Lion", "Scorpion", "Normal", "Absent"}},
        {"it", {"OK", "Italiano", "Password", "Stress", "Stress: ", "Home", "Telugu", "Tamil", "Marathi", "Gujarati", "Kannada", "Malayalam",
                "Punjabi", "Account", "Menu", "No"}},
        {"vi", {"OK", "Tiếng Việt"}},
    };
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const QSet<QString> none;
    const auto it = words.find(code);
    return it == words.end() ? none : it->second;
}

// Decides whether a translation equal to its English key is acceptable. The order matters: the
// exceptions for every language come first, then languages outside the Latin-script list are
// turned away, and only then do the shared and own words count.
bool mayStayEnglish(const QString &code, const QString &english) {
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    static const QRegularExpression codesOnly(QStringLiteral("^(D\\d+)(, D\\d+)*$"));
    // Text without a Latin letter, such as "12.5°", has nothing to translate, and a bare list such
    // as "D1, D6, D60" reads the same in every language.
    if (!english.contains(latin) || codesOnly.match(english).hasMatch()) return true;
    // A language picker names every language in its own tongue, in every language.
    static const QSet<QString> endonyms = {"Deutsch", "Español", "Français", "Italiano", "Tiếng Việt"};
    if (endonyms.contains(english)) return true;
    static const QSet<QString> latinScript = {"de", "es", "fr", "it", "vi"};
    if (!latinScript.contains(code)) return false;
    if (sharedTerms().contains(english) || ownWords(code).contains(english)) return true;
    // Compounds of shared terms, numbers and marks ("3. D60 & Moola Dasha").
    static const QSet<QString> words = [] {
        // Single words out of multi-word terms are allowed too, so parts of different terms can be
        // combined.
        QSet<QString> out;
        for (const QString &t : sharedTerms())
            for (const QString &w : t.split(QLatin1Char(' '))) out.insert(w);
        return out;
    }();
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    // Every run of letters has to be a known word. "3. D60 & Moola Dasha" yields D, Moola and
    // Dasha and passes, with D let through as the letter of a varga code. "Moola Dasha Periods"
    // fails on Periods.
    for (const QString &w : matches(word, english))
        if (!words.contains(w) && !QRegularExpression(QStringLiteral("^D$")).match(w).hasMatch()) return false;
    return true;
}

// --- Tests -----------------------------------------------------------------

TEST(TranslationData, FaultsOfATranslationAreFound) {
    // A null fault means that nothing may be reported.
    struct Case {
        const char *english, *translated, *fault;
    };
    for (const Case &c : std::vector<Case>{
             {"Total 36 Gunas", "कुल 36 गुण", nullptr},
             {"Total 36 Gunas", "कुल ३६ गुण", nullptr},    // native digits count
             {"Total 36 Gunas", "कुल गुण", "numbers"},
             {"House 7", "सप्तम भाव", nullptr},            // small numbers as words
             {"D60 Deity", "देवता", "numbers"},
             {"Born %1 at {place}", "%1 को जन्म", "placeholders"},
             {"Today 🪔", "आज", "icons"},
             {"12.5°", "12.5", "'°'"},
             {"100% Sight", "पूर्ण दृष्टि", "numbers"},
             {"Lord:", "स्वामी", "':'"},
             {"Lord:", "Maître :", nullptr},
         }) {
        const QStringList got = faults(QString::fromUtf8(c.english), QString::fromUtf8(c.translated));
        // Checks that the expected fault is among those found, not that it is the only one: "100%
        // Sight" loses both the number and the percent sign.
        if (c.fault) EXPECT_TRUE(got.contains(QString::fromUtf8(c.fault))) << c.english << " | " << c.translated;
        else EXPECT_TRUE(got.isEmpty()) << c.english << " | " << c.translated << " | " << got.join(',').toStdString();
    }
    EXPECT_TRUE(mayStayEnglish("de", "Nakshatra"));
    EXPECT_TRUE(mayStayEnglish("vi", "Revati"));
    EXPECT_TRUE(mayStayEnglish("de", "3. D60 & Moola Dasha"));
    EXPECT_FALSE(mayStayEnglish("de", "Moola Dasha Periods"));
    // The same word passes for German above, but Bengali has its own script and must transliterate
    // it.
    EXPECT_FALSE(mayStayEnglish("bn", "Nakshatra"));
    EXPECT_FALSE(mayStayEnglish("de", "Lord"));
    EXPECT_TRUE(mayStayEnglish("ta", "D1, D6, D60"));
}

TEST(TranslationData, EveryLanguageFileHasTheSameKeysAndAMarker) {
    const LanguageFile en = readLanguage(QStringLiteral("en"));
    // Stops here because with no English sections the loop over them would compare nothing.
    ASSERT_EQ(en.sections.count(QStringLiteral("table")), 1u) << "i18n/en.tsv not found or without [table]";
    for (const QString &code : targetCodes()) {
        const LanguageFile f = readLanguage(code);
        EXPECT_TRUE(f.hasMarker) << code.toStdString();
        // Equal counts come first. After that, a section with a different name makes at() throw
        // instead of passing unnoticed.
        ASSERT_EQ(f.sections.size(), en.sections.size()) << code.toStdString();
        for (const auto &[name, entries] : en.sections) {
            const QList<Entry> &mine = f.sections.at(name);
            ASSERT_EQ(mine.size(), entries.size()) << code.toStdString() << " [" << name.toStdString() << "]";
            // Compares by position, so the order of the keys must match too. It stops at the first
            // mismatch, since one missing line would shift every key after it.
            for (int i = 0; i < mine.size(); ++i) ASSERT_EQ(mine[i].key.toStdString(), entries[i].key.toStdString()) << code.toStdString();
        }
    }
}

// The compiled table is the [table] section of every file (the generator ran).
TEST(TranslationData, CompiledPhraseTableMatchesTheSources) {
    // Includes English, unlike the tests that go through targetCodes().
    for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
        // A missing section is created empty by this lookup and is then caught by the size check.
        const QList<Entry> table = readLanguage(code).sections[QStringLiteral("table")];
        ASSERT_EQ(table.size(), OfflineAstrologyDictionary::phraseCount()) << code.toStdString();
        for (int i = 0; i < table.size(); ++i) {
            ASSERT_EQ(OfflineAstrologyDictionary::phraseKeyAt(i).toStdString(), table[i].key.toStdString());
            const auto got = OfflineAstrologyDictionary::phrase(table[i].key, code);
            // A phrase without a translation is treated as equal to an empty value in the source,
            // so unwritten entries don't fail here.
            EXPECT_EQ(got.value_or(QString()).toStdString(), table[i].value.toStdString()) << code.toStdString() << " | " << table[i].key.toStdString();
        }
    }
}

// The generator checks the rules as it checks the phrases: the generated
// files are up to date, and a rules file that loses a placeholder, leaves an
// answer empty or holds a pattern that does not compile is refused, naming
// the file, line and rule.
TEST(TranslationData, GeneratorIsUpToDateAndRefusesFaultyRules) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Skipped and not failed, so the other tests stay usable on a machine without Python.
    if (python.isEmpty()) GTEST_SKIP() << "python3 not found";
    const QString script = vt::test::sourceDir() + QStringLiteral("/scripts/gen_translations.py");
    // Returns the script's exit code, or -1 if it couldn't finish within a minute or crashed.
    // Extra arguments follow --check, which is how the cases below point the script at another
    // folder.
    const auto run = [&](const QStringList &args, QString *err) {
        QProcess p;
        p.start(python, QStringList{script, QStringLiteral("--check")} + args);
        if (!p.waitForFinished(60000)) return -1;
        *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QString err;
    // The real sources must pass first, otherwise a refusal below could have a cause other than
    // the edit.
    ASSERT_EQ(run({}, &err), 0) << err.toStdString();

    struct Case {
        const char *file, *from, *to, *message;
    };
    // Each case replaces one piece of text in one file. The second replaces it with itself and
    // must pass, which proves that the copied folder is accepted and that the other refusals come
    // from their edits.
    for (const Case &c : std::vector<Case>{
             {"hi.rules.tsv", "from-house\t{house} से {planet}", "from-house\t{house} से", "rule 'from-house': the answer lacks {planet}"},
             {"hi.rules.tsv", "from-house\t{house} से {planet}", "from-house\t{house} से {planet}", nullptr},
             {"de.rules.tsv", "aspect-count\t{n} Aspekte", "aspect-count\t ", "rule 'aspect-count': empty answer"},
             {"fr.rules.tsv", "lord\tMaître : {lord}", "lord\tMaître : {lord} {ruler}", "{ruler} is no placeholder"},
             {"rules.tsv", "/^(\\d+)\\s+Aspects$/i", "/^(\\d+\\s+Aspects$/i", "rule 'aspect-count': the pattern does not compile"},
             {"ta.rules.tsv", "aspect-count\t{n} பார்வைகள்\n", "", "no answer for rule 'aspect-count'"},
         }) {
        // A fresh copy for each case keeps the edits from adding up and leaves the source tree
        // untouched.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QDir i18n(vt::test::sourceDir() + QStringLiteral("/i18n"));
        for (const QString &name : i18n.entryList({QStringLiteral("*.tsv")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(i18n.filePath(name), dir.filePath(name)));
        QFile f(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        // If the wording of a rule changes, the replacement would do nothing and the case would
        // test an unedited file. This makes it fail with a clear cause.
        ASSERT_TRUE(text.contains(QString::fromUtf8(c.from))) << c.file << " | " << c.from;
        text.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // The file was closed above so it can be opened again in another mode. Closing it after
        // the write flushes the text to disk before the script reads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        const int code = run({QStringLiteral("--i18n"), dir.path()}, &err);
        if (!c.message) {
            EXPECT_EQ(code, 0) << err.toStdString();
            continue;
        }
        EXPECT_NE(code, 0) << c.file << " | " << c.to;
        // A non-zero exit alone could come from a crash or a timeout, so the message and the file
        // name are required as well.
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.file))) << err.toStdString();
    }
}

TEST(TranslationData, PhraseFilesMatchTheSources) {
    for (const QString &code : targetCodes()) {
        QJsonObject expected;
        const LanguageFile f = readLanguage(code);
        // Only written translations are expected in the JSON file, so an empty one must be left
        // out and not stored as an empty string.
        for (const Entry &e : f.sections.at(QStringLiteral("file")))
            if (!e.value.isEmpty()) expected.insert(e.key, e.value);
        QFile file(vt::test::sourceDir() + QStringLiteral("/assets/langs/") + code + QStringLiteral(".json"));
        // A language with nothing written in this section must not have a JSON file at all.
        if (expected.isEmpty()) {
            EXPECT_FALSE(file.exists()) << code.toStdString();
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << code.toStdString();
        const QJsonObject got = QJsonDocument::fromJson(file.readAll()).object();
        // Both key lists come out sorted, so this compares the sets in both directions and catches
        // extra keys, which the loop below would miss. Broken JSON gives an empty object and fails
        // here.
        EXPECT_EQ(got.keys().join('|').toStdString(), expected.keys().join('|').toStdString()) << code.toStdString();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(got.value(it.key()).toString().toStdString(), it.value().toString().toStdString())
                << code.toStdString() << " | " << it.key().toStdString();
    }
}

// Every language translates every key and says so in its marker.
TEST(TranslationData, EveryLanguageTranslatesEveryKey) {
    for (const QString &code : targetCodes()) {
        const LanguageFile f = readLanguage(code);
        EXPECT_TRUE(f.complete) << code.toStdString() << " is not marked complete";
        // Goes through all sections of the file, and a value made up only of spaces counts as
        // missing.
        for (const auto &[name, entries] : f.sections)
            for (const Entry &e : entries)
                EXPECT_FALSE(e.value.trimmed().isEmpty())
                    << code.toStdString() << " [" << name.toStdString() << "] lacks: " << e.key.toStdString();
    }
}

TEST(TranslationData, TranslationsKeepNumbersPlaceholdersIconsAndMarks) {
    for (const QString &code : targetCodes()) {
        const LanguageFile f = readLanguage(code);
        for (const auto &[name, entries] : f.sections)
            for (const Entry &e : entries) {
                // Empty values are reported by the completeness test; here they would only add
                // false losses.
                if (e.value.isEmpty()) continue;
                // This f holds the faults and hides the language file of the same name, while both
                // loops still run over the file's entries.
                const QStringList f = faults(e.key, e.value);
                EXPECT_TRUE(f.isEmpty()) << code.toStdString() << " | " << e.key.toStdString() << " => "
                                         << e.value.toStdString() << " | lost: " << f.join(", ").toStdString();
                EXPECT_TRUE(e.value != e.key || mayStayEnglish(code, e.key))
                    << code.toStdString() << " leaves English unchanged: " << e.key.toStdString();
            }
    }
}

} // namespace
