#pragma once

#include <QColor>
#include <QFont>

class QLabel;

namespace quilmar
{

// The writing of the program's panels, in one place so every panel builds its
// captions the same way.

// The "Cartoon" face at `points` (fractional sizes such as 14.25 kept).
QFont cartoon(qreal points);

// Bold "Verdana" at `points`, the face of small notes and lists.
QFont verdanaBold(qreal points);

// The bold face of writing drawn into pictures made in code is drawnFont
// (platform/drawn_font.h).

// Sets the colour a label writes its text in, through its palette, leaving
// the rest of the palette as it was.
void setTextColour(QLabel* label, const QColor& colour);

} // namespace quilmar
