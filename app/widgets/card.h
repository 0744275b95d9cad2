#pragma once
#include "utils/app_theme.h"

#include <QBrush>
#include <QColor>
#include <QFrame>
#include <QGradientStops>
#include <QPointer>

class QPainter;

// A rounded panel: solid or gradient fill, optional border and soft shadow,
// optionally clickable (hover tint, pointing hand, clicked()).
namespace vt {

class Card : public QFrame {
    Q_OBJECT
public:
    explicit Card(QWidget *parent = nullptr);
    ~Card() override;

    Card &fill(QColor c);
    // Diagonal (top left to bottom right) or vertical gradient.
    Card &gradient(QColor from, QColor to, bool diagonal = true);
    Card &border(QColor c, qreal width = 1.0);
    Card &radius(int r);
    Card &shadow(QColor c, int blur = 14, int dy = 3);
    Card &clickable(bool on = true);

    int cornerRadius() const { return m_radius; }
    bool isClickable() const { return m_clickable; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    bool event(QEvent *e) override;

private:
    void followShadow();

    QColor m_fill = AppTheme::color(AppTheme::white);
    QColor m_from, m_to;
    bool m_gradient = false, m_diagonal = true;
    QColor m_border = Qt::transparent;
    qreal m_borderWidth = 0;
    int m_radius = 16;
    bool m_clickable = false, m_hover = false, m_pressed = false;
    // Painted behind the card by a sibling, not by a graphics effect that
    // would render the whole card again offscreen on every paint.
    QPointer<QWidget> m_shadow;
};

// The blurred silhouette of a rounded rectangle `size` large, `margin` wide
// all round (what a drop shadow of that blur radius covers); cached by look
// and drawn as a stretched nine-patch for larger sizes.
// A solid card's face (fill, hover shade, border) painted as a path over
// `size`: what a card paints, cached or not.
struct CardFace {
    QBrush fill;
    QColor shade, border;
    qreal borderWidth = 0;
    int radius = 0;
};
void paintCardFace(QPainter &p, QSizeF size, const CardFace &face);

QPixmap cardShadowPixmap(QSize size, int radius, QColor color, int blur, qreal dpr);
int cardShadowMargin(int blur);

} // namespace vt
