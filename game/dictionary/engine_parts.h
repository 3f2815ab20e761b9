#pragma once

// The steps the engine's source files share; not part of the engine's contract.

#include "dictionary_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quilmar::dictionary::detail
{

// Reads the header and finds the word block where `state.Word` belongs: the
// last block of its search range whose first word is not greater than the
// word. Sets `CurrentBlock`. False when an indexed file has no letter range for
// the word's first character (below A or after Z).
bool searchBlock(DictionaryState& state);

// The suggestion step that follows the block search for commands 3 and 5.
std::int16_t suggestStep(DictionaryState& state, std::vector<std::string>& Suggestions);

// Commands 1 and 4 for `state.Word`.
std::int16_t addWord(DictionaryState& state, std::int16_t Command);

} // namespace quilmar::dictionary::detail
