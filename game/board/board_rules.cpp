/*
 * Pure board rules that read the BoardModel and its grid: whether a tile is free, how many pairs
 * can be taken, and the random bonuses for combos and cleared boards. Also covers the digit
 * layouts of the LED countdown and the blue move counter, and the sound file name for a sound
 * word. Bonuses draw through RandomRange, so a scripted RandomSource fixes their values.
 */
#include "board_rules.h"

#include "common/random_range.h"

#include <algorithm>

namespace quilmar
{

bool isTileFree(const BoardModel& board, int index)
{
    if (!BoardModel::isTileIndex(index))
        return false;
    const TileTag t = board.imgTile[index].tag();
    return board.Grid.isFree(t.column, t.row, t.layer);
}

std::int16_t countAvailablePairs(const BoardModel& board)
{
    // PendingSlot: per face, whether a free tile of that face waits for its partner.
    std::array<bool, FaceCount + 1> pending{};
    std::int16_t pairs = 0;
    for (int i = 1; i <= BoardModel::TileCount; ++i) {
        const TileTag t = board.imgTile[i].tag();
        if (board.Grid.at(t.column, t.row, t.layer) != 1 || !board.Grid.isFree(t.column, t.row, t.layer))
            continue;
        if (t.face < 1 || t.face > FaceCount)
            continue;
        // Each face's flag alternates as free tiles of that face are found. Five free tiles of
        // face 7 make two pairs and leave one tile waiting.
        if (pending[t.face]) {
            ++pairs;
            pending[t.face] = false;
        } else {
            pending[t.face] = true;
        }
    }
    return pairs;
}

int ComboBonus(std::array<std::int16_t, 5>& ComboFaces, int face, RandomSource& random)
{
    // ComboFaces shifts by one place, so slots 1-4 hold the last four faces with the newest in
    // slot 1.
    ComboFaces[4] = ComboFaces[3];
    ComboFaces[3] = ComboFaces[2];
    ComboFaces[2] = ComboFaces[1];
    ComboFaces[1] = static_cast<std::int16_t>(face);

    const auto run = [&](int length) {
        for (int k = 1; k <= length; ++k)
            if (ComboFaces[k] != face)
                return false;
        return true;
    };
    // Longer runs are checked first because a run of four also passes the tests for three and two.
    if (run(4)) {
        const int bonus = RandomRange(random, 14, 22);
        return bonus == 20 ? 21 : bonus;
    }
    if (run(3))
        return RandomRange(random, 5, 9);
    if (run(2))
        return RandomRange(random, 1, 3);
    return 0;
}

int finesseEndBonus(int layoutClass, RandomSource& random)
{
    int bonus = 0;
    if (layoutClass == 0)
        bonus = RandomRange(random, 5, 78);
    else if (layoutClass >= 1 && layoutClass <= 5)
        bonus = RandomRange(random, 8, 16);
    else if (layoutClass >= 6 && layoutClass <= 8)
        bonus = RandomRange(random, 21, 39);
    else
        bonus = RandomRange(random, 41, 79);
    // Any bonus that is a multiple of ten moves up by one: 10 becomes 11, 70 becomes 71.
    if (bonus % 10 == 0)
        bonus += 1;
    return bonus;
}

int wisdomEndBonus(int layoutClass, RandomSource& random)
{
    if (layoutClass == 0)
        return RandomRange(random, 10, 20);
    if (layoutClass >= 1 && layoutClass <= 5)
        return RandomRange(random, 25, 35);
    if (layoutClass >= 6 && layoutClass <= 8)
        return RandomRange(random, 40, 50);
    return RandomRange(random, 55, 65);
}

std::array<int, 4> ledCells(std::int16_t& value)
{
    if (value < 0)
        value = 0;
    // 305 gives cells {0, 4, 1, 6}: the thousands cell is blank and the rest are digit + 1. 12345
    // shows only 2345, as {3, 4, 5, 6}.
    const int shown = value % 10000; // the right four digits
    std::array<int, 4> cells{shown / 1000 + 1, shown / 100 % 10 + 1, shown / 10 % 10 + 1, shown % 10 + 1};
    if (shown < 1000)
        cells[0] = 0;
    if (shown < 100)
        cells[1] = 0;
    if (shown < 10)
        cells[2] = 0;
    return cells;
}

BlueDigitsLook blueDigits(int movesAvailable)
{
    // The right two digits of "0" & the count.
    const int shown = std::clamp(movesAvailable, 0, 32767) % 100;
    BlueDigitsLook look;
    look.tens = shown / 10;
    look.units = shown % 10;
    look.tensVisible = look.tens != 0;
    // The position is chosen from the full count, not from the two digits shown.
    look.unitsLeft = movesAvailable < 10 ? 82 : 88;
    return look;
}

QString soundFileName(const QString& word)
{
    static const std::array<const char*, 10> words = {"MIX",  "PAIR", "PAUSE", "PEEK", "OPTION",
                                                      "PUSH", "RANK", "TIC",   "UNDO", "UNPAUSE"};
    const QString upper = word.toUpper();
    // "pause" matches the third word and gives "FX0003"; the index is padded to four digits.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (upper == QLatin1String(words[i]))
            return QStringLiteral("FX%1").arg(static_cast<int>(i) + 1, 4, 10, QLatin1Char('0'));
    return {};
}

} // namespace quilmar
