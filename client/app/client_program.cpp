#include "client_program.h"

#include "client/rooms/room_board_state.h"
#include "client/rooms/room_layouts.h"
#include "client/rooms/ui/rooms_art.h"
#include "client/rooms/ui/rooms_side.h"
#include "client/shell/country_list.h"
#include "client/shell/filter_list.h"
#include "client/shell/ui/client_fonts.h"
#include "client/shell/ui/frm_client_login.h"
#include "client/shell/ui/frm_client_main.h"
#include "client/shell/ui/login_update_panels.h"
#include "client/shell/ui/main_layout.h"
#include "common/random_range.h"
#include "platform/grey_out_effect.h"
#include "platform/network_http_download.h"
#include "platform/picture_sheet.h"
#include "platform/record_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QtDebug>

#include <algorithm>
#include <cstdint>

namespace quilmar::online
{

namespace
{

// The message boxes of the desktop: an OK button, no icon.
class QtMessageBoxes final : public MessageBoxes
{
  public:
    void show(const std::string& text, const std::string& title) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(title), QString::fromLatin1(text), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

// The chat log until the chat joins: lines go to the debug log.
class DebugChat final : public ChatSink
{
  public:
    void AddChatLine(const Message& line) override { qDebug() << "chat:" << QByteArray::fromStdString(line); }
    void AddInfoLine(const std::string& text) override { qDebug() << "info:" << QString::fromLatin1(text); }
};

DebugChat& debugChat()
{
    static DebugChat chat;
    return chat;
}

ServerMessageHandlers& noRoomsSide()
{
    static ServerMessageHandlers none;
    return none;
}

// The display lines one chat line became, by their push numbers in the
// chat log: after `before`, up to `last`.
struct LogSpan {
    std::uint64_t before = 0;
    std::uint64_t last = 0;
    bool empty() const { return last == before; }
};

// tmrPatch_Done: the update program starts this long after its download.
constexpr int PatchDoneIntervalMs = 500;

// The port a caller gave, else the real one, made here and kept in `own`.
template <class Real, class Port, class Held> Port* givenOr(Port* given, std::unique_ptr<Held>& own)
{
    if (given)
        return given;
    own = std::make_unique<Real>();
    return own.get();
}

QString panelPictureName(int panel)
{
    return QStringLiteral("\\Data\\000\\PAN%1").arg(panel, 4, 10, QLatin1Char('0'));
}

} // namespace

// --- What the log-in window asks of the program ---------------------------------------------------

class ClientProgram::LogInAdapter final : public LogInHost
{
  public:
    explicit LogInAdapter(ClientProgram& p) : p_(p) {}

    void LoadLogInSettings() override { quilmar::online::LoadLogInSettings(p_.folder_, p_.state_.logIn); }
    std::string savedAccountName() const override { return trimSpaces(p_.state_.logIn.SavedAccountName); }
    std::string savedPassword() const override { return trimSpaces(p_.state_.logIn.SavedPassword); }
    bool retainPassword() const override { return p_.state_.logIn.RetainPassword == 1; }
    void setRetainPassword(bool on) override { p_.state_.logIn.RetainPassword = on ? 1 : 0; }
    void setSavedLogIn(const std::string& name, const std::string& password) override
    {
        p_.state_.logIn.SavedAccountName = trimSpaces(name).substr(0, SavedTextWidth);
        p_.state_.logIn.SavedPassword = trimSpaces(password).substr(0, SavedTextWidth);
    }
    void SaveLogInSettings() override
    {
        if (!quilmar::online::SaveLogInSettings(p_.folder_, p_.state_.logIn))
            qWarning() << "the saved log-in could not be written";
    }
    void ConnectToServer(std::int32_t purpose) override { p_.link_->ConnectToServer(purpose); }
    void cancelConnection() override { p_.link_->CancelConnection(); }
    void ShutDown() override { p_.ShutDown(); }
    void endAtOnce() override { p_.end(0); }
    void acceptPatch() override
    {
        if (p_.update_)
            p_.update_->imgAccept_Patch_Release();
    }
    void cancelPatch() override
    {
        if (p_.update_)
            p_.update_->imgCancel_Patch_Release();
        else
            p_.ShutDown();
    }
    void pumpEvents() override { p_.pump_.run(); }
    const std::vector<std::string>& filterList() const override { return p_.filterList_; }
    std::string downloadPage() const override { return p_.settings_.DownloadPage.toStdString(); }

