/*
 * Finds the installed expansion packs in the program folder and reads each pack's list file, 24
 * tile-set names followed by 120 layout names, into the ExpansionPacks tables and the shell's
 * tile-set name table. LoadExpansionPacks fills the tables; sharePacksWithLayouts then copies the
 * installed sets and the pack layout names into the layouts subsystem, so it has to run after the
 * load.
 */
#include "expansion_packs.h"

#include "platform/regular_file.h"

#include <QFile>
#include <QtDebug>

#include <memory>

namespace quilmar
{

// Returns the index p, counting from 1, of the InstalledSet entry that holds `set`, bounded by
// both MaxPackNumber and the table's size; 0 means not found, since entry 0 is never examined.
int ExpansionPacks::positionOf(int set) const
{
    for (int p = 1; p <= MaxPackNumber && p < static_cast<int>(InstalledSet.size()); ++p)
        if (InstalledSet[p] == set)
            return p;
    return 0;
}

namespace
{

// The list file's lines without their line ends; at most `count` of them.
std::vector<std::string> readLines(const QString& path, int count)
{
    std::vector<std::string> lines;
    QFile file;
    // A file that cannot be opened as a regular file gives no lines, which the caller treats like
    // a list with every name missing.
    if (!openRegularFile(file, path))
        return lines;
    while (static_cast<int>(lines.size()) < count && !file.atEnd()) {
        QByteArray line = file.readLine();
        // Removes every trailing CR and LF, so CRLF and LF line ends give the same name.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines.emplace_back(line.constData(), static_cast<size_t>(line.size()));
    }
    return lines;
}

} // namespace

void LoadExpansionPacks(const ProgramFolder& folder, ExpansionPacks& packs,
                        std::span<std::string, ShellState::TileSetNameCount> TileSetName)
{
    // The empty tables are made on the heap: as a temporary on the stack their
    // half megabyte of names would stay resident for the rest of the run.
    packs = std::move(*std::make_unique<ExpansionPacks>());
    int n = 0;
    for (int k = 1; k <= ExpansionPacks::MaxPackNumber; ++k) {
        const QString relative = dataFileName(QStringLiteral("XP"), k);
        if (!isRegularFile(folder.path(relative)))
            continue;
        if (k > ExpansionPacks::HighestFittingPack) {
            qWarning() << "expansion pack" << k << "ignored: only packs 1 to" << ExpansionPacks::HighestFittingPack
                       << "fit the layout tables";
            continue;
        }
        ++n;
        // Keeps the part after the last backslash, or the whole name when there is none. PackFile
        // fills densely from 1, so the n-th present pack lands in slot n whatever its k: with only
        // packs 2 and 5 present, slots 1 and 2 hold them.
        packs.PackFile[n] = relative.mid(relative.lastIndexOf(QLatin1Char('\\')) + 1).toLatin1();
        packs.InstalledSet[n + ExpansionPacks::BuiltInSets] = static_cast<std::int16_t>(k + 2);
    }
    // Each pack adds 24 tile sets to the 72 built-in ones, so two packs give 120.
    packs.TileSetCount = static_cast<std::int16_t>(n * 24 + 72);
    packs.InstalledSetCount = static_cast<std::int16_t>(n + ExpansionPacks::BuiltInSets);

    std::string caption;
    for (int j = 1; j <= n; ++j) {
        // Recovers k from the last four characters of the stored name, the pack number in four
        // digits.
        const int k = packs.PackFile[j].right(4).toInt();
        const QString path = folder.path(QStringLiteral("\\DATA\\") + QString::fromLatin1(packs.PackFile[j]));
        const std::vector<std::string> lines = readLines(path, 144);
        if (lines.size() < 144)
            qWarning() << "expansion pack list" << path << "has" << lines.size() << "of its 144 lines";
        // line(i) is 1-based; lines past the end of a short file read as empty names.
        auto line = [&](int i) { return i <= static_cast<int>(lines.size()) ? lines[i - 1] : std::string(); };
        for (int i = 1; i <= 24; ++i) {
            packs.PackTileSetNames[j][i - 1] = line(i);
            // Pack k's tile sets occupy TileSetName from (k + 2) x 24, so pack 1 fills entries 72
            // to 95.
            TileSetName[(k + 2) * 24 + i - 1] = line(i);
        }
        for (int i = 1; i <= 120; ++i)
            packs.PackLayoutNames[j][i - 1] = line(24 + i);
        // The caption uses the number without its leading zeros, so pack 5 appears as 5.
        caption += std::to_string(packs.PackFile[j].right(3).toInt()) + ", ";
    }
    // Drops the final ", ": packs 1 and 5 give "1, 5", and no pack gives "None".
    packs.InstalledCaption = caption.empty() ? "None" : caption.substr(0, caption.size() - 2);
}

void sharePacksWithLayouts(const ExpansionPacks& packs, LayoutState& layout)
{
    // Copies only the indices that both tables have.
    for (size_t p = 0; p < layout.InstalledSet.size() && p < packs.InstalledSet.size(); ++p)
        layout.InstalledSet[p] = packs.InstalledSet[p];
    layout.InstalledSetCount = packs.InstalledSetCount;
    // Layouts of set s land at s x 120 + 1 to s x 120 + 120, for example 361 to 480 for set 3; any
    // that fall beyond the LayoutName table are dropped.
    storePackLayoutNames(packs, [&](int absolute, const std::string& name) {
        if (absolute < static_cast<int>(layout.LayoutName.size()))
            layout.LayoutName[absolute] = name;
    });
}

} // namespace quilmar
