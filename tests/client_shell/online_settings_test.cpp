#include "client/shell/online_settings.h"
#include "tests/support/file_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::online;

namespace
{

void writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    test::putFileBytes(dir.filePath(QStringLiteral("Quilmar-Online.ini")), text);
}

TEST(OnlineSettings, MissingFileGivesThePlaceholders)
{
    QTemporaryDir dir;
    const OnlineSettings settings = OnlineSettings::load(ProgramFolder(dir.path()));
    EXPECT_EQ(settings.GameServerHost, OnlineSettings::placeholders().GameServerHost);
    EXPECT_EQ(settings.GameServerPort, 1965);
    EXPECT_FALSE(settings.UpdateServer.isEmpty());
    EXPECT_FALSE(settings.DownloadPage.isEmpty());
}

TEST(OnlineSettings, FileOverridesEachValueAndABadPortKeepsTheDefault)
{
    QTemporaryDir dir;
    writeIni(dir, "[Server]\nGameServerHost=127.0.0.1\nGameServerPort=4000\n[Links]\nDownloadPage=https://x.test/\n");
    const OnlineSettings settings = OnlineSettings::load(ProgramFolder(dir.path()));
    EXPECT_EQ(settings.GameServerHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(settings.GameServerPort, 4000);
    EXPECT_EQ(settings.DownloadPage, QStringLiteral("https://x.test/"));
    EXPECT_EQ(settings.UpdateServer, OnlineSettings::placeholders().UpdateServer);

    for (const char* port : {"0", "70000", "-1", "abc"}) {
        writeIni(dir, QByteArray("[Server]\nGameServerPort=") + port + "\n");
        EXPECT_EQ(OnlineSettings::load(ProgramFolder(dir.path())).GameServerPort, 1965) << port;
    }
}

} // namespace
