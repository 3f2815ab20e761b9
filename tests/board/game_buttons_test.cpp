// The game buttons and tool lights follow the game only through
// DisableGameButtons, UpdateGameButtons and ShowToolLights.
#include "board_test_rig.h"

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace
{
using B = GameButton;
// Ten tool buttons across the three game types: Finesse's MixFinesse, Undo, Pair and Peek,
// Agility's MixAgility and Pause, and Wisdom's MixWisdom, Push, AcceptWord and UndoWisdom.
constexpr std::array<B, 10> ToolButtons = {B::MixFinesse, B::Undo,      B::Pair, B::Peek,       B::MixAgility,
                                           B::Pause,      B::MixWisdom, B::Push, B::AcceptWord, B::UndoWisdom};

// Puts the green lights of all three types in one list, Finesse's first, then Agility's, then
// Wisdom's, so one loop can check every light.
std::vector<ToolLight> allLights(const ScreenState& s)
{
    std::vector<ToolLight> lights(s.FinesseGreen.begin(), s.FinesseGreen.end());
    lights.insert(lights.end(), s.AgilityGreen.begin(), s.AgilityGreen.end());
    lights.insert(lights.end(), s.WisdomGreen.begin(), s.WisdomGreen.end());
    return lights;
}
} // namespace

// DisableGameButtons covers every tool and puts out every light. With 0 it also covers Menu,
// Layout and whichever of Start or End is on view. With 1 it leaves those four uncovered, as in
// the start-up case.
TEST(GameButtons, DisableCoversToolsAndWithZeroTheGameButtonOnView)
{
    struct Case {
        const char* what;
        int toolsOnly;
        std::int16_t gameInProgress;
        bool endVisible;
        bool start, end, menuAndLayout;
    };
    const std::vector<Case> cases = {
        {"start-up", 1, 0, false, false, false, false},
        {"question over a running game", 0, 1, true, false, true, true},
        {"no game running", 0, 0, false, true, false, true},
        // A won game has cleared GameInProgress while End still stands in Start's place.
        {"won game, End on view", 0, 0, true, false, true, true},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case keeps one case's buttons and flags from leaking into the next.
        Rig rig;
        rig.game.GameInProgress = c.gameInProgress;
        // The deal may change GameInProgress, so the case's value is written again after it. This
        // is how the won-game case gets End on view while no game runs.
        if (c.endVisible) { // a deal shows End in Start's place
            rig.deal(spacedRow({1, 1, 2, 2}));
            rig.game.GameInProgress = c.gameInProgress;
        }
        // UpdateGameButtons first sets the buttons from the flag, so DisableGameButtons is checked
        // from that state and not from the rig's start.
        rig.c.UpdateGameButtons();
        rig.c.DisableGameButtons(c.toolsOnly);
        // twin(b) is true while button b is covered.
        for (B tool : ToolButtons)
            EXPECT_TRUE(rig.twin(tool)) << c.what;
        for (const ToolLight& light : allLights(rig.c.screen()))
            EXPECT_FALSE(light.Lit) << c.what;
        EXPECT_EQ(rig.twin(B::Start), c.start) << c.what;
        EXPECT_EQ(rig.twin(B::End), c.end) << c.what;
        EXPECT_EQ(rig.twin(B::Menu), c.menuAndLayout) << c.what;
        EXPECT_EQ(rig.twin(B::Layout), c.menuAndLayout) << c.what;
    }
}

