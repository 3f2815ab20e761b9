#pragma once

#include <QImage>
#include <QSize>

namespace quilmar::window_art
{

// What the board shows when its pictures are missing or unreadable, so a
// damaged data folder still plays.

// A tile sheet of 9 rows of 12 cells of 50 x 54 in the usual order (faces
// 1 to 36 normal, hovered, selected): plain tiles with the face number, or
// with the Wisdom letter of the face when `letters` is set. The three looks
// differ in colour at a glance: ivory, yellow with an orange rim, blue.
QImage plainTileSheet(bool letters);

// A plain board of the given size: dark green cloth shading to black.
QImage plainBoard(QSize size);

} // namespace quilmar::window_art
