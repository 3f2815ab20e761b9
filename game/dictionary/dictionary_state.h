#pragma once

#include "block_file.h"
#include "word_file.h"

#include "platform/program_folder.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quilmar::dictionary
{

// The dictionary engine's state: one instance in the program, passed by
// reference to every command. Booleans are -1 (true) and 0 (false), as the
// commands answer them.
struct DictionaryState {
    // The default word file, used when a command other than open arrives while
    // no file is open: "KTRW.NDX" in the program folder (never the current
    // working folder, so the engine never touches files outside its own folder).
    explicit DictionaryState(const ProgramFolder& folder);

    // What carries from one call to the next.
    BlockFile DictionaryFile;      // the open word file
    std::int16_t IsOpen = 0;       // -1 while a word file is open
    QString FilePath;              // path of the open (or last tried) file
    std::int32_t BlockCount = 0;   // whole 128-byte blocks of the open file
    std::int32_t CurrentBlock = 0; // the word block the last search scanned
    std::string Word;              // the upper-cased word of the current command
    QString DefaultFilePath;

    // Working values of one call.
    DictionaryHeaderRecord DictionaryHeader;                 // block 1, read at every search
    std::array<std::int32_t, LetterCount + 1> LetterTable{}; // copy of LetterBlock, 1 to 26
    std::int16_t Options = 0;                                // nonzero: a word with a digit counts as found
    // Element 0 of both lists is an unused empty slot; the entries start at 1.
    std::vector<std::string> IgnoreList{std::string()};
    std::vector<std::string> Suggestions{std::string()};
    Block BlockText{};                 // the block being read or written
    std::vector<std::string> WordList; // decoded words of the block being added to
    std::string Current;
    std::string Previous;
    std::string NewText;             // text of a block being rebuilt
    std::int16_t SuggestMode = 0;    // -1 for the suggestion commands
    std::int16_t AllSoundAlikes = 0; // -1 for command 5
};

} // namespace quilmar::dictionary
