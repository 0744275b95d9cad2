#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab.h"

#include "utils/app_theme.h"
#include "widgets/charts/chart_contract.h"
#include "widgets/card.h"
#include "widgets/chakra_pieces.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/columns_fit.h"
#include "widgets/layout_util.h"
#include "widgets/modules/sarvachancha_chakra/sarvachancha_chakra_tab_model.h"
#include "widgets/scene_widget.h"
#include "widgets/scroll_page.h"
#include "widgets/ui_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vt {

SarvachanchaChakraTab::SarvachanchaChakraTab(KundliResult chart, QWidget *parent)
    : QWidget(parent), m_chart(std::move(chart))
{
    setObjectName(QStringLiteral("sarvachanchaTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *page = new ScrollPage({.margins = {16, 16, 16, 24}, .spacing = 14, .background = AppTheme::hubBg});
    outer->addWidget(page);
    m_column = page->contentLayout();
    rebuild();
}

void SarvachanchaChakraTab::setHouseOriented(bool on)
{
    m_houseOriented = on;
    rebuild();
}

void SarvachanchaChakraTab::selectSlice(int slice)
{
    m_slice = std::clamp(slice, 0, 11);
    rebuild();
}

void SarvachanchaChakraTab::setKakshyaPlanet(const QString &planet)
{
    if (!avPlanets().contains(planet)) return;
    m_planet = planet;
    rebuild();
}

// The title band, with the ascendant, total and peak tags when the chart has a wheel.
QWidget *SarvachanchaChakraTab::buildHeader(const SarvachanchaView &v, QWidget *parent)
{
    const AshtakavargaView &av = v.av;
    auto *head = chakra::card(AppTheme::chakraBar);
    head->setParent(parent);
    auto *hl = new QHBoxLayout(head);
    hl->setContentsMargins(18, 14, 18, 14);
    auto *ht = new QVBoxLayout;
    ht->addWidget(ui::tlabel(QStringLiteral("Sarvachancha Chakra (सर्वचंच चक्र - अष्टकवर्ग महामण्डल)"), {.px = 16, .weight = 700, .color = AppTheme::gold, .wrap = true}));
    ht->addWidget(ui::tlabel(QStringLiteral("8-Ring Concentric Ashtakavarga Mandala & 8-Lord Kakshya Transit Engine (Brihat Parashara Hora Shastra)"),
                             {.px = 11, .color = AppTheme::white70, .wrap = true}));
    hl->addLayout(ht, 1);
    if (av.valid) {
        // The three tags one under the other where the header is narrow.
        auto *tags = new WrapRow(head, 6);
        hl->addWidget(tags);
        // Sign names go to the dictionary inside the composed English: its keys hold them as placeholders.
        const auto pill = [&](const QString &shown) {
            auto *p = chakra::tag(shown, AppTheme::gold, AppTheme::maroon, AppTheme::goldTint);
            tags->add(p);
            return p;
        };
        pill(ui::tr(QStringLiteral("Ascendant: ") + signNameOfNumber(av.ascSign)));
        pill(ui::tr(QStringLiteral("Total SAV: %1 Bindus")).arg(av.total));
        pill(ui::tr(QStringLiteral("Peak Strength: %1: %2").arg(signNameOfNumber(v.peakSign)).arg(v.peakPoints)))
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
    for (const bool house : {true, false}) {
        const bool on = house == m_houseOriented;
        auto *b = new QPushButton(ui::tr(house ? QStringLiteral("🔄 Bhava (1st House at Top)") : QStringLiteral("♈ Natural Zodiac (Aries at Top)")));
        b->setObjectName(house ? QStringLiteral("scBhava") : QStringLiteral("scNatural"));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(chakra::chipStyle(on));
        connect(b, &QPushButton::clicked, this, [this, house] { setHouseOriented(house); });
        row->add(b);
    }
    row->add(ui::tlabel(QStringLiteral("👆 Click any slice to inspect Bhava & Kakshya"),
                        {.px = 11, .color = AppTheme::textMuted, .wrap = true}));
    return controls;
}

QWidget *SarvachanchaChakraTab::buildWheelCard(const SarvachanchaView &v, QWidget *parent)
{
    auto *wheelCard = chakra::card();
    wheelCard->setParent(parent);
    auto *wl = new QVBoxLayout(wheelCard);
    wl->setContentsMargins(14, 14, 14, 14);
    wl->setSpacing(10);
    auto *wh = new WrapRow(wheelCard, 8, WrapRow::Wrap::Flow);
    wh->add(ui::tlabel(QStringLiteral("Sarvachancha 8-Ring Mandala"), {.px = 14, .weight = 700, .color = AppTheme::maroonText}));
    wh->add(chakra::tag(ui::tr(QStringLiteral("R1:Sun ➔ R7:Sat ➔ R8:SAV")), AppTheme::amberText, AppTheme::amberPale, AppTheme::amberPale, 10));
    wl->addWidget(wh);
    auto *wheel = new SceneWidget([w = sarvachanchaWheel(v)](double side) { return sarvachanchaScene(w, side); }, 560);
    wheel->setObjectName(QStringLiteral("scWheel"));
    wheel->setMinimumSize(300, 300);
    wheel->setPress([this](QPointF pos, double side) {
        if (const auto s = sarvachanchaSliceAt(pos, side))
            QMetaObject::invokeMethod(this, [this, i = *s] { selectSlice(i); }, Qt::QueuedConnection);
    });
    wl->addWidget(wheel);
    // The four bands in as many lines as the card's width needs.
    auto *legend = new WrapRow(wheelCard, 8, WrapRow::Wrap::Flow);
    for (const auto &[c, t] : {std::pair{AppTheme::chanchaStrongest, "🟢 Ati-Balavan (≥30)"}, std::pair{AppTheme::chanchaStrong, "🟡 Balavan (28-29)"},
                               std::pair{AppTheme::chanchaMiddle, "🟠 Madhyama (25-27)"}, std::pair{AppTheme::chanchaWeak, "🔴 Heena (<25)"}}) {
        auto [entry, el] = bareRow(6);
        auto *sw = new QLabel;
        sw->setFixedSize(12, 12);
        sw->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(AppTheme::css(c)));
        el->addWidget(sw);
        el->addWidget(ui::tlabel(QString::fromUtf8(t), {.px = 11, .weight = 600, .color = AppTheme::textBody}));
        legend->add(entry);
    }
    wl->addWidget(legend, 0, Qt::AlignHCenter);
    return wheelCard;
}

// The selected slice: its house, SAV, occupants and the seven BAV contributions.
QWidget *SarvachanchaChakraTab::buildBhavaCard(const SarvachanchaView &v, const std::optional<chart::ChartLabels> &labels,
                                               QWidget *parent)
{
    const AshtakavargaView &av = v.av;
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
    bl->addWidget(chakra::darkBand(title, chakra::tag(ui::tr(QStringLiteral("%1 SAV Bindus")).arg(p), AppTheme::white, band.color, band.color, 10)));
    bl->addWidget(ui::tlabel(sarvachanchaBhavaTitle(v.house), {.px = 13, .weight = 700, .color = AppTheme::textDark, .wrap = true}));
    bl->addWidget(ui::tlabel(QStringLiteral("Sign: ") + signNameOfNumber(v.sign) + QStringLiteral(" • Lord: ") + sarvachanchaLord(v.sign) +
                                     QStringLiteral(" • Potency: ") + band.potency,
                                 {.px = 11, .weight = 600, .color = band.color, .wrap = true}));
    QStringList occupants;
    for (const Planet &pl : m_chart.planets)
        if (pl.signNo == v.sign && pl.name != QLatin1String("Ascendant") && pl.name != QLatin1String("Lagna"))
            occupants << pl.name + QStringLiteral(" (") + QString::number(pl.degree, 'f', 1) + QStringLiteral("°)");
    if (!occupants.isEmpty()) {
        bl->addWidget(ui::tlabel(QStringLiteral("Occupying Grahas in this Sign:"), {.px = 11, .weight = 700, .color = AppTheme::textDark}));
        auto *chips = new QHBoxLayout;
        for (const QString &o : occupants) chips->addWidget(chakra::tag(o, AppTheme::amberText, AppTheme::amberPale, AppTheme::amberPale, 10));
        chips->addStretch(1);
        bl->addLayout(chips);
    }
    bl->addWidget(ui::tlabel(QStringLiteral("7 Planetary BAV Contributions (out of 8 max):"), {.px = 11, .weight = 700, .color = AppTheme::textDark}));
    auto *contrib = new QHBoxLayout;
    for (const PlanetBav &b : av.bavs) {
        auto *cv = new QVBoxLayout;
        cv->addWidget(ui::plainLabel(labels ? labels->planets.value(b.planet, b.planet.left(2)) : b.planet.left(2), {.px = 10, .weight = 600, .color = AppTheme::textMuted, .align = Qt::AlignCenter}));
        const int n = b.bindus[v.sign - 1];
        auto *box = ui::plainLabel(QString::number(n), {.px = 12, .weight = 700, .align = Qt::AlignCenter});
        box->setFixedSize(28, 24);
        box->setStyleSheet(n >= 5 ? AppTheme::labelStyle({.fill = AppTheme::successFill, .ink = AppTheme::chanchaStrongest,
                                                          .border = AppTheme::chanchaStrongest, .radius = 4, .weight = 700})
                                  : AppTheme::labelStyle({.fill = AppTheme::white, .ink = AppTheme::black, .border = AppTheme::greyLine,
                                                          .radius = 4, .weight = 700}));
        cv->addWidget(box, 0, Qt::AlignCenter);
        contrib->addLayout(cv);
    }
    bl->addLayout(contrib);
    return bhava;
}

// The eight kakshyas of the selected sign for the chosen planet.
QWidget *SarvachanchaChakraTab::buildKakshyaCard(const SarvachanchaView &v, QWidget *parent)
{
    auto *kak = chakra::card();
    kak->setParent(parent);
    kak->setObjectName(QStringLiteral("scKakshya"));
    auto *kl = new QVBoxLayout(kak);
    kl->setContentsMargins(12, 12, 12, 12);
    kl->setSpacing(6);
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("scKakshyaPlanet"));
    // Shown translated; the English name rides along as the item's data.
    for (const QString &planet : avPlanets()) combo->addItem(ui::tr(planet), planet);
    combo->setCurrentIndex(combo->findData(m_planet));
    connect(combo, &QComboBox::activated, this, [this, combo](int i) { setKakshyaPlanet(combo->itemData(i).toString()); });
    kl->addWidget(chakra::darkBand(ui::tlabel(QStringLiteral("8 Kakshya Divisions in %1 (3°45' each)").arg(signNameOfNumber(v.sign)),
                                       {.px = 12, .weight = 700, .color = AppTheme::gold, .wrap = true}),
                        combo));
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    const int widths[] = {12, 18, 22, 20};
    const QStringList heads = {QStringLiteral("Kakshya"), QStringLiteral("Lord"), QStringLiteral("Degree Span"), m_planet + QStringLiteral(" Bindu")};
    const auto put = [&](QLabel *l, int r, int c, QRgb bg) {
        l->setStyleSheet(AppTheme::labelStyle({.fill = bg, .border = AppTheme::divider, .borderWidth = 0.8, .padding = QStringLiteral("4px 6px")}));
        grid->addWidget(l, r, c);
    };
    for (int c = 0; c < 4; ++c) {
        put(ui::tlabel(heads[c], {.px = 11, .weight = 700, .color = AppTheme::maroonText}), 0, c, AppTheme::hubBg);
        grid->setColumnStretch(c, widths[c]);
    }
    int r = 1;
    for (const KakshyaRow &k : v.kakshyas) {
        const QRgb bg = k.bindu ? AppTheme::chanchaBinduFill : AppTheme::white;
        put(ui::plainLabel(QStringLiteral("K%1").arg(k.number), {.px = 11, .weight = 700}), r, 0, bg);
        put(ui::tlabel(k.lord, {.px = 11}), r, 1, bg);
        put(ui::plainLabel(k.span, {.px = 11}), r, 2, bg);
        auto *cell = ui::tlabel(k.bindu ? QStringLiteral("✔ 1 Bindu (Prada)") : QStringLiteral("○ 0 (Shoonya)"),
                                    {.px = 11, .weight = 600, .color = k.bindu ? AppTheme::chanchaStrongest : AppTheme::textFaint});
        cell->setObjectName(QStringLiteral("scKakshyaCell%1").arg(k.number));
        put(cell, r, 3, bg);
        ++r;
    }
    kl->addLayout(grid);
    kl->addWidget(ui::tlabel(QStringLiteral("Parashari Principle: When a transiting planet enters a Kakshya with 1 Bindu (🟢 Prada), it brings instant success, financial gain, and health vitality."),
                                 {.px = 10, .color = AppTheme::textMuted, .italic = true, .wrap = true}));
    return kak;
}

QWidget *SarvachanchaChakraTab::buildPindaCard(const AshtakavargaView &av, QWidget *parent)
{
    auto *pinda = chakra::card();
    pinda->setParent(parent);
    auto *pl = new QVBoxLayout(pinda);
    pl->setContentsMargins(12, 12, 12, 12);
    pl->addWidget(ui::tlabel(QStringLiteral("Ashtakavarga Shodhita Pinda Summary"), {.px = 13, .weight = 700, .color = AppTheme::maroonText}));
    auto *pr = new QHBoxLayout;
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

void SarvachanchaChakraTab::rebuild()
{
    clearLayout(m_column);
    SarvachanchaView v = sarvachanchaView(m_chart, m_houseOriented, m_slice, m_planet);
    // English keeps the wheel's two-letter forms; other languages take their chart abbreviations.
    const std::optional<chart::ChartLabels> labels = chart::interfaceChartLabels();
    if (labels) {
        for (int s = 1; s <= 12; ++s) v.signLabels << labels->signs.value(signNameOfNumber(s), signNameOfNumber(s).left(2));
        v.lagnaLabel = ui::tr(QStringLiteral("Lagna: %1"));
    }
    const AshtakavargaView &av = v.av;

    // Every card is made under the page that shows it (see columnPair).
    QWidget *content = m_column->parentWidget();
    m_column->addWidget(buildHeader(v, content));

    if (!av.valid) {
        m_column->addWidget(chakra::emptyCard(QStringLiteral("scEmpty"), QStringLiteral("No Sarvachancha wheel for this chart"),
                                              av.emptyReason));
        m_column->addStretch(1);
        return;
    }

    m_column->addWidget(buildControls(content));

    const ColumnPair columns = columnPair(6, 5, 14, content);
    columns.leftColumn->addWidget(buildWheelCard(v, columns.left));
    columns.leftColumn->addStretch(1);
    columns.rightColumn->addWidget(buildBhavaCard(v, labels, columns.right));
    columns.rightColumn->addWidget(buildKakshyaCard(v, columns.right));
    columns.rightColumn->addWidget(buildPindaCard(av, columns.right));
    columns.rightColumn->addStretch(1);
    m_column->addWidget(columns.row);
    // The wheel and the cards stack when the window is too narrow for both.
    new ColumnsFit(static_cast<QBoxLayout *>(columns.row->layout()), ColumnsFit::pageOf(columns.row), 16 + 16);
    m_column->addStretch(1);
}

} // namespace vt
