/*
 * Builds a page of three tabs over one state object and redraws a tab by making its content anew.
 * Handlers write into m_state and call _changed, which raises that tab's serial; _render then
 * hands the serials to the slots, and a slot with a new serial runs its builder again. The
 * builders read m_state and wire the widgets back to the handlers, which closes the loop. Text
 * typed into a field goes to m_state without a redraw. A dice cast takes two redraws, one when it
 * starts and one when the wait timer fires.
 */
#include "screens/horary/horary_prashna_screen.h"

#include "scenes/ramal_dots_scene.h"
#include "widgets/follow_text.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/chart_workspace_service.h"
#include "services/clock.h"
#include "utils/app_theme.h"
#include "widgets/buttons.h"
#include "widgets/card.h"
#include "widgets/chip.h"
#include "widgets/divider.h"
#include "widgets/header_band.h"
#include "widgets/layout_util.h"
#include "widgets/material_icons.h"
#include "widgets/navigation_stack.h"
#include "widgets/scaffold.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/snackbar.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <algorithm>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

using horary::Tone;

// A page narrower than this, in pixels, allows at most 4 category chips a row; 760 itself counts
// as wide.
constexpr int kCompactBelow = 760;

struct ToneLook {
    QRgb fill, border, text;
};

// Challenging leaves the switch and shares the last return, so a value outside the enum still gets
// a look. Without a default label, compilers can warn when a new Tone has no case.
ToneLook lookOf(Tone t) {
    switch (t) {
    case Tone::Favourable: return {AppTheme::successFill, AppTheme::success, AppTheme::successDeep};
    case Tone::Delayed: return {AppTheme::amberPale, AppTheme::amber, AppTheme::amberText};
    case Tone::Challenging: break;
    }
    return {AppTheme::errorFill, AppTheme::danger, AppTheme::noticeText};
}

// Made without a parent; the layout it is added to gives it one, and with that an owner.
Card *panel() {
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::onPrimary)).border(AppTheme::color(AppTheme::tileBorder)).radius(16);
    c->shadow(QColor::fromRgba(AppTheme::warmShadow), 12, 2);
    return c;
}

// Passing w to the layout makes w its owner. The top margin is 2 less than the others, so the
// default 18 gives 16 above. chipsPerRow counts on the default side margin of 18; change both
// together.
QVBoxLayout *columnOf(QWidget *w, int margin = 18, int spacing = 10) {
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(margin, margin - 2, margin, margin);
    v->setSpacing(spacing);
    return v;
}

QLabel *heading(const QString &text, QRgb color = AppTheme::maroonText, int px = 15) {
    return ui::tlabel(text, {.px = px, .weight = 700, .color = color, .wrap = true});
}

QLabel *body(const QString &text, QRgb color = AppTheme::textBody, int px = 13) {
    return ui::tlabel(text, {.px = px, .color = color, .wrap = true});
}

QLineEdit *field(const QString &hint, const QString &text, const QString &name) {
    auto *e = new QLineEdit(text);
    e->setObjectName(name);
    // The hint is captured by value because the function is called again after this one has
    // returned, at a change of language.
    followHint(e, [hint] { return ui::tr(hint); });
    e->setClearButtonEnabled(true);
    return e;
}

// An icon before a wrapping text, both at the top of the line.
QWidget *iconLine(const QString &icon, QRgb iconColor, QLabel *text) {
    auto [w, h] = bareRow(8);
    h->addWidget(icons::label(icon, 18, AppTheme::color(iconColor)), 0, Qt::AlignTop);
    h->addWidget(text, 1);
    return w;
}

// A square, amber-marked while chosen, tile of the box of 15.
QPushButton *boxTile(int number, bool marked) {
    auto *b = new QPushButton(QString::number(number));
    b->setObjectName(QStringLiteral("box15_%1").arg(number));
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(64, 64);
    b->setProperty("box15", true); // its look: the page's sheet (boxSheet)
    // A style sheet reads this property when the widget is first styled, and changing it later
    // would need a new polish. That does not come up here, since a tap makes all nine tiles anew
    // with the right value.
    b->setProperty("marked", marked);
    return b;
}

// The page's one sheet: the tiles of the box of 15, plain and marked.
QString boxSheet() {
    // The second rule matches one attribute more than the first, so it wins for a marked tile and
    // has to name only what differs. The colours fill %1 to %3 for the plain tile and %4 to %6 for
    // the marked one.
    return QStringLiteral("QPushButton[box15=\"true\"] { border-radius: 10px; font-size: 22px; font-weight: 700; color: %1;"
                          " background: %2; border: 1px solid %3; }"
                          " QPushButton[box15=\"true\"][marked=\"true\"] { color: %4; background: %5; border: 3px solid %6; }")
        .arg(AppTheme::css(AppTheme::maroonText), AppTheme::css(AppTheme::cream), AppTheme::css(AppTheme::goldDeep),
             AppTheme::css(AppTheme::textDark), AppTheme::css(AppTheme::amber), AppTheme::css(AppTheme::onPrimary));
}

} // namespace

