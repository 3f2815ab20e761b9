#include "game/shell/game_program.h"
#include "platform/program_folder.h"

#include <QApplication>

using namespace quilmar;

// The game starts from its splash; the splash's timers run the start-up and
// then show the main window.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    GameProgram program(ProgramFolder::fromEnvironment());
    program.start();
    return app.exec();
}
