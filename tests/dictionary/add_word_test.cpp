/*
 * Adds words to built word files through the fixture's SpellCheck entry and reads the blocks back
 * to see where each word landed. A word goes into its own block while the text still fits;
 * otherwise a split adds one block and moves every later one. Refused words, words already present
 * and read-only files must leave the bytes unchanged.
 */
#include "dictionary_fixture.h"

#include "game/dictionary/sound_code.h"
#include "game/dictionary/word_file.h"

#include <unistd.h>

using namespace quilmar::dictionary;
using namespace quilmar::dictionary::testing;

namespace
{

using Words = std::vector<std::string>;

std::string repeat(char c, int n)
{
    return std::string(std::size_t(n), c);
}

class AddWordTest : public DictionaryFixture
{
  protected:
    // The command defaults to CommandAddHalves unless a test chooses CommandAddFitting.
    int add(const std::string& word, std::int16_t command = CommandAddHalves) { return run(word, command); }

    // The words of every block of a plain file, block by block.
    std::vector<Words> plainBlocks()
    {
        std::vector<Words> blocks;
        // Only for plain files: in an indexed file block 1 is the header, and not every later
        // block holds words.
        for (std::int32_t b = 1; b <= state.BlockCount; ++b)
            blocks.push_back(decodeWordBlock(state.DictionaryFile.read(b)));
        return blocks;
    }

    Words allPlainWords()
    {
        Words words;
        for (const Words& block : plainBlocks())
            words.insert(words.end(), block.begin(), block.end());
        return words;
    }

    // Every word block's text leaves the block's last byte 0.
    void expectEveryBlockFits()
    {
        const auto header = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
        // In an indexed file the word blocks run from 2 to EndBlock - 1, and the blocks from
        // EndBlock on are skipped; a plain file has word blocks 1 to BlockCount.
        const std::int32_t first = header.isIndexed() ? 2 : 1;
        const std::int32_t last = header.isIndexed() ? header.EndBlock - 1 : state.BlockCount;
        for (std::int32_t b = first; b <= last; ++b)
            EXPECT_EQ(state.DictionaryFile.read(b)[MaxBlockText], '\0') << "block " << b;
    }
};

// Ten words of eleven letters with different first letters: 120 bytes of text.
Words tenWords()
{
    Words words;
    // Each word takes 12 bytes with its comma, so one more such word would need 132 bytes and no
    // longer fits one block.
    for (char c = 'B'; c <= 'K'; ++c)
        words.push_back(repeat(c, 11));
    return words;
}

Words sampleWords()
{
    Words words;
    // Eight stems with twelve suffix letters give 96 distinct words, sorted as the file keeps
    // them.
    for (const char* stem : {"ABLE", "ACT", "CARD", "CART", "DOG", "MOON", "TAB", "YARN"})
        for (int i = 0; i < 12; ++i)
            words.push_back(stem + std::string(1, char('A' + i)) + "S");
    std::sort(words.begin(), words.end());
    return words;
}

} // namespace

TEST_F(AddWordTest, AddsIntoItsBlockWithoutSplitAndFindsItAgain)
{
    const Words words = {"CAR", "CART", "DOG"};
    openBuilt(buildPlainWordFile(words));
    // The check leaves CARD as the last word, which the add with empty text then stores; until
    // that first add the file is open for reading only.
    EXPECT_EQ(check("CARD"), ResultNo);
    EXPECT_FALSE(state.DictionaryFile.isWritable()); // opened for reading only
    EXPECT_EQ(add(""), ResultYes);                   // the word of the last check
    EXPECT_TRUE(state.DictionaryFile.isWritable());
    EXPECT_EQ(add("eel"), ResultYes); // after every word of the block
    EXPECT_EQ(add("ANT"), ResultYes); // before every word: stored whole
    EXPECT_EQ(state.BlockCount, 1);
    EXPECT_EQ(allPlainWords(), (Words{"ANT", "CAR", "CARD", "CART", "DOG", "EEL"}));
    for (const char* word : {"ANT", "CAR", "CARD", "CART", "DOG", "EEL"})
        EXPECT_EQ(check(word), ResultYes) << word;
}

TEST_F(AddWordTest, NewFirstWordIsWholeAndTheOldOneFrontCodedAgainstIt)
{
    openBuilt(buildPlainWordFile({"TABLET", "TABLETS"}));
    EXPECT_EQ(add("TABLE"), ResultYes);
    const Block block = state.DictionaryFile.read(1);
    // The text is TABLE, then each older word as one byte followed only by the letters it adds to
    // the word before it (T, then S), with commas between.
    EXPECT_EQ(std::string(block.data()), "TABLE," + std::string(1, char(96)) + "T," + std::string(1, char(97)) + "S,");
}

TEST_F(AddWordTest, AWordAlreadyThereLeavesTheFileAlone)
{
    const QByteArray bytes = buildPlainWordFile({"CAR", "DOG"});
    openBuilt(bytes);
    // dog matches DOG in any case, so the add answers yes and writes nothing.
    EXPECT_EQ(add("dog"), ResultYes);
    EXPECT_EQ(readFile(QStringLiteral("words.dat")), bytes);
}

