/*
 * Turns English astrology terms into other languages by table look-up first and by rules for what
 * the tables lack. translate() tries the phrase table, then a per-thread memo, then runChain(),
 * which hands unmatched text to the rules; the helpers ask() and tx() re-enter translate() for the
 * pieces of a composed text. explain() sets a thread-local trace that diverts translate() past the
 * memo, so each nested step is recorded with its source. The tables share one design: rows of
 * zero-terminated UTF-16 cells, one column per language, with strings that point into the rows
 * instead of copying them.
 */
#include "services/offline_astrology_dictionary.h"
#include "services/offline_astrology_dictionary_rules.h"

#include <QHash>
#include <string>
#include <utility>

namespace vt {
namespace dict {

// The result doubles as the column number in a table row. An unknown code gives -1, which get()
// and getIgnoringCase() turn into no answer.
int codeIndex(const QString &code) {
    if (code.size() != 2) return -1;
    for (int i = 0; i < kCodeCount; ++i)
        if (code == QLatin1String(kCodes[i])) return i;
    return -1;
}

// Relies on the order of kCodes: the ten Indic languages must keep columns 0 to 9.
bool isIndic(int code) { return code >= 0 && code <= 9; }

NameTable::NameTable(const NameRow *rows, int count) {
    // Reserved up front: the rows point into these strings' data.
    m_owned.reserve(size_t(count) * (kCodeCount + 1));
    // Sized once and not resized afterwards, because index() keeps pointers to these rows.
    m_ownedRows.resize(size_t(count));
    const auto own = [this](const char *s) -> const char16_t * {
        // A missing cell stays null, so cell() can report no translation instead of an empty one.
        if (!s) return nullptr;
        m_owned.push_back(QString::fromUtf8(s));
        return reinterpret_cast<const char16_t *>(m_owned.back().utf16());
    };
    for (int i = 0; i < count; ++i) {
        m_ownedRows[size_t(i)].key = own(rows[i].key);
        for (int c = 0; c < kCodeCount; ++c) m_ownedRows[size_t(i)].v[c] = own(rows[i].v[c]);
    }
    index(m_ownedRows.data(), count);
}

// These rows are used in place, so they must outlive the table.
NameTable::NameTable(const WideRow *rows, int count) { index(rows, count); }

// Builds an exact index and a lower-case one. The second holds a list per key, since keys that
// differ in case alone, such as "Sun" and "SUN", are separate entries that fold together.
void NameTable::index(const WideRow *rows, int count) {
    m_entries.reserve(size_t(count));
    m_index.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString key = text(rows[i].key);
        if (m_index.contains(key)) continue; // first entry of a key wins
        // Counts the rows kept, not the rows read: for keys A, A, B the entry of B is 1 while i is
        // 2.
        const int entry = int(m_entries.size());
        m_index.insert(key, entry);
        m_entries.push_back(&rows[i]);
        m_lowerIndex[key.toLower()].push_back(entry);
    }
}

// Wraps the characters without copying them, so the result is valid just as long as the row's
// memory. The text must be non-null and end in a zero.
QString NameTable::text(const char16_t *s) {
    return QString::fromRawData(reinterpret_cast<const QChar *>(s), qsizetype(std::char_traits<char16_t>::length(s)));
}

// The column is not checked here; callers must rule out a negative code first.
std::optional<QString> NameTable::cell(const WideRow *row, int code) {
    const char16_t *s = row->v[code];
    if (!s) return std::nullopt;
    return text(s);
}

std::optional<QString> NameTable::get(const QString &key, int code) const {
    if (code < 0) return std::nullopt;
    const auto it = m_index.constFind(key);
    if (it == m_index.constEnd()) return std::nullopt;
    return cell(m_entries[size_t(it.value())], code);
}

// Goes through the entries that share the folded key in table order and passes over those with no
// cell for this language, so a later spelling can still answer.
std::optional<QString> NameTable::getIgnoringCase(const QString &key, int code) const {
    if (code < 0) return std::nullopt;
    const auto it = m_lowerIndex.constFind(key.toLower());
    if (it == m_lowerIndex.constEnd()) return std::nullopt;
    for (int i : it.value())
        if (auto v = cell(m_entries[size_t(i)], code)) return v;
    return std::nullopt;
}

bool NameTable::hasKeyIgnoringCase(const QString &key) const {
    return m_lowerIndex.contains(key.toLower());
}

// ---- patterns ---------------------------------------------------------------

namespace {
// JavaScript's \s: ASCII white space, NBSP, the Unicode space separators,
// line and paragraph separators and the BOM.
const char kJsSpaceMembers[] =
    R"(\t\n\x{0B}\f\r \x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}\x{FEFF})";
// JavaScript's dot stops at four line terminators; spelling them out keeps the match independent
// of PCRE's newline setting.
const char kJsDot[] = R"([^\n\r\x{2028}\x{2029}])";
} // namespace

// Rewrites a JavaScript pattern for PCRE, character by character. Outer anchors are taken off and
// put back around a group, so they bind every alternative: ^a|b$ becomes \A(?:a|b)\z.
QRegularExpression jsRegex(const char *pattern, bool ignoreCase) {
    const QString in = QString::fromUtf8(pattern);
    QString out;
    out.reserve(in.size() * 2);
    bool inClass = false;
    int start = 0, end = int(in.size());
    bool anchoredStart = in.startsWith(QLatin1Char('^'));
    // A final \$ is a literal dollar, not an anchor, and stays in the pattern.
    bool anchoredEnd = in.endsWith(QLatin1Char('$')) && !in.endsWith(QLatin1String("\\$"));
    if (anchoredStart) ++start;
    if (anchoredEnd) --end;
    if (anchoredStart) out += QLatin1String("\\A(?:");
    for (int i = start; i < end; ++i) {
        const QChar c = in[i];
        // Escapes are handled before brackets and dots, so that \[ does not open a class and \. is
        // not widened to the dot class.
        if (c == QLatin1Char('\\') && i + 1 < end) {
            const QChar n = in[i + 1];
            if (n == QLatin1Char('s')) {
                // Inside a class the members are added bare, as a nested pair of brackets would
                // change the meaning; outside they need brackets of their own.
                out += inClass ? QString::fromLatin1(kJsSpaceMembers)
                               : QLatin1Char('[') + QString::fromLatin1(kJsSpaceMembers) + QLatin1Char(']');
                ++i;
                continue;
            }
            if (n == QLatin1Char('u')) {
                // \u{1F300} or \u2600
                if (i + 2 < end && in[i + 2] == QLatin1Char('{')) {
                    const int close = int(in.indexOf(QLatin1Char('}'), i + 3));
                    out += QLatin1String("\\x{") + in.mid(i + 3, close - i - 3) + QLatin1Char('}');
                    i = close;
                    continue;
                }
                // Four hex digits follow the u. With the backslash at 0 they sit at 2 to 5, so
                // adding 5 lands on the last one and the loop steps past it.
                out += QLatin1String("\\x{") + in.mid(i + 2, 4) + QLatin1Char('}');
                i += 5;
                continue;
            }
            out += c;
            out += n;
            ++i;
            continue;
        }
        // Within a class a dot is an ordinary character, so it is copied and not expanded.
        if (inClass) {
            if (c == QLatin1Char(']')) inClass = false;
            out += c;
            continue;
        }
        if (c == QLatin1Char('[')) {
            inClass = true;
            out += c;
            // A leading ] or ^] is literal in neither dialect here; copy a ^ as is.
            continue;
        }
        if (c == QLatin1Char('.')) {
            out += QLatin1String(kJsDot);
            continue;
        }
        out += c;
    }
    // \z matches at the very end alone, as JavaScript's $ does without the multiline flag; PCRE's
    // $ would also match before a final newline.
    if (anchoredStart && anchoredEnd) out += QLatin1String(")\\z");
    else if (anchoredStart) out += QLatin1Char(')');
    else if (anchoredEnd) out = QLatin1String("(?:") + out + QLatin1String(")\\z");
    QRegularExpression::PatternOptions opts = QRegularExpression::NoPatternOption;
    if (ignoreCase) opts |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression re(out, opts);
    // Compiles the pattern now instead of at its first match.
    re.optimize();
    Q_ASSERT_X(re.isValid(), "jsRegex", qPrintable(re.errorString() + QLatin1String(": ") + out));
    return re;
}

// ---- shared steps -----------------------------------------------------------

std::optional<QString> ask(const QString &x, const QString &lang) {
    return OfflineAstrologyDictionary::translate(x, lang);
}

// Text without a translation comes back unchanged.
QString tx(const QString &x, const QString &lang) { return ask(x, lang).value_or(x); }

std::optional<QString> planetName(const QString &x, int code) { return planetTable().get(x, code); }
std::optional<QString> signName(const QString &x, int code) { return signTable().get(x, code); }

QString planetResolved(const QString &x, const QString &lang, int code) {
    if (auto p = planetName(x, code)) return *p;
    return tx(x, lang);
}

QString signResolved(const QString &x, const QString &lang, int code) {
    if (auto s = signName(x, code)) return *s;
    return tx(x, lang);
}

QString houseLabel(const QString &n, int code) {
    if (auto h = houseTable().get(n, code)) return *h;
    return QStringLiteral("House ") + n;
}

// Translates each item by itself. Items are trimmed first, so "a, b" split at "," looks up "b" and
// not " b". An empty item stays empty, which keeps the number of separators.
QString itemWise(const QString &s, const QString &sep, const QString &join, const QString &lang) {
    QStringList items = s.split(sep);
    for (QString &i : items) {
        i = i.trimmed();
        i = tx(i, lang);
    }
    return items.join(join);
}

// For separators that vary in form: whatever matched is replaced by the same join text.
QString itemWise(const QString &s, const QRegularExpression &sep, const QString &join, const QString &lang) {
    QStringList items = s.split(sep);
    for (QString &i : items) {
        i = i.trimmed();
        i = tx(i, lang);
    }
    return items.join(join);
}

// Digits that do not fit 64 bits, or an empty view, read as 1.
qint64 readInt(QStringView digits) {
    bool ok = false;
    const qint64 v = digits.toLongLong(&ok);
    return ok ? v : 1;
}

// ---- where answers come from ---------------------------------------------

namespace {

// The steps of one explain() on this thread; the frame being answered.
struct Trace {
    // In the order the steps began, so a text comes before the pieces it was split into; depth
    // tells how deeply each is nested.
    QList<OfflineAstrologyDictionary::Step> steps;
    int depth = 0;
    int current = -1;
};
// Set just while explain() runs on this thread; translations on other threads are not recorded.
thread_local Trace *tTrace = nullptr;

QString languageFile(int code, const char *suffix) {
    return QStringLiteral("i18n/") + QLatin1String(kCodes[code < 0 ? kEn : code]) + QLatin1String(suffix);
}

} // namespace

bool tracing() { return tTrace != nullptr; }

// Writes to the step being answered and replaces an earlier note; without a trace it does nothing.
void noteSource(const QString &file, const QString &key, const QString &rule) {
    if (!tTrace || tTrace->current < 0) return;
    auto &s = tTrace->steps[tTrace->current];
    s.file = file;
    s.key = key;
    s.rule = rule;
}

// A language's own rule table replaces the noted file, while a general rule fills it in only when
// none was noted.
void noteRule(const QString &rule, bool fromTable, int code) {
    if (!tTrace || tTrace->current < 0) return;
    auto &s = tTrace->steps[tTrace->current];
    s.rule = rule;
    if (fromTable) s.file = languageFile(code, ".rules.tsv");
    else if (s.file.isEmpty()) s.file = QStringLiteral("i18n/rules.tsv");
}

// ---- the chain --------------------------------------------------------------

namespace {

// English and blank text return as they came, spacing included. An unknown language skips the
// phrase table but still reaches the rules, with code -1.
std::optional<QString> runChain(const QString &text, const QString &language) {
    if (language == QLatin1String("en")) return text;
    const QString t = text.trimmed();
    if (t.isEmpty()) return text;
    const int code = codeIndex(language);
    // Keys that carry their own spacing (label fragments) are stored untrimmed.
    if (code >= 0) {
        for (const QString &key : {text, t})
            if (auto p = phraseTable().get(key, code)) {
                if (tracing()) noteSource(languageFile(code, ".tsv"), key);
                return p;
            }
    }
    return runRules({t, text, language, code});
}

// translate() while explain() runs: no memo, every step noted.
std::optional<QString> tracedTranslate(const QString &text, const QString &language) {
    Trace &tr = *tTrace;
    // Kept as an index, not a reference: nested steps append to the list and may move its
    // elements.
    const int frame = int(tr.steps.size());
    tr.steps.append({tr.depth, text, std::nullopt, {}, {}, {}});
    const int outer = tr.current;
    tr.current = frame;
    ++tr.depth;
    std::optional<QString> answer = runChain(text, language);
    --tr.depth;
    tr.current = outer;
    tr.steps[frame].answer = answer;
    return answer;
}

struct MemoKey {
    QString text;
    QString lang;
    bool operator==(const MemoKey &o) const { return text == o.text && lang == o.lang; }
};
// The seeds differ because XOR of two equal hashes is 0: with one seed, all pairs with the same
// text and language string would collide.
size_t qHash(const MemoKey &k, size_t seed = 0) { return ::qHash(k.text, seed) ^ ::qHash(k.lang, seed + 1); }

// Bounded so that composed texts (times, dates) cannot grow it without end.
constexpr qsizetype kMemoLimit = 50000;

// One memo per thread needs no lock, but clearMemo() then empties just the calling thread's.
QHash<MemoKey, std::optional<QString>> &memo() {
    thread_local QHash<MemoKey, std::optional<QString>> m;
    return m;
}

} // namespace
} // namespace dict

