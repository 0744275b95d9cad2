#pragma once
#include "models/kundli_model.h"
#include "scenes/chart_input.h"
#include "widgets/scene_panel.h"

#include <QList>
#include <QString>

// What the Moon Sign module shows: the chart read with the Moon's sign as
// the first house (Chandra Lagna), its twelve houses with signs, lords and
// meanings, the sign aspects each planet casts, and the Moon-based yogas.
namespace vt {

struct MoonAspect {
    int house = 0; // the aspect's count from the planet's sign
    int sign = 0;  // the aspected sign 1..12
    QString type;
};

struct MoonYogaCard {
    QString name, description, strength; // strength as "80%"
};

struct MoonSignView {
    int moonSign = 0; // 0: the chart gives no Moon sign, and nothing below is filled
    QString heading; // "Moon Sign: Taurus (2)"
    QString line;
    HouseMap houses; // houses 1..12 counted from the Moon's sign
    panel::Table houseTable;
    panel::Table aspectTable;
    QList<MoonYogaCard> yogas; // empty: the yoga heading is not shown
};

// "Aries" .. "Pisces", "-" for any other number.
QString moonSignName(int n);
// The lord of a sign 1..12, "-" for any other number.
QString moonSignLord(int n);
// The planet's sign aspects: the 7th for all, then Mars 4/8, Jupiter 5/9, Saturn 3/10.
QList<MoonAspect> moonDrishti(const QString &planet, int sign);

MoonSignView moonSignView(const KundliResult &chart);

} // namespace vt
