#include "widgets/follow_text.h"

#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/ui_text.h"

namespace vt {

QLineEdit *followHint(QLineEdit *field, std::function<QString()> compose)
{
    onTranslationsChanged(field, [field, compose = std::move(compose)] {
        const QString hint = compose();
        if (field->placeholderText() != hint)
            field->setPlaceholderText(hint);
    });
    return field;
}

QAbstractButton *followEnglish(QAbstractButton *button, const QString &english)
{
    // A view may give a button another English text later (a toggle's name):
    // the text is kept on the button and it follows the translations once.
    const bool first = !button->property("vtEnglishText").isValid();
    button->setProperty("vtEnglishText", english);
    const auto say = [button] {
        const QString text = ui::tr(button->property("vtEnglishText").toString());
        if (auto *chip = qobject_cast<Chip *>(button))
            sayText(chip, Chip::splitLeadingEmoji(text).second);
        else
            sayText(button, text);
    };
    say();
    if (first)
        onTranslationsChanged(button, say);
    return button;
}

void repaintScenes(QWidget *root)
{
    for (ScenePanel *p : root->findChildren<ScenePanel *>())
        p->relayout();
    for (SceneWidget *s : root->findChildren<SceneWidget *>())
        s->rebuild();
}

} // namespace vt
