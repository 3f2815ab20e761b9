/*
 * Builds the room view: a background picture (or a plain felt board when it cannot be loaded), the
 * tile widgets and the strip's controls. Each input handler forwards to RoomGame. render is the
 * game's change listener: it reloads the tile sheet when the game's sheet tag changes, then
 * applies tile and control state only where it differs from what is shown. Tile hit areas come
 * from the opaque pixels of each sheet cell, built on first use and dropped when a new sheet
 * loads. The destructor unhooks the listener.
 */
#include "client/rooms/ui/room_view.h"

#include "client/rooms/room_view_layout.h"
#include "client/rooms/ui/room_art.h"
#include "common/tile_looks.h"
#include "platform/drawn_font.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <vector>

namespace quilmar::online
{

namespace
{
constexpr int CaptionPixels = 17;
const QColor ScoreColour(251, 190, 110);
const QColor FreePairsColour(150, 230, 140);

QString roomBackgroundFile()
{
    return QStringLiteral("\\DATA\\000\\PAN2000");
}

// A plain felt board for a data folder without its background picture.
QPixmap plainBackground()
{
    // A green board the size of the view, with a dark brown strip from StripTop to the bottom.
    QPixmap picture(room_view::Width, room_view::Height);
    picture.fill(QColor(22, 70, 52));
    QPainter p(&picture);
    p.fillRect(0, room_view::StripTop, room_view::Width, room_view::Height - room_view::StripTop, QColor(40, 28, 18));
    return picture;
}
} // namespace

// Left and every button not listed, such as the extra side buttons, count as 1.
int roomMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 1;
    }
}

RoomTileWidget::RoomTileWidget(int index, QWidget* parent) : BoardTile(index, parent)
{
    setObjectName(QStringLiteral("imgTile(%1)").arg(index));
    setFixedSize(Size, Size);
    // A translucent background lets the tile's transparent margin show what lies beneath it.
    setAttribute(Qt::WA_TranslucentBackground);
}

// The pixmap is drawn unscaled at the top-left, the same way whether the tile is enabled or not.
void RoomTileWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, pixmap());
}

RoomControl::RoomControl(const char* name, QWidget* parent) : QLabel(parent)
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    // Mouse tracking reports moves with no button held, which the hover clearing needs.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setScaledContents(true);
}

void RoomControl::setCaption(const QString& caption)
{
    // Setting the same caption again causes no repaint.
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void RoomControl::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press stops it from reaching the room view, so a press on a control is not
    // also taken as a click on the background.
    event->accept();
    emit mouseDown(roomMouseButton(event->button()));
}

void RoomControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMove();
}

void RoomControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Without a caption, the control shows its pixmap stretched to its rectangle. With a caption,
    // only the text is drawn, first the shadow at (+1, +1) and then the text in its colour on top.
    if (caption_.isEmpty()) {
        // Pictures keep their own look when disabled (the tools have a grey face).
        if (!pixmap().isNull())
            p.drawPixmap(rect(), pixmap());
        return;
    }
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(shadowColour_);
    p.drawText(rect().translated(1, 1), Qt::AlignCenter, caption_);
    p.setPen(colour_);
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

