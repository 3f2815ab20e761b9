// The lobby, the room labels, the player rows and the chat in the real
// client offscreen: the server's messages arrive as bytes over the link, the
// player acts through the window at positions and with keys, and what goes
// back to the server is read as bytes.

#include "rooms_window.h"

#include "client/rooms/ui/room_view.h"
#include "platform/picture_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace quilmar::test
{
namespace
{

using fixtures::bytes;
using Rows = std::vector<std::string>;

// The file name, without its folder, that soundsPlayed reports for the error sound a refused full
// room plays.
constexpr const char* ErrorSound = "SFX0004";
// The two colours the player box of a lobby bar is drawn in: yellow for a room with space, red for
// a full one.
const QColor Yellow(225, 225, 0);
const QColor Red(225, 0, 0);

// Room n: experience n, 60 n minutes, level 100 n, and its players: room 1
// none, room 2 26, room 3 51, room 7 a full 100, room 8 a full 100 with the
// player's Top-10 place; the others 3 n.
std::vector<RoomFields> busyLobby()
{
    // Room n gets experience n, 60 n minutes, level 100 n and 3 n players, except the five rooms
    // changed below. For example, room 5 has 300 minutes, level 500 and 15 players. Level 500 is
    // the "Five Hundred" of the fixture folder, and 300 minutes shows as "5H" once the room is
    // entered.
    std::vector<RoomFields> all(24);
    for (int n = 1; n <= 24; ++n) {
        int players = 3 * n;
        if (n == 1)
            players = 0;
        else if (n == 2)
            players = 26;
        else if (n == 3)
            players = 51;
        else if (n == 7 || n == 8)
            players = 100;
        // The fields go in RoomFields order: experience, minutes, level, players, Top-10 digit.
        // Only room 8 gets a Top-10 place, and it is the full room the player may still enter.
        all[static_cast<std::size_t>(n - 1)] = {n, 60 * n, 100 * n, players, n == 8 ? 1 : 0};
    }
    return all;
}

// Every lobby test starts after the log-in, once the busy lobby has arrived through the link and
// the window is exposed, with the chat log and the sound record empty.
class LobbyWindowTest : public RoomsWindowTest
{
  protected:
    void SetUp() override
    {
        RoomsWindowTest::SetUp();
        if (setUpStopped())
            return;
        serverSends(lobbyStateMessage(busyLobby()));
        ASSERT_TRUE(window()->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
        // The greeting is removed so that chatRows and chatText see only the lines each test
        // makes.
        side().rooms().chat.ClearChatLog(); // the log-in's greeting
        sound.played.clear();
    }
    // The bar's current pixmap, read back as an image, so the test checks what the bar shows
    // rather than a widget grab.
    QImage bar(int room) { return lobby().picLobby_Bar[room]->pixmap().toImage(); }
    // Samples row y = 10. The default x = 6 lies inside the player box, which starts at x = 4, so
    // the colour is the box's own colour and not the background's.
    QColor barPixel(int room, int x = 6) { return bar(room).pixelColor(x, 10); }
};

// The lobby labels show each digit 0 as the letter O. Room 6 (level 600) reads "Level 6OO", room
// 10's experience reads "1O" and room 20's number reads "#2O". Room 3's 180 minutes read "3H", and
// room 1's 60 minutes read "6OM".
TEST_F(LobbyWindowTest, ALobbyStateDrawsTheLabelsClocksAndBarsOfAll24Rooms)
{
    EXPECT_FALSE(logIn().isVisible());
    EXPECT_TRUE(lobby().picLobby->isVisible());
    EXPECT_EQ(lobby().lblLobby_Name[5]->text(), "Five Hundred");
    EXPECT_EQ(lobby().lblLobby_Name[6]->text(), "Level 6OO");
    EXPECT_EQ(lobby().lblLobby_Exp[10]->text(), "1O");
    EXPECT_EQ(lobby().lblLobby_Exp[10]->back()->text(), "1O"); // the shadow follows
    EXPECT_EQ(lobby().lblLobby_Clock[3]->text(), "3H");
    EXPECT_EQ(lobby().lblLobby_Clock[1]->text(), "6OM");
    EXPECT_EQ(lobby().lblRoom_Number[20]->text(), "#2O");
    EXPECT_EQ(lobby().imgLobby_Thumb[2]->property("Tag").toString(), "Marine Life");
    EXPECT_FALSE(lobby().imgLobby_Thumb[2]->pixmap().isNull());

    // The player box is as many pixels wide as its width, from x = 4: 27 for
    // 26 players, 53 for 51, 102 for a full room; an empty room shows the
    // bare background.
    struct Case {
        int room;
        int width;
        QColor colour;
    };
    // The expected widths come from the busy lobby's counts: 26 players give 27 pixels, 51 give
    // 53, and 100 give 102. Rooms 7 and 8 are full, so their boxes are red.
    for (const Case& c : {Case{2, 27, Yellow}, Case{3, 53, Yellow}, Case{7, 102, Red}, Case{8, 102, Red}}) {
        // Counts the unbroken run of the box colour along row 10 from x = 4. The run stops at the
        // first pixel that is not the box colour.
        int filled = 0;
        while (barPixel(c.room, 4 + filled) == c.colour)
            ++filled;
        EXPECT_EQ(filled, c.width) << "room " << c.room;
    }
    // Room 1 has no players, so its bar is exactly the plain background art.
    EXPECT_EQ(bar(1), art(QStringLiteral("imgLobby_Normal")));
    // Rooms 8 and 9 are compared at a corner pixel, outside the player box, so a difference there
    // can only come from room 8's Top-10 place.
    EXPECT_NE(bar(8).pixelColor(1, 1), bar(9).pixelColor(1, 1)) << "room 8's Top-10 place shows on its bar";

    // The player counts of the lobby request: a full room with the player's
    // Top-10 place keeps a yellow bar.
    std::string counts = bytes({22, 0});
    // A kind 22 message carries 24 three-digit counts in room order. Rooms 7 and 8 get 100 and
    // every other room gets 0, so the earlier counts are replaced.
    for (int n = 1; n <= 24; ++n)
        counts += digits(n == 8 || n == 7 ? 100 : 0, 3);
    // After the counts, room 8 is still full but its bar turns yellow because of the Top-10 place.
    // Room 7 stays red, and room 2, now empty, falls back to the background.
    serverSends(counts);
    EXPECT_EQ(barPixel(8), Yellow);
    EXPECT_EQ(barPixel(7), Red);
    EXPECT_EQ(bar(2), art(QStringLiteral("imgLobby_Normal")));
}

// A kind 22... no: a kind 210 message carries four digits of minutes for room 1. The cases show
// the boundary: 60 still reads as minutes ("6OM"), while 61 already reads as whole hours ("1H").
// 1400 reads "23H".
TEST_F(LobbyWindowTest, AClockSyncShowsHoursInCyanAndMinutesInRed)
{
    const QColor cyan(0, 255, 255);
    const QColor red(255, 80, 80);
    struct Case {
        int minutes;
        QString clock;
        QColor colour;
    };
    for (const Case& c :
         {Case{1400, "23H", cyan}, Case{60, "6OM", red}, Case{61, "1H", cyan}, Case{600, "1OH", cyan}}) {
        serverSends(bytes({210, 0}) + digits(c.minutes, 4));
        EXPECT_EQ(lobby().lblLobby_Clock[1]->text(), c.clock) << c.minutes;
        // The front label must paint in its own colour and never in the other one, so hours and
        // minutes can't share a colour.
        EXPECT_TRUE(paintsIn(lobby().lblLobby_Clock[1]->front(), c.colour)) << c.minutes;
        EXPECT_FALSE(paintsIn(lobby().lblLobby_Clock[1]->front(), c.colour == cyan ? red : cyan)) << c.minutes;
    }
    // Room n + 1 resets an hour after room n, around the day.
    serverSends(bytes({210, 0}) + "1400");
    EXPECT_EQ(lobby().lblLobby_Clock[2]->text(), "2OM");
    EXPECT_EQ(lobby().lblLobby_Clock[24]->text(), "22H");
}

TEST_F(LobbyWindowTest, TheRoomExperienceStandsOnItsDarkGreyShadow)
{
    pointer().click(lobby().lblLobby_Name[5]->front());
    online::RoomLabels& labels = roomLabels();
    ASSERT_EQ(labels.lblRoom_Exp->caption(), "5");
    // lblRoom_Exp_S is RGB(30, 30, 30), not black: beside the same caption
    // on a black shadow, every pixel the shadow reaches is lighter, by the
    // same amount in each channel (a grey), and some pixel by most of the 30.
    // Writing drawn without hinting covers few pixels whole, and the text's
    // blending is not linear, so amounts are compared, not single colours.
    const QImage drawn = labels.lblRoom_Exp->grab().toImage();
    // The same caption is drawn again on a black shadow. Everything else stays the same, so any
    // difference between the two grabs comes from the shadow alone.
    labels.lblRoom_Exp->setShadowColour(Qt::black);
    const QImage onBlack = labels.lblRoom_Exp->grab().toImage();
    ASSERT_EQ(drawn.size(), onBlack.size());
    int lightest = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = onBlack.pixelColor(x, y);
            // These are the per-channel differences between the grey-shadow grab and the
            // black-shadow grab at one pixel.
            const int red = a.red() - b.red(), green = a.green() - b.green(), blue = a.blue() - b.blue();
            // Each difference must be zero or more, and the three channels must be within 1 of
            // each other. That holds only if the shadow adds a neutral grey and never darkens a
            // pixel.
            EXPECT_TRUE(red >= 0 && std::abs(red - green) <= 1 && std::abs(red - blue) <= 1)
                << x << "," << y << ": " << red << " " << green << " " << blue;
            lightest = std::max(lightest, red);
        }
    // At least one pixel must gain 20 of the shadow's 30. This shows the grey shadow really
    // reaches the picture and is not hidden under the text.
    EXPECT_GE(lightest, 20); // some pixel mostly the shadow's
}

// The request to change rooms is kind 0x68, 0x01 followed by two bytes. Entering room 5 from the
// lobby sends 00 05, and leaving room 5 for the lobby sends 05 FE.
TEST_F(LobbyWindowTest, EnteringRoomFiveAndLeavingWithTheDelays)
{
    WindowPointer player = pointer();
    player.click(lobby().lblLobby_Name[5]->front());
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x68, 0x01, 0x00, 0x05})}));
    EXPECT_FALSE(lobby().picLobby->isVisible());
    EXPECT_TRUE(lobby().picQuilmar->isVisible());
    online::RoomLabels& labels = roomLabels();
    EXPECT_EQ(labels.lblRoom_Num->caption(), "5");
    EXPECT_EQ(labels.lblRoom_Name->caption(), "Five Hundred");
    EXPECT_EQ(labels.lblRoom_Clock->caption(), "5H");
    EXPECT_EQ(labels.lblRoom_Exp->caption(), "5");
    // Hit-testing at the label's position must land on the label itself, so the clicks that follow
    // reach it and not a widget above it.
    EXPECT_EQ(player.widgetOver(labels.lblTo_Lobby), labels.lblTo_Lobby);
    side().rooms().chat.ClearChatLog();
    // A right press only adds the label's description to the chat. The room stays shown and
    // nothing is sent.
    player.click(labels.lblTo_Lobby, Qt::RightButton); // describes, stays
    EXPECT_EQ(chatText(), "Info: Go back to lobby");
    EXPECT_TRUE(lobby().picQuilmar->isVisible());

    // The first room after the start can be left at once.
    fake.sent.clear();
    // No delay is running yet, so the first room after the start can be left at once.
    player.click(labels.lblTo_Lobby);
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x68, 0x01, 0x05, 0xFE})}));
    EXPECT_TRUE(lobby().picLobby->isVisible());
    EXPECT_FALSE(lobby().picQuilmar->isVisible());
    // The lobby request goes two seconds later.
    ASSERT_TRUE(program->link().tmrLobbyInfo_Delay.isEnabled());
    // The lobby request goes out only when the delay timer ticks, as kind 200, 1, after the leave
    // message.
    program->link().tmrLobbyInfo_Delay.tick();
    EXPECT_EQ(sent().back(), bytes({200, 1}));

    // Within two seconds of leaving, a room click does nothing.
    fake.sent.clear();
    // The room delay timer is still running after leaving, so this click on a thumbnail sends
    // nothing.
    player.click(lobby().imgLobby_Thumb[6]);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(lobby().picLobby->isVisible());
    // A single tick ends the room delay, and the timer turns itself off, so the next click is
    // taken.
    lobby().tmrTo_Room_Delay.tick();
    EXPECT_FALSE(lobby().tmrTo_Room_Delay.isEnabled());
    player.click(lobby().imgLobby_Thumb[6]);
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x68, 0x01, 0x00, 0x06})}));

    // A room entered after leaving another waits two seconds before the
    // lobby label takes a press.
    EXPECT_FALSE(labels.lblTo_Lobby->isEnabled());
    player.click(labels.lblTo_Lobby);
    EXPECT_EQ(sent().size(), 1u);
    lobby().tmrTo_Lobby_Delay.tick();
    player.click(labels.lblTo_Lobby);
    EXPECT_EQ(sent().back(), bytes({0x68, 0x01, 0x06, 0xFE}));
}

