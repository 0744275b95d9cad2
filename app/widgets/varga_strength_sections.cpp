/*
 * Scores the planets and houses of one varga and lays the results out as three titled sections:
 * house tiles, a dignity list and aspect cards. Planet strengths are computed first, and the house
 * scores and aspect summaries are derived from them. Scene functions then turn that plain data
 * into positioned shapes and texts for a given width, measuring text to choose columns and cut
 * what would overflow. The builder at the end wraps each scene in a panel inside a painted card,
 * and the panels run their scene functions again whenever they are laid out.
 */
#include "widgets/varga_strength_sections.h"

#include "services/strengths_i18n.h"
#include "utils/app_theme.h"
#include "widgets/bala_shared_widgets.h"
#include "widgets/scene_panel.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vt {

// Starts from the 7th at 100 percent, which any name gets, then appends two extra aspects for five
// planets. Names are matched exactly in English, so a translated name would keep the 7th alone.
QList<std::pair<int, int>> vargaAspectRules(const QString &planet)
{
    QList<std::pair<int, int>> r = {{7, 100}};
    if (planet == QLatin1String("Mars"))
        r << std::pair{4, 75} << std::pair{8, 75};
    else if (planet == QLatin1String("Jupiter"))
        r << std::pair{5, 75} << std::pair{9, 75};
    else if (planet == QLatin1String("Saturn"))
        r << std::pair{3, 75} << std::pair{10, 75};
    else if (planet == QLatin1String("Rahu") || planet == QLatin1String("Ketu"))
        r << std::pair{5, 60} << std::pair{9, 60};
    return r;
}

QString signLordOf(const QString &sign)
{
    // Built once, on the first call. Keys are case-sensitive English names, and value() gives an
    // empty string for a key that is absent.
    static const QMap<QString, QString> lords = {
        {"Aries", "Mars"},   {"Taurus", "Venus"},   {"Gemini", "Mercury"},     {"Cancer", "Moon"},
        {"Leo", "Sun"},      {"Virgo", "Mercury"},  {"Libra", "Venus"},        {"Scorpio", "Mars"},
        {"Sagittarius", "Jupiter"}, {"Capricorn", "Saturn"}, {"Aquarius", "Saturn"}, {"Pisces", "Jupiter"}};
    return lords.value(sign);
}

// Assembles a stand-alone chart in which the ascendant sign and the planets come from the varga,
// while the ascendant degree, dashas and engine name are carried over from the birth chart. The
// usual strength calculation then runs on it unchanged. Fields not set here keep their defaults.
QList<PlanetStrength> vargaStrengths(const KundliResult &chart, const VargaChart &varga)
{
    KundliResult r;
    r.ascendantSign = varga.ascSignName;
    r.ascendantSignNo = varga.ascSignNo;
    r.ascendantDegree = chart.ascendantDegree;
    r.planets = varga.planets;
    r.dashas = chart.dashas;
    r.engineUsed = chart.engineUsed;
    return AstroStrengths::calculate(r);
}

namespace {
// Linear search by planet name. A planet without an entry counts as score 50 with an empty status,
// so it adds 5 to its house and its aspect card leaves out the status line.
PlanetStrength lookup(const QList<PlanetStrength> &list, const QString &name)
{
    for (const PlanetStrength &s : list)
        if (s.planet == name)
            return s;
    return {name, 50, QString()};
}
} // namespace

// Each occupant is rounded on its own before it is added: scores 74 and 74 give 25 + 7 + 7 = 39,
// not 40. A planet whose house lies outside 1..12 adds nothing.
QMap<int, int> vargaHouseScores(const VargaChart &varga, const QList<PlanetStrength> &strengths)
{
    QMap<int, int> scores;
    // Every house gets its entry first, so a house without occupants is still in the result, at
    // 25.
    for (int h = 1; h <= 12; ++h)
        scores[h] = 25;
    for (const Planet &p : varga.planets)
        if (p.house >= 1 && p.house <= 12)
            scores[p.house] += int(std::round(lookup(strengths, p.name).score / 10.0));
    // The reference makes the clamp write back into the map. The upper limit of 45 is also the
    // divisor for the tile's bar, so the two must change together.
    for (int &s : scores)
        s = std::clamp(s, 18, 45);
    return scores;
}

