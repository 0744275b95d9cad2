/*
 * Shows the divisional charts of one birth chart: a filterable list of divisions beside a drawn
 * chart and cards of readings. The constructor puts up a progress bar and starts load(), which
 * casts the chart, builds the page once and calls render(). After that the setters change a member
 * and call render(), except the search text, which renews the list alone. render() is where state
 * meets widgets: it analyses the chart again when needed, sets the lasting widgets in place and
 * gives the card slots a key that tells them when to make their card again. Moving the chart to
 * another place swaps in a new result and takes the same path.
 */
#include "screens/daily/varga_charts_screen.h"

#include "services/place_search.h"

#include "screens/daily/daily_pieces.h"
#include "screens/daily/varga_explorer_model.h"
#include "widgets/quick_print.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/chart_casting.h"
#include "services/offline_astrology_dictionary.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/current_native_location_sheet.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/layout_util.h"
#include "widgets/follow_text.h"
#include "widgets/two_a_row.h"
#include "widgets/ttext.h"
#include "widgets/scroll_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <QVBoxLayout>

namespace vt {

namespace {

// The engines keep full precision; the header shows the degree to two decimals.
QString _degreeText(double d) { return QString::number(d, 'f', 2); }

// The astrology dictionary's form of a text in the page's language, the
// English text where it has none.
QString _dict(const QString &text, const QString &lang)
{
    return OfflineAstrologyDictionary::translate(text, lang).value_or(text);
}

} // namespace

VargaChartsScreen::VargaChartsScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("vargaChartsScreen"));
    // The list's entries read left to right as the rest of the list does.
    setStyleSheet(QStringLiteral("QPushButton[vargaEntry=\"true\"] { text-align: left; }"));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("vargaProgress"));
    // A range of 0 to 0 makes Qt draw a busy bar, as the casting has no known length.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumWidth(240);
    m_progress = bar;
    m_root->addWidget(bar, 1, Qt::AlignCenter);
    // load() is a coroutine and is not awaited here: the constructor returns while the bar may
    // still be showing, and the page appears once the chart is cast.
    load();
}

QStringList VargaChartsScreen::listedKeys() const { return varga::filteredKeys(m_category, m_query); }

// Unknown keys are dropped because render() and the cards dereference the division's reference
// entry without a check. The house goes back to 1, so a new division starts at its lagna.
void VargaChartsScreen::selectDivision(const QString &key)
{
    if (!vargaReferenceEntry(key))
        return;
    m_key = key;
    m_house = 1;
    render();
}

void VargaChartsScreen::selectHouse(int house)
{
    // Houses run from 1 to 12 in the card texts and the house map, so 0 becomes 1 and 15 becomes
    // 12.
    m_house = std::clamp(house, 1, 12);
    render();
}

void VargaChartsScreen::setCategory(const QString &category)
{
    m_category = category;
    render();
}

void VargaChartsScreen::setQuery(const QString &query)
{
    m_query = query;
    renderList(); // the field keeps its focus while typing
}

void VargaChartsScreen::setStyle(const QString &style)
{
    // The style is not part of the card keys in render(), so a new style redraws the chart, its
    // title and the style buttons but remakes no card and runs no analysis.
    m_style = style;
    render();
}

void VargaChartsScreen::setAspects(bool on)
{
    // Turning aspects off hides the mode buttons but leaves m_mode as it was, so the same mode is
    // back when they are turned on again.
    m_aspects = on;
    render();
}

void VargaChartsScreen::setAspectMode(const QString &mode)
{
    m_mode = mode;
    render();
}

// Asks for another place and swaps in the chart the dialog returns. m_natal is left alone, so a
// second move is still given the chart that load() cast, not the one moved before. A cancelled
// dialog returns no bundle and changes nothing.
QCoro::Task<void> VargaChartsScreen::relocate()
{
    // The screen can be destroyed while the dialog is awaited, so the guard is taken before the
    // wait and asked before a member is touched.
    auto alive = guard(this);
    const std::optional<RelocatedChartBundle> bundle =
        co_await CurrentNativeLocationDialog::show(this, std::make_shared<KundliInput>(m_input), m_natal,
                                                  PlaceSearch::atlas(m_services.cities));
    if (!alive || !bundle)
        co_return;
    m_input = bundle->input;
    m_result = std::make_shared<KundliResult>(bundle->result);
    // The cards are keyed on this number. Without the step, a moved chart with the same division
    // and house would have the same key and the cards would go on showing the old place.
    ++m_chartVersion;
    render();
}

