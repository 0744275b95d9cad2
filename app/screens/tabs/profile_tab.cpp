#include "screens/tabs/profile_tab.h"

#include "screens/auth/auth_common.h"
#include "screens/auth/login_screen.h"
#include "screens/auth/register_screen.h"
#include "screens/placeholder_screen.h"
#include "screens/profile/edit_profile_screen.h"
#include "screens/screen_factory.h"
#include "screens/settings/language_settings_screen.h"
#include "services/api_service.h"
#include "services/translation_service.h"
#include "utils/app_theme.h"
#include "utils/json_read.h"
#include "widgets/asset_image.h"
#include "widgets/astro_bottom_nav.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/bottom_sheet.h"
#include "widgets/card.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"
#include "widgets/scaffold.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace profile_tab {

namespace {
QString textOr(const std::optional<QJsonObject> &o, const char *key, const QString &fallback) {
    if (!o) return fallback;
    return json::textForm(o->value(QLatin1String(key))).value_or(fallback);
}
} // namespace

Model model(const AccountView &a) {
    Model m;
    m.loggedIn = a.loggedIn;
    m.displayName = a.loggedIn ? a.username : QStringLiteral("Guest User");
    m.initial = m.displayName.left(1).toUpper();
    m.accountLine = !a.loggedIn                ? QStringLiteral("Guest Astrologer (Unregistered)")
                    : a.email.isEmpty()        ? QStringLiteral("Synchronized Astrologer")
                                               : a.email;
    // Without a chart the signs stay open: fixed signs would read as the user's own.
    static const QString unknown = QStringLiteral("\u2014");
    m.sun = textOr(a.birthData, "sun_sign", unknown);
    m.moon = textOr(a.birthData, "moon_sign", unknown);
    m.ascendant = textOr(a.birthData, "ascendant_sign", unknown);
    m.dob = textOr(a.birthData, "dob", QString());
    m.place = textOr(a.birthData, "place", QString());
    m.placeChip = !m.dob.isEmpty() || !m.place.isEmpty();
    m.placeChipText = (m.place.isEmpty() ? QStringLiteral("India") : m.place) +
                      (m.dob.isEmpty() ? QString() : QStringLiteral(" • ") + m.dob);
    m.signsLine = m.moon + QStringLiteral(" Moon • ") + m.sun + QStringLiteral(" Sun");
    m.ascendantLine = m.ascendant + QStringLiteral(" Ascendant");
    m.languageCard = QStringLiteral("Language (") +
                     LanguageTable::nativeName(a.languageCode).value_or(QStringLiteral("English")) + QLatin1Char(')');
    m.languageChip = a.languageName;
    return m;
}

QString dedicationLine() { return QStringLiteral("Dedicated to Lord Hanuman Ji & our two respected mentors"); }

QList<Entry> vaultEntries(const Model &m) {
    return {
        {QStringLiteral("folder_open"), QStringLiteral("Saved Kundlis Vault"), QStringLiteral("Manage charts & family horoscopes"), Action::SavedCharts, AppTheme::primary},
        {QStringLiteral("psychology_alt"), QStringLiteral("Horary & Prashna (KP)"), QStringLiteral("1-249 KP Prashna divine query engine"), Action::Horary, AppTheme::violet},
        {QStringLiteral("public"), QStringLiteral("Transit & Gochara Tool"), QStringLiteral("Real-time planetary transits & Sade Sati"), Action::Transit, AppTheme::skyBright},
        {QStringLiteral("favorite"), QStringLiteral("Kundli Match Making"), QStringLiteral("36-Gun Ashta-Koota Milan analysis"), Action::MatchMaking, AppTheme::pink},
        {QStringLiteral("calendar_month"), QStringLiteral("Panchang & Muhurat"), QStringLiteral("Daily Tithi, Nakshatra, Yoga & Choghadiya"), Action::Panchang, AppTheme::amber},
        {QStringLiteral("translate"), m.languageCard, QStringLiteral("18+ Indian & global languages supported"), Action::Language, AppTheme::success},
    };
}

QList<Entry> supportEntries() {
    return {
        {QStringLiteral("help_outline"), QStringLiteral("Help & Astrological FAQ"), QStringLiteral("Calculations, dasha & rules guide"), Action::HelpFaq, AppTheme::skyBright},
        {QStringLiteral("volunteer_activism"), QStringLiteral("Dedication & Mentors Tribute"), dedicationLine(), Action::Dedication, AppTheme::amber},
        {QStringLiteral("info_outline"), QStringLiteral("About Veltrana"), QStringLiteral("100% Free Seva Mission & Vision"), Action::About, AppTheme::primary},
        {QStringLiteral("privacy_tip"), QStringLiteral("Strict Privacy Policy"), QStringLiteral("Strict privacy of personal birth data"), Action::Privacy, AppTheme::success},
        {QStringLiteral("gavel"), QStringLiteral("Terms of Service"), QStringLiteral("Vedic Shastra & usage agreement"), Action::Terms, AppTheme::maroonText},
    };
}

