/*
 * Runs the whole client's start-up on the throw-away program folder built by ClientProgramTest and
 * checks each way it can end. Each test calls start(), which builds a ClientProgram and runs Main,
 * then reads outcome(), the recorded message boxes, the recorded exit codes and a snapshot of the
 * folder. Tests that need two copies keep the first alive by moving it out of `program` before
 * starting again, so its single-copy lock stays held. Cases run in loops and restore the files
 * they damage before the next case, because every case shares one folder.
 */
#include "client_program_fixture.h"

#include "client/rooms/room_board_state.h"
#include "client/shell/ui/client_look.h"
#include "client/shell/ui/login_layout.h"
#include "platform/folder_lock.h"
#include "platform/picture_sheet.h"
#include "tests/client_support/fake_tcp_port.h"
#include "tests/support/display_doubles.h"
#include "tests/support/folder_safety.h"
#include "tests/support/lock_cases.h"
#include "tests/support/lock_obstacles.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>

#include <iostream>
#include <optional>

#include <sys/stat.h>

// The whole client's start-up and its exits on a fixture folder.

using namespace quilmar;
using namespace quilmar::online;
using namespace quilmar::test;

namespace
{

// Adds the path of the single-copy lock, found through ProgramFolder under the lock's file name.
class StartUp : public ClientProgramTest
{
  protected:
    // Where the program keeps its single-copy lock.
    QString lockFile() const { return ProgramFolder(root.path()).path(QString::fromLatin1(SingleCopyLockFileName)); }
};

// Copies a program folder's files into another folder.
void copyTree(const QString& from, const QString& to)
{
    // QDir::Hidden makes the copy include dot-files, and the Subdirectories flag walks the whole
    // tree.
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Each file keeps its path relative to the source root, and its directory is made before
        // the copy. QFile::copy does not overwrite, so the destination should start empty.
        const QString copy = QDir(to).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        QFile::copy(file, copy);
    }
}

// The saved name and password fill the main panel. The name's cursor sits after its last letter (3
// for "Ann"), and the retain tag mirrors RetainPassword as text.
TEST_F(StartUp, ShowsTheLogInPanelWithTheSavedLogIn)
{
    LogInSettings saved;
    saved.SavedAccountName = "Ann";
    saved.SavedPassword = "secret";
    saved.RetainPassword = 1;
    saved.SoundOn = 1;
    saveLogIn(saved);
    start();
    ASSERT_EQ(program->outcome(), MainOutcome::Running);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(logIn().isVisible());
    EXPECT_EQ(logIn().visiblePanel(), PanelLogIn);
    EXPECT_EQ(logIn().size(), QSize(191, 387));
    EXPECT_EQ(logIn().txtMain_Name->text(), QStringLiteral("Ann"));
    EXPECT_EQ(logIn().txtMain_Pass->text(), QStringLiteral("secret"));
    EXPECT_EQ(logIn().txtMain_Name->cursorPosition(), 3);
    EXPECT_EQ(logIn().retainTag(), QStringLiteral("1"));
    EXPECT_EQ(program->state().shell.ClientVersion, 19);
    // The main window waits until the lobby needs it; it loads hidden, its
    // speaker showing the saved switch.
    EXPECT_EQ(program->mainWindow(), nullptr);
    // The main window is built on demand here. It must load hidden, with the speaker picture
    // chosen from the saved SoundOn.
    program->loadMainWindow();
    ASSERT_NE(program->mainWindow(), nullptr);
    EXPECT_FALSE(program->mainHost()->isVisible());
    EXPECT_EQ(frame().imgSpeaker->pixmap().toImage(),
              program->art().picture(QStringLiteral("imgSpeaker_ON")).toImage());
    // The preset game-server host from the settings.
    EXPECT_EQ(program->port().remoteHost(), program->settings().GameServerHost);
}

