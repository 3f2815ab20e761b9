#pragma once

#include "client/rooms/room_level_rules.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quilmar
{

class ProgramFolder;

// The room layout files under the client's folder: "\DATA\001\LYD", the 3000
// levels, and "\DATA\001\LYN", their names (3000 records of 12 single-byte
// characters, padded with spaces).
QString LayoutFileName();    // "\DATA\001\LYD"
QString LevelNameFileName(); // "\DATA\001\LYN"
inline constexpr int LevelNameBytes = 12;
inline constexpr int LevelNameFileBytes = RoomLevelCount * LevelNameBytes; // 36,000

// The levels and their names, filled once at start-up and never changed.
struct RoomLayouts {
    // The whole layout file. Stored from index 0: LayoutData[n - 1] holds the
    // file's byte n when the bytes are counted from 1, as layoutByte(n) reads
    // them; file offset k is LayoutData[k].
    std::vector<std::uint8_t> LayoutData = std::vector<std::uint8_t>(RoomLayoutBytes, 0);
    // Entry L (1-3000) names level L, spaces trimmed from both ends; entry 0
    // is not used.
    std::array<std::string, RoomLevelCount + 1> LevelName;

    // Byte n (1 to 2,592,000) of the layout file; 0 for any other n.
    std::uint8_t layoutByte(int n) const
    {
        return n >= 1 && n <= RoomLayoutBytes ? LayoutData[static_cast<std::size_t>(n - 1)] : 0;
    }
    // The 864 bytes of level L (1 to 3000); level 1's for any other L, so a
    // caller can never read outside the data.
    RoomLevelBytesView level(int L) const;
};

// What LoadLayouts found: how many bytes of each file it read.
struct LayoutFilesRead {
    qint64 layoutBytes = 0;
    qint64 nameBytes = 0;
    bool layoutsWhole() const { return layoutBytes == RoomLayoutBytes; }
    bool namesWhole() const { return nameBytes == LevelNameFileBytes; }
};

// Reads both files into `layouts`, replacing what it held. Only regular files
// are read, each up to its format's size and never further (a longer file
// keeps its extra bytes unread). A missing or short layout file leaves zeros
// where its bytes are missing, so the start-up's byte sum finds the damage; a
// missing or short name file leaves the names it lacks empty. Nothing is
// created or written.
LayoutFilesRead LoadLayouts(const ProgramFolder& folder, RoomLayouts& layouts);

// The sum of all 2,592,000 layout bytes, each taken as unsigned, in a 32-bit
// integer.
std::uint32_t LayoutByteSum(const RoomLayouts& layouts);

// The byte sum of the layout file we ship; start-up refuses any other.
inline constexpr std::uint32_t ExpectedLayoutSum = 20930785;

} // namespace quilmar
