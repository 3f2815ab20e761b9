#pragma once

// Text rules shared by the lobby, the player list and the chat: how counts
// are written on the main window (every digit 0 as the letter O, ZerosAsO of
// room_texts.h), how names are compared without regard to case, and the
// colours the rules hand to the forms. Plain C++: no Qt.

#include "client/rooms/room_texts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quilmar::online
{

// A colour as the forms draw it, 0xRRGGBB.
using RgbColor = std::uint32_t;

constexpr RgbColor rgb(int red, int green, int blue)
{
    return (static_cast<RgbColor>(red & 0xFF) << 16) | (static_cast<RgbColor>(green & 0xFF) << 8) |
           static_cast<RgbColor>(blue & 0xFF);
}

// A count for a caption: decimal, no leading zeros; a negative value shows 0
// and one above `largest` shows `largest`, so a caption never grows past the
// width its label was made for.
std::string ClampedNumber(long long value, long long largest);

// The Latin-1 text in capitals (a-z and the accented small letters).
std::string UpperLatin1(std::string_view text);

// Two names compared without regard to case.
bool SameNameNoCase(std::string_view a, std::string_view b);

} // namespace quilmar::online
