/*
 * Shows one day's panchang for a preset place as a scrolling page of parts, with bottom sheets for
 * the details. selectPlace() and selectDate() change m_page and start fetch(), which asks the
 * server, takes locally computed values when the reply is a failure, and ends in render().
 * render() derives m_view from m_page and gives each slot a key, so that a part is made again when
 * its key changes. The build methods read m_view, so it has to be set before the slots are
 * applied, and buildPage() has to create the slots before the first render(). The sheets are
 * filled from m_view or m_page at the moment they open.
 */
#include "screens/daily/panchang_screen.h"

#include "screens/daily/daily_pieces.h"
#include "screens/daily/date_picker.h"
#include "screens/daily/panchang_art.h"

#include "widgets/follow_text.h"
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
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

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


// The title takes the stretch, which pushes the action to the right edge. A null action is allowed
// and leaves the title alone; a given one becomes a child of the row through the layout.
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
    // Only the content has a stretch factor, so spare height goes to it and the title row and
    // divider keep their own height.
    v->addWidget(content, 1);
    return w;
}

// A list taller than its sheet scrolls inside it instead of squeezing its
// rows; it asks for its whole height, so the sheet takes what its share of the
// window allows.
class _SheetList : public ScrollPage {
public:
    explicit _SheetList(QWidget *list) : m_list(list)
    {
        // The layout makes the list a child of the scrolled content, so it lives as long as this
        // page does.
        contentLayout()->addWidget(list);
        // Takes up the height a short list leaves over, so its rows stay together at the top.
        contentLayout()->addStretch(1);
    }
    // Reports the full height of the list rather than the usual hint of a scroll area, and adds
    // the frame at the top and bottom: a list of 500 with a frame of 1 asks for 502. The width
    // stays that of the base class.
    QSize sizeHint() const override
    {
        return {ScrollPage::sizeHint().width(), m_list->sizeHint().height() + 2 * frameWidth()};
    }

private:
    // Not owned through this pointer; kept because sizeHint() asks it for its height each time.
    QWidget *m_list;
};

QWidget *_scrolling(QWidget *list)
{
    return new _SheetList(list);
}

} // namespace

// The order matters: the date and the header picture are set first, buildPage() then creates the
// slots, render() fills them, and fetch() starts the first request.
PanchangScreen::PanchangScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    // Today is taken at the place and not from the computer's own zone, as the two can be on
    // different days around midnight.
    m_page.date = panchang::placeDate(place(), services.clock->now());
    setObjectName(QStringLiteral("panchangScreen"));
    const Assets *assets = services.assets.get();
    // Two asset pictures are tried in turn and a drawn one is the last resort, so buildHeader()
    // has a picture to use even when the assets hold neither.
    if (auto pic = assetPixmap(assets, QStringLiteral("images/panchang_header_bg.jpg")))
        m_headerPicture = *pic;
    else if (auto other = assetPixmap(assets, QStringLiteral("images/mantras_header_bg.jpg")))
        m_headerPicture = *other;
    else
        m_headerPicture = panchang::drawnHeaderPicture();
    buildPage();
    // A change of language makes no part again: each text put together here
    // says itself again (followText), the translating labels follow by themselves.
    render();
    // The coroutine runs at once up to its first wait, so the page is already marked as loading
    // when the constructor returns. Its task is not kept; the guard inside fetch() covers a screen
    // that closes earlier.
    fetch();
}

// An index outside the preset list is ignored, which keeps place() from reading past its end.
// Choosing the current place again is let through and simply loads anew.
void PanchangScreen::selectPlace(int index)
{
    if (index < 0 || index >= panchang::presetPlaces().size())
        return;
    m_page.place = index;
    // Until a day is picked the page shows today, and today is the place's own.
    if (!m_datePicked)
        m_page.date = panchang::placeDate(place(), m_services.clock->now());
    // Runs after both the place and the date are settled, because fetch() copies them before it
    // waits.
    fetch();
}

// An invalid date, or the one already shown, changes nothing and sends no request. In that case
// m_datePicked also stays as it was, so a page still following today goes on doing so.
void PanchangScreen::selectDate(const QDate &date)
{
    if (!date.isValid() || date == m_page.date)
        return;
    m_page.date = date;
    // From here on selectPlace() keeps this day instead of moving to today at the new place.
    m_datePicked = true;
    fetch();
}

