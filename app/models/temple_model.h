#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// One temple whose live darshan the temple page offers.
namespace vt {

struct TempleModel {
    int id = 0;
    QString name;
    QString slug;
    QString deity;
    QString city;
    QString state;
    QString description;
    QString timings;
    QString mainImage;
    QString liveDarshanUrl;
    QString videoId;
    QString channelName;
    QString aartiSchedule;
    bool isLive = false;
    QString webUrl;

    // `host`: the maker's web host (scheme and host), for the defaults.
    static TempleModel fromJson(const QJsonObject &o, const QString &host);
};

namespace temples {

// Addresses of the video site and the messaging app's click-to-chat link.
inline constexpr const char *kVideoSite = "https://www.youtube.com";
inline constexpr const char *kChatLink = "https://wa.me";

// The 14 temples compiled into the program, in list order.
QList<TempleModel> builtIn(const QString &host);

// The deity filters, in chip order.
inline const char *const kDeityFilters[] = {"All", "Lord Shiva", "Lord Vishnu", "Lord Ganesha", "Devi / Mata",
                                            "Saint / Guru"};
// The temples that pass a search query (already trimmed) and a deity filter, in list order.
QList<TempleModel> filtered(const QList<TempleModel> &list, const QString &query, const QString &filter);

// The video site's watch page of a video id.
QUrl watchPage(const QString &videoId);
// What "watch on the video site" opens: the temple's live address, else its video's watch page.
QString watchAddress(const TempleModel &t);
// The click-to-chat link carrying the share message of a temple.
QUrl shareLink(const TempleModel &t);
// The share message itself.
QString shareMessage(const TempleModel &t);
// An address fit to hand to the system: http or https only; anything else
// yields nothing and one debug line.
std::optional<QUrl> externalAddress(const QString &address);
// The player page (HTML) of a temple's stream; `origin` is the maker's web host.
QString playerPage(const TempleModel &t, const QString &origin);
// The embed address of a video id, the one address the player page may show.
QUrl embedAddress(const QString &videoId, const QString &origin);

} // namespace temples

} // namespace vt
