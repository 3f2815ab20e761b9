#pragma once

#include "client/shell/client_startup.h"
#include "platform/display_switch.h"
#include "platform/program_folder.h"

#include <QLabel>
#include <QPointer>

#include <string>

namespace quilmar
{
class EventPump;
class SoundPlayer;
} // namespace quilmar

namespace quilmar::online
{

class ClientArt;

// A control of the main window: it acts on the press itself, with no press
// look; pressed tells which button.
class PressLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit PressLabel(QWidget* parent = nullptr);

  signals:
    void pressed(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// What the main window's frame needs outside itself.
class MainWindowHost
{
  public:
    virtual ~MainWindowHost() = default;
    // The saved switches of the log-in file.
    virtual bool fullScreenOn() const = 0;
    virtual void setFullScreenOn(bool on) = 0;
    virtual bool soundOn() const = 0;
    virtual void setSoundOn(bool on) = 0;
    virtual void SaveLogInSettings() = 0;
    virtual void ShutDown() = 0;
    // A line of the chat log (every "0" shown as "O").
    virtual void AddInfoLine(const std::string& text) = 0;
    // The pointer moved over the frame: the room board drops its hover marks.
    virtual void ClearHover() = 0;
    // The frame and the help panel hand the keyboard focus to the chat box.
    virtual void focusChat() = 0;
    // The lobby, player list, chat and room view prepare their controls
    // (the load handler's steps between the pictures and the places).
    virtual void prepareRoomsSide() = 0;
};

// The descriptions a right press writes into the chat log.
inline constexpr const char* DescribeWindowState = "Maximize screen";
inline constexpr const char* DescribeMinimize = "Minimize game to the Windows task bar";
inline constexpr const char* DescribeExit = "Quit game";
inline constexpr const char* DescribeSpeaker = "Turn sound on or off";
inline constexpr const char* DescribeHelp = "Help Screen";
inline constexpr const char* DescribeHelpOK = "Exit help screen";
inline constexpr const char* DescribeNextPage = "Next help page";
inline constexpr const char* DescribePreviousPage = "Previous help page";
inline constexpr const char* FullScreenRefusal =
    "Full Screen Mode requires a monitor that can switch to atleast a 768 pixel height screen";
inline constexpr const char* SoundNowOff = "Sound is now OFF";
inline constexpr const char* SoundNowOn = "Sound is now ON";

// The frame picture picMain: the main window cannot go on without it.
inline constexpr const char* FramePictureName = "\\Data\\000\\PAN1000";

// The height a desktop needs for full screen.
inline constexpr int FullScreenMinimumHeight = 768;

// frmClient_Main's frame: the 1026 x 602 frame picture picMain with the
// places of the lobby, the room view and the help panel, the containers of
// the player list and the chat, the frame's buttons (help, speaker, window
// state, minimise, exit), full screen and window mode, minimising, the help
// panel's two pages and the sound effects. It is the stage of a StageHost
// window, which the program makes.
class FrmClientMain : public QWidget
{
    Q_OBJECT
  public:
    FrmClientMain(MainWindowHost& host, const ClientArt& art, ProgramFolder folder, ShellValues& shell,
                  DisplaySwitch& display, DesktopScreen& desktop, SoundPlayer& sound, EventPump& pump,
                  QWidget* parent = nullptr);

    // The window that carries the frame (borderless; full screen on black).
    void attachHost(StageHost* host);
    StageHost* host() const { return host_; }

    // The load handler, in its order.
    // Returns the frame picture's name ("\\Data\\000\\PAN1000") when it is
    // missing or unreadable, else empty; the other pictures may be missing.
    QString Form_Load();

    void EnterFullScreen();
    void LeaveFullScreen();
    void ToggleHelp();
    // Plays a named sound effect (SoundEffectFile) unless sound is off.
    void PlaySoundEffect(const std::string& name);
    // The speaker button's picture of the sound switch.
    void showSpeakerPicture();

    // The window's resize event (a change of its state).
    void Form_Resize();
    // Closing the window from the system.
    void Form_QueryUnload();

    // Controls, by their names.
    QLabel* picMain = nullptr;
    QLabel* picLobby = nullptr;
    QLabel* picQuilmar = nullptr;
    PressLabel* picHelp = nullptr;
    // The player list's and the chat's containers in the right column
    // (main_layout::PlayerArea and ChatArea): their children are placed at
    // frame positions less the container's top-left corner.
    QWidget* picPlayerArea = nullptr;
    QWidget* picChatArea = nullptr;
    PressLabel* lblHelp = nullptr;
    PressLabel* imgSpeaker = nullptr;
    PressLabel* imgWindow_State = nullptr;
    PressLabel* lblMinimize = nullptr;
    PressLabel* lblExit_To_Windows = nullptr;
    PressLabel* imgHelp_Page = nullptr;
    PressLabel* lblHelp_OK = nullptr;
    // picHelp's Tag: "1" page 1, "2" page 2.
    QString helpTag() const { return helpTag_; }

  signals:
    // Every key of the window, before the control with the focus sees it
    // (F1 and Esc are handled here first; the chat pages with the others).
    void keyDown(int key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void build();
    // False (and the label cleared) when the picture is missing or unreadable.
    bool loadPicture(QLabel* label, const QString& relative);
    void showHelpPage(int page);

    void lblHelp_MouseDown(Qt::MouseButton button);
    void imgHelp_Page_MouseDown(Qt::MouseButton button);
    void lblHelp_OK_MouseDown(Qt::MouseButton button);
    void picHelp_MouseDown(Qt::MouseButton button);
    void imgSpeaker_MouseDown(Qt::MouseButton button);
    void imgWindow_State_MouseDown(Qt::MouseButton button);
    void lblMinimize_MouseDown(Qt::MouseButton button);
    void lblExit_To_Windows_MouseDown(Qt::MouseButton button);

    MainWindowHost& host_calls_;
    const ClientArt& art_;
    ProgramFolder folder_;
    ShellValues& shell_;
    DisplaySwitch& display_;
    DesktopScreen& desktop_;
    SoundPlayer& sound_;
    EventPump& pump_;
    QPointer<StageHost> host_;
    QString helpTag_ = QStringLiteral("1");
};

} // namespace quilmar::online
