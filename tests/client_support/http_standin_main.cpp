// standin-update-server: the HTTP stand-in as a program, for trials and
// screenshots of the online client's update check.
//
//   build/tests/standin-update-server VERSION SIZE HOST [--port N] [--slow MS]
//
// Serves "patch.dat" (the three lines VERSION, SIZE and HOST) and a
// "patch.exe" of SIZE bytes at http://127.0.0.1:N/, with --slow in ten
// pieces MS milliseconds apart, and prints each request. Point the client at
// it with "Quilmar-Online.ini" in the client's program folder:
//   [Server]
//   UpdateServer=http://127.0.0.1:N/

#include "http_standin.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace quilmar::fixtures;

namespace
{
int takeOption(QStringList& args, const QString& name, int fallback)
{
    const int at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return fallback;
    const int value = args[at + 1].toInt();
    args.remove(at, 2);
    return value;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const int port = takeOption(args, QStringLiteral("--port"), 0);
    const int slowMs = takeOption(args, QStringLiteral("--slow"), 0);
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: standin-update-server VERSION SIZE HOST [--port N] [--slow MS]\n";
        return 2;
    }
    const int size = args[1].toInt();
    HttpStandin server;
    server.serve("/patch.dat", {200, (args[0] + "\r\n" + args[1] + "\r\n" + args[2] + "\r\n").toLatin1(), {}, -1, 0});
    HttpStandin::Answer program{200, QByteArray(size, 'Q'), {}, -1, slowMs};
    if (slowMs > 0)
        program.pieces.assign(10, std::max(1, size / 10));
    server.serve("/patch.exe", program);
    if (!server.listen(static_cast<quint16>(port))) {
        QTextStream(stderr) << "cannot listen on port " << port << "\n";
        return 1;
    }
    std::printf("listening on %s\n", server.baseUrl().constData());
    std::fflush(stdout);
    QTimer log;
    std::size_t logged = 0;
    QObject::connect(&log, &QTimer::timeout, [&] {
        for (; logged < server.requests().size(); ++logged) {
            std::printf("GET %s (%s)\n", server.requests()[logged].path.constData(),
                        server.requests()[logged].agent.constData());
            std::fflush(stdout);
        }
    });
    log.start(100);
    return app.exec();
}