// Loads the panchang for the current place and day. The state is copied before the wait, since
// m_page can change meanwhile, and the answer is written only if this screen still exists and no
// later call has started.
QCoro::Task<void> PanchangScreen::fetch()
{
    auto alive = guard(this);
    // Numbers this request. If request 1 is answered after request 2 has begun, it finds seq 1
    // against m_seq 2 and returns without touching the page, leaving the loading mark for request
    // 2 to clear.
    const quint64 seq = ++m_seq;
    m_page.loading = true;
    // Shows the progress bar before the wait; parts already on the page stay but are disabled.
    render();
    const panchang::PresetPlace place = this->place();
    const QDate date = m_page.date;
    // The offset is asked for this very date, because a zone with daylight saving has different
    // offsets over the year.
    const int offset = panchang::offsetMinutesOn(place, date);
    // Noon of the chosen day on the place's own clock. Qt wants the offset in seconds, so 330
    // minutes become 19800.
    const QDateTime moment(date, QTime(12, 0), Qt::OffsetFromUTC, offset * 60);
    ApiService *api = m_services.api;
    // After this wait the screen may be gone, so the guard is tested first and m_seq, a member, is
    // read only when it still stands.
    const QJsonObject reply = co_await api->getAdvancedPanchang(place.lat, place.lon, moment, offset);
    // The newest request decides what the page shows.
    if (!alive || seq != m_seq)
        co_return;
    m_page.local = panchang::isFailure(reply);
    // Computed for each answer, not just after a failure, because the view is derived from a page
    // that carries both the reply and the computed values.
    m_page.computed = panchang::localReply(place, date);
    // Relies on the line before it: after a failure the computed values take the place of the
    // reply.
    m_page.reply = m_page.local ? m_page.computed : reply;
    m_page.hasReply = true;
    m_page.loading = false;
    render();
}

// Creates the frame, the scroll area and the empty slots. It is called once, from the constructor,
// and the parts themselves are made by render().
void PanchangScreen::buildPage()
{
    Scaffold *frame = fillWithScaffold(this, &m_services); // the side drawer of the back button on the home tab
    auto [holder, outer] = bareColumn();
    frame->setBody(holder);
    m_scroll = new ScrollPage({.margins = {18, 0, 18, 24}, .maxContentWidth = 1100, .spacing = 14,
                               .background = AppTheme::hubBg});
    outer->addWidget(m_scroll);
    QVBoxLayout *body = m_scroll->contentLayout();
    // Parts are made in the page, so that none is restyled when it moves in.
    QWidget *inPage = m_scroll->contentWidget();
    // render() addresses the slots by number, so count and order must agree with it: 0 is the
    // header, 1 the filter bar, 2 the status line, and 3 to 5 are the sun and moon, the calendar
    // grid and the details.
    for (int i = 0; i < 6; ++i) {
        m_slots.append(new PartSlot(inPage));
        body->addWidget(m_slots.last());
    }
    body->addStretch(1);
}

namespace {

// A key naming every text of a part: the part is made again only when one changes.
QString _key(const QStringList &texts) { return texts.join(QChar(0x1f)); }

} // namespace

