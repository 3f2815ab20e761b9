/*
 * Turns a word list into the bytes of a word file. prepareWordList cleans source lines, and each
 * builder checks its list before building. packWordBlocks then fills 128-byte blocks and records
 * each word's block and position in Placed. The indexed builder passes those positions to
 * buildSoundIndex and writes the header, the word blocks and the sound blocks in that order. A
 * list that breaks the rules throws std::invalid_argument before any bytes are built.
 */
#include "word_file_builder.h"

#include "sound_code.h"
#include "text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

namespace quilmar::dictionary
{

namespace
{

// Twenty bytes with its closing zero, the size of the header's Signature array it is copied into.
constexpr char Signature[] = "KTR QUILMAR WORDS  ";

// Where each word went: its block (from 1) and its position there (from 1).
struct Placed {
    std::int32_t block = 0;
    int index = 0;
};

void requireSorted(const std::vector<std::string>& words)
{
    // Strict wordLess rejects repeats as well as disorder: two equal neighbours throw, naming the
    // second.
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!wordLess(words[i - 1], words[i]))
            throw std::invalid_argument("word list is not sorted without repeats at " + words[i]);
}

void append(QByteArray& file, const Block& block)
{
    file.append(block.data(), BlockSize);
}

// Packs the words into blocks starting at block number `firstBlock`.
std::vector<Block> packWordBlocks(const std::vector<std::string>& words, std::int32_t firstBlock,
                                  std::vector<Placed>& placed)
{
    std::vector<Block> blocks;
    std::string text;
    std::string previous;
    int index = 0;
    for (const std::string& word : words) {
        std::string entry = frontEncode(word, previous) + EntryEnd;
        // A block's first entry must be whole, so when this entry would pass 127 text bytes the
        // block is closed and the entry is rebuilt from the full word. The full word still fits,
        // since 126 letters plus the comma make 127.
        if (!text.empty() && text.size() + entry.size() > std::size_t(MaxBlockText)) {
            blocks.push_back(makeBlock(text));
            text.clear();
            index = 0;
            entry = word + EntryEnd;
        }
        text += entry;
        previous = word;
        // blocks.size() counts the closed blocks, so the word lands in block firstBlock + that
        // count, at position index counted from 1.
        placed.push_back({firstBlock + static_cast<std::int32_t>(blocks.size()), ++index});
    }
    // An empty list still yields one zero block.
    if (!text.empty() || blocks.empty())
        blocks.push_back(makeBlock(text));
    return blocks;
}

// The sound index: entries by ascending code, each with its references in
// file order; an entry starts only where at least one reference fits.
std::vector<Block> buildSoundIndex(const std::vector<std::string>& words, const std::vector<Placed>& placed)
{
    // The map orders codes ascending; each code's references follow word order and store the block
    // number minus 1.
    std::map<std::int16_t, std::vector<WordRef>> byCode;
    for (std::size_t i = 0; i < words.size(); ++i)
        byCode[SoundexCode(words[i])].push_back({placed[i].block - 1, static_cast<std::uint8_t>(placed[i].index)});

    std::vector<Block> blocks;
    Block block{};
    int pos = 0;
    auto flush = [&] {
        blocks.push_back(block);
        block.fill(0);
        pos = 0;
    };
    for (const auto& [code, refs] : byCode) {
        std::size_t done = 0;
        while (done < refs.size()) {
            // An entry needs its 3-byte head and at least one 5-byte reference. With fewer than 8
            // free bytes the block closes, and its zero tail reads as Code 0, Count 0, the end of
            // the list.
            if (BlockSize - pos < SoundEntryHead + WordRefSize)
                flush();
            // From offset 0 this gives (128 - 3) / 5 = 25 references, which fill the block
            // exactly; 255 is the limit of the one-byte Count.
            const std::size_t room = std::size_t(BlockSize - pos - SoundEntryHead) / WordRefSize;
            const std::size_t count = std::min({room, refs.size() - done, std::size_t(255)});
            writeInt16(block.data() + pos, code);
            block[pos + 2] = static_cast<char>(count);
            for (std::size_t r = 0; r < count; ++r)
                writeWordRef(block, pos + SoundEntryHead + int(r) * WordRefSize, refs[done + r]);
            pos += SoundEntryHead + int(count) * WordRefSize;
            done += count;
            if (done < refs.size())
                flush(); // the rest continues as the first entry of the next block
        }
    }
    if (pos > 0)
        flush();
    return blocks;
}

} // namespace

