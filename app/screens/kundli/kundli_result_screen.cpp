/*
 * Shows one chart as a header, a module strip, a workspace tab bar and the view of the selected
 * module. Two pairs of pointers carry the chart: the one given by the parent and the active one,
 * which a change of place replaces while the natal result is kept for the way back. A new chart or
 * place goes through renewContext and then rebuildModule, in that order, because the module is
 * built from the stored context. Module changes go through the tab controller, whose signal
 * rebuilds the view. changePlace and saveChart wait on dialogs as coroutines and check afterwards
 * that the screen still exists.
 */
#include "screens/kundli/kundli_result_screen.h"
#include "widgets/layout_util.h"
#include "widgets/print_studio_dialog.h"

#include "screens/kundli/result_modules.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/place_search.h"
#include "services/preferences.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/current_native_location_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/desktop_scrollable_tab_bar.h"
#include "widgets/header_band.h"
#include "widgets/kundli_result_model.h"
#include "widgets/material_icons.h"
#include "widgets/module_frame.h"
#include "widgets/navigator.h"
#include "widgets/parashara_report_view.h"
#include "widgets/save_outcome.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/workspace_tab_bar.h"

#include <QEvent>
#include <QComboBox>
#include <QPointer>
#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// The caller connects the click and places the button. The fixed 34 by 34 box keeps the row even,
// and showOptions relies on the button's height to put its menu right below it.
QToolButton *_iconAction(const QString &icon, const QString &tooltip, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setIcon(icons::icon(icon, AppTheme::color(AppTheme::onPrimary), 20));
    b->setToolTip(tooltip); // tooltips are shown untranslated
    b->setAutoRaise(true);
    b->setFixedSize(34, 34);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The headerAction property is what the rules in _sheet select on. It is set at creation because
// Qt does not apply a style sheet again when a dynamic property changes later. The text starts
// empty and is filled by the translation callback, so it also follows a later change of language:
// "Print Report" is looked up again, not stored translated.
QPushButton *_headerButton(const QString &english, const QString &icon, QWidget *parent)
{
    QPushButton *b = makeButton(ButtonKind::Secondary, QString(), icon, parent);
    b->setProperty("headerAction", true);
    // Replaces the icon makeButton was given, so that it has the same gold as the text and border
    // in _sheet.
    b->setIcon(icons::icon(icon, AppTheme::color(AppTheme::gold), 16));
    b->setFixedHeight(30);
    // "&" is a character here, not a mnemonic.
    onTranslationsChanged(b, [b, english] { b->setText(ui::tr(english).replace(QLatin1Char('&'), QStringLiteral("&&"))); });
    return b;
}

// The screen's one sheet: the header's outlined actions and its quick-jump list.
QString _sheet()
{
    // One arg call fills the five places in a single pass, so their order must match the numbers.
    // %1 stands twice and gives the text and the border the same gold.
    return QStringLiteral("QPushButton[headerAction=\"true\"] { color: %1; border: 1px solid %1; border-radius: 14px;"
                          " padding: 4px 12px; background: transparent; font-weight: 600; }"
                          " QPushButton[headerAction=\"true\"]:hover { background: %2; }"
                          " QComboBox#quickJump { color: %3; background: %4; border: 1px solid %5; border-radius: 8px;"
                          " padding: 3px 10px; }")
        .arg(AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::goldTint), AppTheme::css(AppTheme::onPrimary),
             AppTheme::css(AppTheme::pillFill), AppTheme::css(AppTheme::pillBorder));
}

// Wraps ui::tr in the function object that the header and message builders take. The object is
// made once, but ui::tr runs at each use, so a change of language needs no new translator.
const PhraseTranslator &_uiTranslator()
{
    static const PhraseTranslator tr = [](const QString &english) { return ui::tr(english); };
    return tr;
}

} // namespace

