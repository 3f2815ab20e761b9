// The play of a game through the rules alone: presses, pairs, scoring, the
// countdown, the life cycle and the end of a game, with faked services.
#include "board_test_rig.h"

#include "common/tile_looks.h"

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace
{
using B = GameButton;

// Reads which picture cell a tile is drawn with, so a test can tell its normal, hover and selected
// looks apart.
int cellOf(const Rig& rig, int tile)
{
    return rig.board.imgTile[tile].PictureCell;
}
} // namespace

// Each game type gets a fresh rig. MixLeft starts at 0, so the 2 expected after dealing shows that
// the deal sets it rather than keeping it.
TEST(StartGame, DealsAndShowsTheStartOfEachGameType)
{
    for (int type : {1, 2, 3}) {
        Rig rig;
        rig.game.MixLeft = 0;
        rig.deal(spacedRow({1, 1, 2, 2, 3}), type);
        const ScreenState& s = rig.c.screen();
        EXPECT_EQ(rig.game.GameInProgress, 1);
        EXPECT_EQ(rig.game.Score, 0);
        EXPECT_EQ(rig.game.MixLeft, 2);
        EXPECT_EQ(rig.board.TilesLeft, 5);
        EXPECT_FALSE(s.StartVisible);
        EXPECT_TRUE(s.EndVisible);
        EXPECT_FALSE(rig.twin(B::End));
        EXPECT_EQ(s.LedCells, (std::array<int, 4>{8, 6, 1, 1}));
        // Faces 1,1,2,2,3 give two moves: one pair of face 1 and one of face 2; the single 3 has
        // no partner.
        EXPECT_EQ(rig.game.MovesAvailable, 2);
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(rig.board.imgTile[i].Visible);
        // Each game type starts with different parts shown: type 1 a score of "0" and note 6, type
        // 2 the running agility timer and no score, type 3 note 11 and a bonus of " 0".
        switch (type) {
        case 1:
            EXPECT_EQ(s.ScoreCaption, "0");
            EXPECT_EQ(s.NoteNumber, 6);
            EXPECT_TRUE(s.BlueDigitBVisible);
            EXPECT_EQ(s.BlueDigitB, 2);
            EXPECT_FALSE(s.AgilityTimerOn);
            break;
        case 2:
            EXPECT_EQ(s.ScoreCaption, "");
            EXPECT_TRUE(s.AgilityTimerOn);
            break;
        default:
            EXPECT_EQ(s.NoteNumber, 11);
            EXPECT_EQ(s.BonusCaption, " 0");
            EXPECT_TRUE(s.BonusVisible);
            break;
        }
    }
}

TEST(TileClick, SelectDeselectMismatchAndBlocked)
{
    Rig rig;
    // Tiles 1-3 in a row (2 is blocked), tile 4 apart.
    rig.deal({{1, 2, 2, 1}, {2, 4, 2, 1}, {3, 6, 2, 1}, {1, 12, 2, 1}});

    rig.c.imgTile_MouseDown(1);
    EXPECT_EQ(rig.game.IsTileSelected, 1);
    EXPECT_EQ(rig.game.SelectedTile, 1);
    EXPECT_EQ(cellOf(rig, 1), tileCell(1, TileLook::Selected));

    rig.c.imgTile_MouseDown(2); // blocked
    // The blocked press shows note 1 and marks it as short-lived, while the selection stays on
    // tile 1.
    EXPECT_EQ(rig.c.screen().NoteNumber, 1);
    EXPECT_EQ(rig.game.NoteShown, 1);
    EXPECT_EQ(rig.game.SelectedTile, 1);

    rig.c.imgTile_MouseDown(3); // free, another face: note 0, the moves note first comes back
    EXPECT_EQ(rig.c.screen().NoteNumber, 0);
    EXPECT_EQ(rig.game.IsTileSelected, 1);

    // A press on the selected tile undoes the selection and puts back its normal look.
    rig.c.imgTile_MouseDown(1); // the selected tile again
    EXPECT_EQ(rig.game.IsTileSelected, 0);
    EXPECT_EQ(cellOf(rig, 1), tileCell(1, TileLook::Normal));
    EXPECT_EQ(rig.c.screen().NoteNumber, 6) << "the short-lived note gives way to the moves note";
    // None of these presses plays a sound; only a removed pair does, as the next test shows.
    EXPECT_TRUE(rig.sound.played.isEmpty());
}