HoraryPrashnaScreen::HoraryPrashnaScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_random(QRandomGenerator::global()), m_state(horary::initialState()) {
    setObjectName(QStringLiteral("HoraryPrashnaScreen"));
    // Set on the page, the sheet reaches every descendant, so tiles made by later redraws pick it
    // up without one of their own.
    setStyleSheet(boxSheet());
    // release() gives up the smart pointer's ownership and setParent passes it to the page, which
    // deletes the timer with its other children.
    m_castWait = services.timers->make(kCastDelayMs, true).release();
    m_castWait->setParent(this);
    connect(m_castWait, &Timer::timeout, this, [this] {
        // The figure is drawn when the wait ends, not at the click. casting must be false before
        // _changed, or the rebuilt button would stay disabled with its ring turning.
        m_state.ramal = HoraryService::castRamalDice(*m_random);
        m_state.casting = false;
        _changed(2);
    });
    QVBoxLayout *outer = filledColumn(this, AppTheme::color(AppTheme::hubBg));

    // Top bar: back, emblem, title and subtitle.
    auto *band = new HeaderBand(HeaderBand::Look{});
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(12, 12, 18, 12);
    bl->setSpacing(12);
    auto *back = iconButton(QStringLiteral("arrow_back"), AppTheme::color(AppTheme::white), 24, ui::tr(QStringLiteral("Back")));
    back->setObjectName(QStringLiteral("horaryBack"));
    connect(back, &QToolButton::clicked, this, [this] {
        NavigationStack::backFrom(this);
    });
    bl->addWidget(back, 0, Qt::AlignVCenter);
    auto *emblem = new Card;
    // A radius of 22 is half the fixed 44, which makes the card a circle.
    emblem->fill(AppTheme::color(AppTheme::goldTint)).border(AppTheme::color(AppTheme::gold), 1.2).radius(22);
    emblem->setFixedSize(44, 44);
    auto *el = new QVBoxLayout(emblem);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(icons::label(u"psychology_alt", 26, AppTheme::color(AppTheme::gold)), 0, Qt::AlignCenter);
    bl->addWidget(emblem, 0, Qt::AlignVCenter);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ui::tlabel(QStringLiteral("Horary & Prashna"),
                                 {.px = 20, .weight = 700, .color = AppTheme::onPrimary, .wrap = true}));
    titles->addWidget(ui::tlabel(QStringLiteral("KP 1–249 Horary • Prashna Kundli • Sri Ram Shalaka • Ramal Oracles"),
                                 {.px = 12, .color = AppTheme::goldPale, .wrap = true}));
    bl->addLayout(titles, 1);
    outer->addWidget(band);

    // Tab bar.
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("horaryTabBar"));
    fillBackground(bar, AppTheme::color(AppTheme::maroon));
    auto *tl = new QHBoxLayout(bar);
    tl->setContentsMargins(10, 6, 10, 8);
    tl->setSpacing(8);
    const QString tabTitles[3] = {QStringLiteral("KP & Prashna Horary"), QStringLiteral("Sri Ram Shalaka (15×15)"),
                                  QStringLiteral("Ramal & Box of 15")};
    for (int i = 0; i < 3; ++i) {
        auto *t = new Card;
        t->setObjectName(QStringLiteral("horaryTab%1").arg(i));
        t->clickable();
        auto *l = new QVBoxLayout(t);
        l->setContentsMargins(10, 8, 10, 8);
        l->addWidget(ui::tlabel(tabTitles[i], {.px = 13, .weight = 700, .color = AppTheme::gold, .wrap = true,
                                               .align = Qt::AlignCenter}));
        // i is captured by value; a reference would outlive the loop variable.
        connect(t, &Card::clicked, this, [this, i] { selectTab(i); });
        tl->addWidget(t, 1);
        // Kept because selectTab recolours these cards in place; the tab bar is never rebuilt.
        m_tabButtons[size_t(i)] = t;
    }
    outer->addWidget(bar);

    m_stack = new QStackedWidget;
    for (int i = 0; i < 3; ++i) {
        // The three pages live as long as the screen; only what their slots hold is replaced,
        // which lets a page keep its scroll position. The side margins of 16 and the width of 980
        // are repeated as numbers in chipsPerRow and must change along with it.
        m_pages[size_t(i)] = new ScrollPage({.margins = {16, 16, 16, 28}, .maxContentWidth = 980, .spacing = 14});
        m_pages[size_t(i)]->setObjectName(QStringLiteral("horaryPage%1").arg(i));
        m_stack->addWidget(m_pages[size_t(i)]);
        m_tabParts[size_t(i)] = new PartSlot(m_pages[size_t(i)]->contentWidget());
        m_pages[size_t(i)]->contentLayout()->addWidget(m_tabParts[size_t(i)]);
    }
    outer->addWidget(m_stack, 1);

    // A change of language makes no tab again: the texts say themselves again
    // (translating labels, followText); the chips, wider or narrower, are laid again.
    onLanguageSwitch(this, viewTranslation(), [this, back] { // the service the texts come from
        // The tooltip was set once as finished text, so unlike the labels it has to be translated
        // again here.
        back->setToolTip(ui::tr(QStringLiteral("Back")));
        _layChips();
    });
    // Comes after the stack and the tab cards exist, since selectTab uses both. The _render that
    // follows goes through all three tabs, so switching later builds nothing.
    selectTab(0);
    _render();
}

// Shows another page and repaints the tab cards without touching any serial, so no content is
// rebuilt.
void HoraryPrashnaScreen::selectTab(int index) {
    // m_tabButtons has three entries; an index outside 0 to 2 changes nothing.
    if (index < 0 || index > 2) return;
    m_tab = index;
    m_stack->setCurrentIndex(index);
    // Runs over all three cards rather than the chosen one alone, so the card marked before loses
    // its mark.
    for (int i = 0; i < 3; ++i) {
        const bool on = i == index;
        m_tabButtons[size_t(i)]->fill(AppTheme::color(on ? AppTheme::goldTint : AppTheme::maroon))
            .border(AppTheme::color(on ? AppTheme::gold : AppTheme::pillBorder), on ? 1.5 : 1)
            .radius(10);
        m_tabButtons[size_t(i)]->update();
    }
}

