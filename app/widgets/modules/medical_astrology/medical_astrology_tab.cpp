/*
 * Turns one chart and its birth input into a medical reading and shows it as a scrolling page: a
 * banner, a row of pills and the one section that m_active names. analyse() must run first, since
 * the views read m_reading; rebuildAll() then lays the page around it, and rebuildSection() swaps
 * the section alone. Painted views hold a build function that reads the members at layout time,
 * and their taps come back as text ids through onTap(). A setter stores the choice in a member and
 * then rebuilds the views that depend on it. Because choices live in members and not in widgets,
 * they survive when a section is torn down and built again.
 */
#include "widgets/modules/medical_astrology/medical_astrology_tab.h"

#include "widgets/quick_print.h"

#include "utils/astro_calc.h"
#include "utils/clock.h"
#include "widgets/card.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/layout_util.h"
#include "widgets/modules/medical_astrology/medical_astrology_chart.h"
#include "widgets/modules/medical_astrology/medical_astrology_sections.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"
#include "scenes/medical_body_map_scene.h"
#include "widgets/modules/medical_astrology/medical_doc.h"
#include "widgets/scroll_page.h"
#include "widgets/scene_widget.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vt {

namespace {

// Puts the items side by side when wide, otherwise one below the other. Stretch counts only when
// wide: 5 and 4 share the spare width as 5/9 and 4/9, while a column passes 0 so that no item is
// pulled taller. The result has no parent until the caller adds it to a layout.
QWidget *row(std::initializer_list<std::pair<QWidget *, int>> items, bool wide, int spacing = 16)
{
    auto *w = new QWidget;
    // The two branches have different pointer types, so one is cast to the common base to give the
    // conditional a single type.
    QBoxLayout *l = wide ? static_cast<QBoxLayout *>(new QHBoxLayout(w)) : new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    for (const auto &[item, stretch] : items)
        l->addWidget(item, wide ? stretch : 0, Qt::AlignTop);
    return w;
}

} // namespace

// Leaves the tab fully built. m_column has to be set before rebuildAll(), which fills it.
MedicalAstrologyTab::MedicalAstrologyTab(KundliResultPtr chart, KundliInputPtr input, const Clock &clock,
                                         TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chart(std::move(chart)), m_input(std::move(input)), m_clock(clock),
      m_translation(translation)
{
    setObjectName(QStringLiteral("medicalAstrologyTab"));
    // A null chart or input is replaced by a default object, because the rest of the class
    // dereferences both without checking.
    if (!m_chart)
        m_chart = std::make_shared<const KundliResult>();
    if (!m_input)
        m_input = std::make_shared<const KundliInput>();
    analyse();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{.margins = {20, 16, 20, 24}, .spacing = 14});
    page->setObjectName(QStringLiteral("medicalScroll"));
    // Every section is taller than the window: a bar that never comes and
    // goes keeps the width, so no page is laid out twice.
    page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(page);
    m_column = page->contentLayout();
    rebuildAll();
    // With no translation service given, language switches are followed through the shared
    // viewTranslation().
    onLanguageSwitch(this, m_translation ? *m_translation : viewTranslation(), [this] { retranslate(); });
}

// The page stays: its painted parts are laid out again in the new language
// (the labels follow it themselves).
void MedicalAstrologyTab::retranslate()
{
    // Reaches the painted views that exist now, whichever section is open. Other sections are
    // created on selection and so pick up the language then.
    for (MedicalDocView *v : findChildren<MedicalDocView *>())
        v->rebuild();
    for (MedicalAstrologyChart *c : findChildren<MedicalAstrologyChart *>())
        c->retranslate();
    // The D60 chart receives its label as an already translated text inside its config, so a new
    // config must be pushed. The search placeholder below is likewise a plain string that has to
    // be set again.
    refreshD60();
    if (m_search)
        m_search->setPlaceholderText(ui::tr(QStringLiteral("Search planet, disease, organ, fever...")));
    if (m_figure)
        m_figure->rebuild();
}

