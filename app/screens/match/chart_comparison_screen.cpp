/*
 * Shows two birth charts against each other and lets the user change either one, by swapping them,
 * from the open tabs, from the vault or from a list of well-known people. The setters store a
 * choice and call render(), which describes each part by a text key, so that a part is made again
 * when its key changes. A new or swapped chart goes through sidesChanged(), which drops the stored
 * findings before drawing; the tab builders then ask vedic(), medical(), lalKitab() or varga() for
 * them, and these run an engine on the first request. Texts that outlive a language switch are set
 * through closures that can be run again.
 */
#include "screens/match/chart_comparison_screen.h"

#include "widgets/follow_text.h"
#include "screens/match/mode_segments.h"
#include "screens/saved_charts_screen.h"

#include "services/app_services.h"
#include "services/assets.h"
#include "services/chart_comparison.h"
#include "services/chart_workspace_service.h"
#include "services/local_kundli_calculator.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/astro_varga_analysis_engine.h"
#include "utils/birth_form_rules.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/chip.h"
#include "widgets/material_icons.h"
#include "widgets/card.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/header_band.h"
#include "widgets/layout_util.h"
#include "widgets/navigation_stack.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace vt {

namespace {

// The label is UTF-8 text in English; modeLabels() decodes and translates it.
struct ModeButton {
    ComparisonMode mode;
    const char *label;
};
// The position in this table is the segment index. A click on segment i sets kModes[i].mode, and
// render() searches the table the other way to mark the segment of the current mode, so labels and
// modes must keep one order.
constexpr ModeButton kModes[3] = {{ComparisonMode::Vedic, "Vedic (D1–D60 & AL)"},
                                  {ComparisonMode::Medical, "Medical Astrology"},
                                  {ComparisonMode::LalKitab, "Lal Kitab Teva"}};

// The chart styles of the app bar's menu and of the dual-chart tool strip.
const std::array<std::pair<const char *, const char *>, 3> &chartStyles() {
    // The keys are string literals and the table is static, so the pointers that the menu's
    // handlers keep stay valid for the life of the program.
    static const std::array<std::pair<const char *, const char *>, 3> s{
        {{"North", "North Indian"}, {"South", "South Indian"}, {"Bengali", "Bengali / East Indian"}}};
    return s;
}

// Translates at the moment of the call and keeps nothing, so the labels have to be asked for again
// and handed to the segments after a change of language. The decoding from UTF-8 matters because
// of the dash in "D1–D60".
QStringList modeLabels() {
    QStringList l;
    for (const ModeButton &m : kModes) l << ui::tr(QString::fromUtf8(m.label));
    return l;
}

// Gives the English line under the title, which render() decodes from UTF-8 and translates.
const char *modeSubtitle(ComparisonMode m) {
    switch (m) {
    case ComparisonMode::Vedic: return "Vedic (D1–D60 & Arudha Lagna)";
    case ComparisonMode::Medical: return "Medical Astrology (Tri-Dosha & Kalpurush)";
    case ComparisonMode::LalKitab: return "Lal Kitab System (Teva, Soya Ghar & Takkar)";
    }
    // Reached just for a value outside the enumerators handled above; render() then shows an empty
    // subtitle.
    return "";
}

// The card has no parent yet. The layout it is added to adopts it, so a caller must add it to one.
Card *box(QRgb fill, QRgb border) {
    auto *c = new Card;
    c->fill(AppTheme::color(fill)).border(AppTheme::color(border), 1.1).radius(12);
    return c;
}

// The "selected" mark is fixed when the button is made. A change of selection therefore needs new
// buttons, which is why the keys in render() contain the tab, the division and the style. With
// translate off, the text is shown as given, as for the division keys "D1" or "D9".
QPushButton *choice(const QString &text, bool on, bool translate = true) {
    auto *b = makeButton(on ? ButtonKind::Primary : ButtonKind::Secondary, QString());
    followText(b, [text, translate] { return translate ? ui::tr(text) : text; });
    b->setProperty("selected", on);
    return b;
}

// A sample pair for a workspace with fewer than two open charts; not real people.
KundliInput sampleB() {
    // The name stays in English here, because shownName() translates it for display through the
    // sample mark set by the constructor.
    KundliInput in;
    in.name = QStringLiteral("Sample Chart B");
    in.dob = QStringLiteral("1988-06-22");
    in.tob = QStringLiteral("09:15");
    in.place = QStringLiteral("Kolkata, West Bengal, India");
    in.latitude = 22.5726;
    in.longitude = 88.3639;
    in.gender = QStringLiteral("Male");
    in.timezone = 5.5;
    in.timezoneName = QStringLiteral("UTC+05:30 (IST)");
    return in;
}

// Runs the whole calculation before it returns, so the caller waits for it. The result is shared
// and const, so it can be handed around without anyone changing it.
KundliResultPtr computed(const KundliInput &in) {
    return std::make_shared<const KundliResult>(LocalKundliCalculator::calculateForInput(in));
}

} // namespace

// The order is the tab index that buildBody() switches on. The upper bound in setTab() and the
// five columns in render() rest on the same count and must change with this list.
QStringList ChartComparisonScreen::tabTitles() {
    return {QStringLiteral("Dual Charts & Metrics"), QStringLiteral("Similarities & Harmonies"),
            QStringLiteral("Dissimilarities & Contrasts"), QStringLiteral("Comparative Matrix"),
            QStringLiteral("Research Dossier")};
}