std::vector<std::string> prepareWordList(const std::vector<std::string>& lines)
{
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::string word = line;
        // Trailing carriage returns and spaces go first, so CRLF and padded lines still meet the
        // possessive and letter tests.
        while (!word.empty() && (word.back() == '\r' || word.back() == ' '))
            word.pop_back();
        if (word.size() >= 2 && word.compare(word.size() - 2, 2, "'s") == 0)
            continue;
        word = upperCase(word);
        if (word.empty() || word.size() > std::size_t(MaxWordLength) ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            continue;
        words.push_back(std::move(word));
    }
    std::sort(words.begin(), words.end(), wordLess);
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

QByteArray buildIndexedWordFile(const std::vector<std::string>& words)
{
    requireSorted(words);
    for (const std::string& word : words)
        if (word.empty() || word.size() > std::size_t(MaxWordLength) ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            throw std::invalid_argument("word is not 1 to 126 letters A to Z: " + word);

    std::vector<Placed> placed;
    const std::vector<Block> wordBlocks = packWordBlocks(words, 2, placed);
    const std::vector<Block> soundBlocks = buildSoundIndex(words, placed);
    const auto lastWordBlock = static_cast<std::int32_t>(1 + wordBlocks.size());

    DictionaryHeaderRecord header;
    std::memcpy(header.Signature.data(), Signature, header.Signature.size());
    header.LetterBlock.fill(0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Only A to Z remain here, so k is 1 to 26; in sorted order, the first word of each letter
        // sets that letter's block.
        const int k = words[i][0] - 'A' + 1;
        if (header.LetterBlock[k] == 0)
            header.LetterBlock[k] = placed[i].block;
    }
    std::int32_t next = lastWordBlock;
    // Walking from Z down, a letter without words takes the block of the next letter that has one.
    // With only A and C used, B gets C's block and D to Z get the last word block.
    for (int k = LetterCount; k >= 1; --k) {
        if (header.LetterBlock[k] == 0)
            header.LetterBlock[k] = next;
        next = header.LetterBlock[k];
    }
    header.EndBlock = lastWordBlock + 1;

    QByteArray file;
    file.reserve(int((1 + wordBlocks.size() + soundBlocks.size()) * BlockSize));
    append(file, header.toBlock());
    for (const Block& block : wordBlocks)
        append(file, block);
    for (const Block& block : soundBlocks)
        append(file, block);
    return file;
}

QByteArray buildPlainWordFile(const std::vector<std::string>& words)
{
    requireSorted(words);
    for (const std::string& word : words) {
        // A first character above ',' and below 91 keeps an entry from reading as the block's
        // zero-fill end or as a front code.
        const auto first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
        if (first <= static_cast<unsigned char>(EntryEnd) || first >= FrontCodeBase ||
            word.size() > std::size_t(MaxWordLength) || word.find(EntryEnd) != std::string::npos)
            throw std::invalid_argument("word cannot be stored: " + word);
    }
    // A plain file that begins with KTR would be taken for an indexed one.
    if (!words.empty() && words.front().compare(0, 3, "KTR") == 0)
        throw std::invalid_argument("a plain file cannot begin with KTR");
    std::vector<Placed> placed;
    QByteArray file;
    for (const Block& block : packWordBlocks(words, 1, placed))
        append(file, block);
    return file;
}

} // namespace quilmar::dictionary
