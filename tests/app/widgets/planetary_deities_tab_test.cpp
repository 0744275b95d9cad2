/*
 * Tests the deity table from the division arithmetic up to the painted tab. The model tests turn a
 * chart and a division name into rows, headers and an optional ascendant card, and probe the first
 * and last parts of a sign, where the reading direction matters. The widget tests choose divisions
 * through the combo box or setDivision and read the result back from the painted scene.
 * Application font, language and translation set-up are shared by the whole process, so the tests
 * that change them put them back at the end.
 */
#include "widgets/modules/planetary_deities/planetary_deities_tab.h"
#include "support/waits.h"

#include "support/chart_fixtures.h"
#include "support/offline_translations.h"
#include "support/shown_texts.h"
#include "services/translation_service.h"
#include "support/view_shot.h"
#include "utils/app_theme.h"
#include "utils/astro_calc.h"
#include "widgets/modules/planetary_deities/planetary_deities_tab_model.h"
#include "services/translation_service.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoroTask>
#include <QPointer>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QCoroTask>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// Keeps the scene's own order, so comparing two lists detects moved texts as well as changed ones.
QStringList _sceneTexts(const scene::Scene &sc)
{
    QStringList out;
    for (const scene::Text *t : sc.texts())
        out << t->text;
    return out;
}

} // namespace

TEST(PlanetaryDeitiesModel, AscendantDeitiesAtTheEdges)
{
    // A D60 part spans 0.5° and a D10 part 3°; odd signs count the entries forward and even signs
    // backward. At 16.0° in sign 3, five whole parts have passed, which gives entry 6. At 13.0° in
    // sign 4, four have passed, and 10 - 4 is entry 6 again, so both cases name Maruta.
    const struct {
        int sign;
        double degree;
        const char *division, *deity, *nature;
    } cases[] = {
        {1, 0.2, "D60", "Ghora", "Krura"},          // odd sign, first part: entry 1
        {2, 0.2, "D60", "Chandrarekha", "Saumya"},  // even sign, first part: entry 60
        {1, 29.9, "D60", "Chandrarekha", "Saumya"}, // odd sign, last part: entry 60
        {1, 29.9, "D10", "Ananta", "Saumya"},
        {3, 16.0, "D10", "Maruta", "Neutral"}, // entry 6 forward
        {4, 13.0, "D10", "Maruta", "Neutral"}, // entry 5 reverse
        {4, 1.0, "D10", "Ananta", "Saumya"},
        {7, 12.5, "D1", "Brahma", "Saumya"},
    };
    for (const auto &c : cases) {
        const PlanetaryDeitiesView v = planetaryDeitiesView(chartOf(c.sign, c.degree, {}), c.division);
        // Row 0 is the ascendant, the only body needed here, so the charts are made without
        // planets. The two asserts guard the index and the optional that the next lines read.
        ASSERT_FALSE(v.rows.isEmpty());
        ASSERT_TRUE(v.rows[0].deity.has_value());
        EXPECT_EQ(v.rows[0].deity->name, QString::fromLatin1(c.deity)) << c.sign << " " << c.degree << " " << c.division;
        EXPECT_EQ(deityNatureLabel(v.rows[0].deity->nature), QString::fromLatin1(c.nature));
    }
    const PlanetaryDeitiesView first = planetaryDeitiesView(chartOf(1, 0.2, {}), "D60");
    ASSERT_TRUE(first.ascendantCard.has_value());
    EXPECT_EQ(first.ascendantCard->part, "D60 Part: #1 of 60");
    EXPECT_EQ(first.ascendantCard->deityLine, "Deity: Ghora");
    EXPECT_FALSE(first.ascendantCard->benefic);
    EXPECT_EQ(first.ascendantCard->d1Lagna, "D1 Lagna: Aries (0.20°)");
    EXPECT_EQ(planetaryDeitiesView(chartOf(1, 29.9, {}), "D60").ascendantCard->part, "D60 Part: #60 of 60");
}

