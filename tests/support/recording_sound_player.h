#pragma once

#include "platform/sound_player.h"

#include <QStringList>

namespace quilmar
{

// Records the played paths instead of playing them.
class RecordingSoundPlayer final : public SoundPlayer
{
  public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

} // namespace quilmar
