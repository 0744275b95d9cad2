/*
 * Keeps a fixed remedy table for the nine grahas and picks from it the rows that suit a chart.
 * Plain C strings are converted once into Qt strings, and results point at those shared rows
 * instead of copying them. The chart analysis first collects afflicted grahas for pacification,
 * then adds the ascendant lord and the yogakaraka for strengthening unless they are already
 * listed. A graha name leads to its row through the index from the dignity helpers.
 */
#include "utils/astro_remedies.h"

#include "utils/astro_dignity.h"

#include <array>

namespace vt {

namespace {

// Plain-pointer twin of RemedyResult, which lets the source table below be constant data without
// building strings. The fields stand in the same order as in RemedyResult.
struct Row {
    const char *planet, *color, *beej, *gem, *rudraksha, *yantra, *practice, *donation, *devName, *devMantra, *gayatri;
    int japa;
    const char *day, *metal, *finger, *deity, *fasting, *recipients, *conduct;
};

// Row order must match dignity::grahaIndex(), Sun first and Ketu last, because look-ups use that
// index directly. Initialisers are positional and nearly all are strings, so a swapped pair of
// columns would compile unnoticed.
const Row kRows[9] = {
        {"Sun", "#f59e0b", "Om Hram Hreem Hroum Sah Suryaya Namah", "Ruby (Manikya)", "1 Mukhi or 12 Mukhi", "Sri Surya Yantra", "Aditya Hridaya Stotra Path, Surya Namaskar at dawn", "Donate wheat, jaggery, ruby, red sandalwood or copper vessels on Sunday mornings.", "सूर्य (Surya)", "ॐ ह्रां ह्रीं ह्रौं सः सूर्याय नमः", "ॐ आदित्याय विद्महे प्रभाकराय धीमहि तन्नः सूर्यः प्रचोदयात्।", 7000, "", "Gold / Pure Copper", "Ring Finger (Anamika)", "Lord Shiva / 12 Adityas", "Fast on Sundays. Consume salt-free wheat or jaggery meal once before sunset.", "Father figures, temple priests, cows, or needy elders.", "Wake up during Brahma Muhurta, offer water (Arghya) in a copper lota facing east. Respect your father and authorities."},
        {"Moon", "#6366f1", "Om Shram Shreem Shroum Sah Chandraya Namah", "Natural Pearl (Moti) / Moonstone", "2 Mukhi", "Sri Chandra Yantra", "Rudrabhishek with raw milk, Shiva Panchakshari Stotra", "Donate milk, raw rice, white sweets, silver or white clothes on Monday evenings.", "चन्द्र (Chandra)", "ॐ श्रां श्रीं श्रौं सः चन्द्राय नमः", "ॐ क्षीरपुत्राय विद्महे अमृततत्त्वाय धीमहि तन्नश्चन्द्रः प्रचोदयात्।", 11000, "", "Pure Silver", "Little Finger (Kanishtha) or Ring Finger", "Ardhanarishwara (Shiva-Parvati)", "Fast on Mondays or Purnima (Full Moon). Break fast with milk, rice kheer or water after moonrise.", "Mothers, elderly women, female ascetics, orphanages.", "Seek blessings of your mother daily. Drink water from a silver cup. Practice mindful meditation for mental peace."},
        {"Mars", "#dc2626", "Om Kram Kreem Kroum Sah Bhaumaya Namah", "Red Coral (Moonga)", "3 Mukhi", "Sri Mangal Yantra", "Hanuman Chalisa (7 or 11 times), Sundarkand Path", "Donate red lentils (masoor dal), jaggery, red sweets or blood donation on Tuesdays.", "मङ्गल (Mangala)", "ॐ क्रां क्रीं क्रौं सः भौमाय नमः", "ॐ अङ्गारकाय विद्महे शक्तिहस्ताय धीमहि तन्नो भौमः प्रचोदयात्।", 10000, "", "Copper / Gold / Panchdhatu", "Ring Finger (Anamika)", "Lord Agni (Fire God)", "Fast on Tuesdays. Avoid salt and spicy food; consume jaggery, wheat or fruits once.", "Younger siblings, soldiers, surgeons, athletes, stray monkeys/animals.", "Channel excess physical energy into sports or yoga. Avoid aggressive arguments on Tuesdays."},
        {"Mercury", "#16a34a", "Om Bram Breem Broum Sah Budhaya Namah", "Emerald (Panna) / Green Tourmaline", "4 Mukhi", "Sri Budh Yantra", "Vishnu Sahasranama Stotra, Budh Ashtottara Shatanamavali", "Donate whole green moong dal, green vegetables (spinach), emerald, or green clothes on Wednesdays.", "बुध (Budha)", "ॐ ब्रां ब्रीं ब्रौं सः बुधाय नमः", "ॐ सौम्यरूपाय विद्महे वाणेशाय धीमहि तन्नो सौम्यः प्रचोदयात्।", 9000, "", "Gold / Bronze / Panchdhatu", "Little Finger (Kanishtha)", "Lord Brahma (Four-Faced)", "Fast on Wednesdays. Consume moong dal, green vegetables and fresh fruits.", "Students, green fodder to cows (Gaumata), eunuchs (kinnar), schools.", "Feed fresh green grass to cows on Wednesday mornings. Cultivate truthful, polite communication."},
        {"Jupiter", "#ca8a04", "Om Gram Greem Groum Sah Gurave Namah", "Yellow Sapphire (Pukhraj) / Yellow Topaz", "5 Mukhi", "Sri Guru Yantra", "Brihaspati Stotra, Guru Paduka Puja, Satyanarayan Katha", "Donate chana dal, turmeric, yellow cloth, saffron, religious books or yellow sweets on Thursdays.", "बृहस्पति (Guru)", "ॐ ग्रां ग्रीं ग्रौं सः गुरवे नमः", "ॐ वृषभध्वजाय विद्महे कृणीहस्ताय धीमहि तन्नो गुरुः प्रचोदयात्।", 19000, "", "Pure Gold / Brass", "Index Finger (Tarjani)", "Lord Shiva (Kalaagni Rudra)", "Fast on Thursdays. Consume yellow food (chana dal, turmeric milk, besan laddoo) once. Avoid salt.", "Gurus, teachers, priests, Brahmins, Vedic pathshalas.", "Touch the feet of elders and spiritual preceptors. Maintain purity in financial ethics and truth."},
        {"Venus", "#9333ea", "Om Dram Dreem Droum Sah Shukraya Namah", "Diamond (Heera) / White Zircon / Opal", "6 Mukhi", "Sri Shukra Yantra", "Sri Suktam Path, Lakshmi Sahasranama, Durga Saptashati", "Donate pure ghee, curd, rice, camphor, white silk clothes or silver on Friday mornings.", "शुक्र (Shukra)", "ॐ द्रां द्रीं द्रौं सः शुक्राय नमः", "ॐ भृगुपुत्राय विद्महे दिव्यदेहाय धीमहि तन्नः शुक्रः प्रचोदयात्।", 16000, "", "Silver / White Gold / Platinum", "Middle Finger (Madhyama) or Little Finger", "Lord Kartikeya", "Fast on Fridays. Consume sweet milk kheer or curd once without sour items.", "Women in need, married couples, artists, widows.", "Respect women, cultivate clean aesthetic habits, use pleasant fragrance (ittar), avoid unhygienic clutter."},
        {"Saturn", "#475569", "Om Sham Shanaye Namah", "Blue Sapphire (Neelam) / Amethyst (Jamunia)", "7 Mukhi", "Sri Shani Yantra", "Shani Chalisa, Dasharatha Shani Stotra, Hanuman Chalisa at sunset", "Donate black sesame (til), mustard oil, iron pan, black umbrella, black shoes or blankets on Saturdays.", "शनैश्चर (Shani)", "ॐ प्रां प्रीं प्रौं सः शनैश्चराय नमः", "ॐ शनैश्चराय विद्महे छायापुत्राय धीमहि तन्नो मन्दः प्रचोदयात्।", 23000, "", "Iron / Lead / Panchdhatu", "Middle Finger (Madhyama)", "Goddess Mahalakshmi & Saptarishis", "Fast on Saturdays. Light a mustard oil diya under a Peepal tree at dusk; consume urad dal khichdi once.", "Labourers, disabled individuals, domestic helpers, street dogs, crows.", "Treat manual workers, servants and subordinates with dignity. Avoid deceit, arrogance, and alcohol."},
        {"Rahu", "#7c3aed", "Om Bhram Bhreem Bhroum Sah Rahave Namah", "Hessonite Garnet (Gomed)", "8 Mukhi", "Sri Rahu Yantra", "Durga Saptashati Path, Rahu Stotra, Kalabhairava Ashtakam", "Donate blue or black cloth, raw coal, black sesame, seven grains (sapta dhanya) or lead on Saturday sunset.", "राहु (Rahu)", "ॐ भ्रां भ्रीं भ्रौं सः राहवे नमः", "ॐ नागध्वजाय विद्महे पद्महस्ताय धीमहि तन्नो राहुः प्रचोदयात्।", 18000, "", "Silver / Panchdhatu / Ashtadhatu", "Middle Finger (Madhyama)", "Lord Ganesha (Vighnaharta)", "Fast on Saturdays or Ashtami tithi. Break fast with simple satvik food.", "Stray dogs (feed roti with mustard oil), lepers, cleaners, sanitation workers.", "Keep electronic devices and bed clean. Avoid alcohol and gambling. Place silver coin in wallet."},
        {"Ketu", "#b45309", "Om Sram Sreem Sroum Sah Ketave Namah", "Cat's Eye (Vaidurya / Lehsunia)", "9 Mukhi", "Sri Ketu Yantra", "Ganesha Atharvashirsha, Ketu Kavach, Sankat Nashan Ganesha Stotra", "Donate multi-coloured blankets, sesame seeds, mustard oil, flag at temple top on Tuesday evenings.", "केतु (Ketu)", "ॐ स्रां स्रीं स्रौं सः केतवे नमः", "ॐ अश्मध्वजाय विद्महे शूलहस्ताय धीमहि तन्नः केतुः प्रचोदयात्।", 17000, "", "Silver / Panchdhatu", "Middle Finger (Madhyama) or Ring Finger", "Goddess Durga (Navadurga)", "Fast on Tuesdays or Ganesh Chaturthi. Offer 21 Durva grass to Lord Ganesha.", "Stray black and white dogs, ascetics, sadhus, orphanages.", "Offer sweet milk roti to stray dogs. Cultivate spiritual detachment and meditation."},};

// Converts kRows to QString rows on the first call and keeps them for the rest of the program. The
// addresses handed out by getRemedyForPlanet() and getAllRemedies() stay valid because this array
// is constant and is not rebuilt.
const std::array<RemedyResult, 9> &table() {
    static const std::array<RemedyResult, 9> t = [] {
        std::array<RemedyResult, 9> r;
        // The table mixes English with Devanagari text, so the bytes have to be decoded as UTF-8;
        // a Latin-1 conversion would garble the mantras.
        auto u = [](const char *s) { return QString::fromUtf8(s); };
        for (int i = 0; i < 9; ++i) {
            const Row &x = kRows[i];
            // Aggregate assignment fills RemedyResult by position. A field added to or moved in
            // that struct needs the same change here, or later values land in the wrong fields.
            r[i] = {u(x.planet),   u(x.color),    u(x.beej),  u(x.gem),    u(x.rudraksha), u(x.yantra),   u(x.practice),
                    u(x.donation), u(x.devName),  u(x.devMantra), u(x.gayatri), x.japa,     u(x.day),      u(x.metal),
                    u(x.finger),   u(x.deity),    u(x.fasting), u(x.recipients), u(x.conduct)};
        }
        return r;
    }();
    return t;
}

// Looks the name up by ascendant sign: sign 2 reads k[1], Saturn, and sign 8 reads k[7], Jupiter.
QString yogakarakaOf(int asc) {
    static const char *const k[12] = {"Sun", "Saturn", "Venus", "Mars", "Mars", "Venus",
                                      "Saturn", "Jupiter", "Sun", "Venus", "Venus", "Mars"};
    // The check comes before the indexing, since the array has entries for signs 1 to 12 only. The
    // names are plain ASCII, so Latin-1 decoding is enough.
    return dignity::validSign(asc) ? QString::fromLatin1(k[asc - 1]) : QString();
}

// Returns a copy of the first planet with exactly this name, so a recommendation does not depend
// on the chart's list staying alive. With no match the optional is empty, and the caller still
// lists the remedy without a placement.
std::optional<Planet> firstNamed(const QList<Planet> &ps, const QString &name) {
    for (const auto &p : ps)
        if (p.name == name) return p;
    return std::nullopt;
}

} // namespace

// The comparison with 0 keeps an unknown name from indexing before the table; callers get null and
// must test for it. The pointer belongs to the static table and must not be deleted.
const RemedyResult *AstroRemedies::getRemedyForPlanet(const QString &planet) {
    const int i = dignity::grahaIndex(planet);
    return i < 0 ? nullptr : &table()[i];
}

QList<const RemedyResult *> AstroRemedies::getAllRemedies() {
    QList<const RemedyResult *> out;
    // The loop variable has to be a reference: the address of a by-value copy would dangle after
    // each pass.
    for (const auto &r : table()) out << &r;
    return out;
}

// Empty without an ascendant sign: no lord is recommended or shown for it.
QString AstroRemedies::getAscendantLord(int ascendantSign) { return dignity::signLordOf(ascendantSign); }

QString AstroRemedies::getYogakarakaLord(int ascendantSign) { return yogakarakaOf(ascendantSign); }

// Runs in two stages. The first walks the planets and lists each recognised one that has at least
// one reason; the second adds up to two strengthening entries. For ascendant sign 2 the yogakaraka
// is Saturn: if Saturn sits in house 8 it is already listed for pacification and is not added
// again, otherwise it is appended at the end.
QList<PlanetRemedyAnalysis> AstroRemedies::getComprehensiveAnalysis(const KundliResult &result) {
    QList<PlanetRemedyAnalysis> out;
    // Names already listed. The second stage consults it so that one graha does not appear under
    // both pacification and strengthening.
    QStringList covered;
    // Tells a real chart from one with blank placements. Rahu and Ketu get a reason even without a
    // valid sign or house, so entries may already be in the list when the check after the loop
    // discards them.
    bool anyPlaced = false;
    for (const auto &p : result.planets) {
        const RemedyResult *row = getRemedyForPlanet(p.name);
        if (!row) continue;
        // Set before the reasons are gathered, so a planet with no affliction also counts as
        // placed. A valid sign or a valid house is enough.
        if (dignity::validSign(p.signNo) || dignity::validHouse(p.house)) anyPlaced = true;
        QStringList reasons;
        if (p.house == 8) reasons << QStringLiteral("Placed in 8th Dusthana (आयु/अकस्मात बाधा)");
        else if (p.house == 6) reasons << QStringLiteral("Placed in 6th Dusthana (रोग/ऋण/शत्रु)");
        else if (p.house == 12) reasons << QStringLiteral("Placed in 12th Dusthana (व्यय/हानि)");
        // The range check comes first so that an unset sign number cannot equal whatever the
        // look-up returns for a graha without a debilitation sign.
        if (dignity::validSign(p.signNo) && p.signNo == dignity::debilitationSignOf(p.name))
            reasons << QStringLiteral("Neecha / Debilitated in ") + p.sign + QStringLiteral(" (नीच राशि)");
        if (p.isCombust) reasons << QStringLiteral("Combust with Sun / Asta (अस्त ग्रह)");
        // The nodes are always pacified, wherever the record places them.
        if (p.name == QLatin1String("Rahu") || p.name == QLatin1String("Ketu"))
            reasons << QStringLiteral("Karmic Node Axis (") + p.sign + QStringLiteral(" in H") + QString::number(p.house) +
                           QStringLiteral(")");
        // No reason means no affliction, and the planet stays out of covered, so it can still be
        // chosen below for strengthening.
        if (reasons.isEmpty()) continue;
        covered << p.name;
        // All reasons share one entry: a planet in house 12 that is also combust gets both texts
        // joined by a bullet, house reason first. The entry holds its own copy of the planet.
        out.append({row, p, reasons.join(QStringLiteral(" • ")), QStringLiteral("pacification")});
    }
    // A chart without any placed graha gets no recommendations at all.
    if (!anyPlaced) return {};
    const QString lord = getAscendantLord(result.ascendantSignNo);
    if (!covered.contains(lord)) {
        // The null test also drops a lord name that has no row in the table.
        if (const RemedyResult *row = getRemedyForPlanet(lord)) {
            // Recorded before the yogakaraka is examined, so a graha filling both roles would be
            // listed once, as ascendant lord.
            covered << lord;
            out.append({row, firstNamed(result.planets, lord),
                        QStringLiteral("Lagna Lord (शरीर नायक / आरोग्याधिपति) — Boosts overall vitality, charisma & longevity."),
                        QStringLiteral("strengthening")});
        }
    }
    // An ascendant sign outside the valid range gives no name here, so the row look-up below
    // decides whether anything is added.
    const QString yk = yogakarakaOf(result.ascendantSignNo);
    if (!covered.contains(yk)) {
        if (const RemedyResult *row = getRemedyForPlanet(yk))
            out.append({row, firstNamed(result.planets, yk),
                        QStringLiteral("Yogakaraka / Fortune Lord (राजयोग कारक / भाग्यवर्धक) — Accelerates professional growth and prosperity."),
                        QStringLiteral("strengthening")});
    }
    return out;
}

} // namespace vt
