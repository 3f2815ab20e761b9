/*
 * Checks the client's account rules without any window: which text refuses an account name, what
 * the log-in, create-account and change-password forms reject before anything is sent, which keys
 * the name box takes, and how each result code maps to a message, a panel and the field to return
 * to. Each test lists its cases in a table and loops over them, printing the case's input on
 * failure. Local statuses and server codes both go through ErrorPanelReturn, so the last tests
 * check the two ranges side by side.
 */
#include "client/shell/account_rules.h"
#include "client/shell/protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quilmar::online;

namespace
{

// Passed as the filter list to AccountNameRefusal and CheckCreateAccount. The cases below expect a
// match anywhere inside the name and in any letter case, so "Sys-Admin" is refused through
// "admin".
const std::vector<std::string> filter = {"darn", "heck", "admin"};

// One name case: the name tried and the refusal text expected from AccountNameRefusal.
struct NameCase {
    const char* name;
    const char* refusal; // empty: the name passes
};

// The name rules in their order; the first that fails gives the text.
TEST(AccountNameRules, EachRuleRefusesWithItsText)
{
    // The cases follow the rule order. Length comes first, so "" and "A" are too short. A dash at
    // either end comes next. Then a scan where the first offence wins: in "A-B-C7" the second dash
    // at index 3 comes before the '7' at index 5, so it is refused for two dashes, and "A7-B-C" is
    // refused for its character. The filter is checked last.
    const NameCase cases[] = {
        {"", TextNameTooShort},
        {"A", TextNameTooShort},
        {"-", TextNameDashAtEnd},
        {"-Bob", TextNameDashAtEnd},
        {"Bob-", TextNameDashAtEnd},
        {"-B", TextNameDashAtEnd}, // rule 1 before rule 2
        {"A-B-C", TextNameTwoDashes},
        {"Bo b", TextNameInvalidCharacters},
        {"Bob7", TextNameInvalidCharacters},
        {"B\xe9la", TextNameInvalidCharacters}, // a Latin-1 letter is not A-Z
        // Whichever of a second "-" and a bad character comes first decides.
        {"A-B-C7", TextNameTwoDashes},
        {"A7-B-C", TextNameInvalidCharacters},
        // The filter list, inside longer words and whatever the case.
        {"Darn", TextNameNotAvailable},
        {"xHECKx", TextNameNotAvailable},
        {"Sys-Admin", TextNameNotAvailable},
        // Good names.
        {"Al", ""},
        {"A-B", ""},
        {"Mary-Ann", ""},
        {"Zyxwvutsrqp", ""},
    };
    // EXPECT_EQ compares the returned text with the expected C string, so an empty expectation
    // means the name was accepted.
    for (const NameCase& c : cases)
        EXPECT_EQ(AccountNameRefusal(c.name, filter), c.refusal) << "name \"" << c.name << "\"";
}

// An empty string is contained in every name. This case expects empty entries to be ignored, so
// "Bob" still passes.
TEST(AccountNameRules, EmptyFilterEntriesRefuseNothing)
{
    EXPECT_EQ(AccountNameRefusal("Bob", {"", "zzz"}), "");
}

// Inputs of the create-account form with the expected status and text. Status 0 and empty text
// mean the check passed.
struct CheckCase {
    const char* name;
    const char* password;
    int country;
    std::uint8_t status;
    const char* text;
};

TEST(LocalChecks, CreateAccount)
{
    // Country -1 stands for no country chosen. The last two rows fix the order of checks: the name
    // first (after trimming), then the password, then the country.
    const CheckCase cases[] = {
        {"  Bob  ", "pw", 3, 0, ""}, // the name is trimmed
        {"B", "pw", 3, StatusCreateBadName, TextNameTooShort},
        {"Bob", "", 3, StatusCreateNoPassword, TextEnterNewAccountPassword},
        {"Bob", " ", 3, 0, ""}, // a password of spaces is not empty
        {"Bob", "pw", -1, StatusCreateNoCountry, TextChooseCountry},
        {"Bob", "", -1, StatusCreateNoPassword, TextEnterNewAccountPassword}, // the password first
        {"B-", "", -1, StatusCreateBadName, TextNameDashAtEnd},               // the name first
    };
    // Each case runs CheckCreateAccount once. Status and text are checked separately, so a right
    // status with a wrong message still fails.
    for (const CheckCase& c : cases) {
        const LocalCheck check = CheckCreateAccount(c.name, c.password, c.country, filter);
        EXPECT_EQ(check.status, c.status) << c.name << "/" << c.password << "/" << c.country;
        EXPECT_EQ(check.text, c.text) << c.name << "/" << c.password << "/" << c.country;
    }
}

// The log-in check trims both fields before testing for empty, so spaces alone count as missing.
// The change-password check only tests for empty strings.
TEST(LocalChecks, LogInTrimsAndChangePasswordDoesNot)
{
    EXPECT_EQ(CheckLogIn("   ", "pw").status, StatusLogInNoName);
    EXPECT_EQ(CheckLogIn("   ", "pw").text, TextEnterAccountName);
    EXPECT_EQ(CheckLogIn("Bob", "  ").status, StatusLogInNoPassword);
    EXPECT_EQ(CheckLogIn("Bob", "  ").text, TextEnterPassword);
    EXPECT_TRUE(CheckLogIn(" Bob ", " pw ").passed());

    // A name of spaces passes the change-password check.
    EXPECT_TRUE(CheckChangePassword("   ", "old", "new").passed());
    EXPECT_EQ(CheckChangePassword("", "old", "new").status, StatusChangeNoName);
    EXPECT_EQ(CheckChangePassword("", "old", "new").text, TextEnterAccountName);
    EXPECT_EQ(CheckChangePassword("Bob", "", "new").status, StatusChangeNoPassword);
    EXPECT_EQ(CheckChangePassword("Bob", "", "new").text, TextEnterPassword);
    EXPECT_EQ(CheckChangePassword("Bob", "old", "").status, StatusChangeNoNewPassword);
    EXPECT_EQ(CheckChangePassword("Bob", "old", "").text, TextEnterNewPassword);
}

// Letters and backspace always pass, even backspace on an empty box. A dash passes only when the
// box already has text and no dash yet.
TEST(AccountNameKeys, LettersBackspaceAndOneInnerDash)
{
    EXPECT_TRUE(AccountNameKeyPasses("", 'a'));
    EXPECT_TRUE(AccountNameKeyPasses("ab", 'Z'));
    EXPECT_TRUE(AccountNameKeyPasses("ab", '\b'));
    EXPECT_TRUE(AccountNameKeyPasses("", '\b'));
    EXPECT_TRUE(AccountNameKeyPasses("ab", '-'));
    EXPECT_FALSE(AccountNameKeyPasses("", '-'));    // not on an empty box
    EXPECT_FALSE(AccountNameKeyPasses("a-b", '-')); // not a second one
    // Digits, space, punctuation, the Ctrl+V control character and a Latin-1 byte are all refused
    // at the key. The failure message prints the key as an unsigned number because control
    // characters do not print.
    for (const char key : {'1', ' ', '_', '.', '\x16' /* Ctrl+V */, '\xe9'})
        EXPECT_FALSE(AccountNameKeyPasses("ab", key)) << int(static_cast<unsigned char>(key));
}

// For each server code the test checks the text and panel from AccountResultFor, then the way back
// from that panel. The red mark appears only for a wrong name or password (50, 52, 53, 54, 56).
// The retain-password box is ticked on return only after code 73.
TEST(AccountResults, EveryCodeHasItsTextPanelAndWayBack)
{
    // One server code with its expected text, panel, return panel, focused field and red mark.
    struct ResultCase {
        std::uint8_t code;
        const char* text;
        LogInPanel panel;
        LogInPanel back;
        LogInField focus;
        bool red;
    };
    const ResultCase cases[] = {
        {50, "That Account Name does not exist.", PanelError, PanelLogIn, LogInField::txtMain_Name, true},
        {52, "That Account Name does not exist.", PanelError, PanelChangePassword, LogInField::txtChange_Name, true},
        {53, TextNameNotAvailable, PanelError, PanelCreateAccount, LogInField::txtCreate_Name, true},
        {54, "Password is not correct.", PanelError, PanelLogIn, LogInField::txtMain_Pass, true},
        {56, "Password is not correct.", PanelError, PanelChangePassword, LogInField::txtChange_Pass, true},
        {57, "Connection failed. Server could be down. Please check your connection to the Internet and try again.",
         PanelError, PanelLogIn, LogInField::txtMain_Name, false},
        {64, "That Member is already logged in.", PanelError, PanelLogIn, LogInField::txtMain_Name, false},
        {70, "Password has been changed.", PanelSuccess, PanelLogIn, LogInField::txtMain_Name, false},
        {73, "Membership has been successfully created. You may now log in from main panel.", PanelSuccess, PanelLogIn,
         LogInField::txtMain_Name, false},
        {75, "Password change was successful.", PanelSuccess, PanelLogIn, LogInField::txtMain_Name, false},
    };
    for (const ResultCase& c : cases) {
        const AccountResult result = AccountResultFor(c.code, "https://example.test/get");
        EXPECT_EQ(result.text, c.text) << int(c.code);
        EXPECT_EQ(result.panel, c.panel) << int(c.code);
        // An error panel's way back comes from ErrorPanelReturn and a success panel's from
        // SuccessPanelReturn. The panel expected in the table decides which one is asked.
        const PanelReturn back = c.panel == PanelError ? ErrorPanelReturn(c.code) : SuccessPanelReturn(c.code);
        EXPECT_EQ(back.panel, c.back) << int(c.code);
        EXPECT_EQ(back.focus, c.focus) << int(c.code);
        EXPECT_EQ(back.redMark, c.red) << int(c.code);
        EXPECT_EQ(back.checkRetainPassword, c.code == 73) << int(c.code);
    }
    // After a success, code 73 copies the create form's entries into the log-in panel and 75 those
    // of the change form. Code 70 copies nothing.
    EXPECT_EQ(AccountResultFor(73, "").copy, AccountResult::CopyToLogIn::FromCreate);
    EXPECT_EQ(AccountResultFor(75, "").copy, AccountResult::CopyToLogIn::FromChange);
    EXPECT_EQ(AccountResultFor(70, "").copy, AccountResult::CopyToLogIn::None);
}

// Code 63 puts the download page passed in straight into its text, and its error panel leads back
// to the log-in panel.
TEST(AccountResults, OutOfDateNamesTheDownloadPage)
{
    EXPECT_EQ(AccountResultFor(63, "https://example.test/get").text,
              "Your client version is out of date. Please visit https://example.test/get to download proper "
              "version.");
    EXPECT_EQ(ErrorPanelReturn(63).panel, PanelLogIn);
}

// A code the table does not know gets a plain failure and leads back to the
// log-in panel, never to a window without a visible panel.
TEST(AccountResults, UnknownCodesFailPlainlyBackToTheLogInPanel)
{
    // (1, 2, 20-22 and 30-32 are also the local statuses and lead to their fields.)
    for (const std::uint8_t code : {0, 49, 51, 55, 60, 69, 71, 74, 76, 255}) {
        // Each code here is absent from the table. It must still give an error text that names the
        // code in decimal, such as "code 49", and a way back to the log-in name field without a
        // red mark.
        const AccountResult result = AccountResultFor(code, "x");
        EXPECT_EQ(result.panel, PanelError) << int(code);
        EXPECT_NE(result.text.find("code " + std::to_string(code)), std::string::npos) << result.text;
        const PanelReturn back = ErrorPanelReturn(code);
        EXPECT_EQ(back.panel, PanelLogIn) << int(code);
        EXPECT_EQ(back.focus, LogInField::txtMain_Name) << int(code);
        EXPECT_FALSE(back.redMark) << int(code);
    }
}

// Local statuses share ErrorPanelReturn with server codes. Each leads to the field that caused it.
// Only the name and current-password fields get the red mark; the new-password, create-password
// and country fields do not.
TEST(AccountResults, LocalStatusesLeadBackToTheirFields)
{
    struct BackCase {
        std::uint8_t status;
        LogInPanel panel;
        LogInField focus;
        bool red;
    };
    // Each local status with the panel, the focused field and the red mark expected on return.
    const BackCase cases[] = {
        {StatusLogInNoName, PanelLogIn, LogInField::txtMain_Name, true},
        {StatusLogInNoPassword, PanelLogIn, LogInField::txtMain_Pass, true},
        {StatusCreateBadName, PanelCreateAccount, LogInField::txtCreate_Name, true},
        {StatusCreateNoPassword, PanelCreateAccount, LogInField::txtCreate_Pass, false},
        {StatusCreateNoCountry, PanelCreateAccount, LogInField::cboCountry, false},
        {StatusChangeNoName, PanelChangePassword, LogInField::txtChange_Name, true},
        {StatusChangeNoPassword, PanelChangePassword, LogInField::txtChange_Pass, true},
        {StatusChangeNoNewPassword, PanelChangePassword, LogInField::txtChange_New, false},
    };
    for (const BackCase& c : cases) {
        const PanelReturn back = ErrorPanelReturn(c.status);
        EXPECT_EQ(back.panel, c.panel) << int(c.status);
        EXPECT_EQ(back.focus, c.focus) << int(c.status);
        EXPECT_EQ(back.redMark, c.red) << int(c.status);
    }
}

} // namespace
