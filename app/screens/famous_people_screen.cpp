/*
 * Shows an archive of people with their birth data, narrows it by text and gender, and opens a
 * chart or stores a record for a chosen person. The widgets are built once in the constructor;
 * after that data flows one way, from the loaded list through refresh(), which filters it, to
 * render(), which turns it into a FamousPeopleView and writes that to the widgets. The cards are
 * the exception: each render() makes them anew. Their buttons know a person only by position in
 * the filtered list, so that list and the cards must change together.
 */
#include "screens/famous_people_screen.h"

#include "screens/kundli/kundli_result_screen.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "services/local_kundli_calculator.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/busy_ring.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/layout_util.h"
#include "widgets/list_pieces.h"
#include "widgets/material_icons.h"
#include "widgets/responsive.h"
#include "widgets/scaffold.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// The text is the gender as the archive gives it, while the colours follow the flag, so any text
// other than "female" gets the sky pair.
QLabel *genderBadge(const FamousPersonRow &row) {
    return badgeLabel(row.gender, row.female ? AppTheme::pinkDeep : AppTheme::skyDeep,
                      row.female ? AppTheme::pinkPale : AppTheme::skyPale);
}
} // namespace

// Works out all that the page shows from its arguments alone, without touching a widget. The order
// of the checks matters: while loading, the list is still empty, and testing that first would
// report a missing archive. With 40 people loaded and 3 matching, the result is body List, 3 rows
// and "Showing 3 of 40"; with none matching it is body NoMatch and "Showing 0 of 40".
FamousPeopleView famousPeopleView(bool loading, const QList<FamousPerson> &all, const QList<FamousPerson> &shown,
                                  const QString &search) {
    FamousPeopleView v;
    v.countLine = QString::number(all.size()) + ui::tr(QStringLiteral(" Verified Global Birth Profiles")) + QStringLiteral(" (")
                  + ui::tr(QStringLiteral("from the archive file installed with the program")) + QLatin1Char(')');
    v.showing = ui::tr(QStringLiteral("Showing ")) + QString::number(shown.size()) + ui::tr(QStringLiteral(" of "))
                + QString::number(all.size());
    // Follows the search text alone; a gender filter by itself does not bring up the clear button.
    v.showsClear = !search.isEmpty();
    if (loading) return v;
    if (all.isEmpty()) {
        v.countLine.clear(); // "0 Verified …" would say nothing the body does not
        v.body = FamousPeopleView::Body::NotInstalled;
        return v;
    }
    v.showsControls = true;
    // Rows keep the order of the shown list, one for one, because a row's position is later used
    // as an index into that list. The gender test ignores case, so "Female" and "FEMALE" both set
    // the flag.
    for (const FamousPerson &p : shown)
        v.rows << FamousPersonRow{p.name, p.gender, p.gender.toLower() == QLatin1String("female"),
                                  p.displayDate + QStringLiteral(" at ") + p.time + QStringLiteral(" (") + p.zoneText
                                      + QLatin1Char(')'),
                                  p.place};
    // The flag for loading and the empty archive are dealt with above, so no rows here means that
    // the filters left nobody.
    v.body = v.rows.isEmpty() ? FamousPeopleView::Body::NoMatch : FamousPeopleView::Body::List;
    v.noMatch = ui::tr(QStringLiteral("No matching personality found for ")) + QLatin1Char('"') + search + QLatin1Char('"');
    return v;
}

const QStringList &FamousPeopleScreen::suggestions() {
    // Built on the first call and kept, so the returned reference stays valid. The names are left
    // untranslated because a click uses the same string as the search text.
    static const QStringList names = {
        QStringLiteral("Albert Einstein"),      QStringLiteral("Marie Curie"),
        QStringLiteral("Isaac Newton"),         QStringLiteral("Nikola Tesla"),
        QStringLiteral("Srinivasa Ramanujan"),  QStringLiteral("C. V. Raman"),
        QStringLiteral("Charles Darwin"),       QStringLiteral("Galileo Galilei"),
        QStringLiteral("Stephen Hawking"),      QStringLiteral("Mahatma Gandhi"),
        QStringLiteral("Jawaharlal Nehru"),     QStringLiteral("Abraham Lincoln"),
        QStringLiteral("Winston Churchill"),    QStringLiteral("Nelson Mandela"),
        QStringLiteral("Indira Gandhi"),        QStringLiteral("Rabindranath Tagore"),
        QStringLiteral("William Shakespeare"),  QStringLiteral("Leonardo da Vinci"),
        QStringLiteral("Ludwig van Beethoven"), QStringLiteral("Wolfgang Amadeus Mozart"),
        QStringLiteral("Pablo Picasso"),        QStringLiteral("Lata Mangeshkar"),
        QStringLiteral("Swami Vivekananda"),    QStringLiteral("Ramana Maharshi"),
        QStringLiteral("Paramahansa Yogananda"),
    };
    return names;
}

