// Dealing a room's level: tags, places, the deal order, the grid, the sheet,
// and levels that do not fit the board.
#include "room_game_fixture.h"

#include "client/rooms/room_level_play.h"
#include "client/rooms/room_texts.h"
#include "common/tile_looks.h"

#include <map>
#include <string>

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::testing_rooms;

using RoomDeal = RoomGameFixture;

// Deals hand-written levels through the fixture's game and checks the resulting board state: tile
// tags and screen places, the shuffled deal order in TileOrder, the grid, the score and free-pair
// labels, and the tile sheet tag. The fixture's random source replays queued draws, so the order
// is known in advance; the full-level and DealtFaces tests use ClockRandom and SeededRandom
// instead. NewOrEndGame(1) alternates between ending and starting a game, so a fresh deal often
// needs two calls. Slots that are empty, off the grid or in levels outside the file are skipped
// without using up an image.
TEST_F(RoomDeal, TagAndPlaceOfADealtTile)
{
    // The shuffle's first swap exchanges entries 1 and 7 (draws 0 and 6.5 / 288);
    // every other draw is 0, swapping entry 1 with itself.
    random.push(0.0f);
    random.push(6.5f / 288.0f);
    random.push(0.0f);
    deal({{5, 12, 3}, {9, 0, 0}});

    const RoomTileImage& seven = state->tile(7);
    // The tag is the image number, column and row as two digits each, then the layer as one digit.
    // Here that is 07, 05, 12 and 3.
    EXPECT_EQ(seven.Tag.text(), "0705123");
    EXPECT_FLOAT_EQ(seven.Left, 124.45f);
    EXPECT_FLOAT_EQ(seven.Top, 321.88f);
    EXPECT_TRUE(seven.Visible);
    // TileOrder is indexed from 1 and holds the swap the two queued draws made, so image 7 serves
    // the first slot.
    EXPECT_EQ(state->TileOrder[1], 7);
    EXPECT_EQ(state->TileOrder[7], 1);
    // The second slot takes entry 2: image 2, a tile of layer 0 whose tag ends in "0".
    EXPECT_EQ(state->tile(2).Tag.text(), "0209000");
    EXPECT_FLOAT_EQ(state->tile(2).Left, 216.41f);
    EXPECT_FLOAT_EQ(state->tile(2).Top, 10.0f);
    EXPECT_EQ(state->Grid.at(5, 12, 3), 1);
    EXPECT_EQ(state->Grid.at(9, 0, 0), 1);
    EXPECT_EQ(state->TilesLeft, 2);
    // The later slot is drawn above the earlier one, whatever image numbers they carry.
    EXPECT_GT(state->tile(2).ZOrder, state->tile(7).ZOrder);
    EXPECT_EQ(state->GameInProgress, 1);
    EXPECT_EQ(state->imgNew_End_Game, GameButtonPicture::EndGame);
    // The score starts at zero and is shown through ZerosAsO, so it reads "O".
    EXPECT_EQ(state->lblScore_Quilmar, "O");
    // Undealt images keep the face the tile set gave them, unplaced and hidden.
    EXPECT_EQ(state->tile(40).Tag.text(), "0400000");
    EXPECT_FALSE(state->tile(40).Visible);
}

TEST_F(RoomDeal, AnAllZeroLevelDealsNothing)
{
    deal({});
    EXPECT_EQ(state->TilesLeft, 0);
    EXPECT_EQ(state->FreePairs, 0);
    EXPECT_EQ(state->lblFree_Pairs, "O");
    EXPECT_EQ(state->lblScore_Quilmar, "O");
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        EXPECT_FALSE(state->tile(i).Visible) << i;
}

TEST_F(RoomDeal, EmptySlotsTakeNoEntryOfTheDealOrder)
{
    // A slot with x = 0 is empty even when its other bytes are not zero. Only the three real slots
    // take entries, so they get images 1, 2 and 3 in order.
    deal({{2, 2, 0}, {0, 7, 7}, {0, 0, 0}, {6, 2, 0}, {0, 1, 1}, {10, 2, 0}});
    EXPECT_EQ(state->TilesLeft, 3);
    EXPECT_EQ(state->tile(1).Tag.text(), "0102020");
    EXPECT_EQ(state->tile(2).Tag.text(), "0206020");
    EXPECT_EQ(state->tile(3).Tag.text(), "0310020");
    EXPECT_FALSE(state->tile(4).Visible);
}

TEST_F(RoomDeal, TwoSlotsAtOnePlaceLieOneOverTheOther)
{
    deal({{4, 4, 1}, {4, 4, 1}});
    EXPECT_TRUE(state->tile(1).Visible);
    EXPECT_TRUE(state->tile(2).Visible);
    EXPECT_EQ(state->tile(1).Left, state->tile(2).Left);
    EXPECT_GT(state->tile(2).ZOrder, state->tile(1).ZOrder);
    // Two tiles at one place still leave a single mark in the grid. The grid is set, not counted,
    // while TilesLeft counts both.
    EXPECT_EQ(state->Grid.at(4, 4, 1), 1);
    EXPECT_EQ(state->TilesLeft, 2);
}

