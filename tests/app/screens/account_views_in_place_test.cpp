// The home, account and settings views keep their page across a change of
// state: a category tap, a language or a choice sets the widgets already
// there instead of making them again; and the parts their view's one sheet
// styles (by name or property) show their own fills, also after a property
// changes at run time.
#include "screens/home_screen_native.h"
#include "screens/notifications_screen.h"
#include "screens/settings/language_settings_screen.h"
#include "screens/tabs/profile_tab.h"
#include "services/translation_service.h"
#include "shell_fixture.h"
#include "support/view_shot.h"
#include "support/waits.h"
#include "widgets/buttons.h"
#include "widgets/birth_pickers.h"
#include "widgets/bottom_sheet.h"
#include "widgets/ttext.h"
#include "widgets/user_manual_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// The colour a part is filled with: its top middle, clear of a centred
// icon or text and inside its rounding.
QColor fillOf(QWidget *w) {
    // The point is a share of the grabbed picture, so it holds at any pixel ratio. A picture 40
    // pixels high is read in row 5; one 10 high would give row 1, and the floor of 2 keeps the
    // reading off the edge.
    const QImage img = w->grab().toImage();
    return img.pixelColor(img.width() / 2, std::max(2, img.height() / 8));
}

::testing::AssertionResult filledWith(QWidget *w, QRgb expected) {
    // Callers pass the result of findChild straight in, so a part that is not there becomes a
    // failed check with a message instead of a crash.
    if (!w) return ::testing::AssertionFailure() << "no such part";
    const QColor got = fillOf(w);
    const QColor want = QColor::fromRgba(expected);
    // The differences of the three channels are added and alpha is left out. A fill that is off by
    // 8 in each channel gives 24 and still passes; 9 in each gives 27 and fails.
    const int d = std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) + std::abs(got.blue() - want.blue());
    if (d <= 24) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w->objectName().toStdString() << " is " << got.name().toStdString() << ", not "
                                         << want.name().toStdString();
}

// The translation service is one instance for the whole process, so its language would outlast a
// test; English is set both before and after each one. The window is declared after the services
// and so is destroyed before them, taking its pages along while the services still exist.
struct InPlace : ::testing::Test {
    test::ThemeScope theme;
    AppServices services = test::testServices();
    test::Window win;
    TranslationService &tr = TranslationService::instance();
    void SetUp() override { QCoro::waitFor(tr.setLanguage(QStringLiteral("en"))); }
    void TearDown() override { QCoro::waitFor(tr.setLanguage(QStringLiteral("en"))); }
};

} // namespace

TEST_F(InPlace, NotificationsCategoryShowsAndHidesTheSameCardsAndMarksItsTab) {
    auto *screen = new NotificationsScreen(services);
    win.nav.push(screen);
    ASSERT_TRUE(test::settled(&win.nav));
    // A QPointer turns null when its widget is deleted. A page that made its cards again would be
    // caught here even if the new cards had the same names.
    const QPointer<QWidget> first = screen->findChild<QWidget *>(QStringLiteral("notice:1"));
    const QPointer<QWidget> ekadashi = screen->findChild<QWidget *>(QStringLiteral("notice:6"));
    ASSERT_TRUE(first && ekadashi);
    auto *general = screen->findChild<QPushButton *>(QStringLiteral("tab:General"));
    general->click();
    ASSERT_TRUE(test::settled(&win.nav));
    EXPECT_EQ(screen->shownIds(), QStringList{"6"});
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(ekadashi->isVisible());
    // The chosen tab takes the filled look at once; "All" gives it up.
    EXPECT_TRUE(filledWith(general, AppTheme::maroonTab));
    EXPECT_TRUE(filledWith(screen->findChild<QPushButton *>(QStringLiteral("tab:All")), AppTheme::white));
    // The way back goes through the screen's method instead of a click on the tab, so both ways of
    // choosing a category are used.
    screen->selectCategory(QStringLiteral("All"));
    ASSERT_TRUE(test::settled(&win.nav));
    EXPECT_TRUE(first && first->isVisible()); // the same card, shown again
    // Each notice's button in the notice's own colours, from the screen's sheet.
    for (const NotificationItem &n : NotificationsModel::items(services.clock->now()))
        EXPECT_TRUE(filledWith(screen->findChild<QWidget *>(QStringLiteral("notice:") + n.id)->findChild<QPushButton *>(QStringLiteral("action")),
                               n.buttonBg))
            << n.id.toStdString();
}