RoomView::RoomView(RoomGame& game, ProgramFolder folder, RoomViewPictures pictures, QWidget* parent)
    : QWidget(parent), game_(game), folder_(std::move(folder)), pictures_(std::move(pictures)),
      clpTileSet_(TileSheetRows, TileSheetColumns)
{
    setObjectName(QStringLiteral("picQuilmar"));
    setFixedSize(room_view::Width, room_view::Height);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);

    // A failed load leaves a null image, and the plain board is drawn instead.
    const QImage picture = loadPicture(folder_.path(roomBackgroundFile()));
    if (picture.isNull())
        qWarning() << "room view: no background" << roomBackgroundFile() << "; drawing a plain one";
    background_ = picture.isNull() ? plainBackground() : QPixmap::fromImage(picture);

    // Element 0 is the Shuffle's scratch image: created like the others, never shown.
    for (int i = 0; i <= RoomBoardState::TileCount; ++i) {
        auto* tile = new RoomTileWidget(i, this);
        imgTile[static_cast<std::size_t>(i)] = tile;
        // Each tile reports its own index, which the game uses to find the tile.
        connect(tile, &RoomTileWidget::mouseDown, this, [this](int index) { game_.imgTile_MouseDown(index); });
        connect(tile, &RoomTileWidget::mouseMove, this, [this](int index) { game_.imgTile_MouseMove(index); });
        connect(tile, &RoomTileWidget::pointerLeft, this, [this](int index) { game_.imgTile_PointerLeft(index); });
    }

    namespace L = room_view;
    lblScore_Icon = addControl("lblScore_Icon", L::lblScore_Icon.x, L::lblScore_Icon.y, L::lblScore_Icon.width,
                               L::lblScore_Icon.height);
    lblScore_Quilmar = addControl("lblScore_Quilmar", L::lblScore_Quilmar.x, L::lblScore_Quilmar.y,
                                  L::lblScore_Quilmar.width, L::lblScore_Quilmar.height);
    lblFree_Pairs_Icon = addControl("lblFree_Pairs_Icon", L::lblFree_Pairs_Icon.x, L::lblFree_Pairs_Icon.y,
                                    L::lblFree_Pairs_Icon.width, L::lblFree_Pairs_Icon.height);
    lblFree_Pairs = addControl("lblFree_Pairs", L::lblFree_Pairs.x, L::lblFree_Pairs.y, L::lblFree_Pairs.width,
                               L::lblFree_Pairs.height);
    lblPair_it = addControl("lblPair_it", L::lblPair_it.x, L::lblPair_it.y, L::lblPair_it.width, L::lblPair_it.height);
    lblShuffle = addControl("lblShuffle", L::lblShuffle.x, L::lblShuffle.y, L::lblShuffle.width, L::lblShuffle.height);
    imgNew_End_Game = addControl("imgNew_End_Game", L::imgNew_End_Game.x, L::imgNew_End_Game.y,
                                 L::imgNew_End_Game.width, L::imgNew_End_Game.height);
    // Only the score and free-pairs labels carry captions. The other controls show pictures.
    for (RoomControl* caption : {lblScore_Quilmar, lblFree_Pairs})
        caption->setFont(drawnFont(CaptionPixels));
    lblScore_Quilmar->setCaptionColour(ScoreColour);
    lblFree_Pairs->setCaptionColour(FreePairsColour);

    // The labels: a right press describes; every one but Pair-it clears the hover.
    for (RoomControl* label : {lblScore_Icon, lblScore_Quilmar, lblFree_Pairs_Icon, lblFree_Pairs}) {
        connect(label, &RoomControl::mouseDown, this,
                [this, label](int button) { game_.roomLabel_MouseDown(label->objectName().toStdString(), button); });
    }
    for (RoomControl* control :
         {lblScore_Icon, lblScore_Quilmar, lblFree_Pairs_Icon, lblFree_Pairs, lblShuffle, imgNew_End_Game})
        connect(control, &RoomControl::mouseMove, this, [this] { game_.ClearHover(); });
    // Pair-it, Shuffle and the game button send their presses to handlers of their own, not to
    // roomLabel_MouseDown.
    connect(lblPair_it, &RoomControl::mouseDown, this, [this](int button) { game_.lblPair_it_MouseDown(button); });
    connect(lblShuffle, &RoomControl::mouseDown, this, [this](int button) { game_.lblShuffle_MouseDown(button); });
    connect(imgNew_End_Game, &RoomControl::mouseDown, this, [this](int button) { game_.NewOrEndGame(button); });

    // render is registered before the first render, so every later game change goes through it.
    game_.setChangeListener([this] { render(); });
    render();
}

RoomView::~RoomView()
{
    // The listener is cleared so the game cannot call render on a destroyed view.
    game_.setChangeListener(nullptr);
}

RoomControl* RoomView::addControl(const char* name, int x, int y, int width, int height)
{
    auto* control = new RoomControl(name, this);
    control->setGeometry(x, y, width, height);
    return control;
}

// The tag must parse as a room number from 1 to RoomCount, and the file must load with at least
// TileSheetColumns x TileSheetRows pixels. Otherwise the plain sheet is used.
void RoomView::loadSheet()
{
    const std::string& tag = game_.state().clpTileSetTag;
    bool ok = false;
    const int room = QString::fromStdString(tag).toInt(&ok);
    const QString file = dataFileName(QStringLiteral("001\\TS"), room);
    if (!ok || room < 1 || room > RoomCount || !clpTileSet_.load(folder_.path(file)) ||
        clpTileSet_.picture().width() < TileSheetColumns || clpTileSet_.picture().height() < TileSheetRows) {
        qWarning() << "room view: no tile sheet for room" << QString::fromStdString(tag) << "; drawing plain tiles";
        clpTileSet_.setPicture(drawPlainRoomTileSheet());
    }
    // The tag is recorded even after a fallback, so render does not try the same missing sheet
    // again on every change.
    loadedSheetTag_ = tag;
    // Masks from the old sheet no longer fit and are cleared, one empty slot per cell.
    cellMasks_.assign(static_cast<std::size_t>(TileSheetRows * TileSheetColumns), std::nullopt);
    // Resetting to -2 makes the next renderTiles set the new sheet's picture and mask on every
    // tile whose cell is not -2.
    for (Shown& shown : shown_)
        shown.cell = -2;
}