QList<Entry> mobileAccountEntries() {
    return {
        {QStringLiteral("edit"), QStringLiteral("Edit Profile"), QStringLiteral("Update your personal details"), Action::Edit},
        {QStringLiteral("folder_open"), QStringLiteral("Saved Kundlis"), QStringLiteral("View and manage your saved charts"), Action::SavedCharts},
        {QStringLiteral("favorite"), QStringLiteral("Match Making (Milan)"), QStringLiteral("36-Gun Vedic Ashta-Koota matching"), Action::MatchMaking},
        {QStringLiteral("public"), QStringLiteral("Transit & Gochara"), QStringLiteral("Real-time planetary transits"), Action::Transit},
        {QStringLiteral("translate"), QStringLiteral("Language"), QStringLiteral("Choose your preferred language"), Action::Language},
    };
}

QList<Entry> mobileSupportEntries() {
    return {
        {QStringLiteral("help_outline"), QStringLiteral("Help & FAQ"), QStringLiteral("Find answers to common questions"), Action::HelpFaq},
        {QStringLiteral("privacy_tip"), QStringLiteral("Privacy Policy"), QStringLiteral("How we protect your information"), Action::Privacy},
        {QStringLiteral("gavel"), QStringLiteral("Terms of Service"), QStringLiteral("Read our terms and conditions"), Action::Terms},
        {QStringLiteral("volunteer_activism"), QStringLiteral("Dedication & Divine Blessings"), dedicationLine(), Action::Dedication},
        {QStringLiteral("info_outline"), QStringLiteral("About Veltrana"), QStringLiteral("Our mission, vision and free astrology seva"), Action::About},
    };
}

} // namespace profile_tab

using namespace profile_tab;

namespace {

QLabel *tl(const QString &english, const ui::TextStyle &st) { return ui::tlabel(english, st); }

QPushButton *filledButton(const QString &english, const QString &icon, QRgb fill, QRgb text = AppTheme::onPrimary) {
    auto *b = new QPushButton(ui::tr(english).replace(QLatin1Char('&'), QStringLiteral("&&")));
    if (!icon.isEmpty()) b->setIcon(icons::icon(icon, QColor::fromRgba(text), 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 10px;"
                                    " padding: 8px 16px; font-weight: 700; font-size: 13px; }"
                                    "QPushButton:hover { background: %3; }")
                         .arg(AppTheme::css(fill), AppTheme::css(text), AppTheme::css(fill).replace(QStringLiteral(",255)"), QStringLiteral(",220)"))));
    return b;
}

QPushButton *lineButton(const QString &english, const QString &icon, QRgb color) {
    auto *b = new QPushButton(ui::tr(english).replace(QLatin1Char('&'), QStringLiteral("&&")));
    if (!icon.isEmpty()) b->setIcon(icons::icon(icon, QColor::fromRgba(color), 18));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1.5px solid %1;"
                                    " border-radius: 10px; padding: 8px 16px; font-weight: 700; font-size: 13px; }"
                                    "QPushButton:hover { background: %2; }")
                         .arg(AppTheme::css(color), AppTheme::css(AppTheme::whiteHover)));
    return b;
}

QWidget *logo(const Assets *assets, int height) {
    return assetImage(assets, QStringLiteral("images/morvik_tilak.png"), height,
                      [height] { return icons::label(u"auto_awesome", height, AppTheme::color(AppTheme::gold)); });
}

QLabel *avatar(const QString &initial, int diameter) {
    auto *l = new QLabel(initial);
    l->setObjectName(QStringLiteral("avatar"));
    l->setFixedSize(diameter, diameter);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(AppTheme::font(diameter * 2 / 5, 800));
    l->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 %2);"
                                    " color: %3; border: 3px solid %4; border-radius: %5px; }")
                         .arg(AppTheme::css(AppTheme::primary), AppTheme::css(AppTheme::maroonBanner),
                              AppTheme::css(AppTheme::onPrimary), AppTheme::css(AppTheme::gold))
                         .arg(diameter / 2));
    return l;
}

QFrame *divider() {
    auto *f = new QFrame;
    f->setFixedHeight(1);
    f->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::css(AppTheme::tileBorder)));
    return f;
}

