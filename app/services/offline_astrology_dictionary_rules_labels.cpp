// Rules A1–A30 of the dictionary chain: labels and values, aspects, counts,
// house lists, truncated texts and phrase look-ups ignoring case.
#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;
// Each use declares a function-local static, so a pattern is compiled once, on the first call that
// reaches the line, and then reused. C++ makes that first initialisation thread-safe. The third
// argument decides whether letter case is ignored, and patterns without letters pass false.
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

// A group that took no part in the match gives an empty string here, the same as one that matched
// nothing. Where the difference matters, as in a10 and a25, the rules ask hasCaptured first.
QString g(const QRegularExpressionMatch &m, int n) { return m.captured(n); }
// Use this for groups that can hold blanks at their ends. Groups made of digits or letters alone
// can go through g.
QString gt(const QRegularExpressionMatch &m, int n) { return m.captured(n).trimmed(); }

// A1. "Label: value" when either side translates.
Answer a1(const RuleInput &in) {
    // This is a reference to the caller's text, not a copy, so the positions found below refer to
    // the untrimmed input.
    const QString &t = in.t;
    // The blank after the colon is part of the search, so a time such as "10:30" is not taken for
    // a label. Only the first ": " splits the text: "A: B: C" gives "A" and "B: C".
    const qsizetype at = t.indexOf(QLatin1String(": "));
    // Returning nullopt is how a rule in this chain declines a text. An empty string would count
    // as an answer instead.
    if (at < 0) return std::nullopt;
    // A label on the first of several lines would take the others as its value: A32 goes line by line.
    if (t.indexOf(QLatin1Char('\n')) > at) return std::nullopt;
    // Labels with a rule of their own further down (French spacing, word order).
    static const QStringList skip = {"Lord:",          "Nakshatra:",     "Presiding Deity:", "🌟 Presiding Deity:",
                                     "Cosmic Shakti:", "⚡ Cosmic Shakti:", "Aspects Cast:",    "👁️ Aspects Cast:",
                                     "Active Mahadasha:", "Bal:"};
    // The prefixes are compared with their case and emoji, before any translation is tried.
    // Without this test a1 would join such a text with a plain ": " and the templates of a8, a9,
    // a10, a11 and a13 would not be used.
    for (const QString &p : skip)
        if (t.startsWith(p)) return std::nullopt;
    // The test is on the end of the label, since a chart key such as "D9" can stand before these
    // words and a prefix test would miss it.
    if (t.left(at).endsWith(QLatin1String("Resident Grahas"))) return std::nullopt; // "D9 Resident Grahas: …"
    const QString l = t.left(at).trimmed();
    // The 2 skips the colon and the blank that were found together, so this is in range even when
    // nothing follows them; the value is then empty.
    const QString r = t.mid(at + 2).trimmed();
    const QString l2 = tx(l, in.lang), r2 = tx(r, in.lang);
    // Both sides unchanged means there was nothing to translate. Declining here lets another rule
    // try the whole text, where returning it would end with the untranslated original.
    if (l2 == l && r2 == r) return std::nullopt;
    // One translated side is enough. The other is joined as it came back from tx, so a result may
    // mix two languages.
    return l2 + QLatin1String(": ") + r2;
}

