#include "online_settings.h"

#include "platform/ini_file.h"
#include "protocol.h"

namespace quilmar::online
{

OnlineSettings OnlineSettings::placeholders()
{
    return {QStringLiteral("game.quilmar.example.org"), static_cast<quint16>(::quilmar::online::GameServerPort),
            QStringLiteral("https://update.quilmar.example.org/"),
            QStringLiteral("https://quilmar.example.org/download")};
}

OnlineSettings OnlineSettings::load(const ProgramFolder& folder)
{
    OnlineSettings settings = placeholders();
    const IniFile ini = IniFile::read(folder.path(QStringLiteral("\\Quilmar-Online.ini")));
    settings.GameServerHost = ini.value(QStringLiteral("Server/GameServerHost"), settings.GameServerHost);
    bool ok = false;
    const int port =
        ini.value(QStringLiteral("Server/GameServerPort"), QString::number(settings.GameServerPort)).toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        settings.GameServerPort = static_cast<quint16>(port);
    settings.UpdateServer = ini.value(QStringLiteral("Server/UpdateServer"), settings.UpdateServer);
    settings.DownloadPage = ini.value(QStringLiteral("Links/DownloadPage"), settings.DownloadPage);
    return settings;
}

ProgramFolder onlineProgramFolder()
{
    return ProgramFolder::fromEnvironment(OnlineHomeVariable);
}

} // namespace quilmar::online
