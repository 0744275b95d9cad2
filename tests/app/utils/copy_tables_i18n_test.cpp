/*
 * Checks the translated texts and abbreviations that several lookup helpers return for a language
 * code and an English key. Expected strings are mostly written out as literals, so a changed
 * translation must be changed here too. Two loops take their codes from the offline dictionary's
 * list instead, so a language added there is tested without editing them. The tests share no state
 * and can run in any order.
 */
#include "services/offline_astrology_dictionary.h"
#include "utils/astro_language_helper.h"
#include "utils/chart_card_guide_i18n.h"
#include "services/chart_guide_i18n.h"
#include "services/strengths_i18n.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vt;

// Comparing with literal English text, not with forLang("en"), means a wrong English record fails
// here as well.
TEST(StrengthsI18n, UnknownCodesGetTheEnglishRecord) {
    for (const char *code : {"xx", "", "EN"}) {
        EXPECT_EQ(StrengthsI18n::forLang(code).shadbalaTitle, "Parashari 6-Fold Shadbala Bar Graph") << code;
        EXPECT_EQ(ChartGuideI18n::forLang(code).badge, "BEGINNER GUIDE") << code;
        EXPECT_EQ(ChartCardGuideI18n::forLang(code).highlightOn, "Highlight All Cards: ON") << code;
    }
}

TEST(StrengthsI18n, EveryLanguageHasARecordWithItsHouseChip) {
    // Unlike the loop below, this list is kept by hand, so a new language needs its own pair.
    const std::pair<const char *, const char *> chips[] = {
        {"en", "H"}, {"de", "H"}, {"it", "C"}, {"es", "C"}, {"vi", "C"}, {"fr", "M"}, {"mk", "К"}, {"hi", "भा"}, {"mr", "भा"},
        {"bn", "ভা"}, {"te", "భా"}, {"ta", "வீ"}, {"gu", "ભા"}, {"kn", "ಮ"}, {"ml", "ഭാ"}, {"pa", "ਭਾ"}, {"or", "ଭା"}};
    for (const auto &[code, chip] : chips) {
        // The house number keeps its Western digit in every script: house 7 in "hi" gives "भा7".
        EXPECT_EQ(StrengthsI18n::houseChip(7, code), QString::fromUtf8(chip) + "7") << code;
        EXPECT_EQ(StrengthsI18n::forLang(code).bhavaNames.size(), 12) << code;
    }
    for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
        // A listed code without a record would get the English text unnoticed, so differing from
        // English is the proof that a translation exists.
        if (code != "en") { // every language has its own strength texts
            EXPECT_NE(StrengthsI18n::forLang(code).shadbalaTitle, StrengthsI18n::forLang("en").shadbalaTitle)
                << code.toStdString();
            EXPECT_NE(ChartGuideI18n::forLang(code).title, ChartGuideI18n::forLang("en").title) << code.toStdString();
            EXPECT_NE(ChartCardGuideI18n::forLang(code).highlightOn, ChartCardGuideI18n::forLang("en").highlightOn)
                << code.toStdString();
        }
        EXPECT_EQ(ChartGuideI18n::forLang(code).steps.size(), 5);
        EXPECT_EQ(ChartCardGuideI18n::forLang(code).cards.size(), 6);
        // Translations may change the words of the steps but not where they lead: the tab numbers
        // must be the same, in the same order, in each language.
        QList<int> tabs;
        for (const auto &s : ChartGuideI18n::forLang(code).steps) tabs << s.targetTab;
        EXPECT_EQ(tabs, (QList<int>{3, 20, 8, 11, 18})) << code.toStdString();
    }
}

TEST(StrengthsI18n, NamesLabelsAndRatings) {
    // House numbers run from 1 to 12. Outside that range the label falls back to the English
    // pattern even for "hi", while bhavaShortName below gives an empty string.
    EXPECT_EQ(StrengthsI18n::houseLabel(13, "hi"), "House 13");
    EXPECT_EQ(StrengthsI18n::houseLabel(4, "en"), "House 4");
    EXPECT_EQ(StrengthsI18n::houseLabel(4, "hi"), "चतुर्थ भाव");
    EXPECT_EQ(StrengthsI18n::bhavaShortName(0, "en"), "");
    EXPECT_EQ(StrengthsI18n::bhavaShortName(13, "en"), "");
    EXPECT_EQ(StrengthsI18n::bhavaShortName(12, "en"), "Vyaya (Expenses & Moksha)");
    // Keys are matched with their case, and an unmatched name comes back unchanged rather than
    // empty.
    EXPECT_EQ(StrengthsI18n::planetName("sun", "hi"), "sun");
    EXPECT_EQ(StrengthsI18n::planetName("Sun", "hi"), "सूर्य");
    EXPECT_EQ(StrengthsI18n::planetName("Sun", "en"), "Sun");
    EXPECT_EQ(StrengthsI18n::signName("Leo", "de"), "Löwe");
    // The results agree with taking the first three UTF-16 units of the translated name: सूर्य
    // gives सूर, its vowel sign counting as one unit.
    EXPECT_EQ(StrengthsI18n::planetShort("Mercury", "en"), "Mer");
    EXPECT_EQ(StrengthsI18n::planetShort("Sun", "en"), "Sun");
    EXPECT_EQ(StrengthsI18n::planetShort("Sun", "hi"), "सूर");
    EXPECT_EQ(StrengthsI18n::digTypeLabel(BhavaDigType::chatushpada, "en"), "Chatushpada (Strongest H10)");
    EXPECT_EQ(StrengthsI18n::bhavaRating("atiBali", "hi"), "अति-बली (उत्कृष्ट)");
    EXPECT_EQ(StrengthsI18n::bhavaRating("purna", "hi"), "पूर्ण बली (प्रबल)");
    EXPECT_EQ(StrengthsI18n::bhavaRating("madhya", "hi"), "मध्यम (सामान्य)");
    // The capital A makes this an unknown key, and unknown keys get the lowest rating, not an
    // empty text.
    EXPECT_EQ(StrengthsI18n::bhavaRating("AtiBali", "en"), "Alpa (Weak)");
    struct Rating {
        double pct;
        const char *label;
    };
    // Each bound belongs to the band above it: 120 is Ati-Bali but 119.99 is Purna, and 80 is
    // Madhya but 79.9 is Alpa. NaN compares false with every bound, so it must end in the lowest
    // band; a chain of "less than" tests would let it through to the highest.
    for (const Rating &r : {Rating{120, "Ati-Bali (Excellent)"}, Rating{119.99, "Purna (Strong)"},
                            Rating{100, "Purna (Strong)"}, Rating{80, "Madhya (Moderate)"}, Rating{79.9, "Alpa (Weak)"},
                            Rating{std::nan(""), "Alpa (Weak)"}})
        EXPECT_EQ(StrengthsI18n::shadbalaRating("en", r.pct), r.label) << r.pct;
    EXPECT_EQ(StrengthsI18n::shadbalaRating("hi", 50), "अल्प बली (कमज़ोर)");
}