// Picks the birth data, casts the chart and opens the page. The saved charts are looked up under
// the account's own key, or under "guest" when there is no API service yet; with no preferences,
// explorerInput() gets no vault at all.
QCoro::Task<void> VargaChartsScreen::load()
{
    auto alive = guard(this);
    QString scope = QStringLiteral("guest");
    if (ApiService *api = m_services.api.existing())
        scope = api->accountStorageKey();
    const std::optional<QJsonValue> vault =
        m_services.preferences ? m_services.preferences->value(QStringLiteral("local_saved_charts_") + scope)
                               : std::nullopt;
    KundliInput in = varga::explorerInput(vault);
    KundliResult chart;
    try {
        // A failed cast falls back to the input made without a vault and the local calculator. The
        // input is replaced together with the chart, or the header would name one person over
        // another's positions. The fallback is a plain call because C++ does not allow co_await
        // inside a catch block.
        chart = co_await castChart(m_services, in);
    } catch (...) {
        in = varga::explorerInput(std::nullopt);
        chart = LocalKundliCalculator::calculateForInput(in);
    }
    // After the wait only locals have been written up to here, so a screen closed meanwhile is
    // left without touching its members.
    if (!alive)
        co_return;
    m_input = in;
    m_result = std::make_shared<KundliResult>(chart);
    // Both pointers share one chart until relocate() gives m_result a new one.
    m_natal = m_result;
    // The order matters: render() returns at once while m_loading is set, and it uses widgets that
    // buildPage() creates.
    m_loading = false;
    buildPage();
    render();
}

// The division list's column, less its margins and the buttons' padding.
static constexpr int kListWidth = 260;
// Comes to 184 pixels, the width at which renderList() cuts the lines of an entry.
static constexpr int kListTextWidth = kListWidth - 24 - 12 - 40; // margins, scroll bar, padding

QString VargaChartsScreen::language() const
{
    return m_services.translation ? m_services.translation->currentLang() : QStringLiteral("en");
}

// The page, once the chart is cast: the bar, the list and the content.
void VargaChartsScreen::buildPage()
{
    // Hidden at once and deleted later from the event loop; the pointer is cleared so nothing
    // reaches the bar after that.
    m_root->removeWidget(m_progress);
    m_progress->hide();
    m_progress->deleteLater();
    m_progress = nullptr;
    m_root->addWidget(buildBar());
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(buildSidebar());
    auto *page = new ScrollPage({.margins = {16, 14, 16, 24}, .spacing = 12, .background = AppTheme::hubBg});
    // The placements table may still be wider than a narrow window.
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_page = page;
    page->contentLayout()->addWidget(buildContent());
    page->contentLayout()->addStretch(1);
    row->addWidget(page, 1);
    m_root->addLayout(row, 1);
    // The labels and buttons follow by themselves (they were made first, so
    // they are said again first); the list, the title and the bar are set again.
    ui::onLanguageChanged(this, [this] {
        // Translated labels have other widths, which can change whether two category buttons fit
        // in one row.
        placeCategories();
        render();
    });
}

