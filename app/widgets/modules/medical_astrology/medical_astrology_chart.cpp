/*
 * Shows one divisional chart in a card, with a header of choice pills above it and a footer about
 * the selected house below. A pill tap goes through choose() and a new house through
 * setSelectedHouse(); both end in refresh(), which gives the chart view a fresh config and
 * rebuilds header and footer. The three views read the same m_choices and the same data(), so they
 * agree on the chart type.
 */
#include "widgets/modules/medical_astrology/medical_astrology_chart.h"

#include "widgets/card.h"
#include "widgets/charts/d60_karmic_chart.h"
#include "widgets/modules/medical_astrology/medical_astrology_tab_model.h"
#include "widgets/modules/medical_astrology/medical_doc.h"
#include "widgets/ui_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vt {

MedicalAstrologyChart::MedicalAstrologyChart(const KundliResult &chart, MedicalAstrologyResultPtr reading,
                                             int selectedHouse, std::function<void(int)> onHouseTap,
                                             TranslationService *translation, QWidget *parent)
    : QWidget(parent), m_chartData(chart), m_reading(std::move(reading)), m_house(selectedHouse),
      m_onHouseTap(std::move(onHouseTap))
{
    setObjectName(QStringLiteral("medicalChart"));
    auto *card = new Card;
    card->fill(AppTheme::color(AppTheme::white)).border(AppTheme::color(AppTheme::tileBorder), 1).radius(14);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    auto *v = new QVBoxLayout(card);
    v->setContentsMargins(10, 10, 10, 12);
    v->setSpacing(8);
    // The view keeps this lambda rather than a finished doc, so each run reads the m_choices and
    // data() of that moment. The footer below works the same way.
    m_header = new MedicalDocView(
        [this](double w) {
            const medtab::ChartType &t = medtab::chartType(m_choices.type);
            const medtab::MedicalChartData &d = data();
            return medsec::chartHeader(ui::tr(t.title).arg(ui::tr(d.titleSign)), ui::tr(t.subtitle), m_choices, true, w);
        },
        [this](const QString &id) { choose(id); });
    m_header->setObjectName(QStringLiteral("medicalChartHeader"));
    v->addWidget(m_header);
    D60KarmicChartConfig config;
    m_chart = new D60KarmicChart(config, nullptr, translation);
    m_chart->setObjectName(QStringLiteral("medicalChartView"));
    m_chart->setMinimumSize(280, 280);
    m_chart->setMaximumWidth(420);
    auto *holder = new QHBoxLayout;
    holder->addStretch(1);
    holder->addWidget(m_chart, 100);
    holder->addStretch(1);
    v->addLayout(holder);
    m_footer = new MedicalDocView([this](double w) {
        return medsec::chartFooter(data(), *m_reading, m_choices, m_house, w);
    });
    m_footer->setObjectName(QStringLiteral("medicalChartFooter"));
    m_footer->setToolTip(QStringLiteral("Click any house on the chart to inspect its Kalpurush anatomical organs, disease "
                                        "status, and seated grahas in this divisional chart."));
    v->addWidget(m_footer);
    // Uses the header, chart and footer views, so it has to stay after all three are created.
    refresh();
}

// Works out the chart for the current type on first use and serves it from m_data afterwards:
// showing D1, D6 and D1 again costs two runs. m_reading must not be null, as it is dereferenced
// here. The reference points into the hash, where an insert for another type may move entries, so
// use it before the type changes.
const medtab::MedicalChartData &MedicalAstrologyChart::data() const
{
    auto it = m_data.find(m_choices.type);
    if (it == m_data.end()) {
        ++m_dataRuns;
        it = m_data.insert(m_choices.type, medtab::medicalChartData(m_chartData, *m_reading, m_choices.type));
    }
    return *it;
}

void MedicalAstrologyChart::setSelectedHouse(int house)
{
    m_house = house;
    refresh();
}

void MedicalAstrologyChart::choose(const QString &id)
{
    // mid() drops the prefix: "type:D6" leaves "D6" and "style:South" leaves "South". An id of no
    // known form returns before refresh(), so the card stays as it was.
    if (id.startsWith(QLatin1String("type:")))
        m_choices.type = id.mid(5);
    else if (id.startsWith(QLatin1String("style:")))
        m_choices.style = id.mid(6);
    else if (id == QLatin1String("aspects"))
        m_choices.aspects = !m_choices.aspects;
    else if (id.startsWith(QLatin1String("mode:")))
        m_choices.mode = id.mid(5);
    else
        return;
    refresh();
}

void MedicalAstrologyChart::refresh()
{
    const medtab::ChartType &t = medtab::chartType(m_choices.type);
    const medtab::MedicalChartData &d = data();
    D60KarmicChartConfig c;
    c.ascSign = d.ascSign;
    c.houseMap = d.houseMap;
    c.selectedHouse = m_house;
    // A tap just tells the owner; the selection moves once the owner calls setSelectedHouse().
    c.onHouseTap = [this](int h) {
        if (m_onHouseTap)
            m_onHouseTap(h);
    };
    c.style = m_choices.style;
    c.showAspects = m_choices.aspects;
    c.aspectMode = m_choices.mode;
    c.size = 420;
    c.label = ui::tr(t.title).arg(ui::tr(d.titleSign));
    m_chart->setConfig(c);
    m_header->rebuild();
    m_footer->rebuild();
}

} // namespace vt
