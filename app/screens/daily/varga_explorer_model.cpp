/*
 * Supplies the varga explorer with its plain data: category names, filtered division keys, house
 * texts, pada text and the birth input that opens the page. The functions share no mutable state
 * and can be called in any order; their fixed texts sit in function-local statics built on first
 * use. Odd input gets a fallback, so an unlisted category, an out-of-range house or an unusable
 * vault still gives a usable value. The birth input is assembled in steps: the stored list is
 * unpacked, then its first record or a built-in default fills the fields, and last the zone label
 * is derived from the chosen offset.
 */
#include "screens/daily/varga_explorer_model.h"

#include "screens/daily/daily_pieces.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/modules/divisional/divisional_charts_model.h"
#include "utils/birth_form_rules.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace vt::varga {

// The reference stays valid for the whole run because the list is static; callers must not expect
// a fresh copy.
const QStringList &categories()
{
    static const QStringList c{"All", "Core", "Sapta", "Dasha"};
    return c;
}

// The counts in the labels are fixed text, not taken from the reference table, so a change to a
// category's members must be made here too. An unlisted category comes back as its own label.
QString categoryLabel(const QString &category)
{
    static const QHash<QString, QString> labels{
        {"All", "All (60)"}, {"Core", "Core (16)"}, {"Sapta", "Sapta (7)"}, {"Dasha", "Dasha (10)"}};
    return labels.value(category, category);
}

QStringList filteredKeys(const QString &category, const QString &query)
{
    return filteredVargaKeys(category, query);
}

// Only the exact keys "D9" and "D10" have their own texts. House numbers start at 1 and the lists
// at 0, so D9 with house 7 reads d9[6], the text on the spouse's appearance.
QString houseSignificance(const QString &key, int house)
{
    static const QStringList d9{
        "Physical and spiritual temperament of spouse; overall dharma trajectory.",
        "Financial fortunes after marriage; spouse family speech and accumulated resources.",
        "Courage, mutual initiative with partner, brother-in-law relations.",
        "Marital happiness, domestic peace, comfort of home and mother-in-law.",
        "Progeny blessings, devotional intelligence, shared romantic bond and past merit.",
        "Marital disputes, health obstacles of spouse, debt burdens and litigations.",
        "Primary house of spouse appearance, character, mutual fidelity and union.",
        "Longevity of marital tie (Mangalya Sthana), sudden joint inheritances, in-laws.",
        "Spiritual destiny with partner, pilgrimage, righteousness, divine grace.",
        "Spouse status and career, joint karmic duties in society.",
        "Fulfillment of marital desires, sudden gains through partnership.",
        "Bed comforts (Sayana Sukha), foreign settlements with partner, spiritual liberation."};
    static const QStringList d10{
        "Professional reputation, personal executive presence, core occupational identity.",
        "Earnings from profession, liquid wealth generated through career authority.",
        "Enterprise, marketing efforts, self-started business ventures, technical skills.",
        "Workplace environment, office premises, support from superiors and fixed assets.",
        "Creative intellect in career, successful promotions, speculative ventures.",
        "Daily work routine, challenges, corporate rivals, problem-solving mastery.",
        "Business partnerships, public relations, contracts, client dealings.",
        "Career transformations, sudden setbacks or promotions, corporate audits.",
        "Professional mentors, corporate ethics, fortunate career breakthroughs, travel.",
        "Peak career achievement, executive power, government recognition, zenith.",
        "Income, rewards, awards, professional networks and large corporate gains.",
        "Foreign employment, overseas operations, charitable leadership, retirement."};
    // The range test comes before the indexing, which would run off the twelve entries otherwise.
    // House 13 of D9 therefore falls through to the general sentence, with 13 filled in as given.
    if (house >= 1 && house <= 12 && key == QLatin1String("D9"))
        return d9[house - 1];
    if (house >= 1 && house <= 12 && key == QLatin1String("D10"))
        return d10[house - 1];
    return QStringLiteral("Governs Bhava %1 life manifestations under harmonic division %2 according to classical "
                          "Parashari principles.")
        .arg(house)
        .arg(key);
}

