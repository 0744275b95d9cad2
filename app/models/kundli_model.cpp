#include "models/kundli_model.h"

#include "utils/json_read.h"
#include "utils/numeric.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <array>
#include <cmath>

namespace vt {

namespace {

const std::array<QString, 12> &signTable() {
    static const std::array<QString, 12> names = {
        QStringLiteral("Aries"),       QStringLiteral("Taurus"),    QStringLiteral("Gemini"),
        QStringLiteral("Cancer"),      QStringLiteral("Leo"),       QStringLiteral("Virgo"),
        QStringLiteral("Libra"),       QStringLiteral("Scorpio"),   QStringLiteral("Sagittarius"),
        QStringLiteral("Capricorn"),   QStringLiteral("Aquarius"),  QStringLiteral("Pisces")};
    return names;
}

// Sign and house numbers outside 0..12 read as unknown.
int signOrHouse(int n) { return n >= 0 && n <= 12 ? n : 0; }

template <typename T> QList<T> readList(const std::optional<QJsonValue> &source) {
    QList<T> out;
    if (!source) return out;
    if (source->isArray()) {
        const QJsonArray a = source->toArray();
        out.reserve(a.size());
        for (const QJsonValue &v : a) out.append(T::fromJson(v));
    } else if (source->isObject()) {
        // Qt keeps object keys sorted, so this is key order, not source order.
        const QJsonObject o = source->toObject();
        out.reserve(o.size());
        for (auto it = o.begin(); it != o.end(); ++it) out.append(T::fromJson(it.value()));
    }
    return out;
}

std::optional<QJsonObject> objectAt(const QJsonObject &o, const char *key) {
    const auto it = o.constFind(QLatin1String(key));
    if (it != o.constEnd() && it->isObject()) return it->toObject();
    return std::nullopt;
}

// A small writer that keeps keys in the order written (QJsonObject sorts them)
// and writes numbers in the chart JSON's form (whole reals keep ".0").
class OrderedJson {
public:
    void open() { m_out += '{'; m_first = true; }
    void close() { m_out += '}'; m_first = false; }
    void openArray(const char *k) { key(k); m_out += '['; m_first = true; }
    void closeArray() { m_out += ']'; m_first = false; }
    void element() { if (!m_first) m_out += ','; m_first = true; }
    void text(const char *k, const QString &v) { key(k); str(v); }
    void real(const char *k, double v) { key(k); m_out += std::isfinite(v) ? numText(v).toUtf8() : "0.0"; }
    void integer(const char *k, int v) { key(k); m_out += QByteArray::number(v); }
    void truth(const char *k, bool v) { key(k); m_out += v ? "true" : "false"; }
    void raw(const char *k, const QJsonObject &o) {
        key(k);
        m_out += QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    void rawArray(const char *k, const QJsonArray &a) {
        key(k);
        m_out += QJsonDocument(a).toJson(QJsonDocument::Compact);
    }
    QByteArray take() { return std::move(m_out); }

private:
    void key(const char *k) {
        if (!m_first) m_out += ',';
        m_first = false;
        str(QString::fromLatin1(k));
        m_out += ':';
    }
    void str(const QString &s) {
        m_out += '"';
        const QByteArray u = s.toUtf8();
        for (const char c : u) {
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                    m_out += buf;
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }
    QByteArray m_out;
    bool m_first = true;
};

double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

} // namespace

const QString &signName(int index0) {
    static const QString empty;
    return index0 >= 0 && index0 < 12 ? signTable()[static_cast<size_t>(index0)] : empty;
}

QString signNameOfNumber(int signNo) { return signName(signNo - 1); }

// ---------------------------------------------------------------- Planet

Planet Planet::fromJson(const QJsonValue &value) {
    Planet p;
    if (!value.isObject()) return p;
    const QJsonObject o = value.toObject();
    p.name = json::text(o, {"planet", "name"});
    p.sign = json::text(o, {"sign"});
    p.signNo = signOrHouse(json::integer(o, {"sign_no"}));
    p.degree = json::real(o, {"degree", "degree_in_sign"});
    p.fullDegree = json::real(o, {"full_degree", "lon", "longitude"});
    p.house = signOrHouse(json::integer(o, {"house"}));
    p.nakshatra = json::text(o, {"nakshatra"});
    p.nakshatraPada = json::text(o, {"nakshatra_pada"});
    p.isRetrograde = json::truth(o, {"retrograde"});
    p.isCombust = json::truth(o, {"combust"});
    p.isAtichari = json::truth(o, {"is_atichari", "isAtichari", "atichari"});
    p.dailySpeed = json::real(o, {"daily_speed", "speed"});
    return p;
}

double Planet::effectiveFullDegree() const {
    if (fullDegree > 0) return fullDegree;
    return (signNo - 1) * 30.0 + degree;
}

Planet Planet::copyWith(const Changes &c) const {
    Planet p = *this;
    if (c.house) p.house = *c.house;
    if (c.isAtichari) p.isAtichari = *c.isAtichari;
    if (c.sign) p.sign = *c.sign;
    if (c.signNo) p.signNo = *c.signNo;
    return p;
}

QJsonObject Planet::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("sign"), sign);
    o.insert(QStringLiteral("sign_no"), signNo);
    o.insert(QStringLiteral("degree"), finiteOr0(degree));
    o.insert(QStringLiteral("full_degree"), finiteOr0(fullDegree));
    o.insert(QStringLiteral("house"), house);
    o.insert(QStringLiteral("nakshatra"), nakshatra);
    o.insert(QStringLiteral("nakshatra_pada"), nakshatraPada);
    o.insert(QStringLiteral("retrograde"), isRetrograde);
    o.insert(QStringLiteral("combust"), isCombust);
    o.insert(QStringLiteral("is_atichari"), isAtichari);
    o.insert(QStringLiteral("daily_speed"), finiteOr0(dailySpeed));
    return o;
}

// ---------------------------------------------------------------- Dasha

Dasha Dasha::fromJson(const QJsonValue &value) {
    Dasha d;
    if (!value.isObject()) return d;
    const QJsonObject o = value.toObject();
    d.planet = json::text(o, {"planet"});
    d.startDate = json::text(o, {"start_date", "start"});
    d.endDate = json::text(o, {"end_date", "end"});
    d.balance = json::text(o, {"balance"});
    return d;
}

QJsonObject Dasha::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("planet"), planet);
    o.insert(QStringLiteral("start_date"), startDate);
    o.insert(QStringLiteral("end_date"), endDate);
    o.insert(QStringLiteral("balance"), balance);
    return o;
}

