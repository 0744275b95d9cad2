/*
 * Measures, wraps and cuts text, and lays out tag pills, tables and grids as scene items. Widths
 * mostly pass through one shared text measure, and paragraphs through one shared cache of wrapped
 * lines, so a height asked for beforehand matches what is drawn later. Tables have rows of fixed
 * height and cut what does not fit; grids let rows grow with wrapped cells and shrink tight text
 * before cutting it. Both first work out what each column needs, then settle the column edges, and
 * only then draw. The cache has no lock, so the wrapping functions must be called from one thread.
 */
#include "scenes/panel_scene.h"

#include "utils/app_theme.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>
#include <unordered_map>

namespace vt {

namespace panel {

namespace {

// Built on first use and then kept, so every caller here shares the same measure object.
const scene::TextMeasure &measure()
{
    static const scene::TextMeasure m = scene::defaultTextMeasure();
    return m;
}

} // namespace

double textWidth(const QString &t, double px, int weight) { return measure()(t, px, weight).width(); }

void addIcon(scene::Scene &sc, const QString &name, QPointF topLeft, double px, QRgb color)
{
    scene::Text t;
    t.text = name;
    t.icon = true;
    // The icon is anchored at its centre, so half its size is added: a 20 px icon at (10, 10) is
    // centred on (20, 20).
    t.pos = topLeft + QPointF(px / 2, px / 2);
    t.anchor = scene::Anchor::Center;
    t.pixelSize = px;
    t.color = color;
    sc.add(std::move(t));
}
// The sample has a tall letter and a descender, so the height depends on size and weight but not
// on the text being set.
double lineHeight(double px, int weight) { return measure()(QStringLiteral("Ag"), px, weight).height(); }

double textHeight(const QString &text, double px, int weight)
{
    // A text that measures taller than the sample gets its own height; a lower or empty one still
    // takes a full line.
    return std::max(lineHeight(px, weight), measure()(text, px, weight).height());
}

// Takes the height from the font metrics instead of the scene measure. The size is rounded to
// whole pixels and kept at 1 or more, since Qt does not accept a pixel size of zero.
double labelLineHeight(double px, int weight)
{
    QFont f = AppTheme::font(qRound(px), weight);
    f.setPixelSize(qMax(1, qRound(px)));
    return QFontMetrics(f).height();
}

namespace {

// Greedy word wrap by measured widths; a word wider than the line stands alone.
QStringList wrapLines(const QString &text, double width, double px, int weight)
{
    // For a width of 200, a summed width of 150 is accepted and one of 210 breaks the line, both
    // unmeasured; 199.2 lies within the slack and is measured whole.
    constexpr double kWrapSlack = 2;
    const double space = textWidth(QStringLiteral(" "), px, weight);
    QStringList lines;
    for (const QString &para : text.split(QLatin1Char('\n'))) {
        QString line;
        double lineWidth = 0;
        for (const QString &word : para.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const double wordWidth = textWidth(word, px, weight);
            if (line.isEmpty()) {
                line = word;
                lineWidth = wordWidth;
                continue;
            }
            // Words and the space measured apart add up to the line's width
            // within a fraction of a pixel; only a line that ends that close
            // to the edge is measured whole. Measuring every longer candidate
            // was what made long paragraphs slow.
            const QString candidate = line + QLatin1Char(' ') + word;
            double candidateWidth = lineWidth + space + wordWidth;
            if (std::abs(candidateWidth - width) <= kWrapSlack)
                candidateWidth = textWidth(candidate, px, weight);
            if (candidateWidth > width) {
                lines.append(line);
                line = word;
                lineWidth = wordWidth;
            } else {
                line = candidate;
                // When the line was measured whole, the exact width replaces the sum, so small
                // errors do not carry on into the next words.
                lineWidth = candidateWidth;
            }
        }
        // Added even for an empty paragraph, so the result has at least one line. wrappedHeight()
        // depends on this when it counts the gaps between lines.
        lines.append(line);
    }
    return lines;
}

// Cards measure a paragraph before they draw it, boxes inside boxes measure
// it again, and layouts ask more than one width: wrapping it anew each time
// cost more than everything else in a painted card. Kept until the fonts change.
const QStringList &wrapLinesCached(const QString &text, double width, double px, int weight)
{
    struct Key {
        QString text;
        double width, px;
        int weight;
        // Widths compare exactly, so 200 and 200.1 are separate entries. Everything the wrapping
        // depends on must be in the key, or one caller would get another's lines.
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key &k) const { return qHashMulti(0, k.text, k.width, k.px, k.weight); }
    };
    static std::unordered_map<Key, QStringList, KeyHash> cache;
    static bool connected = false;
    // Without an application object there is nothing to connect to yet; the flag stays false and a
    // later call tries again.
    if (!connected && qApp) {
        connected = true;
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, [] { cache.clear(); });
    }
    Key key{text, width, px, weight};
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    // Bounds the memory by dropping everything at once, instead of tracking which entries are old.
    if (cache.size() > 4096)
        cache.clear();
    QStringList lines = wrapLines(text, width, px, weight);
    // The reference survives later insertions, but not a clear. Callers should finish with it, or
    // copy it, before they wrap another text.
    return cache.emplace(std::move(key), std::move(lines)).first->second;
}

scene::Text text(const QString &s, QPointF pos, scene::Anchor anchor, double px, int weight, QRgb color)
{
    scene::Text t;
    t.text = s;
    t.pos = pos;
    t.anchor = anchor;
    t.pixelSize = px;
    t.weight = weight;
    t.color = color;
    return t;
}

} // namespace

