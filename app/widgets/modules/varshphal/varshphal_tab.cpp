/*
 * Runs the annual chart tab as a one-way loop: a user action changes m_state, recompute() casts
 * the chart when the age or the chart itself is new, and render() turns the state into a view with
 * varshphalTabView() and writes it into the widgets. Banner, age card, notice card and pills are
 * built once by the constructor and then only updated, while the section below them is made anew
 * through a slot that compares a text key. render() uses the widget pointers without checking
 * them, so the constructor creates them all before its first call. Whatever alters m_state has to
 * end in render(), or the page keeps showing the former state.
 */
#include "widgets/modules/varshphal/varshphal_tab.h"
#include "widgets/ttext.h"
#include "widgets/view_apply.h"

#include "scenes/varshphal_cards_scene.h"
#include "services/varshphal_service.h"
#include "utils/app_theme.h"
#include "widgets/rounded_backdrop.h"
#include "utils/clock.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/charts/chart_style_choice.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scene_panel.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"
#include "widgets/charts/varshphal_chart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace vt {

namespace {

// Used both between the parts of the page and between the cards inside a section, so the two gaps
// stay equal.
constexpr int kSectionSpacing = 14;

// The colours are QRgb values read with their alpha. The card is made without a parent; the layout
// the caller adds it to supplies one.
Card *card(QRgb fill = AppTheme::onPrimary, QRgb border = AppTheme::tileBorder, double width = 1)
{
    auto *c = new Card;
    c->fill(QColor::fromRgba(fill)).border(QColor::fromRgba(border), width).radius(AppTheme::radiusCard);
    return c;
}

// Top and bottom margins are 2 less than the sides: margin 16 gives 16, 14, 16, 14. The layout is
// installed on w itself, so w must not have one yet.
QVBoxLayout *column(QWidget *w, int margin = 16, int spacing = 8)
{
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(margin, margin - 2, margin, margin - 2);
    v->setSpacing(spacing);
    return v;
}

// The icon is drawn 4 px larger than the title text, so a 15 px title gets a 19 px icon. The title
// takes all the spare width, which pushes the optional right widget to the far edge.
QWidget *headingRow(const QString &icon, QRgb iconColor, const QString &title, int px = 16,
                    QRgb color = AppTheme::maroonText, QWidget *right = nullptr)
{
    auto [row, h] = bareRow(8);
    h->addWidget(icons::label(icon, px + 4, QColor::fromRgba(iconColor)));
    h->addWidget(ui::tlabel(title, {.px = px, .weight = 700, .color = color, .wrap = true}), 1);
    if (right)
        h->addWidget(right);
    return row;
}

// ------------------------------------------------------------ painted lists

// The painted lists' items with the named texts in the interface language.
template <typename T, typename... Field>
QList<T> translated(QList<T> items, Field T::*...fields)
{
    // The list came in by value, so the view's own list keeps its source texts. The fold runs once
    // per member pointer: with title, span and prediction given, those three fields of each item
    // are replaced and the rest are left alone.
    for (T &item : items)
        ((item.*fields = ui::tr(item.*fields)), ...);
    return items;
}

// The layout is a callback that gets a width and returns the scene for it, so it has to own
// whatever it draws from.
QWidget *paintedList(ScenePanel::Layout layout)
{
    auto *p = new ScenePanel(std::move(layout), 280);
    p->setObjectName(QStringLiteral("paintedList"));
    return p;
}

QWidget *sectionHead(const QString &title, const QString &line)
{
    auto [w, v] = bareColumn(4);
    v->addWidget(ui::tlabel(title, {.px = 17, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    v->addWidget(ui::tlabel(line, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    return w;
}

// The title is a label above the painted table, not a part of it. Callers pass a larger minWidth
// for tables that need more room, from 520 for the planets to 620 for the harsha bala.
QWidget *tableCard(const VarshphalTable &t, int minWidth)
{
    auto *c = card();
    QVBoxLayout *v = column(c, 14, 10);
    v->addWidget(ui::tlabel(t.title, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    v->addWidget(makePaintedTable(t, minWidth));
    return c;
}

QWidget *doctrineCard()
{
    auto *c = card(AppTheme::parchment, AppTheme::quoteBorder);
    QVBoxLayout *v = column(c, 18, 8);
    v->addWidget(headingRow(QStringLiteral("menu_book"), AppTheme::goldAntique,
                            QStringLiteral("The Tajika Doctrine of the Annual Solar Return"), 15));
    v->addWidget(ui::tlabel(
        QStringLiteral("The Tajika system joins the houses and signs of Vedic astrology with the mathematical rigour of "
                       "the Arabic and Persian astronomers. Each year begins at the solar return, the exact moment the "
                       "Sun comes back to the degree it held at birth; the chart of that moment is the chart of the "
                       "year. The progression of the muntha, the harsha bala of the planets, the appointment of the "
                       "Varshapati from the five office bearers and the evaluation of the sixteen yogas and sahams "
                       "together give a reasoned roadmap of the year ahead."),
        {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    return c;
}

} // namespace

// ------------------------------------------------------------ the tab

VarshphalTab::VarshphalTab(KundliResultPtr result, KundliInputPtr input, const Clock &clock, QWidget *parent)
    : VarshphalTab(ChartContext::of(std::move(input), std::move(result), clock), parent)
{
}

// m_clock is bound to the object behind context.clock, so that pointer must not be null and the
// clock has to outlive the tab.
VarshphalTab::VarshphalTab(const ChartContext &context, QWidget *parent)
    : QWidget(parent), m_result(context.result), m_input(context.input), m_birth(varshphalBirthMoment(context)),
      m_clock(*context.clock)
{
    setObjectName(QStringLiteral("varshphalTab"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("surface", "hub");
    m_state.selectedAge = varshphalAgeOr30(context);
    // May run before any widget exists because it touches only m_state and the generation counter;
    // render() may not.
    recompute();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{.margins = {16, 16, 16, 16}, .spacing = kSectionSpacing});
    outer->addWidget(page);
    QVBoxLayout *content = page->contentLayout();

    content->addWidget(buildBanner());

    // The age card stays while the rest is rebuilt, so a slider drag survives each step.
    m_ageCard = card();
    m_ageCard->setObjectName(QStringLiteral("ageCard"));
    QVBoxLayout *av = column(m_ageCard, 14, 8);
    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    // The heading and the badge start empty, since their texts depend on the age and are written
    // by render().
    m_ageHeading = ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText});
    top->addWidget(icons::label(QStringLiteral("calendar_month"), 20, AppTheme::color(AppTheme::amber)));
    top->addWidget(m_ageHeading, 1);
    m_minus = makeButton(ButtonKind::Secondary, QString(), u"remove");
    m_minus->setObjectName(QStringLiteral("ageMinus"));
    m_plus = makeButton(ButtonKind::Secondary, QString(), u"add");
    m_plus->setObjectName(QStringLiteral("agePlus"));
    m_ageBadge = ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter});
    m_ageBadge->setObjectName(QStringLiteral("ageBadge"));
    setBackdrop(m_ageBadge, {.fill = AppTheme::color(AppTheme::maroon), .radius = 12, .padding = {14, 4, 14, 4}});
    top->addWidget(m_minus);
    top->addWidget(m_ageBadge);
    top->addWidget(m_plus);
    av->addLayout(top);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->addWidget(ui::tlabel(QStringLiteral("Age 0"), {.px = 12, .weight = 600, .color = AppTheme::textMuted}));
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("ageSlider"));
    m_slider->setRange(0, VarshphalService::kMaxAge);
    // Qt's default page step is 10; with 1, a click in the groove or a page key moves by a single
    // year like the buttons do.
    m_slider->setPageStep(1);
    sliderRow->addWidget(m_slider, 1);
    // A fixed caption that is not derived from kMaxAge, so changing the slider's range means
    // changing this text as well.
    sliderRow->addWidget(ui::tlabel(QStringLiteral("Age 100"), {.px = 12, .weight = 600, .color = AppTheme::textMuted}));
    av->addLayout(sliderRow);
    content->addWidget(m_ageCard);
    // Both buttons go through updateAge(), which clamps, so a step beyond either end changes
    // nothing even before render() disables the button.
    connect(m_minus, &QPushButton::clicked, this, [this] { updateAge(m_state.selectedAge - 1); });
    connect(m_plus, &QPushButton::clicked, this, [this] { updateAge(m_state.selectedAge + 1); });
    // With Qt's default tracking this fires at every step of a drag, so the annual chart is cast
    // again for each age passed on the way.
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) { updateAge(v); });

    // Takes the place of pills and section when the age has no usable chart; render() decides
    // which of them is visible.
    m_problemCard = card(AppTheme::noticeFill, AppTheme::noticeBorder);
    m_problemCard->setObjectName(QStringLiteral("varshphalProblem"));
    QVBoxLayout *pv = column(m_problemCard, 18, 6);
    pv->addWidget(headingRow(QStringLiteral("info_outline"), AppTheme::noticeText,
                             QStringLiteral("No annual chart for this age"), 15, AppTheme::noticeText));
    m_problemTitle = ui::plainLabel(QString(), {.px = 13, .color = AppTheme::noticeText, .wrap = true});
    pv->addWidget(m_problemTitle);
    content->addWidget(m_problemCard);
    content->addWidget(buildPills());
    m_section = new PartSlot;
    content->addWidget(m_section);
    // Placed outside the slot, so it is built once and remains on the page even when the notice
    // replaces the section.
    content->addWidget(doctrineCard());
    content->addStretch(1);

    // The section's painted tables and lists take their texts when made: a new language makes it again.
    onLanguageSwitch(this, viewTranslation(), [this] {
        // The counter is a part of the section's key. Without the bump the key would be unchanged
        // and the painted texts would stay in the former language.
        ++m_language;
        render();
    });
    // Qt's default width before the first layout is below 950, so this render is a narrow one;
    // resizeEvent() renders again if the real width turns out wide.
    render();
}

// Casts the chart for the selected age and stores it in m_state without touching a widget, so
// callers follow it with render(). m_result, m_input, m_birth and the age must be up to date
// first. The problem text and the result are both stored, and varshphalTabView() gives the problem
// precedence.
void VarshphalTab::recompute()
{
    static const KundliInput noInput;
    static const KundliResult noResult;
    const KundliInput &in = m_input ? *m_input : noInput;
    const KundliResult &r = m_result ? *m_result : noResult;
    m_state.problem = VarshphalService::inputProblem(m_state.selectedAge, m_birth, r);
    // A new const object is made rather than the old one changed, because the chart widget shares
    // this pointer and may still be drawing the former result while its replacement is built.
    m_state.cachedResult = std::make_shared<const VarshphalResult>(
        VarshphalService::calculateVarshphal(m_state.selectedAge, m_birth, in, r));
    // A house picked in the former chart means nothing in the new one, so each cast starts without
    // a selection.
    m_state.selectedHouse.reset();
    // Marks the section's key as changed even when age, style and section look the same as before,
    // as after setChart() with another chart.
    ++m_resultGeneration;
}

// Keeps the selected age, section and style; the birth moment, the annual chart and the selected
// house are renewed.
void VarshphalTab::setChart(KundliResultPtr result, KundliInputPtr input)
{
    // Compares the pointers and not the contents: equal data in new objects is still cast again.
    // This has to come before the moves below.
    if (result == m_result && input == m_input)
        return;
    m_result = std::move(result);
    m_input = std::move(input);
    // recompute() reads m_birth, so the moment must be taken from the new chart before it runs.
    m_birth = varshphalBirthMoment(ChartContext::of(m_input, m_result, m_clock));
    recompute();
    render();
}

// Single entry for the slider and both buttons.
void VarshphalTab::updateAge(int age)
{
    // Clamping before the comparison turns a step past the end into no change: at age 0 the minus
    // button asks for -1, gets 0, and returns without a cast.
    age = varshphalClampAge(age);
    if (age == m_state.selectedAge)
        return;
    m_state.selectedAge = age;
    recompute();
    render();
}

// The key is stored unchecked. One that matches no pill shows the dasha section with no pill
// selected, because varshphalTabView() falls through to it. The cast chart stays as it is.
void VarshphalTab::selectSection(const QString &key)
{
    m_state.activeSubmodule = key;
    render();
}

// The style is a part of the section's key, so a change makes the section again, while the cast
// result is reused.
void VarshphalTab::setChartStyle(const QString &style)
{
    m_state.chartStyle = style;
    render();
}

// Called by the chart's tap handler. The house stays selected until another is tapped or
// recompute() clears it.
void VarshphalTab::selectHouse(int house)
{
    m_state.selectedHouse = house;
    render();
}

void VarshphalTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // m_wide holds the layout last rendered, so only crossing 950 px costs a render: going from
    // 940 to 960 triggers one, going on from 960 to 1200 none.
    if (isWide() != m_wide)
        render();
}

// Brings all widgets in line with m_state. It can be called at any time after construction and as
// often as needed, since it changes no choice of the user.
void VarshphalTab::render()
{
    // Set first, because renderBanner(), the section's key and buildSection() all read it.
    m_wide = isWide();
    // Read once, so the view's current dasha and the day in the key come from the same moment.
    const QDateTime now = m_clock.now();
    const VarshphalTabView v = varshphalTabView(m_state, m_wide, now);

    m_ageHeading->setText(ui::tr(v.ageHeading));
    m_ageBadge->setText(ui::tr(v.ageBadge));
    m_minus->setEnabled(v.canDecrease);
    m_plus->setEnabled(v.canIncrease);
    {
        // Keeps this programmatic move from coming back through valueChanged as if the user had
        // moved the slider.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(v.age);
    }
    m_slider->setToolTip(ui::tr(v.ageBadge));
    renderBanner(v);

    // An empty problem text is what marks the chart as usable.
    const bool usable = v.problem.isEmpty();
    m_problemCard->setVisible(!usable);
    m_problemTitle->setText(ui::tr(v.problem));
    m_pillBox->setVisible(usable);
    m_section->setVisible(usable);
    // The hidden pills and section keep their former contents. That does no harm: a later usable
    // chart has a higher generation, so its key differs and the section is made again.
    if (!usable)
        return;
    for (int i = 0; i < m_pills.size() && i < v.pills.size(); ++i) {
        // Qt reads a single & in a button text as a shortcut mark, so "5 Office Bearers & Bala"
        // needs it doubled to show one. The doubling comes after the translation to cover an & in
        // the translated text too.
        m_pills[i]->setText(ui::tr(v.pills[i].label).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // A click toggles a checkable button by itself, so clicking the open section's pill would
        // uncheck it; this line checks it again.
        m_pills[i]->setChecked(v.pills[i].selected);
    }
    // Lists what the section's look depends on, such as "2|0|yogas|North|0|1|" and the day, where
    // the 0 before the width flag means no selected house. Anything new that buildSection() reads
    // has to be added here, or a change of it leaves the old section standing. The day is included
    // because it can move the current dasha.
    const QString shown = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                              .arg(m_resultGeneration)
                              .arg(m_language)
                              .arg(v.section, m_state.chartStyle)
                              .arg(m_state.selectedHouse.value_or(0))
                              .arg(m_wide)
                              .arg(now.date().toString(Qt::ISODate));
    // The builder holds v by reference, so it has to run before render() returns.
    m_section->apply(shown, [this, &v](QWidget *parent) { return buildSection(v, parent); });
}

// Makes the banner with empty texts and keeps the pointers that renderBanner() fills. It may run
// only once, as a second call would append more tiles to the member lists.
QWidget *VarshphalTab::buildBanner()
{
    auto *banner = new Card;
    banner->setObjectName(QStringLiteral("varshphalBanner"));
    banner->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonDeep)).radius(AppTheme::radiusCard);
    QVBoxLayout *bv = column(banner, 18, 10);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(icons::label(QStringLiteral("wb_sunny"), 34, AppTheme::color(AppTheme::gold)), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = ui::plainLabel(QString(), {.px = 20, .weight = 700, .color = AppTheme::gold, .wrap = true});
    m_subtitle = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::goldCream, .wrap = true});
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    head->addLayout(titles, 1);
    bv->addLayout(head);
    m_tiles = new QWidget;
    auto *grid = new QGridLayout(m_tiles);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    // Four boxes for the four tiles of the view. The five lists below grow together, so one index
    // finds the box, icon, label, value and caption of the same tile.
    for (int i = 0; i < 4; ++i) {
        auto *tile = new Card;
        tile->fill(AppTheme::color(AppTheme::whiteWash)).border(AppTheme::color(AppTheme::goldEdge), 1).radius(12);
        tile->setObjectName(QStringLiteral("tile%1").arg(i));
        auto *tv = new QHBoxLayout(tile);
        tv->setContentsMargins(12, 10, 12, 10);
        tv->setSpacing(10);
        // Only reserves the icon's place; renderBanner() swaps in the pixmap and colour of the
        // tile.
        auto *icon = icons::label(QStringLiteral("wb_sunny"), 26, AppTheme::color(AppTheme::gold));
        tv->addWidget(icon, 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto *label = ui::plainLabel(QString(), {.px = 11, .weight = 600, .color = AppTheme::goldCream});
        // Values and captions wrap: a Tamil date or strength is longer than a quarter of a narrow page.
        auto *value = ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::onPrimary, .wrap = true});
        auto *caption = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::white80, .wrap = true});
        texts->addWidget(label);
        texts->addWidget(value);
        texts->addWidget(caption);
        tv->addLayout(texts, 1);
        m_tileBoxes << tile;
        m_tileIcons << icon;
        m_tileLabels << label;
        m_tileValues << value;
        m_tileCaptions << caption;
    }
    bv->addWidget(m_tiles);
    return banner;
}

