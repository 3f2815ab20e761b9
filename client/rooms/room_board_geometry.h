#pragma once

namespace quilmar
{

// Where a room tile stands in the room view picQuilmar. A grid unit is 27.49
// pixels (a tile spans two); each layer shifts a tile 6 pixels right and 6 up,
// so layer 1 has no shift and layer 0 lies 6 pixels left of and below it.
inline constexpr double RoomGridUnitPixels = 27.49;
inline constexpr int RoomLayerShiftPixels = 6;

constexpr double RoomTileLeft(int x, int z)
{
    return RoomGridUnitPixels * x - 25 + (RoomLayerShiftPixels * z - RoomLayerShiftPixels);
}
constexpr double RoomTileTop(int y, int z)
{
    return RoomGridUnitPixels * y + 4 - (RoomLayerShiftPixels * z - RoomLayerShiftPixels);
}

// The room view is 792 x 602 pixels; its bottom 62 pixels hold the room's
// buttons and labels, so the tiles keep to the 792 x 540 above them. A tile
// picture (one cell of a room tile sheet) is 60 x 60.
inline constexpr int RoomViewWidth = 792;
inline constexpr int RoomViewHeight = 602;
inline constexpr int RoomBoardWidth = RoomViewWidth;
inline constexpr int RoomBoardHeight = 540;
inline constexpr int RoomTilePicture = 60;

// Whether the whole picture of a tile anchored at (x, y, z) lies in the board
// area of the room view.
constexpr bool RoomTileOnBoard(int x, int y, int z)
{
    const double left = RoomTileLeft(x, z), top = RoomTileTop(y, z);
    return left >= 0 && left + RoomTilePicture <= RoomBoardWidth && top >= 0 &&
           top + RoomTilePicture <= RoomBoardHeight;
}

} // namespace quilmar
