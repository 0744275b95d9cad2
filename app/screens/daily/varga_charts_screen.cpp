#include "screens/daily/varga_charts_screen.h"

#include "services/place_search.h"

#include "screens/daily/daily_pieces.h"
#include "screens/daily/varga_explorer_model.h"
#include "widgets/quick_print.h"
#include "screens/screen_factory.h"
#include "services/api_service.h"
#include "services/app_services.h"
#include "services/chart_casting.h"
#include "services/offline_astrology_dictionary.h"
#include "services/preferences.h"
#include "services/translation_service.h"
#include "utils/astro_varga_analysis_engine.h"
#include "widgets/async_guard.h"
#include "widgets/buttons.h"
#include "widgets/chart_reading_guide.h"
#include "widgets/current_native_location_sheet.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/layout_util.h"
#include "widgets/scroll_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <QVBoxLayout>

namespace vt {

namespace {

// The engines keep full precision; the header shows the degree to two decimals.
QString _degreeText(double d) { return QString::number(d, 'f', 2); }

// The astrology dictionary's form of a text in the page's language, the
// English text where it has none.
QString _dict(const QString &text, const QString &lang)
{
    return OfflineAstrologyDictionary::translate(text, lang).value_or(text);
}

} // namespace

VargaChartsScreen::VargaChartsScreen(const AppServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("vargaChartsScreen"));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(0, 0, 0, 0);
    m_root->setSpacing(0);
    ui::onLanguageChanged(this, [this] { rebuild(); });
    rebuild();
    load();
}

QStringList VargaChartsScreen::listedKeys() const { return varga::filteredKeys(m_category, m_query); }

void VargaChartsScreen::selectDivision(const QString &key)
{
    if (!vargaReferenceEntry(key))
        return;
    m_key = key;
    m_house = 1;
    rebuild();
}

void VargaChartsScreen::selectHouse(int house)
{
    m_house = std::clamp(house, 1, 12);
    rebuild();
}

void VargaChartsScreen::setCategory(const QString &category)
{
    m_category = category;
    rebuild();
}

void VargaChartsScreen::setQuery(const QString &query)
{
    m_query = query;
    rebuildList(); // the field keeps its focus while typing
}

void VargaChartsScreen::setStyle(const QString &style)
{
    m_style = style;
    rebuild();
}

void VargaChartsScreen::setAspects(bool on)
{
    m_aspects = on;
    rebuild();
}

void VargaChartsScreen::setAspectMode(const QString &mode)
{
    m_mode = mode;
    rebuild();
}

QCoro::Task<void> VargaChartsScreen::relocate()
{
    auto alive = guard(this);
    const std::optional<RelocatedChartBundle> bundle =
        co_await CurrentNativeLocationDialog::show(this, std::make_shared<KundliInput>(m_input), m_natal,
                                                  PlaceSearch::atlas(m_services.cities));
    if (!alive || !bundle)
        co_return;
    m_input = bundle->input;
    m_result = std::make_shared<KundliResult>(bundle->result);
    rebuild();
}

QCoro::Task<void> VargaChartsScreen::load()
{
    auto alive = guard(this);
    QString scope = QStringLiteral("guest");
    if (ApiService *api = m_services.api.existing())
        scope = api->accountStorageKey();
    const std::optional<QJsonValue> vault =
        m_services.preferences ? m_services.preferences->value(QStringLiteral("local_saved_charts_") + scope)
                               : std::nullopt;
    KundliInput in = varga::explorerInput(vault);
    KundliResult chart;
    try {
        chart = co_await castChart(m_services, in);
    } catch (...) {
        in = varga::explorerInput(std::nullopt);
        chart = LocalKundliCalculator::calculateForInput(in);
    }
    if (!alive)
        co_return;
    m_input = in;
    m_result = std::make_shared<KundliResult>(chart);
    m_natal = m_result;
    m_loading = false;
    rebuild();
}

// The division list's column, less its margins and the buttons' padding.
static constexpr int kListWidth = 260;
static constexpr int kListTextWidth = kListWidth - 24 - 12 - 40; // margins, scroll bar, padding

