/*
 * Checks LoadLogInSettings, SaveLogInSettings and ResetLogInSettings against byte images built by
 * hand, on a ProgramFolder rooted in a temporary directory that each test starts empty. le32 and
 * storedText build the expected bytes, while the fixture reads and writes the file directly and
 * reports its permission bits. Beyond the byte layout, the tests fix how a load treats missing,
 * short, zero and odd files. They also check that both load and save leave the file readable by
 * its owner alone, through links and whatever stood at the name, and that a failed save keeps the
 * last good file.
 */
#include "client/shell/login_settings.h"
#include "tests/support/failing_writer.h"
#include "tests/support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

// The saved log-in file "\DATA\000\LogIn.Set" against byte images written by
// hand: 25 + 25 little-endian 32-bit character codes plus 1000, the retain
// flag, 49 unused integers, the full-screen and sound bytes.

using namespace quilmar;
using namespace quilmar::online;

namespace
{

// Least significant byte first: 1097 (0x449) becomes 0x49, 0x04, 0, 0.
QByteArray le32(std::uint32_t value)
{
    QByteArray out;
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
    return out;
}

// 25 stored characters: the text's codes plus 1000, then spaces (1032).
QByteArray storedText(const char* text)
{
    QByteArray out;
    const int length = static_cast<int>(std::strlen(text));
    // Text past 25 characters is dropped, and the unsigned char cast keeps bytes above 127 from
    // turning into negative codes. "ab" gives 1097, 1098, then 23 times 1032.
    for (int i = 0; i < 25; ++i)
        out += le32((i < length ? static_cast<unsigned char>(text[i]) : 32) + 1000);
    return out;
}

class LogInFileTest : public ::testing::Test
{
  protected:
    QString path() const { return dir.filePath(QStringLiteral("DATA/000/LogIn.Set")); }
    QByteArray fileBytes() const { return test::fileBytes(path()); }
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(dir.filePath(QStringLiteral("DATA/000")));
        test::putFileBytes(path(), bytes);
    }
    LogInSettings loaded() const
    {
        LogInSettings settings;
        LoadLogInSettings(folder, settings);
        return settings;
    }
    // stat follows links, so this is the mode of the file behind the name; it is -1 when nothing
    // can be stat-ed, as for a missing file.
    int mode() const
    {
        struct stat info {
        };
        return ::stat(QFile::encodeName(path()).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    }

    // Declared before folder, which is built from its path: members are initialised in declaration
    // order.
    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
};

TEST_F(LogInFileTest, ByteImageOfANameAndPassword)
{
    LogInSettings settings;
    settings.SavedAccountName = "ab";
    settings.SavedPassword = "Pass-word-16char";
    settings.RetainPassword = 1;
    settings.FullScreenOn = 1;
    settings.SoundOn = 0;
    ASSERT_TRUE(SaveLogInSettings(folder, settings));

    // mid(8) drops the first two codes, spelled out before it, so the name still takes 100 bytes.
    // Then come 100 bytes of password, retain 1, 49 zero integers (196 bytes), full screen 1 and
    // sound 0: 100 + 100 + 4 + 196 + 2 = 402.
    const QByteArray expected = le32(1097) + le32(1098) + storedText("ab").mid(8) + storedText("Pass-word-16char") +
                                le32(1) + QByteArray(196, '\0') + QByteArray("\x01\x00", 2);
    ASSERT_EQ(expected.size(), 402);
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_EQ(mode(), 0600) << "readable by its owner only";

    const LogInSettings back = loaded();
    EXPECT_EQ(back.SavedAccountName, "ab");
    EXPECT_EQ(back.SavedPassword, "Pass-word-16char");
    EXPECT_EQ(back.RetainPassword, 1);
    EXPECT_EQ(back.FullScreenOn, 1);
    EXPECT_EQ(back.SoundOn, 0);
}

TEST_F(LogInFileTest, RetainOffNeverStoresThePassword)
{
    LogInSettings settings;
    settings.SavedAccountName = "Ann";
    settings.SavedPassword = "topsecret";
    settings.RetainPassword = 1;
    settings.SoundOn = 1;
    ASSERT_TRUE(SaveLogInSettings(folder, settings));
    // left(36) is the nine characters of "topsecret" at four bytes each, without the padding after
    // them.
    ASSERT_TRUE(fileBytes().contains(storedText("topsecret").left(36)));

    settings.RetainPassword = 0; // the box is unchecked: the file is rewritten without it
    ASSERT_TRUE(SaveLogInSettings(folder, settings));
    // Bytes 100 to 199 hold the password; with retain off they are 25 padding spaces.
    EXPECT_EQ(fileBytes().mid(100, 100), storedText(""));
    // Not even the first stored character of the password is left anywhere in the file.
    EXPECT_FALSE(fileBytes().contains(storedText("topsecret").left(4)));
    EXPECT_EQ(settings.SavedPassword, "topsecret") << "the run keeps it in memory";

    const LogInSettings back = loaded();
    EXPECT_EQ(back.SavedAccountName, "Ann");
    EXPECT_EQ(back.SavedPassword, "");
    EXPECT_EQ(back.RetainPassword, 0);
    EXPECT_EQ(back.SoundOn, 1);
}

TEST_F(LogInFileTest, ZeroMissingAndShortFiles)
{
    // The settings start far from the defaults, so each load must overwrite every field rather
    // than leave what was there.
    const auto expectEmpty = [&](const char* what) {
        LogInSettings settings;
        settings.SavedAccountName = "old";
        settings.RetainPassword = 1;
        settings.SoundOn = 1;
        LoadLogInSettings(folder, settings);
        EXPECT_EQ(settings.SavedAccountName, "") << what;
        EXPECT_EQ(settings.SavedPassword, "") << what;
        EXPECT_EQ(settings.RetainPassword, 0) << what;
        EXPECT_EQ(settings.FullScreenOn, 0) << what;
        EXPECT_EQ(settings.SoundOn, 0) << what << ": sound off";
    };
    expectEmpty("missing file and folder");
    EXPECT_FALSE(QFile::exists(path())) << "no folder is made for it";
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("DATA/000"))).exists());
    QDir().mkpath(dir.filePath(QStringLiteral("DATA/000")));
    expectEmpty("missing file");
    EXPECT_TRUE(QFileInfo(path()).isFile()) << "the load creates it empty";
    EXPECT_EQ(fileBytes(), QByteArray());
    EXPECT_EQ(mode(), 0600);
    // Every code in an all-zero image lies below the 1000 offset, and the retain, full-screen and
    // sound values are zero.
    writeFile(QByteArray(402, '\0'));
    expectEmpty("zero file");
    writeFile(QByteArray());
    expectEmpty("empty file");

    // Cut after the name and three characters of the password.
    writeFile(storedText("Bob") + storedText("pwd-long").left(12));
    // 112 bytes: 100 for "Bob" and three password codes. Retain and sound lie past the end and
    // come back as 0.
    const LogInSettings cut = loaded();
    EXPECT_EQ(cut.SavedAccountName, "Bob");
    EXPECT_EQ(cut.SavedPassword, "pwd");
    EXPECT_EQ(cut.RetainPassword, 0);
    EXPECT_EQ(cut.SoundOn, 0);
}

