#include "reports/master_dossier.h"

#include "reports/birth_particulars.h"
#include "reports/dossier_pages.h"
#include "reports/lal_kitab_report.h"
#include "reports/report_html.h"
#include "services/karma_alignment_engine.h"
#include "services/medical_astrology_service.h"
#include "services/vimshottari_dasha_service.h"
#include "utils/ashtakvarga_calculator.h"
#include "utils/astro_doshas.h"
#include "utils/astro_remedies.h"
#include "utils/astro_shadbala.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/astro_yogas.h"
#include "widgets/chart_contract.h"

namespace vt::report {

namespace {

const char *kDossierCss = R"CSS(
@page{size:A4;margin:8mm 10mm 14mm 10mm}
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
.cert-sign{text-align:center;min-width:45mm}.cert-line{border-top:1px solid #1e293b;margin-bottom:3px}
)CSS";

const char *kWatermark =
    "<svg class=\"watermark\" viewBox=\"0 0 500 500\" fill=\"none\" stroke=\"#aa8043\"><circle cx=\"250\" cy=\"250\" "
    "r=\"230\" stroke-width=\"2\"/><circle cx=\"250\" cy=\"250\" r=\"215\" stroke-dasharray=\"4,4\"/><circle cx=\"250\" "
    "cy=\"250\" r=\"160\" stroke-width=\"1.5\"/><circle cx=\"250\" cy=\"250\" r=\"90\" stroke-width=\"1.5\"/><circle "
    "cx=\"250\" cy=\"250\" r=\"30\" stroke-width=\"1.5\"/><line x1=\"20\" y1=\"250\" x2=\"480\" y2=\"250\"/><line x1=\"250\" "
    "y1=\"20\" x2=\"250\" y2=\"480\"/><line x1=\"87\" y1=\"87\" x2=\"413\" y2=\"413\"/><line x1=\"413\" y1=\"87\" x2=\"87\" "
    "y2=\"413\"/><polygon points=\"250,50 423,350 77,350\"/><polygon points=\"250,450 423,150 77,150\"/></svg>";

} // namespace

namespace dossier {

QString watermark()
{
    return QLatin1String(kWatermark);
}

QString framed(const Ctx &c, const QString &chapterBadge, const QString &section, const QString &title,
               const QString &subtitle, const QString &content, bool nameInHeader)
{
    const AstrologerProfile &p = c.config.profile;
    return QStringLiteral("<section class=\"page\">%1<div class=\"page-header\"><span class=\"ph-brand\">%2</span><span>%3"
                          "</span><span>%4</span></div><div class=\"content-body\"><span class=\"chapter-badge\">%5</span>"
                          "<h1 class=\"chapter-title\">%6</h1><p class=\"chapter-subtitle\">%7</p>%8</div><div "
                          "class=\"page-footer\"><span>%9</span><span>%10</span><span>Ref: %11</span></div></section>")
        .arg(watermark(), esc(p.center),
             esc(nameInHeader ? orDash(c.input.name) + QStringLiteral(" • ") + section : section), esc(orDash(c.input.dob)),
             esc(chapterBadge), esc(title), esc(subtitle), content,
             esc(QStringLiteral("📞 ") + p.phone + QStringLiteral(" | ✉️ ") + p.email), esc(programLine()), esc(p.regNo));
}

QString metric(const QString &label, const QString &value, const QString &caption)
{
    return QStringLiteral("<div class=\"metric-card\"><div class=\"metric-label\">%1</div><div class=\"metric-val\">%2</div>%3"
                          "</div>")
        .arg(esc(label), esc(orDash(value)),
             caption.isEmpty() ? QString() : QStringLiteral("<div class=\"metric-cap\">%1</div>").arg(esc(caption)));
}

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
    if (language == QLatin1String("hi"))
        return {QStringLiteral("सम्पूर्ण जीवन जन्मपत्रिका महादस्तावेज"),
                QStringLiteral("प्रामाणिक पराशरी षोडशवर्ग (D1-D60), कृष्णमूर्ति पद्धति, अष्टकवर्ग एवं वैदिक उपचार संहिता")};
    if (language == QLatin1String("pa"))
        return {QStringLiteral("ਸੰਪੂਰਣ ਜੀਵਨ ਜਨਮ ਕੁੰਡਲੀ ਮਹਾਂ ਦਸਤਾਵੇਜ਼"),
                QStringLiteral("ਪ੍ਰਮਾਣਿਕ ਪਰਾਸ਼ਰੀ ਸ਼ੋਡਸ਼ਵਰਗ (D1-D60), ਕ੍ਰਿਸ਼ਨਮੂਰਤੀ ਪੱਧਤੀ ਅਤੇ ਵੈਦਿਕ ਉਪਾਅ")};
    return {QStringLiteral("Master Life Horoscope & Comprehensive Vedic Dossier"),
            QStringLiteral("Classical Parashari Shodashvarga (D1-D60), Krishnamurti Paddhati, Ashtakavarga & Ayur-Jyotish")};
}

QString coverPage(const Ctx &c)
{
    const AstrologerProfile &p = c.config.profile;
    const auto [title, subtitle] = coverTitles(c.config.language);
    const QString boxTitle = c.config.language == QLatin1String("hi") ? QStringLiteral("जातक विवरण (Native Credentials)")
                                                                      : QStringLiteral("Client Astrological Profile");
    return QStringLiteral("<section class=\"page cover\">%1<div class=\"muted\">&#2384; || श्री गणेशाय नमः ||</div><div "
                          "class=\"cover-centre\">%2</div><div class=\"cover-badge\">%3 EDITION • VEDIC DOSSIER</div><h1>%4"
                          "</h1><p class=\"cover-sub\">%5</p><div class=\"cover-box\"><div class=\"callout-title\">%6</div>"
                          "<div class=\"grid-2\"><div><b>Name / नाम:</b> %7</div><div><b>Gender / लिंग:</b> %8</div><div><b>Date "
                          "of Birth:</b> %9</div><div><b>Time of Birth:</b> %10</div><div><b>Place of Birth:</b> %11</div><div>"
                          "<b>Coordinates:</b> %12</div><div><b>Timezone:</b> %13</div><div><b>Ayanamsa:</b> %14</div></div>"
                          "</div><div style=\"margin-top:30px\"><b>%15</b><br>%16<br>%17</div></section>")
        .arg(dossier::watermark(), esc(p.center), esc(c.config.preset.toUpper()), esc(title), esc(subtitle), esc(boxTitle),
             esc(orDash(c.input.name)), esc(orDash(c.input.gender)), esc(orDash(c.input.dob)))
        .arg(esc(orDash(c.input.tob)), esc(orDash(c.input.place)),
             esc(latitudeText(c.input.latitude) + QStringLiteral(", ") + longitudeText(c.input.longitude)),
             esc(zoneText(c.input.timezone)), esc(ayanamsaName(c.input.ayanamsa)), esc(p.name), esc(p.regNo),
             esc(QStringLiteral("📞 ") + p.phone + QStringLiteral(" | ✉️ ") + p.email + QStringLiteral(" | 📍 ") + p.address));
}

QString letterPage(const Ctx &c)
{
    const AstrologerProfile &p = c.config.profile;
    auto pillar = [](const char *title, const char *text) {
        return QStringLiteral("<div class=\"metric-card\"><div class=\"callout-title\">%1</div><div>%2</div></div>")
            .arg(esc(QString::fromUtf8(title)), esc(QString::fromUtf8(text)));
    };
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
            QStringLiteral("<div style=\"display:flex;justify-content:space-between;align-items:center;margin-top:14px\"><div>"
                           "Blessings in Divine Light,<br><b>%1</b><br>Head Astrologer &amp; Vedic Director, %2</div><div "
                           "style=\"border:1.5px dashed #aa8043;border-radius:8px;padding:8px 14px;text-align:center;color:"
                           "#561b1d\">Official Authenticity Seal<br><b>VELTRANA</b></div></div>")
                .arg(esc(p.name), esc(p.center)));
}

