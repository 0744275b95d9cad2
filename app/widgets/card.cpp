/*
 * Paints rounded cards and their blurred shadows, drawing a small tile once per look and
 * stretching it where the card is large enough. The shadow is a sibling widget under the card:
 * Card::event() makes it follow moves, resizes, showing and restacking, and the shadow itself
 * watches its parent for resizes. A card's paintEvent() picks between a cached tile and a direct
 * path, and both are drawn by paintCardFace(), so they look alike.
 */
#include "widgets/card.h"

#include "utils/app_theme.h"

#include <QCache>
#include <QGraphicsBlurEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <qdrawutil.h>

namespace vt {

// Blur 14 gives 21 + 1 = 22 pixels on each side, blur 3 gives 5 + 1 = 6.
int cardShadowMargin(int blur) { return int(std::ceil(1.5 * blur)) + 1; }

QPixmap cardShadowPixmap(QSize size, int radius, QColor color, int blur, qreal dpr)
{
    const QString key = QStringLiteral("%1x%2 r%3 %4 b%5 @%6")
                            .arg(size.width()).arg(size.height()).arg(radius).arg(color.rgba(), 0, 16).arg(blur).arg(dpr);
    static QCache<QString, QPixmap> cache(64);
    if (const QPixmap *hit = cache.object(key))
        return *hit;
    const int m = cardShadowMargin(blur);
    const QSize full = size + QSize(2 * m, 2 * m);
    QImage img(full * dpr, QImage::Format_ARGB32_Premultiplied);
    // The image is sized in device pixels and told its ratio, so the drawing below stays in
    // logical coordinates.
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        // The same blur a drop-shadow effect applies to the card's silhouette.
        QGraphicsScene scene(QRectF(QPointF(0, 0), full));
        QPainterPath path;
        path.addRoundedRect(QRectF(m, m, size.width(), size.height()), radius, radius);
        auto *item = scene.addPath(path, Qt::NoPen, color);
        auto *blurFx = new QGraphicsBlurEffect;
        blurFx->setBlurRadius(blur);
        item->setGraphicsEffect(blurFx);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p, QRectF(QPointF(0, 0), full), scene.sceneRect());
    }
    auto *pm = new QPixmap(QPixmap::fromImage(img));
    // Copied before the insert, after which the cache owns pm and may delete it; the copy shares
    // the pixel data.
    const QPixmap out = *pm;
    cache.insert(key, pm);
    return out;
}

