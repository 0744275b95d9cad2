#include "screens/kundli/result_modules.h"
#include "reports/quick_print.h"
#include "widgets/print_studio_dialog.h"

#include "screens/placeholder_screen.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "screens/screen_factory.h"
#include "widgets/arudha_lagna_tab.h"
#include "widgets/ashtakavarga_tab.h"
#include "widgets/dasha_screen.h"
#include "widgets/divisional_charts.h"
#include "widgets/bottom_sheet.h"
#include "widgets/findings_tabs.h"
#include "widgets/lagna_one_workstation.h"
#include "widgets/medical_astrology_tab.h"
#include "widgets/moola_dasha_tab.h"
#include "widgets/moon_sign_tab.h"
#include "widgets/kp_chart.h"
#include "widgets/lal_kitab_tab.h"
#include "widgets/parashara_report_view.h"
#include "widgets/person_details_tab.h"
#include "widgets/planet_table.h"
#include "widgets/planetary_deities_tab.h"
#include "widgets/remedies_tab.h"
#include "widgets/sade_sati_tab.h"
#include "widgets/sun_chart_tab.h"
#include "widgets/yogas_tab.h"
#include "widgets/strengths_tab.h"
#include "widgets/sarvachancha_chakra_tab.h"
#include "widgets/sarvatobhadra_chakra_tab.h"
#include "widgets/special_lagnas_tab.h"
#include "widgets/sudarshan_chakra_tab.h"
#include "widgets/varshphal_tab.h"

#include "screens/daily/transit_screen.h"
#include "services/api_service.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace vt {

const QStringList &resultModuleTitles()
{
    static const QStringList titles = {
        QStringLiteral("Chart"),          QStringLiteral("Person Details"),  QStringLiteral("Transit"),
        QStringLiteral("Planets"),        QStringLiteral("Moon Sign"),       QStringLiteral("Sun Chart"),
        QStringLiteral("Sudarshan Chakra"), QStringLiteral("Special Lagnas"), QStringLiteral("Dasha"),
        QStringLiteral("Moola Dasha"),    QStringLiteral("Arudha Lagna"),    QStringLiteral("Divisional"),
        QStringLiteral("KP"),             QStringLiteral("Lal Kitab"),       QStringLiteral("Varshphal"),
        QStringLiteral("Medical Astrology"), QStringLiteral("Yogas"),        QStringLiteral("Doshas"),
        QStringLiteral("Predictions"),    QStringLiteral("Remedies"),        QStringLiteral("Strengths"),
        QStringLiteral("Ashtakavarga"),   QStringLiteral("Sade Sati"),       QStringLiteral("Planetary Deities"),
        QStringLiteral("Sarvatobhadra Chakra"), QStringLiteral("Sarvachancha Chakra")};
    return titles;
}

const QStringList &resultModuleIcons()
{
    // The motifs: rising graph, badge, opposed arrows, globe, crescent, sun, ringed
    // dot, star, hourglasses, eye, four squares, sliders, open book, sun outline,
    // bandage, sparkles, warning, thinking head, lotus, dumbbell, table, shield,
    // temple, radar, pie chart.
    static const QStringList icons = {
        QStringLiteral("show_chart"),  QStringLiteral("badge"),          QStringLiteral("swap_horiz"),
        QStringLiteral("public"),      QStringLiteral("nightlight"),     QStringLiteral("wb_sunny"),
        QStringLiteral("radio_button_checked"), QStringLiteral("star"),  QStringLiteral("hourglass_top"),
        QStringLiteral("hourglass_bottom"), QStringLiteral("visibility"), QStringLiteral("grid_view"),
        QStringLiteral("tune"),        QStringLiteral("menu_book"),      QStringLiteral("light_mode"),
        QStringLiteral("healing"),     QStringLiteral("auto_awesome"),   QStringLiteral("warning"),
        QStringLiteral("psychology"),  QStringLiteral("spa"),            QStringLiteral("fitness_center"),
        QStringLiteral("table_chart"), QStringLiteral("shield"),         QStringLiteral("temple_hindu"),
        QStringLiteral("radar"),       QStringLiteral("pie_chart")};
    return icons;
}