QWidget *scrolled(QWidget *inner) {
    auto *s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->setWidget(inner);
    return s;
}

} // namespace

ProfileTab::ProfileTab(const AppServices &services, bool withDrawer, QWidget *parent)
    : QWidget(parent), m_services(services), m_withDrawer(withDrawer) {
    setObjectName(QStringLiteral("ProfileTab"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("vt--ProfileTab { background: %1; }").arg(AppTheme::css(AppTheme::hubBg)));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    if (m_services.api) connect(m_services.api, &ApiService::changed, this, [this] { rebuild(); });
    onTranslationsChanged(this, [this] {
        if (m_built) rebuild();
    }, m_services.translation);
    rebuild();
}

int ProfileTab::layoutWidth() const {
    const QWidget *w = window();
    return w && w != this ? w->width() : width();
}

bool ProfileTab::event(QEvent *e) {
    // The layout follows the window: look again when this page is put into one.
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) {
        if (isDesktop(layoutWidth()) != m_desktop) QTimer::singleShot(0, this, [this] { rebuild(); });
    }
    return QWidget::event(e);
}

void ProfileTab::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    const bool desk = isDesktop(layoutWidth());
    const int grid = std::max(0, layoutWidth() - 370 - 72);
    if (desk != m_desktop || (desk && (vaultColumns(grid) != m_vaultColumns || supportColumns(grid) != m_supportColumns)))
        rebuild();
}

Model ProfileTab::currentModel() const {
    AccountView a;
    if (ApiService *api = m_services.api) {
        a.loggedIn = api->isLoggedIn();
        a.username = api->username();
        a.email = api->userEmail();
        a.birthData = api->heldBirthData();
    }
    TranslationService &ts = m_services.translation ? *m_services.translation : TranslationService::instance();
    a.languageCode = ts.currentLang();
    a.languageName = ts.currentLangName();
    return model(a);
}

void ProfileTab::rebuild() {
    m_built = true;
    const Model m = currentModel();
    m_desktop = isDesktop(layoutWidth());
    m_entries.clear();
    QWidget *next = m_desktop ? buildDesktop(m) : buildMobile(m);
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = next;
    layout()->addWidget(m_content);
}

QWidget *ProfileTab::clickable(QWidget *w, const QString &title, Action action) {
    m_entries.insert(title, w);
    if (auto *b = qobject_cast<QPushButton *>(w)) connect(b, &QPushButton::clicked, this, [this, action] { perform(action); });
    else if (auto *c = qobject_cast<Card *>(w)) connect(c, &Card::clicked, this, [this, action] { perform(action); });
    return w;
}

QWidget *ProfileTab::entry(const QString &title) const { return m_entries.value(title); }

// --- Desktop ---------------------------------------------------------------------

QWidget *ProfileTab::buildDesktopTopBar(const Model &m) {
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("profileTopBar"));
    bar->setStyleSheet(QStringLiteral("#profileTopBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }")
                           .arg(AppTheme::css(AppTheme::maroonDeep), AppTheme::css(AppTheme::maroonBanner)));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 12, 20, 12);
    row->setSpacing(12);
    auto *nav = NavigationStack::of(this);
    if (nav && nav->canPop() && nav->pageOf(this) != nav->first()) {
        QToolButton *back = iconButton(QStringLiteral("arrow_back"), Qt::white, 24, ui::tr(QStringLiteral("Go Back")));
        back->setObjectName(QStringLiteral("goBack"));
        connect(back, &QToolButton::clicked, this, [this] {
            if (auto *n = NavigationStack::of(this); n && n->canPop()) n->popUntil(n->widget(n->indexOf(n->pageOf(this)) - 1));
        });
        row->addWidget(back);
    }
    row->addWidget(logo(m_services.assets.get(), 32));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(tl(QStringLiteral("Veltrana — User Account & Profile Station"),
                         {.px = 17, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1}));
    titles->addWidget(tl(QStringLiteral("100% Free Vedic Astrology Software · Cross-Device Account Management"),
                         {.px = 12, .color = AppTheme::white70, .maxLines = 1}));
    row->addLayout(titles, 1);
    if (m.loggedIn) {
        auto *chip = new QLabel;
        chip->setObjectName(QStringLiteral("activeAstrologer"));
        chip->setText(ui::tr(QStringLiteral("Active Astrologer:")) + QLatin1Char(' ') + m.displayName);
        chip->setTextFormat(Qt::PlainText);
        chip->setFont(AppTheme::font(12, 600));
        chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %1;"
                                           " border-radius: 14px; padding: 5px 12px; }")
                                .arg(AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::goldChip)));
        row->addWidget(icons::label(QStringLiteral("verified"), 20, AppTheme::color(AppTheme::gold)));
        row->addWidget(chip);
        row->addWidget(clickable(lineButton(QStringLiteral("Logout"), QStringLiteral("logout"), AppTheme::onPrimary),
                                 QStringLiteral("Logout"), Action::Logout));
    } else {
        row->addWidget(clickable(lineButton(QStringLiteral("Login / Sign In"), QStringLiteral("login"), AppTheme::onPrimary),
                                 QStringLiteral("Login / Sign In"), Action::Login));
        row->addWidget(clickable(filledButton(QStringLiteral("Create Free Account"), QStringLiteral("person_add"),
                                              AppTheme::gold, AppTheme::maroon),
                                 QStringLiteral("Create Free Account"), Action::Register));
    }
    return bar;
}

