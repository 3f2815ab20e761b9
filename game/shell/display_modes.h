#pragma once

#include "game/board/options.h"
#include "game/shell/shell_state.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"

#include <QString>

namespace quilmar
{

// What the display-mode handlers need of the main window frmMain. Places and
// sizes are in twips, 15 to a pixel.
class MainWindowFrame
{
  public:
    enum class GameTimer { Agility, Pause };

    virtual ~MainWindowFrame() = default;

    virtual int Left() const = 0;
    virtual int Top() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void setLeft(int twips) = 0;
    virtual void setTop(int twips) = 0;
    virtual void setSize(int widthTwips, int heightTwips) = 0;
    virtual void setNormalState() = 0;
    virtual void setMinimizedState() = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;

    // imgWindowMode(0) is shown in full-screen mode, (1) in window mode.
    virtual bool windowModeZeroShown() const = 0;
    virtual void showWindowModeButton(int index) = 0;

    virtual void ShowNote(const QString& text) = 0;
    virtual void HideNote() = 0;
    virtual bool timerEnabled(GameTimer timer) const = 0;
    virtual void setTimerEnabled(GameTimer timer, bool enabled) = 0;
    // Writes "Settings.dat" with the window's current place.
    virtual void SaveSettings() = 0;
    // Ends the program at once: no further handler runs, nothing is saved.
    virtual void endProgram() = 0;
};

// The texts the mode handlers show in the text note.
inline constexpr char DesktopTooSmallNote[] =
    "Your desktop display setting must be higher then 1024x768 to switch to Window Mode";
inline constexpr char MoveWindowNote[] = "Press SHIFT + Arrow key to move game window to desired location";

// The window's own handlers: switching between full screen and a window,
// minimise and restore, Shift + arrow moves, and QuitGame.
class DisplayModes
{
  public:
    static constexpr int TwipsPerPixel = 15;
    static constexpr int WindowWidthTwips = 15360;  // 1024 pixels
    static constexpr int WindowHeightTwips = 11520; // 768 pixels
    static constexpr int MoveStepTwips = 150;
    // Key codes and the Shift value of the window's key handler.
    enum Key { KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40 };
    enum ShiftMask { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

    DisplayModes(DisplaySwitch& display, MainWindowFrame& frame, EventPump& pump, Options& options, ShellState& shell)
        : display_(display), frame_(frame), pump_(pump), options_(options), shell_(shell)
    {
    }

    // imgWindowMode_Click: index 0 switches to window mode (refused with a
    // note on a desktop not larger than 1024 x 768), any other to full screen.
    void imgWindowMode_Click(int index);
    // lblMinimize_Click: closes the kit's buffers, puts the desktop mode
    // back, stops the game timers and minimises.
    void lblMinimize_Click();
    // Form_Resize: after a minimise through lblMinimize, switches back to
    // full screen when that is the mode and restarts the timers that the
    // minimise stopped (only those: a question or panel that was open keeps
    // its timers stopped).
    void Form_Resize();
    // Form_KeyDown: Shift (alone) + arrow moves the window 10 pixels in
    // window mode. Returns whether the window moved.
    bool Form_KeyDown(int keyCode, int shift);
    // QuitGame: closes the kit, puts the desktop mode back and ends the program.
    void QuitGame();

  private:
    void switchToWindow();
    void switchToFullScreen();
    void closeBuffers();

    DisplaySwitch& display_;
    MainWindowFrame& frame_;
    EventPump& pump_;
    Options& options_;
    ShellState& shell_;
    bool stoppedAgility_ = false;
    bool stoppedPause_ = false;
};

} // namespace quilmar
