#pragma once

#include "client/rooms/room_level_rules.h"
#include "common/board_grid.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quilmar
{

class RandomSource;

// What a player can tell about a level from the room view alone, worked out
// once per level: which tiles are drawn over which part of each face, which
// tiles lie under which (however deep), and which tiles can become free when
// a tile goes.
//
// A face counts as seen while at least half of it is in view. The room view
// draws the tiles in slot order, each a 55 x 55 block in the lower left of a
// 60 x 60 picture whose rest is see-through, so a tile stacked straight on
// another hides all of that tile's face (the edge below and left of it stays
// in view). A tile lying across two others, one layer up and so 6 pixels to
// the right, leaves 56 % of the left one's face in view and 44 % of the right
// one's; a tile on four hides a quarter or so of each. Half a face still
// tells which of 36 faces it is.
class RoomLevelSight
{
  public:
    using TileSet = std::bitset<RoomLevelSlots>;

    // The first RoomLevelSlots tiles of `tiles`; tiles outside the anchor
    // limits or on a place already taken are left out of what stands under,
    // over and beside a tile (the view still draws them).
    explicit RoomLevelSight(const RoomLevel& tiles);

    int tileCount() const { return static_cast<int>(tiles_.size()); }
    const RoomTile& tile(int i) const { return tiles_[static_cast<std::size_t>(i)]; }

    // How much of tile i's face the tiles drawn over it hide: one bit for
    // each point of a FaceGrid x FaceGrid grid over the face.
    static constexpr int FaceGrid = 16;
    using FacePoints = std::bitset<FaceGrid * FaceGrid>;
    struct Cover {
        int tile;
        FacePoints points;
    };
    // Whether a face with these points hidden counts as seen: at least half
    // of it shows.
    static bool faceShows(const FacePoints& hidden) { return 2 * hidden.count() <= hidden.size(); }
    const std::vector<Cover>& coversOf(int i) const { return coverers_[static_cast<std::size_t>(i)]; }
    // The tiles whose faces tile i is drawn over.
    const std::vector<int>& drawnOver(int i) const { return drawnOver_[static_cast<std::size_t>(i)]; }
    // The tiles that tile i holds down: those under it by the free rule's
    // reach, and those under them, down to the floor.
    const TileSet& under(int i) const { return under_[static_cast<std::size_t>(i)]; }
    // The tiles that hold tile i down: those it lies under, however deep.
    const TileSet& over(int i) const { return over_[static_cast<std::size_t>(i)]; }
    // The tiles whose freedom may change when tile i goes: its neighbours on
    // its left and right and the tiles under it.
    const std::vector<int>& touches(int i) const { return touches_[static_cast<std::size_t>(i)]; }
    // The tiles near tile i, on any layer: whose going can change what
    // taking tile i would free or bring into view.
    const std::vector<int>& nearby(int i) const { return nearby_[static_cast<std::size_t>(i)]; }
    // The tiles that, taken with tile i, free or bring into view more than
    // the two taken one by one.
    const TileSet& actsWith(int i) const { return actsWith_[static_cast<std::size_t>(i)]; }

    // How many faces are in view with every tile on the board, as dealt.
    int facesInViewAtDeal() const;

  private:
    RoomLevel tiles_;
    std::vector<std::vector<Cover>> coverers_;
    std::vector<std::vector<int>> drawnOver_;
    std::vector<TileSet> under_;
    std::vector<TileSet> over_;
    std::vector<std::vector<int>> touches_;
    std::vector<std::vector<int>> nearby_;
    std::vector<TileSet> actsWith_;
};

// A careful player of a dealt level who knows only what the room view shows:
// the places of all tiles (their edges show how the stacks stand), the faces
// in view, how many tiles of each face the deal holds, and the faces already
// taken. It never shuffles. It takes free pairs of equal faces in view,
// weighing each by what taking it would do:
// - faces it brings into view, tiles it frees, hidden tiles it digs towards,
//   how high it stands, how long a row it shortens (a long row left to the
//   end offers only its two ends) and the free pairs left in view after it;
// - a pair that could leave a face's last two tiles one under the other,
//   where neither can ever be free with the other there, costs in proportion
//   to the chance: seen when those tiles are in view, else judged from the
//   hidden tiles (the faces out of view may be any of those not yet shown);
// - a pair after which no free pair and no new face is in view is a dead
//   end, taken only when nothing else is left;
// - once every face left is in view, it searches for a whole clearing order.
class CarefulRoomPlayer
{
  public:
    // `faces[i]` is the face of tile i as dealt; the player reads only the
    // faces in view. `sight` must outlive the player.
    CarefulRoomPlayer(const RoomLevelSight& sight, std::vector<int> faces);

    // The pair to take next, or nullopt when it sees no free pair.
    std::optional<std::pair<int, int>> nextPair();
    void take(int a, int b);

    int tilesLeft() const { return left_; }
    bool onBoard(int i) const { return onBoard_[static_cast<std::size_t>(i)] != 0; }
    bool seen(int i) const { return seen_[static_cast<std::size_t>(i)] != 0; }
    bool isFree(int i) const { return free_[static_cast<std::size_t>(i)] != 0; }
    // The face of tile i as the player knows it: 0 while it is out of view.
    int knownFace(int i) const { return seen(i) ? faces_[static_cast<std::size_t>(i)] : 0; }

  private:
    struct Move {
        int a = -1, b = -1;
        double worth = 0;
    };
    // What taking tiles frees and brings into view.
    struct Outlook {
        int freed = 0;
        int revealed = 0;
        std::array<int, 32> freedInView{};
        int freedInViewCount = 0;
    };
    void remove(int i);
    void restore(int i);
    void refreshAround(int i);
    bool faceInView(int i, int goneA, int goneB) const;
    void bringIntoView(int i);
    Outlook outlook(int a, int b);
    const Outlook& outlookAlone(int i);
    bool actTogether(int a, int b) const;
    double judge(int a, int b, int pairsInView);
    double searchOrder(int a, int b) const;
    double strandRisk(int face, int a, int b) const;
    std::optional<std::vector<std::pair<int, int>>> searchToTheEnd();

    const RoomLevelSight& sight_;
    std::vector<int> faces_;
    std::vector<char> onBoard_, seen_, free_;
    RoomLevelSight::TileSet onBoardSet_, hiddenSet_;
    std::vector<int> leftByFace_;
    // Per face, the tiles that have come into view (some of them gone since),
    // and how many free tiles of it are in view at the current pick.
    std::vector<std::vector<int>> seenByFace_;
    std::vector<int> freeInView_;
    std::vector<std::vector<int>> freeByFace_;
    // Each tile's outlook taken alone, kept until a tile near it goes.
    std::vector<std::optional<Outlook>> alone_;
    BoardGrid grid_;
    int left_ = 0;
    int hidden_ = 0;
    // Pairs of hidden tiles one under the other: how likely two hidden
    // tiles of one face stand in one stack.
    std::int64_t stackedHiddenPairs_ = 0;
    std::vector<std::pair<int, int>> plan_;
    int searchedAt_ = -1;
};

// Deals the level seen as `sight` with `random` as the room deals and
// whether the careful player clears that deal without a Shuffle.
bool PlayDealtLevelCarefully(const RoomLevelSight& sight, RandomSource& random);

// The share of `deals` deals of a level that the careful player clears
// without a Shuffle, and how many faces show at the deal. Deal d is dealt
// from SeededRandom(ClearanceDealSeed(seed, d)).
struct LevelClearance {
    int deals = 0;
    int cleared = 0;
    int facesInView = 0;
    double rate() const { return deals > 0 ? static_cast<double>(cleared) / deals : 0; }
};
std::uint32_t ClearanceDealSeed(std::uint32_t seed, int deal);
LevelClearance MeasureClearance(const RoomLevel& tiles, int deals, std::uint32_t seed);

} // namespace quilmar
