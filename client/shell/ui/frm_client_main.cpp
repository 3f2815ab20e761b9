/*
 * Builds and runs the main window's frame: a fixed-size widget whose labels show pictures from the
 * program folder and act on mouse presses. The constructor calls build, which makes the controls
 * and connects each PressLabel's pressed signal to its handler. attachHost then links the
 * StageHost's state and close signals, and Form_Load fills the pictures. Right presses on the
 * frame's buttons write a description into the chat log through MainWindowHost; left presses
 * change full screen, minimising, sound or help. shell_.IsMinimized ties lblMinimize_MouseDown to
 * Form_Resize, and an application-wide event filter takes F1 and Esc before the focused control.
 */
#include "frm_client_main.h"

#include "client/shell/sound_effects.h"
#include "client_art.h"
#include "main_layout.h"
#include "platform/display_switch.h"
#include "platform/event_pump.h"
#include "platform/picture_sheet.h"
#include "platform/sound_player.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtDebug>

namespace quilmar::online
{

namespace
{

namespace M = main_layout;

constexpr int KeyF1 = 112;
constexpr int KeyEscape = 27;

// The key codes of the window's key handler for the keys that have one.
int keyCode(const QKeyEvent* event)
{
    // F1 and Esc map to the named codes that eventFilter tests; any key without a case passes
    // through as Qt's own key value.
    switch (event->key()) {
    case Qt::Key_F1:
        return KeyF1;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    default:
        return event->key();
    }
}

// Makes a pointing-hand PressLabel at a fixed place on the parent; the caller connects pressed and
// may change the cursor, as picHelp does.
PressLabel* pressLabel(QWidget* parent, const char* name, QRect place)
{
    auto* label = new PressLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

PressLabel::PressLabel(QWidget* parent) : QLabel(parent)
{
    // Plain text keeps any text set on a control from being read as rich text.
    setTextFormat(Qt::PlainText);
}

void PressLabel::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press stops it from reaching the parent, so a press on a button inside picHelp
    // does not also fire picHelp's own pressed.
    event->accept();
    emit pressed(event->button());
}

FrmClientMain::FrmClientMain(MainWindowHost& host, const ClientArt& art, ProgramFolder folder, ShellValues& shell,
                             DisplaySwitch& display, DesktopScreen& desktop, SoundPlayer& sound, EventPump& pump,
                             QWidget* parent)
    : QWidget(parent), host_calls_(host), art_(art), folder_(std::move(folder)), shell_(shell), display_(display),
      desktop_(desktop), sound_(sound), pump_(pump)
{
    setWindowTitle(QStringLiteral("Quilmar Online"));
    setFixedSize(M::FrameSize);
    // Tracking makes mouseMoveEvent fire without a button held, so every pointer move over the
    // frame clears the hover marks.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    build();
    // The filter is installed on the whole application, so eventFilter sees key presses sent to
    // any object. build has already run, so picHelp exists before any key reaches the filter.
    qApp->installEventFilter(this);
}

void FrmClientMain::build()
{
    picMain = new QLabel(this);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setGeometry(QRect(QPoint(0, 0), M::FrameSize));
    // The frame picture covers the whole frame; letting mouse events pass through it lets presses
    // and moves reach the widgets under it and the frame itself.
    picMain->setAttribute(Qt::WA_TransparentForMouseEvents);

    picLobby = new QLabel(this);
    picLobby->setObjectName(QStringLiteral("picLobby"));
    picQuilmar = new QLabel(this);
    picQuilmar->setObjectName(QStringLiteral("picQuilmar"));
    picQuilmar->hide();
    picHelp = pressLabel(this, "picHelp", M::ViewArea);
    // The help panel is a press target only for its right-press description, so it keeps the
    // ordinary arrow instead of the hand.
    picHelp->setCursor(Qt::ArrowCursor);
    picHelp->hide();
    // Each view paints black wherever its picture does not reach, including when loadPicture has
    // cleared it.
    for (QLabel* view : {picLobby, picQuilmar, static_cast<QLabel*>(picHelp)}) {
        QPalette black = view->palette();
        black.setColor(QPalette::Window, Qt::black);
        view->setPalette(black);
        view->setAutoFillBackground(true);
    }

    picPlayerArea = new QWidget(this);
    picPlayerArea->setObjectName(QStringLiteral("picPlayerArea"));
    picPlayerArea->setGeometry(M::PlayerArea);
    picChatArea = new QWidget(this);
    picChatArea->setObjectName(QStringLiteral("picChatArea"));
    picChatArea->setGeometry(M::ChatArea);

    lblHelp = pressLabel(this, "lblHelp", M::lblHelp);
    imgSpeaker = pressLabel(this, "imgSpeaker", M::imgSpeaker);
    imgWindow_State = pressLabel(this, "imgWindow_State", M::imgWindow_State);
    imgWindow_State->setPixmap(art_.picture(QStringLiteral("imgWindow_Maximize")));
    lblMinimize = pressLabel(this, "lblMinimize", M::lblMinimize);
    lblExit_To_Windows = pressLabel(this, "lblExit_To_Windows", M::lblExit_To_Windows);
    // The page and OK buttons are children of picHelp, so they show and hide with it, and their
    // places are measured inside the help panel.
    imgHelp_Page = pressLabel(picHelp, "imgHelp_Page", M::imgHelp_Page);
    imgHelp_Page->setPixmap(art_.picture(QStringLiteral("imgHelp_Right")));
    lblHelp_OK = pressLabel(picHelp, "lblHelp_OK", M::lblHelp_OK);

    connect(lblHelp, &PressLabel::pressed, this, &FrmClientMain::lblHelp_MouseDown);
    connect(imgHelp_Page, &PressLabel::pressed, this, &FrmClientMain::imgHelp_Page_MouseDown);
    connect(lblHelp_OK, &PressLabel::pressed, this, &FrmClientMain::lblHelp_OK_MouseDown);
    connect(picHelp, &PressLabel::pressed, this, &FrmClientMain::picHelp_MouseDown);
    connect(imgSpeaker, &PressLabel::pressed, this, &FrmClientMain::imgSpeaker_MouseDown);
    connect(imgWindow_State, &PressLabel::pressed, this, &FrmClientMain::imgWindow_State_MouseDown);
    connect(lblMinimize, &PressLabel::pressed, this, &FrmClientMain::lblMinimize_MouseDown);
    connect(lblExit_To_Windows, &PressLabel::pressed, this, &FrmClientMain::lblExit_To_Windows_MouseDown);
}

// host_ is a QPointer, so the null checks in the other methods also cover a host that has since
// been destroyed.
void FrmClientMain::attachHost(StageHost* host)
{
    host_ = host;
    host->setFullScreenPlacement(M::FullScreenArea, QPoint(0, M::FullScreenTop));
    // stateChanged drives Form_Resize, which restores full screen after the window comes back from
    // being minimised.
    connect(host, &StageHost::stateChanged, this, &FrmClientMain::Form_Resize);
    connect(host, &StageHost::closeRequested, this, &FrmClientMain::Form_QueryUnload);
}

// Resolves the relative path against the program folder. A null image means the file is missing or
// unreadable; the label is then cleared so an older picture is not left showing.
bool FrmClientMain::loadPicture(QLabel* label, const QString& relative)
{
    const QImage picture = quilmar::loadPicture(folder_.path(relative));
    if (picture.isNull()) {
        qWarning() << "main window: no picture" << relative;
        label->clear();
        return false;
    }
    label->setPixmap(QPixmap::fromImage(picture));
    return true;
}

// Only the frame picture's failure reaches the caller; the lobby, room and help pictures only log
// a warning. prepareRoomsSide runs after the pictures load and before the views get their places.
QString FrmClientMain::Form_Load()
{
    const QString frame = QString::fromLatin1(FramePictureName);
    const bool frameLoaded = loadPicture(picMain, frame);
    loadPicture(picLobby, QStringLiteral("\\Data\\000\\PAN1001"));
    loadPicture(picQuilmar, QStringLiteral("\\Data\\000\\PAN2000"));
    loadPicture(picHelp, QStringLiteral("\\Data\\000\\PAN3000"));
    host_calls_.prepareRoomsSide();
    // All three views share ViewArea and overlap; which one shows depends on visibility and
    // stacking, and picQuilmar and picHelp start hidden from build.
    for (QLabel* view : {static_cast<QLabel*>(picHelp), picLobby, picQuilmar})
        view->setGeometry(M::ViewArea);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setFixedSize(M::FrameSize);
    picMain->move(0, 0);
    // Lowering picMain puts the frame under every sibling, so the views and buttons draw over it.
    picMain->lower();
    // Example: a missing frame file returns the frame's name; a loaded one returns an empty
    // string.
    return frameLoaded ? QString() : frame;
}

// --- Full screen and window mode ---------------------------------------------------------------

void FrmClientMain::EnterFullScreen()
{
    imgWindow_State->setPixmap(art_.picture(QStringLiteral("imgWindow_Restore")));
    // Switches the display to 1024 x 768 with the current colour count, then records the switch in
    // the host.
    display_.FGmodeset(1024, 768, display_.FGcolors(), 0);
    host_calls_.setFullScreenOn(true);
    // The host window covers the screen in black and places the frame 84
    // pixels down the 1024 x 768 area (attachHost).
    if (host_ && host_->isVisible())
        host_->present();
}

void FrmClientMain::LeaveFullScreen()
{
    imgWindow_State->setPixmap(art_.picture(QStringLiteral("imgWindow_Maximize")));
    // All-zero arguments ask for the desktop's own mode back.
    display_.FGmodeset(0, 0, 0, 0);
    host_calls_.setFullScreenOn(false);
    if (host_ && host_->isVisible())
        host_->present();
}

void FrmClientMain::imgWindow_State_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        host_calls_.AddInfoLine(DescribeWindowState);
        return;
    }
    // The press toggles on the saved switch, not on the current display mode. Example: on a
    // desktop 720 pixels high, against the minimum of 768, entering is refused, and only the
    // refusal line is written.
    if (host_calls_.fullScreenOn()) {
        LeaveFullScreen();
    } else if (desktop_.size().height() < FullScreenMinimumHeight) {
        host_calls_.AddInfoLine(FullScreenRefusal);
        return; // nothing is saved
    } else {
        EnterFullScreen();
    }
    // Both branches that change the mode reach the save, so the log-in file holds the new switch.
    host_calls_.SaveLogInSettings();
}

