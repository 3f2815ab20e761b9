#pragma once

// What the server link calls outside itself. The windows and the lobby,
// player-list and chat rules implement these; tests fake them.

#include "protocol.h"

#include <string>

namespace quilmar::online
{

// The handler of each server kind, called by the link's dispatch with the
// whole message (kind byte first). The link has already dropped messages of
// unknown kinds and messages too short for their kind's fields. A handler
// not overridden drops its message.
class ServerMessageHandlers
{
  public:
    virtual ~ServerMessageHandlers() = default;

    // MsgAccountResult, and a failed connection attempt (code 57): reads the
    // code from LinkState::LastMsgCode.
    virtual void HandleAccountResult() {}
    virtual void HandlePlayerList(const Message&) {}
    virtual void HandlePlayerLeft(const Message&) {}
    // MsgPlayerJoined: AddOrUpdatePlayer with the message, then ShowPlayerList.
    virtual void AddOrUpdatePlayer(const Message&) {}
    virtual void ShowPlayerList() {}
    virtual void HandlePlayerStats(const Message&) {}
    virtual void HandleScoreUpdate(const Message&) {}
    virtual void HandleCreditsUpdate(const Message&) {}
    virtual void HandleRoomTop10Flags(const Message&) {}
    // MsgLobbyState: also means the log-in was accepted; its handler enables
    // the link's tmrConnect_Check.
    virtual void HandleLobbyState(const Message&) {}
    virtual void HandleRoomReset(const Message&) {}
    virtual void HandleRoomCounts(const Message&) {}
    // MsgChatLine and MsgChatLineAlt alike.
    virtual void HandleChatLine(const Message&) {}
    virtual void HandlePrivateMessage(const Message&) {}
    virtual void HandleNotOnline(const Message&) {}
    virtual void HandleMuteNotice(const Message&) {}
    virtual void HandleTop10Prize(const Message&) {}
    virtual void HandleWinsUpdate(const Message&) {}
    virtual void HandleClockSync(const Message&) {}
    virtual void HandleLobbyPlayerLeft(const Message&) {}
};

// The chat log, for the link's own lines.
class ChatSink
{
  public:
    virtual ~ChatSink() = default;
    // A chat line record: kind, colour class, 11-character name, text.
    virtual void AddChatLine(const Message& line) = 0;
    // An information line (the chat log shows every digit 0 as the letter O).
    virtual void AddInfoLine(const std::string& text) = 0;
};

// The log-in window's text boxes as the link reads them when a connection is
// made (Latin-1 text as typed; the link trims and pads). cboCountry is the
// 0-based position of the chosen country, -1 when none is chosen.
struct AccountFields {
    std::string txtMain_Name;
    std::string txtMain_Pass;
    std::string txtCreate_Name;
    std::string txtCreate_Pass;
    int cboCountry = -1;
    std::string txtChange_Name;
    std::string txtChange_Pass;
    std::string txtChange_New;
};

// The windows, as far as the link acts on them.
class LinkWindow
{
  public:
    virtual ~LinkWindow() = default;
    // Hides the log-in panels picLogIn(0) to picLogIn(6) and shows the
    // connecting panel picLogIn(1).
    virtual void ShowConnectingPanel() = 0;
    virtual AccountFields AccountFieldValues() const = 0;
    // No mouse or key input reaches frmClient_Main any more.
    virtual void DisableMainWindow() = 0;
    // Closes the connection and ends the client.
    virtual void ShutDown() = 0;
};

} // namespace quilmar::online