// Houses are counted inclusively, the planet's own being the 1st, and the sign on the target house
// follows from the varga's ascendant. Names stay in English here; they are translated when the
// cards are drawn.
QList<PlanetAspectSummary> vargaAspectSummaries(const VargaChart &varga, const QList<PlanetStrength> &strengths)
{
    QList<PlanetAspectSummary> out;
    for (const Planet &p : varga.planets) {
        PlanetAspectSummary s{p.name, p.house, p.sign, lookup(strengths, p.name).status, {}};
        for (const auto &[n, pct] : vargaAspectRules(p.name)) {
            // Zero-based target house. From house 10 the 7th aspect gives (10 + 7 - 2) % 12 = 3,
            // shown as house 4. Adding 12 before the second remainder keeps the result in 0..11
            // even for a negative sum, since % keeps the sign of its left operand.
            const int c = ((p.house + n - 2) % 12 + 12) % 12;
            // The sign c places after the ascendant, back in 1..12: ascendant sign 5 and c = 3
            // give (5 + 3 - 1) % 12 + 1 = 8.
            const int sign = ((varga.ascSignNo + c - 1) % 12 + 12) % 12 + 1;
            const QString signName = signNameOfNumber(sign);
            s.items << AspectItem{n, c + 1, signName, signLordOf(signName), pct};
        }
        if (!s.items.isEmpty())
            out << s;
    }
    return out;
}

namespace {

// A rounded box painted directly (no style sheet: a sheet on a section would
// put every label inside it through the slow style-sheet style).
class Box : public QWidget {
public:
    Box(QRgb fill, QRgb border, double radius, bool topOnly = false, QWidget *parent = nullptr)
        : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius), m_topOnly(topOnly)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A border value of 0 means no outline at all, not a black or transparent one.
        p.setPen(m_border ? QPen(QColor::fromRgba(m_border), 1) : Qt::NoPen);
        p.setBrush(QColor::fromRgba(m_fill));
        // The half-pixel inset keeps a 1-pixel outline whole inside the widget. With topOnly the
        // rectangle runs one radius past the bottom edge, where the widget clips it: at height 40
        // and radius 12 it ends at 52, so the lower curves begin at 40 and the visible bottom
        // corners stay square.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, m_topOnly ? m_radius : -0.5);
        p.drawRoundedRect(r, m_radius, m_radius);
    }

private:
    QRgb m_fill, m_border;
    double m_radius;
    bool m_topOnly;
};

// Built top down under its final parent: each widget that joins a parent
// later restyles its whole subtree under the application style sheet.
QWidget *section(const QString &head, const QString &right, const QString &name, QVBoxLayout **body, QWidget *parent)
{
    auto *card = new Box(AppTheme::white, AppTheme::balaCardLine, 12, false, parent);
    card->setObjectName(name);
    auto *v = new QVBoxLayout(card);
    // No margin at the top or sides, so the head band meets the card's edges; its radius of 12 has
    // to match the card's for the corners to coincide.
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *band = new Box(AppTheme::maroon, 0, 12, true, card);
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(14, 10, 14, 10);
    bl->addWidget(ui::plainLabel(head, {.px = 15, .weight = 700, .color = AppTheme::gold, .maxLines = 1}, band), 1);
    if (!right.isEmpty())
        bl->addWidget(ui::tlabel(right, {.px = 12, .color = AppTheme::white85, .wrap = true,
                                         .align = Qt::AlignRight | Qt::AlignVCenter},
                                 band),
                      1); // a long note wraps, the head keeps its share
    v->addWidget(band);
    // Handed back through body for the caller to fill. Its own side margins inset the content,
    // which the card's layout cannot do without also insetting the band.
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(14, 0, 14, 0);
    inner->setSpacing(8);
    v->addLayout(inner);
    *body = inner;
    return card;
}

} // namespace

