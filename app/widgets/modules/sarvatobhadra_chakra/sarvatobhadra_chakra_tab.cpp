/*
 * Lays out the page once and then updates it in place. The constructor has recalculate() fill
 * m_sky, builds the header, controls, grid, inspector slot and points list, and calls render().
 * render() copies m_sky into m_view with the filtered rays and sets the widgets from it, so a
 * setter stores its choice and then calls render(). Live planets arrive asynchronously through
 * fetchTransits(), and until then the natal sky stands in for them. A chart without a valid sky
 * ends in an empty card, with the controls, grid and lists not built.
 */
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
#include "widgets/follow_text.h"
#include "widgets/modules/sarvatobhadra_chakra/sarvatobhadra_chakra_tab_model.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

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

// One colour pair for the ray swatches, the filter's entries, the ray pill and the inspector's
// tags, so a planet keeps its colour across the page.
constexpr QRgb kBenefic = AppTheme::sbcBenefic, kMalefic = AppTheme::sbcMalefic;

// buildInspector() passes an empty title and puts its own heading into the band's layout, which it
// casts to QHBoxLayout; a band with another kind of layout would break that cast.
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
    // The text is fixed: neither the sky, the filter nor the selected cell changes this card, so
    // render() does not touch it.
    auto *rules = chakra::card(AppTheme::amberWash);
    auto *rl = new QVBoxLayout(rules);
    rl->setContentsMargins(14, 12, 14, 12);
    rl->addWidget(ui::tlabel(QStringLiteral("Narapati Jayacharya Shastra Principles"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    rl->addWidget(ui::tlabel(QStringLiteral("• When a Malefic strikes Janma Nakshatra: Chanting Mahamrityunjaya Mantra & wearing 11/14 Mukhi Rudraksha deflects vitality fatigue.\n• When a Malefic strikes Karma Nakshatra: Delay major commercial contracts; perform Surya Gayatri on Sundays.\n• Benefic Vedha from Guru or Shukra: Initiates exceptional growth, sudden promotions, and wealth generation during that transit window."),
                             {.px = 11, .color = AppTheme::textBody, .wrap = true}));
    return rules;
}


// The points' rows in the interface language.
QList<SbcPointRow> _pointRows(QList<SbcSensitivePoint> points)
{
    // The points come by value and are translated in that copy. The caller's m_view keeps the
    // untranslated words, so a later language change starts again from the same source.
    QList<SbcPointRow> rows;
    for (SbcSensitivePoint &p : points) {
        p.pointName = ui::tr(p.pointName);
        p.meaning = ui::tr(p.meaning);
        // "कर्क (Cancer)": the cell's name in the language where it has one.
        static const QRegularExpression glossed(QStringLiteral("^(.+) \\((.+)\\)$"));
        // For "कर्क (Cancer)" the second capture is "Cancer". If its translation differs, it
        // replaces the whole label; if not, the label stays with both its parts. A label without
        // brackets is translated as a whole.
        if (const auto m = glossed.match(p.label); m.hasMatch()) {
            const QString name = ui::tr(m.captured(2));
            if (name != m.captured(2)) p.label = name;
        } else {
            p.label = ui::tr(p.label);
        }
        const SbcPointStatus st = sbcPointStatus(p);
        rows.append({p.pointName + QStringLiteral(" — ") + p.label, p.meaning, ui::tr(st.tag), st.color});
    }
    return rows;
}

// The tab's own looks, one sheet on its root: the legend's swatches and the selected cell's tile.
QString _sheet()
{
    // The order must match the items array in buildCanvasCard(): entry i styles the label named
    // sbcSwatch followed by i. The first colour is the fill and the second the border; a fill of 0
    // gives a transparent box, used for the two rays.
    const std::pair<QRgb, QRgb> swatches[] = {{AppTheme::sbcNakshatraSwatch, AppTheme::goldDeep},
                                              {AppTheme::sbcLetterSwatch, AppTheme::sbcLetterLine},
                                              {AppTheme::sbcRashiSwatch, AppTheme::sbcRashiLine},
                                              {AppTheme::sbcTithiSwatch, AppTheme::sbcTithiLine},
                                              {0, kBenefic},
                                              {0, kMalefic}};
    QString s;
    for (int i = 0; i < 6; ++i)
        s += QStringLiteral("QLabel#sbcSwatch%1 { background: %2; border: 1.5px solid %3; border-radius: 3px; }\n")
                 .arg(i)
                 .arg(swatches[i].first ? AppTheme::css(swatches[i].first) : QStringLiteral("transparent"),
                      AppTheme::css(swatches[i].second));
    return s + AppTheme::boxStyle(QStringLiteral("QLabel#sbcTile"),
                                  {.fill = AppTheme::sbcLetterSwatch, .border = AppTheme::sbcLetterLine, .radius = 8,
                                   .padding = QStringLiteral("0 4px"), .fontPx = 18, .weight = 700});
}

} // namespace

// The services pointer is kept, not owned, so whatever it points to must outlive the tab. It may
// be null, and then the tab stays with the natal planets.
SarvatobhadraChakraTab::SarvatobhadraChakraTab(KundliResult chart, KundliInput input, const AppServices *services,
                                               QWidget *parent)
    : QWidget(parent), m_chart(std::move(chart)), m_input(std::move(input)), m_services(services)
{
    setObjectName(QStringLiteral("sarvatobhadraTab"));
    setStyleSheet(_sheet());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *column = page->contentLayout();
    // The sky is asked for after the first frame: the network stack's first
    // use costs more than the whole tab.
    m_loading = m_services && m_services->api && m_services->clock;
    // Has to run before buildHeader(), which copies m_sky.janma into its tag, and before the
    // validity test below. The mode is still natal here, so that tag names the birth chart's
    // nakshatra.
    recalculate();
    column->addWidget(buildHeader());
    // Returning here skips the timer, so no sky is requested, and leaves m_canvas null, which
    // fetchTransits() tests before it renders.
    if (!m_sky.valid()) {
        column->addWidget(chakra::emptyCard(
            QStringLiteral("sbcEmpty"), QStringLiteral("No planets to place on the chakra"),
            QStringLiteral("This chart holds no planet with a usable longitude, so no nakshatra cell, vedha ray or sensitive point can be marked.")));
        column->addStretch(1);
        m_loading = false;
        return;
    }
    column->addWidget(buildControls());
    QWidget *canvasCard = buildCanvasCard();
    // Stays empty until render() applies the first inspector, since its content depends on the
    // selected cell.
    m_inspector = new PartSlot;
    QWidget *audit = buildAudit();
    // The grid card keeps its own height; the taller right column does not stretch it.
    QWidget *columns = twoColumns({canvasCard}, 6, {m_inspector, audit, _rulesCard()}, 5);
    column->addWidget(columns);
    // 16 + 16 is the page's left and right margin from the ScrollPage options above; change them
    // together.
    new ColumnsFit(static_cast<QBoxLayout *>(columns->layout()), ColumnsFit::pageOf(columns), 16 + 16);
    column->addStretch(1);
    // Goes before render(), because the grid is painted with the m_subtitle chosen here.
    applyTexts();
    render();
    // The painted grid and points hold translated words; the labels follow by themselves.
    ui::onLanguageChanged(this, [this] {
        applyTexts();
        render();
    });
    // Live planets are fetched even while the natal chart is shown, so a later switch can use them
    // at once. Without an api or clock m_loading is false and nothing is requested. With this as
    // context object, the timer's call is dropped if the tab is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_loading && m_transits.isEmpty()) fetchTransits();
    });
}

