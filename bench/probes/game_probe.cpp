// The game's own start, as main() runs it, with reports to the start-up
// benchmark at the moments it times. The splash's timers are not waited
// for: their ticks are run as soon as the window before them has been
// painted, so every picture and window of the real start-up is made and
// held as it is in the game.
//   game_probe splash FOLDER  prints "shown" after the splash's first paint
//   game_probe main FOLDER    prints "peak <KiB>" once the main window has been painted
//   game_probe exit FOLDER    starts with the music on, prints "closing" and
//                             clicks the close label once the main window is up

#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/settings_file.h"
#include "probe_report.h"

#include <QApplication>
#include <QTimer>

#include <cstring>
#include <memory>

using namespace quilmar;

namespace
{

// Time for the music to be playing before the close label is clicked.
constexpr int MusicSettleMs = 500;

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: game_probe splash|main|exit FOLDER\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    const QByteArray mode(argv[1]);
    const ProgramFolder folder(QString::fromLocal8Bit(argv[2]));
    if (mode == "exit") {
        SettingsRecord record;
        record.WindowMode = 1;
        record.MusicOn = 1;
        SaveSettings(folder, record);
    }

    GameProgram program(folder);
    // The start's own event pumps may already paint the splash and run what
    // follows, before the event loop runs.
    bool finished = false;
    const auto finish = [&] {
        finished = true;
        QCoreApplication::exit(0); // quit() would ask the windows, and the game's refuse a close
    };
    std::unique_ptr<probe::FirstPaint> mainPainted;
    const auto mainWindowUp = [&] {
        if (mode == "main") {
            probe::report(QByteArray("peak " + QByteArray::number(qlonglong(probe::peakResidentKiB()))).constData());
            finish();
            return;
        }
        QTimer::singleShot(MusicSettleMs, [&] {
            probe::report("closing");
            program.shellControls()->lblCloseGame_Click();
        });
    };
    probe::FirstPaint splashPainted([&] {
        if (mode == "splash") {
            probe::report("shown");
            finish();
            return;
        }
        mainPainted =
            std::make_unique<probe::FirstPaint>(mainWindowUp, [&]() -> QWidget* { return program.mainHost(); });
        program.startup().logoTick();
        program.startup().titleTick();
    });
    if (!program.start())
        return 1;
    if (mode == "exit")
        program.endProcess(app.exec()); // as main() ends the game
    return finished ? 0 : app.exec();
}
