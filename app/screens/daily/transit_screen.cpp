/*
 * Shows the planets' positions at one moment as a table, a wheel and up to two house charts
 * counted from natal signs, and can step that moment on a timer. Timer ticks, the pickers and
 * reset change m_moment and then call fetch, which asks the engine for positions and stores the
 * newest reply in m_planets. From there render fills the controls, texts and table, while
 * renderCharts feeds the charts and the wheel. The widgets are made once in build, and later
 * changes go into them through part slots that remake a part when its key changes.
 */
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
#include "widgets/charts/chart_contract.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/navigator.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/charts/transit_wheel.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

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

// Handlers and the language switch read the English name from the item data, so the shown text can
// change language without affecting what a choice means.
QComboBox *_chooser(const QStringList &values, const QString &current, const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    for (const QString &v : values)
        box->addItem(ui::tr(v), v); // the value kept is the English name
    // indexOf gives -1 for a name that is not in the list; max turns that into 0, so the first
    // entry is selected instead of none.
    box->setCurrentIndex(std::max<qsizetype>(0, values.indexOf(current)));
    return box;
}

Card *_card()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    return c;
}

// A cell of the positions table; its ground comes from the page's sheet (cellSheet).
QLabel *_cell(QLabel *l, bool head, int row)
{
    l->setContentsMargins(10, 6, 10, 6);
    // Body rows are numbered from 1, so the first one is "odd" and gets the cream ground. For a
    // head cell the row number is ignored.
    l->setProperty("cell", head ? "head" : row % 2 ? "odd" : "even");
    return l;
}

// The page's one sheet: the grounds of the table's head and of its rows in turn.
QString cellSheet()
{
    const auto rule = [](const char *cell, QRgb fill) {
        return AppTheme::boxStyle(QStringLiteral("QLabel[cell=\"%1\"]").arg(QLatin1String(cell)), {.fill = fill});
    };
    return rule("head", AppTheme::maroon) + rule("odd", AppTheme::cream) + rule("even", AppTheme::onPrimary);
}

} // namespace

// The engine reads the address from m_options because the options parameter has already been moved
// from by then.
TransitScreen::TransitScreen(const AppServices &services, KundliResultPtr natal, Options options, QWidget *parent)
    : QWidget(parent), m_services(services), m_natalChart(std::move(natal)), m_options(std::move(options)),
      m_engine(std::make_unique<TransitCalculationService>(*services.http, m_options.transitBaseUrl)),
      m_moment(services.clock->now()), m_step(transit::stepNames().first()), m_style(QStringLiteral("North"))
{
    setObjectName(QStringLiteral("transitScreen"));
    setStyleSheet(cellSheet());
    // A chart passed in wins over the signed-in user's data. With neither, m_natal keeps its
    // initial value, and buildChartCards makes no card for an empty sign name.
    if (m_natalChart)
        m_natal = transit::natalSignsOf(*m_natalChart);
    else if (ApiService *api = services.api.existing())
        m_natal = transit::natalSignsOfUser(api->user());
    // The timer must exist before build, because build calls render, which asks isPlaying and so
    // dereferences m_timer.
    m_timer = services.timers->make(kStepIntervalMs);
    connect(m_timer.get(), &Timer::timeout, this, [this] { advance(); });
    build();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    fetch();
}

// Hands over to the main constructor; context.services is dereferenced, so it must not be null.
TransitScreen::TransitScreen(const ChartContext &context, Options options, QWidget *parent)
    : TransitScreen(*context.services, context.result, std::move(options), parent)
{
}

TransitScreen::~TransitScreen() = default;

bool TransitScreen::isPlaying() const
{
    return m_timer->isActive();
}

// An unknown name is ignored and the old step stays. Nothing is redrawn, since the step is first
// read at the next advance; a change during play therefore counts from the next tick.
void TransitScreen::setStep(const QString &step)
{
    if (transit::stepNames().contains(step))
        m_step = step;
}

// No new request is needed: the positions stay the same, and the style is the slots' key, so
// renderCharts remakes the charts from m_planets.
void TransitScreen::setChartStyle(const QString &style)
{
    m_style = style;
    renderCharts();
}

// Runs at each timer tick. It steps from the moment shown, not from the clock, and does not wait
// for the previous reply, so several requests can be open at once.
void TransitScreen::advance()
{
    m_moment = transit::stepMoment(m_moment, m_step);
    m_live = false;
    fetch(); // shows the new moment as it starts
}

