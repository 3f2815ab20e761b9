#pragma once

#include "game/board/options.h"
#include "game/layouts/layout_state.h"
#include "game/shell/settings_file.h"
#include "game/shell/shell_state.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"
#include "platform/program_folder.h"

#include <QString>

namespace quilmar
{

// What the start-up needs of the splash window frmSplash: its logo, title
// and two timers. Places are in twips.
class SplashView
{
  public:
    virtual ~SplashView() = default;
    virtual void placeLogo(int x, int y) = 0; // pixels
    virtual void centreTitle() = 0;
    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual void place(int leftTwips, int topTwips) = 0;
    virtual void showSplash() = 0;
    virtual void hideSplash() = 0;
    virtual void showTitle() = 0; // the title picture replaces the logo
    virtual void setLogoTimer(bool enabled) = 0;
    virtual void setTitleTimer(bool enabled) = 0;
    // The window handed to the graphics kit for its palette (may be null).
    virtual QWidget* paletteWindow() = 0;
    // The splash is done: it goes away once the current event has finished.
    virtual void dispose() = 0;
};

// What InitGame calls in the main window and in the other subsystems, in
// the order of the start-up. Paths are relative names in the system's
// spelling ("\DATA\TS0001").
class StartupHost
{
  public:
    virtual ~StartupHost() = default;
    virtual void loadMainWindow() = 0; // frmMain loaded hidden, 1024 x 768
    virtual void seedRandom() = 0;
    virtual void LoadHistory() = 0;
    virtual void LoadWonLost() = 0;
    virtual void setAgilityCountdown(int value) = 0; // and ShowLEDNumber
    // Called after the settings are read and again after the start-up
    // defaults: the host copies the fields that other subsystems own
    // (HistoryView of the records).
    virtual void takeSettings(const SettingsRecord& record) = 0;
    virtual void LoadScores() = 0;
    virtual void LoadLayoutList() = 0; // "\DATA\LY0000"
    virtual void LoadLayoutSetData() = 0;
    virtual void InitScreenAndTables() = 0;
    virtual void PositionControls() = 0; // only on a screen not at 96 dots per inch
    virtual void loadTileSheet(const QString& relative) = 0;
    virtual void ResetTileFaces() = 0;
    virtual void ShowNotePicture(int note) = 0;
    virtual void DisableGameButtons(int all) = 0;
    virtual QString layoutName(int absolute) = 0;
    virtual void setLayoutCaption(const QString& caption) = 0; // lblLayoutMain(0) and (1)
    virtual void setPanelGameTypes(int gameType) = 0;          // ScoresGameType, ProfileGameType, HistoryGameType
    virtual void ShowGamePanel(int gameType) = 0;
    virtual void loadBackground(const QString& relative) = 0;
    virtual void openDictionary(const QString& absolutePath) = 0; // SpellCheck command 98
    virtual void setMusicSource(const QString& relative) = 0;
    virtual void playMusic() = 0;
    virtual void ShowTrackNumber() = 0;
    virtual void showWindowModeButton(int index) = 0;
    virtual void SetHelpBalloons(int on) = 0;
    virtual int mainWindowWidthTwips() const = 0;
    virtual int mainWindowHeightTwips() const = 0;
    virtual void placeMainWindow(int leftTwips, int topTwips) = 0;
    virtual void showMainWindow() = 0;
};

// The start-up of the game program: the splash's load and its two timer
// ticks, and InitGame. It lives outside the splash, so the splash can be
// hidden and deleted while the start-up still runs; the main window is shown
// only once InitGame has finished, even when the title's time is up earlier.
class Startup
{
  public:
    static constexpr int AgilityStart = 7500;
    static constexpr int TwipsPerPixel = 15;

    struct Parts {
        ProgramFolder folder;
        DisplaySwitch& display;
        const DesktopScreen& desktop;
        EventPump& pump;
        SplashView& splash;
        StartupHost& host;
        Options& options;
        ShellState& shell;
        LayoutState& layout;
    };

    explicit Startup(Parts parts) : p_(parts) {}

    // frmSplash.Form_Load: measures the screen, reads the window mode,
    // switches to full screen when that is the mode, places and shows the splash.
    void splashLoad();
    // frmSplash.tmrLogo_Timer: the title replaces the logo, the title's
    // timer starts, and InitGame runs to its end.
    void logoTick();
    // frmSplash.tmrTitle_Timer: places and shows frmMain, hides the splash
    // and lets it go. Waits for InitGame when that is still running.
    void titleTick();
    // The whole start-up of the game's state and main window.
    void InitGame();

    // The settings as read at start-up (with their defaults), for the
    // fields that other subsystems own.
    const SettingsRecord& settings() const { return settings_; }
    bool initDone() const { return initDone_; }
    bool mainWindowShown() const { return mainShown_; }

    // The next music track after a saved one: 0 counts as 1; past the last, 1.
    static std::int16_t nextMusicTrack(int saved, int trackCount);

  private:
    void showMainWindow();

    Parts p_;
    SettingsRecord settings_;
    std::int32_t measuredWidth_ = 0;
    std::int32_t measuredHeight_ = 0;
    bool initRunning_ = false;
    bool initDone_ = false;
    bool titleWaiting_ = false;
    bool mainShown_ = false;
};

} // namespace quilmar
