// The Sarvatobhadra chakra: the grid scene (cells, rays, markers), its hit
// test, and the tab over usable and unusable charts.
#include "services/app_services.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/card.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab_model.h"
#include "widgets/scene_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include "widgets/scene_panel.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

scene::TextMeasure fixedMeasure()
{
    return [](const QString &t, double px, int) { return QSizeF(t.size() * px * 0.6, px * 1.2); };
}

template <typename T> std::vector<T> itemsOf(const scene::Scene &s)
{
    std::vector<T> out;
    for (const scene::Item &i : s.items)
        if (const T *t = std::get_if<T>(&i)) out.push_back(*t);
    return out;
}

KundliInput native(const char *name)
{
    KundliInput in;
    in.name = QString::fromUtf8(name);
    return in;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The tab of the normal chart for Kavya, shown at 1280 × 720.
struct ShownTab {
    ThemeScope theme;
    SarvatobhadraChakraTab w{normalChart(), native("Kavya"), nullptr};
    ShownTab()
    {
        w.resize(1280, 720);
        w.show();
        settle();
    }
};

TEST(SarvatobhadraScene, GridCellsLabelsAndFrames)
{
    const SarvatobhadraView v = sarvatobhadraView(normalChart(), QStringLiteral("Kavya"));
    const double side = 450, cw = 50;
    const scene::Scene s = sarvatobhadraScene(v, {0, 1}, false, side, fixedMeasure());
    const auto rects = itemsOf<scene::Rect>(s);
    // Background, 81 cells, 4 ring frames, the selection; then a ground under
    // each cell's small reading, inside its cell, right under that reading.
    ASSERT_GT(rects.size(), 1u + 81 + 4 + 1);
    const auto texts = s.texts();
    for (size_t k = 1 + 81 + 4 + 1; k < rects.size(); ++k) {
        const QRectF box = rects[k].rect;
        const QRectF cell(std::floor(box.center().x() / cw) * cw, std::floor(box.center().y() / cw) * cw, cw, cw);
        EXPECT_TRUE(cell.contains(box)) << k;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const scene::Text *t) {
            return t->pos.y() == box.top() && std::abs(t->pos.x() - box.center().x()) < 1e-6;
        })) << k;
    }
    const SbcGrid &g = SarvatobhadraCalculator::grid();
    for (int k = 0; k < 81; ++k) {
        const scene::Rect &r = rects[1 + k];
        const SbcCell &c = g[k / 9][k % 9];
        EXPECT_EQ(r.rect, QRectF(c.column * cw, c.row * cw, cw, cw));
    }
    EXPECT_EQ(rects[1 + 0].fill, 0xFFFFECC8u);      // (0,0) vowel A
    EXPECT_EQ(rects[1 + 1].fill, 0xFFFFF9E6u);      // (0,1) Krittika
    EXPECT_EQ(rects[1 + 9 + 2].fill, 0xFFFFF3E0u);  // (1,2) consonant
    EXPECT_EQ(rects[1 + 27 + 3].fill, 0xFFEDE7F6u); // (3,3) vowel of ring 3
    EXPECT_EQ(rects[1 + 40].fill, 0x78FFD54Fu);     // centre at alpha 120
    EXPECT_EQ(rects[1 + 81 + 1].rect, QRectF(cw, cw, 7 * cw, 7 * cw));
    EXPECT_EQ(rects[1 + 81 + 4].rect, QRectF(cw, 0, cw, cw)); // the selected cell
    EXPECT_EQ(rects[1 + 81 + 4].strokeWidth, 3);
    // No rays when they are off: only the grid's ten rows and ten columns,
    // the columns in pieces that together run the full height.
    int across = 0;
    double down = 0;
    for (const scene::Line &l : itemsOf<scene::Line>(s)) {
        EXPECT_EQ(l.width, 1);
        if (l.a.y() == l.b.y())
            ++across;
        else
            down += l.b.y() - l.a.y();
    }
    EXPECT_EQ(across, 10);
    EXPECT_NEAR(down, 10 * side, 1e-6);
    // Every cell writes its script label, Devanagari as it stands.
    bool krittika = false;
    for (const scene::Text *t : s.texts())
        krittika |= t->text == g[0][1].devanagariLabel.section(QLatin1Char('\n'), 0, 0) && t->pos.x() == 75;
    EXPECT_TRUE(krittika);
    // Sub-labels are 8 px from cw 50 and 7 px below it.
    const auto subSize = [&](double sd) {
        const scene::Scene s = sarvatobhadraScene(v, {0, 1}, false, sd, fixedMeasure());
        for (const scene::Text *t : s.texts())
            if (t->weight == 500) return t->pixelSize;
        return 0.0;
    };
    EXPECT_EQ(subSize(450), 8);
    EXPECT_EQ(subSize(441), 7);
}

