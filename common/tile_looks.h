#pragma once

namespace quilmar
{

// The three looks of a tile on a 108-cell tile sheet (9 rows of 12).
enum class TileLook { Normal = 0, Hover = 1, Selected = 2 };

inline constexpr int TileSheetRows = 9;
inline constexpr int TileSheetColumns = 12;
inline constexpr int TileSheetCells = TileSheetRows * TileSheetColumns;

// Cell of the sheet showing face (1-36) in a look: face-1, +36 hovered,
// +72 selected. A mode outside 0-2 has no cell: -1.
constexpr int tileCell(int face, int mode)
{
    if (mode < 0 || mode > 2 || face < 1 || face > 36)
        return -1;
    return face - 1 + 36 * mode;
}
constexpr int tileCell(int face, TileLook look)
{
    return tileCell(face, static_cast<int>(look));
}

} // namespace quilmar
