/*
 * Shows the planets' current transits, counted as houses from a chosen sign, with readings and
 * remedies for a selected planet. Positions come from loadTransits() and saved profiles from
 * loadSavedProfiles(), two coroutines that store their result and call render(). The methods that
 * change the planet, sign, basis or profile end in render() as well. It gives each slot a key made
 * of the state its part depends on, so a part is made again when that state changes, and then
 * calls fitColumns() to suit the window's width. The constructor must create the slots before the
 * first render() and before either load starts.
 */
#include "screens/daily/transit_remedies_screen.h"

#include "screens/daily/daily_pieces.h"
#include "services/gochara_rules.h"
#include "widgets/follow_text.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/http_client.h"
#include "utils/app_theme.h"
#include "utils/clock.h"
#include "utils/json_read.h"
#include "utils/timers.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/desktop_app_sidebar.h"
#include "widgets/divider.h"
#include "widgets/snackbar.h"
#include "widgets/layout_util.h"
#include "widgets/navigation_stack.h"
#include "widgets/navigator.h"
#include "widgets/charts/planet_glyph.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// Stands for a name, sign, house or reading that is not known, so that a gap is visible as such.
const QString kDash = QStringLiteral("—");

// Accepts the form data either as a JSON object or as a string holding the text of one, such as
// "{\"moon_sign\":\"Leo\"}". Anything else, including text that does not parse or parses to an
// array, gives an empty object, so callers can look up keys without a check.
QJsonObject _formData(const QJsonValue &v)
{
    if (v.isObject())
        return v.toObject();
    if (v.isString()) {
        const QJsonDocument d = QJsonDocument::fromJson(v.toString().toUtf8());
        if (d.isObject())
            return d.object();
    }
    return {};
}

// Matches the name exactly, including its case. Without such an entry the result is an empty
// string, which this screen treats as an unknown sign.
QString _moonOf(const KundliResult &r)
{
    for (const Planet &p : r.planets)
        if (p.name == QLatin1String("Moon"))
            return p.sign;
    return {};
}

// One reading card: heading over the text.
QWidget *_reading(const QString &heading, QLabel *body, const QString &name)
{
    Card *c = daily::card();
    c->setObjectName(name);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(14, 10, 14, 12);
    v->addWidget(daily::text(heading, 14, 700, AppTheme::maroonText, true));
    // The text gets the card's name with a suffix, so the card career holds the label careerText.
    body->setObjectName(name + QStringLiteral("Text"));
    v->addWidget(body);
    return c;
}

// Makes the label for a plain text and leaves the card to the overload above. A caller whose label
// puts its own text together again after a language change passes the label itself.
QWidget *_reading(const QString &heading, const QString &text, const QString &name)
{
    return _reading(heading, daily::text(text, 13, 400, AppTheme::textDark, true), name);
}

QWidget *_section(const QString &heading)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    // Both rules have the same stretch and the heading has none, so the ornament stands midway in
    // the space to the right of the heading.
    h->setContentsMargins(0, 6, 0, 0);
    h->addWidget(daily::text(heading, 16, 700, AppTheme::maroonText, true)); // two lines in a narrow page
    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    h->addWidget(rule, 1);
    h->addWidget(ui::plainLabel(QStringLiteral("🪷"), {.px = 14}));
    auto *rule2 = new QFrame;
    rule2->setFrameShape(QFrame::HLine);
    h->addWidget(rule2, 1);
    return w;
}

