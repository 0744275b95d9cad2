/*
 * Feeds English texts to OfflineAstrologyDictionary and compares the answer, or its absence, with
 * the wording written in the tables for a language code. The Case tables go through check(), which
 * asks translate() and then translateUncached(), so that one row covers the remembered and the
 * freshly computed answer. The RuleCase table asks explain() instead and also fixes which rule
 * answered, which shows a change in rule order even where the wording stays the same. The two
 * closing tests read the rule table's fault list and the name lookups directly. Rows are
 * independent: a result may depend on text and language alone.
 */
#include "services/offline_astrology_dictionary.h"
#include "services/offline_astrology_dictionary_rules.h"

#include <gtest/gtest.h>

using vt::OfflineAstrologyDictionary;

namespace {

// One table row, kept an aggregate so that rows can be written as braced lists. The pointers refer
// to string literals, which live as long as the program, so gtest may copy rows freely. Source and
// expected text are UTF-8, and the file has to be saved that way.
struct Case {
    // A lower-case language code. "xx" stands in the tables for a code the dictionary does not
    // know: it gets the English forms, so "Leo (Simha)" still loses its gloss and becomes "Leo".
    const char *lang;
    // Blanks count. The outer blanks of "  Retrograde " are dropped in a Hindi answer, but
    // "Element: " is itself a key and keeps its trailing blank in the answer. Tidying the spacing
    // of a row therefore changes what it tests.
    const char *text;
    // No answer differs from an answer equal to the input. "House 05" in Hindi is answered with
    // the same words and needs them written here, while "Totally unknown text" gives an empty
    // optional.
    const char *expected; // nullptr: the dictionary answers nothing
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing row would be printed as raw bytes. The expected text is left out because it
// may be null, and a null char pointer must not be streamed.
void PrintTo(const Case &c, std::ostream *os) { *os << c.lang << " | " << c.text; }

// Returns void because the ASSERT macros leave the function with a plain return. Leaving check()
// ends the row's work too, as the test bodies do nothing after calling it.
void check(const Case &c) {
    // The text needs UTF-8 decoding for its Devanagari, emoji and dashes; the codes are plain
    // ASCII, for which Latin-1 gives the same characters.
    const auto got = OfflineAstrologyDictionary::translate(QString::fromUtf8(c.text), QString::fromLatin1(c.lang));
    if (!c.expected) {
        // The streamed message is evaluated just when the expectation fails, that is when got
        // holds a value, so dereferencing it there is valid.
        EXPECT_FALSE(got.has_value()) << c.lang << " | " << c.text << " => " << got->toStdString();
        return;
    }
    // Has to stop the function: the comparison below dereferences got.
    ASSERT_TRUE(got.has_value()) << c.lang << " | " << c.text;
    // Both sides become std::string, so the bytes are compared and not the pointers. Two spellings
    // that look alike but use different code points, such as a composed and a decomposed letter,
    // count as different.
    EXPECT_EQ(got->toStdString(), std::string(c.expected)) << c.lang << " | " << c.text;
    // The memo gives the same answer as a cold run of the chain.
    EXPECT_EQ(OfflineAstrologyDictionary::translateUncached(QString::fromUtf8(c.text), QString::fromLatin1(c.lang)), got);
}

// An empty fixture, there to give this group of rows a suite name of its own. The groups share one
// row type and one check, so a name filter can run a single group.
class EntryAndTables : public ::testing::TestWithParam<Case> {};
// gtest runs this body once for each row, as a separate test, so a failing row does not keep the
// following ones from running.
TEST_P(EntryAndTables, Translate) { check(GetParam()); }
// The first step of the chain and the plain tables. English returns the text untouched, outer
// blanks included, and a text of nothing but blanks comes back as it is. Hindi and German trim
// before they look up. Tests are numbered by position in the list, so a row inserted in the middle
// renames those after it; adding at the end keeps the names. ValuesIn copies the vector, so a
// temporary is enough.
INSTANTIATE_TEST_SUITE_P(Dictionary, EntryAndTables, ::testing::ValuesIn(std::vector<Case>{
    {"en", "  Retrograde  ", "  Retrograde  "},
    {"hi", "   ", "   "},
    {"hi", "  Retrograde ", "वक्री"},
    {"de", "  Retrograde ", "Rückläufig"},
    {"mr", "Element: ", "तत्त्व: "},           // a fragment's key keeps its spacing
    {"vi", "Retrograde", "Nghịch hành"},
    {"de", "Deutsch", "Deutsch"},
    {"hi", "Deutsch", "Deutsch"},             // a language's own name stays as it is in every language
    {"hi", "Lord:", "स्वामी:"},
    {"fr", "Lord:", "Maître :"},
    {"hi", "House 5", "पंचम भाव"},
    {"hi", "Ascendant", "लग्न"},
    {"hi", "Lagna", "लग्न"},
    {"de", "Rahu", "Rahu"},
    {"xx", "Saturn from House 7", "Saturn from House 7"}, // unknown code: English forms
    {"hi", "Totally unknown text", nullptr},
}));

// Covers short composed texts: a label with its value, aspects, counts, house lists, chart titles
// and sign foundations. The tags in the table group rows by the form they exercise.
class LabelsAspectsCounts : public ::testing::TestWithParam<Case> {};
// Each group needs its own TEST_P, since a parameterised test belongs to one fixture; the work
// stays in check() so that the groups cannot drift apart in what they compare.
TEST_P(LabelsAspectsCounts, Translate) { check(GetParam()); }
// Pairs of near-equal rows mark where a form ends. "Select App Lang..." is answered and the one
// letter shorter "Select App Lan..." is not. "Mar 21 - Apr 19" is rewritten for German, but the
// lower-case range comes back unchanged. "Sun - Foo" is answered with one side translated, while
// "Foo: Bar" and "Foo >" get nothing. The daily outlook is recognised with a straight apostrophe
// and a final stop as well as with a curly one and no stop. Change such rows in pairs, or the
// border they mark is lost.
INSTANTIATE_TEST_SUITE_P(Dictionary, LabelsAspectsCounts, ::testing::ValuesIn(std::vector<Case>{
    // A1 label and value
    {"hi", "Retrograde: Yes", "वक्री: हाँ"},
    {"hi", "Foo: Bar", nullptr},
    {"hi", "Lord: Sun", "स्वामी: सूर्य"}, // not split by A1
    // A2
    {"hi", "Retrograde for this Ascendant", "इस लग्न के लिए वक्री"},
    {"de", "Retrograde for this Ascendant", "Rückläufig für diesen Aszendenten"},
    // A3
    {"hi", "Saturn from House 7", "सप्तम भाव से शनि"},
    {"ta", "Saturn from House 7", "7-ஆம் வீட்டிலிருந்து சனி"},
    {"de", "Saturn from House 7", "Saturn aus dem 7. Haus"},
    {"kn", "Saturn from House 7", "7ನೇ ಮನೆಯಿಂದ ಶನಿ"},
    {"hi", "Mars from House 05", "House 05 से मंगल"},
    // A4
    {"xx", "3rd Aspect", "3th Aspect (Drishti)"},
    {"hi", "7th Aspect (Full Drishti)", "7वीं दृष्टि"},
    {"es", "7th Aspect (Drishti)", "7º Aspecto (Drishti)"},
    // A5
    {"hi", "Aspects Influencing House 4", "👁️ चतुर्थ भाव को प्रभावित करने वाली दृष्टियां (दृष्टि)"},
    {"fr", "👁️ Aspects (Drishti) Influencing House 4", "👁️ Aspects (Drishti) influençant la Maison 4"},
    {"ta", "Aspects Influencing House 4", "👁️ 4-ஆம் வீட்டைப் பாதிக்கும் பார்வைகள் (திருஷ்டி)"},
    // A6, A16–A19
    {"vi", "3 Aspects", "3 Góc chiếu"},
    {"es", "3 Active (ऋण)", "3 Activo (Deudas)"},
    {"it", "4 Houses", "4 Case"},
    {"hi", "2 Standing", "2 स्थिर/कायम"},
    {"mr", "9 Debts & Doshas (3)", "९ ऋण आणि दोष (3)"},
    // A7
    {"hi", "House 1, House 10", "प्रथम भाव, दशम भाव"},
    {"hi", "house 1,House 13", "प्रथम भाव, House 13"},
    {"hi", "House 05", "House 05"},
    // A8–A13
    {"de", "Presiding Deity: Saturn", "🌟 Vorsitzende Gottheit: Saturn"},
    {"hi", "🌟 Presiding Deity: Saturn", "🌟 अधिष्ठाता देवता: शनि"},
    {"mr", "⚡ Cosmic Shakti: Saturn", "⚡ ब्रह्मांडीय शक्ती: शनी"},
    {"hi", "Nakshatra: Rohini (Pada 2)", "नक्षत्र: रोहिणी (पाद 2)"},
    {"hi", "Nakshatra: Rohini (2)", "नक्षत्र: रोहिणी (पाद 2)"},
    {"hi", "Nakshatra: Rohini", "नक्षत्र: रोहिणी"},
    {"vi", "Nakshatra: Rohini (Pada 2)", "Sao (Nakshatra): Rohini (Pada 2)"},
    {"fr", "Lord: Jupiter", "Maître : Jupiter"},
    {"it", "No Planets Seated in House 3", "Nessun pianeta nella 3ª Casa"},
    // The house takes its case ending: the number goes in where the language joins it.
    {"de", "No Planets Seated in House 3", "Keine Planeten im 3. Haus"},
    {"ta", "No Planets Seated in House 3", "3-ஆம் வீட்டில் எந்த கிரகமும் இல்லை"},
    {"ml", "Aspects (Drishti) Influencing House 11", "👁️ 11-ാം ഭാവത്തെ സ്വാധീനിക്കുന്ന ദൃഷ്ടികൾ (ദൃഷ്ടി)"},
    {"mr", "No Planets Seated in House 3", "तृतीय भावात कोणताही ग्रह स्थित नाही"},
    // A house sheet's degree line and card title, their names translated inside.
    {"hi", "12.34° in Gemini", "मिथुन में 12.34°"},
    {"de", "7.46° in Aries", "7.46° in Widder"},
    {"hi", "Gemini (Mithuna) Significance", "मिथुन का महत्व"},
    {"ta", "Dhana Bhava / Kutumba Significance", "தன பாவம் / குடும்பம் முக்கியத்துவம்"},
    {"hi", "Aspects Cast: 7th Aspect", "👁️ डाली जाने वाली दृष्टियां: 7वीं दृष्टि"},
    // A14
    {"de",
     "Today brings positive energy and new opportunities for Leo. Stay focused on your goals and trust your intuition. "
     "Lord Morvik's divine blessings will help you overcome obstacles.",
     "Der heutige Tag bringt positive Energie und neue Chancen für Löwe. Bleiben Sie auf Ihre Ziele fokussiert und "
     "vertrauen Sie Ihrer Intuition. Lord Morviks Segen wird Ihnen helfen, Hindernisse zu überwinden."},
    {"hi",
     "Today brings positive energy and new opportunities for Leo. Stay focused on your goals and trust your intuition. "
     "Lord Morvik’s divine blessings will help you overcome obstacles",
     "आज का दिन सिंह राशि के लिए सकारात्मक ऊर्जा और नए अवसर लेकर आया है। अपने लक्ष्यों पर ध्यान केंद्रित रखें और "
     "अपनी अंतर्ज्ञान पर भरोसा करें। भगवान मोर्विक का आशीर्वाद आपको बाधाओं को दूर करने में मदद करेगा।"},
    // A15
    {"de", "Mar 21 - Apr 19", "Mär 21 – Apr 19"},
    {"de", "mar 21 – apr 19", "mar 21 – apr 19"},
    // A20, A21
    {"hi", "Select App Lang...", "ऐप की भाषा चुनें"},
    {"hi", "Select App Lan...", nullptr},
    {"hi", "All content — horoscopes, panchang...",
     "सारी सामग्री — राशिफल, पंचांग, पूजा विवरण और लेख — आपकी चुनी हुई भाषा में अपने आप अनुवाद.."},
    {"hi", "retrograde", "वक्री"},
    // A22–A24
    {"hi", "Navamsha Chart (Harmonic 1/9)", "नवांश चक्र (हार्मोनिक 1/9)"},
    {"es", "Navamsha Chart (Harmonic 1/9)", "Carta Navamsha (Armónica 1/9)"},
    {"hi", "North Indian View (D1)", "उत्तर भारतीय शैली (D1)"},
    {"de", "East Indian View (Kolkata)", "Ostindische Ansicht (Kolkata)"},
    {"de", "Bengali Indian View (Kolkata)", "Ostindische Ansicht (Kolkata)"},
    {"xx", "NORTH Indian View (D1)", "north Indian View (D1)"},
    {"hi", "Ayanamsha: Lahiri", "अयनांश: Lahiri"},
    // A25
    {"hi",
     "🌟 D9 (Navamsha) Core Foundation: The divisional Lagna rises in Leo, ruled by Sun positioned in House 5. This "
     "indicates that your Marriage is rooted in Leo",
     "🌟 D9 (नवांश) मूल आधार: वर्ग लग्न सिंह में उदित हो रहा है, जिसके स्वामी सूर्य भाव 5 में स्थित हैं। यह दर्शाता है कि "
     "आपका विवाह सिंह के स्वाभाविक संकल्प और शक्ति पर आधारित है।"},
    {"hi", "D9 (Navamsha) Core Foundation: The divisional Lagna rises in Leo, ruled by Sun.",
     "🌟 D9 (नवांश) मूल आधार: वर्ग लग्न सिंह में उदित हो रहा है, जिसके स्वामी सूर्य हैं।"},
    {"de",
     "🌟 D9 (Navamsha) Core Foundation: The divisional Lagna rises in Leo, ruled by Sun positioned in House 5. This "
     "indicates that your Marriage is rooted in Leo",
     "🌟 D9 (Navamsha) Fundament: Der Varga-Aszendent steigt in Löwe auf, beherrscht von Sonne."},
    // A26–A30
    {"hi", "Retrograde >", "वक्री >"},
    {"hi", "Retrograde →", "वक्री →"},
    {"hi", "Foo >", nullptr},
    {"hi", "1. Varna 1 Pt", "1. वर्ण 1 अंक"},
    {"mk", "1. Varna 1 Pt", "1. Варна 1 п."},
    {"vi", "2. Vashya (Control) 2 Pts", "2. Vashya 2 Pts"},
    {"de", "3. Tara 3 Pts", "3. Tara 3 Pkt"},
    {"hi", "Sun - Moon", "सूर्य - चंद्र"},
    {"hi", "Sun - Foo", "सूर्य - Foo"},
    {"hi", "A - B - C", nullptr},
    {"hi", "Sun — Moon", "सूर्य — चंद्र"},
    {"hi", "House 05 Wealth", "पंचम भाव (Wealth)"},
    {"de", "Empty (Venus rules)", "Leer (Venus herrscht)"},
    {"hi", "Stress: Empty (Mars rules)", "तनाव: रिक्त (मंगल स्वामी)"},
}));

// Covers lagnas, years, lords, tithis, pakshas, glosses in brackets and the long sentence on
// angular pillars. Several rows write one fact in different ways and expect the same answer:
// "Lord: Mars" followed by "(in House 7)", "(House 7)" or "(H7)" gives a single Hindi text.
class PanchangLordsHouses : public ::testing::TestWithParam<Case> {};
// Kept to the one call; a comparison added here would hold for this group alone, whereas one added
// to check() reaches every Case table.
TEST_P(PanchangLordsHouses, Translate) { check(GetParam()); }
// Small differences select different wording. Kendras written "(1, 4, 7, 10)" and "(1,4,7,10)"
// lead to two distinct Hindi sentences, so the blanks after the commas matter. "12th Year" is
// written as a word in Hindi and "13th Year" with digits. "Sun Lagna" is answered in German, but
// "Rahu Lagna" is not: German writes Rahu as English does, so no part of it changes. A person's
// name after "Horoscope for:" stays as typed.
INSTANTIATE_TEST_SUITE_P(Dictionary, PanchangLordsHouses, ::testing::ValuesIn(std::vector<Case>{
    // A31–A36
    {"hi", "Sun Lagna", "सूर्य लग्न"},
    {"de", "Sun Lagna", "Sonne Lagna"},
    {"de", "Rahu Lagna", nullptr},
    {"hi", "Sun\n\nMoon", "सूर्य\n\nचंद्र"},
    {"hi", "Retrograde:", "वक्री:"},
    {"hi", "Retrograde: ", "वक्री: "},
    {"hi", "Retrograde *", "वक्री *"},
    {"hi", "13th Year", "13वां वर्ष"},
    {"hi", "12th Year", "बारहवां वर्ष"},
    {"hi", "0th Year", " वर्ष"},
    {"xx", "3rd Year", "3th Year"},
    {"bn", "2nd Year", "২য় বছর"},
    {"hi", "Horoscope for: Asha Verma", "कुंडली: Asha Verma"},
    // A37, A38
    {"hi", "D9 Resident Grahas: Sun, Moon", "D9 स्थित ग्रह: सूर्य, चंद्र"},
    {"hi", "D9 Resident Grahas: NONE in this chart", "D9 स्थित ग्रह: कोई नहीं in this chart"},
    {"xx", "Pakka Lord: Jupiter (Guru) • Kismat Lord: Venus (Shukra)", "Pakka Lord: Jupiter • Kismat Lord: Venus"},
    // A39, A48
    {"hi",
     "🏛️ Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host Sun, Moon and Trikonas (5, 9) host no direct planets. "
     "These placements form the structural backbone.",
     "🏛️ शुभ कोणीय स्तंभ: केंद्र (1, 4, 7, 10) में सूर्य, चंद्र और त्रिकोण (5, 9) में कोई प्रत्यक्ष ग्रह नहीं स्थित हैं। ये "
     "स्थितियां इस वर्ग चार्ट की संरचनात्मक रीढ़ बनती हैं, जो इसके विषयों की ठोस प्राप्ति सुनिश्चित करती हैं।"},
    {"de",
     "🏛️ Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host Sun and Trikonas (5, 9) host Moon. These placements "
     "form the structural backbone of this divisional chart, ensuring tangible realization of its themes.",
     "🏛️ Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host Sonne and Trikonas (5, 9) host Mond."},
    {"hi",
     "🏛️ Auspicious Angular Pillars:  Kendras (1,4,7,10) host Sun and Trikonas (5,9) host no direct planets. These "
     "placements form the structural backbone of this divisional chart, ensuring tangible realization of its themes.",
     "🏛️ शुभ केंद्र एवं त्रिकोण स्तंभ: केंद्र (1, 4, 7, 10) में सूर्य एवं त्रिकोण (5, 9) में कोई प्रत्यक्ष ग्रह नहीं स्थित हैं। ये "
     "स्थितियां इस वर्ग कुंडली की संरचनात्मक रीढ़ बनती हैं, जो इसके विषयों की ठोस सिद्धि सुनिश्चित करती हैं।"},
    // A40–A47
    {"hi", "Pada 3", "पद 3"},
    {"mr", "Pada 3", "चरण 3"},
    {"hi", "Panchami (5th Tithi)", "पंचमी (5वीं तिथि)"},
    {"vi", "Panchami (5th Tithi)", "Panchami (Tithi thứ 5)"},
    {"de", "Amavasya (New Moon)", "Amavasya (Neumond)"},
    {"hi", "(House 5)", "(पंचम भाव)"},
    {"xx", "Asc: Leo 12.5° • Moon: Aries", "Asc: Leo 12.5° · Moon: Aries"},
    {"hi", "Lord: Mars (in House 7)", "स्वामी: मंगल (भाव 7 में)"},
    {"hi", "Lord: Mars (House 7)", "स्वामी: मंगल (भाव 7 में)"},
    {"hi", "Lord: Mars (H7)", "स्वामी: मंगल (भाव 7 में)"},
    {"de", "Lord: Mars (H7)", "Herrscher: Mars (in Haus 7)"},
    {"it", "Dispositor Mars is located in House 3, channeling the energy of House 8 into House 3.",
     "Il dispositore Marte si trova nella Casa 3, incanalando l'energia della Casa 8 nella Casa 3."},
    {"hi", "Dispositor Mars is located in House 3, channeling the energy of House 8 into House 3.",
     "भाव स्वामी मंगल भाव 3 में स्थित है, जो भाव 8 की ऊर्जा को भाव 3 में प्रवाहित कर रहा है।"},
    {"hi", "Ashwini (Shukla Paksha)", "अश्विनी (शुक्ल पक्ष)"},
    {"hi", "Ashwini (Krishna)", "अश्विनी (कृष्ण पक्ष)"},
    // A49: a Hindi gloss is dropped for every language but Hindi
    {"de", "Retrograde (वक्री)", "Rückläufig"},
    {"hi", "Sleeping House (सोया घर)", "सोया घर"},
    {"hi", "Retrograde (Saturn)", "वक्री (शनि)"},
    // A50–A58
    {"hi", "Karana 7", "करण 7"},
    {"de", "10:45 AM - 12:30 PM", "10:45 AM - 12:30 PM"},
    {"hi", "🌟 Dashboard", "🌟 डैशबोर्ड"},
    {"hi", "🌟 Foo bar", nullptr},
    {"fr", "Active Mahadasha: Jupiter", "Mahadasha active : Jupiter"},
    {"xx", "Bal: 1 Year", "Bal: 1 Years"},
    {"mr", "Bal: 4.5 Years", "शिल्लक: 4.5 वर्षे"},
    {"hi", "Varga Lagna: Leo (House 5)", "वर्ग लग्न: सिंह (पंचम भाव)"},
    {"es", "House 5 in D9 (Navamsa)", "Casa 5 en D9 (Navamsa)"},
    {"hi", "House 5 in D9 (Navamsa)", "D9 (नवांश) में भाव 5"},
    {"de", "Rohini (Pada 2)", "Rohini (Pada 2)"},
    {"hi", "Mars (House 7)", "मंगल (सप्तम भाव)"},
}));

// Covers dates, end times, weekdays, body zones, resident planets and counters. Word order is the
// main risk: Hindi turns "Till 04:49 AM, 15 Mar" round so that the date comes first and the word
// for "until" last, while German keeps the English order.
class DatesTimesLabels : public ::testing::TestWithParam<Case> {};
// The clock plays no part: a date is rewritten from its text alone, so these rows hold on whatever
// day the tests run.
TEST_P(DatesTimesLabels, Translate) { check(GetParam()); }
// Case is handled form by form. "mon 5 jan 2025" is recognised in lower case, and "Print d9"
// raises the chart code to D9, but "d9 Planetary Placements" keeps it small. A list is translated
// item by item: in "Brain, Scalp ,Liver" the unknown last organ stays English and the uneven
// blanks around the commas are evened out. With an unknown code, a date that is recognised comes
// back just as it was written.
INSTANTIATE_TEST_SUITE_P(Dictionary, DatesTimesLabels, ::testing::ValuesIn(std::vector<Case>{
    {"hi", "mon 5 jan 2025", "सोम, 5 जनवरी 2025"},
    {"de", "Sat, 15 Mar 2025", "Sa., 15 März 2025"},
    {"xx", "MON, 5 JAN 2025", "MON, 5 JAN 2025"},
    {"hi", "5 Jan 2025", "5 जनवरी 2025"},
    {"hi", "Vulnerability: Low • Stress: Moderate", "संवेदनशीलता: कम • तनाव: मध्यम"},
    {"hi", "Anatomical Zone: Brain", "शारीरिक अंग क्षेत्र: मस्तिष्क"},
    {"hi", "Governed Organs: Brain, Scalp ,Liver", "नियंत्रित अंग: मस्तिष्क, खोपड़ी की त्वचा, Liver"},
    {"hi", "Viewing: D9", "देख रहे हैं: D9"},
    {"hi", "9 Grahas Analyzed", "9 ग्रह विश्लेषित"},
    {"hi", "Resident Grahas: Sun posited in House 05.", "निवासी ग्रह: सूर्य House 05 में स्थित।"},
    {"de", "Resident Grahas: Sun posited in House 5.", "Ansässige Grahas: Sonne im 5. Haus."},
    {"hi", "House 5 is unoccupied in this Varga.", "इस वर्ग में पंचम भाव खाली है।"},
    {"hi", "d9 Planetary Placements ＆ Dignities", "d9 ग्रह स्थितियाँ एवं गरिमाएँ"},
    // With a translated title the parenthesis rule (A49) answers first.
    {"hi", "Parashari Classical Predictions (D9 Navamsha)", "पाराशरी शास्त्रीय भविष्यवाणियाँ (D9 Navamsha)"},
    {"de", "Parashari Classical Predictions (D9 Navamsha)", "Klassische Parashari-Vorhersagen (D9 Navamsha)"},
    {"hi", "10:45 AM तक, फिर Bharani", "10:45 AM तक, फिर भरणी"},
    {"hi", "10:45 AM तक, फिर Bharani>", "10:45 AM तक, फिर भरणी >"},
    {"de", "(Till 10:45 AM", "Bis 10:45 AM"},
    {"hi", "Till 10:45 AM", "10:45 AM तक"},
    {"hi", "Till 10:45 AM, then Bharani", "10:45 AM तक, फिर भरणी"},
    // An end after midnight carries its day.
    {"hi", "Till 04:49 AM, 15 Mar", "15 मार्च, 04:49 AM तक"},
    {"de", "Till 04:49 AM, 15 Mar", "Bis 04:49 AM, 15. Mär"},
    {"hi", "Till 10:45 AM, then Bharani>", "10:45 AM तक, फिर भरणी >"},
    {"de", "Till 10:45 AM, then Bharani", "Bis 10:45 AM, dann Bharani"},
    {"de", "10:45 AM, then Bharani>", "10:45 AM, dann Bharani >"},
    {"hi", "5 Jan 2025, Sunday", "5 जनवरी 2025, रविवार"},
    // The Panchang week: a day without its year, the month's title, a tithi with its paksha.
    {"ta", "14 Mar, Saturday", "14 மார்ச், சனி"},
    {"de", "14 Mar, Saturday", "14. Mär, Samstag"},
    {"hi", "Monthly Vedic Calendar (March 2026)", "मासिक वैदिक पंचांग (मार्च 2026)"},
    {"ta", "Krishna Trayodashi", "கிருஷ்ண திரயோதசி"},
    {"hi", "Shukla Dwitiya", "शुक्ल द्वितीया"},
    {"hi", "Shukla Yoga", nullptr},
    {"xx", "Vaara: Monday (Somavara)", "Vaara: Monday"},
    {"hi", "Vaara: Monday (Somavara)", "वार: सोमवार"}, // A1 splits the label first; the Sanskrit name says the same
    // A Sanskrit gloss that says what its name says is not repeated; in German it stays romanised.
    {"ta", "Friday (Shukravara)", "வெள்ளி"},
    {"hi", "Mercury (Budha)", "बुध"},
    {"de", "Mercury (Budha)", "Merkur (Budha)"},
    {"hi", "Sun Chart (Surya Lagna): Capricorn (10)", "सूर्य कुंडली (सूर्य लग्न): मकर (10)"},
    {"ta", "Warning Level: Elevated", "எச்சரிக்கை நிலை: உயர்ந்தது"},
    {"hi", "★ FINAL VERDICT: High Karmic Pressure\nOverall", "★ अन्तिम निर्णय: उच्च कार्मिक दबाव\nसमग्र"},
    {"hi", "Awakening Rule: Feed stray dogs", "जागृति नियम: Feed stray dogs"},
    {"xx", "Note: Auspicious Angular Pillars: Kendras matter", "Note: Auspicious Angular Pillars: Kendras matter"},
    {"hi", "7 Years", "7 वर्ष"},
    {"hi", "Age 12", "आयु 12 वर्ष"},
    {"bn", "Age 12", "বয়স 12"},
    {"xx", "Leo (Simha)", "Leo"},
    {"hi", "Showing 20 of 300", "300 में से 20 प्रदर्शित"},
    {"de", "Showing 20 of 300", "20 von 300 angezeigt"},
    {"bn", "300 Verified Global Birth Profiles", "300টি যাচাইকৃত বৈশ্বিক জন্ম প্রোফাইল (AA জন্ম-সময় মান)"},
    {"hi", "Print d9", "प्रिंट D9"},
    {"de", "Print d9", "D9 drucken"},
}));

// Covers whole sentences, bulleted and dashed lists, relative days and a planet placed in a sign.
// Some of these texts nearly equal a row of an earlier group, and the difference decides the
// wording.
class SentencesAndLists : public ::testing::TestWithParam<Case> {};
// Since check() also makes the cold call, a sentence that is answered differently the second time
// fails here even when the first answer was right.
TEST_P(SentencesAndLists, Translate) { check(GetParam()); }
// "House 5 is unoccupied in this Varga" without its full stop gets another Hindi sentence than the
// row with the stop in the group before. The Hindi Muntha answer is chosen by house number and
// ignores the English after the colon; a 13th house, or Tamil, gets nothing. "House 01" after a
// sign is read as the first house, although "Mars from House 05" keeps its zero and stays English.
// "ruled by Sunpositioned", with the blank missing, is still split after the planet. A cut "Leo
// (12.5" is closed with the degree sign and bracket.
INSTANTIATE_TEST_SUITE_P(Dictionary, SentencesAndLists, ::testing::ValuesIn(std::vector<Case>{
    {"hi", "House 5 is unoccupied in this Varga", "इस वर्ग में भाव 5 रिक्त (ग्रहविहीन) है।"},
    {"de", "House 5 is unoccupied in this Varga", "Haus 5 ist in diesem Varga unbesetzt."},
    {"hi", "Governs Bhava 5 life manifestations under harmonic division D9 according to classical Parashari principles.",
     "महर्षि पाराशर के शास्त्रीय सिद्धांतों के अनुसार D9 वर्ग विभाजन के तहत यह भाव 5 के जीवन क्षेत्रों को नियंत्रित करता है।"},
    {"hi",
     "🌟 D9 (Navamsha) Core Foundation: The divisional Lagna rises in Leo, ruled by Sunpositioned in House 5. This "
     "indicates that your Marriage is rooted in Leo strongly",
     "🌟 D9 (नवांश) मूल आधार: वर्ग लग्न सिंह में उदित हो रहा है, जिसके स्वामी सूर्य भाव 5 में स्थित हैं। यह दर्शाता है कि "
     "आपका विवाह सिंह के स्वाभाविक संकल्प और शक्ति पर आधारित है।"},
    {"xx", "Munthesh (Lord of Muntha): Mars Natal Lagna: Leo", "Munthesh: Mars   Natal Lagna: Leo"},
    {"hi", "Muntha in 4th House (Hridaya): whatever English",
     "चतुर्थ भाव में मुंथा (हृदय कष्ट): घरेलू अशांति, भूमि-वाहन संबंधी विवाद, माता के स्वास्थ्य में चिंता और मानसिक उथल-पुथल का "
     "संकेत देती है। हनुमान चालीसा का पाठ अनुशंसित है।"},
    {"ta", "Muntha in 4th House (Hridaya): whatever English", nullptr},
    {"hi", "Muntha in 13th House: whatever English", nullptr},
    {"hi", "🔮 Retrograde", "🔮 वक्री"},
    {"hi", "🔮 Foo", nullptr},
    {"hi", "• Retrograde", "• वक्री"},
    {"hi", "• Foo", nullptr},
    {"hi", "In 5 days", "5 दिनों में"},
    {"fr", "5 days ago", "il y a 5 jours"},
    {"hi", "Leo (12.5", "सिंह (12.5°)"},
    {"hi", "Pakka Lord: Jupiter", "पक्का स्वामी: गुरु"},
    {"hi", "Occupant Grahas (2)", "उपस्थित ग्रह (2):"},
    {"hi", "12 Profiles>", "12 प्रोफ़ाइल>"},
    {"hi", "12 Profiles >", "12 प्रोफ़ाइल >"},
    {"bn", "5 Planets", "5টি গ্রহ"},
    {"hi", "Vivah Milan", "विवाह मिलान"},
    {"hi", "H05", "पंचम भाव"},
    {"hi", "mars", "मंगल"},
    {"hi", "leo", "सिंह"},
    {"hi", "Mars in Aries • House 01", "मेष में मंगल • प्रथम भाव"},
    {"de", "Mars in Aries • House 1", "Mars im Widder • 1. Haus"},
    {"hi", "Mars IN Aries (12.5", "मेष में मंगल (12.5°)"},
    {"de", "Mars in Aries", "Mars im Widder"},
    // A sign ending in "-m" takes no glued "-l" ("மீனம்ல்"): the sign's rashi takes the case.
    {"ta", "Saturn in Pisces", "மீனம் ராசியில் சனி"},
    {"ml", "Saturn in Pisces", "മീനം രാശിയിൽ ശനി"},
    {"kn", "Saturn in Pisces", "ಮೀನ ರಾಶಿಯಲ್ಲಿ ಶನಿ"},
    {"hi", "Pluto in Virgo", "कन्या में यम (प्लूटो)"},
    {"hi", "Saturn transiting House 7 relative to your Leo", "आपकी सिंह राशि के अनुसार शनि सप्तम भाव में गोचर कर रहा है"},
    {"de", "Saturn transiting House 7 relative to your Leo", "Saturn im Transit durch 7. Haus relativ zu Ihrem Löwe"},
    {"hi", "Foo — Bar — Sun", "Foo — Bar — सूर्य"},
    {"hi", "  Foo ·  Bar ", "Foo · Bar"},
    {"hi", "Sun • Moon", "सूर्य • चंद्र"},
    // A Devanagari name with a bracket of its own is still the name's detail.
    {"ta", "Jupiter in House 8 (बृहस्पति (गुरु))", "குரு வீடு 8-இல்"},
}));

// Phrase keys with placeholders read as patterns: each part is translated
// on its own, an ordinal gives its number, a short pattern answers only when
// every part translates; and the small composed forms asked first.
class ComposedFromKeys : public ::testing::TestWithParam<Case> {};
// Rows here can be reached through several steps of the chain, and check() sees just the final
// wording; which step answered is the concern of RuleTable.
TEST_P(ComposedFromKeys, Translate) { check(GetParam()); }
// "Rahu Remedies" fits a key with a planet in its placeholder, while "Vedic Remedies" has a word
// there that does not translate, so the whole stays unanswered. In the German transit sentence
// "9th" gives up its number and becomes "9.". "6 Mukhi (Lord Kartikeya (Skanda)): " has brackets
// inside brackets, so the outer pair has to be matched, not the first closing one. In the last
// German row the names stay the same and "8th" alone changes, which is enough for an answer.
INSTANTIATE_TEST_SUITE_P(Dictionary, ComposedFromKeys, ::testing::ValuesIn(std::vector<Case>{
    {"en", "Rahu Remedies", "Rahu Remedies"},
    {"hi", "Rahu Remedies", "राहु के उपाय"},
    {"de", "Rahu Remedies", "Heilmittel für Rahu"},
    {"hi", "Vedic Remedies", nullptr},
    {"hi", "19000 Japa", "19000 जप"},
    {"de", "11h 57m", "11 Std. 57 Min."},
    {"hi", "Karmic Node Axis (Taurus in H12)", "कार्मिक राहु-केतु अक्ष (वृषभ, भाव 12)"},
    {"de", "Karmic Node Axis (Taurus in H12)", "Karmische Knotenachse (Stier in H12)"},
    {"hi", "Gayatri Mantra (Universal Wisdom & Illumination) (108 Japas, Daily at dawn during sunrise)",
     "गायत्री मंत्र (सार्वभौमिक ज्ञान एवं प्रकाश) (108 जप, प्रतिदिन भोर में सूर्योदय के समय)"},
    {"hi", "Astrological Diagnosis: Placed in 8th Dusthana (आयु/अकस्मात बाधा) • Combust with Sun / Asta (अस्त ग्रह)",
     "ज्योतिषीय निदान: अष्टम दुःस्थान में स्थित (आयु/अकस्मात बाधा) • सूर्य से अस्त (अस्त ग्रह)"},
    {"de", "Saturn is transiting the 9th house from your Moon. You are currently entirely free from the effects of Sade Sati and Dhaiya.",
     "Saturn durchläuft das 9. Haus von Ihrem Mond aus. Sie sind derzeit völlig frei von den Wirkungen von Sade Sati und Dhaiya."},
    {"hi", "📿 5 Mukhi (Kalagni Rudra): ", "📿 5 मुखी (कालाग्नि रुद्र): "}, // the fragment keeps its trailing blank
    {"hi", "📿 6 Mukhi (Lord Kartikeya (Skanda)): ", "📿 6 मुखी (भगवान कार्तिकेय (स्कंद)): "}, // brackets in a later part
    {"de", "Donate wheat, jaggery, ruby, red sandalwood or copper vessels on Sunday mornings.\nBeneficiary: Father figures, temple "
           "priests, cows, or needy elders.",
     "Spenden Sie sonntagmorgens Weizen, Jaggery, Rubin, rotes Sandelholz oder Kupfergefäße.\nEmpfänger: Vaterfiguren, "
     "Tempelpriester, Kühe oder bedürftige Ältere."},
    {"hi", "9th House", "नवम भाव"},
    {"de", "9th House", "9. Haus"},
    {"hi", "2021-01-29 at 15:35", "2021-01-29, 15:35 बजे"},
    {"de", "2021-01-29 at 15:35", "2021-01-29 um 15:35"},
    {"hi", "14 Mar 2026, Saturday ▾", "14 मार्च 2026, शनिवार ▾"},
    {"de", "Unknown Town ▾", nullptr},
    {"hi", "Saturday, 14 March 2026", "शनिवार, 14 मार्च 2026"},
    {"de", "Saturday, 14 March 2026", "Samstag, 14. März 2026"},
    {"fr", "14 March 2026", "14 mars 2026"},
    // A label whose answer brings its own colon gets no second one.
    {"hi", "Occupant Grahas (2):", "उपस्थित ग्रह (2):"},
    {"fr", "Occupant Grahas (2):", "Grahas occupants (2):"},
    // Findings joined by a bullet: each on its own, not the whole in part.
    {"ta", "Bhadrapada • Ashtami (8th Tithi)", "பாத்ரபத • அஷ்டமி (8-ஆம் திதி)"},
    {"de", "Bhadrapada • Ashtami (8th Tithi)", "Bhadrapada • Ashtami (8. Tithi)"},
}));

// Each family of rules answers from its row of i18n/rules.tsv and the
// language's i18n/<code>.rules.tsv: the rule that answers is the one named.
struct RuleCase {
    // The code also decides which rules file is expected for a rule that comes from a table.
    const char *lang;
    const char *text;
    // Never null in this table: each row names a rule that answers, so the test has no branch for
    // a missing answer.
    const char *expected;
    // The name explain() reports. It may be a row of a rules file, such as "from-house", or a step
    // written in code, such as "label-value" or "lines". Renaming a rule means changing it here
    // too.
    const char *rule;
};
// RuleCase is a type of its own, so it needs its own overload. Language and text identify the row;
// the rule's name shows up in the failing comparison.
void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.lang << " | " << c.text; }

// Kept apart from the Case fixtures because it asks explain(), which tells how an answer came
// about and not just what it is.
class RuleTable : public ::testing::TestWithParam<RuleCase> {};
TEST_P(RuleTable, TheNamedRuleAnswers) {
    const RuleCase &c = GetParam();
    // Only the first step is read below, and it has to carry the answer to the whole text.
    const auto steps = OfflineAstrologyDictionary::explain(QString::fromUtf8(c.text), QString::fromLatin1(c.lang));
    // Must stop the test, since steps[0] on an empty list is out of range; the next assertion does
    // the same for the optional inside it.
    ASSERT_FALSE(steps.isEmpty());
    ASSERT_TRUE(steps[0].answer.has_value()) << c.text;
    EXPECT_EQ(steps[0].answer->toStdString(), std::string(c.expected));
    // The wording alone does not tell the rules apart. In Hindi "Nakshatra: Rohini (Pada 2)" and
    // "Nakshatra: Rohini (2)" give the same text, one through nakshatra-pada, the other through
    // nakshatra-small-number. If one rule began to catch the other's input, this line alone would
    // notice.
    EXPECT_EQ(steps[0].rule.toStdString(), std::string(c.rule));
    // Steps written in code do not report a rules file, so the file is compared just for rules
    // that come from a table.
    const bool fromTable = steps[0].file.endsWith(QLatin1String(".rules.tsv"));
    if (fromTable) {
        // A rule for "ta" must report i18n/ta.rules.tsv, and the unknown "xx" must report the
        // English file. The std::string makes this a comparison of characters; two char pointers
        // would compare addresses.
        EXPECT_EQ(steps[0].file, QStringLiteral("i18n/%1.rules.tsv").arg(c.lang == std::string("xx") ? "en" : c.lang));
    }
    // explain() answers as translate() does.
    EXPECT_EQ(OfflineAstrologyDictionary::translateUncached(QString::fromUtf8(c.text), QString::fromLatin1(c.lang)),
              steps[0].answer);
}
// Rows are grouped by how a rule reads its text, and neighbours often share a pattern that the
// value divides. A nakshatra followed by (2) is read as a pada, by (22) as its own number. "1 Pt"
// and "2 Pts" go to separate rules, as do the 0th and the 13th year in Hindi. The last group names
// steps written in code, for which the file comparison is skipped. A new rule that overlaps an
// older one deserves a row on each side of the border.
INSTANTIATE_TEST_SUITE_P(Dictionary, RuleTable, ::testing::ValuesIn(std::vector<RuleCase>{
    // counts and numbered labels
    {"vi", "3 Aspects", "3 Góc chiếu", "aspect-count"},
    {"es", "3rd Aspect", "3º Aspecto (Drishti)", "nth-aspect"},
    {"mr", "9 Debts & Doshas (3)", "९ ऋण आणि दोष (3)", "debts-and-doshas"},
    {"bn", "Age 12", "বয়স 12", "age"},
    {"fr", "5 days ago", "il y a 5 jours", "days-ago"},
    // a planet, sign or house read from the text
    {"ta", "Saturn from House 7", "7-ஆம் வீட்டிலிருந்து சனி", "from-house"},
    {"hi", "Mars from House 05", "House 05 से मंगल", "from-house"},
    {"de", "Saturn transiting House 7 relative to your Leo", "Saturn im Transit durch 7. Haus relativ zu Ihrem Löwe",
     "transit-relative"},
    {"hi", "Mars in Aries • House 01", "मेष में मंगल • प्रथम भाव", "planet-in-sign-house"},
    {"hi", "H05", "पंचम भाव", "house-short"},
    {"xx", "Leo (Simha)", "Leo", "sign-with-gloss"},
    // one pattern split by what the text holds
    {"hi", "Nakshatra: Rohini (Pada 2)", "नक्षत्र: रोहिणी (पाद 2)", "nakshatra-pada"},
    {"hi", "Nakshatra: Rohini (2)", "नक्षत्र: रोहिणी (पाद 2)", "nakshatra-small-number"},
    {"hi", "Nakshatra: Shravana (22)", "नक्षत्र: श्रवण (22)", "nakshatra-number"},
    {"de", "Lord: Mars (H7)", "Herrscher: Mars (in Haus 7)", "lord-in-house"},
    {"mk", "1. Varna 1 Pt", "1. Варна 1 п.", "koota-one-point"},
    {"vi", "2. Vashya (Control) 2 Pts", "2. Vashya 2 Pts", "koota-points"},
    {"hi", "0th Year", " वर्ष", "nth-year-in-words"},
    {"hi", "13th Year", "13वां वर्ष", "nth-year"},
    {"de", "Empty (Venus rules)", "Leer (Venus herrscht)", "empty-lord"},
    {"de", "East Indian View (Kolkata)", "Ostindische Ansicht (Kolkata)", "east-indian-view"},
    {"xx", "NORTH Indian View (D1)", "north Indian View (D1)", "north-indian-view"},
    {"hi", "D9 Resident Grahas: NONE in this chart", "D9 स्थित ग्रह: कोई नहीं in this chart", "resident-grahas-none"},
    // dates and times: word order by language
    {"de", "Sat, 15 Mar 2025", "Sa., 15 März 2025", "weekday-date"},
    {"de", "Saturday, 14 March 2026", "Samstag, 14. März 2026", "weekday-full-date"},
    {"fr", "14 March 2026", "14 mars 2026", "full-date"},
    {"hi", "Till 10:45 AM, then Bharani>", "10:45 AM तक, फिर भरणी >", "until-then"},
    {"de", "Till 10:45 AM, then Bharani", "Bis 10:45 AM, dann Bharani", "until-then"},
    {"de", "2021-01-29 at 15:35", "2021-01-29 um 15:35", "birth-moment"},
    // a part that must translate, a fixed phrase, a mark kept
    {"hi", "Sun Lagna", "सूर्य लग्न", "lagna-of"},
    {"hi", "Retrograde →", "वक्री →", "menu-arrow"},
    {"hi", "14 Mar 2026, Saturday ▾", "14 मार्च 2026, शनिवार ▾", "picker-value"},
    {"hi", "Ashwini (Krishna)", "अश्विनी (कृष्ण पक्ष)", "krishna-paksha"},
    {"de", "Amavasya (Full Moon)", "Amavasya (Vollmond)", "full-moon-tithi"},
    {"hi", "12 Profiles>", "12 प्रोफ़ाइल>", "profile-count"},
    // sentences
    {"it", "Dispositor Mars is located in House 3, channeling the energy of House 8 into House 3.",
     "Il dispositore Marte si trova nella Casa 3, incanalando l'energia della Casa 8 nella Casa 3.", "dispositor"},
    {"hi",
     "🌟 D9 (Navamsha) Core Foundation: The divisional Lagna rises in Leo, ruled by Sun positioned in House 5. This "
     "indicates that your Marriage is rooted in Leo",
     "🌟 D9 (नवांश) मूल आधार: वर्ग लग्न सिंह में उदित हो रहा है, जिसके स्वामी सूर्य भाव 5 में स्थित हैं। यह दर्शाता है कि "
     "आपका विवाह सिंह के स्वाभाविक संकल्प और शक्ति पर आधारित है।",
     "foundation-with-area"},
    {"hi", "D9 (Navamsha) Core Foundation: The divisional Lagna rises in Leo, ruled by Sun.",
     "🌟 D9 (नवांश) मूल आधार: वर्ग लग्न सिंह में उदित हो रहा है, जिसके स्वामी सूर्य हैं।", "foundation"},
    {"xx", "Munthesh (Lord of Muntha): Mars Natal Lagna: Leo", "Munthesh: Mars   Natal Lagna: Leo",
     "munthesh-and-natal-lagna"},
    // steps written in code
    {"hi", "Retrograde: Yes", "वक्री: हाँ", "label-value"},
    {"hi", "House 1, House 10", "प्रथम भाव, दशम भाव", "house-list"},
    {"hi", "19000 Japa", "19000 जप", "phrase-keys"},
    {"hi", "Sun\n\nMoon", "सूर्य\n\nचंद्र", "lines"},
    {"hi", "leo", "सिंह", "bare-names"},
}));

// A plain TEST may reuse the name RuleTable: gtest registers the parameterised suite with its
// prefix, as Dictionary/RuleTable, so the two fixtures do not meet in one suite.
TEST(RuleTable, EveryRowCompilesAndEveryStepIsWritten) {
    // Reaches rules that no row above uses. On failure the faults are printed one per line, so a
    // single run shows them all.
    EXPECT_TRUE(vt::dict::ruleTableFaults().isEmpty()) << vt::dict::ruleTableFaults().join('\n').toStdString();
}

// These lookups take a key exactly as the tables hold it and do no trimming or case folding of
// their own; an unknown key gives an empty optional, which callers have to handle.
TEST(DictionaryTables, LookupsAreExactAndLanguageListIsComplete) {
    // A language added to or removed from the dictionary changes this count.
    EXPECT_EQ(OfflineAstrologyDictionary::languageCodes().size(), 17);
    EXPECT_TRUE(OfflineAstrologyDictionary::isKnownLanguage("vi"));
    // Codes are compared by case, so a caller has to pass them in lower case.
    EXPECT_FALSE(OfflineAstrologyDictionary::isKnownLanguage("EN"));
    EXPECT_EQ(OfflineAstrologyDictionary::planetName("Sun", "hi"), "सूर्य");
    // translate() does answer a lower-case "mars", through the bare-names step; the table lookup
    // beneath it does not.
    EXPECT_FALSE(OfflineAstrologyDictionary::planetName("sun", "hi").has_value());
    EXPECT_EQ(OfflineAstrologyDictionary::signName("Scorpio", "or"), "ବିଛା");
    // The house is passed as text, and the answer uses the language's own digits and ordinal
    // ending, which vary with the number.
    EXPECT_EQ(OfflineAstrologyDictionary::houseName("12", "bn"), "১২শ ভাব");
    EXPECT_EQ(OfflineAstrologyDictionary::houseName("6", "gu"), "૬ઠ્ઠો ભાવ"); // ભાવ is masculine
    // "05" is not the key "5": a caller that accepts a leading zero has to strip it before asking.
    EXPECT_FALSE(OfflineAstrologyDictionary::houseName("05", "hi").has_value());
    EXPECT_EQ(OfflineAstrologyDictionary::shortMonth("Oct", "vi"), "Thg 10");
    // English has no entry here, so a caller must keep the month it already has when the optional
    // is empty.
    EXPECT_FALSE(OfflineAstrologyDictionary::shortMonth("Oct", "en").has_value());
    // Every short month is written in its own language's script.
    EXPECT_EQ(OfflineAstrologyDictionary::shortMonth("Jun", "kn"), "ಜೂನ್");
    EXPECT_EQ(OfflineAstrologyDictionary::shortMonth("Jun", "ml"), "ജൂൺ");
    // Fixes which key has index 0; a key that lands ahead of it in the phrase table changes this
    // expectation.
    EXPECT_EQ(OfflineAstrologyDictionary::phraseKeyAt(0), "Active (ऋण)");
    // phraseCount() - 1 is the last valid index and has to hold a real key.
    EXPECT_FALSE(OfflineAstrologyDictionary::phraseKeyAt(OfflineAstrologyDictionary::phraseCount() - 1).isEmpty());
    // One past the end and a negative index both give an empty string instead of reading outside
    // the table, so a loop over the keys may also stop at the first empty one.
    EXPECT_TRUE(OfflineAstrologyDictionary::phraseKeyAt(OfflineAstrologyDictionary::phraseCount()).isEmpty());
    EXPECT_TRUE(OfflineAstrologyDictionary::phraseKeyAt(-1).isEmpty());
}

} // namespace
