/*
 * Builds the whole Sade Sati page once, in the constructor, from the chart and the clock's current
 * moment. A chart without a Moon gets a single centred message. Otherwise sadeSatiView turns the
 * chart and Saturn's present sign into texts, which go into the result badges and the prediction
 * card, between explanatory cards that are the same for every chart. The small helpers make
 * parentless widgets that the layouts adopt. Pills take their background from the one style sheet
 * set on the tab, so a pill's fill and that sheet have to agree.
 */
#include "widgets/layout_util.h"
#include "widgets/modules/sade_sati/sade_sati_tab.h"

#include "services/clock.h"
#include "utils/app_theme.h"
#include "utils/astro_doshas.h"
#include "widgets/card.h"
#include "widgets/modules/sade_sati/sade_sati_tab_model.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vt {

namespace {

// Wrapping is always on, so long paragraphs grow in height instead of forcing the page wider.
QLabel *_text(const QString &t, int px, QRgb color, int weight = 400, bool italic = false)
{
    return ui::tlabel(t, {.px = px, .weight = weight, .color = color, .italic = italic, .wrap = true});
}

// Returns a white card that already holds its title. Callers append through layout()->addWidget,
// which works because the QVBoxLayout is installed on the card here, and the title stays on top.
Card *_card(const QString &title, QRgb titleColor = AppTheme::maroonText)
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(10);
    v->addWidget(_text(title, 16, titleColor, 700));
    return c;
}

// The fill is not painted here. It is stored as a hex text in the pillFill property, and the tab's
// sheet has a matching selector: 0xff112233 becomes "ff112233". The property is set before the
// label is shown because Qt does not restyle a widget by itself when a property changes later.
QLabel *_pill(const QString &text, QRgb fill, QRgb fg)
{
    auto *l = ui::tlabel(text, {.px = 13, .weight = 700, .color = fg});
    l->setProperty("pillFill", QString::number(fill, 16)); // its ground from the tab's sheet
    // Maximum stops the column from stretching the pill, so its coloured ground hugs the text
    // instead of filling the card's width.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

// The tab's one sheet: the pills on each ground they take, and the tradition's note.
QString _sheet()
{
    QString sheet = QStringLiteral("QLabel#traditionNote { background: %1; border-left: 4px solid %2; padding: 8px 10px; }")
                        .arg(AppTheme::css(AppTheme::amberWash), AppTheme::css(AppTheme::amber));
    // This list must contain each fill passed to _pill. A colour left out matches no selector, and
    // its pill then shows without ground, rounding or padding. The hex text is made with the same
    // QString::number call as in _pill, so both sides compare equal.
    for (QRgb fill : {AppTheme::lkBlueFill, AppTheme::lkGreyFill, AppTheme::amberPale, AppTheme::noticeFill, AppTheme::successPale})
        sheet += QStringLiteral(" QLabel[pillFill=\"%1\"] { background: %2; border-radius: 10px; padding: 4px 12px; }")
                     .arg(QString::number(fill, 16), AppTheme::css(fill));
    return sheet;
}

QWidget *_badgeCard(const QString &label, const QString &value, QRgb fill, QRgb fg)
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(12);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(8);
    v->addWidget(_text(label, 12, AppTheme::textMuted, 600));
    auto *p = _pill(value, fill, fg);
    // The name sits on the pill, not on the card, so the value can be found by its label, as in
    // "badge:Moon Sign". Changing a label therefore changes the object name too.
    p->setObjectName(QStringLiteral("badge:") + label);
    v->addWidget(p);
    return c;
}

// Equal stretch factors share the row's width evenly between the two widgets, with 12 between
// them.
QWidget *_pair(QWidget *a, QWidget *b)
{
    auto [w, h] = bareRow(12);
    h->addWidget(a, 1);
    h->addWidget(b, 1);
    return w;
}

