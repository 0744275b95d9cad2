/*
 * Shows five tabs beside a sidebar and turns route keys into tab switches, pushed screens and
 * dialogs. Keys from the route stream, the sidebar and the tabs meet in navigateTo, which passes
 * them to dispatchRoute with this screen as the target. Each tab starts as an empty page that is
 * swapped for the real one when first asked for. The pending result module and the new-profile
 * request are shared by the Kundli tab and by forms pushed above it, so they must be set before
 * either is made.
 */
#include "screens/home_screen.h"

#include "screens/home_navigation.h"
#include "screens/home_screen_native.h"
#include "screens/more_hub_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/preferences.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/desktop_app_sidebar.h"
#include "widgets/divider.h"
#include "widgets/navigation_stack.h"

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

namespace vt {

HomeScreen::HomeScreen(const AppServices &services, int initialIndex, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("HomeScreen"));
    m_index = initialIndex;
    connect(&nav::RouteStream::instance(), &nav::RouteStream::route, this,
            [this](const QString &key) { navigateTo(key); });

    auto *row = new QHBoxLayout(this);
    m_row = row;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(Divider::vertical(AppTheme::sidebarLine));
    m_tabs = new QStackedWidget;
    // A tab is built when it is first shown and then kept alive with its state.
    for (int i = 0; i < kTabCount; ++i) m_tabs->addWidget(new QWidget);
    row->addWidget(m_tabs, 1);
    // An index outside 0 to 4 builds no tab, and the first empty page stays in view until
    // selectTab is called.
    if (m_index >= 0 && m_index < kTabCount) {
        ensureTab(m_index);
        m_tabs->setCurrentIndex(m_index);
    }
}

DesktopAppSidebar *HomeScreen::sidebar() {
    if (!m_sidebar) {
        m_sidebar = new DesktopAppSidebar(m_services, std::nullopt, m_index, [this](const QString &k) { navigateTo(k); },
                                          this);
        // Position 0 is left of the divider, which the constructor has already put in the row.
        m_row->insertWidget(0, m_sidebar);
    }
    return m_sidebar;
}

bool HomeScreen::event(QEvent *e) {
    if (e->type() == QEvent::Polish) sidebar();
    return QWidget::event(e);
}

// Needs i from 0 to 4, since m_built is indexed unchecked. The new page goes in at i and pushes
// the old one to i + 1; taking the old one out gives the later tabs their numbers back.
QWidget *HomeScreen::ensureTab(int i) {
    if (!m_built[i]) {
        // Set before makeTab, so that a nested request for the same tab does not build it twice.
        m_built[i] = true;
        QWidget *old = m_tabs->widget(i);
        m_tabs->insertWidget(i, makeTab(i));
        m_tabs->removeWidget(old);
        old->deleteLater();
    }
    return m_tabs->widget(i);
}

// Only the Kundli form depends on navigation state. Making it uses up the new-profile request, so
// one request serves one form, while the pending module is read and kept.
QWidget *HomeScreen::makeTab(int i) {
    auto navigate = [this](const QString &k) { navigateTo(k); };
    switch (i) {
    case 0: return new NativeHomeTab(m_services, navigate);
    case 1: return createScreen({.screen = ScreenId::Horoscope}, m_services);
    case 2: {
        QWidget *w = createScreen({.screen = ScreenId::KundliForm,
                                   .initialResultTab = m_pendingResultTab,
                                   .newProfile = takeNewProfileRequest()},
                                  m_services);
        w->setProperty("generation", m_generation);
        return w;
    }
    case 3: return createScreen({.screen = ScreenId::Panchang}, m_services);
    default: return new MoreHubScreen(m_services, navigate);
    }
}

QWidget *HomeScreen::tab(int i) { return ensureTab(i); }

// The callback handed to the dispatcher may be called after this screen is gone; the QPointer then
// turns it into nothing.
void HomeScreen::navigateTo(const QString &key) {
    QPointer<HomeScreen> self(this);
    dispatchRoute(key, *this, [self](const QString &k) {
        if (self) self->navigateTo(k);
    });
}

