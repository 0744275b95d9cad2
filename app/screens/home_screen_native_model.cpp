/*
 * Turns the clock, the window width, the profile's birth data and the server's JSON into the plain
 * values the dashboard shows. The main path is view(): it resolves the birth place, moves the
 * clock into that place's zone, computes a local panchang, merges it with the live one and adds
 * the texts, signs and layout. The functions keep no state between calls apart from constant lists
 * built on first use. Input that is absent or unusable becomes a dash, a default or a fallback
 * text, not an error. The account menu and the question helpers stand apart from that path and are
 * called on their own.
 */
#include "screens/home_screen_native_model.h"

#include "services/panchang_calculator.h"
#include "utils/app_theme.h"
#include "utils/json_read.h"

#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace vt {

// Built once, on the first call, so references to the entries stay valid while the program runs.
// The order matters: the sign picker fills its grid in it, and the first entry is the default of
// sign().
const QList<ZodiacSign> &DashboardModel::signs() {
    static const QList<ZodiacSign> list = {
        {"aries", "Aries", "♈", "Mar 21 – Apr 19"},
        {"taurus", "Taurus", "♉", "Apr 20 – May 20"},
        {"gemini", "Gemini", "♊", "May 21 – Jun 20"},
        {"cancer", "Cancer", "♋", "Jun 21 – Jul 22"},
        {"leo", "Leo", "♌", "Jul 23 – Aug 22"},
        {"virgo", "Virgo", "♍", "Aug 23 – Sep 22"},
        {"libra", "Libra", "♎", "Sep 23 – Oct 22"},
        {"scorpio", "Scorpio", "♏", "Oct 23 – Nov 21"},
        {"sagittarius", "Sagittarius", "♐", "Nov 22 – Dec 21"},
        {"capricorn", "Capricorn", "♑", "Dec 22 – Jan 19"},
        {"aquarius", "Aquarius", "♒", "Jan 20 – Feb 18"},
        {"pisces", "Pisces", "♓", "Feb 19 – Mar 20"},
    };
    return list;
}

// An unknown or empty key gives Aries, so the caller gets a usable sign without a check.
const ZodiacSign &DashboardModel::sign(const QString &key) {
    for (const ZodiacSign &s : signs())
        if (s.key == key) return s;
    return signs().first();
}

const QList<ExploreTile> &DashboardModel::exploreTiles() {
    static const QList<ExploreTile> list = {
        {"Horoscope", "Daily Rashi", "wb_sunny", AppTheme::amber, "horoscope"},
        {"Birth Chart", "D1 Kundli", "donut_large", AppTheme::primary, "kundali_form"},
        {"Panchang", "Tithi & Muhurta", "calendar_month", AppTheme::success, "panchang"},
        {"Planets", "Degrees & Dignity", "public", AppTheme::sky, "planets"},
        {"Houses", "12 Bhavas", "house", AppTheme::violet, "houses"},
        {"Nakshatras", "27 Constellations", "star", AppTheme::pink, "nakshatras"},
        {"Dashas", "Vimshottari Periods", "hourglass_top", AppTheme::amberDeep, "dashas"},
        {"Yogas", "Auspicious Yogas", "spa", AppTheme::teal, "yogas"},
    };
    return list;
}

// The last field is a key, not a shown text. Keys can repeat across the tile lists: "panchang" is
// used here and in exploreTiles.
const QList<RemedyTile> &DashboardModel::remedyTiles() {
    static const QList<RemedyTile> list = {
        {"🙏", "Today's Remedies", "Simple Vedic solutions", "transit_remedies"},
        {"📖", "Mantras", "For peace and success", "mantras"},
        {"🛕", "Temple Guidance", "Auspicious timings", "panchang"},
    };
    return list;
}

// The keys must match the names predictionText looks up; a category renamed here would show the
// overall text instead.
QJsonObject DashboardModel::fallbackPrediction() {
    return {
        {"overall", "Today brings positive energy and new opportunities. Stay focused on your goals and trust your "
                    "intuition. Lord Morvik's divine blessings will help you overcome obstacles."},
        {"love", "Emotional warmth and harmonious communication grace your relationships today. Singles may encounter "
                 "an inspiring spiritual connection."},
        {"career", "Your diligence and analytical skills stand out at work. A favorable day to present creative "
                   "proposals or initiate collaborative projects."},
        {"health", "Energy levels remain vibrant and balanced. Practice mindful breathing or morning walks to sustain "
                   "clarity and inner calm."},
        {"finance", "Sound financial instincts guide your decisions. Avoid impulsive spending; steady gains through "
                    "planned savings are indicated."},
    };
}

