#include "client_program_fixture.h"

#include "client/rooms/ui/rooms_side.h"

#include "tests/client_support/fake_tcp_port.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/server_kinds.h"
#include "tests/client_support/standin_server.h"
#include "tests/support/display_doubles.h"

#include <algorithm>

// The main window's frame reached as a player reaches it: log in, the lobby
// arrives, and the frame's controls are pressed at their places in the
// window.

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::test;
using fixtures::bytes;
using fixtures::handLobbyState;
using fixtures::logInBytes;
using fixtures::StandinGameServer;
using fixtures::waitUntil;
using fixtures::wire;

namespace
{

class MainFrameTest : public ClientProgramTest
{
  protected:
    void SetUp() override
    {
        ClientProgramTest::SetUp();
        port = &fake;
    }

    // Starts with the saved switches and logs in until the lobby shows.
    void reachLobby(std::uint8_t soundOn = 1, std::uint8_t fullScreenOn = 0)
    {
        LogInSettings saved;
        saved.SavedAccountName = "Ann";
        saved.SavedPassword = "pw";
        saved.RetainPassword = 1;
        saved.SoundOn = soundOn;
        saved.FullScreenOn = fullScreenOn;
        saveLogIn(saved);
        start();
        ASSERT_EQ(program->outcome(), MainOutcome::Running);
        clickOn(logIn().imgMEMBER_Log_In);
        fake.answerConnect(TcpPort::StatusConnected);
        fake.arrive(wire(handLobbyState()));
        program->link().tmrQuietGap.tick(); // the lobby's Top 10 digits end with the quiet gap
        ASSERT_TRUE(program->mainHost()->isVisible());
        markInfoLines();
    }

    QWidget* window() { return program->mainHost(); }
    QByteArray logInFile() { return readFile(QStringLiteral("DATA/000/LogIn.Set")); }
    QImage pictureOf(const QLabel* label) { return label->pixmap().toImage(); }
    QImage art(const char* name) { return program->art().picture(QString::fromLatin1(name)).toImage(); }

    // The info lines the chat log took since the last mark, oldest first,
    // joined back from their display lines as the player reads them.
    std::vector<std::string> newInfoLines() const
    {
        const std::vector<std::string> lines = infoLines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())), lines.end()};
    }
    void markInfoLines() { mark = infoLines().size(); }

    fixtures::FakeTcpPort fake;

  private:
    std::vector<std::string> infoLines() const
    {
        const ChatState& log = program->state().chat;
        std::vector<std::string> lines;
        bool info = false;
        for (int e = ChatLogSize; e >= 1; --e) {
            const std::string& name = log.ChatLogName(e);
            const std::string& text = log.ChatLogText(e);
            if (!name.empty()) {
                info = name == "Info: ";
                if (info) {
                    const std::size_t start = text.find_first_not_of(' '); // the name's place
                    lines.push_back(start == std::string::npos ? std::string() : text.substr(start));
                }
            } else if (info && !text.empty()) {
                lines.back() += lines.back().empty() ? text : ' ' + text;
            }
        }
        return lines;
    }

    std::size_t mark = 0;
};

TEST_F(MainFrameTest, TheFrameHoldsItsPlaces)
{
    reachLobby();
    EXPECT_EQ(frame().size(), QSize(1026, 602));
    EXPECT_EQ(frame().picLobby->geometry(), QRect(18, 0, 792, 602));
    EXPECT_EQ(frame().picQuilmar->geometry(), QRect(18, 0, 792, 602));
    EXPECT_EQ(frame().picHelp->geometry(), QRect(18, 0, 792, 602));
    EXPECT_TRUE(frame().picLobby->isVisible());
    EXPECT_FALSE(frame().picQuilmar->isVisible());
    EXPECT_FALSE(frame().picHelp->isVisible());
    EXPECT_FALSE(frame().picMain->pixmap().isNull());
    // The player list's rows and the chat lie inside their containers.
    EXPECT_TRUE(frame().picPlayerArea->geometry().contains(QRect(822, 40, 192, 28 + 29 * 9)));
    EXPECT_TRUE(frame().picPlayerArea->geometry().contains(QRect(822, 334, 19 * 9 + 14, 14)));
    EXPECT_TRUE(frame().picChatArea->geometry().contains(QRect(826, 356, 184, 16 * 11)));
    EXPECT_TRUE(frame().picChatArea->geometry().contains(QRect(822, 556, 192, 20)));
    EXPECT_FALSE(logIn().isVisible());
}

