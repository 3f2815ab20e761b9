#pragma once

#include "game/board/options.h"
#include "game/shell/shell_state.h"

#include <QString>

#include <cstdint>
#include <string>

namespace quilmar
{

// The options panel's working copy of the options block: the same ten values
// and meanings as the active options (there is no pending window mode). The
// panel edits it; Accept copies it back, Cancel drops it.
struct PendingOptions {
    std::int16_t PendingGameType = 1;
    std::int16_t PendingMusicOn = 0;
    std::int16_t PendingSoundEffects = 2;
    std::int16_t PendingTileSet = 1;
    std::int16_t PendingTileSetCycle = 0;
    std::int16_t PendingTileSetRandom = 0;
    std::int16_t PendingBackground = 1;
    std::int16_t PendingBackgroundCycle = 0;
    std::int16_t PendingBackgroundRandom = 0;
    std::int16_t PendingHelpBalloonsOn = 0;
};

// The options panel's state besides the pending copy.
struct OptionsEditState {
    PendingOptions pending;
    // 1 while the background chooser box holds the background sheet; 0 once a
    // tile-set pick has put that set's faces there.
    std::int16_t BackgroundSheetLoaded = 1;
};

namespace options_edit
{

constexpr int ChooserCell = 60; // pixels of a chooser cell, both ways
constexpr int ChooserColumns = 12;
constexpr int TileSetsPerPage = 24;
constexpr int BackgroundsPerPage = 36;
constexpr int FrameInset = 3; // the yellow frame stands 3 pixels inside its cell

// The tile-set and background options: a named one, "(Cycle)", "(Random)".
enum ChoiceOption : int { Named = 0, Cycle = 1, Random = 2 };

// BeginOptionsEdit: the pending copy takes the active options, and the saved
// chooser pages take the live ones (for Cancel and the exit label).
void BeginOptionsEdit(PendingOptions& pending, const Options& options, ShellState& shell);

// Every way out of the panel but Accept (Cancel, the exit label): the chooser
// pages as they stood when the panel opened, and the page arrows' position
// in the installed sets with them, so the arrows step from the restored page.
void restoreChooserPages(ShellState& shell);

// Accept's copy: the ten pending values become the active options; the
// window mode is not touched.
void copyPendingToActive(const PendingOptions& pending, Options& options);

// The column (1 to 12) under X in a chooser sheet: X rounded to a pixel,
// divided by 60, plus 1. X beyond the sheet is held to its edge columns.
int chooserColumn(double x);
// The cell (1 to 24) of the two-row tile-set sheet: row 2 when Y > 60.
int tileSetCellAt(double x, double y);
// The cell (1 to 36) of the three-row background sheet: row 2 for Y above 60
// up to 120, row 3 above 120.
int backgroundCellAt(double x, double y);

// The frame's place inside its sheet for cell 1 to 36: 3 pixels inside the
// cell, at Top 3, 63 or 123 by the row.
struct FramePlace {
    int left;
    int top;
};
FramePlace framePlace(int cell);

// The cell (1 to perPage) of `number` on page `group`, or 0 when the number
// does not lie on that page (a settings file that names a page and a tile set
// that do not belong together).
int cellOnPage(int number, int group, int perPage);

// The tile-set option shown for a cycle and random value: Cycle when the cycle
// value is above 0, else Random when the random flag is 1, else Named.
ChoiceOption tileSetOption(int cycle, int random);
// The background option: the same rule.
ChoiceOption backgroundOption(int cycle, int random);

// The page letter of the tile-set chooser: "A", "B", "C" for the built-in
// sets, else the expansion pack's number (TileSetGroup - 2).
QString pageLetter(int tileSetGroup);

// The page arrows: the position of the previous (wrapping from the first to
// the last installed set) and of the next installed set (wrapping from the
// last to the first). A position outside the installed list is first brought
// back into it, so a stale position never indexes past InstalledSet.
int previousGroupPosition(const ExpansionPacks& packs, int position);
int nextGroupPosition(const ExpansionPacks& packs, int position);

// The names of tile set t and background b, or "" when the number lies
// outside its name table.
std::string tileSetName(const ShellState& shell, int tileSet);
std::string backgroundName(const ShellState& shell, int background);

// The data files the panel reads: "\DATA\TS9" + group in three digits,
// "\DATA\BD9" + page in three digits, "\DATA\TS" and "\DATA\BD" + number in
// four digits.
QString tileSetPageFile(int group);
QString backgroundPageFile(int page);
QString tileSheetFile(int tileSet);
QString backgroundFile(int background);
// The letter tiles of Wisdom.
inline QString letterSheetFile()
{
    return tileSheetFile(0);
}

} // namespace options_edit

} // namespace quilmar
