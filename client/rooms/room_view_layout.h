#pragma once

// Where the room view's controls stand in picQuilmar (792 x 602): the tiles
// keep to the board area above y 540; the strip below holds the room's
// labels and buttons. The background picture (PAN2000, drawn by the data
// generator) draws a plate behind each group and the three icons (score,
// free pairs, star) under their caption-less labels, so the generator and
// the view read their places from here. Plain values, no toolkit.

namespace quilmar::online::room_view
{

struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
};

inline constexpr int Width = 792;
inline constexpr int Height = 602;
inline constexpr int BoardHeight = 540; // the tiles' area: (0, 0) to (792, 540)
inline constexpr int StripTop = BoardHeight;

// The room's labels, set by the lobby (room number, level name, experience
// with its star, clock) and by the game (score, free pairs).
inline constexpr Place lblRoom{6, 559, 46, 24};         // the word "Room"
inline constexpr Place lblRoom_Num{52, 559, 28, 24};    // the room number
inline constexpr Place lblRoom_Name{84, 559, 132, 24};  // the level name
inline constexpr Place lblStar{220, 559, 22, 24};       // the star icon of the experience
inline constexpr Place lblRoom_Exp{242, 559, 28, 24};   // the experience for the next win
inline constexpr Place lblRoom_Clock{274, 559, 44, 24}; // the time left until the room resets
inline constexpr Place lblScore_Icon{326, 557, 28, 28};
inline constexpr Place lblScore_Quilmar{354, 559, 58, 24};
inline constexpr Place lblFree_Pairs_Icon{418, 557, 28, 28};
inline constexpr Place lblFree_Pairs{446, 559, 36, 24};

// The buttons.
inline constexpr Place lblPair_it{490, 553, 70, 36};
inline constexpr Place lblShuffle{564, 553, 70, 36};
inline constexpr Place imgNew_End_Game{638, 551, 96, 40};
inline constexpr Place lblTo_Lobby{738, 553, 50, 36};

// The plates the background draws behind the label groups.
inline constexpr Place RoomPlate{2, 553, 320, 36};
inline constexpr Place ScorePlate{322, 553, 164, 36};

} // namespace quilmar::online::room_view
