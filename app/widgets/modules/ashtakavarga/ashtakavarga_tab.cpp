/*
 * Shows a chart's Ashtakavarga as seven slots down a scrolling page. The setters and resizeEvent()
 * store what changed and call render(), which takes the figures from view(), worked out once for
 * each chart, and applies every slot with a key naming what forces a rebuild. The build functions
 * create widgets and remember them in members; the render functions then put texts, colours and
 * chart settings on them, so each must run after its builder. House, planet and style changes
 * mostly take this second, cheaper way.
 */
#include "widgets/modules/ashtakavarga/ashtakavarga_tab.h"

#include "services/strengths_i18n.h"
#include "services/translation_service.h"
#include "scenes/av_matrix_scene.h"
#include "utils/app_theme.h"
#include "widgets/modules/ashtakavarga/ashtakavarga_tab_model.h"
#include "widgets/charts/ashtakvarga_chart.h"
#include "widgets/card.h"
#include "widgets/chakra_pieces.h"
#include "widgets/layout_util.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"
#include "widgets/rounded_backdrop.h"
#include "widgets/scene_panel.h"
#include "widgets/share_bar.h"
#include "widgets/page_paint.h"
#include "widgets/scroll_page.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace vt {

namespace {

QVBoxLayout *_vbox(QWidget *w, int margin = 16, int spacing = 10)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(spacing);
    return l;
}

// A rounded tag; `fixed` texts are translated, values are shown as they are.
QLabel *_pill(const QString &text, QRgb fg, QRgb bg, QRgb border = 0, int px = 11, bool fixed = false)
{
    // Value pills go through chakra::tag(), whose labels renderExplorer() can recolour later.
    // Fixed texts take the translated path below and are meant to keep their colours.
    if (!fixed)
        return chakra::tag(text, fg, bg, border, px);
    QLabel *l = ui::tlabel(text, {.px = px, .weight = 700, .color = fg});
    // A border of 0 means none was asked for, so the frame takes the fill colour and disappears
    // into it.
    setBackdrop(l, {.fill = QColor::fromRgba(bg), .border = QColor::fromRgba(border ? border : bg), .radius = 9, .padding = {8, 2, 8, 2}});
    // The indent a framed label takes, as the styled pills had.
    l->setIndent(l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

QLabel *_title(const QString &text, int px = 15, QRgb color = AppTheme::maroonText)
{
    return ui::tlabel(text, {.px = px, .weight = 700, .color = color, .wrap = true});
}

QWidget *_row(std::initializer_list<QWidget *> ws, int spacing = 8, bool stretchEnd = false)
{
    // Side by side while they fit, one under the other in a narrow page. The
    // widget before a gap takes the spare width, so a title wraps only when it
    // must; with no gap the last one does, unless the row ends in a stretch.
    auto *row = new WrapRow(nullptr, spacing);
    // A null pointer in the list stands for the gap and is not added as a widget.
    const std::vector<QWidget *> v(ws);
    const bool gap = std::find(v.begin(), v.end(), nullptr) != v.end();
    // With {title, null, tag} the title at index 0 is followed by a null and so gets the stretch;
    // the tag does not. With {box, bars} there is no gap, so the last one, bars, gets it unless
    // stretchEnd is set.
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i]) row->add(v[i], gap ? i + 1 < v.size() && !v[i + 1] : !stretchEnd && i + 1 == v.size());
    return row;
}

// Both looks of a row of toggles in one sheet on their row, picked by the
// buttons' `avOn`: a sheet per button was a restyle each at the first frame.
template <class F>
QString toggleSheet(const char *group, F look)
{
    const QString g = QStringLiteral("QPushButton[avGroup=\"%1\"]").arg(QLatin1String(group));
    // The selectors cover the states 0 and 1 only. A button whose `avOn` is still -1 matches
    // neither and has no look until restyleWhenChanged() gives it a state.
    return look(g + QStringLiteral("[avOn=\"0\"]"), false) + QLatin1Char('\n') + look(g + QStringLiteral("[avOn=\"1\"]"), true);
}

// A button restyled only when its state changes; one not yet polished takes
// its look when it is.
void restyleWhenChanged(QPushButton *b, bool on)
{
    // The builders start `avOn` at -1, which equals neither 0 nor 1, so the first call always goes
    // through. A button without the property would read as 0 here, and one that is off would never
    // get its off look.
    if (!b || b->property("avOn").toInt() == int(on)) return;
    b->setProperty("avOn", int(on));
    // Qt does not look at property selectors again when a property changes, so a button already
    // polished has to be unpolished and polished to pick up the other rule.
    if (b->testAttribute(Qt::WA_WState_Polished)) {
        b->style()->unpolish(b);
        b->style()->polish(b);
        b->update();
    }
}

QString chipLook(const QString &selector, bool on)
{
    return AppTheme::boxStyle(selector, {.fill = on ? AppTheme::maroon : AppTheme::slatePale, .ink = on ? AppTheme::gold : AppTheme::textDark,
                                         .border = on ? AppTheme::gold : AppTheme::slateLine, .radius = 12,
                                         .padding = QStringLiteral("5px 12px"), .fontPx = 12, .weight = 600});
}

QString styleButtonLook(const QString &selector, bool on)
{
    return selector + QStringLiteral(" { border: none; border-radius: 8px; padding: 4px 10px; font-size: 12px;"
                                     " color: %1; background: %2; font-weight: %3; }")
                          .arg(AppTheme::css(on ? AppTheme::gold : AppTheme::textMuted),
                               on ? AppTheme::css(AppTheme::maroon) : QStringLiteral("transparent"),
                               on ? QStringLiteral("700") : QStringLiteral("500"));
}

// The looks of the tab's buttons in one sheet on the tab: the style switch
// and the planet chips by their state, and the wheel's button in the head.
QString pageSheet()
{
    // The .arg() belongs to the last literal alone and fills both of its %1 places, text and
    // border, with the same gold. The two toggle sheets before it are already complete.
    return toggleSheet("style", styleButtonLook) + QLatin1Char('\n') + toggleSheet("chip", chipLook) + QLatin1Char('\n') +
           QStringLiteral("QPushButton#avOpenSarvachancha { color: %1; background: transparent; border: 1px solid %1;"
                          " border-radius: 10px; padding: 5px 12px; font-size: 12px; font-weight: 700; }")
               .arg(AppTheme::css(AppTheme::gold));
}

