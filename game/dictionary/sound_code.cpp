/*
 * Builds a sound code from a per-letter class table made at compile time, coding at most four
 * classes and skipping a class that repeats its neighbour.
 */
#include "sound_code.h"

#include "text.h"

#include <array>

namespace quilmar::dictionary
{

namespace
{
// Class digit of each upper-case letter, 0 for letters that carry none.
constexpr std::array<std::uint8_t, 26> letterClass = [] {
    std::array<std::uint8_t, 26> table{};
    // Each letter takes the digit at its own position in the string below, so B F P V get 1 and R
    // gets 6; unlisted letters stay 0.
    constexpr std::string_view letters = "BFPVCGJKQSXZDTLMNR";
    constexpr std::string_view digits = "111122222222334556";
    for (std::size_t i = 0; i < letters.size(); ++i)
        table[letters[i] - 'A'] = static_cast<std::uint8_t>(digits[i] - '0');
    return table;
}();
} // namespace

std::int16_t SoundexCode(std::string_view word)
{
    std::array<int, 4> code{};
    int position = 0;
    int last = 0;
    for (const char raw : word) {
        const char c = upperCase(raw);
        const int digit = (c >= 'A' && c <= 'Z') ? letterClass[c - 'A'] : 0;
        // An uncoded character clears `last`, so equal classes on both sides of it are both coded.
        if (digit == 0) {
            last = 0;
            continue;
        }
        if (digit == last)
            continue;
        code[position++] = digit;
        last = digit;
        if (position == 4)
            break;
    }
    // For TEXT, the classes are 3, 2 and 3, and the fourth place stays 0, giving 3230.
    return static_cast<std::int16_t>(code[0] * 1000 + code[1] * 100 + code[2] * 10 + code[3]);
}

} // namespace quilmar::dictionary
