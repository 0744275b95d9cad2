#pragma once
#include <QIcon>
#include <QPushButton>
#include <QString>
#include <QStringView>

// The one button factory: every push button of the views is one of these
// kinds, styled by the application style sheet through its "role" property.
namespace vt {

enum class ButtonKind {
    Primary,   // filled in the primary colour: the main action of a page or dialog
    Secondary, // outlined in the primary colour
    Text,      // flat, primary text, a light tint on hover
    Link,      // a compact bold link inside a line of text
    Danger,    // filled in the error colour: an action that removes or ends something
};

// `text` is shown as given ("&" stays a character, not a mnemonic); `icon` is
// a Material icon name or empty.
QPushButton *makeButton(ButtonKind kind, const QString &text, QStringView icon = {}, QWidget *parent = nullptr);
// `text` as a button's setText shows it as given: "&" doubled, so it stays a
// character instead of marking a mnemonic.
QString buttonText(const QString &text);
// One choice of a row of them: a primary button when chosen, else a secondary one.
QPushButton *choiceButton(const QString &text, bool chosen, const QString &objectName);

// A primary button that shows a small turning ring in place of its text while busy.
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    BusyButton(const QString &text, QStringView icon, QWidget *parent = nullptr);
    void setBusy(bool busy);
    // The text it shows when not busy.
    void setLabel(const QString &text);
    bool isBusy() const { return m_busy; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void timerEvent(QTimerEvent *) override;

private:
    QString m_text;
    QIcon m_icon;
    bool m_busy = false;
    int m_timer = 0;
    int m_angle = 0;
};

// A push button whose text goes on in further lines when the button is
// narrower than its text (a long label in a narrow column); side by side with
// room, it is an ordinary button.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QSize chrome() const;   // the room the button takes around its icon and text
    int iconRoom() const;   // the icon's width and its gap to the text
    QRect textRect(int w, int h) const;
};

} // namespace vt
