/*
 * Turns a birth chart into a ranked list of house entries, each with advice texts, remedies and
 * D60 audits. The analysis first sorts the planets into houses, then builds an entry for each
 * occupied house and for a few fixed ones, and last orders the entries by urgency. Nearly all the
 * text comes from constant tables addressed by house number minus one or by the position of a
 * graha word, so row order is part of the logic. The only values computed from longitudes are
 * those of the D60 audits.
 */
#include "services/karma_alignment_engine.h"

#include "utils/astro_calc.h"
#include "utils/astro_deities.h"
#include "utils/astro_dignity.h"
#include "utils/numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt {

namespace {

// The fields stand in the order in which mantraOf hands them on, by position. The Devanagari is
// stored as UTF-8 bytes and has to be decoded as such.
struct MantraRow {
    const char *name, *translit, *devanagari;
    int repetitions;
    const char *timing, *mala;
};

// The planets field is display text only. A row is chosen by its index, so changing the wording
// here, for example in "Saturn & Rahu", does not change which occupants select it.
struct RudrakshaRow {
    const char *mukhi, *deity, *planets, *benefit;
};

// Row is house number minus one; column 0 is the English name and column 1 the Devanagari one.
const char *const kHouseNames[12][2] = {
    {"Tanu Bhava (Self & Identity)", "तनु भाव (आत्म)"},
    {"Dhana Bhava (Wealth & Speech)", "धन व कुटुंब भाव"},
    {"Sahaja Bhava (Courage & Hands)", "सहज व पराक्रम भाव"},
    {"Sukha Bhava (Mind & Mother)", "सुख व मातृ भाव"},
    {"Putra Bhava (Intellect & Creation)", "पुत्र व पूर्व पुण्य भाव"},
    {"Ari Bhava (Service & Debts)", "रिपु, रोग व ऋण भाव"},
    {"Kalatra Bhava (Partners & Trade)", "कलत्र व साझेदारी भाव"},
    {"Randhra Bhava (Transformation & Occult)", "रन्ध्र व आयुर्भाव"},
    {"Dharma Bhava (Higher Wisdom & Preceptor)", "धर्म व भाग्य भाव"},
    {"Karma Bhava (Vocation & Public Authority)", "कर्म व कीर्ति भाव"},
    {"Labha Bhava (Gains & Community)", "लाभ व आय भाव"},
    {"Vyaya Bhava (Solitude & Moksha)", "व्यय व मोक्ष भाव"},
};

// Runs parallel to kHouseNames, one text for each house. The fixed size of 12 does not catch a
// forgotten entry: a shorter list still compiles and leaves a null pointer at the end, while the
// houses after the gap get their neighbour's text.
const char *const kShadow[12] = {
    "Egomania, extreme vanity, migraines, impulsive rage, and feeling chronically misunderstood.",
    "Cutting, sarcastic speech that permanently severs relationships, greed, dental decay, and eating disorders.",
    "Chronic sibling jealousy, cowardice in critical moments, carpal tunnel/shoulder pain, and online gossip.",
    "Chronic inner unrest, bitterness toward mother, domestic screaming matches, and recurring property litigation.",
    "Gambling addictions, speculative ruin in crypto/stocks, painful estrangement from children, and creative impotence.",
    "Crippling chronic debt, venomous workplace politics, chronic digestive disorders, and endless court appearances.",
    "Vicious divorce proceedings, betrayal by business associates, chronic loneliness in partnerships, and public scandals.",
    "Sudden catastrophic career drops, severe chronic reproductive/pelvic illness, panic attacks, and paranoia.",
    "Hypocritical dogmatism, betrayal of trusted mentors, arrogance toward sacred wisdom, and legal curses.",
    "Sudden public humiliation, tyrannical abuse of subordinates, chronic knee/skeletal degeneration, and fall from grace.",
    "Betrayal by inner-circle friends, insatiable consumer greed, shin/ankle fractures, and feeling hollow despite wealth.",
    "Severe insomnia, confinement in hospitals/asylums, financial bleeding, substance addiction, and paralyzing loneliness.",
};

// The planet word is searched for inside a lower-cased occupant name, so it must be written in
// lower case itself or it can't match.
struct Addition {
    const char *planet;
    const char *text;
};

// The base texts are given for the house whoever occupies it; an addition joins them only when its
// planet is among the occupants.
struct ProfessionRow {
    std::vector<const char *> base;
    std::vector<Addition> additions;
};

// The table is a function-local static, so it is built on the first call and the returned
// reference stays valid until the program ends. The argument is a house number from 1 to 12 and is
// not checked here; professionsForHouse does that before it calls.
const ProfessionRow &professionRow(int h) {
    static const ProfessionRow rows[12] = {
        {{"Executive Leadership & Entrepreneurship", "Athletics, Physical Training & Defense Services", "Personal Branding, Public Figure, Motivational Coaching"},
         {{"mars", "Civil Engineering / Military Tactics"}, {"jupiter", "Philosophy, Higher Mentorship & Life Coaching"}}},
        {{"Wealth Management, Treasury & Banking", "Voice Artistry, Public Oratory & Linguistics", "Clinical Nutrition, Food Industry & Hospitality"},
         {{"mercury", "Financial Auditing & Certified Accounting"}, {"venus", "Fine Gems, Jewellery & Luxury Commodities"}}},
        {{"Software Development, Coding & Digital Architecture", "Investigative Journalism, Writing & Publishing", "Logistics, Telecommunications & Aviation Short-Haul"},
         {{"mars", "Surgical Instrumentation & Martial Arts Training"}, {"mercury", "Content Strategy & Technical Documentation"}}},
        {{"Real Estate Development, Town Planning & Architecture", "Automotive Engineering & Fleet Operations", "Environmental Science & Water Resource Conservation"},
         {{"moon", "Psychology, Emotional Therapy & Interior Design"}, {"mars", "Civil Infrastructure & Heavy Earth Moving"}}},
        {{"Educational Pedagogy, School Leadership & Academic Research", "Algorithmic Trading, Financial Derivatives & FinTech", "Creative Writing, Cinema, Theater & Game Architecture"},
         {{"jupiter", "Higher Vedic Philosophy & Sacred Shastras Teaching"}, {"mercury", "Analytical Programming & Quantitative Modeling"}}},
        {{"Clinical Medicine, Diagnostic Pathology & Nursing", "Labor Law, Legal Arbitration & Criminal Litigation", "Veterinary Medicine, Animal Care & Rescue Operations", "Quality Assurance, Regulatory Compliance & Debt Resolution"},
         {{"saturn", "Industrial Labor Dispute Management & Union Mediation"}, {"mars", "Defense Forensics & Emergency Trauma Response"}}},
        {{"International Trade, Import-Export & Diplomacy", "Corporate Contracts, Partnership Mediation & Legal Counsel", "Public Relations & High-Stakes Client Management"},
         {{"venus", "Fashion Merchandising, Luxury Brand Alliances"}, {"mercury", "Commercial Brokerage & Cross-Border Deals"}}},
        {{"Trauma Surgery, Emergency Anesthesiology & Critical Care", "Cybersecurity, Ethical Hacking & Threat Intelligence", "Forensic Accounting, Bankruptcy Management & Fraud Investigation", "Petroleum, Subterranean Mining & Deep Geophysical Exploration", "Occult Jyotish, Deep Psychological Psychoanalysis & Hospice Therapy"},
         {{"saturn", "Long-term Chronic Disease Research & Pathology"}, {"mars", "Disaster Response, Firefighting & Explosives Engineering"}, {"ketu", "Micro-Surgical Research, Quantum Computing & Tantric Sadhana"}}},
        {{"University Professorship, Jurisprudence & Constitutional Law", "International Publishing, Philosophical Writing & Editorial Leadership", "Heritage Tourism, Sacred Geography & Cultural Preservation"},
         {{"jupiter", "Spiritual Preceptorship & Institutional Religious Leadership"}, {"sun", "Judicial Magistrate / Higher Administrative Policy"}}},
        {{"Public Administration, Government Affairs & Civil Services (IAS/IPS)", "Corporate Executive Governance (CEO / Managing Director)", "Large-Scale Infrastructure & Public Policy Execution"},
         {{"sun", "State Governance, Political Office & National Authority"}, {"saturn", "Heavy Industry, Labor Governance & Mining Execution"}}},
        {{"Large-Scale NGO Leadership & Global Humanitarian Foundations", "FinTech Syndicates, Venture Capital & Ecosystem Building", "Telecommunications, Global Networking & Community Architecture"},
         {{"rahu", "Mass Media, Viral Technologies & High-Tech Disruptions"}, {"jupiter", "Philanthropic Trust Management & Institutional Grants"}}},
        {{"Multinational Foreign Trade, Embassies & Consular Operations", "Hospital Administration, Mental Asylum & Sanatorium Care", "Prison Reform, Inmate Rehabilitation & Human Rights Advocacy", "Meditation Retreat Direction, Sleep Therapy & Monastery Stewardship"},
         {{"ketu", "Advanced Solitary Yoga, Vedic Seclusion & Moksha Sadhana"}, {"moon", "Subconscious Dream Therapy & Hospice Palliative Care"}}},
    };
    // House 1 is row 0 and house 12 is row 11. A value of 0 or 13 would read outside the array.
    return rows[h - 1];
}

// Unlike the profession rows, these vectors are built during static initialisation, so a static
// object in another source file can't count on them being filled while it is itself being
// constructed. The lists differ in length: house 1 has three entries and house 8 has four.
const std::vector<const char *> kSeva[12] = {
    {"Voluntary blood donation every 6 months to hospital blood banks.", "Conducting free physical training or yoga classes for slum youth.", "Leading community emergency rescue squads without monetary charge."},
    {"Anna Daan (feeding the destitute and hungry) at temples or hospitals.", "Organizing weekend food distribution for migrant workers.", "Teaching free financial literacy and savings discipline to daily-wage earners."},
    {"Helping younger siblings or cousins launch their careers without claiming credit.", "Teaching illiterate adults or children how to read and write.", "Using hands to plant shade trees or clean local heritage temple steps."},
    {"Unconditional personal care and medical service to elderly mother-figures.", "Installing and maintaining public clean drinking water facilities (Prapas).", "Planting leafy, fruit-bearing trees along public roads and ponds."},
    {"Free tutoring in mathematics or science for impoverished students.", "Sponsoring textbooks, uniforms, and meals for orphanages.", "Voluntary storytelling or moral teaching at community centers."},
    {"Volunteering at animal shelters, feeding stray dogs and injured street cattle.", "Assisting in cleaning municipal sewers, hospital wards, or temple toilets.", "Helping destitute individuals resolve predatory debt burdens through pro-bono aid."},
    {"Sponsoring marriage essentials (Kanyadaan aid) for poor couples.", "Serving as an unpaid, compassionate mediator in strained family disputes.", "Providing free legal contract advice to struggling small local vendors."},
    {"Antyesti Seva: Assisting in funeral rites, carrying the bier, or helping destitute burials.", "Volunteering on 24x7 suicide prevention hotlines or psychological crisis helplines.", "Visiting cancer hospices or emergency trauma ICUs to offer compassionate companionship.", "Supporting families devastated by sudden accidents or breadwinner fatalities."},
    {"Serving genuine spiritual gurus and elderly teachers without seeking favors.", "Organizing and financing pilgrimage trips for impoverished elderly seekers.", "Cleaning and restoring dilapidated ancient village shrines and sacred paths."},
    {"Using your professional influence solely to shield powerless and voiceless workers.", "Mentoring young job-seekers from disadvantaged backgrounds into employment.", "Building public welfare amenities without placing your own name on the plaque."},
    {"Mentoring underprivileged youth into professional networks and internships.", "Giving away a strict 10% tithe (Dasvandh) of all monthly revenues to verified charities.", "Establishing community food banks or free medical medicine dispensaries."},
    {"Visiting prison inmates to distribute spiritual literature and vocational tools.", "Sitting quietly with terminally ill patients in hospices who have no relatives.", "Feeding wild animals, birds, and aquatic life in quiet, secluded natural spots.", "Volunteering night shifts at disaster relief shelters or free night hospices."},
};

// Same indexing as kSeva. Some texts contain curly apostrophes, so they depend on the UTF-8
// decoding in fromList just as the Devanagari strings depend on theirs.
const std::vector<const char *> kHabits[12] = {
    {"Wake up before sunrise during Brahma Muhurta to align physical vitality.", "Spend 20 minutes in vigorous physical movement daily.", "Completely eradicate boasting, self-congratulation, and arrogance in conversation."},
    {"Practice Satyam Bruyat Priyam Bruyat (speak truth, but speak gently).", "Chew meals slowly in silence without screens or emotional arguments.", "Never mock or insult family lineage, ancestral traditions, or elders."},
    {"Keep a daily handwritten gratitude journal using your own hands.", "Never speak ill of or deceive younger siblings or colleagues.", "Face intimidating tasks head-on every morning instead of procrastinating."},
    {"Touch your mother’s feet or seek her blessings every morning before starting work.", "Keep the domestic kitchen and water storage areas spotless and sacred.", "Never cheat or shortchange anyone in land, rent, or vehicle transactions."},
    {"Dedicate 30 minutes every evening to creative problem solving or reading.", "Chant your chosen Ishta Devata mantra purely for love, without transactional greed.", "Treat all children with utmost gentleness, never striking or demeaning a child."},
    {"Treat domestic staff, sweepers, and office subordinates with supreme dignity.", "Never complain about routine tasks; approach daily labor as sacred tapasya.", "Clear debts promptly and avoid taking frivolous loans for consumer luxuries."},
    {"Maintain unblemished fidelity to your spouse in thought, word, and deed.", "Ensure all business contracts and agreements are 100% transparent and documented.", "Cultivate deep active listening when your partner speaks without interrupting."},
    {"Guard confidential secrets with your life; never gossip about someone’s vulnerabilities.", "Embrace unexpected crises with calm detachment as karmic debts being settled.", "Spend 20 minutes in pitch-dark meditation daily, contemplating the certainty of death.", "Never accept illegal gifts, unearned inheritances, or bribes."},
    {"Show deep reverence to father and spiritual teachers, even when differing in opinion.", "Read from classical scriptures or sacred philosophical works for 15 minutes daily.", "Never mock another person’s religious beliefs or ancestral faith traditions."},
    {"Take 100% accountability for failures; give 100% credit to your subordinates for wins.", "Refuse to use public position or official status for petty personal vengeance.", "Maintain punctuality and executive discipline as an offering to Saturn/Sun."},
    {"Rejoice genuinely when friends or peers succeed financially without secret envy.", "Keep your financial accounting transparent and pay fair wages to all collaborators.", "Set aside a fixed percentage of each financial windfall for immediate redistribution."},
    {"Turn off all digital screens and lights 1 hour before sleep to honor 12th house rest.", "Practice intentional solitary silence for 30 minutes every day.", "Cultivate detachment from hoarding possessions; give away unused items quarterly."},
};

// Rows 0 to 8 follow the order of kWords, so the index of a graha word is also its mantra row:
// "saturn" is word 6 and row 6 is the Shani mantra. Rows 9 and 10 belong to no graha and are the
// fallbacks that mantrasForOccupants picks by house. A row inserted in the middle shifts the later
// ones and breaks both uses.
const MantraRow kMantraRows[11] = {
    {"Surya Beej Mantra", "Om Hram Hreem Hroum Sah Suryaya Namah", "ॐ ह्रां ह्रीं ह्रौं सः सूर्याय नमः", 7000, "Dawn at Sunrise, facing East", "Ruby or Red Sandalwood (Rakta Chandan) Mala"},
    {"Chandra Beej Mantra", "Om Shram Shreem Shroum Sah Chandraya Namah", "ॐ श्रां श्रीं श्रौं सः चन्द्राय नमः", 11000, "Evening / Night after Moonrise, facing Northwest", "Natural Pearl or Sphatik (Quartz Crystal) Mala"},
    {"Mangal Beej Mantra", "Om Kram Kreem Kroum Sah Bhaumaya Namah", "ॐ क्रां क्रीं क्रौं सः भौमाय नमः", 10000, "Tuesday Morning, facing South", "Red Coral (Moonga) or Red Sandalwood Mala"},
    {"Budha Beej Mantra", "Om Bram Breem Broum Sah Budhaya Namah", "ॐ ब्रां ब्रीं ब्रौं सः बुधाय नमः", 9000, "Wednesday Morning, facing North", "Rudraksha or Emerald / Green Jade Mala"},
    {"Guru Beej Mantra", "Om Gram Greem Groum Sah Gurave Namah", "ॐ ग्रां ग्रीं ग्रौं सः गुरवे नमः", 19000, "Thursday Dawn, facing Northeast", "Turmeric (Haldi) or Yellow Jade Mala"},
    {"Shukra Beej Mantra", "Om Dram Dreem Droum Sah Shukraya Namah", "ॐ द्रां द्रीं द्रौं सः शुक्राय नमः", 16000, "Friday Sunrise, facing Southeast", "Sphatik (Crystal) or White Sandalwood Mala"},
    {"Shani Beej Mantra", "Om Pram Preem Proum Sah Shanaishcharaya Namah", "ॐ प्रां प्रीं प्रौं सः शनैश्चराय नमः", 23000, "Saturday Twilight / Dusk, facing West", "Black Agate or 7 Mukhi Rudraksha Mala"},
    {"Rahu Beej Mantra", "Om Bhram Bhreem Bhroum Sah Rahave Namah", "ॐ भ्रां भ्रीं भ्रौं सः राहवे नमः", 18000, "Saturday Night, facing Southwest", "Gomedh (Hessonite) or 8 Mukhi Rudraksha Mala"},
    {"Ketu Beej Mantra", "Om Stram Streem Stroum Sah Ketave Namah", "ॐ स्रां स्रीं स्रौं सः केतवे नमः", 17000, "Tuesday Night / Brahma Muhurta, facing Northwest", "9 Mukhi Rudraksha or Cat’s Eye Mala"},
    {"Maha Mrityunjaya Mantra (Universal Karmic Shield)", "Om Tryambakam Yajamahe Sugandhim Pushti-Vardhanam Urvarukamiva Bandhanan Mrityor Mukshiya Mamritat", "ॐ त्र्यम्बकं यजामहे सुगन्धिं पुष्टिवर्धनम्। उर्वारुकमिव बन्धनान्मृत्यॊर्मुक्षीय मामृतात्॥", 108, "Daily during early morning or sunset", "Rudraksha Mala"},
    {"Gayatri Mantra (Universal Wisdom & Illumination)", "Om Bhur Bhuva Svaha Tat Savitur Varenyam Bhargo Devasya Dhimahi Dhiyo Yo Nah Prachodayat", "ॐ भूर्भुवः स्वः तत्सवितुर्वरेण्यं भर्गो देवस्य धीमहि धियो यो नः प्रचोदयात्॥", 108, "Daily at dawn during sunrise", "Rudraksha or Tulsi Mala"},
};

// Rows 0 to 8 follow kWords here as well. The last three are fallbacks for a house whose occupants
// match no graha word: row 9 for house 8, row 10 for house 12 and row 11 for the remaining houses.
// These numbers are written out in rudrakshasForOccupants and have to move with the rows.
const RudrakshaRow kRudrakshaRows[12] = {
    {"1 Mukhi or 12 Mukhi", "Lord Shiva / 12 Adityas", "Sun", "Bestows unwavering administrative confidence, strengthens vital prana, and dissolves self-doubt during high-stakes work."},
    {"2 Mukhi", "Ardhanarishwara (Shiva-Shakti)", "Moon", "Calms fluctuating emotional anxiety, heals maternal/relational fractures, and grants tranquil mental equilibrium."},
    {"3 Mukhi", "Agni Deva (Fire God)", "Mars", "Purifies past-life guilt, ignites courage without reckless rage, and strengthens physical stamina for difficult labor."},
    {"4 Mukhi", "Lord Brahma (Creator)", "Mercury", "Enhances cognitive clarity, analytical mastery, and speech eloquence required for research, law, or finance."},
    {"5 Mukhi", "Kalagni Rudra", "Jupiter", "Universal spiritual armor; expands wisdom, protects against adverse transits, and attracts divine mentor guidance."},
    {"6 Mukhi", "Lord Kartikeya (Skanda)", "Venus", "Grants emotional willpower, harmonizes romantic and trade alliances, and dissolves reproductive/sensory vulnerabilities."},
    {"7 Mukhi", "Mahalakshmi & Saptarishis", "Saturn", "Alleviates Saturnine hardships, protects against financial ruin, and transforms tedious labor into monumental endurance."},
    {"8 Mukhi", "Lord Ganesha (Vighnaharta)", "Rahu", "Removes sudden roadblocks, shields against psychic turbulence, and channelizes unconventional innovation safely."},
    {"9 Mukhi", "Maa Durga (Nava Durga)", "Ketu", "Supreme protection against hidden enemies, destroys fear of death, and deepens spiritual intuition during crisis."},
    {"7 Mukhi + 8 Mukhi", "Mahalakshmi & Lord Ganesha", "Saturn & Rahu", "Crucial shield for the 8th house; dissolves subconscious anxiety and shields the nervous system from sudden shocks."},
    {"5 Mukhi + 9 Mukhi", "Kalagni Rudra & Maa Durga", "Jupiter & Ketu", "Facilitates peaceful deep sleep, protects against psychic drainage, and stabilizes meditative awareness."},
    {"5 Mukhi (Pancha Mukhi)", "Kalagni Rudra", "Jupiter", "General universal balancer; harmonizes all five bodily elements and stabilizes cellular vitality."},
};

// Rows 0 to 8 follow kWords once more, and row 9 is the general text for a planet name that equals
// none of those words. Reordering kWords therefore means reordering this table and the two above
// it.
const char *const kPrayaschitta[10] = {
    "Offer daily Arghya at dawn, serve elderly fathers/priests, donate copper and wheat.",
    "Distribute milk or silver at Shiva temples on Mondays; support orphaned or destitute mothers.",
    "Voluntary blood donation, donate red lentils (masoor dal) on Tuesdays, feed sweet rotis to street dogs.",
    "Feed green fodder and soaked moong dal to holy cows; sponsor education for destitute children.",
    "Offer Guru Seva, donate turmeric and chana dal on Thursdays, never disrespect spiritual teachers.",
    "Sponsor marriage articles for poor brides, donate white clothes or rice to blind/disabled women.",
    "Feed crows, black dogs, and daily-wage laborers; light a mustard oil lamp under a Peepal tree on Saturdays.",
    "Feed blue-feathered birds or black dogs with coconut and mustard oil; never accept illegal gifts.",
    "Feed multi-colored street dogs daily; donate blankets to mendicants in secluded places or ashrams.",
    "Engage in dedicated Nishkama Seva and chant the presiding deity mantra.",
};

// Lower-case graha words in the order the recommendations test them.
const char *const kWords[9] = {"sun", "moon", "mars", "mercury", "jupiter", "venus", "saturn", "rahu", "ketu"};

// Keeps the order of the source list. An empty vector gives an empty list.
QStringList fromList(const std::vector<const char *> &v) {
    QStringList out;
    for (const char *s : v) out << QString::fromUtf8(s);
    return out;
}

// The index must be 0 to 10 and is not checked; callers pass either a kWords position or one of
// the two fallback rows. The values go into the result by position, so swapping two text fields in
// one of the structs would still compile and show the wrong text.
MantraRecommendation mantraOf(int i) {
    const MantraRow &r = kMantraRows[i];
    return {QString::fromUtf8(r.name), QString::fromUtf8(r.translit), QString::fromUtf8(r.devanagari), r.repetitions,
            QString::fromUtf8(r.timing), QString::fromUtf8(r.mala)};
}

// Takes 0 to 11, one row more than mantraOf, because there are three fallback rows here rather
// than two. The index is not checked.
RudrakshaRecommendation rudrakshaOf(int i) {
    const RudrakshaRow &r = kRudrakshaRows[i];
    return {QString::fromUtf8(r.mukhi), QString::fromUtf8(r.deity), QString::fromUtf8(r.planets), QString::fromUtf8(r.benefit)};
}

// Row indices of the graha words the occupants call for, each graha once.
QList<int> grahaRowsFor(const QList<Planet> &occupants) {
    // The result follows the order of the occupants, not of kWords: Mars, Sun, Mars gives 2, 0.
    // Callers rely on an empty list meaning that no graha was recognised.
    QList<int> marked;
    for (const auto &p : occupants) {
        const QString lower = p.name.toLower();
        // Matching is by substring, so a name with extra text around the graha word still counts.
        // The scan stops at the first word not yet marked; a word that an earlier occupant already
        // used does not stop it, which is how the second Mars adds nothing.
        for (int w = 0; w < 9; ++w)
            if (lower.contains(QLatin1String(kWords[w])) && !marked.contains(w)) {
                marked << w;
                break;
            }
    }
    return marked;
}

// The house of a record: its stored house, else counted from its sign; 0 when neither is usable.
int houseOf(const Planet &p, int asc) {
    // A stored house wins even when the sign would give another one.
    if (dignity::validHouse(p.house)) return p.house;
    // Counts whole signs from the ascendant, which is itself house 1. With ascendant 11 and sign 2
    // this is 2 - 11 + 12 = 3, plus 1 gives house 4 (signs 11, 12, 1, 2). Adding 12 keeps the
    // operand positive for signs 1 to 12. The ascendant must be valid, which analyze checks first.
    if (dignity::validSign(p.signNo)) return posMod(p.signNo - asc + 12, 12) + 1;
    return 0;
}

} // namespace