// A 120 DPI desktop instead of the 96 DPI the fixture uses ends the start before the single-copy
// check. One titled box is shown, exit code 1 is recorded, no window or lock is made and the
// folder is unchanged.
TEST_F(StartUp, WrongDensityShowsTheTextWithItsTitleAndEnds)
{
    desktop = FixedDesktopScreen(QSize(1920, 1080), 120);
    // Snapshot taken before start and compared afterwards to prove the refused start wrote
    // nothing.
    const FolderState before = folderState(root.path());
    start();
    EXPECT_EQ(program->outcome(), MainOutcome::WrongDensity);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error #F120");
    EXPECT_EQ(messages.shown[0].text, DensityErrorText());
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(program->logInWindow(), nullptr);
    // The single-copy check did not run: no lock was made.
    EXPECT_FALSE(QFile::exists(lockFile()));
    EXPECT_EQ(folderState(root.path()), before);
}

// The first copy keeps running while a second copy on the same folder is refused. The refusal must
// leave every file the first copy owns as it was, and must keep its window visible.
TEST_F(StartUp, ASecondCopyShowsItsMessageAndTouchesNothingOfTheFirst)
{
    LogInSettings saved;
    saved.SavedAccountName = "Ann";
    saveLogIn(saved);
    start();
    ASSERT_EQ(program->outcome(), MainOutcome::Running);
    // Moving the first program out keeps it, and its lock, alive while `program` is reused for the
    // second start.
    auto first = std::move(program);
    const FolderState before = folderState(root.path());

    start();
    EXPECT_EQ(program->outcome(), MainOutcome::AlreadyRunning);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Quilmar Online is already running");
    EXPECT_EQ(messages.shown[0].title, "Error");
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(program->logInWindow(), nullptr);
    // The second copy is destroyed before the snapshot is compared, so anything its teardown
    // writes is caught.
    program.reset();
    EXPECT_EQ(folderState(root.path()), before);
    EXPECT_TRUE(first->logInWindow()->isVisible());
}

// The lock belongs to the program folder, not to XDG_RUNTIME_DIR. The same folder is refused under
// either runtime folder, while a copied folder runs beside the first under the same runtime
// folder.
TEST_F(StartUp, OneCopyRunsPerProgramFolderWhateverItsRuntimeFolder)
{
    // Another desktop log-in or another user has another runtime folder;
    // the copies of one program folder still save the same log-in file.
    QTemporaryDir otherFolder;
    QTemporaryDir runtimeA;
    QTemporaryDir runtimeB;
    copyTree(root.path(), otherFolder.path());
    struct Case {
        const char* what;
        QString secondFolder;
        QString secondRuntime;
        MainOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"the same folder under another runtime folder", root.path(), runtimeB.path(), MainOutcome::AlreadyRunning},
        {"the same folder under the same runtime folder", root.path(), runtimeA.path(), MainOutcome::AlreadyRunning},
        {"another folder under the same runtime folder", otherFolder.path(), runtimeA.path(), MainOutcome::Running},
    };
    // The variable's prior state is remembered, including whether it was set at all, so the guard
    // can restore or unset it.
    const bool runtimeWasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    // A scope guard restores the variable even when an ASSERT returns from the test early.
    const auto restoreRuntime = qScopeGuard([&] {
        if (runtimeWasSet)
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        // The first copy of every case starts under runtime folder A.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeA.path()));
        start();
        ASSERT_EQ(program->outcome(), MainOutcome::Running);
        // The first copy lives until the end of this iteration, so its lock is released before the
        // next case starts.
        auto first = std::move(program);

        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.secondRuntime));
        // Built directly rather than through start(), so the first copy stays in `first` and
        // `program` is untouched.
        online::ClientProgram second(ProgramFolder(c.secondFolder), ports());
        second.Main();
        EXPECT_EQ(second.outcome(), c.outcome);
        // A message is expected exactly when the second copy is refused.
        EXPECT_EQ(messages.shown.empty(), c.outcome == MainOutcome::Running);
    }
}

