#pragma once

#include <QDir>

namespace datagen {

// "\DATA\FX0001" to "\DATA\FX0010": short WAV tones.
bool writeSoundEffects(const QDir& gameDir);

} // namespace datagen