QWidget *ProfileTab::buildDesktopProfileCard(const Model &m) {
    auto *card = new Card;
    card->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(20).shadow(AppTheme::color(AppTheme::cardShadow), 18, 4);
    card->setObjectName(QStringLiteral("profileCard"));
    card->setFixedWidth(370);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(0, 0, 0, 20);
    col->setSpacing(10);

    auto *head = new QFrame;
    head->setObjectName(QStringLiteral("cardHead"));
    head->setStyleSheet(QStringLiteral("#cardHead { background: %1; border-top-left-radius: 20px; border-top-right-radius: 20px; }")
                            .arg(AppTheme::css(AppTheme::maroon)));
    auto *hrow = new QHBoxLayout(head);
    hrow->setContentsMargins(18, 12, 18, 12);
    hrow->addWidget(icons::label(QStringLiteral("star"), 18, AppTheme::color(AppTheme::gold)));
    hrow->addWidget(tl(QStringLiteral("VEDIC ASTROLOGER"), {.px = 12, .weight = 800, .color = AppTheme::gold}));
    hrow->addStretch(1);
    auto *badge = new QLabel;
    badge->setObjectName(QStringLiteral("statusBadge"));
    badge->setText(ui::tr(m.loggedIn ? QStringLiteral("Verified") : QStringLiteral("Guest")));
    badge->setFont(AppTheme::font(11, 700));
    badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: 10px; padding: 3px 10px; }")
                             .arg(AppTheme::css(m.loggedIn ? AppTheme::success : AppTheme::amber)));
    hrow->addWidget(icons::label(m.loggedIn ? QStringLiteral("check_circle") : QStringLiteral("bolt"), 16,
                                 AppTheme::color(m.loggedIn ? AppTheme::success : AppTheme::amber)));
    hrow->addWidget(badge);
    col->addWidget(head);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 6, 20, 0);
    body->setSpacing(10);
    body->addWidget(avatar(m.initial, 82), 0, Qt::AlignHCenter);
    auto *name = ui::plainLabel(m.displayName, {.px = 20, .weight = 800, .color = AppTheme::maroonText, .align = Qt::AlignCenter, .maxLines = 1});
    name->setObjectName(QStringLiteral("displayName"));
    body->addWidget(name);
    auto *line = m.loggedIn && m.accountLine != QLatin1String("Synchronized Astrologer")
                     ? ui::plainLabel(m.accountLine, {.px = 13, .color = AppTheme::textMuted, .align = Qt::AlignCenter})
                     : tl(m.accountLine, {.px = 13, .color = AppTheme::textMuted, .align = Qt::AlignCenter});
    line->setObjectName(QStringLiteral("accountLine"));
    body->addWidget(line);
    if (m.placeChip) {
        auto *chip = new QWidget;
        chip->setObjectName(QStringLiteral("placeChip"));
        chip->setAttribute(Qt::WA_StyledBackground, true);
        chip->setStyleSheet(QStringLiteral("#placeChip { background: %1; border-radius: 12px; }").arg(AppTheme::css(AppTheme::amberPale)));
        auto *crow = new QHBoxLayout(chip);
        crow->setContentsMargins(10, 4, 12, 4);
        crow->setSpacing(6);
        crow->addWidget(icons::label(QStringLiteral("location_on"), 16, AppTheme::color(AppTheme::primary)));
        auto *t = ui::plainLabel(m.placeChipText, {.px = 12, .weight = 600, .color = AppTheme::amberText});
        t->setObjectName(QStringLiteral("placeChipText"));
        crow->addWidget(t);
        body->addWidget(chip, 0, Qt::AlignHCenter);
    }
    body->addWidget(divider());
    body->addWidget(tl(QStringLiteral("Three Pillars of Destiny"), {.px = 14, .weight = 800, .color = AppTheme::maroonText}));
    const std::tuple<QString, QString, QString> pillars[] = {
        {QStringLiteral("arrow_upward"), QStringLiteral("Ascendant (Lagna)"), m.ascendant},
        {QStringLiteral("nightlight_round"), QStringLiteral("Moon Sign (Chandra)"), m.moon},
        {QStringLiteral("wb_sunny"), QStringLiteral("Sun Sign (Surya)"), m.sun},
    };
    for (const auto &[icon, label, value] : pillars) {
        auto *r = new QHBoxLayout;
        r->setSpacing(10);
        r->addWidget(icons::label(icon, 18, AppTheme::color(AppTheme::primary)));
        r->addWidget(tl(label, {.px = 13, .color = AppTheme::textDark}), 1);
        auto *v = tl(value, {.px = 13, .weight = 700, .color = AppTheme::maroonText});
        v->setObjectName(label);
        r->addWidget(v);
        body->addLayout(r);
    }
    body->addWidget(divider());
    auto *edit = filledButton(QStringLiteral("Edit Profile & Birth Data"), QStringLiteral("edit"), AppTheme::primary);
    body->addWidget(clickable(edit, QStringLiteral("Edit Profile & Birth Data"), Action::Edit));
    auto *sw = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Switch Active Profile / Chart")), QStringLiteral("swap_horiz"));
    body->addWidget(clickable(sw, QStringLiteral("Switch Active Profile / Chart"), Action::SavedCharts));
    if (!m.loggedIn) {
        auto *banner = new Card;
        banner->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::primary)).radius(14);
        banner->setObjectName(QStringLiteral("loginPromptBanner"));
        auto *bcol = new QVBoxLayout(banner);
        bcol->setContentsMargins(16, 14, 16, 14);
        bcol->setSpacing(6);
        bcol->addWidget(tl(QStringLiteral("Unlock Cloud Sync"), {.px = 15, .weight = 800, .color = AppTheme::gold}));
        bcol->addWidget(tl(QStringLiteral("Save unlimited charts in your vault and sync effortlessly between desktop & mobile."),
                           {.px = 12, .color = AppTheme::white95, .wrap = true}));
        auto *brow = new QHBoxLayout;
        brow->addWidget(clickable(filledButton(QStringLiteral("Login"), QString(), AppTheme::gold, AppTheme::maroon),
                                  QStringLiteral("Login"), Action::Login));
        brow->addWidget(clickable(lineButton(QStringLiteral("Sign Up"), QString(), AppTheme::onPrimary), QStringLiteral("Sign Up"),
                                  Action::Register));
        bcol->addLayout(brow);
        body->addSpacing(4);
        body->addWidget(banner);
    }
    col->addLayout(body);
    return card;
}

