/*
 * Lays a page out from top to bottom into a list of scene items and tap rectangles. A builder
 * keeps a cursor (m_y) and a current column (m_x, m_width); each layout call adds items at the
 * cursor and then moves it down, so the order of calls is both the reading order and the paint
 * order. Column builders write into the same Doc as their parent, while open boxes wait on a stack
 * until their height is known. A page is complete only after finish(), which sets the size that
 * append() relies on; hitAt() and itemSpans() then read the result.
 */
#include "scenes/medical_doc_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>

namespace vt::mdoc {

namespace {

// Line spacing comes from the pixel size alone, not from the measured font height: 13 px gives
// 18.2. Text and table rows both use it, so heights can be computed before anything is drawn.
double lineHeight(const Style &s) { return s.px * 1.4; }

double widthOf(const QString &t, const Style &s, const scene::TextMeasure &m) { return m(t, s.px, s.weight).width(); }

// The dots are added even when the text would fit uncut, so callers decide first whether a cut is
// wanted. If no character fits beside them, the dots stand alone, even when they are wider than
// `width`.
QString elided(QString t, const Style &s, double width, const scene::TextMeasure &m)
{
    const QString dots = QStringLiteral("…");
    while (!t.isEmpty() && widthOf(t + dots, s, m) > width)
        t.chop(1);
    return t + dots;
}

} // namespace

QString hitAt(const Doc &doc, QPointF pos)
{
    for (auto it = doc.hits.rbegin(); it != doc.hits.rend(); ++it)
        if (it->rect.contains(pos))
            return it->id;
    return {};
}

QStringList wrapLines(const QString &text, const Style &style, double width, const scene::TextMeasure &measure)
{
    // Words are measured one by one (the measure caches them), so a long
    // paragraph costs one measurement per distinct word, not one per prefix.
    const double space = widthOf(QStringLiteral(" "), style, measure);
    QStringList out;
    for (const QString &para : text.split(QLatin1Char('\n'))) {
        // Runs of blanks collapse here, so a line is rebuilt with exactly one blank between words
        // and its width can be kept as a running sum.
        const QStringList words = para.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;
        double lineWidth = 0;
        for (const QString &w : words) {
            const double ww = widthOf(w, style, measure);
            if (line.isEmpty()) {
                // The first word of a line is taken without a width check. That is what puts an
                // overlong word on its own line instead of leaving an empty line before it.
                line = w;
                lineWidth = ww;
            } else if (lineWidth + space + ww <= width) {
                line += QLatin1Char(' ') + w;
                // With width 100, a blank of 4 and words of 40, 30 and 35, the sum goes 40, then
                // 74; the third word would make 113, so it starts the next line.
                lineWidth += space + ww;
            } else {
                out << line;
                line = w;
                lineWidth = ww;
            }
        }
        // This runs for an empty paragraph too, so a blank line in the text keeps its height, and
        // an empty text yields one empty line rather than none.
        out << line;
    }
    return out;
}

Builder::Builder(double width, scene::TextMeasure measure)
    : Builder(std::make_shared<Doc>(), 0, width, 0, std::move(measure))
{
}

// Used by columns(): the new builder adds to the caller's page but has its own cursor and its own
// empty box stack. A box opened in a column must therefore be closed in that column.
Builder::Builder(std::shared_ptr<Doc> doc, double x, double width, double y, scene::TextMeasure measure)
    : m_doc(std::move(doc)), m_x(x), m_width(width), m_y(y), m_measure(std::move(measure))
{
}

void Builder::text(const QString &t, const Style &s, double gapAfter, int maxLines)
{
    // The floor of 10 keeps the wrap width positive inside deeply padded boxes or very narrow
    // columns.
    QStringList lines = wrapLines(t, s, std::max(10.0, m_width), m_measure);
    if (maxLines > 0 && lines.size() > maxLines) {
        lines = lines.mid(0, maxLines);
        // The last kept line gets the dots even if it fits, because they stand for the lines
        // dropped after it.
        lines.last() = elided(lines.last(), s, m_width, m_measure);
    }
    for (const QString &l : lines) {
        scene::Text item;
        item.text = l;
        item.pos = QPointF(m_x, m_y);
        item.anchor = scene::Anchor::TopLeft;
        item.pixelSize = s.px;
        item.weight = s.weight;
        item.color = s.color;
        item.italic = s.italic;
        add(item);
        m_y += lineHeight(s);
    }
    m_y += gapAfter;
}

void Builder::heading(const QString &t, double px)
{
    // The 6 is the gap below the heading; the line limit stays at its default of 0, so a long
    // heading wraps without being cut.
    text(t, {.px = px, .weight = 700, .color = AppTheme::maroon}, 6);
}

void Builder::divider(QRgb color)
{
    m_y += 4;
    add(scene::Line{QPointF(m_x, m_y), QPointF(m_x + m_width, m_y), color, 1, false, scene::Line::Cap::Flat});
    m_y += 8;
}

void Builder::beginBox(QRgb fill, QRgb stroke, double strokeWidth, double pad, double radius)
{
    // The height is not known yet, so only the item index and the top are stored. endBox() needs
    // the index to put the rectangle beneath the content.
    m_boxes.push_back({m_doc->scene.items.size(), m_y, fill, stroke, strokeWidth, pad, radius});
    m_x += pad;
    m_width -= 2 * pad;
    m_y += pad;
}

void Builder::endBox(double gapAfter)
{
    if (m_boxes.empty())
        return;
    const OpenBox b = m_boxes.back();
    m_boxes.pop_back();
    // The outer column is restored before the rectangle is made, so that it spans the full width
    // and not the inset one.
    m_x -= b.pad;
    m_width += 2 * b.pad;
    m_y += b.pad - 6; // the last text's gap is inside the padding
    scene::Rect r;
    r.rect = QRectF(m_x, b.top, m_width, m_y - b.top);
    r.fill = b.fill;
    r.stroke = b.stroke;
    r.strokeWidth = b.stroke ? b.strokeWidth : 0;
    r.radius = b.radius;
    // Inserting at the stored index makes the box paint before its content. Inner boxes close
    // first and insert at or after the outer box's index, so the outer index stays valid.
    m_doc->scene.items.insert(m_doc->scene.items.begin() + long(b.index), r);
    m_y += gapAfter;
}

void Builder::chips(const std::vector<ChipSpec> &chips, double gap, double gapAfter)
{
    double cx = m_x;
    double rowH = 0;
    for (const ChipSpec &c : chips) {
        const Style s{.px = c.px, .weight = c.weight, .color = c.color};
        // Each chip has 10 px of padding on both sides of its text, hence the 20 here and in the
        // width below.
        const double maxText = m_width - 20;
        QString t = c.text;
        if (widthOf(t, s, m_measure) > maxText)
            t = elided(t, s, maxText, m_measure);
        const double w = widthOf(t, s, m_measure) + 20;
        const double h = c.px + 14;
        // The first chip of a row never moves down, which avoids an empty row. At width 200 with
        // gap 6, chips of 90, 90 and 60 start at 0, 96 and 192; the third would end at 252 and so
        // wraps.
        if (cx > m_x && cx + w > m_x + m_width) {
            cx = m_x;
            m_y += rowH + gap;
            rowH = 0;
        }
        const QRectF rect(cx, m_y, w, h);
        add(scene::Rect{rect, c.fill, c.stroke, c.stroke ? c.strokeWidth : 0, h / 2});
        scene::Text item;
        item.text = t;
        item.pos = rect.center();
        item.anchor = scene::Anchor::Center;
        item.pixelSize = c.px;
        item.weight = c.weight;
        item.color = c.color;
        add(item);
        if (!c.hitId.isEmpty())
            addHit(rect, c.hitId);
        cx += w + gap;
        rowH = std::max(rowH, h);
    }
    if (!chips.empty())
        m_y += rowH;
    m_y += gapAfter;
}

void Builder::table(const QStringList &headers, const std::vector<double> &weights, QRgb headerFill, QRgb headerText,
                    const std::vector<Row> &rows, double gapAfter)
{
    // The tiny lower bound avoids a division by zero when there are no weights or they sum to
    // zero. Weights 1, 2, 1 over 400 px give columns of 100, 200 and 100.
    const double total = std::max(1e-9, std::accumulate(weights.begin(), weights.end(), 0.0));
    std::vector<double> xs, ws;
    double cx = m_x;
    for (double w : weights) {
        xs.push_back(cx);
        ws.push_back(m_width * w / total);
        cx += ws.back();
    }
    const double pad = 8;
    const auto layRow = [&](const std::vector<Cell> &cells, QRgb fill, bool header) {
        // Measure first, then draw the ground under the cells.
        double h = 0;
        std::vector<QStringList> lines(cells.size());
        // Cells beyond the number of weights have no column and are skipped, both here and when
        // drawing.
        for (size_t i = 0; i < cells.size() && i < ws.size(); ++i) {
            // The wrap width leaves out the cell padding and, for a chip, its 6 px on either side;
            // the drawing below must use the same insets or lines would overrun.
            lines[i] = wrapLines(cells[i].text, cells[i].style, ws[i] - 2 * pad - (cells[i].chipFill ? 12 : 0),
                                 m_measure);
            h = std::max(h, lines[i].size() * lineHeight(cells[i].style) + (cells[i].chipFill ? 6 : 0));
        }
        h += 2 * pad;
        if (fill)
            add(scene::Rect{QRectF(m_x, m_y, m_width, h), fill, 0, 0, header ? 6.0 : 0.0});
        for (size_t i = 0; i < cells.size() && i < ws.size(); ++i) {
            double ty = m_y + pad;
            const Cell &c = cells[i];
            if (c.chipFill) {
                double wmax = 0;
                for (const QString &l : lines[i])
                    wmax = std::max(wmax, widthOf(l, c.style, m_measure));
                const double ch = lines[i].size() * lineHeight(c.style) + 6;
                add(scene::Rect{QRectF(xs[i] + pad, ty, wmax + 12, ch), c.chipFill, 0, 0, std::min(ch / 2, 10.0)});
                ty += 3;
            }
            for (const QString &l : lines[i]) {
                scene::Text t;
                t.text = l;
                t.pos = QPointF(xs[i] + pad + (c.chipFill ? 6 : 0), ty);
                t.anchor = scene::Anchor::TopLeft;
                t.pixelSize = c.style.px;
                t.weight = c.style.weight;
                t.color = c.style.color;
                t.italic = c.style.italic;
                add(t);
                ty += lineHeight(c.style);
            }
        }
        m_y += h;
        if (!header)
            add(scene::Line{QPointF(m_x, m_y), QPointF(m_x + m_width, m_y), AppTheme::divider, 1, false,
                            scene::Line::Cap::Flat});
    };
    std::vector<Cell> head;
    for (const QString &h : headers)
        head.push_back({h, {.px = 12, .weight = 700, .color = headerText}});
    layRow(head, headerFill, true);
    for (const Row &r : rows)
        layRow(r.cells, r.fill, false);
    m_y += gapAfter;
}

void Builder::columns(int count, double gap, const std::function<void(int, Builder &)> &fill)
{
    if (count < 1)
        return;
    // Two columns with a gap of 20 in a width of 300 are 140 wide each, the second starting 160 to
    // the right.
    const double w = (m_width - gap * (count - 1)) / count;
    double bottom = m_y;
    for (int i = 0; i < count; ++i) {
        Builder col(m_doc, m_x + i * (w + gap), w, m_y, m_measure);
        fill(i, col);
        bottom = std::max(bottom, col.y());
    }
    m_y = bottom;
}

void Builder::append(const Doc &page, double gapAfter)
{
    const QPointF off(m_x, m_y);
    // Each item is copied before it is shifted, so the appended page stays unchanged and can be
    // used again. Items keep their size: the page must have been built for the width available
    // here.
    for (const scene::Item &item : page.scene.items)
        add(std::visit(
            [&](auto v) -> scene::Item {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, scene::Line>) {
                    v.a += off;
                    v.b += off;
                } else if constexpr (std::is_same_v<T, scene::Polygon> || std::is_same_v<T, scene::Path>) {
                    v.points.translate(off);
                } else if constexpr (std::is_same_v<T, scene::Rect>) {
                    v.rect.translate(off);
                } else if constexpr (std::is_same_v<T, scene::Circle>) {
                    v.centre += off;
                } else {
                    v.pos += off;
                }
                return v;
            },
            item));
    for (const Hit &h : page.hits)
        addHit(h.rect.translated(off), h.id);
    m_y += page.scene.size.height() + gapAfter;
}

