/*
 * Builds the two findings pages as plain columns of cards inside a scroll page. Each constructor
 * runs its engine on the chart, has the model turn the results into cards or groups, and lays them
 * out in that order. Nothing is stored and there is no update path, so another chart needs a new
 * widget. Colours are picked here from the flags the model sets.
 */
#include "widgets/modules/findings/findings_tabs.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/modules/findings/findings_tabs_model.h"
#include "widgets/rounded_backdrop.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

namespace {

// Fills the owner with a scroll page and returns it, so the caller adds its cards to
// contentLayout(). It installs the owner's layout, so call it once per widget and before anything
// else sets one.
ScrollPage *_page(QWidget *owner)
{
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .maxContentWidth = 960, .spacing = 12,
                                 .background = AppTheme::hubBg});
    outer->addWidget(page);
    return page;
}

// Text and outline share one colour over a transparent fill, so the card shows through.
QLabel *_badge(const QString &text, QRgb color)
{
    auto *b = ui::tlabel(text, {.px = 12, .weight = 600, .color = color});
    setBackdrop(b, {.fill = Qt::transparent, .border = AppTheme::color(color), .radius = 10, .padding = {13, 2, 14, 2}});
    return b;
}

} // namespace

DoshasTab::DoshasTab(const KundliResult &chart, const Clock &clock, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("doshasTab"));
    QVBoxLayout *col = _page(this)->contentLayout();
    for (const DoshaCard &d : doshaCards(AstroDoshas::calculateDoshas(chart, clock))) {
        // One tone colours both the card's border and its badge, so the two cannot disagree.
        const QRgb tone = d.present ? AppTheme::danger : AppTheme::success;
        auto *card = new Card;
        card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(tone), 1.5).radius(AppTheme::radiusCard);
        auto *v = new QVBoxLayout(card);
        v->setContentsMargins(16, 14, 16, 14);
        v->setSpacing(8);
        auto *top = new QHBoxLayout;
        top->addWidget(ui::tlabel(d.name, {.px = 18, .weight = 700, .color = AppTheme::textDark, .wrap = true}), 1);
        top->addWidget(_badge(d.status, tone), 0, Qt::AlignTop);
        v->addLayout(top);
        // Severity has its own colour, separate from the tone: a finding that is present but not
        // "Strong" has a red border and an amber severity line.
        v->addWidget(ui::tlabel(d.severityLine, {.px = 13, .weight = 600,
                                                 .color = d.strongSeverity ? AppTheme::danger : AppTheme::amberText}));
        auto *info = ui::tlabel(d.description, {.px = 13, .color = AppTheme::textBody, .wrap = true});
        setBackdrop(info, {.fill = AppTheme::color(AppTheme::cream), .radius = 8, .padding = {13, 10, 14, 10}});
        v->addWidget(info);
        col->addWidget(card);
    }
    // The stretch takes the spare height, so a short list stays at the top instead of spreading
    // out.
    col->addStretch(1);
}

PredictionsTab::PredictionsTab(const KundliResult &chart, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("predictionsTab"));
    QVBoxLayout *col = _page(this)->contentLayout();
    for (const PredictionGroup &g : predictionGroups(AstroPredictions::generatePredictions(chart))) {
        // The heading sits straight in the column, outside the cards, and its group's cards follow
        // it.
        col->addWidget(ui::tlabel(g.category, {.px = 17, .weight = 700, .color = AppTheme::maroonText}));
        for (const PredictionCard &p : g.cards) {
            auto *card = new Card;
            card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
            auto *v = new QVBoxLayout(card);
            v->setContentsMargins(16, 12, 16, 12);
            v->setSpacing(6);
            v->addWidget(ui::tlabel(p.title, {.px = 14, .weight = 600, .color = AppTheme::primary}));
            v->addWidget(ui::tlabel(p.text, {.px = 13, .color = AppTheme::textBody, .wrap = true}));
            col->addWidget(card);
        }
    }
    col->addStretch(1);
}

} // namespace vt