TEST_F(AddWordTest, RefusesWordsTheFileCannotHold)
{
    const QByteArray plain = buildPlainWordFile({"CAR", "DOG"});
    openBuilt(plain);
    // In turn these are a word holding the comma separator, one of 127 letters, one starting after
    // Z, one starting below A, and one with a control character.
    for (const std::string& word :
         {std::string("A,B"), repeat('X', 127), std::string("[AB"), std::string("'TIS"), std::string("TAB\x01")})
        EXPECT_EQ(add(word), ResultNo) << word;
    EXPECT_EQ(readFile(QStringLiteral("words.dat")), plain);
    // Block 1 of a plain file must not begin to read as an indexed header.
    EXPECT_EQ(add("KTRX"), ResultYes); // after CAR: fine
    openBuilt(buildPlainWordFile({"LAMP", "MOON"}), QStringLiteral("lamp"));
    // Here KTRX sorts before LAMP and would become block 1's first word, so it is refused,
    // although the same word was accepted in the CAR/DOG file.
    EXPECT_EQ(add("KTRX"), ResultNo);

    openBuilt(buildIndexedWordFile({"CAR", "DOG"}), QStringLiteral("indexed"));
    // An indexed file refuses first characters below A, such as a digit or a hyphen.
    EXPECT_EQ(add("1ABC"), ResultNo);
    EXPECT_EQ(add("-ABC"), ResultNo);
    // With the last word cleared, an add of empty text has nothing to store and answers no.
    state.Word.clear();
    EXPECT_EQ(add(""), ResultNo);
}

TEST_F(AddWordTest, TextOfExactly127CharactersStaysInItsBlock)
{
    // The first word is B, 60 X's and a comma, for 62 bytes; the second is C, 59 Y's and a comma,
    // for 61; together they make 123.
    openBuilt(buildPlainWordFile({"B" + repeat('X', 60), "C" + repeat('Y', 59)})); // 62 + 61 bytes
    EXPECT_EQ(add("DZZ"), ResultYes);                                              // + 4 = 127
    EXPECT_EQ(state.BlockCount, 1);
    EXPECT_EQ(std::string(state.DictionaryFile.read(1).data()).size(), 127u);
    EXPECT_EQ(add("E"), ResultYes); // 129: the last block splits, the file grows
    EXPECT_EQ(state.BlockCount, 2);
    EXPECT_EQ(check("DZZ"), ResultYes);
    EXPECT_EQ(check("E"), ResultYes);
    EXPECT_EQ(check("C" + repeat('Y', 59)), ResultYes);
}

TEST_F(AddWordTest, SplitsByCommand)
{
    struct Case {
        std::int16_t command;
        std::size_t firstKeeps;
    };
    // CommandAddFitting leaves ten words, 120 bytes, in the first block; CommandAddHalves leaves
    // four.
    for (const Case c : {Case{CommandAddHalves, 4}, Case{CommandAddFitting, 10}}) {
        SCOPED_TRACE(c.command);
        Words words = tenWords();
        // Twelve words of 12 bytes need 144, so the builder puts M and N in a second block, as the
        // assert checks.
        words.push_back(repeat('M', 11)); // too much for the first block
        words.push_back(repeat('N', 11));
        openBuilt(buildPlainWordFile(words));
        ASSERT_EQ(plainBlocks().size(), 2u);
        const std::string added = repeat('L', 11);
        EXPECT_EQ(add(added, c.command), ResultYes);
        words.push_back(added);
        std::sort(words.begin(), words.end());

        const std::vector<Words> blocks = plainBlocks();
        ASSERT_EQ(blocks.size(), 3u);
        // Either way the eleven words B to L share the first two blocks, and the M/N block moves
        // to third place unchanged.
        EXPECT_EQ(blocks[0].size(), c.firstKeeps);
        EXPECT_EQ(blocks[0].size() + blocks[1].size(), 11u);
        EXPECT_EQ(blocks[2], (Words{repeat('M', 11), repeat('N', 11)}));
        EXPECT_EQ(allPlainWords(), words);
        for (const std::string& word : words)
            EXPECT_EQ(check(word), ResultYes) << word;
    }
}

TEST_F(AddWordTest, SplitMovesEveryLaterBlock)
{
    // 45 blocks of one long word each; the split of block 3 moves 42 blocks.
    Words words;
    // i / 26 and i % 26 give AA to AZ, then BA to BS; each word is 82 letters plus a comma, so no
    // two share a block.
    for (int i = 0; i < 45; ++i)
        words.push_back(std::string(1, char('A' + i / 26)) + std::string(1, char('A' + i % 26)) + repeat('Q', 80));
    openBuilt(buildPlainWordFile(words));
    ASSERT_EQ(state.BlockCount, 45);
    // AC followed by R's sorts right after block 3's ACQQ..., so that full block must take it and
    // split, and blocks 4 to 45 each move one place.
    const std::string added = words[2].substr(0, 2) + repeat('R', 60);
    EXPECT_EQ(add(added), ResultYes);
    words.push_back(added);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(state.BlockCount, 46);
    EXPECT_EQ(readFile(QStringLiteral("words.dat")).size(), 46 * BlockSize);
    EXPECT_EQ(allPlainWords(), words);
    for (const std::string& word : words)
        EXPECT_EQ(check(word), ResultYes) << word;
}

