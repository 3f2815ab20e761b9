#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quilmar
{

// The small design pictures that the game's panels share (scores, history,
// profile, the layout chooser, options), drawn in code the same way at every
// run: the option marks, the four layout-button pictures and the group
// buttons. Button faces with captions come from platform/button_art.h.

// The one look of a choice across the game's panels: a hollow dark well in
// a gold ring, off; the same well with a bright gold dot in it, on.
QPixmap drawRadioPicture(bool on, QSize size);
// The colours of the well and its ring, for pictures that draw an empty
// ring of their own where a mark lights.
inline const QColor RadioWellCentre(70, 60, 40);
inline const QColor RadioWellEdge(25, 20, 12);
inline const QColor RadioRim(200, 170, 90);

// imgOption(0) and imgOption(1): an option mark off and on, 14 x 13.
QPixmap drawOptionPicture(bool on);

// imgButScores(0 to 3): the layout-button pictures, 115 x 29, one tint per
// kind of group (small, medium, large, largest layouts).
QPixmap drawLayoutButtonPicture(int index);

// Cell `group` (0 to 9) of clpButGroupOn (lit) or clpButGroupOff: a 30 x 62
// group button with the group's number; `expansion` picks the sheet of the
// expansion-pack sets.
QPixmap drawGroupButton(int group, bool lit, bool expansion);

} // namespace quilmar
