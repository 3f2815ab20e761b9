/*
 * Drives ShellControls through a recording ShellHost to check the menu, exit, expansion-pack,
 * panel, window-mode and minimise controls. FakeShellHost logs each host call as a string, in
 * order, and answers queries from three flags, so tests compare exact call sequences. The
 * ShellWidgets fixture builds a 1024 x 768 window with a cover child where menus appear. It hands
 * ShellControls its state objects together with a recording display switch, a counting event pump
 * and a recording link opener. Visibility is checked relative to the cover or window with
 * isVisibleTo, and stacking order by a child's index among the window's children.
 */
#include "game/shell/frm_main_shell.h"
#include "shell_test_support.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/display_doubles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

using namespace quilmar;
using quilmar::test::TempProgramFolder;

namespace
{

class FakeShellHost final : public ShellHost
{
  public:
    void HideNote() override { log << "HideNote"; }
    void ShowNote(const QString& text) override { log << "ShowNote " + text; }
    // The running, optionsOpen and available flags let a test choose what the controls see from
    // the host.
    bool GameInProgress() const override { return running; }
    void SetGameTimers(int on) override { log << QStringLiteral("SetGameTimers %1").arg(on); }
    void DisableGameButtons(int all) override { log << QStringLiteral("DisableGameButtons %1").arg(all); }
    void UpdateGameButtons() override { log << "UpdateGameButtons"; }
    void showCover(bool shown) override { log << (shown ? "cover shown" : "cover hidden"); }
    void recordRunningGame() override { log << "recordRunningGame"; }
    void stopMusic() override { log << "stopMusic"; }
    void SaveSettings() override { log << "SaveSettings"; }
    bool optionsPanelOpen() const override { return optionsOpen; }
    bool timerEnabled(MainWindowFrame::GameTimer) const override { return false; }
    void setTimerEnabled(MainWindowFrame::GameTimer, bool) override {}
    // Menu entries are logged as their integer value, so "prepare 3" in a test is the history
    // entry.
    void prepareMenuEntry(MenuEntry entry) override { log << QStringLiteral("prepare %1").arg(int(entry)); }
    bool openMenuEntry(MenuEntry entry) override
    {
        log << QStringLiteral("open %1").arg(int(entry));
        // Returning false stands for a panel that cannot be opened.
        return available;
    }
    void endProgram() override { log << "endProgram"; }

    QStringList log;
    bool running = false;
    bool optionsOpen = false;
    bool available = true;
};

} // namespace