QString particularsPage(const Ctx &c, const BirthParticulars &b)
{
    return framed(c, QStringLiteral("Chapter 2 • Section A"), QStringLiteral("Panchang & Avakhada"), QStringLiteral("Birth Particulars, Panchang & Avakhada Chakra"),
                  QStringLiteral("The almanac of the birth moment at the birth place"),
                  QStringLiteral("<div class=\"section-title\">Birth Details</div><div class=\"grid-4\">") +
                      metric("Date of Birth", c.input.dob) + metric("Time of Birth", c.input.tob) +
                      metric("Day of Birth", b.weekday) + metric("Gender", b.gender) + metric("Place", c.input.place) +
                      metric("Latitude", latitudeText(c.input.latitude)) + metric("Longitude", longitudeText(c.input.longitude)) +
                      metric("Time Zone", zoneText(c.input.timezone)) +
                      QStringLiteral("</div><div class=\"section-title\">Panchang at Birth</div><div class=\"grid-4\">") +
                      metric("Tithi", b.tithi) + metric("Paksha", b.paksha) + metric("Nakshatra", b.panchangNakshatra) +
                      metric("Yoga", b.yoga) + metric("Karana", b.karana) + metric("Sunrise", b.sunrise) +
                      metric("Sunset", b.sunset) + metric("Ayanamsa", b.ayanamsa) +
                      QStringLiteral("</div><div class=\"section-title\">Avakhada Chakra</div><div class=\"grid-4\">") +
                      metric("Lagna / Lord", QStringLiteral("%1 (%2)").arg(b.lagna, b.lagnaLord)) +
                      metric("Rashi / Lord", QStringLiteral("%1 (%2)").arg(b.moonSign, b.rashiLord)) +
                      metric("Nakshatra / Pada", QStringLiteral("%1 - %2").arg(b.nakshatra, b.nakshatraPada)) +
                      metric("Nakshatra Lord", b.nakshatraLord) + metric("Varna", b.varna) + metric("Vashya", b.vashya) +
                      metric("Yoni", b.yoni) + metric("Gana", b.gana) + metric("Nadi", b.nadi) + metric("Tatwa", b.tatwa) +
                      metric("Paya", b.paya) + metric("Sun Sign", b.sunSign) + metric("Balance of Dasha", b.dashaBalance) +
                      metric("Current Dasha", b.currentDasha) + QStringLiteral("</div>"));
}

