/*
 * Builds and wires the shell's controls on the stage window: the designed frame picture, the panel
 * backdrop, the frame corner labels, the game menu with its eight buttons, the exit question and
 * the expansion-pack lines on the cover. The constructor creates a StageFrame adapter before
 * DisplayModes, so the display-mode code can read and set the window's place in twips. It then
 * runs the setup steps and raises the frame controls last, so they sit above the other children.
 * Menu and question buttons act on their press and release signals and hand panel, cover, timer
 * and settings work to the ShellHost in Parts. One event filter serves the window, the frame
 * labels and the stage host's window handle, and it returns false in every case, so no event is
 * consumed.
 */
#include "frm_main_shell.h"

#include "game/shell/black_cover.h"
#include "game/shell/options_edit.h"
#include "game/shell/window_art.h"
#include "platform/button_art.h"
#include "platform/picture_sheet.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace quilmar
{

namespace
{

// Converts between the pixel geometry of widgets and the twips that DisplayModes works in; for
// example, pixel 100 is 1500 twips.
constexpr int TwipsPerPixel = 15;

// The two mode pictures, 13 x 15: (0) a small window (switch to window
// mode), (1) a filled screen (switch to full screen).
QPixmap modePicture(int index)
{
    // The image is cleared to transparent, so only the drawn mark covers the frame picture behind
    // the label.
    QImage image(13, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The mark keeps to the top ten rows: the board frame's outer line runs
    // through the picture's lower rows (window row 16).
    const QColor mark(236, 214, 150);
    // The translucent dark outline, one pixel down and to the right, is drawn first as a shadow;
    // the light outline drawn next covers it where they overlap.
    p.setPen(QColor(0, 0, 0, 180));
    p.drawRect(1, 1, 11, 8);
    p.setPen(mark);
    p.drawRect(0, 0, 11, 8);
    // Picture 0 gets a filled title strip and a small inner outline, like a window. Any other
    // index gets one filled block.
    if (index == 0) {
        p.fillRect(1, 1, 10, 2, mark);
        p.drawRect(3, 4, 5, 3);
    } else {
        p.fillRect(2, 2, 8, 5, mark);
    }
    return QPixmap::fromImage(image);
}

// Makes an empty label whose only job is to be a click area over the designed frame picture, which
// shows through it. Its place may lie partly outside the window, as with the close label at y -5.
QLabel* transparentLabel(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(place);
    return label;
}

// The face is drawn by the shared group at the button's own size and caption, so all buttons of
// one group look alike. The result is then positioned with place().
PictureButton* menuButton(ButtonState& state, QWidget* parent, const char* name, const char* caption, QRect place,
                          const ButtonFaceGroup& group)
{
    auto* button = new PictureButton(state, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPicture(group.face(place.size(), QString::fromLatin1(caption)));
    button->place(place.x(), place.y(), place.width(), place.height());
    return button;
}

// Each line starts hidden; only a press of the Expansion Packs entry shows it.
PlainLabel* expansionLine(QWidget* parent, const char* name, QRect place, const QColor& colour, const QString& text)
{
    auto* label = new PlainLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(21); // 15.75 points
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setText(text);
    label->hide();
    return label;
}

// Packs Qt's modifier flags into DisplayModes' key-state bits; for example, Shift plus Ctrl gives
// ShiftKey | CtrlKey, and no modifier gives 0.
int vbShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? DisplayModes::ShiftKey : 0) |
           (modifiers & Qt::ControlModifier ? DisplayModes::CtrlKey : 0) |
           (modifiers & Qt::AltModifier ? DisplayModes::AltKey : 0);
}

// Only the four arrow keys map to a code. Any other key gives 0, which the event filter takes as
// "nothing to pass on".
int vbKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return DisplayModes::KeyLeft;
    case Qt::Key_Up:
        return DisplayModes::KeyUp;
    case Qt::Key_Right:
        return DisplayModes::KeyRight;
    case Qt::Key_Down:
        return DisplayModes::KeyDown;
    default:
        return 0;
    }
}

} // namespace

// frmMain as the display-mode handlers see it: the window's place is the
// stage host's (or the window's own when it is not hosted), kept in twips.
class ShellControls::StageFrame final : public MainWindowFrame
{
  public:
    // Holds only a reference, so the ShellControls that owns this frame must outlive it.
    explicit StageFrame(ShellControls& shell) : shell_(shell) {}

