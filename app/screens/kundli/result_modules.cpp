/*
 * Turns a module index and a chart context into the widget for that module. One static table has a
 * row for each module with its title, icon, keys and builder and, for some, a print flag and a
 * restyle function; titles, icons, building and restyling all read it by position. The builders
 * use the chart, services and clock without checks and rely on buildResultModule having tested
 * them. Callbacks made here hold their own pointers to the chart and services, because they run
 * long after the context passed to the builder may be gone.
 */
#include "screens/kundli/result_modules.h"
#include "widgets/quick_print.h"
#include "widgets/print_studio_dialog.h"

#include "screens/placeholder_screen.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "screens/screen_factory.h"
#include "widgets/modules/arudha_lagna/arudha_lagna_tab.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/modules/dasha/dasha_screen.h"
#include "widgets/modules/divisional/divisional_charts.h"
#include "widgets/bottom_sheet.h"
#include "widgets/modules/findings/findings_tabs.h"
#include "widgets/modules/dashboard/lagna_one_workstation.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab.h"
#include "widgets/modules/moola_dasha/moola_dasha_tab.h"
#include "widgets/modules/moon_sign/moon_sign_tab.h"
#include "widgets/modules/kp/kp_chart.h"
#include "widgets/modules/lal_kitab/lal_kitab_tab.h"
#include "widgets/parashara_report_view.h"
#include "widgets/modules/person_details/person_details_tab.h"
#include "widgets/modules/planet_table.h"
#include "widgets/modules/planetary_deities/planetary_deities_tab.h"
#include "widgets/modules/remedies/remedies_tab.h"
#include "widgets/modules/sade_sati/sade_sati_tab.h"
#include "widgets/modules/sun_chart/sun_chart_tab.h"
#include "widgets/modules/yogas/yogas_tab.h"
#include "widgets/modules/strengths/strengths_tab.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab.h"
#include "widgets/modules/special_lagnas/special_lagnas_tab.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"
#include "widgets/modules/varshphal/varshphal_tab.h"

#include "screens/daily/transit_screen.h"
#include "services/api_service.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace vt {