TEST_F(InPlace, ALanguageReSaysTheNotificationButtonsOnTheSameWidgets) {
    auto *screen = new NotificationsScreen(services);
    win.nav.push(screen);
    QPointer<QPushButton> tab = screen->findChild<QPushButton *>(QStringLiteral("tab:Transits"));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->text(), QStringLiteral("Transits"));
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->text(), tr.s(QStringLiteral("Transits")));
    // A lookup that merely gave the English text back would satisfy the check above, so the label
    // must also differ from the English.
    EXPECT_NE(tab->text(), QStringLiteral("Transits"));
}

TEST_F(InPlace, TheLanguageListMovesItsChoiceWithoutMakingItsRowsAgain) {
    auto *screen = new LanguageSettingsScreen(services);
    win.nav.push(screen);
    ASSERT_TRUE(test::settled(&win.nav));
    const QPointer<QWidget> en = screen->findChild<QWidget *>(QStringLiteral("lang:en"));
    const QPointer<QWidget> ta = screen->findChild<QWidget *>(QStringLiteral("lang:ta"));
    ASSERT_TRUE(en && ta);
    // Visibility is asked relative to the row, so the answer does not depend on whether the row
    // itself is on screen at that moment.
    const auto checkShown = [](QWidget *row) {
        for (QLabel *l : row->findChildren<QLabel *>())
            if (l->isVisibleTo(row) && !l->pixmap().isNull()) return true; // the check mark is the row's only picture label
        return false;
    };
    EXPECT_TRUE(checkShown(en));
    EXPECT_FALSE(checkShown(ta));
    QCoro::waitFor(screen->select(QStringLiteral("ta")));
    ASSERT_TRUE(en && ta); // the same rows
    // The row's property and its check mark are tested separately: the sheet can style by the
    // property, while the mark is a label that has to be shown or hidden.
    EXPECT_FALSE(en->property("selected").toBool());
    EXPECT_TRUE(ta->property("selected").toBool());
    EXPECT_FALSE(checkShown(en));
    EXPECT_TRUE(checkShown(ta));
}

TEST_F(InPlace, TheProfileTabReSaysItsButtonsAndKeepsItsPage) {
    win.nav.push(new test::RecordingNavigator);
    auto *t = new ProfileTab(services);
    win.nav.push(t);
    ASSERT_TRUE(test::settled(&win.nav));
    const QPointer<QWidget> page = t->content();
    // The button is looked up by its English text once, and the same pointer is read again after
    // the language has changed.
    auto *edit = qobject_cast<QPushButton *>(t->entry(QStringLiteral("Edit Profile & Birth Data")));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(filledWith(edit, AppTheme::primary)); // the application sheet's account button
    // Its sign-in sheet lies outside the tab, and its button still has the look.
    t->showLoginMenu(t);
    ASSERT_TRUE(test::settled(&win.nav));
    EXPECT_TRUE(filledWith(ModalOverlay::openIn(&win.nav).last()->content()->findChild<QWidget *>(QStringLiteral("sheetLogin")),
                           AppTheme::primary));
    ModalOverlay::openIn(&win.nav).last()->dismiss();
    QCoro::waitFor(tr.setLanguage(QStringLiteral("hi")));
    ASSERT_TRUE(test::settled(&win.nav));
    EXPECT_EQ(t->content(), page.data());
    // The label contains "&", which a QPushButton takes for a shortcut mark, so the expected text
    // is passed through buttonText instead of being compared as the bare translation.
    EXPECT_EQ(edit->text(), buttonText(tr.s(QStringLiteral("Edit Profile & Birth Data"))));
    EXPECT_NE(edit->text().indexOf(QStringLiteral("Edit")), 0);
}

TEST_F(InPlace, TheHourDialMarksTheHalfOfTheDayChosen) {
    auto *dial = new HourDial;
    win.nav.push(dial);
    ASSERT_TRUE(test::settled(&win.nav));
    QPushButton *am = dial->amButton(), *pm = dial->pmButton();
    // Three steps make the afternoon button take the mark, lose it and take it again, so a fill
    // that sticks after the first click would show.
    for (const bool afternoon : {true, false, true}) {
        (afternoon ? pm : am)->click();
        ASSERT_EQ(dial->dial().pm, afternoon);
        EXPECT_TRUE(filledWith(afternoon ? pm : am, AppTheme::maroon)) << afternoon;
        EXPECT_FALSE(filledWith(afternoon ? am : pm, AppTheme::maroon)) << afternoon;
    }
}

