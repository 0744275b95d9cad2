#include "screens/kundli/result_modules.h"

#include "screens/placeholder_screen.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "widgets/ashtakavarga_tab.h"
#include "widgets/dasha_screen.h"
#include "widgets/findings_tabs.h"
#include "widgets/person_details_tab.h"
#include "widgets/planet_table.h"
#include "widgets/sarvachancha_chakra_tab.h"
#include "widgets/sarvatobhadra_chakra_tab.h"
#include "widgets/sudarshan_chakra_tab.h"

#include <QWidget>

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
    static const QStringList icons = {
        QStringLiteral("grid_view"),   QStringLiteral("badge"),          QStringLiteral("public"),
        QStringLiteral("table_chart"), QStringLiteral("nightlight"),     QStringLiteral("wb_sunny"),
        QStringLiteral("track_changes"), QStringLiteral("filter_center_focus"), QStringLiteral("hourglass_top"),
        QStringLiteral("history_edu"), QStringLiteral("adjust"),         QStringLiteral("view_module"),
        QStringLiteral("stars"),       QStringLiteral("menu_book"),      QStringLiteral("event_repeat"),
        QStringLiteral("healing"),     QStringLiteral("auto_awesome"),   QStringLiteral("report"),
        QStringLiteral("insights"),    QStringLiteral("spa"),            QStringLiteral("fitness_center"),
        QStringLiteral("apps"),        QStringLiteral("brightness_3"),   QStringLiteral("temple_hindu"),
        QStringLiteral("border_all"),  QStringLiteral("blur_circular")};
    return icons;
}

namespace {

// What each module not yet in the program will show, in a sentence.
QString _comingDescription(int index)
{
    switch (index) {
    case 2: return QStringLiteral("The transit time machine: today's sky over this chart, stepped day by day.");
    case 4: return QStringLiteral("The Moon sign reading of this chart: rashi, nakshatra and their lords.");
    case 6: return QStringLiteral("The Sudarshan Chakra: the chart read from the ascendant, the Moon and the Sun at once.");
    case 7: return QStringLiteral("Special lagnas of this chart: Hora, Ghati, Bhava and Sree lagna.");
    case 10: return QStringLiteral("Arudha lagna and the padas of the twelve houses.");
    case 13: return QStringLiteral("The Lal Kitab reading: placements, debts, teva and remedies.");
    case 14: return QStringLiteral("The Varshphal annual chart with its muntha and year lord.");
    case 15: return QStringLiteral("Medical astrology: vitality, constitution and the body zones of this chart.");
    case 19: return QStringLiteral("Remedies for the planets of this chart: mantras, gems and charity.");
    case 20: return QStringLiteral("Shadbala, bhava bala and vimsopaka strengths of this chart.");
    case 21: return QStringLiteral("The Ashtakavarga points of every sign and planet.");
    case 22: return QStringLiteral("Saturn's Sade Sati phases over the Moon of this chart.");
    case 23: return QStringLiteral("The deities of the planets of this chart and their worship.");
    case 24: return QStringLiteral("The Sarvatobhadra Chakra with its vedha rays.");
    case 25: return QStringLiteral("The Sarvachancha Chakra of this chart.");
    default: return QStringLiteral("This module opens here in a later version of Veltrana.");
    }
}

QWidget *_placeholder(int index, const ResultModuleContext &c)
{
    return new PlaceholderScreen(*c.services, resultModuleTitles().value(index), resultModuleIcons().value(index),
                                 _comingDescription(index), false, false);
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
    case 1:
        return new PersonDetailsTab(r, *c.input);
    case 3:
        return new PlanetTable(r.planets, r.ascendantSign, r.ascendantDegree, nullptr, c.services->translation);
    case 6:
        return new SudarshanChakraTab(r);
    case 8:
        return new DashaScreen(r.dashas, c.input->dob, c.input->tob, r.planets, r.ascendantSignNo, *c.services->clock);
    case 17:
        return new DoshasTab(r, *c.services->clock);
    case 18:
        return new PredictionsTab(r);
    case 21:
        return new AshtakavargaTab(r, nullptr, c.services->translation);
    case 24:
        return new SarvatobhadraChakraTab(r, *c.input, c.services);
    case 25:
        return new SarvachanchaChakraTab(r);
    default:
        return _placeholder(index, c);
    }
}

} // namespace vt
