#pragma once

// Contact sheets of tile sheets as players see them: each sheet's 36 faces
// at a chosen size in colour, in grey of equal lightness, and as a
// deuteranope and a protanope see them (Machado, Oliveira and Fernandes
// 2009, full severity, in linear light). Rows and columns are numbered from
// 0, as faces are named in notes on the sets.

#include <QImage>
#include <QString>

namespace tilecheck
{

enum class View { Colour, Grey, Deuteranope, Protanope };

// One face (cell 0 to 35 of a sheet's 60 x 60 cells) at `size` pixels in a view.
QImage faceInView(const QImage& sheet, int cell, int size, View view);

// The four views of one sheet, titled.
QImage viewPanel(const QImage& sheet, const QString& title, int size);

} // namespace tilecheck
