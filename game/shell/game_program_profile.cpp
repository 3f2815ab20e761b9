#include "game_program.h"

#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/startup_tables.h"

namespace quilmar
{

// The profile panel in the panel backdrop, beside the scores and history
// panels it leads to. Its stored choices stay in the shell's state, which
// "Settings.dat" keeps; the graph colours and rank points are the start-up
// tables.
void GameProgram::makeProfilePanel(RecordsHost& host)
{
    profilePanel_ = new ProfilePanel(records_, profile_, {shell_.GraphType, shell_.LowScoreRange, shell_.PlayerSel},
                                     {graphColor_, rankPoints_}, host, frmMain_->buttonState(), pump_, folder_,
                                     shellControls_->picContainer);
    profilePanel_->setScoresPanel(scoresPanel_);
    profilePanel_->setHistoryPanel(historyPanel_);
    profilePanel_->move(136, 108);
    profilePanel_->hide();
}

} // namespace quilmar