// The order of the steps matters: the active chart is set before renewContext reads it, the tab
// controller exists before buildHeader hands it to the strip, and the labels and module host exist
// before the controller's signal is connected to rebuildModule, which uses them unchecked. No
// module is built here. The first index is clamped, so with 26 modules 30 opens module 25 and -1
// opens module 0.
KundliResultScreen::KundliResultScreen(const AppServices &services, KundliInputPtr input, KundliResultPtr result,
                                       int initialTabIndex, bool embedded, Actions actions, Dialogs dialogs,
                                       QWidget *parent)
    : QWidget(parent), m_services(services), m_actions(std::move(actions)), m_dialogs(std::move(dialogs)),
      m_initialTab(std::clamp(initialTabIndex, 0, kResultModuleCount - 1)), m_embedded(embedded),
      m_input(std::move(input)), m_result(std::move(result))
{
    setObjectName(QStringLiteral("KundliResultScreen"));
    setStyleSheet(_sheet());
    // A dialog given by the caller is kept; only an empty one gets the default. The lambda
    // captures this and is stored in a member of the same screen. The city atlas is asked for when
    // the dialog opens, not now.
    if (!m_dialogs.relocate)
        m_dialogs.relocate = [this](QWidget *anchor, KundliInputPtr input, KundliResultPtr natal) {
            return CurrentNativeLocationDialog::show(anchor, std::move(input), std::move(natal),
                                                     PlaceSearch::atlas(m_services.cities));
        };
    if (!m_dialogs.askTitle)
        m_dialogs.askTitle = &KundliResultScreen::saveKundliDialog;

    // Opening: the chart given, the natal chart of its open tab when it has one,
    // and the chart registered (or its tab selected) in the workspace.
    m_tabCtrl = new ModuleTabController(kResultModuleCount, m_initialTab, this);
    // Both pairs start on the same objects and part when the place is changed.
    m_activeResult = m_result;
    m_activeInput = m_input;
    // Looked up before openChart, so another natal chart can only come from a tab that is already
    // open. Without one, the result given here counts as the natal chart.
    m_natalResult = natalFor(m_input, m_result);
    m_services.workspace->openChart(m_input, m_result);
    renewContext();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildHeader(column);
    // A pushed screen shows the chart whose pill its bar highlights: choosing
    // or opening another chart there switches it (an embedded screen's form
    // does that itself).
    std::function<void(int)> onTabSelected;
    if (!m_embedded)
        onTabSelected = [this](int) { followWorkspace(); };
    m_tabBar = new WorkspaceTabBar(m_services, m_actions.onNewProfile, onTabSelected, this);
    column->addWidget(m_tabBar);
    m_moduleHost = new ModuleFrame(this);
    column->addWidget(m_moduleHost, 1);

    connect(m_tabCtrl, &ModuleTabController::currentChanged, this, [this] { rebuildModule(); });

    // A change of language renders only the header again. The module is not rebuilt, so what the
    // user has set in it stays.
    onTranslationsChanged(this, [this] { renderHeader(); });
}

KundliResultScreen::~KundliResultScreen() = default;

// rebuildModule clears m_moduleDue, so a view already built through moduleView, setChart or a tab
// change is not built a second time here.
bool KundliResultScreen::event(QEvent *e)
{
    // Polished before its children: the module is there to be polished and shown with them.
    if (e->type() == QEvent::Polish && m_moduleDue)
        rebuildModule();
    return QWidget::event(e);
}

// A caller may ask for the view before the screen was ever polished. The view is then built at
// once, which is why this const accessor casts the const away; later calls only return the
// pointer. It is good until the next rebuild, which deletes the view.
QWidget *KundliResultScreen::moduleView() const
{
    if (m_moduleDue)
        const_cast<KundliResultScreen *>(this)->rebuildModule();
    return m_module;
}