void FrmClientMain::lblMinimize_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        host_calls_.AddInfoLine(DescribeMinimize);
        return;
    }
    if (host_calls_.fullScreenOn())
        display_.FGmodeset(0, 0, 0, 0); // the desktop's mode back; FullScreenOn stays
    if (host_)
        host_->showMinimized();
    // IsMinimized is set only after the pump, so a Form_Resize delivered during the pump still
    // sees the old value and returns at once.
    pump_.run();
    shell_.IsMinimized = 1;
}

// Acts once per minimise: it clears IsMinimized and, when the saved switch says full screen, sets
// the mode again and presents the host.
void FrmClientMain::Form_Resize()
{
    if (shell_.IsMinimized != 1)
        return;
    // Only the window coming back from the task bar counts; a late report of
    // the minimise itself leaves it minimised.
    if (host_ && host_->isMinimized())
        return;
    shell_.IsMinimized = 0;
    if (host_calls_.fullScreenOn())
        EnterFullScreen();
    pump_.run();
}

// Closing from the system takes the same ShutDown path as a left press on exit.
void FrmClientMain::Form_QueryUnload()
{
    host_calls_.ShutDown();
}

void FrmClientMain::lblExit_To_Windows_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        host_calls_.AddInfoLine(DescribeExit);
        return;
    }
    // Presses with any other button do nothing.
    if (button == Qt::LeftButton)
        host_calls_.ShutDown();
}

