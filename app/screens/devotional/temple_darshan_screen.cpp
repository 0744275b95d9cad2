/*
 * Builds a page that plays one temple's live video above a searchable, filterable list of temples.
 * m_active, m_query and m_filter hold its state; a change to one of them leads to render(), which
 * rewrites the panel, marks the chips and syncs the cards. Switching temple also loads a new page
 * into the embedded web view. The list comes from the temple service, or from the built-in one
 * while the service has none. The constructor must create the widgets before it calls retext() and
 * render(), which use them without null checks.
 */
#include "screens/devotional/temple_darshan_screen.h"

#include "screens/devotional/temple_web_player.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/platform_channels.h"
#include "services/temple_service.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/follow_text.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QResizeEvent>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// Keeps a 16:9 box at the width it is given.
class PlayerFrame : public QFrame {
public:
    using QFrame::QFrame;
    bool hasHeightForWidth() const override { return true; }
    // In whole pixels: 800 wide gives 450 high, 320 wide gives 180.
    int heightForWidth(int w) const override { return w * 9 / 16; }
    // As wide as it may be: centred in its column, it takes no more.
    QSize sizeHint() const override {
        // With no maximum set, Qt's default is a huge number, so 1920 caps the hint at 1920 by
        // 1080. The hint matters because a widget added with an alignment gets its hinted size,
        // not the full width of the column.
        const int w = std::min(maximumWidth(), 1920);
        return {w, heightForWidth(w)};
    }

protected:
    void resizeEvent(QResizeEvent *e) override {
        QFrame::resizeEvent(e);
        // setFixedHeight() also sets the minimum height, so minimumHeight() remembers the last
        // height applied. The comparison ends the chain: the resize caused by the new height finds
        // the same value and does nothing.
        if (const int h = heightForWidth(width()); h != minimumHeight()) setFixedHeight(h);
    }
};

// "City, State" in the language where the dictionary knows the names.
QString placeLine(const TempleModel &t) { return ui::tr(t.city) + QStringLiteral(", ") + ui::tr(t.state); }

// A small filled tag: its fill is the page's "badge" rule of that name.
QLabel *badge(const QString &text, const char *fill, QRgb ink, int px = 11) {
    auto *l = ui::plainLabel(text, {.px = px, .weight = 700, .color = ink});
    // The style sheet selects on this property, so it is set before the label is first shown; a
    // later change would need the style applied again.
    l->setProperty("badge", QLatin1String(fill));
    return l;
}

// The page's own looks: the player's ground, the tags and the picture tiles.
QString pageSheet() {
    // The selectors depend on names set elsewhere: the object name "player" from the constructor,
    // "badge" from badge() and "look" from templeCard(). Renaming one side alone drops the look
    // without any error.
    return QStringLiteral("#player { background: %1; }\n"
                          "QLabel[badge=\"danger\"] { background: %2; border-radius: 8px; padding: 2px 8px; }\n"
                          "QLabel[badge=\"amber\"] { background: %3; border-radius: 8px; padding: 2px 8px; }\n"
                          "QLabel[look=\"templeTile\"] { background: %4; border-radius: 8px; }\n")
        .arg(AppTheme::css(AppTheme::playerBlack), AppTheme::css(AppTheme::danger), AppTheme::css(AppTheme::amber),
             AppTheme::css(AppTheme::tileFill));
}

// A button whose English text follows the language (see retext()).
QPushButton *trButton(ButtonKind kind, const QString &english, const QString &name) {
    auto *b = makeButton(kind, QString());
    b->setObjectName(name);
    followEnglish(b, english);
    return b;
}

// The address is taken by value because the coroutine can outlive the caller's string. An address
// that yields no URL, or one the launcher cannot open, ends it quietly with no message to the
// user.
QCoro::Task<void> openExternally(QString address) {
    const auto url = temples::externalAddress(address);
    if (!url) co_return;
    UrlLauncher &launcher = urlLauncher();
    if (!co_await launcher.canLaunch(*url)) co_return;
    co_await launcher.launchUrl(*url, LaunchMode::ExternalApplication);
}

} // namespace

