/*
 * Turns a free question and a birth chart into the material an answer is made from. Keyword tests
 * choose the divisional charts, placements are computed for a chart key, and the slow planets'
 * positions come from the transit engine. The request body then joins placements, transits and
 * strength figures into one JSON text. The timing helpers sample the same engine month by month,
 * or read the chart's own dasha list. Nothing is remembered between calls except the constant
 * chart table, so results depend only on the arguments. Zero serves throughout as the mark of an
 * unknown sign or house.
 */
#include "services/ai_astrologer.h"

#include "services/ordered_json.h"
#include "utils/astro_bhava_bala.h"
#include "utils/astro_calc.h"
#include "utils/astro_deities.h"
#include "utils/astro_shadbala.h"
#include "utils/numeric.h"
#include "utils/transit_calculator.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace vt::ai {

namespace {

// A substring test, so a stem such as "promot" catches both "promotion" and "promoted", and a new
// short entry will also match inside longer words. The text must already be in lower case, as the
// words are.
bool containsAny(const QString &text, std::initializer_list<const char *> words) {
    for (const char *w : words)
        if (text.contains(QString::fromUtf8(w))) return true;
    return false;
}

// "d2" or "d6" as a chart name: an occurrence that starts "d20"/"d24" or
// "d60" names another chart.
bool containsChartName(const QString &text, const QString &name, const QString &notFollowedBy) {
    // A rejected hit does not end the search. In "d20 or d2" the hit at 0 is followed by '0' and
    // refused; the one at 7 ends the text and counts.
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype next = at + name.size();
        if (next >= text.size() || !notFollowedBy.contains(text.at(next))) return true;
    }
    return false;
}

QString cut(const QString &q) { return q.left(kMaxQuestionLength); }
} // namespace

const QList<VargaRow> &vargaTable() {
    // Built on first use and constant from then on, which lets vargaRow() hand out pointers into
    // it.
    static const QList<VargaRow> rows{
        {QStringLiteral("D1"), 1, "Rashi", "Birth Chart · Overall Life, Physical Constitution & Destiny"},
        {"D2", 2, "Hora", "Wealth, Assets, Financial Stability & Family Heritage"},
        {"D3", 3, "Drekkana", "Siblings, Courage, Vitality, Energy & Self-Effort"},
        {"D4", 4, "Chaturthamsa", "Real Estate, Land, Buildings, Property & Fixed Assets"},
        {"D5", 5, "Panchamsa", "Fame, Power, Authority & Divine Legacy"},
        {"D6", 6, "Shashthamsa", "Health, Disease, Debts, Litigation & Overcoming Enemies"},
        {"D7", 7, "Saptamsa", "Children, Progeny, Family Lineage, Fertility & Grandchildren"},
        {"D8", 8, "Ashtamsa", "Longevity, Sudden Transformations, Hidden Obstacles & Inheritance"},
        {QStringLiteral("D9"), 9, "Navamsa", "Marriage, Life Partner, Soul Purpose, Dharma & Inner Planetary Strength"},
        {"D10", 10, "Dasamsa", "Career, Profession, Karma, Status, Authority & Government Honors"},
        {"D11", 11, "Rudramsa", "Income, Sudden Financial Gains, Honors & High Earnings"},
        {"D12", 12, "Dvadasamsa", "Parents, Ancestry, Lineage Karma & Pitru Blessings"},
        {"D16", 16, "Shodasamsa", "Vehicles, Conveyance, Comforts, Happiness & Inner Peace"},
        {"D20", 20, "Vimshamsa", "Spiritual Progress, Mantra Siddhi, Worship & Devotion"},
        {"D24", 24, "Chaturvimshamsa", "Higher Education, Learning, Intellect & Academic Excellence"},
        {"D27", 27, "Saptavimshamsa", "Innate Strengths, Weaknesses, Stamina & Endurance"},
        {"D30", 30, "Trimshamsa", "Misfortunes, Chronic Afflictions, Evil Influences & Protection"},
        {"D40", 40, "Khavedamsa", "Maternal Blessings, Auspicious Merit & Pure Fortunes"},
        {"D45", 45, "Akshavedamsa", "Paternal Heritage, Overall Character & General Auspiciousness"},
        {QStringLiteral("D60"), 60, "Shashtiamsa", "Past-Life Karma, Root Destiny & Shashtiamsa Deities"},
    };
    return rows;
}

