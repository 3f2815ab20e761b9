/*
 * Drives the log-in window through clicks and key presses on a program started by the
 * ClientProgramTest fixture. The program talks to a StandinGameServer over a SocketTcpPort, or,
 * where a case needs the connection to be refused, hang or report late, to a refusing port, an
 * UnansweredListener or a FakeTcpPort. Each test scripts what the server expects and answers, then
 * checks the visible panel, the status code in the program state, the status text, and where focus
 * and the red mark land after OK or Cancel. Tests that loop over cases call start for each case
 * and reset the program at its end, so every case begins from a new window. Other tests pin down
 * the text boxes' filters and limits, Esc on each panel, the retain box and its file, the country
 * list's placement and the picture buttons' press behaviour.
 */
#include "client_program_fixture.h"

#include "tests/client_support/fake_tcp_port.h"
#include "tests/client_support/hand_bytes.h"
#include "tests/client_support/server_kinds.h"
#include "tests/client_support/standin_server.h"
#include "tests/client_support/unanswered_listener.h"

#include <QAbstractItemView>

#include <functional>

// The log-in window driven as a player drives it: clicks at positions of the
// window and keys typed into it, against the stand-in game server over a
// real loopback connection.

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::test;
using fixtures::bytes;
using fixtures::handLobbyState;
using fixtures::logInBytes;
using fixtures::StandinGameServer;
using fixtures::waitUntil;
using fixtures::wire;

namespace
{

// The create-account request as the server must receive it: the name padded with spaces to 11
// characters, the password to 16, then country number 5, the one fillCreate picks.
const std::string createBytes = bytes({100, 1}) + "Bobby      " + "pw12            " + bytes({5});
// The change-password request: the name padded to 11 characters, then the old and new passwords
// padded to 16 each, as fillChange types them.
const std::string changeBytes = bytes({101, 1}) + "Ann        " + "pass1234        " + "newpass9        ";

// A picture button of the log-in window, as a member of the window.
using LogInButton = PictureButton* FrmClientLogIn::*;

// Each test runs against a StandinGameServer that SetUp points the program at, with socket as the
// port the program uses unless a test sets port to another before start.
class LogInWindowTest : public ClientProgramTest
{
  protected:
    void SetUp() override
    {
        ClientProgramTest::SetUp();
        // The base SetUp may stop early, skipping or failing the test; nothing more is set up
        // then.
        if (setUpStopped())
            return;
        ASSERT_TRUE(serverAt(server));
        // Tests that swap in another port, such as a FakeTcpPort, do so before start.
        port = &socket;
    }

    FrmClientLogIn& w() { return logIn(); }
    void click(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) { clickOn(control, button); }
    void type(const QString& text) { typeInto(&w(), text); }
    void key(Qt::Key k) { keyInto(&w(), k); }
    QWidget* focus() { return w().focusWidget(); }

    // A box's text replaced as a player does it: select all, then type.
    void replaceIn(LogInTextBox* box, const QString& text)
    {
        click(box);
        // Ctrl+A selects all the box's text, so whatever is typed next replaces it.
        keyInto(&w(), Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string would leave the selection in place, so Backspace deletes it
        // instead.
        if (text.isEmpty())
            key(Qt::Key_Backspace);
        else
            type(text);
    }

    // The log-in panel filled by the player, whatever the saved log-in put there.
    void fillLogIn(const QString& name, const QString& password)
    {
        replaceIn(w().txtMain_Name, name);
        // Return in the name box moves focus to the password box.
        key(Qt::Key_Return); // on to the password
        // Selects whatever the saved log-in left in the password box, so the typed password
        // replaces it.
        keyInto(&w(), Qt::Key_A, Qt::ControlModifier);
        type(password);
    }

    void fillCreate()
    {
        // Create opens the create-account panel with focus in its name box, where the typing below
        // goes.
        click(w().imgMEMBER_Create);
        EXPECT_EQ(w().visiblePanel(), PanelCreateAccount);
        type(QStringLiteral("Bobby"));
        key(Qt::Key_Return);
        type(QStringLiteral("pw12"));
        // Return after the password moves focus on to the country box.
        key(Qt::Key_Return); // on to the country box
        // The country box starts with no country (index -1), so six Down presses step through 0,
        // 1, ... 5, the number createBytes ends with.
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Down); // Afghanistan, ... Angola (number 5)
    }

    void fillChange()
    {
        // The member account panel takes the name and password typed here. The change panel takes
        // the name only, which is why focus starts at the old password box.
        fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
        click(w().imgMEMBER_Update);
        click(w().imgChange_Password);
        EXPECT_EQ(w().visiblePanel(), PanelChangePassword);
        EXPECT_EQ(focus(), w().txtChange_Pass);
        type(QStringLiteral("pass1234"));
        key(Qt::Key_Return);
        type(QStringLiteral("newpass9"));
    }

    // Waits for the server's answer to replace the connecting panel.
    bool answered()
    {
        // Polls for up to 10000 ms until the visible panel is no longer the connecting one; false
        // means no answer reached the window in that time.
        return waitUntil([&] { return w().visiblePanel() != PanelConnecting; }, 10000);
    }