void VargaChartsScreen::rebuild()
{
    clearLayout(m_root);
    m_list = nullptr;
    m_columns = nullptr;
    m_page = nullptr;
    if (m_loading) {
        auto *bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("vargaProgress"));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setMaximumWidth(240);
        m_root->addWidget(bar, 1, Qt::AlignCenter);
        return;
    }
    // App bar.
    auto *bar = new Card;
    bar->fill(AppTheme::color(AppTheme::maroon)).radius(0);
    auto *bh = new QHBoxLayout(bar);
    bh->setContentsMargins(16, 10, 16, 10);
    auto *titles = new QVBoxLayout;
    // The titles wrap, so the bar fits a narrow window beside its three buttons.
    titles->addWidget(daily::text(QStringLiteral("Varga Charts (D1 - D60)"), 18, 700, AppTheme::gold, true));
    const KundliResult &r = *m_result;
    const bool moved = m_input.isRelocated();
    m_subtitle = ui::plainLabel(m_input.name + QStringLiteral(" • ") +
                                    (moved ? QStringLiteral("📍 ") + ui::tr(QStringLiteral("Current: ")) + m_input.place +
                                                 QStringLiteral(" • ")
                                           : QString()) +
                                    ui::tr(r.ascendantSign) + QStringLiteral(" (") + _degreeText(r.ascendantDegree) +
                                    QStringLiteral("°) • ") + m_input.timezoneName,
                                {.px = 12, .color = AppTheme::white95, .wrap = true});
    m_subtitle->setObjectName(QStringLiteral("vargaSubtitle"));
    titles->addWidget(m_subtitle);
    bh->addLayout(titles, 1);
    // The buttons go on in lines when long words leave them no room.
    auto [actionRow, actions] = bareRow();
    auto *where = makeButton(moved ? ButtonKind::Primary : ButtonKind::Secondary,
                             ui::tr(moved ? QStringLiteral("Current Location") : QStringLiteral("Change Location")),
                             u"location_on");
    where->setObjectName(QStringLiteral("vargaLocation"));
    connect(where, &QPushButton::clicked, this, [this] { relocate(); });
    actions->addWidget(where);
    auto *printOne = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Print ")) + m_key, u"print");
    printOne->setObjectName(QStringLiteral("vargaPrintOne"));
    connect(printOne, &QPushButton::clicked, this, [this] { report::printVargaReport(this, m_input, *m_result, m_key); });
    actions->addWidget(printOne);
    auto *printAll = makeButton(ButtonKind::Secondary, ui::tr(QStringLiteral("Print All 60 Vargas Dossier")));
    printAll->setObjectName(QStringLiteral("vargaPrintAll"));
    connect(printAll, &QPushButton::clicked, this, [this] { report::printAll60VargaReport(this, m_input, *m_result); });
    actions->addWidget(printAll);
    bh->addWidget(flowing(actionRow));
    m_root->addWidget(bar);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // Sidebar.
    auto *side = new QWidget;
    side->setFixedWidth(kListWidth);
    // The list stands on the theme's ground, not the platform's grey.
    side->setAutoFillBackground(true);
    QPalette ground = side->palette();
    ground.setColor(QPalette::Window, AppTheme::color(AppTheme::cream));
    side->setPalette(ground);
    auto *sv = new QVBoxLayout(side);
    sv->setContentsMargins(12, 12, 12, 12);
    auto *sh = new QHBoxLayout;
    auto *st = new QVBoxLayout;
    st->addWidget(daily::text(QStringLiteral("Varga Charts"), 16, 700, AppTheme::maroonText));
    st->addWidget(daily::text(QStringLiteral("D1 to D60 Subdivisions"), 11, 400, AppTheme::textMuted));
    sh->addLayout(st, 1);
    m_count = ui::plainLabel(QString(), {.px = 13, .weight = 700, .color = AppTheme::amberText});
    m_count->setObjectName(QStringLiteral("vargaCount"));
    sh->addWidget(m_count);
    sv->addLayout(sh);
    auto *search = new QLineEdit(m_query);
    search->setObjectName(QStringLiteral("vargaSearch"));
    search->setPlaceholderText(ui::tr(QStringLiteral("Search D1..D60, name...")));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, this, [this](const QString &t) { setQuery(t); });
    sv->addWidget(search);
    auto *cats = new QGridLayout;
    QList<QPushButton *> catButtons;
    for (int i = 0; i < varga::categories().size(); ++i) {
        const QString c = varga::categories()[i];
        auto *b = choiceButton(ui::tr(varga::categoryLabel(c)), c == m_category, QStringLiteral("category_") + c);
        connect(b, &QPushButton::clicked, this, [this, c] { setCategory(c); });
        catButtons << b;
    }
    // Two a row while each fits half the list's width, else one a row (long names in some languages).
    const int half = (kListWidth - 24 - cats->horizontalSpacing()) / 2;
    const int columns =
        std::all_of(catButtons.begin(), catButtons.end(), [half](QPushButton *b) { return b->sizeHint().width() <= half; }) ? 2 : 1;
    for (int i = 0; i < catButtons.size(); ++i)
        cats->addWidget(catButtons[i], i / columns, i % columns);
    sv->addLayout(cats);
    auto *listScroll = new ScrollPage({.spacing = 4, .background = AppTheme::cream});
    m_list = listScroll->contentLayout();
    sv->addWidget(listScroll, 1);
    row->addWidget(side);
    auto *page = new ScrollPage({.margins = {16, 14, 16, 24}, .spacing = 12, .background = AppTheme::hubBg});
    // The placements table may still be wider than a narrow window.
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_page = page;
    page->contentLayout()->addWidget(buildContent());
    page->contentLayout()->addStretch(1);
    row->addWidget(page, 1);
    m_root->addLayout(row, 1);
    rebuildList();
    fitColumns();
}

