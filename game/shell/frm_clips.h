#pragma once

#include "platform/picture_sheet.h"

#include <QPixmap>

#include <array>

namespace quilmar
{

// frmClips: the store of picture sheets and small pictures that the main
// window copies from. It is never shown, so it is a plain object rather than a
// window. The tile sheet is loaded from the data folder; every other picture
// is drawn in code when the store is made.
class FrmClips
{
  public:
    FrmClips();

    PictureSheet clpTileSet{9, 12};       // the 108 tile cells
    PictureSheet clpDigits{1, 11};        // LED: cell 0 blank, d + 1 digit d
    PictureSheet clpBlueDigitsA{10, 1};   // 17 x 24
    PictureSheet clpBlueDigitsB{10, 1};   // 15 x 24
    PictureSheet clpNotes{13, 1};         // 115 x 48 notes
    std::array<QPixmap, 2> imgGreenLight; // (0) unlit, (1) lit
};

} // namespace quilmar
