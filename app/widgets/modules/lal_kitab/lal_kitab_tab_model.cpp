/*
 * Turns the results of the Lal Kitab analysis into ready-made display values: tile texts and
 * colours, pill labels, card texts, matrix rows. The functions are free and take their input by
 * value or const reference, so a call changes nothing the caller holds; what persists between
 * calls is constant text. Two tables indexed by house feed the rest: the house inspector draws on
 * the long significance table, the matrix on the short planet and sign labels. The teva flags
 * drive both a metric tile and the alert, which test them in the same order and so agree. An
 * annual chart is first reshaped into the house map type that the inspector and matrix also read.
 */
#include "widgets/modules/lal_kitab/lal_kitab_tab_model.h"

#include "utils/app_theme.h"

#include <QtMath>
#include <algorithm>

namespace vt {

// Builds four tiles in a fixed order: teva kind, debts, sleeping houses, standing planets. A tile
// carries either a text in `value` or a number in `count` with its `unit`; the debts tile switches
// between the two forms.
QList<LalKitabMetricTile> lalKitabMetricTiles(const LalKitabTevaType &teva, int activeDebts)
{
    QList<LalKitabMetricTile> tiles;
    LalKitabMetricTile kind{QStringLiteral("Teva Classification")};
    // The first flag that holds decides, so a teva that is both Dharmi and Andha is shown as
    // Dharmi. lalKitabTevaAlert tests the flags in the same order; change both together or the
    // tile and the alert will name different kinds.
    if (teva.isDharmi) kind.value = QStringLiteral("Dharmi (धर्मी)"), kind.color = AppTheme::success;
    else if (teva.isAndha) kind.value = QStringLiteral("Andha (अन्धा)"), kind.color = AppTheme::danger;
    else if (teva.isRatandhi) kind.value = QStringLiteral("Ratandhi (रातान्धी)"), kind.color = AppTheme::amber;
    else kind.value = QStringLiteral("Aam Teva (आम)"), kind.color = AppTheme::amber;
    tiles << kind;
    LalKitabMetricTile debts{QStringLiteral("Ancestral Debts")};
    // With 2 debts the tile gets count 2 and the unit text; with 0 (or a negative number) it gets
    // a text and no count, so the reader sees a verdict and not a bare zero.
    if (activeDebts >= 1) debts.count = activeDebts, debts.unit = QStringLiteral("Active (ऋण)"), debts.color = AppTheme::danger;
    else debts.value = QStringLiteral("Clear (निऋण)"), debts.color = AppTheme::success;
    tiles << debts;
    // The empty braces leave `value` blank, because this tile shows its number. The number is set
    // even when it is 0. The initialisers are positional and must follow the field order of the
    // struct.
    tiles << LalKitabMetricTile{QStringLiteral("Sleeping Houses"), {}, int(teva.sleepingHouses.size()), QStringLiteral("Houses"),
                                AppTheme::lkBlue};
    // The number comes from the size of `awakePlanets`; there is no separate Kayam list behind
    // this title.
    tiles << LalKitabMetricTile{QStringLiteral("Kayam Planets"), {}, int(teva.awakePlanets.size()), QStringLiteral("Standing"),
                                AppTheme::violet};
    return tiles;
}

// Width of one metric tile for a row of width `w`: four to a row, two to a row, or one filling it.
// The subtracted part leaves room for gaps of 12 between tiles, so a layout with another gap needs
// other numbers here.
double lalKitabMetricTileWidth(double w)
{
    // Four tiles have three gaps, 36 in all, which is 9 per tile. For w = 800 a tile is 191 wide;
    // four take 764 and leave 36. The bound is strict: exactly 700 still gets two to a row.
    if (w > 700) return w / 4 - 9;
    // Two tiles share one gap of 12, so each gives up 6: w = 600 gives 294, and 294 * 2 + 12 is
    // 600 again. A width of exactly 400 falls through to the single column.
    if (w > 400) return w / 2 - 6;
    return w;
}

// Lists the seven section pills. Just the debts label depends on the chart, so a change in the
// number of active debts calls for a new list.
QList<LalKitabPill> lalKitabSectionPills(int activeDebts)
{
    // Each entry is a key, a label and an icon name. The key is an identifier and must stay the
    // same when a label is reworded. In the debts label the 9 is fixed text and the bracket holds
    // the active count, so 3 active debts read "9 Debts & Doshas (3)".
    return {{QStringLiteral("teva"), QStringLiteral("Teva Diagnostics"), QStringLiteral("dashboard")},
            {QStringLiteral("ghat"), QStringLiteral("Ghat Chakra & Favorable"), QStringLiteral("stars")},
            {QStringLiteral("planets"), QStringLiteral("Planetary Status (9 Grahas)"), QStringLiteral("public")},
            {QStringLiteral("debts"), QStringLiteral("9 Debts & Doshas (%1)").arg(activeDebts), QStringLiteral("account_balance")},
            {QStringLiteral("drishti"), QStringLiteral("Aspects & Combinations"), QStringLiteral("visibility")},
            {QStringLiteral("varshphal"), QStringLiteral("Lal Kitab Varshphal"), QStringLiteral("calendar_month")},
            {QStringLiteral("remedies"), QStringLiteral("Master Remedies (टोटके)"), QStringLiteral("auto_awesome")}};
}

// Picks title, text, icon and colour for the teva alert. The three special kinds take their text
// from the analysis; the plain kind has no such text and uses the fixed sentence below.
LalKitabAlert lalKitabTevaAlert(const LalKitabTevaType &t)
{
    LalKitabAlert a;
    // Dharmi comes before Andha, which comes before Ratandhi, matching the classification tile in
    // lalKitabMetricTiles.
    if (t.isDharmi)
        a = {QStringLiteral("Dharmi Teva Active (धर्मी कुण्डली)"), t.dharmiText, QStringLiteral("verified"), AppTheme::success};
    else if (t.isAndha)
        a = {QStringLiteral("Andha Teva Warning (अन्धा तेवा)"), t.andhaText, QStringLiteral("warning"), AppTheme::danger};
    else if (t.isRatandhi)
        a = {QStringLiteral("Ratandhi Teva (रातान्धी तेवा)"), t.ratandhiText, QStringLiteral("nights_stay"), AppTheme::amber};
    else
        a = {QStringLiteral("Standard Lal Kitab Teva"),
             QStringLiteral("Houses are permanently mapped to Aries through Pisces. Analyze individual house occupants and "
                            "ancestral debts."),
             QStringLiteral("info"), AppTheme::lkBlue};
    // Set after the branches because each of them assigns the whole struct, which would overwrite
    // a value set earlier. It follows the Andha flag itself and not the branch taken.
    a.showsAndhaRemedy = t.isAndha;
    return a;
}

// Looks up the fixed description of a house. The reference points into a static table, so it stays
// valid for the rest of the program and callers may hold it without a copy. A number outside 1 to
// 12 gives the entry of House 1, so there is always something to return.
const LalKitabHouseSignificance &lalKitabHouseSignificance(int house)
{
    // Built on the first call and then shared. The row for house n must sit at index n - 1, since
    // the lookup goes by position and does not check the number stored in the row. Fields are
    // positional too. The drishti lines pair houses six apart (1 with 7, 2 with 8, up to 6 with
    // 12), each naming the other, so an edit to one row usually needs its partner edited as well.
    static const QList<LalKitabHouseSignificance> table = {
        {1, QStringLiteral("Aries"), QStringLiteral("मेष (Aries)"), QStringLiteral("Sun & Mars (सूर्य एवं मंगल)"), QStringLiteral("Mars (मंगल)"),
         QStringLiteral("Head, forehead and brain"), QStringLiteral("सिर, मस्तक एवं मस्तिष्क"),
         QStringLiteral("Royal Gate & Golden Throne (शाही दरवाज़ा एवं राजसिंहासन)"),
         {QStringLiteral("Seat of the innate soul, inborn destiny (Kudrati Kismat), willpower, and sovereign integrity."),
          QStringLiteral("Permanent throne of the Sun; Mars provides raw muscular vitality and courage to conquer hurdles."),
          QStringLiteral("Represents the main entrance portal of the dwelling; clean golden sunlight entering here blesses the lineage."),
          QStringLiteral("Benefic planets placed here grant an unyielding armor shielding against external misfortunes.")},
         QStringLiteral("If empty (Soya Ghar), awaken House 1 by serving father, offering pure water to the rising Sun in copper, or sharing sweet food with brothers."),
         QStringLiteral("Direct 100% mutual drishti onto House 7 (Spouse & Public sphere)."),
         QStringLiteral("Provides core vitality to all Kendra houses (1, 4, 7, 10).")},
        {2, QStringLiteral("Taurus"), QStringLiteral("वृषभ (Taurus)"), QStringLiteral("Jupiter (गुरु / बृहस्पति)"), QStringLiteral("Venus (शुक्र)"),
         QStringLiteral("Face, right eye, teeth and tongue"), QStringLiteral("मुख, दायीं आँख, दाँत एवं जिह्वा"),
         QStringLiteral("Family Treasury & Temple at Home (धन भंडार एवं घर का मंदिर)"),
         {QStringLiteral("Family wealth, liquid cash, golden ornaments, family traditions, and in-laws (Sasural)."),
          QStringLiteral("Permanent seat of Jupiter (Dharmasthan / Mandir at home); Venus provides physical wealth and eloquence."),
          QStringLiteral("Represents the North-West corner of the residential dwelling and family dining spaces."),
          QStringLiteral("Words spoken in high emotion from this house carry karmic impact; sweet speech preserves cash flow.")},
         QStringLiteral("If empty, awaken House 2 by touching the feet of elder spiritual preceptors, visiting a family temple, or feeding yellow sweet rice to priests."),
         QStringLiteral("Direct 100% mutual drishti onto House 8 (Longevity & Hidden vault)."),
         QStringLiteral("Stands in takkar with House 8 whenever both houses hold planets.")},
        {3, QStringLiteral("Gemini"), QStringLiteral("मिथुन (Gemini)"), QStringLiteral("Mars (मंगल)"), QStringLiteral("Mercury (बुध)"),
         QStringLiteral("Throat, shoulders, arms and hands"), QStringLiteral("गला, कंधे, भुजाएँ एवं हाथ"),
         QStringLiteral("Gate of Courage & Brotherhood (पराक्रम एवं भाईचारे का द्वार)"),
         {QStringLiteral("Younger siblings, muscular bravery, manual trade skills, letters, communication, and stolen items."),
          QStringLiteral("Pakka Ghar of Mars (courage, combat, brothers); Mercury governs trade contracts, intellect, and writing."),
          QStringLiteral("Governs borrowed money and written promissory notes. Cruelty to brothers ruins 3rd house merits.")},
         QStringLiteral("If empty, awaken House 3 by gifting silver jewelry or green items to younger sisters or supporting younger brothers in their career."),
         QStringLiteral("Direct 100% mutual drishti onto House 9 (Fortune & Father)."),
         QStringLiteral("Planets here lend assistance to the occupants of House 9.")},
        {4, QStringLiteral("Cancer"), QStringLiteral("कर्क (Cancer)"), QStringLiteral("Moon (चन्द्रमा)"), QStringLiteral("Moon (चन्द्रमा)"),
         QStringLiteral("Chest, heart, lungs and breasts"), QStringLiteral("छाती, हृदय, फेफड़े एवं स्तन"),
         QStringLiteral("Well of Peace & Mother's Lap (सुख का कुआँ एवं माँ की गोद)"),
         {QStringLiteral("Mother, pure emotional peace (Man ki Shanti), pure water, domestic vehicles, and primary ancestral real estate."),
          QStringLiteral("Permanent seat of the Moon. A clean and running water source at home preserves this house."),
          QStringLiteral("Special Lal Kitab Rule: If Rahu or Ketu is placed in House 4, it creates Dharmi Teva (divine shield), neutralizing malefic venom into spiritual grace."),
          QStringLiteral("Cruelty or emotional anguish caused to the mother destroys peace of mind and liquid cash reserves.")},
         QStringLiteral("If empty, awaken House 4 by keeping pure river water or natural rainwater sealed in a solid silver urn at home, and seeking mother's daily blessings."),
         QStringLiteral("Direct 100% mutual drishti onto House 10 (Career & Status)."),
         QStringLiteral("Planets here lend assistance to House 10; Saturn and Ketu can deceive from here.")},
        {5, QStringLiteral("Leo"), QStringLiteral("सिंह (Leo)"), QStringLiteral("Jupiter (गुरु / बृहस्पति)"), QStringLiteral("Sun (सूर्य)"),
         QStringLiteral("Upper abdomen, stomach and liver"), QStringLiteral("ऊपरी उदर, आमाशय एवं यकृत"),
         QStringLiteral("Seat of Progeny & Wisdom (संतान एवं विद्या का आसन)"),
         {QStringLiteral("Progeny (Santan), past-life merits (Purva Punya), intuitive foresight, wisdom, education, and mantra siddhi."),
          QStringLiteral("Pakka Ghar of Jupiter; the Sun illuminates intellectual brilliance, fame, and royal recognition."),
          QStringLiteral("Special Buniyad Rule: House 5 acts as the Buniyad (Bedrock Foundation) for House 9 (Father & Fortune). The virtuous deeds of children elevate the father's fortune.")},
         QStringLiteral("If empty, awaken House 5 by feeding red cows with jaggery and wheat, offering yellow saffron sweets to young children, or chanting Gayatri Mantra."),
         QStringLiteral("Direct 100% mutual drishti onto House 11 (Gains & Elder siblings)."),
         QStringLiteral("Forms the Buniyad (foundation) on which House 9 stands.")},
        {6, QStringLiteral("Virgo"), QStringLiteral("कन्या (Virgo)"), QStringLiteral("Mercury & Ketu (बुध एवं केतु)"), QStringLiteral("Mercury (बुध)"),
         QStringLiteral("Intestines, navel and waist"), QStringLiteral("आँतें, नाभि एवं कमर"),
         QStringLiteral("Court of Disputes & Healing (विवाद एवं उपचार का दरबार)"),
         {QStringLiteral("Maternal Uncle (Mama), maternal grandfather, debts, diseases, enemies, court litigation, and pet animals."),
          QStringLiteral("Pakka Ghar of Mercury (intellect applied to disputes) and Ketu (stray animals, dogs, and renunciation)."),
          QStringLiteral("Governs underground drainage and hidden septic systems at home. Dirt or clogged pipes ruin 6th house karma.")},
         QStringLiteral("If empty, awaken House 6 by feeding stray dogs with sweet rotis or donating generic medicines to charitable clinics."),
         QStringLiteral("Direct 100% mutual drishti onto House 12 (Expenses & Sleep)."),
         QStringLiteral("Stands in takkar with House 12 whenever both houses hold planets.")},
        {7, QStringLiteral("Libra"), QStringLiteral("तुला (Libra)"), QStringLiteral("Venus & Mercury (शुक्र एवं बुध)"), QStringLiteral("Venus (शुक्र)"),
         QStringLiteral("Lower abdomen, kidneys and bladder"), QStringLiteral("निचला उदर, गुर्दे एवं मूत्राशय"),
         QStringLiteral("Marriage Hall & Market Place (विवाह मंडप एवं बाज़ार)"),
         {QStringLiteral("Spouse, marital longevity, bedroom harmony, public partnerships, commercial trade, and societal contracts."),
          QStringLiteral("Pakka Ghar of Venus (romantic beauty, spouse happiness) and Mercury (trade acumen, retail transactions)."),
          QStringLiteral("Respecting one's spouse and maintaining marital fidelity creates immense wealth in Lal Kitab.")},
         QStringLiteral("If empty, awaken House 7 by treating your spouse with deep reverence, gifting natural attar/perfumes, or donating white cow ghee to a temple."),
         QStringLiteral("Direct 100% mutual drishti onto House 1 (Self & Body)."),
         QStringLiteral("Completes the Kendra cross with Houses 1, 4 and 10.")},
        {8, QStringLiteral("Scorpio"), QStringLiteral("वृश्चिक (Scorpio)"), QStringLiteral("Saturn & Mars (शनि एवं मंगल)"), QStringLiteral("Mars (मंगल)"),
         QStringLiteral("Genitals, anus and the organs of excretion"), QStringLiteral("गुप्तांग, गुदा एवं उत्सर्जन अंग"),
         QStringLiteral("Hidden Vault & Southern Door (गुप्त तिजोरी एवं दक्षिण द्वार)"),
         {QStringLiteral("Lifespan, sudden death, occult mysteries, hidden underground vault, widowhood, accidents, and sudden losses."),
          QStringLiteral("Pakka Ghar of Saturn (time, mortality, chronic illness) and Mars (sudden blood shed, accidents, courage)."),
          QStringLiteral("Represents the southern door or southern wall of the home. South doors without spiritual shields cause financial leaks."),
          QStringLiteral("Seva performed for crematorium workers (Shamshan karmis) is the supreme remedy for 8th house afflictions.")},
         QStringLiteral("If empty, awaken House 8 by offering yellow sweets or gram dal at a temple, or pouring fresh milk on the roots of a banyan tree."),
         QStringLiteral("Direct 100% mutual drishti onto House 2 (Family wealth & Speech)."),
         QStringLiteral("Mars placed here is read as Mars (Bad); Sun and Rahu form its foundation.")},
        {9, QStringLiteral("Sagittarius"), QStringLiteral("धनु (Sagittarius)"), QStringLiteral("Jupiter (गुरु / बृहस्पति)"),
         QStringLiteral("Jupiter (गुरु / बृहस्पति)"), QStringLiteral("Hips and thighs"), QStringLiteral("कूल्हे एवं जाँघें"),
         QStringLiteral("Temple of Fortune & Father (भाग्य एवं पिता का मंदिर)"),
         {QStringLiteral("Fortune (Bhagya), Father, paternal grandfather, spiritual Dharma, Vedic scriptures, divine preceptors, and long pilgrimages."),
          QStringLiteral("Supreme throne of Jupiter. Pure religious conduct and respecting the father keeps fortune running smoothly."),
          QStringLiteral("Supported by House 5 (Buniyad pillar). Good upbringing and blessings of children strengthen 9th house luck.")},
         QStringLiteral("If empty, awaken House 9 by applying wet saffron (Kesar) tilak on forehead and navel, wearing pure gold, or serving priests and teachers."),
         QStringLiteral("Direct 100% mutual drishti onto House 3 (Courage & Siblings)."),
         QStringLiteral("Stands on the Buniyad (foundation) of House 5.")},
        {10, QStringLiteral("Capricorn"), QStringLiteral("मकर (Capricorn)"), QStringLiteral("Saturn (शनि)"), QStringLiteral("Saturn (शनि)"),
         QStringLiteral("Knees and joints"), QStringLiteral("घुटने एवं जोड़"),
         QStringLiteral("Throne of Karma & Profession (कर्म एवं व्यवसाय का सिंहासन)"),
         {QStringLiteral("Career, professional status, government honors, executive authority, father's prestige, and worldly karma."),
          QStringLiteral("Throne of Saturn (Lord of Justice & Hard Labor). Honest labor and fair treatment of workers elevates this house."),
          QStringLiteral("Special Andha Teva Rule: If House 10 is empty and House 4 is also empty, the horoscope becomes an \"Andha Teva\" (Blind Chart), requiring external guidance for career direction.")},
         QStringLiteral("If empty, awaken House 10 by feeding crows, helping poor daily laborers, or donating mustard oil and iron utensils on Saturdays."),
         QStringLiteral("Direct 100% mutual drishti onto House 4 (Mother & Peace)."),
         QStringLiteral("Mutual enemies seated together here make the planets blind (Andha Teva).")},
        {11, QStringLiteral("Aquarius"), QStringLiteral("कुम्भ (Aquarius)"), QStringLiteral("Jupiter & Saturn (गुरु एवं शनि)"), QStringLiteral("Saturn (शनि)"),
         QStringLiteral("Calves, shins and ankles"), QStringLiteral("पिंडलियाँ एवं टखने"),
         QStringLiteral("Treasury of Gains & Iron Safe (लाभ भंडार एवं लोहे की तिजोरी)"),
         {QStringLiteral("Regular income, financial profits, elder siblings, fulfillment of long-cherished ambitions, and trusted social networks."),
          QStringLiteral("Pakka Ghar of Jupiter (expansion of wealth) and Saturn (sustained stability, iron safes)."),
          QStringLiteral("Good relations with elder brothers ensure continuous financial cash flow.")},
         QStringLiteral("If empty, awaken House 11 by serving elder brothers, keeping an iron safe with gold coins inside, or feeding mustard-oil rotis to black dogs."),
         QStringLiteral("Direct 100% mutual drishti onto House 5 (Progeny & Wisdom)."),
         QStringLiteral("Saturn placed here forms a Dharmi (religious) teva.")},
        {12, QStringLiteral("Pisces"), QStringLiteral("मीन (Pisces)"), QStringLiteral("Jupiter & Rahu (गुरु एवं राहु)"), QStringLiteral("Jupiter (गुरु)"),
         QStringLiteral("Feet and left eye"), QStringLiteral("पैर एवं बायीं आँख"),
         QStringLiteral("Open Roof & Gate of Moksha (खुली छत एवं मोक्ष द्वार)"),
         {QStringLiteral("Bedroom comforts, quality of sleep, hospital confinements, foreign travels, charity, and final liberation (Moksha)."),
          QStringLiteral("Pakka Ghar of Jupiter (spiritual detachment, moksha) and Rahu (foreign lands, unseen expenditures, roof of the home)."),
          QStringLiteral("Represents the open roof/terrace (Chhat) of the house. Keeping broken furniture, trash, or obsolete machines on the roof corrupts Rahu in House 12.")},
         QStringLiteral("If empty, awaken House 12 by keeping the roof terrace spotless, meditating before sleep, or donating yellow items to holy men."),
         QStringLiteral("Direct 100% mutual drishti onto House 6 (Disputes & Health)."),
         QStringLiteral("Stands in takkar with House 6 whenever both houses hold planets.")},
    };
    // House 12 reads index 11, the last row. 0, 13 or a negative number reads index 0; without
    // this guard at() would be called out of range.
    return table.at(house >= 1 && house <= 12 ? house - 1 : 0);
}

// Short label of planet and sign for a house. Unlike lalKitabHouseSignificance, a house outside 1
// to 12 gives an empty string here and not the entry of House 1.
QString lalKitabKalpurushLabel(int house)
{
    // Keep these labels in plain Latin letters: they are decoded with fromLatin1 below, which
    // would garble Devanagari text. The order is by house, House 1 first.
    static const char *labels[] = {"Mars (Aries)",          "Venus (Taurus)",          "Mercury (Gemini)",
                                   "Moon (Cancer)",         "Sun (Leo)",               "Mercury / Ketu (Virgo)",
                                   "Venus / Mercury (Libra)", "Mars / Saturn (Scorpio)", "Jupiter (Sagittarius)",
                                   "Saturn (Capricorn)",    "Saturn / Jupiter (Aquarius)", "Jupiter / Rahu (Pisces)"};
    // The range test comes before the index, so labels[house - 1] is evaluated for valid houses
    // alone; House 5 reads index 4, "Sun (Leo)".
    return house >= 1 && house <= 12 ? QString::fromLatin1(labels[house - 1]) : QString();
}

// Turns the entries of the nabalig cycle into table rows, one per entry and in the same order. An
// empty cycle gives no rows.
QList<LalKitabNabaligRow> lalKitabNabaligRows(const LalKitabTevaType &teva)
{
    QList<LalKitabNabaligRow> rows;
    for (int i = 0; i < teva.nabaligCycle.size(); ++i) {
        const auto &e = teva.nabaligCycle[i];
        // The age comes from the position and not from the entry: index 0 is "Age 1", index 6 is
        // "Age 7". The cycle must therefore arrive sorted by age with no gaps. The last field
        // marks the first row alone.
        rows << LalKitabNabaligRow{e.value(QStringLiteral("year")), QStringLiteral("Age %1").arg(i + 1),
                                   e.value(QStringLiteral("house")), e.value(QStringLiteral("focus")), i == 0};
    }
    return rows;
}

// Gives one or two lines: the first is about houses and is present in both cases, the second names
// sleeping planets and is left out when there are none.
QStringList lalKitabSleepingSummary(const LalKitabTevaType &teva)
{
    QStringList lines;
    // An empty list gets a sentence of its own, since a heading with nothing after it would look
    // like lost data. The planets are tested separately below, so their line can still follow this
    // one.
    if (teva.sleepingHouses.isEmpty()) {
        lines << QStringLiteral("No sleeping houses detected. All 12 houses receive active planetary activation.");
    } else {
        QStringList houses;
        // Houses 3 and 8 become "Sleeping Houses: House 3, House 8".
        for (int h : teva.sleepingHouses) houses << QStringLiteral("House %1").arg(h);
        lines << QStringLiteral("Sleeping Houses: ") + houses.join(QStringLiteral(", "));
    }
    if (!teva.sleepingPlanets.isEmpty())
        lines << QStringLiteral("Sleeping Planets: ") + teva.sleepingPlanets.join(QStringLiteral(", "));
    return lines;
}

// Gathers all that the inspector shows for one house: fixed texts from the significance table,
// occupants from the map, and the phala type of each occupant from the analysed planets. The two
// sources are joined by planet name.
LalKitabInspector lalKitabHouseInspector(const LalKitabHouseMap &map, const QList<LalKitabPlanet> &planets, int house)
{
    // Clamping brings 0 to House 1 and 15 to House 12, so the heading, the table entry and the
    // occupants all speak of the same house. Use `h` and not `house` from here on.
    const int h = std::clamp(house, 1, 12);
    const LalKitabHouseSignificance &s = lalKitabHouseSignificance(h);
    LalKitabInspector v;
    v.house = h;
    v.heading = QStringLiteral("House %1 Inspector (%2)").arg(h).arg(s.sign);
    v.lords = QStringLiteral("Pakka Lord: ") + s.pakkaLords + QStringLiteral(" • Kismat Lord: ") + s.kismatLord;
    // value() gives an empty list when the map has no entry for the house and does not add one;
    // the line below then reads "Occupant Grahas (0):".
    const QList<Planet> occupants = map.value(h);
    v.occupantsLine = QStringLiteral("Occupant Grahas (%1):").arg(occupants.size());
    for (const Planet &p : occupants) {
        // The fallback for an occupant with no analysed record of the same name. It is set afresh
        // for each occupant, so one planet's type can't carry over to the next.
        QString phala = QStringLiteral("GrahaPhala");
        // A linear search that ignores case, so "MARS" in the map finds "Mars" in the analysis.
        // The first match wins and ends the search.
        for (const LalKitabPlanet &r : planets)
            if (r.name.compare(p.name, Qt::CaseInsensitive) == 0) {
                phala = r.phalaType;
                break;
            }
        // The colour test is exact, case included: "GrahaPhala" is blue and every other type
        // amber. If the spelling changes in the analysis, this test and the fallback above must
        // change with it.
        v.occupants << LalKitabOccupant{p.name, phala,
                                        phala == QLatin1String("GrahaPhala") ? AppTheme::lkBlue : AppTheme::amber};
    }
    v.significations = s.significations;
    v.awakeningRule = s.awakeningRule;
    return v;
}

// Makes twelve rows in house order, empty houses included, so row index i is House i + 1.
QList<LalKitabMatrixRow> lalKitabHousesMatrix(const LalKitabHouseMap &map, int selectedHouse)
{
    QList<LalKitabMatrixRow> rows;
    for (int h = 1; h <= 12; ++h) {
        // The selection is not clamped here: with a `selectedHouse` outside 1 to 12 no row is
        // marked. The planets start empty and are filled in from the map next.
        LalKitabMatrixRow r{h, lalKitabKalpurushLabel(h), {}, h == selectedHouse};
        for (const Planet &p : map.value(h)) r.planets << p.name;
        rows << r;
    }
    return rows;
}

// Writes a number with its English ordinal ending: 1st, 2nd, 3rd, 4th.
QString lalKitabOrdinal(int n)
{
    // The last two digits are needed because 11, 12 and 13 break the rule of the last digit. 112
    // leaves 12 and gives "112th", while 22 leaves 22, passes on to the last digit and gives
    // "22nd".
    const int tens = n % 100;
    const char *suffix = (tens >= 11 && tens <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return QString::number(n) + QLatin1String(suffix);
}

namespace {
// The integer counterpart of QStringList::join, with the same separator the favourable tiles use
// for their text lists: {1, 4, 7} gives "1, 4, 7". An empty list gives an empty string.
QString joinNumbers(const QList<int> &ns)
{
    QStringList out;
    for (int n : ns) out << QString::number(n);
    return out.join(QStringLiteral(", "));
}
} // namespace

// Tells whether the chart names a sign for the Moon. The first planet called "moon", in upper or
// lower case, settles the answer, and later entries are not looked at.
bool lalKitabGhatReadable(const KundliResult &result)
{
    // The sign is trimmed first, so one made of spaces counts as absent.
    for (const Planet &p : result.planets)
        if (p.name.toLower() == QLatin1String("moon")) return !p.sign.trimmed().isEmpty();
    // Reached when the chart holds no Moon at all, an empty planet list included.
    return false;
}

// Pairs nine fixed titles with the values of the Ghat Chakra. The prahar is the one value stored
// as a number; it is written as an ordinal, so 3 becomes "3rd Prahar". The others are passed on
// unchanged.
QList<LalKitabTile> lalKitabGhatTiles(const LalKitabGhatChakra &g)
{
    return {{QStringLiteral("Malefic Month (घात मास)"), g.ghatMonth},
            {QStringLiteral("Malefic Day (घात वार)"), g.ghatDay},
            {QStringLiteral("Malefic Prahar (घात प्रहर)"), QStringLiteral("%1 Prahar").arg(lalKitabOrdinal(g.ghatPrahar))},
            {QStringLiteral("Malefic Rashi (घात राशि)"), g.ghatRashi},
            {QStringLiteral("Malefic Lagna (घात लग्न)"), g.ghatLagna},
            {QStringLiteral("Malefic Tithi (घात तिथि)"), g.ghatTithi},
            {QStringLiteral("Malefic Nakshatra (घात नक्षत्र)"), g.ghatNakshatra},
            {QStringLiteral("Malefic Yoga (घात योग)"), g.ghatYoga},
            {QStringLiteral("Malefic Karan (घात करण)"), g.ghatKaran}};
}

// Pairs fifteen fixed titles with the favourable points. Number lists go through joinNumbers and
// text lists through join, both with a comma and a space. The set of tiles does not depend on the
// data: an empty list leaves its tile in place with a blank value.
QList<LalKitabTile> lalKitabFavorableTiles(const LalKitabFavorablePoints &f)
{
    const QString comma = QStringLiteral(", ");
    return {{QStringLiteral("Destiny Number (भाग्यांक)"), QString::number(f.destinyNumber)},
            {QStringLiteral("Root Number (मूलांक)"), QString::number(f.rootNumber)},
            {QStringLiteral("Friendly Numbers"), joinNumbers(f.friendlyNumbers)},
            {QStringLiteral("Adversary Numbers"), joinNumbers(f.adversaryNumbers)},
            {QStringLiteral("Benefic Years of Life"), joinNumbers(f.beneficYears)},
            {QStringLiteral("Favorable Days"), f.favorableDays.join(comma)},
            {QStringLiteral("Favorable Planets"), f.favorablePlanets.join(comma)},
            {QStringLiteral("Friendly Signs"), f.friendlySigns.join(comma)},
            {QStringLiteral("Lucky Gemstone (रत्न)"), f.gemstone},
            {QStringLiteral("Substitute Gem (उपरत्न)"), f.substituteGems},
            {QStringLiteral("Favorable Metal (धातु)"), f.metal},
            {QStringLiteral("Favorable Deity (ईष्ट)"), f.deity},
            {QStringLiteral("Favorable Color (रंग)"), f.color},
            {QStringLiteral("Favorable Direction"), f.direction},
            {QStringLiteral("Favorable Liquid"), f.liquid}};
}

// Splits the debts into active and inactive and words the banner to suit. An empty input counts as
// clear, the same as a list in which no debt is active.
LalKitabDebtsView lalKitabDebtsView(const QList<LalKitabDebt> &debts)
{
    LalKitabDebtsView v;
    // Both arms are lists of the same type, so the conditional yields the member itself and the
    // debt is appended to it in place. The order of the input is kept within each list.
    for (const LalKitabDebt &d : debts) (d.isActive ? v.active : v.inactive) << d;
    v.activeCount = int(v.active.size());
    // The flag and the count come from the same list, so `clear` holds exactly when `activeCount`
    // is 0.
    v.clear = v.active.isEmpty();
    if (v.clear) {
        v.bannerTitle = QStringLiteral("No Severe Ancestral Debts Found (निऋण कुण्डली)");
        v.bannerText = QStringLiteral("According to the rules of Lal Kitab, the native's lineage karma is unburdened by "
                                      "past-life ancestral debts; no family remediation is called for.");
    } else {
        v.bannerTitle = QStringLiteral("%1 Ancestral Debts (ऋण) Detected in Your Horoscope").arg(v.activeCount);
        v.bannerText = QStringLiteral("In Lal Kitab, past life unfulfilled obligations are softened when blood relatives "
                                      "contribute equally to the prescribed charity.");
    }
    // Set outside the branches because both forms offer the inactive list. With nine debts of
    // which two are active, the banner counts 2 and this title reads "(7 Clear)".
    v.inactiveTitle = QStringLiteral("View Clean & Inactive Debts (%1 Clear)").arg(v.inactive.size());
    return v;
}

// Fills the blemish card for Manglik. The house goes into the status only when the blemish is
// present; the text and the remedies are handed over in both cases, so the card must look at its
// first field to tell the forms apart.
LalKitabBlemishCard lalKitabManglikCard(const LalKitabTevaType &t)
{
    return {t.isManglik, QStringLiteral("Manglik Blemish (मांगलिक विचार - 18 Classical Rules)"),
            t.isManglik ? QStringLiteral("Manglik (%1)").arg(t.manglikHouse) : QStringLiteral("Non-Manglik"),
            t.manglikText, t.manglikRemedies};
}

// Fills the same card type as lalKitabManglikCard, with impacts in the place of remedies. With ten
// impacts the absent form keeps the first four; a list shorter than four comes through whole, as
// mid() stops at the end.
LalKitabBlemishCard lalKitabKaalSarpaCard(const LalKitabTevaType &t)
{
    // The absent form shows the first four impacts as chips; the present form all of them.
    return {t.isKaalSarpa, QStringLiteral("KaalSarpa Blemish (कालसर्प योग - 10 General Impacts)"),
            t.isKaalSarpa ? QStringLiteral("Present") : QStringLiteral("Absent"), t.kaalSarpaText,
            t.isKaalSarpa ? t.kaalSarpaImpacts : t.kaalSarpaImpacts.mid(0, 4)};
}

// Reshapes the placements of one year into a house map, so code written for the birth chart's map
// can read the annual chart too. Planets in the same house keep the order of the input.
LalKitabHouseMap lalKitabAnnualHouseMap(const QList<LalKitabVarshphalPlanet> &annual)
{
    LalKitabHouseMap map;
    // Enters all twelve houses before any planet is placed. Otherwise only occupied houses would
    // have a key, and code that walks the map would miss the empty ones.
    for (int h = 1; h <= 12; ++h) map.insert(h, {});
    for (const LalKitabVarshphalPlanet &v : annual) {
        // A planet with a house outside 1 to 12 is dropped. Without this test the operator[] below
        // would add a key such as 0 or 13 to the map.
        if (v.house < 1 || v.house > 12) continue;
        Planet p;
        p.name = v.name;
        p.sign = QStringLiteral("Fixed");
        // Sign and house numbers are the same because Lal Kitab ties House 1 to Aries and so on to
        // House 12 and Pisces: a planet in House 5 gets sign number 5, Leo. The sign text is a
        // fixed word and not a sign's name, so read the number to learn the sign. Fields not set
        // here keep the defaults of Planet.
        p.signNo = v.house;
        p.house = v.house;
        map[v.house] << p;
    }
    return map;
}

} // namespace vt