namespace {

// What shows when a module cannot be built (no chart, or an index out of range).
QWidget *_placeholder(int index, const ChartContext &c)
{
    // Needs the services to be set, which buildResultModule tests before it comes here.
    // QStringList::value gives an empty string for an index outside the list, where the index
    // operator would not be allowed.
    return new PlaceholderScreen(*c.services, resultModuleTitles().value(index), resultModuleIcons().value(index),
                                 QStringLiteral("This module opens here in a later version of Veltrana."), false, false);
}

// A view made without a parent, given the caller's.
QWidget *_adopt(QWidget *parent, QWidget *view)
{
    // Without a parent the view goes back unowned and the caller must take it over. Setting a
    // parent also hides a widget, so a view is shown with its new parent or by whoever places it.
    if (parent)
        view->setParent(parent);
    return view;
}

// The browser's AI action asks the AI astrologer about the chosen varga; its
// print actions print the chosen varga or all sixty.
DivisionalActions _divisionalActions(const ChartContext &c)
{
    // The pointers are copied out of the context, since the lambdas outlive the reference to it.
    // The shared pointers keep the chart alive for printing; the services are a plain pointer and
    // must outlive the view.
    const AppServices *s = c.services;
    const KundliResultPtr result = c.result;
    const KundliInputPtr input = c.input;
    return {
        .askAi = [s](QWidget *from, const QString &key) {
            // The key goes into the question as it is: "D1" asks "What does my D1 chart show?".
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


// Style, module and place changes go straight to the callbacks of the context, so the screen
// carries them out. The report and the astrologer are opened here and need the workstation itself
// as their anchor.
QWidget *_dashboard(const ChartContext &c, QWidget *parent)
{
    const AppServices &services = *c.services;
    // The callbacks are made before the widget they refer to, so they share a holder that is empty
    // now and filled after construction. The QPointer inside turns null when the widget is
    // deleted, and a late callback then does nothing.
    auto self = std::make_shared<QPointer<QWidget>>();
    LagnaOneWorkstation::Actions a{.setChartStyle = c.actions.setChartStyle,
                                   .openModule = c.actions.openModule,
                                   .openRelocation = c.actions.openRelocation,
                                   .resetToBirthPlace = c.actions.resetToBirthPlace,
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
    // The actions are moved in before the holder has a value. A callback run from within the
    // constructor would find it empty and do nothing, as the assignment comes only afterwards.
    auto *w = new LagnaOneWorkstation(services, *c.result, *c.input, c.chartStyle, std::move(a), parent);
    *self = w;
    return w;
}

// The Lal Kitab tab; its print action opens the print studio on the Lal Kitab dossier.
QWidget *_lalKitab(const ChartContext &c, QWidget *parent)
{
    // Refers to the services object itself, not to the context, so the reference captured below
    // stays good after the context is gone.
    const AppServices &services = *c.services;
    auto self = std::make_shared<QPointer<QWidget>>();
    // Uses the same late-filled holder as _dashboard: the print action needs the tab as its
    // anchor, and the tab does not exist until this constructor has returned.
    auto *w = new LalKitabTab(c,
                              [self, &services, result = c.result, input = c.input] {
                                  if (*self)
                                      PrintStudio::show(*self, *result, *input, services.preferences,
                                                        QStringLiteral("lalkitab"));
                              },
                              parent);
    *self = w;
    return w;
}

// One builder a module; each is given a context that holds a chart and the services.
QWidget *_personDetails(const ChartContext &c, QWidget *p) { return _adopt(p, new PersonDetailsTab(*c.result, *c.input, c.birth)); }
// Runs the transit screen as a part of the result page. The service address is read from the API
// configuration at build time, so a later change of it reaches only a view built after that.
QWidget *_transit(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new TransitScreen(c, {.embedded = true, .transitBaseUrl = c.services->api->config().transitBaseUrl}));
}
QWidget *_planets(const ChartContext &c, QWidget *p)
{
    const KundliResult &r = *c.result;
    return _adopt(p, new PlanetTable(r.planets, r.ascendantSign, r.ascendantDegree, nullptr, c.translation));
}
QWidget *_moonSign(const ChartContext &c, QWidget *p) { return _adopt(p, new MoonSignTab(*c.result, c.translation)); }
// The tab gets the callback of the context for its style switch. A choice there goes to the
// screen, which stores the style and comes back through restyleResultModule to the same tab.
QWidget *_sunChart(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new SunChartTab(*c.result, c.chartStyle, c.actions.setChartStyle, c.translation));
}
QWidget *_sudarshan(const ChartContext &c, QWidget *p) { return _adopt(p, new SudarshanChakraTab(*c.result)); }
QWidget *_specialLagnas(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new SpecialLagnasTab(*c.result, c.birth, c.translation));
}
QWidget *_dasha(const ChartContext &c, QWidget *p)
{
    const KundliResult &r = *c.result;
    // Takes single parts of the result instead of the whole chart. The clock is used as a
    // reference, which is why buildResultModule refuses a context without one.
    auto *dasha = new DashaScreen(r.dashas, c.birth, r.planets, r.ascendantSignNo, *c.clock);
    // The translation service is optional. Without it the view is still built but is not told to
    // follow the language; _yogas does the same.
    if (c.translation)
        dasha->followLanguage(*c.translation);
    return _adopt(p, dasha);
}
QWidget *_moolaDasha(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new MoolaDashaTab(*c.result, *c.input, *c.clock, c.translation));
}
QWidget *_arudha(const ChartContext &c, QWidget *p) { return _adopt(p, new ArudhaLagnaTab(*c.result, c.translation)); }
QWidget *_divisional(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new DivisionalCharts(c, _divisionalActions(c)));
}
QWidget *_kp(const ChartContext &c, QWidget *p) { return _adopt(p, new KpChart(c.result, c.input, c.translation)); }
// This view takes its parent in the constructor, as those of _dashboard and _lalKitab do, so there
// is nothing to adopt.
QWidget *_varshphal(const ChartContext &c, QWidget *p) { return new VarshphalTab(c, p); }
QWidget *_medical(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new MedicalAstrologyTab(c.result, c.input, *c.clock, c.translation));
}
QWidget *_yogas(const ChartContext &c, QWidget *p)
{
    auto *yogas = new YogasTab(*c.result);
    if (c.translation)
        yogas->followLanguage(*c.translation);
    return _adopt(p, yogas);
}
QWidget *_doshas(const ChartContext &c, QWidget *p) { return _adopt(p, new DoshasTab(*c.result, *c.clock)); }
QWidget *_predictions(const ChartContext &c, QWidget *p) { return _adopt(p, new PredictionsTab(*c.result)); }
QWidget *_remedies(const ChartContext &c, QWidget *p)
{
    // Besides the clock this builder needs the timers of the services, which buildResultModule
    // does not test; they must be set before this module is opened.
    return _adopt(p, new RemediesTab(*c.result, *c.clock, *c.services->timers));
}
QWidget *_strengths(const ChartContext &c, QWidget *p) { return _adopt(p, new StrengthsTab(*c.result, c.translation)); }
QWidget *_ashtakavarga(const ChartContext &c, QWidget *p)
{
    return _adopt(p, new AshtakavargaTab(*c.result, nullptr, c.translation));
}
QWidget *_sadeSati(const ChartContext &c, QWidget *p) { return _adopt(p, new SadeSatiTab(*c.result, *c.clock)); }
QWidget *_deities(const ChartContext &c, QWidget *p) { return _adopt(p, new PlanetaryDeitiesTab(*c.result)); }
QWidget *_sarvatobhadra(const ChartContext &c, QWidget *p)
{
    // The services go in as a pointer here, next to the chart.
    return _adopt(p, new SarvatobhadraChakraTab(*c.result, *c.input, c.services));
}
QWidget *_sarvachancha(const ChartContext &c, QWidget *p) { return _adopt(p, new SarvachanchaChakraTab(*c.result)); }