QString padaText(const Planet &p, const QString &lang)
{
    QString pada = p.nakshatraPada.trimmed();
    if (pada.isEmpty()) {
        // A positive fullDegree wins; otherwise the longitude is rebuilt from the sign, counted
        // from 1, and the degree within it. Sign 2 at 5 degrees gives 30 + 5 = 35.
        const double l = p.fullDegree > 0 ? p.fullDegree : (p.signNo - 1) * 30.0 + p.degree;
        if (l <= 0)
            return {};
        // A nakshatra spans 13°20' and a pada 3°20'. For 35 degrees the remainder is 8.33, which
        // divided by 3.33 gives 2.5, so the pada is 3. The % 4 keeps the result within 1 to 4 if
        // rounding lifts the quotient to 4.
        pada = QString::number(int(std::floor(std::fmod(l, 13.333333333333334) / 3.3333333333333335)) % 4 + 1);
    }
    QString digits;
    if (lang == QLatin1String("bn"))
        digits = QStringLiteral("১২৩৪");
    else if (lang == QLatin1String("hi") || lang == QLatin1String("mr"))
        digits = QStringLiteral("१२३४");
    // Only the characters 1 to 4 are swapped, so other characters in a planet's own pada text
    // survive. Languages without a digit string here keep the Western digits.
    if (!digits.isEmpty())
        for (int i = 0; i < 4; ++i)
            pada.replace(QChar(u'1' + i), digits[i]);
    return pada;
}

KundliInput explorerInput(const std::optional<QJsonValue> &vault)
{
    KundliInput in;
    in.ayanamsa = QStringLiteral("1");
    QJsonArray list;
    // The vault may hold the list as JSON text or as a ready array. Text that fails to parse
    // leaves the list empty, which leads to the default chart below.
    if (vault && vault->isString()) {
        const QJsonDocument d = QJsonDocument::fromJson(vault->toString().toUtf8());
        if (d.isArray())
            list = d.array();
    } else if (vault && vault->isArray()) {
        list = vault->toArray();
    }
    if (!list.isEmpty() && list.first().isObject()) {
        const QJsonObject rec = list.first().toObject();
        const QJsonObject form = rec.value(QLatin1String("form_data")).toObject();
        const auto text = [&](const char *key, const QString &otherwise) {
            const QString t = daily::jsonText(form.value(QLatin1String(key)));
            return t.isEmpty() ? otherwise : t;
        };
        const auto number = [&](const char *key, double otherwise) {
            bool ok = false;
            const double v = text(key, QString()).toDouble(&ok);
            return ok && std::isfinite(v) ? v : otherwise;
        };
        // The form's name comes first, then the record's title, then "Native".
        in.name = text("name", daily::jsonText(rec.value(QLatin1String("title"))));
        if (in.name.isEmpty())
            in.name = QStringLiteral("Native");
        in.dob = text("dob", QStringLiteral("1990-01-01"));
        in.tob = text("tob", QStringLiteral("12:00"));
        in.latitude = number("lat", 22.57);
        in.longitude = number("lon", 88.36);
        in.place = text("place", QStringLiteral("Kolkata, India"));
        in.timezone = number("timezone", 5.5);
        in.gender = text("gender", QString());
    } else {
        in.name = QStringLiteral("Morvik Native");
        in.dob = QStringLiteral("1990-01-01");
        in.tob = QStringLiteral("12:00");
        in.place = QStringLiteral("New Delhi, India");
        in.latitude = 28.6139;
        in.longitude = 77.209;
        in.timezone = 5.5;
    }
    // The label names the zone the chart was computed in.
    in.timezoneName = birthform::utcOffsetText(in.timezone);
    return in;
}

} // namespace vt::varga