QWidget *ProfileTab::buildDesktopFeatureCard(const Entry &e) {
    auto *card = new Card;
    card->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(16).clickable();
    card->setObjectName(QStringLiteral("featureCard"));
    card->setMinimumHeight(78);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto *tile = new QLabel;
    tile->setFixedSize(46, 46);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(icons::pixmap(e.icon, QColor::fromRgba(e.tint), 24, devicePixelRatioF()));
    QColor bg = QColor::fromRgba(e.tint);
    bg.setAlpha(30);
    tile->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); border-radius: 12px; }")
                            .arg(bg.red()).arg(bg.green()).arg(bg.blue()).arg(bg.alpha()));
    row->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    const bool languageCard = e.action == Action::Language;
    // Titles and subtitles wrap: a card grows rather than cut its label.
    texts->addWidget(languageCard ? ui::plainLabel(ui::tr(QStringLiteral("Language")) + e.title.mid(8),
                                                   {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true})
                                  : tl(e.title, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    texts->addWidget(tl(e.subtitle, {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    row->addLayout(texts, 1);
    row->addWidget(icons::label(QStringLiteral("arrow_forward_ios"), 14, AppTheme::color(AppTheme::textFaint)));
    return clickable(card, e.title, e.action);
}

QWidget *ProfileTab::buildDesktop(const Model &m) {
    auto *page = new QWidget;
    auto *col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(buildDesktopTopBar(m));
    auto *inner = new QWidget;
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->addWidget(buildDesktopProfileCard(m));
    left->addStretch(1);
    row->addLayout(left);
    auto *right = new QVBoxLayout;
    right->setSpacing(14);
    const int grid = std::max(0, layoutWidth() - 370 - 72);
    m_vaultColumns = vaultColumns(grid);
    m_supportColumns = supportColumns(grid);
    auto section = [&](const QString &title, const QList<Entry> &entries, int columns) {
        auto *t = tl(title, {.px = 18, .weight = 800, .color = AppTheme::maroonText});
        right->addWidget(t);
        auto *g = new QGridLayout;
        g->setSpacing(14);
        for (int i = 0; i < entries.size(); ++i) g->addWidget(buildDesktopFeatureCard(entries[i]), i / columns, i % columns);
        for (int c = 0; c < columns; ++c) g->setColumnStretch(c, 1);
        right->addLayout(g);
        right->addSpacing(10);
    };
    section(QStringLiteral("My Astrological Vault & Tools"), vaultEntries(m), m_vaultColumns);
    section(QStringLiteral("Platform Knowledge, Support & Seva"), supportEntries(), m_supportColumns);
    right->addStretch(1);
    row->addLayout(right, 1);
    col->addWidget(scrolled(inner), 1);
    return page;
}

// --- Narrow --------------------------------------------------------------------------

QWidget *ProfileTab::buildMobileHeader() {
    auto *band = new QFrame;
    band->setObjectName(QStringLiteral("mobileHeader"));
    band->setFixedHeight(220);
    const auto banner = assetPixmap(m_services.assets.get(), QStringLiteral("images/morvik_header_banner.jpg"));
    band->setStyleSheet(QStringLiteral("#mobileHeader { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }")
                            .arg(AppTheme::css(AppTheme::maroonDeep), AppTheme::css(AppTheme::primary)));
    (void)banner; // the picture is not among the assets: the gradient stands in for it
    auto *col = new QVBoxLayout(band);
    col->setContentsMargins(10, 8, 14, 16);
    auto *top = new QHBoxLayout;
    QToolButton *back = iconButton(QStringLiteral("arrow_back"), Qt::white, 24, ui::tr(QStringLiteral("Back")));
    back->setObjectName(QStringLiteral("headerBack"));
    connect(back, &QToolButton::clicked, this, [this] {
        auto *nav = NavigationStack::of(this);
        if (nav && nav->canPop() && nav->pageOf(this) != nav->first()) nav->popUntil(nav->widget(nav->indexOf(nav->pageOf(this)) - 1));
        else if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(0);
    });
    top->addWidget(back);
    top->addStretch(1);
    auto *account = lineButton(QStringLiteral("Account"), QStringLiteral("person"), AppTheme::onPrimary);
    top->addWidget(clickable(account, QStringLiteral("Account"), Action::LoginSheet));
    col->addLayout(top);
    col->addStretch(1);
    auto *brand = new QHBoxLayout;
    brand->setSpacing(10);
    brand->addWidget(logo(m_services.assets.get(), 40));
    brand->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = 28, .weight = 800, .color = AppTheme::onPrimary}));
    brand->addStretch(1);
    col->addLayout(brand);
    col->addWidget(tl(QStringLiteral("By Quelmar"), {.px = 13, .weight = 600, .color = AppTheme::gold}));
    col->addWidget(tl(QStringLiteral("A Completely Free Vedic Astrology Software"), {.px = 13, .color = AppTheme::white70}));
    return band;
}

QWidget *ProfileTab::buildMobileProfileCard(const Model &m) {
    auto *card = new Card;
    card->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(18).shadow(AppTheme::color(AppTheme::cardShadow), 14, 3);
    card->setObjectName(QStringLiteral("profileCard"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(16, 14, 14, 14);
    row->setSpacing(14);
    row->addWidget(avatar(m.initial, 62));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(tl(QStringLiteral("Welcome"), {.px = 12, .color = AppTheme::textMuted}));
    auto *name = ui::plainLabel(m.displayName, {.px = 18, .weight = 800, .color = AppTheme::maroonText, .maxLines = 1});
    name->setObjectName(QStringLiteral("displayName"));
    texts->addWidget(name);
    auto *signs = ui::plainLabel(ui::tr(m.moon) + QStringLiteral(" ") + ui::tr(QStringLiteral("Moon")) + QStringLiteral(" • ") +
                                     ui::tr(m.sun) + QStringLiteral(" ") + ui::tr(QStringLiteral("Sun")),
                                 {.px = 12, .weight = 600, .color = AppTheme::amberText});
    signs->setObjectName(QStringLiteral("signsLine"));
    texts->addWidget(signs);
    texts->addWidget(ui::plainLabel(ui::tr(m.ascendant) + QStringLiteral(" ") + ui::tr(QStringLiteral("Ascendant")),
                                    {.px = 12, .color = AppTheme::textMuted}));
    row->addLayout(texts, 1);
    auto *chip = filledButton(m.loggedIn ? QStringLiteral("Edit") : QStringLiteral("Login"),
                              m.loggedIn ? QStringLiteral("edit") : QStringLiteral("login"), AppTheme::amberPale, AppTheme::amberText);
    chip->setMinimumHeight(30);
    row->addWidget(clickable(chip, m.loggedIn ? QStringLiteral("Edit") : QStringLiteral("Login"), Action::Edit), 0, Qt::AlignTop);
    return card;
}

QWidget *ProfileTab::buildMenuSection(const QString &title, const QString &icon, const QList<Entry> &entries,
                                      const Model &m) {
    auto *box = new QWidget;
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(8);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(icon, 18, AppTheme::color(AppTheme::primary)));
    head->addWidget(tl(title, {.px = 15, .weight = 800, .color = AppTheme::maroonText}), 1);
    col->addLayout(head);
    auto *card = new Card;
    card->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(16);
    auto *list = new QVBoxLayout(card);
    list->setContentsMargins(0, 4, 0, 4);
    list->setSpacing(0);
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        if (i > 0) list->addWidget(divider());
        auto *tile = new Card;
        tile->fill(Qt::transparent).radius(0).clickable();
        tile->setObjectName(QStringLiteral("menuTile"));
        auto *row = new QHBoxLayout(tile);
        row->setContentsMargins(16, 10, 14, 10);
        row->setSpacing(14);
        row->addWidget(icons::label(e.icon, 22, AppTheme::color(AppTheme::primary)));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(tl(e.title, {.px = 14, .weight = 700, .color = AppTheme::textDark}));
        texts->addWidget(tl(e.subtitle, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}));
        row->addLayout(texts, 1);
        if (e.action == Action::Language) {
            auto *chip = ui::plainLabel(m.languageChip + QStringLiteral(" ▾"), {.px = 12, .weight = 700, .color = AppTheme::primary});
            chip->setObjectName(QStringLiteral("languageChip"));
            chip->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 10px; padding: 3px 10px; }")
                                    .arg(AppTheme::css(AppTheme::amberPale)));
            row->addWidget(chip);
        } else {
            row->addWidget(icons::label(QStringLiteral("chevron_right"), 20, AppTheme::color(AppTheme::textFaint)));
        }
        list->addWidget(clickable(tile, e.title, e.action));
    }
    col->addWidget(card);
    return box;
}

