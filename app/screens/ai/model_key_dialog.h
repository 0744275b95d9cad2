#pragma once
#include <QCoroTask>
#include <QString>
#include <memory>

class QWidget;

namespace vt {
class SecretStore;

// The generative model's key: entered here, kept in the credential store and
// never shown again in full (only its last four characters).
namespace ai {

// The line that tells whether a key is set, for a stored key (empty: none).
QString modelKeyStatus(const QString &storedKey);

// The dialog; the stored key changes only when the user presses Save or Remove.
QCoro::Task<void> editModelKey(QWidget *anchor, std::shared_ptr<SecretStore> secrets);

} // namespace ai
} // namespace vt