void HoraryPrashnaScreen::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    // Must be set before _layChips, because chipsPerRow reads it for its upper limit.
    m_compact = e->size().width() < kCompactBelow;
    _layChips();
}

// As many category chips a row as fit the page's column (long words in some
// languages make them wide), at most 4 on a compact window and 8 otherwise.
int HoraryPrashnaScreen::chipsPerRow(int screenWidth) const {
    const int most = m_compact ? 4 : 8;
    // Nothing measured yet: answer with the limit and avoid reckoning with a width of zero.
    if (m_widestChip <= 0) return most;
    const int column = std::min(980, screenWidth - 32) - 2 * 18; // the page's margins, the panel's padding
    // A row of n chips has n - 1 gaps of 8, so one gap is added to both sides of the division. For
    // a page 800 wide and a widest chip of 120, the column is 768 - 36 = 732, and 740 / 128 gives
    // 5 chips: they take 632, while six would need 760. The lower bound of 1 keeps a very wide
    // chip, or a tiny window, from giving 0, which _layChips divides by.
    return std::clamp((column + 8) / (m_widestChip + 8), 1, most);
}

// The way to show a change of m_state: the serial is the slot's key, so a change made without this
// call stays unseen until the tab's next redraw. The other two serials stand still and their tabs
// are left alone.
void HoraryPrashnaScreen::_changed(int tab) {
    ++m_serial[size_t(tab)];
    _render();
}

void HoraryPrashnaScreen::_layChips() {
    // There is no grid until the first tab has been built, and a resize may arrive before that.
    if (!m_chipGrid) return;
    // Measured afresh on each call, since translated words change the chips' widths. One width,
    // the widest, is used for all columns.
    m_widestChip = 0;
    for (Chip *chip : std::as_const(m_chips))
        if (chip) m_widestChip = std::max(m_widestChip, chip->sizeHint().width());
    const int perRow = chipsPerRow(width());
    // Most resizes keep the same count, and then the grid is left as it is.
    if (perRow == m_chipsPerRow) return;
    m_chipsPerRow = perRow;
    for (int n = 0; n < m_chips.size(); ++n)
        if (Chip *chip = m_chips[n]) {
            // Each chip is taken out before it goes back in, so the grid never holds it in two
            // cells. With 4 a row, chip 5 (counted from 0) lands in row 1, column 1.
            m_chipGrid->removeWidget(chip);
            m_chipGrid->addWidget(chip, n / perRow, n % perRow);
        }
}

// Each tab is one part, made again only when what it shows changed: a tap in
// one tab leaves the others (and every page's scroll position) as they are.
void HoraryPrashnaScreen::_render() {
    using Build = void (HoraryPrashnaScreen::*)(QVBoxLayout *);
    // The order must match the tab numbers given to _changed: 0 for KP, 1 for Ram Shalaka, 2 for
    // Ramal and the box.
    static constexpr Build builds[3] = {&HoraryPrashnaScreen::_buildKpHoraryTab,
                                        &HoraryPrashnaScreen::_buildRamShalakaTab, &HoraryPrashnaScreen::_buildRamalTab};
    for (int i = 0; i < 3; ++i)
        m_tabParts[size_t(i)]->apply(QString::number(m_serial[size_t(i)]), [this, i](QWidget *parent) {
            // The slot supplies the parent; a builder receives only the column and adds to it, so
            // it need not know where the part is placed.
            auto *part = new QWidget(parent);
            auto *column = new QVBoxLayout(part);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(14);
            (this->*builds[i])(column);
            return part;
        });
}

// ---------------------------------------------------------------- KP tab