// The three stale names are LogIn.Set with a six-character suffix, and start-up must remove them.
// Longer or shorter suffixes, another base name, "backup" and a symbolic link must stay. Removal
// happens only in a copy that holds the lock.
TEST_F(StartUp, SavesCutShortByAKillAreRemovedAndNothingElse)
{
    LogInSettings saved;
    saved.SavedAccountName = "Ann";
    saved.SavedPassword = "pw";
    saved.RetainPassword = 1;
    saveLogIn(saved);
    const QByteArray encoded = readFile(QStringLiteral("DATA/000/LogIn.Set"));
    const QStringList stale = {QStringLiteral("LogIn.Set.Ab3xYz"), QStringLiteral("LogIn.Set.q9Z0aa"),
                               QStringLiteral("LogIn.Set.ZZZZZZ")};
    const QStringList kept = {QStringLiteral("LogIn.Set.backup"), QStringLiteral("LogIn.Set.AB12"),
                              QStringLiteral("Other.Set.Ab3xYz"), QStringLiteral("LogIn.Set.Ab3xYz7")};
    for (const QString& name : stale + kept)
        writeFile(QStringLiteral("DATA/000/") + name, encoded);
    // A link with a temporary's name is not a save's file: left alone.
    const QString link = path(QStringLiteral("DATA/000/LogIn.Set.Lk9999"));
    // A symbolic link whose name looks like a leftover save but which points at the kept backup
    // file.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("DATA/000/LogIn.Set.backup")), link));

    // A second copy leaves the saves of the copy that runs alone.
    auto running = std::make_unique<FolderLock>(lockFile());
    ASSERT_EQ(running->tryLock(), FolderLock::Result::Locked);
    start();
    EXPECT_EQ(program->outcome(), MainOutcome::AlreadyRunning);
    for (const QString& name : stale)
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("DATA/000/") + name))) << name.toStdString();
    program.reset();
    running.reset();

    // With the test's lock released, this start holds the lock itself and removes the stale files.
    start();
    ASSERT_EQ(program->outcome(), MainOutcome::Running);
    for (const QString& name : stale)
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("DATA/000/") + name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("DATA/000/") + name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(logIn().txtMain_Name->text(), QStringLiteral("Ann"));
}

// When LogIn.Set is a symbolic link, leftovers are looked for beside the target under the target's
// own name ("login.bin.Ab3xYz"). Files named after the link, whether beside the target or in
// DATA/000, and leftovers of other files are kept.
TEST_F(StartUp, ASaveOfALinkedLogInCutShortIsRemovedBesideTheLinksTarget)
{
    // LogIn.Set is a link to a file kept elsewhere: its saves write there.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("login.bin"));
    LogInSettings saved;
    saved.SavedAccountName = "Ann";
    saveLogIn(saved);
    // The saved file is moved away and a link to it is put in its place.
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("DATA/000/LogIn.Set")), target));
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("DATA/000/LogIn.Set"))));
    const QString left = target + QStringLiteral(".Ab3xYz");
    const QStringList kept = {elsewhere.filePath(QStringLiteral("LogIn.Set.Ab3xYz")),
                              elsewhere.filePath(QStringLiteral("other.bin.Ab3xYz")),
                              path(QStringLiteral("DATA/000/LogIn.Set.Ab3xYz"))};
    for (const QString& file : QStringList{left} + kept)
        writeFile(file, "x");

    start();
    ASSERT_EQ(program->outcome(), MainOutcome::Running);
    EXPECT_FALSE(QFileInfo::exists(left));
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("DATA/000/LogIn.Set"))).isSymLink());
    EXPECT_EQ(logIn().txtMain_Name->text(), QStringLiteral("Ann"));
}

// Each lock case puts a leftover at the lock's path. startsOverIt says whether the client must
// take it over or stop as a running copy would.
TEST_F(StartUp, ALockFileNobodyHoldsIsTakenOverAndARunningCopysIsNot)
{
    // Whatever a crash, a kill, a full disk or another user left at the
    // lock's name, the client starts unless a copy runs; a running copy's
    // lock, whoever runs it, stops the start with the message and is not
    // touched.
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.what);
        LockCaseInPlace inPlace(root.path(), lockFile(), c.leftover);
        // A case the environment cannot set up is reported in gtest's skip format and passed over,
        // so the other cases still run.
        if (!inPlace.skipped.empty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << inPlace.skipped << "\n";
            continue;
        }
        ASSERT_TRUE(inPlace.failure.empty()) << inPlace.failure;
        const FolderState before = folderState(root.path());
        messages.shown.clear();
        ends.clear();
        start();
        if (c.startsOverIt) {
            EXPECT_EQ(program->outcome(), MainOutcome::Running);
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_TRUE(logIn().isVisible());
            // After a takeover the lock is a regular file, not a symbolic link left from the case.
            EXPECT_TRUE(QFileInfo(lockFile()).isFile() && !QFileInfo(lockFile()).isSymLink());
        } else {
            EXPECT_EQ(program->outcome(), MainOutcome::AlreadyRunning);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Quilmar Online is already running");
            EXPECT_EQ(ends, std::vector<int>{1});
            // The refused copy is destroyed before the folder snapshot is compared.
            program.reset();
            EXPECT_EQ(folderState(root.path()), before);
        }
        // The program, the leftover's holder and the lock file are all cleared, so the next case
        // starts on an empty lock path.
        program.reset();
        inPlace.holder.reset();
        ASSERT_TRUE(QFile::remove(lockFile()));
    }
}

