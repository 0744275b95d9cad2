#include "services/offline_astrology_dictionary.h"
#include "utils/astro_functional_nature.h"

#include <gtest/gtest.h>

using vt::AstroFunctionalNature;
using vt::OfflineAstrologyDictionary;

namespace {

const char *const kLanguages[] = {"hi", "bn", "te", "ta", "mr", "gu", "kn", "ml",
                                  "pa", "or", "de", "es", "fr", "it", "mk", "vi"};
const char *const kGrahas[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};

// The house sheet shows the reason of a graha's nature as the table gives it;
// a reason reworded in the table without its key would show in English again.
TEST(FunctionalNatureTranslations, EveryReasonOfEveryAscendantIsTranslated) {
    for (int asc = 1; asc <= 12; ++asc)
        for (const char *graha : kGrahas) {
            const QString reason = AstroFunctionalNature::getNature(QString::fromLatin1(graha), asc).reason;
            for (const char *lang : kLanguages) {
                const auto got = OfflineAstrologyDictionary::translate(reason, QString::fromLatin1(lang));
                ASSERT_TRUE(got.has_value()) << lang << " | " << asc << " " << graha << " | " << reason.toStdString();
                EXPECT_NE(*got, reason) << lang << " | " << reason.toStdString();
            }
        }
}

} // namespace
