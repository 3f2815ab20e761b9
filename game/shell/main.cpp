#include "game/shell/game_program.h"
#include "game/shell/stage_scale.h"
#include "platform/program_folder.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>
#include <memory>

using namespace quilmar;

namespace
{

// The application, with Qt's screen factor rounded down so the 1024 x 768
// stage is seen whole on a scaled desktop. When even the rounded factor is
// too big for the screen, the application is made once more with a factor
// that fits: Qt takes it only when an application starts. A factor the user
// set in QT_SCALE_FACTOR is left as it is.
std::unique_ptr<QApplication> makeApplication(int& argc, char* argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    auto app = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return app;
    const double ratio = screen->devicePixelRatio();
    const double factor = stageScaleFactor(screen->size() * ratio, ratio);
    if (factor == 1.0)
        return app;
    app.reset();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 10));
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

// The game starts from its splash; the splash's timers run the start-up and
// then show the main window. A second copy on the same folder ends at once.
// QuitGame ends the event loop, and the process ends then at once.
int main(int argc, char* argv[])
{
    const auto app = makeApplication(argc, argv);
    GameProgram program(ProgramFolder::fromEnvironment());
    if (!program.start())
        return EXIT_FAILURE; // another copy runs on this folder
    program.endProcess(app->exec());
}
