// The room view offscreen, driven through the window at positions: the game
// button deals, tiles stand at their rounded places and the topmost one
// under the pointer takes the press, looks follow the rules, the labels
// describe themselves, and a disabled board hands presses to the background.
#include "room_game_fakes.h"

#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_careful_play.h"
#include "client/rooms/room_texts.h"
#include "client/rooms/room_view_layout.h"
#include "client/rooms/ui/room_art.h"
#include "client/rooms/ui/room_view.h"
#include "common/random_range.h"
#include "common/tile_looks.h"
#include "tests/support/scripted_random.h"
#include "tests/support/window_pointer.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::testing_rooms;
using quilmar::test::WindowPointer;

using Strings = std::vector<std::string>;

class RoomViewTest : public testing::Test
{
  protected:
    static constexpr int Level = 9;

    void SetUp() override
    {
        state->TileSetRoom = 4;
        view = std::make_unique<RoomView>(game, ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR)),
                                          RoomViewPictures{drawNewGamePicture(), drawEndGamePicture()});
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Deals the places through the game button; with every draw 0 image k
    // takes the k-th place with face ((k - 1) mod 36) + 1, unless `faces`
    // replace them.
    void deal(const std::vector<Slot>& places, const std::vector<int>& faces = {})
    {
        writeLevel(state->Layouts, Level, places);
        state->CurrentLevel = Level;
        pointer().click(view->imgNew_End_Game);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            state->tile(static_cast<int>(i) + 1).Tag.face = faces[i];
            game.SetTilePicture(static_cast<int>(i) + 1, LookNormal);
        }
        host.forget();
    }
    void pressTile(int tile, QPoint within = {30, 30}, Qt::MouseButton button = Qt::LeftButton)
    {
        pointer().press(view->imgTile[static_cast<std::size_t>(tile)]->geometry().topLeft() + within, button);
        pointer().release(view->imgTile[static_cast<std::size_t>(tile)]->geometry().topLeft() + within, button);
    }
    // The view is the top-level window: its positions are the window's.
    WindowPointer pointer() const { return WindowPointer(view.get()); }
    QImage shown(int tile) { return view->imgTile[static_cast<std::size_t>(tile)]->pixmap().toImage(); }
    QImage cell(int face, TileLook look) { return view->clpTileSet().cell(tileCell(face, look)).toImage(); }

    std::unique_ptr<RoomBoardState> state = std::make_unique<RoomBoardState>();
    RecordingRoomHost host;
    ScriptedRandom random;
    RoomGame game{*state, host, random};
    std::unique_ptr<RoomView> view;
};

TEST_F(RoomViewTest, TheGameButtonDealsTilesAtTheirRoundedPlaces)
{
    EXPECT_EQ(view->size(), QSize(792, 602));
    EXPECT_EQ(view->imgNew_End_Game->pixmap().toImage(), drawNewGamePicture().toImage());
    // Face 1 at column 5, row 12, layer 3: left 124.45, top 321.88.
    deal({{5, 12, 3}, {20, 2, 0}});
    EXPECT_EQ(view->imgTile[1]->geometry(), QRect(124, 322, 60, 60));
    EXPECT_EQ(view->imgTile[2]->geometry(), QRect(519, 65, 60, 60)); // 518.8, 64.98
    EXPECT_TRUE(view->imgTile[1]->isVisible());
    EXPECT_FALSE(view->imgTile[3]->isVisible());
    EXPECT_FALSE(view->imgTile[0]->isVisible());
    EXPECT_EQ(shown(1), cell(1, TileLook::Normal));
    EXPECT_EQ(view->imgNew_End_Game->pixmap().toImage(), drawEndGamePicture().toImage());
    EXPECT_EQ(view->lblScore_Quilmar->caption(), "O");
    EXPECT_EQ(view->lblFree_Pairs->caption(), "O");
    EXPECT_EQ(state->GameInProgress, 1);
}

