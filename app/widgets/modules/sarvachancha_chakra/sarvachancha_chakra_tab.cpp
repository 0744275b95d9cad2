/*
 * Builds the page of the eight-ring wheel and keeps it in step with three choices: the
 * orientation, the slice and the kakshya planet. The constructor counts the bindus once into m_av
 * and lays out the cards. Each setter then stores its choice and calls render(), which derives
 * m_view anew from m_av, redraws the wheel and hands the two slice cards to their slots. The card
 * builders and the wheel's drawing function read m_view, so it has to be set before any of them
 * runs. A language change goes through applyTexts(), which replaces only the wheel's words.
 */
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"

#include "utils/app_theme.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/card.h"
#include "widgets/chakra_pieces.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/follow_text.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab_model.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"
#include "widgets/view_apply.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// The planet's short form in the interface language's chart labels, else its first two letters.
QString _short(const QString &planet)
{
    // The planet's first two letters serve twice: when there are no chart labels at all, and when
    // the labels lack this planet.
    const auto labels = chart::interfaceChartLabels();
    return labels ? labels->planets.value(planet, planet.left(2)) : planet.left(2);
}

// The tab's own looks, one sheet on its root: the legend's swatches, the
// BAV boxes and the kakshya table's cells.
QString _sheet()
{
    QString s;
    // The order must match the legend texts in buildWheelCard(): the swatch with number i there
    // takes its colour from entry i here, through the object name scSwatch0 to scSwatch3.
    const QRgb bands[] = {AppTheme::chanchaStrongest, AppTheme::chanchaStrong, AppTheme::chanchaMiddle, AppTheme::chanchaWeak};
    for (int i = 0; i < 4; ++i)
        s += QStringLiteral("QLabel#scSwatch%1 { background: %2; border-radius: 3px; }\n").arg(i).arg(AppTheme::css(bands[i]));
    s += AppTheme::boxStyle(QStringLiteral("QLabel[role=\"scBav\"]"), {.fill = AppTheme::white, .ink = AppTheme::black,
                                                                      .border = AppTheme::greyLine, .radius = 4, .weight = 700}) +
         QLatin1Char('\n');
    s += AppTheme::boxStyle(QStringLiteral("QLabel[role=\"scBavStrong\"]"),
                            {.fill = AppTheme::successFill, .ink = AppTheme::chanchaStrongest, .border = AppTheme::chanchaStrongest,
                             .radius = 4, .weight = 700}) +
         QLatin1Char('\n');
    // One rule for the three kinds of table cell: the headings, the cells of a row with a bindu
    // and the cells of a row without. They differ only in their fill.
    for (const auto &[role, fill] : {std::pair{"scHead", AppTheme::hubBg}, std::pair{"scBindu", AppTheme::chanchaBinduFill},
                                     std::pair{"scCell", AppTheme::white}})
        s += AppTheme::boxStyle(QStringLiteral("QLabel[role=\"%1\"]").arg(QLatin1String(role)),
                                {.fill = fill, .border = AppTheme::divider, .borderWidth = 0.8, .padding = QStringLiteral("4px 6px")}) +
             QLatin1Char('\n');
    return s;
}

} // namespace

