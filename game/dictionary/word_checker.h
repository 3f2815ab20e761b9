#pragma once

#include "dictionary_state.h"

#include "platform/program_folder.h"

#include <QString>

#include <string>

namespace quilmar::dictionary
{

// What the game asks of the dictionary, over one engine state: open the
// shipped word file "\DATA\AS0001" once at start-up, then check the words the
// player spells in Wisdom.
class WordChecker
{
  public:
    explicit WordChecker(const ProgramFolder& folder) : folder_(folder), state_(folder) {}

    // SpellCheck(program folder + "\DATA\AS0001", 98): -1 opened, 53 when the
    // file is missing or holds no whole block (start-up goes on either way).
    int open();
    // SpellCheck(absolutePath, 98), for a start-up that names the file itself.
    int open(const QString& absolutePath);

    // SpellCheck(word, 2): -1 accepted (in the word file, shorter than 2
    // characters, or a common word), 0 not accepted. Without a usable word
    // file (open() answered 53, or was never called) the engine tries the
    // default file "KTRW.NDX" in the program folder and answers 53 when that
    // is missing too; the caller decides what such a check means.
    int check(const std::string& word);

    // SpellCheck(text, command) for any command: a path for 98 (any
    // characters), else a word in single-byte characters.
    int SpellCheck(const QString& text, int command);

    // Whether a word file is open, so a caller can tell 53 ahead.
    bool isOpen() const { return state_.IsOpen != 0; }

    DictionaryState& state() { return state_; }

  private:
    ProgramFolder folder_;
    DictionaryState state_;
};

} // namespace quilmar::dictionary
