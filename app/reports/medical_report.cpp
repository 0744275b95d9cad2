/*
 * Builds the medical astrology dossier as one HTML document for printing. The entry point at the
 * end writes the header, stops early with a short notice if the chart can't be read, and otherwise
 * runs the medical service once and hands its result to a row of section builders. Those builders
 * hold no shared state: each turns its part of the result into an HTML string, and their order in
 * one long concatenation is the order of the printed sections. Small helpers make badges, chart
 * figures, label grids and house counts. Text is escaped before it enters markup written here, so
 * a new cell or paragraph has to keep to that.
 */
#include "reports/medical_report.h"

#include "reports/report_html.h"
#include "services/medical_astrology_service.h"

namespace vt::report {

namespace {

// Class names here are a contract with the builders below, which put them into markup as plain
// strings, so a rename has to be made in both places. The matrix rule fixes the width of columns
// four and five by position; in lifetimeMatrix those are the fever and accident texts, and moving
// a column means moving the rule. Keep the text plain ASCII, because it is read as Latin-1 when
// the frame is filled.
const char *kMedicalCss = R"CSS(
body{font-size:11px}
.mhead{background:#064e3b;color:#fff;border-radius:8px;padding:12px 16px;display:flex;justify-content:space-between;gap:12px}
.mhead h1{color:#fff;font-size:17pt}
.mcard{border:1px solid #a7f3d0;border-radius:8px;padding:8px 12px;margin:8px 0;background:#f0fdf4;break-inside:avoid}
.g4{display:grid;grid-template-columns:max-content 1fr max-content 1fr;gap:3px 12px}
.g4 .k{font-weight:700;color:#065f46}
h2{color:#065f46;border-bottom-color:#10b981}
th{background:#065f46}
.charts{display:flex;justify-content:center;gap:10px;flex-wrap:wrap;text-align:center}
.charts figure{margin:0}
.charts figcaption{font-size:9pt;color:#065f46;font-weight:700}
.badge-severity-critical{background:#fee2e2;color:#991b1b;border:1px solid #dc2626}
.badge-severity-severe{background:#ffedd5;color:#9a3412}
.badge-severity-moderate{background:#fef3c7;color:#92400e}
.badge-severity-mild{background:#dcfce7;color:#166534}
.badge-active{background:#047857;color:#fff}
.badge-tridosha{background:#fef3c7;color:#92400e}
.active-dasha-row td{background:#dcfce7;font-weight:700}
.red{color:#b91c1c}.green{color:#047857}.blue{color:#1d4ed8}
.pb{break-before:page}
.pred{border:1.5px solid var(--a);background:var(--b);border-radius:8px;padding:8px 12px;margin:8px 0;break-inside:avoid}
.pred .strip{display:flex;justify-content:space-between;border-bottom:1px solid var(--a);padding-bottom:4px;margin-bottom:4px}
.pred .title{color:var(--a);font-weight:700}
.deva{font-family:'Noto Serif Devanagari',serif;background:#fffbeb;border-left:4px solid #d97706;padding:6px 10px;font-size:12pt}
.disclaimer{border:2px dashed #dc2626;border-radius:8px;padding:10px;margin-top:12px}
p{margin:3px 0}
table{font-size:8pt}td{padding:2px 4px}
.matrix{font-size:7pt;line-height:1.3}.matrix td:nth-child(4),.matrix td:nth-child(5){width:22%}
)CSS";

// Joins first and escapes the whole afterwards, which works because the comma separator has no
// HTML meaning. A list joined with markup must be escaped item by item instead, as lifetimeMatrix
// does. An empty list gives an empty string.
QString joined(const QStringList &items)
{
    return esc(items.join(QStringLiteral(", ")));
}

// The class is derived from the level's own wording, so "Severe" becomes badge-severity-severe.
// The stylesheet above has rules for critical, severe, moderate and mild; a new one-word level
// needs a matching rule to get its colours.
QString levelBadge(const QString &level)
{
    return badge(level, QStringLiteral("badge-severity-") + level.toLower());
}

// Gives the sign for the first planet with exactly this name, case included.
QString signOfFirst(const KundliResult &chart, const QString &name)
{
    for (const Planet &p : chart.planets)
        if (p.name == name)
            return orDash(p.sign);
    // With no match the first planet in the list supplies the sign; only an empty list gives the
    // dash here.
    return chart.planets.isEmpty() ? QStringLiteral("—") : orDash(chart.planets.first().sign);
}

// Recasts divisional positions as Planet records, so that the D6 and D60 charts can go through the
// same houseMapOf and chartSvg calls as the birth chart. Fields not set here keep the defaults of
// Planet.
QList<Planet> planetsOf(const QList<VargaPlanetPosition> &positions)
{
    QList<Planet> out;
    for (const VargaPlanetPosition &v : positions) {
        Planet p;
        p.name = v.planet;
        p.sign = v.signName;
        p.signNo = v.signNumber;
        p.house = v.house;
        p.hasDegree = false; // the divisional tables give signs only
        out << p;
    }
    return out;
}

// The SVG goes in as markup and must not be escaped, while the caption is escaped here. Callers
// therefore write a plain ampersand in captions, unlike in the headings, which are raw HTML and
// spell it as an entity.
QString figure(const QString &svg, const QString &caption)
{
    return QStringLiteral("<figure>%1<figcaption>%2</figcaption></figure>").arg(svg, esc(caption));
}

// Counts houses inclusively, the starting house being number one, so n = 1 returns the house
// itself and n = 7 the opposite one. The result stays within 1 to 12.
int nthHouse(int house, int n)
{
    // One is taken off for the inclusive count and one to make the house zero-based, then one is
    // added back. House 10 with n = 4 gives 12, which wraps to 0 and returns house 1. The inner
    // plus 12 matters because % keeps a negative sign in C++: house 0 with n = 1 gives -1, which
    // becomes 11 and returns 12 instead of 0.
    return ((house + n - 2) % 12 + 12) % 12 + 1;
}

// Covers only the aspects a planet has beyond the seventh, which d60Tables prints in its own
// column. The result is plain text, and its arrow contains a character that HTML reserves, so the
// caller escapes it.
QString specialAspects(const QString &planet, int h)
{
    // Mars in house 6 calls this with 4 and 8, which gives "4th Aspect -> H9, 8th Aspect -> H1".
    // The ordinal words are passed separately from the numbers, so both have to be changed
    // together.
    auto two = [h](int a, int b, const char *sa, const char *sb) {
        return QStringLiteral("%1 Aspect -> H%2, %3 Aspect -> H%4")
            .arg(QLatin1String(sa))
            .arg(nthHouse(h, a))
            .arg(QLatin1String(sb))
            .arg(nthHouse(h, b));
    };
    if (planet == QLatin1String("Mars"))
        return two(4, 8, "4th", "8th");
    if (planet == QLatin1String("Jupiter") || planet == QLatin1String("Rahu") || planet == QLatin1String("Ketu"))
        return two(5, 9, "5th", "9th");
    if (planet == QLatin1String("Saturn"))
        return two(3, 10, "3rd", "10th");
    // Planets without a special aspect get a dash, so the table cell is not left blank.
    return QStringLiteral("—");
}

// Picks the colour by looking for a fixed phrase inside the verdict title, with case counting, and
// prints the full title either way. The phrases must follow the titles the service writes: a
// reworded title raises no error and simply falls through to the mild badge at the end. Both
// favourable verdicts borrow the active badge for its green.
QString categoryBadge(const QString &title)
{
    if (title.contains(QLatin1String("Hidden Past-Life Grace")))
        return badge(title, QStringLiteral("badge-active"));
    if (title.contains(QLatin1String("Superficial Grandeur")))
        return badge(title, QStringLiteral("badge-severity-elevated"));
    if (title.contains(QLatin1String("Fixed Karmic Retribution")))
        return badge(title, QStringLiteral("badge-severity-critical"));
    if (title.contains(QLatin1String("Pure Ascendant Merit")))
        return badge(title, QStringLiteral("badge-active"));
    return badge(title, QStringLiteral("badge-severity-mild"));
}

// Builds one bordered card from a single prediction: a strip with title and level, the reading
// with its risks and tissues, then an inner box of remedies. The divs are opened and closed across
// several appends, so the pieces can't be reordered or dropped on their own.
QString predictionCard(const VargaMedicalPrediction &v)
{
    // Accent and background colours, passed to the stylesheet as the custom properties --a and --b
    // that the pred rules read. The green pair is the default for every key not tested below, D6
    // among them.
    QString a = QStringLiteral("#047857"), b = QStringLiteral("#E6FFFA");
    if (v.vargaKey == QLatin1String("D8")) { a = QStringLiteral("#C2410C"); b = QStringLiteral("#FFF7ED"); }
    else if (v.vargaKey == QLatin1String("D30")) { a = QStringLiteral("#7E22CE"); b = QStringLiteral("#FAF5FF"); }
    else if (v.vargaKey == QLatin1String("MULTI")) { a = QStringLiteral("#B91C1C"); b = QStringLiteral("#FEF2F2"); }
    // A substring test, so a longer level text that contains "Critical" still turns red.
    // Everything else is shown as moderate, which is why levelBadge, with its class made from the
    // whole text, is not used here.
    const bool critical = v.level.contains(QLatin1String("Critical"));
    QString diseases;
    for (const QString &d : v.diseases)
        diseases += QStringLiteral("<li>%1</li>").arg(esc(d));
    QString tissues;
    for (const QString &t : v.tissues)
        tissues += badge(t, QStringLiteral("badge-tridosha")) + QLatin1Char(' ');
    // The title is put in upper case before it is escaped; the other way round would also change
    // the letters inside HTML entities. The strip is left open at the end of this piece so that
    // the level badge lands in it as the second flex item.
    QString card = QStringLiteral("<div class=\"pred\" style=\"--a:%1;--b:%2\"><div class=\"strip\"><div><span class=\"title\">"
                                  "%3</span> — <b>%4</b><div class=\"muted\">Sanskrit Theme: %5 • Focus: %6</div></div>")
                       .arg(a, b, esc(v.vargaTitle.toUpper()), esc(v.theme), esc(v.themeDevanagari), esc(v.focus));
    card += badge(v.level, critical ? QStringLiteral("badge-severity-critical") : QStringLiteral("badge-severity-moderate"));
    // The leading closing tag ends the strip. The list items and tissue badges are already markup
    // and go in as they are, while the reading and the timing are escaped here. All four strings
    // go through one arg call, so a percent sign followed by a digit in one text is not taken for
    // the next placeholder.
    card += QStringLiteral("</div><p>%1</p><p><b>Specific Parashari Risks:</b></p><ul>%2</ul>"
                           "<p><b>Target Biological Tissues:</b> %3</p><div class=\"box\"><b>Timing Trigger:</b> %4</div>")
                .arg(esc(v.reading), diseases, tissues, esc(v.timing));
    // The mantra is written out by hand because it is set in italics. The last two closing tags
    // end the remedy box and then the card itself.
    card += QStringLiteral("<div class=\"mcard\">") + labelled(QStringLiteral("🌿 Ayurvedic Mitigation:"), v.herbalRemedy) +
            labelled(QStringLiteral("📿 Rudraksha Armor:"), v.rudraksha) +
            QStringLiteral("<p><b>🕉️ Sacred Mantra:</b> <i>%1</i></p>").arg(esc(v.mantra)) +
            labelled(QStringLiteral("🕊️ Karmic Atonement Seva:"), v.seva) + QStringLiteral("</div></div>");
    return card;
}

// Lays label and value pairs into a four-column grid, two pairs to a row, so the eight pairs of
// patientCard take four rows. Labels are escaped here but values are inserted as HTML, which lets
// a caller pass a coloured span. Each caller must therefore escape its own values.
QString grid4(const QList<std::pair<QString, QString>> &cells)
{
    QString g = QStringLiteral("<div class=\"g4\">");
    for (const auto &[k, v] : cells)
        g += QStringLiteral("<div class=\"k\">%1</div><div>%2</div>").arg(esc(k), v);
    return g + QStringLiteral("</div>");
}

// Takes the time from the clock passed in, not from the system directly. The analysis gets the
// same clock, so a fixed clock governs both the printed stamp and the service's reading.
QString headerBlock(const Clock &clock)
{
    return QStringLiteral("<div class=\"mhead\"><div><h1>Veltrana — Medical Astrology &amp; Ayur-Jyotish Dossier</h1>"
                          "<div>Vedic Constitutional Health Diagnostics • Tridosha • Kalpurush Anatomical "
                          "Triangulation • Vimshottari Prognosis</div></div><div><b>Ayur-Jyotish Report</b><br>"
                          "Generated: %1</div></div>")
        .arg(esc(clock.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
}

// Birth date and time come from helpers that take both the parsed moment and the raw input, since
// the moment is optional. The place uses birthPlace when that optional holds a value and the
// general place otherwise. Blank names, places and signs become dashes before they are escaped.
QString patientCard(const KundliResult &chart, const KundliInput &input, const std::optional<BirthMoment> &birth,
                    const MedicalAstrologyResult &m)
{
    return QStringLiteral("<div class=\"mcard\">") +
           grid4({{QStringLiteral("Patient Name"), esc(orDash(input.name))},
                  {QStringLiteral("Birth Date & Time"),
                   esc(QStringLiteral("%1 (%2)").arg(orDash(birthDateShown(birth, input)), orDash(birthTimeShown(birth, input))))},
                  {QStringLiteral("Birth Location"), esc(orDash(input.birthPlace.value_or(input.place)))},
                  {QStringLiteral("Ascendant (Lagna)"),
                   esc(QStringLiteral("%1 (%2°)").arg(orDash(chart.ascendantSign)).arg(chart.ascendantDegree, 0, 'f', 1))},
                  {QStringLiteral("Moon Sign (Rashi)"), esc(signOfFirst(chart, QStringLiteral("Moon")))},
                  {QStringLiteral("Sun Sign"), esc(signOfFirst(chart, QStringLiteral("Sun")))},
                  {QStringLiteral("Overall Ojas / Immunity Score"),
                   esc(QStringLiteral("%1 / 100 (%2)").arg(m.vitalityScore).arg(m.vitalityLabel))},
                  {QStringLiteral("Primary Roga Karaka"),
                   QStringLiteral("<span class=\"red\">%1</span>")
                       .arg(esc(QStringLiteral("%1 (%2)").arg(m.rogaKaraka, m.rogaKarakaReason)))}}) +
           QStringLiteral("</div>");
}

// Each share is rounded to one decimal on its own, so the printed figures need not add up to
// exactly 100: three equal shares of 33.33 print as 33.3 each, 99.9 in all.
QString tridoshaCard(const TridoshaProfile &t)
{
    return QStringLiteral("<div class=\"mcard\">") +
           grid4({{QStringLiteral("Primary Prakriti"), esc(t.constitution)},
                  {QStringLiteral("Active Vikriti (Imbalance)"), esc(t.imbalance)},
                  {QStringLiteral("Tridosha Distribution"),
                   esc(QStringLiteral("V: %1% • P: %2% • K: %3%")
                           .arg(t.vataPercent, 0, 'f', 1)
                           .arg(t.pittaPercent, 0, 'f', 1)
                           .arg(t.kaphaPercent, 0, 'f', 1))},
                  {QStringLiteral("Temperament"), esc(t.temperament)}}) +
           QStringLiteral("</div>");
}

// Draws the birth chart beside the D6 chart. Only D1 passes an ascendant longitude; D6 has just a
// rising sign, so it passes nullopt. Each house map has to be built with the rising sign of its
// own chart, the same one that is then given to chartSvg.
QString anatomicalCharts(const KundliResult &chart, const MedicalAstrologyResult &m)
{
    const QMap<int, QList<Planet>> d1 = houseMapOf(chart.planets, chart.ascendantSignNo);
    const QMap<int, QList<Planet>> d6 = houseMapOf(planetsOf(m.d6Positions), m.d6LagnaSign);
    return QStringLiteral("<h2>Medical Anatomical Divisional Charts (D1 Roga &amp; D6 Shashtamsha)</h2><div class=\"charts\">") +
           figure(chartSvg(ChartDrawing::North, chart.ascendantSignNo, chart.ascendantLongitude(), d1, QStringLiteral("D1"), 300),
                  QStringLiteral("D1 Birth Chart — Kalpurush Anatomical Zones")) +
           figure(chartSvg(ChartDrawing::North, m.d6LagnaSign, std::nullopt, d6, QStringLiteral("D6"), 300),
                  QStringLiteral("D6 Shashtamsha — Disease & Acute Afflictions Chart")) +
           QStringLiteral("</div>");
}

// One row per entry, in the service's order. The cells hold finished HTML, which is why text is
// escaped as the row is built and the planet name can carry bold tags. A row needs eight cells to
// match the headings.
QString nakshatraMatrix(const MedicalAstrologyResult &m)
{
    QList<QStringList> rows;
    for (const PlanetaryNakshatraHealth &n : m.nakshatraHealth)
        rows << QStringList{QStringLiteral("<b>%1</b>").arg(esc(n.planet)), esc(n.sign),
                            esc(QStringLiteral("%1 (Pada %2)").arg(orDash(n.nakshatra), orDash(n.pada))),
                            esc(n.nakshatraLord), esc(n.organs), badge(n.doshaType, QStringLiteral("badge-tridosha")),
                            esc(n.vulnerability), esc(n.herbs)};
    return QStringLiteral("<h2>Planetary Nakshatra Ayur-Jyotish Matrix (Planet + Nakshatra + Pada)</h2>") +
           table({"Planet", "Sign", "Nakshatra & Pada", "Lord", "Governed Anatomical Organs", "Dosha",
                  "Biological Vulnerability", "Ayurvedic Herbs & Diet"},
                 rows);
}

// Builds the table with the shared helper first and marks the running period afterwards by
// replacing text in the finished HTML. The label in the first cell and the search text below must
// be composed in exactly the same way.
QString dashaPrognosis(const MedicalAstrologyResult &m)
{
    QList<QStringList> rows;
    for (const DashaHealthPrognosis &d : m.dashaPrognoses)
        rows << QStringList{QStringLiteral("<b>%1</b>%2")
                                .arg(esc(QStringLiteral("%1 (%2)").arg(d.lord, d.displayName)),
                                     d.active ? QStringLiteral(" ") + badge(QStringLiteral("ACTIVE NOW"), QStringLiteral("badge-active"))
                                              : QString()),
                            esc(QStringLiteral("%1 Yrs (%2 - %3)").arg(d.years).arg(d.startText, d.endText)),
                            levelBadge(d.level), joined(d.organs), joined(d.diseases), joined(d.herbs), esc(d.advice)};
    QString dashaTable = table({"Mahadasha", "Duration Cycle", "Severity", "Vulnerable Organs", "Primary Disease Risks",
                                "Ayurvedic Herbs", "Clinical Warning & Prognosis"},
                               rows);
    // The running period's row stands out.
    const QString activeCell = QStringLiteral("<tr><td><b>%1</b> <span class=\"badge badge-active\">");
    for (const DashaHealthPrognosis &d : m.dashaPrognoses)
        if (d.active) {
            const QString cell = activeCell.arg(esc(QStringLiteral("%1 (%2)").arg(d.lord, d.displayName)));
            // The cut at 4 drops the plain row tag from the matched text, so that the tag with the
            // class takes its place and the rest of the cell is kept.
            dashaTable.replace(cell, QStringLiteral("<tr class=\"active-dasha-row\">") + cell.mid(4));
        }
    return QStringLiteral("<h2>Vimshottari Dasha Health Prognosis &amp; Vulnerability Windows (9 Cycles)</h2>") +
           labelled(QStringLiteral("Current Active Cycle:"), m.currentMahadashaSummary) + dashaTable;
}

// Both branches print the same heading, so the section is present even when no sub-period runs. In
// that case relationshipEffect alone supplies the message, and the lords, dates and organs are not
// read.
QString activeBhukti(const ActiveAntardashaHealthDetail &a)
{
    if (!a.runs())
        return QStringLiteral("<h2>Active Mahadasha &amp; Antardasha (Bhukti) Deep Health Diagnostics</h2>"
                              "<div class=\"mcard\"><p>%1</p></div>")
            .arg(esc(a.relationshipEffect));
    return QStringLiteral("<h2>Active Mahadasha &amp; Antardasha (Bhukti) Deep Health Diagnostics</h2><div class=\"mcard\">") +
           grid4({{QStringLiteral("Active Bhukti"), esc(QStringLiteral("%1 - %2").arg(a.mahadashaLord, a.antardashaLord))},
                  {QStringLiteral("Mutual Sambandha"), esc(a.relationship)},
                  {QStringLiteral("Warning Level"), QStringLiteral("<span class=\"red\">%1</span>").arg(esc(a.alert))},
                  {QStringLiteral("Operating Window"),
                   esc(QStringLiteral("%1 to %2 (%3 days left)").arg(a.startText, a.endText).arg(a.daysRemaining))}}) +
           labelled(QStringLiteral("Planetary Sambandha Implication:"), a.relationshipEffect) +
           labelled(QStringLiteral("Vulnerable Biological Organs:"), a.organs.join(QStringLiteral(", "))) +
           labelled(QStringLiteral("Primary Clinical Disease Risks:"), a.risks.join(QStringLiteral(", "))) +
           labelled(QStringLiteral("Daily Ayurvedic Regimen (Aahar & Vihar):"), a.dietRegimen) +
           QStringLiteral("<p><b>Prescribed Healing Mantra:</b> <i>%1</i></p></div>").arg(esc(a.healingMantra));
}

// Writes its table by hand instead of using the shared helper, so the active class can go straight
// onto the row tag and no later text replacement is needed, unlike in dashaPrognosis.
QString lifetimeMatrix(const MedicalAstrologyResult &m)
{
    QString matrix;
    for (const LifetimeDashaAntardashaPrognosis &l : m.lifetimeDashaMatrix) {
        // Escaped one by one because the separator used in the join is a line break tag, which
        // escaping the joined text would turn into visible characters.
        QStringList chronic;
        for (const QString &c : l.chronicDiseases)
            chronic << esc(c);
        // Fourteen strings fill fourteen places in one arg call, in the order of the markers. A
        // new field needs a marker and an argument at the same position, or every later value
        // shifts by one. For a row that isn't active the class and the badge are empty strings,
        // which leaves a plain row tag.
        matrix += QStringLiteral("<tr%1><td><b>%2</b><br>%3%4</td><td><b>%5</b><br>%6<br>%7</td><td>%8<br>%9</td>"
                                 "<td>%10</td><td>%11</td><td>%12</td><td><b>Organs:</b> %13<br><b>Rasayana:</b> %14</td></tr>")
                      .arg(l.active ? QStringLiteral(" class=\"active-dasha-row\"") : QString(),
                           esc(QStringLiteral("%1 - %2").arg(l.mahadashaLord, l.antardashaLord)),
                           esc(QStringLiteral("%1 - %2").arg(l.mahadashaDisplayName, l.antardashaDisplayName)),
                           l.active ? QStringLiteral(" ") + badge(QStringLiteral("ACTIVE NOW"), QStringLiteral("badge-active"))
                                    : QString(),
                           esc(l.lifeStageLabel), esc(QStringLiteral("%1 to %2").arg(l.startText, l.endText)),
                           esc(QStringLiteral("(%1)").arg(l.lengthText)), levelBadge(l.level), esc(l.relationship),
                           esc(l.viralFeverRisk), esc(l.accidentSurgeryRisk), chronic.join(QStringLiteral("<br>• ")),
                           joined(l.targetOrgans), joined(l.herbs));
    }
    // The period count comes from the list itself, so the heading follows whatever number of rows
    // the service returns. An empty list still prints the heading with 0 and a table without rows.
    return QStringLiteral("<h2>100-Year Extensive Dasha-Antardasha Disease Prognosis Matrix (%1 Periods)</h2><p>Chronological "
                          "clinical Ayur-Jyotish lifetime mapping detailing infectious &amp; viral fevers, accidental trauma "
                          "&amp; emergency surgery risks, organ vulnerabilities, and Ayurvedic Rasayana therapies across each "
                          "sub-period up to 100+ years.</p>")
               .arg(m.lifetimeDashaMatrix.size()) +
           QStringLiteral("<table class=\"matrix\"><thead><tr><th>Sub-Period (Bhukti)</th><th>Age &amp; Time Window</th><th>Severity &amp; "
                          "Sambandha</th><th>Viral &amp; Infectious Fever Risk</th><th>Accident, Trauma &amp; Surgery Risk</th>"
                          "<th>Chronic Organ Disorders</th><th>Target Organs &amp; Rasayana</th></tr></thead><tbody>") +
           matrix + QStringLiteral("</tbody></table>");
}

// Empty when no Moola period is running.
QString moolaDasha(const MedicalAstrologyResult &m)
{
    const auto &mo = m.currentMoolaPrognosis;
    // Has to come before the value is read, since the fields below are reached through the
    // optional. Returning an empty string removes the heading too, so the dossier goes straight on
    // to the D60 charts.
    if (!mo)
        return {};
    return QStringLiteral("<h2>Moola Dasha &amp; D60 Root Karmic Diagnostics (Past-Life Debts Ripening)</h2><div class=\"mcard\">") +
           grid4({{QStringLiteral("Active Moola Dasha"), esc(QStringLiteral("%1 (%2)").arg(mo->planet, mo->displayName))},
                  {QStringLiteral("D60 House & Deity"), esc(QStringLiteral("H%1 • %2").arg(mo->d60House).arg(mo->d60Deity))},
                  {QStringLiteral("Dasha Duration"),
                   esc(QStringLiteral("%1 Yrs (%2 - %3)").arg(mo->years).arg(mo->startText, mo->endText))},
                  {QStringLiteral("Karmic Classification"), QStringLiteral("Sanchita Karma Ripening")}}) +
           labelled(QStringLiteral("Approximate Past-Life Root Karmic Transgression:"), mo->karmicReading) +
           labelled(QStringLiteral("Manifested Physical Illness in Current Life:"), mo->bodyReading) +
           QStringLiteral("<p><b>Targeted Prayaschitta Seva Protocol (Atonement):</b> <b class=\"green\">%1</b></p></div>")
               .arg(esc(mo->remedy));
}

// Draws one house map in three regional styles. All three share the D60 rising sign and the same
// planets, so they differ in layout only.
QString d60Charts(const MedicalAstrologyResult &m)
{
    const QMap<int, QList<Planet>> d60 = houseMapOf(planetsOf(m.d60Positions), m.d60LagnaSign);
    return QStringLiteral("<h2>D60 Shashtiamsha Karmic Divisional Charts (Sanchita Karma)</h2><div class=\"charts\">") +
           figure(chartSvg(ChartDrawing::North, m.d60LagnaSign, std::nullopt, d60, QStringLiteral("D60"), 220),
                  QStringLiteral("D60 North Indian (Diamond)")) +
           figure(chartSvg(ChartDrawing::South, m.d60LagnaSign, std::nullopt, d60, QStringLiteral("D60"), 220),
                  QStringLiteral("D60 South Indian (Box Grid)")) +
           figure(chartSvg(ChartDrawing::Bengali, m.d60LagnaSign, std::nullopt, d60, QStringLiteral("D60"), 220),
                  QStringLiteral("D60 East Indian (Bengali Cross)")) +
           QStringLiteral("</div>");
}

// The D60 aspects of each planet, then its karmic blueprint.
QString d60Tables(const MedicalAstrologyResult &m)
{
    // Two tables filled in one pass over the registry, which keeps their planets in the same
    // order.
    QList<QStringList> rows, blueprint;
    for (const D60KarmicStatus &k : m.d60KarmicRegistry) {
        const int h = k.d60House;
        // The seventh aspect counts inclusively like the others: from house 9 it falls on 3, since
        // 9 + 7 - 2 = 14 leaves 2, plus 1. The influence texts are constants already written as
        // HTML, with their ampersands as entities, so they must not be escaped again.
        rows << QStringList{QStringLiteral("<b>%1</b>").arg(esc(k.planet)),
                            esc(QStringLiteral("House %1 (%2)").arg(h).arg(k.d60SignName)),
                            esc(QStringLiteral("House %1 (100% Drishti)").arg(nthHouse(h, 7))), esc(specialAspects(k.planet, h)),
                            k.isMalefic ? QStringLiteral("Harsh karmic friction &amp; tissue stress")
                                        : QStringLiteral("Auspicious merit &amp; cellular healing")};
        // This is the nature of the presiding deity, while the aspect table above goes by
        // isMalefic, a separate flag. A planet can therefore read as harsh in one table and gentle
        // in the other. Any nature other than malefic gets the gentle badge.
        const bool harsh = k.deityNature == DeityNature::malefic;
        blueprint << QStringList{QStringLiteral("<b>%1</b>").arg(esc(k.planet)),
                                 esc(QStringLiteral("%1 (H%2)").arg(k.d60SignName).arg(h)), esc(k.deityName),
                                 harsh ? badge(QStringLiteral("KRURA (HARSH)"), QStringLiteral("badge-severity-critical"))
                                       : badge(QStringLiteral("SAUMYA (GENTLE)"), QStringLiteral("badge-severity-mild")),
                                 esc(k.pastLifeKarma), QStringLiteral("<span class=\"red\">%1</span>").arg(esc(k.healthEffect)),
                                 QStringLiteral("<span class=\"green\">%1</span>").arg(esc(k.remedy))};
    }
    return QStringLiteral("<h2>D60 Parashari Graha Drishti (Planetary Aspects Sightlines)</h2>") +
           table({"Planet", "D60 Placement", "Direct 7th Aspect", "Special Vishesha Drishti", "Karmic Influence on Aspected Bhava"},
                 rows) +
           QStringLiteral("<h2>D60 Shashtiamsha All-Planets Karmic Blueprint (Past-Life Transgression &amp; Atonement)</h2>") +
           table({"Planet", "D60 Placement", "Presiding Deity", "Nature", "Past-Life Root Karmic Cause",
                  "Manifested Physical Disease", "Prescribed Atonement (Prayaschitta)"},
                 blueprint);
}

// The introduction is printed in either case; after it comes one card for each yoga found, or a
// single card saying that none is complete.
QString healthYogas(const MedicalAstrologyResult &m)
{
    QString body = QStringLiteral("<h2>Vipareeta Raja Yogas &amp; Cellular Immunity Defense (Harsha, Sarala, Vimala)</h2><p>In classical "
                                  "Ayur-Jyotish, when Dusthana lords occupy Dusthana houses (6th, 8th, 12th), pathogens destroy each "
                                  "other, granting spontaneous disease resistance, immunity against chronic illness, and rapid "
                                  "convalescence.</p>");
    // The numeric strength needs an arg call of its own between the strings. Each call fills the
    // lowest markers still open, so the last one, with two strings, takes places three and four.
    for (const YogaResult &y : m.healthYogas)
        body += QStringLiteral("<div class=\"mcard\"><b>%1</b> — <span class=\"green\">Strength: %2%</span><p>%3</p><p "
                               "class=\"muted\">Formula: %4</p></div>")
                    .arg(esc(y.name))
                    .arg(y.strength)
                    .arg(esc(y.description), esc(y.formula));
    if (m.healthYogas.isEmpty())
        body += QStringLiteral("<div class=\"mcard green\">No complete Vipareeta Raja Yoga active in D1. Constitutional defense "
                               "relies on Ascendant &amp; Sun strength.</div>");
    return body;
}

// Sets the same planet's D1 and D60 placements side by side, then the verdict and its remedies.
// The empty div in front of the heading only carries the page break, so the section starts on a
// new sheet.
QString d1d60Comparison(const MedicalAstrologyResult &m)
{
    QList<QStringList> rows;
    for (const PlanetD1D60Comparison &c : m.d1d60Comparison) {
        // Strength is tested first, so a placement flagged both strong and afflicted shows green.
        // Blue is left for one that is neither. The D1 dignity has no such middle state: it is red
        // when afflicted and green otherwise.
        const QString d60Class = c.d60Strong ? QStringLiteral("green") : c.d60Afflicted ? QStringLiteral("red") : QStringLiteral("blue");
        rows << QStringList{QStringLiteral("<b>%1</b><br>(%2)").arg(esc(c.planet), esc(c.planetHindi)),
                            QStringLiteral("%1<br><span class=\"%2\">%3</span>")
                                .arg(esc(QStringLiteral("%1 (H%2)").arg(c.d1Sign).arg(c.d1House)),
                                     c.d1Afflicted ? QStringLiteral("red") : QStringLiteral("green"), esc(c.d1Dignity)),
                            QStringLiteral("%1<br>Deity: %2<br><span class=\"%3\">%4</span>")
                                .arg(esc(QStringLiteral("%1 (H%2)").arg(c.d60Sign).arg(c.d60House)), esc(c.d60Deity), d60Class,
                                     esc(c.d60Dignity)),
                            categoryBadge(c.verdictTitle), esc(c.verdictText),
                            QStringLiteral("<b>📿 Rudraksha:</b> %1<br><b>🕉️ Mantra:</b> <i>%2</i><br><b>🌾 Daanam:</b> %3<br>"
                                           "<b>🕊️ Atonement:</b> %4")
                                .arg(esc(c.remedy.rudraksha), esc(c.remedy.mantra), esc(c.remedy.charity),
                                     esc(c.remedy.karmicAtonement))};
    }
    return QStringLiteral("<div class=\"pb\"></div><h2>D1 (Physical Reality) ⮀ D60 (Sanchita Soul Root) Comparative Health Karma "
                          "&amp; 3-Tier Remedies Matrix</h2><p>Triangulates outer physical manifestation (D1) against the "
                          "subtle past-life seed (D60) to identify Hidden Grace (Su-Sanchita Reversals) and deep past debts "
                          "(Dridha Karma), providing 3-Tier remedies (Rudraksha, Mantra, Daanam) to diminish karmic debit.</p>") +
           table({"Graha", "D1 Physical Body", "D60 Soul Seed", "Karmic Category", "Ayur-Jyotish Clinical Synthesis",
                  "3-Tier Karmic Prescriptions"},
                 rows, QStringLiteral("cmp"));
}

// Cards follow the order of the service's list; colours depend on each card's key, not on its
// position. The section starts a new page, and the card style keeps a card from being split across
// two pages where it fits on one.
QString vargaPredictions(const MedicalAstrologyResult &m)
{
    QString body = QStringLiteral("<div class=\"pb\"></div><h2>Multi-Varga Parashari Medical Predictions (D6 Acute • D8 Surgical • D30 "
                                  "Genetic Arishta • 5-Chart Convergence)</h2><p>Triangulated diagnostics cross-analyzing acute "
                                  "infectious inflammation (D6), surgical scalpel interventions and trauma (D8), chronic genetic "
                                  "Arishta and neurodevelopmental miseries (D30), and 5-Chart systemic multi-varga convergence with "
                                  "4-tier Parashari remedies.</p>");
    for (const VargaMedicalPrediction &v : m.vargaPredictions)
        body += predictionCard(v);
    return body;
}

// The status badge depends on the stressed flag alone, and the advice is printed for healthy zones
// as well. The zones appear in the order the service gives them, without sorting by house here.
QString bodyZones(const MedicalAstrologyResult &m)
{
    QList<QStringList> rows;
    for (const BodyZoneInfo &z : m.bodyZones)
        rows << QStringList{QStringLiteral("<b>House %1</b>").arg(z.house),
                            esc(QStringLiteral("%1 (%2)").arg(z.sign, z.signDevanagari)), esc(z.zoneName), joined(z.organs),
                            z.stressed ? badge(QStringLiteral("AFFLICTED"), QStringLiteral("badge-severity-severe"))
                                       : badge(QStringLiteral("HEALTHY"), QStringLiteral("badge-severity-mild")),
                            esc(z.advice)};
    return QStringLiteral("<div class=\"pb\"></div><h2>12 Kalpurush Body Zones &amp; Anatomical Afflictions Table</h2>") +
           table({"House", "Zodiac Sign", "Anatomical Region", "Governed Biological Organs", "Status",
                  "Diagnostic Clinical Findings"},
                 rows);
}

// Rudraksha first, then the mantras, then the seva of the sixth and eighth houses.
QString remedialProtocol(const MedicalAstrologyResult &m)
{
    QString body = QStringLiteral("<h2>Prescribed Ayur-Jyotish Remedial Protocol</h2><h3>Primary Prescription: Rudraksha "
                                  "Bio-Electromagnetic Therapy</h3>");
    // Each card is opened by the first string and closed by the last one in the same statement, so
    // a labelled line has to be added between the two.
    for (const RudrakshaTherapy &r : m.rudrakshaTherapies)
        body += QStringLiteral("<div class=\"mcard\"><b>%1</b>").arg(esc(QStringLiteral("%1 (Ruling Planet: %2)").arg(r.bead, r.planet))) +
                labelled(QStringLiteral("Target Biological Systems:"), r.organs) +
                labelled(QStringLiteral("Bio-Electromagnetic Mechanism:"), r.bioEffect) +
                labelled(QStringLiteral("Ayurvedic Rasayana Action:"), r.doshaEffect) +
                labelled(QStringLiteral("Wearing & Consecration Protocol:"), r.wearing) + QStringLiteral("</div>");
    body += QStringLiteral("<h3>Secondary Prescription: Sacred Healing Mantras &amp; Yantras</h3>");
    // The mantra text gets the deva class, which sets a Devanagari font and a larger size. The
    // translation and the other lines use the body font.
    for (const SacredHealingMantra &s : m.sacredMantras)
        body += QStringLiteral("<div class=\"mcard\"><b>%1</b><div class=\"deva\">%2</div>").arg(esc(s.name), esc(s.devanagariText)) +
                labelled(QStringLiteral("English Translation & Purport:"), s.meaning) +
                labelled(QStringLiteral("Therapeutic Significance:"), s.purpose) +
                labelled(QStringLiteral("Prescribed Repetitions:"), s.recitation) + QStringLiteral("</div>");
    body += QStringLiteral("<h3>Tertiary Prescription: Root Bhava Karma Seva (6th &amp; 8th House Seva)</h3>");
    for (const HouseKarmaSeva &h : m.houseKarmaSevas) {
        // Declared inside the loop so that each house starts with an empty list; outside it, the
        // second house would repeat the actions of the first.
        QString list;
        for (const QString &s : h.sevaActions)
            list += QStringLiteral("<li>%1</li>").arg(esc(s));
        body += QStringLiteral("<div class=\"mcard\"><b>%1</b>").arg(esc(QStringLiteral("House %1 Karma Seva — %2").arg(h.house).arg(h.title))) +
                labelled(QStringLiteral("Spiritual Origin:"), h.significance) + QStringLiteral("<ul>%1</ul>").arg(list) +
                QStringLiteral("<p class=\"muted\"><b>Philosophical Purport:</b> %1</p></div>").arg(esc(h.closing));
    }
    return body;
}

} // namespace

// Returns a complete document for any chart, readable or not. The header is written before the
// check, so the notice for an unreadable chart carries the same title block and time stamp as a
// full dossier.
QString medicalAstrologyHtml(const KundliResult &chart, const KundliInput &input, const Clock &clock)
{
    DocumentFrame frame;
    frame.title = QStringLiteral("Medical Astrology Health Dossier — %1").arg(input.name);
    frame.extraCss = QString::fromLatin1(kMedicalCss);

    QString body = headerBlock(clock);
    // Guards the analysis and all section builders, which read the ascendant and planet positions.
    // A new section belongs after this check.
    if (!MedicalAstrologyService::isReadable(chart)) {
        body += QStringLiteral("<div class=\"mcard\"><p>This chart holds no computed ascendant and planet positions, so no "
                               "medical reading could be made for it. Generate the chart again from its birth data and "
                               "print once more.</p></div>");
        return document(frame, body);
    }
    // May be empty when the input gives no usable birth moment. The optional is passed on as it
    // is, to the analysis and to the patient card, and does not stop the report.
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(input);
    const MedicalAstrologyResult m = MedicalAstrologyService::analyzeMedicalAstrology(chart, input, birth, clock);
    // The order here is the print order. The builders don't depend on one another, so a section
    // can be moved as a whole; moolaDasha may add nothing. Comparison, predictions and body zones
    // bring their own page breaks with them.
    body += patientCard(chart, input, birth, m) + tridoshaCard(m.tridosha) + anatomicalCharts(chart, m) +
            nakshatraMatrix(m) + dashaPrognosis(m) + activeBhukti(m.activeAntardashaDetail) + lifetimeMatrix(m) +
            moolaDasha(m) + d60Charts(m) + d60Tables(m) + healthYogas(m) + d1d60Comparison(m) + vargaPredictions(m) +
            bodyZones(m) + remedialProtocol(m);
    // Added after all sections and only on the readable path, so the early notice above goes out
    // without it. Both texts come from the service and are escaped like other data.
    body += QStringLiteral("<div class=\"disclaimer\"><p><b>%1</b></p><p>%2</p></div>").arg(esc(m.karmaLawText), esc(m.medicalDisclaimer));
    return document(frame, body);
}

} // namespace vt::report
