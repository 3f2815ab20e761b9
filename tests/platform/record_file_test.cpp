/*
 * Checks the record file layer: RecordWriter and RecordReader pack and unpack little-endian
 * integers and fixed-width text, and free functions read, write, create and clean up record files.
 * The tests show writeRecordFile working through a temporary file beside the file it really
 * writes, so a failing FileWriter leaves the old bytes and no extra file. It can also keep the old
 * file's tail past an offset, follows links to files and replaces links to devices. Reads take
 * regular files only, up to a limit, and removeStaleTemporaryFiles deletes just the leftovers a
 * save of a listed record could have made. Several tests subclass FileWriter to fail or watch a
 * save at a chosen call.
 */
#include "platform/record_file.h"
#include "tests/support/failing_writer.h"
#include "tests/support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace quilmar;

TEST(RecordFile, WritesLittleEndianFieldsAndPaddedText)
{
    RecordWriter w;
    w.int16(-2);
    w.int32(0x01020304);
    w.byte(200);
    w.text("bob", 6);
    w.text("toolongname", 4);
    // -2 is fe ff, 0x01020304 is 04 03 02 01 and 200 is c8; "bob" in six bytes gets three spaces
    // in front, and an over-long text is cut to its width, "tool".
    EXPECT_EQ(w.data(), QByteArray::fromHex("feff04030201c8") + QByteArray("   bobtool"));
}

TEST(RecordFile, ReadsBackAndZerosPastTheEnd)
{
    RecordWriter w;
    w.int16(1234);
    w.int32(-70000);
    w.text("ann", 8);
    RecordReader r(w.data());
    EXPECT_EQ(r.int16(), 1234);
    EXPECT_EQ(r.int32(), -70000);
    // text drops the padding, giving "ann" from eight bytes.
    EXPECT_EQ(r.text(8), QByteArray("ann"));
    // True here because every read so far fitted inside the data.
    EXPECT_TRUE(r.complete());
    // Reads past the end give zero or empty results, and complete() is false from then on.
    EXPECT_EQ(r.int16(), 0);
    EXPECT_EQ(r.int32(), 0);
    EXPECT_EQ(r.byte(), 0);
    EXPECT_EQ(r.text(4), QByteArray());
    EXPECT_FALSE(r.complete());
}

TEST(RecordFile, TextTrimsNulsOfAZeroFilledFile)
{
    RecordReader r(QByteArray(12, '\0'));
    // Twelve NUL bytes, as a zero-filled file holds, read as empty text.
    EXPECT_EQ(r.text(12), QByteArray());
}

TEST(RecordFile, ReadIntoABufferTakesAtMostItsSizeAndLeavesTheRest)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LYD"));
    const struct {
        const char* what;
        qint64 fileBytes; // -1: no file
        qint64 bufferBytes;
        qint64 read;
    } cases[] = {{"no file", -1, 8, 0}, {"shorter file", 5, 8, 5}, {"longer file", 12, 8, 8}, {"empty", 0, 8, 0}};
    for (const auto& c : cases) {
        QFile::remove(path);
        if (c.fileBytes >= 0) {
            ASSERT_TRUE(writeRecordFile(path, QByteArray(c.fileBytes, 'f'))) << c.what;
        }
        QByteArray buffer(c.bufferBytes + 1, '-'); // a byte past the size that no read may touch
        EXPECT_EQ(readRecordFileInto(path, buffer.data(), c.bufferBytes), c.read) << c.what;
        // The first `read` bytes are the file's 'f's; every other byte, the extra one included,
        // keeps its '-'.
        EXPECT_EQ(buffer, QByteArray(c.read, 'f') + QByteArray(c.bufferBytes + 1 - c.read, '-')) << c.what;
    }
}

TEST(RecordFile, MissingFileReadsEmptyAndRewriteKeepsSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Won-Lost.dat"));
    // A missing file reads as empty, not as an error.
    EXPECT_TRUE(readRecordFile(path).isEmpty());
    EXPECT_TRUE(writeRecordFile(path, QByteArray(100, 'a')));
    // 60 bytes written over 100 leave exactly 60, so with the default arguments no old tail stays.
    EXPECT_TRUE(writeRecordFile(path, QByteArray(60, 'b')));
    EXPECT_EQ(readRecordFile(path), QByteArray(60, 'b'));
    // Nothing but the file itself is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Won-Lost.dat")});
}

