#include "widgets/kundli_result_model.h"

#include "utils/numeric.h"

namespace vt {

bool isAnonymousChart(const KundliInput &input)
{
    const QString name = input.name.trimmed().toLower();
    return name == QLatin1String("unknown") || name == QLatin1String("unknown seeker")
        || input.dob.toLower().contains(QLatin1String("unknown"));
}

ResultHeader resultHeader(const KundliInput &input, const KundliResult &result)
{
    ResultHeader h;
    const bool anonymous = isAnonymousChart(input);
    h.title = QStringLiteral("Horoscope for: ") + (anonymous ? QStringLiteral("Unknown") : input.name);
    const QString sign = QStringLiteral("%1|%2").arg(result.ascendantSign).arg(result.ascendantSignNo);
    h.relocated = input.isRelocated();
    if (anonymous) {
        h.details = QStringLiteral("Unknown DOB · Unknown Time · Unknown Place [D: %1]").arg(sign);
    } else if (h.relocated) {
        const QString birthPlace = input.birthPlace && !input.birthPlace->isEmpty() ? *input.birthPlace : input.place;
        h.details = QStringLiteral("📍 Current: %1 (Birth: %2) [%3]").arg(input.place, birthPlace, sign);
    } else {
        h.details = QStringLiteral("%1 · %2 [D: %3]").arg(input.dob, input.place, sign);
    }
    return h;
}

const QStringList &vaultFormKeys()
{
    static const QStringList keys = {QStringLiteral("name"), QStringLiteral("dob"), QStringLiteral("tob"),
                                     QStringLiteral("place"), QStringLiteral("lat"), QStringLiteral("lon"),
                                     QStringLiteral("timezone"), QStringLiteral("timezone_name")};
    return keys;
}

QJsonObject vaultFormData(const KundliInput &in)
{
    const bool moved = in.isRelocated();
    const auto text = [&](const std::optional<QString> &birth, const QString &now) {
        return moved && birth && !birth->isEmpty() ? *birth : now;
    };
    const auto real = [&](const std::optional<double> &birth, double now) { return moved && birth ? *birth : now; };
    QJsonObject o;
    o.insert(QStringLiteral("name"), in.name);
    o.insert(QStringLiteral("dob"), text(in.birthDob, in.dob));
    o.insert(QStringLiteral("tob"), text(in.birthTob, in.tob));
    o.insert(QStringLiteral("place"), text(in.birthPlace, in.place));
    o.insert(QStringLiteral("lat"), real(in.birthLatitude, in.latitude));
    o.insert(QStringLiteral("lon"), real(in.birthLongitude, in.longitude));
    o.insert(QStringLiteral("timezone"), real(in.birthTimezone, in.timezone));
    o.insert(QStringLiteral("timezone_name"), text(in.birthTimezoneName, in.timezoneName));
    return o;
}

QString relocationMessage(const KundliInput &input, const KundliResult &result)
{
    const QString lagna = QStringLiteral("%1 (%2°)").arg(result.ascendantSign, QString::number(roundTo(result.ascendantDegree, 2), 'f', 2));
    return (input.isRelocated() ? QStringLiteral("Current Native Location: ") : QStringLiteral("Reset to Birth Place: "))
        + input.place + QStringLiteral(" • Lagna: ") + lagna;
}

QString resetMessage(const KundliInput &resetInput)
{
    return QStringLiteral("Reset to Birth Location: ") + resetInput.place;
}

const QList<QuickJump> &quickJumps()
{
    static const QList<QuickJump> jumps = {{QStringLiteral("Lagna Chart (D1)"), 0},
                                           {QStringLiteral("Vimshottari Dasha"), 8},
                                           {QStringLiteral("Strengths & Vargas"), 20},
                                           {QStringLiteral("Divisional Charts"), 11}};
    return jumps;
}

} // namespace vt
