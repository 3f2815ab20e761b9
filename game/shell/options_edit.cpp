/*
 * Holds the options panel's rules that need no widgets: copying between the active options and the
 * pending copy, saving and restoring the chooser pages, turning a click position in a chooser
 * sheet into a cell number and a cell back into a frame position, stepping the tile-set pages
 * through the installed sets, and building the data file names. BeginOptionsEdit has to run when
 * the panel opens, because restoreChooserPages reads the pages it saves and copyPendingToActive
 * writes back whatever the pending copy holds.
 */
#include "options_edit.h"

#include "platform/program_folder.h"

#include <algorithm>
#include <cmath>

namespace quilmar
{

namespace options_edit
{

void BeginOptionsEdit(PendingOptions& pending, const Options& options, ShellState& shell)
{
    pending.PendingGameType = options.GameType;
    pending.PendingMusicOn = options.MusicOn;
    pending.PendingSoundEffects = options.SoundEffects;
    pending.PendingTileSet = options.TileSet;
    pending.PendingTileSetCycle = options.TileSetCycle;
    pending.PendingTileSetRandom = options.TileSetRandom;
    pending.PendingBackground = options.Background;
    pending.PendingBackgroundCycle = options.BackgroundCycle;
    pending.PendingBackgroundRandom = options.BackgroundRandom;
    pending.PendingHelpBalloonsOn = options.HelpBalloonsOn;
    // Only the page groups are saved; TileSetGroupPos is not, and restoreChooserPages rebuilds it
    // from the restored group.
    shell.SavedTileSetGroup = shell.TileSetGroup;
    shell.SavedBackgroundGroup = shell.BackgroundGroup;
}

void restoreChooserPages(ShellState& shell)
{
    shell.TileSetGroup = shell.SavedTileSetGroup;
    shell.BackgroundGroup = shell.SavedBackgroundGroup;
    // A position of 0 or below leaves TileSetGroupPos as it stood.
    if (const int position = shell.packs.positionOf(shell.TileSetGroup); position > 0)
        shell.TileSetGroupPos = static_cast<std::int16_t>(position);
}

void copyPendingToActive(const PendingOptions& pending, Options& options)
{
    options.GameType = pending.PendingGameType;
    options.MusicOn = pending.PendingMusicOn;
    options.SoundEffects = pending.PendingSoundEffects;
    options.TileSet = pending.PendingTileSet;
    options.TileSetCycle = pending.PendingTileSetCycle;
    options.TileSetRandom = pending.PendingTileSetRandom;
    options.Background = pending.PendingBackground;
    options.BackgroundCycle = pending.PendingBackgroundCycle;
    options.BackgroundRandom = pending.PendingBackgroundRandom;
    options.HelpBalloonsOn = pending.PendingHelpBalloonsOn;
}

int chooserColumn(double x)
{
    // Rounds before the integer division: x 59.4 rounds to 59 and gives column 1, x 59.6 rounds to
    // 60 and gives column 2, x 800 gives 14 and is clamped to 12, and a negative x clamps to 1.
    const int column = static_cast<int>(std::lround(x)) / ChooserCell + 1;
    return std::clamp(column, 1, ChooserColumns);
}

int tileSetCellAt(double x, double y)
{
    // Row 2 starts strictly above 60, so y exactly 60 is still row 1; (130, 75) gives column 3 +
    // 12 = cell 15.
    return chooserColumn(x) + (y > ChooserCell ? ChooserColumns : 0);
}

int backgroundCellAt(double x, double y)
{
    // Same strict test per row: (10, 130) is row 3, column 1, cell 25.
    const int row = y > 2 * ChooserCell ? 3 : y > ChooserCell ? 2 : 1;
    return chooserColumn(x) + ChooserColumns * (row - 1);
}

FramePlace framePlace(int cell)
{
    // The cell is clamped first, so cell 0 (no cell on the page) gets cell 1's place and
    // visibility is left to the caller; cell 15 is index 14, left 60 * 2 + 3 = 123, top 60 * 1 + 3
    // = 63.
    const int index = std::clamp(cell, 1, BackgroundsPerPage) - 1;
    return {ChooserCell * (index % ChooserColumns) + FrameInset, ChooserCell * (index / ChooserColumns) + FrameInset};
}

int cellOnPage(int number, int group, int perPage)
{
    // Page g holds numbers g * perPage + 1 to (g + 1) * perPage: number 30 with 24 per page is
    // cell 6 on group 1 and 0 on group 0.
    const int cell = number - group * perPage;
    return cell >= 1 && cell <= perPage ? cell : 0;
}

ChoiceOption tileSetOption(int cycle, int random)
{
    // Cycle wins when both cycle and random are set.
    if (cycle > 0)
        return Cycle;
    return random == 1 ? Random : Named;
}

ChoiceOption backgroundOption(int cycle, int random)
{
    return tileSetOption(cycle, random);
}

QString pageLetter(int tileSetGroup)
{
    // Groups 0, 1 and 2 give A, B and C; group 3 gives "1" and group 4 gives "2".
    if (tileSetGroup >= 0 && tileSetGroup <= 2)
        return QString(QChar(u'A' + tileSetGroup));
    return QString::number(tileSetGroup - 2);
}

namespace
{

// The positions 1 to last of the installed sets, where last is the position
// before the first 0 (at least 1).
int lastInstalledPosition(const ExpansionPacks& packs)
{
    // Index 0 is never counted and index 1 is taken as installed unchecked; the walk stops at the
    // first 0 or the end, so InstalledSet {0, 0, 1, 3, 0} gives last 3.
    const int size = static_cast<int>(packs.InstalledSet.size());
    int last = 1;
    while (last + 1 < size && packs.InstalledSet[last + 1] != 0)
        ++last;
    return last;
}

} // namespace

int previousGroupPosition(const ExpansionPacks& packs, int position)
{
    const int last = lastInstalledPosition(packs);
    position = std::clamp(position, 1, last);
    // With last 3, position 2 gives 1 and position 1 wraps to 3.
    return position - 1 != 0 ? position - 1 : last;
}

int nextGroupPosition(const ExpansionPacks& packs, int position)
{
    const int last = lastInstalledPosition(packs);
    position = std::clamp(position, 1, last);
    // With last 3, position 2 gives 3 and position 3 wraps to 1.
    return position + 1 > last ? 1 : position + 1;
}

std::string tileSetName(const ShellState& shell, int tileSet)
{
    // The numbers count from 1 against a name table indexed from 0.
    if (tileSet < 1 || tileSet > ShellState::TileSetNameCount)
        return {};
    return shell.TileSetName[static_cast<std::size_t>(tileSet - 1)];
}

std::string backgroundName(const ShellState& shell, int background)
{
    if (background < 1 || background > ShellState::BackgroundNameCount)
        return {};
    return shell.BackgroundName[static_cast<std::size_t>(background - 1)];
}

QString tileSetPageFile(int group)
{
    // The page files pass their own digit count of 3; tileSheetFile and backgroundFile take
    // dataFileName's default.
    return dataFileName(QStringLiteral("TS9"), group, 3);
}
QString backgroundPageFile(int page)
{
    return dataFileName(QStringLiteral("BD9"), page, 3);
}
QString tileSheetFile(int tileSet)
{
    return dataFileName(QStringLiteral("TS"), tileSet);
}
QString backgroundFile(int background)
{
    return dataFileName(QStringLiteral("BD"), background);
}

} // namespace options_edit

} // namespace quilmar