// Measured with the fonts that draw them, the Devanagari names and their
// transliterations stand inside their cells, on a narrow grid as on a wide one,
// clear of the planets' dots (a transliteration with no room above the dots is
// left out).
TEST(SarvatobhadraScene, CellLabelsFitTheirCells)
{
    const SarvatobhadraView v = sarvatobhadraView(normalChart(), QStringLiteral("Kavya"));
    const scene::TextMeasure measure = scene::defaultTextMeasure();
    for (const double side : {360.0, 420.0, 500.0, 600.0}) {
        const double cw = side / 9;
        int labels = 0;
        const scene::Scene grid = sarvatobhadraScene(v, {0, 1}, false, side, measure);
        for (const scene::Text *t : grid.texts()) {
            if (t->anchor != scene::Anchor::TopCenter || t->text.isEmpty()) continue;
            ++labels;
            const SbcGridPoint at = sbcCellAt(t->pos, side);
            const QRectF box = scene::textBox(*t, measure);
            EXPECT_GE(box.left(), at.column * cw - 0.5) << t->text.toStdString() << " at side " << side;
            EXPECT_LE(box.right(), (at.column + 1) * cw + 0.5) << t->text.toStdString() << " at side " << side;
            for (const scene::Circle &dot : itemsOf<scene::Circle>(grid)) {
                if (dot.radius != 5) continue;
                EXPECT_FALSE(scene::inkBox(box).intersects(QRectF(dot.centre - QPointF(5, 5), QSizeF(10, 10))))
                    << t->text.toStdString() << " meets a planet at side " << side;
            }
        }
        const int planetCells = int(v.planets.size());
        EXPECT_GE(labels, 81 + 81 - 2 - planetCells) << side; // a name and a transliteration a cell
    }
}

TEST(SarvatobhadraScene, EveryRayTargetGetsALineFromItsPlanet)
{
    const SarvatobhadraView all = sarvatobhadraView(normalChart(), QStringLiteral("Kavya"));
    ASSERT_FALSE(all.planets.isEmpty());
    ASSERT_EQ(all.rays.size(), all.planets.size() * 3);
    const double side = 540, cw = 60;
    const auto rayLines = [&](const SarvatobhadraView &v) {
        std::vector<scene::Line> out;
        for (const scene::Line &l : itemsOf<scene::Line>(sarvatobhadraScene(v, {4, 4}, true, side, fixedMeasure())))
            if (l.width == 2) out.push_back(l);
        return out;
    };
    // Each line is drawn in pieces no taller than kSbcPieceRows that run
    // end to end from the planet's cell to the target's.
    const auto lines = rayLines(all);
    size_t k = 0;
    for (const SbcVedhaRay &r : all.rays)
        for (const SbcGridPoint &t : r.points) {
            const QPointF from((r.startColumn + 0.5) * cw, (r.startRow + 0.5) * cw), to((t.column + 0.5) * cw, (t.row + 0.5) * cw);
            ASSERT_LT(k, lines.size());
            EXPECT_EQ(lines[k].a, from);
            QPointF at = from;
            for (; k < lines.size() && at != to; ++k) {
                EXPECT_EQ(lines[k].a, at);
                EXPECT_LE(std::abs(lines[k].b.y() - lines[k].a.y()), kSbcPieceRows + 1e-9);
                EXPECT_EQ(lines[k].color, r.isBenefic ? 0x3C2E7D32u : 0x3CD32F2Fu);
                at = lines[k].b;
            }
            EXPECT_EQ(at, to);
        }
    EXPECT_EQ(k, lines.size());
    EXPECT_GT(lines.size(), 2u * all.rays.size()); // the long ones are cut
    // The filter keeps one planet's three rays; the inspector's list does not follow it.
    const SarvatobhadraView saturn = sarvatobhadraView(normalChart(), QStringLiteral("Kavya"), QStringLiteral("saturn"));
    ASSERT_EQ(saturn.drawnRays.size(), 3);
    for (const SbcVedhaRay &r : saturn.drawnRays) EXPECT_EQ(r.planetName, QStringLiteral("Saturn"));
    EXPECT_EQ(saturn.rays.size(), all.rays.size());
    EXPECT_LT(rayLines(saturn).size(), lines.size());
}

