// The update check against a loopback HTTP stand-in: the versions, the
// information file's damage, the download with its progress segments, its
// size check, the marker and notes at the next start, and the start of the
// update program (captured; nothing is really started).
#include "client/shell/protocol.h"
#include "client/shell/update_check.h"
#include "platform/network_http_download.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "tests/client_support/http_standin.h"
#include "tests/client_support/link_fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::online;
using quilmar::fixtures::CapturingLauncher;
using quilmar::fixtures::HttpStandin;

namespace
{

// Records every call the update check makes on its panels, so a test can read the last panel,
// caption, note and host and the lit segments. The starting values match the window as first
// shown: the "Update is required" caption, Accept enabled and a preset host. A test can therefore
// tell a value the check left alone from one it set.
class RecordingPanels final : public UpdatePanels
{
  public:
    void ShowLogInPanel(int panel) override { this->panel = panel; }
    void SetPatchCaption(const QString& caption) override { patchCaption = caption; }
    void ShowProgressSegment(int n) override { segments.push_back(n); }
    void ClearProgressSegments() override { segments.clear(); }
    void SetAcceptEnabled(bool enabled) override { acceptEnabled = enabled; }
    void AppendPatchNotes(const QString& text) override { notes += text; }
    void ShowUpdateNote(const QString& text) override { note = text; }
    void SetGameServerHost(const QString& host) override { this->host = host; }
    void SetPatchDoneTimer(bool enabled) override { patchDoneTimer = enabled; }
    void ShutDown() override { ++shutDowns; }
    void EndAtOnce() override { ++ends; }

    int panel = -1;
    QString patchCaption = QStringLiteral("Update is required");
    // Lit segments in the order they were shown; ClearProgressSegments empties the list, so an
    // empty list after lit segments means the check cleared the bar.
    std::vector<int> segments;
    bool acceptEnabled = true;
    QString notes;
    QString note;
    QString host = QStringLiteral("preset.example.org");
    bool patchDoneTimer = false;
    int shutDowns = 0;
    int ends = 0;
};

// Byte i is i * 7 + 3 kept to one byte (0 gives 3, 1 gives 10, 37 gives 262 - 256 = 6), so a
// served program has content a test can compare byte for byte, not only by size.
QByteArray patchBody(int size)
{
    QByteArray body(size, '\0');
    for (int i = 0; i < size; ++i)
        body[i] = static_cast<char>(i * 7 + 3);
    return body;
}

} // namespace

class UpdateCheckTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(downloads.isValid());
        ASSERT_TRUE(server.listen());
    }

    // Built on first use, so a test serves its answers before the check exists; resetting update
    // gives the next case a new check over the same state, folders, panels and launcher.
    UpdateCheck& check()
    {
        if (!update)
            update = std::make_unique<UpdateCheck>(state, ProgramFolder(home.path()),
                                                   QUrl(QString::fromLatin1(server.baseUrl())), downloads.path(), http,
                                                   panels, launcher, ClientVersion);
        return *update;
    }
    // The information file is answered whole with status 200: no pieces are held back and no cut
    // (-1).
    void serveInfo(const QByteArray& text) { server.serve("/patch.dat", {200, text, {}, -1}); }
    QString marker() const { return ProgramFolder(home.path()).path(QString::fromLatin1(PatchCompleteFile)); }

    // Accept, then waits until the download has ended.
    void acceptAndWait()
    {
        // The request count is taken first, so the end can prove the accept fetched exactly one
        // thing. The wait is on state.Downloading, which ends the same way for the failing cases
        // that use this helper, up to 10 seconds.
        const int before = static_cast<int>(server.requests().size());
        check().imgAccept_Patch_Release();
        EXPECT_FALSE(panels.acceptEnabled);
        EXPECT_EQ(panels.patchCaption, "Updating...");
        QTRY_VERIFY_WITH_TIMEOUT(!state.Downloading, 10000);
        EXPECT_EQ(static_cast<int>(server.requests().size()), before + 1);
    }

    QTemporaryDir home;
    QTemporaryDir downloads;
    HttpStandin server;
    NetworkHttpDownload http;
    RecordingPanels panels;
    CapturingLauncher launcher;
    UpdateState state;
    std::unique_ptr<UpdateCheck> update;
};