// Each obstacle case starts two copies. Where a lock can be had, the first runs and the second is
// refused. Where it cannot, both end with NoLock, and each of the two boxes names the problem and
// the lock's native path.
TEST_F(StartUp, WhereNoLockCanBeHadTwoCopiesNeverRunAndTheMessageSaysWhy)
{
    // The client saves its log-in beside the lock: a copy that cannot lock
    // there ends with a box that names what is in the way (never "already
    // running"); a hard link at the lock's name is replaced, its other name
    // never written, and only one copy runs.
    for (const ObstacleCase& c : obstacleCases()) {
        SCOPED_TRACE(c.what);
        ObstacleInPlace obstacle(lockFile(), c.obstacle);
        if (!obstacle.skipped.empty()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": " << obstacle.skipped << "\n";
            continue;
        }
        ASSERT_TRUE(obstacle.failure.empty()) << obstacle.failure;
        const FolderState before = folderState(root.path());
        messages.shown.clear();
        ends.clear();
        start();
        auto first = std::move(program);
        start();
        EXPECT_EQ(first->outcome(), c.starts ? MainOutcome::Running : MainOutcome::NoLock);
        EXPECT_EQ(program->outcome(), c.starts ? MainOutcome::AlreadyRunning : MainOutcome::NoLock)
            << "never two copies";
        if (c.starts) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Quilmar Online is already running");
            // lstat does not follow links. A regular file with a link count of 1 shows the client
            // made its own lock file rather than writing through another name.
            struct stat held {
            };
            ASSERT_EQ(::lstat(QFile::encodeName(lockFile()).constData(), &held), 0);
            EXPECT_TRUE(S_ISREG(held.st_mode) && held.st_nlink == 1) << "a lock file of its own";
        } else {
            ASSERT_EQ(messages.shown.size(), 2u);
            for (const auto& shown : messages.shown) {
                EXPECT_EQ(shown.title, "Error");
                EXPECT_NE(shown.text.find(c.problem), std::string::npos) << shown.text;
                EXPECT_NE(shown.text.find(QDir::toNativeSeparators(lockFile()).toStdString()), std::string::npos)
                    << shown.text;
                EXPECT_EQ(shown.text.find("already running"), std::string::npos) << shown.text;
            }
            EXPECT_EQ(ends, (std::vector<int>{1, 1}));
            EXPECT_EQ(first->logInWindow(), nullptr) << "no window";
            first.reset();
            program.reset();
            EXPECT_EQ(folderState(root.path()), before) << "nothing saved";
        }
        // When the obstacle has a victim file, its bytes must stay VictimBytes while the first
        // copy runs and after that copy ends normally.
        if (!obstacle.victim.isEmpty()) {
            EXPECT_EQ(fileBytes(obstacle.victim), QByteArray(ObstacleInPlace::VictimBytes));
            first.reset(); // the ordinary end
            EXPECT_EQ(fileBytes(obstacle.victim), QByteArray(ObstacleInPlace::VictimBytes));
        }
        program.reset();
        first.reset();
    }
}

