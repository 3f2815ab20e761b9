/*
 * Passes the options panel's OptionsHost calls on to the main window. Most go to the window's
 * controller and are followed by render, so the change shows at once; tile sheet and background
 * loads go straight to the window with no redraw of their own. redrawTileFaces redraws each
 * visible tile in its normal or selected look and then marks the whole window changed, because
 * tiles whose cells did not change would otherwise keep the old sheet's picture. SetHelpBalloons
 * goes to an optional callback and does nothing when none was given.
 */
#include "options_host.h"

#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"

namespace quilmar
{

MainWindowOptionsHost::MainWindowOptionsHost(FrmMain& window, ShellControls& shell,
                                             std::function<void(int)> setHelpBalloons)
    : window_(window), shell_(shell), setHelpBalloons_(std::move(setHelpBalloons))
{
}

bool MainWindowOptionsHost::GameInProgress() const
{
    // Only a value of exactly 1 counts as a game in progress.
    return window_.game().GameInProgress == 1;
}

void MainWindowOptionsHost::ShowNote(const QString& text)
{
    window_.controller().ShowNote(text);
    window_.render();
}

void MainWindowOptionsHost::HideNote()
{
    window_.controller().HideNote();
    window_.render();
}

void MainWindowOptionsHost::PlaySound(const QString& word)
{
    // No render, since a sound changes nothing on screen.
    window_.controller().PlaySound(word);
}

void MainWindowOptionsHost::SetGameTimers(int on)
{
    window_.controller().SetGameTimers(on);
    window_.render();
}

void MainWindowOptionsHost::ShowGamePanel()
{
    window_.controller().ShowGamePanel();
    window_.render();
}

void MainWindowOptionsHost::UpdateGameButtons()
{
    window_.controller().UpdateGameButtons();
    window_.render();
}

void MainWindowOptionsHost::UnhighlightTile()
{
    window_.controller().UnhighlightTile();
    window_.render();
}

void MainWindowOptionsHost::loadTileSheet(const QString& relative)
{
    // Renders nothing itself; the new sheet shows at the next render.
    window_.loadTileSheet(relative);
}

void MainWindowOptionsHost::loadBackground(const QString& relative)
{
    window_.loadBackground(relative);
}

void MainWindowOptionsHost::redrawTileFaces()
{
    const GameState& game = window_.game();
    // The selected tile is drawn in look 2 and every other visible tile in look 0.
    constexpr int NormalLook = 0;
    constexpr int SelectedLook = 2;
    // Tiles are numbered from 1 to TileCount, and hidden tiles are skipped.
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        if (window_.board().imgTile[i].Visible)
            window_.controller().DrawTile(i, game.IsTileSelected == 1 && game.SelectedTile == i ? SelectedLook
                                                                                                : NormalLook);
    // A tile whose cell did not change is not marked by DrawTile, yet its
    // picture still shows the old sheet: the whole window is drawn again.
    window_.controller().markAllChanged();
    window_.render();
}

void MainWindowOptionsHost::SetHelpBalloons(int on)
{
    // An empty function is allowed and turns the call into a no-op.
    if (setHelpBalloons_)
        setHelpBalloons_(on);
}

void MainWindowOptionsHost::hideContainer()
{
    shell_.picContainer->hide();
    window_.render();
}

} // namespace quilmar
