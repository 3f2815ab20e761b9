#include "game/shell/game_program.h"
#include "platform/program_folder.h"

#include <QApplication>

#include <cstdlib>

using namespace quilmar;

// The game starts from its splash; the splash's timers run the start-up and
// then show the main window. A second copy on the same folder ends at once.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    GameProgram program(ProgramFolder::fromEnvironment());
    if (!program.start())
        return EXIT_FAILURE; // another copy runs on this folder
    return app.exec();
}
