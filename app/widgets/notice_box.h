#pragma once
#include <QFrame>
#include <QString>
#include <optional>

class QLabel;

// The coloured box a form shows its outcome in: an error (red, with an error
// icon) or a success (green). Hidden while there is no message; with
// reserveSpace it keeps its place while hidden, so showing a one-line message
// moves nothing below it.
namespace vt {

class NoticeBox : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Error, Success };
    struct Options {
        bool icon = true;
        bool reserveSpace = false;
    };
    // The box is named `name`, its text `name` + "Text".
    NoticeBox(Kind kind, const QString &name, Options options, QWidget *parent = nullptr);
    NoticeBox(Kind kind, const QString &name, QWidget *parent = nullptr) : NoticeBox(kind, name, Options{}, parent) {}

    void setMessage(const std::optional<QString> &message);
    std::optional<QString> message() const { return m_message; }
    QLabel *textLabel() const { return m_text; }
    // Shown: has a message (a reserved but empty box counts as hidden).
    bool isShowing() const { return m_message.has_value(); }

private:
    QLabel *m_text;
    std::optional<QString> m_message;
    bool m_reserve;
};

} // namespace vt