// The pointer stays valid for the life of the process. Callers have to handle null, which also
// comes back for a key in the wrong case such as "d9".
const VargaRow *vargaRow(const QString &key) {
    for (const VargaRow &r : vargaTable())
        if (r.key == key) return &r;
    return nullptr;
}

// Cuts and lowers the text itself, so it takes a raw question as well as one the caller has
// already prepared.
bool isMarriageQuestion(const QString &text) {
    const QString t = cut(text).toLower();
    return containsAny(t, {"marr", "spouse", "husband", "wife", "partner", "shaadi", "vivah", "love",
                           "relationship", "शादी", "विवाह", "पति", "पत्नी", "जीवनसाथी", "प्रेम"});
}

// The tests run from top to bottom and the first match wins, so their order is part of the result.
// "Will marriage help my career?" gives D9, because marriage is tested before career. Moving a
// block changes the answer for questions that touch two subjects.
QString detectRelatedDivisionalChart(const QString &question, const QString &activeKey) {
    const QString q = cut(question).toLower();
    if (isMarriageQuestion(q)) return QStringLiteral("D9");
    if (containsAny(q, {"d9", "navam", "नवांश"})) return QStringLiteral("D9");
    if (containsAny(q, {"career", "job", "profession", "work", "top 3", "vocation", "occupation", "industry",
                        "field", "promot", "business", "boss", "office", "gov", "ias", "employ", "d10", "dasam",
                        "नौकरी", "करियर", "व्यवसाय", "व्यापार", "पदोन्नति"}))
        return QStringLiteral("D10");
    // "d2" needs the stricter test because this block comes before those for D20 and D24. In "d24"
    // the hit is followed by '4', so it is refused here and the question goes on to its own block.
    if (containsAny(q, {"wealth", "money", "rich", "financ", "saving", "gain", "earning", "hora", "d11", "धन",
                        "पैसा", "पैसे"}) ||
        containsChartName(q, QStringLiteral("d2"), QStringLiteral("04")))
        return QStringLiteral("D2");
    if (containsAny(q, {"child", "baby", "pregnan", "progeny", "son", "daughter", "kid", "d7", "saptam", "संतान",
                        "बच्च"}))
        return QStringLiteral("D7");
    if (containsAny(q, {"property", "land", "house", "flat", "real estate", "building", "d4", "chaturth",
                        "संपत्ति", "मकान"}))
        return QStringLiteral("D4");
    if (containsAny(q, {"vehicle", "car", "bike", "conveyance", "luxury", "comfort", "d16", "shodasam", "वाहन"}))
        return QStringLiteral("D16");
    if (containsAny(q, {"study", "stud", "exam", "education", "degree", "college", "knowledge", "d24", "शिक्षा",
                        "पढ़ाई", "परीक्षा"}))
        return QStringLiteral("D24");
    // "d6" followed by '0' is left for the D60 block further down.
    if (containsAny(q, {"health", "disease", "illness", "sick", "enemy", "court", "litigat", "debt", "loan", "d8",
                        "स्वास्थ्य", "रोग", "कर्ज", "ऋण"}) ||
        containsChartName(q, QStringLiteral("d6"), QStringLiteral("0")))
        return QStringLiteral("D6");
    if (containsAny(q, {"spirit", "moksha", "mantra", "god", "temple", "guru", "ishta", "meditat", "d20", "vimsham",
                        "आध्यात्म", "मोक्ष", "मंत्र"}))
        return QStringLiteral("D20");
    if (containsAny(q, {"past life", "karma", "purva janma", "rina", "curse", "shrap", "destiny", "d60", "shashti",
                        "पूर्व जन्म", "कर्म", "भाग्य"}))
        return QStringLiteral("D60");
    if (containsAny(q, {"father", "mother", "parent", "pitru", "ancest", "d12", "पिता", "माता", "माँ"}))
        return QStringLiteral("D12");
    if (containsAny(q, {"brother", "sister", "sibling", "courage", "d3", "भाई", "बहन"})) return QStringLiteral("D3");
    return activeKey;
}

