// The Chart, Sun Chart, Moola Dasha and Yogas modules as the result screen
// builds them: the right view for each index, the chart style shared through
// the context, and pictures at both window sizes in English and Hindi.
#include "../screens/shell_fixture.h"
#include "screens/kundli/result_modules.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/modules/dashboard/lagna_one_workstation.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab.h"
#include "widgets/modules/planetary_deities/planetary_deities_tab.h"
#include "widgets/modules/remedies/remedies_tab.h"
#include "widgets/modules/sade_sati/sade_sati_tab.h"
#include "widgets/modules/sun_chart/sun_chart_tab.h"
#include "widgets/modules/yogas/yogas_tab.h"

#include <QCoroTask>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// Builds the context a module is made from. The text that style points at is read here for the
// context's present style, while a later choice is written back through the same pointer. A
// context made after such a choice therefore starts from the new style.
ChartContext _context(const AppServices &services, QString *style)
{
    KundliResult chart = normalChart();
    // Two periods that meet: Rahu ends on 05/03/2021, the day Jupiter begins, so the chart has no
    // gap between its dashas.
    chart.dashas = {{QStringLiteral("Rahu"), QStringLiteral("05/03/2003"), QStringLiteral("05/03/2021"), QString()},
                    {QStringLiteral("Jupiter"), QStringLiteral("05/03/2021"), QStringLiteral("05/03/2037"), QString()}};
    ChartContext c = chartContextOf(services, std::make_shared<const KundliInput>(varanasiBirth()),
                                    std::make_shared<const KundliResult>(chart), *style);
    // The lambda keeps the pointer, not the text, so the caller's string must outlive the context
    // and every widget that may still call this.
    c.actions.setChartStyle = [style](const QString &s) { *style = s; };
    c.actions.openModule = [](int) {};
    return c;
}

TEST(ResultModules, BuiltModulesAndTheSharedStyle)
{
    AppServices services = testServices();
    QString style = QStringLiteral("North");
    const ChartContext c = _context(services, &style);
    // The caller owns what the builder returns. These pointers are declared after services and
    // style, so the widgets are destroyed before the objects they may refer to.
    std::unique_ptr<QWidget> dash(buildResultModule(0, c));
    // qobject_cast gives null both for another class and for a null widget, so one check covers a
    // wrong module and a missing one.
    EXPECT_NE(qobject_cast<LagnaOneWorkstation *>(dash.get()), nullptr);
    std::unique_ptr<QWidget> sun(buildResultModule(5, c));
    EXPECT_NE(qobject_cast<SunChartTab *>(sun.get()), nullptr);
    std::unique_ptr<QWidget> moola(buildResultModule(9, c));
    EXPECT_NE(qobject_cast<MoolaDashaTab *>(moola.get()), nullptr);
    std::unique_ptr<QWidget> yogas(buildResultModule(16, c));
    EXPECT_NE(qobject_cast<YogasTab *>(yogas.get()), nullptr);

    // South chosen in the Sun Chart is the style the next Chart module is built with.
    sun->findChild<QPushButton *>(QStringLiteral("style:South"))->click();
    EXPECT_EQ(style, QStringLiteral("South"));
    // A second context is made because c was filled while style was still North.
    std::unique_ptr<QWidget> again(buildResultModule(0, _context(services, &style)));
    EXPECT_TRUE(again->findChild<QPushButton *>(QStringLiteral("style:South"))->isChecked());
    // metaObject() is virtual, so the name is that of the object's real class, namespace included,
    // even though it was found as a plain QWidget.
    EXPECT_STREQ(again->findChild<QWidget *>(QStringLiteral("d1Chart"))->metaObject()->className(), "vt::SouthChart");
}

// Four modules, two languages and two sizes give sixteen pictures.
TEST(ResultModules, PicturesInEnglishAndHindi)
{
    ThemeScope theme;
    AppServices services = testServices();
    QString style = QStringLiteral("North");
    TranslationService &tr = TranslationService::instance();
    const struct {
        int index;
        const char *name;
    } modules[] = {{0, "chart"}, {5, "sun_chart"}, {9, "moola_dasha"}, {16, "yogas"}};
    for (const char *lang : {"en", "hi"}) {
        // Waiting for the coroutine to finish matters: the modules below are built only once the
        // language has been set.
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        for (const auto &m : modules)
            for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
                std::unique_ptr<QWidget> w(buildResultModule(m.index, _context(services, &style)));
                w->resize(size);
                w->show();
                // The width alone tells the two sizes apart, as in module_sun_chart_hi_1920.
                const QImage img = renderShot(w.get(), QStringLiteral("module_%1_%2_%3")
                                                           .arg(QLatin1String(m.name), QLatin1String(lang))
                                                           .arg(size.width()));
                // The picture is counted in device pixels: at a ratio of 2, a 1280x720 widget must
                // give 2560x1440.
                EXPECT_EQ(img.size(), size * img.devicePixelRatio()) << m.name;
            }
    }
    // The service is one instance for the whole process, so the language is put back for the tests
    // that run after this one.
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

// The Remedies (two of its sections), Sade Sati and Planetary Deities modules.
TEST(RemediesModules, BuiltForTheirIndexesAndPictured)
{
    ThemeScope theme;
    AppServices services = testServices();
    QString style = QStringLiteral("North");
    TranslationService &tr = TranslationService::instance();
    // Index 19 appears twice to picture two sections of one module. A null section leaves the
    // module as it opens; otherwise section is the object name of the button to press.
    const struct {
        int index;
        const char *name, *className, *section;
    } modules[] = {{19, "remedies", "vt::RemediesTab", nullptr},
                   {19, "remedies_priority", "vt::RemediesTab", "section:priority"},
                   {22, "sade_sati", "vt::SadeSatiTab", nullptr},
                   {23, "planetary_deities", "vt::PlanetaryDeitiesTab", nullptr}};
    for (const char *lang : {"en", "hi"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        for (const auto &m : modules) {
            std::unique_ptr<QWidget> w(buildResultModule(m.index, _context(services, &style)));
            // The expected names carry the vt:: prefix because className() returns the qualified
            // name.
            EXPECT_STREQ(w->metaObject()->className(), m.className);
            w->resize(1280, 720);
            w->show();
            if (m.section)
                w->findChild<QPushButton *>(QString::fromLatin1(m.section))->click();
            EXPECT_TRUE(shotShowsItsTexts(w.get(), QStringLiteral("module_%1_%2").arg(QLatin1String(m.name), QLatin1String(lang))));
        }
    }
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

} // namespace
