// The four Ashtakavarga and chakra tabs drawn in Hindi: the phrase file in
// force, Devanagari inside the diagrams, and every label drawn.
#include "support/offline_translations.h"
#include "services/assets.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"

#include <QCoroTask>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;
using namespace vt::test;

// Draws the four tabs for two charts at two window sizes, sixteen shots in all. The check that
// each shot shows its texts lies in shotShowsItsTexts; this test only supplies the combinations.
TEST(ChakraTabsHindi, EveryTabDrawsItsTextsAtBothSizes)
{
    // The offline translations go in before the language is set, and waitFor holds the test until
    // the switch has finished, so the tabs below are constructed with Hindi already in force.
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    ThemeScope theme;
    KundliInput in;
    in.name = QStringLiteral("Kavya");
    KundliResult other = normalChart();
    // Only the ascendant's sign changes; the rest of the record stays as normalChart gives it.
    other.ascendantSignNo = 3; // a second chart: Gemini rising
    const std::pair<const char *, KundliResult> charts[] = {{"a", normalChart()}, {"b", other}};
    for (const auto &[tag, c] : charts)
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            // The suffix carries the chart tag and the width, so no two shots share a name: the
            // second chart's last tab at full size becomes "sudarshan_hi_b_1920".
            const QString suffix = QStringLiteral("_hi_%1_%2").arg(QLatin1String(tag)).arg(size.width());
            // New tabs are built for each size, so no layout is carried over from the smaller
            // window to the larger one. The order must match the names below, because the loop
            // pairs the two arrays by index.
            std::unique_ptr<QWidget> tabs[] = {std::make_unique<AshtakavargaTab>(c), std::make_unique<SarvachanchaChakraTab>(c),
                                               std::make_unique<SarvatobhadraChakraTab>(c, in, nullptr),
                                               std::make_unique<SudarshanChakraTab>(c)};
            const char *names[] = {"ashtakavarga", "sarvachancha", "sarvatobhadra", "sudarshan"};
            for (int i = 0; i < 4; ++i) {
                tabs[i]->resize(size);
                tabs[i]->show();
                EXPECT_TRUE(shotShowsItsTexts(tabs[i].get(), QString::fromLatin1(names[i]) + suffix));
            }
        }
    // EXPECT_TRUE records a failure without leaving the test, so a bad shot still reaches this
    // reset.
    TranslationService::configure(TranslationService::Seams{});
}

// Inside the diagrams every word is Hindi: the ascendant's place in the
// Ashtakavarga charts, the Sarvatobhadra cells' second lines and its points.
TEST(ChakraTabsHindi, TheDiagramsSayTheirWordsInHindi)
{
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    // English again for the tests that follow, whatever fails here.
    const std::shared_ptr<void> backToEnglish(nullptr, [](void *) { TranslationService::configure(TranslationService::Seams{}); });
    ThemeScope theme;
    KundliInput in;
    in.name = QStringLiteral("Kavya");
    const KundliResult chart = normalChart();
    // Copies the strings out, so the list stays usable after the scene it was read from is gone.
    const auto texts = [](const scene::Scene &s) {
        QStringList out;
        for (const scene::Text *t : s.texts()) out << t->text;
        return out;
    };
    // Three Latin letters in a row count as English: "Sun" is caught, while a two-letter run such
    // as "Su" passes.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));

    AshtakavargaTab av(chart);
    av.resize(1280, 720);
    av.show();
    // Work posted by resizing and showing has to run before the scene is read.
    test::drainEvents();
    auto *sav = av.findChild<SceneWidget *>(QStringLiteral("avSavChart"));
    ASSERT_NE(sav, nullptr);
    const QStringList savTexts = texts(sav->sceneNow());
    // Exactly one text may carry the mark: none means the ascendant is unmarked, two that it is
    // marked twice. The leading space in the pattern means the word must follow other text in the
    // same string.
    EXPECT_EQ(savTexts.filter(QStringLiteral(" (लग्न)")).size(), 1) << savTexts.join(u'|').toStdString();
    EXPECT_TRUE(savTexts.filter(english).isEmpty()) << savTexts.filter(english).join(u'|').toStdString();

    SarvatobhadraChakraTab sbc(chart, in, nullptr);
    sbc.resize(1280, 720);
    sbc.show();
    test::drainEvents();
    auto *canvas = sbc.findChild<SceneWidget *>(QStringLiteral("sbcCanvas"));
    auto *points = sbc.findChild<ScenePanel *>(QStringLiteral("sbcPoints"));
    // Both pointers are dereferenced below, so a missing part has to end the test here.
    ASSERT_TRUE(canvas && points);
    const QStringList cells = texts(canvas->sceneNow());
    EXPECT_TRUE(cells.filter(english).isEmpty()) << cells.filter(english).join(u'|').toStdString();
    const QStringList pointTexts = texts(points->sceneNow());
    EXPECT_TRUE(pointTexts.filter(english).isEmpty()) << pointTexts.filter(english).join(u'|').toStdString();
}