// Questions on one subject share one key whatever their wording, and the first matching intent
// wins. The word lists are separate from those in detectRelatedDivisionalChart(), so a question
// can have a related chart and still no intent.
QString normalizeQuestionKey(const QString &question) {
    const QString q = cut(question).toLower().trimmed();
    if (isMarriageQuestion(q)) return QStringLiteral("intent_marriage");
    // Tested before career, so "top 3 careers" keeps its own key instead of falling under
    // intent_career.
    if (containsAny(q, {"top 3", "top three"})) return QStringLiteral("intent_top_3_professional");
    if (containsAny(q, {"job", "career", "promot", "business", "profession", "vocation", "नौकरी", "करियर",
                        "व्यवसाय", "व्यापार"}))
        return QStringLiteral("intent_career");
    if (containsAny(q, {"wealth", "money", "financ", "rich", "धन", "पैसा", "पैसे"})) return QStringLiteral("intent_wealth");
    if (containsAny(q, {"child", "baby", "progeny", "संतान", "बच्च"})) return QStringLiteral("intent_children");
    if (containsAny(q, {"karma", "past life", "d60", "rina", "पूर्व जन्म", "कर्म"})) return QStringLiteral("intent_karma");
    if (containsAny(q, {"health", "disease", "sick", "स्वास्थ्य", "रोग"})) return QStringLiteral("intent_health");
    QString out = q;
    for (QChar &c : out) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!keep) c = QLatin1Char('_');
    }
    return out;
}

// For a career question asked on D60, `related` is D10, `consulted` is D1, D9, D10, D60, Transit,
// and `evaluated` is the same without Transit.
ChartChoice chooseCharts(const QString &question, const QString &activeKey) {
    ChartChoice c;
    c.active = vargaRow(activeKey) ? activeKey : QStringLiteral("D1");
    c.related = detectRelatedDivisionalChart(question, c.active);
    // D1 and D60 are in both lists anyway, so as the related chart they would add nothing. The
    // active chart takes their place, or D9 when the active one is itself D1 or D60. A past-life
    // question asked on D10 therefore gets D10, and asked on D1 gets D9.
    if (c.related == QStringLiteral("D1") || c.related == QStringLiteral("D60")) c.related = (c.active == QStringLiteral("D1") || c.active == QStringLiteral("D60")) ? QStringLiteral("D9") : c.active;
    c.consulted = {QStringLiteral("D1"), QStringLiteral("D9")};
    // D9 is already in the list, so a related D9 must not be added a second time.
    if (!c.consulted.contains(c.related)) c.consulted << c.related;
    // "Transit" is a label for the present sky and not a key of the table, so vargaRow() finds
    // nothing for it.
    c.consulted << QStringLiteral("D60") << QStringLiteral("Transit");
    c.evaluated = {QStringLiteral("D1"), QStringLiteral("D9")};
    if (c.related != QStringLiteral("D9")) c.evaluated << c.related;
    c.evaluated << QStringLiteral("D60");
    return c;
}

QString signLord(int signNo) {
    static const char *lords[] = {"Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
                                  "Venus", "Mars", "Jupiter", "Saturn", "Saturn", "Jupiter"};
    return signNo >= 1 && signNo <= 12 ? QString::fromLatin1(lords[signNo - 1]) : QString();
}

QString dignityInSign(const QString &planet, int s, int birthSign) {
    // Comes before the table and so outranks it: the Sun in sign 7 both at birth and in the
    // division is Vargottama, not debilitated.
    if (s == birthSign) return QStringLiteral("Vargottama (Supreme Auspicious Dignity)");
    struct Row {
        const char *name;
        int exalted;
        int own1, own2;
        int debilitated;
    };
    // Sign numbers run from 1 to 12, and 0 marks an entry the planet does not have. Mercury's
    // exaltation is 0 because sign 6 is both its exaltation and its own sign, and the line after
    // the table answers that case with a joint label.
    static const Row rows[] = {{"Sun", 1, 5, 0, 7},      {"Moon", 2, 4, 0, 8},    {"Mars", 10, 1, 8, 4},
                               {"Mercury", 0, 3, 0, 12}, {"Jupiter", 4, 9, 12, 10}, {"Venus", 12, 2, 7, 6},
                               {"Saturn", 7, 10, 11, 1}};
    if (planet == QLatin1String("Mercury") && s == 6) return QStringLiteral("Uchha & Swakshetra (Exalted/Own)");
    for (const Row &r : rows) {
        if (planet != QLatin1String(r.name)) continue;
        if (s == r.exalted) return QStringLiteral("Uchha (Exalted)");
        if (s == r.own1 || (r.own2 && s == r.own2)) return QStringLiteral("Swakshetra (Own Sign)");
        if (s == r.debilitated) return QStringLiteral("Neecha (Debilitated)");
    }
    // Also the answer for names without a row, such as Rahu and Ketu.
    return QStringLiteral("Mitra / Subha (Supportive)");
}