// Each case lists the buttons UpdateGameButtons must leave covered or uncover for its type,
// counter and running flag.
TEST(GameButtons, UpdateFollowsCountersAndTheRunningFlag)
{
    struct Case {
        const char* what;
        int gameType;
        std::int16_t gameInProgress;
        std::int16_t undoLeft; // Finesse's second tool / Agility's Pause / Wisdom's Push
        std::vector<B> disabled;
        std::vector<B> enabled;
    };
    const std::vector<Case> cases = {
        {"Finesse running", 1, 1, 2, {}, {B::MixFinesse, B::Undo, B::Pair, B::Peek}},
        {"Finesse, Undo used up", 1, 1, 0, {B::Undo}, {B::MixFinesse, B::Pair, B::Peek}},
        {"Finesse, no game", 1, 0, 2, {B::MixFinesse, B::Undo, B::Pair, B::Peek}, {}},
        {"Agility, Pause used up", 2, 1, 0, {B::Pause}, {B::MixAgility}},
        {"Wisdom running", 3, 1, 1, {}, {B::MixWisdom, B::Push, B::AcceptWord, B::UndoWisdom}},
        {"Wisdom, no game", 3, 0, 2, {B::MixWisdom, B::Push, B::AcceptWord, B::UndoWisdom}, {}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.options.GameType = static_cast<std::int16_t>(c.gameType);
        rig.game.GameInProgress = c.gameInProgress;
        // Starting with everything covered means a false twin can only come from
        // UpdateGameButtons.
        rig.c.DisableGameButtons(0);
        (c.gameType == 1 ? rig.game.UndoLeft : c.gameType == 2 ? rig.game.PauseLeft : rig.game.PushLeft) = c.undoLeft;
        rig.c.UpdateGameButtons();
        for (B b : c.disabled)
            EXPECT_TRUE(rig.twin(b)) << c.what << " " << static_cast<int>(b);
        for (B b : c.enabled)
            EXPECT_FALSE(rig.twin(b)) << c.what << " " << static_cast<int>(b);
        // Start, End, Menu and Layout come out uncovered in every case.
        for (B b : {B::Start, B::End, B::Menu, B::Layout})
            EXPECT_FALSE(rig.twin(b)) << c.what;
        // The lights are lit exactly when GameInProgress is 1. For example, "Wisdom, no game"
        // leaves them all out.
        for (const ToolLight& light : allLights(rig.c.screen()))
            EXPECT_EQ(light.Lit, c.gameInProgress == 1) << c.what;
    }
}

// With Finesse running, only Finesse's tools are uncovered. Agility's MixAgility and Wisdom's Push
// stay covered from DisableGameButtons(0).
TEST(GameButtons, UpdateLeavesTheOtherTypesToolsAlone)
{
    Rig rig;
    rig.options.GameType = 1;
    rig.game.GameInProgress = 1;
    rig.c.DisableGameButtons(0);
    rig.c.UpdateGameButtons();
    EXPECT_TRUE(rig.twin(B::MixAgility));
    EXPECT_TRUE(rig.twin(B::Push));
}

// Lights 0 and 1 stand for Mix's two uses and stay shown. Lights 2 and 3 follow the second tool's
// counter: 2 shows both, 1 only light 2, and 0 neither. A counter of 0 covers Pause or Push but
// not Finesse's Undo. A counter outside 0 to 2, such as 3 or -1, leaves both lights shown.
TEST(ToolLights, ShowUsesLeftAndDisableUsedUpToolsOutsideFinesse)
{
    struct Case {
        int gameType;
        std::int16_t counter; // of the type's second tool
        bool first, second;   // its lights shown
        bool disabled;        // its button covered
    };
    const std::vector<Case> cases =
        {
            {1, 2, true, true, false},  {1, 1, true, false, false}, {1, 0, false, false, false},
            {2, 0, false, false, true}, {3, 0, false, false, true}, {2, 1, true, false, false},
            {2, 3, true, true, false}, // a value outside 0-2 leaves the lights as they were
            {1, -1, true, true, false},
        };
    for (const Case& c : cases) {
        Rig rig;
        rig.options.GameType = static_cast<std::int16_t>(c.gameType);
        rig.game.GameInProgress = 1;
        // Update runs before the counter is set, so the lights start shown and the tools
        // uncovered. Only ShowToolLights then changes them.
        rig.c.UpdateGameButtons();
        const B second = c.gameType == 1 ? B::Undo : c.gameType == 2 ? B::Pause : B::Push;
        (c.gameType == 1 ? rig.game.UndoLeft : c.gameType == 2 ? rig.game.PauseLeft : rig.game.PushLeft) = c.counter;
        rig.c.ShowToolLights();
        const ScreenState& s = rig.c.screen();
        const auto& lights = c.gameType == 1   ? std::span<const ToolLight>(s.FinesseGreen)
                             : c.gameType == 2 ? std::span<const ToolLight>(s.AgilityGreen)
                                               : std::span<const ToolLight>(s.WisdomGreen);
        EXPECT_EQ(lights[2].Visible, c.first) << c.gameType << "/" << c.counter;
        EXPECT_EQ(lights[3].Visible, c.second) << c.gameType << "/" << c.counter;
        EXPECT_TRUE(lights[0].Visible && lights[1].Visible) << "Mix keeps its two uses";
        EXPECT_EQ(rig.twin(second), c.disabled) << c.gameType << "/" << c.counter;
    }
}
