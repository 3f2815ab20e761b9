#pragma once

// The account operations of the log-in window as rules: the local checks of
// log in, create an account and change the password with their texts, the
// account-name key filter, the text and panel of every result code, and where
// the OK buttons of the error and success panels lead back to. The window
// holds the fields and the panels and calls these; they decide. Text is
// Latin-1 bytes as typed. Plain C++: no Qt.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quilmar::online
{

// The player's account as the shell knows it.
struct AccountState {
    // The status of the last operation: 0 none, the local codes below, or the
    // result code of MsgAccountResult (57 for a failed connection).
    std::uint8_t LogInStatus = 0;
    // The trimmed account name at the moment of the last log-in.
    std::string OwnName;
};

// The nine panels of the log-in window, stacked; one is shown at a time.
enum LogInPanel : int {
    PanelLogIn = 0,
    PanelConnecting = 1,
    PanelMemberAccount = 2,
    PanelCreateAccount = 3,
    PanelChangePassword = 4,
    PanelSuccess = 5,
    PanelError = 6,
    PanelUpdateRequired = 7,
    PanelUpdateComplete = 8,
};
inline constexpr int LogInPanelCount = 9;

// Local status codes (LogInStatus) of refused fields.
inline constexpr std::uint8_t StatusLogInNoName = 1;
inline constexpr std::uint8_t StatusLogInNoPassword = 2;
inline constexpr std::uint8_t StatusCreateBadName = 20;
inline constexpr std::uint8_t StatusCreateNoPassword = 21;
inline constexpr std::uint8_t StatusCreateNoCountry = 22;
inline constexpr std::uint8_t StatusChangeNoName = 30;
inline constexpr std::uint8_t StatusChangeNoPassword = 31;
inline constexpr std::uint8_t StatusChangeNoNewPassword = 32;

// The refusal texts.
inline constexpr const char* TextEnterAccountName = "Please enter your Account Name.";
inline constexpr const char* TextEnterPassword = "Please enter your Password.";
inline constexpr const char* TextEnterNewAccountPassword = "Please enter a Password.";
inline constexpr const char* TextChooseCountry = "Please choose your Country.";
inline constexpr const char* TextEnterNewPassword = "Please enter a new Password.";
inline constexpr const char* TextNameDashAtEnd = "Account Name Cannot begin or end with a '-' character.";
inline constexpr const char* TextNameTooShort = "Account Name must be atleast 2 characters in length.";
inline constexpr const char* TextNameInvalidCharacters =
    "Account Name contains invalid characters. You may use A to Z and '-' characters.";
inline constexpr const char* TextNameTwoDashes = "Account Name may only contain one '-' character.";
inline constexpr const char* TextNameNotAvailable =
    "That Account Name already exists or is not available. Please try a different one.";

// The shortest account name.
inline constexpr int AccountNameMinLength = 2;

// The outcome of a local check: status 0 and no text when the fields pass.
struct LocalCheck {
    std::uint8_t status = 0;
    std::string text;
    bool passed() const { return status == 0; }
};

// Log in: the trimmed name, then the trimmed password, must not be empty.
LocalCheck CheckLogIn(std::string_view name, std::string_view password);

// The name rules of a new account, in their order, on the trimmed name: a
// "-" at either end, fewer than 2 characters, the first character that is
// neither a letter A-Z/a-z nor "-" or the second "-" (whichever comes first
// decides), and any entry of the filter list inside the name, whatever the
// case (ContainsFilterEntry). Empty when the name passes.
std::string AccountNameRefusal(std::string_view trimmedName, const std::vector<std::string>& filterList);

// Create an account: the name rules (status 20, the name box marked red),
// then an empty password (21, length counted untrimmed), then no country
// chosen (22; `country` is -1 when none is chosen).
LocalCheck CheckCreateAccount(std::string_view name, std::string_view password, int country,
                              const std::vector<std::string>& filterList);

// Change the password: the name, the old and the new password must not be
// empty (untrimmed length; a name of spaces passes).
LocalCheck CheckChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword);

// The account-name key filter of the create-account name box: Backspace and
// the letters A-Z/a-z pass; "-" passes only when the box holds text and no
// "-" yet; every other character is swallowed. `boxText` is the box's text
// before the key.
bool AccountNameKeyPasses(std::string_view boxText, char key);

// How the window shows a result code.
struct AccountResult {
    enum class CopyToLogIn {
        None,
        FromCreate, // txtMain_Name := txtCreate_Name, txtMain_Pass := txtCreate_Pass
        FromChange, // txtMain_Name := txtChange_Name, txtMain_Pass := txtChange_New
    };
    std::string text;
    LogInPanel panel = PanelError; // PanelError or PanelSuccess
    CopyToLogIn copy = CopyToLogIn::None;
};

// The text, the panel and the extra step of a result code (50-75 from the
// server, 57 from the client). `downloadPage` is the operator's download
// address named in the text of code 63. A code the client does not know gets
// a general failure text on the error panel, whose OK leads to the log-in
// panel.
AccountResult AccountResultFor(std::uint8_t code, std::string_view downloadPage);

// The text boxes and the country box of the log-in window.
enum class LogInField {
    None,
    txtMain_Name,
    txtMain_Pass,
    txtUpdate_Name,
    txtUpdate_Pass,
    txtCreate_Name,
    txtCreate_Pass,
    cboCountry,
    txtChange_Name,
    txtChange_Pass,
    txtChange_New,
};

// Where an OK button of a result panel leads.
struct PanelReturn {
    LogInPanel panel = PanelLogIn;
    LogInField focus = LogInField::txtMain_Name;
    bool redMark = false;
    // The success panel after a created account: the retain-password box is
    // checked and the saved log-in written.
    bool checkRetainPassword = false;
};

// The error panel's OK, by LogInStatus. A status without a row (an unknown
// result code) leads to the log-in panel.
PanelReturn ErrorPanelReturn(std::uint8_t status);
// The success panel's OK, by LogInStatus: always the log-in panel with the
// focus in the name box; after a created account (73) the retain box too.
PanelReturn SuccessPanelReturn(std::uint8_t status);

} // namespace quilmar::online