TEST(RecordFile, FailedWriteLeavesTheOldCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/History.dat"));
    // The folder does not exist, so the write fails and creates nothing.
    EXPECT_FALSE(writeRecordFile(path, QByteArray(10, 'x')));
    EXPECT_FALSE(QFile::exists(path));
}

namespace
{

using test::fileBytes;
using test::putFileBytes;

// Lists every entry of the folder by name, hidden and system entries included, so a leftover of
// any kind shows up.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Byte i is (i * 31 + seed) mod 256, so different seeds give different contents and a misplaced
// byte shows; seed 1 starts 1, 32, 63.
QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed) & 0xff);
    return bytes;
}

} // namespace

TEST(RecordFileWrite, EveryFailureOfTheDiskLeavesTheOldFileExactlyAsItWas)
{
    // 12021 bytes: a 12000-byte fixed part and a 21-byte tail.
    const QByteArray old = pattern(12000, 1) + QByteArray("tail of an older file");
    // Each entry of test::diskFailures is a FileWriter that fails in its own way; every one must
    // leave the old file untouched.
    for (const test::DiskFailure& failure : test::diskFailures()) {
        SCOPED_TRACE(failure.what);
        // Tried both with no tail kept (-1) and with the old tail from offset 12000 copied after
        // the 129600 new bytes.
        for (const qint64 keepFrom : {qint64(-1), qint64(12000)}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Won-Lost.dat"));
            putFileBytes(path, old);
            const test::FailingWriter disk = failure.writer;
            EXPECT_FALSE(writeRecordFile(path, pattern(129600, 2), disk, keepFrom));
            EXPECT_EQ(fileBytes(path), old);
            EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Won-Lost.dat")}) << "no temporary file is left";
        }
    }
}

TEST(RecordFileWrite, ShortWritesThatGoOnWriteTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History.dat"));
    test::FailingWriter disk;
    disk.chunk = 1000; // every call writes at most 1000 bytes, as a pipe or a busy disk may
    const QByteArray data = pattern(9828, 3);
    // The write must keep calling until all 9828 bytes are out, which takes at least ten calls
    // here.
    ASSERT_TRUE(writeRecordFile(path, data, disk));
    EXPECT_EQ(fileBytes(path), data);
}

TEST(RecordFileWrite, AnOversizedOldFileKeepsItsTailByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Scores-A"));
    const QByteArray tail = pattern(3 * 1024 * 1024 + 17, 4); // many copy chunks and a part of one
    putFileBytes(path, pattern(100, 5) + tail);
    const QByteArray data = pattern(100, 6);
    // Offset 100 keeps every old byte from 100 on after the 100 new bytes.
    ASSERT_TRUE(writeRecordFile(path, data, FileWriter::system(), 100));
    EXPECT_EQ(fileBytes(path), data + tail);

    // A shorter old file has nothing past the fixed part to keep.
    putFileBytes(path, pattern(40, 7));
    // The old file has only 40 bytes, so nothing lies at or after offset 100.
    ASSERT_TRUE(writeRecordFile(path, data, FileWriter::system(), 100));
    EXPECT_EQ(fileBytes(path), data);
}