// Lays out the title bar. The subtitle, the location slot and the first print button stay without
// content here, because their texts depend on the chart and the division; render() fills them in.
QWidget *VargaChartsScreen::buildBar()
{
    auto *bar = new Card;
    bar->fill(AppTheme::color(AppTheme::maroon)).radius(0);
    auto *bh = new QHBoxLayout(bar);
    bh->setContentsMargins(16, 10, 16, 10);
    auto *titles = new QVBoxLayout;
    // The titles wrap, so the bar fits a narrow window beside its three buttons.
    titles->addWidget(daily::text(QStringLiteral("Varga Charts (D1 - D60)"), 18, 700, AppTheme::gold, true));
    m_subtitle = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::white95, .wrap = true});
    m_subtitle->setObjectName(QStringLiteral("vargaSubtitle"));
    titles->addWidget(m_subtitle);
    bh->addLayout(titles, 1);
    // The buttons go on in lines when long words leave them no room.
    auto [actionRow, actions] = bareRow();
    m_where = new PartSlot; // the location button, made again when the chart moves
    actions->addWidget(m_where);
    m_printOne = makeButton(ButtonKind::Primary, QString(), u"print");
    m_printOne->setObjectName(QStringLiteral("vargaPrintOne"));
    // The members are read at the click, not now, so the print is of the division and place shown
    // at that time. m_result is set by then, as the bar is built only after the chart is cast.
    connect(m_printOne, &QPushButton::clicked, this, [this] { report::printVargaReport(this, m_input, *m_result, m_key); });
    actions->addWidget(m_printOne);
    auto *printAll = followText(makeButton(ButtonKind::Secondary, QString()),
                              [] { return ui::tr(QStringLiteral("Print All 60 Vargas Dossier")); });
    printAll->setObjectName(QStringLiteral("vargaPrintAll"));
    connect(printAll, &QPushButton::clicked, this, [this] { report::printAll60VargaReport(this, m_input, *m_result); });
    actions->addWidget(printAll);
    bh->addWidget(flowing(actionRow));
    return bar;
}

// Builds the list's column: heading with a count, search field, category buttons and the scrolling
// list. The list starts empty and the count blank until renderList() runs.
QWidget *VargaChartsScreen::buildSidebar()
{
    auto *side = new QWidget;
    side->setFixedWidth(kListWidth);
    // The list stands on the theme's ground, not the platform's grey.
    side->setAutoFillBackground(true);
    QPalette ground = side->palette();
    ground.setColor(QPalette::Window, AppTheme::color(AppTheme::cream));
    side->setPalette(ground);
    auto *sv = new QVBoxLayout(side);
    sv->setContentsMargins(12, 12, 12, 12);
    auto *sh = new QHBoxLayout;
    auto *st = new QVBoxLayout;
    st->addWidget(daily::text(QStringLiteral("Varga Charts"), 16, 700, AppTheme::maroonText));
    st->addWidget(daily::text(QStringLiteral("D1 to D60 Subdivisions"), 11, 400, AppTheme::textMuted));
    sh->addLayout(st, 1);
    m_count = ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::amberText});
    m_count->setObjectName(QStringLiteral("vargaCount"));
    sh->addWidget(m_count);
    sv->addLayout(sh);
    auto *search = new QLineEdit(m_query);
    search->setObjectName(QStringLiteral("vargaSearch"));
    // A placeholder is not the field's text, so it is set by its own callback, tied to the search
    // field.
    onTranslationsChanged(search, [search] { search->setPlaceholderText(ui::tr(QStringLiteral("Search D1..D60, name..."))); });
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, [this](const QString &t) { setQuery(t); });
    sv->addWidget(search);
    m_categoryGrid = new QGridLayout;
    // render() pairs these buttons with varga::categories() by position, so they must be made in
    // that order, without skipping a category.
    for (const QString &c : varga::categories()) {
        auto *b = followText(choiceButton(QString(), false, QStringLiteral("category_") + c),
                           [c] { return ui::tr(varga::categoryLabel(c)); });
        connect(b, &QPushButton::clicked, this, [this, c] { setCategory(c); });
        m_categoryButtons << b;
    }
    placeCategories();
    sv->addLayout(m_categoryGrid);
    auto *listScroll = new ScrollPage({.spacing = 4, .background = AppTheme::cream});
    listScroll->setObjectName(QStringLiteral("vargaListScroll"));
    // Until this row exists renderList() does nothing.
    m_list = std::make_unique<KeyedRow<QPushButton>>(listScroll->contentLayout());
    sv->addWidget(listScroll, 1);
    return side;
}

void VargaChartsScreen::placeCategories()
{
    // The column's 12 pixel margins on both sides leave 236 of its 260 pixels for the buttons.
    placeTwoOrOneARow(m_categoryGrid, m_categoryButtons, kListWidth - 24);
}

