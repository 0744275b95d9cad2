// The festival strip and its detail sheet: filters, countdowns, the year the
// calendar does not cover, and the sheet's placement; drawn in English and Hindi.
#include "support/offline_translations.h"
#include "widgets/festival_strip.h"

#include "services/assets.h"
#include "services/festival_service.h"
#include "services/http_client.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "support/fake_server.h"
#include "support/view_shot.h"
#include "utils/clock.h"
#include "widgets/bottom_sheet.h"
#include "widgets/ttext.h"
#include "support/waits.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace {

struct Strip {
    FakeServer server;
    FixedClock clock;
    HinduFestivalService service;
    QWidget window;
    HinduFestivalsSection *strip = nullptr;

    explicit Strip(QDate today, FakeReply reply = FakeReply::raw("", 500))
        : clock(QDateTime(today, QTime(10, 0))), service(std::make_shared<NetworkHttp>(), &clock, server.base()) {
        server.on("GET", "/customer/festivals", reply);
        window.resize(1280, 720);
        strip = new HinduFestivalsSection(service, clock, &window);
        strip->setGeometry(0, 0, 1280, 330);
        QSignalSpy loaded(strip, &HinduFestivalsSection::loaded);
        loaded.wait(5000);
        window.show();
    }
    QStringList shownIds() const {
        QStringList out;
        for (const HinduFestival &f : strip->shown()) out << f.id;
        return out;
    }
    QStringList countdowns() const {
        QStringList out;
        for (QLabel *l : strip->findChildren<QLabel *>(QStringLiteral("countdown")))
            if (l->isVisibleTo(strip)) out << l->text();
        return out;
    }
    void click(const QString &filter) { strip->findChild<QPushButton *>(QStringLiteral("filter:") + filter)->click(); }
};

// Every festival of the year, in the offline translations of the languages.
struct AllInOfflineLanguages : Strip {
    TranslationService &tr;
    AllInOfflineLanguages() : Strip((test::useOfflineTranslations(), QDate(2025, 10, 21))), tr(TranslationService::instance()) {
        strip->followLanguage(tr);
        click("All");
    }
    ~AllInOfflineLanguages() { TranslationService::configure(TranslationService::Seams{}); }
};

bool hasText(const QWidget *root, const QString &text) {
    for (const QLabel *l : root->findChildren<QLabel *>())
        if (l->text() == text && l->isVisibleTo(root)) return true;
    return false;
}

} // namespace

TEST(FestivalStrip, UpcomingAndFilterChips) {
    Strip s(QDate(2025, 10, 21));
    EXPECT_FALSE(s.strip->isLoading());
    EXPECT_EQ(s.shownIds(), (QStringList{"chhath_puja", "dev_uthani_ekadashi"}));
    // Dev Uthani Ekadashi 2025 holds the Ekadashi at the sunrise of 2 November.
    EXPECT_EQ(s.countdowns(), (QStringList{"In 6 days", "In 12 days"}));
    s.click("Major Parva");
    EXPECT_EQ(s.strip->filter(), "Major Parva");
    EXPECT_EQ(s.shownIds().size(), 10);
    EXPECT_EQ(s.shownIds().first(), "maha_shivratri");
    // A strip made later takes the service's list at once.
    HinduFestivalsSection again(s.service, s.clock);
    EXPECT_FALSE(again.isLoading());
    EXPECT_EQ(again.filter(), "Upcoming");
}