std::optional<QString> OfflineAstrologyDictionary::translate(const QString &text, const QString &language) {
    if (dict::tTrace) return dict::tracedTranslate(text, language);
    // A phrase of the table costs one look-up and no copy: keeping it in the
    // memo too would only hold a node per phrase and language.
    if (language != QLatin1String("en") && !QStringView(text).trimmed().isEmpty())
        if (auto p = dict::phraseTable().get(text, dict::codeIndex(language))) return p;
    auto &m = dict::memo();
    dict::MemoKey key{text, language};
    if (const auto it = m.constFind(key); it != m.constEnd()) return it.value();
    // Nested steps may insert into the same memo and rehash it, so no iterator is held across this
    // call. A missing answer is stored too, which spares running the rules again.
    std::optional<QString> answer = dict::runChain(text, language);
    if (m.size() >= dict::kMemoLimit) m.clear();
    m.insert(std::move(key), answer);
    return answer;
}

std::optional<QString> OfflineAstrologyDictionary::translateUncached(const QString &text, const QString &language) {
    // The recursive steps go through translate(); start from a clean memo so
    // nothing of an earlier call is reused.
    clearMemo();
    auto a = dict::runChain(text, language);
    // Drops what the nested steps have just stored.
    clearMemo();
    return a;
}

