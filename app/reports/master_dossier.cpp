/*
 * Builds the horoscope dossier as one HTML document meant for A4 printing. masterDossierHtml runs
 * through the include flags of the print configuration, collects the sheets each page function
 * returns, joins them, numbers them and hands the result to document() with the style sheet. The
 * page functions read the same Ctx, ask an engine for its results where they need one, and wrap
 * their content with framed(), which supplies header, footer and watermark. Headers and footers
 * carry a placeholder until the end, because the page total is known only once the whole body is
 * joined. Titles, labels and chart data are escaped where they enter the markup, while content
 * blocks travel as finished HTML and must not be escaped again.
 */
#include "reports/master_dossier.h"

#include "reports/birth_particulars.h"
#include "reports/dossier_pages.h"
#include "reports/lal_kitab_report.h"
#include "reports/report_html.h"
#include "services/karma_alignment_engine.h"
#include "services/local_kundli_calculator.h"
#include "services/medical_astrology_service.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/astro_doshas.h"
#include "utils/astro_remedies.h"
#include "utils/astro_shadbala.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/astro_yogas.h"
#include "scenes/chart_input.h"

namespace vt::report {

namespace {

// Keep this text plain ASCII: masterDossierHtml reads it with fromLatin1, which would turn each
// byte of a multi-byte character into a character of its own. A sheet is a flex column, so the
// footer's margin-top:auto pushes it to the bottom of a short page. In print the minimum height
// drops to 0, and the later, more specific rule gives the cover and certificate 255mm back. The
// last sheet drops its page break so that no blank page follows it.
const char *kDossierCss = R"CSS(
@page{size:A4;margin:8mm 10mm}
body{font-size:8.5pt;line-height:1.42;margin:0;background:#e7e2da;font-family:'Noto Sans','Noto Sans Devanagari','Noto Sans Gurmukhi',sans-serif}
.page{position:relative;width:210mm;min-height:250mm;margin:10px auto;padding:7mm 9mm;background:#fffdf8;box-shadow:0 2px 8px #0003;break-after:page;display:flex;flex-direction:column;overflow:hidden}
.page:last-of-type{break-after:auto}
@media print{body{background:#fff}.page{margin:0;box-shadow:none;width:auto;padding:6mm 8mm;min-height:0}.no-print{display:none}}
.watermark{position:absolute;left:50%;top:50%;width:440px;height:440px;transform:translate(-50%,-50%);opacity:.032;pointer-events:none}
.page-header{display:flex;justify-content:space-between;border-bottom:1.5px solid #aa8043;padding-bottom:3px;margin-bottom:6px;color:#5b3a29;font-size:7.5pt}
.ph-brand{font-weight:700;color:#7a1212}
.page-footer{margin-top:auto;display:flex;justify-content:space-between;border-top:1px solid #aa8043;padding-top:3px;color:#6b5a4a;font-size:7pt}
.content-body{flex:1}
.chapter-badge{display:inline-block;background:#7a1212;color:#fff;border-radius:10px;padding:1px 9px;font-size:7.5pt}
.chapter-title{font-size:16pt;margin:4px 0 0}
.chapter-subtitle{color:#6b5a4a;margin:0 0 6px}
.section-title{font-weight:700;color:#7a1212;margin:8px 0 3px;font-size:10pt}
.data-table th{background:#7a1212}
.remedies td:nth-child(3){width:28%}
.dignity td{white-space:nowrap}
.data-table tr:nth-child(even) td{background:#fbf3e4}
.grid-2{display:grid;grid-template-columns:1fr 1fr;gap:8px}
.grid-4{display:grid;grid-template-columns:repeat(4,1fr);gap:6px}
.metric-card{border:1px solid #e0cfa8;border-radius:6px;padding:5px 8px;background:#fff}
.metric-label{font-size:6.8pt;text-transform:uppercase;color:#8a6d3b;letter-spacing:.4px}
.metric-val{font-weight:700;font-size:10pt}
.callout-box{border-left:4px solid #d4a017;background:#fffaf0;padding:6px 10px;margin:6px 0;border-radius:4px}
.callout-title{font-weight:700;color:#7a1212}
.varga-pair-card{display:flex;gap:10px;align-items:flex-start;border:1px solid #e0cfa8;border-radius:6px;padding:6px;margin:6px 0;break-inside:avoid}
.cover{justify-content:center;text-align:center;background:linear-gradient(#fff8e8,#fdf0d5)}
.cover h1{font-size:22pt;color:#7a1212;margin:6px 0}
.cover-centre{font-size:18pt;font-weight:700;color:#561b1d;margin-top:8px}
.cover-badge{display:inline-block;margin:14px auto 4px;background:#561b1d;color:#ffd54f;border-radius:12px;padding:3px 14px;font-weight:700;letter-spacing:1px}
.cover-sub{color:#475569;margin:0 0 16px}
.cover-box{border:1.5px solid #aa8043;border-radius:8px;padding:10px 14px;text-align:left;background:#fffdf8;max-width:160mm;margin:0 auto}
.page.cover{border:3.5px double #aa8043;justify-content:space-evenly}
@media print{.page.cover,.page.certificate{min-height:255mm}}
.print-actions{position:fixed;top:10px;right:10px;z-index:5}
.print-actions button{background:#7a1212;color:#fff;border:0;border-radius:6px;padding:8px 14px;font-weight:700;cursor:pointer}
.present{color:#b91c1c;font-weight:700}.absent{color:#047857;font-weight:700}
.grid-3{display:grid;grid-template-columns:repeat(3,1fr);gap:6px}
.metric-cap{font-size:7pt;color:#6b5a4a}
.callout-box.highlight{border-left-color:#561b1d;background:#fdf3e7}
.callout-box.green{border-left-color:#27ae60;background:#f0fdf4}
.callout-box ul{margin:3px 0;padding-left:16px}
.varga-cell{border:1px solid #e0cfa8;border-radius:6px;padding:5px;background:#fff;break-inside:avoid;text-align:center}
.vc-head{display:flex;justify-content:space-between;align-items:center;font-size:8pt}
.lagna-badge{background:#561b1d;color:#fff;border-radius:8px;padding:0 6px;font-size:7pt}
.vc-theme{font-size:6.8pt;color:#6b5a4a;height:11px;overflow:hidden;white-space:nowrap;text-overflow:ellipsis;text-align:left}
.vc-foot{font-size:7pt;text-align:left}
.no-chart{height:155px;display:flex;align-items:center;justify-content:center;color:#6b5a4a;font-size:18pt}
.certificate{border:3.5px double #aa8043;background:#fffcf3;text-align:center;justify-content:center}
.cert-om{font-size:30pt;color:#aa8043}.cert-centre{font-size:20pt;font-weight:700;color:#561b1d}
.cert-dept{letter-spacing:1px;color:#475569;font-size:8pt}.cert-rule{width:120px;height:2px;background:#aa8043;margin:8px auto}
.cert-badge{display:inline-block;background:#561b1d;color:#ffd54f;border-radius:12px;padding:3px 14px;font-weight:700;margin:10px auto}
.cert-name{font-size:24pt;font-weight:700;color:#380005;margin:8px 0}
.cert-text{max-width:150mm;margin:8px auto;text-align:justify}
.cert-verify{display:flex;justify-content:space-between;align-items:center;border-top:1.5px dashed #aa8043;border-bottom:1.5px dashed #aa8043;padding:8px 4px;margin:14px 0;text-align:left}
.cert-seal{width:150px;height:150px;padding:12px;box-sizing:border-box;border:2px dashed #aa8043;border-radius:75px;display:flex;flex-direction:column;justify-content:center;text-align:center;font-size:7.5pt;color:#561b1d}
.cert-seal span{font-size:18pt}
.cert-close{display:flex;justify-content:space-between;align-items:flex-end;text-align:left;font-size:7.5pt;gap:20px}
.anchors{columns:2;column-gap:12px;font-size:7.6pt}.anchors p{margin:1px 0;break-inside:avoid}
.compact{font-size:7.8pt}.compact p{margin:3px 0}.compact ul{margin:2px 0}
.audit{border:1px solid #86efac;background:#f0fdf4;border-radius:6px;padding:4px 7px;font-size:7.6pt;break-inside:avoid}
.audit.malefic{border-color:#f87171;background:#fef2f2}
.audit-deity{display:inline-block;border-radius:8px;padding:0 6px;color:#fff;background:#15803d;font-size:7pt}
.audit.malefic .audit-deity{background:#b91c1c}
.cert-sign{text-align:center;min-width:45mm}.cert-line{border-top:1px solid #1e293b;margin-bottom:3px}
)CSS";

// The drawing has a 500 by 500 view box, and the watermark class scales it to 440px and centres
// it. That class positions it absolutely, so it needs the positioned .page around it and takes no
// room in the sheet's flex column.
const char *kWatermark =
    "<svg class=\"watermark\" viewBox=\"0 0 500 500\" fill=\"none\" stroke=\"#aa8043\"><circle cx=\"250\" cy=\"250\" "
    "r=\"230\" stroke-width=\"2\"/><circle cx=\"250\" cy=\"250\" r=\"215\" stroke-dasharray=\"4,4\"/><circle cx=\"250\" "
    "cy=\"250\" r=\"160\" stroke-width=\"1.5\"/><circle cx=\"250\" cy=\"250\" r=\"90\" stroke-width=\"1.5\"/><circle "
    "cx=\"250\" cy=\"250\" r=\"30\" stroke-width=\"1.5\"/><line x1=\"20\" y1=\"250\" x2=\"480\" y2=\"250\"/><line x1=\"250\" "
    "y1=\"20\" x2=\"250\" y2=\"480\"/><line x1=\"87\" y1=\"87\" x2=\"413\" y2=\"413\"/><line x1=\"413\" y1=\"87\" x2=\"87\" "
    "y2=\"413\"/><polygon points=\"250,50 423,350 77,350\"/><polygon points=\"250,450 423,150 77,150\"/></svg>";

} // namespace

namespace dossier {

// Gives the drawing as ready markup, which framed and coverPage insert unescaped. The text is read
// as Latin-1, so it has to stay plain ASCII like the style sheet.
QString watermark()
{
    return QLatin1String(kWatermark);
}

// Stands for "Page n of total" until the whole document is assembled.
const QString kPageMark = QStringLiteral("\uE000page\uE000");

// Wraps one sheet's content in the common header, chapter heading and footer. The badge, section,
// title and subtitle are plain text and are escaped here, so a caller that escapes them first
// would print entities such as &amp; literally. The content goes in as it is and must already be
// valid HTML with its data escaped. With nameInHeader false the running header shows the section
// alone, without the native's name.
QString framed(const Ctx &c, const QString &chapterBadge, const QString &section, const QString &title,
               const QString &subtitle, const QString &content, bool nameInHeader)
{
    // The ten values go in through a single arg call, which fills the markers in one pass. A
    // percent sign followed by a digit inside the content, the name or the watermark therefore
    // stays text. The page mark is %4 and appears twice, once in the header and once in the
    // footer, and numberPages later replaces both.
    const AstrologerProfile &p = c.config.profile;
    return QStringLiteral("<section class=\"page\">%1<div class=\"page-header\"><span class=\"ph-brand\">%2</span><span>%3"
                          "</span><span>%4</span></div><div class=\"content-body\"><span class=\"chapter-badge\">%5</span>"
                          "<h1 class=\"chapter-title\">%6</h1><p class=\"chapter-subtitle\">%7</p>%8</div><div "
                          "class=\"page-footer\"><span>%9</span><span>%10</span><span>%4</span></div>"
                          "</section>")
        .arg(watermark(), esc(p.center),
             esc(nameInHeader ? orDash(c.input.name) + QStringLiteral(" • ") + section : section), kPageMark,
             esc(chapterBadge), esc(title), esc(subtitle), content,
             esc(contactLine(p, false)), esc(programLine()));
}

// Replaces the page marks sheet by sheet once the body is complete. It finds sheets by the literal
// opening of their section tag, so a page function must begin its sheet with exactly that text,
// and no inner section may use a class beginning with "page". The match is a prefix, so "page
// cover" counts too: the cover carries no mark of its own, yet with it in front the next sheet
// reads "Page 2 of 30" in a dossier of 30.
QString numberPages(const QString &body)
{
    static const QString start = QStringLiteral("<section class=\"page");
    const qsizetype total = body.count(start);
    QString out;
    // A mark is 6 characters and "Page 12 of 34" is 13, so a framed sheet with two marks grows by
    // 14. The 64 spare characters per sheet let the output be built without growing the buffer
    // again.
    out.reserve(body.size() + 64 * total);
    qsizetype from = body.indexOf(start);
    // Without any sheet there is nothing to number, and the body is returned unchanged. This is
    // also what happens to the empty body of a configuration with all sections switched off.
    if (from < 0)
        return body;
    // Text in front of the first sheet is copied as it stands, and a mark in it would not be
    // replaced.
    out += body.left(from);
    for (qsizetype n = 1; from >= 0; ++n) {
        // The search starts behind the current opening tag, as starting at from would find the
        // same sheet again and the loop would never advance.
        const qsizetype next = body.indexOf(start, from + start.size());
        // A sheet runs up to the next opening tag. For the last one indexOf gives -1, and a length
        // of -1 makes mid take everything to the end, so text after the last sheet is kept as
        // well.
        QString sheet = body.mid(from, next < 0 ? -1 : next - from);
        out += sheet.replace(kPageMark, QStringLiteral("Page %1 of %2").arg(n).arg(total));
        from = next;
    }
    return out;
}

// Makes one labelled value card. All three arguments are plain text and are escaped here, so
// callers pass raw values, as particularsPages does with the deity and symbol. An empty caption
// leaves its line out instead of printing an empty one.
QString metric(const QString &label, const QString &value, const QString &caption)
{
    return QStringLiteral("<div class=\"metric-card\"><div class=\"metric-label\">%1</div><div class=\"metric-val\">%2</div>%3"
                          "</div>")
        .arg(esc(label), esc(orDash(value)),
             caption.isEmpty() ? QString() : QStringLiteral("<div class=\"metric-cap\">%1</div>").arg(esc(caption)));
}

// Makes a titled box. The title is plain text and is escaped, whereas html is inserted as markup,
// so the caller has to escape any chart data in it. A given extra class is joined with a space:
// "highlight" yields class="callout-box highlight", which the style sheet's combined selector
// needs.
QString callout(const QString &title, const QString &html, const QString &extraClass)
{
    return QStringLiteral("<div class=\"callout-box%1\"><div class=\"callout-title\">%2</div>%3</div>")
        .arg(extraClass.isEmpty() ? QString() : QLatin1Char(' ') + extraClass, esc(title), html);
}

} // namespace dossier

namespace {

using dossier::Ctx;
using dossier::framed;
using dossier::metric;

// The cover's title and subtitle in the report language where the dossier
// has them (Hindi, Punjabi), else in English.
std::pair<QString, QString> coverTitles(const QString &language)
{
    // The titles are returned as plain text and escaped by coverPage; the English ones hold an
    // ampersand that relies on this. Only the exact codes "hi" and "pa" match, so a longer code
    // such as "hi-IN" would get the English pair.
    if (language == QLatin1String("hi"))
        return {QStringLiteral("सम्पूर्ण जीवन जन्मपत्रिका महादस्तावेज"),
                QStringLiteral("प्रामाणिक पराशरी षोडशवर्ग (D1-D60), कृष्णमूर्ति पद्धति, अष्टकवर्ग एवं वैदिक उपचार संहिता")};
    if (language == QLatin1String("pa"))
        return {QStringLiteral("ਸੰਪੂਰਣ ਜੀਵਨ ਜਨਮ ਕੁੰਡਲੀ ਮਹਾਂ ਦਸਤਾਵੇਜ਼"),
                QStringLiteral("ਪ੍ਰਮਾਣਿਕ ਪਰਾਸ਼ਰੀ ਸ਼ੋਡਸ਼ਵਰਗ (D1-D60), ਕ੍ਰਿਸ਼ਨਮੂਰਤੀ ਪੱਧਤੀ ਅਤੇ ਵੈਦਿਕ ਉਪਾਅ")};
    return {QStringLiteral("Master Life Horoscope & Comprehensive Vedic Dossier"),
            QStringLiteral("Classical Parashari Shodashvarga (D1-D60), Krishnamurti Paddhati, Ashtakavarga & Ayur-Jyotish")};
}

// The astrologer's name, registration number and contact, each line only
// where it is filled in; nothing at all when none is.
QString astrologerBlock(const AstrologerProfile &p)
{
    // The lines collected here are finished HTML, escaped one at a time as they are added. Only
    // that way can they be joined with a line break tag at the end without the tag itself being
    // escaped.
    QStringList lines;
    if (!p.name.trimmed().isEmpty())
        lines << QStringLiteral("<b>%1</b>").arg(esc(p.name.trimmed()));
    // Trimming decides whether the line appears and also what is printed, so a field holding only
    // blanks counts as empty and brings no bare "Registration No.:" label with it.
    if (!p.regNo.trimmed().isEmpty())
        lines << esc(QStringLiteral("Registration No.: ") + p.regNo.trimmed());
    const QString contact = contactLine(p, true);
    if (!contact.isEmpty())
        lines << esc(contact);
    // Returning an empty string, not an empty div, keeps the 30px top margin off the cover when
    // the profile is blank.
    return lines.isEmpty() ? QString()
                           : QStringLiteral("<div style=\"margin-top:30px\">%1</div>").arg(lines.join(QStringLiteral("<br>")));
}

// Writes its own section instead of using framed(), since the cover has no running header, footer
// or chapter badge. The opening tag still starts with the text numberPages looks for, so the cover
// counts as a sheet. All data fields are escaped here; the watermark and the astrologer block
// arrive as finished markup.
QString coverPage(const Ctx &c)
{
    const AstrologerProfile &p = c.config.profile;
    const auto [title, subtitle] = coverTitles(c.config.language);
    // Only Hindi has its own box title. A Punjabi cover takes its title and subtitle from
    // coverTitles but shows the English heading here, and the field labels below are the same in
    // every language.
    const QString boxTitle = c.config.language == QLatin1String("hi") ? QStringLiteral("जातक विवरण (Native Credentials)")
                                                                      : QStringLiteral("Client Astrological Profile");
    // The birth place falls back to the input's place only when the optional birthPlace holds no
    // value. A birthPlace that is set but empty is kept and goes on to orDash. The preset is shown
    // in capitals, so "quick" prints as "QUICK EDITION".
    return QStringLiteral("<section class=\"page cover\">%1<div class=\"muted\">&#2384; || श्री गणेशाय नमः ||</div><div "
                          "class=\"cover-centre\">%2</div><div class=\"cover-badge\">%3 EDITION • VEDIC DOSSIER</div><h1>%4"
                          "</h1><p class=\"cover-sub\">%5</p><div class=\"cover-box\"><div class=\"callout-title\">%6</div>"
                          "<div class=\"grid-2\"><div><b>Name / नाम:</b> %7</div><div><b>Gender / लिंग:</b> %8</div><div><b>Date "
                          "of Birth:</b> %9</div><div><b>Time of Birth:</b> %10</div><div><b>Place of Birth:</b> %11</div><div>"
                          "<b>Coordinates:</b> %12</div><div><b>Timezone:</b> %13</div><div><b>Ayanamsa:</b> %14</div></div>"
                          "</div>%15</section>")
        .arg(dossier::watermark(), esc(p.center), esc(c.config.preset.toUpper()), esc(title), esc(subtitle), esc(boxTitle),
             esc(orDash(c.input.name)), esc(orDash(c.input.gender)), esc(orDash(birthDateShown(c.birth, c.input))),
             // One call: a "%1" in a name stays text instead of taking a later field's place.
             esc(orDash(birthTimeShown(c.birth, c.input))), esc(orDash(c.input.birthPlace.value_or(c.input.place))),
             esc(latitudeText(c.input.latitude) + QStringLiteral(", ") + longitudeText(c.input.longitude)),
             esc(zoneText(c.input.timezone)), esc(ayanamsaName(c.input.ayanamsa)), astrologerBlock(p));
}

// The letter's closing: the astrologer's name and centre where given.
QString signOff(const AstrologerProfile &p)
{
    // Name and centre are judged after trimming, and each brings its own leading line break. With
    // both blank, the closing phrase stands alone with no empty lines under it.
    const QString name = p.name.trimmed(), centre = p.center.trimmed();
    QString who;
    if (!name.isEmpty())
        who += QStringLiteral("<br><b>%1</b>").arg(esc(name));
    if (!centre.isEmpty())
        who += QStringLiteral("<br>%1").arg(esc(centre));
    return QStringLiteral("<div style=\"margin-top:14px\">Blessings in Divine Light,%1</div>").arg(who);
}

// Lays out the welcome letter as a single framed sheet. The native's name is the only chart data
// in the body, and the sign-off takes the astrologer from the profile.
QString letterPage(const Ctx &c)
{
    const AstrologerProfile &p = c.config.profile;
    // The texts arrive as narrow literals holding Devanagari, so they have to be read with
    // fromUtf8; a Latin-1 conversion would garble them. Both are escaped, which means a pillar
    // text cannot contain markup.
    auto pillar = [](const char *title, const char *text) {
        return QStringLiteral("<div class=\"metric-card\"><div class=\"callout-title\">%1</div><div>%2</div></div>")
            .arg(esc(QString::fromUtf8(title)), esc(QString::fromUtf8(text)));
    };
    // The arg call binds tighter than the plus signs, so the name is filled into the first literal
    // alone. The pillars and later sections are appended afterwards and are never scanned for
    // markers.
    return framed(
        c, QStringLiteral("Chapter 1"), QStringLiteral("Welcome & Spiritual Invocation"),
        QStringLiteral("Astrologer's Welcome & Spiritual Invocation"),
        QStringLiteral("Blessings, cosmic orientation, and philosophical framework of the natal dossier"),
        QStringLiteral("<div class=\"callout-box centre\"><b>यत्पिण्डे तद्ब्रह्माण्डे • यद्ब्रह्माण्डे तत्पिण्डे</b><br><i>\"As is the "
                       "human body, so is the cosmic universe; as is the cosmic universe, so is the human body.\"</i></div>"
                       "<p>Dear %1,</p><p>Welcome to your natal dossier. The pages that follow set out the sky as it stood at "
                       "the moment of your birth, computed afresh for your date, time and place, and read in the tradition "
                       "that Maharshi Parashara and the ancient sages handed down. A horoscope is not a verdict written in "
                       "stone: it is a map of the karma the soul has gathered over many lives (Sanchita Karma) and of the "
                       "portion that unfolds in this one (Prarabdha Karma). Knowing its seasons lets you meet each of them "
                       "with awareness, effort and grace. Where a value could not be calculated for your chart, the page "
                       "shows a dash rather than a guess.</p>")
                .arg(esc(orDash(c.input.name))) +
            QStringLiteral("<div class=\"section-title\">The Four Pillars of Human Existence (Purusharthas)</div><p>Your "
                           "horoscope is evaluated through the four eternal goals of life:</p><div class=\"grid-2\">") +
            pillar("1. Dharma (धर्माचरण)", "Houses 1, 5 and 9 govern character, merit and the righteous path that gives "
                                           "life its purpose.") +
            pillar("2. Artha (अर्थोपार्जन)", "Houses 2, 6 and 10 govern wealth, work and the means by which a life is "
                                            "sustained.") +
            pillar("3. Kama (इच्छापूर्ति)", "Houses 3, 7 and 11 govern desire, partnership and the fulfilment of wishes.") +
            pillar("4. Moksha (आत्ममुक्ति)", "Houses 4, 8 and 12 govern inner peace, transformation and the liberation of "
                                            "the soul.") +
            QStringLiteral("</div><div class=\"section-title\">Guidance for Reading This Dossier</div><ul><li><b>Planetary "
                           "Periods (Dashas):</b> the timeline shows when each promise of the chart ripens; read a house "
                           "together with the period of its lord.</li><li><b>Divisional Refinements (Vargas):</b> the "
                           "divisional charts refine the birth chart for each area of life; a planet strong in both is "
                           "doubly reliable.</li><li><b>Holistic Remedial Science:</b> remedies support effort and conduct; "
                           "take them up with faith and moderation, and never in place of medical, legal or financial "
                           "advice.</li></ul>") +
            signOff(p));
}

// Returns two sheets: the Avakhada cards with the panchang table, and the birth star page. The
// values come ready-made as text in BirthParticulars, where a long dash stands for a value that
// could not be worked out; the helpers below test for that very character.
QStringList particularsPages(const Ctx &c, const BirthParticulars &b)
{
    // Adapts metric() to literal labels and captions. The Devanagari in the labels needs the UTF-8
    // conversion, while the value goes in raw, because metric() does the escaping.
    auto card = [](const char *label, const QString &value, const char *caption) {
        return metric(QString::fromUtf8(label), value, QString::fromUtf8(caption));
    };
    // Adds the tail only to a known value. A tithi of "—" stays a single dash instead of becoming
    // "— (…)" with a paksha behind it. The comparison is exact, so the dash has to be the same
    // character that BirthParticulars carries.
    auto pair = [](const QString &v, const QString &tail) { return v == QStringLiteral("—") ? v : v + tail; };
    // Yields the four cells of one table row: label, value, label, value. The cells leave here as
    // finished HTML, so the loop below can join them with cell tags without escaping. Any tail
    // added by pair() is escaped together with its value.
    auto row = [](const char *l1, const QString &v1, const char *l2, const QString &v2) {
        return QStringList{QStringLiteral("<b>%1</b>").arg(esc(QString::fromUtf8(l1))), esc(orDash(v1)),
                           QStringLiteral("<b>%1</b>").arg(esc(QString::fromUtf8(l2))), esc(orDash(v2))};
    };
    QString panchang = QStringLiteral("<table class=\"data-table\"><tbody>");
    // Joining with a closing and an opening cell tag covers the gaps between the four cells; the
    // outer tags added before and after close the row. A row of another length would still be
    // valid HTML but would break the column grid.
    for (const QStringList &r :
         {row("Tithi (तिथि):", pair(b.tithi, QStringLiteral(" (%1)").arg(b.paksha)), "Vaar (वार / Day):",
              pair(b.weekday, QStringLiteral(" (Day Lord: %1)").arg(b.dayLord))),
          row("Nakshatra (नक्षत्र):", pair(b.nakshatra, QStringLiteral(" • Pada %1").arg(b.nakshatraPada)), "Yoga (योग):",
              b.yoga),
          row("Karana (करण):", b.karana, "Sunrise / Sunset:", QStringLiteral("%1 / %2").arg(b.sunrise, b.sunset))})
        panchang += QStringLiteral("<tr><td>") + r.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
    panchang += QStringLiteral("</tbody></table>");

    // The eight cards are split into two grids of four to match the four columns of grid-4. The
    // panchang table and the callout follow as finished markup.
    const QString page1 = framed(
        c, QStringLiteral("Chapter 2 • Section A"), QStringLiteral("Avakhada Chakra & Natal Panchang"),
        QStringLiteral("Avakhada Chakra & Panchang Fundamentals"),
        QStringLiteral("Core astronomical and elemental coordinates at the exact moment of birth"),
        QStringLiteral("<div class=\"section-title\">Avakhada Chakra (अवकहड़ा चक्र)</div><p>The Avakhada Chakra classifies the "
                       "native's temperament, constitution and instinctive nature from the Moon's sign and birth star, the "
                       "placements that matchmaking and muhurta also read.</p><div class=\"grid-4\">") +
            card("Varna (वर्ण)", b.varna, "Social & spiritual orientation") +
            card("Vashya (वश्य)", b.vashya, "Natural magnetic influence") +
            card("Yoni (योनि)", b.yoni, "Animal biological archetype") + card("Gana (गण)", b.gana, "Temperament & vibration") +
            QStringLiteral("</div><div class=\"grid-4\" style=\"margin-top:6px\">") +
            card("Nadi (नाड़ी)", b.nadi, "Ayurvedic nervous meridian") + card("Tara (तारा)", b.tara, "Birth star karmic category") +
            card("Sign Lord (राशीश)", b.rashiLord, "Chandra Rashi ruling planet") +
            card("Nakshatra Lord", b.nakshatraLord, "Subconscious karmic driver") +
            QStringLiteral("</div><div class=\"section-title\">Natal Panchang at Birth (पञ्चाङ्ग विवरण)</div>") + panchang +
            dossier::callout(
                QStringLiteral("Panchang Significance & Elemental Balance"),
                QStringLiteral("<ul><li><b>Tithi — Water (Jala):</b> the lunar day governs the emotional tide, "
                               "relationships and the nourishment of the mind.</li><li><b>Vaar — Fire (Agni):</b> the "
                               "weekday and its lord govern vitality, drive and the energy one brings to action.</li><li><b>"
                               "Nakshatra — Air (Vayu):</b> the birth star governs thought, longevity and the direction of "
                               "the life force.</li><li><b>Yoga — Ether (Akasha):</b> the union of Sun and Moon governs the "
                               "subtle harmony between body and spirit.</li><li><b>Karana — Earth (Prithvi):</b> the "
                               "half-day governs work, practical effort and the fruit of one's deeds.</li></ul>")));

    // These two are escaped here because they go straight into paragraph markup through arg. The
    // title and the metric cards below take the raw b.nakshatra and b.nakshatraPada, since
    // framed() and metric() escape for themselves.
    const QString nak = esc(b.nakshatra), pada = esc(b.nakshatraPada);
    // "Pada " is put in front of a known pada only, so a missing one shows as a lone dash in the
    // card. The two arg calls belong to separate literals: the first fills the star into the
    // persona text, the second fills pada and star into the closing section.
    const QString page2 = framed(
        c, QStringLiteral("Chapter 2 • Section B"), QStringLiteral("Nakshatra In-Depth Archetype"),
        QStringLiteral("Birth Nakshatra Archetype: ") + b.nakshatra,
        QStringLiteral("Esoteric symbolism, ruling deity, psychological instincts, and soul mission"),
        QStringLiteral("<div class=\"grid-3\">") + metric(QStringLiteral("Presiding Deity"), b.nakshatraDeity) +
            metric(QStringLiteral("Sacred Symbol"), b.nakshatraSymbol) +
            metric(QStringLiteral("Nakshatra Pada"), b.nakshatraPada == QStringLiteral("—")
                                                         ? b.nakshatraPada
                                                         : QStringLiteral("Pada ") + b.nakshatraPada) +
            QStringLiteral("</div><div class=\"section-title\">Cosmic Character & Behavioral Persona</div><p>The Moon "
                           "stood in <b>%1</b> at birth. The birth star shapes the native's instinctive responses, the "
                           "way feelings are processed and the habits that return under pressure; its presiding deity "
                           "shows the power the native can draw on, and its symbol the form in which that power is best "
                           "expressed. Read together with the Moon's sign and house, it describes the inner life more "
                           "intimately than any other single factor of the chart.</p>")
                .arg(nak) +
            dossier::callout(
                QStringLiteral("Core Archetypal Traits & Gifts"),
                QStringLiteral("<ul><li><b>Leadership & Enterprise:</b> the star's deity marks the field in which initiative "
                               "comes naturally and others willingly follow.</li><li><b>Intellectual Acumen:</b> its lord "
                               "colours the way the mind gathers, weighs and applies knowledge.</li><li><b>Emotional "
                               "Resilience:</b> its symbol shows how the native recovers from loss and steadies the heart."
                               "</li><li><b>Spiritual Affinity:</b> its gana and nadi point to the practices that quieten "
                               "the mind most readily.</li></ul>")) +
            QStringLiteral("<div class=\"section-title\">Pada Analysis & Navamsha Sub-Influence</div><p>The Moon occupies "
                           "<b>Pada %1</b> of %2. Each pada is one navamsha, a quarter of the star that falls in its own "
                           "navamsha sign, so the pada refines the star's promise: it shows which of the star's qualities "
                           "ripen in marriage and in the later half of life, and is read with the navamsha chart (D9) of "
                           "chapter 7.</p>")
                .arg(pada, nak));
    return {page1, page2};
}

// The Parashari dignity of a body in a sign; the ascendant row is the Lagna.
std::pair<QString, QString> dignityOf(const QString &name, int sign, bool isAscendant)
{
    // Sign numbers run from 1 for Aries to 12 for Pisces. A 0 in own2 means the body rules a
    // single sign, and it can never match because the lookup runs only for signs 1 to 12.
    struct D {
        const char *name;
        int exalt, debil, own1, own2;
    };
    // Some entries name the same sign twice, and the order of the tests below decides the label.
    // Mercury has 6 as both exaltation and own sign, so sign 6 reads "Exalted" and sign 3 "Own
    // Sign". Ketu's only own sign is its exaltation sign 8, so it is never labelled with its own
    // sign.
    static const D table[] = {{"Sun", 1, 7, 5, 0},      {"Moon", 2, 8, 4, 0},    {"Mars", 10, 4, 1, 8},
                              {"Mercury", 6, 12, 3, 6}, {"Jupiter", 4, 10, 9, 12}, {"Venus", 12, 6, 2, 7},
                              {"Saturn", 7, 1, 10, 11}, {"Rahu", 2, 8, 11, 0},   {"Ketu", 8, 2, 8, 0}};
    // An unreadable sign number skips the table altogether and is sorted out by the fallbacks
    // below.
    if (sign >= 1 && sign <= 12)
        for (const D &d : table) {
            // Names match without regard to case but must otherwise be the table's English names.
            // A body that is not found falls through to the later returns.
            if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) != 0)
                continue;
            // Exaltation is tested before debility and own sign, and the first match returns at
            // once. Moving this test behind the own-sign test would turn Mercury in 6 and Ketu in
            // 8 into "Own Sign". The second string of the pair is the text colour used in the
            // table.
            if (sign == d.exalt)
                return {QStringLiteral("Exalted (उच्च)"), QStringLiteral("#27ae60")};
            if (sign == d.debil)
                return {QStringLiteral("Debilitated (नीच)"), QStringLiteral("#c0392b")};
            if (sign == d.own1 || sign == d.own2)
                return {QStringLiteral("Own Sign (स्वक्षेत्री)"), QStringLiteral("#2980b9")};
        }
    // The table has no ascendant entry, so the ascendant arrives here after an unsuccessful
    // lookup. The test stands before the range check, which means the row keeps its Lagna label
    // even when the sign could not be read.
    if (isAscendant)
        return {QStringLiteral("Lagna (लग्न)"), QStringLiteral("#561b1d")};
    if (sign < 1 || sign > 12)
        return {QStringLiteral("—"), QStringLiteral("#1e293b")};
    // Reached by a valid sign that matched none of the three tests. Sun in 3 ends here, and so do
    // Uranus, Neptune and Pluto in whichever sign they stand, because the table does not list
    // them.
    return {QStringLiteral("Neutral (सम)"), QStringLiteral("#1e293b")};
}

// Lists the ascendant and the planets in a fixed order and cuts the list after the seventh row
// into two sheets. The cut goes by position, not by name: with a complete chart Ascendant to Venus
// fill the first sheet and Saturn opens the second, while a missing body moves later ones up.
QStringList planetPages(const Ctx &c)
{
    // The order of the rows in both tables. Names are compared exactly, including case, and a name
    // not found here is placed after Pluto.
    static const QStringList order{"Ascendant", "Sun",    "Moon", "Mars", "Mercury", "Jupiter", "Venus",
                                   "Saturn",    "Rahu",   "Ketu", "Uranus", "Neptune", "Pluto"};
    struct Body {
        Planet p;
        bool asc;
    };
    // The flag travels with the planet so that the ascendant row can be recognised later, without
    // comparing names again when the dignity is chosen.
    QList<Body> bodies;
    Planet a;
    a.name = QStringLiteral("Ascendant");
    a.signNo = c.chart.ascendantSignNo;
    a.degree = c.chart.ascendantDegree;
    const bool ascOk = a.signNo >= 1 && a.signNo <= 12 && std::isfinite(a.degree);
    a.fullDegree = ascOk ? (a.signNo - 1) * 30.0 + a.degree : 0.0;
    // The ascendant stands in the first house by definition, so this is fixed and does not depend
    // on the chart's data.
    a.house = 1;
    bodies << Body{a, true};
    // The chart's planet list may hold an ascendant entry of its own. It is left out because the
    // row built above already stands for it, and keeping both would print the Lagna twice.
    for (const Planet &p : c.chart.planets)
        if (!chart::isAscendantEntry(p.name))
            bodies << Body{p, false};
    // An unknown name gets rank 13, the size of the list, one more than Pluto's 12, which sends it
    // to the end.
    auto rank = [&](const Body &b) {
        const qsizetype i = order.indexOf(b.p.name);
        return i < 0 ? order.size() : i;
    };
    // The stable sort matters for unknown names: they share the same rank and so keep the order in
    // which the chart lists them.
    std::stable_sort(bodies.begin(), bodies.end(), [&](const Body &x, const Body &y) { return rank(x) < rank(y); });

    // Builds the table for a slice of the sorted bodies. mid() shortens a slice that reaches past
    // the end, so a count larger than what remains is allowed and a short list gives fewer rows.
    // withCombust decides whether the [C] mark is written at all.
    auto rowsOf = [&](qsizetype from, qsizetype count, bool withCombust) {
        QList<QStringList> rows;
        for (const Body &b : bodies.mid(from, count)) {
            const Planet &p = b.p;
            const bool signOk = p.signNo >= 1 && p.signNo <= 12;
            // The longitude is rebuilt from sign and degree: sign 2 at 10° gives 1 × 30 + 10 =
            // 40°. Without a valid sign both texts become dashes. The pada keeps this calculated
            // value even when the name is replaced just below by the chart's own nakshatra.
            auto [nak, pada] = signOk ? nakshatraAndPada((p.signNo - 1) * 30.0 + p.degree)
                                      : std::pair{QStringLiteral("—"), QStringLiteral("—")};
            // The calculator's own nakshatra where it gave one.
            if (signOk && !p.nakshatra.trimmed().isEmpty())
                nak = p.nakshatra;
            // The ascendant flag goes along so that the row is labelled as the Lagna and does not
            // end up as "Neutral".
            const auto [dignity, colour] = dignityOf(p.name, p.signNo, b.asc);
            // From here on the name is markup: the planet's name is escaped once, and the
            // bracketed marks are then appended as coloured spans. Escaping the finished string
            // would show the tags on the page.
            QString name = QStringLiteral("<b>%1</b>").arg(esc(p.name));
            if (p.isRetrograde)
                name += QStringLiteral(" <span style=\"color:#c0392b\">[R]</span>");
            if (withCombust && p.isCombust)
                name += QStringLiteral(" <span style=\"color:#e67e22\">[C]</span>");
            // The cells are finished HTML in the order of the seven column titles passed to
            // table() below; adding or moving a cell means changing that header too. Sign and
            // longitude depend on a valid sign number, whereas the house is checked separately, so
            // a planet can show a house and still have dashes elsewhere.
            rows << QStringList{name,
                                signOk ? esc(QStringLiteral("%1 (%2)").arg(signNameOfNumber(p.signNo)).arg(p.signNo))
                                       : QStringLiteral("—"),
                                signOk ? esc(dmsText(p.degree)) : QStringLiteral("—"),
                                p.house >= 1 && p.house <= 12 ? QStringLiteral("House %1").arg(p.house) : QStringLiteral("—"),
                                esc(nak), pada == QStringLiteral("—") ? pada : QStringLiteral("Pada ") + esc(pada),
                                QStringLiteral("<b style=\"color:%1\">%2</b>").arg(colour, esc(dignity))};
        }
        return table({"Celestial Body", "Zodiac Sign", "Longitude (DMS)", "Bhava", "Nakshatra", "Pada", "Parashari Dignity"},
                     rows, QStringLiteral("data-table dignity"));
    };
    // Takes rows 0 to 6. The ayanamsa is named in the subtitle because the sidereal longitudes on
    // this sheet depend on it.
    const QString page1 = framed(
        c, QStringLiteral("Chapter 3 • Section A"), QStringLiteral("Planetary Longitudes & Dignity Table • Part 1"),
        QStringLiteral("Planetary Longitudes & Dignity Table"),
        QStringLiteral("Sidereal positions of this chart, computed with the %1 ayanamsa").arg(ayanamsaName(c.input.ayanamsa)),
        rowsOf(0, 7, true) +
            dossier::callout(
                QStringLiteral("Key Ephemeris Annotations"),
                QStringLiteral("<p><b>[R] Retrograde (Vakri):</b> the planet appears to move backwards against the zodiac; "
                               "its results turn inward and often arrive after a delay or a second attempt.</p><p><b>[C] "
                               "Combust (Asta):</b> the planet stands too close to the Sun; its significations are "
                               "overshadowed by the Sun's and need conscious support.</p><p><b>Dignity Spectrum:</b> Exalted "
                               "100 % • Moolatrikona 85 % • Own Sign 75 % • Friendly 50 % • Neutral 35 % • Enemy 20 % • "
                               "Debilitated 10 % (the classical scale of a planet's capacity to give its results).</p>")));
    // Starts at row 7 and passes the full list size as the count, which is more than can remain;
    // mid() trims it, so unknown bodies at the end are included too.
    const QString page2 = framed(
        c, QStringLiteral("Chapter 3 • Section B"), QStringLiteral("Outer Planets, Nodes & Lagna Details • Part 2"),
        QStringLiteral("Shadow Planets (Chhaya Grahas) & Outer Orbits"),
        QStringLiteral("Nodal vortex analysis (Rahu-Ketu), modern outer celestial bodies, and Ascendant degree"),
        rowsOf(7, bodies.size(), false) +
            dossier::callout(QStringLiteral("The Rahu-Ketu Karmic Axis"),
                             QStringLiteral("<p>Rahu and Ketu are the two points where the Moon's path crosses the Sun's. "
                                            "They always stand opposite each other and move backwards through the zodiac. "
                                            "Rahu shows the hunger the soul has come to explore in this life, Ketu the "
                                            "mastery it brings from the past; the houses they occupy mark the axis along "
                                            "which the native learns to balance worldly ambition with detachment.</p>")));
    return {page1, page2};
}

// The birth-chart styles of the configuration; "auto" follows the report
// language's tradition.
QList<ChartDrawing> chartStyles(const QString &key, const QString &language)
{
    // An explicit style wins over the language. The result is a list because chartsPages prints
    // one sheet for each style in it.
    if (key == QLatin1String("north"))
        return {ChartDrawing::North};
    if (key == QLatin1String("south"))
        return {ChartDrawing::South};
    if (key == QLatin1String("east"))
        return {ChartDrawing::Bengali};
    // Everything except "all" that was not matched above, "auto" and unknown keys alike, comes in
    // here and is decided by the language: "bn" gives the Bengali drawing, and "ta", "te", "kn"
    // and "ml" the southern one.
    if (key != QLatin1String("all")) {
        if (language == QLatin1String("bn"))
            return {ChartDrawing::Bengali};
        if (QStringList{"ta", "te", "kn", "ml"}.contains(language))
            return {ChartDrawing::South};
    }
    // Both "all" and a language without an entry above end here. An "auto" report in Hindi or
    // English therefore gets three chart sheets.
    return {ChartDrawing::North, ChartDrawing::South, ChartDrawing::Bengali};
}

// Draws the birth chart once per chosen style, one sheet each. The Lagna text and the house map
// are the same for all styles, so they are worked out once before the loop.
QStringList chartsPages(const Ctx &c)
{
    struct Style {
        const char *key, *title, *subtitle;
    };
    // The rows are picked by the numeric value of ChartDrawing, so they must stay in the order
    // North, South, Bengali of that enumeration. Inserting or moving a row would put the wrong
    // title over a drawing.
    static const Style styles[] = {
        {"NORTH", "North Indian Diamond Chart (उत्तर भारतीय कुण्डली)",
         "Classic houses-fixed diamond geometry favored in North India, displaying bhavas 1 to 12 in counter-clockwise order "
         "with shifting zodiac signs."},
        {"SOUTH", "South Indian Fixed Zodiac Chart (दक्षिण भारतीय कुण्डली)",
         "Traditional signs-fixed square geometry favored in South India (Tamil Nadu, Andhra, Karnataka, Kerala) with "
         "clockwise house progression."},
        {"EAST", "East Indian / Bengali Cross Chart (পূর্ব ভারতীয় / বাংলা কুণ্ডলী)",
         "Traditional 3x3 diagonal cross geometry favored in Bengal, Assam, and Odisha with fixed signs and prominent central "
         "Lagna."}};
    const int asc = c.chart.ascendantSignNo;
    const bool ascOk = asc >= 1 && asc <= 12;
    // Checked apart from the sign: with a readable sign and an unusable degree, the text still
    // names the Lagna and its lord and shows a dash for the degree only. The isfinite test is
    // needed for positive infinity, which would pass the comparison with zero.
    const bool degOk = std::isfinite(c.chart.ascendantDegree) && c.chart.ascendantDegree >= 0;
    // Becomes callout markup, so sign and lord are escaped inside it while the bold tags stay. The
    // sign-dependent lookups are made only when ascOk holds, so signNameOfNumber and signLord are
    // not asked about a number outside 1 to 12.
    const QString insight =
        ascOk ? QStringLiteral("The native's Ascendant (Lagna) is <b>%1</b> at degree <b>%2°</b>. The Lagna Lord is <b>%3</b>, "
                               "whose placement and strength colour the whole chart: every house is read from the Lagna, "
                               "and its lord carries the native's vitality through each period of life.")
                    .arg(esc(signNameOfNumber(asc)),
                         degOk ? QString::number(c.chart.ascendantDegree, 'f', 2) : QStringLiteral("—"), esc(signLord(asc)))
              : esc(QStringLiteral("The ascendant of this chart could not be read, so no Lagna or Lagna Lord is stated."));
    const auto map = c.chart.planetHouseMap();
    QStringList pages;
    // The sheet is produced even when the ascendant is unreadable: a dash in a box of fixed height
    // takes the drawing's place, and chartSvg is not called.
    for (ChartDrawing d : chartStyles(c.config.chartStyle, c.config.language)) {
        const Style &st = styles[int(d)];
        pages << framed(c, QStringLiteral("Chapter 4 • Chart Presentation"),
                        QStringLiteral("Natal D1 Chart • ") + QLatin1String(st.key), QString::fromUtf8(st.title),
                        QString::fromUtf8(st.subtitle),
                        QStringLiteral("<div class=\"centre\">%1</div>").arg(ascOk ? chartSvg(d, asc, c.chart.ascendantLongitude(), map, QStringLiteral("D1"), 300)
                                                                                  : QStringLiteral("<div class=\"no-chart\">—</div>")) +
                            dossier::callout(QStringLiteral("Lagna & Planetary Distribution Insights"), insight));
    }
    return pages;
}

// Puts two divisional charts on a sheet, each with its drawing beside its reading. The 16 keys
// give 8 sheets, beginning with D1 and D2 and ending with D45 and D60.
QStringList vargaPages(const Ctx &c)
{
    QStringList pages;
    const QStringList &keys = shodashvargaKeys();
    for (int i = 0; i < keys.size(); i += 2) {
        QString body;
        // The second bound protects an odd number of keys, where the last sheet would hold one
        // chart instead of reading past the list.
        for (int j = i; j < i + 2 && j < keys.size(); ++j) {
            const VargaAnalysisResult a = AstroVargaAnalysisEngine::analyzeVarga(c.chart, keys[j]);
            QString lines;
            // At most four predictions are printed, which limits the height of a card so that two
            // fit on a sheet. mid() copes with a shorter list, and an empty one simply leaves no
            // lines.
            for (const QString &l : a.predictions.mid(0, 4))
                lines += QStringLiteral("<p>• %1</p>").arg(esc(l));
            // The drawing is passed as %1 in the same call as the texts, so percent signs in the
            // SVG are not taken for markers. Each division uses its own ascendant and house map
            // from the analysis, not those of the birth chart.
            body += QStringLiteral("<div class=\"varga-pair-card\">%1<div><div class=\"section-title\">%2 %3</div><p "
                                   "class=\"muted\">%4 • Varga Lagna: %5</p>%6</div></div>")
                        .arg(chartSvg(ChartDrawing::North, a.ascendantSign, a.ascLongitude, a.houseMap, keys[j], 230), esc(keys[j]),
                             esc(a.vargaName), esc(a.theme), esc(signEnglish(a.ascendantSign)), lines);
        }
        pages << framed(c, QStringLiteral("Chapter 7 • Divisional Harmonics"), QStringLiteral("Shodashvarga"), QStringLiteral("The Sixteen Divisional Charts"),
                        QStringLiteral("Each division read from its own ascendant"), body);
    }
    return pages;
}

// Produces three sheets: the shadbala table, the bindu matrix, and the directional guide built
// from the same bindu totals. All three pass false as the last argument of framed(), so their
// headers show the section without the native's name.
QStringList strengthPages(const Ctx &c)
{
    QList<QStringList> rows;
    const QList<PlanetShadbala> shadbala = AstroShadbala::calculate(c.chart);
    // Points into the shadbala list instead of copying an entry. The list is const and lives until
    // the function ends, so the pointer stays valid; a change that modified or shortened the life
    // of the list would leave it dangling.
    const PlanetShadbala *strongest = nullptr;
    for (const PlanetShadbala &s : shadbala) {
        // The ten cells follow the ten column titles given to table() further down. The single
        // strengths are written with one decimal, and the total and the required minimum with two,
        // so that the two rupa figures can be compared closely.
        rows << QStringList{QStringLiteral("<b>%1</b>").arg(esc(s.planet)), QString::number(s.sthana, 'f', 1),
                            QString::number(s.dig, 'f', 1), QString::number(s.kala, 'f', 1),
                            QString::number(s.cheshta, 'f', 1), QString::number(s.naisargika, 'f', 1),
                            QString::number(s.drik, 'f', 1), QString::number(s.totalRupas(), 'f', 2),
                            QString::number(s.requiredRupas, 'f', 2), esc(s.ratingLabel())};
        // The comparison is strict, so of two planets with equal rupas the one listed first is
        // kept.
        if (!strongest || s.totalRupas() > strongest->totalRupas())
            strongest = &s;
    }
    // With an empty result the pointer is still null, and the box shows a dash instead of reading
    // through it.
    const QString rankOne =
        strongest ? QStringLiteral("<p><b>%1</b> holds the most rupas of this chart (%2). As the prime powerhouse of the "
                                   "horoscope it can bring great worldly and spiritual achievements in its own dasha and "
                                   "antardasha periods.</p>")
                        .arg(esc(strongest->planet), QString::number(strongest->totalRupas(), 'f', 2))
                  : QStringLiteral("<p>—</p>");
    const QString page1 = framed(
        c, QStringLiteral("Chapter 8 • Section A"), QStringLiteral("Shadbala Six-Fold Strength"),
        QStringLiteral("Shadbala (षड्बल) Six-Fold Planetary Strength"),
        QStringLiteral("Six-fold strength in virupas and rupas against each graha's required minimum"),
        table({"Graha", "Sthana", "Dig", "Kala", "Cheshta", "Naisargika", "Drik", "Total (Rupas)", "Required", "Rating"}, rows,
              QStringLiteral("data-table")) +
            QStringLiteral("<div class=\"grid-2\">") +
            dossier::callout(QStringLiteral("Understanding the 6 Balas"),
                             QStringLiteral("<ul><li><b>Sthana Bala:</b> Positional strength (exaltation, own sign, kendra)."
                                            "</li><li><b>Dig Bala:</b> Directional strength (Jupiter/Mercury in 1st, "
                                            "Sun/Mars in 10th).</li><li><b>Kaala Bala:</b> Temporal strength (day/night, "
                                            "lunar phase).</li><li><b>Cheshta Bala:</b> Motional velocity and retrograde "
                                            "strength.</li><li><b>Naisargika Bala:</b> Natural fixed brightness.</li><li>"
                                            "<b>Drik Bala:</b> Aspectual strength received from benefics.</li></ul>")) +
            dossier::callout(QStringLiteral("Rank #1 Planet (Shadbala Adhipati)"), rankOne) + QStringLiteral("</div>"),
        false);

    // The per-planet tables are calculated once and the sign totals derived from them, so the
    // matrix and the directional guide rest on the same figures.
    const AshtakvargaCalculator av = AshtakvargaCalculator::fromChart(c.chart);
    const QList<PlanetBav> bavs = av.calculateBAVs();
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(bavs);
    QStringList header{QStringLiteral("Sign (राशि)")};
    // Header and rows both loop over bavs, which keeps each planet's column under its name
    // whatever planets the calculator returns. The first and last columns, sign and total, are
    // added around that loop in both places.
    for (const PlanetBav &b : bavs)
        header << b.planet;
    header << QStringLiteral("SAV Total");
    QList<QStringList> signRows;
    // s is the zero-based index into the bindu arrays, while sign names and printed numbers count
    // from 1, hence the s + 1. Index 0 is printed as sign 1.
    for (int s = 0; s < 12; ++s) {
        QStringList row{QStringLiteral("<b>%1. %2</b>").arg(s + 1).arg(esc(signEnglish(s + 1)))};
        for (const PlanetBav &b : bavs)
            row << QString::number(b.bindus[s]);
        // The limit belongs to the upper side: 27 bindus are printed red as "Weak" and 28 green as
        // "Strong". The callout under the table explains the same figure, so the two have to
        // change together.
        row << (sav[s] < 28 ? QStringLiteral("<b style=\"color:#c0392b\">%1 (Weak)</b>").arg(sav[s])
                            : QStringLiteral("<b style=\"color:#27ae60\">%1 (Strong)</b>").arg(sav[s]));
        signRows << row;
    }
    const QString page2 = framed(
        c, QStringLiteral("Chapter 8 • Section B"), QStringLiteral("Ashtakavarga (BAV & SAV) Bindu Matrix"),
        QStringLiteral("Ashtakavarga (अष्टकवर्ग) Bindu Matrix"),
        QStringLiteral("Bhinna Ashtakavarga (BAV) of 7 planets & Sarvashtakavarga (SAV) distribution across 12 signs"),
        table(header, signRows, QStringLiteral("data-table")) +
            dossier::callout(QStringLiteral("The 28-Bindu Parashari Benchmark"),
                             QStringLiteral("<p>Twenty-eight Sarvashtakavarga bindus mark the equilibrium of a sign. Signs "
                                            "holding 28 to 36 bindus are reservoirs of fortune: the transits of the slow "
                                            "planets through them bring success and support. Signs with fewer than 28 "
                                            "bindus call for patience, steady effort and remedial discipline while the "
                                            "great planets pass through them.</p>")),
        false);

    // Adds the totals of three signs given by their numbers from 1 to 12, subtracting one to reach
    // the array. For East the signs 1, 5 and 9 read sav[0], sav[4] and sav[8]; with 28, 30 and 25
    // bindus the card shows "83 Bindus".
    auto dir = [&](const char *label, int a, int b, int d, const char *caption) {
        return metric(QString::fromUtf8(label), QStringLiteral("%1 Bindus").arg(sav[a - 1] + sav[b - 1] + sav[d - 1]),
                      QString::fromUtf8(caption));
    };
    // The four calls cover each of the 12 signs exactly once, so the four cards together add up to
    // the whole of sav. The sign numbers also stand in the labels and have to agree with the
    // arguments.
    const QString page3 = framed(
        c, QStringLiteral("Chapter 8 • Section C"), QStringLiteral("Ashtakavarga Directional Transit Guide"),
        QStringLiteral("Ashtakavarga Directional & Transit Guide"),
        QStringLiteral("Strategic vastu alignments, career relocation, and planetary transit forecasting"),
        QStringLiteral("<div class=\"section-title\">Directional Strength Profile (Dig-Bala Matrix)</div><div "
                       "class=\"grid-4\">") +
            dir("East (पूर्व - 1, 5, 9)", 1, 5, 9, "Dharma & vitality") +
            dir("South (दक्षिण - 2, 6, 10)", 2, 6, 10, "Artha & career") +
            dir("West (पश्चिम - 3, 7, 11)", 3, 7, 11, "Kama & trade") +
            dir("North (उत्तर - 4, 8, 12)", 4, 8, 12, "Moksha & peace") +
            QStringLiteral("</div><div class=\"section-title\">How to Leverage Ashtakavarga in Daily Life</div>") +
            dossier::callout(QStringLiteral("1. Saturn & Jupiter Transit Forecasting"),
                             QStringLiteral("<p>Transiting Saturn protects and builds in the signs where it holds 4 or "
                                            "more bindus of its own Bhinnashtakavarga; there its discipline bears fruit. "
                                            "Transiting Jupiter brings growth and auspicious milestones as it passes "
                                            "through the houses that hold 30 or more Sarvashtakavarga bindus.</p>")),
        false);
    return {page1, page2, page3};
}

QStringList yogaPages(const Ctx &c)
{
    const QList<YogaResult> yogas = AstroYogas::calculateYogas(c.chart);
    // Four yogas fill a printed sheet; the engine lists the strongest first
    // and four sheets hold the sixteen strongest.
    constexpr int kPerPage = 4, kPages = 4;
    // Caps the list at 4 × 4 = 16. With 23 yogas 16 are shown on four sheets, and with 6 all are
    // shown on two sheets holding four and two.
    const qsizetype shown = std::min<qsizetype>(yogas.size(), kPerPage * kPages);
    // The subtitle mentions the cut only when something was left out, so the reader of 23 yogas
    // learns that 16 are printed. The count given first is always that of the full result.
    const QString subtitle =
        yogas.size() > shown ? QStringLiteral("%1 yogas found by the yoga engine; the %2 strongest are set out here")
                                   .arg(yogas.size())
                                   .arg(shown)
                             : QStringLiteral("%1 yogas found by the yoga engine").arg(yogas.size());
    QStringList pages;
    // Raising the limit to at least 1 makes the loop run once for an empty result, so the chapter
    // still gets a sheet for the notice below.
    for (qsizetype i = 0; i < std::max<qsizetype>(shown, 1); i += kPerPage) {
        QString body;
        // The length is also limited by what is left of the shown part: for 6 yogas the second
        // round takes 6 - 4 = 2. The chained arg calls fill the lowest markers still open, so they
        // must stay in this order, with name and category first, then strength, then description
        // and formula.
        for (const YogaResult &y : yogas.mid(i, std::min<qsizetype>(kPerPage, shown - i)))
            body += QStringLiteral("<div class=\"callout-box\"><div class=\"callout-title\">%1 <span class=\"muted\">(%2 • "
                                   "Strength %3%)</span></div><p>%4</p><p class=\"muted\">Formula: %5</p></div>")
                        .arg(esc(y.name), esc(y.category))
                        .arg(y.strength)
                        .arg(esc(y.description), esc(y.formula));
        if (yogas.isEmpty())
            body = QStringLiteral("<p>No classical yoga of the engine's list is formed in this chart.</p>");
        pages << framed(c, QStringLiteral("Chapter 11"), QStringLiteral("Yogas"), QStringLiteral("Classical Yogas of This Chart"),
                        subtitle, body);
    }
    return pages;
}

// Sorts the engine's findings onto two sheets, doshas of the birth chart first, Kalsarpa and Sade
// Sati second. Both sheets are always returned, and a sheet without findings still carries its
// general advice. The clock goes to the engine because Sade Sati is stated for the date of
// printing.
QStringList doshaPages(const Ctx &c, const Clock &clock)
{
    QString natal, transit;
    for (const DoshaResult &d : AstroDoshas::calculateDoshas(c.chart, clock)) {
        // Decides the colour only: "Possible" is shown in the same red as "Present", and any other
        // status in green. The status word itself is printed as the engine gave it.
        const bool present = d.status == QLatin1String("Present") || d.status == QLatin1String("Possible");
        // The choice depends on the engine's exact spelling. A name beginning with "Kalsarpa"
        // matches whatever follows it, "Sade Sati" has to match in full, and any other name goes
        // to the first sheet.
        const bool second = d.name.startsWith(QLatin1String("Kalsarpa")) || d.name == QLatin1String("Sade Sati");
        (second ? transit : natal) +=
            QStringLiteral("<div class=\"callout-box\"><div class=\"callout-title\">%1 — <span class=\"%2\">%3</span> "
                           "<span class=\"muted\">%4</span></div><p>%5</p></div>")
                .arg(esc(d.name), present ? QStringLiteral("present") : QStringLiteral("absent"), esc(d.status),
                     esc(d.severity), esc(d.description));
    }
    const QString page1 = framed(
        c, QStringLiteral("Chapter 12 • Section A"), QStringLiteral("Dosha Diagnostics & Mitigations"),
        QStringLiteral("Dosha Diagnostics: Manglik & Pitra Dosha"),
        QStringLiteral("As the dosha engine finds them for this chart"),
        natal + dossier::callout(QStringLiteral("Prescribed Mitigation for Ancestral Harmony (general advice)"),
                                 QStringLiteral("<p>Practise Surya Namaskar daily at dawn and offer water to the rising Sun "
                                                "from a copper vessel mixed with red sandalwood and kumkum. On Amavasya (the "
                                                "New Moon) offer meals to cows or to needy elders in the name of the "
                                                "ancestors.</p>")));
    const QString page2 = framed(
        c, QStringLiteral("Chapter 12 • Section B"), QStringLiteral("Kaal Sarp Yoga & Shani Sade Sati Transit"),
        QStringLiteral("Kaal Sarp Yoga & Shani Sade Sati Status"),
        QStringLiteral("Nodal axis alignment from the birth chart; Sade Sati at the date of printing"),
        transit +
            dossier::callout(QStringLiteral("Myth vs. Reality of Kaal Sarp"),
                             QStringLiteral("<p>Where it is formed, Kaal Sarp is no curse but a high-energy vortex along the "
                                            "nodal axis, shared by many leaders and creators. It tends to bring hurdles "
                                            "early in life and a marked elevation in its second half, once the native "
                                            "has learnt to work with focus rather than against the current.</p>")) +
            dossier::callout(QStringLiteral("Remedial Guard for Saturn Transit (general advice)"),
                             QStringLiteral("<p>Light a mustard oil lamp under a Peepal tree on Saturday evenings, and "
                                            "recite the Hanuman Chalisa or the Dasharatha Shani Stotram.</p>")));
    return {page1, page2};
}

// Prints one sheet for each mahadasha, with its antardashas as rows. The periods and the running
// flags come from the calculation passed in; nothing is worked out from the current date here.
QStringList dashaPages(const Ctx &c, const VimshottariCalculationResult &v)
{
    QStringList pages;
    // Without periods a single sheet explains the gap, so the chapter does not silently vanish
    // from a dossier that asked for it.
    if (v.mahadashas.isEmpty()) {
        pages << framed(c, QStringLiteral("Chapter 13 • 100-Year Life Horizon"), QStringLiteral("Vimshottari Dasha"), QStringLiteral("Vimshottari Dasha Timeline"),
                        QStringLiteral("—"), QStringLiteral("<p>The dasha timeline needs the Moon's position and a readable "
                                                           "birth date; neither could be read for this chart.</p>"));
        return pages;
    }
    // Dates on the birth place's clock, as every dasha date is written.
    auto day = [](const QDateTime &t) { return LocalKundliCalculator::formatDashaDate(t.date()); };
    // One mahadasha with its antardashas to a sheet.
    for (const VimshottariMahadasha &m : v.mahadashas) {
        // The rows are collected afresh for each mahadasha, as its table belongs to its own sheet.
        QList<QStringList> rows;
        // The badge is markup and goes in unescaped, while the lords and dates are escaped. The
        // last column has an empty title and is blank for periods that are not running.
        for (const VimshottariAntardasha &a : m.antardashas)
            rows << QStringList{esc(QStringLiteral("%1 – %2").arg(m.planet, a.lord)), esc(day(a.start())), esc(day(a.end())),
                                a.isRunning ? badge(QStringLiteral("RUNNING")) : QString()};
        // The balance text is handed over raw because framed() escapes the subtitle, whereas the
        // mahadasha heading is content and escapes its own values. The running badge brings a
        // leading space so that it does not touch the end date.
        pages << framed(c, QStringLiteral("Chapter 13 • 100-Year Life Horizon"), QStringLiteral("Vimshottari Dasha"),
                        QStringLiteral("Vimshottari Dasha Timeline"),
                        QStringLiteral("Birth balance: %1").arg(orDash(v.balanceText)),
                        QStringLiteral("<div class=\"section-title\">%1 Mahadasha: %2 to %3%4</div>")
                                .arg(esc(m.planet), esc(day(m.start())), esc(day(m.end())),
                                     m.isRunning ? QStringLiteral(" ") + badge(QStringLiteral("RUNNING")) : QString()) +
                            table({"Antardasha", "From", "To", ""}, rows, QStringLiteral("data-table")));
    }
    return pages;
}

// Turns the engine's analysis into table rows and spreads them over sheets of four. The rows are
// collected first because the number of sheets, and with it the place of the closing advice,
// depends on how many grahas have a remedy.
QStringList remediesPages(const Ctx &c)
{
    QList<QStringList> rows;
    for (const PlanetRemedyAnalysis &r : AstroRemedies::getComprehensiveAnalysis(c.chart)) {
        // A graha without a remedy record carries a null pointer and is left out, so the table may
        // have fewer rows than the analysis has entries. The record is only read during this
        // round; the row keeps its own text.
        const RemedyResult *x = r.remedyResult;
        if (!x)
            continue;
        // The weekday is added in brackets only when it is filled in, which avoids an empty pair
        // of brackets behind the donation.
        const QString daan = x->donationDay.trimmed().isEmpty() ? x->donation
                                                                 : QStringLiteral("%1 (%2)").arg(x->donation, x->donationDay);
        rows << QStringList{QStringLiteral("<b>%1</b>").arg(esc(x->planetName)),
                            esc(r.diagnosis) + QStringLiteral("<br><i>") + esc(r.remedyCategory) + QStringLiteral("</i>"),
                            esc(x->beejMantra) + QStringLiteral("<br>") + esc(x->devanagariMantra),
                            esc(QStringLiteral("%1 • %2-mukhi rudraksha").arg(x->gemstone, x->rudrakshaMukhi)), esc(daan)};
    }
    // Four grahas to a sheet keep the table inside one printed page.
    constexpr int kPerPage = 4;
    QStringList pages;
    // Rounds up to whole sheets: 9 rows give (9 + 3) / 4 = 3 sheets holding 4, 4 and 1. No rows
    // would give 0, and the minimum of 1 keeps a sheet for the notice.
    const int count = std::max<int>(1, (rows.size() + kPerPage - 1) / kPerPage);
    for (int i = 0; i < count; ++i) {
        QString body = rows.isEmpty() ? QStringLiteral("<p>The remedy engine prescribes no graha remedy for this chart.</p>")
                                      : table({"Graha", "Diagnosis & Approach", "Mantra", "Gem & Rudraksha", "Daan"},
                                              rows.mid(i * kPerPage, kPerPage), QStringLiteral("data-table remedies"));
        // The advice closes the chapter, so it is added to the last sheet only; with a single
        // sheet that is also the first.
        if (i == count - 1)
            body += dossier::callout(QStringLiteral("General advice"),
                                     esc(QStringLiteral("Take up one remedy at a time, on its weekday, and keep it for at "
                                                        "least forty days before judging it. Gemstones are worn only after "
                                                        "a trial period; mantra and charity suit everyone.")));
        // The section letter is counted up from A, so the third sheet, with i = 2, is "Section C".
        pages << framed(c, QStringLiteral("Chapter 15 • Section %1").arg(QChar(u'A' + i)), QStringLiteral("Remedies"),
                        QStringLiteral("Prescribed Remedial Protocol"),
                        QStringLiteral("From the remedy engine's reading of this chart"), body);
    }
    return pages;
}

// Returns one sheet on the most prominent pressured house, one or more on the others, and one with
// the D60 audits. The first two kinds use only the houses marked critical; the audit sheet goes
// through all of them.
QStringList karmaPages(const Ctx &c)
{
    const QList<KarmaChannelizationItem> items = KarmaAlignmentEngine::analyze(c.chart);
    // Keeps the engine's order, which matters below: the first critical house gets the full card
    // and the rest follow as compact ones.
    QList<KarmaChannelizationItem> critical;
    for (const KarmaChannelizationItem &k : items)
        if (k.isCritical)
            critical << k;
    // Shows at most n entries as a list and escapes each of them. Fewer entries are simply all
    // shown, and none leaves an empty list.
    auto list = [](const QStringList &entries, int n) {
        QString out = QStringLiteral("<ul>");
        for (const QString &e : entries.mid(0, n))
            out += QStringLiteral("<li>%1</li>").arg(esc(e));
        return out + QStringLiteral("</ul>");
    };
    // The heading shared by both card types. Each occupant is written with its degree to one
    // decimal, for example "Mars (12.3°)". The names are joined first and then escaped as a whole,
    // and a house without planets passes an empty text to orDash.
    auto head = [](const KarmaChannelizationItem &k) {
        QStringList occupants;
        for (const Planet &p : k.occupants)
            occupants << QStringLiteral("%1 (%2°)").arg(p.name, QString::number(p.degree, 'f', 1));
        return QStringLiteral("<div class=\"callout-title\">%1 %2 (%3) • %4 <span class=\"present\">⚠️ High Karmic "
                              "Pressure</span></div><p><b>Resident Grahas:</b> %5</p>")
            .arg(badge(QStringLiteral("House %1").arg(k.houseNumber)), esc(k.houseNameDevanagari), esc(k.houseName),
                 esc(k.signName), esc(orDash(occupants.join(QStringLiteral(", ")))));
    };
    // n limits both the vocations and the service entries, while the habits have a limit of their
    // own. The full card asks for 4 and 3, the compact one for 3 and 3. The headings hold emoji,
    // so they are read as UTF-8.
    auto boxes = [&](const KarmaChannelizationItem &k, const char *t1, const char *t2, const char *t3, int n, int habits) {
        return QStringLiteral("<div class=\"grid-3\"><div><b>%1</b>%2</div><div><b>%3</b>%4</div><div><b>%5</b>%6</div></div>")
            .arg(QString::fromUtf8(t1), list(k.professions, n), QString::fromUtf8(t2), list(k.seva, n),
                 QString::fromUtf8(t3), list(k.habits, habits));
    };
    // The spacious form, with one paragraph for each bead and mantra. The arg call for the shadow
    // text applies only to its own literal, so the heading and lists joined around it are not
    // scanned for markers.
    auto fullCard = [&](const KarmaChannelizationItem &k) {
        QString anchors;
        for (const RudrakshaRecommendation &r : k.rudrakshas)
            anchors += QStringLiteral("<p><b>%1 (%2):</b> %3</p>").arg(esc(r.mukhi), esc(r.rudrakshaDeity), esc(r.benefit));
        for (const MantraRecommendation &m : k.mantras)
            anchors += QStringLiteral("<p><b>%1 (%2 Japas):</b> <b style=\"color:#aa8043\">%3</b> | Rosary: %4</p>")
                           .arg(esc(m.mantraName), QString::number(m.repetitions), esc(m.devanagari), esc(m.mala));
        return QStringLiteral("<div class=\"callout-box highlight\">") + head(k) +
               QStringLiteral("<p><b>⚡ Unconscious Manifestation If Energy Is Not Channelized:</b><br>%1</p>").arg(esc(k.shadowText)) +
               boxes(k, "💼 Recommended Vocations", "🤲 Selfless Seva (Nishkama)", "🧘 Daily Micro-Habits", 4, 3) +
               QStringLiteral("<p><b>📿 Supplementary Vedic Anchors (To Steady the Nervous System During Action):</b></p>") +
               QStringLiteral("<div class=\"anchors\">") + anchors + QStringLiteral("</div></div>");
    };
    // Carries the same kinds of data as the full card but runs beads and mantras together in one
    // line, leaves out the deity and rosary, and uses the smaller type of the compact class, so
    // that two cards fit on a sheet.
    auto compactCard = [&](const KarmaChannelizationItem &k) {
        QStringList anchors;
        for (const RudrakshaRecommendation &r : k.rudrakshas)
            anchors << QStringLiteral("%1: %2").arg(esc(r.mukhi), esc(r.benefit));
        for (const MantraRecommendation &m : k.mantras)
            anchors << QStringLiteral("%1: %2 (%3 Japas)").arg(esc(m.mantraName), esc(m.devanagari)).arg(m.repetitions);
        return QStringLiteral("<div class=\"callout-box compact\">") + head(k) +
               QStringLiteral("<p><b>⚡ Unconscious Manifestation If Not Channelized:</b> %1</p>").arg(esc(k.shadowText)) +
               boxes(k, "💼 Vocations", "🤲 Nishkama Seva", "🧘 Micro-Habits", 3, 3) +
               QStringLiteral("<p><b>📿 Supplementary Vedic Anchors:</b> %1</p>").arg(anchors.join(QStringLiteral(" • "))) +
               QStringLiteral("</div>");
    };

    // The conditional reads critical.first() only when the list has an entry, which first()
    // requires. With no critical house the balanced-chart box takes the card's place.
    const QString page1 = framed(
        c, QStringLiteral("Chapter 17 • Karma Channelization"), QStringLiteral("Karma Alignment & Practical Seva Protocol"),
        QStringLiteral("Practical Karma Alignment & Seva Protocol"),
        QStringLiteral("Conscious vocational channelization and Nishkama Seva neutralizing dridha karmic friction"),
        dossier::callout(QStringLiteral("The 80/20 Law of Karmic Neutralization • Classical Vedic Directive"),
                         QStringLiteral("<p>The classical texts on karma, the Karma Vipaka Samhita and the Brihat Parashara "
                                        "Hora Shastra among them, teach that karmic debts are not dissolved by passive "
                                        "rituals or gemstones alone; they ask for a synthesis of eighty parts action and "
                                        "twenty parts support.</p><div class=\"grid-2\"><div class=\"metric-card\"><b>80% "
                                        "Conscious Earthly Action:</b> the vocation, the weekly unpaid service and the daily "
                                        "micro-habits that meet the demands of the pressured house.</div><div "
                                        "class=\"metric-card\"><b>20% Supplementary Vedic Anchors:</b> rudraksha beads and "
                                        "beej mantras that steady the nervous system while that work is done.</div></div>"),
                         QStringLiteral("highlight")) +
            (critical.isEmpty()
                 ? dossier::callout(QStringLiteral("Balanced Chart Energy"),
                                    QStringLiteral("<p>No extreme planetary clustering detected. The chart enjoys harmonious "
                                                   "energy distribution across all houses.</p>"))
                 : fullCard(critical.first())));

    // Two compact cards fill a sheet; more pressured houses continue on another.
    constexpr int kCompactPerPage = 2;
    // Leaves out the house already shown in full. For an empty or one-entry list mid(1) is empty,
    // so no separate check is needed.
    const QList<KarmaChannelizationItem> rest = critical.mid(1);
    QStringList directivePages;
    // Five critical houses leave four here and make two sheets. With none or one, nothing is left,
    // and the minimum of 1 still runs the loop once for the general text below.
    for (qsizetype i = 0; i < std::max<qsizetype>(rest.size(), 1); i += kCompactPerPage) {
        QString directives;
        for (const KarmaChannelizationItem &k : rest.mid(i, kCompactPerPage))
            directives += compactCard(k);
        // Only reached with content to add when no further house exists; directives is empty at
        // that point, so the assignment loses no card.
        if (rest.isEmpty())
            directives = dossier::callout(
                QStringLiteral("Universal Karmic Anchors for Spiritual Fortitude"),
                QStringLiteral("<ul><li><b>Anna Daan (Grain Charity):</b> Donating food grains to hungry animals and "
                               "unhoused people on Saturdays dissolves Rahu-Saturn obstacles.</li><li><b>Jala Seva (Water "
                               "Charity):</b> Offering fresh water to parched travelers and birds pacifies Moon and Venus "
                               "afflictions.</li><li><b>Vidya Daan (Educational Support):</b> Sponsoring study materials "
                               "for underprivileged children channels Mercury and Jupiter favorably.</li></ul>"));
        directivePages << framed(c, QStringLiteral("Chapter 17 • Active Remedial Action"),
                                 QStringLiteral("Karma Alignment & Practical Seva Protocol • Part II"),
                                 QStringLiteral("High-Pressure Karmic House Directives"),
                                 QStringLiteral("Targeted lifestyle adjustments and selfless service protocol"), directives);
    }

    QString audits;
    // Goes through items, not critical, so audits of houses without pressure are printed too. The
    // malefic flag sets both the red style of the box and the wording next to the deity, which
    // keeps colour and text in agreement.
    for (const KarmaChannelizationItem &k : items)
        for (const D60PlanetKarmicAudit &a : k.d60Audits)
            audits += QStringLiteral("<div class=\"audit%1\"><b>%2 in D60 %3 (H%4)</b> <span class=\"audit-deity\">Deity: %5 "
                                     "(%6)</span><br><b>⚡ Karmic Root Cause:</b> %7<br><b>🌱 Prayaschitta Seva:</b> %8</div>")
                          .arg(a.isMalefic ? QStringLiteral(" malefic") : QString(), esc(a.planetName), esc(a.d60SignName),
                               QString::number(a.d60House), esc(a.deityName),
                               a.isMalefic ? QStringLiteral("Krura / Malefic") : QStringLiteral("Deva / Benefic"),
                               esc(a.karmicDebtTheme), esc(a.prayaschitta));
    const QString page3 = framed(
        c, QStringLiteral("Chapter 17 • Section C"), QStringLiteral("D60 Shashtiamsa Deep Past-Life Root Audit"),
        QStringLiteral("D60 Shashtiamsa Past-Life Root Audit"),
        QStringLiteral("Classical Parashari deity diagnostics uncovering sanchita karma and restorative prayaschitta seva"),
        dossier::callout(QStringLiteral("The Supreme Authority of the 60th Harmonic (D60)"),
                         QStringLiteral("<p>The Brihat Parashara Hora Shastra gives the Shashtiamsa the highest weight of "
                                        "all the vargas. The deity of each half-degree arc shows the conduct of past lives: "
                                        "Deva deities mark merits carried forward, Krura deities debts that call for "
                                        "prayaschitta.</p>")) +
            QStringLiteral("<div class=\"grid-2\">") + audits + QStringLiteral("</div>"));
    // The audit sheet has to come last, as the number of directive sheets in front of it varies.
    return QStringList{page1} + directivePages + QStringList{page3};
}

} // namespace

// The list is created on first use and lives until the program ends, so the returned reference may
// be kept. Its order is the printing order: vargaPages takes the keys two at a time and passes
// each one to the analysis and the drawing, so the spelling matters as well.
const QStringList &shodashvargaKeys()
{
    static const QStringList keys{"D1", "D2", "D3", "D4", "D7", "D9", "D10", "D12",
                                  "D16", "D20", "D24", "D27", "D30", "D40", "D45", "D60"};
    return keys;
}

// Assembles the dossier. The order of the blocks is the order of the sheets. Page numbers adapt to
// what is switched on, but the chapter numbers are fixed texts inside the page functions, so
// moving a block does not renumber its chapter and leaving one out leaves a gap.
QString masterDossierHtml(const KundliResult &chart, const KundliInput &input, const ReportPrintConfig &config,
                          const Clock &clock)
{
    // This preset has a document of its own. It returns before any include flag is read, and only
    // the astrologer's profile is handed on from the configuration.
    if (config.preset == QLatin1String("lalkitab"))
        return lalKitabDossierHtml(chart, input, config.profile, clock);
    // Stays empty when no birth moment can be formed from the input. The dossier is still built;
    // the code that needs the moment has to test it, as the dasha block below does.
    const std::optional<BirthMoment> birth = BirthMoment::fromInput(input);
    const Ctx c{chart, input, birth, config, clock};
    QStringList pages;
    if (config.includeCover)
        pages << coverPage(c);
    if (config.includeWelcomeLetter)
        pages << letterPage(c);
    // The particulars are worked out here and passed in, so particularsPages only lays out texts
    // and does not calculate.
    if (config.includePanchangAvakhada)
        pages << particularsPages(c, birthParticulars(chart, input, birth, clock));
    if (config.includePlanetTable)
        pages << planetPages(c);
    if (config.includeCoreCharts)
        pages << chartsPages(c);
    if (config.includeLifeDomains)
        pages << dossier::lifeDomainPages(c);
    // The "quick" preset condenses the sixteen divisions into a single sheet, where the others get
    // the paired sheets. The following else belongs to this flag, so the grid of all 60 divisions
    // is printed only when the Shodashvarga section is switched off, even if both flags are set.
    if (config.includeShodashvarga)
        pages << (config.preset == QLatin1String("quick") ? QStringList{dossier::vargasQuickPage(c)} : vargaPages(c));
    else if (config.includeAll60Vargas)
        pages << dossier::all60VargaGridPages(c);
    if (config.includeShadbalaAshtakavarga)
        pages << strengthPages(c);
    if (config.includeKp)
        pages << dossier::kpPages(c);
    if (config.includeBhavas)
        pages << dossier::bhavaPages(c);
    if (config.includeYogas)
        pages << yogaPages(c);
    if (config.includeDoshas)
        pages << doshaPages(c, clock);
    // The conditional makes sure the optional is read only when it holds a birth moment. Without
    // one the service's placeholder is passed instead, and dashaPages prints its notice when the
    // result holds no mahadasha.
    if (config.includeDasha)
        pages << dashaPages(c, birth ? VimshottariDashaService::calculate(*birth, chart.planets, chart.dashas, clock)
                                     : VimshottariDashaService::placeholder());
    if (config.includeMedical)
        pages << dossier::medicalPages(c);
    if (config.includeRemedies)
        pages << remediesPages(c);
    if (config.includeKarmaAlignment)
        pages << karmaPages(c);
    if (config.includeCertificate)
        pages << dossier::certificatePage(c);

    // Settings for the surrounding document. The style sheet above brings its own A4 page rule and
    // margins.
    DocumentFrame frame;
    frame.title = QStringLiteral("Veltrana Horoscope Dossier — %1").arg(config.profile.center);
    // fromLatin1 is sufficient because the style sheet is plain ASCII; fonts for the Indian
    // scripts are only named in it.
    frame.extraCss = QString::fromLatin1(kDossierCss);
    frame.printDelayMs = 700;
    frame.a4 = false; // the headers carry the page numbers
    frame.lang = config.language;
    // Numbering has to run on the joined body, after the last section was added, since each sheet
    // prints the total. The print button stands outside the numbered part and is hidden on paper
    // by its no-print class.
    return document(frame, QStringLiteral("<div class=\"print-actions no-print\"><button onclick=\"window.print()\">Print / "
                                          "Save as PDF</button></div>") +
                               dossier::numberPages(pages.join(QLatin1Char('\n'))));
}

} // namespace vt::report