// Recomputes everything derived from m_chart and m_input and touches no widget, so a caller with a
// page on screen must follow it with rebuildAll(), as setChart() does.
void MedicalAstrologyTab::analyse()
{
    m_readable = MedicalAstrologyService::isReadable(*m_chart);
    m_reading = std::make_shared<const MedicalAstrologyResult>(
        MedicalAstrologyService::analyzeMedicalAstrology(*m_chart, *m_input, BirthMoment::fromInput(*m_input), m_clock));
    // The ascendant comes before the house map because the map is worked out from it. Both are
    // kept in members so that a tap on a D60 house doesn't compute them again.
    m_d60Asc = getVargaAscendantSign(*m_chart, 60);
    m_d60Map = medtab::vargaHouseMap(*m_chart, 60, m_d60Asc, true);
    // Counts the analyses: 1 after construction, then one more for each setChart() call that
    // passes its check.
    ++m_runs;
}

// Ignores a call with either pointer null, or with the same pair as now. The comparison is by
// pointer, so a new object with equal contents still runs the full analysis. The active section,
// filters and search text are left as they were.
void MedicalAstrologyTab::setChart(KundliResultPtr chart, KundliInputPtr input)
{
    if (!chart || !input || (chart == m_chart && input == m_input))
        return;
    m_chart = std::move(chart);
    m_input = std::move(input);
    analyse();
    rebuildAll();
}

// Makes a painted view whose taps go to onTap(). The object is a MedicalDocView behind a QWidget
// pointer, which is why callers may static_cast the result when they need rebuild(). A build
// function that captures `this` sees the current members at each layout, so changing a member and
// calling rebuild() is enough to refresh it.
QWidget *MedicalAstrologyTab::docView(std::function<mdoc::Doc(double)> build, const QString &name)
{
    auto *v = new MedicalDocView(std::move(build), [this](const QString &id) { onTap(id); });
    v->setObjectName(name);
    return v;
}

// Builds the whole column again from the current reading. An unreadable chart gets just the empty
// state and the footer.
void MedicalAstrologyTab::rebuildAll()
{
    clearLayout(m_column);
    m_banner = nullptr;
    m_pills = nullptr;
    if (!m_readable) {
        m_column->addWidget(docView([](double w) { return medsec::emptyState(w); }, QStringLiteral("medicalEmpty")));
        // A null slot turns rebuildSection() into a no-op, so a resize across the wide limit does
        // nothing while the empty state is shown.
        m_section = nullptr;
        m_sectionSlot = nullptr;
    } else {
        m_banner = static_cast<MedicalDocView *>(
            docView([this](double w) { return medsec::banner(*m_reading, w); }, QStringLiteral("medicalBanner")));
        m_column->addWidget(m_banner);
        m_pills = static_cast<MedicalDocView *>(
            docView([this](double w) { return medsec::pills(m_active, w); }, QStringLiteral("medicalPills")));
        m_column->addWidget(m_pills);
        auto *slot = new QWidget;
        slot->setObjectName(QStringLiteral("medicalSectionSlot"));
        m_sectionSlot = new QVBoxLayout(slot);
        m_sectionSlot->setContentsMargins(0, 0, 0, 0);
        m_column->addWidget(slot);
        // Needs m_sectionSlot, so it runs after the slot is in place.
        rebuildSection();
    }
    m_column->addWidget(docView([](double w) { return medsec::footer(w); }, QStringLiteral("medicalFooter")));
    m_column->addStretch(1);
}

// Replaces the section widget with a new one for m_active. An id that matches no branch shows the
// disclaimer.
void MedicalAstrologyTab::rebuildSection()
{
    if (!m_sectionSlot)
        return;
    clearLayout(m_sectionSlot);
    const QString id = m_active;
    // Several lambdas below keep this reference to the object owned by m_reading. Once analyse()
    // has replaced the reading, those views must not be laid out again; setChart() rebuilds the
    // page straight after it for that reason.
    const MedicalAstrologyResult &r = *m_reading;
    QWidget *w = nullptr;
    if (id == QLatin1String("interactive_charts"))
        w = buildInteractive();
    else if (id == QLatin1String("active_dasha_deep"))
        w = buildActiveDasha();
    else if (id == QLatin1String("moola_d60_karma"))
        w = buildMoolaD60();
    else if (id == QLatin1String("nakshatra_dasha"))
        w = buildSingle([&r](double width) { return medsec::nakshatraAndDasha(r, width); });
    else if (id == QLatin1String("body_map"))
        w = buildBodyMap();
    else if (id == QLatin1String("triangulation"))
        w = buildSingle([&r](double width) { return medsec::triangulation(r, width); });
    else if (id == QLatin1String("vipareeta_d1d60_karma"))
        w = buildSingle([&r](double width) { return medsec::vipareeta(r, width); });
    else if (id == QLatin1String("predictions"))
        w = buildSingle([this](double width) { return medsec::predictions(*m_reading, m_vargaFilter, width); });
    else if (id == QLatin1String("remedies"))
        w = buildSingle([&r](double width) { return medsec::remedies(r, width); });
    else
        w = buildSingle([](double width) { return medsec::disclaimer(width); });
    // Overwrites the name given by buildSingle(), so the open section can be found by id, for
    // example "medicalSection:predictions".
    w->setObjectName(QStringLiteral("medicalSection:") + id);
    m_section = w;
    m_sectionSlot->addWidget(w);
}

