#pragma once

// The lobby, the player list and the chat wired together over their states,
// and the server link's handlers for their message kinds: the one object the
// client hands to its ServerLink (as its handlers and its chat sink).

#include "client/rooms/chat.h"
#include "client/rooms/lobby.h"
#include "client/rooms/player_list.h"
#include "client/shell/link_ports.h"

namespace quilmar::online
{

class OnlineRooms final : public ServerMessageHandlers, public ChatSink
{
  public:
    OnlineRooms(LobbyState& lobbyState, PlayerListState& playerState, ChatState& chatState, RoomBoardPort& game,
                ClientShell& shell);

    Chat chat;
    PlayerList players;
    Lobby lobby;

    // ServerMessageHandlers (MsgAccountResult is the log-in window's: the
    // program hands it there).
    void HandlePlayerList(const Message& msg) override { players.HandlePlayerList(msg); }
    void HandlePlayerLeft(const Message& msg) override { players.HandlePlayerLeft(msg); }
    void AddOrUpdatePlayer(const Message& msg) override { players.AddOrUpdatePlayer(msg); }
    void ShowPlayerList() override { players.ShowPlayerList(); }
    void HandlePlayerStats(const Message& msg) override { players.HandlePlayerStats(msg); }
    void HandleScoreUpdate(const Message& msg) override { players.HandleScoreUpdate(msg); }
    void HandleCreditsUpdate(const Message& msg) override { players.HandleCreditsUpdate(msg); }
    void HandleRoomTop10Flags(const Message& msg) override { lobby.HandleRoomTop10Flags(msg); }
    void HandleLobbyState(const Message& msg) override { lobby.HandleLobbyState(msg); }
    void HandleRoomReset(const Message& msg) override { lobby.HandleRoomReset(msg); }
    void HandleRoomCounts(const Message& msg) override { lobby.HandleRoomCounts(msg); }
    void HandleChatLine(const Message& msg) override { chat.HandleChatLine(msg); }
    void HandlePrivateMessage(const Message& msg) override { chat.HandlePrivateMessage(msg); }
    void HandleNotOnline(const Message& msg) override { chat.HandleNotOnline(msg); }
    void HandleMuteNotice(const Message& msg) override { chat.HandleMuteNotice(msg); }
    void HandleTop10Prize(const Message& msg) override { players.HandleTop10Prize(msg); }
    void HandleWinsUpdate(const Message& msg) override { players.HandleWinsUpdate(msg); }
    void HandleClockSync(const Message& msg) override { lobby.HandleClockSync(msg); }
    void HandleLobbyPlayerLeft(const Message& msg) override { lobby.HandleLobbyPlayerLeft(msg); }

    // ChatSink: the link's own lines.
    void AddChatLine(const Message& line) override { chat.AddChatLine(line); }
    void AddInfoLine(const std::string& text) override { chat.AddInfoLine(text); }
};

} // namespace quilmar::online
