#pragma once
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The mantras of the library: the fourteen compiled in, the server's list
// merged behind them, and the address a mantra's audio streams from.
namespace vt {

struct Mantra {
    QString id;
    QString title;
    QString sanskrit;
    QString transliteration;
    QString description;
    QString meaning;
    QStringList benefits;
    QString whenToChant;
    QString repetitions;
    QString deity;
    std::optional<QString> planet; // "Sun" … "Ketu"
    QStringList category;          // among "Popular", "Daily", "Planetary", "Deity", "Purpose"
    QString purpose;
    QString avatar; // asset paths
    QString cardBg;
    QString audioUrl; // a path on the product web host or a full address; empty: no audio
};

using MantraPtr = std::shared_ptr<const Mantra>;

class MantraLibrary {
public:
    // The built-in list, built once.
    static const QList<MantraPtr> &curatedMantras();

    // The built-in mantras followed by the new ones of a mantra-list reply
    // ("backend_<id>", the first of an id wins); exactly the built-in ones
    // when the reply is not a success or its list is not a list.
    static QList<MantraPtr> mergeServerReply(const QJsonObject &reply);

    // The address handed to the audio player for a non-empty `audioUrl`: a
    // full "http…" address as it is, else the product base, "/" and the path
    // without a leading slash; then escaped in UTF-8, a "%XX" already there
    // kept as it is. Empty for an empty `audioUrl`.
    static QString audioAddress(const QString &audioUrl, const QString &productBase);

    // The favourite ids after a tap on `id`: removed when present, else added last.
    static QStringList toggledFavorite(QStringList favorites, const QString &id);
};

} // namespace vt