// Safe to call whenever m_page has changed: it derives the view anew and leaves a part alone while
// its key is the same.
void PanchangScreen::render()
{
    // Stored in the member before any slot is applied, because the build methods read m_view and
    // not the local reference.
    m_view = panchang::panchangView(m_page);
    const panchang::PanchangView &v = m_view;
    // The key never changes, so the header is made once; its texts follow a change of language by
    // themselves.
    m_slots[0]->apply(QStringLiteral("header"), [this](QWidget *p) { return buildHeader(p); });
    m_slots[1]->apply(_key({v.placeText, v.dateText}), [this](QWidget *p) { return buildFilterBar(p); });
    // Loading wins over unreachable, so a retry after a failure shows the bar and not the old
    // notice. With neither, the key is empty and buildStatus() makes nothing.
    const QString status = v.loading ? QStringLiteral("loading") : v.unreachable ? QStringLiteral("unreachable") : QString();
    m_slots[2]->apply(status, [this](QWidget *p) { return buildStatus(p); });
    // These lists collect the texts that decide whether a part is made again. A build method that
    // comes to show a further text needs it here as well, or a change in that text alone would
    // leave the old part standing.
    QStringList sun{v.dayLength}, grid, details{v.limbsAt};
    for (const auto &[label, value] : v.sunMoon)
        sun << label << value;
    for (const panchang::PanchangCell &c : v.cells)
        grid << c.label << c.value << c.note;
    // The list holds pointers, so both groups are walked in one loop without being copied.
    for (const QList<panchang::PanchangItem> *items : {&v.limbs, &v.periods})
        for (const panchang::PanchangItem &it : *items)
            details << it.title << it.value << it.till;
    // The three parts below have separate keys, so a new day that changes only some of the texts
    // leaves the other parts as they are.
    m_slots[3]->apply(_key(sun), [this](QWidget *p) { return buildSunMoon(p); });
    m_slots[4]->apply(_key(grid), [this](QWidget *p) { return buildCalendarGrid(p); });
    m_slots[5]->apply(_key(details), [this](QWidget *p) { return buildDetails(p); });
    // A reload keeps the last day's parts in place (greyed, not to be opened) until its answer comes.
    for (int i = 3; i < m_slots.size(); ++i) {
        m_slots[i]->setVisible(v.showsContent);
        m_slots[i]->setEnabled(!v.loading);
    }
}