QWidget *MedicalAstrologyTab::buildSingle(std::function<mdoc::Doc(double)> build)
{
    return docView(std::move(build), QStringLiteral("medicalSectionDoc"));
}

// Routes a tapped region by its prefix and passes on the rest; each mid() offset is the length of
// its prefix. "zone:3" becomes selectZone(3), and "d60:mode:selected" reaches chooseD60() as
// "mode:selected". A zone text that is no number converts to 0, the first zone. Ids without a
// branch are ignored.
void MedicalAstrologyTab::onTap(const QString &id)
{
    if (id.startsWith(QLatin1String("pill:")))
        setActiveSubmodule(id.mid(5));
    else if (id.startsWith(QLatin1String("zone:")))
        selectZone(id.mid(5).toInt());
    else if (id.startsWith(QLatin1String("matrix:")))
        setMatrixFilter(id.mid(7));
    else if (id.startsWith(QLatin1String("varga:")))
        setVargaFilter(id.mid(6));
    else if (id.startsWith(QLatin1String("d60:")))
        chooseD60(id.mid(4));
    else if (id == QLatin1String("print") && m_chart && m_input)
        report::printMedicalAstrologyReport(this, *m_input, *m_chart);
}

// m_active is stored first because both the pills and the section read it while rebuilding.
void MedicalAstrologyTab::setActiveSubmodule(const QString &id)
{
    m_active = id;
    if (m_pills)
        m_pills->rebuild();
    rebuildSection();
}

// Rebuilds the section only when the width crosses the wide limit, since that changes how its
// widgets are arranged. Other resizes leave the widgets in place. m_wide must be updated before
// the rebuild, which reads it.
void MedicalAstrologyTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const bool wide = medtab::isWide(e->size().width());
    if (wide != m_wide) {
        m_wide = wide;
        rebuildSection();
    }
}

// ------------------------------------------------------------ 1. interactive charts

QWidget *MedicalAstrologyTab::buildInteractive()
{
    // A tap on the chart goes to selectHouse(), which sends the selection back to the chart and
    // rebuilds the inspector beside it.
    auto [w, v] = bareColumn(10);
    v->addWidget(docView([](double width) { return medsec::interactiveHeading(width); },
                         QStringLiteral("medicalInteractiveHeading")));
    // Starting from m_selectedHouse keeps the selection when the section is built again, including
    // a house set through the body map.
    auto *chart = new MedicalAstrologyChart(*m_chart, m_reading, m_selectedHouse, [this](int h) { selectHouse(h); },
                                            m_translation);
    m_medChart = chart;
    auto *inspector = static_cast<MedicalDocView *>(docView(
        [this](double width) { return medsec::houseInspector(*m_chart, *m_reading, m_selectedHouse, width); },
        QStringLiteral("medicalInspector")));
    m_inspector = inspector;
    v->addWidget(row({{chart, 5}, {inspector, 4}}, m_wide));
    return w;
}

// Clamps the house to 1..12 and keeps the zone, counted from 0, in step: house 5 gives zone 4,
// while 14 gives house 12 and zone 11. The body map isn't refreshed here; it reads m_selectedZone
// when it is next built.
void MedicalAstrologyTab::selectHouse(int house)
{
    m_selectedHouse = std::clamp(house, 1, 12);
    m_selectedZone = std::clamp(house - 1, 0, 11);
    if (m_medChart)
        m_medChart->setSelectedHouse(m_selectedHouse);
    if (m_inspector)
        m_inspector->rebuild();
}

