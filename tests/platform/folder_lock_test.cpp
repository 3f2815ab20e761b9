// The single-copy lock of both programs against whatever stands at its
// name: damaged files that nobody holds are taken over, a running copy's
// lock is never taken nor touched, and two copies starting together never
// both win.
#include "platform/folder_lock.h"
#include "tests/support/file_bytes.h"
#include "tests/support/folder_safety.h"
#include "tests/support/lock_cases.h"
#include "tests/support/special_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quilmar;
using namespace quilmar::test;
using Result = FolderLock::Result;

namespace
{

// The lock files of the two programs, in their places in a program folder.
const QStringList& lockFiles()
{
    static const QStringList files = {QStringLiteral("Quilmar.lock"), QStringLiteral("DATA/000/Quilmar-Online.lock")};
    return files;
}

class FolderLockTest : public testing::Test
{
  protected:
    // What a holder writes into its lock file: its process number and folder.
    static QByteArray holderText(const QString& path)
    {
        return QByteArray::number(::getpid()) + '\n' + QFile::encodeName(QFileInfo(path).absolutePath()) + '\n';
    }

    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("DATA/000")));
    }
    QString at(const QString& relative) const { return root.filePath(relative); }

    // The name holds a lock file now: a plain file, readable by everyone.
    static void expectALockFile(const QString& path)
    {
        struct stat info {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
        EXPECT_TRUE(S_ISREG(info.st_mode)) << "a plain file in place of what stood there";
        EXPECT_EQ(info.st_mode & 07777, 0644u);
    }

    QTemporaryDir root;
};

TEST_F(FolderLockTest, WhatNobodyHoldsIsTakenOverAndARunningCopysLockIsLeftAlone)
{
    for (const QString& name : lockFiles())
        for (const LockCase& c : lockCases()) {
            SCOPED_TRACE(name.toStdString() + ": " + c.what);
            const QString path = at(name);
            LockCaseInPlace inPlace(root.path(), path, c.leftover);
            if (!inPlace.skipped.empty()) {
                std::cout << "[ SKIPPED  ] " << name.toStdString() << ": " << c.what << ": " << inPlace.skipped << "\n";
                continue;
            }
            ASSERT_TRUE(inPlace.failure.empty()) << inPlace.failure;
            const FolderState before = folderState(root.path());

            auto lock = std::make_unique<FolderLock>(path);
            const Result result = lock->tryLock();
            EXPECT_EQ(result, c.startsOverIt ? Result::Locked : Result::HeldByOther);
            if (c.startsOverIt) {
                expectALockFile(path);
                EXPECT_EQ(fileBytes(path), holderText(path)) << "the holder, for people";
                EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".gone"))) << "a link is never followed";
            } else {
                EXPECT_EQ(folderState(root.path()), before) << "the running copy's file is not touched";
                // Once the holder ends, the folder is free.
                inPlace.holder->release();
                EXPECT_EQ(lock->tryLock(), Result::Locked);
            }
            // Let go: the file stays for the next copy, without a holder.
            lock.reset();
            EXPECT_TRUE(QFileInfo(path).isFile());
            EXPECT_TRUE(fileBytes(path).isEmpty());
            EXPECT_EQ(FolderLock(path).tryLock(), Result::Locked);
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("DATA/000")));
        }
}

