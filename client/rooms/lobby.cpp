/*
 * Applies the server's lobby messages to the shared LobbyState, draws the rooms into the
 * LobbyScreen, and runs the onChanged hooks so the forms can mirror it. Each handler decodes its
 * message with a read function, clamps or checks each value into the Room fields, then redraws
 * through ShowLobby, ShowRoomClocks or drawBar. Entering and leaving a room tell the server,
 * switch the board and clear the chat log. The two delay flags set here are cleared only by the
 * timer ticks: one blocks a new room change, the other holds back the to-lobby label. CurrentRoom
 * 0 means the lobby, and some handlers act only there.
 */
#include "lobby.h"

#include <QtGlobal>

#include <algorithm>

namespace quilmar::online
{

namespace
{

constexpr int MinutesPerHour = 60;
constexpr int MinutesPerDay = 1440;
constexpr int AbsentScanSlots = Top10Places + 1; // a reset drops the absent entries of slots 1-11
constexpr int ScoreResetSlots = 101;             // and sets the scores of slots 1-101 to 0
constexpr int PlayersWithoutExtraPixel = 25;     // the bar grows one more pixel above 25 and above 50
constexpr int PlayersWithTwoExtraPixels = 50;

// Room n's name sits at index n - 1.
constexpr std::array<const char*, LobbyRoomCount> TileSetNames = {
    "Classic",   "Marine Life",   "Nature",        "Flags",         "Astrology", "Egyptian", "Medieval Fantasy",
    "Meso Deco", "Asia",          "Communication", "Traffic Signs", "Bugs",      "Music",    "Alchemy",
    "Food",      "Warning Signs", "Sports",        "Wild Animals",  "Weather",   "Science",  "Leisure Games",
    "Trees",     "School",        "Fashion"};

// The descriptions that the lobby's and the room view's labels share.
constexpr const char* RoomNumberText = "Room number";
constexpr const char* ExperienceText = "Experience points earned the next time you win this level";
constexpr const char* LevelNameText = "Name of current level being played in this room";
constexpr const char* ClockText = "Time remaining before room resets with a new level";

bool validRoom(int room)
{
    return room >= 1 && room <= LobbyRoomCount;
}

bool validLevel(int level)
{
    return level >= FirstLevel && level <= LastLevel;
}

// Minutes are kept within one day, 0 to 1440, before narrowing to int16.
std::int16_t clampedMinutes(int minutes)
{
    return static_cast<std::int16_t>(std::clamp(minutes, 0, MinutesPerDay));
}

// Saturates instead of wrapping when narrowing to a byte: 300 becomes 255 and -5 becomes 0.
std::uint8_t byteValue(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

std::string TileSetName(int room)
{
    // A room outside 1-24 gets an empty name and never indexes the table.
    return validRoom(room) ? TileSetNames[static_cast<std::size_t>(room - 1)] : "";
}

ClockCaption RoomClockCaption(int minutes)
{
    // Hours are shown only strictly above 60 minutes: 61 gives "1H", 125 gives "2H", and 60 stays
    // minutes as "6OM".
    if (minutes > MinutesPerHour)
        return {ZerosAsO(std::to_string(minutes / MinutesPerHour) + "H"), ClockHoursColor};
    return {ZerosAsO(std::to_string(minutes) + "M"), ClockMinutesColor};
}

int BarWidth(int playerCount)
{
    // One pixel per player, plus one above 25 and another above 50: 25 gives 25, 26 gives 27, 51
    // gives 53, and 100 or more gives 102.
    const int p = std::clamp(playerCount, 0, RoomCapacity);
    if (p == 0)
        return 0;
    return p + (p > PlayersWithoutExtraPixel ? 1 : 0) + (p > PlayersWithTwoExtraPixels ? 1 : 0);
}

Lobby::Lobby(LobbyState& state, PlayerList& players, Chat& chat, RoomBoardPort& game, ClientShell& shell)
    : state_(state), players_(players), chat_(chat), game_(game), shell_(shell)
{
}

void Lobby::changed()
{
    // Hooks run in the order they were added.
    for (const auto& hook : onChanged_)
        hook();
}

void Lobby::drawBar(int room, FullRule rule)
{
    const Room& r = state_.Rooms[room];
    RoomCellScreen& cell = screen_.Cells[room];
    const bool crowded = r.PlayerCount >= RoomCapacity;
    // Under ShowLobby any room at capacity is drawn full. Under RoomCounts a crowded room where
    // the player holds a Top-10 place stays open-coloured, which matches EnterRoom letting a
    // Top-10 holder into a full room.
    const bool full = rule == FullRule::ShowLobby ? crowded : crowded && r.Top10 == 0;
    cell.Top10Background = r.Top10 == 1;
    cell.BarWidth = BarWidth(r.PlayerCount);
    cell.BarColor = full ? BarColorFull : BarColorOpen;
}

void Lobby::HandleLobbyState(const Message& msg)
{
    const std::optional<LobbyRooms> rooms = readLobbyState(msg);
    // The reader gives nothing for a message too short to hold all the rooms, and then no room is
    // touched.
    if (!rooms) {
        qWarning("lobby: a lobby state of %d bytes is too short; dropped", int(msg.size()));
        return;
    }
    for (int n = 1; n <= LobbyRoomCount; ++n) {
        const RoomRecord& record = (*rooms)[static_cast<std::size_t>(n - 1)];
        Room& room = state_.Rooms[n];
        room.Reserved = static_cast<std::int16_t>(record.Reserved);
        room.Experience = byteValue(record.Experience);
        room.Minutes = clampedMinutes(record.Minutes);
        // A level outside 1-3000 leaves the room's previous level in place.
        if (validLevel(record.Level))
            room.Level = static_cast<std::int16_t>(record.Level);
        room.PlayerCount = record.PlayerCount;
        // Any Top-10 value other than 1 is stored as 0.
        room.Top10 = record.Top10 == 1 ? 1 : 0;
    }
    ShowLobby();
    shell_.ShowMainWindow();
    // FullScreenApplied makes the saved full-screen choice apply only on the first lobby state;
    // later ones leave the window as the player set it.
    if (shell_.FullScreenOn() && state_.FullScreenApplied == 0) {
        shell_.EnterFullScreen();
        state_.FullScreenApplied = 1;
    }
    shell_.EnableConnectCheck();
}

void Lobby::ShowLobby()
{
    for (int n = 1; n <= LobbyRoomCount; ++n) {
        drawBar(n, FullRule::ShowLobby);
        const Room& room = state_.Rooms[n];
        screen_.Cells[n].Exp = ZerosAsO(std::to_string(room.Experience));
        screen_.Cells[n].Name = ZerosAsO(game_.LevelName(room.Level));
    }
    // Drawing the clocks last also fires the single changed() for the whole redraw.
    ShowRoomClocks();
}

void Lobby::ShowRoomClocks()
{
    for (int n = 1; n <= LobbyRoomCount; ++n) {
        const ClockCaption clock = RoomClockCaption(state_.Rooms[n].Minutes);
        screen_.Cells[n].Clock = clock.text;
        screen_.Cells[n].ClockColor = clock.color;
        // In the lobby CurrentRoom is 0, which matches no room, so the room view's clock is left
        // alone.
        if (n == state_.CurrentRoom) {
            screen_.RoomClock = clock.text;
            screen_.RoomClockColor = clock.color;
        }
    }
    changed();
}

void Lobby::HandleClockSync(const Message& msg)
{
    // Room 1 gets the synced minutes, and each later room is 60 minutes further on, wrapping past
    // 1440. For example, 1400 gives 20 for room 2 and 80 for room 3.
    int v = std::clamp(readClockSync(msg), 0, MinutesPerDay);
    state_.Rooms[1].Minutes = clampedMinutes(v);
    for (int n = 2; n <= LobbyRoomCount; ++n) {
        v += MinutesPerHour;
        if (v > MinutesPerDay)
            v -= MinutesPerDay;
        state_.Rooms[n].Minutes = clampedMinutes(v);
    }
    ShowRoomClocks();
}

void Lobby::HandleRoomCounts(const Message& msg)
{
    // Counts are applied only while the player is in the lobby.
    if (state_.CurrentRoom != 0)
        return;
    // The length is checked here because readRoomCounts itself reports no shortfall; only its
    // first 24 counts are used.
    if (static_cast<int>(msg.size()) < RoomCountsLength) {
        qWarning("lobby: room counts of %d bytes are too short; dropped", int(msg.size()));
        return;
    }
    const std::array<int, RoomCount> counts = readRoomCounts(msg);
    for (int n = 1; n <= LobbyRoomCount; ++n) {
        state_.Rooms[n].PlayerCount = byteValue(counts[static_cast<std::size_t>(n - 1)]);
        drawBar(n, FullRule::RoomCounts);
    }
    changed();
}

void Lobby::HandleRoomTop10Flags(const Message& msg)
{
    const std::optional<Top10Flags> flags = readTop10Flags(msg);
    if (!flags) {
        qWarning("lobby: Top-10 flags of %d bytes are too short; dropped", int(msg.size()));
        return;
    }
    for (int n = 1; n <= LobbyRoomCount; ++n)
        state_.Rooms[n].Top10 = (*flags)[static_cast<std::size_t>(n - 1)] == 1 ? 1 : 0;
    ShowLobby();
}

void Lobby::HandleRoomReset(const Message& msg)
{
    const std::optional<RoomReset> reset = readRoomReset(msg);
    if (!reset) {
        qWarning("lobby: a reset of room %d is outside the lobby; dropped", int(messageSubCode(msg)));
        return;
    }
    const int k = reset->Room;
    Room& room = state_.Rooms[k];
    if (validLevel(reset->Level))
        room.Level = static_cast<std::int16_t>(reset->Level);
    room.Experience = byteValue(reset->Experience);
    // A reset ends the room's Top-10 standings, so the flag is cleared whichever room it is.
    room.Top10 = 0;

    if (k == state_.CurrentRoom) {
        chat_.AddGameLine(RoomResetLine);
        shell_.PlaySoundEffect("RoomReset");
        game_.SetCurrentLevel(room.Level);
        screen_.RoomName = ZerosAsO(game_.LevelName(room.Level));
        screen_.RoomExp = ZerosAsO(std::to_string(room.Experience));
        game_.DisableBoard();
        PlayerListState& list = players_.state();
        // After each removal the scan starts again at slot 1. It ends only when a full pass over
        // slots 1-11 finds no named absent player.
        for (bool removed = true; removed;) {
            removed = false;
            for (int i = 1; i <= AbsentScanSlots && !removed; ++i) {
                if (!list.Players[i].Name.empty() && list.Players[i].Absent == 1) {
                    // The name is copied first, because RemovePlayer edits the list that the slot
                    // belongs to.
                    players_.RemovePlayer(std::string(list.Players[i].Name));
                    removed = true;
                }
            }
        }
        // Scores are zeroed only after the absent players are gone.
        for (int i = 1; i <= ScoreResetSlots; ++i)
            list.Players[i].Score = 0;
        players_.ShowPlayerList();
        changed();
    } else if (state_.CurrentRoom == 0) {
        ShowLobby();
    }
}

void Lobby::HandleLobbyPlayerLeft(const Message& msg)
{
    if (state_.CurrentRoom != 0)
        return;
    players_.RemovePlayer(readLeavingName(msg));
    players_.ShowPlayerList();
}

void Lobby::MoveLobbyCursor(int room)
{
    if (room == 0) {
        // changed() fires only if the frame was actually shown or placed.
        if (screen_.CursorShown || screen_.CursorRoom != 0) {
            screen_.CursorShown = false;
            screen_.CursorRoom = 0;
            changed();
        }
        return;
    }
    if (!validRoom(room) || screen_.CursorRoom == room)
        return;
    // The frame becomes visible only while the lobby is shown; its colour marks a room at
    // capacity.
    if (!screen_.CursorShown && screen_.LobbyShown)
        screen_.CursorShown = true;
    screen_.CursorColor = state_.Rooms[room].PlayerCount >= RoomCapacity ? CursorColorFull : CursorColorOpen;
    screen_.CursorRoom = room;
    changed();
}

void Lobby::EnterRoom(int room)
{
    if (!validRoom(room))
        return;
    const Room& target = state_.Rooms[room];
    // A Top-10 holder may enter a room at capacity.
    if (target.Top10 == 0 && target.PlayerCount >= RoomCapacity) {
        chat_.AddInfoLine(RoomFullLine);
        shell_.PlaySoundEffect("Error");
        return;
    }
    // While the delay started by LeaveRoom runs, a press is ignored without any message.
    if (screen_.ToRoomDelayRunning)
        return;
    // The server is sent the old room and the new one before CurrentRoom changes.
    shell_.SendToServer(buildChangeRoom(state_.CurrentRoom, static_cast<std::uint8_t>(room)));
    MoveLobbyCursor(0);
    screen_.LobbyShown = false;
    game_.SetTileSetRoom(room);
    state_.CurrentRoom = static_cast<std::uint8_t>(room);
    game_.SetCurrentLevel(target.Level);
    screen_.RoomName = ZerosAsO(game_.LevelName(target.Level));
    screen_.RoomExp = ZerosAsO(std::to_string(target.Experience));
    screen_.RoomNum = ZerosAsO(std::to_string(room));
    // The room clock copies what ShowRoomClocks last drew for this cell.
    screen_.RoomClock = screen_.Cells[room].Clock;
    screen_.RoomClockColor = screen_.Cells[room].ClockColor;
    changed();
    chat_.ClearChatLog();
    game_.NewOrEndGame(ButtonLeft);
    // Until this timer ticks, the to-lobby label keeps the enabled state LeaveRoom left it in.
    screen_.ToLobbyDelayRunning = true;
    changed();
}

void Lobby::LeaveRoom()
{
    screen_.ToLobbyEnabled = false;
    screen_.ToRoomDelayRunning = true;
    // Leaving sends the current room, before CurrentRoom is set to 0.
    shell_.SendToServer(buildChangeRoom(state_.CurrentRoom, RoomBackToLobby));
    game_.SetIsTileSelected(0);
    game_.SetGameInProgress(0);
    state_.CurrentRoom = 0;
    game_.ClearBoard();
    // A room reset disables the board, so it is enabled again here for the next room.
    if (game_.BoardDisabled())
        game_.EnableBoard();
    screen_.LobbyShown = true;
    changed();
    shell_.StartLobbyInfoDelay();
    chat_.ClearChatLog();
}

void Lobby::ToLobbyPressed(int button)
{
    if (!screen_.ToLobbyEnabled || state_.CurrentRoom == 0)
        return;
    // The right button only describes the label; any other value, 0 included, leaves the room.
    if (button == ButtonRight)
        chat_.AddInfoLine("Go back to lobby");
    else
        LeaveRoom();
}

void Lobby::tmrTo_Room_Delay_Timer()
{
    screen_.ToRoomDelayRunning = false;
    changed();
}

void Lobby::tmrTo_Lobby_Delay_Timer()
{
    screen_.ToLobbyEnabled = true;
    screen_.ToLobbyDelayRunning = false;
    changed();
}

void Lobby::ClearHover()
{
    game_.ClearHoverTile();
    if (screen_.LobbyShown)
        MoveLobbyCursor(0);
}

void Lobby::LobbyControlPressed(LobbyControl control, int room, int button)
{
    if (button == ButtonLeft) {
        // A left press on the exit label shuts down, and one on the panel does nothing; every
        // other control enters its room.
        if (control == LobbyControl::ExitLobby)
            shell_.ShutDown();
        else if (control != LobbyControl::Panel)
            EnterRoom(room);
        return;
    }
    // A press that is neither left nor right does nothing.
    if (button != ButtonRight)
        return;
    std::string description;
    switch (control) {
    case LobbyControl::Thumb:
        description = TileSetName(room) + " Tile Set";
        break;
    case LobbyControl::RoomNumber:
        description = RoomNumberText;
        break;
    case LobbyControl::Exp:
        description = ExperienceText;
        break;
    case LobbyControl::Name:
        description = LevelNameText;
        break;
    case LobbyControl::Clock:
        description = ClockText;
        break;
    case LobbyControl::Bar:
        if (validRoom(room))
            description = "Number of players in this game room is " + std::to_string(state_.Rooms[room].PlayerCount);
        break;
    case LobbyControl::Panel:
        description = "Lobby containing rooms which you may choose from";
        break;
    case LobbyControl::ExitLobby:
        description = "Exit to Windows";
        break;
    case LobbyControl::Cursor:
        break;
    }
    if (!description.empty())
        chat_.AddInfoLine(description);
}

void Lobby::LobbyControlMoved(LobbyControl control, int room)
{
    if (control == LobbyControl::ExitLobby)
        return;
    // Moving over the exit label leaves the frame where it is; moving over the panel hides it.
    MoveLobbyCursor(control == LobbyControl::Panel ? 0 : room);
}

int Lobby::RoomExperience() const
{
    return validRoom(state_.CurrentRoom) ? state_.Rooms[state_.CurrentRoom].Experience : 0;
}

void Lobby::SetRoomExperience(int experience)
{
    // In the lobby there is no room to change, so the call does nothing.
    if (!validRoom(state_.CurrentRoom))
        return;
    Room& room = state_.Rooms[state_.CurrentRoom];
    room.Experience = byteValue(experience);
    screen_.RoomExp = ZerosAsO(std::to_string(room.Experience));
    changed();
}

} // namespace quilmar::online
