// Rules B29–B57, the end of the dictionary chain: divisional-chart and annual
// chart sentences, icon and bullet lines, bare names, planet-in-sign phrases
// and lists.
#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {
namespace {

using Answer = std::optional<QString>;
// The regex is a static inside the rule that uses it, so it is built on the rule's first call and
// kept, and the many rules can all call theirs "re" without a clash. A comma inside the raw string
// does not split the macro's arguments, since a literal is one token.
#define RE(name, pattern, icase) static const QRegularExpression name = jsRegex(pattern, icase)

// Both give an empty string for a group that took no part in the match. gt is for groups such as
// (.+) or [^\)]+ that can take in spaces at their edges, which would otherwise spoil a table
// lookup.
QString g(const QRegularExpressionMatch &m, int n) { return m.captured(n); }
QString gt(const QRegularExpressionMatch &m, int n) { return m.captured(n).trimmed(); }

// B29. "House 5 is unoccupied in this Varga" (loose form, no house name).
Answer b29(const RuleInput &in) {
    // The space after "House" and the final period are both optional. The house number is the one
    // capture and becomes {0} in the forms.
    RE(re, R"(^House\s*(\d+)\s+is unoccupied in this Varga\.?$)", true);
    // The number sits inside the sentence at a different place in each language, so the whole
    // sentence is stored with a mark instead of being glued together from pieces.
    static const Forms f{{"hi", "इस वर्ग में भाव {0} रिक्त (ग्रहविहीन) है।"},     {"bn", "এই বর্গে {0}ম ভাব গ্রহশূন্য।"},
                         {"te", "ఈ వర్గలో {0}వ భావం ఖాళీగా ఉంది."},           {"ta", "இந்த வர்க்கத்தில் {0}-ஆம் வீடு காலியாக உள்ளது."},
                         {"kn", "ಈ ವರ್ಗದಲ್ಲಿ {0}ನೇ ಭಾವ ಖಾಲಿಯಾಗಿದೆ."},         {"ml", "ഈ വർഗ്ഗത്തിൽ {0}-ാം ഭാവം ശൂന്യമാണ്."},
                         {"mr", "या वर्गात भाव {0} रिकामे (ग्रहविरहित) आहे."},   {"gu", "આ વર્ગમાં ભાવ {0} ખાલી (ગ્રહવિહીન) છે."},
                         {"pa", "ਇਸ ਵਰਗ ਵਿੱਚ ਭਾਵ {0} ਖਾਲੀ (ਗ੍ਰਹਿ-ਰਹਿਤ) ਹੈ।"},    {"or", "ଏହି ବର୍ଗରେ ଭାବ {0} ଖାଲି (ଗ୍ରହହୀନ) ଅଛି।"},
                         {"de", "Haus {0} ist in diesem Varga unbesetzt."},   {"mk", "Куќа {0} е празна во оваа Варга."},
                         {"vi", "Cung {0} trống trong Varga này."},          {"es", "La Casa {0} está desocupada en este Varga."},
                         {"it", "La Casa {0} è vuota in questo Varga."},     {"fr", "La Maison {0} est inoccupée dans ce Varga."},
                         {"en", "House {0} is unoccupied in this Varga."}};
    // Rules with a single capture hand the pattern over unmatched. Rules with more captures, or
    // with a name to look up, match here and build the value list themselves.
    return fillFirstGroup(re, in, f);
}

// B30. "Governs Bhava 5 life manifestations under harmonic division D9 …".
Answer b30(const RuleInput &in) {
    // Group 1 is the house number, group 2 the division code. "Governs Bhava 5 … division D9
    // according to …" gives "5" and "D9", and both go into the answer as written.
    RE(re,
       R"(^Governs Bhava\s*(\d+)\s+life manifestations under harmonic division\s*([A-Za-z0-9]+)\s+according to classical Parashari principles\.?$)",
       true);
    // Many forms name {1} before {0}, because the division comes first in their word order; the
    // list given to fill keeps the order house, division all the same. Where a sentence is broken
    // over two literals the compiler joins them with nothing between, so the space has to stay at
    // the end of the first piece.
    static const Forms f{
        {"hi", "महर्षि पाराशर के शास्त्रीय सिद्धांतों के अनुसार {1} वर्ग विभाजन के तहत यह भाव {0} के जीवन क्षेत्रों को नियंत्रित करता है।"},
        {"bn", "মহর্ষি পরাশরের শাস্ত্রীয় নীতি অনুযায়ী {1} বর্গ বিভাগের অধীনে এটি {0} নং ভাবের জীবনক্ষেত্র নিয়ন্ত্রণ করে।"},
        {"te", "మహర్షి పరాశరుని శాస్త్రీయ సూత్రాల ప్రకారం {1} వర్గ విభజనలో ఇది {0}వ భావ జీవన రంగాలను నియంత్రిస్తుంది."},
        {"ta", "மகரிஷி பராசரரின் சாஸ்திரிய கொள்கைகளின்படி {1} வர்க்கப் பிரிவின் கீழ் இது {0}-ஆம் வீட்டின் வாழ்க்கைத் துறைகளை "
               "ஆள்கிறது."},
        {"mr", "महर्षी पराशरांच्या शास्त्रीय तत्त्वांनुसार {1} वर्ग विभाजनाखाली हा भाव {0} च्या जीवन क्षेत्रांवर नियंत्रण ठेवतो."},
        {"gu", "મહર્ષિ પરાશરના શાસ્ત્રીય સિદ્ધાંતો અનુસાર {1} વર્ગ વિભાજન હેઠળ આ ભાવ {0} ના જીવન ક્ષેત્રોને નિયંત્રિત કરે છે."},
        {"kn", "ಮಹರ್ಷಿ ಪರಾಶರರ ಶಾಸ್ತ್ರೀಯ ತತ್ವಗಳ ಪ್ರಕಾರ {1} ವರ್ಗ ವಿಭಜನೆಯಡಿ ಇದು {0}ನೇ ಭಾವದ ಜೀವನ ಕ್ಷೇತ್ರಗಳನ್ನು ನಿಯಂತ್ರಿಸುತ್ತದೆ."},
        {"ml", "മഹർഷി പരാശരന്റെ ശാസ്ത്രീയ തത്വങ്ങൾ പ്രകാരം {1} വർഗ്ഗ വിഭജനത്തിൽ ഇത് {0}-ാം ഭാവത്തിന്റെ ജീവിത മേഖലകളെ "
               "നിയന്ത്രിക്കുന്നു."},
        {"pa", "ਮਹਾਰਿਸ਼ੀ ਪਰਾਸ਼ਰ ਦੇ ਸ਼ਾਸਤਰੀ ਸਿਧਾਂਤਾਂ ਅਨੁਸਾਰ {1} ਵਰਗ ਵੰਡ ਅਧੀਨ ਇਹ ਭਾਵ {0} ਦੇ ਜੀਵਨ ਖੇਤਰਾਂ ਨੂੰ ਨਿਯੰਤਰਿਤ ਕਰਦਾ ਹੈ।"},
        {"or", "ମହର୍ଷି ପରାଶରଙ୍କ ଶାସ୍ତ୍ରୀୟ ସିଦ୍ଧାନ୍ତ ଅନୁସାରେ {1} ବର୍ଗ ବିଭାଜନ ଅଧୀନରେ ଏହା ଭାବ {0}ର ଜୀବନ କ୍ଷେତ୍ରକୁ ନିୟନ୍ତ୍ରଣ କରେ।"},
        {"de", "Regiert die Lebensbereiche von Haus {0} unter der harmonischen Teilung {1} nach klassischen "
               "Parashara-Prinzipien."},
        {"es", "Rige las manifestaciones vitales de la Casa {0} bajo la división armónica {1} según los principios clásicos "
               "de Parashara."},
        {"fr", "Gouverne les manifestations de vie de la Maison {0} sous la division harmonique {1} selon les principes "
               "classiques de Parashara."},
        {"it", "Governa le manifestazioni di vita della Casa {0} sotto la divisione armonica {1} secondo i principi classici "
               "di Parashara."},
        {"vi", "Chi phối các biểu hiện đời sống của Cung {0} theo phân chia hòa âm {1} dựa trên các nguyên lý Parashari cổ "
               "điển."},
        {"mk", "Ги управува животните манифестации на Куќа {0} според класичните парашариски принципи во {1}."},
        {"en", "Governs Bhava {0} life manifestations under harmonic division {1} according to classical Parashari "
               "principles."}};
    // The match is made on the whole text, as ^ and $ demand, so a longer paragraph that merely
    // contains this sentence gets no answer here.
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return f.fill(in.code, {g(m, 1), g(m, 2)});
}

// B31. The foundation sentence whose lord is written against "positioned".
Answer b31(const RuleInput &in) {
    // The \s* before "positioned" may be empty, so "ruled by Marspositioned in House 4" fits:
    // group 4 first takes "Marspositioned", then gives letters back until "positioned" can match,
    // leaving "Mars". Group 6 is lazy and ends at the first "is rooted in". Group 7, the sign
    // named a second time, is matched but not read, and what follows it is matched by .* without
    // entering the answer.
    RE(re,
       R"(^(?:🌟\s*)?([A-Za-z0-9]+)\s*\(([^\)]+)\)\s*Core Foundation:\s*The divisional Lagna rises in\s*([A-Za-z]+),\s*ruled by\s*([A-Za-z]+)\s*positioned in House\s*(\d+)\.\s*This indicates that your\s*(.+?)\s*is rooted in\s*([A-Za-z]+).*$)",
       true);
    // {0} is the chart code, {1} the name in brackets, {2} the sign, {3} its lord, {4} the house,
    // {5} the area of life. The translated forms use {2} twice, which is why the second sign in
    // the text need not be captured for them.
    static const Forms f{
        {"hi", "🌟 {0} ({1}) मूल आधार: वर्ग लग्न {2} में उदित हो रहा है, जिसके स्वामी {3} भाव {4} में स्थित हैं। यह दर्शाता है कि "
               "आपका {5} {2} के स्वाभाविक संकल्प और शक्ति पर आधारित है।"},
        {"bn", "🌟 {0} ({1}) মূল ভিত্তি: বর্গ লগ্ন {2}-তে উদিত, যার অধিপতি {3} {4} নং ভাবে অবস্থিত। এটি নির্দেশ করে যে আপনার "
               "{5} {2}-এর শক্তির ওপর প্রতিষ্ঠিত।"},
        {"te", "🌟 {0} ({1}) మూల పునాది: వర్గ లగ్నం {2}లో ఉదయిస్తోంది, దీని అధిపతి {3} {4}వ భావంలో ఉన్నాడు. మీ {5} {2} "
               "శక్తిపై ఆధారపడి ఉందని ఇది సూచిస్తుంది."},
        {"ta", "🌟 {0} ({1}) அடிப்படை அஸ்திவாரம்: வர்க்க லக்னம் {2}-இல் உதயமாகிறது, அதன் அதிபதி {3} {4}-ஆம் வீட்டில் "
               "உள்ளார். உங்கள் {5} {2}-இன் சக்தியில் வேரூன்றியுள்ளது என்பதை இது காட்டுகிறது."},
        {"mr", "🌟 {0} ({1}) मूळ आधार: वर्ग लग्न {2} मध्ये उदित होत आहे, ज्याचा स्वामी {3} भाव {4} मध्ये स्थित आहे. हे दर्शवते "
               "की आपले {5} {2} च्या शक्तीवर आधारित आहे."},
        {"gu", "🌟 {0} ({1}) મૂળ આધાર: વર્ગ લગ્ન {2} માં ઉદિત થાય છે, જેનો સ્વામી {3} ભાવ {4} માં સ્થિત છે. આ દર્શાવે છે કે "
               "તમારું {5} {2} ની શક્તિ પર આધારિત છે."},
        {"kn", "🌟 {0} ({1}) ಮೂಲ ಅಡಿಪಾಯ: ವರ್ಗ ಲಗ್ನ {2}ದಲ್ಲಿ ಉದಯಿಸುತ್ತದೆ, ಇದರ ಅಧಿಪತಿ {3} {4}ನೇ ಭಾವದಲ್ಲಿದ್ದಾನೆ. ನಿಮ್ಮ {5} "
               "{2}ದ ಶಕ್ತಿಯಲ್ಲಿ ನೆಲೆಗೊಂಡಿದೆ ಎಂದು ಇದು ಸೂಚಿಸುತ್ತದೆ."},
        {"ml", "🌟 {0} ({1}) അടിസ്ഥാനം: വർഗ്ഗ ലഗ്നം {2}-ൽ ഉദിക്കുന്നു, അധിപൻ {3} {4}-ാം ഭാവത്തിൽ സ്ഥിതി ചെയ്യുന്നു. "
               "നിങ്ങളുടെ {5} {2}-ന്റെ ശക്തിയിൽ വേരൂന്നിയതാണെന്ന് ഇത് സൂചിപ്പിക്കുന്നു."},
        {"pa", "🌟 {0} ({1}) ਮੂਲ ਆਧਾਰ: ਵਰਗ ਲਗਨ {2} ਵਿੱਚ ਉਦੈ ਹੋ ਰਿਹਾ ਹੈ, ਜਿਸ ਦਾ ਸੁਆਮੀ {3} ਭਾਵ {4} ਵਿੱਚ ਸਥਿਤ ਹੈ। ਇਹ "
               "ਦਰਸਾਉਂਦਾ ਹੈ ਕਿ ਤੁਹਾਡਾ {5} {2} ਦੀ ਸ਼ਕਤੀ 'ਤੇ ਆਧਾਰਿਤ ਹੈ।"},
        {"or", "🌟 {0} ({1}) ମୂଳ ଭିତ୍ତି: ବର୍ଗ ଲଗ୍ନ {2}ରେ ଉଦିତ, ଯାହାର ସ୍ୱାମୀ {3} ଭାବ {4}ରେ ସ୍ଥିତ। ଏହା ଦର୍ଶାଏ ଯେ ଆପଣଙ୍କ {5} "
               "{2}ର ଶକ୍ତି ଉପରେ ଆଧାରିତ।"},
        {"de", "🌟 {0} ({1}) Fundament: Der Varga-Aszendent steigt in {2} auf, beherrscht von {3} in Haus {4}. Das zeigt, "
               "dass Ihr Bereich {5} in der Kraft von {2} wurzelt."},
        {"es", "🌟 {0} ({1}) Base fundamental: El Lagna divisional asciende en {2}, regido por {3} en la Casa {4}. Esto "
               "indica que tu {5} está arraigado en la fuerza de {2}."},
        {"fr", "🌟 {0} ({1}) Fondement : L'Ascendant divisionnaire s'élève en {2}, gouverné par {3} en Maison {4}. Cela "
               "indique que votre {5} est enraciné dans la force de {2}."},
        {"it", "🌟 {0} ({1}) Fondamento: Il Lagna divisionale sorge in {2}, governato da {3} nella Casa {4}. Ciò indica che "
               "il tuo {5} è radicato nella forza di {2}."},
        {"mk", "🌟 {0} ({1}) Темел: Дивизискиот Асцендент е во {2}, управуван од {3} во Куќа {4}. Ова покажува дека вашиот "
               "{5} е вкоренет во силата на {2}."},
        {"vi", "🌟 {0} ({1}) Nền tảng cốt lõi: Cung Mọc Varga nằm tại {2}, được cai quản bởi {3} ở Cung {4}. Điều này cho "
               "thấy {5} của bạn bắt rễ từ sức mạnh của {2}."},
        {"en", "🌟 {0} ({1}) Core Foundation: The divisional Lagna rises in {2}, ruled by {3} in House {4}."}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // A word the sign or planet table does not know stays as it was written, so one unknown name
    // does not cost the whole sentence its translation.
    const QString s = signName(gt(m, 3), in.code).value_or(gt(m, 3));
    const QString l = planetName(gt(m, 4), in.code).value_or(gt(m, 4));
    // The order of this list fixes the numbers of the marks in the forms above. The chart code and
    // the house number go in untouched, while the bracketed name and the area of life are phrases
    // and are translated on their own through tx.
    return f.fill(in.code, {g(m, 1), tx(gt(m, 2), in.lang), s, l, g(m, 5), tx(gt(m, 6), in.lang)});
}

// Shared by B32 and B33. The forms hold no marks, hence the empty list at the calls. The colon and
// the space after it belong to the text, because the callers append the planet directly and French
// also wants a space before the colon.
const Forms &muntheshLabel() {
    static const Forms f{{"hi", "मुंथेश (मुंथा स्वामी): "}, {"bn", "মুঁথেশ (মুঁথা অধিপতি): "}, {"te", "ముంథేశ్: "},
                         {"ta", "முந்தேஷ்: "},            {"mr", "मुंथेश: "},                {"gu", "મુંથેશ: "},
                         {"kn", "ಮುಂಥೇಶ: "},              {"ml", "മുന്ഥേശ്: "},              {"pa", "ਮੁੰਥੇਸ਼: "},
                         {"or", "ମୁନ୍ଥେଶ: "},              {"de", "Munthesh: "},             {"es", "Munthesh: "},
                         {"it", "Munthesh: "},            {"vi", "Munthesh: "},             {"fr", "Munthesh : "},
                         {"mk", "Мунтеш: "},              {"en", "Munthesh (Lord of Muntha): "}};
    return f;
}
// Shared by B32 and B34, and built like the label above: the closing space is part of each form,
// as the sign name is appended straight after it.
const Forms &natalLagnaLabel() {
    static const Forms f{{"hi", "जन्म लग्न: "},   {"mr", "जन्म लग्न: "},     {"bn", "জন্ম লগ্ন: "},       {"te", "జన్మ లగ్నం: "},
                         {"ta", "ஜன்ம லக்னம்: "}, {"gu", "જન્મ લગ્ન: "},     {"kn", "ಜನ್ಮ ಲಗ್ನ: "},       {"ml", "ജന്മ ലഗ്നം: "},
                         {"pa", "ਜਨਮ ਲਗਨ: "},    {"or", "ଜନ୍ମ ଲଗ୍ନ: "},     {"de", "Geburts-Aszendent: "}, {"es", "Lagna natal: "},
                         {"fr", "Lagna natal : "}, {"it", "Lagna natale: "}, {"mk", "Натален Асцендент: "},
                         {"vi", "Cung Mọc gốc: "}, {"en", "Natal Lagna: "}};
    return f;
}

// B32. "Munthesh (Lord of Muntha): Mars Natal Lagna: Leo".
Answer b32(const RuleInput &in) {
    // Both names are single words of Latin letters. That keeps B32, B33 and B34 apart whatever
    // their order: B33 ends after one word and so cannot fit this longer line, and B34 has to
    // begin with "Natal Lagna".
    RE(re, R"(^Munthesh\s*\(Lord of Muntha\):\s*([A-Za-z]+)\s+Natal Lagna:\s*([A-Za-z]+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString p = planetName(g(m, 1), in.code).value_or(g(m, 1));
    const QString s = signName(g(m, 2), in.code).value_or(g(m, 2));
    // English, and a negative language code with it, takes the short "Munthesh: " in this joined
    // line, though the English form of the label is the longer "Munthesh (Lord of Muntha): " that
    // B33 uses.
    const QString first = in.code < 0 || in.code == kEn ? QStringLiteral("Munthesh: ") : muntheshLabel().fill(in.code, {});
    // Three spaces set the two halves apart, whatever spacing stood between them in the text.
    return first + p + QLatin1String("   ") + natalLagnaLabel().fill(in.code, {}) + s;
}

// B33. "Munthesh (Lord of Muntha): Mars".
Answer b33(const RuleInput &in) {
    RE(re, R"(^Munthesh\s*\(Lord of Muntha\):\s*([A-Za-z]+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // value_or binds to the planet lookup alone: an unknown planet keeps its English name behind a
    // translated label.
    return muntheshLabel().fill(in.code, {}) + planetName(g(m, 1), in.code).value_or(g(m, 1));
}

// B34. "Natal Lagna: Leo".
Answer b34(const RuleInput &in) {
    // The sign has to be one word running to the end of the text, so a line that carries on after
    // it is left to other rules.
    RE(re, R"(^Natal Lagna:\s*([A-Za-z]+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return natalLagnaLabel().fill(in.code, {}) + signName(g(m, 1), in.code).value_or(g(m, 1));
}

// B35. "Muntha in 4th House (…): …" — a whole sentence per house, Hindi and Bengali.
Answer b35(const RuleInput &in) {
    // The ordinal ending and the bracketed house name may both be missing: "Muntha in 4: …" does
    // not fit, but "Muntha in 4 House: …" does. Something must follow the colon, yet it is not
    // read, since the answer depends on the house number alone.
    RE(re, R"(^Muntha in\s*(\d+)(?:st|nd|rd|th)?\s*House(?:\s*\([^)]+\))?:\s*(.+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // \d+ accepts any number of digits, so the value is held as qint64 and checked against 1 to 12
    // before it is narrowed to int. House 0 or 13 gets no answer.
    const qint64 n = readInt(m.capturedView(1));
    if (n < 1 || n > 12) return std::nullopt;
    const QString &s = muntheSentence(in.code, int(n));
    // A null string means there is no sentence for this language. It has to become nullopt,
    // because an optional holding a null string would still count as an answer.
    if (s.isNull()) return std::nullopt;
    return s;
}

// B36. A line led by icons.
Answer b36(const RuleInput &in) {
    RE(re,
       R"(^([\u{1F300}-\u{1FAFF}\u{2600}-\u{27BF}\u{FE00}-\u{FE0F}\s⚡💼🤝🧘♂♀⭐🔮🕉️✨💍💰🙏📜🌿🛡️🩺🔔ॐ]+)\s*(.+)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString r = gt(m, 2);
    const auto x = ask(r, in.lang);
    // An answer equal to the question means nothing was translated. Returning nullopt then leaves
    // the line open to the rules further down the list.
    if (!x || *x == r) return std::nullopt;
    // Group 1 may have swallowed the spaces after the icons, so the trimmed form is compared.
    // Without this check "🔔 text" whose rest is answered as "🔔 …" would show the icon twice.
    if (x->startsWith(gt(m, 1))) return *x; // the answer already leads with the icons
    return gt(m, 1) + QLatin1Char(' ') + *x;
}

// B37. "• line".
Answer b37(const RuleInput &in) {
    // The bullet and the space are one QChar each, so mid(2) is the bare item. Unlike B36, this
    // rule accepts an item that comes back unchanged and stops there.
    if (!in.t.startsWith(QStringLiteral("• "))) return std::nullopt;
    const auto x = ask(in.t.mid(2).trimmed(), in.lang);
    if (!x) return std::nullopt;
    return QStringLiteral("• ") + *x;
}

// B38. "In 5 days".
Answer b38(const RuleInput &in) {
    // "day" and "days" both fit, and the anchors keep out longer texts such as "In 5 days from
    // now".
    RE(re, R"(^In\s+(\d+)\s+days?$)", true);
    static const Forms f{{"hi", "{0} दिनों में"},   {"bn", "{0} দিনের মধ্যে"}, {"te", "{0} రోజుల్లో"},     {"ta", "{0} நாட்களில்"},
                         {"mr", "{0} दिवसांत"},    {"gu", "{0} દિવસમાં"},     {"kn", "{0} ದಿನಗಳಲ್ಲಿ"},    {"ml", "{0} ദിവസത്തിനുള്ളിൽ"},
                         {"pa", "{0} ਦਿਨਾਂ ਵਿੱਚ"},  {"or", "{0} ଦିନରେ"},      {"de", "In {0} Tagen"},   {"es", "En {0} días"},
                         {"fr", "Dans {0} jours"}, {"it", "Tra {0} giorni"}, {"mk", "За {0} дена"},    {"vi", "Trong {0} ngày"},
                         {"en", "In {0} days"}};
    return fillFirstGroup(re, in, f);
}

// B39. "5 days ago".
Answer b39(const RuleInput &in) {
    // The number leads here, so this pattern and that of B38, which starts with "In", can never
    // fit the same text.
    RE(re, R"(^(\d+)\s+days?\s+ago$)", true);
    static const Forms f{{"hi", "{0} दिन पहले"},     {"bn", "{0} দিন আগে"},      {"te", "{0} రోజుల క్రితం"}, {"ta", "{0} நாட்களுக்கு முன்"},
                         {"mr", "{0} दिवसांपूर्वी"},  {"gu", "{0} દિવસ પહેલાં"},    {"kn", "{0} ದಿನಗಳ ಹಿಂದೆ"},  {"ml", "{0} ദിവസം മുമ്പ്"},
                         {"pa", "{0} ਦਿਨ ਪਹਿਲਾਂ"},   {"or", "{0} ଦିନ ପୂର୍ବେ"},     {"de", "vor {0} Tagen"},  {"es", "hace {0} días"},
                         {"fr", "il y a {0} jours"}, {"it", "{0} giorni fa"},   {"mk", "пред {0} дена"},  {"vi", "{0} ngày trước"},
                         {"en", "{0} days ago"}};
    return fillFirstGroup(re, in, f);
}

// "12.5" or "12.5°)" -> "12.5°".
QString degreeText(QString d) {
    // All closing brackets go first, so that the sign can be tested at the end of the text:
    // "12.5°)" becomes "12.5°", and "12.5)" becomes "12.5" and then "12.5°". B40 and B51 add one
    // bracket of their own afterwards, so the bracket is neither lost nor doubled.
    d.remove(QLatin1Char(')'));
    if (!d.endsWith(QChar(0x00B0))) d += QChar(0x00B0);
    return d;
}

// B40. "Leo (12.5°" — a sign with its degree.
Answer b40(const RuleInput &in) {
    // The degree sign and the closing bracket are both optional, so "Leo (12.5", "Leo (12.5°" and
    // "Leo (12.5°)" all end in " (12.5°)".
    RE(re, R"(^([A-Za-z]+)\s*\(([\d\.]+°?\)?)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern fits any word before a bracketed number, so the lookup decides whether this is a
    // sign. An unknown word ends the rule instead of being kept as in B34.
    const auto s = signWordForRules(g(m, 1), in.code);
    if (!s) return std::nullopt;
    return *s + QLatin1String(" (") + degreeText(g(m, 2)) + QLatin1Char(')');
}

// Common part of B41 and B42: group 1 of the caller's pattern is the lord, and phrase is the label
// without its colon. The label is translated separately and the colon put back, so one entry for
// the bare label serves any lord. Asking for the bare label cannot lead back into the same rule,
// as both patterns need the colon. The phrase is read as Latin-1, so it must keep to those
// characters.
Answer lordLine(const RuleInput &in, const QRegularExpression &re, const char *phrase) {
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString label = tx(QString::fromLatin1(phrase), in.lang);
    return label + QLatin1String(": ") + tx(gt(m, 1), in.lang);
}

// B41. "Pakka Lord: Jupiter".
Answer b41(const RuleInput &in) {
    // Group 1 takes everything after the colon, so a lord of several words goes to tx as one
    // phrase.
    RE(re, R"(^Pakka Lord:\s*(.+)$)", true);
    return lordLine(in, re, "Pakka Lord");
}

// B42. "Kismat Lord: Venus".
Answer b42(const RuleInput &in) {
    // The label stands both in this pattern and in the call below; if one is changed the other
    // must follow.
    RE(re, R"(^Kismat Lord:\s*(.+)$)", true);
    return lordLine(in, re, "Kismat Lord");
}

// B43. "Occupant Grahas (2):".
Answer b43(const RuleInput &in) {
    // The count must be in brackets, but the colon may be missing. The forms all end in a colon,
    // so the answer has one either way.
    RE(re, R"(^Occupant\s+Grahas\s*\((\d+)\):?$)", true);
    static const Forms f{{"hi", "उपस्थित ग्रह ({0}):"},         {"mr", "उपस्थित ग्रह ({0}):"},    {"bn", "উপস্থিত গ্রহ ({0}):"},
                         {"te", "ఉన్న గ్రహాలు ({0}):"},         {"ta", "இருக்கும் கிரகங்கள் ({0}):"},
                         {"gu", "હાજર ગ્રહો ({0}):"},           {"kn", "ಇರುವ ಗ್ರಹಗಳು ({0}):"},
                         {"ml", "നിലവിലുള്ള ഗ്രഹങ്ങൾ ({0}):"},  {"pa", "ਮੌਜੂਦ ਗ੍ਰਹਿ ({0}):"},     {"or", "ଉପସ୍ଥିତ ଗ୍ରହ ({0}):"},
                         {"de", "Anwesende Grahas ({0}):"},    {"es", "Grahas ocupantes ({0}):"},
                         {"fr", "Grahas occupants ({0}):"},    {"it", "Graha occupanti ({0}):"},
                         {"mk", "Присутни грахи ({0}):"},      {"vi", "Các hành tinh cư ngụ ({0}):"},
                         {"en", "Occupant Grahas ({0}):"}};
    return fillFirstGroup(re, in, f);
}

// B44. "12 Profiles>".
Answer b44(const RuleInput &in) {
    // Group 2 takes the ">" together with any space before it, and {1} therefore follows the noun
    // directly in the forms: "12 Profiles >" keeps its space and "12 Profiles>" stays tight.
    RE(re, R"(^(\d+)\s+Profiles?(\s*>)?$)", true);
    static const Forms f{{"hi", "{0} प्रोफ़ाइल{1}"},  {"bn", "{0}টি প্রোফাইল{1}"}, {"or", "{0}ଟି ପ୍ରୋଫାଇଲ{1}"},
                         {"te", "{0} ప్రొఫైల్స్{1}"}, {"ta", "{0} சுயவிவரங்கள்{1}"}, {"mr", "{0} प्रोफाइल{1}"},
                         {"gu", "{0} પ્રોફાઇલ{1}"},   {"kn", "{0} ಪ್ರೊಫೈಲ್‌ಗಳು{1}"},  {"ml", "{0} പ്രൊഫൈലുകൾ{1}"},
                         {"pa", "{0} ਪ੍ਰੋਫਾਈਲ{1}"},   {"de", "{0} Profile{1}"},    {"es", "{0} perfiles{1}"},
                         {"fr", "{0} profils{1}"},   {"it", "{0} profili{1}"},    {"mk", "{0} профили{1}"},
                         {"vi", "{0} hồ sơ{1}"},     {"en", "{0} Profiles{1}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The list always has two entries because the forms name {1}. Without an arrow the second is
    // empty and nothing is shown after the noun.
    return f.fill(in.code, {g(m, 1), m.hasCaptured(2) ? g(m, 2) : QString()});
}

// B45. "5 Planets".
Answer b45(const RuleInput &in) {
    // "Planet" and "Planets" both fit. The number must be in digits, so a phrase such as "Five
    // Planets" is not taken here.
    RE(re, R"(^(\d+)\s+Planets?$)", true);
    static const Forms f{{"hi", "{0} ग्रह"},      {"mr", "{0} ग्रह"},      {"bn", "{0}টি গ্রহ"},    {"or", "{0}ଟି ଗ୍ରହ"},
                         {"te", "{0} గ్రహాలు"},    {"ta", "{0} கிரகங்கள்"}, {"gu", "{0} ગ્રહો"},     {"kn", "{0} ಗ್ರಹಗಳು"},
                         {"ml", "{0} ഗ്രഹങ്ങൾ"},  {"pa", "{0} ਗ੍ਰਹਿ"},     {"de", "{0} Planeten"}, {"es", "{0} planetas"},
                         {"fr", "{0} planètes"},  {"it", "{0} pianeti"},  {"mk", "{0} планети"},  {"vi", "{0} hành tinh"},
                         {"en", "{0} Planets"}};
    return fillFirstGroup(re, in, f);
}

// B46. "Vivah Milan".
Answer b46(const RuleInput &in) {
    // At least one word must stand before "Milan", so the bare word does not fit and the lookup of
    // it below is not a question to this same rule.
    RE(re, R"(^(.+?)\s+Milan$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // The word is read straight from the phrase table. Where the table has none for the language,
    // the Devanagari spelling stands in, so a text that fits is answered in any case.
    const QString milan = phraseTable().get(QStringLiteral("Milan"), in.code).value_or(QStringLiteral("मिलान"));
    return tx(gt(m, 1), in.lang) + QLatin1Char(' ') + milan;
}

// B47. "H7".
Answer b47(const RuleInput &in) {
    // The optional space belongs to the first alternative alone: "House 7", "House7" and "H7" fit,
    // "H 7" does not.
    RE(re, R"(^(?:House\s*|H)(\d+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Going through a number drops leading zeros, so "H07" looks up the key "7". A number the
    // table lacks gives no answer, where B50 and B54 would fall back to "House 7".
    return houseTable().get(QString::number(readInt(m.capturedView(1))), in.code);
}

// B48. A bare planet name, exact first, then ignoring case.
Answer b48(const RuleInput &in) {
    // No pattern is needed, since the whole text has to be a key of the table. The exact spelling
    // is tried first, so the search that ignores case runs only when that fails.
    if (auto p = planetTable().get(in.t, in.code)) return p;
    return planetTable().getIgnoringCase(in.t, in.code);
}

// B49. A bare sign name.
Answer b49(const RuleInput &in) {
    // Asked after the planets, so a word found in both tables would be answered as a planet.
    if (auto s = signTable().get(in.t, in.code)) return s;
    return signTable().getIgnoringCase(in.t, in.code);
}

// Shared by B50, B51 and B52. {0} is the planet and {1} the sign; the Indian forms put the sign
// first, with the ending that means "in" attached to it or following it. Each name falls back to
// the word as written, so the function gives a text even when neither name is known.
QString planetInSign(const QString &planet, const QString &sign, int code) {
    static const Forms f{{"hi", "{1} में {0}"},   {"bn", "{1}-এ {0}"},    {"te", "{1}లో {0}"},   {"ta", "{1}ல் {0}"},
                         {"mr", "{1} मध्ये {0}"}, {"gu", "{1} માં {0}"},   {"kn", "{1}ನಲ್ಲಿ {0}"}, {"ml", "{1}ൽ {0}"},
                         {"pa", "{1} ਵਿੱਚ {0}"},  {"or", "{1}ରେ {0}"},    {"de", "{0} im {1}"},  {"vi", "{0} tại {1}"},
                         {"mk", "{0} во {1}"},   {"es", "{0} en {1}"},   {"fr", "{0} en {1}"},  {"it", "{0} in {1}"},
                         {"en", "{0} in {1}"}};
    return f.fill(code, {planetName(planet, code).value_or(planet), signName(sign, code).value_or(sign)});
}

// B50. "Mars in Aries • House 1".
Answer b50(const RuleInput &in) {
    // This rule has to come before B57 in the list: the text may contain " • " too, and there it
    // would be cut into two items instead of being read as one phrase.
    RE(re, R"(^(\w+)\s+in\s+(\w+)\s*•\s*House\s*(\d+)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    // Rewriting the number without leading zeros gives both the table key and the number shown in
    // the fallback, so "House 01" is handled as "House 1".
    const QString n = QString::number(readInt(m.capturedView(3)));
    const QString h = houseTable().get(n, in.code).value_or(QStringLiteral("House ") + n);
    return planetInSign(g(m, 1), g(m, 2), in.code) + QStringLiteral(" • ") + h;
}

// B51. "Mars in Aries (12.5°".
Answer b51(const RuleInput &in) {
    // The bracketed degree is read as in B40, with the sign and the closing bracket optional:
    // "Mars in Aries (12.5" ends in " (12.5°)". The bracket also keeps this apart from B52, which
    // must end with the sign's name.
    RE(re, R"(^(\w+)\s+in\s+(\w+)\s*\(([\d\.]+°?\)?)$)", true);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return planetInSign(g(m, 1), g(m, 2), in.code) + QLatin1String(" (") + degreeText(g(m, 3)) + QLatin1Char(')');
}

// B52. "Mars in Aries".
Answer b52(const RuleInput &in) {
    // Case matters here, but the class lets "in" and "In" through. The pattern says nothing about
    // which words they are; the lookups in planetInSign sort that out.
    RE(re, R"(^(\w+)\s+[iI]n\s+(\w+)$)", false);
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    return planetInSign(g(m, 1), g(m, 2), in.code);
}

// B53. "Active Profile: <name> (Leo)" — the name stays as written.
Answer b53(const RuleInput &in) {
    // Group 1 runs up to the first opening bracket and so includes the space before it, which gt
    // trims off below. A name that itself contains an opening bracket does not fit.
    RE(re, R"(^Active Profile:\s*([^\(]+)\s*\(([^\)]+)\)$)", true);
    static const Forms f{{"hi", "सक्रिय प्रोफ़ाइल: {0} ({1})"},  {"bn", "সক্রিয় প্রোফাইল: {0} ({1})"},
                         {"te", "క్రియాశీల ప్రొఫైల్: {0} ({1})"}, {"ta", "செயலில் உள்ள சுயவிவரம்: {0} ({1})"},
                         {"mr", "सक्रिय प्रोफाइल: {0} ({1})"},   {"gu", "સક્રિય પ્રોફાઇલ: {0} ({1})"},
                         {"kn", "ಸಕ್ರಿಯ ಪ್ರೊಫೈಲ್: {0} ({1})"},    {"ml", "സജീവ പ്രൊഫൈൽ: {0} ({1})"},
                         {"pa", "ਸਰਗਰਮ ਪ੍ਰੋਫਾਈਲ: {0} ({1})"},    {"or", "ସକ୍ରିୟ ପ୍ରୋଫାଇଲ: {0} ({1})"},
                         {"de", "Aktives Profil: {0} ({1})"},   {"es", "Perfil activo: {0} ({1})"},
                         {"fr", "Profil actif : {0} ({1})"},    {"it", "Profilo attivo: {0} ({1})"},
                         {"mk", "Активен профил: {0} ({1})"},   {"vi", "Hồ sơ đang dùng: {0} ({1})"},
                         {"en", "Active Profile: {0} ({1})"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString s = gt(m, 2);
    // The profile name is not passed through tx, so a name that happens to be a dictionary word is
    // not translated. The text in brackets is looked up as a sign and kept as written if it is not
    // one.
    return f.fill(in.code, {gt(m, 1), signName(s, in.code).value_or(s)});
}

// B54. "Saturn transiting House 7 relative to your Leo".
Answer b54(const RuleInput &in) {
    // Group 1 is the planet, group 2 the house number, group 3 the sign. The pattern ends with the
    // sign, so trailing punctuation keeps the text from fitting.
    RE(re, R"(^(\w+)\s+transiting\s+House\s*(\d+)\s+relative\s+to\s+your\s+(\w+)$)", true);
    // {1} receives the complete house label, not the number, so the forms must not add a word for
    // "house" of their own.
    static const Forms f{{"hi", "आपकी {2} राशि के अनुसार {0} {1} में गोचर कर रहा है"},
                         {"bn", "আপনার {2} রাশি অনুযায়ী {0} {1}-এ গোচর করছে"},
                         {"te", "మీ {2} రాశి ప్రకారం {0} {1}లో గోచరిస్తోంది"},
                         {"ta", "உங்கள் {2} ராசியின்படி {0} {1}-இல் கோசாரம் செய்கிறது"},
                         {"mr", "आपल्या {2} राशीनुसार {0} {1} मध्ये गोचर करत आहे"},
                         {"gu", "તમારી {2} રાશિ અનુસાર {0} {1} માં ગોચર કરી રહ્યો છે"},
                         {"kn", "ನಿಮ್ಮ {2} ರಾಶಿಯ ಪ್ರಕಾರ {0} {1}ದಲ್ಲಿ ಗೋಚರಿಸುತ್ತಿದೆ"},
                         {"ml", "നിങ്ങളുടെ {2} രാശി പ്രകാരം {0} {1}-ൽ ഗോചരിക്കുന്നു"},
                         {"pa", "ਤੁਹਾਡੀ {2} ਰਾਸ਼ੀ ਅਨੁਸਾਰ {0} {1} ਵਿੱਚ ਗੋਚਰ ਕਰ ਰਿਹਾ ਹੈ"},
                         {"or", "ଆପଣଙ୍କ {2} ରାଶି ଅନୁସାରେ {0} {1}ରେ ଗୋଚର କରୁଛି"},
                         {"de", "{0} im Transit durch {1} relativ zu Ihrem {2}"},
                         {"es", "{0} transitando por la {1} relativo a tu {2}"},
                         {"fr", "{0} transitant dans la {1} par rapport à votre {2}"},
                         {"it", "{0} in transito nella {1} rispetto al tuo {2}"},
                         {"mk", "{0} транзитира низ {1} во однос на вашиот {2}"},
                         {"vi", "{0} đang dịch chuyển qua {1} so với cung {2} của bạn"},
                         {"en", "{0} transiting {1} relative to your {2}"}};
    const auto m = re.match(in.t);
    if (!m.hasMatch()) return std::nullopt;
    const QString n = QString::number(readInt(m.capturedView(2)));
    // Without a table entry the English "House 7" is used, and the sentence around it is still
    // translated.
    const QString h = houseTable().get(n, in.code).value_or(QStringLiteral("House ") + n);
    return f.fill(in.code, {planetName(g(m, 1), in.code).value_or(g(m, 1)), h,
                            signName(g(m, 3), in.code).value_or(g(m, 3))});
}

// A text without the separator is refused at once, so that it is not handled as a list of one
// item. The same separator is given for taking the text apart and for joining it, which keeps the
// look of the line.
Answer listJoinedBy(const RuleInput &in, const QString &sep) {
    if (!in.t.contains(sep)) return std::nullopt;
    return itemWise(in.t, sep, sep, in.lang);
}

// B55–B57. Lists joined by " — ", " · " or " • ".
Answer b55(const RuleInput &in) { return listJoinedBy(in, QStringLiteral(" — ")); }
// The spaces are part of the separator, so a dot set tight between two words does not split them.
// As " — " is tried before this one, a line holding both is first divided at the dashes.
Answer b56(const RuleInput &in) { return listJoinedBy(in, QStringLiteral(" · ")); }
// C6 tries the same separator earlier but gives up unless the items it asks about all have an
// answer; the lines it declines can still be taken up here.
Answer b57(const RuleInput &in) { return listJoinedBy(in, QStringLiteral(" • ")); }

} // namespace

// A new rule in this file is reached only once it is entered here, and the order matters. B31
// stands before B36 because its text may begin with an icon, which B36 would split off. B50 stands
// before B57 because its text contains the bullet. The list rules come last, so that a fixed
// sentence is tried whole before it is cut at a separator.
const std::vector<Rule> &rulesB29to57() {
    static const std::vector<Rule> rules = {b29, b30, b31, b32, b33, b34, b35, b36, b37, b38,
                                            b39, b40, b41, b42, b43, b44, b45, b46, b47, b48,
                                            b49, b50, b51, b52, b53, b54, b55, b56, b57};
    return rules;
}

} // namespace vt::dict
