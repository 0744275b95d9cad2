/*
 * Shows the ascendant and the planets in a scrolling grid that is built once and only retexted
 * afterwards. The static rows() makes the texts through a translate function, so the same code
 * serves build(), which needs the row count and the link flags, and retext(), which needs the
 * words in the current language. m_cells links the two: build() fills it in row order, and
 * retext() writes into it by the same indexes. The constructor sets the sheet, builds, then
 * connects the service's change signal to retext().
 */
#include "widgets/modules/planet_table.h"

#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/divider.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace vt {

namespace {

// Sign numbers run from 1 to 12. A 0 in own[1] marks a planet that rules a single sign.
struct Dignity {
    const char *planet;
    int exalted, debilitated;
    int own[2];
};

// Names missing here, such as Rahu, Ketu and the ascendant, get no dignity line.
constexpr Dignity kDignities[] = {
    {"Sun", 1, 7, {5, 0}},      {"Moon", 2, 8, {4, 0}},    {"Mars", 10, 4, {1, 8}},  {"Mercury", 6, 12, {3, 6}},
    {"Jupiter", 4, 10, {9, 12}}, {"Venus", 12, 6, {2, 7}}, {"Saturn", 7, 1, {10, 11}},
};

// Column shares out of 11, so the nakshatra column takes 3/11 of the width.
constexpr int kShares[] = {2, 2, 2, 3, 2};
constexpr QRgb kHeaderTint = AppTheme::tableHeadTint;
constexpr QRgb kOddTint = AppTheme::tableStripe;

} // namespace

// The tests do not exclude one another, and the order is fixed: combustion, retrogression,
// dignity. A combust Mercury in sign 6 yields Combust, Exalted and Own House. The texts stay
// English because rows() uses them as keys for translation.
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
        // The second own sign is tested only when it is not 0, so that a sign number of 0 does not
        // pass as the Sun's or Moon's own house.
        if (p.signNo == d.own[0] || (d.own[1] && p.signNo == d.own[1]))
            lines << QStringLiteral("Own House");
    }
    return lines;
}

QList<PlanetTableRow> PlanetTable::rows(const QList<Planet> &planets, const QString &ascSignName, double ascDegree,
                                        const Translate &tr)
{
    // The ascendant is dressed up as a planet so that one loop makes all the rows. Its "-" for the
    // nakshatra is also the mark that suppresses the pada and the link below.
    Planet asc;
    asc.name = QStringLiteral("Asc");
    asc.sign = ascSignName;
    asc.degree = ascDegree;
    asc.fullDegree = ascDegree;
    asc.house = 1;
    asc.nakshatra = QStringLiteral("-");
    asc.nakshatraPada = QStringLiteral("-");
    // The ascendant always takes index 0, so the result has one row more than the planets and is
    // never empty.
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
            // The nakshatra and the word Pada are translated separately, so the translations need
            // no entry for the combined text. The pada number passes through unchanged.
            r.nakshatra = tr(p.nakshatra) + QStringLiteral(" -\n") + tr(QStringLiteral("Pada")) + QLatin1Char(' ') +
                          p.nakshatraPada;
            r.nakshatraLink = true;
        }
        QStringList status;
        // Lines are translated one by one before joining, since a joined text would be no known
        // key.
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
    // The table's one sheet: the box and the grounds of its cells.
    const auto ground = [](const char *cell, QRgb fill) {
        return QStringLiteral(" QWidget[planetCell=\"%1\"] { background: %2; padding: 8px 6px; }")
            .arg(QLatin1String(cell), AppTheme::css(fill));
    };
    // The rules select by object name and by the planetCell property, so build() must use the same
    // names. QWidget as the selector covers both the TText headers and the QLabel cells.
    setStyleSheet(QStringLiteral("QFrame#planetTableBox { background: %2; border: 1px solid %1; border-radius: 8px; }")
                      .arg(AppTheme::css(AppTheme::tileBorder), AppTheme::css(AppTheme::white)) +
                  ground("head", kHeaderTint) + ground("even", AppTheme::white) + ground("odd", kOddTint));
    build();
    connect(m_service.data(), &TranslationService::changed, this, &PlanetTable::retext);
}

