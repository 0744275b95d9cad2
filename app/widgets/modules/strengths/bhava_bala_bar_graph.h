#pragma once
#include "utils/astro_bhava_bala.h"
#include "widgets/modules/strengths/bala_shared_widgets.h"

#include <QList>
#include <QWidget>

namespace vt {

class TranslationService;

struct BhavaBalaGraphState {
    int selectedHouse = 1;
    bool percentMode = false;
};

inline constexpr double kBhavaBenchmarkRupas = 7.0;

double bhavaRupaScale(const QList<HouseBhavaBala> &list);
double bhavaPercentScale(const QList<HouseBhavaBala> &list);
// Index of the selected house, else 0; -1 for an empty list.
int bhavaActiveIndex(const QList<HouseBhavaBala> &list, int selectedHouse);
// First record of the greatest / smallest total; -1 for an empty list.
int bhavaStrongestIndex(const QList<HouseBhavaBala> &list);
int bhavaWeakestIndex(const QList<HouseBhavaBala> &list);

BalaCardSpec bhavaBalaCardSpec(const QList<HouseBhavaBala> &list, const BhavaBalaGraphState &state,
                               const QString &lang);

// The three-fold house strength card; empty for an empty list.
class BhavaBalaBarGraphCard : public BalaRecordsCard<HouseBhavaBala, BhavaBalaGraphState> {
public:
    BhavaBalaBarGraphCard(QList<HouseBhavaBala> list, const TranslationService *translation, QWidget *parent = nullptr)
        : BalaRecordsCard(QStringLiteral("bhavaBalaCard"), std::move(list), &bhavaBalaCardSpec, translation, parent)
    {
    }

private:
    void select(int index) override { m_state.selectedHouse = m_list[index].house; }
};

} // namespace vt