// ---------------------------------------------------------------- D60PlanetInfo

D60PlanetInfo D60PlanetInfo::fromJson(const QJsonValue &value) {
    D60PlanetInfo d;
    if (!value.isObject()) return d;
    const QJsonObject o = value.toObject();
    d.name = json::text(o, {"name", "planet"});
    d.sign = json::text(o, {"sign"});
    d.signNo = signOrHouse(json::integer(o, {"sign_no"}));
    d.house = signOrHouse(json::integer(o, {"house"}));
    d.degree = json::real(o, {"degree"});
    d.deity = json::text(o, {"deity"});
    d.deityNo = json::integer(o, {"deity_no"});
    d.deityNature = json::text(o, {"deity_nature", "nature"});
    return d;
}

// ---------------------------------------------------------------- KundliResult

KundliResult KundliResult::fromJson(const QJsonValue &value) {
    KundliResult r;
    if (!value.isObject()) return r; // sign number 1, every text empty
    QJsonObject o = value.toObject();
    if (const auto inner = objectAt(o, "data")) o = *inner;

    r.ascendantSign = json::text(o, {"ascendant_sign", "lagna_sign"});

    int no = 0;
    const auto &names = signTable();
    for (int i = 0; i < 12; ++i)
        if (names[static_cast<size_t>(i)] == r.ascendantSign) { no = i + 1; break; }
    if (no < 1) {
        no = json::integer(o, {"ascendant_sign_no"});
        if (no > 12) no = 0; // beyond Pisces reads as unset
    }
    if (no == 0 && !r.ascendantSign.isEmpty()) {
        const QString t = r.ascendantSign.trimmed();
        for (int i = 0; i < 12; ++i)
            if (names[static_cast<size_t>(i)].compare(t, Qt::CaseInsensitive) == 0) { no = i + 1; break; }
    }
    r.ascendantSignNo = no <= 0 ? 1 : no;

    r.planets = readList<Planet>(json::first(o, {"d1_planets", "planets"}));
    r.dashas = readList<Dasha>(json::first(o, {"vimshottari_dasha", "dashas"}));

    const auto vargas = objectAt(o, "vargas");
    const auto d60 = vargas ? objectAt(*vargas, "D60") : std::nullopt;
    if (auto direct = json::first(o, {"d60_planets"})) {
        r.d60Planets = readList<D60PlanetInfo>(direct);
    } else if (d60) {
        r.d60Planets = readList<D60PlanetInfo>(json::first(*d60, {"planets"}));
    }
    if (auto a = objectAt(o, "d60_ascendant")) r.d60Ascendant = a;
    else if (d60) r.d60Ascendant = objectAt(*d60, "ascendant");

    if (vargas) r.vargas = vargas;
    else r.vargas = objectAt(o, "divisional_charts");

    r.ascendantDegree = json::real(o, {"ascendant_degree"});
    r.engineUsed = json::first(o, {"_engine_used"}) ? json::text(o, {"_engine_used"})
                                                     : QStringLiteral("unknown");
    return r;
}

