#include "screens/daily/transit_screen.h"

#include "screens/daily/date_picker.h"
#include "screens/daily/transit_remedies_screen.h"
#include "screens/screen_factory.h"

#include "services/api_service.h"
#include "services/app_services.h"
#include "services/transit_calculation_service.h"
#include "utils/app_theme.h"
#include "utils/clock.h"
#include "utils/transit_calculator.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/navigator.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/transit_wheel.h"
#include "widgets/ui_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

// The controls in as many lines as the page's width needs.
QWidget *_wrapRow(std::initializer_list<QWidget *> items)
{
    auto *row = new WrapRow(nullptr, 8, WrapRow::Wrap::Flow);
    row->setObjectName(QStringLiteral("transitControls"));
    for (QWidget *w : items)
        row->add(w);
    return row;
}

QComboBox *_chooser(const QStringList &values, const QString &current, const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    for (const QString &v : values)
        box->addItem(ui::tr(v), v); // the value kept is the English name
    box->setCurrentIndex(std::max<qsizetype>(0, values.indexOf(current)));
    return box;
}

Card *_card()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

QLabel *_cell(QLabel *l, bool head, int row)
{
    l->setContentsMargins(10, 6, 10, 6);
    l->setStyleSheet(AppTheme::labelStyle({.fill = head ? AppTheme::maroon : row % 2 ? AppTheme::cream : AppTheme::onPrimary}));
    return l;
}

QStringList _rowTexts(const Planet &p)
{
    return {ui::tr(p.name), ui::tr(QString::number(p.fullDegree, 'f', 4)), ui::tr(p.sign),
            ui::tr(QString::number(p.degree, 'f', 4))};
}

} // namespace

TransitScreen::TransitScreen(const AppServices &services, KundliResultPtr natal, Options options, QWidget *parent)
    : QWidget(parent), m_services(services), m_natalChart(std::move(natal)), m_options(std::move(options)),
      m_engine(std::make_unique<TransitCalculationService>(*services.http, m_options.transitBaseUrl)),
      m_moment(services.clock->now()), m_step(transit::stepNames().first()), m_style(QStringLiteral("North"))
{
    setObjectName(QStringLiteral("transitScreen"));
    if (m_natalChart)
        m_natal = transit::natalSignsOf(*m_natalChart);
    else if (ApiService *api = services.api.existing())
        m_natal = transit::natalSignsOfUser(api->user());
    m_timer = services.timers->make(kStepIntervalMs);
    connect(m_timer.get(), &Timer::timeout, this, [this] { advance(); });
    build();
    fetch();
}

TransitScreen::TransitScreen(const ChartContext &context, Options options, QWidget *parent)
    : TransitScreen(*context.services, context.result, std::move(options), parent)
{
}

TransitScreen::~TransitScreen() = default;

bool TransitScreen::isPlaying() const
{
    return m_timer->isActive();
}

void TransitScreen::setStep(const QString &step)
{
    if (transit::stepNames().contains(step))
        m_step = step;
}

void TransitScreen::setChartStyle(const QString &style)
{
    m_style = style;
    rebuildCharts();
}

void TransitScreen::advance()
{
    m_moment = transit::stepMoment(m_moment, m_step);
    m_live = false;
    fetch(); // refreshes the texts as it starts
}

void TransitScreen::startPlay()
{
    if (m_timer->isActive())
        return;
    m_timer->start();
    refresh();
}

void TransitScreen::stopPlay()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    refresh();
}

void TransitScreen::reset()
{
    stopPlay();
    m_moment = m_services.clock->now();
    m_live = true;
    fetch();
}

void TransitScreen::pickDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_moment = transit::withDate(m_moment, date);
    m_live = false;
    fetch(); // refreshes the texts as it starts
}

void TransitScreen::pickTime(const QTime &time)
{
    if (!time.isValid())
        return;
    m_moment = transit::withTime(m_moment, time);
    m_live = false;
    fetch(); // refreshes the texts as it starts
}