// Step 1: category, template and custom question.
QWidget *HoraryPrashnaScreen::_kpQuestionStep() {
    auto *step1 = panel();
    step1->setObjectName(QStringLiteral("kpStep1"));
    auto *s1 = columnOf(step1);
    s1->addWidget(heading(QStringLiteral("Step 1: Choose Question Category & Matter")));
    auto *chips = new QGridLayout;
    chips->setHorizontalSpacing(8);
    chips->setVerticalSpacing(8);
    QList<Chip *> made;
    for (HoraryCategory c : horaryCategories()) {
        // "LostItem" is shown in words: "Lost Item".
        QString words = horaryCategoryLabel(c);
        // Both parts of the pattern only look at the neighbouring letters and consume none, so the
        // replacement inserts a space and loses nothing. A label with a single capital stays as it
        // is.
        words.replace(QRegularExpression(QStringLiteral("(?<=[a-z])(?=[A-Z])")), QStringLiteral(" "));
        auto *chip = followText(new Chip(QString()), [words] { return ui::tr(words); });
        // Uses the label without the added space and untranslated, so the object name is the same
        // in every language.
        chip->setObjectName(QStringLiteral("category_") + horaryCategoryLabel(c));
        chip->setCheckable(true);
        chip->setChecked(c == m_state.category);
        connect(chip, &QPushButton::clicked, this, [this, c, chip] {
            // A click has already toggled a checkable button by the time clicked arrives, so
            // tapping the marked chip unmarks it. Marking it again restores the look, and
            // setChecked sends no clicked of its own. For another category no such repair is
            // needed: the redraw makes every chip from m_state.
            if (c == m_state.category) {
                chip->setChecked(true); // the marked chip stays marked
                return;
            }
            horary::chooseCategory(m_state, c);
            _changed(0);
        });
        made.append(chip);
    }
    // The members now point at the new chips in place of those of the previous build, so that
    // later resizes and language changes lay the ones on screen.
    m_chipGrid = chips;
    m_chips.clear();
    for (Chip *chip : made) m_chips.append(chip);
    // chipsPerRow never gives 0, so this forces _layChips past its early return. Otherwise an
    // unchanged count would leave the new chips out of the grid.
    m_chipsPerRow = 0;
    _layChips();
    s1->addLayout(chips);

    const QList<HoraryQuestion> templates = horary::templatesOf(m_state.category);
    // A category without templates shows neither the list nor the line of houses; the custom field
    // remains.
    if (!templates.isEmpty()) {
        s1->addWidget(ui::tlabel(QStringLiteral("Select Classical Question Template:"),
                                 {.px = 13, .weight = 600, .color = AppTheme::textDark}));
        auto *combo = new QComboBox;
        combo->setObjectName(QStringLiteral("questionTemplate"));
        // Stays 0 when the selected question is not in this list, so the combo box and the houses
        // below it both show the first entry.
        int selected = 0;
        for (int i = 0; i < templates.size(); ++i) {
            combo->addItem(ui::tr(templates[i].question), templates[i].id);
            if (templates[i].id == m_state.selectedQuestion.id) selected = i;
        }
        // Replaces the item texts in place, which keeps the chosen index. templates is copied into
        // the lambda because it runs long after this method ends.
        onLanguageSwitch(combo, viewTranslation(), [combo, templates] {
            for (int i = 0; i < templates.size(); ++i) combo->setItemText(i, ui::tr(templates[i].question));
        });
        combo->setCurrentIndex(selected);
        // activated is sent for a choice by the user, not for setCurrentIndex, so filling the box
        // starts no redraw. The redraw after a choice is what brings the line of houses up to
        // date.
        connect(combo, &QComboBox::activated, this, [this, templates](int i) {
            if (i < 0 || i >= templates.size()) return;
            m_state.selectedQuestion = templates[i];
            _changed(0);
        });
        s1->addWidget(combo);
        const HoraryQuestion &shown = templates[selected];
        auto *bhavas = body(horary::operativeBhavas(shown), AppTheme::amberText, 12);
        bhavas->setObjectName(QStringLiteral("operativeBhavas"));
        s1->addWidget(bhavas);
    }
    auto *custom = field(QStringLiteral("Or type custom question (e.g. Will my business expand in London?)"),
                         m_state.customText, QStringLiteral("customQuestion"));
    // Stored without _changed, since a redraw would replace the very field being typed in. The
    // stored text refills the field when a chip or a template rebuilds the tab.
    connect(custom, &QLineEdit::textChanged, this, [this](const QString &t) { m_state.customText = t; });
    s1->addWidget(custom);
    return step1;
}

// Step 2: technique, KP number and the analyse button.
QWidget *HoraryPrashnaScreen::_kpTechniqueStep() {
    auto *step2 = panel();
    step2->setObjectName(QStringLiteral("kpStep2"));
    auto *s2 = columnOf(step2);
    s2->addWidget(heading(QStringLiteral("Step 2: Choose Prashna Casting Technique")));
    auto *options = new QHBoxLayout;
    options->setSpacing(10);
    // Builds one of the two technique cards. kp is the value of kpTechnique the card stands for,
    // so exactly one of the two is marked at a time.
    const auto option = [this](bool kp, const QString &title, const QString &line, const QString &icon) {
        const bool on = m_state.kpTechnique == kp;
        auto *c = new Card;
        c->setObjectName(kp ? QStringLiteral("techniqueKp") : QStringLiteral("techniqueInstant"));
        c->setProperty("marked", on);
        c->clickable();
        c->fill(AppTheme::color(on ? AppTheme::amberPale : AppTheme::tileFill))
            .border(AppTheme::color(on ? AppTheme::amber : AppTheme::tileBorder), on ? 2 : 1)
            .radius(12);
        auto *v = new QVBoxLayout(c);
        v->setContentsMargins(12, 10, 12, 10);
        v->setSpacing(4);
        v->addWidget(iconLine(on ? QStringLiteral("check_circle") : icon, on ? AppTheme::amber : AppTheme::textMuted,
                              ui::tlabel(title, {.px = 13, .weight = 700, .color = AppTheme::maroonText, .wrap = true})));
        v->addWidget(body(line, AppTheme::textMuted, 12));
        v->addStretch(1);
        // The redraw moves the mark and also makes the number field below appear or vanish.
        connect(c, &Card::clicked, this, [this, kp] {
            m_state.kpTechnique = kp;
            _changed(0);
        });
        return c;
    };
    options->addWidget(option(false, QStringLiteral("Instant Prashna (Current Sky Moment)"),
                              QStringLiteral("Calculates live Ascendant & Moon for right now."), QStringLiteral("schedule")),
                       1);
    options->addWidget(option(true, QStringLiteral("KP Horary Seed Number (1 to 249)"),
                              QStringLiteral("Exact KP sub-division asked to client (1–249)."), QStringLiteral("grid_on")),
                       1);
    s2->addLayout(options);
    // The field is there only for the KP technique. Its text stays in m_state.kpText while hidden
    // and returns with it, and analyzeRequest ignores it as long as the other technique is chosen.
    if (m_state.kpTechnique) {
        s2->addWidget(ui::tlabel(QStringLiteral("Enter KP Number (1 – 249)"),
                                 {.px = 13, .weight = 600, .color = AppTheme::textDark}));
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        auto *kp = field(QStringLiteral("e.g. 108"), m_state.kpText, QStringLiteral("kpNumber"));
        // A hint for on-screen keyboards, not a filter: letters can still be entered, and
        // analyzeRequest decides what becomes of them.
        kp->setInputMethodHints(Qt::ImhDigitsOnly);
        connect(kp, &QLineEdit::textChanged, this, [this](const QString &t) { m_state.kpText = t; });
        row->addWidget(kp, 1);
        auto *random = followText(makeButton(ButtonKind::Secondary, QString(), u"bolt"),
                                  [] { return ui::tr(QStringLiteral("Random 1–249")); });
        random->setObjectName(QStringLiteral("randomKp"));
        connect(random, &QPushButton::clicked, this, [this, kp] {
            // bounded(n) draws from 0 to n - 1, so 1 is added: with 249 rows, 0 becomes 1 and 248
            // becomes 249.
            m_state.kpText = QString::number(m_random->bounded(HoraryService::kKpRows) + 1);
            // The field is updated directly, without a redraw. setText sends textChanged, which
            // stores the same text once more.
            kp->setText(m_state.kpText);
        });
        row->addWidget(random);
        s2->addLayout(row);
    }
    auto *analyse = followText(makeButton(ButtonKind::Primary, QString(), u"auto_awesome"),
                               [] { return ui::tr(QStringLiteral("Calculate & Analyze Prashna Chart")); });
    analyse->setObjectName(QStringLiteral("analyzePrashna"));
    connect(analyse, &QPushButton::clicked, this, [this] { _analyzeHorary(); });
    s2->addWidget(analyse);
    return step2;
}

