#include "spell_engine.h"

#include "engine_parts.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <utility>

namespace quilmar::dictionary::detail
{

namespace
{

// One block's share of a rebuilt word list: words [begin, end).
using Part = std::pair<std::size_t, std::size_t>;

std::string encodeRange(const std::vector<std::string>& words, std::size_t begin, std::size_t end)
{
    return encodeWordBlock(std::vector<std::string>(words.begin() + begin, words.begin() + end));
}

// Splits words [begin, end) until every part's text fits in one block.
// Command 1 cuts before the middle word (n \ 2, counted from 1); command 4
// keeps in the first part the longest run of words that fits. Every part
// holds at least one word, and one word always fits.
void splitIntoParts(const std::vector<std::string>& words, std::size_t begin, std::size_t end, std::int16_t command,
                    std::vector<Part>& parts)
{
    const std::string text = encodeRange(words, begin, end);
    const std::size_t n = end - begin;
    if (text.size() <= std::size_t(MaxBlockText) || n < 2) {
        parts.emplace_back(begin, end);
        return;
    }
    std::size_t keep = 0;
    if (command == CommandAddHalves) {
        keep = n / 2 - 1;
    } else {
        std::size_t length = 0;
        std::string previous;
        for (std::size_t i = begin; i < end; ++i) {
            length += frontEncode(words[i], previous).size() + 1;
            if (length > std::size_t(MaxBlockText))
                break;
            previous = words[i];
            ++keep;
        }
    }
    keep = std::clamp<std::size_t>(keep, 1, n - 1);
    splitIntoParts(words, begin, begin + keep, command, parts);
    splitIntoParts(words, begin + keep, end, command, parts);
}

// Whether a word can be stored: it fits one entry, has no comma or control
// byte, and begins with a character that cannot be taken for a front code or
// for the end of a block's entries (in an indexed file, a letter A to Z).
bool storable(const std::string& word, bool indexed)
{
    if (word.empty() || word.size() > std::size_t(MaxWordLength))
        return false;
    const auto first = static_cast<unsigned char>(word[0]);
    if (indexed ? (first < 'A' || first > 'Z')
                : (first <= static_cast<unsigned char>(EntryEnd) || first >= FrontCodeBase))
        return false;
    return std::none_of(word.begin(), word.end(),
                        [](char c) { return c == EntryEnd || static_cast<unsigned char>(c) < 32; });
}

// A block number moved `shift` blocks on; a damaged number near the top of
// the range stops there instead of overflowing.
std::int32_t shiftedBlock(std::int32_t block, std::int32_t shift)
{
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t(block) + shift, std::numeric_limits<std::int32_t>::max()));
}

// The header after a split of block `current` into `parts`: later blocks move
// `shift` blocks on; a letter whose first word was in the split block points
// to the part now holding it (for a letter without a word there, the first
// part holding a later letter), so each letter's search range still covers it.
void shiftHeader(DictionaryHeaderRecord& header, std::int32_t current, const std::vector<std::string>& words,
                 const std::vector<Part>& parts)
{
    const auto shift = static_cast<std::int32_t>(parts.size() - 1);
    for (int k = 1; k <= LetterCount; ++k) {
        std::int32_t& block = header.LetterBlock[k];
        if (block > current) {
            block = shiftedBlock(block, shift);
        } else if (block == current) {
            std::size_t q = parts.size() - 1;
            for (std::size_t p = 0; p < parts.size(); ++p) {
                const bool reaches =
                    std::any_of(words.begin() + parts[p].first, words.begin() + parts[p].second,
                                [k](const std::string& w) { return static_cast<unsigned char>(w[0]) >= 64 + k; });
                if (reaches) {
                    q = p;
                    break;
                }
            }
            block = current + static_cast<std::int32_t>(q);
        }
    }
    if (header.EndBlock > current)
        header.EndBlock += shift;
}

