#pragma once

#include "common/random_range.h"
#include "game/board/board_controller.h"
#include "game/board/standin_layouts.h"
#include "platform/event_pump.h"
#include "platform/sound_player.h"

#include <vector>

namespace quilmar::testing_rig {

// Tiles spaced four columns apart on one row: every one is free.
inline std::vector<HandTile> spacedRow(std::initializer_list<int> faces, int row = 2)
{
    std::vector<HandTile> tiles;
    int column = 2;
    for (int face : faces) {
        tiles.push_back({face, column, row, 1});
        column += 4;
    }
    return tiles;
}

// The services of the rules, all faked: scripted randomness, recorded sounds,
// counted event pumps, records in memory and hand-made boards.
struct Fakes {
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    CountingEventPump pump;
    MemoryRecords records;
    HandLayouts layouts;

    BoardServices services()
    {
        return BoardServices{random, sound, pump, ProgramFolder(QStringLiteral("/prog")), records, layouts};
    }
};

// The rules with their state objects, without a window.
struct Rig : Fakes {
    BoardModel board;
    GameState game;
    Options options;
    LayoutState layout;
    BoardController c{board, game, options, layout, services()};

    // Deals the tiles (tile images 1..n) in a game type and presses Start.
    void deal(std::vector<HandTile> tiles, int gameType = 1)
    {
        options.GameType = static_cast<std::int16_t>(gameType);
        layouts.setTiles(std::move(tiles));
        c.imgbutStart_MouseUp();
    }
    bool twin(GameButton b) const { return c.screen().TwinShown[static_cast<int>(b)]; }
};

} // namespace quilmar::testing_rig