QWidget *PanchangScreen::buildHeader(QWidget *parent)
{
    auto *band = new HeaderBand(HeaderBand::Look{.picture = m_headerPicture, .bottomRadius = 18}, parent);
    band->setObjectName(QStringLiteral("panchangHeader"));
    auto *v = new QVBoxLayout(band);
    v->setContentsMargins(20, 14, 20, 18);
    v->setSpacing(2);
    // Pushed, it closes the page; as the home tab, it opens the side drawer.
    QToolButton *back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::gold), 24,
                                   ui::tr(QStringLiteral("Back")));
    back->setObjectName(QStringLiteral("panchangBack"));
    // The button itself is captured for the drawer case: the search for the frame has to start
    // inside it, while this screen is the frame's parent.
    connect(back, &QToolButton::clicked, this, [this, back] {
        NavigationStack *nav = NavigationStack::of(this);
        // Popping needs a page underneath, and this page must be the top one, so that a click
        // cannot close a page lying over it.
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
    // The label starts empty and gets its text from the function, now and after each change of
    // language. Only the middle phrase is looked up; the ornaments are added around the
    // translation.
    v->addWidget(followText(ui::plainLabel(QString(), {.px = 13, .color = AppTheme::gold, .align = Qt::AlignCenter}), [] {
        return QStringLiteral("─── ❖ ") + ui::tr(QStringLiteral("for Auspicious Living")) + QStringLiteral(" ❖ ───");
    }));
    return band;
}

QWidget *PanchangScreen::buildFilterBar(QWidget *parent)
{
    auto [row, h] = bareRow(12);
    row->setParent(parent);
    // Builds one tappable card with a small label over its value. It captures the row's layout by
    // reference, which is fine because it is used only within this call; onTap is copied into the
    // connection.
    const auto cardOf = [&](const QString &label, const QString &text, const QString &name, auto onTap) {
        Card *c = daily::card();
        c->setObjectName(name);
        c->clickable();
        auto *v = new QVBoxLayout(c);
        v->setContentsMargins(14, 10, 14, 10);
        v->addWidget(daily::text(label, 12, 600, AppTheme::textMuted));
        QLabel *value = daily::text(text + QStringLiteral(" ▾"), 15, 700, AppTheme::maroonText);
        // The value label can be found by the card's name with a suffix, for example
        // panchangPlaceValue.
        value->setObjectName(name + QStringLiteral("Value"));
        v->addWidget(value);
        connect(c, &Card::clicked, this, onTap);
        h->addWidget(c, 1);
    };
    cardOf(QStringLiteral("Location"), m_view.placeText, QStringLiteral("panchangPlace"), [this] { openPlaceSheet(); });
    cardOf(QStringLiteral("Select Date"), m_view.dateText, QStringLiteral("panchangDate"), [this] { openDatePicker(); });
    return row;
}

// Returns a bar while loading, a notice when the server could not be reached, and null otherwise,
// which leaves the slot without a part.
QWidget *PanchangScreen::buildStatus(QWidget *parent)
{
    if (m_view.loading) {
        auto *bar = new QProgressBar(parent);
        bar->setObjectName(QStringLiteral("panchangProgress"));
        // An equal minimum and maximum of 0 makes Qt show a busy indicator instead of a
        // percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMaximumHeight(6);
        return bar;
    }
    if (!m_view.unreachable)
        return nullptr;
    auto *note = ui::tlabel(panchang::unreachableLine(), {.px = 13, .color = AppTheme::amberText, .wrap = true});
    note->setParent(parent);
    note->setObjectName(QStringLiteral("panchangUnreachable"));
    return note;
}

QWidget *PanchangScreen::buildSunMoon(QWidget *parent)
{
    auto [box, v] = bareColumn();
    box->setParent(parent);
    // Label and duration go to the translation whole: the dictionary puts both into the language.
    auto *chip = daily::text(QStringLiteral("Day Length: ") + m_view.dayLength, 13, 700, AppTheme::amberText);
    chip->setObjectName(QStringLiteral("panchangDayLength"));
    v->addWidget(_sectionTitle(QStringLiteral("Sun & Moon Timings"), nullptr));
    v->addWidget(chip);
    Card *c = daily::card(AppTheme::amberPale);
    auto *h = new QHBoxLayout(c);
    h->setContentsMargins(12, 12, 12, 12);
    const auto &cols = m_view.sunMoon;
    for (int i = 0; i < cols.size(); ++i) {
        // A line goes in front of each column but the first, so four columns get three lines and
        // none stands at the outer edge.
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
        // The columns share one stretch factor while the lines have none, so the width is divided
        // among the columns.
        h->addLayout(col, 1);
    }
    v->addWidget(c);
    return box;
}

QWidget *PanchangScreen::buildCalendarGrid(QWidget *parent)
{
    auto [box, v] = bareColumn();
    box->setParent(parent);
    auto *full = followText(makeButton(ButtonKind::Text, QString(), u"calendar_month"),
                            [] { return ui::tr(QStringLiteral("View Full Calendar")); });
    full->setObjectName(QStringLiteral("panchangWeek"));
    connect(full, &QPushButton::clicked, this, [this] { showWeekSheet(); });
    v->addWidget(_sectionTitle(QStringLiteral("Hindu Calendar & Zodiac"), full));
    auto *grid = new QWidget;
    auto *g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(10);
    const QList<panchang::PanchangCell> &cells = m_view.cells;
    for (int i = 0; i < cells.size(); ++i) {
        // This refers into m_view, which the next render() replaces while the card may stay, so
        // the text functions below keep copies of the label and the note.
        const panchang::PanchangCell &cell = cells[i];
        Card *c = daily::card();
        // Named by position, so the first cell is panchangGrid0.
        c->setObjectName(QStringLiteral("panchangGrid") + QString::number(i));
        c->setMaximumWidth(240);
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(12, 6, 12, 6);
        cv->setSpacing(0);
        // Long words in a narrow page wrap inside their card.
        cv->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted, .wrap = true}),
                                 [om = i == 0, label = cell.label] {
                                     return (om ? QStringLiteral("ॐ  ") : QString()) + ui::tr(label);
                                 }));
        cv->addWidget(daily::text(cell.value, 15, 700, AppTheme::maroonText, true));
        // The sign's name is translated inside its brackets.
        if (!cell.note.isEmpty())
            cv->addWidget(followText(ui::plainLabel(QString(), {.px = 11, .color = AppTheme::textMuted, .wrap = true}),
                                     [bracketed = cell.bracketed, note = cell.note] {
                                         return bracketed ? QStringLiteral("(") + ui::tr(note) + QStringLiteral(")")
                                                          : ui::tr(note);
                                     }));
        // Fills rows of three from the left: cell 4 goes to row 1, column 1.
        g->addWidget(c, i / 3, i % 3);
    }
    v->addWidget(grid);
    return box;
}

