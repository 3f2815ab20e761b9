#include "client/rooms/room_careful_play.h"

#include "client/rooms/room_anchor_index.h"
#include "client/rooms/room_board_geometry.h"
#include "client/rooms/room_level_play.h"
#include "common/random_range.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_set>

namespace quilmar
{

namespace
{

// Which of a face's points a block drawn at (left, top) hides.
RoomLevelSight::FacePoints hiddenPoints(double faceLeft, double faceTop, double left, double top)
{
    constexpr int Grid = RoomLevelSight::FaceGrid;
    RoomLevelSight::FacePoints points;
    const double step = static_cast<double>(RoomTileFaceSize) / Grid;
    for (int b = 0; b < Grid; ++b) {
        const double py = faceTop + (b + 0.5) * step;
        if (py < top + RoomTileBlockTop || py >= top + RoomTilePicture)
            continue;
        for (int a = 0; a < Grid; ++a) {
            const double px = faceLeft + (a + 0.5) * step;
            if (px >= left && px < left + RoomTileBlock)
                points.set(static_cast<std::size_t>(b * Grid + a));
        }
    }
    return points;
}

// How the player weighs a pair. A face brought into view is worth most: it
// is what the player lacks. A pair that could leave a face's last two tiles
// one under the other costs more than any gain, in proportion to the chance.
constexpr double RevealWorth = 5;
constexpr double FreedWorth = 4;
constexpr double DigWorth = 2;
constexpr double HeightWorth = 3;
constexpr double RowWorth = 2.5;
constexpr double PairsLeftWorth = 2;
constexpr int PairsLeftCounted = 3;
constexpr double StrandCost = 200;
constexpr double DeadEndCost = 10000;
// How many free tiles of one face in view the player compares pairs among.
constexpr int TilesComparedPerFace = 4;
// Once every face left is in view, it searches for a whole clearing order
// from this many tiles left, with this many steps at most; after a failed
// search it tries again when this many more tiles are gone.
constexpr int SearchFrom = 80;
constexpr int SearchSteps = 4000;
constexpr int SearchAgainAfter = 10;

} // namespace

RoomLevelSight::RoomLevelSight(const RoomLevel& tiles)
    : tiles_(tiles.begin(),
             tiles.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(tiles.size()), RoomLevelSlots))
{
    const int n = tileCount();
    coverers_.resize(static_cast<std::size_t>(n));
    drawnOver_.resize(static_cast<std::size_t>(n));
    under_.resize(static_cast<std::size_t>(n));
    over_.resize(static_cast<std::size_t>(n));
    touches_.resize(static_cast<std::size_t>(n));
    nearby_.resize(static_cast<std::size_t>(n));

    AnchorIndex anchors;
    for (int i = 0; i < n; ++i) {
        const RoomTile& t = tile(i);
        if (BoardGrid::isAnchorPlace(t.x, t.y, t.z) && anchors.at(t.x, t.y, t.z) < 0)
            anchors.set(t.x, t.y, t.z, i);
    }

    // The view draws a later slot over an earlier one.
    for (int i = 0; i < n; ++i) {
        const double left = RoomTileLeft(tile(i).x, tile(i).z), top = RoomTileTop(tile(i).y, tile(i).z);
        for (int j = i + 1; j < n; ++j) {
            const double otherLeft = RoomTileLeft(tile(j).x, tile(j).z), otherTop = RoomTileTop(tile(j).y, tile(j).z);
            if (std::abs(otherLeft - left) >= RoomTileBlock || std::abs(otherTop - top) >= RoomTileBlock)
                continue;
            const FacePoints points =
                hiddenPoints(left + RoomTileFaceLeft, top + RoomTileBlockTop, otherLeft, otherTop);
            if (points.none())
                continue;
            coverers_[static_cast<std::size_t>(i)].push_back({j, points});
            drawnOver_[static_cast<std::size_t>(j)].push_back(i);
        }
    }

    // Lower layers first, so the tiles under a tile's own are known when it
    // gathers them.
    std::vector<int> byLayer(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        byLayer[static_cast<std::size_t>(i)] = i;
    std::stable_sort(byLayer.begin(), byLayer.end(), [this](int a, int b) { return tile(a).z < tile(b).z; });
    for (const int i : byLayer) {
        const RoomTile& t = tile(i);
        auto& touched = touches_[static_cast<std::size_t>(i)];
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int below = anchors.at(t.x + dx, t.y + dy, t.z - 1);
                if (below < 0 || below == i)
                    continue;
                under_[static_cast<std::size_t>(i)].set(static_cast<std::size_t>(below));
                under_[static_cast<std::size_t>(i)] |= under_[static_cast<std::size_t>(below)];
                touched.push_back(below);
            }
            for (const int side : {anchors.at(t.x - 2, t.y + dy, t.z), anchors.at(t.x + 2, t.y + dy, t.z)})
                if (side >= 0 && side != i)
                    touched.push_back(side);
        }
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (under_[static_cast<std::size_t>(i)].test(static_cast<std::size_t>(j)))
                over_[static_cast<std::size_t>(j)].set(static_cast<std::size_t>(i));
            // What taking a tile frees reads the neighbours of its
            // neighbours (two tiles across, a tile and a half down); what it
            // brings into view, the tiles drawn over the faces under it.
            if (std::abs(tile(i).x - tile(j).x) <= 4 && std::abs(tile(i).y - tile(j).y) <= 3)
                nearby_[static_cast<std::size_t>(i)].push_back(j);
        }

    // Two tiles act together when one holds the other in, or both hold in,
    // or are drawn over, one tile.
    actsWith_.resize(static_cast<std::size_t>(n));
    std::vector<std::vector<int>> heldInBy(static_cast<std::size_t>(n)), drawnOverBy(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (const int other : touches(i)) {
            actsWith_[static_cast<std::size_t>(i)].set(static_cast<std::size_t>(other));
            actsWith_[static_cast<std::size_t>(other)].set(static_cast<std::size_t>(i));
            heldInBy[static_cast<std::size_t>(other)].push_back(i);
        }
        for (const int other : drawnOver(i))
            drawnOverBy[static_cast<std::size_t>(other)].push_back(i);
    }
    for (const auto* sharing : {&heldInBy, &drawnOverBy})
        for (const std::vector<int>& tiles : *sharing)
            for (const int p : tiles)
                for (const int q : tiles)
                    actsWith_[static_cast<std::size_t>(p)].set(static_cast<std::size_t>(q));
}

