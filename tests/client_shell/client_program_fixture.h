#pragma once

#include "client/app/client_program.h"
#include "client/rooms/room_layouts.h"
#include "client/shell/login_settings.h"
#include "client/shell/message_boxes.h"
#include "client/shell/ui/frm_client_login.h"
#include "client/shell/ui/frm_client_main.h"
#include "common/random_range.h"
#include "platform/display_switch.h"
#include "platform/sound_player.h"
#include "tests/client_support/link_fakes.h"
#include "tests/client_support/recording_message_boxes.h"
#include "tests/client_support/standin_server.h"
#include "tests/support/display_doubles.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/window_keys.h"
#include "tests/support/window_pointer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace quilmar::test
{

// A click where `control` stands in its window: whatever is hit there gets it.
inline void clickOn(const QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    WindowPointer(const_cast<QWidget*>(control)).click(control, button);
}

// A throw-away program folder for the online client: its DATA\000 holds the
// generated panel, frame and help pictures and the filter list (copied from the client's
// generated data folder), DATA\001\LYD a small layout fixture whose byte sum
// the program is told and DATA\001\LYN 3000 blank names, and the client runs with recording ports: message
// boxes, desktop, display switch, sound, chat and the end of the program.
// A test is skipped when the generated data is missing.
class ClientProgramTest : public testing::Test
{
  protected:
    // True when SetUp skipped the test or failed; a derived SetUp returns then.
    bool setUpStopped() const { return IsSkipped() || HasFatalFailure(); }

    void SetUp() override
    {
        const QDir generated(QStringLiteral(QUILMAR_CLIENT_DATA_DIR "/DATA/000"));
        if (!generated.exists(QStringLiteral("PAN0000")))
            GTEST_SKIP() << "the generated client data is missing";
        QDir(root.path()).mkpath(QStringLiteral("DATA/000"));
        QDir(root.path()).mkpath(QStringLiteral("DATA/001"));
        for (const QString& name :
             generated.entryList({QStringLiteral("PAN*"), QStringLiteral("FilterList.txt")}, QDir::Files))
            QFile::copy(generated.filePath(name), path(QStringLiteral("DATA/000/") + name));
        layoutFixture = QByteArray(4096, '\0');
        for (int i = 0; i < layoutFixture.size(); ++i)
            layoutFixture[i] = static_cast<char>((i * 37 + 11) % 251);
        writeFile(QStringLiteral("DATA/001/LYD"), layoutFixture);
        writeFile(QStringLiteral("DATA/001/LYN"), QByteArray(LevelNameFileBytes, ' '));
        // Without an update server of its own a test's check fails at once:
        // nothing listens there.
        updateServer = "http://127.0.0.1:" + QByteArray::number(fixtures::refusingPort()) + "/";
        writeSettings();
        downloads = path(QStringLiteral("downloads"));
        QDir().mkpath(downloads);
    }

    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }

    void writeFile(const QString& relative, const QByteArray& bytes) const { putFileBytes(path(relative), bytes); }
    QByteArray readFile(const QString& relative) const { return fileBytes(path(relative)); }

    std::uint32_t layoutSum() const
    {
        std::uint32_t sum = 0;
        for (const char byte : layoutFixture)
            sum += static_cast<unsigned char>(byte);
        return sum;
    }

    // Points the client at a game server on the loopback interface.
    void serverAt(quint16 port)
    {
        gameServer = "GameServerHost=127.0.0.1\nGameServerPort=" + QByteArray::number(port) + "\n";
        writeSettings();
    }
    // Lets the stand-in game server listen on a free port and points the
    // client at it; false when it cannot listen.
    bool serverAt(fixtures::StandinGameServer& server)
    {
        if (!server.listen())
            return false;
        serverAt(server.port());
        return true;
    }
    // Points the client's update check at `url` (plain HTTP on the loopback in tests).
    void updateServerAt(const QByteArray& url)
    {
        updateServer = url;
        writeSettings();
    }
    void writeSettings()
    {
        writeFile(QStringLiteral("Quilmar-Online.ini"), "[Server]\n" + gameServer + "UpdateServer=" + updateServer +
                                                            "\n[Links]\nDownloadPage=https://example.test/get\n");
    }

    // Saves the log-in file before the start.
    void saveLogIn(const online::LogInSettings& settings)
    {
        ASSERT_TRUE(online::SaveLogInSettings(ProgramFolder(root.path()), settings));
    }

    online::ClientPorts ports()
    {
        online::ClientPorts p;
        p.messages = &messages;
        p.desktop = &desktop;
        p.display = &display;
        p.sound = &sound;
        p.chat = &chat;
        p.port = port;
        p.endProgram = [this](int code) { ends.push_back(code); };
        p.timerMode = Timer::Mode::Manual;
        p.expectedLayoutSum = layoutSum();
        p.launcher = &launcher;
        p.downloadFolder = downloads;
        p.random = random;
        return p;
    }

    // Makes the program on the folder and runs Main.
    online::ClientProgram& start()
    {
        program = std::make_unique<online::ClientProgram>(ProgramFolder(root.path()), ports());
        program->Main();
        return *program;
    }

    online::FrmClientLogIn& logIn() { return *program->logInWindow(); }
    // The main window, loaded now when the lobby has not needed it yet.
    online::FrmClientMain& frame()
    {
        program->loadMainWindow();
        return *program->mainWindow();
    }

    QTemporaryDir root;
    QByteArray layoutFixture;
    // The [Server] lines of the game server: by default the placeholder
    // host and port, written out, so the file names every server it must.
    QByteArray gameServer = "GameServerHost=game.quilmar.example.org\nGameServerPort=1965\n";
    QByteArray updateServer; // the update server's address
    QString downloads;       // the update's private download folder
    fixtures::CapturingLauncher launcher;
    RandomSource* random = nullptr; // the room game's draws: the clock's unless a test scripts them
    online::RecordingMessageBoxes messages;
    FixedDesktopScreen desktop{QSize(1920, 1080), 96};
    RecordingDisplaySwitch display;
    RecordingSoundPlayer sound;
    fixtures::RecordingChat chat;
    TcpPort* port = nullptr; // a real socket port unless a test gives one
    std::vector<int> ends;
    std::unique_ptr<online::ClientProgram> program;
};

} // namespace quilmar::test