// The workspace tab is found by its input and can hold the birth-place result beside a relocated
// one. Without this lookup, a screen opened on a relocated chart would take the relocated result
// as its natal chart, and resetToBirthPlace would put that one back.
KundliResultPtr KundliResultScreen::natalFor(const KundliInputPtr &input, const KundliResultPtr &result) const
{
    // A screen made again for a relocated chart still knows the birth-place chart.
    if (input)
        if (const OpenChartTabPtr tab = m_services.workspace->tabFor(*input); tab && tab->natalResult)
            return tab->natalResult;
    return result;
}

// Creates the header widgets with empty texts; renderHeader and the translation callbacks fill
// them. It must run before the first renderHeader call that has a chart, since that uses the
// title, details and location button without a null check.
void KundliResultScreen::buildHeader(QVBoxLayout *column)
{
    auto *band = new HeaderBand(HeaderBand::Look{}, this);
    band->setObjectName(QStringLiteral("resultHeader"));
    auto *col = new QVBoxLayout(band);
    col->setContentsMargins(18, 10, 12, 0);
    col->setSpacing(4);

    auto *rowA = new QHBoxLayout;
    rowA->setSpacing(2);
    m_title = ui::plainLabel(QString(), {.px = 18, .weight = 700, .color = AppTheme::onPrimary, .wrap = true});
    m_title->setObjectName(QStringLiteral("headerTitle"));
    rowA->addWidget(m_title, 1);

    auto *guide = _iconAction(QStringLiteral("menu_book"), QStringLiteral("How to Read Chart & Predict (17 Languages)"), band);
    guide->setObjectName(QStringLiteral("readingGuide"));
    connect(guide, &QToolButton::clicked, this, &KundliResultScreen::openReadingGuide);
    rowA->addWidget(guide);
    m_locationButton = _iconAction(QStringLiteral("location_on"),
                                   QStringLiteral("Current Native Location (Change Place & Shift Lagna)"), band);
    m_locationButton->setObjectName(QStringLiteral("locationAction"));
    // The returned task is dropped. A QCoro task starts at once and runs on without its Task
    // object, so nothing needs to keep it.
    connect(m_locationButton, &QToolButton::clicked, this, [this] { changePlace(); });
    rowA->addWidget(m_locationButton);
    // An action the caller left empty gets no button, so no icon is shown that would do nothing.
    const auto optional = [&](const std::function<void()> &action, const QString &icon, const QString &tip) {
        if (!action)
            return;
        auto *b = _iconAction(icon, tip, band);
        // The function is captured by copy, since the parameter is a reference that ends with this
        // call.
        connect(b, &QToolButton::clicked, this, [action] { action(); });
        rowA->addWidget(b);
    };
    optional(m_actions.onOpenProfile, QStringLiteral("folder_shared"), QStringLiteral("Open / Switch Profile"));
    optional(m_actions.onNewProfile, QStringLiteral("person_add"), QStringLiteral("New Profile"));
    optional(m_actions.onEditDetails, QStringLiteral("edit"), QStringLiteral("Edit Details"));
    auto *save = _iconAction(QStringLiteral("save"), QStringLiteral("Save Chart"), band);
    save->setObjectName(QStringLiteral("saveChart"));
    connect(save, &QToolButton::clicked, this, [this] { saveChart(); });
    rowA->addWidget(save);
    auto *compare = _iconAction(QStringLiteral("compare_arrows"), QStringLiteral("Compare Charts / कुंडली तुलना"), band);
    // The navigator is looked up at the click, not here, because the screen may not yet be placed
    // under one while it is built. Without a navigator the click does nothing.
    connect(compare, &QToolButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            nav->open(this, {.screen = ScreenId::ChartComparison, .mode = ComparisonMode::Vedic});
    });
    rowA->addWidget(compare);
    auto *options = _iconAction(QStringLiteral("more_vert"), QStringLiteral("Options / विकल्प"), band);
    options->setObjectName(QStringLiteral("options"));
    connect(options, &QToolButton::clicked, this, [this, options] { showOptions(options); });
    rowA->addWidget(options);
    col->addLayout(rowA);

    // The details and actions go on in further lines when the window is too narrow for them.
    auto *rowB = new WrapRow(band, 8, WrapRow::Wrap::Flow);
    rowB->setObjectName(QStringLiteral("headerActions"));
    m_details = ui::plainLabel(QString(), {.px = 13, .color = AppTheme::white85});
    m_details->setObjectName(QStringLiteral("headerDetails"));
    rowB->add(m_details);
    auto *print = _headerButton(QStringLiteral("Print Report"), QStringLiteral("print"), band);
    print->setObjectName(QStringLiteral("printReport"));
    connect(print, &QPushButton::clicked, this, [this] {
        if (m_result && m_input)
            PrintStudio::show(this, *m_result, *m_input, m_services.preferences, QStringLiteral("master"));
    });
    rowB->add(print);
    auto *classical = _headerButton(QStringLiteral("Classical Predictions"), QStringLiteral("history_edu"), band);
    classical->setObjectName(QStringLiteral("classicalPredictions"));
    connect(classical, &QPushButton::clicked, this, [this] {
        if (m_activeResult)
            ParasharaReportView::showAsDialog(this, m_services, *m_activeResult, QStringLiteral("D1"));
    });
    rowB->add(classical);
    auto *horary = _headerButton(QStringLiteral("Prashna & Horary"), QStringLiteral("psychology_alt"), band);
    connect(horary, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            nav->open(this, {.screen = ScreenId::Horary});
    });
    rowB->add(horary);
    m_quick = new QComboBox(band);
    m_quick->setObjectName(QStringLiteral("quickJump"));
    m_quick->setCursor(Qt::PointingHandCursor);
    // The entries are added empty, one for each quick jump and in the same order, so that a row
    // number in the list is also the index quickJump looks up.
    for (int i = 0; i < quickJumps().size(); ++i)
        m_quick->addItem(QString());
    onTranslationsChanged(m_quick, [this] {
        for (int i = 0; i < quickJumps().size(); ++i)
            m_quick->setItemText(i, ui::tr(quickJumps()[i].title));
    });
    // The activated signal comes with each choice of the user, even of the row already current. As
    // the list goes back to its first row, a signal for changed rows only would miss a choice of
    // that first row.
    connect(m_quick, &QComboBox::activated, this, &KundliResultScreen::quickJump);
    rowB->add(m_quick);
    col->addWidget(rowB);

    QList<TabItemDef> items;
    // The strip is filled in module order, so strip position i is module index i for the
    // controller they share.
    for (int i = 0; i < kResultModuleCount; ++i)
        items.append({resultModuleTitles()[i], resultModuleIcons()[i]});
    // The strip's selection moves the controller, which rebuilds the module.
    m_strip = new DesktopScrollableTabBar(items, *m_tabCtrl, {}, band);
    col->addWidget(m_strip);
    column->addWidget(band);
}

