/*
 * Turns a computed dasha result and the viewer's selection into plain data ready to draw. The
 * state functions take a state by value and return the changed copy, so nothing is kept between
 * calls. computeDashaActivators sorts planet names into five lists by lordship, placement and
 * fixed additions, and dashaScreenView looks each period's lord up in them through dashaTags. In
 * that view the chips follow the selection state, while the hero, spotlight, cards and principles
 * follow the result, so both should describe the same system.
 */
#include "widgets/modules/dasha/dasha_screen_model.h"

#include "utils/app_theme.h"
#include "utils/numeric.h"

namespace vt {

namespace {

// Tag colours: Material red, pink, blue, green and deep orange at 700.
constexpr quint32 kMarakaColor = AppTheme::dashaMaraka;
constexpr quint32 kMarriageColor = AppTheme::dashaMarriage;
constexpr quint32 kCareerColor = AppTheme::dashaCareer;
constexpr quint32 kEducationColor = AppTheme::dashaEducation;
constexpr quint32 kObstacleColor = AppTheme::dashaObstacle;

// Takes signs 1 to 12, counted from Aries. Any other number gives a null string, which
// computeDashaActivators strips from its lists before returning.
QString _lordOfSign(int sign)
{
    switch (sign) {
    case 1: case 8: return QStringLiteral("Mars");
    case 2: case 7: return QStringLiteral("Venus");
    case 3: case 6: return QStringLiteral("Mercury");
    case 4: return QStringLiteral("Moon");
    case 5: return QStringLiteral("Sun");
    case 9: case 12: return QStringLiteral("Jupiter");
    case 10: case 11: return QStringLiteral("Saturn");
    default: return {};
    }
}

void _addOnce(QStringList &list, const QString &name)
{
    if (!list.contains(name))
        list.append(name);
}

QString _dates(const QString &from, const QString &to, const QString &arrow)
{
    return from + arrow + to;
}

} // namespace

const QList<DashaSystemEntry> &dashaSystemCatalogue()
{
    // List order is the order of the chips. The category strings must equal those in
    // DashaScreenState exactly, since the chips are filtered by comparing them, and the keys
    // "vimshottari" and "chara" must stay because selectDashaCategory falls back on them. The list
    // is built once and lives until exit, so the returned reference stays valid.
    static const QList<DashaSystemEntry> list = {
        {"vimshottari", "Vimshottari Dasha", "Nakshatra", "120 Years", "hourglass_top"},
        {"ashtottari", "Ashtottari Dasha", "Nakshatra", "108 Years", "auto_awesome"},
        {"yogini", "Yogini Dasha", "Nakshatra", "36 Years", "self_improvement"},
        {"shodashottari", "Shodashottari Dasha", "Nakshatra", "116 Years", "wb_twilight"},
        {"dwadashottari", "Dwadashottari Dasha", "Nakshatra", "112 Years", "workspaces"},
        {"shatabdika", "Shatabdika Dasha", "Nakshatra", "100 Years", "timelapse"},
        {"shattrimshatsama", "Shattrimshatsama Dasha", "Nakshatra", "36 Years", "nights_stay"},
        {"panchottari", "Panchottari Dasha", "Nakshatra", "105 Years", "star_half"},
        {"shashtihayana", "Shashtihayana Dasha", "Nakshatra", "60 Years", "wb_sunny"},
        {"tribhagi", "Tribhagi Dasha", "Nakshatra", "80 Years", "pie_chart"},
        {"tribhagi40", "Tribhagi 40 Dasha", "Nakshatra", "40 Years", "donut_large"},
        {"chara", "Chara Dasha", "Rashi", "Variable (Jaimini)", "explore"},
        {"narayana", "Narayana Dasha", "Rashi", "Variable (Vishnu)", "spa"},
        {"lagna_kendradi", "Lagna Kendradi Dasha", "Rashi", "96 Years", "grid_view"},
        {"sree_lagna_kendradi", "Sree Lagna Kendradi", "Rashi", "96 Years", "diamond"},
        {"shoola", "Shoola Dasha", "Rashi", "108 Years", "change_history"},
        {"navamsha", "Navamsha Dasha", "Rashi", "108 Years", "grain"},
        {"mandook", "Mandook Dasha", "Rashi", "84 Years", "cached"},
    };
    return list;
}

DashaActivators computeDashaActivators(const QList<Planet> &planets, int ascendantSign)
{
    DashaActivators a;
    const auto lordOf = [&](int house) {
        // Counts houses as whole signs, with house 1 on the ascendant sign itself. The -2 undoes
        // two one-based counts and the +1 restores one: ascendant 11 and house 7 give 16, then 4
        // after the modulus, then sign 5, whose lord is the Sun.
        return _lordOfSign(int(posMod(ascendantSign + house - 2, 12)) + 1);
    };
    // The Sun and Moon are left out as lords: for ascendant 3, house 2 falls in sign 4 and its
    // lord, the Moon, is dropped, while house 7 gives Jupiter. One planet can be entered twice, as
    // Venus is for ascendant 1, which does no harm because dashaTags only asks whether a name is
    // present.
    for (int house : {2, 7}) {
        const QString lord = lordOf(house);
        if (lord != QLatin1String("Sun") && lord != QLatin1String("Moon"))
            a.marakas.append(lord);
    }
    a.marriage.append(lordOf(7));
    a.education << lordOf(4) << lordOf(5);
    a.career.append(lordOf(10));
    a.obstacles << lordOf(8) << lordOf(12) << QStringLiteral("Rahu") << QStringLiteral("Ketu");

    static const QStringList skipped = {QStringLiteral("Ascendant"), QStringLiteral("Uranus"),
                                        QStringLiteral("Neptune"), QStringLiteral("Pluto")};
    for (const Planet &p : planets) {
        if (skipped.contains(p.name))
            continue;
        // Zero-based distance from the ascendant sign, so house h is k = h - 1. Ascendant 11 and a
        // planet in sign 5 give 6, the 7th house, which feeds both marakas and marriage.
        const int k = int(posMod(p.signNo - ascendantSign + 12, 12));
        // Occupants of houses 2 and 7 count whoever they are, so the Sun or Moon placed there is
        // listed even though it is passed over as a lord.
        if (k == 1 || k == 6)
            _addOnce(a.marakas, p.name);
        if (k == 6)
            _addOnce(a.marriage, p.name);
        if (k == 3 || k == 4)
            _addOnce(a.education, p.name);
        if (k == 9)
            _addOnce(a.career, p.name);
    }
    // The fixed additions below apply only when the chart lists the planet. Letter case is ignored
    // here, but the name is added in its standard spelling, which is the one dashaTags must be
    // given.
    const auto has = [&](const char *name) {
        for (const Planet &p : planets)
            if (p.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (has("Venus"))
        _addOnce(a.marriage, QStringLiteral("Venus"));
    for (const char *n : {"Mercury", "Jupiter"})
        if (has(n))
            _addOnce(a.education, QString::fromLatin1(n));
    for (const char *n : {"Sun", "Saturn"})
        if (has(n))
            _addOnce(a.career, QString::fromLatin1(n));
    // Drops blank names, left by an unknown sign lord or an unnamed planet, so that a period with
    // a blank lord earns no tags.
    for (QStringList *l : {&a.marakas, &a.marriage, &a.education, &a.career, &a.obstacles})
        l->removeAll(QString());
    return a;
}

// The match is exact and case-sensitive. A lord found in several lists gets one tag from each, in
// the order of the lines below.
QList<DashaTag> dashaTags(const DashaActivators &a, const QString &lord)
{
    QList<DashaTag> tags;
    if (a.marakas.contains(lord)) tags.append({QStringLiteral("Maraka"), kMarakaColor});
    if (a.marriage.contains(lord)) tags.append({QStringLiteral("Marriage"), kMarriageColor});
    if (a.career.contains(lord)) tags.append({QStringLiteral("Career"), kCareerColor});
    if (a.education.contains(lord)) tags.append({QStringLiteral("Education"), kEducationColor});
    if (a.obstacles.contains(lord)) tags.append({QStringLiteral("Obstacles"), kObstacleColor});
    return tags;
}

DashaScreenState selectDashaCategory(DashaScreenState s, const QString &category)
{
    // Choosing the category already shown changes nothing, so the selected system and the open
    // card survive.
    if (s.category == category)
        return s;
    s.category = category;
    // Any category other than "Rashi" falls back to vimshottari.
    s.systemKey = category == QLatin1String("Rashi") ? QStringLiteral("chara") : QStringLiteral("vimshottari");
    // Leaves no card open, because an index into the old system's periods means nothing in the new
    // one. activePeriodIndex supplies the index to open once the new result exists.
    s.expanded.reset();
    return s;
}

// The key is stored unchecked. One that belongs to the other category leaves no chip marked as
// selected, since dashaScreenView lists only the chips of the state's category.
DashaScreenState selectDashaSystem(DashaScreenState s, const QString &key)
{
    s.systemKey = key;
    s.expanded.reset();
    return s;
}

std::optional<int> activePeriodIndex(const DashaSystemResult &r)
{
    for (int i = 0; i < r.periods.size(); ++i)
        if (r.periods[i].isCurrent)
            return i;
    return std::nullopt;
}

DashaScreenState toggleDashaCard(DashaScreenState s, int index)
{
    // An empty optional equals no index, so with every card closed this goes on to open the
    // clicked one.
    if (s.expanded == index)
        s.expanded.reset();
    else
        s.expanded = index;
    return s;
}

DashaScreenView dashaScreenView(const DashaSystemResult &r, const DashaActivators &a,
                                const DashaScreenState &s)
{
    DashaScreenView v;
    v.nakshatraSelected = s.category != QLatin1String("Rashi");
    for (const DashaSystemEntry &e : dashaSystemCatalogue())
        if (e.category == s.category)
            v.chips.append({e.key, e.title, e.cycleLabel, e.icon, e.key == s.systemKey});

    // Passing both texts in one arg call fills the markers in a single pass, so a percent sign
    // inside the title cannot be taken for the second marker.
    v.heroTitle = QStringLiteral("%1 (%2)").arg(r.title, r.nameDevanagari);
    v.heroLine = QStringLiteral("Cycle: %1 Years · Starting Balance: %2").arg(r.cycleYears).arg(r.balanceText);
    v.heroBadge = QStringLiteral("%1Y Cycle").arg(r.cycleYears);
    v.conditionSatisfied = r.isApplicable;
    v.bannerHeading = r.isApplicable ? QStringLiteral("Classical Condition Satisfied in Chart")
                                     : QStringLiteral("Special / Alternate Astrological System");
    v.bannerText = r.applicabilityText;

    // Without a current period both the spotlight and the influence text stay unset. The cards
    // below rely on each period's own isCurrent flag instead.
    if (r.currentPeriod) {
        const DashaPeriod &p = *r.currentPeriod;
        DashaSpotlight sp;
        if (p.daysRemaining > 0)
            sp.daysLine = QStringLiteral("%1 days remaining in %2").arg(p.daysRemaining).arg(p.lord);
        sp.color = p.color;
        sp.mainGlyph = p.glyph;
        sp.mainTitle = QStringLiteral("%1 (%2)").arg(p.lord, p.displayName);
        sp.mainDates = _dates(p.startFormatted(), p.endFormatted(), QStringLiteral(" → "));
        // Points into the result's own sub-period list, which outlives this block. Null means no
        // sub-period is flagged as running.
        const DashaSubPeriod *running = nullptr;
        for (const DashaSubPeriod &sub : p.subPeriods)
            if (sub.isCurrent) {
                running = &sub;
                break;
            }
        if (running) {
            sp.subGlyph = running->glyph;
            sp.subTitle = running->label();
            sp.subDates = _dates(running->startFormatted(), running->endFormatted(), QStringLiteral(" → "));
            sp.subColor = running->color;
        } else {
            // With no running sub-period the main period stands in for it, and its name fills both
            // markers, as in "Venus - Venus".
            sp.subGlyph = p.glyph;
            sp.subTitle = QStringLiteral("%1 - %1").arg(p.lord);
            sp.subDates = QStringLiteral("-");
            sp.subColor = p.color;
        }
        sp.progressLabel = QStringLiteral("Elapsed Progress in %1").arg(p.lord);
        // The text is made from the fraction as given, so 0.4567 reads "45.7% Completed", while
        // the value for the bar is held between 0 and 1.
        sp.progressValue = QString::number(roundTo(100.0 * p.elapsedFraction, 1), 'f', 1) + QStringLiteral("% Completed");
        sp.fraction = qBound(0.0, p.elapsedFraction, 1.0);
        v.spotlight = sp;
        v.influence = std::make_pair(QStringLiteral("%1 Astrological Influence").arg(p.lord), p.description);
    }

    for (int i = 0; i < r.periods.size(); ++i) {
        const DashaPeriod &p = r.periods[i];
        DashaCard c;
        c.glyph = p.glyph;
        c.title = QStringLiteral("%1 (%2)").arg(p.lord, p.displayName);
        c.dates = _dates(p.startFormatted(), p.endFormatted(), QStringLiteral("  →  "));
        c.duration = p.durationLabel();
        c.color = p.color;
        c.active = p.isCurrent;
        c.expanded = s.expanded == i;
        // Rashi systems progress by sign, and the activator lists hold planet names, so their
        // cards carry no tags.
        c.tags = r.category == QLatin1String("Rashi") ? QList<DashaTag>{} : dashaTags(a, p.lord);
        // Sub-rows are built for the open card alone. A closed card, or a period without
        // sub-periods, keeps an empty heading and no rows.
        if (c.expanded && !p.subPeriods.isEmpty()) {
            c.subHeading = QStringLiteral("Sub-periods of %1").arg(p.lord);
            for (const DashaSubPeriod &sub : p.subPeriods)
                c.subRows.append({sub.glyph, sub.label(),
                                  _dates(sub.startFormatted(), sub.endFormatted(), QStringLiteral(" → ")),
                                  sub.color, sub.isCurrent});
        }
        v.cards.append(c);
    }

    v.principlesHeading = r.title + QStringLiteral(" Principles");
    // Any category other than "Nakshatra" is described as a sign progression.
    v.principlesText = QStringLiteral("• Classical Category: ")
        + (r.category == QLatin1String("Nakshatra") ? QStringLiteral("Nakshatra-based Planetary Dasha")
                                                     : QStringLiteral("Jaimini / Parashari Rashi Sign Progression"))
        + QStringLiteral(".\n• Full Cycle Duration: ") + QString::number(r.cycleYears)
        + QStringLiteral(" Years.\n• Applicability: ") + r.applicabilityText;
    return v;
}

} // namespace vt
