#pragma once
#include "services/app_services.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QAction;

// Signing in with an e-mail address or a mobile number and a password; the
// user can also leave as a guest or open the register screen. Its texts are
// fixed bilingual English and Hindi texts, shown without translation.
namespace vt {

class BusyButton;
class NoticeBox;

namespace auth {
class AuthFrame;
struct Field;
} // namespace auth

class LoginScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoginScreen(const AppServices &services, QWidget *parent = nullptr);
    ~LoginScreen() override;

    // Validates, signs in and navigates, or shows the error.
    QCoro::Task<void> login();
    void continueAsGuest();
    void openRegister();

    bool isBusy() const { return m_busy; }
    std::optional<QString> error() const { return m_error; }
    bool passwordHidden() const { return m_hidden; }
    bool isDesktopLayout() const;

    QLineEdit *identifierField() const;
    QLineEdit *passwordField() const;
    QAction *passwordEye() const;
    QPushButton *signInButton() const;
    QPushButton *guestButton() const;
    QPushButton *registerButton() const;
    QToolButton *backButton() const { return m_back; }

private:
    void setError(std::optional<QString> e);
    void setBusy(bool b);
    QWidget *buildMobileHeader();
    QWidget *buildFormCard(QWidget **desktopEmblem);

    AppServices m_services;
    std::unique_ptr<auth::Field> m_identifier, m_password;
    bool m_hidden = true;
    bool m_busy = false;
    std::optional<QString> m_error;
    NoticeBox *m_errorBox = nullptr;
    BusyButton *m_signIn = nullptr;
    QPushButton *m_guest = nullptr;
    QPushButton *m_register = nullptr;
    QToolButton *m_back = nullptr;
    auth::AuthFrame *m_frame = nullptr;
};

} // namespace vt
