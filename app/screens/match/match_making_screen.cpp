/*
 * Runs the two-partner matchmaking page: a form of birth data, its checks, the chart calculation
 * and the view of the 36-point result. The constructor builds the form and the buttons once; after
 * that the code changes the stored error, result or width and calls render(), which shows and
 * hides parts to suit. Data goes from the fields, together with the resolved place kept for each
 * partner, through calculate() into a JSON result, and from there into a view built by the helper
 * functions. That view is made anew for a new result, while a change of width only moves its
 * widgets to other cells through layResult(). Typed places go through a delayed search whose late
 * answers are dropped by serial number, and a press elsewhere on the page closes the floating
 * lists. Texts are kept in English and translated when shown, so they can be said again after a
 * language switch.
 */
#include "screens/match/match_making_screen.h"
#include "utils/birth_moment.h"

#include "reports/match_report.h"
#include "widgets/follow_text.h"
#include "reports/report_file.h"
#include "reports/report_opener.h"

#include "services/app_services.h"
#include "services/clock.h"
#include "services/local_kundli_calculator.h"
#include "services/place_search.h"
#include "services/preferences.h"
#include "utils/astro_calc.h"
#include "utils/app_theme.h"
#include "utils/ashtakoota.h"
#include "widgets/birth_pickers.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/header_band.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QApplication>
#include <QDate>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QTimeZone>
#include <QJsonDocument>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <exception>