QString elided(const QString &text, double room, double px, int weight)
{
    const auto widthOf = [&](const QString &t) { return textWidth(t, px, weight); };
    if (widthOf(text) <= room)
        return text;
    // At least one character is kept before the dots, so in a very small room the result can be
    // wider than `room`.
    return text.left(std::max<qsizetype>(elidedLength(text, room, widthOf), 1)) + QStringLiteral("…");
}

qsizetype elidedLength(const QString &text, double room, const std::function<double(const QString &)> &widthOf)
{
    // Binary search for the longest beginning that fits together with the dots, assuming that
    // width grows with length. The whole text is not tried, because the caller has already ruled
    // it out. The result is 0 when no beginning fits or the text is empty.
    qsizetype lo = 0, hi = text.size() - 1;
    while (lo < hi) {
        // Rounding up guarantees progress: with lo 3 and hi 4 it tests 4, whereas rounding down
        // would test 3 and could repeat forever.
        const qsizetype mid = (lo + hi + 1) / 2;
        if (widthOf(text.left(mid) + QStringLiteral("…")) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

scene::Text textItem(const QString &s, QPointF pos, scene::Anchor anchor, double px, int weight, QRgb color)
{
    return text(s, pos, anchor, px, weight, color);
}

double addWrapped(scene::Scene &sc, const QString &s, QPointF topLeft, double width, double px, int weight, QRgb color,
                  double lineGap)
{
    const double lh = lineHeight(px, weight);
    double y = topLeft.y();
    for (const QString &line : wrapLinesCached(s, width, px, weight)) {
        sc.add(text(line, QPointF(topLeft.x(), y), scene::Anchor::TopLeft, px, weight, color));
        y += lh + lineGap;
    }
    // The gap after the last line is taken off again. Three lines of 16 with a gap of 2 move y by
    // 54 and return 52, the same as wrappedHeight() gives.
    return y - topLeft.y() - lineGap;
}

double wrappedHeight(const QString &s, double width, double px, int weight, double lineGap)
{
    const qsizetype n = wrapLinesCached(s, width, px, weight).size();
    return n * lineHeight(px, weight) + (n - 1) * lineGap;
}

// The 16 is 8 px on each side of the bold text. Column needs use this function as well, so a
// change here also widens table columns.
double tagWidth(const QString &s, double px) { return textWidth(s, px, 700) + 16; }

double addTag(scene::Scene &sc, const QString &s, double left, double midY, double px, QRgb fg, QRgb bg, QRgb border)
{
    const double w = tagWidth(s, px), h = lineHeight(px, 700) + 4;
    // Without a border colour the stroke width is 0. The radius of half the height gives round
    // ends.
    sc.add(scene::Rect{QRectF(left, midY - h / 2, w, h), bg, border ? border : bg, border ? 1.0 : 0.0, h / 2});
    sc.add(text(s, QPointF(left + w / 2, midY), scene::Anchor::Center, px, 700, fg));
    return w;
}

namespace {
// Shared by the measuring and the drawing of tables; if the two used different values, texts would
// be cut although their column was sized for them.
constexpr double kTablePad = 12, kTablePx = 13;

// The width each column of a table needs for its widest text, padding included.
QList<double> _columnNeeds(const Table &t)
{
    QList<double> need;
    for (qsizetype c = 0; c < t.headers.size(); ++c) {
        // Each text is measured as it will be drawn: headers bold, badges as 11 px tags, other
        // cells by their own weight. Rows shorter than the header simply add nothing to the
        // missing columns.
        double w = textWidth(t.headers[c], kTablePx, 700);
        for (const QList<Cell> &row : t.rows)
            if (c < row.size())
                w = std::max(w, row[c].badge ? tagWidth(row[c].text, 11) : textWidth(row[c].text, kTablePx, row[c].bold ? 700 : 400));
        // Rounding up leaves a spare fraction, so the later comparison with the column's room does
        // not fail on a tiny difference.
        need.append(std::ceil(w) + 2 * kTablePad);
    }
    return need;
}
} // namespace

double tableWidth(const Table &t)
{
    double w = 0;
    for (double n : _columnNeeds(t))
        w += n;
    return w;
}

scene::Scene tableFrame(QSizeF size)
{
    scene::Scene sc;
    sc.size = size;
    // The rounded clip trims the header and row fills, which are plain rectangles, to the corners
    // of the card.
    sc.clip = QRectF(QPointF(0, 0), size);
    sc.clipRadius = 12;
    sc.add(scene::Rect{QRectF(QPointF(0, 0), size), AppTheme::onPrimary, AppTheme::tileBorder, 1, 12});
    return sc;
}

scene::Scene tableScene(const Table &t, double width)
{
    constexpr double kHead = 36, kRow = 34, kPad = kTablePad, kPx = kTablePx;
    // Three rows give 36 + 102 + 4 = 142 px.
    scene::Scene sc = tableFrame(QSizeF(width, kHead + kRow * t.rows.size() + 4));
    const qsizetype cols = t.headers.size();
    if (cols == 0)
        return sc;
    // Columns share the width by weight, but none gets less than its widest
    // text needs while the width holds them all; the others give up the difference.
    const QList<double> need = _columnNeeds(t);
    // A share of -1 marks a column that is still sized by weight; any other value is fixed.
    QList<double> share(cols, -1);
    double rest = width, restWeight = 0;
    for (qsizetype c = 0; c < cols; ++c)
        restWeight += t.weights.value(c, 1.0);
    // Fixing one column shrinks the rest, so the pass repeats until nothing changes. Width 300,
    // equal weights and needs 150, 60, 80: the first column takes 150, leaving 75 each; the third
    // takes 80; the second keeps 70. A need larger than what remains is not granted, and that
    // column's texts are cut.
    for (bool changed = true; changed && restWeight > 0;) {
        changed = false;
        for (qsizetype c = 0; c < cols; ++c)
            if (share[c] < 0 && rest * t.weights.value(c, 1.0) / restWeight < need[c] && need[c] <= rest) {
                share[c] = need[c];
                rest -= need[c];
                restWeight -= t.weights.value(c, 1.0);
                changed = true;
            }
    }
    QList<double> x{0};
    // x holds one more entry than there are columns, so column c runs from x[c] to x[c + 1].
    for (qsizetype c = 0; c < cols; ++c)
        x.append(x.last() + (share[c] >= 0 ? share[c] : restWeight > 0 ? std::max(0.0, rest) * t.weights.value(c, 1.0) / restWeight : 0));
    sc.add(scene::Rect{QRectF(0, 0, width, kHead), AppTheme::maroon, 0, 0, 0});
    for (qsizetype c = 0; c < cols; ++c)
        sc.add(text(t.headers[c], QPointF(x[c] + kPad, kHead / 2), scene::Anchor::CenterLeft, kPx, 700, AppTheme::gold));
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        const double top = kHead + r * kRow;
        const bool lit = t.highlighted.value(r, false);
        const QRgb fill = lit ? AppTheme::highlightFill : (r % 2 == 0 ? AppTheme::onPrimary : AppTheme::cream);
        sc.add(scene::Rect{QRectF(0, top, width, kRow), fill, 0, 0, 0});
        if (lit)
            sc.add(scene::Rect{QRectF(0, top, 4, kRow), AppTheme::goldDeep, 0, 0, 0});
        sc.add(scene::Line{QPointF(0, top + kRow), QPointF(width, top + kRow), AppTheme::divider, 1, false,
                           scene::Line::Cap::Flat});
        const QList<Cell> &row = t.rows[r];
        // Cells beyond the headers have no column edges and are left out.
        for (qsizetype c = 0; c < std::min<qsizetype>(cols, row.size()); ++c) {
            const Cell &cell = row[c];
            const double mid = top + kRow / 2;
            if (cell.badge) {
                addTag(sc, cell.text, x[c] + kPad, mid, 11, AppTheme::onPrimary, cell.color ? cell.color : AppTheme::textFaint);
                continue;
            }
            const double room = x[c + 1] - x[c] - 2 * kPad;
            // The first cut drops two characters and adds the dots; each later one drops the dots
            // and one more character. So "abcdef" becomes "abcd…", then "abc…", down to the dots
            // alone.
            QString s = cell.text;
            const int weight = cell.bold ? 700 : 400;
            // Cut a text that does not fit its column rather than overrun the next.
            while (s.size() > 1 && textWidth(s, kPx, weight) > room)
                s.chop(2), s += QStringLiteral("…");
            sc.add(text(s, QPointF(x[c] + kPad, mid), scene::Anchor::CenterLeft, kPx, weight,
                        cell.color ? cell.color : AppTheme::textDark));
        }
    }
    return sc;
}

GridScene gridScene(const Grid &g, double width)
{
    GridScene out;
    scene::Scene &sc = out.scene;
    // The head or the weights, whichever is longer, sets the column count; a weight that is not
    // given counts as 1.
    const qsizetype cols = std::max<qsizetype>(g.head.size(), g.weights.size());
    double total = 0;
    for (qsizetype c = 0; c < cols; ++c)
        total += g.weights.value(c, 1.0);
    // Columns share the width by weight, but a column never gets less than
    // its widest unwrapped cell; the others give up the difference.
    const auto markWidth = [](const QString &m) { return textWidth(m, 9, 700) + 6; };
    QList<double> want(cols), least(cols, 0);
    for (qsizetype c = 0; c < cols; ++c)
        want[c] = total > 0 ? width * g.weights.value(c, 1.0) / total : 0;
    const auto needs = [&](const QList<GridCell> &row) {
        for (qsizetype c = 0; c < std::min(cols, row.size()); ++c) {
            // A wrapping cell can break its text over more lines, so it sets no minimum width.
            if (row[c].wrap)
                continue;
            double w = textWidth(row[c].text, row[c].px, row[c].weight) + 2 * g.padX;
            for (const auto &mark : row[c].marks)
                w += 3 + markWidth(mark.first);
            least[c] = std::max(least[c], w);
        }
    };
    needs(g.head);
    for (const auto &row : g.rows)
        needs(row);
    // Deficit is what the short columns lack, slack what the others can spare.
    double deficit = 0, slack = 0;
    for (qsizetype c = 0; c < cols; ++c)
        deficit += std::max(0.0, least[c] - want[c]), slack += std::max(0.0, want[c] - least[c]);
    // What the short columns gain is what the others give, as far as their slack goes.
    const double give = slack > 0 ? std::min(1.0, deficit / slack) : 0;
    // Width 300 in equal parts with minimums 130, 60, 90: deficit 30, slack 50, so give is 0.6 and
    // gain 1, which makes 130, 76, 94. If the deficit is larger than the slack, the others fall to
    // their minimum and the short ones share what that frees. The sum stays 300 in both cases.
    const double gain = deficit > 0 ? std::min(1.0, slack / deficit) : 0;
    QList<double> x{0};
    for (qsizetype c = 0; c < cols; ++c)
        x.append(x.last() + (want[c] < least[c] ? want[c] + (least[c] - want[c]) * gain
                                                : want[c] - (want[c] - least[c]) * give));
    const auto room = [&](qsizetype c) { return std::max(1.0, x[c + 1] - x[c] - 2 * g.padX); };
    // Used for the row height and again for centring, so both agree on the number of lines.
    const auto cellHeight = [&](const GridCell &cell, qsizetype c) {
        return cell.wrap ? wrappedHeight(cell.text, room(c), cell.px, cell.weight, 0) : lineHeight(cell.px, cell.weight);
    };
    double y = 0;
    const auto addRow = [&](const QList<GridCell> &row, QRgb fill, int r) {
        double h = 0;
        // The tallest cell is found before drawing, because the ground must be added first to lie
        // under the texts.
        for (qsizetype c = 0; c < std::min(cols, row.size()); ++c)
            h = std::max(h, cellHeight(row[c], c));
        h += 2 * g.padY;
        sc.add(scene::Rect{QRectF(0, y, width, h), fill, 0, 0, 0});
        for (qsizetype c = 0; c < std::min(cols, row.size()); ++c) {
            const GridCell &cell = row[c];
            const QRgb color = cell.color ? cell.color : QRgb(AppTheme::textDark);
            const double left = x[c] + g.padX, mid = y + h / 2;
            // Wrapped cells are finished here; marks and links are drawn only for cells on a
            // single line.
            if (cell.wrap) {
                addWrapped(sc, cell.text, QPointF(left, mid - cellHeight(cell, c) / 2), room(c), cell.px, cell.weight, color, 0);
                continue;
            }
            // A column the width cannot give its widest text sets that text a
            // little smaller, and cuts it with "…" only past a fifth smaller.
            double marksWidth = 0;
            for (const auto &mark : cell.marks)
                marksWidth += 3 + markWidth(mark.first);
            const double textRoom = std::max(1.0, room(c) - marksWidth);
            double px = cell.px;
            if (const double need = textWidth(cell.text, px, cell.weight); need > textRoom) {
                // A 13 px text needing 100 in a room of 90 starts at 11.7 and may go down to 10.4.
                // The loop below stops at that floor, so it ends even when the text never fits.
                px = std::max(cell.px * 0.8, px * textRoom / need);
                // Widths do not shrink quite in proportion (hinting): step down to fit.
                while (px > cell.px * 0.8 && textWidth(cell.text, px, cell.weight) > textRoom)
                    px = std::max(cell.px * 0.8, px - 0.25);
            }
            const QString shown =
                textWidth(cell.text, px, cell.weight) > textRoom ? elided(cell.text, textRoom, px, cell.weight) : cell.text;
            sc.add(text(shown, QPointF(left, mid), scene::Anchor::CenterLeft, px, cell.weight, color));
            // The underline and the marks start from the width of the text as shown, after any
            // shrinking or cutting.
            double after = left + textWidth(shown, px, cell.weight);
            if (cell.link) {
                const double base = mid + lineHeight(px, cell.weight) / 2;
                sc.add(scene::Line{QPointF(left, base), QPointF(after, base), color, 1, true, scene::Line::Cap::Flat});
                // The tap area is the whole cell, not just the text. The point holds the column
                // and the row, with -1 for the head row.
                out.links.append({QRectF(x[c], y, x[c + 1] - x[c], h), QPoint(int(c), r)});
            }
            for (const auto &[mark, markColor] : cell.marks) {
                // The 3 px before each mark are also counted in the column minimum and in
                // marksWidth; all three places must change together.
                after += 3;
                const double w = markWidth(mark), mh = lineHeight(9, 700) + 2;
                sc.add(scene::Rect{QRectF(after, mid - mh / 2, w, mh), markColor, 0, 0, 4});
                sc.add(text(mark, QPointF(after + w / 2, mid), scene::Anchor::Center, 9, 700, AppTheme::onPrimary));
                after += w;
            }
        }
        y += h;
    };
    if (!g.head.isEmpty())
        addRow(g.head, AppTheme::amberPale, -1);
    for (qsizetype r = 0; r < g.rows.size(); ++r)
        addRow(g.rows[r], r % 2 == 0 ? AppTheme::onPrimary : AppTheme::cream, int(r));
    // The height is known only now, as the sum of the rows added.
    sc.size = QSizeF(width, y);
    return out;
}

} // namespace panel

} // namespace vt