// Keeps only a reference to the services, so they must outlive the page. All widgets that render()
// writes to have to exist before the two calls at the end.
FamousPeopleScreen::FamousPeopleScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("FamousPeopleScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new Scaffold(this);
    outer->addWidget(frame);

    auto *bar = new AppBar(AppTheme::color(AppTheme::maroon));
    auto *titles = new QWidget;
    auto *tc = new QVBoxLayout(titles);
    tc->setContentsMargins(0, 4, 0, 4);
    tc->setSpacing(1);
    tc->addWidget(ui::tlabel(QStringLiteral("Famous People Birth Charts Archive"),
                             {.px = 17, .weight = 700, .color = AppTheme::onPrimary, .maxLines = 1}));
    m_countLine = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::goldPale, .maxLines = 1});
    m_countLine->setObjectName(QStringLiteral("countLine"));
    tc->addWidget(m_countLine);
    bar->setTitleWidget(titles);
    frame->setAppBar(bar);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("famousBody"));
    page->setProperty("surface", "hub");
    auto *col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    // Search, filters and suggestions share this one parent, so render() can hide or show them
    // with a single call.
    m_controls = new QWidget;
    auto *cc = new QVBoxLayout(m_controls);
    cc->setContentsMargins(0, 12, 0, 6);
    cc->setSpacing(8);
    auto *searchRow = new QHBoxLayout;
    // Typed text arrives at setSearchText(), the same entry the suggestion chips use.
    const SearchField search = makeSearchField(QStringLiteral("famousSearch"),
                                               ui::tr(QStringLiteral("Search by Name, City, Country, or Year"))
                                                   + QStringLiteral(" (e.g. Tagore, Curie, Mumbai, 1947...)"),
                                               searchRow, this, [this](const QString &t) { setSearchText(t); });
    m_field = search.field;
    m_clear = search.clear;
    cc->addLayout(searchRow);

    auto *filterRow = new QHBoxLayout;
    filterRow->setSpacing(8);
    // The order must match the list in render(), which pairs chips and names by index. Only the
    // label is translated; the raw word goes to setGender() and is what render() compares.
    for (const QString &g : {QStringLiteral("All"), QStringLiteral("Male"), QStringLiteral("Female")}) {
        auto *chip = new Chip(ui::tr(g));
        chip->setObjectName(QStringLiteral("gender") + g);
        // A click toggles a checkable button by itself, even the one already chosen. The render()
        // that follows setGender() sets all three again, so the active chip stays checked.
        chip->setCheckable(true);
        connect(chip, &QPushButton::clicked, this, [this, g] { setGender(g); });
        m_genderChips << chip;
        filterRow->addWidget(chip);
    }
    filterRow->addStretch(1);
    m_showing = ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::textMuted});
    m_showing->setObjectName(QStringLiteral("showing"));
    filterRow->addWidget(m_showing);
    cc->addLayout(filterRow);

    auto *chips = new QWidget;
    auto *cr = new QHBoxLayout(chips);
    cr->setContentsMargins(0, 2, 0, 2);
    cr->setSpacing(6);
    for (const QString &name : suggestions()) {
        auto *chip = new Chip(name, QStringLiteral("person_search"));
        connect(chip, &QPushButton::clicked, this, [this, name] { setSearchText(name); });
        cr->addWidget(chip);
    }
    QScrollArea *strip = sideStrip(chips, 46);
    strip->setObjectName(QStringLiteral("suggestions"));
    cc->addWidget(strip);
    // The width of 900 and the side margins of 16 repeat those of the list's scroll page below,
    // which keeps the two in line.
    auto *controlBand = new QHBoxLayout;
    controlBand->setContentsMargins(16, 0, 16, 0);
    addCentred(controlBand, m_controls, 900);
    col->addLayout(controlBand);

    // The pages must be added in the order of FamousPeopleView::Body, since render() casts that
    // value to the page index: Loading 0, List 1, NoMatch 2, NotInstalled 3. A new body state
    // needs its page at the same position.
    m_body = new QStackedWidget;
    // 0: loading.
    auto *loading = new QWidget;
    auto *lc = new QVBoxLayout(loading);
    lc->setAlignment(Qt::AlignCenter);
    lc->addWidget(new BusyRing(40), 0, Qt::AlignCenter);
    lc->addWidget(ui::tlabel(QStringLiteral("Loading Famous Personalities..."),
                             {.px = 14, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    m_body->addWidget(loading);
    // 1: the list.
    auto *scroll = new ScrollPage({.margins = {16, 6, 16, 24}, .maxContentWidth = 900, .spacing = 10});
    // The layout that render() empties and refills; the other three pages stay as built here,
    // apart from the text of the no-match label.
    m_rows = scroll->contentLayout();
    m_body->addWidget(scroll);
    // 2: nobody matches.
    auto *none = new QWidget;
    m_noMatch = ui::plainLabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true,
                                           .align = Qt::AlignCenter});
    m_noMatch->setObjectName(QStringLiteral("noMatch"));
    emptyStateColumn(none, u"person_search", m_noMatch,
                     QStringLiteral("Try searching by first or last name, city, or birth year."));
    m_body->addWidget(none);
    // 3: no archive.
    auto *absent = new QWidget;
    emptyStateColumn(absent, u"folder_open",
                     ui::tlabel(QStringLiteral("No famous-people archive installed"),
                                {.px = 18, .weight = 700, .color = AppTheme::maroonText, .align = Qt::AlignCenter}),
                     QStringLiteral("The program ships without birth data of famous people. Place a "
                                    "famous_people.csv file in the data/assets/data folder beside the program: a "
                                    "header line, then one person a line with name, gender, birth time, date and "
                                    "zone, and birth place."));
    m_body->addWidget(absent);
    col->addWidget(m_body, 1);

    frame->setBody(page);
    render();
    load();
}

