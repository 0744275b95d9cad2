/*
 * Reads charts from loosely typed JSON, writes them back, and derives houses, longitudes and
 * relocated birth data from them. The readers fall back to defaults on missing or mistyped values
 * instead of reporting an error. Writing goes through one field list per record, a functor that is
 * called with either of two writers: one fills a QJsonObject, the other builds ordered text, so
 * both forms carry the same keys. The sign, nakshatra and graha tables are constant, and a name's
 * position in its table is the index the lookups return.
 */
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

// Built once on the first call and then shared by reference. Sign number n sits at index n - 1,
// e.g. Leo, number 5, at index 4.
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

// Accepts a JSON array or an object whose values are the rows; a missing source or any other type
// gives an empty list. Nothing is filtered: an entry that is not an object still becomes a default
// record, so the output has as many rows as the source.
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

// None both for a missing key and for a value that is not an object, while an empty object is
// returned as a value. Callers use that difference to decide whether to try another source.
std::optional<QJsonObject> objectAt(const QJsonObject &o, const char *key) {
    const auto it = o.constFind(QLatin1String(key));
    if (it != o.constEnd() && it->isObject()) return it->toObject();
    return std::nullopt;
}

// JSON has no NaN or infinity, and Qt would write such a value as null; 0 keeps the field a
// number.
double finiteOr0(double v) { return std::isfinite(v) ? v : 0.0; }

// The chart JSON text: keys in the order written (QJsonObject sorts them),
// whole reals with ".0". Strings are escaped as QJsonDocument does, so a lone
// surrogate survives as "\udXXX" instead of becoming "?".
class OrderedJson {
public:
    void text(const char *k, const QString &v) { key(k); str(v); }
    // A value that is not finite becomes "0.0", matching the 0 that ObjectJson stores for it.
    void real(const char *k, double v) { key(k); m_out += std::isfinite(v) ? numText(v).toUtf8() : "0.0"; }
    void integer(const char *k, int v) { key(k); m_out += QByteArray::number(v); }
    void flag(const char *k, bool v) { key(k); m_out += v ? "true" : "false"; }
    void truth(const char *k, bool v) { key(k); m_out += v ? "true" : "false"; }
    // The nested object is already a QJsonObject, so its own keys come out sorted; the written
    // order holds only for keys that pass through key().
    void object(const char *k, const QJsonObject &o) {
        key(k);
        m_out += QJsonDocument(o).toJson(QJsonDocument::Compact);
    }
    // Writes each item as an object through the same writer, so nested rows share m_out and
    // m_first with the object around them.
    template <typename T, typename Fields> void list(const char *k, const QList<T> &items, Fields fields) {
        key(k);
        m_out += '[';
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0) m_out += ',';
            m_out += '{';
            // Each row starts its own object, so its first key must not get a comma.
            m_first = true;
            fields(*this, items[i]);
            m_out += '}';
        }
        m_out += ']';
        // Back in the outer object, which already holds this list's key: the next key needs its
        // comma even if the last row wrote no fields.
        m_first = false;
    }
    // Entry point: a fresh writer per document, so m_first starts true and no output is left over
    // from an earlier call.
    template <typename Fields, typename T> static QByteArray write(Fields fields, const T &value) {
        OrderedJson w;
        w.m_out += '{';
        fields(w, value);
        w.m_out += '}';
        // A member is not moved implicitly on return; std::move hands over the buffer instead of
        // copying it.
        return std::move(w.m_out);
    }

