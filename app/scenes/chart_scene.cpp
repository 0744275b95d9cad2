#include "scenes/chart_scene.h"

#include "scenes/icon_glyphs.h"
#include "utils/app_theme.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QTextOption>
#include <unordered_map>

namespace vt::scene {

std::vector<const Text *> Scene::texts() const
{
    std::vector<const Text *> out;
    for (const Item &item : items)
        if (const auto *t = std::get_if<Text>(&item))
            out.push_back(t);
    return out;
}

namespace {

// Fonts and text sizes are looked up again only after the font database
// changes (the theme's font arriving later, for instance): asking the theme
// for its family on every text made a chart cost milliseconds.
struct FontCaches {
    QHash<quint64, QFont> fonts;
    int generation = 0;
};

FontCaches &_caches()
{
    static FontCaches caches;
    static bool connected = false;
    if (!connected && qApp) {
        connected = true;
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, [] {
            caches.fonts.clear();
            ++caches.generation;
        });
    }
    return caches;
}

QFont _font(double pixelSize, int weight, bool italic = false)
{
    const int px = qMax(1, qRound(pixelSize));
    const quint64 key = (quint64(px) << 32) | (quint64(weight) << 1) | (italic ? 1 : 0);
    QHash<quint64, QFont> &fonts = _caches().fonts;
    if (const auto it = fonts.constFind(key); it != fonts.constEnd())
        return *it;
    QFont f = AppTheme::font(px, weight, italic);
    f.setPixelSize(px);
    fonts.insert(key, f);
    return f;
}

QSizeF _measureUncached(const QString &text, double pixelSize, int weight, double maxWidth, bool italic)
{
    QFontMetricsF fm(_font(pixelSize, weight, italic));
    if (maxWidth > 0) {
        const QRectF r = fm.boundingRect(QRectF(0, 0, maxWidth, 1e6),
                                         Qt::AlignHCenter | Qt::TextWordWrap, text);
        return r.size();
    }
    // The line as the painter lays it out: glyphs the theme's font lacks come
    // from fallback fonts, and the tallest of them sets the line's height.
    QTextLayout layout(text, _font(pixelSize, weight, italic));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return {0, fm.height()};
    return {std::max(fm.horizontalAdvance(text), line.naturalTextWidth()), std::max(fm.height(), line.height())};
}

// Charts measure the same few short texts on every paint; laying them out
// again each time costs far more than the scene itself. Painting happens on
// the UI thread only.
// Italics are measured in the italic face that draws them: its lines run
// longer, and a wrapped text would lose its last word to the box.
QSizeF _measure(const QString &text, double pixelSize, int weight, double maxWidth, bool italic = false)
{
    struct Key {
        QString text;
        double pixelSize, maxWidth;
        int weight;
        bool italic;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key &k) const
        {
            return qHashMulti(0, k.text, k.pixelSize, k.maxWidth, k.weight, k.italic);
        }
    };
    static std::unordered_map<Key, QSizeF, KeyHash> cache;
    static int generation = -1;
    if (generation != _caches().generation) {
        cache.clear();
        generation = _caches().generation;
    }
    Key key{text, pixelSize, maxWidth, weight, italic};
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    if (cache.size() > 8192)
        cache.clear();
    const QSizeF size = _measureUncached(text, pixelSize, weight, maxWidth, italic);
    cache.emplace(std::move(key), size);
    return size;
}

