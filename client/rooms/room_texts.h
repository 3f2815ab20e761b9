#pragma once

// The texts the room game writes into the chat log, and the descriptions a
// right-button press on a room control adds.

#include <string>
#include <string_view>

namespace quilmar::online
{

// Each digit 0 shown as the letter O, as the room's captions and the chat
// show numbers.
std::string ZerosAsO(std::string_view text);
std::string ZerosAsO(long long number);

namespace room_text
{
// Play.
inline constexpr const char* TileBlocked = "Tile is blocked";
inline constexpr const char* PairsDontMatch = "Pairs don't match";
inline constexpr const char* NoMovesLeft =
    "You have no moves left. Remaining options are to Shuffle tiles or End Game and get scored";

// The game button.
inline constexpr const char* EndCurrentGame = "End current game";
inline constexpr const char* StartNewGame = "Start a new game";

// Pair-it.
inline constexpr const char* PairItDescription =
    "Show all pairs for a tile type by clicking on it. You may also choose a hidden tile by clicking on its "
    "beveled edge. This will cost 1 credit to use";
inline constexpr const char* PairItNoCredit = "You need 1 Credit for Pair-it feature use";
inline constexpr const char* PairItNoGame = "Start New Game to be able to use Pair-it";
inline constexpr const char* PairItAlreadyArmed = "Already active... Click on a tile to show all pairs of same type";
inline constexpr const char* PairItArmed = "Click on a tile";

// Shuffle.
inline constexpr const char* ShuffleDescription = "Shuffle remaining tiles. This will cost 5 credits to use";
inline constexpr const char* ShuffleNoGame = "Start New Game to be able to use Shuffle";
inline constexpr const char* ShuffleNoCredits = "5 Credits needed to shuffle tiles";
// Our own: a Shuffle needs two tiles to exchange faces.
inline constexpr const char* ShuffleTooFewTiles = "Too few tiles left to shuffle";
} // namespace room_text

// The consecutive-pair line for a bonus drawn by PairChainBonus; empty for a
// bonus of 0 (no line).
std::string ChainBonusLine(int bonus);

// The win line: the bonus points and credits, and the experience when above 0.
std::string WinLine(int winBonus, int credits, int experience);

// The description a right-button press on a room control adds to the chat
// log (the controls of the room view named as the window names them, their
// shadow twins "_S" included); empty for a control without one.
std::string RoomControlDescription(std::string_view control);

} // namespace quilmar::online