// Builds the frame that stays for the life of the screen, then fills both sides, and calls
// render() last. render() uses the subtitle label, the mode segments, the tab bar, both slots and
// both sides' results without checking them, so all of them have to exist by then.
ChartComparisonScreen::ChartComparisonScreen(const AppServices &services, ComparisonMode mode, QWidget *parent)
    : QWidget(parent), m_services(services), m_mode(mode) {
    setObjectName(QStringLiteral("ChartComparisonScreen"));
    QVBoxLayout *outer = filledColumn(this, AppTheme::color(AppTheme::hubBg));
    auto *band = new HeaderBand(HeaderBand::Look{});
    auto *bl = new QVBoxLayout(band);
    bl->setContentsMargins(12, 10, 16, 10);
    bl->setSpacing(8);
    auto *top = new QHBoxLayout;
    auto *back = makeButton(ButtonKind::Text, QString(), u"arrow_back");
    keepText([back] { back->setToolTip(ui::tr(QStringLiteral("Go Back"))); });
    connect(back, &QPushButton::clicked, this, [this] {
        NavigationStack::backFrom(this);
    });
    top->addWidget(back);
    auto *titles = new QVBoxLayout;
    titles->addWidget(ui::tlabel(QStringLiteral("Chart Comparison & Research Hub"),
                                 {.px = 19, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1}));
    auto *sub = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::goldPale, .maxLines = 1});
    // render() looks the label up by this name and uses the answer unchecked, so the two names
    // must agree.
    sub->setObjectName(QStringLiteral("comparisonMode"));
    titles->addWidget(sub);
    top->addLayout(titles, 1);
    auto *styleMenuButton = new QToolButton;
    styleMenuButton->setObjectName(QStringLiteral("comparisonStyleMenu"));
    styleMenuButton->setIcon(icons::icon(u"grid_view", AppTheme::color(AppTheme::goldPale), 24));
    styleMenuButton->setToolTip(QStringLiteral("Chart Style / चक्र प्रारूप"));
    styleMenuButton->setPopupMode(QToolButton::InstantPopup);
    styleMenuButton->setAutoRaise(true);
    auto *styleMenu = new QMenu(styleMenuButton);
    for (const auto &[key, label] : chartStyles()) {
        QAction *a = styleMenu->addAction(QString());
        keepText([a, english = QString::fromLatin1(label)] { a->setText(ui::tr(english)); });
        a->setData(QString::fromLatin1(key));
        // Gives the handler a plain variable to capture in place of the structured binding.
        const char *k = key;
        connect(a, &QAction::triggered, this, [this, k] { setChartStyle(QString::fromLatin1(k)); });
    }
    styleMenuButton->setMenu(styleMenu);
    top->addWidget(styleMenuButton);
    auto *swap = makeButton(ButtonKind::Secondary, QString(), u"swap_horiz");
    swap->setObjectName(QStringLiteral("comparisonSwap"));
    keepText([swap] { swap->setToolTip(ui::tr(QStringLiteral("Swap Charts / चार्ट बदलें"))); });
    connect(swap, &QPushButton::clicked, this, &ChartComparisonScreen::swapCharts);
    top->addWidget(swap);
    bl->addLayout(top);
    m_modes = new ModeSegments;
    m_modes->setObjectName(QStringLiteral("comparisonModes"));
    m_modes->setCurrent(0);
    connect(m_modes, &ModeSegments::chosen, this, [this](int i) { setMode(kModes[i].mode); });
    bl->addWidget(m_modes);
    m_tabBar = new QWidget;
    // Installs itself as the layout of m_tabBar. render() casts that layout back to QGridLayout
    // without a check, so the type must stay.
    new QGridLayout(m_tabBar);
    m_tabBar->layout()->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(m_tabBar);
    outer->addWidget(band);
    m_page = new ScrollPage({.margins = {16, 14, 16, 24}, .maxContentWidth = 1200, .spacing = 12});
    // Parts are made in the page, so that none is restyled when it moves in.
    m_tiles = new PartSlot(m_page->contentWidget());
    m_body = new PartSlot(m_page->contentWidget());
    m_page->contentLayout()->addWidget(m_tiles);
    m_page->contentLayout()->addWidget(m_body);
    // Takes up the spare height, so that short content stays at the top of the page.
    m_page->contentLayout()->addStretch(1);
    outer->addWidget(m_page, 1);

    // Chart A and B: the first two open charts, else samples.
    const QList<OpenChartTabPtr> tabs = services.workspace ? services.workspace->tabs() : QList<OpenChartTabPtr>{};
    // Each side is decided by itself: with one open chart, A is that chart and B is a sample. A
    // tab that lacks its input or its result counts as absent. The input is copied, so later edits
    // to the tab do not reach this screen.
    if (!tabs.isEmpty() && tabs[0]->input && tabs[0]->result) {
        m_a = {*tabs[0]->input, tabs[0]->result};
    } else {
        m_a.input = ChartWorkspaceService::sampleInput();
        m_a.result = computed(m_a.input);
    }
    if (tabs.size() > 1 && tabs[1]->input && tabs[1]->result) {
        m_b = {*tabs[1]->input, tabs[1]->result};
    } else {
        m_b.input = sampleB();
        m_b.result = computed(m_b.input);
        // Makes shownName() pass the name through the translation; the name of a real chart is
        // shown as it was entered.
        m_b.sample = true;
    }
    m_modes->setLabels(modeLabels());
    // A change of language makes no part again: the texts say themselves
    // again (translating labels, followText); the tab bar may need two rows.
    onLanguageSwitch(this, viewTranslation(), [this] { // the service the texts come from
        // The const view keeps the loop from detaching the shared list, which would copy all the
        // stored closures.
        for (const auto &set : std::as_const(m_retexts)) set();
        m_modes->setLabels(modeLabels());
        // Needed here for the subtitle, which render() sets directly, and for a South chart with a
        // sample's name, whose key contains the language. The width check follows, since
        // translated tab titles have new least widths.
        render();
        fitTabBar(width());
    });
    render();
    // Started without waiting: the screen is usable at once, and the list arrives later.
    if (services.assets) loadFamous();
}

