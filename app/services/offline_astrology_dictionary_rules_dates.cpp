// Rules B1–B28 of the dictionary chain: dates, panchang times, medical and
// divisional-chart labels, counts.
#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;
// Declares a function-local static, so each rule compiles its pattern once, on its first call, and
// later calls reuse the object. A raw string is a single token to the preprocessor, so commas
// inside a pattern do not split the macro arguments.
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

// An optional group that took no part in the match comes back as an empty string here, so rules
// that must tell absence from content ask hasCaptured instead.
QString g(const QRegularExpressionMatch &m, int n) { return m.captured(n); }
// Used where a pattern ends a group with an open .+ or +?, which can pick up blanks at its edges
// that would spoil a dictionary lookup.
QString gt(const QRegularExpressionMatch &m, int n) { return m.captured(n).trimmed(); }

// "mon" -> "Mon"; a shorter group stays as written.
QString normalised(const QString &s) {
    // Keeps short input away from the slicing below. The date rules in this chain capture exactly
    // three letters for weekday and month, so they pass this check.
    if (s.size() < 3) return s;
    // Takes one letter plus the next two and discards the rest: "JAN" gives "J" + "an" = "Jan",
    // and "MONDAY" would give "Mon". This lets case-insensitive matches share one key spelling in
    // the weekday and month tables.
    return s.left(1).toUpper() + s.mid(1, 2).toLower();
}

// B1. "Mon, 5 Jan 2025".
Answer b1(const RuleInput &in) {
    // The comma is optional but a blank before the day is not, so "mon 5 jan 2025" matches and
    // "Mon,5 Jan 2025" does not. The month group takes three letters of any kind; whether they
    // name a month is left to the table lookup.
    RE(re, R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun),?\s+(\d{1,2})\s+([A-Za-z]{3})\s+(\d{4})$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The lookup uses the normalised spelling, but the fallback is the word as it was typed. A
    // weekday or month without an entry for this language therefore passes through unchanged and
    // the rule still answers.
    const QString w = weekdayTable().get(normalised(g(m, 1)), in.code).value_or(g(m, 1));
    const QString mo = monthNameTable().get(normalised(g(m, 3)), in.code).value_or(g(m, 3));
    // Day and year are copied as text, never converted to numbers, so "05" keeps its leading zero.
    // The comma after the weekday is written even if the input had none, and runs of blanks shrink
    // to one.
    return w + QLatin1String(", ") + g(m, 2) + QLatin1Char(' ') + mo + QLatin1Char(' ') + g(m, 4);
}

