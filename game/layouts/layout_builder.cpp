/*
 * Turns the current layout of LayoutState into tiles on the board. IsLayoutPlayable decides
 * whether the layout can be dealt. CurrentLayoutRuns reads its runs from the coded layouts, the
 * pack data or the built-in tables, and BuildLayout hands each run to PlaceTileRow. PlaceTileRow
 * positions tiles taken from TileOrder, the order ResetTileFaces fills with 1 to 288, using
 * LayoutBoardOrigin and the board geometry. ShowLayoutTiles then makes the layout's tiles visible.
 */
#include "layout_builder.h"

#include "common/tile_looks.h"
#include "game/layouts/coded_layouts.h"
#include "game/layouts/layout_group.h"

namespace quilmar
{

namespace
{

// The table, first entry and tile count of a built-in layout.
struct TableSpan {
    const std::vector<std::int16_t>* table = nullptr;
    int first = 0;
    int tiles = 0;
};

TableSpan builtInSpan(const LayoutState& state, int layout)
{
    const int group = GetLayoutGroup(layout);
    // Each table stores 3 values per tile from entry 1, and offsets count from that table's first
    // layout: layout 13 starts at entry 1 of Layout144, layout 14 at entry 433.
    if (group == 0)
        return {&state.Layout72, (layout - 1) * 216 + 1, 72};
    if (group <= 5)
        return {&state.Layout144, (layout - 13) * 432 + 1, 144};
    if (group <= 8)
        return {&state.Layout216, (layout - 73) * 648 + 1, 216};
    return {&state.Layout288, (layout - 109) * 864 + 1, 288};
}

void writeTwoDigits(std::string& tag, std::size_t at, int value)
{
    // Writes two decimal digits, so value must lie from 0 to 99.
    tag[at] = static_cast<char>('0' + value / 10);
    tag[at + 1] = static_cast<char>('0' + value % 10);
}

} // namespace

int OriginCodeNumber(const std::string& part)
{
    // Example: " 7" gives 7, "1a" gives 1 and "" gives 0.
    std::size_t i = 0;
    while (i < part.size() && part[i] == ' ')
        ++i;
    int value = 0;
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = value * 10 + (part[i] - '0');
    return value;
}

BoardOrigin LayoutBoardOrigin(const LayoutState& state)
{
    if (IsPackSet(state.LayoutSet))
        return {PackOriginX, PackOriginY};
    const int absolute = AbsoluteLayoutNumber(state);
    const std::string code = absolute > 0 ? state.LayoutOrigin[absolute] : std::string();
    // The code's first two characters are XX and the next two YY. "1203" gives (12 + 105, 3 + 85)
    // = (117, 88), and no layout number gives (105, 85).
    const std::string xx = code.substr(0, std::min<std::size_t>(2, code.size()));
    const std::string yy = code.size() > 2 ? code.substr(2, 2) : std::string();
    return {OriginCodeNumber(xx) + BuiltInOriginX, OriginCodeNumber(yy) + BuiltInOriginY};
}

double TileLeft(const BoardOrigin& origin, int col, int layer)
{
    // Example: origin x 117, col 2, layer 1 gives 117 + 60.98 - 30 = 147.98. Each higher layer
    // adds 7 here, while TileTop subtracts it.
    return origin.x + GridUnitPixels * col - 30 + LayerShiftPixels * (layer - 1);
}

double TileTop(const BoardOrigin& origin, int row, int layer)
{
    return origin.y + GridUnitPixels * row - 30 - LayerShiftPixels * (layer - 1);
}

bool IsLayoutPlayable(const LayoutState& state)
{
    if (AbsoluteLayoutNumber(state) == 0)
        return false;
    const int layout = state.LayoutNumber;
    // A coded layout needs no loaded table, so it is playable whatever tables are in memory.
    if (IsCodedLayout(state.LayoutSet, layout))
        return true;
    if (IsPackSet(state.LayoutSet))
        return state.PackTablesSet == state.LayoutSet && state.PackLayoutValid[layout];
    return state.BuiltInTablesSet == state.LayoutSet && state.BuiltInLayoutValid[layout];
}

std::vector<LayoutRun> CurrentLayoutRuns(const LayoutState& state)
{
    std::vector<LayoutRun> runs;
    if (!IsLayoutPlayable(state))
        return runs;
    const int layout = state.LayoutNumber;
    if (IsCodedLayout(state.LayoutSet, layout)) {
        const auto coded = CodedLayoutRuns(layout);
        return {coded.begin(), coded.end()};
    }
    auto single = [](int col, int row, int layer) {
        return LayoutRun{static_cast<std::int8_t>(col), static_cast<std::int8_t>(row), static_cast<std::int8_t>(layer),
                         1};
    };
    if (IsPackSet(state.LayoutSet)) {
        // A pack record is read as 216 (col, row, layer) triples, starting at 1-based offset
        // (layout - 1) x PackRecordBytes + 1.
        int p = (layout - 1) * PackRecordBytes + 1;
        for (int t = 0; t < 216; ++t, p += 3)
            runs.push_back(single(state.PackLayoutData[p], state.PackLayoutData[p + 1], state.PackLayoutData[p + 2]));
        return runs;
    }
    const TableSpan span = builtInSpan(state, layout);
    const std::vector<std::int16_t>& table = *span.table;
    for (int t = 0, p = span.first; t < span.tiles; ++t, p += 3)
        runs.push_back(single(table[p], table[p + 1], table[p + 2]));
    return runs;
}

void ResetTileFaces(BoardModel& board)
{
    int face = 0;
    for (int i = 1; i <= BoardModel::TileCount; ++i) {
        // Faces cycle from 1 to FaceCount; with 36 faces, image 37 gets face 1 again.
        face = face % FaceCount + 1;
        Tile& tile = board.imgTile[i];
        tile.PictureCell = tileCell(face, TileLook::Normal);
        tile.Tag = TileTag::unplaced(face).text();
        board.TileOrder[i] = static_cast<std::int16_t>(i);
    }
}

void PlaceTileRow(BoardModel& board, const LayoutState& state, int& Col, int& Row, int& Layer, int& Count)
{
    const BoardOrigin origin = LayoutBoardOrigin(state);
    double x = TileLeft(origin, Col, 1);
    const double y = TileTop(origin, Row, 1);
    // x and y hold the layer-1 position and d the layer shift, which gives the same result as
    // TileLeft and TileTop at Layer.
    const double d = LayerShiftPixels * (Layer - 1);
    for (int k = 0; k < Count; ++k) {
        const bool slotLeft = board.NextSlot >= 1 && board.NextSlot <= BoardModel::TileCount;
        const int t = slotLeft ? board.TileOrder[board.NextSlot] : 0;
        if (PlaceInRange(Col, Row, Layer) && t >= 1 && t <= BoardModel::TileCount) {
            Tile& tile = board.imgTile[t];
            tile.Left = static_cast<float>(x + d);
            tile.Top = static_cast<float>(y - d);
            // The tag is padded with '0' to its full length before characters 3 to 7 are
            // overwritten in place.
            if (tile.Tag.size() != TileTag::Length)
                tile.Tag.resize(TileTag::Length, '0');
            writeTwoDigits(tile.Tag, 2, Col);
            writeTwoDigits(tile.Tag, 4, Row);
            tile.Tag[6] = static_cast<char>('0' + Layer);
            board.Grid.set(Col, Row, Layer, 1);
            board.bringToFront(t);
            ++board.NextSlot;
            ++board.TilesLeft;
        }
        // Col and x step on even for a skipped tile, so the run's later tiles keep their places.
        // NextSlot does not step, so the next tile that is placed takes the unused slot.
        x += RunStepPixels;
        Col += 2;
    }
}

bool BuildLayout(BoardModel& board, const LayoutState& state)
{
    board.TilesLeft = 0;
    const std::vector<LayoutRun> runs = CurrentLayoutRuns(state);
    if (runs.empty())
        return false;
    for (const LayoutRun& run : runs) {
        // These are copies, because PlaceTileRow moves Col; the run itself stays unchanged.
        int col = run.Col, row = run.Row, layer = run.Layer, count = run.Count;
        PlaceTileRow(board, state, col, row, layer, count);
    }
    return true;
}

void ShowLayoutTiles(BoardModel& board, const LayoutState& state)
{
    if (!IsLayoutPlayable(state))
        return;
    const int n = LayoutTileCount(state);
    for (int i = 1; i <= n; ++i)
        board.imgTile[i].Visible = true;
}

} // namespace quilmar
