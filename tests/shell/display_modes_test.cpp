/*
 * Tests DisplayModes against recording doubles covering the switch between window mode and full
 * screen, shift-arrow moves of the window, and minimise, restore and quit. RecordingDisplaySwitch
 * logs each display call, FakeFrame logs frame actions, notes and saved positions, and
 * CountingEventPump counts pumps. Each test sets the desktop size or the window state through the
 * fixture helpers, calls one handler, then compares those logs, positions and flags.
 */
#include "fake_frame.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/display_doubles.h"

#include <gtest/gtest.h>

using namespace quilmar;
using quilmar::test::FakeFrame;

class Modes : public testing::Test
{
  protected:
    RecordingDisplaySwitch display;
    FakeFrame frame;
    CountingEventPump pump;
    Options options;
    ShellState shell;
    // Declared last, so every double it holds a reference to is already built when it is.
    DisplayModes modes{display, frame, pump, options, shell};

    void desktop(int w, int h)
    {
        shell.DesktopWidth = w;
        shell.DesktopHeight = h;
    }
    // Positions are in twips, 15 to a pixel, as the limits worked out below show.
    void inWindowMode(int leftTwips, int topTwips)
    {
        options.WindowMode = 1;
        frame.modeButton = 1;
        frame.left = leftTwips;
        frame.top = topTwips;
    }
};

// Each size is short of 1280 x 1024 on at least one side; a refusal shows one note and leaves the
// mode, the button, the display and the settings untouched.
TEST_F(Modes, WindowModeIsRefusedOnASmallDesktop)
{
    for (const QSize size : {QSize(1024, 768), QSize(1280, 768), QSize(1024, 1024)}) {
        desktop(size.width(), size.height());
        frame.notes.clear();
        modes.imgWindowMode_Click(0);
        EXPECT_EQ(frame.notes, QStringList{QString::fromLatin1(DesktopTooSmallNote)});
        EXPECT_EQ(options.WindowMode, 0);
        EXPECT_EQ(frame.modeButton, 0);
        EXPECT_TRUE(display.calls.isEmpty());
        EXPECT_FALSE(frame.log.contains("SaveSettings"));
    }
}

TEST_F(Modes, WindowModeCentresOnTheDesktopAndSaves)
{
    desktop(1280, 1024);
    display.switched = true;
    shell.IsMinimized = 1;
    modes.imgWindowMode_Click(0);
    EXPECT_EQ(options.WindowMode, 1);
    EXPECT_EQ(shell.IsMinimized, 0);
    EXPECT_EQ(frame.modeButton, 1);
    EXPECT_EQ(display.calls, QStringList{"FGmodeset(0,0,0,0)"});
    EXPECT_FALSE(display.switched);
    // Centred in twips: (19200 - 15360) / 2 = 1920 across and (15360 - 11520) / 2 = 1920 down.
    EXPECT_EQ(frame.left, 1920);
    EXPECT_EQ(frame.top, 1920);
    EXPECT_EQ(frame.notes.last(), QString::fromLatin1(MoveWindowNote));
    EXPECT_EQ(frame.log.last(), "SaveSettings");
    EXPECT_EQ(frame.savedLeft, 1920);
    EXPECT_EQ(frame.savedTop, 1920);
    EXPECT_EQ(pump.calls, 3);
}

TEST_F(Modes, FullScreenSwitchesTheDisplayAndSavesAtTheCorner)
{
    inWindowMode(3000, 2000);
    display.colourDepth = 32;
    modes.imgWindowMode_Click(1);
    EXPECT_EQ(options.WindowMode, 0);
    EXPECT_EQ(frame.modeButton, 0);
    // The colour depth read from the display, 32 here, is passed on to the 1024 x 768 mode.
    EXPECT_EQ(display.calls, (QStringList{"FGcolors()", "FGmodeset(1024,768,32,0)"}));
    EXPECT_EQ(frame.log, (QStringList{"hide", "show", "HideNote", "SaveSettings"}));
    EXPECT_EQ(frame.savedLeft, 0);
    EXPECT_EQ(frame.savedTop, 0);
}

