#pragma once
#include "services/api_service.h"
#include "services/ordered_json.h"
#include "utils/json_read.h"

#include <QUrlQuery>

// Shared by the api_service*.cpp files only.
namespace vt::api_detail {

inline bool isTrue(const QJsonValue &v) { return v.isBool() && v.toBool(); }
inline bool succeeded(const ServerResult &r) { return isTrue(r.value(QStringLiteral("success"))); }

// The text form of a key's value; empty for a missing or null value.
inline QString textOf(const QJsonObject &o, const QString &key) {
    return json::textForm(o.value(key)).value_or(QString());
}
inline bool hasValue(const QJsonObject &o, const QString &key) {
    return json::textForm(o.value(key)).has_value();
}

// Trimmed, lower-cased, and every code unit other than a-z, 0-9, "_" and "-"
// replaced by "_": what may follow a scope prefix in a preference key.
QString cleanScopePart(const QString &text);

// A form-encoded query: every reserved character percent-encoded, spaces as "+".
QString formQuery(const TextFields &fields);

// Fields merged: a key already present takes the later value in its first place.
TextFields mergeFields(TextFields base, const TextFields &later);

ServerResult failure(const QString &message);

extern const json::KeyOrder kBirthDataOrder;
extern const json::KeyOrder kSavedChartOrder;

} // namespace vt::api_detail
