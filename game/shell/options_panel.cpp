/*
 * Builds and runs the options panel. The constructor lays out the click areas, option marks, the
 * two chooser sheets, the hover previews and the Accept and Cancel buttons, and every click edits
 * only edit_.pending, the working copy. openFromMenu stops the game timers and calls
 * ShowOptionsPage, which starts the edit with BeginOptionsEdit and draws every mark from the
 * active options, then shows the panel. Clicks in the chooser sheets set the pending tile set or
 * background from the clicked cell, and ResetOptionsPreview clears the previews again when the
 * pointer moves over the panel or a listed control. Accept loads the needed sheet and background
 * through the host, copies pending to active and closes; Cancel restores the chooser pages and
 * closes, leaving the active options untouched.
 */
#include "options_panel.h"

#include "game/shell/music_control.h"
#include "game/shell/options_art.h"
#include "platform/button_art.h"
#include "platform/click_label.h"
#include "platform/event_pump.h"
#include "platform/panel_art.h"
#include "platform/panel_style.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace quilmar
{

using namespace options_edit;

namespace
{

// The sound word that option clicks play through the host.
const QString OptionSound = QStringLiteral("OPTION");
const QString CycleCaption = QStringLiteral("(Cycle)");
const QString RandomCaption = QStringLiteral("(Random)");
// GameType counts from 1: index 0 to 2 of the game-type row is type 1 to 3, so Agility is 2 and
// Wisdom is 3.
constexpr int WisdomGameType = 3;
constexpr int AgilityGameType = 2;

// Left edges of the three game-type radios and of their wider caption areas, each area starting 4
// pixels left of its radio.
constexpr std::array<int, 3> GameTypeMarkLeft = {237, 335, 433};
constexpr std::array<int, 3> GameTypeAreaLeft = {233, 331, 429};
// Left edges of the named, Cycle and Random marks, shared by the tile-set and background rows,
// which differ only in their tops.
constexpr std::array<int, 3> OptionMarkLeft = {16, 556, 643};
constexpr int TileSetRowTop = 128;
constexpr int BackgroundRowTop = 289;
// The click areas over the captions of the named, cycle and random options.
constexpr std::array<QRect, 3> TileSetOptionAreas = {QRect(32, 124, 84, 20), QRect(572, 124, 66, 20),
                                                     QRect(659, 124, 80, 20)};
// The tile-set areas moved 161 pixels down, with a wider named caption.
constexpr std::array<QRect, 3> BackgroundOptionAreas = {QRect(32, 285, 103, 20), QRect(572, 285, 66, 20),
                                                        QRect(659, 285, 80, 20)};

ClickLabel* clickArea(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Unlike clickArea, the picture starts hidden and shows only when a caller shows it.
QLabel* fixedPicture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setPixmap(picture);
    label->hide();
    return label;
}

// A hidden picture of the panel's design, drawn only while it shows.
ShownPicture* drawnPicture(QWidget* parent, const QString& name, const QRect& geometry, ShownPicture::Source source)
{
    auto* box = new ShownPicture(parent, std::move(source));
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->hide();
    return box;
}

// Unlike drawnPicture, the box stays visible and has no source; the previews made with it are
// hidden by their callers.
ChooserBox* blackBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new ChooserBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

} // namespace

ChooserBox::ChooserBox(QWidget* parent) : ShownPicture(parent)
{
    // Top-left alignment keeps a sheet's pixmap at the box's corner, so press positions in the box
    // are the sheet's own pixel positions that the cell functions expect; the black window colour
    // fills whatever the pixmap does not cover.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Tracking makes moved fire with no button held, which the hover resets depend on.
    setMouseTracking(true);
}

void ChooserBox::mousePressEvent(QMouseEvent* event)
{
    // position() is in the box's own coordinates, the ones tileSetCellAt and backgroundCellAt
    // take.
    emit pressed(event->button(), event->position());
}

void ChooserBox::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position());
}

ChooserFrame::ChooserFrame(QWidget* parent) : QWidget(parent)
{
    resize(55, 55);
    setAttribute(Qt::WA_TransparentForMouseEvents); // the sheet under it takes the click
}

void ChooserFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only four 3-pixel bands along the edges are painted, so the face under the middle of the
    // frame shows through.
    constexpr int border = 3; // the inner half of the frame's 6-pixel line
    const QColor yellow(255, 255, 0);
    p.fillRect(0, 0, width(), border, yellow);
    p.fillRect(0, height() - border, width(), border, yellow);
    p.fillRect(0, 0, border, height(), yellow);
    p.fillRect(width() - border, 0, border, height(), yellow);
}

OptionsPanel::OptionsPanel(Options& options, ShellState& shell, OptionsHost& host, ButtonState& buttons,
                           EventPump& pump, const ProgramFolder& folder, QWidget* parent)
    : RecordPanel(folder, QStringLiteral("\\DATA\\EN0001"), parent), options_(options), shell_(shell), host_(host),
      buttons_(buttons), pump_(pump), optionOff_(drawOptionPicture(false)), optionOn_(drawOptionPicture(true)),
      gameOff_(options_art::gameRadio(false)), gameOn_(options_art::gameRadio(true))
{
    setObjectName(QStringLiteral("picOptions"));
    setMouseTracking(true);
    setupSheets();
    setupGameType();
    setupChecks();
    setupTileSetRow();
    setupBackgroundRow();
    setupButtons();
    // The controls whose hover resets the previews; a control that does not
    // follow the pointer would keep its moves from the panel.
    for (QWidget* hover : hoverResets()) {
        // hoverResets lists controls made by the setup calls above, so this loop must come after
        // them; eventFilter then sees their moves.
        hover->setMouseTracking(true);
        hover->installEventFilter(this);
    }
}

