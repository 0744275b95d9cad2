// Rules C1–C5, asked before the others: the phrase keys with placeholders
// ("Rosary: %1", "%1 Japa") read as patterns, so that a composed English
// text that fits one is answered with the key's translation, each part
// translated on its own (the language files hold the sentence, the code
// composing it stays English); and four small composed forms.
#include "services/offline_astrology_dictionary.h"
#include "services/offline_astrology_dictionary_rules.h"

#include <algorithm>

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

bool hasLetter(const QString &s) {
    for (QChar c : s)
        if (c.isLetter()) return true;
    return false;
}

// A list of parts, each read on its own; nothing when one does not read.
Answer keyPart(const QString &x, const QString &lang, KeyReading reading);
Answer itemByItem(const QString &t, const QString &sep, const QString &lang, KeyReading reading) {
    QStringList items = t.split(sep);
    for (QString &i : items) {
        const auto a = keyPart(i, lang, reading);
        if (!a) return std::nullopt;
        i = *a;
    }
    return items.join(sep);
}

// One filled part in the language: a value without words (numbers, times,
// degrees, chart codes like D9) as it stands, a list of findings item by
// item, else its translation, else a list of names name by name; as it
// stands or nothing when a word stays English.
Answer keyPart(const QString &x, const QString &lang, KeyReading reading) {
    static const QRegularExpression ordinal(QStringLiteral("\\A(\\d+)(?:st|nd|rd|th)\\z"));
    static const QRegularExpression code(QStringLiteral("\\A(?:[A-Z]\\d+|\\d{1,2}:\\d{2} [AP]M)\\z"));
    static const QString bullet = QStringLiteral(" • "), comma = QStringLiteral(", ");
    const QString t = x.trimmed();
    // The translation writes the ordinal of the number in its own form.
    if (reading.loose)
        if (const auto m = ordinal.match(t); m.hasMatch()) return m.captured(1);
    if (!hasLetter(t) || code.match(t).hasMatch()) return t;
    if (t.contains(bullet)) return itemByItem(t, bullet, lang, reading);
    if (const auto a = ask(t, lang); a && !a->isEmpty()) return a;
    if (t.contains(comma)) return itemByItem(t, comma, lang, reading);
    if (reading.mustTranslate) return std::nullopt;
    return t;
}

// The translation with each %N put in once (a part holding "%2" stays as it is).
QString filled(const QString &tpl, const QHash<int, QString> &parts) {
    QString out;
    out.reserve(tpl.size() + 64);
    for (qsizetype i = 0; i < tpl.size(); ++i) {
        if (tpl[i] == QLatin1Char('%') && i + 1 < tpl.size() && parts.contains(tpl[i + 1].digitValue())) {
            out += parts.value(tpl[i + 1].digitValue());
            ++i;
            continue;
        }
        out += tpl[i];
    }
    return out;
}

std::vector<KeyPattern> compile() {
    static const QRegularExpression mark(QStringLiteral("%(\\d)"));
    std::vector<KeyPattern> out;
    const NameTable &table = phraseTable();
    for (int i = 0; i < table.size(); ++i) {
        const QString &key = table.keyAt(i);
        if (key.contains(mark) && !isReadingTemplateKey(key)) out.push_back(keyPattern(key, true));
    }
    // The most particular pattern first: "%1 Beej Mantra (%2 Japas, %3)" before "%1 (%2)".
    std::stable_sort(out.begin(), out.end(), [](const KeyPattern &a, const KeyPattern &b) { return a.fixedLength > b.fixedLength; });
    return out;
}