// Expects an hour from 0 to 23. Hours 0 to 11 are morning, 12 to 16 afternoon, the rest evening,
// so 16:59 is still afternoon and 17:00 is evening.
QString DashboardModel::greeting(int hour) {
    if (hour < 12) return QStringLiteral("Good Morning,");
    if (hour < 17) return QStringLiteral("Good Afternoon,");
    return QStringLiteral("Good Evening,");
}

namespace {

const QString kNone = QStringLiteral("—");

// present asks whether a value has a text form at all, while textOf turns a missing one into an
// empty string. Code that needs a text with something in it tests textOf.
bool present(const QJsonObject &o, const QString &k) { return json::textForm(o.value(k)).has_value(); }
QString textOf(const QJsonValue &v) { return json::textForm(v).value_or(QString()); }

// The `name` inside V[k] when that is a map; else k inside V["panchang"] when that is a map.
std::optional<QString> liveValue(const QJsonObject &v, const QString &k) {
    // {"yoga": {"name": "Siddhi"}} gives Siddhi. A map without a usable name falls through to the
    // nested map, and so does a bare string such as {"yoga": "Siddhi"}; mergePanchang handles the
    // bare string itself, for the tithi alone.
    if (v.value(k).isObject()) {
        if (auto name = json::textForm(v.value(k).toObject().value(QStringLiteral("name")))) return name;
    }
    if (v.value(QStringLiteral("panchang")).isObject())
        return json::textForm(v.value(QStringLiteral("panchang")).toObject().value(k));
    return std::nullopt;
}

} // namespace

// L is the panchang computed here, V the server's. Precedence differs by field: the tithi prefers
// L, the other three limbs prefer V, and sunrise and sunset come from L alone. A change to these
// rules must also be made in panchangMoment, which describes the result in words.
PanchangValues DashboardModel::mergePanchang(const QJsonObject &L, const QJsonObject &V) {
    PanchangValues out;
    QString liveTithi;
    if (auto t = liveValue(V, QStringLiteral("tithi"))) liveTithi = *t;
    else if (V.value(QStringLiteral("tithi")).isString()) liveTithi = V.value(QStringLiteral("tithi")).toString();
    if (!textOf(L.value(QStringLiteral("tithi"))).isEmpty()) out.tithi = textOf(L.value(QStringLiteral("tithi")));
    else if (!liveTithi.isEmpty()) out.tithi = liveTithi;
    else out.tithi = kNone;

    // With a yoga of "Siddhi" in L and {"yoga": {"name": "Shubha"}} in V the result is Shubha;
    // with V empty it is Siddhi.
    auto limb = [&](const char *key) {
        const QString k = QString::fromLatin1(key);
        if (auto v = liveValue(V, k)) return *v;
        if (present(L, k)) return textOf(L.value(k));
        return kNone;
    };
    out.nakshatra = limb("nakshatra");
    out.yoga = limb("yoga");
    out.karana = limb("karana");
    // The server's timings are for the fixed place it is asked about, not the
    // user's: only the times computed for the user's place are shown.
    auto local = [&](const char *key) {
        const QString t = textOf(L.value(QString::fromLatin1(key)));
        return t.isEmpty() ? kNone : t;
    };
    out.sunrise = local("sunrise");
    out.sunset = local("sunset");
    // The phase of the tithi shown beside it, so the two never disagree.
    const QString phase = moonPhaseName(tithiNumberOf(out.tithi));
    out.moonPhase = phase.isEmpty() ? kNone : phase;
    return out;
}

// Gives the caption that says which values hold for this moment. It is empty without a local
// tithi, because the tithi shown is then not one computed for now.
QString DashboardModel::panchangMoment(const QJsonObject &L, const QJsonObject &V, const QDateTime &now) {
    // The same rules as the merge: the local tithi wins, the live limbs win.
    if (textOf(L.value(QStringLiteral("tithi"))).isEmpty()) return {};
    bool allLocal = true;
    // One live limb is enough to clear the flag: if V holds just a karana, the caption speaks of
    // the tithi alone.
    for (const char *k : {"nakshatra", "yoga", "karana"}) allLocal &= !liveValue(V, QString::fromLatin1(k)).has_value();
    // The C locale keeps the clock in the English form whatever the system's language: 14:05 reads
    // "02:05 PM".
    const QString clock = QLocale::c().toString(now.time(), QStringLiteral("hh:mm AP"));
    return (allLocal ? QStringLiteral("Tithi, Nakshatra, Yoga and Karana at this moment (")
                     : QStringLiteral("Tithi at this moment (")) +
           clock + QStringLiteral("); the Panchang page gives the day's at sunrise.");
}

