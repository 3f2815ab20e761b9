#pragma once

// The room view picQuilmar (792 x 602): the room's background, the 288 tile
// images over the board area and, in the strip below it, the New/End Game
// button, the two tools and the score and free-pair labels. The lobby puts
// its room labels (room number, level name, experience, clock, the way back
// to the lobby) into this widget at the places room_view_layout.h keeps for
// them. Every handler calls the room game's rules; the view then mirrors the
// board state onto its widgets (only what changed).

#include "client/rooms/room_game.h"
#include "platform/board_tile.h"
#include "platform/left_click.h"
#include "platform/picture_sheet.h"
#include "platform/program_folder.h"

#include <QLabel>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quilmar::online
{

// The mouse button as the room game numbers it: 1 left, 2 right, 4 middle.
int roomMouseButton(Qt::MouseButton button);

// One element of imgTile(0..288): a 60 x 60 picture that reports a press
// (any button), the pointer moving over it and the pointer leaving it, with
// its index (BoardTile). A hidden or disabled image takes no press or move.
// Only its picture's opaque pixels take the pointer: a tile's transparent
// margin lets it through to the tile beneath.
class RoomTileWidget : public BoardTile
{
    Q_OBJECT
  public:
    static constexpr int Size = 60;
    RoomTileWidget(int index, QWidget* parent);

  protected:
    // A disabled tile looks as it did: it only takes no input.
    void paintEvent(QPaintEvent* event) override;
};

// A room control that reports presses with their button and the pointer
// moving over it: a caption-less label over a picture of the background, a
// shadow label (its caption drawn in its colour over a black copy one pixel
// right and down, as plain text), a tool or the game button (a picture).
class RoomControl : public QLabel
{
    Q_OBJECT
  public:
    RoomControl(const char* name, QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setCaptionColour(const QColor& colour) { colour_ = colour; }
    // The colour of the caption's shadow copy, one pixel right and down
    // (black unless set).
    void setShadowColour(const QColor& colour) { shadowColour_ = colour; }

  signals:
    void mouseDown(int button);
    void mouseMove();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor colour_;
    QColor shadowColour_{Qt::black};
};

// The pictures the room view takes from the client's picture store.
struct RoomViewPictures {
    QPixmap imgNew_Game;
    QPixmap imgEnd_Game;
};

class RoomView : public QWidget
{
    Q_OBJECT
  public:
    RoomView(RoomGame& game, ProgramFolder folder, RoomViewPictures pictures, QWidget* parent = nullptr);
    ~RoomView() override;

    RoomGame& game() { return game_; }

    // Mirrors the board state onto the widgets; the game calls it after
    // every change.
    void render();

    // The room's tile sheet ("\DATA\001\TS" + the room in four digits); a
    // missing one is drawn as plain numbered tiles.
    const PictureSheet& clpTileSet() const { return clpTileSet_; }

    std::array<RoomTileWidget*, RoomBoardState::TileCount + 1> imgTile{};
    RoomControl* imgNew_End_Game = nullptr;
    RoomControl* lblPair_it = nullptr;
    RoomControl* lblShuffle = nullptr;
    RoomControl* lblScore_Quilmar = nullptr;
    RoomControl* lblScore_Icon = nullptr;
    RoomControl* lblFree_Pairs = nullptr;
    RoomControl* lblFree_Pairs_Icon = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // What a tile widget shows now, to touch only what changed.
    struct Shown {
        bool visible = false;
        bool enabled = true;
        int cell = -2;
        QPoint place{-10000, -10000};
        int zOrder = -1;
    };

    RoomControl* addControl(const char* name, int x, int y, int width, int height);
    void loadSheet();
    // The opaque pixels of a sheet cell, made once per sheet.
    const QRegion& cellMask(int cell);
    void renderTiles();
    void renderControls();

    RoomGame& game_;
    ProgramFolder folder_;
    RoomViewPictures pictures_;
    QPixmap background_;
    PictureSheet clpTileSet_;
    std::vector<std::optional<QRegion>> cellMasks_;
    std::string loadedSheetTag_;
    std::array<Shown, RoomBoardState::TileCount + 1> shown_{};
    bool toolsEnabledShown_ = false;
    bool endGameShown_ = true;
    LeftClick backgroundClick_; // the board picture's Click
};

} // namespace quilmar::online
