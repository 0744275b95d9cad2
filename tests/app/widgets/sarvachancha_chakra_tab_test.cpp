// The Sarvachancha wheel: slices by house or sign, its press test, the
// kakshya rows, and the view over usable and unusable charts.
#include "support/offline_translations.h"
#include "services/assets.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "utils/ashtakvarga_calculator.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab_model.h"
#include "widgets/scene_widget.h"

#include <QComboBox>
#include <QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// Runs pending events, then delivers deferred deletions explicitly, because processEvents() alone
// does not carry out a deleteLater() made outside a running event loop. Without the second call,
// findChild could still return a replaced widget.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Moves only the ascendant, to sign 5; the rest of the chart stays as in normalChart().
KundliResult leoRising()
{
    KundliResult c = normalChart();
    c.ascendantSignNo = 5;
    return c;
}

TEST(SarvachanchaView, SlicesFollowTheOrientation)
{
    // Slices count from 0 while signs and houses count from 1. With the flag true, slice 0 is the
    // ascendant's sign, so slice 1 is sign 6.
    const SarvachanchaView h = sarvachanchaView(leoRising(), true, 0, QStringLiteral("Jupiter"));
    EXPECT_EQ(h.sign, 5);
    EXPECT_EQ(h.house, 1);
    EXPECT_EQ(h.signOfSlice(1), 6);
    // With the flag false, slice 0 is Aries whatever the ascendant, and its house is counted from
    // Leo: (1 - 5 + 12) % 12 + 1 = 9.
    const SarvachanchaView n = sarvachanchaView(leoRising(), false, 0, QStringLiteral("Jupiter"));
    EXPECT_EQ(n.sign, 1);
    EXPECT_EQ(n.house, 9);
}

