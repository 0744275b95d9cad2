#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>


// The signs, periods and categories of the daily horoscope page and what it
// keeps of the server's answer.
namespace vt {
struct HttpResponse;
}

namespace vt::horoscope {

struct Sign {
    QString key, name, symbol, dates, element, planet;
};
const QList<Sign> &signs();
// The sign of a key; Aries for an unknown one.
const Sign &signOf(const QString &key);

const QStringList &periods();    // "Today" … "Yearly", sent as written
const QStringList &categories(); // "Overall" … "Finance"
const QStringList &categoryKeys();

// The same texts for every sign and period, shown only as general guidance.
QJsonObject fallbackHoroscope();

struct Outcome {
    std::optional<QJsonObject> data;
    bool fallback = false; // the server gave nothing usable
};
// A good answer's "data" map (none when it is not a map), else the fallback.
Outcome fromReply(const HttpResponse &reply);

// The text of a category, with "overall" standing in for a missing one.
QString categoryText(const std::optional<QJsonObject> &data, int category);
// An attribute of the answer, else `otherwise` (the lucky number and colour
// pass "—": without the server's there is none to show as the sign's).
QString attribute(const std::optional<QJsonObject> &data, const QString &key, const QString &otherwise);

// Said above the fallback texts.
QString fallbackNotice();

} // namespace vt::horoscope
