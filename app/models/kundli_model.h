#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <memory>
#include <optional>

// The chart records every subsystem shares. They are plain values: copies share
// their (implicitly shared) lists, and nothing changes a record once built.
// The readers accept any decoded JSON and never fail: missing or mistyped
// values read as "", 0 or false, and a sign or house number outside 0..12
// reads as 0 so that no table is ever indexed out of range.
namespace vt {

// One graha of a chart.
struct Planet {
    QString name;          // "Sun" … "Ketu"; server lists may hold further rows
    QString sign;          // English sign name
    int signNo = 0;        // 1..12; 0 when unknown
    double degree = 0;     // degrees within the sign
    double fullDegree = 0; // sidereal longitude; 0 when unknown
    int house = 0;         // whole-sign house 1..12; 0 when unknown
    QString nakshatra;
    QString nakshatraPada; // "1".."4"
    bool isRetrograde = false;
    bool isCombust = false;
    bool isAtichari = false;
    double dailySpeed = 0; // degrees per day
    // False for a place known by its sign only: no degree is shown for it.
    // Built by views, never read from or written to JSON.
    bool hasDegree = true;

    static Planet fromJson(const QJsonValue &value);

    // The full longitude when above 0, else rebuilt from sign number and degree.
    double effectiveFullDegree() const;

    struct Changes {
        std::optional<int> house;
        std::optional<bool> isAtichari;
        std::optional<QString> sign;
        std::optional<int> signNo;
    };
    // p.copyWith({.house = 4}) — only the given fields change.
    Planet copyWith(const Changes &changes) const;

    // The chart JSON row ("name", "sign", "sign_no", … "daily_speed").
    QJsonObject toJson() const;

    bool operator==(const Planet &) const = default;
};

// One Vimshottari mahadasha row, as text.
struct Dasha {
    QString planet;
    QString startDate;
    QString endDate;
    QString balance;

    static Dasha fromJson(const QJsonValue &value);
    QJsonObject toJson() const; // "planet", "start_date", "end_date", "balance"

    bool operator==(const Dasha &) const = default;
};

// One planet's place in the D60 chart, as the server sends it.
struct D60PlanetInfo {
    QString name;
    QString sign;
    int signNo = 0;
    int house = 0;
    double degree = 0;
    QString deity;
    int deityNo = 0;
    QString deityNature;

    static D60PlanetInfo fromJson(const QJsonValue &value);

    bool operator==(const D60PlanetInfo &) const = default;
};

// One computed chart.
struct KundliResult {
    QString ascendantSign;   // as computed, or the server's text as received
    int ascendantSignNo = 1; // 1..12
    double ascendantDegree = 0;
    QList<Planet> planets;
    QList<Dasha> dashas;
    QString engineUsed;
    QList<D60PlanetInfo> d60Planets;
    std::optional<QJsonObject> d60Ascendant;
    std::optional<QJsonObject> vargas;

    static KundliResult fromJson(const QJsonValue &value);

    // Houses 1..12 (every key present) to the planets in them, in list order.
    // A planet without a valid house is placed by its sign from the ascendant.
    QMap<int, QList<Planet>> planetHouseMap() const;
    // The ascendant's sidereal longitude; none without a sign 1..12 and a finite degree.
    std::optional<double> ascendantLongitude() const;

    // The relocation copy: the six given fields replaced, dashas and engine
    // kept, vargas dropped.
    KundliResult copyWith(const QString &ascendantSign, int ascendantSignNo,
                          std::optional<QJsonObject> d60Ascendant, QList<D60PlanetInfo> d60Planets,
                          QList<Planet> planets, double ascendantDegree) const;

    // The chart JSON as the readers take it back: ascendant fields, "planets",
    // "dashas" and "_engine_used" (plus the D60 and varga data when present).
    QJsonObject toJson() const;
    // The same JSON as text with the keys in that order; reals keep ".0".
    QByteArray toJsonText() const;

    bool operator==(const KundliResult &) const = default;
};

// Results compared by identity are held through this pointer.
using KundliResultPtr = std::shared_ptr<const KundliResult>;

// The birth data of one chart. The seven birth fields are set, all together,
// only on a relocated copy and keep the values of the birth place.
struct KundliInput {
    QString name;
    QString dob;       // yyyy-MM-dd (the engine also reads dd-MM-yyyy and dd/MM/yyyy)
    QString tob;       // HH:mm or HH:mm:ss, local wall clock
    QString place;
    double latitude = 0;
    double longitude = 0;
    QString ayanamsa = QStringLiteral("1");
    QString gender;
    double timezone = 0; // hours east of UTC, the offset in force at the birth
    QString timezoneName;
    // The offset was given by the user or stated by a file: the engines take it
    // as it is instead of the birth place's legal offset.
    bool timezoneGiven = false;

    std::optional<QString> birthDob;
    std::optional<QString> birthTob;
    std::optional<QString> birthPlace;
    std::optional<double> birthLatitude;
    std::optional<double> birthLongitude;
    std::optional<double> birthTimezone;
    std::optional<QString> birthTimezoneName;

    // The keys "name", "dob", "tob", "place", "lat", "lon", "ayanamsa",
    // "gender", "timezone", "timezone_name", "timezone_given" (only when set)
    // and, on a relocated input, the seven "birth_…" keys. QJsonObject sorts its keys; toJsonText() keeps
    // this order and writes numbers with ".0" for whole values.
    QJsonObject toJson() const;
    QByteArray toJsonText() const;

    bool isRelocated() const;

    KundliInput relocateTo(const QString &dob, const QString &place, const QString &timezoneName,
                           const QString &tob, double latitude, double longitude,
                           double timezone) const;
    KundliInput resetToBirthLocation() const;

    bool operator==(const KundliInput &) const = default;
};

// The twelve English sign names, index 0 = Aries.
const QString &signName(int index0);
// The name of sign number 1..12, or the empty text for any other number.
QString signNameOfNumber(int signNo);
// The index 0..11 of a sign name exactly as signName() writes it, or -1.
int signIndexOf(const QString &name);

// The 27 nakshatra names as the chart engine writes them, index 0 = Ashwini
// (the mansion from 0° sidereal). Every table keyed by nakshatra reads these.
const std::array<QString, 27> &nakshatraNameTable();
// The name of nakshatra index 0..26, or the empty text for any other index.
const QString &nakshatraName(int index0);
// The index 0..26 of a nakshatra name exactly as the engine writes it, or
// -1: a table keyed by nakshatra never guesses a row.
int nakshatraIndexOf(const QString &name);

// The nine grahas in the chart engine's order: Sun, Moon, Mars, Mercury,
// Jupiter, Venus, Saturn, Rahu, Ketu.
const std::array<QString, 9> &grahaNameTable();
// The index 0..8 of a graha name exactly as the engine writes it, or -1.
int grahaIndexOf(const QString &name);

} // namespace vt