// One instance for each view type gives the table a plain function with a common signature. The
// cast gives null for a view of another type, such as the placeholder shown without a chart, and
// the style is then left alone.
template <class View>
void _restyle(QWidget *view, const QString &style)
{
    if (auto *v = qobject_cast<View *>(view))
        v->setChartStyle(style);
}

// Lets a table row write its keys as plain literals. They are read as Latin-1, so a key must not
// hold characters beyond that.
QStringList _keys(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *k : keys)
        out << QString::fromLatin1(k);
    return out;
}

} // namespace

// Position is what counts: buildResultModule and restyleResultModule take the row at the index
// given, and the strip shows the rows in this order, so moving a row changes which module an index
// opens. Fields left out at the end of a row are null, as for Transit, which has neither print
// flag nor restyle function; Sun Chart writes nullptr for the flag to reach the field after it. A
// flag names a member of the print configuration and may be shared, as by Doshas and Sade Sati.
const std::array<ResultModule, kResultModuleCount> &resultModules()
{
    using C = report::ReportPrintConfig;
    // The icons' motifs: rising graph, badge, opposed arrows, globe, crescent,
    // sun, ringed dot, star, hourglasses, eye, four squares, sliders, open book,
    // sun outline, bandage, sparkles, warning, thinking head, lotus, dumbbell,
    // table, shield, temple, radar, pie chart.
    static const std::array<ResultModule, kResultModuleCount> table = {{
        {modules::Chart, "Chart", "show_chart", _keys({"chart", "houses"}), _dashboard, &C::includeCoreCharts,
         _restyle<LagnaOneWorkstation>},
        {modules::PersonDetails, "Person Details", "badge", _keys({"person_details"}), _personDetails,
         &C::includePanchangAvakhada},
        {modules::Transit, "Transit", "swap_horiz", _keys({"transit", "gochar"}), _transit},
        {modules::Planets, "Planets", "public", _keys({"planets", "nakshatras"}), _planets, &C::includePlanetTable},
        {modules::MoonSign, "Moon Sign", "nightlight", _keys({"moon_sign"}), _moonSign},
        {modules::SunChart, "Sun Chart", "wb_sunny", _keys({"sun_chart"}), _sunChart, nullptr, _restyle<SunChartTab>},
        {modules::SudarshanChakra, "Sudarshan Chakra", "radio_button_checked", _keys({"sudarshan_chakra"}), _sudarshan},
        {modules::SpecialLagnas, "Special Lagnas", "star", _keys({"special_lagnas"}), _specialLagnas},
        {modules::Dasha, "Dasha", "hourglass_top", _keys({"dashas", "dasha"}), _dasha, &C::includeDasha},
        {modules::MoolaDasha, "Moola Dasha", "hourglass_bottom", _keys({"moola_dashas"}), _moolaDasha},
        {modules::ArudhaLagna, "Arudha Lagna", "visibility", _keys({"arudha_lagna"}), _arudha},
        {modules::Divisional, "Divisional", "grid_view", {}, _divisional, &C::includeShodashvarga},
        {modules::Kp, "KP", "tune", _keys({"kp_chart", "kp"}), _kp, &C::includeKp},
        {modules::LalKitab, "Lal Kitab", "menu_book", _keys({"lal_kitab", "lalkitab"}), _lalKitab},
        {modules::Varshphal, "Varshphal", "light_mode", _keys({"varshphal", "tajika"}), _varshphal},
        {modules::MedicalAstrology, "Medical Astrology", "healing", _keys({"medical", "medical_astrology"}), _medical,
         &C::includeMedical},
        {modules::Yogas, "Yogas", "auto_awesome", _keys({"yogas"}), _yogas, &C::includeYogas},
        {modules::Doshas, "Doshas", "warning", _keys({"dosh", "doshas"}), _doshas, &C::includeDoshas},
        {modules::Predictions, "Predictions", "psychology", _keys({"predictions"}), _predictions, &C::includeBhavas},
        {modules::Remedies, "Remedies", "spa", _keys({"remedies", "karma_alignment", "karma_remedies"}), _remedies,
         &C::includeRemedies},
        {modules::Strengths, "Strengths", "fitness_center", _keys({"strengths"}), _strengths,
         &C::includeShadbalaAshtakavarga},
        {modules::Ashtakavarga, "Ashtakavarga", "table_chart", _keys({"ashtakavarga"}), _ashtakavarga,
         &C::includeShadbalaAshtakavarga},
        {modules::SadeSati, "Sade Sati", "shield", _keys({"sade_sati"}), _sadeSati, &C::includeDoshas},
        {modules::PlanetaryDeities, "Planetary Deities", "temple_hindu", _keys({"deities"}), _deities},
        {modules::SarvatobhadraChakra, "Sarvatobhadra Chakra", "radar", {}, _sarvatobhadra},
        {modules::SarvachanchaChakra, "Sarvachancha Chakra", "pie_chart", {}, _sarvachancha},
    }};
    // The table is made at the first call and never changes, so references to it and its rows stay
    // good for the whole run.
    return table;
}

