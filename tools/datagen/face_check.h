#pragma once

// Whether a player tells a tile set's faces apart at a glance at play size,
// also one who sees colours poorly: the faces are compared on their lightness
// alone, each brought to one brightness and contrast, so two pictures that
// differ only in colour (or in colour and overall lightness) measure as the
// same; on their outlines, so a set cannot be a few shapes in many colours;
// and on their structure blurred to what a glance takes in, whatever its
// polarity, so a small device or a reversed shade does not make a drawing
// another. Like sheet_measures.h, it reads a written sheet's pixels; the
// named check adds one rule on the set's own face tokens (faces composed on
// one frame), which the pixels do not hold.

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
    // Where the picture has structure at a glance, whatever its polarity:
    // the size of its light and dark changes in two bands of scale (from
    // about 2 to 4 and 4 to 8 play pixels), each band summing to 1.
    std::array<PlayImage, 2> glance{};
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
// How far apart two faces are at a glance: the share of their structure
// maps (PlayFace::glance) that differ, 0 to 1, the closer of the two as
// drawn and of one mirrored. A shade reversed does not count (a dark plate
// with a light figure and a light plate with the same figure in dark are
// one picture), nor do colours; detail finer than the bands hardly counts.
double glanceDistance(const PlayFace& a, const PlayFace& b);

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
// faces apart at a glance. Measured on the sheets before the faces were
// redrawn: plain and striped dinosaurs 0.20 to 0.27, Alchemy's triangles
// with and without a bar 0.18 to 0.21, Military Crests 2's medals of one
// ribbon 0.15 to 0.27, Easter Eggs of one outline 0.19 to 0.28, two
// skylines 0.17, two white fronts with a small emblem 0.23, two envelopes
// 0.28 to 0.29; pairs of one outline that read apart: glasses and
// sunglasses 0.35, a round sign with a walker and one with a car 0.43 and
// 0.45. A shade reversed or another small picture in one frame moves the
// pattern far (0.3 to 1.0): the glance distance below catches those.
constexpr double SameDrawingTone = 0.30;
// Two faces of nearly one outline are one drawing at a glance when their
// glance distance is below SameAtAGlance: what sets them apart is a shade,
// a colour or a small device, not their structure. Measured on the sheets
// before the redraw (named by the review as one drawing): Military Crests
// 2's medals of one ribbon and metal, disc against gear and star against
// heart, 0.08 to 0.14 (four of eighteen 0.144 to 0.153, or outlines below
// GlanceOutlineOverlap); Military Crests 3's shoulder boards and chevrons
// with and without a small device 0.10 to 0.14, Military Crests 5's
// wreaths round another device 0.11 to 0.14, the hotel and the love hotel
// 0.133, the exit and extinguisher signs 0.140 and 0.146, envelopes with
// and without a heart 0.141 and 0.151; on the sheets as they were when
// this check came: clouds with rain and with a storm 0.122, a fir with and
// without baubles 0.136 to 0.143. Pairs first taken to read apart: a car
// and an SUV 0.149, a wheel and a globe 0.156, Santa and Mrs Claus 0.162, a
// round sign with a walker and one with a car 0.163 and 0.169, glasses and
// sunglasses 0.209, most pairs of one outline 0.18 and more (a hammer and a
// pick, 0.145, are of other outlines: 0.77).
// Not told apart by the measure (0.14 to 0.31 against the pairs that read
// apart): one frame or plate with a shade reversed and another figure or
// face inside (the Crests' twins, the Portraits' frame twins, Meso Deco's
// carved plaques); the set's face tokens hold those (sharedFrames in
// tile_themes.h). Nor one emoji drawn twice in other colours with other
// shading (a green and a red apple, 0.175), nor two fronts with another
// emblem of unlike colour (the post office and the school, 0.205).
// Looked at again by two players at 40 px in colour, grey and two
// colour-blind views, a car and an SUV (0.150, outline 0.90) are one
// drawing too, so the gate is 0.160: the wheel and the globe (0.156) and the
// hammer and the pick (0.145, now within GlanceOutlineOverlap) come under it
// as well and are looked at by eye. Santa and Mrs Claus (0.162, 0.91), also
// named one drawing, measure as the round signs with a walker and with a
// car that read apart (0.163 and 0.169; drawn here 0.164): no gate parts
// them.
constexpr double SameAtAGlance = 0.160;
// The at-a-glance rule looks at pairs whose outlines overlap this much.
// Pairs the players named as one drawing at a glance mostly overlap 0.70 to
// 0.80, the gate was 0.80. Measured on every sheet (54,810 pairs of 76 sets
// and rooms, flags and the traditional set left out) with the named pairs
// (73): lowered to 0.65 with SameAtAGlance at 0.160 the rule takes 20
// pairs before the set's other rules (8 before), and 0.50 or 0.70 the same
// 20; on the sheets it refuses three more pairs than before.
// The named pairs mostly measure far from one drawing: glance 0.15 to 0.45
// (median 0.28, against 0.32 for all pairs), outline 0.26 to 1.00, and on
// the pictures blurred to a glance (a Gaussian of two play pixels) 2.7 to
// 31 in CIE L*a*b* in the closest of colour and two colour-blind views
// (median 11, against 14 for all pairs). No gate on these measures tells
// them from pairs that read apart: catching half of them flags about 5,000
// pairs, one in ten. Caught: a car and an SUV. What
// they share is what they are (two bells, two microphones, two fists),
// which the pixels do not say: those pairs are looked at by eye, sheet by
// sheet, every time a set changes.
constexpr double GlanceOutlineOverlap = 0.65;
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

