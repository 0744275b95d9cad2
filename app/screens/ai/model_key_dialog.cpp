/*
 * Words the state of the generative model's key and runs the dialog that changes it. The coroutine
 * reads the stored key, fills a card with the texts of the helpers, waits until the overlay closes
 * and only then writes or removes. The buttons do not touch the store: Save and Remove leave their
 * choice in shared variables and dismiss the overlay, and the code after the wait acts on it. The
 * store is asked twice whether it keeps keys after exit, for the note and again for the message
 * after saving.
 */
#include "screens/ai/model_key_dialog.h"

#include "services/ai_astrologer_service.h"
#include "services/secret_store.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt::ai {

// Decides on the masked text, not on the stored key, so the label gets no more of the key than
// maskedKey gives out.
QString modelKeyStatus(const QString &storedKey)
{
    const QString masked = AiAstrologerService::maskedKey(storedKey);
    if (masked.isEmpty())
        return ui::tr(QStringLiteral("No key is set: answers come from the server or from the readings on this computer."));
    // The template is translated before the masked key goes in, so the text looked up is the same
    // for each key.
    return ui::tr(QStringLiteral("A key is set: %1")).arg(masked);
}

// The flag steers the look of the note: true gives amber at weight 600, false muted text at weight
// 400.
ModelKeyPlace modelKeyPlace(bool keptAfterExit)
{
    if (keptAfterExit)
        return {ui::tr(QStringLiteral("With a key, questions the server cannot answer go to the generative "
                                      "model before the offline readings. The key is kept in this computer's "
                                      "credential store and sent only to the model.")),
                false};
    return {ui::tr(QStringLiteral("With a key, questions the server cannot answer go to the generative model "
                                  "before the offline readings; it is sent only to the model."))
                + QLatin1Char(' ')
                + ui::tr(QStringLiteral("This computer has no credential store available, so a key saved here is "
                                        "kept only until Veltrana closes (never in the settings file) and must "
                                        "be entered again at the next start.")),
            true};
}

// A failed write is tested first, so (false, true) still gives "could not be kept"; (true, false)
// gives the text about closing.
QString modelKeySavedText(bool written, bool keptAfterExit)
{
    if (!written)
        return ui::tr(QStringLiteral("The key could not be kept."));
    if (keptAfterExit)
        return ui::tr(QStringLiteral("Key saved in this computer's credential store."));
    return ui::tr(QStringLiteral("Key kept until Veltrana closes: this computer has no credential store available."));
}

// The shared pointer is taken by value, so the coroutine holds the store through all its waits;
// the anchor is only watched through the guard.
QCoro::Task<void> editModelKey(QWidget *anchor, std::shared_ptr<SecretStore> secrets)
{
    if (!secrets)
        co_return;
    auto alive = guard(anchor);
    // No stored value becomes an empty string, and a key of white space alone is trimmed to the
    // same: both count as no key.
    const QString stored = (co_await secrets->read(QString::fromLatin1(AiAstrologerService::kModelKeySecret)))
                               .value_or(QString())
                               .trimmed();
    // The anchor may have gone during the read, and the dialog needs it to be shown.
    if (!alive)
        co_return;

    Card *card = dialogCard(QStringLiteral("modelKeyDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(24, 20, 24, 18);
    col->setSpacing(10);
    col->addWidget(ui::tlabel(QStringLiteral("Generative model key"), {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
    // Read after the first answer of the store: by then it knows whether a credential store is there.
    const ModelKeyPlace place = modelKeyPlace(secrets->keepsAfterExit());
    auto *note = ui::plainLabel(place.text, {.px = 13,
                                             .weight = place.warning ? 600 : 400,
                                             .color = place.warning ? AppTheme::amberText : AppTheme::textMuted});
    note->setObjectName(QStringLiteral("modelKeyPlace"));
    note->setWordWrap(true);
    col->addWidget(note);
    auto *status = ui::plainLabel(modelKeyStatus(stored), {.px = 12, .weight = 600, .color = AppTheme::inputLabel});
    status->setObjectName(QStringLiteral("modelKeyStatus"));
    status->setWordWrap(true);
    col->addWidget(status);
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("modelKeyField"));
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(ui::tr(QStringLiteral("Paste a new key")));
    col->addWidget(field);
    auto *buttons = new QHBoxLayout;
    QPushButton *remove = makeButton(ButtonKind::Danger, ui::tr(QStringLiteral("Remove key")));
    remove->setObjectName(QStringLiteral("modelKeyRemove"));
    remove->setEnabled(!stored.isEmpty());
    buttons->addWidget(remove);
    buttons->addStretch(1);
    QPushButton *cancel = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Cancel")));
    QPushButton *save = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Save")));
    save->setObjectName(QStringLiteral("modelKeySave"));
    // Starts disabled because the field starts empty; textChanged then enables it only while
    // something other than white space is typed.
    save->setEnabled(false);
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    col->addLayout(buttons);
    QObject::connect(field, &QLineEdit::textChanged, save,
                     [save](const QString &t) { save->setEnabled(!t.trimmed().isEmpty()); });

    ModalOverlay *overlay = showDialog(anchor, card, centredDialog(460, 220));
    enum class Choice { None, Save, Remove };
    // Stays None when Cancel or another way of closing ends the dialog, and then the store is left
    // as it was.
    auto choice = std::make_shared<Choice>(Choice::None);
    auto typed = std::make_shared<QString>();
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    // The text is copied out before dismiss, so the code after the wait needs no widget of the
    // dialog.
    QObject::connect(save, &QPushButton::clicked, overlay, [overlay, field, choice, typed] {
        *typed = field->text().trimmed();
        *choice = Choice::Save;
        overlay->dismiss();
    });
    QObject::connect(remove, &QPushButton::clicked, overlay, [overlay, choice] {
        *choice = Choice::Remove;
        overlay->dismiss();
    });
    field->setFocus();
    co_await qCoro(overlay, &ModalOverlay::closed);

    const QString name = QString::fromLatin1(AiAstrologerService::kModelKeySecret);
    // Not tied to the anchor: a choice already made is carried out even if the screen behind the
    // dialog has gone. Only the message needs the anchor.
    if (*choice == Choice::Save && !typed->isEmpty()) {
        const bool written = co_await secrets->write(name, *typed);
        const bool lasting = secrets->keepsAfterExit();
        // Green for 3 seconds needs both flags. A key written to memory only (true, false) gets
        // the warning colour and 8 seconds, as does a failed write.
        if (alive)
            Snackbar::show(alive.get(), modelKeySavedText(written, lasting),
                           AppTheme::color(written && lasting ? AppTheme::success : AppTheme::toastWarning),
                           written && lasting ? 3000 : 8000);
    } else if (*choice == Choice::Remove)
        co_await secrets->remove(name);
}

} // namespace vt::ai