// Gives other code access to the Box class, which is local to this translation unit.
QWidget *paintedBox(QRgb fill, QRgb border, double radius, bool topOnly, QWidget *parent)
{
    return new Box(fill, border, radius, topOnly, parent);
}

namespace {

// These sizes feed the column count, the tile rectangles and the total scene height alike, so all
// three stay in step when a value changes here.
constexpr double kTileGap = 10, kTilePadX = 10, kTilePadY = 8, kBarH = 6, kGridInset = 10;
constexpr QRgb kTileFill = AppTheme::balaTile, kTileBorder = AppTheme::balaTileLine;

void addTile(scene::Scene &sc, const QRectF &r) { sc.add(scene::Rect{r, kTileFill, kTileBorder, 1, 10}); }

// A thin track with its filled share, as in the strength graphs.
void addThinBar(scene::Scene &sc, double x, double y, double w, double fraction, QRgb color)
{
    sc.add(scene::Rect{QRectF(x, y, w, kBarH), AppTheme::barTrack, 0, 0, 3});
    // The share is held to 0..1 so the fill cannot run past its track. At 0 nothing is added and
    // the bare track remains.
    const double f = std::clamp(fraction, 0.0, 1.0);
    if (f > 0)
        sc.add(scene::Rect{QRectF(x, y, w * f, kBarH), color, 0, 0, 3});
}

QRgb scoreFill(bool strong) { return strong ? AppTheme::successPale : AppTheme::amberPale; }

// The width of a rounded tag around a text, padded 6 a side.
double pillWidth(const QString &text, double px) { return panel::textWidth(text, px, 700) + 12; }
double pillHeight(double px) { return panel::lineHeight(px, 700) + 2; }

// Positioned by its left edge and vertical middle, so pills of different text sizes line up on one
// row. The text starts 6 in from the left, half of the 12 that pillWidth adds; change both
// together.
void addPill(scene::Scene &sc, const QString &text, double left, double midY, double px, QRgb fg, QRgb fill,
             QRgb border, double radius)
{
    const double w = pillWidth(text, px), h = pillHeight(px);
    sc.add(scene::Rect{QRectF(left, midY - h / 2, w, h), fill, border, border ? 1.0 : 0.0, radius});
    sc.add(panel::textItem(text, QPointF(left + 6, midY), scene::Anchor::CenterLeft, px, 700, fg));
}

// Tiles in rows of `cols`, each `h` tall, inset from the panel's edges: the
// rectangle of tile i.
QRectF tileRect(int i, int cols, double width, double h)
{
    // The tile width is what remains after both insets and the gaps between columns. At width 420
    // with 4 columns it is (420 - 20 - 30) / 4 = 92.5, so tile 5 lands in column 1 of row 1 at x =
    // 10 + 102.5 = 112.5. The row number relies on integer division.
    const double w = (width - 2 * kGridInset - (cols - 1) * kTileGap) / cols;
    return QRectF(kGridInset + (i % cols) * (w + kTileGap), kGridInset + (i / cols) * (h + kTileGap), w, h);
}

} // namespace

