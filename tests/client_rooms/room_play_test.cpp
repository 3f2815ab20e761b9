// Room play: presses, pairs, the chain bonus, hover, the free-pair count,
// Pair-it shows, the board background, and the win with its report.
#include "room_game_fixture.h"

#include "client/rooms/room_texts.h"
#include "tests/client_support/hand_bytes.h"

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::testing_rooms;

using Strings = std::vector<std::string>;

using RoomPlay = RoomGameFixture;

namespace
{
// A row of three (the middle one, tile 2, held in on both sides) and two free
// tiles apart from it.
std::vector<Slot> rowOfThreeAndTwo()
{
    std::vector<Slot> places = tileRow(3);
    places.push_back({20, 30, 0});
    places.push_back({30, 30, 0});
    return places;
}
} // namespace

TEST_F(RoomPlay, SelectDeselectBlockedAndMismatch)
{
    deal(rowOfThreeAndTwo(), {1, 2, 3, 1, 4});

    game.imgTile_MouseDown(1);
    EXPECT_EQ(state->IsTileSelected, 1);
    EXPECT_EQ(state->SelectedTile, 1);
    EXPECT_EQ(state->SelectedFace, 1);
    EXPECT_EQ(look(1), LookSelected);
    game.imgTile_MouseDown(1); // again: deselected, silently
    EXPECT_EQ(state->IsTileSelected, 0);
    EXPECT_EQ(look(1), LookNormal);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(host.gameLines.empty());

    game.imgTile_MouseDown(1);
    game.imgTile_MouseDown(2); // blocked: the selection stays
    EXPECT_EQ(host.gameLines, Strings{"Tile is blocked"});
    EXPECT_EQ(host.sounds, Strings{"Error"});
    EXPECT_EQ(state->SelectedTile, 1);
    EXPECT_EQ(look(1), LookSelected);

    host.forget();
    game.imgTile_MouseDown(5); // free but another face
    EXPECT_EQ(host.gameLines, Strings{"Pairs don't match"});
    EXPECT_EQ(host.sounds, Strings{"Error"});
    EXPECT_EQ(state->SelectedTile, 1);
    EXPECT_EQ(state->TilesLeft, 5);
}