// Reads only the active chart, so after a relocation the details and the gold location icon
// describe the new place. With no chart the texts stay as they are.
void KundliResultScreen::renderHeader()
{
    if (!m_activeInput || !m_activeResult)
        return;
    const ResultHeader h = resultHeader(*m_activeInput, *m_activeResult, _uiTranslator());
    m_title->setText(h.title);
    m_details->setText(h.details);
    m_details->setToolTip(h.details);
    m_relocatedIcon = h.relocated;
    m_locationButton->setIcon(icons::icon(QStringLiteral("location_on"),
                                          AppTheme::color(h.relocated ? AppTheme::gold : AppTheme::onPrimary), 20));
    m_locationButton->setProperty("gold", h.relocated);
}

QString KundliResultScreen::headerTitle() const { return m_title->text(); }
QString KundliResultScreen::headerDetails() const { return m_details->text(); }
int KundliResultScreen::currentModule() const { return m_tabCtrl->currentIndex(); }

// The view is built from m_context as it stands, so a caller with a new chart or place must renew
// the context first. Clearing m_moduleDue at the start keeps polish and moduleView from building
// once more.
void KundliResultScreen::rebuildModule()
{
    m_moduleDue = false;
    // setChart and applyLocation do not render the header themselves; they count on this call.
    renderHeader();
    // Only the module on screen exists; leaving it drops its state. The old
    // view may be the caller (a style switch on the Chart module), so it goes later.
    if (m_module) {
        // Deletion waits for the event loop, so the old view is first taken out of the frame and
        // hidden. Otherwise it could show together with its successor until then.
        m_moduleHost->setModule(nullptr);
        m_module->hide();
        m_module->deleteLater();
        m_module = nullptr;
    }
    // buildResultModule returns a widget even without a chart or with a bad index, so the result
    // is used without a null check.
    m_module = buildResultModule(m_tabCtrl->currentIndex(), m_context);
    m_module->setObjectName(QStringLiteral("module%1").arg(m_tabCtrl->currentIndex()));
    m_moduleHost->setModule(m_module);
}