// The result is empty when the ascendant sign is invalid or when no planet can be placed.
// Otherwise it holds the occupied houses plus houses 1, 8, 10 and 12, which are listed even
// without occupants, so a chart with a single placed planet gives four or five entries.
QList<KarmaChannelizationItem> KarmaAlignmentEngine::analyze(const KundliResult &chart) {
    QList<KarmaChannelizationItem> items;
    const int A = chart.ascendantSignNo;
    if (!dignity::validSign(A)) return items;
    // Thirteen slots let the house number 1 to 12 serve as the index directly; slot 0 stays empty.
    QList<Planet> occupants[13];
    bool any = false;
    for (const auto &p : chart.planets) {
        const int h = houseOf(p, A);
        // Zero means neither house nor sign was usable. The planet is left out altogether, so it
        // shows up in no entry and does not count towards a house being critical.
        if (h == 0) continue;
        occupants[h] << p;
        any = true;
    }
    // Without this exit, a chart with no placed planets would still produce entries for the four
    // houses that are listed when empty.
    if (!any) return items;
    for (int i = 1; i <= 12; ++i) {
        const auto &occ = occupants[i];
        // Becomes true when Rahu or Ketu is in the house. The name is searched by substring in
        // lower case, in the same way as grahaRowsFor does it.
        bool node = false;
        for (const auto &p : occ) {
            const QString lower = p.name.toLower();
            if (lower.contains(QLatin1String("rahu")) || lower.contains(QLatin1String("ketu"))) node = true;
        }
        // A node makes a house critical on its own, and so do two occupants of any kind. One other
        // planet does so only in houses 6, 8 and 12. A lone Venus is thus critical in house 8 but
        // not in house 7, while a lone Ketu is critical in both. An empty house can't be critical.
        const bool critical = node || occ.size() >= 2 || (!occ.isEmpty() && (i == 6 || i == 8 || i == 12));
        if (occ.isEmpty() && i != 1 && i != 8 && i != 10 && i != 12) continue;
        // This reverses the count in houseOf: house 4 with ascendant 11 gives 4 + 11 - 2 = 13,
        // which wraps to 1, plus 1 is sign 2. House 1 gives the ascendant sign back.
        items.append(buildHouseItem(i, dignity::signNameOf(posMod(i + A - 2, 12) + 1), occ, critical, chart));
    }
    // Critical entries come first, and within each group the fuller house leads. The sort must be
    // stable because ties are common and should stay in house order. Say house 5 holds three
    // planets, house 7 only Rahu and house 2 only Venus: the order is 5, 7, 2, then the empty
    // houses 1, 8, 10, 12.
    std::stable_sort(items.begin(), items.end(), [](const KarmaChannelizationItem &a, const KarmaChannelizationItem &b) {
        if (a.isCritical != b.isCritical) return a.isCritical;
        return a.occupants.size() > b.occupants.size();
    });
    return items;
}

