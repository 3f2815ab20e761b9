#pragma once

#include "common/random_range.h"
#include "game/layouts/layout_state.h"

#include <array>

namespace quilmar
{

// The random layout modes: 0 = the chosen layout is played; 1 any layout of
// the set (1-120), 2 group 0 (1-12), 3 groups 1-5 (13-72), 4 groups 6-8
// (73-108), 5 group 9 (109-120), 6 one of the groups marked in ChosenGroup.
inline constexpr int RandomModeCount = 6;
inline constexpr int MarkedGroupsMode = 6;

struct LayoutRange {
    int low = 0;
    int high = 0;
};

// The layouts a mode 1-5 draws from; {0, 0} for any other mode.
LayoutRange RandomModeRange(int mode);

// The deal's layout: in modes 1-5 LayoutNumber := RandomRange over the
// mode's range; in mode 6 the marked groups are listed in ascending order in
// ChosenGroupList, one is drawn, then a layout of it (with no group marked
// the draw gives group 0, layouts 1-12). Mode 0 and any other value leave
// LayoutNumber as chosen. LayoutSet never changes.
void DrawLayoutNumber(LayoutState& state, RandomSource& random);

// The group buttons a mode lights on the chooser: 1 all, 2 group 0, 3 groups
// 1-5, 4 groups 6-8, 5 group 9; mode 6 lights its marks, others nothing.
std::array<bool, LayoutGroups> GroupsLitForMode(const LayoutState& state);

// Whether any group is marked for mode 6.
bool AnyGroupMarked(const LayoutState& state);

// The Random view's OK: mode 6 with no group marked becomes mode 1, so a
// confirmed mode always has layouts to draw from.
void ConfirmRandomMode(LayoutState& state);

// A radio of the Random view (index 0-5): mode index + 1; the mode-6 radio
// always starts with no group marked.
void SelectRandomMode(LayoutState& state, int index);

// A group button in mode 6 toggles the group's mark; returns the new mark.
bool ToggleGroupMark(LayoutState& state, int group);

} // namespace quilmar
