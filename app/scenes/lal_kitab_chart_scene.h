#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_scene.h"
#include "scenes/varga_chart_scene.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <functional>

// The Lal Kitab house chart (teva): house n always holds sign n, in the
// North, South or Bengali style, with one selected house.
namespace vt {

struct LalKitabChartConfig {
    QMap<int, QList<Planet>> houseMap; // Lal Kitab placement
    QString style = QStringLiteral("north");
    int selectedHouse = 0;
    std::function<void(int house, const QList<Planet> &planets)> onHouseTap;
    double size = 420;
    QString emptyHouse = QStringLiteral("Soya"); // the mark of a house without planets, in the interface language
};

struct LalKitabChartScene {
    static QString signAbbr(int sign, const QString &languageCode);
    static QString planetAbbr(const QString &name, const QString &languageCode);

    static scene::Scene buildScene(const LalKitabChartConfig &c, const QString &languageCode, double side,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure());
    static int houseAt(const LalKitabChartConfig &c, QPointF pos, double side);
    static int detectSouthHouse(QPointF pos, QSizeF size);
    // Routes a press to the action with the house and its planets.
    static void press(const LalKitabChartConfig &c, QPointF pos, double side);
};

} // namespace vt
