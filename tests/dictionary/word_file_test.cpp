/*
 * Exercises the dictionary word file, from single front-coded blocks up to whole built files. A
 * word block holds entries ended by commas; after the first, each entry is either whole or a code
 * byte followed by the letters that differ from the previous word. The builder test reads a built
 * file back the way a reader would. Block 1 is a header with EndBlock and a per-letter block
 * index. Blocks 2 to EndBlock - 1 hold the sorted words, and the blocks from EndBlock on hold
 * ascending Soundex entries whose references point back into the word blocks.
 */
#include "game/dictionary/common_words.h"
#include "game/dictionary/sound_code.h"
#include "game/dictionary/word_file.h"
#include "game/dictionary/word_file_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace quilmar::dictionary;

namespace
{

using Words = std::vector<std::string>;

// Copies block `number`, counted from 1, so block 1 starts at byte 0 and block 3 at 2 * BlockSize;
// the file must reach at least number * BlockSize bytes.
Block blockAt(const QByteArray& file, int number)
{
    Block block{};
    std::copy_n(file.constData() + (number - 1) * BlockSize, BlockSize, block.begin());
    return block;
}

// Builds a front-coded entry: the code byte minus 91 is how many leading letters are kept from the
// previous word, so code 93 after "CAR" keeps "CA" and with "T" gives "CAT".
std::string withCode(int code, const std::string& rest)
{
    return std::string(1, char(code)) + rest;
}

} // namespace

