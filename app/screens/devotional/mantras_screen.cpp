/*
 * Builds a scrolling page of mantras with category pills, search, a popular strip, planet tiles, a
 * sorted list and a floating player. The constructor makes the fixed parts once, and render()
 * brings them into line with the shared state: the list, the filter, the favourites and the
 * playback. Handlers change that state first and then call render(), which does nothing but show
 * the busy indicator until fetch() has delivered a first list. Widgets are found again by object
 * names made of a prefix and an English name or a mantra id, so those names are part of the logic.
 * Asynchronous steps hold the page through a QPointer and look at it again after each wait, since
 * the page may be gone by then.
 */
#include "screens/devotional/mantras_screen.h"

#include "build_config.h"
#include "screens/devotional/category_pill.h"
#include "screens/devotional/media_audio_player.h"
#include "screens/devotional/pull_to_refresh.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/mantra_service.h"
#include "utils/app_theme.h"
#include "widgets/follow_text.h"
#include "widgets/astro_bottom_nav.h"
#include "widgets/bottom_sheet.h"
#include "widgets/busy_ring.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"
#include "services/translation_service.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// `name` does double duty: it is the value put in the filter's planet and the suffix of the tile's
// object names, so a changed spelling has to match what the filter is compared with. `vedic` is
// display text, shown in brackets under the name.
struct PlanetFilter {
    const char *name, *vedic;
};
// The order here is the order of the tiles from left to right. buildPlanets(), renderPlanets() and
// retext() walk this same table, so a new entry gets its tile, its selection mark and its disc
// text together.
constexpr PlanetFilter kPlanets[] = {{"Sun", "Surya"},   {"Moon", "Chandra"}, {"Mars", "Mangal"},
                                     {"Mercury", "Budh"}, {"Jupiter", "Guru"}, {"Venus", "Shukra"},
                                     {"Saturn", "Shani"}, {"Rahu", "Rahu"},    {"Ketu", "Ketu"}};

// A limit of exactly one line turns wrapping off; 0, the default, and 2 leave it on.
QLabel *_text(const QString &t, int px, QRgb color, int weight = 400, int maxLines = 0)
{
    return ui::tlabel(t, {.px = px, .weight = weight, .color = color, .wrap = maxLines != 1, .maxLines = maxLines});
}

// `ctx` is the receiver of the click connection, so `onAction` is no longer called once that
// object is destroyed. With an empty `action` no button is made and `*button` is left as it was,
// so a caller that passes `button` must also give an action text.
QWidget *_sectionHeading(const QString &title, const QString &action, QObject *ctx, std::function<void()> onAction,
                         QPushButton **button = nullptr)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 6, 0, 0);
    h->addWidget(_text(title, 17, AppTheme::maroonText, 700), 1);
    if (!action.isEmpty()) {
        auto *b = makeButton(ButtonKind::Link, QString());
        // The label goes through followEnglish() rather than the constructor, and renderPlanets()
        // later calls it again on the same button to swap "View All" for "Show All".
        followEnglish(b, action);
        b->setObjectName(QStringLiteral("action:") + title);
        QObject::connect(b, &QPushButton::clicked, ctx, std::move(onAction));
        h->addWidget(b);
        if (button)
            *button = b;
    }
    return w;
}

// A button's Material icon set again (play and pause, the heart): the colour its kind gives.
void _setIcon(QPushButton *b, const QString &icon)
{
    // The name of the icon now shown is kept in a property of the button. render() runs on each
    // key typed in the search, and this comparison spares the buttons whose icon stays the same.
    if (b->property("iconName").toString() == icon)
        return;
    b->setProperty("iconName", icon);
    // The "role" property decides both colour and size: a primary button has a filled ground and
    // gets a 20 pixel icon in onPrimary, the others an 18 pixel icon in the primary colour.
    const bool filled = b->property("role").toString() == QLatin1String("primary");
    const int px = filled ? 20 : 18;
    b->setIcon(icons::icon(icon, AppTheme::color(filled ? AppTheme::onPrimary : AppTheme::primary), px));
}

// The keys of a list's cards: a new list (its generation) makes them again.
QStringList _cardKeys(const QList<MantraPtr> &list, int generation, QHash<QString, MantraPtr> &byKey)
{
    QStringList keys;
    for (const MantraPtr &m : list) {
        // In generation 2 a mantra with the id "gayatri" has the key "2|gayatri"; after the next
        // fetch it is "3|gayatri", which no existing card carries. `byKey` leads from the key back
        // to the mantra when a card has to be made.
        const QString key = QStringLiteral("%1|%2").arg(generation).arg(m->id);
        keys << key;
        byKey.insert(key, m);
    }
    return keys;
}

// The page's own looks, picked by the "look" property of its parts.
QString _pageSheet()
{
    // The radius of 29 is half of the 58 pixels buildPlanets() gives a disc, which makes it a
    // circle; change the two together. The selected state is a property selector, so a change of
    // that property needs the repolish done in renderPlanets().
    return QStringLiteral("QLabel[look=\"planetDisc\"] { background: %1; border-radius: 29px; border: 0px solid %2; }\n"
                          "QLabel[look=\"planetDisc\"][selected=\"true\"] { border: 3px solid %2; }\n"
                          "QLabel[look=\"mantraAvatar\"] { background: %3; border-radius: 12px; }\n"
                          "QLabel[look=\"mantraBadge\"] { background: %3; border-radius: 8px; padding: 2px 8px; }\n")
        .arg(AppTheme::css(AppTheme::maroon), AppTheme::css(AppTheme::amber), AppTheme::css(AppTheme::amberPale));
}

// A row of cards that scrolls sideways with a bar a mouse can reach, with room for the bar.
QScrollArea *_sideways(QWidget *row)
{
    // The 12 pixels of room are repeated in the fitSideStrip() call of renderPopular(); keep both
    // numbers equal.
    return sideStrip(row, 0, 12);
}

// An empty base in the services falls back to the one built into the program. Both the mantra
// source and the playback take their base from here, so the list and its audio agree on it.
QString _productBase(const AppServices &s)
{
    return s.productBaseUrl.isEmpty() ? QString::fromUtf8(build::kProductBaseUrl) : s.productBaseUrl;
}

} // namespace