TEST(SarvatobhadraScene, PlanetMarkersSitSideBySide)
{
    // Three planets in Krittika (Aries 28°..30°, Taurus 0°..10°) share cell (0,1).
    const KundliResult c = chartOf(1, 0, {chartPlanet("Sun", 1, 28.0), chartPlanet("Moon", 2, 2.0), chartPlanet("Mars", 2, 5.0)});
    const SarvatobhadraView v = sarvatobhadraView(c, QString());
    const double side = 450;
    std::vector<scene::Circle> markers;
    for (const scene::Circle &m : itemsOf<scene::Circle>(sarvatobhadraScene(v, {8, 8}, true, side, fixedMeasure())))
        if (m.radius == 5) markers.push_back(m);
    ASSERT_EQ(markers.size(), 3u);
    const double cx = 75, y = 50 - 7;
    EXPECT_EQ(markers[0].centre, QPointF(cx - 10, y));
    EXPECT_EQ(markers[1].centre, QPointF(cx + 2, y));
    EXPECT_EQ(markers[2].centre, QPointF(cx + 14, y));
    EXPECT_EQ(markers[0].fill, 0xFFC62828u); // Sun malefic
    EXPECT_EQ(markers[1].fill, 0xFF2E7D32u); // Moon benefic
}

TEST(SarvatobhadraScene, PressesClampToTheGrid)
{
    struct Case { QPointF pos; int row, col; };
    const Case cases[] = {{{450, 0}, 0, 8}, {{0, 450}, 8, 0}, {{49.9, 50}, 1, 0}, {{-3, 500}, 8, 0}, {{225, 225}, 4, 4}};
    for (const Case &c : cases) {
        const SbcGridPoint p = sbcCellAt(c.pos, 450);
        EXPECT_EQ(p.row, c.row) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(p.column, c.col) << c.pos.x() << "," << c.pos.y();
    }
}

TEST(SarvatobhadraView, StatusOfPointsAndJanma)
{
    SbcSensitivePoint p;
    EXPECT_EQ(sbcPointStatus(p).tag, QStringLiteral("Clear"));
    p.vedhaPlanets << SbcPlanet{.planetName = QStringLiteral("Venus"), .isBenefic = true};
    EXPECT_EQ(sbcPointStatus(p).tag, QStringLiteral("Protected"));
    p.vedhaPlanets << SbcPlanet{.planetName = QStringLiteral("Mars"), .isBenefic = false};
    EXPECT_EQ(sbcPointStatus(p).tag, QStringLiteral("Mixed Vedha"));
    p.vedhaPlanets.removeFirst();
    EXPECT_EQ(sbcPointStatus(p).tag, QStringLiteral("Afflicted"));
    // No Moon, no janma nakshatra: never a sample name.
    EXPECT_EQ(sarvatobhadraView(emptyChart(), QString()).janma, QStringLiteral("—"));
    // A Moon without nakshatra text is named from its longitude (Taurus 21.7° is Rohini).
    EXPECT_EQ(sarvatobhadraView(normalChart(), QString()).janma, QStringLiteral("Rohini (1)"));
    EXPECT_FALSE(sarvatobhadraView(emptyChart(), QString()).valid());
}