// The house must be 1 to 12, since the two tables read here are indexed without a check. The
// critical flag is taken as decided by analyze and is not worked out again, so another caller has
// to pass a value that fits the occupants. The chart is needed only for the ascendant used by the
// D60 audits.
KarmaChannelizationItem KarmaAlignmentEngine::buildHouseItem(int house, const QString &signName, const QList<Planet> &occupants,
                                                            bool critical, const KundliResult &chart) {
    KarmaChannelizationItem it;
    it.houseNumber = house;
    it.houseName = QString::fromUtf8(kHouseNames[house - 1][0]);
    it.houseNameDevanagari = QString::fromUtf8(kHouseNames[house - 1][1]);
    it.signName = signName;
    it.occupants = occupants;
    it.isCritical = critical;
    it.shadowText = QString::fromUtf8(kShadow[house - 1]);
    // The profession lookup works on names alone, whereas the remedies and audits below take the
    // full planet records.
    QStringList names;
    for (const auto &p : occupants) names << p.name;
    it.professions = professionsForHouse(house, names);
    it.seva = sevaForHouse(house);
    it.habits = habitsForHouse(house);
    it.rudrakshas = rudrakshasForOccupants(occupants, house);
    it.mantras = mantrasForOccupants(occupants, house);
    // One audit for each occupant, in the same order as the occupants list, so the two can be read
    // side by side. An empty house gets an empty list.
    it.d60Audits = calculateD60Audits(occupants, chart);
    return it;
}

