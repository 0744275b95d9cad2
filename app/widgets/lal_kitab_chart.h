#pragma once
#include "models/kundli_model.h"
#include "widgets/chart_scene.h"
#include "widgets/scene_widget.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <functional>

// The Lal Kitab house chart (teva): house n always holds sign n, in the
// North, South or Bengali style, with one selected house. Also the aspect
// arrow record and its drawer, which the varga chart and other diagrams use.
namespace vt {

class TranslationService;

// One aspect arrow of a chart diagram.
struct D60AspectRule {
    int fromHouse = 0;
    int toHouse = 0;
    QString planet; // English name, as in the house map
    QString kind;   // "7th Direct", "4th Special", …
    QRgb color = 0;
    QString label;  // badge text, e.g. "Ma 4th"

    bool operator==(const D60AspectRule &) const = default;
};

// Draws arrows with their label badges into a scene.
class LalKitabArrowDrawer {
public:
    // Nothing for points closer than 18; no badge for an empty label.
    static void drawArrow(scene::Scene &surface, QPointF from, QPointF to, QRgb color, const QString &label,
                          const scene::TextMeasure &measure = scene::defaultTextMeasure());
    static void drawArrowHead(scene::Scene &surface, QPointF tip, QRgb fill, double angle);
    static void drawLabelBadge(scene::Scene &surface, QPointF centre, const QString &text, QRgb color,
                               const scene::TextMeasure &measure);
};

struct LalKitabChartConfig {
    QMap<int, QList<Planet>> houseMap; // Lal Kitab placement
    QString style = QStringLiteral("north");
    int selectedHouse = 0;
    std::function<void(int house, const QList<Planet> &planets)> onHouseTap;
    double size = 420;
};

class LalKitabChart : public SceneWidget {
    Q_OBJECT
public:
    explicit LalKitabChart(LalKitabChartConfig config, QWidget *parent = nullptr,
                           TranslationService *service = nullptr);
    void setConfig(LalKitabChartConfig config);
    const LalKitabChartConfig &config() const { return m_config; }

    static QString signAbbr(int sign, const QString &languageCode);
    static QString planetAbbr(const QString &name, const QString &languageCode);

    static scene::Scene buildScene(const LalKitabChartConfig &c, const QString &languageCode, double side,
                                   const scene::TextMeasure &measure = scene::defaultTextMeasure());
    static int houseAt(const LalKitabChartConfig &c, QPointF pos, double side);
    static int detectSouthHouse(QPointF pos, QSizeF size);
    // Routes a press to the action with the house and its planets.
    static void press(const LalKitabChartConfig &c, QPointF pos, double side);

private:
    QString language() const;
    LalKitabChartConfig m_config;
    TranslationService *m_service = nullptr;
};

} // namespace vt
