/*
 * Checks that makeChartView picks the chart widget by its style name, and that the three chart
 * widgets write short names in the language of the TranslationService passed to their constructor.
 * The scenes are read for their texts before and after one switch to Hindi. The widgets are built
 * once, so the second reading proves that they follow the service instead of keeping the language
 * they started with.
 */
#include "chart_test_util.h"
#include "services/assets.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "widgets/charts/bengali_chart.h"
#include "widgets/charts/north_chart.h"
#include "widgets/charts/south_chart.h"

#include <QCoroTask>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

class NoAssets : public Assets {
public:
    std::optional<QByteArray> read(const QString &) const override { return std::nullopt; }
};

std::unique_ptr<TranslationService> offlineService()
{
    TranslationService::Seams s;
    s.preferences = std::make_shared<MemoryPreferences>();
    s.assets = std::make_shared<NoAssets>();
    // A loopback address keeps a translation request on this machine.
    s.translateBaseUrl = QStringLiteral("http://127.0.0.1:9");
    return std::make_unique<TranslationService>(s);
}

} // namespace

TEST(ChartViews, FactoryPicksTheStyleByItsExactName)
{
    const ChartInput in = chartOf(1, {});
    struct Case { const char *style; const char *cls; };
    // The match is case-sensitive: "south" gives the North chart, as do an unknown name and an
    // empty one.
    const Case cases[] = {{"North", "vt::NorthChart"}, {"South", "vt::SouthChart"}, {"Bengali", "vt::BengaliChart"},
                          {"east", "vt::NorthChart"},  {"south", "vt::NorthChart"}, {"", "vt::NorthChart"}};
    for (const Case &c : cases) {
        std::unique_ptr<QWidget> w(makeChartView(QString::fromLatin1(c.style), in));
        EXPECT_STREQ(w->metaObject()->className(), c.cls) << c.style;
    }
}

TEST(ChartViews, ShortNamesFollowTheLanguageOfTheGivenService)
{
    auto svc = offlineService();
    const ChartInput in = chartOf(1, {{2, {pl("Sun")}}, {4, {pl("Moon")}}});
    NorthChart north(in, nullptr, svc.get());
    SouthChart south(in, nullptr, svc.get());
    BengaliChart bengali(in, nullptr, svc.get());
    EXPECT_TRUE(textNamed(north.sceneFor(480), "Su"));
    EXPECT_TRUE(textNamed(south.sceneFor(480), "Asc"));
    EXPECT_TRUE(textNamed(bengali.sceneFor(480), "Ar (H1)"));

    QCoro::waitFor(svc->setLanguage(QStringLiteral("hi")));
    // The expected Hindi names come from the same helper tables, so a change of their spelling
    // does not break this test; what it checks is the link from service to scene.
    const AbbrMap &hi = AstroLanguageHelper::getPlanetAbbrMap(QStringLiteral("hi"));
    EXPECT_TRUE(textNamed(north.sceneFor(480), hi.value("Sun")));
    EXPECT_FALSE(textNamed(north.sceneFor(480), "Su"));
    // The North ascendant's mark is the language's own, as the South chart's is.
    EXPECT_TRUE(textNamed(north.sceneFor(480), AstroLanguageHelper::getAscendantAbbr(QStringLiteral("hi"))));
    EXPECT_FALSE(textNamed(north.sceneFor(480), "As"));
    EXPECT_TRUE(textNamed(south.sceneFor(480), AstroLanguageHelper::getAscendantAbbr(QStringLiteral("hi"))));
    const QString mesha = AstroLanguageHelper::getSignAbbrMap(QStringLiteral("hi")).value("Aries");
    EXPECT_TRUE(textNamed(bengali.sceneFor(480), mesha + " (H1)"));
    // The South centre texts are drawn as they are.
    EXPECT_TRUE(textNamed(south.sceneFor(480), "Tap any sign to inspect"));
}
