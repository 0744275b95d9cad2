#include "screens/daily/panchang_screen.h"

#include "screens/daily/daily_pieces.h"
#include "screens/daily/date_picker.h"
#include "screens/daily/panchang_art.h"

#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "utils/app_theme.h"
#include "utils/clock.h"
#include "widgets/asset_image.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/brand_logo.h"
#include "widgets/card.h"
#include "widgets/header_band.h"
#include "widgets/material_icons.h"
#include "widgets/layout_util.h"
#include "widgets/notice_box.h"
#include "widgets/navigation_stack.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {


QWidget *_sectionTitle(const QString &title, QPushButton *action)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 6, 0, 0);
    h->addWidget(daily::text(title, 18, 700, AppTheme::maroonText, true), 1);
    if (action)
        h->addWidget(action);
    return row;
}

// A white sheet body: handle, title row, divider and the content.
QWidget *_sheet(const QString &icon, const QString &title, QWidget *content)
{
    auto *w = new Card; // the sheet paints its own white ground
    w->fill(AppTheme::color(AppTheme::white)).radius(16);
    w->setObjectName(QStringLiteral("panchangSheet"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(20, 12, 20, 16);
    auto *head = new QHBoxLayout;
    Q_UNUSED(icon);
    head->addWidget(daily::text(title, 17, 700, AppTheme::maroonText, true), 1);
    v->addLayout(head);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    v->addWidget(line);
    v->addWidget(content, 1);
    return w;
}

} // namespace

PanchangScreen::PanchangScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    m_date = panchang::placeDate(place(), services.clock->now());
    setObjectName(QStringLiteral("panchangScreen"));
    const Assets *assets = services.assets.get();
    if (auto pic = assetPixmap(assets, QStringLiteral("images/panchang_header_bg.jpg")))
        m_headerPicture = *pic;
    else if (auto other = assetPixmap(assets, QStringLiteral("images/mantras_header_bg.jpg")))
        m_headerPicture = *other;
    else
        m_headerPicture = panchang::drawnHeaderPicture();
    Scaffold *frame = fillWithScaffold(this, &services); // the side drawer of the back button on the home tab
    auto [holder, outer] = bareColumn();
    frame->setBody(holder);
    auto *page = new ScrollPage({.margins = {18, 0, 18, 24}, .maxContentWidth = 1100, .spacing = 14,
                                 .background = AppTheme::hubBg});
    outer->addWidget(page);
    m_body = page->contentLayout();
    ui::onLanguageChanged(this, [this] { rebuild(); });
    rebuild();
    fetch();
}

QString PanchangScreen::value(const QString &section, const QString &key, bool emptyIsMissing) const
{
    // A key the reply lacks shows this computer's value for the place and day, else "—":
    // never a fixed sample standing in for the day's.
    const QString computed = panchang::valueOf(m_computed, section, key, QStringLiteral("—"), true);
    return panchang::valueOf(m_reply, section, key, computed, emptyIsMissing);
}

QString PanchangScreen::limbTill(const char *key) const
{
    // The end computed here belongs to the limb computed here: shown only
    // where the page shows that limb.
    const QString limb = QLatin1String(key);
    const QString computed = panchang::valueOf(m_computed, QStringLiteral("panchang"), limb, QString(), true);
    const QString till = panchang::valueOf(m_computed, QStringLiteral("panchang"), limb + QStringLiteral("_till"),
                                           QString(), true);
    return !computed.isEmpty() && value("panchang", key, true) == computed ? ui::tr(till) : QString();
}

bool PanchangScreen::limbsComputedHere() const
{
    if (m_local)
        return true;
    for (const char *key : {"tithi", "nakshatra", "yoga", "karana"})
        if (panchang::valueOf(m_reply, QStringLiteral("panchang"), QLatin1String(key), QString(), true).isEmpty())
            return true;
    return false;
}