QWidget *ProfileTab::buildMobile(const Model &m) {
    auto *frame = new Scaffold;
    if (m_withDrawer) {
        const AppServices *s = &m_services;
        frame->setDrawer([s] { return createDrawer(*s); });
    }
    auto *body = new QWidget;
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *inner = new QWidget;
    auto *col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 20);
    col->setSpacing(16);
    col->addWidget(buildMobileHeader());
    auto *pad = new QVBoxLayout;
    pad->setContentsMargins(16, 0, 16, 0);
    pad->setSpacing(16);
    if (!m.loggedIn) {
        auto *banner = new Card;
        banner->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::primary)).radius(16);
        banner->setObjectName(QStringLiteral("loginBanner"));
        auto *row = new QHBoxLayout(banner);
        row->setContentsMargins(16, 12, 12, 12);
        row->setSpacing(12);
        row->addWidget(icons::label(QStringLiteral("cloud"), 28, AppTheme::color(AppTheme::gold)));
        auto *texts = new QVBoxLayout;
        texts->addWidget(tl(QStringLiteral("Sign In / Register"), {.px = 15, .weight = 800, .color = AppTheme::onPrimary}));
        texts->addWidget(tl(QStringLiteral("Sync charts across mobile & desktop"), {.px = 12, .color = AppTheme::white70}));
        row->addLayout(texts, 1);
        row->addWidget(clickable(filledButton(QStringLiteral("Login / Sign Up"), QString(), AppTheme::gold, AppTheme::maroon),
                                 QStringLiteral("Login / Sign Up"), Action::LoginSheet));
        pad->addWidget(banner);
    }
    pad->addWidget(buildMobileProfileCard(m));
    pad->addWidget(buildMenuSection(QStringLiteral("My Account"), QStringLiteral("person"), mobileAccountEntries(), m));
    pad->addWidget(buildMenuSection(QStringLiteral("Support & Legal"), QStringLiteral("headset_mic"), mobileSupportEntries(), m));
    QPushButton *auth = m.loggedIn ? lineButton(QStringLiteral("Logout"), QStringLiteral("logout"), AppTheme::error)
                                   : filledButton(QStringLiteral("Login / Sign Up Menu"), QStringLiteral("login"), AppTheme::primary);
    auth->setFixedHeight(48);
    pad->addWidget(clickable(auth, m.loggedIn ? QStringLiteral("Logout") : QStringLiteral("Login / Sign Up Menu"),
                             m.loggedIn ? Action::Logout : Action::LoginSheet));
    col->addLayout(pad);
    col->addStretch(1);
    outer->addWidget(scrolled(inner), 1);
    auto *bottom = new AstroBottomNav(
        4,
        [this](int i) {
            if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(i);
        },
        // "More" leads to the More tab like the other items lead to theirs.
        [this] {
            if (Navigator *shell = Navigator::of(this)) shell->showHomeTab(4);
        });
    bottom->setObjectName(QStringLiteral("profileBottomNav"));
    outer->addWidget(bottom);
    frame->setBody(body);
    return frame;
}