QString planetPage(const Ctx &c)
{
    QList<QStringList> rows;
    for (const Planet &p : c.chart.planets) {
        if (chart::isAscendantEntry(p.name))
            continue;
        const double lon = p.effectiveFullDegree();
        rows << QStringList{QStringLiteral("<b>%1</b>").arg(esc(p.name)), esc(orDash(p.sign)), esc(dmsText(p.degree)),
                            lon > 0 ? esc(dmsText(lon)) : QStringLiteral("—"),
                            p.house >= 1 && p.house <= 12 ? QString::number(p.house) : QStringLiteral("—"),
                            esc(QStringLiteral("%1 (%2)").arg(orDash(p.nakshatra), orDash(p.nakshatraPada))),
                            p.isRetrograde ? badge(QStringLiteral("R"), QStringLiteral("retro")) : QStringLiteral("Direct"),
                            p.isCombust ? QStringLiteral("Combust") : QStringLiteral("—")};
    }
    return framed(c, QStringLiteral("Chapter 3 • Section A"), QStringLiteral("Planetary Table"), QStringLiteral("Planetary Longitudes"),
                  QStringLiteral("Sidereal positions of this chart (%1)").arg(ayanamsaName(c.input.ayanamsa)),
                  table({"Graha", "Sign", "Degree in Sign", "Longitude", "House", "Nakshatra (Pada)", "Motion", "Combustion"},
                        rows, QStringLiteral("data-table")) +
                      QStringLiteral("<div class=\"callout-box\"><div class=\"callout-title\">Ascendant</div>%1 at %2</div>")
                          .arg(esc(orDash(c.chart.ascendantSign)), esc(dmsText(c.chart.ascendantDegree))));
}