// ------------------------------------------------------------ 5. body map

QWidget *MedicalAstrologyTab::buildBodyMap()
{
    // The chips, the figure and the detail page all read m_selectedZone, and selectZone()
    // refreshes the three together.
    auto [w, v] = bareColumn(10);
    auto *head = static_cast<MedicalDocView *>(
        docView([this](double width) { return medsec::bodyMapHead(*m_reading, m_selectedZone, width); },
                QStringLiteral("medicalZoneChips")));
    m_zoneHead = head;
    v->addWidget(head);
    const double ratio = kBodyMapWidth / kBodyMapHeight;
    auto *figure = new SceneWidget(
        [this, ratio](double side) {
            // The figure stands in the middle of the square it is given.
            scene::Scene s = bodyMapScene(m_reading->bodyZones, m_selectedZone, QSizeF(side, side));
            (void)ratio;
            return s;
        },
        440);
    figure->setObjectName(QStringLiteral("medicalBodyFigure"));
    figure->setMinimumSize(300, 300);
    // The hit test must use the same square size as the scene above, or taps would land on the
    // wrong zone. A negative result means no zone was hit and leaves the selection alone.
    figure->setPress([this](QPointF pos, double side) {
        const int zone = bodyMapZoneAt(pos, QSizeF(side, side));
        if (zone >= 0)
            selectZone(zone);
    });
    m_figure = figure;
    auto *figureCard = new Card;
    figureCard->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *fc = new QVBoxLayout(figureCard);
    fc->setContentsMargins(10, 10, 10, 10);
    fc->addWidget(figure);
    auto *detail = static_cast<MedicalDocView *>(
        docView([this](double width) { return medsec::bodyZoneDetail(*m_reading, m_selectedZone, width); },
                QStringLiteral("medicalZoneDetail")));
    m_zoneDetail = detail;
    v->addWidget(row({{figureCard, 4}, {detail, 5}}, m_wide));
    return w;
}

// An index outside the zone list changes nothing. The house is taken from the zone's own record,
// not computed from the index, so the interactive chart opens on it later.
void MedicalAstrologyTab::selectZone(int index)
{
    if (index < 0 || index >= m_reading->bodyZones.size())
        return;
    m_selectedZone = index;
    m_selectedHouse = m_reading->bodyZones[index].house;
    if (m_zoneHead)
        m_zoneHead->rebuild();
    if (m_zoneDetail)
        m_zoneDetail->rebuild();
    if (m_figure)
        m_figure->update();
}

// ------------------------------------------------------------ 2. active dasha and the matrix

QWidget *MedicalAstrologyTab::buildActiveDasha()
{
    // The count and the cards both get their rows from shownMatrixRows(), so the number shown
    // agrees with the cards below it.
    auto [w, v] = bareColumn(10);
    v->addWidget(docView([this](double width) { return medsec::activeDasha(*m_reading, m_wide, width); },
                         QStringLiteral("medicalActiveDasha")));
    auto *header = static_cast<MedicalDocView *>(
        docView([this](double width) { return medsec::matrixHeader(*m_reading, m_matrixFilter, width); },
                QStringLiteral("medicalMatrixHeader")));
    m_matrixHeader = header;
    v->addWidget(header);
    auto *search = new QLineEdit;
    search->setObjectName(QStringLiteral("medicalMatrixSearch"));
    search->setPlaceholderText(ui::tr(QStringLiteral("Search planet, disease, organ, fever...")));
    search->setClearButtonEnabled(true);
    // The stored query is restored before textChanged is connected; otherwise this would call
    // setMatrixSearch() while the count and cards are still missing.
    search->setText(m_matrixQuery);
    if (m_wide)
        search->setFixedWidth(300);
    connect(search, &QLineEdit::textChanged, this, [this](const QString &t) { setMatrixSearch(t); });
    m_search = search;
    v->addWidget(search);
    auto *count = static_cast<MedicalDocView *>(docView(
        [this](double width) {
            return medsec::matrixCount(shownMatrixRows().size(), m_reading->lifetimeDashaMatrix.size(), width);
        },
        QStringLiteral("medicalMatrixCount")));
    m_matrixCount = count;
    v->addWidget(count);
    auto *cards = static_cast<MedicalDocView *>(docView(
        [this](double width) {
            mdoc::Builder b(width);
            // The rows are indices into lifetimeDashaMatrix, worked out anew at each layout, so a
            // changed filter or query needs only a rebuild. With no match, a single empty-state
            // block takes the place of the cards.
            const QList<int> rows = shownMatrixRows();
            if (rows.isEmpty())
                b.append(medsec::matrixEmpty(width));
            for (int i : rows)
                b.append(medsec::matrixCard(m_reading->lifetimeDashaMatrix[i], m_wide, width), 12);
            return b.finish();
        },
        QStringLiteral("medicalMatrixCards")));
    m_matrixCards = cards;
    v->addWidget(cards);
    refreshMatrix();
    return w;
}