    // The window that moves and minimises: the stage host when one is attached, otherwise the
    // stage widget's own top-level window.
    QWidget* top() const
    {
        return shell_.stageHost_ ? static_cast<QWidget*>(shell_.stageHost_.data()) : shell_.p_.window->window();
    }
    // Returns the cached twips while the window still stands on the pixel they imply, so a value
    // that was set reads back unchanged instead of being rounded to a multiple of 15.
    int Left() const override { return twips(top()->x(), leftTwips_); }
    int Top() const override { return twips(top()->y(), topTwips_); }
    // Size comes from the stage widget itself, not from the host, so it stays the stage's size
    // even when the host is larger.
    int Width() const override { return shell_.p_.window->width() * TwipsPerPixel; }
    int Height() const override { return shell_.p_.window->height() * TwipsPerPixel; }
    void setLeft(int value) override
    {
        leftTwips_ = value;
        // Integer division truncates: 1507 twips moves the window to pixel 100, while Left() keeps
        // reporting 1507.
        top()->move(value / TwipsPerPixel, top()->y());
    }
    void setTop(int value) override
    {
        topTwips_ = value;
        top()->move(top()->x(), value / TwipsPerPixel);
    }
    void setSize(int, int) override {} // the stage keeps its 1024 x 768
    // Only the minimised flag is cleared or set, so other state flags such as full screen are
    // kept.
    void setNormalState() override { top()->setWindowState(top()->windowState() & ~Qt::WindowMinimized); }
    void setMinimizedState() override { top()->setWindowState(top()->windowState() | Qt::WindowMinimized); }
    // A hosted stage is shown through the host's present(); a stage that is not hosted just shows
    // its top window.
    void showWindow() override
    {
        if (shell_.stageHost_)
            shell_.stageHost_->present();
        else
            top()->show();
    }
    void hideWindow() override { top()->hide(); }
    // Uses isVisibleTo the stage window, so the answer reflects which mode picture is selected
    // even while the window itself is hidden or minimised.
    bool windowModeZeroShown() const override { return shell_.imgWindowMode[0]->isVisibleTo(shell_.p_.window); }
    void showWindowModeButton(int index) override { shell_.showWindowModeButton(index); }
    void ShowNote(const QString& text) override { shell_.p_.host.ShowNote(text); }
    void HideNote() override { shell_.p_.host.HideNote(); }
    bool timerEnabled(GameTimer timer) const override { return shell_.p_.host.timerEnabled(timer); }
    void setTimerEnabled(GameTimer timer, bool enabled) override { shell_.p_.host.setTimerEnabled(timer, enabled); }
    void SaveSettings() override { shell_.p_.host.SaveSettings(); }
    void endProgram() override { shell_.p_.host.endProgram(); }

  private:
    // The twips last set, while the window still stands on that pixel.
    static int twips(int pixels, int cached)
    {
        // Example: cached 1507 at pixel 100 gives 1507; after the window moves to pixel 101, it
        // gives 1515.
        return cached / TwipsPerPixel == pixels ? cached : pixels * TwipsPerPixel;
    }

    ShellControls& shell_;
    int leftTwips_ = -1;
    int topTwips_ = -1;
};

namespace
{
// The black middle of the window's design under the board (the board at 24,
// 24, 976 x 650 and the bevel of its edge inside it).
constexpr QRect BoardOpening(32, 32, 960, 634);
} // namespace

// The QObject parent is the stage window, so these controls are deleted with it.
ShellControls::ShellControls(Parts parts) : QObject(parts.window), p_(std::move(parts))
{
    // frame_ must exist before modes_, which takes a reference to it. frame_ is declared first, so
    // modes_ is destroyed first.
    frame_ = std::make_unique<StageFrame>(*this);
    modes_ = std::make_unique<DisplayModes>(p_.display, *frame_, p_.pump, p_.options, p_.shell);
    setupFrameControls();
    setupMenu();
    setupExitQuestion();
    setupExpansionLines();
    // This runs after every setup step so that the frame labels end up above the menu, the
    // container and the cover.
    raiseFrameControls();
    p_.window->installEventFilter(this); // Form_Click
}

// Defined here, where StageFrame is a complete type, because the unique_ptr needs the full type to
// delete it.
ShellControls::~ShellControls() = default;

MainWindowFrame& ShellControls::frame()
{
    return *frame_;
}

