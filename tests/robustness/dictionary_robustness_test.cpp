#include "damaged_inputs.h"

#include "game/dictionary/spell_engine.h"
#include "game/dictionary/word_checker.h"
#include "game/dictionary/word_file_builder.h"

#include <QFileInfo>

namespace quilmar::robustness
{
namespace
{

using namespace quilmar::dictionary;

// A few hundred made-up words over every first letter, with shared
// beginnings so that front coding and several blocks per letter occur.
std::vector<std::string> sampleWords()
{
    static const char* const parts[] = {"AN",  "BER", "CO", "DRA", "EL",  "FIN", "GOR", "HU",  "IS",
                                        "JAM", "KEL", "LO", "MUR", "NE",  "OP",  "PRA", "QUI", "RON",
                                        "SA",  "TE",  "UL", "VAR", "WIN", "XE",  "YO",  "ZU"};
    std::vector<std::string> lines;
    for (const char* first : parts)
        for (int k = 0; k < 12; ++k)
            lines.push_back(std::string(first) + parts[(k * 7) % 26] + (k % 3 ? parts[k] : ""));
    return prepareWordList(lines);
}

// The header's fields: signature 20 bytes, LetterBlock(1 to 26), EndBlock.
constexpr int LetterBlockAt = 20;
constexpr int EndBlockAt = LetterBlockAt + 4 * LetterCount;

void putInt32(QByteArray& bytes, int at, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

// Damage aimed at the structure: the header's numbers at their extremes, a
// whole block replaced by random bytes, the sound index's codes, counts and
// references at their extremes.
std::vector<DamagedInput> structuralDamage(const QByteArray& valid)
{
    std::vector<DamagedInput> out;
    const int blocks = static_cast<int>(valid.size() / BlockSize);
    const std::int32_t extremes[] = {0, -1, 1, 2, blocks - 1, blocks, blocks + 1, 1000000, INT32_MIN, INT32_MAX};

    for (const std::int32_t value : extremes) {
        QByteArray all = valid;
        for (int k = 0; k < LetterCount; ++k)
            putInt32(all, LetterBlockAt + 4 * k, value);
        out.push_back({"every LetterBlock " + std::to_string(value), all});
        for (const int letter : {1, 13, 26}) {
            QByteArray one = valid;
            putInt32(one, LetterBlockAt + 4 * (letter - 1), value);
            out.push_back({"LetterBlock(" + std::to_string(letter) + ") " + std::to_string(value), one});
        }
        QByteArray end = valid;
        putInt32(end, EndBlockAt, value);
        out.push_back({"EndBlock " + std::to_string(value), end});
    }
    // Letters out of order: Z's block before A's.
    QByteArray reversed = valid;
    for (int k = 0; k < LetterCount; ++k)
        reversed.replace(LetterBlockAt + 4 * k, 4, valid.mid(LetterBlockAt + 4 * (LetterCount - 1 - k), 4));
    out.push_back({"letter index reversed", reversed});
    QByteArray unsigned_ = valid;
    unsigned_.replace(0, 3, "ktr");
    out.push_back({"signature lower case", unsigned_});

    std::mt19937 random(99);
    for (int block = 1; block <= blocks; ++block)
        for (int round = 0; round < 3; ++round) {
            QByteArray bytes = valid;
            for (int i = 0; i < BlockSize; ++i)
                bytes[(block - 1) * BlockSize + i] = static_cast<char>(round == 2 ? 0xFF : random() & 0xFF);
            out.push_back({"block " + std::to_string(block) + (round == 2 ? " all 0xFF" : " random"), bytes});
        }

    // The sound index: from EndBlock on, entries of code (16), count (8) and
    // references of block (32) and index (8).
    const std::int32_t endBlock = DictionaryHeaderRecord::fromBlock([&] {
                                      Block first{};
                                      std::copy_n(valid.constData(), BlockSize, first.begin());
                                      return first;
                                  }())
                                      .EndBlock;
    for (int block = endBlock; block <= blocks; ++block) {
        const int at = (block - 1) * BlockSize;
        for (const unsigned char count : {0, 1, 25, 26, 255}) {
            QByteArray bytes = valid;
            bytes[at + 2] = static_cast<char>(count);
            out.push_back({"sound block " + std::to_string(block) + " count " + std::to_string(count), bytes});
        }
        for (const std::int32_t ref : {-1, 0, blocks, blocks + 5, INT32_MIN, INT32_MAX}) {
            QByteArray bytes = valid;
            for (int r = 0; at + 3 + 5 * r + 5 <= at + BlockSize; ++r) {
                putInt32(bytes, at + 3 + 5 * r, ref);
                bytes[at + 3 + 5 * r + 4] = static_cast<char>(r % 2 ? 0xFF : 0);
            }
            out.push_back({"sound block " + std::to_string(block) + " refs " + std::to_string(ref), bytes});
        }
    }
    return out;
}

class DictionaryRobustnessTest : public DamagedFolderTest
{
  protected:
    const QString name = QStringLiteral("\\DATA\\AS0001");

    // Every command the game and the engine know, over a damaged file.
    void exercise(WordChecker& checker, const std::vector<std::string>& words)
    {
        for (const std::string& word : {words.front(), words[words.size() / 2], words.back(), std::string("ZZZZZZ"),
                                        std::string("AAA"), std::string("QQQ"), std::string(""), std::string("A"),
                                        std::string(120, 'M'), std::string(300, 'M'), std::string("\xFF\xFE\x80")})
            for (const int command : {CommandCheck, CommandSuggest, CommandSuggestAll}) {
                const int result =
                    checker.SpellCheck(QString::fromLatin1(word.data(), qsizetype(word.size())), command);
                EXPECT_TRUE(result == ResultYes || result == ResultNo || result == ResultNoFile)
                    << word << " " << command;
            }
    }
};

TEST_F(DictionaryRobustnessTest, DamagedWordFileChecksSuggestsAndAddsWithoutHarm)
{
    const std::vector<std::string> words = sampleWords();
    const QByteArray valid = buildIndexedWordFile(words);
    ASSERT_GE(valid.size(), 8 * BlockSize);

    std::vector<DamagedInput> inputs =
        damagedVersions(valid, {.truncationStride = 37, .randomCases = 100, .flippedCases = 80});
    for (DamagedInput& more : structuralDamage(valid))
        inputs.push_back(std::move(more));
    inputs.push_back({"plain file", buildPlainWordFile(words)});

    for (const DamagedInput& input : inputs) {
        SCOPED_TRACE(input.what);
        writeFile(name, input.bytes);
        WordChecker checker(folder);
        const int opened = checker.open();
        EXPECT_EQ(opened, input.bytes.size() >= BlockSize ? ResultYes : ResultNoFile);
        exercise(checker, words);

        // Adding words: a word the engine says it added to a file whose
        // header is whole is found afterwards (in random bytes the order the
        // search relies on is gone, so there only the answer is checked).
        const bool wholeHeader = input.what.rfind("cut", 0) == 0 && input.bytes.size() >= BlockSize;
        for (const std::string& word : {std::string("MIDDLEWORD"), std::string("AARDVARK"), std::string("ZYZZYVA")})
            for (const int command : {CommandAddHalves, CommandAddFitting}) {
                const int added = checker.SpellCheck(QString::fromLatin1(word), command);
                EXPECT_TRUE(added == ResultYes || added == ResultNo || added == ResultNoFile) << word;
                if (added == ResultYes && wholeHeader) {
                    EXPECT_EQ(checker.check(word), ResultYes) << word;
                }
            }
        exercise(checker, words);
        checker.SpellCheck(QString(), CommandClose);
        const qint64 size = QFileInfo(folder.path(name)).size();
        // The file is left as it was or as whole blocks (a write past the
        // last whole block replaces a short tail); it never shrinks.
        if (size != input.bytes.size()) {
            EXPECT_EQ(size % BlockSize, 0) << size;
            EXPECT_GE(size, input.bytes.size()) << size;
        }
    }
}

// The undamaged file keeps every word: each is found after adds elsewhere.
TEST_F(DictionaryRobustnessTest, AddingToAWholeFileLosesNoWord)
{
    const std::vector<std::string> words = sampleWords();
    writeFile(name, buildIndexedWordFile(words));
    WordChecker checker(folder);
    ASSERT_EQ(checker.open(), ResultYes);
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(checker.SpellCheck(QString::fromLatin1(words[i * 7 % words.size()] + "X"),
                                     i % 2 ? CommandAddFitting : CommandAddHalves),
                  ResultYes);
    for (const std::string& word : words)
        EXPECT_EQ(checker.check(word), ResultYes) << word;
}

} // namespace
} // namespace quilmar::robustness
