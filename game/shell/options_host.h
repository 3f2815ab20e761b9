#pragma once

#include "game/shell/options_panel.h"

#include <functional>

namespace quilmar
{

class FrmMain;
class ShellControls;

// The options panel's calls into the main window: notes, sounds, timers and
// the tool panel go to the board's controller, the tile sheet and background
// to the window, and every call ends with the window's redraw.
class MainWindowOptionsHost final : public OptionsHost
{
  public:
    MainWindowOptionsHost(FrmMain& window, ShellControls& shell, std::function<void(int)> setHelpBalloons);

    bool GameInProgress() const override;
    void ShowNote(const QString& text) override;
    void HideNote() override;
    void PlaySound(const QString& word) override;
    void SetGameTimers(int on) override;
    void ShowGamePanel() override;
    void UpdateGameButtons() override;
    void UnhighlightTile() override;
    void loadTileSheet(const QString& relative) override;
    void loadBackground(const QString& relative) override;
    void redrawTileFaces() override;
    void SetHelpBalloons(int on) override;
    void hideContainer() override;

  private:
    FrmMain& window_;
    ShellControls& shell_;
    std::function<void(int)> setHelpBalloons_;
};

} // namespace quilmar
