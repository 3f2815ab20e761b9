/*
 * Checks the two datagen writers by what ends up at the path. A new write replaces an older,
 * longer file whole. A write that cannot finish returns false, leaves the file that stood there
 * byte for byte, and leaves no extra file in the folder.
 */
#include "step.h"
#include "tests/support/file_bytes.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using quilmar::test::fileBytes;
using quilmar::test::putFileBytes;

TEST(WriteFileTest, ShorterFileReplacesLongerOneWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DATA/000/LYN"));
    ASSERT_TRUE(datagen::writeDataFile(path, QByteArray(64, 'x')));
    // The 64-byte file is written over with 5 bytes, and only "short" may remain, so none of the
    // old x's can survive past the new end.
    ASSERT_TRUE(datagen::writeDataFile(path, QByteArrayLiteral("short")));
    EXPECT_EQ(fileBytes(path), QByteArrayLiteral("short"));
}

// A write that fails reports false, and whatever stood at the path before
// stays as it was.
TEST(WriteFileTest, FailedWriteReportsFalseAndKeepsTheLastGoodFile)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("PAN1000"));
    ASSERT_NO_FATAL_FAILURE(putFileBytes(good, QByteArrayLiteral("last good")));
    const QString blocker = dir.filePath(QStringLiteral("DATA"));
    // A plain file named DATA makes every path under DATA/ impossible to create, which is how the
    // last two cases fail.
    ASSERT_NO_FATAL_FAILURE(putFileBytes(blocker, QByteArrayLiteral("a file where a folder belongs")));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);

    struct Case {
        const char* what;
        std::function<bool()> write;
        QString path;
        QByteArray before;
    };
    const Case cases[] = {
        {"a picture in a format no writer knows",
         [&] { return datagen::writePictureFile(picture, good, "NO-SUCH-FORMAT"); }, good, "last good"},
        {"a data file under a file",
         [&] { return datagen::writeDataFile(blocker + QStringLiteral("/FX0001"), "RIFF"); }, blocker,
         "a file where a folder belongs"},
        {"a picture under a file",
         [&] { return datagen::writePictureFile(picture, blocker + QStringLiteral("/TS0001"), "PNG"); }, blocker,
         "a file where a folder belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.write());
        EXPECT_EQ(fileBytes(c.path), c.before);
    }
    // Only PAN1000 and the DATA file remain, so no failed write left a half-written file beside
    // them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2) << "no temporary left";
}

} // namespace