// A filter tap keeps the head: the same chip widgets, only their checks and
// the row of cards change; a change of language names the chips anew.
TEST(FestivalStrip, FilterTapKeepsTheChipsAndLanguageRenamesThem) {
    test::useOfflineTranslations();
    TranslationService &tr = TranslationService::instance();
    Strip s(QDate(2025, 10, 21));
    s.strip->followLanguage(tr);
    const QList<QPushButton *> before = s.strip->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^filter:")));
    ASSERT_EQ(before.size(), 4);
    s.click("Major Parva");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QPushButton *> after = s.strip->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^filter:")));
    EXPECT_EQ(after, before);
    for (QPushButton *chip : after) EXPECT_EQ(chip->isChecked(), chip->objectName() == QStringLiteral("filter:Major Parva"));
    EXPECT_EQ(s.shownIds().size(), 10);

    auto *upcoming = s.strip->findChild<QPushButton *>(QStringLiteral("filter:Upcoming"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    QCoreApplication::processEvents();
    const QString hindi = upcoming->text();
    EXPECT_NE(hindi, QStringLiteral("Upcoming"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    QCoreApplication::processEvents();
    EXPECT_EQ(upcoming->text(), QStringLiteral("Upcoming"));
    EXPECT_EQ(s.strip->findChild<QPushButton *>(QStringLiteral("filter:Upcoming")), upcoming);
    TranslationService::configure(TranslationService::Seams{});
}

// A filter tap shows and hides the cards it made: a card shown again is the
// same widget, the row keeps its sideways scroll, and a change of language
// re-texts the cards' links with no English left behind.
TEST(FestivalStrip, FilterTapKeepsCardsAndScrollAndLinksFollowLanguage) {
    AllInOfflineLanguages s;
    TranslationService &tr = s.tr;
    drainEvents();
    QPointer<QWidget> chhath = s.strip->findChild<QWidget *>(QStringLiteral("festival:chhath_puja"));
    ASSERT_TRUE(chhath);
    auto *strip = chhath->parentWidget()->parentWidget()->parentWidget();
    auto *area = qobject_cast<QScrollArea *>(strip);
    ASSERT_NE(area, nullptr);
    ASSERT_GT(area->horizontalScrollBar()->maximum(), 400);
    area->horizontalScrollBar()->setValue(400);
    s.click("Major Parva");
    drainEvents();
    EXPECT_FALSE(chhath->isVisibleTo(s.strip));
    s.click("All");
    drainEvents();
    EXPECT_TRUE(chhath);
    EXPECT_TRUE(chhath->isVisibleTo(s.strip));
    EXPECT_EQ(s.strip->findChild<QWidget *>(QStringLiteral("festival:chhath_puja")), chhath.data());
    EXPECT_EQ(area->horizontalScrollBar()->value(), 400);

    auto links = [&] {
        QStringList out;
        for (QPushButton *b : s.strip->findChildren<QPushButton *>(QStringLiteral("detailLink"))) out << b->text();
        return out;
    };
    const QString english = QStringLiteral("View Significance && Vidhi  →");
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    ASSERT_TRUE(waitUntil([&] { return !links().contains(english); }, "the links in Hindi"));
    EXPECT_EQ(s.strip->findChild<QWidget *>(QStringLiteral("festival:chhath_puja")), chhath.data());
    QCoro::waitFor(tr.setLanguage(QStringLiteral("en")));
    ASSERT_TRUE(waitUntil([&] { return links().count(english) == links().size(); }, "the links in English"));
}

// A card's long name and its Sanskrit line wrap in the card's fixed size:
// every text shows whole (no "…"), none is squeezed below the height its
// lines need, and the link stays inside the card, in the languages with the
// longest names.
TEST(FestivalStrip, LongNamesWrapWholeInsideTheirCards) {
    AllInOfflineLanguages s;
    TranslationService &tr = s.tr;
    for (const char *lang : {"de", "ta", "en"}) {
        QCoro::waitFor(tr.setLanguage(QString::fromLatin1(lang)));
        drainEvents();
        const QList<QWidget *> cards = s.strip->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^festival:")));
        ASSERT_EQ(cards.size(), 20) << lang;
        for (QWidget *card : cards) {
            const std::string where = lang + (" " + card->objectName().toStdString());
            for (const TText *t : card->findChildren<TText *>()) {
                if (t->objectName() == QStringLiteral("preview")) continue; // two lines of the sheet's whole text
                // Whole: the same characters, however the lines break.
                const auto letters = [](QString x) { return x.remove(QRegularExpression(QStringLiteral("\\s"))).toStdString(); };
                const std::string shown = t->text().toStdString();
                EXPECT_EQ(letters(t->text()), letters(t->translatedText())) << where;
                if (t->wordWrap()) {
                    EXPECT_GE(t->height(), t->heightForWidth(t->width())) << where << ": " << shown;
                }
            }
            const auto *link = card->findChild<QPushButton *>(QStringLiteral("detailLink"));
            ASSERT_NE(link, nullptr);
            EXPECT_LE(link->geometry().translated(link->parentWidget()->mapTo(card, QPoint())).bottom(), card->height()) << where;
        }
    }
}

TEST(FestivalStrip, EmptyFilterShowsItsNote) {
    Strip s(QDate(2025, 6, 1),
            FakeReply::json(QJsonObject{{"festivals", QJsonArray{QJsonObject{{"id", "karwa_chauth"}}}}}));
    EXPECT_EQ(s.shownIds(), QStringList{"karwa_chauth"});
    s.click("Major Parva");
    EXPECT_TRUE(s.shownIds().isEmpty());
    EXPECT_TRUE(hasText(s.strip, "No festivals found for the selected filter."));
}

// A year outside the calendar shows the note, never another year's dates.
TEST(FestivalStrip, UncoveredYearSaysDatesAreNotAvailable) {
    Strip s(QDate(2101, 3, 1));
    EXPECT_EQ(s.shownIds().size(), 20);
    EXPECT_TRUE(hasText(s.strip, "Dates for 2101 not available"));
    for (const QString &c : s.countdowns()) EXPECT_EQ(c, "—");
    for (const QLabel *l : s.strip->findChildren<QLabel *>()) EXPECT_FALSE(l->text().contains("2100"));
}

// After the year's last festival the strip counts down to the next year's,
// from the clock's day.
TEST(FestivalStrip, LateDecemberShowsTheComingYear) {
    Strip s(QDate(2025, 12, 28));
    const QStringList ids = s.shownIds();
    ASSERT_EQ(ids.size(), 20);
    EXPECT_EQ(ids.first(), "makar_sankranti");
    EXPECT_EQ(ids.last(), "dev_uthani_ekadashi");
    EXPECT_EQ(s.countdowns().first(), "In 17 days");
    EXPECT_TRUE(hasText(s.strip, "14 Jan 2026"));
    for (const HinduFestival &f : s.strip->shown()) EXPECT_EQ(f.date.date().year(), 2026) << qPrintable(f.id);
    // "All" keeps the year's own list.
    s.click("All");
    EXPECT_EQ(s.strip->shown().first().date.date(), QDate(2025, 1, 14));
}

TEST(FestivalSheet, OpensFromTheLinkAndSitsCentred) {
    EXPECT_EQ(festivalSheetSideMargin(1000), 140);
    EXPECT_EQ(festivalSheetSideMargin(760), 0);
    EXPECT_EQ(festivalSheetSideMargin(1280), 280);

    Strip s(QDate(2025, 10, 21));
    auto links = s.strip->findChildren<QPushButton *>(QStringLiteral("detailLink"));
    ASSERT_EQ(links.size(), 2);
    links[0]->click();
    const auto open = ModalOverlay::openIn(&s.window);
    ASSERT_EQ(open.size(), 1);
    QWidget *sheet = open.first()->content();
    EXPECT_TRUE(hasText(sheet, "Monday, 27 October 2025"));
    auto *mantra = sheet->findChild<QLabel *>(QStringLiteral("mantra"));
    ASSERT_NE(mantra, nullptr);
    EXPECT_TRUE(mantra->text().startsWith(QStringLiteral("ॐ एहि सूर्य")));
    EXPECT_TRUE(mantra->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(sheet->geometry().left(), 280);
    sheet->findChild<QPushButton *>(QStringLiteral("closeSheet"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(test::waitUntil([&] { return ModalOverlay::openIn(&s.window).isEmpty(); }, "the sheet to close"));
}

namespace {

void shoot(const QString &lang) {
    ThemeScope theme;
    Strip s(QDate(2025, 10, 16));
    EXPECT_TRUE(shotShowsItsTexts(s.strip, QStringLiteral("festival_strip_") + lang));
    s.strip->findChildren<QPushButton *>(QStringLiteral("detailLink")).first()->click();
    renderShot(&s.window, QStringLiteral("festival_sheet_") + lang);
}

} // namespace

TEST(FestivalShots, English) { shoot(QStringLiteral("en")); }

TEST(FestivalShots, Hindi) {
    test::useOfflineTranslations();
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    shoot(QStringLiteral("hi"));
    TranslationService::configure(TranslationService::Seams{});
}
