#pragma once
#include "vt_engine/embedder.h"
#include "vt_engine/engine.h"

// The C++ side of a plug-in registrar, for plug-ins built on Qt.
namespace vt::engine {

// A message for a plug-in; call the reply exactly once (it may be kept and called later).
using MessageHandler = std::function<void(const QByteArray &message, BinaryReply reply)>;

// Installs (or with an empty handler removes) the handler of a channel.
VT_ENGINE_API void setMessageHandler(VtPluginRegistrarRef registrar, const QString &channel,
                                     MessageHandler handler);
// The engine's view, e.g. as the parent of a dialog. May be null before the view exists.
VT_ENGINE_API QWidget *viewWidget(VtPluginRegistrarRef registrar);
VT_ENGINE_API QString registrarName(VtPluginRegistrarRef registrar);

// Registrar names in the order the host asked for them (repeats included).
VT_ENGINE_API QStringList requestedRegistrars(VtEngineRef engine);
// Channels that have a handler, sorted.
VT_ENGINE_API QStringList handledChannels(VtEngineRef engine);

} // namespace vt::engine