// A caller may hand in its own player; a null one is replaced by a MediaAudioPlayer, so m_player
// is set from here on. MantraPlayback is built on a reference to it and the progress line reads it
// through a raw pointer, so the player must not be exchanged while the page lives.
MantrasScreen::MantrasScreen(const AppServices &services, std::unique_ptr<AudioPlayer> player, QWidget *parent)
    : QWidget(parent), m_services(services), m_player(player ? std::move(player) : std::make_unique<MediaAudioPlayer>())
{
    setObjectName(QStringLiteral("mantrasScreen"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("surface", "hub");
    setStyleSheet(_pageSheet());
    m_source = std::make_unique<MantraService>(*services.api, *services.preferences, _productBase(services));
    m_playback = std::make_unique<MantraPlayback>(*m_player, _productBase(services));
    Scaffold *frame = fillWithScaffold(this, &services); // the drawer of the header's control on a first page
    auto [holder, outer] = bareColumn(0);
    m_stack = new QStackedWidget;
    // The filter is installed before the player bar exists, which is why placePlayer() checks for
    // a null bar.
    m_stack->installEventFilter(this); // the floating player follows its size
    outer->addWidget(m_stack, 1);
    auto *busy = new QWidget;
    busy->setObjectName(QStringLiteral("mantrasLoading"));
    auto *bv = new QVBoxLayout(busy);
    bv->addWidget(new BusyRing(44, AppTheme::maroon), 0, Qt::AlignCenter);
    // The order of the two addWidget() calls counts: render() picks the indicator as index 0 and
    // the page as index 1.
    m_stack->addWidget(busy);
    m_page = new ScrollPage(ScrollPage::Look{.margins = {0, 0, 0, 0}, .spacing = 0});
    m_page->setObjectName(QStringLiteral("mantrasPage"));
    m_stack->addWidget(m_page);
    new PullToRefresh(m_page, [this] { refresh(); });
    auto *nav = new AstroBottomNav(4, [this](int i) { bottomNav(i); }, [] {});
    nav->setObjectName(QStringLiteral("mantrasBottomNav"));
    outer->addWidget(nav);
    frame->setBody(holder);
    auto *f5 = new QShortcut(QKeySequence::Refresh, this);
    // The shortcut answers while the focus is in this page or one of its children, so another page
    // in the same window keeps its own refresh key.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    // Before the first list is in, the constructor's own fetch is still running, so the key starts
    // no second one.
    connect(f5, &QShortcut::activated, this, [this] {
        if (!m_loading)
            refresh();
    });

    m_page->contentLayout()->addWidget(buildHeader());
    auto *column = new QWidget;
    auto *cv = new QVBoxLayout(column);
    cv->setContentsMargins(20, 14, 20, 0);
    cv->setSpacing(14);
    m_refreshRow = new QWidget;
    m_refreshRow->setObjectName(QStringLiteral("mantrasRefreshing"));
    auto *rh = new QHBoxLayout(m_refreshRow);
    rh->setContentsMargins(0, 0, 0, 0);
    rh->addStretch(1);
    rh->addWidget(new BusyRing(26, AppTheme::maroon));
    rh->addStretch(1);
    m_refreshRow->hide();
    cv->addWidget(m_refreshRow);
    // An empty place in the column: the pills are put here by the first render() that has a list.
    // Adding the layout now fixes their position above the search field.
    m_pills = new QVBoxLayout;
    cv->addLayout(m_pills);
    cv->addWidget(buildSearch());
    cv->addWidget(buildPopular());
    cv->addWidget(buildPlanets());
    cv->addWidget(buildAll());
    // Empty space after the list lets the last card be scrolled further up, away from the floating
    // player that lies over the bottom of the page.
    cv->addSpacing(80);
    m_page->contentLayout()->addWidget(centred(column, 1100));
    m_page->contentLayout()->addStretch(1);
    m_playerBar = buildPlayer();
    // The bar becomes a plain child of the stack, not one of its pages, so it can float above
    // whichever page is current. No layout places it; placePlayer() does.
    m_playerBar->setParent(m_stack);
    m_playerBar->hide();

    // Read before the first render() with a list, because renderAll() needs the favourites both
    // for the filter and for the hearts.
    m_favorites = m_source->favorites();
    if (m_services.translation)
        onLanguageSwitch(this, *m_services.translation, [this] { retext(); });
    // This first call merely brings up the busy indicator. The task returned by fetch() is not
    // kept: the coroutine runs on by itself and calls render() again when the list is there.
    render();
    fetch();
}

// Defined in this file, where the types of the objects held by unique_ptr are complete, as their
// deletion requires.
MantrasScreen::~MantrasScreen() = default;

// Loads the list and renders it. Both the constructor and refresh() use it: the first drops the
// task, the second waits for it so that it can take the refresh indicator away.
QCoro::Task<void> MantrasScreen::fetch()
{
    QPointer<MantrasScreen> self(this);
    MantraService *source = m_source.get();
    // The page can be destroyed during this wait, so members may be touched only after the check
    // of `self` that follows.
    const QList<MantraPtr> list = co_await source->fetchMantras();
    if (!self)
        co_return;
    m_mantras = list;
    // Cards keep the texts and the mantra pointer they were built with. Raising the generation
    // changes their keys, so a mantra that comes back with the same id but other content gets a
    // new card.
    ++m_listGeneration;
    m_loading = false;
    render();
}

// Reached from the pull, the header's button and the refresh key. m_refreshing lets one run at a
// time; a second request during a run is dropped, not queued.
void MantrasScreen::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_refreshRow->show();
    m_page->verticalScrollBar()->setValue(0); // the indicator is where the pull was
    // The page is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while the captures of this temporary lambda would be gone after its first
    // suspension. togglePlay() and the player's close button use the same form.
    [](QPointer<MantrasScreen> self) -> QCoro::Task<void> {
        co_await self->fetch();
        if (!self)
            co_return;
        // Cleared after fetch() has rendered, so a new refresh can start once the new list is on
        // the page.
        self->m_refreshing = false;
        self->m_refreshRow->hide();
    }(this);
}

// Index 3 opens the Panchang above this page. Indexes 0 to 2 go back one page, whichever of them
// was pressed, and only if this page is on top of a stack that can pop; otherwise nothing happens.
void MantrasScreen::bottomNav(int index)
{
    if (index == 3) {
        pushScreen(this, {.screen = ScreenId::Panchang}, m_services);
        return;
    }
    if (index > 3)
        return; // "More" is this page's own place
    if (NavigationStack *nav = NavigationStack::of(this); nav && nav->canPop() && nav->isTop(this))
        nav->pop();
}

// Runs on each change of the field's text. The search is trimmed, so " shiv " looks for "shiv",
// and text of nothing but spaces counts as no search. Category and planet stay as they are.
void MantrasScreen::setSearch(const QString &text)
{
    m_filter.search = text.trimmed();
    render();
}

// Choosing a category here drops the planet, unlike the chips of the filter sheet, which keep it.
// `category` is the English name, not the translated label.
void MantrasScreen::selectCategory(const QString &category)
{
    m_filter.category = category;
    m_filter.planet.reset();
    render();
}

// A second tap on the chosen tile takes the choice back: Mars, then Mars again, leaves no planet
// set, while Mars, then Venus, moves the choice. An unset planet compares unequal to any name, so
// the first tap lands in the else branch. The category is kept underneath and counts again once
// the planet is cleared.
void MantrasScreen::selectPlanet(const QString &planet)
{
    if (m_filter.planet == planet)
        m_filter.planet.reset();
    else
        m_filter.planet = planet;
    render();
}

// `sortBy` is the English key held as item data in the sort box, so it doesn't change with the
// language of the labels.
void MantrasScreen::setSortBy(const QString &sortBy)
{
    m_filter.sortBy = sortBy;
    render();
}

void MantrasScreen::toggleFavorite(const QString &id)
{
    // The source returns the changed favourites, which replace the page's copy. With the Favorites
    // category chosen, render() then also decides anew which cards are shown.
    m_favorites = m_source->toggleFavorite(m_favorites, id);
    render();
}

void MantrasScreen::resetFilters()
{
    // Clearing a field that holds text emits textChanged, so setSearch() renders once with the old
    // category before the final render() below. The sort order is not reset.
    m_search->clear();
    m_filter.search.clear();
    m_filter.category = QStringLiteral("All Mantras");
    m_filter.planet.reset();
    render();
}

void MantrasScreen::togglePlay(const MantraPtr &m)
{
    [](QPointer<MantrasScreen> self, MantraPtr mantra) -> QCoro::Task<void> {
        // Calling togglePlay() already starts the work, up to its first wait; the task is awaited
        // further down. That is what lets the render() in between show the new mantra in the
        // player bar before its audio has loaded.
        MantraPlayback *pb = &self->playback();
        // The mantra is current at once; its audio follows when it loads.
        auto task = pb->togglePlay(mantra);
        self->render();
        const bool played = co_await task;
        if (!self)
            co_return;
        // The second render() picks up what the wait has changed, above all whether the player is
        // now playing, which sets the play and pause icons.
        self->render();
        if (!played)
            Snackbar::show(self, ui::tr(QStringLiteral("This mantra's audio could not be played. Check your connection "
                                                       "and try again.")),
                           AppTheme::color(AppTheme::error), 4000);
    }(this, m);
}

// Counts one bead for the current mantra and does nothing when there is none. render() comes
// before the message so that the chants line already shows the new count.
void MantrasScreen::incrementChant()
{
    if (!m_playback->playingId())
        return;
    const bool done = m_playback->incrementChant();
    render();
    if (done)
        Snackbar::show(this,
                       QStringLiteral("🕉️ %1 ").arg(m_playback->targetChants()) +
                           ui::tr(QStringLiteral("Sacred Chants Completed! May Lord Morvik bless you.")),
                       AppTheme::color(AppTheme::maroon), 2000);
}

// The header stands in the scrolling content and so moves away with it. It is built once; the
// refresh button's tooltip is renewed by retext(), which finds the button by its object name.
QWidget *MantrasScreen::buildHeader()
{
    auto *c = new Card;
    c->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonNight), false).radius(0);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(20, 14, 20, 18);
    v->setSpacing(6);
    auto *top = new QHBoxLayout;
    auto *back = makeButton(ButtonKind::Text, QString(), QStringLiteral("arrow_back"));
    back->setObjectName(QStringLiteral("mantrasBack"));
    // Goes back when there is a page below this one; on a first page the same button opens the
    // drawer, if the frame has one.
    connect(back, &QPushButton::clicked, this, [this, back] {
        if (NavigationStack *nav = NavigationStack::of(this); nav && nav->canPop() && nav->isTop(this))
            nav->pop();
        else if (Scaffold *s = Scaffold::of(back); s && s->hasDrawer()) // the page's own frame
            s->openDrawer();
    });
    top->addWidget(back);
    top->addWidget(icons::label(QStringLiteral("temple_hindu"), 22, AppTheme::color(AppTheme::gold)));
    auto *brand = new QVBoxLayout;
    brand->setSpacing(0);
    brand->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = 15, .weight = 700, .color = AppTheme::gold}));
    brand->addWidget(ui::plainLabel(QStringLiteral("By Quelmar"), {.px = 11, .color = AppTheme::white70}));
    top->addLayout(brand);
    top->addStretch(1);
    QToolButton *reload = iconButton(QStringLiteral("refresh"), AppTheme::color(AppTheme::gold), 22, ui::tr(QStringLiteral("Refresh")));
    reload->setObjectName(QStringLiteral("mantrasRefresh"));
    connect(reload, &QToolButton::clicked, this, &MantrasScreen::refresh);
    top->addWidget(reload);
    v->addLayout(top);
    v->addWidget(_text(QStringLiteral("Mantras"), 28, AppTheme::gold, 700));
    v->addWidget(_text(QStringLiteral("Divine Vibrations for Peace, Protection\nand Prosperity"), 14, AppTheme::white85));
    v->addWidget(new Divider(AppTheme::goldEdge, 1));
    return c;
}