// Produces twelve tiles in house order with their texts already in the given language, so a
// language change needs a new call, not just a redraw.
QList<VargaHouseTile> vargaHouseTiles(const VargaChart &varga, const QMap<int, int> &scores, const QString &lang)
{
    const StrengthsCopy &copy = StrengthsI18n::forLang(lang);
    QList<VargaHouseTile> out;
    for (int h = 1; h <= 12; ++h) {
        VargaHouseTile t;
        const int s = scores.value(h, 25);
        // An empty house at 25 reads as balanced. A single occupant scoring 25 adds round(2.5) =
        // 3, and 28 is enough for strong.
        t.strong = s > 27;
        t.fraction = s / 45.0;
        // House 1 holds the ascendant sign and the others follow in order: ascendant 11 and house
        // 4 give (11 + 4 - 2) % 12 + 1 = 2. The English name is kept for the lord lookup below,
        // which knows no other language.
        const QString sign = signNameOfNumber(((varga.ascSignNo + h - 2) % 12 + 12) % 12 + 1);
        t.chip = StrengthsI18n::houseChip(h, lang);
        t.sign = StrengthsI18n::signName(sign, lang);
        t.score = QString::number(s) + QLatin1Char(' ') + copy.bindus + QStringLiteral(" (") +
                  (t.strong ? copy.strong : copy.balanced) + QLatin1Char(')');
        t.bhava = StrengthsI18n::bhavaShortName(h, lang);
        t.lord = copy.lordLabel + QStringLiteral(": ") + StrengthsI18n::planetName(signLordOf(sign), lang);
        QStringList occ;
        // Occupants are read from houseMap, while vargaHouseScores counts by each planet's own
        // house field. The two must agree for a tile to list the planets its score includes.
        for (const Planet &p : chart::housePlanets(varga.houseMap, h))
            occ << StrengthsI18n::planetShort(p.name, lang);
        t.occupants = occ.join(QStringLiteral(" · "));
        out << t;
    }
    return out;
}

int vargaHouseTileColumns(const QList<VargaHouseTile> &tiles, double width)
{
    // The widest first line of a tile: house chip, sign name, score pill.
    double need = 0;
    // The paddings, the gaps of 6 and 8 and the font sizes repeat those of the first row in
    // vargaHouseTilesScene. A change there has to be made here too, or sign names get cut although
    // the column count says they fit.
    for (const VargaHouseTile &t : tiles)
        need = std::max(need, 2 * kTilePadX + pillWidth(t.chip, 12) + 6 + panel::textWidth(t.sign, 13, 600) + 8 +
                                  pillWidth(t.score, 11));
    int cols = 4;
    // With 200 needed at width 800, four columns give 187.5 each and three give 253.3, so three
    // are used. One column is the floor even when it is too narrow; the sign name is then elided.
    while (cols > 1 && (width - 2 * kGridInset - (cols - 1) * kTileGap) / cols < need)
        --cols;
    return cols;
}

