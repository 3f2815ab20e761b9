/*
 * The first play alone asks the audio module for effects; if none come, later plays do nothing
 * without asking again.
 */
#include "qt_sound_player.h"

namespace quilmar
{

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    if (!tried_) {
        tried_ = true;
        effects_ = audio::makeEffects();
    }
    if (effects_)
        effects_->play(path);
}

} // namespace quilmar