void PlanetTable::build()
{
    TranslationService *svc = m_service;
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("planetTableBox"));
    auto *grid = new QGridLayout(box);
    // The margin of one pixel keeps the cells from covering the box's border.
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (int c = 0; c < 5; ++c)
        grid->setColumnStretch(c, kShares[c]);

    auto cell = [](QWidget *w, const char *ground) {
        w->setAutoFillBackground(false);
        w->setProperty("planetCell", QString::fromLatin1(ground));
        // Ignoring the width hint lets the column shares alone decide the widths; a long text
        // wraps instead of pushing its column wider.
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return w;
    };
    const char *headers[] = {"Planet", "Rashi", "Degree", "Nakshatra /\nPada", "Status"};
    for (int c = 0; c < 5; ++c) {
        // Headers are not entered in m_cells, so retext() leaves them alone; they are handed the
        // service directly.
        auto *t = new TText(QString::fromUtf8(headers[c]), {.font = AppTheme::font(13, 700),
                                                            .color = QColor::fromRgba(AppTheme::maroonText)},
                            box, svc);
        t->setWordWrap(true);
        grid->addWidget(cell(t, "head"), 0, c);
    }
    // The rows stay; only their texts follow the language.
    const QList<PlanetTableRow> data = rows(m_planets, m_ascSignName, m_ascDegree, [](const QString &s) { return s; });
    // The translate function used for this data returns its input, as the labels stay empty here;
    // retext() fills them at the end of build().
    for (int i = 0; i < data.size(); ++i) {
        const PlanetTableRow &r = data[i];
        QList<QLabel *> line;
        for (int c = 0; c < 5; ++c) {
            auto *l = new QLabel(box);
            // Plain text keeps the line breaks in the nakshatra and status cells and shows markup
            // characters as they are.
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            const bool link = c == 3 && r.nakshatraLink;
            QFont f = AppTheme::font(12, link ? 700 : 400);
            f.setUnderline(link);
            l->setFont(f);
            ui::setInk(l, link ? AppTheme::primary : AppTheme::textDark);
            if (link)
                l->setCursor(Qt::PointingHandCursor); // looks like a link; a tap does nothing
            // Data rows and dividers alternate below the header: row i goes to 1 + 2 * i and its
            // divider to 2 + 2 * i, so the first two data rows are at 1 and 3 with a divider at 2.
            grid->addWidget(cell(l, i % 2 ? "odd" : "even"), 1 + 2 * i, c);
            line.append(l);
        }
        m_cells.append(line);
        if (i + 1 < data.size()) {
            grid->addWidget(new Divider(AppTheme::tileBorder, 1, box), 2 + 2 * i, 0, 1, 5);
        }
    }
    // A row past the last one takes the spare height. With ten data rows the last sits at 19 and
    // row 21 stretches, so the rows above keep their natural height.
    grid->setRowStretch(2 * int(data.size()) + 1, 1);
    // The scroll area takes ownership of the box, which was made without a parent.
    scroll->setWidget(box);
    layout()->addWidget(scroll);
    retext();
}

void PlanetTable::retext()
{
    TranslationService *svc = m_service;
    const QList<PlanetTableRow> data =
        rows(m_planets, m_ascSignName, m_ascDegree, [svc](const QString &s) { return svc->s(s); });
    // The double bound keeps the index valid in both lists. Texts must stand in the column order
    // of the headers, and unchanged cells, such as the degrees, are not set again.
    for (int i = 0; i < data.size() && i < m_cells.size(); ++i) {
        const PlanetTableRow &r = data[i];
        const QString texts[] = {r.planet, r.rashi, r.degree, r.nakshatra, r.status};
        for (int c = 0; c < 5; ++c)
            if (m_cells[i][c]->text() != texts[c])
                m_cells[i][c]->setText(texts[c]);
    }
}

} // namespace vt