TEST(SarvachanchaView, KakshyaBinduRowsNumberThePlanetsBindus)
{
    const KundliResult c = normalChart();
    for (const QString &planet : avPlanets())
        for (int slice = 0; slice < 12; ++slice) {
            const SarvachanchaView v = sarvachanchaView(c, false, slice, planet);
            int rows = 0;
            // A row with a bindu adds one and a row without adds nothing, so the sum can be
            // compared with the planet's own count for that sign.
            for (const KakshyaRow &k : v.kakshyas) rows += k.bindu;
            // The bindus are stored by sign from index 0, hence sign - 1.
            EXPECT_EQ(rows, v.av.bavOf(planet)->bindus[v.sign - 1]) << planet.toStdString() << " " << slice;
        }
    // The contribution tables take only a planet and a source, never a chart, so their sizes must
    // add up to the same 337 for everyone. A missing or repeated house in a table would change the
    // total.
    int total = 0;
    for (const QString &p : avPlanets())
        for (const char *src : {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Ascendant"})
            total += AshtakvargaCalculator::contributionHouses(p, QString::fromLatin1(src)).size();
    EXPECT_EQ(total, 337);
    // A planet without a table gives an empty list.
    EXPECT_TRUE(AshtakvargaCalculator::contributionHouses(QStringLiteral("Rahu"), QStringLiteral("Sun")).isEmpty());
}

TEST(SarvachanchaView, BandsAndPeak)
{
    struct Case { int p; QRgb c; const char *text; };
    // The values stand on both sides of each limit: 30 is the strongest band, 28 and 29 are
    // strong, 25 and 27 are middle, and 24 is weak.
    const Case cases[] = {{30, AppTheme::chanchaStrongest, "Ati-Balavan (Exceptionally Auspicious)"}, {29, AppTheme::chanchaStrong, "Balavan (Strong & Productive)"},
                          {28, AppTheme::chanchaStrong, "Balavan (Strong & Productive)"},          {27, AppTheme::chanchaMiddle, "Madhyama"},
                          {25, AppTheme::chanchaMiddle, "Madhyama"},                               {24, AppTheme::chanchaWeak, "Alpa-Bala (Weak / Needs Remedies)"}};
    for (const Case &c : cases) {
        EXPECT_EQ(sarvachanchaBand(c.p).color, c.c) << c.p;
        EXPECT_EQ(sarvachanchaBand(c.p).potency, QString::fromLatin1(c.text)) << c.p;
    }
    const SarvachanchaView v = sarvachanchaView(normalChart(), true, 0, QStringLiteral("Jupiter"));
    for (int s = 1; s <= 12; ++s) {
        EXPECT_LE(v.av.sav[s - 1], v.peakPoints);
        if (v.av.sav[s - 1] == v.peakPoints) {
            // When several signs share the peak, peakSign may not come after any of them, so the
            // lowest-numbered one wins a tie.
            EXPECT_GE(s, v.peakSign);
        }
    }
    // A number beyond the twelve houses still gets a plain title.
    EXPECT_EQ(sarvachanchaBhavaTitle(13), QStringLiteral("Bhava 13"));
}

TEST(SarvachanchaScene, PressesFindTheirSliceAndSkipTheHub)
{
    const double W = 560;
    // Turns an angle and a distance from the centre into a point. Screen y grows downward, so -90
    // degrees is the top, and subtracting from it goes counter-clockwise: 90 lands on the left.
    const auto at = [&](double degCcwFromTop, double dist) {
        const double a = -M_PI / 2 - degCcwFromTop * M_PI / 180;
        return QPointF(W / 2 + dist * std::cos(a), W / 2 + dist * std::sin(a));
    };
    // Each slice spans 30 degrees, so 15 is the middle of slice 0, -15 wraps to the middle of
    // slice 11, and 105 falls in slice 3, from 90 to 120.
    EXPECT_EQ(sarvachanchaSliceAt(at(15, 100), W), 0);
    EXPECT_EQ(sarvachanchaSliceAt(at(-15, 100), W), 11);
    EXPECT_EQ(sarvachanchaSliceAt(at(105, 100), W), 3);
    // The hub includes its edge: a distance of exactly 30 selects nothing, while 30.01 already
    // belongs to the slice. On the outside the limit is the radius, W / 2 = 280, so 280.5 misses.
    EXPECT_EQ(sarvachanchaSliceAt(at(15, 30), W), std::nullopt);
    EXPECT_EQ(sarvachanchaSliceAt(at(15, 30.01), W), 0);
    EXPECT_EQ(sarvachanchaSliceAt(at(15, W / 2 + 0.5), W), std::nullopt);
    // The scene writes ring numbers at size 10 from d ≥ 20, else 8.
    const SarvachanchaView v = sarvachanchaView(normalChart(), true, 0, QStringLiteral("Jupiter"));
    // Returns the size of the first text in the scene, which is a ring number. A scene without
    // texts gives 0, which matches neither expected size.
    const auto ringSize = [&](double side) {
        for (const scene::Text *t : sarvachanchaScene(sarvachanchaWheel(v), side).texts()) return t->pixelSize;
        return 0.0;
    };
    EXPECT_EQ(ringSize(560), 10);
    EXPECT_EQ(ringSize(410), 8);
    // Slice 0's first ring (the Sun's) holds the Sun's bindus in the ascendant's sign.
    const scene::Scene s = sarvachanchaScene(sarvachanchaWheel(v), W);
    EXPECT_EQ(s.texts().front()->text, QString::number(v.av.bavs[0].bindus[v.sign - 1]));
}

// The wheel's sign names and hub line: English two- and three-letter forms,
// or the labels of the interface language when the tab hands them in.
TEST(SarvachanchaScene, SignLabelsAndHubFollowTheLanguage)
{
    // Collects the texts in scene order; get_if gives null for the other kinds of item, which are
    // skipped.
    const auto texts = [](const scene::Scene &s) {
        QStringList out;
        for (const auto &item : s.items)
            if (const auto *t = std::get_if<scene::Text>(&item)) out << t->text;
        return out;
    };
    // Not const, because the labels are replaced below. Each change needs a new
    // sarvachanchaWheel(v), as a wheel already made keeps what it was built from.
    SarvachanchaView v = sarvachanchaView(leoRising(), true, 0, QStringLiteral("Jupiter"));
    const QStringList english = texts(sarvachanchaScene(sarvachanchaWheel(v), 560));
    EXPECT_TRUE(english.contains(QStringLiteral("Le")));
    EXPECT_TRUE(english.contains(QStringLiteral("Lagna: Leo")));
    // Twelve labels in sign order from Aries, so the Leo ascendant takes the fifth.
    v.signLabels = {"मेष", "वृष", "मिथुन", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चिक", "धनु", "मकर", "कुंभ", "मीन"};
    // The ascendant's label from signLabels replaces %1, which gives the hub line expected below.
    v.lagnaLabel = QStringLiteral("लग्न: %1");
    const QStringList hindi = texts(sarvachanchaScene(sarvachanchaWheel(v), 560));
    EXPECT_TRUE(hindi.contains(QStringLiteral("वृश्चिक")));
    EXPECT_TRUE(hindi.contains(QStringLiteral("लग्न: सिंह")));
    // QStringList::contains compares whole entries, so this looks for a text that is exactly "Le",
    // not for one containing it.
    EXPECT_FALSE(hindi.contains(QStringLiteral("Le")));
    // Long names on the slices at the sides stay inside the picture.
    v.signLabels = {"Widder", "Stier", "Zwillinge", "Krebs", "Löwe", "Jungfrau", "Waage", "Skorpion", "Schütze",
                    "Steinbock", "Wassermann", "Fische"};
    // The small side leaves the long names the least room, so both sizes are tried.
    for (const double side : {300.0, 560.0}) {
        const scene::Scene wheel = sarvachanchaScene(sarvachanchaWheel(v), side);
        for (const scene::Text *t : wheel.texts()) {
            const QRectF box = scene::textBox(*t, scene::defaultTextMeasure());
            EXPECT_TRUE(QRectF(0, 0, side, side).contains(box)) << t->text.toStdString() << " at " << side;
        }
    }
}

TEST(SarvachanchaTab, OrientationKeepsTheSliceAndEmptyChartsExplain)
{
    ThemeScope theme;
    SarvachanchaChakraTab w(leoRising());
    w.resize(1280, 720);
    w.show();
    EXPECT_TRUE(w.houseOriented());
    EXPECT_EQ(w.kakshyaPlanet(), QStringLiteral("Jupiter"));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("scBhavaTitle"))->text(), QStringLiteral("★ House 1: Leo"));
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sarvachancha_1280")));
    w.findChild<QPushButton *>(QStringLiteral("scNatural"))->click();
    // The title card is replaced after the click, so the old one has to be deleted before it is
    // looked up by name again.
    settle();
    // The slice index is kept, not the sign: slice 0 was Leo in house 1 and becomes Aries in house
    // 9.
    EXPECT_EQ(w.selectedSlice(), 0);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("scBhavaTitle"))->text(), QStringLiteral("★ House 9: Aries"));
    w.resize(1920, 1080);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("sarvachancha_1920")));

    // Both unusable charts must show the explanation and no wheel at all; the search for a
    // SceneWidget has no name, so any would count.
    for (const KundliResult &c : {emptyChart(), outOfRangeChart()}) {
        SarvachanchaChakraTab e(c);
        e.resize(1280, 720);
        e.show();
        EXPECT_NE(e.findChild<QWidget *>(QStringLiteral("scEmpty")), nullptr);
        EXPECT_EQ(e.findChild<SceneWidget *>(), nullptr);
        EXPECT_TRUE(shotShowsItsTexts(&e, QStringLiteral("sarvachancha_empty")));
    }
}