void HoraryPrashnaScreen::_buildKpHoraryTab(QVBoxLayout *column) {
    column->addWidget(_kpQuestionStep());
    column->addWidget(_kpTechniqueStep());
    // Absent until the first analysis. Choosing another category, template or technique does not
    // clear the verdict, so the card goes on showing the last analysis until the next one replaces
    // it.
    if (m_state.verdict) column->addWidget(_buildVerdictCard(*m_state.verdict));
    column->addStretch(1);
}

// Reads the state as it stands at the click, asks for a request, finds the place and stores the
// verdict. The display follows from the redraw of the first tab.
void HoraryPrashnaScreen::_analyzeHorary() {
    // Read once, so a custom question's id and the moment of the cast share the same time.
    const QDateTime now = m_services.clock->now();
    const auto request = horary::analyzeRequest(m_state, now.toMSecsSinceEpoch());
    // A number out of range ends here: the message is shown, and an earlier verdict stays on the
    // page untouched.
    if (const QString *message = std::get_if<QString>(&request)) {
        Snackbar::show(this, ui::tr(*message), AppTheme::color(AppTheme::toastWarning), kMessageMs);
        return;
    }
    const auto &r = std::get<horary::AnalyzeRequest>(request);
    // Cast for the chart the user has open, else the active birth data, else Kolkata.
    OpenChartTabPtr tab = m_services.workspace ? m_services.workspace->activeTab() : nullptr;
    // Stays empty when there is no API service, and placeFor then goes on to its default place.
    std::optional<QJsonObject> birth;
    if (ApiService *api = m_services.api.existing()) birth = api->getBirthData();
    // The chart is passed as a plain pointer, used only during the call while tab is held here;
    // the answer comes back by value. Both checks are needed, since there may be no tab, or a tab
    // without input.
    const horary::PlaceChoice where = horary::placeFor(tab && tab->input ? tab->input.get() : nullptr, birth);
    // Takes the label and the coordinates from the same PlaceChoice, so the place named on the
    // card is the one the chart was cast for.
    m_state.verdict = HoraryService::analyzePrashna(r.kpNumber, where.label, now, r.question, where.place);
    _changed(0);
}