void OfflineAstrologyDictionary::clearMemo() { dict::memo().clear(); }

QList<OfflineAstrologyDictionary::Step> OfflineAstrologyDictionary::explain(const QString &text, const QString &language) {
    dict::Trace trace;
    // The previous trace is kept and put back afterwards, so a call made during another explain()
    // does not end the outer one.
    dict::Trace *outer = std::exchange(dict::tTrace, &trace);
    // The return value can be ignored: the first step holds the same answer.
    translate(text, language);
    dict::tTrace = outer;
    return trace.steps;
}

// Take a table column from codeIndex(), not from a position in this list.
const QStringList &OfflineAstrologyDictionary::languageCodes() {
    static const QStringList codes = {"en", "hi", "bn", "te", "ta", "mr", "gu", "kn", "ml",
                                      "pa", "or", "de", "es", "fr", "it", "mk", "vi"};
    return codes;
}

bool OfflineAstrologyDictionary::isKnownLanguage(const QString &code) { return dict::codeIndex(code) >= 0; }

bool OfflineAstrologyDictionary::hasOtherScript(const QString &code) {
    const int i = dict::codeIndex(code);
    // Macedonian is written in Cyrillic and lies outside the Indic columns, so it is tested by its
    // code.
    return dict::isIndic(i) || code == QLatin1String("mk");
}