// With no live planets yet, a request starts and recalculate() keeps the natal sky, so the page
// shows natal positions under the live mode until the reply comes. A failed request leaves
// m_transits empty, and choosing live again makes a new attempt.
void SarvatobhadraChakraTab::setLiveMode(bool on)
{
    m_live = on;
    if (on && m_transits.isEmpty()) fetchTransits();
    recalculate();
    render();
}

void SarvatobhadraChakraTab::setVedhaFilter(const QString &filter)
{
    // An empty string names no filter entry, so the current filter is kept.
    if (filter.isEmpty()) return;
    m_filter = filter;
    render();
}

void SarvatobhadraChakraTab::selectCell(SbcGridPoint cell)
{
    // buildInspector() indexes the grid with these values without a check of its own, so they are
    // held to 0..8 here: row -1 becomes 0 and column 12 becomes 8.
    m_selected = {std::clamp(cell.row, 0, 8), std::clamp(cell.column, 0, 8)};
    render();
}

void SarvatobhadraChakraTab::setShowRays(bool on)
{
    m_showRays = on;
    render();
}

void SarvatobhadraChakraTab::fetchTransits()
{
    m_loading = true;
    // Both the client and the clock are needed, since the request is for the clock's present time.
    ApiService *api = m_services ? m_services->api.get() : nullptr;
    const Clock *clock = m_services ? m_services->clock : nullptr;
    if (!api || !clock) {
        m_loading = false; // no client: the natal planets stay
        return;
    }
    // The reply can come after the tab is gone, so the callback tests this guard before it touches
    // a member.
    auto alive = guard(this);
    QCoro::connect(api->fetchTransitPlanets(clock->now()), this, [this, alive](std::optional<QJsonArray> list) {
        if (!alive) return;
        // No list means the request failed; m_transits then keeps what it had instead of being
        // cleared.
        if (list) {
            QList<Planet> ps;
            for (const QJsonValue &v : *list) ps << Planet::fromJson(v);
            m_transits = ps;
        }
        // Cleared on success and failure alike, and before render(), which otherwise would leave
        // the live chip at "Loading...".
        m_loading = false;
        // In natal mode this returns without work, as the sky shown is still the natal one; the
        // render after it then just updates the live chip.
        recalculate();
        if (m_canvas) render();
    });
}