TEST_F(LogInFileTest, OddValuesAreLeftOut)
{
    LogInSettings settings;
    settings.RetainPassword = 1;
    // A code below the offset, one far above, a space before the name; a
    // retain value that is no byte.
    QByteArray name = le32(5) + le32(1032) + le32(0x7fffffff) + le32(0x80000000) + le32(1065) + le32(1000 + 233);
    while (name.size() < 100)
        name += le32(1032);
    writeFile(name + storedText("  spaced  ") + le32(300) + QByteArray(196, '\0') + QByteArray("\x02\x07", 2));
    LoadLogInSettings(folder, settings);
    // Only 1065 and 1233 give characters, "A" and 233. 5 lies below the offset, the two large
    // values lie far above it, and the space that leads once they are gone is dropped.
    EXPECT_EQ(settings.SavedAccountName, std::string("A") + char(233));
    // Spaces on both sides of a stored text are dropped.
    EXPECT_EQ(settings.SavedPassword, "spaced");
    EXPECT_EQ(settings.RetainPassword, 1) << "300 is no byte: the value stays";
    // The last two bytes are kept as they stand, not narrowed to 0 or 1.
    EXPECT_EQ(settings.FullScreenOn, 2);
    EXPECT_EQ(settings.SoundOn, 7);
}