TEST(TileClick, RemovingAPairKeepsUndoAndRedrawsOnlyThosePartsAndTiles)
{
    Rig rig;
    // spacedRow puts the faces apart on one row; the grid checks below find the first two at x 2
    // and 6.
    rig.deal(spacedRow({4, 4, 7, 7, 7, 7}));
    rig.c.imgTile_MouseDown(1);
    // Throws away the changes from the first press, so the next take holds only those of the pair.
    rig.c.takeChanges();

    rig.c.imgTile_MouseDown(2);
    const ScreenChanges changes = rig.c.takeChanges();
    // The tile pressed second comes first among the redrawn tiles, and nothing else is redrawn or
    // restacked.
    EXPECT_EQ(changes.tiles, (std::vector<std::int16_t>{2, 1}));
    EXPECT_FALSE(changes.restack);
    EXPECT_FALSE(changes.has(PanelsPart));
    EXPECT_FALSE(changes.has(LedPart));

    EXPECT_FALSE(rig.board.imgTile[1].Visible);
    EXPECT_FALSE(rig.board.imgTile[2].Visible);
    EXPECT_EQ(rig.board.Grid.at(2, 2, 1), 0);
    EXPECT_EQ(rig.board.Grid.at(6, 2, 1), 0);
    EXPECT_EQ(rig.board.TilesLeft, 4);
    EXPECT_EQ(rig.game.UndoDepth, 1);
    // The undo record keeps the second press as the tile and the first as its partner, each with
    // its x.
    EXPECT_EQ(rig.game.UndoTile[1], 2);
    EXPECT_EQ(rig.game.UndoTileX[1], 6);
    EXPECT_EQ(rig.game.UndoPartner[1], 1);
    EXPECT_EQ(rig.game.UndoPartnerX[1], 2);
    // Four tiles of face 7 count as 2 moves here, not as the 6 ways of pairing them.
    EXPECT_EQ(rig.game.MovesAvailable, 2);
    // A plain pair scores 2.
    EXPECT_EQ(rig.game.Score, 2);
    EXPECT_EQ(rig.c.screen().ScoreCaption, "2");
    ASSERT_EQ(rig.sound.played.size(), 1);
    EXPECT_TRUE(rig.sound.played[0].endsWith("DATA/FX0002"));
}

TEST(TileClick, SameFaceAgainScoresTheComboWithItsNote)
{
    Rig rig;
    rig.deal(spacedRow({7, 7, 7, 7, 1, 1}));
    // The first pair of face 7 draws nothing from the queue that this value needs; the value is
    // drawn by the repeat of the face.
    rig.random.push(0.999f); // the second pair of face 7 draws 3
    for (int tile : {1, 2})
        rig.c.imgTile_MouseDown(tile);
    EXPECT_EQ(rig.c.screen().NoteNumber, 6) << "a bonus of 0 leaves the moves note";
    for (int tile : {3, 4})
        rig.c.imgTile_MouseDown(tile);
    // Two pairs of 2 each, plus the 3 that the repeated face drew, shown as note 7 with "+3".
    EXPECT_EQ(rig.game.Score, 2 + 2 + 3);
    EXPECT_EQ(rig.c.screen().NoteNumber, 7);
    EXPECT_EQ(rig.c.screen().BonusCaption, "+3");
    EXPECT_TRUE(rig.c.screen().BonusVisible);
}

