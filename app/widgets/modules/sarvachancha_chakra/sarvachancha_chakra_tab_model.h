#pragma once
#include "widgets/modules/ashtakavarga/ashtakavarga_tab_model.h"
#include "scenes/chart_scene.h"
#include "scenes/sarvachancha_wheel_scene.h"

#include <QList>
#include <QString>
#include <optional>

// The Sarvachancha wheel of one chart: twelve slices by house or by sign,
// seven BAV rings and the SAV ring, the selected slice's bhava and its eight
// kakshyas for one planet. Pure; the tab widget lays it out.
namespace vt {

struct KakshyaRow {
    int number = 0; // 1..8
    QString lord, span;
    bool bindu = false;
};

struct SarvachanchaView {
    AshtakavargaView av; // BAVs, SAV, pinda; av.valid false → empty state
    bool houseOriented = true;
    int slice = 0;
    int sign = 1, house = 1; // of the selected slice
    int peakSign = 1, peakPoints = 0;
    QList<KakshyaRow> kakshyas; // for the kakshya planet in `sign`
    // The wheel's words in the interface language; empty: the English
    // sign name's first letters and "Lagna: ".
    QStringList signLabels; // Aries … Pisces
    QString lagnaLabel;     // with %1 for the ascendant's short form
    int signOfSlice(int i) const;
};

SarvachanchaView sarvachanchaView(const KundliResult &chart, bool houseOriented, int slice, const QString &kakshyaPlanet);
// The same from the chart's bindus counted once (`av` is ashtakavargaView(chart)).
SarvachanchaView sarvachanchaView(const AshtakavargaView &av, const KundliResult &chart, bool houseOriented, int slice,
                                  const QString &kakshyaPlanet);
QString sarvachanchaLord(int sign);
QString sarvachanchaBhavaTitle(int house);

// What the wheel draws of the view.
SarvachanchaWheel sarvachanchaWheel(const SarvachanchaView &v);

} // namespace vt