// The test uses two full rooms. Room 7 refuses; room 8 is entered only because of the player's
// Top-10 place.
TEST_F(LobbyWindowTest, AFullRoomRefusesWithItsLineAndTheErrorSoundUnlessThePlayerHoldsATop10Place)
{
    WindowPointer player = pointer();
    sound.played.clear();
    // This click lands on the bar of room 7, which holds 100 players and has no Top-10 place.
    // Nothing is sent, the lobby stays, and one line and one error sound appear.
    player.click(lobby().picLobby_Bar[7]);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(lobby().picLobby->isVisible());
    EXPECT_EQ(chatRows(), Rows({"Info: |      Room is full"}));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>({ErrorSound}));

    player.click(lobby().imgLobby_Thumb[8]); // as full, but the player is in its Top 10
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x68, 0x01, 0x00, 0x08})}));
    // Entering room 8 plays no sound, so the only sound recorded is still the one refusal.
    EXPECT_EQ(soundsPlayed().size(), 1u);
}

// A kind 21 message carries the room byte, four digits of level and two digits of experience.
TEST_F(LobbyWindowTest, AResetOfTheRoomThePlayerIsInShowsItsNewLevelAndTellsThePlayer)
{
    pointer().click(lobby().imgLobby_Thumb[5]);
    side().rooms().chat.ClearChatLog();
    sound.played.clear();
    // The reset is for room 6 while the player is in room 5. The room labels keep room 5's values,
    // and no line appears.
    serverSends(bytes({21, 6}) + "0700" + "09"); // another room: nothing shows
    EXPECT_EQ(roomLabels().lblRoom_Name->caption(), "Five Hundred");
    EXPECT_TRUE(chatRows().empty());

    // The reset is for the player's own room. Level 700 reads "Level 7OO" and experience 09 reads
    // "9", and the reset line appears with its own sound.
    serverSends(bytes({21, 5}) + "0700" + "09");
    EXPECT_EQ(roomLabels().lblRoom_Name->caption(), "Level 7OO");
    EXPECT_EQ(roomLabels().lblRoom_Exp->caption(), "9");
    EXPECT_EQ(chatText().substr(0, 40), "Game: 24 hour challenge for this room is");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>({"SFX0007"}));
}

