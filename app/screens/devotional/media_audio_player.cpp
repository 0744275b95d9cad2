/*
 * Streams one audio address through Qt Multimedia and reports each step as an awaited bool. load()
 * has to come first: it creates the player and then watches its media status until the source is
 * ready, has failed or has run out of time. Until then play() answers false, pause() and stop()
 * succeed without doing anything, and the getters report nothing playing, no duration and position
 * zero.
 */
#include "screens/devotional/media_audio_player.h"

#include <QAudioOutput>
#include <QCoroSignal>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace vt {

MediaAudioPlayer::MediaAudioPlayer(int loadTimeoutMs, QObject *parent)
    : QObject(parent), m_loadTimeoutMs(loadTimeoutMs)
{
}

MediaAudioPlayer::~MediaAudioPlayer()
{
    if (m_player)
        m_player->stop();
}

QMediaPlayer *MediaAudioPlayer::player()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        // Qt 6's player is silent without an output attached.
        m_player->setAudioOutput(m_output);
    }
    return m_player;
}

QCoro::Task<bool> MediaAudioPlayer::load(QString address)
{
    // The object may be destroyed while this coroutine is suspended, so the loop tests self before
    // touching m_player again.
    QPointer<MediaAudioPlayer> self(this);
    // The address arrives escaped already; read it as such.
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        co_return false;
    player()->setSource(url);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(m_loadTimeoutMs);
    while (self) {
        switch (m_player->mediaStatus()) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferingMedia:
        case QMediaPlayer::BufferedMedia:
            co_return true;
        case QMediaPlayer::InvalidMedia:
        case QMediaPlayer::NoMedia:
            // Without an error these states may only mean the new source has not registered yet,
            // so waiting goes on.
            if (m_player->error() != QMediaPlayer::NoError)
                co_return false;
            break;
        default:
            break;
        }
        if (m_player->error() != QMediaPlayer::NoError || !deadline.isActive())
            co_return false;
        // The 200 ms cap rechecks the error and the deadline even if no status change arrives.
        co_await qCoro(m_player, &QMediaPlayer::mediaStatusChanged, std::chrono::milliseconds(200));
    }
    co_return false;
}

QCoro::Task<bool> MediaAudioPlayer::play()
{
    if (!m_player)
        co_return false;
    m_player->play();
    co_return m_player->error() == QMediaPlayer::NoError;
}

QCoro::Task<bool> MediaAudioPlayer::pause()
{
    if (m_player)
        m_player->pause();
    co_return true;
}

QCoro::Task<bool> MediaAudioPlayer::stop()
{
    if (m_player)
        m_player->stop();
    co_return true;
}

bool MediaAudioPlayer::isPlaying() const
{
    // A player that failed stays in its playing state: it plays nothing.
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState &&
           m_player->error() == QMediaPlayer::NoError;
}

std::optional<std::chrono::milliseconds> MediaAudioPlayer::duration() const
{
    const qint64 d = m_player ? m_player->duration() : 0;
    // Qt reports 0 while the length is unknown.
    return d > 0 ? std::optional<std::chrono::milliseconds>(d) : std::nullopt;
}

std::chrono::milliseconds MediaAudioPlayer::position() const
{
    return std::chrono::milliseconds(m_player ? m_player->position() : 0);
}

} // namespace vt
