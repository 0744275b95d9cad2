// Rules C1–C5, asked before the others: the phrase keys with placeholders
// ("Rosary: %1", "%1 Japa") read as patterns, so that a composed English
// text that fits one is answered with the key's translation, each part
// translated on its own (the language files hold the sentence, the code
// composing it stays English); and four small composed forms.
#include "services/offline_astrology_dictionary_rules.h"

#include <algorithm>

namespace vt::dict {
namespace {

struct Template {
    int row = 0;               // index in the phrase table
    // The key with each %N a group: the first greedy and the others lazy,
    // then (for two or more) all lazy; the first split whose parts read wins.
    QList<QRegularExpression> splits;
    QList<int> numbers;        // the N of each group, in order
    QString anchor;            // its longest fixed piece: a text without it cannot fit
    qsizetype fixedLength = 0; // all fixed characters
};

std::vector<Template> compile() {
    static const QRegularExpression mark(QStringLiteral("%(\\d)"));
    std::vector<Template> out;
    const NameTable &table = phraseTable();
    for (int i = 0; i < table.size(); ++i) {
        const QString &key = table.keyAt(i);
        if (!key.contains(mark) || isReadingTemplateKey(key)) continue;
        Template t;
        t.row = i;
        QString pattern = QStringLiteral("\\A"), lazy = pattern;
        qsizetype from = 0;
        const auto piece = [&](const QString &fixed) {
            pattern += QRegularExpression::escape(fixed);
            lazy += QRegularExpression::escape(fixed);
            t.fixedLength += fixed.size();
            if (fixed.size() > t.anchor.size()) t.anchor = fixed;
        };
        for (auto it = mark.globalMatch(key); it.hasNext();) {
            const auto m = it.next();
            piece(key.mid(from, m.capturedStart() - from));
            // A name in front may hold brackets of its own ("Gayatri Mantra (…) (108 Japas, …)"),
            // or a later part may ("📿 6 Mukhi (Lord Kartikeya (Skanda)):").
            pattern += t.numbers.isEmpty() ? QStringLiteral("(.+)") : QStringLiteral("(.+?)");
            lazy += QStringLiteral("(.+?)");
            t.numbers << m.captured(1).toInt();
            from = m.capturedEnd();
        }
        piece(key.mid(from));
        for (const QString &p : t.numbers.size() > 1 ? QStringList{pattern, lazy} : QStringList{pattern}) {
            QRegularExpression re(p + QStringLiteral("\\z"), QRegularExpression::DotMatchesEverythingOption);
            re.optimize();
            t.splits << re;
        }
        out.push_back(std::move(t));
    }
    // The most particular pattern first: "%1 Beej Mantra (%2 Japas, %3)" before "%1 (%2)".
    std::stable_sort(out.begin(), out.end(), [](const Template &a, const Template &b) { return a.fixedLength > b.fixedLength; });
    return out;
}

using Answer = std::optional<QString>;
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

// One filled part: an ordinal ("9th") gives its number, which the
// translation writes in its own ordinal form; other parts are translated.
std::optional<QString> part(const QString &x, const QString &lang, bool mustTranslate) {
    static const QRegularExpression ordinal(QStringLiteral("\\A(\\d+)(?:st|nd|rd|th)\\z"));
    static const QRegularExpression number(QStringLiteral("\\A[-+]?\\d[\\d.,:/-]*\\z"));
    if (const auto m = ordinal.match(x); m.hasMatch()) return m.captured(1);
    if (number.match(x).hasMatch()) return x;
    static const QString bullet = QStringLiteral(" • ");
    if (x.contains(bullet)) { // a list of findings: each item on its own
        QStringList items = x.split(bullet);
        for (QString &i : items) {
            const auto a = part(i.trimmed(), lang, mustTranslate);
            if (!a) return std::nullopt;
            i = *a;
        }
        return items.join(bullet);
    }
    const auto a = ask(x, lang);
    if (a && !a->isEmpty()) return a;
    if (mustTranslate) return std::nullopt;
    return x;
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

// C1. A phrase key with placeholders that the whole text fits.
Answer c1(const RuleInput &in) {
    if (in.code < 0 || in.code == kEn) return std::nullopt;
    static const std::vector<Template> templates = compile();
    // Short patterns ("%1 Japa") fit many texts: they answer only when every part translates.
    constexpr qsizetype kLooseFixed = 10;
    for (const Template &t : templates) {
        if (!in.t.contains(t.anchor)) continue;
        for (const QRegularExpression &re : t.splits) {
            const auto m = re.match(in.t);
            if (!m.hasMatch()) break; // the other split fits no better
            const auto translated = phraseTable().valueAt(t.row, in.code);
            if (!translated || translated->isEmpty()) return std::nullopt;
            QHash<int, QString> parts;
            bool ok = true;
            for (int g = 0; g < t.numbers.size() && ok; ++g) {
                const auto p = part(m.captured(g + 1).trimmed(), in.lang, t.fixedLength < kLooseFixed);
                if (p) parts.insert(t.numbers[g], *p);
                else ok = false;
            }
            if (!ok) continue;
            // A label fragment keeps the spacing it was joined with ("📿 5 Mukhi (…): " + benefit).
            qsizetype tail = in.raw.size();
            while (tail > 0 && in.raw[tail - 1].isSpace()) --tail;
            return filled(*translated, parts) + in.raw.mid(tail);
        }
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

} // namespace

const std::vector<Rule> &rulesComposed() {
    static const std::vector<Rule> r{c1, c2, c3, c4, c5};
    return r;
}

} // namespace vt::dict