void VargaChartsScreen::fitColumns()
{
    if (!m_columns || !m_page)
        return;
    int need = m_columns->spacing() + 16 + 16;
    for (int i = 0; i < m_columns->count(); ++i)
        if (QLayout *l = m_columns->itemAt(i)->layout())
            need += l->minimumSize().width();
    const bool side = m_page->viewport()->width() >= need;
    m_columns->setDirection(side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void VargaChartsScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitColumns();
}

void VargaChartsScreen::rebuildList()
{
    if (!m_list)
        return;
    clearLayout(m_list);
    const QStringList keys = listedKeys();
    m_count->setText(QString::number(keys.size()));
    for (const QString &k : keys) {
        const VargaReferenceEntry *e = vargaReferenceEntry(k);
        auto *b = makeButton(k == m_key ? ButtonKind::Primary : ButtonKind::Text, QString());
        // A button's text does not wrap: the theme is cut to the list's width and shown whole on hover.
        const QString theme = ui::tr(e->theme);
        b->ensurePolished(); // cut in the font the button shows, not the default one
        b->setText(buttonText(k + QStringLiteral("  ") + ui::tr(e->name) + QStringLiteral("\n") +
                              b->fontMetrics().elidedText(theme, Qt::ElideRight, kListTextWidth)));
        b->setToolTip(theme);
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
        b->setObjectName(QStringLiteral("varga_") + k);
        b->setStyleSheet(QStringLiteral("text-align: left;"));
        connect(b, &QPushButton::clicked, this, [this, k] { selectDivision(k); });
        m_list->addWidget(b);
    }
    m_list->addStretch(1);
}

// The division's name, theme, lagna and the house chosen.
QWidget *VargaChartsScreen::vargaInfoCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a, const QString &lang)
{
    Card *info = daily::card();
    auto *iv = new QVBoxLayout(info);
    // The chart's code leads as it stands; the words after it are said in the language.
    iv->addWidget(ui::plainLabel(m_key + QStringLiteral("  ") +
                                     ui::tr(entry.name + QStringLiteral(" Chart (Harmonic 1/") +
                                            QString::number(entry.div) + QStringLiteral(")")),
                                 {.px = 16, .weight = 700, .color = AppTheme::maroonText, .wrap = true}));
    iv->addWidget(daily::text(entry.theme, 13, 400, AppTheme::textMuted, true));
    QLabel *lagna = ui::plainLabel(_dict(QStringLiteral("Varga Lagna"), lang) + QStringLiteral(": ") +
                                       _dict(signName(a.ascendantSign - 1), lang) + QStringLiteral(" (") +
                                       _dict(QStringLiteral("House 1"), lang) + QStringLiteral(")"),
                                   {.px = 13, .weight = 600});
    lagna->setObjectName(QStringLiteral("vargaLagna"));
    iv->addWidget(lagna);
    QLabel *selected = ui::plainLabel(_dict(QStringLiteral("Selected House"), lang) + QStringLiteral(": ") +
                                          _dict(QStringLiteral("House %1").arg(m_house), lang),
                                      {.px = 13});
    selected->setObjectName(QStringLiteral("vargaSelectedHouse"));
    iv->addWidget(selected);
    return info;
}

