#pragma once

#include "word_file.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace quilmar::dictionary
{

// The shipped word list from the lines of a source list (one word a line, as
// in Debian's /usr/share/dict lists): possessives ("...'s") dropped, the rest
// upper-cased, only words of the letters A to Z kept, duplicates removed,
// sorted by character code.
std::vector<std::string> prepareWordList(const std::vector<std::string>& lines);

// The bytes of an indexed word file holding `words`, which must be sorted by
// character code without repeats, each 1 to 126 letters A to Z:
//  - block 1, the header: a signature beginning with "KTR", the letter index
//    (a letter without a word takes the block of the next letter that has one;
//    letters after the last such letter take the last word block) and EndBlock;
//  - the word blocks, filled in order with front-coded entries, each text at
//    most 127 characters;
//  - the sound index: one entry per sound code in ascending order, references
//    in file order, continued as the first entry of the next block when a
//    block is full.
// Throws std::invalid_argument for a list that breaks those rules.
QByteArray buildIndexedWordFile(const std::vector<std::string>& words);

// The bytes of a plain word file (word blocks only) holding `words`, sorted
// without repeats; each word begins with a character from "-" to "Z" and the
// first must not begin with "KTR". Throws std::invalid_argument otherwise.
QByteArray buildPlainWordFile(const std::vector<std::string>& words);

} // namespace quilmar::dictionary
