/*
 * Switches the game between full screen and a window, handles minimising and restoring, moves the
 * window with Shift and the arrow keys, and quits. lblMinimize_Click and Form_Resize share state
 * across calls: shell_.IsMinimized marks that a minimise happened, and stoppedPause_ and
 * stoppedAgility_ record which timers were running then, so the restore restarts only those.
 */
#include "display_modes.h"

#include <algorithm>

namespace quilmar
{

void DisplayModes::imgWindowMode_Click(int index)
{
    if (index == 0)
        switchToWindow();
    else
        switchToFullScreen();
}

void DisplayModes::switchToWindow()
{
    // The desktop is refused if either side is not larger; for example, 1280 x 768 is refused
    // because its height is 768.
    if (shell_.DesktopWidth <= 1024 || shell_.DesktopHeight <= 768) {
        frame_.ShowNote(QString::fromLatin1(DesktopTooSmallNote));
        return;
    }
    shell_.IsMinimized = 0;
    options_.WindowMode = 1;
    frame_.showWindowModeButton(1);
    frame_.setNormalState();
    // The size is set before and after the desktop mode is put back, with pending events run in
    // between each step.
    frame_.setSize(WindowWidthTwips, WindowHeightTwips);
    pump_.run();
    display_.FGmodeset(0, 0, 0, 0);
    pump_.run();
    frame_.setSize(WindowWidthTwips, WindowHeightTwips);
    pump_.run();
    // Centres the window. For example, on a 1920-pixel desktop with a 15360-twip window: (28800 -
    // 15360) / 2 = 6720 twips, which is 448 pixels.
    frame_.setLeft((shell_.DesktopWidth * TwipsPerPixel - frame_.Width()) / 2);
    frame_.setTop((shell_.DesktopHeight * TwipsPerPixel - frame_.Height()) / 2);
    frame_.ShowNote(QString::fromLatin1(MoveWindowNote));
    frame_.SaveSettings();
}

void DisplayModes::switchToFullScreen()
{
    options_.WindowMode = 0;
    frame_.showWindowModeButton(0);
    frame_.hideWindow();
    pump_.run();
    display_.FGmodeset(1024, 768, display_.FGcolors(), 0);
    frame_.showWindow();
    frame_.HideNote();
    pump_.run();
    frame_.setLeft(0);
    frame_.setTop(0);
    frame_.SaveSettings();
}

void DisplayModes::closeBuffers()
{
    display_.FGvbclose();
    // Frees handles 0 to 32 inclusive, 33 in all.
    for (int handle = 0; handle <= 32; ++handle)
        display_.FGvbfree(handle);
    display_.FGvbfin();
    display_.FGmodeset(0, 0, 0, 0);
}

void DisplayModes::lblMinimize_Click()
{
    closeBuffers();
    using T = MainWindowFrame::GameTimer;
    // The timers' states are recorded before they are switched off; otherwise Form_Resize could
    // not tell which timers to restart.
    stoppedPause_ = frame_.timerEnabled(T::Pause);
    stoppedAgility_ = frame_.timerEnabled(T::Agility);
    frame_.setTimerEnabled(T::Pause, false);
    frame_.setTimerEnabled(T::Agility, false);
    frame_.setMinimizedState();
    shell_.IsMinimized = 1;
}

void DisplayModes::Form_Resize()
{
    // Other resizes are ignored; only a restore after lblMinimize_Click acts.
    if (shell_.IsMinimized != 1)
        return;
    shell_.IsMinimized = 0;
    // imgWindowMode(0) is shown in full-screen mode, so full screen is set up again only in that
    // mode.
    if (frame_.windowModeZeroShown())
        display_.FGmodeset(1024, 768, display_.FGcolors(), 0);
    pump_.run();
    using T = MainWindowFrame::GameTimer;
    if (stoppedAgility_)
        frame_.setTimerEnabled(T::Agility, true);
    if (stoppedPause_)
        frame_.setTimerEnabled(T::Pause, true);
    // Cleared so that a later restore does not restart timers from an earlier minimise.
    stoppedAgility_ = stoppedPause_ = false;
}

bool DisplayModes::Form_KeyDown(int keyCode, int shift)
{
    // Does nothing in full screen, or when Shift is combined with another key; for example, Shift
    // + Ctrl gives 3, not 1.
    if (frame_.windowModeZeroShown() || shift != ShiftKey)
        return false;
    const int left = frame_.Left();
    const int top = frame_.Top();
    switch (keyCode) {
    case KeyUp:
        // Up and left stop at 1 twip: a top of 100 becomes max(-50, 1) = 1.
        frame_.setTop(std::max(top - MoveStepTwips, 1));
        return true;
    case KeyLeft:
        frame_.setLeft(std::max(left - MoveStepTwips, 1));
        return true;
    case KeyRight:
        // Right and down refuse the whole step instead of clamping. For example, on a
        // 1280-pixel-wide desktop the limit is 19200 - 15360 = 3840, so a left of 3720 (which
        // would become 3870) does not move.
        if (left + MoveStepTwips > shell_.DesktopWidth * TwipsPerPixel - WindowWidthTwips)
            return false;
        frame_.setLeft(left + MoveStepTwips);
        return true;
    case KeyDown:
        if (top + MoveStepTwips > shell_.DesktopHeight * TwipsPerPixel - WindowHeightTwips)
            return false;
        frame_.setTop(top + MoveStepTwips);
        return true;
    default:
        return false;
    }
}

void DisplayModes::QuitGame()
{
    // The buffers are closed and the desktop mode is put back before the program ends, since
    // endProgram lets no further handler run.
    closeBuffers();
    frame_.endProgram();
}

} // namespace quilmar