// A sync button whose icon turns as a small ring while `busy`, a step each frame of a timer of `timers`.
QPushButton *_syncButton(const QString &text, bool busy, const Timers &timers)
{
    // A busy button starts without an icon because draw() below sets the ring in its place.
    auto *b = makeButton(ButtonKind::Primary, text, busy ? QStringView() : u"sync");
    b->setProperty("busy", busy);
    if (!busy)
        return b;
    constexpr int kPx = 16;
    // Ownership passes from the smart pointer to Qt: as a child of the button the timer is deleted
    // with it, so a rebuilt top bar leaves no timer running.
    Timer *timer = timers.make(80).release();
    timer->setParent(b);
    // Shared, because connect() copies the lambda: the direct call below and the copy in the
    // connection have to advance the same angle.
    auto angle = std::make_shared<int>(0);
    const auto draw = [b, angle] {
        const qreal dpr = b->devicePixelRatioF();
        // The pixmap is made in device pixels and then told its ratio, which keeps the ring sharp:
        // at a ratio of 2 it is 32 pixels wide, while the drawing still works in 16.
        QPixmap pm(QSize(kPx, kPx) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(b->palette().color(QPalette::ButtonText), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, with positive values running
        // anticlockwise. At an angle of 30 the start is -480 and the span 4320, three quarters of
        // a circle; the minus sign makes the ring turn clockwise. Twelve steps of 30 bring it
        // round.
        p.drawArc(QRectF(2, 2, kPx - 4, kPx - 4), -*angle * 16, 270 * 16);
        b->setIcon(QIcon(pm));
        *angle = (*angle + 30) % 360;
    };
    // Draws the first ring at once, so the button is not without an icon until the first timeout.
    draw();
    QObject::connect(timer, &Timer::timeout, b, draw);
    timer->start();
    return b;
}

} // namespace

// Gathers the starting signs, builds the frame with its slots, and only then renders and starts
// the two loads. A chart result and the held birth data are both optional; without either the
// signs keep their initial values.
TransitRemediesScreen::TransitRemediesScreen(const AppServices &services, const QString &planet, KundliResultPtr result,
                                             QWidget *parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("transitRemediesScreen"));
    QString base;
    // Without an existing API service the base address stays empty, and the engine is created with
    // that.
    if (ApiService *api = services.api.existing())
        base = api->config().transitBaseUrl;
    m_engine = std::make_unique<TransitCalculationService>(*services.http, base);
    // An empty name keeps the member's initial planet.
    if (!planet.isEmpty())
        m_planet = planet;
    // The signs of a given chart are taken first; the birth data held by the API service, read
    // further down, can replace them one by one.
    if (result) {
        m_moonSign = _moonOf(*result);
        m_ascSign = result->ascendantSign;
        m_sign = m_moonBasis ? m_moonSign : m_ascSign;
    }
    if (ApiService *api = services.api.existing()) {
        if (const auto bd = api->heldBirthData()) {
            // Only a string counts, so a missing or null entry leaves the sign taken from the
            // chart result in place.
            if (bd->value(QLatin1String("moon_sign")).isString())
                m_moonSign = bd->value(QLatin1String("moon_sign")).toString();
            if (bd->value(QLatin1String("ascendant_sign")).isString())
                m_ascSign = bd->value(QLatin1String("ascendant_sign")).toString();
            if (!m_moonSign.isEmpty())
                m_sign = m_moonSign;
        }
        // The user name serves as the profile name until switchToProfile() puts a saved profile's
        // name there.
        if (api->isLoggedIn() && !api->username().isEmpty())
            m_profileName = api->username();
    }

    auto *frame = new QHBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    auto *sidebar = new DesktopAppSidebar(services, QStringLiteral("transit_remedies"), std::nullopt,
                                          [this](const QString &key) { sidebarNavigate(key); });
    sidebar->setObjectName(QStringLiteral("remediesSidebar"));
    frame->addWidget(sidebar);
    frame->addWidget(Divider::vertical(AppTheme::sidebarLine));
    auto *main = new QWidget;
    // The area beside the sidebar. fitColumns() measures this and not the window, so the sidebar's
    // width does not count.
    m_main = main;
    frame->addWidget(main, 1);
    auto *outer = new QVBoxLayout(main);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new Card;
    bar->fill(AppTheme::color(AppTheme::maroon)).radius(0);
    auto *barBox = new QVBoxLayout(bar);
    barBox->setContentsMargins(16, 10, 16, 10);
    // The coloured bar stays for good and only the slot's content changes, so its ground does not
    // have to be painted anew with each part.
    m_barSlot = new PartSlot(bar);
    barBox->addWidget(m_barSlot);
    outer->addWidget(bar);
    auto *page = new ScrollPage({.margins = {18, 14, 18, 24}, .maxContentWidth = 1600, .background = AppTheme::hubBg});
    outer->addWidget(page, 1);
    auto *row = new QWidget;
    // Kept as a member because fitColumns() switches its direction between side by side and
    // stacked.
    m_columns = new QHBoxLayout(row);
    m_columns->setContentsMargins(0, 0, 0, 0);
    m_columns->setSpacing(18);
    page->contentLayout()->addWidget(row);
    page->contentLayout()->addStretch(1);
    // The columns: parts made in the page, so that none is restyled when it moves in.
    auto [left, lv] = bareColumn(12);
    left->setParent(page->contentWidget());
    m_left = left;
    // The order of this list is the order of the parts from top to bottom. It holds the addresses
    // of the members, so each new slot is stored and placed in one step.
    for (PartSlot **slot : {&m_profileSlot, &m_rashiSlot, &m_planetSlot, &m_highlightSlot, &m_tableSlot}) {
        *slot = new PartSlot(left);
        lv->addWidget(*slot);
    }
    m_rightSlot = new PartSlot(page->contentWidget());
    // The left column has no stretch and the right one takes the rest. Both are aligned to the
    // top, so the shorter one is not spread over the height of the longer.
    m_columns->addWidget(m_left, 0, Qt::AlignTop);
    m_columns->addWidget(m_rightSlot, 1, Qt::AlignTop);
    // Texts in another language are wider or narrower: the reading rows are fitted again.
    onLanguageSwitch(this, viewTranslation(), [this] { fitColumns(); }); // the service the texts come from
    // Fills the slots with what is known so far; each load brings its part up to date when it is
    // done.
    render();
    // Without the server flag this load ends silently; a message is shown only for a sync started
    // from the button.
    loadTransits(false);
    loadSavedProfiles();
}

TransitRemediesScreen::~TransitRemediesScreen() = default;

// The planet is in the keys of the selector, the highlight, the table and the right column, so
// those four are made again. The positions already loaded cover the new planet, and no request is
// needed.
void TransitRemediesScreen::choosePlanet(const QString &planet)
{
    m_planet = planet;
    render();
}

// Sets only the sign to count from. The known Moon and ascendant signs stay untouched, so
// setMoonBasis() can bring them back after a choice made by hand.
void TransitRemediesScreen::chooseSign(const QString &sign)
{
    m_sign = sign;
    render();
}

// Moves the counting to the sign that belongs to the new basis. If that sign is not known, the
// current one stays selected and only the buttons change.
void TransitRemediesScreen::setMoonBasis(bool moon)
{
    m_moonBasis = moon;
    const QString &known = moon ? m_moonSign : m_ascSign;
    if (!known.isEmpty())
        m_sign = known;
    render();
}

void TransitRemediesScreen::switchToProfile(const SavedProfileItem &item)
{
    m_profileName = item.name;
    QString moon = item.moonSign;
    // A sign saved with the profile wins; only without one is it worked out from the birth data.
    if (moon.isEmpty())
        moon = gochara::profileMoonSign(item.birthData); // at the profile's own zone
    m_moonSign = moon; // empty: the sign is shown as "—", never a guessed one
    m_ascSign = item.ascendantSign.isEmpty() ? m_ascSign : item.ascendantSign;
    if (m_moonBasis || m_ascSign.isEmpty())
        m_sign = m_moonSign.isEmpty() ? m_sign : m_moonSign;
    else
        m_sign = m_ascSign;
    render();
}