// Returns the base texts first and then the additions that apply, in table order whatever the
// order of the occupants. House 8 with Ketu and Saturn gives five base texts, then the Saturn one,
// then the Ketu one. An invalid house gives a single general text, so the list isn't empty in that
// case either.
QStringList KarmaAlignmentEngine::professionsForHouse(int house, const QStringList &occupantNames) {
    if (!dignity::validHouse(house)) return {QStringLiteral("General Professional Excellence & Skill Alignment")};
    const ProfessionRow &row = professionRow(house);
    QStringList out = fromList(row.base);
    // Lower-cases the occupant's name but not the table word. It answers yes or no, so two
    // occupants matching the same word still add the text once.
    auto present = [&](const char *word) {
        for (const auto &n : occupantNames)
            if (n.toLower().contains(QLatin1String(word))) return true;
        return false;
    };
    for (const auto &a : row.additions)
        if (present(a.planet)) out << QString::fromUtf8(a.text);
    return out;
}

// The house check has to come before the table access, because house - 1 is used as an index with
// no further test. An invalid house yields one general sentence instead of an empty list.
QStringList KarmaAlignmentEngine::sevaForHouse(int house) {
    if (!dignity::validHouse(house))
        return {QStringLiteral("Selfless community service and helping those in need without expectation.")};
    return fromList(kSeva[house - 1]);
}

