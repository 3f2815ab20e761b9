#pragma once

// The whole online client offscreen as a player meets it: the real program on
// a fixture folder, logged in through its log-in window over a fake TCP port,
// the server's messages arriving as bytes through the real link, and a
// pointer that goes in through the main window at a position so hit-testing
// decides which control gets each event. Timers run by hand.

#include "rooms_fakes.h"

#include "client/rooms/room_layouts.h"
#include "client/rooms/ui/rooms_art.h"
#include "client/rooms/ui/rooms_side.h"
#include "client/shell/ui/main_layout.h"
#include "tests/client_shell/client_program_fixture.h"
#include "tests/client_support/fake_tcp_port.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/standin_server.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilmar::test
{

class RoomsWindowTest : public ClientProgramTest
{
  protected:
    static constexpr const char* OwnName = "Zarek";
    static constexpr int FiveHundred = 500;

    void SetUp() override
    {
        ClientProgramTest::SetUp();
        if (setUpStopped())
            return;
        port = &fake;
        prepareFolder();
        start();
        ASSERT_EQ(program->outcome(), online::MainOutcome::Running);
        clickOn(logIn().imgMEMBER_Log_In);
        fake.answerConnect(TcpPort::StatusConnected);
        // The log-in's own lobby request, two seconds after the connection.
        program->link().tmrLobbyInfo_Delay.tick();
        fake.sent.clear();
    }

    // The level names, the lobby's thumbnails and the saved log-in of
    // OwnName with sound on.
    void prepareFolder()
    {
        // The level names: level L is "Level L", level 500 has a name of its own.
        QByteArray names;
        for (int level = 1; level <= RoomLevelCount; ++level) {
            QByteArray name = level == FiveHundred ? QByteArray("Five Hundred") : "Level " + QByteArray::number(level);
            names += name.leftJustified(LevelNameBytes, ' ', true);
        }
        writeFile(QStringLiteral("DATA/001/LYN"), names);
        QFile::copy(QStringLiteral(QUILMAR_CLIENT_DATA_DIR "/DATA/001/TS0000"),
                    path(QStringLiteral("DATA/001/TS0000")));

        online::LogInSettings saved;
        saved.SavedAccountName = OwnName;
        saved.SavedPassword = "secret";
        saved.RetainPassword = 1;
        saved.SoundOn = 1;
        saveLogIn(saved);
    }

    // The server sends one message (or several joined): it arrives through
    // the link, and a text kind ends with the stream's quiet gap.
    void serverSends(const std::string& bytes)
    {
        fake.arrive(fixtures::wire(bytes));
        if (program->link().tmrQuietGap.isEnabled())
            program->link().tmrQuietGap.tick();
    }

    // What the client sent since the log-in, each message as its bytes.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> out;
        for (const QByteArray& message : fake.sent)
            out.push_back(message.toStdString());
        return out;
    }

    // The sound effects played, by their file names ("SFX0004").
    std::vector<std::string> soundsPlayed() const
    {
        std::vector<std::string> out;
        for (const QString& file : sound.played)
            out.push_back(file.section(QLatin1Char('/'), -1).toStdString());
        return out;
    }

    online::RoomsSide& side() { return *program->roomsSide(); }
    online::LobbyView& lobby() { return side().lobbyView(); }
    online::ChatPanel& chatPanel() { return side().chatPanel(); }
    online::PlayerBars& bars() { return side().playerBars(); }
    online::RoomLabels& roomLabels() { return side().roomLabels(); }
    QWidget* window() { return program->mainHost(); }
    QImage art(const QString& name) { return program->art().picture(name).toImage(); }

    // The frame after a change: the chat rows catch up with the chat.
    void redrawChat() { chatPanel().tmrRedraw.tick(); }

    // The texts of the chat rows shown (once the frame has come), top row
    // first, empty rows left out: "name|text".
    std::vector<std::string> chatRows()
    {
        redrawChat();
        std::vector<std::string> rows;
        for (int r = online::ChatRowsShown; r >= 1; --r) {
            const QString name = chatPanel().lblChat_Name[r]->text();
            const QString text = chatPanel().lblChat_Main[r]->text();
            if (!name.isEmpty() || !text.isEmpty())
                rows.push_back((name + QLatin1Char('|') + text).toStdString());
        }
        return rows;
    }

    // The chat rows shown (once the frame has come) put together: names and
    // texts, each trimmed, joined by one space.
    std::string chatText()
    {
        redrawChat();
        std::string joined;
        for (int r = online::ChatRowsShown; r >= 1; --r)
            for (QLabel* part : {chatPanel().lblChat_Name[r], chatPanel().lblChat_Main[r]}) {
                const QString text = part->text().trimmed();
                if (!text.isEmpty())
                    joined += (joined.empty() ? "" : " ") + text.toStdString();
            }
        return joined;
    }

    // Whether a widget's painting holds a pixel of exactly this colour.
    static bool paintsIn(QWidget* widget, QColor colour)
    {
        const QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgb() == colour.rgb())
                    return true;
        return false;
    }

    fixtures::FakeTcpPort fake;
    WindowPointer pointer() { return WindowPointer(window()); }
};

// The same client over a real loopback connection to the stand-in game
// server, which the test scripts; the log-in is the test's to start.
class RoomsOverTheStandinServerTest : public RoomsWindowTest
{
  protected:
    void SetUp() override
    {
        ClientProgramTest::SetUp();
        if (setUpStopped())
            return;
        ASSERT_TRUE(serverAt(server));
        prepareFolder();
    }
    fixtures::StandinGameServer server;
};

} // namespace quilmar::test