TEST_F(FolderLockTest, OtherThingsInTheWayAreReplacedWithoutBeingOpenedOrFollowed)
{
    const QString elsewhere = at(QStringLiteral("elsewhere.txt"));
    putFileBytes(elsewhere, "someone's file");
    const QString fifoElsewhere = at(QStringLiteral("fifo-elsewhere"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoElsewhere).constData(), 0600), 0);
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
    };
    const std::vector<Case> cases = {
        {"a socket", [](const QString& p) { return makeSocketFile(p); }},
        {"a link to a file elsewhere", [&](const QString& p) { return QFile::link(elsewhere, p); }},
        {"a link to a FIFO", [&](const QString& p) { return QFile::link(fifoElsewhere, p); }},
        {"a link to a device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
    };
    for (const QString& name : lockFiles())
        for (const Case& c : cases) {
            SCOPED_TRACE(name.toStdString() + ": " + c.what);
            const QString path = at(name);
            ASSERT_TRUE(c.make(path));
            FolderLock lock(path);
            EXPECT_EQ(lock.tryLock(), Result::Locked);
            expectALockFile(path);
            EXPECT_EQ(fileBytes(elsewhere), QByteArray("someone's file"));
            EXPECT_TRUE(QFileInfo(fifoElsewhere).exists());
            ASSERT_TRUE(QFile::remove(path));
        }
}

TEST_F(FolderLockTest, AFolderWithSomethingInItIsNeitherEmptiedNorTakenForALock)
{
    // The folder can be changed, so a copy could save there: no lock is
    // no start, and the copy is told what is in the way.
    const QString path = at(QStringLiteral("Quilmar.lock"));
    ASSERT_TRUE(QDir().mkpath(path));
    putFileBytes(path + QStringLiteral("/kept"), "kept");
    FolderLock lock(path);
    EXPECT_EQ(lock.tryLock(), Result::Blocked);
    EXPECT_EQ(lock.problem(), QStringLiteral("a folder with files in it stands at its name"));
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(fileBytes(path + QStringLiteral("/kept")), QByteArray("kept"));

    // Nor does a folder that is not there get a lock file.
    const QString nowhere = at(QStringLiteral("no-such-folder/Quilmar.lock"));
    EXPECT_EQ(FolderLock(nowhere).tryLock(), Result::Unavailable);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(nowhere).absolutePath()));
}

TEST_F(FolderLockTest, CopiesStartingTogetherNeverBothWin)
{
    // Each round lets several copies loose on one name at the same moment;
    // what stands there must be replaced by one of them, once.
    constexpr int Rounds = 4;
    constexpr int Copies = 6;
    const std::vector<LockLeftover> leftovers = {LockLeftover::Fifo, LockLeftover::Folder, LockLeftover::DanglingLink,
                                                 LockLeftover::EmptyFile};
    const QString path = at(QStringLiteral("DATA/000/Quilmar-Online.lock"));
    for (int round = 0; round < Rounds; ++round)
        for (LockLeftover leftover : leftovers) {
            SCOPED_TRACE("round " + std::to_string(round) + ", leftover " + std::to_string(int(leftover)));
            QFile::remove(path);
            LockCaseInPlace inPlace(root.path(), path, leftover);
            ASSERT_TRUE(inPlace.failure.empty()) << inPlace.failure;
            int gate[2];
            ASSERT_EQ(::pipe(gate), 0);
            std::vector<std::unique_ptr<LockingChild>> copies;
            LockingChild::Setup setup;
            setup.gate = gate[0];
            for (int i = 0; i < Copies; ++i)
                copies.push_back(std::make_unique<LockingChild>(path, setup));
            ::close(gate[0]);
            ::close(gate[1]); // all of them go
            int locked = 0, held = 0;
            for (auto& copy : copies) {
                const std::optional<Result> result = copy->result();
                ASSERT_TRUE(result.has_value());
                locked += *result == Result::Locked;
                held += *result == Result::HeldByOther;
            }
            EXPECT_EQ(locked, 1);
            EXPECT_EQ(held, Copies - 1);
        }
}

