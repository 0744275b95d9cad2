#pragma once
#include "screens/auth/auth_screen.h"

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

class RegisterScreen : public auth::AuthScreen {
    Q_OBJECT
public:
    explicit RegisterScreen(const AppServices &services, QWidget *parent = nullptr);
    ~RegisterScreen() override;

    QCoro::Task<void> registerAccount();
    void close();

    QLineEdit *nameField() const;
    QLineEdit *identifierField() const;
    QPushButton *createButton() const { return m_create; }
    QPushButton *signInButton() const { return m_signInLink; }

private:
    QWidget *buildFormCard();

    std::unique_ptr<auth::Field> m_name, m_identifier;
    QPushButton *m_create = nullptr;
    QPushButton *m_signInLink = nullptr;
};

} // namespace vt
