/*
 * Turns the description of a strength card into drawing items and clickable rectangles for a given
 * width, and shows them in a widget. layoutBalaCard stacks header, pills, graph, detail panel and
 * table, passing the running y from one to the next. BalaGraphView caches the layouts by width
 * until rebuild(), and BalaGraphCard turns a hit into a change of mode or selection and rebuilds.
 * Items are painted in the order they stand in the scene, so a background has to come before what
 * lies on it.
 */
#include "widgets/modules/strengths/bala_shared_widgets.h"

#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/ui_text.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr QRgb kMaroon = AppTheme::maroon;
constexpr QRgb kAmber = AppTheme::gold;
constexpr QRgb kGreenText = AppTheme::successDeep;
constexpr QRgb kAmberText = AppTheme::amberText;
constexpr QRgb kGridLine = AppTheme::balaGrid;
constexpr QRgb kGreyText = AppTheme::inkGrey;
constexpr QRgb kMutedText = AppTheme::inkGreyMuted;
constexpr QRgb kTrack = AppTheme::barTrack;
constexpr QRgb kRedAccent = AppTheme::danger;
constexpr double kPad = 14;      // card side margin
constexpr double kAxisInset = 38; // bars start right of the grid labels
constexpr double kGraphHeight = 190;


// The text cut with an ellipsis to fit `width`.
QString elided(const QString &text, double width, double px, int weight, const scene::TextMeasure &m)
{
    const auto widthOf = [&](const QString &t) { return m(t, px, weight).width(); };
    if (widthOf(text) <= width)
        return text;
    return text.left(panel::elidedLength(text, width, widthOf)) + QStringLiteral("…");
}

constexpr auto text = &panel::textItem;

// Pills placed left to right, starting a new line when one does not fit.
// Gives the height used.
double flowPills(scene::Scene &sc, const std::vector<BalaSummaryChip> &pills, double x0, double y0, double width,
                 const scene::TextMeasure &m)
{
    const double px = 11 * 4.0 / 3.0, h = 28;
    double x = x0, y = y0;
    for (const BalaSummaryChip &p : pills) {
        const double w = std::min(width, m(p.text, px, 700).width() + 24);
        // The test x > x0 lets the first pill of a row stay even if it fills the row. In a width
        // of 300, pills of 180 and 120 do not share a row: the second would end at 180 + 8 + 120 =
        // 308, so it starts 34 lower.
        if (x > x0 && x + w > x0 + width) {
            x = x0;
            y += h + 6;
        }
        scene::Rect r{QRectF(x, y, w, h), p.fill, p.border, 1, 14};
        sc.add(r);
        sc.add(text(elided(p.text, w - 20, px, 700, m), QPointF(x + 12, y + h / 2), scene::Anchor::CenterLeft, px, 700,
                    p.color));
        x += w + 8;
    }
    return pills.empty() ? 0 : y + h - y0;
}

} // namespace

// Zero means that no bar can be drawn, which balaGraph tests for; a finite value gets at least 10,
// even when it is negative. With an area of 156 and a scaleMax of 8, a value of 4 gives 78, and
// 0.2 gives 10 rather than 3.9.
double balaBarHeight(double value, double scaleMax)
{
    if (!std::isfinite(value) || !std::isfinite(scaleMax) || scaleMax <= 0)
        return 0;
    return std::clamp(value / scaleMax * kBalaBarArea, 10.0, kBalaBarArea);
}

// Falls back to 8 instead of 0, because the required mark is drawn for each column, with or
// without a bar. It scales like balaBarHeight, so bar and mark can be compared by eye.
double balaThresholdHeight(double threshold, double scaleMax)
{
    if (!std::isfinite(threshold) || !std::isfinite(scaleMax) || scaleMax <= 0)
        return 8;
    return std::clamp(threshold / scaleMax * kBalaBarArea, 8.0, kBalaBarArea);
}

