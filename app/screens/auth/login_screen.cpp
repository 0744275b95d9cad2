/*
 * Supplies the texts and fields of the sign-in form and hands them to the shared base class, which
 * lays them out. The constructor builds the card first, because assemble() takes it as an
 * argument, and the card's buttons and return key call back into the actions below. A sign-in runs
 * from the field texts through a local check to the API coroutine, which submit() awaits. Leaving
 * as a guest or going to registration works through the NavigationStack that holds the screen.
 */
#include "screens/auth/login_screen.h"

#include "screens/auth/register_screen.h"
#include "screens/home_screen.h"
#include "services/api_service.h"
#include "utils/app_theme.h"
#include "widgets/asset_image.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/navigation_stack.h"
#include "widgets/notice_box.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

const QList<auth::Feature> kLoginFeatures = {
    {QStringLiteral("grid_view"), QStringLiteral("Precision Janam Kundli, 16 Shodashvargas & D60 Karma")},
    {QStringLiteral("auto_graph"), QStringLiteral("Classical Parashari Yogas & KP 4-Step Significators")},
    {QStringLiteral("medical_services"), QStringLiteral("Medical Astrology, Ayur-Jyotish & 4-Tier Remedial Science")},
    {QStringLiteral("print"), QStringLiteral("High-Resolution Modular Print Reports & Dossiers")},
};

} // namespace

// Both back buttons act like the guest button, so Back also leads somewhere when this is the
// bottom screen. The designated initialisers must keep the order in which ScreenTexts declares its
// fields.
LoginScreen::LoginScreen(const AppServices &services, QWidget *parent) : AuthScreen(services, true, parent) {
    assemble({.objectName = QStringLiteral("LoginScreen"),
              .backTooltip = QStringLiteral("Back / Explore"),
              .headerSubtitle = QStringLiteral("Vedic Astrology Platform"),
              .headerEmblem = true,
              .heroTitle = QStringLiteral("Veltrana"),
              .heroSubtitle = QStringLiteral("Comprehensive Vedic & KP Astrology Platform"),
              .features = kLoginFeatures,
              .heroClosing = QStringLiteral("Trusted by professional astrologers, research scholars, and "
                                            "students worldwide.")},
             buildFormCard(), [this] { continueAsGuest(); });
}

LoginScreen::~LoginScreen() = default;

// The order of the add calls is the order of the form: return in the identifier moves on to the
// password, and return there signs in just as the button does.
QWidget *LoginScreen::buildFormCard() {
    QVBoxLayout *col = nullptr;
    QWidget *card = startFormCard(col, QStringLiteral("Welcome Back / लॉगिन"),
                                  QStringLiteral("Sign in to access your saved charts, client vault & astrological tools."));
    m_identifier = addField(col, QStringLiteral("Email or Mobile Number"), auth::kIdentifierHint, QStringLiteral("person"),
                            QStringLiteral("identifier"));
    m_identifier->edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    addPasswordField(col, QStringLiteral("Password"), [this] { login(); });
    m_signIn = addSubmit(col, QStringLiteral("Sign In / लॉगिन करें"), u"login", QStringLiteral("signIn"), [this] { login(); });
    m_guest = makeButton(ButtonKind::Secondary, QString(), u"explore");
    m_guest->setObjectName(QStringLiteral("guest"));
    // The button is created with an empty text; its label comes from this callback.
    onTranslationsChanged(m_guest, [b = m_guest] {
        b->setText(buttonText(ui::tr(QStringLiteral("Continue as Guest / अतिथि के रूप में जारी रखें"))));
    });
    connect(m_guest, &QPushButton::clicked, this, &LoginScreen::continueAsGuest);
    col->addWidget(m_guest);
    m_register = addSwitchRow(col, QStringLiteral("Don't have an account? "), QStringLiteral("Register / नया खाता बनाएं"),
                              QStringLiteral("register"), [this] { openRegister(); });
    return card;
}

QLineEdit *LoginScreen::identifierField() const { return m_identifier->edit; }

QCoro::Task<void> LoginScreen::login() {
    const QString identifier = m_identifier->edit->text().trimmed();
    const QString password = passwordField()->text();
    if (auto invalid = auth::validateLogin(identifier, password)) {
        showError(invalid);
        co_return;
    }
    showError(std::nullopt);
    co_await submit(m_services.api->login(identifier, password), QStringLiteral("Login failed. Check your credentials."));
}

// Pops back to the screen below if there is one, else puts a home screen in place of this one.
// Outside a navigation stack it does nothing.
void LoginScreen::continueAsGuest() {
    auto *nav = NavigationStack::of(this);
    if (!nav) return;
    if (nav->canPop()) nav->pop();
    else nav->replaceTop(new HomeScreen(m_services, 0));
}

// Pushes rather than replaces, so this screen stays below and RegisterScreen::close() can return
// to it.
void LoginScreen::openRegister() {
    if (auto *nav = NavigationStack::of(this)) nav->push(new RegisterScreen(m_services));
}

} // namespace vt
