#include "widgets/scene_panel.h"
#include "support/waits.h"

#include "support/view_shot.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;

TEST(ScenePanelText, ElidedFitsItsRoom)
{
    test::ThemeScope theme;
    const QString text = QStringLiteral("Marriage, Spouse, Dharma and the Strength of the Soul");
    const double whole = panel::textWidth(text, 12, 400);
    const struct {
        double room;
        bool cut;
    } cases[] = {{whole + 1, false}, {whole - 1, true}, {whole / 2, true}, {1, true}};
    for (const auto &c : cases) {
        const QString shown = panel::elided(text, c.room, 12, 400);
        if (!c.cut) {
            EXPECT_EQ(shown, text);
            continue;
        }
        EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << c.room;
        EXPECT_TRUE(text.startsWith(shown.chopped(1))) << c.room;
        EXPECT_GE(shown.size(), 2) << c.room; // never the ellipsis alone
        if (c.room > 40) {
            EXPECT_LE(panel::textWidth(shown, 12, 400), c.room) << c.room;
            // As long as fits: one more letter would not.
            EXPECT_GT(panel::textWidth(text.left(shown.size()) + QStringLiteral("…"), 12, 400), c.room) << c.room;
        }
    }
}

// Painted buttons: a press inside a target calls it with its key, a press
// beside it calls nothing, and a relayout picks up what the layout reads.
TEST(ScenePanelHits, PressesReachTheirTargets)
{
    test::ThemeScope theme;
    QString label = QStringLiteral("one");
    ScenePanel p([&label](double w) {
        scene::Scene sc;
        sc.size = QSizeF(w, 60);
        sc.add(panel::textItem(label, QPointF(10, 30), scene::Anchor::CenterLeft, 12, 400, 0xFF000000));
        return sc;
    });
    QStringList pressed;
    p.setHits([](double w) { return QList<ScenePanel::Hit>{{QRectF(0, 0, w / 2, 60), "left"}, {QRectF(w / 2, 0, w / 2, 30), "right"}}; },
              [&](const QString &k) { pressed << k; });
    p.resize(200, 60);
    p.show();
    EXPECT_EQ(p.hitRect("right"), QRectF(100, 0, 100, 30));
    EXPECT_TRUE(p.hitRect("none").isEmpty());
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(150, 10));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(150, 50)); // below the right target
    EXPECT_EQ(pressed, (QStringList{"left", "right"}));
    EXPECT_EQ(p.sceneNow().texts().front()->text, "one");
    label = QStringLiteral("two");
    EXPECT_EQ(p.sceneNow().texts().front()->text, "one"); // kept for the width it was laid out for
    p.relayout();
    EXPECT_EQ(p.sceneNow().texts().front()->text, "two");
}

// Wrapping breaks where the whole line stops fitting: every line fits its
// width (a lone word may not), and the next word would not have fitted. The
// measured height and the painted lines agree, asked again or not.
TEST(ScenePanelText, WrapBreaksWhereTheWholeLineStops)
{
    test::ThemeScope theme;
    const QString text = QStringLiteral("Auspicious Angular Pillars: Kendras (1, 4, 7, 10) host Ketu, Sun, Jupiter, Rahu and "
                                        "Trikonas (5, 9) host Mercury. These placements form the structural backbone of "
                                        "this divisional chart, ensuring tangible realization of its themes.");
    for (const auto &[px, weight] : {std::pair{12.0, 400}, std::pair{15.0, 700}}) {
        for (double width = 60; width <= 520; width += 13) {
            scene::Scene sc;
            const double h = panel::addWrapped(sc, text, QPointF(0, 0), width, px, weight, 0xFF000000, 0);
            EXPECT_DOUBLE_EQ(h, panel::wrappedHeight(text, width, px, weight, 0)) << width;
            const std::vector<const scene::Text *> lines = sc.texts();
            QStringList words;
            for (const scene::Text *t : lines) {
                if (t->text.contains(' ')) {
                    EXPECT_LE(panel::textWidth(t->text, px, weight), width) << width << " " << t->text.toStdString();
                }
                words << t->text;
            }
            EXPECT_EQ(words.join(' '), text) << width;
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                const QString longer = lines[i]->text + ' ' + lines[i + 1]->text.section(' ', 0, 0);
                EXPECT_GT(panel::textWidth(longer, px, weight), width) << width << " " << longer.toStdString();
            }
        }
    }
}