// Each case writes the settings file and checks the host, port and update server used. A note is
// expected on the status line, together with exactly one log warning naming the file, only when a
// value is refused or missing.
TEST_F(StartUp, TheSettingsFileIsReadAsAnOperatorWritesItAndWhatItCannotGiveIsSaid)
{
    // What an operator writes in any editor reaches the connection; a value
    // the client cannot use is named, with the file and what is used in its
    // place, in the log and on the log-in panel's status line, before any
    // name and password are sent.
    const QByteArray update = "UpdateServer=" + updateServer + "\n";
    // Each notes line is "; ", 100 letters and a newline, 103 bytes in all. 700 of them make
    // 72,100 bytes, past 65,536, before [Server] appears.
    const QByteArray notes = QByteArray("; ") + QByteArray(100, 'n') + "\n";
    struct Case {
        const char* what;
        QByteArray file;
        const char* host;
        quint16 port;
        const char* downloadPage; // nullptr: the fixture's page is not in this file
        const char* note;         // what the status line begins with; nullptr: nothing of the file
    };
    const std::vector<Case> cases = {
        {"a byte-order mark, LF", "\xEF\xBB\xBF[Server]\nGameServerHost=10.1.2.3\nGameServerPort=30201\n" + update,
         "10.1.2.3", 30201, nullptr, nullptr},
        {"a byte-order mark, CRLF",
         "\xEF\xBB\xBF[Server]\r\nGameServerHost=10.1.2.3\r\nGameServerPort=30201\r\n" + update, "10.1.2.3", 30201,
         nullptr, nullptr},
        {"comments after host, port and update server",
         "[Server]\nGameServerHost=127.0.0.1 ; test server\nGameServerPort=30201\t; was 2000\nUpdateServer=" +
             updateServer + " # the new one\n",
         "127.0.0.1", 30201, nullptr, nullptr},
        {"quoted values keep ';' inside",
         "[Server]\nGameServerHost=\"10.1.2.3\" ; quoted\nGameServerPort=\"30201\"\n" + update +
             "[Links]\nDownloadPage=\"https://x.test/a;b\" ; the page\n",
         "10.1.2.3", 30201, "https://x.test/a;b", nullptr},
        {"a port out of range", "[Server]\nGameServerHost=10.1.2.3\nGameServerPort=70000\n" + update, "10.1.2.3", 1965,
         nullptr, "Quilmar-Online.ini: GameServerPort \"70000\" refused, using 1965."},
        {"junk after the port", "[Server]\nGameServerHost=10.1.2.3\nGameServerPort=30201x\n" + update, "10.1.2.3", 1965,
         nullptr, "Quilmar-Online.ini: GameServerPort \"30201x\" refused, using 1965."},
        {"a comment without a blank before it",
         "[Server]\nGameServerHost=127.0.0.1;test\nGameServerPort=30201\n" + update, "game.quilmar.example.org", 30201,
         nullptr,
         "Quilmar-Online.ini: GameServerHost \"127.0.0.1;test\" refused, using "
         "game.quilmar.example.org."},
        {"[Server] twice",
         "[Server]\nGameServerHost=10.1.2.3\n[Links]\nDownloadPage=https://x.test/\n[Server]\nGameServerPort=30201\n" +
             update,
         "10.1.2.3", 30201, "https://x.test/", nullptr},
        {"[Server] after 64 KiB of notes",
         notes.repeated(700) + "[Server]\nGameServerHost=10.1.2.3\nGameServerPort=30201\n" + update, "10.1.2.3", 30201,
         nullptr, nullptr},
        {"no game server", "[Server]\n" + update, "game.quilmar.example.org", 1965, nullptr,
         "Quilmar-Online.ini: no GameServerHost, using game.quilmar.example.org; no GameServerPort, using 1965."},
    };
    // Static because the handler is a capture-less lambda converted to a plain QtMessageHandler
    // function pointer. Only a static or global can be reached from inside it.
    static QStringList warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    // Restores the previous message handler on every exit, including an early ASSERT return.
    const auto restore = qScopeGuard([&] { qInstallMessageHandler(previous); });
    // Warnings are filtered by the file's native path, so only messages about this settings file
    // are counted.
    const QString file = QDir::toNativeSeparators(path(QStringLiteral("Quilmar-Online.ini")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(QStringLiteral("Quilmar-Online.ini"), c.file);
        warnings.clear();
        start();
        ASSERT_EQ(program->outcome(), MainOutcome::Running);
        const OnlineSettings& used = program->settings();
        EXPECT_EQ(used.GameServerHost.toStdString(), c.host);
        EXPECT_EQ(used.GameServerPort, c.port);
        EXPECT_EQ(used.UpdateServer.toUtf8(), updateServer);
        if (c.downloadPage) {
            EXPECT_EQ(used.DownloadPage.toStdString(), c.downloadPage);
        }
        // The TCP port's remote address must equal the settings used, since that is where a log-in
        // is sent.
        EXPECT_EQ(program->port().remoteHost(), used.GameServerHost) << "where a log-in goes";
        EXPECT_EQ(program->port().remotePort(), used.GameServerPort);
        const QString status = logIn().lblUpdate_Note->text();
        const QStringList said = warnings.filter(file);
        // With a note, the status line must show it and the single log warning must name the game
        // server actually used. " refused (" must appear in the log exactly when the note says "
        // refused,".
        if (c.note) {
            EXPECT_TRUE(logIn().lblUpdate_Note->isVisible());
            EXPECT_TRUE(status.startsWith(QString::fromLatin1(c.note))) << status.toStdString();
            ASSERT_EQ(said.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(said[0].contains(QStringLiteral("Game server %1:%2").arg(c.host).arg(c.port)))
                << said[0].toStdString();
            EXPECT_EQ(said[0].contains(QStringLiteral(" refused (")),
                      QString::fromLatin1(c.note).contains(QStringLiteral(" refused,")))
                << "why a value was refused, in the log";
        } else {
            EXPECT_FALSE(logIn().lblUpdate_Note->text().contains(QStringLiteral("Quilmar-Online.ini")))
                << logIn().lblUpdate_Note->text().toStdString();
            EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
        }
        // Destroyed before the next case so the lock is free when it starts.
        program.reset();
    }
}

// A lock left by a copy that has died must not count as a running copy.
TEST_F(StartUp, ALockLeftByACrashedCopyDoesNotBlock)
{
    ASSERT_TRUE(leaveLockOfDeadCopy(lockFile()));
    start();
    EXPECT_EQ(program->outcome(), MainOutcome::Running);
    EXPECT_TRUE(messages.shown.empty());
}

// PAN0006 and PAN1000 are each broken five ways. Every way must end with MissingFile and one box
// naming the file's native path. Nothing else may be visible, no connection attempted and no
// update check made, and every window made must be gone after the reset.
TEST_F(StartUp, AMissingOrDamagedPanelOrFramePictureEndsWithAClearMessage)
{
    // Panels are decoded when they first show and the main window is made
    // when the lobby first needs it, so their files are checked at start, a
    // damaged one as surely as a missing one: the message stands alone,
    // before the log-in window shows and before anything connects.
    saveLogIn(LogInSettings{"Ann", "pw", 1, 0, 1});
    // The fake port counts connection attempts, so the test can show that start-up never tried to
    // connect.
    fixtures::FakeTcpPort fake;
    port = &fake;
    for (const char* picture : {"PAN0006", "PAN1000"}) {
        const QString file = QStringLiteral("DATA/000/") + QLatin1String(picture);
        const QByteArray whole = readFile(file);
        ASSERT_FALSE(whole.isEmpty()) << picture;
        struct Case {
            const char* what;
            std::optional<QByteArray> bytes; // none: the file is removed
            bool fifo = false;               // a FIFO in its place, which a plain open waits on
        };
        const std::vector<Case> cases = {
            {"missing", std::nullopt},
            {"empty", QByteArray()},
            {"cut short", whole.left(whole.size() / 2)},
            {"not a picture", QByteArray("P6 junk junk junk\n")},
            {"a FIFO", std::nullopt, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(picture) + " " + c.what);
            QFile::remove(path(file));
            if (c.bytes)
                writeFile(file, *c.bytes);
            if (c.fifo) {
                // A FIFO in the picture's place. The case passes only if start-up reports it
                // without blocking on the open.
                ASSERT_EQ(::mkfifo(QFile::encodeName(path(file)).constData(), 0600), 0);
            }
            messages.shown.clear();
            ends.clear();
            // The count of top-level widgets before the start, compared after the reset to show
            // the program left none behind.
            const int windowsBefore = int(QApplication::topLevelWidgets().size());
            start();
            EXPECT_EQ(program->outcome(), MainOutcome::MissingFile);
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].title, "Error");
            EXPECT_NE(messages.shown[0].text.find(QDir::toNativeSeparators(path(file)).toStdString()),
                      std::string::npos)
                << messages.shown[0].text;
            EXPECT_EQ(ends, std::vector<int>{1});
            EXPECT_FALSE(program->logInWindow() && program->logInWindow()->isVisible());
            EXPECT_EQ(program->mainHost(), nullptr);
            for (const QWidget* window : QApplication::topLevelWidgets())
                EXPECT_FALSE(window->isVisible()) << "nothing shows beside the message";
            EXPECT_EQ(fake.attempts, 0) << "no connection";
            EXPECT_EQ(program->updateCheck(), nullptr) << "no update check";
            program.reset();
            EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windowsBefore);
        }
        QFile::remove(path(file));
        writeFile(file, whole);
    }
}

