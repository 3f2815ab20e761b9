// standin-game-server: the stand-in game server as a program, for trials and
// screenshots of the online client.
//
//   build/tests/standin-game-server SCRIPT [--port N]
//
// Listens on 127.0.0.1 (the script's "listen" port, --port, or a free one),
// prints the port, then runs the script (format in standin_script.h) for
// every connection and logs what it receives and sends, with times, until it
// is stopped. Point the client at it with "Quilmar-Online.ini" in the
// client's program folder:
//   [Server]
//   GameServerHost=127.0.0.1
//   GameServerPort=N

#include "standin_script.h"
#include "standin_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace quilmar::fixtures;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int port = -1;
    const int portAt = args.indexOf(QStringLiteral("--port"));
    if (portAt >= 0 && portAt + 1 < args.size()) {
        port = args[portAt + 1].toInt();
        args.remove(portAt, 2);
    }
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: standin-game-server SCRIPT [--port N]\n";
        return 2;
    }
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args[0] << "\n";
        return 2;
    }
    QString error;
    const auto script = parseStandinScript(QString::fromUtf8(file.readAll()), &error);
    if (!script) {
        err << args[0] << ": " << error << "\n";
        return 2;
    }
    StandinGameServer server;
    server.setScript(script->steps);
    QObject::connect(&server, &StandinGameServer::logLine, [](const QString& line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    });
    const int listenPort = port >= 0 ? port : script->port;
    if (!server.listen(static_cast<quint16>(listenPort))) {
        err << "cannot listen on port " << listenPort << "\n";
        return 1;
    }
    std::printf("listening on 127.0.0.1:%d\n", server.port());
    std::fflush(stdout);
    return app.exec();
}