// This and the next four look-ups read one table directly: case must match, nothing is trimmed, no
// rule runs, and an unknown language gives no answer.
std::optional<QString> OfflineAstrologyDictionary::planetName(const QString &name, const QString &code) {
    return dict::planetTable().get(name, dict::codeIndex(code));
}
std::optional<QString> OfflineAstrologyDictionary::signName(const QString &name, const QString &code) {
    return dict::signTable().get(name, dict::codeIndex(code));
}
std::optional<QString> OfflineAstrologyDictionary::houseName(const QString &number, const QString &code) {
    return dict::houseTable().get(number, dict::codeIndex(code));
}
std::optional<QString> OfflineAstrologyDictionary::shortMonth(const QString &abbr, const QString &code) {
    return dict::shortMonthTable().get(abbr, dict::codeIndex(code));
}
std::optional<QString> OfflineAstrologyDictionary::phrase(const QString &key, const QString &code) {
    return dict::phraseTable().get(key, dict::codeIndex(code));
}

int OfflineAstrologyDictionary::phraseCount() { return dict::phraseTable().size(); }
QString OfflineAstrologyDictionary::phraseKeyAt(int index) {
    if (index < 0 || index >= phraseCount()) return {};
    return dict::phraseTable().keyAt(index);
}

} // namespace vt
