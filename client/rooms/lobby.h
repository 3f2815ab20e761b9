#pragma once

// The lobby of 24 rooms: the handlers of the server's lobby kinds, the
// drawing of the rooms (bars, experience, level names, clocks), the frame
// under the pointer, entering a room and going back to the lobby, and what
// each lobby control does on a press and a pointer move. The rules write what
// the lobby and the room view's labels show into a LobbyScreen, including
// which of the two delay timers run; the forms mirror it and tick the timers.

#include "client/rooms/chat.h"
#include "client/rooms/lobby_state.h"
#include "client/rooms/player_list.h"
#include "client/rooms/rooms_ports.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quilmar::online
{

// The tile-set name of room 1-24 (the thumbnail's Tag); "" for other rooms.
std::string TileSetName(int room);

// The clock of a room: whole hours and "H" above 60 minutes, else minutes and
// "M", every digit 0 as the letter O.
struct ClockCaption {
    std::string text;
    RgbColor color = 0;
};
ClockCaption RoomClockCaption(int minutes);

// The width of the player-count box in a room's bar (0: no box).
int BarWidth(int playerCount);

inline constexpr RgbColor ClockHoursColor = rgb(0, 255, 255);
inline constexpr RgbColor ClockMinutesColor = rgb(255, 80, 80);
inline constexpr RgbColor BarColorOpen = rgb(225, 225, 0);
inline constexpr RgbColor BarColorFull = rgb(225, 0, 0);
inline constexpr RgbColor CursorColorOpen = rgb(255, 255, 255);
inline constexpr RgbColor CursorColorFull = rgb(0, 0, 0);
inline constexpr int RoomDelayMs = 2000; // tmrTo_Room_Delay and tmrTo_Lobby_Delay

inline constexpr const char* RoomFullLine = "Room is full";
inline constexpr const char* RoomResetLine = "24 hour challenge for this room is over!! Congratulations for all the "
                                             "Top 10 players here Room will now be reset!";

// One room's cell of the lobby.
struct RoomCellScreen {
    bool Top10Background = false; // imgLobby_Top10, else imgLobby_Normal
    int BarWidth = 0;             // the filled box: BarWidth pixels wide from (4, 4), rows 4 to 18; 0: bare
    RgbColor BarColor = BarColorOpen;
    std::string Exp;   // lblLobby_Exp
    std::string Name;  // lblLobby_Name
    std::string Clock; // lblLobby_Clock
    RgbColor ClockColor = 0;
    bool operator==(const RoomCellScreen&) const = default;
};

struct LobbyScreen {
    std::array<RoomCellScreen, LobbyRoomCount + 1> Cells; // rooms 1-24
    bool LobbyShown = true;                               // picLobby shown; else picQuilmar
    int CursorRoom = 0;                                   // shpLobby_Cursor's Tag
    bool CursorShown = false;
    RgbColor CursorColor = CursorColorOpen;
    // The room view's labels.
    std::string RoomName, RoomExp, RoomNum, RoomClock;
    RgbColor RoomClockColor = 0;
    bool ToLobbyEnabled = true;       // lblTo_Lobby
    bool ToRoomDelayRunning = false;  // tmrTo_Room_Delay
    bool ToLobbyDelayRunning = false; // tmrTo_Lobby_Delay
};

// The controls of the lobby, for their press and pointer-move handlers.
enum class LobbyControl { Thumb, RoomNumber, Exp, Name, Clock, Cursor, Bar, Panel, ExitLobby };

class Lobby
{
  public:
    Lobby(LobbyState& state, PlayerList& players, Chat& chat, RoomBoardPort& game, ClientShell& shell);

    LobbyState& state() { return state_; }
    const LobbyScreen& screen() const { return screen_; }
    // Called after every change of the screen, in the order added.
    void addOnChanged(std::function<void()> hook) { onChanged_.push_back(std::move(hook)); }

    void HandleLobbyState(const Message& msg);
    void HandleRoomTop10Flags(const Message& msg);
    void HandleRoomCounts(const Message& msg);
    void HandleRoomReset(const Message& msg);
    void HandleClockSync(const Message& msg);
    void HandleLobbyPlayerLeft(const Message& msg);

    void ShowLobby();
    void ShowRoomClocks();
    // Frames room 1-24; 0 hides the frame.
    void MoveLobbyCursor(int room);
    // The player asks to enter room 1-24.
    void EnterRoom(int room);
    // ClearHover: the board's hovered tile back to normal and, while the lobby
    // is shown, the frame hidden.
    void ClearHover();

    // A press with `button` (ButtonLeft or ButtonRight alone; 0 for any other)
    // on a lobby control of room 1-24 (the room is not used for the panel and
    // lblExit_Lobby), and the pointer moving over it.
    void LobbyControlPressed(LobbyControl control, int room, int button);
    void LobbyControlMoved(LobbyControl control, int room);
    // A press on lblTo_Lobby: the right button describes it, any other leaves
    // the room. A disabled label takes no press.
    void ToLobbyPressed(int button);

    // The current room's Experience (0 in the lobby); a change shows on
    // lblRoom_Exp (the room game lowers it after a won game).
    int RoomExperience() const;
    void SetRoomExperience(int experience);

    // The ticks of the two delay timers; each runs once.
    void tmrTo_Room_Delay_Timer();
    void tmrTo_Lobby_Delay_Timer();

  private:
    enum class FullRule { ShowLobby, RoomCounts };
    void drawBar(int room, FullRule rule);
    void LeaveRoom();
    void changed();

    LobbyState& state_;
    PlayerList& players_;
    Chat& chat_;
    RoomBoardPort& game_;
    ClientShell& shell_;
    LobbyScreen screen_;
    std::vector<std::function<void()>> onChanged_;
};

} // namespace quilmar::online
