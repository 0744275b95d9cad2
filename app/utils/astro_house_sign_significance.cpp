/*
 * Supplies fixed reference texts for the twelve signs and houses, and a sentence for a planet
 * standing in a house. Sign and house texts start as compile-time tables of C strings; the first
 * lookup of each kind converts its whole table to QString rows, and later lookups hand out
 * references into that one copy. Planet sentences take another path: the name becomes an index,
 * detail::planetInHouseMeaning fetches the text, and a new QString is made for the caller. Bad
 * input gives a usable answer too: number lookups fall back to the first row and the planet lookup
 * to a general sentence.
 */
#include "utils/astro_house_sign_significance.h"

#include "utils/astro_dignity.h"

#include <array>

namespace vt {

namespace {

// Pointer-only counterpart of SignData, so the table below needs no QString work at program start.
// Its fields follow the order of SignData, which getSign fills by position; since all the texts
// share one type, swapping two of them on one side would still compile and show the wrong text.
struct SignRow {
    int number;
    const char *name, *sanskrit, *symbol, *lord, *element, *modality, *body, *traits, *spiritual;
};

// Rows are found by position, not by the number column: row i must hold sign i + 1, so sign 5
// reads kSigns[4], Leo. Elements repeat every four rows and modalities every three, which gives a
// quick check after an edit: Scorpio, 8, has (8 - 1) % 4 = 3, Water, and (8 - 1) % 3 = 1, Fixed.
// The symbols are not ASCII, so the file must stay in UTF-8.
const SignRow kSigns[12] = {
    {1, "Aries", "Mesha", "♈ Ram", "Mars (Mangala)", "Agni (Fire)", "Chara (Movable)", "Head, cranium, facial bones", "Pioneering, dynamic, assertive, courageous, bold, action-oriented, and competitive.", "Spark of original consciousness; courage to step forth and conquer earthly destiny."},
    {2, "Taurus", "Vrishabha", "♉ Bull", "Venus (Shukra)", "Prithvi (Earth)", "Sthira (Fixed)", "Face, neck, throat, vocal cords", "Steadfast, patient, loyal, value-oriented, fond of luxury, enduring, and pragmatic.", "Cultivation of earthly beauty, financial foundation, and sensual contentment in divine harmony."},
    {3, "Gemini", "Mithuna", "♊ Twins", "Mercury (Budha)", "Vayu (Air)", "Dwisvabhava (Dual)", "Shoulders, arms, hands, respiratory system", "Versatile, intellectual, communicative, curious, witty, analytical, and adaptable.", "Bridging higher intuition with worldly communication and knowledge exchange."},
    {4, "Cancer", "Karka", "♋ Crab", "Moon (Chandra)", "Jala (Water)", "Chara (Movable)", "Chest, breasts, stomach, heart region", "Nurturing, intuitive, protective, family-centered, compassionate, sensitive, and patriotic.", "Sanctuary of the divine mother and heart center (Hridaya); emotional purification."},
    {5, "Leo", "Simha", "♌ Lion", "Sun (Surya)", "Agni (Fire)", "Sthira (Fixed)", "Heart, upper spine, spinal column", "Regal, magnanimous, confident, creative, charismatic, dignified, and leadership-oriented.", "Solar spark of divine self-realization, inner sovereignty, and noble righteousness."},
    {6, "Virgo", "Kanya", "♍ Maiden", "Mercury (Budha)", "Prithvi (Earth)", "Dwisvabhava (Dual)", "Digestive system, abdomen, intestines", "Analytical, meticulous, service-minded, pure, discerning, methodical, and healing-oriented.", "Karma yoga of selfless service, healing, and refining earthly imperfections into divine order."},
    {7, "Libra", "Tula", "♎ Scales", "Venus (Shukra)", "Vayu (Air)", "Chara (Movable)", "Kidneys, lower back, lumbar region", "Harmonious, diplomatic, aesthetic, balanced, partnership-focused, fair, and charming.", "Balance of opposing cosmic forces; equilibrium between self and other in divine love."},
    {8, "Scorpio", "Vrishchika", "♏ Scorpion", "Mars (Mangala)", "Jala (Water)", "Sthira (Fixed)", "Genitals, reproductive system, pelvis", "Intense, occult-minded, transformative, perceptive, deep, magnetic, and resilient.", "Kundalini awakening, death of lower ego, and resurrection into higher spiritual mastery."},
    {9, "Sagittarius", "Dhanu", "♐ Archer / Centaur", "Jupiter (Brihaspati)", "Agni (Fire)", "Dwisvabhava (Dual)", "Thighs, hips, sacral region", "Philosophical, optimistic, truthful, justice-loving, expansive, ethical, and adventurous.", "Arrow of wisdom aiming toward Brahman, dharma, universal truth, and enlightenment."},
    {10, "Capricorn", "Makara", "♑ Sea-Goat / Crocodile", "Saturn (Shani)", "Prithvi (Earth)", "Chara (Movable)", "Knees, joints, skeletal structure", "Disciplined, ambitious, persevering, pragmatic, orderly, resilient, and authoritative.", "Ascending the mountain of karma through patient endurance, duty, and spiritual tapas."},
    {11, "Aquarius", "Kumbha", "♒ Water-Bearer", "Saturn (Shani)", "Vayu (Air)", "Sthira (Fixed)", "Calves, ankles, circulatory system", "Visionary, humanitarian, scientific, egalitarian, innovative, altruistic, and detached.", "Pouring the celestial waters of divine knowledge and liberation for all living beings."},
    {12, "Pisces", "Meena", "♓ Two Fishes", "Jupiter (Brihaspati)", "Jala (Water)", "Dwisvabhava (Dual)", "Feet, toes, lymphatic system", "Compassionate, mystical, imaginative, surrendered, spiritual, transcendent, and intuitive.", "Dissolution of personal boundaries into the infinite ocean of cosmic consciousness (Moksha)."},};

// Same idea as SignRow, for HouseData: seven texts whose order must match the target struct even
// where the names differ, as with domains and lifeDomains or karaka and naturalKaraka.
struct HouseRow {
    int number;
    const char *bhava, *title, *classification, *domains, *body, *karaka, *relations;
};

// Row i holds house i + 1, and the number column is only copied through to the caller. The texts
// are for display and do not work as keys: the karaka column may name several planets, as for
// house 10, or depend on the person, as for house 7.
const HouseRow kHouses[12] = {
    {1, "Tanu Bhava (Lagna)", "House of Self, Soul & Vitality", "Kendra & Trikona (Supreme Auspicious)", "Physical body, longevity, character, temperament, vitality, general fortunes, dignity, aura, and life direction.", "Head, brain, forehead, general constitution, and complexion.", "Sun (Surya)", "Self, personal identity, and soul manifestation."},
    {2, "Dhana Bhava / Kutumba", "House of Wealth, Family & Speech", "Maraka & Panapara (Accumulation)", "Liquid wealth, accumulated assets, gold, speech eloquence, family heritage, primary education, food habits, and truthfulness.", "Right eye, throat, vocal cords, mouth, tongue, teeth, and chin.", "Jupiter (Brihaspati) & Mercury", "Immediate family, clan, and ancestors."},
    {3, "Sahaja Bhava / Parakrama", "House of Courage, Siblings & Effort", "Upachaya (Grows with time) & Apoklima", "Valour, courage, self-effort (parakrama), younger siblings, short journeys, writing, communication, artistic skills, and hands.", "Arms, shoulders, hands, collarbone, respiratory canal, and right ear.", "Mars (Mangala)", "Younger brothers, sisters, and close associates."},
    {4, "Sukha Bhava / Matru", "House of Mother, Land & Inner Peace", "Kendra (Core Pillar)", "Mother, heart's peace, domestic happiness, landed property, real estate, houses, vehicles, formal degrees, and ancestral lands.", "Chest, heart, lungs, breasts, and diaphragm.", "Moon (Chandra) & Venus (Shukra)", "Mother, maternal relatives, and close home community."},
    {5, "Putra Bhava / Poorva Punya", "House of Children, Intellect & Merit", "Trikona (Supreme Spiritual Lakshmi Sthana)", "Children, progeny, intellect, poorva punya (past life merit), mantra initiation, creativity, speculative investments, romance, and higher discernment.", "Upper stomach, liver, gallbladder, spleen, and spine.", "Jupiter (Brihaspati)", "Children, disciples, students, and romantic partners."},
    {6, "Ari / Shatru / Roga Bhava", "House of Health, Debts & Competition", "Dusthana & Upachaya (Struggle Overcome by Effort)", "Diseases, debts, legal battles, enemies, day-to-day service, employment, challenges, pets, mental discipline, and competitive triumph.", "Lower abdomen, intestines, kidneys, and digestive tract.", "Mars (Mangala) & Saturn (Shani)", "Enemies, competitors, maternal uncles, servants, and tenants."},
    {7, "Kalatra / Yuvati Bhava", "House of Marriage, Spouse & Partnerships", "Kendra & Primary Maraka", "Spouse, legal partnerships, marriage life, business contracts, foreign residency, trade, public interaction, and diplomatic dealings.", "Groin, pelvis, urinary bladder, reproductive organs, and lower back.", "Venus (Shukra) for males, Jupiter for females", "Husband, wife, business partners, and clients."},
    {8, "Randhra / Ayu Bhava", "House of Longevity, Secrets & Transformation", "Major Dusthana & Panapara", "Longevity (Ayus), unexpected windfalls, unearned inheritance, occult knowledge, astrology, accidents, chronic diseases, transformation, and rebirth.", "Excretory organs, anus, sexual organs, and deep perineum.", "Saturn (Shani)", "In-laws, secret adversaries, and hidden mentors."},
    {9, "Dharma / Bhagya Bhava", "House of Fortune, Guru & Higher Dharma", "Supreme Trikona (Supreme Bhagyesh)", "Divine fortune (Bhagya), father, spiritual teachers (Gurus), pilgrimages, religion, ethics, long-distance voyages, university wisdom, and blessings.", "Thighs, hips, and arterial system.", "Jupiter (Brihaspati) & Sun (Surya)", "Father, spiritual preceptors, gurus, and benefactors."},
    {10, "Karma / Rajya Bhava", "House of Profession, Authority & Fame", "Kendra (Strongest Action Pillar)", "Career, profession, government honor, public reputation, social authority, worldly success, power, leadership, and public karma.", "Knees, kneecaps, and joints.", "Mercury, Sun, Jupiter, and Saturn", "Bosses, monarchs, rulers, and society at large."},
    {11, "Labha / Aya Bhava", "House of Gains, Fulfillment & Community", "Upachaya (House of Highest Realization)", "Fulfillment of desires, financial profit, large networks, elder siblings, social organizations, unexpected revenues, and honors.", "Shins, calves, left ear, and ankles.", "Jupiter (Brihaspati)", "Elder brothers and sisters, friends, and social circles."},
    {12, "Vyaya / Moksha Bhava", "House of Liberation, Expenses & Foreign Lands", "Dusthana & Moksha Trikona", "Liberation (Moksha), spiritual enlightenment, expenditures, foreign settlements, ashrams, meditation, sleep quality, and detachment.", "Feet, toes, left eye, and lymphatic system.", "Saturn (Shani) & Ketu", "Ascetics, foreigners, and departed souls."},};

} // namespace

// The returned reference points into a function-local static, so it stays valid until the program
// shuts down and callers need no copy.
const SignData &AstroHouseSignSignificance::getSign(int sign) {
    // Runs the lambda once, on the first call; the language makes other threads wait until the
    // rows are complete. Building through a lambda lets the array be const afterwards, which
    // matters because callers share it.
    static const std::array<SignData, 12> rows = [] {
        std::array<SignData, 12> r;
        for (int i = 0; i < 12; ++i) {
            const auto &s = kSigns[i];
            // Assigned by position, so this list, SignRow and SignData change together. fromUtf8
            // decodes the symbol glyphs, which a Latin-1 conversion would garble.
            r[i] = {s.number,
                    QString::fromUtf8(s.name),
                    QString::fromUtf8(s.sanskrit),
                    QString::fromUtf8(s.symbol),
                    QString::fromUtf8(s.lord),
                    QString::fromUtf8(s.element),
                    QString::fromUtf8(s.modality),
                    QString::fromUtf8(s.body),
                    QString::fromUtf8(s.traits),
                    QString::fromUtf8(s.spiritual)};
        }
        return r;
    }();
    // Maps the 1-based sign to a 0-based row: 12 gives rows[11], Pisces, while 0 or 13 gives
    // rows[0]. The fallback row carries number 1, so a caller who must tell a bad sign from a real
    // Aries has to check the number before the call.
    return rows[dignity::validSign(sign) ? sign - 1 : 0];
}

const HouseData &AstroHouseSignSignificance::getHouse(int house) {
    static const std::array<HouseData, 12> rows = [] {
        std::array<HouseData, 12> r;
        for (int i = 0; i < 12; ++i) {
            const auto &h = kHouses[i];
            // The seven texts land in bhavaName through keyRelationships in that order; a field
            // added to the middle of HouseData would shift those after it.
            r[i] = {h.number,
                    QString::fromUtf8(h.bhava),
                    QString::fromUtf8(h.title),
                    QString::fromUtf8(h.classification),
                    QString::fromUtf8(h.domains),
                    QString::fromUtf8(h.body),
                    QString::fromUtf8(h.karaka),
                    QString::fromUtf8(h.relations)};
        }
        return r;
    }();
    // House 10 gives rows[9], the Karma Bhava row; house 0 or 13 gives the Tanu Bhava row instead
    // of reading outside the array.
    return rows[dignity::validHouse(house) ? house - 1 : 0];
}

QString AstroHouseSignSignificance::getPlanetInHouseMeaning(const QString &planet, int house) {
    // Trimming lets a name with blanks around it match. A negative index means the name is not a
    // known graha.
    const int i = dignity::grahaIndex(planet.trimmed());
    // Both checks come before the table read because the table answers an index out of range with
    // an empty string, which would leave the reader with a blank instead of this sentence.
    if (i < 0 || !dignity::validHouse(house))
        return QStringLiteral("Influences this house according to its inherent nature, dispositor, and aspects.");
    // Mars has index 2, so Mars in house 10 fetches the sentence that begins with "Digbala
    // (Kuladipaka)!".
    return QString::fromUtf8(detail::planetInHouseMeaning(i, house));
}

} // namespace vt
