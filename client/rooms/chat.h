#pragma once

// The chat: chat lines into the log (colours by class, the cut at the first
// unprintable character, the mute list, the bad-language filter, the wrap
// into display lines of 23 characters), the pages of the log, the chat box's
// commands and the handlers of the server's chat kinds. The rules write what
// the chat panel shows into a ChatScreen and tell the panel when it changed.

#include "client/rooms/chat_state.h"
#include "client/rooms/rooms_ports.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

// The name and text colours of a ChatColorClass (black for unknown classes).
struct ChatColors {
    RgbColor name = 0;
    RgbColor text = 0;
};
ChatColors ChatClassColors(int colorClass);

// The wrap: the words in order into lines of at most `width` characters, a
// word joined to its line by one space; a word that does not fit starts the
// next line, and a word longer than `width` stands alone, unbroken.
std::vector<std::string> WrapWords(const std::vector<std::string>& words, int width = ChatLineWidth);

// The word masked when it contains one of the filter words (any letter case):
// as many characters of the mask (repeated when the word is longer) as the
// word has; else the word itself. Empty filter words match nothing.
std::string FilterWord(const std::string& word, const FilterEntries& filterWords, const std::string& mask);

// One row of the chat panel.
struct ChatRowScreen {
    std::string Name; // lblChat_Name
    std::string Text; // lblChat_Main
    RgbColor NameColor = 0;
    RgbColor TextColor = 0;
    bool operator==(const ChatRowScreen&) const = default;
};

// What the chat panel shows.
struct ChatScreen {
    std::array<ChatRowScreen, ChatRowsShown + 1> Rows; // rows 1-11, index 0 unused
    bool PageBottomBlinking = false;                   // tmrPage_Bottom runs
    bool PageBottomOn = true;                          // imgPage_Bottom shows its ON picture (Tag "ON")
};

// Texts the chat box writes.
inline constexpr const char* FilterOffLine = "The bad language filter is now OFF";
inline constexpr const char* FilterOnLine = "The bad language filter is now ON";
inline constexpr const char* WhisperUsageLine = "To whisper type /w, a player name and your message";
inline constexpr const char* MuteUsageLine = "To mute or unmute type /m and a player name";
inline constexpr const char* YouWhisperName = "You Whisper";

class Chat
{
  public:
    Chat(ChatState& state, ClientShell& shell);

    ChatState& state() { return state_; }
    const ChatScreen& screen() const { return screen_; }
    // Called after every change of the screen, in the order added.
    void addOnChanged(std::function<void()> hook) { onChanged_.push_back(std::move(hook)); }

    // One chat line record (kind, colour class, 11-character name, text) into
    // the log, then the current page shown. A class-0 line plays "Error"
    // first; a line of a muted name is dropped.
    void AddChatLine(const Message& line);
    // Lines of the client itself, under the name "Info" or "Game", with every
    // digit 0 shown as the letter O.
    void AddInfoLine(std::string_view text);
    void AddGameLine(std::string_view text);

    void ShowChatPage();
    void ClearChatLog();

    // Paging: Page Up / lblChat_Page_Up, Page Down / lblChat_Page_Dn, and
    // imgPage_Bottom back to page 1.
    void PageUp();
    void PageDown();
    void PageBottom();
    // A tick of tmrPage_Bottom: the button shows its other picture.
    void tmrPage_Bottom_Timer();

    // Enter in the chat box with its text (Latin-1, as typed): public chat or
    // one of the commands "/f", "/w name text", "/m name". The box is emptied
    // by the caller afterwards. An empty text does nothing. The text goes out
    // in plain bytes (PlainChatBytes), as the chat box shows it.
    void SubmitChatBox(const std::string& typed);

    // A left press on lblChat_Name with this caption: the text the chat box
    // gets ("/w name "), or nothing for "You Whisper:", "GAME:", "INFO:" and
    // names of fewer than 3 characters.
    static std::optional<std::string> WhisperPrefixFor(std::string_view caption);

    // The server's chat kinds.
    void HandleChatLine(const Message& msg); // MsgChatLine and MsgChatLineAlt
    void HandlePrivateMessage(const Message& msg);
    void HandleNotOnline(const Message& msg);
    void HandleMuteNotice(const Message& msg);

  private:
    void addDisplayLine(const std::string& name, const std::string& text, RgbColor nameColor, RgbColor textColor);
    void stopBlink();
    bool isMuted(std::string_view name) const;
    void toggleMute(const std::string& name);
    void changed();

    ChatState& state_;
    ClientShell& shell_;
    ChatScreen screen_;
    std::vector<std::function<void()>> onChanged_;
};

} // namespace quilmar::online
