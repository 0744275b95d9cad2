#include "screens/home_screen.h"
#include "screens/notifications_screen.h"
#include "screens/tabs/profile_tab.h"
#include "shell_fixture.h"
#include "support/api_fixtures.h"
#include "support/view_shot.h"
#include "widgets/bottom_sheet.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "widgets/desktop_app_sidebar.h"
#include "widgets/scaffold.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QAbstractScrollArea>
#include <QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

using namespace vt;

namespace {

// Visible widgets that stick out of `page` at the right or left: the ones a
// user could not reach, since the pages only scroll vertically (strips that
// scroll sideways excepted).
QStringList outside(QWidget *page) {
    QStringList out;
    const QRect bounds = page->rect();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(page) || w->width() == 0) continue;
        // Content of a scroll area is judged by its viewport, which clips it.
        bool clipped = false;
        for (QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea *>(p) && w->parentWidget() != p) clipped = true;
        if (clipped && !qobject_cast<QAbstractScrollArea *>(w)) {
            // Compare with the viewport of the nearest scroll area.
            QWidget *area = w->parentWidget();
            while (area && !qobject_cast<QAbstractScrollArea *>(area)) area = area->parentWidget();
            const auto *scrollArea = static_cast<QAbstractScrollArea *>(area);
            // A strip that scrolls sideways reaches all of its content.
            if (scrollArea->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
            const QWidget *vp = scrollArea->viewport();
            if (!vp->isAncestorOf(w)) continue; // the area's own scroll bars
            if (area->property("scrollsSideways").toBool()) continue; // a row the user scrolls sideways
            const QRect r(w->mapTo(vp, QPoint(0, 0)), w->size());
            if (r.left() < 0 || r.right() > vp->width()) {
                out << w->objectName() + QLatin1Char('/') + w->metaObject()->className();
                if (qEnvironmentVariableIsSet("VT_DEBUG_WIDTHS"))
                    qDebug() << w << r << vp->width() << w->minimumSizeHint() << w->minimumWidth();
            }
            continue;
        }
        const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
        if (r.left() < bounds.left() || r.right() > bounds.right())
            out << w->objectName() + QLatin1Char('/') + w->metaObject()->className();
    }
    out.removeDuplicates();
    return out;
}

struct Widths : ::testing::Test {
    test::ThemeScope theme;
    test::ApiHarness h;
    AppServices services = test::testServices();
    test::Window win;
    HomeScreen *home = nullptr;
    void SetUp() override {
        services.api = h.api.get();
        home = new HomeScreen(services, 0);
        win.nav.push(home);
    }
    void check(QWidget *page, const QString &name) {
        for (int w : {800, 1024, 1280, 1920}) {
            win.nav.resize(w, 900);
            test::drainEvents();
            // Layouts settle over a few passes (a scroll bar appears, a grid changes its columns).
            (void)QTest::qWaitFor([&] { return outside(page).isEmpty(); }, 500);
            EXPECT_EQ(outside(page), QStringList()) << name.toStdString() << " at " << w;
            test::renderShot(&win.nav, name + QStringLiteral("_%1").arg(w));
        }
    }
};

} // namespace

TEST_F(Widths, EveryShellScreenFitsFrom800To1920) {
    check(home->tab(0), QStringLiteral("dashboard"));
    home->selectTab(4);
    check(home->tab(4), QStringLiteral("more_hub"));
    home->navigateTo(QStringLiteral("notifications"));
    check(win.nav.top(), QStringLiteral("notifications"));
    win.nav.pop();
    home->navigateTo(QStringLiteral("profile"));
    check(win.nav.top(), QStringLiteral("profile_guest"));
    h.startLoggedIn(test::userMap({{"id", 3}, {"username", "meera"}, {"email", "m@x.in"}}));
    check(win.nav.top(), QStringLiteral("profile_user"));
}

TEST_F(Widths, TheDrawerAndTheLoginSheetAreWholePanels) {
    home->selectTab(4);
    win.nav.resize(800, 900);
    ModalOverlay *o = home->tab(4)->findChild<Scaffold *>()->openDrawer();
    test::drainEvents();
    EXPECT_EQ(outside(o->content()), QStringList());
    test::renderShot(&win.nav, QStringLiteral("drawer_800"));
    o->dismiss();
    // The login sheet of the narrow profile page: an opaque panel inside the window.
    home->navigateTo(QStringLiteral("profile"));
    auto *profile = qobject_cast<ProfileTab *>(win.nav.top());
    ASSERT_NE(profile, nullptr);
    profile->showLoginMenu(profile);
    ASSERT_TRUE(test::waitUntil([&] { return ModalOverlay::openIn(&win.nav).size() == 1 && test::animationsDone(&win.nav); },
                                "the sheet to slide in"));
    ModalOverlay *sheet = ModalOverlay::openIn(&win.nav).last();
    QWidget *panel = sheet->content();
    EXPECT_EQ(panel->objectName(), QStringLiteral("loginSheet"));
    const QImage shot = test::renderShot(&win.nav, QStringLiteral("login_sheet_800"));
    // Behind the sheet's text is its white panel, not the page.
    const QPoint corner = panel->mapTo(&win.nav, QPoint(panel->width() - 30, panel->height() / 2));
    const QColor behind = shot.pixelColor(corner * shot.devicePixelRatio());
    EXPECT_GE(std::min({behind.red(), behind.green(), behind.blue()}), 0xF5) << behind.name().toStdString();
    const QRect r(panel->mapTo(&win.nav, QPoint(0, 0)), panel->size());
    EXPECT_TRUE(win.nav.rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

TEST_F(Widths, InHindiTooNothingSticksOutAndNoSidebarLabelIsCut) {
    TranslationService::Seams seams;
    seams.preferences = std::make_shared<MemoryPreferences>();
    seams.assets = services.assets;
    seams.translateBaseUrl = QStringLiteral("http://127.0.0.1:9"); // phrases missing from the file stay English
    TranslationService::configure(seams);
    QCoro::waitFor(TranslationService::instance().setLanguage(QStringLiteral("hi")));
    test::drainEvents();
    ASSERT_NE(ui::tr(QStringLiteral("Dashboard")), QStringLiteral("Dashboard")); // the Hindi file is in force
    check(home->tab(0), QStringLiteral("dashboard_hi"));
    QStringList cut;
    for (auto *t : home->sidebar()->findChildren<TText *>())
        if (t->isVisible() && t->text() != t->translatedText()) cut << t->translatedText();
    EXPECT_EQ(cut, QStringList());
    home->selectTab(4);
    check(home->tab(4), QStringLiteral("more_hub_hi"));
    home->navigateTo(QStringLiteral("notifications"));
    check(win.nav.top(), QStringLiteral("notifications_hi"));
    win.nav.pop();
    home->navigateTo(QStringLiteral("profile"));
    check(win.nav.top(), QStringLiteral("profile_hi"));
    TranslationService::configure(TranslationService::Seams{});
}