// Leaves this page, if there is one beneath it, and passes the key on to the shell. The key of
// this very page is ignored, since it is already showing.
void TransitRemediesScreen::sidebarNavigate(const QString &key)
{
    if (key == QLatin1String("transit_remedies"))
        return;
    Navigator *shell = Navigator::of(this); // found before this page goes
    // As the lowest page of its stack, or outside any stack, the screen is not popped and the key
    // is still passed on.
    if (NavigationStack *nav = NavigationStack::of(this); nav && nav->canPop())
        nav->pop();
    // The home screen's dispatcher does what the key asks (a tab, a pushed
    // screen, a result module), so one click reaches it from here too.
    if (shell)
        shell->navigate(key);
}

// Opens the saved charts above this page and reads the profiles again afterwards.
void TransitRemediesScreen::openSavedCharts()
{
    QWidget *page = createScreen({.screen = ScreenId::SavedCharts}, m_services);
    // Charts may have been added or removed over there, so the list is loaded anew once that page
    // is destroyed. With this screen as the context, the connection ends if it goes first.
    connect(page, &QObject::destroyed, this, [this] { loadSavedProfiles(); });
    pushPage(this, page);
}

// Loads the positions for the present moment. The useServer flag is handed to the engine and also
// decides whether a message reports the outcome.
QCoro::Task<void> TransitRemediesScreen::loadTransits(bool useServer)
{
    auto alive = guard(this);
    m_loading = true;
    // Shows the turning ring on the sync button before the wait, as the loading state is part of
    // the top bar's key.
    render();
    TransitCalculationService *engine = m_engine.get();
    // The screen can be closed during this wait, so no member is touched afterwards until the
    // guard has been tested.
    const TransitCalculationResult r = co_await engine->getTransitPositions(useServer, m_services.clock->now());
    if (!alive)
        co_return;
    m_transits = r.planets;
    m_source = r.source;
    m_sourceText = r.sourceText;
    m_loading = false;
    // Stands for the positions in the slot keys. Raising it has the highlight, the table and the
    // right column made again after each load, without writing every sign and degree into a key.
    ++m_transitsSerial;
    render();
    // A sync the user asked for says what it did.
    if (useServer)
        Snackbar::show(this,
                       ui::tr(r.source == TransitEngineSource::serverFailover
                                  ? QStringLiteral("Transits synced with the cloud server.")
                                  : QStringLiteral("The cloud server could not be reached: the transits shown are from "
                                                   "the local ephemeris.")),
                       AppTheme::color(r.source == TransitEngineSource::serverFailover ? AppTheme::success
                                                                                       : AppTheme::error),
                       3500);
}

// Reads the user's saved charts into m_profiles. Each way out before the end, such as a failed
// request or a reply of another form, leaves the previous list as it was.
QCoro::Task<void> TransitRemediesScreen::loadSavedProfiles()
{
    auto alive = guard(this);
    ApiService *api = m_services.api.existing();
    // Without a signed-in user and the parameters that identify the account there is nothing to
    // ask for, so no request is sent.
    if (!api || !api->isLoggedIn() || api->savedChartsIdentityParams().isEmpty())
        co_return;
    Http *http = m_services.http.get();
    const HttpResponse r = co_await http->get(api->buildSavedChartsUri(), kSavedChartsTimeoutMs);
    // The guard comes first: if the screen is gone, the rest of the condition is not evaluated and
    // the coroutine just ends.
    if (!alive || r.error != HttpResponse::Error::None || r.status != 200)
        co_return;
    bool ok = false;
    const QJsonObject o = json::parseObject(r.body, &ok);
    // The comparison is strict about types: success has to be the JSON value true, and a 1 or the
    // text "true" is not accepted. The data must be an array, though an empty one is valid and
    // clears the list.
    if (!ok || o.value(QLatin1String("success")) != QJsonValue(true) || !o.value(QLatin1String("data")).isArray())
        co_return;
    // Collected apart from m_profiles, so that a bad record halfway through cannot leave a
    // half-filled list behind.
    QList<SavedProfileItem> list;
    for (const QJsonValue &v : o.value(QLatin1String("data")).toArray()) {
        if (!v.isObject())
            co_return; // a record of another shape: keep the previous list
        const QJsonObject rec = v.toObject();
        SavedProfileItem it;
        it.birthData = _formData(rec.value(QLatin1String("form_data")));
        it.moonSign = daily::jsonText(rec.value(QLatin1String("moon_sign")));
        // The record's own field goes first and the form data is the second source; the ascendant
        // below is read in the same way.
        if (it.moonSign.isEmpty())
            it.moonSign = daily::jsonText(it.birthData.value(QLatin1String("moon_sign")));
        it.ascendantSign = daily::jsonText(rec.value(QLatin1String("ascendant_sign")));
        if (it.ascendantSign.isEmpty())
            it.ascendantSign = daily::jsonText(it.birthData.value(QLatin1String("ascendant_sign")));
        it.name = daily::jsonText(rec.value(QLatin1String("name")));
        if (it.name.isEmpty())
            it.name = QStringLiteral("Profile");
        it.relation = daily::jsonText(rec.value(QLatin1String("relation")));
        list.append(it);
    }
    // Replaces the list in one step, after every record has been read.
    m_profiles = list;
    // Only the number of profiles is in a key, as the profile bar shows no more of the list than
    // that. The picker reads m_profiles itself each time it opens.
    render();
}