// The pointer leads into `planets`, so it is good only while this record lives and its list is
// unchanged. Null means the chart has no usable position for that name.
const PlanetPlacement *Placements::planet(const QString &n) const {
    for (const PlanetPlacement &p : planets)
        if (p.name == n) return &p;
    return nullptr;
}

// House 0, the mark of an unknown ascendant, gives an empty list like any other number out of
// range.
QStringList Placements::inHouse(int house) const {
    return house >= 1 && house <= houseMap.size() ? houseMap.at(house - 1) : QStringList{};
}

// Each longitude is mapped to a sign of the division, and houses are then counted from the
// ascendant's sign in that same division. Planets without a usable longitude are left out, so a
// result can hold fewer planets than the chart.
Placements computeDivisionalPlacements(const QString &key, const KundliResult &chart) {
    const VargaRow *row = vargaRow(key);
    if (!row) row = vargaRow(QStringLiteral("D1"));
    Placements out;
    // Keeps the key as asked, even when the lookup fell back to the D1 row for the name and
    // division.
    out.key = key;
    out.name = row->name;
    out.description = row->description;
    out.division = row->division;
    const int n = row->division;
    // The D1 ascendant needs its sign, a division's also its degree; without
    // them no ascendant is read and no planet gets a house.
    const bool signKnown = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12;
    const bool ascKnown = signKnown && (n == 1 || std::isfinite(chart.ascendantDegree));
    // Sign 5 at 10 degrees gives 4 * 30 + 10 = 130. The value is used only for a division above 1
    // with a known ascendant, so a degree that is not finite does no harm here.
    const double ascLon = norm360((chart.ascendantSignNo - 1) * 30.0 + chart.ascendantDegree);
    const int a = !ascKnown ? 0 : n == 1 ? chart.ascendantSignNo : vargaSign(n, ascLon);
    out.ascendantSignNo = a;
    out.ascendantSign = signNameOfNumber(a);
    // The twelve lists exist even without an ascendant, so `house - 1` is a valid index for every
    // house from 1 to 12.
    for (int h = 0; h < 12; ++h) out.houseMap << QStringList{};
    for (const Planet &p : chart.planets) {
        // Without a positive full longitude it is rebuilt from sign and degree: sign 3 at 12.5
        // gives 72.5.
        const double lon = p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree;
        // Written as a negation so that NaN fails too. Zero counts as missing, and an unset sign
        // number with degree 0 gives -30 and is dropped as well.
        if (!(lon > 0) || !std::isfinite(lon)) continue;
        PlanetPlacement pp;
        pp.name = p.name;
        pp.vargaSignNo = vargaSign(n, lon);
        pp.vargaSign = signNameOfNumber(pp.vargaSignNo);
        // Counts inclusively from the ascendant: ascendant 10 and planet in sign 2 give posMod(-8,
        // 12) + 1 = 5, the fifth sign along 10, 11, 12, 1, 2.
        pp.house = a ? posMod(pp.vargaSignNo - a, 12) + 1 : 0;
        pp.signLord = signLord(pp.vargaSignNo);
        pp.d1Sign = p.sign;
        pp.d1SignNo = p.signNo;
        pp.retrograde = p.isRetrograde;
        pp.combust = p.isCombust;
        if (n == 60) {
            // The deity is looked up from the birth sign and the degree within it, not from the
            // D60 sign computed above. Any nature other than benefic is labelled Krura.
            const VargaDeity d = AstroDeities::getD60Deity(p.signNo, p.degree);
            pp.d60Deity = d.name;
            pp.deityBenefic = d.nature == DeityNature::benefic;
            pp.d60Nature = pp.deityBenefic ? QStringLiteral("Saumya") : QStringLiteral("Krura");
        }
        if (n == 9) pp.d9Dignity = dignityInSign(p.name, pp.vargaSignNo, p.signNo);
        // When a name occurs twice the later entry wins but keeps the earlier one's place in the
        // list, so planet() has one answer per name.
        bool replaced = false;
        for (PlanetPlacement &old : out.planets) {
            if (old.name != pp.name) continue;
            // Has to happen before the record is overwritten, since the old house is lost with it
            // and the planet would then stand in two houses.
            if (old.house >= 1) out.houseMap[old.house - 1].removeOne(old.name);
            old = pp;
            replaced = true;
        }
        if (!replaced) out.planets << pp;
        if (pp.house >= 1) out.houseMap[pp.house - 1] << pp.name;
    }
    // An unknown ascendant leaves `d60Info` empty, and the request body then carries null for it.
    if (n == 60 && ascKnown) {
        const VargaDeity d = AstroDeities::getD60Deity(chart.ascendantSignNo, chart.ascendantDegree);
        const bool benefic = d.nature == DeityNature::benefic;
        out.d60Info = D60Info{d.name, benefic ? QStringLiteral("Saumya") : QStringLiteral("Krura"), benefic};
    }
    return out;
}