    // Serves every case of a test: the loops start one program after another against this same
    // server.
    StandinGameServer server;
    // The real TCP port the program connects through, installed as port in SetUp.
    SocketTcpPort socket;
};

TEST_F(LogInWindowTest, EveryResultCodeShowsItsTextAndItsOkLeadsBackToTheRightField)
{
    enum class Op { LogIn, Create, Change };
    struct Case {
        Op op;
        int code;
        LogInPanel panel;
        const char* text;
        // The panel expected after the result panel's OK or Cancel button.
        LogInPanel back;
        // Object name of the widget expected to hold focus on that panel.
        const char* focus;
        // Whether that box is expected to be red-marked.
        bool red;
    };
    const Case cases[] = {
        {Op::LogIn, 50, PanelError, "That Account Name does not exist.", PanelLogIn, "txtMain_Name", true},
        {Op::LogIn, 54, PanelError, "Password is not correct.", PanelLogIn, "txtMain_Pass", true},
        {Op::LogIn, 63, PanelError,
         "Your client version is out of date. Please visit https://example.test/get to download proper version.",
         PanelLogIn, "txtMain_Name", false},
        {Op::LogIn, 64, PanelError, "That Member is already logged in.", PanelLogIn, "txtMain_Name", false},
        {Op::LogIn, 99, PanelError, "The server gave an answer this client does not know (code 99). Please try again.",
         PanelLogIn, "txtMain_Name", false},
        {Op::Create, 53, PanelError,
         "That Account Name already exists or is not available. Please try a different one.", PanelCreateAccount,
         "txtCreate_Name", true},
        {Op::Create, 73, PanelSuccess, "Membership has been successfully created. You may now log in from main panel.",
         PanelLogIn, "txtMain_Name", false},
        {Op::Change, 52, PanelError, "That Account Name does not exist.", PanelChangePassword, "txtChange_Name", true},
        {Op::Change, 56, PanelError, "Password is not correct.", PanelChangePassword, "txtChange_Pass", true},
        {Op::Change, 70, PanelSuccess, "Password has been changed.", PanelLogIn, "txtMain_Name", false},
        {Op::Change, 75, PanelSuccess, "Password change was successful.", PanelLogIn, "txtMain_Name", false},
    };
    // waitConnections is given the running total, since the one server counts connections across
    // all cases.
    int connections = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string& sent = c.op == Op::LogIn ? logInBytes : c.op == Op::Create ? createBytes : changeBytes;
        // An empty script drops the previous case's steps before this case's expect and send.
        server.setScript({});
        // The server waits for the operation's request bytes, then answers bytes({1, code}).
        server.expect(wire(sent)).send(wire(bytes({1, c.code})));
        start();
        ASSERT_EQ(program->outcome(), MainOutcome::Running);
        switch (c.op) {
        case Op::LogIn:
            fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
            click(w().imgMEMBER_Log_In);
            break;
        case Op::Create:
            fillCreate();
            click(w().imgAccept_Create);
            break;
        case Op::Change:
            fillChange();
            click(w().imgAccept_Change);
            break;
        }
        // The click shows the connecting panel at once, before any answer arrives.
        EXPECT_EQ(w().visiblePanel(), PanelConnecting);
        ASSERT_TRUE(server.waitConnections(++connections));
        ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(answered());
        EXPECT_EQ(w().visiblePanel(), c.panel);
        // The code the server sent becomes the program's LogInStatus.
        EXPECT_EQ(program->state().account.LogInStatus, c.code);
        // Error panels show their text in lblStatus_Bad1, success panels in lblStatus_Good1.
        const StatusText* label = c.panel == PanelError ? w().lblStatus_Bad1 : w().lblStatus_Good1;
        EXPECT_EQ(label->text().toStdString(), c.text);

        // Error panels are left with imgCancel_Bad, success panels with imgOK_Good.
        click(c.panel == PanelError ? static_cast<QWidget*>(w().imgCancel_Bad) : w().imgOK_Good);
        EXPECT_EQ(w().visiblePanel(), c.back);
        ASSERT_NE(focus(), nullptr);
        EXPECT_EQ(focus()->objectName().toStdString(), c.focus);
        auto* box = qobject_cast<LogInTextBox*>(focus());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isRedMarked(), c.red);
        // A created account fills the log-in panel: the new name with the caret after its 5
        // letters, its password, and the retain box checked and written to the file.
        if (c.code == 73) {
            EXPECT_EQ(w().txtMain_Name->text(), QStringLiteral("Bobby"));
            EXPECT_EQ(w().txtMain_Pass->text(), QStringLiteral("pw12"));
            EXPECT_EQ(w().txtMain_Name->cursorPosition(), 5);
            EXPECT_EQ(w().retainTag(), QStringLiteral("1"));
            LogInSettings saved;
            LoadLogInSettings(ProgramFolder(root.path()), saved);
            EXPECT_EQ(saved.RetainPassword, 1);
        }
        // A changed password fills the log-in panel with the name and the new password.
        if (c.code == 75) {
            EXPECT_EQ(w().txtMain_Name->text(), QStringLiteral("Ann"));
            EXPECT_EQ(w().txtMain_Pass->text(), QStringLiteral("newpass9"));
        }
        // Ends this case's program, so the next case's start builds a new one.
        program.reset();
    }
}