// The place is known only when latitude, longitude and timezone are all there, read as numbers and
// lie in range. The early returns may leave coordinates already filled in, so callers must test
// known before using them.
DashboardPlace DashboardModel::place(const std::optional<QJsonObject> &b) {
    DashboardPlace p;
    if (!b) return p;
    const auto lat = json::textForm(b->value(QStringLiteral("lat")));
    const auto lon = json::textForm(b->value(QStringLiteral("lon")));
    const auto tz = json::textForm(b->value(QStringLiteral("timezone")));
    if (!lat || !lon || !tz) return p;
    bool okLat = false, okLon = false, okTz = false;
    p.latitude = lat->toDouble(&okLat);
    p.longitude = lon->toDouble(&okLon);
    const double hours = tz->toDouble(&okTz);
    if (!okLat || !okLon || !okTz || std::abs(p.latitude) > 90 || std::abs(p.longitude) > 180 || std::abs(hours) > 14)
        return p;
    p.zoneHours = hours;
    // A zone of fixed offset, in whole seconds: 5.5 hours becomes 19800. It does not follow
    // daylight saving.
    p.zone = QTimeZone(int(std::lround(hours * 3600)));
    p.name = json::text(*b, {"place"});
    p.known = true;
    return p;
}

// Expects localNow already in the place's zone, as view() passes it. An unknown place is handed on
// as an empty optional, not as zero coordinates. The entries are copied into a JSON object so that
// the merge reads both sources alike.
QJsonObject DashboardModel::localPanchang(const QDateTime &localNow, const DashboardPlace &place) {
    std::optional<PanchangPlace> where;
    if (place.known) where = PanchangPlace{place.latitude, place.longitude, place.zoneHours};
    QJsonObject local;
    for (const auto &[k, v] : PanchangCalculator::calculatePanchang(localNow, where).entries()) local.insert(k, v);
    return local;
}

// Keeps the instant and changes the wall clock: 20:00 UTC at an offset of 5.5 hours becomes 01:30
// on the next day.
QDateTime DashboardModel::localNow(const QDateTime &now, const DashboardPlace &place) {
    return place.known ? now.toTimeZone(place.zone) : now;
}

// Starts with dashes and replaces those for which the birth data has a text. fromChart turns true
// at the first sign found, so the others may still be dashes.
SnapshotSigns DashboardModel::snapshot(const std::optional<QJsonObject> &b) {
    SnapshotSigns s{kNone, kNone, kNone, false};
    if (!b) return s;
    auto take = [&](const char *key, QString &into) {
        const QString k = QString::fromLatin1(key);
        if (!textOf(b->value(k)).isEmpty()) {
            into = textOf(b->value(k));
            s.fromChart = true;
        }
    };
    take("sun_sign", s.sun);
    take("moon_sign", s.moon);
    take("ascendant_sign", s.ascendant);
    return s;
}

// No data at all gives the fallback's overall text whichever category is chosen. With data, the
// category's own text comes first, then the overall one, and an empty string if neither is there.
QString DashboardModel::predictionText(const std::optional<QJsonObject> &data, int category) {
    if (!data) return fallbackPrediction().value(QStringLiteral("overall")).toString();
    static const char *keys[] = {"overall", "love", "career", "health", "finance"};
    // Guards the index into keys. Category 2 reads "career"; 0 and values out of range go straight
    // to the overall text.
    if (category >= 1 && category <= 4) {
        const QString k = QString::fromLatin1(keys[category]);
        if (present(*data, k)) return textOf(data->value(k));
    }
    if (present(*data, QStringLiteral("overall"))) return textOf(data->value(QStringLiteral("overall")));
    return {};
}

// Has three outcomes: the server's data, nothing when the data is not an object, or the full
// fallback set when the request or reply fails. They differ on screen: the fallback set has a text
// for each category, while nothing leads predictionText to the overall text for all of them.
std::optional<QJsonObject> DashboardModel::horoscopeFromReply(const HttpResponse &r) {
    if (r.error == HttpResponse::Error::None && r.status == 200) {
        bool ok = false;
        const QJsonObject o = json::parseObject(r.body, &ok);
        // Success must be the JSON value true; the string "true" or the number 1 does not count
        // and leads to the fallback set.
        if (ok && o.value(QStringLiteral("success")) == QJsonValue(true) && present(o, QStringLiteral("data"))) {
            if (o.value(QStringLiteral("data")).isObject()) return o.value(QStringLiteral("data")).toObject();
            return std::nullopt; // no horoscope data: the card shows the fallback overall text
        }
    }
    return fallbackPrediction();
}

QString DashboardModel::dateText(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("ddd, d MMM yyyy")); }