// The screen can be closed while the list loads, so the guarded pointer is taken before the wait
// and tested after it. No member may be touched after the co_await without that test. The services
// are read before the wait, while the screen still exists.
QCoro::Task<void> ChartComparisonScreen::loadFamous() {
    QPointer<ChartComparisonScreen> self(this);
    QList<FamousPerson> people = co_await FamousPeopleService::getOrLoadFamousPeople(m_services.assets);
    if (self) m_famous = std::move(people);
}

// Calculates the chart anew from the person's birth data, then takes the same way as any other
// choice through setSide().
void ChartComparisonScreen::pickFamous(int side, const FamousPerson &person) {
    const KundliInput in = FamousPeopleService::inputFor(person);
    setSide(side, in, computed(in));
}

void ChartComparisonScreen::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    fitTabBar(e->size().width());
}

// Reads the side and the language at the moment of the call. Closures that call it again after a
// language switch therefore show a sample's name in the new language.
QString ChartComparisonScreen::shownName(int i) const {
    const Side &s = side(i);
    return s.sample ? ui::tr(s.input.name) : s.input.name;
}

// Decides between one row of tabs and two columns. It adds up the least widths of all the tab
// buttons however they are laid out at present, so the limit does not jump when the layout
// changes. Five tabs of 230 with a spacing of 6 give 28 + 5 × 236 = 1208, so a width of 1200 is
// narrow; five tabs of 150 give 808, and the floor of 1100 decides.
void ChartComparisonScreen::fitTabBar(int width) {
    // Above the least width of the one-row tab bar, so that a window can always shrink into the narrow build
    // (long tab names in some languages need more than 1100).
    int oneRow = 12 + 16; // the band's margins
    // A grid reports a spacing of -1 when its horizontal and vertical spacings differ, hence the
    // lower bound of 0 in the sum.
    QLayout *tabs = m_tabBar->layout();
    for (int i = 0; i < tabs->count(); ++i)
        oneRow += tabs->itemAt(i)->minimumSize().width() + std::max(0, tabs->spacing());
    const bool narrow = width < std::max(1100, oneRow);
    // Resize events come in quick succession while a window is dragged; drawing is worth it just
    // when the limit is crossed.
    if (narrow == m_narrow) return;
    m_narrow = narrow;
    render();
}

// Mode, tab, division and style leave the stored findings alone, since those depend on the two
// charts and not on what is being shown.
void ChartComparisonScreen::setMode(ComparisonMode mode) { m_mode = mode; render(); }
// An index outside 0 to 4 is ignored and the current tab stays.
void ChartComparisonScreen::setTab(int tab) { if (tab >= 0 && tab < 5) { m_tab = tab; render(); } }
void ChartComparisonScreen::setDivision(const QString &key) { m_division = key; render(); }
void ChartComparisonScreen::setChartStyle(const QString &style) { m_style = style; render(); }
// The whole side moves, its sample mark included. The stored findings are dropped as well, because
// they tell A from B: the rows of the matrix have separate fields for each.
void ChartComparisonScreen::swapCharts() { std::swap(m_a, m_b); sidesChanged(); }

// Side 0 is A and any other value is B. The result must not be null, because the tiles and the
// engines use it unchecked. Assigning the whole side also puts the sample mark back to its
// default, so a chosen chart does not keep the mark of the sample it replaces.
void ChartComparisonScreen::setSide(int side, const KundliInput &input, KundliResultPtr result) {
    (side == 0 ? m_a : m_b) = {input, std::move(result)};
    sidesChanged();
}

void ChartComparisonScreen::sidesChanged() {
    // The serial is part of the keys of the tiles and of the body, so both are made again even if
    // the new chart has the same name and date as the old one. The findings go before render(),
    // because the tab builders read them.
    ++m_sidesSerial;
    m_vedic.reset();
    m_medical.reset();
    m_lalKitab.reset();
    for (auto &v : m_vargas) v.clear();
    render();
}

// Compares on the first request and keeps the findings until sidesChanged(), so that tabs and
// language switches share one run. The reference is good until then. The counter goes up for real
// engine runs, not for answers from the store.
const VedicComparisonResult &ChartComparisonScreen::vedic() {
    if (!m_vedic) {
        ++m_comparisonRuns;
        m_vedic = ChartComparisonEngine::compareVedic(*m_a.result, m_a.input, *m_b.result, m_b.input);
    }
    return *m_vedic;
}

// Works as vedic() does, with a store of its own, so going back and forth between modes repeats no
// comparison for the same pair.
const MedicalComparisonResult &ChartComparisonScreen::medical() {
    if (!m_medical) {
        ++m_comparisonRuns;
        m_medical = ChartComparisonEngine::compareMedical(*m_a.result, m_a.input, *m_b.result, m_b.input);
    }
    return *m_medical;
}

const LalKitabComparisonResult &ChartComparisonScreen::lalKitab() {
    if (!m_lalKitab) {
        ++m_comparisonRuns;
        m_lalKitab = ChartComparisonEngine::compareLalKitab(*m_a.result, m_a.input, *m_b.result, m_b.input);
    }
    return *m_lalKitab;
}

// Keeps the analyses per side and per division, so going from D9 to D60 and back analyses each
// once. The index must be 0 or 1. The reference points into the store: use it up before asking for
// another division or changing a chart.
const VargaAnalysisResult &ChartComparisonScreen::varga(int i, const QString &division) {
    auto &cache = m_vargas[size_t(i)];
    auto it = cache.find(division);
    if (it == cache.end()) it = cache.insert(division, AstroVargaAnalysisEngine::analyzeVarga(*side(i).result, division));
    return *it;
}

// Runs the setter at once and again at each language switch. The list is not pruned, so a setter
// may capture just widgets that live as long as the screen, such as those in the header band;
// parts that are made again use followText() instead.
void ChartComparisonScreen::keepText(std::function<void()> set) {
    set();
    m_retexts.append(std::move(set));
}