void PanchangScreen::selectPlace(int index)
{
    if (index < 0 || index >= panchang::presetPlaces().size())
        return;
    m_place = index;
    // Until a day is picked the page shows today, and today is the place's own.
    if (!m_datePicked)
        m_date = panchang::placeDate(place(), m_services.clock->now());
    fetch();
}

void PanchangScreen::selectDate(const QDate &date)
{
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    m_datePicked = true;
    fetch();
}

QCoro::Task<void> PanchangScreen::fetch()
{
    auto alive = guard(this);
    const quint64 seq = ++m_seq;
    m_loading = true;
    rebuild();
    const panchang::PresetPlace place = this->place();
    const QDate date = m_date;
    const int offset = panchang::offsetMinutesOn(place, date);
    const QDateTime moment(date, QTime(12, 0), Qt::OffsetFromUTC, offset * 60);
    ApiService *api = m_services.api;
    const QJsonObject reply = co_await api->getAdvancedPanchang(place.lat, place.lon, moment, offset);
    // The newest request decides what the page shows.
    if (!alive || seq != m_seq)
        co_return;
    m_local = panchang::isFailure(reply);
    m_computed = panchang::localReply(place, date);
    m_reply = m_local ? m_computed : reply;
    m_hasReply = true;
    m_loading = false;
    rebuild();
}

void PanchangScreen::rebuild()
{
    clearLayout(m_body);
    m_body->addWidget(buildHeader());
    m_body->addWidget(buildFilterBar());
    if (m_loading) {
        auto *bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("panchangProgress"));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMaximumHeight(6);
        m_body->addWidget(bar);
        m_body->addStretch(1);
        return;
    }
    if (m_local) {
        auto *note = ui::tlabel(panchang::unreachableLine(), {.px = 13, .color = AppTheme::amberText, .wrap = true});
        note->setObjectName(QStringLiteral("panchangUnreachable"));
        m_body->addWidget(note);
    }
    m_body->addWidget(buildSunMoon());
    m_body->addWidget(buildCalendarGrid());
    m_body->addWidget(buildDetails());
    m_body->addStretch(1);
}

QWidget *PanchangScreen::buildHeader()
{
    auto *band = new HeaderBand(HeaderBand::Look{.picture = m_headerPicture, .bottomRadius = 18});
    band->setObjectName(QStringLiteral("panchangHeader"));
    auto *v = new QVBoxLayout(band);
    v->setContentsMargins(20, 14, 20, 18);
    v->setSpacing(2);
    // Pushed, it closes the page; as the home tab, it opens the side drawer.
    QToolButton *back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::gold), 24,
                                   ui::tr(QStringLiteral("Back")));
    back->setObjectName(QStringLiteral("panchangBack"));
    connect(back, &QToolButton::clicked, this, [this, back] {
        NavigationStack *nav = NavigationStack::of(this);
        if (nav && nav->canPop() && nav->isTop(this))
            nav->pop();
        else if (Scaffold *s = Scaffold::of(back)) // the page's own frame, inside it
            s->openDrawer();
    });
    v->addWidget(back, 0, Qt::AlignLeft);
    // The logo carries the product name; without its picture, a temple and the name.
    auto *brand = new QHBoxLayout;
    brand->setSpacing(10);
    brand->addStretch(1);
    QWidget *logo = brandLogo(m_services.assets.get(), 48, [] {
        auto [w, h] = bareRow();
        h->addWidget(icons::label(QStringLiteral("temple_hindu"), 36, AppTheme::color(AppTheme::gold)));
        h->addWidget(ui::plainLabel(QStringLiteral("Veltrana"), {.px = 22, .weight = 700, .color = AppTheme::gold}));
        return w;
    });
    logo->setObjectName(QStringLiteral("panchangLogo"));
    brand->addWidget(logo, 0, Qt::AlignVCenter);
    brand->addWidget(ui::tlabel(QStringLiteral("By Quelmar"), {.px = 12, .color = AppTheme::white85}), 0, Qt::AlignBottom);
    brand->addStretch(1);
    v->addLayout(brand);
    v->addSpacing(6);
    v->addWidget(ui::tlabel(QStringLiteral("Detailed Panchang"),
                            {.px = 24, .weight = 700, .color = AppTheme::onPrimary, .align = Qt::AlignCenter}));
    v->addWidget(ui::tlabel(QStringLiteral("Complete Vedic Calendar Details"),
                            {.px = 14, .color = AppTheme::white95, .align = Qt::AlignCenter}));
    v->addWidget(ui::plainLabel(QStringLiteral("─── ❖ ") + ui::tr(QStringLiteral("for Auspicious Living")) +
                                    QStringLiteral(" ❖ ───"),
                                {.px = 13, .color = AppTheme::gold, .align = Qt::AlignCenter}));
    return band;
}

