#include "screens/devotional/temple_darshan_screen.h"

#include "screens/devotional/temple_web_player.h"
#include "screens/screen_factory.h"
#include "services/app_services.h"
#include "services/platform_channels.h"
#include "services/temple_service.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QCoroTask>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QResizeEvent>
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
    int heightForWidth(int w) const override { return w * 9 / 16; }
    // As wide as it may be: centred in its column, it takes no more.
    QSize sizeHint() const override {
        const int w = std::min(maximumWidth(), 1920);
        return {w, heightForWidth(w)};
    }

protected:
    void resizeEvent(QResizeEvent *e) override {
        QFrame::resizeEvent(e);
        if (const int h = heightForWidth(width()); h != minimumHeight()) setFixedHeight(h);
    }
};

// "City, State" in the language where the dictionary knows the names.
QString placeLine(const TempleModel &t) { return ui::tr(t.city) + QStringLiteral(", ") + ui::tr(t.state); }

QLabel *badge(const QString &text, QRgb fill, QRgb ink, int px = 11) {
    auto *l = ui::plainLabel(text, {.px = px, .weight = 700, .color = ink});
    l->setStyleSheet(AppTheme::labelStyle({.fill = fill, .radius = 8, .padding = QStringLiteral("2px 8px")}));
    return l;
}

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
    TempleService &svc = *services.temples;
    m_active = initial ? *initial : temples::builtIn(svc.host()).first();

    Scaffold *frame = fillWithScaffold(this, &services);
    auto *bar = new AppBar(AppTheme::color(AppTheme::maroonDeep));
    bar->setLeading(AppBar::Leading::Menu);
    auto [title, tl] = bareColumn(0);
    tl->addWidget(ui::tlabel(QStringLiteral("🛕 Temple Live Darshan"), {.px = 16, .weight = 700, .color = AppTheme::gold}));
    tl->addWidget(ui::tlabel(QStringLiteral("Sacred Temples & 24/7 Aarti"), {.px = 11, .color = AppTheme::white85}));
    bar->setTitleWidget(title);
    bar->addAction(QStringLiteral("refresh"), QStringLiteral("Refresh Feeds"), [this] {
        QCoro::connect(m_services.temples->fetchTemples(true), this, [](QList<TempleModel>) {});
    });
    bar->addAction(QStringLiteral("share"), QStringLiteral("Share Darshan"), [this] { share(); });
    frame->setAppBar(bar);

    auto *page = new ScrollPage({.background = AppTheme::hubBg});
    QVBoxLayout *col = page->contentLayout();
    col->setSpacing(14);
    m_player = new PlayerFrame;
    m_player->setObjectName(QStringLiteral("player"));
    m_player->setStyleSheet(QStringLiteral("#player { background: %1; }").arg(AppTheme::css(AppTheme::playerBlack)));
    m_player->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *pl = new QVBoxLayout(m_player);
    pl->setContentsMargins(0, 0, 0, 0);
    auto *busy = new QProgressBar;
    busy->setObjectName(QStringLiteral("playerBusy"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(180, 4);
    pl->addStretch(1);
    pl->addWidget(busy, 0, Qt::AlignHCenter);
    pl->addStretch(1);
    col->addWidget(m_player, 0, Qt::AlignHCenter);

    auto *panelHost = new QWidget;
    m_panel = new QVBoxLayout(panelHost);
    m_panel->setContentsMargins(16, 0, 16, 0);
    col->addWidget(panelHost);

    // Search field lives outside the rebuilt part so typing keeps its focus.
    auto *listHead = new QWidget;
    auto *lh = new QVBoxLayout(listHead);
    lh->setContentsMargins(16, 0, 16, 0);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("templeSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->addAction(icons::icon(u"search", AppTheme::color(AppTheme::textMuted), 18), QLineEdit::LeadingPosition);
    m_search->setMinimumHeight(38);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_query = t.trimmed();
        rebuild();
    });
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(u"temple_hindu", 20, AppTheme::color(AppTheme::maroon)));
    m_count = ui::plainLabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::maroon});
    m_count->setObjectName(QStringLiteral("listHead"));
    head->addWidget(m_count, 1);
    lh->addLayout(head);
    lh->addWidget(m_search);
    m_list = new QVBoxLayout;
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(10);
    lh->addLayout(m_list);
    col->addWidget(listHead);
    col->addSpacing(24);
    frame->setBody(page);

    connect(&svc, &TempleService::changed, this, [this] { rebuild(); });
    connect(m_services.translation, &TranslationService::changed, this, [this] { rebuild(); });
    rebuild();
    initWebPlayer(m_active);
}

