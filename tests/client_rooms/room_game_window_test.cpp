// The room game in the real client offscreen: the player enters a room
// through the lobby and plays on the room view with the pointer going in
// through the main window at positions; the server's messages arrive as
// bytes over the link and what the client sends back is read as bytes. The
// room game's draws are scripted, so the deal and the bonuses are known.

#include "rooms_window.h"

#include "client/rooms/room_game.h"
#include "client/rooms/room_layouts.h"
#include "client/rooms/room_level_play.h"
#include "client/rooms/room_texts.h"
#include "client/rooms/ui/room_art.h"
#include "client/rooms/ui/room_view.h"
#include "common/tile_looks.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"
#include "room_game_fakes.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/standin_server.h"
#include "tests/support/scripted_random.h"

namespace quilmar::test
{
namespace
{

using fixtures::bytes;
using fixtures::LogInSize;
using fixtures::wire;
using testing_rooms::Slot;
using testing_rooms::spacedTiles;
using testing_rooms::writeLevel;
using Strings = std::vector<std::string>;

constexpr int Room = 4;
constexpr int Level = 9;
constexpr int ShippedLevel = 1234; // any level the generator ships
constexpr int RoomExperience = 10;
constexpr int ListedScore = 15;

// A draw that makes ShuffleDeck pick entry `entry` (1-288).
float drawOfEntry(int entry)
{
    return (static_cast<float>(entry) - 0.5f) / 288.0f;
}

class RoomGameWindowTest : public RoomsWindowTest
{
  protected:
    void SetUp() override
    {
        random = &draws;
        RoomsWindowTest::SetUp();
        if (setUpStopped())
            return;
        for (int room : {Room, Room + 1}) {
            const QString sheet = QStringLiteral("DATA/001/TS%1").arg(room, 4, 10, QLatin1Char('0'));
            QFile::copy(QStringLiteral(QUILMAR_CLIENT_DATA_DIR "/") + sheet, path(sheet));
        }
        std::vector<RoomFields> rooms(24);
        rooms[Room - 1] = {RoomExperience, 300, Level, 3, 0};
        rooms[Room] = {RoomExperience, 300, Level + 1, 3, 0}; // room 5: an empty level
        serverSends(lobbyStateMessage(rooms));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }

    // Writes the level, enters the room through its thumbnail (which deals at
    // once) and hands the room's player list with the player's credits.
    void enterRoom(const std::vector<Slot>& places, int credits, int room = Room)
    {
        writeLevel(program->roomBoard().Layouts, room == Room ? Level : Level + 1, places);
        pointer().click(lobby().imgLobby_Thumb[room]);
        ASSERT_TRUE(lobby().picQuilmar->isVisible());
        serverSends(playerList({playerRecord("Ann", 200, 9), playerRecord(OwnName, ListedScore, credits)}));
        fake.sent.clear();
        sound.played.clear();
    }
    void setCredits(int credits) { serverSends(playerList({playerRecord(OwnName, ListedScore, credits)})); }

    online::RoomView& view() { return side().roomView(); }
    QImage buttonPicture() { return view().imgNew_End_Game->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage argb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_ARGB32); }
    online::RoomBoardState& board() { return program->roomBoard(); }
    online::RoomTileWidget* tile(int index) { return view().imgTile[static_cast<std::size_t>(index)]; }
    void click(QWidget* control) { pointer().click(control); }
    QImage shown(int index) { return tile(index)->pixmap().toImage(); }
    QImage cell(int face, TileLook look) { return view().clpTileSet().cell(tileCell(face, look)).toImage(); }

    // The newest message of the chat as the player reads it: its rows joined
    // again, the name's place at the start dropped.
    std::string newestChatText()
    {
        redrawChat();
        std::vector<std::string> parts;
        for (int r = 1; r <= online::ChatRowsShown; ++r) {
            parts.push_back(chatPanel().lblChat_Main[r]->text().toStdString());
            if (!chatPanel().lblChat_Name[r]->text().isEmpty())
                break;
        }
        std::string text;
        for (auto part = parts.rbegin(); part != parts.rend(); ++part)
            text += (text.empty() ? "" : " ") + *part;
        return text.substr(text.find_first_not_of(' '));
    }

