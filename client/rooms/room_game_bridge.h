#pragma once

// The room game and the lobby side joined both ways: the lobby reaches the
// room game through RoomBoardPort (level, tile sheet, game, board state, the
// room labels' descriptions), and the room game reaches the lobby, the player
// list, the chat and the shell through RoomGameHost (sends, lines, sounds,
// the own credits and listed score, the room's experience, the lobby cursor).
// The two refer to each other, so the bridge is made first and attached to
// both once they exist.

#include "client/rooms/online_rooms.h"
#include "client/rooms/room_game.h"
#include "client/rooms/room_game_host.h"
#include "client/rooms/rooms_ports.h"

namespace quilmar::online
{

class RoomGameBridge final : public RoomBoardPort, public RoomGameHost
{
  public:
    explicit RoomGameBridge(ClientShell& shell) : shell_(shell) {}

    void attach(RoomGame& game, OnlineRooms& rooms)
    {
        game_ = &game;
        rooms_ = &rooms;
    }

    // RoomBoardPort.
    std::string LevelName(int level) const override;
    void SetCurrentLevel(int level) override;
    void SetTileSetRoom(int room) override;
    void SetIsTileSelected(int value) override;
    void SetGameInProgress(int value) override;
    bool BoardDisabled() const override;
    void DisableBoard() override;
    void EnableBoard() override;
    void ClearBoard() override;
    void ClearHoverTile() override;
    void NewOrEndGame(int button) override;
    void RoomLabelPressed(std::string_view control, int button) override;

    // RoomGameHost.
    void SendToServer(const Message& msg) override;
    void AddGameLine(const std::string& text) override;
    void AddInfoLine(const std::string& text) override;
    void PlaySoundEffect(const std::string& name) override;
    int OwnCredits() const override;
    void SetOwnCredits(int credits) override;
    std::optional<int> ListedOwnScore() const override;
    int RoomExperience() const override;
    void SetRoomExperience(int experience) override;
    void HideLobbyCursor() override;

  private:
    ClientShell& shell_;
    RoomGame* game_ = nullptr;
    OnlineRooms* rooms_ = nullptr;
};

} // namespace quilmar::online