QWidget *PanchangScreen::buildDetails(QWidget *parent)
{
    auto [box, v] = bareColumn();
    box->setParent(parent);
    auto *timings = followText(makeButton(ButtonKind::Text, QString(), u"schedule"),
                               [] { return ui::tr(QStringLiteral("Auspicious Timings")); });
    timings->setObjectName(QStringLiteral("panchangTimings"));
    connect(timings, &QPushButton::clicked, this, [this] { showTimingsSheet(); });
    v->addWidget(_sectionTitle(QStringLiteral("Panchang Details"), timings));
    // The line saying when the limbs hold is left out altogether when the view has no text for it.
    if (!m_view.limbsAt.isEmpty()) {
        auto *at = ui::tlabel(m_view.limbsAt, {.px = 13, .color = AppTheme::textMuted, .wrap = true});
        at->setObjectName(QStringLiteral("panchangLimbsAt"));
        v->addWidget(at);
    }
    Card *list = daily::card();
    auto *lv = new QVBoxLayout(list);
    lv->setContentsMargins(12, 4, 12, 4);
    for (const panchang::PanchangItem &r : m_view.limbs) {
        Card *row = daily::card();
        // The outer list card already draws a frame, so the rows inside it drop their own.
        row->border(Qt::transparent, 0).clickable();
        row->setObjectName(QStringLiteral("panchangRow") + r.title);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(6, 8, 6, 8);
        QLabel *l = daily::text(r.title, 14, 600, AppTheme::textMuted);
        // One fixed width for all titles makes the values line up in a column.
        l->setFixedWidth(110);
        h->addWidget(l);
        auto *vals = new QVBoxLayout;
        vals->setSpacing(0);
        vals->addWidget(daily::text(r.value, 15, 700, AppTheme::maroonText, true));
        if (!r.till.isEmpty()) {
            QLabel *t = followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::textMuted, .wrap = true}),
                                   [till = r.till] { return ui::tr(till); });
            t->setObjectName(QStringLiteral("panchangTill") + r.title);
            vals->addWidget(t);
        }
        h->addLayout(vals, 1);
        h->addWidget(ui::plainLabel(QStringLiteral("›"), {.px = 18, .color = AppTheme::textFaint}));
        // The item is captured by value, as m_view.limbs can be replaced before the row is tapped.
        connect(row, &Card::clicked, this, [this, r] { showElementInfo(r.title, r.value, r.description); });
        lv->addWidget(row);
    }
    v->addWidget(list);

    auto *pair = new QHBoxLayout;
    pair->setSpacing(12);
    for (const panchang::PanchangItem &p : m_view.periods) {
        Card *c = daily::card();
        c->clickable();
        // Spaces are taken out of a copy of the title, since remove() edits in place: a title
        // "Rahu Kaal" would give panchangPeriodRahuKaal.
        c->setObjectName(QStringLiteral("panchangPeriod") + QString(p.title).remove(QLatin1Char(' ')));
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(14, 10, 14, 10);
        cv->addWidget(daily::text(p.title, 13, 600, AppTheme::textMuted));
        cv->addWidget(daily::text(p.value, 15, 700, p.color));
        connect(c, &Card::clicked, this, [this, p] { showElementInfo(p.title, p.value, p.description); });
        pair->addWidget(c, 1);
    }
    v->addLayout(pair);
    return box;
}

// Builds a sheet with a value and its description from the texts it is given, so it works for
// limbs and periods alike and does not look at m_view.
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
    // The button is made before the overlay exists, so it can be connected only now. With the
    // overlay as receiver, the connection ends together with it.
    connect(close, &QPushButton::clicked, o, &ModalOverlay::dismiss);
}

