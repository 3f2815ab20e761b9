#pragma once

// The room view's small pictures, drawn in code: the New Game and End Game
// faces of the game button (imgNew_Game, imgEnd_Game of the client's picture
// store), the faces of the two tools, and plain numbered tiles for a room
// whose tile sheet is missing. Same pixels at every call.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace quilmar::online
{

QPixmap drawNewGamePicture();
QPixmap drawEndGamePicture();
// A tool's face ("Pair-it", "Shuffle") at `size`, greyed while the board is
// disabled. The tools and the game button write in one type size.
QPixmap drawToolFace(QSize size, const char* caption, bool disabled);
// A 12 x 9 sheet of 60 x 60 cells: faces 1-36 as numbered plates in the
// normal, hovered and selected looks.
QImage drawPlainRoomTileSheet();

} // namespace quilmar::online
