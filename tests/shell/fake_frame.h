/*
 * Gives the mode handlers a MainWindowFrame that keeps position, size, the shown mode button and
 * two timer flags in public fields. It appends state changes and calls to log and notes to notes,
 * so a test can check both the final values and the order of the calls.
 */
#pragma once

#include "game/shell/display_modes.h"

#include <QStringList>

namespace quilmar::test
{

// frmMain as the mode handlers see it, recording what they do.
class FakeFrame final : public MainWindowFrame
{
  public:
    int Left() const override { return left; }
    int Top() const override { return top; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void setLeft(int twips) override { left = twips; }
    void setTop(int twips) override { top = twips; }
    void setSize(int w, int h) override
    {
        width = w;
        height = h;
    }
    void setNormalState() override { log << "normal"; }
    void setMinimizedState() override { log << "minimised"; }
    void showWindow() override { log << "show"; }
    void hideWindow() override { log << "hide"; }
    // Reports true only while button index 0 was the last one shown.
    bool windowModeZeroShown() const override { return modeButton == 0; }
    void showWindowModeButton(int index) override { modeButton = index; }
    void ShowNote(const QString& text) override { notes << text; }
    void HideNote() override { log << "HideNote"; }
    // Every timer other than Agility reads and writes the pause flag.
    bool timerEnabled(GameTimer timer) const override { return timer == GameTimer::Agility ? agility : pause; }
    void setTimerEnabled(GameTimer timer, bool enabled) override
    {
        (timer == GameTimer::Agility ? agility : pause) = enabled;
    }
    void SaveSettings() override
    {
        log << "SaveSettings";
        // Copies the position at the moment of saving, so a test can tell it from any later move.
        // The value -1 means settings were never saved.
        savedLeft = left;
        savedTop = top;
    }
    void endProgram() override { log << "end"; }

    // The sizes are in twips: 15360 × 11520 is 1024 × 768 pixels at 15 twips per pixel.
    int left = 0, top = 0, width = 15360, height = 11520;
    int modeButton = 0;
    bool agility = false, pause = false;
    int savedLeft = -1, savedTop = -1;
    QStringList notes;
    QStringList log;
};

} // namespace quilmar::test