// C1. A phrase key with placeholders that the whole text fits.
Answer c1(const RuleInput &in) {
    if (in.code < 0 || in.code == kEn) return std::nullopt;
    static const std::vector<KeyPattern> patterns = compile();
    // Short patterns ("%1 Japa") fit many texts: they answer only when every part translates.
    constexpr qsizetype kLooseFixed = 10;
    for (const KeyPattern &p : patterns) {
        if (!in.t.contains(p.anchor)) continue;
        const auto a = answerByKey(p, in.t, in.lang, in.code, {.loose = true, .mustTranslate = p.fixedLength < kLooseFixed});
        if (!a) continue;
        // A label fragment keeps the spacing it was joined with ("📿 5 Mukhi (…): " + benefit).
        qsizetype tail = in.raw.size();
        while (tail > 0 && in.raw[tail - 1].isSpace()) --tail;
        return *a + in.raw.mid(tail);
    }
    return std::nullopt;
}

// C2. "9th House": the house's own name.
Answer c2(const RuleInput &in) {
    RE(re, R"(^(\d{1,2})(?:st|nd|rd|th) House$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return houseLabel(m.captured(1), in.code);
}

// C3. "1990-05-14 at 06:30": a birth moment as the form stored it.
Answer c3(const RuleInput &in) {
    RE(re, R"(^(\d{4}-\d{2}-\d{2}) at (\d{1,2}:\d{2})$)", false);
    static const Forms f{{"hi", "{0}, {1} बजे"},   {"bn", "{0}, {1}-এ"},    {"te", "{0}, {1}కి"},
                         {"ta", "{0}, {1} மணிக்கு"}, {"mr", "{0}, {1} वाजता"}, {"gu", "{0}, {1} વાગ્યે"},
                         {"kn", "{0}, {1}ಕ್ಕೆ"},     {"ml", "{0}, {1}-ന്"},    {"pa", "{0}, {1} ਵਜੇ"},
                         {"or", "{0}, {1}ରେ"},      {"de", "{0} um {1}"},     {"es", "{0} a las {1}"},
                         {"fr", "{0} à {1}"},       {"it", "{0} alle {1}"},   {"mk", "{0} во {1}"},
                         {"vi", "{0} lúc {1}"},     {"en", "{0} at {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {m.captured(1), m.captured(2)});
}

// C4. A value with the picker's "▾" after it: the value translated, the mark kept.
Answer c4(const RuleInput &in) {
    static const QString mark = QStringLiteral(" ▾");
    if (!in.t.endsWith(mark) || in.t.size() <= mark.size()) return std::nullopt;
    const QString value = in.t.chopped(mark.size()).trimmed();
    const auto a = ask(value, in.lang);
    if (!a || *a == value) return std::nullopt;
    return *a + mark;
}

// C5. "Saturday, 14 March 2026" and "14 March 2026": full month names, as B1 and B2 do for short ones.
Answer c5(const RuleInput &in) {
    RE(re,
       R"(^(?:(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday),\s+)?(\d{1,2})\s+(January|February|March|April|May|June|July|August|September|October|November|December)\s+(\d{4})$)",
       false);
    // The month tables hold short forms for these languages; the Indian ones hold the full names.
    static const QHash<QString, QStringList> full{
        {"de", {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"}},
        {"es", {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"}},
        {"fr", {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre", "décembre"}},
        {"it", {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"}},
        {"mk", {"јануари", "февруари", "март", "април", "мај", "јуни", "јули", "август", "септември", "октомври", "ноември", "декември"}},
        {"vi", {"tháng 1", "tháng 2", "tháng 3", "tháng 4", "tháng 5", "tháng 6", "tháng 7", "tháng 8", "tháng 9", "tháng 10", "tháng 11", "tháng 12"}}};
    static const QStringList months{"January", "February", "March", "April", "May", "June",
                                    "July", "August", "September", "October", "November", "December"};
    static const Forms date{{"de", "{0}. {1} {2}"}, {"es", "{0} de {1} de {2}"}, {"vi", "ngày {0} {1} năm {2}"}, {"en", "{0} {1} {2}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const int i = int(months.indexOf(m.captured(3)));
    const auto f = full.constFind(in.lang);
    const QString month = f != full.constEnd() ? f->at(i)
                                                : monthNameTable().get(months[i].left(3), in.code).value_or(m.captured(3));
    const QString day = date.fill(in.code, {m.captured(2), month, m.captured(4)});
    if (!m.hasCaptured(1)) return day;
    const bool noComma = in.lang == QLatin1String("fr") || in.lang == QLatin1String("it");
    return tx(m.captured(1), in.lang) + (noComma ? QStringLiteral(" ") : QStringLiteral(", ")) + day;
}

// C6. Findings joined by " • " ("Bhadrapada • Ashtami (8th Tithi)"): each
// item on its own, when every item has an answer; the rules after this one
// would answer the whole in part.
Answer c6(const RuleInput &in) {
    static const QString bullet = QStringLiteral(" • ");
    if (in.code < 0 || in.code == kEn || !in.t.contains(bullet)) return std::nullopt;
    QStringList items = in.t.split(bullet);
    for (QString &i : items) {
        const QString item = i.trimmed();
        if (!hasLetter(item)) continue;
        const auto a = ask(item, in.lang);
        // In another script an item given back as it is has no answer.
        if (!a || a->isEmpty() || (OfflineAstrologyDictionary::hasOtherScript(in.lang) && *a == item)) return std::nullopt;
        i = *a;
    }
    return items.join(bullet);
}

} // namespace

KeyPattern keyPattern(const QString &key, bool loose) {
    static const QRegularExpression mark(QStringLiteral("%(\\d)"));
    KeyPattern p;
    p.key = key;
    QString greedy = QStringLiteral("\\A"), lazy = greedy;
    qsizetype from = 0;
    const auto piece = [&](const QString &fixed) {
        greedy += QRegularExpression::escape(fixed);
        lazy += QRegularExpression::escape(fixed);
        p.fixedLength += fixed.size();
        if (fixed.size() > p.anchor.size()) p.anchor = fixed;
    };
    QList<int> seen;
    for (auto it = mark.globalMatch(key); it.hasNext();) {
        const auto m = it.next();
        const QString fixed = key.mid(from, m.capturedStart() - from);
        if (seen.isEmpty() && p.groupOf.isEmpty()) p.head = fixed;
        piece(fixed);
        from = m.capturedEnd();
        const int n = m.captured(1).toInt();
        if (!loose) {
            // The same placeholder again is the same text again.
            if (const int i = int(seen.indexOf(n)); i >= 0) {
                lazy += QStringLiteral("\\%1").arg(i + 1);
                continue;
            }
            seen << n;
        }
        greedy += p.groupOf.isEmpty() ? QStringLiteral("(.+)") : QStringLiteral("(.+?)");
        lazy += QStringLiteral("(.+?)");
        p.groupOf << n;
    }
    piece(key.mid(from));
    QStringList forms{lazy};
    if (loose) forms = p.groupOf.size() > 1 ? QStringList{greedy, lazy} : QStringList{greedy};
    for (const QString &f : forms) {
        QRegularExpression re(f + QStringLiteral("\\z"), QRegularExpression::DotMatchesEverythingOption);
        re.optimize();
        Q_ASSERT(re.isValid());
        p.splits << re;
    }
    return p;
}

std::optional<QString> answerByKey(const KeyPattern &p, const QString &text, const QString &lang, int code,
                                   KeyReading reading) {
    for (const QRegularExpression &re : p.splits) {
        const auto m = re.match(text);
        if (!m.hasMatch()) break; // the other split fits no better
        const auto translated = phraseTable().get(p.key, code);
        if (!translated || translated->isEmpty()) return std::nullopt;
        QHash<int, QString> parts;
        bool ok = true;
        for (int g = 0; g < p.groupOf.size() && ok; ++g) {
            const auto a = keyPart(m.captured(g + 1), lang, reading);
            if (a) parts.insert(p.groupOf[g], *a);
            else ok = false;
        }
        if (ok) return filled(*translated, parts);
    }
    return std::nullopt;
}

const std::vector<Rule> &rulesComposed() {
    static const std::vector<Rule> r{c1, c2, c3, c4, c5, c6};
    return r;
}

} // namespace vt::dict
