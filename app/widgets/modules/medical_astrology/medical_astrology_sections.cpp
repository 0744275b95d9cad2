/*
 * Lays out the sections of the medical tab as painted documents: a section function takes a width
 * and, where it needs them, the reading and the current selection, fills a Builder from top to
 * bottom and returns the finished Doc. The helpers at the top supply text styles, chips, pills and
 * boxes, so the sections share one look. No state is kept here between calls; the active filter,
 * zone or house comes in as an argument. What can be tapped carries a hit id such as
 * "matrix:viral" or "zone:3", which tells the receiver of the tap what was chosen.
 */
#include "widgets/modules/medical_astrology/medical_astrology_sections.h"

#include "utils/app_theme.h"
#include "utils/numeric.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"
#include "widgets/ui_text.h"

#include <algorithm>

namespace vt::medsec {

using mdoc::Builder;
using mdoc::ChipSpec;
using mdoc::Style;

// Shorthand for QStringLiteral, which accepts nothing but a string literal; the const char * loop
// variables further down therefore go through QLatin1String or fromLatin1. The name is undefined
// again at the end, after its last use.
#define S QStringLiteral

namespace {

// Many callers fill the placeholders first, as in T(S("House %1").arg(5)), so ui::tr is handed
// "House 5" and not the pattern. Texts taken from the reading, such as planet names and advice,
// pass through here too unless a section shows them as stored.
QString T(const QString &english) { return ui::tr(english); }

// Only the size has to be given; the rest falls back to weight 400, dark and upright. The
// designated initialisers must keep the order in which Style declares its members, or the code
// does not compile.
Style st(double px, int weight = 400, QRgb color = AppTheme::textDark, bool italic = false)
{
    return Style{.px = px, .weight = weight, .color = color, .italic = italic};
}


// A pale ground of a colour laid over white (opaque, so boxes never show through).
QRgb pale(QRgb color, double share = 0.1)
{
    // Moves a channel towards 255, keeping the given share of its distance from white. With share
    // 0.5 a channel of 55 becomes 255 - 200 * 0.5 = 155; share 1 gives the colour back and share 0
    // gives white. qRgb sets full alpha, so the alpha of the input is dropped.
    const auto mix = [&](int c) { return int(255 - (255 - c) * share); };
    return qRgb(mix(qRed(color)), mix(qGreen(color)), mix(qBlue(color)));
}

// content runs at once between the begin and the end, so its lambda may capture locals by
// reference, and a box drawn inside it nests in this one. The bare numbers that close many calls
// below are pad, strokeWidth and gapAfter in that order: "14, 1.6" means padding 14, a 1.6 outline
// and the default gap of 10. A stroke of 0 is a fully transparent QRgb, for boxes that show no
// outline.
void box(Builder &b, QRgb fill, QRgb stroke, const std::function<void()> &content, double pad = 12,
         double strokeWidth = 1, double gapAfter = 10)
{
    b.beginBox(fill, stroke, strokeWidth, pad, 10);
    content();
    b.endBox(gapAfter);
}

// "<label>: " in bold colour followed by the text; shown as stored in every language.
void richLine(Builder &b, const QString &label, const QString &text, QRgb color, double px = 12.5)
{
    // Label and text go out as one string, so they share a single weight of 500 and the given
    // colour. Neither passes through T(); a caller that wants a translated line has to use
    // b.text() itself.
    b.text(label + text, st(px, 500, color), 4);
}

// A fill or stroke of 0 is fully transparent, which turns the chip into plain coloured text that
// still flows with its neighbours. Weight is not a parameter: callers that need a bold chip set it
// on the returned spec or on the first element of their list.
ChipSpec chip(const QString &text, QRgb fill, QRgb color, QRgb stroke = 0, const QString &hit = {}, double px = 11.5)
{
    ChipSpec c;
    c.text = text;
    c.fill = fill;
    c.color = color;
    c.stroke = stroke;
    c.hitId = hit;
    c.px = px;
    return c;
}

// The selected look is the same on light and dark grounds; onDark matters for the unselected one
// alone, which needs light text on the maroon header. The hit id is set in both states, so a
// selected pill can be tapped too, which the aspects toggle depends on to switch off again.
ChipSpec pill(const QString &text, bool on, const QString &hit, bool onDark = false)
{
    ChipSpec c;
    c.text = text;
    c.hitId = hit;
    c.px = 12;
    if (on) {
        c.fill = AppTheme::maroon;
        c.color = AppTheme::gold;
        c.stroke = AppTheme::gold;
        c.weight = 700;
    } else {
        c.fill = onDark ? AppTheme::pillFill : AppTheme::onPrimary;
        c.color = onDark ? AppTheme::white85 : AppTheme::textDark;
        c.stroke = onDark ? AppTheme::pillBorder : AppTheme::chipBorder;
    }
    return c;
}

Doc finish(Builder &b) { return b.finish(); }

} // namespace

// ------------------------------------------------------------ shell

Doc banner(const MedicalAstrologyResult &r, double width)
{
    // The head of the tab: title, a print button and four badges on one maroon box. The badge grid
    // is laid out inside the box lambda, so it shares the box with the text above it.
    Builder b(width);
    box(b, AppTheme::maroon, AppTheme::goldDeep, [&] {
        b.text(T(S("Vedic Medical Astrology (चिकित्सा ज्योतिष)")), st(20, 700, AppTheme::gold), 2);
        b.text(T(S("Kalpurush Body Map • D6 & D60 Triangulation • Active Vimshottari Dasha • Nakshatra Health • "
                   "Rudraksha Bio-Magnetics • Bhava Karma")),
               st(12, 400, AppTheme::white80), 10, 2);
        b.chips({ChipSpec{.text = T(S("Print Medical Report (PDF)")), .fill = AppTheme::medGreen,
                          .stroke = AppTheme::medGreen, .color = AppTheme::onPrimary, .weight = 700,
                          .hitId = S("print")}},
                6, 10);
        struct Badge {
            QString title, value, sub;
            QRgb color;
        };
        const TridoshaProfile &t = r.tridosha;
        // Each badge pairs a title with a value, a smaller line and an accent colour. When no
        // antardasha runs, the last badge shows a dash in place of the two lords, while its
        // warning level is still printed from dashaCorrelation.
        const QList<Badge> badges = {
            {T(S("Ojas / Immunity")), S("%1 / 100").arg(r.vitalityScore), T(r.vitalityLabel), AppTheme::medGreen},
            {T(S("Primary Constitution")), T(t.constitution),
             S("V:%1% P:%2% K:%3%").arg(numText(t.vataPercent), numText(t.pittaPercent), numText(t.kaphaPercent)),
             AppTheme::goldDeep},
            {T(S("Roga Karaka Graha")), T(r.rogaKaraka), T(r.rogaKarakaReason), AppTheme::medRed},
            {T(S("Active Dasha Alert")),
             r.activeAntardashaDetail.runs()
                 ? S("%1-%2").arg(T(r.dashaCorrelation.mahadashaLord), T(r.dashaCorrelation.antardashaLord))
                 : S("—"),
             T(S("Warning Level: %1").arg(r.dashaCorrelation.level)), AppTheme::amber}};
        // Counts 170 per badge plus gaps of 10: four need 4 * 170 + 30 = 710 and two need 350. A
        // width of 720 gives four in a row, 500 gives two and 340 gives one. Three is never
        // chosen, so the four badges fill their rows evenly.
        const int perRow = b.width() >= 4 * 170 + 30 ? 4 : b.width() >= 2 * 170 + 10 ? 2 : 1;
        // Draws one row per pass: with two per row the starts are 0 and 2, and start + i picks the
        // badge. The bounds test inside keeps the index valid should the number of badges stop
        // being a multiple of perRow.
        for (int start = 0; start < badges.size(); start += perRow)
            b.columns(perRow, 10, [&](int i, Builder &c) {
                if (start + i >= badges.size())
                    return;
                const Badge &bd = badges[start + i];
                c.beginBox(AppTheme::withAlpha(AppTheme::black, 0x40), bd.color, 1.2, 10, 10);
                c.text(bd.title, st(11, 500, AppTheme::white80), 2, 1);
                // The gold badge prints its value in the brighter gold; the others mix three parts
                // of their colour with one part white, as the text sits on a darkened ground.
                c.text(bd.value, st(15, 700, bd.color == AppTheme::goldDeep ? AppTheme::gold : pale(bd.color, 0.75)), 2, 1);
                c.text(bd.sub, st(11, 400, AppTheme::white80), 0, 1);
                c.endBox(10);
            });
    }, 16, 1.5, 8);
    return finish(b);
}

// Places the submodule pills by hand instead of through chips(), because a pill here holds two
// lines of text. x and y are the corner of the next pill; a full row sends x back to 0 and y down
// by the row height plus 8.
Doc pills(const QString &active, double width)
{
    Builder b(width);
    double x = 0, y = 0, rowH = 0;
    const Style labelStyle = st(12.5, 700), subStyle = st(10.5);
    for (const medtab::Submodule &m : medtab::submodules()) {
        const QString label = T(m.label), sub = T(m.sub);
        // The wider of the two lines decides, plus 14 of margin on either side: a label of 100
        // over a subtitle of 130 gives 158. The label is measured at weight 700 even when it will
        // be drawn at 600, so a pill keeps its width, and the rows their breaks, when the
        // selection moves.
        const double w = std::max(b.measure()(label, 12.5, 700).width(), b.measure()(sub, 10.5, 400).width()) + 28;
        const double h = 46;
        // x > 0 keeps the first pill of a row from wrapping, which would leave an empty row above
        // a pill wider than the page. At width 400, pills of 150 start at 0 and 158; the third
        // would end at 466, so it goes to x 0, y 54.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowH + 8;
        }
        const bool on = m.id == active;
        // A pill wider than the page is cut to the page width, which also bounds its hit area. x
        // still moves on by the uncut w, so the next pill wraps.
        const QRectF rect(x, y, std::min(w, width), h);
        b.add(scene::Rect{rect, on ? AppTheme::maroon : AppTheme::onPrimary, on ? AppTheme::goldDeep : AppTheme::chipBorder,
                          on ? 1.6 : 1, 12});
        scene::Text l;
        l.text = label;
        l.pos = rect.topLeft() + QPointF(14, 7);
        l.anchor = scene::Anchor::TopLeft;
        l.pixelSize = labelStyle.px;
        l.weight = on ? 700 : 600;
        l.color = on ? AppTheme::gold : AppTheme::textDark;
        b.add(l);
        // Starts as a copy of the label so that anchor and other settings carry over; whatever
        // differs for the smaller line is set below. The label was already added, so these changes
        // do not reach it.
        scene::Text s = l;
        s.text = sub;
        s.pos = rect.topLeft() + QPointF(14, 26);
        s.pixelSize = subStyle.px;
        s.weight = 400;
        s.color = on ? AppTheme::white80 : AppTheme::textMuted;
        b.add(s);
        // The hit area is the whole pill, not just its text, and the id carries the submodule's
        // own id rather than its translated label.
        b.addHit(rect, S("pill:") + m.id);
        x += w + 8;
        rowH = h;
    }
    // The pills were placed at absolute positions, so the end of the section is set here: the top
    // of the last row, its height and a margin of 6. Two rows end at 54 + 46 + 6 = 106.
    b.setY(y + rowH + 6);
    return finish(b);
}

// Needs nothing but the width, so the reminder reads the same for every chart. It is set in
// italics on cream, apart from the upright body text of the sections.
Doc footer(double width)
{
    Builder b(width);
    box(b, AppTheme::cream, AppTheme::tileBorder, [&] {
        b.text(T(S("Remember: Medical astrology highlights patterns of disease and planetary timing, not a substitute "
                   "for clinical medicine. Rudraksha works gradually like Ayurvedic medicines through bio-magnetic "
                   "resonance. Performing the prescribed karma and seeking licensed allopathic treatment are both "
                   "essential.")),
               st(12, 400, AppTheme::textBrown, true), 4);
    });
    return finish(b);
}

