// Chart import, first stage: the bytes of a file to text, with a small PDF
// text reader of its own. Everything scans bytes by hand, left to right, with
// look-ups that only move forward, so a hostile file costs linear time.
#include "services/chart_import_parser.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <vector>

#if __has_include(<zlib.h>)
#include <zlib.h>
// Defined only when a zlib header is found. Without it inflateInto answers Damaged for any input,
// so compressed PDF streams are skipped while plain ones are still read.
#define VT_IMPORT_ZLIB 1
#elif __has_include(<QtZlib/zlib.h>)
#include <QtZlib/zlib.h>
#define VT_IMPORT_ZLIB 1
#endif

namespace vt {
namespace chart_import {

QString emptyFileMessage() { return QStringLiteral("The selected file is empty."); }

// Shown whenever PDF extraction comes back blank. extractTextFromPdf returns an empty text both
// for a file it gave up on and for one without text, so the wording has to cover both.
QString pdfMessage() {
    return QStringLiteral("Could not extract readable text from this PDF (it may be scanned as an image or "
                          "encrypted).\n\nIn Parashara's Light 9.0 or your PDF viewer: select & copy the chart text "
                          "(Ctrl+A, Ctrl+C) and paste it into the Import Text box below.");
}

QString pldMessage() {
    return QStringLiteral("This .pld file uses Parashara's Light proprietary binary format.\n\nPlease open the chart "
                          "in Parashara's Light 9.0, copy the Birth Details / chart text (Ctrl+A, Ctrl+C) or "
                          "export/print to Text, and paste it below.");
}

QString binaryMessage() {
    return QStringLiteral("This file appears to be a compressed or binary file. Please choose a .jhd file, a "
                          "plain-text chart export (.txt / .csv), or paste the copied chart text below.");
}

// The size is typed into the text, not built from kMaxFileBytes, so a change to that limit needs a
// change here too.
QString tooLargeMessage() {
    return QStringLiteral("This file is larger than 32 MB, which is far more than a chart export holds. Please "
                          "choose the chart's own file, or paste the copied chart text below.");
}

namespace {

// The reader gives up (empty text) by throwing this inside; nothing escapes.
struct PdfGiveUp {};

bool isWs(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isWordChar(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// Expects a character that passed isHex; anything else falls through to the upper-case branch and
// yields a meaningless number.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// A view on a stretch of the file.
struct Span {
    // A borrowed pointer: the bytes must outlive the span and every span cut from it.
    const char *p = nullptr;
    qsizetype n = 0;
    char at(qsizetype i) const { return p[i]; }
    // Accepts any place, negative or past the end, and answers false there, so callers can pass a
    // position they have not checked.
    bool startsWithAt(qsizetype i, const char *lit, qsizetype len) const {
        return i >= 0 && i + len <= n && std::equal(lit, lit + len, p + i);
    }
    // The result counts from the start of the span, not from `from`. A start past the end and an
    // empty literal both give -1.
    qsizetype find(const char *lit, qsizetype len, qsizetype from = 0) const {
        if (from < 0) from = 0;
        if (len == 0 || n - from < len) return -1;
        const char *end = p + n;
        const char *hit = std::search(p + from, end, lit, lit + len);
        return hit == end ? -1 : hit - p;
    }
    bool contains(const char *lit, qsizetype len) const { return find(lit, len) >= 0; }
    // Nothing is clamped; the caller must keep the range inside the span.
    Span mid(qsizetype from, qsizetype len) const { return Span{p + from, len}; }
};

// The array type counts the closing NUL, hence N - 1: "TJ" gives 2. LIT expands to two arguments,
// so it fits only calls that take a pointer followed by a length.
template <qsizetype N> qsizetype litLen(const char (&)[N]) { return N - 1; }
#define LIT(s) s, litLen(s)

qsizetype skipWs(const Span &s, qsizetype i) {
    while (i < s.n && isWs(s.at(i))) ++i;
    return i;
}
// At least one whitespace character; -1 when there is none.
qsizetype skipWs1(const Span &s, qsizetype i) {
    const qsizetype j = skipWs(s, i);
    return j > i ? j : -1;
}
// Returns `i` itself when no digit stands there, which callers compare against to detect an empty
// run.
qsizetype skipDigits(const Span &s, qsizetype i) {
    while (i < s.n && isDigit(s.at(i))) ++i;
    return i;
}

// A run of decimal digits as a number; a value past 2^53 cannot be an object
// number or code the reader would use, so the file is given up.
qint64 digitsValue(const Span &s, qsizetype from, qsizetype to) {
    qint64 v = 0;
    for (qsizetype i = from; i < to; ++i) {
        v = v * 10 + (s.at(i) - '0');
        // Testing after each digit also keeps the arithmetic in range: v is at most 2^53 before
        // the next step, and ten times that still fits a qint64.
        if (v > (qint64(1) << 53)) throw PdfGiveUp{};
    }
    return v;
}

// Same ceiling as digitsValue. Leading zeros cost nothing, since the value is tested and not the
// length. The caller guarantees that all n characters are hex digits.
qint64 hexNumber(const char *p, qsizetype n) {
    qint64 v = 0;
    for (qsizetype i = 0; i < n; ++i) {
        v = v * 16 + hexValue(p[i]);
        if (v > (qint64(1) << 53)) throw PdfGiveUp{};
    }
    return v;
}

// "N 0 R" at i: the object number and the end, or nothing.
std::optional<std::pair<qint64, qsizetype>> referenceAt(const Span &s, qsizetype i) {
    const qsizetype d = skipDigits(s, i);
    if (d == i) return std::nullopt;
    qsizetype j = skipWs1(s, d);
    // Only generation 0 counts as a reference: "12 0 R" is read, "12 1 R" is not.
    if (j < 0 || j >= s.n || s.at(j) != '0') return std::nullopt;
    j = skipWs1(s, j + 1);
    if (j < 0 || j >= s.n || s.at(j) != 'R') return std::nullopt;
    // The number is computed last, once the whole shape has matched, so a long run of digits that
    // is no reference cannot make the file be given up.
    return std::make_pair(digitsValue(s, i, d), j + 1);
}

// The first place where `key`, whitespace and a reference stand.
std::optional<qint64> keyReference(const Span &s, const char *key, qsizetype keyLen) {
    // A key followed by something else, such as "/Resources <<", does not end the search; a later
    // occurrence may still carry the reference.
    for (qsizetype k = s.find(key, keyLen); k >= 0; k = s.find(key, keyLen, k + 1)) {
        const qsizetype j = skipWs1(s, k + keyLen);
        if (j < 0) continue;
        if (auto r = referenceAt(s, j)) return r->first;
    }
    return std::nullopt;
}

// Every "N 0 R" of a stretch, in order.
QList<qint64> allReferences(const Span &s) {
    QList<qint64> out;
    qsizetype i = 0;
    while (i < s.n) {
        // Tries only the first digit of a run, so the tail of a number is not taken for an object
        // number and a long run is not rescanned from each digit. In "5 10 0 R" the 5 fails, then
        // 10 matches as a whole.
        if (isDigit(s.at(i)) && (i == 0 || !isDigit(s.at(i - 1)))) {
            if (auto r = referenceAt(s, i)) {
                out << r->first;
                i = r->second;
                continue;
            }
        }
        ++i;
    }
    return out;
}

void appendUtf16Groups(QString &out, const char *hex, qsizetype n) {
    // Each four digits become one UTF-16 unit, so a surrogate pair written as eight digits comes
    // out right. A last group of fewer than four digits is dropped.
    for (qsizetype i = 0; i + 4 <= n; i += 4)
        out.append(QChar(char16_t((hexValue(hex[i]) << 12) | (hexValue(hex[i + 1]) << 8) |
                                  (hexValue(hex[i + 2]) << 4) | hexValue(hex[i + 3]))));
}

// One character of a code point; out of range gives up the file.
void appendCodePoint(QString &out, qint64 cp) {
    if (cp < 0 || cp > 0x10FFFF) throw PdfGiveUp{};
    // QString holds UTF-16 units, so a code point above 0xFFFF has to go in as two surrogates.
    if (cp > 0xFFFF) {
        const char32_t c = char32_t(cp);
        out.append(QChar::highSurrogate(c));
        out.append(QChar::lowSurrogate(c));
    } else {
        out.append(QChar(char16_t(cp)));
    }
}

using CodeMap = QHash<qint64, QString>;

// A positioning operand ("-14", ".5"); 0 when it does not read as a number.
double tokenNumber(const char *p, qsizetype n) {
    qsizetype i = 0;
    if (i < n && p[i] == '-') ++i;
    const qsizetype start = i;
    qsizetype digits = 0;
    while (i < n && isDigit(p[i])) ++i, ++digits;
    if (i < n && p[i] == '.') {
        ++i;
        while (i < n && isDigit(p[i])) ++i, ++digits;
    }
    // The whole token must be one number with at least one digit; "." and "1-2" give 0, which
    // scanContent treats as no vertical move.
    if (digits == 0 || i != n) return 0.0;
    double v = 0;
    // from_chars ignores the locale, so the decimal point is always '.'. The minus sign was
    // skipped above and is put back below: `start` is above 0 only when there was one.
    const auto r = std::from_chars(p + start, p + n, v);
    if (r.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return start > 0 ? -v : v;
}

// "<hex>" at i: the digits' span and the end.
struct HexString {
    // `from` and `to` enclose the digits alone; `end` lies just past the '>', where the next scan
    // resumes.
    qsizetype from = 0, to = 0, end = 0;
};
std::optional<HexString> hexStringAt(const Span &s, qsizetype i) {
    if (i >= s.n || s.at(i) != '<') return std::nullopt;
    qsizetype j = i + 1;
    while (j < s.n && isHex(s.at(j))) ++j;
    // Refuses the empty "<>" and also the dictionary opening "<<", whose second '<' is no hex
    // digit. An odd number of digits is accepted, so callers must cope with an incomplete last
    // group.
    if (j == i + 1 || j >= s.n || s.at(j) != '>') return std::nullopt;
    return HexString{i + 1, j, j + 1};
}

// The blocks between `begin` and the next `end` keyword.
template <class F> void forEachBlock(const Span &s, const char *begin, qsizetype bl, const char *end, qsizetype el,
                                     F f) {
    qsizetype from = 0;
    while (true) {
        const qsizetype b = s.find(begin, bl, from);
        if (b < 0) return;
        const qsizetype e = s.find(end, el, b + bl);
        // An opening keyword without its end stops the walk, since no later block could find an
        // end either.
        if (e < 0) return;
        f(s.mid(b + bl, e - b - bl));
        from = e + el;
    }
}

class PdfReader {
public:
    // Keeps a view and no copy, so the bytes passed in must stay alive as long as the reader.
    explicit PdfReader(const QByteArray &bytes) : m_t{bytes.constData(), bytes.size()} {}

    // The steps depend on each other: readObjects fills the object and stream tables, readCMaps
    // reads the streams, and pageText needs all three tables. Pages come out in the order their
    // objects first stand in the file, not in page-tree order. The tables and running totals are
    // not reset, so a reader serves one run.
    QString run() {
        readObjects();
        if (m_objects.isEmpty()) return {};
        readCMaps();
        QString out;
        for (const auto &[num, bytes] : m_objects) {
            const Span dict{bytes.constData(), bytes.size()};
            // "/Type /Page" is also the beginning of "/Type /Pages", so the second test is needed
            // to leave out the nodes that merely group pages.
            if (!dict.contains(LIT("/Type /Page")) || dict.contains(LIT("/Type /Pages"))) continue;
            const QString page = pageText(bytes).trimmed();
            if (page.isEmpty()) continue;
            out += page;
            out += QLatin1Char('\n');
            // append limits the text of a single page; this limits the sum over the pages.
            if (out.size() > kMaxTextChars) throw PdfGiveUp{};
        }
        return out;
    }

private:
    // Insertion-ordered table: a number seen again keeps its first place.
    template <class V> struct Ordered {
        // `index` gives the position of a key in `items`, so the two must grow together and items
        // must not be removed or reordered.
        std::vector<std::pair<qint64, V>> items;
        QHash<qint64, qsizetype> index;
        void put(qint64 key, V v) {
            const auto it = index.constFind(key);
            if (it != index.cend()) {
                // The later value wins. PDF files are updated by appending a new version of an
                // object under the same number, so the last one read is the current one.
                items[*it].second = std::move(v);
            } else {
                index.insert(key, qsizetype(items.size()));
                items.emplace_back(key, std::move(v));
            }
        }
        // The pointer goes stale when a later put makes the vector grow. pageText can hold such
        // pointers because the tables are no longer filled by then.
        const V *get(qint64 key) const {
            const auto it = index.constFind(key);
            return it == index.cend() ? nullptr : &items[*it].second;
        }
        bool isEmpty() const { return items.empty(); }
        typename std::vector<std::pair<qint64, V>>::const_iterator begin() const { return items.begin(); }
        typename std::vector<std::pair<qint64, V>>::const_iterator end() const { return items.end(); }
    };

    struct Header {
        qsizetype start; // where the previous object's text ends (the line break before it)
        qsizetype end;   // just after "obj"
        qint64 number;
    };

    // "N G obj" at the start of the file or of a line.
    std::optional<Header> headerAt(qsizetype i) const {
        const qsizetype d1 = skipDigits(m_t, i);
        if (d1 == i) return std::nullopt;
        const qsizetype w1 = skipWs1(m_t, d1);
        if (w1 < 0) return std::nullopt;
        const qsizetype d2 = skipDigits(m_t, w1);
        if (d2 == w1) return std::nullopt;
        const qsizetype w2 = skipWs1(m_t, d2);
        if (w2 < 0 || !m_t.startsWithAt(w2, LIT("obj"))) return std::nullopt;
        const qsizetype e = w2 + 3;
        // The keyword must end here: "obj<<" is a header, "object" is not.
        if (e < m_t.n && isWordChar(m_t.at(e))) return std::nullopt;
        return Header{i > 0 ? i - 1 : 0, e, digitsValue(m_t, i, d1)};
    }

    void readObjects() {
        std::vector<Header> headers;
        qsizetype i = 0;
        while (i < m_t.n) {
            if (i == 0 || m_t.at(i - 1) == '\n' || m_t.at(i - 1) == '\r') {
                if (auto h = headerAt(i)) {
                    headers.push_back(*h);
                    if (qsizetype(headers.size()) > kMaxObjects) throw PdfGiveUp{};
                    // Resumes right after the keyword, which is not a line start, so the loop next
                    // runs on to the following line.
                    i = h->end;
                    continue;
                }
            }
            // Jump to the next line start.
            while (i < m_t.n && m_t.at(i) != '\n' && m_t.at(i) != '\r') ++i;
            // Steps over one line-break character. With CR LF the LF is visited as an empty line
            // of its own, which matches no header and does no harm.
            ++i;
        }
        // A second pass, because an object's text reaches to the header after it. The last object
        // takes everything to the end of the file.
        for (size_t k = 0; k < headers.size(); ++k) {
            const qsizetype from = headers[k].end;
            const qsizetype to = k + 1 < headers.size() ? headers[k + 1].start : m_t.n;
            // For "1 0 obj" with "2 0 obj" on the very next line, both places are the line break
            // between them, so the first object is empty and is not recorded.
            if (to <= from) continue;
            readObject(headers[k].number, m_t.mid(from, to - from));
        }
    }

    void readObject(qint64 number, const Span &obj) {
        // "stream", an optional CR and an LF, the data, an optional line break, "endstream".
        qsizetype dataFrom = -1, keyword = -1, dataTo = -1;
        for (qsizetype k = obj.find(LIT("stream")); k >= 0; k = obj.find(LIT("stream"), k + 1)) {
            qsizetype j = k + 6;
            if (j < obj.n && obj.at(j) == '\r') ++j;
            // The word also occurs inside "endstream" and in ordinary text; only one with a line
            // break right behind it opens data.
            if (j >= obj.n || obj.at(j) != '\n') continue;
            const qsizetype e = obj.find(LIT("endstream"), j + 1);
            if (e < 0) break; // no later candidate can find one either
            keyword = k;
            dataFrom = j + 1;
            dataTo = e;
            // Removes a single line break, which belongs to the file's layout and not to the data.
            // The comparisons with dataFrom keep the end from moving before the start when the
            // data is empty.
            if (dataTo - 2 >= dataFrom && obj.at(dataTo - 2) == '\r' && obj.at(dataTo - 1) == '\n') dataTo -= 2;
            else if (dataTo - 1 >= dataFrom && obj.at(dataTo - 1) == '\n') dataTo -= 1;
            break;
        }
        // Cutting at the keyword keeps stream data out of the later searches for "/Type",
        // "/Resources" and the like.
        const Span dict = keyword >= 0 ? obj.mid(0, keyword) : obj;
        // Stored before the stream is handled, so an object whose stream turns out damaged still
        // has its dictionary. fromRawData copies nothing: the entry points into the file's bytes.
        m_objects.put(number, QByteArray::fromRawData(dict.p, dict.n));
        if (keyword < 0) return;
        QByteArray data = QByteArray::fromRawData(obj.p + dataFrom, dataTo - dataFrom);
        if (dict.contains(LIT("/FlateDecode"))) {
            // The smaller of the cap for one stream and what is left of the cap for the whole
            // file. Since inflateInto stays within this room, m_inflated cannot pass the total.
            const qint64 room = std::min(kMaxInflatedStream, kMaxInflatedTotal - m_inflated);
            QByteArray out;
            const InflateOutcome got = inflateInto(data, room, out);
            // Damage loses this stream; reaching a cap gives up the file.
            if (got == InflateOutcome::TooLarge) throw PdfGiveUp{};
            if (got == InflateOutcome::Damaged) return;
            m_inflated += out.size();
            data = std::move(out);
        }
        // Replacing the stream of a known number does not enlarge the table, so the count is
        // tested only for a new number.
        if (!m_streams.get(number) && qsizetype(m_streams.items.size()) >= kMaxStreams) throw PdfGiveUp{};
        m_streams.put(number, std::move(data));
    }

    void readCMaps() {
        for (const auto &[num, data] : m_streams) {
            const Span s{data.constData(), data.size()};
            // CMaps are recognised by content and filed under their stream's object number, the
            // same number a font's /ToUnicode entry refers to.
            if (!s.contains(LIT("begincmap"))) continue;
            CodeMap map;
            forEachBlock(s, LIT("beginbfchar"), LIT("endbfchar"), [&](const Span &b) { readBfChar(b, map); });
            // Ranges are read after single characters and insert overwrites, so a code given in
            // both takes the text from the range.
            forEachBlock(s, LIT("beginbfrange"), LIT("endbfrange"), [&](const Span &b) { readBfRange(b, map); });
            m_cmaps.put(num, std::move(map));
        }
    }

    static void readBfChar(const Span &b, CodeMap &map) {
        qsizetype i = 0;
        while (i < b.n) {
            if (auto src = hexStringAt(b, i)) {
                if (auto dst = hexStringAt(b, skipWs(b, src->end))) {
                    QString text;
                    appendUtf16Groups(text, b.p + dst->from, dst->to - dst->from);
                    // "<0041> <0061>" maps code 65 to "a": the source is read as a number, the
                    // target as UTF-16 groups. A code that occurs again replaces the earlier text.
                    map.insert(hexNumber(b.p + src->from, src->to - src->from), text);
                    i = dst->end;
                    continue;
                }
            }
            ++i;
        }
    }

    void readBfRange(const Span &b, CodeMap &map) {
        qsizetype i = 0;
        // The last ']' of the block, found once. The search for a closing bracket further down has
        // no bounds test of its own and relies on this to be sure that it stops.
        qsizetype lastClose = -1;
        for (qsizetype k = b.n - 1; k >= 0; --k)
            if (b.at(k) == ']') {
                lastClose = k;
                break;
            }
        while (i < b.n) {
            const auto lo = hexStringAt(b, i);
            const auto hi = lo ? hexStringAt(b, skipWs(b, lo->end)) : std::nullopt;
            if (!hi) {
                ++i;
                continue;
            }
            const qsizetype after = skipWs(b, hi->end);
            const qint64 loV = hexNumber(b.p + lo->from, lo->to - lo->from);
            const qint64 hiV = hexNumber(b.p + hi->from, hi->to - hi->from);
            if (auto dst = hexStringAt(b, after)) {
                const qint64 base = hexNumber(b.p + dst->from, dst->to - dst->from);
                // Caps how many codes one range may fill. For "<0020> <0022> <0041>" the loop maps
                // 32 to A, 33 to B and 34 to C; when the upper code is below the lower one, it
                // maps nothing.
                const qint64 last = std::min(hiV, loV + kMaxRangeCodes - 1);
                for (qint64 c = loV; c <= last; ++c) {
                    // The counter runs over all CMaps of the file, so many moderate ranges are
                    // limited as well as a single huge one.
                    if (++m_mappedCodes > kMaxMappedCodes) throw PdfGiveUp{};
                    QString ch;
                    appendCodePoint(ch, base + (c - loV));
                    map.insert(c, ch);
                }
                i = dst->end;
                continue;
            }
            if (after < b.n && b.at(after) == '[' && lastClose > after) {
                qsizetype close = after + 1;
                while (b.at(close) != ']') ++close;
                const Span list = b.mid(after + 1, close - after - 1);
                qint64 k = 0;
                qsizetype j = 0;
                while (j < list.n) {
                    if (auto h = hexStringAt(list, j)) {
                        // Strings beyond the upper code are passed over. "<05> <06> [<0041> <0042>
                        // <0043>]" maps 5 to A and 6 to B and ignores the third.
                        if (loV + k <= hiV) {
                            if (++m_mappedCodes > kMaxMappedCodes) throw PdfGiveUp{};
                            QString text;
                            appendUtf16Groups(text, list.p + h->from, h->to - h->from);
                            map.insert(loV + k, text);
                        }
                        ++k;
                        j = h->end;
                    } else {
                        ++j;
                    }
                }
                i = close + 1;
                continue;
            }
            // Two codes without a usable target: move on by one byte and try again from there.
            ++i;
        }
    }

    // Counts bytes at each use, not once per object. Pages may share resources and content
    // streams, so without this total a small file could demand very long scans.
    void charge(qsizetype bytes) {
        m_scanned += bytes;
        if (m_scanned > kMaxScannedBytes) throw PdfGiveUp{};
    }

    QString pageText(const QByteArray &pageBytes) {
        const Span page{pageBytes.constData(), pageBytes.size()};
        charge(page.n);
        // Stays the page's own dictionary when /Resources is written inline or its object is
        // unknown; the font entries are then searched for there.
        Span resources = page;
        if (auto ref = keyReference(page, LIT("/Resources"))) {
            if (const QByteArray *r = m_objects.get(*ref)) resources = Span{r->constData(), r->size()};
        }
        charge(resources.n);
        QHash<QByteArray, const CodeMap *> fonts;
        for (qsizetype k = resources.find(LIT("/F")); k >= 0; k = resources.find(LIT("/F"), k + 1)) {
            const qsizetype d = skipDigits(resources, k + 2);
            // Only names of the form F plus digits count, which also passes over "/Font".
            if (d == k + 2) continue;
            const qsizetype w = skipWs1(resources, d);
            if (w < 0) continue;
            const auto ref = referenceAt(resources, w);
            if (!ref) continue;
            // The name without its slash: "/F1 5 0 R" gives "F1" and object 5. scanContent builds
            // its lookup key in the same way, so the two must change together.
            const QByteArray name(resources.p + k + 1, d - k - 1);
            const QByteArray *font = m_objects.get(ref->first);
            if (!font) continue;
            const Span fs{font->constData(), font->size()};
            charge(fs.n);
            // A font without a known CMap is left out of the table; selecting it later yields a
            // null map, and its hex strings are then read as plain characters.
            if (auto uni = keyReference(fs, LIT("/ToUnicode")))
                if (const CodeMap *map = m_cmaps.get(*uni)) fonts.insert(name, map);
        }
        QList<qint64> contents;
        // "/Contents" is either one reference, as in "/Contents 4 0 R", or a bracketed list of
        // them. keyReference does not match the bracket, so the list is handled in the other
        // branch.
        if (auto ref = keyReference(page, LIT("/Contents"))) {
            contents << *ref;
        } else {
            for (qsizetype k = page.find(LIT("/Contents")); k >= 0; k = page.find(LIT("/Contents"), k + 1)) {
                // 9 is the length of "/Contents".
                const qsizetype j = skipWs(page, k + 9);
                if (j >= page.n || page.at(j) != '[') continue;
                const qsizetype close = page.find(LIT("]"), j + 1);
                if (close < 0) break;
                contents = allReferences(page.mid(j + 1, close - j - 1));
                break;
            }
        }
        QString out;
        // Declared outside the loop and passed by reference, so a font selected in one content
        // stream stays selected in the next stream of the same page.
        const CodeMap *font = nullptr;
        for (qint64 c : contents) {
            const QByteArray *data = m_streams.get(c);
            // A stream lost to damage is not in the table; the page goes on with its other
            // streams.
            if (!data) continue;
            charge(data->size());
            scanContent(Span{data->constData(), data->size()}, fonts, font, out);
        }
        return out;
    }

    // Page text grows through here alone, so the size limit holds while a page is still being
    // read.
    void append(QString &out, const QString &s) {
        out += s;
        if (out.size() > kMaxTextChars) throw PdfGiveUp{};
    }

    void appendMappedHex(QString &out, const char *hex, qsizetype n, const CodeMap *map) {
        QString piece;
        if (map && !map->isEmpty()) {
            // With a map, each code is four hex digits, that is two bytes. Codes the map lacks add
            // nothing.
            for (qsizetype i = 0; i + 4 <= n; i += 4) {
                const auto it = map->constFind(hexNumber(hex + i, 4));
                if (it != map->cend() && !it->isEmpty()) piece += *it;
            }
        } else {
            // Without a map, each pair of digits is one byte, kept only if it is printable ASCII:
            // "48690A" gives "Hi" and the line feed is dropped.
            for (qsizetype i = 0; i + 2 <= n; i += 2) {
                const int v = hexValue(hex[i]) * 16 + hexValue(hex[i + 1]);
                if (v >= 32 && v <= 126) piece += QLatin1Char(char(v));
            }
        }
        append(out, piece);
    }

    void appendLiteral(QString &out, const char *p, qsizetype n) {
        if (n == 0) return;
        if (!std::memchr(p, '\\', size_t(n))) {
            // Latin-1 turns each byte into the character of the same value, so no byte can fail to
            // convert.
            append(out, QString::fromLatin1(p, n));
            return;
        }
        QByteArray s(p, n);
        s.replace("\\(", "(");
        s.replace("\\)", ")");
        s.replace("\\\\", "\\");
        s.replace("\\n", "\n");
        s.replace("\\r", "\r");
        s.replace("\\t", "\t");
        if (!s.isEmpty()) append(out, QString::fromLatin1(s));
    }

    // The content operators that make text, each taken at the leftmost place
    // it stands; a scan goes on after the end of the previous match.
    void scanContent(const Span &s, const QHash<QByteArray, const CodeMap *> &fonts, const CodeMap *&font,
                     QString &out) {
        // Closing brackets followed by "TJ", and the next ")" after a place,
        // found by pointers that only move forward.
        std::vector<qsizetype> tjCloses;
        // Collects the places in rising order, which lets the main loop walk them with tjNext and
        // never search backwards.
        for (qsizetype k = 0; k < s.n; ++k) {
            if (s.at(k) != ']') continue;
            const qsizetype j = skipWs(s, k + 1);
            if (s.startsWithAt(j, LIT("TJ"))) tjCloses.push_back(k);
        }
        size_t tjNext = 0;
        qsizetype nextParen = -1;
        const auto closeParenAfter = [&](qsizetype from) {
            // The remembered ')' still holds if it is not before `from`, because no other one lies
            // between. Once it reaches the end, later calls answer at once that there is none.
            if (nextParen < from) {
                nextParen = from;
                while (nextParen < s.n && s.at(nextParen) != ')') ++nextParen;
            }
            return nextParen < s.n ? nextParen : qsizetype(-1);
        };
        const auto showsWith = [&](qsizetype j, const char *op) {
            const qsizetype k = skipWs(s, j);
            // Gives the place after the operator or -1; `op` must be two characters long.
            return s.startsWithAt(k, op, 2) ? k + 2 : qsizetype(-1);
        };

        qsizetype i = 0;
        while (i < s.n) {
            const char c = s.at(i);
            if (c == '/' && s.startsWithAt(i, LIT("/F"))) {
                // "/F<digits> <size> Tf"
                const qsizetype d = skipDigits(s, i + 2);
                if (d > i + 2) {
                    qsizetype j = skipWs1(s, d);
                    if (j >= 0) {
                        qsizetype e = j;
                        while (e < s.n && (isDigit(s.at(e)) || s.at(e) == '.')) ++e;
                        const qsizetype w = e > j ? skipWs1(s, e) : -1;
                        if (w >= 0 && s.startsWithAt(w, LIT("Tf"))) {
                            // An unknown font name resets the selection to null, so its text is
                            // not decoded with the previous font's map.
                            font = fonts.value(QByteArray(s.p + i + 1, d - i - 1), nullptr);
                            i = w + 2;
                            continue;
                        }
                    }
                }
            } else if (c == '<') {
                if (auto h = hexStringAt(s, i)) {
                    const qsizetype e = showsWith(h->end, "Tj");
                    if (e >= 0) {
                        appendMappedHex(out, s.p + h->from, h->to - h->from, font);
                        i = e;
                        continue;
                    }
                }
            } else if (c == '(') {
                const qsizetype close = closeParenAfter(i + 1);
                if (close >= 0) {
                    const qsizetype e = showsWith(close + 1, "Tj");
                    if (e >= 0) {
                        appendLiteral(out, s.p + i + 1, close - i - 1);
                        i = e;
                        continue;
                    }
                }
            } else if (c == '[') {
                while (tjNext < tjCloses.size() && tjCloses[tjNext] <= i) ++tjNext;
                // With no closing bracket left that leads to "TJ", the '[' is merely stepped over
                // and the strings behind it are examined one by one.
                if (tjNext < tjCloses.size()) {
                    const qsizetype close = tjCloses[tjNext];
                    showArray(s.mid(i + 1, close - i - 1), font, out);
                    // The table holds only brackets followed by "TJ", so skipping whitespace lands
                    // on the operator and 2 steps past it.
                    i = skipWs(s, close + 1) + 2;
                    continue;
                }
            } else if (isDigit(c) || c == '-' || c == '.') {
                // "<x> <y> Td|TD|Tm"; a run that fails here fails at every later place inside it.
                qsizetype e1 = i;
                while (e1 < s.n && (isDigit(s.at(e1)) || s.at(e1) == '-' || s.at(e1) == '.')) ++e1;
                const qsizetype j = skipWs1(s, e1);
                if (j >= 0) {
                    qsizetype e2 = j;
                    while (e2 < s.n && (isDigit(s.at(e2)) || s.at(e2) == '-' || s.at(e2) == '.')) ++e2;
                    const qsizetype w = e2 > j ? skipWs1(s, e2) : -1;
                    if (w >= 0 && (s.startsWithAt(w, LIT("Td")) || s.startsWithAt(w, LIT("TD")) ||
                                   s.startsWithAt(w, LIT("Tm")))) {
                        // Only the last two numbers before the operator matter. In "1 0 0 1 72 700
                        // Tm" the earlier pairs fail one after another, until 72 and 700 match and
                        // y is 700.
                        const double y = tokenNumber(s.p + j, e2 - j);
                        // A vertical move starts a new line: "0 -14 Td" breaks, "120 0 Td"
                        // continues the line with nothing inserted. For Tm the value is a position
                        // and not a distance, so any y other than about 0 breaks.
                        if (std::fabs(y) > 0.001) append(out, QStringLiteral("\n"));
                        i = w + 2;
                        continue;
                    }
                }
                // Resumes behind the first number, so the second can serve as the first of the
                // next pair. The run holds at least the current character, so the scan always
                // advances.
                i = e1;
                continue;
            } else if (c == 'T' && i + 1 < s.n && s.at(i + 1) == '*') {
                // T* moves to the next text line, so the output gets a line break as well.
                append(out, QStringLiteral("\n"));
                i += 2;
                continue;
            } else if (c == 'E' && i + 1 < s.n && s.at(i + 1) == 'T') {
                // Ending a text object also breaks the line, which keeps separately placed pieces
                // from running together.
                append(out, QStringLiteral("\n"));
                i += 2;
                continue;
            }
            ++i;
        }
    }

    // Joins the strings of a TJ array and passes over the spacing numbers between them: "[(Ra) -20
    // (hu)]" gives "Rahu".
    void showArray(const Span &a, const CodeMap *font, QString &out) {
        qsizetype j = 0;
        qsizetype nextParen = -1;
        while (j < a.n) {
            if (auto h = hexStringAt(a, j)) {
                appendMappedHex(out, a.p + h->from, h->to - h->from, font);
                j = h->end;
                continue;
            }
            if (a.at(j) == '(') {
                // The same forward-only search as in scanContent: the next ')' is looked for again
                // only once the scan has passed the old one.
                if (nextParen < j + 1) {
                    nextParen = j + 1;
                    while (nextParen < a.n && a.at(nextParen) != ')') ++nextParen;
                }
                if (nextParen < a.n) {
                    appendLiteral(out, a.p + j + 1, nextParen - j - 1);
                    j = nextParen + 1;
                    continue;
                }
            }
            ++j;
        }
    }

    // The whole file, borrowed. Dictionary texts and uncompressed streams in the tables point into
    // it too.
    Span m_t;
    Ordered<QByteArray> m_objects; // dictionary texts
    Ordered<QByteArray> m_streams; // stream contents, one byte a character
    // Keyed by the number of the stream object that holds the CMap, not by the font's number.
    Ordered<CodeMap> m_cmaps;
    // This and the next two are running totals for the whole file; passing their limits throws
    // PdfGiveUp.
    qint64 m_inflated = 0;
    qint64 m_mappedCodes = 0;
    qint64 m_scanned = 0;
};

} // namespace

// Leaves the complete data in `out` when the result is Ok and an empty array otherwise, so a
// caller never sees a partial stream. Output of exactly `limit` bytes is still accepted.
InflateOutcome inflateInto(const QByteArray &data, qint64 limit, QByteArray &out) {
    out.clear();
#ifdef VT_IMPORT_ZLIB
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return InflateOutcome::Damaged;
    std::vector<char> buf(65536);
    // The cast is needed because zlib declares its input pointer without const by default; inflate
    // only reads from it.
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    InflateOutcome outcome = InflateOutcome::Damaged;
    while (true) {
        zs.next_out = reinterpret_cast<Bytef *>(buf.data());
        zs.avail_out = uInt(buf.size());
        const int rc = ::inflate(&zs, Z_NO_FLUSH);
        const qsizetype got = qsizetype(buf.size() - zs.avail_out);
        // Tested before appending, so `out` does not grow past the limit and at most one 64 KB
        // buffer is inflated in vain.
        if (out.size() + got > limit) {
            outcome = InflateOutcome::TooLarge;
            break;
        }
        out.append(buf.data(), got);
        if (rc == Z_STREAM_END) {
            outcome = InflateOutcome::Ok;
            break;
        }
        if (rc != Z_OK) break; // damaged, or cut off (no progress possible)
    }
    // The loop is left by break and not by return so that zlib's state is released here for each
    // outcome.
    inflateEnd(&zs);
    if (outcome != InflateOutcome::Ok) out.clear();
    return outcome;
#else
    Q_UNUSED(data);
    Q_UNUSED(limit);
    return InflateOutcome::Damaged;
#endif
}

// Folds damage and excess size into one empty result; use inflateInto where the difference
// matters.
std::optional<QByteArray> inflate(const QByteArray &data, qint64 limit) {
    QByteArray out;
    if (inflateInto(data, limit, out) != InflateOutcome::Ok) return std::nullopt;
    return out;
}

QString extractTextFromPdf(const QByteArray &bytes) {
    try {
        return PdfReader(bytes).run();
    } catch (const PdfGiveUp &) {
        // Text gathered before the reader gave up is discarded, so a partial chart is not passed
        // on.
        return {};
    } catch (const std::bad_alloc &) {
        return {};
    }
}

namespace {
bool utf16Looks(const QByteArray &b, bool little) {
    const qsizetype n = b.size();
    const auto u = [&](qsizetype i) { return uchar(b.at(i)); };
    // A byte-order mark settles the question, whatever the length or the remaining bytes.
    if (n >= 2 && (little ? (u(0) == 0xFF && u(1) == 0xFE) : (u(0) == 0xFE && u(1) == 0xFF))) return true;
    if (n < 8 || n % 2 != 0) return false;
    // Only the head is sampled. Of its w bytes, w / 2 are high bytes, and more than half of those
    // must be zero: over 32 for a full 128.
    const qsizetype w = std::min<qsizetype>(n, 128);
    qsizetype zeros = 0;
    // Western text has zero high bytes, at odd places in little endian and at even places in big
    // endian. "Name" in little endian has four zeros at odd places, above the 2 needed for 8
    // bytes, and none at even places.
    for (qsizetype i = little ? 1 : 0; i < w; i += 2)
        if (u(i) == 0) ++zeros;
    return zeros > w / 4 && u(little ? 0 : 1) != 0;
}
} // namespace

bool looksLikeUtf16Le(const QByteArray &bytes) { return utf16Looks(bytes, true); }
bool looksLikeUtf16Be(const QByteArray &bytes) { return utf16Looks(bytes, false); }

QString decodeUtf16(const QByteArray &b, bool littleEndian) {
    const qsizetype n = b.size();
    const auto u = [&](qsizetype i) { return uchar(b.at(i)); };
    qsizetype i = 0;
    // Skips a mark of either order, but the parameter alone decides how the units are read.
    if (n >= 2 && ((u(0) == 0xFF && u(1) == 0xFE) || (u(0) == 0xFE && u(1) == 0xFF))) i = 2;
    QString out;
    out.reserve((n - i) / 2);
    // An odd byte at the end is dropped.
    for (; i + 1 < n; i += 2)
        out.append(QChar(char16_t(littleEndian ? u(i) | (u(i + 1) << 8) : (u(i) << 8) | u(i + 1))));
    return out;
}

bool isValidUtf8(const QByteArray &b) {
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = uchar(b.at(i));
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        // The allowed range of the second byte. Some lead bytes narrow it to shut out overlong
        // forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
        uchar lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c == 0xE0) len = 3, lo = 0xA0;
        else if (c >= 0xE1 && c <= 0xEC) len = 3;
        else if (c == 0xED) len = 3, hi = 0x9F; // no surrogates
        else if (c >= 0xEE && c <= 0xEF) len = 3;
        else if (c == 0xF0) len = 4, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) len = 4;
        else if (c == 0xF4) len = 4, hi = 0x8F;
        else return false;
        // A character cut off by the end of the data makes it invalid; this test also guards the
        // reads below.
        if (i + len > n) return false;
        const uchar c1 = uchar(b.at(i + 1));
        if (c1 < lo || c1 > hi) return false;
        for (int k = 2; k < len; ++k)
            if ((uchar(b.at(i + k)) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

// The whole text must be a number: no spaces, no words such as "inf", and only ASCII digits. "5.",
// ".5" and "1e5" pass; "." and "1e" do not.
std::optional<double> readDecimal(const QString &text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
        qsizetype exp = 0;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') ++i, ++exp;
        if (exp == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // Catches numbers that are well formed but too large for a double, such as "1e999".
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace chart_import

// The order of the tests matters. Both UTF-16 checks come before the general test for zero bytes,
// because Western text in UTF-16 is about half zeros and would be refused as binary. UTF-8 comes
// before Latin-1, which accepts any bytes and so has to be last.
QString ChartImportParser::decodeBytesToText(const QByteArray &bytes, const QString &fileName) {
    using namespace chart_import;
    const qsizetype n = bytes.size();
    if (n == 0) throw ChartImportException(emptyFileMessage());
    if (n > kMaxFileBytes) throw ChartImportException(tooLargeMessage());
    const QString name = fileName.toLower();
    // Either sign is enough: the leading bytes catch a PDF with another name, and the extension
    // sends a file without them to the same reader.
    if ((n >= 4 && bytes.startsWith("%PDF")) || name.endsWith(QLatin1String(".pdf"))) {
        const QString text = extractTextFromPdf(bytes);
        if (text.trimmed().isEmpty()) throw ChartImportException(pdfMessage());
        return text;
    }
    const auto zerosInHead = [&] {
        const qsizetype w = std::min<qsizetype>(n, 256);
        return std::count(bytes.constData(), bytes.constData() + w, '\0');
    };
    // The extension alone does not refuse a file; a .pld that holds plain text has no zero bytes
    // and goes on to the text checks.
    if (name.endsWith(QLatin1String(".pld")) && zerosInHead() > 4) throw ChartImportException(pldMessage());
    if (looksLikeUtf16Le(bytes)) return decodeUtf16(bytes, true);
    if (looksLikeUtf16Be(bytes)) return decodeUtf16(bytes, false);
    if (zerosInHead() > 8) throw ChartImportException(binaryMessage());
    if (isValidUtf8(bytes)) {
        QString text = QString::fromUtf8(bytes);
        // Removes a byte-order mark if the conversion left one, since it would stand invisibly
        // before the first word.
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    // Reached by files in a one-byte encoding: an accented letter such as E9 followed by a space
    // is invalid UTF-8 but reads correctly here.
    return QString::fromLatin1(bytes);
}

} // namespace vt