// A line of text laid out once per font: a scene is painted again on every
// frame it is part of, and shaping its texts again (a colour emoji searching
// the fallback fonts each time) cost more than the rest of its painting.
const QStaticText &_staticLine(const QString &text, const QFont &font)
{
    static QHash<QString, QStaticText> cache;
    static int generation = -1;
    if (generation != _caches().generation || cache.size() > 4096) {
        cache.clear();
        generation = _caches().generation;
    }
    const QString key = font.key() + QLatin1Char('|') + QString::number(font.letterSpacing()) + QLatin1Char('|') + text;
    auto it = cache.find(key);
    if (it == cache.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), font);
        it = cache.insert(key, st);
    }
    return *it;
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
    // Slanted letters are narrower: an italic line is measured in the italic it is drawn in.
    QSizeF s = t.icon ? QSizeF(t.pixelSize, t.pixelSize)
               : t.maxWidth > 0 || t.italic ? _measure(t.text, t.pixelSize, t.weight, t.maxWidth, t.italic)
                                            : measure(t.text, t.pixelSize, t.weight);
    if (t.letterSpacing != 0 && t.maxWidth <= 0)
        s.rwidth() += t.letterSpacing * t.text.size();
    QPointF topLeft = t.pos;
    switch (t.anchor) {
    case Anchor::TopLeft: break;
    case Anchor::TopCenter: topLeft.rx() -= s.width() / 2; break;
    case Anchor::Center: topLeft -= QPointF(s.width() / 2, s.height() / 2); break;
    case Anchor::BaselineLeft:
        topLeft.ry() -= QFontMetricsF(_font(t.pixelSize, t.weight)).ascent();
        break;
    case Anchor::CenterLeft: topLeft.ry() -= s.height() / 2; break;
    case Anchor::CenterRight: topLeft -= QPointF(s.width(), s.height() / 2); break;
    }
    return {topLeft, s};
}

void paint(QPainter &p, const Scene &scene) { paint(p, scene, QRectF()); }

void paint(QPainter &p, const Scene &scene, const QRectF &visible)
{
    // Italics and accents reach a little past the measured box.
    const QRectF reach = visible.adjusted(-8, -8, 8, 8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!scene.clip.isEmpty()) {
        QPainterPath clip;
        clip.addRoundedRect(scene.clip, scene.clipRadius, scene.clipRadius);
        p.setClipPath(clip);
    }
    if (scene.background)
        p.fillRect(QRectF(QPointF(0, 0), scene.size), QColor::fromRgba(scene.background));
    const TextMeasure measure = defaultTextMeasure();
    for (const Item &item : scene.items) {
        if (const auto *l = std::get_if<Line>(&item)) {
            QPen pen = _pen(l->color, l->width, l->dashed);
            if (l->cap == Line::Cap::Square)
                pen.setCapStyle(Qt::SquareCap);
            else if (l->cap == Line::Cap::Flat)
                pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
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
            p.setBrush(Qt::NoBrush);
            p.setPen(_pen(path->color, path->width, path->dashed));
            p.drawPolyline(path->points);
        } else if (const auto *t = std::get_if<Text>(&item)) {
            const QRectF box = textBox(*t, measure);
            if (!visible.isNull() && !box.intersects(reach))
                continue;
            if (t->icon) {
                p.setFont(icons::font(qMax(1, qRound(t->pixelSize))));
                p.setPen(QColor::fromRgba(t->color));
                p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, icons::glyph(t->text));
                continue;
            }
            QFont font = _font(t->pixelSize, t->weight, t->italic);
            if (t->letterSpacing != 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, t->letterSpacing);
            p.setFont(font);
            p.setPen(QColor::fromRgba(t->color));
            if (t->maxWidth > 0)
                p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t->text);
            else
                p.drawStaticText(box.topLeft(), _staticLine(t->text, font));
        }
    }
    p.restore();
}

} // namespace vt::scene

