/*
 * Turns finished dasha results into Qt JSON values and calculates no periods itself, except that
 * the last function runs the calculation for each system key first. Each result is built from the
 * inside out: a helper for the innermost period feeds the helper of the level above, up to a
 * public toJson overload. The Vimshottari result nests three levels deep, the general system
 * result and the Moola timeline two. Nothing is kept between calls, and the helpers share only the
 * text forms for moments and colours.
 */
#include "services/dasha_json.h"

#include "services/dasha_timing.h"

namespace vt::dasha {

namespace {

// The clock reading at an instant on the birth place's clock.
QString moment(std::int64_t ms, int offset) {
    // The offset is in seconds and is applied before formatting: ms 0 with offset 19800 reads
    // "1970-01-01T05:30:00.000". The offset itself is not written, so the text alone does not
    // identify the instant.
    return placeDateTime(ms, offset).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}
// For values that are already date-times: the reading is written as the value holds it, with no
// shift to another clock. An invalid date-time gives an empty string.
QString moment(const QDateTime &dt) { return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }
QString colorText(quint32 argb) {
    // Padding to eight hex digits keeps a low alpha from shortening the text: 0x00ff8000 becomes
    // "#00FF8000", not "#FF8000".
    return QStringLiteral("#%1").arg(argb, 8, 16, QLatin1Char('0')).toUpper();
}

QJsonObject pratyantarJson(const VimshottariPratyantardasha &p) {
    return {{"lord", p.lord}, {"start", moment(p.startMs, p.utcOffsetSeconds)}, {"end", moment(p.endMs, p.utcOffsetSeconds)},
            {"running", p.isRunning}};
}

// Carries its parent's lord as well as its own, so an entry can be understood when taken out of
// the nested list.
QJsonObject antarJson(const VimshottariAntardasha &a) {
    // Filled before the object is built, because the object takes the array's value at that point
    // and later appends would not reach it.
    QJsonArray subs;
    for (const auto &p : a.pratyantardashas) subs.append(pratyantarJson(p));
    return {{"mahadasha_lord", a.mahadashaLord},
            {"lord", a.lord},
            {"glyph", a.glyph},
            {"color", colorText(a.color)},
            {"start", moment(a.startMs, a.utcOffsetSeconds)},
            {"end", moment(a.endMs, a.utcOffsetSeconds)},
            {"length_days", a.lengthInDays},
            {"running", a.isRunning},
            {"remaining_days", a.remainingDays},
            {"pratyantardashas", subs}};
}

QJsonObject mahaJson(const VimshottariMahadasha &m) {
    QJsonArray subs;
    for (const auto &a : m.antardashas) subs.append(antarJson(a));
    return {{"planet", m.planet},
            {"display_name", m.displayName},
            {"glyph", m.glyph},
            {"color", colorText(m.color)},
            {"start", moment(m.startMs, m.utcOffsetSeconds)},
            {"end", moment(m.endMs, m.utcOffsetSeconds)},
            {"years", m.years},
            {"running", m.isRunning},
            {"elapsed_fraction", m.elapsedFraction},
            {"remaining_days", m.remainingDays},
            {"total_days", m.totalDays},
            {"effect", m.effectText},
            {"antardashas", subs}};
}

// The label comes from the sub-period's own method, while the two lords are also given separately
// so that a reader need not split it.
QJsonObject subJson(const DashaSubPeriod &s) {
    return {{"lord", s.lord},
            {"sub_lord", s.subLord},
            {"label", s.label()},
            {"glyph", s.glyph},
            {"color", colorText(s.color)},
            {"start", moment(s.startMs, s.utcOffsetSeconds)},
            {"end", moment(s.endMs, s.utcOffsetSeconds)},
            {"current", s.isCurrent}};
}

// Gives each boundary twice: as a sortable moment with milliseconds, and as the text the period
// formats for display.
QJsonObject periodJson(const DashaPeriod &p) {
    QJsonArray subs;
    for (const auto &s : p.subPeriods) subs.append(subJson(s));
    return {{"lord", p.lord},
            {"display_name", p.displayName},
            {"glyph", p.glyph},
            {"color", colorText(p.color)},
            {"start", moment(p.startMs, p.utcOffsetSeconds)},
            {"end", moment(p.endMs, p.utcOffsetSeconds)},
            {"start_text", p.startFormatted()},
            {"end_text", p.endFormatted()},
            {"years", p.years},
            {"duration", p.durationLabel()},
            {"current", p.isCurrent},
            {"elapsed_fraction", p.elapsedFraction},
            {"days_remaining", p.daysRemaining},
            {"description", p.description},
            {"sub_periods", subs}};
}

} // namespace

QJsonObject toJson(const VimshottariCalculationResult &r) {
    QJsonArray mahas;
    // Array order is the result's order, and an empty list still yields an empty "mahadashas"
    // array.
    for (const auto &m : r.mahadashas) mahas.append(mahaJson(m));
    QJsonObject o{{"nakshatra", r.nakshatraName},
                  {"nakshatra_number", r.nakshatraNumber},
                  {"first_lord", r.firstLord},
                  {"pada", r.pada},
                  {"moon_longitude", r.moonLongitude},
                  {"moon_sign", r.moonSign},
                  {"moon_degree", r.moonDegree},
                  {"balance", r.balanceText},
                  {"computed_locally", r.computedLocally},
                  {"mahadashas", mahas}};
    // With no running period the key stays present and holds null, so readers test the value, not
    // the key. Both branches are wrapped in QJsonValue to give the conditional one type. This
    // level is named by its planet, the two below by their lord.
    o.insert("running_mahadasha", r.runningMahadasha ? QJsonValue(r.runningMahadasha->planet)
                                                     : QJsonValue(QJsonValue::Null));
    o.insert("running_antardasha", r.runningAntardasha ? QJsonValue(r.runningAntardasha->lord)
                                                       : QJsonValue(QJsonValue::Null));
    o.insert("running_pratyantardasha", r.runningPratyantardasha
                                            ? QJsonValue(r.runningPratyantardasha->lord)
                                            : QJsonValue(QJsonValue::Null));
    return o;
}

// Unlike the Vimshottari form, only the top-level current period is named here; a current
// sub-period is found through its own "current" flag.
QJsonObject toJson(const DashaSystemResult &r) {
    QJsonArray periods;
    for (const auto &p : r.periods) periods.append(periodJson(p));
    QJsonObject o{{"title", r.title},
                  {"name_devanagari", r.nameDevanagari},
                  {"category", r.category},
                  {"cycle_years", r.cycleYears},
                  {"applicability", r.applicabilityText},
                  {"applicable", r.isApplicable},
                  {"balance", r.balanceText},
                  {"periods", periods}};
    o.insert("current_period",
             r.currentPeriod ? QJsonValue(r.currentPeriod->lord) : QJsonValue(QJsonValue::Null));
    return o;
}

// These entries hold date-times instead of milliseconds with an offset, so the second moment
// overload applies. Several keys are camelCase here ("subDashas", "dignityScore"), unlike the
// snake_case of the other forms, and readers must match them exactly.
QJsonArray toJson(const QList<StandardMoolaDashaEntry> &timeline) {
    QJsonArray out;
    for (const auto &e : timeline) {
        QJsonArray subs;
        for (const auto &s : e.subDashas)
            subs.append(QJsonObject{{"planet", s.planet}, {"start", moment(s.start)}, {"end", moment(s.end)}});
        out.append(QJsonObject{{"cycle", e.cycle},
                               {"planet", e.planet},
                               {"years", e.years},
                               {"start", moment(e.start)},
                               {"end", moment(e.end)},
                               {"house", e.house},
                               {"d60Sign", e.d60Sign},
                               {"dignityScore", e.dignityScore},
                               {"prediction", e.prediction},
                               {"subDashas", subs}});
    }
    return out;
}

QJsonObject allSystemsJson(int ascendantSignNo, const QString &dob, const QList<Planet> &planets,
                           const QList<Dasha> &vimshottariRows, const QString &tob, double zoneHours,
                           const Clock &clock) {
    // The clock is read once and frozen, so every system is judged at the same instant. With a
    // live clock, a boundary passing between two calculations could leave systems disagreeing on
    // what is current.
    const FixedClock once(clock.now());
    QJsonObject o;
    // QJsonObject keeps its keys sorted, so the output does not preserve the order of
    // systemKeys(); a reader needing that order must take it from the list.
    for (const QString &key : MultiDashaService::systemKeys())
        o.insert(key, toJson(MultiDashaService::calculateDasha(ascendantSignNo, key, dob, planets,
                                                               vimshottariRows, tob, zoneHours, once)));
    return o;
}

} // namespace vt::dasha