TEST_F(FolderLockTest, ACopyReplacesADamagedFileOnlyInItsTurnAtTheFolder)
{
    // The folder's turn is held (by this test, in the place of another copy
    // replacing the damaged file, or of any program that locks the folder):
    // the copy leaves the name alone. Without the turn two such copies could
    // each remove what the other put there and both win. A turn kept while
    // the name still holds what no copy replaced is no copy at work: the
    // copy names the process that keeps it and never claims another copy.
    for (const QString& name : lockFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QString path = at(name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const int folder =
            ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        FolderLock copy(path);
        EXPECT_EQ(copy.tryLock(), Result::Blocked);
        EXPECT_TRUE(copy.problem().startsWith(QStringLiteral("the folder is locked by process %1").arg(::getpid())))
            << copy.problem().toStdString();
        struct stat info {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "not removed outside its turn";

        ::close(folder); // the other copy is done
        EXPECT_EQ(copy.tryLock(), Result::Locked);
        expectALockFile(path);
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST_F(FolderLockTest, AFileWithASecondNameIsNeverWrittenThroughNorHeld)
{
    // A hard link at the lock's name: its other name is someone's file, or
    // the lock of a program folder copied with "cp -al". It is replaced like
    // anything else that cannot be locked at its name; the other name keeps
    // its bytes, through the run and the ordinary end.
    for (const QString& name : lockFiles()) {
        SCOPED_TRACE(name.toStdString());
        const QString path = at(name);
        const QString victim = at(QStringLiteral("victim.txt"));
        putFileBytes(victim, "someone's notes\n");
        ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()), 0);
        {
            FolderLock lock(path);
            EXPECT_EQ(lock.tryLock(), Result::Locked);
            expectALockFile(path);
            struct stat lockFile {
            };
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &lockFile), 0);
            EXPECT_EQ(lockFile.st_nlink, 1u) << "a file of its own";
            EXPECT_EQ(fileBytes(victim), QByteArray("someone's notes\n"));
        }
        EXPECT_EQ(fileBytes(victim), QByteArray("someone's notes\n")) << "nor cut on the way out";
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::remove(victim));
    }
}

TEST_F(FolderLockTest, FoldersCopiedWithHardLinksLockOnTheirOwn)
{
    // "cp -al" gives the copy's lock file the first folder's file. Whether
    // or not a copy ran in the first folder when it was made, each folder
    // has its own copy; only a copy of the very folder counts as running.
    struct Case {
        const char* what;
        bool firstRunsWhileCopied;
    };
    for (const Case& c : {Case{"copied while nothing ran", false}, Case{"copied while a copy ran", true}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir parent;
        const QString first = parent.filePath(QStringLiteral("first"));
        const QString second = parent.filePath(QStringLiteral("second"));
        ASSERT_TRUE(QDir().mkpath(first));
        const QString firstLock = first + QStringLiteral("/Quilmar.lock");
        const QString secondLock = second + QStringLiteral("/Quilmar.lock");
        std::optional<LockingChild> running;
        if (c.firstRunsWhileCopied) {
            running.emplace(firstLock);
            ASSERT_TRUE(running->holdsTheLock());
        } else {
            ASSERT_EQ(FolderLock(firstLock).tryLock(), Result::Locked); // a run that ended
        }
        ASSERT_TRUE(QDir().mkpath(second));
        ASSERT_EQ(::link(QFile::encodeName(firstLock).constData(), QFile::encodeName(secondLock).constData()), 0);
        const QByteArray firstBytes = fileBytes(firstLock);

        LockingChild inSecond(secondLock);
        EXPECT_EQ(inSecond.result(), Result::Locked) << "the second folder runs on its own";
        LockingChild againInFirst(firstLock);
        EXPECT_EQ(againInFirst.result(), c.firstRunsWhileCopied ? Result::HeldByOther : Result::Locked);
        LockingChild againInSecond(secondLock);
        EXPECT_EQ(againInSecond.result(), Result::HeldByOther) << "but only once";
        if (c.firstRunsWhileCopied) {
            EXPECT_EQ(fileBytes(firstLock), firstBytes) << "the first copy's file is not written through";
        }
    }
}

// Another user's copy; the tests run it as "nobody" and need the superuser.
class FolderLockOfAnotherUser : public FolderLockTest
{
  protected:
    void SetUp() override
    {
        FolderLockTest::SetUp();
        other = otherUser();
        if (!other)
            GTEST_SKIP() << NotRootReason;
        if (!otherUsersCanReach(root.path()))
            GTEST_SKIP() << UnreachableReason;
    }
    // What a copy run by the other user gets.
    std::optional<Result> triedByOther(const QString& path)
    {
        LockingChild::Setup setup;
        setup.user = other;
        LockingChild copy(path, setup);
        return copy.result();
    }
    std::optional<OtherUser> other;
};

TEST_F(FolderLockOfAnotherUser, OnceTheFirstUsersCopyIsGoneTheOtherStarts)
{
    // The first user keeps everything to itself, yet its lock file is one
    // the other can open and lock; the other need not be able to change
    // the folder for that.
    struct Case {
        const char* what;
        bool folderWritable; // by the other user
        bool firstCopyKilled;
        std::optional<Result> expected;
    };
    const std::vector<Case> cases = {
        {"killed, a folder the other may only read", false, true, Result::Locked},
        {"killed, a folder the other may change", true, true, Result::Locked},
        {"still running", true, false, Result::HeldByOther},
        {"still running, a folder the other may only read", false, false, Result::HeldByOther},
    };
    for (const QString& name : lockFiles())
        for (const Case& c : cases) {
            SCOPED_TRACE(name.toStdString() + ": " + c.what);
            const QString path = at(name);
            ASSERT_TRUE(letOtherUsersIn(root.path(), QFileInfo(path).absolutePath(), c.folderWritable));
            LockingChild::Setup firstUser;
            firstUser.umask = 077;
            LockingChild first(path, firstUser);
            ASSERT_TRUE(first.holdsTheLock());
            EXPECT_EQ(int(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther)),
                      int(QFile::ReadOther))
                << "a lock file everyone may read, whatever its maker's umask";
            if (c.firstCopyKilled)
                first.kill();
            EXPECT_EQ(triedByOther(path), c.expected);
            first.release();
            ASSERT_TRUE(QFile::remove(path));
        }
}