// Called once, by the first render() with a list. The English name serves as category value and
// object name, and its translation as the visible label alone.
QWidget *MantrasScreen::buildPills()
{
    auto [row, h] = bareRow(8);
    // These names must equal the category values used elsewhere in the page, such as "All Mantras"
    // in resetFilters(). Deity has no icon name because its pill draws a letter instead.
    const std::pair<const char *, const char *> pills[] = {{"All Mantras", "grid_view"}, {"Daily", "wb_sunny"},
                                                          {"Planetary", "public"},     {"Deity", ""},
                                                          {"Purpose", "adjust"},       {"Favorites", "favorite_border"}};
    for (const auto &[name, icon] : pills) {
        const QString n = QString::fromLatin1(name);
        auto *pill = new CategoryPill(ui::tr(n), QString::fromLatin1(icon),
                                      n == QLatin1String("Deity") ? QStringLiteral("ॐ") : QString());
        pill->setObjectName(QStringLiteral("pill:") + n);
        ui::onLanguageChanged(pill, [pill, n] { // the pills outlive rebuilds: they follow the language themselves
            pill->setText(ui::tr(n));
            pill->updateGeometry();
        });
        connect(pill, &QAbstractButton::clicked, this, [this, n] { selectCategory(n); });
        h->addWidget(pill);
        m_pillButtons << pill;
    }
    return flowing(row); // the pills go on in lines in a narrow page
}

