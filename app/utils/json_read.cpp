/*
 * Reads loosely typed JSON in two steps: `first` picks one value by a list of candidate keys, then
 * a converter turns it into text, int, double or bool. The numeric converters parse the string
 * that textForm makes, so 5 and "5" read alike, while toTruth tests the JSON type itself.
 * parseObject is parseValue narrowed to objects. No state is kept between calls.
 */
#include "utils/json_read.h"

#include "utils/numeric.h"

#include <QJsonDocument>
#include <QVariant>
#include <cmath>

namespace vt::json {

bool isIntegerNumber(const QJsonValue &v) {
    if (!v.isDouble()) return false;
    const int t = v.toVariant().typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::ULongLong;
}

std::optional<QString> textForm(const QJsonValue &v) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Whole numbers bypass the double path, so 64-bit values above 2^53 keep their digits.
        if (isIntegerNumber(v)) return QString::number(v.toInteger());
        return numText(v.toDouble());
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

// The order of `keys` is the priority: with {"a": null, "b": 3}, asking for a then b yields 3, but
// an empty string under a would end the search.
std::optional<QJsonValue> first(const QJsonObject &o, std::initializer_list<const char *> keys) {
    for (const char *k : keys) {
        const auto it = o.constFind(QLatin1String(k));
        if (it != o.constEnd() && !it->isNull() && !it->isUndefined()) return *it;
    }
    return std::nullopt;
}

QString toText(const QJsonValue &v) { return textForm(v).value_or(QString()); }

int toInteger(const QJsonValue &v) {
    const auto t = textForm(v);
    if (!t) return 0;
    bool ok = false;
    // "5.25" is not a whole number and gives 0, not 5. The range is tested on the 64-bit value
    // before the cast, so 3000000000 gives 0 instead of wrapping.
    const qlonglong n = t->trimmed().toLongLong(&ok, 10);
    if (!ok || n > INT32_MAX || n < INT32_MIN) return 0;
    return static_cast<int>(n);
}

double toReal(const QJsonValue &v) {
    const auto t = textForm(v);
    if (!t) return 0;
    bool ok = false;
    const double d = t->trimmed().toDouble(&ok);
    // Qt parses "inf" and "nan" successfully, so `ok` alone would let them through.
    return ok && std::isfinite(d) ? d : 0.0;
}

bool toTruth(const QJsonValue &v) {
    if (v.isBool()) return v.toBool();
    if (v.isDouble()) return isIntegerNumber(v) && v.toInteger() == 1;
    if (v.isString()) return v.toString() == QLatin1String("1") || v.toString() == QLatin1String("true");
    return false;
}

QString text(const QJsonObject &o, std::initializer_list<const char *> keys) {
    const auto v = first(o, keys);
    return v ? toText(*v) : QString();
}
int integer(const QJsonObject &o, std::initializer_list<const char *> keys) {
    const auto v = first(o, keys);
    // The key is settled before conversion: unreadable text under it gives 0, and later keys are
    // not tried.
    return v ? toInteger(*v) : 0;
}
double real(const QJsonObject &o, std::initializer_list<const char *> keys) {
    const auto v = first(o, keys);
    return v ? toReal(*v) : 0.0;
}
bool truth(const QJsonObject &o, std::initializer_list<const char *> keys) {
    const auto v = first(o, keys);
    return v ? toTruth(*v) : false;
}

QJsonValue parseValue(const QByteArray &bytes, bool *ok) {
    QJsonParseError err{};
    // Wrap so that scalars and arrays parse too.
    const QByteArray wrapped = QByteArray("[") + bytes + QByteArray("]");
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &err);
    // The size test rejects empty input, which wraps to [], and "1,2", which wraps to two
    // elements.
    const bool good = err.error == QJsonParseError::NoError && doc.isArray() && doc.array().size() == 1;
    if (ok) *ok = good;
    return good ? doc.array().at(0) : QJsonValue(QJsonValue::Undefined);
}

QJsonObject parseObject(const QByteArray &bytes, bool *ok) {
    bool good = false;
    const QJsonValue v = parseValue(bytes, &good);
    // Lets the caller tell a genuine {} from a failure, since both return an empty object.
    if (ok) *ok = good && v.isObject();
    return v.toObject();
}

} // namespace vt::json