namespace {

// A part made into its slot's page.
PartSlot::Make madeBy(std::function<QWidget *()> make)
{
    // The builders of this screen take no parent, so the slot's parent is set on the finished
    // widget. The widget is used without a test, which means that a builder passed here must not
    // return null.
    return [make = std::move(make)](QWidget *parent) {
        QWidget *w = make();
        w->setParent(parent);
        return w;
    };
}

// Joins the parts with a control character that display texts do not normally contain, so that
// "ab" and "c" give another key than "a" and "bc".
QString keyOf(std::initializer_list<QString> parts) { return QStringList(parts).join(QChar(0x1f)); }

} // namespace

// Brings each slot in line with the current state. A builder that comes to read a further member
// needs it in its slot's key too, otherwise a change in that member would not reach the page.
void TransitRemediesScreen::render()
{
    const QString sign = m_sign, planet = m_planet, loaded = QString::number(m_transitsSerial);
    // The bar depends on the most state: width class, profile, sign, source and loading. A change
    // in any of these makes it again, including the button with or without its ring.
    m_barSlot->apply(keyOf({QString::number(m_narrowBar), m_profileName, sign, QString::number(int(m_source)), m_sourceText,
                            QString::number(m_loading)}),
                     madeBy([this] { return topBar(); }));
    m_profileSlot->apply(keyOf({m_profileName, QString::number(m_profiles.size())}), madeBy([this] { return profileBar(); }));
    m_rashiSlot->apply(keyOf({QString::number(m_moonBasis), sign}), madeBy([this] { return rashiCard(); }));
    m_planetSlot->apply(planet, madeBy([this] { return planetStrip(); }));
    // This key and the two after it are the same three values, because the highlight, the table
    // and the readings are all worked out from the planet, the sign and the loaded positions.
    m_highlightSlot->apply(keyOf({planet, sign, loaded}), madeBy([this] { return transitHighlight(); }));
    m_tableSlot->apply(keyOf({planet, sign, loaded}), madeBy([this] { return gocharTable(); }));
    m_rightSlot->apply(keyOf({planet, sign, loaded}), madeBy([this] { return buildRight(); }));
    // Comes last because buildRight() may just have made new reading rows, which have no direction
    // fitted to the width yet.
    fitColumns();
}

// The top bar: the way back, the titles, the positions' source and the sync.
QWidget *TransitRemediesScreen::topBar()
{
    auto [bar, h] = bareRow();
    // Beside the sidebar on a narrow window the way back is its arrow alone.
    auto *back = followText(makeButton(ButtonKind::Secondary, QString(), u"arrow_back"), [narrow = m_narrowBar] {
        return narrow ? QString() : ui::tr(QStringLiteral("Dashboard"));
    });
    back->setObjectName(QStringLiteral("remediesBack"));
    // Keeps the button's meaning available when its label is dropped on a narrow bar.
    back->setToolTip(ui::tr(QStringLiteral("Dashboard")));
    connect(back, &QPushButton::clicked, this, [this] {
        NavigationStack *nav = NavigationStack::of(this);
        // As the lowest page there is nothing to go back to, so the shell is asked for its first
        // tab instead.
        if (nav && nav->canPop())
            nav->pop();
        else if (Navigator *n = Navigator::of(this))
            n->showHomeTab(0);
    });
    h->addWidget(back);
    auto *titles = new QVBoxLayout;
    // Both lines wrap, so the bar fits a narrow window.
    titles->addWidget(followText(ui::plainLabel(QString(), {.px = 18, .weight = 700, .color = AppTheme::gold, .wrap = true}),
                                 [] { return QStringLiteral("ॐ ") + ui::tr(QStringLiteral("Transit Alerts & Gochara Remedies")); }));
    // Passed to the translating label as one text. With neither profile nor sign known it ends in
    // "Active Profile: — (—)".
    QLabel *sub = ui::tlabel(QStringLiteral("Real-time Planetary Gochara · Active Profile: ") +
                                 (m_profileName.isEmpty() ? kDash : m_profileName) +
                                 QStringLiteral(" (") + (m_sign.isEmpty() ? kDash : m_sign) + QStringLiteral(")"),
                             {.px = 12, .color = AppTheme::white95, .wrap = true});
    sub->setObjectName(QStringLiteral("remediesSubtitle"));
    titles->addWidget(sub);
    h->addLayout(titles, 1);
    // Read once here and captured by value, so the badge's colour and its text always speak of the
    // same source. A new source makes the whole bar again through its key.
    const bool local = m_source == TransitEngineSource::localPrimary;
    QLabel *badge = followText(ui::plainLabel(QString(), {.px = 12, .weight = 700,
                                                          .color = AppTheme::inkOn(local ? AppTheme::success : AppTheme::cloudBlue,
                                                                                   AppTheme::maroon),
                                                          .wrap = true, .align = Qt::AlignRight}),
                               [local] {
                                   return QStringLiteral("● ") + ui::tr(local ? QStringLiteral("Local Ephemeris (Primary)")
                                                                             : QStringLiteral("Cloud Server (Synced)"));
                               });
    badge->setObjectName(QStringLiteral("sourceBadge"));
    badge->setToolTip(ui::tr(m_sourceText));
    // The source stands above the sync button, so the bar fits beside the sidebar on a narrow window.
    auto *source = new QVBoxLayout;
    source->setSpacing(4);
    source->addWidget(badge);
    h->addLayout(source);
    // The button is created with an empty text, which followText supplies; the loading flag alone
    // decides between the sync icon and the ring.
    QPushButton *sync = followText(_syncButton(QString(), m_loading, *m_services.timers),
                                   [] { return ui::tr(QStringLiteral("Server Sync")); });
    sync->setObjectName(QStringLiteral("serverSync"));
    sync->setToolTip(ui::tr(QStringLiteral("Sync with Cloud Server (with Local Fallover)")));
    // The true asks for the server and makes loadTransits() report the outcome in a message.
    connect(sync, &QPushButton::clicked, this, [this] { loadTransits(true); });
    source->addWidget(sync, 0, Qt::AlignRight);
    return bar;
}