QWidget *PanchangScreen::buildFilterBar()
{
    auto [row, h] = bareRow(12);
    const auto cardOf = [&](const QString &label, const QString &text, const QString &name, auto onTap) {
        Card *c = daily::card();
        c->setObjectName(name);
        c->clickable();
        auto *v = new QVBoxLayout(c);
        v->setContentsMargins(14, 10, 14, 10);
        v->addWidget(daily::text(label, 12, 600, AppTheme::textMuted));
        QLabel *value = daily::text(text + QStringLiteral(" ▾"), 15, 700, AppTheme::maroonText);
        value->setObjectName(name + QStringLiteral("Value"));
        v->addWidget(value);
        connect(c, &Card::clicked, this, onTap);
        h->addWidget(c, 1);
    };
    const panchang::PresetPlace &p = place();
    cardOf(QStringLiteral("Location"), p.city.isEmpty() ? p.name : p.city, QStringLiteral("panchangPlace"),
           [this] { openPlaceSheet(); });
    // The server's own text for the day when it sends one, else the day computed here.
    const QString dateText = m_hasReply ? value(QString(), QStringLiteral("date"), true) : panchang::dateText(m_date);
    cardOf(QStringLiteral("Select Date"), dateText, QStringLiteral("panchangDate"), [this] { openDatePicker(); });
    return row;
}