    ScriptedRandom draws;
};

TEST_F(RoomGameWindowTest, EnteringARoomDealsItsLevelWithItsTileSheet)
{
    // With every draw 0 the deal order stays 1, 2, 3, ...: the seventh tile
    // placed is image 7, face 7.
    std::vector<Slot> places = spacedTiles(6);
    places.push_back({5, 12, 3});
    enterRoom(places, 5);
    EXPECT_EQ(board().tile(7).Tag.text(), "0705123");
    EXPECT_FLOAT_EQ(board().tile(7).Left, 124.45f);
    EXPECT_FLOAT_EQ(board().tile(7).Top, 321.88f);
    EXPECT_EQ(tile(7)->geometry(), QRect(124, 322, 60, 60));
    EXPECT_EQ(pointer().widgetOver(tile(7)), tile(7));
    EXPECT_TRUE(tile(7)->isVisible());
    EXPECT_FALSE(tile(8)->isVisible());

    PictureSheet roomSheet(TileSheetRows, TileSheetColumns);
    ASSERT_TRUE(roomSheet.load(path(QStringLiteral("DATA/001/TS0004"))));
    EXPECT_EQ(view().clpTileSet().picture(), roomSheet.picture());
    EXPECT_EQ(shown(7), roomSheet.cell(tileCell(7, TileLook::Normal)).toImage());
    EXPECT_EQ(view().lblScore_Quilmar->caption(), "O");
    EXPECT_EQ(view().lblFree_Pairs->caption(), "O"); // seven faces, no pair
    EXPECT_EQ(buttonPicture(), argb(online::drawEndGamePicture()));
}

// In the client's main window as in the game's: the pointer going off the
// window takes the hover look off the tile it was over.
TEST_F(RoomGameWindowTest, TheHoverLookGoesWhenThePointerLeavesTheWindow)
{
    enterRoom(spacedTiles(2), 5);
    pointer().moveOnto(tile(1));
    ASSERT_EQ(pointer().widgetOver(tile(1)), tile(1));
    EXPECT_EQ(shown(1), cell(1, TileLook::Hover));
    pointer().leaveWindow();
    EXPECT_EQ(shown(1), cell(1, TileLook::Normal));
}

TEST_F(RoomGameWindowTest, AnEmptyLevelDealsNothingAndCountsNoPair)
{
    enterRoom({}, 5, Room + 1);
    EXPECT_EQ(board().TilesLeft, 0);
    for (int i = 1; i <= online::RoomBoardState::TileCount; ++i)
        ASSERT_FALSE(tile(i)->isVisible()) << i;
    EXPECT_EQ(view().lblFree_Pairs->caption(), "O");
    EXPECT_EQ(view().lblScore_Quilmar->caption(), "O");
}

TEST_F(RoomGameWindowTest, AWinSendsItsScoreAndCreditsAndShowsTheWinText)
{
    // Entries 2 and 37, then 4 and 39 change places: the four tiles placed
    // are images 1, 37, 3 and 39, faces 1, 1, 3 and 3. The last draw repeats:
    // a win bonus of 45 and no lucky credits.
    for (int entry : {2, 37, 4, 39})
        draws.push(drawOfEntry(entry));
    enterRoom(spacedTiles(4), 5);

    pointer().moveOnto(tile(1));
    EXPECT_EQ(shown(1), cell(1, TileLook::Hover));
    click(tile(1));
    EXPECT_EQ(shown(1), cell(1, TileLook::Selected));
    EXPECT_EQ(view().lblFree_Pairs->caption(), "2");
    click(tile(37));
    EXPECT_FALSE(tile(1)->isVisible());
    EXPECT_FALSE(tile(37)->isVisible());
    EXPECT_EQ(view().lblScore_Quilmar->caption(), "1O");
    EXPECT_EQ(view().lblFree_Pairs->caption(), "1");
    click(tile(3));
    click(tile(39));

    EXPECT_EQ(sent(), Strings{bytes({105, 1}) + "0065" + "3"});
    EXPECT_EQ(newestChatText(),
              "You have won game earning 45 bonus points and 3 Credits! You also received 1O experience!");
    EXPECT_EQ(view().lblScore_Quilmar->caption(), "65");
    EXPECT_EQ(view().lblFree_Pairs->caption(), "O");
    EXPECT_EQ(roomLabels().lblRoom_Exp->caption(), "5");
    EXPECT_EQ(buttonPicture(), argb(online::drawNewGamePicture()));
    EXPECT_EQ(soundsPlayed(), (Strings{"SFX0001", "SFX0001", "SFX0008"}));
    EXPECT_EQ(board().GameInProgress, 0);
}

TEST_F(RoomGameWindowTest, AShippedFullLevelIsWonThroughTheWindow)
{
    // A level as the data generator ships it, dealt with seeded draws. The
    // simple player reads the board the player sees (the visible tiles with
    // their tags) and names the next pair; the pointer clicks the two tiles
    // at their places, or the Shuffle label when no free pair is left.
    RoomLayouts shipped;
    LoadLayouts(ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR)), shipped);
    std::vector<Slot> places;
    for (const RoomTile& t : LevelTiles(shipped.level(ShippedLevel)))
        places.push_back({t.x, t.y, t.z});
    ASSERT_EQ(places.size(), static_cast<std::size_t>(RoomLevelSlots));
    SeededRandom seeded(2024);
    for (int n = 0; n < 60000; ++n)
        draws.push(seeded.next());
    constexpr int Credits = 300;
    enterRoom(places, Credits);
    ASSERT_EQ(board().TilesLeft, RoomLevelSlots);

    int shuffles = 0;
    while (board().TilesLeft > 0 && shuffles <= 40) {
        RoomLevel tiles;
        std::vector<int> faces, images;
        for (int i = 1; i <= online::RoomBoardState::TileCount; ++i)
            if (board().tile(i).Visible) {
                const TileTag& tag = board().tile(i).Tag;
                tiles.push_back({tag.column, tag.row, tag.layer});
                faces.push_back(tag.face);
                images.push_back(i);
            }
        const auto pair = SimpleRoomPlayer(tiles, faces).nextPair();
        if (!pair) {
            click(view().lblShuffle);
            ++shuffles;
            continue;
        }
        const int left = board().TilesLeft;
        for (const int n : {pair->first, pair->second}) {
            online::RoomTileWidget* target = tile(images[static_cast<std::size_t>(n)]);
            ASSERT_EQ(pointer().widgetOver(target), target) << "tile " << images[static_cast<std::size_t>(n)];
            if (left == 2 && n == pair->second)
                fake.sent.clear();
            click(target);
        }
        ASSERT_EQ(board().TilesLeft, left - 2) << newestChatText();
    }
    ASSERT_EQ(board().TilesLeft, 0) << shuffles << " shuffles";

    // MsgGameWon: its kind, the score with the win bonus in four digits and
    // the credits won, the same numbers the player reads.
    const int score = board().GameScore;
    EXPECT_GE(score, RoomLevelSlots / 2 * 10 + 45);
    QString caption = view().lblScore_Quilmar->caption();
    EXPECT_EQ(caption.replace(QLatin1Char('O'), QLatin1Char('0')).toInt(), score);
    const int won = program->state().players.OwnCredits - (Credits - 5 * shuffles);
    ASSERT_TRUE(won == 3 || won == 9) << won;
    ASSERT_LE(score, 9999) << "the score travels in four digits";
    EXPECT_EQ(sent(), Strings{bytes({105, 1}) + QStringLiteral("%1").arg(score, 4, 10, QLatin1Char('0')).toStdString() +
                              std::to_string(won)});
    EXPECT_EQ(board().GameInProgress, 0);
    EXPECT_EQ(soundsPlayed().back(), "SFX0008");
}