// The birth-chart styles of the configuration; "auto" follows the report
// language's tradition.
QList<ChartDrawing> chartStyles(const QString &key, const QString &language)
{
    if (key == QLatin1String("north"))
        return {ChartDrawing::North};
    if (key == QLatin1String("south"))
        return {ChartDrawing::South};
    if (key == QLatin1String("east"))
        return {ChartDrawing::Bengali};
    if (key != QLatin1String("all")) {
        if (language == QLatin1String("bn"))
            return {ChartDrawing::Bengali};
        if (QStringList{"ta", "te", "kn", "ml"}.contains(language))
            return {ChartDrawing::South};
    }
    return {ChartDrawing::North, ChartDrawing::South, ChartDrawing::Bengali};
}

QStringList chartsPages(const Ctx &c)
{
    struct Style {
        const char *key, *title, *subtitle;
    };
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
    const bool degOk = std::isfinite(c.chart.ascendantDegree) && c.chart.ascendantDegree >= 0;
    const QString insight =
        ascOk ? QStringLiteral("The native's Ascendant (Lagna) is <b>%1</b> at degree <b>%2°</b>. The Lagna Lord is <b>%3</b>, "
                               "whose placement and strength colour the whole chart: every house is read from the Lagna, "
                               "and its lord carries the native's vitality through each period of life.")
                    .arg(esc(signNameOfNumber(asc)),
                         degOk ? QString::number(c.chart.ascendantDegree, 'f', 2) : QStringLiteral("—"), esc(signLord(asc)))
              : esc(QStringLiteral("The ascendant of this chart could not be read, so no Lagna or Lagna Lord is stated."));
    const auto map = c.chart.planetHouseMap();
    QStringList pages;
    for (ChartDrawing d : chartStyles(c.config.chartStyle, c.config.language)) {
        const Style &st = styles[int(d)];
        pages << framed(c, QStringLiteral("Chapter 4 • Chart Presentation"),
                        QStringLiteral("Natal D1 Chart • ") + QLatin1String(st.key), QString::fromUtf8(st.title),
                        QString::fromUtf8(st.subtitle),
                        QStringLiteral("<div class=\"centre\">%1</div>").arg(ascOk ? chartSvg(d, asc, map, QStringLiteral("D1"), 300)
                                                                                  : QStringLiteral("<div class=\"no-chart\">—</div>")) +
                            dossier::callout(QStringLiteral("Lagna & Planetary Distribution Insights"), insight));
    }
    return pages;
}

QStringList vargaPages(const Ctx &c)
{
    QStringList pages;
    const QStringList &keys = shodashvargaKeys();
    for (int i = 0; i < keys.size(); i += 2) {
        QString body;
        for (int j = i; j < i + 2 && j < keys.size(); ++j) {
            const VargaAnalysisResult a = AstroVargaAnalysisEngine::analyzeVarga(c.chart, keys[j]);
            QString lines;
            for (const QString &l : a.predictions.mid(0, 4))
                lines += QStringLiteral("<p>• %1</p>").arg(esc(l));
            body += QStringLiteral("<div class=\"varga-pair-card\">%1<div><div class=\"section-title\">%2 %3</div><p "
                                   "class=\"muted\">%4 • Varga Lagna: %5</p>%6</div></div>")
                        .arg(chartSvg(ChartDrawing::North, a.ascendantSign, a.houseMap, keys[j], 230), esc(keys[j]),
                             esc(a.vargaName), esc(a.theme), esc(signEnglish(a.ascendantSign)), lines);
        }
        pages << framed(c, QStringLiteral("Chapter 7 • Divisional Harmonics"), QStringLiteral("Shodashvarga"), QStringLiteral("The Sixteen Divisional Charts"),
                        QStringLiteral("Each division read from its own ascendant"), body);
    }
    return pages;
}

