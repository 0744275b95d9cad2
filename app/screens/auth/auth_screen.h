#pragma once
#include "screens/auth/auth_common.h"
#include "services/app_services.h"
#include "widgets/busy_submit.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vt::auth {

// The fixed texts around a screen's form card.
struct ScreenTexts {
    QString objectName;
    QString backTooltip;
    QString headerSubtitle;
    bool headerEmblem = false;
    QString heroTitle, heroSubtitle;
    QList<Feature> features;
    QString heroClosing;
};

// What the login and register screens share: both layouts with their back
// buttons, the form card's heading and error box, the password field with its
// eye, and the busy submit that ends on the home screen or in an error.
class AuthScreen : public QWidget {
public:
    ~AuthScreen() override;

    const AuthState &state() const { return m_state; }
    AuthView view() const { return authView(m_state, m_emblemOnDesktop); }
    bool isBusy() const { return m_state.busy; }
    std::optional<QString> error() const { return m_state.error; }
    bool passwordHidden() const { return m_state.passwordHidden; }
    bool isDesktopLayout() const { return m_state.desktop; }
    QLineEdit *passwordField() const;
    QAction *passwordEye() const;
    // The back button of the layout on screen.
    QToolButton *backButton() const { return m_state.desktop ? m_desktopBack : m_back; }

protected:
    // `emblemOnDesktop`: whether the form card is headed by the emblem in the desktop layout.
    AuthScreen(const AppServices &services, bool emblemOnDesktop, QWidget *parent);

    // Builds both layouts around `formCard`; `onBack` serves both back buttons.
    void assemble(const ScreenTexts &texts, QWidget *formCard, std::function<void()> onBack);
    // A form card with its title, subtitle and error box; the fields follow in `column`.
    QWidget *startFormCard(QVBoxLayout *&column, const QString &title, const QString &subtitle);
    // Fields are added in their order; the return key moves on to the next.
    std::unique_ptr<Field> addField(QVBoxLayout *column, const QString &label, const QString &hint, const QString &icon,
                                    const QString &objectName);
    void addPasswordField(QVBoxLayout *column, const QString &label, std::function<void()> onReturn);
    BusyButton *addSubmit(QVBoxLayout *column, const QString &text, const char16_t *icon, const QString &objectName,
                          std::function<void()> onClick);
    // "Question? Link" centred below the buttons; returns the link.
    QPushButton *addSwitchRow(QVBoxLayout *column, const QString &question, const QString &linkText,
                              const QString &objectName, std::function<void()> onClick);
    // Runs `call` busy: success replaces this screen by the home screen, a
    // failure shows its message (or `fallback`).
    QCoro::Task<void> submit(QCoro::Task<QJsonObject> call, QString fallback);
    void showError(std::optional<QString> error);

    const AppServices &m_services;

private:
    void render();

    const bool m_emblemOnDesktop;
    AuthState m_state;
    BusySubmit m_submit;
    std::unique_ptr<Field> m_password;
    AuthParts m_parts;
    QToolButton *m_back = nullptr;
    QToolButton *m_desktopBack = nullptr;
    QLineEdit *m_lastEdit = nullptr;
};

} // namespace vt::auth