scene::Scene vargaHouseTilesScene(const QList<VargaHouseTile> &tiles, double width)
{
    scene::Scene sc;
    const QString none = ui::tr(QStringLiteral("No Occupant"));
    const double row1 = std::max(pillHeight(12), pillHeight(11)), row2 = panel::lineHeight(12, 400),
                 row3 = std::max(panel::lineHeight(12, 700), panel::lineHeight(11, 400));
    // One height for all tiles, adding up the same rows and gaps that y steps through below, with
    // the bar as the last row.
    const double gap = 5, h = 2 * kTilePadY + row1 + gap + row2 + gap + row3 + gap + kBarH;
    const int cols = vargaHouseTileColumns(tiles, width);
    for (int i = 0; i < tiles.size(); ++i) {
        const VargaHouseTile &t = tiles[i];
        const QRectF r = tileRect(i, cols, width, h);
        addTile(sc, r);
        const double left = r.left() + kTilePadX, right = r.right() - kTilePadX;
        double y = r.top() + kTilePadY;
        const double mid1 = y + row1 / 2;
        addPill(sc, t.chip, left, mid1, 12, AppTheme::gold, AppTheme::maroon, 0, 6);
        const double scoreW = pillWidth(t.score, 11);
        addPill(sc, t.score, right - scoreW, mid1, 11, t.strong ? AppTheme::successDeep : AppTheme::amberDeep, scoreFill(t.strong),
                t.strong ? AppTheme::successEdge : AppTheme::goldPale, 9);
        // The sign name gets what is left between the two pills, less 8 before the score, and is
        // elided to that; chip and score are drawn in full.
        const double signLeft = left + pillWidth(t.chip, 12) + 6;
        sc.add(panel::textItem(panel::elided(t.sign, right - scoreW - 8 - signLeft, 13, 600), QPointF(signLeft, mid1),
                               scene::Anchor::CenterLeft, 13, 600, AppTheme::textDark));
        y += row1 + gap;
        sc.add(panel::textItem(panel::elided(t.bhava, right - left, 12, 400), QPointF(left, y), scene::Anchor::TopLeft,
                               12, 400, AppTheme::inkGrey));
        y += row2 + gap;
        const double mid3 = y + row3 / 2;
        // The lord takes at most 60 percent of the row so that occupants keep some room: in a row
        // of 300 it stops at 180, leaving 114 after the gap of 6.
        const double lordW = std::min(panel::textWidth(t.lord, 12, 600), (right - left) * 0.6);
        sc.add(panel::textItem(panel::elided(t.lord, lordW, 12, 600), QPointF(left, mid3), scene::Anchor::CenterLeft,
                               12, 600, AppTheme::balaBar));
        const double occLeft = left + lordW + 6;
        scene::Text occ = t.occupants.isEmpty()
                              ? panel::textItem(panel::elided(none, right - occLeft, 11, 400), QPointF(occLeft, mid3),
                                                scene::Anchor::CenterLeft, 11, 400, AppTheme::inkGreyFaint)
                              : panel::textItem(panel::elided(t.occupants, right - occLeft, 12, 700),
                                                QPointF(occLeft, mid3), scene::Anchor::CenterLeft, 12, 700, AppTheme::amberText);
        occ.italic = t.occupants.isEmpty();
        sc.add(occ);
        y += row3 + gap;
        addThinBar(sc, left, y, right - left, t.fraction, t.strong ? AppTheme::success : AppTheme::amberBright);
    }
    // Rounds up so that a part-filled last row counts: 12 tiles in 3 columns give (12 + 2) / 3 = 4
    // rows. An empty list gives height 0, without the insets.
    const int rows = (int(tiles.size()) + cols - 1) / cols;
    sc.size = QSizeF(width, rows > 0 ? 2 * kGridInset + rows * h + (rows - 1) * kTileGap : 0);
    return sc;
}

// Each planet takes a text row and a bar below it. The name is limited to 40 percent of the width,
// the score sits at the right edge, and the status is elided to the space between them.
scene::Scene vargaDignityScene(const QList<PlanetStrength> &strengths, double width)
{
    scene::Scene sc;
    const double lh = std::max(panel::lineHeight(13, 700), panel::lineHeight(12, 400));
    double y = 0;
    for (const PlanetStrength &s : strengths) {
        const QString score = QString::number(s.score) + QStringLiteral("%");
        const QString name = ui::tr(s.planet);
        const double scoreW = panel::textWidth(score, 13, 700);
        const double nameW = std::min(panel::textWidth(name, 13, 700), width * 0.4);
        const double mid = y + lh / 2;
        sc.add(panel::textItem(panel::elided(name, nameW, 13, 700), QPointF(0, mid), scene::Anchor::CenterLeft, 13, 700,
                               AppTheme::textDark));
        // The brackets are part of the text passed for translation, not added around the
        // translated status.
        const QString status = ui::tr(QStringLiteral("(") + s.status + QLatin1Char(')'));
        sc.add(panel::textItem(panel::elided(status, width - nameW - 9 - scoreW - 12, 12, 400), QPointF(nameW + 9, mid),
                               scene::Anchor::CenterLeft, 12, 400, AppTheme::inkGreyMuted));
        sc.add(panel::textItem(score, QPointF(width, mid), scene::Anchor::CenterRight, 13, 700, AppTheme::textDark));
        y += lh + 8;
        addThinBar(sc, 0, y, width, s.score / 100.0, AppTheme::amberText);
        y += kBarH + 8;
    }
    // The last bar has already added its gap of 8 to y, so it is taken off again.
    sc.size = QSizeF(width, strengths.isEmpty() ? 0 : y - 8);
    return sc;
}