// Two boxes with the same build: a coloured title, a doctrine text and a bold closing line. The
// middle texts are constants of MedicalAstrologyService, so a change of their wording belongs
// there, while titles and closing lines are written here.
Doc disclaimer(double width)
{
    Builder b(width);
    b.heading(T(S("7. Mandatory Karma Doctrine & Non-Alternative Medical Science Doctrine")));
    box(b, AppTheme::medOrangePale, AppTheme::medOrange, [&] {
        b.text(T(S("THE LAW OF MANDATORY KARMA (कर्म प्रधान विश्व करि राखा)")), st(14, 700, AppTheme::medOrange), 6);
        b.text(T(MedicalAstrologyService::kKarmaLawText), st(12.5, 400, AppTheme::textBody), 6);
        b.text(T(S("Key Realization: Puja, Yantra, and Rudraksha do not act as shortcuts to bypass karma. Their sacred "
                   "purpose is to show you the correct path, guide you to the right physicians, and remove "
                   "psychological blindness so you can take responsible medical action.")),
               st(12.5, 700, AppTheme::textBody), 2);
    });
    box(b, AppTheme::medSkyPale, AppTheme::medSky, [&] {
        b.text(T(S("ASTROLOGY IS NOT AN ALTERNATIVE TO MEDICAL SCIENCE")), st(14, 700, AppTheme::medSky), 6);
        b.text(T(MedicalAstrologyService::kMedicalDisclaimer), st(12.5, 400, AppTheme::textBody), 6);
        b.text(T(S("Diagnostic Harmony: Medical astrology indicates energetic predispositions and vulnerable time "
                   "windows. Clinical medicine provides emergency intervention, laboratory blood tests, pathology, "
                   "radiology, and pharmacological cures. The two must work in mutual respect.")),
               st(12.5, 700, AppTheme::textBody), 2);
    });
    return finish(b);
}

// Takes no reading, so it can stand in when there is none to lay out.
Doc emptyState(double width)
{
    Builder b(width);
    box(b, AppTheme::noticeFill, AppTheme::noticeBorder, [&] {
        b.text(T(S("No medical reading for this chart")), st(15, 700, AppTheme::noticeText), 4);
        b.text(T(S("The chart has no ascendant or no planet in a known sign, so the body zones, health divisions and "
                   "dasha forecasts cannot be read from it. Generate the chart again from complete birth data.")),
               st(12.5, 400, AppTheme::textBody), 2);
    });
    return finish(b);
}

// ------------------------------------------------------------ interactive charts

Doc interactiveHeading(double width)
{
    // Its print button sends the same "print" id as the one in the banner, so one handler can
    // serve both.
    Builder b(width);
    b.heading(T(S("1. Interactive Multi-Style Medical Charts (D1 Roga & D6 Shashtamsha)")));
    b.chips({ChipSpec{.text = T(S("Print Health Report")), .hitId = S("print")}}, 6, 6);
    b.text(T(S("Switch between D1 Kalpurush Anatomy and D6 Acute Disease charts. Click any house to inspect governed "
               "organs and afflictions.")),
           st(12.5, 400, AppTheme::textMuted), 4);
    return finish(b);
}

// title and subtitle are painted as given, so the caller has to translate them first, as
// MedicalAstrologyChart does. The pill ids follow the forms that MedicalAstrologyChart::choose()
// takes apart, such as "type:D6" and "style:South"; a change to a prefix here has to be made there
// as well.
Doc chartHeader(const QString &title, const QString &subtitle, const ChartChoices &c, bool withTypes, double width)
{
    Builder b(width);
    box(b, AppTheme::maroon, 0, [&] {
        b.text(title, st(15, 700, AppTheme::gold), 2);
        b.text(subtitle, st(11.5, 400, AppTheme::white80), 8);
        std::vector<ChipSpec> row;
        if (withTypes)
            for (const medtab::ChartType &t : medtab::chartTypes())
                row.push_back(pill(T(t.pill), c.type == t.key, S("type:") + t.key, true));
        // The raw key goes into the comparison and the hit id, and just the visible text is
        // translated. Were the translated word used as the id, the chosen style would change with
        // the language.
        for (const char *s : {"North", "South", "Bengali"})
            row.push_back(pill(T(QString::fromLatin1(s)), c.style == QLatin1String(s), S("style:") + QLatin1String(s), true));
        // This id has no value after it, as a tap flips the flag whichever way it stands. The text
        // names the present state, not the one a tap leads to.
        row.push_back(pill(c.aspects ? T(S("Aspects: ON")) : T(S("Aspects: OFF")), c.aspects, S("aspects"), true));
        // The mode pills appear only while aspects are shown. Hiding them does not touch c.mode,
        // so the earlier mode is selected again once aspects are back on.
        if (c.aspects)
            for (const auto &[label, mode] : {std::pair{"Selected", "selected"}, std::pair{"All Drishtis", "all"},
                                             std::pair{"Special", "special"}})
                row.push_back(pill(T(QString::fromLatin1(label)), c.mode == QLatin1String(mode),
                                   S("mode:") + QLatin1String(mode), true));
        b.chips(row, 6, 2);
    }, 12, 1, 6);
    return finish(b);
}

// Mixes two sources: zone name, organs and stress come from the reading and stay the same for
// every chart type, while the resident line is worked out from the type and its own house map.
// Switching from D1 to D6 can therefore change that last line and leave the badge as it is.
Doc chartFooter(const medtab::MedicalChartData &data, const MedicalAstrologyResult &r, const ChartChoices &c, int house,
                double width)
{
    Builder b(width);
    const BodyZoneInfo *z = medtab::zoneOfHouse(r, house);
    // Without a zone for the house the doc is finished with nothing in it.
    if (!z)
        return finish(b);
    const medtab::ResidentLine line = medtab::residentLine(c.type, house, data.houseMap);
    const QRgb badge = z->stressed ? AppTheme::medRed : AppTheme::medTeal;
    b.chips({chip(T(S("House %1").arg(z->house)) + S(" • ") + T(z->sign), badge, AppTheme::onPrimary)}, 6, 4);
    std::vector<ChipSpec> tags;
    if (z->stressed)
        tags.push_back(chip(T(S("AFFLICTED")), AppTheme::medRedPale, AppTheme::medRedDeep));
    tags.push_back(chip(T(S("Viewing: ")) + c.type, AppTheme::medSkyPale, AppTheme::medSky));
    b.text(T(S("Anatomical Zone: ")) + T(z->zoneName), st(13, 700, AppTheme::textDark), 4);
    b.chips(tags, 6, 4);
    // The organs are joined into one string before T(), so ui::tr gets the whole list at once.
    // houseInspector() translates organ by organ instead, because there each has its own chip.
    b.text(T(S("Governed Organs: ")) + T(z->organs.join(S(", "))), st(12, 400, AppTheme::textBody), 4, 2);
    b.text(T(line.text), st(12.5, 700, line.red ? AppTheme::medRedLine : AppTheme::medTeal), 2);
    return finish(b);
}

// The long form of chartFooter(): the same zone lookup, followed by organs, findings, residents in
// several divisional charts and prescriptions. The chart itself is needed just for the resident
// rows. A house without a zone gives an empty doc, not even the frame.
Doc houseInspector(const KundliResult &chart, const MedicalAstrologyResult &r, int house, double width)
{
    Builder b(width);
    const BodyZoneInfo *z = medtab::zoneOfHouse(r, house);
    if (!z)
        return finish(b);
    box(b, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
        const QRgb badge = z->stressed ? AppTheme::medRed : AppTheme::medTeal;
        b.chips({chip(T(S("House %1").arg(z->house)), badge, AppTheme::onPrimary, 0, {}, 13)}, 6, 4);
        b.text(T(z->sign) + S(" — ") + T(z->zoneName), st(14, 700, AppTheme::maroon), 2);
        // The stressed flag colours both the badge and this line, but with different reds: the
        // badge is a fill under light text, while this is text on a light ground. The level itself
        // is printed and has no say in the colour.
        const QRgb levelColor = z->stressed ? AppTheme::medRedDark : AppTheme::textDark;
        b.text(T(S("Vulnerability: ")) + T(z->level) + S(" • ") + T(S("Stress: ")) + T(z->occupants),
               st(12.5, 700, levelColor), 8);
        b.text(T(S("Governed Physical Organs & Systems:")), st(12.5, 700, AppTheme::textBrown), 4);
        std::vector<ChipSpec> organs;
        for (const QString &o : z->organs)
            organs.push_back(chip(S("• ") + T(o), AppTheme::cream, AppTheme::textBrown, AppTheme::tileBorder));
        b.chips(organs);
        b.text(T(S("Clinical Diagnostic Findings:")), st(12.5, 700, AppTheme::textBrown), 2);
        b.text(T(z->advice), st(12.5, 400, AppTheme::textBody), 8);
        box(b, AppTheme::tileFill, AppTheme::tileBorder, [&] {
            b.text(T(S("Multi-Varga Triangulation (House Resident Grahas)")), st(12.5, 700, AppTheme::maroon), 6);
            // A row stands for one chart and carries its own label, residents and note. The flag
            // picks red or blue for the chip and is decided by inspectorRows(), not here.
            for (const medtab::InspectorRow &row : medtab::inspectorRows(chart, r, z->house)) {
                b.text(T(row.label), st(12, 700, AppTheme::textDark), 2);
                QStringList shown;
                for (const QString &resident : row.residents) shown << T(resident);
                // A house with no residents still gets a chip, reading "None", so that the row
                // does not look as if its data had gone astray.
                const QString residents = shown.isEmpty() ? T(S("None")) : shown.join(S(", "));
                b.chips({chip(residents, row.flagged ? AppTheme::medRedPale : AppTheme::medSkyPale,
                              row.flagged ? AppTheme::medRedDeep : AppTheme::medSky)},
                        6, 2);
                b.text(T(row.note), st(11.5, 400, AppTheme::textMuted), 6, 2);
            }
        });
        b.text(T(S("Karmic & Astrological Prescriptions:")), st(12.5, 700, AppTheme::textBrown), 4);
        // The prescriptions depend on the house number alone; two charts show the same lines for
        // the same house.
        for (const QString &line : medtab::housePrescriptions(z->house))
            b.text(T(line), st(12, 400, AppTheme::textBody), 3);
    });
    return finish(b);
}

// ------------------------------------------------------------ active dasha and the matrix

