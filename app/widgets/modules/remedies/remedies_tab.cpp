/*
 * Builds the remedies page: a metrics banner, section chips, the chosen section and a closing
 * note, largely painted as scenes. RemediesTab::render() steers it: it works out a layout key from
 * the widths, renews the view for a new chart or day, and gives each slot a key naming what its
 * content depends on. The painters share one contract: a Block called without a scene only
 * measures, and with one it draws and returns the same height. _paintedPanel() keeps finished
 * layouts per width, and clicks come back as text keys such as "copy:" plus a planet.
 */
#include "widgets/modules/remedies/remedies_tab.h"

#include "services/clock.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/timers.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/modules/remedies/japa_mala.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/follow_text.h"
#include "widgets/modules/remedies/remedies_tab_model.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

namespace vt {

namespace {

// Replaces the colour's alpha with a value from 0 to 255; it does not scale the alpha already
// there.
QColor _tint(QRgb c, int alpha)
{
    QColor q = QColor::fromRgba(c);
    q.setAlpha(alpha);
    return q;
}

QLabel *_text(const QString &t, int px, QRgb color, int weight = 400, bool italic = false)
{
    return ui::tlabel(t, {.px = px, .weight = weight, .color = color, .italic = italic, .wrap = true});
}

Card *_card(QColor fill, QColor border, qreal borderWidth = 1, int radius = 14)
{
    auto *c = new Card;
    c->fill(fill).border(border, borderWidth).radius(radius);
    return c;
}

// Cards are painted as scenes: a card of wrapped labels in nested layouts
// measured its texts again for every width the layouts tried.
using panel::addIcon;
using panel::addTag;
using panel::addWrapped;
using panel::lineHeight;
using panel::tagWidth;
using panel::textItem;
using panel::textWidth;
using panel::wrappedHeight;

// The hit areas are in the scene's coordinates and belong to the same layout pass. Taking the
// scene of one width and the hits of another would put the clicks beside the buttons.
struct Painted {
    scene::Scene sc;
    QList<ScenePanel::Hit> hits;
};

// A panel laid out by `paint` for its width, each layout done once per
// width and `state` (what else the picture shows). A few widths are kept:
// the layouts ask the size hint's width and the real one in turn.
// Its size hint is taken at `hintWidth`, the width the tab expects it to
// have, when that is known: at the usual 600 it was laid out for nothing.
class HintedPanel : public ScenePanel {
public:
    // A hint of 0 or less means the width is not known; sizeHint() then falls back to the base
    // class.
    HintedPanel(Layout layout, double hintWidth) : ScenePanel(std::move(layout)), m_hint(qRound(hintWidth)) {}
    QSize sizeHint() const override { return m_hint > 0 ? QSize(m_hint, heightForWidth(m_hint)) : ScenePanel::sizeHint(); }

private:
    int m_hint;
};

// Wraps `paint` in a small cache used by both the layout and the hit areas, so one pass serves the
// two. `state` has to name everything outside the width and the language that changes the picture:
// what it leaves out will not cause a repaint.
ScenePanel *_paintedPanel(std::function<Painted(double)> paint, std::function<void(const QString &)> onHit,
                          std::function<QString()> state = {}, double hintWidth = 0)
{
    struct Cache {
        QString state;
        QList<std::pair<double, Painted>> byWidth; // the latest first
    };
    // `at` is copied into two functions below. The shared pointer makes both copies work on one
    // cache; held by value, each would paint for itself.
    auto cache = std::make_shared<Cache>();
    // The reference points into the cache and may be gone after the next call with another width,
    // so both users copy what they need from it at once.
    auto at = [paint = std::move(paint), state = std::move(state), cache](double w) -> const Painted & {
        // The painted texts are in the language of the moment they were painted in.
        const QString now = viewTranslation().currentLang() + QLatin1Char('|') + (state ? state() : QString());
        // A new language or state makes every stored width stale, not just the one asked for now,
        // so the whole list goes.
        if (cache->state != now) {
            cache->byWidth.clear();
            cache->state = now;
        }
        for (qsizetype i = 0; i < cache->byWidth.size(); ++i)
            if (cache->byWidth[i].first == w) {
                // Moves a hit to the front, which keeps the list ordered by last use and the
                // oldest entry at its end.
                if (i > 0)
                    cache->byWidth.move(i, 0);
                return cache->byWidth.first().second;
            }
        // Holds three widths at most. After 600, 580 and 560 have been asked for, a request for
        // 540 drops 600.
        if (cache->byWidth.size() >= 3)
            cache->byWidth.removeLast();
        cache->byWidth.prepend({w, paint(w)});
        return cache->byWidth.first().second;
    };
    auto *p = new HintedPanel([at](double w) { return at(w).sc; }, hintWidth);
    p->setHits([at](double w) { return at(w).hits; }, std::move(onHit));
    return p;
}

// Draws into `sc` when given, else only measures; both give the height.
using Block = std::function<double(scene::Scene *sc, double x, double y, double w)>;

// Takes text that is already translated, unlike _label(). Empty text gives height 0 in both modes,
// which makes _stack() leave the block out together with its gap.
double _wrapped(scene::Scene *sc, const QString &text, double x, double y, double w, double px, int weight, QRgb color,
                bool italic = false)
{
    if (text.isEmpty())
        return 0;
    if (!sc)
        return wrappedHeight(text, w, px, weight);
    // Drawn into a scene of its own first, because addWrapped() is given no slant: the texts are
    // marked italic afterwards and then moved over. The line breaks are those found for upright
    // letters, the same as in the measuring branch.
    scene::Scene part;
    const double h = addWrapped(part, text, QPointF(x, y), w, px, weight, color);
    for (scene::Item &item : part.items) {
        if (auto *t = std::get_if<scene::Text>(&item))
            t->italic = italic;
        sc->add(std::move(item));
    }
    return h;
}

// An icon in front of wrapped text, as tall as the taller of the two.
double _iconLine(scene::Scene *sc, const QString &icon, double iconPx, QRgb iconColor, const QString &text, double x,
                 double y, double w, double px, int weight, QRgb color, double gap = 8)
{
    if (sc)
        addIcon(*sc, icon, QPointF(x, y), iconPx, iconColor);
    const double tx = x + iconPx + gap;
    // The text sits 1 px lower than the icon, so that pixel is added to its height. With a 17 px
    // icon and a gap of 8 the text starts 25 px in and has w - 25 to wrap in.
    return std::max(iconPx, _wrapped(sc, text, tx, y + 1, w - (tx - x), px, weight, color) + 1);
}

// An emoji in front of wrapped text.
double _symbolLine(scene::Scene *sc, const QString &symbol, double symbolPx, const QString &text, double x, double y,
                   double w, double px, int weight, QRgb color)
{
    // The emoji's width depends on the font, so it is measured, with 6 px added as gap.
    // _karmaAnchors() repeats this sum to indent the lines under such a symbol; change both
    // together.
    const double sw = textWidth(symbol, symbolPx, 400) + 6;
    if (sc) {
        scene::Text t;
        t.text = symbol;
        t.pos = QPointF(x, y);
        t.anchor = scene::Anchor::TopLeft;
        t.pixelSize = symbolPx;
        sc->add(std::move(t));
    }
    return std::max(lineHeight(symbolPx, 400), _wrapped(sc, text, x + sw, y, w - sw, px, weight, color));
}

// Blocks one under another, `gap` apart.
double _stack(scene::Scene *sc, const QList<Block> &blocks, double x, double y, double w, double gap)
{
    // Each block gets the y reached so far. Heights of 20, 0 and 30 with a gap of 6 end at 26 + 36
    // = 62, and the last gap comes off: 56.
    double h = 0;
    for (const Block &b : blocks) {
        const double bh = b(sc, x, y + h, w);
        // An empty block takes no gap either, so optional blocks can stand in the list without a
        // check by the caller.
        if (bh <= 0)
            continue;
        h += bh + gap;
    }
    return h > 0 ? h - gap : 0;
}

// A rounded box with padding around a stack of blocks; `minHeight` lets
// boxes side by side share the tallest one's height.
double _box(scene::Scene *sc, double x, double y, double w, QRgb fill, QRgb border, double radius, QMarginsF pad,
            const QList<Block> &blocks, double gap, double minHeight = 0)
{
    const double inner = w - pad.left() - pad.right();
    // The content is measured even when drawing: the frame needs the full height and goes into the
    // scene before the content it lies under. A box inside a box is therefore measured again at
    // each level.
    const double h = std::max(minHeight, pad.top() + _stack(nullptr, blocks, 0, 0, inner, gap) + pad.bottom());
    if (sc) {
        // Inset by half a pixel, so the 1 px border lies on whole pixels and stays within the box.
        sc->add(scene::Rect{QRectF(x + 0.5, y + 0.5, w - 1, h - 1), fill, border, 1, radius});
        _stack(sc, blocks, x + pad.left(), y + pad.top(), inner, gap);
    }
    return h;
}

QRgb _tintRgb(QRgb c, int alpha) { return _tint(c, alpha).rgba(); }

// A painted button: filled or outlined, icon and label centred.
void _button(scene::Scene &sc, QList<ScenePanel::Hit> &hits, const QString &key, QRectF r, const QString &icon,
             const QString &label, QRgb ink, QRgb fill, QRgb border, QRgb iconColor)
{
    // A border colour of 0 means no border, and the pen width becomes 0 with it.
    sc.add(scene::Rect{r.adjusted(0.5, 0.5, -0.5, -0.5), fill, border, border ? 1.0 : 0.0, 10});
    // 16 for the icon, 6 for the gap, then the label. A label 78 px wide makes 100 in all, so the
    // group starts 50 px left of the centre and the text 22 px after that.
    const double lw = textWidth(label, 13, 600), total = 16 + 6 + lw;
    const double left = r.center().x() - total / 2;
    addIcon(sc, icon, QPointF(left, r.center().y() - 8), 16, iconColor);
    sc.add(textItem(label, QPointF(left + 22, r.center().y()), scene::Anchor::CenterLeft, 13, 600, ink));
    // The whole button is the hit area, not just its icon and label.
    hits.append({r, key});
}

// The header band of a card at (x, y), its top corners rounded as the card's.
double _headBand(scene::Scene *sc, double x, double y, double w, QRgb tint, const Block &content)
{
    // Made opaque over the card's white, so the two rects that round only
    // the top corners do not show where they overlap.
    const double a = qAlpha(tint) / 255.0;
    // Blends one channel over white by the tint's alpha. With alpha 22, a channel of 0 becomes 255
    // - 22 = 233 and a channel of 255 stays 255.
    const auto mix = [a](int c) { return int(std::lround(c * a + 255 * (1 - a))); };
    const QRgb fill = qRgb(mix(qRed(tint)), mix(qGreen(tint)), mix(qBlue(tint)));
    const double h = 12 + content(nullptr, x + 14, y + 12, w - 28) + 12;
    if (sc) {
        sc->add(scene::Rect{QRectF(x, y, w, h), fill, 0, 0, 15});
        // The first rect rounds all four corners by 15. This strip covers its lowest 16 px and
        // squares the bottom corners again, so the band meets the card's body in a straight line.
        sc->add(scene::Rect{QRectF(x, y + h - 16, w, 16), fill, 0, 0, 0});
        content(sc, x + 14, y + 12, w - 28);
    }
    return h;
}

// Tags in a row from `x`, centred on a line `h` high at `y`; their width.
double _tags(scene::Scene *sc, const QList<std::tuple<QString, QRgb, QRgb>> &tags, double x, double y, double h)
{
    // The width returned includes the 6 px after the last tag, and is 0 for an empty list.
    double at = x;
    for (const auto &[text, fg, bg] : tags) {
        if (sc)
            addTag(*sc, text, at, y + h / 2, 11, fg, bg);
        at += tagWidth(text, 11) + 6;
    }
    return at - x;
}

double _tagHeight() { return lineHeight(11, 700) + 4; }

// Tags in lines of at most `w`; the height they take.
double _tagLines(scene::Scene *sc, const QList<std::tuple<QString, QRgb, QRgb>> &tags, double x, double y, double w)
{
    double at = x, top = y;
    for (const auto &[text, fg, bg] : tags) {
        const double tw = tagWidth(text, 11);
        // Breaks only when something already stands on the line, so a tag wider than `w` gets a
        // line to itself and no empty line before it. In 200 px, tags of 90, 80 and 70 put the
        // third on a new line, since 182 + 70 is over 200.
        if (at > x && at + tw > x + w)
            at = x, top += _tagHeight() + 4;
        if (sc)
            addTag(*sc, text, at, top + _tagHeight() / 2, 11, fg, bg);
        at += tw + 6;
    }
    return top + _tagHeight() - y;
}

// A card's head: the planet's badge and names, and where it stands, its place and tags.
double _remedyCardHead(scene::Scene *s, const RemedyCardView &v, double hx, double hy, double hw)
{
    const QString title = ui::tr(v.title);
    if (s) {
        s->add(scene::Circle{QPointF(hx + 20, hy + 20), 20, v.color, 0, 0});
        s->add(textItem(v.badge, QPointF(hx + 20, hy + 20), scene::Anchor::Center, 14, 700, AppTheme::onPrimary));
    }
    // 52 is the badge's 40 px width and a gap of 12.
    const double tx = hx + 52;
    Q_UNUSED(hw);
    const double titleW = textWidth(title, 16, 700);
    // `th` grows line by line: first the title, then 4 px and the placement line where there is
    // one.
    double th = lineHeight(16, 700);
    if (s) {
        s->add(textItem(title, QPointF(tx, hy), scene::Anchor::TopLeft, 16, 700, v.color));
        s->add(textItem(v.devanagariName, QPointF(tx + titleW + 8, hy + th / 2), scene::Anchor::CenterLeft, 13, 400,
                     AppTheme::textFaint));
    }
    if (!v.placement.isEmpty()) {
        const QString place = ui::tr(v.placement);
        // The placement text and its tags share one line as high as the taller of them, and both
        // are centred in it.
        const double ly = hy + th + 4, lh = std::max(lineHeight(12, 600), _tagHeight());
        if (s)
            s->add(textItem(place, QPointF(tx, ly + lh / 2), scene::Anchor::CenterLeft, 12, 600, AppTheme::textMuted));
        QList<std::tuple<QString, QRgb, QRgb>> tags;
        if (v.combust)
            tags.append({ui::tr(QStringLiteral("Combust")), AppTheme::onPrimary, AppTheme::danger});
        if (v.retrograde)
            tags.append({ui::tr(QStringLiteral("Retrograde")), AppTheme::onPrimary, AppTheme::violet});
        _tags(s, tags, tx + textWidth(place, 12, 600) + 6, ly, lh);
        th += 4 + lh;
    }
    // Never less than the badge, a circle of radius 20, so a head with a title alone does not cut
    // into it.
    return std::max(40.0, th);
}

// The mantra box with its copy and japa buttons; gives its height.
double _mantraBox(scene::Scene *sc, QList<ScenePanel::Hit> &hits, const RemedyCardView &v, const QString &copied, double bx,
                  double at, double bw)
{
    const QString copyLabel = ui::tr(QStringLiteral("Copy Mantra")), copiedLabel = ui::tr(QStringLiteral("Copied!"));
    const QString japaLabel = ui::tr(QStringLiteral("Chant 108 Japa"));
    const QString beej = ui::tr(QStringLiteral("Vedic Beej Mantra (वैदिक मन्त्र)"));
    const QString badge = ui::tr(v.japaBadge);
    // These blocks hold references to the locals above and to the parameters. That works because
    // _box() runs them before this function returns; they must not be stored.
    const QList<Block> mantra{
        [&](scene::Scene *s, double mx, double my, double mw) {
            const double tw = tagWidth(badge, 11);
            // The heading wraps in what the badge at the right edge leaves, less a gap of 8, so a
            // long translation breaks instead of running under the badge.
            const double h = _iconLine(s, QStringLiteral("music_note"), 18, AppTheme::amberText, beej, mx, my,
                                       mw - tw - 8, 13, 700, AppTheme::amberDeep, 6);
            if (s)
                addTag(*s, badge, mx + mw - tw, my + 9, 11, AppTheme::onPrimary, AppTheme::amberText);
            return h;
        },
        [&](scene::Scene *s, double mx, double my, double mw) {
            return _wrapped(s, v.devanagariMantra, mx, my, mw, 18, 700, AppTheme::maroonText);
        },
        [&](scene::Scene *s, double mx, double my, double mw) {
            return _wrapped(s, v.mantra, mx, my, mw, 13, 400, AppTheme::textMuted, true);
        },
        [&](scene::Scene *s, double mx, double my, double mw) {
            // Takes no room when the card has no second mantra, as empty text measures 0.
            return _wrapped(s, v.secondMantra, mx, my, mw, 12, 400, AppTheme::textSoft);
        },
        [&](scene::Scene *s, double mx, double my, double mw) {
            constexpr double kButton = 34;
            // Hit areas are recorded only in the drawing pass. The box is measured several times
            // before that, and each pass would otherwise add the two buttons again at coordinates
            // that do not belong to the picture.
            if (s) {
                const double half = (mw - 10) / 2;
                // `copied` holds the planet whose mantra was copied last, or nothing. The match
                // turns this card's button to "Copied!" with a check and the success colour.
                const bool done = copied == v.planet;
                const QRgb c = done ? AppTheme::success : AppTheme::amberText;
                // The part after the colon is the planet, which _cardGrid() reads back to find the
                // card.
                _button(*s, hits, QStringLiteral("copy:") + v.planet, QRectF(mx, my, half, kButton),
                        done ? QStringLiteral("check") : QStringLiteral("content_copy"), done ? copiedLabel : copyLabel, c,
                        AppTheme::onPrimary, c, c);
                _button(*s, hits, QStringLiteral("japa:") + v.planet, QRectF(mx + half + 10, my, half, kButton),
                        QStringLiteral("touch_app"), japaLabel, AppTheme::onPrimary, AppTheme::maroon, 0, AppTheme::gold);
            }
            return kButton;
        }};
    return _box(sc, bx, at, bw, AppTheme::amberWash, AppTheme::amberEdge, 12, QMarginsF(14, 12, 14, 12), mantra, 6);
}

// Lays the cards out row by row. Each row is measured first and then drawn with the tallest card's
// height, so two neighbours end on one line even when their texts differ in length.
Painted _remedyCardsScene(const QList<RemedyCardView> &cards, bool twoUp, const QString &copied, double width)
{
    Painted out;
    constexpr double kGap = 16;
    const int cols = twoUp ? 2 : 1;
    // The gaps come off before dividing: 1000 px in two columns give (1000 - 16) / 2 = 492 each.
    const double cw = (width - (cols - 1) * kGap) / cols;
    static const char *pillIcons[] = {"diamond", "circle", "temple_hindu", "volunteer_activism"};

    // One card's content at (x, y), `w` wide; measures only without a scene.
    const auto card = [&](scene::Scene *sc, const RemedyCardView &v, double x, double y, double w, double height) {
        const auto head = [&v](scene::Scene *s, double hx, double hy, double hw) { return _remedyCardHead(s, v, hx, hy, hw); };
        // `at` is the lower edge reached so far. Every part below adds its own height and the gap
        // to the next one, in both passes, which keeps the measured and the drawn height equal.
        double at = y + _headBand(sc, x, y, w, _tintRgb(v.color, 22), head);
        const double bx = x + 14, bw = w - 28;
        at += 10;
        at += _iconLine(sc, QStringLiteral("insights"), 17, v.color, ui::tr(v.diagnosis), bx, at, bw, 12, 600,
                        AppTheme::textBody) + 10;
        if (sc)
            sc->add(scene::Line{QPointF(bx, at), QPointF(bx + bw, at), AppTheme::divider, 1, false, scene::Line::Cap::Flat});
        at += 1 + 10;
        // Quick pills, two to a row.
        const double pw = (bw - 8) / 2, ph = std::max(14.0, lineHeight(12, 600)) + 10;
        // i % 2 is the column and i / 2 the row. The icon goes by position as well, so the order
        // of quickPills decides which picture a pill gets.
        for (int i = 0; i < v.quickPills.size(); ++i) {
            const double px = bx + (i % 2) * (pw + 8), py = at + (i / 2) * (ph + 8);
            if (sc) {
                sc->add(scene::Rect{QRectF(px + 0.5, py + 0.5, pw - 1, ph - 1), _tintRgb(v.color, 18), _tintRgb(v.color, 90),
                                    1, 12});
                addIcon(*sc, QString::fromLatin1(pillIcons[i % 4]), QPointF(px + 8, py + (ph - 14) / 2), 14, v.color);
                // The label is cut and not wrapped, since the pills have a fixed height. 37 is the
                // 27 px up to the text and 10 px left free at the right.
                sc->add(textItem(panel::elided(ui::tr(v.quickPills[i]), pw - 37, 12, 600), QPointF(px + 27, py + ph / 2),
                              scene::Anchor::CenterLeft, 12, 600, v.color));
            }
        }
        // Rounds up to full rows: three pills take (3 + 1) / 2 = 2. The gap of 8 after the last
        // row is exchanged for the 10 that stand between blocks.
        if (!v.quickPills.isEmpty())
            at += ((v.quickPills.size() + 1) / 2) * (ph + 8) - 8 + 10;
        at += _mantraBox(sc, out.hits, v, copied, bx, at, bw) + 10;
        for (const RemedyTile &t : v.tiles) {
            if (sc) {
                sc->add(scene::Rect{QRectF(bx, at, 30, 30), _tintRgb(v.color, 28), 0, 0, 8});
                addIcon(*sc, t.icon, QPointF(bx + 6.5, at + 6.5), 17, v.color);
            }
            const double tx = bx + 40, tw = bw - 40;
            const double th = _wrapped(sc, ui::tr(t.title), tx, at, tw, 13, 700, AppTheme::textDark);
            const double body = _wrapped(sc, ui::tr(t.body), tx, at + th + 2, tw, 12, 400, AppTheme::textBody);
            // A tile is at least as tall as its 30 px icon square, so a short text does not pull
            // the next icon into it.
            at += std::max(30.0, th + 2 + body) + 10;
        }
        at += 4; // 14 below the last block
        // When measuring, `height` is 0 and the content decides; when drawing, it is the row's
        // height, and a shorter card gets its free room at the bottom.
        const double h = std::max(height, at - y);
        // The frame has no fill and is added last, so that the head band does not cover it.
        if (sc)
            sc->add(scene::Rect{QRectF(x + 0.75, y + 0.75, w - 1.5, h - 1.5), 0, v.color, 1.5, 16});
        return h;
    };

    double y = 0;
    for (int i = 0; i < cards.size(); i += cols) {
        double rowH = 0;
        for (int c = 0; c < cols && i + c < cards.size(); ++c)
            rowH = std::max(rowH, card(nullptr, cards[i + c], 0, 0, cw, 0));
        for (int c = 0; c < cols && i + c < cards.size(); ++c) {
            const double x = c * (cw + kGap);
            // White ground, the head band clipped to the rounded corners.
            out.sc.add(scene::Rect{QRectF(x, y, cw, rowH), AppTheme::onPrimary, 0, 0, 16});
            card(&out.sc, cards[i + c], x, y, cw, rowH);
        }
        y += rowH + kGap;
    }
    // The loop leaves a gap after the last row, which is taken off here. Without cards the scene
    // has height 0.
    out.sc.size = QSizeF(width, cards.isEmpty() ? 0 : y - kGap);
    return out;
}

// The rudraksha and mantra anchors, each mantra with its copy button.
double _karmaAnchors(scene::Scene *s, QList<ScenePanel::Hit> &hits, const KarmaCardView &k, double x, double y, double bw)
{
    QList<Block> blocks{[&](scene::Scene *s2, double bx, double by, double w2) {
        return _iconLine(s2, QStringLiteral("shield"), 17, AppTheme::violet,
                         ui::tr(QStringLiteral("SUPPLEMENTARY VEDIC ANCHORS (To steady the nervous system during action):")),
                         bx, by, w2, 12, 700, AppTheme::violet);
    }};
    // `i` is captured by value while the rest goes by reference: the blocks run after the loop,
    // when its counter no longer exists.
    for (int i = 0; i < k.rudrakshaHeads.size(); ++i)
        blocks.append([&, i](scene::Scene *s2, double bx, double by, double w2) {
            const QString headText = ui::tr(k.rudrakshaHeads[i]);
            // The name may take 60 % of the width at most, so the benefit beside it keeps room to
            // wrap: in 400 px it gets at least 160.
            const double hw = std::min(textWidth(headText, 12, 700), w2 * 0.6);
            if (s2)
                s2->add(textItem(headText, QPointF(bx, by), scene::Anchor::TopLeft, 12, 700, AppTheme::textDark));
            // value(i) gives an empty string where there are fewer benefits than heads. The line
            // then has the height of the head alone.
            return std::max(lineHeight(12, 700),
                            _wrapped(s2, ui::tr(k.rudrakshaBenefits.value(i)), bx + hw, by, w2 - hw, 12, 400, AppTheme::textBody));
        });
    for (int i = 0; i < k.mantras.size(); ++i)
        blocks.append([&, i](scene::Scene *s2, double bx, double by, double w2) {
            const KarmaMantraView &m = k.mantras[i];
            const QList<Block> lines{
                [&](scene::Scene *s3, double lx, double ly, double lw) {
                    // Each of the three lines leaves 30 px free at the right for the copy icon
                    // that is placed after the box is drawn.
                    return _symbolLine(s3, QStringLiteral("🕉️"), 18, ui::tr(m.line), lx, ly, lw - 30, 12, 600,
                                       AppTheme::textDark);
                },
                [&](scene::Scene *s3, double lx, double ly, double lw) {
                    // The same width that _symbolLine() gives the emoji, so this line starts
                    // exactly under the text of the first.
                    const double sw = textWidth(QStringLiteral("🕉️"), 18, 400) + 6;
                    return _wrapped(s3, m.devanagari, lx + sw, ly, lw - sw - 30, 14, 700, AppTheme::maroonText);
                },
                [&](scene::Scene *s3, double lx, double ly, double lw) {
                    const double sw = textWidth(QStringLiteral("🕉️"), 18, 400) + 6;
                    return _wrapped(s3, ui::tr(m.rosary), lx + sw, ly, lw - sw - 30, 11, 400, AppTheme::textMuted);
                }};
            const double h = _box(s2, bx, by, w2, AppTheme::onPrimary, AppTheme::lilacBorder, 8, QMarginsF(10, 8, 6, 8),
                                  lines, 2);
            if (s2) {
                // A 28 px square, 6 px from the box's top and right edges, with the 18 px icon
                // centred in it by 5 px on each side. The square is the hit area, larger than the
                // icon.
                const QRectF r(bx + w2 - 6 - 28, by + 6, 28, 28);
                addIcon(*s2, QStringLiteral("content_copy"), r.topLeft() + QPointF(5, 5), 18, AppTheme::violet);
                // The number is the index into k.mantras; _karmaCard() takes it from the key to
                // find the text to copy.
                hits.append({r, QStringLiteral("mantra:%1").arg(i)});
            }
            return h;
        });
    return _box(s, x, y, bw, AppTheme::lilacFill, AppTheme::lilacBorder, 10, QMarginsF(12, 10, 12, 10), blocks, 6);
}

// The D60 past-life audits; nothing where the chart has none.
double _karmaAudits(scene::Scene *s, const KarmaCardView &k, double x, double y, double bw)
{
    // With height 0 the card's _stack() leaves out the frame, the heading and the gap.
    if (k.audits.isEmpty())
        return 0.0;
    QList<Block> blocks{[&](scene::Scene *s2, double bx, double by, double w2) {
        return _iconLine(s2, QStringLiteral("history"), 17, AppTheme::maroonText,
                         ui::tr(QStringLiteral("D60 SHASHTIAMSA DEEP PAST-LIFE ROOT AUDIT & PRAYASCHITTA:")), bx, by, w2, 12,
                         700, AppTheme::maroonText);
    }};
    // `a` refers to the element in k.audits, not to a loop copy, so the block may keep the
    // reference until _box() runs it below.
    for (const KarmaAuditView &a : k.audits)
        blocks.append([&a](scene::Scene *s2, double bx, double by, double w2) {
            const QRgb tone = a.malefic ? AppTheme::danger : AppTheme::success;
            // The tone runs through the whole entry: malefic or not decides the frame, both tags
            // and the faint fill, while the atonement line keeps its own green in either case.
            const QList<Block> lines{
                [&](scene::Scene *s3, double lx, double ly, double lw) {
                    return _tagLines(s3, {{ui::tr(a.placeTag), AppTheme::onPrimary, tone}, {ui::tr(a.deityTag), tone, AppTheme::onPrimary}},
                                     lx, ly, lw);
                },
                [&](scene::Scene *s3, double lx, double ly, double lw) {
                    return _wrapped(s3, ui::tr(a.rootCause), lx, ly, lw, 12, 600,
                                    a.malefic ? AppTheme::noticeText : AppTheme::textBody);
                },
                [&](scene::Scene *s3, double lx, double ly, double lw) {
                    return _symbolLine(s3, QStringLiteral("🌱"), 13, ui::tr(a.atonement), lx, ly, lw, 12, 600,
                                       AppTheme::successDeep);
                }};
            return _box(s2, bx, by, w2, _tintRgb(tone, 12), tone, 8, QMarginsF(10, 8, 10, 8), lines, 5);
        });
    return _box(s, x, y, bw, AppTheme::onPrimary, AppTheme::tileBorder, 10, QMarginsF(12, 10, 12, 10), blocks, 8);
}

// Paints one house card in two passes of the same function: the first finds the height for the
// white ground, the second draws on it. Head, shadow box, channels, anchors and audits therefore
// need only one description of their layout.
Painted _karmaCardScene(const KarmaCardView &k, double width)
{
    Painted out;
    scene::Scene &sc = out.sc;
    const double w = width;
    const QRgb edge = k.critical ? AppTheme::danger : AppTheme::tileBorder;
    const QString tag = ui::tr(k.tag), pressure = ui::tr(QStringLiteral("High Karmic Pressure"));
    const auto head = [&](scene::Scene *s, double x, double y, double hw) {
        const double tw = tagWidth(tag, 11) + 10;
        // The room for the pressure tag: its text, 17 px for the warning icon and a gap of 10. It
        // is 0 on a card that is not critical, and the title gets that width.
        const double pw = k.critical ? tagWidth(pressure, 11) + 17 + 10 : 0;
        if (s) {
            addTag(*s, tag, x, y + _tagHeight() / 2, 11, AppTheme::onPrimary, k.critical ? AppTheme::danger : AppTheme::maroonText);
            if (k.critical) {
                // Taking off `pw` and adding the 10 px gap back sets the tag flush with the right
                // edge, as its own width is pw - 10.
                const double px = x + hw - pw + 10, th = _tagHeight();
                const double full = tagWidth(pressure, 11) + 17;
                s->add(scene::Rect{QRectF(px, y, full, th), AppTheme::danger, 0, 0, th / 2});
                addIcon(*s, QStringLiteral("warning"), QPointF(px + 7, y + (th - 13) / 2), 13, AppTheme::onPrimary);
                s->add(textItem(pressure, QPointF(px + 24, y + th / 2), scene::Anchor::CenterLeft, 11, 700, AppTheme::onPrimary));
            }
        }
        // The title and the occupants wrap between the tag at the left and the pressure tag at the
        // right.
        const double cx = x + tw, cw = hw - tw - pw;
        const double t = _wrapped(s, ui::tr(k.title), cx, y, cw, 15, 700, AppTheme::maroonText);
        const double o = _wrapped(s, ui::tr(k.occupants), cx, y + t + 3, cw, 12, 600,
                                  k.critical ? AppTheme::danger : AppTheme::textMuted);
        return std::max(_tagHeight(), t + 3 + o);
    };
    const auto shadowBox = [&](scene::Scene *s, double x, double y, double bw) {
        const QList<Block> blocks{
            [&](scene::Scene *s2, double bx, double by, double w2) {
                return _iconLine(s2, QStringLiteral("bolt"), 17, AppTheme::amberText,
                                 ui::tr(QStringLiteral("UNCONSCIOUS MANIFESTATION IF ENERGY IS NOT CHANNELIZED:")), bx, by, w2,
                                 12, 700, AppTheme::amberDeep);
            },
            [&](scene::Scene *s2, double bx, double by, double w2) {
                return _wrapped(s2, ui::tr(k.shadow), bx, by, w2, 12, 400, AppTheme::textBody);
            }};
        return _box(s, x, y, bw, AppTheme::amberWash, AppTheme::amberEdge, 10, QMarginsF(12, 10, 12, 10), blocks, 6);
    };
    struct Channel {
        QString title;
        QStringList texts;
        QRgb accent, fill;
    };
    const QList<Channel> channels{
        {QStringLiteral("💼 Recommended Vocations"), k.professions, AppTheme::lkBlue, AppTheme::lkBlueFill},
        {QStringLiteral("🤝 Selfless Seva (Nishkama)"), k.seva, AppTheme::success, AppTheme::successMist},
        {QStringLiteral("🧘 Daily Micro-Habits"), k.habits, AppTheme::amberText, AppTheme::amberWash}};
    const auto channelBox = [&](scene::Scene *s, const Channel &c, double x, double y, double bw, double minH) {
        QList<Block> blocks{[&](scene::Scene *s2, double bx, double by, double w2) {
            return _wrapped(s2, ui::tr(c.title), bx, by, w2, 13, 700, c.accent);
        }};
        // `t` is copied into the block, which runs after the loop has moved on to other texts.
        for (const QString &t : c.texts)
            blocks.append([&, t](scene::Scene *s2, double bx, double by, double w2) {
                if (s2)
                    s2->add(textItem(QStringLiteral("•"), QPointF(bx, by), scene::Anchor::TopLeft, 13, 700, c.accent));
                const double bullet = textWidth(QStringLiteral("•"), 13, 700) + 4;
                // The text wraps beside the bullet, so its further lines are indented under the
                // first. An entry is never lower than the bullet's own line.
                return std::max(lineHeight(13, 700), _wrapped(s2, ui::tr(t), bx + bullet, by, w2 - bullet, 12, 400,
                                                              AppTheme::textBody));
            });
        return _box(s, x, y, bw, c.fill, _tintRgb(c.accent, 70), 10, QMarginsF(12, 10, 12, 10), blocks, 5, minH);
    };
    // Decided by the inner width, the card's less 14 px on each side, which is the width the
    // channels block is given below.
    const bool sideBySide = karmaColumnsSideBySide(w - 28);
    const auto channelsBlock = [&](scene::Scene *s, double x, double y, double bw) {
        if (!sideBySide) {
            double h = 0;
            for (const Channel &c : channels)
                h += channelBox(s, c, x, y + h, bw, 0) + 10;
            return h - 10;
        }
        // Two gaps of 12 between three columns: 624 px give 200 each.
        const double cw = (bw - 24) / 3;
        double tallest = 0;
        for (const Channel &c : channels)
            tallest = std::max(tallest, channelBox(nullptr, c, 0, 0, cw, 0));
        // Drawn with the tallest box's height, so the three coloured grounds end on one line. In
        // the measuring pass the same loop only measures.
        for (int i = 0; i < channels.size(); ++i)
            channelBox(s, channels[i], x + i * (cw + 12), y, cw, tallest);
        return tallest;
    };
    const auto anchors = [&](scene::Scene *s, double x, double y, double bw) { return _karmaAnchors(s, out.hits, k, x, y, bw); };
    const auto audits = [&k](scene::Scene *s, double x, double y, double bw) { return _karmaAudits(s, k, x, y, bw); };
    const auto content = [&](scene::Scene *s) {
        double at = _headBand(s, 0, 0, w, k.critical ? AppTheme::noticeFill : AppTheme::cream, head) + 10;
        // The order in this list is the order on the card. Blocks of height 0, such as missing
        // audits, leave no gap behind.
        at += _stack(s, {shadowBox, channelsBlock, anchors, audits}, 14, at, w - 28, 10);
        return at + 14;
    };
    const double h = content(nullptr);
    sc.add(scene::Rect{QRectF(0, 0, w, h), AppTheme::onPrimary, 0, 0, 16});
    content(&sc);
    // The frame is inset by half its own width, 1 px on a critical card and 0.5 otherwise, so the
    // stroke is not cut at the scene's edge. It comes last, over the head band.
    const double bw = k.critical ? 2.0 : 1.0;
    sc.add(scene::Rect{QRectF(bw / 2, bw / 2, w - bw, h - bw), 0, edge, bw, 16});
    sc.size = QSizeF(w, h);
    return out;
}

// What a card's buttons do, passed in by the tab so that the painting code needs no knowledge of
// it. `copy` gets the planet for the mark on the button and the text for the clipboard.
struct CardActions {
    std::function<void(const QString &planet, const QString &text)> copy;
    std::function<void(const RemedyResult &)> japa;
};

// `copied` points at the tab's own m_copied and must outlive the panel. It is read at each layout
// and also serves as the panel's state, so a changed mark empties the cache and the next
// relayout() repaints the buttons.
QWidget *_cardGrid(const QList<RemedyCardView> &cards, bool twoUp, const QString *copied, const CardActions &a, double hint)
{
    auto *p = _paintedPanel([cards, twoUp, copied](double w) { return _remedyCardsScene(cards, twoUp, *copied, w); },
                            [cards, a](const QString &key) {
                                // The key is built in _mantraBox(): "copy:Sun" gives "Sun" here,
                                // and the part before the colon picks the action.
                                const QString planet = key.section(QLatin1Char(':'), 1);
                                for (const RemedyCardView &c : cards) {
                                    if (c.planet != planet)
                                        continue;
                                    if (key.startsWith(QLatin1String("copy:")))
                                        a.copy(c.planet, c.copyText);
                                    else if (c.row)
                                        a.japa(*c.row);
                                }
                            },
                            [copied] { return *copied; }, hint);
    p->setObjectName(QStringLiteral("remedyCards"));
    return p;
}

QWidget *_karmaCard(const KarmaCardView &k, QWidget *page, double hint)
{
    // Watched through a QPointer, which turns null when the page is destroyed. The text is copied
    // in any case; only the message needs the page.
    QPointer<QWidget> anchor = page;
    auto *p = _paintedPanel([k](double w) { return _karmaCardScene(k, w); }, [k, anchor](const QString &key) {
        // "mantra:2" gives index 2. value() returns an empty entry for an index outside the list
        // instead of failing.
        const KarmaMantraView m = k.mantras.value(key.section(QLatin1Char(':'), 1).toInt());
        QGuiApplication::clipboard()->setText(m.copyText);
        if (anchor)
            Snackbar::show(anchor, ui::tr(QStringLiteral("Copied %1 to clipboard!").arg(m.name)),
                           AppTheme::color(AppTheme::toastNeutral), 2000);
    }, {}, hint);
    p->setObjectName(QStringLiteral("karmaHouse:%1").arg(k.house));
    return p;
}

// Wrapped text as a wrapping label shows it (lines a line height apart, the
// whole rounded up to a pixel); its height.
double _label(scene::Scene *sc, const QString &english, double x, double y, double w, double px, int weight, QRgb color,
              bool italic = false)
{
    // Translates here, so callers pass the English text, in contrast to _wrapped().
    const QString text = ui::tr(english);
    const double lh = lineHeight(px, weight);
    if (italic) {
        // Slanted letters are narrower: wrapped by their own widths, as the label did.
        // Kept per font, text and width: each layout width asks again.
        static QHash<QString, QStringList> wrapped;
        // The key holds all that the line breaks depend on: font, width and the translated text.
        // The colour and the position are not in it, so the stored lines serve every place that
        // shows the same text.
        QFont f = AppTheme::font(int(px), weight, true);
        f.setPixelSize(int(px));
        const QString key = f.key() + QLatin1Char('|') + QString::number(w) + QLatin1Char('|') + text;
        QStringList lines = wrapped.value(key);
        // An empty list means the text was not found: a stored result has at least one line, even
        // for an empty text.
        if (lines.isEmpty()) {
            const QFontMetricsF fm(f);
            lines.append(QString());
            for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString longer = lines.last().isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
                // Fills a line with words until the next would pass the width. The test for a line
                // with content keeps a word wider than `w` from leaving an empty line before it;
                // such a word stands alone and is not split.
                if (!lines.last().isEmpty() && fm.horizontalAdvance(longer) > w)
                    lines.append(word);
                else
                    lines.last() = longer;
            }
            // Dropped as a whole once it is over 256 entries, since dragging a window's edge asks
            // for a new width again and again.
            if (wrapped.size() > 256)
                wrapped.clear();
            wrapped.insert(key, lines);
        }
        // Does nothing without a scene, so the measuring pass ends with the height alone.
        for (qsizetype i = 0; sc && i < lines.size(); ++i) {
            scene::Text t = textItem(lines[i], QPointF(x, y + i * lh), scene::Anchor::TopLeft, px, weight, color);
            t.italic = true;
            sc->add(std::move(t));
        }
        // Rounded up to a full pixel: three lines of 17.4 px are 52.2 and give 53.
        return std::ceil(lines.size() * lh);
    }
    if (!sc)
        return std::ceil(wrappedHeight(text, w, px, weight, 0));
    return std::ceil(addWrapped(*sc, text, QPointF(x, y), w, px, weight, color, 0));
}

// A gradient card round a painted panel: the card's fill, the panel's texts.
QWidget *_gradientCard(QRgb from, QRgb to, int radius, QMargins pad, double hint, std::function<Painted(double)> paint,
                       std::function<void(Card *)> look = {})
{
    auto *c = new Card;
    c->gradient(AppTheme::color(from), AppTheme::color(to)).radius(radius);
    if (look)
        look(c);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(pad);
    // The panel is narrower than the card by the side padding, and so is its hint: 900 px with 18
    // on each side leave 864.
    v->addWidget(_paintedPanel(std::move(paint), {}, {}, hint - pad.left() - pad.right()));
    return c;
}

// A panel of blocks one under another, `gap` apart.
Painted _stacked(const QList<Block> &blocks, double width, double gap)
{
    // The size comes from the drawing pass itself, as _stack() returns the height it has drawn. No
    // separate measuring is needed where no ground lies behind the blocks.
    Painted out;
    out.sc.size = QSizeF(width, _stack(&out.sc, blocks, 0, 0, width, gap));
    return out;
}

QWidget *_karmaHeader(double hint)
{
    return _gradientCard(
        AppTheme::maroonBanner, AppTheme::maroonDeep, 16, QMargins(18, 16, 18, 16), hint,
        [](double width) {
            const QList<Block> blocks{
                [](scene::Scene *s, double x, double y, double w) {
                    if (s) {
                        s->add(scene::Circle{QPointF(x + 25, y + 25), 24, 0, AppTheme::goldDeep, 2});
                        addIcon(*s, QStringLiteral("psychology"), QPointF(x + 11, y + 11), 28, AppTheme::gold);
                    }
                    // The text begins after a 50 px circle and a gap of 14. The circle's radius of
                    // 24 and half its 2 px stroke make 25, so it fills the 50 exactly.
                    const double tx = x + 50 + 14, tw = w - 50 - 14;
                    const double t = _label(s, QStringLiteral("The Supreme Law of Karma Alignment"), tx, y, tw, 18, 700,
                                            AppTheme::gold);
                    const double q = _label(
                        s,
                        QStringLiteral("\"Karma cannot be neutralized by passive ornaments alone. Planets are Cosmic "
                                       "Accounting Agents. Energy in your chart MUST discharge—if you do not channelize it "
                                       "consciously into your daily work and selfless service, it discharges destructively as "
                                       "illness, dispute, or crisis.\""),
                        tx, y + t + 6, tw, 13, 400, AppTheme::white90, true);
                    // As tall as the texts, but at least as the circle beside them.
                    return std::max(50.0, t + 6 + q);
                },
                [](scene::Scene *s, double x, double y, double w) {
                    const QList<Block> strip{[](scene::Scene *s2, double sx, double sy, double sw) {
                        if (s2)
                            addIcon(*s2, QStringLiteral("info"), QPointF(sx, sy), 17, AppTheme::gold);
                        return std::max(17.0, _label(s2,
                                                     QStringLiteral("Remedy Ratio: 80% Conscious Physical Action (Work + "
                                                                    "Nishkama Seva) + 20% Vedic Anchors (Rudraksha + Mantra)"),
                                                     sx + 23, sy, sw - 23, 12, 600, AppTheme::goldPale));
                    }};
                    return _box(s, x, y, w, AppTheme::maroonNight, AppTheme::goldEdge, 10, QMarginsF(12, 8, 12, 8), strip, 0);
                }};
            return _stacked(blocks, width, 12);
        },
        [](Card *c) { c->border(AppTheme::color(AppTheme::goldDeep), 1.5); });
}

QWidget *_banner(const QList<RemedyMetric> &metrics, int columns, double hint)
{
    return _gradientCard(AppTheme::maroonDeep, AppTheme::maroonBanner, 18, QMargins(20, 18, 20, 18), hint, [metrics, columns](double width) {
        const QList<Block> blocks{
            [](scene::Scene *s, double x, double y, double w) {
                return _label(s, QStringLiteral("Vedic Remedial Shastra"), x, y, w, 22, 700, AppTheme::gold);
            },
            [](scene::Scene *s, double x, double y, double w) {
                return _label(s,
                              QStringLiteral("Parashari Daivavyapashraya: Beej Mantras • Gemstone Therapy • Rudraksha • Pujas "
                                             "• Dana & Lifestyle"),
                              x, y, w, 13, 400, AppTheme::white80);
            },
            [&](scene::Scene *s, double x, double y, double w) {
                // Tiles `columns` to a row, 12 px apart across and 10 down,
                // after 8 px more than the texts above have between them.
                constexpr double kAcross = 12, kDown = 10;
                // Half the tiles to a row (then one) where a tile would be too
                // narrow for a label of two words in the longer languages.
                constexpr double kNarrowest = 240;
                // How many tiles of 240 px fit with 12 between them. One gap is added to the width
                // because the last tile needs none: 800 px give 812 / 252, so 3.
                const int fits = std::max(1, int((w + kAcross) / (kNarrowest + kAcross)));
                // If the wanted number does not fit, at most half of it is used and not simply
                // what fits. With 4 columns wanted and 3 fitting, the row gets 2, so four tiles
                // make two full rows and not three and one.
                const int across = fits >= columns ? columns : std::clamp(fits, 1, std::max(1, (columns + 1) / 2));
                const double tw = (w - (across - 1) * kAcross) / across;
                // Three text lines and the two gaps of 2 px between them. All tiles get this one
                // height, as their texts are cut to the room and not wrapped.
                const double textH = panel::labelLineHeight(11, 600) + panel::labelLineHeight(17, 700) +
                                     panel::labelLineHeight(11, 400) + 4;
                const double th = std::max(24.0, textH) + 20;
                for (qsizetype i = 0; s && i < metrics.size(); ++i) {
                    const RemedyMetric &m = metrics[i];
                    const double tx = x + (i % across) * (tw + kAcross), ty = y + 8 + (i / across) * (th + kDown);
                    s->add(scene::Rect{QRectF(tx + 0.5, ty + 0.5, tw - 1, th - 1), AppTheme::whiteTint, AppTheme::pillBorder, 1, 12});
                    addIcon(*s, m.icon, QPointF(tx + 12, ty + 10), 24, m.accent);
                    // The text starts after 12 px of padding, the 24 px icon and a gap of 10, and
                    // 12 px stay free at the right.
                    const double lx = tx + 12 + 24 + 10, room = tw - (lx - tx) - 12;
                    double ly = ty + 10;
                    const struct {
                        QString text;
                        double px;
                        int weight;
                        QRgb color;
                    } lines[] = {{m.label, 11, 600, AppTheme::white70}, {m.value, 17, 700, AppTheme::onPrimary},
                                 {m.caption, 11, 400, AppTheme::white70}};
                    for (const auto &l : lines) {
                        s->add(textItem(panel::elided(ui::tr(l.text), room, l.px, l.weight), QPointF(lx, ly),
                                        scene::Anchor::TopLeft, l.px, l.weight, l.color));
                        ly += panel::labelLineHeight(l.px, l.weight) + 2;
                    }
                }
                // Rounds up: 5 metrics at 2 to a row take 3 rows.
                const qsizetype rows = (metrics.size() + across - 1) / across;
                // Without metrics the height is 0, so that the 8 px lead and the gap go as well.
                return rows == 0 ? 0.0 : 8 + rows * th + (rows - 1) * kDown;
            }};
        return _stacked(blocks, width, 6);
    });
}

// `selected` sets only the first look. The chips stay when another section is picked, and render()
// updates their state from then on.
QWidget *_pills(const RemediesTabView &v, const QString &selected, const std::function<void(const QString &)> &pick)
{
    // The chips are made in their row, then go on in lines in a narrow page.
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    ChipColors colors;
    colors.selectedFill = AppTheme::color(AppTheme::maroon);
    colors.selectedText = AppTheme::color(AppTheme::onPrimary);
    colors.selectedBorder = AppTheme::color(AppTheme::goldDeep);
    for (const RemedySectionPill &p : v.pills) {
        auto *chip = new Chip(ui::tr(p.label), p.icon, row);
        followEnglish(chip, p.label);
        chip->colors(colors).textSize(13, p.key == selected ? 700 : 600).padding(8, 14);
        // render() compares this name with the chosen section to find the chip to mark, so the
        // prefix must be the same in both places.
        chip->setObjectName(QStringLiteral("section:") + p.key);
        chip->setCheckable(true);
        chip->setChecked(p.key == selected);
        // The callback and the key are copied into the slot, as it outlives this call and the
        // loop.
        QObject::connect(chip, &QPushButton::clicked, chip, [pick, k = p.key] { pick(k); });
        h->addWidget(chip);
    }
    h->addStretch(1);
    return flowing(row); // the pills go on in lines in a narrow page
}

QWidget *_noAfflictions()
{
    auto *c = _card(AppTheme::color(AppTheme::white), AppTheme::color(AppTheme::successBorder), 1, 16);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(24, 24, 24, 24);
    v->setSpacing(8);
    v->addWidget(icons::label(QStringLiteral("check_circle"), 40, AppTheme::color(AppTheme::success)), 0, Qt::AlignHCenter);
    auto *h = ui::tlabel(QStringLiteral("No Severe Planetary Afflictions Detected"),
                         {.px = 17, .weight = 700, .color = AppTheme::successText, .wrap = true, .align = Qt::AlignCenter});
    v->addWidget(h);
    v->addWidget(ui::tlabel(QStringLiteral("Your planetary placements do not exhibit severe debility or 8th house combustions. "
                                           "Explore \"Benefic Boosters\" to amplify your Lagna and Yogakaraka vitality."),
                            {.px = 13, .color = AppTheme::textBody, .wrap = true, .align = Qt::AlignCenter}));
    return c;
}

QWidget *_gemGuide()
{
    auto *c = _card(AppTheme::color(AppTheme::white), AppTheme::color(AppTheme::tileBorder), 1, 16);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("diamond"), 24, AppTheme::color(AppTheme::violet)));
    head->addWidget(_text(QStringLiteral("Classical Vedic Ratna (Gemstone) Rules & Safeguards"), 17, AppTheme::maroonText, 700), 1);
    v->addLayout(head);
    v->addWidget(_text(QStringLiteral("Gemstones act as cosmic magnifying lenses that enhance planetary rays. According to "
                                      "Maharishi Parashara, a gemstone should only be worn for auspicious functional lords "
                                      "(Lagna, 5th, 9th, or Yogakaraka). Never wear gemstones for pure Dusthana lords (6, 8, "
                                      "12) as they amplify malefic obstacles."),
                       13, AppTheme::textBody));
    // English source texts: _text() makes translating labels of them. The colour of a rule is used
    // for its title and, thinned, for the frame.
    const struct {
        const char *title, *text;
        QRgb color, fill;
    } rules[] = {
        {"1. Functional Benefic vs Malefic Principle",
         "Wear gemstones ONLY for favorable house lords (1st, 5th, 9th, 10th). For afflicted planets in 6th, 8th or 12th "
         "houses, pacify them through Japa (Mantra), Stotras and Dana (Charity), NOT gemstones.",
         AppTheme::success, AppTheme::successMist},
        {"2. Metal & Finger Alignment",
         "Every gemstone requires its sympathetic metal (Gold for Sun/Jupiter; Silver for Moon/Venus; Copper for Mars; Iron "
         "for Saturn) and specific energized finger (Ring, Little, Index or Middle).",
         AppTheme::lkBlue, AppTheme::lkBlueFill},
        {"3. Muhurta & Prana Pratishtha",
         "Gemstones must be cleansed in raw cow milk and Ganga jal, consecrated with 108 Beej Mantra recitations on the "
         "auspicious planetary weekday morning during Shukla Paksha (waxing moon).",
         AppTheme::amberText, AppTheme::amberWash}};
    for (const auto &r : rules) {
        auto *box = _card(AppTheme::color(r.fill), _tint(r.color, 80), 1, 10);
        auto *bv = new QVBoxLayout(box);
        bv->setContentsMargins(12, 10, 12, 10);
        bv->setSpacing(4);
        bv->addWidget(_text(QString::fromUtf8(r.title), 13, r.color, 700));
        bv->addWidget(_text(QString::fromUtf8(r.text), 12, AppTheme::textBody));
        v->addWidget(box);
    }
    return c;
}

