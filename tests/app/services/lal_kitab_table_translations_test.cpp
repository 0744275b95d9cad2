#include "services/lal_kitab_service_tables.h"
#include "services/offline_astrology_dictionary.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using vt::OfflineAstrologyDictionary;
namespace lk = vt::lalkitab;

namespace {

const char *const kOtherScripts[] = {"hi", "bn", "te", "ta", "mr", "gu", "kn", "ml", "pa", "or", "mk"};
const char *const kLatinScript[] = {"de", "es", "fr", "it", "vi"};
const char *const kPlanets[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};

// Every text of the Lal Kitab tables the tab shows: the debts, every planet-by-house row
// (the special rows and the general one with the planet inside), the dosha lists, the
// ghat chakra notes the dictionary did not know and the favourable points.
QStringList tableTexts()
{
    QStringList out;
    for (const auto &d : lk::debtTemplates())
        out << d.name << d.trigger << d.pastLifeCause << d.symptoms << d.familyRemedy;
    for (const char *planet : kPlanets)
        for (int house = 1; house <= 12; ++house) {
            const lk::RemedyRow row = lk::remediesFor(QString::fromLatin1(planet), house);
            out << row.phalit << row.inauspiciousTriggers << row.precautions << row.remedies << row.palmistrySign;
        }
    out << lk::manglikRemedies() << lk::kaalSarpaImpacts() << lk::andhaRemedy();
    for (const auto &g : lk::ghatChakras())
        out << g.ghatNakshatra << g.ghatYoga << g.ghatKaran << g.ghatMonth;
    const auto &f = lk::favorableDefaults();
    out << f.gemstone << f.substituteGems << f.secondGem << f.metal << f.color << f.liquid;
    out.removeDuplicates();
    return out;
}

// A text shown in a language of another script must not come back with an English word in
// it: a reworded table text without its key, or a planet left untranslated in a composed row.
TEST(LalKitabTableTranslations, NoEnglishLeftInOtherScripts) {
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    for (const QString &text : tableTexts())
        for (const char *lang : kOtherScripts) {
            const auto got = OfflineAstrologyDictionary::translate(text, QString::fromLatin1(lang));
            ASSERT_TRUE(got.has_value()) << lang << " | " << text.toStdString();
            EXPECT_FALSE(latinWord.match(*got).hasMatch()) << lang << " | " << got->toStdString();
        }
}

TEST(LalKitabTableTranslations, EveryTextHasAnAnswerInLatinScripts) {
    for (const QString &text : tableTexts())
        for (const char *lang : kLatinScript)
            EXPECT_TRUE(OfflineAstrologyDictionary::translate(text, QString::fromLatin1(lang)).has_value())
                << lang << " | " << text.toStdString();
}

} // namespace