// Turns a stored record into an input and calculates it. The form may be a nested object or a JSON
// text; for a text the first reading gives an empty object, and the second parses it. A record
// whose form has no date leaves the side as it was.
void ChartComparisonScreen::pickSavedRecord(int side, const QJsonObject &record) {
    QJsonObject form = record.value(QLatin1String("form_data")).toObject();
    if (record.value(QLatin1String("form_data")).isString())
        form = QJsonDocument::fromJson(record.value(QLatin1String("form_data")).toString().toUtf8()).object();
    const birthform::StoredFill f = birthform::fillFromStored(form);
    KundliInput in;
    // The form's own name comes first, then the record's title, then "Profile".
    in.name = !f.name.isEmpty() ? f.name : birthform::textOf(record.value(QLatin1String("title")), QStringLiteral("Profile"));
    // Pads with zeros to the form the other inputs use: year 1988, month 6, day 2 become
    // "1988-06-02". Without a date the text stays empty, which the check further down relies on.
    if (f.date) in.dob = QStringLiteral("%1-%2-%3").arg(f.date->year, 4, 10, QLatin1Char('0')).arg(f.date->month, 2, 10, QLatin1Char('0')).arg(f.date->day, 2, 10, QLatin1Char('0'));
    // Without a stored time the chart is calculated for 12:00. Otherwise hour and minute are
    // padded to two digits each, so hour 9 and minute 5 give "09:05".
    const int h24 = f.dial ? birthform::hour24Of(*f.dial) : 12;
    in.tob = QStringLiteral("%1:%2").arg(h24, 2, 10, QLatin1Char('0')).arg(f.dial ? f.dial->minute : 0, 2, 10, QLatin1Char('0'));
    in.place = f.place;
    in.latitude = f.latitude.value_or(0);
    in.longitude = f.longitude.value_or(0);
    in.gender = f.gender;
    // The record's own zone (or the zone of its place), never the computer's.
    in.timezone = f.zone.value_or(5.5);
    in.timezoneName = f.zoneName;
    if (in.dob.isEmpty()) return; // nothing to compute from
    setSide(side, in, computed(in));
}