// A card of solid colour with an icon beside a title and its text.
struct IconCardText {
    // May be empty; the card then has no title line and its text starts level with the icon.
    QString title;
    QRgb titleColor = 0;
    QString text;
    double px = 13;
    int weight = 400;
    QRgb color = 0;
};

QWidget *_iconCard(const QString &icon, double iconPx, QRgb accent, double gap, QRgb fill, QRgb border, double radius,
                   QMarginsF pad, const IconCardText &t, double hint)
{
    // The outer function copies all it uses, because the panel calls it long after this call has
    // returned. The block inside may use references, as it runs within a single painting.
    return _paintedPanel(
        [=](double width) {
            const QList<Block> content{[&](scene::Scene *s, double x, double y, double w) {
                if (s)
                    addIcon(*s, icon, QPointF(x, y), iconPx, accent);
                const double tx = x + iconPx + gap, tw = w - iconPx - gap;
                // The 6 px under the title count only when there is a title.
                const double th = t.title.isEmpty() ? 0 : _label(s, t.title, tx, y, tw, 15, 700, t.titleColor) + 6;
                return std::max(iconPx, th + _label(s, t.text, tx, y + th, tw, t.px, t.weight, t.color));
            }};
            Painted out;
            const double h = _box(&out.sc, 0, 0, width, fill, border, radius, pad, content, 0);
            out.sc.size = QSizeF(width, h);
            return out;
        },
        {}, {}, hint);
}