TEST_F(LobbyWindowTest, TheLobbysExitEndsTheClient)
{
    // The exit label ends the program. The fixture's ends records the value 0 for this.
    pointer().click(lobby().lblExit_Lobby);
    EXPECT_EQ(ends, std::vector<int>({0}));
    EXPECT_TRUE(program->ended());
}

TEST_F(LobbyWindowTest, ACornerOfARoomsCellBelongsToThatRoom)
{
    // The point (166, 3) sits at the top edge of cell 9's cursor label. It is mapped into the
    // window so that hit-testing, not the widget, decides which room takes the click.
    pointer().click(lobby().lblLobby_Cursor[9]->mapTo(window(), QPoint(166, 3)));
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x68, 0x01, 0x00, 0x09})}));
}

TEST_F(LobbyWindowTest, RightPressesOnTheLobbysControlsDescribeThem)
{
    WindowPointer player = pointer();
    struct Case {
        QWidget* control;
        std::string line;
    };
    for (const Case& c : {Case{lobby().imgLobby_Thumb[2], "Info: |      Marine Life Tile"},
                          Case{lobby().lblRoom_Number[3], "Info: |      Room number"},
                          Case{lobby().lblLobby_Exp[3]->front(), "Info: |      Experience points"},
                          Case{lobby().lblLobby_Star[3], "Info: |      Experience points"},
                          Case{lobby().lblLobby_Name[4]->front(), "Info: |      Name of current"},
                          Case{lobby().lblLobby_Clock[4]->front(), "Info: |      Time remaining"},
                          Case{lobby().picLobby_Bar[4], "Info: |      Number of players"},
                          Case{lobby().lblExit_Lobby, "Info: |      Exit to Windows"}}) {
        // The log is cleared before each case, so the first row shown starts the line of that
        // control alone.
        side().rooms().chat.ClearChatLog();
        player.click(c.control, Qt::RightButton);
        ASSERT_FALSE(chatRows().empty()) << c.line;
        EXPECT_EQ(chatRows().front(), c.line);
    }
    // The bar's line ends with the room's count, every 0 as the letter O.
    EXPECT_EQ(chatRows().size(), 1u);
    side().rooms().chat.ClearChatLog();
    // The description of room 3's bar wraps, and its last row ends with the room's count of 51.
    player.click(lobby().picLobby_Bar[3], Qt::RightButton);
    EXPECT_EQ(chatRows().back(), "|in this game room is 51");
    side().rooms().chat.ClearChatLog();
    // The point (400, 20) lies in the lobby picture's title area, away from every cell. A right
    // press there describes the lobby as a whole.
    player.click(lobby().picLobby->mapTo(window(), QPoint(400, 20)), Qt::RightButton); // the title area
    EXPECT_EQ(chatRows().front(), "Info: |      Lobby containing");
    EXPECT_TRUE(sent().empty());
}

