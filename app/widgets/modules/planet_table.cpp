#include "widgets/modules/planet_table.h"

#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/divider.h"
#include "widgets/ttext.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

namespace {

struct Dignity {
    const char *planet;
    int exalted, debilitated;
    int own[2];
};

constexpr Dignity kDignities[] = {
    {"Sun", 1, 7, {5, 0}},      {"Moon", 2, 8, {4, 0}},    {"Mars", 10, 4, {1, 8}},  {"Mercury", 6, 12, {3, 6}},
    {"Jupiter", 4, 10, {9, 12}}, {"Venus", 12, 6, {2, 7}}, {"Saturn", 7, 1, {10, 11}},
};

constexpr int kShares[] = {2, 2, 2, 3, 2};
constexpr QRgb kHeaderTint = AppTheme::tableHeadTint;
constexpr QRgb kOddTint = AppTheme::tableStripe;

} // namespace

QStringList PlanetTable::statusLines(const Planet &p)
{
    QStringList lines;
    if (p.isCombust)
        lines << QStringLiteral("Combust");
    if (p.isRetrograde)
        lines << QStringLiteral("Retrograde");
    for (const Dignity &d : kDignities) {
        if (p.name != QLatin1String(d.planet))
            continue;
        if (p.signNo == d.exalted)
            lines << QStringLiteral("Exalted");
        if (p.signNo == d.debilitated)
            lines << QStringLiteral("Debilitated");
        if (p.signNo == d.own[0] || (d.own[1] && p.signNo == d.own[1]))
            lines << QStringLiteral("Own House");
    }
    return lines;
}

QList<PlanetTableRow> PlanetTable::rows(const QList<Planet> &planets, const QString &ascSignName, double ascDegree,
                                        const Translate &tr)
{
    Planet asc;
    asc.name = QStringLiteral("Asc");
    asc.sign = ascSignName;
    asc.degree = ascDegree;
    asc.fullDegree = ascDegree;
    asc.house = 1;
    asc.nakshatra = QStringLiteral("-");
    asc.nakshatraPada = QStringLiteral("-");
    QList<Planet> all{asc};
    all += planets;

    QList<PlanetTableRow> out;
    for (const Planet &p : all) {
        PlanetTableRow r;
        r.planet = tr(p.name == QLatin1String("Asc") ? QStringLiteral("Ascendant") : p.name);
        r.rashi = tr(p.sign);
        r.degree = std::isfinite(p.degree) ? QString::number(p.degree, 'f', 8) : QStringLiteral("—");
        if (p.nakshatra == QLatin1String("-")) {
            r.nakshatra = QStringLiteral("-");
        } else {
            r.nakshatra = tr(p.nakshatra) + QStringLiteral(" -\n") + tr(QStringLiteral("Pada")) + QLatin1Char(' ') +
                          p.nakshatraPada;
            r.nakshatraLink = true;
        }
        QStringList status;
        for (const QString &line : statusLines(p))
            status << tr(line);
        r.status = status.isEmpty() ? QStringLiteral("-") : status.join(QLatin1Char('\n'));
        out.append(r);
    }
    return out;
}

PlanetTable::PlanetTable(QList<Planet> planets, QString ascSignName, double ascDegree, QWidget *parent,
                         TranslationService *service)
    : QWidget(parent), m_planets(std::move(planets)), m_ascSignName(std::move(ascSignName)), m_ascDegree(ascDegree),
      m_service(service ? service : &viewTranslation())
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    rebuild();
    connect(m_service.data(), &TranslationService::changed, this, &PlanetTable::rebuild);
}

void PlanetTable::rebuild()
{
    TranslationService *svc = m_service;
    const QList<PlanetTableRow> data =
        rows(m_planets, m_ascSignName, m_ascDegree, [svc](const QString &s) { return svc->s(s); });
    delete m_body;
    auto *scroll = new QScrollArea(this);
    m_body = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("planetTableBox"));
    box->setStyleSheet(QStringLiteral("QFrame#planetTableBox { background: %2; border: 1px solid %1;"
                                      " border-radius: 8px; }")
                           .arg(AppTheme::css(AppTheme::tileBorder), AppTheme::css(AppTheme::white)));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, kShares[c]);

    auto cell = [](QWidget *w, QRgb fill) {
        w->setAutoFillBackground(false);
        w->setStyleSheet(w->styleSheet() + QStringLiteral(" background: %1; padding: 8px 6px;").arg(AppTheme::css(fill)));
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return w;
    };
    const char *headers[] = {"Planet", "Rashi", "Degree", "Nakshatra /\nPada", "Status"};
    for (int c = 0; c < 5; ++c) {
        auto *t = new TText(QString::fromUtf8(headers[c]), {.font = AppTheme::font(13, 700),
                                                            .color = QColor::fromRgba(AppTheme::maroonText)},
                            box, svc);
        t->setWordWrap(true);
        grid->addWidget(cell(t, kHeaderTint), 0, c);
    }
    for (int i = 0; i < data.size(); ++i) {
        const PlanetTableRow &r = data[i];
        const QRgb fill = i % 2 ? kOddTint : AppTheme::white;
        const QString texts[] = {r.planet, r.rashi, r.degree, r.nakshatra, r.status};
        for (int c = 0; c < 5; ++c) {
            auto *l = new QLabel(texts[c], box);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            QFont f = AppTheme::font(12, c == 3 && r.nakshatraLink ? 700 : 400);
            f.setUnderline(c == 3 && r.nakshatraLink);
            l->setFont(f);
            l->setStyleSheet(QStringLiteral("color: %1;")
                                 .arg(AppTheme::css(c == 3 && r.nakshatraLink ? AppTheme::primary : AppTheme::textDark)));
            if (c == 3 && r.nakshatraLink)
                l->setCursor(Qt::PointingHandCursor); // looks like a link; a tap does nothing
            grid->addWidget(cell(l, fill), 1 + 2 * i, c);
        }
        if (i + 1 < data.size()) {
            grid->addWidget(new Divider(AppTheme::tileBorder, 1, box), 2 + 2 * i, 0, 1, 5);
        }
    }
    grid->setRowStretch(2 * int(data.size()) + 1, 1);
    scroll->setWidget(box);
    layout()->addWidget(scroll);
}

} // namespace vt
