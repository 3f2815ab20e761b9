#include "dictionary_fixture.h"

#include "game/dictionary/sound_code.h"

using namespace quilmar::dictionary;
using namespace quilmar::dictionary::testing;

namespace
{

using Words = std::vector<std::string>;

Words sorted(Words words)
{
    std::sort(words.begin(), words.end());
    return words;
}

// Words of the code of TABLE (3140) among words of other codes, and the code
// 0 words AYE, EYE, AI and OOH.
Words tableWords()
{
    return {"TABLE", "DEBL", "DOBL", "DUBEL", "DIBUL", "TBL", "TABLEAU", "TBLH", "TEABLE", "BEAD", "BAED"};
}

Words sampleWords()
{
    Words words = tableWords();
    for (const char* other : {"AYE", "EYE", "AI", "OOH", "CAT", "DOG", "MOUSE", "ZEBRA", "YAM"})
        words.push_back(other);
    return sorted(words);
}

// Fifty words of the code 3140 (T, a vowel or none, B, a vowel or none, L...)
// after enough words of lower codes that their entry starts inside a block.
Words crowdedWords()
{
    Words words;
    const std::string vowels = "AEIOU";
    for (char a : vowels)
        for (char b : vowels) {
            words.push_back(std::string("T") + a + "B" + b + "L");
            words.push_back(std::string("T") + a + "BL" + b);
        }
    for (const char* other : {"BAT", "BET", "BIT", "BOT", "BUT", "CAB", "COB", "CUB", "DAB", "DEB", "APE"})
        words.push_back(other);
    return sorted(words);
}

class SuggestTest : public DictionaryFixture
{
};

} // namespace

TEST_F(SuggestTest, AllSoundAlikesListsEveryWordOfTheCode)
{
    openBuilt(buildIndexedWordFile(sampleWords()));
    EXPECT_EQ(run("table", CommandSuggestAll), ResultYes);
    Words expected;
    for (const std::string& word : sampleWords())
        if (SoundexCode(word) == 3140)
            expected.push_back(word);
    EXPECT_EQ(suggestions(), expected);
    EXPECT_EQ(run("AYE", CommandSuggestAll), ResultYes);
    EXPECT_EQ(suggestions(), (Words{"AI", "AYE", "EYE", "OOH"}));
}

TEST_F(SuggestTest, FilteredSuggestionsNeedCloseLengthAndSharedLetters)
{
    openBuilt(buildIndexedWordFile(sampleWords()));
    EXPECT_EQ(run("TABLE", CommandSuggest), ResultYes);
    // DEBL 2/3 consonants and the vowel; DUBEL half the vowels; TBLH no vowel
    // at all; TEABLE one longer. DOBL and DIBUL lack the vowels, TBL and
    // TABLEAU differ in length by 2.
    EXPECT_EQ(suggestions(), (Words{"DEBL", "DUBEL", "TABLE", "TBLH", "TEABLE"}));
    // The same letters in another order match every character.
    EXPECT_EQ(run("BEAD", CommandSuggest), ResultYes);
    EXPECT_EQ(suggestions(), (Words{"BAED", "BEAD"}));
    // Without consonants the consonant share counts as whole (AI); OOH shares no vowel.
    EXPECT_EQ(run("AYE", CommandSuggest), ResultYes);
    EXPECT_EQ(suggestions(), (Words{"AI", "AYE", "EYE"}));
    // Any command number the engine does not know suggests like command 3.
    EXPECT_EQ(run("BEAD", 7), ResultYes);
    EXPECT_EQ(suggestions(), (Words{"BAED", "BEAD"}));
}

TEST_F(SuggestTest, NoSuggestionGivesZero)
{
    openBuilt(buildIndexedWordFile(sampleWords()));
    EXPECT_EQ(run("QQQQ", CommandSuggest), ResultNo); // code 2000: no entry
    EXPECT_TRUE(suggestions().empty());
    EXPECT_EQ(run("ZZZZZZZZ", CommandSuggestAll), ResultNo);
    EXPECT_EQ(run("'TWAS", CommandSuggestAll), ResultNo); // below A
    EXPECT_EQ(run("[AB", CommandSuggestAll), ResultNo);   // after Z
    EXPECT_EQ(run("TABLE", CommandClose), ResultNo);

    openBuilt(buildPlainWordFile(sampleWords()), QStringLiteral("plain"));
    EXPECT_EQ(run("TABLE", CommandSuggestAll), ResultNo);
}

TEST_F(SuggestTest, ReferencesContinueOverBlocksInFileOrder)
{
    const Words words = crowdedWords();
    openBuilt(buildIndexedWordFile(words));
    Words expected;
    for (const std::string& word : words)
        if (SoundexCode(word) == 3140)
            expected.push_back(word);
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(run("TABLE", CommandSuggestAll), ResultYes);
    EXPECT_EQ(suggestions(), expected);
    // The codes on both sides of the crowded one are found as well.
    EXPECT_EQ(run("BAT", CommandSuggestAll), ResultYes);
    EXPECT_EQ(suggestions(), (Words{"BAT", "BET", "BIT", "BOT", "BUT"}));
}

TEST_F(SuggestTest, ExemptionsLeaveTheListAlone)
{
    openBuilt(buildIndexedWordFile(sampleWords()));
    const std::vector<std::string> ignore = {"", "TABLE"};
    std::vector<std::string> list = {"", "OLD"};
    std::int16_t command = CommandSuggest;
    SpellEngine(state, "table", command, 0, ignore, list);
    EXPECT_EQ(command, ResultYes);
    EXPECT_EQ(list, std::vector<std::string>{""});

    list = {"", "OLD"};
    command = CommandSuggest;
    SpellEngine(state, "T", command, 0, ignore, list);
    EXPECT_EQ(command, ResultYes);
    EXPECT_EQ(list, (std::vector<std::string>{"", "OLD"}));
}

TEST_F(SuggestTest, ReadWordBlockDecodesUpToTheIndex)
{
    openBuilt(buildIndexedWordFile({"TABLE", "TABLET", "TABLETS"}));
    EXPECT_EQ(ReadWordBlock(state, 1, 3), "TABLETS");
    EXPECT_EQ(ReadWordBlock(state, 1, 1), "TABLE");
    EXPECT_EQ(ReadWordBlock(state, 1, 0), "");
    EXPECT_EQ(ReadWordBlock(state, 1, 4), "");
    EXPECT_EQ(ReadWordBlock(state, 99, 1), "");
    EXPECT_EQ(ReadWordBlock(state, -1, 1), "");
}
