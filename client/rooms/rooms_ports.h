#pragma once

// What the lobby, the player list and the chat reach outside themselves: the
// client's shell and link (ClientShell) and the room game of the room view
// (RoomBoardPort). The program wires the real ones; tests fake them.

#include "client/shell/protocol.h"

#include <string>
#include <string_view>

namespace quilmar::online
{

// The shell, the link and the main window frame, as far as these rules act on
// them.
class ClientShell
{
  public:
    virtual ~ClientShell() = default;

    // Hands one message to the server link unchanged.
    virtual void SendToServer(const Message& msg) = 0;
    // Plays one of the named sound effects ("Error", "Top10", "RoomReset", ...)
    // unless sound is off.
    virtual void PlaySoundEffect(const std::string& name) = 0;
    // The account name typed at log-in (OwnName), trimmed.
    virtual std::string OwnName() const = 0;

    // The saved full-screen choice (FullScreenOn = 1) and the switch to it.
    virtual bool FullScreenOn() const = 0;
    virtual void EnterFullScreen() = 0;
    // Hides the log-in window and shows the main window.
    virtual void ShowMainWindow() = 0;
    // Starts the link's watch on the connection (tmrConnect_Check).
    virtual void EnableConnectCheck() = 0;
    // Starts the link's delayed lobby-information request (tmrLobbyInfo_Delay).
    virtual void StartLobbyInfoDelay() = 0;
    // Closes the connection and ends the client.
    virtual void ShutDown() = 0;
};

// The room game of the room view as the lobby uses it: the board's level and
// tile sheet, its game and the state of its controls, set on entering and
// leaving a room and on a reset of the room the player is in.
class RoomBoardPort
{
  public:
    virtual ~RoomBoardPort() = default;

    // The name of level 1 to 3000 (LevelName), "" for any other level.
    virtual std::string LevelName(int level) const = 0;

    virtual void SetCurrentLevel(int level) = 0; // CurrentLevel
    virtual void SetTileSetRoom(int room) = 0;   // TileSetRoom
    virtual void SetIsTileSelected(int value) = 0;
    virtual void SetGameInProgress(int value) = 0;

    // True while the board takes no clicks (after DisableBoard).
    virtual bool BoardDisabled() const = 0;
    virtual void DisableBoard() = 0;
    virtual void EnableBoard() = 0;
    // Hides the tiles, ends the game and shows the New Game button.
    virtual void ClearBoard() = 0;
    // The board's part of ClearHover: the hovered tile back to its normal look.
    virtual void ClearHoverTile() = 0;
    // The New/End Game action; button 1 (left) acts, 2 (right) describes.
    virtual void NewOrEndGame(int button) = 0;
    // A press on one of the room's labels (named as the window names them):
    // the right button adds its description.
    virtual void RoomLabelPressed(std::string_view control, int button) = 0;
};

// Mouse buttons as the controls' handlers take them: one button alone.
inline constexpr int ButtonLeft = 1;
inline constexpr int ButtonRight = 2;

} // namespace quilmar::online
