/*
 * Supplies the wording of the strength screens in each language and turns chart names, house
 * numbers and scores into display text. One plain string array per language is read in sequence by
 * `build` into a StrengthsCopy, and `records` keeps the finished copies in a table filled once, on
 * first use. `forLang` looks a language up there and falls back to English, and the labels, chips
 * and ratings further down go through it. Planet, sign and full house names come from
 * OfflineAstrologyDictionary instead. The array order is the only link between a text and its
 * field, so arrays and `build` must change together.
 */
#include "utils/strengths_i18n.h"

#include "services/offline_astrology_dictionary.h"

#include <QHash>
#include <cmath>

namespace vt {
namespace {

// An array with more entries than this does not compile, but one with fewer does: its tail is
// filled with null pointers, which become empty strings. A text left out in the middle, or a
// missing comma that joins two literals, also moves each later text into the field before its own.
// Adding a field means raising this number, extending all seven arrays and adding the member to
// the list in `build`.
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

// Position, not wording, ties an entry to its field, so equal entries must not be merged. "क्रम"
// stands here twice, once for `colRank` and once for `rankLabel`, and dropping either would shift
// all that follows.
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

// A full record of its own, although it shares the script and many words with the Hindi one. A
// correction made in kHi does not reach "mr" and has to be repeated here where it applies.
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

// The four dig-type labels spell out a house with the chip prefix, as "Nara (am stärksten in H1)"
// does beside the prefix "H". Nothing in the code joins the two, so changing the prefix means
// editing those labels as well.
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

// Texts are shown as written, with no placeholders filled in. The decimal comma in "7,0 Rupas" is
// therefore typed by hand, and the sign in "Fuerza %" is a plain character, not a format mark.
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

// The dig-type labels run nara, jalachara, chatushpada, keeta, so their houses read M1, M4, M10,
// M7. Sorting them by house number would swap the last two meanings.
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

// The bhava names must stay last and in house order, right after the chip prefix "C". Counting
// from 0, the prefix is entry 48, "Tanu (Sé e salute)" entry 49 and "Vyaya (Spese e moksha)" entry
// 60.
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

// Taking the array by reference keeps its length in the type, so an array of another size is
// refused at compile time and the reads below cannot run past the end: 49 in the first loop and 12
// in the second make exactly kFields.
StrengthsCopy build(const char *const (&f)[kFields]) {
    int i = 0;
    // Each call hands out the next entry and moves the shared index on, so the order of the calls
    // decides which text lands where. The arrays hold UTF-8 bytes, hence the explicit decoding.
    const auto n = [&] { return QString::fromUtf8(f[i++]); };
    StrengthsCopy c;
    // This list must name the members in the order of the array entries. All of them are QStrings,
    // so two swapped names would still compile and just show the wrong texts.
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
    // Carries on at entry 49, where the first loop left the index. House 1 ends up at list index
    // 0, which `bhavaShortName` relies on.
    for (int h = 0; h < 12; ++h) c.bhavaNames << n();
    return c;
}

// Languages whose texts are still to be written use the English record with
// their own short house-chip prefix.
StrengthsCopy englishWithChip(const char *chip) {
    // Works on its own copy, so the record stored under "en" keeps its "H". Only the prefix
    // differs: the dig-type labels in the copy still read "H1", "H4" and so on.
    StrengthsCopy c = build(kEn);
    c.houseChipPrefix = QString::fromUtf8(chip);
    return c;
}

// The table is built on the first call, which C++ makes thread-safe for a local static, and is not
// changed afterwards. That is what lets `forLang` return references into it that stay valid while
// the program runs.
const QHash<QString, StrengthsCopy> &records() {
    static const QHash<QString, StrengthsCopy> r = [] {
        QHash<QString, StrengthsCopy> m;
        m.insert("en", build(kEn));
        m.insert("hi", build(kHi));
        m.insert("mr", build(kMr));
        m.insert("de", build(kDe));
        m.insert("es", build(kEs));
        m.insert("fr", build(kFr));
        m.insert("it", build(kIt));
        const std::pair<const char *, const char *> chips[] = {{"vi", "C"},  {"mk", "К"},  {"bn", "ভা"}, {"te", "భా"},
                                                               {"ta", "வீ"}, {"gu", "ભા"}, {"kn", "ಮ"},  {"ml", "ഭാ"},
                                                               {"pa", "ਭਾ"}, {"or", "ଭା"}};
        // Once a language has its own array, its pair should leave this list: the loop runs after
        // the inserts above, and a second insert under the same code replaces the first.
        for (const auto &[code, chip] : chips) m.insert(code, englishWithChip(chip));
        return m;
    }();
    return r;
}

} // namespace

const StrengthsCopy &StrengthsI18n::forLang(const QString &code) {
    const auto &r = records();
    const auto it = r.constFind(code);
    // The code must match a key exactly, so "de-AT", "DE" or an empty code gets English. The
    // second lookup is used without a check, which holds only as long as `records` inserts "en".
    return it != r.constEnd() ? it.value() : r.find(QStringLiteral("en")).value();
}

// Names arrive in English, so "en" needs no lookup. For other languages a name the dictionary does
// not return comes back unchanged rather than empty.
QString StrengthsI18n::planetName(const QString &name, const QString &code) {
    if (code == QLatin1String("en")) return name;
    return OfflineAstrologyDictionary::planetName(name, code).value_or(name);
}

QString StrengthsI18n::signName(const QString &name, const QString &code) {
    if (code == QLatin1String("en")) return name;
    return OfflineAstrologyDictionary::signName(name, code).value_or(name);
}

// Shortens the translated name, not the English one, to three characters: "Jupiter" gives "Jup",
// while "Sun" is returned whole.
QString StrengthsI18n::planetShort(const QString &name, const QString &code) {
    const QString full = planetName(name, code);
    // Counted in code points, so a character that takes two UTF-16 units is not cut in half. A
    // combining vowel sign counts as one of the three: "सूर्य" has five code points and becomes
    // "सूर".
    const QList<uint> cps = full.toUcs4();
    if (cps.size() <= 3) return full;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(cps.constData()), 3);
}

