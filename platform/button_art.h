#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quilmar
{

// A picture button's face drawn in code: a bevelled stone plate with its
// caption in capitals, fitted to the size. The disabled face is the same
// plate greyed, for the button's disabled twin. Same pixels at every call;
// buttons of the same size, caption and look share one face.
QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled);

} // namespace quilmar
