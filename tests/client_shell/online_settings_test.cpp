/*
 * Checks how OnlineSettings::load builds its values from an ini file in a ProgramFolder. Each key
 * that is present and accepted replaces the matching placeholder. A missing file, a FIFO or folder
 * standing in its place, a refused value or an absent key each leaves the placeholder. writeIni
 * rewrites the file inside a QTemporaryDir before a load, so one test can load several files in
 * turn from the same folder. The notice test also fixes the exact wording of statusNote and
 * logText, including the file's native-separator path.
 */
#include "client/shell/online_settings.h"
#include "tests/support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

using namespace quilmar;
using namespace quilmar::online;

namespace
{

// Writes under the exact file name that load looks for inside dir, so any later load of dir.path()
// reads this text.
void writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    test::putFileBytes(dir.filePath(QStringLiteral("Quilmar-Online.ini")), text);
}

TEST(OnlineSettings, MissingFileGivesThePlaceholders)
{
    QTemporaryDir dir;
    const OnlineSettings settings = OnlineSettings::load(ProgramFolder(dir.path()));
    EXPECT_EQ(settings.GameServerHost, OnlineSettings::placeholders().GameServerHost);
    // 1965 is the placeholder port, and the later tests expect the same number whenever a port is
    // refused.
    EXPECT_EQ(settings.GameServerPort, 1965);
    EXPECT_FALSE(settings.UpdateServer.isEmpty());
    EXPECT_FALSE(settings.DownloadPage.isEmpty());
}

TEST(OnlineSettings, FileOverridesEachValueAndABadPortKeepsTheDefault)
{
    QTemporaryDir dir;
    // UpdateServer is left out, so the test sees a missing key keep its placeholder while the keys
    // present replace theirs.
    writeIni(dir, "[Server]\nGameServerHost=127.0.0.1\nGameServerPort=4000\n[Links]\nDownloadPage=https://x.test/\n");
    const OnlineSettings settings = OnlineSettings::load(ProgramFolder(dir.path()));
    EXPECT_EQ(settings.GameServerHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(settings.GameServerPort, 4000);
    EXPECT_EQ(settings.DownloadPage, QStringLiteral("https://x.test/"));
    EXPECT_EQ(settings.UpdateServer, OnlineSettings::placeholders().UpdateServer);

    // Zero, a value above 65535, a negative number and a non-number each must leave the port at
    // 1965; the port is printed on failure to show which one broke.
    for (const char* port : {"0", "70000", "-1", "abc"}) {
        writeIni(dir, QByteArray("[Server]\nGameServerPort=") + port + "\n");
        EXPECT_EQ(OnlineSettings::load(ProgramFolder(dir.path())).GameServerPort, 1965) << port;
    }
}

TEST(OnlineSettings, WhatAFileCannotGiveIsNamedWithTheValueUsedInItsPlace)
{
    QTemporaryDir dir;
    // With no file nothing was refused, so the placeholders alone ask for no notice.
    EXPECT_FALSE(OnlineSettings::load(ProgramFolder(dir.path())).needsNotice()) << "no file: the placeholders";

    // The text after the address, from " ; old", must not reach the value, since the note quotes
    // only the address; ftp is refused because only http and https are accepted.
    writeIni(dir, "[Server]\nGameServerHost=127.0.0.1\nGameServerPort=4000\nUpdateServer=ftp://x.test/ ; old\n");
    const OnlineSettings settings = OnlineSettings::load(ProgramFolder(dir.path()));
    EXPECT_TRUE(settings.needsNotice());
    EXPECT_EQ(settings.UpdateServer, OnlineSettings::placeholders().UpdateServer);
    // statusNote gives just the file name, while logText gives the full native path, the reason
    // for refusing, and then the game server and update server actually used.
    EXPECT_EQ(settings.statusNote().toStdString(),
              "Quilmar-Online.ini: UpdateServer \"ftp://x.test/\" refused, using https://update.quilmar.example.org/.");
    const QString file = QDir::toNativeSeparators(dir.filePath(QStringLiteral("Quilmar-Online.ini")));
    EXPECT_EQ(settings.logText().toStdString(),
              (file + QStringLiteral(": UpdateServer \"ftp://x.test/\" refused (not an http or https address), using "
                                     "https://update.quilmar.example.org/. Game server 127.0.0.1:4000, update server "
                                     "https://update.quilmar.example.org/."))
                  .toStdString());
}

TEST(OnlineSettings, AFifoOrAFolderInPlaceOfTheFileGivesThePlaceholders)
{
    // Either was read as settings by an open that waits (a FIFO without a
    // writer held the start before any window).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quilmar-Online.ini"));
    // Each round first removes what the last round left, whether a file or an empty folder, so the
    // FIFO and the folder are each tested alone.
    for (const char* what : {"fifo", "folder"}) {
        SCOPED_TRACE(what);
        QFile::remove(path);
        QDir(dir.path()).rmdir(QStringLiteral("Quilmar-Online.ini"));
        // mkfifo takes the path in the local file-name encoding, hence QFile::encodeName.
        if (std::string(what) == "fifo")
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Quilmar-Online.ini")));
        const OnlineSettings settings = OnlineSettings::load(ProgramFolder(dir.path()));
        const OnlineSettings placeholders = OnlineSettings::placeholders();
        // All four values are compared, so neither case may fill even one field from what it read.
        EXPECT_EQ(settings.GameServerHost, placeholders.GameServerHost);
        EXPECT_EQ(settings.GameServerPort, placeholders.GameServerPort);
        EXPECT_EQ(settings.UpdateServer, placeholders.UpdateServer);
        EXPECT_EQ(settings.DownloadPage, placeholders.DownloadPage);
    }
}

} // namespace
