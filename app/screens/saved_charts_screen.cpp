/*
 * Shows the saved charts as a searchable list, from which an entry can be opened, deleted or, in
 * select mode, handed back to a caller. Loading, searching and deleting change the member state
 * and then call render, which derives a plain view value from it and brings the widgets into line.
 * Row cards know their entry by a text key and look up its position when clicked, so the keys, the
 * view rows and the filtered charts must stay in the same order. The longer actions are
 * coroutines, which check that the screen still exists after a wait before they touch it again.
 */
#include "screens/saved_charts_screen.h"

#include "screens/home_screen.h"
#include "screens/kundli/kundli_result_screen.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/http_client.h"
#include "services/chart_casting.h"
#include "utils/app_theme.h"
#include "utils/birth_values.h"
#include "utils/json_read.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/busy_ring.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/list_pieces.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"
#include "widgets/save_outcome.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// A missing form_data object, a missing key and a value without a text form all end as an empty
// string, so callers need no checks of their own.
QString formText(const QJsonObject &entry, const char *key) {
    return json::textForm(entry.value(QStringLiteral("form_data")).toObject().value(QLatin1String(key)))
        .value_or(QString());
}

// The name in the form data comes before the stored title. With name "Mira" and title "Office
// copy" the row is headed "Mira" and carries the note "Office copy"; with both texts "Mira" the
// note stays empty, so nothing is shown twice.
SavedChartRow rowOf(const QJsonObject &e) {
    SavedChartRow r;
    const QString title = json::textForm(e.value(QStringLiteral("title"))).value_or(QString());
    const QString name = formText(e, "name").trimmed();
    r.title = !name.isEmpty() ? name : !title.isEmpty() ? title : QStringLiteral("Unknown");
    if (!title.trimmed().isEmpty() && title.trimmed() != r.title) r.note = title.trimmed();
    switch (SavedChartsService::sourceOf(e)) {
    case SavedChartsService::Source::Active:
        r.badge = QStringLiteral("Active");
        r.badgeText = AppTheme::successDeep;
        r.badgeFill = AppTheme::successPale;
        break;
    case SavedChartsService::Source::Device:
        r.badge = QStringLiteral("Device");
        r.badgeText = AppTheme::amberDeep;
        r.badgeFill = AppTheme::amberPale;
        break;
    case SavedChartsService::Source::Cloud:
        r.badge = QStringLiteral("Cloud");
        r.badgeText = AppTheme::skyDeep;
        r.badgeFill = AppTheme::skyPale;
        break;
    }
    r.dateLine = formText(e, "dob") + QStringLiteral(" at ") + formText(e, "tob");
    r.placeLine = formText(e, "place");
    return r;
}

} // namespace

// Works from its arguments alone, without widgets. While loading it returns before the body, rows
// and count are set, even if older charts are still held. The Empty body means that nothing is
// saved at all: a search without a hit still gives the List body, with no rows and the count "0".
SavedChartsView savedChartsView(bool selectMode, bool loading, const QList<QJsonObject> &charts,
                                const QString &search) {
    SavedChartsView v;
    v.title = selectMode ? QStringLiteral("Select Profile") : QStringLiteral("Saved Kundlis");
    v.showsClear = !search.isEmpty();
    if (loading) return v;
    if (charts.isEmpty()) {
        v.body = SavedChartsView::Body::Empty;
        return v;
    }
    v.body = SavedChartsView::Body::List;
    for (const QJsonObject &e : SavedChartsService::filter(charts, search)) v.rows << rowOf(e);
    v.count = QString::number(v.rows.size());
    return v;
}