Doc activeDasha(const MedicalAstrologyResult &r, bool wide, double width)
{
    // Describes the running period first, then organs and risks beside the daily regimen, then the
    // table of sub-periods. wide comes from the caller and decides just whether the two middle
    // boxes stand side by side; the rest is laid out alike in both cases.
    Builder b(width);
    const ActiveAntardashaHealthDetail &d = r.activeAntardashaDetail;
    b.heading(T(S("2. Active Mahadasha & Antardasha (Bhukti) Deep Health Diagnostics")));
    b.text(T(S("Detailed physiological assessment of the currently operating Vimshottari Mahadasha and Antardasha "
               "lords, their mutual angular relationship (Sambandha), organ vulnerability, and daily Ayurvedic "
               "lifestyle balancing protocol.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // With no running period, relationshipEffect is the one text shown, so it has to hold the
    // explanation for that case. Returning here also keeps the dates, the organ lists and the
    // timeline below from being laid out without a period.
    if (!d.runs()) {
        box(b, AppTheme::onPrimary, AppTheme::tileBorder,
            [&] { b.text(T(d.relationshipEffect), st(13, 600, AppTheme::textBody), 2); }, 14, 1.2);
        return finish(b);
    }
    // One accent serves the outline, the alert chip, the Sambandha line and, at six per cent over
    // white, the ground, so the box reads as a single signal.
    const QRgb accent = medtab::bhuktiAccent(d.relationship, d.alert);
    box(b, pale(accent, 0.06), accent, [&] {
        // The names are put in capitals and filled in before T(), so ui::tr is handed the finished
        // heading with both lords in it.
        b.text(T(S("ACTIVE BHUKTI: %1 - %2").arg(d.mahadashaLord.toUpper(), d.antardashaLord.toUpper())),
               st(16, 700, AppTheme::textDark), 2);
        // The first arg() takes both dates and fills %1 and %2 in one pass; the second then finds
        // %3 as the lowest marker left and puts the days there. Swapping the two calls would put
        // the day count in the place of the start date.
        b.text(T(S("Operating Period: %1 to %2 • %3 days remaining").arg(d.startText, d.endText).arg(d.daysRemaining)),
               st(12.5, 400, AppTheme::textMuted), 6);
        b.chips({chip(T(d.alert), accent, AppTheme::onPrimary)}, 6, 6);
        b.text(T(S("Planetary Sambandha: %1").arg(d.relationship)), st(13, 700, accent), 2);
        b.text(T(d.relationshipEffect), st(12.5, 400, AppTheme::textBody), 2);
    }, 14, 1.6);
    // Both this lambda and regimen draw on the Builder they are given, not on b, so the same code
    // serves a column or the full width. The organs become chips, as they are short, while the
    // risks are full sentences and get a line apiece.
    const auto organs = [&](Builder &c) {
        box(c, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
            c.text(T(S("Target Vulnerable Organs")), st(13, 700, AppTheme::maroon), 4);
            std::vector<ChipSpec> list;
            for (const QString &o : d.organs)
                list.push_back(chip(T(o), AppTheme::medSkyPale, AppTheme::medSky));
            c.chips(list);
            c.text(T(S("Specific Clinical Health Risks")), st(13, 700, AppTheme::maroon), 4);
            for (const QString &risk : d.risks)
                c.text(S("• ") + T(risk), st(12.5, 400, AppTheme::textBody), 2);
        });
    };
    const auto regimen = [&](Builder &c) {
        box(c, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
            c.text(T(S("Daily Ayurvedic Lifestyle Regimen (Aahar-Vihar)")), st(13, 700, AppTheme::maroon), 4);
            box(c, AppTheme::medGreenMist, AppTheme::medGreenPale,
                [&] { c.text(T(d.dietRegimen), st(12.5, 400, AppTheme::medGreenDark), 2); }, 10);
            c.text(T(S("Prescribed Healing Mantra")), st(13, 700, AppTheme::maroon), 4);
            box(c, AppTheme::medVioletPale, AppTheme::medVioletPale,
                [&] { c.text(T(d.healingMantra), st(12.5, 500, AppTheme::medViolet), 2); }, 10, 1, 2);
        });
    };
    // In the narrow layout b itself is passed, so the two boxes stack in the same order in which
    // the columns read from left to right.
    if (wide)
        b.columns(2, 14, [&](int i, Builder &c) { i == 0 ? organs(c) : regimen(c); });
    else {
        organs(b);
        regimen(b);
    }
    b.text(T(S("Complete Antardasha Timeline Breakdown Under %1 Mahadasha").arg(d.mahadashaLord.toUpper())),
           st(14, 700, AppTheme::maroon), 6);
    std::vector<mdoc::Row> rows;
    for (const DashaTimelineRow &t : d.timeline) {
        // The timeline rows hold texts looked up by key, and the flag is the word "true", not a
        // bool. Another word, or another case of it, leaves the row unmarked.
        const bool active = t.value(S("is_active")) == QLatin1String("true");
        mdoc::Row row;
        row.fill = active ? AppTheme::amberPale : 0;
        // Cells go by position: period, duration, start, end and status. The active row stands out
        // in bold amber and gets a filled status cell; a missing duration shows as a dash.
        row.cells = {{T(d.mahadashaLord) + S(" - ") + T(t.value(S("lord"))),
                      st(12.5, active ? 700 : 500, active ? AppTheme::amberText : AppTheme::textDark)},
                     {t.value(S("duration"), S("—")), st(12.5, 400, AppTheme::textMuted)},
                     {t.value(S("start")), st(12.5)},
                     {t.value(S("end")), st(12.5)},
                     active ? mdoc::Cell{T(S("CURRENT ACTIVE")), st(11, 700, AppTheme::onPrimary), AppTheme::medGreen}
                            : mdoc::Cell{S("—"), st(12.5, 400, AppTheme::textMuted)}};
        rows.push_back(row);
    }
    // Headers, column figures and the cells built above match by position, five of each. A new
    // column needs an entry in all three places.
    b.table({T(S("Sub-Period (Bhukti)")), T(S("Duration")), T(S("Start Date")), T(S("End Date")), T(S("Status"))},
            {3, 1.5, 2, 2, 2}, AppTheme::maroon, AppTheme::gold, rows);
    return finish(b);
}

// Heading, introduction and filter pills for the matrix, whose cards come from matrixCard(). The
// pills carry the filter key behind "matrix:"; applying the filter to the rows is not done here.
Doc matrixHeader(const MedicalAstrologyResult &r, const QString &filter, double width)
{
    Builder b(width);
    // Counts the whole matrix, so the numbers in the introduction and on the "All Periods" pill
    // stay put while a filter is on. How many rows pass is told by matrixCount().
    const int n = r.lifetimeDashaMatrix.size();
    b.heading(T(S("100-Year Extensive Dasha-Antardasha Disease Prognosis Matrix")), 16);
    b.text(T(S("Comprehensive Ayur-Jyotish clinical timeline predicting infectious & viral fevers, accidental trauma & "
               "surgery hazards, organ-specific chronic disorders, and Ayurvedic Rasayana therapies across each "
               "operating sub-period (%1 total periods generated up to 100+ years).")
               .arg(n)),
           st(12.5, 400, AppTheme::textMuted), 8);
    std::vector<ChipSpec> chips;
    const QList<std::pair<QString, QString>> filters = {{S("all"), T(S("All Periods (%1)").arg(n))},
                                                        {S("active"), T(S("Active Now"))},
                                                        {S("viral"), T(S("Viral Fevers"))},
                                                        {S("accident"), T(S("Accidents & Surgeries"))},
                                                        {S("critical"), T(S("Elevated/Critical Risks"))}};
    // The filter is compared with the key and not with the translated label. A value outside these
    // five keys leaves the pills all unselected.
    for (const auto &[id, label] : filters)
        chips.push_back(pill(label, filter == id, S("matrix:") + id));
    b.chips(chips, 8, 2);
    return finish(b);
}

Doc matrixCount(int shown, int total, double width)
{
    Builder b(width);
    // Both numbers come from the caller, who does the filtering. Chaining arg() works here because
    // the first number brings no new % marker into the text: 12 and 81 give "Showing 12 of 81".
    b.text(T(S("Showing %1 of %2 Dasha-Antardasha periods").arg(shown).arg(total)), st(12.5, 600, AppTheme::textMuted), 0);
    return finish(b);
}

// Takes the place of the cards when a filter leaves none, so that the area under the pills is not
// blank.
Doc matrixEmpty(double width)
{
    Builder b(width);
    box(b, AppTheme::tileFill, AppTheme::tileBorder, [&] {
        b.text(T(S("No Dasha periods match the search/filter criteria.")), st(13, 500, AppTheme::textMuted), 2);
    }, 18);
    return finish(b);
}

// One period of the matrix as a card that makes up a doc of its own. Top to bottom it holds the
// lords and level, the time window, the relationship, two warnings, the organ and disease chips,
// and the herbs with their guidance. wide places window, stage and Sambandha in three columns and
// the warnings in two; otherwise they follow one another.
Doc matrixCard(const LifetimeDashaAntardashaPrognosis &row, bool wide, double width)
{
    Builder b(width);
    const QRgb level = medtab::matrixLevelColor(row.level);
    const bool critical = row.level == QLatin1String("Critical");
    // Being active outranks being critical: a card that is both gets the amber ground and outline,
    // and its level then shows through the level chip and the Sambandha line. stroke below follows
    // the same order, so the two have to be changed together.
    const QRgb fill = row.active ? AppTheme::amberWash : critical ? AppTheme::noticeFill : AppTheme::onPrimary;
    const QRgb stroke = row.active ? AppTheme::amber : critical ? AppTheme::noticeBorder : AppTheme::medBeige;
    box(b, fill, stroke, [&] {
        // The lords are translated first and put in capitals afterwards, so ui::tr sees the names
        // as stored; activeDasha() does it the other way round. The display names in the second
        // chip stay untranslated, and its fill of 0 leaves them as muted text.
        std::vector<ChipSpec> top = {
            chip(S("%1 - %2").arg(T(row.mahadashaLord).toUpper(), T(row.antardashaLord).toUpper()),
                 row.active ? AppTheme::amber : AppTheme::maroon, AppTheme::onPrimary, 0, {}, 12.5),
            chip(S("(%1 - %2)").arg(row.mahadashaDisplayName, row.antardashaDisplayName), 0, AppTheme::textMuted)};
        if (row.active)
            top.push_back(chip(S("✓ ") + T(S("ACTIVE NOW")), AppTheme::medGreen, AppTheme::onPrimary));
        top.push_back(chip(T(row.level).toUpper(), pale(level, 0.14), level));
        b.chips(top, 6, 6);
        // The three lines are prepared ahead of the branch so that both layouts print the same
        // words and differ in placement alone.
        const QString window = T(S("Operating Window: %1 to %2 (%3)").arg(row.startText, row.endText, row.lengthText));
        const QString stage = T(S("Life Stage: %1").arg(row.lifeStageLabel));
        const QString sambandha = T(S("Sambandha: %1").arg(row.relationship));
        if (wide) {
            b.columns(3, 10, [&](int i, Builder &c) {
                c.text(i == 0 ? window : i == 1 ? stage : sambandha,
                       st(12, i == 2 ? 700 : 500, i == 2 ? level : AppTheme::textBrown), 2);
            });
        } else {
            b.text(window, st(12, 500, AppTheme::textBrown), 2);
            b.text(stage, st(12, 500, AppTheme::textBrown), 2);
            b.text(sambandha, st(12, 700, level), 2);
        }
        b.space(2);
        b.text(T(row.relationshipEffect), st(12, 400, AppTheme::textBody, true), 0);
        b.divider();
        // Draws on b, the full-width builder, so it fits the stacked layout alone. In the wide
        // layout the boxes must go to the column's own builder, which is why that branch builds
        // them on c.
        const auto warn = [&](const QString &title, const QString &text, QRgb ground, QRgb color) {
            box(b, ground, 0, [&] {
                b.text(T(title), st(12, 700, color), 2);
                b.text(T(text), st(12, 400, AppTheme::textBody), 2);
            }, 10, 1, 8);
        };
        if (wide) {
            // Column 0 is the fever warning and column 1 the accident warning; one flag switches
            // title, text and both colours together. The titles and colours are the same as in the
            // narrow branch below, so a change to one has to be made in the other.
            b.columns(2, 10, [&](int i, Builder &c) {
                const bool viral = i == 0;
                box(c, viral ? AppTheme::noticeFill : AppTheme::medOrangePale, 0, [&] {
                    c.text(viral ? T(S("Infectious Illnesses & Viral Fever Prognosis:"))
                                 : T(S("Accidents, Trauma & Surgical Intervention Hazard:")),
                           st(12, 700, viral ? AppTheme::medRedDeep : AppTheme::medOrange), 2);
                    c.text(T(viral ? row.viralFeverRisk : row.accidentSurgeryRisk), st(12, 400, AppTheme::textBody), 2);
                }, 10, 1, 8);
            });
        } else {
            warn(S("Infectious Illnesses & Viral Fever Prognosis:"), row.viralFeverRisk, AppTheme::noticeFill,
                 AppTheme::medRedDeep);
            warn(S("Accidents, Trauma & Surgical Intervention Hazard:"), row.accidentSurgeryRisk,
                 AppTheme::medOrangePale, AppTheme::medOrange);
        }
        // The caption is itself the first chip, with no fill and bold text, so it wraps along with
        // the list and leaves no stray label line. The chronic list below is built the same way.
        // With an empty list the caption stands alone.
        std::vector<ChipSpec> organs = {chip(T(S("Target Organs:")), 0, AppTheme::textDark)};
        organs.front().weight = 700;
        for (const QString &o : row.targetOrgans)
            organs.push_back(chip(T(o), AppTheme::medBluePale, AppTheme::medBlue));
        b.chips(organs, 5, 4);
        std::vector<ChipSpec> chronic = {chip(T(S("Chronic Vulnerabilities:")), 0, AppTheme::textDark)};
        chronic.front().weight = 700;
        for (const QString &d : row.chronicDiseases)
            chronic.push_back(chip(S("• ") + T(d), AppTheme::medVioletPale, AppTheme::medViolet));
        b.chips(chronic, 5, 6);
        box(b, AppTheme::medGreenMist, 0, [&] {
            b.text(T(S("Ayurvedic Rasayanas: ")) + T(row.herbs.join(S(", "))), st(12, 600, AppTheme::medGreenDark), 3);
            b.text(T(row.clinicalGuidance), st(12, 400, AppTheme::textBody), 2);
        }, 10, 1, 2);
    }, 14, row.active ? 1.8 : 1, 0);
    return finish(b);
}

// ------------------------------------------------------------ Moola dasha and D60

Doc moolaTop(const MedicalAstrologyResult &r, double width)
{
    // Introduces the Moola dasha section and, when a cycle is running, describes it in a dark box:
    // cause and illness side by side, then the remedy. The full cycle is laid out by moolaTable().
    Builder b(width);
    b.heading(T(S("3. D60 Shashtiamsha & Moola Dasha Root Karmic Diagnostics")));
    b.text(T(S("Moola Dasha times the ripening of D60 Sanchita Karma (past-life debts) manifesting as physical "
               "suffering in this life. Understanding the approximate root cause allows focused Prayaschitta "
               "atonement rather than blind fatalism.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // With no current cycle the heading and introduction are still returned, and this check must
    // come before the dereference below.
    if (!r.currentMoolaPrognosis)
        return finish(b);
    const MoolaDashaHealthPrognosis &m = *r.currentMoolaPrognosis;
    box(b, AppTheme::medNight, AppTheme::goldDeep, [&] {
        b.text(T(S("CURRENTLY ACTIVE MOOLA DASHA: %1").arg(m.planet.toUpper())) + S(" (") + m.displayName + S(")"),
               st(15, 700, AppTheme::gold), 2);
        // The two dates fill %1 and %2 in one pass, after which the house takes %3 and the deity
        // %4. The deity goes in last, so a % sign in its name could not be taken for one of the
        // earlier markers.
        b.text(T(S("Active Cycle: %1 to %2 • D60 House: %3 • Presiding Deity: %4")
                     .arg(m.startText, m.endText)
                     .arg(m.d60House)
                     .arg(m.d60Deity)),
               st(12, 400, AppTheme::white80), 6);
        b.chips({chip(T(S("ROOT KARMA RIPENING")), 0, AppTheme::medRoseSoft, AppTheme::medRed)}, 6, 4);
        b.divider(AppTheme::medNightLine);
        // Two columns at every width, as this section is not told whether the layout is wide.
        // Column 0 holds the past cause and column 1 the present illness, each with a light accent
        // that reads on the dark ground.
        b.columns(2, 12, [&](int i, Builder &c) {
            const QRgb col = i == 0 ? AppTheme::medAmberLight : AppTheme::medRoseSoft;
            // An alpha of 0x1A is 26 of 255, about a tenth, so the night colour behind shows
            // through. pale() would be wrong here: it mixes with white and is opaque, which would
            // put light boxes under light text.
            box(c, AppTheme::withAlpha(col, 0x1A), col, [&] {
                c.text(i == 0 ? T(S("Approximate Past-Life Root Karmic Cause"))
                              : T(S("Manifested Physical Illness in Current Life")),
                       st(12.5, 700, col), 4);
                c.text(T(i == 0 ? m.karmicReading : m.bodyReading), st(12, 400, AppTheme::onPrimary), 2);
            }, 10, 1, 8);
        });
        box(b, AppTheme::withAlpha(AppTheme::medGreen, 0x30), AppTheme::medGreen, [&] {
            b.text(T(S("Targeted Prayaschitta Seva Protocol (Atonement of Karmic Debt)")),
                   st(12.5, 700, AppTheme::medGreenPale), 4);
            b.text(T(m.remedy), st(12, 400, AppTheme::onPrimary), 2);
        }, 10, 1, 2);
    }, 16, 1.4);
    return finish(b);
}

// Explains one house of the D60 chart: its sign and lord, its karmic domain, the planets in it and
// the aspects that reach it. The chart's data comes in three parts, the house map, the registry in
// the reading and the ascendant sign, and they have to belong to the same D60 chart for the text
// to agree with itself.
Doc d60Inspector(const HouseMap &map, const MedicalAstrologyResult &r, int d60Asc, int house, double width)
{
    Builder b(width);
    // Counts signs on from the ascendant, which is house 1, and wraps after 12. With the ascendant
    // in sign 10, house 5 gives (10 + 5 - 2) % 12 + 1 = 2. The added 12 matters for a negative
    // sum, since % keeps the sign in C++: an ascendant of 0 with house 1 gives 12 instead of 0.
    // The result thus stays within 1 to 12.
    const int sign = ((d60Asc + house - 2) % 12 + 12) % 12 + 1;
    const QString lord = MedicalAstrologyService::signLord(signNameOfNumber(sign));
    box(b, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
        // Houses 6, 8 and 12 get the red badge by number alone, whether or not a planet sits
        // there.
        const bool dus = house == 6 || house == 8 || house == 12;
        b.chips({chip(T(S("House %1").arg(house)) + S(" • ") + T(signNameOfNumber(sign)),
                      dus ? AppTheme::medRed : AppTheme::medTeal, AppTheme::onPrimary, 0, {}, 13)},
                6, 4);
        b.text(T(signNameOfNumber(sign)) + S(" (") + MedicalAstrologyService::signDevanagari(sign) + S(") — ") +
                   T(S("Lord: %1").arg(lord)),
               st(14, 700, AppTheme::maroon), 2);
        b.text(T(medtab::signDescription(sign)), st(12, 400, AppTheme::textMuted), 4);
        b.divider();
        b.text(T(S("D60 Sanchita Past-Life Karmic Domain:")), st(12.5, 700, AppTheme::textBrown), 4);
        box(b, AppTheme::amberPale, AppTheme::highlightBorder,
            [&] { b.text(T(medtab::d60Domain(house)), st(12.5, 400, AppTheme::textBody), 2); }, 10);
        // The count is taken from the house map, while the cards below come from the registry
        // filtered by d60House. The two agree as long as both describe the same chart.
        b.text(T(S("Resident Grahas in House %1 (%2):").arg(house).arg(map.value(house).size())),
               st(12.5, 700, AppTheme::textBrown), 4);
        bool any = false;
        // Goes through the whole registry and keeps the planets placed in this house, in registry
        // order. any records whether a card was drawn, since the loop itself leaves no other
        // trace.
        for (const D60KarmicStatus &k : r.d60KarmicRegistry) {
            if (k.d60House != house)
                continue;
            any = true;
            // The malefic flag decides the whole look of a card: outline, ground, the deity chip,
            // the debt or merit chip and the tone of the manifestation line.
            const QRgb col = k.isMalefic ? AppTheme::medRed : AppTheme::medGreen;
            box(b, k.isMalefic ? AppTheme::noticeFill : AppTheme::medGreenMist, pale(col, 0.4), [&] {
                b.chips({chip(T(S("%1 in %2").arg(k.planet, k.d60SignName)), 0, AppTheme::textDark, 0, {}, 13),
                         chip(k.isMalefic ? T(S("KRURA DEITY (%1)").arg(k.deityName))
                                          : T(S("SAUMYA DEITY (%1)").arg(k.deityName)),
                              col, AppTheme::onPrimary),
                         chip(k.isMalefic ? T(S("Dridha Debt")) : T(S("Auspicious Merit")), 0, col)},
                        6, 4);
                b.text(T(S("Root Cause: %1").arg(k.rootCause)), st(12, 400, AppTheme::textBody), 3);
                b.text(T(S("Physical Manifestation: %1").arg(k.healthEffect)),
                       st(12, 500, k.isMalefic ? AppTheme::medRedDeep : AppTheme::medGreenDark), 3);
                b.text(T(S("Prayaschitta: %1").arg(k.remedy)), st(12, 500, AppTheme::medGreen), 2);
            }, 10, 1, 8);
        }
        // An empty house still gets an explanation, which points to the sign lord found at the
        // top. It goes by the registry cards, not by the count in the line above.
        if (!any)
            box(b, AppTheme::medSlatePale, 0, [&] {
                b.text(T(S("Empty Bhava: No heavy graha rooted here. Sanchita debts are mediated through sign lord (%1) "
                           "and aspects received.")
                             .arg(lord)),
                       st(12, 400, AppTheme::textMuted, true), 2);
            }, 10);
        b.text(T(S("Aspect Sightlines (Drishti) Impinging on House %1:").arg(house)), st(12.5, 700, AppTheme::textBrown),
               4);
        std::vector<ChipSpec> lines;
        // The aspect rule brings its own colour: full strength for the text, and with an alpha of
        // 0x1F, about an eighth, for the chip's ground. A chip reads like "Mars from House 3
        // (...)", with the kind of aspect in the brackets.
        for (const D60AspectRule &a : medtab::d60Sightlines(house, map))
            lines.push_back(chip(S("➜ ") + T(S("%1 from House %2 (%3)").arg(a.planet).arg(a.fromHouse).arg(a.kind)),
                                 AppTheme::withAlpha(a.color, 0x1F), a.color));
        // A house that no aspect reaches gets a sentence in place of an empty chip row.
        if (lines.empty())
            box(b, AppTheme::medSlatePale, 0, [&] {
                b.text(T(S("No planetary drishti focused on this house; energy remains self-contained.")),
                       st(12, 400, AppTheme::textMuted, true), 2);
            }, 10, 1, 2);
        else
            b.chips(lines, 6, 2);
    });
    return finish(b);
}

// The whole cycle in one table, a row for each prognosis in stored order, whether or not one of
// them is active. It stands in a box of its own with the title inside, unlike the tables of
// nakshatraAndDasha(), which lie straight on the page.
Doc moolaTable(const MedicalAstrologyResult &r, double width)
{
    Builder b(width);
    box(b, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
        b.text(T(S("Complete Moola Dasha Karmic Progression Cycle")), st(14, 700, AppTheme::maroon), 6);
        std::vector<mdoc::Row> rows;
        for (const MoolaDashaHealthPrognosis &m : r.moolaDashaPrognoses) {
            mdoc::Row row;
            // The active flag of the row drives three marks: the amber ground, the bold brown name
            // and the filled status cell at the end. The comparison is made row by row, so two
            // active rows would both be marked.
            row.fill = m.active ? AppTheme::amberPale : 0;
            // Six cells for the six headers and six column figures below; the long manifestation
            // text has the largest figure, 3.4, and a slightly smaller type.
            row.cells = {{T(m.planet) + S(" (") + m.displayName + S(")"),
                          st(12.5, m.active ? 700 : 500, m.active ? AppTheme::medBrown : AppTheme::textDark)},
                         {T(S("%1 Years").arg(m.years)), st(12.5)},
                         {T(S("%1 to %2").arg(m.startText, m.endText)), st(12.5)},
                         {T(S("House %1 • %2").arg(m.d60House).arg(m.d60Deity)), st(12.5)},
                         {T(m.bodyReading), st(11.5, 400, AppTheme::textBody)},
                         m.active ? mdoc::Cell{T(S("ACTIVE NOW")), st(11, 700, AppTheme::onPrimary), AppTheme::medRed}
                                  : mdoc::Cell{S("—"), st(12.5, 400, AppTheme::textFaint)}};
            rows.push_back(row);
        }
        b.table({T(S("Planet")), T(S("Duration")), T(S("Time Window")), T(S("D60 House & Deity")),
                 T(S("Physical Manifestation")), T(S("Status"))},
                {2, 1.2, 2.4, 2, 3.4, 1.4}, AppTheme::maroon, AppTheme::gold, rows, 2);
    });
    return finish(b);
}

// A grid of cards, one for each planet of the D60 registry, showing its deity, nature and three
// karmic lines. d60Inspector() shows the same entries for one house; here they appear whatever
// their house.
Doc registryGrid(const MedicalAstrologyResult &r, double width)
{
    Builder b(width);
    b.heading(T(S("D60 Shashtiamsha All-Planets Past-Life Karmic Blueprint")), 15);
    b.text(T(S("Examines the presiding deity, Saumya (gentle) vs Krura (harsh), and Dridha Karma status for all 9 "
               "planets in the D60 divisional chart.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // Has to be at least 1, because the loop below moves on by this number and would never end
    // with 0.
    const int cols = medtab::registryColumns(width);
    const QList<D60KarmicStatus> &reg = r.d60KarmicRegistry;
    // One row of cards per pass. Nine planets in two columns start at 0, 2, 4, 6 and 8; in the
    // last pass column 1 would be index 9, past the end, so its column stays empty.
    for (int start = 0; start < reg.size(); start += cols)
        b.columns(cols, 12, [&](int i, Builder &c) {
            if (start + i >= reg.size())
                return;
            const D60KarmicStatus &k = reg[start + i];
            const QRgb col = k.isMalefic ? AppTheme::medRed : AppTheme::medGreen;
            box(c, AppTheme::onPrimary, col, [&] {
                // The badge is made of the first two letters of the stored name, "Sun" giving
                // "SU". It does not go through T(), so it is the same in every language.
                c.chips({chip(k.planet.left(2).toUpper(), col, AppTheme::onPrimary, 0, {}, 13),
                         chip(k.isMalefic ? T(S("Krura (Harsh Debt)")) : T(S("Saumya (Preserving)")), pale(col, 0.14), col)},
                        6, 4);
                c.text(T(S("%1 (D60 %2 H%3)").arg(k.planet, k.d60SignName).arg(k.d60House)),
                       st(13.5, 700, AppTheme::textDark), 2);
                c.text(T(S("Deity: %1").arg(k.deityName)), st(12, 400, AppTheme::textMuted), 2);
                c.divider();
                // Shown as stored, in every language.
                richLine(c, S("Past-Life Cause: "), k.rootCause, AppTheme::medKarmaRed, 12);
                richLine(c, S("Physical Disease: "), k.healthEffect, AppTheme::medRed, 12);
                richLine(c, S("Atonement: "), k.remedy, AppTheme::medGreenDark, 12);
            }, 12, 1.2, 12);
        });
    return finish(b);
}

// ------------------------------------------------------------ nakshatra, body map, triangulation

Doc nakshatraAndDasha(const MedicalAstrologyResult &r, double width)
{
    // Covers health by period and by planet: the running Mahadasha in a highlighted box, then
    // table A with the dasha periods and table B with the planets and their nakshatras. Both
    // tables are filled from lists in the reading, in the order stored there.
    Builder b(width);
    b.heading(T(S("2. Planetary Nakshatra Matrix & Vimshottari Dasha Health Prognosis")));
    b.text(T(S("Deep Ayur-Jyotish calculation combining Planet + Nakshatra + Pada to determine governed organs, "
               "Tridosha balance (Vata/Pitta/Kapha), and timing of health vulnerabilities across all 9 Vimshottari "
               "Mahadashas.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // A null pointer means that no period is active; the box is then left out and table A follows
    // the introduction directly. p lives just for this block, and the loop further down uses the
    // same name for its own rows.
    if (const DashaHealthPrognosis *p = medtab::activePrognosis(r.dashaPrognoses)) {
        box(b, AppTheme::medGreenMist, AppTheme::medGreen, [&] {
            b.chips({chip(T(S("CURRENT ACTIVE VIMSHOTTARI HEALTH CYCLE")), 0, AppTheme::medGreenDark, 0, {}, 13),
                     chip(T(S("ACTIVE NOW")), AppTheme::medGreen, AppTheme::onPrimary)},
                    6, 4);
            b.text(T(r.currentMahadashaSummary), st(13, 700, AppTheme::textDark), 6);
            b.text(T(S("• Vulnerable Organs: ")) + T(p->organs.join(S(", "))), st(12.5), 3);
            b.text(T(S("• Primary Disease Risks: ")) + T(p->diseases.join(S(", "))), st(12.5), 3);
            b.text(T(S("• Ayurvedic Rasayana Herbs: ")) + T(p->herbs.join(S(", "))), st(12.5), 3);
            b.text(T(S("• Clinical Warning: ")) + T(p->advice), st(12.5, 400, AppTheme::textBody, true), 2);
        }, 14, 1.4);
    }
    b.text(T(S("A. 9-Cycle Vimshottari Mahadasha Health & Disease Vulnerability Windows")), st(14, 700, AppTheme::maroon),
           6);
    std::vector<mdoc::Row> rows;
    for (const DashaHealthPrognosis &p : r.dashaPrognoses) {
        mdoc::Row row;
        row.fill = p.active ? AppTheme::medGreenMist : 0;
        // The name cell is put together in steps so that the active mark can be added at its end.
        // The display name in brackets is shown as stored, while the lord and the mark are
        // translated apart from each other.
        QString lord = T(p.lord) + S(" (") + p.displayName + S(")");
        if (p.active)
            lord += S("  ") + T(S("ACTIVE"));
        // Seven cells for seven headers. The duration cell breaks its line before the dates, and
        // the severity cell takes both text and ground colour from the level, so it is coloured
        // whether or not the row is active.
        row.cells = {{lord, st(12.5, 700, p.active ? AppTheme::medGreenDark : AppTheme::textDark)},
                     {T(S("%1 Yrs").arg(p.years)) + S("\n(") + T(p.startText) + S(" - ") + T(p.endText) + S(")"),
                      st(12)},
                     {T(p.level), st(11.5, 700, medtab::severityChipText(p.level)), medtab::severityChipFill(p.level)},
                     {T(p.organs.join(S(", "))), st(12)},
                     {T(p.diseases.join(S(", "))), st(12)},
                     {T(p.herbs.join(S(", "))), st(12)},
                     {T(p.advice), st(12, 400, AppTheme::textBody)}};
        rows.push_back(row);
    }
    b.table({T(S("Mahadasha")), T(S("Duration & Status")), T(S("Severity")), T(S("Vulnerable Organs")),
             T(S("Disease Risks")), T(S("Ayurvedic Herbs")), T(S("Clinical Warning & Advice"))},
            {1.7, 1.7, 1.1, 2, 2, 2, 2.6}, AppTheme::maroon, AppTheme::gold, rows);
    b.text(T(S("B. Planetary Nakshatra Ayur-Jyotish Matrix (Planet + Nakshatra + Pada Calculation)")),
           st(14, 700, AppTheme::maroon), 6);
    // The vector is used again for table B, so the dasha rows have to go first; otherwise they
    // would come back at the top of a table with eight columns.
    rows.clear();
    for (const PlanetaryNakshatraHealth &n : r.nakshatraHealth) {
        mdoc::Row row;
        // Eight cells here against seven in table A. The dosha cell is the coloured one, with both
        // colours looked up from the stored dosha text and not from its translation.
        row.cells = {{T(n.planet), st(12.5, 700)},
                     {T(n.sign), st(12)},
                     {T(n.nakshatra) + S(" (P") + n.pada + S(")"), st(12)},
                     {T(n.nakshatraLord), st(12)},
                     {T(n.organs), st(12)},
                     {T(n.doshaType), st(11.5, 700, medtab::doshaChipText(n.doshaType)), medtab::doshaChipFill(n.doshaType)},
                     {T(n.vulnerability), st(12)},
                     {T(n.herbs), st(12)}};
        rows.push_back(row);
    }
    b.table({T(S("Planet")), T(S("Sign")), T(S("Nakshatra & Pada")), T(S("Lord")), T(S("Governed Body Parts")),
             T(S("Dosha")), T(S("Biological Vulnerability")), T(S("Ayurvedic Herbs & Diet"))},
            {1.2, 1.2, 1.7, 1.1, 2.4, 1.3, 2.4, 2.4}, AppTheme::medTeal, AppTheme::onPrimary, rows);
    return finish(b);
}

// Heading and one selectable chip per body zone. The chips lead to bodyZoneDetail(), which takes
// the same zoneIndex, so both have to be given the same value for chip and detail to match.
Doc bodyMapHead(const MedicalAstrologyResult &r, int zoneIndex, double width)
{
    Builder b(width);
    b.heading(T(S("3. Kalpurush 12 Anatomical Body Zones (कालपुरुष शरीर विज्ञान)")));
    b.text(T(S("Each house and zodiac sign governs specific physical organs, tissues (Dhatus), and physiological "
               "systems. Select any zone to inspect vulnerabilities.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    std::vector<ChipSpec> chips;
    for (int i = 0; i < r.bodyZones.size(); ++i) {
        const BodyZoneInfo &z = r.bodyZones[i];
        // zoneIndex is a place in the list, counted from 0, and not a house number. An index
        // outside the list leaves every chip unselected.
        const bool selected = i == zoneIndex;
        ChipSpec c;
        // The warning sign goes into the text, so a stressed zone can still be told when it is
        // selected and has lost its red colours.
        c.text = S("H%1 ").arg(z.house) + T(z.sign) + (z.stressed ? S(" ⚠") : QString());
        // The id carries the list index: the first zone sends "zone:0" even though its text may
        // read "H1". The handler must not take the number for a house.
        c.hitId = S("zone:%1").arg(i);
        c.px = 12;
        // Selection is tested ahead of stress, so a selected zone that is stressed gets the teal
        // look. The heavier outline and the bold weight are set in this branch alone.
        if (selected) {
            c.fill = AppTheme::medTeal;
            c.color = AppTheme::gold;
            c.stroke = AppTheme::goldDeep;
            c.strokeWidth = 1.5;
            c.weight = 700;
        } else if (z.stressed) {
            c.fill = AppTheme::noticeFill;
            c.stroke = AppTheme::noticeBorder;
            c.color = AppTheme::medRed;
        } else {
            c.fill = AppTheme::onPrimary;
            c.stroke = AppTheme::medBeige;
            c.color = AppTheme::textDark;
        }
        chips.push_back(c);
    }
    b.chips(chips, 6, 4);
    return finish(b);
}

// Shows the zone picked in bodyMapHead(): its sign, stress, organs and guidance. It is addressed
// by list index, where houseInspector() looks its zone up by house.
Doc bodyZoneDetail(const MedicalAstrologyResult &r, int zoneIndex, double width)
{
    Builder b(width);
    // An index below 0 or past the end, as with a reading that has no zones, gives an empty doc
    // instead of a read outside the list.
    if (zoneIndex < 0 || zoneIndex >= r.bodyZones.size())
        return finish(b);
    const BodyZoneInfo &z = r.bodyZones[zoneIndex];
    box(b, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
        b.chips({chip(T(S("House %1").arg(z.house)), z.stressed ? AppTheme::medRed : AppTheme::medTeal,
                      AppTheme::onPrimary, 0, {}, 13)},
                6, 4);
        b.text(T(z.sign) + S(" (") + z.signDevanagari + S(") — ") + T(z.zoneName), st(15, 700, AppTheme::maroon), 2);
        // Compares with the stored English word, ahead of translation. Just "High" makes the line
        // bold and red, while the badge above goes by the stressed flag, so one can be red without
        // the other.
        const bool high = z.level == QLatin1String("High");
        b.text(T(S("Vulnerability Level: %1 • Planetary Stress: %2").arg(z.level, z.occupants)),
               st(12.5, high ? 700 : 400, high ? AppTheme::medRedDark : AppTheme::textMuted), 4);
        b.divider();
        b.text(T(S("Governed Physical Organs & Tissues:")), st(12.5, 700, AppTheme::textBrown), 4);
        std::vector<ChipSpec> organs;
        for (const QString &o : z.organs)
            organs.push_back(chip(S("• ") + T(o), AppTheme::cream, AppTheme::textBrown, AppTheme::tileBorder));
        b.chips(organs);
        b.text(T(S("Clinical Diagnostic Guidance:")), st(12.5, 700, AppTheme::textBrown), 2);
        b.text(T(z.advice), st(12.5, 400, AppTheme::textBody), 2);
    });
    return finish(b);
}

// Sets the divisional charts against each other: a summary box first, then one table each for D6,
// D8 and D30, the D60 deities, and last the transits. The first three tables share one lambda, as
// their rows have the same type; D60 has its own rows and columns.
Doc triangulation(const MedicalAstrologyResult &r, double width)
{
    Builder b(width);
    b.heading(T(S("4. Multi-Varga Triangulation Engine (D6 • D8 • D30 • D60 • Dasha • Gochara)")));
    b.text(T(S("Classical Ayur-Jyotish disease diagnosis is never done from D1 alone. The karmic illness must be "
               "triangulated across divisional charts: D6 (acute sickness/inflammation), D8 (surgical scalpel "
               "incisions/trauma), D30 (chronic arishta/genetic disorders), D60 (past-life sanchita karma), active "
               "Vimshottari Dasha, and Gochara transits.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    box(b, AppTheme::amberWash, AppTheme::amber, [&] {
        b.text(T(S("Triangulation Pinpoint: Disease Origin & Multi-Varga Alignment")), st(14, 700, AppTheme::amberText), 6);
        const Style line = st(12.5, 500, AppTheme::textBody);
        // Giving both texts to one arg() fills %1 and %2 in a single pass. With two chained calls,
        // a marker inside the first text could be filled by the second.
        b.text(T(S("• Natal Primary Roga Karaka: %1 (%2)").arg(r.rogaKaraka, r.rogaKarakaReason)), line, 3);
        b.text(T(S("• Multi-Varga Lagnas: D6 (%1) • D8 (%2) • D30 (%3) • D60 (%4)")
                     .arg(r.d6LagnaSignName, r.d8LagnaSignName, r.d30LagnaSignName, r.d60LagnaSignName)),
               line, 3);
        // Counts are worked out from the same position lists that fill the tables below, so each
        // number should match the marked rows of its table.
        b.text(T(S("• Dusthana Affliction Counts: D6 Dusthana (%1) • D8 Dusthana (%2) • D30 Dusthana (%3)")
                     .arg(medtab::afflictedCount(r.d6Positions))
                     .arg(medtab::afflictedCount(r.d8Positions))
                     .arg(medtab::afflictedCount(r.d30Positions))),
               line, 3);
        // Without a running antardasha the line stays, with a dash, so the summary keeps its shape
        // and no lords of a period that is not running are named.
        b.text(r.activeAntardashaDetail.runs()
                   ? T(S("• Active Vimshottari Period: %1-%2 (%3 Health Stress)")
                           .arg(r.dashaCorrelation.mahadashaLord, r.dashaCorrelation.antardashaLord,
                                r.dashaCorrelation.level))
                   : T(S("• Active Vimshottari Period: —")),
               line, 3);
        b.text(T(S("• Gochara Stress Points: ")) + T(medtab::gocharaStressPoints(r.transitTriggers)), line, 2);
    }, 14, 1.2);
    // Draws a title and a table for one divisional chart. ground, text and mark touch the
    // afflicted rows alone, while headerFill colours the head of the table; this gives each chart
    // its own look without copying the row code. The title and headers must come in translated, as
    // they are painted as they are.
    const auto positions = [&](const QString &title, const QStringList &headers, const QList<VargaPlanetPosition> &list,
                               QRgb headerFill, QRgb ground, QRgb text, const QString &mark) {
        b.text(title, st(13.5, 700, AppTheme::maroon), 6);
        std::vector<mdoc::Row> rows;
        for (const VargaPlanetPosition &p : list) {
            mdoc::Row row;
            row.fill = p.afflicted ? ground : 0;
            const QRgb c = p.afflicted ? text : AppTheme::textDark;
            // The mark follows the house number, so an afflicted planet in house 8 reads "H8 ✚" in
            // the D8 table and one in house 6 reads "H6 ⚠" in the D6 table. Other rows show the
            // bare number.
            row.cells = {{T(p.planet), st(12.5, 700, c)},
                         {T(p.signName), st(12.5)},
                         {S("H%1").arg(p.house) + (p.afflicted ? S(" ") + mark : QString()), st(12.5, 600, c)},
                         {T(p.reading), st(12.5, 400, p.afflicted ? text : AppTheme::textBody)}};
            rows.push_back(row);
        }
        b.table(headers, {2, 2, 2, 4}, headerFill, AppTheme::onPrimary, rows);
    };
    // The last five arguments are the header colour, the ground and text of afflicted rows, and
    // the mark. Headers must number four, to match the cells in the lambda; the D8 and D30 calls
    // follow the same pattern.
    positions(T(S("A. Shashtamsha (D6) Divisional Chart — Acute Afflictions & Immunity (Lagna: %1)").arg(r.d6LagnaSignName)),
              {T(S("Planet")), T(S("D6 Sign")), T(S("House in D6")), T(S("Shashtamsha Role"))}, r.d6Positions,
              AppTheme::maroon, AppTheme::noticeFill, AppTheme::medRed, S("⚠"));
    positions(T(S("B. Ashtamsha (D8) Divisional Chart — Surgical & Longevity Trauma Vulnerabilities (Lagna: %1)")
                    .arg(r.d8LagnaSignName)),
              {T(S("Planet")), T(S("D8 Sign")), T(S("House in D8")), T(S("Ashtamsha Surgical & Trauma Role"))},
              r.d8Positions, AppTheme::medBrownRed, AppTheme::medOrangePale, AppTheme::medOrange, S("✚"));
    positions(T(S("C. Trimshamsha (D30) Divisional Chart — Hereditary, Genetic & Chronic Arishta (Lagna: %1)")
                    .arg(r.d30LagnaSignName)),
              {T(S("Planet")), T(S("D30 Sign")), T(S("House in D30")), T(S("Trimshamsha Chronic Karma & Misfortune"))},
              r.d30Positions, AppTheme::medPurple, AppTheme::medPurplePale, AppTheme::medPurple, S("✱"));
    b.text(T(S("D. Shashtiamsha (D60) Karmic Deities — Past-Life Root of Physical Suffering")),
           st(13.5, 700, AppTheme::maroon), 6);
    std::vector<mdoc::Row> rows;
    // Here the nature of the deity, not an affliction flag, decides on the amber ground, the
    // colour of the name and the nature cell. The deity's name is shown as stored, and the other
    // cells are translated.
    for (const D60KarmicStatus &k : r.d60KarmicRegistry) {
        mdoc::Row row;
        row.fill = k.isMalefic ? AppTheme::amberPale : 0;
        row.cells = {{T(k.planet), st(12.5, 700)},
                     {k.deityName, st(12.5, 600, k.isMalefic ? AppTheme::amberText : AppTheme::medGreen)},
                     {k.isMalefic ? T(S("Krura (Malefic)")) : T(S("Saumya (Benefic)")),
                      st(11.5, 700, AppTheme::onPrimary), k.isMalefic ? AppTheme::medRed : AppTheme::medGreen},
                     {T(k.pastLifeKarma), st(12.5, 400, AppTheme::textBody)}};
        rows.push_back(row);
    }
    b.table({T(S("Planet")), T(S("D60 Deity")), T(S("Nature")), T(S("Karmic Cause & Health Implication"))},
            {2, 2, 2, 5}, AppTheme::maroon, AppTheme::onPrimary, rows);
    b.text(T(S("E. Real-Time Transit (Gochara) Health Stress Triggers")), st(13.5, 700, AppTheme::maroon), 6);
    // One box per trigger, the quiet ones included: an active transit gets a warning sign, red
    // colours and a thicker outline, the rest a tick and green text. An empty list leaves the
    // heading with nothing under it.
    for (const TransitHealthTrigger &t : r.transitTriggers)
        box(b, t.active ? AppTheme::noticeFill : AppTheme::onPrimary, t.active ? AppTheme::medRed : AppTheme::tileBorder,
            [&] {
                b.text((t.active ? S("⚠ ") : S("✓ ")) +
                           T(S("%1 Transit in %2 (House %3 from Lagna)").arg(t.planet, t.signText).arg(t.house)),
                       st(13, 700, t.active ? AppTheme::medRed : AppTheme::medGreen), 3);
                b.text(T(t.message), st(12.5, 400, AppTheme::textBody), 2);
            }, 12, t.active ? 1.4 : 1, 8);
    return finish(b);
}

// ------------------------------------------------------------ vipareeta, predictions, remedies

namespace {

// The head of a planet's card, shared by vipareeta() and remedies(). extra goes between the name
// and the verdict, so the verdict stays last however many badges there are; vipareeta() passes
// none.
void comparativeHeader(Builder &b, const PlanetD1D60Comparison &c, const std::vector<ChipSpec> &extra)
{
    // The style is looked up from the untranslated title. Passing the translated one would tie the
    // colour to the language.
    const medtab::VerdictStyle v = medtab::verdictStyle(c.verdictTitle);
    std::vector<ChipSpec> row = {chip(T(c.planet) + S(" (") + c.planetHindi + S(")"), AppTheme::maroon, AppTheme::gold, 0,
                                      {}, 12.5)};
    row.insert(row.end(), extra.begin(), extra.end());
    row.push_back(chip(T(c.verdictTitle), pale(v.color, 0.14), v.color, v.color));
    b.chips(row, 6, 8);
}

// The two halves of a comparison card, D1 on the left and D60 on the right, in two columns at
// every width. The titles are passed in English and translated here, unlike those of
// chartHeader(). deityNature adds a "Deity: " caption and a nature tag to the right half, which
// remedies() asks for and vipareeta() does not.
void d1d60Boxes(Builder &b, const PlanetD1D60Comparison &c, const QString &d1Title, const QString &d60Title,
                bool deityNature)
{
    b.columns(2, 10, [&](int i, Builder &col) {
        box(col, AppTheme::tileFill, AppTheme::tileBorder, [&] {
            if (i == 0) {
                col.text(T(d1Title), st(12.5, 700, AppTheme::textBrown), 3);
                col.text(T(c.d1Sign) + S(" • ") + T(S("House %1").arg(c.d1House)), st(12.5, 600), 4);
                col.chips({chip(T(c.d1Dignity), c.d1Afflicted ? AppTheme::medRedPale : AppTheme::medGreenPale,
                                c.d1Afflicted ? AppTheme::medRedDeep : AppTheme::medGreenDark)},
                          6, 2);
            } else {
                col.text(T(d60Title), st(12.5, 700, AppTheme::textBrown), 3);
                // The house goes into the short middle piece alone: a member call binds tighter
                // than +, so arg() is done before the parts are joined and cannot touch a marker
                // in the sign or the deity's name.
                col.text(T(c.d60Sign) + S(" • H%1 (").arg(c.d60House) + (deityNature ? T(S("Deity: ")) : QString()) +
                             c.d60Deity + S(")"),
                         st(12.5, 600), 4);
                // Strong is tested first, so a planet that is both strong and afflicted in D60 is
                // shown in green; neither flag gives blue. The ground colour on the next line
                // repeats the order and has to stay in step. The D1 side knows two states only,
                // afflicted or not.
                const QRgb fg = c.d60Strong ? AppTheme::medGreenDark : c.d60Afflicted ? AppTheme::medRedDeep : AppTheme::medSky;
                const QRgb bg = c.d60Strong ? AppTheme::medGreenPale : c.d60Afflicted ? AppTheme::medRedPale : AppTheme::medSkyPale;
                std::vector<ChipSpec> tags = {chip(T(c.d60Dignity), bg, fg)};
                if (deityNature) {
                    // Whatever is not malefic is tagged "Saumya", so a further value of
                    // DeityNature would be shown as gentle until it is handled here.
                    const bool malefic = c.d60DeityNature == DeityNature::malefic;
                    tags.push_back(chip(S("[") + T(malefic ? S("Krura") : S("Saumya")) + S("]"), 0,
                                        malefic ? AppTheme::medRed : AppTheme::medGreen));
                }
                col.chips(tags, 6, 2);
            }
        }, 10, 1, 8);
    });
}

} // namespace

// Explains the Vipareeta yogas and lists those found, then compares each planet between D1 and D60
// with its remedies. The cards keep the stored order of d1d60Comparison; remedies() goes through
// the order given by remedyOrder() instead.
Doc vipareeta(const MedicalAstrologyResult &r, double width)
{
    Builder b(width);
    b.heading(T(S("7. Vipareeta Raja Yogas & D1 ⮀ D60 Comparative Health Karma (विपरीत राजयोग एवं कर्म विश्लेषण)")));
    b.text(T(S("Classical Parashari mechanism of disease immunity, pathogen neutralization, and past-life Sanchita karma "
               "comparison between physical manifestation (D1) and soul blueprint (D60).")),
           st(12.5, 400, AppTheme::textMuted), 8);
    box(b, AppTheme::medGreenMist, AppTheme::medGreen, [&] {
        b.text(T(S("Vipareeta Raja Yoga: The Cellular Immunity & Recovery Shield")), st(14, 700, AppTheme::medGreenDark), 2);
        b.text(T(S("Harsha (6th in 6/8/12), Sarala (8th in 6/8/12), Vimala (12th in 6/8/12)")),
               st(12, 600, AppTheme::medGreen), 6);
        b.text(T(S("In classical Ayur-Jyotish, when Dusthana lords occupy Dusthana houses (6th, 8th, 12th), negative "
                   "pathogens destroy each other. Acute bacterial/viral attacks trigger immediate immune antibodies "
                   "(Harsha), chronic degenerations are dissolved by fearless cellular regeneration (Sarala), and "
                   "unnecessary surgeries or hospital stays are averted (Vimala).")),
               st(12.5, 400, AppTheme::textBody), 8);
        // The explanation above is shown in any case; this part depends on the chart. With yogas
        // present, each gets its own small box inside the green one, and with none a sentence says
        // so.
        if (r.healthYogas.isEmpty())
            b.text(T(S("No complete Vipareeta Raja Yoga formed in D1. Normal physiological defense depends on Ascendant "
                       "& Sun vitality.")),
                   st(12.5, 500, AppTheme::textMuted, true), 2);
        else
            for (const YogaResult &y : r.healthYogas)
                box(b, AppTheme::onPrimary, AppTheme::medGreenPale, [&] {
                    b.text(S("✓ ") + T(y.name), st(12.5, 700, AppTheme::medGreenDark), 2);
                    b.text(T(y.formula), st(11.5, 400, AppTheme::textMuted), 2);
                }, 8, 1, 6);
    }, 14, 1.2);
    b.text(S("⇄ ") + T(S("D1 (Physical Body) ⮀ D60 (Sanchita Soul Seed) Comparative Health Matrix")),
           st(14, 700, AppTheme::maroon), 3);
    b.text(T(S("Evaluate each Graha across physical expression (D1) and past-life soul root (D60) with targeted 3-Tier "
               "Remedies (Rudraksha, Mantra, Daanam) to directly diminish karmic debt.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    for (const PlanetD1D60Comparison &c : r.d1d60Comparison) {
        // Used for the outline alone, at half strength. comparativeHeader() looks the same style
        // up again for its chip, so the outline and the verdict agree.
        const medtab::VerdictStyle v = medtab::verdictStyle(c.verdictTitle);
        box(b, AppTheme::onPrimary, pale(v.color, 0.5), [&] {
            comparativeHeader(b, c, {});
            d1d60Boxes(b, c, S("D1 Physical Reality"), S("D60 Sanchita Root"), false);
            box(b, AppTheme::amberWash, AppTheme::highlightBorder, [&] {
                b.text(T(S("Ayur-Jyotish Clinical Health Synthesis")), st(12.5, 700, AppTheme::amberText), 3);
                b.text(T(c.verdictText), st(12.5, 400, AppTheme::textBody), 2);
            }, 10, 1, 8);
            box(b, AppTheme::medVioletPale, 0, [&] {
                b.text(T(S("3-Tier Karmic Remedial Protocol (Rina Vimochana)")), st(12.5, 700, AppTheme::medViolet), 4);
                // The name of the Rudraksha is built into the label, so it comes out in front of
                // its effect on one line. These three lines are shown as stored, while the
                // expiation text below goes through T().
                richLine(b, S("📿 Rudraksha: ") + c.remedy.rudraksha + S(" — "), c.remedy.bioMagneticAction,
                         AppTheme::textBody);
                richLine(b, S("ॐ Mantra: "), c.remedy.mantra, AppTheme::textBody);
                richLine(b, S("🌾 Targeted Daanam (Charity): "), c.remedy.charity, AppTheme::textBody);
                box(b, AppTheme::onPrimary, 0, [&] {
                    b.text(T(S("Karmic Expiation: %1").arg(c.remedy.karmicAtonement)),
                           st(12, 400, AppTheme::textMuted, true), 2);
                }, 8, 1, 2);
            }, 10, 1, 2);
        }, 12, 1.2, 12);
    }
    return finish(b);
}

// Lists the predictions that pass the filter, followed by the natal susceptibilities when the
// filter includes them. The heading, the timing warning and the pills are shown under every
// filter. If nothing passes, the doc ends after the pills.
Doc predictions(const MedicalAstrologyResult &r, const QString &filter, double width)
{
    Builder b(width);
    b.heading(T(S("5. Multi-Varga Disease Predictions & Health Diagnostics (D6 • D8 • D30 • D60)")));
    b.text(T(S("Synthesized Parashari predictions triangulating acute inflammatory illness (D6), surgical scalpel "
               "interventions and trauma (D8), chronic genetic Arishta and neurological disorders (D30), and 5-chart "
               "multi-varga convergence with 4-tier remedial protocols.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    const DashaHealthCorrelation &c = r.dashaCorrelation;
    box(b, AppTheme::noticeFill, AppTheme::medRed, [&] {
        b.text(T(S("ACTIVE TIMING WARNING: %1").arg(c.phaseLabel)), st(13.5, 700, AppTheme::medRedDeep), 3);
        b.text(T(c.description), st(12.5, 400, AppTheme::textBody), 3);
        b.text(T(S("Clinical Guidance: %1").arg(c.advice)), st(12.5, 600, AppTheme::textBody), 2);
    }, 12, 1.2);
    // Adds both lists, as the "all" filter covers predictions and susceptibilities. The number
    // does not follow the current filter.
    const int total = r.vargaPredictions.size() + r.diseaseSusceptibilities.size();
    const QList<std::pair<QString, QString>> chips = {
        {S("all"), T(S("All Diagnostics (%1)").arg(total))},
        {S("d6"), T(S("D6 Shashtamsha (Acute & Immune)"))},
        {S("d8"), T(S("D8 Ashtamsha (Surgery & Trauma)"))},
        {S("d30"), T(S("D30 Trimshamsha (Chronic & Arishta)"))},
        {S("multi"), T(S("5-Chart Convergence (D1+D6+D8+D30+D60)"))},
        {S("d1"), T(S("D1 Natal Susceptibilities (%1)").arg(r.diseaseSusceptibilities.size()))}};
    std::vector<ChipSpec> row;
    for (const auto &[key, label] : chips)
        row.push_back(pill(label, filter == key, S("varga:") + key));
    b.chips(row, 6, 10);
    // Counts the predictions drawn. Its one use is further down, where it decides whether the
    // susceptibilities need to be set apart from something above them.
    int shown = 0;
    for (const VargaMedicalPrediction &p : r.vargaPredictions) {
        // The test for a single prediction lives in the tab model, as does the one for the
        // susceptibilities; the keys on the pills above have to be ones these tests know.
        if (!medtab::predictionPasses(p, filter))
            continue;
        ++shown;
        // Two colours with two meanings: the chart key colours the outline and the title chip, and
        // the level colours just its own chip. A card's outline therefore tells the chart, not how
        // serious the prediction is.
        const medtab::VerdictStyle v = medtab::vargaStyle(p.vargaKey);
        const QRgb level = medtab::predictionLevelColor(p.level);
        box(b, AppTheme::onPrimary, v.color, [&] {
            b.chips({chip(T(p.vargaTitle).toUpper(), pale(v.color, 0.15), v.color, 0, {}, 12.5),
                     chip(T(p.level), level, AppTheme::onPrimary)},
                    6, 6);
            b.text(T(p.theme), st(13.5, 700, AppTheme::textDark), 2);
            b.text(T(S("Sanskrit Theme: ")) + p.themeDevanagari + S(" • ") + T(S("Focus: ")) + T(p.focus),
                   st(12, 400, AppTheme::textMuted, true), 6);
            // The caption leads the chip list, as in matrixCard(); the bold weight is set on it
            // before the planets are added, while front() is sure to be the caption. The tissues
            // below are done the same way.
            std::vector<ChipSpec> planets = {chip(T(S("Causative Grahas: ")), 0, AppTheme::textDark)};
            planets.front().weight = 700;
            for (const QString &a : p.affectedPlanets)
                planets.push_back(chip(T(a), AppTheme::medSlatePale, AppTheme::medSlate));
            b.chips(planets, 5, 6);
            box(b, AppTheme::cream, 0, [&] { b.text(T(p.reading), st(12.5, 400, AppTheme::textBody), 2); }, 10, 1, 8);
            b.text(T(S("Specific Clinical Risks:")), st(12.5, 700, AppTheme::textBrown), 3);
            for (const QString &d : p.diseases)
                b.text(S("• ") + T(d), st(12.5, 400, AppTheme::textBody), 2);
            std::vector<ChipSpec> tissues = {chip(T(S("Vulnerable Tissues: ")), 0, AppTheme::textDark)};
            tissues.front().weight = 700;
            for (const QString &t : p.tissues)
                tissues.push_back(chip(T(t), AppTheme::amberPale, AppTheme::amberText));
            b.space(4);
            b.chips(tissues, 5, 6);
            box(b, AppTheme::amberWash, 0, [&] { b.text(S("⏱ ") + T(p.timing), st(12.5, 500, AppTheme::amberText), 2); },
                10, 1, 8);
            box(b, AppTheme::tileFill, AppTheme::tileBorder, [&] {
                b.text(T(S("Parashari 4-Tier Prescribed Remedial Protocol")), st(12.5, 700, AppTheme::maroon), 4);
                // The four remedies are shown as stored. The surrounding texts of the card go
                // through T().
                richLine(b, S("Ayurvedic Botanical Mitigation: "), p.herbalRemedy, AppTheme::medGreenDark, 12);
                richLine(b, S("Rudraksha Bio-Current Armor: "), p.rudraksha, AppTheme::amberText, 12);
                richLine(b, S("Sacred Healing Mantra: "), p.mantra, AppTheme::medViolet, 12);
                richLine(b, S("Karmic Debt Seva (Prayaschitta): "), p.seva, AppTheme::medRedDeep, 12);
            }, 10, 1, 2);
        }, 14, 1.3, 12);
    }
    if (medtab::showsSusceptibilities(filter)) {
        // A divider and a second heading make sense just when predictions stand above. With a
        // filter that lets no prediction through, the susceptibilities follow the pills directly.
        if (shown > 0) {
            b.divider();
            b.text(T(S("D1 Kalpurush Natal Disease Susceptibilities (General Anatomical Tendencies)")),
                   st(14, 700, AppTheme::maroon), 8);
        }
        for (const DiseaseSusceptibility &d : r.diseaseSusceptibilities) {
            // The colour always shows in the level chip, but reaches the outline only for an
            // elevated entry, which also gets a thicker line. Other entries keep the neutral tile
            // border.
            const QRgb col = medtab::susceptibilityColor(d);
            box(b, AppTheme::onPrimary, d.elevated ? col : AppTheme::tileBorder, [&] {
                b.chips({chip(T(d.systemName) + S(" (") + d.systemNameDevanagari + S(")"), 0, AppTheme::textDark, 0, {}, 13),
                         chip(T(S("%1 Alert").arg(d.level)), pale(col, 0.15), col)},
                        6, 4);
                // The planets are joined first and then filled in together with the reason. One
                // arg() with two texts does this in a single pass, so a marker within the reason
                // is left alone.
                b.text(T(S("Astrological Basis: %1 (Grahas: %2)").arg(d.rationale, d.planets.join(S(", ")))),
                       st(12.5, 400, AppTheme::textBody), 3);
                b.text(T(S("Preventative Routine: %1").arg(d.lifestyle)), st(12.5, 400, AppTheme::textBody), 3);
                b.text(T(S("Ayurvedic Botanicals: %1").arg(d.herbal)), st(12.5, 400, AppTheme::textBody), 3);
                b.text(T(S("Timing Warning: %1").arg(d.trigger)), st(12.5, 400, AppTheme::textMuted, true), 2);
            }, 12, d.elevated ? 1.3 : 1, 10);
        }
    }
    return finish(b);
}

// The remedy section in three parts: A, a card for each planet with its reasons and three
// remedies; B, healing mantras that hold for every chart; C, service tied to houses. Part A uses
// the same comparisons and helpers as vipareeta(), with more detail and with badges for the
// planets that matter now.
Doc remedies(const MedicalAstrologyResult &r, double width)
{
    Builder b(width);
    b.heading(T(S("9. Classical Ayur-Jyotish Remedies: Rudraksha, Mantra & Daanam (रुद्राक्ष, मन्त्र एवं दानोपचार)")));
    b.text(T(S("Three-Tier Healing Architecture: 1st Rudraksha Bio-Magnetics (Physical Prana & Organ Perfusion), 2nd "
               "Sacred Vedic Mantras (Pranic Sound Frequency Resonance), and 3rd Targeted Daanam / Donations "
               "(Neutralizing Past-Life D60 Karmic Debts).")),
           st(12.5, 400, AppTheme::textMuted), 8);
    box(b, AppTheme::medPurple, 0, [&] {
        b.text(T(S("The Tri-Fold Vedic Medical Therapy & Karmic Debt Neutralization")), st(14.5, 700, AppTheme::gold), 2);
        b.text(T(S("Rudraksha Bio-Magnetics + Vedic Mantra Frequency + Targeted Daanam (Rina Vimochana)")),
               st(12, 600, AppTheme::goldPale), 6);
        b.text(T(S("In classical Ayur-Jyotish, physiological diseases are physical expressions of ripening subtle debts "
                   "(Sanchita Karma) encoded in D60. Wearing consecrated Rudrakshas depolarizes stressed autonomic "
                   "nerve plexuses, chanting Vedic mantras elevates the cellular electromagnetic frequency, and "
                   "performing targeted Daanam (charitable food & article offerings) directly liquidates the karmic "
                   "debt so clinical allopathic treatments become fully effective.")),
               st(12.5, 400, AppTheme::onPrimary), 2);
    }, 14);
    b.text(T(S("A. Planetary Health Remedies: D60 Status & Classical Yogas Comparative Protocol")),
           st(14, 700, AppTheme::maroon), 3);
    b.text(T(S("Each Graha evaluated by comparing outer physical dignity (D1) with root soul blueprint (D60) and active "
               "classical yogas, specifying the exact clinical reasons for Rudraksha, Mantra, and Donation.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // The order is decided by remedyOrder(), not by the list in the reading.
    for (const PlanetD1D60Comparison &c : medtab::remedyOrder(r)) {
        // Both flags come from comparing stored planet names, so they need the same spelling in
        // the comparison, in rogaKaraka and in the antardasha detail. One planet can be both and
        // then carries two badges.
        const bool roga = c.planet == r.rogaKaraka;
        const bool bhukti = c.planet == r.activeAntardashaDetail.antardashaLord;
        const medtab::VerdictStyle v = medtab::verdictStyle(c.verdictTitle);
        // Either flag replaces the verdict colour with red at an alpha of 0x80, about half, and
        // doubles the outline from 1 to 2 at the end of the call. The verdict then still shows in
        // its own chip.
        box(b, AppTheme::onPrimary, roga || bhukti ? AppTheme::withAlpha(AppTheme::medRed, 0x80) : pale(v.color, 0.4), [&] {
            std::vector<ChipSpec> badges;
            if (roga)
                badges.push_back(chip(S("⚠️ ") + T(S("ROGA KARAKA")), AppTheme::medRed, AppTheme::onPrimary));
            if (bhukti)
                badges.push_back(chip(S("⚡ ") + T(S("ACTIVE BHUKTI LORD")), AppTheme::amber, AppTheme::onPrimary));
            comparativeHeader(b, c, badges);
            d1d60Boxes(b, c, S("D1 Physical Reality (स्थूल शरीर)"), S("D60 Soul Seed (कारण शरीर)"), true);
            box(b, AppTheme::medGreenMist, 0, [&] {
                b.text(T(S("Active Classical Yogas & Health Role:")), st(12.5, 700, AppTheme::medGreenDark), 3);
                // Set when at least one yoga involves this planet. Yogas of other planets are
                // passed over, so the list being filled does not mean that this card gets a line.
                bool any = false;
                for (const YogaResult &y : r.healthYogas)
                    if (y.involvedPlanets.contains(c.planet)) {
                        any = true;
                        b.text(S("• ") + T(y.name) + S(": ") + T(y.description), st(12.5, 400, AppTheme::textBody), 2);
                    }
                // A planet in no yoga is described by its D1 house instead, so the green box is
                // never left with a bare caption.
                if (!any)
                    b.text(T(S("Governs House %1 and related physiological tissues. Functional influence operates "
                               "through standard planetary aspects and house lordship.")
                                 .arg(c.d1House)),
                           st(12.5, 400, AppTheme::textBody), 2);
            }, 10, 1, 8);
            box(b, AppTheme::amberWash, 0, [&] {
                // The verdict text is shown as stored here, whereas vipareeta() sends the same
                // field through T().
                richLine(b, S("Clinical Reason & Karmic Root: "), c.verdictText, AppTheme::textBody, 12.5);
            }, 10, 1, 8);
            box(b, AppTheme::medVioletPale, 0, [&] {
                b.text(T(S("Prescribed 3-Tier Medical Remedies (Rudraksha · Mantra · Daanam)")),
                       st(12.5, 700, AppTheme::medViolet), 5);
                b.text(S("📿 ") + T(S("1. Rudraksha Therapy: %1").arg(c.remedy.rudraksha)), st(12.5, 600), 2);
                richLine(b, S("Medical Reason & Bio-Magnetics: "), c.remedy.bioMagneticAction, AppTheme::textBody, 12);
                b.space(4);
                b.text(S("ॐ ") + T(S("2. Sovereign Healing Mantra Recitation:")), st(12.5, 600), 2);
                // The mantra passes through T() here and is set in violet italics; in vipareeta()
                // it is shown as stored.
                b.text(T(c.remedy.mantra), st(12.5, 400, AppTheme::medViolet, true), 2);
                b.text(T(S("Acoustic Pranic Reason: Sound vibrations realign cellular biophotons and dissolve subtle "
                           "emotional stress in ruled tissues.")),
                       st(12, 400, AppTheme::textMuted), 6);
                b.text(S("🌾 ") + T(S("3. Targeted Daanam (Charity to Diminish Karmic Debt):")), st(12.5, 600), 2);
                b.text(T(c.remedy.charity), st(12.5, 400, AppTheme::textBody), 4);
                box(b, AppTheme::onPrimary, 0, [&] {
                    b.text(T(S("Karmic Expiation Reason: %1").arg(c.remedy.karmicAtonement)),
                           st(12, 400, AppTheme::textMuted, true), 2);
                }, 8, 1, 2);
            }, 10, 1, 2);
        }, 12, roga || bhukti ? 2 : 1, 12);
    }
    b.text(T(S("B. Universal Sovereign Healing Mantras (महामृत्युंजय, धन्वन्तरि एवं विष्णु सहस्रनाम):")),
           st(14, 700, AppTheme::maroon), 3);
    b.text(T(S("Universal Vedic sonic vibrations that fortify cellular prana and protect life longevity across all "
               "charts.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // These mantras belong to the reading as a whole and do not depend on the planet cards above.
    for (const SacredHealingMantra &m : r.sacredMantras)
        box(b, AppTheme::amberWash, AppTheme::highlightBorder, [&] {
            b.text(T(m.name), st(13.5, 700, AppTheme::maroon), 4);
            // The Devanagari text is painted as stored and in larger type, while name, meaning and
            // prescription around it are translated.
            box(b, AppTheme::onPrimary, 0, [&] { b.text(m.devanagariText, st(14, 500, AppTheme::medBrown), 2); }, 10, 1, 6);
            b.text(T(S("Meaning: %1").arg(m.meaning)), st(12.5, 400, AppTheme::textBody), 3);
            b.text(T(S("Prescription: %1 • %2").arg(m.recitation, m.purpose)), st(12.5, 500, AppTheme::textBrown), 2);
        }, 12, 1, 10);
    b.text(T(S("C. Root Bhava Karma Seva (8th House Shamshan & 6th House Dispensary Seva):")),
           st(14, 700, AppTheme::maroon), 3);
    b.text(T(S("Direct physical action to neutralize chronic karma. Metaphysical debts require physical service to truly "
               "dissolve.")),
           st(12.5, 400, AppTheme::textMuted), 8);
    // One box per service entry: its origin, the actions as bullet lines and a closing thought. An
    // entry without actions would keep the caption above an empty list, as the caption is not tied
    // to their number.
    for (const HouseKarmaSeva &s : r.houseKarmaSevas)
        box(b, AppTheme::onPrimary, AppTheme::tileBorder, [&] {
            b.text(T(s.title), st(13.5, 700, AppTheme::maroon), 4);
            b.text(T(S("Spiritual Origin: %1").arg(s.significance)), st(12.5, 400, AppTheme::textBody), 4);
            b.text(T(S("Mandatory Karma Actions to Perform:")), st(12.5, 700, AppTheme::textBrown), 3);
            for (const QString &a : s.sevaActions)
                b.text(S("• ") + T(a), st(12.5, 400, AppTheme::textBody), 2);
            b.text(T(S("Philosophical Purport: %1").arg(s.closing)), st(12.5, 400, AppTheme::textMuted, true), 2);
        }, 12, 1, 10);
    return finish(b);
}

#undef S

} // namespace vt::medsec
