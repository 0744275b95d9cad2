// The result screen's 26 modules: their fixed order and that every index
// builds a view for any chart, built or not.
#include "screens/kundli/result_modules.h"
#include "screens/placeholder_screen.h"
#include "shell_fixture.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/planet_table.h"

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

TEST(ResultModules, OrderIsTheInterface)
{
    const QStringList &t = resultModuleTitles();
    ASSERT_EQ(t.size(), kResultModuleCount);
    ASSERT_EQ(resultModuleIcons().size(), kResultModuleCount);
    // The indices other parts of the program jump to.
    EXPECT_EQ(t[0], QStringLiteral("Chart"));
    EXPECT_EQ(t[3], QStringLiteral("Planets"));
    EXPECT_EQ(t[8], QStringLiteral("Dasha"));
    EXPECT_EQ(t[11], QStringLiteral("Divisional"));
    EXPECT_EQ(t[12], QStringLiteral("KP"));
    EXPECT_EQ(t[16], QStringLiteral("Yogas"));
    EXPECT_EQ(t[18], QStringLiteral("Predictions"));
    EXPECT_EQ(t[20], QStringLiteral("Strengths"));
    EXPECT_EQ(t[25], QStringLiteral("Sarvachancha Chakra"));
}

TEST(ResultModules, EveryIndexBuildsForEveryFixtureChart)
{
    AppServices services = testServices();
    KundliInput in;
    in.name = QStringLiteral("Fixture");
    in.dob = QStringLiteral("1990-03-15");
    in.tob = QStringLiteral("08:20");
    for (const KundliResult &chart : allFixtureCharts()) {
        ResultModuleContext c;
        c.services = &services;
        c.result = std::make_shared<const KundliResult>(chart);
        c.input = std::make_shared<const KundliInput>(in);
        for (int i = 0; i < kResultModuleCount; ++i) {
            std::unique_ptr<QWidget> w(buildResultModule(i, c));
            ASSERT_NE(w, nullptr) << i;
            if (auto *p = qobject_cast<PlaceholderScreen *>(w.get())) {
                EXPECT_EQ(p->title(), resultModuleTitles()[i]) << i;
            }
        }
        std::unique_ptr<QWidget> planets(buildResultModule(3, c));
        EXPECT_NE(qobject_cast<PlanetTable *>(planets.get()), nullptr);
    }
}

} // namespace

namespace {

TEST(ResultModules, FindingsTabsShowTheirEngines)
{
    ThemeScope theme;
    AppServices services = testServices();
    ResultModuleContext c;
    c.services = &services;
    c.result = std::make_shared<const KundliResult>(normalChart());
    c.input = std::make_shared<const KundliInput>();
    for (int index : {1, 17, 18}) {
        std::unique_ptr<QWidget> w(buildResultModule(index, c));
        w->resize(1100, 1500);
        w->show();
        EXPECT_TRUE(shotShowsItsTexts(w.get(), QStringLiteral("module_%1").arg(index))) << index;
        QStringList texts;
        for (QLabel *l : w->findChildren<QLabel *>())
            texts << l->text();
        if (index == 1) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Local Time Correction")));
        } else if (index == 17) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Manglik Dosh")));
        } else {
            EXPECT_FALSE(texts.filter(QStringLiteral(" Influence")).isEmpty());
        }
    }
}

} // namespace

#include "widgets/dasha_screen_model.h"
#include "widgets/material_icons.h"

namespace {

TEST(ResultModules, EveryIconTheModulesNameHasAGlyph)
{
    icons::ensureFont();
    QStringList names = resultModuleIcons();
    for (const DashaSystemEntry &e : dashaSystemCatalogue())
        names << e.icon;
    names << QStringLiteral("hourglass_top") << QStringLiteral("check_circle") << QStringLiteral("info")
          << QStringLiteral("expand_less") << QStringLiteral("expand_more");
    QStringList missing;
    for (const QString &n : names)
        if (!icons::has(n))
            missing << n;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
