/*
 * Fills RoomLayouts from the level file and the name file in the program folder. It also gives
 * bounded access to one level's bytes and a 32-bit sum of all layout bytes. LoadLayouts reads the
 * layout bytes straight into the stored vector and zeroes whatever the file did not supply. It
 * then splits the name file into fixed-size records, one per level.
 */
#include "client/rooms/room_layouts.h"

#include "platform/program_folder.h"
#include "platform/record_file.h"

#include <QtDebug>

#include <algorithm>
#include <numeric>

namespace quilmar
{

QString LayoutFileName()
{
    return QStringLiteral("\\DATA\\001\\LYD");
}
QString LevelNameFileName()
{
    return QStringLiteral("\\DATA\\001\\LYN");
}

RoomLevelBytesView RoomLayouts::level(int L) const
{
    // Any L outside 1 to RoomLevelCount falls back to level 1. For example, L = 0 reads bytes 0 to
    // 863, and level 2 starts at offset 864.
    const int at = L >= 1 && L <= RoomLevelCount ? L : 1;
    return RoomLevelBytesView(LayoutData.data() + static_cast<std::size_t>(at - 1) * RoomLevelBytes, RoomLevelBytes);
}

LayoutFilesRead LoadLayouts(const ProgramFolder& folder, RoomLayouts& layouts)
{
    LayoutFilesRead read;

    // Read in place: a copy of the megabytes would add to the client's peak
    // memory at its log-in window.
    std::vector<std::uint8_t>& data = layouts.LayoutData;
    // The raw read writes through data(), so the vector must already hold RoomLayoutBytes bytes.
    data.resize(RoomLayoutBytes);
    read.layoutBytes =
        readRecordFileInto(folder.path(LayoutFileName()), reinterpret_cast<char*>(data.data()), RoomLayoutBytes);
    // If the file holds 1,000 bytes, indexes 1,000 onward become 0. This also clears bytes left
    // over from an earlier load.
    std::fill(data.begin() + read.layoutBytes, data.end(), std::uint8_t{0});
    if (!read.layoutsWhole())
        qWarning() << "room layouts:" << LayoutFileName() << "holds" << read.layoutBytes << "of" << RoomLayoutBytes
                   << "bytes";

    const QByteArray names = readRecordFile(folder.path(LevelNameFileName()), LevelNameFileBytes);
    read.nameBytes = names.size();
    RecordReader reader(names);
    layouts.LevelName[0].clear();
    for (int L = 1; L <= RoomLevelCount; ++L)
        layouts.LevelName[L] = reader.text(LevelNameBytes).toStdString();
    if (!read.namesWhole())
        qWarning() << "room layouts:" << LevelNameFileName() << "holds" << names.size() << "of" << LevelNameFileBytes
                   << "bytes";
    return read;
}

std::uint32_t LayoutByteSum(const RoomLayouts& layouts)
{
    // The uint32 start value makes the sum unsigned 32-bit. At most 2,592,000 × 255 = 660,960,000,
    // so it fits.
    return std::accumulate(layouts.LayoutData.begin(), layouts.LayoutData.end(), std::uint32_t{0});
}

} // namespace quilmar
