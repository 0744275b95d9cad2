#pragma once
#include "utils/astro_shadbala.h"
#include "widgets/modules/strengths/bala_shared_widgets.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace vt {

class TranslationService;

struct ShadbalaGraphState {
    QString selectedPlanet; // English name; empty: the first record
    bool percentMode = false;
};

// Rupa and percent scale tops of the planets' bar graph.
double shadbalaRupaScale(const QList<PlanetShadbala> &list);
double shadbalaPercentScale(const QList<PlanetShadbala> &list);
// The record the detail shows: the selected planet, else the first; -1 for none.
int shadbalaActiveIndex(const QList<PlanetShadbala> &list, const QString &selected);

// The card's description for the records, the view state and a language code.
BalaCardSpec shadbalaCardSpec(const QList<PlanetShadbala> &list, const ShadbalaGraphState &state,
                              const QString &lang);

// The six-fold planet strength card; empty for an empty list.
class ShadbalaBarGraphCard : public BalaRecordsCard<PlanetShadbala, ShadbalaGraphState> {
public:
    ShadbalaBarGraphCard(QList<PlanetShadbala> list, const TranslationService *translation, QWidget *parent = nullptr)
        : BalaRecordsCard(QStringLiteral("shadbalaCard"), std::move(list), &shadbalaCardSpec, translation, parent)
    {
    }

private:
    void select(int index) override { m_state.selectedPlanet = m_list[index].planet; }
};

} // namespace vt