QString DashboardModel::initial(const QString &username) {
    return username.isEmpty() ? QString() : username.left(1).toUpper();
}

QString DashboardModel::placeholderEmail(bool saas) {
    return saas ? QStringLiteral("contact@astrologer-studio.veltrana.app") : QStringLiteral("user@veltrana.app");
}

// Blank input becomes a default question here, whereas submitQuestion returns nothing for it, so
// the two are not interchangeable.
QString DashboardModel::sendQuestion(const QString &text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("When will I get married?") : t;
}

std::optional<QString> DashboardModel::submitQuestion(const QString &text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    return t;
}

// The first four entries are the same for all users; one more follows for a signed-in user, two
// for a guest. The email is left empty for a guest, and showUserMenu relies on that to tell the
// two apart.
UserMenuView DashboardModel::userMenu(bool loggedIn, const QString &username, const QString &email, bool saas) {
    using A = UserMenuEntry::Action;
    UserMenuView v;
    v.entries = {{"person", "My Profile & Account", AppTheme::maroon, A::Profile},
                 {"folder_shared", "Client Vault & Saved Horoscopes", AppTheme::maroon, A::ClientVault},
                 {"translate", "Change Language (17 Languages)", AppTheme::maroon, A::Language},
                 {"menu_book", "User Manual & Knowledge Base", AppTheme::maroon, A::Manual}};
    // Taken before the account entries are appended, so it is the index of the first of them, here
    // 4.
    v.accountEntriesFrom = int(v.entries.size());
    if (loggedIn) {
        v.name = username;
        v.email = email.isEmpty() ? placeholderEmail(saas) : email;
        v.verifiedBadge = true;
        v.entries.append({"logout", "Logout / Sign Out", AppTheme::danger, A::Logout});
    } else {
        // A guest is not shown as a signed-in astrologer: the menu offers what the profile page offers.
        v.name = QStringLiteral("Guest User");
        v.entries.append({"login", "Login / Sign In", AppTheme::primary, A::Login});
        v.entries.append({"person_add", "Create Free Account", AppTheme::primary, A::Register});
    }
    // Comes after both branches have set the name, so a guest gets "G". The page's own initial in
    // view() is taken from the user name and is empty when that is empty.
    v.initial = initial(v.name);
    return v;
}

// The order of steps counts: the place gives the zone, the zone gives today, today gives the local
// panchang, and both the merge and its caption read that same local object.
DashboardView DashboardModel::view(const DashboardInputs &in) {
    DashboardView v;
    v.layout = layoutFor(in.width);
    const DashboardPlace where = place(in.birthData);
    // Used for the panchang. Its date can differ from the one in dateText, which follows the
    // computer's clock.
    v.today = localNow(in.now, where);
    // "Good morning" and today's date are the computer's: the user's own clock, not the profile's place.
    v.greeting = greeting(in.now.time().hour());
    v.userName = in.username.isEmpty() ? QStringLiteral("Welcome") : in.username;
    v.initial = initial(in.username);
    v.dateText = dateText(in.now.date());
    const QJsonObject local = localPanchang(v.today, where);
    v.panchang = mergePanchang(local, in.livePanchang);
    v.panchangMoment = panchangMoment(local, in.livePanchang, in.now);
    v.sign = sign(in.sign);
    // Tests the sign that was resolved, not the key passed in, so an unknown key that fell back to
    // Aries gets the picture too.
    v.medallionPicture = v.sign.key == QLatin1String("aries");
    v.prediction = predictionText(in.horoscope, in.category);
    v.selectedPill = in.category;
    v.snapshot = snapshot(in.birthData);
    return v;
}

// The breakpoints after the margin compare the inner width, not the window's. The column count
// rounds (inner + 10) / 230 up: 450 gives 2 tiles of exactly 220, and 451 already gives 3. The
// floor of 1 matters for a width near 0, where inner is negative and the division gives 0.
DashboardLayout DashboardModel::layoutFor(int width) {
    DashboardLayout l;
    l.margin = width >= 900 ? 28 : 16;
    // The cap includes both margins, so after they are taken off the content is never wider than
    // kMaxContentWidth. Below the cap, a window of 400 has margins of 16 and leaves 368.
    const int inner = std::min(width, kMaxContentWidth + 2 * l.margin) - 2 * l.margin;
    l.cardsSideBySide = inner >= 860;
    l.dateBesideGreeting = inner >= 480;
    // Tiles at most 220 wide, 10 apart, as many columns as fit.
    l.exploreColumns = std::max(1, (inner + 10 + 229) / 230);
    l.panchangBesideSnapshot = inner >= 860;
    l.remediesInRow = inner >= 620;
    return l;
}

} // namespace vt
