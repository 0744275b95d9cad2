/*
 * Turns values, tables and chart scenes into HTML and SVG text by plain string building, with no
 * widget or screen involved. A chart goes from chartSvg through a scene builder to svgOfScene,
 * which writes each scene item as an SVG element; document then wraps the finished body in the
 * head, the styles and an optional print script. Escaping depends on the parameter: labels,
 * values, headers and titles are escaped here, while bodies, table cells, CSS classes and extra
 * CSS go in as given, so their callers must escape them. Values that are missing or out of range
 * mostly become a dash.
 */
#include "reports/report_html.h"

#include "build_config.h"
#include "scenes/bengali_chart_scene.h"
#include "scenes/chart_input.h"
#include "scenes/north_chart_scene.h"
#include "scenes/south_chart_scene.h"

#include <QColor>
#include <cmath>

namespace vt::report {

// Works in one pass, so the ampersands it writes are not escaped again. Both kinds of quote are
// covered, which makes the result fit for attribute values as well as for text. Calling it twice
// on the same text would show the entities to the reader.
QString esc(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

// Works on UTF-16 units: five units of Devanagari become five underscores, and a character outside
// the basic plane becomes two. Slashes and dots are replaced too, so the result cannot name
// another folder. As the output is plain ASCII, the cut at 80 cannot split a character.
QString safeNamePart(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' ||
                          u == '-';
        out += keep ? c : QChar(u'_');
    }
    return out.left(80);
}

namespace {

// The limit itself is allowed, and zero takes the positive letter. With limit 90, -33.8688 gives
// "33.87° S", while 90.5 or a NaN gives the dash.
QString hemisphere(double value, double limit, QChar positive, QChar negative)
{
    if (!std::isfinite(value) || std::fabs(value) > limit)
        return QStringLiteral("—");
    return QStringLiteral("%1° %2").arg(std::fabs(value), 0, 'f', 2).arg(value < 0 ? negative : positive);
}

// HexRgb leaves the alpha out, so callers that need transparency have to write it separately, as
// paintAttrs does.
QString colour(QRgb c)
{
    return QColor::fromRgba(c).name(QColor::HexRgb);
}

// Fill/stroke attributes; alpha goes to the opacity attributes.
QString paintAttrs(QRgb fill, QRgb stroke, double strokeWidth)
{
    QString s;
    // SVG fills shapes with black when no fill is given, so a transparent fill has to be written
    // as "none". A missing stroke can simply be left out, because SVG draws none by default.
    if (qAlpha(fill) == 0)
        s += QLatin1String(" fill=\"none\"");
    else {
        s += QStringLiteral(" fill=\"%1\"").arg(colour(fill));
        // Alpha 128 gives 128 / 255, written as 0.50; a fully opaque colour needs no attribute.
        if (qAlpha(fill) < 255)
            s += QStringLiteral(" fill-opacity=\"%1\"").arg(qAlpha(fill) / 255.0, 0, 'f', 2);
    }
    if (strokeWidth > 0 && qAlpha(stroke) > 0) {
        s += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(colour(stroke)).arg(strokeWidth);
        if (qAlpha(stroke) < 255)
            s += QStringLiteral(" stroke-opacity=\"%1\"").arg(qAlpha(stroke) / 255.0, 0, 'f', 2);
    }
    return s;
}

// QString::number ignores the user's locale, so the decimal sign is a point, as SVG requires. One
// decimal is kept: 12.34 becomes "12.3".
QString num(double v)
{
    return QString::number(v, 'f', 1);
}

QString points(const QPolygonF &poly)
{
    QStringList parts;
    parts.reserve(poly.size());
    for (const QPointF &p : poly)
        parts << num(p.x()) + QLatin1Char(',') + num(p.y());
    return parts.join(QLatin1Char(' '));
}

// Widths close to the report fonts' own; the chart layouts only need them to
// place and shrink labels, and the measure needs no display.
scene::TextMeasure printMeasure()
{
    // Ten characters at 12 pixels and weight 700 measure 10 × 12 × 0.62 = 74.4 wide and 14.4 high;
    // at weight 400 the width is 68.4. The length counts UTF-16 units, so combining marks add
    // width as well.
    return [](const QString &text, double pixelSize, int weight) {
        const double per = weight >= 600 ? 0.62 : 0.57;
        return QSizeF(text.size() * pixelSize * per, pixelSize * 1.2);
    };
}

} // namespace

QString latitudeText(double latitude) { return hemisphere(latitude, 90, u'N', u'S'); }
QString longitudeText(double longitude) { return hemisphere(longitude, 180, u'E', u'W'); }

// Rounds to whole minutes and splits the absolute value, so quotient and remainder are not
// negative; the sign is added separately. 5.5 hours is 330 minutes, "UTC+05:30", and -3.5 gives
// "UTC−03:30". More than 14.5 hours either way gives the dash.
QString zoneText(double hours)
{
    if (!std::isfinite(hours) || std::fabs(hours) > 14.5)
        return QStringLiteral("—");
    const int minutes = int(std::lround(std::fabs(hours) * 60));
    return QStringLiteral("UTC%1%2:%3")
        .arg(hours < 0 ? QStringLiteral("−") : QStringLiteral("+"))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// The sign is dropped. The small 1e-7 makes up for binary rounding: a product that comes out as
// 45035.99999999 seconds counts as 45036 and prints 12° 30′ 36″, not 35″.
QString dmsText(double degree)
{
    if (!std::isfinite(degree))
        return QStringLiteral("—");
    // Cut, never rounded: 29.9999° stays in its sign as 29° 59′ 59″.
    const long total = long(std::floor(std::fabs(degree) * 3600 + 1e-7));
    return QStringLiteral("%1° %2′ %3″")
        .arg(total / 3600)
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

// The viewBox keeps the scene's own units and only the outer width and height carry the printed
// size, so no coordinate has to be rescaled. A 400 by 300 scene printed at 200 becomes 200 by 150.
QString svgOfScene(const scene::Scene &s, double printedSize)
{
    // An empty scene counts as 1 by 1, so the height ratio below never divides by zero.
    const double w = s.size.width() > 0 ? s.size.width() : 1;
    const double h = s.size.height() > 0 ? s.size.height() : 1;
    QString out = QStringLiteral("<svg class=\"chart\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %3 %4\" font-family=\"'Noto Sans','Noto Sans Devanagari',sans-serif\">")
                      .arg(num(printedSize), num(printedSize * h / w), num(w), num(h));
    // Holds the closing tag of the clip group, or stays empty without a clip, so the end of the
    // function can append it either way.
    QString clipRef;
    if (!s.clip.isEmpty()) {
        out += QStringLiteral("<defs><clipPath id=\"c\"><rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"/>"
                              "</clipPath></defs><g clip-path=\"url(#c)\">")
                   .arg(num(s.clip.x()), num(s.clip.y()), num(s.clip.width()), num(s.clip.height()),
                        num(s.clipRadius));
        clipRef = QStringLiteral("</g>");
    }
    // Comes after the clip group is opened, so the background is clipped as well, and before the
    // items, because SVG paints in document order and would otherwise cover them.
    if (qAlpha(s.background))
        out += QStringLiteral("<rect width=\"%1\" height=\"%2\"%3/>").arg(num(w), num(h), paintAttrs(s.background, 0, 0));
    // The list order is the stacking order: later items lie on top. An item type without a branch
    // here would leave no trace in the SVG, so a new one needs its own.
    for (const scene::Item &item : s.items) {
        if (const auto *l = std::get_if<scene::Line>(&item)) {
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5%6/>")
                       .arg(num(l->a.x()), num(l->a.y()), num(l->b.x()), num(l->b.y()),
                            paintAttrs(0, l->color, l->width),
                            l->dashed ? QStringLiteral(" stroke-dasharray=\"4 3\"") : QString());
        } else if (const auto *g = std::get_if<scene::Polygon>(&item)) {
            out += QStringLiteral("<polygon points=\"%1\"%2/>")
                       .arg(points(g->points), paintAttrs(g->fill, g->stroke, g->strokeWidth));
        } else if (const auto *r = std::get_if<scene::Rect>(&item)) {
            out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\"%6/>")
                       .arg(num(r->rect.x()), num(r->rect.y()), num(r->rect.width()), num(r->rect.height()),
                            num(r->radius), paintAttrs(r->fill, r->stroke, r->strokeWidth));
        } else if (const auto *c = std::get_if<scene::Circle>(&item)) {
            out += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"%4/>")
                       .arg(num(c->centre.x()), num(c->centre.y()), num(c->radius),
                            paintAttrs(c->fill, c->stroke, c->strokeWidth));
        } else if (const auto *p = std::get_if<scene::Path>(&item)) {
            out += QStringLiteral("<polyline points=\"%1\"%2%3/>")
                       .arg(points(p->points), paintAttrs(0, p->color, p->width),
                            p->dashed ? QStringLiteral(" stroke-dasharray=\"4 3\"") : QString());
        } else if (const auto *t = std::get_if<scene::Text>(&item)) {
            // The starting values are those of CenterLeft, which is why its case does nothing. The
            // other cases change only what differs, and the position itself is passed on unmoved
            // because SVG does the alignment.
            QString anchor = QStringLiteral("start");
            QString baseline = QStringLiteral("central");
            double y = t->pos.y();
            switch (t->anchor) {
            case scene::Anchor::TopLeft: baseline = QStringLiteral("hanging"); break;
            case scene::Anchor::TopCenter: anchor = QStringLiteral("middle"); baseline = QStringLiteral("hanging"); break;
            case scene::Anchor::Center: anchor = QStringLiteral("middle"); break;
            case scene::Anchor::BaselineLeft: baseline = QStringLiteral("alphabetic"); break;
            case scene::Anchor::CenterLeft: break;
            case scene::Anchor::CenterRight: anchor = QStringLiteral("end"); break;
            }
            // All nine values go into one arg call, which fills the places in a single pass. With
            // chained calls, a label containing "%1" could be taken for a placeholder.
            out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" font-weight=\"%4\" text-anchor=\"%5\" "
                                  "dominant-baseline=\"%6\" fill=\"%7\"%8>%9</text>")
                       .arg(num(t->pos.x()), num(y), num(t->pixelSize), QString::number(t->weight), anchor, baseline,
                            colour(t->color), t->italic ? QStringLiteral(" font-style=\"italic\"") : QString(),
                            esc(t->text));
        }
    }
    out += clipRef + QStringLiteral("</svg>");
    return out;
}

