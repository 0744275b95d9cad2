#include "widgets/varga_strength_sections.h"

#include "services/strengths_i18n.h"
#include "widgets/bala_shared_widgets.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vt {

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
    return lords.value(sign);
}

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
    return {name, 50, QString()};
}
} // namespace

QMap<int, int> vargaHouseScores(const VargaChart &varga, const QList<PlanetStrength> &strengths)
{
    QMap<int, int> scores;
    for (int h = 1; h <= 12; ++h)
        scores[h] = 25;
    for (const Planet &p : varga.planets)
        if (p.house >= 1 && p.house <= 12)
            scores[p.house] += int(std::round(lookup(strengths, p.name).score / 10.0));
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
    Box(QRgb fill, QRgb border, double radius, bool topOnly = false)
        : m_fill(fill), m_border(border), m_radius(radius), m_topOnly(topOnly)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(m_border ? QPen(QColor::fromRgba(m_border), 1) : Qt::NoPen);
        p.setBrush(QColor::fromRgba(m_fill));
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, m_topOnly ? m_radius : -0.5);
        p.drawRoundedRect(r, m_radius, m_radius);
    }

private:
    QRgb m_fill, m_border;
    double m_radius;
    bool m_topOnly;
};

// A label on a painted pill.
QWidget *pillAround(QLabel *label, QRgb fill, QRgb border, double radius)
{
    auto *b = new Box(fill, border, radius);
    auto *l = new QHBoxLayout(b);
    l->setContentsMargins(6, 1, 6, 1);
    l->addWidget(label);
    b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return b;
}

// A thin filled bar; painted directly, as dozens of styled progress bars
// would cost the first frame most of its time.
class ThinBar : public QWidget {
public:
    ThinBar(double fraction, QRgb color) : m_fraction(std::clamp(fraction, 0.0, 1.0)), m_color(color)
    {
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE5, 0xE7, 0xEB));
        p.drawRoundedRect(rect(), 3, 3);
        p.setBrush(QColor::fromRgba(m_color));
        p.drawRoundedRect(QRectF(0, 0, width() * m_fraction, height()), 3, 3);
    }

private:
    double m_fraction;
    QRgb m_color;
};

QWidget *thinBar(double fraction, QRgb color) { return new ThinBar(fraction, color); }

QWidget *section(const QString &head, const QString &right, const QString &name, QVBoxLayout **body)
{
    auto *card = new Box(0xFFFFFFFF, 0xFFE8DCC8, 12);
    card->setObjectName(name);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(0, 0, 0, 12);
    v->setSpacing(8);
    auto *band = new Box(0xFF380005, 0, 12, true);
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(14, 10, 14, 10);
    bl->addWidget(ui::plainLabel(head, {.px = 15, .weight = 700, .color = 0xFFFFD54F, .maxLines = 1}), 1);
    if (!right.isEmpty())
        bl->addWidget(ui::tlabel(right, {.px = 12, .color = 0xD9FFFFFF}));
    v->addWidget(band);
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(14, 0, 14, 0);
    inner->setSpacing(8);
    v->addLayout(inner);
    *body = inner;
    return card;
}

QWidget *tile(QWidget *content)
{
    auto *f = new Box(0xFFFFFCF5, 0xFFF0E4CC, 10);
    f->setObjectName(QStringLiteral("vargaTile"));
    auto *l = new QVBoxLayout(f);
    l->setContentsMargins(10, 8, 10, 8);
    l->addWidget(content);
    return f;
}

} // namespace

QWidget *paintedBox(QRgb fill, QRgb border, double radius, bool topOnly)
{
    return new Box(fill, border, radius, topOnly);
}

