// The game program's options panel: made when it is first opened, in the
// panel backdrop at the opening of its frame, driving the music and the help
// balloons of the program.

#include "game/shell/game_program.h"

#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/help_balloons.h"
#include "game/shell/music_player.h"
#include "game/shell/options_host.h"
#include "game/shell/options_panel.h"

namespace quilmar
{

OptionsPanel* GameProgram::optionsPanel()
{
    if (optionsPanel_ || !frmMain_)
        return optionsPanel_;
    optionsHost_ = std::make_unique<MainWindowOptionsHost>(*frmMain_, *shellControls_, [this](int on) {
        if (balloons_)
            balloons_->SetHelpBalloons(on);
    });
    optionsPanel_ = new OptionsPanel(options_, shell_, *optionsHost_, frmMain_->buttonState(), pump_, folder_,
                                     shellControls_->picContainer);
    optionsPanel_->move(136, 108);
    optionsPanel_->hide();
    optionsPanel_->setMusic(music_);
    panelMade(optionsPanel_);
    return optionsPanel_;
}

} // namespace quilmar
