#pragma once

// Drawings of our own for the sets of living things and what goes with them,
// "#nature:NAME:VARIANT" in a theme: butterflies and moths of six outlines,
// caterpillars, a chrysalis, the flowers butterflies visit, a net; dragonflies
// and other small creatures; fish of many outlines; birds in flight, a nest
// box; shoes of many kinds. Each drawing has its own outline, and its
// variants differ in pattern, not only in colour.

#include <QPainter>
#include <QString>

namespace datagen::art
{

// Draws the named drawing in the 40 x 40 design box; false for a name it
// does not know.
bool drawNatureFace(QPainter& p, const QString& name, int variant);

} // namespace datagen::art