void ShellControls::setupFrameControls()
{
    QWidget* w = p_.window;
    // The window's designed background (frame, bottom bar slots, corner
    // marks) lies under everything else. Its middle, the board's opening,
    // is black, so only its rim is kept. Without its file the frame is drawn.
    auto* background = new FramePicture(w);
    background->setObjectName(QStringLiteral("frameBackground"));
    QImage design = loadPicture(p_.folder.path(dataFileName(QStringLiteral("MW"), 1)));
    if (design.isNull())
        design = window_art::windowBackdrop(QSize(1024, 768)).toImage();
    background->setPicture(design, BoardOpening, Qt::black);
    background->move(0, 0);
    // Lowered below every sibling, so all controls created later still draw above the background.
    background->lower();
    frameBackground_ = background;

    // The backdrop of the large panels is decoded only while a panel is open.
    picContainer = new ShownPicture(w, [folder = p_.folder] {
        return QPixmap::fromImage(loadPicture(folder.path(dataFileName(QStringLiteral("MW"), 2))));
    });
    picContainer->setObjectName(QStringLiteral("picContainer"));
    // The container covers the whole 1024 x 768 stage and stays hidden until showContainer.
    picContainer->setGeometry(0, 0, 1024, 768);
    picContainer->hide();

    lblSkipTrack = transparentLabel(w, "lblSkipTrack", QRect(-3, -2, 26, 26));
    lblCloseGame = transparentLabel(w, "lblCloseGame", QRect(1004, -5, 26, 24));
    lblMinimize = transparentLabel(w, "lblMinimize", QRect(1002, 22, 18, 14));
    // Both mode pictures share one place; showWindowModeButton keeps exactly one of them visible.
    for (int i = 0; i < 2; ++i) {
        imgWindowMode[i] = new QLabel(w);
        imgWindowMode[i]->setObjectName(QStringLiteral("imgWindowMode%1").arg(i));
        imgWindowMode[i]->setPixmap(modePicture(i));
        imgWindowMode[i]->setGeometry(989, 5, 13, 15);
    }
    // WindowMode 0 shows picture 0. Any other value shows picture 1.
    showWindowModeButton(p_.options.WindowMode == 0 ? 0 : 1);
    // Mouse releases on these labels come back to eventFilter, which dispatches on the label's
    // identity.
    for (QLabel* label : {lblSkipTrack, lblCloseGame, lblMinimize, imgWindowMode[0], imgWindowMode[1]}) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
}

void ShellControls::setupMenu()
{
    // The menu is a child of the cover, so it only appears while the host shows the cover.
    picMenu = new ShownPicture(p_.cover,
                               [] { return window_art::questionFace(QSize(272, 321), {QStringLiteral("GAME MENU")}); });
    picMenu->setObjectName(QStringLiteral("picMenu"));
    picMenu->setGeometry(353, 145, 272, 321);
    picMenu->hide();
    ButtonState& s = p_.buttonState;
    const QSize entry(93, 29), wide(195, 29);
    // The group is given every size and caption of the menu at once, so that the faces it draws
    // for the buttons match.
    const ButtonFaceGroup menu({{entry, QStringLiteral("Scores")},
                                {entry, QStringLiteral("Options")},
                                {entry, QStringLiteral("Profile")},
                                {entry, QStringLiteral("History")},
                                {entry, QStringLiteral("Help")},
                                {entry, QStringLiteral("Exit")},
                                {wide, QStringLiteral("Expansion Packs")},
                                {entry, QStringLiteral("Cancel")}});
    // The menu is a two-column grid at x 38 and 140, with rows 38 pixels apart. Expansion Packs
    // spans both columns (38 + 195 = 140 + 93), and Cancel at 89 + 93/2 sits on the middle of the
    // 272-wide menu.
    imgMenuScores = menuButton(s, picMenu, "imgMenuScores", "Scores", QRect(QPoint(38, 92), entry), menu);
    imgMenuOptions = menuButton(s, picMenu, "imgMenuOptions", "Options", QRect(QPoint(140, 92), entry), menu);
    imgMenuProfile = menuButton(s, picMenu, "imgMenuProfile", "Profile", QRect(QPoint(38, 130), entry), menu);
    imgMenuHistory = menuButton(s, picMenu, "imgMenuHistory", "History", QRect(QPoint(140, 130), entry), menu);
    imgMenuHelp = menuButton(s, picMenu, "imgMenuHelp", "Help", QRect(QPoint(38, 168), entry), menu);
    imgExit = menuButton(s, picMenu, "imgExit", "Exit", QRect(QPoint(140, 168), entry), menu);
    imgExpansionPacks =
        menuButton(s, picMenu, "imgExpansionPacks", "Expansion Packs", QRect(QPoint(38, 206), wide), menu);
    imgCancel = menuButton(s, picMenu, "imgCancel", "Cancel", QRect(QPoint(89, 255), entry), menu);

    // The five panel entries share one pattern: the press prepares the panel and the release opens
    // it.
    const std::pair<PictureButton*, MenuEntry> entries[] = {{imgMenuScores, MenuEntry::Scores},
                                                            {imgMenuOptions, MenuEntry::Options},
                                                            {imgMenuProfile, MenuEntry::Profile},
                                                            {imgMenuHistory, MenuEntry::History},
                                                            {imgMenuHelp, MenuEntry::Help}};
    for (const auto& [button, entry] : entries) {
        // The entry is copied into the lambda because a structured binding cannot be captured
        // directly before C++20.
        connect(button, &PictureButton::pressed, this, [this, entry = entry] {
            HideExpansionInfo();
            p_.host.prepareMenuEntry(entry);
        });
        connect(button, &PictureButton::released, this, [this, entry = entry] { openEntry(entry); });
    }
    connect(imgCancel, &PictureButton::pressed, this, &ShellControls::HideExpansionInfo);
    connect(imgCancel, &PictureButton::released, this, &ShellControls::closeMenuToGame);
    connect(imgExit, &PictureButton::pressed, this, &ShellControls::HideExpansionInfo);
    // Exit swaps the menu for the question; the cover stays shown behind it.
    connect(imgExit, &PictureButton::released, this, [this] {
        picMenu->hide();
        picExit->show();
        picExit->raise();
    });
    // The lines stay shown until another menu press or Cancel calls HideExpansionInfo.
    connect(imgExpansionPacks, &PictureButton::pressed, this, [this] {
        for (PlainLabel* line : {lblxpack_Title, lblxpack_Installed, lblXpack_Notice})
            line->show();
    });
    connect(imgExpansionPacks, &PictureButton::released, this,
            [this] { p_.links.open(p_.addresses.ExpansionPacksPage); });
}

