#pragma once

#include "game/board/board_model.h"

#include <QString>

#include <array>
#include <cstdint>

namespace quilmar
{

class RandomSource;

// The free rule applied to tile image `index` at the place its tag names.
bool isTileFree(const BoardModel& board, int index);

// The number of disjoint pairs of free tiles of equal faces on the board:
// for each face, half the number of its free tiles, rounded down. Tiles whose
// anchor cell does not hold 1 are not on the board and do not count.
std::int16_t countAvailablePairs(const BoardModel& board);

// ComboBonus: records `face` as the most recent Finesse pair in ComboFaces(1..4)
// and returns the bonus for the same face matched two (1-3), three (5-9) or
// four (14-22, 20 becomes 21) times in a row; 0 otherwise.
int ComboBonus(std::array<std::int16_t, 5>& ComboFaces, int face, RandomSource& random);

// The Finesse end bonus for a cleared board of layout class 0..9. No bonus
// ends in the digit 0.
int finesseEndBonus(int layoutClass, RandomSource& random);

// The Wisdom end bonus for a cleared board of layout class 0..9: 10-20 for
// class 0, 25-35 for 1-5, 40-50 for 6-8, 55-65 for 9.
int wisdomEndBonus(int layoutClass, RandomSource& random);

// ShowLEDNumber's digit rule: the four clpDigits cells (0 blank, d + 1 digit d)
// for thousands, hundreds, tens and units. Leading zeros are blank; the units
// digit always shows. A value below 0 is first set to 0 through the reference,
// so the countdown stays at 0 once it gets there.
std::array<int, 4> ledCells(std::int16_t& value);

// The blue two-digit move counter of the moves note.
struct BlueDigitsLook {
    bool tensVisible = false;
    int tens = 0;
    int units = 0;
    int unitsLeft = 82; // 82 centres a single digit, 88 stands beside the tens
};
BlueDigitsLook blueDigits(int movesAvailable);

// The sound file ("FX0001".."FX0010") of one of the ten sound words, matched
// without regard to case; an empty name for any other word.
QString soundFileName(const QString& word);

} // namespace quilmar