int RoomLevelSight::facesInViewAtDeal() const
{
    int inView = 0;
    for (const std::vector<Cover>& covers : coverers_) {
        FacePoints hidden;
        for (const Cover& cover : covers)
            hidden |= cover.points;
        if (faceShows(hidden))
            ++inView;
    }
    return inView;
}

CarefulRoomPlayer::CarefulRoomPlayer(const RoomLevelSight& sight, std::vector<int> faces)
    : sight_(sight), faces_(std::move(faces))
{
    const int n = sight_.tileCount();
    faces_.resize(static_cast<std::size_t>(n), 0);
    int mostFace = 0;
    for (int& face : faces_) {
        face = std::max(face, 0);
        mostFace = std::max(mostFace, face);
    }
    // The player knows how many tiles of each face the deal holds: every
    // face 8 times on a full level.
    leftByFace_.assign(static_cast<std::size_t>(mostFace + 1), 0);
    seenByFace_.resize(static_cast<std::size_t>(mostFace + 1));
    freeByFace_.resize(static_cast<std::size_t>(mostFace + 1));
    freeInView_.assign(static_cast<std::size_t>(mostFace + 1), 0);
    onBoard_.assign(static_cast<std::size_t>(n), 1);
    seen_.assign(static_cast<std::size_t>(n), 0);
    free_.assign(static_cast<std::size_t>(n), 0);
    alone_.assign(static_cast<std::size_t>(n), std::nullopt);
    for (int i = 0; i < n; ++i) {
        const RoomTile& t = sight_.tile(i);
        grid_.set(t.x, t.y, t.z, 1);
        ++leftByFace_[static_cast<std::size_t>(faces_[static_cast<std::size_t>(i)])];
        onBoardSet_.set(static_cast<std::size_t>(i));
    }
    left_ = n;
    hidden_ = n;
    hiddenSet_ = onBoardSet_;
    for (int i = 0; i < n; ++i) {
        const RoomTile& t = sight_.tile(i);
        free_[static_cast<std::size_t>(i)] = grid_.isFree(t.x, t.y, t.z) ? 1 : 0;
    }
    for (int i = 0; i < n; ++i)
        stackedHiddenPairs_ += static_cast<std::int64_t>(sight_.under(i).count());
    for (int i = 0; i < n; ++i)
        if (faceInView(i, -1, -1))
            bringIntoView(i);
}

