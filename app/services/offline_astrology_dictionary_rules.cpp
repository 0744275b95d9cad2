// The matcher of the offline dictionary's rules. The rules are one table
// (i18n/rules.tsv, compiled into offline_astrology_dictionary_rules_table.cpp):
// in table order, a pattern rule that matches the whole trimmed text reads
// its placeholders from the match and fills in the language's answer
// (i18n/<code>.rules.tsv); a language outside the seventeen takes the English
// answer. The first rule that answers wins.
//
// What a placeholder reads (name=reading(group), or reading("Phrase") for a
// fixed phrase of the phrase table):
//   text, trimmed, lower, upper  the group as written (lower/upper: its case)
//   number                       its number, without leading zeros
//   tr                           its translation, else itself
//   known, known-ci, answered, asked
//                                its translation; the rule does not answer
//                                when there is none (known: or it equals the
//                                text, known-ci: ignoring case; answered: or
//                                it is empty)
//   planet, sign                 the name table's name, else its translation
//   planet-name, sign-name       the name table's name, else itself
//   sign-word                    a sign's name (any letter case); no answer otherwise
//   house, house-number          the house's name of the number (as written /
//                                its value), else "House N"
//   house-name                   the house's name; no answer otherwise
//   list                         a comma list, item by item
//   month, weekday, short-month  "Jan", "Mon" (any case) as the language writes them
//   month-name                   a full month name in a date
//   year-ordinal                 the number as an ordinal word where the
//                                language has one (Hindi, Bengali, Marathi, 0–12)
//   arrow                        " >" when the group took part
//   spaced                       the group after a blank, or nothing
//   degree                       "12.5" or "12.5°)" as "12.5°"
//   bare                         its translation without "(…)"
//   hosts, hosts-exact           the planets of a house group, or "no direct planets"
//
// The steps written in code, where a table cannot say the rule (each named
// in the table at its place in the order):
//   phrase-keys          phrase keys with %1 … %9 read as patterns
//   bullet-findings      findings joined by " • ", each on its own
//   early-readings, late-readings
//                        the readings of the template keys (before / after
//                        the other rules)
//   date-with-time       a date as the date rules give it, then its time
//   label-value          "Label: value" when either side translates
//   house-list           "House 1, House 10": each its house's name
//   cut-short            a text cut short with dots, from the phrase it begins
//   phrase-ignoring-case a phrase key in another letter case
//   two-parts            "A - B" or "A — B", each side on its own
//   lines                a text of several lines, line by line
//   label-colon          "Label:" with the colon the answer brings or one added
//   named-detail         "<known name> (<detail>)"
//   leading-symbols, leading-icons
//                        symbols or icons before a known text
//   muntha-sentences     the annual chart's Muntha sentence of a house
//   bare-names           a planet or sign name alone
//   joined-lists         names joined by " — ", " · " or " • "
//   sentences            a reading of several known sentences
#include "services/offline_astrology_dictionary.h"
#include "services/offline_astrology_dictionary_rules.h"

#include <algorithm>
#include <iterator>

