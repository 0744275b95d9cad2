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
class QStackedWidget;
class QVBoxLayout;
class QToolButton;

// What the login and register screens share: the checks and messages as pure
// functions, and the pieces of their common look (hero pane, form card,
// fields, error box, busy button, the two layouts switching at 860 px).
namespace vt {

class Assets;
class Card;

namespace auth {

inline constexpr int kDesktopWidth = 860;
inline constexpr int kFormMaxWidth = 440;
inline bool isDesktopLayout(int width) { return width >= kDesktopWidth; }

inline const QString kDevotionalLabel = QStringLiteral("ॐ श्री वेंकटेश्वराय नमः");
inline const QString kIdentifierHint = QStringLiteral("e.g. astrologer@example.com or 9876543210");
inline const QString kHeroPicture = QStringLiteral("images/morvik_splash.jpg");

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
void setPasswordHidden(Field &f, bool hidden);

QWidget *emblem(int diameter);
QWidget *wrapCentered(QWidget *card, int maxWidth);
// The dark band on top of the mobile layouts: back button, devotional label, titles.
QWidget *headerBand(QToolButton *back, const QString &title, const QString &subtitle, bool withEmblem);
Card *formCardFrame();

// Holds the two layouts of an auth screen and moves the one form card
// between them when the width crosses 860 px.
class AuthFrame : public QWidget {
    Q_OBJECT
public:
    AuthFrame(QWidget *mobileHeader, QWidget *heroPane, QWidget *formCard, QWidget *desktopEmblem,
              QWidget *parent = nullptr);
    bool isDesktop() const { return m_desktop; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void place(bool desktop);
    QStackedWidget *m_stack;
    QVBoxLayout *m_mobileSlot;
    QVBoxLayout *m_desktopSlot;
    QWidget *m_card;
    QWidget *m_emblem;
    bool m_desktop = false;
    bool m_placed = false;
};

} // namespace auth
} // namespace vt