void CarefulRoomPlayer::bringIntoView(int i)
{
    const auto at = static_cast<std::size_t>(i);
    if (seen_[at])
        return;
    seen_[at] = 1;
    --hidden_;
    hiddenSet_.reset(at);
    seenByFace_[static_cast<std::size_t>(faces_[at])].push_back(i);
    stackedHiddenPairs_ -= static_cast<std::int64_t>(((sight_.under(i) | sight_.over(i)) & hiddenSet_).count());
}

bool CarefulRoomPlayer::faceInView(int i, int goneA, int goneB) const
{
    RoomLevelSight::FacePoints hidden;
    for (const RoomLevelSight::Cover& cover : sight_.coversOf(i))
        if (cover.tile != goneA && cover.tile != goneB && onBoard(cover.tile))
            hidden |= cover.points;
    return RoomLevelSight::faceShows(hidden);
}

void CarefulRoomPlayer::remove(int i)
{
    const auto at = static_cast<std::size_t>(i);
    if (!onBoard_[at])
        return;
    const RoomTile& t = sight_.tile(i);
    onBoard_[at] = 0;
    onBoardSet_.reset(at);
    grid_.set(t.x, t.y, t.z, 0);
    --left_;
    --leftByFace_[static_cast<std::size_t>(faces_[at])];
    free_[at] = 0;
    bringIntoView(i);
    refreshAround(i);
    for (const int other : sight_.drawnOver(i))
        if (onBoard(other) && !seen(other) && faceInView(other, -1, -1))
            bringIntoView(other);
}

// After tile i came or went: what its neighbours' freedom is now, and which
// outlooks no longer hold.
void CarefulRoomPlayer::refreshAround(int i)
{
    for (const int other : sight_.nearby(i))
        alone_[static_cast<std::size_t>(other)].reset();
    for (const int other : sight_.touches(i))
        if (onBoard(other)) {
            const RoomTile& o = sight_.tile(other);
            free_[static_cast<std::size_t>(other)] = grid_.isFree(o.x, o.y, o.z) ? 1 : 0;
        }
}

// Puts a tile back for the search, which runs only with every face in view.
void CarefulRoomPlayer::restore(int i)
{
    const auto at = static_cast<std::size_t>(i);
    if (onBoard_[at])
        return;
    const RoomTile& t = sight_.tile(i);
    onBoard_[at] = 1;
    onBoardSet_.set(at);
    grid_.set(t.x, t.y, t.z, 1);
    ++left_;
    ++leftByFace_[static_cast<std::size_t>(faces_[at])];
    free_[at] = grid_.isFree(t.x, t.y, t.z) ? 1 : 0;
    refreshAround(i);
}

void CarefulRoomPlayer::take(int a, int b)
{
    if (!plan_.empty() && plan_.front() == std::make_pair(a, b))
        plan_.erase(plan_.begin());
    else
        plan_.clear();
    remove(a);
    remove(b);
}