// The style is kept twice: m_chartStyle outlives a change of chart, because renewContext passes it
// on again, and the copy in the context serves the next module built for the present chart.
void KundliResultScreen::setChartStyle(const QString &style)
{
    if (style == m_chartStyle)
        return;
    // Stored before the view is restyled, so a view that reports the same style back ends at the
    // test above instead of going round again.
    m_chartStyle = style;
    m_context.chartStyle = style;
    // The module on screen shows its charts in the new style in place; one
    // that does not show the shared style takes it when it is next built.
    if (m_module && !m_moduleDue)
        restyleResultModule(m_tabCtrl->currentIndex(), m_module, style);
}

// Moves only the controller. Its signal rebuilds the module, and the strip follows because it
// shares the controller. The index is passed on unchecked.
void KundliResultScreen::openModule(int index) { m_tabCtrl->animateTo(index); }

// The entry is a row of the quick-jump list, not a module index; the table gives the module. A row
// outside the table opens nothing but still resets the list. Setting the row from code does not
// send activated, so this does not call itself.
void KundliResultScreen::quickJump(int entry)
{
    if (entry >= 0 && entry < quickJumps().size())
        openModule(quickJumps()[entry].module);
    // The list always shows its first entry.
    m_quick->setCurrentIndex(0);
}

// Unlike the constructor, this ignores an index out of range instead of clamping it. It compares
// with the last index given, not with the open tab: if the parent gave 3, the user went on to 7
// and the parent gives 3 again, the screen stays on 7.
void KundliResultScreen::setInitialTabIndex(int index)
{
    if (index == m_initialTab || index < 0 || index >= kResultModuleCount)
        return;
    m_initialTab = index;
    m_tabCtrl->animateTo(index);
}

// Charts are compared by object, not by content, and with the pair last given, not the active one.
// A parent that passes the same objects again therefore does not undo a change of place made
// since. A null input or result is ignored and the chart on screen stays.
void KundliResultScreen::setChart(KundliInputPtr input, KundliResultPtr result)
{
    if (!input || !result || (input == m_input && result == m_result))
        return;
    m_input = std::move(input);
    m_result = std::move(result);
    m_activeInput = m_input;
    m_activeResult = m_result;
    // Must follow the new m_input and m_result, and replaces the old chart's natal result, which a
    // later reset would otherwise bring back for the wrong person.
    m_natalResult = natalFor(m_input, m_result);
    renewContext();
    rebuildModule();
}

