/*
 * Shows the relocation dialog and hands its answer back to a waiting coroutine. The selection and
 * its preview are the central state: choosing a suggestion, a chip or custom values updates both,
 * and render then redraws the widgets from them. apply, resetToBirth and cancel each end the
 * dialog through the answered signal, and m_done lets only the first of them through. show places
 * the dialog in an overlay, stores the answer, dismisses the overlay and resumes once it has
 * closed.
 */
#include "widgets/layout_util.h"
#include "widgets/scroll_page.h"
#include "widgets/current_native_location_sheet.h"

#include "services/place_search.h"
#include "utils/app_theme.h"
#include "widgets/async_guard.h"
#include "widgets/bottom_sheet.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/material_icons.h"
#include "widgets/follow_text.h"
#include "widgets/ui_text.h"

#include <QCoroSignal>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

using namespace relocation;

namespace {

// The field is created without a parent; the layout it is later added to gives it one, and with it
// an owner.
QLineEdit *input(const QString &placeholder)
{
    auto *f = new QLineEdit;
    f->setPlaceholderText(placeholder);
    f->setMinimumHeight(38);
    return f;
}

QWidget *captioned(const QString &caption, QWidget *w)
{
    auto [box, col] = bareColumn(3);
    col->addWidget(ui::tlabel(caption, {.px = 12, .weight = 600, .color = AppTheme::inputLabel}));
    col->addWidget(w);
    return box;
}

} // namespace

// Both chart pointers are dereferenced here without a test, so callers must pass non-null ones, as
// show makes sure of. The order counts: the preview needs the selection, and fillCustom and render
// need the widgets that build creates.
CurrentNativeLocationDialog::CurrentNativeLocationDialog(KundliInputPtr in, KundliResultPtr natal,
                                                         std::shared_ptr<PlaceSearch> places, QWidget *parent)
    : QWidget(parent), m_input(std::move(in)), m_natal(std::move(natal)), m_places(std::move(places))
{
    setObjectName(QStringLiteral("CurrentNativeLocationDialog"));
    m_places->init();
    m_sel = selectionOfInput(*m_input);
    m_preview = previewOf(*m_natal, *m_input, m_sel);
    build();
    fillCustom();
    render();
}