// The chance that taking a and b (of `face`) leaves the face's last two
// tiles one under the other, where neither can ever be free while the other
// is on the board.
double CarefulRoomPlayer::strandRisk(int face, int a, int b) const
{
    if (leftByFace_[static_cast<std::size_t>(face)] - 2 != 2)
        return 0;
    std::array<int, 2> inView{};
    std::size_t inViewCount = 0;
    for (const int i : seenByFace_[static_cast<std::size_t>(face)])
        if (i != a && i != b && onBoard(i) && inViewCount < inView.size())
            inView[inViewCount++] = i;
    auto stacked = [this](int p, int q) {
        return sight_.under(p).test(static_cast<std::size_t>(q)) || sight_.under(q).test(static_cast<std::size_t>(p));
    };
    if (inViewCount == 2)
        return stacked(inView[0], inView[1]) ? 1 : 0;
    if (hidden_ == 0)
        return 0;
    if (inViewCount == 1) {
        const int k = inView[0];
        return static_cast<double>(((sight_.under(k) | sight_.over(k)) & hiddenSet_).count()) / hidden_;
    }
    if (hidden_ < 2)
        return 0;
    return static_cast<double>(stackedHiddenPairs_) / (static_cast<double>(hidden_) * (hidden_ - 1) / 2);
}

// What taking tile a, and b unless it is -1, frees and brings into view.
CarefulRoomPlayer::Outlook CarefulRoomPlayer::outlook(int a, int b)
{
    Outlook seen;
    std::array<int, 2 * 16> looked{};
    int lookedCount = 0;
    auto lookedAt = [&](int i) {
        for (int k = 0; k < lookedCount; ++k)
            if (looked[static_cast<std::size_t>(k)] == i)
                return true;
        if (lookedCount < static_cast<int>(looked.size()))
            looked[static_cast<std::size_t>(lookedCount++)] = i;
        return false;
    };
    std::array<int, 2> gone = {a, b};
    for (const int i : gone)
        if (i >= 0)
            grid_.set(sight_.tile(i).x, sight_.tile(i).y, sight_.tile(i).z, 0);
    for (const int i : gone) {
        if (i < 0)
            continue;
        for (const int other : sight_.touches(i)) {
            if (other == a || other == b || !onBoard(other) || isFree(other) || lookedAt(other))
                continue;
            const RoomTile& o = sight_.tile(other);
            if (grid_.isFree(o.x, o.y, o.z)) {
                ++seen.freed;
                if (this->seen(other) && seen.freedInViewCount < static_cast<int>(seen.freedInView.size()))
                    seen.freedInView[static_cast<std::size_t>(seen.freedInViewCount++)] = other;
            }
        }
    }
    for (const int i : gone)
        if (i >= 0)
            grid_.set(sight_.tile(i).x, sight_.tile(i).y, sight_.tile(i).z, 1);
    lookedCount = 0;
    for (const int i : gone) {
        if (i < 0)
            continue;
        for (const int other : sight_.drawnOver(i))
            if (other != a && other != b && onBoard(other) && !this->seen(other) && !lookedAt(other) &&
                faceInView(other, a, b))
                ++seen.revealed;
    }
    return seen;
}

// Whether taking a and b together does more than taking each alone: a tile
// held in by both, or drawn over by both.
bool CarefulRoomPlayer::actTogether(int a, int b) const
{
    return sight_.actsWith(a).test(static_cast<std::size_t>(b));
}

const CarefulRoomPlayer::Outlook& CarefulRoomPlayer::outlookAlone(int i)
{
    auto& cached = alone_[static_cast<std::size_t>(i)];
    if (!cached)
        cached = outlook(i, -1);
    return *cached;
}

