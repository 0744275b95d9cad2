#pragma once
#include "scenes/chart_scene.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

// Paints a scene built for the largest square that fits (at most `maxSide`),
// centred in the widget, and reports presses in the square's coordinates.
// Chart views give it their scene function and hit test; it holds no chart state.
namespace vt {

class SceneWidget : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<scene::Scene(double side)>;
    using Press = std::function<void(QPointF pos, double side)>;

    explicit SceneWidget(Build build, double maxSide = 480, QWidget *parent = nullptr);
    void setPress(Press press) { m_press = std::move(press); }
    void setBuild(Build build);
    // The scene is kept from paint to paint, and the picture of it (a repaint
    // of the page around it neither builds nor paints it again); such a view
    // calls rebuild() whenever what it shows changes.
    void keepScene() { m_keep = true; }
    void rebuild();
    // The square the scene is painted in, in widget coordinates, and the
    // scene painted there now (what tests read).
    QRectF square() const;
    scene::Scene sceneNow() const;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    Build m_build;
    Press m_press;
    double m_maxSide;
    bool m_keep = false;
    double m_keptSide = -1;
    scene::Scene m_kept;
    QPixmap m_painted; // m_kept painted, at the widget's pixel ratio
};

} // namespace vt
