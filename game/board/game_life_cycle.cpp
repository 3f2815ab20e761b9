// The life of one game: the new deal, Start, End and its question, and the
// one switch of the Agility timers.
#include "board_controller.h"

#include "common/random_range.h"

#include <cmath>

namespace quilmar
{

namespace
{
// A cycling tile set or background names the one the next game loads; after
// the last it starts again at 1.
void advanceCycle(std::int16_t& position, int count)
{
    // Example with count 72: position 72 becomes 73, which is past the count, so it wraps to 1.
    position = static_cast<std::int16_t>(position + 1);
    if (position > count)
        position = 1;
}
} // namespace

// The window loads the named picture when it sees the tile-sheet part marked.
void BoardController::loadTileSheetFile(const QString& relative)
{
    screen_.TileSheetFile = relative;
    mark(TileSheetPart);
}

void BoardController::loadBackgroundFile(const QString& relative)
{
    screen_.BackgroundFile = relative;
    mark(BackgroundPart);
}

void BoardController::loadTileSheet(int number)
{
    loadTileSheetFile(dataFileName(QStringLiteral("TS"), number));
}

void BoardController::loadBackground(int number)
{
    loadBackgroundFile(dataFileName(QStringLiteral("BD"), number));
}

// Every tile from 1 to TileCount is marked, so the window redraws each face that the layouts
// reset.
void BoardController::ResetTileFaces()
{
    services_.layouts.ResetTileFaces(board_);
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        markTile(i);
}

void BoardController::setLayoutCaption(const QString& caption)
{
    screen_.LayoutCaption = caption;
    mark(LayoutCaptionPart);
}

// With PanelResetPending set, it only clears the board back to the Start state and deals nothing;
// Start's own press later calls it without the flag and deals.
void BoardController::StartNewGame()
{
    RandomSource& random = services_.random;
    LayoutBuilder& layouts = services_.layouts;

    random.reseed();
    game_.ComboFaces.fill(0);
    screen_.PeekVisible = false;
    mark(ToolsPart);
    // Every tool of every game type gets ToolUses, so switching the type between games still finds
    // full counters.
    for (std::int16_t GameState::*counter : {&GameState::MixLeft, &GameState::UndoLeft, &GameState::PairLeft,
                                             &GameState::PeekLeft, &GameState::PauseLeft, &GameState::PushLeft})
        game_.*counter = ToolUses;
    board_.NextSlot = 1;
    game_.IsTileSelected = 0;
    board_.Grid.clear();
    game_.UndoTile.fill(0);
    game_.UndoPartner.fill(0);
    game_.UndoDepth = 0;
    // Agility's score is taken from the countdown when the game is won, so it shows no score
    // caption.
    setScoreCaption(options_.GameType == Agility ? QString() : QStringLiteral("Score"));
    game_.Score = 0;
    for (int type = Finesse; type <= Wisdom; ++type)
        for (ToolLight& light : lightsOf(type))
            light.Visible = true;
    mark(LightsPart);
    UpdateGameButtons();
    game_.AgilityCountdown = AgilityStart;
    ShowLEDNumber(game_.AgilityCountdown);
    screen_.PauseBarVisible = false;
    // The word panel and its points belong to the game that made them: a
    // refused word left on show at the end would otherwise be "reset" by the
    // next game's first press, bringing back "LAST WORD SCORED" with old
    // points whatever the new game type.
    screen_.WordCaption.clear();
    screen_.WordTag.clear();
    screen_.WordRed = false;
    mark(WordPart);
    game_.WordTiles.fill(0);
    game_.WordBonus = 0;

    // The flag is consumed here. In Random layout mode, "Random" is shown because the next layout
    // is not chosen until a deal.
    if (game_.PanelResetPending == 1) {
        game_.PanelResetPending = 0;
        screen_.StartVisible = true;
        screen_.EndVisible = false;
        mark(ButtonsPart);
        if (layouts.RandomLayoutMode() > 0) {
            screen_.LayoutCaption = QStringLiteral("Random");
            mark(LayoutCaptionPart);
        }
        return;
    }

    setScoreCaption(QStringLiteral("0"));
    screen_.StartVisible = false;
    screen_.EndVisible = true;
    mark(ButtonsPart);
    game_.GameInProgress = 1;

    // The layout must be chosen before ShuffleTileOrder, which reads its tile count from layout_.
    layouts.chooseLayout(layout_, random);
    if (layouts.RandomLayoutMode() > 0) {
        screen_.LayoutCaption = layouts.LayoutName(absoluteLayout());
        mark(LayoutCaptionPart);
    }

    // Wisdom keeps its letter sheet.
    if (options_.GameType != Wisdom) {
        // When both cycle and random are set, the random sheet is loaded last and overwrites the
        // cycled name, but the cycle still advances.
        if (options_.TileSetCycle > 0) {
            loadTileSheet(options_.TileSetCycle);
            advanceCycle(options_.TileSetCycle, game_.TileSetCount);
        }
        if (options_.TileSetRandom > 0)
            loadTileSheet(RandomRange(random, 1, game_.TileSetCount));
    }
    if (options_.BackgroundCycle > 0) {
        loadBackground(options_.BackgroundCycle);
        advanceCycle(options_.BackgroundCycle, game_.BackgroundCount);
    }
    if (options_.BackgroundRandom > 0)
        loadBackground(RandomRange(random, 1, game_.BackgroundCount));

    // The faces are reset first, then the order is shuffled, and BuildLayout deals the tiles from
    // that order.
    layouts.ResetTileFaces(board_);
    ShuffleTileOrder();
    const bool built = layouts.BuildLayout(board_, layout_);
    // This loop starts at index 0, unlike the others that mark tiles from 1.
    for (int i = 0; i <= BoardModel::TileCount; ++i)
        markTile(i);
    changes_.restack = true;
    // Start's handler checks GameInProgress after this call to learn that the layout was refused.
    if (!built) {
        // A layout that cannot be dealt deals no game: back to no game running.
        game_.GameInProgress = 0;
        screen_.StartVisible = true;
        screen_.EndVisible = false;
        mark(ButtonsPart);
        UpdateGameButtons();
        ShowNotePicture(4);
        return;
    }

    // The "0" set above is replaced by an empty caption in Agility.
    if (options_.GameType == Agility)
        setScoreCaption(QString());
    if (options_.GameType == Wisdom) {
        ShowNotePicture(11);
        setBonusCaption(QStringLiteral(" 0"));
        screen_.BonusVisible = true;
    }
}

// Makes 2 × TileCount swaps, drawing both positions from 1..n, where n is the layout's tile count.
// Positions above n never move, and a swap where a equals b changes nothing.
void BoardController::ShuffleTileOrder()
{
    RandomSource& random = services_.random;
    random.reseed();
    const int n = std::clamp(services_.layouts.layoutTileCount(layout_), 0, BoardModel::TileCount);
    if (n < 1)
        return;
    // a := floor(n x r) + 1 in single precision, kept inside 1..n.
    const auto draw = [&] {
        // Example: n 144 and r 0.5 give floor(72) + 1 = 73. If single-precision rounding makes the
        // product 144, the clamp turns 145 back into 144.
        const float product = static_cast<float>(n) * random.next();
        return std::clamp(static_cast<int>(std::floor(product)) + 1, 1, n);
    };
    for (int swap = 0; swap < 2 * BoardModel::TileCount; ++swap) {
        const int a = draw();
        const int b = draw();
        std::swap(board_.TileOrder[a], board_.TileOrder[b]);
    }
}

// Acts only during a running Agility game. 0 stops both timers. 1 resumes the countdown, or the
// pause timer while the pause bar is shown. Any other value returns without marking anything.
void BoardController::SetGameTimers(int TimersOn)
{
    if (game_.GameInProgress != 1 || options_.GameType != Agility)
        return;
    if (TimersOn == 0) {
        screen_.AgilityTimerOn = false;
        screen_.PauseTimerOn = false;
    } else if (TimersOn == 1) {
        if (!screen_.PauseBarVisible)
            screen_.AgilityTimerOn = true;
        else
            screen_.PauseTimerOn = true;
    } else {
        return;
    }
    mark(TimersPart);
}

void BoardController::imgbutStart_MouseDown()
{
    HideNote();
}

void BoardController::imgbutStart_MouseUp()
{
    // This deals, because the flag was already consumed by the reset that put Start on view.
    StartNewGame();
    if (game_.GameInProgress != 1)
        return; // the layout was refused
    // The dealt tiles are shown only now, and the moves are counted on the board as shown.
    services_.layouts.ShowLayoutTiles(board_, layout_);
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        markTile(i);
    CountAvailableMoves();
    UpdateGameButtons();
    game_.AgilityCountdown = AgilityStart;
    ShowLEDNumber(game_.AgilityCountdown);
    game_.GameInProgress = 1;
    if (options_.GameType == Agility) {
        screen_.AgilityTimerOn = true;
        mark(TimersPart);
    }
}

void BoardController::imgbutEnd_MouseUp()
{
    // While held, End does nothing.
    if (inputHeld_)
        return;
    if (game_.GameInProgress == 1 && options_.GameType == Agility)
        SetGameTimers(0);
    // Every button is covered before the question shows, so nothing under the cover can be
    // pressed.
    DisableGameButtons(0);
    if (game_.GameInProgress == 1) {
        screen_.BlackVisible = true;
        screen_.EndQuestionVisible = true;
        mark(PanelsPart);
        return;
    }
    // End on the board of a lost game clears it.
    screen_.EndQuestionVisible = false;
    mark(PanelsPart);
    UpdateGameButtons();
    HideAllTiles();
    game_.PanelResetPending = 1;
    StartNewGame();
    ShowNotePicture(4);
}

void BoardController::imgEndNO_MouseUp()
{
    // The pending events run first, so the buttons and panels come back in one step afterwards.
    pumpEvents();
    UpdateGameButtons();
    screen_.BlackVisible = false;
    screen_.EndQuestionVisible = false;
    mark(PanelsPart);
    // A No also drops a pending request to open the layouts panel.
    game_.OpenLayoutsAfterEnd = 0;
    if (game_.GameInProgress == 1 && options_.GameType == Agility)
        SetGameTimers(1);
}

void BoardController::imgEndYES_MouseUp()
{
    screen_.BlackVisible = false;
    screen_.EndQuestionVisible = false;
    screen_.BoardVisible = true;
    mark(PanelsPart);
    UpdateGameButtons();
    HideAllTiles();
    pumpEvents();
    // The history entry goes before StartNewGame, which sets Score to 0.
    services_.records.AddHistoryEntry(2, QStringLiteral("-"), QStringLiteral("-"), layout_.LayoutNumber, game_.Score);
    // GameInProgress is cleared before the reset, so the End path inside StartNewGame does not
    // think a game is still running.
    game_.GameInProgress = 0;
    game_.PanelResetPending = 1;
    StartNewGame();
    // The layouts panel opens only after the board has been reset, and only when a callback is
    // set.
    if (game_.OpenLayoutsAfterEnd == 1) {
        if (openLayoutsPanel_)
            openLayoutsPanel_();
        game_.OpenLayoutsAfterEnd = 0;
    }
    ShowNotePicture(4);
}

// picGamePanel(i) is shown for the i equal to the game type.
void BoardController::ShowGamePanel()
{
    screen_.GamePanelShown = options_.GameType;
    mark(GamePanelPart);
}

} // namespace quilmar
