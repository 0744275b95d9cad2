#pragma once
// Internals shared by the files of the offline dictionary: the constant
// tables, the shared steps the rules are written in, and the rule chain.
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace vt::dict {

// Column order of every per-language table in these files.
inline constexpr int kCodeCount = 17;
inline constexpr const char *kCodes[kCodeCount] = {"hi", "bn", "te", "ta", "mr", "gu", "kn", "ml", "pa",
                                                    "or", "de", "es", "fr", "it", "mk", "vi", "en"};
inline constexpr int kEn = 16;
// Index into kCodes, or -1 for a code outside the seventeen.
int codeIndex(const QString &code);
bool isIndic(int code); // hi … or

struct NameRow {
    const char *key;
    const char *v[kCodeCount]; // nullptr: no entry for that code
};

// The same in UTF-16, for the large phrase table: its texts are shown
// straight from the program's constant data, never copied into the heap.
struct WideRow {
    const char16_t *key;
    const char16_t *v[kCodeCount]; // nullptr: no entry for that code
};

// A key → per-code text table kept in its given order, with an exact index.
class NameTable {
public:
    NameTable(const NameRow *rows, int count);
    NameTable(const WideRow *rows, int count);
    std::optional<QString> get(const QString &key, int code) const;
    // First key in table order equal to key ignoring case that has the code.
    std::optional<QString> getIgnoringCase(const QString &key, int code) const;
    // The key in table order equal to key ignoring case (any code).
    bool hasKeyIgnoringCase(const QString &key) const;
    int size() const { return int(m_entries.size()); }
    QString keyAt(int i) const { return text(m_entries[size_t(i)]->key); }
    std::optional<QString> valueAt(int i, int code) const { return cell(m_entries[size_t(i)], code); }

private:
    void index(const WideRow *rows, int count);
    static QString text(const char16_t *s);
    static std::optional<QString> cell(const WideRow *row, int code);

    // The narrow tables' texts converted once, and rows pointing into them.
    std::vector<QString> m_owned;
    std::vector<WideRow> m_ownedRows;
    std::vector<const WideRow *> m_entries; // first row of each key, in table order
    QHash<QString, int> m_index;            // key -> entry
    QHash<QString, std::vector<int>> m_lowerIndex; // lower-cased key -> entries in table order
};

const NameTable &planetTable();
const NameTable &signTable();
const NameTable &houseTable();
const NameTable &shortMonthTable();
const NameTable &weekdayTable();   // key "Mon" … "Sun"
const NameTable &monthNameTable(); // key "Jan" … "Dec"
const NameTable &phraseTable();
const QStringList &yearOrdinals(int code); // hi, bn, mr; empty list otherwise
// January … December as the language writes them in a date; empty when the
// short month table holds the full names.
const QStringList &fullMonthNames(int code);
const QString &muntheSentence(int code, int house); // hi and bn; null otherwise

// ---- shared steps -------------------------------------------------------

// The dictionary's own answer (recursive call through the memo).
std::optional<QString> ask(const QString &x, const QString &lang);
// Translated X: the answer, else X itself.
QString tx(const QString &x, const QString &lang);
std::optional<QString> planetName(const QString &x, int code);
std::optional<QString> signName(const QString &x, int code);
QString planetResolved(const QString &x, const QString &lang, int code);
QString signResolved(const QString &x, const QString &lang, int code);
// House name of N, else "House " + N (N as the rule has it).
QString houseLabel(const QString &n, int code);
// Item-wise translation: split at sep, trim and translate each, join with join.
QString itemWise(const QString &s, const QString &sep, const QString &join, const QString &lang);
QString itemWise(const QString &s, const QRegularExpression &sep, const QString &join, const QString &lang);
// The sign name of a word that is a sign key exactly or ignoring case (else
// the word itself); nothing when the word is no sign at all.
std::optional<QString> signWordForRules(const QString &w, int code);
// Decimal integer of a digit run; 1 when it does not fit 64 bits.
qint64 readInt(QStringView digits);

// ---- patterns -------------------------------------------------------------

// Compiles an ECMAScript pattern with JavaScript meaning: ^…$ become \A(?:…)\z,
// \s is JavaScript white space, . stops at line terminators, \u{…} and \uXXXX
// become \x{…}. \d and \w stay ASCII (PCRE's default without UCP).
QRegularExpression jsRegex(const char *pattern, bool ignoreCase);

// ---- the rule chain ------------------------------------------------------

// One step of the chain: t is the trimmed text, raw the text as passed.
struct RuleInput {
    const QString &t;
    const QString &raw;
    const QString &lang;
    int code; // codeIndex(lang)
};
using Rule = std::optional<QString> (*)(const RuleInput &);

// A row of the generated rule table (i18n/rules.tsv): a pattern, the parts it
// reads and each language's answer, or (pattern nullptr) a step written in code.
struct RuleRow {
    const char *name;
    const char *pattern;
    bool ignoreCase;
    const char *parts;             // "planet=planet(1) house?=house(2)"
    const char *answers[kCodeCount];
};
const RuleRow *ruleRows(int *count);

// The steps written in code, by the names the rule table gives them.
struct CodeStep {
    const char *name;
    Rule run;
};
const std::vector<CodeStep> &codeSteps();
// The readings of phrase keys with placeholders (the template steps).
std::optional<QString> earlyReadings(const RuleInput &in);
std::optional<QString> dateWithTime(const RuleInput &in);
std::optional<QString> lateReadings(const RuleInput &in);
std::optional<QString> readingBySentences(const RuleInput &in);

// The rules in table order; the first answer wins.
std::optional<QString> runRules(const RuleInput &in);
// Every row of the table compiles and names a known reading or step (tests).
QStringList ruleTableFaults();
// The keys the template steps read; the general key patterns of the
// phrase-keys step leave them to them (a reading answers only when every
// value in it translates).
bool isReadingTemplateKey(const QString &key);

// Where an answer comes from, noted while explain() runs: the file and the
// key or rule of the text being answered at this depth.
bool tracing();
void noteSource(const QString &file, const QString &key, const QString &rule = {});
void noteRule(const QString &rule, bool fromTable, int code);

// ---- phrase keys as patterns ---------------------------------------------

// A phrase key with %1 … %9 read as the pattern of the texts composed from it.
struct KeyPattern {
    QString key;
    QString head;              // the fixed text before the first placeholder
    QString anchor;            // its longest fixed piece: a text without it cannot fit
    qsizetype fixedLength = 0; // all fixed characters
    QList<QRegularExpression> splits; // tried in order: the first whose parts read wins
    QList<int> groupOf;        // the placeholder number of each capture group
};

// How the parts of a text are found and read. Loose: the first part greedy
// (a name in front may hold brackets of its own), then all parts lazy, a
// repeated placeholder a part of its own, an ordinal ("9th") read as its
// number. Strict: all parts lazy, a repeated placeholder the same text.
// A part must translate when mustTranslate; otherwise it may stay as it is.
struct KeyReading {
    bool loose = false;
    bool mustTranslate = true;
};
KeyPattern keyPattern(const QString &key, bool loose);
// The key's translation with each part translated and put in, when the text
// fits the pattern and its parts read.
std::optional<QString> answerByKey(const KeyPattern &p, const QString &text, const QString &lang, int code,
                                   KeyReading reading);

} // namespace vt::dict