// Runs up to the co_await at once, so the busy ring is set before control returns to the caller.
// The page may be destroyed while the archive is being read, which is why the guard is taken first
// and tested before any member is touched again.
QCoro::Task<void> FamousPeopleScreen::load() {
    auto alive = guard(this);
    m_loading = true;
    render();
    QList<FamousPerson> people = co_await FamousPeopleService::getOrLoadFamousPeople(m_services.assets);
    if (!alive) co_return;
    m_all = std::move(people);
    m_loading = false;
    // refresh() and not render(): the shown list has to be filtered anew from the people just
    // loaded, with any search or gender set in the meantime.
    refresh();
}

// Renders only when the window crosses the compact limit, because each render() rebuilds all the
// cards. The flag starts as false, so a page first laid out narrow is rendered again here with the
// button below the text.
void FamousPeopleScreen::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    const bool compact = responsive::widthClass(width()) == responsive::Width::Compact;
    if (compact == m_compact) return;
    m_compact = compact;
    render();
}

// The field is written only when it differs. Text that came from typing already matches, so the
// field is left alone and its cursor does not move. For a suggestion such as "Marie Curie" the
// field is filled in, and if that reports back here, the second call finds equal text and goes no
// deeper.
void FamousPeopleScreen::setSearchText(const QString &text) {
    m_search = text;
    if (m_field->text() != text) m_field->setText(text);
    refresh();
}

// The word is compared exactly in render(), so a value other than the three chip words leaves no
// chip checked.
void FamousPeopleScreen::setGender(const QString &gender) {
    m_gender = gender;
    refresh();
}

// Filters from the full list each time and not from the last result, so shortening the search or
// going back to "All" brings people back. The render() must follow directly: until then the cards
// still carry positions in the old list.
void FamousPeopleScreen::refresh() {
    m_shown = FamousPeopleService::search(m_all, m_gender, m_search);
    render();
}

void FamousPeopleScreen::render() {
    m_view = famousPeopleView(m_loading, m_all, m_shown, m_search);
    m_countLine->setText(m_view.countLine);
    m_controls->setVisible(m_view.showsControls);
    m_clear->setVisible(m_view.showsClear);
    m_showing->setText(m_view.showing);
    // Same words and order as the chips made in the constructor; index 2 is "Female" in both. A
    // chip added there without a word here would make at(i) run past the end.
    static const QStringList genders{QStringLiteral("All"), QStringLiteral("Male"), QStringLiteral("Female")};
    for (int i = 0; i < m_genderChips.size(); ++i) m_genderChips[i]->setChecked(genders.at(i) == m_gender);
    m_noMatch->setText(m_view.noMatch);
    m_body->setCurrentIndex(static_cast<int>(m_view.body));
    // The old cards go before new ones are added, since their buttons hold positions that may now
    // mean someone else.
    clearLayout(m_rows);
    for (int i = 0; i < m_view.rows.size(); ++i) m_rows->addWidget(personCard(m_view.rows.at(i), i));
    // Takes up the height left over, so a short list stays at the top.
    m_rows->addStretch(1);
}