scene::Scene vargaAspectsScene(const QList<PlanetAspectSummary> &list, const QString &vargaKey, double width)
{
    scene::Scene sc;
    const double inner = width - 2 * kGridInset;
    int cols = 4;
    // Cards narrower than 190 cost a column. At width 800 the inner width is 780: four columns
    // would be 186 wide, three are 252, so three are used. A single column is accepted at any
    // width.
    while (cols > 1 && (inner - (cols - 1) * 12) / cols < 190)
        --cols;
    const double cardW = (inner - (cols - 1) * 12) / cols;
    const double lTitle = panel::lineHeight(16, 700), l12 = panel::lineHeight(12, 400),
                 l12b = panel::lineHeight(12, 700), l11 = panel::lineHeight(11, 400), gap = 3;
    // Must add up the same lines, in the same fonts and with the same gaps, as the drawing loop
    // below; a line added only there would run over the card's bottom edge.
    const auto cardHeight = [&](const PlanetAspectSummary &s) {
        double h = 2 * kTilePadY + lTitle + gap + l12;
        if (!s.status.isEmpty())
            h += gap + l11;
        h += s.items.size() * (gap + l12b + gap + l11 + gap + kBarH);
        return h;
    };
    double top = kGridInset;
    for (int first = 0; first < list.size(); first += cols) {
        // The row is measured before it is drawn, because every card in it takes the height of the
        // tallest, and that is needed for the first background.
        double rowH = 0;
        for (int i = first; i < std::min<int>(first + cols, list.size()); ++i)
            rowH = std::max(rowH, cardHeight(list[i]));
        for (int i = first; i < std::min<int>(first + cols, list.size()); ++i) {
            const PlanetAspectSummary &s = list[i];
            const QRectF r(kGridInset + (i - first) * (cardW + 12), top, cardW, rowH);
            addTile(sc, r);
            const double left = r.left() + kTilePadX, right = r.right() - kTilePadX, room = right - left;
            double y = r.top() + kTilePadY;
            // Draws one elided line at y and moves y past it. It captures y by reference, so the
            // calls must come in top-to-bottom order.
            const auto line = [&](const QString &text, double px, int weight, QRgb color, double lh) {
                sc.add(panel::textItem(panel::elided(text, room, px, weight), QPointF(left, y), scene::Anchor::TopLeft, px,
                                       weight, color));
                y += lh + gap;
            };
            line(ui::tr(s.planet), 16, 700, AppTheme::maroon, lTitle);
            line(vargaKey + ui::tr(QStringLiteral(" House ")) + QString::number(s.house) + QStringLiteral(" • ") +
                     ui::tr(s.sign),
                 12, 400, AppTheme::inkGrey, l12);
            if (!s.status.isEmpty())
                line(ui::tr(s.status), 11, 700, AppTheme::amberDeep, l11);
            for (const AspectItem &a : s.items) {
                const QString pct = QString::number(a.strength) + QStringLiteral("%");
                const double pctW = panel::textWidth(pct, 12, 700);
                // The percentage does not advance y: the target house text shares its row and is
                // elided 6 short of it.
                sc.add(panel::textItem(pct, QPointF(right, y + l12b / 2), scene::Anchor::CenterRight, 12, 700,
                                       AppTheme::textDark));
                sc.add(panel::textItem(panel::elided(ui::tr(QStringLiteral("House ")) + QString::number(a.targetHouse) +
                                                         QStringLiteral(" → ") + ui::tr(a.targetSign),
                                                     room - pctW - 6, 12, 600),
                                       QPointF(left, y + l12b / 2), scene::Anchor::CenterLeft, 12, 600,
                                       AppTheme::textDark));
                y += l12b + gap;
                line(ui::tr(QStringLiteral("Lord: ")) + ui::tr(a.lord) + QStringLiteral(" • ") +
                         QString::number(a.aspect) + ui::tr(QStringLiteral("th Drishti")),
                     11, 400, AppTheme::inkGreyMuted, l11);
                addThinBar(sc, left, y, room, a.strength / 100.0, AppTheme::indigo);
                y += kBarH + gap;
            }
        }
        top += rowH + 12;
    }
    // Replaces the gap of 12 after the last row with the bottom inset.
    sc.size = QSizeF(width, list.isEmpty() ? 0 : top - 12 + kGridInset);
    return sc;
}

