/*
 * Supplies the texts and fields of the account form and leaves layout, error box and busy state to
 * the shared base class. Return in the password field and the create button both start
 * registerAccount(), which reads the fields, checks them locally and passes the API coroutine to
 * submit(). The back buttons and the sign-in link share close(), which uncovers the screen below.
 */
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
#include "widgets/ui_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

const QList<auth::Feature> kRegisterFeatures = {
    {QStringLiteral("devices"), QStringLiteral("Synchronize client birth charts securely across devices")},
    {QStringLiteral("workspaces"), QStringLiteral("White-label astrological reports with your personal brand")},
    {QStringLiteral("auto_graph"), QStringLiteral("Access Parashari yogas & comparative karma engines")},
    {QStringLiteral("medical_services"), QStringLiteral("Medical astrology, neurodevelopmental scans & remedies")},
};

} // namespace

// The `false` keeps the emblem off the form card in the desktop layout, where the login screen
// shows it. buildFormCard() can already use the base class here, because that is constructed
// before this body runs.
RegisterScreen::RegisterScreen(const AppServices &services, QWidget *parent) : AuthScreen(services, false, parent) {
    assemble({.objectName = QStringLiteral("RegisterScreen"),
              .backTooltip = QStringLiteral("Back"),
              .headerSubtitle = QStringLiteral("Create your Astrologer Account"),
              .headerEmblem = false,
              .heroTitle = QStringLiteral("Join Veltrana"),
              .heroSubtitle = QStringLiteral("Create your astrologer profile & unlock full astrology power"),
              .features = kRegisterFeatures,
              .heroClosing = QStringLiteral("Complete privacy guaranteed. Your astrological client vault stays "
                                            "encrypted.")},
             buildFormCard(), [this] { close(); });
}

RegisterScreen::~RegisterScreen() = default;

// Fields are added from top to bottom, and this order also sets where the return key goes: name,
// identifier, password, then registerAccount().
QWidget *RegisterScreen::buildFormCard() {
    QVBoxLayout *col = nullptr;
    QWidget *card = startFormCard(col, QStringLiteral("Create Account / नया खाता"),
                                  QStringLiteral("Register to save birth charts and generate branded dossiers."));
    m_name = addField(col, QStringLiteral("Full Name / नाम"), QStringLiteral("e.g. Acharya Priya Sharma"),
                      QStringLiteral("badge"), QStringLiteral("name"));
    m_identifier = addField(col, QStringLiteral("Email or Mobile Number"), auth::kIdentifierHint, QStringLiteral("mail"),
                            QStringLiteral("identifier"));
    // This is a hint to input methods such as on-screen keyboards. Digits are among the e-mail
    // characters, so a mobile number can still be typed.
    m_identifier->edit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    addPasswordField(col, QStringLiteral("Password (min. 6 characters)"), [this] { registerAccount(); });
    m_create = addSubmit(col, QStringLiteral("Create Account / रजिस्टर करें"), u"person_add", QStringLiteral("create"),
                         [this] { registerAccount(); });
    m_signInLink = addSwitchRow(col, QStringLiteral("Already have an account? "), QStringLiteral("Sign In / लॉगिन करें"),
                                QStringLiteral("signInLink"), [this] { close(); });
    return card;
}

QLineEdit *RegisterScreen::nameField() const { return m_name->edit; }
QLineEdit *RegisterScreen::identifierField() const { return m_identifier->edit; }

// pop() takes away the top screen, so isTop() keeps a late or repeated call from removing a screen
// other than this one. canPop() covers the case of nothing to go back to, and a screen outside a
// stack is left alone.
void RegisterScreen::close() {
    if (auto *nav = NavigationStack::of(this); nav && nav->canPop() && nav->isTop(this)) nav->pop();
}

QCoro::Task<void> RegisterScreen::registerAccount() {
    // Name and identifier lose their outer blanks before the check, so a name of blanks is checked
    // as an empty one. The password is passed on as typed.
    const QString name = m_name->edit->text().trimmed();
    const QString identifier = m_identifier->edit->text().trimmed();
    const QString password = passwordField()->text();
    // Every attempt first clears the old error.
    const auto invalid = auth::validateRegistration(name, identifier, password);
    // One call serves both outcomes: a message is shown, while an empty optional clears what the
    // last attempt left.
    showError(invalid);
    if (invalid) co_return;
    // The text given here is the fallback for a failure that brings no message of its own.
    co_await submit(m_services.api->registerAccount(name, identifier, password), QStringLiteral("Registration failed"));
}

} // namespace vt