// --- Help ------------------------------------------------------------------------------------------

void FrmClientMain::showHelpPage(int page)
{
    // Any page other than 1 shows page 2. helpTag_ records the page shown, for imgHelp_Page's
    // toggle and its right-press description.
    if (page == 1) {
        loadPicture(picHelp, QStringLiteral("\\Data\\000\\PAN3000"));
        imgHelp_Page->setPixmap(art_.picture(QStringLiteral("imgHelp_Right")));
        helpTag_ = QStringLiteral("1");
    } else {
        loadPicture(picHelp, QStringLiteral("\\Data\\000\\PAN3900"));
        imgHelp_Page->setPixmap(art_.picture(QStringLiteral("imgHelp_Left")));
        helpTag_ = QStringLiteral("2");
    }
}

void FrmClientMain::ToggleHelp()
{
    // isVisibleTo tests picHelp's own shown state relative to this frame, so the toggle still
    // works while the frame itself is hidden.
    if (picHelp->isVisibleTo(this)) {
        picHelp->hide();
        return;
    }
    picHelp->show();
    // Raising puts the panel above the lobby and room views that share its place.
    picHelp->raise();
}

void FrmClientMain::lblHelp_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        host_calls_.AddInfoLine(DescribeHelp);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // The page resets to 1 before the toggle, so the help panel always opens on page 1, and a
    // second press hides it.
    showHelpPage(1);
    ToggleHelp();
}