// The planets, rays and points of the sky shown: worked out only when that sky changes.
void SarvatobhadraChakraTab::recalculate()
{
    // Live mode alone is not enough: until planets have arrived the natal ones are used, and
    // m_skyLive records what is really shown, not what was asked for.
    const bool useTransits = m_live && !m_transits.isEmpty();
    // The first call runs whatever the mode, because the counter is 0. Later calls run when the
    // sky switches: natal to live with planets present is a second run, and pressing live again
    // returns here.
    if (m_analysisRuns > 0 && useTransits == m_skyLive) return;
    ++m_analysisRuns;
    m_skyLive = useTransits;
    KundliResult source = m_chart;
    // Just the planets are exchanged in the copy; m_chart itself stays natal, for the points below
    // and for switching back.
    if (useTransits) source.planets = m_transits;
    m_sky = sarvatobhadraView(source, m_input.name);
    if (useTransits) {
        // The points stay the native's; only the striking planets come from the sky.
        m_sky.points = SarvatobhadraCalculator::calculateSensitivePoints(m_sky.planets, m_sky.rays, m_input.name, m_chart);
        // The view built from the live planets names the nakshatra of the present Moon, so the
        // birth Moon's is put back.
        m_sky.janma = sarvatobhadraView(m_chart, m_input.name).janma;
    }
}