TEST(SarvachanchaTab, KakshyaPickerShowsTranslatedNamesAndSelectsByTheEnglishName)
{
    // The offline translations go in before the language is changed, and the tab is built after
    // both, so its names are already Hindi.
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    ThemeScope theme;
    SarvachanchaChakraTab w(leoRising());
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("scKakshyaPlanet"));
    ASSERT_NE(combo, nullptr);
    // Each entry shows a translated name but carries the English one as its data, which is what
    // the tab selects by.
    EXPECT_EQ(combo->currentData().toString(), QStringLiteral("Jupiter"));
    const int saturn = combo->findData(QStringLiteral("Saturn"));
    // findData() returns -1 when nothing matches, and such an index must not reach the signal
    // below.
    ASSERT_GE(saturn, 0);
    EXPECT_NE(combo->itemText(saturn), QStringLiteral("Saturn"));
    // activated is the signal for a user's pick; setCurrentIndex() would not send it, so the test
    // emits it directly.
    emit combo->activated(saturn);
    settle();
    EXPECT_EQ(w.kakshyaPlanet(), QStringLiteral("Saturn"));
    // The seams belong to the whole process, so default ones replace those used by this test.
    TranslationService::configure(TranslationService::Seams{});
}


// A slice, an orientation or a kakshya planet only changes what is shown:
// the bindus are counted once, the wheel and the page stay, and only the
// selected slice's cards are made again.
TEST(SarvachanchaTab, TapsKeepThePageAndCountTheBindusOnce)
{
    ThemeScope theme;
    SarvachanchaChakraTab w(leoRising());
    w.resize(1280, 720);
    w.show();
    settle();
    // The pointers are taken before the taps, so that comparing them afterwards shows whether the
    // wheel was kept or rebuilt.
    auto *wheel = w.findChild<SceneWidget *>(QStringLiteral("scWheel"));
    auto *natural = w.findChild<QPushButton *>(QStringLiteral("scNatural"));
    ASSERT_TRUE(wheel && natural);
    EXPECT_FALSE(natural->isChecked());
    natural->click();
    w.selectSlice(3);
    w.setKakshyaPlanet(QStringLiteral("Saturn"));
    settle();
    // The single run is the one made for the new tab; the three changes add none.
    EXPECT_EQ(w.analysisRuns(), 1);
    EXPECT_EQ(w.findChild<SceneWidget *>(QStringLiteral("scWheel")), wheel);
    EXPECT_TRUE(natural->isChecked());
    EXPECT_FALSE(w.findChild<QPushButton *>(QStringLiteral("scBhava"))->isChecked());
    // Natural order: slice 3 is Cancer, the 12th house from Leo.
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("scBhavaTitle"))->text(), QStringLiteral("★ House 12: Cancer"));
    // The picker must follow a planet set from code, not only one picked by hand.
    EXPECT_EQ(w.findChild<QComboBox *>(QStringLiteral("scKakshyaPlanet"))->currentData().toString(), QStringLiteral("Saturn"));
    EXPECT_EQ(w.findChildren<QLabel *>(QStringLiteral("scBhavaTitle")).size(), 1) << "the old card is gone";
}

} // namespace