// A choice button or list entry as the state has it, the look following at
// once: "primary" when chosen, else `off` (a secondary choice stands taller,
// as the button factory makes it).
static void _choose(QPushButton *b, bool chosen, const char *off = "secondary")
{
    const QString role = QString::fromLatin1(chosen ? "primary" : off);
    // Leaving early when the role is unchanged spares a restyle of each list entry at each
    // keystroke in the search field.
    if (b->property("role").toString() == role)
        return;
    b->setProperty("role", role);
    // A height of 0 takes back the 46 pixels of an earlier secondary look; without it a button
    // that becomes primary would stay tall.
    b->setMinimumHeight(role == QLatin1String("secondary") ? 46 : 0);
    // Qt does not apply style rules again when a dynamic property changes, so the button is
    // unpolished and polished to take on the new role's look.
    b->style()->unpolish(b);
    b->style()->polish(b);
}

// The state applied in place: the analysis runs only for a chart or a
// division not analysed yet; each card is made again only when what it
// shows changes.
void VargaChartsScreen::render()
{
    if (m_loading)
        return;
    // Charts are compared by pointer, not by content. A changed chart must therefore arrive as a
    // new object, as relocate() does it; editing *m_result in place would leave the old analysis
    // standing.
    if (m_analysed != m_result || m_analysedKey != m_key) {
        m_analysis = AstroVargaAnalysisEngine::analyzeVarga(*m_result, m_key);
        m_analysed = m_result;
        m_analysedKey = m_key;
        ++m_analysisRuns;
    }
    const KundliResult &r = *m_result;
    const bool moved = m_input.isRelocated();
    // The built-in sample's name is this program's text, said in the language; a saved chart's stands as it is.
    const bool sample = m_input.name == QLatin1String("Morvik Native");
    // For a moved chart this reads like "Name • 📍 Current: Place • Aries (12.35°) • zone", where
    // 12.346 degrees was rounded to two decimals; at the birth place the second part is left out.
    m_subtitle->setText((sample ? ui::tr(m_input.name) : m_input.name) + QStringLiteral(" • ") +
                        (moved ? QStringLiteral("📍 ") + ui::tr(QStringLiteral("Current: ")) + m_input.place + QStringLiteral(" • ")
                               : QString()) +
                        ui::tr(r.ascendantSign) + QStringLiteral(" (") + _degreeText(r.ascendantDegree) + QStringLiteral("°) • ") +
                        m_input.timezoneName);
    // The key holds just the two states, so moving from one new place to another keeps the button:
    // its text and look are the same for both.
    m_where->apply(moved ? QStringLiteral("moved") : QStringLiteral("birth"), [this, moved](QWidget *parent) {
        const QString text = moved ? QStringLiteral("Current Location") : QStringLiteral("Change Location");
        auto *where = followText(makeButton(moved ? ButtonKind::Primary : ButtonKind::Secondary, QString(), u"location_on", parent),
                               [text] { return ui::tr(text); });
        where->setObjectName(QStringLiteral("vargaLocation"));
        connect(where, &QPushButton::clicked, this, [this] { relocate(); });
        return where;
    });
    // Set at each render and not by a following text, since it carries the division's key as well
    // as translated words.
    m_printOne->setText(buttonText(ui::tr(QStringLiteral("Print ")) + m_key));
    for (int i = 0; i < m_categoryButtons.size(); ++i)
        _choose(m_categoryButtons[i], varga::categories()[i] == m_category);
    renderList();

    // Relies on m_key having an entry, which selectDivision() checks before it stores a key.
    const VargaReferenceEntry &entry = *vargaReferenceEntry(m_key);
    // The cast holds only while vargaChartCard() makes the title with daily::text, which gives a
    // TText; a plain label there would make this undefined behaviour.
    static_cast<TText *>(m_chartTitle)->setSourceText(m_style + QStringLiteral(" Indian View (") + m_key + QStringLiteral(")"));
    _choose(m_aspectSwitch, m_aspects);
    m_aspectSwitch->setText(buttonText(ui::tr(m_aspects ? QStringLiteral("Aspects: ON") : QStringLiteral("Aspects: OFF"))));
    // Both lists follow the order in which vargaChartCard() adds its buttons. A change in one
    // place only would light up the wrong button.
    static const QStringList modes{"selected", "all", "special"}, styles{"North", "South", "Bengali"};
    for (int i = 0; i < m_modeButtons.size(); ++i) {
        m_modeButtons[i]->setVisible(m_aspects);
        _choose(m_modeButtons[i], modes[i] == m_mode);
    }
    for (int i = 0; i < m_styleButtons.size(); ++i)
        _choose(m_styleButtons[i], styles[i] == m_style);
    // Starts from the chart's present configuration so that the tap handler and the size, set once
    // in vargaChartCard(), are carried over.
    D60KarmicChartConfig cfg = m_chart->config();
    cfg.ascSign = m_analysis.ascendantSign;
    cfg.houseMap = m_analysis.houseMap;
    cfg.selectedHouse = m_house;
    cfg.style = m_style;
    cfg.showAspects = m_aspects;
    cfg.aspectMode = m_mode;
    cfg.label = m_key + QStringLiteral(" (") + entry.name + QStringLiteral(")");
    m_chart->setConfig(cfg);

    // Two keys, one inside the other: for division D9 and house 4 they read like "2/D9" and
    // "2/D9/4". Choosing house 5 changes just the longer one, so the info and house cards are made
    // again while the placements and predictions stay.
    const QString chart = QStringLiteral("%1/%2").arg(m_chartVersion).arg(m_key);
    const QString house = chart + QStringLiteral("/%1").arg(m_house);
    m_info->apply(house, [this](QWidget *p) { return vargaInfoCard(p); });
    m_houseCard->apply(house, [this](QWidget *p) { return selectedHouseCard(p); });
    m_placements->apply(chart, [this](QWidget *p) { return placementsCard(p); });
    m_predictions->apply(chart, [this](QWidget *p) { return predictionsCard(p); });
    fitColumns();
    // Cards just made measure their whole width only once they are shown.
    QMetaObject::invokeMethod(this, &VargaChartsScreen::fitColumns, Qt::QueuedConnection);
}

