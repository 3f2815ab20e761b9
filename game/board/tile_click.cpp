// The tile press and the mouse over tiles and the board background: selecting,
// removing pairs, the armed tools' tile, the Wisdom letters, and the decision
// after each removal.
#include "board_controller.h"

#include "common/tile_looks.h"
#include "game/board/board_rules.h"
#include "game/board/wisdom_tables.h"

namespace quilmar
{

namespace
{
// The tag a refused word leaves in WordTag; the next tile press checks for it and resets the word.
const QString NotAccepted = QStringLiteral("NOTACCEPTED");
// While the no-moves note shows, tile presses and hovers are ignored.
constexpr int NoteNoMoves = 3;
} // namespace

// The checks run in order: hidden tile, held input, refused word, tile already in the word,
// Agility pause, no-moves note. Then an armed tool takes the tile in the order Peek, Pair, Push,
// and only then is the press ordinary.
void BoardController::imgTile_MouseDown(int Index)
{
    // Hidden tile images receive no presses.
    if (!BoardModel::isTileIndex(Index) || !board_.imgTile[Index].Visible)
        return;
    if (inputHeld_)
        return; // an accepted word's tiles are leaving the board
    const int type = options_.GameType;

    HideNote();
    if (type == Wisdom && screen_.WordTag == NotAccepted)
        ResetWord();
    if (type == Wisdom && isWordTile(Index))
        return;
    if (screen_.PauseTimerOn && type == Agility)
        return;
    if (screen_.NoteNumber == NoteNoMoves)
        return;

    const TileTag tag = board_.imgTile[Index].tag();
    const int face = tag.face;

    // An armed tool takes any tile on the board, free or not.
    if (game_.PeekArmed == 1) {
        // The peeked tile's index is kept, so removing that tile hides the peek panel.
        --game_.PeekLeft;
        ShowToolLights();
        screen_.PeekTileCell = tileCell(face, TileLook::Normal);
        screen_.PeekTileTag = Index;
        game_.PeekArmed = 0;
        screen_.PeekVisible = true;
        mark(ToolsPart);
        UpdateGameButtons();
        CountAvailableMoves();
        PlaySound(QStringLiteral("PEEK"));
        return;
    }
    // The pending selection is dropped. Every visible tile of the pressed face is highlighted, but
    // PairTiles keeps only the first 8 of them, with the count in entry 0.
    if (game_.PairFace == PairArmed) {
        DrawTile(game_.SelectedTile, 0);
        game_.IsTileSelected = 0;
        --game_.PairLeft;
        ShowToolLights();
        game_.PairFace = static_cast<std::int16_t>(face);
        game_.PairTiles.fill(0);
        for (int i = 1; i <= BoardModel::TileCount; ++i) {
            if (!board_.imgTile[i].Visible || board_.imgTile[i].face() != face)
                continue;
            DrawTile(i, 2);
            if (game_.PairTiles[0] < PairTilesCapacity) {
                ++game_.PairTiles[0];
                game_.PairTiles[game_.PairTiles[0]] = static_cast<std::int16_t>(i);
            }
        }
        UpdateGameButtons();
        CountAvailableMoves();
        PlaySound(QStringLiteral("PEEK"));
        return;
    }
    if (game_.PushArmed == 1) {
        --game_.PushLeft;
        ShowToolLights();
        // PushFace maps a face to its replacement; a face outside 1..FaceCount stays as it is.
        const int newFace = (face >= 1 && face <= FaceCount) ? PushFace[face] : face;
        board_.imgTile[Index].setFace(newFace);
        setTilePicture(Index, tileCell(newFace, TileLook::Normal));
        markTile(Index);
        UpdateGameButtons();
        game_.PushArmed = 0;
        PlaySound(QStringLiteral("PUSH"));
        return;
    }

    // An ordinary press.
    if (game_.PairFace > 0)
        ClearPairHighlight();
    // A note left by an earlier bad press is replaced: Wisdom returns to note 11 with its bonus,
    // and the other types count the moves again.
    if (game_.NoteShown == 1) {
        if (type == Wisdom) {
            ShowNotePicture(11);
            setBonusCaption(QStringLiteral(" ") + QString::number(game_.WordBonus));
        } else {
            CountAvailableMoves();
        }
    }
    if (game_.IsTileSelected == 1 && Index == game_.SelectedTile) {
        DrawTile(Index, 0);
        game_.IsTileSelected = 0;
        return;
    }

    const bool free = board_.Grid.isFree(tag.column, tag.row, tag.layer);
    // In Wisdom a free tile becomes the next letter. Example: with 3 letters, entry 0 becomes 4,
    // and the tile goes in entry 4.
    if (type == Wisdom) {
        if (!free) {
            ShowNotePicture(1);
            game_.NoteShown = 1;
        } else if (game_.WordTiles[0] < WordCapacity) { // a full word takes no further letter
            DrawTile(Index, 2);
            ++game_.WordTiles[0];
            game_.WordTiles[game_.WordTiles[0]] = static_cast<std::int16_t>(Index);
            if (face >= 1 && face <= FaceCount)
                screen_.WordCaption += QLatin1Char(FaceLetter[face]);
            mark(WordPart);
        }
        return;
    }
    if (!free) {
        ShowNotePicture(1);
        game_.NoteShown = 1;
        return;
    }
    if (game_.IsTileSelected == 0) {
        DrawTile(Index, 2);
        game_.IsTileSelected = 1;
        game_.SelectedTile = static_cast<std::int16_t>(Index);
        game_.SelectedFace = static_cast<std::int16_t>(face);
        return;
    }
    // Two free tiles of different faces: the selection stays and note 0 shows.
    if (face != game_.SelectedFace) {
        ShowNotePicture(0);
        game_.NoteShown = 1;
        return;
    }
    removePair(Index, tag);
    decideAfterRemoval();
}

// Both tiles' index and grid position are pushed as one undo entry. Both tiles are hidden and
// their grid cells cleared, TilesLeft drops by 2 and the moves are counted again.
void BoardController::removePair(int Index, const TileTag& tag)
{
    // A board holds at most 144 pairs, so the stack never fills; a deeper
    // stack would drop the pair from Undo rather than write past the arrays.
    const bool keep = game_.UndoDepth < UndoCapacity;
    const int depth = keep ? game_.UndoDepth + 1 : game_.UndoDepth;
    if (keep) {
        game_.UndoDepth = static_cast<std::int16_t>(depth);
        game_.UndoTile[depth] = static_cast<std::int16_t>(Index);
        game_.UndoTileX[depth] = static_cast<std::int16_t>(tag.column);
        game_.UndoTileY[depth] = static_cast<std::int16_t>(tag.row);
        game_.UndoTileZ[depth] = static_cast<std::int16_t>(tag.layer);
    }
    PlaySound(QStringLiteral("Pair"));

    const int partner = game_.SelectedTile;
    // The peek panel closes when it shows either of the removed tiles.
    if (screen_.PeekVisible && (screen_.PeekTileTag == Index || screen_.PeekTileTag == partner)) {
        screen_.PeekVisible = false;
        mark(ToolsPart);
    }
    setTileVisible(Index, false);
    DrawTile(partner, 0);
    setTileVisible(partner, false);
    board_.Grid.set(tag.column, tag.row, tag.layer, 0);

    // The partner's position comes from its own tag, so its grid cell is cleared even when the
    // stack was full.
    const TileTag partnerTag = board_.imgTile[partner].tag();
    if (keep) {
        game_.UndoPartner[depth] = static_cast<std::int16_t>(partner);
        game_.UndoPartnerX[depth] = static_cast<std::int16_t>(partnerTag.column);
        game_.UndoPartnerY[depth] = static_cast<std::int16_t>(partnerTag.row);
        game_.UndoPartnerZ[depth] = static_cast<std::int16_t>(partnerTag.layer);
    }
    board_.Grid.set(partnerTag.column, partnerTag.row, partnerTag.layer, 0);

    board_.TilesLeft = static_cast<std::int16_t>(board_.TilesLeft - 2);
    game_.IsTileSelected = 0;
    CountAvailableMoves();

    if (options_.GameType == Finesse) {
        const int bonus = ComboBonus(game_.ComboFaces, tag.face, services_.random);
        if (bonus > 0) {
            setBonusCaption(QStringLiteral("+") + QString::number(bonus));
            ShowNotePicture(7);
        }
        // Example: a combo bonus of 0 adds 2 to the score, and a bonus of 5 adds 7.
        game_.Score = static_cast<std::int16_t>(game_.Score + 2 + bonus);
        showScore();
    }
}

void BoardController::decideAfterRemoval()
{
    // A board with tiles left and no moves offers Mix or ends the game, except in Wisdom; an empty
    // board wins.
    if (game_.MovesAvailable == 0 && board_.TilesLeft > 0 && options_.GameType != Wisdom)
        offerMixOrLose();
    if (board_.TilesLeft != 0)
        return;
    winGame();
}

void BoardController::offerMixOrLose()
{
    if (game_.GameInProgress == 1 && options_.GameType == Agility)
        SetGameTimers(0);
    DisableGameButtons(0);
    screen_.BlackVisible = true;
    mark(PanelsPart);
    // With Mix uses left, the game stays running under the Mix panel. Otherwise it is lost, and
    // the no-moves panel shows.
    if (game_.MixLeft > 0) {
        screen_.NoMovesMixVisible = true;
        return;
    }
    game_.GameInProgress = 0;
    screen_.NoMovesVisible = true;
    pumpEvents();
    services_.records.raiseLost(absoluteLayout());
}

void BoardController::winGame()
{
    if (options_.GameType == Agility) {
        SetGameTimers(0);
        // Agility scores the countdown left at the win.
        game_.Score = game_.AgilityCountdown;
        ShowNotePicture(12);
    }
    game_.GameInProgress = 0;
    DisableGameButtons(0);
    if (options_.GameType == Finesse || options_.GameType == Wisdom) {
        // The end bonus depends on the layout's group and on a random draw.
        const int layoutClass = services_.layouts.GetLayoutGroup(layout_.LayoutNumber);
        const int bonus = options_.GameType == Finesse ? finesseEndBonus(layoutClass, services_.random)
                                                       : wisdomEndBonus(layoutClass, services_.random);
        game_.Score = static_cast<std::int16_t>(game_.Score + bonus);
        showScore();
        setBonusCaption(QString::number(bonus));
        ShowNotePicture(8);
    }
    // A rank above 0 leads to name entry. Otherwise the won panel shows and a history entry is
    // written at once.
    FindHighScoreSlot(game_.Score);
    screen_.BlackVisible = true;
    // The name box is filled with the last name entered in this run.
    screen_.NameText = game_.PlayerName.toLower();
    mark(PanelsPart);
    if (game_.NewScoreRank > 0) {
        ShowNewHighScore();
    } else {
        HideAllTiles();
        DisableGameButtons(0);
        ShowGameWon();
        pumpEvents();
        services_.records.AddHistoryEntry(2, QStringLiteral("-"), QStringLiteral("-"), layout_.LayoutNumber,
                                          game_.Score);
    }
    pumpEvents();
    services_.records.raiseWon(absoluteLayout());
}

// A free tile is drawn in hover look 1. The tile hovered before is put back unless it is the
// selected tile or a word tile. HoverTile changes only when the pointer is over a free tile.
void BoardController::imgTile_MouseMove(int Index)
{
    if (!BoardModel::isTileIndex(Index) || !board_.imgTile[Index].Visible)
        return;
    if ((screen_.PauseTimerOn && options_.GameType == Agility) || game_.PushArmed == 1 || game_.PairFace > 0 ||
        game_.PeekArmed > 0 || screen_.NoteNumber == NoteNoMoves)
        return;

    const bool free = isTileFree(board_, Index);
    const bool hoverIsWordTile = isWordTile(game_.HoverTile);
    const auto putPreviousBack = [&] {
        if (game_.IsTileSelected == 1 && game_.HoverTile == game_.SelectedTile)
            return;
        if (hoverIsWordTile)
            return;
        DrawTile(game_.HoverTile, 0);
    };

    if (!free) {
        putPreviousBack();
        return;
    }
    if (game_.IsTileSelected == 1 && Index == game_.SelectedTile) {
        if (game_.HoverTile != Index)
            putPreviousBack();
        return;
    }
    if (!isWordTile(Index))
        DrawTile(Index, 1);
    if (game_.HoverTile != Index)
        putPreviousBack();
    game_.HoverTile = static_cast<std::int16_t>(Index);
}

void BoardController::picBoard_MouseDown()
{
    HideNote();
    // While Peek or Pair waits for a tile, a press on the board does not count the moves.
    if (game_.PeekArmed == 1 || game_.PairFace > 0)
        return;
    CountAvailableMoves();
}

void BoardController::picBoard_MouseMove()
{
    UnhighlightTile();
}

void BoardController::imgTile_PointerLeft(int Index)
{
    // Only the tile that is the current hover is unhighlighted, and only while it is visible.
    if (Index == game_.HoverTile && BoardModel::isTileIndex(Index) && board_.imgTile[Index].Visible)
        UnhighlightTile();
}

void BoardController::ClearPairHighlight()
{
    // Every visible tile of PairFace is drawn normally again, and then Pair is idle.
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        if (board_.imgTile[i].Visible && board_.imgTile[i].face() == game_.PairFace)
            DrawTile(i, 0);
    game_.PairFace = 0;
}

// The word's caption, tag and colour go back to their empty state, and the bonus note shows the
// current WordBonus.
void BoardController::ResetWord()
{
    screen_.WordTag.clear();
    screen_.WordCaption.clear();
    screen_.WordRed = false;
    mark(WordPart);
    ShowNotePicture(11);
    setBonusCaption(QStringLiteral(" ") + QString::number(game_.WordBonus));
}

} // namespace quilmar
