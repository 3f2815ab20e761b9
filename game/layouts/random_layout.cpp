/*
 * Turns RandomLayoutMode and the marks in ChosenGroup into the layout drawn for a deal and into
 * the chooser's lit group buttons. SelectRandomMode and ToggleGroupMark change the mode and the
 * marks, and ConfirmRandomMode checks them at OK. DrawLayoutNumber reads them at each deal and
 * uses ChosenGroupList as scratch.
 */
#include "random_layout.h"

namespace quilmar
{

LayoutRange RandomModeRange(int mode)
{
    switch (mode) {
    case 1:
        return {1, 120};
    case 2:
        return {1, 12};
    case 3:
        return {13, 72};
    case 4:
        return {73, 108};
    case 5:
        return {109, 120};
    default:
        return {0, 0};
    }
}

void DrawLayoutNumber(LayoutState& state, RandomSource& random)
{
    const int mode = state.RandomLayoutMode;
    if (mode >= 1 && mode <= 5) {
        const LayoutRange range = RandomModeRange(mode);
        state.LayoutNumber = RandomRange(random, range.low, range.high);
        return;
    }
    if (mode != MarkedGroupsMode)
        return;
    // The list is cleared first, so entries past count from an earlier draw read 0.
    state.ChosenGroupList.fill(0);
    int count = 0;
    for (int g = 0; g < LayoutGroups; ++g)
        if (state.ChosenGroup[g] == 1)
            state.ChosenGroupList[count++] = static_cast<std::int16_t>(g);
    // For example, with groups 2 and 7 marked the list is {2, 7}; drawing k = 1 picks group 7, and
    // then a layout from 85 to 96 is drawn.
    const int k = RandomRange(random, 0, count - 1);
    const int group = state.ChosenGroupList[k];
    state.LayoutNumber = RandomRange(random, LayoutsPerGroup * group + 1, LayoutsPerGroup * group + LayoutsPerGroup);
}

std::array<bool, LayoutGroups> GroupsLitForMode(const LayoutState& state)
{
    std::array<bool, LayoutGroups> lit{};
    auto light = [&](int from, int to) {
        for (int g = from; g <= to; ++g)
            lit[g] = true;
    };
    switch (state.RandomLayoutMode) {
    case 1:
        light(0, 9);
        break;
    case 2:
        light(0, 0);
        break;
    case 3:
        light(1, 5);
        break;
    case 4:
        light(6, 8);
        break;
    case 5:
        light(9, 9);
        break;
    case MarkedGroupsMode:
        for (int g = 0; g < LayoutGroups; ++g)
            lit[g] = state.ChosenGroup[g] == 1;
        break;
    default:
        break;
    }
    return lit;
}

bool AnyGroupMarked(const LayoutState& state)
{
    for (std::int16_t mark : state.ChosenGroup)
        if (mark == 1)
            return true;
    return false;
}

void ConfirmRandomMode(LayoutState& state)
{
    if (state.RandomLayoutMode == MarkedGroupsMode && !AnyGroupMarked(state))
        state.RandomLayoutMode = 1;
}

void SelectRandomMode(LayoutState& state, int index)
{
    if (index < 0 || index >= RandomModeCount)
        return;
    state.RandomLayoutMode = static_cast<std::int16_t>(index + 1);
    if (state.RandomLayoutMode == MarkedGroupsMode)
        state.ChosenGroup.fill(0);
}

bool ToggleGroupMark(LayoutState& state, int group)
{
    if (group < 0 || group >= LayoutGroups)
        return false;
    // Any stored value other than 1 counts as unmarked, so the toggle always leaves 0 or 1.
    const bool marked = state.ChosenGroup[group] != 1;
    state.ChosenGroup[group] = marked ? 1 : 0;
    return marked;
}

} // namespace quilmar
