/*
 * Tests how LoadLayouts fills a RoomLayouts from the layout file and the level-name file in a
 * scratch folder, and what it reports in LayoutFilesRead. The byte pattern and the padded names
 * are built so that every position, sum and trimmed name can be predicted. The fixture's load()
 * first fills the layouts with stale bytes and names, so each test also shows which parts a load
 * overwrites and which it clears. The cases cover whole, missing, short, overlong and damaged
 * files, one changed byte, and paths that are a folder or a FIFO.
 */
#include "client/rooms/room_layouts.h"
#include "robustness/damaged_inputs.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quilmar
{
namespace
{

// A layout file whose byte n (from 1) holds n mod 251, and names "Level 1"
// to "Level 3000" padded to 12 bytes.
QByteArray patternLayouts()
{
    QByteArray bytes(RoomLayoutBytes, '\0');
    // Taking n mod 251 keeps each value inside one byte while making neighbouring bytes differ.
    // For example, byte 250 holds 250, byte 251 holds 0 and byte 252 holds 1.
    for (int n = 1; n <= RoomLayoutBytes; ++n)
        bytes[n - 1] = static_cast<char>(n % 251);
    return bytes;
}
std::uint32_t patternSum(qint64 upTo)
{
    // The sum is unsigned 32-bit, so any overflow wraps the same way for the expected value and
    // for the result it is compared with.
    std::uint32_t sum = 0;
    for (qint64 n = 1; n <= upTo; ++n)
        sum += static_cast<std::uint32_t>(n % 251);
    return sum;
}
QByteArray patternNames()
{
    QByteArray bytes;
    // Each name is padded with spaces to LevelNameBytes, so "Level 3000" (10 bytes) ends with two
    // spaces that the loader must trim.
    for (int L = 1; L <= RoomLevelCount; ++L)
        bytes += ("Level " + QByteArray::number(L)).leftJustified(LevelNameBytes, ' ');
    return bytes;
}

class RoomLayoutsLoad : public robustness::DamagedFolderTest
{
  protected:
    RoomLayoutsLoad() { folder.ensureFolder(QStringLiteral("\\DATA\\001")); }
    // Loads into state left over from an earlier load, as a second call would find it.
    LayoutFilesRead load()
    {
        // 0x77 and "stale" show up in a test if the loader leaves any part of the earlier contents
        // untouched instead of replacing it.
        layouts.LayoutData.assign(RoomLayoutBytes, 0x77);
        layouts.LevelName.fill("stale");
        return LoadLayouts(folder, layouts);
    }
    RoomLayouts layouts;
};

TEST_F(RoomLayoutsLoad, ReadsBothFilesWhole)
{
    writeFile(LayoutFileName(), patternLayouts());
    writeFile(LevelNameFileName(), patternNames());
    const LayoutFilesRead read = load();
    EXPECT_TRUE(read.layoutsWhole());
    EXPECT_TRUE(read.namesWhole());
    EXPECT_EQ(LayoutByteSum(layouts), patternSum(RoomLayoutBytes));
    // Byte n counts from 1; the storage from 0.
    EXPECT_EQ(layouts.layoutByte(1), 1);
    EXPECT_EQ(layouts.layoutByte(250), 250);
    EXPECT_EQ(layouts.layoutByte(251), 0);
    EXPECT_EQ(layouts.layoutByte(RoomLayoutBytes), RoomLayoutBytes % 251);
    EXPECT_EQ(layouts.LayoutData[0], 1);
    EXPECT_EQ(layouts.layoutByte(0), 0);
    EXPECT_EQ(layouts.layoutByte(RoomLayoutBytes + 1), 0);
    // Level L starts at byte 864 L - 863.
    EXPECT_EQ(layouts.level(2)[0], layouts.layoutByte(865));
    EXPECT_EQ(layouts.level(3000)[863], layouts.layoutByte(RoomLayoutBytes));
    // Names are trimmed of their padding.
    EXPECT_EQ(layouts.LevelName[1], "Level 1");
    EXPECT_EQ(layouts.LevelName[3000], "Level 3000");
    EXPECT_EQ(layouts.LevelName[0], "");
}

TEST_F(RoomLayoutsLoad, LevelOutsideTheFileReadsLevelOne)
{
    writeFile(LayoutFileName(), patternLayouts());
    load();
    // The test compares data pointers, so a level outside 1..3000 must return level 1's own
    // storage, not just a copy with equal bytes.
    for (const int L : {0, -1, 3001, 1 << 30})
        EXPECT_EQ(layouts.level(L).data(), layouts.level(1).data()) << L;
}

TEST_F(RoomLayoutsLoad, MissingFilesReadAsZerosAndEmptyNamesAndAreNotCreated)
{
    const LayoutFilesRead read = load();
    EXPECT_EQ(read.layoutBytes, 0);
    EXPECT_EQ(read.nameBytes, 0);
    EXPECT_EQ(LayoutByteSum(layouts), 0u);
    EXPECT_NE(LayoutByteSum(layouts), ExpectedLayoutSum);
    for (int L = 0; L <= RoomLevelCount; ++L)
        ASSERT_EQ(layouts.LevelName[L], "") << L;
    EXPECT_FALSE(QFile::exists(folder.path(LayoutFileName())));
    EXPECT_FALSE(QFile::exists(folder.path(LevelNameFileName())));
}

TEST_F(RoomLayoutsLoad, ShortFilesKeepWhatTheyHold)
{
    // A third of the file plus 7 bytes, so the cut falls inside a level and not on a level
    // boundary.
    const qint64 kept = RoomLayoutBytes / 3 + 7;
    writeFile(LayoutFileName(), patternLayouts().left(kept));
    writeFile(LevelNameFileName(), patternNames().left(5 * LevelNameBytes + 4)); // five names and a piece
    const LayoutFilesRead read = load();
    EXPECT_EQ(read.layoutBytes, kept);
    EXPECT_FALSE(read.layoutsWhole());
    EXPECT_EQ(LayoutByteSum(layouts), patternSum(kept));
    EXPECT_EQ(layouts.layoutByte(kept + 1), 0);
    // Names 1 to 5 are whole, and name 6 keeps only its first four bytes. Names beyond the cut
    // must come back empty rather than "stale".
    EXPECT_EQ(layouts.LevelName[5], "Level 5");
    EXPECT_EQ(layouts.LevelName[6], "Leve");
    EXPECT_EQ(layouts.LevelName[7], "");
    EXPECT_EQ(layouts.LevelName[3000], "");
}

TEST_F(RoomLayoutsLoad, LongerFilesAreReadOnlyToTheirFormatsSize)
{
    writeFile(LayoutFileName(), patternLayouts() + QByteArray(5000, '\xFF'));
    writeFile(LevelNameFileName(), patternNames() + "Level 3001  ");
    const LayoutFilesRead read = load();
    EXPECT_TRUE(read.layoutsWhole());
    EXPECT_TRUE(read.namesWhole());
    EXPECT_EQ(LayoutByteSum(layouts), patternSum(RoomLayoutBytes));
    EXPECT_EQ(layouts.LevelName[3000], "Level 3000");
}

TEST_F(RoomLayoutsLoad, OneChangedByteChangesTheSum)
{
    QByteArray bytes = patternLayouts();
    writeFile(LayoutFileName(), bytes);
    load();
    const std::uint32_t before = LayoutByteSum(layouts);
    // Index 123456 is byte 123457, which holds 216 (123457 − 251·491). Adding 1 gives 217 with no
    // wrap past 255, so the sum grows by exactly 1.
    bytes[123456] = static_cast<char>(bytes[123456] + 1);
    writeFile(LayoutFileName(), bytes);
    load();
    EXPECT_EQ(LayoutByteSum(layouts), before + 1);
}

TEST_F(RoomLayoutsLoad, FoldersAndFifosReadAsMissingWithoutBlocking)
{
    // The layout path is made a folder and the name path a FIFO, so neither can be read as a
    // regular file.
    ASSERT_TRUE(QDir().mkpath(folder.path(LayoutFileName())));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path(LevelNameFileName())).constData(), 0600), 0);
    const LayoutFilesRead read = load(); // a FIFO with no writer would block a plain open
    EXPECT_EQ(read.layoutBytes, 0);
    EXPECT_EQ(read.nameBytes, 0);
    EXPECT_EQ(LayoutByteSum(layouts), 0u);
    EXPECT_EQ(layouts.LevelName[1], "");
}

TEST_F(RoomLayoutsLoad, DamagedNameFilesGiveShortPlainNames)
{
    writeFile(LayoutFileName(), patternLayouts());
    const robustness::DamagePlan plan{.truncationStride = 1201, .randomCases = 40, .flippedCases = 20};
    for (const robustness::DamagedInput& input : robustness::damagedVersions(patternNames(), plan)) {
        SCOPED_TRACE(input.what);
        writeFile(LevelNameFileName(), input.bytes);
        const LayoutFilesRead read = load();
        // The bytes reported are the file's size, capped at the size of a full name file.
        ASSERT_EQ(read.nameBytes, std::min<qint64>(input.bytes.size(), LevelNameFileBytes));
        for (int L = 1; L <= RoomLevelCount; ++L) {
            const std::string& name = layouts.LevelName[L];
            ASSERT_LE(name.size(), static_cast<std::size_t>(LevelNameBytes)) << L;
            // Whatever the damage, each name fits in LevelNameBytes and has no leading or trailing
            // space.
            ASSERT_TRUE(name.empty() || (name.front() != ' ' && name.back() != ' ')) << L;
        }
    }
}

} // namespace
} // namespace quilmar