TEST_F(UpdateCheckTest, TheSameVersionGoesToTheLogInPanelWithTheNamedHost)
{
    serveInfo("19\r\n12345\r\ngame.quilmar.test\r\n");
    EXPECT_EQ(check().CheckForUpdate(), UpdateOutcome::LogIn);
    EXPECT_EQ(panels.panel, 0);
    EXPECT_EQ(panels.host, "game.quilmar.test");
    EXPECT_EQ(state.PatchSize, 12345);
    EXPECT_EQ(state.PatchSegmentBytes, 1234);
    EXPECT_TRUE(panels.note.isEmpty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/patch.dat");
    EXPECT_EQ(server.requests()[0].agent, "Quilmar Online");
    EXPECT_TRUE(QFileInfo::exists(QDir(downloads.path()).filePath("Quilmar_Patch.dat")));
}

// Both a higher and a lower version require the update on panel 7, so the check tests for a
// different version, not a newer one; each version gets a fresh check.
TEST_F(UpdateCheckTest, AnotherVersionOffersTheUpdate)
{
    for (const QByteArray version : {"20", "18"}) {
        update.reset();
        serveInfo(version + "\r\n500\r\n10.0.0.7\r\n");
        EXPECT_EQ(check().CheckForUpdate(), UpdateOutcome::UpdateRequired) << version.constData();
        EXPECT_EQ(panels.panel, 7);
        EXPECT_EQ(panels.host, "10.0.0.7");
    }
}

TEST_F(UpdateCheckTest, AFailedOrDamagedCheckGoesToTheLogInPanelWithThePresetHost)
{
    struct Case {
        const char* what;
        HttpStandin::Answer answer;
    };
    const std::vector<Case> cases = {
        {"status 404", {404, "19\r\n1\r\nhost.test\r\n", {}, -1}},
        {"status 500", {500, "19\r\n1\r\nhost.test\r\n", {}, -1}},
        {"cut short", {200, "19\r\n12345\r\ngame.quilmar.test\r\n", {}, 8}},
        {"two lines", {200, "19\r\n12345\r\n", {}, -1}},
        {"no version number", {200, "nineteen\r\n12345\r\nhost.test\r\n", {}, -1}},
        {"no size", {200, "19\r\n\r\nhost.test\r\n", {}, -1}},
        {"negative size", {200, "19\r\n-5\r\nhost.test\r\n", {}, -1}},
        {"host with a space", {200, "19\r\n10\r\nhost.test;touch x\r\n", {}, -1}},
        {"host with a slash", {200, "19\r\n10\r\nhost.test/path\r\n", {}, -1}},
        {"empty host", {200, "19\r\n10\r\n\r\n", {}, -1}},
        {"too long", {200, QByteArray(5000, '1'), {}, -1}},
    };
    for (const Case& c : cases) {
        update.reset();
        // Fresh panels for each case, so the panel, host and note read afterwards come from this
        // case and not from the one before.
        panels = RecordingPanels{};
        server.serve("/patch.dat", c.answer);
        EXPECT_EQ(check().CheckForUpdate(), UpdateOutcome::CheckFailed) << c.what;
        EXPECT_EQ(panels.panel, 0) << c.what;
        EXPECT_EQ(panels.host, "preset.example.org") << c.what;
        EXPECT_EQ(panels.note, "Update check failed") << c.what;
    }
}

TEST_F(UpdateCheckTest, ARefusedConnectionEndsTheGetAndFailsTheCheckWithThePresetHost)
{
    server.close();
    // The refused connection ends the GET with its one report; the check's
    // deadline would abandon it instead, unreported. (How long the check
    // waits is timed by bench/update_check_bench.)
    int ended = 0;
    QObject::connect(&http, &HttpDownload::finished, [&](const HttpResult& result) {
        ++ended;
        EXPECT_FALSE(result.complete);
    });
    EXPECT_EQ(check().CheckForUpdate(), UpdateOutcome::CheckFailed);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(panels.panel, 0);
    EXPECT_EQ(panels.host, "preset.example.org");
}

TEST_F(UpdateCheckTest, TheSegmentsFillAsTheUpdateProgramArrives)
{
    serveInfo("20\r\n12345\r\ngame.quilmar.test\r\n");
    // The program arrives in three writes: 2,468 bytes at once, then 9,871 and 6 bytes on each
    // releasePiece. At 1,234 bytes a segment that lights 2468 / 1234 = 2 segments, then 12339 /
    // 1234 = 9 (integer part), then all ten.
    server.serve("/patch.exe", {200, patchBody(12345), {2468, 9871, 6}, -1});
    ASSERT_EQ(check().CheckForUpdate(), UpdateOutcome::UpdateRequired);
    check().imgAccept_Patch_Release();
    QTRY_COMPARE_WITH_TIMEOUT(panels.segments.size(), 2u, 5000);
    EXPECT_EQ(panels.segments, (std::vector<int>{1, 2}));
    ASSERT_TRUE(server.releasePiece()); // 12,339 bytes
    QTRY_COMPARE_WITH_TIMEOUT(panels.segments.size(), 9u, 5000);
    // Before the last 6 bytes, neither the done timer nor the marker is there: both wait for the
    // announced size.
    EXPECT_FALSE(panels.patchDoneTimer);
    EXPECT_FALSE(QFileInfo::exists(marker()));
    ASSERT_TRUE(server.releasePiece()); // 12,345 bytes: all ten
    QTRY_VERIFY_WITH_TIMEOUT(panels.patchDoneTimer, 5000);
    EXPECT_EQ(panels.segments, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // The marker holds the 32-bit 1; the program arrived whole, only its owner may run it.
    EXPECT_EQ(readRecordFile(marker()), QByteArray("\x01\x00\x00\x00", 4));
    const QString program = QDir(downloads.path()).filePath("Quilmar_Patch.exe");
    QFile exe(program);
    ASSERT_TRUE(exe.open(QIODevice::ReadOnly));
    EXPECT_EQ(exe.readAll(), patchBody(12345));
    EXPECT_EQ(QFile::permissions(program) & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::WriteOther),
              QFile::ExeOwner);

    // Half a second later: started with its one argument, and the client ends.
    EXPECT_EQ(launcher.starts, 0);
    // The timer's handler is called by hand here. It stops the timer and hands the program to the
    // captured launcher. It then ends the client through EndAtOnce, not ShutDown.
    check().tmrPatch_Done_Timer();
    EXPECT_FALSE(panels.patchDoneTimer);
    EXPECT_EQ(launcher.program, program);
    EXPECT_EQ(launcher.arguments, QStringList{"/Silent"});
    EXPECT_EQ(panels.ends, 1);
    EXPECT_EQ(panels.shutDowns, 0);
}

TEST_F(UpdateCheckTest, AnUpdateProgramOfAnotherSizeIsNeitherMarkedNorStarted)
{
    struct Case {
        const char* what;
        HttpStandin::Answer answer;
    };
    // Even a body of the right size fails under status 404, and the cut case fails at 6,000 bytes
    // even though its header announces 12,345.
    const std::vector<Case> cases = {
        {"shorter", {200, patchBody(12000), {}, -1}},
        {"longer", {200, patchBody(13000), {}, -1}},
        {"cut short", {200, patchBody(12345), {}, 6000}},
        {"status 404", {404, patchBody(12345), {}, -1}},
    };
    // The check runs once; every case then accepts again on the same check, as a player retrying
    // would.
    serveInfo("20\r\n12345\r\ngame.quilmar.test\r\n");
    ASSERT_EQ(check().CheckForUpdate(), UpdateOutcome::UpdateRequired);
    for (const Case& c : cases) {
        server.serve("/patch.exe", c.answer);
        // Emptied before each try, so if a try lit segments, an empty list afterwards shows the
        // check cleared them on failure.
        panels.segments.clear();
        acceptAndWait();
        EXPECT_FALSE(panels.patchDoneTimer) << c.what;
        EXPECT_FALSE(QFileInfo::exists(marker())) << c.what;
        EXPECT_FALSE(QFileInfo::exists(QDir(downloads.path()).filePath("Quilmar_Patch.exe"))) << c.what;
        EXPECT_EQ(panels.patchCaption, "Update failed") << c.what;
        EXPECT_TRUE(panels.acceptEnabled) << c.what; // the player may try again
        EXPECT_TRUE(panels.segments.empty()) << c.what << ": the failed download's segments stay lit";
    }
    EXPECT_EQ(launcher.starts, 0);
}

TEST_F(UpdateCheckTest, ASizeUnderTenBytesFillsAllSegmentsAtTheEnd)
{
    // 7 / 10 rounds down to 0 bytes a segment; the check still ends with all ten segments lit, in
    // order, and the done timer running.
    serveInfo("20\r\n7\r\ngame.quilmar.test\r\n");
    server.serve("/patch.exe", {200, patchBody(7), {}, -1});
    ASSERT_EQ(check().CheckForUpdate(), UpdateOutcome::UpdateRequired);
    EXPECT_EQ(state.PatchSegmentBytes, 0);
    acceptAndWait();
    EXPECT_EQ(panels.segments, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(panels.patchDoneTimer);
}

// The launcher fails only after the download, so the marker exists first. A failed start removes
// it again and leaves the client running under the failed caption, with no marker left for the
// next start.
TEST_F(UpdateCheckTest, AProgramThatDoesNotStartTakesTheMarkerBack)
{
    serveInfo("20\r\n100\r\ngame.quilmar.test\r\n");
    server.serve("/patch.exe", {200, patchBody(100), {}, -1});
    ASSERT_EQ(check().CheckForUpdate(), UpdateOutcome::UpdateRequired);
    acceptAndWait();
    ASSERT_TRUE(QFileInfo::exists(marker()));
    launcher.succeeds = false;
    check().tmrPatch_Done_Timer();
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_EQ(panels.ends, 0);
    EXPECT_EQ(panels.patchCaption, "Update failed");
}

TEST_F(UpdateCheckTest, TheNextStartShowsTheNotesOnceWithoutChecking)
{
    // The marker is written as a finished download leaves it, a 32-bit 1 in a record file, with
    // the notes beside it. The check shows the notes on panel 8 without any request and removes
    // the marker, so they appear once.
    const ProgramFolder folder(home.path());
    ASSERT_TRUE(folder.ensureFolder(QStringLiteral("\\Data\\Patch")));
    RecordWriter one;
    one.int32(1);
    ASSERT_TRUE(writeRecordFile(marker(), one.data()));
    ASSERT_TRUE(writeRecordFile(folder.path(QString::fromLatin1(PatchNotesFile)),
                                "Version 20\r\n- faster rooms\n\r\n- new tiles\r\n"));

    EXPECT_EQ(check().CheckForUpdate(), UpdateOutcome::NotesShown);
    EXPECT_EQ(panels.panel, 8);
    // The lone \n after "faster rooms" comes out as \r\n, while the existing \r\n pairs stay as
    // they are.
    EXPECT_EQ(panels.notes, "Version 20\r\n- faster rooms\r\n\r\n- new tiles\r\n");
    EXPECT_FALSE(QFileInfo::exists(marker()));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(panels.host, "preset.example.org");
    check().imgOK_Patch_Release();
    EXPECT_EQ(panels.panel, 0);

    // The start after that checks again.
    serveInfo("19\r\n1\r\ngame.quilmar.test\r\n");
    // The same check object now fetches and compares again, because the marker is gone; the notes
    // are not appended a second time.
    panels.notes.clear();
    EXPECT_EQ(check().CheckForUpdate(), UpdateOutcome::LogIn);
    EXPECT_TRUE(panels.notes.isEmpty());
}

TEST_F(UpdateCheckTest, CancelEndsTheClient)
{
    // Cancel on the update panel shuts the client down once through ShutDown and starts nothing.
    serveInfo("20\r\n1\r\ngame.quilmar.test\r\n");
    ASSERT_EQ(check().CheckForUpdate(), UpdateOutcome::UpdateRequired);
    check().imgCancel_Patch_Release();
    EXPECT_EQ(panels.shutDowns, 1);
    EXPECT_EQ(launcher.starts, 0);
}

TEST(UpdateInfo, ReadsTheThreeLines)
{
    // The size line is trimmed and rounded, so " 2500.6 " gives 2501. Lines may end in a bare \n
    // and the last may lack one. A size of 0 is taken and 3,000,000,000 is refused.
    const std::optional<PatchInfo> info = ParsePatchInfo("19\r\n 2500.6 \r\ngame-1.quilmar.test\r\n");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->RequiredVersion, 19);
    EXPECT_EQ(info->Size, 2501);
    EXPECT_EQ(info->GameServerHost, "game-1.quilmar.test");
    EXPECT_TRUE(ParsePatchInfo("20\n0\n127.0.0.1"));
    EXPECT_FALSE(ParsePatchInfo("20\n3000000000\nhost.test\n"));
}

TEST(UpdateInfo, TheVersionIsReadAsANumber)
{
    struct Case {
        const char* line;
        double version;
    };
    // The version is read as a double, so "19.4" and "18.6" stay fractional and " 019 " reads as
    // 19; the later comparison is numeric, not textual.
    for (const Case c : {Case{"19", 19}, Case{"19.4", 19.4}, Case{"18.6", 18.6}, Case{" 019 ", 19}, Case{"19.0", 19}}) {
        const std::optional<PatchInfo> info = ParsePatchInfo(QByteArray(c.line) + "\r\n1\r\nhost.test\r\n");
        ASSERT_TRUE(info) << c.line;
        EXPECT_EQ(info->RequiredVersion, c.version) << c.line;
    }
}

TEST(UpdateInfo, OnlyAPlainHostNameOrAddressIsTaken)
{
    struct Case {
        QByteArray host;
        bool taken;
    };
    // Taken: labels of letters, digits and inner hyphens with a non-numeric last label,
    // plain-decimal dotted IPv4 and IPv6 text. Refused: empty text and every spelling of the
    // unspecified address. Also refused: edge hyphens, empty labels or a trailing dot, spaces,
    // punctuation, underscores, URLs, NULs, scope ids, brackets, and IPv4 that is out of range,
    // short, zero-padded or hex. Non-ASCII, line breaks, extra IPv6 groups and a 64-letter label
    // are refused as well.
    const std::vector<Case> cases = {
        {"a", true},
        {"game.quilmar.test", true},
        {"x-1.y2.example", true},
        {"A.B.C", true},
        {"192.168.0.1", true},
        {"255.255.255.255", true},
        {"::1", true},
        {"2001:db8::7", true},
        {"::ffff:192.0.2.1", true},
        {"0.0.0.1", true},
        {"1.0.0.0", true},
        {"::2", true},
        {"1::", true},
        {"::ffff:0.0.0.1", true},
        {"", false},
        // The unspecified address, in every spelling: it names this machine.
        {"0.0.0.0", false},
        {"0", false},
        {"0.0", false},
        {"00.0.0.0", false},
        {"::", false},
        {"0::0", false},
        {"::0", false},
        {"0::", false},
        {"0:0::0:0", false},
        {"0:0:0:0:0:0:0:0", false},
        {"0000:0000:0000:0000:0000:0000:0000:0000", false},
        {"::0.0.0.0", false},
        {"::ffff:0.0.0.0", false},
        {"::FFFF:0:0", false},
        {"-a.test", false},
        {"a-.test", false},
        {"a..test", false},
        {"a.test.", false},
        {"a b", false},
        {"a;b", false},
        {"a/b", false},
        {"a_b.test", false},
        {"-oProxyCommand=x", false},
        {"http://a.test", false},
        {QByteArray("127.0.0.1\0evil.example", 22), false},
        {QByteArray("game.test\0", 10), false},
        {"fe80::1%eth0", false},
        {"fe80::1%eth0;touch x", false},
        {"fe80::1%25eth0", false},
        {"[::1]", false},
        {":: 1", false},
        {"256.1.1.1", false},
        {"127.1", false},
        {"1.2.3.4.5", false},
        {"010.0.0.1", false},
        {"0x7f.0.0.1", false},
        {"1.2.3.0x4", false},
        {"game.7", false},
        {"7.game", true},
        {"12:34:56:78:9a:bc:de:f0:11", false},
        {"g::1", false},
        {"h\xe9te.test", false},
        {"a.\ntest", false},
        {QByteArray(64, 'a') + ".test", false},
        {QByteArray(254, 'a'), false},
    };
    for (const Case& c : cases) {
        const QString host = QString::fromLatin1(c.host);
        // Failure messages print the host percent-encoded, so NULs, line breaks and byte 0xE9 show
        // legibly.
        EXPECT_EQ(IsValidHostName(host), c.taken) << c.host.toPercentEncoding().constData();
        // The same host as line 3 of the information file.
        EXPECT_EQ(ParsePatchInfo("19\r\n1\r\n" + c.host + "\r\n").has_value(), c.taken && !c.host.isEmpty())
            << c.host.toPercentEncoding().constData();
    }
}
