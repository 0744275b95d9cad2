// The user manual's content, in English and in Hindi. Both languages hold the
// same categories and sections in the same order with the same bullet counts.
#include "widgets/user_manual_dialog.h"

#include "build_config.h"

namespace vt {

namespace {

using S = ManualSection;

// The one version of the program, from the build.
QString programVersion() { return QString::fromLatin1(build::kVersion); }

// Turns literals into bullet strings, one per array element, in the order written; nothing is
// dropped, sorted or deduplicated. The comma decides where a bullet ends, because the language
// joins neighbouring literals before the call. The first call in kEnglish holds six literals but
// only three commas' worth of elements, so it yields three bullets. Leaving out a comma between
// two bullets still compiles and silently fuses them, which also shifts the bullet count against
// the other language. The joining adds no space, so a wrapped line needs its own trailing one, as
// in "a place is " followed by "found even".
QStringList L(std::initializer_list<const char *> items) {
    // Starts empty, so an empty argument list gives an empty list of bullets. Passed on to sec,
    // that is still a present value and not the same as leaving the bullets out, which gives
    // nullopt.
    QStringList out;
    // Each literal is decoded from UTF-8 because the Hindi bullets, and English ones such as the
    // Dasha Sambandha bullet with its long dash, hold characters outside ASCII. That dash is three
    // bytes in the source and must become one character; a Latin-1 conversion would make three
    // wrong ones of it. The conversion copies the text, so the strings do not depend on the
    // initializer list, whose array is gone once the expression in the table ends.
    for (const char *i : items) out << QString::fromUtf8(i);
    // Handed back by value without a deep copy of the strings. In the tables the result goes
    // straight into the last parameter of sec, where it is wrapped in the optional.
    return out;
}

// Builds one section of a chapter. The bullets are optional because some sections are a heading
// and a paragraph only: in each language the D60 section, the one on opening the vargas, the
// Tridosha and Ojas section and the Jamakkol section pass two arguments and so carry nullopt.
// Every other section passes the result of L. When a section gains or loses its bullets in one
// language, the same section in the other table has to follow, since no code here compares the
// two.
S sec(const char *title, const char *body, std::optional<QStringList> bullets = std::nullopt) {
    // The values are matched to the fields of ManualSection by position, not by name. Title and
    // body are both strings, so a swap here, or a reordering of those two fields in the struct,
    // would still compile and would exchange heading and paragraph in every section of both
    // languages. The bullets are a by-value parameter that is not used again, so moving them
    // avoids another copy; moving an empty optional leaves the section's optional empty as well.
    return {QString::fromUtf8(title), QString::fromUtf8(body), std::move(bullets)};
}

// Builds one chapter from its heading, its subtitle, an icon name and its sections, which keep the
// order in which they are written. The chapter number is plain text inside the title, such as "4.
// " in both tables; nothing derives it from the position in the list. Inserting a chapter between
// 3 and 4 therefore means renumbering the titles after it by hand, in English and in Hindi. The
// icon name is not translated: the chapters at the same position use the same one in both tables,
// for example "healing_rounded" for the fourth.
ManualCategory cat(const char *title, const char *subtitle, const char *icon, QList<S> sections) {
    // The icon alone is read as Latin-1, one byte to one character, which suits names made of
    // ASCII letters, digits and underscores. Title and subtitle go through UTF-8 because the Hindi
    // ones are in Devanagari, where a letter takes three bytes. Changing their conversion to match
    // the icon's would turn each such letter into three wrong characters. The order of the four
    // values follows the fields of ManualCategory; the first three are all strings, so the
    // compiler would not notice an exchange among them. The section list is moved since this
    // function owns it and has no further use for it.
    return {QString::fromUtf8(title), QString::fromUtf8(subtitle), QString::fromLatin1(icon), std::move(sections)};
}

// The manual in English, chapter by chapter.
const QList<ManualCategory> kEnglish = {
        cat("1. Getting Started & Kundli Generation",
            "Accurate birth data entry, offline global atlas, and multi-style chart display.", "auto_awesome",
            {sec("Entering Birth Details (DOB, TOB, Place)",
                 "Open the Kundli tab of Veltrana and enter the name, the date of birth and the time of birth, then "
                 "choose the place from the city search. Latitude, longitude and time zone are filled in for you, and "
                 "the chart is cast the moment you press Generate.",
                 L({"Time of Birth: Enter the time shown on the birth certificate in 24-hour form; a difference of a "
                    "few minutes can move the ascendant and the divisional charts.",
                    "Offline City Database: Thousands of towns of India and the world are built in, so a place is "
                    "found even without an internet connection.",
                    "Manual Coordinates: For a village that is not listed, type the latitude, longitude and time zone "
                    "yourself; north and east are positive."})),
             sec("Chart Display Styles (North, South, East Indian)",
                 "Veltrana draws every chart in the three regional styles of India, so each astrologer can read the "
                 "chart in the form that is familiar to them:",
                 L({"North Indian (Diamond Style): The houses stay fixed and the signs move; the ascendant is always "
                    "the top diamond.",
                    "South Indian (Square Clockwise): The signs stay fixed in a square grid, Pisces at the top left, "
                    "and are read clockwise.",
                    "East Indian / Bengali Style: The signs stay fixed with Aries at the top centre and are read "
                    "anticlockwise.",
                    "Switch between the styles at any time with the North / South / Bengali buttons above every "
                    "chart."}))}),
        cat("2. 60 Divisional Charts (D1 to D60 Vargas)",
            "Complete Parashari Shodashvarga and the full 60-divisional chart hierarchy.", "grid_view_rounded",
            {sec("Significance of the 60 Varga Scheme",
                 "Each divisional chart divides every sign into equal parts and magnifies one area of life. Read "
                 "together, the vargas show how a promise of the birth chart ripens in each field of life:",
                 L({"D1 (Rashi): The body, the personality and the overall promise of the whole life.",
                    "D2 (Hora): Wealth, savings and the capacity to sustain the family.",
                    "D3 (Drekkana): Siblings, courage, initiative and short journeys.",
                    "D4 (Chaturthamsha): Property, home, vehicles and fixed assets.",
                    "D7 (Saptamsha): Children, progeny and creative legacy.",
                    "D9 (Navamsha): Marriage, the spouse, dharma and the inner strength of every planet.",
                    "D10 (Dashamsha): Career, profession, status and public achievements.",
                    "D12 (Dwadashamsha): Parents, ancestry and inherited traits.",
                    "D16 (Shodashamsha): Vehicles, comforts and everyday happiness.",
                    "D20 (Vimshamsha): Spiritual practice, devotion and upasana.",
                    "D24 (Chaturvimshamsha / Siddhamsa): Education, learning and academic success.",
                    "D27 (Saptavimshamsha / Bhamsha): Strengths and weaknesses, stamina and resilience.",
                    "D30 (Trimshamsha): Misfortunes, illnesses and hidden troubles.",
                    "D40 (Khavedamsha): Auspicious and inauspicious effects from the maternal line.",
                    "D45 (Akshavedamsha): Character, conduct and the paternal legacy.",
                    "D60 (Shashtiamsha): The karma of past lives and the final verdict on every planet."})),
             sec("Shashtiamsha (D60) — Supreme Arbiter of Destiny",
                 "Parashara allocates the highest weight (4 Rupas) to D60. When a planet is debilitated or afflicted "
                 "in D1 but exalted or dignified in D60, the native receives sudden divine intervention and "
                 "redemption in that planet's periods."),
             sec("Accessing All 60 Vargas",
                 "Choose \"Varga Charts (D1-D60)\" in the sidebar to browse every divisional chart of the active "
                 "chart, or open the Divisional module of a chart to study one varga with its planet table and "
                 "deity of each part.")}),
        cat("3. Dasha Systems (Vimshottari & 18 Dasha Models)",
            "120-year Vimshottari dasha, active bhukti analysis, and 18 classical timing systems.", "timelapse_rounded",
            {sec("Vimshottari Dasha Engine",
                 "The Vimshottari cycle of 120 years begins from the nakshatra of the Moon at birth. Veltrana "
                 "calculates it to three levels and marks the period running today:",
                 L({"Mahadasha: Major planetary period (Ketu 7y, Venus 20y, Sun 6y, Moon 10y, Mars 7y, Rahu 18y, "
                    "Jupiter 16y, Saturn 19y, Mercury 17y).",
                    "Antardasha (Bhukti): The sub-period of each planet within the Mahadasha, in the same order and "
                    "in proportion to its years.",
                    "Pratyantardasha: The third level, which narrows the timing of an event down to weeks.",
                    "Dasha Sambandha: The angular relation of the dasha lord and the bhukti lord — Kendra/Trikona "
                    "placements bring ease, while 6/8 Shadashtaka or 2/12 Dwirdwadasa placements bring friction."})),
             sec("18 Specialized Dasha Systems",
                 "Besides Vimshottari, the Dasha module computes the classical conditional and sign-based systems, so "
                 "that the timing of an event can be confirmed by more than one method:",
                 L({"Yogini Dasha: A 36-year cycle of eight Yoginis, valued for quick confirmation of events.",
                    "Ashtottari Dasha: A 108-year cycle applied when Rahu stands in a kendra or trikona from the lord "
                    "of the ascendant.",
                    "Jaimini Chara Dasha: Sign-based periods of the Jaimini system, read from the ascendant and the "
                    "chara karakas.",
                    "Kalachakra, Moola Dasha, Shodashottari, Dwisaptati Sama and the other conditional systems are "
                    "available in the same table."}))}),
        cat("4. Vedic Medical Astrology & Ayur-Jyotish",
            "Tridosha analysis, Kalpurush anatomy, D1/D6/D8/D30/D60 disease triangulation, and 4-tier regimens.",
            "healing_rounded",
            {sec("Ayur-Jyotish Foundation (Tridosha & Ojas)",
                 "Medical astrology joins Jyotish with Ayurveda: every planet and sign carries Vata, Pitta or Kapha, "
                 "and the balance of the three doshas in the chart describes the constitution (Prakriti). The "
                 "strength of the ascendant, its lord and the Moon shows the reserve of vitality (Ojas)."),
             sec("12 Kalpurush Anatomical Zones",
                 "The twelve houses of the cosmic person (Kalpurush) map the human body from head to feet:",
                 L({"House 1 (Aries): Head, brain and the face.", "House 2 (Taurus): Face, mouth, teeth, throat and eyes.",
                    "House 3 (Gemini): Shoulders, arms, hands and the lungs.",
                    "House 4 (Cancer): Chest, breasts and the heart region.",
                    "House 5 (Leo): Heart, stomach and the upper abdomen.",
                    "House 6 (Virgo): Intestines, digestion and the immune system.",
                    "House 7 (Libra): Kidneys, lower back and the bladder.",
                    "House 8 (Scorpio): Reproductive organs and chronic, hidden ailments.",
                    "House 9 (Sagittarius): Hips, thighs and the liver.", "House 10 (Capricorn): Knees, joints and bones.",
                    "House 11 (Aquarius): Calves, ankles and the circulation.",
                    "House 12 (Pisces): Feet, sleep and the lymphatic system."})),
             sec("Multi-Varga Triangulation (D1, D6, D8, D30, D60)",
                 "A disease is indicated with confidence only when several divisional charts agree. The medical "
                 "module reads five charts together:",
                 L({"D1 (Annamaya Kosha): The physical body and the afflictions visible in the birth chart.",
                    "D6 (Shashtamsha): Diseases, their nature and the ability to recover.",
                    "D8 (Ashtamsha): Chronic conditions, surgeries and sudden crises.",
                    "D30 (Trimshamsha): Inherited weaknesses and misfortunes that strike the body.",
                    "D60 (Shashtiamsha): The karmic root of an illness and its final outcome."})),
             sec("Targeted Clinical Diagnostics (Autism, Speech Delay, Epilepsy)",
                 "Specific combinations are checked for developmental and neurological conditions and for the major "
                 "organ systems:",
                 L({"Autism Spectrum: Mercury and the Moon afflicted together with the third and fifth houses and their "
                    "lords.",
                    "Speech Delay: An afflicted second house, its lord and Mercury, often with Saturn or Rahu "
                    "aspecting.",
                    "Epilepsy / Seizures: The Moon and Mercury afflicted by Rahu, Ketu or Mars together with a weak "
                    "ascendant.",
                    "Cardiovascular, hepatic, metabolic and renal conditions are traced through the Sun, Jupiter, "
                    "Venus and the fifth, sixth and seventh houses."})),
             sec("Integrated 4-Tier Prescriptive Regimen",
                 "For each weak point the module suggests four layers of support that work together with, never in "
                 "place of, medical care:",
                 L({"1. Rudraksha Bio-Magnetics: The bead of the afflicted planet, worn on a Monday or on the weekday "
                    "of that planet after purification.",
                    "2. Sacred Healing Mantras: The Dhanvantari mantra and the beej mantra of the planet, recited "
                    "daily.",
                    "3. Karmic Dana (Charity): Gifts of the planet's grains, colours or metals on its weekday.",
                    "4. Ayurvedic Lifestyle (Aahar-Vihar): Diet, daily routine and season-wise habits that calm the "
                    "excess dosha."}))}),
        cat("5. Classical Parashari Yogas & Karma",
            "Pancha Mahapurusha, Raja, Dhana, and Vipareeta Yogas plus D1 vs D60 karmic balance.", "psychology_rounded",
            {sec("Automated Yoga Engine",
                 "The Yogas module searches the chart for the classical combinations and lists each "
                 "with its strength, formula and remedy:",
                 L({"Pancha Mahapurusha Yogas: Ruchaka, Bhadra, Hamsa, Malavya and Shasha, formed by Mars, Mercury, "
                    "Jupiter, Venus or Saturn in its own or exaltation sign in a kendra.",
                    "Raja Yogas: Lords of kendras and trikonas joined by conjunction, aspect or exchange.",
                    "Dhana Yogas: Connections between the lords of the 2nd, 5th, 9th and 11th houses that bring wealth.",
                    "Vipareeta Raja Yogas: Lords of the 6th, 8th and 12th houses placed in each other's houses, rising "
                    "through adversity.",
                    "Neechabhanga Raja Yoga: The cancellation of a planet's debilitation, which turns weakness into "
                    "extraordinary strength."})),
             sec("D1 vs D60 Comparative Karmic Balance (Sanchita vs Prarabdha)",
                 "Every planet is compared between the birth chart and the Shashtiamsha to see whether the promise of "
                 "this life is supported or opposed by the karma brought from before:",
                 L({"The D1 chart shows Prarabdha karma, the portion of karma that ripens in this life.",
                    "The D60 chart shows Sanchita karma, the store of karma accumulated over many lives.",
                    "A planet afflicted in D1 but strong in D60 recovers: its hardships turn into grace in its periods.",
                    "A planet exalted in D1 but devastated in D60 gives outward success that does not bring lasting "
                    "contentment."}))}),
        cat("6. Lal Kitab System & Varshphal",
            "35-year Lal Kitab dasha, ancestral debts (Rin), and annual Tajika solar returns.", "menu_book_rounded",
            {sec("Lal Kitab System Principles",
                 "Lal Kitab reads the planets by house, with Aries always as the first house, and prescribes simple, "
                 "inexpensive remedies (upay):",
                 L({"Blind & Dharmi Planets: A blind chart (Andha Teva) gives confused results, while dharmi planets "
                    "never harm the native.",
                    "Sleeping Houses (Soi Rashi): A house that no planet aspects stays asleep until its planet is "
                    "awakened.",
                    "35-Year Lal Kitab Dasha: The fixed cycle of planetary years of the Lal Kitab system.",
                    "Ancestral Debts (Rin): Nine debts such as Pitra Rin and Matri Rin, with the remedy the whole "
                    "family performs together."})),
             sec("Varshphal (Tajika Solar Return)",
                 "The annual chart is cast for the moment the Sun returns to its birth longitude and is read with the "
                 "rules of the Tajika system:",
                 L({"Muntha: The point that moves one sign each year from the ascendant and shows the focus of the year.",
                    "Varsheshwar (Year Lord): The strongest of the five office-bearers, who rules the year.",
                    "16 Tajika Yogas: Ithasala, Ishrafa, Nakta, Yamaya and the other aspects of the annual chart.",
                    "50+ Sahams: Sensitive points such as Punya Saham and Vivaha Saham for the events of the year."}))}),
        cat("7. Horary (Prashna) & Jamakkol Arudham",
            "Instant horary chart casting, query success analysis, and traditional Jamakkol.", "psychology_alt_rounded",
            {sec("Prashna (Horary) Casting",
                 "A horary chart is cast for the moment the question is asked and answers it without a birth chart:",
                 L({"Real-Time Casting: The chart is cast for the present minute at your location with one click.",
                    "Karya Siddhi: The lords of the ascendant and of the house of the question show whether the "
                    "matter will succeed.",
                    "Moon's Position: The Moon shows the mind of the querent and the course the matter will take."})),
             sec("Jamakkol Arudham",
                 "South Indian horary method using 8 daily divisions (Yamas), Udhayam, Aarudham, and the obstructive "
                 "Kavippu planet to deliver pinpoint answers.")}),
        cat("8. Famous Personalities Vault",
            "Curated research archive of 15,000+ verified historical, scientific, and global horoscopes.",
            "person_search_rounded",
            {sec("15,000+ Natal Chart Research Archive",
                 "The archive holds thousands of verified horoscopes taken from an older public collection of birth "
                 "data, each ready to open as a chart with one click:",
                 L({"Categories: World leaders, scientists, spiritual masters, artists and innovators.",
                    "Fast Search: Find a chart by name, profession or birth place as you type.",
                    "Astrological Research: Compare the charts of people with similar lives to test a yoga or a "
                    "dasha rule."}))}),
        cat("9. Remedial Science (Rudraksha, Mantras, Dana)",
            "Scientific rationale and traditional rules for bio-magnetic, vocal, and karmic remedies.", "stars_rounded",
            {sec("Scientific Rationale of Rudraksha Beads",
                 "Rudraksha beads are said to act on the body through their bio-electric and magnetic properties; "
                 "tradition assigns each number of faces (mukhi) to a planet:",
                 L({"1 & 12 Mukhi (Sun): Confidence, leadership and the health of the heart and eyes.",
                    "2 Mukhi (Moon): Emotional balance, peace of mind and harmony in relationships.",
                    "3 Mukhi (Mars): Energy, courage and relief from past-life guilt.",
                    "4 Mukhi (Mercury): Speech, memory and learning.",
                    "5 Mukhi (Jupiter): Wisdom, health and protection; the most widely worn bead.",
                    "6 Mukhi (Venus): Love, beauty, artistic talent and comfort.",
                    "7 & 14 Mukhi (Saturn): Relief from Sade Sati, delays and chronic suffering.",
                    "8 Mukhi (Rahu): Removal of obstacles and sudden reversals.",
                    "9 Mukhi (Ketu): Spiritual protection, fearlessness and inner strength."})),
             sec("Vedic Mantras & Karmic Dana",
                 "Mantra and charity are the most accessible remedies; their effect depends on regularity and on the "
                 "right time:",
                 L({"Timing: Begin on the weekday of the planet, in its hora, during the waxing Moon.",
                    "Mantra Japa: Daily repetition (108 times) of the assigned seed mantra cleanses the subtle "
                    "aura."}))}),
        cat("10. Reports, PDF Export & Printing",
            "One-click client-ready PDF generation and publication-grade printable dossiers.", "print_rounded",
            {sec("Client-Ready Dossiers & Certified Printing",
                 "Veltrana prepares complete reports for your clients as self-contained pages that open in the "
                 "browser, ready to print or to keep as PDF:",
                 L({"Print Medical Report (PDF): The button of the Medical Astrology tab prints the full health "
                    "analysis.",
                    "Print Complete Kundli: The print studio builds the master dossier with your name and logo on "
                    "every page.",
                    "Save as PDF: Choose \"Save as PDF\" in the print dialog of the system to keep a copy or send it "
                    "to a client."}))}),
};

// The same chapters in Hindi.
const QList<ManualCategory> kHindi = {
        cat("1. शुरुआत एवं जन्म कुंडली निर्माण",
            "सटीक जन्म विवरण प्रविष्टि, ऑफ़लाइन नगर एटलस एवं बहु-शैलियों में चक्र प्रदर्शन।", "auto_awesome",
            {sec("सटीक जन्म विवरण कैसे दर्ज करें (Date, Time, Place of Birth)",
                 "वेल्ट्राना का कुंडली टैब खोलें, नाम, जन्म तिथि और जन्म समय लिखें तथा नगर खोज से जन्म स्थान चुनें। "
                 "अक्षांश, देशांतर और समय क्षेत्र अपने-आप भर जाते हैं और बटन दबाते ही कुंडली बन जाती है।",
                 L({"जन्म समय (Time of Birth): जन्म प्रमाणपत्र का समय 24-घंटे के रूप में लिखें; कुछ मिनट का अंतर भी "
                    "लग्न और वर्ग कुंडलियों को बदल सकता है।",
                    "ऑफ़लाइन नगर डेटाबेस (Offline City Database): भारत और विश्व के हज़ारों नगर पहले से उपलब्ध हैं, "
                    "इसलिए इंटरनेट के बिना भी स्थान मिल जाता है।",
                    "मैनुअल निर्देशांक (Manual Coordinates): सूची में न मिलने वाले गाँव के लिए अक्षांश, देशांतर और "
                    "समय क्षेत्र स्वयं लिखें; उत्तर और पूर्व धनात्मक हैं।"})),
             sec("कुंडली चक्र शैलियाँ (North, South, East Indian)",
                 "वेल्ट्राना हर कुंडली को भारत की तीनों क्षेत्रीय शैलियों में दिखाता है, ताकि प्रत्येक ज्योतिषी अपनी "
                 "परिचित शैली में कुंडली पढ़ सके।",
                 L({"उत्तर भारतीय (Diamond Style): भाव स्थिर रहते हैं और राशियाँ बदलती हैं; लग्न सदा ऊपर के हीरे में "
                    "होता है।",
                    "दक्षिण भारतीय (Square Clockwise): राशियाँ वर्गाकार जाल में स्थिर रहती हैं, मीन ऊपर बाईं ओर, और "
                    "दक्षिणावर्त पढ़ी जाती हैं।",
                    "पूर्व भारतीय / बंगाली शैली: मेष ऊपर मध्य में स्थिर रहता है और राशियाँ वामावर्त पढ़ी जाती हैं।",
                    "हर कुंडली के ऊपर दिए North / South / Bengali बटनों से कभी भी शैली बदलें।"}))}),
        cat("2. 60 वर्ग चक्र एवं षष्ट्यंश (D1-D60)",
            "महर्षि पराशर प्रतिपादित षोडशवर्ग एवं सम्पूर्ण 60 वर्ग कुंडलियों का गहन अध्ययन।", "grid_view_rounded",
            {sec("सम्पूर्ण 60 वर्ग चक्रों का महत्व (Varga System)",
                 "प्रत्येक वर्ग कुंडली हर राशि को समान भागों में बाँटकर जीवन के एक क्षेत्र को विस्तार से दिखाती है। "
                 "सभी वर्ग मिलकर बताते हैं कि जन्म कुंडली का वचन जीवन के किस क्षेत्र में कैसे फलित होगा।",
                 L({"D1 (राशि): शरीर, व्यक्तित्व और सम्पूर्ण जीवन का मूल वचन।",
                    "D2 (होरा): धन, संचय और परिवार के पालन की सामर्थ्य।",
                    "D3 (द्रेष्काण): भाई-बहन, साहस, पराक्रम और छोटी यात्राएँ।",
                    "D4 (चतुर्थांश): भूमि, भवन, वाहन और अचल संपत्ति।",
                    "D7 (सप्तमांश): संतान, वंश और सृजनात्मक विरासत।",
                    "D9 (नवमांश): विवाह, जीवनसाथी, धर्म और हर ग्रह का आंतरिक बल।",
                    "D10 (दशमांश): करियर, व्यवसाय, पद और सार्वजनिक उपलब्धियाँ।",
                    "D12 (द्वादशांश): माता-पिता, पूर्वज और पैतृक गुण।",
                    "D16 (षोडशांश): वाहन, सुख-सुविधाएँ और दैनिक प्रसन्नता।",
                    "D20 (विंशांश): साधना, भक्ति और उपासना।",
                    "D24 (चतुर्विंशांश / सिद्धांश): शिक्षा, विद्या और शैक्षिक सफलता।",
                    "D27 (सप्तविंशांश / भांश): बल और दुर्बलता, सहनशक्ति और दृढ़ता।",
                    "D30 (त्रिंशांश): दुर्भाग्य, रोग और छिपी परेशानियाँ।",
                    "D40 (खवेदांश): मातृ पक्ष से मिलने वाले शुभ-अशुभ फल।",
                    "D45 (अक्षवेदांश): चरित्र, आचरण और पितृ पक्ष की विरासत।",
                    "D60 (षष्ट्यंश): पूर्व जन्मों का कर्म और हर ग्रह का अंतिम निर्णय।"})),
             sec("षष्ट्यंश (D60) — भाग्य का सर्वोच्च निर्णायक",
                 "महर्षि पराशर ने D60 को सर्वाधिक भार (4 रूप) दिया है। जब कोई ग्रह D1 में नीच या पीड़ित हो परंतु "
                 "D60 में उच्च या बलवान हो, तो जातक को उस ग्रह की दशा में अचानक दैवी सहायता और उद्धार मिलता है।"),
             sec("वर्ग चक्र कैसे देखें?",
                 "सक्रिय कुंडली के सभी वर्ग चक्र देखने के लिए साइडबार में \"Varga Charts (D1-D60)\" चुनें, या किसी "
                 "एक वर्ग को उसकी ग्रह तालिका और प्रत्येक भाग के देवता सहित पढ़ने के लिए कुंडली का Divisional मॉड्यूल "
                 "खोलें।")}),
        cat("3. दशा प्रणाली (विंशोत्तरी एवं 18 दशाएं)",
            "120-वर्षीय विंशोत्तरी दशा, सक्रिय भुक्ति, प्रत्यंतर्दशा एवं 18 विशिष्ट दशा प्रणालियाँ।", "timelapse_rounded",
            {sec("विंशोत्तरी दशा (Vimshottari Dasha Engine)",
                 "120 वर्षों का विंशोत्तरी चक्र जन्म के समय चंद्रमा के नक्षत्र से आरंभ होता है। वेल्ट्राना इसे तीन "
                 "स्तरों तक निकालता है और आज चल रही अवधि को चिह्नित करता है।",
                 L({"महादशा (Mahadasha): ग्रहों की मुख्य अवधि (केतु 7 वर्ष, शुक्र 20, सूर्य 6, चंद्र 10, मंगल 7, "
                    "राहु 18, गुरु 16, शनि 19, बुध 17 वर्ष)।",
                    "अंतर्दशा (Bhukti): महादशा के भीतर प्रत्येक ग्रह की उप-अवधि, उसी क्रम में और उसके वर्षों के अनुपात में।",
                    "प्रत्यंतर्दशा: तीसरा स्तर, जो किसी घटना के समय को सप्ताहों तक सीमित कर देता है।",
                    "दशा संबंध (Dasha Sambandha): दशानाथ और भुक्तिनाथ का परस्पर कोण — केंद्र/त्रिकोण शुभ फल देते हैं, "
                    "जबकि 6/8 षडाष्टक या 2/12 द्विर्द्वादश संबंध बाधा लाते हैं।"})),
             sec("18 बहु-दशा प्रणालियाँ (Multi-Dasha Systems)",
                 "विंशोत्तरी के अतिरिक्त दशा मॉड्यूल शास्त्रीय सशर्त और राशि-आधारित प्रणालियाँ भी निकालता है, ताकि किसी "
                 "घटना के समय की पुष्टि एक से अधिक विधियों से हो सके।",
                 L({"योगिनी दशा (Yogini Dasha): आठ योगिनियों का 36-वर्षीय चक्र, घटनाओं की शीघ्र पुष्टि के लिए उपयोगी।",
                    "अष्टोत्तरी दशा: 108 वर्षों का चक्र, जो तब लागू होता है जब राहु लग्नेश से केंद्र या त्रिकोण में हो।",
                    "जैमिनी चर दशा: जैमिनी पद्धति की राशि-आधारित दशाएँ, लग्न और चर कारकों से पढ़ी जाती हैं।",
                    "कालचक्र, मूल दशा, षोडशोत्तरी, द्विसप्तति सम तथा अन्य सशर्त दशाएँ भी उसी तालिका में उपलब्ध हैं।"}))}),
        cat("4. चिकित्सा ज्योतिष एवं आयुर्वेद (Medical Astrology)",
            "त्रिदोष प्रकृति, कालपुरुष अंग मानचित्र, D6/D8/D30/D60 बहु-वर्ग रोग निदान एवं चतुर्विधिक उपाय।",
            "healing_rounded",
            {sec("आयुर्वेद-ज्योतिष सम्मिश्रण (Tridosha & Ojas)",
                 "चिकित्सा ज्योतिष ज्योतिष को आयुर्वेद से जोड़ता है: प्रत्येक ग्रह और राशि वात, पित्त या कफ से जुड़ी है, "
                 "और कुंडली में तीनों दोषों का संतुलन जातक की प्रकृति बताता है। लग्न, लग्नेश और चंद्रमा का बल जीवनी "
                 "शक्ति (ओज) का भंडार दिखाता है।"),
             sec("कालपुरुष के 12 शारीरिक क्षेत्र (12 Kalpurush Zones)",
                 "कालपुरुष के बारह भाव सिर से पैर तक मानव शरीर का मानचित्र हैं।",
                 L({"प्रथम भाव (मेष): सिर, मस्तिष्क और चेहरा।", "द्वितीय भाव (वृषभ): मुख, दाँत, गला और नेत्र।",
                    "तृतीय भाव (मिथुन): कंधे, भुजाएँ, हाथ और फेफड़े।", "चतुर्थ भाव (कर्क): छाती, स्तन और हृदय क्षेत्र।",
                    "पंचम भाव (सिंह): हृदय, आमाशय और ऊपरी उदर।", "षष्ठ भाव (कन्या): आँतें, पाचन और रोग प्रतिरोधक क्षमता।",
                    "सप्तम भाव (तुला): गुर्दे, कमर का निचला भाग और मूत्राशय।",
                    "अष्टम भाव (वृश्चिक): जननांग और दीर्घकालिक, छिपे हुए रोग।",
                    "नवम भाव (धनु): कूल्हे, जाँघें और यकृत।", "दशम भाव (मकर): घुटने, जोड़ और हड्डियाँ।",
                    "एकादश भाव (कुंभ): पिंडलियाँ, टखने और रक्त संचार।",
                    "द्वादश भाव (मीन): पैर, निद्रा और लसीका तंत्र।"})),
             sec("बहु-वर्ग रोग त्रिकोणीयकरण (D1, D6, D8, D30, D60)",
                 "किसी रोग का विश्वसनीय संकेत तभी माना जाता है जब कई वर्ग कुंडलियाँ सहमत हों। चिकित्सा मॉड्यूल पाँच "
                 "कुंडलियों को एक साथ पढ़ता है।",
                 L({"D1 (अन्नमय कोश): स्थूल शरीर और जन्म कुंडली में दिखने वाले कष्ट।",
                    "D6 (षष्ठांश): रोग, उनकी प्रकृति और स्वस्थ होने की क्षमता।",
                    "D8 (अष्टमांश): दीर्घकालिक रोग, शल्य क्रिया और आकस्मिक संकट।",
                    "D30 (त्रिंशांश): वंशानुगत दुर्बलताएँ और शरीर पर आने वाले दुर्भाग्य।",
                    "D60 (षष्ट्यंश): रोग का कार्मिक मूल और उसका अंतिम परिणाम।"})),
             sec("विशेष व्याधि निदान (Autism, Speech Delay, Epilepsy, Heart etc.)",
                 "विकास और तंत्रिका तंत्र से जुड़ी अवस्थाओं तथा प्रमुख अंग तंत्रों के लिए विशेष योग जाँचे जाते हैं।",
                 L({"ऑटिज़्म (Autism Spectrum): बुध और चंद्रमा का तृतीय व पंचम भाव तथा उनके स्वामियों के साथ पीड़ित होना।",
                    "वाणी में विलंब (Speech Delay): पीड़ित द्वितीय भाव, उसका स्वामी और बुध, प्रायः शनि या राहु की दृष्टि के साथ।",
                    "मिर्गी (Epilepsy / Seizures): चंद्रमा और बुध पर राहु, केतु या मंगल का प्रभाव तथा निर्बल लग्न।",
                    "हृदय, यकृत, चयापचय और गुर्दे के रोग सूर्य, गुरु, शुक्र तथा पंचम, षष्ठ और सप्तम भाव से देखे जाते हैं।"})),
             sec("चतुर्विधिक एकीकृत उपचार (4-Tier Medical Prescriptions)",
                 "प्रत्येक दुर्बल बिंदु के लिए मॉड्यूल सहायता की चार परतें सुझाता है, जो चिकित्सा के साथ चलती हैं, उसके "
                 "स्थान पर कभी नहीं।",
                 L({"1. रुद्राक्ष बायो-मैग्नेटिक्स: पीड़ित ग्रह का रुद्राक्ष, शुद्धि के बाद सोमवार या उस ग्रह के वार को धारण करें।",
                    "2. पवित्र आरोग्य मंत्र: धन्वंतरि मंत्र और ग्रह का बीज मंत्र, प्रतिदिन जप करें।",
                    "3. कार्मिक दान (Charity): ग्रह के अनाज, रंग या धातु का उसके वार को दान।",
                    "4. आयुर्वेदिक आहार-विहार: बढ़े हुए दोष को शांत करने वाला भोजन, दिनचर्या और ऋतुचर्या।"}))}),
        cat("5. शास्त्रीय योग एवं D1-D60 कर्म तुलना",
            "पंच महापुरुष, राजयोग, धनयोग, विपरीत राजयोग एवं सञ्चित बनाम प्रारब्ध कर्म का उद्घाटन।", "psychology_rounded",
            {sec("शास्त्रीय योगों की खोज (Classical Parashari Yogas)",
                 "योग मॉड्यूल कुंडली में शास्त्रीय योग खोजता है और प्रत्येक को उसके बल, सूत्र और उपाय सहित "
                 "दिखाता है।",
                 L({"पंच महापुरुष योग: रुचक, भद्र, हंस, मालव्य और शश — मंगल, बुध, गुरु, शुक्र या शनि के स्वराशि या उच्च "
                    "राशि में केंद्र में होने से।",
                    "राजयोग: केंद्र और त्रिकोण के स्वामियों का युति, दृष्टि या परिवर्तन से संबंध।",
                    "धनयोग: द्वितीय, पंचम, नवम और एकादश भाव के स्वामियों का संबंध, जो धन देता है।",
                    "विपरीत राजयोग: षष्ठ, अष्टम और द्वादश के स्वामी एक-दूसरे के भावों में, जो विपत्ति से उन्नति देते हैं।",
                    "नीचभंग राजयोग: ग्रह के नीचत्व का भंग, जो दुर्बलता को असाधारण बल में बदल देता है।"})),
             sec("D1 बनाम D60 कर्म तुलना सिद्धांत (Sanchita vs Prarabdha)",
                 "हर ग्रह की जन्म कुंडली और षष्ट्यंश में तुलना की जाती है, ताकि पता चले कि इस जीवन का वचन पूर्व कर्म से "
                 "समर्थित है या बाधित।",
                 L({"D1 कुंडली प्रारब्ध कर्म दिखाती है, कर्म का वह भाग जो इस जीवन में फलित होता है।",
                    "D60 कुंडली सञ्चित कर्म दिखाती है, अनेक जन्मों में संचित कर्म का भंडार।",
                    "D1 में पीड़ित परंतु D60 में बली ग्रह उबर जाता है: उसकी दशा में कष्ट कृपा में बदल जाते हैं।",
                    "D1 में उच्च परंतु D60 में नष्ट ग्रह बाहरी सफलता देता है, जो स्थायी संतोष नहीं लाती।"}))}),
        cat("6. लाल किताब एवं ताजिक वर्षफल",
            "35-वर्षीय लाल किताब दशा, पैतृक ऋण (Rin), सोई राशि, एवं वार्षिक ताजिक सौर क्रांति।", "menu_book_rounded",
            {sec("लाल किताब ज्योतिष प्रणाली (Lal Kitab System)",
                 "लाल किताब ग्रहों को भावों के अनुसार पढ़ती है, जिसमें मेष सदा प्रथम भाव होता है, और सरल व सस्ते उपाय "
                 "बताती है।",
                 L({"अंधे एवं धर्मी ग्रह: अंधा टेवा भ्रमित फल देता है, जबकि धर्मी ग्रह जातक को कभी हानि नहीं पहुँचाते।",
                    "सोई राशि (Soi Rashi): जिस भाव पर किसी ग्रह की दृष्टि न हो, वह अपने ग्रह के जागने तक सोया रहता है।",
                    "35-वर्षीय लाल किताब दशा: लाल किताब पद्धति के ग्रह-वर्षों का निश्चित चक्र।",
                    "पैतृक ऋण (Rin): पितृ ऋण, मातृ ऋण आदि नौ ऋण, जिनका उपाय पूरा परिवार मिलकर करता है।"})),
             sec("ताजिक वर्षफल (Varshphal / Tajika Solar Return)",
                 "वार्षिक कुंडली उस क्षण की बनती है जब सूर्य अपने जन्मकालीन अंश पर लौटता है, और ताजिक नियमों से पढ़ी "
                 "जाती है।",
                 L({"मुंथा (Muntha): लग्न से प्रति वर्ष एक राशि आगे बढ़ने वाला बिंदु, जो वर्ष का केंद्र दिखाता है।",
                    "वर्षेश (Year Lord): पाँच पदाधिकारियों में सबसे बली ग्रह, जो वर्ष का स्वामी होता है।",
                    "16 ताजिक योग: इत्थशाल, ईसराफ, नक्त, यमया तथा वार्षिक कुंडली के अन्य योग।",
                    "50+ सहम: पुण्य सहम, विवाह सहम जैसे संवेदनशील बिंदु, वर्ष की घटनाओं के लिए।"}))}),
        cat("7. प्रश्न कुंडली एवं जामककोल आरूढ़म",
            "तात्कालिक प्रश्न विचार, कार्य सिद्धि निर्णय, दक्षिण भारतीय जामककोल आरूढ़म पद्धति।", "psychology_alt_rounded",
            {sec("तात्कालिक प्रश्न कुंडली (Horary Astrology)",
                 "प्रश्न कुंडली उस क्षण की बनती है जब प्रश्न पूछा जाता है, और जन्म कुंडली के बिना उत्तर देती है।",
                 L({"तात्कालिक निर्माण (Real-Time Casting): एक क्लिक में आपके स्थान पर वर्तमान मिनट की कुंडली।",
                    "कार्य सिद्धि: लग्नेश और प्रश्न भाव के स्वामी बताते हैं कि कार्य सफल होगा या नहीं।",
                    "चंद्रमा की स्थिति: चंद्रमा प्रश्नकर्ता के मन और कार्य की दिशा को दर्शाता है।"})),
             sec("जामककोल आरूढ़म (Jamakkol Arudham)",
                 "दक्षिण भारतीय प्रश्न पद्धति, जो दिन के 8 यामों, उदयम, आरूढ़म और बाधक कविप्पु ग्रह से सटीक उत्तर "
                 "देती है।")}),
        cat("8. प्रसिद्ध हस्तियों का संग्रह (Famous People Vault)",
            "15,000+ प्रामाणिक ऐतिहासिक, वैज्ञानिक एवं आध्यात्मिक कुंडलियों का शोध संग्रह।", "person_search_rounded",
            {sec("15,000+ जन्म पत्रिकाओं का शोध केंद्र",
                 "इस संग्रह में जन्म विवरणों के एक पुराने सार्वजनिक संकलन से ली गई हज़ारों प्रामाणिक कुंडलियाँ हैं, जो एक "
                 "क्लिक में कुंडली के रूप में खुलती हैं।",
                 L({"श्रेणियाँ (Categories): विश्व नेता, वैज्ञानिक, आध्यात्मिक गुरु, कलाकार, उद्योगपति और खिलाड़ी।",
                    "त्वरित खोज (Fast Search): लिखते ही नाम, व्यवसाय या जन्म स्थान से कुंडली खोजें।",
                    "ज्योतिषीय शोध: किसी योग या दशा नियम को परखने के लिए समान जीवन वाले लोगों की कुंडलियों की तुलना करें।"}))}),
        cat("9. उपाय विज्ञान (रुद्राक्ष, मंत्र, दान, रत्न)",
            "ग्रहीय शांति हेतु वैज्ञानिक, आध्यात्मिक एवं कार्मिक उपायों की प्रमाणिक संहिता।", "stars_rounded",
            {sec("रुद्राक्ष बायो-मैग्नेटिक्स का वैज्ञानिक आधार",
                 "माना जाता है कि रुद्राक्ष अपने जैव-विद्युत और चुंबकीय गुणों से शरीर पर प्रभाव डालते हैं; परंपरा में हर "
                 "मुखी किसी एक ग्रह से जुड़ी है।",
                 L({"1 एवं 12 मुखी (सूर्य): आत्मविश्वास, नेतृत्व तथा हृदय और नेत्रों का स्वास्थ्य।",
                    "2 मुखी (चंद्र): भावनात्मक संतुलन, मन की शांति और संबंधों में सामंजस्य।",
                    "3 मुखी (मंगल): ऊर्जा, साहस और पूर्व जन्म के अपराध-बोध से मुक्ति।",
                    "4 मुखी (बुध): वाणी, स्मरण शक्ति और विद्या।",
                    "5 मुखी (गुरु): ज्ञान, स्वास्थ्य और रक्षा; सबसे अधिक धारण किया जाने वाला रुद्राक्ष।",
                    "6 मुखी (शुक्र): प्रेम, सौंदर्य, कला और सुख।",
                    "7 एवं 14 मुखी (शनि): साढ़ेसाती, विलंब और दीर्घ कष्टों से राहत।",
                    "8 मुखी (राहु): बाधाओं और अचानक उलटफेर का निवारण।",
                    "9 मुखी (केतु): आध्यात्मिक सुरक्षा, निर्भयता और आंतरिक बल।"})),
             sec("वैदिक मंत्र एवं दान विधान (Karmic Dana)",
                 "मंत्र और दान सबसे सुलभ उपाय हैं; उनका प्रभाव नियमितता और सही समय पर निर्भर करता है।",
                 L({"समय (Timing): ग्रह के वार को, उसकी होरा में, शुक्ल पक्ष में आरंभ करें।",
                    "मंत्र जप (Mantra Japa): निर्धारित बीज मंत्र का प्रतिदिन 108 बार जप सूक्ष्म आभामंडल को शुद्ध करता है।"}))}),
        cat("10. रिपोर्ट मुद्रण एवं पीडीएफ निर्यात",
            "एक क्लिक में उच्च-गुणवत्ता वाली विस्तृत कुंडलियां एवं चिकित्सा रिपोर्ट्स का मुद्रण।", "print_rounded",
            {sec("व्यावसायिक रिपोर्ट मुद्रण (Professional Printing)",
                 "वेल्ट्राना आपके ग्राहकों के लिए सम्पूर्ण रिपोर्ट बनाता है, जो ब्राउज़र में खुलती है और छापने या PDF के "
                 "रूप में सहेजने के लिए तैयार रहती है।",
                 L({"चिकित्सा रिपोर्ट छापें (Print Medical Report (PDF)): Medical Astrology टैब का यह बटन पूरा स्वास्थ्य "
                    "विश्लेषण छापता है।",
                    "सम्पूर्ण कुंडली छापें (Print Complete Kundli): प्रिंट स्टूडियो हर पृष्ठ पर आपके नाम और लोगो के साथ "
                    "मुख्य डोज़ियर बनाता है।",
                    "PDF के रूप में सहेजें (Save as PDF): प्रति रखने या ग्राहक को भेजने के लिए सिस्टम के प्रिंट संवाद में "
                    "\"Save as PDF\" चुनें।"}))}),
};

} // namespace

// Returns the whole table of one language; true selects Hindi, false English. The result is a
// copy, but QList shares its data until someone writes to it, so a call costs little and a caller
// that filters or edits its copy leaves the constant untouched. Both tables are built during
// static initialisation, whichever language is asked for later. They are not constant expressions,
// so a static object in another source file must not call this from its initialiser: it could run
// before the tables exist. Chapter and section positions mean the same in both results as long as
// the tables are edited in step.
QList<ManualCategory> UserManualModel::manualData(bool hi) { return hi ? kHindi : kEnglish; }

// Gives the fixed wording around the manual's content in one language: title, subtitle, close
// label, search prompt, the heading and the hint for a search without matches, the footer with the
// version, and the dismiss button. All eight are strings filled in by position, so both returns
// must list them in the field order of Texts. A swapped pair would compile and show, say, the
// search prompt on a button. Adding a text means adding the field and a value at the same place in
// both branches. The record is built anew on each call, unlike the chapter tables.
UserManualModel::Texts UserManualModel::texts(bool hi) {
    // Hindi returns early, and everything else falls through to English. QStringLiteral stores the
    // text as UTF-16 at compile time, so no fromUtf8 is needed as in the tables, but the compiler
    // must read this source as UTF-8 for the Devanagari to come out right. In the seventh string
    // %1 marks the place of the version and arg fills it in; a translation may move the marker but
    // has to keep it, or the version disappears from the footer.
    if (hi)
        return {QStringLiteral("वेल्ट्राना — संपूर्ण उपयोगकर्ता मार्गदर्शिका"),
                QStringLiteral("वैदिक ज्योतिष, वर्ग चक्र (D1-D60), चिकित्सा ज्योतिष एवं शास्त्रीय योग संदर्भ"),
                QStringLiteral("बंद करें"),
                QStringLiteral("खोजें (विषय, सूत्र)..."),
                QStringLiteral("कोई मेल खाता विषय नहीं मिला"),
                QStringLiteral("कृपया कोई अन्य शब्द या सूत्र खोजें।"),
                QStringLiteral("वेल्ट्राना v%1 • प्रामाणिक पराशरी एवं लाल किताब वैदिक प्रणाली").arg(programVersion()),
                QStringLiteral("समझ गया / बंद करें")};
    // The English texts, in the same eight positions as the Hindi ones. The version is put in at
    // run time through programVersion, which both branches call, so the two footers cannot show
    // different versions and a new build needs no edit here. With a version of "1.2.3", for
    // example, the footer begins "Veltrana v1.2.3"; the "v" belongs to the text, so the version
    // itself should come without one. Only the footer passes through arg; the other strings are
    // used as written.
    return {QStringLiteral("Veltrana — Comprehensive User Manual"),
            QStringLiteral("Vedic Astrology, Divisional Charts (D1-D60), Medical Jyotish & Classical Yogas"),
            QStringLiteral("Close"),
            QStringLiteral("Search manual..."),
            QStringLiteral("No matching manual topic found"),
            QStringLiteral("Try searching with different keywords or clear the filter."),
            QStringLiteral("Veltrana v%1 • Classical Parashari & Lal Kitab Vedic Engine").arg(programVersion()),
            QStringLiteral("Got it / Close")};
}

} // namespace vt