TEST(FrontCoding, DecodesWholeAndFrontCodedEntries)
{
    struct Case {
        std::string text;
        Words words;
    };
    const std::vector<Case> cases = {
        {"CAR," + withCode(93, "T") + ",", {"CAR", "CAT"}},
        {"TABLE," + withCode(96, "T") + "," + withCode(97, "S") + ",", {"TABLE", "TABLET", "TABLETS"}},
        // Code 91 takes nothing of the previous word.
        {"AB," + withCode(91, "XY") + ",", {"AB", "XY"}},
        // A shared length past the previous word takes all of it.
        {"AB," + withCode(99, "C") + ",", {"AB", "ABC"}},
        // The first entry is always whole, even with a code of 91 or more.
        {withCode(93, "X") + ",", {withCode(93, "X")}},
        // An entry without a comma runs to the end of the block, trimmed.
        {"CAR,DOG  ", {"CAR", "DOG"}},
        // A byte below "," after a comma ends the entries.
        {"CAR,\x01"
         "DOG,",
         {"CAR"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeWordBlock(makeBlock(c.text)), c.words);
    }
}

TEST(FrontCoding, EncodesSharedPrefixesAndReadsBack)
{
    EXPECT_EQ(frontEncode("TABLE", ""), "TABLE");
    EXPECT_EQ(frontEncode("TABLET", "TABLE"), withCode(96, "T"));
    EXPECT_EQ(frontEncode("TABLETS", "TABLET"), withCode(97, "S"));
    // A word sharing nothing with the previous one, as DOG after CAT, is written whole; a shared
    // prefix is written as 91 plus its length, so CAT after CAR, sharing "CA", gets code 93.
    EXPECT_EQ(frontEncode("DOG", "CAT"), "DOG");
    EXPECT_EQ(frontEncode("CAT", "CAR"), withCode(93, "T"));

    const Words words = {"CAR", "CARE", "CAT", "DOG", "DOGMA"};
    const std::string text = encodeWordBlock(words);
    // Each code counts against the word just before it: CARE keeps 3 letters of CAR (94), CAT
    // keeps "CA" of CARE (93), and DOGMA keeps 3 letters of DOG (94).
    EXPECT_EQ(text, "CAR," + withCode(94, "E") + "," + withCode(93, "T") + ",DOG," + withCode(94, "MA") + ",");
    EXPECT_EQ(decodeWordBlock(makeBlock(text)), words);
}

TEST(FrontCoding, FirstWordAndFullTextKeepTheLastByteZero)
{
    // 126 letters and a comma fill bytes 0 to 126, leaving byte 127 zero, so a 127-letter word,
    // refused further down, could not fit.
    const std::string text(126, 'A');
    const Block block = makeBlock(text + ",");
    EXPECT_EQ(block[127], '\0');
    EXPECT_EQ(firstWord(block), text);
    EXPECT_EQ(decodeWordBlock(block), Words{text});
    EXPECT_EQ(firstWord(makeBlock("NOCOMMA")), "NOCOMMA");
}

TEST(SoundexCode, CodesLetterClasses)
{
    const std::map<std::string, int> cases = {
        {"TEXT", 3230}, {"TABLE", 3140}, {"ROBERT", 6163}, {"PFISTER", 1236}, {"ASHCRAFT", 2261},
        {"BOOK", 1200}, {"HEAT", 3000},  {"AYE", 0},       {"", 0},           {"text", 3230},
        {"BFPV", 1000}, {"BAB", 1100},   {"BHB", 1100},    {"MNLRTS", 5463},  {"X-RAY", 2600},
    };
    // Every letter, the first included, becomes its class digit, up to four digits padded with
    // zeros: TEXT gives T 3, E nothing, X 2, T 3, so 3230. Neighbours of one class give one digit
    // (BFPV 1000, PFISTER 1236), but a vowel or H between them lets the digit repeat (BAB and BHB
    // 1100, ASHCRAFT 2261).
    for (const auto& [word, code] : cases)
        EXPECT_EQ(SoundexCode(word), code) << word;
}

TEST(IsCommonWord, MatchesInsideTheListOfItsLength)
{
    const std::map<std::string, bool> cases = {
        {"THE", true},   {"the", true},   {"I'M", true},   {"L A", true},  {"X", true},     {"up", true},
        {"IT'S", true},  {"THERE", true}, {"WRITE", true}, {"", false},    {"CAT", false},  {"ABOUTS", false},
        {"HEAT", false}, {"E THA", true}, {"ZZ", false},   {"THEY", true}, {"DON'T", true}, {"WOULDN", false},
    };
    // Case does not matter, and a word counts as common when it appears anywhere in the list kept
    // for its length, so fragments such as "L A" and "E THA" match while "CAT" and the empty word
    // do not.
    for (const auto& [word, common] : cases)
        EXPECT_EQ(IsCommonWord(word), common) << word;
}

TEST(WordListPreparation, KeepsCapitalisedLettersOnlyWithoutPossessivesOrRepeats)
{
    const Words lines = {"zebra", "Apple", "apple", "apple's", "O'Neil", "Asunción", "B2B", "cat", "", "Zebra\r"};
    // Words come out in capitals, sorted and once each; "O'Neil", "Asunción", "B2B" and the empty
    // line leave nothing, "apple's" adds no word of its own, and "Zebra\r" loses its carriage
    // return to merge with "zebra".
    EXPECT_EQ(prepareWordList(lines), (Words{"APPLE", "CAT", "ZEBRA"}));
}

TEST(WordFileBuilder, WritesHeaderLetterIndexWordBlocksAndSoundIndex)
{
    // Enough words to fill several blocks; no word begins with B, X or after Y.
    Words words;
    for (const char* stem : {"ABLE", "ACT", "CARD", "CART", "DOG", "MOON", "TAB", "YARN"})
        for (int i = 0; i < 12; ++i)
            words.push_back(stem + std::string(1, char('A' + i)) + "S");
    // The builder refuses unsorted input, as the last test shows.
    std::sort(words.begin(), words.end());
    const QByteArray file = buildIndexedWordFile(words);
    ASSERT_EQ(file.size() % BlockSize, 0);

    const auto header = DictionaryHeaderRecord::fromBlock(blockAt(file, 1));
    ASSERT_TRUE(header.isIndexed());
    const int blocks = file.size() / BlockSize;
    ASSERT_GT(header.EndBlock, 2);
    ASSERT_LE(header.EndBlock, blocks);

    // Decode every word block; note where each word lies.
    Words stored;
    std::map<std::string, std::pair<int, int>> place;
    std::map<char, int> firstBlockOf;
    for (int b = 2; b < header.EndBlock; ++b) {
        const Block block = blockAt(file, b);
        EXPECT_EQ(block[127], '\0');
        const Words inBlock = decodeWordBlock(block);
        EXPECT_LE(encodeWordBlock(inBlock).size(), std::size_t(MaxBlockText));
        for (std::size_t i = 0; i < inBlock.size(); ++i) {
            stored.push_back(inBlock[i]);
            place[inBlock[i]] = {b, int(i) + 1};
            firstBlockOf.emplace(inBlock[i][0], b);
        }
    }
    EXPECT_EQ(stored, words);

    // The letter index: the first block of each letter; a letter without a
    // word takes the next letter's block, the letters after Y the last block.
    EXPECT_EQ(header.LetterBlock[1], 2);
    // LetterBlock is indexed from 1 for A; index 2 is B, which has no words and so takes C's first
    // block, and index 5, E, takes M's because no word begins with E to L.
    EXPECT_EQ(header.LetterBlock[2], firstBlockOf['C']);
    EXPECT_EQ(header.LetterBlock[4], firstBlockOf['D']);
    EXPECT_EQ(header.LetterBlock[5], firstBlockOf['M']);
    // Index 24 is X, which takes Y's block; index 26, Z, lies after Y and points at the last word
    // block.
    EXPECT_EQ(header.LetterBlock[24], firstBlockOf['Y']);
    EXPECT_EQ(header.LetterBlock[26], header.EndBlock - 1);

    // The sound index: codes ascend, every reference names a word of its code,
    // and each word is listed exactly once.
    std::map<std::string, int> listed;
    int lastCode = -1;
    for (int b = header.EndBlock; b <= blocks; ++b) {
        const Block block = blockAt(file, b);
        const auto entries = soundEntries(block);
        ASSERT_FALSE(entries.empty());
        for (const SoundEntry& entry : entries) {
            EXPECT_GE(entry.Code, lastCode);
            // A code may repeat only as a block's first entry, where it carries on the list from
            // the previous block.
            EXPECT_TRUE(entry.Code > lastCode || &entry == &entries.front()) << "a repeated code opens its block";
            lastCode = entry.Code;
            for (int r = 0; r < entry.Count; ++r) {
                const WordRef ref = readWordRef(block, entry.refsOffset() + r * WordRefSize);
                // blockAt counts from 1, so ref.Block + 1 is the file block; ref.Index counts that
                // block's decoded words from 1.
                const Words inBlock = decodeWordBlock(blockAt(file, ref.Block + 1));
                ASSERT_LE(ref.Index, inBlock.size());
                const std::string& word = inBlock[ref.Index - 1];
                EXPECT_EQ(SoundexCode(word), entry.Code) << word;
                ++listed[word];
            }
        }
    }
    EXPECT_EQ(listed.size(), words.size());
    for (const auto& [word, count] : listed)
        EXPECT_EQ(count, 1) << word;
}

TEST(WordFileBuilder, RefusesListsItCannotStore)
{
    // Refused are words out of order, a repeated word, a word with a non-letter, and a 127-letter
    // word, which with its comma would need byte 127.
    EXPECT_THROW(buildIndexedWordFile({"CAT", "BAT"}), std::invalid_argument);
    EXPECT_THROW(buildIndexedWordFile({"CAT", "CAT"}), std::invalid_argument);
    EXPECT_THROW(buildIndexedWordFile({"C-AT"}), std::invalid_argument);
    EXPECT_THROW(buildIndexedWordFile({std::string(127, 'A')}), std::invalid_argument);
    EXPECT_THROW(buildPlainWordFile({"KTRAB"}), std::invalid_argument);
    // A comma inside a word would split it, since commas end entries.
    EXPECT_THROW(buildPlainWordFile({"A,B"}), std::invalid_argument);
    EXPECT_NO_THROW(buildPlainWordFile({"0", "CAT"}));
}
