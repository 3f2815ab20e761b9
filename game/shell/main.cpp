#include "common/random_range.h"
#include "game/layouts/layout_state.h"
#include "game/shell/frm_main.h"
#include "game/shell/options.h"
#include "platform/event_pump.h"
#include "platform/program_folder.h"
#include "platform/sound_player.h"

#include <QApplication>

using namespace quilmar;

// Opens the main window with the first tile set and background; Start deals.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    ClockRandom random;
    QtSoundPlayer sound;
    QtEventPump pump;
    Options options;
    LayoutState layout;

    FrmMain frmMain(FrmMainServices{random, sound, pump, Timer::Mode::Real, ProgramFolder::fromEnvironment()},
                    options, layout);
    BoardController& game = frmMain.controller();
    frmMain.loadTileSheet(dataFileName(QStringLiteral("TS"), 1));
    frmMain.loadBackground(dataFileName(QStringLiteral("BD"), 1));
    game.ResetTileFaces();
    game.ShowNotePicture(4);
    game.DisableGameButtons(1);
    game.ShowGamePanel();
    frmMain.render();
    frmMain.show();
    return app.exec();
}
