// The Dasha module as a widget: clicks change the selection it shows, in place.
#include "services/clock.h"
#include "services/translation_service.h"
#include "support/offline_translations.h"
#include "support/chart_fixtures.h"
#include "support/view_shot.h"
#include "widgets/modules/dasha/dasha_screen.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"

#include <QPushButton>
#include <QCoroTask>
#include <QScrollArea>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

// The tab for the fixture chart on a fixed day, shown at 1280 × 900.
struct Shown {
    ThemeScope theme;
    const KundliResult chart = normalChart();
    const FixedClock clock{QDateTime(QDate(2030, 6, 1), QTime(12, 0))};
    DashaScreen w{chart.dashas, BirthMoment::at({1990, 3, 15, 8, 20}, 28.61, 77.21, 5.5, true), chart.planets,
                  chart.ascendantSignNo, clock};
    Shown()
    {
        w.resize(1280, 900);
        w.show();
    }
};

TEST(DashaScreenWidget, ClicksSelectCategorySystemAndCard)
{
    Shown f;
    DashaScreen &w = f.w;
    ASSERT_TRUE(w.view().spotlight.has_value());
    EXPECT_NE(w.findChild<QWidget *>(QStringLiteral("dashaSpotlight")), nullptr);
    EXPECT_TRUE(shotShowsItsTexts(&w, QStringLiteral("dasha_vimshottari")));

    auto *rashi = w.findChild<QPushButton *>(QStringLiteral("category:Rashi"));
    ASSERT_NE(rashi, nullptr);
    rashi->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.state().systemKey, QStringLiteral("chara"));
    EXPECT_EQ(w.view().chips.size(), 7);
    for (const DashaCard &c : w.view().cards)
        EXPECT_TRUE(c.tags.isEmpty()); // signs as lords carry no tags

    auto *mandook = w.findChild<QPushButton *>(QStringLiteral("system:mandook"));
    ASSERT_NE(mandook, nullptr);
    mandook->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.state().systemKey, QStringLiteral("mandook"));

    const auto open = w.state().expanded;
    const int other = open && *open == 0 ? 1 : 0;
    w.toggleCard(other);
    EXPECT_EQ(w.state().expanded, other);
    EXPECT_TRUE(w.view().cards[other].expanded);
    w.toggleCard(other);
    EXPECT_FALSE(w.state().expanded.has_value());
}

// The painted period list: a press on a card opens it (its sub-periods
// painted under it) and a second press closes it; each card has its target.
TEST(DashaScreenWidget, PressingAPeriodCardOpensAndClosesIt)
{
    Shown f;
    DashaScreen &w = f.w;
    const auto list = [&w] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return w.findChild<ScenePanel *>(QStringLiteral("dashaPeriods"));
    };
    const auto shows = [](ScenePanel *p, const QString &text) {
        for (const scene::Text *t : p->sceneNow().texts())
            if (t->text == text)
                return true;
        return false;
    };
    ASSERT_NE(list(), nullptr);
    ASSERT_GE(w.view().cards.size(), 3);
    for (int i = 0; i < w.view().cards.size(); ++i)
        EXPECT_FALSE(list()->hitRect(QStringLiteral("period:%1").arg(i)).isEmpty()) << i;
    const int other = w.state().expanded == 2 ? 1 : 2;
    QTest::mouseClick(list(), Qt::LeftButton, {}, list()->hitRect(QStringLiteral("period:%1").arg(other)).center().toPoint());
    EXPECT_EQ(w.state().expanded, other);
    const QString heading = w.view().cards[other].subHeading;
    ASSERT_FALSE(heading.isEmpty());
    EXPECT_TRUE(shows(list(), heading));
    const QPoint nearCorner = list()->hitRect(QStringLiteral("period:%1").arg(other)).topLeft().toPoint() + QPoint(20, 10);
    QTest::mouseClick(list(), Qt::LeftButton, {}, nearCorner);
    EXPECT_FALSE(w.state().expanded.has_value());
    EXPECT_FALSE(shows(list(), heading));
}

} // namespace

