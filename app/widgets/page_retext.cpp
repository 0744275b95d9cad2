#include "widgets/page_retext.h"

#include "widgets/chip.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/ui_text.h"

#include <QAbstractButton>

namespace vt {

namespace {

constexpr const char *kEnglish = "vtEnglishText";

void _show(QAbstractButton *button, const QString &english)
{
    const QString text = ui::tr(english);
    if (auto *chip = qobject_cast<Chip *>(button)) {
        // A chip made with a picture keeps it: its leading emoji is not text.
        chip->setLabel(chip->emoji().isEmpty() ? text : Chip::splitLeadingEmoji(text).second);
        return;
    }
    // "&&": a button reads a lone "&" as a shortcut mark.
    const QString shown = QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (button->text() != shown)
        button->setText(shown);
}

} // namespace

void setEnglishText(QAbstractButton *button, const QString &english)
{
    button->setProperty(kEnglish, english);
    _show(button, english);
}

void retextButtons(QWidget *root)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        const QVariant english = b->property(kEnglish);
        if (english.isValid())
            _show(b, english.toString());
    }
}

void repaintScenes(QWidget *root)
{
    for (ScenePanel *p : root->findChildren<ScenePanel *>())
        p->relayout();
    for (SceneWidget *s : root->findChildren<SceneWidget *>())
        s->rebuild();
}

} // namespace vt