TempleDarshanScreen::TempleDarshanScreen(const AppServices &services, std::optional<TempleModel> initial,
                                         QWidget *parent)
    : QWidget(parent), m_services(services) {
    setStyleSheet(pageSheet());
    TempleService &svc = *services.temples;
    // Without a temple from the caller the first built-in one is active, so that list must not be
    // empty. This is set before the widgets are filled, since render() reads it.
    m_active = initial ? *initial : temples::builtIn(svc.host()).first();

    Scaffold *frame = fillWithScaffold(this, &services);
    auto *bar = new AppBar(AppTheme::color(AppTheme::maroonDeep));
    bar->setLeading(AppBar::Leading::Menu);
    auto [title, tl] = bareColumn(0);
    tl->addWidget(ui::tlabel(QStringLiteral("🛕 Temple Live Darshan"), {.px = 16, .weight = 700, .color = AppTheme::gold}));
    tl->addWidget(ui::tlabel(QStringLiteral("Sacred Temples & 24/7 Aarti"), {.px = 11, .color = AppTheme::white85}));
    bar->setTitleWidget(title);
    bar->addAction(QStringLiteral("refresh"), QStringLiteral("Refresh Feeds"), [this] {
        // The returned list is ignored here; the page redraws from the service's changed signal
        // instead.
        QCoro::connect(m_services.temples->fetchTemples(true), this, [](QList<TempleModel>) {});
    });
    bar->addAction(QStringLiteral("share"), QStringLiteral("Share Darshan"), [this] { share(); });
    frame->setAppBar(bar);

    auto *page = new ScrollPage({.background = AppTheme::hubBg});
    QVBoxLayout *col = page->contentLayout();
    col->setSpacing(14);
    m_player = new PlayerFrame;
    m_player->setObjectName(QStringLiteral("player"));
    m_player->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *pl = new QVBoxLayout(m_player);
    pl->setContentsMargins(0, 0, 0, 0);
    auto *busy = new QProgressBar;
    busy->setObjectName(QStringLiteral("playerBusy"));
    // An empty range turns the bar into a moving busy indicator with no percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(180, 4);
    pl->addStretch(1);
    pl->addWidget(busy, 0, Qt::AlignHCenter);
    pl->addStretch(1);
    col->addWidget(m_player, 0, Qt::AlignHCenter);

    col->addWidget(buildPanel());

    // Search field lives outside the rebuilt part so typing keeps its focus.
    auto *listHead = new QWidget;
    auto *lh = new QVBoxLayout(listHead);
    lh->setContentsMargins(16, 0, 16, 0);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("templeSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(icons::icon(u"search", AppTheme::color(AppTheme::textMuted), 18), QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(38);
    // Typing and setQuery() both arrive here, so they filter alike. Surrounding spaces are
    // dropped, and a search of spaces alone counts as empty.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_query = t.trimmed();
        render();
    });
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(u"temple_hindu", 20, AppTheme::color(AppTheme::maroon)));
    m_count = ui::plainLabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::maroon});
    m_count->setObjectName(QStringLiteral("listHead"));
    head->addWidget(m_count, 1);
    lh->addLayout(head);
    lh->addWidget(m_search);
    auto *list = new QVBoxLayout;
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(10);
    list->addWidget(buildChips());
    m_empty = new QWidget;
    auto *ev = new QVBoxLayout(m_empty);
    ev->setContentsMargins(0, 20, 0, 0);
    ev->addWidget(icons::label(u"temple_hindu", 56, AppTheme::color(AppTheme::textFaint)), 0, Qt::AlignHCenter);
    ev->addWidget(ui::tlabel(QStringLiteral("No temples found matching your search."),
                             {.px = 14, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    list->addWidget(m_empty);
    // The cards get a layout of their own, which keeps the chips and the empty notice out of what
    // the keyed row manages.
    auto *cards = new QVBoxLayout;
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(10);
    list->addLayout(cards);
    m_cards = std::make_unique<KeyedRow<Card>>(cards, false);
    lh->addLayout(list);
    col->addWidget(listHead);
    col->addSpacing(24);
    frame->setBody(page);

    connect(&svc, &TempleService::changed, this, [this] { render(); });
    if (m_services.translation) onLanguageSwitch(this, *m_services.translation, [this] { retext(); });
    // Some labels, such as the live badge in the panel, are created empty and get their first text
    // here, as does the search placeholder.
    retext();
    render();
    // Comes last because it replaces the contents of the player frame, which must already have its
    // layout.
    initWebPlayer(m_active);
}

TempleDarshanScreen::~TempleDarshanScreen() = default;

void TempleDarshanScreen::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    // Showing the page again after it was hidden does not fetch a second time.
    if (m_fetched) return;
    m_fetched = true;
    // After the first frame: the first opening in a run asks for the web host's list.
    QPointer<TempleDarshanScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) QCoro::connect(self->m_services.temples->fetchTemples(false), self.data(), [](QList<TempleModel>) {});
    });
}