TEST(TileClick, WinningInFinesseAddsTheEndBonusAndKeepsEveryButtonCovered)
{
    Rig rig;
    // The lowest stored score is 90, so this game's 7 cannot rank: no name is asked, and the
    // history is written at once.
    rig.records.setHighScores(1, 1, {900, 800, 700, 600, 500, 400, 300, 200, 100, 90});
    rig.deal(spacedRow({3, 3}));
    rig.c.imgTile_MouseDown(1);
    rig.random.push(0.0f); // layout 1 is class 0: 5 to 78, low end
    rig.c.imgTile_MouseDown(2);

    const ScreenState& s = rig.c.screen();
    EXPECT_EQ(rig.game.GameInProgress, 0);
    // The pair's 2 plus an end bonus of 5, drawn at the low end of the range.
    EXPECT_EQ(rig.game.Score, 2 + 5);
    EXPECT_EQ(s.ScoreCaption, "7");
    EXPECT_EQ(s.NoteNumber, 8);
    EXPECT_EQ(s.BonusCaption, "5");
    EXPECT_TRUE(s.BlackVisible);
    EXPECT_TRUE(s.GameWonVisible);
    EXPECT_TRUE(s.CongratsVisible);
    EXPECT_EQ(s.PhotoFile, "\\PHOT\\PH0001");
    // End stays in Start's place and stays covered: it cannot lose the game's records.
    EXPECT_TRUE(s.EndVisible);
    EXPECT_TRUE(rig.twin(B::End));
    EXPECT_TRUE(rig.twin(B::Menu));
    EXPECT_TRUE(rig.twin(B::Layout));
    EXPECT_EQ(rig.records.Won[1], 1);
    // The won game is counted and saved once.
    EXPECT_EQ(rig.records.saves, 1);
    ASSERT_EQ(rig.records.history.size(), 1u);
    EXPECT_EQ(rig.records.history[0].kind, 2);
    EXPECT_EQ(rig.records.history[0].score, 7);
    EXPECT_EQ(rig.pump.calls, 2);
    EXPECT_TRUE(rig.sound.played.last().endsWith("FX0007"));

    // Closing the congratulations panel uncovers Start, which shows note 4.
    rig.c.imgCongratsOK_MouseUp();
    EXPECT_FALSE(rig.c.screen().BlackVisible);
    EXPECT_TRUE(rig.c.screen().StartVisible);
    EXPECT_FALSE(rig.twin(B::Start));
    EXPECT_EQ(rig.c.screen().NoteNumber, 4);
}

TEST(TileClick, AWinThatRanksAsksForTheNameAndWritesHistoryThere)
{
    Rig rig;
    rig.game.PlayerName = QStringLiteral("Ann");
    // Game type 2 runs the agility countdown; 25 ticks pass before the winning pair.
    rig.deal(spacedRow({3, 3}), 2);
    for (int tick = 0; tick < 25; ++tick)
        rig.c.tmrAgility_Timer();
    rig.c.imgTile_MouseDown(1);
    rig.c.imgTile_MouseDown(2);

    // 7475 is 7500 less the 25 ticks run above.
    EXPECT_EQ(rig.game.Score, 7475);
    EXPECT_EQ(rig.c.screen().NoteNumber, 12);
    EXPECT_FALSE(rig.c.screen().AgilityTimerOn);
    // The high-score table is empty, so the score ranks first and the name panel opens.
    EXPECT_EQ(rig.game.NewScoreRank, 1);
    EXPECT_TRUE(rig.c.screen().NewHighVisible);
    // The name offered in the panel is the stored one, in lower case.
    EXPECT_EQ(rig.c.screen().NameText, "ann");
    EXPECT_TRUE(rig.twin(B::End));
    // History waits for the name, while the win itself is already counted.
    EXPECT_TRUE(rig.records.history.empty());
    EXPECT_EQ(rig.records.Won[1], 1);

    // The spaces around the typed name are dropped and it is stored in lower case, as "bob".
    rig.c.txtName_Change(QStringLiteral("  Bob  "));
    rig.c.imgNewHighOK_MouseUp();
    EXPECT_EQ(rig.game.PlayerName, "bob");
    ASSERT_EQ(rig.records.history.size(), 1u);
    // A ranked entry is written with kind 3 and its rank as text.
    EXPECT_EQ(rig.records.history[0].kind, 3);
    EXPECT_EQ(rig.records.history[0].rankText, "1");
    EXPECT_EQ(rig.records.highScore(2, 1, 1), 7475);
    EXPECT_FALSE(rig.c.screen().BlackVisible);
    EXPECT_TRUE(rig.c.screen().StartVisible);
}

