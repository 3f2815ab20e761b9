/*
 * Answers dictionary commands against a word file read in 128-byte blocks, all through one
 * DictionaryState that holds the open file, the header, the block found by the search and the word
 * being worked on. SpellEngine opens a file when none is open, then sends the add commands to
 * detail::addWord and every other command to checkWord. checkWord accepts short, common,
 * digit-bearing and ignored words at once. It then calls searchBlock, which stores CurrentBlock,
 * and either scans that block or hands over to suggestStep.
 */
#include "spell_engine.h"

#include "common_words.h"
#include "engine_parts.h"
#include "text.h"

#include <QtGlobal>

#include <algorithm>

namespace quilmar::dictionary
{

// The default word file, tried whenever a command other than open arrives while nothing is open.
DictionaryState::DictionaryState(const ProgramFolder& folder) : DefaultFilePath(folder.path(QStringLiteral("KTRW.NDX")))
{
}

namespace
{

// Returns the state to closed: IsOpen 0 makes the next command open a file again, and the cleared
// word fields keep nothing from the old file.
void closeWordFile(DictionaryState& state)
{
    state.DictionaryFile.close();
    state.WordList.clear();
    state.Current.clear();
    state.Previous.clear();
    state.NewText.clear();
    state.Word.clear();
    state.FilePath.clear();
    state.BlockCount = 0;
    state.IsOpen = 0;
}

// Opens `path` read-only. A missing file stays missing (nothing is created),
// and a file holding no whole block is kept as it is: the engine only ever
// deletes what it created itself, and it creates nothing here.
bool openWordFile(DictionaryState& state, const QString& path, bool warn)
{
    state.DictionaryFile.close();
    state.FilePath = path;
    // Opening alone is not enough: the file must hold at least one whole block, since searchBlock
    // always reads block 1 as the header.
    if (state.DictionaryFile.open(path) && state.DictionaryFile.wholeBlocks() >= 1) {
        state.BlockCount = state.DictionaryFile.wholeBlocks();
        state.Previous.clear();
        state.Current.clear();
        return true;
    }
    if (warn)
        qWarning("dictionary: %s is missing or holds no whole 128-byte block", qUtf8Printable(path));
    closeWordFile(state);
    return false;
}

bool hasDigit(const std::string& word)
{
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::int16_t checkWord(DictionaryState& state, const std::string& Text, std::int16_t Command, std::int16_t Options,
                       const std::vector<std::string>& IgnoreList, std::vector<std::string>& Suggestions)
{
    // Words of 0 or 1 character are accepted for every command, so a suggest command on them
    // returns -1 with Suggestions left as the caller passed it.
    if (Text.size() < 2)
        return ResultYes;
    if (Command == CommandCheck) {
        state.SuggestMode = 0;
        state.Word = upperCase(Text);
        if (IsCommonWord(state.Word))
            return ResultYes;
    } else {
        // Element 0 stays empty and suggestions start at element 1; the list is reset here so that
        // no early return below leaves old suggestions in it.
        Suggestions.assign(1, std::string());
        state.SuggestMode = -1;
        state.AllSoundAlikes = Command == CommandSuggestAll ? -1 : 0;
        state.Word = upperCase(Text);
    }
    if (Options != 0 && hasDigit(state.Word))
        return ResultYes;
    // Element 0 is skipped, as in the other lists. The comparison is with the upper-cased word, so
    // only upper-case entries can ever match.
    for (std::size_t i = 1; i < IgnoreList.size(); ++i)
        if (IgnoreList[i] == state.Word)
            return ResultYes;

    // searchBlock fails only for an indexed file and a word whose first character has no letter
    // range; a suggest command then answers 0 as well, without collecting anything.
    if (!detail::searchBlock(state))
        return ResultNo;
    if (state.SuggestMode == -1)
        return detail::suggestStep(state, Suggestions);

    // Scan the chosen block in order until a word is not less than the word.
    state.BlockText = state.DictionaryFile.read(state.CurrentBlock);
    EntryCursor cursor(state.BlockText);
    state.Current.clear();
    if (!cursor.next(state.Current))
        return ResultNo;
    // Previous ends as the last word below the word, or stays empty when the first word is not
    // below it. When the block runs out, next leaves Current on the block's last word, which is
    // below the word, so the answer is 0.
    while (wordLess(state.Current, state.Word)) {
        state.Previous = state.Current;
        if (!cursor.next(state.Current))
            break;
    }
    return state.Current == state.Word ? ResultYes : ResultNo;
}

} // namespace

namespace detail
{

bool searchBlock(DictionaryState& state)
{
    state.DictionaryHeader = DictionaryHeaderRecord::fromBlock(state.DictionaryFile.read(1));
    std::int64_t lower = 1;
    std::int64_t upper = state.BlockCount;
    if (state.DictionaryHeader.isIndexed()) {
        state.LetterTable = state.DictionaryHeader.LetterBlock;
        // 'A' (code 65) gives k = 1 and 'Z' gives 26; lower case was raised already, so digits and
        // punctuation fall outside the table.
        const int k = state.Word.empty() ? 0 : static_cast<unsigned char>(state.Word[0]) - 64;
        // A character after Z has no letter range: such a word is not in the file.
        if (k < 1 || k > LetterCount)
            return false;
        lower = state.LetterTable[k];
        // The upper end includes the next letter's first block; the last letter runs to the block
        // before EndBlock, where the sound index begins.
        upper = k < LetterCount ? state.LetterTable[k + 1] : std::int64_t(state.DictionaryHeader.EndBlock) - 1;
    }

    // The last block of the range whose first word is not greater than the
    // word; at least one pass, the middle rounded up.
    std::int64_t middle = 0;
    do {
        // Rounding up makes progress when the ends are adjacent: with lower 3 and upper 4 the
        // middle is 4, and either lower becomes 4 or upper becomes 3. Rounding down would give 3,
        // and lower = middle would repeat forever.
        middle = (lower + upper + 1) / 2;
        const std::string first = firstWord(state.DictionaryFile.read(static_cast<std::int32_t>(middle)));
        if (wordLess(first, state.Word))
            lower = middle;
        else if (wordLess(state.Word, first))
            upper = middle - 1;
        else
            lower = upper = middle;
    } while (upper > lower);
    state.CurrentBlock = static_cast<std::int32_t>(lower);
    return true;
}

} // namespace detail

void SpellEngine(DictionaryState& state, const std::string& Text, std::int16_t& Command, std::int16_t Options,
                 const std::vector<std::string>& IgnoreList, std::vector<std::string>& Suggestions)
{
    state.Options = Options;
    // Every command takes this open step while IsOpen is 0, so even Close on a closed engine first
    // opens the default file and then closes it.
    if (Command == CommandOpen || state.IsOpen == 0) {
        state.WordList.clear();
        state.BlockCount = 0;
        state.IsOpen = -1;
        const bool explicitOpen = Command == CommandOpen;
        const QString path = explicitOpen ? QString::fromStdString(Text) : state.DefaultFilePath;
        if (!openWordFile(state, path, explicitOpen)) {
            Command = ResultNoFile;
            return;
        }
    }

    switch (Command) {
    case CommandOpen:
        Command = ResultYes;
        return;
    case CommandClose:
        closeWordFile(state);
        Command = ResultNo;
        return;
    // An empty Text adds the word kept in state.Word, as left upper-cased by the last check or
    // suggest.
    case CommandAddHalves:
    case CommandAddFitting:
        if (!Text.empty())
            state.Word = upperCase(Text);
        Command = detail::addWord(state, Command);
        return;
    default:
        Command = checkWord(state, Text, Command, Options, IgnoreList, Suggestions);
        return;
    }
}

void SpellCheck(DictionaryState& state, const std::string& Text, std::int16_t& Command)
{
    state.Options = 0;
    // Both lists start from one empty element each call, so no ignored words apply and suggestions
    // from an earlier call are dropped.
    state.IgnoreList.assign(1, std::string());
    state.Suggestions.assign(1, std::string());
    SpellEngine(state, Text, Command, state.Options, state.IgnoreList, state.Suggestions);
}

} // namespace quilmar::dictionary
