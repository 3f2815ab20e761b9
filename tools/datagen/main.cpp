/*
 * Keeps the registry of generator steps, the path helpers they share, and the entry point that
 * runs them. Steps sit in a map keyed by name, so main runs them in name order. That puts
 * "layouts-0-check" before the other layouts steps.
 */
#include "step.h"

#include <QGuiApplication>

#include <cstdio>

namespace datagen
{
std::map<std::string, Step>& steps()
{
    // A function-local static is built on first use, whatever order other files' initialisers run
    // in.
    static std::map<std::string, Step> all;
    return all;
}
QString dataPath(const QDir& dir, const QString& prefix, int number, int digits)
{
    // With prefix "LY", number 7 and 4 digits, this gives "DATA/LY0007".
    return dir.filePath(QStringLiteral("DATA/%1%2").arg(prefix).arg(number, digits, 10, QLatin1Char('0')));
}
QDir testPackFolder(const Target& target)
{
    return QDir(target.game.absoluteFilePath(QStringLiteral("../fixtures/layout-pack")));
}
} // namespace datagen

// Writes the game's and the client's data folders, the same bytes at every run.
// Usage: quilmar-datagen GAME_DIR CLIENT_DIR [STEP...]
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quilmar-datagen GAME_DIR CLIENT_DIR [STEP...]\n");
        return 2;
    }
    const datagen::Target target{QDir(QString::fromLocal8Bit(argv[1])), QDir(QString::fromLocal8Bit(argv[2]))};
    QDir().mkpath(target.game.filePath(QStringLiteral("DATA")));
    QDir().mkpath(target.client.filePath(QStringLiteral("DATA")));

    for (const auto& [name, step] : datagen::steps()) {
        // With no step names given, every step runs; otherwise only the named ones run, and the
        // first failure ends the run with exit code 1.
        bool wanted = argc == 3;
        for (int i = 3; i < argc; ++i)
            wanted = wanted || name == argv[i];
        if (!wanted)
            continue;
        if (!step(target)) {
            std::fprintf(stderr, "quilmar-datagen: step %s failed\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