void CurrentNativeLocationDialog::buildHeader(QVBoxLayout *col)
{
    auto *head = new QHBoxLayout;
    head->addWidget(icons::label(QStringLiteral("location_on"), 26, AppTheme::color(AppTheme::maroon)), 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(QStringLiteral("Current Native Location"),
                                 {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
    titles->addWidget(ui::tlabel(QStringLiteral("Change place to dynamically shift Lagna, Houses & Vargas (Relocation)"),
                                 {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    head->addLayout(titles, 1);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("closeRelocation"));
    close->setIcon(icons::icon(QStringLiteral("close"), AppTheme::color(AppTheme::textMuted), 20));
    close->setAutoRaise(true);
    // Shares its slot with the Cancel button, so closing by the cross also answers with nothing.
    connect(close, &QToolButton::clicked, this, &CurrentNativeLocationDialog::cancel);
    head->addWidget(close, 0, Qt::AlignTop);
    col->addLayout(head);
}

void CurrentNativeLocationDialog::buildBirthCard(QVBoxLayout *col, const BirthCard &bc)
{
    auto *birth = new Card;
    birth->fill(AppTheme::color(AppTheme::formChoiceFill)).border(AppTheme::color(AppTheme::formChoiceBorder), 1).radius(12);
    auto *birthRow = new QHBoxLayout(birth);
    birthRow->setContentsMargins(12, 10, 12, 10);
    auto *birthText = new QVBoxLayout;
    birthText->setSpacing(2);
    birthText->addWidget(ui::plainLabel(ui::tr(QStringLiteral("Birth Place:")) + QLatin1Char(' ') + bc.place,
                                        {.px = 13, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    // The Lagna text goes through tr as well, because it holds a sign name; the date, time and
    // zone are shown as they are.
    birthText->addWidget(ui::plainLabel(bc.when + QStringLiteral(" · ") + ui::tr(QStringLiteral("Birth Lagna:")) +
                                            QLatin1Char(' ') + ui::tr(bc.lagna),
                                        {.px = 12, .color = AppTheme::textMuted, .wrap = true}));
    birthRow->addLayout(birthText, 1);
    m_reset = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Reset")), u"refresh");
    m_reset->setObjectName(QStringLiteral("resetRelocation"));
    // Reset appears only when the chart is already relocated. Visibility is set once, since the
    // input does not change while the dialog is open.
    m_reset->setVisible(bc.relocated);
    connect(m_reset, &QPushButton::clicked, this, &CurrentNativeLocationDialog::resetToBirth);
    birthRow->addWidget(m_reset);
    col->addWidget(birth);
}

void CurrentNativeLocationDialog::buildSearch(QVBoxLayout *col)
{
    auto *searchRow = new QHBoxLayout;
    m_search = input(QStringLiteral("Type city name (e.g. Mumbai, London, New York, Kolkata...)"));
    m_search->setObjectName(QStringLiteral("relocationSearch"));
    followHint(m_search, [] { return ui::tr(QStringLiteral("Type city name (e.g. Mumbai, London, New York, Kolkata...)")); });
    m_search->setClearButtonEnabled(true);
    // textChanged also fires for the clear button and for setText, which is why select blocks the
    // field's signals. The returned task is dropped: a QCoro task starts at once and runs on
    // without anyone awaiting it.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &t) { search(t); });
    searchRow->addWidget(m_search, 1);
    m_searchState = ui::plainLabel(QString(), {.px = 14, .color = AppTheme::textMuted});
    searchRow->addWidget(m_searchState);
    auto *searchBox = new QWidget;
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchBox->setLayout(searchRow);
    col->addWidget(captioned(QStringLiteral("Search Current Native Location / City"), searchBox));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("relocationResults"));
    m_list->setMaximumHeight(200);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The row is the index into the suggestions, as render adds the items in that order. The
        // item must not be used after selectPlace, which leads to render clearing the list and
        // deleting it.
        const int i = m_list->row(item);
        if (i >= 0 && i < m_suggestions.found().size())
            selectPlace(m_suggestions.found().at(i));
    });
    col->addWidget(m_list);
}

void CurrentNativeLocationDialog::buildQuickChips(QVBoxLayout *col)
{
    col->addWidget(ui::tlabel(QStringLiteral("Quick Select Cities:"), {.px = 12, .weight = 600, .color = AppTheme::maroonText}));
    auto *chips = new QWidget;
    auto *grid = new QGridLayout(chips);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    for (int i = 0; i < quickPlaces().size(); ++i) {
        const QuickPlace &p = quickPlaces()[i];
        auto *chip = new Chip(ui::tr(p.city));
        chip->setObjectName(QStringLiteral("quick_") + p.city);
        chip->setCheckable(true);
        ChipColors c;
        c.fill = AppTheme::color(AppTheme::formChoiceFill);
        c.border = AppTheme::color(AppTheme::formChoiceBorder);
        chip->colors(c);
        // The click toggles the checkable chip by itself, but select ends in render, which sets
        // the checked state again from the selection. Clicking a lit chip therefore leaves it lit.
        connect(chip, &QPushButton::clicked, this, [this, i] { select(quickPlaces()[i].selection()); });
        // Four chips to a row: index 5, London, lands in row 1, column 1.
        grid->addWidget(chip, i / 4, i % 4);
        // The position in m_chips must equal the index in quickPlaces, because render pairs the
        // two by index.
        m_chips.append(chip);
    }
    col->addWidget(chips);
}

void CurrentNativeLocationDialog::buildCustom(QVBoxLayout *col)
{
    // Starts without text; render writes the show or hide wording to match m_customShown.
    m_customLink = makeButton(ButtonKind::Link, QString());
    m_customLink->setObjectName(QStringLiteral("customToggle"));
    connect(m_customLink, &QPushButton::clicked, this, [this] { setCustomPanelShown(!m_customShown); });
    col->addWidget(m_customLink, 0, Qt::AlignLeft);
    m_customPanel = new QWidget;
    auto *customCol = new QVBoxLayout(m_customPanel);
    customCol->setContentsMargins(0, 0, 0, 0);
    // This order of name, latitude, longitude and zone is shared by m_custom, fillCustom and
    // applyCustomFields; a change here has to be made there too.
    const char *captions[] = {"Location Name", "Latitude", "Longitude", "TZ (hrs)"};
    for (int i = 0; i < 4; ++i) {
        m_custom[i] = input(QString());
        m_custom[i]->setObjectName(QStringLiteral("custom%1").arg(i));
        // The hint steers on-screen keyboards and rejects nothing, so the texts still have to be
        // parsed on commit.
        if (i > 0)
            m_custom[i]->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // Taken when committed (Enter, leaving the field, Apply), never per
        // keystroke: "9" on the way to "91" is no place.
        connect(m_custom[i], &QLineEdit::editingFinished, this, [this] { applyCustomFields(); });
        // textEdited comes from the user's typing and not from setText, so fillCustom does not set
        // this off. The first edit after a refusal removes the message.
        connect(m_custom[i], &QLineEdit::textEdited, this, [this] {
            // Without this test each keystroke would redraw the whole dialog, suggestion list
            // included.
            if (!m_customProblem.isEmpty()) {
                m_customProblem.clear();
                render();
            }
        });
    }
    customCol->addWidget(captioned(QString::fromLatin1(captions[0]), m_custom[0]));
    auto *numbers = new QHBoxLayout;
    for (int i = 1; i < 4; ++i)
        numbers->addWidget(captioned(QString::fromLatin1(captions[i]), m_custom[i]), 1);
    customCol->addLayout(numbers);
    m_customError = ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::danger, .wrap = true});
    m_customError->setObjectName(QStringLiteral("customError"));
    customCol->addWidget(m_customError);
    col->addWidget(m_customPanel);
}

void CurrentNativeLocationDialog::buildPreview(QVBoxLayout *col)
{
    auto *preview = new Card;
    preview->gradient(AppTheme::color(AppTheme::maroon), AppTheme::color(AppTheme::maroonDeep)).radius(14);
    auto *pcol = new QVBoxLayout(preview);
    pcol->setContentsMargins(14, 12, 14, 12);
    pcol->setSpacing(6);
    auto *ptitle = new QHBoxLayout;
    ptitle->addWidget(ui::tlabel(QStringLiteral("Live Relocated Chart Preview"),
                                 {.px = 14, .weight = 700, .color = AppTheme::gold}));
    ptitle->addStretch(1);
    m_previewCoords = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::white85});
    ptitle->addWidget(m_previewCoords);
    pcol->addLayout(ptitle);
    m_previewPlace = ui::plainLabel(QString(), {.px = 13, .weight = 600, .color = AppTheme::onPrimary, .wrap = true});
    pcol->addWidget(m_previewPlace);
    auto *badgeRow = new QGridLayout;
    badgeRow->setSpacing(6);
    for (int i = 0; i < 4; ++i) {
        // The four badges fill a two by two grid, D1 and D9 above D10 and D60, and stay empty
        // until render.
        m_badges[i] = ui::plainLabel(QString(), {.px = 12, .weight = 600, .color = AppTheme::onPrimary});
        m_badges[i]->setObjectName(QStringLiteral("previewBadge%1").arg(i));
        badgeRow->addWidget(m_badges[i], i / 2, i % 2);
    }
    pcol->addLayout(badgeRow);
    m_clock = ui::plainLabel(QString(), {.px = 12, .color = AppTheme::white85, .wrap = true});
    m_clock->setObjectName(QStringLiteral("previewClock"));
    pcol->addWidget(m_clock);
    col->addWidget(preview);
}

// Goes into the card's own column and not the scrolled one, so the buttons stay in view while the
// content scrolls.
void CurrentNativeLocationDialog::buildFooter(QVBoxLayout *cardCol, bool relocated)
{
    auto *footer = new QHBoxLayout;
    m_birthPlace = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Birth Place")), u"home");
    m_birthPlace->setObjectName(QStringLiteral("birthPlaceButton"));
    m_birthPlace->setVisible(relocated);
    // Does the same as Reset on the birth card and is shown under the same condition.
    connect(m_birthPlace, &QPushButton::clicked, this, &CurrentNativeLocationDialog::resetToBirth);
    footer->addWidget(m_birthPlace);
    footer->addStretch(1);
    QPushButton *cancelButton = makeButton(ButtonKind::Text, ui::tr(QStringLiteral("Cancel")));
    cancelButton->setObjectName(QStringLiteral("cancelRelocation"));
    connect(cancelButton, &QPushButton::clicked, this, &CurrentNativeLocationDialog::cancel);
    footer->addWidget(cancelButton);
    QPushButton *applyButton = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Apply Current Location")), u"check");
    applyButton->setObjectName(QStringLiteral("applyRelocation"));
    connect(applyButton, &QPushButton::clicked, this, &CurrentNativeLocationDialog::apply);
    footer->addWidget(applyButton);
    cardCol->addLayout(footer);
    footer->setContentsMargins(16, 8, 16, 14);
}

void CurrentNativeLocationDialog::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::goldDeep), 1.2).radius(18);
    outer->addWidget(card);
    auto *cardCol = new QVBoxLayout(card);
    cardCol->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new ScrollPage({.margins = {20, 16, 20, 16}, .spacing = 10});
    QVBoxLayout *col = scroll->contentLayout();
    cardCol->addWidget(scroll);

    buildHeader(col);

    // Built once, as it depends on the input and the natal chart and not on the selection; render
    // leaves the birth card alone.
    const BirthCard bc = birthCard(*m_input, *m_natal);
    buildBirthCard(col, bc);

    buildSearch(col);

    buildQuickChips(col);

    buildCustom(col);

    buildPreview(col);
    // Takes up the spare height, so the parts stay together at the top when the page is taller
    // than its content.
    col->addStretch(1);

    buildFooter(cardCol, bc.relocated);
}