  private:
    ClientProgram& p_;
};

// --- What the main window's frame asks of the program ------------------------------------------------

class ClientProgram::MainAdapter final : public MainWindowHost
{
  public:
    explicit MainAdapter(ClientProgram& p) : p_(p) {}

    bool fullScreenOn() const override { return p_.state_.logIn.FullScreenOn == 1; }
    void setFullScreenOn(bool on) override { p_.state_.logIn.FullScreenOn = on ? 1 : 0; }
    bool soundOn() const override { return p_.state_.logIn.SoundOn == 1; } // any other value is off
    void setSoundOn(bool on) override { p_.state_.logIn.SoundOn = on ? 1 : 0; }
    void SaveLogInSettings() override { p_.logInHost_->SaveLogInSettings(); }
    void ShutDown() override { p_.ShutDown(); }
    void AddInfoLine(const std::string& text) override;
    void ClearHover() override
    {
        if (p_.rooms_)
            p_.rooms_->ClearHover();
    }
    void focusChat() override
    {
        if (p_.rooms_)
            p_.rooms_->focusChat();
    }
    void prepareRoomsSide() override { p_.prepareRoomsSide(); }

  private:
    ClientProgram& p_;
};

// --- Main's calls ---------------------------------------------------------------------------------------------

class ClientProgram::StartupAdapter final : public ClientStartupHost
{
  public:
    explicit StartupAdapter(ClientProgram& p) : p_(p) {}

    std::string GetTempDir() override
    {
        const QString temp = QDir::tempPath();
        return temp.isEmpty() ? std::string() : QDir::toNativeSeparators(temp + QLatin1Char('/')).toStdString();
    }
    int desktopDotsPerInch() override { return p_.desktop_->logicalDotsPerInch(); }
    SingleCopy acquireSingleCopy() override
    {
        // One copy per program folder, whoever runs it and from whatever
        // desktop: the lock lies beside the file the copies save.
        const QString lockPath = p_.folder_.path(QString::fromLatin1(SingleCopyLockFileName));
        p_.lock_ = std::make_unique<FolderLock>(lockPath);
        switch (p_.lock_->tryLock()) {
        case FolderLock::Result::Locked:
            // No other copy saves now: a temporary file beside the saved
            // log-in (which holds the encoded password) is what a kill
            // during a save left.
            removeStaleTemporaryFiles({p_.folder_.path(QString::fromLatin1(LogInFileName))});
            return {};
        case FolderLock::Result::HeldByOther:
            return {SingleCopy::Kind::AnotherRuns, {}};
        case FolderLock::Result::Blocked:
            return {SingleCopy::Kind::NoLock, p_.lock_->blockedText(QStringLiteral("Quilmar Online")).toStdString()};
        case FolderLock::Result::Unavailable:
            // A folder the client cannot write in: it still runs, and no
            // copy can save there either.
            qWarning() << "single copy: no lock at" << lockPath;
            return {};
        }
        return {};
    }
    std::string checkMainWindowPictures() override
    {
        const QString frame = p_.folder_.path(QString::fromLatin1(FramePictureName));
        return pictureLooksReadable(frame) ? std::string() : QDir::toNativeSeparators(frame).toStdString();
    }
    void MessageBox(const std::string& text, const std::string& title) override { p_.messages_->show(text, title); }
    std::string loadLogInPanels() override
    {
        // lstFilter: the words refused inside new account names.
        p_.filterList_ = loadFilterList(p_.folder_.path(FilterListFileName()));
        auto* window = new FrmClientLogIn(*p_.logInHost_, p_.state_.account, p_.art_, p_.countries_);
        p_.logIn_owner_.reset(window);
        p_.logIn_ = window;
        const QString missing =
            window->loadPanelPictures([this](int panel) { return p_.folder_.path(panelPictureName(panel)); });
        if (!missing.isEmpty())
            return QDir::toNativeSeparators(missing).toStdString();
        window->Form_Load();
        // A settings file that gave no usable server is said on the panel
        // the player logs in from, before any name and password leave.
        if (p_.settings_.needsNotice())
            window->showSettingsNote(p_.settings_.statusNote());
        return {};
    }
    void CheckForUpdate() override { p_.CheckForUpdate(); }
    void showLogInWindow() override
    {
        p_.logIn_->show();
        p_.logIn_->activateWindow();
        p_.pump_.run();
        // The hidden panels' controls wait until the window has been drawn.
        p_.logIn_->buildOtherPanels();
    }
    LayoutCheck loadLayouts() override
    {
        RoomLayouts& layouts = p_.roomBoard().Layouts;
        const LayoutFilesRead read = LoadLayouts(p_.folder_, layouts);
        LayoutCheck check;
        check.fileFound = read.layoutBytes > 0;
        check.namesWhole = read.namesWhole();
        check.byteSum = LayoutByteSum(layouts);
        check.expectedSum = p_.ports_.expectedLayoutSum.value_or(ExpectedLayoutSum);
        return check;
    }
    std::string layoutFileName() override
    {
        return QDir::toNativeSeparators(p_.folder_.path(LayoutFileName())).toStdString();
    }
    std::string levelNameFileName() override
    {
        return QDir::toNativeSeparators(p_.folder_.path(LevelNameFileName())).toStdString();
    }
    void setStartValues() override
    {
        p_.state_.chat.ChatPage = 1;
        p_.state_.chat.FilterOn = true;
        p_.state_.chat.FilterMask = MakeFilterMask();
        p_.roomBoard().GameKind = GameKindTiles;
    }