// A tinted note with an icon in front.
QWidget *_note(const QString &icon, const QString &text, QRgb accent, QRgb fill, double hint)
{
    return _iconCard(icon, 20, accent, 6, fill, _tintRgb(accent, 90), 12, QMarginsF(14, 12, 14, 12),
                     {.text = text, .weight = 600, .color = accent}, hint);
}

QWidget *_philosophy(double hint)
{
    return _iconCard(QStringLiteral("menu_book"), 26, AppTheme::amberText, 12, AppTheme::amberWash, AppTheme::amberEdge, 16,
                     QMarginsF(18, 16, 18, 16),
                     {.title = QStringLiteral("Sage Parashara's Doctrine on Astrological Remedies"),
                      .titleColor = AppTheme::amberDeep,
                      .text = QStringLiteral("In the Brihat Parashara Hora Shastra, Sage Parashara emphasizes that karmic afflictions "
                                    "manifest through planetary periods (dashas) and transit configurations. Remedies do not "
                                    "change destiny blindly; rather, through conscious prayer (Daiva), disciplined sacrifice "
                                    "(Yajna), charitable service (Dana), and moral conduct (Achara), they soften past adverse "
                                    "karmas and cultivate inner spiritual resilience."),
                      .color = AppTheme::textBody},
                     hint);
}

} // namespace

