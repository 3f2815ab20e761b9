/*
 * Maps a sound effect's name to its file by a linear search of a fixed table of eight name and
 * file pairs, compared exactly; an unknown name yields an empty string.
 */
#include "sound_effects.h"

#include <array>
#include <utility>

namespace quilmar::online
{

std::string SoundEffectFile(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> effects = {{
        {"Pair", "SFX0001"},
        {"Shuffle", "SFX0002"},
        {"ShowPairs", "SFX0003"},
        {"Error", "SFX0004"},
        {"Credits", "SFX0005"},
        {"Top10", "SFX0006"},
        {"RoomReset", "SFX0007"},
        {"GameWon", "SFX0008"},
    }};
    for (const auto& [effect, file] : effects)
        if (effect == name)
            return std::string(file);
    return {};
}

} // namespace quilmar::online