SarvachanchaChakraTab::SarvachanchaChakraTab(KundliResult chart, QWidget *parent)
    : QWidget(parent), m_chart(std::move(chart))
{
    setObjectName(QStringLiteral("sarvachanchaTab"));
    setStyleSheet(_sheet());
    // m_av and m_view both come before any card, since buildHeader() reads the ascendant and total
    // from the one and the peak from the other.
    m_av = ashtakavargaView(m_chart);
    ++m_analysisRuns;
    m_view = sarvachanchaView(m_av, m_chart, m_houseOriented, m_slice, m_planet);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The side margins of 16 match the 16 + 16 handed to ColumnsFit below, so the numbers should
    // change together.
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    QVBoxLayout *column = page->contentLayout();
    // Every card is made under the page that shows it (see columnPair).
    QWidget *content = column->parentWidget();
    column->addWidget(buildHeader(content));
    // Such a chart gets the header and one card with the reason. The chips, the wheel and both
    // slots stay null, which is why render() checks m_av.valid before it touches them.
    if (!m_av.valid) {
        column->addWidget(chakra::emptyCard(QStringLiteral("scEmpty"), QStringLiteral("No Sarvachancha wheel for this chart"),
                                            m_av.emptyReason));
        column->addStretch(1);
        return;
    }
    column->addWidget(buildControls(content));
    const ColumnPair columns = columnPair(6, 5, 14, content);
    columns.leftColumn->addWidget(buildWheelCard(columns.left));
    columns.leftColumn->addStretch(1);
    // The slots hold the places of the two cards that depend on the selection. They are filled by
    // the render() call further down, while the Pinda card below them is made directly because no
    // selection changes it.
    m_bhavaCard = new PartSlot(columns.right);
    m_kakshyaCard = new PartSlot(columns.right);
    columns.rightColumn->addWidget(m_bhavaCard);
    columns.rightColumn->addWidget(m_kakshyaCard);
    columns.rightColumn->addWidget(buildPindaCard(columns.right));
    columns.rightColumn->addStretch(1);
    column->addWidget(columns.row);
    // The wheel and the cards stack when the window is too narrow for both.
    new ColumnsFit(static_cast<QBoxLayout *>(columns.row->layout()), ColumnsFit::pageOf(columns.row), 16 + 16);
    column->addStretch(1);
    // The first render() sets the checked chip and fills both slots, so it needs all the widgets
    // above. applyTexts() then puts the translated labels into the m_view that render() has just
    // made.
    render();
    applyTexts();
    // The painted wheel holds translated words; the labels follow by themselves.
    ui::onLanguageChanged(this, [this] { applyTexts(); });
}

// The slice index is kept when the orientation changes, so the selection stays at the same place
// on the wheel while its sign and house are worked out again.
void SarvachanchaChakraTab::setHouseOriented(bool on)
{
    m_houseOriented = on;
    render();
}

void SarvachanchaChakraTab::selectSlice(int slice)
{
    // The index is held to 0..11 before it is stored, so selectedSlice() reports what is really
    // shown: 12 becomes 11 and -1 becomes 0.
    m_slice = std::clamp(slice, 0, 11);
    render();
}

void SarvachanchaChakraTab::setKakshyaPlanet(const QString &planet)
{
    // A name outside avPlanets() leaves both the state and the page as they were. The combo is
    // filled from the same list, so the stored planet can be found there again.
    if (!avPlanets().contains(planet)) return;
    m_planet = planet;
    render();
}

// The state applied to the page: the chips, the wheel and the selected slice's cards.
void SarvachanchaChakraTab::render()
{
    if (!m_av.valid) return;
    // sarvachanchaView() returns a fresh view with no labels in it. The translated ones are
    // carried over by hand, otherwise the wheel would fall back to its two-letter forms at the
    // first selection.
    const QStringList signLabels = m_view.signLabels;
    const QString lagnaLabel = m_view.lagnaLabel;
    m_view = sarvachanchaView(m_av, m_chart, m_houseOriented, m_slice, m_planet);
    m_view.signLabels = signLabels;
    m_view.lagnaLabel = lagnaLabel;
    // Both chips are set from the state, whatever the click did to them. setChecked() does not
    // emit clicked, so this does not lead back into setHouseOriented().
    m_bhava->setChecked(m_houseOriented);
    m_natural->setChecked(!m_houseOriented);
    m_wheel->rebuild();
    // The key names what a card's content depends on, since the chart itself never changes here.
    // Sign 5 in house 2 gives "5/2" for the bhava card; the kakshya card also varies with the
    // planet and gets "5/2/Jupiter".
    const QString slice = QStringLiteral("%1/%2").arg(m_view.sign).arg(m_view.house);
    m_bhavaCard->apply(slice, [this](QWidget *parent) { return buildBhavaCard(parent); });
    m_kakshyaCard->apply(slice + QLatin1Char('/') + m_planet, [this](QWidget *parent) { return buildKakshyaCard(parent); });
}

// The wheel's words in the interface language.
void SarvachanchaChakraTab::applyTexts()
{
    if (!m_wheel) return;
    // English keeps the wheel's two-letter forms; other languages take their chart abbreviations.
    m_view.signLabels.clear();
    // Both are emptied before the new labels are read. Otherwise a change back to English would
    // keep the former language's words, and each further change would append another twelve signs
    // to the list.
    m_view.lagnaLabel.clear();
    if (const std::optional<chart::ChartLabels> labels = chart::interfaceChartLabels()) {
        for (int s = 1; s <= 12; ++s) m_view.signLabels << labels->signs.value(signNameOfNumber(s), signNameOfNumber(s).left(2));
        m_view.lagnaLabel = ui::tr(QStringLiteral("Lagna: %1"));
    }
    // The wheel is painted from m_view, so new labels only show once it is rebuilt. The cards need
    // no remaking for this.
    m_wheel->rebuild();
}

