/*
 * Builds the birth data form and turns what is typed into a submission for the `m_submit`
 * callback. The line edits and the month box hold their own text, while the dial, gender,
 * ayanamsa, coordinates and zone live in members; handlers change either kind and call render(),
 * which redraws everything derived from them. entry() gathers the fields into one snapshot, used
 * both for the coordinates line and for the check in generate(). A place gets its coordinates from
 * a clicked suggestion, from stored birth data, or from an exact match at submit time. build() has
 * to run before any fill or render(), because render() touches widgets of every section.
 */
#include "widgets/kundli_form_widget.h"

#include "services/api_service.h"
#include "services/app_services.h"
#include "services/clock.h"
#include "services/offline_astrology_dictionary.h"
#include "services/place_search.h"
#include "services/translation_service.h"
#include "widgets/ttext.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/birth_pickers.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/chip.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigator.h"
#include "widgets/snackbar.h"
#include "widgets/ui_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace vt {

using namespace birthform;

namespace {

constexpr int kWideForm = 720; // the page of a 750 wide window
constexpr int kPageMargins = 2 * 16; // the form screen's page

// The width is a minimum, so 7 becomes "07" while a longer number keeps all its digits.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

ChipColors choiceColors()
{
    ChipColors c;
    c.fill = AppTheme::color(AppTheme::formChoiceFill);
    c.border = AppTheme::color(AppTheme::formChoiceBorder);
    c.text = AppTheme::color(AppTheme::maroon);
    return c;
}

// A maxLength of 0 leaves Qt's own limit in place. The field has no parent yet; the layout it is
// added to gives it one, and with that its owner.
QLineEdit *field(const QString &placeholder, int maxLength = 0, bool centred = false)
{
    auto *f = new QLineEdit;
    f->setPlaceholderText(placeholder);
    if (maxLength > 0)
        f->setMaxLength(maxLength);
    if (centred)
        f->setAlignment(Qt::AlignCenter);
    f->setMinimumHeight(40);
    return f;
}

// A caption above an input, in the interface language.
QWidget *labelled(const QString &caption, QWidget *input)
{
    auto [box, col] = bareColumn(4);
    const ui::TextStyle style{.px = 12, .weight = 600, .color = AppTheme::inputLabel};
    col->addWidget(ui::tlabel(caption, style));
    col->addWidget(input);
    return box;
}

// The "look" property is what the selector in the form's style sheet matches, so the badge gets
// its fill and border only as a descendant of the form.
QLabel *badge()
{
    auto *b = ui::plainLabel(QString(), {.px = 12, .weight = 700, .color = AppTheme::maroon});
    b->setProperty("look", QStringLiteral("formBadge"));
    return b;
}

} // namespace

// The widgets are built first, then the form is either blanked or filled from the stored birth
// data. Both ways end in render(), so the badges and marks agree with the fields from the start.
KundliFormWidget::KundliFormWidget(const AppServices &services, bool blankStart, Submit submit, PlaceSearch &places,
                                   QWidget *parent)
    : QWidget(parent), m_services(services), m_blankStart(blankStart), m_submit(std::move(submit)), m_places(places)
{
    setObjectName(QStringLiteral("KundliFormWidget"));
    // The form's one sheet: the value badges beside the pickers and the place suggestions.
    setStyleSheet(AppTheme::boxStyle(QStringLiteral("QLabel[look=\"formBadge\"]"),
                                     {.fill = AppTheme::goldPale, .border = AppTheme::formChoiceBorder, .radius = 10,
                                      .padding = QStringLiteral("2px 8px")}) +
                  QStringLiteral("QListWidget#suggestions { border: 1px solid %1; border-radius: 10px; background: %3; }"
                                 " QListWidget#suggestions::item { padding: 6px; border-bottom: 1px solid %2; }")
                      .arg(AppTheme::css(AppTheme::formChoiceBorder), AppTheme::css(AppTheme::divider), AppTheme::css(AppTheme::white)));
    build();
    ApiService *api = m_services.api;
    // New data in the API service refills the form, but not while it is a blank start, where
    // stored data must not appear. With `this` as context the connection ends with the form.
    connect(api, &ApiService::changed, this, [this] {
        if (!m_blankStart)
            loadSavedBirthData();
    });
    m_places.init();
    if (m_blankStart)
        clearFormToBlank();
    else
        loadSavedBirthData();
}