TEST_F(AddWordTest, BlocksOfMoreThan52WordsAndHalvesThatStillOverflow)
{
    // 46 words of one character and 11 of two: 57 words in one block.
    Words crowded;
    // '-' is the first character above the comma separator, so each of these single characters can
    // be a word of the file.
    for (int c = '-'; c <= 'Z'; ++c)
        crowded.push_back(std::string(1, char(c)));
    for (char c = 'A'; c <= 'K'; ++c)
        crowded.push_back(std::string("Z") + c);
    openBuilt(buildPlainWordFile(crowded));
    ASSERT_EQ(plainBlocks().front().size(), 57u);
    EXPECT_EQ(add("ZL"), ResultYes);
    crowded.push_back("ZL");
    EXPECT_EQ(allPlainWords(), crowded);
    EXPECT_EQ(state.BlockCount, 2);

    // 20 short words and two of 40 letters; a third long word splits the block
    // in halves whose second half still overflows, until every part fits.
    Words lopsided;
    for (char c : std::string("0123456789ABCDEFGHIJ"))
        lopsided.push_back(std::string(1, c));
    lopsided.push_back(repeat('K', 40));
    lopsided.push_back(repeat('L', 40));
    openBuilt(buildPlainWordFile(lopsided), QStringLiteral("lopsided"));
    EXPECT_EQ(add(repeat('M', 40)), ResultYes);
    lopsided.push_back(repeat('M', 40));
    EXPECT_EQ(allPlainWords(), lopsided);
    EXPECT_EQ(state.BlockCount, 4);
    expectEveryBlockFits();
    for (int i = 20; i < 23; ++i)
        EXPECT_EQ(check(lopsided[std::size_t(i)]), ResultYes);
}

TEST_F(AddWordTest, SplitsInAnIndexedFileKeepHeaderAndSoundIndexTrue)
{
    Words words = sampleWords();
    openBuilt(buildIndexedWordFile(words));
    const auto before = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    const std::int32_t blocksBefore = state.BlockCount;

    // Words across the letters, at the start, inside and at the end of
    // letter ranges, so that blocks holding two letters split too.
    Words added;
    // Eleven stems times A to H give 88 new words; BRIM, EEL and ZOO begin with letters that had
    // no word before.
    for (const char* stem : {"ABLEA", "ACTL", "BRIM", "CARDD", "CARTK", "DOGA", "EEL", "MOONL", "TABB", "YARNL", "ZOO"})
        for (char c = 'A'; c <= 'H'; ++c)
            added.push_back(stem + std::string(1, c) + "X");
    for (std::size_t i = 0; i < added.size(); ++i) {
        const std::string& word = added[i];
        ASSERT_EQ(check(word), ResultNo) << word;
        // Empty text adds the word just checked; odd steps use CommandAddFitting and even steps
        // CommandAddHalves, so both split rules run on an indexed file.
        ASSERT_EQ(add("", i % 2 ? CommandAddFitting : CommandAddHalves), ResultYes) << word;
        words.push_back(word);
        // Rechecking every known word after each add pins a broken letter range to the add that
        // caused it.
        for (const std::string& known : words)
            ASSERT_EQ(check(known), ResultYes) << known << " after adding " << word;
    }
    expectEveryBlockFits();

    const auto after = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    const std::int32_t splits = state.BlockCount - blocksBefore;
    EXPECT_GT(splits, 3);
    // Each split inserts one word block before EndBlock, so EndBlock moves by exactly the blocks
    // added, while the first letter range still starts at block 2.
    EXPECT_EQ(after.EndBlock, before.EndBlock + splits);
    EXPECT_EQ(after.LetterBlock[1], 2);

    // Every word that was in the file is still listed under its own sound code
    // and nothing else sneaked in under that code.
    for (const std::string& word : sampleWords()) {
        ASSERT_EQ(run(word, CommandSuggestAll), ResultYes) << word;
        const Words found = suggestions();
        EXPECT_NE(std::find(found.begin(), found.end(), word), found.end()) << word;
        for (const std::string& other : found)
            EXPECT_EQ(SoundexCode(other), SoundexCode(word)) << other << " listed for " << word;
    }
}

TEST_F(AddWordTest, ReadOnlyFileIsNotChanged)
{
    // The superuser can write a read-only file, so run as root the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QByteArray bytes = buildPlainWordFile({"CAR", "DOG"});
    const std::string file = writeFile(QStringLiteral("locked"), bytes);
    QFile::setPermissions(QString::fromStdString(file), QFile::ReadOwner);
    ASSERT_EQ(run(file, CommandOpen), ResultYes);
    // The add answers no, yet the file stays usable for checks and its bytes are unchanged.
    EXPECT_EQ(add("CAT"), ResultNo);
    EXPECT_EQ(check("DOG"), ResultYes);
    EXPECT_EQ(readFile(QStringLiteral("locked")), bytes);
}
