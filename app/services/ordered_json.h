#pragma once
#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Compact JSON text with the keys in a chosen order. QJsonDocument sorts the
// keys of every object; request bodies and stored records keep the order in
// which the server and older files expect them.
namespace vt::json {

using Fields = QList<std::pair<QString, QJsonValue>>;

// Key order of the objects met while writing: `order` for the top level,
// `nested` by key for objects one level down. Keys not named follow in
// alphabetical order.
struct KeyOrder {
    QStringList order;
    QHash<QString, QStringList> nested;
};

// One value as compact JSON text (scalars included).
QByteArray compact(const QJsonValue &v);
// The fields exactly in the given order (a repeated key keeps its last value,
// in its first place).
QByteArray writeFields(const Fields &fields);
QByteArray writeObject(const QJsonObject &o, const KeyOrder &order);
// Objects among the items are written with `itemOrder`.
QByteArray writeArray(const QJsonArray &a, const KeyOrder &itemOrder);

} // namespace vt::json
