/*
 * Tests Startup, the sequence from the splash screen's load to showing the main window, with fakes
 * that log every call. splashLoad sets up the display and places the splash. logoTick copies the
 * desktop size and runs the loading of settings, tables, tiles, background, dictionary and music
 * through StartupHost. titleTick places and shows the main window and disposes of the splash.
 * HookPump stands for event processing inside those steps, counting its passes and optionally
 * running a hook, so a test can fire a tick partway through. StartupFlow wires a fresh program
 * folder, a 1280 x 1024 desktop at 96 dpi and the fakes into each Startup.
 */
#include "game/shell/startup.h"
#include "shell_test_support.h"
#include "tests/support/display_doubles.h"

#include <QRegularExpression>

#include <functional>

using namespace quilmar;
using quilmar::test::packListFile;
using quilmar::test::TempProgramFolder;

namespace
{

class FakeSplash final : public SplashView
{
  public:
    void placeLogo(int x, int y) override { log << QStringLiteral("logo %1,%2").arg(x).arg(y); }
    void centreTitle() override { log << "centreTitle"; }
    // At 15 twips per pixel, the splash is 800 x 536 pixels.
    int widthTwips() const override { return 800 * 15; }
    int heightTwips() const override { return 536 * 15; }
    void place(int left, int top) override { log << QStringLiteral("place %1,%2").arg(left).arg(top); }
    void showSplash() override { log << "show"; }
    void hideSplash() override { log << "hide"; }
    void showTitle() override { log << "title"; }
    void setLogoTimer(bool on) override { log << (on ? "logo timer on" : "logo timer off"); }
    void setTitleTimer(bool on) override { log << (on ? "title timer on" : "title timer off"); }
    QWidget* paletteWindow() override { return nullptr; }
    void dispose() override { log << "dispose"; }
    QStringList log;
};

// Records every call of the start-up into the main window and the other
// subsystems, in order.
class FakeHost final : public StartupHost
{
  public:
    void loadMainWindow() override { log << "loadMainWindow"; }
    void seedRandom() override { log << "seedRandom"; }
    void LoadHistory() override { log << "LoadHistory"; }
    void LoadWonLost() override { log << "LoadWonLost"; }
    void setAgilityCountdown(int value) override { log << QStringLiteral("AgilityCountdown %1").arg(value); }
    // Keeps the last record given, since takeSettings runs twice during startup.
    void takeSettings(const SettingsRecord& record) override
    {
        log << "takeSettings";
        taken = record;
    }
    void LoadScores() override { log << "LoadScores"; }
    void LoadLayoutList() override { log << "LoadLayoutList"; }
    void LoadLayoutSetData() override { log << "LoadLayoutSetData"; }
    void InitScreenAndTables() override { log << "InitScreenAndTables"; }
    void PositionControls() override { log << "PositionControls"; }
    void loadTileSheet(const QString& relative) override { log << "tiles " + relative; }
    void ResetTileFaces() override { log << "ResetTileFaces"; }
    void ShowNotePicture(int note) override { log << QStringLiteral("note %1").arg(note); }
    void DisableGameButtons(int all) override { log << QStringLiteral("DisableGameButtons %1").arg(all); }
    // Turns the absolute layout number into the caption, so a test can see which number was
    // chosen.
    QString layoutName(int absolute) override { return QStringLiteral("Layout %1").arg(absolute); }
    void setLayoutCaption(const QString& caption) override { log << "caption " + caption; }
    void setPanelGameTypes(int gameType) override { log << QStringLiteral("panel game types %1").arg(gameType); }
    void ShowGamePanel(int gameType) override { log << QStringLiteral("ShowGamePanel %1").arg(gameType); }
    void loadBackground(const QString& relative) override { log << "background " + relative; }
    void openDictionary(const QString& path) override { log << "dictionary " + path; }
    void setMusicSource(const QString& relative) override { log << "music " + relative; }
    void playMusic() override { log << "play"; }
    void ShowTrackNumber() override { log << "ShowTrackNumber"; }
    void showWindowModeButton(int index) override { log << QStringLiteral("mode button %1").arg(index); }
    void SetHelpBalloons(int on) override { log << QStringLiteral("SetHelpBalloons %1").arg(on); }
    // At 15 twips per pixel, the main window is 1024 x 768 pixels.
    int mainWindowWidthTwips() const override { return 15360; }
    int mainWindowHeightTwips() const override { return 11520; }
    void placeMainWindow(int left, int top) override { log << QStringLiteral("place main %1,%2").arg(left).arg(top); }
    void showMainWindow() override { log << "show main"; }

    QStringList log;
    SettingsRecord taken;
};

// A pump that runs a hook, standing for the events that would run there.
class HookPump final : public EventPump
{
  public:
    void run() override
    {
        // The count includes every pass, whether or not a hook is set.
        ++calls;
        if (hook)
            hook();
    }
    std::function<void()> hook;
    int calls = 0;
};

} // namespace