// The state applied to the page in place.
void SarvatobhadraChakraTab::render()
{
    // Starts from the full m_sky each time, so widening the filter brings back rays that an
    // earlier filter had left out. m_view.rays stays complete; drawnRays holds the filtered
    // selection.
    m_view = m_sky;
    m_view.drawnRays = sbcDrawnRays(m_sky.rays, m_filter);
    m_modePill->setText(ui::tr(QStringLiteral("Mode")) + QStringLiteral(": ") +
                        ui::tr(m_live ? QStringLiteral("Live Transit") : QStringLiteral("Natal Chart")));
    // setChecked() does not emit clicked, the signal the chips are connected to, so setting them
    // here does not call setLiveMode() again.
    m_natal->setChecked(!m_live);
    m_liveChip->setChecked(m_live);
    m_liveChip->setText(m_loading ? QStringLiteral("⏳ ") + ui::tr(QStringLiteral("Loading..."))
                                  : QStringLiteral("🌌 ") + ui::tr(QStringLiteral("Live Transit")));
    // findData() gives -1 for a filter that is not in the list; the box then shows its first
    // entry, "ALL".
    m_filterBox->setCurrentIndex(std::max(0, m_filterBox->findData(m_filter)));
    m_rays->setChecked(m_showRays);
    m_rayPill->setVisible(m_filter != QLatin1String("ALL"));
    if (m_filter != QLatin1String("ALL")) {
        const bool ben = SarvatobhadraCalculator::isBeneficPlanet(m_filter);
        const QRgb c = ben ? kBenefic : kMalefic;
        ui::setInk(m_rayPill, c);
        // The cast relies on buildCanvasCard() making this pill with chakra::tag(). Alpha 25 of
        // 255 gives a faint fill, about a tenth, behind text and border in the full colour.
        static_cast<chakra::TagLabel *>(m_rayPill)->setColors(AppTheme::withAlpha(c, 25), c);
        m_rayPill->setText(ui::tr(QStringLiteral("Ray: ")) + ui::tr(m_filter) + QStringLiteral(" (") +
                           ui::tr(ben ? QStringLiteral("Benefic") : QStringLiteral("Malefic")) + QLatin1Char(')'));
    }
    // The scene callback reads m_view, m_selected, m_showRays and m_subtitle from the tab, so they
    // must all be up to date before this call.
    m_canvas->rebuild();
    // Names what the inspector's content depends on: the cell and which sky is shown, for example
    // "0,1/0" for the starting cell in the natal sky. The filter is left out because the inspector
    // lists the rays of m_sky, not the drawn ones.
    const QString at = QStringLiteral("%1,%2/%3").arg(m_selected.row).arg(m_selected.column).arg(m_skyLive);
    m_inspector->apply(at, [this](QWidget *parent) { return buildInspector(parent); });
    m_points->relayout();
}

// The painted parts' words in the interface language.
void SarvatobhadraChakraTab::applyTexts()
{
    // In another language a cell's second line is its name in that language;
    // a letter's Latin reading stays only where the language writes Latin.
    m_subtitle = {};
    // In English no subtitle function is set. The function made below holds just the latin flag,
    // so it has to be made anew when the language changes.
    if (const QString lang = chart::languageCode(m_services ? m_services->translation : nullptr);
        lang != QLatin1String("en")) {
        const bool latin = QStringList{"de", "es", "fr", "it", "vi"}.contains(lang);
        m_subtitle = [latin](const SbcCell &cell) {
            const bool letter = cell.cellType == SbcCellType::vowel || cell.cellType == SbcCellType::consonant;
            if (letter) return latin ? cell.label.section(QLatin1Char(' '), 0, 0) : QString();
            const QString shown = ui::tr(cell.label);
            // A name without a translation gives an empty line in a non-Latin language, but is
            // kept in a Latin one. The cell is narrow, so the first word stands for the name:
            // "Purva Phalguni" would show as "Purva".
            return shown == cell.label && !latin ? QString() : shown.section(QLatin1Char(' '), 0, 0);
        };
    }
    // The visible text is translated while the item data keeps the English name, which
    // setVedhaFilter() and findData() work with in every language.
    for (int i = 0; i < m_filterBox->count(); ++i) {
        const QString f = m_filterBox->itemData(i).toString();
        m_filterBox->setItemText(i, ui::tr(f == QLatin1String("ALL") ? QStringLiteral("✦ All Vedha Rays") : f));
    }
}

