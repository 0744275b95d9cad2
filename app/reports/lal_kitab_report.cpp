/*
 * Builds the complete HTML of a Lal Kitab dossier from one birth chart. lalKitabDossierHtml runs
 * the birth analysis once and the annual chart once, then hands them to page builders that each
 * return finished section markup, joined in reading order and wrapped by document(). Small helpers
 * (pill, tile, card, verdict) make the fragments, and pageOf frames them with a banner, badge
 * number and footer. Titles and captions travel as plain text and are escaped inside the helpers,
 * while bodies travel as ready HTML, so a builder must escape the values it puts in a body. Badge
 * numbers are fixed in the builders, so page order and numbers must change together.
 */
#include "reports/lal_kitab_report.h"

#include "reports/birth_particulars.h"
#include "reports/report_html.h"
#include "services/chart_context.h"
#include "services/lal_kitab_service.h"
#include "utils/astro_varga_analysis_engine.h"
#include "scenes/chart_input.h"

namespace vt::report {

namespace {

// Each section.page is one sheet: it starts a new printed page after itself, except the last one,
// which would otherwise leave a blank sheet. The page is a flex column, which is what lets the
// footer's automatic top margin push it to the bottom of a short page. The height is a minimum, so
// long content stretches the page instead of being cut. Keep this text plain ASCII, because it is
// read with fromLatin1.
const char *kLalKitabCss = R"CSS(
@page{size:A4;margin:8mm 10mm}
body{font-size:8.5pt;margin:0;background:#f3ece0}
.page{width:210mm;min-height:268mm;margin:8px auto;background:#fffdf8;padding:7mm 9mm;break-after:page;break-inside:avoid;box-shadow:0 1px 6px #0003;display:flex;flex-direction:column}
.page:last-child{break-after:auto}
@media print{body{background:#fff}.page{box-shadow:none;margin:0;width:auto;min-height:270mm}}
.page table{font-size:7.8pt}.debts .card-box{padding:4px 8px;margin:4px 0}.debts p{margin:1px 0}
@media (max-width:768px){.page{width:100%;min-height:0}}
.page-header-banner{background:#b91c1c;color:#fff;border-radius:6px;padding:6px 12px;display:flex;justify-content:space-between;align-items:center;margin-bottom:8px}
.page-header-banner h2{color:#fff;border:0;margin:0;padding:0;font-size:13pt}
.annual .page-header-banner{background:#7e22ce}
.page-badge{background:#fff;color:#7a1212;border-radius:12px;padding:1px 9px;font-weight:700}
.table-luxury th{background:#b8860b}
.table-luxury tr:nth-child(even) td{background:#fbf3e4}
.card-box{border:1px solid #d4a017;border-radius:6px;padding:6px 10px;margin:6px 0;background:#fff;break-inside:avoid}
.card-title{font-weight:700;color:#7a1212;margin-bottom:3px}
.red-card{border-color:#dc2626;background:#fef2f2}
.green-card{border-color:#16a34a;background:#f0fdf4}
.grey-card{border-color:#9ca3af;background:#f3f4f6}
.blue-card{border-color:#2563eb;background:#eff6ff}
.badge-pill{display:inline-block;border-radius:10px;padding:0 7px;font-size:7.5pt;font-weight:700;margin-left:3px}
.badge-green{background:#dcfce7;color:#166534}.badge-red{background:#fee2e2;color:#991b1b}
.badge-blue{background:#dbeafe;color:#1e40af}.badge-gold{background:#fef3c7;color:#92400e}
.two{display:grid;grid-template-columns:1fr 1fr;gap:6px 10px}
.three{display:grid;grid-template-columns:repeat(3,1fr);gap:6px}
.tile{border:1px solid #e8d8c0;border-radius:5px;padding:4px;text-align:center;background:#fff}
.tile b{display:block;font-size:10pt;color:#7a1212}
.tile.left{text-align:left;padding:3px 6px}
.rules{gap:4px 8px}
.abbr{display:inline-block;width:22px;height:22px;border-radius:11px;background:#7a1212;color:#fff;text-align:center;line-height:22px;font-weight:700;margin-right:5px}
.footer-note{margin-top:auto;border-top:1px solid #d4a017;padding-top:3px;text-align:center;color:#6b5a4a;font-size:7.5pt}
.cover{justify-content:center;align-items:center;text-align:center}
.cover h1{font-size:30pt;color:#b91c1c}
.annual.cover h1{color:#7e22ce}
.cover .who{border:2px solid #b91c1c;border-radius:8px;padding:12px 20px;text-align:left;font-size:12pt;line-height:1.8}
.charts{display:flex;gap:12px;justify-content:center;text-align:center}
)CSS";

// The eighteen precautions Lal Kitab gives a Manglik native.
const QStringList &manglikPrecautions()
{
    // Built on the first call and shared by reference afterwards. manglikPage prints the number 18
    // in its heading, so adding or removing an entry means changing that text too. The printed
    // numbers come from the position in the list.
    static const QStringList list{
        QStringLiteral("Always tread the path of virtues."),
        QStringLiteral("Do not accept anything free of cost from anyone."),
        QStringLiteral("Keep your character pure and stay away from illicit relations."),
        QStringLiteral("Respect your brothers and never quarrel with them."),
        QStringLiteral("Do not eat stale food or food left over by others."),
        QStringLiteral("Offer sweets at a Hanuman temple on Tuesdays."),
        QStringLiteral("Do not sell ancestral property."),
        QStringLiteral("Keep anger in check and never raise your hand in rage."),
        QStringLiteral("Do not keep articles of ivory in your house."),
        QStringLiteral("Serve your mother and take her blessings every day."),
        QStringLiteral("Do not stand surety for anyone."),
        QStringLiteral("Stay away from alcohol, meat and eggs."),
        QStringLiteral("Do not cut a neem tree; plant one where you can."),
        QStringLiteral("Share sweets with others whenever good news comes."),
        QStringLiteral("Keep the kitchen clean and do not let food burn on the fire."),
        QStringLiteral("Never speak harshly to your spouse or to your in-laws."),
        QStringLiteral("Do not take sides in the quarrels of others."),
        QStringLiteral("Do not keep rusted iron weapon or arms in your house.")};
    return list;
}

// The ten general impacts of KaalSarpa as Lal Kitab lists them.
const QStringList &kaalSarpaEffects()
{
    // The heading in kaalSarpaPage says 10, so the length of this list and that heading go
    // together.
    static const QStringList list{QStringLiteral("Hurdles in every important and auspicious work."),
                                  QStringLiteral("Lack of mental peace and sudden anxiety."),
                                  QStringLiteral("Delay in marriage or friction in married life."),
                                  QStringLiteral("Obstacles in the progress of career and business."),
                                  QStringLiteral("Unsteady finances; savings do not stay."),
                                  QStringLiteral("Ailments that are slow to be diagnosed."),
                                  QStringLiteral("Fearful dreams, often of snakes or of falling."),
                                  QStringLiteral("Hard work without matching reward."),
                                  QStringLiteral("Hidden enemies and false accusations."),
                                  QStringLiteral("Very less help from relatives and friends.")};
    return list;
}

// Gives the round badge its two letters: "Mars" becomes "Ma", and a name of two letters or fewer
// is kept whole. The result is not escaped, so callers pass it through esc.
QString abbr(const QString &name)
{
    return name.size() > 2 ? name.left(2) : name;
}

// Turns a house number into an English ordinal for running text, such as 1st, 2nd, 3rd, 4th and
// 12th.
QString th(int house)
{
    // The last two digits are tested before the last one because 11, 12 and 13 break the rule: 11
    // would otherwise end in "st", while 21 gives mod100 = 21, passes the first test and correctly
    // becomes "21st".
    const int mod100 = house % 100;
    const char *suffix = (mod100 >= 11 && mod100 <= 13) ? "th"
                         : house % 10 == 1                ? "st"
                         : house % 10 == 2                ? "nd"
                         : house % 10 == 3                ? "rd"
                                                          : "th";
    return QString::number(house) + QLatin1String(suffix);
}

// The colour is the tail of a CSS class and goes in unescaped, so it must be one the stylesheet
// defines: green, red, blue or gold. Another word yields a pill without colours.
QString pill(const QString &text, const QString &colour)
{
    return QStringLiteral("<span class=\"badge-pill badge-%1\">%2</span>").arg(colour, esc(text));
}

// Only the exact text "GrahaPhala" is blue. Every other value, an empty one included, falls to
// gold.
QString classPill(const QString &phalaType)
{
    return pill(phalaType, phalaType == QLatin1String("GrahaPhala") ? QStringLiteral("blue") : QStringLiteral("gold"));
}

// Frames one numbered page. The title and topic are plain text and escaped here, so a caller that
// escapes them first would print visible entities; inner is ready HTML and goes in untouched. The
// annual flag adds the class that turns the banner purple.
QString pageOf(const QString &title, int badgeNo, const QString &topic, const QString &inner, bool annual = false)
{
    // All five values go into one arg call, which substitutes in a single pass. With chained calls
    // a "%1" that came in with the page body would be taken for a marker and overwritten.
    return QStringLiteral("<section class=\"page%1\"><div class=\"page-header-banner\"><h2>%2</h2><span class=\"page-badge\">%3"
                          "</span></div>%4<div class=\"footer-note\">Veltrana Lal Kitab Shastra • %5</div></section>")
        .arg(annual ? QStringLiteral(" annual") : QString(), esc(title), QString::number(badgeNo), inner, esc(topic));
}

// The title is plain text and escaped here; innerHtml must already be safe markup. The extra
// argument is a CSS class such as red-card, and empty leaves the plain gold border.
QString card(const QString &title, const QString &innerHtml, const QString &extra = {})
{
    return QStringLiteral("<div class=\"card-box %1\"><div class=\"card-title\">%2</div>%3</div>")
        .arg(extra, esc(title), innerHtml);
}

// Passes sign 1 as the ascendant and no ascendant longitude, since the houses do not turn with the
// native's real ascendant. The map's keys are therefore house and sign number at once, for birth,
// Moon and annual charts alike.
QString diamond(const LalKitabHouseMap &map, const QString &label)
{
    // Lal Kitab houses are fixed signs: house 1 is Aries.
    return chartSvg(ChartDrawing::North, 1, std::nullopt, map, label, 215);
}

// Takes plain text for both parts. The value passes through orDash before escaping, so callers can
// hand over an empty string without checking it first.
QString tile(const QString &value, const QString &caption)
{
    return QStringLiteral("<div class=\"tile\"><b>%1</b>%2</div>").arg(esc(orDash(value)), esc(caption));
}

// Escapes each item and joins them with line breaks, so the result is HTML ready for a card. An
// empty list gives a single dash, which keeps the card from looking broken.
QString bullets(const QStringList &items)
{
    QStringList out;
    for (const QString &s : items)
        out << QStringLiteral("• ") + esc(s);
    return out.isEmpty() ? QStringLiteral("—") : out.join(QStringLiteral("<br>"));
}

// An empty list gives an empty string, which tile then sends through orDash; 3, 5 and 9 give "3,
// 5, 9".
QString numbers(const QList<int> &list)
{
    QStringList s;
    for (int n : list)
        s << QString::number(n);
    return s.join(QStringLiteral(", "));
}

// Serves both the birth grid and the annual grid. The cells are HTML, as the bold planet name
// shows, so each field is escaped one by one, and their order must follow the eight headers below.
QString aspectTable(const QList<LalKitabAspectGridRow> &rows)
{
    QList<QStringList> cells;
    for (const LalKitabAspectGridRow &r : rows)
        cells << QStringList{QStringLiteral("<b>%1</b>").arg(esc(r.planet)), esc(r.fullSight), esc(r.assistance),
                             esc(r.takkar), esc(r.buniyad), esc(r.dhoka), esc(r.jointWall), esc(r.suddenStrike)};
    return table({"Planet", "Main 100%", "Assistance", "Confrontation", "Foundation", "Deception", "Joint-Wall",
                  "Sudden Strike"},
                 cells, QStringLiteral("table-luxury"));
}

// Used for the birth chart and the annual chart with different headers. There must be three
// headers, to match the three cells of a row and the colspan of the empty row.
QString conjoinedTable(const QList<LalKitabConjoinedPlanet> &list, const QStringList &headers, const QString &none)
{
    QList<QStringList> cells;
    for (const LalKitabConjoinedPlanet &c : list)
        cells << QStringList{QStringLiteral("<b>%1</b>").arg(esc(c.pair)), esc(c.createdPlanet), esc(c.effect)};
    QString t = table(headers, cells, QStringLiteral("table-luxury"));
    // With no rows the message replaces the empty table body. This depends on table() writing
    // exactly "<tbody></tbody>" for an empty list: if its markup changes, replace finds nothing
    // and the message silently disappears.
    if (list.isEmpty())
        t.replace(QStringLiteral("<tbody></tbody>"), QStringLiteral("<tbody><tr><td colspan=\"3\">%1</td></tr></tbody>").arg(esc(none)));
    return t;
}

// Draws the result box of a chart-type page. Adverse wins over neutral: adverse is red with a
// warning sign, neutral is grey, and neither is green. Grey and green share the check mark, so
// only an adverse result warns the reader.
QString verdict(bool adverse, bool neutral, const QString &headline, const QString &text)
{
    const QString cls = adverse ? QStringLiteral("red-card") : neutral ? QStringLiteral("grey-card") : QStringLiteral("green-card");
    return QStringLiteral("<div class=\"card-box %1\"><b>%2 %3</b><p>%4</p></div>")
        .arg(cls, adverse ? QStringLiteral("⚠️") : QStringLiteral("✅"), esc(headline), esc(orDash(text)));
}

// The hand, its lines and the marked circle are the same for every planet; only the caption
// changes. The circle therefore does not show where the named mount lies.
QString palmSvg(const QString &planet)
{
    return QStringLiteral("<svg width=\"120\" height=\"150\" viewBox=\"0 0 100 130\"><path d=\"M30 125 L25 70 Q20 40 28 20 "
                          "Q33 12 38 22 L40 55 L44 8 Q50 2 54 10 L56 52 L60 12 Q66 6 70 14 L70 56 L76 26 Q82 20 86 28 "
                          "L82 80 Q78 110 70 125 Z\" fill=\"#fdf1e3\" stroke=\"#7a1212\" stroke-width=\"1.5\"/>"
                          "<path d=\"M30 80 Q50 70 78 78\" fill=\"none\" stroke=\"#d4a017\" stroke-width=\"1.5\"/>"
                          "<path d=\"M32 92 Q52 86 74 96\" fill=\"none\" stroke=\"#d4a017\" stroke-width=\"1.5\" "
                          "stroke-dasharray=\"3 2\"/><line x1=\"55\" y1=\"120\" x2=\"55\" y2=\"70\" stroke=\"#16a34a\" "
                          "stroke-width=\"1.5\"/><circle cx=\"45\" cy=\"50\" r=\"6\" fill=\"#dc262644\" stroke=\"#dc2626\"/>"
                          "<text x=\"50\" y=\"128\" font-size=\"7\" text-anchor=\"middle\" fill=\"#7a1212\">%1 Mount</text></svg>")
        .arg(esc(planet));
}

// One argument fills all three circles, because arg replaces each occurrence of %1. The colour
// goes into an attribute unescaped, so pass only a fixed CSS colour, as the two covers do.
QString emblem(const QString &colour)
{
    return QStringLiteral("<svg width=\"140\" height=\"140\" viewBox=\"0 0 100 100\"><circle cx=\"50\" cy=\"50\" r=\"46\" "
                          "fill=\"none\" stroke=\"%1\" stroke-width=\"3\"/><circle cx=\"50\" cy=\"50\" r=\"34\" fill=\"none\" "
                          "stroke=\"%1\" stroke-width=\"1.5\"/><circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"none\" stroke=\"%1\"/>"
                          "<g stroke=\"#dc2626\" stroke-width=\"2\"><line x1=\"50\" y1=\"8\" x2=\"50\" y2=\"92\"/><line x1=\"8\" "
                          "y1=\"50\" x2=\"92\" y2=\"50\"/><line x1=\"20\" y1=\"20\" x2=\"80\" y2=\"80\"/><line x1=\"80\" y1=\"20\" "
                          "x2=\"20\" y2=\"80\"/></g></svg>")
        .arg(colour);
}

// Makes the astrologer's signature at the foot of a cover. The birth cover asks for the email and
// the annual cover leaves it out.
QString brandBlock(const AstrologerProfile &profile, bool withEmail)
{
    // Only what the astrologer filled in; a blank field prints nothing.
    AstrologerProfile shown = profile;
    // The email is cleared on the local copy, so contactLine does not see it and the caller's
    // profile stays unchanged.
    if (!withEmail)
        shown.email.clear();
    QStringList lines;
    // The fields are trimmed before the test, so one that holds only spaces counts as blank and
    // leaves no empty line.
    for (const QString &part : {profile.name.trimmed(), profile.center.trimmed()})
        if (!part.isEmpty())
            lines << esc(part);
    // Bold is meant for the name, not for whichever line comes first. If the name is blank and the
    // centre is filled in, the first line is the centre and stays in normal weight.
    if (!lines.isEmpty() && !profile.name.trimmed().isEmpty())
        lines.first() = QStringLiteral("<b>%1</b>").arg(lines.first());
    const QString contact = contactLine(shown, false);
    if (!contact.isEmpty())
        lines << esc(QStringLiteral("Contact - ") + contact);
    // Added without a condition, so even a wholly blank profile leaves one line in the block.
    lines << QStringLiteral("<span class=\"muted\">VELTRANA • %1</span>").arg(esc(programLine()));
    return QStringLiteral("<div style=\"margin-top:30px\">%1</div>").arg(lines.join(QStringLiteral("<br>")));
}

QString whoLine(const QString &label, const QString &value)
{
    return QStringLiteral("<div><b>%1</b> %2</div>").arg(esc(label), esc(orDash(value)));
}

// One planet's reading for the year. The card title gets the raw name because card escapes it,
// while the name in the paragraph is escaped here; mixing up the two would either double the
// escaping or drop it.
QString annualCard(const LalKitabVarshphalPlanet &p)
{
    return card(QStringLiteral("Analysis of %1 in %2 House").arg(p.name, th(p.house)),
                pill(p.isFavorable ? QStringLiteral("Benefic in Varshaphala") : QStringLiteral("Malefic in Varshaphala"),
                     p.isFavorable ? QStringLiteral("green") : QStringLiteral("red")) +
                    QStringLiteral("<p>In your annual horoscope, %1 is situated in the %2 house. %3</p>")
                        .arg(esc(p.name), th(p.house), esc(p.description)) +
                    QStringLiteral("<div class=\"card-box green-card\"><b>Yearly Specific Remedies:</b><br>• %1</div>")
                        .arg(esc(p.yearlyRemedy)));
}

// What every page of one dossier reads about the native.
struct Native {
    // These three are references to the arguments of lalKitabDossierHtml and are not copied, so a
    // Native must not outlive that call.
    const KundliResult &chart;
    const KundliInput &input;
    const AstrologerProfile &profile;
    // Already formatted for display, so every page shows the same wording for the birth moment.
    // Native is filled by position, so the order of the fields matters.
    QString birthDate, birthTime, birthPlace;
};

// Does not go through pageOf, so the cover has no banner, badge or footer, and the cover class
// centres its content. Date and time share one marker.
QString coverPage(const Native &n)
{
    return QStringLiteral("<section class=\"page cover\"><h1>Lal-Kitab Tewa</h1><div style=\"display:flex;gap:20px;"
                          "align-items:center\"><div class=\"who\">%1%2%3%4%5</div>%6</div>%7</section>")
        .arg(whoLine("Name -", n.input.name), whoLine("Date -", n.birthDate) + whoLine("Time -", n.birthTime),
             whoLine("POB -", n.birthPlace), whoLine("Longitude -", longitudeText(n.input.longitude)),
             whoLine("Latitude -", latitudeText(n.input.latitude)), emblem(QStringLiteral("#b91c1c")),
             brandBlock(n.profile, true));
}

// Makes two-cell rows for the particulars tables. Keys and values are both escaped here, so
// callers pass plain text, and the values go through orDash.
QList<QStringList> keyValueRows(const QList<std::pair<QString, QString>> &kv)
{
    QList<QStringList> cells;
    for (const auto &[k, v] : kv)
        cells << QStringList{QStringLiteral("<b>%1</b>").arg(esc(k)), esc(orDash(v))};
    return cells;
}

// Every value computed for this chart or "—".
QString particularsPage(const Native &n, const BirthParticulars &bp)
{
    const KundliInput &input = n.input;
    // Two columns side by side: birth data and panchang on the left, the Avakahada table and three
    // cards on the right. The paksha is put in brackets after the tithi only when the tithi is
    // known; if it is the dash, it stands alone, since "— (paksha)" would read as half a value.
    const QString p2 =
        QStringLiteral("<div class=\"two\"><div>") +
        table({"Main Particulars", ""},
              keyValueRows({{"Gender", bp.gender}, {"Date of Birth", n.birthDate}, {"Time of Birth", n.birthTime},
                            {"Day of Birth", bp.weekday}, {"Place of Birth", n.birthPlace},
                            {"Latitude", latitudeText(input.latitude)}, {"Longitude", longitudeText(input.longitude)},
                            {"Time Zone", zoneText(input.timezone)}, {"Ayanamsha", bp.ayanamsa},
                            {"Sun Sign (Vedic)", bp.sunSign}, {"Moon Sign", bp.moonSign}}),
              QStringLiteral("table-luxury")) +
        table({"Panchang Details", ""},
              keyValueRows({{"Tithi", bp.tithi == QStringLiteral("—") ? bp.tithi : bp.tithi + QStringLiteral(" (") + bp.paksha + QLatin1Char(')')},
                            {"Nakshatra", bp.panchangNakshatra}, {"Yoga", bp.yoga}, {"Karana", bp.karana},
                            {"Sunrise", bp.sunrise}, {"Sunset", bp.sunset}}),
              QStringLiteral("table-luxury")) +
        QStringLiteral("</div><div>") +
        table({"Avakahada Chakra", ""},
              keyValueRows({{"Paya (Posture)", bp.paya}, {"Varna (Temperament)", bp.varna},
                            {"Vashya (Social Drive)", bp.vashya}, {"Yoni (Animal Nature)", bp.yoni},
                            {"Gana (Inclination)", bp.gana}, {"Nadi (Health Triad)", bp.nadi},
                            {"Tatwa (Element)", bp.tatwa}, {"Tatwa Lord", bp.tatwaLord},
                            {"Balance of Dasha", bp.dashaBalance}, {"Current Dasha", bp.currentDasha}}),
              QStringLiteral("table-luxury")) +
        card(QStringLiteral("Lagna / Lord"), esc(QStringLiteral("%1 (%2)").arg(bp.lagna, bp.lagnaLord))) +
        card(QStringLiteral("Rashi / Lord"), esc(QStringLiteral("%1 (%2)").arg(bp.moonSign, bp.rashiLord))) +
        card(QStringLiteral("Nakshatra / Pada"),
             esc(QStringLiteral("%1 - %2 (%3)").arg(bp.nakshatra, bp.nakshatraPada, bp.nakshatraLord))) +
        QStringLiteral("</div></div>");
    return pageOf("Astrological Particulars", 1, "Astrological Particulars & Avakahada Chakra", p2);
}

// Ghat chakra and favourable points, from the engine.
QString ghatChakraPage(const LalKitabAnalysis &lk)
{
    const LalKitabGhatChakra &g = lk.ghatChakra;
    const LalKitabFavorablePoints &f = lk.favorablePoints;
    // The red card lists what to avoid and the green one what favours the native. Each tile
    // escapes its own value, so the fields go in raw. Number lists pass through numbers and day
    // names through join, both of which give an empty string for an empty list and leave the
    // placeholder to tile.
    const QString p3 = card(QStringLiteral("⚠️ Classical Ghat Chakra (Inauspicious Factors to Avoid)"),
                            QStringLiteral("<div class=\"three\">") + tile(g.ghatMonth, "Malefic Month (घात मास)") +
                                tile(g.ghatDay, "Malefic Day (घात वार)") +
                                tile(QStringLiteral("Prahar %1").arg(g.ghatPrahar), "Malefic Prahar (घात प्रहर)") +
                                tile(g.ghatRashi, "Malefic Rashi (घात राशि)") + tile(g.ghatLagna, "Malefic Lagna (घात लग्न)") +
                                tile(g.ghatTithi, "Malefic Tithi (घात तिथि)") +
                                tile(g.ghatNakshatra, "Malefic Nakshatra (घात नक्षत्र)") +
                                tile(g.ghatYoga, "Malefic Yoga (घात योग)") + tile(g.ghatKaran, "Malefic Karan (घात करण)") +
                                QStringLiteral("</div>"),
                            QStringLiteral("red-card")) +
                       card(QStringLiteral("✨ Auspicious Favorable Points (Lal Kitab & Numerology Anchors)"),
                            QStringLiteral("<div class=\"three\">") + tile(QString::number(f.rootNumber), "Root Number (मूलांक)") +
                                tile(QString::number(f.destinyNumber), "Destiny Number (भाग्यांक)") +
                                tile(numbers(f.friendlyNumbers), "Friendly Numbers") +
                                tile(numbers(f.adversaryNumbers), "Adversary Numbers") +
                                tile(numbers(f.beneficYears), "Benefic Years") +
                                tile(f.favorableDays.join(QStringLiteral(", ")), "Favourable Days") +
                                tile(f.gemstone, "Gemstone (रत्न)") + tile(f.substituteGems, "Substitute Gems") +
                                tile(f.secondGem, "Second Gem") + tile(f.deity, "Deity (इष्ट देव)") + tile(f.metal, "Metal (धातु)") +
                                tile(f.color, "Colour (रंग)") + QStringLiteral("</div>"),
                            QStringLiteral("green-card"));
    return pageOf("Ghat Chakra & Favorable Points", 2, "Classical Ghat Chakra & Numerological Resonance", p3);
}

// The two Parashari pages: the planets' cards, then their table with the D1 and D9 charts.
QStringList parashariPages(const KundliResult &chart, const LalKitabAnalysis &lk)
{
    // Both pages are filled in one loop over chart.planets: p4 collects the cards of page 3 and
    // posRows the table of page 4, so the two pages list the same planets in the same order.
    QString p4 = QStringLiteral("<div class=\"two\">");
    QList<QStringList> posRows;
    // Links the chart's planets to the engine's by name. The pointers lead into lk.planets, which
    // must not change while they are used; if a name occurs twice, the later entry wins.
    QHash<QString, const LalKitabPlanet *> lkByName;
    for (const LalKitabPlanet &p : lk.planets)
        lkByName.insert(p.name, &p);
    // No entry is filtered out here, unlike in moonChart. A house outside 1 to 12 prints a dash in
    // both the card and the table, and degrees are rounded to two places, so 12.346 shows as
    // 12.35°.
    for (const Planet &p : chart.planets) {
        p4 += QStringLiteral("<div class=\"card-box\"><span class=\"abbr\">%1</span><b>%2</b><br>%3<br>House %4</div>")
                  .arg(esc(abbr(p.name)), esc(p.name),
                       esc(QStringLiteral("%1 • %2°").arg(orDash(p.sign)).arg(p.degree, 0, 'f', 2)),
                       p.house >= 1 && p.house <= 12 ? QString::number(p.house) : QStringLiteral("—"));
        // Null when the engine has no planet of this name. The row is kept, and only its last cell
        // falls back to a dash.
        const LalKitabPlanet *l = lkByName.value(p.name);
        posRows << QStringList{esc(p.name), esc(orDash(p.sign)), QStringLiteral("%1°").arg(p.degree, 0, 'f', 2),
                               p.house >= 1 && p.house <= 12 ? QStringLiteral("H%1").arg(p.house) : QStringLiteral("—"),
                               p.isRetrograde ? QStringLiteral("Retrograde") : QStringLiteral("Direct"),
                               l ? (l->isGoodHouse ? pill("Good House", "green") : pill("Bad House", "red"))
                                 : QStringLiteral("—")};
    }
    QStringList pages;
    pages << pageOf("Planets Info (Parashari)", 3, "Parashari Celestial Degrees & Nakshatra Anchors", p4 + QStringLiteral("</div>"));
    // The Navamsha is computed apart from the birth chart and brings its own ascendant and house
    // map. Drawing it with the D1 ascendant would put the planets in the wrong signs.
    const VargaAnalysisResult d9 = AstroVargaAnalysisEngine::analyzeVarga(chart, QStringLiteral("D9"));
    // These two charts start from the real ascendant of each division, unlike the Lal Kitab charts
    // drawn by diamond, so a planet can stand in a different house here than in the Tewa.
    pages << pageOf("Planets Position (Parashari)", 4, "Parashari Vedic Charts",
                    table({"Planet", "Sign", "Degree", "House", "State", "Lal Kitab House"}, posRows,
                          QStringLiteral("table-luxury")) +
                        QStringLiteral("<div class=\"charts\"><div><b>Lagna Chart (D1)</b>%1</div><div><b>Navamsha Chart "
                                       "(D9)</b>%2</div></div>")
                            .arg(chartSvg(ChartDrawing::North, chart.ascendantSignNo, chart.ascendantLongitude(), chart.planetHouseMap(), "D1", 250),
                                 chartSvg(ChartDrawing::North, d9.ascendantSign, d9.ascLongitude, d9.houseMap, "D9", 250)));
    return pages;
}

// Shows for each planet the engine's findings as text and pills. The Kayam pill appears only when
// it applies, while the good or bad house pill is always there, so a missing Kayam pill means no.
QString planetStatusPage(const LalKitabAnalysis &lk)
{
    QString p6 = QStringLiteral("<div class=\"two\">");
    for (const LalKitabPlanet &p : lk.planets)
        p6 += QStringLiteral("<div class=\"card-box\"><span class=\"abbr\">%1</span><b>%2</b><br>%3<br>%4%5%6</div>")
                  .arg(esc(abbr(p.name)), esc(QStringLiteral("%1 (House %2)").arg(p.name).arg(p.house)),
                       esc(QStringLiteral("Pakka: H%1 • Apana: %2 • Swabhav: %3")
                               .arg(p.pakkaGhar)
                               .arg(p.isOwnHouse ? QStringLiteral("Own") : QStringLiteral("Other"), p.nature)),
                       classPill(p.phalaType), p.isKayam ? pill("Kayam", "green") : QString(),
                       p.isGoodHouse ? pill("Good House", "green") : pill("Bad House", "red"));
    return pageOf("Lal-Kitab Planets Position", 5, "Classical Planetary Status & Dignity", p6 + QStringLiteral("</div>"));
}

// The houses counted from the Moon's, the outer planets and the ascendant left out.
LalKitabHouseMap moonChart(const KundliResult &chart, int moonHouse)
{
    LalKitabHouseMap moonMap;
    // Indexing the map creates the entry, so all twelve houses exist even when no planet falls in
    // them.
    for (int h = 1; h <= 12; ++h)
        moonMap[h];
    // A moonHouse of 0 means the Moon was not found. The houses then stay empty, and tewaPage
    // prints a dash in place of the chart.
    if (moonHouse >= 1)
        for (const Planet &p : chart.planets) {
            // Uses the Lal Kitab house and not p.house, so it is counted in the same system as
            // moonHouse. Mixing the two would shift every planet.
            const int h = LalKitabService::lalKitabHouse(p, chart.ascendantSignNo);
            // Counts so that the Moon's own house becomes 1. With the Moon in house 4, a planet in
            // 4 gives (0 + 12) % 12 + 1 = 1, and one in 2 gives (-2 + 12) % 12 + 1 = 11. Adding 12
            // before the remainder matters because % keeps a negative sign in C++. Planets without
            // a valid house are dropped.
            if (h >= 1 && h <= 12 && !vt::chart::isOuterPlanet(p.name) && !vt::chart::isAscendantEntry(p.name))
                moonMap[((h - moonHouse + 12) % 12) + 1] << p;
        }
    return moonMap;
}

// Tewa, Moon chart, conjunctions and aspects.
QString tewaPage(const KundliResult &chart, const LalKitabAnalysis &lk)
{
    const Planet *moon = findPlanet(chart, QStringLiteral("Moon"));
    // The Moon is dereferenced only when it was found; otherwise the house is 0, the value that
    // moonChart and the test below treat as unknown.
    const int moonHouse = moon ? LalKitabService::lalKitabHouse(*moon, chart.ascendantSignNo) : 0;
    const LalKitabHouseMap moonMap = moonChart(chart, moonHouse);
    // The conjunctions and the aspect grid come from the birth analysis, not from the Moon chart,
    // which is only drawn here.
    return pageOf("Lal-Kitab Tewa and Aspects", 6, "8-Column Aspect Table & Synthetic Conjoined Combinations",
                  QStringLiteral("<div class=\"charts\"><div><b>Lal-Kitab Tewa</b>%1</div><div><b>Lal-Kitab Chandra Chart</b>%2"
                                 "</div></div><h3>Conjoined Planets (Synthetic Combinations)</h3>")
                          .arg(diamond(lk.houseToPlanets, "Tewa"),
                               moonHouse >= 1 ? diamond(moonMap, "Chandra") : QStringLiteral("<p>—</p>")) +
                      conjoinedTable(lk.conjoinedPlanets, {"Planets", "Synthetic Planet / Type", "Significance & Impact"},
                                     QStringLiteral("No direct conjoined afflictions present.")) +
                      QStringLiteral("<h3>Planets Aspect in Lal-Kitab (8-Column Shastra Matrix)</h3>") + aspectTable(lk.aspectGrid));
}

// The rule each chart-type page opens with.
struct TevaRule {
    const char *title;
    // Fixed numbers 7 to 12, continuing after the Tewa page's 6 and ending before the first debt
    // page's 13.
    int badgeNo;
    // The topic and ruleTitle are plain text and get escaped later, but rule is HTML with its own
    // paragraph tags and is inserted as it stands.
    const char *topic, *ruleTitle, *rule;
};
// The values are the row numbers of kTevaRules. Reordering one without the other would print a
// verdict under the wrong rule.
enum TevaKind { Nabalig, Dharmi, Andha, Ratandhi, Manglik, KaalSarpa };
// Only the Manglik row holds a %1, which manglikPage fills with the sentence on Mars. A literal
// marker in another row would be printed as it is, since tevaPage fills nothing.
const TevaRule kTevaRules[] = {
    {"Nabalig Chart (Tewa)", 7, "Nabalig Tewa & 12-Year Progression",
         "📜 Classical Principle of Minor Horoscope (Nabalig Tewa)",
         "<p>When the angular houses 1, 4, 7 and 10 hold no planet, or hold only Mercury, or "
         "only Saturn, Rahu and Ketu, the chart is called Nabalig — a minor chart. Its "
         "promises stay uncertain until the twelfth year of life, while the houses awaken "
         "one by one in the cycle below.</p>"},
    {"Religious (Dharmi) Chart", 8, "Dharmi Tewa Shastra Audit",
         "🕉️ Classical Definition of Dharmi Tewa (Divine Protection)",
         "<p>Rahu or Ketu in the fourth house or joined with the Moon, or Saturn in the "
         "eleventh house or joined with Jupiter, makes the chart Dharmi: the native receives "
         "unseen help in hard times, and even malefic planets soften their blows.</p>"},
    {"Chart (Tewa) of Blind Planets", 9, "Andha Tewa Diagnostics",
         "👁️ Classical Principle of Andha Tewa (Blind Horoscope)",
         "<p>Two mutual enemies in the tenth house, a debilitated planet there, or a planet "
         "of the tenth house under the full sight of its enemy, make the chart blind: work "
         "and standing rise and fall without warning.</p>"},
    {"Chart (Tewa) of Half Blind Planets", 10, "Ratandhi Tewa Diagnostics",
         "🌙 Classical Principle of Ratandhi Tewa (Night-Blind Horoscope)",
         "<p>The Sun in the fourth house with Saturn in the seventh makes the chart "
         "night-blind: peace of mind and the happiness of the family suffer, though the "
         "native sees clearly in daylight matters.</p>"},
    {"Manglik Blemish (Dosha)", 11, "Manglik Blemish & 18 Golden Rules",
         "🔴 Classical Manglik Principle of Lal Kitab",
         "<p>Mars in house 1, 4, 7, 8 or 12 imposes the Manglik blemish. Lal Kitab reads it as "
         "fire that must be given a worthy outlet: unchecked, it troubles the home and married "
         "life; channelled into discipline and service, it becomes courage. %1</p>"},
    {"KaalSarpa Blemish (Dosha)", 12, "KaalSarpa Blemish Shastra Audit",
         "🐍 KaalSarpa Definition in Vedic Astrological Shastra",
         "<p>When every planet stands hemmed between Rahu and Ketu the chart carries the "
         "KaalSarpa blemish; a single planet outside the nodal axis cancels it. Its force is "
         "felt most in the periods of Rahu and Ketu and eases as the native matures.</p>"},
};

// The engine's verdict on one rule: the headline when it holds and when not.
struct TevaVerdict {
    // Three separate flags, because a rule that holds need not be bad. holds picks the headline,
    // while adverse and neutral pick the colour: a Dharmi chart holds without being adverse, and
    // an Andha chart is both.
    bool holds, adverse, neutral;
    const char *yes, *no;
    // The engine's explanation as plain text; verdict escapes it.
    QString text;
};

// One chart-type page: the rule, the engine's verdict on it, and what follows the verdict.
QString tevaPage(const TevaRule &r, const TevaVerdict &v, const QString &after = {}, const QString &ruleText = {})
{
    // The headlines are UTF-8 literals, and only the one that fits the verdict is used.
    const QString headline = QString::fromUtf8(v.holds ? v.yes : v.no);
    // A null ruleText means the table's rule. The test is isNull and not isEmpty, so an empty but
    // non-null text would replace the rule with nothing. The after part is ready HTML and follows
    // the verdict box.
    return pageOf(r.title, r.badgeNo, r.topic,
                  card(r.ruleTitle, ruleText.isNull() ? QString::fromUtf8(r.rule) : ruleText) +
                      verdict(v.adverse, v.neutral, headline, v.text) + after);
}

// The chart-type pages, each verdict from the engine's teva record.
QString nabaligPage(const LalKitabTevaType &t)
{
    QString cycle = QStringLiteral("<div class=\"three\">");
    // The cycle is printed whether or not the chart is Nabalig, unlike the extra parts of the
    // Andha, Manglik and KaalSarpa pages, which depend on their verdict.
    for (const auto &row : t.nabaligCycle)
        cycle += tile(QStringLiteral("Year %1 → House %2").arg(row.value("year"), row.value("house")), row.value("focus"));
    cycle += QStringLiteral("</div>");
    return tevaPage(kTevaRules[Nabalig],
                    {t.isNabalig, t.isNabalig, false, "This Kundali is a Nabalig Kundali.",
                     "This Kundali is not a Nabalig Kundali.", t.nabaligText},
                    QStringLiteral("<h3>12-Year Planetary Activation Progression Cycle:</h3>") + cycle);
}

QString dharmiPage(const LalKitabTevaType &t)
{
    // The one page without a red verdict: a Dharmi chart is green, and a normal one is grey
    // because lacking this protection is not a fault.
    return tevaPage(kTevaRules[Dharmi], {t.isDharmi, false, !t.isDharmi, "This Chart is a Religious (Dharmi) Chart.",
                                  "This Chart is a Normal (Non-Dharmi) Chart.", t.dharmiText});
}

QString andhaPage(const LalKitabTevaType &t)
{
    // The remedy card is added only for a blind chart. Otherwise an empty string is passed and the
    // page ends with the green verdict.
    return tevaPage(kTevaRules[Andha],
                    {t.isAndha, t.isAndha, false, "Your Chart is the Chart of Blind Planets.",
                     "This Kundali is not the Chart of Blind Planets.", t.andhaText},
                    t.isAndha ? card("🌟 Classical Remedial Injunction (महा-उपाय)", esc(orDash(t.andhaRemedy))) : QString());
}

QString ratandhiPage(const LalKitabTevaType &t)
{
    // Nothing follows the verdict on this page, so the last two arguments of tevaPage keep their
    // defaults.
    return tevaPage(kTevaRules[Ratandhi], {t.isRatandhi, t.isRatandhi, false, "This Kundali is the Chart of Half Blind Planets.",
                                    "This Kundali is not the Chart of Half Blind Planets.", t.ratandhiText});
}

// The numbered tiles of a list of rules.
QString ruleTiles(const QStringList &items, const char *pattern)
{
    QString tiles = QStringLiteral("<div class=\"two rules\">");
    // The number goes in first and the text last, so a percent sign in an item is never read as a
    // marker. With "(%1) %2" the third item becomes "(3) " and its text. The pattern is read as
    // Latin-1 and must stay ASCII.
    for (int i = 0; i < items.size(); ++i)
        tiles += QString::fromLatin1(pattern).arg(i + 1).arg(esc(items[i]));
    return tiles + QStringLiteral("</div>");
}

// Differs from the other chart-type pages in that its rule text is completed with the house of
// Mars before it reaches tevaPage.
QString manglikPage(const KundliResult &chart, const LalKitabAnalysis &lk)
{
    const LalKitabTevaType &t = lk.tevaType;
    const Planet *mars = findPlanet(chart, QStringLiteral("Mars"));
    // The house is looked up in the Lal Kitab map, so it agrees with the Tewa drawn on page 6. It
    // serves the sentence only; whether the chart is Manglik is the engine's decision in
    // t.isManglik, not worked out again here.
    const int marsHouse = mars ? LalKitabService::findHouse(lk.houseToPlanets, QStringLiteral("Mars")) : 0;
    // House 8 gives "placed in the 8th house". A value below 1 gives the sentence with the dash
    // instead of a false "0th".
    const QString marsSentence = marsHouse >= 1 ? QStringLiteral("In your Kundali, Mars is placed in the %1 house.").arg(th(marsHouse))
                                                : QStringLiteral("In your Kundali, the house of Mars could not be read (—).");
    // The precautions and the remedy belong to a Manglik chart only.
    const QString after =
        t.isManglik ? QStringLiteral("<h3>18 Classical Lal Kitab Precautions & Life Injunctions:</h3>") +
                          ruleTiles(manglikPrecautions(), "<div class=\"tile left\">%1-%2</div>") +
                          card("Classical Remedial Protocol:",
                               bullets({QStringLiteral("Wear a wristlet made of silver and studded with a nail of copper."),
                                        QStringLiteral("Colour a silver bangle red and let your wife wear it.")}))
                    : QString();
    // Passing the filled-in rule as the last argument makes tevaPage use it in place of the
    // table's text, which would still show the bare marker.
    return tevaPage(kTevaRules[Manglik],
                    {t.isManglik, t.isManglik, false, "This Kundali carries the Manglik blemish.",
                     "This Kundali does not carry the Manglik blemish.", t.manglikText},
                    after, QString::fromUtf8(kTevaRules[Manglik].rule).arg(esc(marsSentence)));
}

QString kaalSarpaPage(const LalKitabTevaType &t)
{
    // The list of impacts is added only when the blemish is present, so a chart without it does
    // not read as if the troubles applied.
    return tevaPage(kTevaRules[KaalSarpa],
                    {t.isKaalSarpa, t.isKaalSarpa, false, "Your Kundali has KaalSarpa Yoga.",
                     "You don't have KaalSarpa Yoga in your kundali.", t.kaalSarpaText},
                    t.isKaalSarpa ? QStringLiteral("<h3>10 General Impacts of KaalSarpa Dosha:</h3>") +
                                        ruleTiles(kaalSarpaEffects(), "<div class=\"tile left\">(%1) %2</div>")
                                  : QString());
}

// An inactive debt is printed too, with a green pill and no red border, so the reader sees that it
// was checked. The labels differ from the field names: trigger prints under "Cause" and
// pastLifeCause under "Malefic Effect".
QString debtBlock(const LalKitabDebt &d)
{
    return card(QStringLiteral("%1 (%2)").arg(d.name, d.nameHindi),
                (d.isActive ? pill("ACTIVE DEBT", "red") : pill("CLEAR", "green")) +
                    labelled(QStringLiteral("Cause:"), d.trigger) + labelled(QStringLiteral("Symptom:"), d.symptoms) +
                    labelled(QStringLiteral("Malefic Effect:"), d.pastLifeCause) +
                    labelled(QStringLiteral("Collective Family Remedy:"), d.familyRemedy),
                d.isActive ? QStringLiteral("red-card") : QString());
}

// The nine debts on two pages, four on the first.
QStringList debtPages(const LalKitabAnalysis &lk)
{
    QString d1, d2;
    // The conditional picks the string to append to, so entries 0 to 3 go on the first page and
    // the rest on the second. Nine debts split into four and five.
    for (int i = 0; i < lk.debts.size(); ++i)
        (i < 4 ? d1 : d2) += debtBlock(lk.debts[i]);
    // Both pages are returned whatever the number of debts, so badges 13 and 14 are always taken
    // and the numbers after them hold.
    return {pageOf("Symptom and Reason of Debt (Part 1)", 13, "9 Classical Ancestral Debts (Rinanubandha)",
                   QStringLiteral("<div class=\"debts\">%1</div>").arg(d1)),
            pageOf("Symptom and Reason of Debt (Part 2)", 14, "9 Classical Ancestral Debts (Rinanubandha)",
                   QStringLiteral("<div class=\"debts\">%1</div>").arg(d2))};
}

// One planet's page in the birth chart. The badge comes from the caller because the same layout
// repeats for each planet. The precautions and remedies go through bullets, so an empty list still
// prints a dash.
QString grahaPage(const LalKitabPlanet &p, int badgeNo)
{
    return pageOf(QStringLiteral("Analysis of %1 in %2 House").arg(p.name, th(p.house)), badgeNo,
                  "Detailed Graha Analysis & Samudrik Shastra",
                  card("✨ Auspicious Effects & Classical Significance",
                       esc(QStringLiteral("In your horoscope, %1 is situated in %2 house. %3").arg(p.name, th(p.house), p.phalit))) +
                      card("⚠️ Inauspicious Triggers & Weakening Habits", esc(orDash(p.inauspiciousTriggers)),
                           QStringLiteral("red-card")) +
                      QStringLiteral("<div style=\"display:flex;gap:10px\"><div style=\"flex:1\">") +
                      card("Precautions (सावधानियां)", bullets(p.precautions)) + card("Remedies (टोटके)", bullets(p.remedies)) +
                      QStringLiteral("</div><div class=\"card-box centre\"><div class=\"card-title\">Samudrik Palmistry</div>%1"
                                     "<div>Mount of %2</div></div></div>")
                          .arg(palmSvg(p.name), esc(p.name)));
}

// The annual chart of one age, and the planets it places in each house.
struct AnnualChart {
    // Here year is the calendar year in which the annual cycle starts, the birth year plus age.
    // The pages print it with year + 1 as the end, so birth year 1990 and age 35 give 2025 to
    // 2026.
    int age = 0, year = 0;
    QList<LalKitabVarshphalPlanet> planets;
    // The same planets keyed by house, in the form that diamond and the engine's conjunction and
    // aspect functions take.
    LalKitabHouseMap houses;
};

AnnualChart annualChartOf(const KundliResult &chart, const ChartContext &context)
{
    AnnualChart a;
    a.age = lalKitabDossierAge(context);
    a.year = lalKitabDossierBirthYear(context) + a.age;
    // Needs a.age, so it must come after the age has been set; before that it would compute the
    // chart for age 0.
    a.planets = LalKitabService::calculateAnnualChart(chart, a.age);
    // Creates all twelve houses up front, as moonChart does, so that empty ones are present as
    // well.
    for (int h = 1; h <= 12; ++h)
        a.houses[h];
    // The annual records are a different type from Planet, so each is rebuilt as a small Planet
    // for the house map. Other fields keep their defaults, so code that reads this map must not
    // count on real degrees or motion.
    for (const LalKitabVarshphalPlanet &v : a.planets) {
        Planet p;
        p.name = v.name;
        p.sign = QStringLiteral("Aries");
        // House and sign number are the same in this system, so an annual house of 5 also gives
        // sign number 5.
        p.signNo = p.house = v.house;
        // Only the map key is clamped: a house of 0 is filed under 1 and one of 13 under 12, while
        // p.house keeps the raw value. moonChart handles the same case differently and leaves such
        // planets out.
        a.houses[std::clamp(v.house, 1, 12)] << p;
    }
    return a;
}

// The purple counterpart of coverPage, again without a banner or badge. It opens the annual part
// and adds the target age and the yearly cycle to the native's details.
QString annualCoverPage(const Native &n, const AnnualChart &a)
{
    const int age = a.age, year = a.year;
    // The nine markers are filled by one call, so a percent sign in the name or place cannot be
    // taken for a marker. Rows that belong together are joined first, which keeps the count at
    // nine.
    return QStringLiteral("<section class=\"page cover annual\"><h1>Lal-Kitab Varshaphala (%1)</h1><h3>(%2 To %3)</h3>"
                          "<div style=\"display:flex;gap:20px;align-items:center\"><div class=\"who\" style=\"border-color:"
                          "#7e22ce\">%4%5%6%7</div>%8</div>%9</section>")
        .arg(QString::number(age), QString::number(year), QString::number(year + 1),
             whoLine("Name -", n.input.name), whoLine("Date -", n.birthDate) + whoLine("Time -", n.birthTime),
             whoLine("POB -", n.birthPlace),
             whoLine("Target Age -", QStringLiteral("%1 Years").arg(age)) +
                 whoLine("Annual Solar Cycle -", QStringLiteral("%1 - %2").arg(year).arg(year + 1)),
             emblem(QStringLiteral("#7e22ce")), brandBlock(n.profile, false));
}

QString annualPositionsPage(const AnnualChart &a)
{
    // The chained arg calls are harmless here because only numbers are inserted, and they cannot
    // bring in new markers.
    QString p26 = QStringLiteral("<p><b>Annual Cycle: %1 to %2 (Age %3 Years)</b></p><div class=\"two\">").arg(a.year).arg(a.year + 1).arg(a.age);
    for (const LalKitabVarshphalPlanet &v : a.planets)
        p26 += QStringLiteral("<div class=\"card-box\"><span class=\"abbr\">%1</span><b>%2</b><br>%3<br>%4%5</div>")
                   .arg(esc(abbr(v.name)), esc(QStringLiteral("%1 (House %2)").arg(v.name).arg(v.house)), esc(v.verdict),
                        classPill(v.phalaType), v.isFavorable ? pill("Benefic", "green") : pill("Malefic", "red"));
    // Number 24 follows the planet pages, which use 15 to 23.
    return pageOf(QStringLiteral("Lal-Kitab Planets Position (Varshaphala - %1)").arg(a.age), 24,
                  "Annual Varshaphala Planetary Positions", p26 + QStringLiteral("</div>"), true);
}

// Puts the birth chart beside the annual one for comparison, but runs the conjunctions and aspects
// on the annual houses only. They come from the same tables as on the Tewa page, so the two pages
// can be read side by side.
QString annualAspectsPage(const LalKitabAnalysis &lk, const AnnualChart &a)
{
    return pageOf(QStringLiteral("Lal-Kitab Varshaphala (%1) Charts & Aspects").arg(a.age), 25, "Annual Varshaphala Matrix & Aspects",
                  QStringLiteral("<div class=\"charts\"><div><b>Birth Tewa</b>%1</div><div><b>Varshaphala (%2)</b>%3</div></div>"
                                 "<h3>Annual Conjoined Planets</h3>")
                          .arg(diamond(lk.houseToPlanets, "Tewa"), QString::number(a.age), diamond(a.houses, "Varsha")) +
                      conjoinedTable(LalKitabService::getConjoinedPlanets(a.houses), {"Planets", "Synthetic Type", "Significance"},
                                     QStringLiteral("No conflicting conjoined combinations this year.")) +
                      QStringLiteral("<h3>Annual Planets Aspect Matrix</h3>") +
                      aspectTable(LalKitabService::getAspectGrid(a.houses)),
                  true);
}

// Two planets a page, then the ninth with the year's yogas.
QStringList annualAnalysisPages(const AnnualChart &a)
{
    const QList<LalKitabVarshphalPlanet> &annual = a.planets;
    // This and cardAt return an empty string past the end of the list, so the fixed loop below can
    // ask for planets that are not there.
    auto nameAt = [&](int i) { return i < annual.size() ? annual[i].name : QString(); };
    auto cardAt = [&](int i) { return i < annual.size() ? annualCard(annual[i]) : QString(); };
    QStringList pages;
    // Pairs 0 to 3 take planets 0 and 1, 2 and 3, 4 and 5, 6 and 7, with badges 26 to 29. The four
    // pages are made even when there are fewer planets, so the last page keeps number 30.
    for (int pair = 0; pair < 4; ++pair)
        pages << pageOf(QStringLiteral("Annual Analysis (%1 & %2)").arg(nameAt(2 * pair), nameAt(2 * pair + 1)), 26 + pair,
                        "Annual Solar Return Predictions & Remedies", cardAt(2 * pair) + cardAt(2 * pair + 1), true);
    QString yogaBlocks;
    // Each yoga becomes one block in the order the engine returns them. With none, the blue card
    // on the last page keeps its title and has no content.
    for (const LalKitabVarshaYoga &y : LalKitabService::getVarshaphalaYogas(annual))
        yogaBlocks += QStringLiteral("<div><b>%1</b><p>%2</p>").arg(esc(y.name), esc(y.effect)) +
                      labelled(QStringLiteral("Remedy:"), y.remedy) + QStringLiteral("</div>");
    // The ninth planet has index 8, hence the test for at least nine. With a shorter list the
    // title falls back to "Ketu" and cardAt(8) adds no card, leaving the yogas alone on the page.
    pages << pageOf(QStringLiteral("Analysis of %1 & Important Varsha Yogas").arg(annual.size() >= 9 ? annual[8].name : QStringLiteral("Ketu")),
                    30, "Annual Yogas & Final Remedial Injunctions",
                    cardAt(8) + card("⚡ Important Yogas Applicable in Varshaphala", yogaBlocks, QStringLiteral("blue-card")), true);
    return pages;
}

} // namespace

// The one entry point outside the unnamed namespace. It gathers the shared data first and then the
// pages, and returns the whole document as a string without writing a file.
QString lalKitabDossierHtml(const KundliResult &chart, const KundliInput &input, const AstrologerProfile &profile,
                            const Clock &clock)
{
    // The birth moment, read once for every page.
    const ChartContext context = ChartContext::of(std::make_shared<const KundliInput>(input),
                                                  std::make_shared<const KundliResult>(chart), clock);
    // Run once and passed by reference to the pages of the birth part, so the Tewa, the verdicts,
    // the debts and the planet pages all speak of the same analysis.
    const LalKitabAnalysis lk = LalKitabService::analyzeKundli(chart, lalKitabBirthDateOr1973(context));
    // The birth place falls back to input.place when the optional birthPlace is not set. An
    // optional that is set but empty is used as it is and reaches orDash in whoLine.
    const Native native{chart, input, profile, birthDateShown(context.birth, input), birthTimeShown(context.birth, input),
                        input.birthPlace.value_or(input.place)};
    const LalKitabTevaType &t = lk.tevaType;

    QStringList pages;
    // The order here is the reading order and must match the badge numbers 1 to 6 written in the
    // builders. parashariPages adds two pages at once, numbers 3 and 4.
    pages << coverPage(native) << particularsPage(native, birthParticulars(chart, input, context.birth, clock))
          << ghatChakraPage(lk) << parashariPages(chart, lk) << planetStatusPage(lk) << tewaPage(chart, lk);
    pages << nabaligPage(t) << dharmiPage(t) << andhaPage(t) << ratandhiPage(t) << manglikPage(chart, lk) << kaalSarpaPage(t);
    pages << debtPages(lk);
    // The limit of nine keeps the badges within 15 to 23; a tenth planet would get 24, which the
    // annual positions page already uses. Fewer planets leave a gap in the numbers but do not
    // shift later pages.
    for (int k = 0; k < lk.planets.size() && k < 9; ++k)
        pages << grahaPage(lk.planets[k], 15 + k);
    // Computed once so that the annual cover, positions, aspects and readings share the same age
    // and year.
    const AnnualChart annual = annualChartOf(chart, context);
    pages << annualCoverPage(native, annual) << annualPositionsPage(annual) << annualAspectsPage(lk, annual)
          << annualAnalysisPages(annual);

    DocumentFrame frame;
    frame.title = QStringLiteral("Lal Kitab Professional Dossier — %1").arg(input.name);
    frame.a4 = false;
    frame.printDelayMs = -1; // printed from the browser's own menu
    // Brings its own @page rule with the A4 size and margins, so the paper format is set in
    // kLalKitabCss.
    frame.extraCss = QString::fromLatin1(kLalKitabCss);
    return document(frame, pages.join(QLatin1Char('\n')));
}

} // namespace vt::report
