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

// The synthesis table painted as one scene (65 styled cells made most of the
// tab's first frame): the house, the sign and its planets from each of the
// three lagnas, and the combined grade.
scene::Scene _synthesisScene(const SudarshanView &v, double width)
{
    constexpr double kPad = 8, kChipPx = 10;
    constexpr QRgb kHeadFill = AppTheme::sudarshanHeadFill, kHeadInk = AppTheme::sudarshanHeadInk, kChipInk = AppTheme::amberDeep, kChipFill = AppTheme::amberPale,
                   kNone = AppTheme::textMuted;
    const double stretch[] = {14, 22, 22, 22, 20};
    QList<double> x{0};
    for (double s : stretch)
        x << x.last() + width * s / 100;
    const auto room = [&](int c) { return x[c + 1] - x[c] - 2 * kPad; };
    scene::Scene sc;
    double y = 0;
    // Header.
    const char *heads[] = {"House", "From Lagna (Body)", "From Moon (Mind)", "From Sun (Soul)", "Combined Potency"};
    double hh = 0;
    for (int c = 0; c < 5; ++c)
        hh = std::max(hh, panel::wrappedHeight(ui::tr(QString::fromLatin1(heads[c])), room(c), 11, 700));
    hh += 16;
    sc.add(scene::Rect{QRectF(0, 0, width, hh), kHeadFill, 0, 0, 0});
    for (int c = 0; c < 5; ++c)
        panel::addWrapped(sc, ui::tr(QString::fromLatin1(heads[c])), QPointF(x[c] + kPad, 8), room(c), 11, 700, kHeadInk);
    sc.add(scene::Line{QPointF(0, hh), QPointF(width, hh), AppTheme::divider, 1, false, scene::Line::Cap::Flat});
    y = hh;
    const double chipH = panel::lineHeight(kChipPx, 700) + 4;
    // A sign's chips flow in rows across the cell; the height they take.
    const auto chips = [&](scene::Scene *out, const QStringList &planets, double left, double top, double w) {
        double cx = left, cy = top;
        for (const QString &p : planets) {
            const QString t = v.token(p);
            const double cw = panel::textWidth(t, kChipPx, 700) + 12;
            if (cx > left && cx + cw > left + w)
                cx = left, cy += chipH + 3;
            if (out) {
                out->add(scene::Rect{QRectF(cx, cy, cw, chipH), kChipFill, 0, 0, 4});
                out->add(panel::textItem(t, QPointF(cx + cw / 2, cy + chipH / 2), scene::Anchor::Center, kChipPx, 700, kChipInk));
            }
            cx += cw + 3;
        }
        return cy + chipH - top;
    };
    const double signH = panel::lineHeight(12, 600);
    for (const SudarshanRow &r : v.rows) {
        const int signs[] = {r.lagnaSign, r.moonSign, r.sunSign};
        double h = panel::lineHeight(12, 700) + 1 + panel::lineHeight(10, 400);
        for (int i = 0; i < 3; ++i) {
            const QStringList &ps = v.occupants[signs[i] - 1];
            h = std::max(h, signH + 2 + (ps.isEmpty() ? panel::lineHeight(11, 400) : chips(nullptr, ps, 0, 0, room(i + 1))));
        }
        h += 8;
        sc.add(scene::Rect{QRectF(0, y, width, h), r.house % 2 ? AppTheme::sudarshanStripe : AppTheme::white, 0, 0, 0});
        sc.add(panel::textItem(QStringLiteral("H%1").arg(r.house), QPointF(x[0] + kPad, y + 4), scene::Anchor::TopLeft, 12, 700,
                               AppTheme::textDark));
        const QString name = panel::elided(ui::tr(sudarshanHouseNames().value(r.house - 1)), room(0), 10, 400);
        sc.add(panel::textItem(name, QPointF(x[0] + kPad, y + 4 + panel::lineHeight(12, 700) + 1), scene::Anchor::TopLeft, 10, 400,
                               AppTheme::textMuted));
        for (int i = 0; i < 3; ++i) {
            const double left = x[i + 1] + 4, top = y + 4;
            sc.add(panel::textItem(ui::tr(signNameOfNumber(signs[i])), QPointF(left, top), scene::Anchor::TopLeft, 12, 600,
                                   AppTheme::textDark));
            const QStringList &ps = v.occupants[signs[i] - 1];
            if (ps.isEmpty())
                sc.add(panel::textItem(QStringLiteral("-"), QPointF(left, top + signH + 2), scene::Anchor::TopLeft, 11, 400, kNone));
            else
                chips(&sc, ps, left, top + signH + 2, x[i + 2] - x[i + 1] - 8);
        }
        const QString grade = ui::tr(r.grade) + QStringLiteral(" (%1)").arg(r.count);
        // A long grade in a narrow column takes a smaller size and stays inside the table.
        double gpx = 11;
        while (gpx > 8 && panel::textWidth(grade, gpx, 700) + 18 > x[5] - x[4] - 4)
            gpx -= 0.5;
        const double gw = panel::textWidth(grade, gpx, 700) + 18, gh = panel::lineHeight(gpx, 700) + 6;
        const QRectF badge(std::clamp((x[4] + x[5] - gw) / 2, 0.0, std::max(0.0, width - gw - 1)), y + (h - gh) / 2, gw, gh);
        sc.add(scene::Rect{badge, AppTheme::withAlpha(r.gradeColor, 25), AppTheme::withAlpha(r.gradeColor, 80), 1, 8});
        sc.add(panel::textItem(grade, badge.center(), scene::Anchor::Center, gpx, 700, r.gradeColor));
        y += h;
        sc.add(scene::Line{QPointF(0, y), QPointF(width, y), AppTheme::divider, 1, false, scene::Line::Cap::Flat});
    }
    sc.size = QSizeF(width, y + 1);
    return sc;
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
    auto *matrix = new ScenePanel([v](double w) { return _synthesisScene(v, w); });
    matrix->setObjectName(QStringLiteral("sudarshanMatrix"));
    tl->addWidget(matrix);


    QWidget *columns = twoColumns({wheelCard}, 5, {table}, 7);
    col->addWidget(columns);
    new ColumnsFit(static_cast<QBoxLayout *>(columns->layout()), ColumnsFit::pageOf(columns), 16 + 16);
    col->addStretch(1);
}

} // namespace vt
