// The six tools: Mix and Undo, Pair, Peek and Push (armed here, carried out
// by the next tile press), and Pause with its ten ticks.
#include "board_controller.h"

#include "common/random_range.h"

namespace quilmar
{

namespace
{
constexpr int NoteNothingToUndo = 2;
constexpr int NoteToolWaits = 5;
constexpr std::int16_t PauseTicks = 10;
constexpr int PauseBarStep = 5; // pixels a tick moves the bar down
// A random source that keeps answering the same place would never let a
// position of the Mix find a partner; after this many draws it takes the next one.
constexpr int MixDrawLimit = 64;
} // namespace

void BoardController::toolButton_MouseDown(GameButton button)
{
    switch (button) {
    case GameButton::MixAgility:
    case GameButton::Peek:
        break; // the text note stays
    case GameButton::Pause:
        PlaySound(QStringLiteral("PAUSE"));
        break;
    default:
        HideNote();
        break;
    }
}

void BoardController::toolTwin_Click(GameButton button)
{
    if (button == GameButton::MixAgility || button == GameButton::Pause)
        HideNote();
}

void BoardController::MixTiles()
{
    if (!toolsLive())
        return;
    services_.random.reseed();
    if (game_.MixLeft <= 0)
        return;
    int n = 0;
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        if (board_.imgTile[i].Visible)
            ++n;
    // Faces can only be exchanged between two places: with one tile (or
    // none) there is nothing to mix, and no use is spent.
    if (n < 2)
        return;

    if (options_.GameType == Wisdom) {
        const int letters = std::clamp<int>(game_.WordTiles[0], 0, WordCapacity);
        for (int k = 1; k <= letters; ++k)
            DrawTile(game_.WordTiles[k], 0);
        screen_.WordCaption.clear();
        mark(WordPart);
        game_.WordTiles.fill(0);
    }
    screen_.PeekVisible = false;
    mark(ToolsPart);
    if (game_.PairFace > 0)
        ClearPairHighlight();
    --game_.MixLeft;
    ShowToolLights();
    if (game_.PairTiles[0] >= 1) {
        const int highlighted = std::min<int>(game_.PairTiles[0], PairTilesCapacity);
        for (int k = 1; k <= highlighted; ++k)
            DrawTile(game_.PairTiles[k], 0);
        game_.PairTiles.fill(0);
    }
    game_.VisibleTiles.fill(0);
    DrawTile(game_.SelectedTile, 0);
    game_.IsTileSelected = 0;

    n = 0;
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        if (board_.imgTile[i].Visible)
            game_.VisibleTiles[++n] = static_cast<std::int16_t>(i);
    dealMixedFaces(n);

    CountAvailableMoves();
    UpdateGameButtons();
    // In Wisdom a Mix never ends the game.
    if (game_.MovesAvailable == 0 && options_.GameType != Wisdom)
        offerMixOrLose();
    PlaySound(QStringLiteral("MIX"));
}

void BoardController::dealMixedFaces(int n)
{
    for (int j = 1; j <= n; ++j) {
        int k = RandomRange(services_.random, 1, n);
        for (int draws = 1; k == j && draws < MixDrawLimit; ++draws)
            k = RandomRange(services_.random, 1, n);
        if (k == j)
            k = j % n + 1;
        // The faces change places; each picture moves with its face.
        Tile& a = board_.imgTile[game_.VisibleTiles[j]];
        Tile& b = board_.imgTile[game_.VisibleTiles[k]];
        const int faceA = a.face();
        a.setFace(b.face());
        b.setFace(faceA);
        std::swap(a.PictureCell, b.PictureCell);
        markTile(game_.VisibleTiles[j]);
        markTile(game_.VisibleTiles[k]);
    }
}

void BoardController::imgUndo_MouseUp()
{
    if (!toolsLive() || game_.UndoLeft <= 0)
        return;
    if (game_.UndoDepth <= 0) {
        ShowNotePicture(NoteNothingToUndo);
        game_.NoteShown = 1;
        return;
    }
    const int d = std::min<int>(game_.UndoDepth, UndoCapacity);
    if (game_.PairFace > 0)
        ClearPairHighlight();
    --game_.UndoLeft;
    ShowToolLights();
    PlaySound(QStringLiteral("undo"));
    game_.ComboFaces.fill(0);
    board_.Grid.set(game_.UndoTileX[d], game_.UndoTileY[d], game_.UndoTileZ[d], 1);
    board_.Grid.set(game_.UndoPartnerX[d], game_.UndoPartnerY[d], game_.UndoPartnerZ[d], 1);
    for (const int tile : {game_.UndoTile[d], game_.UndoPartner[d]}) {
        if (!BoardModel::isTileIndex(tile))
            continue;
        DrawTile(tile, 0); // the pair left the board in its hover or selected look
        setTileVisible(tile, true);
    }
    game_.UndoDepth = static_cast<std::int16_t>(d - 1);
    board_.TilesLeft = static_cast<std::int16_t>(board_.TilesLeft + 2);
    DrawTile(game_.SelectedTile, 0);
    game_.IsTileSelected = 0;
    CountAvailableMoves();
    UpdateGameButtons();
}

void BoardController::imgPair_MouseUp()
{
    if (!toolsLive() || game_.PairLeft <= 0)
        return;
    if (game_.PairFace > 0)
        ClearPairHighlight();
    ShowNotePicture(NoteToolWaits);
    DisableGameButtons(0);
    game_.PairFace = PairArmed;
}

void BoardController::imgPeek_MouseUp()
{
    if (!toolsLive() || game_.PeekLeft <= 0)
        return;
    if (game_.PairFace > 0)
        ClearPairHighlight();
    game_.PeekArmed = 1;
    ShowNotePicture(NoteToolWaits);
    DisableGameButtons(0);
}

void BoardController::imgPush_MouseUp()
{
    if (!toolsLive() || game_.PushLeft <= 0)
        return;
    game_.PushArmed = 1; // the Pair highlight stays as it is
    ShowNotePicture(NoteToolWaits);
    DisableGameButtons(0);
}

void BoardController::imgPause_MouseUp()
{
    if (!toolsLive() || game_.PauseLeft <= 0)
        return;
    --game_.PauseLeft;
    ShowToolLights();
    screen_.AgilityTimerOn = false;
    game_.PauseCountdown = PauseTicks;
    screen_.PauseTimerOn = true;
    screen_.PauseBarTop = 0;
    screen_.PauseBarVisible = true;
    mark(TimersPart);
    mark(ToolsPart);
}

void BoardController::tmrPause_Timer()
{
    game_.PauseCountdown = static_cast<std::int16_t>(game_.PauseCountdown - 1);
    screen_.PauseBarTop += PauseBarStep;
    mark(ToolsPart);
    if (game_.PauseCountdown >= 1) {
        PlaySound(QStringLiteral("TIC"));
        return;
    }
    screen_.PauseTimerOn = false;
    screen_.AgilityTimerOn = true;
    screen_.PauseBarVisible = false;
    mark(TimersPart);
    PlaySound(QStringLiteral("UNPAUSE"));
}

void BoardController::picPeek_Click()
{
    HideNote();
    screen_.PeekVisible = false;
    mark(ToolsPart);
}

} // namespace quilmar