TEST_F(RoomPlay, AMatchingPairLeavesTheBoard)
{
    deal(spacedTiles(4), {6, 9, 6, 9});
    ASSERT_EQ(state->FreePairs, 2);
    game.imgTile_MouseDown(3);
    game.imgTile_MouseDown(1); // the pressed tile and the selected one go
    EXPECT_EQ(host.sounds, Strings{"Pair"});
    EXPECT_FALSE(state->tile(1).Visible);
    EXPECT_FALSE(state->tile(3).Visible);
    EXPECT_EQ(state->Grid.at(2, 10, 0), 0);
    EXPECT_EQ(state->Grid.at(10, 10, 0), 0);
    EXPECT_EQ(state->TilesLeft, 2);
    EXPECT_EQ(state->IsTileSelected, 0);
    EXPECT_EQ(state->FreePairs, 1);
    EXPECT_EQ(state->lblFree_Pairs, "1");
    EXPECT_EQ(state->GameScore, 10);
    EXPECT_EQ(state->lblScore_Quilmar, "1O");
    EXPECT_TRUE(host.gameLines.empty());
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(RoomPlay, FreePairsCountHalfTheFreeTilesOfEachFace)
{
    struct Case {
        std::vector<int> faces;
        int pairs;
    };
    for (const Case& c : {Case{{1, 1, 1}, 1}, Case{{1, 1, 1, 1}, 2}, Case{{1, 2, 3, 4}, 0}, Case{{5, 5, 7, 7, 7}, 2}}) {
        deal(spacedTiles(static_cast<int>(c.faces.size())), c.faces);
        EXPECT_EQ(state->FreePairs, c.pairs);
        game.NewOrEndGame(1);
    }
    // Blocked tiles do not count: a row of four equal faces has two free ends.
    deal(tileRow(4), {3, 3, 3, 3});
    EXPECT_EQ(state->FreePairs, 1);
    // Nor do tiles under another one.
    game.NewOrEndGame(1);
    deal({{4, 4, 0}, {20, 4, 0}, {4, 4, 1}}, {2, 2, 9});
    EXPECT_EQ(state->FreePairs, 0);
}

TEST_F(RoomPlay, PairChainBonusForTheSameFaceInARow)
{
    struct Draw {
        int face;
        float r;
        int bonus;
    };
    // r = 0 draws a range's low end, r just under 1 its high end.
    const std::vector<Draw> draws = {
        {4, 0.0f, 0}, {4, 0.0f, 4}, {4, 0.99f, 17}, {4, 0.0f, 34}, {4, 0.99f, 40}, // the fifth keeps four in a row
        {8, 0.0f, 0}, {4, 0.0f, 0}, {4, 0.99f, 5},  {8, 0.0f, 0},  {8, 0.0f, 4},
    };
    for (const Draw& d : draws) {
        if (d.bonus != 0)
            random.push(d.r);
        EXPECT_EQ(game.PairChainBonus(d.face), d.bonus) << d.face;
    }
    EXPECT_EQ(state->FaceChain, (std::array<std::int16_t, 5>{0, 8, 8, 4, 4}));
}

TEST_F(RoomPlay, FourPairsOfOneFaceScoreTheChainWithItsLines)
{
    deal(spacedTiles(10), {1, 1, 1, 1, 1, 1, 1, 1, 2, 2});
    for (int pair = 0; pair < 4; ++pair) {
        game.imgTile_MouseDown(2 * pair + 1);
        game.imgTile_MouseDown(2 * pair + 2);
    }
    // Every draw is 0: the low end of each range.
    EXPECT_EQ(host.gameLines,
              (Strings{"(2nd) consecutive pair bonus of 4 points!", "(3rd) consecutive pair bonus of 14 points",
                       "(4th) consecutive pair bonus of 34 points"}));
    EXPECT_EQ(state->GameScore, 10 + 14 + 24 + 44);
    EXPECT_EQ(state->lblScore_Quilmar, "92");
}

TEST_F(RoomPlay, NoFreePairLeftKeepsTheGameRunning)
{
    // Two pairs; once 1-2 go, faces 3 and 4 stand free but differ.
    deal(spacedTiles(4), {1, 1, 3, 4});
    game.imgTile_MouseDown(1);
    game.imgTile_MouseDown(2);
    EXPECT_EQ(host.gameLines, Strings{room_text::NoMovesLeft});
    EXPECT_EQ(host.sounds, (Strings{"Pair", "Error"}));
    EXPECT_EQ(state->GameInProgress, 1);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(RoomPlay, TheLastPairWinsAndReportsTheScoreAndCredits)
{
    struct Case {
        float bonusDraw;
        float creditDraw;
        int experience;
        int bonus;
        int credits;
        int experienceAfter;
        std::string line;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.5f, 10, 45, 3, 5,
         "You have won game earning 45 bonus points and 3 Credits! You also received 1O experience!"},
        {0.99f, 0.09f, 3, 50, 9, 3,
         "You have won game earning 5O bonus points and 9 Credits! You also received 3 experience!"},
        {0.5f, 0.10f, 0, 48, 3, 0, "You have won game earning 48 bonus points and 3 Credits!"},
    };
    for (const Case& c : cases) {
        deal(spacedTiles(4), {2, 2, 2, 2});
        host.credits = 20;
        host.experience = c.experience;
        game.imgTile_MouseDown(1);
        game.imgTile_MouseDown(2);
        random.push(0.0f); // the chain bonus of the second pair: 4
        random.push(c.bonusDraw);
        random.push(c.creditDraw);
        game.imgTile_MouseDown(3);
        game.imgTile_MouseDown(4);

        const int score = 10 + 14 + c.bonus;
        EXPECT_EQ(host.sounds, (Strings{"Pair", "Pair", "GameWon"}));
        EXPECT_EQ(host.gameLines, (Strings{"(2nd) consecutive pair bonus of 4 points!", c.line}));
        EXPECT_EQ(state->GameInProgress, 0);
        EXPECT_EQ(state->GameScore, score);
        EXPECT_EQ(state->lblScore_Quilmar, ZerosAsO(score));
        EXPECT_EQ(host.credits, 20 + c.credits);
        EXPECT_EQ(host.experience, c.experienceAfter);
        EXPECT_EQ(host.experienceShown, 1);
        EXPECT_EQ(state->imgNew_End_Game, GameButtonPicture::NewGame);
        const std::string digits = std::to_string(score);
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0],
                  fixtures::bytes({105, 1}) + std::string(4 - digits.size(), '0') + digits + std::to_string(c.credits));
        host.experienceShown = 0;
    }
}

TEST_F(RoomPlay, HoverLooks)
{
    deal(rowOfThreeAndTwo(), {1, 2, 3, 1, 5});

    game.imgTile_MouseMove(1);
    EXPECT_EQ(look(1), LookHover);
    EXPECT_EQ(state->HoverTile, 1);
    game.imgTile_MouseMove(4);
    EXPECT_EQ(look(1), LookNormal);
    EXPECT_EQ(look(4), LookHover);
    game.imgTile_MouseMove(2); // blocked: the hover goes, HoverTile stays
    EXPECT_EQ(look(4), LookNormal);
    EXPECT_EQ(look(2), LookNormal);
    EXPECT_EQ(state->HoverTile, 4);

    // The selected tile keeps its look under the pointer and after it.
    game.imgTile_MouseDown(4);
    game.imgTile_MouseMove(4);
    EXPECT_EQ(look(4), LookSelected);
    game.imgTile_MouseMove(5);
    EXPECT_EQ(look(5), LookHover);
    EXPECT_EQ(look(4), LookSelected);
    game.imgTile_MouseMove(4); // back on the selected tile: the other hover goes
    EXPECT_EQ(look(5), LookNormal);
    EXPECT_EQ(look(4), LookSelected);
    game.ClearHover();
    EXPECT_EQ(look(4), LookSelected);
    EXPECT_EQ(host.lobbyCursorHidden, 1);

    game.imgTile_MouseDown(4);
    game.imgTile_MouseMove(5);
    game.ClearHover();
    EXPECT_EQ(look(5), LookNormal);
    // Another kind of game leaves the board alone.
    game.imgTile_MouseMove(5);
    state->GameKind = 2;
    game.ClearHover();
    EXPECT_EQ(look(5), LookHover);
    EXPECT_EQ(host.lobbyCursorHidden, 3);
}

