#include "services/place_search.h"
#include "widgets/bottom_sheet.h"
#include "widgets/brand_logo.h"
#include "widgets/busy_submit.h"
#include "widgets/chip.h"
#include "widgets/buttons.h"
#include "widgets/divider.h"
#include "widgets/header_band.h"
#include "widgets/navigation_stack.h"
#include "widgets/notice_box.h"
#include "widgets/place_suggestions.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include "../../support/view_shot.h"

#include <QCoroTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vt;

TEST(ScrollPage, HoldsItsColumnToTheMaximumWidthCentredAndFullWidthWithout) {
    struct Case {
        int maxWidth, windowWidth, expectedWidth, expectedLeft;
    };
    // Margins 20 on each side.
    for (const Case &c : {Case{600, 1280, 600, 340}, Case{600, 500, 460, 20}, Case{0, 1280, 1240, 20}}) {
        ScrollPage page({.margins = {20, 10, 20, 10}, .maxContentWidth = c.maxWidth});
        page.contentLayout()->addWidget(new QLabel(QStringLiteral("row")));
        page.resize(c.windowWidth, 400);
        page.show();
        QCoreApplication::processEvents();
        const QWidget *col = page.contentWidget();
        EXPECT_EQ(col->width(), c.expectedWidth) << c.maxWidth << " " << c.windowWidth;
        EXPECT_EQ(col->mapTo(page.widget(), QPoint(0, 0)).x(), c.expectedLeft) << c.maxWidth << " " << c.windowWidth;
    }
}