RemediesTab::RemediesTab(const KundliResult &chart, const Clock &clock, const Timers &timers, QWidget *parent)
    : QWidget(parent), m_chart(chart), m_clock(clock), m_timers(timers)
{
    setObjectName(QStringLiteral("remediesTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_page = new ScrollPage(ScrollPage::Look{.spacing = 16, .background = AppTheme::hubBg});
    outer->addWidget(m_page);
    QVBoxLayout *col = m_page->contentLayout();
    // The order of this list is the order on the page. The slots are made once and keep their
    // places, while render() exchanges what they hold.
    for (PartSlot **slot : {&m_banner, &m_pills, &m_sectionPart, &m_philosophy}) {
        *slot = new PartSlot(m_page->contentWidget());
        col->addWidget(*slot);
    }
    col->addStretch(1);
    // The page stays: the labels and chips follow the language themselves,
    // the painted cards are laid out again.
    onLanguageSwitch(this, viewTranslation(), [this] { repaintScenes(this); });
    // Filled at the first resize, when the width it lays out for is known.
}

void RemediesTab::setChart(const KundliResult &chart)
{
    m_chart = chart;
    // An invalid date differs from today, so render() computes the view for the new chart and
    // raises the generation even when the day is the same.
    m_viewDay = QDate();
    render();
}

// The key is compared with the names in buildSection(); one that matches none of them shows the
// gemstone guide, the last branch there.
void RemediesTab::selectSection(const QString &key)
{
    m_section = key;
    render();
}

void RemediesTab::setPlanetFilter(const QString &planet)
{
    // Stops here for the filter already in use, so a second click on its chip does not build the
    // section again.
    if (planet == m_filter)
        return;
    m_filter = planet;
    render();
}

void RemediesTab::copyMantra(const QString &planet, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // Set before the refresh, since the panels read it while they lay out. The former planet's
    // button loses its mark in the same pass.
    m_copied = planet;
    refreshCopyButtons();
    // Each copy clears the mark after 2 s, whichever planet holds it then.
    Timer *mark = m_timers.make(2000, true).release();
    // release() gave up the ownership, so the tab takes it: a timer still running goes with the
    // tab and cannot fire into a destroyed one.
    mark->setParent(this);
    connect(mark, &Timer::timeout, this, [this, mark] {
        m_copied.clear();
        refreshCopyButtons();
        // Deleted later and not at once, because this slot is running from the timer's own signal.
        mark->deleteLater();
    });
    mark->start();
}

void RemediesTab::refreshCopyButtons()
{
    // A new layout is enough, as each panel compares its state with m_copied. Sections without
    // card grids have no panel of this name, and then nothing happens.
    for (ScenePanel *p : findChildren<ScenePanel *>(QStringLiteral("remedyCards")))
        p->relayout();
}

// The window width decides the layout; the section width the card columns.
int RemediesTab::layoutKey() const
{
    // Before the tab has a parent, window() is the tab itself, so the width is defined in that
    // case too.
    const int win = window() ? window()->width() : width();
    const bool wide = win >= kRemediesWideWindow;
    // The margins here must be the ones render() sets, 24 or 12 on each side; otherwise the
    // columns are chosen for a width the page does not have.
    const int section = width() - 2 * (wide ? 24 : 12);
    // 40 is the banner card's padding, 20 px on the left and on the right.
    const int metricCols = remedyMetricColumns(section - 40);
    const bool twoUp = remedyCardWidth(wide, section) < section;
    // Packs the three decisions into one number: bit 0 wide, bit 1 two cards to a row, and the
    // metric columns from bit 3 up. Wide, two-up and 4 columns give 1 + 2 + 32 = 35, and render()
    // reads them back with the same bits and 35 >> 3 = 4.
    return (wide ? 1 : 0) | (twoUp ? 2 : 0) | (metricCols << 3);
}

// Rebuilds only when the resize changes one of the decisions in the key. Between those points the
// painted panels lay themselves out for the new width on their own.
void RemediesTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (layoutKey() != m_builtKey)
        render();
}

void RemediesTab::render()
{
    // Remembered first, so that later resizes are compared with the layout being built here.
    m_builtKey = layoutKey();
    const bool wide = m_builtKey & 1, twoUp = m_builtKey & 2;
    const int metricCols = m_builtKey >> 3;
    const int m = wide ? 24 : 12;
    m_page->contentLayout()->setContentsMargins(m, m, m, m);
    // The view depends on the date as well as the chart. It is computed again at the first
    // render() of a new day, and otherwise a change of section or width reuses it.
    if (const QDate today = m_clock.now().date(); today != m_viewDay) {
        m_view = std::make_shared<const RemediesTabView>(remediesTabView(m_chart, m_clock.now()));
        m_viewDay = today;
        // The generation is in every slot's key below, so new data reaches all four parts.
        ++m_generation;
    }
    // The width the panels will have, their size hints taken there.
    const double hint = m_page->viewport()->width() - 2 * m;
    // Two keys for two kinds of content: `texts` changes with the data alone, `laid` also with the
    // layout. The chips use the first, as their row flows by itself in a narrow page.
    const QString texts = QString::number(m_generation);
    const QString laid = texts + QLatin1Char('|') + QString::number(m_builtKey);
    m_banner->apply(laid, [&](QWidget *) { return _banner(m_view->metrics, metricCols, hint); });
    m_pills->apply(texts, [this](QWidget *) { return _pills(*m_view, m_section, [this](const QString &k) { selectSection(k); }); });
    // The section is not in the chips' key, so a change of section has to be carried over to the
    // chips here.
    for (Chip *chip : m_pills->findChildren<Chip *>()) {
        const bool on = chip->objectName() == QStringLiteral("section:") + m_section;
        // The property tells what was last applied: 1 for off, 2 for on, and 0 while unset, which
        // forces the first pass. isChecked() alone is not enough, because a click toggles a
        // checkable chip before this code runs, and the font weight would then not follow.
        if (chip->isChecked() != on || chip->property("vtOn").toInt() != int(on) + 1) {
            chip->setChecked(on);
            chip->setProperty("vtOn", int(on) + 1);
            chip->textSize(13, on ? 700 : 600);
        }
    }
    // The filter and the section are part of the key, the copied planet is not: a copy repaints
    // the cards in place and leaves the section's widgets alone.
    m_sectionPart->apply(laid + QLatin1Char('|') + m_section + QLatin1Char('|') + m_filter,
                         [&](QWidget *p) { return buildSection(p, twoUp, hint); });
    m_philosophy->apply(laid, [&](QWidget *) { return _philosophy(hint); });
}

// The chosen section's cards, one under the other.
QWidget *RemediesTab::buildSection(QWidget *parent, bool twoUp, double hint)
{
    auto *box = new QWidget(parent);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(16);
    const RemediesTabView &v = *m_view;
    // Both callbacks hold the tab's pointer; the cards that use them sit inside the tab. The japa
    // dialog opens over the tab's window.
    const CardActions actions{[this](const QString &p, const QString &t) { copyMantra(p, t); },
                              [this](const RemedyResult &row) { JapaMalaDialog::open(this, row); }};
    if (m_section == QLatin1String("karma")) {
        col->addWidget(_karmaHeader(hint));
        for (const KarmaCardView &k : v.karma)
            col->addWidget(_karmaCard(k, this, hint));
    } else if (m_section == QLatin1String("priority")) {
        // With no planet in the list, a message takes the place of the note and the grid.
        if (v.priority.isEmpty()) {
            col->addWidget(_noAfflictions());
        } else {
            col->addWidget(_note(QStringLiteral("info"),
                                 QStringLiteral("The following planets have challenging placements (Dusthanas 6/8/12, Neecha, "
                                                "Combust or Nodes). Perform Daivavyapashraya Mantras, Japa & Dana for peace."),
                                 AppTheme::danger, AppTheme::noticeFill, hint));
            col->addWidget(_cardGrid(v.priority, twoUp, &m_copied, actions, hint));
        }
    } else if (m_section == QLatin1String("benefics")) {
        col->addWidget(_note(QStringLiteral("verified"),
                             QStringLiteral("Strengthening these auspicious functional benefics empowers vitality, success, "
                                            "luck, and Rajayoga manifest in your life."),
                             AppTheme::success, AppTheme::successMist, hint));
        col->addWidget(_cardGrid(v.benefics, twoUp, &m_copied, actions, hint));
    } else if (m_section == QLatin1String("all_planets")) {
        auto *chips = new QWidget;
        auto *h = new QHBoxLayout(chips);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        // "All" comes first and is a filter value like the planets' names, so it must be spelled
        // as explorerCards() expects it.
        QStringList names{QStringLiteral("All")};
        for (const RemedyResult *r : AstroRemedies::getAllRemedies())
            names << r->planetName;
        for (const QString &n : names) {
            auto *chip = new Chip(QString());
            // The chip gets its text from here, in the current language, while `n` stays the
            // English name used for the filter and the object name.
            followEnglish(chip, n);
            chip->setObjectName(QStringLiteral("filter:") + n);
            chip->setCheckable(true);
            chip->setChecked(n == m_filter);
            chip->textSize(12, n == m_filter ? 700 : 600);
            connect(chip, &QPushButton::clicked, this, [this, chip, n] {
                // A click on the chip already chosen would uncheck it, and setPlanetFilter()
                // returns early for the same name, so the mark is put back here. It comes first
                // because a new filter has the section built again, this chip included.
                chip->setChecked(true);
                setPlanetFilter(n);
            });
            h->addWidget(chip);
        }
        h->addStretch(1);
        col->addWidget(chips);
        // These cards depend on the filter, so they are worked out from the chart here and not
        // taken from the stored view.
        col->addWidget(_cardGrid(explorerCards(m_chart, m_filter), twoUp, &m_copied, actions, hint));
    } else {
        col->addWidget(_gemGuide());
    }
    return box;
}

} // namespace vt
