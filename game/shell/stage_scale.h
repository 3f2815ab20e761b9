#pragma once

#include <QSize>

namespace quilmar
{

// The game draws one fixed 1024 x 768 stage. Qt enlarges it by the screen's
// scale factor; rounded down to a whole number (Floor), a desktop at 125 % or
// 150 % keeps the stage at its own pixels, and its text scaling shows as
// logical dots per inch of 120 or 144 instead. A whole factor of 2 or more
// can still be too big for the screen (2560 x 1440 at 200 %); then the stage
// gets the largest whole factor that fits, at least 1.
//
// stageScaleFactor: the factor, to be handed to Qt as QT_SCALE_FACTOR, that
// multiplies the screen's rounded factor `screenFactor` so the stage fits on
// a screen of `devicePixels`: 1 when it fits already. A screen smaller than
// the stage itself gets the stage at factor 1, as near to whole as it can be.
double stageScaleFactor(QSize devicePixels, double screenFactor, QSize stage = QSize(1024, 768));

} // namespace quilmar
