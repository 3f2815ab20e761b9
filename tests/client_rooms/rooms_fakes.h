#pragma once

// Fakes and a rig for the lobby, player-list and chat rules: a shell that
// records what is sent and played, a room board that records what the lobby
// asks of it, and the server's messages written by hand from their tables
// (never through the client's own encoder).

#include "client/rooms/chat.h"
#include "client/rooms/lobby.h"
#include "client/rooms/online_rooms.h"
#include "client/rooms/player_list.h"
#include "tests/client_support/hand_bytes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace quilmar::test
{

using online::Message;

class FakeClientShell : public online::ClientShell
{
  public:
    void SendToServer(const Message& msg) override { sent.push_back(msg); }
    void PlaySoundEffect(const std::string& name) override { sounds.push_back(name); }
    std::string OwnName() const override { return ownName; }
    bool FullScreenOn() const override { return fullScreenOn; }
    void EnterFullScreen() override { ++fullScreenEntered; }
    void ShowMainWindow() override { ++mainWindowShown; }
    void EnableConnectCheck() override { ++connectChecks; }
    void StartLobbyInfoDelay() override { ++lobbyInfoDelays; }
    void ShutDown() override { ++shutDowns; }

    std::string ownName = "Zarek";
    bool fullScreenOn = false;
    std::vector<Message> sent;
    std::vector<std::string> sounds;
    int fullScreenEntered = 0;
    int mainWindowShown = 0;
    int connectChecks = 0;
    int lobbyInfoDelays = 0;
    int shutDowns = 0;
};

class FakeRoomGame : public online::RoomBoardPort
{
  public:
    std::string LevelName(int level) const override
    {
        return level >= 1 && level <= 3000 ? "Level " + std::to_string(level) : "";
    }
    void SetCurrentLevel(int level) override { CurrentLevel = level; }
    void SetTileSetRoom(int room) override { TileSetRoom = room; }
    void SetIsTileSelected(int value) override { IsTileSelected = value; }
    void SetGameInProgress(int value) override { GameInProgress = value; }
    bool BoardDisabled() const override { return disabled; }
    void DisableBoard() override { disabled = true; }
    void EnableBoard() override
    {
        disabled = false;
        ++enabledCount;
    }
    void ClearBoard() override
    {
        GameInProgress = 0;
        ++cleared;
    }
    void ClearHoverTile() override { ++hoverCleared; }
    void NewOrEndGame(int button) override
    {
        newOrEndButtons.push_back(button);
        GameInProgress = 1;
    }
    void RoomLabelPressed(std::string_view control, int button) override
    {
        labelPresses.push_back(std::string(control) + ":" + std::to_string(button));
    }

    int CurrentLevel = 0;
    int TileSetRoom = 0;
    int IsTileSelected = 1;
    int GameInProgress = 0;
    bool disabled = false;
    int enabledCount = 0;
    int cleared = 0;
    int hoverCleared = 0;
    std::vector<int> newOrEndButtons;
    std::vector<std::string> labelPresses;
};

// The three rules over their states, wired as the program wires them.
struct RoomsRig {
    RoomsRig() { chatState.FilterWords = FilterEntries{"darn", "heck", "blast"}; }

    FakeClientShell shell;
    FakeRoomGame game;
    online::ChatState chatState;
    online::PlayerListState listState;
    online::LobbyState lobbyState;
    online::OnlineRooms rooms{lobbyState, listState, chatState, game, shell};
    online::Chat& chat = rooms.chat;
    online::PlayerList& players = rooms.players;
    online::Lobby& lobby = rooms.lobby;

    // The text parts of the rows shown, top row first (row 11 down to row 1),
    // without the rows that are empty.
    std::vector<std::string> shownChat() const
    {
        std::vector<std::string> rows;
        for (int r = online::ChatRowsShown; r >= 1; --r) {
            const auto& row = chat.screen().Rows[r];
            if (!row.Name.empty() || !row.Text.empty())
                rows.push_back(row.Name + "|" + row.Text);
        }
        return rows;
    }

    // The newest chat line of the log put back together: its name part and
    // its display lines' texts, each trimmed, joined by one space; "" for an
    // empty log.
    std::string newestLine() const
    {
        int first = 1;
        while (first < online::ChatLogSize && chatState.ChatLogName(first).empty() &&
               !chatState.ChatLogText(first).empty())
            ++first;
        std::string line = chatState.ChatLogName(first);
        for (int e = first; e >= 1; --e) {
            const std::string text = online::trimSpaces(chatState.ChatLogText(e));
            line += (e == first ? "" : " ") + text;
        }
        return line;
    }
};

// --- Server messages written from the message tables -------------------------

inline std::string digits(long long value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    return buffer;
}

inline std::string name11(const std::string& name)
{
    std::string field = name.substr(0, 11);
    field.resize(11, ' ');
    return field;
}

// A RoomRecord: Reserved (4 digits), Experience (2), Minutes (4), Level (4),
// PlayerCount (byte), Top10 (1 digit).
inline std::string roomRecord(int experience, int minutes, int level, int players, int top10 = 0)
{
    return digits(0, 4) + digits(experience, 2) + digits(minutes, 4) + digits(level, 4) + fixtures::bytes({players}) +
           digits(top10, 1);
}

struct RoomFields {
    int experience = 25;
    int minutes = 600;
    int level = 1;
    int players = 0;
    int top10 = 0; // the trailing digit
};

// MsgLobbyState (kind 20): 24 room records and the 24 trailing Top-10 digits.
inline Message lobbyStateMessage(const std::vector<RoomFields>& rooms)
{
    Message msg = fixtures::bytes({20, 1});
    std::string trailing;
    for (int n = 0; n < 24; ++n) {
        const RoomFields r = n < static_cast<int>(rooms.size()) ? rooms[static_cast<std::size_t>(n)] : RoomFields{};
        msg += roomRecord(r.experience, r.minutes, r.level, r.players, 0);
        trailing += digits(r.top10, 1);
    }
    return msg + trailing;
}

// A PlayerRecord: Name (11), Score (4), Credits (4), Experience (6), Country
// (byte), Wins (5), Absent (byte).
inline std::string playerRecord(const std::string& name, int score, int credits = 0, int experience = 0,
                                int country = 0, int wins = 0, int absent = 0)
{
    return name11(name) + digits(score, 4) + digits(credits, 4) + digits(experience, 6) + fixtures::bytes({country}) +
           digits(wins, 5) + fixtures::bytes({absent});
}

// MsgPlayerList (kind 2) with its count byte and records.
inline Message playerList(const std::vector<std::string>& records, int count = -1)
{
    Message msg = fixtures::bytes({2, count < 0 ? static_cast<int>(records.size()) : count});
    for (const std::string& record : records)
        msg += record;
    return msg;
}

inline Message playerJoined(const std::string& record)
{
    return fixtures::bytes({4, 1}) + record;
}

inline Message chatLine(int kind, int colorClass, const std::string& name, const std::string& text)
{
    return fixtures::bytes({kind, colorClass}) + name11(name) + text;
}

} // namespace quilmar::test