// A page 900 high gives 450 * 16 / 9 = 800 as the widest player, which is then 450 high. Below 360
// the floor of 320 takes over, so the player can then exceed half the height.
void TempleDarshanScreen::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // At most half the window high, so the temple's name and the list start in
    // the first view; narrower than the window, the player is centred.
    m_player->setMaximumWidth(std::max(320, height() / 2 * 16 / 9));
}

void TempleDarshanScreen::initWebPlayer(const TempleModel &t) {
    if (t.videoId.isEmpty()) return;
    const QString host = m_services.temples->host();
    m_playerHtml = temples::playerPage(t, host);
    // The web view is made once and reused, so later temples only load a new page into it. If none
    // could be made, m_web stays null and the next call tries again.
    if (!m_web) {
        m_web = temple_player::make(m_player);
        if (!m_web) return; // the black panel stays
        // The busy bar and its stretches give way only once a view exists. The view is not in the
        // layout yet, so clearing does not touch it.
        clearLayout(m_player->layout());
        m_player->layout()->addWidget(m_web);
    }
    const QString embed = QString::fromLatin1(temples::kVideoSite) + QStringLiteral("/embed/");
    temple_player::load(m_web, m_playerHtml, QUrl(host), embed);
}

// The active temple is stored first because render() takes the panel texts and the playing mark
// from it. Choosing the temple that is already active is not filtered out: its page is loaded
// again.
void TempleDarshanScreen::switchTemple(const TempleModel &t) {
    m_active = t;
    render();
    initWebPlayer(t);
}

// Goes through the search field, so the visible text and m_query cannot drift apart; setting the
// same text again emits no change and renders nothing.
void TempleDarshanScreen::setQuery(const QString &query) { m_search->setText(query); }

// The value is compared with the chips' English keys, not their translated labels. One that
// matches no chip leaves them all unchecked.
void TempleDarshanScreen::setFilter(const QString &filter) {
    m_filter = filter;
    render();
}

QList<TempleModel> TempleDarshanScreen::shownTemples() const {
    const TempleService &svc = *m_services.temples;
    // render() repeats this fallback for the full list. The two must stay the same, because cards
    // are shown by matching the ids of one against the other.
    const QList<TempleModel> list = svc.temples().isEmpty() ? temples::builtIn(svc.host()) : svc.temples();
    return temples::filtered(list, m_query, m_filter);
}

void TempleDarshanScreen::launch(const QString &address) { QCoro::connect(openExternally(address), this, [] {}); }