namespace {

// What shows when a module cannot be built (no chart, or an index out of range).
QWidget *_placeholder(int index, const ResultModuleContext &c)
{
    return new PlaceholderScreen(*c.services, resultModuleTitles().value(index), resultModuleIcons().value(index),
                                 QStringLiteral("This module opens here in a later version of Veltrana."), false, false);
}

// The browser's AI action asks the AI astrologer about the chosen varga; its
// print actions print the chosen varga or all sixty.
DivisionalActions _divisionalActions(const ResultModuleContext &c)
{
    const AppServices *s = c.services;
    const KundliResultPtr result = c.result;
    const KundliInputPtr input = c.input;
    return {
        .askAi = [s](QWidget *from, const QString &key) {
            openAiAstrologer(from, *s, QStringLiteral("What does my %1 chart show?").arg(key));
        },
        .printVarga = [result, input](QWidget *from, const QString &key) {
            if (result && input)
                report::printVargaReport(from, *input, *result, key);
        },
        .printAll = [result, input](QWidget *from) {
            if (result && input)
                report::printAll60VargaReport(from, *input, *result);
        }};
}


QWidget *_dashboard(const ResultModuleContext &c)
{
    const AppServices &services = *c.services;
    auto self = std::make_shared<QPointer<QWidget>>();
    LagnaOneWorkstation::Actions a{.setChartStyle = c.setChartStyle,
                                   .openModule = c.openModule,
                                   .openRelocation = c.openRelocation,
                                   .resetToBirthPlace = c.resetToBirthPlace,
                                   .openClassicalReport =
                                       [self, &services, result = c.result](const QString &key, const QString &planet) {
                                           if (*self)
                                               ParasharaReportView::showAsDialog(*self, services, *result,
                                                                                 key.isEmpty() ? QStringLiteral("D1") : key,
                                                                                 planet);
                                       },
                                   .askAstrologer =
                                       [self, &services](const QString &, const QString &question) {
                                           if (*self)
                                               openAiAstrologer(*self, services, question);
                                       }};
    auto *w = new LagnaOneWorkstation(services, *c.result, *c.input, c.chartStyle, std::move(a));
    *self = w;
    return w;
}

// The Lal Kitab tab; its print action opens the print studio on the Lal Kitab dossier.
QWidget *_lalKitab(const ResultModuleContext &c)
{
    const AppServices &services = *c.services;
    auto self = std::make_shared<QPointer<QWidget>>();
    auto *w = new LalKitabTab(*c.result, *c.input, *services.clock,
                              [self, &services, result = *c.result, input = *c.input] {
                                  if (*self)
                                      PrintStudio::show(*self, result, input, services.preferences,
                                                        QStringLiteral("lalkitab"));
                              },
                              services.translation);
    *self = w;
    return w;
}

} // namespace

QWidget *buildResultModule(int index, const ResultModuleContext &c)
{
    if (!c.services)
        return new QWidget;
    if (!c.result || !c.input || index < 0 || index >= kResultModuleCount)
        return _placeholder(0, c);
    const KundliResult &r = *c.result;
    switch (index) {
    case 0:
        return _dashboard(c);
    case 1:
        return new PersonDetailsTab(r, *c.input);
    case 2:
        return new TransitScreen(*c.services, c.result, {.embedded = true,
                                                          .transitBaseUrl = c.services->api->config().transitBaseUrl});
    case 3:
        return new PlanetTable(r.planets, r.ascendantSign, r.ascendantDegree, nullptr, c.services->translation);
    case 4:
        return new MoonSignTab(r, c.services->translation);
    case 5:
        return new SunChartTab(r, c.chartStyle, c.setChartStyle, c.services->translation);
    case 6:
        return new SudarshanChakraTab(r);
    case 7:
        return new SpecialLagnasTab(r, *c.input, c.services->translation);
    case 8: {
        auto *dasha = new DashaScreen(r.dashas, c.input->dob, c.input->tob, r.planets, r.ascendantSignNo, *c.services->clock);
        dasha->followLanguage(*c.services->translation);
        return dasha;
    }
    case 9:
        return new MoolaDashaTab(r, *c.input, *c.services->clock, c.services->translation);
    case 13:
        return _lalKitab(c);
    case 14:
        return new VarshphalTab(c.result, c.input, *c.services->clock);
    case 15:
        return new MedicalAstrologyTab(c.result, c.input, *c.services->clock, c.services->translation);
    case 16: {
        auto *yogas = new YogasTab(r);
        yogas->followLanguage(*c.services->translation);
        return yogas;
    }
    case 10:
        return new ArudhaLagnaTab(r, c.services->translation);
    case 11:
        return new DivisionalCharts(*c.services, c.result, c.input, _divisionalActions(c));
    case 12:
        return new KpChart(c.result, c.input, c.services->translation);
    case 17:
        return new DoshasTab(r, *c.services->clock);
    case 18:
        return new PredictionsTab(r);
    case 19:
        return new RemediesTab(r, *c.services->clock);
    case 20:
        return new StrengthsTab(r, c.services->translation);
    case 21:
        return new AshtakavargaTab(r, nullptr, c.services->translation);
    case 22:
        return new SadeSatiTab(r, *c.services->clock);
    case 23:
        return new PlanetaryDeitiesTab(r);
    case 24:
        return new SarvatobhadraChakraTab(r, *c.input, c.services);
    case 25:
        return new SarvachanchaChakraTab(r);
    default:
        return _placeholder(index, c);
    }
}

} // namespace vt
