// The texts the Lal Kitab tab's model composes are shown through the
// dictionary whole: each must have an answer in every language, and in the
// languages of another script an answer that is no longer the English.
#include "services/offline_astrology_dictionary.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab_model.h"

#include <gtest/gtest.h>

using namespace vt;

namespace {

const char *const kOtherScripts[] = {"hi", "bn", "te", "ta", "mr", "gu", "kn", "ml", "pa", "or", "mk"};
const char *const kLatinScripts[] = {"de", "es", "fr", "it", "vi"};

// Makes a teva with the given flags. The Manglik house is set only along with its flag, so the two
// never disagree, and the cycle gets twelve empty entries.
LalKitabTevaType teva(bool dharmi, bool andha, bool ratandhi, bool manglik)
{
    LalKitabTevaType t;
    t.isDharmi = dharmi;
    t.isAndha = andha;
    t.isRatandhi = ratandhi;
    t.isManglik = manglik;
    t.manglikHouse = manglik ? QStringLiteral("House 8") : QString();
    for (int i = 0; i < 12; ++i) t.nabaligCycle << QMap<QString, QString>{};
    return t;
}

// Every text the model builds for the screen, over the branches that word
// them differently. The occupants' phala kinds are the service's words.
QStringList modelTexts()
{
    QStringList out;
    // The four kinds cover each flag both set and unset, and the last one has none set.
    const LalKitabTevaType kinds[] = {teva(true, false, false, true), teva(false, true, false, false),
                                      teva(false, false, true, true), teva(false, false, false, false)};
    for (const LalKitabTevaType &t : kinds) {
        for (const LalKitabMetricTile &m : lalKitabMetricTiles(t, 0)) out << m.label << m.value << m.unit;
        // Takes one tile's unit again for a count of 3, since the loop above asks only with 0.
        out << lalKitabMetricTiles(t, 3)[1].unit;
        const LalKitabAlert a = lalKitabTevaAlert(t);
        out << a.title;
        // The alert's body is collected only when none of the three flags is set, which is true of
        // the last kind alone. The titles are collected for all four.
        if (!t.isDharmi && !t.isAndha && !t.isRatandhi) out << a.text;
        const LalKitabBlemishCard m = lalKitabManglikCard(t);
        out << m.title << m.pill << lalKitabKaalSarpaCard(t).title;
    }
    for (const LalKitabPill &p : lalKitabSectionPills(4)) out << p.label;
    for (const LalKitabNabaligRow &r : lalKitabNabaligRows(kinds[0])) out << r.age;

    LalKitabTevaType sleeping;
    // Asked once with nothing asleep and once with houses and planets named, as the two are
    // separate wordings.
    out << lalKitabSleepingSummary(sleeping);
    sleeping.sleepingHouses = {3, 11};
    sleeping.sleepingPlanets = {QStringLiteral("Sun"), QStringLiteral("Saturn")};
    out << lalKitabSleepingSummary(sleeping);

    LalKitabHouseMap map;
    Planet mars;
    mars.name = QStringLiteral("Mars");
    // Mars in house 8 gives the loop below one occupied house and eleven empty ones.
    map.insert(8, {mars});
    for (int h = 1; h <= 12; ++h) {
        const LalKitabInspector in = lalKitabHouseInspector(map, {}, h);
        out << in.heading << in.lords << in.occupantsLine << in.significations << in.awakeningRule;
        out << lalKitabKalpurushLabel(h);
    }

    // English writes 1, 2 and 3 with endings of their own, while 4, 5 and 8 share one. The labels
    // come back on each pass and are thinned out at the end.
    for (int prahar : {1, 2, 3, 4, 5, 8}) {
        LalKitabGhatChakra g;
        g.ghatPrahar = prahar;
        for (const LalKitabTile &t : lalKitabGhatTiles(g)) out << t.label;
        out << lalKitabGhatTiles(g)[2].value;
    }
    for (const LalKitabTile &t : lalKitabFavorableTiles({})) out << t.label;

    LalKitabDebt owed;
    owed.isActive = true;
    // The first list holds one inactive debt, the second an active and an inactive one, so the
    // banner is collected both with and without something owed.
    for (const QList<LalKitabDebt> &debts : {QList<LalKitabDebt>{LalKitabDebt{}}, QList<LalKitabDebt>{owed, LalKitabDebt{}}}) {
        const LalKitabDebtsView d = lalKitabDebtsView(debts);
        out << d.bannerTitle << d.bannerText << d.inactiveTitle;
    }
    // Some parts can be blank, and a blank has nothing to translate. It would only fail the check
    // that an answer differs from its source.
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

TEST(LalKitabTabModelTranslations, EveryComposedTextHasAnAnswerInEveryLanguage)
{
    const QStringList texts = modelTexts();
    // Without this a model that returned nothing would pass, because the loop below would have no
    // text to check.
    ASSERT_GT(texts.size(), 100);
    for (const QString &text : texts) {
        for (const char *lang : kOtherScripts) {
            // A missing answer falls back to the English itself, so this one comparison catches
            // both a phrase with no entry and one left untranslated.
            const auto got = OfflineAstrologyDictionary::translate(text, QString::fromLatin1(lang));
            EXPECT_NE(got.value_or(text), text) << lang << " | " << text.toStdString();
        }
        // Here an answer only has to exist. It may equal the English, as a word such as Prahar
        // stays the same in German.
        for (const char *lang : kLatinScripts)
            EXPECT_TRUE(OfflineAstrologyDictionary::translate(text, QString::fromLatin1(lang)).has_value())
                << lang << " | " << text.toStdString();
    }
}

// The ordinal of the prahar and the house of the Manglik pill come in as
// parts: each language writes them its own way around the number.
TEST(LalKitabTabModelTranslations, PraharAndManglikHouseAreWrittenInTheLanguage)
{
    LalKitabGhatChakra g;
    g.ghatPrahar = 3;
    const QString prahar = lalKitabGhatTiles(g)[2].value;
    // The helper's "House 8" is the source of the 8 in the expected pills.
    const QString manglik = lalKitabManglikCard(teva(false, false, false, true)).pill;
    struct Case {
        const char *lang;
        const char *prahar;
        const char *manglik;
    };
    // The number moves with the language: German puts "3." before the word, Vietnamese puts 3
    // after it, and Hindi writes the eighth house as a word while keeping the digit for the
    // prahar.
    const Case cases[] = {{"hi", "3वाँ प्रहर", "मांगलिक (अष्टम भाव)"},
                          {"de", "3. Prahar", "Manglik (8. Haus)"},
                          {"vi", "Prahar thứ 3", "Manglik (Cung 8)"}};
    for (const Case &c : cases) {
        // A missing answer becomes an empty text here, so it shows up as a mismatch instead of
        // reading from an empty optional.
        EXPECT_EQ(OfflineAstrologyDictionary::translate(prahar, QString::fromLatin1(c.lang)).value_or(QString()),
                  QString::fromUtf8(c.prahar))
            << c.lang;
        EXPECT_EQ(OfflineAstrologyDictionary::translate(manglik, QString::fromLatin1(c.lang)).value_or(QString()),
                  QString::fromUtf8(c.manglik))
            << c.lang;
    }
}

} // namespace