// B2. "5 Jan 2025".
Answer b2(const RuleInput &in) {
    // The line must begin with the day number, so text with a leading weekday cannot match here
    // and is left to B1. A trailing weekday fails at the end anchor and is left to B18.
    RE(re, R"(^(\d{1,2})\s+([A-Za-z]{3})\s+(\d{4})$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Same lookup and fallback as in B1: the table is asked for the normalised month, and a miss
    // keeps the input spelling.
    const QString mo = monthNameTable().get(normalised(g(m, 2)), in.code).value_or(g(m, 2));
    return g(m, 1) + QLatin1Char(' ') + mo + QLatin1Char(' ') + g(m, 3);
}

// B3. "Vulnerability: Low • Stress: Moderate".
Answer b3(const RuleInput &in) {
    // The first value is a single run of letters, so "Very Low" before the bullet makes the rule
    // decline. The second value takes the rest of the line, several words included.
    RE(re, R"(^Vulnerability:\s*([A-Za-z]+)\s*•\s*Stress:\s*(.+)$)", true);
    // Each form is a template whose {0} and {1} refer to positions in the list handed to fill.
    // Punctuation belongs to the template, which is how French gets its blank before the colon.
    static const Forms f{{"hi", "संवेदनशीलता: {0} • तनाव: {1}"},      {"mr", "संवेदनशीलता: {0} • ताण: {1}"},
                         {"bn", "দুর্বলতা: {0} • চাপ: {1}"},           {"te", "సున్నితత్వం: {0} • ఒత్తిడి: {1}"},
                         {"ta", "பாதிப்பு: {0} • அழுத்தம்: {1}"},      {"gu", "સંવેદનશીલતા: {0} • તણાવ: {1}"},
                         {"kn", "ಸಂವೇದನಾಶೀಲತೆ: {0} • ಒತ್ತಡ: {1}"},    {"ml", "ദുർബലത: {0} • സമ്മർദ്ദം: {1}"},
                         {"pa", "ਸੰਵੇਦਨਸ਼ੀਲਤਾ: {0} • ਤਣਾਅ: {1}"},     {"or", "ସମ୍ବେଦନଶୀଳତା: {0} • ଚାପ: {1}"},
                         {"de", "Anfälligkeit: {0} • Belastung: {1}"}, {"es", "Vulnerabilidad: {0} • Estrés: {1}"},
                         {"fr", "Vulnérabilité : {0} • Stress : {1}"}, {"it", "Vulnerabilità: {0} • Stress: {1}"},
                         {"mk", "Ранливост: {0} • Стрес: {1}"},        {"vi", "Mức dễ tổn thương: {0} • Áp lực: {1}"},
                         {"en", "Vulnerability: {0} • Stress: {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The list order fixes the slots: {0} is the vulnerability and {1} the stress. "Vulnerability:
    // Low • Stress: Moderate" passes "Low" and "Moderate" through tx separately, so each word is
    // looked up on its own.
    return f.fill(in.code, {tx(gt(m, 1), in.lang), tx(gt(m, 2), in.lang)});
}

// B4. "Planetary Stress: Empty (Mars rules)".
Answer b4(const RuleInput &in) {
    // The nested optional groups accept three spellings: "Planetary Stress: Empty (Mars rules)",
    // "Stress: Empty (Mars rules)" and plain "Empty (Mars rules)". All three yield the same
    // output, because every form supplies its own stress label and none keeps "Planetary".
    RE(re, R"(^(?:(?:Planetary\s+)?Stress:\s*)?Empty\s*\(([A-Za-z]+)\s+rules\)$)", true);
    static const Forms f{{"hi", "तनाव: खाली ({0} स्वामी)"},        {"mr", "ताण: रिकामे ({0} स्वामी)"},
                         {"bn", "চাপ: শূন্য ({0} অধিপতি)"},        {"te", "ఒత్తిడి: ఖాళీ ({0} అధిపతి)"},
                         {"ta", "அழுத்தம்: காலி ({0} அதிபதி)"},    {"gu", "તણાવ: ખાલી ({0} સ્વામી)"},
                         {"kn", "ಒತ್ತಡ: ಖಾಲಿ ({0} ಅಧಿಪತಿ)"},        {"ml", "സമ്മർദ്ദം: ശൂന്യം ({0} അധിപൻ)"},
                         {"pa", "ਤਣਾਅ: ਖਾਲੀ ({0} ਸੁਆਮੀ)"},         {"or", "ଚାପ: ଖାଲି ({0} ସ୍ୱାମୀ)"},
                         {"de", "Belastung: Leer ({0} herrscht)"}, {"vi", "Áp lực: Trống ({0} cai quản)"},
                         {"es", "Estrés: Vacío (rige {0})"},       {"fr", "Stress : Vide (régit {0})"},
                         {"it", "Stress: Vuoto (governa {0})"},    {"mk", "Стрес: Празно (владее {0})"},
                         {"en", "Stress: Empty ({0} rules)"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The only group that captures is the ruler's name; the label groups are non-capturing, so
    // adding a capturing one before it would shift this index.
    return f.fill(in.code, {tx(g(m, 1), in.lang)});
}

// B5. "D9 Resident  Grahas: …" (loose spacing; A37 takes the single blank).
Answer b5(const RuleInput &in) {
    // The \s+ between the words is what admits repeated blanks. The first group is one unbroken
    // run of letters and digits, such as "D9".
    RE(re, R"(^([A-Za-z0-9]+)\s+Resident\s+Grahas:\s*(.+)$)", true);
    static const Forms f{{"hi", "{0} निवासी ग्रह: {1}"},        {"mr", "{0} निवासी ग्रह: {1}"},   {"bn", "{0} নিবাসী গ্রহ: {1}"},
                         {"te", "{0} నివాస గ్రహాలు: {1}"},      {"ta", "{0} வசிக்கும் கிரகங்கள்: {1}"},
                         {"gu", "{0} નિવાસી ગ્રહો: {1}"},        {"kn", "{0} ನಿವಾಸಿ ಗ್ರಹಗಳು: {1}"},
                         {"ml", "{0} നിവാസി ഗ്രഹങ്ങൾ: {1}"},    {"pa", "{0} ਨਿਵਾਸੀ ਗ੍ਰਹਿ: {1}"},  {"or", "{0} ନିବାସୀ ଗ୍ରହ: {1}"},
                         {"de", "{0} Ansässige Grahas: {1}"},   {"es", "{0} Grahas residentes: {1}"},
                         {"fr", "{0} Grahas résidents : {1}"},  {"it", "{0} Graha residenti: {1}"},
                         {"mk", "{0} Присутни грахи: {1}"},     {"vi", "{0} Các hành tinh cư trú: {1}"},
                         {"en", "{0} Resident Grahas: {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The chart code goes in untouched, since it reads the same in each language. The text after
    // the colon is given to tx as one string, not split at its commas as in B7.
    return f.fill(in.code, {g(m, 1), tx(gt(m, 2), in.lang)});
}

// B6. "Anatomical Zone: …".
Answer b6(const RuleInput &in) {
    // At least one character must follow the colon, so a bare "Anatomical Zone:" label is declined
    // and not given an empty value.
    RE(re, R"(^Anatomical Zone:\s*(.+)$)", true);
    static const Forms f{{"hi", "शारीरिक अंग क्षेत्र: {0}"}, {"mr", "शारीरिक क्षेत्र: {0}"},     {"bn", "শারীরিক অঞ্চল: {0}"},
                         {"te", "శరీర భాగ ప్రాంతం: {0}"},    {"ta", "உடல் உறுப்புப் பகுதி: {0}"}, {"gu", "શારીરિક ક્ષેત્ર: {0}"},
                         {"kn", "ದೇಹದ ವಲಯ: {0}"},          {"ml", "ശരീര മേഖല: {0}"},          {"pa", "ਸਰੀਰਕ ਖੇਤਰ: {0}"},
                         {"or", "ଶାରୀରିକ କ୍ଷେତ୍ର: {0}"},     {"de", "Anatomische Zone: {0}"},   {"es", "Zona anatómica: {0}"},
                         {"fr", "Zone anatomique : {0}"},  {"it", "Zona anatomica: {0}"},     {"mk", "Анатомска зона: {0}"},
                         {"vi", "Vùng giải phẫu: {0}"},    {"en", "Anatomical Zone: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// B7. "Governed Organs: Brain, Scalp".
Answer b7(const RuleInput &in) {
    RE(re, R"(^Governed Organs:\s*(.+)$)", true);
    static const Forms f{{"hi", "नियंत्रित अंग: {0}"},        {"mr", "नियंत्रित अवयव: {0}"},     {"bn", "নিয়ন্ত্রিত অঙ্গ: {0}"},
                         {"te", "నియంత్రిత అవయవాలు: {0}"},   {"ta", "ஆளப்படும் உறுப்புகள்: {0}"}, {"gu", "નિયંત્રિત અંગો: {0}"},
                         {"kn", "ನಿಯಂತ್ರಿತ ಅಂಗಗಳು: {0}"},     {"ml", "നിയന്ത്രിത അവയവങ്ങൾ: {0}"},  {"pa", "ਨਿਯੰਤਰਿਤ ਅੰਗ: {0}"},
                         {"or", "ନିୟନ୍ତ୍ରିତ ଅଙ୍ଗ: {0}"},        {"de", "Beherrschte Organe: {0}"},  {"es", "Órganos regidos: {0}"},
                         {"fr", "Organes gouvernés : {0}"},  {"it", "Organi governati: {0}"},    {"mk", "Управувани органи: {0}"},
                         {"vi", "Các cơ quan chi phối: {0}"}, {"en", "Governed Organs: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The organs are handed to itemWise with the comma and the ", " joiner, not to tx as one
    // phrase as in B6. For "Brain, Scalp" this means the list does not need a dictionary entry of
    // its own as a whole.
    return f.fill(in.code, {itemWise(gt(m, 1), QStringLiteral(","), QStringLiteral(", "), in.lang)});
}

// B8. "Viewing: D9".
Answer b8(const RuleInput &in) {
    // Only "D" followed by digits is accepted, so a chart given by name, as in "Viewing: Navamsa",
    // falls through to later rules.
    RE(re, R"(^Viewing:\s*(D\d+)$)", true);
    static const Forms f{{"hi", "देख रहे हैं: {0}"}, {"mr", "पाहत आहात: {0}"},  {"bn", "দেখছেন: {0}"},
                         {"te", "చూస్తున్నది: {0}"}, {"ta", "பார்க்கிறீர்கள்: {0}"}, {"gu", "જોઈ રહ્યા છો: {0}"},
                         {"kn", "ವೀಕ್ಷಿಸುತ್ತಿರುವುದು: {0}"}, {"ml", "കാണുന്നത്: {0}"}, {"pa", "ਵੇਖ ਰਹੇ ਹੋ: {0}"},
                         {"or", "ଦେଖୁଛନ୍ତି: {0}"},   {"de", "Ansicht: {0}"},     {"es", "Viendo: {0}"},
                         {"fr", "Affichage : {0}"},  {"it", "Visualizzazione: {0}"}, {"mk", "Прегледувате: {0}"},
                         {"vi", "Đang xem: {0}"},    {"en", "Viewing: {0}"}};
    // With a single slot that takes the capture as it stands, the shared helper replaces the
    // match, test and fill steps written out in the rules above. Rules that translate or change
    // their capture cannot use it.
    return fillFirstGroup(re, in, f);
}

// B9. "9 Grahas Analyzed".
Answer b9(const RuleInput &in) {
    // Both "1 Graha Analyzed" and "9 Grahas Analyzed" match. The number is not inspected, so one
    // form per language serves all counts.
    RE(re, R"(^(\d+)\s+Grahas?\s+Analyzed$)", true);
    static const Forms f{{"hi", "{0} ग्रह विश्लेषित"},           {"mr", "{0} ग्रह विश्लेषित"},
                         {"bn", "{0}টি গ্রহ বিশ্লেষিত"},         {"te", "{0} గ్రహాలు విశ్లేషించబడ్డాయి"},
                         {"ta", "{0} கிரகங்கள் ஆய்வு செய்யப்பட்டன"}, {"gu", "{0} ગ્રહોનું વિશ્લેષણ"},
                         {"kn", "{0} ಗ್ರಹಗಳ ವಿಶ್ಲೇಷಣೆ"},          {"ml", "{0} ഗ്രഹങ്ങൾ വിശകലനം ചെയ്തു"},
                         {"pa", "{0} ਗ੍ਰਹਿ ਵਿਸ਼ਲੇਸ਼ਿਤ"},           {"or", "{0}ଟି ଗ୍ରହ ବିଶ୍ଳେଷିତ"},
                         {"de", "{0} Grahas analysiert"},       {"es", "{0} Grahas analizados"},
                         {"fr", "{0} Grahas analysés"},         {"it", "{0} Graha analizzati"},
                         {"mk", "{0} анализирани грахи"},       {"vi", "{0} hành tinh đã phân tích"},
                         {"en", "{0} Grahas Analyzed"}};
    return fillFirstGroup(re, in, f);
}

// B10. "Resident Grahas: Sun, Moon posited in House 5."
Answer b10(const RuleInput &in) {
    // The lazy first group stops at the first "posited in House", leaving the number to group 2.
    // The closing full stop is required, and the forms write their own sentence ending, such as
    // the danda in Hindi.
    RE(re, R"(^Resident Grahas:\s*(.+?)\s+posited\s+in\s+House\s*(\d+)\.$)", true);
    static const Forms f{{"hi", "निवासी ग्रह: {0} {1} में स्थित।"},          {"bn", "নিবাসী গ্রহ: {0} {1}-এ অবস্থিত।"},
                         {"te", "నివాస గ్రహాలు: {0} {1}లో ఉన్నారు."},        {"ta", "வசிக்கும் கிரகங்கள்: {0} {1}-இல் உள்ளன."},
                         {"mr", "निवासी ग्रह: {0} {1} मध्ये स्थित."},          {"gu", "નિવાસી ગ્રહો: {0} {1} માં સ્થિત."},
                         {"kn", "ನಿವಾಸಿ ಗ್ರಹಗಳು: {0} {1}ದಲ್ಲಿ ಸ್ಥಿತವಾಗಿವೆ."},   {"ml", "നിവാസി ഗ്രഹങ്ങൾ: {0} {1}-ൽ സ്ഥിതി ചെയ്യുന്നു."},
                         {"pa", "ਨਿਵਾਸੀ ਗ੍ਰਹਿ: {0} {1} ਵਿੱਚ ਸਥਿਤ।"},         {"or", "ନିବାସୀ ଗ୍ରହ: {0} {1}ରେ ସ୍ଥିତ।"},
                         {"de", "Ansässige Grahas: {0} im {1}."},          {"es", "Grahas residentes: {0} en la {1}."},
                         {"fr", "Grahas résidents : {0} dans la {1}."},    {"it", "Graha residenti: {0} nella {1}."},
                         {"mk", "Присутни грахи: {0} во {1}."},            {"vi", "Các hành tinh cư trú: {0} trong {1}."},
                         {"en", "Resident Grahas: {0} posited in House {2}."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString n = g(m, 2);
    // Three values are passed: {0} the translated grahas, {1} the localised house label, {2} the
    // bare number. Only the English form uses {2}, because it spells out "House" itself; the
    // others take the whole label through {1}. A new form should use one or the other, not both.
    return f.fill(in.code, {tx(g(m, 1), in.lang), houseLabel(n, in.code), n});
}

// B11. "House 5 is unoccupied in this Varga."
Answer b11(const RuleInput &in) {
    // The blank between "House" and the number is optional, so "House5" matches too, but the final
    // full stop is needed.
    RE(re, R"(^House\s*(\d+)\s+is\s+unoccupied\s+in\s+this\s+Varga\.$)", true);
    static const Forms f{{"hi", "इस वर्ग में {0} खाली है।"},           {"bn", "এই বর্গে {0} শূন্য।"},
                         {"te", "ఈ వర్గలో {0} ఖాళీగా ఉంది."},          {"ta", "இந்த வர்க்கத்தில் {0} காலியாக உள்ளது."},
                         {"mr", "या वर्गात {0} रिकामे आहे."},          {"gu", "આ વર્ગમાં {0} ખાલી છે."},
                         {"kn", "ಈ ವರ್ಗದಲ್ಲಿ {0} ಖಾಲಿಯಾಗಿದೆ."},        {"ml", "ഈ വർഗ്ഗത്തിൽ {0} ശൂന്യമാണ്."},
                         {"pa", "ਇਸ ਵਰਗ ਵਿੱਚ {0} ਖਾਲੀ ਹੈ।"},          {"or", "ଏହି ବର୍ଗରେ {0} ଖାଲି ଅଛି।"},
                         {"de", "{0} ist in diesem Varga unbesetzt."}, {"mk", "{0} е празна во оваа Варга."},
                         {"vi", "{0} trống trong Varga này."},       {"es", "La {0} está desocupada en este Varga."},
                         {"fr", "La {0} est inoccupée dans ce Varga."}, {"it", "La {0} è vuota in questo Varga."},
                         {"en", "House {1} is unoccupied in this Varga."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The slots differ from B10: here {0} is the house label and {1} the bare number. Only the
    // English form uses {1}, writing "House 5" from its own word and the digit.
    return f.fill(in.code, {houseLabel(g(m, 1), in.code), g(m, 1)});
}

// B12. "D9 Planetary Placements & Dignities".
Answer b12(const RuleInput &in) {
    // Accepts the plain and the full-width ampersand, with or without blanks around it. The sign
    // in the output comes from the form, so a full-width one in the input is not carried over.
    RE(re, R"(^([A-Z0-9]+)\s+Planetary\s+Placements\s*[&＆]\s*Dignities$)", true);
    static const Forms f{{"hi", "{0} ग्रह स्थितियाँ एवं गरिमाएँ"},         {"mr", "{0} ग्रह स्थिती आणि प्रतिष्ठा"},
                         {"bn", "{0} গ্রহের অবস্থান ও মর্যাদা"},        {"te", "{0} గ్రహ స్థానాలు & గౌరవాలు"},
                         {"ta", "{0} கிரக நிலைகள் & கண்ணியங்கள்"},     {"gu", "{0} ગ્રહ સ્થિતિઓ અને ગરિમા"},
                         {"kn", "{0} ಗ್ರಹ ಸ್ಥಾನಗಳು ಮತ್ತು ಘನತೆಗಳು"},      {"ml", "{0} ഗ്രഹസ്ഥാനങ്ങളും അന്തസ്സുകളും"},
                         {"pa", "{0} ਗ੍ਰਹਿ ਸਥਿਤੀਆਂ ਅਤੇ ਮਰਿਆਦਾ"},       {"or", "{0} ଗ୍ରହ ସ୍ଥିତି ଓ ମର୍ଯ୍ୟାଦା"},
                         {"de", "{0} Planetenstellungen & Würden"},     {"es", "{0} Posiciones planetarias y dignidades"},
                         {"fr", "{0} Positions planétaires et dignités"}, {"it", "{0} Posizioni planetarie e dignità"},
                         {"mk", "{0} Планетарни положби и достоинства"}, {"vi", "{0} Vị trí hành tinh & Phẩm giá"},
                         {"en", "{0} Planetary Placements & Dignities"}};
    return fillFirstGroup(re, in, f);
}

// B13. "Parashari Classical Predictions (D9 Navamsa)".
Answer b13(const RuleInput &in) {
    // Splits the parentheses at the first blank: "(D9 Navamsa)" gives "D9" and "Navamsa". The
    // second group runs to the closing parenthesis, so a name of several words stays whole.
    RE(re, R"(^Parashari Classical Predictions\s*\(([A-Z0-9]+)\s+([^)]+)\)$)", true);
    static const Forms f{{"hi", "पाराशरी शास्त्रीय भविष्यवाणियाँ ({0} {1})"},    {"mr", "पाराशरी शास्त्रीय भविष्य ({0} {1})"},
                         {"bn", "পরাশরী শাস্ত্রীয় ভবিষ্যদ্বাণী ({0} {1})"},     {"te", "పరాశరీ శాస్త్రీయ ఫలితాలు ({0} {1})"},
                         {"ta", "பராசரி சாஸ்திரிய பலன்கள் ({0} {1})"},        {"gu", "પારાશરી શાસ્ત્રીય ભવિષ્યવાણી ({0} {1})"},
                         {"kn", "ಪರಾಶರಿ ಶಾಸ್ತ್ರೀಯ ಭವಿಷ್ಯ ({0} {1})"},          {"ml", "പരാശരി ശാസ്ത്രീയ പ്രവചനങ്ങൾ ({0} {1})"},
                         {"pa", "ਪਾਰਾਸ਼ਰੀ ਸ਼ਾਸਤਰੀ ਭਵਿੱਖਬਾਣੀਆਂ ({0} {1})"},      {"or", "ପରାଶରୀ ଶାସ୍ତ୍ରୀୟ ଭବିଷ୍ୟବାଣୀ ({0} {1})"},
                         {"de", "Klassische Parashari-Vorhersagen ({0} {1})"}, {"es", "Predicciones clásicas parashari ({0} {1})"},
                         {"fr", "Prédictions classiques parashari ({0} {1})"}, {"it", "Previsioni classiche parashari ({0} {1})"},
                         {"mk", "Класични парашари предвидувања ({0} {1})"},  {"vi", "Dự đoán cổ điển Parashari ({0} {1})"},
                         {"en", "Parashari Classical Predictions ({0} {1})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Only the chart's name is translated; the code before it is copied.
    return f.fill(in.code, {g(m, 1), tx(g(m, 2), in.lang)});
}

// The until-then words: Indic forms put the word after the time.
struct UntilWords {
    // The strings carry their own blanks, so callers join them without adding any. In Indic
    // entries "until" is a suffix and "then" already contains the until word; in the others
    // "until" is a prefix and "then" holds only the connector. Mixing the two layouts would double
    // or lose a word.
    const char *code, *until, *then;
};
// English must stay at index 16, the last of the seventeen entries, because untilFor falls back to
// that fixed position. Adding a language before it means changing that index as well.
const UntilWords kUntil[] = {
    {"hi", " तक", " तक, फिर "},           {"bn", " পর্যন্ত", " পর্যন্ত, তারপর "}, {"te", " వరకు", " వరకు, ఆపై "},
    {"ta", " வரை", " வரை, பிறகு "},        {"mr", " पर्यंत", " पर्यंत, नंतर "},   {"gu", " સુધી", " સુધી, પછી "},
    {"kn", " ವರೆಗೆ", " ವರೆಗೆ, ನಂತರ "},      {"ml", " വരെ", " വരെ, പിന്നീട് "},    {"pa", " ਤੱਕ", " ਤੱਕ, ਫਿਰ "},
    {"or", " ପର୍ଯ୍ୟନ୍ତ", " ପର୍ଯ୍ୟନ୍ତ, ତାପରେ "}, {"de", "Bis ", ", dann "},           {"es", "Hasta ", ", luego "},
    {"fr", "Jusqu'à ", ", puis "},         {"it", "Fino alle ", ", poi "},        {"mk", "До ", ", потоа "},
    {"vi", "Đến ", ", sau đó "},           {"en", "Till ", ", then "},
};
// A linear search by language string. The returned reference points into a static array, so
// callers may hold it without copying.
const UntilWords &untilFor(const QString &lang) {
    for (const UntilWords &u : kUntil)
        if (lang == QLatin1String(u.code)) return u;
    // An unlisted language gets the English words, so callers need no check for a missing entry.
    return kUntil[16];
}

// B14. A line whose connector is already Indic while the next name is English.
Answer b14(const RuleInput &in) {
    // The alternatives repeat the "then" texts of the ten Indic entries in kUntil, without their
    // outer blanks. Rewording an entry there needs the same change here, or lines with the new
    // wording no longer match. The name must be a single Latin word, so a two-word name makes the
    // rule decline.
    RE(re,
       R"(^(.*?)(পর্যন্ত,\s*তারপর|तक,\s*फिर|వరకు,\s*ఆపై|வரை,\s*பிறகு|पर्यंत,\s*नंतर|સુધી,\s*પછી|ವರೆಗೆ,\s*ನಂತರ|വരെ,\s*പിന്നീട്|ਤੱਕ,\s*ਫਿਰ|ପର୍ଯ୍ୟନ୍ତ,\s*ତାପରେ)\s+([A-Za-z]+)(\s*>)?$)",
       true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Time and connector are copied back and only the name is translated. In "10:45 AM तक, फिर
    // Bharani >" group 1 is "10:45 AM " with its trailing blank, which is why none is added before
    // group 2. A trailing arrow is rewritten with exactly one blank before it.
    return g(m, 1) + g(m, 2) + QLatin1Char(' ') + tx(gt(m, 3), in.lang) +
           (m.hasCaptured(4) ? QStringLiteral(" >") : QString());
}

// B15. "Till 10:45 AM".
Answer b15(const RuleInput &in) {
    // Each parenthesis is optional by itself and lies outside the group, so "(Till 10:45 AM)"
    // loses both. The time is matched by its characters only; hours and minutes are not
    // range-checked.
    RE(re, R"(^\(?Till\s+([0-9:]+\s*[AP]M)\)?$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const UntilWords &u = untilFor(in.lang);
    const QString t = g(m, 1);
    // The side is chosen by in.code but the words by in.lang, so both must name the same language.
    // Hindi gives "10:45 AM" + " तक", German "Bis " + "10:45 AM".
    return isIndic(in.code) ? t + QString::fromUtf8(u.until) : QString::fromUtf8(u.until) + t;
}

// Restores the optional trailing marker as " >" however it was spaced in the input, or adds
// nothing when the group did not match.
QString arrow(const QRegularExpressionMatch &m, int n) { return m.hasCaptured(n) ? QStringLiteral(" >") : QString(); }

// B16. "Till 10:45 AM, then Bharani".
Answer b16(const RuleInput &in) {
    // The name group is lazy so that a closing ">" lands in group 3. A greedy group would swallow
    // it, since group 3 is optional, and the marker would then be sent to tx as part of the name.
    RE(re, R"(^Till\s+([0-9:]+\s*[AP]M),\s+then\s+(.+?)(\s*>)?$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const UntilWords &u = untilFor(in.lang);
    const QString t = g(m, 1), x = tx(gt(m, 2), in.lang);
    // No "until" is added here because the Indic "then" begins with that word: "10:45 AM" + " तक,
    // फिर " + name. The line below needs both parts: "Bis " + "10:45 AM" + ", dann " + name.
    if (isIndic(in.code)) return t + QString::fromUtf8(u.then) + x + arrow(m, 3);
    return QString::fromUtf8(u.until) + t + QString::fromUtf8(u.then) + x + arrow(m, 3);
}

// B17. "10:45 AM, then Bharani".
Answer b17(const RuleInput &in) {
    // Begins at the time itself, so a line starting with "Till" cannot match and the two rules do
    // not compete.
    RE(re, R"(^([0-9:]+\s*[AP]M),\s+then\s+(.+?)(\s*>)?$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const UntilWords &u = untilFor(in.lang);
    // One expression serves both layouts, as the input has no "Till" to render. Indic output still
    // gains the until word, since it is part of "then": "10:45 AM तक, फिर …" against "10:45 AM,
    // dann …" in German.
    return g(m, 1) + QString::fromUtf8(u.then) + tx(gt(m, 2), in.lang) + arrow(m, 3);
}

// B18. "5 Jan 2025, Sunday": the month as in B2, the weekday translated.
Answer b18(const RuleInput &in) {
    // The case flag makes no difference here: the pattern has no literal letters, and its classes
    // list both cases. The last word may have any length, so a full weekday name fits.
    RE(re, R"(^(\d{1,2})\s+([A-Za-z]{3})\s+(\d{4}),\s*([A-Za-z]+)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString mo = monthNameTable().get(normalised(g(m, 2)), in.code).value_or(g(m, 2));
    // The weekday goes through tx and not through the table B1 uses, because it arrives as a full
    // name and not as a three-letter key. It is passed in its original case.
    return g(m, 1) + QLatin1Char(' ') + mo + QLatin1Char(' ') + g(m, 3) + QLatin1String(", ") + tx(g(m, 4), in.lang);
}

// B19. "Vaara: Monday (Somavara)" — the parenthesised word is dropped.
Answer b19(const RuleInput &in) {
    RE(re, R"(^Vaara:\s*([A-Za-z]+)\s*\(([A-Za-z]+)\)$)", true);
    // Lists ten Indic languages and English only. For any other code the result depends on how
    // fill treats a missing entry.
    static const Forms f{{"hi", "वार: {0}"}, {"mr", "वार: {0}"},  {"bn", "বার: {0}"},  {"te", "వారం: {0}"},
                         {"ta", "கிழமை: {0}"}, {"gu", "વાર: {0}"}, {"kn", "ವಾರ: {0}"},  {"ml", "ആഴ്ച: {0}"},
                         {"pa", "ਵਾਰ: {0}"}, {"or", "ବାର: {0}"},  {"en", "Vaara: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {tx(g(m, 1), in.lang)});
}

// B20. "Chaitra (Amanta)".
Answer b20(const RuleInput &in) {
    // Limited to the two month systems, so other "Word (Word)" lines pass on. B25 has the same
    // general shape but answers only for sign names.
    RE(re, R"(^([A-Za-z]+)\s*\((Amanta|Purnimanta)\)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The dictionary is asked for the longer phrase, "Amanta Month", not the bare word. ask can
    // report a miss, and then the word from the input is kept, so the parentheses are never left
    // empty.
    const QString s = ask(g(m, 2) + QStringLiteral(" Month"), in.lang).value_or(g(m, 2));
    return tx(g(m, 1), in.lang) + QLatin1String(" (") + s + QLatin1Char(')');
}

// B21. The general angular pillars sentence: one fixed sentence per language.
Answer b21(const RuleInput &in) {
    // A case-sensitive substring test, not an anchored pattern: the phrase may stand anywhere in
    // the line, with an icon before it or other text after it.
    if (!in.t.contains(QLatin1String("Auspicious Angular Pillars: Kendras"))) return std::nullopt;
    static const Forms f{
        {"hi", "🏛️ शुभ कोणीय आधारस्तंभ: केंद्र (1, 4, 7, 10) जीवन की स्थिरता प्रदान करते हैं तथा त्रिकोण (5, 9) दैवीय कृपा और "
               "बुद्धि को जाग्रत करते हैं।"},
        {"bn", "🏛️ শুভ কৌণিক স্তম্ভ: কেন্দ্র (১, ৪, ৭, ১০) জীবনে স্থিতিশীলতা প্রদান করে এবং ত্রিকোণ (৫, ৯) দৈবী কৃপা ও "
               "প্রজ্ঞা জাগ্রত করে।"},
        {"te", "🏛️ శుభ కోణ స్తంభాలు: కేంద్రాలు (1, 4, 7, 10) జీవితానికి స్థిరత్వాన్ని ఇస్తాయి, త్రికోణాలు (5, 9) దైవ కృపను, "
               "జ్ఞానాన్ని మేల్కొలుపుతాయి."},
        {"ta", "🏛️ சுப கோண தூண்கள்: கேந்திரங்கள் (1, 4, 7, 10) வாழ்க்கைக்கு நிலைத்தன்மை அளிக்கின்றன, திரிகோணங்கள் (5, 9) "
               "தெய்வீக அருளையும் ஞானத்தையும் எழுப்புகின்றன."},
        {"mr", "🏛️ शुभ कोनीय आधारस्तंभ: केंद्र (1, 4, 7, 10) जीवनाला स्थिरता देतात आणि त्रिकोण (5, 9) दैवी कृपा व बुद्धी "
               "जागृत करतात."},
        {"gu", "🏛️ શુભ કોણીય આધારસ્તંભ: કેન્દ્ર (૧, ૪, ૭, ૧૦) જીવનને સ્થિરતા આપે છે અને ત્રિકોણ (૫, ૯) દૈવી કૃપા અને બુદ્ધિ "
               "જાગૃત કરે છે."},
        {"kn", "🏛️ ಶುಭ ಕೋನೀಯ ಆಧಾರಸ್ತಂಭಗಳು: ಕೇಂದ್ರಗಳು (1, 4, 7, 10) ಜೀವನಕ್ಕೆ ಸ್ಥಿರತೆ ನೀಡುತ್ತವೆ ಮತ್ತು ತ್ರಿಕೋನಗಳು (5, 9) ದೈವ "
               "ಕೃಪೆ ಹಾಗೂ ಜ್ಞಾನವನ್ನು ಜಾಗೃತಗೊಳಿಸುತ್ತವೆ."},
        {"ml", "🏛️ ശുഭ കോണീയ തൂണുകൾ: കേന്ദ്രങ്ങൾ (1, 4, 7, 10) ജീവിതത്തിന് സ്ഥിരത നൽകുന്നു, ത്രികോണങ്ങൾ (5, 9) ദൈവകൃപയും "
               "ജ്ഞാനവും ഉണർത്തുന്നു."},
        {"pa", "🏛️ ਸ਼ੁਭ ਕੋਣੀ ਥੰਮ੍ਹ: ਕੇਂਦਰ (1, 4, 7, 10) ਜੀਵਨ ਨੂੰ ਸਥਿਰਤਾ ਦਿੰਦੇ ਹਨ ਅਤੇ ਤ੍ਰਿਕੋਣ (5, 9) ਦੈਵੀ ਕਿਰਪਾ ਅਤੇ ਬੁੱਧੀ ਨੂੰ "
               "ਜਗਾਉਂਦੇ ਹਨ।"},
        {"or", "🏛️ ଶୁଭ କୋଣୀୟ ସ୍ତମ୍ଭ: କେନ୍ଦ୍ର (୧, ୪, ୭, ୧୦) ଜୀବନକୁ ସ୍ଥିରତା ଦିଏ ଏବଂ ତ୍ରିକୋଣ (୫, ୯) ଦୈବୀ କୃପା ଓ ବୁଦ୍ଧିକୁ ଜାଗ୍ରତ "
               "କରେ।"},
        {"de", "🏛️ Glückverheißende Winkelsäulen: Kendras (1, 4, 7, 10) geben dem Leben Stabilität, und Trikonas (5, 9) "
               "erwecken göttliche Gnade und Weisheit."},
        {"es", "🏛️ Pilares angulares auspiciosos: los Kendras (1, 4, 7, 10) dan estabilidad a la vida y los Trikonas (5, 9) "
               "despiertan la gracia divina y la sabiduría."},
        {"fr", "🏛️ Piliers angulaires bénéfiques : les Kendras (1, 4, 7, 10) apportent la stabilité à la vie et les Trikonas "
               "(5, 9) éveillent la grâce divine et la sagesse."},
        {"it", "🏛️ Pilastri angolari favorevoli: i Kendra (1, 4, 7, 10) danno stabilità alla vita e i Trikona (5, 9) "
               "risvegliano la grazia divina e la saggezza."},
        {"mk", "🏛️ Поволни аголни столбови: Кендрите даваат стабилност во животот, а Триконите будат божествена милост и "
               "мудрост."},
        {"vi", "🏛️ Trụ cột góc cát tường: Các Kendra (1, 4, 7, 10) mang lại sự ổn định cho cuộc sống và các Trikona (5, 9) "
               "đánh thức ân điển thiêng liêng cùng trí tuệ."},
        {"en", "{0}"}};
    // Only the English form has a slot, so English returns the input line unchanged. The other
    // forms are complete sentences and ignore the argument; nothing from the input, house numbers
    // included, reaches them.
    return f.fill(in.code, {in.t});
}

// B22. "Awakening Rule: …".
Answer b22(const RuleInput &in) {
    RE(re, R"(^Awakening Rule:\s*(.+)$)", true);
    static const Forms f{{"hi", "जागृति नियम: {0}"},   {"mr", "जागृती नियम: {0}"},    {"bn", "জাগরণ নিয়ম: {0}"},
                         {"te", "జాగృతి నియమం: {0}"},  {"ta", "விழிப்பு விதி: {0}"},   {"gu", "જાગૃતિ નિયમ: {0}"},
                         {"kn", "ಜಾಗೃತಿ ನಿಯಮ: {0}"},    {"ml", "ഉണർവ് നിയമം: {0}"},    {"pa", "ਜਾਗ੍ਰਿਤੀ ਨਿਯਮ: {0}"},
                         {"or", "ଜାଗରଣ ନିୟମ: {0}"},    {"de", "Erweckungsregel: {0}"}, {"es", "Regla de activación: {0}"},
                         {"fr", "Règle d'éveil : {0}"}, {"it", "Regola del risveglio: {0}"},
                         {"mk", "Правило за будење: {0}"}, {"vi", "Quy tắc đánh thức: {0}"}, {"en", "Awakening Rule: {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The rule text is looked up as one phrase; the prefix is translated by the form, whatever tx
    // returns for the rest.
    return f.fill(in.code, {tx(gt(m, 1), in.lang)});
}

// B23. "7 Years".
Answer b23(const RuleInput &in) {
    // Takes whole numbers only: "7 Years" and "1 Year" match, while "7.5 Years" fails at the start
    // anchor and is left to other rules.
    RE(re, R"(^(\d+)\s+Years?$)", true);
    static const Forms f{{"hi", "{0} वर्ष"},        {"mr", "{0} वर्षे"},     {"bn", "{0} বছর"},     {"te", "{0} సంవత్సరాలు"},
                         {"ta", "{0} ஆண்டுகள்"},    {"gu", "{0} વર્ષ"},      {"kn", "{0} ವರ್ಷಗಳು"},  {"ml", "{0} വർഷം"},
                         {"pa", "{0} ਸਾਲ"},         {"or", "{0} ବର୍ଷ"},      {"de", "{0} Jahre"},   {"es", "{0} años"},
                         {"fr", "{0} ans"},         {"it", "{0} anni"},     {"mk", "{0} години"},  {"vi", "{0} năm"},
                         {"en", "{0} Years"}};
    return fillFirstGroup(re, in, f);
}

// B24. "Age 12".
Answer b24(const RuleInput &in) {
    // A parenthesised note after the age is accepted so that the line still matches, but the forms
    // have no slot for it: "Age 12 (note)" gives the same result as "Age 12". Some forms, such as
    // Hindi and Marathi, add a word for years after the number.
    RE(re, R"(^Age\s+(\d+)(?:\s*\(([^\)]+)\))?$)", true);
    static const Forms f{{"hi", "आयु {0} वर्ष"},   {"mr", "वय {0} वर्षे"},  {"gu", "ઉંમર {0} વર્ષ"}, {"pa", "ਉਮਰ {0} ਸਾਲ"},
                         {"or", "ବୟସ {0} ବର୍ଷ"},   {"bn", "বয়স {0}"},     {"te", "వయస్సు {0}"},   {"ta", "வயது {0}"},
                         {"kn", "ವಯಸ್ಸು {0}"},     {"ml", "പ്രായം {0}"},   {"de", "Alter {0}"},   {"es", "Edad {0}"},
                         {"fr", "Âge {0}"},        {"it", "Età {0}"},     {"mk", "Возраст {0}"}, {"vi", "Tuổi {0}"},
                         {"en", "Age {0}"}};
    return fillFirstGroup(re, in, f);
}

// The sign name of a word matching a sign key exactly or ignoring case, for
// rules that only apply to signs.
std::optional<QString> signWord(const QString &w, int code) {
    // Decides whether the word is a sign at all. A non-sign gives no answer, so the calling rule
    // declines and the text stays open to others.
    if (!signTable().hasKeyIgnoringCase(w)) return std::nullopt;
    // The exact spelling is tried first and the case-insensitive lookup only after it, so an exact
    // key wins over one that differs in case.
    if (auto s = signTable().get(w, code)) return s;
    if (auto s = signTable().getIgnoringCase(w, code)) return s;
    // Reached when the word is a known sign but has no text for this language. Returning it as
    // written still counts as an answer, which keeps later rules from handling it.
    return w;
}

// B25. "Leo (Simha)" — the sign alone.
Answer b25(const RuleInput &in) {
    // The shape alone is very general, any word followed by one in parentheses, so a match proves
    // little until signWord has tested the first word.
    RE(re, R"(^([A-Za-z]+)\s*\(([A-Za-z]+)\)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // An empty result from signWord is passed straight on as "no match", so a line whose first
    // word is not a sign is left alone.
    return signWord(g(m, 1), in.code);
}

// B26. "Showing 20 of 300".
Answer b26(const RuleInput &in) {
    RE(re, R"(^Showing\s+(\d+)\s+of\s+(\d+)$)", true);
    // Numbered slots let a language reverse the order: for "Showing 20 of 300", {0} is 20 and {1}
    // is 300, and Hindi puts the total first, "300 में से 20 प्रदर्शित". Swapping the slots in a
    // form would exchange shown count and total.
    static const Forms f{{"hi", "{1} में से {0} प्रदर्शित"},       {"bn", "{1}টির মধ্যে {0}টি দেখানো হচ্ছে"},
                         {"te", "{1}లో {0} చూపబడుతున్నాయి"},     {"ta", "{1}-இல் {0} காட்டப்படுகின்றன"},
                         {"mr", "{1} पैकी {0} दाखवले"},          {"gu", "{1} માંથી {0} દર્શાવ્યા"},
                         {"kn", "{1}ರಲ್ಲಿ {0} ತೋರಿಸಲಾಗಿದೆ"},       {"ml", "{1}-ൽ {0} കാണിക്കുന്നു"},
                         {"pa", "{1} ਵਿੱਚੋਂ {0} ਦਿਖਾਏ"},          {"or", "{1}ରୁ {0} ପ୍ରଦର୍ଶିତ"},
                         {"de", "{0} von {1} angezeigt"},       {"es", "Mostrando {0} de {1}"},
                         {"fr", "Affichage de {0} sur {1}"},    {"it", "Visualizzati {0} di {1}"},
                         {"mk", "Прикажани {0} од {1}"},        {"vi", "Hiển thị {0} trên {1}"},
                         {"en", "Showing {0} of {1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {g(m, 1), g(m, 2)});
}

// B27. "300 Verified Global Birth Profiles (AA Birth-Time Standard)".
Answer b27(const RuleInput &in) {
    // The standard in parentheses is optional in the input, but each form writes it out. "300
    // Verified Global Birth Profiles" therefore comes back with the suffix added, in English too.
    RE(re, R"(^(\d+)\s+Verified\s+Global\s+Birth\s+Profiles(?:\s*\(AA Birth-Time Standard\))?$)", true);
    static const Forms f{
        {"hi", "{0} सत्यापित वैश्विक जन्म प्रोफ़ाइल (AA जन्म-समय मानक)"},
        {"bn", "{0}টি যাচাইকৃত বৈশ্বিক জন্ম প্রোফাইল (AA জন্ম-সময় মান)"},
        {"te", "{0} ధృవీకరించిన ప్రపంచ జన్మ ప్రొఫైల్స్ (AA జనన-సమయ ప్రమాణం)"},
        {"ta", "{0} சரிபார்க்கப்பட்ட உலகளாவிய பிறப்பு விவரங்கள் (AA பிறப்பு-நேர தரநிலை)"},
        {"mr", "{0} सत्यापित जागतिक जन्म प्रोफाइल (AA जन्म-वेळ मानक)"},
        {"gu", "{0} ચકાસાયેલ વૈશ્વિક જન્મ પ્રોફાઇલ (AA જન્મ-સમય માપદંડ)"},
        {"kn", "{0} ಪರಿಶೀಲಿತ ಜಾಗತಿಕ ಜನ್ಮ ಪ್ರೊಫೈಲ್‌ಗಳು (AA ಜನನ-ಸಮಯ ಮಾನದಂಡ)"},
        {"ml", "{0} സ്ഥിരീകരിച്ച ആഗോള ജനന പ്രൊഫൈലുകൾ (AA ജനന-സമയ മാനദണ്ഡം)"},
        {"pa", "{0} ਪ੍ਰਮਾਣਿਤ ਵਿਸ਼ਵ ਜਨਮ ਪ੍ਰੋਫਾਈਲ (AA ਜਨਮ-ਸਮਾਂ ਮਿਆਰ)"},
        {"or", "{0} ଯାଞ୍ଚିତ ବିଶ୍ୱ ଜନ୍ମ ପ୍ରୋଫାଇଲ (AA ଜନ୍ମ-ସମୟ ମାନକ)"},
        {"de", "{0} verifizierte weltweite Geburtsprofile (AA-Geburtszeit-Standard)"},
        {"es", "{0} perfiles natales globales verificados (estándar de hora natal AA)"},
        {"fr", "{0} profils de naissance mondiaux vérifiés (norme d'heure de naissance AA)"},
        {"it", "{0} profili natali globali verificati (standard dell'ora di nascita AA)"},
        {"mk", "{0} потврдени глобални родови профили (AA стандард за време на раѓање)"},
        {"vi", "{0} hồ sơ sinh toàn cầu đã xác minh (Tiêu chuẩn giờ sinh AA)"},
        {"en", "{0} Verified Global Birth Profiles (AA Birth-Time Standard)"}};
    return fillFirstGroup(re, in, f);
}

// B28. "Print D9".
Answer b28(const RuleInput &in) {
    RE(re, R"(^Print\s+(D\d+)$)", true);
    static const Forms f{{"hi", "प्रिंट {0}"},  {"mr", "प्रिंट {0}"},   {"de", "{0} drucken"}, {"bn", "প্রিন্ট {0}"},
                         {"te", "ప్రింట్ {0}"}, {"ta", "அச்சிடு {0}"},  {"gu", "પ્રિન્ટ {0}"},  {"kn", "ಮುದ್ರಿಸು {0}"},
                         {"ml", "പ്രിന്റ് {0}"}, {"pa", "ਪ੍ਰਿੰਟ {0}"},   {"or", "ପ୍ରିଣ୍ଟ {0}"},  {"es", "Imprimir {0}"},
                         {"fr", "Imprimer {0}"}, {"it", "Stampa {0}"}, {"mk", "Печати {0}"},  {"vi", "In {0}"},
                         {"en", "Print {0}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern ignores case, so "print d9" matches as well; upper-casing makes the output "D9"
    // either way. This change to the capture is why the rule fills the form itself and does not
    // call fillFirstGroup.
    return f.fill(in.code, {g(m, 1).toUpper()});
}

} // namespace

// signWord sits in the unnamed namespace and cannot be linked from other source files. This
// wrapper gives them the same sign test and fallbacks.
std::optional<QString> signWordForRules(const QString &w, int code) { return signWord(w, code); }

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid and callers share one vector.
const std::vector<Rule> &rulesB1to28() {
    // The position follows the rule number: B1 is at index 0 and B28 at index 27. A rule declines
    // by returning nullopt, so a new one must be added here to take part and should decline all
    // text it does not fully recognise.
    static const std::vector<Rule> rules = {b1,  b2,  b3,  b4,  b5,  b6,  b7,  b8,  b9,  b10, b11, b12, b13, b14,
                                            b15, b16, b17, b18, b19, b20, b21, b22, b23, b24, b25, b26, b27, b28};
    return rules;
}

} // namespace vt::dict