TEST_F(MainFrameTest, FullScreenIsRefusedOnA720PixelDesktop)
{
    desktop = FixedDesktopScreen(QSize(1280, 720), 96);
    reachLobby();
    const QByteArray before = logInFile();
    clickOn(frame().imgWindow_State);
    ASSERT_FALSE(newInfoLines().empty());
    EXPECT_EQ(newInfoLines().back(),
              "Full Screen Mode requires a monitor that can switch to atleast a 768 pixel height screen");
    EXPECT_EQ(program->state().logIn.FullScreenOn, 0);
    EXPECT_FALSE(display.calls.join(' ').contains(QStringLiteral("FGmodeset")));
    EXPECT_EQ(logInFile(), before); // nothing saved
}

TEST_F(MainFrameTest, FullScreenIsAcceptedOnA768PixelDesktopAndLeftAgain)
{
    desktop = FixedDesktopScreen(QSize(1024, 768), 96);
    reachLobby();
    clickOn(frame().imgWindow_State);
    EXPECT_TRUE(display.calls.contains(QStringLiteral("FGmodeset(1024,768,24,0)")));
    EXPECT_EQ(program->state().logIn.FullScreenOn, 1);
    EXPECT_EQ(logInFile().at(400), 1);
    EXPECT_EQ(pictureOf(frame().imgWindow_State), art("imgWindow_Restore"));
    // The frame stands 84 pixels down the 1024 x 768 screen.
    EXPECT_EQ(program->mainHost()->fullScreenStagePosition(QSize(1024, 768)), QPoint(0, 84));
    EXPECT_EQ(program->mainHost()->fullScreenStagePosition(QSize(1920, 1080)), QPoint(448, 240));

    display.calls.clear();
    clickOn(frame().imgWindow_State);
    EXPECT_EQ(display.calls, QStringList{QStringLiteral("FGmodeset(0,0,0,0)")});
    EXPECT_EQ(program->state().logIn.FullScreenOn, 0);
    EXPECT_EQ(logInFile().at(400), 0);
    EXPECT_EQ(pictureOf(frame().imgWindow_State), art("imgWindow_Maximize"));
}

TEST_F(MainFrameTest, TheSpeakerWritesTheLogInFileAtEveryChange)
{
    reachLobby(1);
    EXPECT_EQ(pictureOf(frame().imgSpeaker), art("imgSpeaker_ON"));
    const char* expected[] = {"Sound is now OFF", "Sound is now ON", "Sound is now OFF"};
    for (int i = 0; i < 3; ++i) {
        QFile::remove(path(QStringLiteral("DATA/000/LogIn.Set")));
        clickOn(frame().imgSpeaker);
        const bool on = i % 2 == 1;
        ASSERT_EQ(logInFile().size(), 402);
        EXPECT_EQ(logInFile().at(401), on ? 1 : 0);
        EXPECT_EQ(newInfoLines().back(), expected[i]);
        EXPECT_EQ(pictureOf(frame().imgSpeaker), art(on ? "imgSpeaker_ON" : "imgSpeaker_OFF"));
    }
}

TEST_F(MainFrameTest, RightPressesDescribeTheControls)
{
    reachLobby();
    const std::pair<QWidget*, const char*> described[] = {
        {frame().imgWindow_State, "Maximize screen"},
        {frame().lblMinimize, "Minimize game to the Windows task bar"},
        {frame().lblExit_To_Windows, "Quit game"},
        {frame().imgSpeaker, "Turn sound on or off"},
        {frame().lblHelp, "Help Screen"},
    };
    for (const auto& [control, text] : described) {
        clickOn(control, Qt::RightButton);
        ASSERT_FALSE(newInfoLines().empty());
        EXPECT_EQ(newInfoLines().back(), text);
    }
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(program->state().logIn.SoundOn, 1);
    EXPECT_FALSE(frame().picHelp->isVisible());

    clickOn(frame().lblHelp);
    markInfoLines();
    clickOn(frame().imgHelp_Page, Qt::RightButton);
    clickOn(frame().lblHelp_OK, Qt::RightButton);
    WindowPointer(window()).click(frame().picHelp->mapTo(window(), QPoint(300, 300)), Qt::RightButton);
    clickOn(frame().imgHelp_Page); // to page 2
    clickOn(frame().imgHelp_Page, Qt::RightButton);
    EXPECT_EQ(newInfoLines(),
              (std::vector<std::string>{"Next help page", "Exit help screen", "Help Screen", "Previous help page"}));
}