// The pills stay; only their look follows the filter, blending over 200 ms.
void MantrasScreen::updatePills()
{
    // No pill is lit while a planet is chosen. The same holds for the category "Popular", set by
    // the View All of the popular strip, as no pill carries that name.
    for (CategoryPill *pill : m_pillButtons)
        pill->setSelected(!m_filter.planet && pill->objectName() == QStringLiteral("pill:") + m_filter.category);
}

QWidget *MantrasScreen::buildSearch()
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(12, 6, 6, 6);
    h->addWidget(icons::label(QStringLiteral("search"), 20, AppTheme::color(AppTheme::textMuted)));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("mantraSearch"));
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search mantras, deities or purpose...")));
    m_search->setFrame(false);
    connect(m_search, &QLineEdit::textChanged, this, &MantrasScreen::setSearch);
    h->addWidget(m_search, 1);
    auto *clear = makeButton(ButtonKind::Text, QString(), QStringLiteral("close"));
    clear->setObjectName(QStringLiteral("searchClear"));
    clear->hide();
    // The clear button tests the trimmed text, as setSearch() does, so a field holding two spaces
    // shows no clear button.
    connect(m_search, &QLineEdit::textChanged, clear, [clear](const QString &t) { clear->setVisible(!t.trimmed().isEmpty()); });
    // Clearing the field is enough: its textChanged signal runs setSearch() with an empty text and
    // hides this button.
    connect(clear, &QPushButton::clicked, this, [this] { m_search->clear(); });
    h->addWidget(clear);
    auto *filter = makeButton(ButtonKind::Secondary, QString(), QStringLiteral("tune"));
    filter->setObjectName(QStringLiteral("filterButton"));
    connect(filter, &QPushButton::clicked, this, &MantrasScreen::showFilterSheet);
    h->addWidget(filter);
    return c;
}

// Builds the heading and an empty strip. The cards come from renderPopular() through
// m_popularCards, which works on the row's layout.
QWidget *MantrasScreen::buildPopular()
{
    auto [w, v] = bareColumn(8);
    m_popular = w;
    v->addWidget(_sectionHeading(QStringLiteral("Popular Mantras"), QStringLiteral("View All"), this, [this] {
        m_filter.category = QStringLiteral("Popular");
        render();
    }));
    auto [row, h] = bareRow(12);
    m_popularCards = std::make_unique<KeyedRow<Card>>(h);
    m_popularStrip = _sideways(row);
    v->addWidget(m_popularStrip);
    return w;
}

// Makes one card of the strip; renderPopular() calls it for keys that have no card yet. The click
// handlers hold this `m`, so a card belongs to the list it was built from.
Card *MantrasScreen::popularCard(const MantraPtr &m)
{
    auto *card = new Card;
    card->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonDeep)).radius(16).clickable();
    // renderPopular() cuts the prefix off this name to get the id back, so the two must change
    // together.
    card->setObjectName(QStringLiteral("popular:") + m->id);
    card->setFixedSize(260, 140);
    connect(card, &Card::clicked, this, [this, m] { showDetails(m); });
    auto *cv = new QVBoxLayout(card);
    cv->setContentsMargins(14, 12, 14, 12);
    cv->addWidget(icons::label(QStringLiteral("auto_awesome"), 18, AppTheme::color(AppTheme::gold)));
    cv->addWidget(_text(m->title, 15, AppTheme::onPrimary, 700, 2));
    cv->addWidget(_text(m->purpose.isEmpty() ? QStringLiteral("For Divine Grace") : m->purpose, 12, AppTheme::goldPale, 400, 1));
    cv->addStretch(1);
    auto *play = makeButton(ButtonKind::Primary, QString(), QStringLiteral("play_arrow"));
    // Records the icon the button was made with. _setIcon() compares with this property and so
    // leaves the button alone until another icon is wanted.
    play->setProperty("iconName", QStringLiteral("play_arrow"));
    play->setObjectName(QStringLiteral("popularPlay:") + m->id);
    connect(play, &QPushButton::clicked, this, [this, m] { togglePlay(m); });
    cv->addWidget(play, 0, Qt::AlignRight);
    return card;
}

