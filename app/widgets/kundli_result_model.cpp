/*
 * Builds the strings and the JSON that the result screen shows or saves, from a chart's input and
 * result alone, with no widget involved. Header and messages pass fixed phrases and the sign name
 * through _phrase and join names, dates and places on untranslated. Whether the input is relocated
 * decides which wording is used and whether the saved form takes birth values or current ones.
 * Nothing is kept between calls except two constant lists.
 */
#include "widgets/kundli_result_model.h"

#include "utils/numeric.h"
#include "utils/result_module_index.h"

namespace vt {

// The name must match in full after trimming and lower-casing, so " UNKNOWN " counts and "Unknown
// Person" does not. For the date it is enough that the word occurs somewhere.
bool isAnonymousChart(const KundliInput &input)
{
    const QString name = input.name.trimmed().toLower();
    return name == QLatin1String("unknown") || name == QLatin1String("unknown seeker")
        || input.dob.toLower().contains(QLatin1String("unknown"));
}

namespace {

// The phrase in the UI language, with the blank that follows it kept out of the lookup.
QString _phrase(const PhraseTranslator &tr, const QString &english)
{
    // An empty std::function tests false here; calling it would throw.
    if (!tr)
        return english;
    // Only the trimmed core is looked up and the outer blanks are put back: "Lagna: " is looked up
    // as "Lagna:" and gets its trailing blank again.
    const QString core = english.trimmed();
    const int lead = int(english.indexOf(core));
    return english.left(lead) + tr(core) + english.mid(lead + core.size());
}

} // namespace

ResultHeader resultHeader(const KundliInput &input, const KundliResult &result, const PhraseTranslator &tr)
{
    ResultHeader h;
    const bool anonymous = isAnonymousChart(input);
    h.title = _phrase(tr, QStringLiteral("Horoscope for: ")) + (anonymous ? _phrase(tr, QStringLiteral("Unknown")) : input.name);
    // Sign name and number joined by a bar, such as "Leo|5"; all three detail lines end with it.
    const QString sign = QStringLiteral("%1|%2").arg(_phrase(tr, result.ascendantSign)).arg(result.ascendantSignNo);
    h.relocated = input.isRelocated();
    // Anonymity is tested before relocation, so a relocated anonymous chart still sets the
    // relocated flag but shows no place.
    if (anonymous) {
        h.details = _phrase(tr, QStringLiteral("Unknown DOB")) + QStringLiteral(" · ") + _phrase(tr, QStringLiteral("Unknown Time"))
            + QStringLiteral(" · ") + _phrase(tr, QStringLiteral("Unknown Place")) + QStringLiteral(" [D: %1]").arg(sign);
    } else if (h.relocated) {
        // A missing or empty birth place falls back to the current place, so the brackets are not
        // left blank.
        const QString birthPlace = input.birthPlace && !input.birthPlace->isEmpty() ? *input.birthPlace : input.place;
        h.details = QStringLiteral("📍 ") + _phrase(tr, QStringLiteral("Current: ")) + input.place + QStringLiteral(" (")
            + _phrase(tr, QStringLiteral("Birth: ")) + birthPlace + QStringLiteral(") [%1]").arg(sign);
    } else {
        // One arg call with three values fills the markers in a single pass, so a "%2" inside the
        // date or place is not replaced in turn.
        h.details = QStringLiteral("%1 · %2 [D: %3]").arg(input.dob, input.place, sign);
    }
    return h;
}

const QStringList &vaultFormKeys()
{
    // QJsonObject does not keep insertion order, so the order lives in this list. A key added to
    // vaultFormData must be added here too.
    static const QStringList keys = {QStringLiteral("name"), QStringLiteral("dob"), QStringLiteral("tob"),
                                     QStringLiteral("place"), QStringLiteral("lat"), QStringLiteral("lon"),
                                     QStringLiteral("timezone"), QStringLiteral("timezone_name"),
                                     QStringLiteral("gender"), QStringLiteral("ayanamsa")};
    return keys;
}

QJsonObject vaultFormData(const KundliInput &in)
{
    const bool moved = in.isRelocated();
    // A birth text is used only for a relocated input and only when it is present and not empty;
    // each field falls back on its own.
    const auto text = [&](const std::optional<QString> &birth, const QString &now) {
        return moved && birth && !birth->isEmpty() ? *birth : now;
    };
    // For numbers, presence alone decides, so a birth latitude of 0.0 is kept. Moved from 28.6 to
    // 51.5, the form saves 28.6.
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
    // The person's, whatever the place: a reopened chart must not change sex or ayanamsa.
    o.insert(QStringLiteral("gender"), in.gender);
    o.insert(QStringLiteral("ayanamsa"), in.ayanamsa);
    return o;
}

QString relocationMessage(const KundliInput &input, const KundliResult &result, const PhraseTranslator &tr)
{
    // The fixed format keeps two decimals even for round values: 12.5 is shown as "12.50°".
    const QString lagna = QStringLiteral("%1 (%2°)").arg(_phrase(tr, result.ascendantSign), QString::number(roundTo(result.ascendantDegree, 2), 'f', 2));
    // Only the opening phrase depends on relocation; the place shown is the input's current one
    // either way.
    return _phrase(tr, input.isRelocated() ? QStringLiteral("Current Native Location: ") : QStringLiteral("Reset to Birth Place: "))
        + input.place + QStringLiteral(" • ") + _phrase(tr, QStringLiteral("Lagna: ")) + lagna;
}

QString resetMessage(const KundliInput &resetInput, const PhraseTranslator &tr)
{
    return _phrase(tr, QStringLiteral("Reset to Birth Location: ")) + resetInput.place;
}

const QList<QuickJump> &quickJumps()
{
    // Titles stay English here, as no translator is taken; each is paired with the index of the
    // module it opens.
    static const QList<QuickJump> jumps = {{QStringLiteral("Lagna Chart (D1)"), modules::Chart},
                                           {QStringLiteral("Vimshottari Dasha"), modules::Dasha},
                                           {QStringLiteral("Strengths & Vargas"), modules::Strengths},
                                           {QStringLiteral("Divisional Charts"), modules::Divisional}};
    return jumps;
}

} // namespace vt
