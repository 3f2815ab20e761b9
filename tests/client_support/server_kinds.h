#pragma once

// One whole message of every server kind, written by hand from the message
// tables, and the handler calls the link makes for each.

#include "hand_bytes.h"
#include "link_fakes.h"

#include <string>
#include <vector>

namespace quilmar::fixtures
{

// A player record: "Alexander", score 123, credits 456, experience 12345,
// country 12, 42 wins, present.
inline std::string handPlayerRecord()
{
    return std::string("Alexander  ") + "0123" + "0456" + "012345" + bytes({12}) + "00042" + bytes({0});
}

// A lobby of 24 rooms (room r holds r players) followed by the 24 Top 10
// digits `top10`: no Top 10 place unless a test gives one.
inline std::string handLobbyState(const std::string& top10 = std::string(24, '0'))
{
    std::string lobby = bytes({20, 0});
    for (int room = 1; room <= 24; ++room)
        lobby += std::string("0000") + "05" + "1440" + "0001" + bytes({room}) + "0";
    return lobby + top10;
}

// Every server kind once, in the order of the kinds.
inline std::vector<std::string> everyServerKind()
{
    const std::string record = handPlayerRecord();
    std::string counts = bytes({22, 0});
    for (int room = 1; room <= 24; ++room)
        counts += "007";
    return {
        bytes({1, 54}),
        bytes({2, 2}) + record + record,
        bytes({2, 0}),
        bytes({3, 0}) + "Bob",
        bytes({4, 0}) + record,
        bytes({5, 0}) + "Carol      " + "0100" + "0020" + "123456",
        bytes({6, 0}) + "Carol      " + "0815",
        bytes({7, 0}) + "Dan        " + "0007",
        bytes({19, 0}) + std::string(23, '0') + "1",
        handLobbyState(),
        bytes({21, 5}) + "0150" + "12",
        counts,
        bytes({150, 2}) + "Fay        " + "hello all",
        bytes({151, 0}) + "Gus        " + "psst",
        bytes({152, 0}) + "Hal        ",
        bytes({153, 1}) + "Ivy        " + "alt line",
        bytes({160, 1}) + "Jon        ",
        bytes({170, 7}) + "0150" + bytes({25, 3}),
        bytes({171, 0}) + "Kim        " + "01234",
        bytes({210, 0}) + "1400",
        bytes({215, 0}) + "Lou",
        bytes({250, 0}) + "SERVER     " + "Going down",
    };
}

// The server's kinds without the account result, which answers an account
// operation once, before anything else.
inline std::vector<std::string> kindsAfterTheAnswer()
{
    std::vector<std::string> kinds = everyServerKind();
    kinds.erase(kinds.begin());
    return kinds;
}

// The stream made of these messages, in order.
inline std::string joined(const std::vector<std::string>& messages)
{
    std::string stream;
    for (const std::string& msg : messages)
        stream += msg;
    return stream;
}

// The calls of RecordingHandlers that the link makes for these messages, in
// order (the shut-down notice is the link's own: it makes none).
inline std::vector<RecordingHandlers::Call> handlerCallsFor(const std::vector<std::string>& messages)
{
    std::vector<RecordingHandlers::Call> calls;
    for (const std::string& msg : messages) {
        switch (static_cast<unsigned char>(msg[0])) {
        case 1:
            calls.push_back({"HandleAccountResult", msg.substr(1, 1)});
            break;
        case 2:
            calls.push_back({"HandlePlayerList", msg});
            break;
        case 3:
            calls.push_back({"HandlePlayerLeft", msg});
            break;
        case 4:
            calls.push_back({"AddOrUpdatePlayer", msg});
            calls.push_back({"ShowPlayerList", {}});
            break;
        case 5:
            calls.push_back({"HandlePlayerStats", msg});
            break;
        case 6:
            calls.push_back({"HandleScoreUpdate", msg});
            break;
        case 7:
            calls.push_back({"HandleCreditsUpdate", msg});
            break;
        case 19:
            calls.push_back({"HandleRoomTop10Flags", msg});
            break;
        case 20:
            calls.push_back({"HandleLobbyState", msg});
            break;
        case 21:
            calls.push_back({"HandleRoomReset", msg});
            break;
        case 22:
            calls.push_back({"HandleRoomCounts", msg});
            break;
        case 150:
        case 153:
            calls.push_back({"HandleChatLine", msg});
            break;
        case 151:
            calls.push_back({"HandlePrivateMessage", msg});
            break;
        case 152:
            calls.push_back({"HandleNotOnline", msg});
            break;
        case 160:
            calls.push_back({"HandleMuteNotice", msg});
            break;
        case 170:
            calls.push_back({"HandleTop10Prize", msg});
            break;
        case 171:
            calls.push_back({"HandleWinsUpdate", msg});
            break;
        case 210:
            calls.push_back({"HandleClockSync", msg});
            break;
        case 215:
            calls.push_back({"HandleLobbyPlayerLeft", msg});
            break;
        default:
            break;
        }
    }
    return calls;
}

} // namespace quilmar::fixtures
