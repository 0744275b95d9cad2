/*
 * Gives the short planet labels and the sign labels for a language code. Two static tables, one
 * row per language, are turned into nested hashes on first use: language code, then English name,
 * then label. The map getters share pick, which falls back to English for a code it does not find,
 * and they return references into those hashes, so nothing is copied and the hashes must not
 * change once built. getAscendantAbbr reads its label from the planet map.
 */
#include "utils/astro_language_helper.h"

namespace vt {
namespace {

// The labels in v are matched to kPlanetKeys by index alone, so the 15 here and the order of the
// keys must change together.
struct AbbrRow {
    const char *code;
    const char *v[15];
};

// Ascendant, Lagna and Asc are separate keys, so a lookup works under each of these names. Only
// the English row labels them differently: Asc for Ascendant and Asc, La for Lagna.
const char *const kPlanetKeys[15] = {"Sun",  "Moon", "Mars",      "Mercury", "Jupiter", "Venus",   "Saturn", "Rahu",
                                     "Ketu", "Ascendant", "Lagna", "Asc",     "Uranus",  "Neptune", "Pluto"};
const char *const kSignKeys[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                   "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// A row with too few labels would still compile and leave null pointers at its end, which turn
// into empty labels for the last keys.
const AbbrRow kPlanetAbbr[] = {
    {"en", {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke", "Asc", "La", "Asc", "Ur", "Ne", "Pl"}},
    {"hi", {"सू", "चं", "मं", "बु", "गु", "शु", "श", "रा", "के", "ला", "ला", "ला", "अरु", "वरु", "यम"}},
    {"mr", {"सू", "चं", "मं", "बु", "गु", "शु", "श", "रा", "के", "ला", "ला", "ला", "अरु", "वरु", "यम"}},
    {"bn", {"সূ", "চং", "মং", "বু", "বৃ", "শু", "শ", "রা", "কে", "ল", "ল", "ল", "ইউ", "নে", "প্লু"}},
    {"te", {"సూ", "చం", "కు", "బు", "గు", "శు", "శ", "రా", "కే", "ల", "ల", "ల", "యు", "నె", "ప్లూ"}},
    {"ta", {"சூ", "சந்", "செ", "பு", "வி", "சு", "ச", "ரா", "கே", "ல", "ல", "ல", "யு", "நெ", "புளூ"}},
    {"kn", {"ಸೂ", "ಚಂ", "ಕು", "ಬು", "ಗು", "ಶು", "ಶ", "ರಾ", "ಕೇ", "ಲ", "ಲ", "ಲ", "ಯು", "ನೆ", "ಪ್ಲೂ"}},
    {"ml", {"സൂ", "ച", "ചൊ", "ബു", "ഗു", "ശു", "ശ", "രാ", "കേ", "ല", "ല", "ല", "യു", "നെ", "പ്ലൂ"}},
    {"gu", {"સૂ", "ચં", "મં", "બુ", "ગુ", "શુ", "શ", "રા", "કે", "લ", "લ", "લ", "યુ", "ને", "પ્લૂ"}},
    {"pa", {"ਸੂ", "ਚੰ", "ਮੰ", "ਬੁੱ", "ਗੁ", "ਸ਼ੁ", "ਸ਼", "ਰਾ", "ਕੇ", "ਲ", "ਲ", "ਲ", "ਯੂ", "ਨੇ", "ਪਲੂ"}},
    {"or", {"ସୂ", "ଚ", "ମ", "ବୁ", "ଗୁ", "ଶୁ", "ଶ", "ରା", "କେ", "ଲ", "ଲ", "ଲ", "ୟୁ", "ନେ", "ପ୍ଲୁ"}},
    {"de", {"So", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke", "Asz", "Asz", "Asz", "Ur", "Ne", "Pl"}},
    {"es", {"Sol", "Lu", "Ma", "Me", "Jú", "Ve", "Sa", "Ra", "Ke", "Asc", "Asc", "Asc", "Ur", "Ne", "Pl"}},
    {"fr", {"Sol", "Lun", "Mar", "Mer", "Jup", "Vén", "Sat", "Ra", "Ke", "Asc", "Asc", "Asc", "Ur", "Ne", "Pl"}},
    {"it", {"Sol", "Lun", "Mar", "Mer", "Gio", "Ven", "Sat", "Ra", "Ke", "Asc", "Asc", "Asc", "Ur", "Ne", "Pl"}},
    {"mk", {"Со", "Ме", "Ма", "Мер", "Ју", "Ве", "Са", "Ра", "Ке", "Асц", "Асц", "Асц", "Ур", "Не", "Пл"}},
    {"vi", {"MT", "MTr", "Hỏa", "Thủy", "Mộc", "Kim", "Thổ", "Ra", "Ke", "Mọc", "Mọc", "Mọc", "TV", "HV", "DV"}},
};

// Not the SignRow of the significance file: the unnamed namespaces keep the two types apart as
// long as the files are compiled as separate units.
struct SignRow {
    const char *code;
    const char *v[12];
};

const SignRow kSignAbbr[] = {
    {"en", {"Ar", "Ta", "Ge", "Ca", "Le", "Vi", "Li", "Sc", "Sg", "Cp", "Aq", "Pi"}},
    {"hi", {"मेष", "वृष", "मिथुन", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चिक", "धनु", "मकर", "कुंभ", "मीन"}},
    {"mr", {"मेष", "वृषभ", "मिथुन", "कर्क", "सिंह", "कन्या", "तूळ", "वृश्चिक", "धनु", "मकर", "कुंभ", "मीन"}},
    {"bn", {"মেষ", "বৃষ", "মিথুন", "কর্কট", "সিংহ", "কন্যা", "তুলা", "বৃশ্চিক", "ধনু", "মকর", "কুম্ভ", "মীন"}},
    {"te", {"మేష", "వృష", "మిథు", "కర్కా", "సింహ", "కన్య", "తులా", "వృశ్చి", "ధను", "మకర", "కుంభ", "మీన"}},
    {"ta", {"மேஷ", "ரிஷ", "மிது", "கட", "சிம்", "கன்", "துலா", "விரு", "தனு", "மக", "கும்", "மீன"}},
    {"kn", {"ಮೇಷ", "ವೃಷ", "ಮಿಥು", "ಕರ್ಕಾ", "ಸಿಂಹ", "ಕನ್ಯ", "ತುಲಾ", "ವೃಶ್ಚ", "ಧನು", "ಮಕರ", "ಕುಂಭ", "ಮೀನ"}},
    {"ml", {"മേടം", "ഇടവം", "മിഥു", "കർക്ക", "ചിങ്ങം", "കന്നി", "തുലാം", "വൃശ്ചി", "ധനു", "മകരം", "കുംഭം", "മീനം"}},
    {"gu", {"મેષ", "વૃષ", "મિથુન", "કર્ક", "સિંહ", "કન્યા", "તુલા", "વૃશ્ચિક", "ધન", "મકર", "કુંભ", "મીન"}},
    {"pa", {"ਮੇਖ", "ਬ੍ਰਿਖ", "ਮਿਥੁਨ", "ਕਰਕ", "ਸਿੰਘ", "ਕੰਨਿਆ", "ਤੁਲਾ", "ਬ੍ਰਿਸ਼ਚਕ", "ਧਨੁ", "ਮਕਰ", "ਕੁੰਭ", "ਮੀਨ"}},
    {"or", {"ମେଷ", "ବୃଷ", "ମିଥୁନ", "କର୍କଟ", "ସିଂହ", "କନ୍ୟା", "ତୁଳା", "ବିଛା", "ଧନୁ", "ମକର", "କୁମ୍ଭ", "ମୀନ"}},
    {"de", {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe", "Jungfrau", "Waage", "Skorpion", "Schütze", "Steinbock", "Wassermann", "Fische"}},
    {"es", {"Aries", "Tauro", "Géminis", "Cáncer", "Leo", "Virgo", "Libra", "Escorpio", "Sagitario", "Capricornio", "Acuario", "Piscis"}},
    {"fr", {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"}},
    {"it", {"Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine", "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"}},
    {"mk", {"Овен", "Бик", "Близнаци", "Рак", "Лав", "Девица", "Вага", "Скорпија", "Стрелец", "Јарец", "Водолија", "Риби"}},
    {"vi", {"Bạch Dương", "Kim Ngưu", "Song Tử", "Cự Giải", "Sư Tử", "Xử Nữ", "Thiên Bình", "Bọ Cạp", "Nhân Mã", "Ma Kết", "Bảo Bình", "Song Ngư"}},
};

// N and K come from the array arguments, so a new language row needs no other edit. K follows the
// keys, not the length of v; a key list longer than v would read past the row.
template <typename Row, size_t N, size_t K>
QHash<QString, AbbrMap> build(const Row (&rows)[N], const char *const (&keys)[K]) {
    QHash<QString, AbbrMap> out;
    for (const Row &r : rows) {
        AbbrMap m;
        // For the row "de", i = 0 stores "So" under "Sun".
        for (size_t i = 0; i < K; ++i) m.insert(QString::fromUtf8(keys[i]), QString::fromUtf8(r.v[i]));
        out.insert(QString::fromUtf8(r.code), m);
    }
    return out;
}

const QHash<QString, AbbrMap> &planetMaps() {
    static const QHash<QString, AbbrMap> maps = build(kPlanetAbbr, kPlanetKeys);
    return maps;
}
const QHash<QString, AbbrMap> &signMaps() {
    static const QHash<QString, AbbrMap> maps = build(kSignAbbr, kSignKeys);
    return maps;
}

// The match is exact, so a code such as hi_IN gets English, not Hindi. The "en" row must stay in
// both tables, since its iterator is dereferenced without a test. The returned reference stays
// valid after the iterators are gone because the callers pass static hashes; a temporary hash
// would leave it dangling.
const AbbrMap &pick(const QHash<QString, AbbrMap> &maps, const QString &code) {
    const auto it = maps.constFind(code);
    return it != maps.constEnd() ? it.value() : maps.find(QStringLiteral("en")).value();
}

} // namespace

const AbbrMap &AstroLanguageHelper::getPlanetAbbrMap(const QString &code) { return pick(planetMaps(), code); }

const AbbrMap &AstroLanguageHelper::getSignAbbrMap(const QString &code) { return pick(signMaps(), code); }

// Ascendant is tried before Lagna, so English gives Asc rather than La; German gives Asz.
QString AstroLanguageHelper::getAscendantAbbr(const QString &code) {
    const AbbrMap &m = getPlanetAbbrMap(code);
    if (const auto it = m.constFind(QStringLiteral("Ascendant")); it != m.constEnd()) return it.value();
    if (const auto it = m.constFind(QStringLiteral("Lagna")); it != m.constEnd()) return it.value();
    return QStringLiteral("La");
}

} // namespace vt