QWidget *buildVargaStrengthSections(const KundliResult &chart, const VargaRow &row, const VargaChart &varga,
                                    const TranslationService *translation, QWidget **dignityOut, QWidget **aspectsOut)
{
    const QList<PlanetStrength> strengths = vargaStrengths(chart, varga);
    const QMap<int, int> scores = vargaHouseScores(varga, strengths);
    const QString lang = resolveStrengthLang(translation);
    const StrengthsCopy &copy = StrengthsI18n::forLang(lang);

    QVBoxLayout *body = nullptr;
    QWidget *matrix = section(ui::tr(QStringLiteral("House Strength Scores & Bhava Potency Matrix — ")) + row.key +
                                  QLatin1Char(' ') + ui::tr(row.name),
                              QStringLiteral("Karakatwas, Deities & Aspects"), QStringLiteral("bhavaMatrix"), &body);
    auto *grid = new QGridLayout;
    grid->setSpacing(10);
    for (int h = 1; h <= 12; ++h) {
        const int s = scores.value(h, 25);
        const bool strong = s > 27;
        const QString sign = signNameOfNumber(((varga.ascSignNo + h - 2) % 12 + 12) % 12 + 1);
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        auto *l1 = new QHBoxLayout;
        auto *chip = ui::plainLabel(StrengthsI18n::houseChip(h, lang), {.px = 12, .weight = 700, .color = 0xFFFFD54F});
        l1->addWidget(pillAround(chip, 0xFF380005, 0, 6));
        l1->addWidget(ui::plainLabel(StrengthsI18n::signName(sign, lang), {.px = 13, .weight = 600, .maxLines = 1}), 1);
        auto *pill = ui::plainLabel(QString::number(s) + QLatin1Char(' ') + copy.bindus + QStringLiteral(" (") +
                                        (strong ? copy.strong : copy.balanced) + QLatin1Char(')'),
                                    {.px = 11, .weight = 700, .color = strong ? 0xFF166534u : 0xFF92400Eu});
        l1->addWidget(pillAround(pill, strong ? 0xFFDCFCE7 : 0xFFFEF3C7, strong ? 0xFF86EFAC : 0xFFFDE68A, 9));
        v->addLayout(l1);
        v->addWidget(ui::plainLabel(StrengthsI18n::bhavaShortName(h, lang), {.px = 12, .color = 0xFF374151, .maxLines = 1}));
        QStringList occ;
        for (const Planet &p : chart::housePlanets(varga.houseMap, h))
            occ << StrengthsI18n::planetShort(p.name, lang);
        auto *l3 = new QHBoxLayout;
        l3->addWidget(ui::plainLabel(copy.lordLabel + QStringLiteral(": ") +
                                         StrengthsI18n::planetName(signLordOf(sign), lang),
                                     {.px = 12, .weight = 600, .color = 0xFF6B121C}));
        if (occ.isEmpty())
            l3->addWidget(ui::tlabel(QStringLiteral("No Occupant"), {.px = 11, .color = 0xFF9CA3AF, .italic = true}));
        else
            l3->addWidget(ui::plainLabel(occ.join(QStringLiteral(" · ")), {.px = 12, .weight = 700, .color = 0xFFB45309}));
        l3->addStretch(1);
        v->addLayout(l3);
        v->addWidget(thinBar(s / 45.0, strong ? 0xFF16A34A : 0xFFF59E0B));
        grid->addWidget(tile(w), (h - 1) / 4, (h - 1) % 4);
    }
    auto *gridHolder = new QWidget;
    gridHolder->setLayout(grid);
    body->addWidget(sideStrip(gridHolder, 0, 12)); // a narrow window scrolls the tiles, room for the bar

    QVBoxLayout *dBody = nullptr;
    QWidget *dignity = section(ui::tr(QStringLiteral("Planetary Dignity & Strengths — ")) + row.key, QString(),
                               QStringLiteral("vargaDignity"), &dBody);
    for (const PlanetStrength &s : strengths) {
        auto *line = new QHBoxLayout;
        line->addWidget(ui::tlabel(s.planet, {.px = 13, .weight = 700}));
        line->addWidget(ui::tlabel(QStringLiteral("(") + s.status + QLatin1Char(')'), {.px = 12, .color = 0xFF6B7280}), 1);
        line->addWidget(ui::plainLabel(QString::number(s.score) + QStringLiteral("%"), {.px = 13, .weight = 700}));
        dBody->addLayout(line);
        dBody->addWidget(thinBar(s.score / 100.0, 0xFFB45309));
    }
    *dignityOut = dignity;

    QVBoxLayout *aBody = nullptr;
    QWidget *aspects = section(ui::tr(QStringLiteral("Planetary Aspects / Graha Drishti — ")) + row.key,
                               QStringLiteral("Calculated based on precise Varga house placement with arrows & %"),
                               QStringLiteral("vargaAspects"), &aBody);
    auto *ag = new QGridLayout;
    ag->setSpacing(12);
    int i = 0;
    for (const PlanetAspectSummary &s : vargaAspectSummaries(varga, strengths)) {
        auto *w = new QWidget;
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(3);
        v->addWidget(ui::tlabel(s.planet, {.px = 16, .weight = 700, .color = 0xFF380005}));
        v->addWidget(ui::plainLabel(row.key + ui::tr(QStringLiteral(" House ")) + QString::number(s.house) +
                                        QStringLiteral(" • ") + ui::tr(s.sign),
                                    {.px = 12, .color = 0xFF374151}));
        if (!s.status.isEmpty())
            v->addWidget(ui::tlabel(s.status, {.px = 11, .weight = 700, .color = 0xFF92400E}));
        for (const AspectItem &a : s.items) {
            auto *l = new QHBoxLayout;
            l->addWidget(ui::plainLabel(ui::tr(QStringLiteral("House ")) + QString::number(a.targetHouse) +
                                            QStringLiteral(" → ") + ui::tr(a.targetSign),
                                        {.px = 12, .weight = 600}), 1);
            l->addWidget(ui::plainLabel(QString::number(a.strength) + QStringLiteral("%"), {.px = 12, .weight = 700}));
            v->addLayout(l);
            v->addWidget(ui::plainLabel(ui::tr(QStringLiteral("Lord: ")) + ui::tr(a.lord) + QStringLiteral(" • ") +
                                            QString::number(a.aspect) + ui::tr(QStringLiteral("th Drishti")),
                                        {.px = 11, .color = 0xFF6B7280}));
            v->addWidget(thinBar(a.strength / 100.0, 0xFF4F46E5));
        }
        v->addStretch(1);
        ag->addWidget(tile(w), i / 4, i % 4);
        ++i;
    }
    auto *agHolder = new QWidget;
    agHolder->setLayout(ag);
    aBody->addWidget(sideStrip(agHolder, 0, 12)); // a narrow window scrolls the tiles, room for the bar
    *aspectsOut = aspects;
    return matrix;
}

} // namespace vt
