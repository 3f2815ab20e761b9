/*
 * Decides whether a word is common by upper-casing it and searching the built-in list for its
 * length as plain text, so no word file is consulted.
 */
#include "common_words.h"

#include "text.h"

#include <array>
#include <string>

namespace quilmar::dictionary
{

namespace
{
// The built-in lists by word length, exactly as shipped (THERE is in the
// five-letter list twice).
constexpr std::array<std::string_view, 6> commonWordLists = {
    "",
    "",
    "AM AN AS AT BE BY DO HE HI IF IS IT IN ME MY OF ON OR SO TO UP",
    "ALL AND ANY ARE BUT CAN END FOR HAD HAS HER HIM HIS HOW I'M LED LET NEW NOT NOW ONE OUR OUT RUN SEE SHE THE TOO "
    "TRY USE WAS WHO YET YOU",
    "ALSO BACK BEEN CALL DOES DONE DOWN EACH FIND FROM HAVE INTO IT'S KNOW LIKE LOOK MANY MORE MOVE MUCH MUST NAME "
    "NEED NEXT ONLY OVER SAME SURE THAT THEM THEN THEY THIS TIME USER WELL WHEN WILL WITH WORK YOUR",
    "ABOUT AFTER AGAIN AHEAD ALONG BEGAN BEING CHOSE COULD DON'T MEANS OFTEN OTHER PLACE SINCE SORRY STILL TAKEN "
    "THERE THANK THEIR THERE THESE THOSE WHERE WHICH WHILE WOULD WRITE",
};
} // namespace

bool IsCommonWord(std::string_view word)
{
    // A single character passes before any list is touched; an empty word fails the next test.
    if (word.size() == 1)
        return true;
    if (word.size() < 2 || word.size() >= commonWordLists.size())
        return false;
    // For example, "the" becomes THE and is found in the three-letter list, so the answer is true.
    return commonWordLists[word.size()].find(upperCase(word)) != std::string_view::npos;
}

} // namespace quilmar::dictionary