TEST_F(LogInWindowTest, ReturnInAPanelsLastBoxIsItsMainButton)
{
    // Typed and sent with the keyboard alone, as in every log-in form: the
    // password on the log-in panel, the country box on the create-account
    // panel, the new password on the change-password panel.
    enum class Op { LogIn, Create, Change };
    struct Case {
        const char* what;
        Op op;
        // Refers to one of the namespace-level request strings, which outlive the array.
        const std::string& sent;
        const char* lastBox;
    };
    const Case cases[] = {
        {"log in", Op::LogIn, logInBytes, "txtMain_Pass"},
        {"create an account", Op::Create, createBytes, "cboCountry"},
        {"change the password", Op::Change, changeBytes, "txtChange_New"},
    };
    int connections = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setScript({});
        // Every case is answered with code 50; this test only needs the request sent and answered.
        server.expect(wire(c.sent)).send(wire(bytes({1, 50})));
        start();
        ASSERT_EQ(program->outcome(), MainOutcome::Running);
        switch (c.op) {
        case Op::LogIn:
            fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
            break;
        case Op::Create:
            fillCreate();
            break;
        case Op::Change:
            fillChange();
            break;
        }
        ASSERT_NE(focus(), nullptr);
        // The fill helpers leave focus in the panel's last box. Return there must act as the
        // panel's main button and start the connection.
        EXPECT_EQ(focus()->objectName().toStdString(), c.lastBox);
        key(Qt::Key_Return);
        EXPECT_EQ(w().visiblePanel(), PanelConnecting);
        ASSERT_TRUE(server.waitConnections(++connections));
        ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
        ASSERT_TRUE(answered());
        program.reset();
    }
}

TEST_F(LogInWindowTest, ARefusedConnectionGivesCode57AndLeadsBackToTheLogInPanel)
{
    // A port at which every connection attempt is refused, so no server takes part.
    serverAt(fixtures::refusingPort());
    start();
    fillCreate();
    click(w().imgAccept_Create);
    // The refusal ends the attempt on its own, with code 57 and no server answer.
    ASSERT_TRUE(answered());
    EXPECT_EQ(w().visiblePanel(), PanelError);
    EXPECT_EQ(program->state().account.LogInStatus, 57);
    EXPECT_EQ(w().lblStatus_Bad1->text(),
              QStringLiteral("Connection failed. Server could be down. Please check your connection to the Internet "
                             "and try again."));
    click(w().imgCancel_Bad);
    // Back to the log-in panel, not to the create panel it came from.
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    EXPECT_EQ(focus(), w().txtMain_Name);
    // Not red-marked, since the failure is the connection's, not a box's.
    EXPECT_FALSE(w().txtMain_Name->isRedMarked());
}

