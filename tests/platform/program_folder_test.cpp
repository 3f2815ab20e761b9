/*
 * Checks ProgramFolder, which turns names written with backslashes, such as "\DATA\TS0001", into
 * paths under one root folder, and dataFileName, which builds such names from a prefix and a
 * number. The tests show the top folder spelled one fixed way whatever case the caller uses, ".."
 * parts dropped so that no result leaves the root, the root taken from an environment variable,
 * and numbers padded or cut to a set count of digits.
 */
#include "platform/program_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;

TEST(ProgramFolder, MapsRelativeNamesWithOneSpellingPerFolder)
{
    ProgramFolder folder(QStringLiteral("/opt/q"));
    EXPECT_EQ(folder.path(QStringLiteral("\\DATA\\TS0001")), QStringLiteral("/opt/q/DATA/TS0001"));
    // Only the top folder is respelled; "Patch" and the file name keep their case.
    EXPECT_EQ(folder.path(QStringLiteral("\\Data\\Patch\\Patch_Notes.txt")),
              QStringLiteral("/opt/q/DATA/Patch/Patch_Notes.txt"));
    EXPECT_EQ(folder.path(QStringLiteral("\\scor\\Scores-A")), QStringLiteral("/opt/q/SCOR/Scores-A"));
    EXPECT_EQ(folder.path(QStringLiteral("Settings.dat")), QStringLiteral("/opt/q/Settings.dat"));
}

TEST(ProgramFolder, NeverLeavesTheFolder)
{
    ProgramFolder folder(QStringLiteral("/opt/q"));
    // Each ".." is dropped instead of climbing, so the rest stays under /opt/q.
    EXPECT_EQ(folder.path(QStringLiteral("\\..\\..\\etc\\passwd")), QStringLiteral("/opt/q/etc/passwd"));
    EXPECT_EQ(folder.path(QStringLiteral("../x")), QStringLiteral("/opt/q/x"));
}

TEST(ProgramFolder, EnvironmentOverridesAndFoldersAreCreated)
{
    QTemporaryDir dir;
    qputenv("QUILMAR_TEST_HOME", dir.path().toLocal8Bit());
    const ProgramFolder folder = ProgramFolder::fromEnvironment("QUILMAR_TEST_HOME");
    EXPECT_EQ(folder.root(), dir.path());
    // ensureFolder creates the named folder under the root and reports success.
    EXPECT_TRUE(folder.ensureFolder(QStringLiteral("\\SCOR")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("SCOR"))).isDir());
}

TEST(DataFileName, PadsAndCutsToFourDigits)
{
    EXPECT_EQ(dataFileName(QStringLiteral("TS"), 1), QStringLiteral("\\DATA\\TS0001"));
    EXPECT_EQ(dataFileName(QStringLiteral("LY"), 0), QStringLiteral("\\DATA\\LY0000"));
    // Five digits keep only the last four: 12345 gives 2345.
    EXPECT_EQ(dataFileName(QStringLiteral("PH"), 12345), QStringLiteral("\\DATA\\PH2345"));
    // The third argument sets the digit count: 2 in three digits is 002, after the prefix LY9.
    EXPECT_EQ(dataFileName(QStringLiteral("LY9"), 2, 3), QStringLiteral("\\DATA\\LY9002"));
}