QWidget *PanchangScreen::buildSunMoon()
{
    const QString rise = value("timings", "sunrise"), set = value("timings", "sunset");
    const QString length = panchang::dayLength(rise, set);
    auto [box, v] = bareColumn();
    // Label and duration go to the translation whole: the dictionary puts both into the language.
    auto *chip = daily::text(QStringLiteral("Day Length: ") + length, 13, 700, AppTheme::amberText);
    chip->setObjectName(QStringLiteral("panchangDayLength"));
    v->addWidget(_sectionTitle(QStringLiteral("Sun & Moon Timings"), nullptr));
    v->addWidget(chip);
    Card *c = daily::card(AppTheme::amberPale);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(12, 12, 12, 12);
    const QList<std::pair<QString, QString>> cols{{"Sunrise", rise},
                                                  {"Sunset", set},
                                                  {"Moonrise", value("timings", "moonrise")},
                                                  {"Moonset", value("timings", "moonset")}};
    for (int i = 0; i < cols.size(); ++i) {
        if (i) {
            auto *line = new QFrame;
            line->setFrameShape(QFrame::VLine);
            h->addWidget(line);
        }
        auto *col = new QVBoxLayout;
        col->addWidget(
            ui::tlabel(cols[i].first, {.px = 12, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
        col->addWidget(ui::tlabel(cols[i].second, {.px = 16, .weight = 700, .color = AppTheme::maroonText,
                                                   .align = Qt::AlignCenter}));
        h->addLayout(col, 1);
    }
    v->addWidget(c);
    return box;
}

QWidget *PanchangScreen::buildCalendarGrid()
{
    auto [box, v] = bareColumn();
    auto *full = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("View Full Calendar")), u"calendar_month");
    full->setObjectName(QStringLiteral("panchangWeek"));
    connect(full, &QPushButton::clicked, this, [this] { showWeekSheet(); });
    v->addWidget(_sectionTitle(QStringLiteral("Hindu Calendar & Zodiac"), full));
    const QString sun = value("calendar", "sun_sign"), moon = value("calendar", "moon_sign");
    const QString tithi = value("panchang", "tithi");
    const QString paksha = m_local ? value(QString(), "paksha") : panchang::pakshaOf(tithi);
    const QList<std::array<QString, 3>> cards{
        {"Shak Samvat", value("calendar", "shaka_samvat"), QString()},
        {"Vikram Samvat", value("calendar", "vikram_samvat"), QString()},
        {"Gujarati Samvat", value("calendar", "gujarati_samvat"), QString()},
        {"Amanta Month", value("calendar", "amanta_month"), ui::tr(QStringLiteral("(Amanta)"))},
        {"Purnimanta Month", value("calendar", "purnimanta_month"), ui::tr(QStringLiteral("(Purnimanta)"))},
        {"Sun Sign", sun, "(" + ui::tr(panchang::sanskritZodiac(sun)) + ")"},
        {"Moon Sign", moon, "(" + ui::tr(panchang::sanskritZodiac(moon)) + ")"},
        {"Nakshatra", value("panchang", "nakshatra", true), limbTill("nakshatra")},
        {"Paksha", paksha, ui::tr(m_local ? tithi : panchang::pakshaSubtitle(tithi))},
    };
    auto *grid = new QWidget;
    auto *g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(10);
    for (int i = 0; i < cards.size(); ++i) {
        Card *c = daily::card();
        c->setObjectName(QStringLiteral("panchangGrid") + QString::number(i));
        c->setMaximumWidth(240);
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(12, 6, 12, 6);
        cv->setSpacing(0);
        // Long words in a narrow page wrap inside their card.
        cv->addWidget(ui::plainLabel((i == 0 ? QStringLiteral("ॐ  ") : QString()) + ui::tr(cards[i][0]),
                                     {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
        cv->addWidget(daily::text(cards[i][1], 15, 700, AppTheme::maroonText, true));
        if (!cards[i][2].isEmpty()) // translated above, the sign's name inside its brackets
            cv->addWidget(ui::plainLabel(cards[i][2], {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
        g->addWidget(c, i / 3, i % 3);
    }
    v->addWidget(grid);
    return box;
}

QWidget *PanchangScreen::buildDetails()
{
    auto [box, v] = bareColumn();
    auto *timings = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Auspicious Timings")), u"schedule");
    timings->setObjectName(QStringLiteral("panchangTimings"));
    connect(timings, &QPushButton::clicked, this, [this] { showTimingsSheet(); });
    v->addWidget(_sectionTitle(QStringLiteral("Panchang Details"), timings));
    if (limbsComputedHere()) {
        // So that the dashboard's limbs of the present moment never disagree unexplained.
        auto *at = ui::tlabel(panchang::valueOf(m_computed, QString(), QStringLiteral("limbs_at"), QString()),
                              {.px = 13, .color = AppTheme::textMuted, .wrap = true});
        at->setObjectName(QStringLiteral("panchangLimbsAt"));
        v->addWidget(at);
    }
    struct Row {
        const char *label, *key, *description;
    };
    static const Row rows[] = {
        {"Tithi", "tithi", "Governs lunar day phase and psychological state."},
        {"Nakshatra", "nakshatra", "Governs consciousness, talents, and cosmic energy."},
        {"Yoga", "yoga", "Governs health, relationships, and auspicious combinations."},
        {"Karana", "karana", "Half-tithi indicating actions and immediate success."},
    };
    Card *list = daily::card();
    auto *lv = new QVBoxLayout(list);
    lv->setContentsMargins(12, 4, 12, 4);
    for (const Row &r : rows) {
        const QString label = QString::fromUtf8(r.label);
        const QString val = value("panchang", r.key, true);
        const QString desc = QString::fromUtf8(r.description);
        Card *row = daily::card();
        row->border(Qt::transparent, 0).clickable();
        row->setObjectName(QStringLiteral("panchangRow") + label);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(6, 8, 6, 8);
        QLabel *l = daily::text(label, 14, 600, AppTheme::textMuted);
        l->setFixedWidth(110);
        h->addWidget(l);
        auto *vals = new QVBoxLayout;
        vals->setSpacing(0);
        vals->addWidget(daily::text(val, 15, 700, AppTheme::maroonText, true));
        if (const QString till = limbTill(r.key); !till.isEmpty()) {
            QLabel *t = ui::plainLabel(till, {.px = 12, .color = AppTheme::textMuted, .wrap = true});
            t->setObjectName(QStringLiteral("panchangTill") + label);
            vals->addWidget(t);
        }
        h->addLayout(vals, 1);
        h->addWidget(ui::plainLabel(QStringLiteral("›"), {.px = 18, .color = AppTheme::textFaint}));
        connect(row, &Card::clicked, this, [this, label, val, desc] { showElementInfo(label, val, desc); });
        lv->addWidget(row);
    }
    v->addWidget(list);

    auto *pair = new QHBoxLayout;
    pair->setSpacing(12);
    const auto period = [&](const QString &title, const QString &val, QRgb color, const QString &desc) {
        Card *c = daily::card();
        c->clickable();
        c->setObjectName(QStringLiteral("panchangPeriod") + QString(title).remove(QLatin1Char(' ')));
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(14, 10, 14, 10);
        cv->addWidget(daily::text(title, 13, 600, AppTheme::textMuted));
        cv->addWidget(daily::text(val, 15, 700, color));
        connect(c, &Card::clicked, this, [this, title, val, desc] { showElementInfo(title, val, desc); });
        pair->addWidget(c, 1);
    };
    period(QStringLiteral("Rahu Kalam"), value("inauspicious", "rahu"),
           AppTheme::danger,
           QStringLiteral("Inauspicious period ruled by Rahu. Avoid starting auspicious new endeavors, signing "
                          "documents, or commencing major travel."));
    period(QStringLiteral("Yamaganda"), value("inauspicious", "yamaganda"),
           AppTheme::amber,
           QStringLiteral("Ruled by Ketu/Yama. Avoid high-risk financial ventures, critical health surgery "
                          "commencement, and departing for vital travels."));
    v->addLayout(pair);
    return box;
}

void PanchangScreen::showElementInfo(const QString &title, const QString &val, const QString &description)
{
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 8, 0, 0);
    QLabel *value = daily::text(val, 20, 700, AppTheme::maroonText, true);
    value->setObjectName(QStringLiteral("infoValue"));
    v->addWidget(value);
    Card *d = daily::card(AppTheme::cream);
    auto *dv = new QVBoxLayout(d);
    dv->addWidget(daily::text(description, 14, 400, AppTheme::textDark, true));
    v->addWidget(d);
    auto *close = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Close")));
    v->addWidget(close);
    QWidget *sheet = _sheet(QStringLiteral("info"), title, content);
    ModalOverlay *o = showBottomSheet(this, sheet, 0.6);
    connect(close, &QPushButton::clicked, o, &ModalOverlay::dismiss);
}

void PanchangScreen::showTimingsSheet()
{
    struct Item {
        const char *title, *section, *key, *description;
        QRgb accent;
    };
    const Item items[] = {
        {"Abhijit Muhurta", "auspicious", "abhijit", "Best time for starting any auspicious deed", AppTheme::success},
        {"Brahma Muhurta", "auspicious", "brahma", "Ideal for yoga, meditation, prayers, and study", AppTheme::success},
        {"Amrit Kaal", "auspicious", "amrit_kaal", "Highly favorable for health, remedies, and wealth rituals", AppTheme::success},
        {"Rahu Kaal", "inauspicious", "rahu", "Avoid starting important new tasks or contracts", AppTheme::danger},
        {"Yamaganda", "inauspicious", "yamaganda", "Avoid long travels, big investments, and surgery", AppTheme::amber},
        {"Gulikai Kaal", "inauspicious", "gulikai", "Whatever started recurs; avoid loans, good for charities", AppTheme::amberText},
        {"Dur Muhurtam", "inauspicious", "dur_muhurtam", "General inauspicious period for beginnings", AppTheme::maroonText},
    };
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 8, 0, 0);
    v->setSpacing(8);
    for (int i = 0; i < 7; ++i) {
        if (i == 0)
            v->addWidget(daily::text(QStringLiteral("Shubh Muhurtas (Auspicious)"), 15, 700, AppTheme::success));
        if (i == 3)
            v->addWidget(daily::text(QStringLiteral("Ashubh Timings (Avoid Important Tasks)"), 15, 700, AppTheme::danger));
        const Item &it = items[i];
        const QString time = *it.key ? value(it.section, it.key) : QStringLiteral("—");
        Card *c = daily::card();
        c->setObjectName(QStringLiteral("timing") + QString::number(i));
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(12, 8, 12, 8);
        auto *h = new QHBoxLayout;
        h->addWidget(daily::text(QString::fromUtf8(it.title), 14, 700, it.accent), 1);
        QLabel *t = daily::text(time, 14, 700, AppTheme::textDark);
        t->setObjectName(QStringLiteral("timingTime"));
        h->addWidget(t);
        cv->addLayout(h);
        cv->addWidget(daily::text(QString::fromUtf8(it.description), 12, 400, AppTheme::textMuted, true));
        v->addWidget(c);
    }
    showBottomSheet(this, _sheet(QStringLiteral("schedule"), QStringLiteral("Auspicious & Inauspicious Muhurtas"), content),
                    0.72);
}

void PanchangScreen::showWeekSheet()
{
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 8, 0, 0);
    v->setSpacing(6);
    const QDate today = panchang::placeDate(place(), m_services.clock->now());
    for (const panchang::WeekRow &r : panchang::weekRows(m_date, today, place())) {
        Card *c = daily::card();
        c->setObjectName(QStringLiteral("weekRow"));
        if (r.today)
            c->border(AppTheme::color(AppTheme::amber), 2);
        auto *h = new QHBoxLayout(c);
        h->setContentsMargins(12, 8, 12, 8);
        auto *col = new QVBoxLayout;
        col->addWidget(daily::text(r.dateText, 14, 700, r.today ? AppTheme::amber : AppTheme::textDark));
        col->addWidget(daily::text(r.detail, 12, 400, AppTheme::textMuted));
        h->addLayout(col, 1);
        if (r.today) {
            QLabel *badge = daily::text(QStringLiteral("Today"), 12, 700, AppTheme::amberText);
            badge->setObjectName(QStringLiteral("todayBadge"));
            h->addWidget(badge);
        }
        v->addWidget(c);
    }
    const QString title = ui::tr(QStringLiteral("Monthly Vedic Calendar (")) +
                          QLocale::c().toString(m_date, QStringLiteral("MMMM yyyy")) + QStringLiteral(")");
    showBottomSheet(this, _sheet(QStringLiteral("calendar"), title, content), 0.65);
}

void PanchangScreen::openPlaceSheet()
{
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 8, 0, 0);
    // The places go in before the sheet opens: it takes its height from them.
    auto overlay = std::make_shared<QPointer<ModalOverlay>>();
    const auto &places = panchang::presetPlaces();
    for (int i = 0; i < places.size(); ++i) {
        auto *b = makeButton(ButtonKind::Text, (i == m_place ? QStringLiteral("✓ ") : QString()) + ui::tr(places[i].name));
        b->setObjectName(QStringLiteral("place%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, overlay, i] {
            if (*overlay)
                (*overlay)->dismiss();
            selectPlace(i);
        });
        v->addWidget(b);
    }
    QWidget *sheet = _sheet(QStringLiteral("place"), QStringLiteral("Select Location"), content);
    *overlay = showBottomSheet(this, sheet, 0.8);
}

void PanchangScreen::openDatePicker()
{
    if (const auto d = daily::pickDate(this, QStringLiteral("Select Date"), m_date, QDate(2020, 1, 1), QDate(2035, 1, 1)))
        selectDate(*d);
}

} // namespace vt