TEST_F(LogInFileTest, LongerFileKeepsItsTailAndWideRightsAreNarrowed)
{
    const QByteArray tail("tail bytes of a newer version");
    writeFile(QByteArray(402, 'x') + tail);
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    LogInSettings settings;
    settings.SavedAccountName = "Cy";
    ASSERT_TRUE(SaveLogInSettings(folder, settings));
    const QByteArray bytes = fileBytes();
    // Only the first 402 bytes are rewritten; the rest of a longer file stays as it was.
    ASSERT_EQ(bytes.size(), 402 + tail.size());
    EXPECT_EQ(bytes.mid(402), tail);
    // "Cy": 67 and 121, each plus 1000.
    EXPECT_EQ(bytes.left(8), le32(1067) + le32(1121));
    EXPECT_EQ(mode(), 0600);
}

TEST_F(LogInFileTest, ALoadMakesAFileOthersMayReadItsOwnersAloneAndWidensNothing)
{
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    // lstat reports a link itself rather than its target, and the 07777 mask keeps the setuid,
    // setgid and sticky bits in view.
    const auto modeOf = [](const QString& file) {
        struct stat info {
        };
        return ::lstat(QFile::encodeName(file).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    struct Case {
        int before;
        int after;
        bool throughLink; // LogIn.Set is a link to the file
    };
    // A load narrows any mode to at most 0600, dropping group, other and execute bits, but adds
    // none: 0400 stays 0400. Through a link, it is the target's mode that changes.
    const std::vector<Case> cases = {
        {0666, 0600, false}, {0644, 0600, false}, {0640, 0600, false}, {0604, 0600, false},
        {0660, 0600, false}, {0755, 0600, false}, {0600, 0600, false}, {0400, 0400, false},
        {0666, 0600, true},  {0644, 0600, true},  {0600, 0600, true},
    };
    const QByteArray image =
        storedText("Ann") + storedText("pw") + le32(1) + QByteArray(196, '\0') + QByteArray("\x00\x01", 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.before << (c.throughLink ? " through a link" : ""));
        QDir(dir.filePath(QStringLiteral("DATA"))).removeRecursively();
        QFile::remove(target);
        writeFile(image);
        if (c.throughLink) {
            ASSERT_TRUE(QFile::rename(path(), target));
            ASSERT_TRUE(QFile::link(target, path()));
        }
        const QString file = c.throughLink ? target : path();
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(c.before)), 0);
        const LogInSettings back = loaded();
        EXPECT_EQ(modeOf(file), c.after);
        EXPECT_EQ(QFileInfo(path()).isSymLink(), c.throughLink) << "the link stays a link";
        ::chmod(QFile::encodeName(file).constData(), 0600); // readable again for the check below
        EXPECT_EQ(back.SavedAccountName, "Ann");
        EXPECT_EQ(back.SoundOn, 1);
    }
    // Anything but a file keeps its rights and is never opened.
    QDir(dir.filePath(QStringLiteral("DATA"))).removeRecursively();
    QDir().mkpath(dir.filePath(QStringLiteral("DATA/000")));
    // A reading open of a FIFO with no writer would block. The load must come back empty and leave
    // the FIFO's 0644 as it was.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0644), 0);
    EXPECT_EQ(loaded().SavedAccountName, "");
    EXPECT_EQ(modeOf(path()), 0644);
}

// A disk that notes the rights of each file it writes into, at the moment
// of the write.
class ModeNotingWriter final : public FileWriter
{
  public:
    // fstat on the descriptor catches the file's mode at the moment of each write, before the
    // bytes go on to the base FileWriter.
    long write(int fd, const char* data, std::size_t size) const override
    {
        struct stat info {
        };
        if (::fstat(fd, &info) == 0)
            modes.push_back(int(info.st_mode & 07777));
        return FileWriter::write(fd, data, size);
    }
    mutable std::vector<int> modes;
};