// The moment stays as it is until the first tick. Returning early when already playing keeps the
// running interval from being started again.
void TransitScreen::startPlay()
{
    if (m_timer->isActive())
        return;
    m_timer->start();
    render();
}

// A request already sent is not cancelled; its number is still the newest, so its reply is shown
// after the stop.
void TransitScreen::stopPlay()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    render();
}

// Play stops first, or the next tick would move the moment away from the present again. The chosen
// step and chart style are kept.
void TransitScreen::reset()
{
    stopPlay();
    m_moment = m_services.clock->now();
    m_live = true;
    fetch();
}

// Play is not stopped here: if the timer is running, stepping goes on from the picked date.
void TransitScreen::pickDate(const QDate &date)
{
    if (!date.isValid())
        return;
    m_moment = transit::withDate(m_moment, date);
    m_live = false;
    fetch(); // shows the new moment as it starts
}

// Midnight, 00:00, is a valid QTime and is accepted; a default-made QTime is not valid and changes
// nothing.
void TransitScreen::pickTime(const QTime &time)
{
    if (!time.isValid())
        return;
    m_moment = transit::withTime(m_moment, time);
    m_live = false;
    fetch(); // shows the new moment as it starts
}

// Asks for the positions at m_moment and shows them. The screen may be destroyed during the wait,
// so no member may be touched after co_await until the guard has been checked.
QCoro::Task<void> TransitScreen::fetch()
{
    auto alive = guard(this);
    // Each call takes its own number. If requests 5 and 6 are open and 5 answers last, 5 no longer
    // equals m_fetchSeq and its reply is dropped.
    const quint64 seq = ++m_fetchSeq;
    m_loading = true;
    render();
    TransitCalculationService *engine = m_engine.get();
    const TransitCalculationResult r = co_await engine->getTransitPositions(m_options.useServer, m_moment);
    if (!alive)
        co_return;
    // Replies of automatic stepping can overtake each other: the newest request wins.
    if (seq != m_fetchSeq)
        co_return;
    // Reached by the newest request alone, so an overtaken reply cannot end the loading state
    // while a later one is still awaited.
    m_loading = false;
    m_planets = r.planets;
    // Both calls are needed: render does not touch the charts or the wheel, which keep the
    // previous positions until the reply is in.
    render();
    renderCharts();
}

// A spontaneous hide comes from the window system, as when the window is minimised, and leaves
// play running; a hide made by the program stops it.
void TransitScreen::hideEvent(QHideEvent *e)
{
    // Leaving the tab ends automatic stepping.
    if (!e->spontaneous())
        stopPlay();
    QWidget::hideEvent(e);
}

// Makes all widgets once, from the constructor. Everything render and renderCharts write to must
// exist before the two calls at the end.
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

    // The date and time buttons start without text; render fills them from the view, so they
    // follow each new moment.
    m_dateButton = makeButton(ButtonKind::Secondary, QString(), u"calendar_today");
    m_dateButton->setObjectName(QStringLiteral("transitDate"));
    connect(m_dateButton, &QPushButton::clicked, this, [this] { openDatePicker(); });
    m_timeButton = makeButton(ButtonKind::Secondary, QString(), u"access_time");
    m_timeButton->setObjectName(QStringLiteral("transitTime"));
    connect(m_timeButton, &QPushButton::clicked, this, [this] { openTimePicker(); });
    m_stepBox = _chooser(transit::stepNames(), m_step, QStringLiteral("transitStep"));
    // activated is sent for a user's choice and not for changes made in code, so filling or
    // retranslating the box does not call the setter.
    connect(m_stepBox, &QComboBox::activated, this, [this](int i) { setStep(m_stepBox->itemData(i).toString()); });
    m_styleBox = _chooser(transit::chartStyleNames(), m_style, QStringLiteral("transitStyle"));
    connect(m_styleBox, &QComboBox::activated, this,
            [this](int i) { setChartStyle(m_styleBox->itemData(i).toString()); });
    m_load = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Load")), u"refresh");
    m_load->setObjectName(QStringLiteral("transitLoad"));
    // Asks again for the moment already shown; it neither moves to the present time nor changes
    // m_live.
    connect(m_load, &QPushButton::clicked, this, [this] { fetch(); });
    m_start = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Start")), u"play_arrow");
    m_start->setObjectName(QStringLiteral("transitStart"));
    connect(m_start, &QPushButton::clicked, this, [this] { startPlay(); });
    m_stop = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Stop")), u"stop");
    m_stop->setObjectName(QStringLiteral("transitStop"));
    connect(m_stop, &QPushButton::clicked, this, [this] { stopPlay(); });
    auto *resetButton = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Reset")), u"restart_alt");
    // Buttons keep no English source of their own, so each is paired with it here for the language
    // switch. A new button with a fixed text must be added to this list.
    m_fixedTexts = {{m_load, QStringLiteral("Load")}, {m_start, QStringLiteral("Start")},
                    {m_stop, QStringLiteral("Stop")}, {resetButton, QStringLiteral("Reset")}};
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
    m_fixedTexts.append({upay, QStringLiteral("View Upay")});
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
    // The 18 + 18 repeats the left and right margins given to the ScrollPage above; change them
    // together.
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
    m_tableSlot = new PartSlot;
    col->addWidget(m_tableSlot);
    col->addStretch(1);
    // Must come after m_chartRow is made and before the first render, which looks for the tag
    // labels inside these cards.
    buildChartCards();

    // Chart views and translating labels follow the language themselves; the texts set here (the
    // table's cells among them, in render) are set again.
    onLanguageSwitch(this, viewTranslation(), [this] { // the service the texts come from
        for (auto &[button, english] : m_fixedTexts)
            button->setText(ui::tr(english));
        // The texts are translated from the English item data, not from what is shown, so
        // switching repeatedly between languages loses nothing. The selected index stays.
        for (QComboBox *box : {m_stepBox, m_styleBox})
            for (int i = 0; i < box->count(); ++i)
                box->setItemText(i, ui::tr(box->itemData(i).toString()));
        render();
    });
    render();
    renderCharts();
}

