#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::dictionary
{

// The word file is a sequence of 128-byte blocks, numbered from 1. An indexed
// file ("KTR" at the start of block 1) holds a header block, the word blocks
// from LetterBlock(1) to EndBlock - 1 and the sound index from EndBlock on; a
// plain file holds word blocks only. Numbers are little-endian and signed.
constexpr int BlockSize = 128;
// A word block's text (entries and their commas) is at most this long, so its
// last byte is always 0.
constexpr int MaxBlockText = BlockSize - 1;
// The longest word one entry can hold: the word and its comma fill a block's text.
constexpr int MaxWordLength = MaxBlockText - 1;
constexpr int LetterCount = 26;
constexpr char EntryEnd = ',';
// An entry whose first byte is at least this code is front-coded: the code
// minus FrontCodeBase is the number of characters taken from the previous word.
constexpr unsigned char FrontCodeBase = 91;

using Block = std::array<char, BlockSize>;

// Block 1 of an indexed file, record `DictionaryHeader`.
struct DictionaryHeaderRecord {
    std::array<char, 20> Signature{};
    // LetterBlock[k] for k = 1 (A) to 26 (Z): the word block holding the first
    // word that begins with that letter. Element 0 is unused.
    std::array<std::int32_t, LetterCount + 1> LetterBlock{};
    // The first block after the word blocks, where the sound index begins.
    std::int32_t EndBlock = 0;

    // Whether the signature marks an indexed file (first three characters "KTR").
    bool isIndexed() const;

    static DictionaryHeaderRecord fromBlock(const Block& block);
    Block toBlock() const;
};

// One reference of the sound index, record `WordRef`: the word at position
// Index (from 1) of the word block whose number is Block + 1.
struct WordRef {
    std::int32_t Block = 0;
    std::uint8_t Index = 0;
};

constexpr int SoundEntryHead = 3; // Code (16-bit) and Count (byte)
constexpr int WordRefSize = 5;

// One entry of a sound-index block, record `SoundEntry`, as found at Offset.
struct SoundEntry {
    int Offset = 0;
    std::int16_t Code = 0;
    std::uint8_t Count = 0;
    // Byte offset of the first reference inside the block.
    int refsOffset() const { return Offset + SoundEntryHead; }
    int size() const { return SoundEntryHead + WordRefSize * Count; }
};

// The entries of one sound-index block in order. The list ends at an entry
// whose Code and Count are both 0, where fewer than 3 bytes remain, or before
// an entry whose references would cross the end of the block (a damaged
// block: its tail is not read).
std::vector<SoundEntry> soundEntries(const Block& block);
// The first code of a sound-index block (the 16-bit number at byte 0).
std::int16_t firstSoundCode(const Block& block);
WordRef readWordRef(const Block& block, int offset);
void writeWordRef(Block& block, int offset, const WordRef& ref);

std::int32_t readInt32(const char* at);
std::int16_t readInt16(const char* at);
void writeInt32(char* at, std::int32_t value);
void writeInt16(char* at, std::int16_t value);

// Reads the entries of one word block in order and undoes the front coding.
// The first entry is always a whole word. A later entry whose first byte is
// below "," ends the block (the zero fill after the last comma). An entry
// without a comma runs to the end of the block, without the trailing spaces
// and zero bytes. Nothing outside the block's 128 bytes is read.
class EntryCursor
{
  public:
    explicit EntryCursor(const Block& block) : block_(block) {}

    // Decodes the next word into `word`, which holds the word of the previous
    // call (front-coded entries build on it); false when the block has no more.
    bool next(std::string& word);
    // The length of the last entry as stored (before decoding), without its comma.
    int storedLength() const { return stored_; }

  private:
    const Block& block_;
    int pos_ = 0;
    bool first_ = true;
    int stored_ = 0;
};

// Every word of a word block, in entry order.
std::vector<std::string> decodeWordBlock(const Block& block);
// The first word of a block: its text up to the first "," (the whole block
// without its trailing zero bytes and spaces when it has none).
std::string firstWord(const Block& block);

// The entry for `current` written after `previous` in the same block: the
// character 91 + p followed by the rest of the word when the two share p >= 1
// leading characters, else the word itself (always so after "").
std::string frontEncode(const std::string& current, const std::string& previous);
// The text of a block holding `words` in order: each entry followed by ",".
// The first word is written whole.
std::string encodeWordBlock(const std::vector<std::string>& words);
// A block holding `text` followed by zero bytes; the text must be at most 128 bytes.
Block makeBlock(std::string_view text);

// Ordinal comparison on the character codes (0 to 255), as the file is sorted.
inline bool wordLess(std::string_view a, std::string_view b)
{
    return a.compare(b) < 0; // char_traits<char> compares as unsigned char
}

} // namespace quilmar::dictionary
