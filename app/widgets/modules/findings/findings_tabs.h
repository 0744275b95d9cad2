#pragma once
#include "models/kundli_model.h"

#include <QWidget>

// The Doshas and Predictions modules: a scrolling list of the dosha engine's
// cards, and the placement readings grouped by life area. They run their
// engine every time they are built and keep nothing.
namespace vt {

class Clock;

class DoshasTab : public QWidget {
    Q_OBJECT
public:
    DoshasTab(const KundliResult &chart, const Clock &clock, QWidget *parent = nullptr);
};

class PredictionsTab : public QWidget {
    Q_OBJECT
public:
    explicit PredictionsTab(const KundliResult &chart, QWidget *parent = nullptr);
};

} // namespace vt
