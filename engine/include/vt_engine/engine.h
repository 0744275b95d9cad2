#pragma once
#include <QtCore/qglobal.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

#if defined(VT_ENGINE_BUILD)
#define VT_ENGINE_API Q_DECL_EXPORT
#else
#define VT_ENGINE_API Q_DECL_IMPORT
#endif

// What the application library sees of the engine that runs it.
namespace vt::engine {

// Called by the application's entry point (at once or later): the widget becomes
// the content of the running engine's view, which takes ownership of it.
VT_ENGINE_API void runApp(QWidget *root);

// Without a running engine (tests), runApp keeps the root here until taken.
VT_ENGINE_API QWidget *takeRootWidget();

// The entry arguments the host handed to the engine (UTF-8 on the way in).
VT_ENGINE_API QStringList entryArguments();

// Encoded reply of a platform message; empty when nobody answered.
using BinaryReply = std::function<void(const QByteArray &reply)>;

// Sends an encoded message to the plug-in listening on the channel. The reply
// always arrives later on the UI thread, never inside this call; without a
// running engine or a listener it is empty.
VT_ENGINE_API void sendPlatformMessage(const QString &channel, const QByteArray &message, BinaryReply onReply);

} // namespace vt::engine