namespace vt {

namespace {

// Width in pixels from which the page counts as wide: 850 is wide, 849 is narrow. resizeEvent()
// compares against it, and pageView() and layResult() work from the outcome.
constexpr int kWideFrom = 850;

// The switch has no default, so a compiler that checks enum switches can point out a tone added
// later without a colour here.
QRgb toneColor(MatchTone t) {
    switch (t) {
    case MatchTone::DeepGreen: return AppTheme::successText;
    case MatchTone::Green: return AppTheme::success;
    case MatchTone::Blue: return AppTheme::matchBlue;
    case MatchTone::Amber: return AppTheme::amber;
    case MatchTone::Red: return AppTheme::danger;
    }
    // Reached only by a value that matches none of the cases; the function must still return a
    // colour.
    return AppTheme::textDark;
}

// Partner 0 is the groom and 1 the bride throughout this code; anything but 0 gets the rose
// accent.
QRgb accentOf(int partner) { return partner == 0 ? AppTheme::goldDeep : AppTheme::matchRose; }

// The card is made without a parent. It gets its owner when the caller adds it to a laid-out
// widget, so a card that is never added would leak.
Card *card(QRgb fill, QRgb border) {
    auto *c = new Card;
    c->fill(AppTheme::color(fill)).border(AppTheme::color(border), 1.2).radius(14);
    return c;
}

// A badge whose text is `text` translated whole, or put together by `say` (and said again in a new language).
QWidget *badge(const QString &text, QRgb color, std::function<QString()> say = {}) {
    auto *c = new Card;
    QColor tint = AppTheme::color(color);
    // An alpha of 28 out of 255 is a tint of about 11 percent. The text colour below is worked out
    // against this tint laid over white, so badges are meant to stand on light cards.
    tint.setAlpha(28);
    c->fill(tint).border(AppTheme::color(color), 1).radius(10);
    auto *l = new QHBoxLayout(c);
    l->setContentsMargins(10, 4, 10, 4);
    // One line: a wrapped label inside a card is cut to its first line's height.
    // The colour deepened within its hue until it reads on its own tint.
    const ui::TextStyle st{.px = 12, .weight = 700, .color = AppTheme::inkOn(color, AppTheme::over(tint.rgba(), AppTheme::white))};
    // With `say` the label starts empty and gets its text from the function; without it `text`
    // itself is the translation key. A caller that passes `say` can therefore leave `text` empty.
    l->addWidget(say ? followText(ui::plainLabel(QString(), st), std::move(say)) : ui::tlabel(text, st));
    return c;
}

// The hint is kept in English: the page sets it in the language shown.
QLineEdit *field(const QString &hint) {
    // No translation happens here: buildPartnerCard() reads this English hint back as the key and
    // replaces the placeholder with its translation.
    auto *e = new QLineEdit;
    e->setPlaceholderText(hint);
    e->setMinimumHeight(38);
    return e;
}

// Puts a caption above `w` and adds both to `into` as one column with stretch 1, so two fields in
// the same row share its width evenly.
QVBoxLayout *labelled(QBoxLayout *into, const QString &label, QWidget *w, bool required) {
    auto *col = new QVBoxLayout;
    col->setSpacing(4);
    auto *head = new QHBoxLayout;
    head->setSpacing(2);
    head->addWidget(ui::tlabel(label, {.px = 12, .weight = 600, .color = AppTheme::inputLabel}));
    if (required) head->addWidget(ui::plainLabel(QStringLiteral(" *"), {.px = 12, .weight = 700, .color = AppTheme::danger}));
    head->addStretch(1);
    col->addLayout(head);
    col->addWidget(w);
    into->addLayout(col, 1);
    return col;
}

// A real calendar date in "yyyy-MM-dd" that the ephemeris and the forms accept.
bool realDate(const QString &text) {
    // Parsing rejects dates that do not exist, such as 1995-02-30, and the year test then limits
    // the range: 1899-12-31 fails, 1900-01-01 and 2100-12-31 pass. Blanks around the text are
    // tolerated, which is why calculate() trims again before using it.
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() && d.year() >= 1900 && d.year() <= 2100;
}

bool realTime(const QString &text) {
    // Two formats are tried because "HH" wants two digits: "09:15" fits the first, "9:15" the
    // second. "24:00" and an empty text fit neither, so calculate() needs no separate check for an
    // empty time.
    const QString t = text.trimmed();
    return QTime::fromString(t, QStringLiteral("HH:mm")).isValid() || QTime::fromString(t, QStringLiteral("H:mm")).isValid();
}

} // namespace

// Without a given search the screen makes and owns one over the atlas, and m_places refers to
// whichever of the two is used. m_ownPlaces must be declared before m_places, since members are
// initialised in declaration order and the reference is bound to what m_ownPlaces holds. A search
// passed in is not owned and must outlive the screen.
MatchMakingScreen::MatchMakingScreen(const AppServices &services, PlaceSearch *places, QWidget *parent)
    : QWidget(parent), m_services(services), m_ownPlaces(places ? nullptr : PlaceSearch::atlas(services.cities)),
      m_places(places ? *places : *m_ownPlaces) {
    setObjectName(QStringLiteral("MatchMakingScreen"));
    // The page's one sheet: the place suggestions floating under their field.
    setStyleSheet(QStringLiteral("QListWidget[suggestions=\"true\"] { background: %3; border: 1.5px solid %1; border-radius: 10px; }"
                                 " QListWidget[suggestions=\"true\"]::item { padding: 7px 8px; border-bottom: 1px solid %2; }")
                      .arg(AppTheme::css(AppTheme::gold), AppTheme::css(AppTheme::divider), AppTheme::css(AppTheme::white)));
    QVBoxLayout *outer = filledColumn(this, AppTheme::color(AppTheme::hubBg));

    outer->addWidget(buildAppBar());

    m_page = new ScrollPage({.margins = {16, 16, 16, 28}, .maxContentWidth = 1200, .spacing = 14});
    outer->addWidget(m_page, 1);
    QVBoxLayout *col = m_page->contentLayout();

    m_errorBanner = card(AppTheme::errorFill, AppTheme::errorBorder);
    auto *el = new QHBoxLayout(m_errorBanner);
    el->setContentsMargins(14, 10, 14, 10);
    el->addWidget(icons::label(u"error_outline", 20, AppTheme::color(AppTheme::error)));
    // A plain label, not a translating one: render() puts its text together from a translated
    // message and a detail that stays as it is.
    m_errorLabel = ui::plainLabel(QString(), {.px = 13, .weight = 600, .color = AppTheme::error, .wrap = true});
    m_errorLabel->setObjectName(QStringLiteral("matchError"));
    el->addWidget(m_errorLabel, 1);
    col->addWidget(m_errorBanner);

    // Holds all that gives way to the result: the intro, both partner cards, the pillar strip and
    // the submit button. render() hides them together through this one widget.
    m_form = new QWidget;
    auto *fl = new QVBoxLayout(m_form);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(14);
    auto *intro = card(AppTheme::maroonBanner, AppTheme::goldDeep);
    auto *il = new QVBoxLayout(intro);
    il->setContentsMargins(18, 14, 18, 14);
    il->addWidget(ui::tlabel(QStringLiteral("Vedic Vivah Sanskar • Ashtakoota Milan"),
                             {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    il->addWidget(ui::tlabel(QStringLiteral("Accurately calculates all 36 Gunas, Manglik Dosha, and Nadi compatibility "
                                            "based on Chandra Nakshatra and Rashi according to Maharishi Parashara "
                                            "Hora Shastra."),
                             {.px = 13, .color = AppTheme::white85, .wrap = true}));
    fl->addWidget(intro);
    auto *cards = new QWidget;
    // render() finds this widget by its name to turn the direction of the cards. If the two names
    // differ, the lookup fails silently and the cards stay side by side on a narrow page.
    cards->setObjectName(QStringLiteral("matchCards"));
    // This must stay a QBoxLayout, because render() casts the widget's layout to that type without
    // checking.
    auto *cl = new QBoxLayout(QBoxLayout::LeftToRight, cards);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(14);
    cl->addWidget(buildPartnerCard(0), 1, Qt::AlignTop);
    cl->addWidget(buildPartnerCard(1), 1, Qt::AlignTop);
    fl->addWidget(cards);

    auto *strip = card(AppTheme::tileFill, AppTheme::tileBorder);
    auto *sl = new QVBoxLayout(strip);
    sl->setContentsMargins(14, 10, 14, 12);
    sl->addWidget(ui::tlabel(QStringLiteral("Ashtakoota 8 Cosmic Pillars"),
                             {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    auto *chips = new QGridLayout;
    chips->setSpacing(6);
    // The chips are made below but not placed here. render() puts them in the grid, because the
    // number of columns depends on the width.
    m_chips = chips;
    const char *pillars[8] = {"1. Varna", "2. Vashya", "3. Tara", "4. Yoni", "5. Graha Maitri", "6. Gana", "7. Bhakoot", "8. Nadi"};
    // Pillar k is worth k + 1 points, so the eight together give 1 + 2 + ... + 8 = 36. For k = 7
    // the chip reads "8. Nadi · 8 Pts", while k = 0 takes the singular "1 Pt". The order of the
    // names therefore carries the points: moving a name changes its value on the page.
    for (int k = 0; k < 8; ++k) {
        m_chipWidgets[size_t(k)] = badge(QString(), AppTheme::amberText, [pillar = QString::fromLatin1(pillars[k]), k] {
            return ui::tr(pillar) + QStringLiteral(" · ") +
                   ui::tr(k == 0 ? QStringLiteral("1 Pt") : QStringLiteral("%1 Pts").arg(k + 1));
        });
    }
    sl->addLayout(chips);
    fl->addWidget(strip);

    auto *submit = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Check 36-Point Compatibility")), u"favorite");
    submit->setObjectName(QStringLiteral("matchSubmit"));
    submit->setMinimumHeight(54);
    // Sets the label now and keeps the closure for later language switches. The raw pointer is
    // fine to capture because the button lives as long as the form, and so as long as the screen.
    keepText([submit] { submit->setText(ui::tr(QStringLiteral("Check 36-Point Compatibility"))); });
    connect(submit, &QPushButton::clicked, this, &MatchMakingScreen::calculate);
    fl->addWidget(submit, 0, Qt::AlignHCenter);
    col->addWidget(m_form);
    m_resultSlot = new PartSlot(m_page->contentWidget());
    m_resultSlot->setObjectName(QStringLiteral("matchResultSlot"));
    col->addWidget(m_resultSlot);
    col->addStretch(1);

    // release() gives up the smart pointer's ownership, and setParent() on the next line hands the
    // timer to the screen. One timer serves both place fields, with m_pendingSearch telling which
    // field it stands for.
    m_debounce = m_services.timers->make(300, true).release();
    m_debounce->setParent(this);
    connect(m_debounce, &Timer::timeout, this, [this] { searchPlace(m_pendingSearch); });

    // Fills in the default partners and calls render() for the first time. It must come after the
    // app bar, banner, form, chips and result slot exist, since render() uses all of them without
    // null checks.
    resetForm();
    qApp->installEventFilter(this); // a press outside a list closes it
    // Translating labels follow the language themselves; the texts set here are set again.
    onLanguageSwitch(this, viewTranslation(), [this] { // the service the texts come from
        // First the kept texts, then render() for the error banner, whose English text is stored
        // and translated there. The result view keeps its key and is not rebuilt; its labels
        // follow the language on their own.
        for (const auto &set : std::as_const(m_retexts)) set();
        render();
    });
    // The hand-over of another page, once the page has been shown.
    QTimer::singleShot(0, this, &MatchMakingScreen::loadInitialInput);
}

// The band on top: back, titles and the page's buttons.
QWidget *MatchMakingScreen::buildAppBar() {
    // All the buttons of both page states are made here once. Which of them can be seen is decided
    // in render(), not here.
    auto *band = new HeaderBand(HeaderBand::Look{});
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(12, 10, 16, 10);
    bl->setSpacing(10);
    auto *back = makeButton(ButtonKind::Text, QString(), u"arrow_back");
    keepText([back] { back->setToolTip(ui::tr(QStringLiteral("Go Back"))); });
    connect(back, &QPushButton::clicked, this, [this] {
        NavigationStack::backFrom(this);
    });
    bl->addWidget(back);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(QStringLiteral("Veltrana — Vedic Kundli Matchmaking"),
                                 {.px = 19, .weight = 700, .color = AppTheme::onPrimary, .wrap = true, .maxLines = 2}));
    titles->addWidget(ui::tlabel(QStringLiteral("36-Guna Ashtakoota Milan • Manglik & Nadi Dosha Analysis • Classical "
                                                "Parashari Vivah Sanskar"),
                                 {.px = 12, .color = AppTheme::goldPale, .wrap = true, .maxLines = 2}));
    bl->addLayout(titles, 1);
    m_demo = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Quick Demo")), u"bolt");
    m_reset = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Reset")));
    m_again = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Match Another Kundli")));
    m_demo->setObjectName(QStringLiteral("matchDemo"));
    m_again->setObjectName(QStringLiteral("matchAgain"));
    connect(m_demo, &QPushButton::clicked, this, &MatchMakingScreen::loadDemoData);
    connect(m_reset, &QPushButton::clicked, this, &MatchMakingScreen::resetForm);
    connect(m_again, &QPushButton::clicked, this, &MatchMakingScreen::newMatch);
    m_print = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Print Report")), u"print");
    m_print->setObjectName(QStringLiteral("matchPrint"));
    // The returned task is dropped and the coroutine goes on by itself, so printReport() has to
    // check after its wait whether the screen still exists.
    connect(m_print, &QPushButton::clicked, this, [this] { printReport(); });
    for (QPushButton *b : {m_demo, m_reset, m_again, m_print}) bl->addWidget(b);
    // One closure for four buttons. It runs at once, so it has to stand after all four have been
    // made.
    keepText([this] {
        m_demo->setText(ui::tr(QStringLiteral("Quick Demo")));
        m_reset->setText(ui::tr(QStringLiteral("Reset")));
        m_again->setText(ui::tr(QStringLiteral("Match Another Kundli")));
        m_print->setText(ui::tr(QStringLiteral("Print Report")));
    });
    return band;
}

// Takes over birth data left in the preferences by another page and calculates straight away. It
// returns false, leaving the stored value and the form untouched, when there are no preferences,
// no value or nothing readable in it. True means the input was taken over, even if calculate()
// then ended in an error message.
bool MatchMakingScreen::loadInitialInput() {
    if (!m_services.preferences) return false;
    const std::optional<QJsonValue> stored = m_services.preferences->value(QStringLiteral("match_making_input"));
    if (!stored) return false;
    // A map, a JSON text of one, or that text encoded once more.
    QJsonObject o;
    if (stored->isObject()) {
        o = stored->toObject();
    } else if (stored->isString()) {
        // Three forms are accepted. An object is used as it is, and a text like {"p1_name":"A"}
        // parses directly. The same text quoted once more fails as a document, but put between
        // brackets it becomes a list with one string, and that string is then parsed as the
        // object.
        QJsonParseError err{};
        QJsonDocument d = QJsonDocument::fromJson(stored->toString().toUtf8(), &err);
        if (err.error != QJsonParseError::NoError) {
            // A JSON text whose value is a text: QJsonDocument reads only objects and lists.
            const QJsonDocument wrapped = QJsonDocument::fromJson("[" + stored->toString().toUtf8() + "]", &err);
            // An empty stored text also ends here: it becomes "[]", which parses, but its first
            // element is undefined and so not a string.
            if (err.error != QJsonParseError::NoError || !wrapped.array().at(0).isString()) return false;
            d = QJsonDocument::fromJson(wrapped.array().at(0).toString().toUtf8(), &err);
            if (err.error != QJsonParseError::NoError) return false;
        }
        if (!d.isObject()) return false;
        o = d.object();
    } else {
        return false;
    }
    // Partner 0 reads the keys that begin with "p1_", partner 1 those with "p2_", for example
    // "p2_dob".
    for (int i = 0; i < 2; ++i) {
        Partner &p = m_partners[size_t(i)];
        const QString k = i == 0 ? QStringLiteral("p1_") : QStringLiteral("p2_");
        // A missing key and a JSON null both give no value, and the field then keeps what it
        // holds. Just after the page opens, that is the default set by resetForm().
        const auto text = [&](const char *key) -> std::optional<QString> {
            const QJsonValue v = o.value(k + QLatin1String(key));
            if (v.isUndefined() || v.isNull()) return std::nullopt;
            return birthform::textOf(v);
        };
        if (const auto v = text("name")) p.name->setText(*v);
        if (const auto v = text("dob")) p.dob->setText(*v);
        if (const auto v = text("tob")) p.tob->setText(*v);
        if (const auto v = text("place")) p.place->setText(*v);
        const std::optional<double> lat = birthform::numberOf(o.value(k + QLatin1String("lat")));
        const std::optional<double> lon = birthform::numberOf(o.value(k + QLatin1String("lon")));
        // The resolved place is touched only if the input says something about the place. The
        // field's text was set above, so it can be copied from there.
        if (lat || lon || text("place")) {
            birthform::ResolvedPlace r = p.resolved.value_or(birthform::ResolvedPlace{});
            r.text = p.place->text();
            if (lat) r.latitude = *lat;
            if (lon) r.longitude = *lon;
            // The hand-over carries no zone: that of the place, never the computer's.
            const PlaceTimezoneInfo zone = guessPlaceTimezone(r.text, r.latitude, r.longitude);
            r.zone = zone.offset;
            r.zoneName = zone.label;
            p.resolved = r;
        }
    }
    // Removed before the calculation, so the hand-over is used once and does not overwrite the
    // form the next time the page is opened, even when the calculation fails.
    m_services.preferences->remove(QStringLiteral("match_making_input"));
    calculate();
    return true;
}

// Builds one partner's card and fills that partner's field pointers in m_partners. Both cards must
// be built before anything walks over m_partners, such as resetForm() or the event filter, because
// their loops use the pointers unchecked.
QWidget *MatchMakingScreen::buildPartnerCard(int i) {
    Partner &p = m_partners[size_t(i)];
    const QRgb accent = accentOf(i);
    auto *c = card(AppTheme::tileFill, accent);
    c->setObjectName(QStringLiteral("matchPartner%1").arg(i + 1));
    auto *l = new QVBoxLayout(c);
    l->setContentsMargins(16, 14, 16, 16);
    l->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(i == 0 ? u"male" : u"female", 30, AppTheme::color(accent)));
    auto *titles = new QVBoxLayout;
    titles->addWidget(ui::tlabel(i == 0 ? QStringLiteral("Boy / Groom") : QStringLiteral("Girl / Bride"),
                                 {.px = 16, .weight = 700, .color = AppTheme::maroonText}));
    titles->addWidget(ui::tlabel(QStringLiteral("Chandra & Lagna Details"), {.px = 12, .color = AppTheme::textMuted}));
    head->addLayout(titles, 1);
    head->addWidget(badge(i == 0 ? QStringLiteral("♂ Male") : QStringLiteral("♀ Female"), accent));
    l->addLayout(head);

    p.name = field(i == 0 ? QStringLiteral("e.g. Rohan") : QStringLiteral("e.g. Ananya"));
    auto *nameRow = new QHBoxLayout;
    labelled(nameRow, QStringLiteral("Full Name (Optional)"), p.name, false);
    l->addLayout(nameRow);
    p.dob = field(QStringLiteral("YYYY-MM-DD"));
    p.tob = field(QStringLiteral("12:00"));
    p.dob->setObjectName(QStringLiteral("matchDob%1").arg(i + 1));
    p.tob->setObjectName(QStringLiteral("matchTob%1").arg(i + 1));
    // The line edit owns the actions it creates for its icons, so they live as long as the field
    // and the closures below can hold them by pointer.
    QAction *calendar = p.dob->addAction(icons::icon(u"calendar_month", AppTheme::color(accent), 18), QLineEdit::TrailingPosition);
    keepText([calendar] { calendar->setToolTip(ui::tr(QStringLiteral("Date of Birth"))); });
    connect(calendar, &QAction::triggered, this, [this, i] { pickDate(i); });
    QAction *clock = p.tob->addAction(icons::icon(u"schedule", AppTheme::color(accent), 18), QLineEdit::TrailingPosition);
    keepText([clock] { clock->setToolTip(ui::tr(QStringLiteral("Time of Birth"))); });
    connect(clock, &QAction::triggered, this, [this, i] { pickTime(i); });
    auto *when = new QHBoxLayout;
    when->setSpacing(10);
    labelled(when, QStringLiteral("Date of Birth"), p.dob, true);
    labelled(when, QStringLiteral("Time of Birth"), p.tob, true);
    l->addLayout(when);
    p.place = field(QStringLiteral("Type city, e.g. New Delhi, India"));
    p.place->setObjectName(QStringLiteral("matchPlace%1").arg(i + 1));
    p.place->addAction(icons::icon(u"location_on", AppTheme::color(accent), 18), QLineEdit::LeadingPosition);
    QAction *locate = p.place->addAction(icons::icon(u"my_location", AppTheme::color(accent), 18), QLineEdit::TrailingPosition);
    locate->setObjectName(QStringLiteral("matchLocate%1").arg(i + 1));
    keepText([locate] { locate->setToolTip(ui::tr(QStringLiteral("Use current location (the city of this computer's time zone)"))); });
    // The hint is copied into each closure while the placeholder is still English. Reading it
    // later would give the translation of the previous language, which is no key for the next one.
    for (QLineEdit *e : {p.name, p.dob, p.tob, p.place})
        keepText([e, hint = e->placeholderText()] { e->setPlaceholderText(ui::tr(hint)); });
    connect(locate, &QAction::triggered, this, [this, i] { detectCurrentLocation(i); });
    auto *where = new QHBoxLayout;
    labelled(where, QStringLiteral("Birth Place (City, Country)"), p.place, true);
    l->addLayout(where);
    // The suggestion list floats over the page under its field (the screen is its layer).
    p.suggestions = new QListWidget(this);
    p.suggestions->setObjectName(QStringLiteral("matchSuggestions%1").arg(i + 1));
    // The style sheet set in the constructor selects lists by this property, so without it the
    // list has neither the gold border nor the row padding.
    p.suggestions->setProperty("suggestions", true);
    auto *shadow = new QGraphicsDropShadowEffect(p.suggestions);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(AppTheme::color(AppTheme::scrim));
    p.suggestions->setGraphicsEffect(shadow);
    p.suggestions->hide();
    // textEdited fires for the user's typing but not for setText(). This is what lets
    // choosePlace(), setPartner() and the hand-over set the text without losing the resolved place
    // or starting a search; textChanged would break them.
    connect(p.place, &QLineEdit::textEdited, this, [this, i](const QString &text) {
        // A typed place is no longer the chosen one: its zone and coordinates must be found again.
        m_partners[size_t(i)].resolved.reset();
        // Stopped before the length test, so that deleting down to one character also cancels the
        // search that was waiting. Each longer edit starts the delay again, and a quick typist
        // causes one search, not one for each key.
        m_debounce->stop();
        if (text.trimmed().size() < 2) {
            m_partners[size_t(i)].suggestions->hide();
            return;
        }
        // The timer carries no argument, so the partner is remembered here. An edit in the other
        // card replaces it, and the search runs for the field edited last.
        m_pendingSearch = i;
        m_debounce->start();
    });
    // The item carries the complete place record from showSuggestions(), so a choice needs no
    // second lookup and cannot be confused by two places with similar names.
    connect(p.suggestions, &QListWidget::itemClicked, this, [this, i](QListWidgetItem *item) {
        choosePlace(i, item->data(Qt::UserRole).toJsonObject());
    });
    return c;
}

void MatchMakingScreen::searchPlace(int i) {
    // Guards the array access below, as the number may come from m_pendingSearch through the
    // timer.
    if (i < 0 || i > 1) return;
    // A new serial for each search makes all earlier ones stale. If search 4 is still waiting when
    // search 5 starts, m_searchSerial is 5 and the answer to 4 is dropped on arrival.
    runSearch(i, ++m_searchSerial, m_partners[size_t(i)].place->text());
}

// `text` is taken by value, since the coroutine can outlive the call that started it and a
// reference would then dangle.
QCoro::Task<void> MatchMakingScreen::runSearch(int i, int serial, QString text) {
    // Taken before the wait, because `this` may be gone afterwards. The check after it tests
    // `self` first and reads m_searchSerial second, as the serial is itself a member of the
    // screen.
    QPointer<MatchMakingScreen> self(this);
    const QList<QJsonObject> found = co_await m_places.suggest(text, 12);
    // A closed page, or a later search, takes no answer.
    if (!self || serial != m_searchSerial) co_return;
    showSuggestions(i, found);
}

void MatchMakingScreen::showSuggestions(int i, const QList<QJsonObject> &found) {
    Partner &p = m_partners[size_t(i)];
    QListWidget *list = p.suggestions;
    // Hidden and emptied first, so an empty answer also removes the old suggestions. The test
    // below drops answers that arrive when the form is hidden, for instance after a result has
    // been shown; the list would otherwise float over that result.
    list->hide();
    list->clear();
    // Placed once, under the field as it stands now; a field not laid out shows nothing.
    if (found.isEmpty() || !p.place->isVisible()) return;
    for (const QJsonObject &place : found) {
        auto *item = new QListWidgetItem(QStringLiteral("📍 ") + birthform::placeOfSuggestion(place).text);
        item->setData(Qt::UserRole, place);
        list->addItem(item);
    }
    // The list is a child of the screen, not of the card, so the field's position has to be
    // converted into the screen's coordinates.
    const QRect field(p.place->mapTo(this, QPoint(0, 0)), p.place->size());
    // Takes the first row's height for all rows. With rows of 30 pixels, a frame of 1 and 3 places
    // this gives 90 + 2 + 4 = 96; with 12 places it gives 366, which is cut to 200 below, and the
    // list scrolls.
    const int rows = list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth() + 4;
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge and 4
    // for the gap. A field at y = 100 with a height of 38 has bottom() = 137, and the list starts
    // at 142.
    list->setGeometry(field.left(), field.bottom() + 1 + 4, field.width(), std::min(200, rows));
    // Brings the list above its sibling, the page, which would otherwise cover it.
    list->raise();
    list->show();
}

void MatchMakingScreen::closeSuggestions() {
    for (Partner &p : m_partners) p.suggestions->hide();
}

void MatchMakingScreen::mousePressEvent(QMouseEvent *e) {
    // A tap that no control takes drops the focus and closes the lists.
    if (QWidget *f = focusWidget()) f->clearFocus();
    closeSuggestions();
    QWidget::mousePressEvent(e);
}

// Installed on the application, so it sees the events of all widgets, including those that accept
// a press and never pass it to mousePressEvent(). It must stay cheap, and the type test comes
// first.
bool MatchMakingScreen::eventFilter(QObject *o, QEvent *e) {
    if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
        auto *w = static_cast<QWidget *>(o);
        // A list is closed when the press lies in this screen but neither in the list nor in its
        // own field. A press on a row arrives at the list's inner viewport, hence the
        // isAncestorOf() test; closing then would take the row away before its click. Presses in
        // other windows leave the list open.
        for (Partner &p : m_partners)
            if (p.suggestions->isVisible() && !p.suggestions->isAncestorOf(w) && w != p.suggestions &&
                w != p.place && isAncestorOf(w))
                p.suggestions->hide();
    }
    // The press is only watched, not consumed, so the control under it still gets its event.
    return QWidget::eventFilter(o, e);
}

void MatchMakingScreen::pickDate(int i) {
    QPointer<MatchMakingScreen> self(this);
    // The current day comes from the clock service instead of QDate, so it follows whatever clock
    // the services were given.
    const QDate today = m_services.clock->now().date();
    // The callback may run after the page was closed, hence the guarded pointer. It writes the
    // same format that realDate() reads.
    pickDateFromCalendar(this, QDate(1995, 1, 1), QDate(1940, 1, 1), today, [self, i](QDate d) {
        if (self) self->m_partners[size_t(i)].dob->setText(d.toString(QStringLiteral("yyyy-MM-dd")));
    });
}

void MatchMakingScreen::pickTime(int i) {
    QPointer<MatchMakingScreen> self(this);
    pickTimeOnDial(this, birthform::dialFor(12, 0), [self, i](birthform::Dial d) {
        if (!self) return;
        // Both parts are padded to two digits: 9 hours and 5 minutes become "09:05", which
        // realTime() accepts. The dial's value is turned into 24-hour form first, as calculate()
        // expects.
        self->m_partners[size_t(i)].tob->setText(QStringLiteral("%1:%2")
                                                      .arg(birthform::hour24Of(d), 2, 10, QLatin1Char('0'))
                                                      .arg(d.minute, 2, 10, QLatin1Char('0')));
    });
}

void MatchMakingScreen::detectCurrentLocation(int i) {
    // "Asia/Kolkata" names Kolkata; "America/Argentina/Buenos_Aires" Buenos Aires.
    const QString zone = QString::fromUtf8(m_systemZone ? m_systemZone() : QTimeZone::systemTimeZoneId());
    // A zone without a slash, such as "UTC", names no city. The city then stays empty, the atlas
    // is not asked, and the message below shows the zone's name instead.
    const QString city = zone.contains(QLatin1Char('/')) ? zone.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '))
                                                         : QString();
    const std::optional<QJsonObject> found = city.isEmpty() ? std::nullopt : m_places.findBestMatch(city);
    if (!found) {
        Snackbar::show(this, ui::tr(QStringLiteral("Could not detect location: ")) +
                                 ui::tr(QStringLiteral("this computer's time zone names no city of the atlas")) +
                                 QStringLiteral(" (") + (zone.isEmpty() ? QStringLiteral("—") : zone) + QLatin1Char(')'));
        return;
    }
    // The same path as a tapped suggestion, so coordinates and zone are set along with the text;
    // the message afterwards reads the text back from the field.
    choosePlace(i, *found);
    Snackbar::show(this, ui::tr(QStringLiteral("Place set from this computer's time zone:")) + QLatin1Char(' ') +
                             m_partners[size_t(i)].place->text());
}

void MatchMakingScreen::choosePlace(int i, const QJsonObject &place) {
    Partner &p = m_partners[size_t(i)];
    const birthform::ResolvedPlace r = birthform::placeOfSuggestion(place);
    // Text and resolved place have to change together, because calculate() trusts p.resolved over
    // the field's text whenever it is set. setText() does not fire textEdited, so the place stored
    // here survives the next line.
    p.resolved = r;
    p.place->setText(r.text);
    p.suggestions->hide();
}


// Fills a partner with a complete, already resolved place, so that calculate() needs no search.
// The name is not touched: resetForm() clears it and loadDemoData() sets it. `zone` is the offset
// in hours, for example 5.5 for UTC+05:30.
void MatchMakingScreen::setPartner(int i, const QString &dob, const QString &tob, const QString &place, double lat,
                                   double lon, double zone, const QString &zoneName) {
    Partner &p = m_partners[size_t(i)];
    p.dob->setText(dob);
    p.tob->setText(tob);
    p.place->setText(place);
    p.resolved = birthform::ResolvedPlace{place, lat, lon, zone, zoneName};
    p.suggestions->hide();
}

// Returns to two default partners, not to empty fields, so the form can be submitted at once. The
// error and result are cleared before the single render(), which then shows the form without a
// banner.
void MatchMakingScreen::resetForm() {
    const QString ist = QStringLiteral("UTC+05:30 (IST)");
    for (Partner &p : m_partners) p.name->clear();
    setPartner(0, QStringLiteral("1995-05-15"), QStringLiteral("12:00"), QStringLiteral("New Delhi, India"), 28.6139,
               77.209, 5.5, ist);
    setPartner(1, QStringLiteral("1997-08-20"), QStringLiteral("12:00"), QStringLiteral("Mumbai, India"), 19.076,
               72.8777, 5.5, ist);
    m_error.clear();
    m_errorDetail.clear();
    m_result.reset();
    render();
}

void MatchMakingScreen::loadDemoData() {
    const QString ist = QStringLiteral("UTC+05:30 (IST)");
    m_partners[0].name->setText(QStringLiteral("Rohan"));
    m_partners[1].name->setText(QStringLiteral("Ananya"));
    setPartner(0, QStringLiteral("1995-05-15"), QStringLiteral("12:00"), QStringLiteral("New Delhi, India"), 28.6139,
               77.209, 5.5, ist);
    setPartner(1, QStringLiteral("1988-06-22"), QStringLiteral("09:15"), QStringLiteral("Kolkata, West Bengal, India"),
               22.5726, 88.3639, 5.5, ist);
    m_error.clear();
    m_errorDetail.clear();
    m_result.reset();
    // No render() is needed here, since calculate() draws the page whether it ends in a result or
    // in an error.
    calculate();
}

void MatchMakingScreen::newMatch() {
    // Only the result goes. The fields keep both partners' data, so one of them can be changed and
    // matched again.
    m_result.reset();
    render();
}

QCoro::Task<void> MatchMakingScreen::printReport() {
    if (!m_result) co_return;
    QPointer<MatchMakingScreen> self(this);
    const QString groom = m_partners[0].name->text(), bride = m_partners[1].name->text();
    Snackbar::show(this, ui::tr(QStringLiteral("Preparing Kundli Matchmaking Dossier and opening Print dialog...")));
    // Built before the wait, from the result as it stands now. A new match or a reset while the
    // report is being saved does not change it.
    const QString html = report::matchMakingHtml(groom, bride, *m_result);
    const report::ReportOutcome out =
        co_await report::saveAndOpenReport(html, QStringLiteral("Veltrana_Matchmaking"),
                                           report::matchNamePart(groom, bride, *m_result),
                                           m_opener ? *m_opener : report::systemOpener());
    // The user may have left the page while the report was being saved; without a page the error
    // has no place to be shown.
    if (self && !out.ok()) Snackbar::show(self, ui::tr(QStringLiteral("Print error: ")) + out.error);
}

void MatchMakingScreen::setError(const QString &english) {
    // Stored in English and translated in render(), so the banner can change language while it is
    // shown. The result is dropped as well, which brings the form back for the correction.
    m_error = english;
    m_errorDetail.clear();
    m_result.reset();
    render();
}

// Checks the fields, resolves the places, computes both charts and matches them. Each rule is
// tested for both partners before the next rule, and the first failure ends the run through
// setError(), so one message is shown at a time. It needs no arguments, because everything is read
// from the fields and from the resolved places.
void MatchMakingScreen::calculate() {
    if (QWidget *f = focusWidget()) f->clearFocus();
    closeSuggestions();
    // Empty dates are caught before the format check only to give a clearer message; realDate()
    // would refuse them too.
    for (const Partner &p : m_partners)
        if (p.dob->text().trimmed().isEmpty())
            return setError(QStringLiteral("Please enter Date of Birth for both partners."));
    for (const Partner &p : m_partners)
        if (!realDate(p.dob->text()))
            return setError(QStringLiteral("Please enter a real Date of Birth (YYYY-MM-DD) for both partners."));
    for (const Partner &p : m_partners)
        if (!realTime(p.tob->text()))
            return setError(QStringLiteral("Please enter the Time of Birth (HH:MM, 24-hour) for both partners."));
    // A place already chosen is kept, and the typed text is looked up only when none is resolved.
    // The place found stays stored with the partner, so another calculation with the same text
    // does not search again.
    for (Partner &p : m_partners) {
        if (!p.resolved) {
            if (const auto found = m_places.findBestMatch(p.place->text().trimmed()))
                p.resolved = birthform::placeOfSuggestion(*found);
        }
        if (!p.resolved || p.resolved->latitude == 0)
            return setError(QStringLiteral("Please enter or select a valid birth place for both partners."));
    }
    try {
        QJsonObject charts[2], persons[2];
        for (int i = 0; i < 2; ++i) {
            const Partner &p = m_partners[size_t(i)];
            // Each chart at the offset its birth place's clocks kept at the birth.
            KundliInput birth;
            birth.dob = p.dob->text().trimmed();
            birth.tob = p.tob->text().trimmed();
            birth.latitude = p.resolved->latitude;
            birth.longitude = p.resolved->longitude;
            birth.timezone = p.resolved->zone;
            charts[i] = LocalKundliCalculator::calculateForInput(withLegalOffset(birth)).toJson();
            // An empty name becomes "Boy" or "Girl" before matching, so the result does not depend
            // on names. The text fields are copied as typed, while the chart was computed from the
            // trimmed ones.
            const QString name = p.name->text().trimmed();
            persons[i] = {{"name", name.isEmpty() ? (i == 0 ? QStringLiteral("Boy") : QStringLiteral("Girl")) : name},
                          {"dob", p.dob->text()},
                          {"tob", p.tob->text()},
                          {"place", p.place->text()}};
        }
        // An empty return means that no match could be worked out; it is reported as an error and
        // does not reach the result view.
        const auto r = MatchMakingCalculator::calculate(charts[0], charts[1], persons[0], persons[1]);
        if (!r) return setError(QStringLiteral("Moon nakshatra could not be determined from the charts."));
        m_error.clear();
        m_errorDetail.clear();
        m_result = r;
        // The serial is the key under which render() builds the result view. Raised before
        // render() even if the new result equals the old one, it guarantees that a finished
        // calculation gets a fresh view.
        ++m_resultSerial;
        render();
    } catch (const std::exception &e) {
        // setError() cannot be used here, since it clears the detail. The fixed part is translated
        // in render(), and the exception's own text is appended untranslated.
        m_error = QStringLiteral("Error calculating compatibility: ");
        m_errorDetail = QString::fromUtf8(e.what());
        m_result.reset();
        render();
    }
}

void MatchMakingScreen::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    closeSuggestions(); // placed for the old size
    // Most resizes stay on one side of the limit and need no new layout. Only crossing it, say
    // from 900 to 800, updates m_wide and calls render().
    const bool wide = e->size().width() >= kWideFrom;
    if (wide == m_wide) return;
    m_wide = wide;
    render();
}

namespace match {

// Decides what is visible from the state alone, without touching a widget, so the rules stand in
// one place and render() only applies them. A narrow page with a result, for example, shows "Match
// Another Kundli" but no form, demo, reset or print button, and its chips would stand in 2
// columns.
PageView pageView(const PageState &s) {
    PageView v;
    v.errorShown = !s.error.isEmpty();
    v.error = s.error;
    v.errorDetail = s.errorDetail;
    v.formShown = v.demoShown = !s.hasResult;
    v.resetShown = !s.hasResult && s.wide;
    v.againShown = s.hasResult;
    v.printShown = s.hasResult && s.wide;
    v.cardsSideBySide = s.wide;
    v.chipColumns = s.wide ? 4 : 2;
    return v;
}

} // namespace match

void MatchMakingScreen::keepText(std::function<void()> set) {
    set();
    // The closures are kept for the life of the screen and called again at each language switch.
    // Whatever they capture must live equally long, so widgets of the result view, which is
    // replaced, use followText() instead.
    m_retexts.append(std::move(set));
}

void MatchMakingScreen::render() {
    // The values are given by position and must follow the order of the fields in PageState; the
    // two texts, like the two flags, could be swapped without a compile error.
    m_view = match::pageView({m_error, m_errorDetail, m_result.has_value(), m_wide});
    m_errorBanner->setVisible(m_view.errorShown);
    m_errorLabel->setText(m_view.error.isEmpty() ? QString() : ui::tr(m_view.error) + m_view.errorDetail);
    if (auto *cards = m_form->findChild<QWidget *>(QStringLiteral("matchCards")))
        static_cast<QBoxLayout *>(cards->layout())
            ->setDirection(m_view.cardsSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The grid is refilled only when the column count changes. All chips are taken out first,
    // since a chip left in its old cell could share it with another. Chip k = 5 stands in row 1,
    // column 1 with 4 columns and in row 2, column 1 with 2. Removing a widget from a layout does
    // not delete it.
    if (m_view.chipColumns != m_chipColumns) {
        m_chipColumns = m_view.chipColumns;
        for (int k = 0; k < 8; ++k) m_chips->removeWidget(m_chipWidgets[size_t(k)]);
        for (int k = 0; k < 8; ++k) m_chips->addWidget(m_chipWidgets[size_t(k)], k / m_chipColumns, k % m_chipColumns);
    }
    m_form->setVisible(m_view.formShown);
    m_demo->setVisible(m_view.demoShown);
    m_reset->setVisible(m_view.resetShown);
    m_again->setVisible(m_view.againShown);
    m_print->setVisible(m_view.printShown);
    m_resultSlot->setVisible(m_result.has_value());
    // Made again only for a new result: a change of width lays its parts again.
    const QString key = m_result ? QString::number(m_resultSerial) : QString();
    m_resultSlot->apply(key, [this](QWidget *parent) { return m_result ? buildResultView(*m_result, parent) : nullptr; });
    // Must follow apply(): a view just built has empty grids, and this call puts its widgets into
    // them.
    layResult();
}

void MatchMakingScreen::layResult() {
    // Does nothing without a view or when the view already has the layout for this width.
    // buildResultView() sets m_resultWide to the opposite of m_wide, so a new view always gets
    // past this test.
    if (!m_resultView || m_resultWide == m_wide) return;
    m_resultWide = m_wide;
    // The order is the one in which showcaseCard() fills the array; both places have to be changed
    // together.
    const auto [groom, medal, bride] = m_showcaseItems;
    for (QWidget *w : m_showcaseItems) m_showcaseGrid->removeWidget(w);
    if (m_wide) {
        m_showcaseGrid->addWidget(groom, 0, 0);
        m_showcaseGrid->addWidget(medal, 0, 1);
        m_showcaseGrid->addWidget(bride, 0, 2);
    } else {
        // On a narrow page the partners stand side by side, and the medallion goes below them
        // across both columns.
        m_showcaseGrid->addWidget(groom, 0, 0);
        m_showcaseGrid->addWidget(bride, 0, 1);
        m_showcaseGrid->addWidget(medal, 1, 0, 1, 2);
    }
    // On a wide page the columns share the width 3 : 4 : 3. On a narrow one the factors are set
    // back to 0, as otherwise the unused third column would still claim its share.
    const int stretch[3] = {3, 4, 3};
    for (int k = 0; k < 3; ++k) m_showcaseGrid->setColumnStretch(k, m_wide ? stretch[k] : 0);
    m_doshaBox->setDirection(m_wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // With 2 columns, card n = 5 goes to row 2, column 1; with 1 column it goes to row 5. The loop
    // follows the number of cards the result actually had, not a fixed eight.
    const int columns = m_wide ? 2 : 1;
    for (QWidget *k : std::as_const(m_kootaCards)) m_kootaGrid->removeWidget(k);
    for (int n = 0; n < m_kootaCards.size(); ++n) m_kootaGrid->addWidget(m_kootaCards[n], n / columns, n % columns);
}

namespace {

// A partner's name, or the side's title when none was given.
QString partnerName(const QJsonObject &person, int i) {
    // A given name is shown as it is, and only the substitute title is translated. Callers run
    // this inside a text function, so the title follows the language.
    const QString n = person.value(QLatin1String("name")).toString().trimmed();
    return n.isEmpty() ? ui::tr(i == 0 ? QStringLiteral("Boy / Groom") : QStringLiteral("Girl / Bride")) : n;
}

// One partner's summary: name, Moon sign, nakshatra, gana and nadi, Manglik status.
QWidget *partnerSummary(const QJsonObject &person, int i) {
    auto *w = card(i == 0 ? AppTheme::highlightFill : AppTheme::matchRoseFill, accentOf(i));
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(12, 10, 12, 12);
    l->setSpacing(6);
    l->addWidget(icons::label(i == 0 ? u"male" : u"female", 30, AppTheme::color(accentOf(i))), 0, Qt::AlignHCenter);
    l->addWidget(followText(ui::plainLabel(QString(), {.px = 15, .weight = 700, .color = AppTheme::maroonText,
                                                       .align = Qt::AlignCenter, .maxLines = 1}),
                            [person, i] { return partnerName(person, i); }));
    l->addWidget(ui::tlabel(i == 0 ? QStringLiteral("वर (Groom)") : QStringLiteral("कन्या (Bride)"),
                            {.px = 12, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    // `value` is moved into the label, which calls it again for a new language. It therefore must
    // not refer to locals of partnerSummary(), which has long returned by then.
    const auto row = [&](const QString &label, std::function<QString()> value) {
        auto *h = new QHBoxLayout;
        h->addWidget(ui::tlabel(label, {.px = 12, .color = AppTheme::textMuted}));
        h->addStretch(1);
        h->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::textDark}), std::move(value)));
        l->addLayout(h);
    };
    // Captures the person by value for the same reason: the closures below copy this one and are
    // called after the parameter is gone. The copy is cheap, as Qt's JSON objects share their
    // data.
    const auto text = [person](const char *key) { return person.value(QLatin1String(key)).toString(); };
    row(QStringLiteral("Moon Sign"), [text] { return ui::tr(text("moon_sign")); });
    // The number is read once, outside the translated part, so the row reads like "Rohini (P-2)"
    // with only the name translated.
    row(QStringLiteral("Nakshatra"), [text, pada = person.value(QLatin1String("pada")).toInt()] {
        return ui::tr(text("nak")) + QStringLiteral(" (P-") + QString::number(pada) + QLatin1Char(')');
    });
    row(QStringLiteral("Gana & Nadi"), [text] { return ui::tr(text("gana")) + QStringLiteral(" · ") + ui::tr(text("nadi")); });
    const bool manglik = person.value(QLatin1String("manglik")).toBool();
    l->addWidget(badge(manglik ? QStringLiteral("⚠ Manglik (मांगलिक)") : QStringLiteral("✓ Non-Manglik"),
                       manglik ? AppTheme::danger : AppTheme::success));
    return w;
}

// The score medallion: points of 36, the band and the threshold.
QWidget *scoreMedallion(double total, const MatchBand &band) {
    auto *medal = new QWidget;
    medal->setObjectName(QStringLiteral("matchMedallion"));
    auto *ml = new QVBoxLayout(medal);
    ml->setSpacing(6);
    const QRgb bandColor = toneColor(band.tone);
    auto *score = ui::plainLabel(match::pointsText(total) + QStringLiteral(" / 36"),
                                 {.px = 40, .weight = 800, .color = bandColor, .align = Qt::AlignCenter});
    score->setObjectName(QStringLiteral("matchScore"));
    ml->addWidget(score);
    ml->addWidget(ui::tlabel(QStringLiteral("Gunas (गुण)"), {.px = 13, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
    auto *bandBadge = badge(band.label, bandColor);
    bandBadge->setObjectName(QStringLiteral("matchBand"));
    ml->addWidget(bandBadge, 0, Qt::AlignHCenter);
    // The 18 is fixed in this text and not read from `band`, so a different limit in the band
    // rules has to be changed here as well.
    ml->addWidget(ui::tlabel(QStringLiteral("Minimum Sanction Threshold: 18 / 36 Gunas"),
                             {.px = 12, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
    return medal;
}

// Showcase: both summaries and the score medallion (laid by the page: side by side when wide).
QWidget *showcaseCard(const QJsonObject (&p)[2], double total, QGridLayout *grid, std::array<QWidget *, 3> &items) {
    auto *show = card(AppTheme::tileFill, AppTheme::goldDeep);
    auto *sl = new QVBoxLayout(show);
    sl->setContentsMargins(16, 14, 16, 16);
    sl->setSpacing(12);
    auto *sh = new QHBoxLayout;
    sh->addWidget(ui::tlabel(QStringLiteral("Ashtakoota Milan Cosmic Synthesis (अष्टकूट मिलान स्कोर)"),
                             {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}), 1);
    // Limited to 0 to 100 and rounded to a whole number: 25.5 points give 70.83 and show as 71.
    const int pct = static_cast<int>(std::lround(std::clamp(total / 36.0 * 100.0, 0.0, 100.0)));
    sh->addWidget(badge(QString(), AppTheme::amberText,
                        [pct] { return QString::number(pct) + ui::tr(QStringLiteral("% Cosmic Match")); }));
    sl->addLayout(sh);
    // The three widgets have no parent yet and the grid stays empty. layResult() places them,
    // which also makes them children of this card.
    items = {partnerSummary(p[0], 0), scoreMedallion(total, match::bandOf(total)), partnerSummary(p[1], 1)};
    grid->setSpacing(12);
    sl->addLayout(grid);
    return show;
}

// The text of one verdict in English, used as translation keys by doshaRow(); `good` alone decides
// between the green and the red look.
struct DoshaCard {
    QString title, status, text;
    bool good;
};

// The Manglik, Nadi and Bhakoot verdicts, in that order.
std::array<DoshaCard, 3> doshaCardsOf(const MatchDoshas &d) {
    std::array<DoshaCard, 3> doshas;
    // The cancelled case is asked first. The next branch speaks of one partner, so a pair where
    // both are Manglik gets the right text only if it arrives with manglikCancelled set.
    if (d.manglikCancelled)
        doshas[0] = {"Manglik Dosha (मांगलिक विचार)", "✓ Manglik Bhanga (दोष निरस्त)",
                     "Both partners have Mars in house 1, 2, 4, 7, 8 or 12 from the Lagna, so the Manglik Dosha of "
                     "one cancels the other's.",
                     true};
    else if (d.manglikA || d.manglikB)
        doshas[0] = {"Manglik Dosha (मांगलिक विचार)", "⚠ Manglik Dosha Present",
                     "One partner has Manglik Dosha. Classical Shastra recommends consultation & remedial puja.", false};
    else
        doshas[0] = {"Manglik Dosha (मांगलिक विचार)", "✓ Manglik Free (दोष मुक्त)",
                     "Neither groom nor bride has Mars in house 1, 2, 4, 7, 8 or 12 from the Lagna.", true};
    doshas[1] = d.nadi ? DoshaCard{"Nadi Mahadosha (नाड़ी विचार • 8 Gunas)", "⚠ Nadi Dosha Present (नाड़ी दोष)",
                                   "Both partners share the same Nadi. Classical texts recommend Maha-Mrityunjaya Japa & "
                                   "Nadi Shanti.",
                                   false}
                       : DoshaCard{"Nadi Mahadosha (नाड़ी विचार • 8 Gunas)", "✓ Nadi Compatible (नाड़ी अनुकूल)",
                                   "Partners possess different Nadis (Aadi/Madhya/Antya), promoting sound genetic vitality "
                                   "and progeny.",
                                   true};
    doshas[2] = d.bhakoot ? DoshaCard{"Bhakoot Dosha (भकूट विचार • 7 Gunas)", "⚠ Bhakoot Dosha (भकूट दोष)",
                                      "The Moon signs stand in an inauspicious relation. Vishnu-Lakshmi Puja recommended.",
                                      false}
                          : DoshaCard{"Bhakoot Dosha (भकूट विचार • 7 Gunas)", "✓ Bhakoot Auspicious (शुभ भकूट)",
                                      "Mutual Moon placement is harmonious, securing family prosperity & emotional love.",
                                      true};
    return doshas;
}

// The three dosha cards (in a row when wide: the page sets the direction of `dl`).
QWidget *doshaRow(const MatchDoshas &d, QBoxLayout *dl) {
    const std::array<DoshaCard, 3> doshas = doshaCardsOf(d);
    auto *dw = new QWidget;
    // The widget takes over the layout, while the screen keeps its pointer in m_doshaBox so that
    // layResult() can turn its direction.
    dw->setLayout(dl);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(12);
    for (int k = 0; k < 3; ++k) {
        const DoshaCard &ds = doshas[k];
        const QRgb c = ds.good ? AppTheme::success : AppTheme::danger;
        auto *w = card(ds.good ? AppTheme::successFill : AppTheme::errorFill, c);
        w->setObjectName(QStringLiteral("matchDosha%1").arg(k));
        w->setProperty("favourable", ds.good);
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(14, 12, 14, 12);
        l->setSpacing(6);
        l->addWidget(ui::tlabel(ds.title, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
        l->addWidget(badge(ds.status, c), 0, Qt::AlignLeft);
        // Index 2 is the Bhakoot card, so this line relies on the order set in doshaCardsOf(). The
        // relation is shown untranslated, and an empty one leaves the line out.
        if (k == 2 && !d.bhakootRelation.isEmpty())
            l->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = c}),
                                    [relation = d.bhakootRelation] { return ui::tr(QStringLiteral("Moon signs: ")) + relation; }));
        l->addWidget(ui::tlabel(ds.text, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
        // Cards in one row get the same height; the stretch keeps the contents of the shorter ones
        // at the top.
        l->addStretch(1);
        dl->addWidget(w, 1);
    }
    return dw;
}

// One koota's card: its points of the maximum, both partners' values and its reading.
QWidget *kootaCard(const QJsonObject &k) {
    const double pts = k.value(QLatin1String("pts")).toDouble(), max = k.value(QLatin1String("max")).toDouble();
    // Full points are green, none red and anything between amber, so 3 of 4 is amber. The test for
    // max > 0 keeps a card with 0 of 0 from counting as full; it falls through to red.
    const QRgb c = (pts == max && max > 0) ? AppTheme::success : pts == 0 ? AppTheme::danger : AppTheme::amber;
    auto *w = card(AppTheme::tileFill, AppTheme::tileBorder);
    w->setObjectName(QStringLiteral("matchKoota:") + k.value(QLatin1String("name")).toString());
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(6);
    auto *h = new QHBoxLayout;
    h->addWidget(followText(ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = AppTheme::maroonText, .maxLines = 1}),
                            [name = k.value(QLatin1String("name")).toString(), area = k.value(QLatin1String("area")).toString()] {
                                return ui::tr(name) + QStringLiteral("  (") + ui::tr(area) + QLatin1Char(')');
                            }),
                 1);
    const QString points = match::pointsText(pts) + QStringLiteral(" / ") + match::pointsText(max);
    h->addWidget(badge(QString(), c, [points] { return points; }));
    l->addLayout(h);
    // The comparison line needs both sides and is left out when either value is missing or empty.
    const QString boy = k.value(QLatin1String("boy")).toString(), girl = k.value(QLatin1String("girl")).toString();
    if (!boy.isEmpty() && !girl.isEmpty())
        l->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::textBrown, .wrap = true}),
                                [boy, girl] {
                                    return ui::tr(QStringLiteral("Groom: ")) + ui::tr(boy) + QStringLiteral("  vs  ") +
                                           ui::tr(QStringLiteral("Bride: ")) + ui::tr(girl);
                                }));
    l->addWidget(ui::tlabel(k.value(QLatin1String("desc")).toString(),
                            {.px = 12, .color = AppTheme::textBody, .wrap = true}));
    return w;
}

// The final recommendation.
QWidget *verdictCard(double total, const MatchDoshas &d) {
    // The verdict depends on the doshas as well as on the total, so its tone can differ from that
    // of the score band in the medallion.
    const MatchVerdict verdict = match::verdictOf(total, d);
    auto *fin = card(AppTheme::tileFill, toneColor(verdict.tone));
    fin->setObjectName(QStringLiteral("matchVerdict"));
    fin->setProperty("title", verdict.title);
    auto *fl = new QVBoxLayout(fin);
    fl->setContentsMargins(16, 14, 16, 14);
    fl->setSpacing(8);
    fl->addWidget(ui::tlabel(verdict.title, {.px = 16, .weight = 700, .color = toneColor(verdict.tone), .wrap = true}));
    fl->addWidget(ui::tlabel(verdict.explanation, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    fl->addWidget(followText(ui::plainLabel(QString(), {.px = 12, .color = AppTheme::maroonText, .italic = true, .wrap = true,
                                                        .align = Qt::AlignCenter}),
                             [] {
                                 // The ornaments stay outside the translated text, so they are no
                                 // part of its key.
                                 return QStringLiteral("✦ ") +
                                        ui::tr(QStringLiteral("ॐ समञ्जन्तु विश्वेदेवाः समापो हृदयानि नौ • May Lord Morvik "
                                                              "Bless This Sacred Union")) +
                                        QStringLiteral(" ✦");
                             }));
    return fin;
}

} // namespace

// Builds the view for one result and points the m_showcase, m_dosha and m_koota members at its
// parts. These members describe the newest view only. The widgets that depend on the width are
// made here but not placed; layResult() must run afterwards, as render() sees to.
QWidget *MatchMakingScreen::buildResultView(const QJsonObject &r, QWidget *parent) {
    auto *view = new QWidget(parent);
    view->setObjectName(QStringLiteral("matchResult"));
    auto *col = new QVBoxLayout(view);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    const double total = r.value(QLatin1String("total")).toDouble();
    const MatchDoshas d = match::doshasOf(r);
    const QJsonObject p[2] = {r.value(QLatin1String("p1")).toObject(), r.value(QLatin1String("p2")).toObject()};

    auto *head = new QHBoxLayout;
    // followText() ties the text to the button itself, so it ends with this view. A closure given
    // to keepText() would stay behind and write to a deleted button.
    auto *again = followText(makeButton(ButtonKind::Text, QString()),
                             [] { return ui::tr(QStringLiteral("← Match Another Kundli (नया मिलान)")); });
    connect(again, &QPushButton::clicked, this, &MatchMakingScreen::newMatch);
    head->addWidget(again);
    head->addStretch(1);
    head->addWidget(badge(QString(), AppTheme::maroonText, [p0 = p[0], p1 = p[1]] {
        return partnerName(p0, 0) + QStringLiteral(" & ") + partnerName(p1, 1);
    }));
    col->addLayout(head);
    m_showcaseGrid = new QGridLayout;
    col->addWidget(showcaseCard(p, total, m_showcaseGrid, m_showcaseItems));
    m_doshaBox = new QBoxLayout(QBoxLayout::LeftToRight);
    col->addWidget(doshaRow(d, m_doshaBox));

    // The eight koota cards.
    col->addWidget(ui::tlabel(QStringLiteral("8 Koota Comprehensive Shastra Breakdown (अष्टकूट विवरण)"),
                              {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    m_kootaGrid = new QGridLayout;
    m_kootaGrid->setSpacing(12);
    // The list still holds pointers to the previous view's cards. It owns none of them, so
    // clearing it deletes nothing, but layResult() must not meet the old pointers again.
    m_kootaCards.clear();
    // Entries that are not objects are skipped, and the order of the array becomes the order of
    // the cards on the page.
    for (const QJsonValue &v : r.value(QLatin1String("kootas")).toArray())
        if (v.isObject()) m_kootaCards.append(kootaCard(v.toObject()));
    col->addLayout(m_kootaGrid);
    col->addWidget(verdictCard(total, d));
    m_resultView = view;
    m_resultWide = !m_wide; // laid by layResult() next
    return view;
}

} // namespace vt