TEST_F(RoomGameWindowTest, ShuffleWithFiveCreditsIsChargedAndWithFourIsRefused)
{
    enterRoom(spacedTiles(6), 5);
    click(view().lblShuffle);
    EXPECT_EQ(sent(), Strings{bytes({0x6B, 0x01}) + "0000"});
    EXPECT_EQ(soundsPlayed(), Strings{"SFX0002"});

    setCredits(4);
    fake.sent.clear();
    sound.played.clear();
    click(view().lblShuffle);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(newestChatText(), "5 Credits needed to shuffle tiles");
    EXPECT_EQ(soundsPlayed(), Strings{"SFX0004"});
}

TEST_F(RoomGameWindowTest, AShuffleOfTheLastTileIsRefusedBeforeAnyCharge)
{
    // Three tiles, faces 1, 2 and 1 after entries 2 and 37 change places:
    // once the pair is gone one tile is left and the game runs on.
    for (int entry : {3, 37})
        draws.push(drawOfEntry(entry));
    enterRoom(spacedTiles(3), 10);
    click(tile(1));
    click(tile(37));
    ASSERT_EQ(board().TilesLeft, 1);
    ASSERT_EQ(board().GameInProgress, 1);
    fake.sent.clear();
    click(view().lblShuffle);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(newestChatText(), online::room_text::ShuffleTooFewTiles);
    EXPECT_EQ(soundsPlayed().back(), "SFX0004");
    EXPECT_EQ(program->state().players.OwnCredits, 10);
}