private:
    // Writes the separating comma before each key but the first, so no value writer has to know
    // whether another field follows. The key itself is not escaped: pass plain ASCII names without
    // quotes or backslashes.
    void key(const char *k) {
        if (!m_first) m_out += ',';
        m_first = false;
        m_out += '"';
        m_out += k;
        m_out += "\":";
    }
    // Works on UTF-8 bytes. The run must hold no lone surrogate, since toUtf8() would replace it;
    // str() cuts those out beforehand.
    void escaped(QStringView run) {
        for (const char c : run.toUtf8()) {
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\b': m_out += "\\b"; break;
            case '\f': m_out += "\\f"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) unicodeEscape(static_cast<unsigned char>(c));
                else m_out += c;
            }
        }
    }
    void unicodeEscape(unsigned code) {
        // Six characters and the terminating zero fit: a code is a control byte or one UTF-16
        // unit, so four hex digits are enough.
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", code);
        m_out += buf;
    }
    void str(const QString &s) {
        m_out += '"';
        const QStringView v(s);
        qsizetype run = 0;
        for (qsizetype i = 0; i < v.size(); ++i) {
            const char16_t c = v[i].unicode();
            if (!QChar::isSurrogate(c)) continue;
            // A high surrogate followed by a low one is a valid pair: skip both units and leave
            // them in the run, so toUtf8() encodes them as one character.
            if (QChar::isHighSurrogate(c) && i + 1 < v.size() && QChar::isLowSurrogate(v[i + 1].unicode())) {
                ++i;
                continue;
            }
            escaped(v.sliced(run, i - run));
            unicodeEscape(c);
            run = i + 1;
        }
        // Writes what follows the last lone surrogate, or the whole string when there was none.
        // When the string ends in a lone surrogate, run equals the size and the slice is empty.
        escaped(v.sliced(run));
        m_out += '"';
    }
    QByteArray m_out;
    bool m_first = true;
};

// The same calls building a QJsonObject.
class ObjectJson {
public:
    void text(const char *k, const QString &v) { m_o.insert(QLatin1String(k), v); }
    // Stores a double without the ".0" that the text writer gives whole values.
    void real(const char *k, double v) { m_o.insert(QLatin1String(k), finiteOr0(v)); }
    void integer(const char *k, int v) { m_o.insert(QLatin1String(k), v); }
    void flag(const char *k, bool v) { m_o.insert(QLatin1String(k), v); }
    void truth(const char *k, bool v) { m_o.insert(QLatin1String(k), v); }
    void object(const char *k, const QJsonObject &o) { m_o.insert(QLatin1String(k), o); }
    // Builds each row with a writer of its own through write(), so rows cannot mix keys with the
    // enclosing object.
    template <typename T, typename Fields> void list(const char *k, const QList<T> &items, Fields fields) {
        QJsonArray a;
        for (const T &item : items) a.append(write(fields, item));
        m_o.insert(QLatin1String(k), a);
    }
    template <typename Fields, typename T> static QJsonObject write(Fields fields, const T &value) {
        ObjectJson w;
        fields(w, value);
        return std::move(w.m_o);
    }

private:
    QJsonObject m_o;
};

// The one list of fields, in order, for both writers.
struct PlanetFields {
    // These are keys Planet::fromJson reads, so a written row reads back. hasDegree is left out
    // and returns to true on reading.
    template <typename W> void operator()(W &w, const Planet &p) const {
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
    }
};

struct DashaFields {
    template <typename W> void operator()(W &w, const Dasha &d) const {
        w.text("planet", d.planet);
        w.text("start_date", d.startDate);
        w.text("end_date", d.endDate);
        w.text("balance", d.balance);
    }
};

struct D60Fields {
    template <typename W> void operator()(W &w, const D60PlanetInfo &d) const {
        w.text("name", d.name);
        w.text("sign", d.sign);
        w.integer("sign_no", d.signNo);
        w.integer("house", d.house);
        w.real("degree", d.degree);
        w.text("deity", d.deity);
        w.integer("deity_no", d.deityNo);
        w.text("deity_nature", d.deityNature);
    }
};

struct ResultFields {
    // The order of these calls is the key order of the text form. A field added here reaches both
    // writers, but KundliResult::fromJson has to read it too if it is to survive a round trip.
    template <typename W> void operator()(W &w, const KundliResult &r) const {
        w.text("ascendant_sign", r.ascendantSign);
        w.integer("ascendant_sign_no", r.ascendantSignNo);
        w.real("ascendant_degree", r.ascendantDegree);
        w.list("planets", r.planets, PlanetFields{});
        w.list("dashas", r.dashas, DashaFields{});
        w.text("_engine_used", r.engineUsed);
        // An empty list is left out instead of being written as []; on reading back, the D60
        // planets are then looked up inside "vargas".
        if (!r.d60Planets.isEmpty()) w.list("d60_planets", r.d60Planets, D60Fields{});
        if (r.d60Ascendant) w.object("d60_ascendant", *r.d60Ascendant);
        if (r.vargas) w.object("vargas", *r.vargas);
    }
};

