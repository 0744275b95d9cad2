#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <initializer_list>
#include <optional>

// Lenient readers for decoded JSON. They never fail: a missing or null value
// is absent, any other value is read through its text form (5 -> "5",
// 5.25 -> "5.25", true -> "true"), and what does not parse gives "", 0 or false.
namespace vt::json {

// The text form of a present, non-null value; nothing for missing/null.
std::optional<QString> textForm(const QJsonValue &v);

// The first key present with a non-null value (even if its text is empty).
std::optional<QJsonValue> first(const QJsonObject &o, std::initializer_list<const char *> keys);

QString text(const QJsonObject &o, std::initializer_list<const char *> keys);
// Whole decimal number of the text form (white space trimmed), else 0.
int integer(const QJsonObject &o, std::initializer_list<const char *> keys);
// Floating-point number of the text form, else 0; non-finite gives 0.
double real(const QJsonObject &o, std::initializer_list<const char *> keys);
// True for boolean true, number 1, text "1" or "true".
bool truth(const QJsonObject &o, std::initializer_list<const char *> keys);

// Value-level forms of the same rules.
QString toText(const QJsonValue &v);
int toInteger(const QJsonValue &v);
double toReal(const QJsonValue &v);
bool toTruth(const QJsonValue &v);

// Whether a value is a whole number. Qt's JSON values store a whole number
// written as 5.0 the same as 5, so both count as integers here.
bool isIntegerNumber(const QJsonValue &v);

// Parses JSON text; anything that is not an object gives an empty object.
QJsonObject parseObject(const QByteArray &bytes, bool *ok = nullptr);
// Parses any JSON value; failure gives an undefined value.
QJsonValue parseValue(const QByteArray &bytes, bool *ok = nullptr);

} // namespace vt::json
