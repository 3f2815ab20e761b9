#pragma once

#include "platform/program_folder.h"

#include <QString>

namespace quilmar::online
{

// The environment variable that points the client at another program folder
// (tests and trials use it); without it the client runs from the folder of
// its executable.
inline constexpr const char* OnlineHomeVariable = "QUILMAR_ONLINE_HOME";

// The operator's addresses: the game server's host (kept when the update
// check is skipped; the update check otherwise sets the host it is told) and
// port, the update server, and the download page named in the text of result
// code 63. They are settings, read from "\Quilmar-Online.ini" in the program
// folder (section [Server], keys GameServerHost, GameServerPort, UpdateServer;
// section [Links], key DownloadPage); a missing file or key, or a port outside
// 1-65535, gives the placeholder default.
struct OnlineSettings {
    QString GameServerHost;
    quint16 GameServerPort = 0;
    QString UpdateServer; // the address under which "patch.dat" and "patch.exe" lie
    QString DownloadPage;

    static OnlineSettings placeholders();
    static OnlineSettings load(const ProgramFolder& folder);
};

// The client's program folder: the one named by QUILMAR_ONLINE_HOME, else the
// executable's.
ProgramFolder onlineProgramFolder();

} // namespace quilmar::online