namespace {

// A scene panel laid out again when the language changes (its texts are
// translated as it is laid out).
ScenePanel *scenePanel(const QString &name, ScenePanel::Layout layout, QWidget *parent)
{
    auto *p = new ScenePanel(std::move(layout), 0, parent);
    p->setObjectName(name);
    // relayout() calls the layout function again, so any text that depends on the language has to
    // be produced inside that function, not captured beforehand.
    ui::onLanguageChanged(p, [p] { p->relayout(); });
    return p;
}

} // namespace

// Computes the strengths once and shares them among the sections. The matrix is returned and the
// other two come back through the out pointers, which are written unconditionally and so must not
// be null. The panels hold copies of the chart data, so chart, row and varga need not outlive the
// call.
QWidget *buildVargaStrengthSections(const KundliResult &chart, const VargaRow &row, const VargaChart &varga,
                                    const TranslationService *translation, QWidget **dignityOut, QWidget **aspectsOut,
                                    QWidget *parent, QWidget *lowerParent)
{
    const QList<PlanetStrength> strengths = vargaStrengths(chart, varga);
    const QMap<int, int> scores = vargaHouseScores(varga, strengths);

    QVBoxLayout *body = nullptr;
    QWidget *matrix = section(ui::tr(QStringLiteral("House Strength Scores & Bhava Potency Matrix — ")) + row.key +
                                  QLatin1Char(' ') + ui::tr(row.name),
                              QStringLiteral("Karakatwas, Deities & Aspects"), QStringLiteral("bhavaMatrix"), &body, parent);
    body->addWidget(scenePanel(
        QStringLiteral("vargaHouseTiles"),
        [varga, scores, translation](double w) {
            // The language is resolved on each layout, which lets the tiles follow a language
            // change. This also means the translation pointer is used long after this call and
            // must stay valid as long as the panel can be laid out.
            return vargaHouseTilesScene(vargaHouseTiles(varga, scores, resolveStrengthLang(translation)), w);
        },
        matrix));

    QVBoxLayout *dBody = nullptr;
    QWidget *dignity = section(ui::tr(QStringLiteral("Planetary Dignity & Strengths — ")) + row.key, QString(),
                               QStringLiteral("vargaDignity"), &dBody, lowerParent);
    dBody->addWidget(scenePanel(
        QStringLiteral("vargaDignityList"), [strengths](double w) { return vargaDignityScene(strengths, w); }, dignity));
    *dignityOut = dignity;

    QVBoxLayout *aBody = nullptr;
    QWidget *aspects = section(ui::tr(QStringLiteral("Planetary Aspects / Graha Drishti — ")) + row.key,
                               QStringLiteral("Calculated based on precise Varga house placement with arrows & %"),
                               QStringLiteral("vargaAspects"), &aBody, lowerParent);
    // The summaries hold English names and are computed just once; vargaAspectsScene translates
    // them on each layout.
    aBody->addWidget(scenePanel(
        QStringLiteral("vargaAspectCards"),
        [list = vargaAspectSummaries(varga, strengths), key = row.key](double w) { return vargaAspectsScene(list, key, w); },
        aspects));
    *aspectsOut = aspects;
    return matrix;
}

} // namespace vt