TEST_F(RoomGameWindowTest, PairItWithOneCreditShowsTheFaceOfTheNextTileClicked)
{
    for (int entry : {2, 37})
        draws.push(drawOfEntry(entry));
    enterRoom(spacedTiles(4), 1);
    click(view().lblPair_it);
    EXPECT_EQ(sent(), Strings{bytes({0x6B, 0x01}) + "0000"});
    EXPECT_EQ(newestChatText(), "Click on a tile");
    click(tile(37));
    EXPECT_EQ(shown(1), cell(1, TileLook::Selected));
    EXPECT_EQ(shown(37), cell(1, TileLook::Selected));
    EXPECT_EQ(shown(3), cell(3, TileLook::Normal));
    EXPECT_EQ(board().IsTileSelected, 0);

    fake.sent.clear();
    click(view().lblPair_it);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(newestChatText(), "You need 1 Credit for Pair-it feature use");
}

TEST_F(RoomGameWindowTest, EndGameIsReportedOnlyAboveTheListedScore)
{
    for (int entry : {2, 37})
        draws.push(drawOfEntry(entry));
    enterRoom(spacedTiles(4), 5);
    click(tile(1));
    click(tile(37)); // 10 points; the listed score is 15
    click(view().imgNew_End_Game);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(tile(3)->isVisible());
    EXPECT_EQ(buttonPicture(), argb(online::drawNewGamePicture()));

    // The next game, with a listed score of 9.
    serverSends(playerList({playerRecord(OwnName, 9, 5)}));
    for (int entry : {2, 37})
        draws.push(drawOfEntry(entry));
    click(view().imgNew_End_Game);
    EXPECT_EQ(buttonPicture(), argb(online::drawEndGamePicture()));
    click(tile(1));
    click(tile(37));
    click(view().imgNew_End_Game);
    EXPECT_EQ(sent(), Strings{bytes({106, 1}) + "0010"});
    EXPECT_EQ(view().lblScore_Quilmar->caption(), "O");
}

// The same client over a real loopback connection to the stand-in game
// server: what the server reads is what the room game sent.
class RoomGameOverTheWireTest : public ClientProgramTest
{
  protected:
    void SetUp() override
    {
        ClientProgramTest::SetUp();
        if (setUpStopped())
            return;
        random = &draws;
        port = &socket;
        ASSERT_TRUE(serverAt(server));
        QFile::copy(QStringLiteral(QUILMAR_CLIENT_DATA_DIR "/DATA/001/TS0004"),
                    path(QStringLiteral("DATA/001/TS0004")));
        online::LogInSettings saved;
        saved.SavedAccountName = "Zarek";
        saved.SavedPassword = "secret";
        saved.RetainPassword = 1;
        saveLogIn(saved);
    }
    // Waits for `done`, ending each text message at the stream's quiet gap.
    bool waitFor(const std::function<bool()>& done)
    {
        return fixtures::waitUntil(
            [&] {
                if (program->link().tmrQuietGap.isEnabled())
                    program->link().tmrQuietGap.tick();
                return done();
            },
            10000);
    }

    fixtures::StandinGameServer server;
    SocketTcpPort socket;
    ScriptedRandom draws;
};

TEST_F(RoomGameOverTheWireTest, AWonGameReachesTheServerAsItsBytes)
{
    std::vector<RoomFields> rooms(24);
    rooms[Room - 1] = {RoomExperience, 300, Level, 3, 0};
    server
        .skip(LogInSize) // the log-in
        .send(wire(lobbyStateMessage(rooms)))
        .expect(wire(bytes({0x68, 0x01, 0x00, Room})))
        .send(wire(playerList({playerRecord("Zarek", ListedScore, 5)})))
        .expect(wire(bytes({105, 1}) + "0065" + "3"));
    for (int entry : {2, 37, 4, 39})
        draws.push(drawOfEntry(entry));

    start();
    ASSERT_EQ(program->outcome(), online::MainOutcome::Running);
    clickOn(logIn().imgMEMBER_Log_In);
    ASSERT_TRUE(waitFor([&] { return program->mainHost() && program->mainHost()->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->mainHost()));
    writeLevel(program->roomBoard().Layouts, Level, spacedTiles(4));

    online::RoomsSide& side = *program->roomsSide();
    WindowPointer player(program->mainHost());
    player.click(side.lobbyView().imgLobby_Thumb[Room]);
    ASSERT_TRUE(waitFor([&] { return program->state().players.OwnCredits == 5; }));
    for (int tile : {1, 37, 3, 39})
        player.click(side.roomView().imgTile[static_cast<std::size_t>(tile)]);
    EXPECT_TRUE(server.waitFinished(10000)) << server.failures().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(program->state().players.OwnCredits, 8);
}

} // namespace
} // namespace quilmar::test
