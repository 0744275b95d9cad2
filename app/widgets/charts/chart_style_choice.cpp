#include "widgets/scroll_page.h"
#include "widgets/charts/chart_style_choice.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/columns_fit.h"
#include "widgets/chip.h"
#include "widgets/ui_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vt {

QWidget *makeChartStyleChoice(const QString &selected, std::function<void(const QString &)> choose,
                              ChartStyleChoiceLook look, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("chartStyleChoice"));
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    if (look.withCaption)
        h->addWidget(ui::tlabel(QStringLiteral("Chart Style:"),
                                {.px = 13, .weight = 600, .color = look.onDark ? AppTheme::goldCream : AppTheme::maroonText,
                                 .wrap = true}, // a long caption takes two lines in a narrow page
                                box));
    const QString current = selected.compare(QLatin1String("East"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Bengali")
                                                                                              : selected;
    ChipColors colors;
    if (look.onDark)
        colors = {.fill = AppTheme::color(AppTheme::whiteWash), .text = AppTheme::color(AppTheme::goldCream),
                  .border = AppTheme::color(AppTheme::goldEdge), .selectedFill = AppTheme::color(AppTheme::gold),
                  .selectedText = AppTheme::color(AppTheme::maroon), .selectedBorder = AppTheme::color(AppTheme::gold)};
    else
        colors = {.fill = AppTheme::color(AppTheme::onPrimary), .text = AppTheme::color(AppTheme::maroonText),
                  .border = AppTheme::color(AppTheme::maroonText), .selectedFill = AppTheme::color(AppTheme::maroon),
                  .selectedText = AppTheme::color(AppTheme::gold), .selectedBorder = AppTheme::color(AppTheme::maroon)};
    for (const QString &style : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        const bool on = style == current;
        auto *c = new Chip(ui::tr(style), on ? QStringLiteral("check") : QString(), box);
        c->colors(colors).textSize(12, on ? 700 : 600).padding(4, 10);
        c->setCheckable(true);
        c->setChecked(on);
        c->setObjectName(QStringLiteral("style:") + style);
        QObject::connect(c, &QPushButton::clicked, box, [choose, style, c, on] {
            c->setChecked(on); // the owner redraws with the new style
            if (choose)
                choose(style);
        });
        h->addWidget(c);
    }
    h->addStretch(1);
    return box;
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
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(12);
    row->addWidget(left, 0, Qt::AlignTop);
    // Side by side while both parts fit the page's width, else stacked, so a
    // narrow window never cuts the right-hand part off.
    new ColumnsFit(row, scroll->viewport(), 16 + 16);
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
    w->setParent(nullptr);
    w->deleteLater();
}
} // namespace vt
