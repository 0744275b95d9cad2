#pragma once
#include "models/kundli_model.h"

#include <QWidget>

// The Sade Sati module: what Sade Sati is, and this chart's status from
// Saturn's sign at the clock's present moment counted from the natal Moon.
namespace vt {

class Clock;

class SadeSatiTab : public QWidget {
    Q_OBJECT
public:
    SadeSatiTab(const KundliResult &chart, const Clock &clock, QWidget *parent = nullptr);
};

} // namespace vt