QString strengthPage(const Ctx &c)
{
    QList<QStringList> rows;
    for (const PlanetShadbala &s : AstroShadbala::calculate(c.chart))
        rows << QStringList{QStringLiteral("<b>%1</b>").arg(esc(s.planet)), QString::number(s.sthana, 'f', 1),
                            QString::number(s.dig, 'f', 1), QString::number(s.kala, 'f', 1),
                            QString::number(s.cheshta, 'f', 1), QString::number(s.naisargika, 'f', 1),
                            QString::number(s.drik, 'f', 1), QString::number(s.totalRupas(), 'f', 2),
                            QString::number(s.requiredRupas, 'f', 2), esc(s.ratingLabel())};
    const AshtakvargaCalculator av = AshtakvargaCalculator::fromChart(c.chart);
    const auto bavs = av.calculateBAVs();
    QList<QStringList> bavRows;
    QStringList header{QStringLiteral("Planet")};
    for (int s = 1; s <= 12; ++s)
        header << signEnglish(s).left(3);
    header << QStringLiteral("Total");
    for (const auto &b : bavs) {
        QStringList row{QStringLiteral("<b>%1</b>").arg(esc(b.planet))};
        int total = 0;
        for (int v : b.bindus) {
            row << QString::number(v);
            total += v;
        }
        bavRows << (row << QString::number(total));
    }
    const SignBindus sav = AshtakvargaCalculator::calculateSAV(bavs);
    QStringList savRow{QStringLiteral("<b>SAV</b>")};
    int savTotal = 0;
    for (int v : sav) {
        savRow << QStringLiteral("<b>%1</b>").arg(v);
        savTotal += v;
    }
    bavRows << (savRow << QStringLiteral("<b>%1</b>").arg(savTotal));
    return framed(c, QStringLiteral("Chapter 8 • Section A"), QStringLiteral("Strengths"), QStringLiteral("Shadbala & Ashtakavarga"),
                  QStringLiteral("Six-fold strength in virupas and rupas; benefic points by sign"),
                  table({"Graha", "Sthana", "Dig", "Kala", "Cheshta", "Naisargika", "Drik", "Total (Rupas)", "Required", "Rating"},
                        rows, QStringLiteral("data-table")) +
                      QStringLiteral("<div class=\"section-title\">Bhinnashtakavarga & Sarvashtakavarga</div>") +
                      table(header, bavRows, QStringLiteral("data-table")));
}

QStringList yogaPages(const Ctx &c)
{
    const QList<YogaResult> yogas = AstroYogas::calculateYogas(c.chart);
    QStringList pages;
    constexpr int kPerPage = 7;
    for (int i = 0; i < std::max<qsizetype>(yogas.size(), 1); i += kPerPage) {
        QString body;
        for (const YogaResult &y : yogas.mid(i, kPerPage))
            body += QStringLiteral("<div class=\"callout-box\"><div class=\"callout-title\">%1 <span class=\"muted\">(%2 • "
                                   "Strength %3%)</span></div><p>%4</p><p class=\"muted\">Formula: %5</p></div>")
                        .arg(esc(y.name), esc(y.category))
                        .arg(y.strength)
                        .arg(esc(y.description), esc(y.formula));
        if (yogas.isEmpty())
            body = QStringLiteral("<p>No classical yoga of the engine's list is formed in this chart.</p>");
        pages << framed(c, QStringLiteral("Chapter 11"), QStringLiteral("Yogas"), QStringLiteral("Classical Yogas of This Chart"),
                        QStringLiteral("%1 yogas found by the yoga engine").arg(yogas.size()), body);
    }
    return pages;
}

QString doshaPage(const Ctx &c, const Clock &clock)
{
    QString body;
    for (const DoshaResult &d : AstroDoshas::calculateDoshas(c.chart, clock)) {
        const bool present = d.status == QLatin1String("Present") || d.status == QLatin1String("Possible");
        body += QStringLiteral("<div class=\"callout-box\"><div class=\"callout-title\">%1 — <span class=\"%2\">%3</span> "
                               "<span class=\"muted\">%4</span></div><p>%5</p></div>")
                    .arg(esc(d.name), present ? QStringLiteral("present") : QStringLiteral("absent"), esc(d.status),
                         esc(d.severity), esc(d.description));
    }
    return framed(c, QStringLiteral("Chapter 12 • Section A"), QStringLiteral("Doshas"), QStringLiteral("Manglik, Kaal Sarp, Pitra & Sade Sati"),
                  QStringLiteral("As the dosha engine finds them for this chart; Sade Sati at the date of printing"), body);
}