// The qualified name is needed: inside the class, plain previewView would find this member and
// hide the free function.
PreviewView CurrentNativeLocationDialog::previewView() const { return relocation::previewView(m_preview, *m_natal, m_sel); }

// Redraws from the members and changes none of them, so each method that alters the selection, the
// preview, the custom state or the suggestions calls it last.
void CurrentNativeLocationDialog::render()
{
    const PreviewView v = previewView();
    m_previewCoords->setText(v.coordinates);
    m_previewPlace->setText(v.place);
    const QString labels[] = {QStringLiteral("New D1 Lagna"), QStringLiteral("D9 Lagna"), QStringLiteral("D10 Lagna"),
                              QStringLiteral("D60 Lagna")};
    // Runs parallel to labels and m_badges; the three must keep the same order.
    const QString values[] = {v.d1, v.d9, v.d10, v.d60};
    for (int i = 0; i < 4; ++i) {
        // Whole, so the sign in the value is translated along with the label.
        m_badges[i]->setText(ui::tr(labels[i] + QStringLiteral(": ") + values[i]));
        // Only the D1 badge can light up, and only when the Lagna has changed its sign.
        const bool lit = i == 0 && v.lagnaMoved;
        m_badges[i]->setProperty("highlighted", lit);
        ui::setBox(m_badges[i], {.fill = lit ? AppTheme::gold : AppTheme::pillFill, .ink = lit ? AppTheme::maroon : AppTheme::onPrimary, .radius = 8, .padding = QStringLiteral("4px 8px")});
    }
    m_clock->setText(ui::tr(QStringLiteral("Local Clock at Place:")) + QLatin1Char(' ') + v.clock);
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setChecked(chipLit(m_sel, quickPlaces()[i]));
    m_customPanel->setVisible(m_customShown);
    m_customError->setText(m_customProblem); // carries the typed value: shown as it stands
    m_customError->setVisible(!m_customProblem.isEmpty());
    m_customLink->setText(ui::tr(m_customShown ? QStringLiteral("Hide Custom Coordinates")
                                               : QStringLiteral("Enter Custom Latitude / Longitude / Timezone")));
    m_searchState->setText(m_suggestions.searching() ? QStringLiteral("…") : QString());
    m_list->setVisible(!m_suggestions.found().isEmpty());
    // The list is rebuilt from scratch on each redraw, in the order of the suggestions, which the
    // click handler relies on to find the chosen one.
    m_list->clear();
    for (const QJsonObject &p : m_suggestions.found()) {
        const Selection s = selectionOfPlace(p);
        m_list->addItem(s.place + QLatin1Char('\n') + QString::number(s.latitude, 'f', 2) + QStringLiteral("°, ") +
                        QString::number(s.longitude, 'f', 2) + QStringLiteral("° · ") + s.zoneName);
    }
}