// Panels load their pictures lazily, so each panel is shown once. Its picture must then match its
// own file, and each button must match the art named by its objectName.
TEST_F(StartUp, EachPanelShowsItsPictureAndItsButtonsTheirsWhenItFirstShows)
{
    start();
    ASSERT_EQ(program->outcome(), MainOutcome::Running);
    for (int n = 0; n < LogInPanelCount; ++n) {
        logIn().showPanel(n);
        // The number is padded to four digits with zeros, so panel 3 reads DATA/000/PAN0003.
        const QString file = path(QStringLiteral("DATA/000/PAN%1").arg(n, 4, 10, QLatin1Char('0')));
        // Both images are converted to RGB32 so only their pixels are compared, not their storage
        // formats.
        EXPECT_EQ(logIn().picLogIn[n]->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  loadPicture(file).convertToFormat(QImage::Format_RGB32))
            << n;
        const auto buttons = logIn().picLogIn[n]->findChildren<PictureButton*>();
        for (const PictureButton* button : buttons)
            EXPECT_EQ(button->pixmap().toImage(), program->art().picture(button->objectName()).toImage())
                << n << " " << button->objectName().toStdString();
    }
    for (const QLabel* segment : logIn().imgBar_Green)
        EXPECT_FALSE(segment->pixmap().isNull());
}