// The link is passed on fully percent-encoded, so names with spaces or non-Latin letters survive
// as a plain string.
void TempleDarshanScreen::share() { launch(temples::shareLink(m_active).toString(QUrl::FullyEncoded)); }

void TempleDarshanScreen::watchOnVideoSite() { launch(temples::watchAddress(m_active)); }

// The active temple's panel: its texts are set by render().
QWidget *TempleDarshanScreen::buildPanel() {
    auto *host = new QWidget;
    auto *panel = new QVBoxLayout(host);
    panel->setContentsMargins(16, 0, 16, 0);
    auto *live = new QHBoxLayout;
    live->setSpacing(8);
    auto *liveBadge = badge(QString(), "danger", AppTheme::onPrimary);
    // Only the English source is stored here; retext() looks for this property and writes the
    // translated text.
    liveBadge->setProperty("trText", QStringLiteral("● LIVE DARSHAN"));
    live->addWidget(liveBadge);
    m_channel = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted, .maxLines = 1});
    live->addWidget(m_channel, 1);
    panel->addLayout(live);
    // render() casts this label, the deity and the schedule text to TText without a check, so they
    // have to come from ui::tlabel() and not from ui::plainLabel().
    m_name = ui::tlabel(QString(), {.px = 22, .weight = 700, .color = AppTheme::maroon, .wrap = true});
    m_name->setObjectName(QStringLiteral("activeName"));
    panel->addWidget(m_name);
    auto *place = new QHBoxLayout;
    place->addWidget(icons::label(u"location_on", 16, AppTheme::color(AppTheme::danger)));
    auto *where = new QVBoxLayout;
    where->setSpacing(2);
    m_place = ui::plainLabel(QString(), {.px = 13, .color = AppTheme::textBody, .wrap = true});
    where->addWidget(m_place);
    m_deity = ui::tlabel(QString(), {.px = 13, .weight = 600, .color = AppTheme::textBody, .wrap = true});
    where->addWidget(m_deity);
    place->addLayout(where, 1);
    panel->addLayout(place);
    auto *box = new Card;
    box->fill(AppTheme::color(AppTheme::amberPale)).border(AppTheme::color(AppTheme::goldPale)).radius(10);
    auto *bl = new QVBoxLayout(box);
    bl->setContentsMargins(12, 10, 12, 10);
    bl->addWidget(ui::tlabel(QStringLiteral("✨ Aarti & Darshan Schedule"), {.px = 13, .weight = 700, .color = AppTheme::amberText}));
    m_scheduleText = ui::tlabel(QString(), {.px = 12, .color = AppTheme::textBody, .wrap = true});
    bl->addWidget(m_scheduleText);
    // Keeps the whole box, so that render() can hide the heading together with the text when a
    // temple has no schedule.
    m_schedule = box;
    panel->addWidget(box);
    auto *buttons = new QHBoxLayout;
    m_watch = trButton(ButtonKind::Danger, QStringLiteral("🔴 Watch on YouTube"), QStringLiteral("watch"));
    connect(m_watch, &QPushButton::clicked, this, [this] { watchOnVideoSite(); });
    m_share = trButton(ButtonKind::Secondary, QStringLiteral("💬 Share Darshan"), QStringLiteral("share"));
    connect(m_share, &QPushButton::clicked, this, [this] { share(); });
    buttons->addWidget(m_watch, 1);
    buttons->addWidget(m_share, 1);
    panel->addLayout(buttons);
    return host;
}

