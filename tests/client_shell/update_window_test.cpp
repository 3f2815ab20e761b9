#include "client_program_fixture.h"

#include "client/shell/ui/client_art.h"
#include "platform/record_file.h"
#include "tests/client_support/http_standin.h"

// The update check in the real start-up, seen through the real log-in
// window: the panel the check leaves, the game-server host it sets, the
// update panel's Accept and Cancel clicked where they stand with the
// segments filling as the update program arrives, and the notes after an
// update. The update server is a loopback HTTP stand-in; the start of the
// update program is captured.

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::test;
using fixtures::HttpStandin;
using fixtures::waitUntil;

namespace
{

// Matches the size line served by serveInfo by default, so the size check passes unless a test
// serves a body of another size.
constexpr int PatchSize = 12345;
// The host the program keeps when the check fails or is skipped; only a good information file
// replaces it with game.quilmar.test.
const QString PresetHost = QStringLiteral("game.quilmar.example.org");

// Byte i is i * 13 + 5 kept to one byte; the tests compare the downloaded file's size with
// PatchSize.
QByteArray patchBody(int size)
{
    QByteArray body(size, '\0');
    for (int i = 0; i < size; ++i)
        body[i] = static_cast<char>(i * 13 + 5);
    return body;
}

class UpdateWindowTest : public ClientProgramTest
{
  protected:
    void SetUp() override
    {
        ClientProgramTest::SetUp();
        if (setUpStopped())
            return;
        ASSERT_TRUE(server.listen());
        updateServerAt(server.baseUrl());
    }

    // The version goes in as given, so tests can serve "19.4" or " 19 " verbatim.
    void serveInfo(const QByteArray& version, int size = PatchSize)
    {
        server.serve("/patch.dat",
                     {200, version + "\r\n" + QByteArray::number(size) + "\r\ngame.quilmar.test\r\n", {}, -1});
    }

    FrmClientLogIn& w() { return logIn(); }
    int segmentsShown()
    {
        int n = 0;
        for (const QLabel* segment : w().imgBar_Green)
            n += segment->isVisible() ? 1 : 0;
        return n;
    }
    // The segments shown are always the lowest ones.
    bool segmentsFromTheBottom()
    {
        // With n labels visible and the first n all visible, no higher label can be lit, so the
        // lit ones are exactly the lowest n.
        const int n = segmentsShown();
        for (int i = 0; i < n; ++i)
            if (!w().imgBar_Green[static_cast<std::size_t>(i)]->isVisible())
                return false;
        return true;
    }
    // Used to compare the Accept button's pixmap with named art: imgCancel_Gray while downloading,
    // imgAccept_Patch again after a failure.
    QImage picture(const QString& name) { return program->art().picture(name).toImage(); }
    QString marker() { return ProgramFolder(root.path()).path(QString::fromLatin1(PatchCompleteFile)); }
    QString downloaded() { return QDir(downloads).filePath(QStringLiteral("Quilmar_Patch.exe")); }