struct InputFields {
    template <typename W> void operator()(W &w, const KundliInput &in) const {
        w.text("name", in.name);
        w.text("dob", in.dob);
        w.text("tob", in.tob);
        w.text("place", in.place);
        w.real("lat", in.latitude);
        w.real("lon", in.longitude);
        w.text("ayanamsa", in.ayanamsa);
        w.text("gender", in.gender);
        w.real("timezone", in.timezone);
        w.text("timezone_name", in.timezoneName);
        // Written only when true, so a missing key means the offset was not given.
        if (in.timezoneGiven) w.flag("timezone_given", true);
        // isRelocated() requires birthPlace but not the other six fields, so each one falls back
        // to its current value. Birth fields that describe the current place are not written at
        // all.
        if (in.isRelocated()) {
            w.text("birth_dob", in.birthDob.value_or(in.dob));
            w.text("birth_tob", in.birthTob.value_or(in.tob));
            w.text("birth_place", in.birthPlace.value_or(in.place));
            w.real("birth_lat", in.birthLatitude.value_or(in.latitude));
            w.real("birth_lon", in.birthLongitude.value_or(in.longitude));
            w.real("birth_timezone", in.birthTimezone.value_or(in.timezone));
            w.text("birth_timezone_name", in.birthTimezoneName.value_or(in.timezoneName));
        }
    }
};


} // namespace

// Returns a reference to static storage, so it stays valid after the call, also for the empty
// text. The range is tested before the cast, which would turn -1 into a huge index.
const QString &signName(int index0) {
    static const QString empty;
    return index0 >= 0 && index0 < 12 ? signTable()[static_cast<size_t>(index0)] : empty;
}

// Number 0, unknown, becomes index -1 and so the empty text; 12 becomes index 11, Pisces.
QString signNameOfNumber(int signNo) { return signName(signNo - 1); }

namespace {
// Exact comparison, case and blanks included: "leo" or "Leo " gives -1. Callers must test for -1
// before using the result as an index.
template <size_t N> int indexIn(const std::array<QString, N> &names, const QString &name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}
} // namespace

int signIndexOf(const QString &name) { return indexIn(signTable(), name); }

// The position of a name is its identity: nakshatraName() and nakshatraIndexOf() both rely on it,
// so moving an entry changes the meaning of indices held elsewhere.
const std::array<QString, 27> &nakshatraNameTable() {
    static const std::array<QString, 27> names = {
        QStringLiteral("Ashwini"),          QStringLiteral("Bharani"),
        QStringLiteral("Krittika"),         QStringLiteral("Rohini"),
        QStringLiteral("Mrigashira"),       QStringLiteral("Ardra"),
        QStringLiteral("Punarvasu"),        QStringLiteral("Pushya"),
        QStringLiteral("Ashlesha"),         QStringLiteral("Magha"),
        QStringLiteral("Purva Phalguni"),   QStringLiteral("Uttara Phalguni"),
        QStringLiteral("Hasta"),            QStringLiteral("Chitra"),
        QStringLiteral("Swati"),            QStringLiteral("Vishakha"),
        QStringLiteral("Anuradha"),         QStringLiteral("Jyeshtha"),
        QStringLiteral("Mula"),             QStringLiteral("Purva Ashadha"),
        QStringLiteral("Uttara Ashadha"),   QStringLiteral("Shravana"),
        QStringLiteral("Dhanishtha"),       QStringLiteral("Shatabhisha"),
        QStringLiteral("Purva Bhadrapada"), QStringLiteral("Uttara Bhadrapada"),
        QStringLiteral("Revati")};
    return names;
}

const QString &nakshatraName(int index0) {
    static const QString empty;
    return index0 >= 0 && index0 < 27 ? nakshatraNameTable()[static_cast<size_t>(index0)] : empty;
}

int nakshatraIndexOf(const QString &name) { return indexIn(nakshatraNameTable(), name); }

