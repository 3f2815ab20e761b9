// The audio module: sound effects and the music player on Qt Multimedia,
// made through the two entry points of audio_module.h. Every error (a
// missing file, undecodable data, no sound device) stays in here: the
// programs never check a sound.

#include "platform/audio_module.h"
#include "platform/media_music.h"
#include "platform/regular_file.h"
#include "platform/sound_channel.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>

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

using QtMusic = MediaMusic<QMediaPlayer, QAudioOutput>;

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