void TempleDarshanScreen::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (m_fetched) return;
    m_fetched = true;
    // After the first frame: the first opening in a run asks for the web host's list.
    QPointer<TempleDarshanScreen> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) QCoro::connect(self->m_services.temples->fetchTemples(false), self.data(), [](QList<TempleModel>) {});
    });
}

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
    if (!m_web) {
        m_web = temple_player::make(m_player);
        if (!m_web) return; // the black panel stays
        clearLayout(m_player->layout());
        m_player->layout()->addWidget(m_web);
    }
    const QString embed = QString::fromLatin1(temples::kVideoSite) + QStringLiteral("/embed/");
    temple_player::load(m_web, m_playerHtml, QUrl(host), embed);
}

void TempleDarshanScreen::switchTemple(const TempleModel &t) {
    m_active = t;
    rebuild();
    initWebPlayer(t);
}

void TempleDarshanScreen::setQuery(const QString &query) { m_search->setText(query); }

void TempleDarshanScreen::setFilter(const QString &filter) {
    m_filter = filter;
    rebuild();
}

QList<TempleModel> TempleDarshanScreen::shownTemples() const {
    const TempleService &svc = *m_services.temples;
    const QList<TempleModel> list = svc.temples().isEmpty() ? temples::builtIn(svc.host()) : svc.temples();
    return temples::filtered(list, m_query, m_filter);
}

void TempleDarshanScreen::launch(const QString &address) { QCoro::connect(openExternally(address), this, [] {}); }

void TempleDarshanScreen::share() { launch(temples::shareLink(m_active).toString(QUrl::FullyEncoded)); }

void TempleDarshanScreen::watchOnVideoSite() { launch(temples::watchAddress(m_active)); }

