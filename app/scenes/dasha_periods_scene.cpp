/*
 * Lays out a vertical list of cards at a given width and records a press rectangle for each.
 * dashaPeriodsScene first measures a card's texts, decides where the current and duration pills go
 * and sums the card's height; then it adds the background and the contents over it, since items
 * are painted in order. SubRowLayout holds the row measurements that both passes use, so the
 * height reserved for the sub-rows is the height addSubRows fills. A spacing changed in one pass
 * has to change in the other, or contents and outline drift apart.
 */
#include "scenes/dasha_periods_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// A pill as the tab's labels drew it: tinted fill, a stronger outline and
// bold text, 2 / 8 px padding and the label's indent; its width.
double _pillWidth(const QString &text, double px) { return panel::textWidth(text, px, 700) + 2 * (8 + 1 + 3); }
// The line height is rounded up before 2 px padding and a 1 px border are added at top and bottom:
// a 13.2 px line gives 14 + 6 = 20.
double _pillHeight(double px) { return std::ceil(panel::lineHeight(px, 700)) + 2 * (2 + 1); }

// `under` is the ground the pill stands on; its text reads on the pill's tint over it.
double _addPill(scene::Scene &sc, const QString &text, double left, double midY, quint32 color, double px, QRgb under)
{
    // w and h are the outer size. The rectangle is drawn half a pixel in on each side so that its
    // 1 px outline, centred on the edge, stays within that size.
    const double w = _pillWidth(text, px), h = _pillHeight(px);
    const QRgb fill = AppTheme::withAlpha(color, 28);
    sc.add(scene::Rect{QRectF(left + 0.5, midY - h / 2 + 0.5, w - 1, h - 1), fill, AppTheme::withAlpha(color, 120), 1, 9});
    sc.add(panel::textItem(text, QPointF(left + w / 2, midY), scene::Anchor::Center, px, 700,
                           AppTheme::inkOn(color, AppTheme::over(fill, under))));
    return w;
}

// A sub-period row is as tall as its label, its dates and (running) its
// pill; in a narrow list the dates go under the label.
struct SubRowLayout {
    // The whole list's width, not the row's: the methods below take off the 14 px card margin and
    // the 8 px row padding themselves.
    double width;
    QString now; // the running row's pill
    static constexpr double kSpacing = 6;
    double labelRight(const DashaSubRow &r) const
    {
        // Repeats the steps addSubRows takes from its x of 14, so a change to the glyph, label or
        // pill sizes there must be made here too.
        const double lx = 14 + 8 + panel::textWidth(r.glyph, 13, 400) + kSpacing;
        return lx + panel::textWidth(r.label, 13, r.now ? 700 : 400) +
               (r.now ? kSpacing + _pillWidth(now, 10) : 0);
    }
    bool datesBelow(const DashaSubRow &r) const
    {
        // width - 14 - 8 is where dates set at the right end. With width 300 that is 278: a label
        // ending at 180 and dates 95 wide need 180 + 6 + 95 = 281, so the dates go below.
        return labelRight(r) + kSpacing + panel::textWidth(r.dates, 12, 400) > width - 14 - 8;
    }
    double labelLineH(const DashaSubRow &r) const
    {
        return std::max(std::ceil(panel::textHeight(r.label, 13, r.now ? 700 : 400)), r.now ? _pillHeight(10) : 0);
    }
    double height(const DashaSubRow &r) const
    {
        const double dates = std::ceil(panel::textHeight(r.dates, 12, 400));
        // The closing 8 is 4 px above and 4 below. A label line of 18 and dates of 15 give 18 + 2
        // + 15 + 8 = 43 stacked, or 18 + 8 = 26 side by side.
        return (datesBelow(r) ? labelLineH(r) + 2 + dates : std::max(labelLineH(r), dates)) + 8;
    }
};