const QStringList &resultModuleTitles()
{
    // Collected once, in row order, so entry i belongs to module i. The titles are the English
    // ones; turning them into the user's language is left to whoever shows them.
    static const QStringList titles = [] {
        QStringList t;
        for (const ResultModule &m : resultModules())
            t << m.title;
        return t;
    }();
    return titles;
}

const QStringList &resultModuleIcons()
{
    // Made in the same way as the titles, so one index serves both lists when the strip pairs
    // them.
    static const QStringList icons = [] {
        QStringList t;
        for (const ResultModule &m : resultModules())
            t << m.icon;
        return t;
    }();
    return icons;
}

// The clock of the services must be set, since it is used as a reference here, before the check in
// buildResultModule could catch a missing one. The translation may be null. The services are kept
// by address and must outlive the context.
ChartContext chartContextOf(const AppServices &services, KundliInputPtr input, KundliResultPtr result,
                            const QString &chartStyle)
{
    ChartContext c = ChartContext::of(std::move(input), std::move(result), *services.clock, services.translation, &services);
    // The style is no part of what ChartContext::of is given, so it is put in afterwards. The
    // screen passes its stored style and so keeps it across charts.
    c.chartStyle = chartStyle;
    return c;
}

// Gives back a widget in every case, so the caller needs no null check. Without a parent the
// caller owns it.
QWidget *buildResultModule(int index, const ChartContext &c, QWidget *parent)
{
    // Tested first, because even the placeholder uses the services. With either missing, an empty
    // widget is all that can be made.
    if (!c.services || !c.clock)
        return new QWidget(parent);
    // Also the guard for the table access below: 26 is already out of range for 26 rows. After
    // this line a builder can count on a chart and a valid row.
    if (!c.hasChart() || index < 0 || index >= kResultModuleCount)
        return _adopt(parent, _placeholder(0, c));
    return resultModules()[index].build(c, parent);
}

// Changes a view in place, so its state stays, where a rebuild would drop it. Only the Chart and
// Sun Chart rows have a restyle function; for the others the answer is false and nothing happens.
bool restyleResultModule(int index, QWidget *view, const QString &style)
{
    if (index < 0 || index >= kResultModuleCount || !view || !resultModules()[index].restyle)
        return false;
    // The index must be the one the view was built with. With another, the cast in _restyle fails
    // and the view keeps its style, though the answer is still true.
    resultModules()[index].restyle(view, style);
    return true;
}

} // namespace vt
