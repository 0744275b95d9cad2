#pragma once
#include "services/mantra_library.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// What the mantra library shows and plays: the filtered, sorted list of the
// all-mantras section, the play toggle over an audio player seam, and the
// bead counter of the mantra that is current.
namespace vt {

struct MantraFilter {
    QString category = QStringLiteral("All Mantras"); // "All Mantras", "Daily", … "Favorites", "Popular"
    std::optional<QString> planet;
    QString search; // trimmed
    QString sortBy = QStringLiteral("Popular");       // "Popular", "Alphabetical", "Deity"
};

// The all-mantras list: a selected planet alone decides; else the category
// and the search over title, Devanagari text, deity, purpose and description.
QList<MantraPtr> displayMantras(const QList<MantraPtr> &mantras, const MantraFilter &filter, const QStringList &favorites);
QList<MantraPtr> popularMantras(const QList<MantraPtr> &mantras);
inline bool showsPopularStrip(const MantraFilter &f)
{
    return f.category == QLatin1String("All Mantras") && !f.planet && f.search.isEmpty();
}
inline bool showsPlanetaryStrip(const MantraFilter &f) { return f.search.isEmpty(); }

// "MM:SS" with the hours dropped (75 minutes: "15:00").
QString formatDuration(std::chrono::milliseconds span);
// The position line's fraction; a missing duration counts 180 s.
double positionFraction(std::chrono::milliseconds position, std::optional<std::chrono::milliseconds> duration);

// The audio player the library streams through; tests give a fake one.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // False when the source cannot be loaded.
    virtual QCoro::Task<bool> load(QString address) = 0;
    virtual QCoro::Task<bool> play() = 0;
    virtual QCoro::Task<bool> pause() = 0;
    virtual QCoro::Task<bool> stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual std::optional<std::chrono::milliseconds> duration() const = 0;
    // Where playback stands; zero before anything played.
    virtual std::chrono::milliseconds position() const { return std::chrono::milliseconds(0); }
};

class MantraPlayback {
public:
    MantraPlayback(AudioPlayer &player, QString productBase);

    // One toggle for every play button: pause or resume the current mantra,
    // or make another one current with a count of 0 and start its audio. A
    // failure to load or play leaves the mantra current with nothing playing
    // and gives false, so the page can say so.
    QCoro::Task<bool> togglePlay(MantraPtr mantra);
    // Stops the player and clears the current mantra; the count stays.
    QCoro::Task<void> close();
    // Counts one bead; true when the count has reached the target.
    bool incrementChant();

    std::optional<QString> playingId() const { return m_playingId; }
    // The floating player's mantra: the listed one of the current id, else the first built-in one.
    MantraPtr currentMantra(const QList<MantraPtr> &mantras) const;
    int chantCount() const { return m_count; }
    int targetChants() const { return m_target; }
    void setTargetChants(int target) { m_target = target; }
    QString chantsLine() const { return QStringLiteral("%1 / %2").arg(m_count).arg(m_target); }
    AudioPlayer &player() { return m_player; }

private:
    AudioPlayer &m_player;
    QString m_productBase;
    std::optional<QString> m_playingId;
    bool m_loaded = false; // the current mantra's audio is in the player
    int m_count = 0;
    int m_target = 108;
};

} // namespace vt