// Sets the two columns side by side when both fit at their minimum widths, else one above the
// other. Called on a resize and after each render, as new cards or longer words change the width
// needed.
void VargaChartsScreen::fitColumns()
{
    // Resizes arrive while the chart is still being cast, before there are columns to arrange.
    if (!m_columns || !m_page)
        return;
    // The gap between the columns plus the page's left and right margins. With a gap of 14 and
    // columns of 420 and 500 this comes to 966, so the screen must be at least 966 + 260 + 10 =
    // 1236 pixels wide for two columns.
    int need = m_columns->spacing() + 16 + 16;
    for (int i = 0; i < m_columns->count(); ++i)
        if (QLayout *l = m_columns->itemAt(i)->layout())
            need += l->minimumSize().width();
    // The page takes the row beside the list (less its scroll bar): its own
    // viewport is not yet resized when this screen's resize arrives.
    const bool side = width() - kListWidth - 10 >= need;
    m_columns->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void VargaChartsScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitColumns();
}

// The listed divisions, one button each kept by its key: a filter shows,
// hides and orders them; each is texted again in the language.
void VargaChartsScreen::renderList()
{
    // setQuery() and relayed calls come here without passing the loading check in render(), so the
    // list needs its own.
    if (!m_list)
        return;
    const QStringList keys = listedKeys();
    m_count->setText(QString::number(keys.size()));
    // The callback makes a button for a key that has none yet, so the click handler is connected
    // once per button. The result is read by position below, matching the order of keys.
    const QList<QPushButton *> buttons = m_list->sync(keys, [this](const QString &k) {
        auto *b = makeButton(ButtonKind::Text, QString());
        b->setProperty("vargaEntry", true);
        // An ignored width hint keeps a long name from widening the button past the column.
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
        b->setObjectName(QStringLiteral("varga_") + k);
        connect(b, &QPushButton::clicked, this, [this, k] { selectDivision(k); });
        return b;
    });
    for (int i = 0; i < keys.size(); ++i) {
        const QString &k = keys[i];
        QPushButton *b = buttons[i];
        _choose(b, k == m_key, "text");
        // Used unchecked, so the filter must return only keys that have a reference entry.
        const VargaReferenceEntry *e = vargaReferenceEntry(k);
        // A button's text does not wrap: each line is cut to the list's width
        // (long names in some languages) and shown whole on hover.
        const QString name = k + QStringLiteral("  ") + ui::tr(e->name), theme = ui::tr(e->theme);
        b->ensurePolished(); // cut in the font the button shows, not the default one
        const QFontMetrics fm = b->fontMetrics();
        // Name and theme are cut separately, so a long name does not cost the theme its line.
        b->setText(buttonText(fm.elidedText(name, Qt::ElideRight, kListTextWidth) + QStringLiteral("\n") +
                              fm.elidedText(theme, Qt::ElideRight, kListTextWidth)));
        b->setToolTip(name + QStringLiteral("\n") + theme);
    }
}