  private:
    ClientProgram& p_;
};

// --- The link's calls: its window, its handlers and its chat lines ---------------------------------------------

class ClientProgram::LinkAdapter final : public LinkWindow, public ServerMessageHandlers, public ChatSink
{
  public:
    explicit LinkAdapter(ClientProgram& p) : p_(p) {}

    // LinkWindow.
    void ShowConnectingPanel() override { p_.logIn_->ShowConnectingPanel(); }
    AccountFields AccountFieldValues() const override
    {
        FrmClientLogIn& w = *p_.logIn_;
        AccountFields fields;
        fields.txtMain_Name = w.fieldText(LogInField::txtMain_Name);
        fields.txtMain_Pass = w.fieldText(LogInField::txtMain_Pass);
        fields.txtCreate_Name = w.fieldText(LogInField::txtCreate_Name);
        fields.txtCreate_Pass = w.fieldText(LogInField::txtCreate_Pass);
        fields.cboCountry = w.chosenCountry();
        fields.txtChange_Name = w.fieldText(LogInField::txtChange_Name);
        fields.txtChange_Pass = w.fieldText(LogInField::txtChange_Pass);
        fields.txtChange_New = w.fieldText(LogInField::txtChange_New);
        return fields;
    }
    void DisableMainWindow() override
    {
        if (!p_.mainHost_)
            return;
        p_.mainHost_->setEnabled(false);
        // A disabled picture greys itself, but the numbers and captions keep
        // the colours they are drawn in: the whole stage goes grey alike,
        // all but the line that says why the client ends, the one thing
        // left for the player to read, in its own colours.
        QWidget* stage = p_.mainHost_->stage();
        if (!stage)
            return;
        if (p_.rooms_ && !lastLine_.empty()) {
            // The line is read on the first page, where it was just added.
            p_.rooms_->rooms().chat.PageBottom();
            closingLines_.push_back(lastLine_);
        }
        if (!qobject_cast<GreyOutEffect*>(stage->graphicsEffect())) {
            auto* grey = new GreyOutEffect(stage);
            grey->setKeptInColour([this] { return closingLineLabels(); });
            stage->setGraphicsEffect(grey);
        }
        stage->update();
    }
    void ShutDown() override { p_.ShutDown(); }