TEST_F(LobbyWindowTest, TheFrameFollowsThePointerFromRoomToRoom)
{
    WindowPointer player = pointer();
    player.moveOnto(lobby().lblLobby_Clock[6]->front());
    EXPECT_TRUE(lobby().shpLobby_Cursor->isVisible());
    // The frame sits 2 pixels up and to the left of the hovered room's cursor label, whichever of
    // the room's controls the pointer is over.
    EXPECT_EQ(lobby().shpLobby_Cursor->geometry().topLeft(),
              lobby().lblLobby_Cursor[6]->geometry().topLeft() - QPoint(2, 2));
    EXPECT_EQ(lobby().shpLobby_Cursor->color(), QColor(255, 255, 255));
    player.moveOnto(lobby().picLobby_Bar[7]);
    EXPECT_EQ(lobby().shpLobby_Cursor->geometry().topLeft(),
              lobby().lblLobby_Cursor[7]->geometry().topLeft() - QPoint(2, 2));
    // The frame turns black over room 7, which is full; over the open room 6 it was white.
    EXPECT_EQ(lobby().shpLobby_Cursor->color(), QColor(0, 0, 0)); // a full room
    player.moveTo(lobby().picLobby->mapTo(window(), QPoint(400, 20)));
    // The frame hides over the title area and over the chat panel, and comes back on any control
    // of a room.
    EXPECT_FALSE(lobby().shpLobby_Cursor->isVisible());
    player.moveOnto(lobby().imgLobby_Thumb[1]);
    EXPECT_TRUE(lobby().shpLobby_Cursor->isVisible());
    player.moveOnto(chatPanel().lblChat_Main[3]);
    EXPECT_FALSE(lobby().shpLobby_Cursor->isVisible());
}