// The title band with the janma nakshatra and the mode.
QWidget *SarvatobhadraChakraTab::buildHeader()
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
    // Whole, so the nakshatra's name is translated with its label; the two
    // tags one under the other where the header is narrow.
    auto *tags = new WrapRow(head, 6);
    // Copied for the lambda, which runs again on a language change and should not read m_sky, by
    // then perhaps another sky.
    const QString janma = m_sky.janma;
    tags->add(followText(chakra::tag(QString(), AppTheme::gold, AppTheme::maroon, AppTheme::goldTint, 11),
                       [janma] { return ui::tr(QStringLiteral("Janma Nakshatra: ") + janma); }));
    // Created without text; render() fills it, since it changes with the mode.
    m_modePill = chakra::tag(QString(), AppTheme::gold, AppTheme::maroon, AppTheme::goldTint, 11);
    tags->add(m_modePill);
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
    // Captures by reference, so it must be called within this function, while groups is in scope.
    const auto group = [&](const QString &label, const QList<QWidget *> &parts) {
        auto *g = new WrapRow(groups, 8, WrapRow::Wrap::Flow);
        g->add(ui::tlabel(label, {.px = 12, .weight = 700, .color = AppTheme::textDark}));
        for (QWidget *w : parts)
            g->add(w);
        groups->add(g);
    };
    m_natal = followText(chakra::chip(), [] { return QStringLiteral("🪐 ") + ui::tr(QStringLiteral("Natal")); });
    m_natal->setObjectName(QStringLiteral("sbcNatal"));
    // Unlike the natal chip this one has no text of its own to follow, because its words depend on
    // m_loading as well as the language; render() sets them.
    m_liveChip = chakra::chip();
    m_liveChip->setObjectName(QStringLiteral("sbcLive"));
    connect(m_natal, &QPushButton::clicked, this, [this] { setLiveMode(false); });
    connect(m_liveChip, &QPushButton::clicked, this, [this] { setLiveMode(true); });
    group(QStringLiteral("Chart Mode:"), {m_natal, m_liveChip});
    m_filterBox = new QComboBox;
    m_filterBox->setObjectName(QStringLiteral("sbcFilter"));
    for (const char *f : {"ALL", "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"}) {
        const QString name = QString::fromLatin1(f);
        // The name is stored twice, as text and as data. applyTexts() overwrites the text, and
        // sbcDrawnRays() compares the data with the rays' planet names.
        m_filterBox->addItem(name, name);
        const QRgb c = name == QLatin1String("ALL") ? AppTheme::maroon
                                                    : (SarvatobhadraCalculator::isBeneficPlanet(name) ? kBenefic : kMalefic);
        m_filterBox->setItemData(m_filterBox->count() - 1, QColor::fromRgba(c), Qt::ForegroundRole);
    }
    // activated is emitted for a user's choice, not for the setCurrentIndex() in render(), so no
    // loop arises.
    connect(m_filterBox, &QComboBox::activated, this, [this](int i) { setVedhaFilter(m_filterBox->itemData(i).toString()); });
    group(QStringLiteral("Vedha Filter:"), {m_filterBox});
    m_rays = new QCheckBox;
    m_rays->setObjectName(QStringLiteral("sbcRays"));
    m_rays->setChecked(m_showRays);
    // toggled also fires when render() sets the box from m_showRays. The two values are equal
    // then, and the comparison stops a second render.
    connect(m_rays, &QCheckBox::toggled, this, [this](bool on) {
        if (on != m_showRays) setShowRays(on);
    });
    group(QStringLiteral("Rays:"), {m_rays});
    return controls;
}

