#pragma once

#include <string_view>

namespace quilmar::dictionary
{

// Whether a word counts as a common word that the check accepts without
// looking in the word file. The word is upper-cased; one character is always
// common; two to five characters are common when they occur inside the
// built-in list of that length (a plain text search, so "L A" matches where ALL
// and AND meet); any other length, 0 included, is not.
bool IsCommonWord(std::string_view word);

} // namespace quilmar::dictionary
