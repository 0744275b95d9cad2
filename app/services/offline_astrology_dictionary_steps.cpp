// The steps of the offline dictionary's rule chain written in code: those a
// pattern and a table of answers cannot say (the matcher's head lists them),
// and the reading of phrase keys with placeholders as patterns.
#include "services/offline_astrology_dictionary.h"
#include "services/offline_astrology_dictionary_rules.h"

#include <algorithm>

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

QString g(const QRegularExpressionMatch &m, int n) { return m.captured(n); }
QString gt(const QRegularExpressionMatch &m, int n) { return m.captured(n).trimmed(); }

// The sign name of a word matching a sign key exactly or ignoring case, for
// rules that only apply to signs.
std::optional<QString> signWord(const QString &w, int code) {
    if (!signTable().hasKeyIgnoringCase(w)) return std::nullopt;
    if (auto s = signTable().get(w, code)) return s;
    if (auto s = signTable().getIgnoringCase(w, code)) return s;
    return w;
}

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
    // Names joined without a space ("Sun,Moon" in the Lal Kitab collision lines).
    if (t.contains(QLatin1Char(','))) return itemByItem(t, QStringLiteral(","), lang, reading);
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

// A phrase key with placeholders that the whole text fits.
Answer phraseKeys(const RuleInput &in) {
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

// Findings joined by " • " ("Bhadrapada • Ashtami (8th Tithi)"): each
// item on its own, when every item has an answer; the rules after this one
// would answer the whole in part.
Answer bulletFindings(const RuleInput &in) {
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

// "Label: value" when either side translates.
Answer labelValue(const RuleInput &in) {
    const QString &t = in.t;
    const qsizetype at = t.indexOf(QLatin1String(": "));
    if (at < 0) return std::nullopt;
    // A label on the first of several lines would take the others as its value: the lines step goes line by line.
    if (t.indexOf(QLatin1Char('\n')) > at) return std::nullopt;
    // Labels with a rule of their own further down (French spacing, word order).
    static const QStringList skip = {"Lord:",          "Nakshatra:",     "Presiding Deity:", "🌟 Presiding Deity:",
                                     "Cosmic Shakti:", "⚡ Cosmic Shakti:", "Aspects Cast:",    "👁️ Aspects Cast:",
                                     "Active Mahadasha:", "Bal:"};
    for (const QString &p : skip)
        if (t.startsWith(p)) return std::nullopt;
    if (t.left(at).endsWith(QLatin1String("Resident Grahas"))) return std::nullopt; // "D9 Resident Grahas: …"
    const QString l = t.left(at).trimmed();
    const QString r = t.mid(at + 2).trimmed();
    const QString l2 = tx(l, in.lang), r2 = tx(r, in.lang);
    if (l2 == l && r2 == r) return std::nullopt;
    return l2 + QLatin1String(": ") + r2;
}

// "House 1, House 10": each label becomes its house name. Always answers.
Answer houseList(const RuleInput &in) {
    RE(re, R"(^House\s*\d+(?:\s*,\s*House\s*\d+)*$)", true);
    RE(item, R"(^House\s*(\d+)$)", true);
    RE(sep, R"(\s*,\s*)", false);
    if (!re.match(in.t).hasMatch()) return std::nullopt;
    QStringList items = in.t.split(sep);
    for (QString &i : items) {
        i = i.trimmed();
        const auto m = item.match(i);
        if (!m.hasMatch()) continue;
        if (auto h = houseTable().get(m.captured(1), in.code)) i = *h;
    }
    return items.join(QLatin1String(", "));
}

// A text cut short with dots, completed from the first phrase it begins.
Answer cutShort(const RuleInput &in) {
    if (!in.t.endsWith(QLatin1String(".."))) return std::nullopt;
    RE(dots, R"(\.{2,}$)", false);
    QString stem = in.t;
    stem.remove(dots);
    stem = stem.trimmed();
    if (stem.size() < 15 || in.code < 0) return std::nullopt;
    const QString lower = stem.toLower();
    const NameTable &p = phraseTable();
    for (int i = 0; i < p.size(); ++i) {
        const auto &v = p.valueAt(i, in.code);
        if (!v || !p.keyAt(i).toLower().startsWith(lower)) continue;
        if (tracing()) noteSource(QStringLiteral("i18n/") + QLatin1String(kCodes[in.code]) + QLatin1String(".tsv"), p.keyAt(i));
        if (v->size() <= 90) return *v;
        qsizetype cut = 88;
        if (v->at(cut - 1).isHighSurrogate()) --cut; // never split a code point
        return v->left(cut) + QLatin1String("..");
    }
    return std::nullopt;
}

// "A - B" or "A — B" with exactly two parts.
Answer twoParts(const RuleInput &in) {
    const QString em = QStringLiteral(" — ");
    const QString sep = in.t.contains(em) ? em : QStringLiteral(" - ");
    if (!in.t.contains(sep)) return std::nullopt;
    const QStringList parts = in.t.split(sep);
    if (parts.size() != 2) return std::nullopt;
    const QString a = parts[0].trimmed(), b = parts[1].trimmed();
    const auto a2 = ask(a, in.lang), b2 = ask(b, in.lang);
    if (!a2 && !b2) return std::nullopt;
    return a2.value_or(a) + sep + b2.value_or(b);
}

// A text of several lines, line by line.
Answer lines(const RuleInput &in) {
    if (!in.t.contains(QLatin1Char('\n'))) return std::nullopt;
    QStringList lines = in.t.split(QLatin1Char('\n'));
    bool any = false;
    for (QString &l : lines) {
        l = tx(l.trimmed(), in.lang);
        any = any || !l.isEmpty();
    }
    if (!any) return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

// "Label:" (the blank after the colon is kept as written).
Answer labelColon(const RuleInput &in) {
    if (!in.t.endsWith(QLatin1Char(':'))) return std::nullopt;
    const QString s = in.t.chopped(1).trimmed();
    const auto x = ask(s, in.lang);
    if (!x || *x == s) return std::nullopt;
    // An answer that ends in a colon of its own ("उपस्थित ग्रह (2):") keeps that one.
    const QString t = x->trimmed();
    const QString label = t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A)) ? t : *x + QLatin1Char(':');
    return in.raw.endsWith(QLatin1Char(' ')) ? label + QLatin1Char(' ') : label;
}

// "<known name> (<detail>)"; the detail may hold a bracket of its own ("बृहस्पति (गुरु)").
Answer namedDetail(const RuleInput &in) {
    RE(re, R"(^(.+?)\s*\(((?:[^()]|\([^()]*\))+)\)$)", false);
    RE(devanagari, R"([ऀ-ॿ])", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString b = gt(m, 1), i = gt(m, 2);
    const auto b2 = ask(b, in.lang);
    if (!b2 || b2->isEmpty()) return std::nullopt;
    const QString i2 = tx(i, in.lang);
    if (i2.trimmed() == b2->trimmed() || i2.trimmed().isEmpty()) return *b2;
    if (in.lang != QLatin1String("hi") && devanagari.match(i).hasMatch() && i2 == i) return *b2;
    return *b2 + QLatin1String(" (") + i2 + QLatin1Char(')');
}

// A text led by emoji or symbols: the rest is translated.
Answer leadingSymbols(const RuleInput &in) {
    RE(re,
       R"(^([\u{1F300}-\u{1F9FF}\u{2600}-\u{26FF}\u{2700}-\u{27BF}\u{1FA00}-\u{1FAFF}⚡💍💼🕉️💰🏛️🌟🔮📍📅⏳❤️🎂✨•\-\s]+)(.+)$)",
       false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString r = gt(m, 2);
    const auto x = ask(r, in.lang);
    if (!x || *x == r) return std::nullopt;
    // A rest whose answer already leads with the same symbols keeps them once.
    const QString lead = gt(m, 1);
    if (!lead.isEmpty() && x->startsWith(lead)) return *x;
    return g(m, 1) + *x;
}

// "Muntha in 4th House (…): …" — a whole sentence per house, Hindi and Bengali.
Answer munthaSentences(const RuleInput &in) {
    RE(re, R"(^Muntha in\s*(\d+)(?:st|nd|rd|th)?\s*House(?:\s*\([^)]+\))?:\s*(.+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const qint64 n = readInt(m.capturedView(1));
    if (n < 1 || n > 12) return std::nullopt;
    const QString &s = muntheSentence(in.code, int(n));
    if (s.isNull()) return std::nullopt;
    return s;
}

// A line led by icons.
Answer leadingIcons(const RuleInput &in) {
    RE(re,
       R"(^([\u{1F300}-\u{1FAFF}\u{2600}-\u{27BF}\u{FE00}-\u{FE0F}\s⚡💼🤝🧘♂♀⭐🔮🕉️✨💍💰🙏📜🌿🛡️🩺🔔ॐ]+)\s*(.+)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString r = gt(m, 2);
    const auto x = ask(r, in.lang);
    if (!x || *x == r) return std::nullopt;
    if (x->startsWith(gt(m, 1))) return *x; // the answer already leads with the icons
    return gt(m, 1) + QLatin1Char(' ') + *x;
}

// A phrase that differs from a key only in letter case.
Answer phraseIgnoringCase(const RuleInput &in) { return phraseTable().getIgnoringCase(in.t, in.code); }

// A bare planet name, exact first, then ignoring case.
Answer planetAlone(const RuleInput &in) {
    if (auto p = planetTable().get(in.t, in.code)) return p;
    return planetTable().getIgnoringCase(in.t, in.code);
}

// A bare sign name.
Answer signAlone(const RuleInput &in) {
    if (auto s = signTable().get(in.t, in.code)) return s;
    return signTable().getIgnoringCase(in.t, in.code);
}

Answer listJoinedBy(const RuleInput &in, const QString &sep) {
    if (!in.t.contains(sep)) return std::nullopt;
    return itemWise(in.t, sep, sep, in.lang);
}

// Names alone: a planet or a sign, exact first, then ignoring case.
Answer bareNames(const RuleInput &in) {
    auto a = planetAlone(in);
    if (!a) a = signAlone(in);
    if (a && tracing()) noteSource(QStringLiteral("app/services/offline_astrology_dictionary_tables.cpp"), in.t);
    return a;
}

// Lists joined by " — ", " · " or " • ".
Answer joinedLists(const RuleInput &in) {
    for (const QString &sep : {QStringLiteral(" — "), QStringLiteral(" · "), QStringLiteral(" • ")})
        if (auto a = listJoinedBy(in, sep)) return a;
    return std::nullopt;
}

} // namespace

std::optional<QString> signWordForRules(const QString &w, int code) { return signWord(w, code); }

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
        if (!ok) continue;
        if (tracing()) noteSource(QStringLiteral("i18n/") + QLatin1String(kCodes[code]) + QLatin1String(".tsv"), p.key);
        return filled(*translated, parts);
    }
    return std::nullopt;
}

const std::vector<CodeStep> &codeSteps() {
    static const std::vector<CodeStep> steps{
        {"phrase-keys", phraseKeys},     {"bullet-findings", bulletFindings},
        {"early-readings", earlyReadings}, {"date-with-time", dateWithTime},
        {"label-value", labelValue},     {"house-list", houseList},
        {"cut-short", cutShort},         {"phrase-ignoring-case", phraseIgnoringCase},
        {"two-parts", twoParts},         {"lines", lines},
        {"label-colon", labelColon},     {"named-detail", namedDetail},
        {"leading-symbols", leadingSymbols}, {"muntha-sentences", munthaSentences},
        {"leading-icons", leadingIcons}, {"bare-names", bareNames},
        {"joined-lists", joinedLists},   {"late-readings", lateReadings},
        {"sentences", readingBySentences},
    };
    return steps;
}

} // namespace vt::dict