// A2. "<phrase> for this Ascendant".
Answer a2(const RuleInput &in) {
    // The phrase group is lazy and the fixed ending is anchored, so the blanks before "for" stay
    // out of it. Only the listed characters may occur in the phrase: a comma or an apostrophe
    // makes the rule decline.
    RE(re, R"(^([A-Za-z0-9_\s\(\)\/\&\-]+?)\s+for this Ascendant$)", true);
    // Each template places {0} where its grammar wants the phrase. Hindi puts it after the words
    // for the Ascendant, German before them, so the parts can't simply be joined in a fixed order.
    static const Forms f{{"hi", "इस लग्न के लिए {0}"},   {"bn", "এই লগ্নের জন্য {0}"},
                         {"te", "ఈ లగ్నానికి {0}"},       {"ta", "{0} (இந்த லக்னத்திற்கு)"},
                         {"mr", "या लग्नासाठी {0}"},      {"gu", "આ લગ્ન માટે {0}"},
                         {"kn", "ಈ ಲಗ್ನಕ್ಕೆ {0}"},         {"ml", "ഈ ലഗ്നത്തിന് {0}"},
                         {"pa", "ਇਸ ਲਗਨ ਲਈ {0}"},        {"or", "ଏହି ଲଗ୍ନ ପାଇଁ {0}"},
                         {"de", "{0} für diesen Aszendenten"}, {"es", "{0} para este Ascendente"},
                         {"fr", "{0} pour cet Ascendant"}, {"it", "{0} per questo Ascendente"},
                         {"mk", "{0} за овој асцендент"}, {"vi", "{0} cho cung Mọc này"},
                         {"en", "{0} for this Ascendant"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The phrase is translated by itself and then placed in the template, so any phrase known to
    // the dictionary works without an entry for the full sentence.
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// A3. "<planet> from House N".
Answer a3(const RuleInput &in) {
    // The planet must be a single word of letters and the number must end the text, so "Mars from
    // House 7" fits and "Mars from House 7 today" does not.
    RE(re, R"(^([A-Za-z]+)\s+from\s+House\s+(\d+)$)", true);
    // {0} is the planet, {1} the finished house label and {2} the bare number. Only Tamil takes
    // {2}, because it adds its own ordinal and case ending to the number.
    static const Forms f{{"hi", "{1} से {0}"},         {"bn", "{1} থেকে {0}"},       {"te", "{1} నుండి {0}"},
                         {"ta", "{2}-ஆம் வீட்டிலிருந்து {0}"}, {"mr", "{1} पासून {0}"}, {"gu", "{1} થી {0}"},
                         {"kn", "{1}ದಿಂದ {0}"},          {"ml", "{1} മുതൽ {0}"},      {"pa", "{1} ਤੋਂ {0}"},
                         {"or", "{1}ରୁ {0}"},            {"de", "{0} aus {1}"},        {"es", "{0} desde la {1}"},
                         {"fr", "{0} depuis la {1}"},    {"it", "{0} dalla {1}"},      {"mk", "{0} од {1}"},
                         {"vi", "{0} từ {1}"},           {"en", "{0} from {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString n = gt(m, 2);
    // The order of this list fixes the meaning of the placeholders, so a change here must be made
    // in every template above.
    return f.fill(in.code, {planetResolved(gt(m, 1), in.lang, in.code), houseLabel(n, in.code), n});
}

// A4. "7th Aspect (Drishti)".
Answer a4(const RuleInput &in) {
    // The ordinal suffix is required but not captured; only the digits reach the template. The
    // bracket may be absent, "(Drishti)" or "(Full Drishti)", and all three give the same result.
    RE(re, R"(^(\d+)(?:st|nd|rd|th)\s+Aspect(?:\s*\((?:Full\s*)?Drishti\))?$)", true);
    static const Forms f{{"hi", "{0}वीं दृष्टि"},          {"bn", "{0}তম দৃষ্টি"},         {"te", "{0}వ దృష్టి"},
                         {"ta", "{0}-ஆம் பார்வை"},         {"mr", "{0}वी दृष्टी"},          {"gu", "{0}મી દૃષ્ટિ"},
                         {"kn", "{0}ನೇ ದೃಷ್ಟಿ"},            {"ml", "{0}-ാം ദൃഷ്ടി"},        {"pa", "{0}ਵੀਂ ਦ੍ਰਿਸ਼ਟੀ"},
                         {"or", "{0}ମ ଦୃଷ୍ଟି"},             {"de", "{0}. Aspekt (Drishti)"}, {"es", "{0}º Aspecto (Drishti)"},
                         {"fr", "{0}e Aspect (Drishti)"},  {"it", "{0}° Aspetto (Drishti)"},
                         {"mk", "{0}-ти аспект (Дришти)"}, {"vi", "Góc chiếu thứ {0} (Drishti)"},
                         {"en", "{0}th Aspect (Drishti)"}};
    // This helper serves the rules whose single argument is the first group exactly as matched. A
    // rule that must translate or resolve its group, such as a5, does the match itself.
    return fillFirstGroup(re, in, f);
}

// A5. "Aspects (Drishti) Influencing House N".
Answer a5(const RuleInput &in) {
    // The eye sign and "(Drishti)" are both optional in the input, yet every template writes the
    // eye sign, so the result has it even if the source text did not.
    RE(re, R"(^(?:👁️\s*)?Aspects(?:\s*\(Drishti\))?\s*Influencing\s+House\s+(\d+)$)", true);
    static const Forms f{
        {"hi", "👁️ {0} को प्रभावित करने वाली दृष्टियां (दृष्टि)"},
        {"bn", "👁️ {0}-কে প্রভাবিতকারী দৃষ্টিসমূহ (দৃষ্টি)"},
        {"te", "👁️ {0}ని ప్రభావితం చేసే దృష్టులు (దృష్టి)"},
        {"ta", "👁️ {1}-ஆம் வீட்டைப் பாதிக்கும் பார்வைகள் (திருஷ்டி)"},
        {"mr", "👁️ {0} वर प्रभाव टाकणाऱ्या दृष्टी (दृष्टी)"},
        {"gu", "👁️ {0} ને અસર કરતી દૃષ્ટિઓ (દૃષ્ટિ)"},
        {"kn", "👁️ {0} ಮೇಲೆ ಪ್ರಭಾವ ಬೀರುವ ದೃಷ್ಟಿಗಳು (ದೃಷ್ಟಿ)"},
        {"ml", "👁️ {0} സ്വാധീനിക്കുന്ന ദൃഷ്ടികൾ (ദൃഷ്ടി)"},
        {"pa", "👁️ {0} ਨੂੰ ਪ੍ਰਭਾਵਿਤ ਕਰਨ ਵਾਲੀਆਂ ਦ੍ਰਿਸ਼ਟੀਆਂ (ਦ੍ਰਿਸ਼ਟੀ)"},
        {"or", "👁️ {0}କୁ ପ୍ରଭାବିତ କରୁଥିବା ଦୃଷ୍ଟି (ଦୃଷ୍ଟି)"},
        {"de", "👁️ Aspekte (Drishti), die {0} beeinflussen"},
        {"es", "👁️ Aspectos (Drishti) que influyen en la {0}"},
        {"fr", "👁️ Aspects (Drishti) influençant la {0}"},
        {"it", "👁️ Aspetti (Drishti) che influenzano la {0}"},
        {"mk", "👁️ Аспекти (Дришти) кои влијаат на {0}"},
        {"vi", "👁️ Các góc chiếu (Drishti) tác động đến {0}"},
        {"en", "👁️ Aspects (Drishti) Influencing {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // {0} is the house label and {1} the bare digits, which the Tamil template alone uses to build
    // its own house wording.
    return f.fill(in.code, {houseLabel(g(m, 1), in.code), g(m, 1)});
}

// A6. "N Aspects".
Answer a6(const RuleInput &in) {
    // Only the plural is accepted: "3 Aspects" matches, while "1 Aspect" is left for other rules.
    // The number has to come first, with nothing but a blank between it and the word.
    RE(re, R"(^(\d+)\s+Aspects$)", true);
    // The number is kept apart from the word because some languages attach a counter to it, as in
    // the Bengali and Odia templates, where no blank follows {0}.
    static const Forms f{{"hi", "{0} दृष्टियां"}, {"bn", "{0}টি দৃষ্টি"},   {"te", "{0} దృష్టులు"},
                         {"ta", "{0} பார்வைகள்"}, {"mr", "{0} दृष्टी"},     {"gu", "{0} દૃષ્ટિઓ"},
                         {"kn", "{0} ದೃಷ್ಟಿಗಳು"},  {"ml", "{0} ദൃഷ്ടികൾ"},  {"pa", "{0} ਦ੍ਰਿਸ਼ਟੀਆਂ"},
                         {"or", "{0}ଟି ଦୃଷ୍ଟି"},    {"de", "{0} Aspekte"},   {"es", "{0} Aspectos"},
                         {"fr", "{0} Aspects"},    {"it", "{0} Aspetti"},   {"mk", "{0} аспекти"},
                         {"vi", "{0} Góc chiếu"},  {"en", "{0} Aspects"}};
    return fillFirstGroup(re, in, f);
}

// A7. "House 1, House 10": each label becomes its house name. Always answers.
Answer a7(const RuleInput &in) {
    // The whole text is checked as a list before it is split. A text with even one foreign item,
    // such as "House 1, Mars", is declined rather than half translated.
    RE(re, R"(^House\s*\d+(?:\s*,\s*House\s*\d+)*$)", true);
    RE(item, R"(^House\s*(\d+)$)", true);
    // The blanks around a comma belong to the separator, so the items come out without them
    // whatever the spacing of the input.
    RE(sep, R"(\s*,\s*)", false);
    if (!re.match(in.t).hasMatch()) return std::nullopt;
    QStringList items = in.t.split(sep);
    // The items are changed in place through the reference, which keeps their order and leaves
    // duplicates as they are.
    for (QString &i : items) {
        i = i.trimmed();
        const auto m = item.match(i);
        if (!m.hasMatch()) continue;
        // The key is the digit string exactly as written. If the table has no name for it in this
        // language, the item keeps its English form and the loop goes on, so the list never loses
        // an entry.
        if (auto h = houseTable().get(m.captured(1), in.code)) i = *h;
    }
    // The separator is always written as a comma and one blank: "House 1,House 10" without any
    // table entries becomes "House 1, House 10".
    return items.join(QLatin1String(", "));
}

// A8. "Presiding Deity: X".
Answer a8(const RuleInput &in) {
    // The star may be missing in the input, but every template writes one, so both spellings lead
    // to the same output. The group takes all that follows the colon, which may be several words.
    RE(re, R"(^(?:🌟\s*)?Presiding Deity:\s*(.+)$)", true);
    // The French template has a blank before the colon. That is one reason why a1 skips this
    // label: its own join would always write ": " directly after the word.
    static const Forms f{{"hi", "🌟 अधिष्ठाता देवता: {0}"},       {"bn", "🌟 অধিষ্ঠাতা দেবতা: {0}"},
                         {"te", "🌟 అధిష్ఠాన దేవత: {0}"},         {"ta", "🌟 அதிதேவதை: {0}"},
                         {"mr", "🌟 अधिष्ठाता देवता: {0}"},       {"gu", "🌟 અધિષ્ઠાતા દેવતા: {0}"},
                         {"kn", "🌟 ಅಧಿದೇವತೆ: {0}"},               {"ml", "🌟 അധിദേവത: {0}"},
                         {"pa", "🌟 ਅਧਿਸ਼ਠਾਤਾ ਦੇਵਤਾ: {0}"},        {"or", "🌟 ଅଧିଷ୍ଠାତା ଦେବତା: {0}"},
                         {"de", "🌟 Vorsitzende Gottheit: {0}"}, {"es", "🌟 Deidad que Preside: {0}"},
                         {"fr", "🌟 Divinité Présidente : {0}"},   {"it", "🌟 Divinità Presidente: {0}"},
                         {"mk", "🌟 Главно божество: {0}"},       {"vi", "🌟 Thần bảo trợ: {0}"},
                         {"en", "🌟 Presiding Deity: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Only the captured name goes through tx, since the label is already part of the template.
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// A9. "Cosmic Shakti: X".
Answer a9(const RuleInput &in) {
    // Works like a8: the sign is optional on input and always present on output, and a1 skips both
    // spellings of the label so that this rule can take them.
    RE(re, R"(^(?:⚡\s*)?Cosmic Shakti:\s*(.+)$)", true);
    // Spanish, French and Italian put the adjective after "Shakti", so the label is translated as
    // a whole and not word by word.
    static const Forms f{{"hi", "⚡ ब्रह्मांडीय शक्ति: {0}"}, {"bn", "⚡ মহাজাগতিক শক্তি: {0}"},
                         {"te", "⚡ విశ్వ శక్తి: {0}"},       {"ta", "⚡ பிரபஞ்ச சக்தி: {0}"},
                         {"mr", "⚡ ब्रह्मांडीय शक्ती: {0}"}, {"gu", "⚡ બ્રહ્માંડીય શક્તિ: {0}"},
                         {"kn", "⚡ ವಿಶ್ವ ಶಕ್ತಿ: {0}"},       {"ml", "⚡ പ്രപഞ്ച ശക്തി: {0}"},
                         {"pa", "⚡ ਬ੍ਰਹਿਮੰਡੀ ਸ਼ਕਤੀ: {0}"},   {"or", "⚡ ବ୍ରହ୍ମାଣ୍ଡୀୟ ଶକ୍ତି: {0}"},
                         {"de", "⚡ Kosmische Shakti: {0}"},  {"es", "⚡ Shakti Cósmica: {0}"},
                         {"fr", "⚡ Shakti Cosmique : {0}"},  {"it", "⚡ Shakti Cosmica: {0}"},
                         {"mk", "⚡ Космичка моќ: {0}"},      {"vi", "⚡ Năng lượng vũ trụ: {0}"},
                         {"en", "⚡ Cosmic Shakti: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// A10. "Nakshatra: Rohini (Pada 2)".
Answer a10(const RuleInput &in) {
    // Group 1 is the name, group 2 the digits after "Pada", group 3 a bare number in brackets.
    // Groups 2 and 3 are alternatives, so at most one is set. The lazy name stops before the blank
    // in front of the bracket.
    RE(re, R"(^Nakshatra:\s*([A-Za-z\s]+?)(?:\s*\((?:Pada\s*(\d+)|(\d+))\))?$)", true);
    // Each template starts with a blank because it is appended straight to the name. With no
    // bracket in the input the whole piece is empty and no stray blank remains.
    static const Forms pada{{"hi", " (पाद {0})"},  {"mr", " (चरण {0})"},  {"bn", " (পাদ {0})"},  {"te", " (పాదం {0})"},
                            {"ta", " (பாதம் {0})"}, {"gu", " (પાદ {0})"},  {"kn", " (ಪಾದ {0})"},  {"ml", " (പാദം {0})"},
                            {"pa", " (ਪਾਦ {0})"},  {"or", " (ପାଦ {0})"},  {"mk", " (Пада {0})"}, {"en", " (Pada {0})"}};
    // {0} and {1} touch on purpose: the blank between them belongs to the second piece, whether
    // that is a pada or a plain number.
    static const Forms label{{"hi", "नक्षत्र: {0}{1}"},   {"mr", "नक्षत्र: {0}{1}"},     {"bn", "নক্ষত্র: {0}{1}"},
                             {"te", "నక్షత్రం: {0}{1}"},  {"ta", "நட்சத்திரம்: {0}{1}"}, {"gu", "નક્ષત્ર: {0}{1}"},
                             {"kn", "ನಕ್ಷತ್ರ: {0}{1}"},    {"ml", "നക്ഷത്രം: {0}{1}"},    {"pa", "ਨਕਸ਼ੱਤਰ: {0}{1}"},
                             {"or", "ନକ୍ଷତ୍ର: {0}{1}"},    {"fr", "Nakshatra : {0}{1}"},  {"mk", "Накшатра: {0}{1}"},
                             {"vi", "Sao (Nakshatra): {0}{1}"}, {"en", "Nakshatra: {0}{1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Whichever alternative matched supplies the digits. The test is for participation in the
    // match, not for empty text, and p stays empty when the name stands alone.
    const QString p = m.hasCaptured(2) ? g(m, 2) : m.hasCaptured(3) ? g(m, 3) : QString();
    // A bare number above 4 is the nakshatra's own number (Shravana is 22), not a pada.
    const bool number = m.hasCaptured(3) && readInt(m.capturedView(3)) > 4;
    // For English, "Rohini (Pada 2)" and "Rohini (2)" both give " (Pada 2)", "Shravana (22)" gives
    // " (22)" and plain "Rohini" gives nothing. The limit of 4 applies to bare numbers only; an
    // explicit "Pada" keeps its word whatever the number.
    const QString q = number ? QStringLiteral(" (") + p + QLatin1Char(')')
                      : m.hasCaptured(2) || m.hasCaptured(3) ? pada.fill(in.code, {p}) : QString();
    // The name and the bracket are resolved separately, so a name is translated in the same way
    // with and without a pada.
    return label.fill(in.code, {tx(gt(m, 1), in.lang), q});
}

// A11. "Lord: <planet>".
Answer a11(const RuleInput &in) {
    // Letters and blanks only, so a name of several words is allowed, but a text with a digit,
    // comma or bracket after the name is not taken here.
    RE(re, R"(^Lord:\s*([A-Za-z\s]+)$)", true);
    // French again needs a blank before the colon, which is why "Lord:" is on the skip list of a1.
    static const Forms f{{"hi", "स्वामी: {0}"},    {"mr", "स्वामी: {0}"},    {"bn", "অধিপতি: {0}"},  {"te", "అధిపతి: {0}"},
                         {"ta", "அதிபதி: {0}"},    {"gu", "સ્વામી: {0}"},    {"kn", "ಅಧಿಪತಿ: {0}"},  {"ml", "അധിപൻ: {0}"},
                         {"pa", "ਸੁਆਮੀ: {0}"},     {"or", "ସ୍ୱାମୀ: {0}"},    {"de", "Herrscher: {0}"}, {"es", "Regente: {0}"},
                         {"fr", "Maître : {0}"},   {"it", "Governatore: {0}"}, {"mk", "Владетел: {0}"}, {"vi", "Chủ tinh: {0}"},
                         {"en", "Lord: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The name goes through planetResolved, as in a3, and not through the general tx used for
    // deities and chart names.
    return f.fill(in.code, {planetResolved(gt(m, 1), in.lang, in.code)});
}

// A12. "No Planets Seated in House N".
Answer a12(const RuleInput &in) {
    // The blank before the number is optional, so "House7" and "House 7" are the same to this
    // rule.
    RE(re, R"(^No Planets Seated in House\s*(\d+)$)", true);
    // Many templates attach a case ending directly to {0}, for example in Telugu and Kannada. A
    // blank added there would tear the word apart.
    static const Forms f{{"hi", "{0} में कोई ग्रह स्थित नहीं है"},  {"bn", "{0}-এ কোনো গ্রহ অবস্থিত নেই"},
                         {"te", "{0}లో ఏ గ్రహమూ లేదు"},          {"ta", "{0}-இல் எந்த கிரகமும் இல்லை"},
                         {"mr", "{0} मध्ये कोणताही ग्रह स्थित नाही"}, {"gu", "{0} માં કોઈ ગ્રહ સ્થિત નથી"},
                         {"kn", "{0}ದಲ್ಲಿ ಯಾವುದೇ ಗ್ರಹವಿಲ್ಲ"},      {"ml", "{0}-ൽ ഗ്രഹങ്ങളൊന്നുമില്ല"},
                         {"pa", "{0} ਵਿੱਚ ਕੋਈ ਗ੍ਰਹਿ ਸਥਿਤ ਨਹੀਂ ਹੈ"},  {"or", "{0}ରେ କୌଣସି ଗ୍ରହ ସ୍ଥିତ ନାହିଁ"},
                         {"de", "Keine Planeten in {0}"},        {"es", "No hay planetas en la {0}"},
                         {"fr", "Aucune planète dans la {0}"},   {"it", "Nessun pianeta nella {0}"},
                         {"mk", "Нема планети во {0}"},          {"vi", "Không có hành tinh nào ngự tại {0}"},
                         {"en", "No Planets Seated in {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Unlike a3 and a5, no bare number is passed, because no template of this rule has a place for
    // it.
    return f.fill(in.code, {houseLabel(g(m, 1), in.code)});
}

// A13. "Aspects Cast: …".
Answer a13(const RuleInput &in) {
    // The group takes everything after the colon as one text. A list of several aspects is not
    // split here.
    RE(re, R"(^(?:👁️\s*)?Aspects Cast:\s*(.+)$)", true);
    static const Forms f{{"hi", "👁️ डाली जाने वाली दृष्टियां: {0}"}, {"bn", "👁️ প্রদত্ত দৃষ্টি: {0}"},
                         {"te", "👁️ ప్రసరించే దృష్టులు: {0}"},     {"ta", "👁️ செலுத்தும் பார்வைகள்: {0}"},
                         {"mr", "👁️ टाकल्या जाणाऱ्या दृष्टी: {0}"},  {"gu", "👁️ નાખવામાં આવતી દૃષ્ટિઓ: {0}"},
                         {"kn", "👁️ ಬೀರುವ ದೃಷ್ಟಿಗಳು: {0}"},          {"ml", "👁️ പതിക്കുന്ന ദൃഷ്ടികൾ: {0}"},
                         {"pa", "👁️ ਪਾਈਆਂ ਜਾਣ ਵਾਲੀਆਂ ਦ੍ਰਿਸ਼ਟੀਆਂ: {0}"}, {"or", "👁️ ପକାଯାଉଥିବା ଦୃଷ୍ଟି: {0}"},
                         {"de", "👁️ Geworfene Aspekte: {0}"},      {"es", "👁️ Aspectos Proyectados: {0}"},
                         {"fr", "👁️ Aspects Projetés : {0}"},      {"it", "👁️ Aspetti Proiettati: {0}"},
                         {"mk", "👁️ Фрлени аспекти: {0}"},         {"vi", "👁️ Góc chiếu phóng ra: {0}"},
                         {"en", "👁️ Aspects Cast: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The list goes to tx as a whole, so how far its items are translated is decided there and not
    // by this rule.
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// A14. The daily message for a sign.
Answer a14(const RuleInput &in) {
    // The full message must match; only the sign is free. The apostrophe may be straight or curly,
    // the blanks between the sentences may be missing and the last full stop is optional, but any
    // other change in the wording makes the rule decline.
    RE(re,
       R"(^Today brings positive energy and new opportunities for\s+([A-Za-z]+)\.\s*Stay focused on your goals and trust your intuition\.\s*Lord Morvik(?:'s|’s)\s+divine blessings will help you overcome obstacles\.?$)",
       true);
    // The pieces of a template are adjacent literals that the compiler joins with nothing in
    // between. The blank at the end of a piece is therefore part of the sentence, and without it
    // two words would run together.
    static const Forms f{
        {"hi", "आज का दिन {0} राशि के लिए सकारात्मक ऊर्जा और नए अवसर लेकर आया है। अपने लक्ष्यों पर ध्यान केंद्रित रखें और "
               "अपनी अंतर्ज्ञान पर भरोसा करें। भगवान मोर्विक का आशीर्वाद आपको बाधाओं को दूर करने में मदद करेगा।"},
        {"bn", "আজকের দিনটি {0} রাশির জন্য ইতিবাচক শক্তি ও নতুন সুযোগ নিয়ে এসেছে। নিজের লক্ষ্যে মনোযোগ রাখুন এবং "
               "অন্তর্জ্ঞানের ওপর আস্থা রাখুন। ভগবান মরভিকের আশীর্বাদ আপনাকে বাধা অতিক্রম করতে সাহায্য করবে।"},
        {"te", "ఈ రోజు {0} రాశికి సానుకూల శక్తిని, కొత్త అవకాశాలను తెస్తుంది. మీ లక్ష్యాలపై దృష్టి పెట్టండి, మీ అంతర్ దృష్టిని "
               "నమ్మండి. భగవాన్ మోర్విక్ ఆశీర్వాదం అడ్డంకులను అధిగమించడానికి మీకు సహాయపడుతుంది."},
        {"ta", "இன்று {0} ராசிக்கு நேர்மறை ஆற்றலையும் புதிய வாய்ப்புகளையும் தருகிறது. உங்கள் இலக்குகளில் கவனம் செலுத்துங்கள், "
               "உங்கள் உள்ளுணர்வை நம்புங்கள். பகவான் மோர்விக்கின் ஆசீர்வாதம் தடைகளைக் கடக்க உதவும்."},
        {"mr", "आजचा दिवस {0} राशीसाठी सकारात्मक ऊर्जा आणि नवीन संधी घेऊन आला आहे. आपल्या ध्येयांवर लक्ष केंद्रित ठेवा आणि "
               "अंतर्ज्ञानावर विश्वास ठेवा. भगवान मोर्विक यांचा आशीर्वाद आपल्याला अडथळे पार करण्यास मदत करेल."},
        {"gu", "આજનો દિવસ {0} રાશિ માટે સકારાત્મક ઊર્જા અને નવી તકો લઈને આવ્યો છે. તમારા લક્ષ્યો પર ધ્યાન કેન્દ્રિત રાખો અને "
               "તમારી અંતઃપ્રેરણા પર વિશ્વાસ રાખો. ભગવાન મોર્વિકના આશીર્વાદ તમને અવરોધો પાર કરવામાં મદદ કરશે."},
        {"kn", "ಇಂದು {0} ರಾಶಿಗೆ ಸಕಾರಾತ್ಮಕ ಶಕ್ತಿ ಮತ್ತು ಹೊಸ ಅವಕಾಶಗಳನ್ನು ತರುತ್ತದೆ. ನಿಮ್ಮ ಗುರಿಗಳ ಮೇಲೆ ಗಮನವಿಡಿ ಮತ್ತು ನಿಮ್ಮ "
               "ಅಂತಃಪ್ರಜ್ಞೆಯನ್ನು ನಂಬಿ. ಭಗವಾನ್ ಮೊರ್ವಿಕ್ ಅವರ ಆಶೀರ್ವಾದ ಅಡೆತಡೆಗಳನ್ನು ದಾಟಲು ನಿಮಗೆ ನೆರವಾಗುತ್ತದೆ."},
        {"ml", "ഇന്ന് {0} രാശിക്കാർക്ക് പോസിറ്റീവ് ഊർജ്ജവും പുതിയ അവസരങ്ങളും നൽകുന്നു. നിങ്ങളുടെ ലക്ഷ്യങ്ങളിൽ ശ്രദ്ധ "
               "കേന്ദ്രീകരിക്കുക, അന്തർജ്ഞാനത്തിൽ വിശ്വസിക്കുക. ഭഗവാൻ മോർവിക്കിന്റെ അനുഗ്രഹം തടസ്സങ്ങൾ മറികടക്കാൻ നിങ്ങളെ "
               "സഹായിക്കും."},
        {"pa", "ਅੱਜ ਦਾ ਦਿਨ {0} ਰਾਸ਼ੀ ਲਈ ਸਕਾਰਾਤਮਕ ਊਰਜਾ ਅਤੇ ਨਵੇਂ ਮੌਕੇ ਲੈ ਕੇ ਆਇਆ ਹੈ। ਆਪਣੇ ਟੀਚਿਆਂ 'ਤੇ ਧਿਆਨ ਰੱਖੋ ਅਤੇ ਆਪਣੀ "
               "ਅੰਤਰ-ਆਤਮਾ 'ਤੇ ਭਰੋਸਾ ਕਰੋ। ਭਗਵਾਨ ਮੋਰਵਿਕ ਦਾ ਅਸ਼ੀਰਵਾਦ ਰੁਕਾਵਟਾਂ ਦੂਰ ਕਰਨ ਵਿੱਚ ਤੁਹਾਡੀ ਮਦਦ ਕਰੇਗਾ।"},
        {"or", "ଆଜିର ଦିନ {0} ରାଶି ପାଇଁ ସକାରାତ୍ମକ ଶକ୍ତି ଓ ନୂଆ ସୁଯୋଗ ଆଣିଛି। ନିଜ ଲକ୍ଷ୍ୟ ଉପରେ ଧ୍ୟାନ ଦିଅନ୍ତୁ ଏବଂ ଅନ୍ତର୍ଜ୍ଞାନ ଉପରେ "
               "ଭରସା ରଖନ୍ତୁ। ଭଗବାନ ମୋର୍ଭିକଙ୍କ ଆଶୀର୍ବାଦ ଆପଣଙ୍କୁ ବାଧା ଅତିକ୍ରମ କରିବାରେ ସାହାଯ୍ୟ କରିବ।"},
        {"de", "Der heutige Tag bringt positive Energie und neue Chancen für {0}. Bleiben Sie auf Ihre Ziele fokussiert und "
               "vertrauen Sie Ihrer Intuition. Lord Morviks Segen wird Ihnen helfen, Hindernisse zu überwinden."},
        {"es", "Hoy trae energía positiva y nuevas oportunidades para {0}. Mantén el foco en tus metas y confía en tu "
               "intuición. Las bendiciones divinas del Señor Morvik te ayudarán a superar los obstáculos."},
        {"fr", "Aujourd'hui apporte une énergie positive et de nouvelles opportunités pour {0}. Restez concentré sur vos "
               "objectifs et faites confiance à votre intuition. Les bénédictions divines du Seigneur Morvik vous aideront à "
               "surmonter les obstacles."},
        {"it", "Oggi porta energia positiva e nuove opportunità per {0}. Rimani concentrato sui tuoi obiettivi e fidati del "
               "tuo intuito. Le benedizioni divine del Signore Morvik ti aiuteranno a superare gli ostacoli."},
        {"mk", "Денес носи позитивна енергија и нови можности за {0}. Останете фокусирани на вашите цели и верувајте во "
               "својата интуиција. Божествените благослови на Господ Морвик ќе ви помогнат да ги надминете пречките."},
        {"vi", "Hôm nay mang đến năng lượng tích cực và cơ hội mới cho cung {0}. Hãy tập trung vào mục tiêu và tin vào trực "
               "giác của bạn. Phước lành của Thần Morvik sẽ giúp bạn vượt qua trở ngại."},
        {"en", "Today brings positive energy and new opportunities for {0}. Stay focused on your goals and trust your "
               "intuition. Lord Morvik's divine blessings will help you overcome obstacles."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Several templates add their own word for "sign" next to {0}, so what goes in must be the
    // bare sign name.
    return f.fill(in.code, {signResolved(g(m, 1), in.lang, in.code)});
}

// A15. "Mar 21 – Apr 19".
Answer a15(const RuleInput &in) {
    // An en dash and a hyphen are both accepted, with or without blanks. Days are copied as text:
    // one or two digits are required, but they are not checked against the length of the month.
    RE(re,
       R"(^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\s+(\d{1,2})\s*[\–\-]\s*(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\s+(\d{1,2})$)",
       true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // A month that the table lacks for this language stays as it was written, so after a match
    // this rule always answers, at worst with the English names.
    const QString m1 = shortMonthTable().get(g(m, 1), in.code).value_or(g(m, 1));
    const QString m2 = shortMonthTable().get(g(m, 3), in.code).value_or(g(m, 3));
    // The parts are put together without a template, so month before day is kept in every
    // language. The dash is always an en dash with blanks: "Mar 21-Apr 19" comes out in the form
    // "Mar 21 – Apr 19", with the months translated.
    return m1 + QLatin1Char(' ') + g(m, 2) + QStringLiteral(" – ") + m2 + QLatin1Char(' ') + g(m, 4);
}

// A16. "N Active (ऋण)".
Answer a16(const RuleInput &in) {
    // The Devanagari word in the brackets is part of the English source text and must be present,
    // so "3 Active" alone is not taken here.
    RE(re, R"(^(\d+)\s+Active\s*\(ऋण\)$)", true);
    // The bracketed word is translated inside each template, as a fixed text; only the number
    // varies.
    static const Forms f{{"hi", "{0} सक्रिय (ऋण)"},       {"mr", "{0} सक्रिय (ऋण)"},       {"bn", "{0} সক্রিয় (ঋণ)"},
                         {"te", "{0} క్రియాశీల (ఋణం)"},    {"ta", "{0} செயலில் (கடன்)"},    {"gu", "{0} સક્રિય (ઋણ)"},
                         {"kn", "{0} ಸಕ್ರಿಯ (ಋಣ)"},         {"ml", "{0} സജീവം (ഋണം)"},       {"pa", "{0} ਸਰਗਰਮ (ਰਿਣ)"},
                         {"or", "{0} ସକ୍ରିୟ (ଋଣ)"},         {"de", "{0} Aktiv (Schulden)"},  {"es", "{0} Activo (Deudas)"},
                         {"fr", "{0} Actif (Dettes)"},     {"it", "{0} Attivo (Debiti)"},   {"mk", "{0} Активни (Рин)"},
                         {"vi", "{0} Đang hoạt động (Nợ)"}, {"en", "{0} Active (ऋण)"}};
    return fillFirstGroup(re, in, f);
}

// A17. "N Houses".
Answer a17(const RuleInput &in) {
    // The word must be plural and end the text. "House 12", with the number last, belongs to the
    // house rules instead.
    RE(re, R"(^(\d+)\s+Houses$)", true);
    static const Forms f{{"hi", "{0} भाव"},      {"mr", "{0} भाव"},      {"bn", "{0}টি ভাব"},     {"te", "{0} భావాలు"},
                         {"ta", "{0} வீடுகள்"},   {"gu", "{0} ભાવ"},      {"kn", "{0} ಮನೆಗಳು"},    {"ml", "{0} ഭാവങ്ങൾ"},
                         {"pa", "{0} ਭਾਵ"},      {"or", "{0}ଟି ଭାବ"},     {"de", "{0} Häuser"},    {"es", "{0} Casas"},
                         {"fr", "{0} Maisons"},  {"it", "{0} Case"},     {"mk", "{0} Куќи"},      {"vi", "{0} Cung nhà"},
                         {"en", "{0} Houses"}};
    return fillFirstGroup(re, in, f);
}

// A18. "N Standing".
Answer a18(const RuleInput &in) {
    // The number is required, so the word "Standing" by itself is left to other look-ups.
    RE(re, R"(^(\d+)\s+Standing$)", true);
    static const Forms f{{"hi", "{0} स्थिर/कायम"}, {"mr", "{0} स्थिर"},       {"bn", "{0} স্থির"},       {"te", "{0} స్థిరం"},
                         {"ta", "{0} நிலையானவை"}, {"gu", "{0} સ્થિર"},       {"kn", "{0} ಸ್ಥಿರ"},       {"ml", "{0} സ്ഥിരം"},
                         {"pa", "{0} ਸਥਿਰ"},      {"or", "{0} ସ୍ଥିର"},       {"de", "{0} Feststehend"}, {"es", "{0} Estables"},
                         {"fr", "{0} Stables"},   {"it", "{0} Stabili"},    {"mk", "{0} Постојани"},  {"vi", "{0} Kiên định"},
                         {"en", "{0} Standing"}};
    return fillFirstGroup(re, in, f);
}

// A19. "9 Debts & Doshas (N)".
Answer a19(const RuleInput &in) {
    // The leading 9 is a fixed part of the title. Only the count in the brackets is captured, so
    // "9 Debts & Doshas (4)" passes 4.
    RE(re, R"(^9 Debts & Doshas\s*\((\d+)\)$)", true);
    // Marathi, Bengali and Odia write the fixed nine in their own digits, so it is part of their
    // text and must not be replaced by a placeholder.
    static const Forms f{{"hi", "9 ऋण एवं दोष ({0})"},          {"mr", "९ ऋण आणि दोष ({0})"},
                         {"bn", "৯ ঋণ ও দোষ ({0})"},            {"or", "୯ ଋଣ ଓ ଦୋଷ ({0})"},
                         {"te", "9 ఋణాలు & దోషాలు ({0})"},      {"ta", "9 கடன்கள் & தோஷங்கள் ({0})"},
                         {"gu", "9 ઋણ અને દોષ ({0})"},          {"kn", "9 ಋಣಗಳು ಮತ್ತು ದೋಷಗಳು ({0})"},
                         {"ml", "9 ഋണങ്ങളും ദോഷങ്ങളും ({0})"},   {"pa", "9 ਰਿਣ ਅਤੇ ਦੋਸ਼ ({0})"},
                         {"de", "9 Schulden & Doshas ({0})"},   {"es", "9 Deudas y Doshas ({0})"},
                         {"fr", "9 Dettes et Doshas ({0})"},    {"it", "9 Debiti e Dosha ({0})"},
                         {"mk", "9 Долгови и Доши ({0})"},      {"vi", "9 Món nợ & Khiếm khuyết ({0})"},
                         {"en", "9 Debts & Doshas ({0})"}};
    return fillFirstGroup(re, in, f);
}

// A20. A text cut short with dots, completed from the first phrase it begins.
Answer a20(const RuleInput &in) {
    // Two dots are the least that mark a shortened text; a sentence with a single full stop leaves
    // at once, before the costly search through the table. The one-character ellipsis is not
    // recognised here.
    if (!in.t.endsWith(QLatin1String(".."))) return std::nullopt;
    // The pattern removes the whole run of dots at the end, so "..", "..." and longer runs leave
    // the same stem.
    RE(dots, R"(\.{2,}$)", false);
    QString stem = in.t;
    stem.remove(dots);
    stem = stem.trimmed();
    // The length is measured after dots and blanks are gone. A shorter stem could begin many
    // phrases, and the first hit would then be a guess. A negative language code is refused
    // because it can't select a value below.
    if (stem.size() < 15 || in.code < 0) return std::nullopt;
    // Lowered once before the loop; each key is lowered in turn, so the comparison ignores case.
    const QString lower = stem.toLower();
    const NameTable &p = phraseTable();
    // Table order decides: if two keys begin with the stem, the earlier one wins, and reordering
    // the table can change the answer. This is a linear pass over the table, made only for texts
    // that end in dots.
    for (int i = 0; i < p.size(); ++i) {
        const auto &v = p.valueAt(i, in.code);
        // A key without a value in this language is passed over and the search goes on, so a later
        // key with the same beginning can still answer.
        if (!v || !p.keyAt(i).toLower().startsWith(lower)) continue;
        // Lengths here count UTF-16 units, not visible characters. Up to 90 the complete
        // translation is returned, although the source was cut.
        if (v->size() <= 90) return *v;
        // 88 units plus two dots make exactly 90, so a shortened value is never longer than the
        // longest one returned whole.
        qsizetype cut = 88;
        // With the cut at 88 the last unit kept is at index 87. If that is the first half of a
        // pair, the cut moves to 87 and the result has 89 units. The index is valid, as the value
        // has more than 90 units here.
        if (v->at(cut - 1).isHighSurrogate()) --cut; // never split a code point
        return v->left(cut) + QLatin1String("..");
    }
    return std::nullopt;
}

// A21. A phrase that differs from a key only in letter case.
Answer a21(const RuleInput &in) { return phraseTable().getIgnoringCase(in.t, in.code); }

// A22. "<name> Chart (Harmonic 1/N)".
Answer a22(const RuleInput &in) {
    // The "1/" is fixed text and only the divisor is captured: "Navamsha Chart (Harmonic 1/9)"
    // gives the name and 9. The name may contain digits, so "D9 Chart (Harmonic 1/9)" fits as
    // well.
    RE(re, R"(^([A-Za-z0-9\s]+?)\s+Chart\s*\(Harmonic\s*1/(\d+)\)$)", true);
    // The name stands before the word for chart in some languages and after it in others, such as
    // Spanish and Vietnamese; German joins the two with a hyphen.
    static const Forms f{{"hi", "{0} चक्र (हार्मोनिक 1/{1})"},    {"mr", "{0} चक्र (हार्मोनिक 1/{1})"},
                         {"bn", "{0} চক্র (হারমোনিক 1/{1})"},     {"te", "{0} చక్రం (హార్మోనిక్ 1/{1})"},
                         {"ta", "{0} சக்கரம் (ஹார்மோனிக் 1/{1})"}, {"gu", "{0} ચક્ર (હાર્મોનિક 1/{1})"},
                         {"kn", "{0} ಚಕ್ರ (ಹಾರ್ಮೋನಿಕ್ 1/{1})"},   {"ml", "{0} ചക്രം (ഹാർമോണിക് 1/{1})"},
                         {"pa", "{0} ਚੱਕਰ (ਹਾਰਮੋਨਿਕ 1/{1})"},     {"or", "{0} ଚକ୍ର (ହାର୍ମୋନିକ 1/{1})"},
                         {"de", "{0}-Diagramm (Harmonisch 1/{1})"}, {"es", "Carta {0} (Armónica 1/{1})"},
                         {"fr", "Thème {0} (Harmonique 1/{1})"},   {"it", "Carta {0} (Armonica 1/{1})"},
                         {"mk", "Карта {0} (Хармоник 1/{1})"},     {"vi", "Lá số {0} (Họa tần 1/{1})"},
                         {"en", "{0} Chart (Harmonic 1/{1})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(gt(m, 1), in.lang), gt(m, 2)});
}

// A23. "North Indian View (…)".
Answer a23(const RuleInput &in) {
    // Group 2 includes its brackets and must not be empty. It is copied to the result
    // untranslated.
    RE(re, R"(^(North|South|Bengali|East)\s+Indian\s+View\s*(\([^\)]+\))$)", true);
    // The rows are filled by position, so a new member must be added at the same place in every
    // row. The pointers refer to string literals, which live as long as the program.
    struct Names {
        const char *code, *north, *south, *east;
    };
    // Every text ends with a blank, because the bracket is appended directly. A row must hold all
    // three texts: none of the pointers is tested for null.
    static const Names names[] = {
        {"hi", "उत्तर भारतीय शैली ", "दक्षिण भारतीय शैली ", "पूर्वी (बंगाली) शैली "},
        {"bn", "উত্তর ভারতীয় শৈলী ", "দক্ষিণ ভারতীয় শৈলী ", "পূর্ব (বাংলা) শৈলী "},
        {"te", "ఉత్తర భారత శైలి ", "దక్షిణ భారత శైలి ", "తూర్పు (బెంగాలీ) శైలి "},
        {"ta", "வட இந்திய பாணி ", "தென் இந்திய பாணி ", "கிழக்கு (வங்காள) பாணி "},
        {"mr", "उत्तर भारतीय शैली ", "दक्षिण भारतीय शैली ", "पूर्व (बंगाली) शैली "},
        {"gu", "ઉત્તર ભારતીય શૈલી ", "દક્ષિણ ભારતીય શૈલી ", "પૂર્વ (બંગાળી) શૈલી "},
        {"kn", "ಉತ್ತರ ಭಾರತೀಯ ಶೈಲಿ ", "ದಕ್ಷಿಣ ಭಾರತೀಯ ಶೈಲಿ ", "ಪೂರ್ವ (ಬಂಗಾಳಿ) ಶೈಲಿ "},
        {"ml", "ഉത്തരേന്ത്യൻ ശൈലി ", "ദക്ഷിണേന്ത്യൻ ശൈലി ", "കിഴക്കൻ (ബംഗാളി) ശൈലി "},
        {"pa", "ਉੱਤਰ ਭਾਰਤੀ ਸ਼ੈਲੀ ", "ਦੱਖਣ ਭਾਰਤੀ ਸ਼ੈਲੀ ", "ਪੂਰਬੀ (ਬੰਗਾਲੀ) ਸ਼ੈਲੀ "},
        {"or", "ଉତ୍ତର ଭାରତୀୟ ଶୈଳୀ ", "ଦକ୍ଷିଣ ଭାରତୀୟ ଶୈଳୀ ", "ପୂର୍ବ (ବଙ୍ଗାଳୀ) ଶୈଳୀ "},
        {"de", "Nordindische Ansicht ", "Südindische Ansicht ", "Ostindische Ansicht "},
        {"es", "Vista de la India del Norte ", "Vista de la India del Sur ", "Vista de la India del Este "},
        {"fr", "Vue de l'Inde du Nord ", "Vue de l'Inde du Sud ", "Vue de l'Inde de l'Est "},
        {"it", "Vista dell'India del Nord ", "Vista dell'India del Sud ", "Vista dell'India orientale "},
        {"mk", "Северноиндиски приказ ", "Јужноиндиски приказ ", "Источноиндиски приказ "},
        {"vi", "Kiểu Bắc Ấn ", "Kiểu Nam Ấn ", "Kiểu Đông Ấn "},
    };
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern ignores case, while the comparisons below are exact, so the direction is lowered
    // first.
    const QString d = gt(m, 1).toLower();
    const QString p = gt(m, 2);
    for (const Names &n : names) {
        // Rows are found by the language code as text, not by the numeric in.code that the
        // templates use, so their order has no effect.
        if (in.lang != QLatin1String(n.code)) continue;
        // The pattern admits only four words, so whatever is neither north nor south is "Bengali"
        // or "East", and both share the eastern text.
        const char *w = d == QLatin1String("north") ? n.north : d == QLatin1String("south") ? n.south : n.east;
        return QString::fromUtf8(w) + p;
    }
    return d + QLatin1String(" Indian View ") + p;
}

// A24. "Ayanamsha: …".
Answer a24(const RuleInput &in) {
    // The blank after the colon is optional here, while a1 needs ": " to split. "Ayanamsha:Lahiri"
    // is therefore declined by a1 and handled by this rule.
    RE(re, R"(^Ayanamsha:\s*(.+)$)", true);
    static const Forms f{{"hi", "अयनांश: {0}"},   {"mr", "अयनांश: {0}"},    {"bn", "অয়নাংশ: {0}"},  {"te", "అయనాంశ: {0}"},
                         {"ta", "அயனாம்சம்: {0}"}, {"gu", "અયનાંશ: {0}"},    {"kn", "ಅಯನಾಂಶ: {0}"},   {"ml", "അയനാംശം: {0}"},
                         {"pa", "ਅਯਨਾਂਸ਼: {0}"},   {"or", "ଅୟନାଂଶ: {0}"},   {"mk", "Ајанамша: {0}"},
                         {"vi", "Hệ tọa độ Ayanamsha: {0}"}, {"en", "Ayanamsha: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The value is passed through tx alone, so a name the dictionary does not know can still
    // appear behind a translated label.
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// A25. The foundation sentence of a divisional chart.
Answer a25(const RuleInput &in) {
    // Groups 1 to 4 are the chart key, chart name, sign and lord. Group 5 is the optional house.
    // Groups 6 and 7 come from the optional second sentence and are set together; the text in
    // group 7 is not read, because longForm has its own wording for it.
    RE(re,
       R"(^(?:🌟\s*)?([A-Za-z0-9]+)\s*\(([^\)]+)\)\s*Core\s+Foundation:\s*The divisional Lagna rises in\s*([A-Za-z]+),\s*ruled by\s*([A-Za-z]+)(?:\s+positioned in House\s*(\d+))?\.?(?:\s*This indicates that your\s*(.+?)\s*is rooted in\s*(.+))?$)",
       true);
    // {0} key, {1} chart name, {2} sign, {3} lord, {4} " " + house or empty, {5} life area
    static const Forms shortForm{
        {"hi", "🌟 {0} ({1}) मूल आधार: वर्ग लग्न {2} में उदित हो रहा है, जिसके स्वामी {3} हैं।"},
        {"bn", "🌟 {0} ({1}) মূল ভিত্তি: বর্গ লগ্ন {2}-তে উদিত হচ্ছে, যার অধিপতি {3}।"},
        {"te", "🌟 {0} ({1}) మూల పునాది: వర్గ లగ్నం {2}లో ఉదయిస్తోంది, దీని అధిపతి {3}."},
        {"ta", "🌟 {0} ({1}) அடிப்படை அஸ்திவாரம்: வர்க்க லக்னம் {2}-இல் உதயமாகிறது, அதன் அதிபதி {3}."},
        {"mr", "🌟 {0} ({1}) मूळ आधार: वर्ग लग्न {2} मध्ये उदित होत आहे, ज्याचा स्वामी {3} आहे."},
        {"gu", "🌟 {0} ({1}) મૂળ આધાર: વર્ગ લગ્ન {2} માં ઉદિત થાય છે, જેનો સ્વામી {3} છે."},
        {"kn", "🌟 {0} ({1}) ಮೂಲ ಅಡಿಪಾಯ: ವರ್ಗ ಲಗ್ನ {2}ದಲ್ಲಿ ಉದಯಿಸುತ್ತದೆ, ಇದರ ಅಧಿಪತಿ {3}."},
        {"ml", "🌟 {0} ({1}) അടിസ്ഥാനം: വർഗ്ഗ ലഗ്നം {2}-ൽ ഉദിക്കുന്നു, അധിപൻ {3}."},
        {"pa", "🌟 {0} ({1}) ਮੂਲ ਆਧਾਰ: ਵਰਗ ਲਗਨ {2} ਵਿੱਚ ਉਦੈ ਹੋ ਰਿਹਾ ਹੈ, ਜਿਸ ਦਾ ਸੁਆਮੀ {3} ਹੈ।"},
        {"or", "🌟 {0} ({1}) ମୂଳ ଭିତ୍ତି: ବର୍ଗ ଲଗ୍ନ {2}ରେ ଉଦିତ ହେଉଛି, ଯାହାର ସ୍ୱାମୀ {3}।"},
        {"de", "🌟 {0} ({1}) Fundament: Der Varga-Aszendent steigt in {2} auf, beherrscht von {3}."},
        {"es", "🌟 {0} ({1}) Base fundamental: El Lagna divisional asciende en {2}, regido por {3}."},
        {"fr", "🌟 {0} ({1}) Fondement: L'Ascendant divisionnaire s'élève en {2}, gouverné par {3}."},
        {"it", "🌟 {0} ({1}) Fondamento: Il Lagna divisionale sorge in {2}, governato da {3}."},
        {"mk", "🌟 {0} ({1}) Темел: Дивизискиот Асцендент е во {2}, управуван од {3}."},
        {"vi", "🌟 {0} ({1}) Nền tảng cốt lõi: Cung Mọc Varga nằm tại {2}, được cai quản bởi {3}."},
        {"en", "🌟 {0} ({1}) Core Foundation: The divisional Lagna rises in {2}, ruled by {3}."}};
    // Only Hindi and Bengali render the second sentence. It names the sign again, so {2} occurs
    // twice, and {5} is the translated life area.
    static const Forms longForm{
        {"hi", "🌟 {0} ({1}) मूल आधार: वर्ग लग्न {2} में उदित हो रहा है, जिसके स्वामी {3} भाव{4} में स्थित हैं। यह दर्शाता है कि "
               "आपका {5} {2} के स्वाभाविक संकल्प और शक्ति पर आधारित है।"},
        {"bn", "🌟 {0} ({1}) মূল ভিত্তি: বর্গ লগ্ন {2}-তে উদিত হচ্ছে, যার অধিপতি {3} ভাব{4}-এ অবস্থিত। এটি নির্দেশ করে যে "
               "আপনার {5} {2}-এর স্বাভাবিক সংকল্প ও শক্তির ওপর প্রতিষ্ঠিত।"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The chart key, such as "D9", is an identifier and goes into every language unchanged.
    const QString k = g(m, 1);
    const QString c = tx(gt(m, 2), in.lang);
    // Sign and lord go through their own resolvers rather than tx, as in a14 and a11.
    const QString s = signResolved(gt(m, 3), in.lang, in.code);
    const QString l = planetResolved(gt(m, 4), in.lang, in.code);
    const QString h = m.hasCaptured(5) ? g(m, 5) : QString();
    const QString yRaw = m.hasCaptured(6) ? gt(m, 6) : QString();
    // An absent or blank life area stays empty and is not sent to tx; the choice of the template
    // below depends on that.
    const QString y = yRaw.isEmpty() ? QString() : tx(yRaw, in.lang);
    // The blank travels with the number because the long templates write {4} right behind their
    // word for house. House 5 gives " 5", and a missing house leaves no double blank.
    const QString h2 = h.isEmpty() ? QString() : QLatin1Char(' ') + h;
    // These two codes must be those of the languages held in longForm. Adding a language there has
    // no effect until its code is admitted here too.
    if (!y.isEmpty() && (in.code == 0 || in.code == 1)) return longForm.fill(in.code, {k, c, s, l, h2, y});
    // The short templates use {0} to {3} only, so the house and the life area have no place in
    // this result. The same list order is kept so that the numbering agrees with longForm.
    return shortForm.fill(in.code, {k, c, s, l, h2, y});
}

// A26. A menu entry with an arrow.
Answer a26(const RuleInput &in) {
    const QString &t = in.t;
    // A cheap test of the ending spares most texts the pattern. The blank is required: "Menu ->"
    // goes on, "Menu->" is declined.
    if (!t.endsWith(QLatin1String(" ->")) && !t.endsWith(QStringLiteral(" →")) && !t.endsWith(QLatin1String(" >")))
        return std::nullopt;
    // The first group has to be lazy. A greedy one would take "Menu -" and leave just ">" as the
    // arrow.
    RE(re, R"(^(.*?)\s*(\->|→|>)$)", false);
    const auto m = re.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QString e = gt(m, 1);
    // Unlike tx, ask returns an optional, so a missing translation can be told from a text.
    const auto a = ask(e, in.lang);
    // An answer equal to the input also counts as none, so the entry stays open to other rules.
    if (!a || *a == e) return std::nullopt;
    // The arrow is put back as it was written, behind exactly one blank.
    return *a + QLatin1Char(' ') + g(m, 2);
}

// A27. "1. Varna (…) 1 Pt".
Answer a27(const RuleInput &in) {
    // Groups are the position, the name and the points. A bracketed remark after the name is
    // matched but not captured, so it is dropped from the result.
    RE(re, R"(^(\d+)\.\s*([A-Za-z\s]+?)(?:\s*\([^)]+\))?\s+(\d+)\s*Pts?$)", true);
    // Languages without an entry here, English and Vietnamese among them, get the "Pt" or "Pts"
    // ending built below.
    static const Forms pts{{"hi", "{0} अंक"},     {"mr", "{0} अंक"},     {"bn", "{0} পয়েন্ট"}, {"te", "{0} పాయింట్లు"},
                           {"ta", "{0} புள்ளிகள்"}, {"gu", "{0} ગુણ"},      {"kn", "{0} ಅಂಕಗಳು"},  {"ml", "{0} പോയിന്റ്"},
                           {"pa", "{0} ਅੰਕ"},     {"or", "{0} ପଏଣ୍ଟ"},    {"de", "{0} Pkt"},    {"es", "{0} Ptos"},
                           {"fr", "{0} Pts"},     {"it", "{0} Punti"},
                           {"mk", "{0} п."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString mm = g(m, 3);
    QString gp;
    // The sign of the code is tested before it is used as an index, and the order of the two
    // conditions matters. An empty slot means that the language has no template.
    if (in.code >= 0 && pts.tpl[in.code]) gp = pts.fill(in.code, {mm});
    else gp = mm + (mm == QLatin1String("1") ? QLatin1String(" Pt") : QLatin1String(" Pts"));
    // "2. Vashya (Control) 2 Pts" in Hindi becomes "2. ", the translated name, a blank and "2
    // अंक".
    return g(m, 1) + QLatin1String(". ") + tx(gt(m, 2), in.lang) + QLatin1Char(' ') + gp;
}

// A28. "A - B" or "A — B" with exactly two parts.
Answer a28(const RuleInput &in) {
    const QString em = QStringLiteral(" — ");
    // The em dash takes precedence when both occur: "A - B — C" splits into "A - B" and "C". The
    // blanks are part of the separator, so a hyphenated word is never split.
    const QString sep = in.t.contains(em) ? em : QStringLiteral(" - ");
    if (!in.t.contains(sep)) return std::nullopt;
    const QStringList parts = in.t.split(sep);
    // Three or more parts are declined, since it is not clear which dash divides the text: "A - B
    // - C" gets no answer here.
    if (parts.size() != 2) return std::nullopt;
    const QString a = parts[0].trimmed(), b = parts[1].trimmed();
    // Inside this function a2 and b2 are the two translations; the local a2 hides the rule of that
    // name.
    const auto a2 = ask(a, in.lang), b2 = ask(b, in.lang);
    if (!a2 && !b2) return std::nullopt;
    // A side without a translation keeps its trimmed original, and the separator that was found is
    // written back unchanged.
    return a2.value_or(a) + sep + b2.value_or(b);
}

// A29. "House 5 Wealth" → house label (word).
Answer a29(const RuleInput &in) {
    // Exactly one word of letters may follow the number, so "House 5 Wealth" fits and "House 5
    // Great Wealth" does not.
    RE(re, R"(^House\s*(\d+)\s+([A-Za-z]+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Going through an integer drops leading zeros, so "05" asks for the label of house 5. a7, in
    // contrast, uses the digits as written.
    const QString n = QString::number(readInt(m.capturedView(1)));
    return houseLabel(n, in.code) + QLatin1String(" (") + tx(gt(m, 2), in.lang) + QLatin1Char(')');
}

// A30. "Stress: Empty (Mars rules)".
Answer a30(const RuleInput &in) {
    // The lazy group ends at the first " rules)" that closes the text. The "Stress:" prefix is
    // optional and not captured.
    RE(re, R"(^(?:Stress:\s*)?Empty\s*\((.+?)\s+rules\)$)", true);
    static const Forms f{{"hi", "रिक्त ({0} स्वामी)"},  {"mr", "रिक्त ({0} स्वामी)"}, {"bn", "শূন্য ({0} অধিপতি)"},
                         {"te", "ఖాళీ ({0} అధిపతి)"},  {"ta", "காலி ({0} அதிபதி)"},  {"gu", "ખાલી ({0} સ્વામી)"},
                         {"kn", "ಖಾಲಿ ({0} ಅಧಿಪತಿ)"},   {"ml", "ശൂന്യം ({0} അധിപൻ)"}, {"pa", "ਖਾਲੀ ({0} ਸੁਆਮੀ)"},
                         {"or", "ଖାଲି ({0} ସ୍ୱାମୀ)"},   {"de", "Leer ({0} herrscht)"}, {"es", "Vacío ({0} rige)"},
                         {"fr", "Vide ({0} régit)"},   {"it", "Vuoto ({0} governa)"}, {"en", "Empty ({0} rules)"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString fpart = f.fill(in.code, {tx(gt(m, 1), in.lang)});
    // The prefix has to be looked for again because the pattern does not report it, and in lower
    // case because the pattern ignores case. It is translated separately and put in front, so both
    // spellings share one set of templates.
    if (in.t.toLower().startsWith(QLatin1String("stress:")))
        return tx(QStringLiteral("Stress"), in.lang) + QLatin1String(": ") + fpart;
    return fpart;
}

} // namespace

// The rule functions are local to this source file, so this list is the only way to reach them; a
// new rule does nothing until it is added here.
const std::vector<Rule> &rulesA1to30() {
    // The order is deliberate: a1 comes first and relies on its skip list to leave labels to a8,
    // a9, a10, a11 and a13. The vector is built once, on the first call, and the returned
    // reference stays valid for the rest of the program.
    static const std::vector<Rule> rules = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15,
                                            a16, a17, a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30};
    return rules;
}

} // namespace vt::dict
