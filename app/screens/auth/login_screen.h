#pragma once
#include "screens/auth/auth_screen.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QAction;

// Signing in with an e-mail address or a mobile number and a password; the
// user can also leave as a guest or open the register screen. Its texts are
// fixed bilingual English and Hindi texts, shown without translation.
namespace vt {

class LoginScreen : public auth::AuthScreen {
    Q_OBJECT
public:
    explicit LoginScreen(const AppServices &services, QWidget *parent = nullptr);
    ~LoginScreen() override;

    // Validates, signs in and navigates, or shows the error.
    QCoro::Task<void> login();
    void continueAsGuest();
    void openRegister();

    QLineEdit *identifierField() const;
    QPushButton *signInButton() const { return m_signIn; }
    QPushButton *guestButton() const { return m_guest; }
    QPushButton *registerButton() const { return m_register; }

private:
    QWidget *buildFormCard();

    std::unique_ptr<auth::Field> m_identifier;
    QPushButton *m_signIn = nullptr;
    QPushButton *m_guest = nullptr;
    QPushButton *m_register = nullptr;
};

} // namespace vt
