/*
 * Draws the given planets on a wheel of fixed size, choosing the centre words and abbreviations by
 * language at each build. New planets or a language switch only request a repaint.
 */
#include "widgets/charts/transit_wheel.h"

#include "utils/astro_language_helper.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/ui_text.h"

namespace vt {

TransitWheel::TransitWheel(QList<Planet> planets, double, QWidget *parent)
    : SceneWidget({}, TransitWheelScene::kSide, parent), m_planets(std::move(planets))
{
    setFixedSize(int(TransitWheelScene::kSide), int(TransitWheelScene::kSide));
    setBuild([this](double side) {
        TransitWheelWords words;
        const QString code = chart::languageCode(nullptr);
        // For English, words keeps its default values.
        if (code != QLatin1String("en")) {
            // The centre's two lines: the language's "Live Transit" split at its first space.
            const QString both = ui::tr(QStringLiteral("Live Transit"));
            // "Live Transit" is cut at 4, giving "Live" and "Transit". With no space (-1) or a
            // leading one (0), the whole text goes on the first line and the second stays empty.
            const qsizetype cut = both.indexOf(QLatin1Char(' '));
            words.live = cut > 0 ? both.left(cut) : both;
            words.transit = cut > 0 ? both.mid(cut + 1) : QString();
            words.planets = AstroLanguageHelper::getPlanetAbbrMap(code);
            words.signs = AstroLanguageHelper::getSignAbbrMap(code);
        }
        return TransitWheelScene::buildScene(m_planets, side, scene::defaultTextMeasure(), words);
    });
    ui::onLanguageChanged(this, [this] { update(); });
}

void TransitWheel::setPlanets(QList<Planet> planets)
{
    m_planets = std::move(planets);
    update();
}


} // namespace vt