// The buttons capture the index and look the person up at the click. This holds because the shown
// list is replaced only in refresh(), which rebuilds the cards straight away.
QWidget *FamousPeopleScreen::personCard(const FamousPersonRow &row, int index) {
    Card *card = listCard(QStringLiteral("person%1").arg(index), false);
    auto *outer = new QVBoxLayout(card);
    outer->setContentsMargins(14, 10, 10, 10);
    outer->setSpacing(6);
    auto *h = new QHBoxLayout;
    h->setSpacing(12);
    outer->addLayout(h);
    h->addWidget(icons::label(row.female ? u"female" : u"male", 28,
                              AppTheme::color(row.female ? AppTheme::pink : AppTheme::sky)),
                 0, Qt::AlignVCenter);
    auto *name = ui::plainLabel(row.name, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1});
    name->setObjectName(QStringLiteral("personName"));
    h->addLayout(listRowText(name, genderBadge(row),
                             ui::plainLabel(row.dateLine, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1}),
                             ui::plainLabel(row.place, {.px = 12, .color = AppTheme::textMuted, .maxLines = 1})),
                 1);
    QToolButton *save = iconButton(QStringLiteral("bookmark_border"), AppTheme::color(AppTheme::goldDeep), 22,
                                   ui::tr(QStringLiteral("Save to Client Vault")));
    save->setObjectName(QStringLiteral("savePerson"));
    connect(save, &QToolButton::clicked, this, [this, index] { saveToVault(index); });
    h->addWidget(save, 0, Qt::AlignVCenter);
    QPushButton *calc = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Calculate Kundli")), u"auto_awesome");
    calc->setObjectName(QStringLiteral("calculatePerson"));
    connect(calc, &QPushButton::clicked, this, [this, index] { openChart(index); });
    // A narrow window has no room beside the text: the button goes below it.
    if (m_compact) outer->addWidget(calc, 0, Qt::AlignRight);
    else h->addWidget(calc, 0, Qt::AlignVCenter);
    return card;
}

// Callable from outside the cards, so the index is checked: with 3 people shown, 0 to 2 pass and
// anything else is ignored. The chart is calculated before the page is made, so an exception
// leaves this page in place with only the message.
void FamousPeopleScreen::openChart(int shownIndex) {
    if (shownIndex < 0 || shownIndex >= m_shown.size()) return;
    const FamousPerson &p = m_shown.at(shownIndex);
    const KundliInput input = FamousPeopleService::inputFor(p);
    try {
        // Uses the person's own birth zone and the ISO date; the display date is only for the card
        // text.
        KundliResult result =
            LocalKundliCalculator::calculateOfflineKundli(p.isoDate, p.latitude, p.longitude, p.time, p.timezone);
        // The new page gets shared, constant copies of the input and result, so it does not depend
        // on the shown list, which a later search replaces.
        pushPage(this, new KundliResultScreen(m_services, std::make_shared<const KundliInput>(input),
                                              std::make_shared<const KundliResult>(std::move(result)), 0, false));
    } catch (const std::exception &e) {
        // A birth year beyond the ephemeris: say so rather than show another chart.
        Snackbar::show(this, QStringLiteral("Error loading chart: ") + QString::fromUtf8(e.what()),
                       AppTheme::color(AppTheme::danger), 4000);
    }
}

// Ignores an index out of range, as openChart() does. The storage key is asked for at each save
// and not kept in the page, and the time comes from the clock service instead of the system
// directly.
void FamousPeopleScreen::saveToVault(int shownIndex) {
    if (shownIndex < 0 || shownIndex >= m_shown.size()) return;
    const FamousPerson &p = m_shown.at(shownIndex);
    const QString key = m_services.api->savedChartsPrefsKey();
    const QDateTime now = m_services.clock->now();
    const QJsonObject record =
        FamousPeopleService::vaultRecord(p, now.toMSecsSinceEpoch(), m_services.clock->now().toMSecsSinceEpoch(), now);
    // A failed write reports the error and returns, so the message of success below appears only
    // after the service has confirmed the save.
    if (!FamousPeopleService::saveToVault(*m_services.preferences, key, record)) {
        Snackbar::show(this,
                       ui::tr(QStringLiteral("Error saving chart:")) + QLatin1Char(' ')
                           + ui::tr(QStringLiteral("the chart vault could not be written on this computer.")),
                       AppTheme::color(AppTheme::danger), 4000);
        return;
    }
    Snackbar::show(this,
                   ui::tr(QStringLiteral("Saved ")) + QLatin1Char('"') + p.name + QLatin1Char('"')
                       + ui::tr(QStringLiteral(" to Client Vault!")),
                   AppTheme::color(AppTheme::success), 2000);
}

} // namespace vt
