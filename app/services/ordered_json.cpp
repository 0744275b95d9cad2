/*
 * Turns Qt JSON values into compact text while deciding the key order itself. Containers are
 * written by valueText() and objectText(), which call each other down the tree, and scalarText()
 * writes the leaves and the keys. A KeyOrder reaches the top object and, by key, the objects
 * directly inside it; deeper objects come out sorted.
 */
#include "services/ordered_json.h"

#include "utils/numeric.h"

#include <QJsonDocument>
#include <QVariant>
#include <cmath>

namespace vt::json {

namespace {
QByteArray objectText(const QJsonObject &o, const QStringList &order, const QHash<QString, QStringList> *nested);

QByteArray scalarText(const QJsonValue &v) {
    // A real that is not whole (QJsonValue keeps whole reals as integers)
    // in its shortest round-trip form; never NaN or Infinity, which JSON lacks.
    if (v.isDouble() && v.toVariant().typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        return std::isfinite(d) ? numText(d).toUtf8() : QByteArray("null");
    }
    // QJsonDocument takes an array or object at the top, so the scalar is wrapped and the brackets
    // cut off again: ["a"] becomes "a", with Qt's escaping kept.
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray valueText(const QJsonValue &v) {
    if (v.isObject()) return objectText(v.toObject(), {}, nullptr);
    if (v.isArray()) {
        QByteArray out = "[";
        for (const QJsonValue &item : v.toArray()) {
            // A size above 1 means something follows the opening bracket, so a comma is due.
            if (out.size() > 1) out += ',';
            out += valueText(item);
        }
        return out + ']';
    }
    if (v.isUndefined()) return "null";
    return scalarText(v);
}

QByteArray objectText(const QJsonObject &o, const QStringList &order, const QHash<QString, QStringList> *nested) {
    // Named keys that exist come first, each once: order {b, x} on an object with a, b, c gives b,
    // a, c.
    QStringList keys;
    for (const QString &k : order)
        if (o.contains(k) && !keys.contains(k)) keys.append(k);
    for (auto it = o.constBegin(); it != o.constEnd(); ++it) // QJsonObject iterates sorted
        if (!keys.contains(it.key())) keys.append(it.key());
    QByteArray out = "{";
    for (const QString &k : keys) {
        if (out.size() > 1) out += ',';
        out += scalarText(QJsonValue(k));
        out += ':';
        const QJsonValue v = o.value(k);
        // The null passed on here is what ends the chosen order one level down.
        if (nested && v.isObject() && nested->contains(k))
            out += objectText(v.toObject(), nested->value(k), nullptr);
        else
            out += valueText(v);
    }
    return out + '}';
}
} // namespace

QByteArray compact(const QJsonValue &v) { return valueText(v); }

QByteArray writeFields(const Fields &fields) {
    QStringList keys;
    QHash<QString, QJsonValue> values;
    for (const auto &[k, v] : fields) {
        // Fields a=1, b=2, a=3 give {"a":3,"b":2}.
        if (!values.contains(k)) keys.append(k);
        values.insert(k, v);
    }
    QByteArray out = "{";
    for (const QString &k : keys) {
        if (out.size() > 1) out += ',';
        out += scalarText(QJsonValue(k));
        out += ':';
        out += valueText(values.value(k));
    }
    return out + '}';
}

QByteArray writeObject(const QJsonObject &o, const KeyOrder &order) {
    return objectText(o, order.order, &order.nested);
}

QByteArray writeArray(const QJsonArray &a, const KeyOrder &itemOrder) {
    QByteArray out = "[";
    for (const QJsonValue &v : a) {
        if (out.size() > 1) out += ',';
        out += v.isObject() ? writeObject(v.toObject(), itemOrder) : valueText(v);
    }
    return out + ']';
}

} // namespace vt::json