// The deity filters, made once; render() marks the chosen one.
QWidget *TempleDarshanScreen::buildChips() {
    auto [chips, cl] = bareRow(8);
    const ChipColors dark{.selectedFill = AppTheme::color(AppTheme::maroonDeep),
                          .selectedText = AppTheme::color(AppTheme::onPrimary),
                          .selectedBorder = AppTheme::color(AppTheme::maroonDeep)};
    for (const char *f : temples::kDeityFilters) {
        // The English filter name serves as the key, the object name suffix and the source of the
        // label. Selection therefore works the same in every language.
        const QString key = QString::fromLatin1(f);
        auto *chip = new Chip(QString());
        chip->colors(dark).textSize(12, 600).padding(4, 12);
        // A click toggles the chip by itself before setFilter() runs. render() then sets each chip
        // from m_filter, so clicking the chosen chip again leaves it checked.
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("deity:") + key);
        chip->setProperty("filter", key);
        followEnglish(chip, key);
        connect(chip, &QPushButton::clicked, this, [this, key] { setFilter(key); });
        cl->addWidget(chip);
        m_chips << chip;
    }
    cl->addStretch(1);
    QScrollArea *chipScroll = sideStrip(chips, 44);
    chipScroll->setProperty("scrollsSideways", true);
    return chipScroll;
}

void TempleDarshanScreen::retext() {
    // Labels without a "trText" property are left alone. Texts put together from several parts,
    // such as the count and the active temple's place, are refreshed by the render() at the end.
    for (QLabel *l : findChildren<QLabel *>())
        if (const QString en = l->property("trText").toString(); !en.isEmpty()) l->setText(ui::tr(en));
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search by temple, deity, or city...")));
    // A card's place line: its city and state in the language where the dictionary knows them.
    for (QLabel *l : findChildren<QLabel *>(QStringLiteral("templePlace")))
        l->setText(ui::tr(l->property("city").toString()) + QStringLiteral(", ") + ui::tr(l->property("state").toString()));
    render();
}