// The house number is passed on unchecked. Without a dictionary entry the English form, such as
// "House 7", is shown in any language.
QString StrengthsI18n::houseLabel(int house, const QString &code) {
    const QString fallback = QStringLiteral("House ") + QString::number(house);
    if (code == QLatin1String("en")) return fallback;
    return OfflineAstrologyDictionary::houseName(QString::number(house), code).value_or(fallback);
}

// Joins prefix and number without a space: house 7 is "H7" in English and "M7" in French.
QString StrengthsI18n::houseChip(int house, const QString &code) {
    return forLang(code).houseChipPrefix + QString::number(house);
}

QString StrengthsI18n::bhavaShortName(int house, const QString &code) {
    // Other numbers give an empty string, so a caller can pass an unset house such as 0.
    if (house < 1 || house > 12) return {};
    return forLang(code).bhavaNames.value(house - 1);
}

QString StrengthsI18n::digTypeLabel(BhavaDigType type, const QString &code) {
    const StrengthsCopy &c = forLang(code);
    switch (type) {
    case BhavaDigType::nara: return c.digNara;
    case BhavaDigType::jalachara: return c.digJalachara;
    case BhavaDigType::chatushpada: return c.digChatushpada;
    case BhavaDigType::keeta: return c.digKeeta;
    }
    // Reached only by a value that is none of the four enumerators, such as one cast from a
    // number.
    return c.digNara;
}

// Keys are compared exactly, including case. There is no test for the lowest rating, so an unknown
// or empty key also reads as weak. The key comes first here, whereas `shadbalaRating` takes the
// language first.
QString StrengthsI18n::bhavaRating(const QString &key, const QString &code) {
    const StrengthsCopy &c = forLang(code);
    if (key == QLatin1String("atiBali")) return c.ratingExcellent;
    if (key == QLatin1String("purna")) return c.ratingStrong;
    if (key == QLatin1String("madhya")) return c.ratingModerate;
    return c.ratingWeak;
}

// Each limit belongs to the higher band, and the value is not rounded first: 120 is excellent,
// 119.9 strong, 99.9 moderate and 79.9 weak.
QString StrengthsI18n::shadbalaRating(const QString &code, double percent) {
    const StrengthsCopy &c = forLang(code);
    if (std::isnan(percent)) return c.ratingWeak;
    if (percent >= 120) return c.ratingExcellent;
    if (percent >= 100) return c.ratingStrong;
    if (percent >= 80) return c.ratingModerate;
    return c.ratingWeak;
}

} // namespace vt
