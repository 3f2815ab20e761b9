#include "rooms_text.h"

#include <algorithm>

namespace quilmar::online
{

std::string ClampedNumber(long long value, long long largest)
{
    return std::to_string(std::clamp(value, 0LL, std::max(largest, 0LL)));
}

namespace
{

char upperLatin1(char c)
{
    const auto code = static_cast<unsigned char>(c);
    // Latin-1 puts each accented small letter 32 above its capital, except
    // the division sign (247) and y with diaeresis (255), which has none.
    const bool small = (code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFE && code != 0xF7);
    return small ? static_cast<char>(code - 0x20) : c;
}

} // namespace

std::string UpperLatin1(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperLatin1);
    return upper;
}

bool SameNameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperLatin1(x) == upperLatin1(y); });
}

} // namespace quilmar::online