// Checks only the layout constants. The caption's width plus the one-pixel shadow must fit its
// rectangle, it must start right of the box, and it must end at least 8 pixels inside the window's
// right edge.
TEST(LogInPanelLook, TheRetainCaptionFitsBesideItsBoxInsideThePanel)
{
    // The caption and its shadow a pixel to the right, whole, and clear of
    // the panel's trim.
    const QFontMetricsF metrics(drawnFont(login_layout::RetainCaptionPixels, false));
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Remember my password")) + 1,
              login_layout::RetainCaption.width());
    EXPECT_GT(login_layout::RetainCaption.left(), login_layout::RetainBox.right());
    EXPECT_LE(login_layout::RetainCaption.right(), login_layout::WindowSize.width() - 8);
}

// Without DATA/001/LYD the start ends with MissingFile and a box naming LYD.
TEST_F(StartUp, AMissingLayoutFileEndsWithAClearMessage)
{
    QFile::remove(path(QStringLiteral("DATA/001/LYD")));
    start();
    EXPECT_EQ(program->outcome(), MainOutcome::MissingFile);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("LYD"), std::string::npos) << messages.shown[0].text;
}

// The cases separate the two failures. A short but readable layouts file loads, so its sum is
// wrong (error #232). An empty layouts file, a names file 12 bytes short, no names file and either
// file as a FIFO count as missing.
TEST_F(StartUp, ADamagedLayoutOrLevelNameFileEndsWithItsMessage)
{
    struct Case {
        const char* what;
        QString file;
        QByteArray bytes; // empty with `remove`: the file is gone
        bool remove;
        MainOutcome outcome;
        std::string message; // found in the box's text
        bool fifo = false;   // a FIFO in the file's place: read as a missing file, never waited on
    };
    const std::vector<Case> cases = {
        {"short layouts", QStringLiteral("DATA/001/LYD"), layoutFixture.left(3000), false, MainOutcome::LayoutSumWrong,
         "Initialization Error #232"},
        {"empty layouts", QStringLiteral("DATA/001/LYD"), {}, false, MainOutcome::MissingFile, "LYD"},
        {"short names", QStringLiteral("DATA/001/LYN"), QByteArray(LevelNameFileBytes - 12, ' '), false,
         MainOutcome::MissingFile, "LYN"},
        {"no names", QStringLiteral("DATA/001/LYN"), {}, true, MainOutcome::MissingFile, "LYN"},
        {"a FIFO for layouts", QStringLiteral("DATA/001/LYD"), {}, true, MainOutcome::MissingFile, "LYD", true},
        {"a FIFO for names", QStringLiteral("DATA/001/LYN"), {}, true, MainOutcome::MissingFile, "LYN", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The good bytes are kept and rewritten after the case. The file is removed first because
        // a FIFO case leaves a FIFO at that path.
        const QByteArray before = readFile(c.file);
        if (c.remove)
            QFile::remove(path(c.file));
        else
            writeFile(c.file, c.bytes);
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path(c.file)).constData(), 0600), 0);
        }
        messages.shown.clear();
        ends.clear();
        start();
        EXPECT_EQ(program->outcome(), c.outcome);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].title, "Error");
        EXPECT_NE(messages.shown[0].text.find(c.message), std::string::npos) << messages.shown[0].text;
        EXPECT_EQ(ends, std::vector<int>{1});
        program.reset();
        QFile::remove(path(c.file));
        writeFile(c.file, before);
    }
}