// The chart with its aspect and style switches.
QWidget *VargaChartsScreen::vargaChartCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a)
{
    Card *chartCard = daily::card();
    auto *cv = new QVBoxLayout(chartCard);
    cv->addWidget(daily::text(m_style + QStringLiteral(" Indian View (") + m_key + QStringLiteral(")"), 15, 700,
                              AppTheme::maroonText));
    // The switches go on in lines in a narrow page.
    auto *controls = new WrapRow(chartCard, 6, WrapRow::Wrap::Flow);
    auto *aspects = choiceButton(ui::tr(m_aspects ? QStringLiteral("Aspects: ON") : QStringLiteral("Aspects: OFF")), m_aspects,
                          QStringLiteral("aspectSwitch"));
    connect(aspects, &QPushButton::clicked, this, [this] { setAspects(!m_aspects); });
    controls->add(aspects);
    if (m_aspects) {
        const QList<std::pair<QString, QString>> modes{{"Selected", "selected"}, {"All Drishtis", "all"}, {"Special", "special"}};
        for (const auto &[label, mode] : modes) {
            auto *b = choiceButton(ui::tr(label), mode == m_mode, QStringLiteral("mode_") + mode);
            connect(b, &QPushButton::clicked, this, [this, mode] { setAspectMode(mode); });
            controls->add(b);
        }
    }
    cv->addWidget(controls);
    auto *styles = new WrapRow(chartCard, 6, WrapRow::Wrap::Flow);
    for (const QString &s : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("Bengali")}) {
        auto *b = choiceButton(ui::tr(s), s == m_style, QStringLiteral("style_") + s);
        connect(b, &QPushButton::clicked, this, [this, s] { setStyle(s); });
        styles->add(b);
    }
    cv->addWidget(styles);
    D60KarmicChartConfig cfg;
    cfg.ascSign = a.ascendantSign;
    cfg.houseMap = a.houseMap;
    cfg.selectedHouse = m_house;
    cfg.onHouseTap = [this](int h) { selectHouse(h); };
    cfg.style = m_style;
    cfg.showAspects = m_aspects;
    cfg.aspectMode = m_mode;
    cfg.size = 380;
    cfg.label = m_key + QStringLiteral(" (") + entry.name + QStringLiteral(")");
    auto *chart = new D60KarmicChart(cfg, nullptr, m_services.translation);
    chart->setObjectName(QStringLiteral("vargaChart"));
    chart->setFixedSize(380, 380);
    cv->addWidget(chart, 0, Qt::AlignHCenter);
    return chartCard;
}

// The residents and meaning of the house chosen.
QWidget *VargaChartsScreen::selectedHouseCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a)
{
    Card *houseCard = daily::card();
    auto *hv = new QVBoxLayout(houseCard);
    hv->addWidget(daily::text(QStringLiteral("House %1 in %2 (%3)").arg(m_house).arg(m_key, entry.name), 15, 700,
                              AppTheme::maroonText));
    QStringList names;
    for (const Planet &p : a.houseMap.value(m_house))
        names << p.name;
    QLabel *res = daily::text(names.isEmpty()
                                  ? QStringLiteral("House %1 is unoccupied in this Varga.").arg(m_house)
                                  : QStringLiteral("Resident Grahas: %1 posited in House %2.").arg(names.join(", ")).arg(m_house),
                              13, 600, AppTheme::textDark, true);
    res->setObjectName(QStringLiteral("residents"));
    hv->addWidget(res);
    QLabel *meaning = daily::text(varga::houseSignificance(m_key, m_house), 13, 400, AppTheme::textMuted, true);
    meaning->setObjectName(QStringLiteral("houseMeaning"));
    hv->addWidget(meaning);
    return houseCard;
}

