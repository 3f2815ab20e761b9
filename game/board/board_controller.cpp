/*
 * Carries out board play against the shared state objects and records each screen effect in
 * changes_: parts as bit flags, tiles as a list of indices with each index listed once. The window
 * calls takeChanges after handlers run and redraws only what was listed. Tile edits go through
 * setTileVisible and setTilePicture, which list a tile only when its value really changes.
 * pumpEvents runs the window's redraw hook before letting pending events through.
 */
#include "board_controller.h"

#include "common/tile_looks.h"
#include "game/board/board_rules.h"
#include "platform/event_pump.h"

namespace quilmar
{

BoardController::BoardController(BoardModel& board, GameState& game, Options& options, CurrentLayout& layout,
                                 BoardServices services)
    : board_(board), game_(game), options_(options), layout_(layout), services_(std::move(services))
{
    // The countdown is copied because ledCells may clamp its argument to 0. A negative countdown
    // therefore shows as 0 here without changing the game state.
    std::int16_t countdown = game_.AgilityCountdown;
    screen_.LedCells = ledCells(countdown);
    screen_.GamePanelShown = options_.GameType;
}

ScreenChanges BoardController::takeChanges()
{
    ScreenChanges taken = std::move(changes_);
    changes_ = ScreenChanges{};
    // Clearing the bitset lets markTile list each tile again in the next batch of changes.
    tileMarked_.reset();
    return taken;
}

void BoardController::markAllChanged()
{
    changes_.parts = AllParts;
    for (int i = 0; i <= BoardModel::TileCount; ++i)
        markTile(i);
    changes_.restack = true;
}

void BoardController::markTile(int index)
{
    // The bitset stops a tile changed several times in one batch from appearing twice in
    // changes_.tiles.
    if (index < 0 || index > BoardModel::TileCount || tileMarked_.test(index))
        return;
    tileMarked_.set(index);
    changes_.tiles.push_back(static_cast<std::int16_t>(index));
}

void BoardController::setTileVisible(int index, bool visible)
{
    Tile& tile = board_.imgTile[index];
    if (tile.Visible == visible)
        return;
    tile.Visible = visible;
    markTile(index);
}

void BoardController::setTilePicture(int index, int cell)
{
    Tile& tile = board_.imgTile[index];
    if (tile.PictureCell == cell)
        return;
    tile.PictureCell = cell;
    markTile(index);
}

void BoardController::DrawTile(int TileIndex, int Mode)
{
    if (!BoardModel::isTileIndex(TileIndex))
        return;
    // The face comes from the tag's first two digits. A face outside 1-36 or a mode outside 0-2
    // gives -1, and the picture stays as it was. For example, face 5 in the hover look is cell 4 +
    // 36 = 40.
    const int cell = tileCell(board_.imgTile[TileIndex].face(), Mode);
    if (cell < 0)
        return;
    setTilePicture(TileIndex, cell);
}

void BoardController::HideAllTiles()
{
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        setTileVisible(i, false);
}

bool BoardController::isWordTile(int index) const
{
    if (options_.GameType != Wisdom)
        return false;
    // WordTiles[0] holds the letter count. Capping it at WordCapacity keeps the search inside the
    // word's slots.
    const int letters = std::min<int>(game_.WordTiles[0], WordCapacity);
    for (int k = 1; k <= letters; ++k)
        if (game_.WordTiles[k] == index)
            return true;
    return false;
}

void BoardController::UnhighlightTile()
{
    // The selected tile keeps its selected look even while the pointer is on it.
    if (game_.IsTileSelected == 1 && game_.HoverTile == game_.SelectedTile)
        return;
    if (isWordTile(game_.HoverTile))
        return;
    if (game_.PairFace == 0)
        DrawTile(game_.HoverTile, 0);
}

void BoardController::pumpEvents()
{
    if (beforePump_)
        beforePump_();
    services_.pump.run();
}

int BoardController::absoluteLayout() const
{
    // Set 2, layout 5 gives 2 x 120 + 5 = 245.
    return layout_.LayoutSet * LayoutsPerSet + layout_.LayoutNumber;
}

void BoardController::setScoreCaption(const QString& caption)
{
    screen_.ScoreCaption = caption;
    mark(ScorePart);
}

void BoardController::setBonusCaption(const QString& caption)
{
    screen_.BonusCaption = caption;
    mark(NotePart);
}

void BoardController::showScore()
{
    setScoreCaption(QString::number(game_.Score));
}

void BoardController::ShowLEDNumber(std::int16_t& Value)
{
    const auto cells = ledCells(Value);
    // LedPart is marked only when a digit cell actually differs, so an unchanged count causes no
    // redraw.
    if (cells != screen_.LedCells) {
        screen_.LedCells = cells;
        mark(LedPart);
    }
}

void BoardController::tmrAgility_Timer()
{
    // Once the count reaches 0, the next tick gives -1, and ledCells writes it back to 0 through
    // the reference.
    game_.AgilityCountdown = static_cast<std::int16_t>(game_.AgilityCountdown - 1);
    ShowLEDNumber(game_.AgilityCountdown);
}

void BoardController::CountAvailableMoves()
{
    game_.NoteShown = 0;
    // The count is refreshed for every game type; only a running Finesse or Agility game shows the
    // note.
    game_.MovesAvailable = countAvailablePairs(board_);
    const int type = options_.GameType;
    if ((type != Finesse && type != Agility) || game_.GameInProgress != 1)
        return;
    ShowNotePicture(6);
    // For 12 moves the tens digit 1 shows and the units digit 2 stands at 88. For 7 moves the tens
    // digit is hidden and the units digit is centred at 82.
    const BlueDigitsLook look = blueDigits(game_.MovesAvailable);
    screen_.BlueDigitBVisible = true;
    screen_.BlueDigitAVisible = look.tensVisible;
    screen_.BlueDigitBLeft = look.unitsLeft;
    screen_.BlueDigitA = look.tens;
    screen_.BlueDigitB = look.units;
    mark(NotePart);
}

} // namespace quilmar
