/*
 * Supplies temple records and the addresses, share text and player page made from them. Records
 * come either from a server's JSON or from a built-in table; both ways fill the same model and use
 * the given host for picture and page addresses. The lists can then be narrowed by search text and
 * deity group. The address functions build on each other: sharing wraps the message in a chat
 * link, and the player page embeds the address made from a record's video id.
 */
#include "models/temple_model.h"

#include <QDebug>
#include <QJsonValue>
#include <QUrlQuery>

namespace vt {

namespace {

// The fallback applies only to a missing or null value: an empty string sent by the server stays
// empty. Numbers are converted, so 5 reads as "5".
QString textOr(const QJsonObject &o, const char *key, const QString &fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return fallback;
    return v.toVariant().toString();
}

// Removes all trailing slashes, so that appending a path that begins with "/" leaves exactly one
// between host and path.
QString base(QString host) {
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    return host;
}

// Plain pointers to string literals, so the table needs no construction at start-up. Only aarti
// may be null; builtIn() converts the others without a test.
struct Row {
    int id;
    const char *name, *slug, *deity, *city, *state, *videoId, *channel, *picture, *timings, *aarti, *description;
};

// Rows are filled by position and nearly all columns have the same type, so two swapped texts
// would compile unnoticed. The order here is the order of the list builtIn() returns; it does not
// follow the ids.
const Row kTemples[] = {
    {1, "Kashi Vishwanath Temple", "kashi-vishwanath", "Lord Shiva (Jyotirlinga)", "Varanasi", "Uttar Pradesh",
     "D9TIEq3WTsU", "Official Shree Kashi Vishwanath Mandir Trust", "temple_kashi_vishwanath.jpg",
     "Mangala Aarti: 3:00 AM | Bhog: 11:15 AM | Sandhya: 7:00 PM | Shayan: 10:30 PM", nullptr,
     "One of the most revered Hindu temples dedicated to Lord Shiva, located in the ancient sacred city of Varanasi on "
     "the banks of holy river Ganga."},
    {2, "Tirupati Morvik (Tirumala)", "tirupati-morvik", "Lord Venkateswara / Morvik", "Tirumala", "Andhra Pradesh",
     "XxdarKTmJ8c", "Official SVBC TTD Channel", "temple_tirupati_morvik.jpg",
     "Suprabhatam: 3:00 AM | Thomala: 3:30 AM | Sarva Darshan: 7:00 AM - 11:00 PM", nullptr,
     "The supreme Kali Yuga sanctuary of Lord Sri Venkateswara on the sacred Venkatadri hill of Tirumala."},
    {10, "Mahakaleshwar Temple", "mahakaleshwar", "Lord Shiva (Mahakal)", "Ujjain", "Madhya Pradesh", "7KgvL6d171c",
     "Shri Mahakaleshwar Mandir Prabandha Samitee", "temple_mahakaleshwar.jpg",
     "Divine Bhasma Aarti: 4:00 AM | Morning: 6:00 AM | Sandhya: 7:00 PM | Shayan: 10:30 PM", nullptr,
     "Dakshinabhimukhi Swayambhu Jyotirlinga on the banks of holy river Shipra, world-famous for its divine Bhasma "
     "Aarti."},
    {8, "Somnath Temple", "somnath", "Lord Shiva (Adilinga)", "Veraval", "Gujarat", "K4pCZsxEqzY",
     "Shree Somnath Trust Official Channel", "temple_somnath.jpg",
     "Pratah Aarti: 7:00 AM | Madhyan: 12:00 PM | Sandhya: 7:00 PM | Sound & Light: 8:00 PM", nullptr,
     "The first of the twelve sacred Jyotirlingas, situated on the shores of the Arabian Sea at Prabhas Patan."},
    {5, "Siddhivinayak Temple", "siddhivinayak", "Lord Ganesha (Siddhivinayak)", "Mumbai", "Maharashtra", "oWdSHxrwcBI",
     "Shree Siddhivinayak Temple Trust", "temple_siddhivinayak.jpg",
     "Kakad Aarti: 5:30 AM | Shree Darshan: 6:00 AM - 7:20 PM | Evening Aarti: 7:30 PM", nullptr,
     "Consecrated two-century-old temple of Lord Ganesha, venerated as Navasacha Ganapati who fulfills every earnest "
     "prayer."},
    {3, "Vaishno Devi Temple", "vaishno-devi", "Mata Vaishno Devi", "Katra", "Jammu & Kashmir", "i3-cCsb9zcQ",
     "Official Shrine Broadcast / MH ONE Shraddha", "temple_vaishno_devi.jpg",
     "Morning Aarti: 5:00 AM - 6:30 AM | Pindies Darshan: 24 Hours | Evening: 6:00 PM - 7:30 PM", nullptr,
     "Holy cave shrine in the Trikuta Mountains with the three natural rock formations (Pindies) representing "
     "Mahakali, Mahalakshmi, and Mahasaraswati."},
    {6, "Kedarnath Temple", "kedarnath", "Lord Shiva", "Rudraprayag", "Uttarakhand", "lp0tmvfbSeE",
     "Kedarnath Dham Broadcast", "temple_kedarnath.jpg",
     "Morning Puja: 4:00 AM | General Darshan: 7:00 AM - 1:00 PM | Sandhya Aarti: 7:30 PM", nullptr,
     "Highest of the 12 Jyotirlingas, situated near Mandakini river amidst majestic snow-clad Garhwal Himalayan peaks."},
    {37, "Badrinath Temple", "badrinath", "Lord Vishnu (Badri Vishal)", "Chamoli", "Uttarakhand", "QrmhWIYLLb8",
     "Badrinath Dham Broadcast", "temple_badrinath.jpg",
     "Maha Abhishek: 4:30 AM | Darshan: 7:00 AM - 1:00 PM & 4:00 PM - 9:00 PM", nullptr,
     "Sacred Char Dham sanctuary in the Himalayas along the Alaknanda river, dedicated to Lord Vishnu in meditative "
     "posture."},
    {9, "Golden Temple (Harmandir Sahib)", "golden-temple", "Waheguru / Shri Harmandir Sahib", "Amritsar", "Punjab",
     "Zdx3Df4v3_o", "Official SGPC Amritsar Channel", "temple_golden_temple_1781525950_1781525950.jpeg",
     "24/7 Live Gurbani Kirtan | Amrit Vela: 3:00 AM | Rehras: 6:30 PM | Sukhasan: 10:00 PM",
     "24/7 Live Gurbani Kirtan | Amrit Vela: 3:00 AM | Rehras: 6:30 PM",
     "The holiest Gurdwara of Sikhism surrounded by the sacred Amrit Sarovar, radiating divine tranquility and 24/7 "
     "Gurbani kirtan."},
    {38, "Sai Baba Sansthan", "shirdi-sai-baba", "Shirdi Sai Baba", "Shirdi", "Maharashtra", "qHwOjAf2gVI",
     "Shri Saibaba Sansthan Trust, Shirdi", "temple_shirdi_sai_baba.jpg",
     "Kakad Aarti: 4:30 AM | Madhyan: 12:00 PM | Dhoop: Sunset | Shej: 10:30 PM", nullptr,
     "The Samadhi Mandir of Shirdi Sai Baba, where millions seek the blessings of Shraddha and Saburi at the saint's "
     "resting place."},
    {7, "Jagannath Temple Puri", "jagannath-puri", "Lord Jagannath, Balabhadra & Subhadra", "Puri", "Odisha",
     "yKdJin2OPWI", "Shree Jagannatha Temple Administration (SJTA)", "temple_jagannath_puri_1781538785.jpg",
     "Dwaraphita: 5:00 AM | Mangala Alati: 6:00 AM | Sandhya Dhupa: 7:00 PM", nullptr,
     "Magnificent 12th-century sanctuary of Lord Jagannath on the eastern coast, famous for Rath Yatra and sacred "
     "Mahaprasad."},
    {4, "Trimbakeshwar Temple", "trimbakeshwar", "Lord Shiva (Trimbakeshwar)", "Nashik", "Maharashtra", "bEWmCgHKk4Y",
     "Shri Trimbakeshwar Sansthan Trust", "temple_trimbakeshwar.jpg",
     "Pratah Puja: 5:30 AM | Madhyana: 12:00 PM | Sandhya: 7:00 PM", nullptr,
     "Ancient Jyotirlinga at the origin of river Godavari, unique for its three-faced linga representing Brahma, "
     "Vishnu, and Rudra."},
    {12, "Meenakshi Amman Temple", "meenakshi-amman", "Goddess Meenakshi & Lord Sundareswarar", "Madurai", "Tamil Nadu",
     "rGnDBZWSRfk", "Meenakshi Amman Broadcast", "temple_meenakshi_amman.jpg",
     "Thiruvanandal: 5:00 AM | Uchi Kala: 11:30 AM | Sayarakshai: 6:30 PM", nullptr,
     "Historic architectural marvel on river Vaigai with magnificent sculpted gopurams celebrating Goddess Meenakshi."},
    {11, "Brihadeeswara Temple", "brihadeeswara", "Lord Shiva", "Thanjavur", "Tamil Nadu", "MtaMt3xRiuk",
     "Brihadeeswara UNESCO Broadcast", "temple_brihadeeswara.jpg",
     "Morning Puja: 6:00 AM | Noon Puja: 12:00 PM | Evening Puja: 6:00 PM", nullptr,
     "A thousand-year-old UNESCO World Heritage Chola masterpiece with an all-granite vimana soaring over Thanjavur."},
};

// With an empty slug the address names the temples page as a whole, which serves as the default
// for records without a page of their own.
QString webPage(const QString &host, const QString &slug) {
    QUrl u(base(host) + QStringLiteral("/index.php"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("page"), QStringLiteral("temples"));
    if (!slug.isEmpty()) q.addQueryItem(QStringLiteral("slug"), slug);
    u.setQuery(q);
    return u.toString();
}

QString picture(const QString &host, const char *file) {
    return base(host) + QStringLiteral("/uploads/temples/") + QString::fromUtf8(file);
}

// toHtmlEscaped() leaves the single quote alone, so it is replaced separately. This has to come
// second: done first, the "&" of "&#39;" would itself be escaped and the entity shown as text.
QString htmlEscaped(const QString &s) { return s.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;")); }

} // namespace

TempleModel TempleModel::fromJson(const QJsonObject &o, const QString &host) {
    TempleModel t;
    const QJsonValue id = o.value(QLatin1String("id"));
    // JSON numbers are doubles, so 7 and 7.0 both count as whole and are taken directly; 7.5 fails
    // the comparison and goes the text way.
    if (id.isDouble() && id.toDouble() == double(qint64(id.toDouble()))) {
        t.id = int(id.toInteger());
    } else {
        bool ok = false;
        // Reads an id sent as text, so "12" gives 12. A missing or null id, "7.5" or any text that
        // is not an int ends as 0.
        const int n = (id.isUndefined() || id.isNull() ? QStringLiteral("0") : id.toVariant().toString()).toInt(&ok);
        t.id = ok ? n : 0;
    }
    t.name = textOr(o, "name", {});
    t.slug = textOr(o, "slug", {});
    t.deity = textOr(o, "deity", {});
    t.city = textOr(o, "city", {});
    t.state = textOr(o, "state", {});
    t.description = textOr(o, "description", {});
    t.timings = textOr(o, "timings", {});
    // The default picture depends on the host, as the pictures of the built-in records do.
    t.mainImage = textOr(o, "main_image", picture(host, "temple_kashi_vishwanath.jpg"));
    t.liveDarshanUrl = textOr(o, "live_darshan_url", {});
    t.videoId = textOr(o, "video_id", {});
    t.channelName = textOr(o, "channel_name", QStringLiteral("Official Temple Trust"));
    t.aartiSchedule = textOr(o, "aarti_schedule", {});
    // Only a real JSON true counts, not 1 or "true", but a video id alone also marks the temple
    // live. It must therefore be read before this line.
    t.isLive = o.value(QLatin1String("is_live")) == QJsonValue(true) || !t.videoId.isEmpty();
    t.webUrl = textOr(o, "web_url", webPage(host, {}));
    return t;
}

namespace temples {

// Builds new records on each call, because picture and page addresses depend on the host passed
// in.
QList<TempleModel> builtIn(const QString &host) {
    QList<TempleModel> out;
    for (const Row &r : kTemples) {
        TempleModel t;
        t.id = r.id;
        t.name = QString::fromUtf8(r.name);
        t.slug = QString::fromUtf8(r.slug);
        t.deity = QString::fromUtf8(r.deity);
        t.city = QString::fromUtf8(r.city);
        t.state = QString::fromUtf8(r.state);
        t.description = QString::fromUtf8(r.description);
        t.timings = QString::fromUtf8(r.timings);
        t.mainImage = picture(host, r.picture);
        t.videoId = QString::fromUtf8(r.videoId);
        // Derived from the video id set just above, and the page address below needs the slug in
        // the same way, so keep these assignments after their sources.
        t.liveDarshanUrl = watchPage(t.videoId).toString();
        t.channelName = QString::fromUtf8(r.channel);
        // A row without its own aarti text shows its timings instead, so the field is filled for
        // each built-in temple.
        t.aartiSchedule = QString::fromUtf8(r.aarti ? r.aarti : r.timings);
        t.isLive = true;
        t.webUrl = webPage(host, t.slug);
        out.append(t);
    }
    return out;
}

// Keeps the temples that pass both tests, in their original order. The query may match name,
// deity, city or state; the filter looks at the deity alone.
QList<TempleModel> filtered(const QList<TempleModel> &list, const QString &query, const QString &filter) {
    // Maps a filter label to word parts, one of which must occur in the deity text. They are
    // compared with lower-cased text, so they must be lower case. "Lord Vishnu" finds "Lord
    // Jagannath, Balabhadra & Subhadra" through "jagannath".
    static const QHash<QString, QStringList> keywords = {
        {QStringLiteral("Lord Shiva"), {"shiva", "jyotirlinga", "mahakal"}},
        {QStringLiteral("Lord Vishnu"), {"vishnu", "venkateswara", "morvik", "jagannath", "badri"}},
        {QStringLiteral("Lord Ganesha"), {"ganesha", "siddhivinayak"}},
        {QStringLiteral("Devi / Mata"), {"devi", "meenakshi", "mata"}},
        {QStringLiteral("Saint / Guru"), {"sai", "waheguru", "harmandir"}},
    };
    const QString q = query.toLower();
    // A label not in the table gives an empty list, which switches the deity test off instead of
    // rejecting every temple.
    const QStringList keys = keywords.value(filter);
    QList<TempleModel> out;
    for (const TempleModel &t : list) {
        const QString deity = t.deity.toLower();
        // An empty query passes everything. The query is not trimmed, so a trailing blank has to
        // match too.
        if (!q.isEmpty() && !t.name.toLower().contains(q) && !deity.contains(q) && !t.city.toLower().contains(q) &&
            !t.state.toLower().contains(q))
            continue;
        if (!keys.isEmpty() && std::none_of(keys.begin(), keys.end(), [&](const QString &k) { return deity.contains(k); }))
            continue;
        out.append(t);
    }
    return out;
}

QUrl watchPage(const QString &videoId) {
    QUrl u(QString::fromLatin1(kVideoSite) + QStringLiteral("/watch"));
    QUrlQuery q;
    // QUrlQuery expects values that are already percent-encoded. Without this, an id containing
    // "&" could be read as two parameters.
    q.addQueryItem(QStringLiteral("v"), QString::fromUtf8(QUrl::toPercentEncoding(videoId)));
    u.setQuery(q);
    return u;
}

// An address in the record wins; the one built from the video id is used only when that is empty.
QString watchAddress(const TempleModel &t) {
    return t.liveDarshanUrl.isEmpty() ? watchPage(t.videoId).toString() : t.liveDarshanUrl;
}

// Without a live address the message links to the temple's web page, not to a watch page as
// watchAddress() does. All four texts go into one arg() call, so a "%2" inside a name is not taken
// for a placeholder.
QString shareMessage(const TempleModel &t) {
    return QStringLiteral("🛕 Watch 24/7 Live Darshan & Aarti of %1 (%2, %3):\n%4")
        .arg(t.name, t.city, t.state, t.liveDarshanUrl.isEmpty() ? t.webUrl : t.liveDarshanUrl);
}

QUrl shareLink(const TempleModel &t) {
    QUrl u(QString::fromLatin1(kChatLink) + QStringLiteral("/"));
    // The whole message is encoded by hand, its line break and emoji included. The "&" in "Darshan
    // & Aarti" has to become %26, or the text parameter would end there. The result is pure ASCII,
    // so fromLatin1() loses nothing.
    u.setQuery(QStringLiteral("text=") + QString::fromLatin1(QUrl::toPercentEncoding(shareMessage(t))),
               QUrl::StrictMode);
    return u;
}

// Passes on only well-formed http and https addresses that name a host. A "file:" or "mailto:"
// address, or one without a scheme, gives none, which the caller must handle.
std::optional<QUrl> externalAddress(const QString &address) {
    const QUrl u(address, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (u.isValid() && !u.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        return u;
    // The address can be of any length, so the log line is cut to 200 characters.
    qDebug() << "Ignoring an address that is not http or https:" << address.left(200);
    return std::nullopt;
}

QUrl embedAddress(const QString &videoId, const QString &origin) {
    // The id becomes part of the path here, so it is encoded in full: "a/b" turns into "a%2Fb" and
    // stays one path segment.
    QUrl u(QString::fromLatin1(kVideoSite) + QStringLiteral("/embed/") +
           QString::fromLatin1(QUrl::toPercentEncoding(videoId)));
    QUrlQuery q;
    const QUrl ou(origin);
    // Keeps scheme, host and port only: an origin has no path or query, so what follows the
    // authority in the argument is dropped.
    const QString o = ou.scheme() + QStringLiteral("://") + ou.authority();
    for (const auto &[k, v] : {std::pair{"autoplay", "1"}, {"mute", "0"}, {"playsinline", "1"}, {"enablejsapi", "1"},
                               {"rel", "0"}, {"modestbranding", "1"}})
        q.addQueryItem(QString::fromLatin1(k), QString::fromLatin1(v));
    // Encoded by hand as in watchPage(): the "://" of the origin becomes "%3A%2F%2F" inside the
    // parameter value.
    q.addQueryItem(QStringLiteral("origin"), QString::fromLatin1(QUrl::toPercentEncoding(o)));
    q.addQueryItem(QStringLiteral("widget_referrer"), QString::fromLatin1(QUrl::toPercentEncoding(o)));
    u.setQuery(q);
    return u;
}

// Returns a complete page whose only content is the embedded player, stretched over the whole
// view. The origin is passed on to embedAddress() and so ends up in the player's parameters.
QString playerPage(const TempleModel &t, const QString &origin) {
    // Both values go into quoted attributes and are therefore HTML-escaped, which turns each "&"
    // between the address parameters into "&amp;". They must be filled in by a single arg() call:
    // the encoded address contains "%2F", whose "%2" a second, chained call would replace with the
    // temple name.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no\">"
               "<meta name=\"referrer\" content=\"strict-origin-when-cross-origin\">"
               "<style>*{margin:0;padding:0;box-sizing:border-box;background:#000;}"
               "html,body{width:100%;height:100%;overflow:hidden;display:flex;align-items:center;justify-content:center;}"
               ".video-wrap{position:relative;width:100%;height:100%;}"
               ".video-wrap iframe{position:absolute;top:0;left:0;width:100%;height:100%;border:0;}</style></head>"
               "<body><div class=\"video-wrap\"><iframe src=\"%1\" title=\"%2\" "
               "allow=\"accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture; web-share\" "
               "referrerpolicy=\"strict-origin-when-cross-origin\" allowfullscreen></iframe></div></body></html>")
        .arg(htmlEscaped(embedAddress(t.videoId, origin).toString(QUrl::FullyEncoded)), htmlEscaped(t.name));
}

} // namespace temples

} // namespace vt
