// Rules A31–A58 of the dictionary chain: panchang terms, lords, houses,
// multi-line texts and parenthesised texts.
#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;
// Declares a regular expression as a static local of the rule that uses it, so the pattern is
// built on the first call and reused by later ones. Each rule has its own scope, which is why
// nearly all of them can call theirs re. The last argument is true where upper and lower case
// should match alike.
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

// Returns the captured text exactly as written. A group that took no part in the match gives an
// empty string, so a rule that must tell "absent" from "empty" has to use hasCaptured, as a45
// does.
QString g(const QRegularExpressionMatch &m, int n) { return m.captured(n); }
// Same as g, but with outer blanks cut off. Rules use it where the text becomes a lookup key or is
// compared, since a stray blank would make it a different string.
QString gt(const QRegularExpressionMatch &m, int n) { return m.captured(n).trimmed(); }

// A31. "<word> Lagna" when the word translates.
Answer a31(const RuleInput &in) {
    RE(re, R"(^([A-Za-z]+)\s+Lagna$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString w = gt(m, 1);
    // ask can come back without a value, which lets a rule decline the text. tx gives a plain
    // string, so a rule that uses only tx answers whenever its pattern matches.
    const auto x = ask(w, in.lang);
    // An answer that merely echoes the word, in whatever case, counts as no translation. Without
    // this test a half-translated "Xyz लग्न" would come out for an unknown word.
    if (!x || x->compare(w, Qt::CaseInsensitive) == 0) return std::nullopt;
    static const Forms f{{"bn", "{0} লগ্ন"}, {"hi", "{0} लग्न"},   {"mr", "{0} लग्न"},
                         {"te", "{0} లగ్నం"}, {"ta", "{0} லக்னம்"}, {"en", "{0} Lagna"}};
    // Two language values are in play here and in the other rules: in.lang goes to the lookups,
    // in.code picks the sentence form. The {0} in the chosen form takes the translated word.
    return f.fill(in.code, {*x});
}

// A32. A text of several lines, line by line.
Answer a32(const RuleInput &in) {
    if (!in.t.contains(QLatin1Char('\n'))) return std::nullopt;
    // split keeps empty parts, so blank lines between paragraphs survive and the result has as
    // many lines as the input.
    QStringList lines = in.t.split(QLatin1Char('\n'));
    bool any = false;
    for (QString &l : lines) {
        // Each line is replaced in place by its translation. Trimming first drops indentation and
        // a carriage return at the line end, neither of which is put back.
        l = tx(l.trimmed(), in.lang);
        any = any || !l.isEmpty();
    }
    // Declines when not one line produced text, for instance when the input holds nothing but line
    // breaks. A single non-empty line is enough to accept the whole text, blank lines included.
    if (!any) return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

// A33. "Label:" (the blank after the colon is kept as written).
Answer a33(const RuleInput &in) {
    if (!in.t.endsWith(QLatin1Char(':'))) return std::nullopt;
    // Drops the colon and then trims, so "Label:" and "Label :" ask for the same key.
    const QString s = in.t.chopped(1).trimmed();
    const auto x = ask(s, in.lang);
    // The comparison is exact here, unlike the one in a31: an answer that differs from the label
    // only in letter case is accepted.
    if (!x || *x == s) return std::nullopt;
    // An answer that ends in a colon of its own ("उपस्थित ग्रह (2):") keeps that one.
    const QString t = x->trimmed();
    // 0xFF1A is the full-width colon, which also counts as the answer's own. In that case the
    // trimmed answer is used; otherwise the answer is taken as it came and gets an ASCII colon.
    const QString label = t.endsWith(QLatin1Char(':')) || t.endsWith(QChar(0xFF1A)) ? t : *x + QLatin1Char(':');
    // in.t ends in the colon at this point, so a blank after it can only be seen in in.raw. One
    // blank is put back however many there were, which keeps a value printed right after the label
    // from touching it.
    return in.raw.endsWith(QLatin1Char(' ')) ? label + QLatin1Char(' ') : label;
}

// A34. "Label *".
Answer a34(const RuleInput &in) {
    if (!in.t.endsWith(QLatin1Char('*'))) return std::nullopt;
    // Trimming after the star is removed makes "Label*" and "Label *" equal. Both come out with
    // exactly one blank before the star.
    const QString s = in.t.chopped(1).trimmed();
    const auto x = ask(s, in.lang);
    if (!x || *x == s) return std::nullopt;
    return *x + QLatin1String(" *");
}

// A35. "5th Year".
Answer a35(const RuleInput &in) {
    RE(re, R"(^(\d+)(?:st|nd|rd|th)\s+Year$)", true);
    // The table has no hi, bn or mr entry because the switch below builds those three from ordinal
    // words. A change to their wording belongs there, not here.
    static const Forms f{{"te", "{0}వ సంవత్సరం"}, {"ta", "{0}-ஆம் ஆண்டு"}, {"gu", "{0}મું વર્ષ"},  {"kn", "{0}ನೇ ವರ್ಷ"},
                         {"ml", "{0}-ാം വർഷം"},  {"pa", "{0}ਵਾਂ ਸਾਲ"},    {"or", "{0}ମ ବର୍ଷ"},   {"de", "{0}. Jahr"},
                         {"es", "{0}º Año"},     {"fr", "{0}e Année"},    {"it", "{0}° Anno"},  {"mk", "{0}-та година"},
                         {"vi", "Năm thứ {0}"},  {"en", "{0}th Year"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const qint64 n = readInt(m.capturedView(1));
    // The number is written anew from its value, so leading zeros vanish: "05th Year" is handled
    // as 5.
    const QString ns = QString::number(n);
    // The list is indexed directly by the year, so for codes 0, 1 and 4 it must hold entries 0 to
    // 12. Position 5 is the fifth year; there is no shift by one.
    const QStringList &ord = yearOrdinals(in.code);
    // Codes 0, 1 and 4 yield Hindi, Bengali and Marathi text. Up to 12 the ordinal is a word from
    // the list, above that it is digits with a suffix: in Hindi, 5 gives ord[5] + " वर्ष", while
    // 15 gives "15वां वर्ष". The n > 12 test also guards the index, so it must change together
    // with the length of the lists.
    switch (in.code) {
    case 0: return n > 12 ? ns + QStringLiteral("वां वर्ष") : ord[n] + QStringLiteral(" वर्ष");
    case 1: return n > 12 ? ns + QStringLiteral("ম বছর") : ord[n] + QStringLiteral(" বছর");
    case 4: return n > 12 ? ns + QStringLiteral("वे वर्ष") : ord[n] + QStringLiteral(" वर्ष");
    default: return f.fill(in.code, {ns});
    }
}

// A36. "Horoscope for: <name>" (the name stays as written).
Answer a36(const RuleInput &in) {
    RE(re, R"(^Horoscope for:\s*(.+)$)", true);
    static const Forms f{{"hi", "कुंडली: {0}"},  {"mr", "कुंडली: {0}"},       {"bn", "কুণ্ডলী: {0}"},   {"te", "జాతకం: {0}"},
                         {"ta", "ஜாதகம்: {0}"}, {"gu", "કુંડળી: {0}"},       {"kn", "ಜಾತಕ: {0}"},     {"ml", "ജാതകം: {0}"},
                         {"pa", "ਕੁੰਡਲੀ: {0}"},  {"or", "କୁଣ୍ଡଳୀ: {0}"},      {"de", "Horoskop für: {0}"},
                         {"es", "Horóscopo de: {0}"}, {"fr", "Horoscope pour : {0}"}, {"it", "Oroscopo per: {0}"},
                         {"mk", "Хороскоп за: {0}"}, {"vi", "Lá số tử vi cho: {0}"}, {"en", "Horoscope for: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The name goes into the form without passing through ask or tx. A person's name that happens
    // to be a dictionary word must not be translated.
    return f.fill(in.code, {gt(m, 1)});
}

// A37. "D9 Resident Grahas: Sun, Moon".
Answer a37(const RuleInput &in) {
    RE(re, R"(^([A-Za-z0-9]+)\s+Resident Grahas:\s*(.+)$)", true);
    // Anchored at the start and blind to case, in step with the startsWith test below. Only the
    // leading word is replaced; whatever follows "None" stays as written.
    RE(none, R"(^none)", true);
    static const Forms f{{"hi", "{0} स्थित ग्रह: {1}"},     {"mr", "{0} स्थित ग्रह: {1}"},  {"bn", "{0} অবস্থিত গ্রহ: {1}"},
                         {"te", "{0} స్థిత గ్రహాలు: {1}"},   {"ta", "{0} இருக்கும் கிரகங்கள்: {1}"},
                         {"gu", "{0} સ્થિત ગ્રહો: {1}"},     {"kn", "{0} ಸ್ಥಿತ ಗ್ರಹಗಳು: {1}"},
                         {"ml", "{0} സ്ഥിത ഗ്രഹങ്ങൾ: {1}"}, {"pa", "{0} ਸਥਿਤ ਗ੍ਰਹਿ: {1}"},  {"or", "{0} ସ୍ଥିତ ଗ୍ରହ: {1}"},
                         {"en", "{0} Resident Grahas: {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString l = gt(m, 2);
    QString e;
    if (l.toLower().startsWith(QLatin1String("none"))) {
        e = l;
        e.replace(none, tx(QStringLiteral("None"), in.lang));
    } else {
        // A real list of grahas is translated entry by entry at the commas, because the joined
        // text "Sun, Moon" would need a dictionary key for each combination.
        e = itemWise(l, QStringLiteral(","), QStringLiteral(", "), in.lang);
    }
    // The first group, such as "D9", is a chart code and is passed on untranslated.
    return f.fill(in.code, {g(m, 1), e});
}

// A38. "Pakka Lord: X • Kismat Lord: Y".
Answer a38(const RuleInput &in) {
    // The first name is matched lazily up to a bullet that is followed by "Kismat Lord:". Blanks
    // around the bullet are optional in the input, but the forms write one on either side.
    RE(re, R"(^Pakka Lord:\s*(.+?)\s*•\s*Kismat Lord:\s*(.+)$)", true);
    RE(paren, R"(\([^)]+\))", false);
    static const Forms f{{"hi", "पक्का स्वामी: {0} • क़िस्मत स्वामी: {1}"}, {"mr", "पक्का स्वामी: {0} • किस्मत स्वामी: {1}"},
                         {"bn", "পাকা অধিপতি: {0} • কিসমত অধিপতি: {1}"},  {"te", "పక్కా అధిపతి: {0} • కిస్మత్ అధిపతి: {1}"},
                         {"ta", "பக்கா அதிபதி: {0} • கிஸ்மத் அதிபதி: {1}"}, {"gu", "પક્કા સ્વામી: {0} • કિસ્મત સ્વામી: {1}"},
                         {"kn", "ಪಕ್ಕಾ ಅಧಿಪತಿ: {0} • ಕಿಸ್ಮತ್ ಅಧಿಪತಿ: {1}"}, {"ml", "പക്കാ അധിപൻ: {0} • കിസ്മത് അധിപൻ: {1}"},
                         {"pa", "ਪੱਕਾ ਸੁਆਮੀ: {0} • ਕਿਸਮਤ ਸੁਆਮੀ: {1}"},     {"or", "ପକ୍କା ସ୍ୱାମୀ: {0} • କିସ୍ମତ ସ୍ୱାମୀ: {1}"},
                         {"en", "Pakka Lord: {0} • Kismat Lord: {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Prepares one lord for lookup: "Mars (Exalted)" becomes "Mars " once the parenthesis is
    // removed, and the second trim takes off the blank left behind. The detail in parentheses is
    // therefore absent from the answer in every language.
    const auto clean = [&](QString s) {
        s = s.trimmed();
        s.remove(paren);
        return tx(s.trimmed(), in.lang);
    };
    return f.fill(in.code, {clean(g(m, 1)), clean(g(m, 2))});
}

// Translates one host list for the two pillar rules. With exact set (a48) the whole part is one
// lookup, and only the precise lower-case phrase counts as "no planets". Without it (a39) a part
// containing "no direct" in any case counts, and other parts are translated item by item at the
// commas.
QString pillarPart(const QString &s, const QString &lang, bool exact) {
    const bool noDirect = exact ? s == QLatin1String("no direct planets")
                                : s.toLower().contains(QLatin1String("no direct"));
    // The fallback is Hindi text whatever lang is, so a language needs a dictionary entry for "no
    // direct planets" to show its own wording.
    if (noDirect) return ask(QStringLiteral("no direct planets"), lang).value_or(QStringLiteral("कोई प्रत्यक्ष ग्रह नहीं"));
    return exact ? tx(s, lang) : itemWise(s, QStringLiteral(","), QStringLiteral(", "), lang);
}

// A39. The angular pillars sentence of a divisional chart.
Answer a39(const RuleInput &in) {
    // The second host list ends at the first full stop, and everything after it is matched but not
    // captured. Any closing words of the input are thus ignored; where a closing sentence appears
    // in the answer, as in hi and bn, it comes from the form itself.
    RE(re,
       R"(^🏛️ Auspicious Angular Pillars:\s*Kendras \(1, 4, 7, 10\) host (.+?) and Trikonas \(5, 9\) host (.+?)\..*$)",
       true);
    static const Forms f{
        {"hi", "🏛️ शुभ कोणीय स्तंभ: केंद्र (1, 4, 7, 10) में {0} और त्रिकोण (5, 9) में {1} स्थित हैं। ये स्थितियां इस वर्ग चार्ट "
               "की संरचनात्मक रीढ़ बनती हैं, जो इसके विषयों की ठोस प्राप्ति सुनिश्चित करती हैं।"},
        {"bn", "🏛️ শুভ কৌণিক স্তম্ভ: কেন্দ্র (১, ৪, ৭, ১০)-এ {0} এবং ত্রিকোণ (৫, ৯)-এ {1} অবস্থিত। এই অবস্থানগুলি এই বর্গ "
               "চার্টের কাঠামোগত মেরুদণ্ড গঠন করে, যা এর বিষয়গুলির বাস্তব প্রাপ্তি নিশ্চিত করে।"},
        {"mr", "🏛️ शुभ कोनीय स्तंभ: केंद्र (१, ४, ७, १०) मध्ये {0} आणि त्रिकोण (५, ९) मध्ये {1} स्थित आहेत."},
        {"te", "🏛️ శుభ కోణ స్తంభాలు: కేంద్రాలు (1, 4, 7, 10)లో {0}, త్రికోణాలు (5, 9)లో {1} ఉన్నాయి."},
        {"ta", "🏛️ சுப கோண தூண்கள்: கேந்திரங்கள் (1, 4, 7, 10)-இல் {0}, திரிகோணங்கள் (5, 9)-இல் {1} உள்ளன."},
        {"gu", "🏛️ શુભ કોણીય સ્તંભ: કેન્દ્ર (1, 4, 7, 10) માં {0} અને ત્રિકોણ (5, 9) માં {1} સ્થિત છે."},
        {"kn", "🏛️ ಶುಭ ಕೋನೀಯ ಸ್ತಂಭಗಳು: ಕೇಂದ್ರಗಳು (1, 4, 7, 10) ರಲ್ಲಿ {0} ಮತ್ತು ತ್ರಿಕೋನಗಳು (5, 9) ರಲ್ಲಿ {1} ಇವೆ."},
        {"ml", "🏛️ ശുഭ കോണീയ സ്തംഭങ്ങൾ: കേന്ദ്രങ്ങളിൽ (1, 4, 7, 10) {0}, ത്രികോണങ്ങളിൽ (5, 9) {1} സ്ഥിതി ചെയ്യുന്നു."},
        {"pa", "🏛️ ਸ਼ੁਭ ਕੋਣੀ ਥੰਮ੍ਹ: ਕੇਂਦਰ (1, 4, 7, 10) ਵਿੱਚ {0} ਅਤੇ ਤ੍ਰਿਕੋਣ (5, 9) ਵਿੱਚ {1} ਸਥਿਤ ਹਨ।"},
        {"or", "🏛️ ଶୁଭ କୋଣୀୟ ସ୍ତମ୍ଭ: କେନ୍ଦ୍ର (1, 4, 7, 10)ରେ {0} ଏବଂ ତ୍ରିକୋଣ (5, 9)ରେ {1} ସ୍ଥିତ।"},
        {"en", "🏛️ Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host {0} and Trikonas (5, 9) host {1}."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Passing false selects the item-wise reading, so "Sun, Moon" is translated as two names.
    return f.fill(in.code, {pillarPart(gt(m, 1), in.lang, false), pillarPart(gt(m, 2), in.lang, false)});
}

// A40. "Pada 3".
Answer a40(const RuleInput &in) {
    // The blank is optional, so "Pada3" and "Pada 3" both match. The digits are the only group,
    // which is what fillFirstGroup needs to fill {0}.
    RE(re, R"(^Pada\s*(\d+)$)", true);
    static const Forms f{{"hi", "पद {0}"},  {"mr", "चरण {0}"}, {"mk", "Пада {0}"}, {"bn", "পাদ {0}"},
                         {"te", "పాదం {0}"}, {"ta", "பாதம் {0}"}, {"gu", "પાદ {0}"},  {"kn", "ಪಾದ {0}"},
                         {"ml", "പാദം {0}"}, {"pa", "ਪਾਦ {0}"},  {"or", "ପାଦ {0}"},  {"en", "Pada {0}"}};
    return fillFirstGroup(re, in, f);
}

// A41. "Panchami (5th Tithi)".
Answer a41(const RuleInput &in) {
    RE(re, R"(^([A-Za-z]+)\s*\(([0-9]+)(?:st|nd|rd|th)\s+Tithi\)$)", true);
    // The English suffix (st, nd, rd, th) is matched outside the groups and dropped, and each form
    // adds its own ending. "Panchami (5th Tithi)" passes on "5", which German renders as "5." and
    // French as "5e".
    static const Forms f{{"hi", "{0} ({1}वीं तिथि)"},   {"bn", "{0} ({1}তম তিথি)"},   {"te", "{0} ({1}వ తిథి)"},
                         {"ta", "{0} ({1}-ஆம் திதி)"},  {"mr", "{0} ({1}वी तिथी)"},    {"gu", "{0} ({1}મી તિથિ)"},
                         {"kn", "{0} ({1}ನೇ ತಿಥಿ)"},     {"ml", "{0} ({1}-ാം തിഥി)"},  {"pa", "{0} ({1}ਵੀਂ ਤਿਥੀ)"},
                         {"or", "{0} ({1}ମ ତିଥି)"},      {"de", "{0} ({1}. Tithi)"},   {"es", "{0} ({1}ª Tithi)"},
                         {"it", "{0} ({1}ª Tithi)"},    {"fr", "{0} ({1}e Tithi)"},   {"mk", "{0} ({1}-ти Тити)"},
                         {"vi", "{0} (Tithi thứ {1})"}, {"en", "{0} ({1}th Tithi)"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(g(m, 1), in.lang), g(m, 2)});
}

// A42. "Amavasya (New Moon)".
Answer a42(const RuleInput &in) {
    RE(re, R"(^([A-Za-z]+)\s*\((New Moon|Full Moon)\)$)", true);
    // The phase names are complete texts without placeholders, which is why fill is called with an
    // empty list further down. An entry added to this table needs its counterpart in fullMoon.
    static const Forms newMoon{{"hi", "अमावस्या"},      {"mr", "अमावस्या"},   {"bn", "অমাবস্যা"},   {"te", "అమావాస్య"},
                               {"ta", "அமாவாசை"},      {"gu", "અમાસ"},      {"kn", "ಅಮಾವಾಸ್ಯೆ"},  {"ml", "അമാവാസി"},
                               {"pa", "ਮੱਸਿਆ"},         {"or", "ଅମାବାସ୍ୟା"},  {"de", "Neumond"},   {"es", "Luna nueva"},
                               {"fr", "Nouvelle lune"}, {"it", "Luna nuova"}, {"mk", "Млада месечина"}, {"vi", "Trăng non"},
                               {"en", "New Moon"}};
    static const Forms fullMoon{{"hi", "पूर्णिमा"},     {"mr", "पौर्णिमा"},   {"bn", "পূর্ণিমা"},   {"te", "పౌర్ణమి"},
                                {"ta", "பௌர்ணமி"},     {"gu", "પૂનમ"},      {"kn", "ಹುಣ್ಣಿಮೆ"},   {"ml", "പൗർണ്ണമി"},
                                {"pa", "ਪੂਰਨਮਾਸ਼ੀ"},    {"or", "ପୂର୍ଣ୍ଣିମା"},  {"de", "Vollmond"},  {"es", "Luna llena"},
                                {"fr", "Pleine lune"}, {"it", "Luna piena"}, {"mk", "Полна месечина"}, {"vi", "Trăng tròn"},
                                {"en", "Full Moon"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern lets only "New Moon" or "Full Moon" into group 2, so looking for "new" is enough
    // to decide. Lowering the case first is needed because the pattern also accepts "NEW MOON".
    const bool isNew = g(m, 2).toLower().contains(QLatin1String("new"));
    const QString phase = (isNew ? newMoon : fullMoon).fill(in.code, {});
    // Only the name in front goes through the dictionary; the phase always comes from the tables.
    // In German, "Amavasya (New Moon)" gives the translated name followed by " (Neumond)".
    return tx(g(m, 1), in.lang) + QLatin1String(" (") + phase + QLatin1Char(')');
}

// A43. "(…)".
Answer a43(const RuleInput &in) {
    // The text must be one parenthesis from end to end. "()" fails because at least one character
    // is required, and "(a) (b)" fails because the inside may not contain a closing parenthesis.
    RE(re, R"(^\(([^)]+)\)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const auto a = ask(gt(m, 1), in.lang);
    // An answer equal to the input is accepted here, unlike in a33 and a34; only a missing or
    // empty one makes the rule decline.
    if (!a || a->isEmpty()) return std::nullopt;
    return QLatin1Char('(') + *a + QLatin1Char(')');
}

// A44. "Asc: Leo 12.5° · Moon: Aries".
Answer a44(const RuleInput &in) {
    // The separator may be a middle dot or a bullet, but the forms all write the middle dot. The
    // degrees are captured as characters and never turned into a number, so "12.50" keeps its
    // final zero.
    RE(re, R"(^Asc:\s*([A-Za-z]+)\s*([\d\.]+)°\s*[·•]\s*Moon:\s*([A-Za-z]+)$)", true);
    static const Forms f{{"hi", "लग्न: {0} {1}° · चन्द्र: {2}"},      {"mr", "लग्न: {0} {1}° · चंद्र: {2}"},
                         {"bn", "লগ্ন: {0} {1}° · চন্দ্র: {2}"},      {"te", "లగ్నం: {0} {1}° · చంద్రుడు: {2}"},
                         {"ta", "லக்னம்: {0} {1}° · சந்திரன்: {2}"},   {"gu", "લગ્ન: {0} {1}° · ચંદ્ર: {2}"},
                         {"kn", "ಲಗ್ನ: {0} {1}° · ಚಂದ್ರ: {2}"},        {"ml", "ലഗ്നം: {0} {1}° · ചന്ദ്രൻ: {2}"},
                         {"pa", "ਲਗਨ: {0} {1}° · ਚੰਦਰਮਾ: {2}"},      {"or", "ଲଗ୍ନ: {0} {1}° · ଚନ୍ଦ୍ର: {2}"},
                         {"de", "Aszendent: {0} {1}° · Mond: {2}"},   {"es", "Ascendente: {0} {1}° · Luna: {2}"},
                         {"it", "Ascendente: {0} {1}° · Luna: {2}"},  {"fr", "Ascendant : {0} {1}° · Lune : {2}"},
                         {"mk", "Асцендент: {0} {1}° · Месечина: {2}"}, {"vi", "Cung Mọc: {0} {1}° · Mặt Trăng: {2}"},
                         {"en", "Asc: {0} {1}° · Moon: {2}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code,
                  {signResolved(g(m, 1), in.lang, in.code), g(m, 2), signResolved(g(m, 3), in.lang, in.code)});
}

// A45. "Lord: Mars (in House 7)".
Answer a45(const RuleInput &in) {
    // The house part is optional and may read "(in House 7)", "(House 7)", "(in H7)" or "(H7)".
    // The name may not contain an opening parenthesis, so "Lord: Mars (exalted)" does not match at
    // all instead of matching with the detail inside the name.
    RE(re, R"(^Lord:\s*([^\(]+?)(?:\s*\((?:in\s+)?(?:H|House\s*)(\d+)\))?$)", true);
    static const Forms bare{{"hi", "स्वामी: {0}"},   {"mr", "स्वामी: {0}"},     {"bn", "ভাবাধিপতি: {0}"}, {"te", "అధిపతి: {0}"},
                            {"ta", "அதிபதி: {0}"},   {"gu", "સ્વામી: {0}"},     {"kn", "ಅಧಿಪತಿ: {0}"},   {"ml", "അധിപൻ: {0}"},
                            {"pa", "ਸੁਆਮੀ: {0}"},    {"or", "ସ୍ୱାମୀ: {0}"},     {"de", "Herrscher: {0}"}, {"es", "Regente: {0}"},
                            {"fr", "Maître : {0}"},  {"it", "Signore: {0}"},   {"mk", "Владетел: {0}"},
                            {"vi", "Hành tinh Chủ quản: {0}"}, {"en", "Lord: {0}"}};
    static const Forms withHouse{{"hi", "स्वामी: {0} (भाव {1} में)"},       {"mr", "स्वामी: {0} (भाव {1} मध्ये)"},
                                 {"bn", "ভাবাধিপতি: {0} ({1} নং ভাবে)"},     {"te", "అధిపతి: {0} ({1}వ భావంలో)"},
                                 {"ta", "அதிபதி: {0} ({1}-ஆம் வீட்டில்)"},   {"gu", "સ્વામી: {0} (ભાવ {1} માં)"},
                                 {"kn", "ಅಧಿಪತಿ: {0} ({1}ನೇ ಭಾವದಲ್ಲಿ)"},    {"ml", "അധിപൻ: {0} ({1}-ാം ഭാവത്തിൽ)"},
                                 {"pa", "ਸੁਆਮੀ: {0} (ਭਾਵ {1} ਵਿੱਚ)"},       {"or", "ସ୍ୱାମୀ: {0} (ଭାବ {1}ରେ)"},
                                 {"de", "Herrscher: {0} (in Haus {1})"},   {"es", "Regente: {0} (en Casa {1})"},
                                 {"fr", "Maître : {0} (en Maison {1})"},    {"it", "Signore: {0} (nella Casa {1})"},
                                 {"mk", "Владетел: {0} (во Куќа {1})"},     {"vi", "Hành tinh Chủ quản: {0} (tại Cung {1})"},
                                 {"en", "Lord: {0} (in House {1})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString x = tx(gt(m, 1), in.lang);
    // hasCaptured tells whether the optional house part was present. With "Lord: Mars (in House
    // 7)" group 2 is "7" and the longer form is used; with "Lord: Mars" the group is missing and
    // the form without a house applies.
    if (m.hasCaptured(2)) return withHouse.fill(in.code, {x, g(m, 2)});
    return bare.fill(in.code, {x});
}

// A46. The dispositor sentence of the house sheet.
Answer a46(const RuleInput &in) {
    RE(re,
       R"(^Dispositor\s+(.+?)\s+is\s+located\s+in\s+House\s+(\d+),\s+channeling\s+the\s+energy\s+of\s+House\s+(\d+)\s+into\s+House\s+(\d+)\.?$)",
       true);
    // The placeholders follow the order of the English sentence: {0} the planet, {1} the house it
    // stands in, {2} the house whose energy is passed on, {3} the house that receives it. {1} and
    // {3} are filled separately and never compared, so the sentence repeats whatever numbers the
    // input held.
    static const Forms f{
        {"hi", "भाव स्वामी {0} भाव {1} में स्थित है, जो भाव {2} की ऊर्जा को भाव {3} में प्रवाहित कर रहा है।"},
        {"bn", "ভাবাধিপতি {0} {1} নং ভাবে অবস্থিত, যা {2} নং ভাবের শক্তিকে {3} নং ভাবে প্রবাহিত করছে।"},
        {"te", "భావాధిపతి {0} {1}వ భావంలో ఉన్నాడు, {2}వ భావ శక్తిని {3}వ భావంలోకి ప్రసరింపజేస్తున్నాడు."},
        {"ta", "அதிபதி {0} {1}-ஆம் வீட்டில் உள்ளார், {2}-ஆம் வீட்டின் ஆற்றலை {3}-ஆம் வீட்டிற்குச் செலுத்துகிறார்."},
        {"mr", "भाव स्वामी {0} भाव {1} मध्ये स्थित आहे, जो भाव {2} ची ऊर्जा भाव {3} मध्ये प्रवाहित करत आहे."},
        {"gu", "ભાવ સ્વામી {0} ભાવ {1} માં સ્થિત છે, જે ભાવ {2} ની ઊર્જાને ભાવ {3} માં પ્રવાહિત કરે છે."},
        {"kn", "ಭಾವಾಧಿಪತಿ {0} {1}ನೇ ಭಾವದಲ್ಲಿದ್ದು, {2}ನೇ ಭಾವದ ಶಕ್ತಿಯನ್ನು {3}ನೇ ಭಾವಕ್ಕೆ ಹರಿಸುತ್ತಿದ್ದಾನೆ."},
        {"ml", "ഭാവാധിപൻ {0} {1}-ാം ഭാവത്തിൽ സ്ഥിതി ചെയ്യുന്നു, {2}-ാം ഭാവത്തിന്റെ ഊർജ്ജം {3}-ാം ഭാവത്തിലേക്ക് "
               "പ്രവഹിപ്പിക്കുന്നു."},
        {"pa", "ਭਾਵ ਸੁਆਮੀ {0} ਭਾਵ {1} ਵਿੱਚ ਸਥਿਤ ਹੈ, ਜੋ ਭਾਵ {2} ਦੀ ਊਰਜਾ ਨੂੰ ਭਾਵ {3} ਵਿੱਚ ਪ੍ਰਵਾਹਿਤ ਕਰ ਰਿਹਾ ਹੈ।"},
        {"or", "ଭାବ ସ୍ୱାମୀ {0} ଭାବ {1}ରେ ସ୍ଥିତ, ଯାହା ଭାବ {2}ର ଶକ୍ତିକୁ ଭାବ {3}ରେ ପ୍ରବାହିତ କରୁଛି।"},
        {"de", "Dispositor {0} befindet sich in Haus {1} und leitet die Energie von Haus {2} in Haus {3}."},
        {"es", "El dispositor {0} está ubicado en la Casa {1}, canalizando la energía de la Casa {2} hacia la Casa {3}."},
        {"fr", "Le dispositeur {0} est situé en Maison {1}, canalisant l'énergie de la Maison {2} vers la Maison {3}."},
        {"it", "Il dispositore {0} si trova nella Casa {1}, incanalando l'energia della Casa {2} nella Casa {3}."},
        {"mk", "Диспозиторот {0} се наоѓа во Куќа {1}, канализирајќи ја енергијата на Куќа {2} во Куќа {3}."},
        {"vi", "Hành tinh chủ quản {0} tọa lạc tại Cung {1}, truyền năng lượng từ Cung {2} vào Cung {3}."},
        {"en", "Dispositor {0} is located in House {1}, channeling the energy of House {2} into House {3}."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(gt(m, 1), in.lang), g(m, 2), g(m, 3), g(m, 4)});
}

// A47. "Panchami (Shukla Paksha)".
Answer a47(const RuleInput &in) {
    RE(re, R"(^([A-Za-z0-9\s]+?)\s*\((Shukla|Krishna)(?:\s+Paksha)?\)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const bool shukla = g(m, 2).toLower() == QLatin1String("shukla");
    // The word "Paksha" is optional in the input, but the lookup always uses the full name, so
    // "Panchami (Shukla)" and "Panchami (Shukla Paksha)" give the same answer. If the dictionary
    // has no entry, the Hindi name is used in every language.
    const QString p = shukla ? ask(QStringLiteral("Shukla Paksha"), in.lang).value_or(QStringLiteral("शुक्ल पक्ष"))
                             : ask(QStringLiteral("Krishna Paksha"), in.lang).value_or(QStringLiteral("कृष्ण पक्ष"));
    return tx(gt(m, 1), in.lang) + QLatin1String(" (") + p + QLatin1Char(')');
}

// A48. The angular pillars sentence with its closing sentence, loose spacing.
Answer a48(const RuleInput &in) {
    // Stricter than a39 at the end and looser in the middle: the closing sentence must be present
    // word for word with nothing after it, while blanks around the numbers and host lists may
    // vary. With ordinary single spacing, a text that fits this pattern fits a39 as well.
    RE(re,
       R"(^🏛️\s*Auspicious Angular Pillars:\s*Kendras\s*\(1,\s*4,\s*7,\s*10\)\s*host\s*(.+?)\s*and\s*Trikonas\s*\(5,\s*9\)\s*host\s*(.+?)\.\s*These placements form the structural backbone of this divisional chart, ensuring tangible realization of its themes\.$)",
       true);
    // Some of the forms, among them hi, vi and en, carry the closing sentence; others, such as de
    // and fr, end after the host lists, so the closing does not appear in those languages.
    static const Forms f{
        {"hi", "🏛️ शुभ केंद्र एवं त्रिकोण स्तंभ: केंद्र (1, 4, 7, 10) में {0} एवं त्रिकोण (5, 9) में {1} स्थित हैं। ये स्थितियां इस "
               "वर्ग कुंडली की संरचनात्मक रीढ़ बनती हैं, जो इसके विषयों की ठोस सिद्धि सुनिश्चित करती हैं।"},
        {"bn", "🏛️ শুভ কেন্দ্র ও ত্রিকোণ স্তম্ভ: কেন্দ্র (1, 4, 7, 10)-এ {0} এবং ত্রিকোণ (5, 9)-এ {1} অবস্থিত। এই "
               "অবস্থানগুলি এই বর্গ কুণ্ডলীর কাঠামোগত মেরুদণ্ড, যা এর বিষয়গুলির বাস্তব সিদ্ধি নিশ্চিত করে।"},
        {"vi", "🏛️ Trụ cột góc cát tường: Các Kendra (1, 4, 7, 10) chứa {0} và các Trikona (5, 9) chứa {1}. Những vị trí "
               "này tạo nên xương sống cấu trúc của lá số phân chia này, bảo đảm các chủ đề của nó được hiện thực hóa."},
        {"te", "🏛️ శుభ కేంద్ర, త్రికోణ స్తంభాలు: కేంద్రాలు (1, 4, 7, 10)లో {0}, త్రికోణాలు (5, 9)లో {1} ఉన్నాయి. ఈ స్థానాలు "
               "ఈ వర్గ చక్రానికి నిర్మాణాత్మక వెన్నెముకగా నిలిచి, దాని అంశాలు వాస్తవంగా సిద్ధించేలా చేస్తాయి."},
        {"ta", "🏛️ சுப கேந்திர, திரிகோண தூண்கள்: கேந்திரங்கள் (1, 4, 7, 10)-இல் {0}, திரிகோணங்கள் (5, 9)-இல் {1} உள்ளன. இந்த "
               "நிலைகள் இந்த வர்க்க சக்கரத்தின் கட்டமைப்பு முதுகெலும்பாக அமைந்து, அதன் கருப்பொருள்கள் உண்மையில் நிறைவேறுவதை "
               "உறுதி செய்கின்றன."},
        {"mr", "🏛️ शुभ केंद्र व त्रिकोण स्तंभ: केंद्र (1, 4, 7, 10) मध्ये {0} आणि त्रिकोण (5, 9) मध्ये {1} स्थित आहेत. ही "
               "स्थिती या वर्ग कुंडलीचा संरचनात्मक कणा बनते, ज्यामुळे तिच्या विषयांची ठोस सिद्धी निश्चित होते."},
        {"gu", "🏛️ શુભ કેન્દ્ર અને ત્રિકોણ સ્તંભ: કેન્દ્ર (1, 4, 7, 10) માં {0} અને ત્રિકોણ (5, 9) માં {1} સ્થિત છે. આ "
               "સ્થિતિઓ આ વર્ગ કુંડળીની માળખાકીય કરોડરજ્જુ બને છે, જે તેના વિષયોની નક્કર સિદ્ધિ સુનિશ્ચિત કરે છે."},
        {"kn", "🏛️ ಶುಭ ಕೇಂದ್ರ ಮತ್ತು ತ್ರಿಕೋನ ಸ್ತಂಭಗಳು: ಕೇಂದ್ರಗಳು (1, 4, 7, 10) ರಲ್ಲಿ {0} ಮತ್ತು ತ್ರಿಕೋನಗಳು (5, 9) ರಲ್ಲಿ {1} "
               "ಇವೆ. ಈ ಸ್ಥಾನಗಳು ಈ ವರ್ಗ ಕುಂಡಲಿಯ ರಚನಾತ್ಮಕ ಬೆನ್ನೆಲುಬಾಗಿ, ಅದರ ವಿಷಯಗಳ ನೈಜ ಸಿದ್ಧಿಯನ್ನು ಖಚಿತಪಡಿಸುತ್ತವೆ."},
        {"ml", "🏛️ ശുഭ കേന്ദ്ര-ത്രികോണ സ്തംഭങ്ങൾ: കേന്ദ്രങ്ങളിൽ (1, 4, 7, 10) {0}, ത്രികോണങ്ങളിൽ (5, 9) {1} സ്ഥിതി ചെയ്യുന്നു."},
        {"pa", "🏛️ ਸ਼ੁਭ ਕੇਂਦਰ ਅਤੇ ਤ੍ਰਿਕੋਣ ਥੰਮ੍ਹ: ਕੇਂਦਰ (1, 4, 7, 10) ਵਿੱਚ {0} ਅਤੇ ਤ੍ਰਿਕੋਣ (5, 9) ਵਿੱਚ {1} ਸਥਿਤ ਹਨ।"},
        {"or", "🏛️ ଶୁଭ କେନ୍ଦ୍ର ଓ ତ୍ରିକୋଣ ସ୍ତମ୍ଭ: କେନ୍ଦ୍ର (୧, ୪, ୭, ୧୦)ରେ {0} ଏବଂ ତ୍ରିକୋଣ (୫, ୯)ରେ {1} ସ୍ଥିତ।"},
        {"de", "🏛️ Glückverheißende Winkelsäulen: Kendras (1, 4, 7, 10) beherbergen {0} und Trikonas (5, 9) {1}."},
        {"es", "🏛️ Pilares Angulares Auspiciosos: Los Kendras (1, 4, 7, 10) albergan {0} y los Trikonas (5, 9) {1}."},
        {"fr", "🏛️ Piliers Angulaires Bénéfiques : Les Kendras (1, 4, 7, 10) accueillent {0} et les Trikonas (5, 9) {1}."},
        {"it", "🏛️ Pilastri Angolari Favorevoli: I Kendra (1, 4, 7, 10) ospitano {0} e i Trikona (5, 9) {1}."},
        {"mk", "🏛️ Поволни аголни столбови: Кендрите (1, 4, 7, 10) содржат {0}, а Триконите (5, 9) содржат {1}."},
        {"en", "🏛️ Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host {0} and Trikonas (5, 9) host {1}. These "
               "placements form the structural backbone of this divisional chart, ensuring tangible realization of its "
               "themes."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Passing true makes each host list a single lookup, so a list like "Sun, Moon" is handed to
    // tx as one text.
    return f.fill(in.code, {pillarPart(gt(m, 1), in.lang, true), pillarPart(gt(m, 2), in.lang, true)});
}

// A49. "<known name> (<detail>)".
Answer a49(const RuleInput &in) {
    // A very broad pattern: a text of any script that ends in a parenthesis can match. The lazy
    // first group grows until the last parenthesis closes the text, so "A (b) (c)" is split into
    // "A (b)" and "c".
    RE(re, R"(^(.+?)\s*\(([^)]+)\)$)", false);
    // The range covers the Devanagari block, and one such letter anywhere in the detail is enough
    // for a match.
    RE(devanagari, R"([ऀ-ॿ])", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString b = gt(m, 1), i = gt(m, 2);
    const auto b2 = ask(b, in.lang);
    // The part in front must be known to the dictionary. Otherwise the rule leaves the text alone,
    // which keeps so broad a pattern from claiming arbitrary sentences.
    if (!b2 || b2->isEmpty()) return std::nullopt;
    const QString i2 = tx(i, in.lang);
    // Drops a detail that says the same as the name once translated. If "Sun" and "Surya" both
    // become "सूर्य", then "Sun (Surya)" yields just "सूर्य" and not the word twice.
    if (i2.trimmed() == b2->trimmed() || i2.trimmed().isEmpty()) return *b2;
    // Outside Hindi, a detail in Devanagari that tx returned unchanged is left out, so "Sun
    // (सूर्य)" in German shows only the German name. All three conditions are needed: a detail
    // that did get translated is still shown.
    if (in.lang != QLatin1String("hi") && devanagari.match(i).hasMatch() && i2 == i) return *b2;
    return *b2 + QLatin1String(" (") + i2 + QLatin1Char(')');
}

// A50. "Karana 7".
Answer a50(const RuleInput &in) {
    RE(re, R"(^Karana\s*(\d+)$)", true);
    static const Forms f{{"hi", "करण {0}"},  {"mr", "करण {0}"}, {"bn", "করণ {0}"},  {"te", "కరణం {0}"},
                         {"ta", "கரணம் {0}"}, {"gu", "કરણ {0}"}, {"kn", "ಕರಣ {0}"},  {"ml", "കരണം {0}"},
                         {"pa", "ਕਰਨ {0}"},  {"or", "କରଣ {0}"}, {"en", "Karana {0}"}};
    return fillFirstGroup(re, in, f);
}

// A51. A time range stays as it is.
Answer a51(const RuleInput &in) {
    // Both times need AM or PM and the separator must be a plain hyphen, as in "6:05 AM - 7:40
    // PM". Only the number of digits is checked, not whether the hour or minute exists.
    RE(re, R"(^\d{1,2}:\d{2}\s*[AP]M\s*-\s*\d{1,2}:\d{2}\s*[AP]M$)", true);
    if (!re.match(in.t).hasMatch()) return std::nullopt;
    // Returning the text itself differs from returning nullopt: it is an answer, and states that
    // the range is already in its final form.
    return in.t;
}

// A52. A text led by emoji or symbols: the rest is translated.
Answer a52(const RuleInput &in) {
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
    // The test for an empty lead matters when the prefix is nothing but blanks: every string
    // starts with an empty string, so without it that prefix would be lost.
    if (!lead.isEmpty() && x->startsWith(lead)) return *x;
    // Uses the untrimmed group so that the blank between symbol and text survives: for "📅 Today"
    // the prefix is "📅 " and the translation follows directly.
    return g(m, 1) + *x;
}

// A53. "Active Mahadasha: Jupiter".
Answer a53(const RuleInput &in) {
    RE(re, R"(^Active Mahadasha:\s*(.+)$)", true);
    static const Forms f{{"hi", "सक्रिय महादशा: {0}"},     {"mr", "सक्रिय महादशा: {0}"},  {"bn", "সক্রিয় মহাদশা: {0}"},
                         {"te", "ప్రస్తుత మహాదశ: {0}"},     {"ta", "நடப்பு மகாதசை: {0}"},  {"gu", "સક્રિય મહાદશા: {0}"},
                         {"kn", "ಸಕ್ರಿಯ ಮಹಾದಶೆ: {0}"},      {"ml", "സജീവ മഹാദശ: {0}"},     {"pa", "ਸਰਗਰਮ ਮਹਾਦਸ਼ਾ: {0}"},
                         {"or", "ସକ୍ରିୟ ମହାଦଶା: {0}"},      {"de", "Aktive Mahadasha: {0}"}, {"es", "Mahadasha activa: {0}"},
                         {"fr", "Mahadasha active : {0}"}, {"it", "Mahadasha attiva: {0}"}, {"mk", "Активна Махадаша: {0}"},
                         {"vi", "Mahadasha đang chạy: {0}"}, {"en", "Active Mahadasha: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // All that follows the colon is translated as one text, so a detail after the planet name is
    // part of the same lookup.
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// A54. "Bal: 4.5 Years".
Answer a54(const RuleInput &in) {
    // Accepts "Year" and "Years". The amount is copied as text, so "4.5" keeps its decimal point
    // and is not adapted to the language.
    RE(re, R"(^Bal:\s*([\d\.]+)\s+Years?$)", true);
    static const Forms f{{"hi", "शेष: {0} वर्ष"},       {"mr", "शिल्लक: {0} वर्षे"},     {"bn", "অবশিষ্ট: {0} বছর"},
                         {"te", "శేషం: {0} సంవత్సరాలు"}, {"ta", "மீதம்: {0} ஆண்டுகள்"},   {"gu", "બાકી: {0} વર્ષ"},
                         {"kn", "ಶೇಷ: {0} ವರ್ಷಗಳು"},     {"ml", "ശേഷിപ്പ്: {0} വർഷം"},    {"pa", "ਬਾਕੀ: {0} ਸਾਲ"},
                         {"or", "ବାକି: {0} ବର୍ଷ"},       {"de", "Rest: {0} Jahre"},       {"es", "Saldo: {0} años"},
                         {"fr", "Solde : {0} ans"},     {"it", "Residuo: {0} anni"},     {"mk", "Преостанато: {0} години"},
                         {"vi", "Còn lại: {0} năm"},    {"en", "Bal: {0} Years"}};
    return fillFirstGroup(re, in, f);
}

// A55. "Varga Lagna: Leo (House 5)".
Answer a55(const RuleInput &in) {
    RE(re, R"(^Varga Lagna:\s*([A-Za-z]+)\s*\(House\s*(\d+)\)$)", true);
    static const Forms f{{"hi", "वर्ग लग्न: {0} (भाव {1})"},     {"mr", "वर्ग लग्न: {0} (स्थान {1})"},
                         {"bn", "বর্গ লগ্ন: {0} ({1} নং ভাব)"},   {"te", "వర్గ లగ్నం: {0} (భావం {1})"},
                         {"ta", "வர்க்க லக்னம்: {0} (வீடு {1})"}, {"gu", "વર્ગ લગ્ન: {0} (ભાવ {1})"},
                         {"kn", "ವರ್ಗ ಲಗ್ನ: {0} (ಭಾವ {1})"},      {"ml", "വർഗ്ഗ ലഗ്നം: {0} (ഭാവം {1})"},
                         {"pa", "ਵਰਗ ਲਗਨ: {0} (ਭਾਵ {1})"},       {"or", "ବର୍ଗ ଲଗ୍ନ: {0} (ଭାବ {1})"},
                         {"de", "Varga Lagna: {0} (Haus {1})"},  {"es", "Lagna Varga: {0} (Casa {1})"},
                         {"it", "Lagna Varga: {0} (Casa {1})"},  {"fr", "Lagna Varga : {0} (Maison {1})"},
                         {"mk", "Варга Лагна: {0} (Куќа {1})"},  {"vi", "Varga Lagna: {0} (Cung {1})"},
                         {"en", "Varga Lagna: {0} (House {1})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Just one word is accepted as the sign, and the house number is copied unchanged: "Varga
    // Lagna: Leo (House 5)" fills {0} with the translated "Leo" and {1} with "5".
    return f.fill(in.code, {tx(g(m, 1), in.lang), g(m, 2)});
}

// A56. "House 5 in D9 (Navamsa)".
Answer a56(const RuleInput &in) {
    RE(re, R"(^House\s*(\d+)\s+in\s+([A-Za-z0-9]+)\s*\(([^)]+)\)$)", true);
    // Placeholders are numbered by their place in the English text, and a form may use them in
    // another order. For "House 5 in D9 (Navamsa)" Hindi begins with {1} ({2}) and puts {0}, the
    // 5, last.
    static const Forms f{{"hi", "{1} ({2}) में भाव {0}"},     {"bn", "{1} ({2})-এ {0}ম ভাব"},     {"te", "{1} ({2})లో {0}వ భావం"},
                         {"ta", "{1} ({2})-இல் {0}-ஆம் வீடு"}, {"mr", "{1} ({2}) मध्ये भाव {0}"}, {"gu", "{1} ({2}) માં ભાવ {0}"},
                         {"kn", "{1} ({2})ದಲ್ಲಿ {0}ನೇ ಭಾವ"},   {"ml", "{1} ({2})-ൽ {0}-ാം ഭാവം"}, {"pa", "{1} ({2}) ਵਿੱਚ ਭਾਵ {0}"},
                         {"or", "{1} ({2})ରେ ଭାବ {0}"},      {"de", "Haus {0} in {1} ({2})"},   {"es", "Casa {0} en {1} ({2})"},
                         {"fr", "Maison {0} en {1} ({2})"},  {"it", "Casa {0} in {1} ({2})"},   {"mk", "Куќа {0} во {1} ({2})"},
                         {"vi", "Cung {0} trong {1} ({2})"}, {"en", "House {0} in {1} ({2})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The chart code "D9" stays as written; only the name in parentheses is translated.
    return f.fill(in.code, {g(m, 1), g(m, 2), tx(g(m, 3), in.lang)});
}

// A57. "Rohini (Pada 2)".
Answer a57(const RuleInput &in) {
    // The digits are optional, so a label whose pada number was left blank, "Rohini (Pada )",
    // still matches.
    RE(re, R"(^([A-Za-z\s]+?)\s*\(\s*Pada\s*(\d*)\s*\)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString x = tx(gt(m, 1), in.lang);
    const QString n = gt(m, 2);
    // Without a number the parenthesis would say nothing, so only the translated name is returned.
    if (n.isEmpty()) return x;
    // Indic languages get the dictionary's word for "Pada", with the Latin word as fallback; the
    // other languages always show "Pada" itself. "Rohini (Pada 2)" keeps the 2 either way.
    if (isIndic(in.code))
        return x + QLatin1String(" (") + ask(QStringLiteral("Pada"), in.lang).value_or(QStringLiteral("Pada")) +
               QLatin1Char(' ') + n + QLatin1Char(')');
    return x + QLatin1String(" (Pada ") + n + QLatin1Char(')');
}

// A58. "Mars (House 7)".
Answer a58(const RuleInput &in) {
    // Only a single word may stand before the parenthesis, so a name of two words does not match
    // here.
    RE(re, R"(^([A-Za-z]+)\s*\(House\s*(\d+)\)$)", true);
    static const Forms f{{"hi", "{0} (भाव {1})"},  {"mr", "{0} (स्थान {1})"}, {"bn", "{0} ({1}ম ভাব)"}, {"te", "{0} (భావం {1})"},
                         {"ta", "{0} (வீடு {1})"}, {"gu", "{0} (ભાવ {1})"},   {"kn", "{0} (ಭಾವ {1})"},  {"ml", "{0} (ഭാവം {1})"},
                         {"pa", "{0} (ਭਾਵ {1})"},  {"or", "{0} (ଭାବ {1})"},   {"de", "{0} (Haus {1})"}, {"es", "{0} (Casa {1})"},
                         {"it", "{0} (Casa {1})"}, {"fr", "{0} (Maison {1})"}, {"mk", "{0} (Куќа {1})"}, {"vi", "{0} (Cung {1})"},
                         {"en", "{0} (House {1})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(g(m, 1), in.lang), g(m, 2)});
}

} // namespace

// The one function here visible outside, as the rules sit in an unnamed namespace. The list is
// built on the first call and lives until the program ends, so callers may keep the reference.
const std::vector<Rule> &rulesA31to58() {
    // The order carries meaning because patterns overlap. The narrower a41, a42, a43 and a47 stand
    // before the broad a49, whose pattern also fits their texts, and a39 stands before a48. Texts
    // for a55 to a58 fit a49 too, which comes first here and declines when the part before the
    // parenthesis is unknown. Check such overlaps before moving or inserting a rule.
    static const std::vector<Rule> rules = {a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41, a42, a43, a44,
                                            a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55, a56, a57, a58};
    return rules;
}

} // namespace vt::dict