// A flag's layout: which of its fields are one colour, whatever the colours,
// devices, thin borders and proportions left out. The flag (the face's
// picture less its edge) is laid flat, each column from its own top to its
// own bottom, as the emoji font draws flags waving, and resampled to
// FlagSampleWidth x FlagSampleHeight in CIE L*a*b*. Its rows are cut into
// bands of rows alike (their mean colour distance below FlagBandColour), a
// band of at most FlagThinBand of the height (a border line between two
// fields) is given to its neighbour; each band's columns are cut the same way; and
// every field is taken at its dominant colour (the one most of it is close
// to), so a border or a device that covers less than half of its field (Kenya's shield, Lebanon's cedar, Ghana's star)
// drops out. The fields, each made as large as the others, fill a grid of
// FlagGrid x FlagGrid cells: Austria's bands of a third and Lebanon's of a
// quarter give one grid.
constexpr int FlagSampleWidth = 48;
constexpr int FlagSampleHeight = 32;
constexpr double FlagBandColour = 25; // CIE L*a*b* distance
constexpr double FlagThinBand = 0.1;  // of the flag's height or width
constexpr int FlagGrid = 12;
using FlagLayout = std::array<std::array<float, 3>, FlagGrid * FlagGrid>;
FlagLayout flagLayout(const SheetFaces& s, int cell);
// How far apart two flags' layouts are: the share of pairs of cells that are
// one colour (closer than FlagSameColour) on one flag and not on the other
// (0 one layout in any colours). Colours do not enter, so the measure holds
// for players who see colours poorly. Measured over 254 flags the emoji
// font draws: Ireland and Italy, Palestine and Sudan, Luxembourg and the
// Netherlands, Austria and Lebanon, Denmark and Norway, Kenya and Malawi 0
// (one layout), as are the other tricolours of one direction, the plain
// fields with a small device; Serbia and Slovakia 0.025, Bangladesh and
// Japan 0.050. Not caught: crosses with a bordered cross against plain ones
// when the border sets a field of its own (Denmark and Iceland 0.149, the
// Faroes and Sweden 0.348), and the blue ensigns, whose badges differ
// (the grey check catches those that look alike).
double flagLayoutDistance(const FlagLayout& a, const FlagLayout& b);
constexpr double FlagSameColour = 20; // CIE L*a*b* distance
// Two flags of a set whose layouts are closer than this share one layout.
constexpr double SameFlagLayout = 0.053;
// How far apart two flags are in lightness field by field: the mean
// difference of their layouts' cells in CIE L*, the closest of the one as
// drawn and mirrored across, down and both ways (a flag seen from its back
// or hung upside down is the same pattern to a glance).
double flagLightnessDistance(const FlagLayout& a, const FlagLayout& b);
// Two flags of one layout may share a set only when their fields differ in
// lightness at a glance, LeastFlagLightness or more, so that no two are told
// apart by hue alone. Measured on the emoji font's flags: Chad and Romania
// 2.2, Austria and Lebanon 2.5, Guinea and Mali 3.9 (mirrored; 10.6 as
// drawn), Palestine and Sudan 4.1 (mirrored; 26.7 as drawn), Russia and
// Slovenia 4.1, Indonesia and Monaco 5.5, Ireland and Italy 7.8, Senegal
// and Mali 7.9, Kenya and Malawi 9.4, France and Italy 9.4, Luxembourg and
// the Netherlands 15.0; Bolivia and Lithuania 23.0, Estonia and Germany
// 37.3, Germany and Hungary 40.5. Lightness does not separate Denmark and
// Norway (34.7: a white cross against a dark one with a white border), so
// crosses (flagHasCross) keep the plain rule: two crossed flags of one
// layout never share a set.
constexpr double LeastFlagLightness = 20;
// Whether a flag's layout is crossed by one colour from edge to edge both
// across and down, that colour in none of its corners: a cross (Denmark's,
// England's, Georgia's), not a field round a device.
bool flagHasCross(const FlagLayout& a);
// Whether two flags of a set are one layout to a player: their layouts are
// closer than SameFlagLayout and either one has a cross or their lightness
// distance is below LeastFlagLightness.
bool oneFlagLayout(const FlagLayout& a, const FlagLayout& b);
// The layout above is taken from the flag at full size, fields and all: a
// device, an emblem or another count of stripes that nobody sees at play
// size moves it far (the United States' and Liberia's 0.40, the Philippines'
// and Sint Maarten's 0.49), so the lightness rule never looks at such
// pairs. A flag is also judged as a glance takes it in at play size.
struct PlayFlag {
    // Where the flag's colour changes (CIE L*a*b* distance), in the glance's
    // two bands (PlayFace::glance), each summing to 1: its layout whatever
    // its colours, blurred as at play size.
    std::array<PlayImage, 2> layout{};
    // Its lightness (CIE L*) blurred by one play pixel.
    PlayImage lightness{};
};
PlayFlag playFlag(const SheetFaces& s, int cell);
// The share of the two flags' layout maps that differ (0 to 1), and the
// mean difference of their lightness in L*, each the closest of the second
// as drawn and turned over across, down or both.
double flagGlanceLayoutDistance(const PlayFlag& a, const PlayFlag& b);
double flagGlanceLightnessDistance(const PlayFlag& a, const PlayFlag& b);
// Two flags are one flag at a glance when their layouts at play size are
// closer than SameFlagAtAGlance and their lightness closer than
// LeastFlagLightnessAtAGlance: the fields are where they are on both, and
// only hue tells them apart. Measured on the eight flag sheets as players
// named their pairs (5,040 pairs; layouts 0.110 at the first percentile,
// 0.199 at the median): the United States and Liberia 0.088 and 2.3, the
// Philippines and Sint Maarten 0.088 and 7.0, Peru and Romania 0.083 and
// 5.8, Oman and Russia 0.092 and 4.2, Guatemala and Ireland 0.083 and 2.5,
// Laos and Maldives 0.091 and 5.4, Suriname and Thailand 0.094 and 5.2; 12
// pairs in all, each one flag at 40 px. Germany and Hungary, Japan and
// Bangladesh pass. Not caught, and replaced by eye: the United States and
// Malaysia (0.189, 5.9), Liberia and Malaysia (0.172, 6.3), Switzerland and Denmark (0.200, 12.0), South Africa
// and Vanuatu (0.169, 8.1), Nigeria and Norfolk Island (0.122, 3.8), Namibia
// and the Marshall Islands (0.159, 6.5); a gate that took them flags 1,803
// of the 5,040 pairs (Nigeria's and Norfolk's alone, 0.125 and 4, would
// take 11).
constexpr double SameFlagAtAGlance = 0.10;
constexpr double LeastFlagLightnessAtAGlance = 7.5;
bool oneFlagAtAGlance(const PlayFlag& a, const PlayFlag& b);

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
    // Pairs of nearly one outline closer than SameAtAGlance, the glance
    // distance in `tone`.
    std::vector<FacePair> sameAtAGlance;
    // Faces composed on one frame (sharedFrames), by the set's tokens.
    std::vector<FacePair> oneFrame;
    // Flags of one layout (oneFlagLayout) in other colours, the layout
    // distance in `tone` and the lightness distance in `outline`.
    std::vector<FacePair> oneLayout;
    // Other flags that are one flag at a glance (oneFlagAtAGlance), the
    // layout distance at play size in `tone` and the lightness distance in
    // `outline`.
    std::vector<FacePair> oneFlagAtAGlance;
    bool passes() const
    {
        return alike.empty() && oneDrawing.empty() && sameAtAGlance.empty() && oneFrame.empty() &&
               blurredMarks.empty() && faint.empty() && oneLayout.empty() && oneFlagAtAGlance.empty();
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

// The check of one sheet of the set `setName`, with its index marks, the
// faces that may share a drawing, and the set's faces composed on one frame
// (by the theme table's tokens).
SetCheck checkNamedSet(const QString& setName, const SheetFaces& s, int closestCount = 0);

// Whether the country run `setName` keeps the flags `a` and `b` (English
// names) though they share a layout, its letters offering no other flags
// (the list and why in face_check.cpp).
bool keptForWantOfLayouts(const QString& setName, const QString& a, const QString& b);

// The generator's check of one written sheet of the set `setName` (`what`
// names the file in messages): prints each failure; false when the set fails.
bool acceptSheet(const QString& what, const QString& setName, const SheetFaces& s);

// The same across the game's sets (`names` in the order of `sets`).
bool acceptSharing(const QStringList& names, const std::vector<std::vector<PlayFace>>& sets);

} // namespace datagen::art
