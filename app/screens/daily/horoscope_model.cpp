/*
 * Holds the fixed lists of the horoscope page and turns the server's reply into texts to show.
 * fromReply() reduces a reply to an Outcome, and categoryText() and attribute() then read single
 * entries from its data. The fallback map uses the same keys as a reply, so both are read by the
 * same code.
 */
#include "screens/daily/horoscope_model.h"

#include "screens/daily/daily_pieces.h"
#include "services/http_client.h"
#include "utils/json_read.h"

namespace vt::horoscope {

namespace {

// A missing key and an explicit null count alike as absent; an empty string counts as present.
bool _present(const QJsonObject &o, const QString &k)
{
    const QJsonValue v = o.value(k);
    return !v.isUndefined() && !v.isNull();
}

} // namespace

const QList<Sign> &signs()
{
    static const QList<Sign> s{
        {"aries", "Aries", "♈", "Mar 21 – Apr 19", "Fire", "Mars"},
        {"taurus", "Taurus", "♉", "Apr 20 – May 20", "Earth", "Venus"},
        {"gemini", "Gemini", "♊", "May 21 – Jun 20", "Air", "Mercury"},
        {"cancer", "Cancer", "♋", "Jun 21 – Jul 22", "Water", "Moon"},
        {"leo", "Leo", "♌", "Jul 23 – Aug 22", "Fire", "Sun"},
        {"virgo", "Virgo", "♍", "Aug 23 – Sep 22", "Earth", "Mercury"},
        {"libra", "Libra", "♎", "Sep 23 – Oct 22", "Air", "Venus"},
        {"scorpio", "Scorpio", "♏", "Oct 23 – Nov 21", "Water", "Mars"},
        {"sagittarius", "Sagittarius", "♐", "Nov 22 – Dec 21", "Fire", "Jupiter"},
        {"capricorn", "Capricorn", "♑", "Dec 22 – Jan 19", "Earth", "Saturn"},
        {"aquarius", "Aquarius", "♒", "Jan 20 – Feb 18", "Air", "Saturn"},
        {"pisces", "Pisces", "♓", "Feb 19 – Mar 20", "Water", "Jupiter"},
    };
    return s;
}

// The comparison is case-sensitive, so "Leo" would give Aries and callers pass lower-case keys.
// The reference stays valid because the list is a static that is not changed.
const Sign &signOf(const QString &key)
{
    for (const Sign &s : signs())
        if (s.key == key)
            return s;
    return signs().first();
}

const QStringList &periods()
{
    static const QStringList p{"Today", "Tomorrow", "Weekly", "Monthly", "Yearly"};
    return p;
}

const QStringList &categories()
{
    static const QStringList c{"Overall", "Love", "Career", "Health", "Finance"};
    return c;
}

// Runs parallel to categories(): index 2 is "Career" there and "career" here. A change to one list
// needs the same change in the other.
const QStringList &categoryKeys()
{
    static const QStringList k{"overall", "love", "career", "health", "finance"};
    return k;
}

// It has no lucky_number or lucky_color, so attribute() returns the caller's substitute for those
// two.
QJsonObject fallbackHoroscope()
{
    return {
        {"overall", "Today brings positive energy and new opportunities. Stay focused on your goals and trust your "
                    "intuition. Lord Morvik's divine blessings will help you overcome obstacles and achieve peace."},
        {"love", "Harmony prevails in personal relationships. A candid conversation will resolve past "
                 "misunderstandings and bring warm emotional understanding."},
        {"career", "Favorable planetary alignment supports professional initiatives. Your dedication and hard work "
                   "will be recognized by colleagues and mentors."},
        {"health", "Vitality is high. Incorporate mindfulness, light yoga, and balanced nutrition to sustain your "
                   "mental clarity and spiritual balance throughout the day."},
        {"finance", "Prudent financial management brings stability. Good time for assessing savings and planning "
                    "long-term investments with care."},
        {"remedy", "Chant Om Namo Narayanaya or Lord Morvik Gayatri 11 times for prosperity and protection."},
    };
}

Outcome fromReply(const HttpResponse &r)
{
    if (r.error == HttpResponse::Error::None && r.status == 200) {
        bool ok = false;
        const QJsonObject o = json::parseObject(r.body, &ok);
        // Success must be the JSON boolean true; a 1 or the string "true" leads to the fallback,
        // as does a null "data".
        if (ok && o.value(QLatin1String("success")) == QJsonValue(true) && _present(o, QStringLiteral("data"))) {
            const QJsonValue d = o.value(QLatin1String("data"));
            // Data of another type, such as a list, still counts as an answer: it yields no map,
            // but `fallback` stays false, so categoryText() uses its own sentence.
            return {d.isObject() ? std::optional<QJsonObject>(d.toObject()) : std::nullopt, false};
        }
    }
    return {fallbackHoroscope(), true};
}

// With {"overall": "A"}, category 1 finds no "love" and gives "A". With {"love": "", "overall":
// "A"} it gives an empty text, because the key is present. An index outside the list is read as
// "overall".
QString categoryText(const std::optional<QJsonObject> &data, int category)
{
    if (!data)
        return QStringLiteral("Cosmic energies are favorable today.");
    const QString key = categoryKeys().value(category, QStringLiteral("overall"));
    if (_present(*data, key))
        return daily::jsonText(data->value(key));
    if (_present(*data, QStringLiteral("overall")))
        return daily::jsonText(data->value(QLatin1String("overall")));
    return {};
}

QString attribute(const std::optional<QJsonObject> &data, const QString &key, const QString &otherwise)
{
    if (!data || !_present(*data, key))
        return otherwise;
    // Numbers are written out, so a lucky_number of 7 becomes "7".
    return daily::jsonText(data->value(key));
}

QString fallbackNotice()
{
    return QStringLiteral("The horoscope could not be fetched, so this is general guidance, the same for every "
                          "sign and period, not this sign's reading.");
}

} // namespace vt::horoscope