// Follows the same pattern as sevaForHouse, with its own fallback sentence.
QStringList KarmaAlignmentEngine::habitsForHouse(int house) {
    if (!dignity::validHouse(house)) return {QStringLiteral("Practice ethical conduct, truthfulness, and mindful action daily.")};
    return fromList(kHabits[house - 1]);
}

// The house matters only when no occupant is recognised. Mars in house 8 therefore gives the Mars
// row alone, not the combined row that an empty house 8 gets.
QList<RudrakshaRecommendation> KarmaAlignmentEngine::rudrakshasForOccupants(const QList<Planet> &occupants, int house) {
    QList<RudrakshaRecommendation> out;
    for (int w : grahaRowsFor(occupants)) out << rudrakshaOf(w);
    // Makes sure that at least one recommendation is returned. The fallback also applies to a
    // house that has occupants whose names contain no graha word.
    if (out.isEmpty()) out << rudrakshaOf(house == 8 ? 9 : house == 12 ? 10 : 11);
    return out;
}

QList<MantraRecommendation> KarmaAlignmentEngine::mantrasForOccupants(const QList<Planet> &occupants, int house) {
    QList<MantraRecommendation> out;
    for (int w : grahaRowsFor(occupants)) out << mantraOf(w);
    // House 6 joins 8 and 12 here, unlike in the rudraksha fallback, where it gets the general
    // row. An empty house 12 gives row 9, the Maha Mrityunjaya mantra, and an empty house 1 gives
    // row 10, the Gayatri mantra.
    if (out.isEmpty()) out << mantraOf(house == 6 || house == 8 || house == 12 ? 9 : 10);
    return out;
}

