#include "client/rooms/room_level_play.h"

#include "common/random_range.h"
#include "common/tile_tag.h"

#include <algorithm>

namespace quilmar
{

namespace
{
constexpr int ShuffleDeckSwaps = 1000;
// Tiles left from which the simple player looks ahead before each pair.
constexpr int CarefulFrom = 40;
} // namespace

void ShuffleDeckOrder(RoomDeckOrder& order, RandomSource& random)
{
    for (int n = 0; n < ShuffleDeckSwaps; ++n) {
        const int a = RandomRange(random, 1, RoomLevelSlots);
        const int b = RandomRange(random, 1, RoomLevelSlots);
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
}

std::vector<int> DealtFaces(int tileCount, RandomSource& random)
{
    RoomDeckOrder order{};
    for (int i = 1; i <= RoomLevelSlots; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    ShuffleDeckOrder(order, random);
    std::vector<int> faces;
    for (int k = 1; k <= std::min(tileCount, RoomLevelSlots); ++k)
        faces.push_back((order[static_cast<std::size_t>(k)] - 1) % FaceCount + 1);
    return faces;
}

SimpleRoomPlayer::SimpleRoomPlayer(const RoomLevel& tiles, std::vector<int> faces, std::vector<char> onBoard)
    : tiles_(tiles), faces_(std::move(faces)), onBoard_(std::move(onBoard))
{
    faces_.resize(tiles_.size(), 0);
    if (onBoard_.empty())
        onBoard_.assign(tiles_.size(), 1);
    onBoard_.resize(tiles_.size(), 0);
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (onBoard_[i]) {
            grid_.set(tiles_[i].x, tiles_[i].y, tiles_[i].z, 1);
            ++left_;
        }
}

// How much taking a tile opens the board: a tile high up, lying on others or
// holding in a neighbour is worth taking before a tile at the edge of the
// floor, which blocks nothing. Taking the high tiles first keeps the board
// level, so no lone stack is left at the end.
int RowBeside(const BoardGrid& grid, const RoomTile& t)
{
    int longest = 0;
    for (const int step : {-2, 2}) {
        int run = 0;
        while (run < RoomLevelSlots && grid.at(t.x + step * (run + 1), t.y, t.z) == 1)
            ++run;
        longest = std::max(longest, run);
    }
    return longest;
}

int SimpleRoomPlayer::usefulness(int tile) const
{
    const RoomTile& t = tiles_[static_cast<std::size_t>(tile)];
    int under = 0, beside = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            under += grid_.at(t.x + dx, t.y + dy, t.z - 1) == 1 ? 1 : 0;
        beside += (grid_.at(t.x - 2, t.y + dy, t.z) == 1 ? 1 : 0) + (grid_.at(t.x + 2, t.y + dy, t.z) == 1 ? 1 : 0);
    }
    // The end of a long row goes before the end of a short one.
    return 20 * t.z + 4 * under + 3 * beside + 2 * RowBeside(grid_, t);
}

std::optional<std::pair<int, int>> SimpleRoomPlayer::nextPair() const
{
    // Per face: the two most useful free tiles, and how many tiles of the
    // face are left and free.
    struct FaceTiles {
        int best = -1, second = -1;
        int bestWorth = 0, secondWorth = 0;
        int free = 0, left = 0;
    };
    std::array<FaceTiles, FaceCount + 1> byFace{};
    for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
        if (!onBoard_[static_cast<std::size_t>(i)])
            continue;
        FaceTiles& f = byFace[static_cast<std::size_t>(std::clamp(faces_[static_cast<std::size_t>(i)], 0, FaceCount))];
        ++f.left;
        const RoomTile& t = tiles_[static_cast<std::size_t>(i)];
        if (!grid_.isFree(t.x, t.y, t.z))
            continue;
        ++f.free;
        const int worth = usefulness(i);
        if (f.best < 0 || worth > f.bestWorth) {
            f.second = f.best;
            f.secondWorth = f.bestWorth;
            f.best = i;
            f.bestWorth = worth;
        } else if (f.second < 0 || worth > f.secondWorth) {
            f.second = i;
            f.secondWorth = worth;
        }
    }
    std::vector<std::pair<int, std::pair<int, int>>> pairs;
    for (const FaceTiles& f : byFace) {
        if (f.second < 0)
            continue;
        // A face whose tiles are all free can go at no risk: nothing of it
        // stays behind under other tiles.
        pairs.push_back({f.bestWorth + f.secondWorth + (f.free == f.left ? 6 : 0), {f.best, f.second}});
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Like a careful player near the end, it passes over a pair whose going
    // would leave tiles that no order of free pairs can clear (a stack of
    // two of one face, say), and shuffles rather than take it. Earlier on
    // the board is too open for that to happen.
    if (left_ > CarefulFrom)
        return pairs.empty() ? std::nullopt : std::optional(pairs.front().second);
    for (const auto& [worth, pair] : pairs) {
        RoomLevel after;
        for (std::size_t i = 0; i < tiles_.size(); ++i)
            if (onBoard_[i] && static_cast<int>(i) != pair.first && static_cast<int>(i) != pair.second)
                after.push_back(tiles_[i]);
        if (FindClearingOrder(after))
            return pair;
    }
    return std::nullopt;
}

void SimpleRoomPlayer::take(int a, int b)
{
    for (const int n : {a, b}) {
        auto& on = onBoard_[static_cast<std::size_t>(n)];
        if (!on)
            continue;
        on = 0;
        --left_;
        const RoomTile& t = tiles_[static_cast<std::size_t>(n)];
        grid_.set(t.x, t.y, t.z, 0);
    }
}

RoomLevel SimpleRoomPlayer::tilesOnBoard() const
{
    RoomLevel on;
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        if (onBoard_[i])
            on.push_back(tiles_[i]);
    return on;
}

void SimpleRoomPlayer::shuffle(RandomSource& random)
{
    std::vector<int> remaining;
    for (int i = 0; i < static_cast<int>(tiles_.size()); ++i)
        if (onBoard_[static_cast<std::size_t>(i)])
            remaining.push_back(i);
    const int n = static_cast<int>(remaining.size());
    if (n < 2)
        return;
    for (int i = 1; i <= n; ++i) {
        int j = RandomRange(random, 1, n - 1);
        if (j >= i)
            ++j;
        std::swap(faces_[static_cast<std::size_t>(remaining[static_cast<std::size_t>(i - 1)])],
                  faces_[static_cast<std::size_t>(remaining[static_cast<std::size_t>(j - 1)])]);
    }
}

PlayedLevel PlayDealtLevel(const RoomLevel& tiles, RandomSource& random, int maxShuffles)
{
    PlayedLevel played;
    SimpleRoomPlayer player(tiles, DealtFaces(static_cast<int>(tiles.size()), random));
    while (player.tilesLeft() > 0) {
        if (const auto pair = player.nextPair()) {
            player.take(pair->first, pair->second);
            ++played.pairs;
            continue;
        }
        if (played.shuffles == maxShuffles)
            return played;
        player.shuffle(random);
        ++played.shuffles;
    }
    played.cleared = true;
    return played;
}

} // namespace quilmar