QCoro::Task<void> TransitScreen::fetch()
{
    auto alive = guard(this);
    const quint64 seq = ++m_fetchSeq;
    m_loading = true;
    refresh();
    TransitCalculationService *engine = m_engine.get();
    const TransitCalculationResult r = co_await engine->getTransitPositions(m_options.useServer, m_moment);
    if (!alive)
        co_return;
    // Replies of automatic stepping can overtake each other: the newest request wins.
    if (seq != m_fetchSeq)
        co_return;
    m_loading = false;
    m_planets = r.planets;
    refresh();
    updateCharts();
    updateTable();
}

void TransitScreen::hideEvent(QHideEvent *e)
{
    // Leaving the tab ends automatic stepping.
    if (!e->spontaneous())
        stopPlay();
    QWidget::hideEvent(e);
}

void TransitScreen::build()
{
    QWidget *host = this;
    if (!m_options.embedded) {
        // A page of its own: the app bar with its back arrow over the body.
        Scaffold *frame = fillWithScaffold(this, nullptr);
        auto *bar = new AppBar;
        bar->setObjectName(QStringLiteral("transitAppBar"));
        bar->setLeading(AppBar::Leading::Back);
        bar->setTitleText(QStringLiteral("Visual Transit"));
        frame->setAppBar(bar);
        host = new QWidget;
        frame->setBody(host);
    }
    auto *outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *page = new ScrollPage({.margins = {18, 16, 18, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    col->addWidget(ui::tlabel(
        QStringLiteral("Select date/time and play planetary transit by minutes, hours, days, months or years."),
        {.px = 14, .color = AppTheme::textMuted, .wrap = true}));

    m_dateButton = makeButton(ButtonKind::Secondary, QString(), u"calendar_today");
    m_dateButton->setObjectName(QStringLiteral("transitDate"));
    connect(m_dateButton, &QPushButton::clicked, this, [this] { openDatePicker(); });
    m_timeButton = makeButton(ButtonKind::Secondary, QString(), u"access_time");
    m_timeButton->setObjectName(QStringLiteral("transitTime"));
    connect(m_timeButton, &QPushButton::clicked, this, [this] { openTimePicker(); });
    m_stepBox = _chooser(transit::stepNames(), m_step, QStringLiteral("transitStep"));
    connect(m_stepBox, &QComboBox::activated, this, [this](int i) { setStep(m_stepBox->itemData(i).toString()); });
    m_styleBox = _chooser(transit::chartStyleNames(), m_style, QStringLiteral("transitStyle"));
    connect(m_styleBox, &QComboBox::activated, this,
            [this](int i) { setChartStyle(m_styleBox->itemData(i).toString()); });
    m_load = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Load")), u"refresh");
    m_load->setObjectName(QStringLiteral("transitLoad"));
    connect(m_load, &QPushButton::clicked, this, [this] { fetch(); });
    m_start = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Start")), u"play_arrow");
    m_start->setObjectName(QStringLiteral("transitStart"));
    connect(m_start, &QPushButton::clicked, this, [this] { startPlay(); });
    m_stop = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Stop")), u"stop");
    m_stop->setObjectName(QStringLiteral("transitStop"));
    connect(m_stop, &QPushButton::clicked, this, [this] { stopPlay(); });
    auto *resetButton = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Reset")), u"restart_alt");
    resetButton->setObjectName(QStringLiteral("transitReset"));
    connect(resetButton, &QPushButton::clicked, this, [this] { reset(); });
    col->addWidget(_wrapRow({m_dateButton, m_timeButton, m_stepBox, m_styleBox, m_load, m_start, m_stop, resetButton}));

    auto *banner = new Card;
    banner->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonBanner)).radius(14);
    auto *bh = new QHBoxLayout(banner);
    bh->setContentsMargins(16, 12, 16, 12);
    auto *bt = new QVBoxLayout;
    bt->addWidget(ui::tlabel(QStringLiteral("Need Planetary Transit Remedies?"),
                             {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    bt->addWidget(ui::tlabel(QStringLiteral("View Mantras, Rudraksha & Yantras for active transits"),
                             {.px = 13, .color = AppTheme::white95, .wrap = true}));
    bh->addLayout(bt, 1);
    auto *upay = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("View Upay")), u"spa");
    upay->setObjectName(QStringLiteral("transitUpay"));
    connect(upay, &QPushButton::clicked, this,
            [this] { pushPage(this, new TransitRemediesScreen(m_services, QString(), m_natalChart)); });
    bh->addWidget(upay);
    col->addWidget(banner);

    m_chartRow = new QWidget;
    m_chartRow->setObjectName(QStringLiteral("transitChartRow"));
    auto *cr = new QHBoxLayout(m_chartRow);
    cr->setContentsMargins(0, 0, 0, 0);
    cr->setSpacing(16);
    col->addWidget(m_chartRow);
    new ColumnsFit(cr, page->viewport(), 18 + 18); // the Moon's chart below the ascendant's in a narrow page

    auto *wheelCard = _card();
    auto *wv = new QVBoxLayout(wheelCard);
    wv->setContentsMargins(14, 12, 14, 12);
    wv->addWidget(ui::tlabel(QStringLiteral("Transit Wheel (Zodiac Ring)"),
                             {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    m_wheel = new TransitWheel({}, 150);
    m_wheel->setObjectName(QStringLiteral("transitWheel"));
    wv->addWidget(m_wheel, 0, Qt::AlignHCenter);
    col->addWidget(wheelCard);

    col->addWidget(ui::tlabel(QStringLiteral("Planet Positions"), {.px = 18, .weight = 700, .color = AppTheme::maroonText}));
    m_current = ui::plainLabel(QString(), {.px = 14, .color = AppTheme::textMuted});
    m_current->setObjectName(QStringLiteral("transitCurrent"));
    col->addWidget(m_current);
    auto *tableHost = new QWidget;
    m_tableBox = new QVBoxLayout(tableHost);
    m_tableBox->setContentsMargins(0, 0, 0, 0);
    col->addWidget(tableHost);
    col->addStretch(1);

    ui::onLanguageChanged(this, [this] {
        refresh();
        rebuildCharts();
        rebuildTable();
    });
    refresh();
    rebuildCharts();
    rebuildTable();
}

void TransitScreen::refresh()
{
    if (!m_dateButton)
        return;
    m_dateButton->setText(ui::tr(m_moment.toString(QStringLiteral("dd-MM-yyyy"))));
    m_timeButton->setText(ui::tr(m_moment.toString(QStringLiteral("HH:mm:ss"))));
    m_load->setEnabled(!m_loading);
    m_start->setEnabled(!isPlaying());
    m_stop->setEnabled(isPlaying());
    m_current->setText(ui::tr(QStringLiteral("Current Transit: ")) +
                       ui::tr(m_moment.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"))));
    // The tags name the moment shown.
    const QString tag = ui::tr(transit::momentTag(m_live, m_moment));
    for (QLabel *l : m_chartRow->findChildren<QLabel *>(QStringLiteral("transitTag")))
        l->setText(tag);
    if (m_loading && m_planets.isEmpty())
        rebuildTable();
}

void TransitScreen::updateCharts()
{
    const QList<ChartView *> views = m_chartRow->findChildren<ChartView *>();
    if (views.isEmpty()) {
        rebuildCharts();
        return;
    }
    for (ChartView *v : views)
        v->setHouseMap(TransitCalculator::housesFromTransit(m_planets, v->property("natalSign").toString()));
    m_wheel->setPlanets(m_planets);
}

void TransitScreen::rebuildCharts()
{
    auto *row = static_cast<QHBoxLayout *>(m_chartRow->layout());
    clearLayout(row);
    const auto card = [&](const QString &title, const QString &signName, std::optional<int> signNo,
                          const QString &name) {
        auto *c = _card();
        c->setObjectName(name);
        auto *v = new QVBoxLayout(c);
        v->setContentsMargins(12, 10, 12, 12);
        auto *head = new QHBoxLayout;
        head->addWidget(ui::tlabel(title, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
        QLabel *tag = ui::plainLabel(ui::tr(transit::momentTag(m_live, m_moment)),
                                     {.px = 12, .weight = 700, .color = AppTheme::success});
        tag->setObjectName(QStringLiteral("transitTag"));
        head->addWidget(tag);
        v->addLayout(head);
        ChartInput in;
        in.ascSign = signNo.value_or(1);
        in.houseMap = TransitCalculator::housesFromTransit(m_planets, signName);
        in.label = QStringLiteral("Kundli Chart");
        QWidget *view = makeChartView(transit::chartViewStyle(m_style), in, nullptr, m_services.translation);
        view->setProperty("natalSign", signName);
        view->setMinimumSize(300, 300);
        v->addWidget(view, 1);
        row->addWidget(c, 1);
    };
    if (!m_natal.ascName.isEmpty())
        card(QStringLiteral("D1 Transit Chart (Lagna Gochar)"), m_natal.ascName, m_natal.ascNo,
             QStringLiteral("lagnaTransitCard"));
    if (!m_natal.moonName.isEmpty())
        card(QStringLiteral("Moon Transit Chart (Chandra Gochar)"), m_natal.moonName, m_natal.moonNo,
             QStringLiteral("moonTransitCard"));
    m_chartRow->setVisible(row->count() > 0);
    m_wheel->setPlanets(m_planets);
}

void TransitScreen::updateTable()
{
    // Same rows as before: only the texts change.
    if (m_tableCells.size() == m_planets.size() * 4 && !m_planets.isEmpty()) {
        for (int i = 0; i < m_planets.size(); ++i) {
            const QStringList cells = _rowTexts(m_planets[i]);
            for (int c = 0; c < 4; ++c)
                m_tableCells[i * 4 + c]->setText(cells[c]);
        }
        return;
    }
    rebuildTable();
}

void TransitScreen::rebuildTable()
{
    m_tableCells.clear();
    clearLayout(m_tableBox);
    if (m_planets.isEmpty()) {
        if (m_loading) {
            auto *bar = new QProgressBar;
            bar->setObjectName(QStringLiteral("transitProgress"));
            bar->setRange(0, 0);
            bar->setMaximumHeight(6);
            bar->setTextVisible(false);
            m_tableBox->addWidget(bar);
        }
        return;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("transitTable"));
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *table = new QWidget;
    auto *grid = new QGridLayout(table);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList heads{QStringLiteral("Planet"), QStringLiteral("Longitude"), QStringLiteral("Sign"),
                            QStringLiteral("Degree")};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(_cell(ui::tlabel(heads[c], {.px = 13, .weight = 700, .color = AppTheme::gold}), true, 0), 0, c);
    for (int i = 0; i < m_planets.size(); ++i) {
        const QStringList cells = _rowTexts(m_planets[i]);
        for (int c = 0; c < cells.size(); ++c) {
            QLabel *l = ui::plainLabel(cells[c], {.px = 13, .weight = c == 0 ? 700 : 400});
            m_tableCells.append(l);
            grid->addWidget(_cell(l, false, i + 1), i + 1, c);
        }
    }
    scroll->setWidget(table);
    scroll->setMinimumHeight(table->sizeHint().height() + 4);
    m_tableBox->addWidget(scroll);
}

void TransitScreen::openDatePicker()
{
    if (const auto d = daily::pickDate(this, QStringLiteral("Select date"), m_moment.date(), QDate(1900, 1, 1),
                                       QDate(2100, 1, 1)))
        pickDate(*d);
}

void TransitScreen::openTimePicker()
{
    if (const auto t = daily::pickTime(this, QStringLiteral("Select time"), m_moment.time()))
        pickTime(*t);
}

} // namespace vt