class ShellWidgets : public quilmar::test::WidgetTest
{
  protected:
    ShellWidgets()
    {
        window.resize(1024, 768);
        // The cover is a child of the window, and menus and the pack labels are checked visible
        // relative to it.
        cover = new QWidget(&window);
        cover->setGeometry(24, 24, 976, 650);
        // The controls must show this caption as given, which the expansion-pack test checks.
        shell.packs.InstalledCaption = "1, 3";
        controls = new ShellControls({&window, cover, buttons, host, options, shell, display, pump, links,
                                      LinkSettings::placeholders(), dir.folder()});
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // A full left press and release, which pauses a game and shows the menu.
    void openMenu()
    {
        controls->imgButMenu_MouseDown(Qt::LeftButton);
        controls->imgButMenu_MouseUp();
    }
    // Qt keeps a widget's children in stacking order, so a larger index is drawn above a smaller
    // one.
    int stackIndex(QWidget* child) const { return window.children().indexOf(child); }

    TempProgramFolder dir;
    QWidget window;
    QWidget* cover;
    ButtonState buttons;
    FakeShellHost host;
    FakeShellHost host_; // for a second, hosted window
    Options options;
    ShellState shell;
    RecordingDisplaySwitch display;
    CountingEventPump pump;
    RecordingLinkOpener links;
    ShellControls* controls;
};

TEST_F(ShellWidgets, MenuPausesARunningGameAndCancelResumesIt)
{
    controls->imgButMenu_MouseDown(Qt::LeftButton);
    // The left press alone hides the note and stops the game timers; the menu and cover appear
    // only on release.
    EXPECT_EQ(host.log, (QStringList{"HideNote", "SetGameTimers 0"}));
    controls->imgButMenu_MouseUp();
    EXPECT_TRUE(controls->picMenu->isVisibleTo(cover));
    EXPECT_TRUE(host.log.contains("cover shown"));
    EXPECT_EQ(host.log.last(), "DisableGameButtons 0");

    host.log.clear();
    click(controls->imgCancel);
    EXPECT_FALSE(controls->picMenu->isVisibleTo(cover));
    // Cancel undoes the pause in reverse order: the cover goes, the buttons are refreshed, and the
    // timers restart.
    EXPECT_EQ(host.log, (QStringList{"cover hidden", "UpdateGameButtons", "SetGameTimers 1"}));
}

TEST_F(ShellWidgets, RightPressOnMenuOnlyHidesTheNote)
{
    // A right press neither pauses the game nor opens the menu.
    controls->imgButMenu_MouseDown(Qt::RightButton);
    EXPECT_EQ(host.log, QStringList{"HideNote"});
}

TEST_F(ShellWidgets, ExitQuestionNoReturnsToTheGame)
{
    openMenu();
    click(controls->imgExit);
    EXPECT_FALSE(controls->picMenu->isVisibleTo(cover));
    EXPECT_TRUE(controls->picExit->isVisibleTo(cover));
    host.log.clear();
    click(controls->imgExitNO);
    EXPECT_FALSE(controls->picExit->isVisibleTo(cover));
    EXPECT_EQ(host.log, (QStringList{"cover hidden", "UpdateGameButtons", "SetGameTimers 1"}));
}

TEST_F(ShellWidgets, ExitYesRecordsTheRunningGameSavesAndQuits)
{
    host.running = true;
    openMenu();
    click(controls->imgExit);
    host.log.clear();
    click(controls->imgExitYES);
    // Music stops first. The game is recorded only because running is true, and settings are saved
    // before the program ends.
    EXPECT_EQ(host.log, (QStringList{"stopMusic", "recordRunningGame", "SaveSettings", "endProgram"}));
    // The display is switched back with an all-zero mode as its last call.
    EXPECT_EQ(display.calls.last(), "FGmodeset(0,0,0,0)");
    EXPECT_TRUE(controls->picContainer->isVisibleTo(&window));
    // The close label must stay above the container that is shown while quitting.
    EXPECT_GT(stackIndex(controls->lblCloseGame), stackIndex(controls->picContainer));
}

TEST_F(ShellWidgets, ExitYesWithoutAGameRecordsNothing)
{
    openMenu();
    click(controls->imgExit);
    host.log.clear();
    click(controls->imgExitYES);
    EXPECT_FALSE(host.log.contains("recordRunningGame"));
    EXPECT_TRUE(host.log.contains("SaveSettings"));
}

TEST_F(ShellWidgets, CloseLabelQuitsAtOnceWithTheChooserPagesOfTheOpening)
{
    host.running = true;
    host.optionsOpen = true;
    shell.SavedTileSetGroup = 1;
    shell.TileSetGroup = 2; // paged while the options panel was open
    shell.TileSetGroupPos = 3;
    shell.SavedBackgroundGroup = 0;
    shell.BackgroundGroup = 1;
    // With the options panel open, closing puts back the chooser pages saved when the panel opened
    // before SaveSettings writes them. There is no stopMusic call on this path, unlike the Exit
    // YES path.
    click(controls->lblCloseGame);
    EXPECT_EQ(host.log, (QStringList{"recordRunningGame", "SaveSettings", "endProgram"}));
    EXPECT_EQ(shell.TileSetGroup, 1);
    EXPECT_EQ(shell.TileSetGroupPos, 2) << "the arrows' position follows the restored page, as Cancel does";
    EXPECT_EQ(shell.BackgroundGroup, 0);
}

TEST_F(ShellWidgets, ExpansionPacksShowTheInstalledPacksAndOpenThePage)
{
    openMenu();
    // The installed-packs caption shows while the button is held. Plain text keeps the caption
    // from being read as rich text.
    QTest::mousePress(controls->imgExpansionPacks, Qt::LeftButton);
    EXPECT_TRUE(controls->lblxpack_Installed->isVisibleTo(cover));
    EXPECT_EQ(controls->lblxpack_Installed->text(), "1, 3");
    EXPECT_EQ(controls->lblxpack_Installed->textFormat(), Qt::PlainText);
    // Release opens the expansion-pack page through the link opener and leaves the menu open.
    QTest::mouseRelease(controls->imgExpansionPacks, Qt::LeftButton);
    EXPECT_EQ(links.opened, QStringList{LinkSettings::placeholders().ExpansionPacksPage});
    EXPECT_TRUE(controls->picMenu->isVisibleTo(cover));
    // The pack labels are already hidden on press, before the Cancel release.
    QTest::mousePress(controls->imgCancel, Qt::LeftButton);
    EXPECT_FALSE(controls->lblxpack_Title->isVisibleTo(cover));
    QTest::mouseRelease(controls->imgCancel, Qt::LeftButton);
}

TEST_F(ShellWidgets, MenuEntryOpensItsPanelInTheContainer)
{
    openMenu();
    host.log.clear();
    click(controls->imgMenuHistory);
    // The entry is prepared and then opened; after that the cover goes and the buttons are
    // refreshed.
    EXPECT_EQ(host.log, (QStringList{"prepare 3", "open 3", "cover hidden", "UpdateGameButtons"}));
    EXPECT_FALSE(controls->picMenu->isVisibleTo(cover));
    EXPECT_TRUE(controls->picContainer->isVisibleTo(&window));
    EXPECT_FALSE(host.log.contains("SetGameTimers 1")) << "the countdown stays paused behind the panel";
    // These controls stay above the container, so they remain usable while a panel is open.
    for (QWidget* control :
         {static_cast<QWidget*>(controls->lblSkipTrack), static_cast<QWidget*>(controls->lblCloseGame),
          static_cast<QWidget*>(controls->lblMinimize), static_cast<QWidget*>(controls->imgWindowMode[0])})
        EXPECT_GT(stackIndex(control), stackIndex(controls->picContainer)) << control->objectName().toStdString();
}

TEST_F(ShellWidgets, MissingPanelLeavesTheMenuOpen)
{
    host.available = false;
    openMenu();
    // openMenuEntry returns false, so the menu stays and the container is never shown.
    click(controls->imgMenuProfile);
    EXPECT_TRUE(controls->picMenu->isVisibleTo(cover));
    EXPECT_FALSE(controls->picContainer->isVisibleTo(&window));
}

TEST_F(ShellWidgets, ModeButtonAndMinimiseLabelReachTheModes)
{
    // A 768-pixel-high desktop only gets the note. At 1024 high, the same click switches to window
    // mode, swaps the visible mode button and saves.
    shell.DesktopWidth = 1280;
    shell.DesktopHeight = 768;
    EXPECT_TRUE(controls->imgWindowMode[0]->isVisibleTo(&window));
    click(controls->imgWindowMode[0]);
    EXPECT_EQ(host.log, QStringList{"ShowNote " + QString::fromLatin1(DesktopTooSmallNote)});
    shell.DesktopHeight = 1024;
    click(controls->imgWindowMode[0]);
    EXPECT_EQ(options.WindowMode, 1);
    EXPECT_TRUE(controls->imgWindowMode[1]->isVisibleTo(&window));
    EXPECT_FALSE(controls->imgWindowMode[0]->isVisibleTo(&window));
    EXPECT_EQ(host.log.last(), "SaveSettings");
    // The minimise label only sets the flag in ShellState here.
    click(controls->lblMinimize);
    EXPECT_EQ(shell.IsMinimized, 1);
}

TEST_F(ShellWidgets, ClickOnTheWindowBackgroundHidesTheNote)
{
    // The point lies below the cover, which spans 24 to 674 vertically, so it lands on bare window
    // area.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, 760));
    EXPECT_EQ(host.log, QStringList{"HideNote"});
}

TEST_F(ShellWidgets, ShiftArrowKeysReachTheHostedWindowInWindowMode)
{
    auto* stage = new QWidget;
    stage->resize(1024, 768);
    auto* stageCover = new QWidget(stage);
    StageHost host(stage);
    // host_ keeps this second window's calls out of the fixture's host log.
    ShellControls hosted({stage, stageCover, buttons, host_, options, shell, display, pump, links,
                          LinkSettings::placeholders(), dir.folder()});
    hosted.attachToHost(&host);
    shell.DesktopWidth = 1280;
    shell.DesktopHeight = 1024;
    // Arrow keys with Shift alone move the hosted window by 10 pixels, and only in window mode.
    hosted.showWindowModeButton(1);
    // present and move put the host at 100,100 before any key arrives.
    host.present();
    host.move(100, 100);

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QCoreApplication::sendEvent(host.windowHandle(), &right);
    EXPECT_EQ(host.pos(), QPoint(110, 100));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(host.windowHandle(), &up);
    EXPECT_EQ(host.pos(), QPoint(110, 100)) << "Shift with Ctrl does nothing";

    hosted.showWindowModeButton(0);
    QCoreApplication::sendEvent(host.windowHandle(), &right);
    EXPECT_EQ(host.pos(), QPoint(110, 100)) << "full screen never moves";
}
