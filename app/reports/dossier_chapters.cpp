/*
 * Builds the HTML pages of several dossier chapters: life domains, varga charts, KP tables, the
 * twelve bhavas, the medical reading and the computation record. Each page builder takes the same
 * Ctx, derives signs, lords or analyses from its chart and birth data, and joins small HTML
 * helpers into a page, mostly through framed(). A sign of 0 stands for "not known" throughout;
 * validSign(), signOrDash() and signLord() turn it into a dash instead of a wrong statement. Some
 * helpers escape their text and others insert ready HTML, so each caller must know which kind it
 * passes.
 */
#include "reports/birth_particulars.h"
#include "reports/dossier_pages.h"
#include "reports/dossier_texts.h"
#include "reports/report_html.h"
#include "services/medical_astrology_service.h"
#include "utils/astro_calc.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/kp_chart_data.h"
#include "scenes/chart_input.h"

#include <cmath>

namespace vt::report::dossier {

// Counts inclusively, so n = 1 returns s itself. The seventh from sign 10 is (10 + 7 - 2) % 12 + 1
// = 4. The second modulo only matters for a negative sum: s = 1, n = 0 gives 12. An invalid s is
// not noticed and still yields a sign in 1..12, so callers check the sign first.
int signFrom(int s, int n)
{
    return (((s + n - 2) % 12) + 12) % 12 + 1;
}

namespace {

// Must stay the same text as the dash in birth_particulars.cpp: kpPages() compares the weekday
// returned from there with this constant to learn that no weekday is known.
const QString kDash = QStringLiteral("—");

// Rejects 0, the marker for an unknown sign, together with numbers a damaged chart might carry.
bool validSign(int s)
{
    return s >= 1 && s <= 12;
}

QString signOrDash(int s)
{
    return validSign(s) ? signNameOfNumber(s) : kDash;
}

// An unknown sign reads "Lord: —", since signLord() supplies the dash.
QString lordCaption(int s)
{
    return QStringLiteral("Lord: ") + signLord(s);
}

// Takes plain text and escapes it here. Text that is already escaped, or that holds tags, would
// show its entities or tags on the page.
QString bold(const QString &text)
{
    return QStringLiteral("<b>%1</b>").arg(esc(text));
}

// Items are inserted as HTML, so that they can contain bold() and similar markup. A caller with
// plain data must escape it before putting it in the list.
QString bulletList(const QStringList &items)
{
    QString out = QStringLiteral("<ul>");
    for (const QString &i : items)
        out += QStringLiteral("<li>%1</li>").arg(i);
    return out + QStringLiteral("</ul>");
}

// Unlike para(), this escapes its argument, so a title may hold a plain "&" but no markup.
QString section(const QString &title)
{
    return QStringLiteral("<div class=\"section-title\">%1</div>").arg(esc(title));
}

// The argument is trusted to be HTML already; the domain texts pass fixed sentences joined with
// bold() parts, and other callers wrap plain text in esc().
QString para(const QString &html)
{
    return QStringLiteral("<p>%1</p>").arg(html);
}

// Plain text, escaped by lead() when it takes the place of a sentence.
const char *kNoAscendant = "The ascendant of this chart could not be read, so the signs of this domain are not stated.";

} // namespace

// ---- Chapter 5: life domains -------------------------------------------------

namespace {

// The signs the four domain pages read; 0 where the chart does not give one.
struct DomainSigns {
    // The ascendant sign exactly as the chart holds it, not reduced to 0 when it is out of range;
    // the helpers that print it do the check.
    int a = 0;
    // ascOk permits statements that need only the ascendant's sign. degOk also requires a usable
    // degree and so implies ascOk; the divisional lagnas depend on it.
    bool ascOk = false, degOk = false;
    // d9, d10, d7 and d60 are the ascendant's sign in that division. h7, h10 and h5 are the signs
    // of those houses counted from the D1 ascendant, and d9h7 is the seventh sign from the D9
    // ascendant.
    int d9 = 0, d10 = 0, d7 = 0, d60 = 0, h7 = 0, h10 = 0, h5 = 0, d9h7 = 0;
};

// Works out the signs once for the four domain pages. House signs need only the ascendant's sign,
// divisional ones also its degree, so a chart with a readable sign and an unreadable degree still
// gets its house statements.
DomainSigns domainSigns(const KundliResult &chart)
{
    DomainSigns s;
    const int a = s.a = chart.ascendantSignNo;
    const double deg = chart.ascendantDegree;
    s.ascOk = validSign(a);
    // The chart's own ascendant degree; a degree that cannot be read leaves
    // the divisional lagnas unstated rather than assumed.
    s.degOk = s.ascOk && std::isfinite(deg) && deg >= 0 && deg < 30;
    // Position on the whole zodiac: sign 4 at 12° gives 3 * 30 + 12 = 102. With a bad sign or
    // degree the number is meaningless, which is why the lines below use it only under degOk.
    const double lon = (a - 1) * 30.0 + deg;
    s.d9 = s.degOk ? vargaSign(9, lon) : 0;
    s.d10 = s.degOk ? vargaSign(10, lon) : 0;
    s.d7 = s.degOk ? vargaSign(7, lon) : 0;
    s.d60 = s.degOk ? vargaSign(60, lon) : 0;
    s.h7 = s.ascOk ? signFrom(a, 7) : 0;
    s.h10 = s.ascOk ? signFrom(a, 10) : 0;
    s.h5 = s.ascOk ? signFrom(a, 5) : 0;
    // The D9 sign is tested first because signFrom(0, 7) would return 6, a plausible sign for a
    // division that was never read.
    s.d9h7 = validSign(s.d9) ? signFrom(s.d9, 7) : 0;
    return s;
}

// The three arguments are finished HTML cards and are joined without escaping.
QString threeCards(const QString &a1, const QString &a2, const QString &a3)
{
    return QStringLiteral("<div class=\"grid-3\">") + a1 + a2 + a3 + QStringLiteral("</div>");
}

// The sentence that needs the ascendant, or the note that it could not be read.
QString lead(bool ok, const QString &html)
{
    // Both arguments are built before the call, so the sentence exists even when ok is false,
    // filled with dashes, and is then dropped. The sentence is returned as HTML; only the fixed
    // note is escaped here.
    return ok ? html : esc(QLatin1String(kNoAscendant));
}

// Domain 1: the ascendant, vitality and temperament.
QString ascendantDomainPage(const Ctx &c, const DomainSigns &s)
{
    // The first paragraph depends on ascOk and the D60 one on degOk, so either can fall back to
    // the note alone. The general sentences after each lead() are printed in both cases and
    // therefore name no sign. The D9 and D60 cards fall to a dash by themselves when their sign is
    // 0.
    return framed(
        c, QStringLiteral("Chapter 5 • Life Domain 1"), QStringLiteral("Core Domain • Ascendant & Nature"),
        QStringLiteral("Ascendant, Vitality & Soul Temperament"),
        QStringLiteral("Triangulated synthesis across D1 (Body), D9 (Inner Spirit) & D60 (Root Karma)"),
        threeCards(metric("D1 Physical Lagna", signOrDash(s.a), lordCaption(s.a)),
                   metric("D9 Spiritual Lagna", signOrDash(s.d9), QStringLiteral("Inner Dharmic potential")),
                   metric("D60 Sanchita Lagna", signOrDash(s.d60), lordCaption(s.d60) + QStringLiteral(" (Karma)"))) +
            section("Physical Constitution, Vital Energy & Mindset") +
            para(lead(s.ascOk, QStringLiteral("Born under %1 Lagna, the native's body and temperament take the colour of that "
                                              "sign. The Lagna Lord %2 sets the tempo of endurance and resilience: where it is "
                                              "strong, vitality returns quickly after strain; where it is troubled, steady "
                                              "habits must supply what nature withholds.")
                                   .arg(bold(signOrDash(s.a)), bold(signLord(s.a)))) +
                 QStringLiteral(" The Navamsha lagna reveals how the soul's inner alignment matures behind this outward "
                                "personality, most of all after the thirty-second year.")) +
            section("Root Past-Life Karmic Arbiter (D60 Shashtiamsa Evaluation)") +
            para(lead(s.degOk, QStringLiteral("In the supreme D60 Shashtiamsa, the ascendant falls in %1, ruled by %2.")
                                   .arg(bold(signOrDash(s.d60)), bold(signLord(s.d60)))) +
                 QStringLiteral(" Parashara gives this division the final word on the fruits of past deeds: it shows the "
                                "store of merit the soul carries into this life. Where the D60 lagna and its lord are well "
                                "disposed, that merit shields the native in difficult periods; where they are troubled, "
                                "conscious service and prayer turn old debts into lessons.")) +
            callout("Spiritual Guidance for Vitality Enhancement",
                    bulletList({"Recite the Gayatri Mantra or the Aditya Hridaya Stotram at sunrise, facing east.",
                                "Wear clean apparel of natural fibres, and keep body and surroundings pure.",
                                "Practise pranayama (Anulom-Vilom and Bhramari) for ten minutes every morning."})));
}

// Domain 2: marriage and partnership.
QString marriageDomainPage(const Ctx &c, const DomainSigns &s)
{
    // The D1 seventh house comes from the ascendant's sign and the D9 seventh from the divisional
    // lagna, so the two cards and paragraphs can fail separately. The karaka card is fixed text
    // and does not depend on the chart.
    return framed(
        c, QStringLiteral("Chapter 5 • Life Domain 2"), QStringLiteral("Core Domain • Marriage & Relationships"),
        QStringLiteral("Marriage, Spouse Dynamics & Soul Partnerships"),
        QStringLiteral("Comprehensive analysis of 7th Bhava, D9 Navamsha, and D60 Karmic Covenant"),
        threeCards(metric("D1 7th House Sign", signOrDash(s.h7), lordCaption(s.h7)),
                   metric("D9 Navamsha 7th Sign", signOrDash(s.d9h7), lordCaption(s.d9h7)),
                   metric("Relationship Karaka", "Venus & Jupiter", "Marital Harmony Anchors")) +
            section("Spouse Persona, Temperament & Marital Harmony") +
            para(lead(s.ascOk, QStringLiteral("The 7th House in the natal chart is governed by %1 under the lordship of %2.")
                                   .arg(bold(signOrDash(s.h7)), bold(signLord(s.h7)))) +
                 QStringLiteral(" The sign and its lord describe the partner the native is drawn to and the tone of the "
                                "marriage: a refined, capable spouse who shares responsibility, and a bond that grows "
                                "stronger through mutual respect. The lord's dignity and the aspects it receives decide how "
                                "easily that promise is kept.")) +
            section("Navamsha (D9) & Shashtiamsa (D60) Karmic Bond (Rinanubandha)") +
            para(lead(s.degOk, QStringLiteral("In the sacred D9 Navamsha, the 7th house and its lord %1 confirm a strong "
                                              "soul-level pact.")
                                   .arg(bold(signLord(s.d9h7)))) +
                 QStringLiteral(" The Navamsha shows the marriage as it ripens over the years rather than as it begins: "
                                "early differences settle into stability as both partners mature. The D60 carries the "
                                "thread of merit the couple share from the past, which keeps blessing the bond while it is "
                                "honoured with loyalty.")) +
            callout("Remedies for Marital Bliss & Relationship Longevity",
                    bulletList({"Worship Lakshmi-Narayana together on Fridays with white flowers and camphor.",
                                "Keep speech sweet and truthful, and avoid arguments at dusk.",
                                "Donate cow ghee or white sweets on auspicious lunar days such as Purnima."})));
}

// Domain 3: career and standing.
QString careerDomainPage(const Ctx &c, const DomainSigns &s)
{
    // Only the tenth-house paragraph names a sign and goes through lead(). The Dashamsha paragraph
    // points to the card above instead, so it needs no fallback of its own; the card shows the
    // dash when the degree is unreadable.
    return framed(
        c, QStringLiteral("Chapter 5 • Life Domain 3"), QStringLiteral("Core Domain • Career & Social Status"),
        QStringLiteral("Career, Executive Power & Social Status"),
        QStringLiteral("Evaluation of 10th House, D10 Dashamsha, Sun/Saturn Karakas, and D60 Karma"),
        threeCards(metric("D1 10th House Sign", signOrDash(s.h10), lordCaption(s.h10)),
                   metric("D10 Dashamsha Lagna", signOrDash(s.d10), lordCaption(s.d10)),
                   metric("Career Karakas", "Sun & Saturn", "Authority & Discipline")) +
            section("Vocational Trajectory, Professional Pinnacle & Authority") +
            para(lead(s.ascOk, QStringLiteral("The 10th House (Karma Bhava) falls in %1 under the rulership of %2.")
                                   .arg(bold(signOrDash(s.h10)), bold(signLord(s.h10)))) +
                 QStringLiteral(" Its sign shows the field in which the native's efforts are seen and valued, and its lord "
                                "the manner in which authority is earned. Recognition tends to gather in the middle years "
                                "of the career, once skill and reliability have been proven.")) +
            section("D10 Dashamsha & D60 Past-Life Karmic Momentum") +
            para(QStringLiteral("The Dashamsha refines the promise of the tenth house: its ascendant, shown above, points to "
                                "the temperament that succeeds at work and the kind of responsibility the native is trusted "
                                "with. The D60 adds the momentum of past deeds, explaining why some doors open easily while "
                                "others ask for patient effort.")) +
            callout("Executive Empowerment Protocols",
                    bulletList({"Offer arghya (water) to the rising Sun on Sundays.",
                                "Keep ethical transparency with subordinates and colleagues.",
                                "Recite the Vishnu Sahasranama on Wednesdays or Thursdays."})));
}

// Domain 4: children and lineage.
QString childrenDomainPage(const Ctx &c, const DomainSigns &s)
{
    // Built like the career page: the fifth house is stated through lead(), while the Saptamsha
    // text refers to its card and names no sign. Its lord is read from the house sign, so sign and
    // lord go missing together.
    return framed(
        c, QStringLiteral("Chapter 5 • Life Domain 4"), QStringLiteral("Core Domain • Children & Lineage"),
        QStringLiteral("Children, Progeny Lineage & Purva Punya"),
        QStringLiteral("Triangulated evaluation of 5th Bhava, D7 Saptamsha, Jupiter Karaka, and D60 Merits"),
        threeCards(metric("D1 5th House Sign", signOrDash(s.h5), lordCaption(s.h5)),
                   metric("D7 Saptamsha Lagna", signOrDash(s.d7), lordCaption(s.d7)),
                   metric("Putra Karaka", "Guru (Jupiter)", "Progeny & Wisdom Grace")) +
            section("Children's Fortune, Talents & Intellectual Flourishing") +
            para(lead(s.ascOk, QStringLiteral("Governed by %1 and its lord %2, the 5th house describes the children of the "
                                              "native and the creative intelligence passed on to them.")
                                   .arg(bold(signOrDash(s.h5)), bold(signLord(s.h5)))) +
                 QStringLiteral(" When this house and Jupiter are supported, children grow capable and scholarly and bring "
                                "honour to the family.")) +
            section("D7 Saptamsha & D60 Lineage Karmic Synthesis") +
            para(QStringLiteral("The Saptamsha, whose ascendant is shown above, tells how the promise of progeny unfolds and "
                                "how the bond between parent and child grows. Read with the D60, it reveals the merit of the "
                                "lineage that children carry forward, and the seva that keeps that inheritance bright.")) +
            callout("Remedial Protocols for Progeny Welfare & Intellect",
                    bulletList({"Recite the Santana Gopala Stotram or the Brihaspati beej mantra on Thursday mornings.",
                                "Give books and food to poor students on the New Moon or on Shukla Panchami.",
                                "Keep a small brass image of Bal Gopal in the home shrine."})));
}

} // namespace

// The four pages share one DomainSigns, so they cannot disagree about a sign. The order of the
// list is the order of the returned pages.
QStringList lifeDomainPages(const Ctx &c)
{
    const DomainSigns s = domainSigns(c.chart);
    return {ascendantDomainPage(c, s), marriageDomainPage(c, s), careerDomainPage(c, s), childrenDomainPage(c, s)};
}

// ---- Chapters 6 and 7: the sixty-varga grid and the D1 & D9 page -----------

QStringList all60VargaGridPages(const Ctx &c)
{
    const bool ascOk = validSign(c.chart.ascendantSignNo);
    // Bound by reference and indexed below, so the table must not change while the pages are being
    // built.
    const QList<VargaReferenceEntry> &table = vargaReferenceTable();
    QStringList pages;
    // Four cards fill a page. The inner loop also stops at the table's end, so a remainder gets a
    // shorter last page: 10 entries would give pages of 4, 4 and 2. An empty table gives no page.
    for (int i = 0; i < table.size(); i += 4) {
        QString cards;
        for (int j = i; j < i + 4 && j < table.size(); ++j) {
            const VargaReferenceEntry &e = table[j];
            const VargaAnalysisResult a = AstroVargaAnalysisEngine::analyzeVarga(c.chart, e.key);
            // The engine is asked even without a valid natal ascendant, but its ascendant is then
            // replaced by 0, so the badge, the drawing and the lord fall to the dash together
            // rather than showing a lagna with no basis.
            const int asc = ascOk ? a.ascendantSign : 0;
            // The six values go into one arg() call, which fills the markers in a single pass.
            // Chained calls would also replace any "%1"-like text inside a name or the drawing.
            // The drawing is markup and goes in unescaped; the names and the theme are escaped.
            cards += QStringLiteral("<div class=\"varga-cell\"><div class=\"vc-head\"><b>%1 • %2</b><span "
                                    "class=\"lagna-badge\">Lagna: %3</span></div><div class=\"vc-theme\">%4</div>%5<div "
                                    "class=\"vc-foot\"><b>Lord:</b> %6 | <b>Bhavas:</b> 1-12 mapped</div></div>")
                         .arg(esc(e.key), esc(e.name), validSign(asc) ? esc(signNameOfNumber(asc).left(3)) : kDash,
                              esc(e.theme),
                              validSign(asc) ? chartSvg(ChartDrawing::North, asc, a.ascLongitude, a.houseMap, e.key, 155)
                                             : QStringLiteral("<div class=\"no-chart\">—</div>"),
                              esc(signLord(asc)));
        }
        pages << framed(c, QStringLiteral("Chapter 6 • Complete Anthology"),
                        QStringLiteral("The Complete Shodashvarga Anthology (D1 to D60)"),
                        QStringLiteral("The Complete 60 Divisional Charts (D1 to D60)"),
                        QStringLiteral("Microscopic Parashari harmonic vargas analyzing every layer of destiny from gross "
                                       "matter to root past karma"),
                        QStringLiteral("<div class=\"grid-2\">") + cards + QStringLiteral("</div>"));
    }
    return pages;
}

QString vargasQuickPage(const Ctx &c)
{
    const bool ascOk = validSign(c.chart.ascendantSignNo);
    // Makes one captioned chart. It captures the context and ascOk by reference, which holds
    // because it is called only while this function runs.
    auto drawing = [&](const QString &key, const QString &caption) {
        const VargaAnalysisResult a = AstroVargaAnalysisEngine::analyzeVarga(c.chart, key);
        // The test is on the natal ascendant, not on the analysis result, so both drawings on the
        // page are shown or both are replaced by the dash.
        return QStringLiteral("<div class=\"centre metric-card\"><div class=\"section-title\">%1</div>%2</div>")
            .arg(esc(caption), ascOk ? chartSvg(ChartDrawing::North, a.ascendantSign, a.ascLongitude, a.houseMap, key, 240)
                                     : QStringLiteral("<div class=\"no-chart\">—</div>"));
    };
    // The callout states the general rule; the page does not test whether a planet of this chart
    // meets it.
    return framed(c, QStringLiteral("Chapter 7 • Core Vargas"), QStringLiteral("Core Shodashvarga (D1 & D9)"),
                  QStringLiteral("D1 Lagna & D9 Navamsha Overview"),
                  QStringLiteral("Primary physical blueprint and dharmic potential of the native"),
                  QStringLiteral("<div class=\"grid-2\">") + drawing("D1", "D1 Physical Body & Vitality") +
                      drawing("D9", "D9 Navamsha Dharma & Marriage") + QStringLiteral("</div>") +
                      callout("Parashari Vargottama Principle",
                              esc(QStringLiteral("When a planet occupies identical signs in both D1 and D9, it achieves "
                                                 "supreme Vargottama potency, ensuring unassailable resilience in times of "
                                                 "crisis."))));
}

// ---- Chapter 9: KP cusps and significators -----------------------------------

namespace {

// The order matters: it is the Vimshottari sequence, and kpSubSubLord() uses a name's position as
// index into its table of years. kpPages() also uses the list to pick out the nine grahas, so
// adding or moving a name affects both.
const QStringList &vimshottariLords()
{
    static const QStringList lords{"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    return lords;
}

// The keys are the English day names that birthParticulars() produces. Its dash for an unknown
// weekday is not a key, so it comes back as a dash here too.
QString weekdayLord(const QString &weekday)
{
    static const QHash<QString, QString> lords{{"Sunday", "Sun"},       {"Monday", "Moon"},  {"Tuesday", "Mars"},
                                               {"Wednesday", "Mercury"}, {"Thursday", "Jupiter"}, {"Friday", "Venus"},
                                               {"Saturday", "Saturn"}};
    return lords.value(weekday, kDash);
}

// Keeps a table cell from being blank when a significator level has no planet. The result is plain
// text, which the caller escapes.
QString namesOr(const QStringList &names)
{
    return names.isEmpty() ? kDash : names.join(QStringLiteral(", "));
}

} // namespace

// Finds the sub that contains the longitude and divides it again into nine parts proportional to
// the Vimshottari years, beginning with the sub's own lord. For a sub from 0° to 1.2° ruled by
// Ketu, one year covers 0.01°: Ketu ends at 0.07, Venus at 0.27 and the Sun at 0.33, so 0.3°
// belongs to the Sun.
QString kpSubSubLord(double longitude)
{
    // In the order of vimshottariLords(); the nine numbers add up to 120, the divisor used below,
    // so the parts together fill the sub.
    static const int years[] = {7, 20, 6, 10, 7, 18, 16, 19, 17};
    if (!std::isfinite(longitude))
        return kDash;
    // Brought into [0, 360), so that negative values and values past a full circle can be compared
    // with the table's rows.
    const double lon = std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
    for (const KpRow &row : buildKpTable()) {
        // The start belongs to a row and the end does not, so a longitude on a shared boundary
        // falls in the later row.
        if (lon < row.start || lon >= row.end)
            continue;
        // The division starts from the sub's own lord, not from Ketu. A name outside the list
        // would give -1, so it is turned away before it can be used as an index.
        int k = vimshottariLords().indexOf(row.subLord);
        if (k < 0)
            return kDash;
        // Running end of the current part; it begins at the start of the sub and grows by each
        // lord's share.
        double at = row.start;
        for (int n = 0; n < 9; ++n, k = (k + 1) % 9) {
            at += (row.end - row.start) * years[k] / 120.0;
            // The ninth part takes whatever is left: the summed shares can round to slightly less
            // than row.end, and a longitude in that gap would otherwise match nothing.
            if (lon < at || n == 8)
                return vimshottariLords()[k];
        }
    }
    // Reached only when no row of the table contains the longitude.
    return kDash;
}

// Returns two pages, the cusp table and the significators with the ruling planets. Both tables are
// filled in one pass over the cusps, so their rows stand in the same house order.
QStringList kpPages(const Ctx &c)
{
    // The degree only has to be finite here; its range is not tested. When this fails, the KP data
    // is still built, but the cusp rows and the two ascendant cards print dashes.
    const bool ascOk = validSign(c.chart.ascendantSignNo) && std::isfinite(c.chart.ascendantDegree);
    const KpChartData kp = buildKpData(c.chart, c.birth);
    // The nine grahas with their KP star lords.
    QList<std::pair<QString, QString>> grahas;
    // Entries of the KP planet list that are not among the nine Vimshottari lords are left out, so
    // they cannot appear as significators.
    for (const KpPlanetRow &p : kp.planets)
        if (vimshottariLords().contains(p.name))
            grahas << std::pair{p.name, p.kp.nakLord};

    QList<QStringList> cuspRows;
    QList<QStringList> sigRows;
    for (const KpCuspRow &cusp : kp.cusps) {
        // The dash rows keep as many cells as the table headers, seven and five, so the tables
        // keep their shape with the houses still numbered.
        if (!ascOk) {
            cuspRows << QStringList{bold(QStringLiteral("Cusp %1").arg(cusp.house)), kDash, kDash, kDash, kDash, kDash, kDash};
            sigRows << QStringList{bold(QStringLiteral("Bhava %1").arg(cusp.house)), kDash, kDash, kDash, kDash};
            continue;
        }
        // The sub-sub lord is not among the fields read from the cusp row; it is worked out from
        // the cusp's full longitude, while the longitude column shows only the degrees within the
        // sign.
        cuspRows << QStringList{bold(QStringLiteral("Cusp %1").arg(cusp.house)), esc(cusp.sign), esc(dmsText(cusp.degInSign)),
                                esc(cusp.signLord), esc(cusp.nakLord),
                                QStringLiteral("<b style=\"color:#561b1d\">%1</b>").arg(esc(cusp.subLord)),
                                esc(kpSubSubLord(cusp.longitude))};
        // The occupants must be gathered before the star loop below, because Level A is found by
        // testing each star lord against this list.
        QStringList occupants, inOccupantStar, inLordStar;
        for (const QString &o : cusp.occupants)
            if (vimshottariLords().contains(o))
                occupants << o;
        for (const auto &[name, star] : grahas) {
            // If Saturn occupies the house and Mars stands in a star of Saturn, Mars is entered at
            // Level A. An empty house therefore leaves Level A empty as well.
            if (occupants.contains(star))
                inOccupantStar << name;
            // A separate test, not an alternative to the one above: when the house lord also
            // occupies the house, a planet in its star is listed at both levels.
            if (star == cusp.signLord)
                inLordStar << name;
        }
        // Cells follow the header order A, B, C, D, which differs from the order in which the
        // lists were gathered.
        sigRows << QStringList{bold(QStringLiteral("Bhava %1").arg(cusp.house)), esc(namesOr(inOccupantStar)),
                               esc(namesOr(occupants)), esc(namesOr(inLordStar)), esc(cusp.signLord)};
    }

    // Keeps the dash if the Moon is not among the grahas collected above.
    QString moonStar = kDash;
    for (const auto &[name, star] : grahas)
        if (name == QLatin1String("Moon"))
            moonStar = star;
    // The weekday is taken from the birth particulars, so the day lord on this page agrees with
    // the weekday printed from them. Without a usable birth moment it is the dash.
    const QString weekday = birthParticulars(c.chart, c.input, c.birth, c.clock).weekday;

    QStringList pages;
    // The subtitle depends on kp.converted, so the page never claims the KP ayanamsa for cusps
    // left in the chart's own. The ayanamsa is printed with four decimals.
    pages << framed(
        c, QStringLiteral("Chapter 9 • Section A"), QStringLiteral("KP (Krishnamurti Paddhati) Cuspal Sub-Lords"),
        QStringLiteral("KP Astrology (कृष्णमूर्ति पद्धति) Cusps Table"),
        // Without a readable birth moment there is no KP ayanamsa: the cusps
        // then stand in the chart's own, and the page says so.
        kp.converted ? QStringLiteral("Twelve equal-house cusps from the KP ascendant (KP ayanamsa %1°), with Sign Lord, "
                                      "Star Lord, Sub-Lord & Sub-Sub Lord")
                           .arg(kp.kpAyanamsa, 0, 'f', 4)
                     : QStringLiteral("Twelve equal-house cusps from the ascendant in the chart's own ayanamsa (the birth "
                                      "moment could not be read for the KP ayanamsa), with Sign Lord, Star Lord, Sub-Lord & "
                                      "Sub-Sub Lord"),
        table({"Cusp", "Sign", "Longitude", "Sign Lord", "Star Lord", "Sub-Lord (SL)", "Sub-Sub (SSL)"}, cuspRows,
              QStringLiteral("data-table")) +
            callout("The Supreme Rule of the Cuspal Sub Lord (CSL)",
                    esc(QStringLiteral("In Krishnamurti Paddhati the sub-lord of a cusp decides whether the promise of its "
                                       "house will be fulfilled. The planet that owns the sub signifies, through its star "
                                       "lord, the houses it will deliver: when the sub-lord of the 7th cusp signifies "
                                       "houses 2, 7 and 11, marriage is assured, while a connection with houses 6, 10 or 12 "
                                       "signals delay or denial. The cusps here are equal houses of 30° from the KP "
                                       "ascendant, so their sub-lords read the whole-sign promise of each house."))),
        false);
    // The ruling-planet cards have different sources: the two ascendant lords need ascOk, the
    // Moon's star lord needs the Moon in the list, and the day lord needs the weekday. One can be
    // a dash while the others are filled. The caption under the day lord is left out when the
    // weekday is unknown, as the card already shows a dash.
    pages << framed(
        c, QStringLiteral("Chapter 9 • Section B"), QStringLiteral("KP 4-Fold Planetary Significators & Ruling Planets"),
        QStringLiteral("KP 4-Fold Significators & Ruling Planets"),
        QStringLiteral("Evaluation of planetary event-generators through the 4 hierarchical grades of strength"),
        section("Ruling Planets (RP) at Chart Cast") + QStringLiteral("<div class=\"grid-4\">") +
            metric("Asc. Star Lord", ascOk ? kp.ascInfo.nakLord : kDash) +
            metric("Asc. Sign Lord", ascOk ? kp.ascInfo.signLord : kDash) + metric("Moon Star Lord", moonStar) +
            metric("Day Lord", weekdayLord(weekday), weekday == kDash ? QString() : weekday) + QStringLiteral("</div>") +
            section("4-Fold Planetary Significator Table") +
            table({"House", "Level A (Strongest)", "Level B (Occupant)", "Level C (Lord's Star)", "Level D (House Lord)"},
                  sigRows, QStringLiteral("data-table")) +
            callout("Reading the Four Levels",
                    esc(QStringLiteral("Level A lists the planets standing in the stars of the house's occupants, the "
                                       "strongest significators; Level B the occupants themselves; Level C the planets in "
                                       "the star of the house lord; Level D the house lord. A planet that signifies a house "
                                       "at several levels delivers its results most surely in its own dasha and bhukti."))),
        false);
    return pages;
}

// ---- Chapter 10: the twelve bhavas --------------------------------------------

QStringList bhavaPages(const Ctx &c)
{
    const int a = c.chart.ascendantSignNo;
    const bool ascOk = validSign(a);
    QStringList pages;
    for (int h = 1; h <= 12; ++h) {
        const BhavaReading &r = bhavaReading(h);
        // Whole-sign counting from the ascendant: with ascendant 11, house 5 is (11 + 5 - 2) % 12
        // + 1 = 3. The 0 for an unknown ascendant carries on to the lord and the card as a dash.
        const int sign = ascOk ? signFrom(a, h) : 0;
        const QString lord = signLord(sign);
        QStringList residents;
        // Residents are chosen by the house number stored with each planet, not by comparing
        // signs. The ascendant's own entry is skipped, or the first house could never be called
        // vacant.
        for (const Planet &p : c.chart.planets)
            if (p.house == h && !chart::isAscendantEntry(p.name))
                residents << p.name;
        // The ascendant is tested first: without it an empty list says nothing about the house,
        // and "Vacant Bhava" would be a false statement.
        const QString residentText = !ascOk               ? kDash
                                     : residents.isEmpty() ? QStringLiteral("None (Vacant Bhava)")
                                                           : residents.join(QStringLiteral(", "));
        QString remedy;
        // The lord, possibly the dash, is looked up by name; a null result leads to the sentence
        // that no remedy is calculated.
        if (const LordRemedy *lr = lordRemedy(lord)) {
            QString lifestyle = lr->lifestyle;
            // Can be null when the chart has no entry for the lord, so both flags below test the
            // pointer; the remedy is then printed without a special note.
            const Planet *p = findPlanet(c.chart, lord);
            if (p && p->isRetrograde)
                lifestyle += QStringLiteral(" (Special: Planet is Retrograde—deep inward meditation recommended)");
            // Independent of the retrograde test, so a lord that is both retrograde and combust
            // gets both notes, in this order.
            if (p && p->isCombust)
                lifestyle += QStringLiteral(" (Special: Planet is Combust—amplified mantra japa required)");
            // bulletList() does not escape, so each value is passed through esc() or bold(), which
            // do. The lifestyle text is escaped once, after the special notes have been added to
            // it.
            remedy = bulletList({bold("Calculated Rudraksha Bead:") + QLatin1Char(' ') + esc(lr->rudraksha),
                                 bold("Sacred Vedic Beej Mantra:") + QLatin1Char(' ') + bold(lr->mantra) +
                                     esc(QStringLiteral(" (Japa Count: %1)").arg(lr->japaCount)),
                                 bold("Prescribed Karmic Daan (Charity):") + QLatin1Char(' ') + esc(lr->daan),
                                 bold("Aahar-Vihar & Sattvic Conduct:") + QLatin1Char(' ') + esc(lifestyle)});
        } else {
            remedy = para(esc(QStringLiteral("The lord of this house could not be read from the chart, so no remedy is "
                                             "calculated for it.")));
        }
        // The texts of the reading are converted from UTF-8 explicitly. In the remedy title arg(h)
        // fills %1 first, and the next call fills %2 and %3 with lord and sign.
        pages << framed(c, QStringLiteral("Chapter 10 • Bhava %1").arg(h),
                        QStringLiteral("Comprehensive House Forecast • House %1").arg(h), QString::fromUtf8(r.title),
                        QString::fromUtf8(r.subtitle),
                        QStringLiteral("<div class=\"grid-3\">") +
                            metric("Zodiac Sign", validSign(sign) ? QStringLiteral("%1 (%2)").arg(signNameOfNumber(sign)).arg(sign)
                                                                  : kDash) +
                            metric("House Lord (भावाधिपति)", lord) + metric("Resident Grahas", residentText) +
                            QStringLiteral("</div>") + section("Classical Vedic Storytelling Narrative & Karmic Reading") +
                            para(esc(QString::fromUtf8(r.story))) + para(esc(QString::fromUtf8(r.narrative))) +
                            callout("Anatomical Organs & Metaphysical Arenas Governed",
                                    bold("Key Body Organs & Life Arenas:") + QLatin1Char(' ') + esc(QString::fromUtf8(r.domain))) +
                            callout(QStringLiteral("Dynamic Calculated Remedial Protocol for House %1 (%2 / %3)")
                                        .arg(h)
                                        .arg(lord, signOrDash(sign)),
                                    remedy, QStringLiteral("highlight")));
    }
    return pages;
}

// ---- Chapter 14: the medical pages ---------------------------------------------

QStringList medicalPages(const Ctx &c)
{
    // Section A holds the constitution and Section B the divisional predictions. Both pages are
    // returned even for an unreadable chart, with an explanation in place of the reading.
    const QString badgeA = QStringLiteral("Chapter 14 • Section A");
    const QString badgeB = QStringLiteral("Chapter 14 • Section B");
    const QString titleA = QStringLiteral("Vedic Medical Astrology (Ayur-Jyotish)");
    const QString titleB = QStringLiteral("Multi-Varga Disease Triangulation (D1, D6, D8, D30, D60)");
    const QString note = callout(
        "Holistic Healing Integration Note",
        esc(QStringLiteral("Medical astrology points to planetary timing and to the organs a chart leaves susceptible; it "
                           "does not diagnose and never replaces a consultation with a licensed physician. Its remedies "
                           "work best alongside Ayurvedic and modern treatment, never in place of them.")),
        QStringLiteral("green"));
    // Decides the whole chapter: the analysis runs only for a readable chart. Otherwise m is a
    // default object, and its numbers must not be printed as if they had been measured.
    const bool readable = MedicalAstrologyService::isReadable(c.chart);
    const MedicalAstrologyResult m =
        readable ? MedicalAstrologyService::analyzeMedicalAstrology(c.chart, c.input, c.birth, c.clock) : MedicalAstrologyResult{};
    // One decimal and a percent sign, so 33.333 prints as "33.3%". For an unreadable chart the
    // value is ignored and the dash is shown, not "0.0%".
    auto pct = [&](double v) { return readable ? QString::number(v, 'f', 1) + QLatin1Char('%') : kDash; };

    // The score gets the same guard as pct() gives the doshas, so "/ 100" is printed only beside a
    // real score.
    QString p1 = QStringLiteral("<div class=\"grid-4\">") +
                 QStringLiteral("<div class=\"metric-card\"><div class=\"metric-label\">Ojas Immunity Score</div><div "
                                "class=\"metric-val\" style=\"color:#27ae60\">%1</div><div class=\"metric-cap\">Vital Prana & "
                                "Resistance</div></div>")
                     .arg(readable ? QStringLiteral("%1 / 100").arg(m.vitalityScore) : kDash) +
                 metric("Vata Dosha (वात)", pct(m.tridosha.vataPercent), "Air/Ether, nervous system") +
                 metric("Pitta Dosha (पित्त)", pct(m.tridosha.pittaPercent), "Fire/Water, digestion") +
                 metric("Kapha Dosha (कफ)", pct(m.tridosha.kaphaPercent), "Water/Earth, structure") + QStringLiteral("</div>");
    if (readable) {
        // Only the introductory sentence is passed through esc() as a whole. The second one
        // contains bold() markup, so its inserted values are escaped one by one, the reason by
        // esc() and the others by bold().
        p1 += section(QStringLiteral("Primary Constitution (Prakriti): ") + orDash(m.tridosha.constitution)) +
              para(esc(QStringLiteral("In Ayurveda and in Parashari medical astrology alike, disease arises only when the "
                                      "balance of the constitution is disturbed; health is that balance kept. ")) +
                   QStringLiteral("The native possesses a %1 biological temperament. The primary planetary vulnerability "
                                  "indicator (Roga Karaka) is %2 (%3).")
                       .arg(bold(orDash(m.tridosha.constitution)), bold(orDash(m.rogaKaraka)),
                            esc(orDash(m.rogaKarakaReason)))) +
              callout("Ayurvedic Daily Lifestyle Protocol (Aahar-Vihar)", esc(orDash(m.tridosha.dailyRoutine)));
    } else {
        p1 += para(esc(QStringLiteral("The medical reading needs an ascendant and planet positions; they could not be read "
                                      "for this chart, so no constitution is stated.")));
    }
    QString p2;
    // mid(0, 5) takes at most five predictions, and a shorter list is used as it is. The heading
    // of each card is the theme, with the varga's title and level in a badge.
    for (const VargaMedicalPrediction &v : m.vargaPredictions.mid(0, 5))
        p2 += callout(v.theme, badge(QStringLiteral("%1 • %2").arg(v.vargaTitle, v.level)) + para(esc(v.reading)) +
                                   para(QStringLiteral("<i>Prescription:</i> ") + esc(v.herbalRemedy)));
    // This assigns rather than appends, so the explanation is the only text before the closing
    // note.
    if (!readable)
        p2 = para(esc(QStringLiteral("No divisional health prediction can be made without the chart's positions.")));
    // The healing note is added to Section B after p2 has its final value, so it is printed for
    // readable and unreadable charts alike.
    return {framed(c, badgeA, titleA, QStringLiteral("Ayur-Jyotish: Tridosha & Immunity Index"),
                   QStringLiteral("Vedic physiological constitution and elemental health diagnostics"), p1, false),
            framed(c, badgeB, titleB, QStringLiteral("Multi-Varga Disease Triangulation"),
                   QStringLiteral("Cross-chart verification across D1 (Body), D6 (Acute), D8 (Chronic), D30 (Toxins) & D60 "
                                  "(Karma)"),
                   p2 + note, false)};
}

// ---- The computation record ------------------------------------------------------
// It says how the dossier was computed and by whom; it certifies nothing and
// carries no reference number, and a blank profile field prints nothing.

QString certificatePage(const Ctx &c)
{
    const AstrologerProfile &p = c.config.profile;
    // The date comes from the context's clock, so a fixed clock gives a repeatable page.
    const QString issued = c.clock.now().date().toString(QStringLiteral("yyyy-MM-dd"));
    const QString ayanamsa = ayanamsaName(c.input.ayanamsa);
    // Trimmed before the emptiness test below, so a name made only of blanks leaves out the
    // signature block.
    const QString name = p.name.trimmed();
    QString facts = QStringLiteral("<p><b>Date of Issue:</b> %1</p><p><b>Engine Version:</b> %2</p><p><b>Ayanamsa:</b> %3</p>")
                        .arg(esc(issued), esc(programLine()), esc(ayanamsa));
    // The label is added together with its value, so a blank number leaves no empty caption
    // behind.
    if (!p.regNo.trimmed().isEmpty())
        facts += QStringLiteral("<p><b>Astrologer Registration No.:</b> %1</p>").arg(esc(p.regNo.trimmed()));
    const QString centre = p.center.trimmed().isEmpty()
                               ? QString()
                               : QStringLiteral("<div class=\"cert-centre\">%1</div>").arg(esc(p.center.trimmed()));
    // The rule and the word "Astrologer" belong to the name and disappear with it.
    const QString sign = name.isEmpty() ? QString()
                                        : QStringLiteral("<div class=\"cert-sign\"><div class=\"cert-line\"></div>%1<br>"
                                                         "Astrologer</div>")
                                              .arg(esc(name));
    // Six values fill %1 to %6 in one pass, so a client's name containing something like "%4"
    // stays as typed. An empty centre or signature simply leaves nothing in its place. The
    // statement is escaped after its own two values are inserted, while facts, centre and sign
    // arrive as finished HTML.
    return QStringLiteral(
               "<section class=\"page certificate\">%1<div class=\"cert-om\">ॐ</div>%2<div class=\"cert-rule\"></div><div "
               "class=\"cert-badge\">COMPUTATION RECORD</div><p>This record accompanies the Vedic Horoscope Dossier for</p>"
               "<div class=\"cert-name\">%3</div><p class=\"cert-text\">%4</p><div class=\"cert-verify\"><div>%5</div></div>"
               "<div class=\"cert-close\"><div><b>Legal Disclaimer:</b> Vedic astrology is an advisory spiritual science of "
               "probability and cosmic trends.<br>Decisions made by the client remain their sovereign karmic "
               "responsibility.</div>%6</div></section>")
        .arg(watermark(), centre, esc(orDash(c.input.name)),
             esc(QStringLiteral("This dossier was computed by %1 from the birth data given above: the local birth time was "
                                "converted to universal time for the zone of the birth place, and the positions were "
                                "reckoned with the %2 ayanamsa. Its divisional charts, KP cusps, ashtakavarga and medical "
                                "reading follow the rules of the Brihat Parashara Hora Shastra and of Krishnamurti Paddhati "
                                "as this program applies them.")
                     .arg(programLine(), ayanamsa)),
             facts, sign);
}

} // namespace vt::report::dossier
