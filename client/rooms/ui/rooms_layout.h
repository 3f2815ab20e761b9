#pragma once

// Where the lobby's, the player list's and the chat's controls sit, shared by
// the views and by the data generator that draws the lobby picture around
// them. Lobby places are pixels of the 792 x 602 panel picLobby; player-list
// and chat places are pixels of the main window's frame picMain. (The room
// view's places are in client/rooms/room_view_layout.h.)

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quilmar::online::rooms_layout
{

inline constexpr QSize PanelSize(792, 602);

// --- The lobby: room n in column (n - 1) mod 4 and row (n - 1) div 4.
inline constexpr int RoomColumns = 4;
inline constexpr int ColumnStep = 193;
inline constexpr int RowStep = 85;
inline constexpr QPoint RoomStep(int room)
{
    return {ColumnStep * ((room - 1) % RoomColumns), RowStep * ((room - 1) / RoomColumns)};
}
// Room 1's controls; room n's lie RoomStep(n) further.
inline constexpr QRect Thumb(22, 60, 56, 56);
inline constexpr QRect Bar(78, 96, 111, 23);
inline constexpr QRect CursorLabel(19, 57, 170, 62);
inline constexpr QRect CursorFrame(17, 55, 174, 66); // 2 pixels round the cursor label
inline constexpr int CursorFrameWidth = 2;
inline constexpr QRect LevelName(80, 60, 107, 17);
inline constexpr QRect Exp(80, 78, 20, 16);
inline constexpr QRect Star(101, 79, 15, 13); // the experience shadow's left + 20, 3 pixels lower
inline constexpr QRect Clock(120, 78, 32, 16);
inline constexpr QRect RoomNumber(150, 79, 31, 14); // the clock shadow's left + 29
// The box a bar fills for its player count: from (4, 4), 15 high.
inline constexpr QPoint BarBoxAt(4, 4);
inline constexpr int BarBoxHeight = 15;

// The title ends with its rule as far above the first row of rooms as one
// row stands below the next.
inline constexpr int RowGap = RowStep - CursorLabel.height();
inline constexpr QRect TitleArea(0, 0, 792, CursorLabel.top() - RowGap);
inline constexpr QRect BottomStrip(0, 550, 792, 52);
inline constexpr QRect ExitLobby(662, 558, 110, 34);

// --- The player list (frame pixels).
inline constexpr QRect PlayerRow(822, 40, 192, 28); // row 1; row r lies 29 (r - 1) lower
inline constexpr int PlayerRowStep = 29;
inline constexpr QRect PageBox(822, 334, 14, 14); // box 1; box p lies 19 (p - 1) right
inline constexpr int PageBoxStep = 19;
// Inside a row.
inline constexpr QRect BarFlag(5, 7, 20, 14);
inline constexpr QRect BarName(29, 0, 108, 15);
inline constexpr QRect BarScoreIcon(29, 15, 11, 11);
inline constexpr QRect BarScore(41, 14, 42, 13);
inline constexpr QRect BarCreditsIcon(89, 15, 11, 11);
inline constexpr QRect BarCredits(101, 14, 42, 13);
inline constexpr QRect BarExp(166, 4, 20, 20);

// --- The chat (frame pixels): row r at 516 - 16 (r - 1), one pixel left of
// its design place.
inline constexpr QRect ChatRow(825, 516, 184, 16); // row 1, at the bottom
inline constexpr int ChatRowStep = 16;
inline constexpr QRect ChatPageUp(822, 535, 40, 17);
inline constexpr QRect ChatPageDown(866, 535, 40, 17);
inline constexpr QRect PageBottom(910, 535, 48, 17);
inline constexpr QRect ChatClear(962, 535, 52, 17);
inline constexpr QRect ChatBox(822, 556, 192, 20);

} // namespace quilmar::online::rooms_layout
