#pragma once
#include "widgets/buttons.h"
#include "widgets/chip.h"
#include "widgets/ttext.h"
#include "widgets/view_apply.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStyle>
#include <functional>
#include <type_traits>

// Texts put together from translated pieces (a mark and a name, a label and a
// value) that a translating label cannot follow by itself: the widget keeps
// its text function and says it again after each change of language, for as
// long as it lives, so a screen need not make the widget again.
namespace vt {

template <class W>
void sayText(W *w, const QString &text)
{
    if constexpr (std::is_base_of_v<Chip, W>)
        w->setLabel(text);
    else if constexpr (std::is_base_of_v<QAbstractButton, W>)
        w->setText(buttonText(text)); // "&" is not a shortcut mark
    else
        w->setText(text);
}

template <class W>
W *followText(W *w, std::function<QString()> text)
{
    sayText(w, text());
    onLanguageSwitch(w, viewTranslation(), [w, text = std::move(text)] { sayText(w, text()); });
    return w;
}

inline QLineEdit *followHint(QLineEdit *e, std::function<QString()> hint)
{
    e->setPlaceholderText(hint());
    onLanguageSwitch(e, viewTranslation(), [e, hint = std::move(hint)] { e->setPlaceholderText(hint()); });
    return e;
}

// A choice button (`choiceButton`) marked or not in place: the application
// sheet reads its role.
inline void setChosen(QPushButton *b, bool chosen)
{
    const char *role = chosen ? "primary" : "secondary";
    if (b->property("role").toByteArray() == role)
        return;
    b->setProperty("role", role);
    b->setMinimumHeight(chosen ? 0 : 46); // as the factory makes each kind
    b->style()->unpolish(b);
    b->style()->polish(b);
    b->update();
}

} // namespace vt