QWidget *MantrasScreen::buildPlanets()
{
    auto [w, v] = bareColumn(8);
    m_planets = w;
    // The button has two meanings, chosen at the moment of the click: with a planet set it removes
    // that choice, otherwise it switches to the Planetary category. renderPlanets() sets the
    // matching label.
    v->addWidget(_sectionHeading(QStringLiteral("Planetary Mantras"), QStringLiteral("View All"), this,
                                 [this] {
                                     if (m_filter.planet)
                                         m_filter.planet.reset();
                                     else
                                         m_filter.category = QStringLiteral("Planetary");
                                     render();
                                 },
                                 &m_planetAction));
    auto [row, h] = bareRow(14);
    for (const PlanetFilter &p : kPlanets) {
        const QString name = QString::fromLatin1(p.name);
        auto *tile = new Card;
        tile->fill(Qt::transparent).radius(12).clickable();
        tile->setObjectName(QStringLiteral("planet:") + name);
        connect(tile, &Card::clicked, this, [this, name] { selectPlanet(name); });
        auto *tv = new QVBoxLayout(tile);
        tv->setContentsMargins(4, 4, 4, 4);
        tv->setSpacing(2);
        // No picture of the planet ships: a plain circle with its initial,
        // in another language its short form on the charts (set by retext()).
        auto *disc = ui::plainLabel(QString(), {.px = 20, .weight = 700, .color = AppTheme::gold, .align = Qt::AlignCenter});
        // The disc is made without text; retext() finds it by this name and writes the text, and
        // renderPlanets() uses the same name to mark the selection.
        disc->setObjectName(QStringLiteral("disc:") + name);
        disc->setProperty("look", QStringLiteral("planetDisc"));
        disc->setFixedSize(58, 58);
        tv->addWidget(disc, 0, Qt::AlignHCenter);
        auto *label = ui::tlabel(name, {.px = 12, .weight = 500, .color = AppTheme::textDark, .align = Qt::AlignCenter});
        label->setObjectName(QStringLiteral("planetName:") + name);
        tv->addWidget(label);
        // Rahu and Ketu have the same word in both columns of the table, so a second line would
        // repeat the first. The Sun, in contrast, gets "(Surya)".
        if (name != QLatin1String("Rahu") && name != QLatin1String("Ketu"))
            tv->addWidget(ui::tlabel(QStringLiteral("(%1)").arg(QLatin1String(p.vedic)),
                                     {.px = 11, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        h->addWidget(tile);
    }
    h->addStretch(1);
    v->addWidget(_sideways(row));
    return w;
}

// Makes one card of the full list. What can change later, the play icon and the heart, is set by
// renderAll(), which finds both buttons by name; the other texts are those of `m` at the time of
// building.
Card *MantrasScreen::mantraCard(const MantraPtr &m)
{
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14).clickable();
    card->setObjectName(QStringLiteral("mantra:") + m->id);
    connect(card, &Card::clicked, this, [this, m] { showDetails(m); });
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 10);
    v->setSpacing(8);
    auto *h = new QHBoxLayout;
    h->setSpacing(12);
    auto *avatar = icons::label(QStringLiteral("temple_hindu"), 28, AppTheme::color(AppTheme::amberText));
    avatar->setFixedSize(52, 52);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setProperty("look", QStringLiteral("mantraAvatar"));
    h->addWidget(avatar, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(_text(m->title, 15, AppTheme::maroonText, 700, 1));
    // The mantra itself is shown as written, in every language.
    texts->addWidget(ui::plainLabel(m->sanskrit, {.px = 14, .weight = 600, .color = AppTheme::amberDeep, .maxLines = 1}));
    texts->addWidget(_text(m->description, 12, AppTheme::textMuted, 400, 2));
    h->addLayout(texts, 1);
    auto *side = new QVBoxLayout;
    side->setSpacing(6);
    auto *badge = ui::tlabel(m->repetitions.isEmpty() ? QStringLiteral("108 times") : m->repetitions,
                             {.px = 11, .weight = 700, .color = AppTheme::amberText});
    badge->setProperty("look", QStringLiteral("mantraBadge"));
    side->addWidget(badge, 0, Qt::AlignRight);
    auto *buttons = new QHBoxLayout;
    auto *play = makeButton(ButtonKind::Primary, QString(), QStringLiteral("play_arrow"));
    play->setProperty("iconName", QStringLiteral("play_arrow"));
    play->setObjectName(QStringLiteral("play:") + m->id);
    connect(play, &QPushButton::clicked, this, [this, m] { togglePlay(m); });
    auto *heart = makeButton(ButtonKind::Text, QString(), QStringLiteral("favorite_border"));
    heart->setProperty("iconName", QStringLiteral("favorite_border"));
    heart->setObjectName(QStringLiteral("fav:") + m->id);
    // Only the id is captured, since favourites are kept by id and not by mantra object.
    connect(heart, &QPushButton::clicked, this, [this, id = m->id] { toggleFavorite(id); });
    buttons->addWidget(play);
    buttons->addWidget(heart);
    side->addLayout(buttons);
    h->addLayout(side);
    v->addLayout(h);
    v->addWidget(new Divider);
    auto *link = makeButton(ButtonKind::Link, QString(), QStringLiteral("description"));
    followEnglish(link, QStringLiteral("Meaning | Benefits | When to Chant"));
    connect(link, &QPushButton::clicked, this, [this, m] { showDetails(m); });
    v->addWidget(link, 0, Qt::AlignLeft);
    return card;
}

QWidget *MantrasScreen::buildAll()
{
    auto [w, v] = bareColumn(10);
    m_all = w;
    auto *head = new QHBoxLayout;
    head->addWidget(_text(QStringLiteral("All Mantras"), 17, AppTheme::maroonText, 700), 1);
    m_sort = new QComboBox;
    m_sort->setObjectName(QStringLiteral("sortBy"));
    // The items start without text and carry the English key as data. retext() writes the
    // translated "Sort By: ..." labels from that data, at the first render() with a list and at
    // each change of language.
    for (const char *s : {"Popular", "Alphabetical", "Deity"})
        m_sort->addItem(QString(), QString::fromLatin1(s));
    // `activated` is emitted for a choice by the user and not for setCurrentIndex(). renderAll()
    // can therefore set the box from the filter without calling setSortBy() and rendering in a
    // circle.
    connect(m_sort, &QComboBox::activated, this, [this](int i) { setSortBy(m_sort->itemData(i).toString()); });
    head->addWidget(m_sort);
    v->addLayout(head);
    // Stands above the list's layout and takes its place when the filter leaves nothing;
    // renderAll() switches it.
    m_empty = new QWidget;
    auto *ev = new QVBoxLayout(m_empty);
    ev->addWidget(icons::label(QStringLiteral("search_off"), 40, AppTheme::color(AppTheme::textFaint)), 0, Qt::AlignHCenter);
    auto *note = _text(QStringLiteral("No mantras found for this selection."), 14, AppTheme::textMuted, 600);
    note->setAlignment(Qt::AlignCenter);
    note->setObjectName(QStringLiteral("emptyNote"));
    ev->addWidget(note);
    auto *reset = makeButton(ButtonKind::Secondary, QString());
    followEnglish(reset, QStringLiteral("Reset Filters"));
    reset->setObjectName(QStringLiteral("resetFilters"));
    connect(reset, &QPushButton::clicked, this, &MantrasScreen::resetFilters);
    ev->addWidget(reset, 0, Qt::AlignHCenter);
    v->addWidget(m_empty);
    auto *list = new QVBoxLayout;
    list->setSpacing(10);
    v->addLayout(list);
    m_cards = std::make_unique<KeyedRow<Card>>(list, false);
    return w;
}

// Builds the floating bar with title, bead counter, controls and progress line. It is created
// empty: renderPlayer() fills it, and shows or hides it.
QWidget *MantrasScreen::buildPlayer()
{
    auto *bar = new Card;
    bar->setObjectName(QStringLiteral("floatingPlayer"));
    bar->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonNight)).radius(16)
        .shadow(AppTheme::color(AppTheme::maroonShadow));
    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(14, 10, 14, 10);
    v->setSpacing(6);
    auto *h = new QHBoxLayout;
    h->addWidget(icons::label(QStringLiteral("auto_awesome"), 24, AppTheme::color(AppTheme::gold)));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_playerTitle = _text(QString(), 14, AppTheme::onPrimary, 700, 1);
    m_playerTitle->setObjectName(QStringLiteral("playerTitle"));
    texts->addWidget(m_playerTitle);
    m_chantsLine = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::goldPale});
    m_chantsLine->setObjectName(QStringLiteral("chantsLine"));
    texts->addWidget(m_chantsLine);
    h->addLayout(texts, 1);
    auto *bead = makeButton(ButtonKind::Secondary, QString(), QStringLiteral("touch_app"));
    followEnglish(bead, QStringLiteral("+1 Bead"));
    bead->setObjectName(QStringLiteral("bead"));
    connect(bead, &QPushButton::clicked, this, &MantrasScreen::incrementChant);
    m_playerPlay = makeButton(ButtonKind::Primary, QString(), QStringLiteral("play_arrow"));
    m_playerPlay->setProperty("iconName", QStringLiteral("play_arrow"));
    m_playerPlay->setObjectName(QStringLiteral("playerPlay"));
    // Looks the mantra up at the time of the click, in the list of that moment, so a refresh needs
    // no new connection. If nothing is found the click has no effect.
    connect(m_playerPlay, &QPushButton::clicked, this, [this] {
        if (const MantraPtr m = m_playback->currentMantra(m_mantras))
            togglePlay(m);
    });
    auto *close = makeButton(ButtonKind::Text, QString(), QStringLiteral("close"));
    close->setObjectName(QStringLiteral("playerClose"));
    connect(close, &QPushButton::clicked, this, [this] {
        // The page is checked again after the wait for close(). The render() that follows leaves
        // it to renderPlayer() whether the bar stays.
        [](QPointer<MantrasScreen> self) -> QCoro::Task<void> {
            co_await self->playback().close();
            if (self)
                self->render();
        }(this);
    });
    h->addWidget(bead);
    h->addWidget(m_playerPlay);
    h->addWidget(close);
    v->addLayout(h);
    auto *pos = new QHBoxLayout;
    auto *at = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::white70});
    auto *progress = new QProgressBar;
    progress->setTextVisible(false);
    progress->setFixedHeight(4);
    // The fraction of the length already played is shown in thousandths: 0.25 becomes 250.
    progress->setRange(0, 1000);
    auto *length = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::white70});
    pos->addWidget(at);
    pos->addWidget(progress, 1);
    pos->addWidget(length);
    v->addLayout(pos);
    // The line follows the player while the bar is shown.
    const auto follow = [player = m_player.get(), at, progress, length] {
        // The duration may be unknown. The label on the right then shows 180 seconds, while
        // positionFraction() is given the unset value itself and not that substitute.
        const auto duration = player->duration();
        at->setText(formatDuration(player->position()));
        length->setText(formatDuration(duration.value_or(std::chrono::seconds(180))));
        progress->setValue(int(positionFraction(player->position(), duration) * 1000));
    };
    // The same function is kept for two uses: the timer calls it while the bar is shown, and
    // renderPlayer() calls it directly to have the line right at once.
    m_followPlayer = follow;
    m_playerTicker = new QTimer(bar);
    connect(m_playerTicker, &QTimer::timeout, bar, follow);
    return bar;
}

