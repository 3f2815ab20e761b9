#pragma once

#include <cstdint>

namespace quilmar
{

// The options block: the stored values of the game's options. The board's
// rules read it (game type, sounds, tile-set and background cycles); the
// shell keeps it in the settings file, and its options panel edits a
// pending copy of it.
struct Options {
    std::int16_t GameType = 1;     // 1 Finesse, 2 Agility, 3 Wisdom
    std::int16_t MusicOn = 0;      // 1 = music plays
    std::int16_t SoundEffects = 2; // 2 = on, 1 = off
    std::int16_t WindowMode = 0;   // 0 full screen, 1 window
    std::int16_t TileSet = 1;
    std::int16_t TileSetCycle = 0; // 0 off, else the tile set the next game loads
    std::int16_t TileSetRandom = 0;
    std::int16_t Background = 1;
    std::int16_t BackgroundCycle = 0;
    std::int16_t BackgroundRandom = 0;
    std::int16_t HelpBalloonsOn = 0;
};

} // namespace quilmar