const QRegion& RoomView::cellMask(int cell)
{
    static const QRegion whole(0, 0, RoomTileWidget::Size, RoomTileWidget::Size);
    // Cells outside the sheet, a negative one for example, take the whole square as their hit
    // area.
    if (cell < 0 || cell >= static_cast<int>(cellMasks_.size()))
        return whole;
    std::optional<QRegion>& mask = cellMasks_[static_cast<std::size_t>(cell)];
    if (!mask) {
        const QPixmap picture = clpTileSet_.cell(cell);
        // A picture with no alpha channel, or a null mask, also gives the whole square.
        const QBitmap opaque = picture.hasAlphaChannel() ? picture.mask() : QBitmap();
        mask = opaque.isNull() ? whole : QRegion(opaque);
    }
    // The reference stays valid until loadSheet reassigns cellMasks_.
    return *mask;
}

void RoomView::render()
{
    // The sheet is swapped first, so renderTiles reads cells and masks from the current sheet.
    if (game_.state().clpTileSetTag != loadedSheetTag_)
        loadSheet();
    renderTiles();
    renderControls();
}

void RoomView::renderTiles()
{
    const RoomBoardState& s = game_.state();
    std::vector<int> moved;
    for (int i = 1; i <= RoomBoardState::TileCount; ++i) {
        const RoomTileImage& tile = s.tile(i);
        RoomTileWidget& widget = *imgTile[static_cast<std::size_t>(i)];
        Shown& shown = shown_[static_cast<std::size_t>(i)];
        // Fractional places round to the nearest pixel.
        const QPoint place(qRound(tile.Left), qRound(tile.Top));
        // Each property is set only when it differs from the Shown record, and the record is
        // updated right after.
        if (place != shown.place) {
            widget.move(place);
            shown.place = place;
        }
        if (tile.PictureCell != shown.cell) {
            // Picture and mask change together, so the hit area always matches the picture shown.
            widget.setPixmap(clpTileSet_.cell(tile.PictureCell));
            widget.setMask(cellMask(tile.PictureCell));
            shown.cell = tile.PictureCell;
        }
        if (tile.Enabled != shown.enabled) {
            widget.setEnabled(tile.Enabled);
            shown.enabled = tile.Enabled;
        }
        // Tiles whose ZOrder changed are collected, then raised after the loop in order.
        if (tile.ZOrder != shown.zOrder) {
            moved.push_back(i);
            shown.zOrder = tile.ZOrder;
        }
        if (tile.Visible != shown.visible) {
            widget.setVisible(tile.Visible);
            shown.visible = tile.Visible;
        }
    }
    // Tiles brought to the front go on top in the order the deal brought them.
    std::sort(moved.begin(), moved.end(), [&](int a, int b) { return s.tile(a).ZOrder < s.tile(b).ZOrder; });
    for (int i : moved)
        imgTile[static_cast<std::size_t>(i)]->raise();
}

void RoomView::renderControls()
{
    const RoomBoardState& s = game_.state();
    // setCaption skips the repaint when the text is unchanged.
    lblScore_Quilmar->setCaption(QString::fromStdString(s.lblScore_Quilmar));
    lblFree_Pairs->setCaption(QString::fromStdString(s.lblFree_Pairs));
    const bool endGame = s.imgNew_End_Game == GameButtonPicture::EndGame;
    // endGameShown_ starts true. The null-pixmap check is what sets the first picture when the
    // game starts out in the End Game state.
    if (endGame != endGameShown_ || imgNew_End_Game->pixmap().isNull()) {
        imgNew_End_Game->setPixmap(endGame ? pictures_.imgEnd_Game : pictures_.imgNew_Game);
        endGameShown_ = endGame;
    }
    // toolsEnabledShown_ starts false. The null check draws the faces on the first call even when
    // the board starts out disabled.
    if (s.BoardEnabled != toolsEnabledShown_ || lblPair_it->pixmap().isNull()) {
        // Faces are redrawn greyed while the board is disabled. Disabling the controls then stops
        // them taking presses.
        lblPair_it->setPixmap(drawToolFace(lblPair_it->size(), "Pair-it", !s.BoardEnabled));
        lblShuffle->setPixmap(drawToolFace(lblShuffle->size(), "Shuffle", !s.BoardEnabled));
        lblPair_it->setEnabled(s.BoardEnabled);
        lblShuffle->setEnabled(s.BoardEnabled);
        toolsEnabledShown_ = s.BoardEnabled;
    }
}

void RoomView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

void RoomView::mousePressEvent(QMouseEvent* event)
{
    // The press is only noted here. A click is decided on release.
    backgroundClick_.press(*event);
    event->accept();
}

void RoomView::mouseReleaseEvent(QMouseEvent* event)
{
    // picQuilmar_Click runs only when backgroundClick_ reports a click for this release within the
    // view's rectangle.
    if (backgroundClick_.release(*event, rect()))
        game_.picQuilmar_Click();
    event->accept();
}

void RoomView::mouseMoveEvent(QMouseEvent* event)
{
    // Any pointer move over the bare background clears the game's hover.
    game_.ClearHover();
    event->accept();
}

} // namespace quilmar::online
