/*
 * Draws a scene, a flat list of shapes and texts, with QPainter and works out the box each text
 * takes. paint goes through the items in list order, so later ones cover earlier ones, and places
 * its texts through textBox. Measuring and drawing both take their fonts from _font, which rounds
 * sizes to whole pixels.
 */
#include "widgets/chart_scene.h"

#include "utils/app_theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace vt::scene {

std::vector<const Text *> Scene::texts() const
{
    // The pointers lead into the scene's own items, so they hold only while the scene lives and
    // its items are not added to or removed.
    std::vector<const Text *> out;
    for (const Item &item : items)
        if (const auto *t = std::get_if<Text>(&item))
            out.push_back(t);
    return out;
}

namespace {

QFont _font(double pixelSize, int weight, bool italic = false)
{
    QFont f = AppTheme::font(qMax(1, qRound(pixelSize)), weight, italic);
    // QFont takes no pixel size of 0 or less, so 0.3 becomes 1. Setting it here makes pixels the
    // unit whatever size the theme's font came with.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    return f;
}

QSizeF _measure(const QString &text, double pixelSize, int weight, double maxWidth)
{
    QFontMetricsF fm(_font(pixelSize, weight));
    // A positive maxWidth wraps the text in a rectangle tall enough not to limit the lines;
    // otherwise the size is one line's advance and the font's height.
    if (maxWidth > 0) {
        const QRectF r = fm.boundingRect(QRectF(0, 0, maxWidth, 1e6),
                                         Qt::AlignHCenter | Qt::TextWordWrap, text);
        return r.size();
    }
    return {fm.horizontalAdvance(text), fm.height()};
}

QPen _pen(QRgb color, double width, bool dashed)
{
    QPen pen(QColor::fromRgba(color), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (dashed)
        pen.setStyle(Qt::DashLine);
    return pen;
}

void _setOutline(QPainter &p, QRgb fill, QRgb stroke, double strokeWidth)
{
    // A fill of 0 means no fill. Brush and pen are both set on every call, so nothing carries over
    // from the item drawn before.
    p.setBrush(fill ? QBrush(QColor::fromRgba(fill)) : QBrush(Qt::NoBrush));
    p.setPen(strokeWidth > 0 ? _pen(stroke, strokeWidth, false) : QPen(Qt::NoPen));
}

} // namespace

TextMeasure defaultTextMeasure()
{
    return [](const QString &text, double pixelSize, int weight) {
        return _measure(text, pixelSize, weight, 0);
    };
}

QRectF textBox(const Text &t, const TextMeasure &measure)
{
    // The caller's measure is asked only about unwrapped text, since it has no width parameter to
    // wrap by.
    QSizeF s = t.maxWidth > 0 ? _measure(t.text, t.pixelSize, t.weight, t.maxWidth)
                              : measure(t.text, t.pixelSize, t.weight);
    // The measure knows nothing of letter spacing, so it is added per UTF-16 unit: 5 units at 2
    // pixels widen the box by 10.
    if (t.letterSpacing != 0 && t.maxWidth <= 0)
        s.rwidth() += t.letterSpacing * t.text.size();
    QPointF topLeft = t.pos;
    // For a 40 by 20 box at (100, 50), Center gives the top left (80, 40) and CenterRight (60,
    // 40).
    switch (t.anchor) {
    case Anchor::TopLeft: break;
    case Anchor::TopCenter: topLeft.rx() -= s.width() / 2; break;
    case Anchor::Center: topLeft -= QPointF(s.width() / 2, s.height() / 2); break;
    case Anchor::BaselineLeft:
        // The position lies on the baseline, so the box starts one ascent above it.
        topLeft.ry() -= QFontMetricsF(_font(t.pixelSize, t.weight)).ascent();
        break;
    case Anchor::CenterLeft: topLeft.ry() -= s.height() / 2; break;
    case Anchor::CenterRight: topLeft -= QPointF(s.width(), s.height() / 2); break;
    }
    return {topLeft, s};
}

void paint(QPainter &p, const Scene &scene)
{
    // Paired with the restore at the end, so the clip, hints, pen and font set here do not reach
    // the caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!scene.clip.isEmpty()) {
        QPainterPath clip;
        clip.addRoundedRect(scene.clip, scene.clipRadius, scene.clipRadius);
        p.setClipPath(clip);
    }
    // Filled after the clip is set, so rounded corners stay unpainted; a background of 0 paints
    // nothing.
    if (scene.background)
        p.fillRect(QRectF(QPointF(0, 0), scene.size), QColor::fromRgba(scene.background));
    const TextMeasure measure = defaultTextMeasure();
    for (const Item &item : scene.items) {
        if (const auto *l = std::get_if<Line>(&item)) {
            p.setPen(_pen(l->color, l->width, l->dashed));
            p.drawLine(l->a, l->b);
        } else if (const auto *g = std::get_if<Polygon>(&item)) {
            _setOutline(p, g->fill, g->stroke, g->strokeWidth);
            p.drawPolygon(g->points);
        } else if (const auto *r = std::get_if<Rect>(&item)) {
            _setOutline(p, r->fill, r->stroke, r->strokeWidth);
            if (r->radius > 0)
                p.drawRoundedRect(r->rect, r->radius, r->radius);
            else
                p.drawRect(r->rect);
        } else if (const auto *c = std::get_if<Circle>(&item)) {
            _setOutline(p, c->fill, c->stroke, c->strokeWidth);
            p.drawEllipse(c->centre, c->radius, c->radius);
        } else if (const auto *path = std::get_if<Path>(&item)) {
            // Without this the brush of an earlier shape would stay set; the points are joined as
            // an open line, not closed to the first.
            p.setBrush(Qt::NoBrush);
            p.setPen(_pen(path->color, path->width, path->dashed));
            p.drawPolyline(path->points);
        } else if (const auto *t = std::get_if<Text>(&item)) {
            QFont font = _font(t->pixelSize, t->weight, t->italic);
            if (t->letterSpacing != 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, t->letterSpacing);
            p.setFont(font);
            p.setPen(QColor::fromRgba(t->color));
            // The anchor is already worked into the box, so unwrapped text is drawn from its top
            // left.
            const QRectF box = textBox(*t, measure);
            if (t->maxWidth > 0)
                p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t->text);
            else
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t->text);
        }
    }
    p.restore();
}

} // namespace vt::scene
