#pragma once

#include "common/random_range.h"
#include "game/board/options.h"
#include "game/dictionary/dictionary_port_adapter.h"
#include "game/dictionary/word_checker.h"
#include "game/layouts/layout_state.h"
#include "game/records/profile.h"
#include "game/records/records.h"
#include "game/shell/game_ports.h"
#include "game/shell/link_settings.h"
#include "game/shell/shell_state.h"
#include "game/shell/startup.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"
#include "platform/folder_lock.h"
#include "platform/mp3_player.h"
#include "platform/program_folder.h"
#include "platform/qt_sound_player.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace quilmar
{

class FrmMain;
class FrmSplash;
class HelpBalloons;
class HelpPanel;
class MusicPlayer;
class HistoryPanel;
class MainWindowOptionsHost;
class OptionsPanel;
class ProfilePanel;
class RecordsHost;
class LayoutsPanel;
class WonLostArrays;
class ScoresPanel;
class ShellControls;

// The whole game program: its state objects, the splash and the start-up,
// the main window with the shell's controls and the record panels, and the
// ports that join the subsystems. main() makes one and starts it. Its
// windows go with it, before the application object.
class GameProgram : public QObject
{
    Q_OBJECT
  public:
    // `desktop`: the screen as start-up measures it (its dots per inch decide
    // the placement table); none: the real screen. It must outlive the program.
    explicit GameProgram(ProgramFolder folder, const DesktopScreen* desktop = nullptr);
    ~GameProgram() override;

    // The messages of its own that the game shows, both at the start: a
    // second copy on the same program folder ends with the first; a copy
    // that can change its folder but cannot lock it ends with the lock's
    // own text (FolderLock::blockedText), naming what is in the way.
    static constexpr char AlreadyRunningText[] = "Quilmar is already running.";
    using Notice = std::function<void(const QString& text)>;
    // Replaces the message box that tells a copy to end (tests).
    void setAlreadyRunningNotice(Notice notice) { alreadyRunningNotice_ = std::move(notice); }

    // Takes the program folder's lock, removes what saves cut short by a
    // kill left behind, and shows the splash (frmSplash.Form_Load); its timers
    // run the rest. When another copy holds the folder, or no lock can be
    // had in a folder the game could save in, says so and returns false,
    // having created or changed no record file: the caller ends the program.
    // Only in a folder the game cannot change does it run without the lock
    // (nothing can be saved there either).
    bool start();

    // Ends the process once the event loop has returned after QuitGame. What
    // the game keeps is on disk by then (the settings and records are written
    // before QuitGame); the folder's lock is let go, and the rest (windows,
    // the sound system, which can wait on the sound device after the window
    // is gone) is not waited for.
    [[noreturn]] void endProcess(int exitCode);

    FrmMain* mainWindow() const { return frmMain_; }
    ShellControls* shellControls() const { return shellControls_; }
    Startup& startup() { return *startup_; }
    StageHost* mainHost() const { return mainHost_; }
    // The large panels are made the first time they are needed (a hidden
    // panel costs the start-up nothing); these make them when they are not yet.
    OptionsPanel* optionsPanel();
    MusicPlayer* music() const { return music_; }
    HelpPanel* helpPanel();
    HelpBalloons* helpBalloons() const { return balloons_.get(); }

    // SaveSettings: the window's place, then every stored field, written whole.
    void saveSettings();

  private:
    class StartupAdapter;
    class ShellAdapter;
    class RecordsHostAdapter;

    void createMainWindow();
    void connectMenuButton();
    void connectLayoutsButton();
    void createMusic();
    // The panels, each made once, on its first need: the scores, history and
    // profile panels together (they lead to each other).
    void makeRecordPanels();
    void makeProfilePanel(RecordsHost& host); // game_program_profile.cpp
    LayoutsPanel& layoutsPanel();
    void makeAllPanels();
    // A panel just made takes the help balloons as they are set.
    void panelMade(QWidget* panel);
    void openLayoutsPanel();
    void renderMain();

    ProgramFolder folder_;
    // Held from start() until the program object goes, after every save.
    std::unique_ptr<FolderLock> lock_;
    Notice alreadyRunningNotice_;
    ClockRandom random_;
    QtSoundPlayer sound_;
    QtEventPump pump_;
    QtDisplaySwitch display_;
    QtDesktopScreen qtDesktop_;
    const DesktopScreen& desktop_;
    QtLinkOpener links_;
    LinkSettings addresses_;
    QtMp3Player mp3_; // ActiveMP31

    Options options_;
    LayoutState layout_;
    ShellState shell_;
    Records records_;
    dictionary::WordChecker words_;
    dictionary::DictionaryPortAdapter dictionaryPort_;
    RecordsPortAdapter recordsPort_;
    LayoutsPortAdapter layoutsPort_;

    std::unique_ptr<StartupAdapter> startupHost_;
    std::unique_ptr<ShellAdapter> shellHost_;
    std::unique_ptr<RecordsHostAdapter> recordsHost_;
    std::unique_ptr<Startup> startup_;

    // The splash's window; it goes with the splash's dispose(), or with the
    // program when that comes first.
    QPointer<StageHost> splashHost_;
    std::unique_ptr<StageHost> mainHostOwner_;
    StageHost* mainHost_ = nullptr;
    FrmMain* frmMain_ = nullptr;
    ShellControls* shellControls_ = nullptr;
    ScoresPanel* scoresPanel_ = nullptr;
    HistoryPanel* historyPanel_ = nullptr;
    ProfilePanel* profilePanel_ = nullptr;
    // The profile panel's state and the start-up tables it reads.
    ProfileState profile_;
    GraphColorList graphColor_{};
    RankPointList rankPoints_{};
    LayoutsPanel* layoutsPanel_ = nullptr;
    std::unique_ptr<WonLostArrays> wonLostCounts_;
    std::unique_ptr<MainWindowOptionsHost> optionsHost_;
    OptionsPanel* optionsPanel_ = nullptr;
    MusicPlayer* music_ = nullptr;
    HelpPanel* helpPanel_ = nullptr;
    std::unique_ptr<HelpBalloons> balloons_;
};

} // namespace quilmar
