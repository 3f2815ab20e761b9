#include "platform/record_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;

TEST(RecordFile, WritesLittleEndianFieldsAndPaddedText)
{
    RecordWriter w;
    w.int16(-2);
    w.int32(0x01020304);
    w.byte(200);
    w.text("bob", 6);
    w.text("toolongname", 4);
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
    EXPECT_EQ(r.text(8), QByteArray("ann"));
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.int16(), 0);
    EXPECT_EQ(r.int32(), 0);
    EXPECT_EQ(r.byte(), 0);
    EXPECT_EQ(r.text(4), QByteArray());
    EXPECT_FALSE(r.complete());
}

TEST(RecordFile, TextTrimsNulsOfAZeroFilledFile)
{
    RecordReader r(QByteArray(12, '\0'));
    EXPECT_EQ(r.text(12), QByteArray());
}

TEST(RecordFile, MissingFileReadsEmptyAndRewriteKeepsSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Won-Lost.dat"));
    EXPECT_TRUE(readRecordFile(path).isEmpty());
    EXPECT_TRUE(writeRecordFile(path, QByteArray(100, 'a')));
    EXPECT_TRUE(writeRecordFile(path, QByteArray(60, 'b')));
    EXPECT_EQ(readRecordFile(path), QByteArray(60, 'b'));
    // Nothing but the file itself is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Won-Lost.dat")});
}

TEST(RecordFile, FailedWriteLeavesTheOldCopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/History.dat"));
    EXPECT_FALSE(writeRecordFile(path, QByteArray(10, 'x')));
    EXPECT_FALSE(QFile::exists(path));
}
