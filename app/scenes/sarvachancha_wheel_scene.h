#pragma once
#include "scenes/chart_scene.h"
#include "utils/ashtakvarga_calculator.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

// The Sarvachancha wheel: twelve slices by house or by sign, the seven
// planets' BAV rings and the SAV ring, the selected slice outlined.
namespace vt {

struct SavBand {
    QRgb color;
    QString potency;
};
SavBand sarvachanchaBand(int points); // ≥30, 28-29, 25-27, ≤24

// The sign of slice 0..11, counted from the ascendant's sign when the
// wheel is turned to the houses.
int sarvachanchaSignOfSlice(int ascSign, bool houseOriented, int slice);

struct SarvachanchaWheel {
    int ascSign = 1;
    bool houseOriented = true;
    int slice = 0;              // the selected slice
    SignBindus sav{};
    QList<SignBindus> bavs;     // Sun … Saturn
    // The wheel's words in the interface language; empty: the English
    // sign name's first letters and "Lagna: ".
    QStringList signLabels;     // Aries … Pisces
    QString lagnaLabel;         // with %1 for the ascendant's short form
    int signOfSlice(int i) const;
};

scene::Scene sarvachanchaScene(const SarvachanchaWheel &wheel, double side,
                               const scene::TextMeasure &measure = scene::defaultTextMeasure());
// The slice a press at pos selects on a wheel of the side; none in the hub
// (distance 30 or less) or outside the circle.
std::optional<int> sarvachanchaSliceAt(QPointF pos, double side);

} // namespace vt