void ShellControls::setupExitQuestion()
{
    picExit = new ShownPicture(
        p_.cover, [] { return window_art::questionFace(QSize(216, 108), {QStringLiteral("EXIT THE GAME?")}); });
    picExit->setObjectName(QStringLiteral("picExit"));
    picExit->setGeometry(381, 230, 216, 108);
    picExit->hide();
    // Yes and No are 64 wide, with 16 pixels between them and 36 at each edge of the 216-wide
    // question.
    imgExitYES = menuButton(p_.buttonState, picExit, "imgExitYES", "Yes", QRect(36, 63, 64, 29), questionButtons());
    imgExitNO = menuButton(p_.buttonState, picExit, "imgExitNO", "No", QRect(116, 63, 64, 29), questionButtons());
    // No returns to the game the way Cancel does, but it hides the question instead of the menu.
    connect(imgExitNO, &PictureButton::released, this, [this] {
        picExit->hide();
        p_.host.showCover(false);
        p_.host.UpdateGameButtons();
        p_.host.SetGameTimers(1);
    });
    // The press stops the music and runs the event pump, before the release does the quitting.
    connect(imgExitYES, &PictureButton::pressed, this, [this] {
        p_.host.stopMusic();
        p_.pump.run();
    });
    // The container is raised in front before quitting. A running game is recorded before the
    // settings are saved, and QuitGame comes last.
    connect(imgExitYES, &PictureButton::released, this, [this] {
        showContainer(true);
        if (p_.host.GameInProgress())
            p_.host.recordRunningGame();
        p_.host.SaveSettings();
        modes_->QuitGame();
    });
}

void ShellControls::setupExpansionLines()
{
    QWidget* c = p_.cover;
    lblxpack_Title = expansionLine(c, "lblxpack_Title", QRect(0, 490, 976, 31), QColor(0, 255, 255),
                                   QStringLiteral("Expansion Packs you have installed are:"));
    // The caption is read once here; imgButMenu_MouseUp reads it again each time the menu opens.
    lblxpack_Installed = expansionLine(c, "lblxpack_Installed", QRect(0, 526, 976, 70), QColor(255, 255, 0),
                                       QString::fromStdString(p_.shell.packs.InstalledCaption));
    // The installed list may span several lines, so it wraps from the top of its 70-pixel box
    // instead of being centred vertically.
    lblxpack_Installed->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblxpack_Installed->setWordWrap(true);
    lblXpack_Notice = expansionLine(c, "lblXpack_Notice", QRect(0, 620, 976, 35), QColor(255, 128, 0),
                                    QStringLiteral("Must be connected to the internet to view Expansion Packs"));
}