// Builds all pages once; later changes go through render. The callback onPicked is owed exactly
// one answer, given by finishPick or else by the destructor.
SavedChartsScreen::SavedChartsScreen(const AppServices &services, bool selectMode,
                                     std::function<void(const QJsonObject &)> onPicked, SavedChartsConfig config,
                                     Dialogs dialogs, QWidget *parent)
    : QWidget(parent), m_services(services), m_selectMode(selectMode), m_onPicked(std::move(onPicked)),
      m_config(config), m_dialogs(std::move(dialogs)) {
    // A caller may supply its own confirmation, and the built-in dialog steps in only when none is
    // given. confirmAndDelete can therefore call it without a check.
    if (!m_dialogs.confirmDelete) m_dialogs.confirmDelete = &SavedChartsScreen::deleteDialog;
    setObjectName(QStringLiteral("SavedChartsScreen"));
    setStyleSheet(QStringLiteral("QLabel#chartCount { background: %1; border-radius: 12px; padding: 4px 10px; }")
                      .arg(AppTheme::css(AppTheme::maroon)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new Scaffold(this);
    outer->addWidget(frame);
    // The drawer is made later, when the constructor's argument may be gone, so the lambda holds
    // the address of the member copy instead.
    const AppServices *s = &m_services;
    frame->setDrawer([s] { return createDrawer(*s); });

    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    bar->setTitleText(m_selectMode ? QStringLiteral("Select Profile") : QStringLiteral("Saved Kundlis"));
    bar->addAction(QStringLiteral("upload_file"), QStringLiteral("Import JHora (.jhd) / Parashara Light 9"),
                   [this] { openImport(); });
    bar->addAction(QStringLiteral("add"), QStringLiteral("New Kundli"), [this] { openNewChartForm(); });
    bar->addAction(QStringLiteral("refresh"), QStringLiteral("Refresh"), [this] { fetchCharts(); });
    bar->addAction(QStringLiteral("menu"), QStringLiteral("Menu"), [frame] { frame->openDrawer(); });
    frame->setAppBar(bar);

    // The pages must be added in the order of SavedChartsView::Body, because render uses the
    // enum's number as the page index.
    m_body = new QStackedWidget;
    m_body->setObjectName(QStringLiteral("savedChartsBody"));
    m_body->setProperty("surface", "hub");

    // 0: loading.
    auto *loading = new QWidget;
    auto *lc = new QVBoxLayout(loading);
    lc->addWidget(new BusyRing(40), 0, Qt::AlignCenter);
    m_body->addWidget(loading);

    // 1: the search row above the list.
    auto [listPage, lp] = bareColumn(0);
    auto *searchHolder = new QWidget;
    auto *searchRow = new QHBoxLayout(searchHolder);
    searchRow->setContentsMargins(0, 14, 0, 6);
    searchRow->setSpacing(8);
    const SearchField search = makeSearchField(QStringLiteral("chartSearch"),
                                               QStringLiteral("Search charts by name, place, or DOB..."), searchRow,
                                               this, [this](const QString &t) { setSearchText(t); });
    m_field = search.field;
    m_clear = search.clear;
    m_count = ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::onPrimary, .align = Qt::AlignCenter});
    m_count->setObjectName(QStringLiteral("chartCount"));
    m_count->setMinimumWidth(34);
    searchRow->addWidget(m_count);
    auto *searchBand = new QHBoxLayout;
    searchBand->setContentsMargins(16, 0, 16, 0);
    addCentred(searchBand, searchHolder, 860);
    lp->addLayout(searchBand);
    auto *scroll = new ScrollPage({.margins = {16, 6, 16, 24}, .maxContentWidth = 860, .spacing = 10});
    m_rows = scroll->contentLayout();
    m_rowCards = std::make_unique<KeyedRow<QWidget>>(m_rows);
    lp->addWidget(scroll, 1);
    m_body->addWidget(listPage);

    // 2: nothing saved.
    auto *empty = new QWidget;
    QVBoxLayout *ec = emptyStateColumn(
        empty, u"folder_open",
        ui::tlabel(QStringLiteral("No Saved Kundlis Found"),
                   {.px = 20, .weight = 700, .color = AppTheme::maroonText, .align = Qt::AlignCenter}),
        QStringLiteral("Generate a Kundli and click the Save icon in the top bar to store your profiles here."));
    // One above the other: side by side they do not fit a narrow window.
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 8, 0, 0);
    QPushButton *generate = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Generate New Kundli")), u"add");
    generate->setObjectName(QStringLiteral("generateNew"));
    connect(generate, &QPushButton::clicked, this, [this] { openNewChartForm(); });
    QPushButton *import = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Import .jhd / PL9")), u"upload_file");
    import->setObjectName(QStringLiteral("importChart"));
    connect(import, &QPushButton::clicked, this, [this] { openImport(); });
    // The buttons hold translated text, from which the English source cannot be won back, so it is
    // kept here for the next language switch.
    m_fixedTexts = {{generate, QStringLiteral("Generate New Kundli")}, {import, QStringLiteral("Import .jhd / PL9")}};
    buttons->addWidget(generate, 0, Qt::AlignHCenter);
    buttons->addWidget(import, 0, Qt::AlignHCenter);
    ec->addLayout(buttons);
    m_body->addWidget(empty);

    frame->setBody(m_body);
    // Translating labels follow the language themselves; the rest is set again in place.
    onLanguageSwitch(this, viewTranslation(), [this] { // the service the texts come from
        for (auto &[button, english] : m_fixedTexts) button->setText(ui::tr(english));
        for (QLabel *badge : findChildren<QLabel *>(QStringLiteral("rowBadge")))
            badge->setText(ui::tr(badge->property("english").toString()));
        for (QToolButton *del : findChildren<QToolButton *>(QStringLiteral("deleteChart")))
            del->setToolTip(ui::tr(QStringLiteral("Delete")));
    });
    render();
    // A QCoro task starts running at the call, so the first part of fetchCharts, including its
    // render, happens inside this constructor. Every widget that render touches must exist by now.
    fetchCharts();
}

