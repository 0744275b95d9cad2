#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab.h"

#include "services/api_service.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/card.h"
#include "widgets/chakra_pieces.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab_model.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoroTask>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace vt {

namespace {

constexpr QRgb kBenefic = AppTheme::sbcBenefic, kMalefic = AppTheme::sbcMalefic;

QWidget *_darkBar(const QString &title, QWidget *right = nullptr)
{
    return chakra::darkBand(ui::tlabel(title, {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true}), right);
}

// Small widgets in as many lines as the width needs.
QWidget *_wrap(const QList<QWidget *> &ws)
{
    auto *row = new WrapRow(nullptr, 6, WrapRow::Wrap::Flow);
    for (QWidget *w : ws)
        row->add(w);
    return row;
}

// The classical remedies for the strikes the grid shows.
QWidget *_rulesCard()
{
    auto *rules = chakra::card(AppTheme::amberWash);
    auto *rl = new QVBoxLayout(rules);
    rl->setContentsMargins(14, 12, 14, 12);
    rl->addWidget(ui::tlabel(QStringLiteral("Narapati Jayacharya Shastra Principles"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    rl->addWidget(ui::tlabel(QStringLiteral("• When a Malefic strikes Janma Nakshatra: Chanting Mahamrityunjaya Mantra & wearing 11/14 Mukhi Rudraksha deflects vitality fatigue.\n• When a Malefic strikes Karma Nakshatra: Delay major commercial contracts; perform Surya Gayatri on Sundays.\n• Benefic Vedha from Guru or Shukra: Initiates exceptional growth, sudden promotions, and wealth generation during that transit window."),
                             {.px = 11, .color = AppTheme::textBody, .wrap = true}));
    return rules;
}

} // namespace

SarvatobhadraChakraTab::SarvatobhadraChakraTab(KundliResult chart, KundliInput input, const AppServices *services,
                                               QWidget *parent)
    : QWidget(parent), m_chart(std::move(chart)), m_input(std::move(input)), m_services(services)
{
    setObjectName(QStringLiteral("sarvatobhadraTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    m_column = page->contentLayout();
    // The sky is asked for after the first frame: the network stack's first
    // use costs more than the whole tab.
    m_loading = m_services && m_services->api && m_services->clock;
    rebuild();
    QTimer::singleShot(0, this, [this] {
        if (m_loading && m_transits.isEmpty()) fetchTransits();
    });
}

void SarvatobhadraChakraTab::setLiveMode(bool on)
{
    m_live = on;
    if (on && m_transits.isEmpty()) fetchTransits();
    rebuild();
}

void SarvatobhadraChakraTab::setVedhaFilter(const QString &filter)
{
    if (filter.isEmpty()) return;
    m_filter = filter;
    rebuild();
}

void SarvatobhadraChakraTab::selectCell(SbcGridPoint cell)
{
    m_selected = {std::clamp(cell.row, 0, 8), std::clamp(cell.column, 0, 8)};
    rebuild();
}

void SarvatobhadraChakraTab::setShowRays(bool on)
{
    m_showRays = on;
    rebuild();
}

void SarvatobhadraChakraTab::fetchTransits()
{
    m_loading = true;
    ApiService *api = m_services ? m_services->api.get() : nullptr;
    const Clock *clock = m_services ? m_services->clock : nullptr;
    if (!api || !clock) {
        m_loading = false; // no client: the natal planets stay
        return;
    }
    auto alive = guard(this);
    QCoro::connect(api->fetchTransitPlanets(clock->now()), this, [this, alive](std::optional<QJsonArray> list) {
        if (!alive) return;
        if (list) {
            QList<Planet> ps;
            for (const QJsonValue &v : *list) ps << Planet::fromJson(v);
            m_transits = ps;
        }
        m_loading = false;
        rebuild();
    });
}

// The title band with the janma nakshatra and the mode.
QWidget *SarvatobhadraChakraTab::buildHeader(const SarvatobhadraView &v)
{
    auto *head = chakra::card(AppTheme::chakraHead);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(18, 14, 18, 14);
    auto *ht = new QVBoxLayout;
    ht->setSpacing(2);
    ht->addWidget(ui::tlabel(QStringLiteral("Sarvatobhadra Chakra (सर्वतोभद्र चक्र)"), {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    ht->addWidget(ui::tlabel(QStringLiteral("81-Kostha Cosmic Transit Mandala & Multi-Directional Vedha Radar (Narapati Jayacharya & Brihat Samhita)"),
                             {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(ht, 1);
    const auto pill = [](const QString &label, const QString &value) {
        return chakra::tag(ui::tr(label) + QStringLiteral(": ") + value, AppTheme::gold, AppTheme::maroon, AppTheme::goldTint, 11);
    };
    // Whole, so the nakshatra's name is translated with its label; the two
    // tags one under the other where the header is narrow.
    auto *tags = new WrapRow(head, 6);
    tags->add(chakra::tag(ui::tr(QStringLiteral("Janma Nakshatra: ") + v.janma), AppTheme::gold, AppTheme::maroon, AppTheme::goldTint, 11));
    tags->add(pill(QStringLiteral("Mode"), ui::tr(m_live ? QStringLiteral("Live Transit") : QStringLiteral("Natal Chart"))));
    hl->addWidget(tags);
    return head;
}

// The mode chips, the vedha filter and the rays switch.
QWidget *SarvatobhadraChakraTab::buildControls()
{
    auto *controls = chakra::card();
    auto *cl = new QVBoxLayout(controls);
    cl->setContentsMargins(14, 10, 14, 10);
    // Three groups that go on in further lines on narrow widths.
    auto *groups = new WrapRow(controls, 14, WrapRow::Wrap::Flow);
    groups->setObjectName(QStringLiteral("sbcControls"));
    cl->addWidget(groups);
    const auto group = [&](const QString &label, const QList<QWidget *> &parts) {
        auto *g = new WrapRow(groups, 8, WrapRow::Wrap::Flow);
        g->add(ui::tlabel(label, {.px = 12, .weight = 700, .color = AppTheme::textDark}));
        for (QWidget *w : parts)
            g->add(w);
        groups->add(g);
    };
    const auto chip = [this](const QString &text, bool on, const QString &name) {
        auto *b = new QPushButton(text);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(chakra::chipStyle(on));
        return b;
    };
    auto *natal = chip(QStringLiteral("🪐 ") + ui::tr(QStringLiteral("Natal")), !m_live, QStringLiteral("sbcNatal"));
    auto *live = chip(m_loading ? QStringLiteral("⏳ ") + ui::tr(QStringLiteral("Loading..."))
                                : QStringLiteral("🌌 ") + ui::tr(QStringLiteral("Live Transit")),
                      m_live, QStringLiteral("sbcLive"));
    connect(natal, &QPushButton::clicked, this, [this] { setLiveMode(false); });
    connect(live, &QPushButton::clicked, this, [this] { setLiveMode(true); });
    group(QStringLiteral("Chart Mode:"), {natal, live});
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("sbcFilter"));
    const QStringList filters = {"ALL", "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    for (const QString &f : filters) {
        combo->addItem(ui::tr(f == QLatin1String("ALL") ? QStringLiteral("✦ All Vedha Rays") : f), f);
        const QRgb c = f == QLatin1String("ALL") ? AppTheme::maroon
                                                 : (SarvatobhadraCalculator::isBeneficPlanet(f) ? kBenefic : kMalefic);
        combo->setItemData(combo->count() - 1, QColor::fromRgba(c), Qt::ForegroundRole);
    }
    combo->setCurrentIndex(std::max(0, int(filters.indexOf(m_filter))));
    connect(combo, &QComboBox::activated, this, [this, combo](int i) { setVedhaFilter(combo->itemData(i).toString()); });
    group(QStringLiteral("Vedha Filter:"), {combo});
    auto *rays = new QCheckBox;
    rays->setObjectName(QStringLiteral("sbcRays"));
    rays->setChecked(m_showRays);
    connect(rays, &QCheckBox::toggled, this, [this](bool on) { setShowRays(on); });
    group(QStringLiteral("Rays:"), {rays});
    return controls;
}

// The 81-cell grid with its heading and legend.
QWidget *SarvatobhadraChakraTab::buildCanvasCard(const SarvatobhadraView &v)
{
    auto *canvasCard = chakra::card();
    auto *kl = new QVBoxLayout(canvasCard);
    kl->setContentsMargins(14, 14, 14, 14);
    kl->setSpacing(10);
    auto *heading = new QHBoxLayout;
    heading->addWidget(ui::tlabel(QStringLiteral("81-Square Sarvatobhadra Grid (Tap any cell to inspect)"),
                                  {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
    if (m_filter != QLatin1String("ALL")) {
        const bool ben = SarvatobhadraCalculator::isBeneficPlanet(m_filter);
        const QRgb c = ben ? kBenefic : kMalefic;
        auto *rp = chakra::tag(QStringLiteral("Ray: ") + m_filter + QStringLiteral(" (") + (ben ? QStringLiteral("Benefic") : QStringLiteral("Malefic")) + QLatin1Char(')'),
                        c, AppTheme::withAlpha(c, 25), c);
        rp->setObjectName(QStringLiteral("sbcRayPill"));
        heading->addWidget(rp);
    }
    kl->addLayout(heading);
    const SbcGridPoint sel = m_selected;
    const bool showRays = m_showRays;
    // In another language a cell's second line is its name in that language;
    // a letter's Latin reading stays only where the language writes Latin.
    SbcSubtitle subtitle;
    if (const QString lang = chart::languageCode(m_services ? m_services->translation : nullptr);
        lang != QLatin1String("en")) {
        const bool latin = QStringList{"de", "es", "fr", "it", "vi"}.contains(lang);
        subtitle = [latin](const SbcCell &cell) {
            const bool letter = cell.cellType == SbcCellType::vowel || cell.cellType == SbcCellType::consonant;
            if (letter) return latin ? cell.label.section(QLatin1Char(' '), 0, 0) : QString();
            const QString shown = ui::tr(cell.label);
            return shown == cell.label && !latin ? QString() : shown.section(QLatin1Char(' '), 0, 0);
        };
    }
    auto *canvas = new SceneWidget(
        [v, sel, showRays, subtitle](double side) {
            return sarvatobhadraScene(v, sel, showRays, side, scene::defaultTextMeasure(), subtitle);
        },
        600);
    canvas->setObjectName(QStringLiteral("sbcCanvas"));
    canvas->setMinimumSize(300, 300);
    canvas->setPress([this](QPointF pos, double side) {
        const SbcGridPoint cell = sbcCellAt(pos, side);
        QMetaObject::invokeMethod(this, [this, cell] { selectCell(cell); }, Qt::QueuedConnection);
    });
    kl->addWidget(canvas, 1);
    QList<QWidget *> legend;
    const QList<std::tuple<QRgb, QRgb, QString>> items = {{AppTheme::sbcNakshatraSwatch, AppTheme::goldDeep, QStringLiteral("28 Nakshatras (Perimeter)")},
                                                           {AppTheme::sbcLetterSwatch, AppTheme::sbcLetterLine, QStringLiteral("Vowels & Consonants")},
                                                           {AppTheme::sbcRashiSwatch, AppTheme::sbcRashiLine, QStringLiteral("12 Rashis")},
                                                           {AppTheme::sbcTithiSwatch, AppTheme::sbcTithiLine, QStringLiteral("5 Tithis & Center")},
                                                           {0, kBenefic, QStringLiteral("🟢 Benefic Ray")},
                                                           {0, kMalefic, QStringLiteral("🔴 Malefic Ray")}};
    for (const auto &[fill, border, label] : items) {
        auto *e = new QWidget;
        auto *el = new QHBoxLayout(e);
        el->setContentsMargins(0, 0, 0, 0);
        el->setSpacing(5);
        auto *sw = new QLabel;
        sw->setFixedSize(14, 14);
        sw->setStyleSheet(QStringLiteral("background: %1; border: 1.5px solid %2; border-radius: 3px;")
                              .arg(fill ? AppTheme::css(fill) : QStringLiteral("transparent"), AppTheme::css(border)));
        el->addWidget(sw);
        el->addWidget(ui::tlabel(label, {.px = 10, .weight = 600, .color = AppTheme::textBody}));
        legend << e;
    }
    kl->addWidget(_wrap(legend));
    return canvasCard;
}

// The selected cell: its name, its planets and the rays into it.
QWidget *SarvatobhadraChakraTab::buildInspector(const SarvatobhadraView &v)
{
    const SbcGridPoint sel = m_selected;
    const SbcCell &cell = SarvatobhadraCalculator::grid()[sel.row][sel.column];
    auto *insp = chakra::card();
    insp->setObjectName(QStringLiteral("sbcInspector"));
    auto *il = new QVBoxLayout(insp);
    il->setContentsMargins(12, 12, 12, 12);
    il->setSpacing(8);
    auto *typeBadge = chakra::tag(ui::tr(sbcTypeName(cell.cellType)), AppTheme::maroon, AppTheme::gold, AppTheme::gold, 10);
    typeBadge->setObjectName(QStringLiteral("sbcTypeBadge"));
    auto *ihead = _darkBar(QString(), typeBadge);
    // Vowels and name letters are syllables, shown as they are; the other cells are names.
    const bool letter = cell.cellType == SbcCellType::vowel || cell.cellType == SbcCellType::consonant;
    const QString shownLabel = letter ? cell.label : ui::tr(cell.label);
    auto *headText = ui::plainLabel(ui::tr(QStringLiteral("Selected Cell:")) + QStringLiteral(" (%1, %2) — ").arg(sel.row + 1).arg(sel.column + 1) + shownLabel,
                                    {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true});
    headText->setObjectName(QStringLiteral("sbcSelectedText"));
    static_cast<QHBoxLayout *>(ihead->layout())->insertWidget(0, headText, 1);
    il->addWidget(ihead);
    auto *cellRow = new QHBoxLayout;
    auto *tile = ui::plainLabel(cell.devanagariLabel.section(QLatin1Char('\n'), 0, 0), {.px = 18, .weight = 700, .color = AppTheme::sbcInk, .align = Qt::AlignCenter});
    tile->setMinimumSize(50, 50);
    tile->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    tile->setStyleSheet(AppTheme::labelStyle({.fill = AppTheme::sbcLetterSwatch, .border = AppTheme::sbcLetterLine, .radius = 8,
                                              .padding = QStringLiteral("0 4px"), .fontPx = 18, .weight = 700}));
    cellRow->addWidget(tile);
    auto *ct = new QVBoxLayout;
    ct->addWidget(ui::plainLabel(shownLabel, {.px = 14, .weight = 700, .color = AppTheme::textDark}));
    ct->addWidget(ui::tlabel(cell.description, {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    cellRow->addLayout(ct, 1);
    il->addLayout(cellRow);
    QList<QWidget *> occupants;
    for (const SbcPlanet &p : v.planets)
        if (p.row == sel.row && p.column == sel.column) {
            const QRgb c = p.isBenefic ? kBenefic : kMalefic;
            occupants << chakra::tag((p.isBenefic ? QStringLiteral("✔ ") : QStringLiteral("⚠ ")) + p.planetName + QLatin1Char(' ') +
                                  QString::number(p.degree, 'f', 1) + QStringLiteral("°") + (p.isRetrograde ? QStringLiteral(" (℞)") : QString()),
                              c, AppTheme::withAlpha(c, 25), c);
        }
    if (!occupants.isEmpty()) {
        il->addWidget(ui::tlabel(QStringLiteral("Occupying Grahas (Planets):"), {.px = 12, .weight = 700, .color = AppTheme::textDark}));
        il->addWidget(_wrap(occupants));
    }
    il->addWidget(ui::tlabel(QStringLiteral("Incoming Vedha Rays on this Cell:"), {.px = 12, .weight = 700, .color = AppTheme::textDark}));
    QList<QWidget *> incoming;
    for (const SbcVedhaRay &r : raysInto(v.rays, sel)) {
        const QRgb c = r.isBenefic ? kBenefic : kMalefic;
        incoming << chakra::tag(ui::tr(QStringLiteral("%1 (%2 Vedha)").arg(r.planetName, r.kind.toUpper())), c, AppTheme::withAlpha(c, 25), c, 10);
    }
    if (incoming.isEmpty()) {
        auto *none = ui::tlabel(QStringLiteral("No planetary Vedha piercing this square at present (Safe/Neutral)."),
                                {.px = 11, .color = AppTheme::textFaint, .italic = true, .wrap = true});
        none->setObjectName(QStringLiteral("sbcNoVedha"));
        il->addWidget(none);
    } else {
        il->addWidget(_wrap(incoming));
    }
    return insp;
}

// The native's sensitive points, a press on one selecting its cell.
QWidget *SarvatobhadraChakraTab::buildAudit(const SarvatobhadraView &v)
{
    auto *audit = chakra::card();
    audit->setObjectName(QStringLiteral("sbcAudit"));
    auto *al = new QVBoxLayout(audit);
    al->setContentsMargins(12, 12, 12, 12);
    al->setSpacing(6);
    al->addWidget(_darkBar(QStringLiteral("Native's 9 Sensitive Points & Vedha Audit")));
    // The nine points painted as one list, a click target each: nine cards
    // of wrapped labels were the slowest part of the tab's first frame.
    QList<SbcSensitivePoint> shownPoints = v.points;
    for (SbcSensitivePoint &p : shownPoints) {
        p.pointName = ui::tr(p.pointName);
        p.meaning = ui::tr(p.meaning);
        // "कर्क (Cancer)": the cell's name in the language where it has one.
        static const QRegularExpression glossed(QStringLiteral("^(.+) \\((.+)\\)$"));
        if (const auto m = glossed.match(p.label); m.hasMatch()) {
            const QString name = ui::tr(m.captured(2));
            if (name != m.captured(2)) p.label = name;
        } else {
            p.label = ui::tr(p.label);
        }
    }
    QList<SbcPointRow> rows;
    for (const SbcSensitivePoint &p : shownPoints) {
        const SbcPointStatus st = sbcPointStatus(p);
        rows.append({p.pointName + QStringLiteral(" — ") + p.label, p.meaning, ui::tr(st.tag), st.color});
    }
    auto *points = new ScenePanel([rows](double w) { return sbcPointsScene(rows, w).first; });
    points->setObjectName(QStringLiteral("sbcPoints"));
    // The rows are pressed where they are painted: laid out from the same texts.
    points->setHits([rows](double w) { return sbcPointsScene(rows, w).second; },
                    [this, pts = v.points](const QString &key) {
                        const SbcSensitivePoint p = pts.value(key.mid(5).toInt());
                        const SbcGridPoint at{p.row, p.column};
                        // The list is rebuilt by the selection; let this press finish first.
                        QMetaObject::invokeMethod(this, [this, at] { selectCell(at); }, Qt::QueuedConnection);
                    });
    al->addWidget(points);
    return audit;
}

void SarvatobhadraChakraTab::rebuild()
{
    clearLayout(m_column);
    KundliResult source = m_chart;
    const bool useTransits = m_live && !m_transits.isEmpty();
    if (useTransits) source.planets = m_transits;
    SarvatobhadraView v = sarvatobhadraView(source, m_input.name, m_filter);
    if (useTransits) {
        // The points stay the native's; only the striking planets come from the sky.
        v.points = SarvatobhadraCalculator::calculateSensitivePoints(v.planets, v.rays, m_input.name, m_chart);
        v.janma = sarvatobhadraView(m_chart, m_input.name).janma;
    }

    m_column->addWidget(buildHeader(v));

    if (!v.valid()) {
        m_column->addWidget(chakra::emptyCard(
            QStringLiteral("sbcEmpty"), QStringLiteral("No planets to place on the chakra"),
            QStringLiteral("This chart holds no planet with a usable longitude, so no nakshatra cell, vedha ray or sensitive point can be marked.")));
        m_column->addStretch(1);
        return;
    }

    m_column->addWidget(buildControls());

    QWidget *canvasCard = buildCanvasCard(v);
    QWidget *insp = buildInspector(v);
    QWidget *audit = buildAudit(v);
    QWidget *rules = _rulesCard();
    // The grid card keeps its own height; the taller right column does not stretch it.
    QWidget *columns = twoColumns({canvasCard}, 6, {insp, audit, rules}, 5);
    m_column->addWidget(columns);
    new ColumnsFit(static_cast<QBoxLayout *>(columns->layout()), ColumnsFit::pageOf(columns), 16 + 16);
    m_column->addStretch(1);
}

} // namespace vt