namespace {

class CardShadow : public QWidget {
public:
    CardShadow(Card *card, QColor color, int blur, int dy) : QWidget(card->parentWidget()), m_card(card), m_color(color), m_blur(blur), m_dy(dy)
    {
        setObjectName(QStringLiteral("cardShadow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        // It paints a pixmap and nothing the style decides: matching the
        // application's style sheet against it cost more than its painting.
        setAttribute(Qt::WA_WState_Polished);
        if (parentWidget())
            parentWidget()->installEventFilter(this);
    }

    // Brings parent, geometry, stacking and visibility in line with the card, in that order:
    // stackUnder() needs the two to be siblings, and setParent() hides the shadow, so show() has
    // to come after it.
    void follow()
    {
        if (!m_card)
            return;
        if (parentWidget() != m_card->parentWidget()) {
            if (parentWidget())
                parentWidget()->removeEventFilter(this);
            setParent(m_card->parentWidget());
            if (parentWidget())
                parentWidget()->installEventFilter(this);
        }
        if (!parentWidget() || m_card->isWindow()) {
            hide();
            return;
        }
        const int m = cardShadowMargin(m_blur);
        // Kept inside the parent, which clips it there anyway: a shadow
        // never counts as content sticking out of a page.
        const QRect full = m_card->geometry().adjusted(-m, -m + m_dy, m, m + m_dy);
        const QRect shown = full & parentWidget()->rect();
        // Keeps the offset of the part cut off. A 100 x 50 card at (5, 5) with blur 14 and dy 3
        // gives a full shadow of 144 x 94 at (-17, -14). In a 200 x 200 parent the shown part
        // starts at (0, 0), so m_full starts at (-17, -14) and the visible piece is painted in its
        // right place.
        m_full = QRect(full.topLeft() - shown.topLeft(), full.size());
        setGeometry(shown.isEmpty() ? QRect(full.topLeft(), QSize(0, 0)) : shown);
        stackUnder(m_card);
        // The attribute tells a card hidden on purpose from one that has not been shown yet;
        // isHidden() is true for both.
        if (m_card->testAttribute(Qt::WA_WState_ExplicitShowHide) && m_card->isHidden())
            hide();
        else if (m_card->isVisible() || !parentWidget()->isVisible())
            show(); // under a hidden parent: shown with it, as the card is
        // else the card is shown on the next turn; its Show event brings this along
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A new parent size changes how much of the shadow is cut off, even if the card itself
        // does not move.
        if (o == parentWidget() && e->type() == QEvent::Resize)
            follow();
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!m_card)
            return;
        QPainter p(this);
        p.translate(m_full.topLeft());
        const int r = m_card->cornerRadius();
        const QSize card = m_card->size();
        const qreal dpr = devicePixelRatioF();
        // Corners and edges are the same for any larger card: blur one small
        // tile and stretch its middle.
        const int corner = r + 2 * m_blur + 1;
        const QSize tile(2 * corner + 2, 2 * corner + 2);
        if (card.width() < tile.width() || card.height() < tile.height()) {
            p.drawPixmap(0, 0, cardShadowPixmap(card, r, m_color, m_blur, dpr));
            return;
        }
        const int edge = cardShadowMargin(m_blur) + corner;
        qDrawBorderPixmap(&p, QRect(QPoint(0, 0), m_full.size()), QMargins(edge, edge, edge, edge), cardShadowPixmap(tile, r, m_color, m_blur, dpr));
    }

private:
    QPointer<Card> m_card;
    QColor m_color;
    int m_blur, m_dy;
    QRect m_full; // the whole shadow, in this widget's coordinates
};

} // namespace

Card::Card(QWidget *parent) : QFrame(parent) { setAttribute(Qt::WA_StyledBackground, false); }

// The shadow belongs to the card's parent, so it would outlive the card. If the parent has deleted
// it first, the QPointer is null and nothing happens.
Card::~Card() { delete m_shadow; }

Card &Card::fill(QColor c) {
    m_fill = c;
    m_gradient = false;
    update();
    return *this;
}

Card &Card::gradient(QColor from, QColor to, bool diagonal) {
    m_from = from;
    m_to = to;
    m_diagonal = diagonal;
    m_gradient = true;
    update();
    return *this;
}

Card &Card::border(QColor c, qreal width) {
    m_border = c;
    m_borderWidth = width;
    update();
    return *this;
}

Card &Card::radius(int r) {
    m_radius = r;
    update();
    // The shadow reads cornerRadius() while painting, so a repaint is enough; its geometry does
    // not depend on the radius.
    if (m_shadow) m_shadow->update();
    return *this;
}

Card &Card::shadow(QColor c, int blur, int dy) {
    // One shadow per card: a second call replaces the first. The card may have no parent yet;
    // follow() then keeps the shadow hidden, and a ParentChange event moves it over later.
    delete m_shadow;
    auto *s = new CardShadow(this, c, blur, dy);
    m_shadow = s;
    s->follow();
    return *this;
}

void Card::followShadow() {
    if (m_shadow) static_cast<CardShadow *>(m_shadow.data())->follow();
}

bool Card::event(QEvent *e) {
    const bool done = QFrame::event(e);
    switch (e->type()) {
    case QEvent::ParentChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        followShadow();
        break;
    default:
        break;
    }
    return done;
}

Card &Card::clickable(bool on) {
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover, on);
    return *this;
}

void paintCardFace(QPainter &p, QSizeF size, const CardFace &f)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the path is inset by half the border: the outer edge then
    // meets the edge of `size`. A width of 2 insets by 1.
    const qreal half = f.borderWidth / 2.0;
    const QRectF r = QRectF(QPointF(0, 0), size).adjusted(half, half, -half, -half);
    QPainterPath path;
    path.addRoundedRect(r, f.radius, f.radius);
    p.fillPath(path, f.fill);
    if (f.shade.alpha() > 0) p.fillPath(path, f.shade);
    if (f.borderWidth > 0 && f.border.alpha() > 0) {
        p.setPen(QPen(f.border, f.borderWidth));
        p.drawPath(path);
    }
    p.restore();
}

