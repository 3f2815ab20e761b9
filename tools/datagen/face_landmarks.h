#pragma once

// Buildings of our own drawing, "#landmark:NAME" in a theme: the famous
// buildings of history the emoji font lacks (pyramids, towers, temples,
// bridges, mills) and buildings of every day (an igloo, a barn, a stepped
// tower, a water tower, a greenhouse, a tree house). Each is its own
// silhouette, so no two read alike at play size.

#include <QPainter>
#include <QString>

namespace datagen::art
{

// Draws the named building in the 40 x 40 design box; false for a name it
// does not know.
bool drawLandmark(QPainter& p, const QString& name);

} // namespace datagen::art
