#include "spell_engine.h"

#include "engine_parts.h"
#include "sound_code.h"
#include "text.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace quilmar::dictionary
{

namespace
{

constexpr std::string_view Vowels = "AEIOU";
// A filtered suggestion shares at least this share of the candidate's
// consonants and of its vowels with the word (single precision, as stored).
constexpr float ConsonantRatioMin = 0.66f;
constexpr float VowelRatioMin = 0.5f;

bool isVowel(char c)
{
    return Vowels.find(c) != std::string_view::npos;
}

// Whether a word listed under the same sound code is close enough to suggest:
// its length differs by at most 1, and enough of its consonants and vowels
// match characters of the word, each character of the word matching once.
bool closeEnough(const std::string& word, const std::string& candidate)
{
    std::string w = upperCase(word);
    if (std::abs(static_cast<long>(w.size()) - static_cast<long>(candidate.size())) > 1)
        return false;
    int vowels = 0;
    int consonants = 0;
    int matchedVowels = 0;
    int matchedConsonants = 0;
    for (const char c : candidate) {
        const bool vowel = isVowel(c);
        (vowel ? vowels : consonants) += 1;
        const auto at = w.find(c);
        if (at != std::string::npos) {
            (vowel ? matchedVowels : matchedConsonants) += 1;
            w.erase(at, 1);
        }
    }
    const float consonantRatio =
        consonants == 0 ? 1.0f : static_cast<float>(double(matchedConsonants) / double(consonants));
    const float vowelRatio = vowels == 0 ? 1.0f : static_cast<float>(double(matchedVowels) / double(vowels));
    return consonantRatio >= ConsonantRatioMin && vowelRatio >= VowelRatioMin;
}

// The entry of `code` in one sound-index block.
std::optional<SoundEntry> findEntry(const Block& block, std::int16_t code)
{
    for (const SoundEntry& entry : soundEntries(block))
        if (entry.Code == code)
            return entry;
    return std::nullopt;
}

struct SoundSearch {
    DictionaryState& state;
    std::int32_t endBlock; // first sound-index block
    std::int32_t lastBlock;

    std::int16_t firstCode(std::int32_t block) { return firstSoundCode(state.DictionaryFile.read(block)); }

    // The block where the entry of `code` begins, or where it would be.
    std::int32_t startBlock(std::int16_t code)
    {
        std::int32_t low = endBlock;
        std::int32_t high = lastBlock;
        while (high >= low) {
            const std::int32_t middle = low + (high - low) / 2;
            const std::int16_t first = firstCode(middle);
            if (code < first) {
                high = middle - 1;
            } else if (code > first) {
                low = middle + 1;
            } else {
                // A block begins with the code, but its entry may begin in an
                // earlier block: walk back to the last block that begins below it.
                std::int32_t block = middle;
                while (block > endBlock) {
                    --block;
                    if (firstCode(block) < code)
                        break;
                }
                return block;
            }
        }
        if (low > lastBlock)
            return high;
        if (high < endBlock)
            return low;
        return firstCode(high) < firstCode(low) ? high : low;
    }
};

} // namespace

std::string ReadWordBlock(DictionaryState& state, std::int32_t block, std::int16_t index)
{
    if (index <= 0 || block < 0 || block >= state.BlockCount)
        return {};
    state.BlockText = state.DictionaryFile.read(block + 1);
    EntryCursor cursor(state.BlockText);
    std::string word;
    for (int i = 1; i <= index; ++i)
        if (!cursor.next(word))
            return {};
    return word;
}

void SuggestWords(DictionaryState& state, const std::string& word, std::vector<std::string>& list, std::int16_t all)
{
    const std::int16_t code = SoundexCode(word);
    state.DictionaryHeader = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    const std::int32_t lastBlock = state.DictionaryFile.wholeBlocks();
    const std::int32_t endBlock = state.DictionaryHeader.EndBlock;
    // A plain file has no sound index; neither has a header that points outside the file.
    if (!state.DictionaryHeader.isIndexed() || endBlock < 2 || endBlock > lastBlock)
        return;

    SoundSearch search{state, endBlock, lastBlock};
    std::int32_t block = search.startBlock(code);
    std::optional<SoundEntry> entry = findEntry(state.DictionaryFile.read(block), code);
    if (!entry && block < lastBlock && search.firstCode(block + 1) == code) {
        // The code's entry opens the next block.
        ++block;
        entry = findEntry(state.DictionaryFile.read(block), code);
    }

    // Collect the entry's references, then those of the entries of the same
    // code that open the following blocks.
    while (entry) {
        const Block index = state.DictionaryFile.read(block);
        for (int r = 0; r < entry->Count; ++r) {
            const WordRef ref = readWordRef(index, entry->refsOffset() + r * WordRefSize);
            const std::string candidate = ReadWordBlock(state, ref.Block, ref.Index);
            if (candidate.empty())
                continue;
            if (all == -1 || closeEnough(word, candidate))
                list.push_back(candidate);
        }
        entry.reset();
        if (block < lastBlock) {
            ++block;
            const std::vector<SoundEntry> next = soundEntries(state.DictionaryFile.read(block));
            if (!next.empty() && next.front().Code == code)
                entry = next.front();
        }
    }
}

namespace detail
{

std::int16_t suggestStep(DictionaryState& state, std::vector<std::string>& Suggestions)
{
    Suggestions.assign(1, std::string());
    SuggestWords(state, state.Word, Suggestions, state.AllSoundAlikes);
    return Suggestions.size() > 1 ? -1 : 0;
}

} // namespace detail
} // namespace quilmar::dictionary
