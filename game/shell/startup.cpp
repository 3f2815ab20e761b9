/*
 * Runs the program's start-up from three entry points called by the splash's load and its two
 * timers. splashLoad measures the desktop, reads the window mode, switches the display to 1024 x
 * 768 when the mode is 0, then places and shows the splash. logoTick passes the measured size on,
 * swaps the logo for the title and runs InitGame. titleTick shows the main window. Each pump.run
 * lets other events, among them the title's timer, arrive in the middle of a step, so four flags
 * keep InitGame from running twice and the main window from showing early or more than once.
 */
#include "startup.h"

#include "game/shell/expansion_packs.h"
#include "game/shell/startup_tables.h"

namespace quilmar
{

// Example: saved 0 is read as 1, giving 2; saved 5 gives 6; saved 30 with 30 tracks gives 31, past
// the last, so 1.
std::int16_t Startup::nextMusicTrack(int saved, int trackCount)
{
    const int next = (saved == 0 ? 1 : saved) + 1;
    return static_cast<std::int16_t>(next > trackCount ? 1 : next);
}

void Startup::splashLoad()
{
    p_.splash.placeLogo(80, 133);
    p_.shell.IsNormalDpi = p_.desktop.logicalDotsPerInch() == 96 ? 1 : 0;
    p_.splash.centreTitle();
    p_.display.FGsetdc(p_.splash.paletteWindow());
    p_.display.FGrealize(p_.display.FGdefpal());
    p_.options.WindowMode = readWindowMode(p_.folder);
    // Measured before the switch to full screen and kept here until logoTick copies them into the
    // shell state, so splashLoad must run first.
    measuredWidth_ = p_.desktop.size().width();
    measuredHeight_ = p_.desktop.size().height();
    if (p_.options.WindowMode == 0) {
        p_.display.FGmodeset(1024, 768, p_.display.FGcolors(), 0);
        p_.display.FGvbinit();
    }
    p_.pump.run();
    // Centred in twips: a desktop 1920 pixels wide is 28800 twips, so a splash 6000 twips wide
    // gets left (28800 - 6000) / 2 = 11400.
    if (p_.options.WindowMode == 0)
        p_.splash.place(0, 0);
    else
        p_.splash.place((measuredWidth_ * TwipsPerPixel - p_.splash.widthTwips()) / 2,
                        (measuredHeight_ * TwipsPerPixel - p_.splash.heightTwips()) / 2);
    p_.pump.run();
    p_.splash.showSplash();
}

void Startup::logoTick()
{
    p_.shell.DesktopWidth = measuredWidth_;
    p_.shell.DesktopHeight = measuredHeight_;
    p_.splash.showTitle();
    // The logo's timer stops so this tick runs once; the title's timer starts now and can fire
    // while InitGame lets events run.
    p_.splash.setLogoTimer(false);
    p_.splash.setTitleTimer(true);
    p_.pump.run();
    InitGame();
}

void Startup::titleTick()
{
    p_.splash.setTitleTimer(false);
    if (!initDone_) {
        // The title's time is up while the start-up still works (it lets
        // events run): show the window when the start-up has finished.
        titleWaiting_ = true;
        return;
    }
    showMainWindow();
}

void Startup::showMainWindow()
{
    // Reached from titleTick and from the end of InitGame; the flag lets only the first call place
    // and show the window.
    if (mainShown_)
        return;
    mainShown_ = true;
    if (p_.options.WindowMode == 0)
        p_.host.placeMainWindow(0, 0);
    else
        p_.host.placeMainWindow((p_.shell.DesktopWidth * TwipsPerPixel - p_.host.mainWindowWidthTwips()) / 2,
                                (p_.shell.DesktopHeight * TwipsPerPixel - p_.host.mainWindowHeightTwips()) / 2);
    p_.host.showMainWindow();
    p_.splash.hideSplash();
    p_.pump.run();
    p_.splash.dispose();
}

void Startup::InitGame()
{
    // A call that arrives while InitGame is running, or after it has finished, does nothing.
    if (initRunning_ || initDone_)
        return;
    initRunning_ = true;
    StartupHost& host = p_.host;
    Options& options = p_.options;
    ShellState& shell = p_.shell;

    host.loadMainWindow();
    p_.pump.run(); // point A
    host.seedRandom();
    LoadExpansionPacks(p_.folder, shell.packs, shell.TileSetName);
    sharePacksWithLayouts(shell.packs, p_.layout);
    shell.BackgroundCount = 72;
    shell.MusicTrackCount = 30;
    host.LoadHistory();
    host.LoadWonLost();
    host.setAgilityCountdown(AgilityStart);

    settings_ = LoadSettings(p_.folder, shell.packs);
    // The splash read the window mode first and switched the display by it;
    // the mended file agrees with it, since both take 0 for a damaged value.
    takeSettings(settings_, options, shell, p_.layout);
    host.takeSettings(settings_);
    // LoadScores sees the settings as read; the start-up defaults are applied and taken again only
    // after it.
    host.LoadScores();
    applyStartupDefaults(settings_);
    takeSettings(settings_, options, shell, p_.layout);
    host.takeSettings(settings_);
    shell.MusicTrack = nextMusicTrack(shell.MusicTrack, shell.MusicTrackCount);

    host.LoadLayoutList();
    host.LoadLayoutSetData();
    host.InitScreenAndTables();
    // IsNormalDpi was set in splashLoad from the desktop's dots per inch.
    if (shell.IsNormalDpi == 0)
        host.PositionControls();
    host.loadTileSheet(dataFileName(QStringLiteral("TS"), options.TileSet));
    host.ResetTileFaces();
    host.ShowNotePicture(4);
    host.DisableGameButtons(1);
    // The layout's number across all sets: set 2, number 5 is 2 * 120 + 5 = 245.
    const QString caption = settings_.RandomLayoutMode > 0
                                ? QStringLiteral("Random")
                                : host.layoutName(p_.layout.LayoutSet * 120 + p_.layout.LayoutNumber);
    host.setLayoutCaption(caption);
    host.setPanelGameTypes(options.GameType);
    host.ShowGamePanel(options.GameType);
    host.loadBackground(dataFileName(QStringLiteral("BD"), options.Background));
    // For game type 3, tile sheet 0 is loaded after the chosen one, so it is the last sheet
    // loaded.
    if (options.GameType == 3)
        host.loadTileSheet(dataFileName(QStringLiteral("TS"), 0));
    host.openDictionary(p_.folder.path(QStringLiteral("\\DATA\\AS0001")));
    if (options.MusicOn == 1) {
        host.setMusicSource(dataFileName(QStringLiteral("MS"), shell.MusicTrack));
        p_.pump.run(); // point B
        host.playMusic();
        shell.MusicPlaying = 1;
    } else {
        shell.MusicPlaying = 0;
    }
    host.ShowTrackNumber();
    host.showWindowModeButton(options.WindowMode == 0 ? 0 : 1);
    host.SetHelpBalloons(options.HelpBalloonsOn != 0 ? 1 : 0);
    InitNameTables(shell.TileSetName, shell.BackgroundName);

    initRunning_ = false;
    initDone_ = true;
    if (titleWaiting_)
        showMainWindow();
}

} // namespace quilmar
