/*
 * Writes an astrology reading as Markdown text from chart data, filling fixed sentences with
 * computed placements. Control enters at offlineAnswer, which picks one of five forms by the words
 * of the question and the divisions in view; that form then builds its text from top to bottom in
 * a Text object. The forms reach the charts largely through small helpers that turn a missing
 * record into a placeholder, so a gap shows up as a mark in the sentence. buildChartContext
 * computes the divisions and transits beforehand, and ChartContext::offline lends them to the
 * forms as pointers. The forms only read that context and keep no state between calls.
 */
#include "services/ai_astrologer.h"

#include "utils/astro_yogas.h"
#include "utils/numeric.h"

namespace vt::ai {

namespace {

QString num(int n) { return QString::number(n); }

// Collects a reading line by line. The methods return *this, so calls chain and a paragraph can
// close with .blank() in the same statement. Text is only ever appended, so the order of the calls
// is the order of the output.
struct Text {
    QString out;
    Text &line(const QString &s) {
        out += s;
        out += QLatin1Char('\n');
        return *this;
    }
    // An empty entry gives a bare newline, which after a normal line leaves the empty line
    // Markdown needs to start a new paragraph.
    Text &blank() { return line(QString()); }
    // Callers add a blank line before this one, because Markdown reads "---" directly under text
    // as a mark that turns the text into a heading, not as a dividing rule.
    Text &rule() { return line(QStringLiteral("---")).blank(); }
    // Adds no heading marks of its own, so the caller has to include the "###" in the string.
    Text &heading(const QString &s) { return line(s); }
};

// Has to use the same formula as houseSignNo. wealth prints the name from here next to a lord
// found through the number, and the two would disagree if only one were changed.
QString houseSignName(int asc, int n) { return signNameOfNumber(posMod(asc + n - 2, 12) + 1); }
// Counts whole signs: house 1 is the ascendant's own sign and each further house is one sign on.
// Ascendant 10 and house 7 give 10 + 7 - 2 = 15, 15 mod 12 = 3, and + 1 makes sign 4. The modulo
// runs on a count from 0, so the result stays within 1-12.
int houseSignNo(int asc, int n) { return posMod(asc + n - 2, 12) + 1; }
// The lord of sign 1-12, "—" for a sign the chart does not give.
QString lordOf(int signNo) {
    // The dash travels on as if it were a planet name. planetDay and planetMantra answer it with
    // their defaults, so the remedy lines still read as sentences.
    const QString l = signLord(signNo);
    return l.isEmpty() ? QStringLiteral("—") : l;
}
QString orDash(const QString &s) { return s.isEmpty() ? QStringLiteral("—") : s; }

// The house of a placement, "—" when the division's ascendant is not known.
QString houseText(const PlanetPlacement *r) { return r && r->house >= 1 ? num(r->house) : QStringLiteral("—"); }
// House and sign of a planet, "null" when it has no record.
QString houseOf(const Placements *p, const QString &planet) {
    // Two gaps look different in the output: no chart or no record gives "null", while a record
    // without a known house gives the dash from houseText.
    const PlanetPlacement *r = p ? p->planet(planet) : nullptr;
    return r ? houseText(r) : QStringLiteral("null");
}
QString signOf(const Placements *p, const QString &planet) {
    const PlanetPlacement *r = p ? p->planet(planet) : nullptr;
    return r ? r->vargaSign : QStringLiteral("null");
}
// Gives text such as "7 (Libra)", and the caller writes the word "House" in front. A planet
// without a record comes out as "null (null)".
QString posting(const Placements *p, const QString &planet) {
    return houseOf(p, planet) + QStringLiteral(" (") + signOf(p, planet) + QStringLiteral(")");
}
// Each mark brings its own leading space, so the result can follow the closing bold marks
// directly, and a planet that is both retrograde and combust gets both. A null record adds
// nothing.
QString marks(const PlanetPlacement *r) {
    QString m;
    if (r && r->retrograde) m += QStringLiteral(" (Vakra / Retrograde)");
    if (r && r->combust) m += QStringLiteral(" (Asta / Combust)");
    return m;
}

// Without the D60 ascendant no deity is named.
struct LagnaDeity {
    // These defaults are what the forms print when there are no D60 details. `benefic` then stays
    // false, which steers marriage and karma to the wording that claims no merit from past lives.
    QString deity = QStringLiteral("—");
    QString nature = QStringLiteral("—");
    bool benefic = false;
};
LagnaDeity lagnaDeity(const Placements *d60) {
    LagnaDeity l;
    // Both the chart and its D60 details have to be present. The three values are taken together,
    // so name, nature and verdict belong to the same deity.
    if (d60 && d60->d60Info) {
        l.deity = d60->d60Info->ascendantDeity;
        l.nature = d60->d60Info->nature;
        l.benefic = d60->d60Info->auspicious;
    }
    return l;
}

// "Placed in **House h (sign)**, Deity: **d (n)**" from the planet's D60 record; "—" without one.
QString d60Posting(const Placements *d60, const QString &planet) {
    const PlanetPlacement *r = d60 ? d60->planet(planet) : nullptr;
    if (!r) return QStringLiteral("—");
    // The result carries its own bold marks, one pair around the house and sign and one around the
    // deity, so it must be appended to plain text and not inside a bold span. A record with an
    // unknown house still gives its sign and deity.
    return QStringLiteral("Placed in **House ") + houseText(r) + QStringLiteral(" (") + r->vargaSign +
           QStringLiteral(")**, Deity: **") + r->d60Deity + QStringLiteral(" (") + r->d60Nature +
           QStringLiteral(")**");
}

// Transits are optional. Without them, or without this planet among them, the sentence keeps its
// shape with a dash where the sign would stand.
QString transitSign(const Transits *t, const QString &planet) {
    const TransitPlanet *p = t ? t->planet(planet) : nullptr;
    return p ? p->sign : QStringLiteral("—");
}

// `empty` is usually a whole phrase, because a house with no planets is a normal result that the
// text explains in words.
QString joinedOr(const QStringList &items, const QString &empty) {
    return items.isEmpty() ? empty : items.join(QStringLiteral(", "));
}
// Follows the order of `houses`, so {1, 4, 7, 10} with the Sun in 1 and the Moon in 7 gives "Sun
// in H1" and then "Moon in H7". A null chart gives an empty list, for which joinedOr puts in its
// fallback phrase.
QStringList withHouses(const Placements *p, std::initializer_list<int> houses) {
    QStringList out;
    if (!p) return out;
    for (int h : houses)
        for (const QString &n : p->inHouse(h)) out << n + QStringLiteral(" in H") + num(h);
    return out;
}

// The entries of planetMantra begin after the "Om", which is added here.
QString mantraLine(const QString &planet) {
    return QStringLiteral("Om ") + planetMantra(planet);
}

// The sign name is read from the chart while the ruler is derived from the sign number, so both
// fields have to describe the same sign.
QString lagnaLine(const KundliResult &chart) {
    return chart.ascendantSign + QStringLiteral(" (House 1, ruled by ") + lordOf(chart.ascendantSignNo) +
           QStringLiteral(")");
}

// Prefers the moment the transits belong to, so that periods and windows in a reading refer to the
// same instant as the transit signs it quotes. The system clock steps in when there are no
// transits or their moment is not valid.
QDateTime nowOf(const OfflineContext &c) {
    return c.transits && c.transits->momentUtc.isValid() ? c.transits->momentUtc : QDateTime::currentDateTimeUtc();
}

// Where the chart's own Vimshottari period stands now, as a closing clause.
QString dashaClause(const OfflineContext &c) {
    // With no running period the result is empty and the sentence before it stands complete.
    // Otherwise the clause begins with a space, because callers append it straight after a full
    // stop.
    const std::optional<Dasha> d = Timing::runningDasha(*c.chart, nowOf(c));
    if (!d) return QString();
    const QDate end = dashaDate(d->endDate);
    return QStringLiteral(" Your running ") + d->planet + QStringLiteral(" Mahadasha (until ") + monthYear(end) +
           QStringLiteral(") sets the backdrop for this period.");
}

// The stretch in which transiting Jupiter occupies or aspects one of `signs`.
QString jupiterWindowText(const OfflineContext &c, const QList<int> &signs, bool *activeNow) {
    // Taken once and kept: when nowOf falls back to the clock, two calls around midnight could
    // give different days, and the search and the comparisons below would no longer agree.
    const QDateTime now = nowOf(c);
    const auto w = Timing::jupiterWindow(now, signs);
    // A window that starts today already counts as active. When no window is found the flag
    // becomes false, so a caller who passes a variable gets it written in either case.
    if (activeNow) *activeNow = w && w->first <= now.date();
    // Has to come before the lines that read the dates of `w`. The three texts are fragments that
    // callers set in bold inside a sentence, so none of them ends in a full stop.
    if (!w) return QStringLiteral("not marked by Jupiter within the next three years");
    if (w->first <= now.date()) return QStringLiteral("Active right now, running until ") + monthYear(w->second);
    return QStringLiteral("Opening strongly between ") + monthYear(w->first) + QStringLiteral(" and ") +
           monthYear(w->second);
}

// ---- the five forms ---------------------------------------------------------

QString marriage(const OfflineContext &c) {
    // c.chart, c.d1 and c.d9 are dereferenced without a test and must be set. c.d60 and c.transits
    // may be null, because this form reaches them through helpers that check.
    const KundliResult &k = *c.chart;
    const int A = k.ascendantSignNo;
    // The reading hangs on this sign. For ascendant 1 it is 1 + 7 - 2 = 6, plus 1 = 7, and the
    // lord of that sign is then followed through D1, D9 and D60.
    const int s7 = houseSignNo(A, 7);
    const QString L7 = lordOf(s7);
    const PlanetPlacement *l7 = c.d1->planet(L7);
    const QString l7House = l7 ? num(l7->house) : QStringLiteral("—");
    const QString l7Sign = l7 ? l7->vargaSign : signNameOfNumber(s7);
    const PlanetPlacement *mars = c.d1->planet(QStringLiteral("Mars"));
    // 0 stands for a Mars without a record. It is none of the houses tested next, so missing data
    // is not reported as Manglik. Mars in house 8 is Manglik, in house 5 it is not.
    const int M = mars ? mars->house : 0;
    const bool manglik = M == 1 || M == 2 || M == 4 || M == 7 || M == 8 || M == 12;
    const QString d9Asc = orDash(c.d9->ascendantSign);
    const PlanetPlacement *l7d9 = c.d9->planet(L7);
    // The dignity stored with the D9 record wins. If it is empty, the dignity is worked out from
    // the lord's sign numbers in D9 and D1, which needs both records. Failing that, a dash is
    // printed.
    const QString dignity = l7d9 && !l7d9->d9Dignity.isEmpty()
                                ? l7d9->d9Dignity
                                : l7d9 && l7 ? dignityInSign(L7, l7d9->vargaSignNo, l7->d1SignNo) : QStringLiteral("—");
    const LagnaDeity ld = lagnaDeity(c.d60);
    const PlanetPlacement *venusD9 = c.d9->planet(QStringLiteral("Venus"));

    Text t;
    t.heading(QStringLiteral("### 🪐 Planetary Postings Calculated (as per Parashara)")).blank();
    t.line(QStringLiteral("**1. D1 Birth Chart (Lagna & Kalatra Bhava):**"));
    t.line(QStringLiteral("• **Lagna (Ascendant):** ") + lagnaLine(k));
    t.line(QStringLiteral("• **7th House (Marriage & Partnership):** ") + signNameOfNumber(s7) +
           QStringLiteral(", ruled by **") + L7 + QStringLiteral("**"));
    t.line(QStringLiteral("• **7th Lord (") + L7 + QStringLiteral(") Posting:** Placed in **House ") + l7House +
           QStringLiteral(" (") + l7Sign + QStringLiteral(")**") + marks(l7));
    t.line(QStringLiteral("• **7th House Occupants:** ") +
           joinedOr(c.d1->inHouse(7), QStringLiteral("Directly aspected and governed by ") + L7));
    t.line(QStringLiteral("• **Kalatrakaraka Venus:** Placed in House ") + posting(c.d1, QStringLiteral("Venus")));
    t.line(QStringLiteral("• **Brihaspati Jupiter:** Placed in House ") + posting(c.d1, QStringLiteral("Jupiter")));
    // Three cases: a Manglik house, another house, and no record, for which no verdict is added.
    // The parentheses around the choice are needed because + binds tighter than ?:, so the joined
    // text in front would otherwise become the condition.
    t.line(QStringLiteral("• **Mangal (Mars) Posting:** Placed in House ") + num(M) + QStringLiteral(" (") +
           signOf(c.d1, QStringLiteral("Mars")) + QStringLiteral(")") +
           (manglik ? QStringLiteral(" (Manglik influence in House ") + num(M) + QStringLiteral(", softens with age)")
                    : mars ? QStringLiteral(" (Non-Manglik / Well-placed in House ") + num(M) + QStringLiteral(")")
                           : QString()))
        .blank();
    t.line(QStringLiteral("**2. D9 Navamsha Chart (Spouse, Dharma & Inner Bond):**"));
    t.line(QStringLiteral("• **D9 Navamsha Lagna:** ") + d9Asc + QStringLiteral(" (Ruled by ") +
           lordOf(c.d9->ascendantSignNo) + QStringLiteral(")"));
    t.line(QStringLiteral("• **D1 7th Lord (") + L7 + QStringLiteral(") in D9:** Placed in **House ") +
           houseText(l7d9) + QStringLiteral(" (") +
           (l7d9 ? l7d9->vargaSign : QStringLiteral("—")) +
           QStringLiteral(")** — **") + dignity + QStringLiteral("**"));
    t.line(QStringLiteral("• **D9 7th House Occupants:** ") +
           joinedOr(c.d9->inHouse(7), QStringLiteral("Directly governed by 7th lord")));
    t.line(QStringLiteral("• **Venus in D9:** Placed in House ") + posting(c.d9, QStringLiteral("Venus"))).blank();
    t.line(QStringLiteral("**3. D60 Shashtiamsa (Past-Life Karmic Bond & Soul Deities):**"));
    t.line(QStringLiteral("• **D60 Lagna Deity:** **") + ld.deity + QStringLiteral(" (") + ld.nature +
           QStringLiteral(")**"));
    t.line(QStringLiteral("• **7th Lord (") + L7 + QStringLiteral(") in D60:** ") +
           d60Posting(c.d60, L7));
    t.line(QStringLiteral("• **Kalatrakaraka Venus in D60:** ") +
           d60Posting(c.d60, QStringLiteral("Venus")));
    t.line(QStringLiteral("• **Brihaspati Jupiter in D60:** ") +
           d60Posting(c.d60, QStringLiteral("Jupiter")))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 💍 Parashari Marriage Prediction & Relationship Guidance"));
    t.line(QStringLiteral("*(Derived directly from the planetary postings calculated above)*")).blank();
    t.line(QStringLiteral("**1. ⏳ Auspicious Marriage Window:**"));
    // Jupiter touching either the 7th sign or the ascendant sign opens the window; for ascendant 1
    // the list is {7, 1}. No flag is asked for, as the returned text already says whether the
    // window is running.
    t.line(QStringLiteral("Your peak auspicious window for marriage and proposals is **") +
           jupiterWindowText(c, {s7, A}, nullptr) + QStringLiteral("**. Deva Guru Jupiter transiting in ") +
           transitSign(c.transits, QStringLiteral("Jupiter")) +
           QStringLiteral(" casts its protective grace upon your partnership axis.") + dashaClause(c))
        .blank();
    t.line(QStringLiteral("**2. 💖 Spouse Nature, Appearance & Background:**"));
    // Goes by the planet's name alone, not by its state in the chart. The Sun, Mars and Saturn
    // take the second wording, and so does a lord of "—", since it equals none of the four names.
    const bool benefic = L7 == QLatin1String("Venus") || L7 == QLatin1String("Mercury") ||
                         L7 == QLatin1String("Jupiter") || L7 == QLatin1String("Moon");
    t.line(benefic ? QStringLiteral("• Ruled by benefic **") + L7 +
                         QStringLiteral("**, your spouse will be graceful, soft-spoken, cultured, and intellectually sharp.")
                   : QStringLiteral("• Ruled by **") + L7 +
                         QStringLiteral("**, your spouse will be principled, disciplined, ambitious, and deeply loyal."));
    t.line(QStringLiteral("• **Posting Effect:** With 7th Lord in House ") + l7House + QStringLiteral(" (") + l7Sign +
           QStringLiteral("), your partner will share strong common values and contribute actively to family growth."));
    // A missing Venus record switches to a sentence that mentions no placement, so no placeholder
    // ends up in the prediction.
    t.line(venusD9 ? QStringLiteral("• **D9 Blessing:** Venus in D9 House ") + houseText(venusD9) +
                         QStringLiteral(" (") + venusD9->vargaSign +
                         QStringLiteral(") confirms a loving, emotionally fulfilling marital dynamic that deepens post-marriage.")
                   : QStringLiteral("• Mutual respect and understanding will form the core foundation of your domestic happiness."))
        .blank();
    t.line(QStringLiteral("**3. 🕉️ Karmic Harmony & Resolution:**"));
    // The Mars text comes first and hides the deity: with Mars in house 7 and a benefic D60 deity,
    // only the Mars text is printed. `manglik` also guarantees that M is a real house number here.
    // The last branch names no deity, so it fits a chart without D60 details.
    if (manglik)
        t.line(QStringLiteral("• Mars placed in House ") + num(M) +
               QStringLiteral(" suggests minor initial differences in temper or working habits. Cultivating mutual "
                              "patience in the first year resolves all frictions smoothly."));
    else if (ld.benefic)
        t.line(QStringLiteral("• Harmonious planetary balance indicates that past-life merit (") + ld.deity +
               QStringLiteral(" deity) protects the sanctity of your marriage."));
    else
        t.line(QStringLiteral("• Harmonious planetary balance indicates steady understanding; patience and shared "
                              "duties keep the bond strong."));
    t.blank();
    t.rule();
    t.line(QStringLiteral("### 🪔 Parashari Vedic Remedies for Marital Blessings"));
    t.line(QStringLiteral("1. **Lakshmi-Narayan Diya:** Light a pure cow ghee lamp before Goddess Lakshmi or Lord "
                          "Morvik on Friday evenings."));
    t.line(QStringLiteral("2. **Brihaspati Puja:** Offer clean water with a pinch of turmeric powder to a Tulsi plant "
                          "or Banana tree on Thursday mornings."));
    // planetDay gives the singular, so the literal after it starts with "s" to make "Fridays".
    t.line(QStringLiteral("3. **") + L7 + QStringLiteral(" Mantra:** Chant *\"") + mantraLine(L7) +
           QStringLiteral("\"* 21 or 108 times on ") + planetDay(L7) +
           QStringLiteral("s to harmonize marital blessings."));
    return t.out;
}

struct Area {
    // One career suggestion as finished text. career fills these fields by position, so changing
    // their order would put texts under the wrong labels without a compile error.
    QString title, alignment, roles, rationale;
};

QString career(const OfflineContext &c, const Placements &d10) {
    // Unlike the other forms, this one dereferences c.d60 directly, so besides c.chart, c.d1 and
    // c.d9 that pointer must be set too. `d10` is a separate argument because offlineAnswer may
    // take it from the active chart, from the related one, or compute it.
    const KundliResult &k = *c.chart;
    const int A = k.ascendantSignNo;
    // The count wraps past sign 12: ascendant 4 gives 4 + 10 - 2 = 12, 12 mod 12 = 0, and + 1
    // makes sign 1.
    const int s10 = houseSignNo(A, 10);
    const QString L10 = lordOf(s10);
    const PlanetPlacement *l10 = c.d1->planet(L10);
    const QString l10House = l10 ? num(l10->house) : QStringLiteral("—");
    const QString l10Sign = l10 ? l10->vargaSign : signNameOfNumber(s10);
    const QString d9Asc = orDash(c.d9->ascendantSign);
    const PlanetPlacement *l10d9 = c.d9->planet(L10);
    // Chosen in the same order as in marriage. The result appears in the technology suggestion,
    // the D9 section and the mantra remedy, so the three agree.
    const QString dignity = l10d9 && !l10d9->d9Dignity.isEmpty()
                                ? l10d9->d9Dignity
                                : l10d9 && l10 ? dignityInSign(L10, l10d9->vargaSignNo, l10->d1SignNo) : QStringLiteral("—");
    const QString d10Asc = orDash(d10.ascendantSign);
    const PlanetPlacement *l10d10 = d10.planet(L10);
    const LagnaDeity ld = lagnaDeity(c.d60);
    const QString d60Asc = orDash(c.d60->ascendantSign);
    // Gives deity and nature as a pair, with two dashes for a planet that has no D60 record, so
    // the sentences below can use both values without a test.
    auto d60 = [&](const char *planet) {
        const PlanetPlacement *r = c.d60->planet(QString::fromLatin1(planet));
        return std::pair{r ? r->d60Deity : QStringLiteral("—"), r ? r->d60Nature : QStringLiteral("—")};
    };
    const auto [satDeity, satNature] = d60("Saturn");
    const auto [sunDeity, sunNature] = d60("Sun");
    const auto [merDeity, merNature] = d60("Mercury");
    const auto [jupDeity, jupNature] = d60("Jupiter");
    // House 1 belongs to both the Kendras and the Trikonas in the tradition. It is listed here
    // with the Kendras, so a planet in it is not named twice on the same line.
    const QString d9Kendras = joinedOr(withHouses(c.d9, {1, 4, 7, 10}), QStringLiteral("Strong foundational support"));
    const QString d9Trikonas = joinedOr(withHouses(c.d9, {5, 9}), QStringLiteral("Auspicious Purva Punya flow"));
    const QString d10Kendras = joinedOr(withHouses(&d10, {1, 4, 7, 10}), QStringLiteral("Strong Kendra support"));
    const QString d10Trikonas = joinedOr(withHouses(&d10, {5, 9}), QStringLiteral("Benefic Trikona flow"));
    const PlanetPlacement *satD60 = c.d60->planet(QStringLiteral("Saturn"));

    // 0 means that the planet has no record in this chart, and `in` below refuses it, so missing
    // data cannot satisfy a house rule.
    auto d1House = [&](const char *p) {
        const PlanetPlacement *r = c.d1->planet(QString::fromLatin1(p));
        return r ? r->house : 0;
    };
    auto d10House = [&](const char *p) {
        const PlanetPlacement *r = d10.planet(QString::fromLatin1(p));
        return r ? r->house : 0;
    };
    auto in = [](int h, std::initializer_list<int> hs) { return h != 0 && std::find(hs.begin(), hs.end(), h) != hs.end(); };

    // The first three suggestions are tested independently, and the order of the tests is the
    // order in the text. Mars as 10th lord brings in the first two by its name alone, while the
    // Sun in D1 house 10 brings in the second whoever the lord is.
    QList<Area> areas;
    // The house lists differ by chart: Mercury in house 11 is enough in D1 but not in D10, where
    // only the Kendras count.
    if (L10 == QLatin1String("Mercury") || L10 == QLatin1String("Saturn") || L10 == QLatin1String("Mars") ||
        in(d1House("Mercury"), {1, 5, 9, 10, 11}) || in(d10House("Mercury"), {1, 4, 7, 10}))
        areas << Area{QStringLiteral("Technology, Software Engineering & Data Architecture"),
                      QStringLiteral("Your 10th Lord ") + L10 + QStringLiteral(" is posted in House ") + l10House +
                          QStringLiteral(" (") + l10Sign + QStringLiteral(") and verified in D9 (") + dignity +
                          QStringLiteral(") with Mercury in D60 under ") + merDeity + QStringLiteral(" (") + merNature +
                          QStringLiteral(") deity, supported by analytical focus in D10 (") + d10Asc +
                          QStringLiteral(" Lagna)."),
                      QStringLiteral("Software Development, Systems Architecture, Data Engineering, Cloud "
                                     "Infrastructure, Product Engineering, or Analytical Consulting."),
                      QStringLiteral("You possess sharp structural logic, deep mental endurance, and karmic sanction "
                                     "for technical mastery.")};
    // The text speaks of the Sun even when another planet met the rule: with Jupiter as 10th lord
    // it still quotes the Sun's own house and D60 deity.
    if (L10 == QLatin1String("Sun") || L10 == QLatin1String("Mars") || L10 == QLatin1String("Jupiter") ||
        in(d1House("Sun"), {1, 9, 10, 11}) || in(d10House("Sun"), {1, 4, 7, 10}))
        areas << Area{QStringLiteral("Corporate Strategy, Executive Leadership & Public Administration"),
                      QStringLiteral("Sun is posted in House ") + posting(c.d1, QStringLiteral("Sun")) +
                          QStringLiteral(" and D60 deity ") + sunDeity + QStringLiteral(" (") + sunNature +
                          QStringLiteral(") activates royal authority, confirmed by D10 Kendra placements (") +
                          d10Kendras + QStringLiteral(")."),
                      QStringLiteral("Executive Leadership, Institutional Administration, Strategic Advisory, "
                                     "Government/PSU Service, or Operations Governance."),
                      QStringLiteral("Endowed with natural executive presence, commanding decision-making, and "
                                     "organizational leadership.")};
    // No D10 house is looked at here. House 2 counts for both planets, while 5 and 9 count for
    // Jupiter only.
    if (L10 == QLatin1String("Jupiter") || L10 == QLatin1String("Venus") || L10 == QLatin1String("Mercury") ||
        in(d1House("Jupiter"), {1, 2, 5, 9, 10, 11}) || in(d1House("Venus"), {1, 2, 10, 11}))
        areas << Area{QStringLiteral("Finance, Wealth Management & Commercial Enterprise"),
                      QStringLiteral("Jupiter (Deva Guru & Karaka of Wealth) is posted in House ") +
                          posting(c.d1, QStringLiteral("Jupiter")) + QStringLiteral(" and D60 under ") + jupDeity +
                          QStringLiteral(" (") + jupNature +
                          QStringLiteral("), aligning with sustainable wealth creation and D9 dharma."),
                      QStringLiteral("Financial Planning & Analysis, Investment Advisory, Corporate Finance, Banking, "
                                     "High-Value Trade, or Commercial Consulting."),
                      QStringLiteral("Grants ethical negotiation skills, astute financial judgment, and compounding "
                                     "long-term prosperity.")};
    // A filler for charts that met fewer than three of the rules above. The size is tested again
    // before the next filler, so two matches add only this one and a single match adds both.
    if (areas.size() < 3)
        areas << Area{QStringLiteral("Operations Management, Engineering & Logistics Infrastructure"),
                      QStringLiteral("Saturn is posted in House ") + posting(c.d1, QStringLiteral("Saturn")) +
                          QStringLiteral(" in D1 and House ") + houseText(satD60) +
                          QStringLiteral(" in D60 under ") + satDeity + QStringLiteral(" (") + satNature +
                          QStringLiteral("), providing deep operational grit."),
                      QStringLiteral("Supply Chain Architecture, Project Management, Industrial Engineering, "
                                     "Infrastructure Development, or Quality Assurance."),
                      QStringLiteral("Yields lasting authority through disciplined execution, perseverance, and "
                                     "handling large-scale workflows.")};
    // Depends on no particular placement: it is built from the D9 lists and the D60 ascendant
    // deity, which have fallback texts of their own.
    if (areas.size() < 3)
        areas << Area{QStringLiteral("Research, Strategic Advisory & Specialized Consulting"),
                      QStringLiteral("D9 Kendra/Trikona balance (") + d9Kendras + QStringLiteral(") and D60 deity ") +
                          ld.deity + QStringLiteral(" (") + ld.nature + QStringLiteral(") channel profound analytical depth."),
                      QStringLiteral("Business Consulting, Domain Research, Legal/Policy Advisory, Mentoring, or "
                                     "Specialized Knowledge Practice."),
                      QStringLiteral("Enables you to monetize deep domain knowledge and guide institutions through "
                                     "strategic counsel.")};

    Text t;
    t.heading(QStringLiteral("### 🪐 Planetary Postings Calculated (as per Parashara)")).blank();
    t.line(QStringLiteral("**1. D1 Birth Chart (Lagna & Karma Bhava):**"));
    t.line(QStringLiteral("• **Lagna (Ascendant):** ") + lagnaLine(k));
    t.line(QStringLiteral("• **10th House (Karma Sthana):** ") + signNameOfNumber(s10) + QStringLiteral(", ruled by **") +
           L10 + QStringLiteral("**"));
    t.line(QStringLiteral("• **10th Lord (") + L10 + QStringLiteral(") Posting:** Placed in **House ") + l10House +
           QStringLiteral(" (") + l10Sign + QStringLiteral(")**") + marks(l10));
    t.line(QStringLiteral("• **10th House Occupants:** ") +
           joinedOr(c.d1->inHouse(10), QStringLiteral("Directly aspected and governed by ") + L10));
    t.line(QStringLiteral("• **Key Career Karakas:** Sun (Authority) in House ") + posting(c.d1, QStringLiteral("Sun")) +
           QStringLiteral(", Saturn (Karma Karaka) in House ") + posting(c.d1, QStringLiteral("Saturn")) +
           QStringLiteral(", Mercury (Buddhi/Intellect) in House ") + posting(c.d1, QStringLiteral("Mercury")))
        .blank();
    t.line(QStringLiteral("**2. D9 Navamsha Chart (Dharma, Sthirata & Inner Planetary Dignity):**"));
    t.line(QStringLiteral("• **D9 Navamsha Lagna:** ") + d9Asc + QStringLiteral(" (Ruled by ") +
           lordOf(c.d9->ascendantSignNo) + QStringLiteral(")"));
    t.line(QStringLiteral("• **10th Lord (") + L10 + QStringLiteral(") in D9:** Placed in **House ") +
           houseText(l10d9) + QStringLiteral(" (") +
           (l10d9 ? l10d9->vargaSign : QStringLiteral("—")) +
           QStringLiteral(")** — **") + dignity + QStringLiteral("**"));
    t.line(QStringLiteral("• **D9 10th House Occupants:** ") +
           joinedOr(c.d9->inHouse(10), QStringLiteral("Governed by its Navamsha lord")));
    t.line(QStringLiteral("• **D9 Kendras & Trikonas:** ") + d9Kendras + QStringLiteral(" | ") + d9Trikonas).blank();
    t.line(QStringLiteral("**3. D10 Dasamsa Chart (Career Accomplishments & Status):**"));
    t.line(QStringLiteral("• **D10 Lagna:** ") + d10Asc + QStringLiteral(" (Ruled by ") +
           lordOf(d10.ascendantSignNo) + QStringLiteral(")"));
    t.line(QStringLiteral("• **D1 10th Lord (") + L10 + QStringLiteral(") in D10:** Placed in **House ") +
           houseText(l10d10) + QStringLiteral(" (") +
           (l10d10 ? l10d10->vargaSign : QStringLiteral("—")) + QStringLiteral(")**"));
    t.line(QStringLiteral("• **D10 Kendras (Pillars of Action):** ") + d10Kendras);
    t.line(QStringLiteral("• **D10 Trikonas (Fortune & Intellect):** ") + d10Trikonas).blank();
    t.line(QStringLiteral("**4. D60 Shashtiamsa (Root Seed of Karma, Past-Life Sanction & Planetary Deities):**"));
    t.line(QStringLiteral("• **D60 Lagna:** ") + d60Asc + QStringLiteral(" | **Lagna Deity:** **") + ld.deity +
           QStringLiteral(" (") + ld.nature + QStringLiteral(")**"));
    t.line(QStringLiteral("• **10th Lord (") + L10 + QStringLiteral(") in D60:** ") +
           d60Posting(c.d60, L10));
    t.line(QStringLiteral("• **Karma Karaka Saturn in D60:** ") +
           d60Posting(c.d60, QStringLiteral("Saturn")));
    t.line(QStringLiteral("• **Sun (Authority) in D60:** ") +
           d60Posting(c.d60, QStringLiteral("Sun")));
    t.line(QStringLiteral("• **Mercury (Intellect) in D60:** ") +
           d60Posting(c.d60, QStringLiteral("Mercury")))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 💼 Top 3 Professional Areas for You"));
    t.line(QStringLiteral("*(Derived directly from D1 Opportunity + D9 Inner Dignity + D10 Vocation + D60 Karmic Sanction)*"))
        .blank();
    // The limit keeps at(i) inside the list. std::min gets its type spelled out because 3 is an
    // int and size() returns a qsizetype, from which it could not deduce one common type where the
    // two differ.
    for (int i = 0; i < std::min<qsizetype>(3, areas.size()); ++i) {
        const Area &a = areas.at(i);
        t.line(QStringLiteral("**") + num(i + 1) + QStringLiteral(". 🌟 ") + a.title + QStringLiteral("**"));
        t.line(QStringLiteral("• **Planetary Alignment:** ") + a.alignment);
        t.line(QStringLiteral("• **Specific Roles:** ") + a.roles);
        t.line(QStringLiteral("• **Why it Suits You:** ") + a.rationale).blank();
    }
    t.rule();
    t.line(QStringLiteral("### ⏳ Auspicious Timing Window (Gochar Transits)"));
    t.line(QStringLiteral("• **Deva Guru Jupiter:** Transiting through **") +
           transitSign(c.transits, QStringLiteral("Jupiter")) + QStringLiteral("**"));
    t.line(QStringLiteral("• **Karma Phala Data Saturn:** Transiting through **") +
           transitSign(c.transits, QStringLiteral("Saturn")) + QStringLiteral("**"));
    bool now = false;
    // Only the 10th sign is asked for, so a Jupiter link to the ascendant, which counts in
    // marriage, opens no window here.
    const QString window = jupiterWindowText(c, {s10}, &now);
    t.line(QStringLiteral("• **Prediction:** Transiting Jupiter's link to your 10th house karma axis is **") + window +
           QStringLiteral("**, the stretch that favours promotions, professional elevation, impactful project "
                          "handovers, and career expansion.") +
           dashaClause(c))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 🪔 Parashari Vedic Remedies for Professional Prosperity"));
    t.line(QStringLiteral("1. **Surya Arghya:** Offer clean water with a pinch of red kumkum or sandalwood to the "
                          "rising Sun every morning to boost executive aura, health, and vitality."));
    t.line(QStringLiteral("2. **") + L10 + QStringLiteral(" Mantra (10th Lord):** Chant *\"") + mantraLine(L10) +
           QStringLiteral("\"* 11 or 108 times on ") + planetDay(L10) +
           QStringLiteral("s to energize your professional house ruler (") + dignity + QStringLiteral(")."));
    t.line(QStringLiteral("3. **Saturn Karma Charity:** Donate black sesame, mustard oil, or feed the underprivileged on "
                          "Saturday evenings to align with D60 Saturn (") +
           satDeity + QStringLiteral(") and clear karmic roadblocks."));
    return t.out;
}

QString wealth(const OfflineContext &c, const Placements &d2) {
    // c.chart is the one pointer that must be set; c.d1 and c.d60 go through helpers that accept
    // null. Neither transits nor the clock are read here, in line with offlineAnswer reporting
    // this text as independent of today.
    const KundliResult &k = *c.chart;
    const int A = k.ascendantSignNo;
    // One planet can rule both houses. Ascendant 5 gives signs 6 and 3, both ruled by Mercury, so
    // L2 and L11 are then equal and the reading names the same planet in both roles.
    const QString L2 = lordOf(houseSignNo(A, 2));
    const QString L11 = lordOf(houseSignNo(A, 11));
    const LagnaDeity ld = lagnaDeity(c.d60);
    bool dhanaYoga = false;
    // The yoga is recognised by the start of its name, so any text may follow it. This ties the
    // flag to the spelling used by AstroYogas: if the name changes there, the flag stays false
    // without an error.
    for (const YogaResult &y : AstroYogas::calculateYogas(k))
        if (y.name.startsWith(QLatin1String("Maha Dhana Yoga"))) dhanaYoga = true;

    Text t;
    t.heading(QStringLiteral("### 🪐 Planetary Postings Calculated (as per Parashara)")).blank();
    t.line(QStringLiteral("**1. D1 Birth Chart (Wealth & Income Houses):**"));
    t.line(QStringLiteral("• **Lagna:** ") + lagnaLine(k));
    t.line(QStringLiteral("• **2nd House (Dhana Bhava / Accumulated Wealth):** ") + houseSignName(A, 2) +
           QStringLiteral(", ruled by **") + L2 + QStringLiteral("**"));
    t.line(QStringLiteral("• **2nd Lord (") + L2 + QStringLiteral(") Posting:** Placed in **House ") + posting(c.d1, L2) +
           QStringLiteral("**"));
    t.line(QStringLiteral("• **11th House (Labha Bhava / Gains & Cash Flow):** ") + houseSignName(A, 11) +
           QStringLiteral(", ruled by **") + L11 + QStringLiteral("**"));
    t.line(QStringLiteral("• **11th Lord (") + L11 + QStringLiteral(") Posting:** Placed in **House ") +
           posting(c.d1, L11) + QStringLiteral("**"));
    t.line(QStringLiteral("• **Dhana Karaka Jupiter:** Placed in House ") + posting(c.d1, QStringLiteral("Jupiter")));
    t.line(QStringLiteral("• **Vyapar Karaka Mercury:** Placed in House ") + posting(c.d1, QStringLiteral("Mercury")))
        .blank();
    t.line(QStringLiteral("**2. D2 Hora Chart (Liquid Assets & Asset Preservation):**"));
    t.line(QStringLiteral("• **Hora Lagna:** ") + (d2.ascendantSign.isEmpty() ? QStringLiteral("Cancer") : d2.ascendantSign));
    t.line(QStringLiteral("• **Wealth Distribution:** Sun & Moon Hora divisions balance active earnings and accumulated "
                          "savings."))
        .blank();
    t.line(QStringLiteral("**3. D60 Shashtiamsa (Karmic Prosperity Sanction & Wealth Deities):**"));
    t.line(QStringLiteral("• **D60 Lagna Deity:** **") + ld.deity + QStringLiteral(" (") + ld.nature +
           QStringLiteral(")**"));
    t.line(QStringLiteral("• **2nd Lord (") + L2 + QStringLiteral(") in D60:** ") +
           d60Posting(c.d60, L2));
    t.line(QStringLiteral("• **11th Lord (") + L11 + QStringLiteral(") in D60:** ") +
           d60Posting(c.d60, L11));
    t.line(QStringLiteral("• **Dhana Karaka Jupiter in D60:** ") +
           d60Posting(c.d60, QStringLiteral("Jupiter")))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 💰 Parashari Wealth & Financial Growth Guidance"));
    t.line(QStringLiteral("*(Derived directly from the planetary postings calculated above)*")).blank();
    t.line(QStringLiteral("**1. Financial Trajectory & Earning Potential:**"));
    // Starts in lower case because both sentences below put it after their opening words.
    const QString lords = QStringLiteral("your 2nd Lord (") + L2 + QStringLiteral(" in H") + houseOf(c.d1, L2) +
                          QStringLiteral(") and 11th Lord (") + L11 + QStringLiteral(" in H") + houseOf(c.d1, L11) +
                          QStringLiteral(")");
    // The parentheses end the choice before the shared second sentence. Without them that sentence
    // would belong to the second alternative only, and a chart with the yoga would lose it.
    t.line((dhanaYoga ? QStringLiteral("The connection between ") + lords + QStringLiteral(" establishes solid Dhana Yoga.")
                      : QStringLiteral("The placements of ") + lords +
                            QStringLiteral(" set the pattern of what you earn and what you keep.")) +
           QStringLiteral(" Your earnings will expand consistently through specialized skills, business acumen, and "
                          "disciplined investments."))
        .blank();
    t.line(QStringLiteral("**2. Asset Building Strategy:**"));
    t.line(QStringLiteral("Prioritize real estate, gold, and blue-chip compound investments over speculative high-risk "
                          "gambles. Your chart favors methodical accumulation that grows steadily over time."))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 🪔 Parashari Vedic Remedies for Financial Abundance"));
    t.line(QStringLiteral("1. **Gau Seva:** Feed green grass, spinach, or jaggery to cows on Wednesday or Friday mornings."));
    t.line(QStringLiteral("2. **Kuber Diya:** Keep the North-East Ishanya corner clean and light a cow ghee lamp in the "
                          "evening."));
    t.line(QStringLiteral("3. **Lakshmi Mantra:** Chant *\"Om Shreem Mahalakshmyai Namaha\"* 11 times daily for "
                          "sustained financial prosperity."));
    return t.out;
}

QString karma(const OfflineContext &c) {
    // Only c.chart has to be set, since the other charts are read through helpers that accept
    // null. As in wealth, the text quotes nothing that moves with the date.
    const KundliResult &k = *c.chart;
    const QString lagnaLord = lordOf(k.ascendantSignNo);
    const LagnaDeity ld = lagnaDeity(c.d60);
    Text t;
    t.heading(QStringLiteral("### 🪐 Planetary Postings Calculated (as per Parashara)")).blank();
    t.line(QStringLiteral("**1. D1 Birth Chart (Karmic Nodes & Saturn):**"));
    t.line(QStringLiteral("• **Lagna:** ") + lagnaLine(k));
    t.line(QStringLiteral("• **Saturn (Ayush & Karma Karaka):** Placed in House ") + posting(c.d1, QStringLiteral("Saturn")));
    t.line(QStringLiteral("• **Rahu (Karmic Desires):** Placed in House ") + posting(c.d1, QStringLiteral("Rahu")));
    t.line(QStringLiteral("• **Ketu (Moksha & Past Debts):** Placed in House ") + posting(c.d1, QStringLiteral("Ketu")))
        .blank();
    t.line(QStringLiteral("**2. D60 Shashtiamsa (Root Seed of Karma & Past-Life Deities):**"));
    t.line(QStringLiteral("• **D60 Lagna Deity:** **") + ld.deity + QStringLiteral(" (") + ld.nature +
           QStringLiteral(")**"));
    t.line(QStringLiteral("• **Lagna Lord (") + lagnaLord + QStringLiteral(") in D60:** ") +
           d60Posting(c.d60, lagnaLord));
    t.line(QStringLiteral("• **Saturn in D60:** ") + d60Posting(c.d60, QStringLiteral("Saturn")));
    t.line(QStringLiteral("• **Rahu in D60:** ") + d60Posting(c.d60, QStringLiteral("Rahu")));
    t.line(QStringLiteral("• **Ketu in D60:** ") + d60Posting(c.d60, QStringLiteral("Ketu")))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 🕉️ Karmic Roots & Spiritual Destiny Guidance"));
    t.line(QStringLiteral("*(Derived directly from the planetary postings calculated above)*")).blank();
    t.line(QStringLiteral("**1. Soul Lessons & Purva Punya:**"));
    // The second sentence follows the `benefic` flag, so a chart without D60 details gets the
    // wording about lessons. The closing sentence stands outside the parentheses and follows
    // either one.
    t.line(QStringLiteral("Your D60 Shashtiamsa deity is **") + ld.deity + QStringLiteral(" (") + ld.nature +
           QStringLiteral(")**. ") +
           (ld.benefic ? QStringLiteral("This confirms strong accumulated spiritual merit from past lives.")
                       : QStringLiteral("This marks karmic lessons carried over from past lives.")) +
           QStringLiteral(" Life challenges you face are designed to purify debts (Rina) and refine your consciousness, "
                          "ultimately leading to elevated maturity and spiritual protection."))
        .blank();
    t.line(QStringLiteral("**2. Overcoming Karmic Impediments:**"));
    t.line(QStringLiteral("Practicing selfless service, truthful speech, and patience accelerates positive karmic returns. "
                          "Any periodic delays in life serve to align you with genuine wisdom."))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 🪔 Parashari Vedic Remedies for Karmic Cleansing"));
    t.line(QStringLiteral("1. **Maha Mrityunjaya Mantra:** Chant the Maha Mrityunjaya Mantra 11 times daily for divine "
                          "protection."));
    t.line(QStringLiteral("2. **Annadanam:** Donate food or warm clothing to the underprivileged on Saturdays."));
    t.line(QStringLiteral("3. **Deepam:** Light a pure ghee lamp before Lord Shiva or Lord Morvik on Mondays and "
                          "Saturdays."));
    return t.out;
}

QString general(const OfflineContext &c) {
    // The form for questions that match no other subject. It needs c.chart, and it quotes transits
    // and the running period, so its text belongs to the moment of asking.
    const KundliResult &k = *c.chart;
    const QString lagnaLord = lordOf(k.ascendantSignNo);
    const LagnaDeity ld = lagnaDeity(c.d60);
    // Kept in variables because each sign is quoted twice, in the transit list and in the outlook,
    // and the two places have to match.
    const QString jup = transitSign(c.transits, QStringLiteral("Jupiter"));
    const QString sat = transitSign(c.transits, QStringLiteral("Saturn"));
    // Searched from the moment of the reading. When no change is found, the outlook speaks of "the
    // months ahead" and gives no month.
    const std::optional<QDate> change = Timing::jupiterSignChange(nowOf(c));
    Text t;
    t.heading(QStringLiteral("### 🪐 Planetary Postings Calculated (as per Parashara)")).blank();
    t.line(QStringLiteral("**1. D1 Birth Chart Placements:**"));
    t.line(QStringLiteral("• **Lagna:** ") + lagnaLine(k));
    t.line(QStringLiteral("• **Surya (Sun / Atma):** Placed in House ") + posting(c.d1, QStringLiteral("Sun")));
    t.line(QStringLiteral("• **Chandra (Moon / Manas):** Placed in House ") + posting(c.d1, QStringLiteral("Moon")));
    t.line(QStringLiteral("• **Brihaspati (Jupiter / Guru):** Placed in House ") + posting(c.d1, QStringLiteral("Jupiter")))
        .blank();
    t.line(QStringLiteral("**2. D60 Shashtiamsa (Root Destiny):**"));
    t.line(QStringLiteral("• **D60 Lagna Deity:** **") + ld.deity + QStringLiteral(" (") + ld.nature +
           QStringLiteral(")**"))
        .blank();
    t.line(QStringLiteral("**3. Live Gochar Transits:**"));
    t.line(QStringLiteral("• **Jupiter:** In ") + jup + QStringLiteral(" | **Saturn:** In ") + sat).blank();
    t.rule();
    t.line(QStringLiteral("### 🔮 Astrological Insights & Life Guidance"));
    t.line(QStringLiteral("*(Derived directly from the planetary postings calculated above)*")).blank();
    t.line(QStringLiteral("**1. Planetary Strength & Outlook:**"));
    t.line(QStringLiteral("Your Lagna lord ") + lagnaLord +
           QStringLiteral(" and foundational placements reflect resilience, mental fortitude, and protective grace. The "
                          "planetary alignments favor decisive, thoughtful action across all current personal priorities."))
        .blank();
    t.line(QStringLiteral("**2. Auspicious Transit Window:**"));
    t.line(QStringLiteral("With transiting Jupiter in ") + jup + QStringLiteral(" and Saturn in ") + sat +
           QStringLiteral(", favorable planetary energies are converging ") +
           (change ? QStringLiteral("until Jupiter moves on around ") + monthYear(*change)
                   : QStringLiteral("over the months ahead")) +
           QStringLiteral(" to bring clarity, peace of mind, and progressive momentum.") + dashaClause(c))
        .blank();
    t.rule();
    t.line(QStringLiteral("### 🪔 Parashari Vedic Remedies"));
    t.line(QStringLiteral("1. **Gayatri Mantra:** Chant the Gayatri Mantra 11 times in the morning facing East."));
    t.line(QStringLiteral("2. **Morvik Lamp:** Light a pure ghee lamp before Lord Morvik or your Ishta Devata in the "
                          "evening."));
    return t.out;
}

// Looks for each word anywhere in the text, so "job" is also found in "jobs". The comparison
// respects case, so `q` must already be in lower case and new words have to be added in lower
// case.
bool has(const QString &q, std::initializer_list<const char *> words) {
    // The list holds Devanagari words next to English ones, so the bytes are read as UTF-8; a
    // Latin-1 conversion would garble them and they would match nothing.
    for (const char *w : words)
        if (q.contains(QString::fromUtf8(w))) return true;
    return false;
}
} // namespace

// The table has the seven weekday rulers. Rahu, Ketu and the "—" of an unknown lord get Thursday.
// The names are matched exactly, capital letter included.
QString planetDay(const QString &planet) {
    static const QHash<QString, QString> days{{"Sun", "Sunday"},        {"Moon", "Monday"},   {"Mars", "Tuesday"},
                                              {"Mercury", "Wednesday"}, {"Jupiter", "Thursday"}, {"Venus", "Friday"},
                                              {"Saturn", "Saturday"}};
    return days.value(planet, QStringLiteral("Thursday"));
}

// Covers Rahu and Ketu as well, which have no weekday in planetDay. A name outside the table gets
// the Ganesha mantra, so a remedy line is not left empty.
QString planetMantra(const QString &planet) {
    static const QHash<QString, QString> m{
        {"Sun", "Suryaya Namaha"},        {"Moon", "Chandraya Namaha"}, {"Mars", "Angarakaya Namaha"},
        {"Mercury", "Budhaya Namaha"},    {"Jupiter", "Brihaspataye Namaha"}, {"Venus", "Shukraya Namaha"},
        {"Saturn", "Shanaye Namaha"},     {"Rahu", "Rahave Namaha"},    {"Ketu", "Ketave Namaha"}};
    return m.value(planet, QStringLiteral("Ganeshaya Namaha"));
}

QString offlineAnswer(const OfflineContext &c, bool *usesToday) {
    // Gives `today` something to refer to when the caller passes null, so the assignments below
    // need no test.
    bool dummy = false;
    bool &today = usesToday ? *usesToday : dummy;
    // Holds for marriage, career and general, which quote transits or dates and so go stale. The
    // wealth and karma branches set it to false before they return.
    today = true;
    // Cut to the limit first, so the search below works on a bounded text, and then put in lower
    // case for the word lists.
    const QString q = c.question.left(kMaxQuestionLength).toLower();
    const QString d10 = QStringLiteral("D10"), d2 = QStringLiteral("D2");
    // The order of the tests decides when a question fits several subjects: one accepted here does
    // not reach the career words, even if it contains "job".
    if (isMarriageQuestion(q)) return marriage(c);
    // A D10 in view counts as much as a career word, and this test comes before the wealth words.
    // "money" asked with D10 active therefore gives the career form.
    if (has(q, {"top 3", "career", "job", "profession", "work", "vocation", "business", "नौकरी", "करियर", "व्यवसाय",
                "व्यापार"}) ||
        c.activeKey == d10 || c.relatedKey == d10) {
        // Reuses a D10 the context already holds. The key and the pointer are both tested, since
        // the key may say D10 while no placements were passed along.
        if (c.activeKey == d10 && c.active) return career(c, *c.active);
        if (c.relatedKey == d10 && c.related) return career(c, *c.related);
        // The temporary lives until career has returned, and career hands back its own string, so
        // no reference to it remains.
        return career(c, computeDivisionalPlacements(d10, *c.chart));
    }
    // D11 leads to this form too, but the form is written around D2. With D11 active and D2
    // neither active nor related, D2 is computed below.
    if (has(q, {"wealth", "money", "finance", "rich", "धन", "पैसा", "पैसे"}) || c.activeKey == d2 ||
        c.relatedKey == d2 || c.activeKey == QLatin1String("D11") || c.relatedKey == QLatin1String("D11")) {
        today = false;
        if (c.activeKey == d2 && c.active) return wealth(c, *c.active);
        if (c.relatedKey == d2 && c.related) return wealth(c, *c.related);
        return wealth(c, computeDivisionalPlacements(d2, *c.chart));
    }
    // Only an active D60 counts here; a related D60 does not lead to this form. Since the wealth
    // test comes first, "money" asked with D60 active gives the wealth form.
    if (has(q, {"karma", "past life", "rina", "debt", "पूर्व जन्म", "कर्म", "ऋण"}) || c.activeKey == QLatin1String("D60")) {
        today = false;
        return karma(c);
    }
    return general(c);
}

ChartContext buildChartContext(const QString &question, const QString &activeKey, const KundliResult &chart,
                               const QDateTime &nowUtc) {
    ChartContext c;
    // Comes first because the keys it settles decide which divisions are computed below. The
    // active key used from here on is the one in c.charts, not the argument.
    c.charts = chooseCharts(question, activeKey);
    c.d1 = computeDivisionalPlacements(QStringLiteral("D1"), chart);
    c.related = computeDivisionalPlacements(c.charts.related, chart);
    c.d60 = computeDivisionalPlacements(QStringLiteral("D60"), chart);
    // Reuses the related chart when that is already D9, so it must come after c.related is set.
    c.d9 = c.charts.related == QLatin1String("D9") ? c.related : computeDivisionalPlacements(QStringLiteral("D9"), chart);
    // Refers to the key stored in c.charts, which is not changed again in this function.
    const QString &a = c.charts.active;
    // Picks from the charts computed above, so c.d1, c.related and c.d60 must be filled by now.
    // With D1 active and D9 related, nothing further is computed; a key that matches none of the
    // three is computed here.
    c.active = a == QLatin1String("D1")    ? c.d1
               : a == c.charts.related     ? c.related
               : a == QLatin1String("D60") ? c.d60
                                           : computeDivisionalPlacements(a, chart);
    // Uses the caller's moment and not the clock, so a reading can be made for a chosen time.
    c.transits = transitsAt(nowUtc);
    return c;
}

OfflineContext ChartContext::offline(const QString &question, const KundliResult &chart) const {
    // The result points into this ChartContext and to the caller's `chart`, and owns neither. Both
    // must stay alive and in place while it is used, so keep the ChartContext in a variable of its
    // own. The values are given by position and have to follow the field order of OfflineContext.
    // All the chart pointers are set here, which meets what marriage and career require.
    return {charts.active, charts.related, &active, &related, &d1, &d9, &d60, question, &chart, &transits};
}

} // namespace vt::ai
