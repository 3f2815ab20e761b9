#pragma once

#include "platform/audio_module.h"
#include "platform/sound_player.h"

#include <memory>

namespace quilmar
{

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
