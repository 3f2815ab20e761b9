#pragma once

namespace quilmar
{

class FrmMain;
class HelpPanel;
class HistoryPanel;
class LayoutsPanel;
class MusicPlayer;
class OptionsPanel;
class ProfilePanel;
class ScoresPanel;
class ShellControls;

// The parts of the main window whose controls the placement table reaches.
struct PlacedControls {
    FrmMain& main;
    ShellControls& shell;
    MusicPlayer& music;
    ScoresPanel& scores;
    ProfilePanel& profile;
    HistoryPanel& history;
    LayoutsPanel& layouts;
    OptionsPanel& options;
    HelpPanel& help;
};

// PositionControls: the fixed table that start-up applies once, right after
// the start-up tables, when the screen is not at 96 dots per inch. It gives
// the window's controls their place and size in pixels again and many labels
// a font size in points, from top to bottom; a few rules are relative to the
// places the controls have by then (the scores panel's layout names, the
// tenth statistics row, the help tab frame). It moves no panel, no tile and
// not the window, and it hides the profile panel's bevels for the run.
void PositionControls(const PlacedControls& w);

} // namespace quilmar