void VarshphalTab::renderBanner(const VarshphalTabView &v)
{
    m_title->setText(ui::tr(v.title));
    m_subtitle->setText(ui::tr(v.subtitle));
    // A view with a problem has no tiles, so the grid disappears while title and subtitle stay.
    m_tiles->setVisible(!v.tiles.isEmpty());
    // The cast holds because buildBanner() gives m_tiles a QGridLayout; another layout type there
    // must be matched here.
    auto *grid = static_cast<QGridLayout *>(m_tiles->layout());
    // Tile 3 sits in row 0, column 3 when wide, and in row 1, column 1 when narrow.
    const int perRow = m_wide ? 4 : 2;
    for (int i = 0; i < m_tileBoxes.size() && i < v.tiles.size(); ++i) {
        const VarshphalTile &t = v.tiles[i];
        // Adding a widget that is already in the grid moves it, as Qt takes it out of its former
        // cell first, so the same boxes serve both arrangements.
        grid->addWidget(m_tileBoxes[i], i / perRow, i % perRow);
        m_tileIcons[i]->setPixmap(icons::pixmap(t.icon, QColor::fromRgba(t.accent), 26, 2.0));
        m_tileLabels[i]->setText(ui::tr(t.label));
        m_tileValues[i]->setText(ui::tr(t.value));
        m_tileCaptions[i]->setText(ui::tr(t.caption));
    }
}

