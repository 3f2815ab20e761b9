/*
 * Checks DrawLayoutNumber and the Random view helpers on LayoutState. drawnLayouts scripts the
 * first two random numbers over a grid of values to collect every layout a mode can produce. Each
 * mode must cover its whole range and nothing else: modes 1 to 5 cover all layouts or fixed spans
 * of twelve-layout groups, mode 6 covers the marked groups, and other modes keep LayoutNumber.
 */
#include "game/layouts/random_layout.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <set>

using namespace quilmar;

namespace
{

// Every layout a mode can draw, found by scripting r from 0 to just under 1.
std::set<int> drawnLayouts(LayoutState state, int steps = 240)
{
    // state is taken by copy, so the caller's state never changes; 241 steps each for r1 and r2
    // give 58081 draws.
    std::set<int> seen;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            // The top step stands for the largest r below 1.
            const float r1 = i == steps ? 0.99999f : static_cast<float>(i) / steps;
            const float r2 = j == steps ? 0.99999f : static_cast<float>(j) / steps;
            ScriptedRandom random{r1, r2};
            DrawLayoutNumber(state, random);
            seen.insert(state.LayoutNumber);
        }
    return seen;
}

std::set<int> range(int low, int high)
{
    std::set<int> all;
    for (int n = low; n <= high; ++n)
        all.insert(n);
    return all;
}

} // namespace

TEST(RandomModes, EachModeDrawsItsWholeRangeOnly)
{
    const struct {
        int mode, low, high;
    } cases[] = {{1, 1, 120}, {2, 1, 12}, {3, 13, 72}, {4, 73, 108}, {5, 109, 120}};
    for (const auto& c : cases) {
        LayoutState state;
        state.RandomLayoutMode = static_cast<std::int16_t>(c.mode);
        EXPECT_EQ(drawnLayouts(state), range(c.low, c.high)) << "mode " << c.mode;
    }
}

TEST(RandomModes, ModeZeroAndUnknownModesKeepTheChosenLayout)
{
    for (int mode : {0, 7, -1}) {
        LayoutState state;
        state.RandomLayoutMode = static_cast<std::int16_t>(mode);
        state.LayoutNumber = 42;
        ScriptedRandom random{0.5f};
        DrawLayoutNumber(state, random);
        EXPECT_EQ(state.LayoutNumber, 42);
        // These modes consume no random number at all.
        EXPECT_EQ(random.drawn(), 0);
    }
}

TEST(RandomModes, MarkedGroupsDrawFromThoseGroupsOnly)
{
    LayoutState state;
    state.RandomLayoutMode = 6;
    state.ChosenGroup[2] = 1;
    state.ChosenGroup[7] = 1;
    // Groups 2 and 7 hold layouts 25 to 36 and 85 to 96.
    std::set<int> expected = range(25, 36);
    expected.merge(range(85, 96));
    EXPECT_EQ(drawnLayouts(state), expected);

    ScriptedRandom random{0.6f, 0.0f}; // second marked group, its first layout
    DrawLayoutNumber(state, random);
    // With two marked groups, r1 = 0.6 gives index 1 (0.6 * 2 = 1.2), group 7; r2 = 0 gives its
    // first layout, 7 * 12 + 1 = 85.
    EXPECT_EQ(state.LayoutNumber, 85);
    // The draw lists the marked groups in order in ChosenGroupList, with 0 after the last.
    EXPECT_EQ(state.ChosenGroupList[0], 2);
    EXPECT_EQ(state.ChosenGroupList[1], 7);
    EXPECT_EQ(state.ChosenGroupList[2], 0);
}

TEST(RandomModes, ModeSixWithNothingMarkedDrawsGroupZero)
{
    LayoutState state;
    state.RandomLayoutMode = 6;
    state.ChosenGroup[4] = 2; // only the value 1 marks a group
    EXPECT_EQ(drawnLayouts(state), range(1, 12));
}

TEST(RandomModes, RadiosMarksAndConfirm)
{
    LayoutState state;
    // Radio k selects mode k + 1, and mode 3 lights groups 1 to 5.
    SelectRandomMode(state, 2);
    EXPECT_EQ(state.RandomLayoutMode, 3);
    auto lit = GroupsLitForMode(state);
    EXPECT_EQ(std::count(lit.begin(), lit.end(), true), 5);
    EXPECT_TRUE(lit[1] && lit[5] && !lit[0] && !lit[6]);

    state.ChosenGroup[3] = 1;
    SelectRandomMode(state, 5); // mode 6 starts unmarked
    EXPECT_EQ(state.RandomLayoutMode, 6);
    // Selecting mode 6 cleared the mark on group 3 set before it; ToggleGroupMark then returns
    // each group's new mark.
    EXPECT_FALSE(AnyGroupMarked(state));
    EXPECT_TRUE(ToggleGroupMark(state, 2));
    EXPECT_TRUE(ToggleGroupMark(state, 7));
    EXPECT_FALSE(ToggleGroupMark(state, 2));
    lit = GroupsLitForMode(state);
    EXPECT_TRUE(lit[7]);
    EXPECT_FALSE(lit[2]);
    // Confirm keeps mode 6 while group 7 is still marked.
    ConfirmRandomMode(state);
    EXPECT_EQ(state.RandomLayoutMode, 6);

    ToggleGroupMark(state, 7);
    ConfirmRandomMode(state);
    EXPECT_EQ(state.RandomLayoutMode, 1) << "nothing marked falls back to any layout";

    SelectRandomMode(state, 6); // no such radio
    EXPECT_EQ(state.RandomLayoutMode, 1);
}