SavedChartsContext SavedChartsScreen::context() const {
    return {m_services.api.get(), m_services.preferences.get(), m_services.http.get(), m_services.clock, m_config};
}

// Must filter exactly as savedChartsView does: a row's position in the view is used as an index
// into this list.
QList<QJsonObject> SavedChartsScreen::shownCharts() const { return SavedChartsService::filter(m_charts, m_search); }

void SavedChartsScreen::setSearchText(const QString &text) {
    m_search = text;
    // Text typed by the user is already in the field. Setting it again would move the cursor to
    // the end and clear the undo history.
    if (m_field->text() != text) m_field->setText(text);
    render();
}

// Call this after each change to the charts, the search text or the loading flag. It recomputes
// the whole view, then passes the list of row keys to m_rowCards, which asks rowCard for the cards
// it needs.
void SavedChartsScreen::render() {
    m_view = savedChartsView(m_selectMode, m_loading, m_charts, m_search);
    m_body->setCurrentIndex(static_cast<int>(m_view.body));
    m_clear->setVisible(m_view.showsClear);
    m_count->setText(m_view.count);
    const QList<QJsonObject> shown = shownCharts();
    QStringList keys;
    // Points into m_view.rows, so m_view must not be replaced before sync below has returned. The
    // name hides the free function rowOf in this scope.
    QHash<QString, const SavedChartRow *> rowOf;
    for (int i = 0; i < m_view.rows.size(); ++i) {
        const SavedChartRow &r = m_view.rows.at(i);
        const QString id = i < shown.size() ? SavedChartsService::idOf(shown.at(i)) : QString();
        // The key holds the id and all text the card shows, so an entry whose text changed gets a
        // new key and cannot be taken for its old card. The control character between the parts
        // keeps "ab" + "c" apart from "a" + "bc".
        QString key = QStringList{id, r.title, r.note, r.badge, r.dateLine, r.placeLine}.join(QChar(0x1f));
        // Keys must be unique for the hash and for the lookup on a click. The second copy gets "2"
        // appended after a separator; the third finds that key taken too and ends in "2" and "3".
        for (int n = 2; rowOf.contains(key); ++n) key += QChar(0x1f) + QString::number(n); // the same entry twice
        keys << key;
        rowOf.insert(key, &r);
    }
    // Position i here belongs to entry i of shownCharts. The click handlers rely on this to get
    // from a key back to an index.
    m_rowKeys = keys;
    const QList<QWidget *> cards = m_rowCards->sync(keys, [&](const QString &key) { return rowCard(*rowOf.value(key), key); });
    // The names follow the places in the list.
    for (int i = 0; i < cards.size(); ++i) cards[i]->setObjectName(QStringLiteral("chartRow%1").arg(i));
}