const TransitPlanet *Transits::planet(const QString &n) const {
    for (const TransitPlanet &p : planets)
        if (p.name == n) return &p;
    return nullptr;
}

// Converts to universal time first, because the engine's Julian day is taken from that moment.
Transits transitsAt(const QDateTime &moment) {
    Transits t;
    t.momentUtc = moment.toUTC();
    const TransitPositions pos = TransitCalculator::siderealPositions(TransitCalculator::julianDayUT(t.momentUtc));
    // Indices in the engine's order Sun, Moon, Rahu, Ketu, Mars, Jupiter, Saturn, Mercury, Venus.
    const std::pair<const char *, int> slow[] = {{"Jupiter", 5}, {"Saturn", 6}, {"Rahu", 2}, {"Ketu", 3}};
    for (const auto &[name, i] : slow) {
        const double lon = norm360(pos[static_cast<size_t>(i)].longitude);
        TransitPlanet p;
        p.name = QString::fromLatin1(name);
        // A longitude of 95 has index 3, so it is sign 4, and the degree within the sign is 95 -
        // 90 = 5.
        p.signNo = floorIndex(lon / 30.0, 12) + 1;
        p.sign = signNameOfNumber(p.signNo);
        p.degree = lon - (p.signNo - 1) * 30.0;
        // A negative speed means the longitude is decreasing, which is retrograde motion.
        p.retrograde = pos[static_cast<size_t>(i)].speed < 0;
        t.planets << p;
    }
    return t;
}

namespace {
int jupiterSignAt(const QDateTime &utc) {
    const TransitPositions pos = TransitCalculator::siderealPositions(TransitCalculator::julianDayUT(utc));
    return floorIndex(norm360(pos[5].longitude) / 30.0, 12) + 1;
}
// From sign 10 the covered signs are 10, 2, 4 and 6: the fifth is (10 + 3) % 12 + 1 = 2. An empty
// list is never covered.
bool jupiterCovers(int j, const QList<int> &signs) {
    // Its own sign and the signs of its 5th, 7th and 9th aspects.
    const int cover[] = {j, (j + 3) % 12 + 1, (j + 5) % 12 + 1, (j + 7) % 12 + 1};
    for (int s : cover)
        if (signs.contains(s)) return true;
    return false;
}
// addMonths() shortens a day the target month lacks, such as 31 January to the end of February.
// That does no harm, since only year and month are kept. Noon universal time is the fixed hour for
// every later sample.
QDateTime monthStart(const QDateTime &utc, int plusMonths) {
    const QDate d = utc.date().addMonths(plusMonths);
    return QDateTime(QDate(d.year(), d.month(), 1), QTime(12, 0), Qt::UTC);
}
} // namespace

