#pragma once

#include "platform/audio_module.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

#include <memory>

class QThread;

namespace quilmar
{

// The background music player as the game program uses it: a file path as
// Source, Play from its beginning, Stop, and StateChanged with the player's
// state. Every error (missing file, undecodable data, no sound device) is
// swallowed: the program never checks the player.
class Mp3Player : public QObject
{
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
// the sound system. The player lives on a thread of its own: loading the
// module, opening a file and a media framework waiting for a device or for a
// file it refuses take from a second up to seconds, and the window keeps
// taking input meanwhile. Play and Stop only queue their call and return;
// the player's states come back to the user-interface thread, and a state of
// a call that a later call has overtaken (the end of a track after Stop) is
// dropped. Without a sound device nothing is heard and nothing fails.
class QtMp3Player final : public Mp3Player
{
    Q_OBJECT
  public:
    // Makes the player on its thread at the first Play; null plays nothing.
    using MusicMaker = std::function<std::unique_ptr<audio::Music>()>;

    explicit QtMp3Player(QObject* parent = nullptr, MusicMaker makeMusic = audio::makeMusic);
    // Waits for the call that runs on the player's thread, then ends it.
    ~QtMp3Player() override;

    void setSource(const QString& path) override;
    void Play() override;
    void Stop() override;

  private:
    // Runs `work` on the player's thread, after the calls queued before it.
    void queue(std::function<void()> work);
    void stateArrived(int call, int state);

    QString source_;
    MusicMaker makeMusic_;
    int calls_ = 0; // Play and Stop calls so far (user-interface thread)
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<QObject> onThread_; // lives on thread_: the queued calls run in its context
    // Used on thread_ only.
    std::unique_ptr<audio::Music> player_;
    bool made_ = false;
    int running_ = 0; // the call that thread_ runs or ran last
};

} // namespace quilmar
