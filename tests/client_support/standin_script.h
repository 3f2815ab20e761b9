#pragma once

// The script of the stand-in game server: what it expects from the client
// and what it answers, step by step, for each connection it accepts.
//
// Script file format (standin-game-server SCRIPT): one command a line; a line
// starting with '#' and an empty line are skipped.
//
//   listen PORT          listen on this loopback port (default: a free port,
//                        printed at start); only the first listen counts
//   timeout MS           how long later expect/skip steps wait (default 10000)
//   expect BYTES         wait for exactly these bytes from the client
//   skip N               take the next N bytes from the client, whatever they are
//                        (e.g. "skip 34" for a MsgLogIn with any name)
//   send BYTES           one message in one write
//   joined BYTES | BYTES | ...
//                        several messages in one write
//   split N BYTES        one message in writes of N bytes, 20 ms apart
//   repeat N BYTES       the bytes N times over, written as fast as the client
//                        reads them (a flood: little waits in the server)
//   wait MS              pause
//   close                close the connection
//   reset                break the connection off (a TCP reset, nothing
//                        written but not yet sent goes out)
//   refuse               stop listening: later connection attempts are refused
//
// BYTES is a list of items separated by blanks:
//   103                  a decimal number 0-255: one raw byte
//   x:67014142           raw bytes in hexadecimal
//   "Bob"                the characters (Latin-1); \" and \\ escape
//   "Bob"/11             the characters filled with spaces on the right, or
//                        cut, to 11 (names are 11 wide, passwords 16)
//   ( ITEMS )*24         the items repeated 24 times; the parentheses and
//                        the ")*N" are items of their own
//
// Example: answer a log-in with a lobby of 24 rooms and a chat line.
//   skip 34
//   send 20 0 ( "0000" "05" "1440" "0001" 3 "0" )*24 ( "0" )*24
//   send 150 2 "Ann"/11 "Welcome to the lobby"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace quilmar::fixtures
{

struct StandinStep {
    enum class Kind { Expect, Skip, Send, Repeat, Wait, Close, Reset, Refuse };

    Kind kind = Kind::Wait;
    QByteArray bytes{};               // Expect: the bytes awaited; Repeat: the bytes repeated
    std::vector<QByteArray> writes{}; // Send: the writes, in order
    int count = 0;                    // Skip: bytes to take; Repeat: how many times
    int ms = 0;                       // Expect, Skip: time allowed; Send: pause between writes; Wait: the pause
};

struct StandinScript {
    int port = 0; // 0: a free port
    std::vector<StandinStep> steps;
};

inline constexpr int StandinDefaultTimeoutMs = 10000;
inline constexpr int StandinSplitPauseMs = 20;

// Parses a script; on an error returns nothing and sets `error` to the line
// and what is wrong with it.
std::optional<StandinScript> parseStandinScript(const QString& text, QString* error = nullptr);

// Parses one BYTES list (the items above).
std::optional<QByteArray> parseStandinBytes(const QString& items, QString* error = nullptr);

} // namespace quilmar::fixtures