// The context has to be made again whenever the active pair changes, since it is handed that pair
// here. The callbacks let a module act on the screen without knowing it; they capture this, so
// they may be called only while the screen exists.
void KundliResultScreen::renewContext()
{
    m_context = chartContextOf(m_services, m_activeInput, m_activeResult, m_chartStyle);
    m_context.actions = {.setChartStyle = [this](const QString &style) { setChartStyle(style); },
                         .openModule = [this](int index) { openModule(index); },
                         .openRelocation = [this] { changePlace(); },
                         .resetToBirthPlace = [this] { resetToBirthPlace(); }};
}

// While the new-profile form is the active page there is no tab to follow, and the present chart
// stays. A tab that already holds the active pair is skipped, so choosing the pill of the chart on
// screen does not rebuild the module and lose its state.
void KundliResultScreen::followWorkspace()
{
    ChartWorkspaceService &ws = *m_services.workspace;
    const OpenChartTabPtr tab = ws.isNewProfileActive() ? nullptr : ws.activeTab();
    if (!tab || !tab->input || !tab->result || (tab->input == m_activeInput && tab->result == m_activeResult))
        return;
    setChart(tab->input, tab->result);
}

// Shared end of a relocation and a reset. m_input, m_result and m_natalResult are left alone,
// which is what makes a second relocation or a reset start from the birth-place chart.
void KundliResultScreen::applyLocation(KundliInputPtr input, KundliResultPtr result)
{
    // The tab is looked up by the input it holds now, so the old one is kept before it is
    // overwritten. The new pair is moved only in the last call, after the members have taken their
    // copies.
    const KundliInputPtr shown = m_activeInput;
    m_activeInput = input;
    m_activeResult = result;
    renewContext();
    rebuildModule();
    // Into the tab that holds the chart shown, whichever tab is active.
    if (shown)
        m_services.workspace->updateTabLocation(*shown, std::move(input), std::move(result));
}

// The dialog gets the active input and the natal result, so moving from one new place to another
// still has the birth chart to work from. A cancelled dialog gives no bundle and changes nothing.
QCoro::Task<void> KundliResultScreen::changePlace()
{
    // The screen can be deleted while the dialog is open. The guard is taken before the wait and
    // tested before any member is used again.
    auto alive = guard(this);
    const std::optional<RelocatedChartBundle> bundle = co_await m_dialogs.relocate(this, m_activeInput, m_natalResult);
    if (!alive || !bundle)
        co_return;
    auto input = std::make_shared<const KundliInput>(bundle->input);
    auto result = std::make_shared<const KundliResult>(bundle->result);
    applyLocation(input, result);
    Snackbar::show(this, relocationMessage(*input, *result, _uiTranslator()),
                   AppTheme::color(AppTheme::maroonText), 3000);
}

// Does nothing for a chart that is not relocated. Only the input is made anew; m_natalResult must
// therefore belong to the same person as the active input, which setChart and the constructor see
// to.
void KundliResultScreen::resetToBirthPlace()
{
    if (!m_activeInput || !m_activeInput->isRelocated())
        return;
    auto input = std::make_shared<const KundliInput>(m_activeInput->resetToBirthLocation());
    applyLocation(input, m_natalResult); // the natal chart object again, no new calculation
    Snackbar::show(this, resetMessage(*input, _uiTranslator()), AppTheme::color(AppTheme::maroonText), 2000);
}