// The chips are made in the order of varshphalPills(). render() pairs them with the view's pills
// by index, so both must keep that order.
QWidget *VarshphalTab::buildPills()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("varshphalPills"));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 2, 0, 2);
    h->setSpacing(8);
    const ChipColors colors{.fill = AppTheme::color(AppTheme::onPrimary), .text = AppTheme::color(AppTheme::maroonText),
                            .border = AppTheme::color(AppTheme::chipBorderWarm), .selectedFill = AppTheme::color(AppTheme::maroon),
                            .selectedText = AppTheme::color(AppTheme::onPrimary), .selectedBorder = AppTheme::color(AppTheme::gold)};
    // render() sets the labels (the yoga count) and the selection.
    for (const VarshphalPill &p : varshphalPills()) {
        auto *chip = new Chip(ui::tr(p.label), p.icon);
        chip->colors(colors).textSize(13, 600).padding(7, 14);
        chip->setObjectName(QStringLiteral("pill:") + p.key);
        chip->setCheckable(true);
        // A copy for the click handler, which lives as long as the chip and must not depend on the
        // loop variable.
        const QString key = p.key;
        connect(chip, &QPushButton::clicked, this, [this, key] { selectSection(key); });
        h->addWidget(chip);
        m_pills << chip;
    }
    h->addStretch(1);
    // The wrapper returned here is what render() shows or hides, not the inner row.
    m_pillBox = flowing(row); // the pills go on in lines in a narrow page
    return m_pillBox;
}

