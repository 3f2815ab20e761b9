/*
 * Makes the log-in window's account decisions without Qt. The Check functions test the fields
 * before a request goes out, and each returns a status and a refusal text, or status 0 when the
 * fields pass. AccountNameRefusal holds the new-name rules, and AccountNameKeyPasses filters keys
 * as the name is typed. AccountResultFor turns a result code into a text, a panel and a copy step.
 * ErrorPanelReturn and SuccessPanelReturn then choose where OK leads, keyed on the same status,
 * which may be a local code or a result code.
 */
#include "account_rules.h"

#include "filter_list.h"
#include "protocol.h"

namespace quilmar::online
{

// The cutter takes a shorter leaving name as a server's odd value.
static_assert(layouts::LeavingKind.leastText == AccountNameMinLength);

namespace
{

// Plain ASCII ranges, so Latin-1 accented letters count as invalid.
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

LocalCheck refusal(std::uint8_t status, const char* text)
{
    return LocalCheck{status, text};
}

} // namespace

LocalCheck CheckLogIn(std::string_view name, std::string_view password)
{
    // Trimmed first, so a name or password made only of spaces is refused.
    if (trimSpaces(name).empty())
        return refusal(StatusLogInNoName, TextEnterAccountName);
    if (trimSpaces(password).empty())
        return refusal(StatusLogInNoPassword, TextEnterPassword);
    return {};
}

std::string AccountNameRefusal(std::string_view trimmedName, const std::vector<std::string>& filterList)
{
    const std::string_view name = trimmedName;
    // Checked before the length, so "-" alone gets the dash text rather than the too-short one. An
    // empty name skips this check and is refused as too short.
    if (!name.empty() && (name.front() == '-' || name.back() == '-'))
        return TextNameDashAtEnd;
    // The length counts bytes of the trimmed name.
    if (name.size() < static_cast<std::size_t>(AccountNameMinLength))
        return TextNameTooShort;
    bool dashSeen = false;
    // The first offending character decides. In "ab-c-d" the second dash gives the two-dashes
    // text, and in "a-b-1" the second dash comes before the 1, so it also gives the two-dashes
    // text.
    for (const char c : name) {
        if (c == '-') {
            if (dashSeen)
                return TextNameTwoDashes;
            dashSeen = true;
        } else if (!isAsciiLetter(c)) {
            return TextNameInvalidCharacters;
        }
    }
    // The filter list is tried only after every character rule has passed.
    if (ContainsFilterEntry(name, filterList))
        return TextNameNotAvailable;
    return {};
}

LocalCheck CheckCreateAccount(std::string_view name, std::string_view password, int country,
                              const std::vector<std::string>& filterList)
{
    // Only the name is trimmed here; the password's emptiness is judged untrimmed.
    const std::string nameRefusal = AccountNameRefusal(trimSpaces(name), filterList);
    // The status is always 20, but the text is the specific rule that failed.
    if (!nameRefusal.empty())
        return LocalCheck{StatusCreateBadName, nameRefusal};
    if (password.empty())
        return refusal(StatusCreateNoPassword, TextEnterNewAccountPassword);
    if (country < 0)
        return refusal(StatusCreateNoCountry, TextChooseCountry);
    return {};
}

LocalCheck CheckChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword)
{
    // Untrimmed, unlike CheckLogIn, so a name of spaces passes.
    if (name.empty())
        return refusal(StatusChangeNoName, TextEnterAccountName);
    if (oldPassword.empty())
        return refusal(StatusChangeNoPassword, TextEnterPassword);
    if (newPassword.empty())
        return refusal(StatusChangeNoNewPassword, TextEnterNewPassword);
    return {};
}

bool AccountNameKeyPasses(std::string_view boxText, char key)
{
    constexpr char Backspace = 8;
    if (key == Backspace || isAsciiLetter(key))
        return true;
    // A dash is swallowed in an empty box or after the first dash. A trailing dash can still be
    // typed, and AccountNameRefusal refuses it later.
    if (key == '-')
        return !boxText.empty() && boxText.find('-') == std::string_view::npos;
    return false;
}

AccountResult AccountResultFor(std::uint8_t code, std::string_view downloadPage)
{
    using Copy = AccountResult::CopyToLogIn;
    // Pairs of codes from log-in and change share one text.
    switch (code) {
    case ResultLogInNoAccount:
    case ResultChangeNoAccount:
        return {"That Account Name does not exist.", PanelError, Copy::None};
    case ResultNameNotAvailable:
        return {TextNameNotAvailable, PanelError, Copy::None};
    case ResultWrongPassword:
    case ResultWrongOldPassword:
        return {"Password is not correct.", PanelError, Copy::None};
    case ResultConnectionFailed:
        return {"Connection failed. Server could be down. Please check your connection to the Internet and try "
                "again.",
                PanelError, Copy::None};
    case ResultClientOutOfDate:
        return {"Your client version is out of date. Please visit " + std::string(downloadPage) +
                    " to download proper version.",
                PanelError, Copy::None};
    case ResultAlreadyLoggedIn:
        return {"That Member is already logged in.", PanelError, Copy::None};
    case ResultPasswordChanged:
        return {"Password has been changed.", PanelSuccess, Copy::None};
    case ResultAccountCreated:
        // Only these two successes copy the fields into the log-in panel, each from its own
        // panel's boxes.
        return {"Membership has been successfully created. You may now log in from main panel.", PanelSuccess,
                Copy::FromCreate};
    case ResultPasswordChangeDone:
        return {"Password change was successful.", PanelSuccess, Copy::FromChange};
    // to_string promotes the byte to int, so code 99 reads "(code 99)" and not a character.
    default:
        // A code the client does not know: a plain failure, back to the
        // log-in panel after OK.
        return {"The server gave an answer this client does not know (code " + std::to_string(code) +
                    "). Please try again.",
                PanelError, Copy::None};
    }
}

PanelReturn ErrorPanelReturn(std::uint8_t status)
{
    using F = LogInField;
    switch (status) {
    case StatusLogInNoName:
    case ResultLogInNoAccount:
        // Fields with a red mark are the name and password boxes tied to a refused or unknown
        // entry.
        return {PanelLogIn, F::txtMain_Name, true};
    case StatusLogInNoPassword:
    case ResultWrongPassword:
        return {PanelLogIn, F::txtMain_Pass, true};
    case StatusCreateBadName:
    case ResultNameNotAvailable:
        return {PanelCreateAccount, F::txtCreate_Name, true};
    case StatusCreateNoPassword:
        // An empty new password and a missing country move the focus there without a red mark.
        return {PanelCreateAccount, F::txtCreate_Pass, false};
    case StatusCreateNoCountry:
        return {PanelCreateAccount, F::cboCountry, false};
    case StatusChangeNoName:
    case ResultChangeNoAccount:
        return {PanelChangePassword, F::txtChange_Name, true};
    case StatusChangeNoPassword:
    case ResultWrongOldPassword:
        return {PanelChangePassword, F::txtChange_Pass, true};
    case StatusChangeNoNewPassword:
        return {PanelChangePassword, F::txtChange_New, false};
    default:
        // 57, 63, 64 and any code without a row of its own.
        return {PanelLogIn, F::txtMain_Name, false};
    }
}

PanelReturn SuccessPanelReturn(std::uint8_t status)
{
    // Always the log-in panel with the name box focused; the retain-password box is checked only
    // for the account-created status.
    PanelReturn back{PanelLogIn, LogInField::txtMain_Name, false};
    back.checkRetainPassword = status == ResultAccountCreated;
    return back;
}

} // namespace quilmar::online
