/*
 * Turns raw channel messages into decoded method calls for a plug-in's handler, which replies
 * through the result object passed along with each call.
 */
#pragma once
#include "vt_engine/method_channel.h"
#include "vt_engine/plugin_registrar.h"

#include <QJsonObject>

namespace vt::plugins {

using MethodHandler = std::function<void(const vt::engine::MethodCall &, const vt::engine::MethodResult &)>;

// Routes the channel's method calls to the handler; a message that is no method
// call gets an "argument_error" reply.
inline void setMethodHandler(VtPluginRegistrarRef registrar, const QString &channel, MethodHandler handler) {
    vt::engine::setMessageHandler(registrar, channel,
                                  [handler = std::move(handler)](const QByteArray &message, vt::engine::BinaryReply reply) {
                                      // Takes over the reply before decoding, so that an
                                      // undecodable message can be answered too.
                                      vt::engine::MethodResult result(std::move(reply));
                                      const auto call = vt::engine::decodeMethodCall(message);
                                      if (!call) {
                                          result.error(QStringLiteral("argument_error"),
                                                       QStringLiteral("The message is not a method call."));
                                          return;
                                      }
                                      // The result is local to this call. A handler that replies
                                      // later must keep a copy, as the geolocation handler does in
                                      // its signal lambdas.
                                      handler(*call, result);
                                  });
}

// Missing arguments, a missing key and a value that is no string all give empty text, so callers
// cannot tell them apart.
inline QString textArg(const vt::engine::MethodCall &call, const char *key) {
    return call.args.toObject().value(QLatin1String(key)).toString();
}

} // namespace vt::plugins