TEST_F(InPlace, TheDashboardsRoundButtonsAndSheetsShowTheirFills) {
    auto *tab = new NativeHomeTab(services, [](const QString &) {});
    win.nav.push(tab);
    // The page's parts may not exist yet when the tab is pushed, so the test waits for one of them
    // before it looks up the others.
    ASSERT_TRUE(test::waitUntil([&] { return tab->findChild<QWidget *>(QStringLiteral("horoscopeGo")) != nullptr; }, "the page"));
    ASSERT_TRUE(test::settled(&win.nav));
    const std::pair<const char *, QRgb> parts[] = {
        {"horoscopeGo", AppTheme::amberPale},
        {"aiSend", AppTheme::gold},
        {"uploadPill", AppTheme::gold},
        {"avatar", AppTheme::maroon},
    };
    for (const auto &[name, fill] : parts)
        EXPECT_TRUE(filledWith(tab->findChild<QWidget *>(QString::fromLatin1(name)), fill)) << name;

    tab->showSignPicker();
    ASSERT_TRUE(test::settled(&win.nav));
    QWidget *sheet = ModalOverlay::openIn(&win.nav).last()->content();
    const QString chosen = tab->selectedSign();
    // The second sign has to differ from the chosen one: it is leo, unless leo is chosen, and then
    // aries.
    const QString other = chosen == QLatin1String("leo") ? QStringLiteral("aries") : QStringLiteral("leo");
    EXPECT_TRUE(filledWith(sheet->findChild<QPushButton *>(QStringLiteral("sign:") + chosen), AppTheme::maroon));
    EXPECT_TRUE(filledWith(sheet->findChild<QPushButton *>(QStringLiteral("sign:") + other), AppTheme::cream));
    ModalOverlay::openIn(&win.nav).last()->dismiss();

    tab->showUserMenu();
    ASSERT_TRUE(test::settled(&win.nav));
    EXPECT_TRUE(filledWith(ModalOverlay::openIn(&win.nav).last()->content()->findChild<QWidget *>(QStringLiteral("menuAvatar")),
                           AppTheme::maroon));
}

TEST_F(InPlace, TheCalendarsMonthBarStandsOnMaroon) {
    auto *page = new QWidget;
    win.nav.push(page);
    ModalOverlay *o = pickDateFromCalendar(page, QDate(1990, 5, 17), QDate(1900, 1, 1), QDate(2030, 12, 31), [](QDate) {});
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(test::settled(&win.nav));
    // This is the name Qt itself gives the bar inside a QCalendarWidget.
    auto *bar = o->content()->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(bar, nullptr);
    const QImage img = bar->grab().toImage();
    // filledWith is no use here, because it reads the top middle, where the month's buttons stand.
    // A corner has no text or rounding in the way, so the colour is compared exactly, with alpha
    // masked off.
    const QColor corner = img.pixelColor(2, 2); // clear of the month's buttons
    EXPECT_EQ(corner.rgb() & 0xFFFFFF, AppTheme::maroon & 0xFFFFFF) << corner.name().toStdString();
}

TEST_F(InPlace, AManualChapterTapMovesTheMarkOnTheSameSidebarRows) {
    auto *page = new QWidget;
    win.nav.push(page);
    UserManualDialog *d = UserManualDialog::show(page);
    ASSERT_TRUE(test::settled(&win.nav));
    const QPointer<QWidget> first = d->findChild<QWidget *>(QStringLiteral("manualCategory0"));
    const QPointer<QWidget> fourth = d->findChild<QWidget *>(QStringLiteral("manualCategory3"));
    ASSERT_TRUE(first && fourth);
    // The mark of the chosen chapter is the bold weight of the first text found in its row.
    const auto bold = [](QWidget *row) { return row->findChild<TText *>()->font().weight() == QFont::Bold; };
    EXPECT_TRUE(bold(first));
    EXPECT_FALSE(bold(fourth));
    // Positions count from 0 while titles count from 1, so position 3 shows the chapter whose
    // title starts with "4.".
    d->selectPosition(3);
    ASSERT_TRUE(first && fourth); // the same rows
    EXPECT_FALSE(bold(first));
    EXPECT_TRUE(bold(fourth));
    EXPECT_TRUE(d->shownTitle().startsWith(QStringLiteral("4.")));
    d->setLanguage(QStringLiteral("hi")); // the manual's own language: its rows are made in Hindi
    // Here, unlike in the tests above, new rows are expected; the old one may be already deleted
    // or just hidden.
    EXPECT_TRUE(first.isNull() || !first->isVisible());
}