void TempleDarshanScreen::rebuild() {
    clearLayout(m_panel);
    const TempleModel &a = m_active;
    auto *live = new QHBoxLayout;
    live->setSpacing(8);
    live->addWidget(badge(ui::tr(QStringLiteral("● LIVE DARSHAN")), AppTheme::danger, AppTheme::onPrimary));
    live->addWidget(ui::plainLabel(a.channelName, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}), 1);
    m_panel->addLayout(live);
    auto *name = ui::tlabel(a.name, {.px = 22, .weight = 700, .color = AppTheme::maroon, .wrap = true});
    name->setObjectName(QStringLiteral("activeName"));
    m_panel->addWidget(name);
    auto *place = new QHBoxLayout;
    place->addWidget(icons::label(u"location_on", 16, AppTheme::color(AppTheme::danger)));
    auto *where = new QVBoxLayout;
    where->setSpacing(2);
    where->addWidget(ui::plainLabel(placeLine(a), {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    where->addWidget(ui::tlabel(a.deity, {.px = 13, .weight = 600, .color = AppTheme::textBody, .wrap = true}));
    place->addLayout(where, 1);
    m_panel->addLayout(place);
    if (!a.aartiSchedule.isEmpty()) {
        auto *box = new Card;
        box->fill(AppTheme::color(AppTheme::amberPale)).border(AppTheme::color(AppTheme::goldPale)).radius(10);
        auto *bl = new QVBoxLayout(box);
        bl->setContentsMargins(12, 10, 12, 10);
        bl->addWidget(ui::tlabel(QStringLiteral("✨ Aarti & Darshan Schedule"), {.px = 13, .weight = 700, .color = AppTheme::amberText}));
        bl->addWidget(ui::tlabel(a.aartiSchedule, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
        m_panel->addWidget(box);
    }
    auto *buttons = new QHBoxLayout;
    auto *watch = makeButton(ButtonKind::Danger, ui::tr(QStringLiteral("🔴 Watch on YouTube")));
    watch->setObjectName(QStringLiteral("watch"));
    connect(watch, &QPushButton::clicked, this, [this] { watchOnVideoSite(); });
    auto *shareBtn = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("💬 Share Darshan")));
    shareBtn->setObjectName(QStringLiteral("share"));
    connect(shareBtn, &QPushButton::clicked, this, [this] { share(); });
    buttons->addWidget(watch, 1);
    buttons->addWidget(shareBtn, 1);
    m_panel->addLayout(buttons);

    clearLayout(m_list);
    const QList<TempleModel> shown = shownTemples();
    m_count->setText(ui::tr(QStringLiteral("All Sacred Temples")) + QStringLiteral(" (%1)").arg(shown.size()));
    m_search->setPlaceholderText(ui::tr(QStringLiteral("Search by temple, deity, or city...")));
    auto [chips, cl] = bareRow(8);
    const ChipColors dark{.selectedFill = AppTheme::color(AppTheme::maroonDeep),
                          .selectedText = AppTheme::color(AppTheme::onPrimary),
                          .selectedBorder = AppTheme::color(AppTheme::maroonDeep)};
    for (const char *f : temples::kDeityFilters) {
        const QString key = QString::fromLatin1(f);
        auto *chip = new Chip(ui::tr(key).replace(u'&', QStringLiteral("&&")));
        chip->colors(dark).textSize(12, 600).padding(4, 12);
        chip->setCheckable(true);
        chip->setChecked(key == m_filter);
        chip->setObjectName(QStringLiteral("deity:") + key);
        connect(chip, &QPushButton::clicked, this, [this, key] { setFilter(key); });
        cl->addWidget(chip);
    }
    cl->addStretch(1);
    QScrollArea *chipScroll = sideStrip(chips, 44);
    chipScroll->setProperty("scrollsSideways", true);
    m_list->addWidget(chipScroll);
    if (shown.isEmpty()) {
        m_list->addSpacing(20);
        m_list->addWidget(icons::label(u"temple_hindu", 56, AppTheme::color(AppTheme::textFaint)), 0, Qt::AlignHCenter);
        m_list->addWidget(ui::tlabel(QStringLiteral("No temples found matching your search."),
                                     {.px = 14, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    }
    for (const TempleModel &t : shown) m_list->addWidget(templeCard(t));
}

QWidget *TempleDarshanScreen::templeCard(const TempleModel &t) {
    const bool active = t.id == m_active.id;
    auto *card = new Card;
    card->setObjectName(QStringLiteral("temple:%1").arg(t.id));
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
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(AppTheme::css(AppTheme::tileFill)));
    auto *tileBox = new QWidget;
    tileBox->setFixedSize(80, 70);
    tile->setParent(tileBox);
    if (t.isLive) {
        auto *liveBadge = badge(QStringLiteral("🔴 LIVE"), AppTheme::danger, AppTheme::onPrimary, 9);
        liveBadge->setParent(tileBox);
        liveBadge->move(2, 2);
    }
    row->addWidget(tileBox);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(ui::tlabel(t.name, {.px = 14, .weight = 700, .color = AppTheme::maroon, .maxLines = 1}), 1);
    if (active) nameRow->addWidget(badge(ui::tr(QStringLiteral("PLAYING")), AppTheme::amber, AppTheme::maroonDeep, 9));
    text->addLayout(nameRow);
    text->addWidget(ui::tlabel(t.deity, {.px = 12, .color = AppTheme::textBody, .maxLines = 1}));
    text->addWidget(ui::plainLabel(placeLine(t), {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
    text->addWidget(ui::tlabel(t.aartiSchedule, {.px = 11, .color = AppTheme::textMuted, .maxLines = 1}));
    row->addLayout(text, 1);
    row->addWidget(icons::label(active ? u"volume_up" : u"play_circle_filled", 24,
                                AppTheme::color(active ? AppTheme::amber : AppTheme::maroon)));
    const TempleModel copy = t;
    connect(card, &Card::clicked, this, [this, copy] { switchTemple(copy); });
    return card;
}

} // namespace vt