// --- Actions ----------------------------------------------------------------------------

void ProfileTab::perform(Action a) {
    const AppServices &s = m_services;
    switch (a) {
    case Action::Login: pushPage(this, new LoginScreen(s)); return;
    case Action::Register: pushPage(this, new RegisterScreen(s)); return;
    case Action::Edit:
        if (s.api && s.api->isLoggedIn()) pushPage(this, new EditProfileScreen(s));
        else showLoginMenu(this);
        return;
    case Action::LoginSheet: showLoginMenu(this); return;
    case Action::Logout: logout(); return;
    case Action::SavedCharts: pushScreen(this, {.screen = ScreenId::SavedCharts}, s); return;
    case Action::Horary: pushScreen(this, {.screen = ScreenId::Horary}, s); return;
    case Action::Transit:
        pushPage(this, new PlaceholderScreen(s, QStringLiteral("Transit & Gochara"), QStringLiteral("public"),
                                             QStringLiteral("Real-time planetary transits over your birth chart, with "
                                                            "Sade Sati and gochara results, will be shown here."),
                                             false));
        return;
    case Action::MatchMaking: pushScreen(this, {.screen = ScreenId::MatchMaking}, s); return;
    case Action::Panchang: pushScreen(this, {.screen = ScreenId::Panchang}, s); return;
    case Action::Language: pushScreen(this, {.screen = ScreenId::LanguageSettings}, s); return;
    case Action::HelpFaq: pushScreen(this, {.screen = ScreenId::HelpFaq}, s); return;
    case Action::Dedication: openDedication(this, s); return;
    case Action::About: pushScreen(this, {.screen = ScreenId::About}, s); return;
    case Action::Privacy: pushScreen(this, {.screen = ScreenId::PrivacyPolicy}, s); return;
    case Action::Terms: pushScreen(this, {.screen = ScreenId::TermsOfService}, s); return;
    }
}