// As with the nakshatras, the position is the index grahaIndexOf() returns, so the order must stay
// fixed.
const std::array<QString, 9> &grahaNameTable() {
    static const std::array<QString, 9> names = {
        QStringLiteral("Sun"),     QStringLiteral("Moon"),  QStringLiteral("Mars"),
        QStringLiteral("Mercury"), QStringLiteral("Jupiter"), QStringLiteral("Venus"),
        QStringLiteral("Saturn"),  QStringLiteral("Rahu"),  QStringLiteral("Ketu")};
    return names;
}

int grahaIndexOf(const QString &name) { return indexIn(grahaNameTable(), name); }

// ---------------------------------------------------------------- Planet

Planet Planet::fromJson(const QJsonValue &value) {
    Planet p;
    // A value that is not an object gives the default planet: empty name, sign and house 0. The
    // caller gets a row and no error.
    if (!value.isObject()) return p;
    const QJsonObject o = value.toObject();
    // The names in braces are alternative keys for one field; toJson() writes the "name" form.
    p.name = json::text(o, {"planet", "name"});
    p.sign = json::text(o, {"sign"});
    // A number such as 13 or -1 becomes 0, unknown, so later code can test for 0 alone.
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

// Sign 4 with degree 10 gives 3 * 30 + 10 = 100. A stored 0 cannot be told from "unknown", but for
// a planet at 0° Aries the rebuilt value is 0 as well, so nothing is lost.
double Planet::effectiveFullDegree() const {
    if (fullDegree > 0) return fullDegree;
    return (signNo - 1) * 30.0 + degree;
}

// Values are taken as given, without range checks. Sign and signNo are separate: set both, or the
// name and the number will disagree.
Planet Planet::copyWith(const Changes &c) const {
    Planet p = *this;
    if (c.house) p.house = *c.house;
    if (c.isAtichari) p.isAtichari = *c.isAtichari;
    if (c.sign) p.sign = *c.sign;
    if (c.signNo) p.signNo = *c.signNo;
    return p;
}

QJsonObject Planet::toJson() const {
    return ObjectJson::write(PlanetFields{}, *this);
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
    return ObjectJson::write(DashaFields{}, *this);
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
    // Unwraps a reply that carries the chart under "data". From here on only the inner object is
    // read, so keys beside "data" are ignored.
    if (const auto inner = objectAt(o, "data")) o = *inner;

    r.ascendantSign = json::text(o, {"ascendant_sign", "lagna_sign"});

    // Settles the sign number in three steps: exact sign name, then the sent number, then the name
    // without regard to case or outer blanks. An exact name wins over the number: "Leo" sent with
    // number 4 gives 5.
    int no = 0;
    const auto &names = signTable();
    for (int i = 0; i < 12; ++i)
        if (names[static_cast<size_t>(i)] == r.ascendantSign) { no = i + 1; break; }
    if (no < 1) {
        no = json::integer(o, {"ascendant_sign_no"});
        if (no > 12) no = 0; // beyond Pisces reads as unset
    }
    // Reached with 0 only when neither the exact name nor the number helped: " leo " without a
    // number gives 5, but with number 4 stays 4. The text itself is kept as received.
    if (no == 0 && !r.ascendantSign.isEmpty()) {
        const QString t = r.ascendantSign.trimmed();
        for (int i = 0; i < 12; ++i)
            if (names[static_cast<size_t>(i)].compare(t, Qt::CaseInsensitive) == 0) { no = i + 1; break; }
    }
    // The result must be 1..12, because houses are counted from it; what is still unknown, or
    // negative, becomes 1.
    r.ascendantSignNo = no <= 0 ? 1 : no;

    r.planets = readList<Planet>(json::first(o, {"d1_planets", "planets"}));
    r.dashas = readList<Dasha>(json::first(o, {"vimshottari_dasha", "dashas"}));

    // D60 data may stand at the top level or inside vargas["D60"]. The top level wins, and planets
    // and ascendant are looked up separately, so the two can come from different places.
    const auto vargas = objectAt(o, "vargas");
    const auto d60 = vargas ? objectAt(*vargas, "D60") : std::nullopt;
    if (auto direct = json::first(o, {"d60_planets"})) {
        r.d60Planets = readList<D60PlanetInfo>(direct);
    } else if (d60) {
        r.d60Planets = readList<D60PlanetInfo>(json::first(*d60, {"planets"}));
    }
    if (auto a = objectAt(o, "d60_ascendant")) r.d60Ascendant = a;
    else if (d60) r.d60Ascendant = objectAt(*d60, "ascendant");

    // Either key ends up in the same field, which toJson() writes as "vargas".
    if (vargas) r.vargas = vargas;
    else r.vargas = objectAt(o, "divisional_charts");

    r.ascendantDegree = json::real(o, {"ascendant_degree"});
    // "unknown" stands for a missing key only; a key that is present is read as text.
    r.engineUsed = json::first(o, {"_engine_used"}) ? json::text(o, {"_engine_used"})
                                                     : QStringLiteral("unknown");
    return r;
}

// Sign 5 at 12.5 degrees gives 4 * 30 + 12.5 = 132.5. None is distinct from 0, which is a valid
// longitude, the start of Aries.
std::optional<double> KundliResult::ascendantLongitude() const {
    if (ascendantSignNo < 1 || ascendantSignNo > 12 || !std::isfinite(ascendantDegree)) return std::nullopt;
    return (ascendantSignNo - 1) * 30.0 + ascendantDegree;
}

QMap<int, QList<Planet>> KundliResult::planetHouseMap() const {
    QMap<int, QList<Planet>> map;
    // Creates all twelve keys first, so a house without planets is found as an empty list.
    for (int h = 1; h <= 12; ++h) map.insert(h, {});
    for (const Planet &p : planets) {
        // Whole-sign counting from the ascendant, which is itself house 1: with ascendant 10 and
        // planet sign 2, (2 - 10 + 12) mod 12 + 1 = 5.
        const int h = p.house >= 1 && p.house <= 12
                          ? p.house
                          : posMod(p.signNo - ascendantSignNo + 12, 12) + 1;
        map[h].append(p);
    }
    return map;
}

// Starts from a default record instead of a copy, so only the fields assigned here carry over. A
// new field of KundliResult is lost on relocation unless it gets a line here. Sign name and number
// are not checked against each other.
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
    return ObjectJson::write(ResultFields{}, *this);
}