void PanchangScreen::showTimingsSheet()
{
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 8, 0, 0);
    v->setSpacing(8);
    // The headings go by position, so the view must list the three favourable timings first. With
    // five entries, 0 to 2 stand under the first heading and 3 and 4 under the second; an empty
    // list shows no heading.
    for (int i = 0; i < m_view.timings.size(); ++i) {
        if (i == 0)
            v->addWidget(daily::text(QStringLiteral("Shubh Muhurtas (Auspicious)"), 15, 700, AppTheme::success));
        if (i == 3)
            v->addWidget(daily::text(QStringLiteral("Ashubh Timings (Avoid Important Tasks)"), 15, 700, AppTheme::danger));
        const panchang::PanchangItem &it = m_view.timings[i];
        Card *c = daily::card();
        c->setObjectName(QStringLiteral("timing") + QString::number(i));
        auto *cv = new QVBoxLayout(c);
        cv->setContentsMargins(12, 8, 12, 8);
        auto *h = new QHBoxLayout;
        h->addWidget(daily::text(it.title, 14, 700, it.color), 1);
        QLabel *t = daily::text(it.value, 14, 700, AppTheme::textDark);
        t->setObjectName(QStringLiteral("timingTime"));
        h->addWidget(t);
        cv->addLayout(h);
        cv->addWidget(daily::text(it.description, 12, 400, AppTheme::textMuted, true));
        v->addWidget(c);
    }
    showBottomSheet(this, _sheet(QStringLiteral("schedule"), QStringLiteral("Auspicious & Inauspicious Muhurtas"), _scrolling(content)),
                    0.72);
}

void PanchangScreen::showWeekSheet()
{
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 8, 0, 0);
    v->setSpacing(6);
    // The week is worked out once for its day, place and today: opening the sheet again only shows it.
    const QDate today = panchang::placeDate(place(), m_services.clock->now());
    // Julian day numbers make a plain text key out of the three inputs: 1 January 2024 at place 2,
    // opened on that same day, gives 2460311/2/2460311. Today belongs to it because a row carries
    // a mark for today.
    const QString weekKey = QStringLiteral("%1/%2/%3").arg(m_page.date.toJulianDay()).arg(m_page.place).arg(today.toJulianDay());
    if (weekKey != m_weekKey) {
        m_week = panchang::weekRows(m_page.date, today, place());
        m_weekKey = weekKey;
        // Counts the real computations only; weekRuns() reports it.
        ++m_weekRuns;
    }
    // as_const keeps the range loop from detaching the shared list, which would copy it.
    for (const panchang::WeekRow &r : std::as_const(m_week)) {
        Card *c = daily::card();
        c->setObjectName(QStringLiteral("weekRow"));
        // The mark follows today at the place, which need not be the selected day. The border here
        // and the badge further down go to the same row.
        if (r.today)
            c->border(AppTheme::color(AppTheme::amber), 2);
        auto *h = new QHBoxLayout(c);
        h->setContentsMargins(12, 8, 12, 8);
        auto *col = new QVBoxLayout;
        col->addWidget(daily::text(r.dateText, 14, 700, r.today ? AppTheme::amberText : AppTheme::textDark));
        col->addWidget(daily::text(r.detail, 12, 400, AppTheme::textMuted));
        h->addLayout(col, 1);
        if (r.today) {
            QLabel *badge = daily::text(QStringLiteral("Today"), 12, 700, AppTheme::amberText);
            badge->setObjectName(QStringLiteral("todayBadge"));
            h->addWidget(badge);
        }
        v->addWidget(c);
    }
    // Asked whole: the dictionary's rule writes the month and year as the language does.
    const QString title = QStringLiteral("Monthly Vedic Calendar (%1)")
                              .arg(QLocale::c().toString(m_page.date, QStringLiteral("MMMM yyyy")));
    // The month in the title is written in the C locale, so the text to be looked up stays in
    // English whatever the computer's language, such as "Monthly Vedic Calendar (January 2024)".
    showBottomSheet(this, _sheet(QStringLiteral("calendar"), title, _scrolling(content)), 0.65);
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
        // The tick marks the current place. Name and tick are fixed when the sheet is built, which
        // is enough because it is built anew at each opening.
        auto *b = makeButton(ButtonKind::Text, (i == m_page.place ? QStringLiteral("✓ ") : QString()) + ui::tr(places[i].name));
        b->setObjectName(QStringLiteral("place%1").arg(i));
        // The handler is connected before the overlay exists, so it shares a holder that is filled
        // once the sheet is open. The QPointer inside turns null when the overlay is destroyed,
        // hence the test. The captured i is the index selectPlace() expects.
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
    // Nothing happens when the picker yields no date, and selectDate() ignores the day already
    // shown. The picker is given 1 January 2020 and 1 January 2035 as its limits.
    if (const auto d = daily::pickDate(this, QStringLiteral("Select Date"), m_page.date, QDate(2020, 1, 1), QDate(2035, 1, 1)))
        selectDate(*d);
}

} // namespace vt