TEST(NoticeBox, AReservedBoxMovesNothingBelowItWhenAOneLineMessageAppears) {
    for (bool reserve : {true, false}) {
        QWidget form;
        auto *col = new QVBoxLayout(&form);
        auto *box = new NoticeBox(NoticeBox::Kind::Error, QStringLiteral("error"), {.reserveSpace = reserve});
        auto *below = new QPushButton(QStringLiteral("Sign In"));
        col->addWidget(box);
        col->addWidget(below);
        col->addStretch(1);
        form.resize(400, 300);
        form.show();
        QCoreApplication::processEvents();
        const int before = below->y();
        box->setMessage(QStringLiteral("Please enter your email/mobile and password"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->textLabel()->text(), QStringLiteral("Please enter your email/mobile and password"));
        EXPECT_EQ(below->y() == before, reserve) << reserve;
        box->setMessage(std::nullopt);
        EXPECT_FALSE(box->isVisibleTo(&form));
        EXPECT_FALSE(box->isShowing());
    }
}

TEST(MakeButton, EachKindCarriesItsRoleAndShowsAmpersandsAsText) {
    const std::pair<ButtonKind, const char *> kinds[] = {{ButtonKind::Primary, "primary"},
                                                         {ButtonKind::Secondary, "secondary"},
                                                         {ButtonKind::Text, "text"},
                                                         {ButtonKind::Link, "link"},
                                                         {ButtonKind::Danger, "danger"}};
    for (const auto &[kind, role] : kinds) {
        std::unique_ptr<QPushButton> b(makeButton(kind, QStringLiteral("Download & Update"), u"download"));
        EXPECT_EQ(b->property("role").toString(), QLatin1String(role));
        EXPECT_EQ(b->text(), QStringLiteral("Download && Update"));
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
    // The style sheet styles every role the factory hands out.
    for (const auto &[kind, role] : kinds)
        EXPECT_TRUE(AppTheme::styleSheet().contains(QStringLiteral("[role=\"%1\"]").arg(QLatin1String(role)))) << role;
}

TEST(BusySubmit, BusyWhileAnyCallRunsAndDropsTheAnswerOfAClosedForm) {
    auto *form = new QWidget;
    QList<bool> told;
    BusySubmit submit([&told](bool busy) { told << busy; });
    // Each call ends when the test lets its timer fire, so the order holds on
    // a loaded machine too.
    auto held = [](QTimer &t) { t.setSingleShot(true); t.start(std::chrono::hours(1)); };
    auto call = [](QTimer &t, int value) -> QCoro::Task<int> {
        co_await t;
        co_return value;
    };
    QTimer t1, t2, t3;
    held(t1);
    held(t2);
    auto first = submit.run(form, call(t1, 1));
    auto second = submit.run(form, call(t2, 2)); // Enter pressed again meanwhile
    EXPECT_TRUE(submit.isBusy());
    t1.start(0);
    EXPECT_EQ(QCoro::waitFor(std::move(first)), std::optional<int>(1));
    EXPECT_TRUE(submit.isBusy()) << "the second call still runs";
    t2.start(0);
    EXPECT_EQ(QCoro::waitFor(std::move(second)), std::optional<int>(2));
    EXPECT_FALSE(submit.isBusy());
    EXPECT_EQ(told, (QList<bool>{true, false}));

    // Closed while waiting: no answer, and the form is not told anything more.
    held(t3);
    auto pending = submit.run(form, call(t3, 3));
    delete form;
    t3.start(0);
    EXPECT_EQ(QCoro::waitFor(std::move(pending)), std::nullopt);
    EXPECT_EQ(told, (QList<bool>{true, false, true}));
}

TEST(HeaderBand, PaintsThePictureUnderTheShadeOrTheGradientWithRoundedCorners) {
    QPixmap white(40, 40);
    white.fill(Qt::white);
    HeaderBand picture{std::optional<QPixmap>(white)};
    picture.resize(200, 80);
    const QImage a = picture.grab().toImage();
    // The top of the shade darkens white by 45 %.
    EXPECT_NEAR(qRed(a.pixel(100, 2)), 140, 8);

    HeaderBand band({.from = AppTheme::maroonDeep, .to = AppTheme::maroonBanner, .shade = false, .bottomRadius = 28});
    band.resize(200, 80);
    const QImage b = band.grab().toImage();
    EXPECT_LE(qRed(b.pixel(100, 1)), qRed(AppTheme::maroonDeep) + 2);
    EXPECT_GE(qRed(b.pixel(100, 78)), qRed(AppTheme::maroonBanner) - 3);
    // The page behind (light) shows in the cut-off corner.
    EXPECT_GT(qGreen(b.pixel(1, 79)), 100) << "the lower corners are cut round";
}

TEST(BrandLogo, WithoutThePictureShowsTheIconAndTheWord) {
    std::unique_ptr<QWidget> logo(brandLogo(nullptr, 44, {.icon = u"wb_sunny", .textPx = 22}));
    ASSERT_EQ(logo->objectName(), QStringLiteral("brandLogoFallback"));
    const auto labels = logo->findChildren<QLabel *>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[1]->text(), QStringLiteral("Veltrana"));
}

TEST(Divider, IsOneLineOfItsColour) {
    test::ThemeScope theme;
    Divider d(AppTheme::divider);
    d.resize(50, 1);
    EXPECT_EQ(d.height(), 1);
    EXPECT_EQ(d.grab().toImage().pixelColor(25, 0).rgb(), AppTheme::color(AppTheme::divider).rgb());
}

TEST(NavigationStackKeys, EscapeAndAltLeftGoBackUnlessADialogIsOpen) {
    QWidget window;
    auto *col = new QVBoxLayout(&window);
    auto *nav = new NavigationStack;
    col->addWidget(nav);
    window.resize(800, 600);
    window.show();
    nav->push(new QWidget);
    auto *edit = new QLineEdit;
    auto *page = new QWidget;
    (new QVBoxLayout(page))->addWidget(edit);
    nav->push(page);
    nav->push(new QWidget);
    // Nothing has the focus: the key reaches the window.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(nav->depth(), 2);
    // From a text field of the page.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(nav->depth(), 1);
    QTest::keyClick(&window, Qt::Key_Escape); // the first page stays
    EXPECT_EQ(nav->depth(), 1);
    // A dialog that cannot be dismissed keeps the page under it.
    nav->push(new QWidget);
    ModalOverlay::open(nav, new QLabel(QStringLiteral("Updating")), ModalOverlay::Placement::Center, {}, false);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(nav->depth(), 2);
    // Plain Left is not the back action.
    for (ModalOverlay *o : ModalOverlay::openIn(nav)) delete o;
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(nav->depth(), 2);
}

TEST(Chip, ALeadingEmojiBecomesItsColourPictureAndTheLabelsLineUp) {
    struct Case {
        const char *text, *emoji, *label;
    };
    const Case cases[] = {
        {"❤️ Love", "❤️", "Love"},                       // text-default emoji with its selector
        {"🍃 Health", "🍃", "Health"},                    // emoji-default
        {"☀ Sun", "☀\xEF\xB8\x8F", "Sun"},               // the selector added: always the colour form
        {"🕉️ Past Life Karma (D60)", "🕉️", "Past Life Karma (D60)"},
        {"Career Growth (D10)", "", "Career Growth (D10)"}, // no emoji
        {"D10 & D60", "", "D10 && D60"},
    };
    std::vector<std::unique_ptr<Chip>> chips;
    for (const Case &c : cases) {
        auto chip = std::make_unique<Chip>(QString::fromUtf8(c.text));
        EXPECT_EQ(chip->emoji(), QString::fromUtf8(c.emoji)) << c.text;
        EXPECT_EQ(chip->text(), QString::fromUtf8(c.label)) << c.text;
        EXPECT_EQ(chip->icon().isNull(), QString::fromUtf8(c.emoji).isEmpty()) << c.text;
        chips.push_back(std::move(chip));
    }
    // Every chip with a picture is as high as the others: one line of text, one baseline.
    for (const auto &chip : chips) EXPECT_EQ(chip->sizeHint().height(), chips[0]->sizeHint().height());
}

// A checked chip fills with the colour its plain icon was drawn in: the icon
// must change with the check, or it vanishes into the fill.
TEST(Chip, ACheckedChipDrawsItsIconInTheSelectedTextColour) {
    test::ThemeScope theme;
    const ChipColors custom{.fill = QColor(0xffffff), .text = QColor(0x1e3a8a), .border = QColor(0x9ca3af),
                            .selectedFill = QColor(0x1e3a8a), .selectedText = QColor(0xfde047),
                            .selectedBorder = QColor(0x1e3a8a)};
    // The colours given when made (the defaults) and given afterwards.
    for (const bool recoloured : {false, true}) {
        Chip chip(QString(), QStringLiteral("star"));
        if (recoloured) chip.colors(custom);
        const ChipColors c = recoloured ? custom : ChipColors{};
        chip.setCheckable(true);
        chip.resize(chip.sizeHint());
        const auto inkOf = [&](const QColor &ink) {
            const QImage img = chip.grab().toImage().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            // Inside the border: only the fill and the icon are there.
            for (int y = 4; y < img.height() - 4; ++y)
                for (int x = 4; x < img.width() - 4; ++x) {
                    const QColor p = img.pixelColor(x, y);
                    n += std::abs(p.red() - ink.red()) + std::abs(p.green() - ink.green()) + std::abs(p.blue() - ink.blue()) < 60;
                }
            return n;
        };
        EXPECT_GT(inkOf(c.text), 8) << "unchecked, recoloured " << recoloured;
        chip.setChecked(true);
        EXPECT_GT(inkOf(c.selectedText), 8) << "checked, recoloured " << recoloured;
    }
}

namespace {

// Places whose answer comes later the shorter the text: a first keystroke's
// search answers after the next one's.
struct TimedPlaces final : PlaceSearch {
    QList<QJsonObject> search(const QString &query, int) override { return {QJsonObject{{"city", query}}}; }
    QCoro::Task<QList<QJsonObject>> searchWithFallback(QString query, int) override {
        QTimer wait;
        wait.setSingleShot(true);
        wait.start(query.size() <= 2 ? 80 : 0);
        co_await wait;
        co_return QList<QJsonObject>{QJsonObject{{"city", query}}};
    }
    std::optional<QJsonObject> findBestMatch(const QString &) override { return std::nullopt; }
};

} // namespace

TEST(PlaceSuggestions, TheLatestSearchSetsTheListAndAGoneOwnerNothing) {
    TimedPlaces places;
    QObject owner;
    PlaceSuggestions s;
    int changes = 0;
    const auto changed = [&] { ++changes; };
    auto first = s.search(&owner, places, QStringLiteral("Pu"), 5, changed);
    auto second = s.search(&owner, places, QStringLiteral("Pune"), 5, changed);
    EXPECT_TRUE(s.searching());
    QCoro::waitFor(std::move(second));
    QCoro::waitFor(std::move(first));
    ASSERT_EQ(s.found().size(), 1);
    EXPECT_EQ(s.found().first().value("city").toString(), QStringLiteral("Pune"));
    EXPECT_FALSE(s.searching());
    EXPECT_EQ(changes, 3); // two starts, one answer

    QCoro::waitFor(s.search(&owner, places, QStringLiteral("P "), 5, changed));
    EXPECT_TRUE(s.found().isEmpty());

    // The owner closes while its search is out: the answer is dropped unseen.
    auto closing = std::make_unique<QObject>();
    changes = 0;
    auto late = s.search(closing.get(), places, QStringLiteral("Delhi"), 5, changed);
    closing.reset();
    QCoro::waitFor(std::move(late));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(s.found().isEmpty());
}

// A painted box takes the room and shows the fill a sheet with the same look
// gave: padding and border around the text, the fill behind it, the ink on it.
TEST(SharedPieces, ABoxedLabelTakesTheRoomOfItsLook)
{
    test::ThemeScope theme;
    const struct {
        const char *text;
        AppTheme::BoxLook look;
    } cases[] = {
        {"Active", {.fill = AppTheme::amberPale, .radius = 8, .padding = QStringLiteral("2px 8px")}},
        {"D1·D9·D60", {.fill = AppTheme::amberPale, .ink = AppTheme::amberText, .border = AppTheme::amber, .radius = 6,
                       .padding = QStringLiteral("1px 6px")}},
        {"A saved note", {.fill = AppTheme::parchment, .border = AppTheme::quoteBorder, .radius = 8, .padding = QStringLiteral("8px")}},
    };
    for (const auto &c : cases) {
        QLabel sheet(QString::fromUtf8(c.text));
        sheet.setFont(AppTheme::font(11, 700));
        sheet.setStyleSheet(AppTheme::labelStyle(c.look));
        QLabel boxed(QString::fromUtf8(c.text));
        boxed.setFont(AppTheme::font(11, 700));
        ui::setBox(&boxed, c.look);
        sheet.ensurePolished();
        EXPECT_EQ(boxed.sizeHint(), sheet.sizeHint()) << c.text;
        boxed.resize(boxed.sizeHint());
        const QImage img = boxed.grab().toImage();
        const QPoint inside(boxed.width() / 2, 3 + (c.look.border ? 1 : 0));
        EXPECT_EQ(QColor(img.pixel(inside)).rgb() & 0xFFFFFF, *c.look.fill & 0xFFFFFF) << c.text;
    }
}
