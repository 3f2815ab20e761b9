// The chat rules: chat lines into the log (colours, cut, mute, filter, wrap),
// the pages, the chat box's commands and the server's chat kinds.

#include "rooms_fakes.h"

#include "client/rooms/plain_chat_text.h"

#include <gtest/gtest.h>

namespace quilmar::test
{
namespace
{

using online::rgb;
using namespace std::literals;
using Rows = std::vector<std::string>;

// Each test gets a fresh RoomsRig; chat is a reference into it and must be declared after rig,
// because members are initialized in the order they are declared.
class ChatTest : public testing::Test
{
  protected:
    RoomsRig rig;
    online::Chat& chat = rig.chat;
};

TEST(ChatWrap, WordsFillLinesOfTwentyThreeAndALongWordStandsAlone)
{
    // "aaaaaaaaaa bbbbbbbbbbbb" is 10 + 1 + 12 = 23 characters, exactly one line; adding " c"
    // would make 25, so c starts a new line.
    EXPECT_EQ(online::WrapWords({"aaaaaaaaaa", "bbbbbbbbbbbb", "c"}), Rows({"aaaaaaaaaa bbbbbbbbbbbb", "c"}));
    // A 30-character word does not fit in 23, so it takes a line of its own unbroken, and the
    // words around it do not join it.
    EXPECT_EQ(online::WrapWords({"a", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "c"}),
              Rows({"a", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", "c"}));
    // Two spaces in a row give an empty word, kept as a second space.
    EXPECT_EQ(online::WrapWords({"a", "", "b"}), Rows({"a  b"}));
}

TEST_F(ChatTest, ALongLineWrapsWithTheNameOnItsFirstLineAndEndsInTheBottomRow)
{
    chat.HandleChatLine(chatLine(150, 2, "Zed", "the quick brown fox jumps over the lazy dog again"));
    // Before its text, a line holds as many blanks as its name has characters, here five for "Zed:
    // ". That first line is 5 + 15 = 20 characters, and " fox" would make 24; "fox jumps over the
    // lazy" fills exactly 23.
    EXPECT_EQ(rig.shownChat(), Rows({"Zed: |     the quick brown", "|fox jumps over the lazy", "|dog again"}));
    // Rows count up from the bottom: Rows[1] holds "dog again", and Rows[3] holds the top line,
    // which is the only one with a name.
    const auto& first = chat.screen().Rows[3];
    EXPECT_EQ(first.NameColor, rgb(240, 240, 0));
    EXPECT_EQ(first.TextColor, rgb(240, 240, 240));
    EXPECT_EQ(chat.screen().Rows[1].NameColor, 0u); // continuation lines have no name colour
    EXPECT_EQ(chat.screen().Rows[1].TextColor, rgb(240, 240, 240));
}

TEST_F(ChatTest, ColourClassesGiveTheirNameAndTextColours)
{
    struct Case {
        int colorClass;
        online::RgbColor name, text;
    };
    // Class 0 gives name and text one colour, class 1 gives a grey text and class 7 gives no
    // colours; each case's line becomes the new bottom row.
    for (const Case c :
         {Case{0, rgb(255, 65, 0), rgb(255, 65, 0)}, Case{1, rgb(0, 255, 255), rgb(127, 127, 127)},
          Case{2, rgb(240, 240, 0), rgb(240, 240, 240)}, Case{3, rgb(240, 240, 0), rgb(240, 0, 240)}, Case{7, 0, 0}}) {
        chat.HandleChatLine(chatLine(150, c.colorClass, "Ann", "hi"));
        EXPECT_EQ(chat.screen().Rows[1].NameColor, c.name) << c.colorClass;
        EXPECT_EQ(chat.screen().Rows[1].TextColor, c.text) << c.colorClass;
    }
    // Five lines went in, but only the class 0 line made a sound.
    EXPECT_EQ(rig.shell.sounds, std::vector<std::string>({"Error"})); // only the alert class sounds
}

TEST_F(ChatTest, TextEndsAtTheFirstUnprintableCharacterAndShowsAsPlainText)
{
    // Byte 1 ends the text, so "secret" is never shown; the tags stay as literal characters.
    chat.HandleChatLine(chatLine(150, 2, "Ann", "<b>bold</b>\x01secret"));
    EXPECT_EQ(rig.shownChat(), Rows({"Ann: |     <b>bold</b>"}));
    // A byte above 126 ends the text in the same way, leaving "caf" after the five blanks.
    chat.HandleChatLine(chatLine(153, 2, "Ann", std::string("caf\xE9 ok")));
    EXPECT_EQ(chat.screen().Rows[1].Text, "     caf");
}

TEST_F(ChatTest, AnEmptyNameShowsTheColonAndTheTextAfterTwoBlanks)
{
    chat.HandleChatLine(chatLine(150, 2, "", "hello"));
    // An empty name still shows as ": ", so the text gets two blanks.
    EXPECT_EQ(rig.shownChat(), Rows({": |  hello"}));
}

TEST_F(ChatTest, TheFilterMasksEveryWordThatHoldsAListedWordInAnyCase)
{
    chat.HandleChatLine(chatLine(150, 2, "Ann", "oh HECK so DarnIt"));
    // A masked word takes the mask's first characters, one for each of its own: "HECK" becomes 4
    // and "DarnIt" 6; the words in between stay as they are.
    EXPECT_EQ(chat.screen().Rows[1].Text, "     oh !@#% so !@#%&*");

    chat.SubmitChatBox("/f");
    chat.HandleChatLine(chatLine(150, 2, "Ann", "oh HECK"));
    EXPECT_EQ(chat.screen().Rows[1].Text, "     oh HECK");

    // An upper-case F with text after it still toggles the filter, and neither command goes to the
    // server.
    chat.SubmitChatBox("/F again");
    chat.HandleChatLine(chatLine(150, 2, "Ann", "oh HECK"));
    EXPECT_EQ(chat.screen().Rows[1].Text, "     oh !@#%");
    EXPECT_TRUE(rig.shell.sent.empty());
}

TEST_F(ChatTest, SlashFSaysWhetherTheFilterIsNowOnOrOff)
{
    chat.SubmitChatBox("/f");
    EXPECT_FALSE(rig.chatState.FilterOn);
    // The notice is an Info line and wraps like any other.
    EXPECT_EQ(rig.shownChat(), Rows({"Info: |      The bad language", "|filter is now OFF"}));
    chat.SubmitChatBox("/f");
    EXPECT_TRUE(rig.chatState.FilterOn);
    EXPECT_EQ(chat.screen().Rows[1].Text, "filter is now ON");
}

// A filtered word takes as many mask characters as it has, the mask repeated
// past its 288; a word of mask characters that holds a filter word is masked
// again to the same; nothing else changes.
TEST(ChatFilter, AWordHoldingAFilterWordBecomesAsManyMaskCharacters)
{
    const std::string mask = online::MakeFilterMask();
    EXPECT_EQ(mask.size(), 288u);
    struct Case {
        std::string word;
        std::vector<std::string> filterWords;
        std::string mask;
        std::string shown;
    };
    // Examples: 300 x's take the whole mask of 288 and then its first 12 characters again; masking
    // "!@#%" gives back "!@#%"; an empty mask or an empty filter word leaves the word as it is;
    // "aab" is found in "aaab" even though the match starts inside a longer partial match.
    const Case cases[] = {
        {"heck", {"darn", "heck"}, mask, "!@#%"}, {"HECKS", {"darn", "heck"}, mask, "!@#%&"},
        {"oh", {"darn", "heck"}, mask, "oh"},     {"", {"heck"}, mask, ""},
        {"hello", {""}, mask, "hello"},           {"heck", {"heck"}, "", "heck"},
        {"!@#%", {"@#"}, mask, "!@#%"},           {std::string(300, 'x'), {"x"}, mask, mask + mask.substr(0, 12)},
        {"aaab", {"aab"}, mask, "!@#%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(online::FilterWord(c.word, FilterEntries(c.filterWords), c.mask), c.shown) << c.word;
}

TEST_F(ChatTest, PublicChatGoesOutAsTypedAfterTheOwnNameAndIsNotLoggedLocally)
{
    chat.SubmitChatBox("  hello all");
    ASSERT_EQ(rig.shell.sent.size(), 1u);
    // The own name is padded to 11 characters, and the typed text follows with its two leading
    // blanks kept.
    EXPECT_EQ(rig.shell.sent[0], fixtures::bytes({150, 2}) + "Zarek        hello all");
    // A public line is not logged when it is sent; it shows once the server sends it back, as the
    // page-one test below shows.
    EXPECT_TRUE(rig.shownChat().empty());
}

TEST(PlainChatText, EveryCharacterBecomesItsNearestPlainFormOrIsLeftOut)
{
    struct Case {
        std::u16string_view typed;
        const char* plain;
    };
    const Case cases[] = {
        {u"hola t\u00fa"sv, "hola tu"},                        // ú is the shut-down notice's kind
        {u"2\u00d73"sv, "2x3"},                                // × 215
        {u"\u00abcita\u00bb \u00aa \u00d2"sv, "\"cita\" a O"}, // « » ª Ò
        {u"a\u2013b\u2014c \u2122 \u2026"sv, "a-b-c TM ..."},  // Windows 150, 151, 153, 133
        {u"Stra\u00dfe \u00c6gir \u0152uvre"sv, "Strasse AEgir OEuvre"},
        {u"\u00f8re \u0142\u00f3d\u017a"sv, "ore lodz"},
        {u"x\u00a0y\tz\r\nw"sv, "x y z  w"},                               // no-break space, tab, line breaks
        {u"a\u0001b\u0015\u00050001 99\u0003\u0000Bob"sv, "ab0001 99Bob"}, // control characters
        {u"e\u0301 \uff21\ufb01"sv, "e Afi"},        // a combining mark, full-width A, the fi ligature
        {u"\u4e2d\u6587 \U0001F600 \u0394"sv, "  "}, // no plain form: left out
        {u"\u007f\u0080\u0096\u009f"sv, ""},         // DEL and the C1 controls
        {u"\u00bd \u2153 \u00bc \u00be \u215e"sv, "1/2 1/3 1/4 3/4 7/8"}, // vulgar fractions
        {u"2\u00bd km, x\u00bd"sv, "2 1/2 km, x1/2"},                     // a whole number before one
        {u"co\u00adop\u00ad"sv, "coop"},                                  // the soft hyphen
    };
    for (const Case& c : cases) {
        // The explicit length keeps every character of the view, including the NUL in the
        // control-character case.
        const QString typed = QString::fromUtf16(c.typed.data(), static_cast<qsizetype>(c.typed.size()));
        EXPECT_EQ(online::PlainChatText(typed).toStdString(), c.plain) << typed.toStdString();
    }
}

TEST(PlainChatText, NoCharacterOfAnyKindLeavesAByteOutside32To126)
{
    // The surrogate range is skipped because it holds no characters of its own. ASSERT ends the
    // test at the first bad code point rather than reporting every one.
    for (char32_t code = 0; code <= 0x10ffff; ++code) {
        if (code >= 0xd800 && code <= 0xdfff)
            continue;
        const QString plain = online::PlainChatText(QString::fromUcs4(&code, 1));
        for (const QChar c : plain)
            ASSERT_TRUE(c.unicode() >= 32 && c.unicode() <= 126) << "U+" << std::hex << static_cast<unsigned>(code);
    }
    // The byte form gets the same check on every one of the 256 single bytes.
    for (int byte = 0; byte <= 255; ++byte) {
        for (const char c : online::PlainChatBytes(std::string(1, static_cast<char>(byte))))
            ASSERT_TRUE(c >= 32 && c <= 126) << byte;
    }
}

TEST_F(ChatTest, ChatAndWhispersGoOutInPlainBytes)
{
    // The typed bytes above 126 come out in their plain forms, and the control bytes 21 and 5 are
    // dropped, which leaves "0001" after the blank.
    chat.SubmitChatBox("hola t\xfa " + fixtures::bytes({21, 5}) + "0001");
    chat.SubmitChatBox("/w Bobby 2\xd7"
                       "3 \xab" +
                       fixtures::bytes({3, 0}) + "Bob");
    ASSERT_EQ(rig.shell.sent.size(), 2u);
    EXPECT_EQ(rig.shell.sent[0], fixtures::bytes({150, 2}) + "Zarek      " + "hola tu 0001");
    // Both names are padded to 11 characters. The control bytes 3 and 0 are dropped, so "Bob"
    // follows the quote at once.
    EXPECT_EQ(rig.shell.sent[1], fixtures::bytes({151, 3}) + "Zarek      " + "Bobby      " + "2x3 \"Bob");
}

TEST_F(ChatTest, AWhisperGoesOutAsItsBytesAndShowsItsOwnLine)
{
    chat.SubmitChatBox("/w Bobby see you at 8");
    ASSERT_EQ(rig.shell.sent.size(), 1u);
    EXPECT_EQ(rig.shell.sent[0], fixtures::bytes({151, 3}) + "Zarek      " + "Bobby      " + "see you at 8");
    // The own whisper shows under "You Whisper: ", with the receiver in brackets, and wraps as a
    // chat line does.
    EXPECT_EQ(rig.shownChat(), Rows({"You Whisper: |             (Bobby)", "|see you at 8"}));
    // The whisper's text has the same colour as colour class 3's text.
    EXPECT_EQ(chat.screen().Rows[2].TextColor, rgb(240, 0, 240));
}

TEST_F(ChatTest, WhisperOrMuteWithoutANameSendsNothingAndSaysHow)
{
    // Upper case M counts as the command too. "/M  bob" still has no name, because two blanks
    // follow the command.
    for (const std::string typed : {"/w", "/w ", "/m", "/M  bob"}) {
        rig.shell.sent.clear();
        chat.ClearChatLog();
        chat.SubmitChatBox(typed);
        EXPECT_TRUE(rig.shell.sent.empty()) << typed;
        // The second character chooses which usage line is expected.
        const std::string usage = typed[1] == 'w' ? online::WhisperUsageLine : online::MuteUsageLine;
        EXPECT_EQ(rig.newestLine(), "Info: " + usage) << typed;
    }
    // None of these attempts filled a mute slot.
    for (const auto& slot : rig.chatState.MuteList)
        EXPECT_TRUE(slot.empty());
}

TEST_F(ChatTest, MutingHidesANamesLinesInAnyCaseAndASecondMuteUnmutes)
{
    chat.SubmitChatBox("/m Bobby");
    EXPECT_EQ(rig.newestLine(), "Info: (Bobby) has been MUTED");
    // Mute matching ignores letter case, so neither line shows, even the alert.
    chat.HandleChatLine(chatLine(150, 2, "BOBBY", "you cannot see me"));
    chat.HandleChatLine(chatLine(150, 0, "bobby", "nor this alert"));
    EXPECT_EQ(rig.newestLine(), "Info: (Bobby) has been MUTED");
    // The muted alert still made its sound, so the sound comes before the mute test.
    EXPECT_EQ(rig.shell.sounds, std::vector<std::string>({"Error"})); // the alert sounds before the mute test

    chat.SubmitChatBox("/m bobby");
    // A second mute in any case removes the name, and the notice repeats the name as it was typed
    // this time.
    EXPECT_EQ(rig.newestLine(), "Info: (bobby) has been UNMUTED");
    chat.HandleChatLine(chatLine(150, 2, "Bobby", "back"));
    EXPECT_EQ(rig.newestLine(), "Bobby: back");
}

TEST_F(ChatTest, MutingInfoHidesTheClientsOwnLines)
{
    chat.SubmitChatBox("/m info"); // its own notice is an information line: hidden already
    chat.AddInfoLine("Room number");
    chat.AddGameLine("Tile is blocked");
    EXPECT_EQ(rig.newestLine(), "Game: Tile is blocked");
    // Entry 2 is empty because the Info line was never logged; the game line is the only entry.
    EXPECT_EQ(rig.chatState.ChatLogName(2), "");
}

TEST_F(ChatTest, TheFiftyFirstMuteIsRefused)
{
    // The 50 mutes fill MuteList slots 1 to 50, which count from 1.
    for (int i = 1; i <= 50; ++i)
        chat.SubmitChatBox("/m p" + std::to_string(i));
    chat.SubmitChatBox("/m late");
    EXPECT_EQ(rig.chatState.MuteList[50], "p50");
    EXPECT_EQ(rig.newestLine(), "Info: MUTE List is full and late has not been muted");
}

TEST_F(ChatTest, InfoAndGameLinesShowEveryZeroAsTheLetterO)
{
    chat.AddInfoLine("100 players");
    chat.AddGameLine("Room 20");
    EXPECT_EQ(rig.shownChat(), Rows({"Info: |      1OO players", "Game: |      Room 2O"}));
    // Info lines share the name colour of colour class 1.
    EXPECT_EQ(chat.screen().Rows[1].NameColor, rgb(0, 255, 255));
}

TEST_F(ChatTest, PagesLeafBackTenPagesAndTheBottomButtonBlinksMeanwhile)
{
    for (int i = 1; i <= 115; ++i)
        chat.HandleChatLine(chatLine(150, 2, "A", "line" + std::to_string(i)));
    // The log keeps the newest 111 of the 115 lines; entry 1, the newest, is in the bottom row.
    EXPECT_EQ(chat.screen().Rows[1].Text, "   line115");

    chat.PageUp();
    EXPECT_EQ(rig.chatState.ChatPage, 2);
    // A page is 11 entries, so page 2 starts at entry 12, which holds line104.
    EXPECT_EQ(chat.screen().Rows[1].Text, "   line104");
    EXPECT_TRUE(chat.screen().PageBottomBlinking);
    // Each tick of the timer flips whether the bottom button shows lit.
    chat.tmrPage_Bottom_Timer();
    EXPECT_FALSE(chat.screen().PageBottomOn);
    chat.tmrPage_Bottom_Timer();
    EXPECT_TRUE(chat.screen().PageBottomOn);

    for (int i = 0; i < 12; ++i)
        chat.PageUp();
    // Paging up stops at page 10, however many presses follow.
    EXPECT_EQ(rig.chatState.ChatPage, 10);
    // Page 10 starts at entry 9 * 11 + 1 = 100, and its top row is entry 110.
    EXPECT_EQ(chat.screen().Rows[11].Text, "   line6"); // entry 110; entry 111 (line5) is never shown

    chat.PageDown();
    EXPECT_EQ(rig.chatState.ChatPage, 9);
    EXPECT_TRUE(chat.screen().PageBottomBlinking);
    chat.PageBottom();
    EXPECT_EQ(rig.chatState.ChatPage, 1);
    EXPECT_FALSE(chat.screen().PageBottomBlinking);
    EXPECT_TRUE(chat.screen().PageBottomOn);
    chat.PageDown();
    // Paging down on page 1 stays on page 1.
    EXPECT_EQ(rig.chatState.ChatPage, 1);
}

TEST_F(ChatTest, TypingPublicChatOnAnOlderPageReturnsToPageOneWhenTheLineComesBack)
{
    for (int i = 1; i <= 30; ++i)
        chat.HandleChatLine(chatLine(150, 2, "A", "n" + std::to_string(i)));
    chat.PageUp();
    chat.SubmitChatBox("hi");
    // Sending public chat from an older page goes back to page 1 and stops the blinking at once,
    // before the line comes back.
    EXPECT_EQ(rig.chatState.ChatPage, 1);
    EXPECT_FALSE(chat.screen().PageBottomBlinking);
    chat.HandleChatLine(chatLine(150, 2, "Zarek", "hi"));
    EXPECT_EQ(chat.screen().Rows[1].Text, "       hi");
}

TEST_F(ChatTest, ClearingEmptiesTheLogAndReturnsToPageOne)
{
    for (int i = 1; i <= 30; ++i)
        chat.AddGameLine("x");
    chat.PageUp();
    chat.ClearChatLog();
    EXPECT_EQ(rig.chatState.ChatPage, 1);
    EXPECT_TRUE(rig.shownChat().empty());
    EXPECT_FALSE(chat.screen().PageBottomBlinking);
}

TEST_F(ChatTest, ALongRunOfLinesKeepsTheNewest111InOrderAndPageTenShowsTheOldestButOne)
{
    for (int i = 1; i <= 250; ++i)
        chat.HandleChatLine(chatLine(150, 2, "A", "n" + std::to_string(i)));
    // Entry e holds the line numbered 251 - e: entry 1 holds n250 and entry 111 holds n140.
    for (int e = 1; e <= online::ChatLogSize; ++e) {
        EXPECT_EQ(rig.chatState.ChatLogName(e), "A: ");
        EXPECT_EQ(rig.chatState.ChatLogText(e), "   n" + std::to_string(251 - e));
        EXPECT_EQ(rig.chatState.ChatLogNameColor(e), online::rgb(240, 240, 0));
    }
    for (int page = 2; page <= 10; ++page)
        chat.PageUp();
    // Page 10 starts at entry 100, which holds n151.
    EXPECT_EQ(chat.screen().Rows[1].Text, "   n151");  // entry 100
    EXPECT_EQ(chat.screen().Rows[11].Text, "   n141"); // entry 110; entry 111 (n140) is never shown

    chat.ClearChatLog();
    chat.AddGameLine("after");
    // After the clear, only the new line is left; "Game: " puts six blanks before its text.
    EXPECT_EQ(rig.chatState.ChatLogText(1), "      after");
    EXPECT_EQ(rig.chatState.ChatLogText(2), "");
    EXPECT_EQ(rig.chatState.ChatLogText(111), "");
}

TEST_F(ChatTest, AHugeServerLineKeepsOnlyWhatThePagesCanShow)
{
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "word ";
    // The text is 500 words of 5 characters, far more rows than the log holds.
    chat.HandleChatLine(chatLine(150, 2, "A", text));
    // The line keeps its first rows: the row with the name lies at entry 110, the oldest a page
    // shows, and the rows that would have gone further back are gone.
    EXPECT_EQ(rig.chatState.ChatLogName(110), "A: ");
    EXPECT_EQ(rig.chatState.ChatLogText(111), "");
}

TEST_F(ChatTest, ServerChatKindsShowPrivateNotOnlineAndMuteNotices)
{
    chat.HandlePrivateMessage(chatLine(151, 9, "Bobby", "psst"));
    // A private line shows "(Private) " before its text and takes the whisper colour.
    EXPECT_EQ(rig.shownChat(), Rows({"Bobby: |       (Private) psst"}));
    EXPECT_EQ(chat.screen().Rows[1].TextColor, rgb(240, 0, 240));
    chat.HandleNotOnline(chatLine(152, 1, "Carla", ""));
    // A not-online notice shows only "(Not Online)" under the name that was not found.
    EXPECT_EQ(chat.screen().Rows[1].Text, "       (Not Online)");
    chat.HandleMuteNotice(chatLine(160, 1, "Dave", ""));
    EXPECT_EQ(rig.newestLine(), "Info: (Dave) has been MUTED");
    // Here a value of 1 gives MUTED and 0 gives UNMUTED.
    chat.HandleMuteNotice(chatLine(160, 0, "Dave", ""));
    EXPECT_EQ(rig.newestLine(), "Info: (Dave) has been UNMUTED");
    EXPECT_TRUE(rig.chatState.MuteList[1].empty()); // the server's notice does not touch the list
}

TEST(ChatNames, ANamePressFillsTheChatBoxWithAWhisperExceptForTheClientsOwnNames)
{
    // The prefix is "/w ", then the name without its ": ", then one blank ready for the text; Info
    // counts as a name here.
    EXPECT_EQ(online::Chat::WhisperPrefixFor("Bobby: "), "/w Bobby ");
    EXPECT_EQ(online::Chat::WhisperPrefixFor("Info: "), "/w Info ");
    EXPECT_EQ(online::Chat::WhisperPrefixFor("You Whisper: "), std::nullopt);
    EXPECT_EQ(online::Chat::WhisperPrefixFor(""), std::nullopt);
    EXPECT_EQ(online::Chat::WhisperPrefixFor("A: "), std::nullopt);
}

} // namespace
} // namespace quilmar::test

TEST(ChatLogRing, APushNumberFollowsItsEntryUntilItLeavesTheLog)
{
    // The client finds the line that ended it by its push numbers, so two
    // lines with the same words stay apart.
    quilmar::online::ChatLogRing log;
    // One push more than the log holds, all with the same text, so only the push numbers tell the
    // entries apart.
    for (int k = 1; k <= quilmar::online::ChatLogSize + 1; ++k)
        log.push().Text = "same words";
    // Push k lies at entry pushes - k + 1. With 112 pushes, push 112 is entry 1, push 2 is entry
    // 111, and push 1 would be entry 112, outside the log.
    const auto entryOf = [&](std::uint64_t k) { return log.pushes() - k + 1; };
    EXPECT_EQ(log.pushes(), static_cast<std::uint64_t>(quilmar::online::ChatLogSize + 1));
    EXPECT_EQ(entryOf(quilmar::online::ChatLogSize + 1), 1u);
    EXPECT_EQ(entryOf(2), static_cast<std::uint64_t>(quilmar::online::ChatLogSize));
    EXPECT_GT(entryOf(1), static_cast<std::uint64_t>(quilmar::online::ChatLogSize)) << "the first has left";
    log.clear();
    // Clearing moves the push count on by more than a whole log (to at least 223 here), so every
    // earlier push number maps past entry 111 and names no line.
    EXPECT_GT(entryOf(quilmar::online::ChatLogSize + 1), static_cast<std::uint64_t>(quilmar::online::ChatLogSize))
        << "a cleared log holds none";
    // Entries in a cleared log read as empty text.
    EXPECT_EQ(log[1].Text, "");
}