void CurrentNativeLocationDialog::fillCustom()
{
    m_customProblem.clear(); // the fields hold the selection again
    const CustomTexts t = customTextsOf(m_sel);
    // setText emits neither textEdited nor editingFinished, so filling the fields does not commit
    // them.
    m_custom[0]->setText(t.name);
    m_custom[1]->setText(t.latitude);
    m_custom[2]->setText(t.longitude);
    m_custom[3]->setText(t.zone);
}

void CurrentNativeLocationDialog::select(const Selection &s)
{
    m_sel = s;
    // Drops the suggestions, so the result list is hidden at the next redraw.
    m_suggestions.clear();
    {
        // Without the block, setText would emit textChanged and start a new search for the place
        // just chosen. The braces end it right after that one call.
        const QSignalBlocker block(m_search);
        m_search->setText(s.place);
    }
    fillCustom();
    // Has to follow the new m_sel and come before render, which shows selection and preview side
    // by side.
    m_preview = previewOf(*m_natal, *m_input, m_sel);
    render();
}

// The map is turned into a Selection before select clears the suggestions, so a reference into
// that list may be passed in.
void CurrentNativeLocationDialog::selectPlace(const QJsonObject &place) { select(selectionOfPlace(place)); }

// The text is taken by value because the coroutine suspends: a reference to the caller's string
// could dangle by the time it resumes.
QCoro::Task<void> CurrentNativeLocationDialog::search(QString text)
{
    const std::shared_ptr<PlaceSearch> places = m_places; // the dialog may close while it searches
    // The last callback tells whether the dialog is still waiting for its answer; it turns false
    // once m_done is set.
    co_await m_suggestions.search(this, *places, text, 10, [this] { render(); }, [this] { return !m_done; });
}

