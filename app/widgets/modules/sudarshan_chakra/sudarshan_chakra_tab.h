#pragma once
#include "models/kundli_model.h"

#include <QWidget>

// The Sudarshan chakra: the chart read from the ascendant, the Moon and the
// Sun as three concentric rings, beside the synthesis of the twelve houses.
// Stateless; everything comes from the chart on each build.
namespace vt {

class SudarshanChakraTab : public QWidget {
    Q_OBJECT
public:
    explicit SudarshanChakraTab(const KundliResult &chart, QWidget *parent = nullptr);
};

} // namespace vt