TEST_F(Modes, ShiftArrowsMoveTheWindowWithinTheDesktop)
{
    desktop(1280, 1024); // right limit 19200 - 15360 = 3840, bottom limit 15360 - 11520 = 3840
    struct Case {
        const char* name;
        int left, top, key, shift;
        int newLeft, newTop;
    };
    // Each move is 150 twips. Up and left clamp at 1, but a right or down move that would pass the
    // limit of 3840 is dropped whole: 3690 + 150 lands on 3840, while 3691 + 150 would be 3841 and
    // stays put. Only a shift state of exactly 1 moves the window.
    const Case cases[] = {
        {"up", 500, 500, DisplayModes::KeyUp, 1, 500, 350},
        {"up stops at 1", 500, 100, DisplayModes::KeyUp, 1, 500, 1},
        {"left stops at 1", 100, 500, DisplayModes::KeyLeft, 1, 1, 500},
        {"right", 500, 500, DisplayModes::KeyRight, 1, 650, 500},
        {"right exactly to the limit", 3690, 500, DisplayModes::KeyRight, 1, 3840, 500},
        {"right past the limit stays", 3691, 500, DisplayModes::KeyRight, 1, 3691, 500},
        {"down", 500, 500, DisplayModes::KeyDown, 1, 500, 650},
        {"down past the limit stays", 500, 3700, DisplayModes::KeyDown, 1, 500, 3700},
        {"no shift", 500, 500, DisplayModes::KeyUp, 0, 500, 500},
        {"shift and ctrl", 500, 500, DisplayModes::KeyUp, 3, 500, 500},
        {"other key", 500, 500, 65, 1, 500, 500},
    };
    for (const Case& c : cases) {
        inWindowMode(c.left, c.top);
        modes.Form_KeyDown(c.key, c.shift);
        EXPECT_EQ(frame.left, c.newLeft) << c.name;
        EXPECT_EQ(frame.top, c.newTop) << c.name;
    }
}

TEST_F(Modes, KeysNeverMoveTheWindowInFullScreen)
{
    desktop(1280, 1024);
    frame.modeButton = 0;
    frame.left = frame.top = 0;
    EXPECT_FALSE(modes.Form_KeyDown(DisplayModes::KeyRight, 1));
    EXPECT_EQ(frame.left, 0);
}

TEST_F(Modes, MinimiseClosesTheKitAndStopsTheTimers)
{
    frame.agility = true;
    modes.lblMinimize_Click();
    // One close, a free of each buffer from 0 to 32, the finish, then the desktop mode.
    QStringList expected{"FGvbclose()"};
    for (int i = 0; i <= 32; ++i)
        expected << QStringLiteral("FGvbfree(%1)").arg(i);
    expected << "FGvbfin()"
             << "FGmodeset(0,0,0,0)";
    EXPECT_EQ(display.calls, expected);
    EXPECT_FALSE(frame.agility);
    EXPECT_EQ(frame.log, QStringList{"minimised"});
    EXPECT_EQ(shell.IsMinimized, 1);
}

TEST_F(Modes, RestoreRestartsOnlyWhatTheMinimiseStopped)
{
    options.GameType = 2;
    frame.agility = true; // a running Agility game
    modes.lblMinimize_Click();
    display.calls.clear();
    modes.Form_Resize();
    EXPECT_TRUE(frame.agility);
    EXPECT_FALSE(frame.pause);
    EXPECT_EQ(shell.IsMinimized, 0);
    // The depth of 24 is what the recording double's FGcolors reports.
    EXPECT_EQ(display.calls, (QStringList{"FGcolors()", "FGmodeset(1024,768,24,0)"}));

    // A question was open: its timer stop is kept after the restore.
    frame.agility = false;
    modes.lblMinimize_Click();
    modes.Form_Resize();
    EXPECT_FALSE(frame.agility);

    // The pause timer was running: it comes back, not the countdown.
    frame.pause = true;
    modes.lblMinimize_Click();
    modes.Form_Resize();
    EXPECT_TRUE(frame.pause);
    EXPECT_FALSE(frame.agility);
}

TEST_F(Modes, RestoreInWindowModeKeepsTheDesktopAndOtherResizesDoNothing)
{
    // A resize that follows no minimise through the label, and a restore in window mode, both make
    // no display calls.
    inWindowMode(100, 100);
    modes.Form_Resize(); // not minimised through the label
    EXPECT_TRUE(display.calls.isEmpty());
    modes.lblMinimize_Click();
    display.calls.clear();
    modes.Form_Resize();
    EXPECT_TRUE(display.calls.isEmpty());
    modes.Form_Resize();
    EXPECT_TRUE(display.calls.isEmpty());
}

TEST_F(Modes, QuitClosesTheKitThenEnds)
{
    modes.QuitGame();
    EXPECT_EQ(display.calls.first(), "FGvbclose()");
    EXPECT_EQ(display.calls.last(), "FGmodeset(0,0,0,0)");
    // One close, 33 frees, the finish and the mode reset.
    EXPECT_EQ(display.calls.size(), 1 + 33 + 1 + 1);
    EXPECT_EQ(frame.log, QStringList{"end"});
}
