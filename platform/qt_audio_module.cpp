// The audio module: sound effects and the music player on Qt Multimedia,
// made through the two entry points of audio_module.h. Every error (a
// missing file, undecodable data, no sound device) stays in here: the
// programs never check a sound.

#include "platform/audio_module.h"
#include "platform/regular_file.h"
#include "platform/sound_channel.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace quilmar::audio
{

namespace
{

class QtEffects final : public Effects
{
  public:
    void play(const QString& path) override
    {
        // A missing file plays nothing and leaves the playing sound alone; so
        // does a FIFO or device in a sound's place, which the effect's loader
        // would open and wait on.
        if (!isRegularFile(path))
            return;
        channel_.play(path);
    }

  private:
    SoundChannel<QSoundEffect> channel_;
};

// The media player and its audio output are made at the first play.
class QtMusic final : public Music
{
  public:
    ~QtMusic() override
    {
        if (player_ && !failed_)
            player_->stop();
    }

    void play(const QString& path) override
    {
        awaitingEnd_ = false;
        if (player_ && !failed_)
            player_->stop();
        // The player opens the file itself: what is not a regular file (a
        // FIFO would hold it, and its end, for good) is refused as a file
        // that cannot be played, which reports no end either.
        if (!isRegularFile(path)) {
            qWarning("Music player: %s is not a file that can be played", qPrintable(path));
            return;
        }
        makePlayer();
        player_->setSource(QUrl::fromLocalFile(path));
        awaitingEnd_ = true;
        player_->play();
    }

    void stop() override
    {
        awaitingEnd_ = false;
        if (player_ && !failed_)
            player_->stop();
    }

    void setListener(std::function<void(State)> listener) override { listener_ = std::move(listener); }

  private:
    void tell(State state)
    {
        if (listener_)
            listener_(state);
    }

    void makePlayer()
    {
        // A refused file: stopping or reloading it makes some backends wait
        // a second for a state change that never comes, so a refused player
        // is dropped and the next play starts with a new one.
        if (player_ && failed_) {
            player_->disconnect();
            player_.release()->deleteLater(); // its own signal may be running
        }
        failed_ = false;
        if (player_)
            return;
        if (!output_) {
            output_ = std::make_unique<QAudioOutput>();
            output_->setVolume(1.0f);
        }
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        player_->setLoops(QMediaPlayer::Once);
        QMediaPlayer* player = player_.get();
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && awaitingEnd_) {
                awaitingEnd_ = false;
                tell(EndOfFile);
            }
        });
        QObject::connect(player, &QMediaPlayer::playbackStateChanged, player,
                         [this](QMediaPlayer::PlaybackState state) {
                             switch (state) {
                             case QMediaPlayer::StoppedState:
                                 tell(Stopped);
                                 break;
                             case QMediaPlayer::PlayingState:
                                 tell(Playing);
                                 break;
                             case QMediaPlayer::PausedState:
                                 tell(Paused);
                                 break;
                             }
                         });
        // A file that cannot be played reports no end: the rotation waits on
        // it until the player skips.
        QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                         [this](QMediaPlayer::Error, const QString& text) {
                             failed_ = true;
                             awaitingEnd_ = false;
                             qWarning("Music player: %s", qPrintable(text));
                         });
    }

    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_; // after the output: it goes first
    std::function<void(State)> listener_;
    bool awaitingEnd_ = false; // set by play, so one end of a file is told once
    bool failed_ = false;
};

} // namespace

} // namespace quilmar::audio

extern "C" Q_DECL_EXPORT quilmar::audio::Effects* quilmar_audio_make_effects()
{
    return new quilmar::audio::QtEffects;
}

extern "C" Q_DECL_EXPORT quilmar::audio::Music* quilmar_audio_make_music()
{
    return new quilmar::audio::QtMusic;
}
