#include "online_settings.h"

#include "protocol.h"

#include <QSettings>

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
    const QSettings ini(folder.path(QStringLiteral("\\Quilmar-Online.ini")), QSettings::IniFormat);
    settings.GameServerHost = ini.value(QStringLiteral("Server/GameServerHost"), settings.GameServerHost).toString();
    bool ok = false;
    const int port = ini.value(QStringLiteral("Server/GameServerPort"), settings.GameServerPort).toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        settings.GameServerPort = static_cast<quint16>(port);
    settings.UpdateServer = ini.value(QStringLiteral("Server/UpdateServer"), settings.UpdateServer).toString();
    settings.DownloadPage = ini.value(QStringLiteral("Links/DownloadPage"), settings.DownloadPage).toString();
    return settings;
}

ProgramFolder onlineProgramFolder()
{
    return ProgramFolder::fromEnvironment(OnlineHomeVariable);
}

} // namespace quilmar::online