// Painting a part: texts that reach into it are drawn, even when most of
// their box lies outside; the others are left out.
TEST(ScenePanelPaint, TextsReachingTheVisiblePartAreDrawn)
{
    test::ThemeScope theme;
    scene::Scene sc;
    sc.size = QSizeF(200, 300);
    sc.add(panel::textItem(QStringLiteral("Inside"), QPointF(10, 110), scene::Anchor::TopLeft, 14, 700, 0xFF000000));
    sc.add(panel::textItem(QStringLiteral("Across"), QPointF(10, 92), scene::Anchor::TopLeft, 14, 700, 0xFF000000));
    sc.add(panel::textItem(QStringLiteral("Far"), QPointF(10, 250), scene::Anchor::TopLeft, 14, 700, 0xFF000000));
    const auto inkRows = [&](const QRectF &visible) {
        QImage img(200, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        scene::paint(p, sc, visible);
        p.end();
        QList<int> rows;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) < 128) {
                    rows << y;
                    break;
                }
        return rows;
    };
    const QList<int> all = inkRows(QRectF());
    const QList<int> part = inkRows(QRectF(0, 100, 200, 50));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](int y) { return y > 240; })); // the far text, when all is painted
    EXPECT_FALSE(std::any_of(part.begin(), part.end(), [](int y) { return y > 240; }));
    for (int y : all)
        if (y >= 100 && y < 150) {
            EXPECT_TRUE(part.contains(y)) << y; // what shows in the part is the same
        }
}

// Layouts ask the size hint's width and the real one in turn: both stay laid
// out until a relayout, after which neither shows what it showed before.
TEST(ScenePanelLayout, TwoWidthsKeptUntilRelayout)
{
    int layouts = 0;
    QString label = QStringLiteral("one");
    ScenePanel p([&](double w) {
        ++layouts;
        scene::Scene sc;
        sc.size = QSizeF(w, w / 10);
        sc.add(panel::textItem(label, QPointF(0, 0), scene::Anchor::TopLeft, 12, 400, 0xFF000000));
        return sc;
    });
    for (int w : {300, 600, 300, 600, 300})
        EXPECT_EQ(p.heightForWidth(w), w / 10);
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(p.heightForWidth(450), 45);
    EXPECT_EQ(layouts, 3);
    label = QStringLiteral("two");
    p.relayout();
    for (int w : {300, 450}) {
        p.resize(w, 40);
        EXPECT_EQ(p.sceneNow().texts().front()->text, "two") << w;
    }
}

// A layout pass asks for the size hint's width and the real one in turn:
// each width is laid out once until the inputs change.
TEST(ScenePanelCache, WidthsAskedInTurnAreLaidOutOnce)
{
    int layouts = 0;
    ScenePanel p([&layouts](double w) {
        ++layouts;
        scene::Scene sc;
        sc.size = QSizeF(w, 10000 / w);
        return sc;
    });
    for (int round = 0; round < 3; ++round)
        for (int w : {600, 900, 1200})
            EXPECT_EQ(p.heightForWidth(w), int(std::ceil(10000.0 / w)));
    EXPECT_EQ(layouts, 3);
    p.relayout();
    p.heightForWidth(900);
    EXPECT_EQ(layouts, 4);
}