// The fixed-width profile column beside the readings needs about this much;
// narrower windows stack the readings below it.
static constexpr int kSideBySideWidth = 1060;
// Below this the top bar's back button drops its label.
static constexpr int kNarrowBarWidth = 640;

// Fits the page to the width of the main area: first the form of the top bar, then the direction
// of the two columns, and last that of each row of reading cards. It runs after each render(), on
// a resize and after a change of language.
void TransitRemediesScreen::fitColumns()
{
    // Compared with the stored state, so the bar is made again only when the width crosses the
    // limit and not at each step of a resize.
    if (const bool narrow = m_main->width() < kNarrowBarWidth; narrow != m_narrowBar) {
        // Must be set before render(), which calls this method again: the inner call then finds no
        // difference, does the fitting, and the recursion ends there.
        m_narrowBar = narrow;
        render(); // fits the columns again
        return;
    }
    const bool side = m_main->width() >= kSideBySideWidth;
    m_columns->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The reading cards of a row go under one another when the right column
    // cannot hold them side by side (long words in some languages); the page
    // margins and a scroll bar are left aside.
    const int room = m_main->width() - 18 - 18 - 12 - (side ? 440 + 18 : 0);
    // With a main area of 1200 the columns stand side by side and the room is 1200 - 48 - 458 =
    // 694. At 900 they are stacked, nothing is taken off for the left column, and the room is 852.
    for (QBoxLayout *row : std::as_const(m_readingRows)) {
        if (!row)
            continue;
        int need = 0;
        // Adds the smallest width and one spacing for each card, a little more than the gaps
        // really need. Three cards of 200 with a spacing of 6 need 618, which fits into 694. A
        // negative spacing counts as none.
        for (int i = 0; i < row->count(); ++i)
            need += row->itemAt(i)->minimumSize().width() + std::max(0, row->spacing());
        row->setDirection(room >= need ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    if (!m_left)
        return;
    if (side) {
        m_left->setFixedWidth(440);
    } else {
        // setFixedWidth() sets both the minimum and the maximum, so both have to be released for
        // the stacked column to use the full width.
        m_left->setMinimumWidth(0);
        m_left->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

// The width is what decides the layout, so it is checked after each resize; render() is reached
// only when the bar changes its form.
void TransitRemediesScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitColumns();
}

// The active profile; a tap opens the picker.
QWidget *TransitRemediesScreen::profileBar()
{
    Card *profile = daily::card();
    profile->clickable();
    profile->setObjectName(QStringLiteral("profileBar"));
    auto *ph = new QHBoxLayout(profile);
    ph->setContentsMargins(12, 8, 12, 8);
    // The first letter of the name in capitals serves as a small emblem, with a "P" when there is
    // no name.
    ph->addWidget(ui::plainLabel(m_profileName.isEmpty() ? QStringLiteral("P") : m_profileName.left(1).toUpper(),
                                 {.px = 18, .weight = 700, .color = AppTheme::maroonText}));
    auto *pv = new QVBoxLayout;
    pv->addWidget(daily::text(QStringLiteral("Active Profile"), 11, 400, AppTheme::textMuted));
    pv->addWidget(ui::plainLabel((m_profileName.isEmpty() ? kDash : m_profileName) + QStringLiteral(" ▾"),
                                 {.px = 14, .weight = 700, .maxLines = 1}));
    ph->addLayout(pv, 1);
    // The number is put in before the lookup, so the translation gets a whole phrase such as "3
    // Profiles". The captured count cannot grow old, because the list's size is in this slot's
    // key.
    auto *count = followText(makeButton(ButtonKind::Text, QString()),
                             [n = m_profiles.size()] { return ui::tr(QStringLiteral("%1 Profiles").arg(n)); });
    count->setObjectName(QStringLiteral("profileCount"));
    // The button takes its own clicks, which do not reach the card behind it, so it needs a
    // connection of its own and one click still opens one picker.
    connect(count, &QPushButton::clicked, this, [this] { openProfilePicker(); });
    connect(profile, &Card::clicked, this, [this] { openProfilePicker(); });
    ph->addWidget(count);
    return profile;
}

// The basis (Moon sign or ascendant) and the sign the transits are read from.
QWidget *TransitRemediesScreen::rashiCard()
{
    Card *signCard = daily::card();
    auto *sv = new QVBoxLayout(signCard);
    sv->setContentsMargins(12, 10, 12, 10);
    auto *sh = new QHBoxLayout;
    sh->addWidget(daily::text(QStringLiteral("Select Rashi for Gochara"), 14, 700, AppTheme::maroonText, true), 1);
    // Makes the Moon button first and then the ascendant one; the current basis gets the primary
    // look. The basis is in the slot's key, so the looks change places after a click.
    for (const bool moon : {true, false}) {
        auto *b = followText(makeButton(moon == m_moonBasis ? ButtonKind::Primary : ButtonKind::Secondary, QString()),
                             [moon] { return ui::tr(moon ? QStringLiteral("Moon Sign") : QStringLiteral("Ascendant")); });
        b->setObjectName(moon ? QStringLiteral("moonBasis") : QStringLiteral("ascBasis"));
        connect(b, &QPushButton::clicked, this, [this, moon] { setMoonBasis(moon); });
        sh->addWidget(b);
    }
    sv->addLayout(sh);
    auto *pick = new QHBoxLayout;
    pick->addWidget(ui::plainLabel(gochara::signGlyph(m_sign), {.px = 28, .color = AppTheme::maroonText}));
    auto *box = new QComboBox;
    box->setObjectName(QStringLiteral("signList"));
    // Each entry carries the untranslated sign name as its data, so a choice does not depend on
    // the language of the visible text.
    for (const QString &s : gochara::signNames())
        box->addItem(gochara::signGlyph(s) + QLatin1Char(' ') + ui::tr(gochara::signEntryName(s)), s);
    box->setCurrentIndex(static_cast<int>(gochara::signNames().indexOf(m_sign))); // none while no sign is known
    // The texts are replaced in place, which keeps the selected entry. This relies on the entries
    // having the same order as signNames().
    onLanguageSwitch(box, viewTranslation(), [box] {
        for (int i = 0; i < gochara::signNames().size(); ++i) {
            const QString &s = gochara::signNames()[i];
            box->setItemText(i, gochara::signGlyph(s) + QLatin1Char(' ') + ui::tr(gochara::signEntryName(s)));
        }
    });
    // activated is sent for a choice by the user only, so the setCurrentIndex() above does not
    // lead back into chooseSign().
    connect(box, &QComboBox::activated, this, [this, box](int i) { chooseSign(box->itemData(i).toString()); });
    pick->addWidget(box, 1);
    pick->addWidget(daily::text(QStringLiteral("Selected"), 11, 700, AppTheme::success));
    sv->addLayout(pick);
    return signCard;
}

// The planet selector: compact pills that go on in lines when the names are long.
QWidget *TransitRemediesScreen::planetStrip()
{
    auto [strip, chips] = bareRow(6);
    // Matched to planetOptions() by position, so a new option needs a mark at the same place in
    // this list.
    static const QStringList marks{"🪐", "♃", "∞", "⚡", "▦"};
    for (int i = 0; i < gochara::planetOptions().size(); ++i) {
        const QString opt = gochara::planetOptions()[i];
        auto *b = followText(new Chip(QString()), [mark = marks[i], opt] { return mark + QLatin1Char(' ') + ui::tr(opt); });
        b->padding(7, 11).textSize(13);
        b->setCheckable(true);
        // Set from m_planet at building time. A click changes the planet and with it this slot's
        // key, so the strip is made again with the right pill checked.
        b->setChecked(opt == m_planet);
        b->setObjectName(QStringLiteral("planet_") + opt);
        connect(b, &QPushButton::clicked, this, [this, opt] { choosePlanet(opt); });
        chips->addWidget(b);
    }
    chips->addStretch(1);
    return flowing(strip);
}

// The chosen planet's current transit.
QWidget *TransitRemediesScreen::transitHighlight()
{
    // The chosen option and the planet whose position is looked up can differ: house, sign and
    // reading go by eff, while the glyph and the headline show the option itself.
    const QString eff = gochara::effectivePlanet(m_planet);
    const int house = gochara::transitHouse(m_transits, eff, m_sign);
    const QString psign = gochara::planetSign(m_transits, eff);
    Card *hl = daily::card(AppTheme::cream);
    hl->setObjectName(QStringLiteral("highlight"));
    auto *hv = new QVBoxLayout(hl);
    hv->setContentsMargins(14, 10, 14, 12);
    auto *hh = new QHBoxLayout;
    hh->addWidget(daily::text(QStringLiteral("CURRENT GOCHAR (TRANSIT)"), 11, 700, AppTheme::textMuted), 1);
    // A house of 0 or less means that it could not be determined. Neither the badge nor the
    // reading further down is shown then, as both need a house.
    if (house > 0) {
        const bool good = gochara::transitInfo(eff, house, m_sign).favourable;
        QLabel *fav = daily::text(good ? QStringLiteral("Favorable (Shubha)") : QStringLiteral("Challenging (Requires Upay)"), 12,
                         700, good ? AppTheme::success : AppTheme::danger);
        fav->setObjectName(QStringLiteral("favourBadge"));
        hh->addWidget(fav);
    }
    hv->addLayout(hh);
    auto *gl = new QHBoxLayout;
    gl->addWidget(new PlanetGlyph(m_planet, 74));
    auto *lines = new QVBoxLayout;
    // Gives for example "Saturn in Leo", or "Saturn in —" when the planet's sign is not known.
    const QString placed = m_planet + QStringLiteral(" in ") + (psign.isEmpty() ? kDash : psign);
    const ui::TextStyle headStyle{.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true};
    // The dictionary reads "… • House 5" and "Saturn in — • House —"; a
    // known sign in an unknown house is said in parts.
    QLabel *head = house > 0 ? ui::tlabel(placed + QStringLiteral(" • House ") + QString::number(house), headStyle)
                   : psign.isEmpty() ? ui::tlabel(placed + QStringLiteral(" • House ") + kDash, headStyle)
                                     : followText(ui::plainLabel(QString(), headStyle), [placed] {
                                           return ui::tr(placed) + QStringLiteral(" • ") + ui::tr(QStringLiteral("House")) +
                                                  QLatin1Char(' ') + kDash;
                                       });
    head->setObjectName(QStringLiteral("headline"));
    lines->addWidget(head);
    if (house > 0) {
        // The title is split in two, with its first part in bold; the second line is left out when
        // nothing remains for it.
        const auto [first, rest] = gochara::titleLines(gochara::transitInfo(eff, house, m_sign).title);
        lines->addWidget(daily::text(first, 13, 700, AppTheme::textDark, true));
        if (!rest.isEmpty())
            lines->addWidget(daily::text(rest, 12, 400, AppTheme::textMuted, true));
    }
    gl->addLayout(lines, 1);
    hv->addLayout(gl);
    for (const Planet &p : m_transits)
        if (p.name.compare(m_planet, Qt::CaseInsensitive) == 0 && p.isAtichari) {
            QLabel *a = daily::text(QStringLiteral("Atichari (अतिचारी - Accelerated Motion)"), 12, 700, AppTheme::amberText);
            a->setObjectName(QStringLiteral("atichari"));
            hv->addWidget(a);
        }
    return hl;
}

// The nine grahas' transit positions.
QWidget *TransitRemediesScreen::gocharTable()
{
    Card *table = daily::card();
    table->setObjectName(QStringLiteral("gocharTable"));
    auto *g = new QGridLayout(table);
    g->setContentsMargins(10, 8, 10, 8);
    // Titles and heads wrap: long words in some languages would widen the table past the page.
    g->addWidget(daily::text(QStringLiteral("Real-time 9-Graha Gochara Positions"), 13, 700, AppTheme::maroonText, true),
                 0, 0, 1, 3);
    g->addWidget(daily::text(QStringLiteral("Lahiri Ayanamsa"), 11, 400, AppTheme::textMuted, true), 0, 3);
    const QStringList heads{"Graha", "Current Sign", "House", "Nature / Influence"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(daily::text(heads[c], 12, 700, AppTheme::textMuted, true), 1, c);
    // Two rows are taken by the title and the heads, so planet 0 lands in grid row 2. Before the
    // first load the list is empty and only those two rows are seen.
    for (int i = 0; i < m_transits.size(); ++i) {
        const Planet &p = m_transits[i];
        const int hse = gochara::transitHouse(m_transits, p.name, m_sign);
        // Worked out even when the house is unknown, but used further down only for a placed
        // planet.
        const bool benefic = gochara::isBenefic(p.name, hse);
        // The planet is captured by value, because m_transits is replaced by the next load. The
        // marks are added after the translated name, so a retrograde Saturn reads "Saturn R" in
        // English.
        auto *nameBtn = followText(makeButton(ButtonKind::Text, QString()), [p] {
            return ui::tr(p.name) + (p.isRetrograde ? QStringLiteral(" R") : QString()) +
                   (p.isAtichari ? QStringLiteral(" A") : QString());
        });
        nameBtn->setObjectName(QStringLiteral("row_") + p.name);
        // Bold marks the selected planet; the planet is in the table's key, so the mark moves
        // along with the selection.
        if (p.name == m_planet) {
            QFont f = nameBtn->font();
            f.setBold(true);
            nameBtn->setFont(f);
        }
        // The table can list planets that are not among the selectable options, and a click on one
        // of those does nothing.
        connect(nameBtn, &QPushButton::clicked, this, [this, n = p.name] {
            if (gochara::planetOptions().contains(n))
                choosePlanet(n);
        });
        g->addWidget(nameBtn, i + 2, 0);
        // Sign and degree are joined with one decimal, so 12.34 degrees in Leo reads "Leo
        // (12.3°)". Only the sign's name is translated.
        g->addWidget(followText(ui::plainLabel(QString(), {.px = 12}),
                                [p] {
                                    return ui::tr(p.sign) + QStringLiteral(" (") + QString::number(p.degree, 'f', 1) +
                                           QStringLiteral("°)");
                                }),
                     i + 2, 1);
        // Without a sign to count from there is no house, and no reading of it.
        const bool placed = hse > 0;
        QLabel *houseCell = ui::plainLabel(placed ? QStringLiteral("H") + QString::number(hse) : kDash, {.px = 12, .weight = 700});
        houseCell->setObjectName(QStringLiteral("house_") + p.name);
        g->addWidget(houseCell, i + 2, 2);
        QLabel *nature = placed ? daily::text(benefic ? QStringLiteral("Benefic (Shubh)") : QStringLiteral("Challenging"), 12, 700,
                                              benefic ? AppTheme::success : AppTheme::danger)
                                : ui::plainLabel(kDash, {.px = 12, .weight = 700, .color = AppTheme::textMuted});
        nature->setObjectName(QStringLiteral("nature_") + p.name);
        g->addWidget(nature, i + 2, 3);
    }
    return table;
}

// Builds the right column: the readings for the planet's house, the remedies, and the guidance.
// The remedies depend on the planet alone and are shown in full even when the house is unknown.
QWidget *TransitRemediesScreen::buildRight()
{
    // The listed rows belong to the column this one replaces. They are dropped first, so that
    // fitColumns() works on the new rows only.
    m_readingRows.clear();
    auto [col, v] = bareColumn(10);
    const QString eff = gochara::effectivePlanet(m_planet);
    const int house = gochara::transitHouse(m_transits, eff, m_sign);
    // Stays empty without a house, in which case the text helper below shows a dash instead of an
    // empty card.
    gochara::TransitInfo info;
    if (house > 0)
        info = gochara::transitInfo(eff, house, m_sign);
    const auto text = [&](const QString &s) { return house > 0 ? s : kDash; };

    v->addWidget(_section(QStringLiteral("Transit Impact & Vedic Predictions")));
    auto *three = new QHBoxLayout;
    three->addWidget(_reading(QStringLiteral("Career & Finance"), text(info.career), QStringLiteral("career")));
    three->addWidget(_reading(QStringLiteral("Family & Relationships"), text(info.family), QStringLiteral("family")));
    three->addWidget(_reading(QStringLiteral("Health & Vitality"), text(info.health), QStringLiteral("health")));
    v->addLayout(three);
    // Each row of cards is entered here for fitColumns(), which sets it side by side or stacked. A
    // row left out would keep its horizontal direction on a narrow page.
    m_readingRows.append(three);

    v->addWidget(_section(QStringLiteral("Prescribed Vedic Remedies (Upay)")));
    // Asked with the chosen option itself and not with eff.
    const gochara::RemedyLines rem = gochara::remedyLines(m_planet);
    Card *mantra = daily::card(AppTheme::cream);
    auto *mh = new QHBoxLayout(mantra);
    mh->setContentsMargins(14, 10, 14, 10);
    mh->addWidget(ui::plainLabel(QStringLiteral("🙏"), {.px = 22}));
    auto *mv = new QVBoxLayout;
    mv->addWidget(daily::text(QStringLiteral("Sacred Mantra (Chant 108 Times)"), 12, 400, AppTheme::textMuted));
    // The mantra in the language's script where the dictionary has it, else as written.
    QLabel *m = followText(ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}),
                           [mantra = rem.mantra] { return ui::tr(mantra); });
    m->setObjectName(QStringLiteral("mantra"));
    mv->addWidget(m);
    mh->addLayout(mv, 1);
    auto *play = makeButton(ButtonKind::Primary, QString(), u"play_arrow");
    play->setObjectName(QStringLiteral("mantraPlay"));
    connect(play, &QPushButton::clicked, this, [this] {
        if (Navigator *n = Navigator::of(this))
            n->open(this, {.screen = ScreenId::Mantras});
    });
    mh->addWidget(play);
    v->addWidget(mantra);
    auto *two = new QHBoxLayout;
    // The name of the bead and the remark after it are looked up separately and then joined, so
    // the dictionary needs the remark only once.
    QLabel *bead = followText(ui::plainLabel(QString(), {.px = 13, .color = AppTheme::textDark, .wrap = true}),
                              [bead = rem.rudraksha] {
                                  return ui::tr(bead) + ui::tr(QStringLiteral(" (Wear for spiritual shielding & peace)"));
                              });
    two->addWidget(_reading(QStringLiteral("Recommended Rudraksha"), bead, QStringLiteral("rudraksha")));
    two->addWidget(_reading(QStringLiteral("Recommended Yantra & Puja"), rem.yantraLine, QStringLiteral("yantra")));
    v->addLayout(two);
    m_readingRows.append(two);

    v->addWidget(_section(QStringLiteral("Charity & Daily Guidance")));
    auto *charity = new QHBoxLayout;
    charity->addWidget(_reading(QStringLiteral("Daan (Charity)"), text(info.donation), QStringLiteral("daan")));
    charity->addWidget(_reading(QStringLiteral("Recommended Action"), text(info.action), QStringLiteral("action")));
    charity->addWidget(_reading(QStringLiteral("What to Avoid"), text(info.avoid), QStringLiteral("avoid")));
    v->addLayout(charity);
    m_readingRows.append(charity);
    return col;
}

// Lists the saved profiles in a bottom sheet as they are at this moment; a tap switches to one,
// and a button leads to the saved charts.
void TransitRemediesScreen::openProfilePicker()
{
    auto *content = new Card; // the sheet paints its own white ground
    content->fill(AppTheme::color(AppTheme::white)).radius(16);
    content->setObjectName(QStringLiteral("profilePicker"));
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(20, 14, 20, 16);
    auto *h = new QHBoxLayout;
    h->addWidget(daily::text(QStringLiteral("Select Profile for Transit Upay"), 16, 700, AppTheme::maroonText), 1);
    auto *manage = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Manage")));
    h->addWidget(manage);
    v->addLayout(h);
    // The overlay is needed before the handlers below are connected, since each of them captures
    // it in order to dismiss the sheet.
    ModalOverlay *o = showBottomSheet(this, content, 0.8);
    manage->setObjectName(QStringLiteral("manageProfiles"));
    connect(manage, &QPushButton::clicked, this, [this, o] {
        // The sheet is dismissed before the saved charts are pushed over this page.
        o->dismiss();
        openSavedCharts();
    });
    // Without profiles two lines of advice take the place of the list. The button in the title row
    // is already in place and still leads to the saved charts.
    if (m_profiles.isEmpty()) {
        v->addWidget(daily::text(QStringLiteral("No additional saved profiles found."), 14, 700, AppTheme::textDark));
        v->addWidget(daily::text(QStringLiteral("Save charts in Kundli to check transits for family members."), 13, 400,
                        AppTheme::textMuted, true));
        return;
    }
    for (const SavedProfileItem &it : m_profiles) {
        const bool active = it.name == m_profileName;
        QString line = it.name;
        if (!it.relation.isEmpty())
            line += QStringLiteral("  [") + it.relation + QStringLiteral("]");
        // The second line gives the Moon sign, for example "Moon Sign: Leo", or an invitation to
        // tap when none is stored; switchToProfile() then tries to work it out from the birth
        // data.
        line += QStringLiteral("\n") + (it.moonSign.isEmpty() ? ui::tr(QStringLiteral("Tap to analyze transits"))
                                                             : ui::tr(QStringLiteral("Moon Sign: ")) + ui::tr(it.moonSign));
        if (active)
            line += QStringLiteral("  ✓");
        auto *b = makeButton(ButtonKind::Text, line);
        // The profile is captured by value, because loadSavedProfiles() can replace m_profiles
        // while the sheet is open.
        connect(b, &QPushButton::clicked, this, [this, o, it] {
            o->dismiss();
            switchToProfile(it);
        });
        v->addWidget(b);
    }
}

} // namespace vt