// Opens the sheet that offers the sources of a chart for one side. It ends once the sheet is
// shown; the choice itself comes later through the handlers, each of which closes the sheet first
// and then checks that the screen still exists.
QCoro::Task<void> ChartComparisonScreen::pickChartFor(int side) {
    QPointer<ChartComparisonScreen> self(this);
    // The archive is at hand before the choice is shown.
    if (m_services.assets) {
        QList<FamousPerson> people = co_await FamousPeopleService::getOrLoadFamousPeople(m_services.assets);
        // Everything below uses members, so a screen closed during the wait has to end the work
        // here.
        if (!self) co_return;
        m_famous = std::move(people);
    }
    // From here on the name box means this card and hides the helper function box() of the same
    // name.
    auto *box = new Card; // the sheet paints its own ground
    box->fill(AppTheme::color(AppTheme::tileFill)).radius(16);
    box->setObjectName(QStringLiteral("comparisonPicker"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(18, 14, 18, 18);
    v->setSpacing(10);
    v->addWidget(ui::tlabel(side == 0 ? QStringLiteral("Select Chart A (Reference)") : QStringLiteral("Select Chart B (Target)"),
                            {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
    const QList<OpenChartTabPtr> tabs = m_services.workspace ? m_services.workspace->tabs() : QList<OpenChartTabPtr>{};
    if (!tabs.isEmpty()) {
        v->addWidget(ui::tlabel(QStringLiteral("Currently Open Workspace Tabs:"),
                                {.px = 13, .weight = 600, .color = AppTheme::textMuted}));
        auto *chips = new QWidget;
        auto *grid = new QGridLayout(chips);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(8);
        int n = 0;
        for (const OpenChartTabPtr &t : tabs) {
            // Tabs without an input or a result cannot be compared. The counter n rises just for
            // the chips that are shown, so skipped tabs leave no holes in the grid.
            if (!t->input || !t->result) continue;
            const bool female = t->input->gender.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0;
            auto *chip = new Chip((female ? QStringLiteral("♀ ") : QStringLiteral("♂ ")) + t->title);
            chip->setObjectName(QStringLiteral("comparisonPickTab"));
            // The tab pointer is captured by value, since the list it comes from is gone when the
            // chip is clicked.
            connect(chip, &QPushButton::clicked, this, [self, box, side, t] {
                ModalOverlay::closeFor(box);
                if (self) self->setSide(side, *t->input, t->result);
            });
            // Three chips to a row: the fifth chip has n = 4 and lands in row 1, column 1.
            grid->addWidget(chip, n / 3, n % 3);
            ++n;
        }
        v->addWidget(chips);
    }
    // Captures the layout by reference, which is sound because the helper is used just while the
    // sheet is being built. The text arrives already translated and stays in that language until
    // the sheet is opened again.
    const auto entry = [&](QStringView icon, const QString &text, const QString &name) {
        auto *b = makeButton(ButtonKind::Secondary, text, icon);
        b->setObjectName(name);
        b->setMinimumHeight(44);
        b->setProperty("textAlign", "left"); // a rule of the application sheet
        v->addWidget(b);
        return b;
    };
    QPushButton *vault = entry(u"folder_open", ui::tr(QStringLiteral("Browse Client Vault / Saved Kundlis")),
                               QStringLiteral("comparisonPickVault"));
    connect(vault, &QPushButton::clicked, this, [self, box, side] {
        ModalOverlay::closeFor(box);
        if (self) self->pickFromVault(side);
    });
    // Without a loaded list the entry is left out, so the picker for well-known people does not
    // open from here empty.
    if (!m_famous.isEmpty()) {
        // Three surnames of the archive itself, as examples of who is in it.
        QStringList surnames;
        for (const FamousPerson &p : m_famous) {
            // Takes the text after the last space; a name of one word gives itself. Repeats and
            // empty results are skipped, and the loop stops at three different ones.
            const QString last = p.name.section(QLatin1Char(' '), -1).trimmed();
            if (!last.isEmpty() && !surnames.contains(last)) surnames << last;
            if (surnames.size() == 3) break;
        }
        QPushButton *famous = entry(u"stars", ui::tr(QStringLiteral("Select Famous Personality")) + QStringLiteral(" (") +
                                                  surnames.join(QStringLiteral(", ")) + QStringLiteral("…)"),
                                    QStringLiteral("comparisonPickFamous"));
        connect(famous, &QPushButton::clicked, this, [self, box, side] {
            ModalOverlay::closeFor(box);
            if (self) self->openFamousPicker(side);
        });
    }
    v->addStretch(1);
    showBottomSheet(this, box, 0.7, 720);
}

void ChartComparisonScreen::pickFromVault(int side) {
    QPointer<ChartComparisonScreen> self(this);
    // The coroutine takes the pointer and the side as parameters, not as captures. Parameters are
    // copied into the coroutine's frame, while captures would sit in this temporary lambda, which
    // is destroyed at the end of the statement, before the picker answers.
    [](QPointer<ChartComparisonScreen> self, int side) -> QCoro::Task<void> {
        // An empty answer changes nothing, and neither does a screen that was closed in the
        // meantime.
        const std::optional<QJsonObject> record = co_await SavedChartsScreen::pick(self);
        // The picker's new-chart answer names no chart: nothing changes.
        if (self && record && record->value(QLatin1String("action")).toString() != QLatin1String("new_form"))
            self->pickSavedRecord(side, *record);
    }(self, side);
}

// Lists the people in a scrolling dialog. Each row keeps its own copy of the person, because the
// local list ends with this method while the dialog stays open.
void ChartComparisonScreen::openFamousPicker(int side) {
    const QList<FamousPerson> people = famousChoices();
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::tileFill)).border(AppTheme::color(AppTheme::goldDeep), 1.2).radius(16);
    card->setObjectName(QStringLiteral("famousPicker"));
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(16, 14, 16, 14);
    v->addWidget(ui::tlabel(QStringLiteral("Select Personality"), {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto [list, lv] = bareColumn(4);
    QPointer<ChartComparisonScreen> self(this);
    for (const FamousPerson &p : people) {
        auto *row = new Card;
        row->fill(AppTheme::color(AppTheme::surface)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(10);
        row->clickable();
        row->setObjectName(QStringLiteral("famousRow"));
        auto *rl = new QVBoxLayout(row);
        rl->setContentsMargins(12, 8, 12, 8);
        rl->setSpacing(2);
        rl->addWidget(ui::plainLabel(p.name, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}));
        rl->addWidget(ui::plainLabel(p.displayDate + QStringLiteral(" · ") + p.place,
                                     {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
        connect(row, &Card::clicked, this, [self, card, side, p] {
            ModalOverlay::closeFor(card);
            if (self) self->pickFamous(side, p);
        });
        lv->addWidget(row);
    }
    lv->addStretch(1);
    scroll->setWidget(list);
    v->addWidget(scroll, 1);
    // Centres the card and shrinks it with the window. A window of 1000 × 800 gives 460 × 560 at
    // (270, 120); one of 400 × 500 gives 376 × 460 at (12, 20).
    showDialog(this, card, [](QSize win, QSize) {
        const int w = std::min(460, win.width() - 24);
        const int h = std::min(560, win.height() - 40);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
}

// Shows one side as a card that opens the picker for that side. Date and ascendant are captured as
// values, which is enough because a change of charts makes new tiles; the closures just translate
// them again.
QWidget *ChartComparisonScreen::profileTile(int i) {
    const Side &s = side(i);
    auto *c = box(AppTheme::tileFill, i == 0 ? AppTheme::goldDeep : AppTheme::matchRose);
    c->setObjectName(QStringLiteral("comparisonTile%1").arg(i));
    c->clickable();
    connect(c, &Card::clicked, this, [this, i] { pickChartFor(i); });
    auto *l = new QVBoxLayout(c);
    l->setContentsMargins(12, 8, 12, 8);
    const bool female = s.input.gender.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0;
    l->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::textMuted}), [female, i] {
        return (female ? QStringLiteral("♀ ") : QStringLiteral("♂ ")) +
               ui::tr(i == 0 ? QStringLiteral("Chart A (Ref)") : QStringLiteral("Chart B (Target)")) + QStringLiteral("  ▾");
    }));
    l->addWidget(followText(ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}),
                            [this, i] { return shownName(i); }));
    l->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}),
                            [dob = s.input.dob, asc = s.result->ascendantSign] {
                                return dob + QStringLiteral(" · ") + ui::tr(QStringLiteral("Lagna")) + QStringLiteral(": ") +
                                       ui::tr(asc);
                            }));
    return c;
}

// Brings the screen in line with the current state and can be called at any time after
// construction. The subtitle and the mode mark are set on each call, while the tab bar, the tiles
// and the body depend on their keys.
void ChartComparisonScreen::render() {
    findChild<QLabel *>(QStringLiteral("comparisonMode"))->setText(ui::tr(QString::fromUtf8(modeSubtitle(m_mode))));
    for (int k = 0; k < 3; ++k)
        if (kModes[k].mode == m_mode) m_modes->setCurrent(k);
    // Tab 2 in the wide build gives "2/0". The same key means the same buttons, whose texts follow
    // the language by themselves, so they are left alone.
    const QString tabKey = QStringLiteral("%1/%2").arg(m_tab).arg(m_narrow);
    if (tabKey != m_tabKey) {
        m_tabKey = tabKey;
        clearLayout(m_tabBar->layout());
        const QStringList t = tabTitles();
        for (int k = 0; k < t.size(); ++k) {
            auto *b = choice(t[k], k == m_tab);
            b->setObjectName(QStringLiteral("comparisonTab%1").arg(k));
            connect(b, &QPushButton::clicked, this, [this, k] { setTab(k); });
            // In the narrow build the fifth tab, k = 4, goes to row 2, column 0; in the wide build
            // all five stand in row 0.
            const int columns = m_narrow ? 2 : 5;
            static_cast<QGridLayout *>(m_tabBar->layout())->addWidget(b, k / columns, k % columns);
        }
    }
    const QString sides = QString::number(m_sidesSerial);
    // The key is the serial of the charts alone, so a change of mode, tab, division or style
    // leaves the tiles as they are.
    m_tiles->apply(sides, [this](QWidget *parent) {
        auto *row = new QWidget(parent);
        auto *head = new QHBoxLayout(row);
        head->setContentsMargins(0, 0, 0, 0);
        head->addWidget(profileTile(0), 1);
        // Only a mark between the two charts, faint so it does not pass for a control.
        auto *between = ui::plainLabel(QStringLiteral("⇄"), {.px = 18, .color = AppTheme::textMuted});
        between->setObjectName(QStringLiteral("comparisonMark"));
        between->setAttribute(Qt::WA_TransparentForMouseEvents);
        head->addWidget(between);
        head->addWidget(profileTile(1), 1);
        return row;
    });
    // The body shows one tab of the two charts: the dual charts hang on the division and style, the rest on the school.
    QString view = m_tab == 0 ? m_division + QLatin1Char('/') + m_style : QString::number(int(m_mode));
    // The South chart paints its caption, a sample's name in the language.
    if (m_tab == 0 && m_style == QLatin1String("South") && (m_a.sample || m_b.sample))
        view += QLatin1Char('/') + viewTranslation().currentLang();
    // With serial 3, the first tab, a wide window, division D9 and style North, the key is
    // "3/0/0/D9/North". Whatever a builder reads must either be in this key or be refreshed by the
    // widgets themselves, or the page would keep showing the old state. The mode is left out on
    // the first tab, which does not use it.
    m_body->apply(QStringLiteral("%1/%2/%3/%4").arg(sides).arg(m_tab).arg(m_narrow).arg(view),
                  [this](QWidget *parent) { return buildBody(parent); });
}

// Makes the page of the current tab inside the given parent; each builder appends its cards to the
// column. The default branch is the last tab, as setTab() admits no index above 4.
QWidget *ChartComparisonScreen::buildBody(QWidget *parent) {
    auto *body = new QWidget(parent);
    auto *col = new QVBoxLayout(body);
    col->setContentsMargins(0, 12, 0, 0);
    col->setSpacing(12);
    switch (m_tab) {
    case 0: buildDualCharts(col); break;
    case 1: buildPoints(col, true); break;
    case 2: buildPoints(col, false); break;
    case 3: buildMatrix(col); break;
    default: buildDossier(col); break;
    }
    return body;
}

void ChartComparisonScreen::buildDualCharts(QVBoxLayout *col) {
    auto *tools = new QHBoxLayout;
    // In the wide build both names mean the same row, so division and style buttons share one
    // line. In the narrow build they are two rows, and the first is added to the column in its own
    // branch below. Either way each row is added once; adding the shared row twice would be an
    // error.
    auto *styleRow = m_narrow ? new QHBoxLayout : tools;
    tools->addWidget(ui::tlabel(QStringLiteral("Divisional View:"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    for (const char *key : {"D1", "D9", "D60", "D10"}) {
        auto *b = choice(QString::fromLatin1(key), m_division == QLatin1String(key), false);
        b->setObjectName(QStringLiteral("division") + QString::fromLatin1(key));
        connect(b, &QPushButton::clicked, this, [this, key] { setDivision(QString::fromLatin1(key)); });
        tools->addWidget(b);
    }
    if (m_narrow) {
        tools->addStretch(1);
        col->addLayout(tools);
    } else {
        tools->addSpacing(16);
    }
    QLabel *styleLabel = ui::tlabel(QStringLiteral("Chart Style:"), {.px = 13, .weight = 700, .color = AppTheme::maroonText});
    // Narrow: the label above its chips, so that the strip wraps instead of widening the page.
    if (m_narrow) col->addWidget(styleLabel);
    else styleRow->addWidget(styleLabel);
    // These labels are the strip's own, with a shorter one for "Bengali". The keys must match
    // those of chartStyles(), because both menus end in setChartStyle() and the current style is
    // recognised by its key.
    const std::pair<const char *, const char *> styles[3] = {
        {"North", "North Indian"}, {"South", "South Indian"}, {"Bengali", "East Indian"}};
    for (const auto &[key, label] : styles) {
        auto *b = choice(QString::fromLatin1(label), m_style == QLatin1String(key));
        connect(b, &QPushButton::clicked, this, [this, key] { setChartStyle(QString::fromLatin1(key)); });
        styleRow->addWidget(b);
    }
    styleRow->addStretch(1);
    col->addLayout(styleRow);
    auto *charts = new QBoxLayout(m_narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    charts->setSpacing(12);
    for (int i = 0; i < 2; ++i) {
        const Side &s = side(i);
        ChartInput in;
        // Starts from the birth chart itself. For another division the ascendant, its longitude
        // and the house map are replaced together, so that the three belong to one chart; D1, or a
        // result without planets, keeps the values set here.
        in.ascSign = s.result->ascendantSignNo;
        in.houseMap = s.result->planetHouseMap();
        in.ascLongitude = s.result->ascendantLongitude();
        if (m_division != QLatin1String("D1") && !s.result->planets.isEmpty()) {
            const VargaAnalysisResult &v = varga(i, m_division);
            in.ascSign = v.ascendantSign;
            in.ascLongitude = v.ascLongitude;
            in.houseMap = v.houseMap;
        }
        // Fixed when the chart is made, unlike the heading above it, which follows the language.
        // For this reason render() puts the language into the key when a South chart shows a
        // sample.
        in.label = shownName(i);
        auto *c = box(AppTheme::tileFill, AppTheme::tileBorder);
        c->setObjectName(QStringLiteral("comparisonChart%1").arg(i));
        c->setProperty("ascSign", in.ascSign);
        auto *l = new QVBoxLayout(c);
        l->setContentsMargins(10, 8, 10, 10);
        // The sign number is limited to 1 to 12 for the look-up of the name, while the brackets
        // show it as it came: 0 would give the name of sign 1 followed by "(0)".
        l->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}),
                                [this, i, asc = in.ascSign] {
                                    return ui::tr(i == 0 ? QStringLiteral("Chart A") : QStringLiteral("Chart B")) +
                                           QStringLiteral(": ") + shownName(i) + QStringLiteral("   ·   ") +
                                           ui::tr(QStringLiteral("Asc")) + QStringLiteral(": ") +
                                           ui::tr(signNameOfNumber(std::clamp(asc, 1, 12))) + QStringLiteral(" (%1)").arg(asc);
                                }));
        QWidget *view = makeChartView(m_style, in);
        view->setMinimumSize(260, 226);
        l->addWidget(view, 1);
        charts->addWidget(c, 1);
    }
    col->addLayout(charts);
}

namespace {


// Adds nothing for an empty list, so callers need not check. The untranslated entries are kept in
// the closure and joined again in the new language after a switch.
void addMissing(QVBoxLayout *col, const QStringList &missing) {
    if (missing.isEmpty()) return;
    auto *c = box(AppTheme::amberPale, AppTheme::amber);
    c->setObjectName(QStringLiteral("comparisonMissing"));
    auto *l = new QVBoxLayout(c);
    l->setContentsMargins(12, 8, 12, 8);
    l->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::amberText, .wrap = true}),
                            [missing] {
                                QStringList shown;
                                for (const QString &m : missing) shown << ui::tr(m);
                                return shown.join(QStringLiteral(" · "));
                            }));
    col->addWidget(c);
}

} // namespace