// The title band, with the ascendant, total and peak tags when the chart has a wheel.
QWidget *SarvachanchaChakraTab::buildHeader(QWidget *parent)
{
    const AshtakavargaView &av = m_av;
    auto *head = chakra::card(AppTheme::chakraBar);
    head->setParent(parent);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(18, 14, 18, 14);
    auto *ht = new QVBoxLayout;
    ht->addWidget(ui::tlabel(QStringLiteral("Sarvachancha Chakra (सर्वचंच चक्र - अष्टकवर्ग महामण्डल)"), {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    ht->addWidget(ui::tlabel(QStringLiteral("8-Ring Concentric Ashtakavarga Mandala & 8-Lord Kakshya Transit Engine (Brihat Parashara Hora Shastra)"),
                             {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(ht, 1);
    // The tags read the ascendant, the total and the peak, which have meaning only for a valid
    // chart; otherwise the title stands alone.
    if (av.valid) {
        // The three tags one under the other where the header is narrow.
        auto *tags = new WrapRow(head, 6);
        hl->addWidget(tags);
        // Sign names go to the dictionary inside the composed English: its keys hold them as placeholders.
        const auto pill = [&](std::function<QString()> shown) {
            auto *p = followText(chakra::tag(QString(), AppTheme::gold, AppTheme::maroon, AppTheme::goldTint), std::move(shown));
            tags->add(p);
            return p;
        };
        // Copied into plain integers because the functions below run again at later language
        // changes, long after this method has returned. None of the four depends on the selection,
        // so render() can leave the header as it is.
        const int asc = av.ascSign, total = av.total, peak = m_view.peakSign, points = m_view.peakPoints;
        pill([asc] { return ui::tr(QStringLiteral("Ascendant: ") + signNameOfNumber(asc)); });
        pill([total] { return ui::tr(QStringLiteral("Total SAV: %1 Bindus")).arg(total); });
        // The sign name is filled in before the translation and the points after it. For a sign
        // named Leo with 34 points the text looked up is "Peak Strength: Leo: %2", and the second
        // arg() then replaces the %2 that is left.
        pill([peak, points] { return ui::tr(QStringLiteral("Peak Strength: %1: %2").arg(signNameOfNumber(peak)).arg(points)); })
            ->setObjectName(QStringLiteral("scPeak"));
    }
    return head;
}

QWidget *SarvachanchaChakraTab::buildControls(QWidget *parent)
{
    auto *controls = chakra::card();
    controls->setParent(parent);
    auto *cl = new QVBoxLayout(controls);
    cl->setContentsMargins(14, 10, 14, 10);
    // The label, the two orientations and the hint: in further lines in a narrow page.
    auto *row = new WrapRow(controls, 8, WrapRow::Wrap::Flow);
    cl->addWidget(row);
    row->add(ui::tlabel(QStringLiteral("Wheel Orientation:"), {.px = 12, .weight = 700, .color = AppTheme::textDark}));
    // One pass makes both chips, the house orientation first. Neither is checked here; the
    // constructor's render() does that from m_houseOriented.
    for (const bool house : {true, false}) {
        const QString text = house ? QStringLiteral("🔄 Bhava (1st House at Top)") : QStringLiteral("♈ Natural Zodiac (Aries at Top)");
        auto *b = followText(chakra::chip(), [text] { return ui::tr(text); });
        b->setObjectName(house ? QStringLiteral("scBhava") : QStringLiteral("scNatural"));
        (house ? m_bhava : m_natural) = b;
        // A click on the chip that is already chosen also goes through render(), which sets both
        // checked states again, so one of the two is always marked.
        connect(b, &QPushButton::clicked, this, [this, house] { setHouseOriented(house); });
        row->add(b);
    }
    row->add(ui::tlabel(QStringLiteral("👆 Click any slice to inspect Bhava & Kakshya"),
                        {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    return controls;
}

QWidget *SarvachanchaChakraTab::buildWheelCard(QWidget *parent)
{
    auto *wheelCard = chakra::card();
    wheelCard->setParent(parent);
    auto *wl = new QVBoxLayout(wheelCard);
    wl->setContentsMargins(14, 14, 14, 14);
    wl->setSpacing(10);
    auto *wh = new WrapRow(wheelCard, 8, WrapRow::Wrap::Flow);
    wh->add(ui::tlabel(QStringLiteral("Sarvachancha 8-Ring Mandala"), {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    wh->add(followText(chakra::tag(QString(), AppTheme::amberText, AppTheme::amberPale, AppTheme::amberPale, 10),
                     [] { return ui::tr(QStringLiteral("R1:Sun ➔ R7:Sat ➔ R8:SAV")); }));
    wl->addWidget(wh);
    // The function reads m_view each time the scene is made instead of holding a copy. That is why
    // render() and applyTexts() need only change m_view and call rebuild().
    auto *wheel = new SceneWidget([this](double side) { return sarvachanchaScene(sarvachanchaWheel(m_view), side); }, 560);
    wheel->setObjectName(QStringLiteral("scWheel"));
    wheel->setMinimumSize(300, 300);
    wheel->keepScene();
    // A press that meets no slice gives no index and changes nothing. The selection is queued so
    // that the wheel finishes handling the press before render() rebuilds it, and Qt drops the
    // queued call if the tab is destroyed first.
    wheel->setPress([this](QPointF pos, double side) {
        if (const auto s = sarvachanchaSliceAt(pos, side))
            QMetaObject::invokeMethod(this, [this, i = *s] { selectSlice(i); }, Qt::QueuedConnection);
    });
    m_wheel = wheel;
    wl->addWidget(wheel);
    // The four bands in as many lines as the card's width needs.
    auto *legend = new WrapRow(wheelCard, 8, WrapRow::Wrap::Flow);
    // The texts follow the order of the colours in _sheet(). The limits in them are only words:
    // the colour and potency of the selected slice come from sarvachanchaBand(), so a changed
    // limit has to be changed here as well.
    const char *bands[] = {"🟢 Ati-Balavan (≥30)", "🟡 Balavan (28-29)", "🟠 Madhyama (25-27)", "🔴 Heena (<25)"};
    for (int i = 0; i < 4; ++i) {
        // The swatch is an empty label of fixed size. Its colour comes entirely from the tab's
        // style sheet, by the object name given below.
        auto [entry, el] = bareRow(6);
        auto *sw = new QLabel;
        sw->setObjectName(QStringLiteral("scSwatch%1").arg(i));
        sw->setFixedSize(12, 12);
        el->addWidget(sw);
        el->addWidget(ui::tlabel(QString::fromUtf8(bands[i]), {.px = 11, .weight = 600, .color = AppTheme::textBody}));
        legend->add(entry);
    }
    wl->addWidget(legend, 0, Qt::AlignHCenter);
    return wheelCard;
}

// The selected slice: its house, SAV, occupants and the seven BAV contributions.
QWidget *SarvachanchaChakraTab::buildBhavaCard(QWidget *parent)
{
    const SarvachanchaView &v = m_view;
    const AshtakavargaView &av = m_av;
    // Signs count from 1 and the array from 0, so sign 1 reads sav[0]. The band taken from this
    // value colours the bindu tag and the sign line and supplies the potency word.
    const int p = av.sav[v.sign - 1];
    const SavBand band = sarvachanchaBand(p);
    auto *bhava = chakra::card();
    bhava->setParent(parent);
    bhava->setObjectName(QStringLiteral("scBhavaCard"));
    auto *bl = new QVBoxLayout(bhava);
    bl->setContentsMargins(12, 12, 12, 12);
    bl->setSpacing(6);
    auto *title = ui::tlabel(QStringLiteral("★ House %1: %2").arg(v.house).arg(signNameOfNumber(v.sign)), {.px = 13, .weight = 700, .color = AppTheme::gold});
    title->setObjectName(QStringLiteral("scBhavaTitle"));
    auto *bindus = followText(chakra::tag(QString(), AppTheme::white, band.color, band.color, 10),
                            [p] { return ui::tr(QStringLiteral("%1 SAV Bindus")).arg(p); });
    bl->addWidget(chakra::darkBand(title, bindus));
    bl->addWidget(ui::tlabel(sarvachanchaBhavaTitle(v.house), {.px = 13, .weight = 700, .color = AppTheme::textDark, .wrap = true}));
    bl->addWidget(ui::tlabel(QStringLiteral("Sign: ") + signNameOfNumber(v.sign) + QStringLiteral(" • Lord: ") + sarvachanchaLord(v.sign) +
                                     QStringLiteral(" • Potency: ") + band.potency,
                                 {.px = 11, .weight = 600, .color = band.color, .wrap = true}));
    auto *chips = new QHBoxLayout;
    // Occupants are matched by sign, not by house. The ascendant is passed over under either of
    // its names because it is a point and not a graha; all other entries of the chart in this sign
    // get a tag.
    for (const Planet &pl : m_chart.planets)
        if (pl.signNo == v.sign && pl.name != QLatin1String("Ascendant") && pl.name != QLatin1String("Lagna")) {
            // Name and degree are copied for the function that outlives this loop. Only the name
            // is translated; the degree is fixed to one decimal, so 12.34 shows as 12.3.
            const QString name = pl.name, degree = QString::number(pl.degree, 'f', 1);
            chips->addWidget(followText(chakra::tag(QString(), AppTheme::amberText, AppTheme::amberPale, AppTheme::amberPale, 10),
                                      [name, degree] { return ui::tr(name) + QStringLiteral(" (") + degree + QStringLiteral("°)"); }));
        }
    if (chips->count()) {
        bl->addWidget(ui::tlabel(QStringLiteral("Occupying Grahas in this Sign:"), {.px = 11, .weight = 700, .color = AppTheme::textDark}));
        chips->addStretch(1);
        bl->addLayout(chips);
    } else {
        // The layout was made without a parent and never added to one, so nothing else would free
        // it.
        delete chips;
    }
    bl->addWidget(ui::tlabel(QStringLiteral("7 Planetary BAV Contributions (out of 8 max):"), {.px = 11, .weight = 700, .color = AppTheme::textDark}));
    auto *contrib = new QHBoxLayout;
    for (const PlanetBav &b : av.bavs) {
        auto *cv = new QVBoxLayout;
        const QString planet = b.planet;
        cv->addWidget(followText(ui::plainLabel(QString(), {.px = 10, .weight = 600, .color = AppTheme::textMuted, .align = Qt::AlignCenter}),
                               [planet] { return _short(planet); }));
        // The same sign index as for the SAV, here in one planet's own row of twelve.
        const int n = b.bindus[v.sign - 1];
        auto *box = ui::plainLabel(QString::number(n), {.px = 12, .weight = 700, .align = Qt::AlignCenter});
        box->setFixedSize(28, 24);
        // A planet stands out from 5 bindus upwards: 4 takes the plain box and 5 the strong one.
        // The property is set while the label is new, as Qt does not restyle a shown widget by
        // itself when a property changes.
        box->setProperty("role", n >= 5 ? QStringLiteral("scBavStrong") : QStringLiteral("scBav"));
        cv->addWidget(box, 0, Qt::AlignCenter);
        contrib->addLayout(cv);
    }
    bl->addLayout(contrib);
    return bhava;
}

// The eight kakshyas of the selected sign for the chosen planet.
QWidget *SarvachanchaChakraTab::buildKakshyaCard(QWidget *parent)
{
    const SarvachanchaView &v = m_view;
    auto *kak = chakra::card();
    kak->setParent(parent);
    kak->setObjectName(QStringLiteral("scKakshya"));
    auto *kl = new QVBoxLayout(kak);
    kl->setContentsMargins(12, 12, 12, 12);
    kl->setSpacing(6);
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("scKakshyaPlanet"));
    // Shown translated; the English name rides along as the item's data.
    for (const QString &planet : avPlanets()) combo->addItem(planet, planet);
    onTranslationsChanged(combo, [combo] {
        for (int i = 0; i < combo->count(); ++i) combo->setItemText(i, ui::tr(combo->itemData(i).toString()));
    });
    // Looked up by the item's data, since the visible text may be in another language. The
    // activated signal below comes only from the user's choice, so setting the index here does not
    // call setKakshyaPlanet().
    combo->setCurrentIndex(combo->findData(m_planet));
    connect(combo, &QComboBox::activated, this, [this, combo](int i) { setKakshyaPlanet(combo->itemData(i).toString()); });
    kl->addWidget(chakra::darkBand(ui::tlabel(QStringLiteral("8 Kakshya Divisions in %1 (3°45' each)").arg(signNameOfNumber(v.sign)),
                                       {.px = 12, .weight = 700, .color = AppTheme::gold, .wrap = true}),
                        combo));
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    // Relative stretch factors, not pixels: they add up to 72, so the first column takes about a
    // sixth of any spare width.
    const int widths[] = {12, 18, 22, 20};
    const QStringList heads = {QStringLiteral("Kakshya"), QStringLiteral("Lord"), QStringLiteral("Degree Span"), m_planet + QStringLiteral(" Bindu")};
    // Every cell goes through here to get its role, which picks its rule in _sheet(). The grid has
    // no spacing, so the cells' own borders draw the table's lines.
    const auto put = [&](QLabel *l, int r, int c, const char *role) {
        l->setProperty("role", QString::fromLatin1(role));
        grid->addWidget(l, r, c);
    };
    for (int c = 0; c < 4; ++c) {
        put(ui::tlabel(heads[c], {.px = 11, .weight = 700, .color = AppTheme::maroonText}), 0, c, "scHead");
        grid->setColumnStretch(c, widths[c]);
    }
    // Row 0 holds the headings, so K1 stands in row 1 and K8 in row 8.
    int r = 1;
    for (const KakshyaRow &k : v.kakshyas) {
        // The role is chosen once per kakshya, so a bindu tints its whole row and not just the
        // last cell.
        const char *role = k.bindu ? "scBindu" : "scCell";
        put(ui::plainLabel(QStringLiteral("K%1").arg(k.number), {.px = 11, .weight = 700}), r, 0, role);
        put(ui::tlabel(k.lord, {.px = 11}), r, 1, role);
        put(ui::plainLabel(k.span, {.px = 11}), r, 2, role);
        auto *cell = ui::tlabel(k.bindu ? QStringLiteral("✔ 1 Bindu (Prada)") : QStringLiteral("○ 0 (Shoonya)"),
                                    {.px = 11, .weight = 600, .color = k.bindu ? AppTheme::chanchaStrongest : AppTheme::textFaint});
        cell->setObjectName(QStringLiteral("scKakshyaCell%1").arg(k.number));
        put(cell, r, 3, role);
        ++r;
    }
    kl->addLayout(grid);
    kl->addWidget(ui::tlabel(QStringLiteral("Parashari Principle: When a transiting planet enters a Kakshya with 1 Bindu (🟢 Prada), it brings instant success, financial gain, and health vitality."),
                                 {.px = 10, .color = AppTheme::textMuted, .italic = true, .wrap = true}));
    return kak;
}

// Shows the three Pinda figures as m_av holds them; nothing is added up here. They belong to the
// whole chart, so the constructor builds this card once and render() never touches it.
QWidget *SarvachanchaChakraTab::buildPindaCard(QWidget *parent)
{
    const AshtakavargaView &av = m_av;
    auto *pinda = chakra::card();
    pinda->setParent(parent);
    auto *pl = new QVBoxLayout(pinda);
    pl->setContentsMargins(12, 12, 12, 12);
    pl->addWidget(ui::tlabel(QStringLiteral("Ashtakavarga Shodhita Pinda Summary"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    auto *pr = new QHBoxLayout;
    // The flag in each entry only picks the colour that sets the total apart from the other two.
    for (const auto &[label, value, total] : {std::tuple{"Rashi Pinda", av.pinda.rashiPinda, false},
                                              std::tuple{"Graha Pinda", av.pinda.grahaPinda, false},
                                              std::tuple{"Yoga / Total Pinda", av.pinda.total, true}}) {
        auto *cv = new QVBoxLayout;
        cv->addWidget(ui::tlabel(QString::fromLatin1(label), {.px = 10, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        cv->addWidget(ui::plainLabel(QString::number(value), {.px = 16, .weight = 700, .color = total ? AppTheme::maroon : AppTheme::brownDeep, .align = Qt::AlignCenter}));
        pr->addLayout(cv, 1);
    }
    pl->addLayout(pr);
    return pinda;
}

} // namespace vt
