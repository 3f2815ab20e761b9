// The room's tools and the game button: credit checks, charges and their
// reports, the Shuffle of the remaining tiles, the end of a game with its
// report, the board after a room reset, and the controls' descriptions.
#include "room_game_fixture.h"

#include "client/rooms/room_texts.h"
#include "tests/client_support/hand_bytes.h"

#include <algorithm>
#include <map>

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::testing_rooms;
using quilmar::fixtures::bytes;

using Strings = std::vector<std::string>;

using RoomTools = RoomGameFixture;

TEST_F(RoomTools, ShuffleChargesFiveCreditsAndReportsWhatIsLeft)
{
    // Six tiles in three pairs, with exactly the five credits a shuffle costs.
    deal(spacedTiles(6), {1, 1, 2, 2, 3, 3});
    host.credits = 5;
    game.lblShuffle_MouseDown(1);
    EXPECT_EQ(host.credits, 0);
    // The four digits after the two leading bytes carry the credits left after the charge: 5 − 5 =
    // 0 gives "0000". Pair-it sends the same leading bytes.
    EXPECT_EQ(host.sent, std::vector<Message>{bytes({0x6B, 0x01}) + "0000"});
    EXPECT_EQ(host.sounds, Strings{"Shuffle"});

    // Clears the recorded lines, sounds and messages so the next expectations see only the second
    // press.
    host.forget();
    host.credits = 4;
    // Four credits are one short: the press is refused before anything is charged, sent or moved.
    game.lblShuffle_MouseDown(1);
    EXPECT_EQ(host.gameLines, Strings{"5 Credits needed to shuffle tiles"});
    EXPECT_EQ(host.sounds, Strings{"Error"});
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.credits, 4);
}

TEST_F(RoomTools, ShuffleMovesOnlyTheFaces)
{
    ClockRandom clock(11);
    // A second game over the same board state, drawing from its own ClockRandom rather than the
    // fixture's random source.
    RoomGame realGame(*state, host, clock);
    std::vector<Slot> places = tileRow(12, 6);
    // Stacks a copy of each row place on layer 1, so the level holds 24 tiles, which the assert
    // below checks.
    for (const Slot& s : tileRow(12, 6))
        places.push_back({s.x, s.y, 1});
    writeLevel(state->Layouts, Level, places);
    state->CurrentLevel = Level;
    realGame.NewOrEndGame(1);
    // A selection and an armed Pair-it: the shuffle drops both.
    host.credits = 50;
    realGame.imgTile_MouseDown(4);
    realGame.lblPair_it_MouseDown(1); // armed: the shuffle drops it

    // Records how many visible tiles show each face, and each tile's tag text after its first two
    // characters with a visibility mark, so the test can compare faces and places separately.
    auto snapshot = [&] {
        std::map<int, int> perFace;
        std::vector<std::string> places;
        for (int i = 1; i <= RoomBoardState::TileCount; ++i) {
            const RoomTileImage& t = state->tile(i);
            places.push_back(t.Tag.text().substr(2) + (t.Visible ? "v" : "h"));
            if (t.Visible)
                ++perFace[t.face()];
        }
        return std::pair{perFace, places};
    };
    const auto before = snapshot();
    // A copy of the whole grid, checked cell by cell after the shuffle to prove no tile changed
    // place.
    const BoardGrid grid = state->Grid;
    // The faces of the tiles on the board, whichever images the deal chose.
    std::vector<int> onBoard;
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        if (state->tile(i).Visible)
            onBoard.push_back(i);
    ASSERT_EQ(onBoard.size(), 24u);
    std::vector<int> facesBefore;
    for (int i : onBoard)
        facesBefore.push_back(state->tile(i).face());

    realGame.lblShuffle_MouseDown(1);
    // 50 − 1 for arming Pair-it − 5 for the shuffle = 44.
    EXPECT_EQ(host.credits, 44);
    EXPECT_EQ(state->PairFace, 0);
    EXPECT_EQ(state->IsTileSelected, 0);
    const auto after = snapshot();
    EXPECT_EQ(after.first, before.first);   // every face keeps its count
    EXPECT_EQ(after.second, before.second); // every tile its place
    for (int x = BoardGrid::MinColumn; x <= BoardGrid::MaxColumn; ++x)
        for (int y = BoardGrid::MinRow; y <= BoardGrid::MaxRow; ++y)
            for (int z = BoardGrid::MinLayer; z <= BoardGrid::MaxLayer; ++z)
                ASSERT_EQ(state->Grid.at(x, y, z), grid.at(x, y, z));
    std::vector<int> facesAfter;
    for (int i : onBoard) {
        facesAfter.push_back(state->tile(i).face());
        // The shuffled tile is redrawn in its normal look, whose picture cell is its face minus
        // one.
        EXPECT_EQ(state->tile(i).PictureCell, state->tile(i).face() - 1) << i;
    }
    // With this random source the order of faces on the board changes, so the shuffle is seen to
    // have done something.
    EXPECT_NE(facesAfter, facesBefore);
}

