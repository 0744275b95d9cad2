/*
 * Stacks three kinds of cards down a given width, each as a scene of its own. Wrapped text has no
 * fixed height, so each function measures it first, works out the card's height, adds the
 * background and then places the texts over it from the top down. The running y moves on by the
 * card height and a gap, and the gap after the last card is taken off when the size is set.
 * Measuring and drawing calls must agree in width, size and weight, or text and card height drift
 * apart.
 */
#include "scenes/varshphal_cards_scene.h"

#include "scenes/panel_scene.h"
#include "utils/app_theme.h"

#include <algorithm>

namespace vt {

namespace {

constexpr double kCardPad = 14;

// A tone other than Good or Bad takes the neutral colour, here and in the two functions below.
QRgb toneFill(VarshphalTone t)
{
    return t == VarshphalTone::Good ? AppTheme::successFill : t == VarshphalTone::Bad ? AppTheme::errorFill : AppTheme::onPrimary;
}
QRgb toneBorder(VarshphalTone t)
{
    return t == VarshphalTone::Good ? AppTheme::successBorder : t == VarshphalTone::Bad ? AppTheme::errorBorder : AppTheme::tileBorder;
}
// The strong shade fills the status tag, behind text in the onPrimary colour.
QRgb toneStrong(VarshphalTone t)
{
    return t == VarshphalTone::Good ? AppTheme::success : t == VarshphalTone::Bad ? AppTheme::danger : AppTheme::textFaint;
}

} // namespace

scene::Scene varshphalYogaCardsScene(const QList<VarshphalYogaCard> &cards, double w)
{
    scene::Scene sc;
    double y = 0;
    const double inner = w - 2 * kCardPad;
    for (const VarshphalYogaCard &c : cards) {
        const QString status = c.status, title = c.title, def = c.definition,
                      result = c.result;
        const double badgeW = panel::tagWidth(c.badge, 11), statusW = panel::tagWidth(status, 11);
        // The 16 is a gap of 8 on either side of the title. At w = 400 with tags of 40 and 60,
        // inner is 372 and the title gets 256: it runs from 62 to 318 and the status tag starts at
        // 326.
        const double titleW = inner - badgeW - statusW - 16;
        const double titleH = panel::wrappedHeight(title, titleW, 14, 700);
        const double defH = panel::wrappedHeight(def, inner, 13, 400);
        const double resH = panel::wrappedHeight(result, inner - 18, 13, 600);
        // The header row is at least 22 high, which leaves room for the tags beside a short title.
        // Heights of 18, 32 and 16 for title, definition and result give 14 + 22 + 8 + 32 + 8 + 16
        // + 14 = 114.
        const double h = kCardPad + std::max(titleH, 22.0) + 8 + defH + 8 + resH + kCardPad;
        // The half-unit inset keeps the sides between 0.5 and w - 0.5, leaving room for the
        // outline within the width.
        sc.add(scene::Rect{QRectF(0.5, y + 0.5, w - 1, h), toneFill(c.tone), toneBorder(c.tone), 1, 12});
        const double top = y + kCardPad;
        panel::addTag(sc, c.badge, kCardPad, top + 11, 11, AppTheme::gold, AppTheme::maroon);
        panel::addWrapped(sc, title, QPointF(kCardPad + badgeW + 8, top + 2), titleW, 14, 700, AppTheme::maroonText);
        panel::addTag(sc, status, w - kCardPad - statusW, top + 11, 11, AppTheme::onPrimary, toneStrong(c.tone));
        double yy = top + std::max(titleH, 22.0) + 8;
        yy += panel::addWrapped(sc, def, QPointF(kCardPad, yy), inner, 13, 400, AppTheme::textBody) + 8;
        // The dot covers the first 10 of the 18 by which the result is indented, so 8 stay free
        // before the text; resH was measured at the same reduced width.
        sc.add(scene::Circle{QPointF(kCardPad + 5, yy + 8), 5, AppTheme::amber, 0, 0});
        panel::addWrapped(sc, result, QPointF(kCardPad + 18, yy), inner - 18, 13, 600, AppTheme::textBrown);
        y += h + 10;
    }
    // Without cards y - 10 is negative, so the height is held at 0.
    sc.size = QSizeF(w, std::max(0.0, y - 10));
    return sc;
}

scene::Scene varshphalSahamCardsScene(const QList<VarshphalSahamCard> &cards, double w, bool wide)
{
    scene::Scene sc;
    const int cols = wide ? 2 : 1;
    // Column width after the gap: at w = 400, two columns are (400 - 12) / 2 = 194 wide with 166
    // inside the padding.
    const double gap = 12, cw = (w - gap * (cols - 1)) / cols, inner = cw - 2 * kCardPad;
    double y = 0;
    for (qsizetype i = 0; i < cards.size(); i += cols) {
        // Keeps the texts and measured heights of one row, because no card can be drawn until the
        // tallest of the row is known.
        struct Laid {
            QString title, house, meaning, place, lord, reading;
            double titleH, meaningH, readingH;
        };
        QList<Laid> laid;
        double rowH = 0;
        for (qsizetype k = i; k < std::min(cards.size(), i + cols); ++k) {
            const VarshphalSahamCard &c = cards[k];
            Laid l{c.title, c.house, c.signification, c.place, c.lord, c.reading, 0, 0, 0};
            l.titleH = panel::wrappedHeight(l.title, inner - panel::tagWidth(l.house, 11) - 8, 14, 700);
            l.meaningH = panel::wrappedHeight(l.meaning, inner, 12, 400);
            l.readingH = panel::wrappedHeight(l.reading, inner, 12.5, 400);
            // The fixed 18 is the line with place and lord. The terms follow the drawing steps
            // below, so a new step there needs its height here.
            rowH = std::max(rowH, kCardPad + std::max(l.titleH, 20.0) + 6 + l.meaningH + 8 + 18 + 8 + l.readingH + kCardPad);
            laid.append(l);
        }
        // laid[k] belongs to cards[i + k]. With an odd number of cards in two columns the last row
        // holds one card, which keeps its column width.
        for (qsizetype k = 0; k < laid.size(); ++k) {
            const Laid &l = laid[k];
            const bool fav = cards[i + k].favorable;
            const double x = k * (cw + gap);
            sc.add(scene::Rect{QRectF(x + 0.5, y + 0.5, cw - 1, rowH), AppTheme::onPrimary,
                               fav ? AppTheme::success : AppTheme::tileBorder, fav ? 1.5 : 1.0, 12});
            const double hw = panel::tagWidth(l.house, 11);
            double yy = y + kCardPad;
            panel::addWrapped(sc, l.title, QPointF(x + kCardPad, yy), inner - hw - 8, 14, 700, AppTheme::maroonText);
            panel::addTag(sc, l.house, x + cw - kCardPad - hw, yy + 10, 11, AppTheme::onPrimary,
                          fav ? AppTheme::success : AppTheme::amber);
            yy += std::max(l.titleH, 20.0) + 6;
            yy += panel::addWrapped(sc, l.meaning, QPointF(x + kCardPad, yy), inner, 12, 400, AppTheme::textMuted) + 8;
            scene::Text place;
            place.text = l.place;
            place.pos = QPointF(x + kCardPad, yy + 9);
            place.anchor = scene::Anchor::CenterLeft;
            place.pixelSize = 13;
            place.weight = 700;
            place.color = AppTheme::textDark;
            sc.add(place);
            // Copied to take over size and weight; text, position, anchor and colour are then
            // replaced, so the lord ends at the right padding on the same middle line.
            scene::Text lord = place;
            lord.text = l.lord;
            lord.pos = QPointF(x + cw - kCardPad, yy + 9);
            lord.anchor = scene::Anchor::CenterRight;
            lord.color = AppTheme::maroonText;
            sc.add(lord);
            yy += 18 + 8;
            panel::addWrapped(sc, l.reading, QPointF(x + kCardPad, yy), inner, 12.5, 400, AppTheme::textBody);
        }
        y += rowH + gap;
    }
    sc.size = QSizeF(w, std::max(0.0, y - gap));
    return sc;
}

scene::Scene varshphalDashaRowsScene(const QList<VarshphalDashaRow> &rows, double w, const QString &current)
{
    scene::Scene sc;
    constexpr double kBadge = 46;
    // At w = 400 the text column starts at 14 + 46 + 12 = 72 and is 314 wide.
    const double textX = kCardPad + kBadge + 12, inner = w - textX - kCardPad;
    double y = 0;
    for (const VarshphalDashaRow &r : rows) {
        const QString title = r.title, span = r.span, prediction = r.prediction;
                const double predH = panel::wrappedHeight(prediction, inner, 13, 400);
        // Title 20, gap 6, span 16 and gap 6 come before the prediction, 48 in all. The vertical
        // padding is 12 a side, 2 less than kCardPad, hence the - 4 here and the - 2 in top. A
        // prediction of 32 gives 80 + 24 = 104.
        const double h = std::max(kBadge, 20 + 6 + 16 + 6 + predH) + 2 * kCardPad - 4;
        sc.add(scene::Rect{QRectF(0.5, y + 0.5, w - 1, h), r.current ? AppTheme::amberWash : AppTheme::onPrimary,
                           r.current ? AppTheme::amber : AppTheme::tileBorder, r.current ? 2.0 : 1.0, 12});
        const double top = y + kCardPad - 2;
        sc.add(scene::Rect{QRectF(kCardPad, top, kBadge, kBadge), r.current ? AppTheme::maroon : AppTheme::cream,
                           AppTheme::tileBorder, r.current ? 0.0 : 1.0, 10});
        scene::Text badge;
        badge.text = r.badge;
        badge.pos = QPointF(kCardPad + kBadge / 2, top + kBadge / 2);
        badge.pixelSize = 14;
        badge.weight = 700;
        badge.color = r.current ? AppTheme::gold : AppTheme::maroonText;
        sc.add(badge);
        scene::Text t;
        t.text = title;
        t.pos = QPointF(textX, top + 10);
        t.anchor = scene::Anchor::CenterLeft;
        t.pixelSize = 14;
        t.weight = 700;
        t.color = AppTheme::maroonText;
        sc.add(t);
        // The tag follows the title's measured width, so t must have its text, size and weight
        // before this point.
        if (r.current)
            panel::addTag(sc, current, textX + scene::textBox(t, scene::defaultTextMeasure()).width() + 10, top + 10, 10.5,
                          AppTheme::maroon, AppTheme::gold);
        // Starts from the title to keep its anchor; the position is the middle of the 16 high span
        // line, at top + 34.
        scene::Text s = t;
        s.text = span;
        s.pos = QPointF(textX, top + 20 + 6 + 8);
        s.pixelSize = 12;
        s.weight = 600;
        s.color = AppTheme::textMuted;
        sc.add(s);
        panel::addWrapped(sc, prediction, QPointF(textX, top + 20 + 6 + 16 + 6), inner, 13, 400, AppTheme::textBody);
        y += h + 10;
    }
    // Takes off the gap after the last row; with no rows the height is 0.
    sc.size = QSizeF(w, std::max(0.0, y - 10));
    return sc;
}

} // namespace vt
