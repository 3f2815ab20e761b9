/*
 * Opens word files built in the fixture's folder and runs checks through SpellCheck, with one test
 * through SpellEngine. It covers which words answer yes or no in indexed and plain files, and how
 * a missing, short, damaged or read-only file is met. It also checks that opening a second file
 * replaces the first, and where a command could change a file, that its bytes stay as written.
 */
#include "dictionary_fixture.h"

#include "game/dictionary/word_file.h"

#include <QFileInfo>

#include <unistd.h>

using namespace quilmar::dictionary;
using namespace quilmar::dictionary::testing;

namespace
{

using Words = std::vector<std::string>;

// About ten word blocks over the letters A, C, D, M, T and Y.
Words sampleWords()
{
    // Eight stems with twelve suffix letters give 96 words, plus CAR and CAT, 98 in all, sorted as
    // the file stores them.
    Words words;
    for (const char* stem : {"ABLE", "ACT", "CARD", "CART", "DOG", "MOON", "TAB", "YARN"})
        for (int i = 0; i < 12; ++i)
            words.push_back(stem + std::string(1, char('A' + i)) + "S");
    words.push_back("CAR");
    words.push_back("CAT");
    std::sort(words.begin(), words.end());
    return words;
}

class SpellCheckTest : public DictionaryFixture
{
};

} // namespace

TEST_F(SpellCheckTest, FindsEveryWordOfAnIndexedFileInAnyCase)
{
    openBuilt(buildIndexedWordFile(sampleWords()));
    for (const std::string& word : sampleWords()) {
        EXPECT_EQ(check(word), ResultYes) << word;
        std::string lower = word;
        // The lower-case form of each word must answer yes as well.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return char(std::tolower(c)); });
        EXPECT_EQ(check(lower), ResultYes) << lower;
    }
}

TEST_F(SpellCheckTest, AnswersEachKindOfWord)
{
    const Words words = sampleWords();
    openBuilt(buildIndexedWordFile(words));
    // Q, THE, i'm and L A are not among the sample words yet answer yes; each no case reaches a
    // different end of the search.
    const std::vector<std::pair<std::string, int>> cases = {
        {"", ResultYes},                                                      // shorter than 2 characters
        {"Q", ResultYes},        {"THE", ResultYes},                          // common words, without a search
        {"i'm", ResultYes},      {"L A", ResultYes},     {"CARDS", ResultNo}, // between two words of a block
        {"ABLE", ResultNo},                          // before the first word of its letter's range
        {"AAAA", ResultNo},      {"ZZZZ", ResultNo}, // after the last word of the last block
        {"YARNZZ", ResultNo},    {"BOOK", ResultNo}, // a letter without a word
        {"'TWAS", ResultNo},                         // below A
        {"1ABC", ResultNo},      {"[ABC", ResultNo}, // after Z: no letter range, simply not found
        {"\xE9T\xC9", ResultNo}, {"\xFF\xFF", ResultNo},
    };
    for (const auto& [word, result] : cases)
        EXPECT_EQ(check(word), result) << word;
}

TEST_F(SpellCheckTest, FindsTheFirstWordOfEveryBlock)
{
    const QByteArray file = buildIndexedWordFile(sampleWords());
    openBuilt(file);
    const auto header = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    ASSERT_GT(header.EndBlock, 5);
    // Blocks 2 to EndBlock - 1 are the word blocks; each first word sits on a block boundary, and
    // CurrentBlock shows the search stopped in that block, not the one before.
    for (int b = 2; b < header.EndBlock; ++b) {
        const std::string first = firstWord(state.DictionaryFile.read(b));
        EXPECT_EQ(check(first), ResultYes) << first;
        EXPECT_EQ(state.CurrentBlock, b) << first;
    }
}

TEST_F(SpellCheckTest, SearchesAPlainFileOverAllItsBlocks)
{
    const Words words = sampleWords();
    openBuilt(buildPlainWordFile(words));
    // In a plain file the first word is found in block 1, with no header before it.
    EXPECT_EQ(check(words.front()), ResultYes);
    EXPECT_EQ(state.CurrentBlock, 1);
    for (const std::string& word : words)
        EXPECT_EQ(check(word), ResultYes) << word;
    EXPECT_EQ(check("AAAA"), ResultNo);
    EXPECT_EQ(check("ZZZZ"), ResultNo);
    // A first character below A is searched like any other in a plain file.
    EXPECT_EQ(check("1ABC"), ResultNo);
}

TEST_F(SpellCheckTest, DigitRuleAndIgnoreListApplyOnlyThroughTheEngine)
{
    openBuilt(buildIndexedWordFile(sampleWords()));
    const std::vector<std::string> ignore = {"CARDS", "BLOG"};
    std::vector<std::string> suggestions{std::string()};
    auto engine = [&](const std::string& text, std::int16_t options) {
        std::int16_t command = CommandCheck;
        SpellEngine(state, text, command, options, ignore, suggestions);
        return command;
    };
    // Option 1 lets a word with a digit pass; with options 0 it is looked up and not found.
    EXPECT_EQ(engine("B2B", 1), ResultYes);
    EXPECT_EQ(engine("B2B", 0), ResultNo);
    EXPECT_EQ(engine("blog", 0), ResultYes); // element 1 of the list
    EXPECT_EQ(engine("cards", 0), ResultNo); // element 0 is not consulted
    EXPECT_EQ(check("B2B"), ResultNo);       // SpellCheck: digit rule off
    EXPECT_EQ(check("BLOG"), ResultNo);      // SpellCheck: list empty
}

