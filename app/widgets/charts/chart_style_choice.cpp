/*
 * Builds the parts that the chart modules share: the row of style buttons, the two-column page
 * with its heading card, and the removal of a replaced widget. In the style row, a click first
 * re-marks the buttons and then calls the owner's function. The constructor and setSelected meet
 * through object names: each chip is named after its style and looked up again by that name. The
 * page hands back its scroll area, left column and row, and the caller fills them.
 */
#include "widgets/scroll_page.h"
#include "widgets/charts/chart_style_choice.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/columns_fit.h"
#include "widgets/chip.h"
#include "widgets/material_icons.h"
#include "widgets/ttext.h"
#include "widgets/ui_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

namespace {

const QStringList &_styles()
{
    static const QStringList styles = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")};
    return styles;
}

QString _shownStyle(const QString &selected)
{
    // "East", in any letter case, becomes "Bengali"; other names pass unchanged. The later
    // comparison is case-sensitive, so a name outside the list leaves no button marked.
    return selected.compare(QLatin1String("East"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Bengali") : selected;
}

} // namespace

ChartStyleChoice::ChartStyleChoice(const QString &selected, std::function<void(const QString &)> choose,
                                   ChartStyleChoiceLook look, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chartStyleChoice"));
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    if (look.withCaption)
        h->addWidget(ui::tlabel(QStringLiteral("Chart Style:"),
                                {.px = 13, .weight = 600, .color = look.onDark ? AppTheme::goldCream : AppTheme::maroonText,
                                 .wrap = true}, // a long caption takes two lines in a narrow page
                                this));
    ChipColors colors;
    if (look.onDark)
        colors = {.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
                  .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::gold),
                  .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::gold)};
    else
        colors = {.fill = AppTheme::color(AppTheme::onPrimary), .text = AppTheme::color(AppTheme::maroonText),
                  .border = AppTheme::color(AppTheme::maroonText), .selectedFill = AppTheme::color(AppTheme::maroon),
                  .selectedText = AppTheme::color(AppTheme::gold), .selectedBorder = AppTheme::color(AppTheme::maroon)};
    // Kept as members because setSelected draws the tick icon anew on each call, long after this
    // local colour set is gone.
    m_tick = colors.text;
    m_tickOn = colors.selectedText;
    for (const QString &style : _styles()) {
        auto *c = new Chip(QString(), QString(), this);
        c->colors(colors).padding(4, 10);
        c->setCheckable(true);
        // setSelected finds the chip by this exact name, so the prefix must stay the same in both
        // places.
        c->setObjectName(QStringLiteral("style:") + style);
        onTranslationsChanged(c, [c, style] { c->setLabel(ui::tr(style)); });
        // The handler copies choose, since the constructor's reference may be gone by the time of
        // a click. An empty function is allowed and leaves just the marking.
        QObject::connect(c, &QPushButton::clicked, this, [this, choose, style] {
            setSelected(style); // marked at once; the owner shows its charts in the new style
            if (choose)
                choose(style);
        });
        h->addWidget(c);
    }
    h->addStretch(1);
    // Comes last, because it looks up the chips made above and uses both tick colours.
    setSelected(selected);
}

void ChartStyleChoice::setSelected(const QString &style)
{
    m_selected = _shownStyle(style);
    for (const QString &s : _styles()) {
        // The lookup is not checked for null: it relies on the constructor having made a direct
        // child chip for each name in the same list.
        auto *c = findChild<Chip *>(QStringLiteral("style:") + s, Qt::FindDirectChildrenOnly);
        const bool on = s == m_selected;
        // A click toggles a checkable button, so pressing the chosen one again would clear it;
        // setting the state of every chip here puts the mark back.
        c->setChecked(on);
        c->textSize(12, on ? 700 : 600);
        // Only the chosen one carries the tick.
        c->setIcon(on ? icons::icon(QStringLiteral("check"), m_tick, m_tickOn, 16) : QIcon());
        c->setIconSize(QSize(16, 16));
    }
}

ChartStyleChoice *makeChartStyleChoice(const QString &selected, std::function<void(const QString &)> choose,
                                       ChartStyleChoiceLook look, QWidget *parent)
{
    return new ChartStyleChoice(selected, std::move(choose), look, parent);
}

ChartModulePage makeChartModulePage()
{
    auto *scroll = new ScrollPage({.margins = {16, 16, 16, 16}, .background = AppTheme::hubBg});
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    scroll->contentLayout()->addLayout(row);
    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("chartModuleColumn"));
    // 440 beside the tables; stacked in a narrower page, as wide as the page.
    left->setMaximumWidth(440);
    left->setProperty("sideBySideWidth", 440);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(12);
    row->addWidget(left, 0, Qt::AlignTop);
    // Side by side while both parts fit the page's width, else stacked, so a
    // narrow window never cuts the right-hand part off.
    new ColumnsFit(row, scroll->viewport(), 16 + 16);
    // The row is returned so that the caller can add the right-hand part after the left column.
    return {scroll, lv, row};
}

QWidget *makeChartModuleHeading(const QString &title, const QString &line, int titlePx)
{
    auto *head = new Card;
    head->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    auto *hv = new QVBoxLayout(head);
    hv->setContentsMargins(16, 14, 16, 14);
    hv->setSpacing(6);
    hv->addWidget(ui::tlabel(title, {.px = titlePx, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    hv->addWidget(ui::tlabel(line, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
    return head;
}

} // namespace vt

namespace vt {
void retireWidget(QWidget *w)
{
    if (!w)
        return;
    w->hide();
    // Without a parent, nothing else will delete the widget, so the deleteLater below is what
    // frees it.
    w->setParent(nullptr);
    w->deleteLater();
}
} // namespace vt
