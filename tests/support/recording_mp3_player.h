#pragma once

#include "platform/mp3_player.h"

#include <QStringList>

namespace quilmar
{

// Records the calls as text ("Source(<path>)", "Play", "Stop") for tests;
// finishTrack() raises the end of stream as a real player would.
class RecordingMp3Player final : public Mp3Player
{
    Q_OBJECT
  public:
    using Mp3Player::Mp3Player;

    void setSource(const QString& path) override
    {
        calls << QStringLiteral("Source(%1)").arg(path);
        source = path;
    }
    void Play() override
    {
        calls << QStringLiteral("Play");
        playing = true;
    }
    void Stop() override
    {
        calls << QStringLiteral("Stop");
        playing = false;
    }
    void finishTrack()
    {
        playing = false;
        emit StateChanged(PLAYER_STATE_EOS);
    }

    QStringList calls;
    QString source;
    bool playing = false;
};

} // namespace quilmar
