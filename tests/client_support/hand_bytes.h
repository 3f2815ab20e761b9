#pragma once

// Writing server and client message fixtures by hand: raw bytes by their
// codes, next to literal text. Tests write every fixture from the message
// tables this way and never through the client's own encoder.

#include <QByteArray>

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

// Bytes written by hand (bytes() and text) as a port, the link and the
// stand-in servers take them.
inline QByteArray wire(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The log-in of account "Ann" with password "pass1234": kind 103, purpose 1,
// the name in 11 bytes and the password in 16, both padded with spaces, then
// the client's version "00019".
inline const std::string logInBytes = bytes({103, 1}) + "Ann        " + "pass1234        " + "00019";

// How many bytes any log-in takes (kind and purpose, name, password,
// version): what a stand-in skips when the test does not check who logs in.
constexpr int LogInSize = 2 + 11 + 16 + 5;

} // namespace quilmar::fixtures
