/*
 * Owns the game's shared state (records, options, layout, shell settings, profile) and wires the
 * splash, the startup sequence, the main window, the panels and the music together. Three nested
 * adapters give the startup sequence, the shell controls and the record panels narrow access to
 * its members. start takes the folder lock, clears stale temporary files and hands control to
 * Startup, which is driven by the splash's timers. Startup later calls loadMainWindow, which
 * creates the main window, the shell controls and the music. Panels are made on first need and
 * each goes through panelMade, and most adapter calls that change the game finish with renderMain.
 */
#include "game_program.h"

#include "game/layouts/chooser_rules.h"
#include "game/layouts/layout_tables.h"
#include "game/layouts/ui/layouts_panel.h"
#include "game/records/record_files.h"
#include "game/records/records_host.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/frm_splash.h"
#include "game/shell/help_balloons.h"
#include "game/shell/help_panel.h"
#include "game/shell/music_player.h"
#include "game/shell/options_host.h"
#include "game/shell/options_panel.h"
#include "game/shell/position_controls.h"
#include "game/shell/settings_file.h"
#include "game/shell/startup_tables.h"
#include "platform/record_file.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace quilmar
{

// InitGame's calls into the main window and the other subsystems.
class GameProgram::StartupAdapter final : public StartupHost
{
  public:
    explicit StartupAdapter(GameProgram& p) : p_(p) {}

    // This is only usable after loadMainWindow has created frmMain_.
    BoardController& game() { return p_.frmMain_->controller(); }

    void loadMainWindow() override { p_.createMainWindow(); }
    void seedRandom() override {} // the clock source is seeded when it is made
    void LoadHistory() override { quilmar::LoadHistory(p_.records_, p_.folder_); }
    void LoadWonLost() override { quilmar::LoadWonLost(p_.records_, p_.folder_); }
    void setAgilityCountdown(int value) override
    {
        std::int16_t countdown = static_cast<std::int16_t>(value);
        // The value is narrowed to 16 bits, stored in the game state, and then the same narrowed
        // value is shown on the LEDs.
        p_.frmMain_->game().AgilityCountdown = countdown;
        game().ShowLEDNumber(countdown);
    }
    void takeSettings(const SettingsRecord& record) override { p_.records_.HistoryView = record.HistoryView; }
    void LoadScores() override { quilmar::LoadScores(p_.records_, p_.folder_, p_.layout_.LayoutSet); }
    void LoadLayoutList() override { ReadLayoutList(p_.layout_, p_.folder_); }
    void LoadLayoutSetData() override { LoadLayoutSetDataAtStartUp(p_.layout_, p_.folder_); }
    void InitScreenAndTables() override
    {
        const MonthNameTable months = makeMonthNames();
        // The month names are copied index by index into the records' month table.
        for (size_t m = 0; m < months.size(); ++m)
            p_.records_.MonthName[m] = QString::fromLatin1(months[m]);
        p_.frmMain_->lblNote->setFrontColor(QColor(201, 183, 90));       // the note's design yellow, toned down
        p_.music_->lblCurrentTrack->setFrontColor(QColor(201, 183, 90)); // the track number in the note's colour
        // The tile-set and background counts come from the loaded shell settings.
        p_.frmMain_->game().TileSetCount = p_.shell_.packs.TileSetCount;
        p_.frmMain_->game().BackgroundCount = p_.shell_.BackgroundCount;
        p_.graphColor_ = makeGraphColors();
        p_.rankPoints_ = makeRankPoints();
    }
    void PositionControls() override
    {
        // The table reaches into every panel: on such a screen they are all
        // made now, to take it once as the window's other controls do.
        p_.makeAllPanels();
        quilmar::PositionControls({*p_.frmMain_, *p_.shellControls_, *p_.music_, *p_.scoresPanel_, *p_.profilePanel_,
                                   *p_.historyPanel_, p_.layoutsPanel(), *p_.optionsPanel(), *p_.helpPanel()});
    }
    void loadTileSheet(const QString& relative) override { p_.frmMain_->loadTileSheet(relative); }
    void ResetTileFaces() override { game().ResetTileFaces(); }
    void ShowNotePicture(int note) override { game().ShowNotePicture(note); }
    void DisableGameButtons(int all) override { game().DisableGameButtons(all); }
    QString layoutName(int absolute) override { return p_.layoutsPort_.LayoutName(absolute); }
    void setLayoutCaption(const QString& caption) override { game().setLayoutCaption(caption); }
    void setPanelGameTypes(int gameType) override
    {
        p_.records_.ScoresGameType = static_cast<std::int16_t>(gameType);
        p_.records_.HistoryGameType = static_cast<std::int16_t>(gameType);
        p_.profile_.ProfileGameType = static_cast<std::int16_t>(gameType);
    }
    void ShowGamePanel(int) override { game().ShowGamePanel(); }
    void loadBackground(const QString& relative) override { p_.frmMain_->loadBackground(relative); }
    void openDictionary(const QString& absolutePath) override { p_.words_.open(absolutePath); }
    void setMusicSource(const QString& relative) override { p_.music_->setSource(relative); }
    void playMusic() override { p_.music_->startSource(); }
    void ShowTrackNumber() override { p_.music_->ShowTrackNumber(); }
    void showWindowModeButton(int index) override { p_.shellControls_->showWindowModeButton(index); }
    void SetHelpBalloons(int on) override { p_.balloons_->SetHelpBalloons(on); }
    // Pixels times 15 gives twips, so a 1024 px width reports 15360. placeMainWindow divides by 15
    // again, turning 1500 twips into 100 px.
    int mainWindowWidthTwips() const override { return p_.frmMain_->width() * 15; }
    int mainWindowHeightTwips() const override { return p_.frmMain_->height() * 15; }
    void placeMainWindow(int leftTwips, int topTwips) override
    {
        // In full-screen mode the move is skipped.
        if (!p_.mainHost_->fullScreenMode())
            p_.mainHost_->move(leftTwips / 15, topTwips / 15);
    }
    void showMainWindow() override
    {
        // The window is rendered before it is presented, so the first frame shown is current.
        p_.renderMain();
        p_.mainHost_->present();
        p_.mainHost_->activateWindow();
    }

  private:
    GameProgram& p_;
};

// What the menu, the exit question and the frame controls ask of the window.
class GameProgram::ShellAdapter final : public ShellHost
{
  public:
    explicit ShellAdapter(GameProgram& p) : p_(p) {}

    BoardController& game() { return p_.frmMain_->controller(); }

    void HideNote() override
    {
        // Each call goes to the controller first and then redraws, so the change shows at once.
        game().HideNote();
        p_.renderMain();
    }
    void ShowNote(const QString& text) override
    {
        game().ShowNote(text);
        p_.renderMain();
    }
    // Only the exact value 1 counts as a game in progress.
    bool GameInProgress() const override { return p_.frmMain_->game().GameInProgress == 1; }
    void SetGameTimers(int on) override
    {
        game().SetGameTimers(on);
        p_.renderMain();
    }
    void DisableGameButtons(int all) override
    {
        game().DisableGameButtons(all);
        p_.renderMain();
    }
    void UpdateGameButtons() override
    {
        game().UpdateGameButtons();
        p_.renderMain();
    }
    void showCover(bool shown) override
    {
        p_.frmMain_->picBlack->setVisible(shown);
        // A shown cover is raised above its siblings; hiding it leaves the stacking order alone.
        if (shown)
            p_.frmMain_->picBlack->raise();
    }
    void recordRunningGame() override
    {
        // The running game is recorded as kind 2, with "-" for the name and rank, the current
        // layout number and the current score.
        p_.recordsPort_.AddHistoryEntry(2, QStringLiteral("-"), QStringLiteral("-"), p_.layout_.LayoutNumber,
                                        p_.frmMain_->game().Score);
    }
    void stopMusic() override { p_.music_->stopForExit(); }
    void SaveSettings() override { p_.saveSettings(); }
    // This is false before the options panel has been made.
    bool optionsPanelOpen() const override { return p_.optionsPanel_ && !p_.optionsPanel_->isHidden(); }
    bool timerEnabled(MainWindowFrame::GameTimer timer) const override { return timerOf(timer)->isEnabled(); }
    void setTimerEnabled(MainWindowFrame::GameTimer timer, bool enabled) override
    {
        timerOf(timer)->setEnabled(enabled);
    }
    void prepareMenuEntry(MenuEntry entry) override
    {
        // The three record panels are made together before any of their entries is prepared, since
        // the lines below dereference them.
        if (entry == MenuEntry::History || entry == MenuEntry::Profile || entry == MenuEntry::Scores)
            p_.makeRecordPanels();
        if (entry == MenuEntry::History)
            p_.historyPanel_->LoadHistoryPicture();
        if (entry == MenuEntry::Help)
            p_.helpPanel()->loadFirstPage();
        if (entry == MenuEntry::Profile)
            p_.profilePanel_->prepareOpening();
    }
    bool openMenuEntry(MenuEntry entry) override
    {
        // Returns true for the five entries that open a panel, each made first where needed.
        switch (entry) {
        case MenuEntry::Scores:
            p_.makeRecordPanels();
            p_.scoresPanel_->openFromMenu();
            return true;
        case MenuEntry::History:
            p_.makeRecordPanels();
            p_.historyPanel_->openFromMenu();
            return true;
        case MenuEntry::Options:
            p_.optionsPanel()->openFromMenu();
            return true;
        case MenuEntry::Help:
            p_.helpPanel()->openFromMenu();
            return true;
        case MenuEntry::Profile:
            p_.makeRecordPanels();
            p_.profilePanel_->openFromMenu();
            return true;
        default:
            return false; // no other entry opens a panel
        }
    }
    void endProgram() override { QCoreApplication::exit(0); }

  private:
    Timer* timerOf(MainWindowFrame::GameTimer timer) const
    {
        // Any timer other than Agility maps to tmrPause.
        return timer == MainWindowFrame::GameTimer::Agility ? p_.frmMain_->tmrAgility : p_.frmMain_->tmrPause;
    }
    GameProgram& p_;
};

// What the history and scores panels ask of the rest of the game.
class GameProgram::RecordsHostAdapter final : public RecordsHost
{
  public:
    explicit RecordsHostAdapter(GameProgram& p) : p_(p) {}

    std::int16_t GameType() const override { return p_.options_.GameType; }
    std::int16_t LayoutSet() const override { return p_.layout_.LayoutSet; }
    std::int32_t LayoutNumber() const override { return p_.layout_.LayoutNumber; }
    std::int16_t Score() const override { return p_.frmMain_->game().Score; }
    bool GameInProgress() const override { return p_.frmMain_->game().GameInProgress == 1; }
    QString LayoutName(int absoluteLayout) const override { return p_.layoutsPort_.LayoutName(absoluteLayout); }
    void PlayLayout(std::int32_t layout) override
    {
        // Choosing a layout from the records turns random mode off. The caption uses the absolute
        // index: set 2 with layout 5 reads name 2 * LayoutsPerSet + 5.
        p_.layout_.LayoutNumber = layout;
        p_.layout_.RandomLayoutMode = 0;
        p_.frmMain_->controller().setLayoutCaption(LayoutName(p_.layout_.LayoutSet * LayoutsPerSet + layout));
        p_.renderMain();
    }
    void SetGameTimers(bool on) override
    {
        // The bool is passed on as 1 or 0.
        p_.frmMain_->controller().SetGameTimers(on ? 1 : 0);
        p_.renderMain();
    }
    void PlaySound(const QString& name) override { p_.frmMain_->controller().PlaySound(name); }
    void HideContainer() override
    {
        p_.shellControls_->picContainer->hide();
        // The buttons are refreshed after the container is hidden, so their state reflects the
        // panel having closed.
        p_.frmMain_->controller().UpdateGameButtons();
        p_.renderMain();
    }
    // profilePanel_ has to exist here, and makeRecordPanels is what creates it.
    void PrepareProfilePanel() override { p_.profilePanel_->prepareOpening(); }
    void ShowProfilePanel() override { p_.profilePanel_->openInFront(); }

  private:
    GameProgram& p_;
};

// recordsPort_ and layoutsPort_ keep references to records_, options_ and layout_. A null desktop
// falls back to qtDesktop_.
GameProgram::GameProgram(ProgramFolder folder, const DesktopScreen* desktop)
    : folder_(std::move(folder)), desktop_(desktop ? *desktop : qtDesktop_), addresses_(LinkSettings::load(folder_)),
      words_(folder_), dictionaryPort_(words_), recordsPort_(records_, folder_, options_, layout_),
      layoutsPort_(layout_)
{
    // The adapters are made in the body and dereference nothing until Startup or the panels call
    // them.
    startupHost_ = std::make_unique<StartupAdapter>(*this);
    shellHost_ = std::make_unique<ShellAdapter>(*this);
    recordsHost_ = std::make_unique<RecordsHostAdapter>(*this);
}

GameProgram::~GameProgram()
{
    // A splash let go with deleteLater would outlive the program (and the
    // application object, when no event loop runs again): it goes now.
    delete splashHost_;
}

namespace
{

constexpr char LockFileName[] = "\\Quilmar.lock";

void showAlreadyRunning(const QString& text)
{
    // Plain-text format keeps the given text from being read as rich text.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quilmar 8.0"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

bool GameProgram::start()
{
    // The lock is kept as a member so it stays held while the program runs; endProcess releases
    // it.
    lock_ = std::make_unique<FolderLock>(folder_.path(QString::fromLatin1(LockFileName)));
    switch (lock_->tryLock()) {
    // Only Locked and Unavailable go on. The other two results show a notice and return false
    // before anything else is made.
    case FolderLock::Result::Locked:
    case FolderLock::Result::Unavailable:
        break;
    case FolderLock::Result::HeldByOther:
        (alreadyRunningNotice_ ? alreadyRunningNotice_ : showAlreadyRunning)(QString::fromLatin1(AlreadyRunningText));
        return false;
    case FolderLock::Result::Blocked:
        (alreadyRunningNotice_ ? alreadyRunningNotice_
                               : showAlreadyRunning)(lock_->blockedText(QStringLiteral("Quilmar")));
        return false;
    }
    // No other copy saves now: a temporary file beside a record file is
    // what a kill during a save left.
    QStringList recordPaths{folder_.path(QString::fromLatin1(SettingsFileName))};
    // Every record file's path is added beside the settings file's path.
    for (const QString& name : RecordFileNames())
        recordPaths << folder_.path(name);
    removeStaleTemporaryFiles(recordPaths);

    auto* splash = new FrmSplash(folder_);
    // The host is a raw pointer. The destructor deletes it, so it never outlives the program.
    splashHost_ = new StageHost(splash); // goes with the splash's dispose()
    display_.attach(splashHost_);
    startup_ = std::make_unique<Startup>(
        Startup::Parts{folder_, display_, desktop_, pump_, *splash, *startupHost_, options_, shell_, layout_});
    // Each splash timer tick is forwarded to Startup; this is how the startup sequence advances.
    connect(&splash->tmrLogo(), &Timer::timeout, this, [this] { startup_->logoTick(); });
    connect(&splash->tmrTitle(), &Timer::timeout, this, [this] { startup_->titleTick(); });
    // start returns true while Startup goes on running from the timers.
    startup_->splashLoad();
    return true;
}

void GameProgram::createMainWindow()
{
    // The ports are passed by reference and the dictionary port by pointer, so they must outlive
    // the window.
    frmMain_ = new FrmMain(FrmMainServices{random_, sound_, pump_, Timer::Mode::Real, folder_, recordsPort_,
                                           layoutsPort_, &dictionaryPort_},
                           options_, layout_);
    // mainHostOwner_ owns the host, and mainHost_ is the raw alias the adapters use.
    mainHostOwner_ = std::make_unique<StageHost>(frmMain_);
    mainHost_ = mainHostOwner_.get();
    display_.attach(mainHost_);
    // The shell controls take shellHost_, which lets the ShellAdapter reach the window through
    // them afterwards.
    shellControls_ = new ShellControls({frmMain_, frmMain_->picBlack, frmMain_->buttonState(), *shellHost_, options_,
                                        shell_, display_, pump_, links_, addresses_, folder_});
    shellControls_->attachToHost(mainHost_);

    // Once a new high-score name is confirmed, the record panels are made if needed, the scores
    // panel opens on the new entry, and the container is shown.
    recordsPort_.setShowNewHighScore([this] {
        makeRecordPanels();
        scoresPanel_->openAfterNewHighScore();
        shellControls_->showContainer(false);
    });
    // These calls depend on frmMain_ and shellControls_ from above; createMusic reads the shell
    // controls' skip label.
    connectMenuButton();
    connectLayoutsButton();
    createMusic();
}

void GameProgram::makeRecordPanels()
{
    // scoresPanel_ stands for all three record panels, since they are always made together.
    if (scoresPanel_)
        return;
    // The record panels lie in the panel backdrop, at the opening of its frame.
    QWidget* container = shellControls_->picContainer;
    scoresPanel_ = new ScoresPanel(records_, *recordsHost_, frmMain_->buttonState(), pump_, folder_, container);
    historyPanel_ = new HistoryPanel(records_, *recordsHost_, frmMain_->buttonState(), pump_, folder_, container);
    // Each panel gets a link to the other before either is shown.
    scoresPanel_->setHistoryPanel(historyPanel_);
    historyPanel_->setScoresPanel(scoresPanel_);
    for (QWidget* panel : {static_cast<QWidget*>(scoresPanel_), static_cast<QWidget*>(historyPanel_)}) {
        // This is the same offset every panel uses inside picContainer.
        panel->move(136, 108);
        panel->hide();
    }
    makeProfilePanel(*recordsHost_);
    // Help balloons are applied to each new panel.
    for (QWidget* panel : {static_cast<QWidget*>(scoresPanel_), static_cast<QWidget*>(historyPanel_),
                           static_cast<QWidget*>(profilePanel_)})
        panelMade(panel);
}

void GameProgram::createMusic()
{
    music_ = new MusicPlayer({mp3_, shell_, options_, pump_, folder_,
                              [this](const QString& word) { frmMain_->controller().PlaySound(word); }},
                             frmMain_);
    music_->attachSkipLabel(shellControls_->lblSkipTrack);
    // panelMade does nothing while balloons_ is null, so a panel made before this line gets no
    // balloons.
    balloons_ = std::make_unique<HelpBalloons>(frmMain_);
}

HelpPanel* GameProgram::helpPanel()
{
    // Returns null until the main window exists, and the existing panel once made.
    if (helpPanel_ || !frmMain_)
        return helpPanel_;
    helpPanel_ = new HelpPanel({frmMain_->buttonState(), pump_, links_, addresses_, folder_,
                                [this] {
                                    // The close callback hides the container and redraws. The
                                    // timers callback goes through shellHost_, which also redraws.
                                    shellControls_->picContainer->hide();
                                    renderMain();
                                },
                                [this](int on) { shellHost_->SetGameTimers(on); }},
                               shellControls_->picContainer);
    helpPanel_->move(136, 108);
    helpPanel_->hide();
    panelMade(helpPanel_);
    return helpPanel_;
}

void GameProgram::makeAllPanels()
{
    // Each maker returns early once its panel exists, so this can run again without duplicates.
    makeRecordPanels();
    layoutsPanel();
    optionsPanel();
    helpPanel();
}

void GameProgram::panelMade(QWidget* panel)
{
    if (balloons_)
        balloons_->applyTo(panel);
}

LayoutsPanel& GameProgram::layoutsPanel()
{
    if (layoutsPanel_)
        return *layoutsPanel_;
    // The counts view the records' won and lost tables and are made once, together with the panel.
    wonLostCounts_ = std::make_unique<WonLostArrays>(records_.Won, records_.Lost);
    layoutsPanel_ = new LayoutsPanel(layout_, *wonLostCounts_, frmMain_->buttonState(), pump_, folder_,
                                     shellControls_->picContainer);
    layoutsPanel_->move(136, 108);
    layoutsPanel_->hide();
    connect(layoutsPanel_, &LayoutsPanel::layoutChosen, this, [this](const QString& name) {
        frmMain_->controller().setLayoutCaption(name);
        renderMain();
    });
    connect(layoutsPanel_, &LayoutsPanel::randomConfirmed, this, [this] {
        frmMain_->controller().setLayoutCaption(QStringLiteral("RANDOM"));
        renderMain();
    });
    connect(layoutsPanel_, &LayoutsPanel::panelClosed, this, [this] {
        shellControls_->picContainer->hide();
        renderMain();
    });
    // Changing the layout set reloads the high scores for the new set.
    connect(layoutsPanel_, &LayoutsPanel::setChanged, this,
            [this] { quilmar::LoadScores(records_, folder_, layout_.LayoutSet); });
    connect(layoutsPanel_, &LayoutsPanel::soundRequested, this,
            [this](const QString& word) { frmMain_->controller().PlaySound(word); });
    panelMade(layoutsPanel_);
    return *layoutsPanel_;
}

void GameProgram::connectLayoutsButton()
{
    frmMain_->controller().setOpenLayoutsPanel([this] { openLayoutsPanel(); }); // End YES after the Layouts button

    // The Layouts button: with no game running its press opens the chooser;
    // during a game its release asks the End question first.
    PictureButton* button = frmMain_->imgButLayout;
    // A press hides the note and opens the chooser only when no game is running.
    connect(button, &PictureButton::pressed, this, [this] {
        frmMain_->controller().HideNote();
        renderMain();
        if (frmMain_->game().GameInProgress != 1)
            openLayoutsPanel();
    });
    connect(button, &PictureButton::rightPressed, this, [this] {
        frmMain_->controller().HideNote();
        renderMain();
    });
    connect(button, &PictureButton::released, this, [this] {
        // A release matters only during a game. It marks OpenLayoutsAfterEnd and runs the End
        // handler, whose confirmation then opens the panel through the callback set above.
        if (frmMain_->game().GameInProgress != 1)
            return;
        frmMain_->game().OpenLayoutsAfterEnd = 1;
        frmMain_->controller().imgbutEnd_MouseUp();
        renderMain();
    });
}

void GameProgram::openLayoutsPanel()
{
    LayoutsPanel& panel = layoutsPanel();
    shellControls_->showContainer(true);
    // The mark is cleared once the panel opens, so a later End does not open it again.
    frmMain_->game().OpenLayoutsAfterEnd = 0;
    panel.openPanel();
}

void GameProgram::connectMenuButton()
{
    PictureButton* menu = frmMain_->imgButMenu;
    // Left and right presses reach the same handler, which tells them apart by the button passed.
    connect(menu, &PictureButton::pressed, this, [this] { shellControls_->imgButMenu_MouseDown(Qt::LeftButton); });
    connect(menu, &PictureButton::rightPressed, this,
            [this] { shellControls_->imgButMenu_MouseDown(Qt::RightButton); });
    connect(menu, &PictureButton::released, this, [this] { shellControls_->imgButMenu_MouseUp(); });
}

void GameProgram::renderMain()
{
    // Before the main window exists this does nothing.
    if (frmMain_)
        frmMain_->render();
}

void GameProgram::saveSettings()
{
    // The window position is taken from the frame only once the shell controls exist; before that,
    // shell_ keeps the values it had.
    if (shellControls_) {
        shell_.WindowLeft = shellControls_->frame().Left();
        shell_.WindowTop = shellControls_->frame().Top();
    }
    SettingsRecord record;
    gatherSettings(record, options_, shell_, layout_);
    // The history view is stored from the records, the same field that takeSettings reads back at
    // startup.
    record.HistoryView = records_.HistoryView;
    SaveSettings(folder_, record);
}

void GameProgram::endProcess(int exitCode)
{
    // The lock is released and the C streams flushed first, because _Exit runs no destructors or
    // atexit handlers.
    lock_.reset();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace quilmar
