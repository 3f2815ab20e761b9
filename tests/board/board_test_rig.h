#pragma once

#include "common/random_range.h"
#include "game/board/board_controller.h"
#include "platform/event_pump.h"
#include "platform/sound_player.h"
#include "tests/support/memory_records.h"
#include "tests/support/recording_sound_player.h"
#include "tests/support/scripted_random.h"
#include "tests/support/standin_layouts.h"

#include <QStringList>

#include <functional>
#include <set>
#include <vector>

namespace quilmar::testing_rig
{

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

// Free tiles for the given faces, six to a row four columns apart.
inline std::vector<HandTile> freeTiles(const std::vector<int>& faces)
{
    std::vector<HandTile> tiles;
    for (std::size_t k = 0; k < faces.size(); ++k)
        tiles.push_back({faces[k], 2 + 4 * static_cast<int>(k % 6), 2 + 4 * static_cast<int>(k / 6), 1});
    return tiles;
}

// The Wisdom faces that spell a word in the plain alphabet (A = 1 .. Z = 26).
inline std::vector<int> facesOf(const char* word)
{
    std::vector<int> faces;
    for (const char* c = word; *c; ++c)
        faces.push_back(*c - 'A' + 1);
    return faces;
}

// Counts the times pending events are let through and runs `during` each
// time, as a queued press of the player would arrive there.
struct HookPump final : EventPump {
    int calls = 0;
    std::function<void()> during;
    void run() override
    {
        ++calls;
        if (during)
            during();
    }
};

// A word dictionary of a few words: -1 for a known word, `unknownAnswer` (0,
// or 53 as without a word file) for any other; `common` are the built-in words.
struct FakeDictionary final : DictionaryPort {
    std::set<QString> words;
    std::set<QString> common;
    int unknownAnswer = NotAccepted;
    QStringList checked;
    int SpellCheck(const QString& text, int command) override
    {
        checked << text;
        if (command != CommandCheck)
            return NotAccepted;
        return words.count(text) ? Accepted : unknownAnswer;
    }
    bool isCommonWord(const QString& word) const override { return common.count(word) > 0; }
};

// The services of the rules, all faked: scripted randomness, recorded sounds,
// counted event pumps, records in memory, a small dictionary and hand-made boards.
struct Fakes {
    ScriptedRandom random;
    RecordingSoundPlayer sound;
    HookPump pump;
    MemoryRecords records;
    HandLayouts layouts;
    FakeDictionary dictionary;

    BoardServices services()
    {
        return BoardServices{random,  sound,   pump,       ProgramFolder(QStringLiteral("/prog")),
                             records, layouts, &dictionary};
    }
};

// The rules with their state objects, without a window.
struct Rig : Fakes {
    BoardModel board;
    GameState game;
    Options options;
    CurrentLayout layout;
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
