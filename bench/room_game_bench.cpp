#include "client/rooms/room_game.h"
#include "client/rooms/ui/room_art.h"
#include "client/rooms/ui/room_view.h"
#include "common/random_range.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

// The room game's speed: dealing a full level and a press on a tile, by the
// rules alone and through the room view that mirrors them. The view's figures
// include what the program's event loop does after the call: the events it
// posted and the repaint of what it marked (without them the dirty region
// only grows from one iteration to the next).

namespace
{

using namespace quilmar;
using namespace quilmar::online;

class QuietHost final : public RoomGameHost
{
  public:
    void SendToServer(const Message&) override {}
    void AddGameLine(const std::string&) override {}
    void AddInfoLine(const std::string&) override {}
    void PlaySoundEffect(const std::string&) override {}
    int OwnCredits() const override { return 100; }
    void SetOwnCredits(int) override {}
    std::optional<int> ListedOwnScore() const override { return 0; }
    int RoomExperience() const override { return 0; }
    void SetRoomExperience(int) override {}
    void HideLobbyCursor() override {}
};

constexpr int Level = 1;

// Level 1 holds 288 tiles: two layers of 16 x 9.
std::unique_ptr<RoomBoardState> fullLevelState()
{
    auto state = std::make_unique<RoomBoardState>();
    std::size_t at = 0;
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 16; ++x) {
                state->Layouts.LayoutData[at++] = static_cast<std::uint8_t>(2 + 2 * x);
                state->Layouts.LayoutData[at++] = static_cast<std::uint8_t>(2 + 2 * y);
                state->Layouts.LayoutData[at++] = static_cast<std::uint8_t>(z);
            }
    state->CurrentLevel = Level;
    state->TileSetRoom = 1;
    return state;
}

// A free tile on the board and another free tile of its face, when there is one.
std::pair<int, int> freePair(RoomGame& game)
{
    const RoomBoardState& s = game.state();
    for (int a = 1; a <= RoomBoardState::TileCount; ++a)
        if (s.tile(a).Visible && game.isFree(a))
            for (int b = a + 1; b <= RoomBoardState::TileCount; ++b)
                if (s.tile(b).Visible && s.tile(b).face() == s.tile(a).face() && game.isFree(b))
                    return {a, b};
    return {0, 0};
}

// The room game on the 288-tile level, by the rules alone.
struct RulesGame {
    std::unique_ptr<RoomBoardState> state = fullLevelState();
    QuietHost host;
    SeededRandom random{5}; // the same deals at every run
    RoomGame game{*state, host, random};
};

// The same with the room view shown and following it.
struct ViewedGame : RulesGame {
    ViewedGame()
    {
        view.show();
        // On an X server the window is mapped and exposed some time after
        // show(), and an unexposed window paints nothing.
        exposed = QTest::qWaitForWindowExposed(&view);
        settle();
    }
    // What the event loop does once the call has returned: the posted events
    // and the repaint.
    static void settle() { QCoreApplication::processEvents(); }
    // A game dealt anew, whether the last one still runs (New/End Game ends
    // it first) or was won or ended (the press deals at once). A deal may
    // leave no free pair at all: the next one is taken then. Returns a free
    // pair of the deal, {0, 0} when a hundred deals had none.
    std::pair<int, int> newGame()
    {
        for (int deal = 0; deal < 100; ++deal) {
            if (game.state().GameInProgress != 0)
                game.NewOrEndGame(1);
            game.NewOrEndGame(1);
            settle();
            if (const auto pair = freePair(game); pair.first != 0)
                return pair;
        }
        return {0, 0};
    }
    RoomView view{game, ProgramFolder(QStringLiteral(QUILMAR_CLIENT_DATA_DIR)),
                  RoomViewPictures{drawNewGamePicture(), drawEndGamePicture()}};
    bool exposed = false;
};

} // namespace

static void BM_DealFullLevel(benchmark::State& bench)
{
    RulesGame rules;
    for (auto _ : bench) {
        rules.game.DealGame();
        benchmark::DoNotOptimize(rules.state->FreePairs);
    }
}
BENCHMARK(BM_DealFullLevel)->Unit(benchmark::kMicrosecond);

static void BM_DealFullLevelInTheView(benchmark::State& bench)
{
    ViewedGame viewed;
    RoomGame& game = viewed.game;
    if (!viewed.exposed)
        bench.SkipWithError("the room view was never exposed");
    for (auto _ : bench) {
        game.NewOrEndGame(1); // deal
        viewed.settle();
        bench.PauseTiming();
        if (game.state().TilesLeft != RoomBoardState::TileCount) {
            bench.SkipWithError("the press did not deal the level");
            break;
        }
        game.NewOrEndGame(1); // end
        viewed.settle();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_DealFullLevelInTheView)->Unit(benchmark::kMicrosecond);

// The press that removes a pair: the free test, the grid, the count of free
// pairs over all 288 tiles, the chain bonus, and the view following.
static void BM_TilePressRemovingAPair(benchmark::State& bench)
{
    ViewedGame viewed;
    RoomGame& game = viewed.game;
    if (!viewed.exposed)
        bench.SkipWithError("the room view was never exposed");
    viewed.newGame();
    for (auto _ : bench) {
        bench.PauseTiming();
        auto [a, b] = freePair(game);
        if (a == 0) { // won, or no free pair left: a new deal
            std::tie(a, b) = viewed.newGame();
            if (a == 0) {
                bench.SkipWithError("no deal had a free pair");
                break;
            }
        }
        game.imgTile_MouseDown(a);
        viewed.settle();
        const int tilesBefore = game.state().TilesLeft;
        bench.ResumeTiming();
        game.imgTile_MouseDown(b);
        viewed.settle();
        if (game.state().TilesLeft != tilesBefore - 2) {
            bench.SkipWithError("the press did not remove the pair");
            break;
        }
    }
}
BENCHMARK(BM_TilePressRemovingAPair)->Unit(benchmark::kMicrosecond);

// The press that selects a tile (and the one that lets it go), with the hover.
static void BM_TilePressSelecting(benchmark::State& bench)
{
    ViewedGame viewed;
    RoomGame& game = viewed.game;
    if (!viewed.exposed)
        bench.SkipWithError("the room view was never exposed");
    const int tile = viewed.newGame().first;
    if (tile == 0)
        bench.SkipWithError("no deal had a free pair");
    for (auto _ : bench) {
        game.imgTile_MouseMove(tile);
        viewed.settle();
        game.imgTile_MouseDown(tile);
        viewed.settle();
        const bool selected = game.state().IsTileSelected == 1;
        game.imgTile_MouseDown(tile);
        viewed.settle();
        if (!selected || game.state().IsTileSelected != 0) {
            bench.SkipWithError("the presses did not select and let go of the tile");
            break;
        }
    }
}
BENCHMARK(BM_TilePressSelecting)->Unit(benchmark::kMicrosecond);
