#pragma once
#include "services/http_client.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QRgb>
#include <QString>
#include <QTimeZone>
#include <optional>

// What the dashboard shows, as pure functions of what it knows: the fixed
// tables, the panchang merge, the snapshot signs, the horoscope texts, the
// user menu and the layout for a width. The widget only lays these out.
namespace vt {

struct ZodiacSign {
    QString key, name, symbol, dates;
};

struct ExploreTile {
    QString title, subtitle, icon;
    QRgb color;
    QString route;
};

struct RemedyTile {
    QString icon, title, subtitle, route;
};

struct PanchangValues {
    QString tithi, nakshatra, yoga, karana, sunrise, sunset, moonPhase;
    bool operator==(const PanchangValues &) const = default;
};

struct SnapshotSigns {
    QString sun, moon, ascendant;
    bool fromChart = false;
};

// Where "today" is: the place of the active birth data when one is known.
struct DashboardPlace {
    bool known = false;
    double latitude = 0, longitude = 0;
    double zoneHours = 0; // east of UTC
    QTimeZone zone;
    QString name;
};

// How the page is arranged at a width: the one place of its break-points.
struct DashboardLayout {
    int margin = 28;
    bool cardsSideBySide = true;     // horoscope and AI cards in one row
    bool dateBesideGreeting = true;  // the date card at the right of the greeting
    int exploreColumns = 4;
    bool panchangBesideSnapshot = true;
    bool remediesInRow = true;
    bool operator==(const DashboardLayout &) const = default;
};

struct UserMenuEntry {
    enum class Action { Profile, ClientVault, Language, Manual, Logout, Login, Register };
    QString icon;
    QString text;
    QRgb color;
    Action action;
};

// The account menu of the avatar: a signed-in user's card and logout, or a
// guest's with login and register.
struct UserMenuView {
    QString initial;
    QString name;
    QString email;      // empty for a guest
    bool verifiedBadge = false;
    QList<UserMenuEntry> entries;
    int accountEntriesFrom = 0; // a divider stands before this entry
};

// What the page knows when it is built.
struct DashboardInputs {
    QDateTime now;                        // the clock's moment
    std::optional<QJsonObject> birthData; // held in memory
    QString username;                     // the account client's
    QJsonObject livePanchang;
    std::optional<QJsonObject> horoscope;
    QString sign = QStringLiteral("aries");
    int category = 0;
    int width = 0;
};

// Everything the page shows, as plain values; the widget lays it out.
struct DashboardView {
    DashboardLayout layout;
    QDateTime today; // in the zone of the birth place when one is known: the card's panchang
    QString greeting;
    QString userName; // "Welcome" without a name
    QString initial;  // empty: the avatar shows a person icon
    QString dateText;
    PanchangValues panchang;
    QString panchangMoment; // which moment the card's limbs are for; empty when none is computed here
    ZodiacSign sign;
    bool medallionPicture = false; // Aries shows its picture, the others their glyph
    QString prediction;
    int selectedPill = 0; // 1 to 4, 0 none
    SnapshotSigns snapshot;
};

struct DashboardModel {
    // The page's column is at most this wide, centred.
    static constexpr int kMaxContentWidth = 1160;

    static const QList<ZodiacSign> &signs();
    // The record for a key, else Aries.
    static const ZodiacSign &sign(const QString &key);
    static const QList<ExploreTile> &exploreTiles();
    static const QList<RemedyTile> &remedyTiles();
    static QJsonObject fallbackPrediction();
    static QString greeting(int hour);

    // The place of the active birth data ("lat"/"lon" and its zone), if any.
    static DashboardPlace place(const std::optional<QJsonObject> &birthData);
    // The moment "now" read in the place's zone (the given moment without a place).
    static QDateTime localNow(const QDateTime &now, const DashboardPlace &place);

    // The local calculator's values for the moment, with sunrise and sunset for the place ("—" without one).
    static QJsonObject localPanchang(const QDateTime &localNow, const DashboardPlace &place);
    // Live values win for nakshatra, yoga and karana; the local tithi wins;
    // sunrise and sunset are the local ones (computed for the user's place),
    // the moon phase follows the shown tithi; "—" for anything nothing gives.
    static PanchangValues mergePanchang(const QJsonObject &local, const QJsonObject &live);
    // The line under the card's limbs: the local values are those of the present
    // moment (`now`, on the computer's clock), where the Panchang page shows the
    // day's sunrise.
    static QString panchangMoment(const QJsonObject &local, const QJsonObject &live, const QDateTime &now);
    // Signs of the active chart, else a neutral placeholder (never fixed signs shown as the user's).
    static SnapshotSigns snapshot(const std::optional<QJsonObject> &birthData);
    // category 0 overall, 1 love, 2 career, 3 health, 4 finance.
    static QString predictionText(const std::optional<QJsonObject> &data, int category);
    // What a horoscope answer leaves as the horoscope data.
    static std::optional<QJsonObject> horoscopeFromReply(const HttpResponse &r);
    static QString dateText(const QDate &d); // "EEE, d MMM yyyy", English
    // The first character of the user name in upper case.
    static QString initial(const QString &username);
    static QString placeholderEmail(bool saasClient);
    // Send button: trimmed text or the default question; Enter: only a non-blank text.
    static QString sendQuestion(const QString &text);
    static std::optional<QString> submitQuestion(const QString &text);

    static UserMenuView userMenu(bool loggedIn, const QString &username, const QString &email, bool saasClient);
    // The page's arrangement for the width it has.
    static DashboardLayout layoutFor(int width);
    // The whole page for what it knows.
    static DashboardView view(const DashboardInputs &in);
};

} // namespace vt