QString chartSvg(ChartDrawing style, int ascSign, std::optional<double> ascLongitude,
                 const QMap<int, QList<Planet>> &houseMap, const QString &label, double printedSize)
{
    // Without an ascendant sign no house has a sign: no chart is drawn, rather
    // than one counted from Aries.
    if (ascSign < 1 || ascSign > 12)
        return QStringLiteral("<div class=\"no-chart\">—</div>");
    // The layout is always computed at this side length and then scaled by svgOfScene, so label
    // placement does not change with the printed size.
    constexpr double kSide = 400;
    ChartInput input;
    input.ascSign = ascSign;
    input.ascLongitude = ascLongitude;
    input.houseMap = houseMap;
    input.label = label;
    // The chart labels are requested in English whatever the report language is.
    const auto labels = chart::ChartLabels::forLanguage(QStringLiteral("en"));
    scene::Scene s;
    switch (style) {
    case ChartDrawing::North: s = NorthChartScene::buildScene(input, kSide, labels.planets, printMeasure()); break;
    case ChartDrawing::South: s = SouthChartScene::buildScene(input, kSide, labels, printMeasure()); break;
    case ChartDrawing::Bengali: s = BengaliChartScene::buildScene(input, kSide, labels, printMeasure()); break;
    }
    return svgOfScene(s, printedSize);
}

