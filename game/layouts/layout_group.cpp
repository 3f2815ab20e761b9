/*
 * Maps a layout number to its group, its tile count and its absolute index, and maps input outside
 * the ranges to 0. For example, layout 50 gives group (49 / 12) = 4 and 144 tiles, and set 2 with
 * layout 5 gives 245.
 */
#include "layout_group.h"

namespace quilmar
{

std::int16_t GetLayoutGroup(std::int32_t Layout)
{
    if (Layout < 1 || Layout > LayoutsPerSet)
        return 0;
    return static_cast<std::int16_t>((Layout - 1) / LayoutsPerGroup);
}

int GroupTileCount(int group)
{
    if (group <= 0)
        return 72;
    if (group <= 5)
        return 144;
    if (group <= 8)
        return 216;
    return 288;
}

int LayoutTileCount(int layoutSet, std::int32_t layoutNumber)
{
    if (IsPackSet(layoutSet))
        return 216;
    return GroupTileCount(GetLayoutGroup(layoutNumber));
}

int AbsoluteLayoutNumber(int layoutSet, std::int32_t layoutNumber)
{
    if (layoutSet < 0 || layoutSet > MaxLayoutSet || layoutNumber < 1 || layoutNumber > LayoutsPerSet)
        return 0;
    return layoutSet * LayoutsPerSet + layoutNumber;
}

} // namespace quilmar
