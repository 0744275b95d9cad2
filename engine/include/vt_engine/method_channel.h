/*
 * Turns method calls and their answers into compact JSON bytes and back, so that both ends of a
 * channel agree on one form. The caller encodes a call and later decodes the reply bytes; the
 * listener decodes the call and answers through a result object, which encodes the outcome and
 * passes it to the reply function. The free functions keep no state; the result object holds only
 * the reply function that is still to be called.
 */
#pragma once
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Method calls over platform messages. A call is the JSON object
// {"method": name, "args": value}; the reply is {"ok": true, "result": value}
// or {"ok": false, "code": text, "message": text}; an empty reply means the
// method (or the whole channel) is not implemented.
namespace vt::engine {

struct MethodCall {
    QString method;
    QJsonValue args;
};

struct MethodReply {
    enum class Kind { Success, Error, NotImplemented };
    // The default matters: decodeReply returns an untouched MethodReply for empty bytes.
    Kind kind = Kind::NotImplemented;
    QJsonValue result;
    QString code;
    QString message;
};

inline QByteArray encodeMethodCall(const QString &method, const QJsonValue &args = {}) {
    QJsonObject o{{QStringLiteral("method"), method}};
    // A null argument is left out, so "open" without arguments becomes {"method":"open"}, and
    // decodeMethodCall then yields an undefined args value.
    if (!args.isUndefined() && !args.isNull()) o.insert(QStringLiteral("args"), args);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Gives nullopt unless the bytes are a JSON object whose method is a non-empty string; args is
// passed on unchecked.
inline std::optional<MethodCall> decodeMethodCall(const QByteArray &message) {
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(message, &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const auto o = doc.object();
    const auto method = o.value(QStringLiteral("method"));
    if (!method.isString() || method.toString().isEmpty()) return std::nullopt;
    return MethodCall{method.toString(), o.value(QStringLiteral("args"))};
}

inline QByteArray encodeSuccess(const QJsonValue &result) {
    QJsonObject o{{QStringLiteral("ok"), true}, {QStringLiteral("result"), result}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

inline QByteArray encodeError(const QString &code, const QString &message) {
    QJsonObject o{{QStringLiteral("ok"), false}, {QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

inline MethodReply decodeReply(const QByteArray &reply) {
    MethodReply r;
    if (reply.isEmpty()) return r;
    QJsonParseError err{};
    const auto doc = QJsonDocument::fromJson(reply, &err);
    const auto o = doc.object();
    // The ok value must be a real boolean: {"ok":1} ends as malformed_reply and is not converted
    // to true.
    if (err.error != QJsonParseError::NoError || !doc.isObject() || !o.value(QStringLiteral("ok")).isBool()) {
        r.kind = MethodReply::Kind::Error;
        r.code = QStringLiteral("malformed_reply");
        r.message = QStringLiteral("The plug-in's reply could not be read.");
        return r;
    }
    if (o.value(QStringLiteral("ok")).toBool()) {
        r.kind = MethodReply::Kind::Success;
        r.result = o.value(QStringLiteral("result"));
    } else {
        r.kind = MethodReply::Kind::Error;
        r.code = o.value(QStringLiteral("code")).toString();
        r.message = o.value(QStringLiteral("message")).toString();
    }
    return r;
}

// The answer side of one call; answers at most once, later answers are dropped.
class MethodResult {
public:
    explicit MethodResult(std::function<void(const QByteArray &)> reply)
        : m_reply(std::make_shared<std::function<void(const QByteArray &)>>(std::move(reply))) {}
    void success(const QJsonValue &result = {}) const { send(encodeSuccess(result)); }
    void error(const QString &code, const QString &message) const { send(encodeError(code, message)); }
    void notImplemented() const { send({}); }

private:
    void send(const QByteArray &bytes) const {
        if (!*m_reply) return;
        // The stored function is emptied before it runs, so a second answer given from inside the
        // reply finds nothing to call.
        auto reply = std::move(*m_reply);
        *m_reply = nullptr;
        reply(bytes);
    }
    // Shared, so that copies of a MethodResult have one answer between them.
    std::shared_ptr<std::function<void(const QByteArray &)>> m_reply;
};

} // namespace vt::engine