QMap<int, QList<Planet>> KundliResult::planetHouseMap() const {
    QMap<int, QList<Planet>> map;
    for (int h = 1; h <= 12; ++h) map.insert(h, {});
    for (const Planet &p : planets) {
        const int h = p.house >= 1 && p.house <= 12
                          ? p.house
                          : posMod(p.signNo - ascendantSignNo + 12, 12) + 1;
        map[h].append(p);
    }
    return map;
}

KundliResult KundliResult::copyWith(const QString &sign, int signNo,
                                    std::optional<QJsonObject> d60Asc,
                                    QList<D60PlanetInfo> d60List, QList<Planet> planetList,
                                    double degree) const {
    KundliResult r;
    r.ascendantSign = sign;
    r.ascendantSignNo = signNo;
    r.ascendantDegree = degree;
    r.planets = std::move(planetList);
    r.dashas = dashas;
    r.engineUsed = engineUsed;
    r.d60Planets = std::move(d60List);
    r.d60Ascendant = std::move(d60Asc);
    return r;
}

QJsonObject KundliResult::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("ascendant_sign"), ascendantSign);
    o.insert(QStringLiteral("ascendant_sign_no"), ascendantSignNo);
    o.insert(QStringLiteral("ascendant_degree"), finiteOr0(ascendantDegree));
    QJsonArray ps;
    for (const Planet &p : planets) ps.append(p.toJson());
    o.insert(QStringLiteral("planets"), ps);
    QJsonArray ds;
    for (const Dasha &d : dashas) ds.append(d.toJson());
    o.insert(QStringLiteral("dashas"), ds);
    o.insert(QStringLiteral("_engine_used"), engineUsed);
    if (!d60Planets.isEmpty()) {
        QJsonArray d6;
        for (const D60PlanetInfo &d : d60Planets) {
            QJsonObject x;
            x.insert(QStringLiteral("name"), d.name);
            x.insert(QStringLiteral("sign"), d.sign);
            x.insert(QStringLiteral("sign_no"), d.signNo);
            x.insert(QStringLiteral("house"), d.house);
            x.insert(QStringLiteral("degree"), finiteOr0(d.degree));
            x.insert(QStringLiteral("deity"), d.deity);
            x.insert(QStringLiteral("deity_no"), d.deityNo);
            x.insert(QStringLiteral("deity_nature"), d.deityNature);
            d6.append(x);
        }
        o.insert(QStringLiteral("d60_planets"), d6);
    }
    if (d60Ascendant) o.insert(QStringLiteral("d60_ascendant"), *d60Ascendant);
    if (vargas) o.insert(QStringLiteral("vargas"), *vargas);
    return o;
}

QByteArray KundliResult::toJsonText() const {
    OrderedJson w;
    w.open();
    w.text("ascendant_sign", ascendantSign);
    w.integer("ascendant_sign_no", ascendantSignNo);
    w.real("ascendant_degree", ascendantDegree);
    w.openArray("planets");
    for (const Planet &p : planets) {
        w.element();
        w.open();
        w.text("name", p.name);
        w.text("sign", p.sign);
        w.integer("sign_no", p.signNo);
        w.real("degree", p.degree);
        w.real("full_degree", p.fullDegree);
        w.integer("house", p.house);
        w.text("nakshatra", p.nakshatra);
        w.text("nakshatra_pada", p.nakshatraPada);
        w.truth("retrograde", p.isRetrograde);
        w.truth("combust", p.isCombust);
        w.truth("is_atichari", p.isAtichari);
        w.real("daily_speed", p.dailySpeed);
        w.close();
    }
    w.closeArray();
    w.openArray("dashas");
    for (const Dasha &d : dashas) {
        w.element();
        w.open();
        w.text("planet", d.planet);
        w.text("start_date", d.startDate);
        w.text("end_date", d.endDate);
        w.text("balance", d.balance);
        w.close();
    }
    w.closeArray();
    w.text("_engine_used", engineUsed);
    const QJsonObject extra = toJson();
    for (const char *k : {"d60_planets", "d60_ascendant", "vargas"}) {
        const auto it = extra.constFind(QLatin1String(k));
        if (it == extra.constEnd()) continue;
        if (it->isArray()) w.rawArray(k, it->toArray());
        else w.raw(k, it->toObject());
    }
    w.close();
    return w.take();
}

