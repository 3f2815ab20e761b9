#pragma once

#include <QString>

namespace quilmar
{

// Plays a sound file asynchronously; every error (missing file, no sound
// device) is ignored, as the programs never stop for a sound. The rules call
// this port; the real player (qt_sound_player.h) is the programs' own.
class SoundPlayer
{
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

} // namespace quilmar