    HttpStandin server;
};

TEST_F(UpdateWindowTest, TheRequiredVersionChoosesThePanelAndTheServerNamesTheHost)
{
    struct Case {
        QByteArray version;
        int panel;
    };
    // Line 1 is compared with the client's version 19 as a number.
    for (const Case& c : {Case{"19", PanelLogIn}, Case{"20", PanelUpdateRequired}, Case{"18", PanelUpdateRequired},
                          Case{"19.4", PanelUpdateRequired}, Case{"18.6", PanelUpdateRequired},
                          Case{"19.0", PanelLogIn}, Case{" 19 ", PanelLogIn}}) {
        serveInfo(c.version);
        start();
        ASSERT_EQ(program->outcome(), MainOutcome::Running) << c.version.constData();
        EXPECT_TRUE(w().isVisible());
        EXPECT_EQ(w().visiblePanel(), c.panel) << c.version.constData();
        EXPECT_EQ(program->port().remoteHost(), "game.quilmar.test");
        EXPECT_FALSE(w().lblUpdate_Note->isVisible());
        if (c.panel == PanelUpdateRequired) {
            EXPECT_EQ(w().lblPatch->text(), "Update is required");
            EXPECT_EQ(segmentsShown(), 0);
            EXPECT_TRUE(w().imgAccept_Patch->isVisible());
        }
        ASSERT_FALSE(server.requests().empty());
        EXPECT_EQ(server.requests().back().path, "/patch.dat");
        EXPECT_EQ(server.requests().back().agent, "Quilmar Online");
        program.reset();
    }
}

TEST_F(UpdateWindowTest, AFailedCheckLeadsToTheLogInPanelWithThePresetHostAndANote)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // A 404, a one-line file and a refused port each leave the preset host and a plain-text note.
    const std::vector<Case> cases = {
        {"status 404",
         [&] {
             server.serve("/patch.dat", {404, "19\r\n1\r\nhost.test\r\n", {}, -1});
         }},
        {"damaged",
         [&] {
             server.serve("/patch.dat", {200, "19\r\n", {}, -1});
         }},
        {"unreachable",
         [&] { updateServerAt("http://127.0.0.1:" + QByteArray::number(fixtures::refusingPort()) + "/"); }},
    };
    for (const Case& c : cases) {
        c.arrange();
        start();
        EXPECT_EQ(program->outcome(), MainOutcome::Running) << c.what;
        EXPECT_EQ(w().visiblePanel(), PanelLogIn) << c.what;
        EXPECT_EQ(program->port().remoteHost(), PresetHost) << c.what;
        EXPECT_TRUE(w().lblUpdate_Note->isVisible()) << c.what;
        EXPECT_EQ(w().lblUpdate_Note->text(), "Update check failed") << c.what;
        EXPECT_EQ(w().lblUpdate_Note->textFormat(), Qt::PlainText);
        program.reset();
    }
}