void HomeScreen::selectTab(int index) {
    if (index < 0 || index >= kTabCount) return; // callers pass 0 to 4
    m_index = index;
    // Must precede setCurrentIndex: swapping out a page that is in view makes the stack choose
    // another current page.
    ensureTab(index);
    m_tabs->setCurrentIndex(index);
    if (m_sidebar) m_sidebar->setSelectedIndex(index); // else built with m_index
}

void HomeScreen::pushScreen(const ScreenRequest &request) { open(this, request); }

void HomeScreen::openImportDialog() { openImportChartDialog(this, m_services); }

void HomeScreen::showHomeTab(int index) {
    selectTab(index);
    if (auto *nav = NavigationStack::root(this)) nav->popToFirst();
}

void HomeScreen::open(QWidget *from, const ScreenRequest &request) {
    ScreenRequest r = request;
    // A pending result module wins over a form's own initial tab.
    if (r.screen == ScreenId::KundliForm && m_pendingResultTab != 0) r.initialResultTab = m_pendingResultTab;
    // A request that already asks for a new profile does not use up the stored one, because ||
    // stops at the first true value.
    if (r.screen == ScreenId::KundliForm) r.newProfile = r.newProfile || takeNewProfileRequest();
    vt::pushScreen(from ? from : this, r, m_services);
}

void HomeScreen::openDialog(QWidget *from, Dialog dialog) {
    QWidget *anchor = from ? from : this;
    switch (dialog) {
    case Dialog::ImportChart: openImportChartDialog(anchor, m_services); return;
    case Dialog::Dedication: openDedication(anchor, m_services); return;
    case Dialog::UserManual: openUserManual(anchor, m_services); return;
    case Dialog::UpdateCheck: startUpdateCheck(anchor, m_services); return;
    }
}

void HomeScreen::askAstrologer(QWidget *from, const QString &question) {
    openAiAstrologer(from ? from : this, m_services, question);
}

// The module is stored before selectTab, as makeTab reads it there. Clearing the built flag makes
// selectTab replace the form even when tab 2 is already current.
void HomeScreen::openResultModule(int resultTab) {
    m_pendingResultTab = resultTab;
    ++m_generation;
    // A fresh form (and everything under it) replaces the Kundli tab.
    m_built[2] = false;
    selectTab(2);
}

// The number 1, true and the string " TRUE " all say yes. An array [1] becomes "[1]" and says no,
// as do null and an undefined value.
bool HomeScreen::launchKundliRequested(const QJsonValue &v) {
    QString text;
    switch (v.type()) {
    case QJsonValue::Bool: text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false"); break;
    case QJsonValue::Double: text = QString::number(v.toDouble()); break;
    case QJsonValue::String: text = v.toString(); break;
    case QJsonValue::Array:
        text = QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        break;
    case QJsonValue::Object:
        text = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        break;
    default: text = QStringLiteral("null"); break;
    }
    text.remove(QLatin1Char('"'));
    text = text.trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

QCoro::Task<void> HomeScreen::checkAutoLaunchKundli() {
    auto alive = guard(this);
    Preferences *prefs = m_services.preferences.get();
    const std::optional<QJsonValue> v = prefs->value(QStringLiteral("launch_kundli_now"));
    if (!v || !launchKundliRequested(*v)) co_return;
    // A key that cannot be removed does not stop the switch.
    (void)prefs->remove(QStringLiteral("launch_kundli_now"));
    // The key is removed before this switch, so a request is not left behind to act again at the
    // next start.
    if (alive && m_index != 2) selectTab(2);
}

void HomeScreen::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (!m_autoLaunchScheduled) {
        m_autoLaunchScheduled = true;
        // After the first frame.
        QTimer::singleShot(0, this, [this] { checkAutoLaunchKundli(); });
    }
}

} // namespace vt
