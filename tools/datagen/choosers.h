#pragma once

// The chooser sheets of the options panel: samples in 60 x 60 cells, twelve to
// a row, on black.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <vector>

namespace datagen::art
{

constexpr int ChooserCell = 60;
constexpr int ChooserColumns = 12;

// A sheet of `rows` x 12 cells on `ground`; samples beyond the grid are
// ignored and missing ones leave their cells bare. The tile-set pages stay
// see-through around the tiles, since a cell of them also serves as the
// sample tile laid on a background preview.
QImage chooserSheet(const std::vector<QImage>& samples, int rows, const QColor& ground = Qt::black);

// Writes the samples as chooser pages of `perPage` samples, `rows` rows each:
// "<game>/DATA/<prefix>" + the page number from 0 in three digits.
bool writeChooserPages(const QDir& game, const QString& prefix, const std::vector<QImage>& samples, int perPage,
                       int rows, const QColor& ground = Qt::black);

// The sample of a tile set: one face of its sheet in the normal look, a little
// smaller than the cell so the chooser's frame does not hide its edge.
QImage tileSetSample(const QImage& tileSheet, int face);

// The sample of a background: the picture scaled down to fill the cell,
// keeping its proportions, with a thin black gap around it.
QImage backgroundSample(const QImage& background);

} // namespace datagen::art