QCoro::Task<void> ProfileTab::logout() {
    if (!m_services.api) co_return;
    auto alive = guard(this);
    co_await m_services.api->logout();
    if (alive) rebuild();
}

void ProfileTab::showLoginMenu(QWidget *context) {
    // An opaque panel: the page must not show through the sheet's text and buttons.
    auto *panel = new Card;
    panel->fill(Qt::white).radius(22);
    panel->setObjectName(QStringLiteral("loginSheet"));
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(24, 22, 24, 24);
    col->setSpacing(14);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(logo(m_services.assets.get(), 28));
    head->addWidget(tl(QStringLiteral("Veltrana Account Access"), {.px = 18, .weight = 800, .color = AppTheme::maroonText}), 1);
    col->addLayout(head);
    col->addWidget(tl(QStringLiteral("Sign in to synchronize your saved horoscopes across mobile & desktop devices, or "
                                     "create a new free account."),
                      {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    auto *login = filledButton(QStringLiteral("Login with Mobile / Email"), QStringLiteral("login"), AppTheme::primary);
    login->setObjectName(QStringLiteral("sheetLogin"));
    login->setMinimumHeight(48);
    auto *reg = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Create New Account (Sign Up)")), QStringLiteral("person_add"));
    reg->setObjectName(QStringLiteral("sheetRegister"));
    col->addWidget(login);
    col->addWidget(reg);
    ModalOverlay *sheet = showBottomSheet(context, panel, 0.9, 560);
    QPointer<QWidget> ctx(context);
    const AppServices s = m_services;
    connect(login, &QPushButton::clicked, sheet, [sheet, ctx, s] {
        sheet->dismiss();
        if (ctx) pushPage(ctx, new LoginScreen(s));
    });
    connect(reg, &QPushButton::clicked, sheet, [sheet, ctx, s] {
        sheet->dismiss();
        if (ctx) pushPage(ctx, new RegisterScreen(s));
    });
}

} // namespace vt
