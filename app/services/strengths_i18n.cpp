/*
 * Supplies the texts of the strength charts in seventeen languages, and picks labels from them by
 * house number, dig type, rating key or percentage. Each language is one flat array of UTF-8
 * literals; on first use the arrays are turned into StrengthsCopy records and kept in one hash by
 * language code. The lookups go through forLang, which answers an unknown code with the English
 * record, while planet, sign and full house names come from OfflineAstrologyDictionary instead.
 * Position alone ties a literal to its field, so the arrays and the field list in build must
 * change together.
 */
#include "services/strengths_i18n.h"

#include "services/offline_astrology_dictionary.h"

#include <QHash>
#include <cmath>

namespace vt {
namespace {

// Positions 0 to 48 hold the texts and 49 to 60 the names of houses 1 to 12. The compiler refuses
// a table with more than 61 entries, but accepts a shorter one and fills its end with null
// pointers, which become empty strings. A forgotten entry, or a forgotten comma that joins two
// literals into one, therefore moves each later text up one field and leaves the name of house 12
// empty.
constexpr int kFields = 61; // 49 texts and the twelve bhava names

// Field order as in StrengthsCopy.
const char *const kEn[kFields] = {
    "Parashari 6-Fold Shadbala Bar Graph", "Rupas", "Virupas", "Strength %",
    "Tap any Graha bar to inspect its 6-fold sub-strengths • Dark line = classical required minimum", "6-Fold Breakdown",
    "Ishta", "Kashta", "Sthana Bala (Position)", "Dig Bala (Direction)", "Kala Bala (Temporal)",
    "Chesta Bala (Motional)", "Naisargika Bala (Natural)", "Drik Bala (Aspects)", "Graha", "Sthana", "Dig", "Kala",
    "Chesta", "Nais.", "Drik", "Total (Rupas)", "Req %", "Parashari 3-Fold Bhava Bala (12 Houses)",
    "Tap any House bar to inspect Bhavadhipati, Dig & Drishti Bala • Dark line = 7.0 Rupa benchmark",
    "3-Fold House Breakdown", "Bhavadhipati Bala (Lord Strength)", "Bhava Dig Bala (Directional)",
    "Bhava Drishti Bala (Aspects)", "Adhipati", "House", "Sign / Lord", "Rank", "Strongest", "Needs Support", "Lord",
    "Rank", "Bindus", "Strong", "Balanced", "Ati-Bali (Excellent)", "Purna (Strong)", "Madhya (Moderate)",
    "Alpa (Weak)", "Nara (Strongest H1)", "Jalachara (Strongest H4)", "Chatushpada (Strongest H10)",
    "Keeta (Strongest H7)", "H",
    "Tanu (Self & Health)", "Dhana (Wealth & Speech)", "Sahaja (Courage & Siblings)", "Sukha (Home & Mother)",
    "Putra (Children & Intellect)", "Ari (Health & Service)", "Jaya (Spouse & Partners)",
    "Randhra (Longevity & Research)", "Dharma (Fortune & Wisdom)", "Karma (Career & Authority)",
    "Labha (Gains & Fulfillment)", "Vyaya (Expenses & Moksha)"};

// The word "क्रम" stands twice on purpose, at positions 32 and 36: one fills the column heading
// colRank, the other rankLabel. Dropping either as a duplicate would shift the rest of the table.
const char *const kHi[kFields] = {
    "पाराशरी षड्बल बार ग्राफ़ (6 बल)", "रूप", "विरूप", "बल %",
    "किसी भी ग्रह की पट्टी पर टैप कर उसके 6 उप-बल देखें • गहरी रेखा = शास्त्रीय न्यूनतम आवश्यकता", "6 बलों का विवरण",
    "इष्ट", "कष्ट", "स्थान बल (स्थिति)", "दिग्बल (दिशा)", "काल बल (समय)", "चेष्टा बल (गति)", "नैसर्गिक बल (स्वाभाविक)",
    "दृक् बल (दृष्टि)", "ग्रह", "स्थान", "दिक्", "काल", "चेष्टा", "नैस.", "दृक्", "कुल (रूप)", "आवश्यक %",
    "पाराशरी भाव बल (12 भाव, 3 बल)",
    "किसी भी भाव की पट्टी पर टैप कर भावाधिपति, दिग् और दृष्टि बल देखें • गहरी रेखा = 7.0 रूप मानक", "भाव के 3 बलों का विवरण",
    "भावाधिपति बल (स्वामी का बल)", "भाव दिग्बल (दिशा)", "भाव दृष्टि बल (दृष्टि)", "अधिपति", "भाव", "राशि / स्वामी", "क्रम",
    "सबसे प्रबल", "सहायता आवश्यक", "स्वामी", "क्रम", "बिंदु", "प्रबल", "संतुलित", "अति-बली (उत्कृष्ट)", "पूर्ण बली (प्रबल)",
    "मध्यम (सामान्य)", "अल्प बली (कमज़ोर)", "नर (प्रथम भाव में प्रबलतम)", "जलचर (चतुर्थ भाव में प्रबलतम)",
    "चतुष्पद (दशम भाव में प्रबलतम)", "कीट (सप्तम भाव में प्रबलतम)", "भा",
    "तनु (स्वयं एवं स्वास्थ्य)", "धन (धन एवं वाणी)", "सहज (साहस एवं भाई-बहन)", "सुख (घर एवं माता)", "पुत्र (संतान एवं बुद्धि)",
    "अरि (स्वास्थ्य एवं सेवा)", "जाया (जीवनसाथी एवं साझेदार)", "रंध्र (आयु एवं अनुसंधान)", "धर्म (भाग्य एवं ज्ञान)",
    "कर्म (करियर एवं अधिकार)", "लाभ (लाभ एवं पूर्ति)", "व्यय (व्यय एवं मोक्ष)"};

// Fallback to English works for a whole language, not for one text. An entry left as "" here would
// be shown empty, so a text still waiting for translation needs a readable placeholder.
const char *const kMr[kFields] = {
    "पाराशरी षड्बल बार आलेख (6 बल)", "रूप", "विरूप", "बल %",
    "कोणत्याही ग्रहाच्या पट्टीवर टॅप करून त्याचे 6 उप-बल पाहा • गडद रेषा = शास्त्रीय किमान आवश्यकता", "6 बलांचे विवरण",
    "इष्ट", "कष्ट", "स्थान बल (स्थिती)", "दिग्बल (दिशा)", "काल बल (वेळ)", "चेष्टा बल (गती)", "नैसर्गिक बल (स्वाभाविक)",
    "दृक् बल (दृष्टी)", "ग्रह", "स्थान", "दिक्", "काल", "चेष्टा", "नैस.", "दृक्", "एकूण (रूप)", "आवश्यक %",
    "पाराशरी भाव बल (12 भाव, 3 बल)",
    "कोणत्याही भावाच्या पट्टीवर टॅप करून भावाधिपती, दिग् आणि दृष्टी बल पाहा • गडद रेषा = 7.0 रूप मानक", "भावाच्या 3 बलांचे विवरण",
    "भावाधिपती बल (स्वामीचे बल)", "भाव दिग्बल (दिशा)", "भाव दृष्टी बल (दृष्टी)", "अधिपती", "भाव", "राशी / स्वामी", "क्रमांक",
    "सर्वात बलवान", "आधार आवश्यक", "स्वामी", "क्रमांक", "बिंदू", "बलवान", "संतुलित", "अति-बली (उत्कृष्ट)", "पूर्ण बली (बलवान)",
    "मध्यम (सामान्य)", "अल्प बली (दुर्बल)", "नर (प्रथम भावात सर्वात बलवान)", "जलचर (चतुर्थ भावात सर्वात बलवान)",
    "चतुष्पद (दशम भावात सर्वात बलवान)", "कीट (सप्तम भावात सर्वात बलवान)", "भा",
    "तनु (स्वतः व आरोग्य)", "धन (संपत्ती व वाणी)", "सहज (धैर्य व भावंडे)", "सुख (घर व आई)", "पुत्र (संतती व बुद्धी)",
    "अरि (आरोग्य व सेवा)", "जाया (जोडीदार व भागीदार)", "रंध्र (आयुष्य व संशोधन)", "धर्म (भाग्य व ज्ञान)",
    "कर्म (कारकीर्द व अधिकार)", "लाभ (लाभ व पूर्तता)", "व्यय (खर्च व मोक्ष)"};

// Numbers inside the texts are part of the translation: the benchmark is "7,0" here and "7.0" in
// English. Nothing computes them, so a change of the benchmark drawn in the chart means an edit of
// the entry at position 24 in each table.
const char *const kDe[kFields] = {
    "Parashari 6-fache Shadbala-Balkengrafik", "Rupas", "Virupas", "Stärke %",
    "Tippen Sie auf einen Graha-Balken, um seine 6 Teilstärken zu sehen • Dunkle Linie = klassisches Mindestmaß",
    "6-fache Aufschlüsselung", "Ishta", "Kashta", "Sthana Bala (Stellung)", "Dig Bala (Richtung)", "Kala Bala (Zeit)",
    "Chesta Bala (Bewegung)", "Naisargika Bala (Natürlich)", "Drik Bala (Aspekte)", "Graha", "Sthana", "Dig", "Kala",
    "Chesta", "Nais.", "Drik", "Gesamt (Rupas)", "Soll %", "Parashari 3-fache Bhava Bala (12 Häuser)",
    "Tippen Sie auf einen Hausbalken, um Bhavadhipati-, Dig- und Drishti-Bala zu sehen • Dunkle Linie = 7,0 Rupa Richtwert",
    "3-fache Hausaufschlüsselung", "Bhavadhipati Bala (Stärke des Herrschers)", "Bhava Dig Bala (Richtung)",
    "Bhava Drishti Bala (Aspekte)", "Adhipati", "Haus", "Zeichen / Herrscher", "Rang", "Am stärksten",
    "Braucht Unterstützung", "Herrscher", "Rang", "Bindus", "Stark", "Ausgewogen", "Ati-Bali (Ausgezeichnet)",
    "Purna (Stark)", "Madhya (Mittel)", "Alpa (Schwach)", "Nara (am stärksten in H1)", "Jalachara (am stärksten in H4)",
    "Chatushpada (am stärksten in H10)", "Keeta (am stärksten in H7)", "H",
    "Tanu (Selbst & Gesundheit)", "Dhana (Wohlstand & Sprache)", "Sahaja (Mut & Geschwister)", "Sukha (Heim & Mutter)",
    "Putra (Kinder & Intellekt)", "Ari (Gesundheit & Dienst)", "Jaya (Ehepartner & Partner)",
    "Randhra (Langlebigkeit & Forschung)", "Dharma (Glück & Weisheit)", "Karma (Beruf & Autorität)",
    "Labha (Gewinne & Erfüllung)", "Vyaya (Ausgaben & Moksha)"};

// The chip prefix at position 48 is "C", and the four dig labels before it write their houses the
// same way, C1, C4, C10 and C7. They are separate literals, so a new prefix has to be carried into
// those labels by hand.
const char *const kEs[kFields] = {
    "Gráfico de barras Shadbala parashari de 6 fuerzas", "Rupas", "Virupas", "Fuerza %",
    "Toca la barra de un Graha para ver sus 6 subfuerzas • Línea oscura = mínimo clásico requerido", "Desglose de 6 fuerzas",
    "Ishta", "Kashta", "Sthana Bala (Posición)", "Dig Bala (Dirección)", "Kala Bala (Temporal)", "Chesta Bala (Movimiento)",
    "Naisargika Bala (Natural)", "Drik Bala (Aspectos)", "Graha", "Sthana", "Dig", "Kala", "Chesta", "Nais.", "Drik",
    "Total (Rupas)", "Req. %", "Bhava Bala parashari de 3 fuerzas (12 casas)",
    "Toca la barra de una casa para ver Bhavadhipati, Dig y Drishti Bala • Línea oscura = referencia de 7,0 Rupas",
    "Desglose de la casa en 3 fuerzas", "Bhavadhipati Bala (Fuerza del regente)", "Bhava Dig Bala (Direccional)",
    "Bhava Drishti Bala (Aspectos)", "Adhipati", "Casa", "Signo / Regente", "Rango", "Más fuerte", "Necesita apoyo",
    "Regente", "Rango", "Bindus", "Fuerte", "Equilibrado", "Ati-Bali (Excelente)", "Purna (Fuerte)", "Madhya (Moderado)",
    "Alpa (Débil)", "Nara (más fuerte en C1)", "Jalachara (más fuerte en C4)", "Chatushpada (más fuerte en C10)",
    "Keeta (más fuerte en C7)", "C",
    "Tanu (Yo y salud)", "Dhana (Riqueza y habla)", "Sahaja (Valor y hermanos)", "Sukha (Hogar y madre)",
    "Putra (Hijos e intelecto)", "Ari (Salud y servicio)", "Jaya (Cónyuge y socios)", "Randhra (Longevidad e investigación)",
    "Dharma (Fortuna y sabiduría)", "Karma (Carrera y autoridad)", "Labha (Ganancias y realización)",
    "Vyaya (Gastos y moksha)"};

// houseChip(7, "fr") gives "M7" from the prefix "M", in line with "Keeta (plus forte en M7)" just
// before it. An apostrophe, as in "d'un", needs no escape inside a double-quoted literal.
const char *const kFr[kFields] = {
    "Histogramme Shadbala parashari à 6 forces", "Rupas", "Virupas", "Force %",
    "Touchez la barre d'un Graha pour voir ses 6 sous-forces • Ligne sombre = minimum classique requis",
    "Détail des 6 forces", "Ishta", "Kashta", "Sthana Bala (Position)", "Dig Bala (Direction)", "Kala Bala (Temporel)",
    "Chesta Bala (Mouvement)", "Naisargika Bala (Naturel)", "Drik Bala (Aspects)", "Graha", "Sthana", "Dig", "Kala",
    "Chesta", "Nais.", "Drik", "Total (Rupas)", "Req. %", "Bhava Bala parashari à 3 forces (12 maisons)",
    "Touchez la barre d'une maison pour voir Bhavadhipati, Dig et Drishti Bala • Ligne sombre = repère de 7,0 Rupas",
    "Détail des 3 forces de la maison", "Bhavadhipati Bala (Force du maître)", "Bhava Dig Bala (Directionnel)",
    "Bhava Drishti Bala (Aspects)", "Adhipati", "Maison", "Signe / Maître", "Rang", "La plus forte", "Besoin de soutien",
    "Maître", "Rang", "Bindus", "Fort", "Équilibré", "Ati-Bali (Excellent)", "Purna (Fort)", "Madhya (Modéré)",
    "Alpa (Faible)", "Nara (plus forte en M1)", "Jalachara (plus forte en M4)", "Chatushpada (plus forte en M10)",
    "Keeta (plus forte en M7)", "M",
    "Tanu (Soi et santé)", "Dhana (Richesse et parole)", "Sahaja (Courage et fratrie)", "Sukha (Foyer et mère)",
    "Putra (Enfants et intellect)", "Ari (Santé et service)", "Jaya (Conjoint et partenaires)",
    "Randhra (Longévité et recherche)", "Dharma (Fortune et sagesse)", "Karma (Carrière et autorité)",
    "Labha (Gains et accomplissement)", "Vyaya (Dépenses et moksha)"};

// "Posizione" serves three fields: in brackets after Sthana Bala at position 8, where it means a
// placement, and alone at positions 32 and 36, where it means a rank. A search and replace for one
// sense would change the other too.
const char *const kIt[kFields] = {
    "Grafico a barre Shadbala parashari a 6 forze", "Rupa", "Virupa", "Forza %",
    "Tocca la barra di un Graha per vedere le sue 6 sotto-forze • Linea scura = minimo classico richiesto",
    "Dettaglio delle 6 forze", "Ishta", "Kashta", "Sthana Bala (Posizione)", "Dig Bala (Direzione)",
    "Kala Bala (Temporale)", "Chesta Bala (Movimento)", "Naisargika Bala (Naturale)", "Drik Bala (Aspetti)", "Graha",
    "Sthana", "Dig", "Kala", "Chesta", "Nais.", "Drik", "Totale (Rupa)", "Rich. %",
    "Bhava Bala parashari a 3 forze (12 case)",
    "Tocca la barra di una casa per vedere Bhavadhipati, Dig e Drishti Bala • Linea scura = riferimento di 7,0 Rupa",
    "Dettaglio delle 3 forze della casa", "Bhavadhipati Bala (Forza del signore)", "Bhava Dig Bala (Direzionale)",
    "Bhava Drishti Bala (Aspetti)", "Adhipati", "Casa", "Segno / Signore", "Posizione", "La più forte",
    "Serve sostegno", "Signore", "Posizione", "Bindu", "Forte", "Equilibrato", "Ati-Bali (Eccellente)", "Purna (Forte)",
    "Madhya (Moderato)", "Alpa (Debole)", "Nara (più forte in C1)", "Jalachara (più forte in C4)",
    "Chatushpada (più forte in C10)", "Keeta (più forte in C7)", "C",
    "Tanu (Sé e salute)", "Dhana (Ricchezza e parola)", "Sahaja (Coraggio e fratelli)", "Sukha (Casa e madre)",
    "Putra (Figli e intelletto)", "Ari (Salute e servizio)", "Jaya (Coniuge e soci)", "Randhra (Longevità e ricerca)",
    "Dharma (Fortuna e saggezza)", "Karma (Carriera e autorità)", "Labha (Guadagni e realizzazione)",
    "Vyaya (Spese e moksha)"};


// "Cung" is the house heading at position 30 and also opens "Cung hoàng đạo / Chủ tinh", the sign
// and lord heading that follows it. The two must keep this order, since build would otherwise swap
// the headings without any error.
const char *const kVi[kFields] = {
    "Biểu đồ cột Shadbala 6 lực Parashari", "Rupa", "Virupa", "Sức mạnh %",
    "Chạm vào cột Graha bất kỳ để xem 6 lực thành phần • Đường đậm = mức tối thiểu cổ điển", "Phân tích 6 lực",
    "Ishta", "Kashta", "Sthana Bala (Vị trí)", "Dig Bala (Phương hướng)", "Kala Bala (Thời gian)",
    "Chesta Bala (Chuyển động)", "Naisargika Bala (Tự nhiên)", "Drik Bala (Góc chiếu)", "Graha", "Sthana", "Dig", "Kala",
    "Chesta", "Nais.", "Drik", "Tổng (Rupa)", "Yêu cầu %", "Bhava Bala 3 lực Parashari (12 cung)",
    "Chạm vào cột cung bất kỳ để xem Bhavadhipati, Dig & Drishti Bala • Đường đậm = mốc 7,0 Rupa",
    "Phân tích 3 lực của cung", "Bhavadhipati Bala (Sức mạnh chủ cung)", "Bhava Dig Bala (Phương hướng)",
    "Bhava Drishti Bala (Góc chiếu)", "Adhipati", "Cung", "Cung hoàng đạo / Chủ tinh", "Hạng", "Mạnh nhất", "Cần hỗ trợ",
    "Chủ tinh", "Hạng", "Bindu", "Mạnh", "Cân bằng", "Ati-Bali (Xuất sắc)", "Purna (Mạnh)", "Madhya (Trung bình)",
    "Alpa (Yếu)", "Nara (mạnh nhất ở C1)", "Jalachara (mạnh nhất ở C4)", "Chatushpada (mạnh nhất ở C10)",
    "Keeta (mạnh nhất ở C7)", "C",
    "Tanu (Bản thân & Sức khỏe)", "Dhana (Tài sản & Lời nói)", "Sahaja (Can đảm & Anh chị em)", "Sukha (Nhà & Mẹ)",
    "Putra (Con cái & Trí tuệ)", "Ari (Sức khỏe & Phụng sự)", "Jaya (Vợ chồng & Đối tác)",
    "Randhra (Tuổi thọ & Nghiên cứu)", "Dharma (Vận may & Trí tuệ)", "Karma (Sự nghiệp & Quyền lực)",
    "Labha (Lợi ích & Viên mãn)", "Vyaya (Chi tiêu & Giải thoát)"};

// The Sanskrit terms are transliterated too, for example "Шадбала", where the other European
// tables keep the Latin spelling. The prefix "К" is the letter used in the dig labels of this
// table, К1, К4, К10 and К7.
const char *const kMk[kFields] = {
    "Парашари столбест графикон на шестократна Шадбала", "Рупи", "Вирупи", "Сила %",
    "Допрете која било лента на граха за да ги видите нејзините 6 подсили • Темна линија = класичен потребен минимум",
    "Шестократен преглед", "Ишта", "Кашта", "Стхана бала (Положба)", "Диг бала (Насока)", "Кала бала (Време)",
    "Чешта бала (Движење)", "Наисаргика бала (Природна)", "Дрик бала (Аспекти)", "Граха", "Стхана", "Диг", "Кала",
    "Чешта", "Наис.", "Дрик", "Вкупно (Рупи)", "Потребно %", "Парашари трократна Бхава бала (12 куќи)",
    "Допрете која било лента на куќа за Бхавадхипати, Диг и Дришти бала • Темна линија = репер од 7,0 рупи",
    "Трократен преглед на куќата", "Бхавадхипати бала (Сила на владетелот)", "Бхава диг бала (Насока)",
    "Бхава дришти бала (Аспекти)", "Адхипати", "Куќа", "Знак / Владетел", "Ранг", "Најсилна", "Потребна поддршка",
    "Владетел", "Ранг", "Бинду", "Силна", "Урамнотежена", "Ати-Бали (Одлично)", "Пурна (Силно)", "Мадхја (Умерено)",
    "Алпа (Слабо)", "Нара (најсилна во К1)", "Џалачара (најсилна во К4)", "Чатушпада (најсилна во К10)",
    "Кита (најсилна во К7)", "К",
    "Тану (Себе и здравје)", "Дхана (Богатство и говор)", "Сахаџа (Храброст и браќа и сестри)", "Сукха (Дом и мајка)",
    "Путра (Деца и интелект)", "Ари (Здравје и служба)", "Џаја (Сопружник и партнери)",
    "Рандхра (Долговечност и истражување)", "Дхарма (Среќа и мудрост)", "Карма (Кариера и авторитет)",
    "Лабха (Добивки и исполнување)", "Вјаја (Трошоци и мокша)"};

// The digits inside these texts are Bengali, as in "১২ ভাব", but houseChip adds its number through
// QString::number, which writes ASCII digits. House 7 therefore gives "ভা7".
const char *const kBn[kFields] = {
    "পরাশরী ষড়বল বার গ্রাফ (৬ বল)", "রূপ", "বিরূপ", "বল %",
    "যেকোনো গ্রহের বারে ট্যাপ করে তার ৬টি উপ-বল দেখুন • গাঢ় রেখা = শাস্ত্রীয় ন্যূনতম প্রয়োজন", "৬ বলের বিশ্লেষণ",
    "ইষ্ট", "কষ্ট", "স্থান বল (অবস্থান)", "দিগ্বল (দিক)", "কাল বল (সময়)", "চেষ্টা বল (গতি)", "নৈসর্গিক বল (স্বাভাবিক)",
    "দৃক বল (দৃষ্টি)", "গ্রহ", "স্থান", "দিক", "কাল", "চেষ্টা", "নৈস.", "দৃক", "মোট (রূপ)", "প্রয়োজন %",
    "পরাশরী ভাব বল (১২ ভাব, ৩ বল)",
    "যেকোনো ভাবের বারে ট্যাপ করে ভাবাধিপতি, দিগ্ ও দৃষ্টি বল দেখুন • গাঢ় রেখা = ৭.০ রূপ মানদণ্ড", "ভাবের ৩ বলের বিশ্লেষণ",
    "ভাবাধিপতি বল (অধিপতির বল)", "ভাব দিগ্বল (দিক)", "ভাব দৃষ্টি বল (দৃষ্টি)", "অধিপতি", "ভাব", "রাশি / অধিপতি", "ক্রম",
    "সবচেয়ে শক্তিশালী", "সহায়তা প্রয়োজন", "অধিপতি", "ক্রম", "বিন্দু", "শক্তিশালী", "ভারসাম্যপূর্ণ", "অতি-বলী (উৎকৃষ্ট)",
    "পূর্ণ বলী (শক্তিশালী)", "মধ্যম (সাধারণ)", "অল্প বলী (দুর্বল)", "নর (প্রথম ভাবে সর্বাধিক)", "জলচর (চতুর্থ ভাবে সর্বাধিক)",
    "চতুষ্পদ (দশম ভাবে সর্বাধিক)", "কীট (সপ্তম ভাবে সর্বাধিক)", "ভা",
    "তনু (নিজ ও স্বাস্থ্য)", "ধন (সম্পদ ও বাক্য)", "সহজ (সাহস ও ভাইবোন)", "সুখ (গৃহ ও মাতা)", "পুত্র (সন্তান ও বুদ্ধি)",
    "অরি (স্বাস্থ্য ও সেবা)", "জায়া (জীবনসঙ্গী ও অংশীদার)", "রন্ধ্র (আয়ু ও গবেষণা)", "ধর্ম (ভাগ্য ও জ্ঞান)",
    "কর্ম (পেশা ও কর্তৃত্ব)", "লাভ (লাভ ও পূর্ণতা)", "ব্যয় (ব্যয় ও মোক্ষ)"};

// The digits in the texts are ASCII here, as in "6 બળ", so they match the numbers that houseChip
// appends: house 4 gives "ભા4".
const char *const kGu[kFields] = {
    "પારાશરી ષડ્બળ બાર ગ્રાફ (6 બળ)", "રૂપ", "વિરૂપ", "બળ %",
    "કોઈપણ ગ્રહની પટ્ટી પર ટેપ કરી તેના 6 ઉપ-બળ જુઓ • ઘેરી રેખા = શાસ્ત્રીય લઘુત્તમ જરૂરિયાત", "6 બળનું વિવરણ",
    "ઇષ્ટ", "કષ્ટ", "સ્થાન બળ (સ્થિતિ)", "દિગ્બળ (દિશા)", "કાળ બળ (સમય)", "ચેષ્ટા બળ (ગતિ)", "નૈસર્ગિક બળ (સ્વાભાવિક)",
    "દૃક્ બળ (દૃષ્ટિ)", "ગ્રહ", "સ્થાન", "દિક્", "કાળ", "ચેષ્ટા", "નૈસ.", "દૃક્", "કુલ (રૂપ)", "જરૂરી %",
    "પારાશરી ભાવ બળ (12 ભાવ, 3 બળ)",
    "કોઈપણ ભાવની પટ્ટી પર ટેપ કરી ભાવાધિપતિ, દિગ્ અને દૃષ્ટિ બળ જુઓ • ઘેરી રેખા = 7.0 રૂપ માપદંડ", "ભાવના 3 બળનું વિવરણ",
    "ભાવાધિપતિ બળ (સ્વામીનું બળ)", "ભાવ દિગ્બળ (દિશા)", "ભાવ દૃષ્ટિ બળ (દૃષ્ટિ)", "અધિપતિ", "ભાવ", "રાશિ / સ્વામી", "ક્રમ",
    "સૌથી બળવાન", "સહાયની જરૂર", "સ્વામી", "ક્રમ", "બિંદુ", "બળવાન", "સંતુલિત", "અતિ-બળી (ઉત્કૃષ્ટ)", "પૂર્ણ બળી (બળવાન)",
    "મધ્યમ (સામાન્ય)", "અલ્પ બળી (નબળું)", "નર (પ્રથમ ભાવમાં સૌથી બળવાન)", "જળચર (ચતુર્થ ભાવમાં સૌથી બળવાન)",
    "ચતુષ્પદ (દશમ ભાવમાં સૌથી બળવાન)", "કીટ (સપ્તમ ભાવમાં સૌથી બળવાન)", "ભા",
    "તનુ (સ્વ અને સ્વાસ્થ્ય)", "ધન (સંપત્તિ અને વાણી)", "સહજ (સાહસ અને ભાઈ-બહેન)", "સુખ (ઘર અને માતા)",
    "પુત્ર (સંતાન અને બુદ્ધિ)", "અરિ (સ્વાસ્થ્ય અને સેવા)", "જાયા (જીવનસાથી અને ભાગીદાર)", "રંધ્ર (આયુષ્ય અને સંશોધન)",
    "ધર્મ (ભાગ્ય અને જ્ઞાન)", "કર્મ (કારકિર્દી અને અધિકાર)", "લાભ (લાભ અને પૂર્તિ)", "વ્યય (ખર્ચ અને મોક્ષ)"};

// "ਦਰਜਾ" fills both rank fields, positions 32 and 36, and "ਸੁਆਮੀ" at position 35 stands between
// them as lordLabel. The order is the column heading, strongest, needs support, lord and then
// rank.
const char *const kPa[kFields] = {
    "ਪਾਰਾਸ਼ਰੀ ਸ਼ੜਬਲ ਬਾਰ ਗ੍ਰਾਫ (6 ਬਲ)", "ਰੂਪ", "ਵਿਰੂਪ", "ਬਲ %",
    "ਕਿਸੇ ਵੀ ਗ੍ਰਹਿ ਦੀ ਪੱਟੀ 'ਤੇ ਟੈਪ ਕਰਕੇ ਉਸਦੇ 6 ਉਪ-ਬਲ ਵੇਖੋ • ਗੂੜ੍ਹੀ ਲਕੀਰ = ਸ਼ਾਸਤਰੀ ਘੱਟੋ-ਘੱਟ ਲੋੜ", "6 ਬਲਾਂ ਦਾ ਵੇਰਵਾ",
    "ਇਸ਼ਟ", "ਕਸ਼ਟ", "ਸਥਾਨ ਬਲ (ਸਥਿਤੀ)", "ਦਿਗ ਬਲ (ਦਿਸ਼ਾ)", "ਕਾਲ ਬਲ (ਸਮਾਂ)", "ਚੇਸ਼ਟਾ ਬਲ (ਗਤੀ)", "ਨੈਸਰਗਿਕ ਬਲ (ਕੁਦਰਤੀ)",
    "ਦ੍ਰਿਕ ਬਲ (ਦ੍ਰਿਸ਼ਟੀ)", "ਗ੍ਰਹਿ", "ਸਥਾਨ", "ਦਿਕ", "ਕਾਲ", "ਚੇਸ਼ਟਾ", "ਨੈਸ.", "ਦ੍ਰਿਕ", "ਕੁੱਲ (ਰੂਪ)", "ਲੋੜੀਂਦਾ %",
    "ਪਾਰਾਸ਼ਰੀ ਭਾਵ ਬਲ (12 ਭਾਵ, 3 ਬਲ)",
    "ਕਿਸੇ ਵੀ ਭਾਵ ਦੀ ਪੱਟੀ 'ਤੇ ਟੈਪ ਕਰਕੇ ਭਾਵਾਧਿਪਤੀ, ਦਿਗ ਅਤੇ ਦ੍ਰਿਸ਼ਟੀ ਬਲ ਵੇਖੋ • ਗੂੜ੍ਹੀ ਲਕੀਰ = 7.0 ਰੂਪ ਮਿਆਰ", "ਭਾਵ ਦੇ 3 ਬਲਾਂ ਦਾ ਵੇਰਵਾ",
    "ਭਾਵਾਧਿਪਤੀ ਬਲ (ਸੁਆਮੀ ਦਾ ਬਲ)", "ਭਾਵ ਦਿਗ ਬਲ (ਦਿਸ਼ਾ)", "ਭਾਵ ਦ੍ਰਿਸ਼ਟੀ ਬਲ (ਦ੍ਰਿਸ਼ਟੀ)", "ਅਧਿਪਤੀ", "ਭਾਵ", "ਰਾਸ਼ੀ / ਸੁਆਮੀ", "ਦਰਜਾ",
    "ਸਭ ਤੋਂ ਬਲਵਾਨ", "ਸਹਾਇਤਾ ਲੋੜੀਂਦੀ", "ਸੁਆਮੀ", "ਦਰਜਾ", "ਬਿੰਦੂ", "ਬਲਵਾਨ", "ਸੰਤੁਲਿਤ", "ਅਤਿ-ਬਲੀ (ਉੱਤਮ)", "ਪੂਰਨ ਬਲੀ (ਬਲਵਾਨ)",
    "ਮੱਧਮ (ਸਧਾਰਨ)", "ਅਲਪ ਬਲੀ (ਕਮਜ਼ੋਰ)", "ਨਰ (ਪਹਿਲੇ ਭਾਵ ਵਿੱਚ ਸਭ ਤੋਂ ਬਲਵਾਨ)", "ਜਲਚਰ (ਚੌਥੇ ਭਾਵ ਵਿੱਚ ਸਭ ਤੋਂ ਬਲਵਾਨ)",
    "ਚਤੁਸ਼ਪਦ (ਦਸਵੇਂ ਭਾਵ ਵਿੱਚ ਸਭ ਤੋਂ ਬਲਵਾਨ)", "ਕੀਟ (ਸੱਤਵੇਂ ਭਾਵ ਵਿੱਚ ਸਭ ਤੋਂ ਬਲਵਾਨ)", "ਭਾ",
    "ਤਨੁ (ਆਪ ਅਤੇ ਸਿਹਤ)", "ਧਨ (ਦੌਲਤ ਅਤੇ ਬੋਲੀ)", "ਸਹਿਜ (ਹੌਸਲਾ ਅਤੇ ਭੈਣ-ਭਰਾ)", "ਸੁਖ (ਘਰ ਅਤੇ ਮਾਂ)", "ਪੁੱਤਰ (ਸੰਤਾਨ ਅਤੇ ਬੁੱਧੀ)",
    "ਅਰਿ (ਸਿਹਤ ਅਤੇ ਸੇਵਾ)", "ਜਾਇਆ (ਜੀਵਨ ਸਾਥੀ ਅਤੇ ਭਾਈਵਾਲ)", "ਰੰਧਰ (ਉਮਰ ਅਤੇ ਖੋਜ)", "ਧਰਮ (ਕਿਸਮਤ ਅਤੇ ਗਿਆਨ)",
    "ਕਰਮ (ਕਰੀਅਰ ਅਤੇ ਅਧਿਕਾਰ)", "ਲਾਭ (ਲਾਭ ਅਤੇ ਪੂਰਤੀ)", "ਵਿਅਯ (ਖਰਚ ਅਤੇ ਮੋਕਸ਼)"};

// Like the Bengali table this one writes its own digits, "୬", "୧୨" and "୭.୦", so a search for
// "7.0" across the tables does not find its benchmark text. The language code in records is "or".
const char *const kOr[kFields] = {
    "ପରାଶରୀ ଷଡ଼ବଳ ବାର ଗ୍ରାଫ (୬ ବଳ)", "ରୂପ", "ବିରୂପ", "ବଳ %",
    "ଯେକୌଣସି ଗ୍ରହର ପଟିରେ ଟ୍ୟାପ କରି ତାର ୬ଟି ଉପ-ବଳ ଦେଖନ୍ତୁ • ଗାଢ଼ ରେଖା = ଶାସ୍ତ୍ରୀୟ ସର୍ବନିମ୍ନ ଆବଶ୍ୟକତା", "୬ ବଳର ବିବରଣୀ",
    "ଇଷ୍ଟ", "କଷ୍ଟ", "ସ୍ଥାନ ବଳ (ସ୍ଥିତି)", "ଦିଗ୍ବଳ (ଦିଗ)", "କାଳ ବଳ (ସମୟ)", "ଚେଷ୍ଟା ବଳ (ଗତି)", "ନୈସର୍ଗିକ ବଳ (ସ୍ୱାଭାବିକ)",
    "ଦୃକ୍ ବଳ (ଦୃଷ୍ଟି)", "ଗ୍ରହ", "ସ୍ଥାନ", "ଦିକ୍", "କାଳ", "ଚେଷ୍ଟା", "ନୈସ.", "ଦୃକ୍", "ମୋଟ (ରୂପ)", "ଆବଶ୍ୟକ %",
    "ପରାଶରୀ ଭାବ ବଳ (୧୨ ଭାବ, ୩ ବଳ)",
    "ଯେକୌଣସି ଭାବର ପଟିରେ ଟ୍ୟାପ କରି ଭାବାଧିପତି, ଦିଗ୍ ଓ ଦୃଷ୍ଟି ବଳ ଦେଖନ୍ତୁ • ଗାଢ଼ ରେଖା = ୭.୦ ରୂପ ମାନକ", "ଭାବର ୩ ବଳର ବିବରଣୀ",
    "ଭାବାଧିପତି ବଳ (ସ୍ୱାମୀଙ୍କ ବଳ)", "ଭାବ ଦିଗ୍ବଳ (ଦିଗ)", "ଭାବ ଦୃଷ୍ଟି ବଳ (ଦୃଷ୍ଟି)", "ଅଧିପତି", "ଭାବ", "ରାଶି / ସ୍ୱାମୀ", "କ୍ରମ",
    "ସର୍ବାଧିକ ବଳବାନ", "ସହାୟତା ଆବଶ୍ୟକ", "ସ୍ୱାମୀ", "କ୍ରମ", "ବିନ୍ଦୁ", "ବଳବାନ", "ସନ୍ତୁଳିତ", "ଅତି-ବଳୀ (ଉତ୍କୃଷ୍ଟ)", "ପୂର୍ଣ୍ଣ ବଳୀ (ବଳବାନ)",
    "ମଧ୍ୟମ (ସାଧାରଣ)", "ଅଳ୍ପ ବଳୀ (ଦୁର୍ବଳ)", "ନର (ପ୍ରଥମ ଭାବରେ ସର୍ବାଧିକ)", "ଜଳଚର (ଚତୁର୍ଥ ଭାବରେ ସର୍ବାଧିକ)",
    "ଚତୁଷ୍ପଦ (ଦଶମ ଭାବରେ ସର୍ବାଧିକ)", "କୀଟ (ସପ୍ତମ ଭାବରେ ସର୍ବାଧିକ)", "ଭା",
    "ତନୁ (ନିଜ ଓ ସ୍ୱାସ୍ଥ୍ୟ)", "ଧନ (ସମ୍ପତ୍ତି ଓ ବାଣୀ)", "ସହଜ (ସାହସ ଓ ଭାଇଭଉଣୀ)", "ସୁଖ (ଘର ଓ ମାଆ)", "ପୁତ୍ର (ସନ୍ତାନ ଓ ବୁଦ୍ଧି)",
    "ଅରି (ସ୍ୱାସ୍ଥ୍ୟ ଓ ସେବା)", "ଜାୟା (ଜୀବନସାଥୀ ଓ ଅଂଶୀଦାର)", "ରନ୍ଧ୍ର (ଆୟୁ ଓ ଗବେଷଣା)", "ଧର୍ମ (ଭାଗ୍ୟ ଓ ଜ୍ଞାନ)",
    "କର୍ମ (ବୃତ୍ତି ଓ ଅଧିକାର)", "ଲାଭ (ଲାଭ ଓ ପୂର୍ଣ୍ଣତା)", "ବ୍ୟୟ (ବ୍ୟୟ ଓ ମୋକ୍ଷ)"};

// The dig labels give the house as a digit with an ending, "1వ", where the Hindi one spells the
// ordinal out. Such endings are why these labels are whole literals and are not put together from
// a number at run time.
const char *const kTe[kFields] = {
    "పరాశరీ షడ్బల బార్ గ్రాఫ్ (6 బలాలు)", "రూపాలు", "విరూపాలు", "బలం %",
    "ఏదైనా గ్రహ పట్టీపై నొక్కి దాని 6 ఉప-బలాలను చూడండి • ముదురు గీత = శాస్త్రీయ కనీస అవసరం", "6 బలాల వివరణ",
    "ఇష్ట", "కష్ట", "స్థాన బలం (స్థితి)", "దిగ్బలం (దిశ)", "కాల బలం (సమయం)", "చేష్టా బలం (గమనం)", "నైసర్గిక బలం (సహజ)",
    "దృక్ బలం (దృష్టి)", "గ్రహం", "స్థాన", "దిక్", "కాల", "చేష్టా", "నైస.", "దృక్", "మొత్తం (రూపాలు)", "అవసరం %",
    "పరాశరీ భావ బలం (12 భావాలు, 3 బలాలు)",
    "ఏదైనా భావ పట్టీపై నొక్కి భావాధిపతి, దిక్ & దృష్టి బలాలను చూడండి • ముదురు గీత = 7.0 రూపాల ప్రమాణం", "భావ 3 బలాల వివరణ",
    "భావాధిపతి బలం (అధిపతి బలం)", "భావ దిగ్బలం (దిశ)", "భావ దృష్టి బలం (దృష్టి)", "అధిపతి", "భావం", "రాశి / అధిపతి", "స్థానం",
    "అత్యంత బలమైనది", "మద్దతు అవసరం", "అధిపతి", "స్థానం", "బిందువులు", "బలమైన", "సమతుల్య", "అతి-బలి (అత్యుత్తమం)",
    "పూర్ణ బలి (బలమైన)", "మధ్యమ (సాధారణ)", "అల్ప బలి (బలహీన)", "నర (1వ భావంలో అత్యంత బలం)", "జలచర (4వ భావంలో అత్యంత బలం)",
    "చతుష్పాద (10వ భావంలో అత్యంత బలం)", "కీట (7వ భావంలో అత్యంత బలం)", "భా",
    "తను (స్వయం & ఆరోగ్యం)", "ధన (సంపద & వాక్కు)", "సహజ (ధైర్యం & తోబుట్టువులు)", "సుఖ (ఇల్లు & తల్లి)",
    "పుత్ర (సంతానం & బుద్ధి)", "అరి (ఆరోగ్యం & సేవ)", "జాయ (జీవిత భాగస్వామి & భాగస్వాములు)", "రంధ్ర (ఆయుష్షు & పరిశోధన)",
    "ధర్మ (అదృష్టం & జ్ఞానం)", "కర్మ (వృత్తి & అధికారం)", "లాభ (లాభాలు & సాఫల్యం)", "వ్యయ (ఖర్చులు & మోక్షం)"};

// The line breaks differ from table to table and carry no meaning; only the order of the literals
// counts. To check an entry, count from the start: "வீ" must be the 49th, directly before the
// twelve house names.
const char *const kTa[kFields] = {
    "பராசரி ஷட்பல பட்டை வரைபடம் (6 பலங்கள்)", "ரூபங்கள்", "விரூபங்கள்", "பலம் %",
    "எந்த கிரகப் பட்டையையும் தட்டி அதன் 6 உப-பலங்களைப் பாருங்கள் • அடர் கோடு = சாஸ்திரிய குறைந்தபட்ச தேவை", "6 பல விவரம்",
    "இஷ்ட", "கஷ்ட", "ஸ்தான பலம் (நிலை)", "திக் பலம் (திசை)", "கால பலம் (நேரம்)", "சேஷ்டா பலம் (இயக்கம்)",
    "நைசர்கிக பலம் (இயற்கை)", "திருக் பலம் (பார்வை)", "கிரகம்", "ஸ்தான", "திக்", "கால", "சேஷ்டா", "நைச.", "திருக்",
    "மொத்தம் (ரூபம்)", "தேவை %", "பராசரி பாவ பலம் (12 வீடுகள், 3 பலங்கள்)",
    "எந்த வீட்டுப் பட்டையையும் தட்டி பாவாதிபதி, திக் & திருஷ்டி பலங்களைப் பாருங்கள் • அடர் கோடு = 7.0 ரூப அளவுகோல்",
    "வீட்டின் 3 பல விவரம்", "பாவாதிபதி பலம் (அதிபதி பலம்)", "பாவ திக் பலம் (திசை)", "பாவ திருஷ்டி பலம் (பார்வை)", "அதிபதி",
    "வீடு", "ராசி / அதிபதி", "தரம்", "மிக வலிமையானது", "ஆதரவு தேவை", "அதிபதி", "தரம்", "பிந்துக்கள்", "வலிமையானது",
    "சமநிலை", "அதி-பலி (சிறப்பு)", "பூர்ண பலி (வலிமை)", "மத்திம (சாதாரணம்)", "அல்ப பலி (பலவீனம்)",
    "நர (1-ஆம் வீட்டில் மிக வலிமை)", "ஜலசர (4-ஆம் வீட்டில் மிக வலிமை)", "சதுஷ்பாத (10-ஆம் வீட்டில் மிக வலிமை)",
    "கீட (7-ஆம் வீட்டில் மிக வலிமை)", "வீ",
    "தனு (சுயம் & ஆரோக்கியம்)", "தன (செல்வம் & வாக்கு)", "சகஜ (தைரியம் & உடன்பிறப்புகள்)", "சுக (வீடு & தாய்)",
    "புத்ர (குழந்தைகள் & அறிவு)", "அரி (ஆரோக்கியம் & சேவை)", "ஜாயா (வாழ்க்கைத் துணை & கூட்டாளிகள்)",
    "ரந்திர (ஆயுள் & ஆராய்ச்சி)", "தர்ம (பாக்கியம் & ஞானம்)", "கர்ம (தொழில் & அதிகாரம்)", "லாப (லாபம் & நிறைவு)",
    "வ்யய (செலவு & மோட்சம்)"};

// The chip prefix is "ಮ" while the house heading at position 30 is "ಭಾವ". Neither is derived from
// the other, so changing the heading leaves chips such as "ಮ7" as they are.
const char *const kKn[kFields] = {
    "ಪರಾಶರಿ ಷಡ್ಬಲ ಬಾರ್ ಗ್ರಾಫ್ (6 ಬಲಗಳು)", "ರೂಪಗಳು", "ವಿರೂಪಗಳು", "ಬಲ %",
    "ಯಾವುದೇ ಗ್ರಹದ ಪಟ್ಟಿಯನ್ನು ಒತ್ತಿ ಅದರ 6 ಉಪ-ಬಲಗಳನ್ನು ನೋಡಿ • ಗಾಢ ರೇಖೆ = ಶಾಸ್ತ್ರೀಯ ಕನಿಷ್ಠ ಅಗತ್ಯ", "6 ಬಲಗಳ ವಿವರ",
    "ಇಷ್ಟ", "ಕಷ್ಟ", "ಸ್ಥಾನ ಬಲ (ಸ್ಥಿತಿ)", "ದಿಗ್ಬಲ (ದಿಕ್ಕು)", "ಕಾಲ ಬಲ (ಸಮಯ)", "ಚೇಷ್ಟಾ ಬಲ (ಚಲನೆ)", "ನೈಸರ್ಗಿಕ ಬಲ (ಸಹಜ)",
    "ದೃಕ್ ಬಲ (ದೃಷ್ಟಿ)", "ಗ್ರಹ", "ಸ್ಥಾನ", "ದಿಕ್", "ಕಾಲ", "ಚೇಷ್ಟಾ", "ನೈಸ.", "ದೃಕ್", "ಒಟ್ಟು (ರೂಪ)", "ಅಗತ್ಯ %",
    "ಪರಾಶರಿ ಭಾವ ಬಲ (12 ಭಾವಗಳು, 3 ಬಲಗಳು)",
    "ಯಾವುದೇ ಭಾವದ ಪಟ್ಟಿಯನ್ನು ಒತ್ತಿ ಭಾವಾಧಿಪತಿ, ದಿಕ್ ಮತ್ತು ದೃಷ್ಟಿ ಬಲಗಳನ್ನು ನೋಡಿ • ಗಾಢ ರೇಖೆ = 7.0 ರೂಪ ಮಾನದಂಡ", "ಭಾವದ 3 ಬಲಗಳ ವಿವರ",
    "ಭಾವಾಧಿಪತಿ ಬಲ (ಅಧಿಪತಿಯ ಬಲ)", "ಭಾವ ದಿಗ್ಬಲ (ದಿಕ್ಕು)", "ಭಾವ ದೃಷ್ಟಿ ಬಲ (ದೃಷ್ಟಿ)", "ಅಧಿಪತಿ", "ಭಾವ", "ರಾಶಿ / ಅಧಿಪತಿ", "ಶ್ರೇಣಿ",
    "ಅತ್ಯಂತ ಬಲಿಷ್ಠ", "ಬೆಂಬಲ ಅಗತ್ಯ", "ಅಧಿಪತಿ", "ಶ್ರೇಣಿ", "ಬಿಂದುಗಳು", "ಬಲಿಷ್ಠ", "ಸಮತೋಲಿತ", "ಅತಿ-ಬಲಿ (ಅತ್ಯುತ್ತಮ)",
    "ಪೂರ್ಣ ಬಲಿ (ಬಲಿಷ್ಠ)", "ಮಧ್ಯಮ (ಸಾಧಾರಣ)", "ಅಲ್ಪ ಬಲಿ (ದುರ್ಬಲ)", "ನರ (1ನೇ ಭಾವದಲ್ಲಿ ಅತಿ ಬಲ)", "ಜಲಚರ (4ನೇ ಭಾವದಲ್ಲಿ ಅತಿ ಬಲ)",
    "ಚತುಷ್ಪಾದ (10ನೇ ಭಾವದಲ್ಲಿ ಅತಿ ಬಲ)", "ಕೀಟ (7ನೇ ಭಾವದಲ್ಲಿ ಅತಿ ಬಲ)", "ಮ",
    "ತನು (ಸ್ವಯಂ ಮತ್ತು ಆರೋಗ್ಯ)", "ಧನ (ಸಂಪತ್ತು ಮತ್ತು ಮಾತು)", "ಸಹಜ (ಧೈರ್ಯ ಮತ್ತು ಒಡಹುಟ್ಟಿದವರು)", "ಸುಖ (ಮನೆ ಮತ್ತು ತಾಯಿ)",
    "ಪುತ್ರ (ಸಂತಾನ ಮತ್ತು ಬುದ್ಧಿ)", "ಅರಿ (ಆರೋಗ್ಯ ಮತ್ತು ಸೇವೆ)", "ಜಾಯಾ (ಸಂಗಾತಿ ಮತ್ತು ಪಾಲುದಾರರು)", "ರಂಧ್ರ (ಆಯುಷ್ಯ ಮತ್ತು ಸಂಶೋಧನೆ)",
    "ಧರ್ಮ (ಭಾಗ್ಯ ಮತ್ತು ಜ್ಞಾನ)", "ಕರ್ಮ (ವೃತ್ತಿ ಮತ್ತು ಅಧಿಕಾರ)", "ಲಾಭ (ಲಾಭ ಮತ್ತು ಪೂರ್ಣತೆ)", "ವ್ಯಯ (ಖರ್ಚು ಮತ್ತು ಮೋಕ್ಷ)"};

// The final literal, "വ്യയ (ചെലവ് & മോക്ഷം)", is at position 60 and is read by the last pass of
// the loop over houses in build. A quick test for a complete table is that house 12 has a name in
// that language.
const char *const kMl[kFields] = {
    "പരാശരി ഷഡ്ബല ബാർ ഗ്രാഫ് (6 ബലങ്ങൾ)", "രൂപ", "വിരൂപ", "ബലം %",
    "ഏതെങ്കിലും ഗ്രഹത്തിന്റെ ബാറിൽ തൊട്ട് അതിന്റെ 6 ഉപബലങ്ങൾ കാണുക • കടുത്ത വര = ശാസ്ത്രീയ കുറഞ്ഞ ആവശ്യം", "6 ബലങ്ങളുടെ വിശദീകരണം",
    "ഇഷ്ട", "കഷ്ട", "സ്ഥാന ബലം (സ്ഥിതി)", "ദിഗ്ബലം (ദിശ)", "കാല ബലം (സമയം)", "ചേഷ്ടാ ബലം (ചലനം)", "നൈസർഗിക ബലം (സ്വാഭാവികം)",
    "ദൃക് ബലം (ദൃഷ്ടി)", "ഗ്രഹം", "സ്ഥാന", "ദിക്", "കാല", "ചേഷ്ടാ", "നൈസ.", "ദൃക്", "ആകെ (രൂപ)", "ആവശ്യം %",
    "പരാശരി ഭാവ ബലം (12 ഭാവങ്ങൾ, 3 ബലങ്ങൾ)",
    "ഏതെങ്കിലും ഭാവത്തിന്റെ ബാറിൽ തൊട്ട് ഭാവാധിപതി, ദിക്, ദൃഷ്ടി ബലങ്ങൾ കാണുക • കടുത്ത വര = 7.0 രൂപ മാനദണ്ഡം",
    "ഭാവത്തിന്റെ 3 ബലങ്ങളുടെ വിശദീകരണം", "ഭാവാധിപതി ബലം (അധിപന്റെ ബലം)", "ഭാവ ദിഗ്ബലം (ദിശ)", "ഭാവ ദൃഷ്ടി ബലം (ദൃഷ്ടി)",
    "അധിപതി", "ഭാവം", "രാശി / അധിപൻ", "സ്ഥാനം", "ഏറ്റവും ശക്തം", "പിന്തുണ ആവശ്യം", "അധിപൻ", "സ്ഥാനം", "ബിന്ദുക്കൾ", "ശക്തം",
    "സന്തുലിതം", "അതി-ബലി (മികച്ചത്)", "പൂർണ ബലി (ശക്തം)", "മധ്യമ (സാധാരണം)", "അൽപ ബലി (ദുർബലം)",
    "നര (1-ാം ഭാവത്തിൽ ഏറ്റവും ശക്തം)", "ജലചര (4-ാം ഭാവത്തിൽ ഏറ്റവും ശക്തം)", "ചതുഷ്പാദ (10-ാം ഭാവത്തിൽ ഏറ്റവും ശക്തം)",
    "കീട (7-ാം ഭാവത്തിൽ ഏറ്റവും ശക്തം)", "ഭാ",
    "തനു (സ്വയം & ആരോഗ്യം)", "ധന (സമ്പത്ത് & വാക്ക്)", "സഹജ (ധൈര്യം & സഹോദരങ്ങൾ)", "സുഖ (വീട് & അമ്മ)",
    "പുത്ര (സന്താനം & ബുദ്ധി)", "അരി (ആരോഗ്യം & സേവനം)", "ജായ (ജീവിതപങ്കാളി & പങ്കാളികൾ)", "രന്ധ്ര (ആയുസ്സ് & ഗവേഷണം)",
    "ധർമ്മ (ഭാഗ്യം & ജ്ഞാനം)", "കർമ്മ (തൊഴിൽ & അധികാരം)", "ലാഭ (ലാഭം & പൂർത്തീകരണം)", "വ്യയ (ചെലവ് & മോക്ഷം)"};

// Turns one table into a record by walking the literals and the fields in step. The parameter is a
// reference to an array of exactly kFields pointers, so an array declared with another length does
// not compile and the reads below need no bounds check.
StrengthsCopy build(const char *const (&f)[kFields]) {
    // The single read position, shared by the field loop and the house loop; the second goes on
    // where the first stopped, at 49.
    int i = 0;
    // Each call decodes one literal and moves on, so calls must follow the table order. fromUtf8
    // turns a null pointer, left by a table that is too short, into a null string and does not
    // crash.
    const auto n = [&] { return QString::fromUtf8(f[i++]); };
    StrengthsCopy c;
    // This list is the real definition of the table order. The loop visits the pointers as
    // written: shadbalaTitle takes position 0, rupas position 1, and houseChipPrefix, the 49th,
    // position 48. A new text needs its field here, a literal at the same place in every table,
    // and a higher kFields; if it is put in the middle of this list only, the later fields receive
    // their neighbour's text.
    for (QString *s : {&c.shadbalaTitle, &c.rupas, &c.virupas, &c.strengthPercent, &c.shadbalaHint,
                       &c.sixFoldBreakdown, &c.ishta, &c.kashta, &c.sthanaBala, &c.digBala, &c.kalaBala, &c.chestaBala,
                       &c.naisargikaBala, &c.drikBala, &c.colGraha, &c.colSthana, &c.colDig, &c.colKala, &c.colChesta,
                       &c.colNaisargika, &c.colDrik, &c.colTotalRupas, &c.colRequiredPercent, &c.bhavaBalaTitle,
                       &c.bhavaBalaHint, &c.threeFoldBreakdown, &c.bhavadhipatiBala, &c.bhavaDigBala,
                       &c.bhavaDrishtiBala, &c.colAdhipati, &c.colHouse, &c.colSignLord, &c.colRank, &c.strongest,
                       &c.needsSupport, &c.lordLabel, &c.rankLabel, &c.bindus, &c.strong, &c.balanced,
                       &c.ratingExcellent, &c.ratingStrong, &c.ratingModerate, &c.ratingWeak, &c.digNara,
                       &c.digJalachara, &c.digChatushpada, &c.digKeeta, &c.houseChipPrefix})
        *s = n();
    // Appends the houses in order, so index h holds house h + 1. For h = 6 the literal at position
    // 49 + 6 = 55 is read, which in English is "Jaya (Spouse & Partners)", the seventh house.
    for (int h = 0; h < 12; ++h) c.bhavaNames << n();
    return c;
}

// Holds the finished records for the whole run. A function-local static is built by the first
// caller, and C++ makes other threads that arrive meanwhile wait for it, so no start-up call is
// needed and a program that never shows these texts does not pay for decoding them.
const QHash<QString, StrengthsCopy> &records() {
    static const QHash<QString, StrengthsCopy> r = [] {
        // Filled as a local map and then handed to the const static, so nothing can be inserted
        // after this block. That is what keeps the references given out by forLang valid.
        QHash<QString, StrengthsCopy> m;
        // This entry must stay: forLang falls back on it without checking that it was found. The
        // other codes are optional, and a language whose line is missing below shows English
        // texts.
        m.insert("en", build(kEn));
        m.insert("hi", build(kHi));
        m.insert("mr", build(kMr));
        m.insert("de", build(kDe));
        m.insert("es", build(kEs));
        m.insert("fr", build(kFr));
        m.insert("it", build(kIt));
        m.insert("vi", build(kVi));
        m.insert("mk", build(kMk));
        m.insert("bn", build(kBn));
        m.insert("gu", build(kGu));
        m.insert("pa", build(kPa));
        m.insert("or", build(kOr));
        m.insert("te", build(kTe));
        m.insert("ta", build(kTa));
        m.insert("kn", build(kKn));
        // A further language needs its own table and one insert line in this block. Codes must be
        // unique, because a second insert under the same code replaces the first record without
        // notice.
        m.insert("ml", build(kMl));
        return m;
    }();
    return r;
}

} // namespace

// Returns a reference into the static hash, so nothing is copied and callers may hold it while the
// program runs.
const StrengthsCopy &StrengthsI18n::forLang(const QString &code) {
    const auto &r = records();
    // The match is exact and case-sensitive: "de" finds the German record, while "DE" or "de-AT"
    // ends at the English one. Callers have to reduce a locale to its bare lower-case code first.
    const auto it = r.constFind(code);
    // r is const, so find is the const overload here and cannot detach or change the shared hash.
    // Its result is read at once, relying on the "en" record being present.
    return it != r.constEnd() ? it.value() : r.find(QStringLiteral("en")).value();
}

// The name passed in is the English one. It serves as the dictionary key and also as the answer
// when the dictionary has no entry, so an unknown body shows its English name and not a blank.
QString StrengthsI18n::planetName(const QString &name, const QString &code) {
    if (code == QLatin1String("en")) return name;
    return OfflineAstrologyDictionary::planetName(name, code).value_or(name);
}

// Works as planetName does, with the same fallback to the name passed in, but asks the dictionary
// for signs. These names are not in the tables above, which hold only headings, labels and house
// meanings.
QString StrengthsI18n::signName(const QString &name, const QString &code) {
    if (code == QLatin1String("en")) return name;
    return OfflineAstrologyDictionary::signName(name, code).value_or(name);
}

// Shortens the translated name, not the English one, so the abbreviation is in the language shown:
// "Jupiter" in English gives "Jup".
QString StrengthsI18n::planetShort(const QString &name, const QString &code) {
    const QString full = planetName(name, code);
    // Counting is done in code points, because a cut between UTF-16 units could split a surrogate
    // pair. Vowel and nasal signs of the Indic scripts count as code points of their own: "मंगल"
    // has four (म, ं, ग, ल) and would be cut to "मंग".
    const QList<uint> cps = full.toUcs4();
    // Names of up to three code points, such as "Sun", are returned whole. The check also
    // guarantees that the three elements read below exist.
    if (cps.size() <= 3) return full;
    // toUcs4 yields 32-bit uint values and fromUcs4 expects char32_t of the same width, hence the
    // cast. The new string copies the characters, so it does not depend on the local list.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(cps.constData()), 3);
}

// The plain label of a house, "House 7" in English, in contrast to bhavaShortName, which gives its
// meaning. The number is not checked against 1 to 12: 13 gives "House 13" in English.
QString StrengthsI18n::houseLabel(int house, const QString &code) {
    const QString fallback = QStringLiteral("House ") + QString::number(house);
    if (code == QLatin1String("en")) return fallback;
    // The dictionary is keyed by text, so house 7 is looked up as "7". Without an entry the
    // English label is shown.
    return OfflineAstrologyDictionary::houseName(QString::number(house), code).value_or(fallback);
}

// A compact label made of the language's prefix and the number without a space: "H7" in English
// and German, "C7" in Spanish. Like houseLabel it accepts any number.
QString StrengthsI18n::houseChip(int house, const QString &code) {
    return forLang(code).houseChipPrefix + QString::number(house);
}

// Gives the table text as it stands, bracketed meaning included: house 1 in English is "Tanu (Self
// & Health)".
QString StrengthsI18n::bhavaShortName(int house, const QString &code) {
    // Houses count from 1, so 0 and 13 are both refused, and the caller gets a null string to
    // handle.
    if (house < 1 || house > 12) return {};
    // The list counts from 0, so house 12 reads index 11. value would give an empty string for an
    // index outside the list, where at would assert or read past the end.
    return forLang(code).bhavaNames.value(house - 1);
}

// Each label names the house in which that type is strongest, for example "Keeta (Strongest H7)",
// so the text already holds the number and no house is passed in.
QString StrengthsI18n::digTypeLabel(BhavaDigType type, const QString &code) {
    const StrengthsCopy &c = forLang(code);
    // There is no default case, which lets compilers that check enum switches report an enumerator
    // added later without a label.
    switch (type) {
    case BhavaDigType::nara: return c.digNara;
    case BhavaDigType::jalachara: return c.digJalachara;
    case BhavaDigType::chatushpada: return c.digChatushpada;
    case BhavaDigType::keeta: return c.digKeeta;
    }
    // Reached only by a value outside the cases above, such as one cast from an integer. It gives
    // the function a defined result on that path.
    return c.digNara;
}

// Translates a rating already decided elsewhere; shadbalaRating below works the rating out itself
// from a number.
QString StrengthsI18n::bhavaRating(const QString &key, const QString &code) {
    const StrengthsCopy &c = forLang(code);
    // The keys are fixed identifiers, compared with their case, and not display texts: "purna"
    // gives "Purna (Strong)", while "Purna" matches nothing.
    if (key == QLatin1String("atiBali")) return c.ratingExcellent;
    if (key == QLatin1String("purna")) return c.ratingStrong;
    if (key == QLatin1String("madhya")) return c.ratingModerate;
    // Stands for each other key, so an empty or misspelt key is also shown as the weakest rating
    // and raises no error.
    return c.ratingWeak;
}

// Here the language code comes first and the value second, the reverse of bhavaRating.
QString StrengthsI18n::shadbalaRating(const QString &code, double percent) {
    const StrengthsCopy &c = forLang(code);
    // A comparison with NaN is false, so NaN would fall through to the last line anyway. The
    // explicit test keeps that result even if the comparisons below are reordered or turned round.
    if (std::isnan(percent)) return c.ratingWeak;
    // The limits are tested from the top down and each includes its own value, so a later test can
    // rely on the earlier ones having failed. 120 is excellent and 119.9 strong; 110 fails here
    // and passes the next test.
    if (percent >= 120) return c.ratingExcellent;
    if (percent >= 100) return c.ratingStrong;
    // Covers 80 up to, but not including, 100: 99.9 is moderate and 79.9 weak. The percentage is
    // compared unrounded, so a value displayed as 100 after rounding can still be rated moderate.
    if (percent >= 80) return c.ratingModerate;
    return c.ratingWeak;
}

} // namespace vt