void TransitScreen::render()
{
    // Without the controls made by build there is nothing to fill.
    if (!m_dateButton)
        return;
    m_view = transit::screenView({m_moment, m_live, m_loading, isPlaying()}, m_planets);
    m_dateButton->setText(ui::tr(m_view.dateText));
    m_timeButton->setText(ui::tr(m_view.timeText));
    m_load->setEnabled(m_view.loadEnabled);
    m_start->setEnabled(m_view.startEnabled);
    m_stop->setEnabled(m_view.stopEnabled);
    m_current->setText(ui::tr(QStringLiteral("Current Transit: ")) + ui::tr(m_view.momentText));
    // The tags name the moment shown.
    const QString tag = ui::tr(m_view.tag);
    // The tag labels on both cards share one object name, so they are found by it and no pointers
    // to them are kept.
    for (QLabel *l : m_chartRow->findChildren<QLabel *>(QStringLiteral("transitTag")))
        l->setText(tag);
    // The key is the row count, not the contents: stepping from 9 rows to 9 other rows keeps the
    // table, and the loop below rewrites its cells. The change between "asking" and a count swaps
    // the progress bar and the table.
    const QString tableKey = m_view.progress ? QStringLiteral("asking") : QString::number(m_view.rows.size());
    m_tableSlot->apply(tableKey, [this](QWidget *p) { return buildTable(p); });
    // The same rows: only their texts change.
    for (int i = 0; i < m_view.rows.size(); ++i)
        for (int c = 0; c < 4 && i * 4 + c < m_tableCells.size(); ++c)
            m_tableCells[i * 4 + c]->setText(ui::tr(m_view.rows[i][c]));
}

// Called once from build; a second call would add the cards again. The cast relies on build having
// given m_chartRow a QHBoxLayout.
void TransitScreen::buildChartCards()
{
    auto *row = static_cast<QHBoxLayout *>(m_chartRow->layout());
    const auto card = [&](const QString &title, const QString &signName, std::optional<int> signNo,
                          const QString &name) {
        auto *c = _card();
        c->setObjectName(name);
        auto *v = new QVBoxLayout(c);
        v->setContentsMargins(12, 10, 12, 12);
        auto *head = new QHBoxLayout;
        head->addWidget(ui::tlabel(title, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
        QLabel *tag = ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::success});
        tag->setObjectName(QStringLiteral("transitTag"));
        head->addWidget(tag);
        v->addLayout(head);
        auto *slot = new PartSlot(c);
        // The slot carries its natal sign as properties, so renderCharts can treat both cards
        // alike. The name decides the houses, the number goes to the chart as its ascendant sign;
        // a missing number becomes 1.
        slot->setProperty("natalSign", signName);
        slot->setProperty("natalNo", signNo.value_or(1));
        m_chartSlots.append(slot);
        v->addWidget(slot, 1);
        row->addWidget(c, 1);
    };
    // The two cards are independent: either natal sign may be unknown, and then its card is left
    // out.
    if (!m_natal.ascName.isEmpty())
        card(QStringLiteral("D1 Transit Chart (Lagna Gochar)"), m_natal.ascName, m_natal.ascNo,
             QStringLiteral("lagnaTransitCard"));
    if (!m_natal.moonName.isEmpty())
        card(QStringLiteral("Moon Transit Chart (Chandra Gochar)"), m_natal.moonName, m_natal.moonNo,
             QStringLiteral("moonTransitCard"));
    // With no card at all the row is hidden, so it takes no space in the column.
    m_chartRow->setVisible(row->count() > 0);
}

