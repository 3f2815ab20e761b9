// The game buttons and tool lights: the only way the buttons follow the game.
#include "board_controller.h"

#include <array>

namespace quilmar
{

namespace
{
using G = GameState;
// Walked by DisableGameButtons, so the tools of all three game types are covered whatever game
// type is in play; UpdateGameButtons only uncovers the tools of the current type.
constexpr std::array<GameButton, 10> ToolTwinOrder = {
    GameButton::MixFinesse, GameButton::Undo,      GameButton::Pair, GameButton::Peek,       GameButton::MixAgility,
    GameButton::Pause,      GameButton::MixWisdom, GameButton::Push, GameButton::AcceptWord, GameButton::UndoWisdom};
} // namespace

// Each entry pairs a tool's button with a pointer to its counter in GameState and the index of the
// first of its two lights. Finesse's four tools use lights 0..7, the others use 0..3. An unknown
// game type gives an empty span, so callers loop over nothing.
std::span<const BoardController::Tool> BoardController::toolsOf(int gameType) const
{
    static constexpr std::array<Tool, 4> finesse = {{{GameButton::MixFinesse, &G::MixLeft, 0},
                                                     {GameButton::Undo, &G::UndoLeft, 2},
                                                     {GameButton::Pair, &G::PairLeft, 4},
                                                     {GameButton::Peek, &G::PeekLeft, 6}}};
    static constexpr std::array<Tool, 2> agility = {
        {{GameButton::MixAgility, &G::MixLeft, 0}, {GameButton::Pause, &G::PauseLeft, 2}}};
    static constexpr std::array<Tool, 2> wisdom = {
        {{GameButton::MixWisdom, &G::MixLeft, 0}, {GameButton::Push, &G::PushLeft, 2}}};
    switch (gameType) {
    case Finesse:
        return finesse;
    case Agility:
        return agility;
    case Wisdom:
        return wisdom;
    default:
        return {};
    }
}

// Returns the light array of the given type as a span; an unknown type gives an empty span, which
// also keeps ShowToolLights from indexing into anything.
std::span<ToolLight> BoardController::lightsOf(int gameType)
{
    switch (gameType) {
    case Finesse:
        return screen_.FinesseGreen;
    case Agility:
        return screen_.AgilityGreen;
    case Wisdom:
        return screen_.WisdomGreen;
    default:
        return {};
    }
}

// A shown twin covers its button and so disables it. Every call marks the buttons part.
void BoardController::setTwin(GameButton button, bool shown)
{
    screen_.TwinShown[static_cast<int>(button)] = shown;
    mark(ButtonsPart);
}

void BoardController::setAllLightsLit(bool lit)
{
    // Relies on the game types being the consecutive values 1 to 3, so every light of every type
    // is set.
    for (int type = Finesse; type <= Wisdom; ++type)
        for (ToolLight& light : lightsOf(type))
            light.Lit = lit;
    mark(LightsPart);
}

// ToolsOnly 1 covers only the ten tools and darkens the lights. Any other value also covers Menu,
// Layout and whichever of Start or End stands in their shared place.
void BoardController::DisableGameButtons(int ToolsOnly)
{
    for (GameButton twin : ToolTwinOrder)
        setTwin(twin, true);
    setAllLightsLit(false);
    if (ToolsOnly == 1)
        return;
    setTwin(GameButton::Menu, true);
    setTwin(GameButton::Layout, true);
    // Cover the button that is on view. A won game has already cleared
    // GameInProgress while End still stands in Start's place; covering Start
    // there would leave End usable under the won panel.
    if (game_.GameInProgress == 1 || screen_.EndVisible)
        setTwin(GameButton::End, true);
    else
        setTwin(GameButton::Start, true);
}

// Every game button is uncovered here, and then each tool of the current type is covered when its
// counter is 0 or no game is running. Example: Finesse mid-game with UndoLeft 0 leaves Undo
// covered and Mix, Pair and Peek usable.
void BoardController::UpdateGameButtons()
{
    for (GameButton twin : {GameButton::Menu, GameButton::Layout, GameButton::Start, GameButton::End})
        setTwin(twin, false);
    for (const Tool& tool : toolsOf(options_.GameType))
        setTwin(tool.button, game_.*tool.counter == 0 || game_.GameInProgress == 0);
    if (options_.GameType == Wisdom) {
        const bool disable = game_.GameInProgress == 0;
        setTwin(GameButton::AcceptWord, disable);
        setTwin(GameButton::UndoWisdom, disable);
    }
    setAllLightsLit(game_.GameInProgress == 1);
}

void BoardController::ShowToolLights()
{
    const int type = options_.GameType;
    const std::span<ToolLight> lights = lightsOf(type);
    for (const Tool& tool : toolsOf(type)) {
        ToolLight& first = lights[tool.firstLight];
        ToolLight& second = lights[tool.firstLight + 1];
        // Two lights per tool show the uses left: 2 shows both, 1 only the first, 0 neither. Any
        // other count leaves the lights as they were.
        switch (game_.*tool.counter) {
        case 0:
            first.Visible = second.Visible = false;
            // Finesse's buttons are not covered here; UpdateGameButtons covers them, since it
            // covers any tool whose counter reads 0.
            if (type != Finesse)
                setTwin(tool.button, true);
            break;
        case 1:
            first.Visible = true;
            second.Visible = false;
            break;
        case 2:
            first.Visible = second.Visible = true;
            break;
        default:
            break;
        }
    }
    mark(LightsPart);
}

} // namespace quilmar
