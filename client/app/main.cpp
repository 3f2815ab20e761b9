#include "client/app/client_program.h"
#include "client/shell/online_settings.h"

#include <QApplication>

#include <cstdlib>

using namespace quilmar::online;

// The online client: Main runs the start-up and leaves the log-in window
// waiting; a failed start-up check has already said why the client ends.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ClientProgram program(onlineProgramFolder());
    if (!program.Main())
        return EXIT_FAILURE;
    return app.exec();
}