TEST_F(FolderLockOfAnotherUser, AFileTheOtherCannotOpenIsTakenOverOnlyWhenNobodyHoldsIt)
{
    // A lock file of the first user that the other may not even read (an
    // older program made it so): whether a copy holds it is asked of the
    // system's lock table.
    // In a sticky folder (1777, as /tmp) the other may add files but not
    // remove the first user's: no lock can be had where files can be
    // saved, and the other copy must not run without one.
    struct Case {
        const char* what;
        bool folderWritable;
        bool firstHoldsIt;
        Result expected;
        bool sticky = false;
    };
    const std::vector<Case> cases = {
        {"nobody holds it, a folder the other may change", true, false, Result::Locked},
        {"a copy holds it", true, true, Result::HeldByOther},
        {"nobody holds it, a folder the other may only read", false, false, Result::Unavailable},
        {"nobody holds it, a sticky folder", true, false, Result::Blocked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = at(QStringLiteral("DATA/000/Quilmar-Online.lock"));
        ASSERT_TRUE(letOtherUsersIn(root.path(), QFileInfo(path).absolutePath(), c.folderWritable));
        if (c.sticky) {
            ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 01777), 0);
        }
        putFileBytes(path, "1234\n");
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        std::optional<LockingChild> first;
        if (c.firstHoldsIt) {
            first.emplace(path);
            ASSERT_TRUE(first->holdsTheLock());
        }
        EXPECT_EQ(triedByOther(path), c.expected);
        if (c.expected == Result::Locked)
            EXPECT_EQ(QFileInfo(path).ownerId(), other->uid) << "a new lock file in its place";
        else
            EXPECT_EQ(QFileInfo(path).ownerId(), 0u) << "the first user's file stays";
        first.reset();
        ASSERT_TRUE(QFile::remove(path));
    }
}

} // namespace
