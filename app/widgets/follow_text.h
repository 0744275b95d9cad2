#pragma once
#include "widgets/buttons.h"
#include "widgets/chip.h"
#include "widgets/ttext.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QString>
#include <functional>
#include <type_traits>

// Texts a translating label cannot follow by itself (a mark and a name, a
// label and a value, a button's fixed English text): the widget keeps its
// text function and says it again whenever the translations change, for as
// long as it lives, so a view need not make the widget again.
//
// It follows every notification of the translation service, not only a
// change of language: an online answer that comes in after the page was
// shown reaches the widget as it reaches a TText. The service notifies only
// when a batch brought a new translation and never asks again for a text it
// got no answer for, so this forms no request loop; a text that comes out
// the same is not set again, so a batch costs no layout.
namespace vt {

// Shows `text` on `w`: a chip's label, a button's text ("&" is no shortcut
// mark), a label's text; nothing when it already shows it.
template <class W>
void sayText(W *w, const QString &text)
{
    if constexpr (std::is_base_of_v<Chip, W>) {
        w->setLabel(text);
    } else if constexpr (std::is_base_of_v<QAbstractButton, W>) {
        const QString shown = buttonText(text);
        if (w->text() != shown)
            w->setText(shown);
    } else if (w->text() != text) {
        w->setText(text);
    }
}

// `compose` gives the whole text in the current language.
template <class W>
W *followText(W *w, std::function<QString()> compose)
{
    onTranslationsChanged(w, [w, compose = std::move(compose)] { sayText(w, compose()); });
    return w;
}

// A field's hint put together the same way.
QLineEdit *followHint(QLineEdit *field, std::function<QString()> compose);

// A button's fixed English text, in the current language. A chip keeps the
// picture it was made with: its leading emoji is not text.
QAbstractButton *followEnglish(QAbstractButton *button, const QString &english);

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

// Lays out again every painted panel and builds again every scene under
// `root`, so the texts they paint follow the language.
void repaintScenes(QWidget *root);

} // namespace vt
