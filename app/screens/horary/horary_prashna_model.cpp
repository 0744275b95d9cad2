/*
 * Pure helpers between the page's state, the horary service and the text on screen; they keep
 * nothing between calls. One group fills State with a category and its question, another turns
 * State, the open chart and the birth data into the request and place an analysis needs. The last
 * group formats results: verdictCard turns a finished verdict into ready strings plus a Tone.
 * analyzeRequest relies on selectedQuestion being filled already, which initialState sees to.
 */
#include "screens/horary/horary_prashna_model.h"

#include "models/kundli_model.h"
#include "utils/app_theme.h"
#include "utils/numeric.h"

#include <QStringList>
#include <cmath>

namespace vt::horary {

namespace {

// Exactly 0, 0 counts as no place, yet a single zero is accepted: 0, 32.5 passes. NaN and infinity
// are refused.
bool usable(double latitude, double longitude) {
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
           std::abs(longitude) <= 180 && !(latitude == 0 && longitude == 0);
}

// The sign moves into the letter: -33.87, 151.21 gives "33.87° S, 151.21° E". Zero reads as N or
// E.
QString coordinates(double latitude, double longitude) {
    return QStringLiteral("%1° %2, %3° %4")
        .arg(std::abs(latitude), 0, 'f', 2)
        .arg(latitude < 0 ? QLatin1Char('S') : QLatin1Char('N'))
        .arg(std::abs(longitude), 0, 'f', 2)
        .arg(longitude < 0 ? QLatin1Char('W') : QLatin1Char('E'));
}

std::optional<PlaceChoice> choice(double latitude, double longitude, const QString &place) {
    if (!usable(latitude, longitude)) return std::nullopt;
    const QString name = place.trimmed();
    // A blank name gives way to the coordinates, so the label is never empty.
    return PlaceChoice{{latitude, longitude}, name.isEmpty() ? coordinates(latitude, longitude) : name};
}

} // namespace

State initialState() {
    State s;
    chooseCategory(s, HoraryCategory::career);
    // Reached when career has no template; first() then needs a predefined list that is not empty.
    if (s.selectedQuestion.id.isEmpty()) s.selectedQuestion = HoraryService::predefinedQuestions().first();
    return s;
}

// Keeps the order of the predefined list, so the first template chooseCategory picks is the
// earliest listed one.
QList<HoraryQuestion> templatesOf(HoraryCategory category) {
    QList<HoraryQuestion> out;
    for (const HoraryQuestion &q : HoraryService::predefinedQuestions())
        if (q.category == category) out << q;
    return out;
}

void chooseCategory(State &state, HoraryCategory category) {
    state.category = category;
    const QList<HoraryQuestion> list = templatesOf(category);
    if (!list.isEmpty()) state.selectedQuestion = list.first();
}

QString operativeBhavas(const HoraryQuestion &q) {
    return QStringLiteral("Operative Bhavas: Primary (%1), Supporting (%2), Opposing (%3)")
        .arg(houseList(q.primaryHouses), houseList(q.supportingHouses), houseList(q.opposingHouses));
}

PlaceChoice placeFor(const KundliInput *activeChart, const std::optional<QJsonObject> &birthData) {
    if (activeChart)
        if (auto c = choice(activeChart->latitude, activeChart->longitude, activeChart->place)) return *c;
    if (birthData) {
        const QJsonObject &b = *birthData;
        const QJsonValue lat = b.value(QStringLiteral("lat")), lon = b.value(QStringLiteral("lon"));
        if (lat.isDouble() && lon.isDouble())
            if (auto c = choice(lat.toDouble(), lon.toDouble(), b.value(QStringLiteral("place")).toString())) return *c;
    }
    return {PrashnaPlace{}, kDefaultLocation};
}

std::variant<AnalyzeRequest, QString> analyzeRequest(const State &state, qint64 epochMs) {
    AnalyzeRequest r;
    const QString kp = state.kpText.trimmed();
    if (state.kpTechnique && !kp.isEmpty()) {
        bool ok = false;
        const qlonglong n = kp.toLongLong(&ok, 10);
        if (ok) {
            // Tested while still 64 bits wide, before the cast to int, so a large number cannot
            // wrap into the range. 0 and -5 end here as well.
            if (n < 1 || n > HoraryService::kKpRows) return kKpRangeMessage;
            r.kpNumber = static_cast<int>(n);
        }
        // Text that is no whole number is passed over: the prashna runs for the moment.
    }
    const QString custom = state.customText.trimmed();
    if (custom.isEmpty()) {
        r.question = state.selectedQuestion;
    } else {
        const HoraryQuestion &t = state.selectedQuestion;
        // A typed question brings no houses of its own, so it borrows those of the selected
        // template. In a category without templates that is the question chosen earlier.
        r.question = {QStringLiteral("custom_%1").arg(epochMs), custom, state.category, t.primaryHouses,
                      t.supportingHouses, t.opposingHouses,
                      QStringLiteral("Custom queried life matter analyzed with classical house significators.")};
    }
    return r;
}

// The lower bounds are inclusive: 70 is Favourable, 69.9 and 45 are Delayed, 44.9 is Challenging.
Tone toneOf(double p) { return p >= 70 ? Tone::Favourable : p >= 45 ? Tone::Delayed : Tone::Challenging; }

VerdictCard verdictCard(const PrashnaVerdict &v) {
    VerdictCard c;
    c.tone = toneOf(v.successPercent);
    c.icon = c.tone == Tone::Favourable ? QStringLiteral("check_circle")
             : c.tone == Tone::Delayed  ? QStringLiteral("schedule")
                                        : QStringLiteral("cancel");
    c.label = v.verdictLabel;
    // The tone comes from the unrounded value, so 69.6 reads as 70% and still looks Delayed.
    c.success = QStringLiteral("Success Probability: %1%").arg(QString::number(roundTo(v.successPercent, 0), 'f', 0));
    c.question = QLatin1Char('"') + v.question + QLatin1Char('"');
    // Both values go into one arg call, so a "%1" inside a place name is not filled in again.
    c.queried = QStringLiteral("Queried at: %1 | Location: %2")
                    .arg(v.queriedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), v.location);
    if (v.kpNumber) c.queried += QStringLiteral(" | KP Number: %1").arg(*v.kpNumber);
    const auto pill = [](const QString &title, const QString &sign, double longitude, const QString &star,
                         const QString &sub) {
        return SubLordPill{title, QStringLiteral("%1 (%2°)").arg(sign, QString::number(roundTo(longitude, 2), 'f', 2)),
                           QStringLiteral("Star Lord: ") + star, QStringLiteral("Sub Lord: ") + sub};
    };
    c.ascendant = pill(QStringLiteral("Ascendant Sub-Lord"), v.ascendantSign, v.ascendantLongitude,
                       v.ascendantStarLord, v.ascendantSubLord);
    c.moon = pill(QStringLiteral("Moon Sub-Lord"), v.moonSign, v.moonLongitude, v.moonStarLord, v.moonSubLord);
    c.reasoning = v.reasoning;
    c.supporting = v.supportingFactors;
    c.obstructing = v.obstructingFactors;
    c.timing = v.timing;
    return c;
}

// Row and column are stored from 0 and shown from 1.
QString shalakaPosition(const RamShalakaResult &r) {
    return QStringLiteral("Tapped: \"%1\" at [%2, %3]").arg(r.syllable).arg(r.row + 1).arg(r.column + 1);
}

QString ramalDetails(const RamalFigure &f) {
    return QStringLiteral("Meaning: %1 • Element: %2 • Nature: %3").arg(f.meaning, f.element, f.nature);
}

QString boxHeadline(int number, const BoxOf15Entry &entry) {
    return QStringLiteral("Number %1: %2").arg(number).arg(entry.verdict);
}

} // namespace vt::horary
