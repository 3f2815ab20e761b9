#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <utility>

namespace quilmar
{

// A picture button's face drawn in code: a bevelled stone plate with its
// caption in capitals, fitted to the size. The disabled face is the same
// plate greyed, for the button's disabled twin. Same pixels at every call;
// buttons of the same size, caption and look share one face.
QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled);
// The same face with its caption at `captionPixels` (a bold face of that
// pixel size), for buttons that stand in a row with one type size.
QPixmap drawButtonFace(QSize size, const QString& caption, bool disabled, int captionPixels);

// The caption size of a face (pixels): the largest at which the caption fits.
int buttonCaptionPixels(QSize size, const QString& caption);
// One type size for a row of buttons: the largest at which every caption
// fits its own face.
int buttonCaptionPixels(std::initializer_list<std::pair<QSize, QString>> faces);

} // namespace quilmar
