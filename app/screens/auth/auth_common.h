#pragma once
#include <QJsonObject>
#include <QJsonValue>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QAction;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QToolButton;

// What the login and register screens share: the checks and messages as pure
// functions, and the pieces of their common look (hero pane, form card,
// fields, error box, busy button, the two layouts switching at 860 px).
namespace vt {

class Assets;
class BusyButton;
class Card;
class NoticeBox;

namespace auth {

inline constexpr int kDesktopWidth = 860;
inline constexpr int kFormMaxWidth = 440;
inline bool isDesktopLayout(int width) { return width >= kDesktopWidth; }

inline const QString kDevotionalLabel = QStringLiteral("ॐ श्री वेंकटेश्वराय नमः");
inline const QString kIdentifierHint = QStringLiteral("e.g. astrologer@example.com or 9876543210");
inline const QString kHeroPicture = QStringLiteral("images/morvik_splash.jpg");
// The share of the picture's height above its wordmark band.
inline constexpr double kHeroPictureShown = 0.76;

// A call succeeded only when "success" is the boolean true.
bool succeeded(const QJsonObject &result);
// The values of an "errors" map, lists flattened, joined with ", ".
QString joinErrors(const QJsonValue &errors);
// The message a failed login or registration shows.
QString failureMessage(const QJsonObject &result, const QString &fallback);

std::optional<QString> validateLogin(const QString &identifier, const QString &password);
// The five checks of registration, in order; lengths count UTF-16 code units.
std::optional<QString> validateRegistration(const QString &name, const QString &identifier, const QString &password);

// --- Pieces of the look -----------------------------------------------

struct Feature {
    QString icon;
    QString text;
};

// The left pane of the desktop layout: the picture filling the pane (or a
// dark panel with a large sparkle), darkened by a vertical gradient.
class HeroPane : public QWidget {
    Q_OBJECT
public:
    HeroPane(std::optional<QPixmap> picture, const QString &title, const QString &subtitle,
             const QList<Feature> &features, const QString &closing, QWidget *parent = nullptr);
    bool hasPicture() const { return m_picture.has_value(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<QPixmap> m_picture;
};

// A bold label above a text field with a leading icon; password fields get
// an eye button that toggles the masking (open eye while hidden).
struct Field {
    QWidget *box = nullptr;
    QLineEdit *edit = nullptr;
    QAction *eye = nullptr;
};
Field makeField(const QString &label, const QString &hint, const QString &icon, bool password = false);
void setPasswordHidden(const Field &f, bool hidden, const QString &eyeIcon, const QString &eyeTooltip);

QWidget *emblem(int diameter);
// The dark band on top of the mobile layouts: back button, devotional label, titles.
QWidget *headerBand(QToolButton *back, const QString &title, const QString &subtitle, bool withEmblem);
Card *formCardFrame();

// --- What an auth screen shows -----------------------------------------

// The state both screens keep besides their text fields.
struct AuthState {
    bool desktop = false; // the width is at least kDesktopWidth
    bool passwordHidden = true;
    bool busy = false;
    std::optional<QString> error;
};

// What depends on that state; the fixed texts are the screens' own.
struct AuthView {
    bool desktop = false;
    bool cardEmblem = false; // the emblem heading the form card
    std::optional<QString> error;
    bool busy = false;             // the main button disabled, a ring in place of its text
    bool passwordHidden = true;
    QString eyeIcon, eyeTooltip;   // the open eye while hidden
};
// `emblemOnDesktop`: the login card has an emblem in the desktop layout, the register card none.
AuthView authView(const AuthState &state, bool emblemOnDesktop);

class AuthFrame;

// The widgets an AuthView is applied to; `cardEmblem` may be null.
struct AuthParts {
    AuthFrame *frame = nullptr;
    QWidget *cardEmblem = nullptr;
    NoticeBox *error = nullptr;
    BusyButton *submit = nullptr;
    Field *password = nullptr;
};
void applyAuthView(const AuthView &view, const AuthParts &parts);

// Holds the two layouts of an auth screen and moves the one form card
// between them; tells its screen when the width crosses 860 px. The desktop
// layout has its own back button at the top of the form pane.
class AuthFrame : public QWidget {
    Q_OBJECT
public:
    AuthFrame(QWidget *mobileHeader, QWidget *heroPane, QWidget *formCard, QToolButton *desktopBack,
              QWidget *parent = nullptr);
    bool isDesktop() const { return m_desktop; }
    void showLayout(bool desktop);

signals:
    void layoutWanted(bool desktop);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QStackedWidget *m_stack;
    QVBoxLayout *m_mobileSlot;
    QVBoxLayout *m_desktopSlot;
    QWidget *m_card;
    QWidget *m_formPane = nullptr;
    QScrollArea *m_formPage = nullptr;
    bool m_desktop = false;
    bool m_placed = false;
};

} // namespace auth
} // namespace vt
