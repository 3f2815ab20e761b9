#pragma once

#include <string>
#include <string_view>

namespace quilmar::dictionary
{

// Words are single-byte text; only the letters a to z have a lower case here,
// as the word file holds A to Z only.
inline char upperCase(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string upperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upperCase(c);
    return out;
}

} // namespace quilmar::dictionary