TEST_F(MainFrameTest, TheHelpPanelAndItsTwoPages)
{
    reachLobby();
    clickOn(frame().lblHelp);
    EXPECT_TRUE(frame().picHelp->isVisible());
    EXPECT_EQ(frame().helpTag(), QStringLiteral("1"));
    const QImage page1 = pictureOf(frame().picHelp);
    clickOn(frame().imgHelp_Page);
    EXPECT_EQ(frame().helpTag(), QStringLiteral("2"));
    EXPECT_NE(pictureOf(frame().picHelp), page1);
    EXPECT_EQ(pictureOf(frame().imgHelp_Page), art("imgHelp_Left"));
    clickOn(frame().imgHelp_Page);
    EXPECT_EQ(frame().helpTag(), QStringLiteral("1"));
    EXPECT_EQ(pictureOf(frame().picHelp), page1);
    clickOn(frame().imgHelp_Page);

    // The help label opens page 1 and, a second time, closes the help.
    clickOn(frame().lblHelp);
    EXPECT_FALSE(frame().picHelp->isVisible());
    EXPECT_EQ(frame().helpTag(), QStringLiteral("1"));
    // F1 shows the page loaded last; Esc hides it; the close label too.
    keyInto(window(), Qt::Key_F1);
    EXPECT_TRUE(frame().picHelp->isVisible());
    EXPECT_EQ(pictureOf(frame().picHelp), page1);
    keyInto(window(), Qt::Key_Escape);
    EXPECT_FALSE(frame().picHelp->isVisible());
    keyInto(window(), Qt::Key_F1);
    clickOn(frame().lblHelp_OK);
    EXPECT_FALSE(frame().picHelp->isVisible());
    EXPECT_TRUE(ends.empty());
}

TEST_F(MainFrameTest, OnlyTheEightNamedSoundsPlayAndNoneWithSoundOff)
{
    reachLobby(1);
    program->PlaySoundEffect("Pair");
    program->PlaySoundEffect("GameWon");
    program->PlaySoundEffect("SFX0001");
    program->PlaySoundEffect("..\\..\\LogIn.Set");
    ASSERT_EQ(sound.played.size(), 2);
    EXPECT_EQ(sound.played[0], path(QStringLiteral("DATA/000/SFX0001")));
    EXPECT_EQ(sound.played[1], path(QStringLiteral("DATA/000/SFX0008")));
    clickOn(frame().imgSpeaker); // off
    program->PlaySoundEffect("Error");
    EXPECT_EQ(sound.played.size(), 2);
}

TEST_F(MainFrameTest, ASavedSoundSwitchIsOnOnlyWhenItIsOne)
{
    struct Case {
        std::uint8_t saved;
        bool on;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{255, false}}) {
        SCOPED_TRACE(c.saved);
        sound.played.clear();
        reachLobby(c.saved);
        EXPECT_EQ(pictureOf(frame().imgSpeaker), art(c.on ? "imgSpeaker_ON" : "imgSpeaker_OFF"));
        program->PlaySoundEffect("Pair");
        EXPECT_EQ(sound.played.size(), c.on ? 1 : 0);
        // The speaker turns an "off" switch on, and saves it as 1.
        clickOn(frame().imgSpeaker);
        ASSERT_FALSE(newInfoLines().empty());
        EXPECT_EQ(newInfoLines().back(), c.on ? "Sound is now OFF" : "Sound is now ON");
        EXPECT_EQ(logInFile().at(401), c.on ? 0 : 1);
        program.reset();
    }
}

TEST_F(MainFrameTest, MinimisingInFullScreenPutsTheDesktopBackUntilTheWindowReturns)
{
    desktop = FixedDesktopScreen(QSize(1024, 768), 96);
    reachLobby(1, 1);
    program->EnterFullScreen();
    display.calls.clear();
    clickOn(frame().lblMinimize);
    EXPECT_EQ(display.calls, QStringList{QStringLiteral("FGmodeset(0,0,0,0)")});
    EXPECT_EQ(program->state().logIn.FullScreenOn, 1);
    EXPECT_EQ(program->state().shell.IsMinimized, 1);
    EXPECT_TRUE(program->mainHost()->isMinimized());

    display.calls.clear();
    program->mainHost()->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(program->state().shell.IsMinimized, 0);
    EXPECT_TRUE(display.calls.contains(QStringLiteral("FGmodeset(1024,768,24,0)")));
}

