#pragma once

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace quilmar::options_art
{

// The options panel's small design pictures, drawn in code the same way at
// every run. The option marks themselves are the record panels' imgOption.

// imgOptGame(0) and (1): the game-type radio off and on, 11 x 11, in the
// look of every other choice of the game (a smaller imgOption).
QPixmap gameRadio(bool on);

// imgGameDesc(0..2): the description strip of Finesse, Agility and Wisdom,
// 752 x 37.
QPixmap gameDescription(int index);

// The sentence of game type `index` (0 to 2) and how the strip writes it: the
// font and its one or two lines, each inside gameDescriptionTextBox().
QString gameDescriptionText(int index);
struct DescriptionLayout {
    QFont font;
    QStringList lines;
};
DescriptionLayout gameDescriptionLayout(int index);
QRectF gameDescriptionTextBox();

// imgWisdomTile: the Wisdom sample tile, 60 x 60.
QPixmap wisdomTile();

// picWisdomSample: covers the tile-set sheet while Wisdom is chosen, 720 x 120.
QPixmap wisdomSample();

// picSample1, picSample2, picSample3: the 724 x 30 strips laid over the
// tile-set option row (background preview), the background option row
// (tile-set preview) and the tile-set option row (Wisdom).
QPixmap sampleStrip(int index);

// picTileSetPage: the 117 x 23 page strip with its two arrows.
QPixmap pageStrip();

} // namespace quilmar::options_art