// The handlers capture the key and not the row number, since a search or a deletion moves rows
// while their cards may live on. If the key is no longer listed, indexOf gives -1 and the click
// does nothing.
QWidget *SavedChartsScreen::rowCard(const SavedChartRow &row, const QString &key) {
    Card *card = listCard(QString(), true);
    connect(card, &Card::clicked, this, [this, key] {
        if (const qsizetype at = m_rowKeys.indexOf(key); at >= 0) openEntry(int(at));
    });
    auto *h = new QHBoxLayout(card);
    h->setContentsMargins(14, 10, 8, 10);
    h->setSpacing(12);
    auto *avatar = new Card;
    avatar->fill(AppTheme::color(AppTheme::maroon)).radius(20);
    avatar->setFixedSize(40, 40);
    auto *al = new QVBoxLayout(avatar);
    al->setContentsMargins(0, 0, 0, 0);
    al->addWidget(icons::label(u"person", 22, AppTheme::color(AppTheme::gold)), 0, Qt::AlignCenter);
    h->addWidget(avatar, 0, Qt::AlignVCenter);

    QLabel *title = ui::tlabel(row.note.isEmpty() ? row.title : row.title + QStringLiteral(" · ") + row.note,
                               {.px = 15, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1});
    title->setObjectName(QStringLiteral("rowTitle"));
    QLabel *badge = badgeLabel(ui::tr(row.badge), row.badgeText, row.badgeFill);
    badge->setObjectName(QStringLiteral("rowBadge"));
    // The language switch handler reads this property to translate the badge again from its
    // English text.
    badge->setProperty("english", row.badge);
    h->addLayout(listRowText(title, badge,
                             ui::tlabel(row.dateLine, {.px = 12, .color = AppTheme::textMuted}),
                             ui::tlabel(row.placeLine, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1})),
                 1);

    QToolButton *del = iconButton(QStringLiteral("delete_outline"), AppTheme::color(AppTheme::danger), 22,
                                  ui::tr(QStringLiteral("Delete")));
    del->setObjectName(QStringLiteral("deleteChart"));
    connect(del, &QToolButton::clicked, this, [this, key] {
        if (const qsizetype at = m_rowKeys.indexOf(key); at >= 0) confirmAndDelete(int(at));
    });
    h->addWidget(del, 0, Qt::AlignVCenter);
    return card;
}

// The old charts stay in m_charts during the load, but the loading flag keeps them off the page.
// The flag falls together with the arrival of the new list, so one render shows both.
QCoro::Task<void> SavedChartsScreen::fetchCharts() {
    auto alive = guard(this);
    m_loading = true;
    render();
    // The load runs on when the screen closes and still writes the vault back.
    QList<QJsonObject> list = co_await SavedChartsService::load(context());
    if (!alive) co_return;
    m_charts = std::move(list);
    m_loading = false;
    render();
}

QCoro::Task<void> SavedChartsScreen::confirmAndDelete(int shownIndex) {
    auto alive = guard(this);
    const QList<QJsonObject> shown = shownCharts();
    if (shownIndex < 0 || shownIndex >= shown.size()) co_return;
    // The entry is copied before the question is asked. The list may be reloaded or filtered while
    // the dialog is open, and the index could then point at another chart.
    const QJsonObject entry = shown.at(shownIndex);
    const bool yes = co_await m_dialogs.confirmDelete(this);
    if (!alive || !yes) co_return;
    co_await deleteChart(entry);
}

// The entry is taken by value because a coroutine keeps its own copy of such a parameter, while a
// reference could dangle after the first wait.
QCoro::Task<void> SavedChartsScreen::deleteChart(QJsonObject entry) {
    auto alive = guard(this);
    const QString id = SavedChartsService::idOf(entry);
    const VaultSaveResult removed = co_await SavedChartsService::deleteChart(context(), entry);
    if (!alive) co_return;
    // An entry goes if its id is found under either key, so several entries with the same id
    // vanish together. An entry lacking both keys is never matched, not even by an empty id,
    // because an empty optional does not equal any string.
    m_charts.removeIf([&id](const QJsonObject &e) {
        return json::textForm(e.value(QStringLiteral("id"))) == id || json::textForm(e.value(QStringLiteral("chart_id"))) == id;
    });
    render();
    if (removed.savedLocally)
        Snackbar::show(this, ui::tr(QStringLiteral("Chart deleted")), AppTheme::color(AppTheme::toastNeutral), 4000);
    else // gone from this list, but it may come back at the next start
        Snackbar::show(this, ui::tr(QStringLiteral("Could not save on this computer:")) + QLatin1Char(' ') + removed.localError,
                       AppTheme::color(AppTheme::danger), 6000);
}