// One phase of the cycle: a coloured pill with its name, Saturn's position in bold and the
// description. The fill goes through _pill, so it too must be in the sheet's list.
QWidget *_phaseBox(const QString &phase, const QString &position, const QString &text, QRgb fill, QRgb fg)
{
    auto *c = new Card;
    c->fill(AppTheme::color(AppTheme::cream)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(10);
    auto *v = new QVBoxLayout(c);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(6);
    v->addWidget(_pill(phase, fill, fg));
    v->addWidget(_text(position, 13, AppTheme::textDark, 700));
    v->addWidget(_text(text, 13, AppTheme::textBody));
    return c;
}

QWidget *_bullet(const QString &text)
{
    auto [w, h] = bareRow(4);
    // Aligned to the top so that the bullet stays beside the first line when the text wraps; the
    // text alone takes the stretch and so the remaining width.
    h->addWidget(ui::plainLabel(QStringLiteral("• "), {.px = 13, .weight = 700, .color = AppTheme::maroonText}), 0, Qt::AlignTop);
    h->addWidget(_text(text, 13, AppTheme::textBody), 1);
    return w;
}

} // namespace

// The labels receive finished texts and the view is a local, so the page keeps the result of the
// moment it was built. Neither the chart nor the clock is stored by this constructor.
SadeSatiTab::SadeSatiTab(const KundliResult &chart, const Clock &clock, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("sadeSatiTab"));
    setStyleSheet(_sheet());
    auto *outer = new QVBoxLayout(this);
    // The scroll page brings its own margins, so the outer layout adds none and the page's
    // background reaches the tab's edges.
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage(ScrollPage::Look{.margins = {24, 20, 24, 24}, .maxContentWidth = 1000, .spacing = 14,
                                                 .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *col = page->contentLayout();

    bool hasMoon = false;
    for (const Planet &p : chart.planets)
        hasMoon |= p.name == QLatin1String("Moon");
    // Everything below counts from the Moon, so the page ends here without one and sadeSatiView is
    // not called. The stretches above and below the message share the free height and centre it.
    if (!hasMoon) {
        col->addStretch(1);
        col->addWidget(ui::tlabel(QStringLiteral("Moon position not found. Cannot calculate Sade Sati."),
                                  {.px = 15, .weight = 600, .color = AppTheme::textMuted, .wrap = true,
                                   .align = Qt::AlignCenter}));
        col->addStretch(1);
        return;
    }
    // Saturn's sign at this moment, from the local transit engine.
    const SadeSatiView v = sadeSatiView(chart, AstroDoshas::saturnSignAt(clock.now()));

    col->addWidget(_text(QStringLiteral("Sade Sati Calculator"), 22, AppTheme::maroonText, 700));
    col->addWidget(_text(QStringLiteral("Learn what Sade Sati is, how it is calculated, and see the result from your natal Moon "
                                        "sign."),
                         13, AppTheme::textMuted));

    Card *what = _card(QStringLiteral("What is Sade Sati?"), AppTheme::danger);
    what->layout()->addWidget(_text(
        QStringLiteral("Sade Sati is the important Saturn period calculated from the natal Moon sign. It starts when transit "
                       "Saturn enters the sign immediately before the Moon sign, continues when Saturn transits over the Moon "
                       "sign, and ends when Saturn leaves the sign immediately after the Moon sign."),
        13, AppTheme::textBody));
    what->layout()->addWidget(_text(QStringLiteral("Because Saturn normally stays around 2.5 years in one sign, this full cycle "
                                                   "covers approximately 7.5 years. That is why it is called Sade Sati, meaning "
                                                   "seven and a half years."),
                                    13, AppTheme::textBody));
    auto *note = _text(QStringLiteral("As per Parashara tradition: Saturn gives results according to its transit from Moon, "
                                      "dignity, strength, and dasha. Sade Sati should not be judged only as negative. It is a "
                                      "karmic maturity period teaching discipline, humility, and practical life correction."),
                       13, AppTheme::amberDeep, 400, true);
    // The sheet addresses this label by its object name; without it the note loses its wash, left
    // bar and padding.
    note->setObjectName(QStringLiteral("traditionNote"));
    what->layout()->addWidget(note);
    col->addWidget(what);

    col->addWidget(_text(QStringLiteral("Your Sade Sati Result"), 18, AppTheme::maroonText, 700));
    col->addWidget(_pair(_badgeCard(QStringLiteral("Moon Sign"), v.moonSign, AppTheme::lkBlueFill, AppTheme::lkBlue),
                         _badgeCard(QStringLiteral("Current Saturn"), v.saturnSign, AppTheme::lkGreyFill, AppTheme::slate)));
    // Fill and text colour hang on the same flag, so they always change together: the notice
    // ground with danger text while the period is active, the success pair otherwise. Both fills
    // are in the sheet's list.
    const QRgb statusFill = v.active ? AppTheme::noticeFill : AppTheme::successPale;
    const QRgb statusText = v.active ? AppTheme::danger : AppTheme::successDeep;
    col->addWidget(_pair(_badgeCard(QStringLiteral("From Moon"), v.fromMoonText, AppTheme::amberPale, AppTheme::amberDeep),
                         _badgeCard(QStringLiteral("Status"), v.status, statusFill, statusText)));

    // The chart's own outcome: phase and result come ready from the view, and their object names
    // let them be found apart from the fixed text around them.
    Card *prediction = _card(QStringLiteral("Prediction & Phase"));
    auto *phase = _text(QStringLiteral("Phase: ") + v.phase, 14, AppTheme::textDark, 700);
    phase->setObjectName(QStringLiteral("phaseLine"));
    prediction->layout()->addWidget(phase);
    auto *result = _text(v.result, 13, AppTheme::textBody);
    result->setObjectName(QStringLiteral("resultText"));
    prediction->layout()->addWidget(result);
    col->addWidget(prediction);

    // These three boxes are the same for every chart and do not mark the current phase; that is
    // named in the prediction card above.
    Card *phases = _card(QStringLiteral("Three Phases of Sade Sati"));
    phases->layout()->addWidget(_phaseBox(QStringLiteral("First Phase"), QStringLiteral("Saturn 12th from Moon"),
                                          QStringLiteral("Expenses, sleep, foreign matters, isolation, hidden worries and "
                                                         "spiritual discipline become active."),
                                          AppTheme::amberPale, AppTheme::amberDeep));
    phases->layout()->addWidget(_phaseBox(QStringLiteral("Second Phase"), QStringLiteral("Saturn over Moon"),
                                          QStringLiteral("Mind, emotions, health, confidence, family pressure and major "
                                                         "responsibilities become stronger."),
                                          AppTheme::noticeFill, AppTheme::danger));
    phases->layout()->addWidget(_phaseBox(QStringLiteral("Third Phase"), QStringLiteral("Saturn 2nd from Moon"),
                                          QStringLiteral("Family, speech, savings, food habits and financial stability need "
                                                         "careful handling."),
                                          AppTheme::lkBlueFill, AppTheme::lkBlue));
    col->addWidget(phases);

    Card *effects = _card(QStringLiteral("Common Effects of Sade Sati"));
    for (const char *b : {"Increase in responsibilities and duties.", "Delay in results, but stronger long-term foundation.",
                          "Pressure on mind, emotions and decision-making.", "Need for financial discipline and careful speech.",
                          "Career restructuring, hard work and karmic correction.", "Spiritual growth, detachment and maturity.",
                          "Results become better when Saturn is strong, well-placed, or connected with good dasha."})
        effects->layout()->addWidget(_bullet(QString::fromLatin1(b)));
    col->addWidget(effects);
    // Takes up spare height on a tall window, so the cards stay together at the top instead of
    // being spread out.
    col->addStretch(1);
}

} // namespace vt
