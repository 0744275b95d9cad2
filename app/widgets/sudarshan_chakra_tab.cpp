/*
 * Lays out one chart read from three starting points, the ascendant, the Moon and the Sun, as a
 * wheel with a legend and a table of houses. The constructor fills the page in a single pass:
 * sudarshanView turns the chart into a view value, and the header pills, wheel and table take
 * their data from it. If that view is not valid, a card with its reason takes the place of wheel
 * and table.
 */
#include "widgets/sudarshan_chakra_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/layout_util.h"
#include "widgets/chakra_pieces.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/sudarshan_chakra_tab_model.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

namespace {

// Restyles the label it is given and returns the same pointer, so the call can be nested in
// addWidget. The new sheet replaces the one the label had, so colour and font size have to be
// passed here. The first arg call fills %1 to %3, then px takes %4 and radius %5, whatever their
// order in the text.
QLabel *_boxed(QLabel *l, QRgb fg, QRgb bg, QRgb border, int px, int radius = 8)
{
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: %5px; padding: 2px 8px;"
                                    " font-size: %4px; font-weight: 700; }")
                         .arg(AppTheme::css(fg), AppTheme::css(bg), AppTheme::css(border))
                         .arg(px)
                         .arg(radius));
    // Maximum makes the size hint the widest the label may get, so a pill hugs its text instead of
    // filling the row.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// A cell of the synthesis table: the sign's name over its planets' chips.
QWidget *_tdCell(int sign, const QStringList &planets)
{
    auto *w = new QWidget;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(3);
    l->addWidget(ui::tlabel(signNameOfNumber(sign), {.px = 12, .weight = 600, .color = AppTheme::textDark}));
    if (planets.isEmpty()) {
        l->addWidget(ui::plainLabel(QStringLiteral("-"), {.px = 11, .color = 0xFFBDBDBD}));
        return w;
    }
    auto *chips = new QHBoxLayout;
    chips->setSpacing(3);
    for (const QString &p : planets)
        chips->addWidget(_boxed(ui::plainLabel(sudarshanToken(p)), 0xFFB45309, 0xFFFEF3C7, 0xFFFEF3C7, 10, 4));
    // Takes up the spare width, so the chips stay together on the left.
    chips->addStretch(1);
    l->addLayout(chips);
    return w;
}

} // namespace

