// The rule tables of the board: free tiles, the move count, the bonuses, the
// LED and blue digits and the sound words.
#include "board_test_rig.h"

#include "game/board/board_rules.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace
{

// A board holding the tiles on images 1..n.
BoardModel boardOf(const std::vector<HandTile>& tiles)
{
    // The board starts empty and each tile goes onto image k + 1, so the first tile in the list is
    // always image 1, which is the one the tests ask about.
    BoardModel board;
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const HandTile& t = tiles[k];
        StandInLayouts::placeTile(board, static_cast<int>(k) + 1, t.face, t.column, t.row, t.layer);
        // Placing a tile does not make its image visible here, so each placed image is also marked
        // visible, as a dealt tile on the board would be.
        board.imgTile[k + 1].Visible = true;
    }
    return board;
}

} // namespace

// As the cases show, a same-layer tile two columns to the left or right blocks that side when its
// row is within one of row 10: rows 9 and 11 count and row 12 does not. A tile is free unless both
// sides are blocked. A layer-2 tile covers tile 1 when it sits within one column and one row of
// it.
TEST(FreeRule, ReadsTheGridAroundTheTilesPlace)
{
    struct Case {
        const char* what;
        std::vector<HandTile> others; // tile 1 is always at (10, 10, 1)
        bool free;
    };
    const std::vector<Case> cases = {
        {"alone", {}, true},
        {"left neighbour only", {{1, 8, 10, 1}}, true},
        {"right neighbour a row lower only", {{1, 12, 11, 1}}, true},
        {"left and right", {{1, 8, 10, 1}, {1, 12, 10, 1}}, false},
        {"left above, right below", {{1, 8, 9, 1}, {1, 12, 11, 1}}, false},
        {"same layer two rows down does not count", {{1, 8, 12, 1}, {1, 12, 10, 1}}, true},
        {"layer above overlapping at +1,+1", {{1, 11, 11, 2}}, false},
        {"layer above overlapping at -1,-1", {{1, 9, 9, 2}}, false},
        {"layer above two columns right", {{1, 12, 10, 2}}, true},
        {"layer above two rows down", {{1, 10, 12, 2}}, true},
    };
    // Each case builds a fresh board with tile 1 placed first, so it stays on image 1 and the
    // neighbours take images 2 and up.
    for (const Case& c : cases) {
        std::vector<HandTile> tiles = {{1, 10, 10, 1}};
        tiles.insert(tiles.end(), c.others.begin(), c.others.end());
        const BoardModel board = boardOf(tiles);
        // The case name is streamed into the failure message, so a failing row names itself.
        EXPECT_EQ(isTileFree(board, 1), c.free) << c.what;
    }
}

// Only the grid cell at the right neighbour's place is cleared, and its image stays visible.
// Because the tile then turns free, the free rule must read the grid and not the images.
TEST(FreeRule, RemovingTheOnlyRightNeighbourFreesTheTile)
{
    BoardModel board = boardOf({{1, 10, 10, 1}, {1, 8, 10, 1}, {1, 12, 10, 1}});
    EXPECT_FALSE(isTileFree(board, 1));
    board.Grid.set(12, 10, 1, 0);
    EXPECT_TRUE(isTileFree(board, 1));
}

// Pairs are counted per face as the free tiles of that face halved and rounded down. For example,
// three free tiles of face 5 give 1 pair and four give 2.
TEST(MoveCount, PairsFreeTilesFaceByFace)
{
    struct Case {
        const char* what;
        std::vector<HandTile> tiles;
        int pairs;
    };
    const std::vector<Case> cases = {
        {"empty board", {}, 0},
        {"one free pair", spacedRow({5, 5}), 1},
        {"three free of one face", spacedRow({5, 5, 5}), 1},
        {"four free of one face", spacedRow({5, 5, 5, 5}), 2},
        {"all faces different", spacedRow({1, 2, 3, 4, 5, 6}), 0},
        {"two faces, two pairs", spacedRow({1, 2, 1, 2}), 2},
        // The middle tile of three in a row is blocked: faces 7 (free), 7 (blocked), 8.
        {"one free, one blocked", {{7, 2, 2, 1}, {7, 4, 2, 1}, {8, 6, 2, 1}}, 0},
        // A tile under another is blocked; the one on top pairs with a free one.
        {"covered tile", {{9, 10, 10, 1}, {9, 10, 10, 2}, {9, 20, 10, 1}}, 1},
    };
    // Every case builds a new board, so no state carries over from the case before.
    for (const Case& c : cases)
        EXPECT_EQ(countAvailablePairs(boardOf(c.tiles)), c.pairs) << c.what;
}