namespace vt::dict {
namespace {

enum class Reading {
    Text, Trimmed, Lower, Upper, Number, Tr, Known, KnownCi, Answered, Asked, Planet, Sign, PlanetName, SignName,
    SignWord, House, HouseNumber, HouseName, List, Month, Weekday, ShortMonth, MonthName, YearOrdinal, Arrow, Spaced,
    Degree, Bare, Hosts, HostsExact,
};

const std::pair<const char *, Reading> kReadings[] = {
    {"text", Reading::Text},           {"trimmed", Reading::Trimmed},         {"lower", Reading::Lower},
    {"upper", Reading::Upper},         {"number", Reading::Number},           {"tr", Reading::Tr},
    {"known", Reading::Known},         {"known-ci", Reading::KnownCi},        {"answered", Reading::Answered},
    {"asked", Reading::Asked},         {"planet", Reading::Planet},           {"sign", Reading::Sign},
    {"planet-name", Reading::PlanetName}, {"sign-name", Reading::SignName},   {"sign-word", Reading::SignWord},
    {"house", Reading::House},         {"house-number", Reading::HouseNumber}, {"house-name", Reading::HouseName},
    {"list", Reading::List},           {"month", Reading::Month},             {"weekday", Reading::Weekday},
    {"short-month", Reading::ShortMonth}, {"month-name", Reading::MonthName}, {"year-ordinal", Reading::YearOrdinal},
    {"arrow", Reading::Arrow},         {"spaced", Reading::Spaced},           {"degree", Reading::Degree},
    {"bare", Reading::Bare},           {"hosts", Reading::Hosts},             {"hosts-exact", Reading::HostsExact},
};

struct Part {
    Reading reading = Reading::Text;
    int group = 0;  // 0: the phrase
    QString phrase;
};

struct CompiledRule {
    QString name;
    Rule step = nullptr; // a step written in code
    QRegularExpression re;
    std::vector<Part> parts;
    QStringList names;                  // of the parts, in order
    const char *answers[kCodeCount] = {}; // kept in the program's data, read when filled
};

// "mon" -> "Mon"; a shorter group stays as written.
QString normalised(const QString &s) {
    if (s.size() < 3) return s;
    return s.left(1).toUpper() + s.mid(1, 2).toLower();
}

// "12.5" or "12.5°)" -> "12.5°".
QString degreeText(QString d) {
    d.remove(QLatin1Char(')'));
    if (!d.endsWith(QChar(0x00B0))) d += QChar(0x00B0);
    return d;
}

// The planets a group of houses holds, or the phrase for none.
QString hosts(const QString &s, const QString &lang, bool exact) {
    static const QString none = QStringLiteral("no direct planets");
    const bool noDirect = exact ? s == none : s.toLower().contains(QLatin1String("no direct"));
    if (noDirect) return tx(none, lang);
    return exact ? tx(s, lang) : itemWise(s, QStringLiteral(","), QStringLiteral(", "), lang);
}

QString monthName(const QString &english, int code) {
    static const QStringList months{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
    const int i = int(months.indexOf(english));
    if (i < 0) return english;
    const QStringList &full = fullMonthNames(code);
    if (!full.isEmpty()) return full[i];
    return monthNameTable().get(english.left(3), code).value_or(english);
}

std::optional<QString> read(const Part &p, const QRegularExpressionMatch &m, const RuleInput &in) {
    const QString g = p.group ? m.captured(p.group) : p.phrase;
    switch (p.reading) {
    case Reading::Text: return g;
    case Reading::Trimmed: return g.trimmed();
    case Reading::Lower: return g.trimmed().toLower();
    case Reading::Upper: return g.toUpper();
    case Reading::Number: return QString::number(readInt(g));
    case Reading::Tr: return tx(g.trimmed(), in.lang);
    case Reading::Known:
    case Reading::KnownCi:
    case Reading::Answered:
    case Reading::Asked: {
        const QString t = g.trimmed();
        auto a = ask(t, in.lang);
        if (!a) return std::nullopt;
        if (p.reading == Reading::Known && *a == t) return std::nullopt;
        if (p.reading == Reading::KnownCi && a->compare(t, Qt::CaseInsensitive) == 0) return std::nullopt;
        if (p.reading == Reading::Answered && a->isEmpty()) return std::nullopt;
        return a;
    }
    case Reading::Planet: return planetResolved(g.trimmed(), in.lang, in.code);
    case Reading::Sign: return signResolved(g.trimmed(), in.lang, in.code);
    case Reading::PlanetName: return planetName(g.trimmed(), in.code).value_or(g.trimmed());
    case Reading::SignName: return signName(g.trimmed(), in.code).value_or(g.trimmed());
    case Reading::SignWord: return signWordForRules(g, in.code);
    case Reading::House: return houseLabel(g, in.code);
    case Reading::HouseNumber: return houseLabel(QString::number(readInt(g)), in.code);
    case Reading::HouseName: return houseTable().get(QString::number(readInt(g)), in.code);
    case Reading::List: return itemWise(g.trimmed(), QStringLiteral(","), QStringLiteral(", "), in.lang);
    case Reading::Month: return monthNameTable().get(normalised(g), in.code).value_or(g);
    case Reading::Weekday: return weekdayTable().get(normalised(g), in.code).value_or(g);
    case Reading::ShortMonth: return shortMonthTable().get(g, in.code).value_or(g);
    case Reading::MonthName: return monthName(g, in.code);
    case Reading::YearOrdinal: {
        const qint64 n = readInt(g);
        if (in.code < 0) return QString::number(n);
        const QStringList &words = yearOrdinals(in.code);
        return n >= 0 && n < words.size() ? words[n] : QString::number(n);
    }
    case Reading::Arrow: return m.hasCaptured(p.group) ? QStringLiteral(" >") : QString();
    case Reading::Spaced: return g.isEmpty() ? QString() : QLatin1Char(' ') + g;
    case Reading::Degree: return degreeText(g);
    case Reading::Bare: {
        static const QRegularExpression paren = jsRegex(R"(\([^)]+\))", false);
        QString s = g.trimmed();
        s.remove(paren);
        return tx(s.trimmed(), in.lang);
    }
    case Reading::Hosts: return hosts(g.trimmed(), in.lang, false);
    case Reading::HostsExact: return hosts(g.trimmed(), in.lang, true);
    }
    return std::nullopt;
}

// "planet=planet(1) label=tr("Pakka Lord")": the parts in order, their names
// in names; nothing when a part does not read.
std::optional<std::vector<Part>> parseParts(const char *spec, QStringList *names) {
    static const QRegularExpression part(
        QStringLiteral(R"re(([a-z][a-z0-9-]*)\??=([a-z-]+)\((?:(\d)|"([^"]+)")\))re"));
    std::vector<Part> out;
    const QString s = QString::fromUtf8(spec);
    qsizetype at = 0;
    for (auto it = part.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        if (!s.mid(at, m.capturedStart() - at).trimmed().isEmpty()) return std::nullopt;
        at = m.capturedEnd();
        Part p;
        const auto *r = std::find_if(std::begin(kReadings), std::end(kReadings),
                                     [&](const auto &k) { return m.captured(2) == QLatin1String(k.first); });
        if (r == std::end(kReadings)) return std::nullopt;
        p.reading = r->second;
        p.group = m.hasCaptured(3) ? m.captured(3).toInt() : 0;
        p.phrase = m.captured(4);
        *names << m.captured(1);
        out.push_back(p);
    }
    if (!s.mid(at).trimmed().isEmpty()) return std::nullopt;
    return out;
}

// The answer with each {name} of a part replaced by its value; a name the
// rule does not read stays as written (the generator refuses those).
QString filled(const char *answer, const CompiledRule &r, const QStringList &values) {
    const QString tpl = QString::fromUtf8(answer);
    QString out;
    out.reserve(tpl.size() + 32);
    for (qsizetype i = 0; i < tpl.size(); ++i) {
        if (tpl[i] == QLatin1Char('{')) {
            const qsizetype close = tpl.indexOf(QLatin1Char('}'), i + 1);
            const int part = close < 0 ? -1 : int(r.names.indexOf(QStringView(tpl).mid(i + 1, close - i - 1)));
            if (part >= 0) {
                out += values[part];
                i = close;
                continue;
            }
        }
        out += tpl[i];
    }
    return out;
}

struct Chain {
    std::vector<CompiledRule> rules;
    QStringList faults;
};

const Chain &chain() {
    static const Chain c = [] {
        Chain out;
        int count = 0;
        const RuleRow *rows = ruleRows(&count);
        for (int i = 0; i < count; ++i) {
            const RuleRow &row = rows[i];
            CompiledRule r;
            r.name = QString::fromUtf8(row.name);
            if (!row.pattern) {
                for (const CodeStep &s : codeSteps())
                    if (r.name == QLatin1String(s.name)) r.step = s.run;
                if (!r.step) out.faults << r.name + QStringLiteral(": no step of that name in code");
                else out.rules.push_back(std::move(r));
                continue;
            }
            r.re = jsRegex(row.pattern, row.ignoreCase);
            QStringList names;
            auto parts = parseParts(row.parts, &names);
            if (!r.re.isValid() || !parts) {
                out.faults << r.name + QStringLiteral(": the pattern or a placeholder does not read");
                continue;
            }
            r.parts = std::move(*parts);
            r.names = std::move(names);
            for (int c = 0; c < kCodeCount; ++c) r.answers[c] = row.answers[c] ? row.answers[c] : row.answers[kEn];
            out.rules.push_back(std::move(r));
        }
        return out;
    }();
    return c;
}

std::optional<QString> answer(const CompiledRule &r, const RuleInput &in) {
    const QRegularExpressionMatch m = r.re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    QStringList values;
    values.reserve(qsizetype(r.parts.size()));
    for (const Part &p : r.parts) {
        auto v = read(p, m, in);
        if (!v) return std::nullopt;
        values << *v;
    }
    return filled(r.answers[in.code < 0 ? kEn : in.code], r, values);
}

} // namespace

std::optional<QString> runRules(const RuleInput &in) {
    const bool traced = tracing();
    for (const CompiledRule &r : chain().rules) {
        if (traced) noteSource({}, {});
        if (auto a = r.step ? r.step(in) : answer(r, in)) {
            if (traced) noteRule(r.name, !r.step, in.code);
            return a;
        }
    }
    return std::nullopt;
}

QStringList ruleTableFaults() { return chain().faults; }

} // namespace vt::dict
