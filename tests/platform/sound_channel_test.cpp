#include "platform/sound_channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The sound channel with effects that write what happens to them into one
// log: a new sound cuts off the one playing, a sound played again starts
// from its beginning, and each file is loaded once.

namespace
{

std::vector<std::string> events;

struct LoggedEffect {
    void setSource(const QUrl& url)
    {
        name = url.fileName().toStdString();
        events.push_back("load " + name);
    }
    void play() { events.push_back("play " + name); }
    void stop() { events.push_back("stop " + name); }
    std::string name;
};

TEST(SoundChannel, ANewSoundCutsOffThePlayingOneAndARepeatStartsAgain)
{
    events.clear();
    quilmar::audio::SoundChannel<LoggedEffect> channel;
    channel.play(QStringLiteral("/data/SFX0001"));
    channel.play(QStringLiteral("/data/SFX0008"));
    channel.play(QStringLiteral("/data/SFX0008"));
    channel.play(QStringLiteral("/data/SFX0001"));
    const std::vector<std::string> expected{
        "load SFX0001", "stop SFX0001", "play SFX0001",                 // the first sound
        "load SFX0008", "stop SFX0001", "stop SFX0008", "play SFX0008", // "Pair" cut off by "GameWon"
        "stop SFX0008", "play SFX0008",                                 // the same sound from its start
        "stop SFX0008", "stop SFX0001", "play SFX0001",                 // loaded once, cuts the other off
    };
    EXPECT_EQ(events, expected);
}

} // namespace
