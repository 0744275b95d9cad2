/*
 * Works out and shows what a divisional chart says about strength: house scores, planet dignity
 * and aspects. vargaStrengths rates the planets first, and both the house scores and the aspect
 * summaries draw on those ratings. The results stay free of translated text; separate functions
 * turn them into tiles, rows and cards in the current language each time a panel is laid out.
 * buildVargaStrengthSections ties this together and makes three sections, which go to two
 * different parents.
 */
#include "widgets/modules/strengths/varga_strength_sections.h"

#include "services/strengths_i18n.h"
#include "utils/app_theme.h"
#include "widgets/follow_text.h"
#include "widgets/modules/strengths/bala_shared_widgets.h"
#include "widgets/scene_panel.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vt {

// Each pair is a house count and a strength in percent, where the planet's own house counts as 1.
// Every planet has the 7th at 100, and the named ones add two more: Mars gives 7, 4 and 8.
QList<std::pair<int, int>> vargaAspectRules(const QString &planet)
{
    QList<std::pair<int, int>> r = {{7, 100}};
    if (planet == QLatin1String("Mars"))
        r << std::pair{4, 75} << std::pair{8, 75};
    else if (planet == QLatin1String("Jupiter"))
        r << std::pair{5, 75} << std::pair{9, 75};
    else if (planet == QLatin1String("Saturn"))
        r << std::pair{3, 75} << std::pair{10, 75};
    else if (planet == QLatin1String("Rahu") || planet == QLatin1String("Ketu"))
        r << std::pair{5, 60} << std::pair{9, 60};
    return r;
}

QString signLordOf(const QString &sign)
{
    static const QMap<QString, QString> lords = {
        {"Aries", "Mars"},   {"Taurus", "Venus"},   {"Gemini", "Mercury"},     {"Cancer", "Moon"},
        {"Leo", "Sun"},      {"Virgo", "Mercury"},  {"Libra", "Venus"},        {"Scorpio", "Mars"},
        {"Sagittarius", "Jupiter"}, {"Capricorn", "Saturn"}, {"Aquarius", "Saturn"}, {"Pisces", "Jupiter"}};
    // A name that is not in the map gives an empty string.
    return lords.value(sign);
}

// Puts the divisional signs and planets into a KundliResult, so that the calculation for birth
// charts can be used unchanged. The ascendant degree and the dashas still come from the birth
// chart; fields not set here keep their defaults.
QList<PlanetStrength> vargaStrengths(const KundliResult &chart, const VargaChart &varga)
{
    KundliResult r;
    r.ascendantSign = varga.ascSignName;
    r.ascendantSignNo = varga.ascSignNo;
    r.ascendantDegree = chart.ascendantDegree;
    r.planets = varga.planets;
    r.dashas = chart.dashas;
    r.engineUsed = chart.engineUsed;
    return AstroStrengths::calculate(r);
}

namespace {
PlanetStrength lookup(const QList<PlanetStrength> &list, const QString &name)
{
    for (const PlanetStrength &s : list)
        if (s.planet == name)
            return s;
    // A planet without a rating counts as middling: 50 adds 5 to its house score, and the empty
    // status makes its aspect card leave the status out.
    return {name, 50, QString()};
}
} // namespace

// Every house starts at 25 and gains a tenth of the score of each planet in it, rounded per
// planet. Planets scored 84 and 60 in one house give 25 + 8 + 6 = 39.
QMap<int, int> vargaHouseScores(const VargaChart &varga, const QList<PlanetStrength> &strengths)
{
    QMap<int, int> scores;
    for (int h = 1; h <= 12; ++h)
        scores[h] = 25;
    // Planets whose house lies outside 1 to 12 are skipped; the map would otherwise gain an entry
    // that is no house.
    for (const Planet &p : varga.planets)
        if (p.house >= 1 && p.house <= 12)
            scores[p.house] += int(std::round(lookup(strengths, p.name).score / 10.0));
    // Clamping comes after all planets are added: three planets scored 80 reach 25 + 24 = 49 and
    // end at 45. vargaHouseTiles relies on 45 as the top.
    for (int &s : scores)
        s = std::clamp(s, 18, 45);
    return scores;
}