TEST_F(RoomDeal, PlacesOutsideTheGridAreSkippedAndLevelsOutsideTheFileDealNothing)
{
    // Column 39, row 40, layer 10 and the byte 255 would reach outside the
    // grid; they are skipped like empty places.
    deal({{39, 2, 0}, {2, 40, 0}, {2, 2, 10}, {255, 255, 255}, {38, 39, 9}, {1, 0, 0}});
    // Only the last two slots lie inside the grid. {1, 0, 0} counts because its column is not
    // zero, and it becomes image 2.
    EXPECT_EQ(state->TilesLeft, 2);
    EXPECT_EQ(state->tile(1).Tag.text(), "0138399");
    EXPECT_EQ(state->tile(2).Tag.text(), "0201000");
    EXPECT_FALSE(state->tile(3).Visible);

    // None of these level numbers lies inside the layout file. Each one starts a game with no
    // tiles instead of failing.
    for (int level : {0, -1, 3001, 32767}) {
        // The first call ends the game the last loop (or deal) started; the second call below
        // starts the new one.
        game.NewOrEndGame(1); // ends the running game
        writeLevel(state->Layouts, 1, tileRow(4));
        state->CurrentLevel = static_cast<std::int16_t>(level);
        game.NewOrEndGame(1);
        EXPECT_EQ(state->TilesLeft, 0) << level;
        EXPECT_EQ(state->lblFree_Pairs, "O") << level;
        EXPECT_EQ(state->GameInProgress, 1) << level;
    }
}

TEST_F(RoomDeal, AFullLevelShowsEveryFaceEightTimes)
{
    // Real draws replace the fixture's queued ones, so the shuffle really moves the order.
    ClockRandom clock(7);
    RoomGame realGame(*state, host, clock);
    std::vector<Slot> places;
    // 2 layers × 9 rows × 16 columns = 288 places, one for every image.
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 16; ++x)
                places.push_back({2 + 2 * x, 2 + 2 * y, z});
    writeLevel(state->Layouts, Level, places);
    state->CurrentLevel = Level;
    realGame.NewOrEndGame(1);

    EXPECT_EQ(state->TilesLeft, 288);
    std::map<int, int> perFace;
    for (int i = 1; i <= RoomBoardState::TileCount; ++i) {
        EXPECT_TRUE(state->tile(i).Visible);
        ++perFace[state->tile(i).face()];
    }
    // 36 faces × 8 tiles = 288, so every image is used and no face is short.
    EXPECT_EQ(perFace.size(), 36u);
    for (const auto& [face, count] : perFace)
        EXPECT_EQ(count, 8) << face;
    // The shuffle moved the deal order away from 1..288.
    int inPlace = 0;
    for (int k = 1; k <= RoomBoardState::TileCount; ++k)
        inPlace += state->TileOrder[static_cast<std::size_t>(k)] == k ? 1 : 0;
    // An identity order would leave all 288 in place. Fewer than 100 shows the shuffle ran.
    EXPECT_LT(inPlace, 100);
}

TEST_F(RoomDeal, DealtFacesAreTheFacesTheDealPutsOnTheSlots)
{
    // The data generator and the tests foresee a deal with DealtFaces: it
    // must give each slot the face that the room's deal gives it.
    std::vector<Slot> places;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            places.push_back({2 + 2 * x, 2 + 2 * y, 0});
    writeLevel(state->Layouts, Level, places);
    state->CurrentLevel = Level;
    SeededRandom dealt(21);
    RoomGame seededGame(*state, host, dealt);
    seededGame.NewOrEndGame(1);

    SeededRandom foreseen(21);
    const std::vector<int> faces = DealtFaces(static_cast<int>(places.size()), foreseen);
    ASSERT_EQ(faces.size(), places.size());
    for (std::size_t k = 0; k < places.size(); ++k) {
        // Slot k is filled from image TileOrder[k + 1], because the order starts at 1.
        const RoomTileImage& image = state->tile(state->TileOrder[k + 1]);
        EXPECT_EQ(image.Tag.column, places[k].x) << k;
        EXPECT_EQ(image.Tag.row, places[k].y) << k;
        EXPECT_EQ(image.face(), faces[k]) << k;
    }
}