// A text whose glyphs come partly from a taller fallback font ("→", Tamil,
// Devanagari) gets a box that holds all of them: painted into its box it
// shows every pixel it shows unbounded, and no ink falls outside the box.
TEST(ScenePanelText, BoxesHoldTheGlyphsOfFallbackFonts)
{
    test::ThemeScope theme;
    // The fallbacks as the application installs them before any font is made;
    // a weight no other test uses, so its fonts are made after them too.
    AppTheme::installScriptFallbacks();
    constexpr int kWeight = 450;
    const QString texts[] = {QStringLiteral("12 Mar 2024  →  05 Sep 2030"), QStringLiteral("02 Aug → 15 Sep"),
                             QStringLiteral("சனி மகா தசை"), QStringLiteral("अश्विनी नक्षत्र"),
                             QStringLiteral("Plain Latin text")};
    const auto dark = [](const QImage &img) {
        int n = 0;
        QRect ink;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) < 160) {
                    ++n;
                    ink |= QRect(x, y, 1, 1);
                }
        return std::pair{n, ink};
    };
    for (const QString &s : texts) {
        for (const double px : {11.0, 12.0, 13.0}) {
            const scene::Text t = panel::textItem(s, QPointF(10, 10), scene::Anchor::TopLeft, px, kWeight, 0xFF000000);
            scene::Scene sc;
            sc.size = QSizeF(400, 80);
            sc.add(t);
            QImage boxed(400, 80, QImage::Format_RGB32), free(400, 80, QImage::Format_RGB32);
            boxed.fill(Qt::white);
            free.fill(Qt::white);
            QPainter p(&boxed);
            scene::paint(p, sc);
            p.end();
            // The same text laid out by itself, unbounded, where the box starts.
            QPainter q(&free);
            q.setRenderHint(QPainter::TextAntialiasing);
            q.setPen(Qt::black);
            QFont f = AppTheme::font(qRound(px), kWeight);
            f.setPixelSize(qRound(px));
            QTextLayout layout(s, f);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            layout.draw(&q, QPointF(10, 10));
            q.end();
            const auto [boxedInk, inkRect] = dark(boxed);
            const auto [freeInk, freeRect] = dark(free);
            EXPECT_GT(freeInk, 0) << s.toStdString();
            EXPECT_GE(boxedInk, freeInk * 0.98) << s.toStdString() << " at " << px << " px loses glyphs";
            const QRectF box = scene::textBox(t, scene::defaultTextMeasure());
            EXPECT_LE(freeRect.bottom(), box.bottom() + 0.5) << s.toStdString() << " at " << px << " px";
        }
    }
}

// A line in italics is measured in the italic face that draws it, not in
// the upright one, whose letters are wider: its box is as wide as its glyphs.
TEST(ScenePanelText, ItalicLinesAreMeasuredInItalics)
{
    test::ThemeScope theme;
    const QString line = QStringLiteral("Karma cannot be neutralized by passive ornaments alone.");
    for (const double px : {12.0, 13.0}) {
        scene::Text t = panel::textItem(line, QPointF(0, 0), scene::Anchor::TopLeft, px, 400, 0xFF000000);
        t.italic = true;
        QFont italic = AppTheme::font(int(px), 400, true);
        italic.setPixelSize(int(px));
        QTextLayout layout(line, italic);
        layout.beginLayout();
        const QTextLine l = layout.createLine();
        layout.endLayout();
        EXPECT_NEAR(scene::textBox(t, scene::defaultTextMeasure()).width(), l.naturalTextWidth(), 1.0) << px;
    }
}

