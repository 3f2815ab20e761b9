/*
 * Turns numbers and chat lines into their shown form, with each digit 0 written as the letter O,
 * builds the lines for a consecutive-pair bonus and for a win, and finds the description for a
 * room control by its name. WinLine passes its whole line through ZerosAsO, while ChainBonusLine
 * and RoomControlDescription return their text as it stands.
 */
#include "client/rooms/room_texts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quilmar::online
{

std::string ZerosAsO(std::string_view text)
{
    std::string shown(text);
    std::replace(shown.begin(), shown.end(), '0', 'O');
    return shown;
}

std::string ZerosAsO(long long number)
{
    // The sign is kept, so -1050 shows as -1O5O.
    return ZerosAsO(std::to_string(number));
}

std::string ChainBonusLine(int bonus)
{
    const std::string points = std::to_string(bonus);
    // These are the same inclusive ranges PairChainBonus draws from. Any other bonus, 0 included,
    // gets an empty line, which removePair skips.
    if (bonus >= 4 && bonus <= 5)
        return "(2nd) consecutive pair bonus of " + points + " points!";
    if (bonus >= 14 && bonus <= 17)
        return "(3rd) consecutive pair bonus of " + points + " points";
    if (bonus >= 34 && bonus <= 40)
        return "(4th) consecutive pair bonus of " + points + " points";
    return {};
}

std::string WinLine(int winBonus, int credits, int experience)
{
    std::string line = "You have won game earning " + std::to_string(winBonus) + " bonus points and " +
                       std::to_string(credits) + " Credits!";
    // An experience of 0 or less leaves this sentence out. After ZerosAsO, 100 credits read as
    // 1OO.
    if (experience > 0)
        line += " You also received " + std::to_string(experience) + " experience!";
    return ZerosAsO(line);
}

std::string RoomControlDescription(std::string_view control)
{
    static constexpr const char* FreePairs =
        "Number of free pairs which can be cleared. This may go up or down depending on how you unfold the tiles";
    static constexpr const char* Clock = "Time remaining before room resets with a new level";
    static constexpr const char* Experience = "Experience points earned the next time you win this level";
    static constexpr const char* RoomNumber = "Room number";
    static constexpr const char* LevelName = "Name of current level being played in this room";
    static constexpr const char* Score = "Your score for current game";
    static constexpr std::array<std::pair<std::string_view, const char*>, 16> Table{{
        {"lblFree_Pairs", FreePairs},
        {"lblFree_Pairs_S", FreePairs},
        {"lblFree_Pairs_Icon", FreePairs},
        {"lblRoom_Clock", Clock},
        {"lblRoom_Clock_S", Clock},
        {"lblRoom_Exp", Experience},
        {"lblRoom_Exp_S", Experience},
        {"lblStar", Experience},
        {"lblRoom", RoomNumber},
        {"lblRoom_Num", RoomNumber},
        {"lblRoom_Num_S", RoomNumber},
        {"lblRoom_Name", LevelName},
        {"lblRoom_Name_S", LevelName},
        {"lblScore_Quilmar", Score},
        {"lblScore_Quilmar_S", Score},
        {"lblScore_Icon", Score},
    }};
    // The first match in the table wins. Pair-it and Shuffle share their text with the tools' own
    // right-press, and any other name gives an empty string, which roomLabel_MouseDown skips.
    for (const auto& [name, text] : Table)
        if (name == control)
            return text;
    if (control == "lblPair_it")
        return room_text::PairItDescription;
    if (control == "lblShuffle")
        return room_text::ShuffleDescription;
    return {};
}

} // namespace quilmar::online