void TransitScreen::renderCharts()
{
    // A new style makes the chart again; new positions only set its houses.
    for (PartSlot *slot : std::as_const(m_chartSlots)) {
        const QString sign = slot->property("natalSign").toString();
        // Worked out before apply because both paths need it: a chart made now gets the houses
        // through its input, a kept one through setHouseMap below.
        const auto houses = TransitCalculator::housesFromTransit(m_planets, sign);
        const bool made = slot->apply(m_style, [&](QWidget *parent) {
            ChartInput in;
            in.ascSign = slot->property("natalNo").toInt();
            in.houseMap = houses;
            in.label = QStringLiteral("Kundli Chart");
            QWidget *view = makeChartView(transit::chartViewStyle(m_style), in, parent, m_services.translation);
            view->setMinimumSize(300, 300);
            return view;
        });
        if (!made)
            if (auto *view = qobject_cast<ChartView *>(slot->part()))
                view->setHouseMap(houses);
    }
    // The wheel does not depend on the chart style or natal signs, so it takes the positions
    // directly, even when there are no chart cards.
    m_wheel->setPlanets(m_planets);
}

// Makes what the table slot shows: a busy bar while m_view.progress is set, nothing when there are
// no rows, otherwise the table.
QWidget *TransitScreen::buildTable(QWidget *parent)
{
    // The old labels belong to the part being replaced, so their pointers must go first. With the
    // busy bar the list stays empty, and render's loop then writes to no cell.
    m_tableCells.clear();
    if (m_view.progress) {
        auto *bar = new QProgressBar(parent);
        bar->setObjectName(QStringLiteral("transitProgress"));
        // A range of 0 to 0 makes QProgressBar show a moving busy sign instead of a share done.
        bar->setRange(0, 0);
        bar->setMaximumHeight(6);
        bar->setTextVisible(false);
        return bar;
    }
    if (m_view.rows.isEmpty())
        return nullptr;
    auto *scroll = new QScrollArea(parent);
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
    // The heads are translating labels and stay out of m_tableCells, which holds body cells alone.
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(_cell(ui::tlabel(heads[c], {.px = 13, .weight = 700, .color = AppTheme::gold}), true, 0), 0, c);
    for (int i = 0; i < m_view.rows.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            QLabel *l = ui::plainLabel(ui::tr(m_view.rows[i][c]), {.px = 13, .weight = c == 0 ? 700 : 400});
            // The order of appending matters: render finds row i, column c at i * 4 + c, so row 2,
            // column 3 is cell 11. A fifth column would need the 4 changed in both places.
            m_tableCells.append(l);
            grid->addWidget(_cell(l, false, i + 1), i + 1, c);
        }
    }
    scroll->setWidget(table);
    // The vertical scroll bar is off, so the area must be as tall as the whole table; the page
    // scrolls instead. The size hint is read after the cells are in, or it would be too small.
    scroll->setMinimumHeight(table->sizeHint().height() + 4);
    return scroll;
}

// Without a date from the picker nothing changes and no request is sent. The years 1900 to 2100
// bound the picker alone; stepping is not checked against them.
void TransitScreen::openDatePicker()
{
    if (const auto d = daily::pickDate(this, QStringLiteral("Select date"), m_moment.date(), QDate(1900, 1, 1),
                                       QDate(2100, 1, 1)))
        pickDate(*d);
}

// As with the date, no value returned means the moment and the loaded positions stay as they are.
void TransitScreen::openTimePicker()
{
    if (const auto t = daily::pickTime(this, QStringLiteral("Select time"), m_moment.time()))
        pickTime(*t);
}

} // namespace vt
