#pragma once

// The client's eight sound effects by name. Plain C++: no Qt.

#include <string>
#include <string_view>

namespace quilmar::online
{

// The file (under "\DATA\000\") of a named sound effect, compared exactly:
// "Pair" SFX0001, "Shuffle" SFX0002, "ShowPairs" SFX0003, "Error" SFX0004,
// "Credits" SFX0005, "Top10" SFX0006, "RoomReset" SFX0007, "GameWon"
// SFX0008. Any other name has no file (empty): a name never becomes a path.
std::string SoundEffectFile(std::string_view name);

} // namespace quilmar::online