TEST(PlanetaryDeitiesModel, ColumnsAndPlanetRows)
{
    const KundliResult c = normalChart();
    const PlanetaryDeitiesView d60 = planetaryDeitiesView(c, "D60");
    EXPECT_EQ(d60.headers, (QStringList{"Body", "D1 Sign", "D60 Sign", "Deity"}));
    const PlanetaryDeitiesView d10 = planetaryDeitiesView(c, "D10");
    // Only D60 brings the ascendant card; the other two divisions leave it unset.
    EXPECT_FALSE(d10.ascendantCard.has_value());
    EXPECT_EQ(d10.headers.size(), 4);
    const PlanetaryDeitiesView d1 = planetaryDeitiesView(c, "D1");
    EXPECT_FALSE(d1.ascendantCard.has_value());
    // In D1 the division sign would repeat the D1 sign, so that column is dropped and three
    // headers remain.
    EXPECT_EQ(d1.headers, (QStringList{"Body", "D1 Sign", "Deity"}));
    // One row for the ascendant and then one for each planet of the chart, in chart order. The Sun
    // is read at index 2 because another body comes before it in this chart.
    ASSERT_EQ(d1.rows.size(), 1 + c.planets.size());
    EXPECT_EQ(d1.rows[2].body, "Sun");
    EXPECT_EQ(d1.rows[2].deity->name, "Shiva/Agni");
    EXPECT_FALSE(d1.rows.last().deity.has_value()); // Uranus has no D1 deity
    // A body without a deity still has its row, with "-" painted in the deity cell.
    EXPECT_TRUE(_sceneTexts(deityTableScene(deityTable(d1), 700)).contains("-"));

    // Sun at 3.2° Capricorn (even): D60 part k = 6 read from the end, entry 54.
    EXPECT_EQ(d60.rows[2].deity->number, 54);
    EXPECT_EQ(d60.rows[2].deity->name, "Saumya");
    // Capricorn starts at 9 × 30 = 270°, and vargaSign takes the full zodiac longitude, not the
    // degree within the sign.
    EXPECT_EQ(d60.rows[2].divisionSign, signNameOfNumber(vargaSign(60, 270 + 3.2)));

    // A planet at exactly 0° Aries without a full longitude is left out.
    const KundliResult zero = chartOf(1, 10, {chartPlanet("Mars", 1, 0.0, 1), chartPlanet("Venus", 2, 1.0, 1)});
    const PlanetaryDeitiesView z = planetaryDeitiesView(zero, "D60");
    // The ascendant and Venus: the Mars row is gone altogether, not left blank, so Venus moves up
    // to index 1.
    ASSERT_EQ(z.rows.size(), 2);
    EXPECT_EQ(z.rows[1].body, "Venus");

    // An unusable ascendant names no signs and no deity.
    const PlanetaryDeitiesView o = planetaryDeitiesView(outOfRangeChart(), "D60");
    // The ascendant row itself remains when the sign is out of range; only its deity and the card
    // are missing.
    EXPECT_FALSE(o.rows[0].deity.has_value());
    EXPECT_FALSE(o.ascendantCard.has_value());
}

TEST(PlanetaryDeitiesTabWidget, DivisionChoiceStaysWithANewChart)
{
    ThemeScope theme;
    PlanetaryDeitiesTab tab(normalChart());
    tab.resize(1280, 720);
    tab.show();
    EXPECT_EQ(tab.division(), "D60");
    EXPECT_NE(tab.findChild<QWidget *>("d60AscendantCard"), nullptr);
    auto *combo = tab.findChild<QComboBox *>("divisionChoice");
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    // QComboBox does not emit activated when the index is set from code, so the signal is sent by
    // hand to act as a user's choice.
    emit combo->activated(1);
    EXPECT_EQ(tab.division(), "D10");
    // A widget given to deleteLater is still found by findChild until its deferred delete is
    // handled. Without this line the old card could be found although the tab had already let it
    // go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tab.findChild<QWidget *>("d60AscendantCard"), nullptr);
    // The empty chart comes while D10 is chosen, which shows that setChart replaces the data
    // without returning the choice to D60.
    tab.setChart(emptyChart());
    EXPECT_EQ(tab.division(), "D10");
    tab.setChart(normalChart());
    tab.setDivision("D60");
    EXPECT_TRUE(shotShowsItsTexts(&tab, "planetary_deities"));
}

