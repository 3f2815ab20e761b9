#pragma once

#include "game/board/board_ports.h"

#include <vector>

namespace quilmar
{

// A small layout builder for tests and benchmarks of the board without the
// layout tables: it deals faces as the real deal does and stacks the layout's
// tile count in centred rectangles, lowest layer first. Tests also use it to
// place hand-made boards (placeTile).
class StandInLayouts final : public LayoutBuilder
{
  public:
    int RandomLayoutMode() const override { return 0; }
    void chooseLayout(CurrentLayout&, RandomSource&) override {}
    QString LayoutName(int absoluteLayout) const override;
    int GetLayoutGroup(int layoutNumber) const override;
    int layoutTileCount(const CurrentLayout& layout) const override;
    void ResetTileFaces(BoardModel& board) override;
    bool BuildLayout(BoardModel& board, const CurrentLayout& layout) override;
    void ShowLayoutTiles(BoardModel& board, const CurrentLayout& layout) override;

    // Puts tile image `index` on the board at (column, row, layer) with a face:
    // tag, anchor cell, place in pixels and drawing order, TilesLeft + 1.
    // Visibility is left to ShowLayoutTiles or the caller.
    static void placeTile(BoardModel& board, int index, int face, int column, int row, int layer);
};

// One tile of a hand-made board.
struct HandTile {
    int face;
    int column;
    int row;
    int layer;
};

// A builder for tests and benchmarks: deals exactly the given tiles to tile
// images 1..n in order, in layout 1 of set 0 unless the caller chooses another.
class HandLayouts final : public LayoutBuilder
{
  public:
    explicit HandLayouts(std::vector<HandTile> tiles = {}) : tiles_(std::move(tiles)) {}
    void setTiles(std::vector<HandTile> tiles) { tiles_ = std::move(tiles); }

    int RandomLayoutMode() const override { return 0; }
    void chooseLayout(CurrentLayout&, RandomSource&) override {}
    QString LayoutName(int absoluteLayout) const override;
    int GetLayoutGroup(int layoutNumber) const override;
    int layoutTileCount(const CurrentLayout&) const override { return static_cast<int>(tiles_.size()); }
    void ResetTileFaces(BoardModel& board) override;
    // The shuffle is not applied: tile i takes the i-th hand tile.
    bool BuildLayout(BoardModel& board, const CurrentLayout& layout) override;
    void ShowLayoutTiles(BoardModel& board, const CurrentLayout& layout) override;

  private:
    std::vector<HandTile> tiles_;
};

} // namespace quilmar
