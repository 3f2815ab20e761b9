#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <unordered_map>

namespace quilmar::audio
{

// The programs' sound effects share one channel, as the system's own
// asynchronous sound call does: a sound already playing is cut off by the
// new one. Each file keeps its loaded effect, so a sound played again
// starts at once from its beginning. `Effect` is QSoundEffect in the audio
// module (anything with setSource(QUrl), play() and stop()).
template <class Effect> class SoundChannel
{
  public:
    void play(const QString& path)
    {
        std::unique_ptr<Effect>& effect = effects_[path];
        if (!effect) {
            effect = std::make_unique<Effect>();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        if (playing_ && playing_ != effect.get())
            playing_->stop();
        effect->stop();
        effect->play();
        playing_ = effect.get();
    }

  private:
    std::unordered_map<QString, std::unique_ptr<Effect>> effects_;
    Effect* playing_ = nullptr; // the last one played; stopping it again is harmless
};

} // namespace quilmar::audio
