#pragma once

#include "game/board/options.h"
#include "game/shell/display_modes.h"
#include "game/shell/link_settings.h"
#include "game/shell/shell_state.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"
#include "platform/picture_button.h"
#include "platform/program_folder.h"
#include "platform/shown_picture.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <array>

namespace quilmar
{

// The menu's entries that open a large panel.
enum class MenuEntry { Scores, Options, Profile, History, Help };

// What the menu, the exit question and the frame controls need of the rest
// of the main window and of the other subsystems. The main window answers;
// tests use a recording fake.
class ShellHost
{
  public:
    virtual ~ShellHost() = default;

    virtual void HideNote() = 0;
    virtual void ShowNote(const QString& text) = 0;
    virtual bool GameInProgress() const = 0;
    // SetGameTimers(0 or 1): acts only while an Agility game runs.
    virtual void SetGameTimers(int on) = 0;
    virtual void DisableGameButtons(int all) = 0;
    virtual void UpdateGameButtons() = 0;
    // picBlack, the cover over the board.
    virtual void showCover(bool shown) = 0;
    // AddHistoryEntry(2, "-", "-", LayoutNumber, Score) for a game left while running.
    virtual void recordRunningGame() = 0;
    virtual void stopMusic() = 0;
    // Writes "Settings.dat" with the window's current place.
    virtual void SaveSettings() = 0;
    virtual bool optionsPanelOpen() const = 0;
    // tmrAgility and tmrPause, which a minimise stops.
    virtual bool timerEnabled(MainWindowFrame::GameTimer timer) const = 0;
    virtual void setTimerEnabled(MainWindowFrame::GameTimer timer, bool enabled) = 0;
    // The press of a menu entry prepares its panel (History loads its
    // picture, Profile fills itself, Help loads page 1); the release shows
    // the panel in front. Returns false when that panel is not available,
    // and the menu then stays open.
    virtual void prepareMenuEntry(MenuEntry) {}
    virtual bool openMenuEntry(MenuEntry entry) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
};

// The shell's part of frmMain: the panel backdrop picContainer, the frame
// controls (lblSkipTrack, lblCloseGame, lblMinimize, imgWindowMode(0..1)),
// the menu picMenu with its eight entries, the exit question picExit and the
// expansion-pack lines on the cover, the window's display modes, Shift +
// arrow moves and the close from the system. The frame controls are kept
// above picContainer, so they stay usable while a large panel is open.
class ShellControls : public QObject
{
    Q_OBJECT
  public:
    struct Parts {
        QWidget* window; // frmMain, the 1024 x 768 stage
        QWidget* cover;  // picBlack
        ButtonState& buttonState;
        ShellHost& host;
        Options& options;
        ShellState& shell;
        DisplaySwitch& display;
        EventPump& pump;
        LinkOpener& links;
        LinkSettings addresses;
        ProgramFolder folder;
    };

    explicit ShellControls(Parts parts);
    ~ShellControls() override;

    DisplayModes& modes() { return *modes_; }
    MainWindowFrame& frame();

    // Controls, by their names in the window's design.
    ShownPicture* picContainer = nullptr;
    QLabel* lblSkipTrack = nullptr;
    QLabel* lblCloseGame = nullptr;
    QLabel* lblMinimize = nullptr;
    std::array<QLabel*, 2> imgWindowMode{};
    ShownPicture* picMenu = nullptr;
    PictureButton* imgMenuScores = nullptr;
    PictureButton* imgMenuOptions = nullptr;
    PictureButton* imgMenuProfile = nullptr;
    PictureButton* imgMenuHistory = nullptr;
    PictureButton* imgMenuHelp = nullptr;
    PictureButton* imgExit = nullptr;
    PictureButton* imgExpansionPacks = nullptr;
    PictureButton* imgCancel = nullptr;
    ShownPicture* picExit = nullptr;
    PictureButton* imgExitYES = nullptr;
    PictureButton* imgExitNO = nullptr;
    PlainLabel* lblxpack_Title = nullptr;
    PlainLabel* lblxpack_Installed = nullptr;
    PlainLabel* lblXpack_Notice = nullptr;

    // The Menu button of the window: its press (any button hides the note;
    // the left one pauses a running Agility game) and its release.
    void imgButMenu_MouseDown(Qt::MouseButton button);
    void imgButMenu_MouseUp();
    void lblCloseGame_Click();
    void HideExpansionInfo();
    // Shows picContainer (in front when asked) and keeps the frame controls above it.
    void showContainer(bool inFront);
    // Brings the four frame controls above everything else of the window.
    void raiseFrameControls();
    // Shows the mode button of WindowMode (0 full screen, else 1).
    void showWindowModeButton(int index);

    // Hooks the window into the stage host: its resize (restore) and close
    // events, and its key preview of Shift + arrows.
    void attachToHost(StageHost* host);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class StageFrame;

    void setupFrameControls();
    void setupMenu();
    void setupExitQuestion();
    void setupExpansionLines();
    void closeMenuToGame();
    void openEntry(MenuEntry entry);

    Parts p_;
    std::unique_ptr<StageFrame> frame_;
    std::unique_ptr<DisplayModes> modes_;
    QPointer<StageHost> stageHost_;
    QWidget* frameBackground_ = nullptr; // the designed background picture
};

} // namespace quilmar