TEST_F(LogInWindowTest, AConnectionThatEndsOrStaysSilentBeforeItsAnswerGivesCode57)
{
    struct Case {
        const char* what;
        std::function<void(StandinGameServer&)> script;
        bool silent; // the server keeps the connection and never answers
    };
    const std::vector<Case> cases = {
        {"accepted and closed at once", [](StandinGameServer& s) { s.closeConnection(); }, false},
        {"closed after the log-in", [](StandinGameServer& s) { s.expect(wire(logInBytes)).closeConnection(); }, false},
        {"reset after the log-in", [](StandinGameServer& s) { s.expect(wire(logInBytes)).resetConnection(); }, false},
        {"never answers", [](StandinGameServer& s) { s.expect(wire(logInBytes)).pause(600000); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandinGameServer server;
        ASSERT_TRUE(serverAt(server));
        c.script(server);
        start();
        fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
        click(w().imgMEMBER_Log_In);
        if (c.silent) {
            // Waits until the whole request has reached the server, so the client is waiting only
            // for the answer.
            ASSERT_TRUE(waitUntil([&] { return server.received() == wire(logInBytes); }, 10000));
            EXPECT_EQ(w().visiblePanel(), PanelConnecting);
            // Thirty seconds without an answer.
            ASSERT_TRUE(program->link().tmrAnswerWait.isEnabled());
            // Fires the answer timer at once instead of waiting out its interval.
            program->link().tmrAnswerWait.tick();
        }
        ASSERT_TRUE(answered());
        EXPECT_EQ(w().visiblePanel(), PanelError);
        EXPECT_EQ(program->state().account.LogInStatus, 57);
        EXPECT_EQ(w().lblStatus_Bad1->text(),
                  QStringLiteral("Connection failed. Server could be down. Please check your connection to the "
                                 "Internet and try again."));
        // Every case must leave the client's socket closed, and the server must see the client's
        // side close.
        EXPECT_FALSE(socket.isConnected());
        EXPECT_TRUE(waitUntil([&] { return !server.clientConnected(); }, 10000)) << "the client closed its side";
        // No lobby info request is pending after a failed attempt.
        EXPECT_FALSE(program->link().tmrLobbyInfo_Delay.isEnabled());
        click(w().imgCancel_Bad);
        EXPECT_EQ(w().visiblePanel(), PanelLogIn);
        EXPECT_EQ(focus(), w().txtMain_Name);
        program.reset();
    }
}

TEST_F(LogInWindowTest, AnAnswerBeforeTheServerClosesIsShownAsItsOwnCode)
{
    // The server sends code 54 and then closes; the close must not turn that answer into 57.
    server.expect(wire(logInBytes)).send(wire(bytes({1, 54}))).closeConnection();
    start();
    fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
    click(w().imgMEMBER_Log_In);
    ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(answered());
    ASSERT_TRUE(waitUntil([&] { return !socket.isConnected(); }, 10000));
    // Lets the window handle the events of the disconnection before the status is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(program->state().account.LogInStatus, 54);
    EXPECT_EQ(w().lblStatus_Bad1->text(), QStringLiteral("Password is not correct."));
}

TEST_F(LogInWindowTest, TheLobbyStateShowsTheMainWindow)
{
    server.expect(wire(logInBytes)).send(wire(handLobbyState()));
    start();
    fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
    click(w().imgMEMBER_Log_In);
    ASSERT_TRUE(server.waitFinished()) << server.failures().join(QStringLiteral("; ")).toStdString();
    // The lobby's Top 10 digits end with the stream's quiet gap.
    ASSERT_TRUE(waitUntil(
        [&] {
            // The quiet gap timer is fired whenever it runs, so the wait does not sit through its
            // interval; the loop ends once the main window shows.
            if (program->link().tmrQuietGap.isEnabled())
                program->link().tmrQuietGap.tick();
            return program->mainHost() && program->mainHost()->isVisible();
        },
        10000));
    // The log-in window is hidden once the main window shows.
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(program->state().account.OwnName, "Ann");
    EXPECT_TRUE(program->link().tmrConnect_Check.isEnabled());
    // The log-in wrote the name; the password only with the retain box checked.
    LogInSettings saved;
    LoadLogInSettings(ProgramFolder(root.path()), saved);
    EXPECT_EQ(saved.SavedAccountName, "Ann");
    // The retain box starts unchecked (its tag is "0" after start), so only the name is saved.
    EXPECT_EQ(saved.SavedPassword, "");
}

TEST_F(LogInWindowTest, LocalChecksRefuseThroughTheErrorPanel)
{
    struct Case {
        const char* opener; // nullptr: the log-in panel itself
        const char* fields; // text typed into the panel's boxes, "|" = Enter
        const char* button;
        // The LogInStatus each refusal must set.
        int status;
        const char* text;
        LogInPanel back;
        const char* focus;
        bool red;
    };
    const Case cases[] = {
        {nullptr, "|pw", "imgMEMBER_Log_In", 1, "Please enter your Account Name.", PanelLogIn, "txtMain_Name", true},
        {nullptr, "   |pw", "imgMEMBER_Log_In", 1, "Please enter your Account Name.", PanelLogIn, "txtMain_Name", true},
        {nullptr, "Ann|  ", "imgMEMBER_Log_In", 2, "Please enter your Password.", PanelLogIn, "txtMain_Pass", true},
        {"imgMEMBER_Create", "A|pw", "imgAccept_Create", 20, "Account Name must be atleast 2 characters in length.",
         PanelCreateAccount, "txtCreate_Name", true},
        {"imgMEMBER_Create", "Ab-|pw", "imgAccept_Create", 20, "Account Name Cannot begin or end with a '-' character.",
         PanelCreateAccount, "txtCreate_Name", true},
        {"imgMEMBER_Create", "Serverman|pw", "imgAccept_Create", 20,
         "That Account Name already exists or is not available. Please try a different one.", PanelCreateAccount,
         "txtCreate_Name", true},
        {"imgMEMBER_Create", "Ab|", "imgAccept_Create", 21, "Please enter a Password.", PanelCreateAccount,
         "txtCreate_Pass", false},
        {"imgMEMBER_Create", "Ab|pw", "imgAccept_Create", 22, "Please choose your Country.", PanelCreateAccount,
         "cboCountry", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        start();
        // The opener is clicked to reach its panel. On the log-in panel the name box is emptied
        // first, since a saved log-in may have filled it.
        if (c.opener)
            click(w().findChild<QWidget*>(QString::fromLatin1(c.opener)));
        else
            replaceIn(w().txtMain_Name, {});
        // Each part is typed into the focused box and followed by Return, which moves on to the
        // next box: "|pw" leaves the name empty and types pw as the password.
        for (const QString& part : QString::fromLatin1(c.fields).split(QLatin1Char('|'))) {
            type(part);
            key(Qt::Key_Return);
        }
        click(w().findChild<QWidget*>(QString::fromLatin1(c.button)));
        // A failed local check shows the error panel without connecting.
        EXPECT_EQ(w().visiblePanel(), PanelError);
        EXPECT_EQ(program->state().account.LogInStatus, c.status);
        EXPECT_EQ(w().lblStatus_Bad1->text().toStdString(), c.text);
        click(w().imgCancel_Bad);
        EXPECT_EQ(w().visiblePanel(), c.back);
        ASSERT_NE(focus(), nullptr);
        EXPECT_EQ(focus()->objectName().toStdString(), c.focus);
        // When focus lands outside a LogInTextBox, as in the country case, the red-mark checks are
        // skipped.
        if (auto* box = qobject_cast<LogInTextBox*>(focus())) {
            EXPECT_EQ(box->isRedMarked(), c.red);
            // Typing takes the mark away.
            type(QStringLiteral("x"));
            EXPECT_FALSE(box->isRedMarked());
        }
        EXPECT_EQ(socket.isConnected(), false);
        program.reset();
    }
    // No case may reach the server: every refusal is decided in the client.
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(LogInWindowTest, TheChangePanelRefusesEmptyFields)
{
    start();
    click(w().imgMEMBER_Update);
    click(w().imgChange_Password);
    // With no saved name, the change panel opens with focus in its name box.
    EXPECT_EQ(focus(), w().txtChange_Name); // the name is empty
    click(w().imgAccept_Change);
    EXPECT_EQ(w().lblStatus_Bad1->text(), QStringLiteral("Please enter your Account Name."));
    click(w().imgCancel_Bad);
    EXPECT_EQ(focus(), w().txtChange_Name);
    EXPECT_TRUE(w().txtChange_Name->isRedMarked());
    type(QStringLiteral("Ann"));
    click(w().imgAccept_Change);
    // Status 31 comes with the name given but no old password; only the code is checked here.
    EXPECT_EQ(program->state().account.LogInStatus, 31);
    click(w().imgCancel_Bad);
    EXPECT_EQ(focus(), w().txtChange_Pass);
    type(QStringLiteral("old"));
    click(w().imgAccept_Change);
    EXPECT_EQ(w().lblStatus_Bad1->text(), QStringLiteral("Please enter a new Password."));
    click(w().imgCancel_Bad);
    EXPECT_EQ(focus(), w().txtChange_New);
    // An empty new password moves focus to its box but does not red-mark it.
    EXPECT_FALSE(w().txtChange_New->isRedMarked());
}

TEST_F(LogInWindowTest, TheAccountNameBoxTakesOnlyLettersAndOneInnerDash)
{
    start();
    click(w().imgMEMBER_Create);
    type(QStringLiteral("-7 A-b-c_D"));
    // The leading dash, the digit, the space and the underscore are refused, and of the inner
    // dashes only the first is kept, leaving "A-bcD".
    EXPECT_EQ(w().txtCreate_Name->text(), QStringLiteral("A-bcD"));
    // A "-" typed before existing letters is taken.
    key(Qt::Key_Home);
    key(Qt::Key_Backspace); // nothing before the caret
    key(Qt::Key_End);
    // Four Backspaces from the end take D, c, b and the dash, leaving "A".
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Backspace);
    EXPECT_EQ(w().txtCreate_Name->text(), QStringLiteral("A"));
    key(Qt::Key_Home);
    type(QStringLiteral("x-"));
    EXPECT_EQ(w().txtCreate_Name->text(), QStringLiteral("x-A"));
    // At most 11 characters.
    key(Qt::Key_End);
    type(QStringLiteral("bcdefghijklmn"));
    // "x-A" plus 13 letters would be 16 characters; the box stops at 11.
    EXPECT_EQ(w().txtCreate_Name->text().size(), 11);
}

TEST_F(LogInWindowTest, EscOnEachPanel)
{
    start();
    // Member account: emptied.
    fillLogIn(QStringLiteral("Ann"), QStringLiteral("pw"));
    click(w().imgMEMBER_Update);
    // The member account panel takes both the name and the password from the log-in panel.
    EXPECT_EQ(w().txtUpdate_Name->text(), QStringLiteral("Ann"));
    EXPECT_EQ(w().txtUpdate_Pass->text(), QStringLiteral("pw"));
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    EXPECT_TRUE(w().txtUpdate_Name->text().isEmpty());
    EXPECT_TRUE(w().txtUpdate_Pass->text().isEmpty());

    // Change password: Esc keeps the fields, Cancel empties them.
    click(w().imgMEMBER_Update);
    click(w().imgChange_Password);
    EXPECT_EQ(w().txtChange_Name->text(), QStringLiteral("Ann")); // the name only
    EXPECT_TRUE(w().txtChange_Pass->text().isEmpty());
    type(QStringLiteral("old"));
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    EXPECT_EQ(w().txtChange_Pass->text(), QStringLiteral("old"));
    click(w().imgMEMBER_Update);
    click(w().imgChange_Password);
    // The old password typed before Esc is still there, so focus goes past it to the new password
    // box.
    EXPECT_EQ(focus(), w().txtChange_New); // the old password is there
    click(w().imgCancel_Change);
    EXPECT_TRUE(w().txtChange_Name->text().isEmpty());
    EXPECT_TRUE(w().txtChange_Pass->text().isEmpty());

    // Create account: emptied, no country.
    fillCreate();
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    EXPECT_TRUE(w().txtCreate_Name->text().isEmpty());
    EXPECT_EQ(w().cboCountry->currentIndex(), -1);

    // An error panel: back without the OK's action.
    replaceIn(w().txtMain_Name, {});
    // With an empty name, the log-in button shows the error panel without connecting.
    click(w().imgMEMBER_Log_In);
    EXPECT_EQ(w().visiblePanel(), PanelError);
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    // Esc leaves the error panel without the red mark its Cancel button would set.
    EXPECT_FALSE(w().txtMain_Name->isRedMarked());

    // The update panels: nothing.
    w().showPanel(PanelUpdateRequired);
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelUpdateRequired);
    w().showPanel(PanelUpdateComplete);
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelUpdateComplete);
    // imgOK_Patch leads from the update-complete panel back to the log-in panel.
    click(w().imgOK_Patch);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    // Nothing so far has ended the client.
    EXPECT_TRUE(ends.empty());

    // The log-in panel: the client ends at once, without ShutDown.
    key(Qt::Key_Escape);
    // Esc on the log-in panel ends with code 0 and makes no display calls.
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_EQ(display.calls.size(), 0);
}

TEST_F(LogInWindowTest, EscOnTheConnectingPanelLeavesTheAttemptRunning)
{
    server.expect(wire(logInBytes)).send(wire(bytes({1, 54})));
    start();
    fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
    click(w().imgMEMBER_Log_In);
    // Esc shows the log-in panel, but the attempt goes on; its answer later replaces that panel
    // with the error panel.
    key(Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    ASSERT_TRUE(server.waitFinished());
    ASSERT_TRUE(waitUntil([&] { return w().visiblePanel() == PanelError; }, 10000));
}

TEST_F(LogInWindowTest, CancelWhileConnectingClosesTheConnection)
{
    // The server holds the connection for 3000 ms without answering, so Cancel comes while it is
    // open.
    server.expect(wire(logInBytes)).pause(3000);
    start();
    fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
    click(w().imgMEMBER_Log_In);
    ASSERT_TRUE(waitUntil([&] { return socket.isConnected(); }, 10000));
    click(w().imgCancel);
    // Cancel closes the socket at once rather than waiting for an answer.
    EXPECT_FALSE(socket.isConnected());
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
}

TEST_F(LogInWindowTest, CancelEndsAnAttemptTheServerNeverAnswers)
{
    // A server that never answers the connection request: the attempt is
    // still pending when the player presses Cancel.
    struct Case {
        const char* what;
        std::function<void()> fill; // fills the operation's panel
        LogInButton button;         // and starts it
    };
    const std::vector<Case> cases = {
        {"log in", [&] { fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234")); },
         &FrmClientLogIn::imgMEMBER_Log_In},
        {"create an account", [&] { fillCreate(); }, &FrmClientLogIn::imgAccept_Create},
        {"change the password", [&] { fillChange(); }, &FrmClientLogIn::imgAccept_Change},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::UnansweredListener silent;
        ASSERT_NE(silent.port(), 0);
        serverAt(silent.port());
        start();
        c.fill();
        click(w().*(c.button));
        ASSERT_EQ(w().visiblePanel(), PanelConnecting);
        // One attempt waits at the listener, not yet accepted, when Cancel is pressed.
        ASSERT_TRUE(waitUntil([&] { return silent.pendingAttempts() == 1; }, 10000)) << "the attempt is pending";

        click(w().imgCancel);
        EXPECT_EQ(w().visiblePanel(), PanelLogIn);
        // The attempt is abandoned, not left to time out into a result panel.
        EXPECT_EQ(silent.pendingAttempts(), 0);
        EXPECT_FALSE(socket.isConnected());
        EXPECT_FALSE(program->link().tmrAnswerWait.isEnabled());
        EXPECT_FALSE(program->link().tmrLobbyInfo_Delay.isEnabled());
        // The cancelled attempt records no result code.
        EXPECT_EQ(program->state().account.LogInStatus, 0);
        program.reset();
    }
}

TEST_F(LogInWindowTest, AResultOfACancelledAttemptShowsNothing)
{
    // Whatever the port still reports of the attempt after Cancel, late,
    // stays unseen: no result panel, no first message, no lobby request.
    struct Case {
        const char* what;
        std::function<void()> fill;
        LogInButton button;
        int lateStatus;
    };
    // Shared by the two log-in cases below.
    const auto logIn = [&] { fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234")); };
    const std::vector<Case> cases = {
        {"log in, timed out", logIn, &FrmClientLogIn::imgMEMBER_Log_In, TcpPort::StatusTimedOut},
        {"log in, connected", logIn, &FrmClientLogIn::imgMEMBER_Log_In, TcpPort::StatusConnected},
        {"create, refused", [&] { fillCreate(); }, &FrmClientLogIn::imgAccept_Create, TcpPort::StatusRefused},
        {"create, connected", [&] { fillCreate(); }, &FrmClientLogIn::imgAccept_Create, TcpPort::StatusConnected},
        {"change, timed out", [&] { fillChange(); }, &FrmClientLogIn::imgAccept_Change, TcpPort::StatusTimedOut},
        {"change, connected", [&] { fillChange(); }, &FrmClientLogIn::imgAccept_Change, TcpPort::StatusConnected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::FakeTcpPort fake;
        // The fake takes the real socket's place; start hands it to the program.
        port = &fake;
        start();
        c.fill();
        click(w().*(c.button));
        // The click started a connection attempt on the fake.
        ASSERT_TRUE(fake.connecting);
        click(w().imgCancel);
        EXPECT_FALSE(fake.connecting) << "the attempt is abandoned";
        // Cancel closes the port exactly once.
        EXPECT_EQ(fake.closes, 1);
        // Reports an outcome for the abandoned attempt; whatever it is, the window must ignore it.
        fake.answerConnect(c.lateStatus);
        EXPECT_EQ(w().visiblePanel(), PanelLogIn);
        EXPECT_EQ(program->state().account.LogInStatus, 0);
        // Nothing was sent, not even after the late connected report.
        EXPECT_TRUE(fake.sent.empty());
        EXPECT_FALSE(program->link().tmrAnswerWait.isEnabled());
        EXPECT_FALSE(program->link().tmrLobbyInfo_Delay.isEnabled());
        // The next operation is answered as usual.
        fillLogIn(QStringLiteral("Ann"), QStringLiteral("pass1234"));
        click(w().imgMEMBER_Log_In);
        // A refusal now gives code 57, so the window is not left ignoring every later result.
        fake.answerConnect(TcpPort::StatusRefused);
        EXPECT_EQ(w().visiblePanel(), PanelError);
        EXPECT_EQ(program->state().account.LogInStatus, 57);
        program.reset();
    }
}

TEST_F(LogInWindowTest, BoxesCountryListAndRetainBox)
{
    start();
    // The log-in and member account password boxes hide their text; the create and change boxes
    // show it.
    EXPECT_EQ(w().txtMain_Pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w().txtUpdate_Pass->echoMode(), QLineEdit::Password);
    for (const LogInTextBox* shown : {w().txtCreate_Pass, w().txtChange_Pass, w().txtChange_New})
        EXPECT_EQ(shown->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(w().txtMain_Name->maxLength(), 11);
    EXPECT_EQ(w().txtMain_Pass->maxLength(), 16);
    // Yellow text on a black ground.
    EXPECT_EQ(w().txtMain_Pass->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(w().txtMain_Pass->palette().color(QPalette::Text), QColor(255, 255, 0));

    // 231 entries, Afghanistan first and Zimbabwe last, none chosen at start and no free text.
    ASSERT_EQ(w().cboCountry->count(), 231);
    EXPECT_EQ(w().cboCountry->itemText(0), QStringLiteral("Afghanistan"));
    EXPECT_EQ(w().cboCountry->itemText(230), QStringLiteral("Zimbabwe"));
    EXPECT_EQ(w().cboCountry->currentIndex(), -1);
    EXPECT_FALSE(w().cboCountry->isEditable());

    // The retain box is a 7 x 7 picture box, its pictures the same size.
    EXPECT_EQ(w().picRetain_Pass->size(), QSize(7, 7));
    EXPECT_EQ(w().picRetain_Pass->pixmap().size(), QSize(7, 7));
    // Each click on the retain box writes the file.
    const QString file = path(QStringLiteral("DATA/000/LogIn.Set"));
    EXPECT_EQ(w().retainTag(), QStringLiteral("0"));
    click(w().picRetain_Pass);
    EXPECT_EQ(w().retainTag(), QStringLiteral("1"));
    // Byte 200 is the first byte of the retain integer, after the 100-byte name and the 100-byte
    // password.
    EXPECT_EQ(readFile(QStringLiteral("DATA/000/LogIn.Set")).at(200), 1);
    click(w().picRetain_Pass);
    EXPECT_EQ(w().retainTag(), QStringLiteral("0"));
    EXPECT_EQ(readFile(QStringLiteral("DATA/000/LogIn.Set")).at(200), 0);
    EXPECT_TRUE(QFile::exists(file));
}

// The retain box takes a left click over it, as the toolkit's picture box
// does: a right click, and a left press let go off the box, leave it as it is.
TEST_F(LogInWindowTest, TheRetainBoxTogglesOnlyAtALeftClickOverIt)
{
    start();
    WindowPointer pointer(&w());
    const QPoint at = pointer.centreOf(w().picRetain_Pass);
    ASSERT_EQ(pointer.widgetAt(at), w().picRetain_Pass);
    pointer.click(at, Qt::RightButton);
    EXPECT_EQ(w().retainTag(), QStringLiteral("0"));
    pointer.press(at);
    // Let go 30 pixels to the right, well off the 7-pixel-wide box.
    pointer.release(at + QPoint(30, 0));
    EXPECT_EQ(w().retainTag(), QStringLiteral("0"));
    pointer.click(at);
    EXPECT_EQ(w().retainTag(), QStringLiteral("1"));
}

// A click on the country box opens its list below the box: a yellow-rimmed
// black list of at most 15 rows that scrolls through the rest, not a list
// over the box and the window as high as the screen. It keeps inside the
// window's gold rim: as wide as the longest name needs but never over the
// rim, with the rows that fit between the box and the rim at the foot.
TEST_F(LogInWindowTest, TheCountryListDropsBelowItsBoxInsideTheWindow)
{
    start();
    click(w().imgMEMBER_Create);
    ASSERT_EQ(w().visiblePanel(), PanelCreateAccount);
    CountryBox* box = w().cboCountry;
    click(box);
    QAbstractItemView* list = box->view();
    QWidget* popup = list->window();
    // Waits up to 2000 ms for the list's popup window to show.
    ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }, 2000));

    const QRect windowOnScreen(w().mapToGlobal(QPoint(0, 0)), w().size());
    // The panels' pictures draw their rim on the window's outer pixels: the
    // dark outer line and the gold one three pixels in.
    constexpr int Rim = 3;
    const QImage panel = w().grab().toImage();
    const int middle = panel.height() / 2;
    // Pixel 2 of the middle row must be gold and pixel 3 must not, which puts the inside of the
    // rim 3 pixels from each edge.
    EXPECT_EQ(QColor(panel.pixel(Rim - 1, middle)), QColor(212, 174, 88)) << "the gold line";
    EXPECT_NE(QColor(panel.pixel(Rim, middle)), QColor(212, 174, 88)) << "inside the rim";
    const QRect insideRim = windowOnScreen.adjusted(Rim, Rim, -Rim, -Rim);
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect popupOnScreen = popup->geometry();
    EXPECT_TRUE(insideRim.contains(popupOnScreen)) << "inside the window's rim";
    EXPECT_GE(popupOnScreen.top(), boxOnScreen.bottom()) << "below the box, not over it";
    // The list's top sits at most 4 pixels below the box's bottom.
    EXPECT_LE(popupOnScreen.top(), boxOnScreen.bottom() + 4);
    // The longest names need more than the window's width: the list takes
    // all of the room inside the rim, from its left side to its right.
    EXPECT_EQ(popupOnScreen.left(), insideRim.left());
    EXPECT_EQ(popupOnScreen.right(), insideRim.right());
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    // Whole rows the viewport shows, with frame being the popup's height beyond its viewport.
    const int rows = list->viewport()->height() / row;
    const int frame = popupOnScreen.height() - list->viewport()->height();
    // The row count is the smaller of VisibleRows and the rows that fit between the box's bottom
    // and the rim once the frame is taken off.
    EXPECT_EQ(rows, std::min<int>(CountryBox::VisibleRows, (insideRim.bottom() - boxOnScreen.bottom() - frame) / row))
        << "every row that fits";
    EXPECT_GE(rows, CountryBox::LeastRowsBelow);
    // Allows 8 pixels beyond VisibleRows full rows for the frame.
    EXPECT_LE(popupOnScreen.height(), CountryBox::VisibleRows * row + 8);
    // A name the list still cuts short shows whole in its tool tip.
    const int longest = box->findText(QStringLiteral("Saint Vincent And The Grenadines"));
    ASSERT_GE(longest, 0);
    EXPECT_EQ(box->itemData(longest, Qt::ToolTipRole).toString(), QStringLiteral("Saint Vincent And The Grenadines"));

    const QImage shown = popup->grab().toImage();
    // The popup's leftmost pixel at mid-height is the yellow rim, and a pixel near its bottom in
    // the middle is the black ground.
    EXPECT_EQ(QColor(shown.pixel(0, shown.height() / 2)), QColor(255, 255, 0)) << "the rim";
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() - 3)), QColor(Qt::black)) << "the ground";
    // Closes the list so it does not outlive the test.
    box->hidePopup();
}

TEST_F(LogInWindowTest, PictureButtonsActOnlyOnALeftPressAndRelease)
{
    start();
    // A right click does nothing; a left press alone does nothing yet.
    click(w().imgMEMBER_Create, Qt::RightButton);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    WindowPointer pointer(&w());
    const QPoint at = pointer.centreOf(w().imgMEMBER_Create);
    pointer.press(at);
    // While held, the button sits one pixel right and down from its place at (20, 290), and the
    // panel has not changed yet.
    EXPECT_EQ(w().imgMEMBER_Create->pos(), QPoint(21, 291)); // pressed in by one pixel
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    pointer.release(at);
    // The release over the button is what acts, opening the create-account panel.
    EXPECT_EQ(w().visiblePanel(), PanelCreateAccount);
    EXPECT_EQ(w().imgMEMBER_Create->pos(), QPoint(20, 290));
    EXPECT_EQ(focus(), w().txtCreate_Name);
}

TEST_F(LogInWindowTest, ExitShutsDown)
{
    start();
    click(w().imgExit);
    // Exit ends the client with code 0, and the program reports that it has ended.
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(program->ended());
}

} // namespace
