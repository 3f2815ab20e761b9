#pragma once

#include "dictionary_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quilmar::dictionary
{

// Command numbers of the engine.
enum SpellCommand : std::int16_t {
    CommandAddHalves = 1,  // add a word; an overfull block splits in two halves
    CommandCheck = 2,      // check one word
    CommandSuggest = 3,    // suggest words of the same sound code, filtered
    CommandAddFitting = 4, // add a word; an overfull block splits where it overflows
    CommandSuggestAll = 5, // suggest every word of the same sound code
    CommandOpen = 98,      // open Text as the word file
    CommandClose = 99,
};

// Results that come back in the command.
enum SpellResult : std::int16_t {
    ResultYes = -1,   // accepted, opened, added, suggestions found
    ResultNo = 0,     // not in the dictionary, no suggestion, closed, or not added
    ResultNoFile = 53 // the word file is missing or holds no whole block
};

// The one entry of the game: clears the options word, empties the ignore and
// suggestion lists of `state` and runs `Command` on `Text`; the result comes
// back in `Command`. The game uses command 98 with the path of "\DATA\AS0001"
// at start-up and command 2 with each word of three or more letters.
void SpellCheck(DictionaryState& state, const std::string& Text, std::int16_t& Command);

// Performs one command; the result comes back in `Command`.
//  98: closes an open file, opens `Text` read-only (it becomes writable only
//      when an add command writes) and answers -1; 53 when the file is missing
//      or holds no whole 128-byte block. A failed open creates and deletes
//      nothing and leaves the engine closed.
//  99: closes; 0.
//   2: -1 when the word (any case) is in the file, shorter than 2 characters
//      or a common word; 0 when not.
//   3, 5 and any other number: suggestions by sound into `Suggestions`
//      (elements from 1), -1 when there is at least one.
//   1, 4: adds the word (or, for an empty `Text`, `state.Word`) in its sorted
//      place; -1 when the file holds it afterwards, 0 when it cannot be added
//      (a word the file format cannot hold, a file that cannot be written).
// Any command other than 98 given while no file is open first opens the
// default file, answering 53 when that fails.
// `IgnoreList` (from element 1) lists words that count as found; a nonzero
// `Options` lets any word with a digit count as found.
void SpellEngine(DictionaryState& state, const std::string& Text, std::int16_t& Command, std::int16_t Options,
                 const std::vector<std::string>& IgnoreList, std::vector<std::string>& Suggestions);

// The index-th word (from 1) of the word block whose number is block + 1, as
// the sound index refers to it; "" for an index of 0 or less, or past the
// block's last word, or a block outside the file.
std::string ReadWordBlock(DictionaryState& state, std::int32_t block, std::int16_t index);

// Appends to `list` the words that the sound index lists under the sound code
// of `word`, in file order; `all` = -1 takes every one of them, else only
// those of about the same length that share most of their letters with
// `word`. A plain file, or one without a sound index, gives none.
void SuggestWords(DictionaryState& state, const std::string& word, std::vector<std::string>& list, std::int16_t all);

} // namespace quilmar::dictionary