// Built in English, the three chakra tabs keep their painted parts when the
// language changes and those parts then say every word in Hindi: the
// Sudarshan wheel and matrix, the Sarvachancha wheel, the Sarvatobhadra grid
// and points, and the tags composed of translated pieces.
TEST(ChakraTabsHindi, ALanguageChangeRewordsThePaintedPartsInPlace)
{
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("en")));
    // A shared_ptr runs its custom deleter even for a null pointer, so the reset happens on every
    // return from the test, a failed ASSERT included. Being declared before the tabs, it is
    // destroyed after them.
    const std::shared_ptr<void> backToEnglish(nullptr, [](void *) { TranslationService::configure(TranslationService::Seams{}); });
    ThemeScope theme;
    KundliInput in;
    in.name = QStringLiteral("Kavya");
    const KundliResult chart = normalChart();
    SudarshanChakraTab sudarshan(chart);
    SarvachanchaChakraTab sarvachancha(chart);
    SarvatobhadraChakraTab sarvatobhadra(chart, in, nullptr);
    struct Painted {
        QWidget *tab;
        const char *name;
    };
    // The order matters: the sign check below reads index 1 and expects the matrix there.
    const Painted painted[] = {{&sudarshan, "sudarshanWheel"}, {&sudarshan, "sudarshanMatrix"}, {&sarvachancha, "scWheel"},
                               {&sarvatobhadra, "sbcCanvas"},  {&sarvatobhadra, "sbcPoints"}};
    for (QWidget *tab : {static_cast<QWidget *>(&sudarshan), static_cast<QWidget *>(&sarvachancha), static_cast<QWidget *>(&sarvatobhadra)}) {
        tab->resize(1280, 720);
        tab->show();
    }
    test::drainEvents();
    // Takes a painted part of either kind. The widget must be a SceneWidget or a ScenePanel, since
    // the second cast is used without a null check.
    const auto textsOf = [](QWidget *w) {
        QStringList out;
        const scene::Scene s = qobject_cast<SceneWidget *>(w) ? qobject_cast<SceneWidget *>(w)->sceneNow()
                                                               : qobject_cast<ScenePanel *>(w)->sceneNow();
        for (const scene::Text *t : s.texts()) out << t->text;
        return out;
    };
    // Remembers the widgets found while the language is English. Finding the same pointers after
    // the switch is how the test tells a part reworded in place from one built again.
    QList<QWidget *> before;
    for (const Painted &p : painted) {
        before << p.tab->findChild<QWidget *>(QString::fromLatin1(p.name));
        ASSERT_NE(before.last(), nullptr) << p.name;
    }
    // The word boundaries keep a short name such as "Leo" from matching inside a longer word.
    static const QRegularExpression signs(QStringLiteral("\\b(Aries|Taurus|Gemini|Cancer|Leo|Virgo|Libra|Scorpio|Sagittarius|"
                                                         "Capricorn|Aquarius|Pisces|Ascendant|Lagna)\\b"));
    // Without this check the Hindi half could pass on a matrix that never drew a sign name at all.
    EXPECT_FALSE(textsOf(before[1]).filter(signs).isEmpty()) << "the English matrix names its signs";
    const QString peak = sarvachancha.findChild<QLabel *>(QStringLiteral("scPeak"))->text();

    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    // The parts may take up the new language through posted events, so these run before anything
    // is compared.
    test::drainEvents();
    // "SAV" is the bindu total's name in every language.
    static const QRegularExpression english(QStringLiteral("\\b(?!SAV\\b)[A-Za-z]{3,}"));
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(painted[i].tab->findChild<QWidget *>(QString::fromLatin1(painted[i].name)), before[i]) << painted[i].name;
        const QStringList now = textsOf(before[i]);
        // The lookahead spares only the whole word: "SAV 28" passes, but "SAVs" would be reported.
        EXPECT_TRUE(now.filter(english).isEmpty()) << painted[i].name << ": " << now.filter(english).join(u'|').toStdString();
    }
    const QString peakNow = sarvachancha.findChild<QLabel *>(QStringLiteral("scPeak"))->text();
    // Both checks are needed. A label that had no English word to begin with would pass the second
    // one without having changed.
    EXPECT_NE(peakNow, peak);
    EXPECT_FALSE(peakNow.contains(english)) << peakNow.toStdString();
}
