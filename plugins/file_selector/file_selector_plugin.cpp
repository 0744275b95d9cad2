// File selection with the toolkit's file dialogs, parented to the engine's view.
#include "vt_plugins/file_selector_plugin.h"
#include "file_selector/file_selector_plugin.h"
#include "plugin_support.h"

#include <QFileDialog>
#include <QJsonObject>

namespace vt::plugins {

// Gives one filter per group, in the groups' order: label "Images" with extensions "png" and
// ".jpg" becomes "Images (*.png *.jpg)". No groups give an empty list.
QStringList fileDialogFilters(const QJsonArray &typeGroups) {
    QStringList out;
    for (const auto &g : typeGroups) {
        const auto o = g.toObject();
        QStringList patterns;
        for (const auto &e : o.value(QStringLiteral("extensions")).toArray()) {
            // An entry that is not a string reads as empty text and is dropped below. Leading dots
            // go, so "jpg" and ".jpg" both end as "*.jpg".
            QString ext = e.toString().trimmed();
            while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
            if (!ext.isEmpty()) patterns << QStringLiteral("*.") + ext;
        }
        // Also covers a group whose extensions were all blank, which would otherwise leave empty
        // parentheses.
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        QString label = o.value(QStringLiteral("label")).toString().trimmed();
        if (label.isEmpty()) label = QStringLiteral("Files");
        // Qt takes the patterns from the parentheses, separated by spaces. Both places are filled
        // in one call, so a "%2" inside a label stays as text.
        out << QStringLiteral("%1 (%2)").arg(label, patterns.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace vt::plugins

extern "C" void VtFileSelectorPluginRegisterWithRegistrar(VtPluginRegistrarRef registrar) {
    using namespace vt::plugins;
    setMethodHandler(registrar, QStringLiteral(VT_FILE_SELECTOR_CHANNEL),
                     [registrar](const vt::engine::MethodCall &call, const vt::engine::MethodResult &result) {
                         // Arguments that are missing or no object read as empty values, so every
                         // one of them is optional.
                         const auto args = call.args.toObject();
                         QWidget *parent = vt::engine::viewWidget(registrar);
                         const QString dir = args.value(QStringLiteral("initialDirectory")).toString();
                         // Qt expects ";;" between filters; an empty text sets no restriction.
                         const QString filter =
                             fileDialogFilters(args.value(QStringLiteral("acceptedTypeGroups")).toArray())
                                 .join(QStringLiteral(";;"));
                         // A cancelled dialog returns an empty path, which is sent as null. For
                         // openFiles a cancel shows as an empty array instead.
                         const auto pathOrNull = [](const QString &p) { return p.isEmpty() ? QJsonValue() : QJsonValue(p); };
                         if (call.method == QLatin1String("openFile")) {
                             // The static dialog functions return only once the user has closed
                             // the dialog, so the reply waits until then.
                             result.success(pathOrNull(QFileDialog::getOpenFileName(parent, {}, dir, filter)));
                         } else if (call.method == QLatin1String("openFiles")) {
                             result.success(QJsonArray::fromStringList(QFileDialog::getOpenFileNames(parent, {}, dir, filter)));
                         } else if (call.method == QLatin1String("getSavePath")) {
                             QString start = dir;
                             const QString suggested = args.value(QStringLiteral("suggestedName")).toString();
                             // Directory "/home/me" and name "a.txt" start the dialog at
                             // "/home/me/a.txt"; without a directory the name stands alone.
                             if (!suggested.isEmpty()) start = dir.isEmpty() ? suggested : dir + QLatin1Char('/') + suggested;
                             result.success(pathOrNull(QFileDialog::getSaveFileName(parent, {}, start, filter)));
                         } else if (call.method == QLatin1String("getDirectoryPath")) {
                             result.success(pathOrNull(QFileDialog::getExistingDirectory(parent, {}, dir)));
                         } else {
                             result.notImplemented();
                         }
                     });
}