void ShellControls::imgButMenu_MouseDown(Qt::MouseButton button)
{
    p_.host.HideNote();
    if (button == Qt::LeftButton)
        p_.host.SetGameTimers(0);
}

void ShellControls::imgButMenu_MouseUp()
{
    // Re-reading the caption picks up packs installed since the last time the menu opened.
    lblxpack_Installed->setText(QString::fromStdString(p_.shell.packs.InstalledCaption));
    p_.host.showCover(true);
    picMenu->show();
    picMenu->raise();
    p_.host.DisableGameButtons(0);
}

void ShellControls::closeMenuToGame()
{
    picMenu->hide();
    p_.host.showCover(false);
    p_.host.UpdateGameButtons();
    p_.host.SetGameTimers(1);
}

void ShellControls::openEntry(MenuEntry entry)
{
    if (!p_.host.openMenuEntry(entry))
        return; // that panel is not part of the game yet: the menu stays
    picMenu->hide();
    p_.host.showCover(false);
    p_.host.UpdateGameButtons();
    // In front: game buttons raised since the start must not show through.
    showContainer(true);
}

void ShellControls::HideExpansionInfo()
{
    for (PlainLabel* line : {lblxpack_Title, lblxpack_Installed, lblXpack_Notice})
        line->hide();
}

void ShellControls::showContainer(bool inFront)
{
    picContainer->show();
    if (inFront)
        picContainer->raise();
    raiseFrameControls();
}

void ShellControls::raiseFrameControls()
{
    // Each raise puts the label on top, so the order decides how the labels stack among
    // themselves. The hidden mode picture is raised too, so it is already in place when it is
    // swapped in.
    for (QLabel* label : {lblSkipTrack, lblCloseGame, lblMinimize, imgWindowMode[0], imgWindowMode[1]})
        label->raise();
}

void ShellControls::showWindowModeButton(int index)
{
    imgWindowMode[0]->setVisible(index == 0);
    imgWindowMode[1]->setVisible(index != 0);
}

// Unlike Yes in the exit question, the container here is not raised in front. The options chooser
// pages are restored before the settings are saved when that panel is open.
void ShellControls::lblCloseGame_Click()
{
    showContainer(false);
    if (p_.host.GameInProgress())
        p_.host.recordRunningGame();
    if (p_.host.optionsPanelOpen())
        options_edit::restoreChooserPages(p_.shell);
    p_.host.SaveSettings();
    modes_->QuitGame();
}

void ShellControls::attachToHost(StageHost* host)
{
    stageHost_ = host;
    // A state change from the host, such as a restore, reruns the display modes' resize handling.
    connect(host, &StageHost::stateChanged, this, [this] { modes_->Form_Resize(); });
    connect(host, &StageHost::closeRequested, this, [this] { modes_->QuitGame(); }); // Form_QueryUnload: nothing saved
    // winId() forces the native window to exist, so windowHandle() below is non-null and can take
    // the key filter.
    host->winId();
    if (QWindow* window = host->windowHandle())
        window->installEventFilter(this);
}

bool ShellControls::eventFilter(QObject* watched, QEvent* event)
{
    // Only keys sent to the host's native window are previewed here. Arrow keys go to DisplayModes
    // together with their modifier bits.
    if (event->type() == QEvent::KeyPress && stageHost_ && watched == stageHost_->windowHandle()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const int code = vbKeyCode(key->key()))
            modes_->Form_KeyDown(code, vbShift(key->modifiers()));
        return false; // the key goes on to the control with the focus
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == p_.window) {
        // Form_Click: a click on the window's own background (or on the
        // pictures that paint it) hides the text note; a click that a
        // control passed up does not.
        QWidget* hit = p_.window->childAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && (!hit || hit == frameBackground_))
            p_.host.HideNote();
        return false;
    }
    auto* label = qobject_cast<QLabel*>(watched);
    // A release outside the label's rect (the press was dragged off it) and any button other than
    // the left one are ignored, as is any watched object that is not a label.
    if (!label || mouse->button() != Qt::LeftButton || !label->rect().contains(mouse->position().toPoint()))
        return false;
    if (label == lblCloseGame)
        lblCloseGame_Click();
    else if (label == lblMinimize)
        modes_->lblMinimize_Click();
    else if (label == imgWindowMode[0])
        modes_->imgWindowMode_Click(0);
    else if (label == imgWindowMode[1])
        modes_->imgWindowMode_Click(1);
    return false;
}

} // namespace quilmar
