/*
 * Holds what the chart views share: choosing the drawing language, routing a house tap and picking
 * the view class for a style name. The base view gives its scene widget a callback to sceneFor, so
 * a new house map or language needs only a repaint request.
 */
#include "widgets/charts/chart_contract.h"

#include "services/translation_service.h"
#include "widgets/charts/bengali_chart.h"
#include "widgets/charts/house_detail_bottom_sheet.h"
#include "widgets/charts/north_chart.h"
#include "widgets/charts/south_chart.h"
#include "widgets/ttext.h"

namespace vt {
namespace chart {

std::optional<ChartLabels> interfaceChartLabels()
{
    const QString code = languageCode(nullptr);
    if (code == QLatin1String("en")) return std::nullopt;
    return ChartLabels::forLanguage(code);
}

QString languageCode(TranslationService *service)
{
    return (service ? *service : viewTranslation()).currentLang();
}

void routeHouseTap(const ChartInput &input, QWidget *anchor, int house, TranslationService *service)
{
    // The caller's action replaces the sheet; one tap never runs both.
    if (input.onHouseTap)
        input.onHouseTap(house);
    else
        HouseDetailBottomSheet::show(anchor, input.ascSign, input.label, input.houseMap, house, service);
}

} // namespace chart

ChartView::ChartView(ChartInput input, QWidget *parent, TranslationService *service)
    : SceneWidget({}, 480, parent), m_input(std::move(input)),
      m_service(service ? service : &viewTranslation())
{
    // Must not run before the subclass constructor has finished, as sceneFor is pure virtual at
    // this level.
    setBuild([this](double side) { return sceneFor(side); });
    connect(m_service.data(), &TranslationService::changed, this, qOverload<>(&QWidget::update));
}

void ChartView::setHouseMap(HouseMap map)
{
    m_input.houseMap = std::move(map);
    update();
}

QString ChartView::languageCode() const { return chart::languageCode(m_service); }

void ChartView::tap(int house) { chart::routeHouseTap(m_input, this, house, m_service); }

QWidget *makeChartView(const QString &style, ChartInput input, QWidget *parent, TranslationService *service)
{
    // North breaks out to the final return, so the default style is built in one place.
    switch (chartStyleFromName(style).value_or(ChartStyle::North)) {
    case ChartStyle::South: return new SouthChart(std::move(input), parent, service);
    case ChartStyle::Bengali: return new BengaliChart(std::move(input), parent, service);
    case ChartStyle::North: break;
    }
    return new NorthChart(std::move(input), parent, service);
}

} // namespace vt
