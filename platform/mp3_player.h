#pragma once

#include "platform/audio_module.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace quilmar {

// The background music player as the game program uses it: a file path as
// Source, Play from its beginning, Stop, and StateChanged with the player's
// state. Every error (missing file, undecodable data, no sound device) is
// swallowed: the program never checks the player.
class Mp3Player : public QObject {
    Q_OBJECT
public:
    // The states reported by StateChanged.
    static constexpr int PLAYER_STATE_STOPPED = 0;
    static constexpr int PLAYER_STATE_PLAYING = 1;
    static constexpr int PLAYER_STATE_PAUSED = 2;
    static constexpr int PLAYER_STATE_EOS = 3; // raised once when a file has played to its end

    using QObject::QObject;

    // The full path of the file that the next Play plays from its beginning.
    virtual void setSource(const QString& path) = 0;
    // Starts playing Source in the background and returns at once.
    virtual void Play() = 0;
    // Stops playing; raises no end-of-stream.
    virtual void Stop() = 0;

signals:
    // On the user-interface thread.
    void StateChanged(int NewState);
};

// Plays through the audio module (audio_module.h), loaded and its player
// made at the first Play, so a program that keeps the music off never loads
// the sound system; without a sound device nothing is heard and nothing waits.
class QtMp3Player final : public Mp3Player {
    Q_OBJECT
public:
    explicit QtMp3Player(QObject* parent = nullptr);
    ~QtMp3Player() override;

    void setSource(const QString& path) override;
    void Play() override;
    void Stop() override;

private:
    QString source_;
    std::unique_ptr<audio::Music> player_;
};

} // namespace quilmar