namespace vt::scene {

namespace {

// The x interval where the horizontal line at y crosses the convex polygon.
std::optional<std::pair<double, double>> _crossing(const QPolygonF &poly, double y)
{
    double lo = 1e18, hi = -1e18;
    const int n = poly.size();
    for (int i = 0; i < n; ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % n];
        if ((y < qMin(a.y(), b.y()) - 1e-9) || (y > qMax(a.y(), b.y()) + 1e-9))
            continue;
        if (qAbs(b.y() - a.y()) < 1e-9) {
            lo = qMin(lo, qMin(a.x(), b.x()));
            hi = qMax(hi, qMax(a.x(), b.x()));
        } else {
            const double x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            lo = qMin(lo, x);
            hi = qMax(hi, x);
        }
    }
    if (lo > hi)
        return std::nullopt;
    return std::make_pair(lo, hi);
}

// The x interval inside the polygon over the whole band [y0, y1]; for a
// convex polygon that is the overlap of the two edge crossings.
std::optional<std::pair<double, double>> _band(const QPolygonF &poly, double y0, double y1)
{
    const auto a = _crossing(poly, y0), b = _crossing(poly, y1);
    if (!a || !b)
        return std::nullopt;
    const double lo = qMax(a->first, b->first), hi = qMin(a->second, b->second);
    if (lo > hi)
        return std::nullopt;
    return std::make_pair(lo, hi);
}

std::optional<std::vector<QRectF>> _flowFrom(const QPolygonF &poly, const std::vector<QSizeF> &sizes,
                                             const std::vector<bool> &newRow, double top, double cx, double gap,
                                             double rowGap, double pad, double bottom)
{
    std::vector<QRectF> out(sizes.size());
    size_t i = 0;
    double y = top;
    while (i < sizes.size()) {
        // Take boxes into the row while they fit the band their height needs.
        size_t j = i;
        double width = 0, height = 0;
        std::optional<std::pair<double, double>> band;
        while (j < sizes.size()) {
            if (j > i && j < newRow.size() && newRow[j])
                break;
            const double w = width + (j > i ? gap : 0) + sizes[j].width();
            const double h = qMax(height, sizes[j].height());
            // Boxes of one row mostly share a height, and with it the band.
            const auto b = band && h == height ? band : _band(poly, y - pad, y + h + pad);
            if (!b || b->second - b->first - 2 * pad < w)
                break;
            width = w;
            height = h;
            band = b;
            ++j;
        }
        if (j == i)
            return std::nullopt;
        const double lo = band->first + pad, hi = band->second - pad;
        double x = qBound(lo, cx - width / 2, hi - width);
        for (size_t k = i; k < j; ++k) {
            out[k] = QRectF(QPointF(x, y + (height - sizes[k].height()) / 2), sizes[k]);
            x += sizes[k].width() + gap;
        }
        y += height + rowGap;
        if (y > bottom + 1e-9)
            return std::nullopt;
        i = j;
    }
    return out;
}

} // namespace

std::optional<std::vector<QRectF>> flowInPolygon(const QPolygonF &polygon, const std::vector<QSizeF> &sizes,
                                                 const std::vector<bool> &newRow, QPointF centre, double gap,
                                                 double rowGap, double pad)
{
    if (sizes.empty())
        return std::vector<QRectF>{};
    const QRectF bounds = polygon.boundingRect();
    std::optional<std::vector<QRectF>> best;
    double bestDistance = 1e18, bestTop = 0;
    auto tryTop = [&](double top) {
        auto placed = _flowFrom(polygon, sizes, newRow, top, centre.x(), gap, rowGap, pad, bounds.bottom() - pad);
        if (!placed)
            return;
        const double blockTop = placed->front().top();
        double blockBottom = blockTop;
        for (const QRectF &r : *placed)
            blockBottom = qMax(blockBottom, r.bottom());
        const double d = qAbs((blockTop + blockBottom) / 2 - centre.y());
        if (d < bestDistance) {
            bestDistance = d;
            bestTop = top;
            best = std::move(placed);
        }
    };
    // Top edges 4 px apart, outwards from where a block of half the stacked
    // height would sit, then every pixel around the best of them. A block is
    // never taller than all its boxes stacked, which bounds how near a block
    // further up or down can still come.
    double stacked = 0;
    for (const QSizeF &size : sizes)
        stacked += size.height() + rowGap;
    const double first = bounds.top() + pad;
    const double start = qBound(first, centre.y() - stacked / 2, bounds.bottom());
    bool up = true, down = true;
    for (double step = 0; up || down; step += 4) {
        const double below = start + step, above = start - step;
        down = down && below < bounds.bottom() && !(best && below > centre.y() + bestDistance);
        if (down)
            tryTop(below);
        up = up && step > 0 && above >= first && !(best && above + stacked < centre.y() - bestDistance);
        if (up)
            tryTop(above);
        if (step == 0)
            up = above - 4 >= first;
    }
    if (best) {
        const double coarse = bestTop;
        for (double top = coarse - 3; top <= coarse + 3; top += 1)
            if (top != coarse && top >= first)
                tryTop(top);
    }
    return best;
}

bool insideConvex(const QPolygonF &polygon, const QRectF &rect, double pad)
{
    const auto b = _band(polygon, rect.top() - pad, rect.bottom() + pad);
    return b && rect.left() >= b->first + pad - 1e-9 && rect.right() <= b->second - pad + 1e-9;
}

} // namespace vt::scene