// Returns the indices of the rows that pass the filter and query, in matrix order. If rows 0 and 2
// of three pass, the result is {0, 2} and the count view receives 2 and 3.
QList<int> MedicalAstrologyTab::shownMatrixRows() const
{
    QList<int> rows;
    const auto &m = m_reading->lifetimeDashaMatrix;
    for (int i = 0; i < m.size(); ++i)
        if (medtab::matrixRowPasses(m[i], m_matrixFilter, m_matrixQuery))
            rows << i;
    return rows;
}

void MedicalAstrologyTab::refreshMatrix()
{
    if (m_matrixHeader)
        m_matrixHeader->rebuild();
    if (m_matrixCount)
        m_matrixCount->rebuild();
    if (m_matrixCards)
        m_matrixCards->rebuild();
}

void MedicalAstrologyTab::setMatrixFilter(const QString &filter)
{
    m_matrixFilter = filter;
    refreshMatrix();
}

// Serves both typing and calls from code. Typed text already equals the query, so the field is
// left alone. A call from code sets the field, whose textChanged signal enters here once more with
// equal text, and the comparison stops it there.
void MedicalAstrologyTab::setMatrixSearch(const QString &query)
{
    m_matrixQuery = query;
    if (m_search && m_search->text() != query)
        m_search->setText(query);
    refreshMatrix();
}

// ------------------------------------------------------------ 3. Moola dasha and the D60 workstation

