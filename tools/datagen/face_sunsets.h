#pragma once

// Evening scenes, "#dusk:N" in a theme: 36 places and things a player names
// at a glance against the setting sun (a sailboat on the sea, a windmill,
// the pyramids, a camel on the dunes, a city's towers, ...), each with its
// own figure, its own ground and its own place of the sun, so no two share
// an outline at play size.

#include <QPainter>

namespace datagen::art
{

// Draws scene n (1-36) in the 40 x 40 design box; false for a number
// outside that range, or when the scene's figure could not be drawn.
bool sunsetScene(QPainter& p, int n);

} // namespace datagen::art
