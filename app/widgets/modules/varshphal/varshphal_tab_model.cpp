/*
 * Turns the tab's state and its cast result into plain display data, with no widget involved.
 * varshphalTabView() fills the age controls first, returns early with a problem text if there is
 * no usable chart, and otherwise adds the tiles, the pills and the one section that
 * activeSubmodule selects. A helper for each section fills its own fields of the view and leaves
 * the others empty. Translation is left to the tab, and the current time is passed in, so nothing
 * here reads a clock.
 */
#include "widgets/modules/varshphal/varshphal_tab_model.h"

#include "services/varshphal_service.h"
#include "utils/app_theme.h"

#include <QLocale>
#include <algorithm>

namespace vt {

// Limits an age to 0..kMaxAge: -1 becomes 0, and anything above the maximum becomes the maximum.
int varshphalClampAge(int n) { return std::clamp(n, 0, VarshphalService::kMaxAge); }

// Keeps the text before the first space of the service's grade, which fits a narrow table column;
// a grade of a single word comes back whole.
QString varshphalGradeWord(int total)
{
    return VarshphalService::harshaGrade(total).section(QLatin1Char(' '), 0, 0);
}

// The C locale keeps month names and AM/PM in English whatever the system language, so the text
// does not vary between machines. With AP the hour runs on the 12-hour clock: 15:05 reads "03:05
// PM". An invalid moment gives an empty text.
QString varshphalMomentText(const QDateTime &moment)
{
    return QLocale::c().toString(moment, QStringLiteral("dd MMM yyyy, hh:mm AP"));
}

// One rule for both the muntha card and the banner tile, so their warning colours agree. Any other
// number, 0 included, gives no warning.
bool varshphalMunthaWarns(int house)
{
    return house == 4 || house == 6 || house == 7 || house == 8 || house == 12;
}

namespace {

// The day without the time, in the C locale for the same reason as varshphalMomentText().
QString dayText(const QDateTime &d) { return QLocale::c().toString(d, QStringLiteral("dd MMM yyyy")); }

// The defaults make a plain cell; colour 0 stands for no colour of its own.
VarshphalCell cell(const QString &text, QRgb color = 0, bool bold = false, bool badge = false)
{
    return {text, color, bold, badge};
}

void overview(VarshphalTabView &v, const VarshphalResult &r)
{
    v.chartHeading = QStringLiteral("Annual Chart (%1)").arg(r.year);
    // The order is fixed by the tab, which colours these three entries by their index.
    v.legend = {QStringLiteral("Muntha House (%1)").arg(r.munthaHouse), QStringLiteral("Year Lord: ") + r.yearLord,
                QStringLiteral("Varsha Lagna: ") + r.varshaLagnaSign};
    v.muntha.warning = varshphalMunthaWarns(r.munthaHouse);
    v.muntha.title = QStringLiteral("Muntha Analysis • House %1 (%2)").arg(r.munthaHouse).arg(r.munthaSign);
    // The first word of the quality is the short tag; the banner tile shows the full text.
    v.muntha.tag = r.munthaQuality.section(QLatin1Char(' '), 0, 0);
    v.muntha.reading = r.munthaPhalit;
    v.muntha.lordLine = QStringLiteral("Munthesh (Lord of Muntha): ") + r.munthaLord;
    v.muntha.natalLine = QStringLiteral("Natal Lagna: ") + r.natalLagnaSign;

    v.planets.title = QStringLiteral("Planetary Placements in Solar Year");
    v.planets.headers = {QStringLiteral("Planet"), QStringLiteral("Sign"), QStringLiteral("Degree"),
                         QStringLiteral("House"), QStringLiteral("Harsha Bala"), QStringLiteral("Status")};
    for (const Planet &p : r.varshaPlanets) {
        // The year lord is found by its name, so the spelling in yearLord and in the planet list
        // must be the same for the star and the highlight to appear.
        const bool lord = p.name == r.yearLord;
        // Combust is tested first, so a planet that is both combust and retrograde reads "Combust"
        // only.
        const VarshphalCell status = p.isCombust      ? cell(QStringLiteral("Combust"), AppTheme::danger, true)
                                     : p.isRetrograde ? cell(QStringLiteral("Retrograde"), AppTheme::amberText, true)
                                                      : cell(QStringLiteral("Direct"), AppTheme::success, true);
        // The cells follow the order of the headers above, so a new column has to be added in both
        // places. A degree of 12.3 is shown as "12.30°".
        v.planets.rows.append({cell(lord ? QStringLiteral("★ ") + p.name : p.name, lord ? AppTheme::maroonText : 0, lord),
                               cell(p.sign), cell(QString::number(p.degree, 'f', 2) + QStringLiteral("°")),
                               cell(QStringLiteral("House %1").arg(p.house)),
                               cell(QStringLiteral("%1 / 20").arg(r.harshaBalaOf(p.name).total)), status});
        // One flag for each row, appended together with it, so that both lists share their index.
        v.planets.highlighted.append(lord);
    }
}

void bearers(VarshphalTabView &v, const VarshphalResult &r)
{
    v.yearLordTitle = QStringLiteral("Year Lord (वर्षपति): ") + r.yearLord;
    v.yearLordReason = r.yearLordReason;
    v.bearers.title = QStringLiteral("The 5 Office Bearers (पञ्चाधिकारी) & Selection Audit");
    v.bearers.headers = {QStringLiteral("Role"), QStringLiteral("Candidate"), QStringLiteral("House"),
                         QStringLiteral("Aspects Lagna?"), QStringLiteral("Harsha Bala"), QStringLiteral("Appointment")};
    for (const PanchadhikariCandidate &c : r.panchadhikari) {
        // The aspect column is a mark only, and the appointment is drawn as a badge, green for the
        // selected bearer and faint for the others.
        v.bearers.rows.append({cell(c.role, 0, true), cell(c.planet), cell(QStringLiteral("House %1").arg(c.house)),
                               c.aspectsLagna ? cell(QStringLiteral("✔"), AppTheme::success, true)
                                              : cell(QStringLiteral("✘"), AppTheme::textFaint, true),
                               cell(QStringLiteral("%1 / 20 pts").arg(c.harshaBala.total)),
                               c.isSelected ? cell(QStringLiteral("SELECTED"), AppTheme::success, true, true)
                                            : cell(QStringLiteral("Contender"), AppTheme::textFaint, false, true)});
        // Follows the candidate's own selected flag and not a comparison with yearLord, so it
        // always agrees with the SELECTED badge of the row.
        v.bearers.highlighted.append(c.isSelected);
    }
    v.harsha.title = QStringLiteral("Harsha Bala (हर्ष बल - 4-Fold Tajika Planetary Strength: 0 to 20 pts)");
    v.harsha.headers = {QStringLiteral("Planet"),      QStringLiteral("Sthana (5)"),     QStringLiteral("Uchha (5)"),
                        QStringLiteral("Gender (5)"), QStringLiteral("Dina/Ratri (5)"), QStringLiteral("Total"),
                        QStringLiteral("Grade")};
    for (const auto &[name, b] : r.harshaBala) {
        // The total is taken as the service stored it and not added up here from the four parts.
        v.harsha.rows.append({cell(b.planet, 0, true), cell(QString::number(b.sthana)), cell(QString::number(b.uchcha)),
                              cell(QString::number(b.gender)), cell(QString::number(b.dinaRatri)),
                              cell(QStringLiteral("%1 / 20").arg(b.total), 0, true), cell(varshphalGradeWord(b.total))});
        // No row stands out in this table, but the flag is still appended to keep one for each
        // row.
        v.harsha.highlighted.append(false);
    }
}

void yogas(VarshphalTabView &v, const VarshphalResult &r)
{
    for (const TajikaYoga &y : r.yogas) {
        VarshphalYogaCard c;
        c.badge = QStringLiteral("#%1").arg(y.number);
        c.title = y.name + QStringLiteral(" • ") + y.devanagariName;
        c.active = y.isActive;
        c.status = y.isActive ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE");
        c.definition = y.definition;
        c.result = y.result;
        // Activity comes before nature: an inactive yoga is neutral even if auspicious. Among
        // active ones only the exact word "Auspicious" counts as good, and any other nature falls
        // to bad.
        c.tone = !y.isActive ? VarshphalTone::Neutral
                 : y.nature == QLatin1String("Auspicious") ? VarshphalTone::Good
                                                           : VarshphalTone::Bad;
        v.yogas.append(c);
    }
}

void sahams(VarshphalTabView &v, const VarshphalResult &r)
{
    // The braces fill the card by position, so these values have to stay in the order in which
    // VarshphalSahamCard declares its fields.
    for (const TajikaSaham &s : r.sahams)
        v.sahams.append({s.name + QStringLiteral(" (") + s.devanagariName + QStringLiteral(")"),
                         QStringLiteral("H%1").arg(s.house), s.signification,
                         s.sign + QStringLiteral(" ") + QString::number(s.degree, 'f', 1) + QStringLiteral("°"),
                         QStringLiteral("Lord: ") + s.lord, s.reading, s.isFavorable});
}

void dashas(VarshphalTabView &v, const VarshphalResult &r, const QDateTime &now)
{
    // Filled by position as well. The current flag is strict at both ends, so two periods that
    // share a boundary are never both marked.
    for (const MuddaDashaPeriod &p : r.muddaDasha)
        v.dashas.append({p.devanagariName, QStringLiteral("%1 Mudda (%2 days)").arg(p.planet, QString::number(p.days, 'f', 1)),
                         dayText(p.start) + QStringLiteral(" → ") + dayText(p.end) + QStringLiteral(" • House %1").arg(p.house),
                         p.prediction, now > p.start && now < p.end});
}

} // namespace

// The order here is the order of the pills on the page. The keys are compared again in
// varshphalTabView() and in the tab's buildSection(), so a new key needs a branch in both; without
// one it shows the dashas.
const QList<VarshphalPill> &varshphalPills()
{
    static const QList<VarshphalPill> pills = {
        {QStringLiteral("overview"), QStringLiteral("Varshphal Chart"), QStringLiteral("grid_view")},
        {QStringLiteral("panchadhikari"), QStringLiteral("5 Office Bearers & Bala"), QStringLiteral("handshake")},
        {QStringLiteral("yogas"), QStringLiteral("16 Tajika Yogas"), QStringLiteral("auto_awesome")},
        {QStringLiteral("sahams"), QStringLiteral("16 Tajika Sahams"), QStringLiteral("adjust")},
        {QStringLiteral("dashas"), QStringLiteral("Mudda Dasha (मुद्दा)"), QStringLiteral("timeline")}};
    return pills;
}

// The result depends only on the three arguments. An unusable chart yields a view with age
// controls and a problem text only.
VarshphalTabView varshphalTabView(const VarshphalTabState &s, bool wide, const QDateTime &now)
{
    VarshphalTabView v;
    v.age = s.selectedAge;
    // These limits match varshphalClampAge(), so a button is disabled just where its step would
    // have no effect.
    v.canDecrease = s.selectedAge > 0;
    v.canIncrease = s.selectedAge < VarshphalService::kMaxAge;
    v.ageHeading = wide ? QStringLiteral("Solar Return Year Selector (वर्षफल चयन)") : QStringLiteral("Year");
    static const VarshphalResult none;
    // An empty result stands in for a missing one, so the badge can read the year without a null
    // check.
    const VarshphalResult &r = s.cachedResult ? *s.cachedResult : none;
    // No year for a birth date that does not read.
    v.ageBadge = QStringLiteral("Age %1 (%2)").arg(s.selectedAge).arg(r.year > 0 ? QString::number(r.year) : QStringLiteral("—"));
    // A stored problem outranks the result, even if one was cast; the general sentence is used
    // only when there is no result and no reason was given. Tiles, pills and section stay empty,
    // and the tab hides them.
    if (!s.problem.isEmpty() || !s.cachedResult) {
        v.problem = s.problem.isEmpty() ? QStringLiteral("No annual chart has been cast yet.") : s.problem;
        return v;
    }

    const TajikaHarshaBala lordBala = r.yearLordBala;
    // The order is the banner's tile order, and the tab has four boxes for it. A year lord Sun
    // with a total of 15 reads "Sun (15/20)", with the full grade text beneath.
    v.tiles = {
        {QStringLiteral("Varsha Pravesh"), QStringLiteral("%1 (Age %2)").arg(r.year).arg(r.age),
         varshphalMomentText(r.solarReturn), QStringLiteral("wb_sunny"), AppTheme::amber},
        {QStringLiteral("Lord of the Year"), QStringLiteral("%1 (%2/20)").arg(r.yearLord).arg(lordBala.total),
         VarshphalService::harshaGrade(lordBala.total), QStringLiteral("stars"), AppTheme::success},
        {QStringLiteral("Muntha Focus"), QStringLiteral("%1 (H%2)").arg(r.munthaSign).arg(r.munthaHouse), r.munthaQuality,
         QStringLiteral("track_changes"), varshphalMunthaWarns(r.munthaHouse) ? AppTheme::danger : AppTheme::sky},
        {QStringLiteral("Annual Lagna"),
         r.varshaLagnaSign + QStringLiteral(" ") + QString::number(r.varshaAscendant, 'f', 1) + QStringLiteral("°"),
         r.isDay ? QStringLiteral("Day Solar Return") : QStringLiteral("Night Solar Return"), QStringLiteral("explore"),
         AppTheme::violet},
    };

    // Counts active yogas only, so the pill can show 3 while its fixed label still speaks of 16.
    const int active = int(std::count_if(r.yogas.begin(), r.yogas.end(), [](const TajikaYoga &y) { return y.isActive; }));
    // Each pill is copied, because the list from varshphalPills() is shared and must keep its
    // plain label and unselected state.
    for (VarshphalPill p : varshphalPills()) {
        if (p.key == QLatin1String("yogas"))
            p.label = QStringLiteral("16 Tajika Yogas (%1)").arg(active);
        p.selected = s.activeSubmodule == p.key;
        v.pills.append(p);
    }

    const QString &key = s.activeSubmodule;
    if (key == QLatin1String("overview")) {
        v.section = key;
        overview(v, r);
    } else if (key == QLatin1String("panchadhikari")) {
        v.section = key;
        bearers(v, r);
    } else if (key == QLatin1String("yogas")) {
        v.section = key;
        yogas(v, r);
    } else if (key == QLatin1String("sahams")) {
        v.section = key;
        sahams(v, r);
    } else {
        // Sets the name instead of passing the key on, so an unknown key still gives the tab a
        // section it can build.
        v.section = QStringLiteral("dashas");
        dashas(v, r, now);
    }
    return v;
}

} // namespace vt
