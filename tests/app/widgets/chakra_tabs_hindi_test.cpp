// The four Ashtakavarga and chakra tabs drawn in Hindi: the phrase file in
// force, Devanagari inside the diagrams, and every label drawn.
#include "support/offline_translations.h"
#include "services/assets.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"

#include <QCoroTask>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

TEST(ChakraTabsHindi, EveryTabDrawsItsTextsAtBothSizes)
{
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    ThemeScope theme;
    KundliInput in;
    in.name = QStringLiteral("Kavya");
    KundliResult other = normalChart();
    other.ascendantSignNo = 3; // a second chart: Gemini rising
    const std::pair<const char *, KundliResult> charts[] = {{"a", normalChart()}, {"b", other}};
    for (const auto &[tag, c] : charts)
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            const QString suffix = QStringLiteral("_hi_%1_%2").arg(QLatin1String(tag)).arg(size.width());
            std::unique_ptr<QWidget> tabs[] = {std::make_unique<AshtakavargaTab>(c), std::make_unique<SarvachanchaChakraTab>(c),
                                               std::make_unique<SarvatobhadraChakraTab>(c, in, nullptr),
                                               std::make_unique<SudarshanChakraTab>(c)};
            const char *names[] = {"ashtakavarga", "sarvachancha", "sarvatobhadra", "sudarshan"};
            for (int i = 0; i < 4; ++i) {
                tabs[i]->resize(size);
                tabs[i]->show();
                EXPECT_TRUE(shotShowsItsTexts(tabs[i].get(), QString::fromLatin1(names[i]) + suffix));
            }
        }
    TranslationService::configure(TranslationService::Seams{});
}

// Inside the diagrams every word is Hindi: the ascendant's place in the
// Ashtakavarga charts, the Sarvatobhadra cells' second lines and its points.
TEST(ChakraTabsHindi, TheDiagramsSayTheirWordsInHindi)
{
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    // English again for the tests that follow, whatever fails here.
    const std::shared_ptr<void> backToEnglish(nullptr, [](void *) { TranslationService::configure(TranslationService::Seams{}); });
    ThemeScope theme;
    KundliInput in;
    in.name = QStringLiteral("Kavya");
    const KundliResult chart = normalChart();
    const auto texts = [](const scene::Scene &s) {
        QStringList out;
        for (const scene::Text *t : s.texts()) out << t->text;
        return out;
    };
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));

    AshtakavargaTab av(chart);
    av.resize(1280, 720);
    av.show();
    test::drainEvents();
    auto *sav = av.findChild<SceneWidget *>(QStringLiteral("avSavChart"));
    ASSERT_NE(sav, nullptr);
    const QStringList savTexts = texts(sav->sceneNow());
    EXPECT_EQ(savTexts.filter(QStringLiteral(" (लग्न)")).size(), 1) << savTexts.join(u'|').toStdString();
    EXPECT_TRUE(savTexts.filter(english).isEmpty()) << savTexts.filter(english).join(u'|').toStdString();

    SarvatobhadraChakraTab sbc(chart, in, nullptr);
    sbc.resize(1280, 720);
    sbc.show();
    test::drainEvents();
    auto *canvas = sbc.findChild<SceneWidget *>(QStringLiteral("sbcCanvas"));
    auto *points = sbc.findChild<ScenePanel *>(QStringLiteral("sbcPoints"));
    ASSERT_TRUE(canvas && points);
    const QStringList cells = texts(canvas->sceneNow());
    EXPECT_TRUE(cells.filter(english).isEmpty()) << cells.filter(english).join(u'|').toStdString();
    const QStringList pointTexts = texts(points->sceneNow());
    EXPECT_TRUE(pointTexts.filter(english).isEmpty()) << pointTexts.filter(english).join(u'|').toStdString();
}
