/*
 * Holds the fixed texts and records of the Lal Kitab readings and hands them out through small
 * lookup functions. The lists and default records are function-local statics: each is built on the
 * first call, then returned by const reference and shared by later callers. Two lookups take a key
 * instead: remediesFor searches a short table of planet and house pairs and otherwise composes a
 * general text, while devanagariName maps a planet name and returns an unknown one unchanged.
 * Nothing here examines a chart, so the debt records leave with their active flag off and the
 * favourable points without their numbers. No call depends on another having run first.
 */
#include "services/lal_kitab_service_tables.h"

#include <QHash>

namespace vt::lalkitab {

namespace {

// Ties a hand-written reading to one planet and house pair. It stays an aggregate so that the
// table below can be written as nested braces, where the inner brace fills the RemedyRow by
// position.
struct SpecialRow {
    // A plain ASCII literal in the English spelling. remediesFor compares it exactly, so a change
    // of case or a different spelling here makes the row unreachable and the general text is
    // returned instead.
    const char *planet;
    int house;
    // Filled in the order reading, what weakens the planet, precautions, remedies, palm sign. The
    // two lists are both lists of strings, so swapping them still compiles and would show things
    // to avoid as things to do.
    RemedyRow row;
};

// Returns the hand-written rows, one for each of the nine grahas and each for a single house: the
// Sun has one for house 4, for example, and none for the other eleven. The pairs must stay unique,
// because the search in remediesFor stops at the first match and a second row for the same pair
// would never be read.
const QList<SpecialRow> &specialRows()
{
    // Built once, on first use, which also avoids depending on the initialization order of globals
    // in other source files. Since C++11 the initialization of a local static is thread-safe, so
    // concurrent first calls still build a single list.
    static const QList<SpecialRow> rows = {
        {"Sun", 4,
         {QStringLiteral("In your horoscope, Sun is situated in 4th house. You will keep amassing wealth and others will earn benefits from it. Your children may be millionaires. You may invent new things. You will get success in new undertakings. Relation with father will be very cordial and you will obtain parental property. Fixing a hand pump or constructing a well brings auspicious results. Business of clothes, water and milk is very profitable."),
          QStringLiteral("If you have habit of stealing, spoil others' works, or have unethical relations with women, your Sun will become weaker. It may cause high blood pressure, sadness without reason, and distress to mother."),
          {QStringLiteral("Stay away from habit of stealing."), QStringLiteral("Don't involve in quarrel of women."),
           QStringLiteral("Never keep iron scrap on the terrace.")},
          {QStringLiteral("Give food to blind people."), QStringLiteral("Wear pure gold on the body."),
           QStringLiteral("Keep holy Ganges water in a pure silver container.")},
          QStringLiteral("Mount of Sun elevated with deep vertical Sun line curving toward Jupiter.")}},
        {"Moon", 1,
         {QStringLiteral("In your horoscope, Moon is situated in 1st house. Born after penance and divine blessings. Disposition is calm, polite, handsome, erudite, with knowledge of diverse languages. Inherits parental home, stays affluent, and enjoys long life. Mother presence ensures prosperity. Marriage at age 28 brings lifelong comfort."),
          QStringLiteral("Building home before 24 years of age, marrying against parents will at 28, or quarreling with maids and cows weakens Moon. May cause mental turbulence or heart ailments."),
          {QStringLiteral("Don't quarrel with mother or old women."), QStringLiteral("You should not deviate from right path."),
           QStringLiteral("Never construct home before completing 24 years of age.")},
          {QStringLiteral("Drink water or milk in silver glass."), QStringLiteral("Pour water on banyan tree."),
           QStringLiteral("Seek mother heartfelt blessings before undertaking journeys.")},
          QStringLiteral("Prominent Mount of Moon with unbroken clear Headline and intuition crescent.")}},
        {"Mars", 8,
         {QStringLiteral("In your horoscope, Mars is situated in 8th house. According to Lal Kitab, you are Manglik. You will get complete support of your parents. Relations with wife will be cordial. You are bold, enthusiastic, and unafraid of challenges. God protects you from sudden perils. You will subdue enemies and receive in-laws property."),
          QStringLiteral("Quarreling with widows, carrying knife unnecessarily, or having an underground furnace at home severely impairs Mars."),
          {QStringLiteral("Don't keep underground furnace at your home."), QStringLiteral("Don't keep parrot at home."),
           QStringLiteral("Avoid impulsive rage and aggressive driving.")},
          {QStringLiteral("Take the blessings of widow."), QStringLiteral("Feed sweet breads cooked in Tandoor to dogs."),
           QStringLiteral("Wear a wristlet made of silver and studded with a nail of copper.")},
          QStringLiteral("Lower Mount of Mars strong; protective Mars line running alongside Life line.")}},
        {"Mercury", 3,
         {QStringLiteral("In your horoscope, Mercury is situated in 3rd house. You will always travel. You will earn name in medical profession. Your friends & relatives will co-operate you. You will be lucky for others. Beneficial for maternal uncle and children. You are bold, sharp-witted, and abhor bad deeds."),
          QStringLiteral("Utilizing money of father sister, sister or daughter, planting tree of wide leaves, or staying in a south facing home weakens Mercury."),
          {QStringLiteral("Don't quarrel with maternal uncle and father sister."), QStringLiteral("Don't plant tree of wide leaves."),
           QStringLiteral("Never stay in a south-facing residence.")},
          {QStringLiteral("Serve female kids or perform Durga Puja."), QStringLiteral("Have parrot at home."),
           QStringLiteral("Pierce nose with silver wire for 96 days.")},
          QStringLiteral("Clear Mercury line under Mount of Mercury with split trident near heart line.")}},
        {"Jupiter", 5,
         {QStringLiteral("In your horoscope, Jupiter is situated in 5th house. Your children will make progress. Luck rises remarkably at 16th year of age. Utmost knowledge of spiritualism, ethics, and philosophy. Chief position in social circles. Amasses wealth through writing, education, and ethical commerce."),
          QStringLiteral("Thinking against religion, misappropriating religious donations, quarreling with saints, or eating non-vegetarian food weakens Jupiter."),
          {QStringLiteral("Have faith in God."), QStringLiteral("Never consume non-vegetarian food or alcohol."),
           QStringLiteral("Do not take free articles or unearned charity.")},
          {QStringLiteral("Serve the saints."), QStringLiteral("Clean the religious place or Dharmashala."),
           QStringLiteral("Apply wet saffron (kesar) or turmeric tilak daily.")},
          QStringLiteral("Well-developed Mount of Jupiter with upright Solomon ring and teacher square.")}},
        {"Venus", 5,
         {QStringLiteral("In your horoscope, Venus is situated in 5th house. You will be eminent. You will subdue your enemies. You will get comfort of children. Your relation with your wife will be cordial and you will enjoy a happy married life. Wealth and servants increase notably after 5 years of marriage. Career promotions flourish."),
          QStringLiteral("Losing character, marrying against parents will, or keeping bad company weakens Venus."),
          {QStringLiteral("Don't become obsessed for females."), QStringLiteral("Don't marry against your parents will."),
           QStringLiteral("Don't involve in love or inter-caste marriage.")},
          {QStringLiteral("Apply milk or curd on body and then take bath."), QStringLiteral("Serve the cow."),
           QStringLiteral("Donate pure cow ghee, camphor, and mishri at temple on Fridays.")},
          QStringLiteral("Smooth, elevated Mount of Venus with vertical lines of affection and beauty.")}},
        {"Saturn", 10,
         {QStringLiteral("In your horoscope, Saturn is situated in 10th house. Highly ambitious, industrious, and favored by government authorities. Wealth increases after every seven years. Key benefic years: 3rd, 4th, 9th, 21st, 33rd, 40th and 57th. Owns comfortable vehicles and writes destiny from own hands."),
          QStringLiteral("Building home before 48th year of age, having non-vegetarian food and alcoholic drinks, or doing traveling jobs weakens Saturn."),
          {QStringLiteral("Don't have non-vegetarian food & alcoholic drinks."),
           QStringLiteral("Don't do the job or business where you have to travel."),
           QStringLiteral("Never construct a personal house before 48th year of age.")},
          {QStringLiteral("Don't keep weapons with you."), QStringLiteral("Apply a mark of saffron on forehead."),
           QStringLiteral("Feed black dogs and serve daily wage laborers on Saturdays.")},
          QStringLiteral("Prominent Mount of Saturn with straight Fate line terminating squarely on Saturn mount.")}},
        {"Rahu", 4,
         {QStringLiteral("In your horoscope, Rahu is situated in 4th house. You will be virtuous, rich and live long life. You will travel to holy places. Owner of huge property. Benevolent nature; holds high position in government or department."),
          QStringLiteral("Changing the worship place, keeping wooden coal on the roof of home, building kitchen under the staircase, or unethical contacts with older women weakens Rahu."),
          {QStringLiteral("Don't have unethical relations with women who are as old as your mother."),
           QStringLiteral("Don't bath in Ganga directly; have bath with Ganga water at home."),
           QStringLiteral("Never keep charcoal or scrap on roof.")},
          {QStringLiteral("Have bath from water of Ganga at home."), QStringLiteral("Flow dry coriander into water."),
           QStringLiteral("Keep a solid silver elephant figurine at home.")},
          QStringLiteral("Plain of Mars and Rahu triangle well-formed, conferring unexpected wealth.")}},
        {"Ketu", 10,
         {QStringLiteral("In your horoscope, Ketu is situated in 10th house. You will be wealthy and have all means of luxurious life. Blessed with children after 24th year of age. Sports personality or international fame. Lavish and delightful life after age 40."),
          QStringLiteral("Quarreling with brother or relations with other women impairs Ketu."),
          {QStringLiteral("Keep your character clean."), QStringLiteral("Don't abhor dogs."),
           QStringLiteral("Maintain transparent dealings with brothers.")},
          {QStringLiteral("Keep a silver vessel filled with honey under the foundation of your home."),
           QStringLiteral("Keep a silver vessel filled with honey at your home."), QStringLiteral("Wear pure gold in both ears.")},
          QStringLiteral("Fish sign (Matsya) at base of palm near wrist, conferring spiritual wealth and fame.")}},
    };
    // The reference stays valid until the program's statics are destroyed, so remediesFor can walk
    // the rows without copying the list.
    return rows;
}

} // namespace

// Looks for a hand-written row first and falls back to a general one, so a caller gets a filled
// row for any input. The Sun in house 4 yields its own text, while the Sun in house 5 matches
// nothing and yields "Sun in House 5 governs its natural karaka domains" and so on. The house is
// not range-checked: 0 would simply appear in the sentence. The result is returned by value
// because the fallback is composed anew on each call.
RemedyRow remediesFor(const QString &planet, int house)
{
    // A linear scan is enough for nine rows. The integer comparison comes first, so the name is
    // compared only for rows of the right house, and QLatin1String wraps the literal without
    // building a temporary QString. The comparison is case-sensitive: "sun" with house 4 ends in
    // the fallback.
    for (const SpecialRow &s : specialRows())
        if (s.house == house && planet == QLatin1String(s.planet))
            return s.row;
    // The fallback's fixed parts are the same for every planet and house, so they are kept as
    // statics and copied into the result. Only the opening sentence, which takes planet and house,
    // and the palm sentence, which takes the planet alone, vary between calls.
    static const QString triggers =
        QStringLiteral("Moral negligence, breaking family promises, or harming animals weakens this planetary force.");
    // Things to avoid, passed third in the returned braces, ahead of the remedies. Keep that
    // order, as the compiler cannot tell the two string lists apart.
    static const QStringList precautions = {QStringLiteral("Maintain truthful speech and filial respect."),
                                            QStringLiteral("Avoid alcohol, meat, and unearned favors.")};
    // Things to do, passed fourth. Each entry is a complete piece of advice that names no planet,
    // so it reads correctly whichever planet the fallback was asked for.
    static const QStringList remedies = {QStringLiteral("Feed stray animals, birds, or cows regularly."),
                                         QStringLiteral("Offer water to the rising Sun in copper and wear clean clothes.")};
    // One pattern per sentence, so the whole sentence is translated with the planet inside.
    return {QStringLiteral("%1 in House %2 governs its natural karaka domains in the Lal Kitab Kalpurush scheme.")
                .arg(planet)
                .arg(house),
            triggers, precautions, remedies,
            QStringLiteral("Mount associated with %1 displays harmonious line formations.").arg(planet)};
}

// Returns twelve records for the first twelve years of life, in year order, so the record of year
// n is at index n - 1: year 8 is at index 7 and names House 5. Houses do not identify a record,
// since House 5 serves both year 5 and year 8 and House 11 does not occur.
const QList<QMap<QString, QString>> &nabaligCycle()
{
    // The lambda is called on the spot, which lets the list be filled by a loop and still end up
    // const. It runs only once, during the first call.
    static const QList<QMap<QString, QString>> cycle = [] {
        // The columns are year label, house label and focus, matched to the map keys by index in
        // the loop below. The first two are display labels such as "1st Year" and "House 7", not
        // bare numbers, so code that needs the house as an integer has to extract it.
        const char *rows[][3] = {
            {"1st Year", "House 7", "Health, vitality, foundational stamina."},
            {"2nd Year", "House 4", "Mother milk, emotional peace, protection."},
            {"3rd Year", "House 9", "Ancestral blessing, father fortune, spiritual shielding."},
            {"4th Year", "House 10", "Father career stability, vitality and growth."},
            {"5th Year", "House 5", "Intellect awakening, speech development, playfulness."},
            {"6th Year", "House 3", "Courage, sibling connections, physical stamina."},
            {"7th Year", "House 2", "Speech fluency, family wealth, eye health."},
            {"8th Year", "House 5", "Elementary schooling, memory power, digestive fire."},
            {"9th Year", "House 6", "Protection from childhood ailments and viral infections."},
            {"10th Year", "House 12", "Sleep patterns, dream clarity, avoiding physical injury."},
            {"11th Year", "House 1", "Physical identity, head and crown development."},
            {"12th Year", "House 8", "Final minor milestone; transitioning into independent destiny."}};
        QList<QMap<QString, QString>> out;
        // Turns each row into a map under the keys "year", "house" and "focus". Readers must use
        // exactly these spellings, because QMap::value returns an empty string for an absent key
        // instead of failing. QMap sorts by key, so iterating over a record gives focus, house,
        // year and not the order written here.
        for (const auto &r : rows)
            out.append({{QStringLiteral("year"), QString::fromUtf8(r[0])},
                        {QStringLiteral("house"), QString::fromUtf8(r[1])},
                        {QStringLiteral("focus"), QString::fromUtf8(r[2])}});
        return out;
    }();
    return cycle;
}

// Returns three remedies that do not depend on the house Mars occupies. The wristlet and the sweet
// breads also appear word for word in the Mars, house 8 row above, so a change of wording here
// should be made there as well.
const QStringList &manglikRemedies()
{
    static const QStringList list = {QStringLiteral("Wear a wristlet made of silver and studded with a nail of copper."),
                                     QStringLiteral("Colour a silver bangle red and let your wife wear it."),
                                     QStringLiteral("Feed sweet breads cooked in Tandoor to dogs.")};
    return list;
}

// Returns ten impacts as finished lines for display.
const QStringList &kaalSarpaImpacts()
{
    // The number is part of each text, not derived from the list position. Inserting, removing or
    // reordering a line therefore means renumbering the ones after it by hand, and a view that
    // adds its own numbering would show two.
    static const QStringList list = {QStringLiteral("(1) Hurdles in every important and auspicious work."),
                                     QStringLiteral("(2) Lesser Mental peace."),
                                     QStringLiteral("(3) Low self-confidence."),
                                     QStringLiteral("(4) Deterioration of health and reduced vitality."),
                                     QStringLiteral("(5) Fluctuations in savings and cash."),
                                     QStringLiteral("(6) Career competition and workplace hurdles."),
                                     QStringLiteral("(7) Anxiety and unnecessary tensions."),
                                     QStringLiteral("(8) Strained relations with distant relatives."),
                                     QStringLiteral("(9) Disloyalty from trusted associates."),
                                     QStringLiteral("(10) Little external support; demanding self-effort.")};
    return list;
}

// Returns one fixed sentence that already names the 10th house. It takes no placement and suits
// only a chart for which the caller has established that condition.
const QString &andhaRemedy()
{
    static const QString text = QStringLiteral(
        "As a remedy to rectify the blind planets situated in the 10th house, this person should feed 10 blind people.");
    return text;
}

// Returns nine debt records as templates with isActive false. Whether a debt applies is decided
// elsewhere: the trigger is prose for the reader and is not evaluated here, so editing it changes
// no rule. The shared list is const, so a caller copies a record before setting its flag, and the
// templates stay inactive for the next chart.
const QList<LalKitabDebt> &debtTemplates()
{
    // Each row fills LalKitabDebt by position: English name, Hindi name, planets, flag, trigger,
    // past cause, symptoms, family remedy. Apart from the flag these are all strings, so a new
    // member in the middle of the struct or two swapped texts can shift meanings without a compile
    // error. The conditions described may overlap: Venus in the 5th house fits the texts of both
    // the first and the second record.
    static const QList<LalKitabDebt> debts = {
        {QStringLiteral("Father's Debt (Pitra Rin)"), QStringLiteral("पितृ ऋण"), QStringLiteral("Venus / Jupiter"), false,
         QStringLiteral("In this Chart, Venus is placed in either in 2nd, 5th, 9th or 12th house. According to Lal Kitab, this signifies 'Father's Debt' being imposed on this Chart."),
         QStringLiteral("Disrespect, neglect or cheating toward family priests, spiritual preceptors, or ancestors."),
         QStringLiteral("When your hair starts becoming white, wealth slowly starts getting destroyed. Crown hair thins; false rumors float; risk of unearned legal troubles."),
         QStringLiteral("1. Collect equal amount of money from all family members and donate at a religious place. 2. Clean any religious place around home. 3. Pour water on roots of Peepal or Banyan tree.")},
        {QStringLiteral("Self Debt (Own Debt / Swa Rin)"), QStringLiteral("स्व ऋण / आत्मा ऋण"), QStringLiteral("Sun / Venus"), false,
         QStringLiteral("In this Chart, Venus is placed in 5th house. According to Lal Kitab, this signifies 'Own Debt' being imposed on this Chart."),
         QStringLiteral("Lack of faith in religion, heritage, God or culture."),
         QStringLiteral("Progress and wealth accumulate, but when son reaches 11 months or 11 years, wealth and respect may get eclipsed; heart disease symptoms; physical immobility."),
         QStringLiteral("Collect equal amount of money from all family members and get a yagya for the Sun god performed with that money.")},
        {QStringLiteral("Mother's Debt (Matra Rin)"), QStringLiteral("मातृ ऋण"), QStringLiteral("Moon / Ketu"), false,
         QStringLiteral("Ketu situated in House 4 (Moon's sacred seat) or Moon afflicted in Dusthana."),
         QStringLiteral("Disrespecting mother, causing emotional agony to mother-figures, or polluting pure natural water."),
         QStringLiteral("Chronic anxiety, unexplainable mental sorrow, obstacles in education, respiratory issues."),
         QStringLiteral("Collect an equal amount of pure silver from all family members and immerse it together into a flowing river.")},
        {QStringLiteral("Wife's Debt (Stri Rin)"), QStringLiteral("स्त्री ऋण"), QStringLiteral("Venus / Sun"), false,
         QStringLiteral("Sun, Moon, or Rahu placed in House 7 (Venus's house)."),
         QStringLiteral("Torturing wife, betraying females in marriage, or committing violence toward pregnant women."),
         QStringLiteral("Marital discord, delay in childbirth, financial loss after wedding, domestic chaos."),
         QStringLiteral("Collect equal money from all family members and feed 100 cows with fresh green fodder and rotis.")},
        {QStringLiteral("Brother's Debt (Bhai Rin)"), QStringLiteral("भ्रातृ ऋण"), QStringLiteral("Mars / Mercury"), false,
         QStringLiteral("Mercury or Ketu placed in House 1 or 8 (Mars's houses)."),
         QStringLiteral("Betraying brothers, usurping siblings' legitimate land/property, cheating close comrades."),
         QStringLiteral("Blood disorders, surgery scars, lawsuits with brothers, lack of courage at critical moments."),
         QStringLiteral("Collect equal money from all blood relatives and purchase medicines for poor hospital patients.")},
        {QStringLiteral("Oppression Debt (Zalimana Rin)"), QStringLiteral("ज़ालिमाना ऋण"), QStringLiteral("Saturn"), false,
         QStringLiteral("Sun, Moon, or Mars seated in House 10 or 11 (Saturn's houses)."),
         QStringLiteral("Cruelty to laborers, evicting tenants unfairly, cheating domestic servants, tyrannical behavior."),
         QStringLiteral("Chronic joint rheumatism, paralysis fears, house collapse/fire loss, loss of trusted workers."),
         QStringLiteral("Collect equal money from all family members and feed 100 poor laborers and sweepers with rich meals.")},
        {QStringLiteral("Divine Nature Debt (Kudrati Rin)"), QStringLiteral("कुदरती ऋण"), QStringLiteral("Rahu / Ketu"), false,
         QStringLiteral("Moon and Mars in mutual opposition across House 6 and 12."),
         QStringLiteral("Cruelty to newborn animals or unborn babies, harming stray dogs or nature."),
         QStringLiteral("Childhood illnesses, lack of inner peace, phobias, recurring strange dreams, unexpected expenses."),
         QStringLiteral("Feed 100 stray dogs with sweet rotis; donate blankets and multicolored cloth to beggars.")},
        {QStringLiteral("Sister's Debt (Beti-Bahen Rin)"), QStringLiteral("पुत्री / भगिनी ऋण"), QStringLiteral("Mercury / Moon"), false,
         QStringLiteral("Moon situated in House 3 or 6 (Mercury's domain)."),
         QStringLiteral("Cheating sisters, mistreating young girls or unmarried daughters, breaking educational promises."),
         QStringLiteral("Nervous disorders, speech hesitation, business betrayal by partners, instability in daughters."),
         QStringLiteral("Pierce nose with pure silver wire for 96 days, or donate yellow clothes and stationery to young girls.")},
        {QStringLiteral("Unknown Debt (Agyat Rin)"), QStringLiteral("अज्ञात ऋण"), QStringLiteral("Rahu"), false,
         QStringLiteral("Rahu seated in House 1, 5, or 8 (Lagna or Trikona / Randhra)."),
         QStringLiteral("Stealing unclaimed property, consuming dead people's money, or defaming virtuous beings."),
         QStringLiteral("Sudden unexpected legal controversies, phantom losses, skin allergies, ghost fears."),
         QStringLiteral("Feed dry coconuts filled with sugar and ghee to ants under a banyan tree.")},
    };
    return debts;
}

// Returns twelve records in zodiac order from Aries to Pisces, so a sign number from 1 to 12
// corresponds to index number - 1: Cancer, sign 4, is at index 3 and has prahar 2. No bounds are
// checked here, so an index must be validated before it is used on the list.
const QList<LalKitabGhatChakra> &ghatChakras()
{
    // Converted once from the plain rows below, on the first call. Later calls return the finished
    // strings without decoding the text again.
    static const QList<LalKitabGhatChakra> records = [] {
        // A local mirror of LalKitabGhatChakra with plain pointers, which keeps the table short.
        // Its members stand in the same order as those of the real record, and the positional copy
        // below relies on that.
        struct Row {
            const char *sign, *month, *day;
            // The only numeric column, with values from 1 to 4 in these rows. Standing between the
            // strings, it also makes the compiler reject a row that has a text missing or added
            // before it.
            int prahar;
            const char *rashi, *lagna, *tithi, *nakshatra, *yoga, *karan;
        };
        // Keep the rows in zodiac order, since the position is what ties a record to its sign
        // number. The texts are meant for display and their spelling varies: the same sign is
        // "Aries" in one column and "Mesha" in another, and the tithi groups are lists inside a
        // string, such as "2, 7, 12". Comparing them with sign or day names from other sources
        // would miss matches.
        const Row rows[] = {
            {"Aries (मेष)", "Kartika (कार्तिक)", "Sunday (रविवार)", 1, "Mesha (मेष)", "Mesha (मेष)",
             "1, 6, 11 (नंदा तिथियाँ)", "Magha (मघा)", "Vishkambha (विष्कम्भ)", "Bava (बव)"},
            {"Taurus (वृषभ)", "Margashirsha (मार्गशीर्ष)", "Saturday (शनिवार)", 2, "Virgo (कन्या)", "Scorpio (वृश्चिक)",
             "5, 10, 15 (पूर्णा)", "Hasta (हस्त)", "Atiganda (अतिगण्ड)", "Taitila (तैतिल)"},
            {"Gemini (मिथुन)", "Pausha (पौष)", "Monday (सोमवार)", 3, "Aquarius (कुम्भ)", "Capricorn (मकर)",
             "2, 7, 12 (भद्रा)", "Swati (स्वाती)", "Sukarma (सुकर्मा)", "Garija (गरिज)"},
            {"Cancer (कर्क)", "Magha (माघ)", "Wednesday (बुधवार)", 2, "Leo (सिंह)", "Libra (तुला)",
             "2, 7, 12 (भद्रा)", "Anuradha (अनुराधा)", "Dhriti (धृति)", "Vanija (वणिज)"},
            {"Leo (सिंह)", "Phalguna (फाल्गुन)", "Thursday (गुरुवार)", 1, "Capricorn (मकर)", "Sagittarius (धनु)",
             "3, 8, 13 (जया)", "Moola (मूल)", "Shula (शूल)", "Vishti (विष्टि / भद्रा)"},
            {"Virgo (कन्या)", "Bhadra (भाद्रपद)", "Saturday (शनिवार)", 1, "Mithuna (Gemini / मिथुन)", "Meena (Pisces / मीन)",
             "5, 10, 15 (पूर्णा तिथियाँ)", "Shravana (श्रवण)", "Sukarman (सुकर्मा)", "Koulava (कौलव)"},
            {"Libra (तुला)", "Vaishakha (वैशाख)", "Thursday (गुरुवार)", 4, "Sagittarius (धनु)", "Aries (मेष)",
             "4, 9, 14 (रिक्ता)", "Shatabhisha (शतभिषा)", "Vyaghata (व्याघात)", "Shakuni (शकुनि)"},
            {"Scorpio (वृश्चिक)", "Ashadha (आषाढ़)", "Friday (शुक्रवार)", 1, "Taurus (वृषभ)", "Taurus (वृषभ)",
             "5, 10, 15 (पूर्णा)", "Revati (रेवती)", "Harshana (हर्षण)", "Chatushpada (चतुष्पद)"},
            {"Sagittarius (धनु)", "Shravana (श्रावण)", "Friday (शुक्रवार)", 3, "Cancer (कर्क)", "Gemini (मिथुन)",
             "1, 6, 11 (नंदा)", "Bharani (भरणी)", "Vajra (वज्र)", "Naga (नाग)"},
            {"Capricorn (मकर)", "Jyeshtha (ज्येष्ठ)", "Tuesday (मंगलवार)", 2, "Leo (सिंह)", "Leo (सिंह)",
             "4, 9, 14 (रिक्ता)", "Rohini (रोहिणी)", "Vyatipata (व्यतीपात)", "Kinstughna (किंस्तुघ्न)"},
            {"Aquarius (कुम्भ)", "Chaitra (चैत्र)", "Thursday (गुरुवार)", 3, "Sagittarius (धनु)", "Virgo (कन्या)",
             "3, 8, 13 (जया)", "Ardra (आर्द्रा)", "Parigha (परिघ)", "Bava (बव)"},
            {"Pisces (मीन)", "Ashwina (आश्विन)", "Friday (शुक्रवार)", 4, "Aquarius (कुम्भ)", "Cancer (कर्क)",
             "2, 7, 12 (भद्रा)", "Ashlesha (आश्लेषा)", "Shiva (शिव)", "Balava (बालव)"},
        };
        QList<LalKitabGhatChakra> out;
        // Copies by position into the record, decoding with fromUtf8 because the literals contain
        // Devanagari. The source must therefore be compiled with UTF-8 literals, or the names come
        // out garbled.
        for (const Row &r : rows)
            out.append({QString::fromUtf8(r.sign), QString::fromUtf8(r.month), QString::fromUtf8(r.day), r.prahar,
                        QString::fromUtf8(r.rashi), QString::fromUtf8(r.lagna), QString::fromUtf8(r.tithi),
                        QString::fromUtf8(r.nakshatra), QString::fromUtf8(r.yoga), QString::fromUtf8(r.karan)});
        return out;
    }();
    return records;
}

// Returns the part of the favourable points that is the same for every birth date. The root and
// destiny numbers stay 0 and the friendly and adversary number lists stay empty, as they depend on
// the person. A caller works on a copy and fills in those four members.
const LalKitabFavorablePoints &favorableDefaults()
{
    // Assigned member by member instead of by position, so the four members left at their defaults
    // are easy to spot and reordering the struct cannot mix up the texts.
    static const LalKitabFavorablePoints fixed = [] {
        LalKitabFavorablePoints f;
        // Ages in ascending order, the same for everyone. They are not calculated from the birth
        // year.
        f.beneficYears = {18, 21, 23, 27, 30, 32, 36, 39, 45, 54};
        // The days go with the planets on the next line in the same order, Wednesday with Mercury
        // and Friday with Venus. The first and second gem, emerald and diamond, follow the same
        // pairing in Jyotish tradition, so changing one of these values calls for changing its
        // partners.
        f.favorableDays = {QStringLiteral("Wednesday"), QStringLiteral("Friday")};
        f.favorablePlanets = {QStringLiteral("Mercury"), QStringLiteral("Venus")};
        f.friendlySigns = {QStringLiteral("Sagittarius"), QStringLiteral("Pisces"), QStringLiteral("Taurus"),
                           QStringLiteral("Cancer")};
        f.gemstone = QStringLiteral("Emerald (पन्ना)");
        f.substituteGems = QStringLiteral("Onyx, Aquamarine, Peridot");
        f.secondGem = QStringLiteral("Diamond (हीरा)");
        f.deity = QStringLiteral("Lord Ganesha (श्री गणेश)");
        f.metal = QStringLiteral("Bronze (कांस्य)");
        f.color = QStringLiteral("Green (हरा)");
        f.direction = QStringLiteral("North (उत्तर)");
        f.liquid = QStringLiteral("Pure Cow Ghee (गोघृत)");
        return f;
    }();
    return fixed;
}

// Gives the Hindi display name of the nine grahas, keyed by their English names. The result is a
// label and not a key: the Jupiter entry, for instance, carries a second name in brackets.
QString devanagariName(const QString &planet)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("Sun"), QStringLiteral("सूर्य")},     {QStringLiteral("Moon"), QStringLiteral("चन्द्र")},
        {QStringLiteral("Mars"), QStringLiteral("मंगल")},     {QStringLiteral("Mercury"), QStringLiteral("बुध")},
        {QStringLiteral("Jupiter"), QStringLiteral("बृहस्पति (गुरु)")}, {QStringLiteral("Venus"), QStringLiteral("शुक्र")},
        {QStringLiteral("Saturn"), QStringLiteral("शनि")},    {QStringLiteral("Rahu"), QStringLiteral("राहु")},
        {QStringLiteral("Ketu"), QStringLiteral("केतु")}};
    // The second argument is the default, so a name outside the table comes back as it was given
    // and the label is not blank. The lookup is case-sensitive: "Sun" is translated, while "sun"
    // is returned as "sun".
    return names.value(planet, planet);
}

} // namespace vt::lalkitab
