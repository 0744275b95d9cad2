/*
 * Supplies the fixed wording of a medical reading in Vedic astrology: body zones, organs,
 * planetary karma, lunar mansions, health findings, beads, mantras, acts of service and divisional
 * chart cards. Nothing here calculates a chart; the code only stores text and hands it out. Most
 * functions build a constant table on their first call and return a reference to the whole of it,
 * leaving the choice of row to the caller, while the D60 function does its own lookup by planet
 * and returns a copy. The functions do not call each other and can be used in any order. What ties
 * them together is row order and the spelling of planet names.
 */
#include "services/medical_astrology_tables.h"

#include <QMap>

namespace vt::medical {

// Short local alias that keeps the tables readable. QStringLiteral lays the UTF-16 data out at
// compile time, so building a table does not convert or allocate the characters. It accepts only
// string literals, though adjacent ones are joined first, which is how the long texts are split
// over two source lines. It also bypasses tr(), so these texts do not enter Qt's translation
// catalogues. The alias comes after the includes because a macro this short would rewrite that
// identifier in any header that followed it.
#define S QStringLiteral

// Zone titles are found by position alone, since the strings carry no number. The list holds
// twelve entries running from head to feet, the order in which astrology lays the signs and houses
// over the body. Positions are zero-based, so a zone counted from 1 needs one subtracted: the 8th
// zone is index 7, "External Genitalia, Excretory System & Chronic Health".
const QStringList &zoneNames()
{
    // Being a function-local static, the list is built once, on the first call, and C++ guarantees
    // that threads arriving together wait for that one construction. It also avoids depending on
    // the order in which globals of different source files are initialised. Organ names are not
    // unique across titles: "Heart" occurs at indexes 3 and 4 and "Kidneys" at 5 and 6, so
    // searching the text for an organ cannot identify a single zone.
    static const QStringList names = {
        S("Head, Brain, Forehead, Cranium & Vital Energy"),
        S("Face, Eyes (Right), Teeth, Throat, Vocal Cords & Neck"),
        S("Shoulders, Arms, Hands, Collarbones & Respiratory Tract"),
        S("Chest, Heart, Lungs, Ribs & Diaphragm"),
        S("Upper Abdomen, Heart, Liver, Gallbladder & Spleen"),
        S("Lower Abdomen, Intestines, Kidneys & Digestive Flora"),
        S("Lumbar Region, Pelvis, Kidneys & Reproductive Organs"),
        S("External Genitalia, Excretory System & Chronic Health"),
        S("Thighs, Hips, Femur, Arterial Blood Flow & Sacrum"),
        S("Knees, Joints, Skeletal Bones & Dermal Layer"),
        S("Calves, Shins, Ankles & Blood Oxygenation"),
        S("Feet, Toes, Left Eye & Lymphatic Defenses")};
    // The returned reference stays valid until static objects are destroyed at program exit, so
    // callers may keep it but should not use it from destructors that run that late. Valid indexes
    // are 0 to 11, and QList checks the range only by assertion, so a release build does not catch
    // a bad index.
    return names;
}

// Runs parallel to zoneNames(): entry i lists the organs of the zone titled by entry i there.
// Index 1, for example, pairs the title containing "Eyes (Right)" with a list starting at "Right
// Eye", and index 11 pairs the feet and left eye title with "Feet", "Toes" and "Left Eye". Nothing
// enforces the match, so inserting, removing or moving a row in one function requires the same
// change in the other.
const QList<QStringList> &zoneOrgans()
{
    // The inner lists differ in length: most zones have four organs, while indexes 1, 2, 4 and 11
    // have five. Code that reads a fixed fifth element would run past the end for the other zones,
    // so loops should use each inner list's own size. The organs are a separate selection and not
    // a split of the zone title; "Pancreas" at index 4, for instance, does not appear in that
    // title.
    static const QList<QStringList> organs = {
        {S("Brain"), S("Pituitary Gland"), S("Cranial Nerves"), S("Scalp")},
        {S("Right Eye"), S("Throat"), S("Teeth"), S("Thyroid Gland"), S("Tonsils")},
        {S("Lungs"), S("Bronchial Tubes"), S("Shoulders"), S("Hands"), S("Nervous Reflexes")},
        {S("Pericardium"), S("Chest Cavity"), S("Stomach Wall"), S("Lungs Base")},
        {S("Heart"), S("Aorta"), S("Stomach"), S("Pancreas"), S("Spine (Thoracic)")},
        {S("Small Intestine"), S("Colon"), S("Kidneys"), S("Digestive Enzymes")},
        {S("Lumbar Spine"), S("Adrenal Glands"), S("Ureters"), S("Groin")},
        {S("Prostate/Uterus"), S("Excretory Organs"), S("Rectum"), S("Pelvic Floor")},
        {S("Hips"), S("Femoral Artery"), S("Sciatic Nerve"), S("Sacral Plexus")},
        {S("Knee Joints"), S("Cartilage"), S("Patella"), S("Skeletal Framework")},
        {S("Lower Leg"), S("Ankles"), S("Circulatory System"), S("Left Ear")},
        {S("Feet"), S("Toes"), S("Left Eye"), S("Lymph Nodes"), S("Immune System")}};
    // Iterating through a const reference reads the shared rows in place. A non-const copy is
    // cheap at first because QList shares its data, but the first modifying access detaches it,
    // and the change then stays in that copy without reaching the table.
    return organs;
}

// Picks one D60 text set by planet name and by whether the planet counts as malefic. That
// judgement is made by the caller; this function does not derive it, and all nine planets have
// both variants, so even Jupiter has a malefic set and Saturn a benefic one. The name must match a
// key exactly, including case: "Sun" is found, while "sun" or the bead table's "Sun (Surya)" is
// not. Each set is filled by position with the past-life cause, then the bodily effect, then the
// remedy, so swapping two strings compiles but puts them under the wrong meaning.
D60KarmaTexts d60KarmaTexts(const QString &planet, bool malefic)
{
    // Malefic row first, then the benefic row, per planet.
    static const QMap<QString, std::pair<D60KarmaTexts, D60KarmaTexts>> rows = {
        {S("Sun"),
         {{S("Past-life arrogance of power, abuse of administrative authority, or starving subordinates."),
           S("Cardiovascular rhythm disorders, retinal/ocular degeneration, and chronic spine fragility."),
           S("Daily recitation of Aditya Hridaya Stotram; donate copper vessels and wheat to elderly laborers on "
             "Sundays.")},
          {S("Meritorious past-life charity and benevolent patronage of physicians and destitute people."),
           S("Innate resilience in bone structure and sustained cardiac stamina."),
           S("Offer Surya Arghya with red sandalwood water at sunrise.")}}},
        {S("Moon"),
         {{S("Past-life neglect or hurt of the mother, betrayal of emotional trust, or denial of water to the thirsty."),
           S("Chronic anxiety, fluid retention, bronchial congestion, and hormonal cycle disturbances."),
           S("Serve milk and rice to mothers in need on Mondays; donate drinking-water pots at public places.")},
          {S("Past-life devotion to the mother, nursing of the sick, and generous gifts of food and water."),
           S("Calm mind, steady sleep, and healthy fluid and lymphatic balance."),
           S("Chant Om Som Somaya Namah on Monday evenings and offer water to a Shiva Linga.")}}},
        {S("Mars"),
         {{S("Past-life violence, misuse of weapons or strength, or cruelty to siblings and soldiers."),
           S("Inflammatory fevers, bleeding disorders, surgical emergencies, and muscular injuries."),
           S("Donate blood, red lentils, and jaggery on Tuesdays; serve injured soldiers or accident victims.")},
          {S("Past-life protection of the weak, righteous courage, and service as a healer or guardian."),
           S("Strong muscular vigour, quick wound healing, and robust blood formation."),
           S("Recite the Hanuman Chalisa on Tuesdays and offer sindoor at a Hanuman temple.")}}},
        {S("Mercury"),
         {{S("Past-life deceit in speech or trade, forged accounts, or mockery of the learned."),
           S("Nervous disorders, skin eruptions, speech hesitation, and irritable bowel complaints."),
           S("Donate green gram, books, and pens to poor students on Wednesdays; feed green fodder to cows.")},
          {S("Past-life teaching, honest trade, and service to scholars and scriptures."),
           S("Agile nervous system, clear speech, and healthy skin."),
           S("Chant Om Budhaya Namah and recite Vishnu Sahasranama on Wednesdays.")}}},
        {S("Jupiter"),
         {{S("Past-life disrespect of teachers and elders, misuse of sacred wealth, or false counsel."),
           S("Fatty liver, diabetes, metabolic sluggishness, and disorders of fat metabolism."),
           S("Donate turmeric, yellow cloth, and gram dal to temples or teachers on Thursdays.")},
          {S("Past-life guidance of seekers, gifts to temples and schools, and devotion to the guru."),
           S("Healthy liver function, balanced metabolism, and strong immunity."),
           S("Offer yellow flowers to the guru or at a Vishnu temple and chant Om Brim Brihaspataye Namah.")}}},
        {S("Venus"),
         {{S("Past-life indulgence, betrayal in love or marriage, or exploitation of women and artists."),
           S("Kidney stones, urinary infections, hormonal imbalance, and reproductive disorders."),
           S("Donate white clothes, rice, and perfume to women in need on Fridays; support widows' homes.")},
          {S("Past-life devotion in marriage, patronage of the arts, and kindness to women."),
           S("Healthy kidneys, balanced hormones, and graceful physical vitality."),
           S("Worship Goddess Lakshmi on Fridays with white flowers and chant Sri Suktam.")}}},
        {S("Saturn"),
         {{S("Past-life oppression of servants and labourers, withholding of wages, or neglect of the elderly."),
           S("Chronic arthritis, spinal degeneration, sciatica, and long convalescence."),
           S("Donate black sesame, mustard oil, and blankets to labourers and the elderly on Saturdays.")},
          {S("Past-life humble service, patience in hardship, and care of the poor and aged."),
           S("Enduring bones and joints, steady stamina, and long life."),
           S("Light a sesame-oil lamp under a Peepal tree on Saturdays and chant Om Sham Shanaishcharaya Namah.")}}},
        {S("Rahu"),
         {{S("Past-life deception, poisoning, broken promises to outcasts, or misuse of occult powers."),
           S("Undiagnosable allergies, toxemia, autoimmune flares, and phantom pains."),
           S("Donate blankets and black gram to sweepers and outcasts; feed stray dogs on Saturdays.")},
          {S("Past-life service to foreigners and outcasts and fearless search for hidden truth."),
           S("Sharp immune vigilance and resilience against toxins."),
           S("Chant Om Raam Rahave Namah and worship Goddess Durga on Saturdays.")}}},
        {S("Ketu"),
         {{S("Past-life renunciation left half done, neglect of spiritual vows, or harm to animals."),
           S("Unexplained neuropathies, parasitic infections, skin ulcers, and sudden numbness."),
           S("Feed and treat stray dogs; donate multi-coloured blankets to ascetics on Tuesdays.")},
          {S("Past-life spiritual discipline, pilgrimage, and healing through herbs and prayer."),
           S("Subtle nervous resilience and natural recovery from hidden ailments."),
           S("Worship Lord Ganesha daily and chant Om Kem Ketave Namah.")}}}};
    // One search serves both the existence test and the read below. The map is const, so looking
    // up an unknown planet cannot insert an empty entry, and concurrent calls only read it. The
    // iterator stays valid because nothing modifies the map after it is built.
    const auto it = rows.constFind(planet);
    // This test has to come before the iterator is used, because dereferencing the end iterator is
    // undefined. An unknown or empty planet name yields a default-constructed result and no error,
    // so a misspelt name shows up only as missing text. Callers that need to tell the difference
    // have to check the returned texts.
    if (it == rows.constEnd())
        return {};
    // A QMap iterator's arrow operator reaches the mapped value and not a key/value pair as in
    // std::map, so first and second here are the two halves of the stored pair and not the planet
    // name and its texts. For "Saturn" with malefic false, second is chosen and the remedy is the
    // sesame-oil lamp under a Peepal tree; with true it is the gift of black sesame, mustard oil
    // and blankets. The chosen set is returned by value, so the caller may change it without
    // touching the table.
    return malefic ? it->first : it->second;
}

// Holds one row for each of the 27 nakshatras in zodiacal order, from Ashwini at index 0 to Revati
// at index 26. A nakshatra numbered from 1 therefore needs one subtracted: the 4th, Rohini, is
// index 3. The order carries meaning, so the rows should not be sorted by name or grouped by
// ailment.
const QList<NakshatraHealthRow> &nakshatraHealthTable()
{
    // Columns are, by position, the nakshatra, its ruling planet, the body parts, the dosha, the
    // ailments and the remedies. The rulers repeat every nine rows in the order Ketu, Venus, Sun,
    // Moon, Mars, Rahu, Jupiter, Saturn, Mercury, which gives a quick check after an edit: rows 8,
    // 17 and 26 (Ashlesha, Jyeshtha, Revati) must all name Mercury. The dosha is free text and
    // mixed types are not normalised: Punarvasu has "Vata-Kapha" but Pushya has "Kapha-Vata", so
    // comparing whole strings treats them as different.
    static const QList<NakshatraHealthRow> rows = {
        {S("Ashwini"), S("Ketu"), S("Cerebral cortex, skull, scalp, cranial nerves, knees"), S("Vata"),
         S("Migraines, cerebral tension, vertigo, insomnia, sudden tremors"),
         S("Brahmi, Shankhpushpi, Ashwagandha. Warm sesame oil shirodhara.")},
        {S("Bharani"), S("Venus"), S("Forehead, eyes, brain base, lower jaw, reproductive fluids"), S("Pitta"),
         S("Eye strain, venereal infections, fevers with headache, hormonal surges"),
         S("Shatavari, Amla, Chandan. Cooling rose water and ghee.")},
        {S("Krittika"), S("Sun"), S("Face, neck, tonsils, vocal cords, digestive fire"), S("Pitta-Kapha"),
         S("Throat inflammation, acidity, facial skin eruptions, fevers"),
         S("Yashtimadhu, Guduchi, Coriander. Cooling barley water.")},
        {S("Rohini"), S("Moon"), S("Face, mouth, tongue, salivary glands, tonsils, lymphatic fluids"), S("Kapha"),
         S("Mucus accumulation, respiratory congestion, sweet cravings, edema"),
         S("Trikatu, Pippali, Tulsi tea, Ginger honey. Warm dry Kapha diet.")},
        {S("Mrigashira"), S("Mars"), S("Chin, cheeks, larynx, vocal cords, thymus"), S("Pitta"),
         S("Sore throat, laryngitis, nosebleeds, skin rashes"),
         S("Neem, Manjistha, Licorice. Cooling coconut water.")},
        {S("Ardra"), S("Rahu"), S("Throat, arms, shoulders, respiratory passages"), S("Vata"),
         S("Asthma, dry cough, nervous exhaustion, allergic reactions"),
         S("Vasaka, Sitopaladi Churna, Tulsi. Steam inhalation with eucalyptus.")},
        {S("Punarvasu"), S("Jupiter"), S("Lungs, ears, chest, liver"), S("Vata-Kapha"),
         S("Pleurisy, ear infections, fatty liver, bloating"),
         S("Pippali, Bhumyamalaki, Dry ginger. Light warm meals.")},
        {S("Pushya"), S("Saturn"), S("Stomach, lungs, ribs, calcium metabolism, bone density"), S("Kapha-Vata"),
         S("Gastric ulcers, bronchitis, bone density loss, sluggish digestion"),
         S("Shallaki, Ashwagandha, Ajwain water. Calcium-rich warm diet.")},
        {S("Ashlesha"), S("Mercury"), S("Oesophagus, diaphragm, pancreas, nerves of the stomach"), S("Kapha"),
         S("Indigestion, nervous stomach, food allergies, toxin build-up"),
         S("Vidanga, Haritaki, Hingvastak Churna. Warm cumin water.")},
        {S("Magha"), S("Ketu"), S("Heart, spine, aorta, upper back"), S("Pitta"),
         S("Palpitations, back pain, spinal stiffness, high blood pressure"),
         S("Arjuna, Brahmi, Ashwagandha. Gentle spinal yoga.")},
        {S("Purva Phalguni"), S("Venus"), S("Heart, spinal column, reproductive energy"), S("Pitta"),
         S("Heart strain, spinal aches, reproductive imbalances, fatigue from excess"),
         S("Shatavari, Arjuna, Gokshura. Moderate rest and rose water.")},
        {S("Uttara Phalguni"), S("Sun"), S("Intestines, liver, spinal base, hands"), S("Vata"),
         S("Bowel irregularity, liver sluggishness, lower back pain"),
         S("Triphala, Kalmegh, Castor oil massage. Fibre-rich meals.")},
        {S("Hasta"), S("Moon"), S("Hands, fingers, intestines, bowel glands"), S("Vata"),
         S("Colitis, nervous bowel, wrist strain, dryness of skin"),
         S("Bilva, Kutaja, Sesame oil. Warm soupy diet.")},
        {S("Chitra"), S("Mars"), S("Kidneys, lower abdomen, skin, forehead"), S("Pitta"),
         S("Kidney inflammation, boils, urinary heat, accidents to the head"),
         S("Punarnava, Gokshura, Chandan. Plenty of water.")},
        {S("Swati"), S("Rahu"), S("Kidneys, bladder, skin, ureters"), S("Vata"),
         S("Urinary disorders, skin dryness, gas, nervous restlessness"),
         S("Varuna, Gokshura, Ashwagandha. Warm oily diet.")},
        {S("Vishakha"), S("Jupiter"), S("Lower abdomen, bladder, pancreas, genitals"), S("Pitta-Kapha"),
         S("Diabetes tendency, bladder infections, prostate or uterine congestion"),
         S("Gudmar, Jamun seed, Chandraprabha Vati. Low-sugar diet.")},
        {S("Anuradha"), S("Saturn"), S("Bladder, rectum, pelvic bones, reproductive organs"), S("Pitta"),
         S("Constipation, piles, menstrual pain, pelvic stiffness"),
         S("Triphala, Shatavari, Dashamoola. Warm water enemas under guidance.")},
        {S("Jyeshtha"), S("Mercury"), S("Colon, anus, genitals, ovaries"), S("Vata"),
         S("Haemorrhoids, colic, nervous bowel, genital infections"),
         S("Haritaki, Kutaja, Neem. Soft fibre and buttermilk.")},
        {S("Mula"), S("Ketu"), S("Hips, thighs, sciatic nerve, feet"), S("Vata"),
         S("Sciatica, hip pain, rheumatism, nerve pain in the legs"),
         S("Nirgundi, Rasna, Mahanarayan Taila. Warm oil massage.")},
        {S("Purva Ashadha"), S("Venus"), S("Thighs, hips, lumbar region, arteries"), S("Pitta"),
         S("Lumbar pain, arterial heat, skin allergies, thirst"),
         S("Chandan, Amla, Guduchi. Cooling sweet fruits.")},
        {S("Uttara Ashadha"), S("Sun"), S("Thighs, knees, skin, bones"), S("Kapha"),
         S("Knee weakness, skin diseases, bone stiffness, weight gain"),
         S("Laksha, Guggulu, Turmeric. Light warm diet.")},
        {S("Shravana"), S("Moon"), S("Ears, knees, skin, lymph"), S("Kapha"),
         S("Ear infections, knee swelling, eczema, fluid retention"),
         S("Bilva, Punarnava, Sesame oil ear drops under guidance.")},
        {S("Dhanishtha"), S("Mars"), S("Knees, ankles, back, blood circulation"), S("Pitta"),
         S("Knee injuries, blood heat, back strain, leg cramps"),
         S("Manjistha, Shallaki, Coconut water. Moderate exercise.")},
        {S("Shatabhisha"), S("Rahu"), S("Calves, ankles, jaw, circulatory system"), S("Vata"),
         S("Varicose veins, leg cramps, circulation problems, mysterious ailments"),
         S("Guggulu, Arjuna, Brahmi. Warm compresses.")},
        {S("Purva Bhadrapada"), S("Jupiter"), S("Ankles, feet, ribs, liver"), S("Vata"),
         S("Swollen ankles, liver strain, rib pain, nervous anxiety"),
         S("Punarnava, Kalmegh, Ashwagandha. Foot massage with ghee.")},
        {S("Uttara Bhadrapada"), S("Saturn"), S("Feet, soles, lymph, shins"), S("Pitta"),
         S("Foot pain, gout, cold feet, lymphatic sluggishness"),
         S("Guduchi, Gokshura, Dashamoola. Warm foot soaks.")},
        {S("Revati"), S("Mercury"), S("Feet, toes, lymph, abdomen"), S("Kapha"),
         S("Foot infections, lymph congestion, weak digestion, fatigue"),
         S("Trikatu, Haridra, Triphala. Light spiced meals.")}};
    // The ruler column uses the same spellings as the keys in d60KarmaTexts(), so a ruler taken
    // from a row finds an entry there; row 0 gives "Ketu", which is one of those keys. Renaming a
    // planet in one place breaks that match without a compile error. Lookups by nakshatra name
    // need the full form with its space, as in "Purva Phalguni", because three pairs of rows
    // differ only in the words Purva and Uttara.
    return rows;
}

// Gives the wording for nine health findings, one row per condition, without scores or
// identifiers. A row can be recognised only by its position or its English title, so code that
// pairs these rows with calculated results by index depends on the present order: 0 is
// cardiovascular, 4 is nerves and sleep, 8 is epilepsy. Adding a condition at the end leaves the
// existing indexes unchanged, whereas inserting one in the middle shifts every later row.
const QList<FindingTexts> &findingTexts()
{
    // Columns are, by position, the English title, the Hindi title, the planets involved, the
    // astrological reasoning, the lifestyle advice and the herbal remedies. The planet lists vary
    // from two names to four, so they need to be looped over by size. House placements such as
    // "Mars in the 1st or 6th" are prose for the reader; nothing here evaluates them, so a change
    // to the wording does not alter any calculation. The Hindi titles are written directly as
    // Unicode, so the source has to be compiled as UTF-8 or they turn into wrong characters.
    static const QList<FindingTexts> rows = {
        {S("Cardiovascular & Arterial Pressure Regulation"), S("हृदय एवं रक्तचाप संतुलन"),
         {S("Sun"), S("Mars"), S("Saturn")},
         S("Sun governs heart vitality while Mars and Saturn in houses 4/5 influence arterial pressure."),
         S("Regular morning walks, dietary sodium restriction, stress mitigation, and Pranayama."),
         S("Arjuna bark decoction (Terminalia arjuna) with honey; daily garlic extracts.")},
        {S("Metabolic & Glycemic Balance (Diabetes Susceptibility)"), S("मधुमेह एवं चयापचय संतुलन"),
         {S("Jupiter"), S("Venus")},
         S("Jupiter governs the liver, pancreas and fat metabolism while Venus rules sweet taste and renal filtration."),
         S("Brisk daily exercise, low-glycemic meals, avoiding late-night sweets, and annual glucose screening."),
         S("Gudmar (Gymnema sylvestre), Jamun seed powder, Karela juice, and turmeric with Amla.")},
        {S("Digestive Fire & Gastrointestinal Harmony"), S("पाचन अग्नि एवं उदर स्वास्थ्य"),
         {S("Mars"), S("Rahu"), S("Sun")},
         S("Mars in the 1st or 6th and Rahu in the 5th or 6th inflame Pachaka Pitta and disturb the gut lining."),
         S("Regular meal times, avoiding fried and fermented foods, and no meals after sunset when acidity rises."),
         S("Avipattikar Churna, Amla, coriander seed infusion, and Yashtimadhu (licorice) tea.")},
        {S("Joints, Spine & Skeletal Flexibility (Vata / Arthritis)"), S("संधि वात एवं रीढ़ स्वास्थ्य"),
         {S("Saturn"), S("Mars")},
         S("Saturn in the 1st, 6th or 8th, or retrograde, dries the joints and compresses the spine through Vata."),
         S("Daily stretching, warm sesame oil massage (Abhyanga), and avoiding cold, damp surroundings."),
         S("Shallaki (Boswellia), Yograj Guggulu, Ashwagandha, and Mahanarayan Taila massage.")},
        {S("Neurological Vitality, Stress Resilience & Sleep"), S("नाड़ी तंत्र, मानसिक शान्ति एवं निद्रा"),
         {S("Mercury"), S("Moon"), S("Rahu")},
         S("Mercury in a dusthana or the Moon in the 6th or 8th strains the nerves, the mind and sleep rhythm."),
         S("Fixed sleeping hours, screen-free evenings, 15 minutes of meditation, and Anulom-Vilom daily."),
         S("Brahmi, Jatamansi, Shankhpushpi, and warm milk with nutmeg at bedtime.")},
        {S("Deep Chronic Tendencies & Surgical Vigilance"), S("गहन चिरकालिक रोग एवं शल्यचिकित्सा सावधानी"),
         {S("Mars"), S("Saturn"), S("Ketu")},
         S("Mars in the 8th or 12th and Saturn in the 8th mark the body for chronic conditions and operative risk."),
         S("Annual full-body screening, second opinions before surgery, and careful driving and machine work."),
         S("Guduchi, Triphala Guggulu, Haridra (turmeric), and Chyawanprash for convalescence.")},
        {S("Autism Spectrum & Neurodevelopmental Processing (ASD)"), S("ऑटिज़्म एवं संज्ञानात्मक तंत्रिका विकास"),
         {S("Mercury"), S("Moon"), S("Ketu"), S("Rahu")},
         S("An afflicted Mercury (neural pathways) and Moon (sensory processing) with a troubled fifth house "
           "burden neurodevelopmental integration."),
         S("Consistent routines, sensory-friendly surroundings, early developmental assessment, and patient "
           "occupational therapy."),
         S("Brahmi Ghrita, Saraswatarishta under guidance, Shankhpushpi, and gentle head massage with Brahmi oil.")},
        {S("Speech Delay, Stammering & Vocal Coordination (Vak Vikara)"), S("वाणी दोष, विलंबित वाक् एवं हकलाहट"),
         {S("Mercury"), S("Saturn"), S("Rahu")},
         S("Malefics in the 2nd house of speech, an afflicted 2nd lord, or an afflicted Mercury hinder vocal "
           "coordination."),
         S("Daily reading aloud, structured speech therapy, breathing exercises, and unhurried conversation."),
         S("Vacha (Acorus calamus) in small doses under guidance, Brahmi, honey with Yashtimadhu, and Saraswata "
           "Churna.")},
        {S("Epilepsy, Seizures & Convulsive Neural Spikes (Apasmara)"), S("अपस्मार, मिरगी एवं दौरा विकार"),
         {S("Moon"), S("Mars"), S("Mercury"), S("Rahu")},
         S("Classical Apasmara Yoga: Severe conflict between Chandra (fluid cerebral consciousness) and "
           "fiery/erratic Grahas (Mars/Rahu/Saturn) triggering paroxysmal neural cortical discharges."),
         S("Strict sleep hygiene (avoiding sleep deprivation, a primary trigger), avoiding flickering strobe lights, "
           "avoiding dehydration, and strict adherence to anticonvulsant protocols."),
         S("Brahmi Ghrita, Mahakalyanaka Ghrita, Jatamansi (cerebral calmative and GABA enhancer), Shankhpushpi, "
           "and Nasya with pure cow ghee.")}};
    // Both languages come back together in each row, so choosing the Hindi or the English title is
    // left to the caller. Only the title has a Hindi form; the reasoning, advice and remedies
    // exist in English alone.
    return rows;
}

// Lists eleven bead recommendations in two parts. Indexes 0 to 6 follow the planets of the
// weekdays from Sunday to Saturday: Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn. Index 7 is a
// general protective entry, and 8 to 10 serve particular purposes: sensory integration, speech,
// and neural discharges with sleep rhythm. Rahu and Ketu have no single-planet row; Rahu appears
// only in the combined entry at index 8.
const QList<RudrakshaTherapy> &rudrakshaTable()
{
    // Columns are, by position, the bead, the planet, the body areas, the claimed effect, the
    // dosha effect and the wearing instructions. Neither bead nor planet is a unique key. Three
    // rows start with "4 Mukhi" (indexes 3, 8 and 9), and "Mercury (Budha)" stands at both 3 and
    // 9, so a search that stops at the first match returns the general Mercury bead and never
    // reaches the speech one.
    static const QList<RudrakshaTherapy> beads = {
        {S("1 Mukhi / 12 Mukhi Rudraksha"), S("Sun (Surya)"), S("Heart, Spine, Eyesight, Brain Cranium, Bone Density"),
         S("Possesses high dielectric bio-electromagnetism that harmonizes cardiac rhythm, reduces arterial pressure, "
           "and bolsters vital Ojas."),
         S("Pacifies aggravated Pitta-Vata, burns toxic Ama, and revitalizes cellular energy."),
         S("Wear capped in pure copper or red silk cord on Sunday morning after reciting Surya Gayatri.")},
        {S("2 Mukhi Rudraksha (Ardhanarishwara)"), S("Moon (Chandra)"),
         S("Lungs, Body Fluids, Mind, Breast Tissue, Lymphatic System"),
         S("Calms limbic over-excitation, steadies emotional reflexes, and balances fluid and hormonal rhythms."),
         S("Soothes Vata-Kapha instability, eases anxiety, and improves restful sleep."),
         S("Wear on a white silk cord or in silver on Monday morning after chanting Om Som Somaya Namah.")},
        {S("3 Mukhi Rudraksha (Agni Swarupa)"), S("Mars (Mangal)"),
         S("Blood, Bone Marrow, Muscles, Liver Bile, Digestive Fire"),
         S("Purifies the blood's bio-field, strengthens muscular tone, and supports wound healing after surgery."),
         S("Regulates excess Pitta, cools inflammatory heat, and rekindles weak Agni."),
         S("Wear on a red cord or in copper on Tuesday morning after chanting Om Kleem Namah.")},
        {S("4 Mukhi Rudraksha (Brahma Swarupa)"), S("Mercury (Budha)"),
         S("Nervous System, Skin, Thyroid, Speech Centre, Intestines"),
         S("Stabilizes synaptic signalling, sharpens memory, and eases nervous skin reactions."),
         S("Balances Vata in the nerves and settles Pitta flare-ups on the skin."),
         S("Wear on a green cord or in gold on Wednesday morning after chanting Om Hreem Namah.")},
        {S("5 Mukhi Rudraksha (Kalagni Rudra)"), S("Jupiter (Brihaspati)"),
         S("Liver, Pancreas, Fat Metabolism, Arteries, Hearing"),
         S("Regulates metabolic rhythm, supports insulin balance, and calms arterial pressure."),
         S("Reduces Kapha stagnation and clears metabolic Ama from the tissues."),
         S("Wear on a yellow cord or in gold on Thursday morning after chanting Om Hreem Namah.")},
        {S("6 Mukhi Rudraksha (Kartikeya Swarupa)"), S("Venus (Shukra)"),
         S("Kidneys, Urinary Tract, Reproductive Organs, Hormones, Facial Skin"),
         S("Harmonizes endocrine secretions, supports renal filtration, and restores reproductive vitality."),
         S("Balances Kapha-Pitta in the pelvic organs and nourishes Shukra Dhatu."),
         S("Wear on a white or pink cord or in silver on Friday morning after chanting Om Hreem Hum Namah.")},
        {S("7 Mukhi Rudraksha (Mahalaxmi / Shani)"), S("Saturn (Shani)"),
         S("Knee Joints, Spine, Bones & Teeth, Sciatic Nerve, Colon"),
         S("Eases chronic pain signalling, supports bone density, and steadies long-term stamina."),
         S("Pacifies deep Vata in the joints and reduces stiffness and dryness."),
         S("Wear on a black or blue cord or in silver on Saturday evening after chanting Om Hum Namah.")},
        {S("10 Mukhi / 14 Mukhi Rudraksha (Deva / Hanuman Shield)"), S("All Planetary Nodes (Mahavishnu & Hanuman)"),
         S("Total Bio-Field, Auric Shield, Immunity, Emergency Stress Defense"),
         S("Acts as an impenetrable dipolar shield against psychic distress, negative energetic interference, and "
           "sudden acute trauma."),
         S("Subtly raises Praana Shakti, accelerates convalescence, and reinforces spiritual immunity."),
         S("Wear close to heart or anahata chakra continuously with satvik reverence.")},
        {S("4 Mukhi + 8 Mukhi Rudraksha (Cognitive Sensory Shield)"), S("Mercury & Rahu (Brahma & Ganesha)"),
         S("Sensory Cortex, Speech Centre, Attention Networks, Autonomic Nerves"),
         S("Steadies sensory integration, reduces overload, and supports attention and social responsiveness."),
         S("Calms erratic Vata in the nervous system and grounds Rahu's restlessness."),
         S("Wear together on a green or black cord on Wednesday morning after chanting Om Gam Ganapataye Namah.")},
        {S("4 Mukhi Rudraksha (Vak Siddhi / Saraswati)"), S("Mercury (Budha)"),
         S("Vocal Cords, Broca Speech Centre, Tongue, Breath Coordination"),
         S("Supports fluent articulation, steadies breath with speech, and builds vocal confidence."),
         S("Balances Vata in the throat and clears Kapha from the vocal passages."),
         S("Wear on a white or green cord on Wednesday or Vasant Panchami after chanting a Saraswati mantra.")},
        {S("2 Mukhi + 3 Mukhi Rudraksha (Chandra-Agni Bio-Capacitor)"), S("Moon & Mars (Shiva-Parvati & Agni)"),
         S("Cerebral Cortex, Neural Fluid Balance, Autonomic Rhythm, Sleep Cycle"),
         S("Buffers sudden neural discharges, steadies the sleep-wake rhythm, and calms the autonomic system."),
         S("Cools excess Pitta in the brain and restores Vata-Kapha balance in the cerebral fluids."),
         S("Wear together on a red-and-white cord on Monday morning after chanting Om Namah Shivaya.")}};
    // Planet names here carry a second name in brackets, or join two planets, as in "Moon & Mars
    // (Shiva-Parvati & Agni)". They therefore do not equal the plain names used by findingTexts()
    // and nakshatraHealthTable(). Matching against those needs a comparison on the leading word,
    // which in turn finds "Moon" at both index 1 and index 10.
    return beads;
}

// Returns three mantras that are not tied to a planet, house or finding, so there is no key to
// select by; a caller shows them all or picks by position. The name combines English and
// Devanagari in one string, unlike findingTexts(), where the two titles are separate fields, so
// showing a single language would mean splitting the text.
const QList<SacredHealingMantra> &sacredMantraTable()
{
    // Columns are, by position, the name, the Sanskrit verse, the English meaning, the recitation
    // practice and the purpose. Each verse contains a newline between its two halves, and output
    // that collapses whitespace, such as rich text or HTML, will run them together unless it is
    // converted. Devanagari letters are often built from several UTF-16 units, so size() does not
    // count visible letters: the three units of "नमः" show as two. Cutting a verse at a fixed
    // length can therefore split a syllable.
    static const QList<SacredHealingMantra> mantras = {
        {S("Maha Mrityunjaya Mantra (महामृत्युंजय मंत्र)"),
         S("ॐ त्र्यम्बकं यजामहे सुगन्धिं पुष्टिवर्धनम्।\nउर्वारुकमिव बन्धनान्मृत्योर्मुक्षीय मामृतात्॥"),
         S("We worship the Three-Eyed Lord Shiva, who is fragrant and nourishes all beings. May He liberate us from "
           "death and disease to immortality, just as a ripe cucumber is severed effortlessly from its vine."),
         S("108 times daily at Brahma Muhurta or at dusk using a Rudraksha mala."),
         S("Classical supreme Vedic mantra for conquering life-threatening illnesses, cellular degeneration, "
           "surgical recovery, and fear of death.")},
        {S("Sri Dhanvantari Maha Mantra (धन्वन्तरि महामन्त्र - Supreme Lord of Ayurveda)"),
         S("ॐ नमो भगवते वासुदेवाय धन्वन्तरये अमृतकलशहस्ताय।\nसर्वामयविनाशनाय त्रैलोक्यनाथाय श्रीमहाविष्णवे नमः॥"),
         S("Salutations to Lord Vasudeva in the form of Dhanvantari, who holds the pot of nectar, destroys every "
           "disease and protects the three worlds; to Sri Mahavishnu, our salutations."),
         S("108 times daily before taking food or allopathic medicine."),
         S("Invokes the divine physician of Ayurveda so that medicines, therapies and physicians act with full "
           "effect and the body recovers swiftly.")},
        {S("Sri Vishnu Sahasranama Stotram (श्री विष्णु सहस्रनाम - 1008 Divine Names)"),
         S("शुक्लाम्बरधरं विष्णुं शशिवर्णं चतुर्भुजम्।\nप्रसन्नवदनं ध्यायेत् सर्वविघ्नोपशान्तये॥"),
         S("Meditate on Lord Vishnu, clad in white, bright as the moon, four-armed and of serene countenance, for "
           "the removal of every obstacle."),
         S("Recite or listen with devotion once daily every morning."),
         S("Dissolves chronic mental stress, strengthens the life force, and protects against recurring illness "
           "through the thousand names of the Preserver.")}};
    // The verses and meanings are separate fields of the same row, so a reordered table keeps each
    // translation with its mantra. Editing a verse calls for checking the meaning beside it, since
    // nothing in the code links the two.
    return mantras;
}

// Covers only the 8th and 6th houses, in that order, so the position in the list is not the house
// number. A caller has to compare the number stored in each row: house 6 is at index 1, and using
// 6 as an index would run past the end. For the other ten houses a search finds nothing, and that
// case has to be handled.
const QList<HouseKarmaSeva> &houseSevaTable()
{
    // Columns are, by position, the house number, the heading, the explanation, the list of acts
    // and a closing statement. The number is the only non-text value in these tables, and it is
    // repeated as a word in the heading ("8th House Karma"), so the two have to be changed
    // together. The number of acts differs: five for the 8th house and four for the 6th. Each act
    // is a short name, a colon and a description, so splitting at the first colon gives "Animal
    // Healing Seva" and its explanation.
    static const QList<HouseKarmaSeva> sevas = {
        {8, S("8th House Karma: Shamshan & Destitute Transition Seva (श्मशान एवं अंत्येष्टि सेवा)"),
         S("The 8th House is the seat of Mrityu (death), transformation, chronic suffering, and past-life "
           "unresolved karma. Its affliction manifests as deep-seated ailments that defy simple diagnosis."),
         {S("Direct Shamshan Seva: Offering wood, ghee, or labour at a cremation ground honours the 8th house and "
            "softens its karmic grip on the body."),
          S("Assisting Destitute Funeral Rites: Sponsoring the last rites of unclaimed or poor persons repays the "
            "deepest ancestral debts."),
          S("Hospice Care Support: Sitting with and serving the terminally ill transforms the fear of death into "
            "compassion and eases chronic suffering."),
          S("Voluntary Blood Donation: Donating blood willingly satisfies the 8th house surgical blood-debt without "
            "undergoing traumatic disease."),
          S("Clearing Neglected Spaces: Cleaning abandoned shrines, graveyards, or public drains removes stagnant "
            "energy that mirrors hidden illness.")},
         S("When you directly serve those who manage death and final rites, the 8th house lord withdraws its "
           "punitive lessons of disease and grants longevity (Ayushya).")},
        {6, S("6th House Karma: Dispensary, Animal & Healthcare Seva (औषधि एवं रोगी सेवा)"),
         S("The 6th House is Roga Sthana (acute illness, pathogens, inflammation, and debts). Its afflictions "
           "require tangible acts of relieving others' physical pain."),
         {S("Free Medicine Distribution: Buying medicines for poor patients at a dispensary directly offsets the "
            "6th house debt of illness."),
          S("Animal Healing Seva: Feeding and treating injured street animals dissolves the karma of harm that "
            "returns as disease."),
          S("Hospital Sanitation Seva: Volunteering to clean wards or supply clean linen honours the healers and "
            "purifies the house of disease."),
          S("Loan Forgiveness / Helping Debtors: Releasing a debtor or helping someone clear a debt lightens the "
            "6th house burden of enemies and obligations.")},
         S("Healing another sentient being's wounds dissolves the prarabdha karma that manifests as bodily disease "
           "in your own physical frame.")}};
    // The rows keep the 8th house ahead of the 6th, so a caller that displays them as they come
    // shows the heavier subject of death and chronic suffering first. Sorting by number would need
    // a copy, since the returned list is const.
    return sevas;
}

// Returns seven cards for three divisional charts, grouped by chart: D6 at indexes 0 and 1, D8 at
// 2 and 3, D30 at 4 to 6. The chart code is therefore not a unique key, and a lookup that stops at
// the first "D30" would show the metabolic card and miss the neurological and degenerative ones.
// D60 has no card here; its texts come from d60KarmaTexts(). Codes should be compared for
// equality, as "D6" is also the beginning of "D60".
const QList<PredictionCardTexts> &predictionCards()
{
    // Columns are, by position, the chart code, the chart name, the English title, the Hindi
    // title, the manifestations, the affected tissues, then the remedies: herbs, bead, mantra and
    // charity. Those last four are plain strings side by side, so a swapped pair compiles and
    // simply appears under the wrong label. All seven cards currently have four manifestations and
    // three tissues, but both are ordinary lists and nothing fixes those lengths.
    static const QList<PredictionCardTexts> cards = {
        {S("D6"), S("D6 Shashtamsha"), S("Acute Immune Friction, Febrile Reactions & Pathogenic Defense"),
         S("षष्ठांश प्रतिरक्षण, तीव्र संक्रामक रोग एवं ज्वर विकार फल"),
         {S("Acute viral and bacterial inflammatory pyrexia with rapid fever spikes (>102°F)"),
          S("Susceptibility to seasonal influenza, rhinovirus, and sudden upper respiratory catarrh"),
          S("Post-viral fatigue and delayed lymphatic drainage during D6 dusthana transits"),
          S("Episodic inflammatory surges in mucous membranes and mucosal linings")},
         {S("Rasa Dhatu (Lymphatic Plasma)"), S("Rakta Dhatu (Blood Cells)"), S("White Blood Cell Reserves")},
         S("Daily intake of freshly pressed Guduchi (Giloy) juice with raw turmeric; decoction of Tulsi, black "
           "pepper, and dry ginger (Sunthi)."),
         S("Consecrated 10 Mukhi Rudraksha (Mahavishnu Immunity Armor) to stabilize autonomic bio-currents."),
         S("Maha Mrityunjaya Mantra (Om Tryambakam Yajamahe...) 108 times at sunrise."),
         S("Anna Daanam (feeding nutritious meals to hospital patients and pilgrims) on Tuesdays and Saturdays.")},
        {S("D6"), S("D6 Shashtamsha"), S("Digestive Agni, Hepato-Biliary Flare-ups & Enteric Inflammation"),
         S("षष्ठांश पाचक अग्नि, पित्त प्रकोप एवं उदर शोथ फल"),
         {S("Hyperacidity and gastric lining erosion with burning epigastric pain"),
          S("Bile reflux, gallbladder sludge, and hepatic heat after rich or fried meals"),
          S("Ulcerative flare-ups in the duodenum or colon during Pitta seasons"),
          S("Enteric infections and food-borne inflammation of the small intestine")},
         {S("Pachaka Pitta (Digestive Fire)"), S("Rakta Dhatu (Hepatic Blood)"), S("Mucosal Lining of the Gut")},
         S("Avipattikar Churna after meals; Amla juice in the morning; coriander and fennel seed infusion through "
           "the day."),
         S("Consecrated 3 Mukhi Rudraksha (Agni Swarupa) to regulate digestive fire and cool inflammatory heat."),
         S("Om Angarakaya Namah 108 times on Tuesdays with Hanuman Chalisa."),
         S("Donating cooling foods, buttermilk, and water at public places in summer months.")},
        {S("D8"), S("D8 Ashtamsha"), S("Surgical Interventions, Scalpel Incisions & Accidental Trauma Vigilance"),
         S("अष्टांश शल्यक्रिया, आघात एवं आकस्मिक संकट फल (शस्त्र प्रयोग)"),
         {S("Susceptibility to emergency surgical procedures and invasive incisions"),
          S("Accidental trauma, lacerations, and injuries from vehicles or machinery"),
          S("Haemorrhage risk and slow clotting after cuts or operations"),
          S("Post-operative complications and delayed wound healing")},
         {S("Mamsa Dhatu (Muscle Tissue)"), S("Rakta Dhatu (Blood & Clotting)"), S("Connective Tissue & Fascia")},
         S("Warm turmeric milk for wound healing; Triphala Guggulu and Guduchi for post-operative "
           "recovery under guidance."),
         S("Consecrated 3 Mukhi and 11 Mukhi Rudraksha (Agni and Hanuman protection) against sudden trauma."),
         S("Hanuman Chalisa daily and Om Kram Kreem Kraum Sah Bhaumaya Namah 108 times on Tuesdays."),
         S("Voluntary blood donation and sponsoring first-aid kits for ambulances and accident wards.")},
        {S("D8"), S("D8 Ashtamsha"), S("Longevity Foundation, Spinal Degeneration & Chronic Bone Marrow Stress"),
         S("अष्टांश आयुर्वेद, संधि-अस्थि संक्षय एवं मज्जा रक्षण फल"),
         {S("Premature degenerative disc disease and lumbar radiculopathy"),
          S("Cartilage thinning and early osteoarthritis of the knees and hips"),
          S("Bone density loss and marrow fatigue under prolonged stress"),
          S("Chronic fatigue of the skeletal frame with slow recovery")},
         {S("Asthi Dhatu (Bone Tissue)"), S("Majja Dhatu (Bone Marrow & Nerves)"), S("Spinal Cartilage")},
         S("Ashwagandha and Shatavari with warm milk at night; sesame oil Abhyanga; calcium-rich ragi and sesame "
           "in the diet."),
         S("Consecrated 7 Mukhi Rudraksha (Shani protection) to steady bone and joint vitality."),
         S("Om Sham Shanaishcharaya Namah 108 times on Saturdays with Shani Stotra."),
         S("Donating blankets, footwear, and walking aids to elderly labourers on Saturdays.")},
        {S("D30"), S("D30 Trimshamsha"),
         S("Hereditary & Genetic Metabolic Afflictions (Madhumeha & Endocrine Arishta)"),
         S("त्रिंशांश आनुवंशिक, चयापचय एवं अंतःस्रावी दोष फल (मधुमेह अरिष्ट)"),
         {S("Inherited tendency toward insulin resistance and Type 2 diabetes (Madhumeha)"),
          S("Hepatic steatosis and sluggish fat metabolism"),
          S("Thyroid and endocrine imbalance running in the family line"),
          S("Diabetic microvascular stress in the eyes, kidneys, and nerves")},
         {S("Meda Dhatu (Adipose Tissue)"), S("Pancreatic Islets"), S("Endocrine Glands")},
         S("Gudmar, Jamun seed and Karela juice in the morning; turmeric with Amla; a low-glycemic satvik diet."),
         S("Consecrated 5 Mukhi Rudraksha (Kalagni Rudra) to regulate metabolic rhythm."),
         S("Om Brim Brihaspataye Namah 108 times on Thursdays."),
         S("Donating turmeric, gram dal, and fruit to diabetic patients' clinics on Thursdays.")},
        {S("D30"), S("D30 Trimshamsha"),
         S("Neurological, Cognitive & Neurodevelopmental Vulnerability (ASD, Speech Delay, Epilepsy)"),
         S("त्रिंशांश नाड़ी, संज्ञानात्मक तंत्रिका, वाक् दोष एवं अपस्मार फल"),
         {S("Sensory overload and neurodevelopmental processing differences"),
          S("Delayed speech articulation and stammering"),
          S("Lowered convulsive thresholds (Apasmara) under stress or sleep loss"),
          S("Autonomic nervous hyperarousal and anxiety")},
         {S("Majja Dhatu (Nervous Tissue)"), S("Prana Vata (Cerebral Currents)"), S("Tarpaka Kapha (Brain Fluids)")},
         S("Brahmi Ghrita and Shankhpushpi under guidance; Jatamansi at night; head massage with Brahmi oil."),
         S("Consecrated 4 Mukhi Rudraksha (Brahma Swarupa) to steady neural pathways and speech."),
         S("Om Bum Budhaya Namah and Saraswati Vandana 108 times on Wednesdays."),
         S("Supporting special-needs schools and speech therapy for children of poor families.")},
        {S("D30"), S("D30 Trimshamsha"), S("Chronic Degenerative Miseries, Neuromuscular Atrophy & Vata Paralysis"),
         S("त्रिंशांश असाध्य चिरकालिक व्याधि, वात पंगुता एवं अरिष्ट फल"),
         {S("Progressive neuromuscular rigidity and wasting (Kshaya)"),
          S("Tremors and slowed movement in later life"),
          S("Chronic joint ankylosis and stiffness"),
          S("Long-standing ailments that resist quick conventional relief")},
         {S("Mamsa Dhatu (Muscle Tissue)"), S("Majja Dhatu (Nerves)"), S("Vyana Vata (Circulating Currents)")},
         S("Dashamoola decoction, Ashwagandha and Bala with warm milk; daily Abhyanga with Mahanarayan Taila."),
         S("Consecrated 7 Mukhi and 11 Mukhi Rudraksha for Shani relief and nervous strength."),
         S("Shani Stotra and Om Namah Shivaya 108 times on Saturdays."),
         S("Serving the disabled and donating wheelchairs or physiotherapy sessions on Saturdays.")}};
    // Bead advice in the cards is free text and not a reference into rudrakshaTable(). The D8
    // trauma card, for example, names an 11 Mukhi bead, which has no row there, so a lookup from
    // card to bead table can come back empty. Changes to the wording of a bead in one table do not
    // carry over to the other.
    return cards;
}

#undef S

} // namespace vt::medical
