#pragma once

#include <cstdint>
#include <string_view>

namespace quilmar::dictionary
{

// The sound code of a word, a Soundex variant: up to four letter classes
// (B F P V = 1, C G J K Q S X Z = 2, D T = 3, L = 4, M N = 5, R = 6) read as a
// decimal number, 0 to 6666, with 0 for the places no letter filled. Unlike
// classic Soundex the first letter is coded too, and vowels, H, W, Y and every
// other character separate equal classes. TEXT gives 3230, AYE 0.
std::int16_t SoundexCode(std::string_view word);

} // namespace quilmar::dictionary
