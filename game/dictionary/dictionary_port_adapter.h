#pragma once

// The board's view of the dictionary (DictionaryPort) over a WordChecker.
// Header only, so the dictionary library does not link the board; the shell,
// which holds both, creates one beside its WordChecker.

#include "game/board/board_ports.h"
#include "game/dictionary/common_words.h"
#include "game/dictionary/word_checker.h"

namespace quilmar::dictionary
{

class DictionaryPortAdapter : public DictionaryPort
{
  public:
    explicit DictionaryPortAdapter(WordChecker& checker) : checker_(checker) {}

    // -1 accepted, 0 refused for command 2; 53 without a usable word file.
    int SpellCheck(const QString& text, int command) override { return checker_.SpellCheck(text, command); }
    bool isCommonWord(const QString& word) const override { return IsCommonWord(word.toLatin1().toStdString()); }

  private:
    WordChecker& checker_;
};

} // namespace quilmar::dictionary