// Brings the findings of the three modes into one shape for the point tabs and the dossier. The
// values are given by position, so they depend on the order of the fields in Points. Vedic leaves
// the switch and is handled below it, as the one mode that brings a list of missing items and a
// score.
ChartComparisonScreen::Points ChartComparisonScreen::points() {
    switch (m_mode) {
    case ComparisonMode::Medical: {
        const auto &r = medical();
        return {r.similarities, r.contrasts, r.summary, {}, std::nullopt};
    }
    case ComparisonMode::LalKitab: {
        const auto &r = lalKitab();
        return {r.similarities, r.contrasts, r.summary, {}, std::nullopt};
    }
    case ComparisonMode::Vedic: break;
    }
    const auto &r = vedic();
    return {r.similarities, r.contrasts, r.summary, r.missing, r.resonanceScore};
}

// Serves two tabs: the flag picks the list, the colours and the sign, and the rest of the card is
// the same. With an empty list no card appears.
void ChartComparisonScreen::buildPoints(QVBoxLayout *col, bool similarities) {
    const Points p = points();
    addMissing(col, p.missing);
    const QRgb tone = similarities ? AppTheme::success : AppTheme::danger;
    for (const ComparisonPoint &pt : similarities ? p.similarities : p.contrasts) {
        auto *c = box(similarities ? AppTheme::successFill : AppTheme::errorFill, tone);
        c->setObjectName(QStringLiteral("comparisonPoint"));
        auto *l = new QVBoxLayout(c);
        l->setContentsMargins(14, 10, 14, 12);
        l->setSpacing(4);
        auto *h = new QHBoxLayout;
        h->addWidget(ui::plainLabel(similarities ? QStringLiteral("✓") : QStringLiteral("⚠"),
                                    {.px = 16, .weight = 700, .color = tone}));
        h->addWidget(ui::tlabel(pt.title, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
        h->addWidget(ui::tlabel(pt.tone, {.px = 11, .weight = 700, .color = tone}));
        l->addLayout(h);
        l->addWidget(ui::plainLabel(pt.category, {.px = 11, .color = AppTheme::textMuted}));
        l->addWidget(ui::tlabel(pt.description, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
        // Just the word before the evidence is translated; the evidence itself is shown as the
        // engine wrote it.
        l->addWidget(followText(ui::plainLabel(QString(), {.px = 11, .color = AppTheme::textMuted, .italic = true, .wrap = true}),
                                [evidence = pt.evidence] { return ui::tr(QStringLiteral("Basis: ")) + evidence; }));
        col->addWidget(c);
    }
}

// Lays the rows of the current mode out as a grid of labels whose first row is the head. The
// labels stay when the language changes and just receive new texts.
void ChartComparisonScreen::buildMatrix(QVBoxLayout *col) {
    auto *c = box(AppTheme::tileFill, AppTheme::tileBorder);
    c->setObjectName(QStringLiteral("comparisonMatrix"));
    auto *g = new QGridLayout(c);
    g->setContentsMargins(12, 10, 12, 10);
    g->setHorizontalSpacing(14);
    g->setVerticalSpacing(8);
    // Added to the column before the card is, so the note stands above the table.
    if (m_mode == ComparisonMode::Vedic) addMissing(col, vedic().missing);
    // The head and the rows in the language of the moment (the findings are kept: no engine runs again).
    const auto texts = [this] {
        QList<QStringList> rows;
        const QString na = shownName(0), nb = shownName(1);
        switch (m_mode) {
        case ComparisonMode::Vedic: {
            rows << QStringList{ui::tr("Planet"), ui::tr("Chart A") + " (" + na + ")", ui::tr("Chart B") + " (" + nb + ")",
                                ui::tr("Relationship")};
            for (const GrahaComparisonRow &w : vedic().grahaRows)
                rows << QStringList{ui::tr(w.graha),
                                    ui::tr(w.signA) + " (H" + QString::number(w.houseA) + ")\n" + w.nakshatraA + " · " + ui::tr(w.dignityA),
                                    ui::tr(w.signB) + " (H" + QString::number(w.houseB) + ")\n" + w.nakshatraB + " · " + ui::tr(w.dignityB),
                                    ui::tr(w.relation) + "\n[" + ui::tr(w.harmony) + "]"};
            break;
        }
        case ComparisonMode::Medical: {
            rows << QStringList{ui::tr("Anatomical Zone"), ui::tr("Vulnerability A"), ui::tr("Vulnerability B"),
                                ui::tr("Comparative Status")};
            for (const MedicalZoneRow &w : medical().zoneRows)
                rows << QStringList{ui::tr("Zone") + " " + QString::number(w.zone) + ": " + ui::tr(w.zoneName), ui::tr(w.levelA),
                                    ui::tr(w.levelB), ui::tr(w.status)};
            break;
        }
        case ComparisonMode::LalKitab: {
            rows << QStringList{ui::tr("House (Pakka)"), ui::tr("Planets A"), ui::tr("Planets B"), ui::tr("Destiny Awakening")};
            // A sleeping house shows that word even if planets are listed for it; an empty list
            // without the mark gives an empty cell.
            const auto planets = [](bool sleeping, const QStringList &ps) {
                if (sleeping) return ui::tr(QStringLiteral("Sleeping (सोया)"));
                QStringList t;
                for (const QString &p : ps) t << ui::tr(p);
                return t.join(QStringLiteral(", "));
            };
            for (const LalKitabHouseRow &w : lalKitab().houseRows)
                rows << QStringList{ui::tr("House") + " " + QString::number(w.house) + "\n" + ui::tr(w.theme),
                                    planets(w.sleepingA, w.planetsA), planets(w.sleepingB, w.planetsB), ui::tr(w.status)};
            break;
        }
        }
        return rows;
    };
    // Shares of the width, not pixels: in the Vedic table they add up to 70, so the first column
    // gets about 12/70, or 17 percent, as far as the least widths of the cells allow.
    const QList<int> stretch = m_mode == ComparisonMode::Vedic     ? QList<int>{12, 20, 20, 18}
                               : m_mode == ComparisonMode::Medical ? QList<int>{14, 16, 16, 16}
                                                                   : QList<int>{12, 18, 18, 20};
    const QList<QStringList> rows = texts();
    QList<QLabel *> cells;
    for (int r = 0; r < rows.size(); ++r)
        for (int k = 0; k < rows[r].size(); ++k) {
            const bool head = r == 0;
            // Bold applies to the head row and to the first column of the other rows, since the
            // test groups as (head or k == 0).
            auto *cell = ui::plainLabel(rows[r][k], {.px = 12, .weight = head || k == 0 ? 700 : 400,
                                                     .color = head ? AppTheme::maroonText : AppTheme::textBody, .wrap = true});
            g->addWidget(cell, r, k);
            cells.append(cell);
        }
    for (int k = 0; k < stretch.size(); ++k) g->setColumnStretch(k, stretch[k]);
    // The labels were collected row by row, the order in which texts() yields its entries, so one
    // counter walks both. This holds because the mode and the charts cannot change under a living
    // table: both are in the body's key.
    onLanguageSwitch(c, viewTranslation(), [cells, texts] {
        qsizetype n = 0;
        for (const QStringList &row : texts())
            for (const QString &t : row)
                if (n < cells.size()) cells[n++]->setText(t);
    });
    col->addWidget(c);
}

// Sums up the comparison in a banner, the summary and fixed notes. It reads the same points() as
// the point tabs, so opening it after them runs no engine again.
void ChartComparisonScreen::buildDossier(QVBoxLayout *col) {
    const Points p = points();
    auto *banner = box(AppTheme::maroonBanner, AppTheme::goldDeep);
    auto *bl = new QHBoxLayout(banner);
    bl->setContentsMargins(16, 12, 16, 12);
    // Only the Vedic mode computes a resonance rating; the others show none.
    auto *score = ui::plainLabel(p.score ? QString::number(*p.score) + QLatin1Char('%') : QStringLiteral("—"),
                                 {.px = 30, .weight = 800, .color = AppTheme::gold});
    score->setObjectName(QStringLiteral("dossierScore"));
    bl->addWidget(score);
    auto *t = new QVBoxLayout;
    t->addWidget(ui::tlabel(QStringLiteral("Comparative Synthesis & Research Dossier"),
                            {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    // The names are asked for inside the closure, so that a sample's name changes with the
    // language too.
    t->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::white85, .wrap = true}), [this] {
        return shownName(0) + QStringLiteral(" & ") + shownName(1) + QStringLiteral(" · ") +
               ui::tr(QStringLiteral("Parashari & Lal Kitab Model"));
    }));
    bl->addLayout(t, 1);
    col->addWidget(banner);
    auto *c = box(AppTheme::tileFill, AppTheme::tileBorder);
    auto *l = new QVBoxLayout(c);
    l->setContentsMargins(16, 12, 16, 14);
    l->setSpacing(8);
    l->addWidget(ui::tlabel(QStringLiteral("Core Research Takeaways"), {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    auto *summary = ui::tlabel(p.summary, {.px = 13, .color = AppTheme::textBody, .wrap = true});
    summary->setObjectName(QStringLiteral("dossierSummary"));
    l->addWidget(summary);
    l->addWidget(ui::tlabel(QStringLiteral("Methodology & Algorithmic Notes"),
                            {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    // A fixed text that does not depend on the mode or the charts. The adjacent literals join into
    // one string, and that whole string is what gets translated, so a change of one word here
    // needs its translation changed as well.
    l->addWidget(ui::tlabel(QStringLiteral("Calculated using high-precision Chitrapaksha Lahiri Ayanamsha, Parashara True "
                                           "Node planetary algorithm, 12 Kalpurush anatomical zones, and classical Lal "
                                           "Kitab 1952 Pakka Ghar rules."),
                            {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    col->addWidget(c);
    // Here the missing items come last, below the notes, while the point tabs and the matrix put
    // them first.
    addMissing(col, p.missing);
}

} // namespace vt