// Builds the one section named by v.section and reads only the fields varshphalTabView() filled
// for it; those of the other sections are empty. v lasts no longer than the render() call, so
// callbacks kept by the new widgets capture copies of what they need.
QWidget *VarshphalTab::buildSection(const VarshphalTabView &v, QWidget *parent)
{
    // Made under its slot: a finished section moved in was restyled widget by widget.
    auto *section = new QWidget(parent);
    section->setObjectName(QStringLiteral("section:") + v.section);
    auto *sv = new QVBoxLayout(section);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->setSpacing(kSectionSpacing);

    if (v.section == QLatin1String("overview")) {
        auto *chartCard = card();
        chartCard->setObjectName(QStringLiteral("chartContainer"));
        QVBoxLayout *cv = column(chartCard, 14, 10);
        cv->addWidget(headingRow(QStringLiteral("wb_sunny"), AppTheme::amber, v.chartHeading, 15));
        cv->addWidget(makeChartStyleChoice(m_state.chartStyle, [this](const QString &s) { setChartStyle(s); },
                                           {.withCaption = false}));
        VarshphalChartConfig cfg;
        // Shares the cast result instead of copying it, so choosing a style or a house rebuilds
        // the widget without a new cast.
        cfg.result = m_state.cachedResult;
        cfg.style = m_state.chartStyle;
        cfg.selectedHouse = m_state.selectedHouse;
        cfg.onHouseTap = [this](int house) { selectHouse(house); };
        auto *chart = new VarshphalChart(cfg);
        chart->setObjectName(QStringLiteral("annualChart"));
        cv->addWidget(chart, 0, Qt::AlignHCenter);
        // Matched by index to v.legend: muntha house, year lord, Varsha Lagna. A fourth legend
        // entry needs a fourth colour here, or the loop reads past the array.
        const QRgb dots[] = {AppTheme::danger, AppTheme::goldDeep, AppTheme::maroon};
        // The keys go on in lines in a narrow card.
        auto *legend = new WrapRow(chartCard, 14, WrapRow::Wrap::Flow);
        for (int i = 0; i < v.legend.size(); ++i) {
            const auto item = bareRow(5);
            auto *dot = new QLabel;
            dot->setFixedSize(10, 10);
            setBackdrop(dot, {.fill = AppTheme::color(dots[i]), .radius = 5});
            item.layout->addWidget(dot);
            item.layout->addWidget(ui::tlabel(v.legend[i], {.px = 12, .weight = 600, .color = AppTheme::textBody}));
            legend->add(item.widget);
        }
        cv->addWidget(legend);

        const VarshphalMunthaCard &m = v.muntha;
        // The warning flag alone picks fill, border, tone, icon and object name, so they cannot
        // contradict each other. Whoever looks the card up by name has to expect either name.
        auto *mc = card(m.warning ? AppTheme::errorFill : AppTheme::successFill,
                        m.warning ? AppTheme::errorBorder : AppTheme::successBorder);
        mc->setObjectName(m.warning ? QStringLiteral("munthaWarning") : QStringLiteral("munthaFavourable"));
        QVBoxLayout *mv = column(mc, 16, 8);
        const QRgb tone = m.warning ? AppTheme::danger : AppTheme::successDeep;
        auto *tag = ui::tlabel(m.tag, {.px = 11, .weight = 700, .color = AppTheme::onPrimary});
        setBackdrop(tag, {.fill = AppTheme::color(tone), .radius = 9, .padding = {13, 2, 13, 2}});
        mv->addWidget(headingRow(m.warning ? QStringLiteral("warning") : QStringLiteral("check_circle"), tone, m.title, 15,
                                 tone, tag));
        mv->addWidget(ui::tlabel(m.reading, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
        mv->addWidget(ui::tlabel(m.lordLine, {.px = 13, .weight = 600, .color = AppTheme::maroonText}));
        mv->addWidget(ui::tlabel(m.natalLine, {.px = 13, .weight = 600, .color = AppTheme::maroonText}));

        QWidget *table = tableCard(v.planets, 520);
        // The cards are the same in both layouts; only their arrangement differs.
        if (m_wide) {
            auto [right, rv] = bareColumn();
            rv->setSpacing(kSectionSpacing);
            rv->addWidget(mc);
            rv->addWidget(table);
            rv->addStretch(1);
            auto *row = new QHBoxLayout;
            row->setSpacing(kSectionSpacing);
            // The stretches 5 and 6 share the width: of 1100 px, 500 go to the chart and 600 to
            // the right column if the minimum widths allow it. The top alignment keeps the chart
            // card from stretching to the height of the longer column.
            row->addWidget(chartCard, 5, Qt::AlignTop);
            row->addWidget(right, 6);
            sv->addLayout(row);
        } else {
            sv->addWidget(chartCard);
            sv->addWidget(mc);
            sv->addWidget(table);
        }
    } else if (v.section == QLatin1String("panchadhikari")) {
        auto *lord = card(AppTheme::highlightFill, AppTheme::highlightBorder);
        QVBoxLayout *lv = column(lord, 16, 6);
        lv->addWidget(headingRow(QStringLiteral("emoji_events"), AppTheme::goldAntique, v.yearLordTitle, 17));
        lv->addWidget(ui::tlabel(v.yearLordReason, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
        sv->addWidget(lord);
        sv->addWidget(tableCard(v.bearers, 600));
        sv->addWidget(tableCard(v.harsha, 620));
    } else if (v.section == QLatin1String("yogas")) {
        sv->addWidget(sectionHead(QStringLiteral("16 Classical Tajika Yogas Scanner (षोडश ताजिक योग)"),
                                  QStringLiteral("Tajika Yogas evaluate interaction of planetary lights (Deeptamsha orbs) "
                                                 "and mutual aspects to reveal events occurring within this annual solar cycle.")));
        // Painted texts are not labels, so they are translated here, before the scene gets them.
        // The "#1" badge is left as it is.
        const QList<VarshphalYogaCard> cards = translated(v.yogas, &VarshphalYogaCard::status, &VarshphalYogaCard::title,
                                                          &VarshphalYogaCard::definition, &VarshphalYogaCard::result);
        // The list is captured by value because the panel can ask for the scene again at a new
        // width, long after this function has returned.
        sv->addWidget(paintedList([cards](double w) { return varshphalYogaCardsScene(cards, w); }));
    } else if (v.section == QLatin1String("sahams")) {
        sv->addWidget(sectionHead(QStringLiteral("16 Classical Tajika Sahams (संवेदनशील सहम)"),
                                  QStringLiteral("Sahams are mathematically calculated sensitive Arabic/Tajika energy points "
                                                 "that reveal precise focal dimensions of human experience in this solar year.")));
        const QList<VarshphalSahamCard> cards =
            translated(v.sahams, &VarshphalSahamCard::title, &VarshphalSahamCard::signification, &VarshphalSahamCard::place,
                       &VarshphalSahamCard::lord, &VarshphalSahamCard::reading);
        // The wide flag is frozen with the scene; crossing the limit changes the key and brings a
        // new section with the new value.
        sv->addWidget(paintedList([cards, wide = m_wide](double w) { return varshphalSahamCardsScene(cards, w, wide); }));
    } else {
        // Reached for "dashas", the only other section name the view produces.
        sv->addWidget(sectionHead(QStringLiteral("Annual Mudda Dasha Timeline (मुद्दा दशा - 365 दिन चक्र)"),
                                  QStringLiteral("Vimshottari Dasha system condensed into the exact 365.25 days of the solar "
                                                 "year, delineating month-by-month destiny unfoldment.")));
        const QList<VarshphalDashaRow> rows =
            translated(v.dashas, &VarshphalDashaRow::title, &VarshphalDashaRow::span, &VarshphalDashaRow::prediction);
        // The mark for the running period is translated here too and handed to the scene as
        // finished text.
        sv->addWidget(paintedList([rows, current = ui::tr(QStringLiteral("CURRENT"))](double w) {
            return varshphalDashaRowsScene(rows, w, current);
        }));
    }
    return section;
}

} // namespace vt
