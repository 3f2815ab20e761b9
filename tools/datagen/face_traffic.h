#pragma once

// The signs and the street things of the road (face_traffic.cpp), drawn in
// the 40 x 40 design box: each its own cut or silhouette, so that no two read
// as one sign with another small picture at play size.

#include <QPainter>
#include <QString>

namespace datagen::art
{

// Draws the road face of that name; false for a name it does not know.
bool drawRoadFace(QPainter& p, const QString& name);

} // namespace datagen::art