// Covers the ways out that bypass finishPick, such as going back. The empty object stands for "no
// choice", and a caller waiting in pick is released by it. After finishPick the callback is
// already empty and nothing is called.
SavedChartsScreen::~SavedChartsScreen() {
    if (m_onPicked) m_onPicked(QJsonObject()); // left without a choice
}

// Opens this screen in select mode and waits for its answer. The result is nullopt without a
// navigator or when the user leaves without choosing. It can also be the "new_form" action object
// from openNewChartForm, which callers have to tell apart from a chart.
QCoro::Task<std::optional<QJsonObject>> SavedChartsScreen::pick(QWidget *anchor) {
    Navigator *nav = Navigator::of(anchor);
    if (!nav) co_return std::nullopt;
    auto answer = std::make_shared<std::optional<QJsonObject>>();
    // The answer may come while the picker is being destroyed: the wait ends on the next turn.
    auto *done = new QTimer;
    done->setSingleShot(true);
    // The timer is deleted once the wait is over, but copies of the callback may live longer; the
    // guarded pointer makes a late call harmless to the timer.
    QPointer<QTimer> pending(done);
    ScreenRequest request{.screen = ScreenId::SavedCharts};
    request.selectMode = true;
    request.onChartPicked = [answer, pending](const QJsonObject &o) {
        if (!o.isEmpty()) *answer = o;
        if (pending) pending->start(0);
    };
    nav->open(anchor, request);
    co_await qCoro(done, &QTimer::timeout);
    done->deleteLater();
    co_return *answer;
}

// Emptying the member first keeps the destructor from answering a second time when the pop
// destroys this screen. After the pop no member may be touched, which is why the callback is held
// in a local variable. The page is popped only if it is on top, so that no other page is closed by
// mistake.
void SavedChartsScreen::finishPick(const QJsonObject &answer) {
    const auto picked = std::exchange(m_onPicked, {}); // answered once
    // The page goes first; the caller then works on the page below.
    if (NavigationStack *nav = NavigationStack::of(this); nav && nav->top() == nav->pageOf(this)) nav->pop();
    if (picked) picked(answer);
}