// The strip is hidden when the filter doesn't call for it and also when there are no popular
// mantras, so its heading never stands over an empty row. Its cards are kept up to date even while
// it is hidden.
void MantrasScreen::renderPopular()
{
    const QList<MantraPtr> popular = popularMantras(m_mantras);
    m_popular->setVisible(showsPopularStrip(m_filter) && !popular.isEmpty());
    QHash<QString, MantraPtr> byKey;
    const QStringList keys = _cardKeys(popular, m_listGeneration, byKey);
    for (Card *card : m_popularCards->sync(keys, [&](const QString &k) { return popularCard(byKey.value(k)); })) {
        card->show(); // a new card at once, not after the next turn of the event loop
        // From "popular:gayatri" the 8 characters of the prefix are dropped, which leaves
        // "gayatri".
        const QString id = card->objectName().mid(int(qstrlen("popular:")));
        // Both conditions are needed: a paused mantra is still the current one, but its button has
        // to offer play.
        const bool playing = m_playback->playingId() == id && m_player->isPlaying();
        if (auto *play = card->findChild<QPushButton *>(QStringLiteral("popularPlay:") + id))
            _setIcon(play, playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"));
    }
    fitSideStrip(m_popularStrip, 12); // as high as its cards and its bar
}

void MantrasScreen::renderPlanets()
{
    m_planets->setVisible(showsPlanetaryStrip(m_filter));
    const bool chosen = m_filter.planet.has_value();
    // The label follows the same condition as the click handler in buildPlanets(), so the text
    // tells what the click will do.
    followEnglish(m_planetAction, chosen ? QStringLiteral("Show All") : QStringLiteral("View All"));
    for (const PlanetFilter &p : kPlanets) {
        const QString name = QString::fromLatin1(p.name);
        const bool selected = m_filter.planet == name;
        auto *disc = m_planets->findChild<QLabel *>(QStringLiteral("disc:") + name);
        // Qt does not evaluate property selectors again when a dynamic property changes, so the
        // ring would not appear or vanish without unpolish() and polish(). Comparing first limits
        // this work to the discs that change; a disc without the property yet reads as false.
        if (disc->property("selected").toBool() != selected) {
            disc->setProperty("selected", selected);
            disc->style()->unpolish(disc);
            disc->style()->polish(disc);
        }
        if (auto *label = m_planets->findChild<QLabel *>(QStringLiteral("planetName:") + name))
            ui::applyStyle(label, {.px = 12, .weight = selected ? 700 : 500, .color = AppTheme::textDark, .align = Qt::AlignCenter});
    }
}

// Brings the sort box, the empty note and the cards into line with the filter. Filtering reorders
// and hides cards instead of making them again, so typing in the search stays cheap.
void MantrasScreen::renderAll()
{
    const QList<MantraPtr> shown = displayMantras(m_mantras, m_filter, m_favorites);
    // findData() returns -1 for a key the box doesn't have; std::max turns that into the first
    // entry.
    m_sort->setCurrentIndex(std::max(0, m_sort->findData(m_filter.sortBy)));
    m_empty->setVisible(shown.isEmpty());
    // Every mantra of the list keeps its card: those the filter leaves out wait hidden after the shown ones.
    QList<MantraPtr> all = shown;
    // With 30 mantras of which the filter shows 4, `all` holds those 4 in their sorted order and
    // then the other 26. The keys thus name 30 cards, and the set of ids decides which are
    // visible.
    QSet<QString> shownIds;
    for (const MantraPtr &m : shown) shownIds.insert(m->id);
    for (const MantraPtr &m : m_mantras)
        if (!shownIds.contains(m->id)) all << m;
    QHash<QString, MantraPtr> byKey;
    const QStringList keys = _cardKeys(all, m_listGeneration, byKey);
    for (Card *card : m_cards->sync(keys, [&](const QString &k) { return mantraCard(byKey.value(k)); })) {
        const QString id = card->objectName().mid(int(qstrlen("mantra:")));
        card->setVisible(shownIds.contains(id));
        const bool playing = m_playback->playingId() == id && m_player->isPlaying();
        // The buttons are used without a null check, which relies on mantraCard() giving each card
        // both of them under these names.
        _setIcon(card->findChild<QPushButton *>(QStringLiteral("play:") + id),
                 playing ? QStringLiteral("pause") : QStringLiteral("play_arrow"));
        const bool fav = m_favorites.contains(id);
        auto *heart = card->findChild<QPushButton *>(QStringLiteral("fav:") + id);
        // Kept as a property so that the state can be read from the button itself; the icon alone
        // is what the user sees.
        heart->setProperty("favorite", fav);
        _setIcon(heart, fav ? QStringLiteral("favorite") : QStringLiteral("favorite_border"));
    }
}

// Without a current mantra the bar is hidden and its timer stopped. Otherwise the texts are set
// first and the bar is placed afterwards, since placePlayer() takes the height from the size hint.
void MantrasScreen::renderPlayer()
{
    const MantraPtr m = m_playback->currentMantra(m_mantras);
    if (!m) {
        m_playerTicker->stop();
        m_playerBar->hide();
        return;
    }
    // The title is given as source text, which the label translates itself; the chants line is a
    // plain label, so its words are translated here and renewed through retext().
    if (auto *t = qobject_cast<TText *>(m_playerTitle))
        t->setSourceText(m->title);
    m_chantsLine->setText(ui::tr(QStringLiteral("Chants: ")) + m_playback->chantsLine());
    _setIcon(m_playerPlay, m_player->isPlaying() ? QStringLiteral("pause") : QStringLiteral("play_arrow"));
    // Fills in times and progress now; waiting for the timer would leave the old values for up to
    // 250 ms.
    m_followPlayer();
    m_playerTicker->start(250);
    placePlayer();
    m_playerBar->show();
    // The bar shares its parent with the stack's pages, so it has to be put above them to stay
    // visible.
    m_playerBar->raise();
}

void MantrasScreen::showDetails(const MantraPtr &m)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("mantraDetails"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setProperty("surface", "hub");
    auto *v = new QVBoxLayout(sheet);
    v->setContentsMargins(20, 16, 20, 20);
    v->setSpacing(12);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("temple_hindu"), 40, AppTheme::color(AppTheme::amberText)));
    auto *hv = new QVBoxLayout;
    hv->addWidget(_text(m->title, 18, AppTheme::maroonText, 700));
    hv->addWidget(_text(m->deity.isEmpty() ? QStringLiteral("Vedic Deity") : m->deity, 13, AppTheme::textMuted));
    head->addLayout(hv, 1);
    head->addWidget(_text(m->repetitions, 12, AppTheme::amberText, 700));
    v->addLayout(head);
    auto *panel = new Card;
    panel->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonNight)).radius(14);
    auto *pv = new QVBoxLayout(panel);
    pv->setContentsMargins(16, 14, 16, 14);
    pv->addWidget(icons::label(QStringLiteral("wb_sunny"), 22, AppTheme::color(AppTheme::gold)), 0, Qt::AlignHCenter);
    auto *sk = ui::plainLabel(m->sanskrit, {.px = 18, .weight = 700, .color = AppTheme::gold, .wrap = true});
    sk->setAlignment(Qt::AlignCenter);
    pv->addWidget(sk);
    // The mantra as the interface language writes it; where that is the
    // Devanagari line above, once is enough.
    const QString said = ui::tr(m->transliteration);
    auto *tr = ui::plainLabel(said, {.px = 13, .color = AppTheme::white85, .italic = true, .wrap = true, .align = Qt::AlignCenter});
    tr->setVisible(said != m->sanskrit);
    pv->addWidget(tr);
    v->addWidget(panel);
    // Adds one white card with a heading and a row for each line, with a check mark before the
    // rows if `checks` is set. An empty list of lines still gives the card with its heading.
    const auto section = [&](const QString &icon, const QString &heading, const QStringList &lines, bool checks) {
        auto *c = new Card;
        c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(14, 12, 14, 12);
        auto *ch = new QHBoxLayout;
        ch->addWidget(icons::label(icon, 18, AppTheme::color(AppTheme::amberText)));
        ch->addWidget(_text(heading, 14, AppTheme::maroonText, 700), 1);
        cv->addLayout(ch);
        for (const QString &l : lines) {
            auto *row = new QHBoxLayout;
            if (checks)
                row->addWidget(icons::label(QStringLiteral("check_circle"), 15, AppTheme::color(AppTheme::success)), 0, Qt::AlignTop);
            row->addWidget(_text(l, 13, AppTheme::textBody), 1);
            cv->addLayout(row);
        }
        v->addWidget(c);
    };
    section(QStringLiteral("menu_book"), QStringLiteral("Meaning & Significance"), {m->meaning}, false);
    section(QStringLiteral("auto_awesome"), QStringLiteral("Spiritual & Material Benefits"), m->benefits, true);
    section(QStringLiteral("schedule"), QStringLiteral("When to Chant & Auspicious Timing"),
            {m->whenToChant.isEmpty() ? QStringLiteral("Chant in the morning during Brahma Muhurta with clean mind and heart.")
                                      : m->whenToChant},
            false);
    auto *play = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Play Audio Chant")), QStringLiteral("play_arrow"));
    play->setObjectName(QStringLiteral("detailsPlay"));
    v->addWidget(play);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the sheet, so `scroll` is the one widget to hand to the
    // overlay and to close.
    scroll->setWidget(sheet);
    scroll->setObjectName(QStringLiteral("mantraDetailsSheet"));
    scroll->setProperty("surface", "hub");
    showBottomSheet(this, scroll, 0.85);
    // Closes by `scroll`, the widget that was given to showBottomSheet(). The sheet goes before
    // playback starts, so the player bar and a possible error message are not behind it.
    connect(play, &QPushButton::clicked, this, [this, scroll, m] {
        ModalOverlay::closeFor(scroll);
        togglePlay(m);
    });
}