// The division's name, theme, lagna and the house chosen.
QWidget *VargaChartsScreen::vargaInfoCard(QWidget *parent)
{
    // Called by the m_info slot when the chart, division or house changes. On a language change
    // the card stays and its labels renew their own text.
    const VargaReferenceEntry &entry = *vargaReferenceEntry(m_key);
    Card *info = daily::card();
    info->setParent(parent);
    // The code and the words are kept apart because just the words go through translation; for a
    // divisor of 9 they end in "Chart (Harmonic 1/9)".
    auto *iv = new QVBoxLayout(info);
    // The chart's code leads as it stands; the words after it are said in the language.
    const QString key = m_key, words = entry.name + QStringLiteral(" Chart (Harmonic 1/") + QString::number(entry.div) + QStringLiteral(")");
    iv->addWidget(followText(ui::plainLabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}),
                           [key, words] { return key + QStringLiteral("  ") + ui::tr(words); }));
    iv->addWidget(daily::text(entry.theme, 13, 400, AppTheme::textMuted, true));
    // The analysis counts signs from 1 and signName() from 0, hence the minus one. Sign and house
    // are captured by value in the labels below, which is right because another house or chart
    // brings a new card.
    const QString sign = signName(m_analysis.ascendantSign - 1), house = QStringLiteral("House %1").arg(m_house);
    QLabel *lagna = followText(ui::plainLabel(QString(), {.px = 13, .weight = 600}), [this, sign] {
        const QString lang = language();
        return _dict(QStringLiteral("Varga Lagna"), lang) + QStringLiteral(": ") + _dict(sign, lang) + QStringLiteral(" (") +
               _dict(QStringLiteral("House 1"), lang) + QStringLiteral(")");
    });
    lagna->setObjectName(QStringLiteral("vargaLagna"));
    iv->addWidget(lagna);
    QLabel *selected = followText(ui::plainLabel(QString(), {.px = 13}), [this, house] {
        const QString lang = language();
        return _dict(QStringLiteral("Selected House"), lang) + QStringLiteral(": ") + _dict(house, lang);
    });
    selected->setObjectName(QStringLiteral("vargaSelectedHouse"));
    iv->addWidget(selected);
    return info;
}

// The chart with its aspect and style switches; kept, and set by render().
QWidget *VargaChartsScreen::vargaChartCard()
{
    Card *chartCard = daily::card();
    auto *cv = new QVBoxLayout(chartCard);
    // Empty until render() puts in the style and the division.
    m_chartTitle = daily::text(QString(), 15, 700, AppTheme::maroonText);
    cv->addWidget(m_chartTitle);
    // The switches go on in lines in a narrow page.
    auto *controls = new WrapRow(chartCard, 6, WrapRow::Wrap::Flow);
    m_aspectSwitch = choiceButton(QString(), m_aspects, QStringLiteral("aspectSwitch"));
    connect(m_aspectSwitch, &QPushButton::clicked, this, [this] { setAspects(!m_aspects); });
    controls->add(m_aspectSwitch);
    // The first of each pair is the label to translate, the second the value kept in m_mode and
    // handed to the chart.
    const QList<std::pair<QString, QString>> modes{{"Selected", "selected"}, {"All Drishtis", "all"}, {"Special", "special"}};
    for (const auto &[label, mode] : modes) {
        auto *b = followText(choiceButton(QString(), false, QStringLiteral("mode_") + mode),
                           [label] { return ui::tr(label); });
        connect(b, &QPushButton::clicked, this, [this, mode] { setAspectMode(mode); });
        m_modeButtons << b;
        controls->add(b);
    }
    cv->addWidget(controls);
    auto *styles = new WrapRow(chartCard, 6, WrapRow::Wrap::Flow);
    for (const QString &s : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        auto *b = followText(choiceButton(QString(), false, QStringLiteral("style_") + s), [s] { return ui::tr(s); });
        connect(b, &QPushButton::clicked, this, [this, s] { setStyle(s); });
        m_styleButtons << b;
        styles->add(b);
    }
    cv->addWidget(styles);
    D60KarmicChartConfig cfg;
    // A tap on the drawing goes through selectHouse(), so it updates the chart's highlight and the
    // house cards in the same render.
    cfg.onHouseTap = [this](int h) { selectHouse(h); };
    cfg.size = 380;
    m_chart = new D60KarmicChart(cfg, nullptr, m_services.translation);
    m_chart->setObjectName(QStringLiteral("vargaChart"));
    // Must agree with cfg.size above, so that the drawing fills its widget.
    m_chart->setFixedSize(380, 380);
    cv->addWidget(m_chart, 0, Qt::AlignHCenter);
    return chartCard;
}