// The pointer leaving a tile takes the hover look off it when it is the
// hovered tile, with ClearHoverTile's exceptions; leaving any other tile
// changes nothing, and it never touches the lobby's cursor.
TEST_F(RoomPlay, LeavingTheHoveredTileTakesItsHoverOff)
{
    deal(rowOfThreeAndTwo(), {1, 2, 3, 1, 5});
    game.imgTile_MouseMove(1);
    game.imgTile_PointerLeft(4); // not the hovered tile
    EXPECT_EQ(look(1), LookHover);
    game.imgTile_PointerLeft(1);
    EXPECT_EQ(look(1), LookNormal);
    EXPECT_EQ(state->HoverTile, 1);

    game.imgTile_MouseDown(1); // selected under the pointer: it keeps its look
    game.imgTile_PointerLeft(1);
    EXPECT_EQ(look(1), LookSelected);

    game.imgTile_MouseMove(5);
    state->PairFace = 32000; // Pair-it armed: no look changes
    game.imgTile_PointerLeft(5);
    EXPECT_EQ(look(5), LookHover);
    state->PairFace = 0;
    game.imgTile_PointerLeft(5);
    EXPECT_EQ(look(5), LookNormal);
    EXPECT_EQ(host.lobbyCursorHidden, 0);
}

TEST_F(RoomPlay, PairItShowsEveryVisibleTileOfTheChosenFace)
{
    // Tile 1 lies under tile 5; faces 7 on tiles 1, 3 and 4, tile 4 removed.
    deal({{4, 4, 0}, {12, 4, 0}, {20, 4, 0}, {28, 4, 0}, {4, 4, 1}, {36, 4, 0}}, {7, 8, 7, 7, 8, 9});
    state->tile(4).Visible = false;
    host.credits = 3;
    game.imgTile_MouseDown(2); // selected first: the show takes the selection away
    game.lblPair_it_MouseDown(1);
    EXPECT_EQ(state->PairFace, PairItArmed);
    game.imgTile_MouseMove(3); // armed: no hover look
    EXPECT_EQ(look(3), LookNormal);

    host.forget();
    game.imgTile_MouseDown(1); // covered, chosen all the same
    EXPECT_EQ(state->PairFace, 7);
    EXPECT_EQ(state->IsTileSelected, 0);
    EXPECT_EQ(look(2), LookNormal);
    EXPECT_EQ(look(1), LookSelected);
    EXPECT_EQ(look(3), LookSelected);
    EXPECT_EQ(host.sounds, Strings{"ShowPairs"});
    EXPECT_TRUE(host.gameLines.empty());

    // The next press ends the show and is then an ordinary press.
    host.forget();
    game.imgTile_MouseDown(1);
    EXPECT_EQ(state->PairFace, 0);
    EXPECT_EQ(look(3), LookNormal);
    EXPECT_EQ(host.gameLines, Strings{"Tile is blocked"});
    game.imgTile_MouseDown(3);
    EXPECT_EQ(state->SelectedTile, 3);
    EXPECT_EQ(look(3), LookSelected);
}

TEST_F(RoomPlay, TheBoardBackgroundDropsSelectionAndPairIt)
{
    deal(spacedTiles(4), {1, 1, 2, 2});
    host.credits = 5;
    game.imgTile_MouseMove(3);
    game.imgTile_MouseDown(1);
    game.picQuilmar_Click();
    EXPECT_EQ(state->IsTileSelected, 0);
    EXPECT_EQ(look(1), LookNormal);
    EXPECT_EQ(look(3), LookNormal);

    game.lblPair_it_MouseDown(1);
    game.picQuilmar_Click(); // an armed Pair-it is dropped, not refunded
    EXPECT_EQ(state->PairFace, 0);
    EXPECT_EQ(host.credits, 4);
    game.lblPair_it_MouseDown(1);
    game.imgTile_MouseDown(3);
    game.picQuilmar_Click();
    EXPECT_EQ(state->PairFace, 0);
    EXPECT_EQ(look(3), LookNormal);
    EXPECT_EQ(look(4), LookNormal);
}