QStringList dashaPages(const Ctx &c, const VimshottariCalculationResult &v)
{
    QStringList pages;
    if (v.mahadashas.isEmpty()) {
        pages << framed(c, QStringLiteral("Chapter 13 • 100-Year Life Horizon"), QStringLiteral("Vimshottari Dasha"), QStringLiteral("Vimshottari Dasha Timeline"),
                        QStringLiteral("—"), QStringLiteral("<p>The dasha timeline needs the Moon's position and a readable "
                                                           "birth date; neither could be read for this chart.</p>"));
        return pages;
    }
    auto day = [](const QDateTime &t) { return t.toString(QStringLiteral("dd/MM/yyyy")); };
    QString body;
    int onPage = 0;
    for (const VimshottariMahadasha &m : v.mahadashas) {
        QList<QStringList> rows;
        for (const VimshottariAntardasha &a : m.antardashas)
            rows << QStringList{esc(QStringLiteral("%1 – %2").arg(m.planet, a.lord)), esc(day(a.start())), esc(day(a.end())),
                                a.isRunning ? badge(QStringLiteral("RUNNING")) : QString()};
        body += QStringLiteral("<div class=\"section-title\">%1 Mahadasha: %2 to %3%4</div>")
                    .arg(esc(m.planet), esc(day(m.start())), esc(day(m.end())),
                         m.isRunning ? QStringLiteral(" ") + badge(QStringLiteral("RUNNING")) : QString()) +
                table({"Antardasha", "From", "To", ""}, rows, QStringLiteral("data-table"));
        if (++onPage == 2) {
            pages << framed(c, QStringLiteral("Chapter 13 • 100-Year Life Horizon"), QStringLiteral("Vimshottari Dasha"), QStringLiteral("Vimshottari Dasha Timeline"),
                            QStringLiteral("Birth balance: %1").arg(orDash(v.balanceText)), body);
            body.clear();
            onPage = 0;
        }
    }
    if (!body.isEmpty())
        pages << framed(c, QStringLiteral("Chapter 13 • 100-Year Life Horizon"), QStringLiteral("Vimshottari Dasha"), QStringLiteral("Vimshottari Dasha Timeline"),
                        QStringLiteral("Birth balance: %1").arg(orDash(v.balanceText)), body);
    return pages;
}

QStringList remediesPages(const Ctx &c)
{
    QList<QStringList> rows;
    for (const PlanetRemedyAnalysis &r : AstroRemedies::getComprehensiveAnalysis(c.chart)) {
        const RemedyResult *x = r.remedyResult;
        if (!x)
            continue;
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
    const int count = std::max<int>(1, (rows.size() + kPerPage - 1) / kPerPage);
    for (int i = 0; i < count; ++i) {
        QString body = rows.isEmpty() ? QStringLiteral("<p>The remedy engine prescribes no graha remedy for this chart.</p>")
                                      : table({"Graha", "Diagnosis & Approach", "Mantra", "Gem & Rudraksha", "Daan"},
                                              rows.mid(i * kPerPage, kPerPage), QStringLiteral("data-table remedies"));
        if (i == count - 1)
            body += dossier::callout(QStringLiteral("General advice"),
                                     esc(QStringLiteral("Take up one remedy at a time, on its weekday, and keep it for at "
                                                        "least forty days before judging it. Gemstones are worn only after "
                                                        "a trial period; mantra and charity suit everyone.")));
        pages << framed(c, QStringLiteral("Chapter 15 • Section %1").arg(QChar(u'A' + i)), QStringLiteral("Remedies"),
                        QStringLiteral("Prescribed Remedial Protocol"),
                        QStringLiteral("From the remedy engine's reading of this chart"), body);
    }
    return pages;
}

QStringList karmaPages(const Ctx &c)
{
    const QList<KarmaChannelizationItem> items = KarmaAlignmentEngine::analyze(c.chart);
    QStringList pages;
    QString body;
    int onPage = 0;
    auto flush = [&] {
        pages << framed(c, QStringLiteral("Chapter 17 • Karma Channelization"), QStringLiteral("Karma Alignment"), QStringLiteral("Karma Alignment & Practical Seva Protocol"),
                        QStringLiteral("The pressured houses of this chart and how to channel them"), body);
        body.clear();
        onPage = 0;
    };
    for (const KarmaChannelizationItem &k : items) {
        QStringList occupants;
        for (const Planet &p : k.occupants)
            occupants << p.name;
        QString audits;
        for (const D60PlanetKarmicAudit &a : k.d60Audits)
            audits += QStringLiteral("<p><b>%1</b> — D60 %2 (H%3), %4: %5 <i>%6</i></p>")
                          .arg(esc(a.planetName), esc(a.d60SignName), QString::number(a.d60House), esc(a.deityName),
                               esc(a.karmicDebtTheme), esc(a.prayaschitta));
        body += QStringLiteral("<div class=\"callout-box\"><div class=\"callout-title\">House %1 — %2 (%3) • %4%5</div><p>%6</p>"
                               "<p><b>Vocations:</b> %7</p><p><b>Seva:</b> %8</p><p><b>Habits:</b> %9</p>%10</div>")
                    .arg(QString::number(k.houseNumber), esc(k.houseName), esc(k.houseNameDevanagari), esc(k.signName),
                         k.isCritical ? QStringLiteral(" ") + badge(QStringLiteral("HIGH PRESSURE")) : QString(),
                         esc(k.shadowText) + (occupants.isEmpty() ? QString()
                                                                  : QStringLiteral(" <b>Occupants:</b> ") + esc(occupants.join(QStringLiteral(", ")))),
                         esc(k.professions.join(QStringLiteral(", "))), esc(k.seva.join(QStringLiteral("; "))),
                         esc(k.habits.join(QStringLiteral("; "))), audits);
        if (++onPage == 2)
            flush();
    }
    if (onPage > 0 || pages.isEmpty())
        flush();
    return pages;
}

} // namespace