// A painted table gives each column the width its widest text needs while
// the width holds them all: at its own width no sign or planet is cut, and
// its sideways panel is never narrower than that, so it scrolls rather than
// cutting a column's texts.
TEST(ScenePanelTable, ColumnsKeepTheirTextsWhole)
{
    panel::Table t;
    t.headers = {QStringLiteral("Planet"), QStringLiteral("From Sign"), QStringLiteral("Aspect"),
                 QStringLiteral("Aspected Sign"), QStringLiteral("Aspected Planets")};
    t.weights = {1, 1, 2, 1, 1};
    t.rows = {{{QStringLiteral("Mercury")}, {QStringLiteral("Sagittarius (9)")}, {QStringLiteral("7th full aspect")},
               {QStringLiteral("Capricorn (10)")}, {QStringLiteral("Sun, Jupiter, Venus, Saturn")}},
              {{QStringLiteral("Jupiter")}, {QStringLiteral("Capricorn (10)")}, {QStringLiteral("Jupiter 9th special aspect")},
               {QStringLiteral("Virgo (6)")}, {QStringLiteral("—")}}};
    const double need = panel::tableWidth(t);
    for (const double width : {need, need + 200}) {
        const scene::Scene sc = panel::tableScene(t, width);
        for (const scene::Text *x : sc.texts())
            EXPECT_FALSE(x->text.endsWith(QStringLiteral("…"))) << x->text.toStdString() << " at " << width;
    }
    // Narrower, the texts would be cut: the panel keeps the table at its width.
    bool cut = false;
    for (const scene::Text *x : panel::tableScene(t, need * 0.6).texts())
        cut = cut || x->text.endsWith(QStringLiteral("…"));
    EXPECT_TRUE(cut);
    QWidget *holder = makePaintedTable(t, 300);
    holder->resize(int(need * 0.6), 400);
    holder->show();
    test::drainEvents();
    const auto *table = holder->findChild<ScenePanel *>(QStringLiteral("paintedTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_GE(table->width(), int(need));
    delete holder;
}

// A light grid narrower than its unwrapped texts: each text stays inside its
// column (no two texts meet), set up to a fifth smaller before it is cut with "…".
TEST(ScenePanelGrid, TextsStayInsideTheirColumns)
{
    test::ThemeScope theme;
    panel::Grid g;
    g.padX = 6;
    g.weights = {1, 1};
    g.head = {{.text = QStringLiteral("Graha"), .weight = 700}, {.text = QStringLiteral("Dignity"), .weight = 700}};
    g.rows.append({{.text = QStringLiteral("Saturn")}, {.text = QStringLiteral("Debilitated"), .weight = 700}});
    double whole = 0;
    for (const auto &[a, b] : {std::pair{QStringLiteral("Graha"), QStringLiteral("Saturn")},
                               std::pair{QStringLiteral("Dignity"), QStringLiteral("Debilitated")}})
        whole += std::max(panel::textWidth(a, 12, 700), panel::textWidth(b, 12, 700)) + 2 * g.padX;
    const struct {
        double width;
        bool smaller, cut;
    } cases[] = {{whole + 1, false, false}, {whole * 0.93, true, false}, {whole * 0.5, true, true}};
    for (const auto &c : cases) {
        const scene::Scene sc = panel::gridScene(g, c.width).scene;
        const std::vector<const scene::Text *> texts = sc.texts();
        bool smaller = false, cut = false;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QRectF box = scene::textBox(*texts[i], scene::defaultTextMeasure());
            EXPECT_LE(box.right(), c.width + 0.5) << texts[i]->text.toStdString() << " at " << c.width;
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(box.intersects(scene::textBox(*texts[j], scene::defaultTextMeasure())))
                    << texts[i]->text.toStdString() << " meets " << texts[j]->text.toStdString() << " at " << c.width;
            smaller = smaller || texts[i]->pixelSize < 11.99;
            cut = cut || texts[i]->text.endsWith(QStringLiteral("…"));
        }
        EXPECT_EQ(smaller, c.smaller) << c.width;
        EXPECT_EQ(cut, c.cut) << c.width;
    }
}

// A scene's single lines are drawn from text laid out once: they must land
// where a text drawn in its box lands, glyph for glyph, in every script and
// with a colour emoji, the first time and from the cache.
TEST(ScenePanelPaint, CachedLinesDrawAsTheirBoxes)
{
    test::ThemeScope theme;
    AppTheme::installScriptFallbacks();
    struct Case {
        const char *text;
        double px;
        int weight;
        double spacing;
    };
    const Case cases[] = {
        {"Saturn Mahadasha 2021 - 2040", 13, 400, 0},
        {"\u0936\u0928\u093f \u092e\u0939\u093e\u0926\u0936\u093e", 14.4, 700, 0},
        {"\u0b9a\u0ba9\u0bbf \u0bae\u0b95\u0bbe \u0ba4\u0b9a\u0bc8", 12, 600, 0},
        {"\U0001F319 Moon", 16, 700, 0},
        {"KENDRA", 11, 700, 1.5},
    };
    for (const Case &c : cases) {
        scene::Text t = panel::textItem(QString::fromUtf8(c.text), QPointF(10.5, 12.25), scene::Anchor::TopLeft, c.px,
                                        c.weight, 0xFF202020);
        t.letterSpacing = c.spacing;
        scene::Scene sc;
        sc.size = QSizeF(420, 60);
        sc.add(t);
        QImage want(420, 60, QImage::Format_RGB32);
        want.fill(Qt::white);
        {
            QPainter q(&want);
            QFont f = AppTheme::font(qRound(c.px), c.weight);
            f.setPixelSize(qRound(c.px));
            if (c.spacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, c.spacing);
            q.setFont(f);
            q.setPen(QColor::fromRgba(0xFF202020));
            q.drawText(scene::textBox(t, scene::defaultTextMeasure()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       t.text);
        }
        for (int pass = 0; pass < 2; ++pass) {
            QImage got(420, 60, QImage::Format_RGB32);
            got.fill(Qt::white);
            QPainter p(&got);
            scene::paint(p, sc);
            p.end();
            EXPECT_EQ(got, want) << c.text << " (pass " << pass << ")";
        }
    }
}