TEST_F(UpdateWindowTest, AcceptFillsTheSegmentsAsTheProgramArrivesThenStartsItAndEnds)
{
    serveInfo("20");
    server.serve("/patch.exe", {200, patchBody(PatchSize), {2468, 9871, 6}, -1});
    start();
    ASSERT_EQ(w().visiblePanel(), PanelUpdateRequired);

    clickOn(w().imgAccept_Patch);
    EXPECT_EQ(w().lblPatch->text(), "Updating...");
    EXPECT_FALSE(w().imgAccept_Patch->isEnabled());
    // While downloading, the Accept button is disabled and shows the grey picture.
    EXPECT_EQ(w().imgAccept_Patch->pixmap().toImage(), picture(QStringLiteral("imgCancel_Gray")));
    ASSERT_TRUE(waitUntil([&] { return segmentsShown() == 2; }, 5000)); // 2,468 bytes
    clickOn(w().imgAccept_Patch); // the grey button takes no press: no second download
    // Exactly one /patch.exe request, so the click on the disabled button started nothing.
    EXPECT_EQ(std::count_if(server.requests().begin(), server.requests().end(),
                            [](const HttpStandin::Request& r) { return r.path == "/patch.exe"; }),
              1);

    ASSERT_TRUE(server.releasePiece()); // 12,339 bytes
    ASSERT_TRUE(waitUntil([&] { return segmentsShown() == 9; }, 5000));
    EXPECT_TRUE(segmentsFromTheBottom());
    EXPECT_FALSE(program->tmrPatch_Done().isEnabled());
    EXPECT_FALSE(QFileInfo::exists(marker()));
    ASSERT_TRUE(server.releasePiece()); // 12,345 bytes: all ten
    ASSERT_TRUE(waitUntil([&] { return program->tmrPatch_Done().isEnabled(); }, 5000));
    EXPECT_EQ(segmentsShown(), 10);
    EXPECT_EQ(readRecordFile(marker()), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(QFileInfo(downloaded()).size(), PatchSize);
    // The done timer runs only once all 12,345 bytes are in, at 500 ms. The test ticks it by hand:
    // the program starts with /Silent and the client ends with code 0.
    EXPECT_EQ(program->tmrPatch_Done().interval(), 500);

    EXPECT_EQ(launcher.starts, 0);
    EXPECT_TRUE(ends.empty());
    program->tmrPatch_Done().tick();
    EXPECT_EQ(launcher.starts, 1);
    EXPECT_EQ(launcher.program, downloaded());
    EXPECT_EQ(launcher.arguments, QStringList{QStringLiteral("/Silent")});
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(UpdateWindowTest, AProgramOfAnotherSizeIsNeitherMarkedNorStartedAndAcceptComesBack)
{
    serveInfo("20");
    // 45 bytes short (12,300). After the failure, Accept comes back, and the downloaded file and
    // marker are gone.
    server.serve("/patch.exe", {200, patchBody(PatchSize - 45), {}, -1});
    start();
    clickOn(w().imgAccept_Patch);
    ASSERT_TRUE(waitUntil([&] { return w().lblPatch->text() == "Update failed"; }, 5000));
    EXPECT_TRUE(w().imgAccept_Patch->isEnabled());
    EXPECT_EQ(w().imgAccept_Patch->pixmap().toImage(), picture(QStringLiteral("imgAccept_Patch")));
    EXPECT_FALSE(program->tmrPatch_Done().isEnabled());
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_FALSE(QFileInfo::exists(downloaded()));
    EXPECT_EQ(launcher.starts, 0);
    EXPECT_TRUE(ends.empty());
    // The segments of the failed download go out; a second try fills them
    // from the bottom again.
    EXPECT_EQ(segmentsShown(), 0);
    // The second try sends 2,468 bytes, then the rest in one release, which also closes the
    // connection.
    server.serve("/patch.exe", {200, patchBody(PatchSize), {2468}, -1});
    clickOn(w().imgAccept_Patch);
    ASSERT_TRUE(waitUntil([&] { return segmentsShown() == 2; }, 5000));
    EXPECT_TRUE(segmentsFromTheBottom());
    ASSERT_TRUE(server.releasePiece());
    ASSERT_TRUE(waitUntil([&] { return program->tmrPatch_Done().isEnabled(); }, 5000));
    EXPECT_EQ(segmentsShown(), 10);
}

TEST_F(UpdateWindowTest, CancelShutsDownAndEscDoesNothingOnTheUpdatePanels)
{
    serveInfo("20");
    start();
    // Escape leaves the update panel as it is; only Cancel ends the client, with code 0.
    keyInto(&w(), Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelUpdateRequired);
    EXPECT_TRUE(ends.empty());
    clickOn(w().imgCancel_Patch);
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(program->ended());
}

TEST_F(UpdateWindowTest, TheNextStartShowsTheNotesOnceAndOkLeadsToTheLogInPanel)
{
    serveInfo("19");
    QDir(root.path()).mkpath(QStringLiteral("DATA/Patch"));
    // The marker and notes are written as plain files. The notes panel shows the \r\n line ends as
    // \n in plain text.
    writeFile(QStringLiteral("DATA/Patch/Patch_Complete.dat"), QByteArray("\x01\x00\x00\x00", 4));
    writeFile(QStringLiteral("DATA/Patch/Patch_Notes.txt"), "Version 20\r\nNew tile sets\r\n");
    start();
    EXPECT_EQ(w().visiblePanel(), PanelUpdateComplete);
    EXPECT_EQ(w().lblResults->text(), "Update Complete");
    EXPECT_EQ(w().txtPatch_Notes->toPlainText(), "Version 20\nNew tile sets\n");
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_TRUE(server.requests().empty()); // no check this time: the preset host stays
    EXPECT_EQ(program->port().remoteHost(), PresetHost);
    keyInto(&w(), Qt::Key_Escape);
    EXPECT_EQ(w().visiblePanel(), PanelUpdateComplete);
    clickOn(w().imgOK_Patch);
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);

    // The start after that checks again.
    program.reset();
    start();
    EXPECT_EQ(w().visiblePanel(), PanelLogIn);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(program->port().remoteHost(), "game.quilmar.test");
}

} // namespace
