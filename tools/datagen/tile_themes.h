#pragma once

// The tile-set themes: for a tile-set name, the 36 faces that fit it and the
// material of its blocks. One table serves the game's 72 built-in tile sets
// and the online client's room tile sets, which share their names.
//
// A face is a token: an emoji (one character or sequence) drawn in colour
// from the emoji font, or a drawing of our own, "#kind:argument:...", where
// the font has nothing that fits (see face_drawings.h).

#include "tile_block.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace datagen::art
{

constexpr int FaceCount = 36;

struct TileTheme {
    QString name;
    TileBody body;
    QStringList faces; // FaceCount tokens, face 1 first
};

// The themes of every name in the table, in the game's order of its
// built-in sets, then the names only the online client uses.
const std::vector<TileTheme>& tileThemes();

// The theme of a name (case and spaces ignored); nullptr for a name the
// table does not hold.
const TileTheme* findTileTheme(const QString& name);

// The faces (1 to 36, in pairs) of a face list that are composed on one
// frame: two picture frames of one cut (#framed), two carved plaques of one
// outline (#carved) or two stamps of one shape, whatever their colours and
// the pictures inside; and two plates of one shape (#plaque) in other or reversed colours. A player takes such faces
// for one drawing, the frame being what shows at a glance; the picture
// inside is small enough that a reversed shade or another figure hides in it.
std::vector<std::pair<int, int>> sharedFrames(const QStringList& faces);

// Whether a face token writes a letter, a digit or a sign (#text, #zero).
// Such faces are read, not glanced at: a bar that turns an E into an F is
// the whole of what a reader sees, so the at-a-glance rule leaves pairs of
// them to the grey-tone rule.
bool writtenSign(const QString& token);

// The English names of the countries and territories whose flags country-flag
// set `run` shows (0 "Country Flags (A-C)" to 5 "Country Flags (S-Z)"), face 1
// first.
QStringList countryFlagNames(int run);

// The names of the game's 72 built-in tile sets, tile set 1 first.
const QStringList& builtInTileSetNames();
// The tile-set names of the online client's 24 rooms, room 1 first.
const QStringList& roomTileSetNames();

} // namespace datagen::art