    // ServerMessageHandlers: the account result is the log-in window's, the
    // rest the rooms side's, which the main window's load makes at the first
    // message that needs it.
    ServerMessageHandlers& rooms()
    {
        p_.loadMainWindow();
        return p_.roomsHandlers_ ? *p_.roomsHandlers_ : noRoomsSide();
    }
    void HandleAccountResult() override { p_.logIn_->HandleAccountResult(p_.state_.link.LastMsgCode); }
    void HandlePlayerList(const Message& m) override { rooms().HandlePlayerList(m); }
    void HandlePlayerLeft(const Message& m) override { rooms().HandlePlayerLeft(m); }
    void AddOrUpdatePlayer(const Message& m) override { rooms().AddOrUpdatePlayer(m); }
    void ShowPlayerList() override { rooms().ShowPlayerList(); }
    void HandlePlayerStats(const Message& m) override { rooms().HandlePlayerStats(m); }
    void HandleScoreUpdate(const Message& m) override { rooms().HandleScoreUpdate(m); }
    void HandleCreditsUpdate(const Message& m) override { rooms().HandleCreditsUpdate(m); }
    void HandleRoomTop10Flags(const Message& m) override { rooms().HandleRoomTop10Flags(m); }
    void HandleLobbyState(const Message& m) override
    {
        p_.loadMainWindow();
        if (p_.roomsHandlers_)
            p_.roomsHandlers_->HandleLobbyState(m);
        else
            p_.showLobbyWindow();
    }
    void HandleRoomReset(const Message& m) override { rooms().HandleRoomReset(m); }
    void HandleRoomCounts(const Message& m) override { rooms().HandleRoomCounts(m); }
    void HandleChatLine(const Message& m) override { rooms().HandleChatLine(m); }
    void HandlePrivateMessage(const Message& m) override { rooms().HandlePrivateMessage(m); }
    void HandleNotOnline(const Message& m) override { rooms().HandleNotOnline(m); }
    void HandleMuteNotice(const Message& m) override { rooms().HandleMuteNotice(m); }
    void HandleTop10Prize(const Message& m) override { rooms().HandleTop10Prize(m); }
    void HandleWinsUpdate(const Message& m) override { rooms().HandleWinsUpdate(m); }
    void HandleClockSync(const Message& m) override { rooms().HandleClockSync(m); }
    void HandleLobbyPlayerLeft(const Message& m) override { rooms().HandleLobbyPlayerLeft(m); }

    // ChatSink: the rooms side's chat log; before it joins, the one the ports
    // name or the debug log.
    ChatSink& chat()
    {
        p_.loadMainWindow(); // the chat log is the main window's
        if (p_.roomsChat_)
            return *p_.roomsChat_;
        return p_.ports_.chat ? *p_.ports_.chat : debugChat();
    }
    void AddChatLine(const Message& line) override
    {
        ChatSink& sink = chat();
        const ChatLogRing& log = p_.state_.chat.ChatLog;
        const std::uint64_t before = log.pushes();
        sink.AddChatLine(line);
        // The display lines the line became (none when it was muted).
        lastLine_ = {before, log.pushes()};
    }
    void AddInfoLine(const std::string& text) override { chat().AddInfoLine(text); }

  private:
    // The chat rows that show the lines that end the client, wherever later
    // lines have pushed them on the page shown.
    std::vector<QWidget*> closingLineLabels() const
    {
        if (!p_.rooms_)
            return {};
        const ChatState& log = p_.state_.chat;
        ChatPanel& panel = p_.rooms_->chatPanel();
        std::vector<QWidget*> labels;
        for (const LogSpan& line : closingLines_)
            for (std::uint64_t k = line.before + 1; k <= line.last; ++k) {
                const std::uint64_t e = log.ChatLog.pushes() - k + 1;
                if (e > static_cast<std::uint64_t>(ChatLogSize))
                    continue; // gone from the log
                const int row =
                    static_cast<int>(e) - ChatPanel::Rows * (std::clamp(log.ChatPage, 1, ChatPageCount) - 1);
                if (row >= 1 && row <= ChatPanel::Rows) {
                    labels.push_back(panel.lblChat_Main[std::size_t(row)]);
                    labels.push_back(panel.lblChat_Name[std::size_t(row)]);
                }
            }
        return labels;
    }

    ClientProgram& p_;
    LogSpan lastLine_; // the display lines of the last line the link added
    // The display lines of each line that ended the client.
    std::vector<LogSpan> closingLines_;
};

void ClientProgram::MainAdapter::AddInfoLine(const std::string& text)
{
    p_.linkHost_->AddInfoLine(text);
}

// --- What the lobby, the player list and the chat ask of the shell ------------------------------------------

class ClientProgram::RoomsShellAdapter final : public ClientShell
{
  public:
    explicit RoomsShellAdapter(ClientProgram& p) : p_(p) {}

