#pragma once

// The music object of the sound system, written once over its media player
// and audio output: the audio module makes it on Qt Multimedia's
// (QMediaPlayer, QAudioOutput), tests on stand-ins that behave as a machine
// without a sound device does, so what the programs rely on is checked
// without waiting on a real sound stack. `Player` is a QObject with
// QMediaPlayer's enums, calls and signals used below; `Output` has
// setVolume(float).

#include "platform/audio_module.h"
#include "platform/regular_file.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace quilmar::audio
{

template <class Player, class Output> class MediaMusic final : public Music
{
  public:
    ~MediaMusic() override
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

    // The media player and its audio output are made at the first play.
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
            output_ = std::make_unique<Output>();
            output_->setVolume(1.0f);
        }
        player_ = std::make_unique<Player>();
        player_->setAudioOutput(output_.get());
        player_->setLoops(Player::Once);
        Player* player = player_.get();
        QObject::connect(player, &Player::mediaStatusChanged, player, [this](typename Player::MediaStatus status) {
            if (status == Player::EndOfMedia && awaitingEnd_) {
                awaitingEnd_ = false;
                tell(EndOfFile);
            }
        });
        QObject::connect(player, &Player::playbackStateChanged, player, [this](typename Player::PlaybackState state) {
            switch (state) {
            case Player::StoppedState:
                tell(Stopped);
                break;
            case Player::PlayingState:
                tell(Playing);
                break;
            case Player::PausedState:
                tell(Paused);
                break;
            }
        });
        // A file that cannot be played reports no end: the rotation waits on
        // it until the player skips.
        QObject::connect(player, &Player::errorOccurred, player, [this](typename Player::Error, const QString& text) {
            failed_ = true;
            awaitingEnd_ = false;
            qWarning("Music player: %s", qPrintable(text));
        });
    }

    std::unique_ptr<Output> output_;
    std::unique_ptr<Player> player_; // after the output: it goes first
    std::function<void(State)> listener_;
    bool awaitingEnd_ = false; // set by play, so one end of a file is told once
    bool failed_ = false;
};

} // namespace quilmar::audio