// A legend's coloured dot, painted: a sheet each was a restyle each.
class LegendDot : public QWidget {
public:
    explicit LegendDot(QRgb color) : m_color(color) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(m_color));
        // At the 9 by 9 size the legend gives it, a corner radius of 4 makes the square look
        // round.
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }

private:
    QRgb m_color;
};

template <class W>
void setTextIfChanged(W *w, const QString &text)
{
    // Accepts null, so callers can pass a guarded pointer whose widget has gone. Skipping an equal
    // text spares the layout pass that setText() can start.
    if (w && w->text() != text) w->setText(text);
}

// A bindu pill's ground: the band's colour deepened within its hue until
// the white figure on it reads.
QRgb binduFill(QRgb band) { return AppTheme::inkOn(band, AppTheme::white); }

// Given both to the scene panel and to the sideways scroller around it in buildMatrix(); the two
// have to agree on the width.
constexpr int kMatrixMinWidth = 760;

// The matrix's texts and grades for its scene.
AvMatrix _matrixOf(const AshtakavargaView &v, const QStringList &planets)
{
    // The names in `planets` are paired with v.bavs by position, so the caller must build them in
    // that order. A list that is too short gives empty names.
    AvMatrix m;
    m.head = ui::tr(QStringLiteral("Planet (ग्रह)"));
    m.total = ui::tr(QStringLiteral("Total"));
    const auto cell = [](int n, SavGrade g) { return AvMatrixCell{QString::number(n), g.fill, g.accent}; };
    for (int s = 1; s <= 12; ++s) {
        // Signs count from 1 and the glyph and bindu lists from 0, hence the s - 1 throughout.
        m.signTops << avSignGlyphs().value(s - 1) + QStringLiteral(" %1").arg(s);
        m.signBottoms << avSignAbbrevs().value(s - 1);
    }
    for (qsizetype r = 0; r < v.bavs.size(); ++r) {
        const PlanetBav &p = v.bavs[r];
        // The last column is the sum over the planet's twelve signs, worked out here and not taken
        // from a stored total.
        AvMatrixRow row{planets.value(r), {}, QString::number(AshtakavargaView::sum(p.bindus))};
        for (int s = 1; s <= 12; ++s) row.cells << cell(p.bindus[s - 1], bavMatrixGrade(p.bindus[s - 1]));
        m.rows << row;
    }
    m.sav = {ui::tr(QStringLiteral("SAV TOTAL")), {}, QString::number(v.total)};
    // The closing row is graded by savGrade() and the planets' rows by bavMatrixGrade(), since a
    // house total and a single planet's count run on different scales.
    for (int s = 1; s <= 12; ++s) m.sav.cells << cell(v.sav[s - 1], savGrade(v.sav[s - 1]));
    return m;
}

} // namespace

AshtakavargaTab::AshtakavargaTab(KundliResult chart, QWidget *parent, TranslationService *service)
    : QWidget(parent), m_chart(std::move(chart)), m_service(service)
{
    setObjectName(QStringLiteral("ashtakavargaTab"));
    setStyleSheet(pageSheet());
    // Makes only the empty slots. No figure is worked out until the first render().
    buildPage();
    // Without a service there is no switch to follow, and lang() stays at "en".
    if (m_service)
        onLanguageSwitch(this, *m_service, [this] {
            // The counter stands for the language in the empty notice's key and in renderMatrix();
            // other texts are set again on each render(). The m_built test keeps a switch that
            // comes before the first resize from building the page at the default width.
            ++m_language;
            if (m_built) render();
        });
    // Built at the first size it is given (always before it is first shown): a
    // build at the default width would be thrown away by that resize.
}

// Dropping the cached view makes view() work the figures out again. The new generation number
// begins every slot's key, so all content made for the old chart is replaced.
void AshtakavargaTab::setChart(KundliResult chart)
{
    m_chart = std::move(chart);
    m_view.reset();
    ++m_generation;
    render();
}

// The style is compared with the keys in buildStyleSwitch(), such as "north". No slot key contains
// it: both charts take it as a change of settings and are kept.
void AshtakavargaTab::setChartStyle(const QString &style)
{
    m_style = style;
    render();
}

void AshtakavargaTab::selectHouse(int house)
{
    // m_house is used as an index into v.houses without a further test, so a number outside 1 to
    // 12 has to be stopped here.
    if (house < 1 || house > 12) return;
    m_house = house;
    render();
}

void AshtakavargaTab::selectPlanet(const QString &planet)
{
    // A name that avPlanets() does not list is ignored, and the planet chosen before stays.
    if (!avPlanets().contains(planet)) return;
    m_planet = planet;
    render();
}

void AshtakavargaTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const bool desktop = e->size().width() >= kDesktopWidth;
    const bool split = e->size().width() >= kSplitWidth;
    // Renders when a width threshold is crossed or when nothing has been built yet. Other resizes
    // are left to the layouts, so dragging the window edge does not run render() at each step.
    if (desktop != m_desktop || split != m_split || !m_built) {
        m_desktop = desktop;
        m_split = split;
        render();
    }
}

const AshtakavargaView &AshtakavargaTab::view()
{
    // Worked out at the first use after a chart is set. The returned reference ends with the next
    // setChart(), so it should not be kept beyond the current call.
    if (!m_view) m_view = ashtakavargaView(m_chart);
    return *m_view;
}

// Sign and planet names come from the per-language strength tables.
QString AshtakavargaTab::lang() const { return m_service ? m_service->currentLang() : QStringLiteral("en"); }

QString AshtakavargaTab::signLine(int sign) const
{
    // The sign counts from 1; a glyph out of range comes back as an empty text. The name from
    // signNameOfNumber() serves as the key into the tables of each language.
    return avSignGlyphs().value(sign - 1) + QLatin1Char(' ') + StrengthsI18n::signName(signNameOfNumber(sign), lang());
}

QString AshtakavargaTab::planetName(const QString &name) const { return StrengthsI18n::planetName(name, lang()); }

