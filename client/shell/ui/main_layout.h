#pragma once

// Where the pieces of the main window frmClient_Main sit (pixels inside the
// 1026 x 602 frame picMain), shared by the window and by the data generator
// that draws the frame and the help pages around them.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quilmar::online::main_layout
{

inline constexpr QSize FrameSize(1026, 602);
// Full screen: the frame's top inside the 1024 x 768 screen area.
inline constexpr int FullScreenTop = 84;
inline constexpr QSize FullScreenArea(1024, 768);

// The lobby, the room view and the help panel: one place, stacked.
inline constexpr QRect ViewArea(18, 0, 792, 602);

// The right column.
inline constexpr QRect RightColumn(816, 0, 204, 602);
// The frame's own buttons along its top row.
inline constexpr QRect lblHelp(820, 7, 50, 26);
inline constexpr QRect imgSpeaker(876, 7, 32, 26);
inline constexpr QRect imgWindow_State(912, 7, 32, 26);
inline constexpr QRect lblMinimize(948, 7, 32, 26);
inline constexpr QRect lblExit_To_Windows(984, 7, 32, 26);

// The player list's rows (192 x 28 from (822, 40), 29 apart) and the page
// boxes under them (14 x 14 at y 334): the container handed to the player
// list, and the well the frame draws behind the rows.
inline constexpr QRect PlayerArea(816, 36, 204, 316);
inline constexpr QRect PlayerWell(819, 38, 198, 293);
// The chat: eleven rows of 16 (y 356 to 532), its page controls (y 534 to
// 552) and its input box (822, 556, 192 x 20): the container handed to the
// chat, and the wells behind its log and its box.
inline constexpr QRect ChatArea(816, 352, 204, 228);
inline constexpr QRect ChatLogWell(819, 354, 198, 178);
inline constexpr QRect ChatControlsBand(819, 534, 198, 19);
inline constexpr QRect ChatInputWell(820, 554, 196, 24);
// The foot of the right column under the chat box.
inline constexpr QRect Foot(816, 580, 204, 22);

// Inside the help panel (792 x 602): the page button and the close label.
inline constexpr QRect imgHelp_Page(704, 556, 64, 30);
inline constexpr QRect lblHelp_OK(346, 556, 100, 30);

} // namespace quilmar::online::main_layout