TEST_F(RoomDeal, TheSheetIsLoadedOnlyWhenTheRoomChanges)
{
    // The view loads a sheet when it hears of a change that left a new tag.
    std::string loadedTag;
    int sheetLoads = 0;
    // The listener stands in for the view: it counts a sheet load only when the tag differs from
    // the last one it saw.
    game.setChangeListener([&] {
        if (state->clpTileSetTag != loadedTag) {
            loadedTag = state->clpTileSetTag;
            ++sheetLoads;
        }
    });
    deal(tileRow(2));
    EXPECT_EQ(state->clpTileSetTag, "3");
    EXPECT_EQ(sheetLoads, 1);
    // Ending and restarting in the same room keeps the tag "3", so nothing new is loaded.
    game.NewOrEndGame(1);
    game.NewOrEndGame(1);
    EXPECT_EQ(sheetLoads, 1);
    // The new room only reaches clpTileSetTag at the next deal. That is why the count is checked
    // after the restart.
    state->TileSetRoom = 12;
    game.NewOrEndGame(1);
    game.NewOrEndGame(1);
    EXPECT_EQ(sheetLoads, 2);
    EXPECT_EQ(state->clpTileSetTag, "12");
}

TEST_F(RoomDeal, ADealStartsAFreshGame)
{
    deal(spacedTiles(4), {1, 1, 1, 1});
    // Four free tiles of one face: pressing 1 and 2 takes a pair worth 10 points, and pressing 3
    // leaves it selected.
    game.imgTile_MouseDown(1);
    game.imgTile_MouseDown(2);
    game.imgTile_MouseDown(3);
    ASSERT_EQ(state->GameScore, 10);
    ASSERT_EQ(state->IsTileSelected, 1);
    game.NewOrEndGame(1); // End
    game.NewOrEndGame(1); // New
    EXPECT_EQ(state->GameScore, 0);
    EXPECT_EQ(state->IsTileSelected, 0);
    // The whole face chain must be zeroed along with the score and the selection, or the new game
    // would inherit the old streak.
    EXPECT_EQ(state->FaceChain, (std::array<std::int16_t, 5>{}));
    EXPECT_EQ(state->TilesLeft, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(state->tile(i).Visible);
        EXPECT_EQ(look(i), LookNormal);
    }
}

TEST_F(RoomDeal, SetTilePictureDrawsTheThreeLooksAndNothingElse)
{
    deal(spacedTiles(2));
    const int normal = state->tile(2).PictureCell;
    EXPECT_EQ(normal, tileCell(2, TileLook::Normal));
    game.SetTilePicture(2, LookHover);
    // The three looks lie 36 cells apart, one block per look with the 36 faces in each.
    EXPECT_EQ(state->tile(2).PictureCell, normal + 36);
    game.SetTilePicture(2, LookSelected);
    EXPECT_EQ(state->tile(2).PictureCell, normal + 72);
    // A look outside the three known ones leaves the last picture in place.
    for (int badLook : {-1, 3, 99}) {
        game.SetTilePicture(2, badLook);
        EXPECT_EQ(state->tile(2).PictureCell, normal + 72);
    }
    // Image 0 lies outside the board's 1..288 and must not be redrawn.
    const RoomTileImage scratch = state->tile(0);
    game.SetTilePicture(0, LookSelected);
    EXPECT_EQ(state->tile(0).PictureCell, scratch.PictureCell);
    game.SetTilePicture(289, LookSelected); // outside the images: nothing, no crash
    game.SetTilePicture(-3, LookSelected);
}

TEST_F(RoomDeal, DisableEnableAndClearTheBoard)
{
    deal(spacedTiles(4), {1, 1, 2, 2});
    game.DisableBoard();
    EXPECT_TRUE(game.boardDisabled());
    EXPECT_FALSE(state->tile(1).Enabled);
    // Disabling reaches every image, including those the deal left unused.
    EXPECT_FALSE(state->tile(288).Enabled);
    game.imgTile_MouseDown(1); // a disabled tile takes no press
    EXPECT_EQ(state->IsTileSelected, 0);
    game.EnableBoard();
    EXPECT_FALSE(game.boardDisabled());
    EXPECT_TRUE(state->tile(1).Enabled);

    game.imgTile_MouseDown(1);
    game.imgTile_MouseDown(2);
    // Clearing with a pair taken still hides every tile, resets both labels and turns the button
    // back to New Game.
    game.ClearBoard();
    EXPECT_EQ(state->GameInProgress, 0);
    EXPECT_EQ(state->imgNew_End_Game, GameButtonPicture::NewGame);
    EXPECT_EQ(state->lblScore_Quilmar, "O");
    EXPECT_EQ(state->lblFree_Pairs, "O");
    for (int i = 1; i <= RoomBoardState::TileCount; ++i)
        EXPECT_FALSE(state->tile(i).Visible);
}

TEST(RoomTexts, ZerosShowAsTheLetterO)
{
    EXPECT_EQ(ZerosAsO(0), "O");
    // Each zero digit becomes the letter O, while the other digits stay as they are.
    EXPECT_EQ(ZerosAsO(1050), "1O5O");
    EXPECT_EQ(ZerosAsO("Room 20"), "Room 2O");
}
