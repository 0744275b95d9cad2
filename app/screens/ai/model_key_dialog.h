#pragma once
#include <QCoroTask>
#include <QString>
#include <memory>

class QWidget;

namespace vt {
class SecretStore;

// The generative model's key: entered here, kept in the credential store (in
// memory for this run only where there is none, and the dialog says so; never
// in the preference file) and never shown again in full (only its last four
// characters).
namespace ai {

// The line that tells whether a key is set, for a stored key (empty: none).
QString modelKeyStatus(const QString &storedKey);

// Where the key is kept, for a store that keeps it after exit (the
// credential store) or not (memory only, for this run): the dialog's note.
struct ModelKeyPlace {
    QString text;
    bool warning = false; // the key is lost when the program closes
};
ModelKeyPlace modelKeyPlace(bool keptAfterExit);
// The message after Save: where the key went, or that it could not be kept.
QString modelKeySavedText(bool written, bool keptAfterExit);

// The dialog; the stored key changes only when the user presses Save or Remove.
QCoro::Task<void> editModelKey(QWidget *anchor, std::shared_ptr<SecretStore> secrets);

} // namespace ai
} // namespace vt