TEST_F(RoomTools, ShuffleWithFewerThanTwoTilesChargesNothing)
{
    // With zero or one tile the shuffle is refused with no charge; the game is ended each time so
    // the next deal starts clean.
    for (int tiles : {0, 1}) {
        deal(spacedTiles(tiles));
        host.credits = 9;
        game.lblShuffle_MouseDown(1);
        EXPECT_EQ(host.credits, 9) << tiles;
        EXPECT_TRUE(host.sent.empty()) << tiles;
        EXPECT_EQ(host.gameLines, Strings{room_text::ShuffleTooFewTiles});
        EXPECT_EQ(host.sounds, Strings{"Error"});
        game.NewOrEndGame(1);
    }
    // Two tiles are enough (each exchanges with the other, so they end as they were).
    deal(spacedTiles(2), {4, 9});
    host.credits = 5;
    game.lblShuffle_MouseDown(1);
    EXPECT_EQ(host.credits, 0);
    EXPECT_EQ(host.sounds, Strings{"Shuffle"});
    // Faces 4 and 9 can only swap between the two tiles, so their sum stays 4 + 9 = 13 whichever
    // order results.
    EXPECT_EQ(state->tile(1).face() + state->tile(2).face(), 13);
}

TEST_F(RoomTools, PairItChargesOneCreditWhenArmed)
{
    deal(spacedTiles(4), {1, 1, 2, 2});
    host.credits = 1;
    game.lblPair_it_MouseDown(1);
    EXPECT_EQ(state->PairFace, PairItArmed);
    EXPECT_EQ(host.credits, 0);
    EXPECT_EQ(host.gameLines, Strings{"Click on a tile"});
    // One credit spent leaves 0, sent as "0000"; arming plays no sound.
    EXPECT_EQ(host.sent, std::vector<Message>{bytes({107, 1}) + "0000"});
    EXPECT_TRUE(host.sounds.empty());

    host.forget();
    // The credit check comes before the already-armed check, so with no credit the credit line
    // wins.
    game.lblPair_it_MouseDown(1); // armed, and no credit left: the credit line first
    EXPECT_EQ(host.gameLines, Strings{"You need 1 Credit for Pair-it feature use"});
    EXPECT_EQ(host.sounds, Strings{"Error"});
    EXPECT_TRUE(host.sent.empty());

    host.forget();
    host.credits = 3;
    // With credits again, pressing while armed only reports and charges nothing: credits stay 3.
    game.lblPair_it_MouseDown(1);
    EXPECT_EQ(host.gameLines, Strings{"Already active... Click on a tile to show all pairs of same type"});
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.credits, 3);

    // Pressed while a face is shown: the show ends and it is armed again, for 1 more.
    game.imgTile_MouseDown(3);
    ASSERT_EQ(look(4), LookSelected);
    host.forget();
    // Ends the show, re-arms and charges again: 3 − 1 = 2, sent as "0002".
    game.lblPair_it_MouseDown(1);
    EXPECT_EQ(look(3), LookNormal);
    EXPECT_EQ(look(4), LookNormal);
    EXPECT_EQ(state->PairFace, PairItArmed);
    EXPECT_EQ(host.credits, 2);
    EXPECT_EQ(host.sent, std::vector<Message>{bytes({107, 1}) + "0002"});
}

TEST_F(RoomTools, ToolsWithoutAGameAnswerInTheirOwnOrder)
{
    // No game and no credits: Pair-it speaks of credits, Shuffle of the game.
    host.credits = 0;
    // Pair-it checks credits before the game.
    game.lblPair_it_MouseDown(1);
    // Shuffle checks for a game first, even with no credits.
    game.lblShuffle_MouseDown(1);
    host.credits = 10;
    // Once credits are present, Pair-it reaches its own game check.
    game.lblPair_it_MouseDown(1);
    EXPECT_EQ(host.gameLines,
              (Strings{"You need 1 Credit for Pair-it feature use", "Start New Game to be able to use Shuffle",
                       "Start New Game to be able to use Pair-it"}));
    EXPECT_EQ(host.sounds, (Strings{"Error", "Error", "Error"}));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.credits, 10);
}