void TempleDarshanScreen::render() {
    const TempleModel &a = m_active;
    m_channel->setText(a.channelName);
    static_cast<TText *>(m_name)->setSourceText(a.name);
    m_place->setText(placeLine(a));
    static_cast<TText *>(m_deity)->setSourceText(a.deity);
    // An empty schedule hides the box, so no heading stands over a blank line.
    m_schedule->setVisible(!a.aartiSchedule.isEmpty());
    static_cast<TText *>(m_scheduleText)->setSourceText(a.aartiSchedule);

    const QList<TempleModel> shown = shownTemples();
    // The number counts the temples that pass the search and the filter, not the full list: with
    // 12 temples and 3 matches it reads "(3)".
    m_count->setText(ui::tr(QStringLiteral("All Sacred Temples")) + QStringLiteral(" (%1)").arg(shown.size()));
    for (QPushButton *chip : std::as_const(m_chips)) chip->setChecked(chip->property("filter").toString() == m_filter);
    m_empty->setVisible(shown.isEmpty());
    // Every temple of the list keeps its card, in list order; the filter and the search only show or hide them.
    QSet<int> shownIds;
    // Ids are enough to decide visibility, and the set makes each card's lookup below quick.
    for (const TempleModel &t : shown) shownIds.insert(t.id);
    const TempleService &svc = *m_services.temples;
    const QList<TempleModel> all = svc.temples().isEmpty() ? temples::builtIn(svc.host()) : svc.temples();
    QStringList keys;
    QHash<QString, TempleModel> byKey;
    // For a live temple with id 3 the key begins "3|playing|" while it is active and "3||"
    // otherwise, and ends in "|live". A field newly shown on the card must join the key, or a
    // change to it would leave the old card standing.
    for (const TempleModel &t : all) {
        // A card is made again when what it shows changes: a switch of temple
        // remakes the two it concerns, a new list only the temples it changed.
        const QString key = QStringList{QString::number(t.id), t.id == a.id ? QStringLiteral("playing") : QString(), t.name,
                                        t.deity, t.city, t.state, t.aartiSchedule, t.isLive ? QStringLiteral("live") : QString()}
                                .join(u'|');
        keys << key;
        // The builder below receives only the key, so this map leads it back to the temple.
        byKey.insert(key, t);
    }
    // The builder captures local variables by reference, which holds only while sync() runs.
    // Visibility is set on every returned card, since one that was kept may have been hidden by an
    // earlier search.
    for (Card *card : m_cards->sync(keys, [&](const QString &k) {
             const TempleModel &t = byKey[k];
             return templeCard(t, t.id == m_active.id);
         }))
        card->setVisible(shownIds.contains(card->property("templeId").toInt()));
}
// Builds one list card whose look is fixed at creation. The active form differs in fill, border,
// tag and icon, which is why render() puts the playing state into the key instead of restyling a
// card.
Card *TempleDarshanScreen::templeCard(const TempleModel &t, bool active) {
    auto *card = new Card;
    card->setObjectName(QStringLiteral("temple:%1").arg(t.id));
    // render() reads the id back from here to match the card against the temples that pass the
    // filter.
    card->setProperty("templeId", t.id);
    card->fill(AppTheme::color(active ? AppTheme::amberPale : AppTheme::onPrimary))
        .border(AppTheme::color(active ? AppTheme::amber : AppTheme::tileBorder), active ? 2.0 : 1.0)
        .radius(12)
        .clickable();
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(10, 10, 12, 10);
    row->setSpacing(12);
    // The picture is not fetched here: its placeholder tile stands in.
    auto *tile = new QLabel;
    tile->setFixedSize(80, 70);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(icons::pixmap(u"temple_hindu", AppTheme::color(AppTheme::amberText), 30));
    tile->setProperty("look", QStringLiteral("templeTile"));
    // The box has no layout, so the tag can lie over the picture. The tile gets its parent first
    // and the tag second, because later siblings are drawn on top.
    auto *tileBox = new QWidget;
    tileBox->setFixedSize(80, 70);
    tile->setParent(tileBox);
    if (t.isLive) {
        // Has no "trText" property, so this tag keeps its wording when the language changes.
        auto *liveBadge = badge(QStringLiteral("🔴 LIVE"), "danger", AppTheme::onPrimary, 9);
        liveBadge->setParent(tileBox);
        liveBadge->move(2, 2);
    }
    row->addWidget(tileBox);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(ui::tlabel(t.name, {.px = 14, .weight = 700, .color = AppTheme::maroon, .wrap = true, .maxLines = 2}), 1);
    if (active) {
        // Translated right away because render() can build a card with no retext() following; the
        // property lets a later language switch translate it again.
        QLabel *mark = badge(ui::tr(QStringLiteral("PLAYING")), "amber", AppTheme::maroonDeep, 9);
        mark->setProperty("trText", QStringLiteral("PLAYING"));
        nameRow->addWidget(mark);
    }
    text->addLayout(nameRow);
    text->addWidget(ui::tlabel(t.deity, {.px = 12, .color = AppTheme::textBody, .wrap = true, .maxLines = 2}));
    QLabel *place = ui::plainLabel(placeLine(t), {.px = 12, .color = AppTheme::textMuted, .maxLines = 1});
    place->setObjectName(QStringLiteral("templePlace"));
    // The raw names are kept because the joined label cannot be translated again. The language is
    // not part of the card's key, so retext() must be able to rewrite a kept card from these two
    // properties.
    place->setProperty("city", t.city);
    place->setProperty("state", t.state);
    text->addWidget(place);
    text->addWidget(ui::tlabel(t.aartiSchedule, {.px = 11, .color = AppTheme::textMuted, .wrap = true, .maxLines = 2}));
    row->addLayout(text, 1);
    row->addWidget(icons::label(active ? u"volume_up" : u"play_circle_filled", 24,
                                AppTheme::color(active ? AppTheme::amber : AppTheme::maroon)));
    // The reference points into a map local to render(), which is gone by the time of a click, so
    // the handler holds its own copy.
    const TempleModel copy = t;
    connect(card, &Card::clicked, this, [this, copy] { switchTemple(copy); });
    return card;
}

} // namespace vt
