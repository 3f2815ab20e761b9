#include "sounds.h"
#include "tiles.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Writes the game's and the client's data folders. Usage: quilmar-datagen GAME_DIR CLIENT_DIR
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quilmar-datagen GAME_DIR CLIENT_DIR\n");
        return 2;
    }
    const QDir game(QString::fromLocal8Bit(argv[1]));
    const QDir client(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(game.filePath(QStringLiteral("DATA")));
    QDir().mkpath(client.filePath(QStringLiteral("DATA")));

    bool ok = datagen::writeTileSheets(game) && datagen::writeBackgrounds(game) && datagen::writeSoundEffects(game);
    return ok ? 0 : 1;
}