TEST_F(LobbyWindowTest, MalformedAndOutOfRangeMessagesLeaveTheWindowIntact)
{
    // This is a whole, default lobby state. The first case cuts it to 200 bytes.
    const std::string full = lobbyStateMessage({});
    struct Case {
        const char* what;
        Message msg;
    };
    const Case cases[] = {
        {"short lobby state", full.substr(0, 200)},
        {"short Top-10 flags", bytes({19, 1}) + "11"},
        {"reset of room 0", bytes({21, 0}) + "0005" + "10"},
        {"reset of room 99", bytes({21, 99}) + "0005" + "10"},
        {"reset to level 4000", bytes({21, 5}) + "4000" + "10"},
        {"reset cut short", bytes({21, 5})},
        {"counts past a full room", bytes({22, 1}) + std::string(72, '9')},
        {"counts cut short", bytes({22, 1}) + "12"},
        {"clock of letters", bytes({210, 0}) + "zz"},
        {"clock past a day", bytes({210, 0}) + "9999"},
        {"player list with records missing", playerList({playerRecord("Ann", 5)}, 200)},
        {"a country past the list", playerJoined(playerRecord("Flagless", 3, 0, 0, 250))},
        {"experience past the sheet", playerJoined(playerRecord("Sage", 2, 0, 999999, 1))},
        {"a stats update cut short", bytes({5, 1}) + "Ann"},
        {"a score update cut short", bytes({6, 1}) + "Ann"},
        {"a credits update cut short", bytes({7, 1})},
        {"a wins update cut short", bytes({171, 1}) + "A"},
        {"a mute notice cut short", bytes({160, 1})},
        {"a Top-10 prize for place 200", bytes({170, 30}) + "9999" + bytes({255, 200})},
        {"a chat line without a name", bytes({150, 2})},
        {"a chat line of markup", chatLine(150, 9, "<b>x</b>", "<i>hi</i>")},
        {"a whisper cut short", bytes({151, 3}) + "Bo"},
        {"a lobby departure without a name", bytes({215, 0})},
    };
    for (const Case& c : cases) {
        // Each message is handed to the link's dispatch as one whole message, without the port or
        // the cutter. A short or out-of-range message therefore reaches its handler exactly as
        // written.
        program->link().DispatchMessage(c.msg);
        EXPECT_TRUE(window()->isVisible()) << c.what;
        EXPECT_FALSE(program->ended()) << c.what;
    }
    // Room 5 still shows its name, so the reset to level 4000 was not taken.
    EXPECT_EQ(lobby().lblLobby_Name[5]->text(), "Five Hundred"); // the level of 4000 was not taken
    // The count message set every room to 999 players. Room 3's box is clamped to a full 102
    // pixels, so pixel 4 + 101 is red and pixel 4 + 102 is not.
    EXPECT_EQ(barPixel(3), Red);                                 // 999 players: a full bar
    EXPECT_EQ(barPixel(3, 4 + 101), Red);                        // 102 pixels from x = 4
    EXPECT_NE(barPixel(3, 4 + 102), Red);
    redrawChat();
    // Both chat labels stay plain text, so the markup in the name shows as its characters and is
    // not rendered.
    EXPECT_EQ(chatPanel().lblChat_Main[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(chatPanel().lblChat_Name[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(chatPanel().lblChat_Name[1]->text(), "<b>x</b>: ");
    // The window still answers the player: every room is full now, but the
    // player holds a Top-10 place in room 8.
    pointer().click(lobby().imgLobby_Thumb[8]);
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({0x68, 0x01, 0x00, 0x08})}));
}

class PlayerRowsWindowTest : public LobbyWindowTest
{
  protected:
    // `count` players with wins falling from the first, the own name at
    // `ownPlace`; player i has 10 i credits, 6000 i experience points and
    // country i mod 3.
    Message crowd(int count, int ownPlace)
    {
        // Player i gets wins 1000 − i, so the first player has the most. For example, player 11
        // has 110 credits, 66000 experience points, country 2 and 989 wins.
        std::vector<std::string> records;
        for (int i = 1; i <= count; ++i)
            records.push_back(
                playerRecord(i == ownPlace ? OwnName : "P" + std::to_string(i), 0, 10 * i, 6000 * i, i % 3, 1000 - i));
        return playerList(records);
    }
    QStringList shownNames()
    {
        QStringList names;
        for (int r = 1; r <= online::PlayerRowsShown; ++r)
            if (bars().picBar[r]->isVisible())
                names << bars().lblBarName[r]->text();
        return names;
    }
    // Page p's box picture, to be compared with the art for each look.
    QImage box(int p) { return bars().imgRoom_List[p]->pixmap().toImage(); }
    // The reference picture for a look: 0 is empty, 1 holds players, 2 is the player's own page
    // and 3 is the page chosen for viewing.
    QImage boxPicture(int look) { return art(online::pageBoxPictureName(look)); }
};

TEST_F(PlayerRowsWindowTest, RowsAndPageBoxesFor26_51And100Players)
{
    struct Case {
        int players, ownPlace, ownPage, usedPages, rowsShown;
        QString firstShown;
    };
    // Pages hold ten players each. With 26 players and the own name at 25, the own page is 3
    // (players 21 to 26), six rows show, and P21 comes first. With 100 players and the own name at
    // 57, the own page is 6 and all ten boxes are used.
    for (const Case& c :
         {Case{26, 25, 3, 3, 6, "P21"}, Case{51, 1, 1, 6, 10, OwnName}, Case{100, 57, 6, 10, 10, "P51"}}) {
        serverSends(crowd(c.players, c.ownPlace));
        EXPECT_EQ(shownNames().size(), c.rowsShown) << c.players;
        EXPECT_EQ(shownNames().value(0), c.firstShown) << c.players;
        for (int p = 1; p <= 10; ++p) {
            // The own page uses look 2, a used page look 1, and an unused page look 0.
            const int look = p == c.ownPage ? 2 : p <= c.usedPages ? 1 : 0;
            EXPECT_EQ(box(p), boxPicture(look)) << c.players << " box " << p;
        }
    }
    // A press on another page's box shows that page; its box turns cyan.
    pointer().click(bars().imgRoom_List[2]);
    EXPECT_EQ(shownNames().front(), "P11");
    EXPECT_EQ(box(2), boxPicture(3));
    EXPECT_EQ(box(6), boxPicture(2));
    // Row 1 is P11. Its score label shows its 989 wins under the wins icon. Its 110 credits read
    // "11O", and its flag and experience tags hold 2 and 66000.
    EXPECT_EQ(bars().lblBarScore[1]->text(), "989"); // the lobby shows first places
    EXPECT_EQ(bars().lblBarCredits[1]->text(), "11O");
    EXPECT_EQ(bars().imgBarFlag[1]->property("Tag").toString(), "2");
    EXPECT_EQ(bars().imgBarExp[1]->property("Tag").toString(), "66000");
    EXPECT_EQ(bars().imgBarScore[1]->pixmap().toImage(), art(QStringLiteral("imgIcon_Wins")));
    pointer().click(bars().imgBarFlag[1], Qt::RightButton);
    EXPECT_EQ(chatRows().back(), "|Algeria"); // country 2 of the list
}

TEST_F(PlayerRowsWindowTest, ANamePressStartsAWhisperInTheChatBox)
{
    serverSends(crowd(3, 2));
    // Pressing P1's name fills the chat box with "/w P1 ". It also gives the box focus and puts
    // the cursor at the end, position 6.
    pointer().click(bars().lblBarName[1]->front());
    EXPECT_EQ(chatPanel().txtChat->text(), "/w P1 ");
    EXPECT_TRUE(chatPanel().txtChat->hasFocus());
    EXPECT_EQ(chatPanel().txtChat->cursorPosition(), 6);
}

TEST_F(PlayerRowsWindowTest, AnAbsentTop10EntryInARoomShowsItsOwnBackgroundAndIcon)
{
    // Room 1 has no players, so the click enters it and is not refused.
    pointer().click(lobby().imgLobby_Thumb[1]);
    // The second record has its absent byte set to 1. Every other field is the same kind as the
    // own record's.
    serverSends(playerList({playerRecord(OwnName, 90), playerRecord("Gone", 80, 0, 0, 0, 0, 1)}));
    EXPECT_EQ(bars().picBar[2]->property("Tag").toString(), "Top10");
    EXPECT_EQ(bars().picBar[2]->pixmap().toImage(), art(QStringLiteral("imgBar_Top10")));
    EXPECT_EQ(bars().imgBarScore[2]->pixmap().toImage(), art(QStringLiteral("imgIcon_Score_Top10")));
    EXPECT_EQ(bars().picBar[1]->property("Tag").toString(), "Normal");
    // In a room, the score label shows the score, 90 read as "9O", and not the wins that the lobby
    // shows.
    EXPECT_EQ(bars().lblBarScore[1]->text(), "9O");
}

TEST_F(PlayerRowsWindowTest, RightPressesOnTheRowsAndTheChatsControlsDescribeThem)
{
    // With twelve players and the own name first, row 2 is P2. That gives experience 12000, shown
    // as "12OOO", and country 2.
    serverSends(crowd(12, 1));
    struct Case {
        QWidget* control;
        std::string line;
    };
    const Case cases[] = {
        {bars().lblBarName[2]->front(), "Info: Player name"},
        {bars().lblBarScore[2]->front(), "Info: Number of 1st place rankings"},
        {bars().imgBarScore[2], "Info: Number of 1st place rankings"},
        {bars().lblBarCredits[2]->front(),
         "Info: Total credits this player has which can be used to activate various game features"},
        {bars().imgBarCredits[2], "Info: Total credits this player has which can be used to Shuffle tiles or to use "
                                  "Pair-it feature during play"},
        {bars().imgBarExp[2], "Info: Total experience points this player has earned is 12OOO"},
        {bars().imgBarFlag[2], "Info: Country flag is Algeria"},
        {bars().imgRoom_List[2], "Info: Player list page. Empty box means no players exist in that list. Yellow box "
                                 "means players exist. Orange box is the list you are in and cyan box is the one you "
                                 "have chosen to view (if you selected)"},
        {chatPanel().lblChat_Page_Up, "Info: Page chat log up"},
        {chatPanel().lblChat_Page_Dn, "Info: Page chat log down"},
        {chatPanel().imgPage_Bottom, "Info: Set chat log to page 1 (most recent)"},
        {chatPanel().lblChat_Clear, "Info: Clear chat log"},
        {chatPanel().lblChat_Main[5], "Info: Chat log"},
    };
    WindowPointer player = pointer();
    for (const Case& c : cases) {
        side().rooms().chat.ClearChatLog();
        player.click(c.control, Qt::RightButton);
        EXPECT_EQ(chatText(), c.line) << c.control->objectName().toStdString();
    }
    EXPECT_TRUE(sent().empty());
    // Row 1 still shows the own name, so none of the right presses changed the page.
    EXPECT_EQ(bars().lblBarName[1]->text(), OwnName) << "no page changed";
}

class ChatWindowTest : public LobbyWindowTest
{
  protected:
    // The player clicks into the chat box, types and presses Enter.
    void type(const QString& text)
    {
        // Typing follows the pointer click, so the keys reach the chat box through the window's
        // own focus.
        pointer().click(chatPanel().txtChat);
        typeInto(window(), text);
        keyInto(window(), Qt::Key_Return);
    }
};

TEST_F(ChatWindowTest, AWhisperTypedWithEnterGoesOutAsItsBytesAndShowsItsLine)
{
    type(QStringLiteral("/w Bobby see you"));
    // A whisper is kind 151, 3, then the own name and the target, each padded to 11, then the
    // text.
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({151, 3}) + "Zarek      Bobby      see you"}));
    EXPECT_TRUE(chatPanel().txtChat->text().isEmpty());
    // The text row is indented by as many spaces as the name label has characters. "You Whisper: "
    // has 13 characters, so the text row starts with 13 spaces, and that label is 13 "M" widths
    // wide.
    EXPECT_EQ(chatRows(), Rows({"You Whisper: |             (Bobby)", "|see you"}));
    EXPECT_EQ(chatPanel().lblChat_Name[2]->width(),
              13 * chatPanel().lblChat_Main[2]->fontMetrics().horizontalAdvance('M'));

    // Without a name there is nothing to send: a line says how.
    fake.sent.clear();
    // "/w" with no target sends nothing. Instead, an info line explains how to whisper.
    type(QStringLiteral("/w"));
    EXPECT_TRUE(sent().empty());
    const Rows rows = chatRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Info: |      To whisper type"), rows.end());
}