TEST(SarvatobhadraTab, OpensOnKrittikaAndFollowsTaps)
{
    ShownTab shown;
    SarvatobhadraChakraTab &w = shown.w;
    EXPECT_FALSE(w.liveMode());
    EXPECT_EQ(w.selectedCell(), (SbcGridPoint{0, 1}));
    auto *head = w.findChild<QLabel *>(QStringLiteral("sbcSelectedText"));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->text().endsWith(QStringLiteral("(1, 2) — ") + SarvatobhadraCalculator::grid()[0][1].label));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("sbcTypeBadge"))->text(), QStringLiteral("NAKSHATRA"));
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sarvatobhadra_1280")));

    {
        auto *points = w.findChild<ScenePanel *>(QStringLiteral("sbcPoints"));
        ASSERT_NE(points, nullptr);
        const QRectF karma = points->hitRect(QStringLiteral("point1")); // Karma nakshatra
        ASSERT_FALSE(karma.isEmpty());
        QTest::mouseClick(points, Qt::LeftButton, {}, karma.center().toPoint());
    }
    settle();
    const SarvatobhadraView v = sarvatobhadraView(normalChart(), QStringLiteral("Kavya"));
    EXPECT_EQ(w.selectedCell(), (SbcGridPoint{v.points[1].row, v.points[1].column}));

    w.setVedhaFilter(QStringLiteral("Moon"));
    settle();
    auto *pill = w.findChild<QLabel *>(QStringLiteral("sbcRayPill"));
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->text(), QStringLiteral("Ray: Moon (Benefic)"));
    w.setShowRays(false);
    w.setLiveMode(true); // no client: the natal planets stay, the mode says live
    settle();
    EXPECT_TRUE(w.liveMode());
    EXPECT_FALSE(w.loading());
    w.resize(1920, 1080);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sarvatobhadra_1920")));
}

TEST(SarvatobhadraTab, EmptyStateForUnusableCharts)
{
    ThemeScope theme;
    for (const KundliResult &c : {emptyChart(), outOfRangeChart()}) {
        SarvatobhadraChakraTab w(c, native(""), nullptr);
        w.resize(1280, 720);
        w.show();
        EXPECT_NE(w.findChild<QWidget *>(QStringLiteral("sbcEmpty")), nullptr);
        EXPECT_EQ(w.findChild<SceneWidget *>(), nullptr);
        EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sarvatobhadra_empty")));
    }
}


// A filter, the rays switch and a selected cell only change what is shown:
// the planets, rays and points are worked out once and the grid stays;
// the filter lets through only its planet's rays.
TEST(SarvatobhadraTab, TapsKeepTheGridAndWorkTheSkyOutOnce)
{
    ShownTab shown;
    SarvatobhadraChakraTab &w = shown.w;
    auto *canvas = w.findChild<SceneWidget *>(QStringLiteral("sbcCanvas"));
    auto *points = w.findChild<ScenePanel *>(QStringLiteral("sbcPoints"));
    ASSERT_TRUE(canvas && points);
    const auto lines = [canvas] { return itemsOf<scene::Line>(canvas->sceneNow()).size(); };
    const size_t allRays = lines();
    w.setVedhaFilter(QStringLiteral("Moon"));
    settle();
    const size_t moonRays = lines();
    EXPECT_LT(moonRays, allRays);
    w.setShowRays(false);
    settle();
    EXPECT_LT(lines(), moonRays);
    w.selectCell({4, 4});
    settle();
    EXPECT_EQ(w.analysisRuns(), 1);
    EXPECT_EQ(w.findChild<SceneWidget *>(QStringLiteral("sbcCanvas")), canvas);
    EXPECT_EQ(w.findChild<ScenePanel *>(QStringLiteral("sbcPoints")), points);
    EXPECT_FALSE(w.findChild<QCheckBox *>(QStringLiteral("sbcRays"))->isChecked());
    EXPECT_EQ(w.findChild<QComboBox *>(QStringLiteral("sbcFilter"))->currentData().toString(), QStringLiteral("Moon"));
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("sbcSelectedText"))->text().contains(QStringLiteral("(5, 5)")));
    EXPECT_EQ(w.findChildren<QLabel *>(QStringLiteral("sbcSelectedText")).size(), 1) << "the old inspector is gone";
}

} // namespace
