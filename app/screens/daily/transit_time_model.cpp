/*
 * Works out the moments and texts behind a transit view, without widgets. stepMoment, withDate and
 * withTime take a moment and hand back a new one in the same zone. The two natalSigns functions
 * read the ascendant and the Moon from a cast chart or from stored user JSON. screenView turns the
 * state and the planets into ready strings and button flags.
 */
#include "screens/daily/transit_time_model.h"

#include "models/kundli_model.h"

#include <QJsonArray>
#include <QTimeZone>

namespace vt::transit {

namespace {

// The number of a sign name, none for a name that is no sign (never Aries).
std::optional<int> _signNumber(const QString &name)
{
    // signIndexOf counts from 0 and is negative for an unknown name, while the sign numbers here
    // run from 1 to 12.
    const int i = signIndexOf(name);
    return i < 0 ? std::nullopt : std::optional<int>(i + 1);
}

// The same zone as `like`, for a new calendar reading.
QDateTime _at(const QDateTime &like, const QDate &d, const QTime &t)
{
    // The time spec alone does not say which zone or offset is meant, so these two cases pass it
    // on; local time and UTC need nothing more.
    switch (like.timeSpec()) {
    case Qt::TimeZone: return QDateTime(d, t, like.timeZone());
    case Qt::OffsetFromUTC: return QDateTime(d, t, Qt::OffsetFromUTC, like.offsetFromUtc());
    default: return QDateTime(d, t, like.timeSpec());
    }
}

// Day `day` of the month that starts at `first`, overflowing into the next.
QDate _dayOf(const QDate &first, int day) { return first.addDays(day - 1); }

} // namespace

const QStringList &stepNames()
{
    static const QStringList s{"+1 Minute", "+1 Hour", "+1 Day", "+1 Month", "+1 Year"};
    return s;
}

const QStringList &chartStyleNames()
{
    static const QStringList s{"North", "South", "East"};
    return s;
}

QDateTime stepMoment(const QDateTime &m, const QString &step)
{
    if (!m.isValid())
        return m;
    // The position in stepNames() picks the rule, so that list's order matters here; an unknown
    // name gives -1 and falls through to the unchanged moment.
    const int i = stepNames().indexOf(step);
    static constexpr qint64 kSeconds[] = {60, 3600, 86400};
    if (i >= 0 && i < 3)
        return m.addSecs(kSeconds[i]);
    const QDate d = m.date();
    const QTime t(m.time().hour(), m.time().minute());
    // Counting days from the first lets a long month run over: 31 January 2025 gives 1 February
    // plus 30 days, which is 3 March.
    if (i == 3)
        return _at(m, _dayOf(QDate(d.year(), d.month(), 1).addMonths(1), d.day()), t);
    // 29 February 2024 becomes 1 February 2025 plus 28 days, so 1 March 2025.
    if (i == 4)
        return _at(m, _dayOf(QDate(d.year() + 1, d.month(), 1), d.day()), t);
    return m;
}

QDateTime withDate(const QDateTime &m, const QDate &date)
{
    return _at(m, date, QTime(m.time().hour(), m.time().minute()));
}

QDateTime withTime(const QDateTime &m, const QTime &time)
{
    return _at(m, m.date(), QTime(time.hour(), time.minute()));
}

NatalSigns natalSignsOf(const KundliResult &chart)
{
    NatalSigns n;
    n.ascName = chart.ascendantSign;
    if (!n.ascName.isEmpty())
        n.ascNo = chart.ascendantSignNo;
    for (const Planet &p : chart.planets) {
        if (p.name == QLatin1String("Moon")) {
            // The planet's own number counts only within 1 to 12; otherwise the number comes from
            // the sign's name, and an empty name leaves none.
            n.moonName = p.sign;
            if (!p.sign.isEmpty())
                n.moonNo = p.signNo >= 1 && p.signNo <= 12 ? p.signNo : _signNumber(p.sign);
            break;
        }
    }
    return n;
}

NatalSigns natalSignsOfUser(const std::optional<QJsonObject> &user)
{
    NatalSigns n;
    if (!user)
        return n;
    const QJsonValue data = user->value(QLatin1String("last_chart_data"));
    if (!data.isObject())
        return n;
    const QJsonObject o = data.toObject();
    n.ascName = o.value(QLatin1String("ascendant_sign")).toString();
    n.ascNo = _signNumber(n.ascName);
    for (const QJsonValue &v : o.value(QLatin1String("d1_planets")).toArray()) {
        const QJsonObject p = v.toObject();
        const QJsonValue name = p.contains(QLatin1String("planet")) ? p.value(QLatin1String("planet"))
                                                                     : p.value(QLatin1String("name"));
        if (name.toString() == QLatin1String("Moon")) {
            n.moonName = p.value(QLatin1String("sign")).toString();
            n.moonNo = _signNumber(n.moonName);
            break;
        }
    }
    return n;
}

QString momentTag(bool live, const QDateTime &moment)
{
    return live ? QStringLiteral("Real-time") : moment.toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

QString chartViewStyle(const QString &choice)
{
    if (choice == QLatin1String("South"))
        return QStringLiteral("South");
    if (choice == QLatin1String("East"))
        return QStringLiteral("Bengali");
    return QStringLiteral("North");
}

ScreenView screenView(const ScreenState &s, const QList<Planet> &planets)
{
    ScreenView v;
    v.dateText = s.moment.toString(QStringLiteral("dd-MM-yyyy"));
    v.timeText = s.moment.toString(QStringLiteral("HH:mm:ss"));
    v.momentText = s.moment.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    v.tag = momentTag(s.live, s.moment);
    v.loadEnabled = !s.loading;
    v.startEnabled = !s.playing;
    v.stopEnabled = s.playing;
    // Only an empty table shows progress, so a reload keeps the old rows on view.
    v.progress = s.loading && planets.isEmpty();
    for (const Planet &p : planets)
        v.rows.append({p.name, QString::number(p.fullDegree, 'f', 4), p.sign, QString::number(p.degree, 'f', 4)});
    return v;
}

} // namespace vt::transit