// For each occupant this finds the D60 deity from the position within its sign, the D60 sign from
// the longitude, and the D60 house from that sign and the D60 ascendant. The ascendant sign is
// used without a check, so it must have been validated before, as analyze does.
QList<D60PlanetKarmicAudit> KarmaAlignmentEngine::calculateD60Audits(const QList<Planet> &occupants, const KundliResult &chart) {
    static const QList<D60PlanetKarmicAudit> none;
    if (occupants.isEmpty()) return none;
    // A degree that is NaN or infinite counts as 0, the start of the ascendant sign, so that it
    // does not spread through the arithmetic below.
    const double ascDeg = std::isfinite(chart.ascendantDegree) ? chart.ascendantDegree : 0.0;
    // The degree is taken as lying within the sign, so the sign's start is added to get a
    // longitude: sign 3 at 10 degrees is 2 * 30 + 10 = 70. It is computed once because the
    // occupants share the same ascendant.
    const int A60 = vargaSign(60, norm360((chart.ascendantSignNo - 1) * 30.0 + ascDeg));
    QList<D60PlanetKarmicAudit> out;
    for (const auto &p : occupants) {
        const double E = p.effectiveFullDegree();
        // Zero is treated like a missing longitude, as are negative and non-finite values. The
        // code then falls back on the degree stored with the planet.
        const bool hasE = std::isfinite(E) && E > 0;
        // Position inside the sign. A full longitude of 95.25 leaves 5.25; without a usable
        // longitude the stored degree is taken as it is, or 0 if that isn't finite either.
        double d = hasE ? std::fmod(E, 30.0) : (std::isfinite(p.degree) ? p.degree : 0.0);
        // The sign the deity is counted in: the stored one, else the longitude's.
        const int sign = dignity::validSign(p.signNo) ? p.signNo : (hasE ? static_cast<int>(std::floor(norm360(E) / 30.0)) + 1 : 1);
        // Splits the 30 degrees of a sign into 60 parts of half a degree, counted from 0. For 5.25
        // degrees, 5.25 / 0.5 = 10.5, which is part 10.
        const int k = floorIndex(d / 0.5, 60);
        // Deity rows are numbered from 1, and even signs run through them backwards. Part 10 is
        // row 11 in an odd sign and row 50 in an even one; part 0 is row 1 or row 60.
        const VargaDeity &deity = AstroDeities::d60Row(sign % 2 == 1 ? k + 1 : 60 - k);
        const bool malefic = deity.nature == DeityNature::malefic;
        // The longitude is rebuilt from the sign and degree chosen above instead of reusing E, so
        // the deity and the D60 sign rest on the same position even where the stored sign and the
        // longitude disagree. Sign 4 with 5.25 gives 95.25.
        const int s = vargaSign(60, posMod((sign - 1) * 30.0 + d, 360.0));
        D60PlanetKarmicAudit a;
        a.planetName = p.name;
        a.d60SignName = dignity::signNameOf(s);
        // Counts from the D60 ascendant just as houseOf counts from the birth ascendant. D60 sign
        // 1 with D60 ascendant 12 is 1 - 12 + 12 = 1, plus 1 gives house 2; equal signs give house
        // 1.
        a.d60House = posMod(s - A60 + 12, 12) + 1;
        a.deityName = deity.name;
        a.isMalefic = malefic;
        // The theme depends on the deity, the remedy after it on the planet. Both also take the
        // malefic flag, which replaces the specific texts with a general one when it is false.
        a.karmicDebtTheme = resolveKarmicDebtTheme(deity.name, malefic, a.d60House);
        a.prayaschitta = resolvePrayaschittaForDeity(p.name, malefic);
        out << a;
    }
    return out;
}

