#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quilmar
{

// The letter of each Wisdom face (entry 0 empty): 1-26 "A".."Z", 27-31 the
// vowels, 32-36 "A", "E", "I", "S", "T".
inline constexpr std::array<char, 37> FaceLetter = {'\0', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
                                                    'M',  'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y',
                                                    'Z',  'A', 'E', 'I', 'O', 'U', 'A', 'E', 'I', 'S', 'T'};

// The face a pushed tile turns into: the plain-alphabet face of the next letter, "Z" to "A".
inline constexpr std::array<std::int16_t, 37> PushFace = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                          1,  2,  6,  10, 16, 22, 2,  6,  10, 20, 21};

// The points of an accepted word by its length, looked up at min(length, 9).
inline constexpr std::array<std::int16_t, 10> WordLengthScore = {0, 0, 0, 2, 3, 5, 7, 9, 12, 15};

// Words a family game refuses even when the dictionary knows them (entries 1
// and 2; compared exactly with the word as spelled, in capitals).
inline constexpr std::array<std::string_view, 3> BlockedWord = {"", "DAMN", "HELL"};

} // namespace quilmar