TEST_F(MainFrameTest, ExitAndClosingTheWindowShutDown)
{
    desktop = FixedDesktopScreen(QSize(1024, 768), 96);
    reachLobby();
    fake.up = true;
    clickOn(frame().imgWindow_State); // full screen
    display.calls.clear();
    clickOn(frame().lblExit_To_Windows);
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_FALSE(fake.up);
    EXPECT_EQ(display.calls, QStringList{QStringLiteral("FGmodeset(0,0,0,0)")});
    program.reset();

    // In window mode the desktop is left alone; a close from the system ends
    // the client the same way.
    ends.clear();
    reachLobby();
    display.calls.clear();
    program->mainHost()->close();
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(display.calls.isEmpty());
}

// The client ends after a lost connection or a server's shut-down notice:
// the window goes grey and takes no input, the pictures, numbers and texts
// alike, so nothing looks as if it still answered in the 3.5 seconds left;
// only the line that says why keeps its own colours, the one thing left to
// read, also when later lines push it up. Over a real loopback connection to
// the stand-in server; the window's pixels read offscreen.
TEST_F(MainFrameTest, TheLineThatEndsTheClientKeepsItsColoursOnTheGreyedWindow)
{
    const QByteArray laterLine = wire(bytes({150, 2}) + "Bob        " + "still chatting after the notice");
    const QRgb red = qRgb(255, 65, 0);
    struct Line {
        std::string speaker; // the name part of its first display line
        QRgb nameColour;
        QRgb textColour;
    };
    const Line lost{"SERVER: ", red, red};
    struct Case {
        const char* what;
        QByteArray notice; // empty: none
        bool later;        // a chat line after the notice
        bool closes;       // the server closes the connection at the end
        bool pagedBack;    // the player was reading an older page of the chat
        std::vector<Line> kept;
    };
    const QByteArray alert = wire(bytes({250, 0}) + "SERVER     " + "Going down for maintenance, back at noon");
    const QByteArray coloured = wire(bytes({250, 3}) + "Admin      " + "Closing now");
    const std::vector<Case> cases = {
        {"lost connection", {}, false, true, false, {lost}},
        {"lost connection, an older page shown", {}, false, true, true, {lost}},
        {"shut-down notice, alert", alert, false, false, false, {{"SERVER: ", red, red}}},
        {"shut-down notice, then a chat line",
         coloured,
         true,
         false,
         true,
         {{"Admin: ", qRgb(240, 240, 0), qRgb(240, 0, 240)}}},
        {"shut-down notice, then the connection lost",
         coloured,
         false,
         true,
         false,
         {{"Admin: ", qRgb(240, 240, 0), qRgb(240, 0, 240)}, lost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandinGameServer server;
        ASSERT_TRUE(serverAt(server));
        SocketTcpPort socket;
        port = &socket;
        server.expect(wire(logInBytes)).send(wire(handLobbyState())).expect(wire(bytes({200, 1})));
        if (!c.notice.isEmpty())
            server.sendJoined(c.later ? std::vector<QByteArray>{c.notice, laterLine}
                                      : std::vector<QByteArray>{c.notice});
        if (c.closes)
            server.closeConnection();
        saveLogIn(LogInSettings{"Ann", "pass1234", 1, 0, 1});
        start();
        clickOn(logIn().imgMEMBER_Log_In);
        ASSERT_TRUE(waitUntil([&] {
            program->link().tmrQuietGap.tick(); // the lobby's Top 10 digits end with the quiet gap
            return program->mainHost() && program->mainHost()->isVisible();
        }));
        ChatPanel& panel = program->roomsSide()->chatPanel();
        if (c.pagedBack) {
            clickOn(panel.lblChat_Page_Up);
            ASSERT_EQ(program->state().chat.ChatPage, 2);
        }
        program->link().tmrLobbyInfo_Delay.tick(); // the server goes on after the lobby request
        ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
        if (!c.notice.isEmpty()) {
            // The last text is whole once the stream is quiet.
            Timer& quietGap = program->link().tmrQuietGap;
            ASSERT_TRUE(waitUntil([&] {
                if (quietGap.isEnabled())
                    quietGap.tick();
                return !window()->isEnabled() && !quietGap.isEnabled();
            }));
        }
        if (c.closes) {
            ASSERT_TRUE(waitUntil([&] { return !socket.isConnected(); }));
            program->link().tmrConnect_Check.tick();
        }
        panel.tmrRedraw.tick(); // the next frame: the rows show the log
        QCoreApplication::processEvents();
        ASSERT_FALSE(window()->isEnabled());

        // Each line in the log, on the first page: its entries, first
        // display line last.
        const ChatState& log = program->state().chat;
        EXPECT_EQ(log.ChatPage, 1);
        const auto nameAt = [&](int e) { return log.ChatLogName(e); };
        const auto entriesOf = [&](const std::string& speaker) {
            int head = 1;
            while (head <= ChatRowsShown && nameAt(head) != speaker)
                ++head;
            int newest = head;
            while (newest > 1 && nameAt(newest - 1).empty())
                --newest;
            return std::pair(newest, head);
        };
        if (c.later) {
            EXPECT_LE(entriesOf("Bob: ").second, ChatRowsShown) << "the later line is shown";
        }

        const QImage shot = window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto placeOf = [&](const QWidget* label) {
            return QRect(label->mapTo(window(), QPoint(0, 0)), label->size());
        };
        // Antialiased glyphs: their full pixels are the colour itself, their
        // edges near it; no grey comes near any of the lines' colours.
        const auto count = [&](QRect place, QRgb colour, int tolerance) {
            int n = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QRgb p = shot.pixel(x, y);
                    n += std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                         std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                         std::abs(qBlue(p) - qBlue(colour)) <= tolerance;
                }
            return n;
        };
        constexpr int Exact = 0;
        constexpr int Near = 60;
        QRegion kept;
        for (const Line& line : c.kept) {
            SCOPED_TRACE(line.speaker);
            const auto [newest, head] = entriesOf(line.speaker);
            ASSERT_LE(head, ChatRowsShown) << "the line is on the page";
            int exact = 0;
            for (int r = newest; r <= head; ++r) {
                SCOPED_TRACE(r);
                const QRect text = placeOf(panel.lblChat_Main[std::size_t(r)]);
                kept += text;
                kept += placeOf(panel.lblChat_Name[std::size_t(r)]);
                exact += count(text, line.textColour, Exact);
                EXPECT_GE(count(text, line.textColour, Near), 5) << "the row's text in its colour";
            }
            EXPECT_GE(exact, 10) << "the text's full pixels are its very colour";
            EXPECT_GE(count(placeOf(panel.lblChat_Name[std::size_t(head)]), line.nameColour, Near), 5)
                << "the name in its colour";
        }
        int colouredElsewhere = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                colouredElsewhere += !kept.contains(QPoint(x, y)) && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p));
            }
        EXPECT_EQ(colouredElsewhere, 0) << "the rest of the window is grey";

        // No control answers: neither paging the chat nor a description.
        const std::size_t infoBefore = newInfoLines().size();
        clickOn(panel.lblChat_Page_Up);
        clickOn(frame().imgSpeaker, Qt::RightButton);
        EXPECT_EQ(log.ChatPage, 1);
        EXPECT_EQ(newInfoLines().size(), infoBefore);
        EXPECT_TRUE(ends.empty());
        program->link().tmrShutDown.tick();
        EXPECT_EQ(ends, std::vector<int>{0});
        program.reset();
        ends.clear();
    }
}

TEST_F(MainFrameTest, TheRealDisplaySwitchPlacesTheFrameOnBlack)
{
    desktop = FixedDesktopScreen(QSize(1024, 768), 96);
    reachLobby();
    // A program with the real switch: the host window itself changes mode.
    program.reset();
    ClientPorts p = ports();
    p.display = nullptr;
    program = std::make_unique<ClientProgram>(ProgramFolder(root.path()), p);
    ASSERT_TRUE(program->Main());
    program->loadMainWindow(); // as the lobby's first message would
    program->mainHost()->present();
    program->EnterFullScreen();
    StageHost* host = program->mainHost();
    EXPECT_TRUE(host->fullScreenMode());
    EXPECT_EQ(frame().pos(), host->fullScreenStagePosition(host->size()));
    program->mainWindow()->LeaveFullScreen();
    EXPECT_FALSE(host->fullScreenMode());
    EXPECT_EQ(host->size(), QSize(1026, 602));
    EXPECT_EQ(frame().pos(), QPoint(0, 0));
}

} // namespace