std::vector<QWidget*> OptionsPanel::hoverResets() const
{
    // Eight controls: the sound-effects and music captions, the three background option marks and
    // the three tile-set option captions.
    std::vector<QWidget*> controls = {lblOptSoundFX, lblOptMusic};
    controls.insert(controls.end(), imgOptBackground.begin(), imgOptBackground.end());
    controls.insert(controls.end(), lblOptTileSet.begin(), lblOptTileSet.end());
    return controls;
}

// The music player may go before or after the panel: neither reaches into
// the other once gone (the listener holds a guarded pointer to the panel).
OptionsPanel::~OptionsPanel() = default;

void OptionsPanel::setMusic(MusicControl* music)
{
    // The old player's listener is cleared first, so it no longer calls into this panel.
    if (music_)
        music_->setMusicTurnedOnListener({});
    music_ = music;
    if (music_)
        music_->setMusicTurnedOnListener([panel = QPointer<OptionsPanel>(this)] {
            if (!panel)
                return;
            // When the player turns music on by itself, the check and the pending value follow it,
            // so Accept keeps music on.
            panel->showOption(panel->imgOptMusic, true);
            panel->edit_.pending.PendingMusicOn = 1;
        });
}

// --- Set-up.

void OptionsPanel::setupGameType()
{
    for (int i = 0; i < 3; ++i) {
        imgGameType[i] =
            clickArea(this, QStringLiteral("imgGameType%1").arg(i), QRect(GameTypeMarkLeft[i], 43, 11, 11));
        lblGameType[i] =
            clickArea(this, QStringLiteral("lblGameType%1").arg(i), QRect(GameTypeAreaLeft[i], 40, 90, 19));
        // Only the captions are filtered: a move over one shows that game's description through
        // eventFilter.
        lblGameType[i]->setMouseTracking(true);
        lblGameType[i]->installEventFilter(this);
        // The mark and its caption call the same handler with the same index.
        connect(imgGameType[i], &ClickLabel::clicked, this, [this, i] { imgGameType_Click(i); });
        connect(lblGameType[i], &ClickLabel::clicked, this, [this, i] { imgGameType_Click(i); });
    }
    // Starts empty; lblGameType_MouseMove draws the strip for whichever game is hovered.
    imgGameDesc = fixedPicture(this, QStringLiteral("imgGameDesc"), QRect(0, 79, 752, 37), QPixmap());
    // The strip lies over the row of checks: it shows, but the pointer goes
    // through it to the checks and the panel beneath.
    imgGameDesc->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OptionsPanel::setupChecks()
{
    imgOptSoundFX = clickArea(this, QStringLiteral("imgOptSoundFX"), QRect(59, 84, 14, 13));
    lblOptSoundFX = clickArea(this, QStringLiteral("lblOptSoundFX"), QRect(57, 81, 153, 20));
    imgHelpBalloons = clickArea(this, QStringLiteral("imgHelpBalloons"), QRect(305, 84, 14, 13));
    lblHelpBalloons = clickArea(this, QStringLiteral("lblHelpBalloons"), QRect(302, 81, 158, 20));
    imgOptMusic = clickArea(this, QStringLiteral("imgOptMusic"), QRect(554, 84, 14, 13));
    lblOptMusic = clickArea(this, QStringLiteral("lblOptMusic"), QRect(553, 83, 138, 16));
    // The captions lie over the marks' places; the marks stay on top.
    for (ClickLabel* mark : {imgOptSoundFX, imgHelpBalloons, imgOptMusic})
        mark->raise();
    // Each mark shares a handler with its caption, so either one toggles the same pending value.
    connect(imgOptSoundFX, &ClickLabel::clicked, this, &OptionsPanel::imgOptSoundFX_Click);
    connect(lblOptSoundFX, &ClickLabel::clicked, this, &OptionsPanel::imgOptSoundFX_Click);
    connect(imgHelpBalloons, &ClickLabel::clicked, this, &OptionsPanel::lblHelpBalloons_Click);
    connect(lblHelpBalloons, &ClickLabel::clicked, this, &OptionsPanel::lblHelpBalloons_Click);
    connect(imgOptMusic, &ClickLabel::clicked, this, &OptionsPanel::lblOptMusic_Click);
    connect(lblOptMusic, &ClickLabel::clicked, this, &OptionsPanel::lblOptMusic_Click);
}

void OptionsPanel::setupTileSetRow()
{
    for (int i = 0; i < 3; ++i) {
        imgOptTileSet[i] =
            clickArea(this, QStringLiteral("imgOptTileSet%1").arg(i), QRect(OptionMarkLeft[i], TileSetRowTop, 14, 13));
        lblOptTileSet[i] = clickArea(this, QStringLiteral("lblOptTileSet%1").arg(i), TileSetOptionAreas[i]);
        connect(imgOptTileSet[i], &ClickLabel::clicked, this, [this, i] { imgOptTileSet_Click(i); });
        connect(lblOptTileSet[i], &ClickLabel::clicked, this, [this, i] { imgOptTileSet_Click(i); });
    }
    lblTileSet = new PlainLabel(this);
    lblTileSet->setObjectName(QStringLiteral("lblTileSet"));
    lblTileSet->setGeometry(117, 124, 307, 20);
    lblTileSet->setFont(cartoon(12));
    setTextColour(lblTileSet, QColor(255, 236, 170));

    picTileSetPage = new QLabel(this);
    picTileSetPage->setObjectName(QStringLiteral("picTileSetPage"));
    picTileSetPage->setGeometry(430, 122, 117, 23);
    picTileSetPage->setPixmap(options_art::pageStrip());
    // A child of the page strip, so its geometry is in strip coordinates, between the two arrows,
    // where it shows the page letter.
    Label1 = new PlainLabel(picTileSetPage);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(79, 1, 25, 23);
    Label1->setFont(cartoon(12));
    Label1->setAlignment(Qt::AlignCenter);
    setTextColour(Label1, QColor(255, 236, 170));
    // Click areas over the drawn arrows, also in strip coordinates.
    lblTS_PageL = clickArea(picTileSetPage, QStringLiteral("lblTS_PageL"), QRect(68, 3, 17, 21));
    lblTS_PageR = clickArea(picTileSetPage, QStringLiteral("lblTS_PageR"), QRect(99, 3, 17, 21));
    connect(lblTS_PageL, &ClickLabel::clicked, this, &OptionsPanel::lblTS_PageL_Click);
    connect(lblTS_PageR, &ClickLabel::clicked, this, &OptionsPanel::lblTS_PageR_Click);

    // Same rectangle as the tile-set option row, which it covers while Wisdom is chosen.
    picSample3 = drawnPicture(this, QStringLiteral("picSample3"), QRect(14, 118, 724, 30),
                              [] { return options_art::sampleStrip(3); });
}

void OptionsPanel::setupBackgroundRow()
{
    for (int i = 0; i < 3; ++i) {
        imgOptBackground[i] = clickArea(this, QStringLiteral("imgOptBackground%1").arg(i),
                                        QRect(OptionMarkLeft[i], BackgroundRowTop, 14, 13));
        lblOptBackground[i] = clickArea(this, QStringLiteral("lblOptBackground%1").arg(i), BackgroundOptionAreas[i]);
        connect(imgOptBackground[i], &ClickLabel::clicked, this, [this, i] { imgOptBackground_Click(i); });
        connect(lblOptBackground[i], &ClickLabel::clicked, this, [this, i] { imgOptBackground_Click(i); });
    }
    lblBackDrop = new PlainLabel(this);
    lblBackDrop->setObjectName(QStringLiteral("lblBackDrop"));
    lblBackDrop->setGeometry(136, 285, 300, 20);
    lblBackDrop->setFont(cartoon(12));
    setTextColour(lblBackDrop, QColor(255, 236, 170));
    // The two background page radios; the caption beside them toggles between the same two pages.
    imgBackDropGroup0 = clickArea(this, QStringLiteral("imgBackDropGroup0"), QRect(455, BackgroundRowTop, 14, 13));
    imgBackDropGroup1 = clickArea(this, QStringLiteral("imgBackDropGroup1"), QRect(476, BackgroundRowTop, 14, 13));
    lblOptBackGroup = clickArea(this, QStringLiteral("lblOptBackGroup"), QRect(496, 287, 42, 17));
    connect(imgBackDropGroup0, &ClickLabel::clicked, this, &OptionsPanel::imgBackDropGroup0_Click);
    connect(imgBackDropGroup1, &ClickLabel::clicked, this, &OptionsPanel::imgBackDropGroup1_Click);
    connect(lblOptBackGroup, &ClickLabel::clicked, this, &OptionsPanel::lblOptBackGroup_Click);

    // The source is set but the strip stays hidden until a tile-set pick shows it.
    picSample2 = blackBox(this, QStringLiteral("picSample2"), QRect(14, 279, 724, 30));
    picSample2->setSource([] { return options_art::sampleStrip(2); });
    picSample2->hide();
    // A move over the shown strip clears all the previews, this strip among them.
    connect(picSample2, &ChooserBox::moved, this, &OptionsPanel::ResetOptionsPreview);
}

void OptionsPanel::setupSheets()
{
    lblOptionsTileSet = blackBox(this, QStringLiteral("lblOptionsTileSet"), QRect(16, 150, 720, 120));
    // The frame is a child of the sheet, so framePlace's positions are sheet coordinates.
    shpOptionsTileSet = new ChooserFrame(lblOptionsTileSet);
    shpOptionsTileSet->setObjectName(QStringLiteral("shpOptionsTileSet"));
    connect(lblOptionsTileSet, &ChooserBox::pressed, this,
            [this](Qt::MouseButton, QPointF at) { lblOptionsTileSet_MouseDown(at.x(), at.y()); });

    // The background chooser, three rows of 60 (720 x 180); after a tile-set pick it shows that
    // set's faces instead, until a move brings the background sheet back.
    imgTileSetSample = blackBox(this, QStringLiteral("imgTileSetSample"), QRect(16, 311, 720, 180));
    shpOptionsBackground = new ChooserFrame(imgTileSetSample);
    shpOptionsBackground->setObjectName(QStringLiteral("shpOptionsBackground"));
    connect(imgTileSetSample, &ChooserBox::pressed, this,
            [this](Qt::MouseButton, QPointF at) { imgTileSetSample_MouseDown(at.x(), at.y()); });
    // Moves here put the background sheet back once faces have been shown in it.
    connect(imgTileSetSample, &ChooserBox::moved, this, &OptionsPanel::imgTileSetSample_MouseMove);

    // Covers the tile-set sheet exactly, to show a picked background at full size, with the sample
    // tile sitting near its middle.
    picBackSample = blackBox(this, QStringLiteral("picBackSample"), QRect(16, 150, 720, 120));
    picBackSample->hide();
    connect(picBackSample, &ChooserBox::moved, this, &OptionsPanel::ResetOptionsPreview);
    imgSingleTile = new QLabel(picBackSample);
    imgSingleTile->setObjectName(QStringLiteral("imgSingleTile"));
    imgSingleTile->setGeometry(329, 29, 60, 60);
    imgSingleTile->setScaledContents(true);
    // Moves pass through the tile to picBackSample, which clears the previews.
    imgSingleTile->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Same rectangle as the tile-set sheet, which it covers while Wisdom is chosen.
    picWisdomSample = drawnPicture(this, QStringLiteral("picWisdomSample"), QRect(16, 150, 720, 120),
                                   [] { return options_art::wisdomSample(); });
    picSample1 = blackBox(this, QStringLiteral("picSample1"), QRect(14, 118, 724, 30));
    picSample1->setSource([] { return options_art::sampleStrip(1); });
    picSample1->hide();
    connect(picSample1, &ChooserBox::moved, this, &OptionsPanel::ResetOptionsPreview);
}

void OptionsPanel::setupButtons()
{
    imgButOptionsCancel = new PictureButton(buttons_, this);
    imgButOptionsCancel->setObjectName(QStringLiteral("imgButOptionsCancel"));
    imgButOptionsCancel->place(15, 508, 92, 29);
    const ButtonFaceGroup faces({{QSize(92, 29), QStringLiteral("Cancel")}, {QSize(92, 29), QStringLiteral("Accept")}});
    imgButOptionsCancel->setPicture(faces.face(QSize(92, 29), QStringLiteral("Cancel")));
    imgButOptionsAccept = new PictureButton(buttons_, this);
    imgButOptionsAccept->setObjectName(QStringLiteral("imgButOptionsAccept"));
    imgButOptionsAccept->place(645, 508, 92, 29);
    imgButOptionsAccept->setPicture(faces.face(QSize(92, 29), QStringLiteral("Accept")));
    for (PictureButton* button : {imgButOptionsCancel, imgButOptionsAccept})
        connect(button, &PictureButton::pressed, this, [this] { host_.HideNote(); });
    // Accept and Cancel act on release, not on press.
    connect(imgButOptionsAccept, &PictureButton::released, this, &OptionsPanel::imgButOptionsAccept_MouseUp);
    connect(imgButOptionsCancel, &PictureButton::released, this, &OptionsPanel::imgButOptionsCancel_MouseUp);
}

// --- Small helpers.

void OptionsPanel::showOption(ClickLabel* mark, bool on)
{
    mark->setPixmap(on ? optionOn_ : optionOff_);
}

void OptionsPanel::showPageRadios(bool page0On, bool page1On)
{
    showOption(imgBackDropGroup0, page0On);
    showOption(imgBackDropGroup1, page1On);
}

void OptionsPanel::showNamedBackgroundPageRadios()
{
    // A named background lights only the radio of the page shown: page 0 or any other page.
    showPageRadios(shell_.BackgroundGroup == 0, shell_.BackgroundGroup != 0);
}

void OptionsPanel::showSampleTile(int tileSet)
{
    // A tile set that is not on the page shown has no sample on it.
    const int cell = cellOnPage(tileSet, shell_.TileSetGroup, TileSetsPerPage);
    // Cells on a page count from 1 while clpTileSample_.cell takes cell - 1.
    imgSingleTile->setPixmap(cell > 0 ? clpTileSample_.cell(cell - 1) : QPixmap());
}

void OptionsPanel::loadTileSetPage()
{
    const QString file = folder_.path(tileSetPageFile(shell_.TileSetGroup));
    // A failed read only warns, and the sheet is still set from clpTileSample_'s picture.
    if (!clpTileSample_.load(file))
        qWarning("options: tile-set page %s could not be read", qPrintable(file));
    lblOptionsTileSet->setPixmap(QPixmap::fromImage(clpTileSample_.picture()));
}

void OptionsPanel::loadBackgroundSheet()
{
    const QImage sheet = quilmar::loadPicture(folder_.path(backgroundPageFile(shell_.BackgroundGroup)));
    if (sheet.isNull())
        qWarning("options: background page %d could not be read", int(shell_.BackgroundGroup));
    imgTileSetSample->setPixmap(QPixmap::fromImage(sheet));
    // Set back to 720 x 180 because a tile-set pick resizes the box to the faces' size.
    imgTileSetSample->resize(720, 180);
    // Marks the box as holding the background sheet again, so later hovers do not reload it.
    edit_.BackgroundSheetLoaded = 1;
}

void OptionsPanel::placeFrame(ChooserFrame* frame, int cell)
{
    const FramePlace at = framePlace(cell);
    frame->move(at.left, at.top);
}

void OptionsPanel::showWisdomCovers(bool wisdom)
{
    picSample3->setVisible(wisdom);
    picWisdomSample->setVisible(wisdom);
    if (wisdom) {
        // Raised so each cover stays above the row or sheet it lies on.
        picSample3->raise();
        picWisdomSample->raise();
        // Turning Wisdom off does not reset the sample tile; imgGameType_Click calls
        // showSampleTile for that.
        imgSingleTile->setPixmap(options_art::wisdomTile());
    }
}

void OptionsPanel::showBackgroundFrameIfNamed()
{
    const PendingOptions& p = edit_.pending;
    // Cycle and Random backgrounds get no frame.
    if (p.PendingBackgroundCycle != 0 || p.PendingBackgroundRandom != 0)
        return;
    // A background that lies on no cell of the page shown gets no frame.
    if (cellOnPage(p.PendingBackground, shell_.BackgroundGroup, BackgroundsPerPage) > 0)
        shpOptionsBackground->show();
}

void OptionsPanel::hidePreviews()
{
    // The frames and the Wisdom covers are left as they are.
    for (QWidget* preview : {static_cast<QWidget*>(imgGameDesc), static_cast<QWidget*>(picBackSample),
                             static_cast<QWidget*>(picSample1), static_cast<QWidget*>(picSample2)})
        preview->hide();
}

void OptionsPanel::setText(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
}

// --- Opening.

void OptionsPanel::openFromMenu()
{
    // The game timers stop while the panel is open; Accept and Cancel turn them back on only for a
    // running Agility game.
    host_.SetGameTimers(0);
    edit_.BackgroundSheetLoaded = 1;
    ShowOptionsPage();
    hidePreviews(); // what the last visit left on show
    pump_.run();
    loadPicture();
    pump_.run();
    show();
    raise();
}

void OptionsPanel::ShowOptionsPage()
{
    // Must come first: the pending copy and the saved pages set here are what the clicks and
    // Cancel later rely on.
    BeginOptionsEdit(edit_.pending, options_, shell_);
    loadTileSetPage();

    for (int i = 0; i < 3; ++i)
        imgGameType[i]->setPixmap(i + 1 == options_.GameType ? gameOn_ : gameOff_);
    showOption(imgOptMusic, options_.MusicOn != 0);
    // Sound effects count as on only at 2; imgOptSoundFX_Click toggles between 2 and 1.
    showOption(imgOptSoundFX, options_.SoundEffects == 2);

    // The tile-set frame on the page shown; hidden when the set lies on no
    // cell of that page.
    const int tileCell = cellOnPage(options_.TileSet, shell_.TileSetGroup, TileSetsPerPage);
    placeFrame(shpOptionsTileSet, tileCell);
    // Outside Wisdom the sample tile shows the chosen set's face; in Wisdom it shows the letter
    // tile.
    if (options_.GameType != WisdomGameType)
        showSampleTile(options_.TileSet);
    else
        imgSingleTile->setPixmap(options_art::wisdomTile());

    // The set's name goes in first and is replaced by the Cycle or Random caption in those cases.
    setText(lblTileSet, tileSetName(shell_, options_.TileSet));
    for (ClickLabel* mark : imgOptTileSet)
        showOption(mark, false);
    switch (tileSetOption(options_.TileSetCycle, options_.TileSetRandom)) {
    case Named:
        showOption(imgOptTileSet[0], true);
        shpOptionsTileSet->setVisible(tileCell > 0);
        break;
    case Cycle:
        lblTileSet->setText(CycleCaption);
        showOption(imgOptTileSet[1], true);
        shpOptionsTileSet->hide();
        break;
    case Random:
        lblTileSet->setText(RandomCaption);
        showOption(imgOptTileSet[2], true);
        shpOptionsTileSet->hide();
        break;
    }

    setText(lblBackDrop, backgroundName(shell_, options_.Background));
    for (ClickLabel* mark : imgOptBackground)
        showOption(mark, false);
    const int backgroundCell = cellOnPage(options_.Background, shell_.BackgroundGroup, BackgroundsPerPage);
    switch (backgroundOption(options_.BackgroundCycle, options_.BackgroundRandom)) {
    // Unlike the named case, Cycle and Random light both page radios.
    case Cycle:
        lblBackDrop->setText(CycleCaption);
        showOption(imgOptBackground[1], true);
        showPageRadios(true, true);
        break;
    case Named:
        shpOptionsBackground->setVisible(backgroundCell > 0);
        showOption(imgOptBackground[0], true);
        showNamedBackgroundPageRadios();
        break;
    case Random:
        lblBackDrop->setText(RandomCaption);
        showOption(imgOptBackground[2], true);
        showPageRadios(true, true);
        break;
    }
    // The sheet is reloaded at every opening, since an earlier visit may have left tile faces in
    // the box.
    loadBackgroundSheet();
    // Placed in every case; for cell 0 it gets cell 1's place, and its visibility is set above
    // only for a named background.
    placeFrame(shpOptionsBackground, backgroundCell);

    // Done last, so the covers are raised above everything set up before.
    showWisdomCovers(options_.GameType == WisdomGameType);
    showOption(imgHelpBalloons, options_.HelpBalloonsOn != 0);
    Label1->setText(pageLetter(shell_.TileSetGroup));
}

// --- Game type and checks.

void OptionsPanel::imgGameType_Click(int Index)
{
    // Indexes outside 0 to 2 are ignored.
    if (Index < 0 || Index > 2)
        return;
    // A running game blocks any game-type click, even on the type already chosen, and plays no
    // sound.
    if (host_.GameInProgress()) {
        host_.ShowNote(QStringLiteral("You must end your current game before changing game types"));
        return;
    }
    for (int i = 0; i < 3; ++i)
        imgGameType[i]->setPixmap(i == Index ? gameOn_ : gameOff_);
    // Index 0 to 2 becomes game type 1 to 3.
    edit_.pending.PendingGameType = static_cast<std::int16_t>(Index + 1);
    if (Index + 1 != WisdomGameType) {
        showWisdomCovers(false);
        // Leaving Wisdom brings back the pending set's sample tile, which the Wisdom covers had
        // replaced with the letter tile.
        showSampleTile(edit_.pending.PendingTileSet);
    } else {
        showWisdomCovers(true);
    }
    host_.PlaySound(OptionSound);
}

void OptionsPanel::lblGameType_MouseMove(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    // The strip is drawn anew on every move over a caption, layout search included.
    imgGameDesc->setPixmap(options_art::gameDescription(Index));
    imgGameDesc->show();
    // Raised above the checks row it overlies.
    imgGameDesc->raise();
}

void OptionsPanel::imgOptSoundFX_Click()
{
    std::int16_t& sound = edit_.pending.PendingSoundEffects;
    // Toggles between 2 (on) and 1 (off); any other starting value becomes 2.
    sound = sound != 2 ? 2 : 1;
    showOption(imgOptSoundFX, sound == 2);
    host_.PlaySound(OptionSound); // follows the active option until Accept
}

void OptionsPanel::lblHelpBalloons_Click()
{
    // Unlike the sound-effects check, the sound plays and the pump runs before the toggle.
    host_.PlaySound(OptionSound);
    pump_.run();
    std::int16_t& balloons = edit_.pending.PendingHelpBalloonsOn;
    // Any nonzero value becomes 0 and 0 becomes 1.
    balloons = balloons != 0 ? 0 : 1;
    showOption(imgHelpBalloons, balloons != 0);
    // The balloons follow the check at once through the host, before Accept; Cancel makes no
    // matching call.
    host_.SetHelpBalloons(balloons);
}

void OptionsPanel::lblOptMusic_Click()
{
    host_.PlaySound(OptionSound);
    pump_.run();
    std::int16_t& musicOn = edit_.pending.PendingMusicOn;
    const bool want = musicOn == 0;
    // The music follows the check at once; a click that would not change
    // the player (on but silent, off but playing) changes nothing.
    if (music_ && !music_->setMusicOn(want))
        return;
    // With no music player set, the check and the pending value change on their own.
    musicOn = want ? 1 : 0;
    showOption(imgOptMusic, want);
}

// --- Accept and Cancel.

void OptionsPanel::closePanel()
{
    hide();
    host_.hideContainer();
    // The panel's picture is unloaded last, once the panel is off screen.
    unloadPicture();
}

void OptionsPanel::imgButOptionsAccept_MouseUp()
{
    const PendingOptions& p = edit_.pending;
    const bool namedSet = p.PendingTileSetCycle == 0 && p.PendingTileSetRandom == 0;
    // Read once, before the panel closes, so every later step uses the same answer.
    const bool running = host_.GameInProgress();
    bool sheetLoaded = false;
    // Only a named set loads its sheet here; Cycle or Random leave the board's sheet as it is, and
    // Wisdom loads the letter sheet at the end instead.
    if (p.PendingGameType != WisdomGameType && namedSet) {
        host_.loadTileSheet(tileSheetFile(p.PendingTileSet));
        sheetLoaded = true;
    }
    // The tiles take the new looks only when a new sheet came in: a running
    // Wisdom game keeps its letter tiles and the marks of its word.
    if (running && namedSet && sheetLoaded)
        host_.redrawTileFaces();
    // The background is reloaded only when the pending number differs from the active one.
    if (options_.Background != p.PendingBackground)
        host_.loadBackground(backgroundFile(p.PendingBackground));
    // Comes after the tests above, which compare against the old active values.
    copyPendingToActive(p, options_);
    // With no game running, the game panel and its buttons are shown again with the new options.
    if (!running) {
        host_.ShowGamePanel();
        host_.UpdateGameButtons();
    }
    closePanel();
    // Reads options_ after the copy, so this is the accepted game type.
    if (running && options_.GameType == AgilityGameType)
        host_.SetGameTimers(1);
    // With Wisdom accepted no named sheet was loaded above; the letter sheet goes to the board
    // whether or not a game runs.
    if (options_.GameType == WisdomGameType)
        host_.loadTileSheet(letterSheetFile());
}

void OptionsPanel::imgButOptionsCancel_MouseUp()
{
    // Puts back the pages saved when the panel opened, so the page arrows step from there next
    // time.
    restoreChooserPages(shell_);
    // Only PendingTileSet is set back here; the rest of the pending copy is overwritten by
    // BeginOptionsEdit at the next opening.
    edit_.pending.PendingTileSet = options_.TileSet;
    // The board's tile sheet was never touched by the choosers: it keeps the
    // looks of the game on the board (the letters in Wisdom, the dealt set of
    // a cycling or random game).
    closePanel();
    // The timers come back on only for a running Agility game, as in Accept.
    if (host_.GameInProgress() && options_.GameType == AgilityGameType)
        host_.SetGameTimers(1);
    // The music check may have switched the player during the visit; it goes back to the active
    // setting, on only for MusicOn 1.
    if (music_)
        music_->setMusicOn(options_.MusicOn == 1);
    pump_.run();
    host_.UnhighlightTile();
}

// --- Tile-set chooser.

void OptionsPanel::lblOptionsTileSet_MouseDown(double X, double Y)
{
    PendingOptions& p = edit_.pending;
    // A click on the sheet always means a named set, so Cycle and Random are cleared and the first
    // mark lit.
    p.PendingTileSetCycle = 0;
    p.PendingTileSetRandom = 0;
    setOptionGroup(imgOptTileSet, 0, optionOn_, optionOff_);
    shpOptionsTileSet->show();
    shpOptionsTileSet->raise();
    // Hidden because the background box is about to show tile faces instead of backgrounds.
    shpOptionsBackground->hide();

    const int cell = tileSetCellAt(X, Y);
    // Group 1, cell 15 gives set 24 * 1 + 15 = 39.
    p.PendingTileSet = static_cast<std::int16_t>(TileSetsPerPage * shell_.TileSetGroup + cell);
    placeFrame(shpOptionsTileSet, cell);

    // The chosen set's 36 faces in their normal look: the top third of its sheet.
    const QString file = folder_.path(tileSheetFile(p.PendingTileSet));
    if (!tilePreview_.load(file))
        qWarning("options: tile sheet %s could not be read", qPrintable(file));
    const QPixmap faces = tilePreview_.cell(0);
    imgTileSetSample->setPixmap(faces);
    // On a failed load the box keeps its size.
    if (!faces.isNull())
        imgTileSetSample->resize(faces.size());
    // Flags the box as holding faces, so the next move over it or a reset reloads the background
    // sheet.
    edit_.BackgroundSheetLoaded = 0;
    imgTileSetSample->show();

    showSampleTile(p.PendingTileSet);
    // The caption strip over the background row, cleared again by the next reset.
    picSample2->show();
    picSample2->raise();
    setText(lblTileSet, tileSetName(shell_, p.PendingTileSet));
}

void OptionsPanel::stepTileSetPage(int position)
{
    shell_.TileSetGroupPos = static_cast<std::int16_t>(position);
    // The position indexes InstalledSet, whose entry there is the page group.
    shell_.TileSetGroup = shell_.packs.InstalledSet[static_cast<std::size_t>(position)];
    loadTileSetPage();
    Label1->setText(pageLetter(shell_.TileSetGroup));
    host_.PlaySound(OptionSound);
    // Acts as a click at (10, 10), which is cell 1, so stepping a page also picks that page's
    // first set.
    lblOptionsTileSet_MouseDown(10, 10);
}

void OptionsPanel::lblTS_PageL_Click()
{
    stepTileSetPage(previousGroupPosition(shell_.packs, shell_.TileSetGroupPos));
}

void OptionsPanel::lblTS_PageR_Click()
{
    stepTileSetPage(nextGroupPosition(shell_.packs, shell_.TileSetGroupPos));
}

void OptionsPanel::SelectTileSetOption(int Option)
{
    PendingOptions& p = edit_.pending;
    // Both flags are cleared first; an Option outside 0 to 2 leaves them cleared and every mark
    // off.
    p.PendingTileSetCycle = 0;
    p.PendingTileSetRandom = 0;
    for (ClickLabel* mark : imgOptTileSet)
        showOption(mark, false);
    switch (Option) {
    case Named:
        setText(lblTileSet, tileSetName(shell_, p.PendingTileSet));
        showOption(imgOptTileSet[0], true);
        shpOptionsTileSet->show();
        break;
    case Cycle:
        p.PendingTileSetCycle = 1;
        lblTileSet->setText(CycleCaption);
        showOption(imgOptTileSet[1], true);
        shpOptionsTileSet->hide();
        break;
    case Random:
        p.PendingTileSetRandom = 1;
        lblTileSet->setText(RandomCaption);
        showOption(imgOptTileSet[2], true);
        shpOptionsTileSet->hide();
        break;
    default:
        break;
    }
}

void OptionsPanel::imgOptTileSet_Click(int Index)
{
    SelectTileSetOption(Index);
    host_.PlaySound(OptionSound);
}

// --- Background chooser.

void OptionsPanel::imgTileSetSample_MouseDown(double X, double Y)
{
    const int cell = backgroundCellAt(X, Y);
    const int n = BackgroundsPerPage * shell_.BackgroundGroup + cell;
    // Cells past the last background are ignored: with BackgroundCount 50, page 1 cell 20 gives 36
    // + 20 = 56 and the click does nothing.
    if (n > shell_.BackgroundCount)
        return;
    PendingOptions& p = edit_.pending;
    // The sample tile shows only when the pending tile set is neither cycling nor random.
    imgSingleTile->setVisible(p.PendingTileSetCycle == 0 && p.PendingTileSetRandom != 1);
    p.PendingBackgroundCycle = 0;
    p.PendingBackgroundRandom = 0;
    setOptionGroup(imgOptBackground, 0, optionOn_, optionOff_);
    showNamedBackgroundPageRadios(); // a named background shows its own page
    p.PendingBackground = static_cast<std::int16_t>(n);
    placeFrame(shpOptionsBackground, cell);
    shpOptionsBackground->show();

    // The full background is read from its file on every click.
    picBackSample->setPixmap(QPixmap::fromImage(quilmar::loadPicture(folder_.path(backgroundFile(n)))));
    picBackSample->show();
    picBackSample->raise();
    picSample1->show();
    picSample1->raise();
    setText(lblBackDrop, backgroundName(shell_, n));
}

void OptionsPanel::imgTileSetSample_MouseMove()
{
    // A move over the sheet while it shows tile faces puts the background sheet back.
    if (edit_.BackgroundSheetLoaded == 0)
        loadBackgroundSheet();
    showBackgroundFrameIfNamed();
    picSample2->hide();
}

void OptionsPanel::imgBackDropGroup0_Click()
{
    // Clicking the page already shown does nothing, not even the sound.
    if (shell_.BackgroundGroup == 0)
        return;
    shell_.BackgroundGroup = 0;
    loadBackgroundSheet();
    showPageRadios(true, false);
    host_.PlaySound(OptionSound);
    // Then acts as a click at (10, 10): cell 1 of the new page becomes the pending background, if
    // it lies within BackgroundCount.
    imgTileSetSample_MouseDown(10, 10);
}

void OptionsPanel::imgBackDropGroup1_Click()
{
    if (shell_.BackgroundGroup == 1)
        return;
    shell_.BackgroundGroup = 1;
    loadBackgroundSheet();
    showPageRadios(false, true);
    host_.PlaySound(OptionSound);
    imgTileSetSample_MouseDown(10, 10);
}

void OptionsPanel::lblOptBackGroup_Click()
{
    // Any page other than 0 goes to page 0, and page 0 goes to page 1.
    if (shell_.BackgroundGroup != 0)
        imgBackDropGroup0_Click();
    else
        imgBackDropGroup1_Click();
}

void OptionsPanel::imgOptBackground_Click(int Index)
{
    PendingOptions& p = edit_.pending;
    p.PendingBackgroundCycle = 0;
    p.PendingBackgroundRandom = 0;
    for (ClickLabel* mark : imgOptBackground)
        showOption(mark, false);
    // An Index outside 0 to 2 leaves both flags cleared and every mark off, yet still plays the
    // sound.
    switch (Index) {
    case Named:
        setText(lblBackDrop, backgroundName(shell_, p.PendingBackground));
        showOption(imgOptBackground[0], true);
        shpOptionsBackground->show();
        showNamedBackgroundPageRadios();
        break;
    case Cycle:
        p.PendingBackgroundCycle = 1;
        lblBackDrop->setText(CycleCaption);
        showOption(imgOptBackground[1], true);
        shpOptionsBackground->hide();
        showPageRadios(true, true);
        break;
    case Random:
        p.PendingBackgroundRandom = 1;
        lblBackDrop->setText(RandomCaption);
        showOption(imgOptBackground[2], true);
        shpOptionsBackground->hide();
        showPageRadios(true, true);
        break;
    default:
        break;
    }
    host_.PlaySound(OptionSound);
}

// --- Hover resets.

void OptionsPanel::ResetOptionsPreview()
{
    imgGameDesc->hide();
    // Puts the background sheet back if faces are in the box; the background frame returns only
    // for a named background on the page shown.
    if (edit_.BackgroundSheetLoaded == 0)
        loadBackgroundSheet();
    picBackSample->hide();
    showBackgroundFrameIfNamed();
    picSample1->hide();
    picSample2->hide();
}

void OptionsPanel::mouseMoveEvent(QMouseEvent*)
{
    // Every move over the panel itself clears the previews.
    ResetOptionsPreview();
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // A move over a game-type caption shows its description and is consumed, so it never
        // reaches RecordPanel's filter.
        for (int i = 0; i < 3; ++i)
            if (watched == lblGameType[i]) {
                lblGameType_MouseMove(i);
                return true;
            }
        const std::vector<QWidget*> resets = hoverResets();
        // The other listed controls clear the previews but still pass the event on.
        if (std::find(resets.begin(), resets.end(), watched) != resets.end())
            ResetOptionsPreview();
    }
    return RecordPanel::eventFilter(watched, event);
}

} // namespace quilmar