// Walks the same ResultFields as toJson(), so the two differ in key order and number format, not
// in which fields they hold.
QByteArray KundliResult::toJsonText() const {
    return OrderedJson::write(ResultFields{}, *this);
}

// ---------------------------------------------------------------- KundliInput

QJsonObject KundliInput::toJson() const {
    return ObjectJson::write(InputFields{}, *this);
}

QByteArray KundliInput::toJsonText() const {
    return OrderedJson::write(InputFields{}, *this);
}

bool KundliInput::isRelocated() const {
    if (!birthPlace) return false;
    const double bLat = birthLatitude.value_or(latitude);
    const double bLon = birthLongitude.value_or(longitude);
    if (std::fabs(bLat - latitude) > 0.0001 || std::fabs(bLon - longitude) > 0.0001) return true;
    return birthPlace->trimmed() != place.trimmed();
}

// Converts nothing: the caller passes date, time and offset already worked out for the new place.
// Text parameters stand side by side, with the zone name before the time, so a swapped pair would
// compile unnoticed.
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
    // Birth values already set are kept and the current ones used only when there are none. Moving
    // from Delhi to London and then to Paris thus still leaves Delhi as the birth place.
    r.birthDob = birthDob.value_or(dob);
    r.birthTob = birthTob.value_or(tob);
    r.birthPlace = birthPlace.value_or(place);
    r.birthLatitude = birthLatitude.value_or(latitude);
    r.birthLongitude = birthLongitude.value_or(longitude);
    r.birthTimezone = birthTimezone.value_or(timezone);
    r.birthTimezoneName = birthTimezoneName.value_or(timezoneName);
    r.timezoneGiven = timezoneGiven;
    return r;
}

KundliInput KundliInput::resetToBirthLocation() const {
    // Already at the birth place: the copy is returned unchanged, including any birth fields it
    // holds.
    if (!isRelocated()) return *this;
    // Birth values become the current ones and the birth fields stay unset, so isRelocated() is
    // false for the result and a later relocateTo() records this place afresh.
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
    r.timezoneGiven = timezoneGiven;
    return r;
}

} // namespace vt