class StartupFlow : public testing::Test
{
  protected:
    TempProgramFolder dir;
    RecordingDisplaySwitch display;
    FixedDesktopScreen desktop{QSize(1280, 1024), 96};
    HookPump pump;
    FakeSplash splash;
    FakeHost host;
    Options options;
    ShellState shell;
    LayoutState layout;

    // Each Startup shares the fixture's fakes, so a second one adds to their logs unless they are
    // cleared.
    Startup makeStartup()
    {
        return Startup({dir.folder(), display, desktop, pump, splash, host, options, shell, layout});
    }
    void saveSettings(const SettingsRecord& record) { ASSERT_TRUE(SaveSettings(dir.folder(), record)); }
    // Load and logo tick together make every loading call, before titleTick.
    QStringList initLog(Startup& startup)
    {
        startup.splashLoad();
        startup.logoTick();
        return host.log;
    }
};

TEST_F(StartupFlow, FirstRunInFullScreen)
{
    Startup startup = makeStartup();
    startup.splashLoad();
    // In full screen, the display is set up and switched before the splash is placed at 0,0.
    EXPECT_EQ(display.calls, (QStringList{"FGsetdc()", "FGdefpal()", "FGrealize(7)", "FGcolors()",
                                          "FGmodeset(1024,768,24,0)", "FGvbinit()"}));
    EXPECT_EQ(splash.log, (QStringList{"logo 80,133", "centreTitle", "place 0,0", "show"}));
    EXPECT_EQ(shell.IsNormalDpi, 1);
    EXPECT_EQ(shell.DesktopWidth, 0) << "copied at the logo's tick";

    splash.log.clear();
    startup.logoTick();
    EXPECT_EQ(shell.DesktopWidth, 1280);
    EXPECT_EQ(shell.DesktopHeight, 1024);
    EXPECT_EQ(splash.log, (QStringList{"title", "logo timer off", "title timer on"}));
    const QStringList expected{"loadMainWindow",
                               "seedRandom",
                               "LoadHistory",
                               "LoadWonLost",
                               "AgilityCountdown 7500",
                               "takeSettings",
                               "LoadScores",
                               "takeSettings",
                               "LoadLayoutList",
                               "LoadLayoutSetData",
                               "InitScreenAndTables",
                               "tiles \\DATA\\TS0001",
                               "ResetTileFaces",
                               "note 4",
                               "DisableGameButtons 1",
                               "caption Layout 19",
                               "panel game types 1",
                               "ShowGamePanel 1",
                               "background \\DATA\\BD0001",
                               "dictionary " + dir.path("\\DATA\\AS0001"),
                               "ShowTrackNumber",
                               "mode button 0",
                               "SetHelpBalloons 0"};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(options.GameType, 1);
    EXPECT_EQ(options.SoundEffects, 2);
    EXPECT_EQ(layout.LayoutNumber, 19);
    // 2 matches nextMusicTrack(0, 30). No music source is set because MusicOn is 0.
    EXPECT_EQ(shell.MusicTrack, 2);
    EXPECT_EQ(shell.MusicPlaying, 0);
    EXPECT_EQ(shell.packs.InstalledCaption, "None");
    EXPECT_EQ(shell.TileSetName[0], "Classic");
    EXPECT_EQ(host.taken.HistoryView, 1);
    EXPECT_EQ(host.taken.LowScoreRange[1], 1);
    EXPECT_TRUE(startup.initDone());
    EXPECT_EQ(pump.calls, 4) << "two in the load, one in the tick, point A";

    host.log.clear();
    splash.log.clear();
    startup.titleTick();
    // In full screen the main window goes to 0,0, and then the splash closes.
    EXPECT_EQ(host.log, (QStringList{"place main 0,0", "show main"}));
    EXPECT_EQ(splash.log, (QStringList{"title timer off", "hide", "dispose"}));
}

TEST_F(StartupFlow, WindowModeCentresWithoutASwitch)
{
    SettingsRecord saved;
    saved.WindowMode = 1;
    saveSettings(saved);
    Startup startup = makeStartup();
    initLog(startup);
    EXPECT_FALSE(display.calls.contains("FGvbinit()"));
    EXPECT_FALSE(display.isSwitched());
    // Centred in twips: (19200 - 12000) / 2 = 3600 and (15360 - 8040) / 2 = 3660.
    EXPECT_TRUE(splash.log.contains(
        QStringLiteral("place %1,%2").arg((1280 * 15 - 800 * 15) / 2).arg((1024 * 15 - 536 * 15) / 2)));
    EXPECT_TRUE(host.log.contains("mode button 1"));
    startup.titleTick();
    // (19200 - 15360) / 2 = 1920 and (15360 - 11520) / 2 = 1920.
    EXPECT_TRUE(host.log.contains("place main 1920,1920"));
}