QList<PlanetAspectSummary> vargaAspectSummaries(const VargaChart &varga, const QList<PlanetStrength> &strengths)
{
    QList<PlanetAspectSummary> out;
    for (const Planet &p : varga.planets) {
        PlanetAspectSummary s{p.name, p.house, p.sign, lookup(strengths, p.name).status, {}};
        for (const auto &[n, pct] : vargaAspectRules(p.name)) {
            // The target house counted from zero; the 2 comes off because both the house and the
            // count start at 1. From house 10 the 7th aspect gives (10 + 7 - 2) % 12 = 3, which is
            // house 4. With ascendant sign 5 the next line then gives (5 + 3 - 1) % 12 + 1 = 8.
            const int c = ((p.house + n - 2) % 12 + 12) % 12;
            const int sign = ((varga.ascSignNo + c - 1) % 12 + 12) % 12 + 1;
            const QString signName = signNameOfNumber(sign);
            s.items << AspectItem{n, c + 1, signName, signLordOf(signName), pct};
        }
        if (!s.items.isEmpty())
            out << s;
    }
    return out;
}

namespace {

// A rounded box painted directly (no style sheet: a sheet on a section would
// put every label inside it through the slow style-sheet style).
class Box : public QWidget {
public:
    Box(QRgb fill, QRgb border, double radius, bool topOnly = false, QWidget *parent = nullptr)
        : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius), m_topOnly(topOnly)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A border of 0 means no outline at all.
        p.setPen(m_border ? QPen(QColor::fromRgba(m_border), 1) : Qt::NoPen);
        p.setBrush(QColor::fromRgba(m_fill));
        // The half pixel inset keeps the one pixel outline inside the widget. For a top-only box
        // the rectangle runs past the bottom edge by the radius, so the lower corners are cut off
        // and the visible edge is straight.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, m_topOnly ? m_radius : -0.5);
        p.drawRoundedRect(r, m_radius, m_radius);
    }

private:
    QRgb m_fill, m_border;
    double m_radius;
    bool m_topOnly;
};

// Built top down under its final parent: each widget that joins a parent
// later restyles its whole subtree under the application style sheet.
QWidget *section(std::function<QString()> head, const QString &right, const QString &name, QVBoxLayout **body, QWidget *parent)
{
    auto *card = new Box(AppTheme::white, AppTheme::balaCardLine, 12, false, parent);
    card->setObjectName(name);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *band = new Box(AppTheme::maroon, 0, 12, true, card);
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(14, 10, 14, 10);
    bl->addWidget(followText(ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::gold, .wrap = true}, band),
                             std::move(head)), 1);
    if (!right.isEmpty())
        bl->addWidget(ui::tlabel(right, {.px = 12, .color = AppTheme::white85, .wrap = true,
                                         .align = Qt::AlignRight | Qt::AlignVCenter},
                                 band),
                      1); // a long note wraps, the head keeps its share
    v->addWidget(band);
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(14, 0, 14, 0);
    inner->setSpacing(8);
    v->addLayout(inner);
    *body = inner;
    return card;
}

} // namespace

QWidget *paintedBox(QRgb fill, QRgb border, double radius, bool topOnly, QWidget *parent)
{
    return new Box(fill, border, radius, topOnly, parent);
}

// Called again for each layout of the panel, so the texts follow the language while the scores are
// handed in ready made.
QList<VargaHouseTile> vargaHouseTiles(const VargaChart &varga, const QMap<int, int> &scores, const QString &lang)
{
    const StrengthsCopy &copy = StrengthsI18n::forLang(lang);
    QList<VargaHouseTile> out;
    for (int h = 1; h <= 12; ++h) {
        VargaHouseTile t;
        const int s = scores.value(h, 25);
        // An empty house with its 25 counts as balanced. One planet scored 20 brings it to 27,
        // still balanced; one scored 30 brings it to 28, which is strong.
        t.strong = s > 27;
        // 45 is the upper clamp of vargaHouseScores, so the fraction cannot pass 1 for scores made
        // there.
        t.fraction = s / 45.0;
        // House 1 has the ascendant's sign and the others follow in order, passing from 12 to 1:
        // ascendant 11 and house 4 give (11 + 4 - 2) % 12 + 1 = 2.
        const QString sign = signNameOfNumber(((varga.ascSignNo + h - 2) % 12 + 12) % 12 + 1);
        t.chip = StrengthsI18n::houseChip(h, lang);
        t.sign = StrengthsI18n::signName(sign, lang);
        t.score = QString::number(s) + QLatin1Char(' ') + copy.bindus + QStringLiteral(" (") +
                  (t.strong ? copy.strong : copy.balanced) + QLatin1Char(')');
        t.bhava = StrengthsI18n::bhavaShortName(h, lang);
        t.lord = copy.lordLabel + QStringLiteral(": ") + StrengthsI18n::planetName(signLordOf(sign), lang);
        QStringList occ;
        for (const Planet &p : chart::housePlanets(varga.houseMap, h))
            occ << StrengthsI18n::planetShort(p.name, lang);
        t.occupants = occ.join(QStringLiteral(" · "));
        out << t;
    }
    return out;
}

