#pragma once

// Writing server and client message fixtures by hand: raw bytes by their
// codes, next to literal text. Tests write every fixture from the message
// tables this way and never through the client's own encoder.

#include <initializer_list>
#include <string>

namespace quilmar::fixtures
{

// The bytes with these codes (0-255), in order.
inline std::string bytes(std::initializer_list<int> codes)
{
    std::string out;
    out.reserve(codes.size());
    for (const int code : codes)
        out.push_back(static_cast<char>(code));
    return out;
}

} // namespace quilmar::fixtures