TEST_F(StartupFlow, MusicOnWithTheLastTrackStartsTrackOne)
{
    SettingsRecord saved;
    saved.MusicOn = 1;
    // Track 30 is the last of 30, so the next one wraps to 1 and MS0001 plays.
    saved.MusicTrack = 30;
    saveSettings(saved);
    Startup startup = makeStartup();
    const QStringList log = initLog(startup);
    const int source = log.indexOf("music \\DATA\\MS0001");
    ASSERT_GE(source, 0);
    EXPECT_EQ(log[source + 1], "play");
    // Music starts only after the dictionary is opened.
    EXPECT_GT(source, log.indexOf(QRegularExpression("^dictionary ")));
    EXPECT_EQ(shell.MusicPlaying, 1);
    EXPECT_EQ(pump.calls, 5) << "point B";
}

TEST_F(StartupFlow, WisdomLoadsTheLetterSheetAfterTheFaces)
{
    SettingsRecord saved;
    saved.GameType = 3;
    saved.TileSet = 5;
    saved.Background = 9;
    saveSettings(saved);
    Startup startup = makeStartup();
    const QStringList log = initLog(startup);
    // Game type 3 loads the chosen face sheet before ResetTileFaces and the letter sheet after the
    // background.
    const int faces = log.indexOf("tiles \\DATA\\TS0005");
    const int letters = log.indexOf("tiles \\DATA\\TS0000");
    EXPECT_LT(faces, log.indexOf("ResetTileFaces"));
    EXPECT_GT(letters, log.indexOf("background \\DATA\\BD0009"));
    EXPECT_TRUE(log.contains("ShowGamePanel 3"));
}

TEST_F(StartupFlow, RandomModeCaptionAndOtherDpi)
{
    SettingsRecord saved;
    saved.RandomLayoutMode = 3;
    saved.LayoutSet = 1;
    saveSettings(saved);
    // PositionControls is absent from the 96-dpi run; at 120 dpi it runs straight after
    // InitScreenAndTables.
    desktop = FixedDesktopScreen(QSize(1920, 1080), 120);
    Startup startup = makeStartup();
    const QStringList log = initLog(startup);
    EXPECT_TRUE(log.contains("caption Random"));
    EXPECT_EQ(shell.IsNormalDpi, 0);
    EXPECT_EQ(log.indexOf("PositionControls"), log.indexOf("InitScreenAndTables") + 1);
    EXPECT_EQ(layout.LayoutNumber, 0) << "random mode keeps no layout number";
}

TEST_F(StartupFlow, SavedPackSetIsFoundOrFallsBack)
{
    // The list file installs pack 1, which fills InstalledSet[4] with set 3, so the saved set 3 is
    // found at position 4.
    dir.write("\\DATA\\XP0001", packListFile(1));
    SettingsRecord saved;
    saved.LayoutSet = 3;
    saved.LayoutNumber = 4;
    saveSettings(saved);
    {
        Startup startup = makeStartup();
        const QStringList log = initLog(startup);
        EXPECT_EQ(layout.LayoutSet, 3);
        EXPECT_EQ(layout.LayoutSetPos, 4);
        // Layout 4 of set 3 is absolute number 3 x 120 + 4 = 364.
        EXPECT_TRUE(log.contains("caption Layout 364"));
    }
    // Without the file, pack 1 is gone, so the saved set falls back to set 0 at position 1.
    QFile::remove(dir.path("\\DATA\\XP0001"));
    host.log.clear();
    Startup again = makeStartup();
    initLog(again);
    EXPECT_EQ(layout.LayoutSet, 0);
    EXPECT_EQ(layout.LayoutSetPos, 1);
}

TEST_F(StartupFlow, TitleTimeDuringTheStartupWaitsForItsEnd)
{
    Startup startup = makeStartup();
    startup.splashLoad();
    bool fired = false;
    // The hook fires once, at the first pass after loadMainWindow. Its titleTick must not show the
    // window until the startup ends.
    pump.hook = [&] {
        if (!fired && host.log.contains("loadMainWindow")) {
            fired = true;
            startup.titleTick(); // the title's 4000 ms passed at point A
            EXPECT_FALSE(startup.mainWindowShown());
        }
    };
    startup.logoTick();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(startup.mainWindowShown());
    // The main window is shown exactly once, after the last loading step.
    EXPECT_EQ(host.log.count("show main"), 1);
    EXPECT_GT(host.log.indexOf("show main"), host.log.indexOf("SetHelpBalloons 0"));
    EXPECT_EQ(splash.log.count("dispose"), 1);
}

TEST(StartupMusic, NextTrack)
{
    // Tracks count from 1, so track 0 is treated like track 1, and the track after the count wraps
    // to 1.
    EXPECT_EQ(Startup::nextMusicTrack(0, 30), 2);
    EXPECT_EQ(Startup::nextMusicTrack(1, 30), 2);
    EXPECT_EQ(Startup::nextMusicTrack(29, 30), 30);
    EXPECT_EQ(Startup::nextMusicTrack(30, 30), 1);
}