// Offers category and target count. A tap on a chip applies the choice, closes the sheet and
// renders; there is no separate confirmation, and one visit changes one of the two.
void MantrasScreen::showFilterSheet()
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("mantraFilterSheet"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setProperty("surface", "white");
    auto *v = new QVBoxLayout(sheet);
    v->setContentsMargins(20, 16, 20, 20);
    v->setSpacing(10);
    v->addWidget(_text(QStringLiteral("Filter Mantras"), 18, AppTheme::maroonText, 700));
    v->addWidget(_text(QStringLiteral("By Category:"), 13, AppTheme::textMuted, 600));
    auto *cats = new QHBoxLayout;
    // The same six names as the pills, with the same spelling, as they go straight into the
    // filter. With the category "Popular" no chip is checked.
    for (const char *c : {"All Mantras", "Daily", "Planetary", "Deity", "Purpose", "Favorites"}) {
        const QString n = QString::fromLatin1(c);
        auto *chip = new Chip(ui::tr(n));
        chip->setObjectName(QStringLiteral("sheetCategory:") + n);
        chip->setCheckable(true);
        chip->setChecked(m_filter.category == n);
        connect(chip, &QPushButton::clicked, this, [this, sheet, n] {
            m_filter.category = n; // the planet filter stays
            ModalOverlay::closeFor(sheet);
            render();
        });
        cats->addWidget(chip);
    }
    cats->addStretch(1);
    v->addLayout(cats);
    v->addWidget(_text(QStringLiteral("By Target Repetitions:"), 13, AppTheme::textMuted, 600));
    auto *targets = new QHBoxLayout;
    for (int n : {21, 54, 108, 1008}) {
        auto *chip = new Chip(QStringLiteral("%1 Chants").arg(n));
        chip->setObjectName(QStringLiteral("sheetTarget:%1").arg(n));
        chip->setCheckable(true);
        chip->setChecked(m_playback->targetChants() == n);
        connect(chip, &QPushButton::clicked, this, [this, sheet, n] {
            // The target belongs to the playback and not to the filter; the render() below updates
            // the chants line with it.
            m_playback->setTargetChants(n);
            ModalOverlay::closeFor(sheet);
            render();
        });
        targets->addWidget(chip);
    }
    targets->addStretch(1);
    v->addLayout(targets);
    showBottomSheet(this, sheet, 0.6);
}

