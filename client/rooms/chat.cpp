/*
 * Turns chat records into coloured display lines in a shared log and shows one page of that log on
 * a ChatScreen. Server records, the client's own info and game lines, and echoed whispers all pass
 * through AddChatLine. It cuts, mute-checks, filters and wraps each line, then blanks the name out
 * of the first display line before pushing entries into ChatState's log. ShowChatPage copies the
 * current page's entries into the screen rows and then runs every hook from addOnChanged.
 * ChatState also holds the page number, the mute list and the filter settings that the chat box
 * commands change.
 */
#include "chat.h"

#include "client/rooms/plain_chat_text.h"

#include <algorithm>

namespace quilmar::online
{

namespace
{

constexpr std::uint8_t LocalLineKind = 150;   // the kind of the client's own info and game lines
constexpr std::uint8_t WhisperLineKind = 151; // the kind of whisper and not-online lines
constexpr const char* InfoName = "Info";
constexpr const char* GameName = "Game";
// A record's colour class is read from byte 2, its name field from byte 3 and its text from byte
// 14.
constexpr int NameFieldAt = 3;
constexpr int TextAt = 14;
constexpr char FirstPrintable = 32;
constexpr char LastPrintable = 126;
// A chat line keeps at most as many display lines as the pages can show.
constexpr std::size_t MaxDisplayLines = ChatPageCount * ChatRowsShown;

// Splits at every single space, so a run of spaces gives empty words: "a  b" becomes "a", "", "b",
// and WrapWords joins them back with both spaces.
std::vector<std::string> splitAtSpaces(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

bool printable(char c)
{
    // The comparison is unsigned, so Latin-1 bytes 128 to 255 fall outside 32 to 126 and count as
    // unprintable.
    const auto code = static_cast<unsigned char>(c);
    return code >= FirstPrintable && code <= LastPrintable;
}

} // namespace

ChatColors ChatClassColors(int colorClass)
{
    switch (colorClass) {
    case ChatClassAlert:
        return {rgb(255, 65, 0), rgb(255, 65, 0)};
    case ChatClassInfo:
        return {rgb(0, 255, 255), rgb(127, 127, 127)};
    case ChatClassPublic:
        return {rgb(240, 240, 0), rgb(240, 240, 240)};
    case ChatClassPrivate:
        return {rgb(240, 240, 0), rgb(240, 0, 240)};
    default:
        return {};
    }
}

std::vector<std::string> WrapWords(const std::vector<std::string>& words, int width)
{
    // Starts with one empty line, so an empty word list still yields one line and lines.front() in
    // AddChatLine always exists.
    std::vector<std::string> lines(1);
    bool lineHasWord = false;
    for (const std::string& word : words) {
        std::string& line = lines.back();
        if (!lineHasWord) {
            line = word;
        } else if (static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(word);
        } else {
            line += ' ';
            line += word;
        }
        lineHasWord = true;
    }
    return lines;
}

std::string FilterWord(const std::string& word, const FilterEntries& filterWords, const std::string& mask)
{
    // An empty mask leaves every word unmasked even while the filter is on.
    if (mask.empty() || !filterWords.foundIn(word))
        return word;
    std::string masked;
    masked.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i)
        masked.push_back(mask[i % mask.size()]);
    return masked;
}

Chat::Chat(ChatState& state, ClientShell& shell) : state_(state), shell_(shell) {}

void Chat::changed()
{
    for (const auto& hook : onChanged_)
        hook();
}

bool Chat::isMuted(std::string_view name) const
{
    // Slot 0 is skipped to match toggleMute's slots 1 to MuteListSlots, and empty slots never
    // match.
    return std::any_of(state_.MuteList.begin() + 1, state_.MuteList.end(),
                       [&](const std::string& muted) { return !muted.empty() && SameNameNoCase(muted, name); });
}

void Chat::AddChatLine(const Message& line)
{
    const int colorClass = readByte(line, 2);
    const ChatColors colors = ChatClassColors(colorClass);
    // The alert sound plays before the mute check, so it sounds even for a line that is then
    // dropped.
    if (colorClass == ChatClassAlert)
        shell_.PlaySoundEffect("Error");

    const std::string name = readName(line, NameFieldAt);
    const std::string head = name + ": ";
    std::string s = head + readRest(line, TextAt);
    // The search starts at the second character, so the first is always kept. Everything from the
    // first byte outside 32 to 126 onward is dropped, including such a byte in the name. s is
    // never empty because head ends in ": ".
    const auto cut = std::find_if_not(s.begin() + 1, s.end(), printable);
    s.erase(cut, s.end());

    if (isMuted(name))
        return;

    std::vector<std::string> words = splitAtSpaces(s);
    // The filter also runs over the name word, since it sits in the same text.
    if (state_.FilterOn) {
        for (std::string& word : words)
            word = FilterWord(word, state_.FilterWords, state_.FilterMask);
    }
    std::vector<std::string> lines = WrapWords(words);
    if (lines.size() > MaxDisplayLines)
        lines.resize(MaxDisplayLines);
    std::string& first = lines.front();
    // The name has its own column, so the first line's copy of head is blanked: "Bob: hi there"
    // becomes "     hi there", which keeps the text where it stood after the name. The blanking
    // stops at the line's end if a cut made the line shorter than head.
    std::fill_n(first.begin(), std::min(first.size(), head.size()), ' ');

    // Only the first display line carries the name (the unblanked head) and its colour; later
    // lines get no name and a zero name colour.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0)
            addDisplayLine(head, lines[i], colors.name, colors.text);
        else
            addDisplayLine("", lines[i], 0, colors.text);
    }
    ShowChatPage();
}

