#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QMap>
#include <QString>
#include <memory>

// The annual (Varshphal) chart of one year, as the annual-chart engine hands
// it to its views. Only what the views read; nothing changes it once built.
namespace vt {

struct VarshphalResult {
    int year = 0;           // birth year + age
    int age = 0;            // whole years
    QString lagnaSign;      // annual lagna, English sign name
    int lagnaSignNo = 0;    // 1..12
    QString munthaSign;     // English sign name
    int munthaHouse = 0;    // 1..12, counted from the annual lagna
    QString yearLord;       // planet name
    QMap<int, QList<Planet>> houseMap; // house 1..12 -> annual planets

    bool operator==(const VarshphalResult &) const = default;
};

// Views compare results by identity.
using VarshphalResultPtr = std::shared_ptr<const VarshphalResult>;

} // namespace vt