SudarshanChakraTab::SudarshanChakraTab(const KundliResult &chart, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sudarshanTab"));
    const SudarshanView v = sudarshanView(chart);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 14, 16, 14}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    auto *head = new Card;
    head->fill(QColor::fromRgba(0xFF280105)).border(AppTheme::color(AppTheme::maroonBanner), 1).radius(12);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(16, 12, 16, 12);
    hl->setSpacing(6);
    auto *ht = new QVBoxLayout;
    ht->addWidget(ui::tlabel(QStringLiteral("Sudarshan Chakra (Parashari Tri-Lagna Synthesis)"), {.px = 16, .weight = 700, .color = 0xFFFFB300, .wrap = true}));
    ht->addWidget(ui::tlabel(QStringLiteral("Aligns Lagna (Physical Body), Chandra (Subconscious Mind), and Surya (Eternal Soul) concentrically to evaluate the unified strength of all 12 houses."),
                             {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(ht, 1);
    // The pills are skipped for an invalid view, whose signs cannot be relied on; the rest of the
    // header is shown either way.
    if (v.valid)
        for (const auto &[label, sign] : {std::pair{"Lagna", v.asc}, std::pair{"Moon", v.moon}, std::pair{"Sun", v.sun}}) {
            auto *pill = ui::plainLabel(QString::fromLatin1(label) + QStringLiteral(": ") + signNameOfNumber(sign));
            pill->setObjectName(QStringLiteral("sudarshanPill_") + QString::fromLatin1(label));
            hl->addWidget(_boxed(pill, 0xFFFFB300, AppTheme::maroon, 0x33FFFFFF, 11));
        }
    col->addWidget(head);

    // Returns before the code that indexes v.occupants by sign, so everything below may rely on a
    // valid view.
    if (!v.valid) {
        auto *empty = new Card;
        empty->setObjectName(QStringLiteral("sudarshanEmpty"));
        empty->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
        auto *el = new QVBoxLayout(empty);
        el->setContentsMargins(24, 24, 24, 24);
        el->addWidget(ui::tlabel(QStringLiteral("No Sudarshan Chakra for this chart"), {.px = 15, .weight = 700, .color = AppTheme::maroonText}));
        el->addWidget(ui::tlabel(v.emptyReason, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
        col->addWidget(empty);
        col->addStretch(1);
        return;
    }

    auto *wheelCard = new Card;
    wheelCard->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *wl = new QVBoxLayout(wheelCard);
    wl->setContentsMargins(14, 14, 14, 14);
    wl->setSpacing(14);
    wl->addWidget(ui::tlabel(QStringLiteral("Sudarshan Chakra Wheel"), {.px = 15, .weight = 700, .color = 0xFF7C2D12}));
    // The view is captured by value because the widget can call the function after this
    // constructor has returned, when the local v is gone.
    auto *wheel = new SceneWidget([v](double side) { return sudarshanScene(v, side); }, 440);
    wheel->setObjectName(QStringLiteral("sudarshanWheel"));
    wheel->setMinimumSize(240, 240);
    wl->addWidget(wheel);
    auto *legend = new QHBoxLayout;
    for (const auto &[fill, border, text] : {std::tuple{0xFFFFF3E0u, 0xFFFFB74Du, "Inner: Lagna (Body)"},
                                             std::tuple{0xFFE1F5FEu, 0xFF81D4FAu, "Middle: Moon (Mind)"},
                                             std::tuple{0xFFFBE9E7u, 0xFFFFAB91u, "Outer: Sun (Soul)"}}) {
        // A stretch before each entry and one after the last share the spare width evenly, which
        // spreads the three entries across the card.
        legend->addStretch(1);
        auto *sw = new QLabel;
        sw->setFixedSize(14, 14);
        sw->setStyleSheet(QStringLiteral("background: %1; border: 1.5px solid %2; border-radius: 3px;").arg(AppTheme::css(fill), AppTheme::css(border)));
        legend->addWidget(sw);
        legend->addSpacing(6);
        legend->addWidget(ui::tlabel(QString::fromLatin1(text), {.px = 11, .weight = 700, .color = AppTheme::textBody}));
    }
    legend->addStretch(1);
    wl->addLayout(legend);
    wl->addStretch(1);

    auto *table = new Card;
    table->setObjectName(QStringLiteral("sudarshanTable"));
    table->fill(Qt::white).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *tl = new QVBoxLayout(table);
    tl->setContentsMargins(0, 0, 0, 8);
    tl->setSpacing(0);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("sudarshanBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // The top corners repeat the card's radius of 14, and the table layout has no top or side
    // margin, so the bar follows the card's rounded edge.
    bar->setStyleSheet(QStringLiteral("#sudarshanBar { background: #380005; border-top-left-radius: 14px; border-top-right-radius: 14px; }"));
    auto *bl = new QHBoxLayout(bar);
    bl->setContentsMargins(14, 10, 14, 10);
    bl->addWidget(ui::tlabel(QStringLiteral("Tri-Bhava House Synthesis Matrix (12 Houses across 3 Concentric Charts)"),
                             {.px = 13, .weight = 700, .color = 0xFFFFB300, .wrap = true}), 1);
    bl->addWidget(ui::tlabel(QStringLiteral("Unified Potency Score"), {.px = 11, .color = AppTheme::white70}));
    tl->addWidget(bar);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The widths add up to 100, so they read as percentages. This array, heads and the column loop
    // below must keep the same length of five.
    const int stretch[] = {14, 22, 22, 22, 20};
    const char *heads[] = {"House", "From Lagna (Body)", "From Moon (Mind)", "From Sun (Soul)", "Combined Potency"};
    // Gives a widget the cell background and bottom line and puts it in the grid. It overwrites
    // the widget's object name and style sheet, so anything with a name or look of its own, like
    // the grade badge, has to sit inside a wrapper. The #sdCell selector keeps the line off the
    // labels within the cell.
    const auto place = [&](QWidget *w, int r, int c, QRgb bg) {
        w->setAttribute(Qt::WA_StyledBackground);
        w->setObjectName(QStringLiteral("sdCell"));
        w->setStyleSheet(QStringLiteral("#sdCell { background: %1; border-bottom: 1px solid %2; }").arg(AppTheme::css(bg), AppTheme::css(AppTheme::divider)));
        grid->addWidget(w, r, c);
    };
    for (int c = 0; c < 5; ++c) {
        auto *h = ui::tlabel(QString::fromLatin1(heads[c]), {.px = 11, .weight = 700, .color = 0xFF6B4A00, .wrap = true});
        h->setContentsMargins(8, 8, 8, 8);
        place(h, 0, c, 0xFFFFF9ED);
        grid->setColumnStretch(c, stretch[c]);
    }
    for (const SudarshanRow &r : v.rows) {
        // The house number doubles as the grid row, with row 0 left to the headings. Odd houses
        // get the tinted background and even ones white.
        const QRgb bg = r.house % 2 ? 0xFFFBF8F2 : 0xFFFFFFFF;
        auto *first = new QWidget;
        auto *fl = new QVBoxLayout(first);
        fl->setContentsMargins(8, 6, 8, 6);
        fl->setSpacing(1);
        fl->addWidget(ui::plainLabel(QStringLiteral("H%1").arg(r.house), {.px = 12, .weight = 700, .color = AppTheme::textDark}));
        fl->addWidget(ui::tlabel(sudarshanHouseNames().value(r.house - 1), {.px = 10, .color = AppTheme::textMuted, .maxLines = 1}));
        place(first, r.house, 0, bg);
        // Signs count from 1 and the occupants from 0, so a lagnaSign of 4 reads occupants[3]. The
        // three columns share that one list and differ just in the sign they look up.
        place(_tdCell(r.lagnaSign, v.occupants[r.lagnaSign - 1]), r.house, 1, bg);
        place(_tdCell(r.moonSign, v.occupants[r.moonSign - 1]), r.house, 2, bg);
        place(_tdCell(r.sunSign, v.occupants[r.sunSign - 1]), r.house, 3, bg);
        auto *gradeCell = new QWidget;
        auto *gl = new QHBoxLayout(gradeCell);
        gl->setContentsMargins(4, 4, 4, 4);
        auto *badge = ui::plainLabel(ui::tr(r.grade) + QStringLiteral(" (%1)").arg(r.count), {.align = Qt::AlignCenter});
        badge->setObjectName(QStringLiteral("sudarshanGrade%1").arg(r.house));
        // Text, fill and border derive from the one grade colour, with alpha values of 25 and 80
        // for the last two. The alignment keeps the badge at its own size in the middle of the
        // cell.
        gl->addWidget(_boxed(badge, r.gradeColor, chakra::withAlpha(r.gradeColor, 25), chakra::withAlpha(r.gradeColor, 80), 11), 0, Qt::AlignCenter);
        place(gradeCell, r.house, 4, bg);
    }
    // The cells were made without a parent; joining the grid to the card's layout hands them to
    // the card, which then owns them.
    tl->addLayout(grid);

    col->addWidget(twoColumns({wheelCard}, 5, {table}, 7));
    col->addStretch(1);
}

} // namespace vt