TEST(RecordFileWrite, ALinkToAFileIsFollowedAndALinkToADeviceIsReplaced)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("kept-elsewhere.dat"));
    const QString path = dir.filePath(QStringLiteral("Won-Lost.dat"));
    putFileBytes(real, "old");
    ASSERT_TRUE(QFile::link(real, path));
    // Writing through a link to a regular file changes the target and keeps the link.
    ASSERT_TRUE(writeRecordFile(path, "new"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(fileBytes(real), QByteArray("new"));

    const QString zero = dir.filePath(QStringLiteral("History.dat"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    // With keepFrom 0 the link to /dev/zero becomes a regular file holding only the new bytes;
    // nothing of the device is kept.
    ASSERT_TRUE(writeRecordFile(zero, "records", FileWriter::system(), 0));
    EXPECT_FALSE(QFileInfo(zero).isSymLink());
    EXPECT_EQ(fileBytes(zero), QByteArray("records"));
}

TEST(RecordFileWrite, AReadOnlyFileIsNotReplaced)
{
    // The superuser bypasses permission bits, so the test could not show a refusal.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings.dat"));
    putFileBytes(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    // With only owner read permission the save reports false and the old bytes stay.
    EXPECT_FALSE(writeRecordFile(path, "new"));
    EXPECT_EQ(fileBytes(path), QByteArray("old"));
}

TEST(RecordFileRead, OnlyRegularFilesAreReadAndOnlyUpToTheLimit)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // A FIFO with no writer; opening it for reading would block, so it has to be turned away by
    // its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(readRecordFile(fifo).isEmpty()) << "a FIFO without a writer does not block";

    const QString zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    EXPECT_TRUE(readRecordFile(zero).isEmpty()) << "a device is not read";
    EXPECT_TRUE(readRecordFile(dir.path()).isEmpty()) << "nor a folder";

    // A huge sparse file: only the asked-for part is read.
    const QString huge = dir.filePath(QStringLiteral("huge"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("head");
        // 8 GiB in size, almost all of it a hole that reads as zeros.
        ASSERT_TRUE(file.resize(qint64(8) * 1024 * 1024 * 1024));
    }
    // A limit of 6 gives "head" and two zero bytes from the hole.
    EXPECT_EQ(readRecordFile(huge, 6), QByteArray("head") + QByteArray(2, '\0'));
    // Without a limit the read stops at RecordReadLimit bytes.
    EXPECT_EQ(readRecordFile(huge).size(), RecordReadLimit);
}

TEST(RecordFileCreate, OnlyANameWithNothingThereIsCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings.dat"));
    EXPECT_TRUE(createEmptyRecordFile(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    putFileBytes(path, "kept");
    // An existing file is left alone and the call reports false.
    EXPECT_FALSE(createEmptyRecordFile(path));
    EXPECT_EQ(fileBytes(path), QByteArray("kept"));

    // A broken link is not followed to make its target.
    const QString link = dir.filePath(QStringLiteral("History.dat"));
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(target, link));
    // A link whose target is missing counts as something there, and its target is not created.
    EXPECT_FALSE(createEmptyRecordFile(link));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(RecordFileTemporaries, OnlyTheSavesOwnLeftoversAreRemoved)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("SCOR"));
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    // Each stale name is a listed record's name, a dot and six letters or digits.
    const char* const stale[] = {"Won-Lost.dat.aB3xYz", "Settings.dat.QWERTY", "SCOR/Scores-A.x1y2z3",
                                 "SCOR/Scores-12.ABCdef"};
    const char* const kept[] = {
        "Won-Lost.dat",        "Won-Lost.dat.backup",  // small letters only: could be the player's
        "Won-Lost.dat.aB3xY",  "Won-Lost.dat.aB3xYz1", // not six characters
        "Won-Lost.dat.aB-xYz", "Other.dat.aB3xYz",     // not our characters, not our file
        "Won-Lost.datXaB3xYz", "SCOR/Scores-B.x1y2z3", // no dot; a file not in the list
        "History.dat.Q1Q1Q1",                          // made a folder below
        "Settings.dat.LINK99",                         // made a link below
    };
    for (const char* name : stale)
        putFileBytes(at(name), "x");
    for (const char* name : kept)
        putFileBytes(at(name), "x");
    // These two names are first written as files, then swapped for a folder and a link; both must
    // survive although their names match.
    QFile::remove(at("History.dat.Q1Q1Q1"));
    QDir().mkdir(at("History.dat.Q1Q1Q1"));
    QFile::remove(at("Settings.dat.LINK99"));
    QFile::link(at("Won-Lost.dat"), at("Settings.dat.LINK99"));
    const QString fifo = at("History.dat.FIFO00");
    // A FIFO with a matching name, which must be left in place.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // Scores-12 is listed and Scores-B is not, so only listed records' leftovers go.
    const QStringList records{at("Won-Lost.dat"), at("History.dat"), at("Settings.dat"), at("SCOR/Scores-A"),
                              at("SCOR/Scores-12")};
    // The call returns how many it removed: the four stale files.
    EXPECT_EQ(removeStaleTemporaryFiles(records), 4);
    for (const char* name : stale)
        EXPECT_FALSE(QFileInfo::exists(at(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(QFileInfo(at(name)).exists() || QFileInfo(at(name)).isSymLink()) << name;
    EXPECT_TRUE(QFileInfo::exists(fifo));
}

TEST(RecordFileTemporaries, ASaveNamesItsTemporaryFileSoTheCleanUpKnowsIt)
{
    // A save cut short leaves its temporary file; catch it by failing the flush
    // after the bytes are written and looking before the file is removed.
    class Watching final : public FileWriter
    {
      public:
        QString folder;
        mutable QStringList seen;
        // Notes the folder's entries at the flush, when the save's temporary exists, then fails
        // with EIO so the save gives up.
        int sync(int) const override
        {
            seen = filesIn(folder);
            errno = EIO;
            return -1;
        }
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Won-Lost.dat"));
    Watching disk;
    disk.folder = dir.path();
    // Twenty rounds check the clean-up against more than one temporary name the save may choose.
    for (int round = 0; round < 20; ++round) {
        EXPECT_FALSE(writeRecordFile(path, "x", disk));
        // The record does not exist yet, so the one entry at the flush is the save's temporary.
        ASSERT_EQ(disk.seen.size(), 1);
        const QString temporary = dir.filePath(disk.seen.first());
        // The failed save removed its temporary; putting it back stands for a process killed
        // before that step.
        putFileBytes(temporary, "left by a kill");
        EXPECT_EQ(removeStaleTemporaryFiles({path}), 1) << disk.seen.first().toStdString();
    }
}

namespace
{

// A disk on which a save is cut short after its bytes are written (the
// flush fails), and which notes the files of the watched folders at that
// moment: what a kill at that point would leave behind.
class CutShort final : public FileWriter
{
  public:
    // The folders whose entries are noted at the flush.
    QStringList folders;
    mutable QStringList seen; // "folder/name" of every entry at the flush
    int sync(int) const override
    {
        // Cleared first so only the last flush is kept.
        seen.clear();
        for (const QString& folder : folders)
            for (const QString& name : filesIn(folder))
                seen << QDir(folder).filePath(name);
        // Fails the flush so the save stops once its bytes are written.
        errno = EIO;
        return -1;
    }
};

} // namespace

TEST(RecordFileTemporaries, TheCleanUpLooksWhereTheSaveWritesThroughAnyLink)
{
    // Each case builds the record differently and records what it is for the trace.
    struct Case {
        const char* what;
        // Makes `record` in the program folder `prog`, with `store` beside it.
        std::function<void(const QString& record, const QString& prog, const QString& store)> make;
    };
    const auto file = [](const QString& path) { putFileBytes(path, "old"); };
    const std::vector<Case> cases = {
        {"a plain file", [&](const QString& r, const QString&, const QString&) { file(r); }},
        {"a link to a file elsewhere",
         [&](const QString& r, const QString&, const QString& store) {
             file(store + QStringLiteral("/History.dat"));
             ASSERT_TRUE(QFile::link(store + QStringLiteral("/History.dat"), r));
         }},
        {"a relative link to a file of another name",
         [&](const QString& r, const QString&, const QString& store) {
             file(store + QStringLiteral("/real.bin"));
             ASSERT_EQ(::symlink("../store/real.bin", QFile::encodeName(r).constData()), 0);
         }},
        {"a chain of links",
         [&](const QString& r, const QString& prog, const QString& store) {
             file(store + QStringLiteral("/final.dat"));
             ASSERT_TRUE(QFile::link(store + QStringLiteral("/final.dat"), prog + QStringLiteral("/hop")));
             ASSERT_TRUE(QFile::link(prog + QStringLiteral("/hop"), r));
         }},
        {"a broken link",
         [&](const QString& r, const QString&, const QString& store) {
             ASSERT_TRUE(QFile::link(store + QStringLiteral("/missing"), r));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString prog = dir.filePath(QStringLiteral("prog"));
        const QString store = dir.filePath(QStringLiteral("store"));
        QDir().mkpath(prog);
        QDir().mkpath(store);
        const QString record = prog + QStringLiteral("/History.dat");
        // Builds this case's record in prog, with any target in store.
        c.make(record, prog, store);
        const auto everything = [&] {
            QStringList paths;
            for (const QString& folder : {prog, store})
                for (const QString& name : filesIn(folder))
                    paths << QDir(folder).filePath(name);
            paths.sort();
            return paths;
        };
        const QStringList before = everything();

        // A save cut short: its temporary file is where the kill leaves it.
        CutShort disk;
        disk.folders = {prog, store};
        // The save is cut short; its temporary is written beside whatever file the links lead to.
        ASSERT_FALSE(writeRecordFile(record, "new", disk));
        QStringList temporaries;
        // Entries present at the flush but not before are the save's own; there must be exactly
        // one.
        for (const QString& entry : disk.seen)
            if (!before.contains(entry))
                temporaries << entry;
        ASSERT_EQ(temporaries.size(), 1) << disk.seen.join(QLatin1Char(' ')).toStdString();
        const QString temporary = temporaries.first();
        putFileBytes(temporary, "left by a kill");
        // The same suffix after every name of the other folder, the link's
        // own name among them: no save of this record writes there.
        const QString suffix = temporary.mid(temporary.lastIndexOf(QLatin1Char('.')));
        // The folder that does not hold the temporary.
        const QString otherFolder = QFileInfo(temporary).absolutePath() == prog ? store : prog;
        // Matching names in the wrong folder, which the clean-up must leave.
        QStringList strangers{QDir(otherFolder).filePath(QStringLiteral("History.dat") + suffix)};
        for (const QString& name : filesIn(otherFolder))
            strangers << QDir(otherFolder).filePath(name + suffix);
        strangers.removeDuplicates();
        for (const QString& stranger : strangers)
            putFileBytes(stranger, "not ours");

        // Only the leftover is removed; the strangers with the same suffix stay.
        EXPECT_EQ(removeStaleTemporaryFiles({record}), 1);
        EXPECT_FALSE(QFileInfo::exists(temporary));
        // Afterwards the folders must hold exactly what they held before, plus the strangers.
        QStringList expected = before + strangers;
        expected.sort();
        EXPECT_EQ(everything().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString())
            << "nothing else changed";
    }
}

TEST(RecordFileTemporaries, ASaveThatStillRunsKeepsItsTemporaryFile)
{
    // Another copy's clean-up runs while this save writes: the file it is
    // writing stays, and the save completes.
    class CleaningMidway final : public FileWriter
    {
      public:
        QString record;
        // Stays -1 until the first write call runs the clean-up once, then holds its count.
        mutable int removed = -1;
        long write(int fd, const char* data, std::size_t size) const override
        {
            // Runs while the save's temporary exists and is being written.
            if (removed < 0)
                removed = removeStaleTemporaryFiles({record});
            // Passes the call on to the base FileWriter so the save goes on as usual.
            return FileWriter::write(fd, data, size);
        }
    };
    QTemporaryDir dir;
    CleaningMidway disk;
    disk.record = dir.filePath(QStringLiteral("Won-Lost.dat"));
    putFileBytes(disk.record, "old");
    // A leftover named like a save's temporary of this record.
    putFileBytes(disk.record + QStringLiteral(".Ab3xYz"), "left by a kill");
    ASSERT_TRUE(writeRecordFile(disk.record, "new", disk));
    // The clean-up removed one file, the leftover, and the save still finished.
    EXPECT_EQ(disk.removed, 1) << "the leftover goes, the running save's file stays";
    EXPECT_EQ(fileBytes(disk.record), QByteArray("new"));
    // After the save only the record remains.
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Won-Lost.dat")});
}
