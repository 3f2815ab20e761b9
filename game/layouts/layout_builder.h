#pragma once

#include "game/board/board_model.h"
#include "game/layouts/layout_places.h"
#include "game/layouts/layout_state.h"

#include <vector>

namespace quilmar
{

// Board geometry: a grid unit is 30.49 pixels, a tile covers two units each
// way, every layer above the first shifts a tile 7 pixels right and up, and
// each further tile of a run lies 60 pixels right of the one before.
inline constexpr double GridUnitPixels = 30.49;
inline constexpr double RunStepPixels = 60.0;
inline constexpr double LayerShiftPixels = 7.0;
inline constexpr int BuiltInOriginX = 105, BuiltInOriginY = 85; // plus the layout's XX and YY
inline constexpr int PackOriginX = 56, PackOriginY = 23;

struct BoardOrigin {
    int x = 0;
    int y = 0;
};

// The number in one part of an origin code: leading blanks skipped, then
// decimal digits; an empty or non-numeric part counts as 0.
int OriginCodeNumber(const std::string& part);

// The pixel origin of the current layout on picBoard: XX + 105, YY + 85 from
// the built-in layout's origin code, (56, 23) for every pack layout.
BoardOrigin LayoutBoardOrigin(const LayoutState& state);

// Left and Top of a tile placed alone at (col, row, layer).
double TileLeft(const BoardOrigin& origin, int col, int layer);
double TileTop(const BoardOrigin& origin, int row, int layer);

// Whether the current layout can be dealt: LayoutSet 0-24, LayoutNumber
// 1-120, and either a coded layout of set "A" or a layout of the tables
// last loaded for this very set that passed the range check at load.
bool IsLayoutPlayable(const LayoutState& state);

// The runs BuildLayout places for the current layout, in order: a coded
// layout's runs, or one run of 1 per table triple. Empty when the layout is
// not playable.
std::vector<LayoutRun> CurrentLayoutRuns(const LayoutState& state);

// Gives tile image i (1-288) face ((i - 1) mod 36) + 1: the normal-look
// sheet cell face - 1, the tag face & "00000", and TileOrder(i) := i.
void ResetTileFaces(BoardModel& board);

// Places count tiles from column Col rightwards in steps of 2 columns on Row
// and Layer, each taking the next TileOrder entry: Left/Top by the board
// geometry, tag characters 3-7, its BoardGrid anchor, brought to the front;
// NextSlot and TilesLeft grow by 1 per tile. On return Col holds its start +
// 2 x Count. A tile whose place lies outside the board's range, or for
// which no TileOrder entry is left, is not placed.
void PlaceTileRow(BoardModel& board, const LayoutState& state, int& Col, int& Row, int& Layer, int& Count);

// Builds the current layout onto the board: TilesLeft := 0, then every run
// through PlaceTileRow. Relies on NextSlot = 1, a cleared BoardGrid and the
// tables of LayoutSet (the new deal sees to those). A layout that is not
// playable is refused: nothing is placed and the result is false; the
// caller then deals no game.
bool BuildLayout(BoardModel& board, const LayoutState& state);

// Makes tile images 1 to n visible, n the layout's tile count; images above
// n are not touched. Nothing is shown for a layout that is not playable.
void ShowLayoutTiles(BoardModel& board, const LayoutState& state);

} // namespace quilmar