// Four free tiles of face 3 would give 2 pairs.
TEST(MoveCount, TilesOffTheBoardDoNotCount)
{
    BoardModel board = boardOf(spacedRow({3, 3, 3, 3}));
    // Clearing the grid cell of tile 1 while its image stays visible leaves three tiles, so the
    // count falls to 1.
    board.Grid.set(2, 2, 1, 0); // tile 1 removed
    EXPECT_EQ(countAvailablePairs(board), 1);
    // Image 5 was never dealt on this four-tile board, so giving it a tag must not add it to the
    // count.
    board.imgTile[5].Tag = "0300000"; // dealt, never placed: column 0
    EXPECT_EQ(countAvailablePairs(board), 1);
}

// The combo array carries the run between calls, and element 1 holds the face of the last matched
// pair. The low and high ends below give a draw range for each run length: second pair 1..3, third
// 5..9 and fourth 14..22.
TEST(ComboBonus, GrowsWithTheRunOfOneFace)
{
    // r = 0 draws each range's low end, r just under 1 its high end.
    struct Case {
        std::vector<int> faces; // pairs matched in this order
        float r;
        int lastBonus;
    };
    const std::vector<Case> cases = {
        {{5}, 0.0f, 0},
        {{5, 5}, 0.0f, 1},
        {{5, 5}, 0.999f, 3},
        {{5, 5, 5}, 0.0f, 5},
        {{5, 5, 5}, 0.999f, 9},
        {{5, 5, 5, 5}, 0.0f, 14},
        {{5, 5, 5, 5}, 0.999f, 22},
        {{5, 5, 5, 5}, 6.5f / 9.0f, 21}, // the draw of 20 becomes 21
        {{5, 5, 6, 5}, 0.0f, 0},         // another face in between breaks the run
        {{5, 6, 6}, 0.0f, 1},
    };
    for (const Case& c : cases) {
        // A zeroed array means that no pair has been matched yet, so the first pair starts a run
        // and scores 0.
        std::array<std::int16_t, 5> combo{};
        // The scripted source holds one value for each call, so every call in a run draws the same
        // r.
        ScriptedRandom random{c.r, c.r, c.r, c.r};
        // The value -1 is never a bonus, so a run that made no call would show up as a failure.
        int bonus = -1;
        for (int face : c.faces)
            bonus = ComboBonus(combo, face, random);
        // Only the bonus of the last pair is checked, because the earlier pairs of the run just
        // build up the state in the combo array.
        EXPECT_EQ(bonus, c.lastBonus) << "run ending " << c.faces.back() << " of " << c.faces.size();
        // After any call, element 1 of the combo array holds the face just matched, even when that
        // call broke the run.
        EXPECT_EQ(combo[1], c.faces.back());
    }
}

// Each range is split into span equal slots, and r = (k + 0.5) / span lands in the middle of slot
// k, so it draws low + k. For example, class 1 (8..16, span 9) with k = 2 draws 10, and the bonus
// becomes 11.
TEST(EndBonus, RangeByLayoutClassAndNeverEndsInZero)
{
    struct Case {
        int layoutClass;
        int low;
        int high;
    };
    for (const Case& c :
         {Case{0, 5, 78}, Case{1, 8, 16}, Case{5, 8, 16}, Case{6, 21, 39}, Case{8, 21, 39}, Case{9, 41, 79}}) {
        const int span = c.high - c.low + 1;
        for (int k = 0; k < span; ++k) {
            ScriptedRandom random{(k + 0.5f) / span};
            const int bonus = finesseEndBonus(c.layoutClass, random);
            const int drawn = c.low + k;
            // A draw that ends in 0 is raised by one. Because the next value then ends in 1, no
            // bonus ends in 0.
            EXPECT_EQ(bonus, drawn % 10 == 0 ? drawn + 1 : drawn) << "class " << c.layoutClass;
            EXPECT_NE(bonus % 10, 0);
        }
    }
}