// Every planet's sign, house, nakshatra and motion in the division.
QWidget *VargaChartsScreen::placementsCard(const VargaAnalysisResult &a, const QString &lang)
{
    Card *table = daily::card();
    auto *tv = new QVBoxLayout(table);
    tv->addWidget(daily::text(m_key + QStringLiteral(" Planetary Placements & Dignities"), 15, 700, AppTheme::maroonText));
    tv->addWidget(daily::text(QString::number(a.planets.size()) + QStringLiteral(" Grahas Analyzed"), 12, 400,
                              AppTheme::textMuted));
    auto *grid = new QGridLayout;
    const QStringList heads{"Planet", "Varga Sign", "Bhava", "Janma Nakshatra", "Motion"};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(daily::text(heads[c], 12, 700, AppTheme::textMuted, true), 0, c);
    for (int i = 0; i < a.planets.size(); ++i) {
        const Planet &p = a.planets[i];
        const QString pada = varga::padaText(p, lang);
        const QString nak = _dict(p.nakshatra, lang) +
                            (pada.isEmpty() ? QString()
                                            : QStringLiteral(" (") + _dict(QStringLiteral("Pada"), lang) + QLatin1Char(' ') +
                                                  pada + QLatin1Char(')'));
        grid->addWidget(ui::plainLabel(ui::tr(p.name) + (p.isRetrograde ? QStringLiteral(" [R]") : QString()),
                                       {.px = 13, .weight = 700, .color = p.isRetrograde ? AppTheme::danger : AppTheme::textDark}),
                        i + 1, 0);
        // Cells wrap at their spaces, so the table fits a narrow page.
        grid->addWidget(ui::plainLabel(ui::tr(p.sign) + QStringLiteral(" (%1)").arg(p.signNo), {.px = 13, .wrap = true}), i + 1, 1);
        grid->addWidget(ui::plainLabel(ui::tr(QStringLiteral("House %1").arg(p.house)), {.px = 13, .wrap = true}), i + 1, 2);
        QLabel *nakCell = ui::plainLabel(nak, {.px = 13, .wrap = true});
        nakCell->setObjectName(QStringLiteral("nakshatra_") + p.name);
        grid->addWidget(nakCell, i + 1, 3);
        grid->addWidget(daily::text(p.isRetrograde ? QStringLiteral("Retrograde") : QStringLiteral("Direct"), 13, 600,
                                    p.isRetrograde ? AppTheme::danger : AppTheme::success),
                        i + 1, 4);
    }
    tv->addLayout(grid);
    return table;
}

// The division's readings and the sixty-varga print.
QWidget *VargaChartsScreen::predictionsCard(const VargaReferenceEntry &entry, const VargaAnalysisResult &a, const QString &lang)
{
    Card *pred = daily::card();
    auto *pv = new QVBoxLayout(pred);
    QLabel *predHead = ui::plainLabel(_dict(QStringLiteral("Parashari Classical Predictions"), lang) + QStringLiteral(" (") +
                                          m_key + QLatin1Char(' ') + _dict(entry.name, lang) + QLatin1Char(')'),
                                      {.px = 15, .weight = 700, .color = AppTheme::maroonText, .wrap = true});
    predHead->setObjectName(QStringLiteral("predictionsHead"));
    pv->addWidget(predHead);
    for (const QString &t : a.predictions)
        pv->addWidget(ui::plainLabel(QStringLiteral("• ") + ui::tr(t), {.px = 13, .wrap = true}));
    Card *dossier = daily::card(AppTheme::cream);
    auto *dv = new QVBoxLayout(dossier);
    dv->addWidget(daily::text(QStringLiteral("Print Remaining 60 Divisional Charts Dossier"), 14, 700, AppTheme::maroonText, true));
    dv->addWidget(daily::text(QStringLiteral("Generates comprehensive publication dossiers with vector SVG North/South charts, "
                                             "varga lagna, deities, and Parashari interpretations for D1 through D60."),
                              12, 400, AppTheme::textMuted, true));
    auto *print60 = makeButton(ButtonKind::Primary, ui::tr(QStringLiteral("Print 60 Vargas")), u"print");
    print60->setObjectName(QStringLiteral("vargaPrint60"));
    connect(print60, &QPushButton::clicked, this, [this] { report::printAll60VargaReport(this, m_input, *m_result); });
    dv->addWidget(print60, 0, Qt::AlignLeft);
    pv->addWidget(dossier);
    return pred;
}

QWidget *VargaChartsScreen::buildContent()
{
    const VargaReferenceEntry *entry = vargaReferenceEntry(m_key);
    const VargaAnalysisResult a = AstroVargaAnalysisEngine::analyzeVarga(*m_result, m_key);
    auto *w = new QWidget;
    auto *cols = new QHBoxLayout(w);
    m_columns = cols;
    cols->setContentsMargins(0, 0, 0, 0);
    cols->setSpacing(14);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    const QString lang = m_services.translation ? m_services.translation->currentLang() : QStringLiteral("en");
    left->addWidget(vargaInfoCard(*entry, a, lang));
    left->addWidget(vargaChartCard(*entry, a));
    left->addWidget(selectedHouseCard(*entry, a));
    left->addStretch(1);
    right->addWidget(placementsCard(a, lang));
    right->addWidget(predictionsCard(*entry, a, lang));
    right->addStretch(1);

    cols->addLayout(left, 0);
    cols->addLayout(right, 1);
    return w;
}
} // namespace vt
