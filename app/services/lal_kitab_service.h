#pragma once
#include "models/kundli_model.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The Lal Kitab engine: the chart's planets placed in the twelve fixed houses
// (house n always holds sign n) and the readings of that placement. Pure and
// stateless; unreadable input falls back to the fixed defaults, never fails.
namespace vt {

// Houses 1..12, every key present, to their planets in chart order.
using LalKitabHouseMap = QMap<int, QList<Planet>>;

struct LalKitabTevaType {
    bool isDharmi = false;
    QString dharmiText;
    bool isAndha = false;
    QString andhaText;
    QString andhaRemedy;
    bool isRatandhi = false;
    QString ratandhiText;
    bool isNabalig = false;
    QString nabaligText;
    QList<QMap<QString, QString>> nabaligCycle; // "year", "house", "focus"
    bool isManglik = false;
    QString manglikHouse; // "House n", or empty
    QString manglikText;
    QStringList manglikRemedies;
    bool isKaalSarpa = false;
    QString kaalSarpaText;
    QStringList kaalSarpaImpacts;
    QList<int> sleepingHouses;
    QStringList sleepingPlanets;
    QStringList awakePlanets;
    QStringList collisionLines;

    bool operator==(const LalKitabTevaType &) const = default;
};

struct LalKitabDebt {
    QString name;
    QString nameHindi;
    QString planetsText;
    bool isActive = false;
    QString trigger;
    QString pastLifeCause;
    QString symptoms;
    QString familyRemedy;

    bool operator==(const LalKitabDebt &) const = default;
};

struct LalKitabPlanet {
    QString name;
    QString displayName;
    int house = 0;
    int pakkaGhar = 0;
    bool isKayam = false;
    QString phalit;
    QStringList remedies;
    QStringList precautions;
    QString phalaType; // "GrahaPhala" or "RashiPhala"
    bool isOwnHouse = false;
    QString nature;
    bool isGoodHouse = false;
    QString inauspiciousTriggers;
    QString palmistrySign;

    bool operator==(const LalKitabPlanet &) const = default;
};

struct LalKitabGhatChakra {
    QString moonSign;
    QString ghatMonth;
    QString ghatDay;
    int ghatPrahar = 1;
    QString ghatRashi;
    QString ghatLagna;
    QString ghatTithi;
    QString ghatNakshatra;
    QString ghatYoga;
    QString ghatKaran;

    bool operator==(const LalKitabGhatChakra &) const = default;
};

struct LalKitabFavorablePoints {
    int rootNumber = 0;
    int destinyNumber = 0;
    QList<int> friendlyNumbers;
    QList<int> adversaryNumbers;
    QList<int> beneficYears;
    QStringList favorableDays;
    QStringList favorablePlanets;
    QStringList friendlySigns;
    QString gemstone;
    QString substituteGems;
    QString secondGem;
    QString deity;
    QString metal;
    QString color;
    QString direction;
    QString liquid;

    bool operator==(const LalKitabFavorablePoints &) const = default;
};

struct LalKitabConjoinedPlanet {
    QString pair;
    QString relation;
    QString createdPlanet;
    QString effect;

    bool operator==(const LalKitabConjoinedPlanet &) const = default;
};

// One row of the aspect matrix; an empty column holds "-".
struct LalKitabAspectGridRow {
    QString planet;
    QString fullSight;
    QString assistance;
    QString takkar;
    QString buniyad;
    QString dhoka;
    QString jointWall;
    QString suddenStrike;

    bool operator==(const LalKitabAspectGridRow &) const = default;
};

struct LalKitabVarshphalPlanet {
    QString name;
    int house = 0;
    QString verdict;
    QString description;
    QString yearlyRemedy;
    QString phalaType;
    QStringList friends;
    bool isFavorable = false;

    bool operator==(const LalKitabVarshphalPlanet &) const = default;
};

struct LalKitabVarshaYoga {
    QString name;
    QString condition;
    QString effect;
    QString remedy;

    bool operator==(const LalKitabVarshaYoga &) const = default;
};

// The eight readings of one chart, in the order they are computed.
struct LalKitabAnalysis {
    LalKitabHouseMap houseToPlanets;
    LalKitabTevaType tevaType;
    QList<LalKitabDebt> debts;
    QList<LalKitabPlanet> planets;
    LalKitabGhatChakra ghatChakra;
    LalKitabFavorablePoints favorablePoints;
    QList<LalKitabConjoinedPlanet> conjoinedPlanets;
    QList<LalKitabAspectGridRow> aspectGrid;

    // The number of debts whose condition holds.
    int activeDebtCount() const;
};

// The day, month and year the Lal Kitab's numbers are read from (see
// lalKitabBirthDateOr1973); a part that does not read keeps its default.
struct LalKitabBirthDate {
    int day = 18;
    int month = 12;
    int year = 1973;
};

class LalKitabService {
public:
    static LalKitabAnalysis analyzeKundli(const KundliResult &result, const LalKitabBirthDate &birthDate);

    // The shared house placement: the planet's own house when it is 1..12,
    // else counted from the ascendant by its sign number.
    static int lalKitabHouse(const Planet &planet, int ascendantSignNo);
    static LalKitabHouseMap houseMap(const KundliResult &result);
    // The first house (1..12) holding the name, compared in lower case; 0 when none.
    static int findHouse(const LalKitabHouseMap &map, const QString &name);

    static LalKitabGhatChakra calculateGhatChakra(const KundliResult &result);
    static LalKitabFavorablePoints calculateFavorablePoints(const LalKitabBirthDate &birthDate);
    static QList<LalKitabConjoinedPlanet> getConjoinedPlanets(const LalKitabHouseMap &map);
    static QList<LalKitabAspectGridRow> getAspectGrid(const LalKitabHouseMap &map);

    // The Lal Kitab annual chart (Varshaphala) of an age (any integer), one entry
    // per natal graha; not the Tajika annual chart of VarshphalService.
    static QList<LalKitabVarshphalPlanet> calculateAnnualChart(const KundliResult &result, int age);
    static QList<LalKitabVarshaYoga> getVarshaphalaYogas(const QList<LalKitabVarshphalPlanet> &annual);
    // The record standing for a planet missing from an annual list.
    static const LalKitabVarshphalPlanet &emptyVarshphalPlanet();

    // The shared planet tables; a name outside them has no pakka ghar (0) and empty lists.
    static const QStringList &grahaNames();
    static int pakkaGhar(const QString &planet);
    static const QStringList &enemiesOf(const QString &planet);
    static const QStringList &friendsOf(const QString &planet);

private:
    static LalKitabTevaType _classifyTeva(const LalKitabHouseMap &map, bool kaalSarpa);
    static QList<LalKitabDebt> _scanAncestralDebts(const LalKitabHouseMap &map);
    static QList<LalKitabPlanet> _analyzePlanets(const LalKitabHouseMap &map, const KundliResult &result);
    static QString _getQuickVarshaRemedy(const QString &planet, int house);
};

} // namespace vt
