#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab.h"

#include "widgets/charts/chart_contract.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/chakra_pieces.h"
#include "widgets/scene_panel.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/modules/sudarshan_chakra/sudarshan_chakra_tab_model.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace vt {

namespace {

QLabel *_boxed(QLabel *l, QRgb fg, QRgb bg, QRgb border, int px, int radius = 8)
{
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: %5px; padding: 2px 8px;"
                                    " font-size: %4px; font-weight: 700; }")
                         .arg(AppTheme::css(fg), AppTheme::css(bg), AppTheme::css(border))
                         .arg(px)
                         .arg(radius));
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

} // namespace

SudarshanChakraTab::SudarshanChakraTab(const KundliResult &chart, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sudarshanTab"));
    SudarshanView v = sudarshanView(chart);
    // English keeps the wheel's own tokens; other languages take their chart abbreviations.
    if (const auto labels = chart::interfaceChartLabels()) {
        v.abbreviations = labels->planets;
        v.abbreviations.insert(labels->signs);
        v.abbreviations.insert(QStringLiteral("Ascendant"), labels->ascendant);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 14, 16, 14}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    auto *head = new Card;
    head->fill(QColor::fromRgba(AppTheme::chakraBar)).border(AppTheme::color(AppTheme::maroonBanner), 1).radius(12);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(16, 12, 16, 12);
    hl->setSpacing(6);
    auto *ht = new QVBoxLayout;
    ht->addWidget(ui::tlabel(QStringLiteral("Sudarshan Chakra (Parashari Tri-Lagna Synthesis)"), {.px = 16, .weight = 700, .color = AppTheme::secondary, .wrap = true}));
    ht->addWidget(ui::tlabel(QStringLiteral("Aligns Lagna (Physical Body), Chandra (Subconscious Mind), and Surya (Eternal Soul) concentrically to evaluate the unified strength of all 12 houses."),
                             {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(ht, 1);
    if (v.valid) {
        // The three signs one under the other where the header is narrow.
        auto *pills = new WrapRow(head, 6);
        hl->addWidget(pills);
        for (const auto &[label, sign] : {std::pair{"Lagna", v.asc}, std::pair{"Moon", v.moon}, std::pair{"Sun", v.sun}}) {
            auto *pill = ui::tlabel(QString::fromLatin1(label) + QStringLiteral(": ") + signNameOfNumber(sign));
            pill->setObjectName(QStringLiteral("sudarshanPill_") + QString::fromLatin1(label));
            pills->add(_boxed(pill, AppTheme::secondary, AppTheme::maroon, AppTheme::pillBorder, 11));
        }
    }
    col->addWidget(head);

    if (!v.valid) {
        auto *empty = new Card;
        empty->setObjectName(QStringLiteral("sudarshanEmpty"));
        empty->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
        auto *el = new QVBoxLayout(empty);
        el->setContentsMargins(24, 24, 24, 24);
        el->addWidget(ui::tlabel(QStringLiteral("No Sudarshan Chakra for this chart"), {.px = 15, .weight = 700, .color = AppTheme::maroonText}));
        el->addWidget(ui::tlabel(v.emptyReason, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
        col->addWidget(empty);
        col->addStretch(1);
        return;
    }

    auto *wheelCard = new Card;
    wheelCard->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *wl = new QVBoxLayout(wheelCard);
    wl->setContentsMargins(14, 14, 14, 14);
    wl->setSpacing(14);
    wl->addWidget(ui::tlabel(QStringLiteral("Sudarshan Chakra Wheel"), {.px = 15, .weight = 700, .color = AppTheme::brownDeep}));
    auto *wheel = new SceneWidget([v](double side) { return sudarshanScene(v, side); }, 440);
    wheel->setObjectName(QStringLiteral("sudarshanWheel"));
    wheel->setMinimumSize(240, 240);
    wl->addWidget(wheel);
    auto *legend = new QHBoxLayout;
    for (const auto &[fill, border, text] : {std::tuple{AppTheme::sudarshanLagnaFill, AppTheme::sudarshanLagnaLine, "Inner: Lagna (Body)"},
                                             std::tuple{AppTheme::sudarshanMoonFill, AppTheme::sudarshanMoonLine, "Middle: Moon (Mind)"},
                                             std::tuple{AppTheme::sudarshanSunFill, AppTheme::sudarshanSunLine, "Outer: Sun (Soul)"}}) {
        legend->addStretch(1);
        auto *sw = new QLabel;
        sw->setFixedSize(14, 14);
        sw->setStyleSheet(QStringLiteral("background: %1; border: 1.5px solid %2; border-radius: 3px;").arg(AppTheme::css(fill), AppTheme::css(border)));
        legend->addWidget(sw);
        legend->addSpacing(6);
        // Long names wrap under the wheel rather than widen the page.
        legend->addWidget(ui::tlabel(QString::fromLatin1(text), {.px = 11, .weight = 700, .color = AppTheme::textBody, .wrap = true}));
    }
    legend->addStretch(1);
    wl->addLayout(legend);
    wl->addStretch(1);

    auto *table = new Card;
    table->setObjectName(QStringLiteral("sudarshanTable"));
    table->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *tl = new QVBoxLayout(table);
    tl->setContentsMargins(0, 0, 0, 8);
    tl->setSpacing(0);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("sudarshanBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#sudarshanBar { background: %1; border-top-left-radius: 14px; border-top-right-radius: 14px; }")
                           .arg(AppTheme::css(AppTheme::maroon)));
    auto *bl = new QHBoxLayout(bar);
    bl->setContentsMargins(14, 10, 14, 10);
    bl->addWidget(ui::tlabel(QStringLiteral("Tri-Bhava House Synthesis Matrix (12 Houses across 3 Concentric Charts)"),
                             {.px = 13, .weight = 700, .color = AppTheme::secondary, .wrap = true}), 1);
    bl->addWidget(ui::tlabel(QStringLiteral("Unified Potency Score"), {.px = 11, .color = AppTheme::white70}));
    tl->addWidget(bar);
    SudarshanSynthesisTexts texts;
    for (const char *head : {"House", "From Lagna (Body)", "From Moon (Mind)", "From Sun (Soul)", "Combined Potency"})
        texts.heads << ui::tr(QString::fromLatin1(head));
    for (const QString &name : sudarshanHouseNames())
        texts.houseNames << ui::tr(name);
    for (int sign = 1; sign <= 12; ++sign)
        texts.signNames << ui::tr(signNameOfNumber(sign));
    for (const SudarshanRow &r : v.rows)
        texts.grades.insert(r.grade, ui::tr(r.grade));
    auto *matrix = new ScenePanel([v, texts](double w) { return sudarshanSynthesisScene(v, texts, w); });
    matrix->setObjectName(QStringLiteral("sudarshanMatrix"));
    tl->addWidget(matrix);


    QWidget *columns = twoColumns({wheelCard}, 5, {table}, 7);
    col->addWidget(columns);
    new ColumnsFit(static_cast<QBoxLayout *>(columns->layout()), ColumnsFit::pageOf(columns), 16 + 16);
    col->addStretch(1);
}

} // namespace vt
