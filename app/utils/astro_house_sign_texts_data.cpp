/*
 * Holds one sentence for each pairing of nine grahas with twelve houses and returns it by index.
 * The single accessor takes a 0-based graha but a 1-based house, checks both, and hands back a
 * pointer into the literals without copying. AstroHouseSignSignificance::getPlanetInHouseMeaning
 * calls it after turning a name into the row index and rejecting unknown names and houses, then
 * converts the result to a QString. Nothing here is built at run time or changed, so calls need no
 * set-up, order or lock.
 */
#include "utils/astro_house_sign_significance.h"

// One-line meanings of each graha in each house, as the house detail sheet
// shows them. Rows Sun .. Ketu, columns house 1 .. 12.
namespace vt::detail {

namespace {

// Position is the only key, so the order of rows and columns is part of the contract: row 2 is
// Mars and column 9 is house 10, which makes kMeanings[2][9] the "Digbala (Kuladipaka)!" text.
// Keep the comma between sentences: C++ joins neighbouring literals, so a lost comma would merge
// two houses, move the later texts one house earlier and leave a null pointer in column 11, with
// no compile error. The compiler rejects a thirteenth sentence in a row but accepts a row that is
// one short.
const char *const kMeanings[9][12] = {
    // Sun
    {"Vitality, leadership aura, commanding presence, and noble ambitions in life.",
     "Eloquence in speech, proud family lineage, and authority in financial matters.",
     "Courage, assertive communication, high initiative, and pioneering drive.",
     "Strong ancestral connection, proud domestic foundation, and noble home.",
     "Creative brilliance, intellectual spark, royal inclination, and noble disciples.",
     "Triumph over adversaries, political authority, strong vitality, and high work discipline.",
     "High status spouse, diplomatic dealings, authoritative partners, and public fame.",
     "Occult intuition, sudden transformations, interest in esoteric mysteries, and resilience.",
     "Deep devotion to father and guru, high righteousness, and fortune through dharma.",
     "Digbala! Supreme professional authority, government prestige, fame, and executive leadership.",
     "Influential friends, immense gains, societal recognition, and ambitious fulfillment.",
     "Spiritual illumination, detachment from ego, foreign travels, and solitary wisdom."},
    // Moon
    {"Gentle charm, emotional sensitivity, public appeal, and a changeable, receptive temperament.",
     "Sweet speech, wealth through public dealings, and a nourishing, close-knit family.",
     "Imaginative communication, restless curiosity, and affectionate bonds with siblings.",
     "Digbala! Deep emotional peace, devoted mother, comfortable home, and fertile ancestral lands.",
     "Intuitive intelligence, devotion through mantra, creative talent, and loving children.",
     "Sensitivity of digestion, caring service to others, and emotional strain under rivalry.",
     "Attractive and caring spouse, popularity in partnerships, and success in public trade.",
     "Psychic depth, emotional upheavals, hidden fears, and a strong pull toward occult study.",
     "Pious mind, fondness for pilgrimage, blessings of the mother, and fortune through faith.",
     "Public-facing career, fame among the masses, and success in nurturing professions.",
     "Abundant gains through women and the public, wide social circles, and fulfilled wishes.",
     "Vivid dreams, love of solitude, spiritual yearning, and expenses on comfort or travel."},
    // Mars
    {"Bold physique, fiery temperament, athletic drive, and fearless self-assertion.",
     "Forceful speech, wealth through land or engineering, and friction within the family.",
     "Heroic courage, technical skill, dominance over rivals, and energetic younger siblings.",
     "Gains of land and property, a restless home life, and fierce protectiveness of the mother.",
     "Sharp strategic intellect, competitive spirit, and spirited, active children.",
     "Powerful Shatruhanta! Crushing victory over enemies, robust health, and success in litigation.",
     "Passionate but combative partnerships, energetic spouse, and bold business dealings.",
     "Sudden events, surgical or research aptitude, accident-proneness, and hidden stamina.",
     "Crusading for one's beliefs, strained relations with father, and courageous pilgrimages.",
     "Digbala (Kuladipaka)! Commanding career in defense, engineering, or executive leadership.",
     "Gains through courage and enterprise, influential elder siblings, and fulfilled ambitions.",
     "Expenditure on disputes or land, hidden enemies, foreign ventures, and fiery sleep."},
    // Mercury
    {"Digbala! Youthful appearance, brilliant wit, eloquent speech, and lifelong learning.",
     "Skilled speech, sharp accounting mind, wealth through trade, and a learned family.",
     "Gifted writer and communicator, clever siblings, short journeys, and commercial talent.",
     "Educated home, many books and vehicles, academic degrees, and a calm, witty mind.",
     "Quick intelligence, mathematical talent, skill in mantra, and bright, studious children.",
     "Analytical problem solving, success in audits and litigation, and a service-minded career.",
     "Youthful, intelligent spouse, skill in negotiation, and profitable business partnerships.",
     "Research acumen, interest in astrology and secrets, and gains through inheritance or insurance.",
     "Scholarly devotion, philosophical writing, teaching, and fortune through higher learning.",
     "Career in commerce, media, accounting or consulting, and fame through intellectual work.",
     "Gains through trade and networks, clever friends, and income from many sources.",
     "Restless thoughts at night, foreign correspondence, spiritual study, and hidden expenses."},
    // Jupiter
    {"Digbala! Noble character, wise counsel, graceful body, and divine protection throughout life.",
     "Truthful, learned speech, steady wealth, a respected family, and love of sacred food.",
     "Optimistic effort, virtuous siblings, success in writing, and modest personal courage.",
     "Peaceful home, learned mother, fine vehicles and property, and inner contentment.",
     "Supreme Poorva Punya! Divine blessings, genius children, mantra siddhi, and wise counsel.",
     "Protection from enemies by righteousness, service in law or medicine, and careful health.",
     "Virtuous, wise spouse, honorable partnerships, and respect in public dealings.",
     "Long life, occult wisdom, gains through inheritance, and grace in times of crisis.",
     "Supreme Fortune (Bhagyodaya)! Righteous father, spiritual teachers, and boundless blessings.",
     "Respected career in teaching, law, finance or counsel, and an ethical public reputation.",
     "Abundant gains, wise and wealthy friends, fulfilled desires, and generous elder siblings.",
     "Charitable spending, spiritual retreats, peaceful sleep, and progress toward liberation."},
    // Venus
    {"Attractive appearance, artistic grace, charm in society, and a love of refined comforts.",
     "Sweet, melodious speech, wealth through luxury or art, and a pleasant, cultured family.",
     "Artistic skill with the hands, affectionate siblings, and talent in music or design.",
     "Digbala! Beautiful home, luxurious vehicles, a loving mother, and deep domestic happiness.",
     "Creative brilliance, romance, artistic children, and devotion expressed through beauty.",
     "Service in arts or hospitality, care needed in romance, and sensitivity of the kidneys.",
     "Charming, devoted spouse, harmonious marriage, and success in partnerships and trade.",
     "Hidden pleasures, gains through the spouse or inheritance, and a mystical sensuality.",
     "Fortune through marriage and the arts, a gracious father, and devotion to the Goddess.",
     "Career in arts, fashion, luxury or diplomacy, and public admiration for refined taste.",
     "Gains through women and the arts, a wide circle of friends, and fulfilled desires.",
     "Pleasures of the bed, expenses on luxury and travel, and devotion in seclusion."},
    // Saturn
    {"Serious and mature demeanor, patient endurance, grounded perspective, and deep perseverance.",
     "Measured, sparing speech, slow but lasting wealth, and family duties borne early.",
     "Persistent effort, disciplined skills, few but steady siblings, and courage that grows with age.",
     "Burdened domestic life, old property, distance from the mother, and a sober inner mind.",
     "Delayed progeny, practical intellect, serious studies, and discipline in mantra practice.",
     "Formidable competitor! Defeats enemies through persistence, steady service, and long health.",
     "Mature or older spouse, delayed marriage, and long-lasting, duty-bound partnerships.",
     "Long life, chronic tests, interest in the occult, and inheritance after delay.",
     "Traditional faith, austere devotion, a disciplined father, and fortune after hard work.",
     "Steady rise through labour, authority in administration, and lasting public responsibility.",
     "Gains that grow with age, older and loyal friends, and income from steady enterprise.",
     "Expenses on duty, solitude, foreign residence, and austere spiritual discipline."},
    // Rahu
    {"Magnetic, unconventional personality, restless ambition, and a hunger for recognition.",
     "Unusual speech, wealth through foreign or unconventional means, and family upheavals.",
     "Daring initiative, mastery of media and technology, and bold, risk-taking courage.",
     "Restless home life, foreign property, and an unsettled but ambitious inner mind.",
     "Unorthodox intellect, speculative gains, and unusual circumstances around children.",
     "Victory over enemies by strategy, success in competition, and unusual ailments.",
     "Unconventional or foreign spouse, intense partnerships, and ambition in public dealings.",
     "Sudden upheavals, occult power, hidden gains, and research into the unknown.",
     "Unconventional beliefs, foreign teachers, and a questioning attitude toward tradition.",
     "Sudden rise in career, fame through technology or politics, and a restless public drive.",
     "Enormous gains, powerful networks, foreign friends, and fulfillment of worldly desires.",
     "Foreign residence, hidden expenses, vivid dreams, and a pull toward secret spiritual paths."},
    // Ketu
    {"Detached, introspective nature, intuitive insight, and an unusual, spiritual aura.",
     "Sparing or blunt speech, detachment from family wealth, and unusual food habits.",
     "Spiritual courage, skill with hands, and distance from siblings or close associates.",
     "Detachment from home and property, inner restlessness, and a spiritual mother.",
     "Deep intuition, past-life merit in mantra, and unusual circumstances around children.",
     "Victory over hidden enemies, healing ability, and mysterious but curable ailments.",
     "Spiritual or detached spouse, karmic partnerships, and lessons through relationships.",
     "Profound occult insight, sudden transformations, and mastery of hidden knowledge.",
     "Unconventional spirituality, detachment from dogma, and blessings of past-life gurus.",
     "Sudden shifts in career, work with spiritual or technical depth, and quiet authority.",
     "Gains that come and go, few but spiritual friends, and fulfillment through detachment.",
     "Moksha Karaka in 12th! Highest spiritual liberation, transcendence, and union with the Divine."},
};

} // namespace

// The house is the number in common use, 1 to 12, while the graha is an array row, 0 to 8; passing
// a house already reduced by one would silently give the neighbouring text, or an empty one for
// house 1. The result points to a string literal, which lives as long as the program, so the
// caller must not free or modify it and may keep it without a copy. The row order must agree with
// the index that dignity::grahaIndex gives for a name, because no names are stored here to
// compare, and a mismatch would describe the wrong graha.
const char *planetInHouseMeaning(int graha, int house) {
    // Tests all four bounds before the array is touched, since C++ does not check indexes: without
    // this, house 0 would read column -1 and graha 9 would read past the last row. The limits 8
    // and 12 are written out here and must change along with the size of the table. Bad input
    // gives an empty string rather than a null pointer, so the result can be used as a C string
    // without a further test. A negative index from an unknown name also ends here if a caller has
    // not filtered it out.
    if (graha < 0 || graha > 8 || house < 1 || house > 12) return "";
    // Only the house is shifted, from 1-based to 0-based, and the check above keeps house - 1
    // within 0 to 11. Graha 8 in house 12 reads kMeanings[8][11], the last entry, which begins
    // with "Moksha Karaka in 12th!"; graha 0 in house 1 reads kMeanings[0][0], the first. Swapping
    // the two subscripts would still compile but read wrong texts: Mars in house 10 would become
    // kMeanings[9][2], beyond the nine rows.
    return kMeanings[graha][house - 1];
}

} // namespace vt::detail