TEST_F(RoomTools, RightPressesDescribeTheControls)
{
    // A press with value 2 is treated as a right press: it writes a description to the info lines
    // and never a game line.
    game.lblPair_it_MouseDown(2);
    game.lblShuffle_MouseDown(2);
    EXPECT_EQ(host.infoLines, (Strings{room_text::PairItDescription, room_text::ShuffleDescription}));
    EXPECT_TRUE(host.gameLines.empty());

    struct Case {
        const char* control;
        const char* text;
    };
    const Case cases[] = {
        {"lblFree_Pairs_Icon", "Number of free pairs which can be cleared. This may go up or down depending on how "
                               "you unfold the tiles"},
        {"lblRoom_Clock_S", "Time remaining before room resets with a new level"},
        {"lblStar", "Experience points earned the next time you win this level"},
        {"lblRoom", "Room number"},
        {"lblRoom_Name", "Name of current level being played in this room"},
        {"lblScore_Icon", "Your score for current game"},
    };
    for (const Case& c : cases) {
        host.forget();
        game.roomLabel_MouseDown(c.control, 2);
        // The left press adds no info line, so each control leaves exactly its one description.
        game.roomLabel_MouseDown(c.control, 1); // the left button does nothing
        EXPECT_EQ(host.infoLines, Strings{c.text}) << c.control;
    }
    // A control with no description gets an empty string.
    EXPECT_EQ(RoomControlDescription("imgTile"), "");
}

TEST_F(RoomTools, GameButtonRightPressDescribesWhatALeftPressWouldDo)
{
    game.NewOrEndGame(2);
    deal(spacedTiles(2));
    game.NewOrEndGame(2);
    EXPECT_EQ(host.infoLines, Strings{"End current game"});
    EXPECT_EQ(state->GameInProgress, 1);
    game.NewOrEndGame(1);
    // After the left press ended the game, the description switches to starting one.
    game.NewOrEndGame(2);
    EXPECT_EQ(host.infoLines, (Strings{"End current game", "Start a new game"}));
}

TEST_F(RoomTools, EndGameReportsOnlyAScoreAboveTheListedOne)
{
    struct Case {
        std::optional<int> listed;
        bool reported;
    };
    // Two pairs make a score of 20; only a listed 10 is below it. An equal score, a higher one or
    // no listing at all sends nothing.
    for (const Case& c : {Case{10, true}, Case{20, false}, Case{30, false}, Case{std::nullopt, false}}) {
        deal(spacedTiles(6), {1, 1, 2, 2, 3, 4});
        host.listedScore = c.listed;
        game.imgTile_MouseDown(1);
        game.imgTile_MouseDown(2);
        game.imgTile_MouseDown(3);
        game.imgTile_MouseDown(4);
        ASSERT_EQ(state->GameScore, 20);
        host.forget();
        game.NewOrEndGame(1);
        EXPECT_EQ(state->GameInProgress, 0);
        EXPECT_EQ(state->imgNew_End_Game, GameButtonPicture::NewGame);
        EXPECT_EQ(state->lblScore_Quilmar, "O");
        if (c.reported)
            EXPECT_EQ(host.sent, std::vector<Message>{bytes({106, 1}) + "0020"});
        else
            EXPECT_TRUE(host.sent.empty());
    }
}

TEST_F(RoomTools, AfterARoomResetTheFirstPressEndsTheGameUnreported)
{
    deal(spacedTiles(4), {1, 1, 2, 2});
    host.listedScore = 0;
    game.imgTile_MouseDown(1);
    game.imgTile_MouseDown(2);
    // Stands in the test for a room reset.
    game.DisableBoard();

    // A right press enables the board and describes; the game goes on.
    game.NewOrEndGame(2);
    EXPECT_FALSE(game.boardDisabled());
    EXPECT_EQ(state->GameInProgress, 1);
    EXPECT_EQ(host.infoLines, Strings{"End current game"});

    game.DisableBoard();
    // Only game lines are checked: neither disabled tool writes one.
    game.lblShuffle_MouseDown(1); // a disabled tool takes no press
    game.lblPair_it_MouseDown(2);
    EXPECT_TRUE(host.gameLines.empty());
    // After a reset the left press ends the game and sends nothing, even though the score beats
    // the listed 0.
    game.NewOrEndGame(1);
    EXPECT_EQ(state->GameInProgress, 0);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(game.boardDisabled());

    // With no game running, the first press after a reset deals at once.
    game.DisableBoard();
    // With no game running, the first press after a reset deals a new game and enables the tiles.
    game.NewOrEndGame(1);
    EXPECT_EQ(state->GameInProgress, 1);
    EXPECT_FALSE(game.boardDisabled());
    EXPECT_TRUE(state->tile(1).Enabled);
}