QWidget *MedicalAstrologyTab::buildMoolaD60()
{
    auto [w, v] = bareColumn(12);
    v->addWidget(docView([this](double width) { return medsec::moolaTop(*m_reading, width); },
                         QStringLiteral("medicalMoolaTop")));

    auto *card = new Card;
    card->setObjectName(QStringLiteral("medicalD60Workstation"));
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *cv = new QVBoxLayout(card);
    cv->setContentsMargins(10, 10, 10, 12);
    cv->setSpacing(10);
    auto *header = static_cast<MedicalDocView *>(docView(
        [this](double width) {
            // A sign outside 1..12 has no name to look up, so the title falls back to the sign
            // name stored in the reading.
            const int S = m_d60Asc;
            const QString sign = S >= 1 && S <= 12 ? signNameOfNumber(S) : m_reading->d60LagnaSignName;
            medsec::ChartChoices c{QStringLiteral("D60"), m_d60Style, m_d60Aspects, m_d60Mode};
            mdoc::Doc d = medsec::chartHeader(ui::tr(QStringLiteral("D60 Shashtiamsha Chart (%1 Lagna)")).arg(ui::tr(sign)),
                                              ui::tr(QStringLiteral("Sanchita Root Karma, Seated Deities & Parashari "
                                                                    "Aspect Sightlines")),
                                              c, false, width);
            // The header's ids, such as "style:North", match no branch in onTap(). The added
            // prefix sends them to chooseD60(), which receives them with it removed again.
            for (mdoc::Hit &h : d.hits)
                h.id = QStringLiteral("d60:") + h.id;
            return d;
        },
        QStringLiteral("medicalD60Header")));
    m_d60Header = header;
    cv->addWidget(header);
    // Created with a default config; refreshD60() at the end of the card supplies the sign, houses
    // and choices.
    auto *chart = new D60KarmicChart(D60KarmicChartConfig{}, nullptr, m_translation);
    chart->setObjectName(QStringLiteral("medicalD60Chart"));
    // The same 420 or 380 is set as the config size in refreshD60(), so the two places must change
    // together. The wide layout's left column is also 420, to fit the chart exactly.
    const int side = m_wide ? 420 : 380;
    chart->setFixedSize(side, side);
    m_d60Chart = chart;
    auto *inspector = static_cast<MedicalDocView *>(docView(
        [this](double width) {
            return medsec::d60Inspector(m_d60Map, *m_reading, m_d60Asc, m_d60House, width);
        },
        QStringLiteral("medicalD60Inspector")));
    m_d60Inspector = inspector;
    // When wide, the chart and its tip keep a fixed column and the inspector takes the remaining
    // width. When narrow, the inspector goes below the chart and the tip is left out.
    if (m_wide) {
        auto *left = new QWidget;
        left->setFixedWidth(420);
        auto *lv = new QVBoxLayout(left);
        lv->setContentsMargins(0, 0, 0, 0);
        lv->addWidget(chart);
        lv->addWidget(ui::tlabel(QStringLiteral("💡 Tip: Click any house or sign on the chart to inspect its Sanchita "
                                                "karma, seated grahas, deities, and aspects."),
                                 {.px = 12, .color = AppTheme::textMuted, .italic = true, .wrap = true,
                                  .align = Qt::AlignCenter}));
        lv->addStretch(1);
        auto *h = new QHBoxLayout;
        h->setSpacing(16);
        h->addWidget(left, 0, Qt::AlignTop);
        h->addWidget(inspector, 1, Qt::AlignTop);
        cv->addLayout(h);
    } else {
        cv->addWidget(chart, 0, Qt::AlignHCenter);
        cv->addSpacing(4);
        cv->addWidget(inspector);
    }
    v->addWidget(card);
    refreshD60();
    v->addWidget(docView([this](double width) { return medsec::moolaTable(*m_reading, width); },
                         QStringLiteral("medicalMoolaTable")));
    v->addWidget(docView([this](double width) { return medsec::registryGrid(*m_reading, width); },
                         QStringLiteral("medicalRegistry")));
    return w;
}

// Fills a fresh config from the members each time, so a new chart option has to be set here too or
// it falls back to its default on the next refresh.
void MedicalAstrologyTab::refreshD60()
{
    if (m_d60Chart) {
        D60KarmicChartConfig c;
        c.ascSign = m_d60Asc;
        c.houseMap = m_d60Map;
        c.selectedHouse = m_d60House;
        c.onHouseTap = [this](int h) { selectD60House(h); };
        c.style = m_d60Style;
        c.showAspects = m_d60Aspects;
        c.aspectMode = m_d60Mode;
        c.size = m_wide ? 420 : 380;
        c.label = ui::tr(QStringLiteral("D60 Karmic Chart"));
        m_d60Chart->setConfig(c);
    }
    if (m_d60Header)
        m_d60Header->rebuild();
    if (m_d60Inspector)
        m_d60Inspector->rebuild();
}

// Clamps to 1..12, so 0 selects house 1. This selection is separate from m_selectedHouse and
// doesn't move the body map.
void MedicalAstrologyTab::selectD60House(int house)
{
    m_d60House = std::clamp(house, 1, 12);
    refreshD60();
}

// Handles ids whose "d60:" prefix is already removed. "style:North" stores "North", and "aspects"
// flips the current value, so two taps restore it. An unknown id returns before the refresh.
void MedicalAstrologyTab::chooseD60(const QString &id)
{
    if (id.startsWith(QLatin1String("style:")))
        m_d60Style = id.mid(6);
    else if (id == QLatin1String("aspects"))
        m_d60Aspects = !m_d60Aspects;
    else if (id.startsWith(QLatin1String("mode:")))
        m_d60Mode = id.mid(5);
    else
        return;
    refreshD60();
}

// ------------------------------------------------------------ 8. predictions

void MedicalAstrologyTab::setVargaFilter(const QString &filter)
{
    // Stored even when another section is open. Only the predictions page reads it, so only that
    // page is rebuilt at once; otherwise the value applies when predictions is next opened.
    m_vargaFilter = filter;
    if (m_active == QLatin1String("predictions"))
        rebuildSection();
}

} // namespace vt