TEST_F(LogInFileTest, EverySavedCopyIsTheOwnersAloneFromItsCreationWhateverStoodThere)
{
    const QString other = dir.filePath(QStringLiteral("elsewhere"));
    struct Case {
        const char* what;
        std::function<void()> place; // what stands at the file's name before the save
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"a file open to all",
         [&] {
             writeFile(QByteArray(402, '\0'));
             // In QFileDevice flags, 0x6666 is read and write for owner, user, group and others;
             // 0x6644 below keeps write for the owner alone.
             QFile::setPermissions(path(), QFileDevice::Permissions(0x6666));
         }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0644), 0); }},
        {"a link to a file open to all",
         [&] {
             QFile f(other);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             QFile::setPermissions(other, QFileDevice::Permissions(0x6644));
             ASSERT_TRUE(QFile::link(other, path()));
         }},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), path())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dir.filePath(QStringLiteral("DATA"))).removeRecursively();
        QFile::remove(other);
        QDir().mkpath(dir.filePath(QStringLiteral("DATA/000")));
        c.place();
        auto noting = std::make_shared<ModeNotingWriter>();
        LogInSettings settings;
        settings.SavedAccountName = "Gus";
        settings.SavedPassword = "secret";
        settings.RetainPassword = 1;
        ASSERT_TRUE(SaveLogInSettings(ProgramFolder(dir.path(), noting), settings));
        ASSERT_FALSE(noting->modes.empty());
        // Each write must find the file already at 0600, so there is no moment in which the
        // password's bytes sit in a file open to others before a later chmod.
        for (const int written : noting->modes)
            EXPECT_EQ(written, 0600) << "the password's bytes went into a file others could read";
        // The file saved is a plain file of the owner's, with the log-in.
        const QString saved = QFileInfo(path()).isSymLink() ? other : path();
        struct stat info {
        };
        // other is removed before each case, so in the "a link to nothing" case this stat succeeds
        // only if the save put a plain file in place of the dangling link.
        ASSERT_EQ(::stat(QFile::encodeName(saved).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(int(info.st_mode & 07777), 0600);
        EXPECT_EQ(loaded().SavedPassword, "secret");
    }
}

TEST_F(LogInFileTest, FailedWriteIsReportedAndResetSavesFreshValues)
{
    // A directory at the file's own name cannot be written as a file, so the save must report
    // false.
    QDir().mkpath(path()); // a folder where the file should be
    LogInSettings settings;
    EXPECT_FALSE(SaveLogInSettings(folder, settings));
    QDir(path()).removeRecursively();

    // A disk that fills or breaks mid-save keeps the last good file whole.
    settings.SavedAccountName = "Eve";
    ASSERT_TRUE(SaveLogInSettings(folder, settings));
    const QByteArray good = fileBytes();
    // Each error in turn, with room set to 100. The save must fail, and the file must still hold
    // the bytes of the last good save.
    for (const int error : {ENOSPC, EIO}) {
        auto failing = std::make_shared<test::FailingWriter>();
        failing->room = 100;
        failing->error = error;
        settings.SavedAccountName = "Fay";
        EXPECT_FALSE(SaveLogInSettings(ProgramFolder(dir.path(), failing), settings)) << error;
        EXPECT_EQ(fileBytes(), good) << error;
    }

    settings.SavedAccountName = "Dee";
    settings.SavedPassword = "pw";
    // The file gets fresh values, not those passed in: an empty name, retain 1, full screen 0 and
    // sound 1, whatever settings held.
    ASSERT_TRUE(ResetLogInSettings(folder, settings));
    const LogInSettings back = loaded();
    EXPECT_EQ(back.SavedAccountName, "");
    EXPECT_EQ(back.RetainPassword, 1);
    EXPECT_EQ(back.FullScreenOn, 0);
    EXPECT_EQ(back.SoundOn, 1);
}

} // namespace
