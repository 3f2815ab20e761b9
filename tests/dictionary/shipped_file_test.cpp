/*
 * Runs the word file the build ships through WordChecker, the raw SpellCheck entry and
 * DictionaryPortAdapter. Known words in any case answer -1 and others 0, and the file is indexed
 * with blocks after its word blocks. With no file, every call answers ResultNoFile without
 * creating anything.
 */
#include "game/dictionary/dictionary_port_adapter.h"
#include "game/dictionary/word_checker.h"

#include "game/dictionary/spell_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::dictionary;

namespace
{

// The build's game folder, which holds the shipped "DATA/AS0001".
ProgramFolder gameFolder()
{
    // QUILMAR_TEST_DATA, when set and not empty, points the tests at another game folder;
    // otherwise the folder the build wrote is used.
    const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA");
    return ProgramFolder(data.isEmpty() ? QStringLiteral(QUILMAR_GAME_DIR) : data);
}

} // namespace

TEST(ShippedWordFile, AcceptsWordsAndRefusesNonWords)
{
    WordChecker checker(gameFolder());
    ASSERT_EQ(checker.open(), ResultYes) << "the build writes DATA/AS0001";
    ASSERT_TRUE(checker.isOpen());
    for (const char* word : {"ABACUS", "cat", "Dictionary", "zebra", "ZYGOTE", "quilt", "AARDVARK", "THE", "I'M"})
        EXPECT_EQ(checker.check(word), -1) << word;
    for (const char* word : {"QXZ", "CATZZ", "ABACUSES'", "ZZZZZZ", "AAAAA", "[ABC", "'TIS"})
        EXPECT_EQ(checker.check(word), 0) << word;
    // No possessive was taken in.
    EXPECT_EQ(checker.check("CAT'S"), 0);
}

TEST(ShippedWordFile, IsIndexedWithASoundIndex)
{
    WordChecker checker(gameFolder());
    ASSERT_EQ(checker.open(), ResultYes);
    DictionaryState& state = checker.state();
    std::int16_t command = CommandSuggest;
    SpellCheck(state, "dictionery", command);
    EXPECT_EQ(command, ResultYes);
    EXPECT_NE(std::find(state.Suggestions.begin(), state.Suggestions.end(), "DICTIONARY"), state.Suggestions.end());
    const auto header = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    EXPECT_TRUE(header.isIndexed());
    // Blocks from EndBlock on follow the last word block, so the file holds more than its words.
    EXPECT_LT(header.EndBlock, state.BlockCount);
}

TEST(WordChecker, WithoutTheWordFileEveryCheckAnswers53)
{
    QTemporaryDir home;
    WordChecker checker{ProgramFolder(home.path())};
    EXPECT_EQ(checker.open(), ResultNoFile);
    EXPECT_FALSE(checker.isOpen());
    EXPECT_EQ(checker.check("CAT"), ResultNoFile);
    EXPECT_EQ(checker.check("A"), ResultNoFile);
    // The folder staying empty shows that neither open nor check created the missing file.
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST(WordChecker, ServesTheBoardThroughItsPort)
{
    WordChecker checker(gameFolder());
    DictionaryPortAdapter port(checker);
    // The port takes Qt strings and gives the checker's -1/0 answers; the accented é in café
    // matches nothing in the file.
    EXPECT_EQ(port.SpellCheck(gameFolder().path(QStringLiteral("\\DATA\\AS0001")), CommandOpen), ResultYes);
    EXPECT_EQ(port.SpellCheck(QStringLiteral("Table"), CommandCheck), -1);
    EXPECT_EQ(port.SpellCheck(QStringLiteral("TABLX"), CommandCheck), 0);
    EXPECT_EQ(port.SpellCheck(QStringLiteral("caf\u00e9"), CommandCheck), 0);
}