std::vector<std::pair<double, double>> itemSpans(const scene::Scene &s, const scene::TextMeasure &measure)
{
    std::vector<std::pair<double, double>> out;
    out.reserve(s.items.size());
    for (const scene::Item &item : s.items)
        out.push_back(std::visit(
            [&](const auto &v) -> std::pair<double, double> {
                using T = std::decay_t<decltype(v)>;
                // A line may run upwards, so its ends are sorted. The spans are a little generous
                // on purpose in effect: strokes and glyph edges outside the plain geometry still
                // count as part of the item.
                if constexpr (std::is_same_v<T, scene::Line>)
                    return {std::min(v.a.y(), v.b.y()) - v.width, std::max(v.a.y(), v.b.y()) + v.width};
                else if constexpr (std::is_same_v<T, scene::Polygon> || std::is_same_v<T, scene::Path>) {
                    const QRectF r = v.points.boundingRect();
                    return {r.top() - 2, r.bottom() + 2};
                } else if constexpr (std::is_same_v<T, scene::Rect>)
                    return {v.rect.top() - v.strokeWidth, v.rect.bottom() + v.strokeWidth};
                else if constexpr (std::is_same_v<T, scene::Circle>)
                    return {v.centre.y() - v.radius - v.strokeWidth, v.centre.y() + v.radius + v.strokeWidth};
                else {
                    const QRectF r = scene::textBox(v, measure);
                    return {r.top() - 2, r.bottom() + 2};
                }
            },
            item));
    return out;
}

Doc Builder::finish()
{
    while (!m_boxes.empty())
        endBox(0);
    // The size is taken after the boxes are closed, since an open box has m_width reduced by its
    // padding. Rounding up keeps a fractional last pixel row on the page.
    m_doc->scene.size = QSizeF(m_width, std::ceil(m_y));
    return *m_doc;
}

} // namespace vt::mdoc