// In select mode the entry is simply returned. Otherwise it is turned into chart input, checked,
// filed as the current birth data, computed under a spinner and shown on a result page. Missing or
// impossible values and a failed computation end with a message and leave the list as it is.
QCoro::Task<void> SavedChartsScreen::openEntry(int shownIndex) {
    auto alive = guard(this);
    const QList<QJsonObject> shown = shownCharts();
    if (shownIndex < 0 || shownIndex >= shown.size()) co_return;
    const QJsonObject entry = shown.at(shownIndex);
    if (m_selectMode) {
        finishPick(entry);
        co_return;
    }
    const std::optional<KundliInput> parsed = SavedChartsService::inputFor(entry);
    if (!parsed) {
        Snackbar::show(this,
                       QStringLiteral("Error loading chart: ")
                           + ui::tr(QStringLiteral("this saved chart lacks its birth date, time or coordinates.")),
                       AppTheme::color(AppTheme::danger), 4000);
        co_return;
    }
    // 30 February, 24:61 or latitude 95 is said, never stored nor computed as another day or place.
    if (const QString problem = birthvalues::problemOf(*parsed); !problem.isEmpty()) {
        Snackbar::show(this, QStringLiteral("Error loading chart: ") + problem, AppTheme::color(AppTheme::danger), 6000);
        co_return;
    }
    // Named values only across the waits below (no temporaries in an awaited call).
    const auto input = std::make_shared<const KundliInput>(*parsed);
    ApiService *api = m_services.api;
    BirthDataOptions birth;
    birth.gender = input->gender;
    birth.timezone = input->timezone;
    birth.timezoneName = input->timezoneName;
    const VaultSaveResult filed = co_await api->saveBirthData(input->dob, input->name, input->place, input->tob,
                                                              input->latitude, input->longitude, birth);
    if (!alive) co_return;
    // A failed local save is only reported; the chart is still computed and opened. The message is
    // attached to the window rather than to this page, which the result page will cover.
    if (!filed.savedLocally) {
        const SaveOutcomeView said = saveOutcomeView(filed, &ui::tr);
        Snackbar::show(window(), said.text, AppTheme::color(said.colour), 6000);
    }

    auto *box = new Card;
    box->fill(AppTheme::color(AppTheme::tileFill)).radius(18);
    box->setObjectName(QStringLiteral("chartSpinner"));
    auto *bl = new QVBoxLayout(box);
    bl->setContentsMargins(28, 28, 28, 28);
    bl->addWidget(new BusyRing(40), 0, Qt::AlignCenter);
    // The square of 96 is the ring of 40 plus the margin of 28 on both sides, and 48 is half of
    // it. In a window of 800 by 600 its corner lies at 352, 252. The pointer is guarded because
    // the overlay may be gone before the computation ends.
    QPointer<ModalOverlay> spinner = ModalOverlay::open(this, box, ModalOverlay::Placement::Center,
                                                        [](QSize win, QSize) {
                                                            return QRect(win.width() / 2 - 48, win.height() / 2 - 48, 96, 96);
                                                        },
                                                        false);
    std::shared_ptr<const KundliResult> result;
    QString error;
    // The error text is carried out of the handler, so that success and failure both pass the
    // dismissal of the spinner below.
    try {
        KundliResult computed = co_await castChart(m_services, *input);
        result = std::make_shared<const KundliResult>(std::move(computed));
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // Done before the check on the screen, since the spinner has its own guard and should be
    // dismissed even if this page was closed meanwhile.
    if (spinner) spinner->dismiss();
    if (!alive) co_return;
    if (!result) {
        Snackbar::show(this, QStringLiteral("Error loading chart: ") + error, AppTheme::color(AppTheme::danger), 4000);
        co_return;
    }
    pushPage(this, new KundliResultScreen(m_services, input, result, 0, false));
}

// The import may finish after this screen has been closed, hence the guarded pointer; the list is
// reloaded only if the screen is still there.
void SavedChartsScreen::openImport() {
    const QPointer<SavedChartsScreen> self(this);
    openImportChartDialog(this, m_services, [self] {
        if (self) self->fetchCharts();
    });
}

// Resets the home screen's pending tab and profile, then the stored birth data, before any
// navigation, because finishPick may destroy this screen. In select mode the caller gets an action
// object and decides what follows. Otherwise tab 2, the tab of the "kundali_form" route, is shown,
// or the stack goes back to its first page when there is no navigator.
void SavedChartsScreen::openNewChartForm() {
    if (auto *home = dynamic_cast<HomeScreen *>(Navigator::of(this))) {
        home->setPendingResultTab(0);
        home->requestNewProfile();
    }
    m_services.api->clearBirthData();
    if (m_selectMode) {
        finishPick(QJsonObject{{QStringLiteral("action"), QStringLiteral("new_form")}});
        return;
    }
    if (Navigator *nav = Navigator::of(this)) nav->showHomeTab(2);
    else if (NavigationStack *root = NavigationStack::root(this)) root->popToFirst();
}

// Resolves to true only through the Delete button. Cancel, or any other closing of the overlay,
// leaves the answer at false.
QCoro::Task<bool> SavedChartsScreen::deleteDialog(QWidget *anchor) {
    Card *card = dialogCard(QStringLiteral("deleteChartDialog"));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(24, 20, 24, 18);
    col->setSpacing(12);
    col->addWidget(ui::tlabel(QStringLiteral("Delete Chart"), {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
    col->addWidget(ui::tlabel(QStringLiteral("Are you sure you want to delete this saved chart?"),
                              {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton *cancel = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Cancel")));
    QPushButton *remove = makeButton(ButtonKind::Danger, ui::tr(QStringLiteral("Delete")));
    remove->setObjectName(QStringLiteral("confirmDelete"));
    buttons->addWidget(cancel);
    buttons->addWidget(remove);
    col->addLayout(buttons);
    ModalOverlay *overlay = showDialog(anchor, card, centredDialog(400, 150));
    auto answer = std::make_shared<bool>(false);
    QObject::connect(cancel, &QPushButton::clicked, overlay, &ModalOverlay::dismiss);
    // The answer has to be set before dismiss, because closing the overlay wakes the coroutine
    // that reads it. It is shared because both the handler and the coroutine hold on to it.
    QObject::connect(remove, &QPushButton::clicked, overlay, [overlay, answer] {
        *answer = true;
        overlay->dismiss();
    });
    co_await qCoro(overlay, &ModalOverlay::closed);
    co_return *answer;
}

} // namespace vt
