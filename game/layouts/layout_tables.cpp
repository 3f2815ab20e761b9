/*
 * Reads the layout list and each set's table file into LayoutState, and writes table files back
 * out. List lines fill the names and origins by absolute layout. A set's bytes are copied into its
 * tables: four blocks of 16-bit values for sets 0-2, or fixed byte records for packs. Each
 * layout's triples are then checked with PlaceInRange, and the set number is stored only after the
 * copy. The Encode functions write the same formats, so their output loads back through
 * LoadLayoutTables.
 */
#include "layout_tables.h"

#include "game/layouts/coded_layouts.h"
#include "game/layouts/layout_group.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/regular_file.h"

#include <QtDebug>

#include <algorithm>

namespace quilmar
{

namespace
{

// One block of a built-in table file, holding a member pointer to the LayoutState table it fills.
// Each block's size (layouts x tiles x 3 x 2 bytes) equals the gap to the next offset; for the
// first block that is 12 x 72 x 6 = 5184.
struct TableBlock {
    std::vector<std::int16_t> LayoutState::*table;
    int firstLayout; // first layout number of the block
    int layouts;     // layouts in the block
    int tiles;       // tiles per layout
    int byteOffset;  // where the block starts in the file
};

// The four integer tables in file order.
constexpr TableBlock Blocks[] = {
    {&LayoutState::Layout72, 1, 12, 72, Layout72Offset},
    {&LayoutState::Layout144, 13, 60, 144, Layout144Offset},
    {&LayoutState::Layout216, 73, 36, 216, Layout216Offset},
    {&LayoutState::Layout288, 109, 12, 288, Layout288Offset},
};

// Returns the first block whose last layout is at or past layoutNumber. Layout 73 fails 73 < 13
// and 73 < 73, then passes 73 < 109, giving the 216-tile block. Numbers past 120 fall to the last
// block, so callers check the range first.
const TableBlock& blockOf(int layoutNumber)
{
    for (const TableBlock& block : Blocks)
        if (layoutNumber < block.firstLayout + block.layouts)
            return block;
    return Blocks[3];
}

// Reads two bytes low first and reinterprets the result as signed, so FF FF gives -1; the caller
// keeps at + 1 inside the array.
std::int16_t readInt16(const QByteArray& bytes, int at)
{
    const auto lo = static_cast<std::uint8_t>(bytes[at]);
    const auto hi = static_cast<std::uint8_t>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void appendInt16(QByteArray& bytes, int value)
{
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes.append(static_cast<char>(v & 0xff));
    bytes.append(static_cast<char>(v >> 8));
}

} // namespace

QString LayoutListFileName()
{
    return dataFileName(QStringLiteral("LY"), 0);
}

// Line k of the text fills entry k of both vectors, counting from 1. Its first four bytes become
// the origin and the rest the name; a line shorter than four bytes gives an empty name. A final LF
// starts no empty line, because pos then equals the size and the loop stops. Entries after the
// last line read are cleared, so nothing from an earlier read remains.
int ParseLayoutList(LayoutState& state, const QByteArray& text)
{
    int line = 0;
    qsizetype pos = 0;
    while (line < LayoutListLines && pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        QByteArray content = text.mid(pos, end - pos);
        if (content.endsWith('\r'))
            content.chop(1);
        pos = end + 1;
        ++line;
        state.LayoutOrigin[line] = content.left(4).toStdString();
        state.LayoutName[line] = content.mid(4).toStdString();
    }
    for (int rest = line + 1; rest <= LayoutListLines; ++rest) {
        state.LayoutOrigin[rest].clear();
        state.LayoutName[rest].clear();
    }
    return line;
}

int ReadLayoutList(LayoutState& state, const ProgramFolder& folder)
{
    const QString path = folder.path(LayoutListFileName());
    // Anything but a regular file is read as missing (a FIFO is never opened).
    if (!isRegularFile(path))
        qWarning("Layout list %s is missing: layouts have no names", qPrintable(path));
    const int lines = ParseLayoutList(state, readRecordFile(path));
    if (lines > 0 && lines < LayoutListLines)
        qWarning("Layout list %s holds %d of %d lines", qPrintable(path), lines, LayoutListLines);
    return lines;
}

QString LayoutTableFileName(int layoutSet)
{
    return dataFileName(QStringLiteral("LY9"), layoutSet, 3);
}

// In a built-in file, layout 14 is one past the start of the 144-tile block at 5184, so it begins
// at 5184 + 1 x 144 x 3 x 2 = 6048. In a pack file every layout is a 666-byte record, so layout 3
// begins at 1332.
int TableByteOffset(int layoutSet, int layoutNumber)
{
    if (layoutNumber < 1 || layoutNumber > LayoutsPerSet)
        return -1;
    if (IsPackSet(layoutSet))
        return (layoutNumber - 1) * PackRecordBytes;
    const TableBlock& block = blockOf(layoutNumber);
    return block.byteOffset + (layoutNumber - block.firstLayout) * block.tiles * 3 * 2;
}

TableLoadResult LoadLayoutTables(LayoutState& state, int layoutSet, const QByteArray& bytes)
{
    TableLoadResult result;
    if (layoutSet < 0 || layoutSet > MaxLayoutSet) {
        result.status = TableLoadResult::NoSuchSet;
        return result;
    }
    if (IsPackSet(layoutSet)) {
        // The size is checked before copying, so a short or empty file leaves PackLayoutData, the
        // valid flags and PackTablesSet unchanged. Bytes past the 120 records are ignored.
        if (bytes.size() < PackLayoutBytes) {
            result.status = bytes.isEmpty() ? TableLoadResult::Missing : TableLoadResult::Short;
            return result;
        }
        std::copy(bytes.begin(), bytes.begin() + PackLayoutBytes, state.PackLayoutData.begin() + 1);
        for (int layout = 1; layout <= LayoutsPerSet; ++layout) {
            // The + 1 skips the unused entry 0. Each triple is read as unsigned bytes, and the 18
            // reserved bytes at the end of a record are never checked.
            const int first = (layout - 1) * PackRecordBytes + 1;
            bool valid = true;
            for (int t = 0; t < 216 && valid; ++t) {
                const int p = first + 3 * t;
                valid = PlaceInRange(state.PackLayoutData[p], state.PackLayoutData[p + 1], state.PackLayoutData[p + 2]);
            }
            state.PackLayoutValid[layout] = valid;
            result.refusedLayouts += valid ? 0 : 1;
        }
        state.PackTablesSet = static_cast<std::int16_t>(layoutSet);
    } else {
        if (bytes.size() < BuiltInTableBytes) {
            result.status = bytes.isEmpty() ? TableLoadResult::Missing : TableLoadResult::Short;
            return result;
        }
        // Each block is copied whole and then its layouts are checked. A refused layout's values
        // stay in the table; only its flag is false.
        for (const TableBlock& block : Blocks) {
            std::vector<std::int16_t>& table = state.*block.table;
            const int entries = block.layouts * block.tiles * 3;
            for (int e = 0; e < entries; ++e)
                table[e + 1] = readInt16(bytes, block.byteOffset + 2 * e);
            for (int k = 0; k < block.layouts; ++k) {
                const int layout = block.firstLayout + k;
                bool valid = true;
                if (!IsCodedLayout(layoutSet, layout)) {
                    for (int t = 0; t < block.tiles && valid; ++t) {
                        // Layout k of the block starts at entry k x tiles x 3 + 1, so layout 74 (k
                        // = 1 in the 216-tile block) starts at entry 649. Coded layouts skip this
                        // check and count as valid.
                        const int p = k * block.tiles * 3 + 3 * t + 1;
                        valid = PlaceInRange(table[p], table[p + 1], table[p + 2]);
                    }
                }
                state.BuiltInLayoutValid[layout] = valid;
                result.refusedLayouts += valid ? 0 : 1;
            }
        }
        state.BuiltInTablesSet = static_cast<std::int16_t>(layoutSet);
    }
    result.status = TableLoadResult::Loaded;
    return result;
}

TableLoadResult LoadLayoutSetData(LayoutState& state, const ProgramFolder& folder)
{
    const QString path = folder.path(LayoutTableFileName(state.LayoutSet));
    const TableLoadResult result = LoadLayoutTables(state, state.LayoutSet, readRecordFile(path));
    if (!result.loaded())
        qWarning("Layout table %s refused (%s): its layouts are not dealt", qPrintable(path),
                 result.status == TableLoadResult::Short ? "too short" : "missing");
    else if (result.refusedLayouts > 0)
        qWarning("Layout table %s: %d layouts refused, their values leave the board", qPrintable(path),
                 result.refusedLayouts);
    return result;
}

TableLoadResult LoadLayoutSetDataAtStartUp(LayoutState& state, const ProgramFolder& folder)
{
    TableLoadResult result = LoadLayoutSetData(state, folder);
    // The retry happens only for a set other than 0, so set 0 is never loaded twice. If set 0 also
    // fails, that failure is returned and the state stays on set 0.
    if (!result.loaded() && state.LayoutSet != 0) {
        state.LayoutSet = 0;
        state.LayoutSetPos = 1;
        result = LoadLayoutSetData(state, folder);
    }
    return result;
}

QByteArray EncodeBuiltInTables(const std::vector<LayoutPlaces>& layouts)
{
    QByteArray bytes;
    bytes.reserve(BuiltInTableBytes);
    // Layouts go out in ascending order, which is also the order of the four blocks. The output is
    // therefore exactly BuiltInTableBytes long: 12 x 72 + 60 x 144 + 36 x 216 + 12 x 288 triples
    // of two-byte values.
    for (int layout = 1; layout <= LayoutsPerSet; ++layout) {
        const int tiles = GroupTileCount(GetLayoutGroup(layout));
        const LayoutPlaces empty;
        const LayoutPlaces& places = layout < static_cast<int>(layouts.size()) ? layouts[layout] : empty;
        for (int t = 0; t < tiles; ++t) {
            const LayoutPlace place = t < static_cast<int>(places.size()) ? places[t] : LayoutPlace{};
            appendInt16(bytes, place.Col);
            appendInt16(bytes, place.Row);
            appendInt16(bytes, place.Layer);
        }
    }
    return bytes;
}

QByteArray EncodePackTables(const std::vector<LayoutPlaces>& layouts)
{
    // The buffer starts all zero, so layouts not given and each record's reserved bytes stay 0.
    // Each written value keeps only its low 8 bits.
    QByteArray bytes(PackLayoutBytes, '\0');
    for (int layout = 1; layout <= LayoutsPerSet && layout < static_cast<int>(layouts.size()); ++layout) {
        const LayoutPlaces& places = layouts[layout];
        const int first = (layout - 1) * PackRecordBytes;
        for (int t = 0; t < 216 && t < static_cast<int>(places.size()); ++t) {
            bytes[first + 3 * t] = static_cast<char>(places[t].Col);
            bytes[first + 3 * t + 1] = static_cast<char>(places[t].Row);
            bytes[first + 3 * t + 2] = static_cast<char>(places[t].Layer);
        }
    }
    return bytes;
}

} // namespace quilmar