TEST_F(SpellCheckTest, MissingFileAnswers53AndCreatesNothing)
{
    const QString missing = path(QStringLiteral("DATA/AS0001"));
    EXPECT_EQ(run(missing.toStdString(), CommandOpen), ResultNoFile);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(state.IsOpen, 0);

    // Every later command tries the default file in the program folder,
    // never in the current working folder.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    // With no file open, check and close fall back to KTRW.NDX; the working folder is moved so
    // that a lookup there would show up.
    EXPECT_EQ(check("CARTAS"), ResultNoFile);
    EXPECT_EQ(run("", CommandClose), ResultNoFile);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("KTRW.NDX"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("KTRW.NDX"))));

    // Once the default file is there, it serves.
    writeFile(QStringLiteral("KTRW.NDX"), buildIndexedWordFile(sampleWords()));
    // The check opens KTRW.NDX by itself and records its full path in FilePath.
    EXPECT_EQ(check("CARTAS"), ResultYes);
    EXPECT_EQ(state.FilePath, path(QStringLiteral("KTRW.NDX")));
    // Closing an open file answers ResultNo and clears IsOpen.
    EXPECT_EQ(run("", CommandClose), ResultNo);
    EXPECT_EQ(state.IsOpen, 0);
    // Restored so that later tests run from the same working folder.
    QDir::setCurrent(before);
}

TEST_F(SpellCheckTest, FilesWithoutAWholeBlockAreRefusedAndKept)
{
    // Every size is less than one whole block, so no block can be read; the file must be refused
    // and kept.
    for (int size : {0, 1, 64, 65, 127}) {
        SCOPED_TRACE(size);
        const QByteArray bytes(size, 'A');
        EXPECT_EQ(run(writeFile(QStringLiteral("short"), bytes), CommandOpen), ResultNoFile);
        EXPECT_EQ(state.IsOpen, 0);
        EXPECT_EQ(readFile(QStringLiteral("short")), bytes);
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("short"))));
    }
}

TEST_F(SpellCheckTest, CountsWholeBlocksOnlyAndNeverReadsPastThem)
{
    // A plain file of one block and a 100-byte tail that holds a word.
    QByteArray bytes = buildPlainWordFile({"CAT", "DOG"});
    // ZEBRA is padded to 100 bytes, less than a block, so BlockCount stays 1 and ZEBRA is never
    // reached.
    bytes += QByteArray("ZEBRA,").leftJustified(100, '\0');
    openBuilt(bytes);
    EXPECT_EQ(state.BlockCount, 1);
    EXPECT_EQ(check("DOG"), ResultYes);
    EXPECT_EQ(check("ZEBRA"), ResultNo);
}

TEST_F(SpellCheckTest, DamagedHeaderNeverLeavesTheFile)
{
    QByteArray bytes = buildIndexedWordFile(sampleWords());
    Block header = makeBlock({bytes.constData(), BlockSize});
    auto record = DictionaryHeaderRecord::fromBlock(header);
    // Entries far beyond the file, a negative one, both int32 limits and an EndBlock of INT32_MIN
    // make sure every block number taken from the header is held inside the file.
    record.LetterBlock[3] = 1000000;
    record.LetterBlock[4] = -7;
    record.LetterBlock[13] = INT32_MAX;
    record.LetterBlock[14] = INT32_MIN;
    record.EndBlock = INT32_MIN;
    header = record.toBlock();
    bytes.replace(0, BlockSize, QByteArray(header.data(), BlockSize));
    openBuilt(bytes);
    // Words whose lookups go through a wrecked entry answer no instead of reading outside the
    // file.
    for (const char* word : {"CARTAS", "MOONAS", "ZOO", "CAT"})
        EXPECT_EQ(check(word), ResultNo) << word;
    // Letters whose range is intact are still found.
    EXPECT_EQ(check("ABLEAS"), ResultYes);
    EXPECT_EQ(check("YARNAS"), ResultYes);
}

TEST_F(SpellCheckTest, OpenReplacesTheOpenFileAndLeavesItUnchanged)
{
    const QByteArray first = buildIndexedWordFile({"APPLE", "BANANA"});
    const QByteArray second = buildIndexedWordFile({"CHERRY"});
    openBuilt(first, QStringLiteral("first"));
    EXPECT_EQ(check("APPLE"), ResultYes);
    openBuilt(second, QStringLiteral("second"));
    EXPECT_EQ(check("APPLE"), ResultNo);
    EXPECT_EQ(check("CHERRY"), ResultYes);
    // Neither file's bytes changed through the opens or the checks.
    EXPECT_EQ(readFile(QStringLiteral("first")), first);
    EXPECT_EQ(readFile(QStringLiteral("second")), second);
}

TEST_F(SpellCheckTest, OpensAReadOnlyFile)
{
    const std::string file = writeFile(QStringLiteral("locked"), buildIndexedWordFile({"APPLE", "BANANA"}));
    // Only read permission is left, and open needs no more, so this test does not skip for the
    // superuser.
    QFile::setPermissions(QString::fromStdString(file), QFile::ReadOwner);
    EXPECT_EQ(run(file, CommandOpen), ResultYes);
    EXPECT_EQ(check("BANANA"), ResultYes);
}