// The residents and meaning of the house chosen.
QWidget *VargaChartsScreen::selectedHouseCard(QWidget *parent)
{
    const VargaReferenceEntry &entry = *vargaReferenceEntry(m_key);
    Card *houseCard = daily::card();
    houseCard->setParent(parent);
    auto *hv = new QVBoxLayout(houseCard);
    hv->addWidget(daily::text(QStringLiteral("House %1 in %2 (%3)").arg(m_house).arg(m_key, entry.name), 15, 700,
                              AppTheme::maroonText));
    // value() gives an empty list for a house missing from the map, so an empty house needs no
    // special case: it leaves no names and gets the "unoccupied" text.
    QStringList names;
    for (const Planet &p : m_analysis.houseMap.value(m_house))
        names << p.name;
    QLabel *res = daily::text(names.isEmpty()
                                  ? QStringLiteral("House %1 is unoccupied in this Varga.").arg(m_house)
                                  : QStringLiteral("Resident Grahas: %1 posited in House %2.").arg(names.join(", ")).arg(m_house),
                              13, 600, AppTheme::textDark, true);
    res->setObjectName(QStringLiteral("residents"));
    hv->addWidget(res);
    QLabel *meaning = daily::text(varga::houseSignificance(m_key, m_house), 13, 400, AppTheme::textMuted, true);
    meaning->setObjectName(QStringLiteral("houseMeaning"));
    hv->addWidget(meaning);
    return houseCard;
}

// Every planet's sign, house, nakshatra and motion in the division.
QWidget *VargaChartsScreen::placementsCard(QWidget *parent)
{
    // The reference serves only while the card is being built. The labels' callbacks run again
    // later, on a language change, so they capture copies of the planet's data.
    const VargaAnalysisResult &a = m_analysis;
    Card *table = daily::card();
    table->setParent(parent);
    auto *tv = new QVBoxLayout(table);
    tv->addWidget(daily::text(m_key + QStringLiteral(" Planetary Placements & Dignities"), 15, 700, AppTheme::maroonText));
    tv->addWidget(daily::text(QString::number(a.planets.size()) + QStringLiteral(" Grahas Analyzed"), 12, 400,
                              AppTheme::textMuted));
    auto *grid = new QGridLayout;
    const QStringList heads{"Planet", "Varga Sign", "Bhava", "Janma Nakshatra", "Motion"};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(daily::text(heads[c], 12, 700, AppTheme::textMuted, true), 0, c);
    // Row 0 holds the headings, so planet i stands in row i + 1.
    for (int i = 0; i < a.planets.size(); ++i) {
        const Planet &p = a.planets[i];
        const QString mark = p.isRetrograde ? QStringLiteral(" [R]") : QString();
        grid->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = p.isRetrograde ? AppTheme::danger : AppTheme::textDark}),
                                 [name = p.name, mark] { return ui::tr(name) + mark; }),
                        i + 1, 0);
        // Cells wrap at their spaces, so the table fits a narrow page.
        grid->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .wrap = true}),
                                 [sign = p.sign, n = p.signNo] { return ui::tr(sign) + QStringLiteral(" (%1)").arg(n); }),
                        i + 1, 1);
        grid->addWidget(daily::text(QStringLiteral("House %1").arg(p.house), 13, 400, AppTheme::textDark, true), i + 1, 2);
        // The pada is asked for again in each language, and its brackets are left out when there
        // is none, so no empty pair shows after the nakshatra.
        QLabel *nakCell = followText(ui::plainLabel(QString(), {.px = 13, .wrap = true}), [this, p] {
            const QString lang = language(), pada = varga::padaText(p, lang);
            return _dict(p.nakshatra, lang) +
                   (pada.isEmpty() ? QString()
                                   : QStringLiteral(" (") + _dict(QStringLiteral("Pada"), lang) + QLatin1Char(' ') + pada + QLatin1Char(')'));
        });
        nakCell->setObjectName(QStringLiteral("nakshatra_") + p.name);
        grid->addWidget(nakCell, i + 1, 3);
        grid->addWidget(daily::text(p.isRetrograde ? QStringLiteral("Retrograde") : QStringLiteral("Direct"), 13, 600,
                                    p.isRetrograde ? AppTheme::danger : AppTheme::success),
                        i + 1, 4);
    }
    tv->addLayout(grid);
    return table;
}

