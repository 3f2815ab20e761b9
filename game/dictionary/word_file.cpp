/*
 * Reads and writes the parts of a fixed-size block: little-endian integers, the header with letter
 * ranges and the sound-index start, sound-index entries with their word references, and word
 * blocks. A word block holds entries each ended by EntryEnd; after the first, an entry may begin
 * with a byte telling how many leading characters it shares with the word before. encodeWordBlock
 * and EntryCursor are the two directions of that coding, so a block must be decoded from its first
 * entry onward. makeBlock pads encoded text to a whole block with zeros.
 */
#include "word_file.h"

#include <algorithm>
#include <cstring>

namespace quilmar::dictionary
{

namespace
{
constexpr int SignatureOffset = 0;
// Letter k's first block sits at 20 + 4 * (k - 1), so letter 3 is at byte 28.
constexpr int LetterBlockOffset = 20;
constexpr int EndBlockOffset = 124;

// Drops trailing zero and space bytes, the padding after a last entry written without a separator.
std::string_view trimmedTail(const char* begin, const char* end)
{
    while (end > begin && (end[-1] == '\0' || end[-1] == ' '))
        --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}
} // namespace

std::int32_t readInt32(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    // Bytes 0x78 0x56 0x34 0x12 give 0x12345678; building in unsigned keeps each byte from being
    // sign-extended before the final cast.
    const std::uint32_t v =
        std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return static_cast<std::int32_t>(v);
}

std::int16_t readInt16(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    // Bytes 0xFF 0xFF give -1 after the cast to signed.
    return static_cast<std::int16_t>(std::uint16_t(b[0]) | std::uint16_t(b[1]) << 8);
}

void writeInt32(char* at, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void writeInt16(char* at, std::int16_t value)
{
    const auto v = static_cast<std::uint16_t>(value);
    at[0] = static_cast<char>(v & 0xFF);
    at[1] = static_cast<char>(v >> 8);
}

bool DictionaryHeaderRecord::isIndexed() const
{
    // Only the first three signature bytes decide; any other signature makes the file a plain word
    // file with no letter table or sound index.
    return Signature[0] == 'K' && Signature[1] == 'T' && Signature[2] == 'R';
}

DictionaryHeaderRecord DictionaryHeaderRecord::fromBlock(const Block& block)
{
    DictionaryHeaderRecord header;
    std::memcpy(header.Signature.data(), block.data() + SignatureOffset, header.Signature.size());
    // LetterBlock is filled from index 1 so that k matches the letter number, A being 1; element 0
    // is not read from the block.
    for (int k = 1; k <= LetterCount; ++k)
        header.LetterBlock[k] = readInt32(block.data() + LetterBlockOffset + 4 * (k - 1));
    header.EndBlock = readInt32(block.data() + EndBlockOffset);
    return header;
}

Block DictionaryHeaderRecord::toBlock() const
{
    // Bytes outside the three fields stay zero.
    Block block{};
    std::memcpy(block.data() + SignatureOffset, Signature.data(), Signature.size());
    for (int k = 1; k <= LetterCount; ++k)
        writeInt32(block.data() + LetterBlockOffset + 4 * (k - 1), LetterBlock[k]);
    writeInt32(block.data() + EndBlockOffset, EndBlock);
    return block;
}

std::vector<SoundEntry> soundEntries(const Block& block)
{
    std::vector<SoundEntry> entries;
    int offset = 0;
    // Entries are read while a whole entry head still fits; code 0 with count 0 is the zero
    // padding after the last entry.
    while (BlockSize - offset >= SoundEntryHead) {
        SoundEntry entry;
        entry.Offset = offset;
        entry.Code = readInt16(block.data() + offset);
        // The count is one unsigned byte, so an entry lists at most 255 references.
        entry.Count = static_cast<std::uint8_t>(block[offset + 2]);
        if (entry.Code == 0 && entry.Count == 0)
            break;
        if (offset + entry.size() > BlockSize)
            break; // references would run past the block: damaged, not read
        entries.push_back(entry);
        offset += entry.size();
    }
    return entries;
}

std::int16_t firstSoundCode(const Block& block)
{
    return readInt16(block.data());
}

WordRef readWordRef(const Block& block, int offset)
{
    // A reference is a 32-bit block number followed by a one-byte word index.
    return {readInt32(block.data() + offset), static_cast<std::uint8_t>(block[offset + 4])};
}

void writeWordRef(Block& block, int offset, const WordRef& ref)
{
    writeInt32(block.data() + offset, ref.Block);
    block[offset + 4] = static_cast<char>(ref.Index);
}

bool EntryCursor::next(std::string& word)
{
    if (pos_ >= BlockSize)
        return false;
    const char* data = block_.data();
    // After the first entry, a byte below EntryEnd, such as zero padding, ends the block.
    if (!first_ && static_cast<unsigned char>(data[pos_]) < static_cast<unsigned char>(EntryEnd))
        return false;

    const char* begin = data + pos_;
    const char* comma = static_cast<const char*>(std::memchr(begin, EntryEnd, BlockSize - pos_));
    std::string_view entry;
    if (comma) {
        entry = {begin, static_cast<std::size_t>(comma - begin)};
        pos_ = static_cast<int>(comma - data) + 1;
    } else {
        entry = trimmedTail(begin, data + BlockSize);
        pos_ = BlockSize;
        if (first_ && entry.empty())
            return false; // an empty block holds no word
    }
    stored_ = static_cast<int>(entry.size());

    const auto code = entry.empty() ? 0 : static_cast<unsigned char>(entry[0]);
    // After "CAT", an entry of FrontCodeBase + 3 followed by "S" keeps "CAT" and appends "S",
    // giving "CATS"; the shared count is capped at the previous word's length. The first entry is
    // always taken whole.
    if (!first_ && code >= FrontCodeBase) {
        const std::size_t shared = std::min<std::size_t>(code - FrontCodeBase, word.size());
        word.resize(shared);
        word.append(entry.substr(1));
    } else {
        word.assign(entry);
    }
    first_ = false;
    return true;
}

std::vector<std::string> decodeWordBlock(const Block& block)
{
    std::vector<std::string> words;
    EntryCursor cursor(block);
    std::string word;
    while (cursor.next(word))
        words.push_back(word);
    return words;
}

std::string firstWord(const Block& block)
{
    const char* data = block.data();
    // The first entry is never front-coded, so it can be cut out without decoding the block.
    const char* comma = static_cast<const char*>(std::memchr(data, EntryEnd, BlockSize));
    if (comma)
        return std::string(data, comma);
    return std::string(trimmedTail(data, data + BlockSize));
}

std::string frontEncode(const std::string& current, const std::string& previous)
{
    if (previous.empty())
        return current;
    // The comparison stops at the shorter word, so "CAT" after "CATS" shares 3 and is stored as
    // the code byte alone.
    const auto mismatch = std::mismatch(current.begin(), current.end(), previous.begin(), previous.end());
    const auto shared = static_cast<std::size_t>(mismatch.first - current.begin());
    if (shared == 0)
        return current;
    // Codes above 255 cannot be written; such a long shared prefix is capped.
    const std::size_t used = std::min<std::size_t>(shared, 255 - FrontCodeBase);
    // A capped prefix still decodes to the same word, since the characters past the cap are
    // written out in full.
    std::string entry(1, static_cast<char>(FrontCodeBase + used));
    entry.append(current, used, std::string::npos);
    return entry;
}

std::string encodeWordBlock(const std::vector<std::string>& words)
{
    std::string text;
    std::string previous;
    for (const std::string& word : words) {
        text += frontEncode(word, previous);
        // Every entry, the last included, is followed by EntryEnd, so blocks written here never
        // need the cursor's trimming path.
        text += EntryEnd;
        previous = word;
    }
    return text;
}

Block makeBlock(std::string_view text)
{
    Block block{};
    // Text longer than a block is cut at BlockSize; the rest of a shorter block stays zero, which
    // the readers take as the end of data.
    std::memcpy(block.data(), text.data(), std::min<std::size_t>(text.size(), BlockSize));
    return block;
}

} // namespace quilmar::dictionary