// Samples the given moment first and the first of each month after it, so a change is dated to the
// sample that shows it. If 10 May is covered and 1 August is the first sample that is not, the
// window runs from 10 May to 31 July. Later stretches are ignored.
std::optional<std::pair<QDate, QDate>> Timing::jupiterWindow(const QDateTime &fromUtc, QList<int> signs) {
    std::optional<QDate> start;
    for (int m = 0; m < 36; ++m) {
        const QDateTime at = m == 0 ? fromUtc.toUTC() : monthStart(fromUtc.toUTC(), m);
        const bool on = jupiterCovers(jupiterSignAt(at), signs);
        if (on && !start) start = at.date();
        if (!on && start) return std::pair{*start, at.date().addDays(-1)};
    }
    // The stretch is still open after the last sample, so it is closed at the first day of the
    // month 36 months on.
    if (start) return std::pair{*start, monthStart(fromUtc.toUTC(), 36).date()};
    return std::nullopt;
}

// Any different sign counts, including a step back in retrograde motion. Jupiter stays about a
// year in a sign, so 24 months leave ample room; nothing is returned if no sample differs.
std::optional<QDate> Timing::jupiterSignChange(const QDateTime &fromUtc) {
    const int now = jupiterSignAt(fromUtc.toUTC());
    for (int m = 1; m <= 24; ++m) {
        const QDateTime at = monthStart(fromUtc.toUTC(), m);
        if (jupiterSignAt(at) != now) return at.date();
    }
    return std::nullopt;
}

// Only the first ten characters are read, so a time after the date is ignored. "05/03/2027" fails
// as ISO and is then read as 5 March. Text in neither form gives an invalid date, which callers
// must test for.
QDate dashaDate(const QString &text) {
    const QString t = text.trimmed().left(10);
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso.isValid() ? iso : QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

std::optional<Dasha> Timing::runningDasha(const KundliResult &chart, const QDateTime &atUtc) {
    const QDate today = atUtc.toUTC().date();
    for (const Dasha &d : chart.dashas) {
        const QDate s = dashaDate(d.startDate);
        const QDate e = dashaDate(d.endDate);
        // The end date is excluded, so on a day that ends one period and starts the next, the next
        // one is chosen. Periods with an unreadable boundary are passed over.
        if (s.isValid() && e.isValid() && s <= today && today < e) return d;
    }
    return std::nullopt;
}

// The C locale keeps the month names English whatever the interface language is.
QString monthYear(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("MMMM yyyy")); }

std::optional<QString> unreadableChartNotice(const KundliResult &chart) {
    // The degree is checked along with the sign because divisional ascendants are computed from
    // it. If both pieces are missing, the notice names the ascendant.
    const bool ascOk = chart.ascendantSignNo >= 1 && chart.ascendantSignNo <= 12 && std::isfinite(chart.ascendantDegree);
    bool moonOk = false;
    for (const Planet &p : chart.planets)
        if (p.name == QLatin1String("Moon") && p.effectiveFullDegree() > 0) moonOk = true;
    if (ascOk && moonOk) return std::nullopt;
    return QStringLiteral("This chart cannot be read yet: its %1 is missing. Please check the birth date, time and "
                          "place and calculate the chart again.\n")
        .arg(!ascOk ? QStringLiteral("ascendant (Lagna)") : QStringLiteral("Moon position"));
}

// ---- predictive request body ------------------------------------------------

namespace {
// Returns a complete JSON string with quotes and escapes, ready to be passed to Obj::add().
QByteArray str(const QString &s) { return json::compact(QJsonValue(s)); }
// JSON has no form for NaN or infinity, so such values are sent as null and the body stays
// readable.
QByteArray real(double d) { return std::isfinite(d) ? numText(d).toUtf8() : QByteArray("null"); }
QByteArray boolean(bool b) { return b ? "true" : "false"; }

// Fields written in the order given; values are ready JSON texts.
struct Obj {
    // The opening brace alone has size 1, which is how add() knows that no comma is due. Adding a
    // = 1 and b = 2 gives {"a":1,"b":2} after done().
    QByteArray text = "{";
    Obj &add(const char *key, const QByteArray &value) {
        if (text.size() > 1) text += ',';
        text += '"';
        // The key is written without escaping, so it must not contain quotes, backslashes or
        // control characters.
        text += key;
        text += "\":";
        text += value;
        return *this;
    }
    // Returns a closed copy and leaves the object itself open for more fields.
    QByteArray done() const { return text + '}'; }
};
QByteArray list(const QList<QByteArray> &items) { return '[' + items.join(',') + ']'; }
} // namespace