// Rewrites the sound index's references after block `current` took the word at
// 0-based position `inserted` and was split into `parts`: references into the
// block follow their word to its new block and position, and references to
// later blocks move with them. The new word itself is not entered.
bool remapSoundIndex(DictionaryState& state, std::int32_t current, std::size_t inserted, const std::vector<Part>& parts)
{
    const auto shift = static_cast<std::int32_t>(parts.size() - 1);
    const std::int32_t first = state.DictionaryHeader.EndBlock; // already shifted
    bool written = true;
    for (std::int32_t b = first; b <= state.BlockCount; ++b) {
        Block block = state.DictionaryFile.read(b);
        bool changed = false;
        for (const SoundEntry& entry : soundEntries(block)) {
            for (int r = 0; r < entry.Count; ++r) {
                const int offset = entry.refsOffset() + r * WordRefSize;
                WordRef ref = readWordRef(block, offset);
                const std::int64_t target = std::int64_t(ref.Block) + 1;
                if (target == current) {
                    // Its 0-based position in the rebuilt list, then its part.
                    std::size_t position = ref.Index == 0 ? 0 : ref.Index - 1u;
                    if (position >= inserted)
                        ++position;
                    std::size_t q = 0;
                    while (q + 1 < parts.size() && position >= parts[q].second)
                        ++q;
                    ref.Block = current - 1 + static_cast<std::int32_t>(q);
                    ref.Index = static_cast<std::uint8_t>(std::min<std::size_t>(position - parts[q].first + 1, 255));
                } else if (target > current && shift > 0) {
                    ref.Block = shiftedBlock(ref.Block, shift);
                } else {
                    continue;
                }
                writeWordRef(block, offset, ref);
                changed = true;
            }
        }
        if (changed)
            written = state.DictionaryFile.write(b, block) && written;
    }
    return written;
}

} // namespace

std::int16_t addWord(DictionaryState& state, std::int16_t Command)
{
    if (!searchBlock(state))
        return ResultNo;
    const bool indexed = state.DictionaryHeader.isIndexed();
    if (!storable(state.Word, indexed))
        return ResultNo;
    // A damaged header whose sound index would begin before the first word
    // block or past the file's end gives no place that a later search would
    // find the word at, and its index cannot be walked: nothing is written.
    if (indexed && (state.DictionaryHeader.EndBlock < 3 || state.DictionaryHeader.EndBlock > state.BlockCount + 1))
        return ResultNo;
    const std::int32_t current = state.CurrentBlock;
    const std::int32_t lastWordBlock =
        indexed ? std::min(state.DictionaryHeader.EndBlock - 1, state.BlockCount) : state.BlockCount;
    if (current < (indexed ? 2 : 1) || current > lastWordBlock)
        return ResultNo;

    // The block's words, and the word's sorted place among them.
    state.BlockText = state.DictionaryFile.read(current);
    state.WordList = decodeWordBlock(state.BlockText);
    std::vector<std::string>& words = state.WordList;
    std::size_t j = 0;
    while (j < words.size() && wordLess(words[j], state.Word))
        ++j;
    if (j < words.size() && words[j] == state.Word)
        return ResultYes; // already there: the file stays as it is
    // A block holding a word too long to be written again is left alone.
    if (std::any_of(words.begin(), words.end(),
                    [](const std::string& w) { return w.size() > std::size_t(MaxWordLength); }))
        return ResultNo;
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(j), state.Word);
    // Block 1 of a plain file must not start to read as an indexed header.
    if (!indexed && current == 1 && words.front().compare(0, 3, "KTR") == 0)
        return ResultNo;
    if (!state.DictionaryFile.makeWritable()) {
        qWarning("dictionary: %s cannot be written; the word is not added", qUtf8Printable(state.FilePath));
        return ResultNo;
    }

    std::vector<Part> parts;
    splitIntoParts(words, 0, words.size(), Command, parts);
    const auto shift = static_cast<std::int32_t>(parts.size() - 1);
    if (shift > 0 && !state.DictionaryFile.moveTail(current + 1, shift))
        return ResultNo;

    bool written = true;
    for (std::size_t q = 0; q < parts.size(); ++q) {
        state.NewText = encodeRange(words, parts[q].first, parts[q].second);
        state.BlockText = makeBlock(state.NewText);
        written = state.DictionaryFile.write(current + static_cast<std::int32_t>(q), state.BlockText) && written;
    }
    state.BlockCount = state.DictionaryFile.wholeBlocks();
    if (indexed) {
        if (shift > 0) {
            shiftHeader(state.DictionaryHeader, current, words, parts);
            written = state.DictionaryFile.write(1, state.DictionaryHeader.toBlock()) && written;
        }
        written = remapSoundIndex(state, current, j, parts) && written;
    }
    return written ? ResultYes : ResultNo;
}

} // namespace quilmar::dictionary::detail
