#pragma once
#include "services/app_services.h"

#include <QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Creating an account from a full name, an e-mail address or mobile number
// and a password; the five local checks run before anything is sent.
namespace vt {

class BusyButton;
class NoticeBox;

namespace auth {
class AuthFrame;
struct Field;
} // namespace auth

class RegisterScreen : public QWidget {
    Q_OBJECT
public:
    explicit RegisterScreen(const AppServices &services, QWidget *parent = nullptr);
    ~RegisterScreen() override;

    QCoro::Task<void> registerAccount();
    void close();

    bool isBusy() const { return m_busy; }
    std::optional<QString> error() const { return m_error; }
    bool isDesktopLayout() const;
    QLineEdit *nameField() const;
    QLineEdit *identifierField() const;
    QLineEdit *passwordField() const;
    QAction *passwordEye() const;
    QPushButton *createButton() const;
    QPushButton *signInButton() const { return m_signInLink; }
    QToolButton *backButton() const { return m_back; }

private:
    void setError(std::optional<QString> e);
    void setBusy(bool b);
    QWidget *buildFormCard();

    AppServices m_services;
    std::unique_ptr<auth::Field> m_name, m_identifier, m_password;
    bool m_hidden = true;
    bool m_busy = false;
    std::optional<QString> m_error;
    NoticeBox *m_errorBox = nullptr;
    BusyButton *m_create = nullptr;
    QPushButton *m_signInLink = nullptr;
    QToolButton *m_back = nullptr;
    auth::AuthFrame *m_frame = nullptr;
};

} // namespace vt