// What taking a and b is worth to a player who sees what the view shows.
double CarefulRoomPlayer::judge(int a, int b, int pairsInView)
{
    const int face = knownFace(a);
    const Outlook& ofA = outlookAlone(a);
    const Outlook& ofB = outlookAlone(b);
    Outlook both;
    if (actTogether(a, b)) {
        both = outlook(a, b);
    } else {
        both = ofA;
        both.freed += ofB.freed;
        both.revealed += ofB.revealed;
        for (int k = 0; k < ofB.freedInViewCount && both.freedInViewCount < static_cast<int>(both.freedInView.size());
             ++k)
            both.freedInView[static_cast<std::size_t>(both.freedInViewCount++)] =
                ofB.freedInView[static_cast<std::size_t>(k)];
    }

    // The free pairs in view afterwards: the pair's face has two free tiles
    // fewer, and each tile it frees in view may make a pair.
    std::vector<int>& freeCount = freeInView_;
    int pairsAfter = pairsInView - 1;
    freeCount[static_cast<std::size_t>(face)] -= 2;
    for (int k = 0; k < both.freedInViewCount; ++k) {
        int& count = freeCount[static_cast<std::size_t>(knownFace(both.freedInView[static_cast<std::size_t>(k)]))];
        if (++count % 2 == 0)
            ++pairsAfter;
    }
    for (int k = 0; k < both.freedInViewCount; ++k)
        --freeCount[static_cast<std::size_t>(knownFace(both.freedInView[static_cast<std::size_t>(k)]))];
    freeCount[static_cast<std::size_t>(face)] += 2;

    const int dug = static_cast<int>(((sight_.under(a) | sight_.under(b)) & hiddenSet_).count());
    double worth = RevealWorth * both.revealed + FreedWorth * both.freed + DigWorth * dug +
                   HeightWorth * (sight_.tile(a).z + sight_.tile(b).z) +
                   RowWorth * (RowBeside(grid_, sight_.tile(a)) + RowBeside(grid_, sight_.tile(b))) +
                   PairsLeftWorth * std::min(pairsAfter, PairsLeftCounted);
    worth -= StrandCost * strandRisk(face, a, b);
    if (pairsAfter == 0 && both.revealed == 0 && left_ > 2)
        worth -= DeadEndCost;
    return worth;
}

std::optional<std::pair<int, int>> CarefulRoomPlayer::nextPair()
{
    if (!plan_.empty())
        return plan_.front();
    if (hidden_ == 0 && left_ <= SearchFrom && (searchedAt_ < 0 || left_ <= searchedAt_ - SearchAgainAfter)) {
        searchedAt_ = left_;
        if (auto order = searchToTheEnd(); order && !order->empty()) {
            plan_ = std::move(*order);
            return plan_.front();
        }
    }

    std::vector<std::vector<int>>& freeByFace = freeByFace_;
    for (std::size_t face = 0; face < seenByFace_.size(); ++face) {
        freeByFace[face].clear();
        for (const int i : seenByFace_[face])
            if (onBoard(i) && isFree(i))
                freeByFace[face].push_back(i);
    }
    int pairsInView = 0;
    for (std::size_t face = 0; face < freeByFace.size(); ++face) {
        freeInView_[face] = static_cast<int>(freeByFace[face].size());
        pairsInView += freeInView_[face] / 2;
    }
    std::optional<Move> best;
    for (std::vector<int>& tiles : freeByFace) {
        if (tiles.size() < 2)
            continue;
        // Of many free tiles of one face, the highest ones.
        std::stable_sort(tiles.begin(), tiles.end(),
                         [this](int a, int b) { return sight_.tile(a).z > sight_.tile(b).z; });
        const int reach = std::min(static_cast<int>(tiles.size()), TilesComparedPerFace);
        for (int p = 0; p < reach; ++p)
            for (int q = p + 1; q < reach; ++q) {
                const Move move{
                    tiles[static_cast<std::size_t>(p)], tiles[static_cast<std::size_t>(q)],
                    judge(tiles[static_cast<std::size_t>(p)], tiles[static_cast<std::size_t>(q)], pairsInView)};
                if (!best || move.worth > best->worth)
                    best = move;
            }
    }
    if (!best)
        return std::nullopt;
    return std::make_pair(best->a, best->b);
}