// Watches the stack's size alone. The event is passed on to the base class and not swallowed, so
// the stack still lays out its pages.
bool MantrasScreen::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_stack && e->type() == QEvent::Resize)
        placePlayer();
    return QWidget::eventFilter(watched, e);
}

// The floating player lies over the page body, 12 pixels from its edges.
void MantrasScreen::placePlayer()
{
    if (!m_playerBar)
        return;
    const int h = m_playerBar->sizeHint().height();
    // In a stack of 800 by 600 pixels a bar 90 high gets x 12, y 498 and width 776, which leaves
    // 12 pixels free at the left, right and bottom.
    m_playerBar->setGeometry(12, m_stack->height() - h - 12, m_stack->width() - 24, h);
}

// The one place that carries state to the widgets; it can be called at any time and as often as
// needed, since the steps below compare or set values rather than add parts. The pills are the
// exception, and the check for an empty list of them makes that happen once.
void MantrasScreen::render()
{
    // Until the first list arrives the body is the indicator alone.
    m_stack->setCurrentIndex(m_loading ? 0 : 1);
    if (m_loading)
        return;
    if (m_pillButtons.isEmpty()) {
        m_pills->addWidget(buildPills());
        // The sort labels and the disc texts have been empty since the constructor; this fills
        // them the first time. Later changes of language call retext() directly.
        retext();
    }
    updatePills();
    renderPopular();
    renderPlanets();
    renderAll();
    renderPlayer();
}

// Renews the texts that don't follow the language by themselves. It relies on the parts built in
// the constructor, which is why the constructor registers it after building them.
void MantrasScreen::retext()
{
    for (int i = 0; i < m_sort->count(); ++i)
        m_sort->setItemText(i, ui::tr(QStringLiteral("Sort By: %1").arg(m_sort->itemData(i).toString())));
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search mantras, deities or purpose...")));
    if (auto *reload = findChild<QToolButton *>(QStringLiteral("mantrasRefresh")))
        reload->setToolTip(ui::tr(QStringLiteral("Refresh")));
    // May be unset, and then a disc shows the first letter of the English name, such as "J" for
    // Jupiter. With labels set, a planet absent from them falls back to that letter too.
    const auto labels = chart::interfaceChartLabels();
    for (const PlanetFilter &p : kPlanets) {
        const QString name = QString::fromLatin1(p.name);
        if (auto *disc = m_planets->findChild<QLabel *>(QStringLiteral("disc:") + name))
            disc->setText(labels ? labels->planets.value(name, name.left(1)) : name.left(1));
    }
    // The player's chants line contains a translated word. During the first load there is no list
    // to look a mantra up in, so the step is left out.
    if (!m_loading)
        renderPlayer();
}

} // namespace vt