TEST_F(ChatWindowTest, PublicChatGoesOutWithTheOwnNameAndEnterNeverEntersTheBox)
{
    type(QStringLiteral("hi all"));
    // Public chat is kind 150, 2, the own name padded to 11, then the text. The line is cleared
    // from the box after sending.
    EXPECT_EQ(sent(), std::vector<std::string>({bytes({150, 2}) + "Zarek      hi all"}));
    EXPECT_TRUE(chatPanel().txtChat->text().isEmpty());
    EXPECT_TRUE(chatRows().empty()) << "the server relays the line back; the client adds none itself";
}

TEST_F(ChatWindowTest, ALongLineWrapsAtTwentyThreeWithinTheLabelsWidth)
{
    // "Ann: " is 5 characters, so the text row starts with 5 spaces. The 5 spaces and the 18
    // letters of the first word make 23, and adding " stuvwxyz" would pass 23, so the line wraps
    // there.
    serverSends(chatLine(150, 2, "Ann", "abcdefghijklmnopqr stuvwxyz and more"));
    EXPECT_EQ(chatRows(), Rows({"Ann: |     abcdefghijklmnopqr", "|stuvwxyz and more"}));
    const QFontMetrics metrics(chatPanel().lblChat_Main[2]->font());
    // Twenty-three of the widest letter must fit in the label, so a wrapped row is never clipped.
    EXPECT_LE(metrics.horizontalAdvance(QString(23, QLatin1Char('M'))), chatPanel().lblChat_Main[2]->width());
    EXPECT_TRUE(paintsIn(chatPanel().lblChat_Main[1], QColor(240, 240, 240)));
    EXPECT_TRUE(paintsIn(chatPanel().lblChat_Name[2], QColor(240, 240, 0)));
}