// The dialog is modal but opened with show(), so the call returns at once. It deletes itself when
// closed, so the returned pointer must not be used after that.
QDialog *AshtakavargaTab::openSarvachancha()
{
    auto *dlg = new QDialog(window());
    dlg->setObjectName(QStringLiteral("sarvachanchaDialog"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setModal(true);
    dlg->setWindowTitle(QStringLiteral("Sarvachancha Chakra (सर्वचंच अष्टकवर्ग महामण्डल)"));
    const QSize room = window()->size() - QSize(32, 32);
    // Fits the dialog to the window less 32 each way, between a floor and a ceiling. A window of
    // 1400 by 900 gives 1100 by 780 and one of 800 by 600 gives 768 by 568; one 400 wide still
    // gives a width of 480.
    dlg->resize(std::min(1100, std::max(480, room.width())), std::min(780, std::max(400, room.height())));
    auto *l = new QVBoxLayout(dlg);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto *bar = new Card;
    bar->setObjectName(QStringLiteral("scDialogBar"));
    bar->fill(AppTheme::color(AppTheme::chakraBar)).radius(0);
    auto *bl = new QHBoxLayout(bar);
    bl->setContentsMargins(16, 10, 10, 10);
    bl->addWidget(ui::plainLabel(QStringLiteral("◔ Sarvachancha Chakra (सर्वचंच अष्टकवर्ग महामण्डल)"), {.px = 15, .weight = 700, .color = AppTheme::gold}), 1);
    auto *close = new QPushButton(QStringLiteral("✕"));
    close->setObjectName(QStringLiteral("scDialogClose"));
    close->setProperty("role", "barClose"); // the application sheet's close on a dark bar
    // reject() goes through QDialog::done(), which honours WA_DeleteOnClose, so this button frees
    // the dialog just as the window's own close does.
    connect(close, &QPushButton::clicked, dlg, &QDialog::reject);
    bl->addWidget(close);
    l->addWidget(bar);
    l->addWidget(new SarvachanchaChakraTab(m_chart), 1); // a fresh state on every opening
    dlg->show();
    return dlg;
}

void AshtakavargaTab::buildPage()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    m_column = page->contentLayout();
    paintOnlyWhatChanges(page->contentWidget(), page->viewport());
    // Each part is made under the page: moving finished cards in repolished
    // every styled label in them once per level.
    for (int i = 0; i < 7; ++i) {
        m_parts.append(new PartSlot(page->contentWidget()));
        m_column->addWidget(m_parts.last());
    }
    m_column->addStretch(1);
}

void AshtakavargaTab::render()
{
    // Set before anything is built, so that later language switches are rendered at once.
    m_built = true;
    const AshtakavargaView &v = view();
    // The generation number stands for the chart in the keys, which spares comparing the chart's
    // contents.
    const QString chart = QString::number(m_generation);
    const QString texts = chart + QLatin1Char('|') + QString::number(m_language);
    // Each part is made under its slot, its root first: a finished card
    // moved in was restyled widget by widget under the page's sheet.
    const auto in = [](PartSlot *slot, const QString &key, auto make) { slot->apply(key, make); };
    in(m_parts[0], chart, [&](QWidget *p) { return buildHeader(v, p); });
    // The header is kept when the width class changes and only its direction is turned: side by
    // side on a wide page, stacked on a narrow one.
    if (m_headRow) m_headRow->setDirection(m_desktop ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The pill and the button are tested for null because buildHeader() makes neither for a chart
    // without valid figures.
    if (m_savPill) m_savPill->setText(ui::tr(QStringLiteral("SAV: %1 / 337")).arg(v.total));
    if (m_openWheel) setTextIfChanged(m_openWheel.data(), ui::tr(QStringLiteral("◔ Sarvachancha Wheel ➔")));
    // With valid figures everything shows except slot 1, the empty notice; without them slot 1
    // alone shows. The header at 0 is outside the loop and stays visible.
    for (int i = 1; i < m_parts.size(); ++i) m_parts[i]->setVisible(v.valid == (i != 1));
    // The parts below index the houses and planets of the view, so they are not built when it has
    // no valid figures.
    if (!v.valid) {
        in(m_parts[1], texts, [&](QWidget *p) { return buildEmpty(v, p); });
        return;
    }
    const QString house = QString::number(m_house);
    // The wide or narrow state is in the key because the cards' grid positions are fixed when they
    // are made.
    in(m_parts[2], chart + QLatin1Char('|') + QString::number(m_desktop), [&](QWidget *p) { return buildDeck(v, p); });
    // The workspace's arrangement follows the split; its parts follow the taps.
    if (m_parts[3]->apply(chart + QLatin1Char('|') + QString::number(m_split), [this](QWidget *parent) {
            // Replaces the four slots in m_work, so those parts can be applied only after this
            // one. The key has the split in it because the arrangement is built differently for
            // each case.
            QWidget *w = buildWorkspace();
            w->setParent(parent);
            return w;
        }))
        for (PartSlot *slot : std::as_const(m_work)) slot->invalidate();
    // Room inside the tiles' card. Split, a width of 1200 less 32 for the page margins, 440 for
    // the left column, 14 for the gap and 32 for the card's margins leaves 682. Unsplit, only the
    // two pairs of margins go, 64 in all.
    const int tileRoom = m_split ? std::max(0, width() - 32 - 440 - 14 - 32) : std::max(0, width() - 64);
    // A tap sets the chart card, the tiles and the explorer again; only the
    // inspector, whose content is the house's own, is made anew.
    in(m_work[0], chart, [&](QWidget *p) { return buildChartCard(v, p); });
    // Runs whether or not the card was just made, since a change of house, style or language
    // leaves its key alone.
    renderChartCard(v);
    in(m_work[1], chart + QLatin1Char('|') + house, [&](QWidget *p) { return buildInspector(v, p); });
    // Covers a language switch, when the house is the same and the inspector is kept.
    renderInspector(v);
    // The key holds the answer to the 500 test and not the width, so the tiles are made again only
    // when their number of columns changes. buildHouseTiles() uses the same limit.
    in(m_work[2], chart + QLatin1Char('|') + QString::number(tileRoom > 500), [&](QWidget *p) { return buildHouseTiles(v, p); });
    renderTiles(v);
    in(m_work[3], chart, [&](QWidget *p) { return buildPinda(v, p); });
    // Room for the bindu bars. On a wide page it loses 32 and 32 for margins, 300 for the chart
    // box and 14 for the gap; otherwise just the 64 of margins.
    const int barRoom = m_desktop ? width() - 32 - 32 - 300 - 14 : width() - 64;
    // A bar takes 113, that is 105 for its card and 8 for spacing. A narrow page of 600 leaves
    // 536, and 536 / 113 gives 4 columns. The key holds this count, so small changes of width do
    // not rebuild the explorer.
    in(m_parts[4], QStringLiteral("%1|%2|%3").arg(chart).arg(m_desktop).arg(std::clamp(barRoom / 113, 1, 6)),
       [&](QWidget *p) { return buildExplorer(v, p); });
    renderExplorer(v);
    in(m_parts[5], chart, [&](QWidget *p) { return buildMatrix(v, p); });
    renderMatrix(v);
    in(m_parts[6], chart, [&](QWidget *p) { return buildRules(p); });
}

QWidget *AshtakavargaTab::buildHeader(const AshtakavargaView &v, QWidget *parent)
{
    auto *head = chakra::card(AppTheme::chakraHead, AppTheme::maroonBanner);
    head->setParent(parent);
    head->setObjectName(QStringLiteral("avHeader"));
    auto *hl = new QBoxLayout(QBoxLayout::LeftToRight, head);
    // Kept so that render() can turn the row without making the header again.
    m_headRow = hl;
    hl->setContentsMargins(18, 14, 18, 14);
    hl->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(ui::tlabel(QStringLiteral("Sarvashtakavarga (SAV) & Bhinna Ashtakavarga (BAV)"),
                                {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    texts->addWidget(ui::tlabel(QStringLiteral("Maharishi Parashara 337-Bindu Matrix • House Potency, Shodhya Pinda & Planetary Transit Potency"),
                                {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(texts, 1);
    // A chart without valid figures has no total to show and no wheel to open, so the header ends
    // with its titles.
    if (!v.valid) return head;
    // The total and the wheel's button one under the other in a narrow page.
    auto *ends = new WrapRow(head, 8);
    m_savPill = _pill(QString(), AppTheme::gold, AppTheme::goldTint, AppTheme::gold, 12); // texted by render()
    ends->add(m_savPill);
    auto *open = new QPushButton; // texted by render()
    m_openWheel = open;
    open->setObjectName(QStringLiteral("avOpenSarvachancha"));
    open->setCursor(Qt::PointingHandCursor);
    connect(open, &QPushButton::clicked, this, [this] { openSarvachancha(); });
    ends->add(open);
    hl->addWidget(ends);
    return head;
}

// The slot's key includes the language, so the notice is made again on a switch; there is no
// render function to set its texts afresh.
QWidget *AshtakavargaTab::buildEmpty(const AshtakavargaView &v, QWidget *parent)
{
    auto *empty = chakra::card();
    empty->setParent(parent);
    empty->setObjectName(QStringLiteral("avEmpty"));
    auto *el = _vbox(empty, 24);
    el->addWidget(_title(QStringLiteral("No Ashtakavarga for this chart")));
    el->addWidget(ui::tlabel(v.emptyReason, {.px = 13, .color = AppTheme::textMuted, .wrap = true}));
    return empty;
}

QWidget *AshtakavargaTab::buildDeck(const AshtakavargaView &v, QWidget *parent)
{
    struct Kpi { QString label, value, foot; QRgb accent; QRgb fill; };
    const AvHouse &best = v.strongest;
    const bool fav = v.wealthFavourable();
    // Numbers are put into the texts here, so the deck shows the chart it was built for and relies
    // on the generation in its key for a new one.
    const QList<Kpi> kpis = {
        {QStringLiteral("Total SAV Bindus"), QStringLiteral("%1 Points").arg(v.total), QStringLiteral("Parashari Benchmark: 337"), AppTheme::infoInk, AppTheme::infoFill},
        {QStringLiteral("Strongest House"), QStringLiteral("House %1 (%2)").arg(best.house).arg(avSignAbbrevs().value(best.sign - 1)),
         QStringLiteral("%1 Points • Supreme Strength").arg(best.points), AppTheme::avStrong, AppTheme::avStrongFill},
        {QStringLiteral("Average per House"), v.average() + QStringLiteral(" Points"), QStringLiteral(">= 28 Auspicious | < 25 Weak"), AppTheme::amberDeep, AppTheme::amberWash},
        {QStringLiteral("Wealth Flow Balance"), QStringLiteral("H11 (%1) vs H12 (%2)").arg(v.h11).arg(v.h12),
         fav ? QStringLiteral("✓ Favorable Wealth Accumulation") : QStringLiteral("⚠ Expenditure Exceeds Gains"),
         fav ? AppTheme::emerald : AppTheme::danger, fav ? AppTheme::successMist : AppTheme::noticeFill},
    };
    auto *deck = new QWidget(parent);
    auto *dg = new QGridLayout(deck);
    dg->setContentsMargins(0, 0, 0, 0);
    dg->setSpacing(12);
    for (int i = 0; i < kpis.size(); ++i) {
        const Kpi &k = kpis[i];
        auto *c = chakra::card(k.fill, AppTheme::withAlpha(k.accent, 70));
        c->setParent(deck);
        c->setObjectName(QStringLiteral("avKpi%1").arg(i + 1));
        auto *cl = _vbox(c, 14, 3);
        // The small label in the accent darkened until it reads on the card's tint.
        cl->addWidget(ui::tlabel(k.label, {.px = 11, .weight = 600, .color = AppTheme::inkOn(k.accent, k.fill), .wrap = true}));
        cl->addWidget(ui::tlabel(k.value, {.px = 18, .weight = 800, .color = k.accent, .wrap = true}));
        cl->addWidget(ui::tlabel(k.foot, {.px = 10, .color = AppTheme::textMuted, .wrap = true}));
        cl->addStretch(1); // a card beside a taller one keeps its texts at the top
        // Wide, the four cards stand in row 0. Narrow, they go two by two: the third, i = 2, lands
        // in row 1, column 0.
        dg->addWidget(c, m_desktop ? 0 : i / 2, m_desktop ? i : i % 2);
    }
    // Only the columns in use get a stretch; giving it to four on a narrow page would leave two
    // empty columns taking half the width.
    for (int i = 0; i < (m_desktop ? 4 : 2); ++i) dg->setColumnStretch(i, 1);
    return deck;
}

QWidget *AshtakavargaTab::buildWorkspace()
{
    // Empties the list only. The old slots are children of the previous workspace and belong to
    // it.
    m_work.clear();
    // Made without a parent; the layouts below adopt them. Both arrangements must place all four,
    // since render() fills each of them in either case.
    for (int i = 0; i < 4; ++i) m_work.append(new PartSlot);
    // Stacked, the parts follow the order of m_work: chart, inspector, tiles, pinda.
    if (!m_split) {
        auto [column, cv] = bareColumn(14);
        for (PartSlot *slot : std::as_const(m_work)) cv->addWidget(slot);
        return column;
    }
    auto [ws, wl] = bareRow(14);
    auto [left, lv] = bareColumn(14);
    // This width is also subtracted in render() and in buildHouseTiles() when they work out the
    // room for the tiles, so the three must change together.
    left->setFixedWidth(440);
    lv->addWidget(m_work[0]);
    lv->addWidget(m_work[1]);
    lv->addStretch(1);
    auto [right, rv] = bareColumn(14);
    rv->addWidget(m_work[2]);
    rv->addWidget(m_work[3]);
    rv->addStretch(1);
    // Top alignment keeps the shorter column at its own height beside the taller one.
    wl->addWidget(left, 0, Qt::AlignTop);
    wl->addWidget(right, 1, Qt::AlignTop);
    return ws;
}

QWidget *AshtakavargaTab::buildStyleSwitch()
{
    auto *seg = new QWidget;
    auto *sl = new QHBoxLayout(seg);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(2);
    const QStringList styles = {QStringLiteral("north"), QStringLiteral("south"), QStringLiteral("bengali")};
    // The two lists go together by position: the lower-case one gives the key for m_style and the
    // charts, this one the word on the button.
    const QStringList styleNames = {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")};
    m_styleButtons.clear();
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(ui::tr(styleNames[i]));
        b->setObjectName(QStringLiteral("avStyle_") + styles[i]);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("avKey", styles[i]);
        b->setProperty("avGroup", "style");
        // The source word is kept because text() holds a translation, which could not be
        // translated again into the next language.
        b->setProperty("avName", styleNames[i]);
        // Neither on nor off, so the first renderChartCard() sets a state and with it a look.
        b->setProperty("avOn", -1);
        m_styleButtons.append(b);
        const QString st = styles[i];
        connect(b, &QPushButton::clicked, this, [this, st] { setChartStyle(st); });
        sl->addWidget(b);
    }
    return seg;
}

QWidget *AshtakavargaTab::buildChartCard(const AshtakavargaView &v, QWidget *parent)
{
    auto *chartCard = chakra::card();
    chartCard->setParent(parent);
    auto *cc = _vbox(chartCard);
    cc->addWidget(_row({_title(QStringLiteral("Sarvashtakavarga Chart")), nullptr, buildStyleSwitch()}));
    AshtakvargaChartConfig sc;
    sc.ascSign = v.ascSign;
    sc.points = AshtakvargaChartScene::pointsMap(v.sav);
    sc.style = m_style;
    // Style and house start at their current values, so the renderChartCard() that follows finds
    // nothing to change on a fresh chart.
    sc.highlightedHouse = m_house;
    // The call is queued because selectHouse() leads to setConfig() on the very chart that is
    // still handling the tap. With `this` as context, a queued call is dropped if the tab is
    // destroyed first.
    sc.onTap = [this](int house, int, int) { QMetaObject::invokeMethod(this, [this, house] { selectHouse(house); }, Qt::QueuedConnection); };
    sc.size = 380;
    sc.label = QStringLiteral("SAV Chart");
    auto *savChart = new AshtakvargaChart(sc, nullptr, m_service);
    savChart->setObjectName(QStringLiteral("avSavChart"));
    m_savChart = savChart;
    savChart->setMinimumHeight(300);
    cc->addWidget(savChart);
    // The four bands in one line, or one under the other where their words run long.
    auto *legend = new WrapRow(chartCard, 12);
    // The limits are written out as words and not taken from savGrade(), so a change of its bands
    // has to be repeated here.
    const QList<std::pair<QRgb, QString>> items = {{AppTheme::avStrong, QStringLiteral("≥32 Strong")},
                                                   {AppTheme::avGood, QStringLiteral("28-31 Favorable")},
                                                   {AppTheme::avAverage, QStringLiteral("25-27 Average")},
                                                   {AppTheme::avWeak, QStringLiteral("<25 Weak")}};
    for (const auto &[c, t] : items) {
        auto [item, il] = bareRow(6);
        auto *dot = new LegendDot(c);
        dot->setFixedSize(9, 9);
        il->addWidget(dot);
        il->addWidget(ui::tlabel(t, {.px = 11, .weight = 600, .color = AppTheme::textBody}));
        legend->add(item);
    }
    cc->addWidget(legend, 0, Qt::AlignHCenter);
    return chartCard;
}

void AshtakavargaTab::renderChartCard(const AshtakavargaView &)
{
    // Texts are translated from `avName` on each call, which is how the switch follows the
    // language while its card is kept.
    for (QPushButton *b : std::as_const(m_styleButtons))
        if (b) setTextIfChanged(b, ui::tr(b->property("avName").toString()));
    for (QPushButton *b : std::as_const(m_styleButtons))
        restyleWhenChanged(b, b && b->property("avKey").toString() == m_style);
    // setConfig() is called only for a new house or style, so choosing a planet leaves this chart
    // untouched.
    if (m_savChart && (m_savChart->config().highlightedHouse != m_house || m_savChart->config().style != m_style)) {
        // Starts from the chart's own settings, so its points, size and tap handler carry over and
        // only the two fields differ.
        AshtakvargaChartConfig c = m_savChart->config();
        c.highlightedHouse = m_house;
        c.style = m_style;
        m_savChart->setConfig(std::move(c));
    }
}

QWidget *AshtakavargaTab::buildInspector(const AshtakavargaView &v, QWidget *parent)
{
    const int h = m_house;
    const AvHouse sel = v.houses[h - 1];
    // The grade colours the card, both pills, the title and the bar. These are fixed when made, so
    // the slot's key includes the house and a tap builds a new inspector.
    const SavGrade g = savGrade(sel.points);
    auto *insp = chakra::card(g.fill, g.accent, 1.5);
    insp->setParent(parent);
    insp->setObjectName(QStringLiteral("avInspector"));
    auto *il = _vbox(insp, 14, 8);
    m_inspHouse = _pill(QString(), g.accent, AppTheme::withAlpha(g.accent, 30), g.accent);
    m_inspSign = ui::plainLabel(QString(), {.px = 14, .weight = 700, .color = AppTheme::textDark});
    m_inspPoints = _pill(QString(), AppTheme::white, g.accent);
    il->addWidget(_row({m_inspHouse, m_inspSign, nullptr, m_inspPoints}));
    il->addWidget(ui::tlabel(avBhavaTitles().value(h - 1), {.px = 14, .weight = 700, .color = g.accent}));
    il->addWidget(ui::tlabel(savReading(sel.points), {.px = 12, .color = AppTheme::textBody, .wrap = true}));
    // The bar shows the points as a share of 40: 30 points give 0.75.
    il->addWidget(new ShareBar(sel.points / 40.0, QColor::fromRgba(g.accent), AppTheme::color(AppTheme::white), 6, insp));
    // Fills in the pills and the sign left empty above, so the card is complete as soon as it is
    // returned.
    renderInspector(v);
    return insp;
}

void AshtakavargaTab::renderInspector(const AshtakavargaView &v)
{
    const AvHouse &sel = v.houses[m_house - 1];
    if (m_inspHouse) setTextIfChanged(m_inspHouse.data(), ui::tr(QStringLiteral("House")) + QLatin1Char(' ') + QString::number(m_house));
    if (m_inspSign) setTextIfChanged(m_inspSign.data(), signLine(sel.sign) + QStringLiteral(" (%1)").arg(sel.sign));
    if (m_inspPoints) setTextIfChanged(m_inspPoints.data(), QStringLiteral("%1 ").arg(sel.points) + ui::tr(QStringLiteral("Points")));
}

QWidget *AshtakavargaTab::buildHouseTiles(const AshtakavargaView &v, QWidget *parent)
{
    auto *grid = chakra::card();
    grid->setParent(parent);
    auto *gl = _vbox(grid);
    gl->addWidget(_row({_title(QStringLiteral("12 Bhavas (Houses) Ashtakavarga Potency Breakdown")), nullptr,
                        ui::tlabel(QStringLiteral("Tap to inspect"), {.px = 11, .color = AppTheme::textMuted})}));
    // The same sum as tileRoom in render(). That one decides when the tiles are rebuilt and this
    // one how they are laid out, so the two must stay equal.
    const int avail = m_split ? std::max(0, width() - 32 - 440 - 14 - 32) : std::max(0, width() - 64);
    const int cols = avail > 500 ? 2 : 1;
    auto *tiles = new QGridLayout;
    tiles->setHorizontalSpacing(12);
    tiles->setVerticalSpacing(10);
    // The pointers to the former tiles go before new ones are added; renderTiles() matches tiles
    // and houses by position from the start of the list.
    m_tiles.clear();
    for (const AvHouse &hs : v.houses) {
        const SavGrade tg = savGrade(hs.points);
        auto *t = chakra::card(); // its look follows the selection (renderTiles)
        t->setParent(grid);
        t->setObjectName(QStringLiteral("avTile%1").arg(hs.house));
        // Starts as neither chosen nor not, so the first renderTiles() gives each tile its fill
        // and border.
        t->setProperty("avOn", -1);
        t->radius(10).clickable();
        // Copied for the click handler, which runs after the loop variable has gone.
        const int house = hs.house;
        connect(t, &Card::clicked, this, [this, house] { selectHouse(house); });
        auto *tl = new QHBoxLayout(t);
        tl->setContentsMargins(10, 8, 10, 8);
        tl->setSpacing(10);
        // Painted: a sheet per badge was a restyle each at the first frame.
        auto *badge = new chakra::TagLabel(tg.accent, tg.accent, 15);
        ui::applyStyle(badge, {.px = 11, .weight = 800, .color = AppTheme::white});
        badge->setContentsMargins(0, 0, 0, 0);
        badge->setText(QStringLiteral("H%1").arg(hs.house));
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedSize(30, 30);
        tl->addWidget(badge);
        auto *tx = new QVBoxLayout;
        tx->setSpacing(1);
        tx->addWidget(ui::tlabel(avHouseNames().value(hs.house - 1), {.px = 12, .weight = 700, .color = AppTheme::textDark, .wrap = true}));
        // The sign line and the points are texted by renderTiles.
        QLabel *sign = ui::plainLabel(QString(), {.px = 11, .color = AppTheme::textMuted, .maxLines = 1});
        tx->addWidget(sign);
        tl->addLayout(tx, 1);
        QLabel *points = _pill(QString(), AppTheme::white, tg.accent);
        tl->addWidget(points);
        // Added in the order of v.houses, which renderTiles() counts on when it pairs them by
        // index.
        m_tiles.append({t, sign, points});
        // With two columns house 4 goes to row 3 / 2 = 1 and column 3 % 2 = 1; with one column it
        // goes to row 3.
        tiles->addWidget(t, (hs.house - 1) / cols, (hs.house - 1) % cols);
    }
    gl->addLayout(tiles);
    return grid;
}

void AshtakavargaTab::renderTiles(const AshtakavargaView &v)
{
    for (int i = 0; i < m_tiles.size() && i < v.houses.size(); ++i) {
        const AvHouse &hs = v.houses[i];
        setTextIfChanged(m_tiles[i].sign.data(), signLine(hs.sign) + QStringLiteral(" (") + ui::tr(QStringLiteral("Sign")) +
                                                     QStringLiteral(" %1)").arg(hs.sign));
        // Translated before the number goes in, so the translations need the one text "%1 pts" and
        // not one for every count.
        setTextIfChanged(m_tiles[i].points.data(), ui::tr(QStringLiteral("%1 pts")).arg(hs.points));
        Card *t = m_tiles[i].card;
        const bool on = v.houses[i].house == m_house;
        // Only tiles whose state changed are repainted. Going from house 2 to house 5 touches
        // those two and leaves the other ten.
        if (!t || t->property("avOn").toInt() == int(on)) continue;
        t->setProperty("avOn", int(on));
        const SavGrade tg = savGrade(v.houses[i].points);
        // The chosen tile turns amber with a thicker border whatever its grade; its badge and
        // points pill keep the grade's colour.
        t->fill(QColor::fromRgba(on ? AppTheme::amberPale : AppTheme::withAlpha(tg.fill, 90)))
            .border(QColor::fromRgba(on ? AppTheme::amberText : AppTheme::withAlpha(tg.accent, 60)), on ? 2 : 1);
    }
}

// The figures depend on the chart alone, so the slot is keyed by the chart and no render function
// follows this one.
QWidget *AshtakavargaTab::buildPinda(const AshtakavargaView &v, QWidget *parent)
{
    auto *pinda = chakra::card();
    pinda->setParent(parent);
    pinda->setObjectName(QStringLiteral("avPinda"));
    auto *pl = _vbox(pinda);
    pl->addWidget(_row({_title(QStringLiteral("Shodhya Pinda (Post-Reduction Strength Index)")), nullptr,
                        _pill(QStringLiteral("Parashara Method"), AppTheme::amberText, AppTheme::amberPale, 0, 10, true)}));
    auto *cells = new QHBoxLayout;
    const QList<std::tuple<QString, int, QRgb>> pv = {{QStringLiteral("Rashi Pinda (राशि पिंड)"), v.pinda.rashiPinda, AppTheme::infoInk},
                                                       {QStringLiteral("Graha Pinda (ग्रह पिंड)"), v.pinda.grahaPinda, AppTheme::avStrong},
                                                       {QStringLiteral("Shodhya Pinda Total"), v.pinda.total, AppTheme::maroonWine}};
    for (const auto &[label, value, c] : pv) {
        auto *cell = chakra::card(AppTheme::tileFill, AppTheme::tileBorder);
        cell->setParent(pinda);
        auto *cl = _vbox(cell, 10, 4);
        cl->addWidget(ui::tlabel(label, {.px = 11, .weight = 600, .color = AppTheme::textMuted, .wrap = true, .align = Qt::AlignCenter}));
        // Plain and not translated, as it is a bare number; the label above it goes through the
        // translated kind.
        cl->addWidget(ui::plainLabel(QString::number(value), {.px = 24, .weight = 900, .color = c, .align = Qt::AlignCenter}));
        cells->addWidget(cell, 1);
    }
    pl->addLayout(cells);
    pl->addWidget(ui::tlabel(QStringLiteral("Calculated after Trikona Shodhana (Trine Reduction) and Ekadhipatya Shodhana (Dual Lordship Reduction), multiplying residual points by classical Rashi & Graha multipliers."),
                             {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    return pinda;
}

QWidget *AshtakavargaTab::buildExplorer(const AshtakavargaView &v, QWidget *parent)
{
    // Made for no planet: renderExplorer sets the chosen one's figures.
    const SignBindus bb{};
    // Has to come before the chips and bars are added, buildBinduBars() included. Entries left
    // from the former explorer would shift the positions renderExplorer() relies on.
    m_explorer = {};
    auto *ex = chakra::card();
    ex->setParent(parent);
    ex->setObjectName(QStringLiteral("avExplorer"));
    auto *xl = _vbox(ex);
    m_explorer.pill = _pill(QString(), AppTheme::gold, AppTheme::maroon);
    m_explorer.pill->setObjectName(QStringLiteral("avBavPill"));
    xl->addWidget(_row({_title(QStringLiteral("Bhinna Ashtakavarga (BAV) — 7 Planets Explorer")), nullptr, m_explorer.pill}));
    auto *chips = new WrapRow(ex, 8, WrapRow::Wrap::Flow); // the seven planets in further lines in a narrow page
    for (const PlanetBav &p : v.bavs) {
        auto *b = new QPushButton; // texted by renderExplorer
        b->setObjectName(QStringLiteral("avChip_") + p.planet);
        b->setCursor(Qt::PointingHandCursor);
        // The untranslated planet name, which is compared with m_planet and looked up with
        // bavOf(); the chip's visible text changes with the language.
        b->setProperty("avKey", p.planet);
        b->setProperty("avGroup", "chip");
        b->setProperty("avOn", -1);
        m_explorer.chips.append(b);
        const QString name = p.planet;
        connect(b, &QPushButton::clicked, this, [this, name] { selectPlanet(name); });
        chips->add(b);
    }
    xl->addWidget(chips);
    AshtakvargaChartConfig bc;
    bc.ascSign = v.ascSign;
    bc.points = AshtakvargaChartScene::pointsMap(bb);
    bc.style = m_style;
    bc.size = 280;
    // Made with zero points and no label. renderExplorer() then sees that the label differs and
    // sets the chosen planet's values.
    auto *bavChart = new AshtakvargaChart(bc, nullptr, m_service);
    bavChart->setObjectName(QStringLiteral("avBavChart"));
    m_explorer.chart = bavChart;
    bavChart->setMinimumSize(240, 240);
    // Made once for both arrangements; the branches below only decide where it goes.
    QWidget *bars = buildBinduBars(bb, ex);
    if (m_desktop) {
        auto *box = new QWidget(ex);
        // The 300 is part of the room subtracted for the bars in render() and buildBinduBars(),
        // together with the 14 of spacing given to the row.
        box->setFixedWidth(300);
        auto *bxl = new QVBoxLayout(box);
        bxl->setContentsMargins(0, 0, 0, 0);
        bxl->addWidget(bavChart);
        xl->addWidget(_row({box, bars}, 14));
    } else {
        xl->addWidget(bavChart);
        xl->addWidget(bars);
    }
    return ex;
}

QWidget *AshtakavargaTab::buildBinduBars(const SignBindus &bb, QWidget *parent)
{
    auto *bars = new QWidget(parent);
    auto *bl = new QVBoxLayout(bars);
    bl->setContentsMargins(0, 0, 0, 0);
    m_explorer.barsTitle = ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::textDark, .maxLines = 1});
    bl->addWidget(_row({m_explorer.barsTitle, nullptr,
                        ui::tlabel(QStringLiteral("Benchmark: ≥ 4 is Auspicious"), {.px = 11, .color = AppTheme::textMuted})}));
    // Repeats barRoom from render(), whose key decides when these bars are rebuilt. If the two
    // differed, the columns could be laid out for a count the key does not name.
    const int barAvail = m_desktop ? width() - 32 - 32 - 300 - 14 : width() - 64;
    // The clamp keeps at least one column when the room is below 113, where the division gives 0,
    // and no more than six however wide the page.
    const int barCols = std::clamp(barAvail / 113, 1, 6);
    auto *bg = new QGridLayout;
    bg->setSpacing(8);
    for (int s = 1; s <= 12; ++s) {
        // Colours for the zeros passed in; renderExplorer() sets border, number and pill again for
        // the chosen planet.
        const QRgb c = bavBarColor(bb[s - 1]);
        auto *t = chakra::card(AppTheme::white, AppTheme::withAlpha(c, 80));
        t->setParent(bars);
        t->radius(8);
        // The fixed 105 plus the grid's spacing of 8 is the 113 used as divisor above and in
        // render().
        t->setFixedWidth(105);
        auto *tl = new QHBoxLayout(t);
        tl->setContentsMargins(8, 6, 8, 6);
        tl->addWidget(ui::plainLabel(avSignGlyphs().value(s - 1) + QLatin1Char(' ') + avSignAbbrevs().value(s - 1),
                                     {.px = 12, .weight = 600, .color = AppTheme::textDark}));
        tl->addStretch(1);
        QLabel *pill = _pill(QString::number(bb[s - 1]), AppTheme::white, binduFill(c));
        tl->addWidget(pill);
        m_explorer.bars.append(t);
        // Kept parallel to the list of bars: renderExplorer() checks its index against the bars
        // only and then reads the pill at the same place.
        m_explorer.barPills.append(pill);
        // With four columns sign 6 goes to row 5 / 4 = 1 and column 5 % 4 = 1.
        bg->addWidget(t, (s - 1) / barCols, (s - 1) % barCols);
    }
    bl->addLayout(bg);
    bl->addStretch(1);
    return bars;
}

void AshtakavargaTab::renderExplorer(const AshtakavargaView &v)
{
    const PlanetBav *bav = v.bavOf(m_planet);
    // A planet the view does not hold shows as zeros in all twelve signs, so the code below needs
    // no separate case for it.
    const SignBindus bb = bav ? bav->bindus : SignBindus{};
    const QString name = planetName(m_planet);
    if (m_explorer.pill)
        m_explorer.pill->setText(name + QStringLiteral(": %1 ").arg(AshtakavargaView::sum(bb)) + ui::tr(QStringLiteral("Points")));
    if (m_explorer.barsTitle)
        m_explorer.barsTitle->setText(name + QLatin1Char(' ') + ui::tr(QStringLiteral("Bindu Distribution Across Signs (0 - 8)")));
    // The chips show each planet's own total, not just the chosen one's, and the name is
    // translated again on every call.
    for (QPushButton *b : std::as_const(m_explorer.chips))
        if (const PlanetBav *p = b ? v.bavOf(b->property("avKey").toString()) : nullptr)
            setTextIfChanged(b, planetName(p->planet) + QStringLiteral("  %1").arg(AshtakavargaView::sum(p->bindus)));
    // A null button passes false and is turned away inside restyleWhenChanged(), so the list needs
    // no cleaning first.
    for (QPushButton *b : std::as_const(m_explorer.chips))
        restyleWhenChanged(b, b && b->property("avKey").toString() == m_planet);
    if (m_explorer.chart) {
        AshtakvargaChartConfig c = m_explorer.chart->config();
        const QString label = QStringLiteral("BAV: ") + m_planet;
        const auto points = AshtakvargaChartScene::pointsMap(bb);
        // The chart is set only when planet, style or points differ. The label holds the
        // untranslated name, so a language switch alone does not touch the chart.
        if (c.label != label || c.style != m_style || c.points != points) {
            c.points = points;
            c.style = m_style;
            c.label = label;
            m_explorer.chart->setConfig(std::move(c));
        }
    }
    for (int s = 0; s < 12 && s < m_explorer.bars.size(); ++s) {
        const QRgb c = bavBarColor(bb[s]);
        // The same opacity of 80 as when the card was built, so only the hue follows the count.
        if (Card *t = m_explorer.bars[s]) t->border(QColor::fromRgba(AppTheme::withAlpha(c, 80)));
        if (QLabel *pill = m_explorer.barPills[s]) {
            pill->setText(QString::number(bb[s]));
            // The list holds plain QLabels, so the type is checked before recolouring. Text and
            // colour change in place, which spares making twelve cards again for each planet.
            if (auto *tag = dynamic_cast<chakra::TagLabel *>(pill)) tag->setColors(binduFill(c), binduFill(c));
        }
    }
}

QWidget *AshtakavargaTab::buildMatrix(const AshtakavargaView &, QWidget *parent)
{
    auto *mx = chakra::card();
    mx->setParent(parent);
    mx->setObjectName(QStringLiteral("avMatrix"));
    auto *ml = _vbox(mx);
    ml->addWidget(_row({_title(QStringLiteral("Master Ashtakavarga Potency Matrix (सर्व-भिन्न अष्टकवर्ग सारणी)")), nullptr,
                        ui::tlabel(QStringLiteral("Horizontal Scroll ➔"), {.px = 11, .color = AppTheme::textMuted})}));
    // Painted as one scene: 140 styled cells were most of the tab's first
    // frame. Its texts are set again for a new language (renderMatrix).
    m_matrixData = std::make_shared<AvMatrix>();
    // Marks the table as not yet filled, so the renderMatrix() that follows in render() writes the
    // first texts.
    m_matrixLanguage = -1;
    // The panel shares ownership of the data and draws from it whenever it is laid out. New
    // content must therefore be written into the same object; a new pointer in m_matrixData would
    // leave the panel on the old one.
    auto *matrix = new ScenePanel([m = m_matrixData](double w) { return avMatrixScene(*m, w); }, kMatrixMinWidth);
    matrix->setObjectName(QStringLiteral("avMatrixTable"));
    m_matrixView = matrix;
    ml->addWidget(makeSidewaysPanel(matrix, kMatrixMinWidth));
    return mx;
}

void AshtakavargaTab::renderMatrix(const AshtakavargaView &v)
{
    // Nothing in the table depends on the chosen house, planet or style, so after the first
    // filling only a language switch gets past this line. A new chart builds a new table and
    // resets the mark.
    if (!m_matrixView || !m_matrixData || m_matrixLanguage == m_language) return;
    m_matrixLanguage = m_language;
    // Collected in the order of v.bavs, because _matrixOf() pairs names with rows by position.
    QStringList planets;
    for (const PlanetBav &p : v.bavs)
        planets << planetName(p.planet);
    *m_matrixData = _matrixOf(v, planets);
    // Must follow the assignment above: the scene is drawn from the shared data, and relayout()
    // makes the panel take up the new texts.
    m_matrixView->relayout();
}

QWidget *AshtakavargaTab::buildRules(QWidget *parent)
{
    auto *rules = chakra::card(AppTheme::amberWash, AppTheme::goldPale);
    rules->setParent(parent);
    auto *rl = _vbox(rules);
    rl->addWidget(_title(QStringLiteral("Classical Parashari Ashtakavarga Rules & Transit Principles")));
    // The lines hold characters outside ASCII, such as the bullet and ≥, and come as char
    // pointers, so they are converted with fromUtf8 below.
    for (const char *line : {"• Planetary Transits (Gochara): When major slow-moving planets (Jupiter, Saturn, Rahu) transit through a house with ≥ 30 SAV bindus, highly auspicious results materialize with minimal effort.",
                             "• Financial Accumulation: If House 11 (Labha) points exceed House 12 (Vyaya) points, native easily saves and multiplies wealth.",
                             "• Karmic Balance: When House 11 > House 10 > House 9, efforts yield escalating fortune and professional acclaim.",
                             "• Transit Caution: Transits over houses with < 25 SAV bindus indicate periods where remedies and prudence are necessary."})
        rl->addWidget(ui::tlabel(QString::fromUtf8(line), {.px = 12, .color = AppTheme::textBody, .wrap = true}));
    return rules;
}

} // namespace vt