// ---------------------------------------------------------------- KundliInput

QJsonObject KundliInput::toJson() const {
    QJsonObject o;
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("dob"), dob);
    o.insert(QStringLiteral("tob"), tob);
    o.insert(QStringLiteral("place"), place);
    o.insert(QStringLiteral("lat"), finiteOr0(latitude));
    o.insert(QStringLiteral("lon"), finiteOr0(longitude));
    o.insert(QStringLiteral("ayanamsa"), ayanamsa);
    o.insert(QStringLiteral("gender"), gender);
    o.insert(QStringLiteral("timezone"), finiteOr0(timezone));
    o.insert(QStringLiteral("timezone_name"), timezoneName);
    if (isRelocated()) {
        o.insert(QStringLiteral("birth_dob"), birthDob.value_or(dob));
        o.insert(QStringLiteral("birth_tob"), birthTob.value_or(tob));
        o.insert(QStringLiteral("birth_place"), birthPlace.value_or(place));
        o.insert(QStringLiteral("birth_lat"), finiteOr0(birthLatitude.value_or(latitude)));
        o.insert(QStringLiteral("birth_lon"), finiteOr0(birthLongitude.value_or(longitude)));
        o.insert(QStringLiteral("birth_timezone"), finiteOr0(birthTimezone.value_or(timezone)));
        o.insert(QStringLiteral("birth_timezone_name"), birthTimezoneName.value_or(timezoneName));
    }
    return o;
}

QByteArray KundliInput::toJsonText() const {
    OrderedJson w;
    w.open();
    w.text("name", name);
    w.text("dob", dob);
    w.text("tob", tob);
    w.text("place", place);
    w.real("lat", latitude);
    w.real("lon", longitude);
    w.text("ayanamsa", ayanamsa);
    w.text("gender", gender);
    w.real("timezone", timezone);
    w.text("timezone_name", timezoneName);
    if (isRelocated()) {
        w.text("birth_dob", birthDob.value_or(dob));
        w.text("birth_tob", birthTob.value_or(tob));
        w.text("birth_place", birthPlace.value_or(place));
        w.real("birth_lat", birthLatitude.value_or(latitude));
        w.real("birth_lon", birthLongitude.value_or(longitude));
        w.real("birth_timezone", birthTimezone.value_or(timezone));
        w.text("birth_timezone_name", birthTimezoneName.value_or(timezoneName));
    }
    w.close();
    return w.take();
}

bool KundliInput::isRelocated() const {
    if (!birthPlace) return false;
    const double bLat = birthLatitude.value_or(latitude);
    const double bLon = birthLongitude.value_or(longitude);
    if (std::fabs(bLat - latitude) > 0.0001 || std::fabs(bLon - longitude) > 0.0001) return true;
    return birthPlace->trimmed() != place.trimmed();
}

KundliInput KundliInput::relocateTo(const QString &newDob, const QString &newPlace,
                                    const QString &newZoneName, const QString &newTob,
                                    double newLat, double newLon, double newZone) const {
    KundliInput r;
    r.name = name;
    r.ayanamsa = ayanamsa;
    r.gender = gender;
    r.dob = newDob;
    r.tob = newTob;
    r.place = newPlace;
    r.latitude = newLat;
    r.longitude = newLon;
    r.timezone = newZone;
    r.timezoneName = newZoneName;
    r.birthDob = birthDob.value_or(dob);
    r.birthTob = birthTob.value_or(tob);
    r.birthPlace = birthPlace.value_or(place);
    r.birthLatitude = birthLatitude.value_or(latitude);
    r.birthLongitude = birthLongitude.value_or(longitude);
    r.birthTimezone = birthTimezone.value_or(timezone);
    r.birthTimezoneName = birthTimezoneName.value_or(timezoneName);
    return r;
}

KundliInput KundliInput::resetToBirthLocation() const {
    if (!isRelocated()) return *this;
    KundliInput r;
    r.name = name;
    r.dob = birthDob.value_or(dob);
    r.tob = birthTob.value_or(tob);
    r.place = birthPlace.value_or(place);
    r.latitude = birthLatitude.value_or(latitude);
    r.longitude = birthLongitude.value_or(longitude);
    r.timezone = birthTimezone.value_or(timezone);
    r.timezoneName = birthTimezoneName.value_or(timezoneName);
    r.ayanamsa = ayanamsa;
    r.gender = gender;
    return r;
}

} // namespace vt
