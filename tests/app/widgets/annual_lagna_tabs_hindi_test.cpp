// The Varshphal, Special Lagnas, Arudha Lagna and Moon Sign tabs drawn in
// Hindi at 1280 × 720: the phrase file in force and every label drawn.
#include "support/offline_translations.h"
#include "services/assets.h"
#include "services/local_kundli_calculator.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "utils/clock.h"
#include "widgets/modules/arudha_lagna/arudha_lagna_tab.h"
#include "widgets/modules/moon_sign/moon_sign_tab.h"
#include "widgets/scene_panel.h"
#include "widgets/modules/special_lagnas/special_lagnas_tab.h"
#include "widgets/modules/varshphal/varshphal_tab.h"

#include <QCoroTask>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

TEST(AnnualAndLagnaTabsHindi, EveryTabDrawsItsTexts)
{
    // The offline phrases have to be in place before the switch to Hindi. setLanguage is a
    // coroutine, and waiting for it makes sure that the tabs below are built with the new language
    // in force.
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    ThemeScope theme;
    auto in = std::make_shared<KundliInput>();
    in->dob = QStringLiteral("1990-06-15");
    in->tob = QStringLiteral("06:45");
    in->latitude = 19.07;
    in->longitude = 72.88;
    in->timezone = 5.5;
    const auto chart = std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(*in));
    // Pins today to 20 June 2026, five days after the 36th birthday of this chart, so the drawn
    // year does not depend on the day of the run.
    const FixedClock clock(QDateTime(QDate(2026, 6, 20), QTime(10, 0)));

    VarshphalTab varshphal(chart, in, clock);
    varshphal.resize(1280, 720);
    varshphal.show();
    // Covers the birth year itself, the first return and a later one.
    for (const int age : {0, 1, 35}) {
        varshphal.updateAge(age);
        EXPECT_TRUE(shotShowsItsTexts(&varshphal, QStringLiteral("varshphal_hi_age%1").arg(age)));
    }
    varshphal.selectSection(QStringLiteral("yogas"));
    EXPECT_TRUE(shotShowsItsTexts(&varshphal, QStringLiteral("varshphal_hi_yogas")));

    std::unique_ptr<QWidget> tabs[] = {std::make_unique<SpecialLagnasTab>(*chart, BirthMoment::fromInput(*in)), std::make_unique<ArudhaLagnaTab>(*chart),
                                       std::make_unique<MoonSignTab>(*chart)};
    const char *names[] = {"special_lagnas", "arudha_lagna", "moon_sign"};
    for (int i = 0; i < 3; ++i) {
        tabs[i]->resize(1280, 720);
        tabs[i]->show();
        EXPECT_TRUE(shotShowsItsTexts(tabs[i].get(), QString::fromLatin1(names[i]) + QStringLiteral("_hi")));
    }
    // The painted tables follow a change of language.
    const auto headers = [&tabs] {
        // Widgets handed to deleteLater stay children of the tab until their deferred delete is
        // delivered. Delivering it first keeps texts of replaced panels out of the search.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (const ScenePanel *p : tabs[2]->findChildren<ScenePanel *>())
            for (const scene::Text *t : p->sceneNow().texts())
                out << t->text;
        return out;
    };
    // The same widget is read before and after the switch. The word must be missing in Hindi
    // first, or finding it later would prove nothing about the redraw.
    EXPECT_FALSE(headers().contains("Planet"));
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("en")));
    EXPECT_TRUE(headers().contains("Planet"));
    // The service is one shared instance that outlives this test, so it gets default seams back at
    // the end.
    TranslationService::configure(TranslationService::Seams{});
}