    void SendToServer(const Message& msg) override { p_.SendToServer(msg); }
    void PlaySoundEffect(const std::string& name) override { p_.PlaySoundEffect(name); }
    std::string OwnName() const override { return p_.state_.account.OwnName; }
    bool FullScreenOn() const override { return p_.state_.logIn.FullScreenOn == 1; }
    void EnterFullScreen() override { p_.EnterFullScreen(); }
    void ShowMainWindow() override { p_.showMainWindow(); }
    void EnableConnectCheck() override { p_.link_->tmrConnect_Check.setEnabled(true); }
    void StartLobbyInfoDelay() override { p_.link_->tmrLobbyInfo_Delay.setEnabled(true); }
    void ShutDown() override { p_.ShutDown(); }

  private:
    ClientProgram& p_;
};

// --- The program -------------------------------------------------------------------------------------------

ClientProgram::ClientProgram(ProgramFolder folder, ClientPorts ports)
    : folder_(std::move(folder)), ports_(std::move(ports)), settings_(OnlineSettings::load(folder_)),
      tmrPatch_Done_(PatchDoneIntervalMs, ports_.timerMode)
{
    if (settings_.needsNotice())
        qWarning().noquote() << "settings:" << settings_.logText();
    messages_ = givenOr<QtMessageBoxes>(ports_.messages, ownMessages_);
    desktop_ = givenOr<QtDesktopScreen>(ports_.desktop, ownDesktop_);
    display_ = givenOr<QtDisplaySwitch>(ports_.display, ownDisplay_);
    sound_ = givenOr<QtSoundPlayer>(ports_.sound, ownSound_);
    port_ = givenOr<SocketTcpPort>(ports_.port, ownPort_);
    if (!ports_.launcher)
        ownLauncher_ = std::make_unique<ProcessLauncher>();

    for (int i = 0; i < quilmar::CountryCount; ++i) {
        const std::string_view name = CountryName(i);
        countries_ << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    drawShellArt(art_);
    if (!ports_.random)
        random_ = std::make_unique<ClockRandom>();
    logInHost_ = std::make_unique<LogInAdapter>(*this);
    mainHostCalls_ = std::make_unique<MainAdapter>(*this);
    startupHost_ = std::make_unique<StartupAdapter>(*this);
    linkHost_ = std::make_unique<LinkAdapter>(*this);
    link_ = std::make_unique<ServerLink>(state_.link, *port_, *linkHost_, *linkHost_, *linkHost_, ports_.timerMode,
                                         ports_.timerMode);
}

ClientProgram::~ClientProgram()
{
    update_.reset();
    link_.reset();
    rooms_.reset();
    mainHost_.reset();
    logIn_owner_.reset();
}

bool ClientProgram::Main()
{
    outcome_ = online::Main(*startupHost_, state_.shell);
    if (outcome_ != MainOutcome::Running)
        end(1);
    return outcome_ == MainOutcome::Running;
}

RoomBoardState& ClientProgram::roomBoard()
{
    if (!roomBoard_)
        roomBoard_ = std::make_unique<RoomBoardState>();
    return *roomBoard_;
}

void ClientProgram::loadMainWindow()
{
    if (main_)
        return;
    // The rooms side's pictures: drawn here, when the lobby first needs them.
    for (const auto& [name, picture] : drawRoomsArt())
        art_.add(name, picture);
    auto* frame = new FrmClientMain(*mainHostCalls_, art_, folder_, state_.shell, *display_, *desktop_, *sound_, pump_);
    mainHost_ = std::make_unique<StageHost>(frame);
    main_ = frame;
    main_->attachHost(mainHost_.get());
    if (auto* qtDisplay = dynamic_cast<QtDisplaySwitch*>(display_))
        qtDisplay->attach(mainHost_.get());
    const QString missing = main_->Form_Load();
    main_->showSpeakerPicture();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mainHost_->move(screen->availableGeometry().center() -
                        QPoint(main_layout::FrameSize.width() / 2, main_layout::FrameSize.height() / 2));
    // The frame carries the window's Help, Minimise and Close buttons: the
    // client cannot go on without it.
    if (!missing.isEmpty()) {
        messages_->show(MissingFileText(QDir::toNativeSeparators(folder_.path(missing)).toStdString()), ErrorTitle);
        end(1);
    }
}

void ClientProgram::CheckForUpdate()
{
    // Without an answer from the update server the preset host stays.
    port_->setRemoteHost(settings_.GameServerHost);
    port_->setRemotePort(settings_.GameServerPort);
    http_ = std::make_unique<NetworkHttpDownload>();
    updatePanels_ = std::make_unique<LogInUpdatePanels>(
        *logIn_, *port_, tmrPatch_Done_, [this] { ShutDown(); }, [this] { end(0); });
    UpdateLauncher& launcher = ports_.launcher ? *ports_.launcher : *ownLauncher_;
    const QString downloads = ports_.downloadFolder.isEmpty() ? PrivateDownloadFolder() : ports_.downloadFolder;
    update_ = std::make_unique<UpdateCheck>(state_.update, folder_, QUrl(settings_.UpdateServer), downloads, *http_,
                                            *updatePanels_, launcher, state_.shell.ClientVersion);
    connect(&tmrPatch_Done_, &Timer::timeout, update_.get(), &UpdateCheck::tmrPatch_Done_Timer);
    update_->CheckForUpdate();
}

void ClientProgram::prepareRoomsSide()
{
    if (rooms_)
        return;
    roomsShell_ = std::make_unique<RoomsShellAdapter>(*this);
    std::vector<std::string> filterWords(
        filterList_.begin(), filterList_.begin() + std::min<std::ptrdiff_t>(FilterWordCount, std::ssize(filterList_)));
    std::vector<std::string> countries;
    for (const QString& name : countries_)
        countries.push_back(name.toLatin1().toStdString());
    const RoomsContainers places{main_->picLobby,      main_->picQuilmar,
                                 main_->picPlayerArea, main_layout::PlayerArea.topLeft(),
                                 main_->picChatArea,   main_layout::ChatArea.topLeft()};
    rooms_ = std::make_unique<RoomsSide>(
        RoomsStates{state_.lobby, state_.players, state_.chat, roomBoard()}, *roomsShell_,
        ports_.random ? *ports_.random : *random_, places, [this](const QString& name) { return art_.picture(name); },
        folder_, clientFixedFont(), std::move(filterWords), std::move(countries), ports_.timerMode);
    connect(main_, &FrmClientMain::keyDown, rooms_.get(), &RoomsSide::keyDown);
    setRoomsSide(&rooms_->rooms(), &rooms_->rooms());
}

void ClientProgram::showMainWindow()
{
    logIn_->hide();
    loadMainWindow();
    mainHost_->present();
    mainHost_->activateWindow();
}

void ClientProgram::showLobbyWindow()
{
    // Without the rooms side the lobby state only brings up the window.
    showMainWindow();
    link_->tmrConnect_Check.setEnabled(true);
}

void ClientProgram::setRoomsSide(ServerMessageHandlers* handlers, ChatSink* chat)
{
    roomsHandlers_ = handlers;
    roomsChat_ = chat;
}

void ClientProgram::SendToServer(const Message& msg)
{
    link_->SendToServer(msg);
}

void ClientProgram::PlaySoundEffect(const std::string& name)
{
    if (main_)
        main_->PlaySoundEffect(name);
}

void ClientProgram::EnterFullScreen()
{
    if (main_)
        main_->EnterFullScreen();
}

void ClientProgram::ToggleHelp()
{
    if (main_)
        main_->ToggleHelp();
}

void ClientProgram::ShutDown()
{
    if (ended_)
        return;
    port_->setConnected(false);
    if (state_.logIn.FullScreenOn == 1)
        display_->FGmodeset(0, 0, 0, 0);
    end(0);
}

void ClientProgram::end(int code)
{
    if (ended_)
        return;
    ended_ = true;
    if (logIn_)
        logIn_->hide();
    if (mainHost_)
        mainHost_->hide();
    if (ports_.endProgram)
        ports_.endProgram(code);
    else
        QCoreApplication::exit(code);
}

} // namespace quilmar::online
