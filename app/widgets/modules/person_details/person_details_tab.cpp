/*
 * Builds the page in the constructor, with no later updates of its own: a heading card above a
 * two-column table card, both in a scrolling column. The rows come finished from
 * personDetailsView; the code here only chooses their look and whether a text is translated or
 * shown as typed. Cell colours come from one style sheet on the tab, which finds its cells by the
 * detailCell property.
 */
#include "widgets/modules/person_details/person_details_tab.h"

#include "utils/app_theme.h"
#include "widgets/card.h"
#include "widgets/modules/person_details/person_details_model.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

namespace {

// A person's name is shown as typed; only the fixed heading is translated.
QLabel *_heading(const QString &name, bool fixed)
{
    const ui::TextStyle style{.px = 24, .weight = 700, .color = AppTheme::maroonText, .wrap = true};
    return fixed ? ui::tlabel(name, style) : ui::plainLabel(name, style);
}

} // namespace

PersonDetailsTab::PersonDetailsTab(const KundliResult &chart, const KundliInput &input,
                                   const std::optional<BirthMoment> &birth, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("personDetailsTab"));
    // Chart, input and birth are read only during construction and no reference to them is kept,
    // so they need not outlive it.
    const PersonDetailsView v = personDetailsView(chart, input, birth);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .maxContentWidth = 900, .spacing = 14,
                                 .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    auto *head = new Card;
    head->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    auto *hv = new QVBoxLayout(head);
    hv->setContentsMargins(20, 16, 20, 16);
    // The second argument must be true exactly when personDetailsView put in its fixed heading.
    // Otherwise a person's name would go through translation.
    hv->addWidget(_heading(v.heading, input.name.trimmed().isEmpty()));
    hv->addWidget(ui::tlabel(QStringLiteral("Astronomical coordinates, local time corrections (LMT/GMT), Ishtakaal, and Panchanga parameters."),
                             {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    col->addWidget(head);

    auto *table = new Card;
    table->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(AppTheme::radiusCard);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 8);
    // Without spacing the cell grounds touch and their bottom borders join into unbroken lines
    // across both columns.
    grid->setSpacing(0);
    // A cell's ground ("head", "marked", "even" or "odd") comes from the tab's sheet.
    const auto cell = [](QLabel *l, const char *ground, Qt::Alignment align) {
        l->setAlignment(align | Qt::AlignVCenter);
        l->setContentsMargins(18, 10, 18, 10);
        // The sheet selects on this property, so it is set before the label is first shown.
        // Changing it later would need the style to be applied again.
        l->setProperty("detailCell", QString::fromLatin1(ground));
        return l;
    };
    // The first rule fits a label with the property whatever its value and draws the row line. The
    // labels of the heading card lack the property and stay untouched.
    QString sheet = QStringLiteral("QLabel[detailCell] { border-bottom: 1px solid %1; }").arg(AppTheme::css(AppTheme::divider));
    // A ground name used with cell() needs its pair here, or the cell is left without a background
    // of its own.
    for (const auto &[ground, fill] : {std::pair{"head", AppTheme::maroon}, std::pair{"marked", AppTheme::amberPale},
                                       std::pair{"even", AppTheme::tileFill}, std::pair{"odd", AppTheme::cream}})
        sheet += QStringLiteral(" QLabel[detailCell=\"%1\"] { background: %2; }").arg(QLatin1String(ground), AppTheme::css(fill));
    setStyleSheet(sheet);
    grid->addWidget(cell(ui::tlabel(QStringLiteral("Parameter"), {.px = 13, .weight = 700, .color = AppTheme::onPrimary}),
                         "head", Qt::AlignLeft), 0, 0);
    grid->addWidget(cell(ui::tlabel(QStringLiteral("Value"), {.px = 13, .weight = 700, .color = AppTheme::onPrimary}),
                         "head", Qt::AlignRight), 0, 1);
    for (int i = 0; i < v.rows.size(); ++i) {
        const DetailRow &r = v.rows[i];
        // Emphasis wins over the stripe, but the row still counts in it. Ishtkaal at index 4 is
        // marked, and the next rows go on with odd (5) and even (6).
        const char *fill = r.emphasised ? "marked" : (i % 2 == 0 ? "even" : "odd");
        const QRgb ink = r.emphasised ? AppTheme::maroonText : AppTheme::textDark;
        grid->addWidget(cell(ui::tlabel(r.label, {.px = 13, .weight = r.emphasised ? 700 : 600, .color = ink}),
                             fill, Qt::AlignLeft), i + 1, 0);
        // Verbatim values, such as the place of birth, skip translation. Values wrap, so a long
        // place name grows in height instead of widening the table.
        QLabel *value = r.verbatim ? ui::plainLabel(r.value, {.px = 13, .weight = r.emphasised ? 700 : 400, .color = ink, .wrap = true})
                               : ui::tlabel(r.value, {.px = 13, .weight = r.emphasised ? 700 : 400, .color = ink, .wrap = true});
        // Grid row 0 holds the header, so data row i sits at i + 1.
        grid->addWidget(cell(value, fill, Qt::AlignRight), i + 1, 1);
    }
    // Equal stretch factors share the spare width evenly between the two columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    col->addWidget(table);
    // Takes up the height left over, which keeps the cards at the top of a tall page.
    col->addStretch(1);
}

} // namespace vt