KundliFormWidget::~KundliFormWidget() = default;

// The text column has the stretch, so a long title or line wraps in the width left beside the
// icon.
QWidget *KundliFormWidget::sectionHeader(const QString &icon, const QString &title, const QString &line)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 6, 0, 2);
    row->setSpacing(10);
    row->addWidget(icons::label(icon, 22, AppTheme::color(AppTheme::maroon)), 0, Qt::AlignTop);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    col->addWidget(ui::tlabel(title, {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    col->addWidget(ui::tlabel(line, {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    row->addLayout(col, 1);
    return box;
}

// The import strip; the import dialog it opens is the shell's.
QPushButton *KundliFormWidget::buildImportStrip()
{
    // Returns the button so that build() can set its text again after a change of language.
    auto *strip = new Card;
    strip->fill(AppTheme::color(AppTheme::formChoiceFill)).border(AppTheme::color(AppTheme::formChoiceBorder), 1).radius(12);
    // A plain QBoxLayout, not a QHBoxLayout, so that its direction can change: render() hands this
    // row to a ColumnsFit.
    m_stripRow = new QBoxLayout(QBoxLayout::LeftToRight, strip);
    m_stripRow->setContentsMargins(14, 10, 14, 10);
    m_stripRow->setSpacing(10);
    // Icon and text share an inner row, which keeps them side by side even when the outer row puts
    // the button below them.
    auto *stripRow = new QHBoxLayout;
    stripRow->setSpacing(10);
    m_stripRow->addLayout(stripRow, 1);
    stripRow->addWidget(icons::label(QStringLiteral("upload_file"), 26, AppTheme::color(AppTheme::maroon)));
    auto *stripText = new QVBoxLayout;
    stripText->setSpacing(2);
    stripText->addWidget(ui::tlabel(QStringLiteral("Import Jagannatha Hora (.jhd) or Parashara's Light 9.0"),
                                    {.px = 13, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    stripText->addWidget(ui::tlabel(QStringLiteral("Upload a .jhd, PL 9.0 .xml/.pdf/.txt file or paste chart data directly"),
                                    {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    stripRow->addLayout(stripText, 1);
    QPushButton *importButton = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Upload File / Import")),
                                           u"upload");
    importButton->setObjectName(QStringLiteral("importButton"));
    // The navigator is looked up at the click, not while building, when the form may not yet stand
    // under one. Without a navigator the click does nothing.
    connect(importButton, &QPushButton::clicked, this, [this] {
        if (Navigator *nav = Navigator::of(this))
            nav->openDialog(this, Navigator::Dialog::ImportChart);
    });
    m_stripRow->addWidget(importButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_card->addWidget(strip);
    return importButton;
}

void KundliFormWidget::buildWho()
{
    m_card->addWidget(sectionHeader(QStringLiteral("badge"), QStringLiteral("1. Native Credentials"),
                                    QStringLiteral("Enter native's identity for personalized astrological reports & kundli charts.")));
    m_name = field(ui::tr(QStringLiteral("Enter full name")));
    m_name->setObjectName(QStringLiteral("nameField"));
    m_card->addWidget(labelled(QStringLiteral("Native's Full Name"), m_name));
    // The choices go on under one another where the column is too narrow for them.
    auto *genderLine = new QHBoxLayout;
    genderLine->setSpacing(8);
    genderLine->addWidget(ui::tlabel(QStringLiteral("Gender:"), {.px = 13, .weight = 600, .color = AppTheme::maroonText}));
    auto *genderRow = new WrapRow(nullptr, 8);
    genderLine->addWidget(genderRow, 1);
    // The label is shown and translated; the value is what m_gender stores and what names the
    // chip, as in "genderOther". Labels are read as UTF-8 because one of them holds characters
    // outside Latin-1.
    const struct {
        const char *label, *value, *icon;
    } genders[] = {{"Male", "Male", "male"}, {"Female", "Female", "female"}, {"Other ⚧ (अन्य)", "Other", "person"}};
    for (const auto &g : genders) {
        auto *chip = new Chip(ui::tr(QString::fromUtf8(g.label)), QString::fromLatin1(g.icon));
        // Keeps the English source text on the chip. After a change of language the label is
        // translated from this, not from the label already translated.
        chip->setProperty("vtEnglish", QString::fromUtf8(g.label));
        chip->colors(choiceColors()).radius(10).padding(9, 12).textSize(13, 600);
        chip->setCheckable(true);
        chip->setObjectName(QStringLiteral("gender") + QString::fromLatin1(g.value));
        const QString value = QString::fromLatin1(g.value);
        // A click on a checkable button flips its checked state by itself. The render() inside
        // setGender() sets every chip again from m_gender, so exactly the chosen one stays
        // checked, even when it is clicked twice.
        connect(chip, &QPushButton::clicked, this, [this, value] { setGender(value); });
        genderRow->add(chip);
        m_genderCards.append({value, chip});
    }
    m_card->addLayout(genderLine);
}

// The month list in the language's own short names.
void KundliFormWidget::nameMonths()
{
    // Only the item texts are replaced, so the chosen month survives a change of language. The
    // twelve items must already be in the box, month 1 at index 0. A month the dictionary has no
    // name for in this language keeps its monthShort() name after the number.
    const QString lang = viewTranslation().currentLang();
    for (int m = 1; m <= 12; ++m)
        m_month->setItemText(m - 1, two(m) + QStringLiteral(" - ") +
                                        OfflineAstrologyDictionary::shortMonth(monthShort(m), lang).value_or(monthShort(m)));
}

void KundliFormWidget::buildTiming()
{
    m_card->addWidget(sectionHeader(QStringLiteral("schedule"), QStringLiteral("2. Sacred Birth Timing (Date & Time)"),
                                    QStringLiteral("Accurate birth timing is mandatory for exact Ascendant (Lagna) & D60 past-life karma.")));
    auto *timing = new QWidget;
    // Like the import strip's row, a QBoxLayout whose direction render() leaves to a ColumnsFit.
    m_timingRow = new QBoxLayout(QBoxLayout::LeftToRight, timing);
    m_timingRow->setContentsMargins(0, 0, 0, 0);
    m_timingRow->setSpacing(12);

    auto *dateCard = new Card;
    dateCard->fill(AppTheme::color(AppTheme::parchment)).border(AppTheme::color(AppTheme::formChoiceBorder), 1).radius(12);
    auto *dateCol = new QVBoxLayout(dateCard);
    dateCol->setContentsMargins(14, 12, 14, 12);
    auto *dateHead = new QHBoxLayout;
    dateHead->addWidget(icons::label(QStringLiteral("calendar_month"), 18, AppTheme::color(AppTheme::maroon)));
    dateHead->addWidget(ui::tlabel(QStringLiteral("Date of Birth"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    m_dateBadge = badge();
    m_dateBadge->setObjectName(QStringLiteral("dateBadge"));
    dateHead->addWidget(m_dateBadge);
    dateHead->addStretch(1);
    auto *calendar = makeButton(ButtonKind::Text, QString(), u"calendar_month");
    calendar->setObjectName(QStringLiteral("calendarButton"));
    calendar->setToolTip(QStringLiteral("Pick from Calendar Grid"));
    connect(calendar, &QPushButton::clicked, this, &KundliFormWidget::pickFromCalendar);
    dateHead->addWidget(calendar);
    dateCol->addLayout(dateHead);
    auto *dateInputs = new QHBoxLayout;
    dateInputs->setSpacing(8);
    m_day = field(QStringLiteral("DD"), 2, true);
    m_day->setObjectName(QStringLiteral("dayField"));
    m_month = new QComboBox;
    m_month->setObjectName(QStringLiteral("monthBox"));
    m_month->setMinimumHeight(40);
    // The items go in without text and nameMonths() names them, so the texts are made in one place
    // for the first build and for later changes of language.
    for (int m = 1; m <= 12; ++m) m_month->addItem(QString(), m);
    nameMonths();
    m_year = field(QStringLiteral("YYYY"), 4, true);
    m_year->setObjectName(QStringLiteral("yearField"));
    dateInputs->addWidget(labelled(QStringLiteral("DD (Day)"), m_day), 2);
    dateInputs->addWidget(labelled(QStringLiteral("Month"), m_month), 3);
    dateInputs->addWidget(labelled(QStringLiteral("YYYY (Year)"), m_year), 3);
    dateCol->addLayout(dateInputs);
    // textChanged also fires for setText(), so a date from the calendar or from stored data
    // refreshes the badge without further calls.
    for (QLineEdit *f : {m_day, m_year})
        connect(f, &QLineEdit::textChanged, this, [this] { render(); });
    // Connected only after the items are in: adding the first one moves the index from -1 to 0,
    // and render() would then run before the time badge and the dial exist.
    connect(m_month, &QComboBox::currentIndexChanged, this, [this] { render(); });
    m_timingRow->addWidget(dateCard, 1);

    auto *timeCard = new Card;
    timeCard->fill(AppTheme::color(AppTheme::parchment)).border(AppTheme::color(AppTheme::formChoiceBorder), 1).radius(12);
    auto *timeCol = new QVBoxLayout(timeCard);
    timeCol->setContentsMargins(14, 12, 14, 12);
    auto *timeHead = new QHBoxLayout;
    timeHead->addWidget(icons::label(QStringLiteral("schedule"), 18, AppTheme::color(AppTheme::maroon)));
    timeHead->addWidget(ui::tlabel(QStringLiteral("Time of Birth"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    m_timeBadge = badge();
    m_timeBadge->setObjectName(QStringLiteral("timeBadge"));
    timeHead->addWidget(m_timeBadge);
    timeHead->addStretch(1);
    timeCol->addLayout(timeHead);
    m_dialView = new HourDial;
    timeCol->addWidget(m_dialView);
    // The dial is the state; the view only shows it while render() sets it.
    connect(m_dialView, &HourDial::changed, this, [this](Dial d) {
        m_dial = d;
        render();
    });
    m_timingRow->addWidget(timeCard, 1);
    m_card->addWidget(timing);
}

void KundliFormWidget::buildPlace()
{
    m_card->addWidget(sectionHeader(QStringLiteral("public"), QStringLiteral("3. Location & Ephemeris Coordinates"),
                                    QStringLiteral("Astronomical coordinates are auto-resolved 100% offline via local geodetic engine.")));
    auto *placeRow = new QHBoxLayout;
    placeRow->setSpacing(6);
    m_place = field(ui::tr(QStringLiteral("Type city name...")));
    m_place->setObjectName(QStringLiteral("placeField"));
    // textEdited fires for the user's typing but not for setText(). That lets selectCity(),
    // generate() and loadSavedBirthData() write a place name without wiping its coordinates or
    // starting a search.
    connect(m_place, &QLineEdit::textEdited, this, [this](const QString &t) {
        // New text names no place yet: the old coordinates are not its own.
        m_lat.reset();
        m_lon.reset();
        // Runs before the search so that the tick and the coordinates line of the earlier place go
        // at once.
        render();
        searchCity(t);
    });
    placeRow->addWidget(m_place, 1);
    m_placeState = ui::plainLabel(QString(), {.px = 16, .weight = 700, .color = AppTheme::success});
    m_placeState->setObjectName(QStringLiteral("placeState"));
    // A fixed width keeps the place field from changing size as the mark comes and goes.
    m_placeState->setFixedWidth(22);
    placeRow->addWidget(m_placeState);
    // labelled() takes a widget, so the field and its mark are wrapped in one.
    auto *placeBox = new QWidget;
    placeBox->setLayout(placeRow);
    placeRow->setContentsMargins(0, 0, 0, 0);
    m_card->addWidget(labelled(QStringLiteral("Birth Place (City, State, Country)"), placeBox));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("suggestions"));
    m_list->setMaximumHeight(220);
    m_list->setIconSize(QSize(20, 20));
    // Rows stand in the order of m_suggestions.found(), so the row number is the index into it.
    // The range check covers a click on a row that the current results no longer have.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int i = m_list->row(item);
        if (i >= 0 && i < m_suggestions.found().size())
            selectCity(m_suggestions.found().at(i));
    });
    m_card->addWidget(m_list);
    m_coords = ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::successText, .wrap = true});
    m_coords->setObjectName(QStringLiteral("coordinates"));
    m_card->addWidget(m_coords);
    // The offset of the birth place's clocks at the birth, or one set by hand
    // (a certificate that says otherwise).
    auto *zoneRow = new QHBoxLayout;
    zoneRow->setSpacing(8);
    zoneRow->addWidget(ui::tlabel(QStringLiteral("Zone offset:"), {.px = 13, .weight = 600, .color = AppTheme::maroonText}));
    m_zoneOverride = field(QStringLiteral("+05:30"), 8);
    m_zoneOverride->setObjectName(QStringLiteral("zoneOverride"));
    m_zoneOverride->setFixedWidth(110);
    connect(m_zoneOverride, &QLineEdit::textChanged, this, [this] { render(); });
    zoneRow->addWidget(m_zoneOverride);
    zoneRow->addWidget(ui::tlabel(QStringLiteral("Leave empty for the place's own offset at the birth"),
                                  {.px = 12, .color = AppTheme::textMuted, .wrap = true}),
                       1);
    m_card->addLayout(zoneRow);
}

void KundliFormWidget::buildAyanamsa()
{
    auto *ayanamsaLine = new QHBoxLayout;
    ayanamsaLine->setSpacing(8);
    ayanamsaLine->addWidget(ui::tlabel(QStringLiteral("Ayanamsa:"), {.px = 13, .weight = 600, .color = AppTheme::maroonText}));
    auto *ayanamsaRow = new WrapRow(nullptr, 8);
    ayanamsaLine->addWidget(ayanamsaRow, 1);
    // The code is what m_ayanamsa stores and compares; the label is only shown. The chips work
    // like the gender chips: the English text is kept for translation, and render() decides which
    // one is checked.
    const struct {
        const char *label, *code;
    } ayanamsas[] = {{"NC Lahiri (Standard Vedic)", "1"}, {"KP Newcomb (Krishnamurti)", "2"}, {"BV Raman", "3"}};
    for (const auto &a : ayanamsas) {
        auto *chip = new Chip(ui::tr(QString::fromLatin1(a.label)));
        chip->setProperty("vtEnglish", QString::fromLatin1(a.label));
        chip->colors(choiceColors()).textSize(12, 600);
        chip->setCheckable(true);
        const QString code = QString::fromLatin1(a.code);
        chip->setObjectName(QStringLiteral("ayanamsa") + code);
        connect(chip, &QPushButton::clicked, this, [this, code] { setAyanamsa(code); });
        ayanamsaRow->add(chip);
        m_ayanamsaChips.append({code, chip});
    }
    m_card->addLayout(ayanamsaLine);
}

// Each section appends itself to m_card, so the order of the calls is the order on the page, and
// m_card must exist before the first of them.
void KundliFormWidget::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::gold), 1.2).radius(18);
    outer->addWidget(card);
    m_card = new QVBoxLayout(card);
    m_card->setContentsMargins(22, 22, 22, 22);
    m_card->setSpacing(12);

    QPushButton *importButton = buildImportStrip();

    buildWho();

    buildTiming();

    buildPlace();

    buildAyanamsa();

    // 12. Generate.
    m_generate = new BusyButton(ui::tr(QStringLiteral("Generate Complete Janam Kundli ➔")), u"auto_awesome");
    m_generate->setObjectName(QStringLiteral("generateButton"));
    m_generate->setFixedHeight(54);
    // The returned task is dropped. A QCoro coroutine starts at once and carries on without it,
    // which is why generate() itself must notice when the form is gone.
    connect(m_generate, &QPushButton::clicked, this, [this] { generate(); });
    m_card->addWidget(m_generate);

    // The texts set once above, said again when the language changes while the form is open.
    ui::onLanguageChanged(this, [this, importButton] {
        nameMonths();
        importButton->setText(ui::tr(QStringLiteral("Upload File / Import")));
        m_name->setPlaceholderText(ui::tr(QStringLiteral("Enter full name")));
        m_place->setPlaceholderText(ui::tr(QStringLiteral("Type city name...")));
        for (const auto &[value, chip] : m_genderCards)
            chip->setLabel(ui::tr(chip->property("vtEnglish").toString()));
        for (const auto &[code, chip] : m_ayanamsaChips)
            chip->setLabel(ui::tr(chip->property("vtEnglish").toString()));
        // Says the generate button and the coordinates line in the new language, as both get their
        // translated text there.
        render();
    });
}

// The margins depend on the page's width, so a new size needs a render(). It also gives the rows
// another chance to be fitted if the form had no page around it before.
void KundliFormWidget::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    render();
}

// Brings everything derived from the form's state up to date and may be called as often as needed
// once build() is done. It does not write to the line edits or the month box, so their change
// signals cannot call it back.
void KundliFormWidget::render()
{
    // The page the form stands in, not the window: beside the sidebar it is much narrower.
    QWidget *page = ColumnsFit::pageOf(this);
    const int pageWidth = page != this ? page->width() : window() ? window()->width() : width();
    // A page of 720 gets margins of 22, one of 719 gets 16.
    const bool wide = pageWidth >= kWideForm;
    const int margin = wide ? 22 : 16;
    m_card->setContentsMargins(margin, margin, margin, margin);
    // Date beside time, the import strip's text beside its button: side by
    // side while they fit the page, one under the other when they do not.
    if (page != this && !m_rowsFitted) {
        // render() runs on every keystroke in several fields; the flag keeps each row to a single
        // ColumnsFit. It is set only once a page other than the form itself has been found.
        m_rowsFitted = true;
        for (QBoxLayout *row : {m_timingRow, m_stripRow})
            new ColumnsFit(row, page, kPageMargins + 2 * 22);
    }

    // The box counts from 0 and dates from 1, hence the + 1. While the three inputs make no date,
    // the badge is hidden and emptied.
    const std::optional<DateParts> date = dateOfInputs(m_day->text(), m_month->currentIndex() + 1, m_year->text());
    m_dateBadge->setVisible(bool(date));
    m_dateBadge->setText(date ? dateBadge(*date) : QString());
    m_timeBadge->setText(timeBadge(m_dial));

    m_dialView->setDial(m_dial);

    for (const auto &[value, chip] : m_genderCards) {
        chip->setChecked(value == m_gender);
        // The chosen card's icon is gold like its text.
        chip->setIcon(icons::icon(chip->property("vtIcon").toString(),
                                  AppTheme::color(value == m_gender ? AppTheme::gold : AppTheme::maroon), 16));
    }
    for (const auto &[code, chip] : m_ayanamsaChips)
        chip->setChecked(code == m_ayanamsa);

    // A running search comes first, so its "…" shows even when coordinates are set. The tick means
    // there is a latitude, not merely some text in the field.
    m_placeState->setText(m_suggestions.searching() ? QStringLiteral("…") : m_lat ? QStringLiteral("✓") : QString());
    m_list->setVisible(!m_suggestions.found().isEmpty());
    // The rows are rebuilt only for new results, so a render() caused by another field leaves the
    // list as it is. The count alone would miss a new search with as many hits as the last, say 12
    // after 12; the serial tells those apart.
    if (m_list->count() != m_suggestions.found().size() || m_list->property("serial").toInt() != m_suggestions.serial()) {
        m_list->clear();
        for (const QJsonObject &p : m_suggestions.found()) {
            auto *item = new QListWidgetItem(icons::icon(QStringLiteral("location_on"), AppTheme::color(AppTheme::maroon), 20),
                                             suggestionTitle(p) + QLatin1Char('\n') + suggestionSubtitle(p));
            m_list->addItem(item);
        }
        m_list->setProperty("serial", m_suggestions.serial());
        // As tall as its rows, at most 220.
        const int row = m_list->count() ? m_list->sizeHintForRow(0) : 0;
        // The first row's height stands for all rows. With rows of 40 and a frame of 1, three rows
        // give 120 + 2 + 4 = 126, while twelve would give 486 and are cut to 220, where the list
        // scrolls.
        m_list->setFixedHeight(std::min(220, row * int(m_list->count()) + 2 * m_list->frameWidth() + 4));
    }
    m_coords->setVisible(bool(m_lat));
    m_coords->setText(coordinatesText());

    m_generate->setBusy(m_generating);
    m_generate->setEnabled(!m_generating);
    m_generate->setText(ui::tr(m_generating ? QStringLiteral("Calculating High-Precision Kundli & Vargas...")
                                            : QStringLiteral("Generate Complete Janam Kundli ➔")));
}

// isHidden() tells whether the badge itself was hidden by render(). isVisible() would also be
// false whenever the form is not on screen.
QString KundliFormWidget::dateBadgeText() const { return m_dateBadge->isHidden() ? QString() : m_dateBadge->text(); }
QString KundliFormWidget::timeBadgeText() const { return m_timeBadge->text(); }
QString KundliFormWidget::coordinatesText() const
{
    // Both coordinates are needed. The zone text comes from zoneLine() for the current entry, so
    // it is worked out anew from date, time, place and override; if that is empty, the place's
    // zone name stands in.
    if (!m_lat || !m_lon)
        return QString();
    const QString zone = zoneLine(entry());
    return coordinatesLine(*m_lat, *m_lon, zone.isEmpty() ? m_zoneName : zone,
                           ui::tr(QStringLiteral("Offline Ephemeris Verified")));
}

QComboBox *KundliFormWidget::hourBox() const { return m_dialView->hourBox(); }
QComboBox *KundliFormWidget::minuteBox() const { return m_dialView->minuteBox(); }

// Writes the dial state and lets render() pass it to the view, as a change made in the view does.
void KundliFormWidget::setHalf(bool pm)
{
    m_dial.pm = pm;
    render();
}

// The value is not checked; one that matches no card leaves them all unchecked.
void KundliFormWidget::setGender(const QString &value)
{
    m_gender = value;
    render();
}

void KundliFormWidget::setAyanamsa(const QString &code)
{
    m_ayanamsa = code;
    render();
}

void KundliFormWidget::setBlankStart(bool on)
{
    // Clears only on the change from off to on, so setting it again does not wipe what has been
    // typed since. Turning it off loads nothing by itself; the stored data comes with the next
    // loadSavedBirthData().
    const bool was = m_blankStart;
    m_blankStart = on;
    if (on && !was)
        clearFormToBlank();
}

// A snapshot of the raw texts, untrimmed and unchecked; judging them is left to checkEntry().
Entry KundliFormWidget::entry() const
{
    Entry e;
    e.name = m_name->text();
    e.dayText = m_day->text();
    e.month = m_month->currentIndex() + 1;
    e.yearText = m_year->text();
    e.dial = m_dial;
    e.placeText = m_place->text();
    e.latitude = m_lat;
    e.longitude = m_lon;
    e.zone = m_zone;
    e.zoneName = m_zoneName;
    e.zoneOverride = m_zoneOverride->text();
    e.gender = m_gender;
    return e;
}

// The detail goes in front untranslated, as in “Pune”: followed by the message. The text stays in
// m_lastError after the snackbar is shown.
void KundliFormWidget::err(const QString &english, const QString &detail)
{
    m_lastError = detail.isEmpty() ? ui::tr(english) : detail + QStringLiteral(": ") + ui::tr(english);
    Snackbar::show(this, m_lastError, AppTheme::color(AppTheme::danger), 4000);
}

// Checks the entry, resolves a typed place if that is all that stops it, then awaits the submit
// callback. A second call while one is running returns at once, and a refused entry never reaches
// the busy state.
QCoro::Task<void> KundliFormWidget::generate()
{
    if (m_generating)
        co_return;
    // Taken before the first co_await. The form may be destroyed while the submit runs, and after
    // that no member may be touched.
    auto alive = guard(this);
    // checkEntry() gives one error, and comparing it with msgPlace() is how the place case is
    // recognised. That message must stay the same text on both sides for the lookup to happen.
    Checked checked = checkEntry(entry());
    // A typed place that names exactly one place of the atlas is resolved;
    // any other text is no place.
    if (!checked.submission && checked.error == msgPlace() && !m_place->text().trimmed().isEmpty()) {
        const std::optional<QJsonObject> found = m_places.exactMatch(m_place->text().trimmed());
        if (!found) {
            checked = Checked{std::nullopt, msgChoosePlace(),
                              QStringLiteral("“") + m_place->text().trimmed() + QStringLiteral("”")};
        } else {
            const ResolvedPlace p = placeOfSuggestion(*found);
            m_lat = p.latitude;
            m_lon = p.longitude;
            m_zone = p.zone;
            m_zoneName = p.zoneName;
            const QString display = textOf(found->value(QStringLiteral("display_name")));
            m_place->setText(display.isEmpty() ? p.text : display);
            render();
            // The first result was made without coordinates, so the entry is checked again. It can
            // still be refused, and the error below is then the new one.
            checked = checkEntry(entry());
        }
    }
    if (!checked.submission) {
        err(checked.error, checked.errorDetail);
        co_return;
    }
    m_lastError.clear();
    m_generating = true;
    render();
    QString failure;
    try {
        co_await m_submit(*checked.submission);
    } catch (const std::exception &e) {
        // Only the text is kept here. It is shown after the `alive` check, since the snackbar
        // needs the form.
        failure = QString::fromUtf8(e.what());
    }
    if (!alive)
        co_return;
    m_generating = false;
    render();
    if (!failure.isEmpty()) {
        m_lastError = ui::tr(QStringLiteral("Error:")) + QLatin1Char(' ') + failure;
        Snackbar::show(this, m_lastError, AppTheme::color(AppTheme::danger), 4000);
    }
}

// The text is taken by value because the coroutine goes on after the textEdited signal, whose
// string it came from, has returned.
QCoro::Task<void> KundliFormWidget::searchCity(QString text)
{
    co_await m_suggestions.search(this, m_places, text, 12, [this] { render(); });
}

void KundliFormWidget::selectCity(const QJsonObject &place)
{
    // Everything needed is read from `place` before m_suggestions.clear(), as it may refer to an
    // entry of those very suggestions.
    const ResolvedPlace p = placeOfSuggestion(place);
    m_place->setText(p.text);
    m_lat = p.latitude;
    m_lon = p.longitude;
    m_zone = p.zone;
    m_zoneName = p.zoneName;
    m_suggestions.clear();
    render();
}

void KundliFormWidget::loadSavedBirthData()
{
    if (m_blankStart) {
        clearFormToBlank();
        return;
    }
    ApiService *api = m_services.api;
    const std::optional<QJsonObject> stored = api->getBirthData();
    if (!stored) {
        clearFormToBlank();
        return;
    }
    // A value missing from the stored data leaves its control as it is; only the zone override is
    // written in either case.
    const StoredFill f = fillFromStored(*stored);
    if (!f.name.isEmpty())
        m_name->setText(f.name);
    if (!f.gender.isEmpty())
        m_gender = f.gender;
    if (f.date) {
        m_day->setText(two(f.date->day));
        m_month->setCurrentIndex(f.date->month - 1);
        m_year->setText(QString::number(f.date->year));
    }
    if (f.dial)
        m_dial = *f.dial;
    if (!f.place.isEmpty())
        m_place->setText(f.place);
    if (f.latitude)
        m_lat = f.latitude;
    if (f.longitude)
        m_lon = f.longitude;
    if (f.zone) {
        m_zone = *f.zone;
        m_zoneName = f.zoneName;
    }
    // The override shows an offset only when the stored zone is marked as given, and is emptied
    // otherwise so that an earlier one does not linger. mid(3) drops the first three characters,
    // so a text like "UTC+05:30" goes in as "+05:30".
    m_zoneOverride->setText(f.zone && f.zoneGiven ? birthform::utcOffsetText(*f.zone).mid(3) : QString());
    // Gender, dial and coordinates are plain members without a change signal, so they show only
    // through this call.
    render();
}

// clear() does not emit textEdited, so emptying the place field starts no search. The coordinates
// therefore have to be reset here by hand.
void KundliFormWidget::clearFormToBlank()
{
    for (QLineEdit *f : {m_name, m_place, m_day, m_year, m_zoneOverride})
        f->clear();
    m_lat.reset();
    m_lon.reset();
    m_dial = Dial{};
    m_suggestions.clear();
    render();
}

void KundliFormWidget::pickFromCalendar()
{
    // The calendar opens at the date already typed, or at 1 January 1990 if the inputs make none.
    // It runs from 1900 to today by the services' clock, so no future birth can be picked.
    const std::optional<DateParts> d = dateOfInputs(m_day->text(), m_month->currentIndex() + 1, m_year->text());
    // The picker answers later, when the form may be gone; the QPointer is null by then and the
    // answer is dropped.
    QPointer<KundliFormWidget> self(this);
    pickDateFromCalendar(this, d ? QDate(d->year, d->month, d->day) : QDate(1990, 1, 1), QDate(1900, 1, 1),
                         m_services.clock->now().date(), [self](QDate picked) {
                             if (!self)
                                 return;
                             // No render() is needed: each of the three setters fires the change
                             // signal that calls it, if its value really changes.
                             self->m_day->setText(two(picked.day()));
                             self->m_month->setCurrentIndex(picked.month() - 1);
                             self->m_year->setText(QString::number(picked.year()));
                         });
}

} // namespace vt