QCoro::Task<void> KundliResultScreen::saveChart()
{
    auto alive = guard(this);
    // Held for the whole save, so if the screen switches to another chart while the title is
    // typed, the chart that was open at the click is the one saved.
    const KundliInputPtr input = m_activeInput;
    if (!input)
        co_return;
    const std::optional<QString> title = co_await m_dialogs.askTitle(this, input->name);
    // A title of blanks goes on: the vault files it under its default title.
    if (!alive || !title || title->isEmpty())
        co_return;
    ApiService *api = m_services.api;
    VaultOptions options;
    // Remote sync is asked for only when the user is logged in, as of the moment the title was
    // confirmed.
    options.syncRemote = api->isLoggedIn();
    QString message;
    QRgb colour = AppTheme::success;
    // A failed save becomes a message instead of leaving the coroutine, where nobody waits on the
    // dropped task to catch it. Success and failure both end at the one snackbar below.
    try {
        const VaultSaveResult saved = co_await api->saveChartToVault(vaultFormData(*input), *title, options);
        const SaveOutcomeView said = saveOutcomeView(saved, &ui::tr);
        message = said.text;
        colour = said.colour;
    } catch (const std::exception &e) {
        message = ui::tr(QStringLiteral("Error saving chart:")) + QLatin1Char(' ') + QString::fromUtf8(e.what());
        colour = AppTheme::danger;
    }
    // Second test, because the screen can also go while the save runs. The save itself is then
    // finished, but there is nowhere to show its outcome.
    if (!alive)
        co_return;
    Snackbar::show(this, message, AppTheme::color(colour), 4000);
}

void KundliResultScreen::openReadingGuide()
{
    if (!m_activeResult)
        return;
    // The guide calls back later, when a module is picked, so it holds a guarded pointer that
    // turns null with the screen.
    QPointer<KundliResultScreen> self(this);
    ChartReadingGuideCard::showModal(this, m_services, *m_activeResult, [self](int module) {
        if (self)
            self->openModule(module);
    });
}

void KundliResultScreen::showOptions(QToolButton *anchor)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("optionsMenu"));
    // popup returns at once, so the menu cannot be deleted at the end of this function; it deletes
    // itself when closed. Without this, each opening would leave one more menu under the screen.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(icons::icon(QStringLiteral("menu_book"), AppTheme::color(AppTheme::primary), 18),
                    ui::tr(QStringLiteral("How to Read Chart (17 Languages)")), this,
                    &KundliResultScreen::openReadingGuide);
    menu->addAction(icons::icon(QStringLiteral("help_outline"), AppTheme::color(AppTheme::primary), 18),
                    ui::tr(QStringLiteral("User Manual / मार्गदर्शिका")), this, [this] {
                        if (Navigator *nav = Navigator::of(this))
                            nav->openDialog(this, Navigator::Dialog::UserManual);
                    });
    // The point is the button's lower left corner: with its height of 34 the menu opens at (0, 34)
    // in the button's coordinates, turned into screen coordinates.
    menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

// Static, so it needs only an anchor and no screen. It suspends until the overlay closes, then
// returns the text, or nothing if Save was not pressed. An empty field still returns an empty
// string, which saveChart treats like a cancel.
QCoro::Task<std::optional<QString>> KundliResultScreen::saveKundliDialog(QWidget *anchor, QString name)
{
    Card *card = dialogCard(QStringLiteral("saveKundliDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(24, 20, 24, 18);
    col->setSpacing(10);
    col->addWidget(ui::tlabel(QStringLiteral("Save Kundli"), {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
    col->addWidget(ui::plainLabel(QStringLiteral("Profile Name"), {.px = 12, .weight = 600, .color = AppTheme::inputLabel}));
    auto *field = new QLineEdit(name);
    field->setObjectName(QStringLiteral("profileName"));
    col->addWidget(field);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton *cancel = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Cancel")));
    QPushButton *save = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Save")));
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    col->addLayout(buttons);
    ModalOverlay *overlay = showDialog(anchor, card, centredDialog(420, 180));
    // Shared by the Save handler and this coroutine, so it stays readable after the overlay and
    // its connections are gone. It starts without a value, which is the answer for every way of
    // closing but Save.
    auto answer = std::make_shared<std::optional<QString>>();
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    // The answer is stored before the dismissal, because closing is what wakes the coroutine that
    // reads it.
    QObject::connect(save, &QPushButton::clicked, overlay, [overlay, field, answer] {
        *answer = field->text(); // untrimmed
        overlay->dismiss();
    });
    field->setFocus();
    co_await qCoro(overlay, &ModalOverlay::closed);
    co_return *answer;
}

} // namespace vt