TEST(TileClick, NoPairLeftOffersMixOrLosesTheGame)
{
    // With one mix left the player is offered a mix; with none left the game is lost.
    for (std::int16_t mixLeft : {1, 0}) {
        Rig rig;
        // After the 5s are taken, the 1 and the 2 have no partner, so no move is left.
        rig.deal(spacedRow({5, 5, 1, 2}), 2);
        rig.game.MixLeft = mixLeft;
        rig.c.imgTile_MouseDown(1);
        rig.c.imgTile_MouseDown(2);
        const ScreenState& s = rig.c.screen();
        EXPECT_TRUE(s.BlackVisible);
        EXPECT_FALSE(s.AgilityTimerOn);
        EXPECT_TRUE(rig.twin(B::End));
        EXPECT_EQ(s.NoMovesMixVisible, mixLeft > 0);
        EXPECT_EQ(s.NoMovesVisible, mixLeft == 0);
        EXPECT_EQ(rig.game.GameInProgress, mixLeft > 0 ? 1 : 0);
        // A loss is counted only when no mix is left.
        EXPECT_EQ(rig.records.Lost[1], mixLeft > 0 ? 0 : 1);
        if (mixLeft > 0) {
            rig.c.imgNoMovesMixOK_MouseUp();
            EXPECT_TRUE(rig.c.screen().AgilityTimerOn);
            EXPECT_FALSE(rig.twin(B::MixAgility));
        } else {
            // Game over: the board stays with End usable, which clears it.
            rig.records.setHighScores(2, 1, {9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000, 9000});
            rig.c.imgNoMovesOK_MouseUp();
            EXPECT_EQ(rig.c.screen().NoteNumber, 3);
            EXPECT_FALSE(rig.twin(B::End));
            EXPECT_TRUE(rig.twin(B::Menu));
            rig.c.imgTile_MouseDown(3); // ignored while "GAME OVER" shows
            EXPECT_EQ(rig.game.IsTileSelected, 0);
            // End clears the board and brings back Start.
            rig.c.imgbutEnd_MouseUp();
            EXPECT_TRUE(rig.c.screen().StartVisible);
            EXPECT_FALSE(rig.board.imgTile[3].Visible);
            EXPECT_EQ(rig.c.screen().NoteNumber, 4);
        }
    }
}

