#pragma once

#include "client/app/client_state.h"
#include "client/shell/account_rules.h"
#include "client/shell/client_startup.h"
#include "client/shell/link_ports.h"
#include "client/shell/message_boxes.h"
#include "client/shell/online_settings.h"
#include "client/shell/server_link.h"
#include "client/shell/shell_services.h"
#include "client/shell/ui/client_art.h"
#include "client/shell/update_check.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"
#include "platform/folder_lock.h"
#include "platform/program_folder.h"
#include "platform/qt_sound_player.h"
#include "platform/tcp_port.h"
#include "platform/timer.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quilmar
{
class RandomSource;
}

namespace quilmar::online
{

class FrmClientLogIn;
class FrmClientMain;
class RoomsSide;
struct RoomBoardState;

// What a test replaces of the program's surroundings; everything left empty
// is the real thing.
struct ClientPorts {
    MessageBoxes* messages = nullptr;    // message boxes (default: real ones)
    DesktopScreen* desktop = nullptr;    // the desktop's size and dots per inch
    DisplaySwitch* display = nullptr;    // full screen and back
    SoundPlayer* sound = nullptr;        // the sound effects
    TcpPort* port = nullptr;             // the connection to the game server
    ChatSink* chat = nullptr;            // the chat log until the rooms side joins (default: the debug log)
    std::function<void(int)> endProgram; // ends the client (default: leaves the event loop)
    Timer::Mode timerMode = Timer::Mode::Real;
    // The layout file's expected byte sum (a fixture's own sum in tests).
    std::optional<std::uint32_t> expectedLayoutSum;
    UpdateLauncher* launcher = nullptr; // starts the update program (default: a detached process)
    QString downloadFolder;             // the update's downloads (default: PrivateDownloadFolder())
    RandomSource* random = nullptr;     // the room game's draws (default: seeded from the clock)
};

// The online client: its state, the log-in window and the main window, the
// server link, and the services the rooms side calls. main() makes one and
// runs Main; a test makes one on a fixture folder with its own ports.
class ClientProgram : public QObject, public ShellServices
{
    Q_OBJECT
  public:
    explicit ClientProgram(ProgramFolder folder, ClientPorts ports = {});
    ~ClientProgram() override;

    // The entry procedure. Returns false when a start-up check ended the
    // client (its message has been shown).
    bool Main();
    MainOutcome outcome() const { return outcome_; }

    // ShellServices.
    void SendToServer(const Message& msg) override;
    void PlaySoundEffect(const std::string& name) override;
    void EnterFullScreen() override;
    void ToggleHelp() override;
    void ShutDown() override;

    // The handlers of the lobby, player and chat messages and the chat log.
    // The main window's load makes the rooms side and sets it here; without
    // one, lobby messages only show the main window and chat lines go to the
    // debug log.
    void setRoomsSide(ServerMessageHandlers* handlers, ChatSink* chat);
    // The lobby, the player list, the chat and the room view in the main
    // window; null until the main window has loaded.
    RoomsSide* roomsSide() const { return rooms_.get(); }
    // The room board: the room layouts are read into it at start-up, after
    // the log-in window shows (its megabytes are made on first use).
    RoomBoardState& roomBoard();

    ClientState& state() { return state_; }
    FrmClientLogIn* logInWindow() const { return logIn_; }
    // The main window and its frame: null until the lobby first needs them
    // (the first lobby, player or chat message), or until loadMainWindow.
    FrmClientMain* mainWindow() const { return main_; }
    StageHost* mainHost() const { return mainHost_.get(); }
    // Loads the main window hidden, with the rooms side, unless it is loaded.
    void loadMainWindow();
    ServerLink& link() { return *link_; }
    TcpPort& port() { return *port_; }
    const ClientArt& art() const { return art_; }
    const OnlineSettings& settings() const { return settings_; }
    // The update check (after Main's update step) and its tmrPatch_Done.
    UpdateCheck* updateCheck() const { return update_.get(); }
    Timer& tmrPatch_Done() { return tmrPatch_Done_; }
    // Whether the client has ended (ShutDown or an immediate end).
    bool ended() const { return ended_; }

  private:
    class LogInAdapter;
    class MainAdapter;
    class StartupAdapter;
    class LinkAdapter;
    class RoomsShellAdapter;

    void prepareRoomsSide();
    void showMainWindow();
    void CheckForUpdate();
    void showLobbyWindow();
    void end(int code);

    ProgramFolder folder_;
    ClientPorts ports_;
    OnlineSettings settings_;
    ClientState state_;
    ClientArt art_;
    std::vector<std::string> filterList_;
    QStringList countries_;

    std::unique_ptr<MessageBoxes> ownMessages_;
    std::unique_ptr<DesktopScreen> ownDesktop_;
    std::unique_ptr<QtDisplaySwitch> ownDisplay_;
    std::unique_ptr<SoundPlayer> ownSound_;
    std::unique_ptr<TcpPort> ownPort_;
    MessageBoxes* messages_ = nullptr;
    DesktopScreen* desktop_ = nullptr;
    DisplaySwitch* display_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    TcpPort* port_ = nullptr;
    QtEventPump pump_;
    std::unique_ptr<FolderLock> lock_;

    std::unique_ptr<LogInAdapter> logInHost_;
    std::unique_ptr<MainAdapter> mainHostCalls_;
    std::unique_ptr<StartupAdapter> startupHost_;
    std::unique_ptr<LinkAdapter> linkHost_;
    std::unique_ptr<ServerLink> link_;
    std::unique_ptr<UpdateLauncher> ownLauncher_;
    std::unique_ptr<HttpDownload> http_;
    std::unique_ptr<UpdatePanels> updatePanels_;
    std::unique_ptr<UpdateCheck> update_;
    Timer tmrPatch_Done_;
    ServerMessageHandlers* roomsHandlers_ = nullptr;
    ChatSink* roomsChat_ = nullptr;
    // The rooms side and its board (the room layouts are read into it at
    // start-up).
    std::unique_ptr<RoomBoardState> roomBoard_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<RoomsShellAdapter> roomsShell_;
    std::unique_ptr<RoomsSide> rooms_;

    std::unique_ptr<FrmClientLogIn> logIn_owner_;
    FrmClientLogIn* logIn_ = nullptr;
    std::unique_ptr<StageHost> mainHost_;
    FrmClientMain* main_ = nullptr;

    MainOutcome outcome_ = MainOutcome::Running;
    bool ended_ = false;
};

} // namespace quilmar::online
