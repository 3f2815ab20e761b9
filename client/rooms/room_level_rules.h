#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quilmar
{

// The room layout file "\DATA\001\LYD": 3000 levels one after the other, each
// 288 slots of three bytes x, y, z (x = 0: the slot holds no tile).
inline constexpr int RoomLevelCount = 3000;
inline constexpr int RoomLevelSlots = 288;
inline constexpr int RoomSlotBytes = 3;
inline constexpr int RoomLevelBytes = RoomLevelSlots * RoomSlotBytes;   // 864
inline constexpr int RoomLayoutBytes = RoomLevelCount * RoomLevelBytes; // 2,592,000

using RoomLevelBytesView = std::span<const std::uint8_t, RoomLevelBytes>;

// One placed tile: column and row in half-tile units, layer from 0 (bottom).
struct RoomTile {
    int x = 0;
    int y = 0;
    int z = 0;
    friend bool operator==(const RoomTile&, const RoomTile&) = default;
};
using RoomLevel = std::vector<RoomTile>;

// The tiles of a level in slot order; slots whose x is 0 are skipped, as the
// deal skips them.
RoomLevel LevelTiles(RoomLevelBytesView bytes);

// The 864 bytes of a level: its tiles in order, then empty slots. Tiles past
// the 288th and values outside 0-255 do not fit the format: the caller checks
// the level first.
std::array<std::uint8_t, RoomLevelBytes> EncodeLevel(const RoomLevel& tiles);

// What is wrong with a level that we ship. Every shipped level has an even,
// non-zero number of tiles in its first slots (the empty slots at the end),
// every tile anchored inside BoardGrid's anchor limits and wholly inside the
// room view's board area, no two tiles of one layer closer than a tile apart,
// every tile above layer 0 resting on a tile of the layer below, and the
// layers in rising order, so that a later slot is drawn over an earlier one.
// So that a player reads the stacks at a glance, the tiles of a layer also
// keep to one whole-tile lattice (their columns of one parity, their rows of
// one parity), and a tile above layer 0 rests with all of its area on tiles
// of the layer below: straight on one, across two as a bridge, or on four as
// a pyramid's cap, never hanging half over an edge.
struct LevelFaults {
    int outOfRange = 0;  // anchors outside x 1-38, y 0-39, z 0-9
    int offBoard = 0;    // tile pictures reaching outside the 792 x 540 board area
    int overlapping = 0; // same-layer tiles closer than a tile apart (or at one place)
    int unsupported = 0; // tiles above layer 0 with no tile of the layer below under them
    int misordered = 0;  // tiles in a lower layer than the slot before them
    int gaps = 0;        // tiles after an empty slot
    int offLattice = 0;  // tiles off the whole-tile lattice of their layer's first tile
    int overhanging = 0; // tiles above layer 0 resting on the layer below with part of their area only
    bool empty = false;
    bool oddCount = false;
    bool clean() const
    {
        return !outOfRange && !offBoard && !overlapping && !unsupported && !misordered && !gaps && !offLattice &&
               !overhanging && !empty && !oddCount;
    }
    std::string describe() const;
};

LevelFaults CheckLevel(RoomLevelBytesView bytes);

// Stacks that stand alone: tiles of layer 0 with no other tile of layer 0
// within a tile's reach on any side (two half-tile units across, down or
// both), each with whatever is stacked on it. Such a stack can only ever
// offer its top tile, and on the board it reads as a stray.
int CountStrayStacks(const RoomLevel& tiles);

// What a player sees first of a level: its floor (the tiles of layer 0) as
// parts and holes. Parts are groups of floor tiles that touch, at a side or
// a corner; a hole is a group of empty places of the floor's lattice, joined
// side by side, that the floor closes in on every side. The places are those
// of the lattice of the floor's first tile (a floor that keeps to one
// lattice, as every shipped level does).
struct FloorOutline {
    std::vector<int> parts; // the tiles of each part, the largest first
    std::vector<int> holes; // the empty places of each hole, the largest first
    // Holes that hold a square of two by two empty places: a hole one
    // place wide reads as a slot between two blocks, not as the middle of a
    // loop.
    int roomyHoles = 0;
};
FloorOutline DescribeFloor(const RoomLevel& tiles);

// The words a level's name may use for what its floor shows, a player
// reading the room view at a glance: two, three or more parts ("Pair",
// "Trio", "Islands"), each of at least MinNamedPartTiles tiles so that it
// reads as a part, or one part around one hole, a roomy one ("Loop"). "Twins"
// are two parts nearly alike in size. Empty for a floor that shows none of
// these: its name names no shape.
inline constexpr int MinNamedPartTiles = 6;
std::vector<std::string> LevelOutlineNouns(const FloorOutline& outline);
// Every word LevelOutlineNouns gives for some floor.
const std::vector<std::string>& AllOutlineNouns();

// The shape of a level wherever it stands and whichever way it is mirrored:
// equal for two levels exactly when one is the other moved, mirrored left to
// right, top to bottom or both (turned half round), so two levels with equal
// keys look alike to a player. Each of the four mirror images is moved so
// that its least column and row are 2 and its tiles are taken layer by layer,
// then by row and column; the least encoding of the four is the key.
std::array<std::uint8_t, RoomLevelBytes> LevelShapeKey(const RoomLevel& tiles);

// One order of removals that clears the level: each entry is a pair of tile
// numbers (indexes into `tiles`) that are both free by the shared free rule
// at that moment, with every earlier pair gone. The faces are dealt at random
// at play time, so this is the promise the shape can keep: a player is never
// left facing a single free tile. Empty (nullopt) when the search finds no
// such order within its budget, and for a level the search cannot take: an
// odd count, a tile outside the anchor limits or two tiles at one place.
using ClearingOrder = std::vector<std::pair<int, int>>;
std::optional<ClearingOrder> FindClearingOrder(const RoomLevel& tiles);

} // namespace quilmar
