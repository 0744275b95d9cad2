#pragma once
#include "scenes/chart_scene.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <utility>

// The Dasha module's period cards as one painted list: each main period's
// card with its tags, duration and (open) its sub-periods. The texts arrive
// in the interface language; the scene only lays them out.
namespace vt {

struct DashaTag {
    QString text;
    quint32 color;
};
struct DashaSubRow {
    QString glyph, label, dates;
    quint32 color = 0;
    bool now = false;
};
struct DashaCard {
    QString glyph, title, dates, duration;
    quint32 color = 0;
    bool active = false;
    bool expanded = false;
    QList<DashaTag> tags;
    QString subHeading; // "Sub-periods of <lord>", empty when closed or none
    QList<DashaSubRow> subRows;
};
// The words the scene adds itself: the running card's and the running row's pills.
struct DashaPeriodWords {
    QString current, now;
};

// The list at `width`, with a press area "period:<index>" per card.
std::pair<scene::Scene, QList<std::pair<QRectF, QString>>> dashaPeriodsScene(const QList<DashaCard> &cards,
                                                                           const DashaPeriodWords &words, double width);

} // namespace vt
