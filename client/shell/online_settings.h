#pragma once

#include "platform/program_folder.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quilmar::online
{

// The environment variable that points the client at another program folder
// (tests and trials use it); without it the client runs from the folder of
// its executable.
inline constexpr const char* OnlineHomeVariable = "QUILMAR_ONLINE_HOME";

// The settings file of the client, in its program folder.
inline constexpr const char* OnlineSettingsFileName = "\\Quilmar-Online.ini";

// The operator's addresses: the game server's host (kept when the update
// check is skipped; the update check otherwise sets the host it is told) and
// port, the update server, and the download page named in the text of result
// code 63. They are settings, read from "\Quilmar-Online.ini" in the program
// folder (section [Server], keys GameServerHost, GameServerPort, UpdateServer;
// section [Links], key DownloadPage); a missing file or key gives the
// placeholder default.
//
// A file that is there but gives no usable host, port or update server (a
// key missing, a port that is no number from 1 to 65535, a host with
// characters no host name has, an update server that is no http or https
// address) is never passed over in silence: each such key is a refusal,
// named with its value and the value used instead, for the log and the
// log-in panel, so no account name and password go to a fallback server
// unannounced.
struct OnlineSettings {
    QString GameServerHost;
    quint16 GameServerPort = 0;
    QString UpdateServer; // the address under which "patch.dat" and "patch.exe" lie
    QString DownloadPage;

    // One key the file did not give a usable value for.
    struct Refusal {
        QString key;      // "GameServerPort"
        bool set = false; // the file set it (to `value`) rather than leaving it out
        QString value;    // as written, comments and quotes gone
        QString why;      // "not a number", "not from 1 to 65535", ...
        QString used;     // the value taken in its place
    };
    QString fileName; // the settings file, in the system's own spelling
    bool fileFound = false;
    bool cutShort = false; // the file is longer than a settings file is read
    std::vector<Refusal> refusals;

    static OnlineSettings placeholders();
    static OnlineSettings load(const ProgramFolder& folder);

    // Whether the player should be told: the file is there and did not give
    // everything the client connects with, or was not read to its end.
    bool needsNotice() const { return fileFound && (!refusals.empty() || cutShort); }
    // The whole story for the log: the file, each refused value and the
    // values the client uses.
    QString logText() const;
    // The same, short enough for the log-in panel's status line: the file's
    // name, what was refused and what is used instead (why is in the log).
    QString statusNote() const;
};

// The client's program folder: the one named by QUILMAR_ONLINE_HOME, else the
// executable's.
ProgramFolder onlineProgramFolder();

} // namespace quilmar::online