// The texts come ready from horary::verdictCard; this method arranges them and lets the tone
// choose the colours of frame, badge and percentage. The question is the exception: it is taken
// from the raw verdict so that it can be translated.
QWidget *HoraryPrashnaScreen::_buildVerdictCard(const PrashnaVerdict &verdict) {
    const horary::VerdictCard v = horary::verdictCard(verdict);
    const ToneLook look = lookOf(v.tone);
    auto *card = new Card;
    card->setObjectName(QStringLiteral("verdictCard"));
    card->fill(AppTheme::color(AppTheme::onPrimary)).border(AppTheme::color(look.border), 2).radius(16);
    auto *col = columnOf(card, 18, 12);

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    auto *badge = new Card;
    badge->setObjectName(QStringLiteral("verdictBadge"));
    badge->fill(AppTheme::color(look.fill)).border(AppTheme::color(look.border), 1.2).radius(12);
    auto *bl = new QHBoxLayout(badge);
    bl->setContentsMargins(10, 6, 12, 6);
    bl->setSpacing(6);
    bl->addWidget(icons::label(v.icon, 20, AppTheme::color(look.border)), 0, Qt::AlignTop);
    auto *label = ui::tlabel(v.label, {.px = 14, .weight = 700, .color = look.text, .wrap = true});
    label->setObjectName(QStringLiteral("verdictLabel"));
    bl->addWidget(label, 1);
    top->addWidget(badge, 1);
    auto *success = ui::tlabel(v.success, {.px = 14, .weight = 700, .color = look.text, .align = Qt::AlignRight | Qt::AlignVCenter});
    success->setObjectName(QStringLiteral("verdictSuccess"));
    top->addWidget(success, 0, Qt::AlignVCenter);
    col->addLayout(top);

    // True when no predefined question has the same text. The comparison is by wording, so typing
    // a template's exact words counts as that template and is translated. The quotation marks are
    // added after translation, so the bare question is what gets looked up.
    const bool asked = std::none_of(HoraryService::predefinedQuestions().begin(), HoraryService::predefinedQuestions().end(),
                                    [&](const HoraryQuestion &q) { return q.question == verdict.question; });
    // A question the user typed is shown as typed, never sent for translation.
    auto *question = followText(
        ui::plainLabel(QString(), {.px = 15, .weight = 600, .color = AppTheme::textDark, .italic = true, .wrap = true}),
        [asked, q = verdict.question] { return QLatin1Char('"') + (asked ? q : ui::tr(q)) + QLatin1Char('"'); });
    question->setObjectName(QStringLiteral("verdictQuestion"));
    col->addWidget(question);
    auto *queried = body(v.queried, AppTheme::textMuted, 12);
    queried->setObjectName(QStringLiteral("verdictQueried"));
    col->addWidget(queried);

    auto *pills = new QHBoxLayout;
    pills->setSpacing(10);
    pills->addWidget(_buildSubLordPill(v.ascendant), 1);
    pills->addWidget(_buildSubLordPill(v.moon), 1);
    col->addLayout(pills);

    col->addWidget(heading(QStringLiteral("Astrological Reasoning & Cusp Analysis:"), AppTheme::maroonText, 14));
    auto *reasoning = body(v.reasoning);
    reasoning->setObjectName(QStringLiteral("verdictReasoning"));
    col->addWidget(reasoning);
    // Supporting and obstructing factors share one icon and differ by colour alone. An empty list
    // adds no lines.
    for (const QString &f : v.supporting)
        col->addWidget(iconLine(QStringLiteral("arrow_forward"), AppTheme::success, body(f)));
    for (const QString &f : v.obstructing)
        col->addWidget(iconLine(QStringLiteral("arrow_forward"), AppTheme::amber, body(f)));

    auto *timing = new Card;
    timing->setObjectName(QStringLiteral("verdictTiming"));
    timing->fill(AppTheme::color(AppTheme::highlightFill)).border(AppTheme::color(AppTheme::highlightBorder)).radius(12);
    auto *tl = new QHBoxLayout(timing);
    tl->setContentsMargins(12, 10, 12, 10);
    tl->setSpacing(10);
    tl->addWidget(icons::label(u"hourglass_bottom", 22, AppTheme::color(AppTheme::amberText)), 0, Qt::AlignTop);
    auto *tc = new QVBoxLayout;
    tc->setSpacing(2);
    tc->addWidget(heading(QStringLiteral("Estimated Timing of Fulfillment:"), AppTheme::amberDeep, 13));
    tc->addWidget(body(v.timing, AppTheme::textBody, 13));
    tl->addLayout(tc, 1);
    col->addWidget(timing);
    return card;
}