TEST(ChartGuideI18n, FormatTextTranslatesTheThreeTerms) {
    const QString en = ChartGuideI18n::forLang("en").summaryTemplate;
    EXPECT_EQ(ChartGuideI18n::formatText(en, "en", "Aries", "Taurus", "Jupiter"),
              "Your Lagna: Aries · Moon: Taurus · Active Mahadasha: Jupiter");
    const QString hi = ChartGuideI18n::forLang("hi").summaryTemplate;
    EXPECT_EQ(hi, "आपका लग्न: {lagna} · चंद्र राशि: {moon} · वर्तमान महादशा: {dasha}");
    EXPECT_EQ(ChartGuideI18n::formatText(hi, "hi", "Aries", "Taurus", "Jupiter"),
              "आपका लग्न: मेष · चंद्र राशि: वृषभ · वर्तमान महादशा: गुरु");
    // A value with no translation, such as the dash, is put in as it stands while its neighbours
    // are still translated.
    EXPECT_EQ(ChartGuideI18n::formatText(hi, "hi", "Aries", "-", "Jupiter"),
              "आपका लग्न: मेष · चंद्र राशि: - · वर्तमान महादशा: गुरु");
    EXPECT_EQ(ChartGuideI18n::formatText("No placeholders", "hi", "Aries", "Taurus", "Jupiter"), "No placeholders");
    EXPECT_EQ(ChartGuideI18n::translateTerm("Retrograde", "hi"), "वक्री"); // from the phrase table
    EXPECT_EQ(ChartGuideI18n::translateTerm("  ", "hi"), "  ");
    // Text without placeholders passes through formatText unchanged, so a misspelt placeholder in
    // a translation would drop its value without an error. This loop catches that.
    for (const QString &code : OfflineAstrologyDictionary::languageCodes()) {
        const QString t = ChartGuideI18n::forLang(code).summaryTemplate;
        EXPECT_TRUE(t.contains("{lagna}") && t.contains("{moon}") && t.contains("{dasha}")) << code.toStdString();
    }
}

TEST(AstroLanguageHelper, AbbreviationMapsFallBackToEnglish) {
    EXPECT_EQ(AstroLanguageHelper::getPlanetAbbrMap("xx").value("Sun"), "Su");
    EXPECT_EQ(AstroLanguageHelper::getPlanetAbbrMap("EN").value("Sun"), "Su");
    EXPECT_FALSE(AstroLanguageHelper::getPlanetAbbrMap("hi").contains("sun"));
    // Hindi and Marathi must hold equal maps, so an edit to one has to be made to the other.
    EXPECT_EQ(AstroLanguageHelper::getPlanetAbbrMap("hi"), AstroLanguageHelper::getPlanetAbbrMap("mr"));
    EXPECT_EQ(AstroLanguageHelper::getPlanetAbbrMap("en").size(), 15);
    const std::pair<const char *, const char *> asc[] = {
        {"en", "Asc"}, {"hi", "ला"}, {"de", "Asz"}, {"vi", "Mọc"}, {"mk", "Асц"}};
    for (const auto &[code, abbr] : asc) EXPECT_EQ(AstroLanguageHelper::getAscendantAbbr(code), abbr) << code;
    EXPECT_EQ(AstroLanguageHelper::getSignAbbrMap("de").value("Aries"), "Widder");
    // These two are not the first two letters of their names; "Ca" would fit Cancer as well as
    // Capricorn.
    EXPECT_EQ(AstroLanguageHelper::getSignAbbrMap("en").value("Sagittarius"), "Sg");
    EXPECT_EQ(AstroLanguageHelper::getSignAbbrMap("en").value("Capricorn"), "Cp");
    EXPECT_EQ(AstroLanguageHelper::getSignAbbrMap("or").size(), 12);
}