// The 81-cell grid with its heading and legend.
QWidget *SarvatobhadraChakraTab::buildCanvasCard()
{
    auto *canvasCard = chakra::card();
    auto *kl = new QVBoxLayout(canvasCard);
    kl->setContentsMargins(14, 14, 14, 14);
    kl->setSpacing(10);
    auto *heading = new QHBoxLayout;
    heading->addWidget(ui::tlabel(QStringLiteral("81-Square Sarvatobhadra Grid (Tap any cell to inspect)"),
                                  {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
    // The colours are a start value: the pill is hidden while the filter is "ALL", and render()
    // recolours it for the chosen planet.
    m_rayPill = chakra::tag(QString(), kMalefic, AppTheme::withAlpha(kMalefic, 25), kMalefic);
    m_rayPill->setObjectName(QStringLiteral("sbcRayPill"));
    m_rayPill->hide();
    heading->addWidget(m_rayPill);
    kl->addLayout(heading);
    // Captures the tab rather than the present values, so each rebuild paints the current state
    // without a new widget.
    auto *canvas = new SceneWidget(
        [this](double side) {
            return sarvatobhadraScene(m_view, m_selected, m_showRays, side, scene::defaultTextMeasure(), m_subtitle);
        },
        600);
    canvas->setObjectName(QStringLiteral("sbcCanvas"));
    canvas->setMinimumSize(300, 300);
    canvas->keepScene();
    // The position is turned into a cell at once, with the side length it was pressed at. The
    // selection is queued, so the scene is not rebuilt while its own press is still being handled.
    canvas->setPress([this](QPointF pos, double side) {
        const SbcGridPoint cell = sbcCellAt(pos, side);
        QMetaObject::invokeMethod(this, [this, cell] { selectCell(cell); }, Qt::QueuedConnection);
    });
    m_canvas = canvas;
    kl->addWidget(canvas, 1);
    QList<QWidget *> legend;
    // Same order as the swatches in _sheet(), which are matched by index; both loops run over six
    // entries.
    const char *items[] = {"28 Nakshatras (Perimeter)", "Vowels & Consonants", "12 Rashis", "5 Tithis & Center",
                           "🟢 Benefic Ray", "🔴 Malefic Ray"};
    for (int i = 0; i < 6; ++i) {
        auto *e = new QWidget;
        auto *el = new QHBoxLayout(e);
        el->setContentsMargins(0, 0, 0, 0);
        el->setSpacing(5);
        auto *sw = new QLabel;
        sw->setObjectName(QStringLiteral("sbcSwatch%1").arg(i));
        sw->setFixedSize(14, 14);
        el->addWidget(sw);
        el->addWidget(ui::tlabel(QString::fromUtf8(items[i]), {.px = 10, .weight = 600, .color = AppTheme::textBody}));
        legend << e;
    }
    kl->addWidget(_wrap(legend));
    return canvasCard;
}

// The selected cell: its name, its planets and the rays into it.
QWidget *SarvatobhadraChakraTab::buildInspector(QWidget *parent)
{
    // A copy, because the heading's lambda outlives this call and must keep the cell it was built
    // for.
    const SbcGridPoint sel = m_selected;
    const SbcCell &cell = SarvatobhadraCalculator::grid()[sel.row][sel.column];
    auto *insp = chakra::card();
    insp->setParent(parent);
    insp->setObjectName(QStringLiteral("sbcInspector"));
    auto *il = new QVBoxLayout(insp);
    il->setContentsMargins(12, 12, 12, 12);
    il->setSpacing(8);
    const QString typeName = sbcTypeName(cell.cellType);
    auto *typeBadge = followText(chakra::tag(QString(), AppTheme::maroon, AppTheme::gold, AppTheme::gold, 10),
                               [typeName] { return ui::tr(typeName); });
    typeBadge->setObjectName(QStringLiteral("sbcTypeBadge"));
    // The title is left empty because the heading needs a label that follows the language; it is
    // inserted at the front below and takes the free width.
    auto *ihead = _darkBar(QString(), typeBadge);
    // Vowels and name letters are syllables, shown as they are; the other cells are names.
    const bool letter = cell.cellType == SbcCellType::vowel || cell.cellType == SbcCellType::consonant;
    const QString label = cell.label;
    const auto shownLabel = [letter, label] { return letter ? label : ui::tr(label); };
    auto *headText = followText(ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true}), [sel, shownLabel] {
        // Rows and columns count from 0 in the code and from 1 on the page: cell 0,1 reads "(1,
        // 2)".
        return ui::tr(QStringLiteral("Selected Cell:")) + QStringLiteral(" (%1, %2) — ").arg(sel.row + 1).arg(sel.column + 1) + shownLabel();
    });
    headText->setObjectName(QStringLiteral("sbcSelectedText"));
    static_cast<QHBoxLayout *>(ihead->layout())->insertWidget(0, headText, 1);
    il->addWidget(ihead);
    auto *cellRow = new QHBoxLayout;
    // A label may have several lines; the tile has room for the first, and text without a line
    // break is used whole.
    auto *tile = ui::plainLabel(cell.devanagariLabel.section(QLatin1Char('\n'), 0, 0), {.px = 18, .weight = 700, .color = AppTheme::sbcInk, .align = Qt::AlignCenter});
    tile->setObjectName(QStringLiteral("sbcTile"));
    tile->setMinimumSize(50, 50);
    tile->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    cellRow->addWidget(tile);
    auto *ct = new QVBoxLayout;
    ct->addWidget(followText(ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = AppTheme::textDark}), shownLabel));
    ct->addWidget(ui::tlabel(cell.description, {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    cellRow->addLayout(ct, 1);
    il->addLayout(cellRow);
    QList<QWidget *> occupants;
    // Uses the sky shown, so in live mode these are the transit planets. Several planets can share
    // a cell and each gets a tag; with none, the heading is left out too.
    for (const SbcPlanet &p : m_sky.planets)
        if (p.row == sel.row && p.column == sel.column) {
            const QRgb c = p.isBenefic ? kBenefic : kMalefic;
            const QString mark = p.isBenefic ? QStringLiteral("✔ ") : QStringLiteral("⚠ "), name = p.planetName,
                          rest = QLatin1Char(' ') + QString::number(p.degree, 'f', 1) + QStringLiteral("°") +
                                 (p.isRetrograde ? QStringLiteral(" (℞)") : QString());
            occupants << followText(chakra::tag(QString(), c, AppTheme::withAlpha(c, 25), c),
                                  [mark, name, rest] { return mark + ui::tr(name) + rest; });
        }
    if (!occupants.isEmpty()) {
        il->addWidget(ui::tlabel(QStringLiteral("Occupying Grahas (Planets):"), {.px = 12, .weight = 700, .color = AppTheme::textDark}));
        il->addWidget(_wrap(occupants));
    }
    il->addWidget(ui::tlabel(QStringLiteral("Incoming Vedha Rays on this Cell:"), {.px = 12, .weight = 700, .color = AppTheme::textDark}));
    QList<QWidget *> incoming;
    // Reads the unfiltered rays: a cell can list a ray that the chosen filter keeps off the grid.
    for (const SbcVedhaRay &r : raysInto(m_sky.rays, sel)) {
        const QRgb c = r.isBenefic ? kBenefic : kMalefic;
        const QString text = QStringLiteral("%1 (%2 Vedha)").arg(r.planetName, r.kind.toUpper());
        incoming << followText(chakra::tag(QString(), c, AppTheme::withAlpha(c, 25), c, 10), [text] { return ui::tr(text); });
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
QWidget *SarvatobhadraChakraTab::buildAudit()
{
    auto *audit = chakra::card();
    audit->setObjectName(QStringLiteral("sbcAudit"));
    auto *al = new QVBoxLayout(audit);
    al->setContentsMargins(12, 12, 12, 12);
    al->setSpacing(6);
    al->addWidget(_darkBar(QStringLiteral("Native's 9 Sensitive Points & Vedha Audit")));
    // The nine points painted as one list, a click target each: nine cards
    // of wrapped labels were the slowest part of the tab's first frame.
    auto *points = new ScenePanel([this](double w) { return sbcPointsScene(_pointRows(m_view.points), w).first; });
    points->setObjectName(QStringLiteral("sbcPoints"));
    // The rows are pressed where they are painted: laid out from the same texts.
    points->setHits([this](double w) { return sbcPointsScene(_pointRows(m_view.points), w).second; },
                    [this](const QString &key) {
                        // The key is a five-character prefix followed by the point's index: with
                        // "3" after the prefix, points[3] is selected. value() gives a default
                        // point instead of failing if the index is out of range.
                        const SbcSensitivePoint p = m_view.points.value(key.mid(5).toInt());
                        const SbcGridPoint at{p.row, p.column};
                        // Let this press finish before the page is set again.
                        QMetaObject::invokeMethod(this, [this, at] { selectCell(at); }, Qt::QueuedConnection);
                    });
    m_points = points;
    al->addWidget(points);
    return audit;
}

} // namespace vt
