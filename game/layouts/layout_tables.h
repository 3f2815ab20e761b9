#pragma once

#include "game/layouts/layout_places.h"
#include "game/layouts/layout_state.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quilmar
{

class ProgramFolder;

// The built-in layout list: 360 lines, line i for absolute layout i, each the
// four-character origin code XXYY followed by the layout's name.
inline constexpr int LayoutListLines = BuiltInSets * LayoutsPerSet;
QString LayoutListFileName(); // "\DATA\LY0000"

// Fills LayoutOrigin and LayoutName 1..360 from the list text. Exactly 360
// lines are read (later ones are ignored; missing ones leave empty entries);
// a line's end (CR LF or LF) is not part of its name, which is otherwise
// kept as it stands. Returns the number of lines found, up to 360.
int ParseLayoutList(LayoutState& state, const QByteArray& text);

// Reads "\DATA\LY0000" read-only. A missing file leaves every name and origin
// empty (origin 0000) and returns 0.
int ReadLayoutList(LayoutState& state, const ProgramFolder& folder);

// The table file of a set: "\DATA\LY9" + the set in three digits.
QString LayoutTableFileName(int layoutSet);

// Byte layout of a built-in set's table file: four blocks of 16-bit
// little-endian integers, then nothing.
inline constexpr int Layout72Offset = 0;
inline constexpr int Layout144Offset = 5184;
inline constexpr int Layout216Offset = 57024;
inline constexpr int Layout288Offset = 103680;
inline constexpr int BuiltInTableBytes = 124416;

// Byte offset of a layout's first triple in its set's table file (built-in
// or pack); -1 for a layout number outside 1-120.
int TableByteOffset(int layoutSet, int layoutNumber);

// What loading a set's tables did. A set is refused whole when its file is
// missing or shorter than its format; then no table changes. A loaded set
// may still refuse single layouts whose values leave the grid.
struct TableLoadResult {
    enum Status { Loaded, Missing, Short, NoSuchSet };
    Status status = Missing;
    int refusedLayouts = 0;
    bool loaded() const { return status == Loaded; }
};

// Loads the tables of state.LayoutSet from its table file, opened read-only.
// A built-in set replaces only the four integer tables, a pack set only
// PackLayoutData. Every layout is checked: a triple outside columns 1-38,
// rows 0-39, layers 1-9 refuses its layout (it is never dealt). The coded
// layouts of set "A" are not read from the table and are not checked there.
TableLoadResult LoadLayoutSetData(LayoutState& state, const ProgramFolder& folder);

// The same on the bytes of a table file, for a given set.
TableLoadResult LoadLayoutTables(LayoutState& state, int layoutSet, const QByteArray& bytes);

// Start-up's load: when the saved set's tables are refused, the game falls
// back to set "A" (LayoutSet 0 at position 1) and loads that.
TableLoadResult LoadLayoutSetDataAtStartUp(LayoutState& state, const ProgramFolder& folder);

// The bytes of a table file. `layouts` is indexed by layout number 1-120
// (entry 0 unused) and should have its group's tile count (built-in) or 216
// (pack): missing places are written as zeros, which the load refuses, and
// places past the count are cut. Used by the data generator and by tests.
QByteArray EncodeBuiltInTables(const std::vector<LayoutPlaces>& layouts);
QByteArray EncodePackTables(const std::vector<LayoutPlaces>& layouts);

} // namespace quilmar