const QStringList &shodashvargaKeys()
{
    static const QStringList keys{"D1", "D2", "D3", "D4", "D7", "D9", "D10", "D12",
                                  "D16", "D20", "D24", "D27", "D30", "D40", "D45", "D60"};
    return keys;
}

QString masterDossierHtml(const KundliResult &chart, const KundliInput &input, const ReportPrintConfig &config,
                          const Clock &clock)
{
    if (config.preset == QLatin1String("lalkitab"))
        return lalKitabDossierHtml(chart, input, config.profile, clock);
    const Ctx c{chart, input, config, clock};
    QStringList pages;
    if (config.includeCover)
        pages << coverPage(c);
    if (config.includeWelcomeLetter)
        pages << letterPage(c);
    if (config.includePanchangAvakhada)
        pages << particularsPage(c, birthParticulars(chart, input, clock));
    if (config.includePlanetTable)
        pages << planetPage(c);
    if (config.includeCoreCharts)
        pages << chartsPages(c);
    if (config.includeLifeDomains)
        pages << dossier::lifeDomainPages(c);
    if (config.includeShodashvarga)
        pages << (config.preset == QLatin1String("quick") ? QStringList{dossier::vargasQuickPage(c)} : vargaPages(c));
    else if (config.includeAll60Vargas)
        pages << dossier::all60VargaGridPages(c);
    if (config.includeShadbalaAshtakavarga)
        pages << strengthPage(c);
    if (config.includeKp)
        pages << dossier::kpPages(c);
    if (config.includeBhavas)
        pages << dossier::bhavaPages(c);
    if (config.includeYogas)
        pages << yogaPages(c);
    if (config.includeDoshas)
        pages << doshaPage(c, clock);
    if (config.includeDasha)
        pages << dashaPages(c, VimshottariDashaService::calculate(input.dob, chart.planets, input.tob, chart.dashas, clock));
    if (config.includeMedical)
        pages << dossier::medicalPages(c);
    if (config.includeRemedies)
        pages << remediesPages(c);
    if (config.includeKarmaAlignment)
        pages << karmaPages(c);
    if (config.includeCertificate)
        pages << dossier::certificatePage(c);

    DocumentFrame frame;
    frame.title = QStringLiteral("Veltrana Horoscope Dossier — %1").arg(config.profile.center);
    frame.extraCss = QString::fromLatin1(kDossierCss);
    frame.printDelayMs = 700;
    frame.a4 = true;
    frame.lang = config.language;
    return document(frame, QStringLiteral("<div class=\"print-actions no-print\"><button onclick=\"window.print()\">Print / "
                                          "Save as PDF</button></div>") +
                               pages.join(QLatin1Char('\n')));
}

} // namespace vt::report