void FrmClientMain::imgHelp_Page_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        // With the tag at "1" the button leads forward; at "2" it leads back.
        if (helpTag_ == QLatin1String("1"))
            host_calls_.AddInfoLine(DescribeNextPage);
        else if (helpTag_ == QLatin1String("2"))
            host_calls_.AddInfoLine(DescribePreviousPage);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Example: with the tag at "1", page 2 shows; with the tag at "2", page 1 shows.
    showHelpPage(helpTag_ == QLatin1String("1") ? 2 : 1);
}

void FrmClientMain::lblHelp_OK_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        host_calls_.AddInfoLine(DescribeHelpOK);
    else if (button == Qt::LeftButton)
        picHelp->hide();
}

// Left presses on the panel itself do nothing; presses on its buttons are accepted by them and
// never arrive here.
void FrmClientMain::picHelp_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        host_calls_.AddInfoLine(DescribeHelp);
}

// --- Sound ------------------------------------------------------------------------------------------

void FrmClientMain::showSpeakerPicture()
{
    // Reads the host's sound switch, so it shows the new state only when called after setSoundOn.
    imgSpeaker->setPixmap(
        art_.picture(host_calls_.soundOn() ? QStringLiteral("imgSpeaker_ON") : QStringLiteral("imgSpeaker_OFF")));
}

void FrmClientMain::imgSpeaker_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        host_calls_.AddInfoLine(DescribeSpeaker);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    if (host_calls_.soundOn()) {
        host_calls_.setSoundOn(false);
        showSpeakerPicture();
        host_calls_.AddInfoLine(SoundNowOff);
    } else {
        host_calls_.setSoundOn(true);
        showSpeakerPicture();
        host_calls_.AddInfoLine(SoundNowOn);
    }
    // Either branch saves, so the log-in file always holds the switch just set.
    host_calls_.SaveLogInSettings();
}

void FrmClientMain::PlaySoundEffect(const std::string& name)
{
    if (!host_calls_.soundOn())
        return;
    const std::string file = SoundEffectFile(name);
    // An empty file name means the name is unknown; it is logged and no sound plays.
    if (file.empty()) {
        qWarning() << "no sound effect named" << QString::fromLatin1(name);
        return;
    }
    sound_.play(folder_.path(QStringLiteral("\\DATA\\000\\") + QString::fromLatin1(file)));
}

// --- Keys, focus and the pointer -------------------------------------------------------------------------

bool FrmClientMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The window sees its keys before the control with the focus: a key is
    // taken once, when it reaches the widget it was sent to (the window's
    // focus widget, or the window itself).
    QWidget* top = window();
    // The event is taken only when it is filtered for its own target: the window's focus widget,
    // or the window itself when nothing has focus. That target must also be this frame, the top
    // window or inside this frame. Example: with the chat box focused, the press is handled when
    // filtered for the chat box; the same event passing up to parent widgets has watched != first
    // and goes through untouched.
    QWidget* first = top->focusWidget() ? top->focusWidget() : top;
    if (watched != first || !(first == top || first == this || isAncestorOf(first)))
        return QWidget::eventFilter(watched, event);
    const int key = keyCode(static_cast<QKeyEvent*>(event));
    if (key == KeyF1) {
        ToggleHelp();
        // Returning true consumes the key, so the focused control never sees F1.
        return true;
    }
    if (key == KeyEscape && picHelp->isVisibleTo(this)) {
        picHelp->hide();
        return true;
    }
    // Other keys are announced through keyDown and still delivered to the focused control, since
    // the base filter lets them through.
    emit keyDown(key);
    return QWidget::eventFilter(watched, event);
}

void FrmClientMain::mouseMoveEvent(QMouseEvent* event)
{
    // Every pointer move over the frame drops the room board's hover marks before the base
    // handling.
    host_calls_.ClearHover();
    QWidget::mouseMoveEvent(event);
}

void FrmClientMain::focusInEvent(QFocusEvent* event)
{
    // A click gives the frame focus (ClickFocus), and the frame passes it straight on to the chat
    // box.
    QWidget::focusInEvent(event);
    host_calls_.focusChat();
}

} // namespace quilmar::online