// At 800 × 600 the period list is narrow, and narrower still beside the
// Kundli tab's sidebar, in English and in the longer words of Tamil and
// German: no painted text lies over another (the duration badge and
// "CURRENT ACTIVE" leave the head for the tags, which go on in lines), each
// text's box, measured with the fonts that draw "→", stays inside the list,
// and the band of systems scrolls with the page instead of standing above it.
TEST(DashaScreenWidget, NarrowListKeepsItsTextsApartAndTheBandScrolls)
{
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    for (const char *lang : {"en", "ta", "de"}) {
        QCoro::waitFor(service.setLanguage(QString::fromLatin1(lang)));
        for (const int width : {800, 470}) {
            Shown f;
            f.w.resize(width, 600);
            f.w.toggleCard(1); // a card with its sub-periods open
            ASSERT_TRUE(settled(&f.w));
            auto *list = f.w.findChild<ScenePanel *>(QStringLiteral("dashaPeriods"));
            ASSERT_NE(list, nullptr);
            ASSERT_LT(list->width(), 520);
            const scene::Scene &sc = list->sceneNow();
            const auto texts = sc.texts();
            const scene::TextMeasure m = scene::defaultTextMeasure();
            for (size_t i = 0; i < texts.size(); ++i) {
                const QRectF a = scene::textBox(*texts[i], m);
                EXPECT_TRUE(QRectF(QPointF(0, 0), sc.size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(a))
                    << lang << ' ' << width << ' ' << texts[i]->text.toStdString();
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(scene::inkBox(a).intersects(scene::inkBox(scene::textBox(*texts[j], m))))
                        << lang << ' ' << width << ' ' << texts[i]->text.toStdString() << " lies over "
                        << texts[j]->text.toStdString();
            }
            QWidget *band = f.w.findChild<QWidget *>(QStringLiteral("dashaBand"));
            ASSERT_NE(band, nullptr);
            bool scrolls = false;
            for (QWidget *p = band->parentWidget(); p && p != &f.w; p = p->parentWidget())
                scrolls = scrolls || qobject_cast<QScrollArea *>(p);
            EXPECT_TRUE(scrolls);
        }
    }
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    TranslationService::configure(TranslationService::Seams{});
}

namespace {

bool holdsTamil(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0B80 && c.unicode() <= 0x0BFF; });
}

QStringList chipTexts(const DashaScreen &w)
{
    QStringList out;
    for (const QPushButton *b : w.findChildren<QPushButton *>())
        if (b->objectName().startsWith(QStringLiteral("system:")) || b->objectName().startsWith(QStringLiteral("category:")))
            out << b->text();
    return out;
}

} // namespace

// Opening a card deep in the list leaves the page where it was: the page is
// not built again, only the painted list changes.
TEST(DashaScreenWidget, OpeningACardKeepsTheScrollPosition)
{
    Shown f;
    QScrollBar *bar = f.w.page()->verticalScrollBar();
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 300);
    bar->setValue(300);
    auto *list = f.w.findChild<ScenePanel *>(QStringLiteral("dashaPeriods"));
    const int other = f.w.state().expanded == 2 ? 1 : 2;
    QTest::mouseClick(list, Qt::LeftButton, {}, list->hitRect(QStringLiteral("period:%1").arg(other)).center().toPoint());
    ASSERT_EQ(f.w.state().expanded, other);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 300);
    EXPECT_EQ(f.w.findChild<ScenePanel *>(QStringLiteral("dashaPeriods")), list); // the same list, laid out again
}

// The chips' texts are set from the description: a return to English shows
// them in English again without any other change of state. The summary parts
// stay the same widgets; the lords' names beside their glyphs are said again.
TEST(DashaScreenWidget, ChipsFollowTheLanguageBackToEnglish)
{
    test::useOfflineTranslations();
    TranslationService &service = TranslationService::instance();
    Shown f;
    f.w.followLanguage(service);
    QPointer<QWidget> spotlight = f.w.findChild<QWidget *>(QStringLiteral("dashaSpotlight"));
    ASSERT_TRUE(spotlight);
    const auto lords = [&] {
        QStringList out;
        for (const QLabel *l : spotlight->findChildren<QLabel *>(QStringLiteral("dashaLord"))) out << l->text();
        return out;
    };
    const QStringList english = lords();
    ASSERT_EQ(english.size(), 2);
    QCoro::waitFor(service.setLanguage(QStringLiteral("ta")));
    QCoreApplication::processEvents();
    const QStringList tamil = chipTexts(f.w);
    ASSERT_TRUE(std::any_of(tamil.cbegin(), tamil.cend(), holdsTamil)) << tamil.join(u'|').toStdString();
    EXPECT_EQ(f.w.findChild<QWidget *>(QStringLiteral("dashaSpotlight")), spotlight.data());
    for (const QString &t : lords())
        EXPECT_TRUE(holdsTamil(t)) << t.toStdString();
    QCoro::waitFor(service.setLanguage(QStringLiteral("en")));
    QCoreApplication::processEvents();
    for (const QString &t : chipTexts(f.w))
        EXPECT_FALSE(holdsTamil(t)) << t.toStdString();
    EXPECT_TRUE(chipTexts(f.w).contains(QStringLiteral("Nakshatra Dashas (11)")));
    EXPECT_EQ(lords(), english);
    TranslationService::configure(TranslationService::Seams{});
}