// The search tries first the pairs that hold down the most tiles.
double CarefulRoomPlayer::searchOrder(int a, int b) const
{
    return static_cast<double>(((sight_.under(a) | sight_.under(b)) & onBoardSet_).count()) * 4 + sight_.tile(a).z +
           sight_.tile(b).z;
}

// A depth-first search over the tiles left, every face of them in view (so
// it may read their faces). A face whose tiles left are all free is taken at
// once: that never spoils anything, as a free tile stays free.
std::optional<std::vector<std::pair<int, int>>> CarefulRoomPlayer::searchToTheEnd()
{
    std::vector<std::pair<int, int>> order;
    std::unordered_set<RoomLevelSight::TileSet> deadEnds;
    int steps = SearchSteps;
    const std::function<bool()> search = [&]() -> bool {
        if (left_ == 0)
            return true;
        if (--steps < 0 || deadEnds.count(onBoardSet_))
            return false;
        std::vector<std::vector<int>> freeByFace(leftByFace_.size());
        for (int i = 0; i < sight_.tileCount(); ++i)
            if (onBoard(i) && isFree(i))
                freeByFace[static_cast<std::size_t>(faces_[static_cast<std::size_t>(i)])].push_back(i);
        std::vector<Move> moves;
        for (std::size_t face = 0; face < freeByFace.size(); ++face) {
            const std::vector<int>& tiles = freeByFace[face];
            if (tiles.size() >= 2 && static_cast<int>(tiles.size()) == leftByFace_[face]) {
                moves = {Move{tiles[0], tiles[1], 0}};
                break;
            }
            for (std::size_t p = 0; p < tiles.size(); ++p)
                for (std::size_t q = p + 1; q < tiles.size(); ++q)
                    moves.push_back({tiles[p], tiles[q], searchOrder(tiles[p], tiles[q])});
        }
        std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.worth > b.worth; });
        for (const Move& move : moves) {
            remove(move.a);
            remove(move.b);
            order.emplace_back(move.a, move.b);
            if (search())
                return true;
            order.pop_back();
            restore(move.b);
            restore(move.a);
            if (steps < 0)
                return false;
        }
        deadEnds.insert(onBoardSet_);
        return false;
    };
    const RoomLevelSight::TileSet start = onBoardSet_;
    const bool cleared = search();
    // The search plays on the board itself; what it took goes back, and the
    // player then takes the order's pairs one by one.
    for (int i = 0; i < sight_.tileCount(); ++i)
        if (start.test(static_cast<std::size_t>(i)))
            restore(i);
    if (!cleared)
        return std::nullopt;
    return order;
}

bool PlayDealtLevelCarefully(const RoomLevelSight& sight, RandomSource& random)
{
    CarefulRoomPlayer player(sight, DealtFaces(sight.tileCount(), random));
    while (player.tilesLeft() > 0) {
        const auto pair = player.nextPair();
        if (!pair)
            return false;
        player.take(pair->first, pair->second);
    }
    return true;
}

std::uint32_t ClearanceDealSeed(std::uint32_t seed, int deal)
{
    return seed * 2654435761u + static_cast<std::uint32_t>(deal) * 40503u + 1u;
}

LevelClearance MeasureClearance(const RoomLevel& tiles, int deals, std::uint32_t seed)
{
    const RoomLevelSight sight(tiles);
    LevelClearance clearance;
    clearance.facesInView = sight.facesInViewAtDeal();
    for (int d = 0; d < deals; ++d) {
        SeededRandom random(ClearanceDealSeed(seed, d));
        ++clearance.deals;
        if (PlayDealtLevelCarefully(sight, random))
            ++clearance.cleared;
    }
    return clearance;
}

} // namespace quilmar