// Counts the paint events of a set of widgets.
class PaintCounter final : public QObject
{
  public:
    // Watches each widget through an event filter. The widgets must outlive the counter.
    explicit PaintCounter(const std::vector<QWidget*>& widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    // A widget that was never painted counts 0.
    int of(const QObject* widget) const { return paints.count(widget) ? paints.at(widget) : 0; }
    int total() const
    {
        int sum = 0;
        for (const auto& [widget, count] : paints)
            sum += count;
        return sum;
    }

  protected:
    // Only counts paint events. It returns false, so every event still reaches the widget and
    // painting goes on as normal.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }

  private:
    std::map<const QObject*, int> paints;
};

TEST_F(ChatWindowTest, LinesArrivingWithinOneFrameAreDrawnOnceWithTheNewestShown)
{
    std::vector<QWidget*> labels;
    for (int r = 1; r <= online::ChatRowsShown; ++r) {
        labels.push_back(chatPanel().lblChat_Name[r]);
        labels.push_back(chatPanel().lblChat_Main[r]);
    }
    // Paints that were already waiting are drawn before counting, so the counter sees only the
    // burst's effects.
    QCoreApplication::processEvents(); // whatever was pending is drawn before counting
    const PaintCounter paints(labels);
    // Two reads of the server's bytes in two turns of the event loop, 1,000
    // lines in all, before the next frame: the rules take every line, the
    // rows wait.
    for (const auto& [from, to] : {std::pair(1, 600), std::pair(601, 1000)}) {
        // The two bursts are 600 and 400 chat lines, each fed in its own turn of the event loop.
        std::string burst;
        for (int i = from; i <= to; ++i)
            burst += chatLine(150, 2, "A", "n" + std::to_string(i));
        // A chat line's text ends only at the next message or at the quiet gap. The fixed-length
        // clock sync after each burst closes the last line.
        serverSends(burst + bytes({210, 0}) + "1400"); // a fixed message ends the last line
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(side().rooms().chat.screen().Rows[1].Text, "   n1000");
    EXPECT_TRUE(chatPanel().lblChat_Main[1]->text().isEmpty());
    EXPECT_EQ(paints.total(), 0);

    // The frame: one redraw, one paint of each row, the newest eleven lines.
    chatPanel().tmrRedraw.tick();
    EXPECT_FALSE(chatPanel().tmrRedraw.isEnabled());
    QCoreApplication::processEvents();
    for (QWidget* label : labels)
        EXPECT_EQ(paints.of(label), 1) << label->objectName().toStdString();
    Rows newest;
    // Eleven rows are shown, so the newest eleven lines are 990 through 1000.
    for (int i = 990; i <= 1000; ++i)
        newest.push_back("A: |   n" + std::to_string(i));
    EXPECT_EQ(chatRows(), newest);
    EXPECT_TRUE(paintsIn(chatPanel().lblChat_Main[1], QColor(240, 240, 240)));
    EXPECT_TRUE(paintsIn(chatPanel().lblChat_Name[1], QColor(240, 240, 0)));
}

TEST_F(ChatWindowTest, TheFilterMasksAndSlashFTurnsItOffAndOn)
{
    // The masked word becomes six symbols, one for each of its letters.
    serverSends(chatLine(150, 2, "Ann", "oh TOSSER"));
    EXPECT_EQ(chatRows().back(), "Ann: |     oh !@#%&*");
    type(QStringLiteral("/f"));
    EXPECT_EQ(chatRows().back(), "|filter is now OFF");
    serverSends(chatLine(150, 2, "Ann", "oh tosser"));
    EXPECT_EQ(chatRows().back(), "Ann: |     oh tosser");
    // "/F" in capitals turns the filter back on, the same as "/f". Neither command is sent to the
    // server.
    type(QStringLiteral("/F"));
    EXPECT_EQ(chatRows().back(), "|filter is now ON");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ChatWindowTest, AMutedNamesLinesAreHidden)
{
    type(QStringLiteral("/m Troll"));
    // The mute was typed as "Troll", yet the line from "troll" is hidden, so names match
    // regardless of case. Only the mute notice shows.
    serverSends(chatLine(150, 2, "troll", "boo"));
    EXPECT_EQ(chatRows(), Rows({"Info: |      (Troll) has been", "|MUTED"}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ChatWindowTest, PagesByKeysAndButtonsWithTheBottomButtonBlinking)
{
    // Thirty lines are added, one message each, and each ends with the quiet gap in serverSends.
    for (int i = 1; i <= 30; ++i)
        serverSends(chatLine(150, 2, "A", "n" + std::to_string(i)));
    pointer().click(chatPanel().txtChat);
    // A page moves eleven lines. From the newest line, n30, the top row becomes n19, and one more
    // page up makes it n8. Paging also starts the bottom button's blinking.
    keyInto(window(), Qt::Key_PageUp);
    redrawChat();
    EXPECT_EQ(chatPanel().lblChat_Main[1]->text(), "   n19");
    EXPECT_TRUE(chatPanel().tmrPage_Bottom.isEnabled());
    // One tick of the blink timer switches the bottom button to its off picture.
    chatPanel().tmrPage_Bottom.tick();
    redrawChat();
    EXPECT_EQ(chatPanel().imgPage_Bottom->pixmap().toImage(), art(QStringLiteral("imgPage_Bottom_OFF")));
    pointer().click(chatPanel().lblChat_Page_Up);
    redrawChat();
    EXPECT_EQ(chatPanel().lblChat_Main[1]->text(), "   n8");
    keyInto(window(), Qt::Key_PageDown);
    redrawChat();
    EXPECT_EQ(chatPanel().lblChat_Main[1]->text(), "   n19");
    // The bottom button returns to the newest lines. It stops the blinking and leaves the on
    // picture showing.
    pointer().click(chatPanel().imgPage_Bottom);
    redrawChat();
    EXPECT_EQ(chatPanel().lblChat_Main[1]->text(), "   n30");
    EXPECT_FALSE(chatPanel().tmrPage_Bottom.isEnabled());
    EXPECT_EQ(chatPanel().imgPage_Bottom->pixmap().toImage(), art(QStringLiteral("imgPage_Bottom_ON")));
    pointer().click(chatPanel().lblChat_Clear);
    EXPECT_TRUE(chatRows().empty());
}

TEST_F(ChatWindowTest, ANamePressInTheLogStartsAWhisperButNotOnTheClientsOwnLines)
{
    serverSends(chatLine(150, 2, "Bobby", "hi"));
    redrawChat();
    pointer().click(chatPanel().lblChat_Name[1]);
    EXPECT_EQ(chatPanel().txtChat->text(), "/w Bobby ");
    // The box is cleared so that typing the whisper starts from empty.
    chatPanel().txtChat->clear();
    type(QStringLiteral("/w Ann hello"));
    redrawChat();
    ASSERT_EQ(chatPanel().lblChat_Name[2]->text(), "You Whisper: ");
    // Row 2 holds the client's own "You Whisper: " line. A press on that name leaves the box
    // empty.
    pointer().click(chatPanel().lblChat_Name[2]);
    EXPECT_TRUE(chatPanel().txtChat->text().isEmpty());
}

TEST_F(ChatWindowTest, NothingAPlayerTypesPastesOrComposesIsReadAsAServerMessage)
{
    // Latin-1 and Windows letters whose codes are server kinds (ú shut-down,
    // × and « players leaving and wins, – chat), and the control bytes of a
    // room reset, a player leaving and an account result.
    const QString typed = QString::fromUtf16(u"hola t\u00fa 2\u00d73 \u00ab\u00aa\u00d2 \u2013\u2122");
    // The pasted text holds control bytes and a NUL character, added separately so the string
    // isn't cut short.
    QString pasted = QString::fromUtf16(u" x\u0015\u00050001 99\u0003");
    pasted += QChar(0);
    pasted += QString::fromUtf16(u"Bob\u0001@\t\u00a0\u00fa");
    const QString composed = QString::fromUtf16(u" \u00e9\u00fa\U0001F600");

    pointer().click(chatPanel().txtChat);
    // Each character goes in as an unknown key carrying only its text, so the box sees typed
    // characters and no shortcuts.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, keyWindowOf(window()), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QGuiApplication::clipboard()->setText(pasted);
    keyInto(window(), Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent compose;
    compose.setCommitString(composed);
    QCoreApplication::sendEvent(chatPanel().txtChat, &compose);
    // Every letter is folded into printable ASCII, control characters are dropped, and the tab and
    // non-breaking space become spaces.
    EXPECT_EQ(chatPanel().txtChat->text().toStdString(), "hola tu 2x3 \"aO -TM x0001 99Bob@  u eu");
    keyInto(window(), Qt::Key_Return);

    ASSERT_EQ(sent().size(), 1u);
    // The first 13 bytes are skipped: the two kind bytes and the 11-byte name. The rest is the
    // chat text.
    const std::string text = sent()[0].substr(13);
    EXPECT_EQ(text, "hola tu 2x3 \"aO -TM x0001 99Bob@  u eu");
    for (const char c : text)
        EXPECT_TRUE(c >= 32 && c <= 126) << int(static_cast<unsigned char>(c));

    // The server relays the line, the next message right behind it.
    serverSends(chatLine(150, 2, OwnName, text) + chatLine(150, 2, "Ann", "next"));
    EXPECT_EQ(chatText(), "Zarek: hola tu 2x3 \"aO -TM x0001 99Bob@  u eu Ann: next");
    // A window that is still enabled shows that no shut-down message was read out of the typed
    // text.
    EXPECT_TRUE(window()->isEnabled()) << "no shut-down notice was read";
}

TEST_F(ChatWindowTest, F1OpensTheHelpFromTheChatBox)
{
    pointer().click(chatPanel().txtChat);
    keyInto(window(), Qt::Key_F1);
    EXPECT_TRUE(frame().picHelp->isVisible());
    EXPECT_TRUE(chatPanel().txtChat->text().isEmpty());
}

} // namespace
} // namespace quilmar::test

namespace quilmar::test
{
namespace
{

using fixtures::LogInSize;
using fixtures::wire;

// The client over a real connection to the stand-in game server: the lobby
// and the player list arrive as the server writes them, and the room the
// player presses is asked for in the exact bytes.
TEST_F(RoomsOverTheStandinServerTest, TheLobbyArrivesAndRoomFiveIsAskedFor)
{
    server.skip(LogInSize)
        .sendJoined({wire(lobbyStateMessage(busyLobby())),
                     wire(playerList({playerRecord("Ann", 0, 5, 0, 1, 9), playerRecord(OwnName, 0, 7, 0, 2, 3)}))})
        .send(wire(chatLine(150, 2, "Ann", "hello there")))
        .expect(wire(bytes({0x68, 0x01, 0x00, 0x05})));
    start();
    ASSERT_EQ(program->outcome(), online::MainOutcome::Running);
    clickOn(logIn().imgMEMBER_Log_In);
    // The connection is real, so the test waits for the main window instead of ticking timers.
    ASSERT_TRUE(fixtures::waitUntil([&] { return program->mainHost() && program->mainHost()->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    // Row 2 becomes visible only once the two-player list has arrived, so the lobby sent with it
    // in the same write has been read too.
    ASSERT_TRUE(fixtures::waitUntil([&] { return bars().picBar[2]->isVisible(); }));
    EXPECT_EQ(bars().lblBarName[1]->text(), "Ann");
    EXPECT_EQ(bars().lblBarName[2]->text(), OwnName);
    EXPECT_EQ(lobby().lblLobby_Name[5]->text(), "Five Hundred");
    // A chat text waits for the stream's quiet gap.
    program->link().tmrQuietGap.tick();
    EXPECT_EQ(chatRows().back(), "Ann: |     hello there");

    pointer().click(lobby().imgLobby_Thumb[5]);
    // waitFinished confirms the server got the expected request. On failure, it reports each
    // mismatch the server recorded.
    ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(lobby().picQuilmar->isVisible());
}

} // namespace
} // namespace quilmar::test
