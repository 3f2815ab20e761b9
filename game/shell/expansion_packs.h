#pragma once

#include "game/layouts/layout_state.h"
#include "game/shell/shell_state.h"
#include "platform/program_folder.h"

#include <span>
#include <string>

namespace quilmar
{

// Finds the installed expansion packs: pack k (1 to 100) is present when the
// plain file "\DATA\XP" + k in four digits exists; it becomes layout set k + 2.
// Fills InstalledSet, InstalledSetCount, TileSetCount (72 + 24 a pack),
// PackFile, the installed-pack caption and each pack's names, and writes the
// pack's 24 tile-set names into TileSetName((k + 2) x 24 ...).
//
// Packs above HighestFittingPack (22) have no room in the 3000 layout
// entries and are ignored, as if absent. A list file with fewer than 144
// lines leaves the missing names empty and is reported once with qWarning.
void LoadExpansionPacks(const ProgramFolder& folder, ExpansionPacks& packs,
                        std::span<std::string, ShellState::TileSetNameCount> TileSetName);

// Copies the layout names of the installed packs into a LayoutName table of
// the layouts subsystem, entries (k + 2) x 120 + 1 to (k + 2) x 120 + 120.
// `store(absolute, name)` is called once per name.
template <class Store> void storePackLayoutNames(const ExpansionPacks& packs, Store store)
{
    for (int j = 1; j <= packs.packCount(); ++j) {
        const int set = packs.InstalledSet[j + ExpansionPacks::BuiltInSets];
        for (int n = 1; n <= 120; ++n)
            store(set * 120 + n, packs.PackLayoutNames[j][n - 1]);
    }
}

// Hands the installed sets to the layouts subsystem, whose chooser steps
// through them: InstalledSet, InstalledSetCount and the packs' layout names.
void sharePacksWithLayouts(const ExpansionPacks& packs, LayoutState& layout);

} // namespace quilmar