// A deity that isn't malefic gets one shared sentence, whatever its name. The others are compared
// by name, and a name with no text of its own falls through to the general sentence at the end.
// The house number is inserted as plain text and doesn't affect the choice.
QString KarmaAlignmentEngine::resolveKarmicDebtTheme(const QString &D, bool malefic, int d60House) {
    const QString h = QString::number(d60House);
    if (!malefic)
        return QStringLiteral("Past-life auspicious merit under deity ") + D + QStringLiteral(" residing in D60 House ") + h +
               QStringLiteral(". Manifests natural talent and protection when channelized.");
    const QString n = D.toLower();
    // Compares the whole lower-cased name, not a part of it, so the order of the tests below does
    // not matter. The second name is optional; testing the pointer first matters because a null
    // one would act as an empty string and let an empty deity name match.
    auto is = [&](const char *a, const char *b = nullptr) {
        return n == QLatin1String(a) || (b && n == QLatin1String(b));
    };
    // The names given to this test must be lower case, since the deity name has been lowered. The
    // inserted text uses the original spelling.
    if (is("ghora", "rakshasa"))
        return QStringLiteral("Fixed Prarabdha debt from aggressive past actions, intimidation, or violence under deity ") + D +
               QStringLiteral(" (D60 H") + h + QStringLiteral("). Requires peaceful service.");
    if (is("maya"))
        return QStringLiteral("Past-life spiritual deception, financial fraud, or broken sacred vows under deity Maya (D60 H") + h +
               QStringLiteral("). Demands absolute financial transparency.");
    // This text and the one after it mention neither the deity nor the house, so audits that
    // differ only in those read the same.
    if (is("garala", "vishadagdha"))
        return QStringLiteral("Toxicity, slander, or poisoning verbal karma in previous life. Demands pure speech and sponsoring medical aid.");
    if (is("kulaghna", "kulanaasa"))
        return QStringLiteral("Lineage conflict, ancestral negligence, or disrespect to parents. Requires Pitru Tarpana and serving elders.");
    if (is("kaala", "mrityu"))
        return QStringLiteral("Severe karmic deadline or life-threatening past negligence under deity ") + D +
               QStringLiteral(". Demands Maha Mrityunjaya japa and saving lives.");
    if (is("gulika"))
        return QStringLiteral("Latent karmic residue or unfulfilled deathbed obligations under deity Gulika (D60 H") + h +
               QStringLiteral("). Requires Shiva Abhishekam, Mrityunjaya japa, and hospice seva.");
    if (is("yama"))
        return QStringLiteral("Past-life misuse of authority or harsh judgment under deity Yama (D60 H") + h +
               QStringLiteral("). Demands humble service to laborers, feeding crows, and strict righteous conduct.");
    // Reached by a malefic deity that none of the tests above names. It includes both name and
    // house, which keeps such entries distinguishable.
    return QStringLiteral("Dridha Karmic friction under Krura deity ") + D + QStringLiteral(" in D60 House ") + h +
           QStringLiteral(". Channelization into selfless work safely exhausts this debt.");
}

// Despite the name, the choice depends on the planet and the malefic flag; the deity itself is not
// passed in. A planet under a deity that isn't malefic gets the gratitude text without its name
// being looked at.
QString KarmaAlignmentEngine::resolvePrayaschittaForDeity(const QString &planet, bool malefic) {
    if (!malefic)
        return QStringLiteral("Express gratitude through Anna Daan (feeding the needy) and sharing your professional skills freely.");
    const QString n = planet.toLower();
    // Here the whole name has to equal a graha word, which is stricter than the substring search
    // in grahaRowsFor. "Saturn" becomes "saturn", matches word 6 and gives row 6.
    for (int w = 0; w < 9; ++w)
        if (n == QLatin1String(kWords[w])) return QString::fromUtf8(kPrayaschitta[w]);
    // Row 9 is the last one and has no counterpart in kWords, so the loop can't return it.
    return QString::fromUtf8(kPrayaschitta[9]);
}

} // namespace vt
