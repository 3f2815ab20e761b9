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
// The room tile sheets draw each tile as a block of 55 x 55 pixels in the
// lower left of its picture (the rest stays see-through): the face, and an
// edge as deep as one layer's shift to the left of and below it. A tile
// stacked straight on another thus hides that tile's face and leaves its
// edge in view.
inline constexpr int RoomTileBlock = 55;
inline constexpr int RoomTileBlockTop = RoomTilePicture - RoomTileBlock;
inline constexpr int RoomTileFaceLeft = RoomLayerShiftPixels;
inline constexpr int RoomTileFaceSize = RoomTileBlock - RoomLayerShiftPixels;

// Whether the whole picture of a tile anchored at (x, y, z) lies in the board
// area of the room view.
constexpr bool RoomTileOnBoard(int x, int y, int z)
{
    const double left = RoomTileLeft(x, z), top = RoomTileTop(y, z);
    return left >= 0 && left + RoomTilePicture <= RoomBoardWidth && top >= 0 &&
           top + RoomTilePicture <= RoomBoardHeight;
}

} // namespace quilmar
