#pragma once

// Whether a player tells a tile set's faces apart at a glance at play size,
// also one who sees colours poorly: the faces are compared on their lightness
// alone, each brought to one brightness and contrast, so two pictures that
// differ only in colour (or in colour and overall lightness) measure as the
// same; and on their outlines, so a set cannot be a few shapes in many
// colours. Like sheet_measures.h, it reads only a written sheet's pixels.

#include "sheet_measures.h"

#include <QRectF>
#include <QString>

#include <array>
#include <vector>

namespace datagen::art
{

// A face at play size: the face of a tile shown about 36 pixels wide.
constexpr int PlaySide = 32;
using PlayImage = std::array<float, PlaySide * PlaySide>;

struct PlayFace {
    // Lightness (CIE L*) less its mean, divided by its spread: the picture's
    // pattern of light and dark, whatever its colours.
    PlayImage tone{};
    // The share of each pixel that the picture covers: its filled outline.
    PlayImage outline{};
    // The tone on 8 x 8 blocks: a cheap lower bound of the tone distance.
    std::array<float, 64> coarse{};
};

PlayFace playFace(const SheetFaces& s, int cell);

// How far apart two faces' patterns of light and dark are: the mean
// difference of their normalised tones, in spreads (0 the same pattern),
// the closer of the two as drawn and of one mirrored.
double toneDistance(const PlayFace& a, const PlayFace& b);
// A lower bound of toneDistance from the coarse tones alone.
double coarseToneDistance(const PlayFace& a, const PlayFace& b);
// How much two outlines overlap (shared area over joint area, 0 to 1), the
// better of the two as drawn and of one mirrored: a bird facing left and one
// facing right have one outline to a player.
double outlineOverlap(const PlayFace& a, const PlayFace& b);

// Below this tone distance two faces differ only in colour or in faint
// detail: Italy and Nigeria measure 0.04, butterflies, birds and shoes of
// one outline in other colours 0.01 to 0.07, two pens 0.11, two portraits in
// equal frames 0.11; the closest pairs that read at a glance, the
// traditional set's characters (which differ in one numeral), 0.14 and more.
constexpr double LeastToneDistance = 0.13;
// Outlines that overlap this much are one outline at play size.
constexpr double SameOutlineOverlap = 0.88;
// Two faces whose outlines are one at play size are one drawing unless
// their patterns of light and dark differ by at least this much: a colour,
// stripes, spots or a small centre device inside one outline does not tell
// faces apart at a glance. Measured on the current sheets:
// plain and striped dinosaurs 0.20 to 0.27, Alchemy's triangles with and
// without a bar 0.18 to 0.21, Military Crests 2's medals of one ribbon 0.15
// to 0.27, Easter Eggs of one outline 0.19 to 0.28, two skylines 0.17, two
// white fronts with a small emblem 0.23, two envelopes 0.28 to 0.29; pairs
// of one outline that read apart: glasses and sunglasses 0.33 and 0.35, a
// round sign with a walker and one with a car 0.44 and 0.45. The measure
// does not see pairs told apart by a shade reversed or by a frame's other
// small picture (Crests' twins, Meso Deco's plaques, Portraits' frames: 0.3
// to 1.0), nor one T-shirt in two colours (0.58: its folds shade unlike).
constexpr double SameDrawingTone = 0.30;
// A face keeps at least this contrast (as for text) against its own block.
constexpr double LeastOutlineContrast = 3.0;
// Two sets may share at most this many faces (also recoloured).
constexpr int MostSharedFaces = 6;

struct FacePair {
    int a = 0, b = 0; // faces, 1 to 36
    double tone = 0;
    double outline = 0;
};

// Marks that tell faces of a set apart in a corner (the traditional set's
// figures): where they lie on the face, in fractions of its width and
// height, and the faces that carry them. Each must read apart from the
// others at play size.
struct IndexMarks {
    QRectF area;
    std::vector<int> faces;
};
// The marks of the set named `setName`: the traditional set's (Classic's)
// figures 1 to 9 on its characters, faces 19 to 27; none for other sets.
IndexMarks indexMarksOf(const QString& setName);
// Marks closer than this at play size blur into one blob: plain dark figures
// 7 to 12 pixels high measure 0.25 to 0.34 at their closest (6 and 8), the
// traditional set's outlined corner figures of 5 x 7 pixels 0.12 (6 and 8)
// to 0.16 (2 and 3).
constexpr double LeastMarkDistance = 0.24;

// Faces of a set that may share one drawing: the traditional set's suits,
// whose counts and characters are what tells them apart (the characters'
// figures are checked as index marks). Each group is a range of faces.
// Flags are all one outline, told apart by their crosses, stripes and
// emblems: their layouts are compared instead of their patterns (below),
// which differ little between many flags of unlike layouts (Argentina's and
// Greece's 0.19, Morocco's and Macao's 0.15).

struct SharedDrawings {
    std::vector<std::pair<int, int>> groups;  // first and last face
    double sameDrawingTone = SameDrawingTone; // 0: only copies are refused
    bool flags = false;                       // the faces are flags: their layouts are compared
    bool allows(int a, int b) const;
};

// A flag's layout: which parts of it are one colour, whatever the colours.
// The flag (the face's picture less its edge) on a grid of FlagColumns x
// FlagRows cells, each cell's colour in CIE L*a*b*.
constexpr int FlagColumns = 16;
constexpr int FlagRows = 11;
using FlagLayout = std::array<std::array<float, 3>, FlagColumns * FlagRows>;
FlagLayout flagLayout(const SheetFaces& s, int cell);
// How far apart two flags' layouts are: the share of pairs of cells that are
// one colour (closer than FlagSameColour) on one flag and not on the other
// (0 one layout in any colours). Colours do not enter, so the measure holds
// for players who see colours poorly. Measured: Ireland and Italy 0.02,
// Luxembourg and the Netherlands 0.03, Palestine and Sudan 0.05, Kenya and
// Malawi 0.10, Guinea and Italy 0.01, Russia and Sierra Leone 0.02;
// Gabon and Germany 0.067 and India and Iraq 0.068 (bands with and without
// a small device); Kenya and Malawi 0.10, Denmark and Norway 0.19 to 0.23
// and Austria and Lebanon 0.20, whose devices, crosses and bands differ in
// width, are not told from unlike layouts (Germany and Ghana 0.08, most
// pairs 0.2 to 0.5).
double flagLayoutDistance(const FlagLayout& a, const FlagLayout& b);
constexpr double FlagSameColour = 20; // CIE L*a*b* distance
// Two flags of a set whose layouts are closer than this share one layout.
constexpr double SameFlagLayout = 0.07;
SharedDrawings sharedDrawingsOf(const QString& setName);

struct SetCheck {
    std::vector<FacePair> closest; // the closest pairs by tone, closest first
    std::vector<FacePair> alike;   // pairs closer than LeastToneDistance
    // Pairs of one outline whose patterns differ by less than SameDrawingTone.
    std::vector<FacePair> oneDrawing;
    std::vector<FacePair> blurredMarks; // index marks closer than LeastMarkDistance
    // Faces (1 to 36) below LeastOutlineContrast against their block, with
    // the contrast in `tone`.
    std::vector<FacePair> faint;
    // Flags of one layout in other colours, the layout distance in `tone`.
    std::vector<FacePair> oneLayout;
    bool passes() const
    {
        return alike.empty() && oneDrawing.empty() && blurredMarks.empty() && faint.empty() && oneLayout.empty();
    }
    // One line for each failure.
    QStringList failures() const;
};

// The 36 faces of a sheet at play size, face 1 first.
std::vector<PlayFace> playFaces(const SheetFaces& s);

SetCheck checkSet(const SheetFaces& s, const IndexMarks& marks = {}, int closestCount = 5,
                  const SharedDrawings& shared = {});

// The faces of set `a` that are copies, also recoloured, of a face of set `b`.
int sharedFaces(const std::vector<PlayFace>& a, const std::vector<PlayFace>& b);

// The pairs of sets (indexes into `sets`) that share more than
// MostSharedFaces faces, with their counts.
struct SharedSets {
    int a = 0, b = 0, faces = 0;
};
std::vector<SharedSets> overSharedSets(const std::vector<std::vector<PlayFace>>& sets);

// The check of one sheet of the set `setName`, with its index marks and the
// faces that may share a drawing.
SetCheck checkNamedSet(const QString& setName, const SheetFaces& s, int closestCount = 0);

// Sets known to fail the check while they are being redrawn: their failures
// are printed but do not stop the build. Temporary; empty once the redrawn
// sets have landed.
bool knownToFail(const QString& setName);

// The generator's check of one written sheet of the set `setName` (`what`
// names the file in messages): prints each failure; false when the set fails
// and is not known to fail.
bool acceptSheet(const QString& what, const QString& setName, const SheetFaces& s);

// The same across the game's sets (`names` in the order of `sets`).
bool acceptSharing(const QStringList& names, const std::vector<std::vector<PlayFace>>& sets);

} // namespace datagen::art