TEST(EndQuestion, NoResumesAndYesRecordsAndResets)
{
    Rig rig;
    int layoutsOpened = 0;
    // Counts how many times the controller asks for the layouts panel.
    rig.c.setOpenLayoutsPanel([&] { ++layoutsOpened; });
    rig.deal(spacedRow({1, 1, 2, 2}), 2);
    rig.c.imgbutEnd_MouseUp();
    EXPECT_FALSE(rig.c.screen().AgilityTimerOn);
    EXPECT_TRUE(rig.c.screen().EndQuestionVisible);
    EXPECT_TRUE(rig.c.screen().BlackVisible);
    EXPECT_TRUE(rig.twin(B::End));

    rig.c.imgEndNO_MouseUp();
    // Answering no restarts the countdown and uncovers the board and End.
    EXPECT_TRUE(rig.c.screen().AgilityTimerOn);
    EXPECT_FALSE(rig.c.screen().BlackVisible);
    EXPECT_FALSE(rig.twin(B::End));
    EXPECT_EQ(rig.pump.calls, 1);

    rig.game.Score = 40;
    // The score and the flag are set so the ending can be seen to record 40 and to open the
    // layouts panel once.
    rig.game.OpenLayoutsAfterEnd = 1;
    rig.c.imgbutEnd_MouseUp();
    rig.c.imgEndYES_MouseUp();
    EXPECT_EQ(rig.game.GameInProgress, 0);
    EXPECT_FALSE(rig.c.screen().AgilityTimerOn);
    EXPECT_TRUE(rig.c.screen().StartVisible);
    EXPECT_EQ(rig.c.screen().NoteNumber, 4);
    EXPECT_EQ(layoutsOpened, 1);
    EXPECT_EQ(rig.game.OpenLayoutsAfterEnd, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(rig.board.imgTile[i].Visible);
    ASSERT_EQ(rig.records.history.size(), 1u);
    // A game ended by the question is recorded with "-" as its name.
    EXPECT_EQ(rig.records.history[0].name, "-");
    EXPECT_EQ(rig.records.history[0].score, 40);
}

TEST(Countdown, TicksDownToZeroAndStaysThere)
{
    Rig rig;
    rig.deal(spacedRow({1, 1}), 2);
    // 7500 ticks bring the countdown to zero.
    for (int tick = 0; tick < 7500; ++tick)
        rig.c.tmrAgility_Timer();
    EXPECT_EQ(rig.game.AgilityCountdown, 0);
    EXPECT_EQ(rig.c.screen().LedCells, (std::array<int, 4>{0, 0, 0, 1}));
    // One tick more leaves it at zero rather than going below.
    rig.c.tmrAgility_Timer();
    EXPECT_EQ(rig.game.AgilityCountdown, 0);
}

TEST(GameTimers, OnlyARunningAgilityGameSwitches)
{
    struct Case {
        int gameType;
        std::int16_t running;
        int on;
        bool agility, pause;
    };
    // Only type 2, running, with on equal to 1 starts the agility timer; 0, another game type, a
    // stopped game, or the value 7 leave both timers off.
    for (const Case& c : {Case{2, 1, 1, true, false}, Case{2, 1, 0, false, false}, Case{1, 1, 1, false, false},
                          Case{2, 0, 1, false, false}, Case{2, 1, 7, false, false}}) {
        Rig rig;
        rig.options.GameType = static_cast<std::int16_t>(c.gameType);
        rig.game.GameInProgress = c.running;
        rig.c.SetGameTimers(c.on);
        EXPECT_EQ(rig.c.screen().AgilityTimerOn, c.agility);
        EXPECT_EQ(rig.c.screen().PauseTimerOn, c.pause);
    }
}

TEST(NewDeal, ShuffleMovesOnlyTheLayoutsEntries)
{
    Rig rig;
    rig.layouts.setTiles(spacedRow({1, 2, 3, 4, 5, 6, 7, 8}));
    // (i*37)%101 over 101 spreads the values over [0,1); i = 1 gives 37/101.
    for (int i = 0; i < 2 * 576; ++i)
        rig.random.push(static_cast<float>((i * 37) % 101) / 101.0f);
    rig.c.ResetTileFaces();
    rig.c.ShuffleTileOrder();
    // The shuffle uses up every value that was pushed.
    EXPECT_EQ(rig.random.drawn(), 2 * 576);
    std::vector<int> firstEight(rig.board.TileOrder.begin() + 1, rig.board.TileOrder.begin() + 9);
    std::sort(firstEight.begin(), firstEight.end());
    EXPECT_EQ(firstEight, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Entries past the layout's eight tiles keep their own index.
    for (int i = 9; i <= 288; ++i)
        EXPECT_EQ(rig.board.TileOrder[i], i);
}

TEST(NewDeal, TileSetAndBackgroundCycleAndWisdomKeepsItsSheet)
{
    Rig rig;
    rig.options.TileSetCycle = 72;
    rig.options.BackgroundCycle = 5;
    rig.deal(spacedRow({1, 1}), 1);
    // Cycle 72 loads sheet TS0072, then wraps the cycle to 1; the background loads BD0005 and
    // moves to 6.
    EXPECT_EQ(rig.c.screen().TileSheetFile, "\\DATA\\TS0072");
    EXPECT_EQ(rig.options.TileSetCycle, 1);
    EXPECT_EQ(rig.c.screen().BackgroundFile, "\\DATA\\BD0005");
    EXPECT_EQ(rig.options.BackgroundCycle, 6);

    Rig wisdom;
    wisdom.options.TileSetCycle = 3;
    wisdom.options.BackgroundCycle = 5;
    // Game type 3 loads no tile sheet and keeps the tile cycle, but the background still advances.
    wisdom.deal(spacedRow({1, 1}), 3);
    EXPECT_EQ(wisdom.options.TileSetCycle, 3);
    EXPECT_TRUE(wisdom.c.screen().TileSheetFile.isEmpty());
    EXPECT_EQ(wisdom.options.BackgroundCycle, 6);
}

TEST(NewDeal, ARefusedLayoutDealsNoGame)
{
    // A builder whose BuildLayout always refuses; ShowLayoutTiles fails the test if it is ever
    // reached.
    class Refusing final : public LayoutBuilder
    {
      public:
        int RandomLayoutMode() const override { return 0; }
        void chooseLayout(CurrentLayout&, RandomSource&) override {}
        QString LayoutName(int) const override { return {}; }
        int GetLayoutGroup(int) const override { return 0; }
        int layoutTileCount(const CurrentLayout&) const override { return 72; }
        void ResetTileFaces(BoardModel&) override {}
        bool BuildLayout(BoardModel&, const CurrentLayout&) override { return false; }
        void ShowLayoutTiles(BoardModel&, const CurrentLayout&) override { ADD_FAILURE() << "nothing to show"; }
    } refusing;
    Fakes fakes;
    BoardModel board;
    GameState game;
    Options options;
    CurrentLayout layout;
    BoardController c(
        board, game, options, layout,
        BoardServices{fakes.random, fakes.sound, fakes.pump, ProgramFolder("/p"), fakes.records, refusing});
    // Start with a refused layout leaves Start shown, End hidden and the timer off.
    c.imgbutStart_MouseUp();
    EXPECT_EQ(game.GameInProgress, 0);
    EXPECT_TRUE(c.screen().StartVisible);
    EXPECT_FALSE(c.screen().EndVisible);
    EXPECT_FALSE(c.screen().AgilityTimerOn);
}

TEST(Hover, DrawsTheFreeTileUnderTheMouseAndPutsThePreviousBack)
{
    Rig rig;
    rig.deal({{1, 2, 2, 1}, {2, 4, 2, 1}, {3, 6, 2, 1}, {4, 12, 2, 1}});
    rig.c.imgTile_MouseMove(1);
    // A free tile under the mouse takes its hover look and becomes HoverTile.
    EXPECT_EQ(cellOf(rig, 1), tileCell(1, TileLook::Hover));
    EXPECT_EQ(rig.game.HoverTile, 1);
    rig.c.imgTile_MouseMove(2); // blocked: only the previous goes back
    EXPECT_EQ(cellOf(rig, 1), tileCell(1, TileLook::Normal));
    EXPECT_EQ(cellOf(rig, 2), tileCell(2, TileLook::Normal));
    EXPECT_EQ(rig.game.HoverTile, 1);
    rig.c.imgTile_MouseMove(4);
    rig.c.imgTile_MouseDown(4); // the hovered tile selected keeps its selected look
    // Moving onto the empty board does not take the selected look away.
    rig.c.picBoard_MouseMove();
    EXPECT_EQ(cellOf(rig, 4), tileCell(4, TileLook::Selected));
    rig.c.imgTile_MouseMove(3);
    EXPECT_EQ(cellOf(rig, 3), tileCell(3, TileLook::Hover));
    EXPECT_EQ(cellOf(rig, 4), tileCell(4, TileLook::Selected));
    rig.c.picBoard_MouseMove();
    // Leaving tile 3 for the board puts its normal look back.
    EXPECT_EQ(cellOf(rig, 3), tileCell(3, TileLook::Normal));
}

TEST(Notes, NotesBelowThreeMarkTheShortLivedNote)
{
    Rig rig;
    // Note 2 is below three, so it is marked as short-lived.
    rig.c.ShowNotePicture(2);
    EXPECT_EQ(rig.game.NoteShown, 1);
    rig.game.NoteShown = 0;
    rig.c.ShowNotePicture(3);
    EXPECT_EQ(rig.game.NoteShown, 0);
    rig.c.ShowNotePicture(7);
    // Note 7 shows the bonus caption and hides the blue digit; note 6 hides the bonus again.
    EXPECT_TRUE(rig.c.screen().BonusVisible);
    EXPECT_FALSE(rig.c.screen().BlueDigitBVisible);
    rig.c.ShowNotePicture(6);
    EXPECT_FALSE(rig.c.screen().BonusVisible);
    rig.c.ShowNotePicture(13); // no such note
    EXPECT_EQ(rig.c.screen().NoteNumber, 6);

    rig.c.ShowNote(QStringLiteral("You must end your current game before changing game types"));
    EXPECT_TRUE(rig.c.screen().TextNoteVisible);
    rig.c.imgTile_MouseDown(1); // hidden tile: nothing happens
    EXPECT_TRUE(rig.c.screen().TextNoteVisible);
    // A press on the board clears the text note.
    rig.c.picBoard_MouseDown();
    EXPECT_FALSE(rig.c.screen().TextNoteVisible);
}

TEST(NameEntry, ASecondOkWhileEventsRunEntersTheScoreOnce)
{
    // Pending events run while the name panel is still up: the player's
    // second click on OK arrives there.
    struct ReentrantPump final : EventPump {
        std::function<void()> during;
        // exchange empties the action before calling it, so a nested run cannot call it a second
        // time.
        void run() override
        {
            if (during)
                std::exchange(during, nullptr)();
        }
    } pump;
    Fakes fakes;
    BoardModel board;
    GameState game;
    Options options;
    CurrentLayout layout;
    fakes.layouts.setTiles(spacedRow({3, 3}));
    BoardController c(
        board, game, options, layout,
        BoardServices{fakes.random, fakes.sound, pump, ProgramFolder("/p"), fakes.records, fakes.layouts});
    c.imgbutStart_MouseUp();
    c.imgTile_MouseDown(1);
    c.imgTile_MouseDown(2);
    ASSERT_TRUE(c.screen().NewHighVisible);

    c.txtName_Change(QStringLiteral("eve"));
    // The second OK arrives while the first one is running the pump.
    pump.during = [&] { c.imgNewHighOK_MouseUp(); };
    c.imgNewHighOK_MouseUp();
    EXPECT_EQ(fakes.records.history.size(), 1u);
    EXPECT_EQ(fakes.records.highScore(1, 1, 1), 7);
    EXPECT_EQ(fakes.records.highScore(1, 1, 2), 0) << "entered once, not pushed down by a second copy";
}