void Chat::addDisplayLine(const std::string& name, const std::string& text, RgbColor nameColor, RgbColor textColor)
{
    ChatLogEntry& entry = state_.ChatLog.push();
    entry.Name = name;
    entry.Text = text;
    entry.NameColor = nameColor;
    entry.TextColor = textColor;
}

void Chat::AddInfoLine(std::string_view text)
{
    AddChatLine(buildChatLine(LocalLineKind, ChatClassInfo, InfoName, ZerosAsO(text)));
}

void Chat::AddGameLine(std::string_view text)
{
    AddChatLine(buildChatLine(LocalLineKind, ChatClassInfo, GameName, ZerosAsO(text)));
}

void Chat::ShowChatPage()
{
    // The clamp keeps an out-of-range ChatPage inside the log. Page p starts at entry
    // (p-1)*ChatRowsShown+1, so with 11 rows page 3 reads entries 23 to 33.
    const int page = std::clamp(state_.ChatPage, 1, ChatPageCount);
    for (int r = 1; r <= ChatRowsShown; ++r) {
        const int e = ChatRowsShown * (page - 1) + r;
        const ChatLogEntry& entry = state_.ChatLog[e];
        ChatRowScreen& row = screen_.Rows[r];
        row.Name = entry.Name;
        row.Text = entry.Text;
        row.NameColor = entry.NameColor;
        row.TextColor = entry.TextColor;
    }
    changed();
}

void Chat::stopBlink()
{
    // Also restores the ON picture, so stopping between timer ticks never leaves the button dark.
    screen_.PageBottomBlinking = false;
    screen_.PageBottomOn = true;
}

void Chat::ClearChatLog()
{
    state_.ChatLog.clear();
    state_.ChatPage = 1;
    stopBlink();
    ShowChatPage();
}

void Chat::PageUp()
{
    if (state_.ChatPage >= ChatPageCount)
        return;
    ++state_.ChatPage;
    // Leaving page 1 starts the blink. Only PageDown reaching page 1, PageBottom, ClearChatLog and
    // sending public chat stop it.
    screen_.PageBottomBlinking = true;
    ShowChatPage();
}

void Chat::PageDown()
{
    if (state_.ChatPage <= 1)
        return;
    --state_.ChatPage;
    if (state_.ChatPage == 1)
        stopBlink();
    ShowChatPage();
}

void Chat::PageBottom()
{
    if (state_.ChatPage == 1)
        return;
    state_.ChatPage = 1;
    stopBlink();
    ShowChatPage();
}

void Chat::tmrPage_Bottom_Timer()
{
    // Flips the picture and notifies without checking PageBottomBlinking.
    screen_.PageBottomOn = !screen_.PageBottomOn;
    changed();
}