namespace {

// Rasterising a large antialiased rounded path on every paint (and waking
// the raster engine's helper threads for it) was most of a card's cost. The
// corners and edges are the same for any size, so one small tile is drawn
// and its one-pixel middle row and column stretched: exact at whole pixel
// ratios, where the straight parts are uniform.
void paintCardNinePatch(QPainter &p, QSize size, const CardFace &f, qreal dpr)
{
    // Radius 16 and border 1 give c = 18 and a tile of 37 x 37, with one pixel in the middle.
    // Card::paintEvent() repeats this formula for its size test, and the two must stay equal.
    const int c = f.radius + int(std::ceil(f.borderWidth)) + 1;
    const int side = 2 * c + 1;
    // Only the brush's colour is in the key, so a gradient must not come here: two of them could
    // share a tile.
    const QString key = QStringLiteral("vt-card %1 %2 %3 %4 %5 @%6")
                            .arg(f.fill.color().rgba(), 0, 16).arg(f.shade.rgba(), 0, 16).arg(f.border.rgba(), 0, 16)
                            .arg(f.borderWidth).arg(f.radius).arg(dpr);
    // A page holds dozens of looks (each tile a few kilobytes): room for many pages.
    static QCache<QString, QPixmap> cache(512);
    const QPixmap *tile = cache.object(key);
    if (!tile) {
        QImage img(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        {
            QPainter tp(&img);
            paintCardFace(tp, QSizeF(side, side), f);
        }
        auto *made = new QPixmap(QPixmap::fromImage(img));
        cache.insert(key, made);
        // The cache owns the tile, but it counts as 1 of 512 and is the newest entry, so the
        // pointer holds until a later insert.
        tile = made;
    }
    qDrawBorderPixmap(&p, QRect(QPoint(0, 0), size), QMargins(c, c, c, c), *tile);
}

} // namespace

void Card::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QColor shade = m_clickable && (m_hover || m_pressed) ? AppTheme::color(m_pressed ? AppTheme::pressShade : AppTheme::hoverShade)
                                                               : QColor(Qt::transparent);
    CardFace face{m_fill, shade, m_border, m_borderWidth, m_radius};
    const qreal dpr = devicePixelRatioF();
    const int c = m_radius + int(std::ceil(m_borderWidth)) + 1;
    // A gradient runs across the whole card and cannot be stretched from a tile. The card must
    // also exceed the tile (37 pixels for radius 16 and border 1), or there would be no middle to
    // stretch.
    const bool tiles = !m_gradient && dpr == std::floor(dpr) && m_borderWidth == std::floor(m_borderWidth) && m_radius >= 0
                       && width() > 2 * c + 1 && height() > 2 * c + 1;
    if (tiles) {
        paintCardNinePatch(p, size(), face, dpr);
        return;
    }
    if (m_gradient) {
        const qreal half = m_borderWidth / 2.0;
        const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
        QLinearGradient g(r.topLeft(), m_diagonal ? r.bottomRight() : r.bottomLeft());
        g.setColorAt(0, m_from);
        g.setColorAt(1, m_to);
        face.fill = g;
    }
    paintCardFace(p, size(), face);
}

void Card::mousePressEvent(QMouseEvent *e) {
    if (m_clickable && e->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
        e->accept();
        return;
    }
    QFrame::mousePressEvent(e);
}

void Card::mouseReleaseEvent(QMouseEvent *e) {
    if (m_clickable && m_pressed && e->button() == Qt::LeftButton) {
        m_pressed = false;
        update();
        // The press began on this card, but the pointer may have left it since: letting go outside
        // gives up the click.
        if (rect().contains(e->position().toPoint())) emit clicked();
        e->accept();
        return;
    }
    QFrame::mouseReleaseEvent(e);
}

void Card::enterEvent(QEnterEvent *e) {
    // Noted for plain cards too; paintEvent() looks at it only when the card is clickable.
    m_hover = true;
    update();
    QFrame::enterEvent(e);
}

void Card::leaveEvent(QEvent *e) {
    m_hover = false;
    m_pressed = false;
    update();
    QFrame::leaveEvent(e);
}

} // namespace vt