// Lays out strings that verdictCard has already formatted; ascendant and moon both use it, so the
// two pills look alike.
QWidget *HoraryPrashnaScreen::_buildSubLordPill(const horary::SubLordPill &pill) {
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::goldMist)).border(AppTheme::color(AppTheme::highlightBorder)).radius(12);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(3);
    v->addWidget(ui::tlabel(pill.title, {.px = 12, .weight = 700, .color = AppTheme::amberDeep, .wrap = true}));
    v->addWidget(ui::tlabel(pill.position, {.px = 14, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    v->addWidget(ui::tlabel(pill.starLord, {.px = 12, .color = AppTheme::textBody, .wrap = true}));
    v->addWidget(ui::tlabel(pill.subLord, {.px = 12, .weight = 600, .color = AppTheme::textBody, .wrap = true}));
    return c;
}

// ---------------------------------------------------------------- Ram Shalaka tab

void HoraryPrashnaScreen::_buildRamShalakaTab(QVBoxLayout *column) {
    auto *head = new Card;
    head->gradient(AppTheme::color(AppTheme::maroonBanner), AppTheme::color(AppTheme::maroonNight));
    head->radius(16);
    auto *hl = columnOf(head, 18, 6);
    hl->addWidget(ui::tlabel(QStringLiteral("श्री राम शलाका प्रश्नावली (Sri Ram Shalaka)"),
                             {.px = 18, .weight = 700, .color = AppTheme::gold, .wrap = true, .align = Qt::AlignCenter}));
    hl->addWidget(ui::tlabel(QStringLiteral("This oracle is derived from the Ramcharitmanas of Goswami Tulsidas, whose "
                                            "verses answer a sincere question. Meditate upon Lord Rama, focus sincerely "
                                            "upon your question, and tap any sacred Akshar (letter) on the 15×15 matrix "
                                            "below."),
                             {.px = 12, .color = AppTheme::goldPale, .wrap = true, .align = Qt::AlignCenter}));
    column->addWidget(head);

    // Copied out of the state so that the scene function holds its own value; it is called
    // whenever the grid needs drawing, after this method has returned. Empty means no cell is
    // marked.
    std::optional<std::pair<int, int>> marked;
    if (m_state.shalaka) marked = std::pair{m_state.shalaka->row, m_state.shalaka->column};
    auto *grid = new SceneWidget([marked](double side) { return horary::shalakaGridScene(side, marked); }, 620);
    grid->setObjectName(QStringLiteral("ramShalakaGrid"));
    grid->setCursor(Qt::PointingHandCursor);
    grid->setMinimumHeight(300);
    // The hit test gets the side length that goes with the press, so it follows the grid's size on
    // screen. A press that meets no cell gives an empty result and is ignored.
    grid->setPress([this](QPointF pos, double side) {
        if (const auto cell = horary::shalakaCellAt(pos, side)) _onRamShalakaTap(cell->first, cell->second);
    });
    column->addWidget(grid);

    // The answer appears once a letter has been tapped. r refers into m_state and is used only
    // while building; the labels get their texts from it right away.
    if (const auto &r = m_state.shalaka) {
        // The favourable flag alone decides the colours: green tones for the frame and badge when
        // set, amber ones otherwise.
        const QRgb frame = r->favourable ? AppTheme::success : AppTheme::amber;
        auto *card = new Card;
        card->setObjectName(QStringLiteral("shalakaAnswer"));
        card->setProperty("favourable", r->favourable);
        card->fill(AppTheme::color(AppTheme::onPrimary)).border(AppTheme::color(frame), 2).radius(16);
        auto *col = columnOf(card, 18, 10);
        auto *top = new QHBoxLayout;
        auto *badge = new Card;
        badge->fill(AppTheme::color(r->favourable ? AppTheme::successFill : AppTheme::amberPale))
            .border(AppTheme::color(frame), 1.2)
            .radius(12);
        auto *bl = new QHBoxLayout(badge);
        bl->setContentsMargins(12, 6, 12, 6);
        auto *label = ui::tlabel(r->verdictLabel, {.px = 13, .weight = 700,
                                                   .color = r->favourable ? AppTheme::successDeep : AppTheme::amberText,
                                                   .wrap = true});
        label->setObjectName(QStringLiteral("shalakaVerdict"));
        bl->addWidget(label);
        top->addWidget(badge, 1);
        auto *pos = ui::tlabel(horary::shalakaPosition(*r), {.px = 12, .weight = 600, .color = AppTheme::textMuted,
                                                             .align = Qt::AlignRight | Qt::AlignVCenter});
        pos->setObjectName(QStringLiteral("shalakaPosition"));
        top->addWidget(pos, 0, Qt::AlignVCenter);
        col->addLayout(top);
        auto *verse = ui::tlabel(r->chaupai, {.px = 20, .weight = 700, .color = AppTheme::maroonText, .wrap = true,
                                              .align = Qt::AlignCenter});
        verse->setObjectName(QStringLiteral("shalakaChaupai"));
        col->addWidget(verse);
        col->addWidget(ui::tlabel(r->source, {.px = 13, .color = AppTheme::textMuted, .italic = true, .wrap = true,
                                              .align = Qt::AlignCenter}));
        col->addWidget(new Divider);
        col->addWidget(heading(QStringLiteral("Classical Meaning & Divine Guidance:"), AppTheme::maroonText, 14));
        col->addWidget(body(r->meaning));
        column->addWidget(card);
    }
    column->addStretch(1);
}

// Takes the cell counted from 0. The result carries that row and column with it, so the one redraw
// both marks the cell and shows the answer.
void HoraryPrashnaScreen::_onRamShalakaTap(int row, int column) {
    m_state.shalaka = HoraryService::evaluateRamShalaka(row, column);
    _changed(1);
}

// ---------------------------------------------------------------- Ramal tab

void HoraryPrashnaScreen::_buildRamalTab(QVBoxLayout *column) {
    auto *dice = panel();
    dice->setObjectName(QStringLiteral("ramalCard"));
    auto *dl = columnOf(dice, 18, 10);
    dl->addWidget(heading(QStringLiteral("Ramal Shastra (Classical Geomancy 4-Dice Divination)")));
    dl->addWidget(body(QStringLiteral("Casts the 4 elemental Ramal dice generating binary points representing Fire, "
                                      "Air, Water, and Earth."),
                       AppTheme::textMuted));
    // While casting, the button starts without an icon because the ring below takes that place.
    // casting is captured by value; the change of wording comes with the new button the redraw
    // makes.
    auto *cast = followText(makeButton(ButtonKind::Primary, QString(), m_state.casting ? QStringView() : u"refresh"),
                            [casting = m_state.casting] {
                                return ui::tr(casting ? QStringLiteral("Casting Ramal Dice...")
                                                      : QStringLiteral("Cast Ramal Dice (पासा फेंकें)"));
                            });
    cast->setObjectName(QStringLiteral("castRamal"));
    cast->setEnabled(!m_state.casting);
    if (m_state.casting) {
        // A small turning ring beside the label while the dice roll.
        auto *turn = new QTimer(cast);
        // connect stores a copy of paintRing, so the angle is shared by pointer: the direct call
        // draws at 0 and the first tick carries on at 30. The timer is a child of the button and
        // ends with it when the tab is rebuilt.
        auto angle = std::make_shared<int>(0);
        const auto paintRing = [cast, angle] {
            // Sized in device pixels and then given the ratio, so drawing goes on in units of 18
            // and stays sharp. At a ratio of 2 the pixmap is 36 by 36.
            QPixmap ring(QSize(18, 18) * cast->devicePixelRatioF());
            ring.setDevicePixelRatio(cast->devicePixelRatioF());
            ring.fill(Qt::transparent);
            QPainter p(&ring);
            p.setRenderHint(QPainter::Antialiasing);
            QPen pen(AppTheme::color(AppTheme::onPrimary), 2.2);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            // Angles are in sixteenths of a degree and positive ones run counter-clockwise, so the
            // minus makes the ring turn clockwise. The arc spans 270 degrees, which leaves a
            // quarter open.
            p.drawArc(QRectF(2, 2, 14, 14), -*angle * 16, 270 * 16);
            cast->setIcon(QIcon(ring));
            *angle = (*angle + 30) % 360;
        };
        // Painted once straight away, or the button would have no ring until the first tick.
        paintRing();
        connect(turn, &QTimer::timeout, cast, paintRing);
        // Each tick adds 30 degrees, so a full turn takes 12 ticks, or 720 ms.
        turn->start(60);
    }
    connect(cast, &QPushButton::clicked, this, [this] { _rollRamalDice(); });
    dl->addWidget(cast, 0, Qt::AlignHCenter);
    // A new cast does not clear the old figure, so it stays visible during the wait and is
    // replaced when the timer fires.
    if (const auto &f = m_state.ramal) {
        auto *figure = new Card;
        figure->setObjectName(QStringLiteral("ramalFigure"));
        figure->fill(AppTheme::color(AppTheme::goldMist)).border(AppTheme::color(AppTheme::highlightBorder)).radius(12);
        auto *fl = new QHBoxLayout(figure);
        fl->setContentsMargins(14, 12, 14, 12);
        fl->setSpacing(16);
        // A copy for the scene function, which may draw again later and must not depend on a
        // reference into the state.
        const std::array<int, 4> dots = f->dots;
        auto *pattern = new SceneWidget([dots](double side) { return ramalDotsScene(side, dots); }, 96);
        pattern->setObjectName(QStringLiteral("ramalDots"));
        pattern->setFixedSize(96, 96);
        fl->addWidget(pattern, 0, Qt::AlignTop);
        auto *text = new QVBoxLayout;
        text->setSpacing(4);
        auto *name = heading(f->name, AppTheme::maroonText, 16);
        name->setObjectName(QStringLiteral("ramalName"));
        text->addWidget(name);
        text->addWidget(body(horary::ramalDetails(*f), AppTheme::amberText, 12));
        text->addWidget(body(f->reading));
        fl->addLayout(text, 1);
        dl->addWidget(figure);
    }
    column->addWidget(dice);

    auto *box = panel();
    box->setObjectName(QStringLiteral("boxOf15Card"));
    auto *bl = columnOf(box, 18, 10);
    bl->addWidget(heading(QStringLiteral("Pasavili Box of 15 (पंद्रा का यंत्र — कार्य परीक्षा)")));
    bl->addWidget(body(QStringLiteral("Ancient numerological magic square summing to 15 in all directions. Meditate and "
                                      "select any number from 1 to 9 to examine the outcome of your endeavor."),
                       AppTheme::textMuted));
    auto *square = new QGridLayout;
    square->setSpacing(8);
    const auto &rows = HoraryService::boxOf15Square();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int number = rows[size_t(r)][size_t(c)];
            // An empty optional never equals a number, so no tile is marked before the first
            // choice.
            auto *tile = boxTile(number, m_state.boxNumber == number);
            connect(tile, &QPushButton::clicked, this, [this, number] { _onBoxOf15Tap(number); });
            square->addWidget(tile, r, c);
        }
    auto *squareRow = new QHBoxLayout;
    squareRow->addStretch(1);
    squareRow->addLayout(square);
    squareRow->addStretch(1);
    bl->addLayout(squareRow);
    // The two are set together in _onBoxOf15Tap; both are tested because both are dereferenced
    // below.
    if (m_state.boxNumber && m_state.box) {
        auto *answer = new Card;
        answer->setObjectName(QStringLiteral("boxAnswer"));
        answer->fill(AppTheme::color(AppTheme::highlightFill)).border(AppTheme::color(AppTheme::highlightBorder)).radius(12);
        auto *al = columnOf(answer, 14, 4);
        auto *headline = heading(horary::boxHeadline(*m_state.boxNumber, *m_state.box), AppTheme::amberDeep, 14);
        headline->setObjectName(QStringLiteral("boxHeadline"));
        al->addWidget(headline);
        al->addWidget(body(m_state.box->desc));
        bl->addWidget(answer);
    }
    column->addWidget(box);
    column->addStretch(1);
}

// Starts a cast and leaves the drawing of the figure to the timer's handler in the constructor.
void HoraryPrashnaScreen::_rollRamalDice() {
    // A second call during the wait does nothing, so it neither restarts the timer nor leads to a
    // second draw.
    if (m_state.casting) return;
    m_state.casting = true;
    // Comes after casting is set, so the rebuilt button shows the waiting text and is disabled.
    _changed(2);
    m_castWait->start();
}

void HoraryPrashnaScreen::_onBoxOf15Tap(int number) {
    const auto &table = HoraryService::boxOf15Interpretations();
    // Tested before anything is written: a number without an interpretation keeps the earlier
    // choice, and the number and its text always belong together.
    if (!table.contains(number)) return;
    m_state.boxNumber = number;
    m_state.box = table.value(number);
    _changed(2);
}

} // namespace vt
