/*
 * Builds the chat, the player list and the lobby over the shared states in member order, so each
 * part handed on already exists.
 */
#include "online_rooms.h"

namespace quilmar::online
{

OnlineRooms::OnlineRooms(LobbyState& lobbyState, PlayerListState& playerState, ChatState& chatState,
                         RoomBoardPort& game, ClientShell& shell)
    : chat(chatState, shell), players(playerState, lobbyState, chat, shell),
      lobby(lobbyState, players, chat, game, shell)
{
}

} // namespace quilmar::online
