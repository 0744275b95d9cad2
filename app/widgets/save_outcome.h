#pragma once
#include <QRgb>
#include <QString>
#include <functional>

// What the user reads after a chart was saved: whether it is kept on this
// computer (or why not), and the server copy said apart from it.
namespace vt {

struct VaultSaveResult;

struct SaveOutcomeView {
    QString text;
    QRgb colour = 0;
    bool savedLocally = true;
};

// `tr` translates the fixed phrases (reasons and server messages stay as
// they are); the default keeps English.
SaveOutcomeView saveOutcomeView(const VaultSaveResult &result,
                                const std::function<QString(const QString &)> &tr = {});

} // namespace vt