void CurrentNativeLocationDialog::setCustomPanelShown(bool shown)
{
    m_customShown = shown;
    render();
}

bool CurrentNativeLocationDialog::applyCustomFields()
{
    const CustomTexts texts{m_custom[0]->text(), m_custom[1]->text(), m_custom[2]->text(), m_custom[3]->text()};
    // This is more than a shortcut. Committing untouched fields would cut the coordinates to four
    // decimals and mark the zone as typed, so the offset at the birth instant would no longer be
    // looked up. It also absorbs a second editingFinished after a commit, for example Enter
    // followed by leaving the field.
    if (texts == customTextsOf(m_sel))
        return true; // nothing edited since the fields were filled
    const CustomCommit c = commitCustom(m_sel, texts);
    // Empty on success, which removes an earlier message. On a refusal the selection and the
    // preview stay as they were, and so do the typed texts.
    m_customProblem = c.error;
    if (c.selection) {
        m_sel = *c.selection;
        m_preview = previewOf(*m_natal, *m_input, m_sel);
        // Writes the values back in their usual form, a latitude of "19.1" as "19.1000", so the
        // next comparison with customTextsOf finds nothing edited.
        fillCustom();
    }
    render();
    return c.selection.has_value();
}

void CurrentNativeLocationDialog::apply()
{
    if (m_done)
        return;
    // Custom values typed but not yet taken are taken now, or refused with their message.
    if (m_customShown && !applyCustomFields())
        return;
    // Set before the signal, because the connected slot runs inside emit and dismisses the
    // overlay; a second click or call from there finds the dialog finished.
    m_done = true;
    // Built anew from the selection instead of sending m_preview, since applied answers the natal
    // chart when the selection is the birth place.
    emit answered(applied(*m_natal, *m_input, m_sel));
}

void CurrentNativeLocationDialog::resetToBirth()
{
    if (m_done)
        return;
    m_done = true;
    // The current selection and any uncommitted custom texts are ignored.
    emit answered(reset(*m_natal, *m_input));
}

void CurrentNativeLocationDialog::cancel()
{
    if (m_done)
        return;
    m_done = true;
    // An empty optional stands for no change, the same result as closing the overlay without an
    // answer.
    emit answered(std::nullopt);
}

QCoro::Task<std::optional<RelocatedChartBundle>> CurrentNativeLocationDialog::show(QWidget *anchor, KundliInputPtr input,
                                                                                   KundliResultPtr natal,
                                                                                   std::shared_ptr<PlaceSearch> places)
{
    // Without one of these there is nothing to show, and the caller gets the same answer as for a
    // cancel.
    if (!anchor || !input || !natal || !places)
        co_return std::nullopt;
    auto *dialog = new CurrentNativeLocationDialog(input, natal, places);
    ModalOverlay *overlay = showDialog(anchor, dialog, [](QSize win, QSize) {
        // The width alone picks the margin, which then applies to the height too. A 1000 by 700
        // window gives a margin of 24, a size of 620 by 652 and a corner at 190, 24; one 500 wide
        // gives a margin of 8 and a width of 484.
        const int margin = win.width() < 600 ? 8 : 24;
        const int w = std::min(620, win.width() - 2 * margin);
        const int h = std::min(740, win.height() - 2 * margin);
        return QRect((win.width() - w) / 2, (win.height() - h) / 2, w, h);
    });
    // Shared between this coroutine and the slot below, so the value lives as long as either still
    // holds it. It starts empty, which is the result when the overlay closes unanswered.
    auto answer = std::make_shared<std::optional<RelocatedChartBundle>>();
    QObject::connect(dialog, &CurrentNativeLocationDialog::answered, overlay,
                     [overlay, answer](std::optional<RelocatedChartBundle> b) {
                         *answer = std::move(b);
                         // Comes after the answer is stored, because the closing of the overlay is
                         // what resumes the coroutine that reads it.
                         overlay->dismiss();
                     });
    co_await qCoro(overlay, &ModalOverlay::closed);
    co_return *answer;
}

} // namespace vt