// The division's readings and the sixty-varga print.
QWidget *VargaChartsScreen::predictionsCard(QWidget *parent)
{
    // The reference entry is used only during the build; the heading's callback takes its own
    // copies of the key and the name.
    const VargaReferenceEntry &entry = *vargaReferenceEntry(m_key);
    Card *pred = daily::card();
    pred->setParent(parent);
    auto *pv = new QVBoxLayout(pred);
    QLabel *predHead = followText(ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}),
                                [this, key = m_key, name = entry.name] {
                                    const QString lang = language();
                                    return _dict(QStringLiteral("Parashari Classical Predictions"), lang) + QStringLiteral(" (") +
                                           key + QLatin1Char(' ') + _dict(name, lang) + QLatin1Char(')');
                                });
    predHead->setObjectName(QStringLiteral("predictionsHead"));
    pv->addWidget(predHead);
    // Captured by value, as the next analysis replaces the list these sentences come from.
    for (const QString &t : m_analysis.predictions)
        pv->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .wrap = true}), [t] { return QStringLiteral("• ") + ui::tr(t); }));
    Card *dossier = daily::card(AppTheme::cream);
    auto *dv = new QVBoxLayout(dossier);
    dv->addWidget(daily::text(QStringLiteral("Print Remaining 60 Divisional Charts Dossier"), 14, 700, AppTheme::maroonText, true));
    dv->addWidget(daily::text(QStringLiteral("Generates comprehensive publication dossiers with vector SVG North/South charts, "
                                             "varga lagna, deities, and Parashari interpretations for D1 through D60."),
                              12, 400, AppTheme::textMuted, true));
    auto *print60 = followText(makeButton(ButtonKind::Primary, QString(), u"print"),
                             [] { return ui::tr(QStringLiteral("Print 60 Vargas")); });
    print60->setObjectName(QStringLiteral("vargaPrint60"));
    connect(print60, &QPushButton::clicked, this, [this] { report::printAll60VargaReport(this, m_input, *m_result); });
    dv->addWidget(print60, 0, Qt::AlignLeft);
    pv->addWidget(dossier);
    return pred;
}

// Lays out the two columns and hands them to fitColumns() through m_columns. The slots are empty
// here and get their cards in render(); the chart card is added directly, as it is kept for the
// life of the page.
QWidget *VargaChartsScreen::buildContent()
{
    auto *w = new QWidget;
    auto *cols = new QHBoxLayout(w);
    m_columns = cols;
    cols->setContentsMargins(0, 0, 0, 0);
    cols->setSpacing(14);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    m_info = new PartSlot(w);
    m_houseCard = new PartSlot(w);
    m_placements = new PartSlot(w);
    m_predictions = new PartSlot(w);
    left->addWidget(m_info);
    left->addWidget(vargaChartCard());
    left->addWidget(m_houseCard);
    // Takes up the spare height, so the cards of a shorter column stay at the top instead of being
    // spread out.
    left->addStretch(1);
    right->addWidget(m_placements);
    right->addWidget(m_predictions);
    right->addStretch(1);
    // The left column keeps to its own width and the right one, with the wide table, gets what is
    // left. fitColumns() finds both through layout(), so they must be added as layouts, not as
    // widgets.
    cols->addLayout(left, 0);
    cols->addLayout(right, 1);
    return w;
}
} // namespace vt
