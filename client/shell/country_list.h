#pragma once

#include <string_view>

namespace quilmar
{

// The countries a player can choose, in their fixed order. A country's
// 0-based position is its number: the one sent when an account is created
// and carried in every player record, and the cell of the flag sheet. The
// log-in window's country box and the main window's country list show the
// same entries in the same order.
inline constexpr int CountryCount = 231;

// The name of country i (0 to 230); empty for any other i.
std::string_view CountryName(int i);

} // namespace quilmar