void Chat::toggleMute(const std::string& name)
{
    // The whole list is searched before any free slot is taken. A muted name is therefore unmuted
    // rather than stored twice, even when an empty slot comes earlier.
    for (int slot = 1; slot <= MuteListSlots; ++slot) {
        std::string& muted = state_.MuteList[slot];
        if (!muted.empty() && SameNameNoCase(muted, name)) {
            muted.clear();
            AddInfoLine("(" + name + ") has been UNMUTED");
            return;
        }
    }
    for (int slot = 1; slot <= MuteListSlots; ++slot) {
        if (state_.MuteList[slot].empty()) {
            state_.MuteList[slot] = name;
            AddInfoLine("(" + name + ") has been MUTED");
            return;
        }
    }
    AddInfoLine("MUTE List is full and " + name + " has not been muted");
}

void Chat::SubmitChatBox(const std::string& typed)
{
    // The server relays the text byte for byte: only plain bytes leave, so
    // no text of ours can be read as one of its messages.
    const std::string text = PlainChatBytes(typed);
    if (text.empty())
        return;
    if (text.front() != '/') {
        if (state_.ChatPage != 1) {
            // The rows follow when the server sends the line back.
            state_.ChatPage = 1;
            stopBlink();
            changed();
        }
        shell_.SendToServer(buildChat(shell_.OwnName(), text));
        return;
    }
    if (text.size() < 2)
        return;

    const std::vector<std::string> words = splitAtSpaces(text);
    const std::string target = words.size() > 1 ? words[1] : std::string();
    // Only the second character picks the command, in any letter case, so "/Whisper bob hi" also
    // whispers. Unknown letters are ignored.
    switch (UpperLatin1(text.substr(1, 1)).front()) {
    case 'F':
        state_.FilterOn = !state_.FilterOn;
        AddInfoLine(state_.FilterOn ? FilterOnLine : FilterOffLine);
        break;
    case 'W': {
        // A double space after the command gives an empty target and so the usage line.
        if (target.empty()) {
            AddInfoLine(WhisperUsageLine);
            break;
        }
        // Skips the command word, the target and one space after each. For "/w bob hi there", 2 +
        // 3 + 2 = 7 is where "hi there" starts. With nothing after the target, the whisper goes
        // out with an empty message.
        const std::size_t messageAt = words[0].size() + target.size() + 2;
        const std::string message = messageAt < text.size() ? text.substr(messageAt) : std::string();
        shell_.SendToServer(buildWhisper(shell_.OwnName(), target, message));
        const std::string shownTarget = trimSpaces(target.substr(0, NameWidth));
        AddChatLine(
            buildChatLine(WhisperLineKind, ChatClassPrivate, YouWhisperName, "(" + shownTarget + ") " + message));
        break;
    }
    case 'M':
        if (target.empty())
            AddInfoLine(MuteUsageLine);
        else
            toggleMute(target);
        break;
    default:
        break;
    }
}

std::optional<std::string> Chat::WhisperPrefixFor(std::string_view caption)
{
    const std::string name = trimSpaces(caption);
    // Captions are trimmed first, and the last character is dropped: "Bob:" gives "/w Bob ".
    if (name == "You Whisper:" || name == "GAME:" || name == "INFO:" || name.size() <= 2)
        return std::nullopt;
    return "/w " + name.substr(0, name.size() - 1) + " ";
}

void Chat::HandleChatLine(const Message& msg)
{
    AddChatLine(msg);
}

void Chat::HandlePrivateMessage(const Message& msg)
{
    const ChatFields fields = readChatFields(msg);
    // Rebuilt as a whisper-kind, private-class record, so it passes the same mute check, filter
    // and wrap as any other line.
    AddChatLine(buildChatLine(WhisperLineKind, ChatClassPrivate, fields.NameField, "(Private) " + fields.Text));
}

void Chat::HandleNotOnline(const Message& msg)
{
    const ChatFields fields = readChatFields(msg);
    AddChatLine(buildChatLine(WhisperLineKind, ChatClassPrivate, fields.NameField, "(Not Online)"));
}

void Chat::HandleMuteNotice(const Message& msg)
{
    const MuteNotice notice = readMuteNotice(msg);
    // The notice is only reported as an info line; the local mute list is left unchanged.
    AddInfoLine("(" + notice.Name + (notice.Muted ? ") has been MUTED" : ") has been UNMUTED"));
}

} // namespace quilmar::online
