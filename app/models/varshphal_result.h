#pragma once
#include "models/kundli_model.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

// The Tajika annual (Varshphal) chart of one age, as the annual-chart engine
// builds it. Nothing changes a result once built.
namespace vt {

// The four-fold Tajika strength of one planet; each part 0 or 5.
struct TajikaHarshaBala {
    QString planet; // empty in the zero record
    int sthana = 0;
    int uchcha = 0;
    int gender = 0;
    int dinaRatri = 0;
    int total = 0;

    bool operator==(const TajikaHarshaBala &) const = default;
};

struct PanchadhikariCandidate {
    QString role;      // "Munthesh" …
    QString roleLabel; // "Muntha Lord (मुंथेश)" …
    QString planet;
    QString sign;
    int house = 0;
    bool aspectsLagna = false;
    TajikaHarshaBala harshaBala;
    bool isSelected = false;

    bool operator==(const PanchadhikariCandidate &) const = default;
};

struct TajikaYoga {
    int number = 0; // 1..16
    QString name;
    QString devanagariName;
    QString nature; // "Auspicious", "Inauspicious" or "Special"
    QStringList planets;
    double strength = 0;
    QString definition;
    QString result;
    bool isActive = false;

    bool operator==(const TajikaYoga &) const = default;
};

struct TajikaSaham {
    QString name;
    QString devanagariName;
    QString signification;
    QString sign;
    double degree = 0; // within the sign, two decimals
    int house = 0;     // from the annual lagna
    QString lord;
    bool isFavorable = false;
    QString reading;

    bool operator==(const TajikaSaham &) const = default;
};

struct MuddaDashaPeriod {
    QString planet;
    QString devanagariName;
    double days = 0;
    QDateTime start; // in the chart's own zone
    QDateTime end;
    int house = 0;
    QString prediction;

    bool operator==(const MuddaDashaPeriod &) const = default;
};

struct VarshphalResult {
    int year = 0;          // birth year + age
    int age = 0;           // completed years
    QDateTime solarReturn; // the Sun back on its natal degree, in the chart's own zone; invalid for bad input
    bool isDay = false;    // the annual Sun in annual house 7..12
    QString varshaLagnaSign;
    int varshaLagnaSignNo = 0; // 1..12
    double varshaAscendant = 0; // sidereal, [0, 360)
    QString natalLagnaSign;
    QString munthaSign;
    int munthaHouse = 0; // 1..12, counted from the annual lagna
    QString munthaLord;
    QString munthaQuality;
    QString munthaPhalit;
    QString yearLord;
    QString yearLordReason;
    TajikaHarshaBala yearLordBala;
    QList<PanchadhikariCandidate> panchadhikari; // office order
    QList<std::pair<QString, TajikaHarshaBala>> harshaBala; // Sun .. Saturn, in that order
    QList<Planet> varshaPlanets;
    QMap<int, QList<Planet>> houseMap; // keys 1..12
    QList<TajikaYoga> yogas;
    QList<TajikaSaham> sahams;
    QList<MuddaDashaPeriod> muddaDasha;

    // The entry of `planet` in harshaBala, else the zero record.
    TajikaHarshaBala harshaBalaOf(const QString &planet) const
    {
        for (const auto &[name, bala] : harshaBala)
            if (name == planet)
                return bala;
        return {};
    }

    bool operator==(const VarshphalResult &) const = default;
};

// Views compare results by identity.
using VarshphalResultPtr = std::shared_ptr<const VarshphalResult>;

} // namespace vt