namespace {

// The class names are shared with the functions below: "sheet" with page, "grid" and "k" with
// detailsGrid, "badge" with badge. Each sheet starts a new printed page, except one that is the
// first child, which would otherwise leave a blank page before it. Rows and cards are not split
// across pages, and the header group setting repeats table headings on each page. The
// colour-adjust rule asks the browser to print backgrounds.
const char *kBaseCss = R"CSS(
*{box-sizing:border-box}
html{-webkit-print-color-adjust:exact;print-color-adjust:exact}
body{margin:20px;font-family:'Noto Serif','Noto Serif Devanagari','Noto Sans Devanagari',serif;color:#2b0008;background:#fffdf8;font-size:11pt;line-height:1.45}
h1,h2,h3{font-family:'Noto Sans','Noto Sans Devanagari',sans-serif;color:#7a1212;margin:0 0 6px}
h1{font-size:20pt;letter-spacing:1px}
h2{font-size:14pt;border-bottom:2px solid #d4a017;padding-bottom:3px;margin-top:14px}
h3{font-size:12pt;margin-top:10px}
.banner{text-align:center;border:2px solid #8b1a1a;border-radius:8px;padding:12px;background:#fff4e0;margin-bottom:12px}
.banner .inv{color:#b45309;font-size:11pt}
.banner .sub{color:#5b3a29;font-size:11pt}
.grid{display:grid;grid-template-columns:max-content 1fr;gap:3px 14px;margin:6px 0}
.grid .k{font-weight:700;color:#5b3a29}
table{border-collapse:collapse;width:100%;margin:6px 0;font-size:10pt}
th{background:#8b1a1a;color:#fff;text-align:left;padding:4px 6px}
td{border-bottom:1px solid #e8d8c0;padding:3px 6px;vertical-align:top}
tr{break-inside:avoid}
thead{display:table-header-group}
.badge{display:inline-block;border-radius:4px;padding:0 5px;font-size:9pt;font-weight:700;background:#8b1a1a;color:#fff}
.retro{background:#dc2626}
.muted{color:#6b5a4a;font-size:9.5pt}
.box{border:1px solid #d4a017;border-left:5px solid #8b1a1a;border-radius:6px;padding:8px 12px;background:#fffaf0;margin:8px 0}
.centre{text-align:center}
svg.chart{display:block;margin:6px auto}
.footer{margin-top:16px;text-align:center;color:#6b5a4a;font-size:9pt;border-top:1px solid #e8d8c0;padding-top:6px}
.sheet{break-before:page}
.sheet:first-child{break-before:auto}
.card{break-inside:avoid}
@media print{body{margin:0;background:#fff}}
)CSS";

// Added only for A4 frames. The bottom margin is wider than the others and carries the page
// counter.
const char *kA4Css = R"CSS(
@page{size:A4;margin:12mm 12mm 16mm 12mm;@bottom-center{content:"Page " counter(page) " of " counter(pages);font-family:'Noto Sans',sans-serif;font-size:8pt;color:#6b5a4a}}
)CSS";

} // namespace

QString document(const DocumentFrame &frame, const QString &body)
{
    QString html;
    html.reserve(body.size() + 4096);
    // The numbered places are filled by number, not by position: the language is the third
    // argument although its place comes first in the text.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%3\"><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                           "<meta name=\"generator\" content=\"%1\"><title>%2</title><style>")
                .arg(esc(programLine()), esc(frame.title), esc(frame.lang));
    html += QLatin1String(kBaseCss);
    if (frame.a4)
        html += QLatin1String(kA4Css);
    // Follows the base rules, so at equal specificity the caller's CSS wins. It is inserted
    // unescaped, like the body.
    html += frame.extraCss;
    html += QStringLiteral("</style></head><body>");
    html += body;
    // A negative delay leaves the script out. Zero still waits for the load event and then prints
    // as soon as the timer runs, so fonts and layout are not cut short. An exception from print is
    // swallowed and the page stays readable.
    if (frame.printDelayMs >= 0)
        html += QStringLiteral("<script>window.addEventListener('load',function(){setTimeout(function(){"
                               "try{window.print();}catch(e){}},%1);});</script>")
                    .arg(frame.printDelayMs);
    html += QStringLiteral("</body></html>\n");
    return html;
}

QString page(const QString &inner, const QString &cssClass)
{
    // The content is appended, not passed through arg, so percent signs in it are left alone.
    return QStringLiteral("<section class=\"sheet%1\">").arg(cssClass.isEmpty() ? QString() : QLatin1Char(' ') + cssClass) +
           inner + QStringLiteral("</section>");
}

// Headers are plain text and get escaped; cells are ready HTML, so they can hold badges or charts
// and must arrive escaped. No rows gives a table with just its heading, and row lengths are not
// compared with the headers.
QString table(const QStringList &headers, const QList<QStringList> &rowsHtml, const QString &cssClass)
{
    QString t = cssClass.isEmpty() ? QStringLiteral("<table><thead><tr>")
                                   : QStringLiteral("<table class=\"%1\"><thead><tr>").arg(cssClass);
    for (const QString &h : headers)
        t += QStringLiteral("<th>") + esc(h) + QStringLiteral("</th>");
    t += QStringLiteral("</tr></thead><tbody>");
    for (const QStringList &row : rowsHtml) {
        t += QStringLiteral("<tr>");
        for (const QString &cell : row)
            t += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        t += QStringLiteral("</tr>");
    }
    return t + QStringLiteral("</tbody></table>");
}

QString detailsGrid(const QList<std::pair<QString, QString>> &labelValue)
{
    QString g = QStringLiteral("<div class=\"grid\">");
    for (const auto &[label, value] : labelValue)
        g += QStringLiteral("<div class=\"k\">%1</div><div>%2</div>").arg(esc(label), esc(value));
    return g + QStringLiteral("</div>");
}

QString signEnglish(int sign)
{
    // Out-of-range numbers move to the nearest end: 0 reads as sign 1 and 13 as sign 12. Callers
    // that must tell an unknown sign apart have to check first, as chartSvg does.
    return signNameOfNumber(std::clamp(sign, 1, 12));
}

QString signDevanagari(int sign)
{
    static const char16_t *names[] = {u"मेष", u"वृषभ", u"मिथुन", u"कर्क", u"सिंह", u"कन्या",
                                      u"तुला", u"वृश्चिक", u"धनु", u"मकर", u"कुम्भ", u"मीन"};
    // The clamp also keeps the index within 0 to 11; sign 4 reads entry 3.
    return QString::fromUtf16(names[std::clamp(sign, 1, 12) - 1]);
}

QString programLine()
{
    return QStringLiteral("Veltrana %1").arg(QLatin1String(build::kVersion));
}

} // namespace vt::report

namespace vt::report {

// An empty or blank code counts as "1". An unknown code gives the dash, so no report names an
// ayanamsa that was not chosen.
QString ayanamsaName(const QString &code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("1") || c.isEmpty())
        return QStringLiteral("Lahiri (Chitra Paksha)");
    if (c == QLatin1String("2"))
        return QStringLiteral("Raman");
    if (c == QLatin1String("3"))
        return QStringLiteral("Krishnamurti (KP)");
    return QStringLiteral("—");
}

QString orDash(const QString &text)
{
    // Trimming serves the test only; text that has content comes back with its blanks.
    return text.trimmed().isEmpty() ? QStringLiteral("—") : text;
}

QString birthMomentText(const std::optional<BirthMoment> &birth, const KundliInput &input)
{
    // Date and time fall back separately, so a missing date with a known time reads "— at"
    // followed by the time.
    return orDash(birthDateShown(birth, input)) + QStringLiteral(" at ") + orDash(birthTimeShown(birth, input));
}

} // namespace vt::report

namespace vt::report {

QString labelled(const QString &label, const QString &value)
{
    return QStringLiteral("<p><b>%1</b> %2</p>").arg(esc(label), esc(value));
}

QString badge(const QString &text, const QString &cssClass)
{
    // The text is escaped but the class is not. Text "R" with class "retro" gets the two classes
    // "badge retro", so the second colour rule overrides the first.
    return QStringLiteral("<span class=\"badge%1\">%2</span>")
        .arg(cssClass.isEmpty() ? QString() : QLatin1Char(' ') + cssClass, esc(text));
}

// Groups the planets by house for chartSvg, keeping their order within a house. A house already
// set from 1 to 12 is used as it is; only otherwise is it counted from the sign.
QMap<int, QList<Planet>> houseMapOf(const QList<Planet> &planets, int ascSign)
{
    // An invalid ascendant counts houses from sign 1. This matters only for planets without a
    // house of their own.
    const int asc = (ascSign >= 1 && ascSign <= 12) ? ascSign : 1;
    QMap<int, QList<Planet>> map;
    for (int h = 1; h <= 12; ++h)
        map[h];
    for (const Planet &p : planets) {
        if (chart::isOuterPlanet(p.name))
            continue;
        int house = p.house;
        if (house < 1 || house > 12) {
            // With neither a usable house nor a usable sign the planet is left out, since any
            // place given to it would be invented.
            if (p.signNo < 1 || p.signNo > 12)
                continue;
            // Ascendant 10 and sign 2 give (2 - 10 + 12) % 12 + 1 = 5, the fifth sign counted from
            // 10 inclusive. Adding 12 keeps the left side positive, because the remainder of a
            // negative number is negative in C++.
            house = ((p.signNo - asc + 12) % 12) + 1;
        }
        map[house] << p;
    }
    return map;
}

} // namespace vt::report
