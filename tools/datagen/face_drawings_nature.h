#pragma once

// Drawings of our own for the sets of living things and what goes with them,
// "#nature:NAME[:VARIANT]" in a theme: butterflies and moths of five
// outlines and the scenes they appear in, a caterpillar, a chrysalis, the
// flowers butterflies visit, a net; dragonflies and other small creatures;
// fish of many outlines; birds in flight, a nest box; shoes of many kinds.
// The families kept in files of their own are looked up here too
// (face_nature_kit.h): dinosaurs, insects, fish and sea creatures, dogs,
// space and Easter. Each drawing has its own outline; no drawing of a set
// is another's in other colours.

#include <QPainter>
#include <QString>

namespace datagen::art
{

// Draws the named drawing in the 40 x 40 design box; false for a name it
// does not know.
bool drawNatureFace(QPainter& p, const QString& name, int variant);

} // namespace datagen::art