// The birth chart supplies the planets and dashas in full, while the divisional charts contribute
// only their ascendant data. The strength figures are calculated here from the chart on each call.
QByteArray predictivePayload(const Placements &d60, const Placements &d9, const QString &question,
                             const KundliResult &chart, const Transits &transits) {
    QList<QByteArray> planets, dashas, shad, bhava, transit;
    for (const Planet &p : chart.planets)
        planets << Obj()
                       .add("name", str(p.name))
                       .add("sign", str(p.sign))
                       .add("sign_no", QByteArray::number(p.signNo))
                       .add("house", QByteArray::number(p.house))
                       .add("nakshatra", str(p.nakshatra))
                       .add("retrograde", boolean(p.isRetrograde))
                       .add("combust", boolean(p.isCombust))
                       .add("degree", real(p.degree))
                       .done();
    for (const Dasha &d : chart.dashas)
        dashas << Obj()
                      .add("planet", str(d.planet))
                      .add("start_date", str(d.startDate))
                      .add("end_date", str(d.endDate))
                      .done();
    // Kept in a variable because the house strengths below are calculated from the same planet
    // strengths.
    const QList<PlanetShadbala> sb = AstroShadbala::calculate(chart);
    for (const PlanetShadbala &s : sb)
        shad << Obj()
                    .add("planet", str(s.planet))
                    .add("total_rupas", real(s.totalRupas()))
                    .add("required_rupas", real(s.requiredRupas))
                    .add("strength_percent", real(s.strengthPercent()))
                    .add("rating_label", str(s.ratingLabel()))
                    .done();
    for (const HouseBhavaBala &b : AstroBhavaBala::calculate(chart, sb))
        bhava << Obj()
                     .add("house", QByteArray::number(b.house))
                     .add("total_rupas", real(b.totalRupas()))
                     .add("strength_percent", real(b.strengthPercent()))
                     .add("rating_label", str(b.ratingLabel()))
                     .add("rank", QByteArray::number(b.rank))
                     .done();
    // Transits go out as an object keyed by planet name, unlike the birth planets, which form an
    // array.
    Obj tmap;
    QList<QByteArray> keys; // transit names as owned bytes for the key pointers
    for (const TransitPlanet &t : transits.planets) keys << t.name.toUtf8();
    for (int i = 0; i < transits.planets.size(); ++i) {
        const TransitPlanet &t = transits.planets.at(i);
        tmap.add(keys.at(i).constData(), Obj()
                                             .add("sign", str(t.sign))
                                             .add("sign_no", QByteArray::number(t.signNo))
                                             .add("degree", real(t.degree))
                                             .add("retrograde", boolean(t.retrograde))
                                             .done());
    }
    QByteArray d60info = "null";
    if (d60.d60Info)
        d60info = Obj()
                      .add("ascendant_deity", str(d60.d60Info->ascendantDeity))
                      .add("nature", str(d60.d60Info->nature))
                      .add("is_auspicious", boolean(d60.d60Info->auspicious))
                      .done();
    return Obj()
        .add("question", str(question))
        .add("ascendant_sign", str(chart.ascendantSign))
        .add("ascendant_sign_no", QByteArray::number(chart.ascendantSignNo))
        .add("planets", list(planets))
        .add("dashas", list(dashas))
        .add("shadbala", list(shad))
        .add("bhava_bala", list(bhava))
        .add("d9", Obj()
                       .add("ascendant_sign", str(d9.ascendantSign))
                       .add("ascendant_sign_no", QByteArray::number(d9.ascendantSignNo))
                       .done())
        .add("d60", Obj().add("d60_info", d60info).done())
        .add("transit", Obj().add("planets", tmap.done()).done())
        .done();
}

} // namespace vt::ai