// The sub-period rows under a card's sub-heading, from top; gives the bottom.
double addSubRows(scene::Scene &sc, const SubRowLayout &rows, const DashaCard &c, QRgb cardFill, double x, double right,
                  double top)
{
    constexpr double kSpacing = SubRowLayout::kSpacing;
    for (const DashaSubRow &r : c.subRows) {
        // The gap comes before the row, as in the card's height sum, so the returned bottom has no
        // trailing gap.
        top += kSpacing;
        const double rowH = rows.height(r);
        const bool below = rows.datesBelow(r);
        const double mid = below ? top + 4 + rows.labelLineH(r) / 2 : top + rowH / 2;
        // A row that isn't running paints no background, so its glyph's ink is chosen against the
        // card's fill.
        const QRgb rowFill = r.now ? AppTheme::over(AppTheme::withAlpha(r.color, 26), cardFill) : cardFill;
        if (r.now)
            sc.add(scene::Rect{QRectF(x + 0.5, top + 0.5, right - x - 1, rowH - 1), rowFill, r.color, 1, 8});
        sc.add(panel::textItem(r.glyph, QPointF(x + 8, mid), scene::Anchor::CenterLeft, 13, 400, AppTheme::inkOn(r.color, rowFill)));
        const double lx = x + 8 + panel::textWidth(r.glyph, 13, 400) + kSpacing;
        const QString label = r.label;
        const int weight = r.now ? 700 : 400;
        sc.add(panel::textItem(label, QPointF(lx, mid), scene::Anchor::CenterLeft, 13, weight, AppTheme::textDark));
        if (r.now)
            _addPill(sc, rows.now, lx + panel::textWidth(label, 13, weight) + kSpacing, mid, r.color, 10,
                     rowFill);
        if (below)
            sc.add(panel::textItem(r.dates, QPointF(lx, top + 4 + rows.labelLineH(r) + 2), scene::Anchor::TopLeft, 12, 400,
                                   AppTheme::textMuted));
        else
            sc.add(panel::textItem(r.dates, QPointF(right - 8, mid), scene::Anchor::CenterRight, 12, 400, AppTheme::textMuted));
        top += rowH;
    }
    return top;
}

} // namespace

