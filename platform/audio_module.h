#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace quilmar::audio
{

// The sound system of the programs lives in a module of its own
// (libquilmar_audio.so, on Qt Multimedia), loaded at the first sound: the
// multimedia libraries cost a program's start more than its first window
// does, and a program whose music is off needs none of them until a sound
// plays. The objects below are made by the module; a program without the
// module plays nothing and says so once.

// Sound effects: each file plays asynchronously from its beginning.
class Effects
{
  public:
    virtual ~Effects() = default;
    virtual void play(const QString& path) = 0;
};

// One music player: a file, played from its beginning, stopped on request.
// The listener hears the player's states on the user-interface thread, the
// end of a played file (EndOfFile) once per play.
class Music
{
  public:
    enum State { Stopped = 0, Playing = 1, Paused = 2, EndOfFile = 3 };

    virtual ~Music() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    virtual void setListener(std::function<void(State)> listener) = 0;
};

// Made by the module, loaded (once per process) at the first call; null
// when the module cannot be loaded.
std::unique_ptr<Effects> makeEffects();
std::unique_ptr<Music> makeMusic();

// The module's own entry points, by these names.
using MakeEffects = Effects* (*)();
using MakeMusic = Music* (*)();
inline constexpr char MakeEffectsName[] = "quilmar_audio_make_effects";
inline constexpr char MakeMusicName[] = "quilmar_audio_make_music";

} // namespace quilmar::audio