// As the cases show, each digit is shown by cell digit + 1, and a leading zero is shown by cell 0.
// For example, 750 gives {0, 8, 6, 1}. A value of zero or below shows a single 0 digit.
TEST(LedNumber, BlanksLeadingZerosAndStopsAtZero)
{
    struct Case {
        std::int16_t value;
        std::array<int, 4> cells;
        std::int16_t after;
    };
    const std::vector<Case> cases = {
        {7500, {8, 6, 1, 1}, 7500}, {750, {0, 8, 6, 1}, 750},   {5, {0, 0, 0, 6}, 5},   {0, {0, 0, 0, 1}, 0},
        {-1, {0, 0, 0, 1}, 0},      {1000, {2, 1, 1, 1}, 1000}, {10, {0, 0, 2, 1}, 10},
    };
    for (const Case& c : cases) {
        // The value is passed by reference and can be changed: a negative value comes back as 0,
        // and the other values are left as they are.
        std::int16_t value = c.value;
        EXPECT_EQ(ledCells(value), c.cells) << c.value;
        EXPECT_EQ(value, c.after);
    }
}

// One digit hides the tens and puts the units at 82. Two digits show the tens and move the units
// to 88.
TEST(BlueDigits, SingleDigitStandsCentred)
{
    struct Case {
        int moves;
        bool tensVisible;
        int tens, units, unitsLeft;
    };
    for (const Case& c :
         {Case{7, false, 0, 7, 82}, Case{12, true, 1, 2, 88}, Case{0, false, 0, 0, 82}, Case{10, true, 1, 0, 88}}) {
        const BlueDigitsLook look = blueDigits(c.moves);
        EXPECT_EQ(look.tensVisible, c.tensVisible) << c.moves;
        EXPECT_EQ(look.tens, c.tens) << c.moves;
        EXPECT_EQ(look.units, c.units) << c.moves;
        EXPECT_EQ(look.unitsLeft, c.unitsLeft) << c.moves;
    }
}

// The lookup ignores case for the words shown ("Pair" and "pair" give the same file). An unknown
// word, a path or an empty string gives an empty name.
TEST(Sounds, TenWordsNameTheirFilesAndNothingElsePlays)
{
    const std::vector<std::pair<QString, QString>> words = {{"MIX", "FX0001"},     {"Pair", "FX0002"},
                                                            {"pair", "FX0002"},    {"PAUSE", "FX0003"},
                                                            {"PEEK", "FX0004"},    {"option", "FX0005"},
                                                            {"PUSH", "FX0006"},    {"RANK", "FX0007"},
                                                            {"TIC", "FX0008"},     {"undo", "FX0009"},
                                                            {"UNPAUSE", "FX0010"}, {"BOOM", ""},
                                                            {"..\\..\\x", ""},     {"", ""}};
    for (const auto& [word, file] : words)
        EXPECT_EQ(soundFileName(word), file) << word.toStdString();

    // PlaySound builds its path as the program folder "/prog", then DATA, then the file name of
    // the word.
    Rig rig;
    rig.c.PlaySound(QStringLiteral("undo"));
    // A string that is a file name is not a sound word, so it maps to no file and nothing is
    // recorded.
    rig.c.PlaySound(QStringLiteral("FX0003")); // a file name is not a sound word
    ASSERT_EQ(rig.sound.played.size(), 1);
    EXPECT_EQ(rig.sound.played[0], QStringLiteral("/prog/DATA/FX0009"));

    // With sound effects set to off, PlaySound records nothing, even for a known word.
    rig.options.SoundEffects = 1; // off
    rig.c.PlaySound(QStringLiteral("MIX"));
    EXPECT_EQ(rig.sound.played.size(), 1);
}