// Share of the track to fill; 0 leaves it bare. A signed value runs from -maximum to maximum: -15
// of 60 gives 45 / 120 = 0.375, and 0 fills half. An unsigned 0 still shows the 0.03 minimum.
// Writing !(maximum > 0) also turns away a NaN maximum.
double balaFillFraction(const BalaSubProgressBar &b)
{
    if (!std::isfinite(b.value) || !(b.maximum > 0))
        return 0;
    if (b.signedValue)
        return std::clamp((b.value + b.maximum) / (2 * b.maximum), 0.05, 1.0);
    return std::clamp(b.value / b.maximum, 0.03, 1.0);
}

QString balaNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return QString::number(value, 'f', decimals);
}

// Rounds halves away from zero. Going through an integer also drops the sign of a small negative,
// so -0.4 reads "0", not "-0".
QString balaWhole(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return QString::number(static_cast<long long>(std::round(value)));
}

QString balaValueLabel(double value, bool percent)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return percent ? balaWhole(value) + QStringLiteral("%") : balaNumber(value, 1) + QStringLiteral("R");
}

QString resolveStrengthLang(const TranslationService *translation)
{
    return translation ? translation->currentLang() : QStringLiteral("en");
}

namespace {

// The maroon band: the title and the Rupas / Percent chips. Gives its height.
double balaHeader(BalaCardLayout &out, const BalaCardSpec &spec, double width, const scene::TextMeasure &m)
{
    scene::Scene &sc = out.scene;
    const double inner = width - 2 * kPad;
    // Header bar: title left, the two mode chips right (below when short).
    const double titlePx = 15, chipPx = 11 * 4.0 / 3.0;
    const double chipW1 = m(spec.rupasChip.label, chipPx, 700).width() + 24;
    const double chipW2 = m(spec.percentChip.label, chipPx, 700).width() + 24;
    const double chipsW = chipW1 + chipW2 + 8;
    const double titleW = m(spec.title, titlePx, 700).width();
    // Title and chips go on two rows when they would come closer than 24: in an inner width of
    // 332, a title of 150 and chips of 170 need 344, so the header is 80 high instead of 46.
    const bool twoLines = titleW + chipsW + 24 > inner;
    const double headH = twoLines ? 80 : 46;
    sc.add(scene::Rect{QRectF(0, 0, width, headH), kMaroon, 0, 0, 12});
    // Squares off the two lower corners of the rounded band above, so the header keeps only its
    // top corners round.
    sc.add(scene::Rect{QRectF(0, headH - 12, width, 12), kMaroon, 0, 0, 0});
    sc.add(text(elided(spec.title, inner, titlePx, 700, m), QPointF(kPad, twoLines ? 22 : headH / 2),
                scene::Anchor::CenterLeft, titlePx, 700, kAmber));
    double cx = twoLines ? kPad : width - kPad - chipsW;
    const double cy = twoLines ? 44 : (headH - 28) / 2;
    auto chip = [&](const BalaMetricChip &c, double w, BalaHit::Kind kind) {
        const QRectF r(cx, cy, w, 28);
        if (c.active)
            sc.add(scene::Rect{r, kAmber, kAmber, 1, 14});
        else
            sc.add(scene::Rect{r, AppTheme::withAlpha(AppTheme::white, 24), AppTheme::withAlpha(AppTheme::white, 77), 1, 14});
        sc.add(text(c.label, r.center(), scene::Anchor::Center, chipPx, 700,
                    c.active ? kMaroon : AppTheme::withAlpha(AppTheme::white, 179)));
        out.hits.push_back({r, kind, 0});
        cx += w + 8;
    };
    chip(spec.rupasChip, chipW1, BalaHit::Kind::Rupas);
    chip(spec.percentChip, chipW2, BalaHit::Kind::Percent);
    return headH;
}

// The bars with their required marks, the axis labels and the footnote, from y down.
double balaGraph(BalaCardLayout &out, const BalaCardSpec &spec, double width, double y, const scene::TextMeasure &m)
{
    scene::Scene &sc = out.scene;
    const double inner = width - 2 * kPad;
    // The required marks wait here until the bars are in the scene, so that a bar taller than its
    // mark does not hide it.
    std::vector<scene::Item> later;
    // Graph box: grid rows behind, the columns in front.
    const double graphTop = y;
    const double bottom = graphTop + 175; // value label 16, gap 3, bar area 156
    const double gridPx = 11;
    // i = 0 is the top line and i = 3 the base of the bars, 52 apart in an area of 156, so
    // gridLabels run from the highest value down.
    for (int i = 0; i < 4; ++i) {
        const double ly = bottom - kBalaBarArea * (3 - i) / 3.0;
        sc.add(text(spec.gridLabels.value(i), QPointF(kPad, ly), scene::Anchor::CenterLeft, gridPx, 600, kMutedText));
        sc.add(scene::Line{QPointF(kPad + 34, ly), QPointF(width - kPad, ly), kGridLine, 1, false,
                           scene::Line::Cap::Flat});
    }
    const double barsX = kPad + kAxisInset;
    // Divides by the number of columns; layoutBalaCard returns early on an empty list. At width
    // 360 the bars start at 52, and seven columns get (360 - 14 - 52) / 7 = 42 each.
    const double share = (width - kPad - barsX) / double(spec.columns.size());
    const double valuePx = 9 * 4.0 / 3.0;
    for (size_t i = 0; i < spec.columns.size(); ++i) {
        const BalaBarColumn &c = spec.columns[i];
        const QRectF col(barsX + share * i + 2, graphTop, share - 4, kGraphHeight);
        const double cxm = col.center().x();
        BalaColumnGeometry g;
        g.bottomY = bottom;
        const double h = balaBarHeight(c.value, c.scaleMax);
        // A narrow column takes its value in a smaller size rather than cut.
        const QString value = balaValueLabel(c.value, c.percent);
        // valuePx is 12: a text 48 wide in a column of 38 shrinks to 12 * 38 / 48 = 9.5. The size
        // stops at 8, where a text still too wide is cut after all, and the inner max guards
        // against dividing by a width of 0.
        const double fitPx =
            std::max(8.0, std::min(valuePx, valuePx * col.width() / std::max(1.0, m(value, valuePx, 700).width())));
        sc.add(text(elided(value, col.width(), fitPx, 700, m), QPointF(cxm, graphTop + 8), scene::Anchor::Center, fitPx,
                    700, c.strong ? kGreenText : kAmberText));
        // A value that is not finite has no bar, but its mark, geometry entry and click area are
        // still added, so out.columns keeps one entry per column.
        if (h > 0) {
            const double bw = std::min(col.width(), c.selected ? c.selectedWidth : c.unselectedWidth);
            g.drawn = true;
            g.bar = QRectF(cxm - bw / 2, bottom - h, bw, h);
            // Gradient from the colour at alpha 205 (bottom) to full: three bands.
            sc.add(scene::Rect{g.bar, AppTheme::withAlpha(c.color, 205), 0, 0, 5});
            // The upper 55 percent in full colour, rounded; the rectangle after it squares its
            // lower corners. That one is 0.55 * h - 6 high, which would be negative at the minimum
            // height of 10 (-0.5), hence the check on h.
            sc.add(scene::Rect{QRectF(g.bar.x(), g.bar.y(), bw, h * 0.55), c.color, 0, 0, 5});
            if (h > 12)
                sc.add(scene::Rect{QRectF(g.bar.x(), g.bar.y() + 6, bw, h * 0.55 - 6), c.color, 0, 0, 0});
            if (c.selected)
                sc.add(scene::Rect{g.bar, 0, kMaroon, 2, 5});
        }
        g.thresholdY = bottom - balaThresholdHeight(c.threshold, c.scaleMax);
        later.push_back(scene::Rect{QRectF(col.left(), g.thresholdY - 1, col.width(), 2), AppTheme::withAlpha(AppTheme::black, 138),
                                    0, 0, 0});
        out.columns.push_back(g);
        out.hits.push_back({col, BalaHit::Kind::Select, int(i)});
    }
    for (scene::Item &it : later)
        sc.items.push_back(std::move(it));
    y = graphTop + kGraphHeight + 6;

    // Axis labels: the active one on a maroon box.
    const double axisPx = 13;
    for (size_t i = 0; i < spec.columns.size(); ++i) {
        const QRectF cell(barsX + share * i + 2, y, share - 4, 22);
        const QString label = elided(spec.axisLabels.value(int(i)), cell.width() - 4, axisPx, 700, m);
        const bool active = int(i) == spec.active;
        if (active) {
            const double w = std::min(cell.width(), m(label, axisPx, 700).width() + 10);
            sc.add(scene::Rect{QRectF(cell.center().x() - w / 2, y, w, 22), kMaroon, 0, 0, 6});
        }
        sc.add(text(label, cell.center(), scene::Anchor::Center, axisPx, 700, active ? kAmber : kGreyText));
        out.hits.push_back({cell, BalaHit::Kind::Select, int(i)});
    }
    y += 22 + 6;

    const double notePx = 12;
    scene::Text note = text(spec.footnote, QPointF(width / 2, y), scene::Anchor::TopCenter, notePx, 400, kMutedText);
    // Italics and the wrap width are set before textBox measures the note; otherwise the height
    // added to y would belong to a differently shaped text, and the panel below could overlap it.
    note.italic = true;
    note.maxWidth = inner;
    y += scene::textBox(note, m).height() + 12; // as the painter wraps it, in italics
    sc.add(note);
    return y;
}

double balaDetailPanel(scene::Scene &sc, const BalaCardSpec &spec, double width, double y, const scene::TextMeasure &m)
{
    const double inner = width - 2 * kPad;
    // Detail panel of the active column.
    const double panelTop = y;
    // Items are gathered here first, since the background's height is known only after the last
    // bar and yet it must enter the scene before them.
    std::vector<scene::Item> panel;
    double px = kPad + 12, py = panelTop + 12, lineH = 0;
    const double panelRight = width - kPad - 12;
    // Gives the top left corner for a piece w wide and moves the pen on. A piece that does not fit
    // starts a new line, except at the start of a line, where breaking again would gain nothing.
    // lineH holds the tallest piece of the line.
    auto place = [&](double w, double h) {
        if (px > kPad + 12 && px + w > panelRight) {
            px = kPad + 12;
            py += lineH + 6;
            lineH = 0;
        }
        const QPointF at(px, py);
        px += w + 10;
        lineH = std::max(lineH, h);
        return at;
    };
    {
        const double tpx = 15;
        const QString t = elided(spec.detailTitle, panelRight - kPad - 12, tpx, 700, m);
        const QPointF at = place(m(t, tpx, 700).width(), 26);
        panel.push_back(text(t, at + QPointF(0, 13), scene::Anchor::CenterLeft, tpx, 700, kMaroon));
        const double bpx = 12.5;
        const QString b = elided(spec.badge, panelRight - kPad - 36, bpx, 700, m);
        const double bw = m(b, bpx, 700).width() + 20;
        const QPointF bat = place(bw, 26);
        panel.push_back(scene::Rect{QRectF(bat, QSizeF(bw, 26)), spec.badgeStrong ? AppTheme::successPale : AppTheme::amberPale,
                                    spec.badgeStrong ? AppTheme::successEdge : AppTheme::amberEdge, 1, 13});
        panel.push_back(text(b, bat + QPointF(10, 13), scene::Anchor::CenterLeft, bpx, 700,
                             spec.badgeStrong ? kGreenText : AppTheme::amberDeep));
        const double lpx = 12.5;
        const QString l = elided(spec.detailLine, panelRight - kPad - 12, lpx, 500, m);
        const QPointF lat = place(m(l, lpx, 500).width(), 26);
        panel.push_back(text(l, lat + QPointF(0, 13), scene::Anchor::CenterLeft, lpx, 500, kMutedText));
    }
    py += lineH + 10;
    const double labelPx = 11.5 * 4.0 / 3.0;
    for (const BalaSubProgressBar &b : spec.bars) {
        const double rowH = 20;
        const double labelW = std::min(185.0, (panelRight - kPad - 12) * 0.4);
        panel.push_back(text(elided(b.label, labelW - 4, labelPx, 600, m), QPointF(kPad + 12, py + rowH / 2),
                             scene::Anchor::CenterLeft, labelPx, 600, kGreyText));
        // 70 is kept free at the right for the number and its unit. At card width 320 the track
        // starts at about 133 and is 294 - 70 - 133 = 91 wide.
        const double trackX = kPad + 12 + labelW, trackW = std::max(20.0, panelRight - 70 - trackX);
        const QRectF track(trackX, py + rowH / 2 - 5, trackW, 10);
        panel.push_back(scene::Rect{track, kTrack, 0, 0, 4});
        const double f = balaFillFraction(b);
        if (f > 0)
            panel.push_back(scene::Rect{QRectF(track.x(), track.y(), track.width() * f, 10),
                                        b.signedValue && b.value < 0 ? kRedAccent : b.color, 0, 0, 4});
        panel.push_back(text(balaNumber(b.value, 1) + QLatin1Char(' ') + b.unit, QPointF(panelRight, py + rowH / 2),
                             scene::Anchor::CenterRight, labelPx, 700, kGreyText));
        py += rowH + 7;
    }
    const double panelBottom = py + 6;
    sc.add(scene::Rect{QRectF(kPad, panelTop, inner, panelBottom - panelTop), AppTheme::balaPanel, AppTheme::balaPanelLine, 1, 10});
    for (scene::Item &it : panel)
        sc.items.push_back(std::move(it));
    y = panelBottom + 14;
    return y;
}

double balaTable(BalaCardLayout &out, const BalaCardSpec &spec, double width, double y, const scene::TextMeasure &m)
{
    scene::Scene &sc = out.scene;
    const double inner = width - 2 * kPad;
    // Table: the widths its texts need, the rest shared out. Where the
    // columns do not fit, the heads go on in further lines, and then the
    // whole table takes a smaller size: a number is never cut.
    const int cols = int(spec.tableHeads.size());
    if (cols > 0) {
        const double tableInner = inner - 20 - 24; // side margins and the row box
        // The width each column needs at size px. With headsWrap a head needs only its longest
        // word; the cells count in full either way, and cells beyond the last head are ignored.
        const auto widths = [&](double px, bool headsWrap) {
            std::vector<double> w(cols, 0);
            for (int c = 0; c < cols; ++c) {
                if (!headsWrap)
                    w[c] = m(spec.tableHeads[c], px, 700).width();
                else
                    for (const QString &word : spec.tableHeads[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        w[c] = std::max(w[c], m(word, px, 700).width());
            }
            for (const auto &row : spec.rows)
                for (int c = 0; c < cols && c < int(row.size()); ++c)
                    w[c] = std::max(w[c], m(row[c].text, px, row[c].weight).width());
            return w;
        };
        const auto needOf = [&](const std::vector<double> &w, double gap) {
            double need = gap * (cols - 1);
            for (double v : w)
                need += v;
            return need;
        };
        double cellPx = 13, gap = 14;
        bool headsWrap = false;
        std::vector<double> w = widths(cellPx, false);
        if (needOf(w, gap) > tableInner) {
            headsWrap = true;
            w = widths(cellPx, true);
        }
        if (const double need = needOf(w, gap); need > tableInner) {
            // With 248 available and 310 needed f is 0.8, so the size falls from 13 to 10.4 and
            // the gap from 14 to 11.2. The floor of 0.6 stops the size at 7.8. Widths are measured
            // again, as text need not scale exactly with its size.
            const double f = std::max(0.6, tableInner / need);
            cellPx *= f;
            gap *= f;
            w = widths(cellPx, true);
        }
        const double need = needOf(w, gap);
        const double extra = need < tableInner ? (tableInner - need) / cols : 0;
        std::vector<double> x(cols);
        double xc = kPad + 10 + 24;
        for (int c = 0; c < cols; ++c) {
            w[c] += extra;
            x[c] = xc;
            xc += w[c] + gap;
        }
        // Columns from textColumns on are treated as numbers and aligned right. The extra 1 in the
        // limit keeps a text that exactly fills its column from being cut through rounding.
        auto cellText = [&](const BalaTableCell &cell, int c, double cy) {
            const bool num = c >= spec.textColumns;
            const QString t = elided(cell.text, w[c] + 1, cellPx, cell.weight, m);
            sc.add(text(t, QPointF(num ? x[c] + w[c] : x[c], cy), num ? scene::Anchor::CenterRight
                                                                      : scene::Anchor::CenterLeft,
                        cellPx, cell.weight, cell.color));
        };
        // Wrapped heads: each line of a head stands on its own, aligned as its column.
        std::vector<QStringList> headLines(cols);
        int headRows = 1;
        for (int c = 0; c < cols; ++c) {
            QString line;
            for (const QString &word : spec.tableHeads[c].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString next = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                if (headsWrap && !line.isEmpty() && m(next, cellPx, 700).width() > w[c] + 1) {
                    headLines[c] << line;
                    line = word;
                } else {
                    line = next;
                }
            }
            headLines[c] << line;
            headRows = std::max(headRows, int(headLines[c].size()));
        }
        const double headLineH = cellPx * 1.3;
        const double headH = std::max(34.0, headRows * headLineH + 12);
        sc.add(scene::Rect{QRectF(kPad, y, inner, headH), AppTheme::balaHeadRow, 0, 0, 6});
        for (int c = 0; c < cols; ++c) {
            // Centre of the first line, with the block of lines centred in the band: one line of
            // 16.9 in 34 gives y + 8.55 + 8.45 = y + 17.
            const double top = y + (headH - headLines[c].size() * headLineH) / 2 + headLineH / 2;
            for (int k = 0; k < headLines[c].size(); ++k)
                cellText({headLines[c][k], kMaroon, 700}, c, top + k * headLineH);
        }
        y += headH;
        for (size_t r = 0; r < spec.rows.size(); ++r) {
            const QRectF rowRect(kPad, y, inner, 32);
            const bool sel = int(r) == spec.active;
            if (sel)
                sc.add(scene::Rect{rowRect, AppTheme::balaRowSelected, 0, 0, 0});
            sc.add(scene::Line{QPointF(kPad, y + 32), QPointF(kPad + inner, y + 32), AppTheme::balaRowLine, 1, false,
                               scene::Line::Cap::Flat});
            // The row's selection box.
            const QRectF box(kPad + 10, y + 9, 14, 14);
            sc.add(scene::Rect{box, sel ? kMaroon : AppTheme::white, sel ? kMaroon : AppTheme::inkGreyFaint, 1.2, 3});
            if (sel)
                sc.add(scene::Path{QPolygonF({box.topLeft() + QPointF(3, 7), box.topLeft() + QPointF(6, 10.5),
                                              box.topLeft() + QPointF(11, 4)}),
                                   kAmber, 2});
            for (int c = 0; c < cols && c < int(spec.rows[r].size()); ++c)
                cellText(spec.rows[r][c], c, y + 16);
            // Row r stands for column r of the graph: both report the same Select index, and
            // spec.active marks both.
            out.hits.push_back({rowRect, BalaHit::Kind::Select, int(r)});
            y += 32;
        }
    }
    return y;
}

} // namespace

BalaCardLayout layoutBalaCard(const BalaCardSpec &spec, double width, const scene::TextMeasure &m)
{
    BalaCardLayout out;
    // Checked before any drawing, since balaGraph divides by the column count. The form !(width >
    // 0) is also true for NaN, and std::max then yields 0.
    if (spec.columns.empty() || !(width > 0)) {
        out.scene.size = QSizeF(std::max(0.0, width), 0);
        return out;
    }
    scene::Scene &sc = out.scene;
    const double inner = width - 2 * kPad;

    const double headH = balaHeader(out, spec, width, m);
    double y = headH + 12;
    if (!spec.summary.empty())
        y += flowPills(sc, spec.summary, kPad, y, inner, m) + 12;

    y = balaGraph(out, spec, width, y, m);

    y = balaDetailPanel(sc, spec, width, y, m);

    y = balaTable(out, spec, width, y, m);
    y += 12;
    sc.size = QSizeF(width, y);
    // The card: white, rounded, a light border; the header is drawn on it.
    sc.items.insert(sc.items.begin(), scene::Rect{QRectF(0.5, 0.5, width - 1, y - 1), AppTheme::white, AppTheme::balaCardLine, 1, 12});
    return out;
}

// ScenePanel is constructed before the members, so the lambda passed to it must not be called
// until they exist: it reads m_layouts, m_spec and m_measure. m_build() runs at once in the body,
// so whatever it reads has to be ready beforehand.
BalaGraphView::BalaGraphView(Build build, QWidget *parent)
    : ScenePanel([this](double w) { return layoutFor(w).scene; }, 0, parent), m_build(std::move(build)),
      m_measure(scene::defaultTextMeasure())
{
    setHits(
        [this](double w) {
            QList<Hit> out;
            const std::vector<BalaHit> &hits = layoutFor(w).hits;
            // A hit's key is its index as text, turned back into a number in the second lambda.
            // The order of hits is set by the spec, not the width, so an index keeps its meaning
            // across sizes; the bound test there covers a list that got shorter.
            for (size_t i = 0; i < hits.size(); ++i)
                out.append({hits[i].rect, QString::number(i)});
            return out;
        },
        [this](const QString &key) {
            const std::vector<BalaHit> &hits = layoutNow().hits;
            const size_t i = key.toULongLong();
            if (onHit && i < hits.size())
                onHit(hits[i]);
        });
    m_spec = m_build();
}

const BalaCardLayout &BalaGraphView::layoutFor(double width) const
{
    // Narrower than 320, the card is cut rather than squeezed.
    return m_layouts.get(std::max(width, 320.0), [this](double w) { return layoutBalaCard(m_spec, w, m_measure); });
}

// The cache is keyed by width alone and knows nothing of the spec, so it has to be emptied before
// relayout(), or the old drawing would come back.
void BalaGraphView::rebuild()
{
    m_spec = m_build();
    m_layouts.clear();
    relayout();
}

QSize BalaGraphView::sizeHint() const { return QSize(720, heightForWidth(720)); }

BalaGraphCard::BalaGraphCard(const QString &name, const TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_translation(translation)
{
    setObjectName(name);
}

// Call once: it creates the layout and the view. The view's constructor asks for spec() at once,
// so whatever spec() reads must be set before this call, while m_count is filled only afterwards.
void BalaGraphCard::start(qsizetype count)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_view = new BalaGraphView([this] { return spec(); }, this);
    m_view->onHit = [this](const BalaHit &h) { hit(h); };
    lay->addWidget(m_view);
    m_count = count;
    // Only ever hidden here: showing a card that has no parent yet would
    // open it as a window of its own.
    if (count == 0)
        hide();
    ui::onLanguageChanged(this, [this] { m_view->rebuild(); });
}

void BalaGraphCard::reload(qsizetype count)
{
    m_count = count;
    setVisible(count > 0);
    m_view->rebuild();
}

// Selections come from columns, axis labels and table rows; an index at or past m_count is
// ignored. The hit may lie in the view's cached layout, so it is read before rebuild() empties
// that, and the rebuild comes last.
void BalaGraphCard::hit(const BalaHit &h)
{
    switch (h.kind) {
    case BalaHit::Kind::Rupas: setPercentMode(false); break;
    case BalaHit::Kind::Percent: setPercentMode(true); break;
    case BalaHit::Kind::Select:
        if (h.index >= 0 && h.index < m_count)
            select(h.index);
        break;
    }
    m_view->rebuild();
}

} // namespace vt