TEST_F(RoomViewTest, TheTopmostTileUnderThePointerTakesThePress)
{
    // Tile 2 lies on layer 1 over the right half of tile 1; tile 3 stands alone.
    deal({{10, 10, 0}, {11, 10, 1}, {30, 10, 0}}, {5, 6, 5});
    const QRect lower = view->imgTile[1]->geometry();
    const QRect upper = view->imgTile[2]->geometry();
    ASSERT_TRUE(lower.intersects(upper));

    // Where both lie, the upper one takes it (it is free: selected).
    pointer().press(upper.center());
    pointer().release(upper.center());
    EXPECT_EQ(state->SelectedTile, 2);
    EXPECT_EQ(shown(2), cell(6, TileLook::Selected));

    // The lower one's uncovered edge reaches the lower one, which is blocked.
    const QPoint edge(lower.left() + 3, lower.bottom() - 3);
    ASSERT_FALSE(upper.contains(edge));
    pointer().press(edge);
    pointer().release(edge);
    EXPECT_EQ(host.gameLines, Strings{"Tile is blocked"});
    EXPECT_EQ(host.sounds, Strings{"Error"});
    EXPECT_EQ(state->SelectedTile, 2);
}

TEST_F(RoomViewTest, ALaterTilesTransparentMarginLetsThePointerThroughToTheTileBeneath)
{
    // The tile picture fills the lower left of its cell: a tile dealt later
    // lies over its neighbour's edge with the transparent rest of its cell.
    struct Case {
        const char* what;
        std::vector<Slot> places; // tile 1, then tile 2 over it
        QPoint (*edgeOfTileOne)(QRect);
    };
    const std::vector<Case> cases = {
        {"right margin over the left edge of the tile to the right",
         {{12, 10, 0}, {10, 10, 0}},
         [](QRect one) { return QPoint(one.left() + 2, one.center().y() + 5); }},
        {"top margin over the bottom edge of the tile above",
         {{10, 10, 0}, {10, 12, 0}},
         [](QRect one) { return QPoint(one.center().x() - 5, one.bottom() - 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (state->GameInProgress)
            pointer().click(view->imgNew_End_Game); // End
        deal(c.places, {5, 6});
        const QRect one = view->imgTile[1]->geometry();
        const QRect two = view->imgTile[2]->geometry();
        const QPoint edge = c.edgeOfTileOne(one);
        ASSERT_TRUE(two.contains(edge));
        ASSERT_EQ(shown(2).pixelColor(edge - two.topLeft()).alpha(), 0);
        ASSERT_GT(shown(1).pixelColor(edge - one.topLeft()).alpha(), 0);

        pointer().moveTo(edge);
        EXPECT_EQ(shown(1), cell(5, TileLook::Hover));
        EXPECT_EQ(shown(2), cell(6, TileLook::Normal));
        pointer().press(edge);
        pointer().release(edge);
        EXPECT_EQ(state->SelectedTile, 1);
        EXPECT_EQ(shown(1), cell(5, TileLook::Selected));
        // Where tile 2's picture is, tile 2 takes the press.
        pointer().press(two.center());
        pointer().release(two.center());
        EXPECT_EQ(host.gameLines, Strings{"Pairs don't match"});
        host.forget();
    }
}

TEST_F(RoomViewTest, APairLeavesTheWindowAndTheCaptionsFollow)
{
    deal(spacedTiles(4), {3, 3, 8, 8});
    pressTile(1, {20, 40}, Qt::RightButton); // a right press plays too
    pressTile(2);
    EXPECT_FALSE(view->imgTile[1]->isVisible());
    EXPECT_FALSE(view->imgTile[2]->isVisible());
    EXPECT_EQ(view->lblScore_Quilmar->caption(), "1O");
    EXPECT_EQ(view->lblFree_Pairs->caption(), "1");
    EXPECT_EQ(host.sounds, Strings{"Pair"});
    // The press where a tile was now reaches the board background.
    const QPoint where = view->imgTile[1]->geometry().center();
    pressTile(3);
    pointer().press(where);
    pointer().release(where);
    EXPECT_EQ(state->IsTileSelected, 0);
    EXPECT_EQ(shown(3), cell(8, TileLook::Normal));
}

TEST_F(RoomViewTest, ThePointerHoversFreeTilesAndTheBackgroundClearsIt)
{
    deal(spacedTiles(2), {4, 9});
    pointer().moveTo(view->imgTile[1]->geometry().center());
    EXPECT_EQ(shown(1), cell(4, TileLook::Hover));
    pointer().moveTo(view->imgTile[2]->geometry().center());
    EXPECT_EQ(shown(1), cell(4, TileLook::Normal));
    EXPECT_EQ(shown(2), cell(9, TileLook::Hover));
    pointer().moveTo(QPoint(700, 400));
    EXPECT_EQ(shown(2), cell(9, TileLook::Normal));
    EXPECT_GE(host.lobbyCursorHidden, 1);
}

// The hover look belongs to the tile under the pointer: it goes wherever the
// pointer goes next, also onto the Pair-it button, whose moves call nothing,
// and off the window, where no move reaches the view at all.
TEST_F(RoomViewTest, TheHoverLookGoesWheneverThePointerLeavesItsTile)
{
    deal(spacedTiles(3), {4, 9, 4});
    const QPoint tile = view->imgTile[1]->geometry().center();
    struct Case {
        const char* where;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the board beside the tile", [&] { pointer().moveTo(QPoint(700, 400)); }},
        {"another tile", [&] { pointer().moveOnto(view->imgTile[2]); }},
        {"the Pair-it button", [&] { pointer().moveOnto(view->lblPair_it); }},
        {"off the window", [&] { pointer().leaveWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        pointer().moveTo(tile);
        ASSERT_EQ(pointer().widgetAt(tile), view->imgTile[1]);
        ASSERT_EQ(shown(1), cell(4, TileLook::Hover));
        c.leave();
        EXPECT_EQ(shown(1), cell(4, TileLook::Normal));
    }
    // A selected tile keeps its selected look when the pointer leaves it.
    pressTile(1);
    ASSERT_EQ(shown(1), cell(4, TileLook::Selected));
    pointer().leaveWindow();
    EXPECT_EQ(shown(1), cell(4, TileLook::Selected));
}

// The three buttons of the strip write their captions in one type size: the
// capitals of PAIR-IT, SHUFFLE and NEW GAME / END GAME stand equally high on
// the view's pixels.
TEST_F(RoomViewTest, TheStripsButtonsWriteTheirCaptionsInOneSize)
{
    // The rows of a control that hold its caption's writing (light gold).
    const auto capitalHeight = [&](const QWidget* control) {
        const QImage shown = view->grab(control->geometry()).toImage();
        int top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (c.red() > 215 && c.green() > 196 && c.blue() > 110 && c.blue() < 215) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        return bottom - top + 1;
    };
    const int pairIt = capitalHeight(view->lblPair_it);
    EXPECT_GE(pairIt, 9);
    EXPECT_NEAR(capitalHeight(view->lblShuffle), pairIt, 1);
    EXPECT_NEAR(capitalHeight(view->imgNew_End_Game), pairIt, 1) << "NEW GAME";
    deal(spacedTiles(2));
    ASSERT_EQ(state->imgNew_End_Game, GameButtonPicture::EndGame);
    EXPECT_NEAR(capitalHeight(view->imgNew_End_Game), pairIt, 1) << "END GAME";
}

TEST_F(RoomViewTest, PairItAndShuffleThroughTheirLabels)
{
    deal(spacedTiles(4), {2, 7, 2, 7});
    host.credits = 6;
    pointer().click(view->lblPair_it);
    EXPECT_EQ(host.gameLines, Strings{"Click on a tile"});
    pressTile(3);
    EXPECT_EQ(shown(1), cell(2, TileLook::Selected));
    EXPECT_EQ(shown(3), cell(2, TileLook::Selected));
    EXPECT_EQ(shown(2), cell(7, TileLook::Normal));
    EXPECT_EQ(host.sounds, Strings{"ShowPairs"});

    pointer().click(view->lblShuffle);
    EXPECT_EQ(host.credits, 0);
    EXPECT_EQ(host.sent.back(), std::string("\x6B\x01", 2) + "0000");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(shown(i), cell(state->tile(i).face(), TileLook::Normal)) << i;

    host.forget();
    pointer().click(view->lblShuffle);
    EXPECT_EQ(host.gameLines, Strings{"5 Credits needed to shuffle tiles"});
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(RoomViewTest, RightPressesOnTheStripDescribe)
{
    struct Case {
        RoomControl* control;
        std::string text;
    };
    const std::vector<Case> cases = {
        {view->lblScore_Icon, "Your score for current game"},
        {view->lblScore_Quilmar, "Your score for current game"},
        {view->lblFree_Pairs_Icon, RoomControlDescription("lblFree_Pairs")},
        {view->lblPair_it, room_text::PairItDescription},
        {view->lblShuffle, room_text::ShuffleDescription},
        {view->imgNew_End_Game, "Start a new game"},
    };
    for (const Case& c : cases) {
        host.forget();
        pointer().click(c.control, Qt::RightButton);
        EXPECT_EQ(host.infoLines, Strings{c.text}) << c.control->objectName().toStdString();
        EXPECT_TRUE(host.gameLines.empty());
    }
    EXPECT_EQ(state->GameInProgress, 0);
}

TEST_F(RoomViewTest, ADisabledBoardHandsPressesToTheBackground)
{
    deal(spacedTiles(4), {1, 1, 2, 2});
    pressTile(1);
    ASSERT_EQ(state->IsTileSelected, 1);
    game.DisableBoard(); // a room reset
    EXPECT_FALSE(view->imgTile[3]->isEnabled());
    EXPECT_FALSE(view->lblShuffle->isEnabled());
    EXPECT_EQ(view->imgTile[3]->grab().toImage().pixelColor(30, 30), cell(2, TileLook::Normal).pixelColor(30, 30));

    pressTile(2); // no pair: the background takes it and drops the selection
    EXPECT_TRUE(view->imgTile[2]->isVisible());
    EXPECT_EQ(state->IsTileSelected, 0);
    host.credits = 10;
    pointer().click(view->lblShuffle);
    EXPECT_EQ(host.credits, 10);

    // The game button enables the board again and ends the game, unreported.
    host.listedScore = 0;
    pointer().click(view->imgNew_End_Game);
    EXPECT_TRUE(view->lblShuffle->isEnabled());
    EXPECT_FALSE(view->imgTile[1]->isVisible());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(view->imgNew_End_Game->pixmap().toImage(), drawNewGamePicture().toImage());
}

TEST_F(RoomViewTest, TheSheetFollowsTheRoomAndAMissingOneIsDrawnPlain)
{
    deal(spacedTiles(1));
    const QImage roomFour = view->clpTileSet().picture();
    EXPECT_FALSE(roomFour.isNull());
    pointer().click(view->imgNew_End_Game); // End
    state->TileSetRoom = 99;                // no such room: plain numbered tiles
    deal(spacedTiles(1));
    EXPECT_EQ(view->clpTileSet().picture(), drawPlainRoomTileSheet());
    EXPECT_FALSE(shown(1).isNull());
}

TEST_F(RoomViewTest, TheCarefulPlayerSeesAFaceWhereTheViewShowsHalfOfIt)
{
    // A stack, a tile across two, a tile on four, a tile under the halves of
    // two and two tiles side by side, drawn with the room's sheet. Where the
    // pointer meets a tile over the points of its face is where the view
    // shows that tile: the careful player counts the face as seen when at
    // least half of them show.
    const RoomLevel tiles = {{2, 4, 0},  {2, 4, 1},  {6, 4, 0},  {8, 4, 0},  {7, 4, 1},  {12, 4, 0},
                             {14, 4, 0}, {12, 6, 0}, {14, 6, 0}, {13, 5, 1}, {18, 4, 0}, {20, 4, 0},
                             {22, 4, 0}, {19, 4, 1}, {21, 4, 1}, {2, 12, 0}, {4, 12, 0}};
    std::vector<Slot> places;
    for (const RoomTile& t : tiles)
        places.push_back({t.x, t.y, t.z});
    deal(places);
    const RoomLevelSight sight(tiles);
    const CarefulRoomPlayer player(sight, std::vector<int>(tiles.size(), 1));
    constexpr int Grid = 8;
    int hiddenFaces = 0;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        RoomTileWidget* widget = view->imgTile[static_cast<std::size_t>(i + 1)];
        int shown = 0;
        for (int b = 0; b < Grid; ++b)
            for (int a = 0; a < Grid; ++a) {
                const QPoint at = widget->geometry().topLeft() +
                                  QPoint(RoomTileFaceLeft + (2 * a + 1) * RoomTileFaceSize / (2 * Grid),
                                         RoomTileBlockTop + (2 * b + 1) * RoomTileFaceSize / (2 * Grid));
                shown += pointer().widgetAt(at) == widget ? 1 : 0;
            }
        EXPECT_EQ(player.seen(i), shown >= Grid * Grid / 2) << "tile " << i << " shows " << shown << " points";
        hiddenFaces += player.seen(i) ? 0 : 1;
    }
    EXPECT_EQ(hiddenFaces, 4);
}
