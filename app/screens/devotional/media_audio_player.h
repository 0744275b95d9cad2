#pragma once
#include "services/mantra_playback.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

// The library's streaming player over Qt Multimedia.
namespace vt {

class MediaAudioPlayer final : public QObject, public AudioPlayer {
    Q_OBJECT
public:
    explicit MediaAudioPlayer(int loadTimeoutMs = 15000, QObject *parent = nullptr);
    ~MediaAudioPlayer() override;

    QCoro::Task<bool> load(QString address) override;
    QCoro::Task<bool> play() override;
    QCoro::Task<bool> pause() override;
    QCoro::Task<bool> stop() override;
    bool isPlaying() const override;
    std::optional<std::chrono::milliseconds> duration() const override;
    std::chrono::milliseconds position() const override;

private:
    // Made at the first load: a page that only lists mantras opens no audio device.
    QMediaPlayer *player();
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    int m_loadTimeoutMs;
};

} // namespace vt