// The division choice's list shows every item whole when it opens, in the
// scripts whose glyphs come from taller fonts too, and the page beside the
// sidebar at 800 holds the table and the ascendant card without scrolling
// sideways.
TEST(PlanetaryDeitiesTabWidget, ChoiceListAndPageFitWhole)
{
    ThemeScope theme;
    // In the application's own font.
    const QFont appFont = QApplication::font();
    QApplication::setFont(AppTheme::font(14));
    TranslationService &tr = TranslationService::instance();
    for (const char *lang : {"en", "hi", "ta", "de"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        // Made anew for each language, after the switch, so the layout is measured with that
        // language's texts from the start.
        PlanetaryDeitiesTab tab(normalChart());
        tab.resize(480, 700);
        tab.show();
        test::drainEvents();
        auto *page = tab.findChild<QScrollArea *>();
        ASSERT_NE(page, nullptr);
        // A maximum of 0 means that the contents are no wider than the viewport.
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << lang;

        auto *combo = tab.findChild<QComboBox *>(QStringLiteral("divisionChoice"));
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        QAbstractItemView *list = combo->view();
        // The geometry below has meaning only once the popup is shown and laid out; the drain
        // after it lets pending layout work finish.
        ASSERT_TRUE(test::waitUntil([&] { return list->isVisible(); }, "the open list"));
        test::drainEvents();
        // Every item inside the list's viewport and the popup that holds it,
        // top to bottom, and tall enough for its text in the fonts that draw it.
        const QWidget *popup = list->window();
        // The viewport is expressed in the popup's coordinates and cut to the popup's rectangle. A
        // popup shorter than its list would hide the last items although they lie inside the
        // viewport, and the cut catches that.
        const QRect shown = QRect(list->viewport()->mapTo(popup, QPoint()), list->viewport()->size()) & popup->rect();
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            // visualRect answers in viewport coordinates, so the item is moved by the same offset
            // before the two rectangles are compared.
            const QRect item = list->visualRect(combo->model()->index(i, 0)).translated(list->viewport()->mapTo(popup, QPoint()));
            EXPECT_GE(item.top(), shown.top()) << lang << ' ' << text.toStdString();
            EXPECT_LE(item.bottom(), shown.bottom())
                << lang << ' ' << text.toStdString() << " ends at " << item.bottom() << " in a list shown to " << shown.bottom();
            // Laying out the text itself takes in the fallback fonts that its script needs. The
            // metrics of list->font() alone would miss their greater height.
            QTextLayout layout(text, list->font());
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            EXPECT_GE(item.height(), qCeil(line.height())) << lang << ' ' << text.toStdString();
        }
        combo->hidePopup();
    }
    QApplication::setFont(appFont);
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
}

// A division changes the table in place (the same panel, the page where it
// was); a language there and back leaves every text as it was, the painted
// table and the division names included.
TEST(PlanetaryDeitiesTabWidget, DivisionKeepsTheScrollAndLanguageLeavesNoOldText)
{
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    {
        // The inner block destroys the tab before the translation set-up is replaced at the end of
        // the test.
        PlanetaryDeitiesTab tab(normalChart());
        tab.resize(1280, 360);
        tab.show();
        drainEvents();
        QScrollBar *bar = tab.findChild<QScrollArea *>()->verticalScrollBar();
        // The low window forces a scrollable page. With less range than this, setValue(150) would
        // be clamped and the later comparisons with 150 would mean nothing.
        ASSERT_GT(bar->maximum(), 150);
        bar->setValue(150);
        // Used for two checks: that the panel survives, and that a later findChild returns this
        // very object and not a new one of the same name.
        const QPointer<ScenePanel> table = tab.findChild<ScenePanel *>(QStringLiteral("deityTable"));
        ASSERT_TRUE(table);
        const QStringList d60 = _sceneTexts(table->sceneNow());
        tab.setDivision(QStringLiteral("D1"));
        drainEvents();
        EXPECT_EQ(tab.findChild<ScenePanel *>(QStringLiteral("deityTable")), table.data());
        EXPECT_NE(_sceneTexts(table->sceneNow()), d60);
        EXPECT_EQ(tab.findChild<QWidget *>(QStringLiteral("d60AscendantCard")), nullptr);
        tab.setDivision(QStringLiteral("D60"));
        drainEvents();
        EXPECT_EQ(_sceneTexts(table->sceneNow()), d60);
        EXPECT_EQ(bar->value(), 150);

        auto *combo = tab.findChild<QComboBox *>(QStringLiteral("divisionChoice"));
        // The three division names are added by hand, because the texts of a closed combo box's
        // other items are not on the page. The same list is built again by the lambda below, so
        // the final comparison covers both.
        const QStringList english = shownTexts(&tab) << combo->itemText(0) << combo->itemText(1) << combo->itemText(2);
        const auto now = [&] { return shownTexts(&tab) << combo->itemText(0) << combo->itemText(1) << combo->itemText(2); };
        QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
        // Waits for the choices and the painted table together, since one may be translated before
        // the other.
        ASSERT_TRUE(waitUntil([&] { return combo->itemText(2) != QStringLiteral("D1 (Rasi)") && _sceneTexts(table->sceneNow()) != d60; },
                              "the choices and the table in Hindi"));
        EXPECT_EQ(bar->value(), 150);
        QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
        ASSERT_TRUE(waitUntil([&] { return now() == english; }, "every text back in English"));
        EXPECT_EQ(bar->value(), 150);
    }
    // Default seams end the use of the offline translations, so later tests do not inherit them.
    TranslationService::configure(TranslationService::Seams{});
}
