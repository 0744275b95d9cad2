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
    if (auto *chip = qobject_cast<Chip *>(button))
        followText(chip, [english] { return Chip::splitLeadingEmoji(ui::tr(english)).second; });
    else
        followText(button, [english] { return ui::tr(english); });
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