std::pair<scene::Scene, QList<std::pair<QRectF, QString>>> dashaPeriodsScene(const QList<DashaCard> &cards,
                                                                           const DashaPeriodWords &words, double width)
{
    constexpr double kGap = 10, kSpacing = 6, kMark = 34;
    const double titleH = std::ceil(panel::lineHeight(15, 700));
    const double rowPillH = std::max(titleH, _pillHeight(11)), tagsH = _pillHeight(10);
    const double subHeadH = std::ceil(panel::lineHeight(13, 700));
    const SubRowLayout rows{width, words.now};
    scene::Scene sc;
    QList<std::pair<QRectF, QString>> hits;
    double y = 0;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const DashaCard &c = cards[i];
        const double datesH = std::ceil(panel::textHeight(c.dates, 12, 400));
        const double x = 14, right = width - 14;
        const double tx = x + kMark + kSpacing;
        const QString title = c.title, current = words.current;
        const QString duration = c.duration;
        const double chevronLeft = right - 22 - kSpacing;
        // "Current" stands beside the title while it fits, else it leads the tags.
        const bool currentBeside = c.active && tx + panel::textWidth(title, 15, 700) + kSpacing + _pillWidth(current, 11) <= chevronLeft;
        // The duration stands at the right of the head unless the title or the
        // dates reach it; then it joins the tags.
        const double headTextsRight =
            tx + std::max(panel::textWidth(title, 15, 700) + (currentBeside ? kSpacing + _pillWidth(current, 11) : 0),
                          panel::textWidth(c.dates, 12, 400));
        const double durationLeft = chevronLeft - _pillWidth(duration, 11);
        // Keeps at least 6 px between the texts and the pill. At width 360 chevronLeft is 318; a
        // 70 px pill would start at 248, so texts ending at 242 leave it there and texts ending at
        // 243 send it to the tags.
        const bool durationInTags = headTextsRight + kSpacing > durationLeft;
        // The tags go on in lines up to the chevron.
        struct Tag {
            QString text;
            quint32 color;
            double px;
        };
        QList<Tag> tags;
        if (c.active && !currentBeside)
            tags.append({current, c.color, 11});
        for (const DashaTag &t : c.tags)
            tags.append({t.text, t.color, 10});
        if (durationInTags)
            tags.append({duration, AppTheme::primary, 11});
        QList<QPointF> tagAt; // left and line of each tag
        int tagLines = tags.isEmpty() ? 0 : 1;
        for (double tagX = tx; const Tag &t : tags) {
            const double w = _pillWidth(t.text, t.px);
            // The tagX > tx test keeps a pill wider than the line from leaving an empty line
            // before it. Between 54 and 318, pills of 120 and 100 reach 280; a third of 60 would
            // run from 286 to 346, so it starts the second line.
            if (tagX > tx && tagX + w > chevronLeft)
                tagX = tx, ++tagLines;
            tagAt.append({tagX, double(tagLines - 1)});
            tagX += w + kSpacing;
        }
        // Lines share one height whichever pill sizes they mix, so a line's top follows from its
        // number alone.
        const double tagLineH = std::max(tagsH, _pillHeight(11));
        const double tagsBlockH = tagLines ? tagLines * tagLineH + (tagLines - 1) * kSpacing : 0;
        const double textsH = rowPillH + kSpacing + datesH + (tagLines ? kSpacing + tagsBlockH : 0);
        // The head is at least as tall as the 34 px mark; shorter texts are centred beside it
        // through textsTop.
        const double headH = std::max(kMark, textsH);
        double h = 12 + headH + 12;
        if (!c.subHeading.isEmpty())
            h += kSpacing + 1 + kSpacing + subHeadH;
        // Rows count only under a sub-heading, since without one they aren't drawn either.
        for (const DashaSubRow &r : c.subRows)
            h += c.subHeading.isEmpty() ? 0 : kSpacing + rows.height(r);
        const double bw = c.active ? 2 : 1;
        const QRgb cardFill = c.active ? AppTheme::over(AppTheme::withAlpha(c.color, 20), AppTheme::onPrimary) : AppTheme::onPrimary;
        sc.add(scene::Rect{QRectF(bw / 2, y + bw / 2, width - bw, h - bw), cardFill,
                           c.active ? c.color : QRgb(AppTheme::tileBorder), bw, 14});
        double top = y + 12;
        // The head: the lord's mark, title, dates and tags, the duration and the chevron.
        // The lord's colour deepened as far as its white glyph needs.
        sc.add(scene::Circle{QPointF(x + kMark / 2, top + headH / 2), kMark / 2, AppTheme::inkOn(c.color, AppTheme::onPrimary),
                             0, 0});
        sc.add(panel::textItem(c.glyph, QPointF(x + kMark / 2, top + headH / 2), scene::Anchor::Center, 16, 700,
                               AppTheme::onPrimary));
        const double textsTop = top + (headH - textsH) / 2;
        sc.add(panel::textItem(title, QPointF(tx, textsTop + rowPillH / 2), scene::Anchor::CenterLeft, 15, 700,
                               c.active ? AppTheme::inkOn(c.color, cardFill) : QRgb(AppTheme::textDark)));
        if (currentBeside)
            _addPill(sc, current, tx + panel::textWidth(title, 15, 700) + kSpacing,
                     textsTop + rowPillH / 2, c.color, 11, cardFill);
        const double datesTop = textsTop + rowPillH + kSpacing;
        sc.add(panel::textItem(c.dates, QPointF(tx, datesTop), scene::Anchor::TopLeft, 12, 400, AppTheme::textMuted));
        const double tagsTop = datesTop + datesH + kSpacing;
        for (qsizetype k = 0; k < tags.size(); ++k)
            _addPill(sc, tags[k].text, tagAt[k].x(), tagsTop + tagAt[k].y() * (tagLineH + kSpacing) + tagLineH / 2, tags[k].color,
                     tags[k].px, cardFill);
        // `expanded` picks the icon and nothing else; whether sub-periods show depends on
        // subHeading.
        panel::addIcon(sc, c.expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                       QPointF(right - 22, top + (headH - 22) / 2), 22, AppTheme::textMuted);
        if (!durationInTags)
            _addPill(sc, duration, durationLeft, top + headH / 2, AppTheme::primary, 11, cardFill);
        top += headH;
        if (!c.subHeading.isEmpty()) {
            top += kSpacing;
            sc.add(scene::Rect{QRectF(x, top, right - x, 1), AppTheme::divider, 0, 0, 0});
            top += 1 + kSpacing;
            sc.add(panel::textItem(c.subHeading, QPointF(x, top), scene::Anchor::TopLeft, 13, 700,
                                   AppTheme::maroonText));
            top += subHeadH;
            top = addSubRows(sc, rows, c, cardFill, x, right, top);
        }
        // The area takes in the card but not the gap under it. The number is the card's index in
        // `cards`, so it must be read against the same list.
        hits.append({QRectF(0, y, width, h), QStringLiteral("period:%1").arg(i)});
        y += h + kGap;
    }
    // The last card's gap is taken off; an empty list gets height 0, not -10.
    sc.size = QSizeF(width, cards.isEmpty() ? 0 : y - kGap);
    return {sc, hits};
}


} // namespace vt