QList<VargaDignityRow> vargaDignityRows(const QList<PlanetStrength> &strengths)
{
    QList<VargaDignityRow> rows;
    for (const PlanetStrength &s : strengths)
        rows << VargaDignityRow{ui::tr(s.planet), ui::tr(QStringLiteral("(") + s.status + QLatin1Char(')')), s.score};
    return rows;
}

QList<VargaAspectCard> vargaAspectCards(const QList<PlanetAspectSummary> &list, const QString &vargaKey)
{
    QList<VargaAspectCard> cards;
    for (const PlanetAspectSummary &s : list) {
        VargaAspectCard c;
        c.title = ui::tr(s.planet);
        c.placement = vargaKey + ui::tr(QStringLiteral(" House ")) + QString::number(s.house) + QStringLiteral(" • ") +
                      ui::tr(s.sign);
        if (!s.status.isEmpty())
            c.status = ui::tr(s.status);
        for (const AspectItem &a : s.items)
            c.lines << VargaAspectLine{ui::tr(QStringLiteral("House ")) + QString::number(a.targetHouse) +
                                           QStringLiteral(" → ") + ui::tr(a.targetSign),
                                       ui::tr(QStringLiteral("Lord: ")) + ui::tr(a.lord) + QStringLiteral(" • ") +
                                           QString::number(a.aspect) + ui::tr(QStringLiteral("th Drishti")),
                                       a.strength};
        cards << c;
    }
    return cards;
}

namespace {

// A scene panel laid out again when the language changes (its texts are
// translated as it is laid out).
ScenePanel *scenePanel(const QString &name, ScenePanel::Layout layout, QWidget *parent)
{
    auto *p = new ScenePanel(std::move(layout), 0, parent);
    p->setObjectName(name);
    ui::onLanguageChanged(p, [p] { p->relayout(); });
    return p;
}

} // namespace

// Returns the matrix and hands back the other two through the out pointers, which must not be
// null. These two are created under lowerParent, as they are shown elsewhere on the page.
QWidget *buildVargaStrengthSections(const KundliResult &chart, const VargaRow &row, const VargaChart &varga,
                                    const TranslationService *translation, QWidget **dignityOut, QWidget **aspectsOut,
                                    QWidget *parent, QWidget *lowerParent)
{
    const QList<PlanetStrength> strengths = vargaStrengths(chart, varga);
    const QMap<int, int> scores = vargaHouseScores(varga, strengths);

    QVBoxLayout *body = nullptr;
    QWidget *matrix = section([row] {
                                  return ui::tr(QStringLiteral("House Strength Scores & Bhava Potency Matrix — ")) + row.key +
                                         QLatin1Char(' ') + ui::tr(row.name);
                              },
                              QStringLiteral("Karakatwas, Deities & Aspects"), QStringLiteral("bhavaMatrix"), &body, parent);
    // The layout function runs again on a new width or language, after this call has ended, so it
    // holds copies of the chart and the scores. Making the tiles inside it is what renews their
    // texts.
    body->addWidget(scenePanel(
        QStringLiteral("vargaHouseTiles"),
        [varga, scores, translation](double w) {
            return vargaHouseTilesScene(vargaHouseTiles(varga, scores, resolveStrengthLang(translation)), w,
                                        ui::tr(QStringLiteral("No Occupant")));
        },
        matrix));

    QVBoxLayout *dBody = nullptr;
    QWidget *dignity = section([key = row.key] { return ui::tr(QStringLiteral("Planetary Dignity & Strengths — ")) + key; },
                               QString(),
                               QStringLiteral("vargaDignity"), &dBody, lowerParent);
    dBody->addWidget(scenePanel(
        QStringLiteral("vargaDignityList"), [strengths](double w) { return vargaDignityScene(vargaDignityRows(strengths), w); }, dignity));
    *dignityOut = dignity;

    QVBoxLayout *aBody = nullptr;
    QWidget *aspects = section([key = row.key] { return ui::tr(QStringLiteral("Planetary Aspects / Graha Drishti — ")) + key; },
                               QStringLiteral("Calculated based on precise Varga house placement with arrows & %"),
                               QStringLiteral("vargaAspects"), &aBody, lowerParent);
    aBody->addWidget(scenePanel(
        QStringLiteral("vargaAspectCards"),
        [list = vargaAspectSummaries(varga, strengths), key = row.key](double w) {
            return vargaAspectsScene(vargaAspectCards(list, key), w);
        },
        aspects));
    *aspectsOut = aspects;
    return matrix;
}

} // namespace vt