// layoutByte counts from 1. Byte 1 is fixture byte 0, byte 4096 is the last of the 4096, and 4097
// lies past the end and reads as 0.
TEST_F(StartUp, TheLayoutsAreKeptForTheRoomGame)
{
    start();
    ASSERT_EQ(program->outcome(), MainOutcome::Running);
    const RoomLayouts& layouts = program->roomBoard().Layouts;
    EXPECT_EQ(layouts.layoutByte(1), static_cast<std::uint8_t>(layoutFixture[0]));
    EXPECT_EQ(layouts.layoutByte(4096), static_cast<std::uint8_t>(layoutFixture[4095]));
    EXPECT_EQ(layouts.layoutByte(4097), 0);
}

// The box shows after the log-in window has appeared.
class VisibilityAtMessage final : public MessageBoxes
{
  public:
    // Records the text and whether the log-in window was visible at that moment. It reaches the
    // program through the test's own unique_ptr, which Main runs from before start() could return.
    void show(const std::string& text, const std::string&) override
    {
        shown.push_back(text);
        logInVisible = program && *program && (*program)->logInWindow() && (*program)->logInWindow()->isVisible();
    }
    // Points at the test's `program`, so the box sees the program while it is still inside Main.
    std::unique_ptr<ClientProgram>* program = nullptr;
    std::vector<std::string> shown;
    bool logInVisible = false;
};

// Fixture byte 1000 is (1000*37+11)%251 = 114, and adding 1 gives 115 with no wrap. The sum is off
// by exactly 1, which must give error #232 only after the log-in window has shown.
TEST_F(StartUp, ALayoutFileWithOneChangedByteEndsWithError232AfterTheLogInWindowAppeared)
{
    QByteArray changed = layoutFixture;
    changed[1000] = static_cast<char>(changed[1000] + 1);
    writeFile(QStringLiteral("DATA/001/LYD"), changed);
    VisibilityAtMessage boxes;
    boxes.program = &program;
    ClientPorts p = ports();
    p.messages = &boxes;
    // Built by hand, not through start(), so the recording box above replaces the fixture's
    // message port.
    program = std::make_unique<ClientProgram>(ProgramFolder(root.path()), p);
    EXPECT_FALSE(program->Main());
    EXPECT_EQ(program->outcome(), MainOutcome::LayoutSumWrong);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "Initialization Error #232");
    EXPECT_TRUE(boxes.logInVisible);
    EXPECT_EQ(ends, std::vector<int>{1});
}

TEST_F(StartUp, TheShippedLayoutSumIsTheDefault)
{
    // Without a fixture's sum the program expects the generated file's sum,
    // which the fixture does not have.
    ClientPorts p = ports();
    // With no expected sum given, the program checks the sum of the shipped layout file, which the
    // fixture's 4096 bytes do not match.
    p.expectedLayoutSum.reset();
    program = std::make_unique<ClientProgram>(ProgramFolder(root.path()), p);
    EXPECT_FALSE(program->Main());
    EXPECT_EQ(program->outcome(), MainOutcome::LayoutSumWrong);
}

} // namespace
