#pragma once

#include "platform/audio_module.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quilmar
{

// Plays a sound file asynchronously; every error (missing file, no sound
// device) is ignored, as the programs never stop for a sound.
class SoundPlayer
{
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// Plays through the audio module (audio_module.h), loaded at the first
// sound, so a program costs nothing for sound until it plays one.
class QtSoundPlayer final : public SoundPlayer
{
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path) override;

  private:
    std::unique_ptr<audio::Effects> effects_;
    bool tried_ = false;
};

} // namespace quilmar
