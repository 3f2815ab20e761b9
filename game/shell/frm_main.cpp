/*
 * Builds the main window's widgets and keeps them in step with the game rules held by the
 * BoardController. Each setup function creates one area's children and wires their signals to
 * handlers that pass the event to the controller and then call render. render takes the
 * controller's changes and redraws only those tiles and screen parts from its ScreenState. A newly
 * chosen tile sheet is decoded only when a tile first needs a cell from it.
 */
#include "frm_main.h"

#include "game/shell/fallback_art.h"
#include "game/shell/window_art.h"
#include "platform/button_art.h"
#include "platform/click_label.h"
#include "platform/panel_style.h"
#include "platform/picture_sheet.h"

#include <QLineEdit>

#include <algorithm>
#include <numeric>
#include <utility>

namespace quilmar
{

namespace
{
const QColor Silver(192, 192, 192);
} // namespace

FrmMain::FrmMain(FrmMainServices services, Options& options, LayoutState& layout, QWidget* parent)
    : QWidget(parent), options_(options), layout_(layout), folder_(services.folder)
{
    // Made first, because the setup functions below connect handlers that call controller_, and
    // the constructor's last steps use it.
    controller_ =
        std::make_unique<BoardController>(board_, game_, options_, layout_,
                                          BoardServices{services.random, services.sound, services.pump, services.folder,
                                                        services.records, services.layouts, services.dictionary});
    // -2 marks that no picture has been set yet, so a tile with any other cell gets its picture
    // set on its first drawing.
    shownCell_.fill(-2);

    setupWindow();
    setupBoard();
    setupCover();
    setupGameButtons();
    setupGamePanels();
    setupNotes();
    setupCaptions();
    setupTimers(services.timerMode);
    setupTools();

    // Pending window events see the state reached so far.
    controller_->setBeforePump([this] { render(); });
    // Marks every part changed, so the first render draws the whole screen once all the widgets
    // exist.
    controller_->markAllChanged();
    render();
}

FrmMain::~FrmMain() = default;

void FrmMain::setupWindow()
{
    setWindowTitle(QStringLiteral("Quilmar 8.0"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(1024, 768);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void FrmMain::setupBoard()
{
    picBoard = new BoardPicture(this);
    picBoard->setGeometry(24, 24, 976, 650);
    connect(picBoard, &BoardPicture::mouseDown, this, &FrmMain::picBoard_MouseDown);
    connect(picBoard, &BoardPicture::mouseMove, this, &FrmMain::picBoard_MouseMove);
    // Index 0 is included, so there are TileCount + 1 images; the first is a scratch image with no
    // mouse handlers.
    for (int i = 0; i <= BoardModel::TileCount; ++i) {
        imgTile[i] = new TileImage(i, picBoard);
        if (i == 0)
            continue; // the scratch image is never a tile
        connect(imgTile[i], &TileImage::mouseDown, this, &FrmMain::imgTile_MouseDown);
        connect(imgTile[i], &TileImage::mouseMove, this, &FrmMain::imgTile_MouseMove);
        connect(imgTile[i], &TileImage::pointerLeft, this, &FrmMain::imgTile_PointerLeft);
    }
}

void FrmMain::connectRelease(PictureButton* button, void (BoardController::*action)())
{
    // Calls the given member function on the controller, then draws whatever it changed.
    connect(button, &PictureButton::released, this, [this, action] {
        (controller_.get()->*action)();
        render();
    });
}

void FrmMain::setupGameButtons()
{
    // The four stand side by side under the board: one caption size.
    const ButtonFaceGroup faces({{QSize(93, 29), QStringLiteral("Start")},
                                 {QSize(93, 29), QStringLiteral("End")},
                                 {QSize(93, 29), QStringLiteral("Layouts")},
                                 {QSize(64, 52), QStringLiteral("Menu")}});
    const auto make = [this, &faces](const QString& caption, int x, int y, int w, int h, PictureButton*& button,
                                     DisabledTwin*& twin) {
        button = new PictureButton(buttonState_, this);
        button->place(x, y, w, h);
        button->setPicture(faces.face(QSize(w, h), caption));
        twin = new DisabledTwin(this);
        twin->setGeometry(x, y, w, h);
        twin->setPicture(faces.face(QSize(w, h), caption, true));
    };
    // Start and End share one place; End starts hidden, and drawButtons shows and raises it when
    // EndVisible is set.
    make(QStringLiteral("Start"), 609, 684, 93, 29, imgbutStart, imgbutStartDIS);
    make(QStringLiteral("End"), 609, 684, 93, 29, imgbutEnd, imgEndDIS);
    make(QStringLiteral("Layouts"), 712, 684, 93, 29, imgButLayout, imgButLayoutDIS);
    make(QStringLiteral("Menu"), 815, 684, 64, 52, imgButMenu, imgButMenuDIS);
    imgbutEnd->hide();
    // Puts the twins of Start, Layout and Menu just below imgbutStart in the stacking order; End's
    // twin is not moved.
    for (DisabledTwin* behind : {imgbutStartDIS, imgButLayoutDIS, imgButMenuDIS})
        behind->stackUnder(imgbutStart);

    // A left press and a right press on Start both reach the same controller step.
    const auto hideNote = [this] {
        controller_->imgbutStart_MouseDown();
        render();
    };
    connect(imgbutStart, &PictureButton::pressed, this, hideNote);
    connect(imgbutStart, &PictureButton::rightPressed, this, hideNote);
    connectRelease(imgbutStart, &BoardController::imgbutStart_MouseUp);
    connectRelease(imgbutEnd, &BoardController::imgbutEnd_MouseUp);
}

void FrmMain::setupGamePanels()
{
    // The panels sit at 1 to 3 by game type; slot 0 stays null.
    for (int type = 1; type <= 3; ++type)
        picGamePanel[type] = new GamePanel(type, buttonState_, clips_, this);
}

void FrmMain::setupNotes()
{
    picNote = new NotePicture(this);
    connect(picNote, &NotePicture::clicked, this, [this] {
        controller_->picNote_Click();
        render();
    });

    auto* strip = new ClickLabel(this);
    // The strip lies along the bottom edge and starts hidden. lblNote is placed one pixel to its
    // right and, being created later, lies over it.
    strip->setGeometry(20, 748, 984, 15);
    strip->setPixmap(window_art::noteStrip(strip->size()));
    strip->hide();
    imgNote = strip;
    lblNote = new ShadowLabel(this, QColor(255, 255, 0), verdanaBold(8.25));
    lblNote->place(21, 748, 984, 15);
    lblNote->setVisible(false);
    // The strip acts on the press of any button, not on a click.
    connect(strip, &ClickLabel::mousePressed, this, [this] {
        controller_->HideNote();
        render();
    });
}

void FrmMain::setupCaptions()
{
    lblScore = new ShadowLabel(this, Silver, cartoon(12));
    lblScore->setObjectNames(QStringLiteral("lblScore0"), QStringLiteral("lblScore1"));
    lblScore->setFonts(cartoon(12), cartoon(11.25));
    lblScore->place(610, 716, 93, 19);
    lblLayoutMain = new ShadowLabel(this, Silver, cartoon(12));
    lblLayoutMain->setObjectNames(QStringLiteral("lblLayoutMain0"), QStringLiteral("lblLayoutMain1"));
    lblLayoutMain->place(711, 716, 95, 18);
}

void FrmMain::setupCover()
{
    picBlack = new BlackCover(buttonState_, this);
    connectRelease(picBlack->imgEndYES, &BoardController::imgEndYES_MouseUp);
    connectRelease(picBlack->imgEndNO, &BoardController::imgEndNO_MouseUp);
    connectRelease(picBlack->imgNoMovesMixOK, &BoardController::imgNoMovesMixOK_MouseUp);
    connectRelease(picBlack->imgNoMovesOK, &BoardController::imgNoMovesOK_MouseUp);
    connectRelease(picBlack->imgCongratsOK, &BoardController::imgCongratsOK_MouseUp);
    connectRelease(picBlack->imgNewHighOK, &BoardController::imgNewHighOK_MouseUp);
    // Every edit goes to the controller, and the OK twin shows its disabled look while the name is
    // empty.
    connect(picBlack->txtName, &QLineEdit::textChanged, this, [this](const QString& text) {
        controller_->txtName_Change(text);
        picBlack->imgNewHighOKDIS->setDisabledLook(text.isEmpty());
    });
}

void FrmMain::setupTimers(Timer::Mode mode)
{
    // Agility ticks every 100 ms and pause every 1000 ms, both in the given mode; only agility is
    // connected here.
    tmrAgility = new Timer(100, mode, this);
    tmrPause = new Timer(1000, mode, this);
    connect(tmrAgility, &Timer::timeout, this, &FrmMain::tmrAgility_Timer);
}

PictureButton* FrmMain::button(GameButton id) const
{
    // The four buttons under the board are found directly. Any other id is searched for in panels
    // 1 to 3 in turn, and nullptr is returned when none of them has it.
    switch (id) {
    case GameButton::Start:
        return imgbutStart;
    case GameButton::End:
        return imgbutEnd;
    case GameButton::Layout:
        return imgButLayout;
    case GameButton::Menu:
        return imgButMenu;
    default:
        break;
    }
    for (int type = 1; type <= 3; ++type)
        if (const TwinButton* b = picGamePanel[type]->find(id))
            return b->button;
    return nullptr;
}

DisabledTwin* FrmMain::twin(GameButton id) const
{
    // Same lookup as button, returning the twin instead.
    switch (id) {
    case GameButton::Start:
        return imgbutStartDIS;
    case GameButton::End:
        return imgEndDIS;
    case GameButton::Layout:
        return imgButLayoutDIS;
    case GameButton::Menu:
        return imgButMenuDIS;
    default:
        break;
    }
    for (int type = 1; type <= 3; ++type)
        if (const TwinButton* b = picGamePanel[type]->find(id))
            return b->twin;
    return nullptr;
}

void FrmMain::loadTileSheet(const QString& relative)
{
    // The controller records the file; render then picks up the changed sheet.
    controller_->loadTileSheetFile(relative);
    render();
}

void FrmMain::loadBackground(const QString& relative)
{
    controller_->loadBackgroundFile(relative);
    render();
}

// --- Handlers.

void FrmMain::imgTile_MouseDown(int Index)
{
    controller_->imgTile_MouseDown(Index);
    render();
}

void FrmMain::imgTile_MouseMove(int Index)
{
    controller_->imgTile_MouseMove(Index);
    render();
}

void FrmMain::imgTile_PointerLeft(int Index)
{
    controller_->imgTile_PointerLeft(Index);
    render();
}

void FrmMain::picBoard_MouseDown()
{
    controller_->picBoard_MouseDown();
    render();
}

void FrmMain::picBoard_MouseMove()
{
    controller_->picBoard_MouseMove();
    render();
}

void FrmMain::tmrAgility_Timer()
{
    controller_->tmrAgility_Timer();
    render();
}

// --- Drawing what changed.

void FrmMain::render()
{
    ScreenChanges changes = controller_->takeChanges();
    // When no change is pending, the call returns without touching a widget.
    if (changes.empty())
        return;
    const ScreenState& s = controller_->screen();

    // Handled before the tiles, so the drawTile calls below already see the pending sheet.
    if (changes.has(TileSheetPart) && !s.TileSheetFile.isEmpty()) {
        // The old sheet goes now; the tiles keep their pictures until they
        // are drawn again, from the new sheet.
        clips_.clpTileSet.clear();
        // Resetting both shown cells to -2 makes every tile, and the peek tile, fetch its picture
        // again.
        pendingTileSheet_ = s.TileSheetFile;
        shownCell_.fill(-2);
        shownPeekCell_ = -2;
    }
    if (changes.has(BackgroundPart) && !s.BackgroundFile.isEmpty()) {
        QImage background = loadPicture(folder_.path(s.BackgroundFile));
        // An unreadable background falls back to a plain board the size of the board picture.
        if (background.isNull()) {
            qWarning("Background %s could not be read; a plain board is drawn", qPrintable(s.BackgroundFile));
            background = window_art::plainBoard(picBoard->size());
        }
        picBoard->setPixmap(QPixmap::fromImage(std::move(background)));
    }

    // Tiles are moved and given their pictures first, then restacked if their drawing order
    // changed.
    for (std::int16_t index : changes.tiles)
        drawTile(index);
    if (changes.restack)
        restackTiles();

    if (changes.has(NotePart))
        drawNote();
    if (changes.has(TextNotePart)) {
        lblNote->setText(s.TextNote);
        imgNote->setVisible(s.TextNoteVisible);
        lblNote->setVisible(s.TextNoteVisible);
    }
    if (changes.has(LedPart))
        for (int k = 0; k < 4; ++k)
            picGamePanel[2]->imgLED[k]->setPixmap(clips_.clpDigits.cell(s.LedCells[k]));
    if (changes.has(ScorePart))
        lblScore->setText(s.ScoreCaption);
    if (changes.has(LayoutCaptionPart)) {
        // A long layout name shrinks to the label rather than losing its ends.
        lblLayoutMain->setFittedText(s.LayoutCaption);
    }
    if (changes.has(WordPart))
        drawWord();
    if (changes.has(GamePanelPart))
        for (int type = 1; type <= 3; ++type)
            picGamePanel[type]->setVisible(type == s.GamePanelShown);
    if (changes.has(ButtonsPart))
        drawButtons();
    if (changes.has(LightsPart))
        drawLights();
    if (changes.has(ToolsPart))
        drawTools();
    if (changes.has(PanelsPart))
        drawPanels();
    if (changes.has(TimersPart))
        drawTimers();
}

void FrmMain::decodeTileSheet()
{
    // Nothing is waiting, so the held sheet stays as it is.
    if (pendingTileSheet_.isEmpty())
        return;
    // The name is cleared before loading, so a sheet that fails is not tried again; the plain
    // sheet takes its place.
    const QString file = std::exchange(pendingTileSheet_, QString());
    if (!clips_.clpTileSet.load(folder_.path(file))) {
        // Plain tiles keep a damaged data folder playable.
        qWarning("Tile sheet %s could not be read; plain tiles are drawn", qPrintable(file));
        // Letter tiles are drawn only for the sheet named dataFileName("TS", 0); every other sheet
        // falls back to numbered tiles.
        clips_.clpTileSet.setPicture(window_art::plainTileSheet(file == dataFileName(QStringLiteral("TS"), 0)));
    }
}

void FrmMain::drawTile(int index)
{
    // Indices outside 0 to TileCount are ignored.
    if (index < 0 || index > BoardModel::TileCount)
        return;
    const Tile& tile = board_.imgTile[index];
    TileImage* image = imgTile[index];
    if (shownCell_[index] != tile.PictureCell) {
        // The scratch image's visibility is read from the widget, since its Visible flag is never
        // applied below.
        const bool shows = index == 0 ? image->isVisibleTo(picBoard) : tile.Visible;
        // shownCell_ is left unchanged here, so the next drawing of this tile still finds its cell
        // different and sets the picture then.
        if (tile.PictureCell >= 0 && !shows && !pendingTileSheet_.isEmpty()) {
            // A hidden tile takes its picture from the new sheet when it
            // shows; until then it holds none.
            image->setPixmap(QPixmap());
        } else {
            if (tile.PictureCell >= 0)
                decodeTileSheet();
            image->setPixmap(tile.PictureCell >= 0 ? clips_.clpTileSet.cell(tile.PictureCell) : QPixmap());
            shownCell_[index] = tile.PictureCell;
        }
    }
    // Positions are rounded to whole pixels, and the widget is moved only when the rounded
    // position differs.
    const QPoint at(qRound(tile.Left), qRound(tile.Top));
    if (image->pos() != at)
        image->move(at);
    // Index 0 is skipped, so the scratch image keeps whatever visibility it has.
    if (index != 0 && image->isVisibleTo(picBoard) != tile.Visible)
        image->setVisible(tile.Visible);
}

void FrmMain::restackTiles()
{
    std::array<int, BoardModel::TileCount + 1> order{};
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps ties in index order. Raising in that order leaves the highest
    // DrawOrder on top, and among equal ones the higher index: tiles 5 and 7 with equal DrawOrder
    // end with 7 above 5.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return board_.imgTile[a].DrawOrder < board_.imgTile[b].DrawOrder; });
    for (int index : order)
        imgTile[index]->raise();
}

void FrmMain::drawNote()
{
    const ScreenState& s = controller_->screen();
    picNote->setPixmap(clips_.clpNotes.cell(s.NoteNumber));
    picNote->imgBlueDigitA->setPixmap(clips_.clpBlueDigitsA.cell(s.BlueDigitA));
    picNote->imgBlueDigitB->setPixmap(clips_.clpBlueDigitsB.cell(s.BlueDigitB));
    // Digit B moves only sideways, to BlueDigitBLeft, and keeps its y.
    picNote->imgBlueDigitB->move(s.BlueDigitBLeft, picNote->imgBlueDigitB->y());
    picNote->imgBlueDigitA->setVisible(s.BlueDigitAVisible);
    picNote->imgBlueDigitB->setVisible(s.BlueDigitBVisible);
    picNote->lblBonus->setText(s.BonusCaption);
    picNote->lblBonus->setVisible(s.BonusVisible);
}

void FrmMain::drawWord()
{
    const ScreenState& s = controller_->screen();
    picGamePanel[3]->lblWord->setText(s.WordCaption);
    picGamePanel[3]->setWordLook(s.WordRed);
}

void FrmMain::drawButtons()
{
    const ScreenState& s = controller_->screen();
    imgbutStart->setVisible(s.StartVisible);
    imgbutEnd->setVisible(s.EndVisible);
    // Raising End puts it in front of Start, which shares its place; ids without a twin give null
    // in the loop below and are skipped.
    if (s.EndVisible)
        imgbutEnd->raise();
    // A shown twin lies in front of its button.
    for (int k = 0; k < GameButtonCount; ++k)
        if (DisabledTwin* t = twin(static_cast<GameButton>(k)))
            t->setDisabledLook(s.TwinShown[k]);
}

void FrmMain::drawLights()
{
    const ScreenState& s = controller_->screen();
    const auto apply = [this](GamePanel* panel, std::span<const ToolLight> lights) {
        // Lights are paired by index, up to the shorter of the state's list and the panel's
        // labels; a lit light takes imgGreenLight[1].
        for (std::size_t k = 0; k < lights.size() && k < panel->lights().size(); ++k) {
            QLabel* light = panel->lights()[k];
            light->setPixmap(clips_.imgGreenLight[lights[k].Lit ? 1 : 0]);
            light->setVisible(lights[k].Visible);
        }
    };
    // Panels 1, 2 and 3 take the Finesse, Agility and Wisdom lights.
    apply(picGamePanel[1], s.FinesseGreen);
    apply(picGamePanel[2], s.AgilityGreen);
    apply(picGamePanel[3], s.WisdomGreen);
}

void FrmMain::drawTools()
{
    const ScreenState& s = controller_->screen();
    GamePanel* finesse = picGamePanel[1];
    // The peek tile gets a new picture only when its cell changes, and the waiting sheet is
    // decoded first if a cell is needed.
    if (shownPeekCell_ != s.PeekTileCell) {
        if (s.PeekTileCell >= 0)
            decodeTileSheet();
        finesse->imgPeekTile->setPixmap(s.PeekTileCell >= 0 ? clips_.clpTileSet.cell(s.PeekTileCell) : QPixmap());
        shownPeekCell_ = s.PeekTileCell;
    }
    finesse->picPeek->setVisible(s.PeekVisible);
    // A shown peek is raised above its siblings.
    if (s.PeekVisible)
        finesse->picPeek->raise();
    GamePanel* agility = picGamePanel[2];
    // The pause bar keeps x = 0 and moves down to PauseBarTop.
    agility->imgPauseBar->move(0, s.PauseBarTop);
    agility->imgPauseBar->setVisible(s.PauseBarVisible);
}

void FrmMain::drawPanels()
{
    const ScreenState& s = controller_->screen();
    BlackCover* cover = picBlack;
    picBoard->setVisible(s.BoardVisible);
    cover->picEnd->setVisible(s.EndQuestionVisible);
    cover->picNoMovesMix->setVisible(s.NoMovesMixVisible);
    cover->picNoMoves->setVisible(s.NoMovesVisible);
    cover->picCongrats->setVisible(s.CongratsVisible);
    cover->picNewHigh->setVisible(s.NewHighVisible);
    cover->picGameWon->setVisible(s.GameWonVisible);
    // The photo's file name is kept in the widget's "photo" property, so a picture is read only
    // when the name changes; an empty or unreadable file leaves the previous picture shown.
    if (cover->imgGameWon->property("photo").toString() != s.PhotoFile) {
        cover->imgGameWon->setProperty("photo", s.PhotoFile);
        const QImage photo = s.PhotoFile.isEmpty() ? QImage() : loadPicture(folder_.path(s.PhotoFile));
        if (!photo.isNull())
            cover->imgGameWon->setPixmap(QPixmap::fromImage(photo));
    }
    // A write that changes the text reaches txtName_Change again through the textChanged
    // connection.
    if (cover->txtName->text() != s.NameText)
        cover->txtName->setText(s.NameText);
    // The OK twin's disabled look follows the box's text, empty or not, on every drawing of the
    // panels.
    cover->imgNewHighOKDIS->setDisabledLook(cover->txtName->text().isEmpty());
    cover->setVisible(s.BlackVisible);
    // Raising a shown cover puts it over all its sibling widgets.
    if (s.BlackVisible)
        cover->raise();
    // The name box takes focus only when the new-high and game-won panels are both shown and
    // NameFocus is set.
    if (s.NewHighVisible && s.GameWonVisible && s.NameFocus)
        cover->txtName->setFocus();
}

void FrmMain::drawTimers()
{
    const ScreenState& s = controller_->screen();
    if (tmrAgility->isEnabled() != s.AgilityTimerOn)
        tmrAgility->setEnabled(s.AgilityTimerOn);
    if (tmrPause->isEnabled() != s.PauseTimerOn)
        tmrPause->setEnabled(s.PauseTimerOn);
}

} // namespace quilmar
