/*
 * Saves and loads the won/lost counts, the history entries and the per-set high scores against a
 * temporary program folder, and checks the exact byte image of each file. It also covers the
 * bounds on counting, the set codes that name score files, missing files being created, short or
 * random bytes loading without harm, bytes past the fixed size being kept on save, and a save
 * failing when the file cannot be replaced. Each test gets a fresh fixture: a new temporary
 * directory, a ProgramFolder over it and empty Records.
 */
#include "game/records/high_scores.h"
#include "game/records/history.h"
#include "game/records/record_files.h"
#include "platform/record_file.h"
#include "tests/support/file_bytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace quilmar;

namespace
{

class RecordFiles : public testing::Test
{
  protected:
    QTemporaryDir dir;
    // Members are built in declaration order, so `dir` must stay above `folder` for its path to
    // exist when the folder is built from it.
    ProgramFolder folder{dir.path()};
    Records records;

    QByteArray bytes(const QString& relative) const { return readRecordFile(folder.path(relative)); }
    void put(const QString& relative, const QByteArray& data) const
    {
        // Makes the parent folders first, so a file such as "\SCOR\Scores-B" can be written before
        // any load has created SCOR.
        QDir().mkpath(QFileInfo(folder.path(relative)).path());
        test::putFileBytes(folder.path(relative), data);
    }
    // Builds expected bytes with the same RecordWriter the saves use, so the expected images
    // follow the writer's 16-bit encoding. The damaged-file test reads "0500" as 5.
    static QByteArray le16(int value)
    {
        RecordWriter w;
        w.int16(static_cast<std::int16_t>(value));
        return w.data();
    }
};

// Every byte of `data` is zero except the listed ones.
void expectOnly(const QByteArray& data, const std::map<int, char>& expected)
{
    // ASSERT stops at the first wrong byte and reports its offset instead of flooding the output.
    for (int i = 0; i < data.size(); ++i) {
        const auto it = expected.find(i);
        ASSERT_EQ(data[i], it == expected.end() ? '\0' : it->second) << "offset " << i;
    }
}

} // namespace

TEST_F(RecordFiles, WonLostImageHoldsEachCountAtItsOffset)
{
    records.Won[1] = 1;
    records.Lost[121] = 2;
    records.Won[367] = 2;
    ASSERT_TRUE(SaveWonLost(records, folder));

    const QByteArray image = bytes(WonLostFileName);
    // 12000 bytes is 3000 layouts of 4 bytes each, a Won and a Lost 16-bit count per layout.
    ASSERT_EQ(image.size(), 12000);
    // Won[n] sits at (n-1)*4 and Lost[n] at (n-1)*4+2. Lost[121] is 120*4+2 = 482 and Won[367] is
    // 366*4 = 1464; only the low byte of each small count is non-zero.
    expectOnly(image, {{0, 1}, {482, 2}, {1464, 2}});

    Records back;
    LoadWonLost(back, folder);
    EXPECT_EQ(back.Won, records.Won);
    EXPECT_EQ(back.Lost, records.Lost);
}

TEST_F(RecordFiles, CountsStayInsideTheTables)
{
    EXPECT_TRUE(CountWon(records, 367));
    EXPECT_EQ(records.Won[367], 1);
    EXPECT_TRUE(CountLost(records, 3000));
    EXPECT_EQ(records.Lost[3000], 1);
    // 3000 layouts is 25 sets of 120, so layout 3001 would fall in set 25, which has no records.
    EXPECT_FALSE(CountWon(records, 3001)); // no room from set 25 up
    EXPECT_FALSE(CountLost(records, 0));
    EXPECT_FALSE(CountLost(records, -5));
    // 32767 is the largest 16-bit count, so counting once more is refused and the value stays put.
    records.Won[1] = 32767;
    EXPECT_FALSE(CountWon(records, 1));
    EXPECT_EQ(records.Won[1], 32767);
}

TEST_F(RecordFiles, HistoryImageHoldsEntriesInTypeViewEntryOrder)
{
    const QDate day(2004, 3, 5);
    QString name = QStringLiteral("Ann");
    // {1, 3} with layout 7 is stored as absolute layout 3*120+7 = 367. The name is passed by
    // reference and comes back lower-cased.
    ASSERT_TRUE(
        AddHistoryEntry(records, folder, {1, 3}, HistoryKindWithPlace, name, QStringLiteral("10"), 7, 500, day));
    QString dash = QStringLiteral("-");
    ASSERT_TRUE(AddHistoryEntry(records, folder, {3, 0}, HistoryKindWithoutPlace, dash, dash, 12, -4, day));

    const QByteArray image = bytes(HistoryFileName);
    // 9828 bytes is 3 types x 3 views x 42 entries x 26 bytes.
    ASSERT_EQ(image.size(), 9828);
    const auto record = [&](int t, int v, int e) {
        // For example, record(1, 3, 1) starts at (0*3+2)*42*26 = 2184.
        return image.mid((((t - 1) * 3 + (v - 1)) * 42 + (e - 1)) * 26, 26);
    };
    // An entry is a 12-character right-aligned name, a 2-character right-aligned rank, the layout
    // and score as 16-bit values, and the date as DDMMYYYY.
    const QByteArray annEntry = QByteArray("         ann10") + le16(367) + le16(500) + "05032004";
    const QByteArray dashEntry = QByteArray("           - -") + le16(12) + le16(-4) + "05032004";
    // An unused entry has blanks in its text fields and zeros in its two numbers.
    const QByteArray empty = QByteArray(14, ' ') + QByteArray(4, '\0') + QByteArray(8, ' ');
    EXPECT_EQ(record(1, 1, 1), annEntry);
    // An entry of the kind with a place is expected in views 1 and 3 of its type but not in view
    // 2. The kind without a place goes to views 1 and 2.
    EXPECT_EQ(record(1, 3, 1), annEntry);
    EXPECT_EQ(record(1, 2, 1), empty);
    EXPECT_EQ(record(3, 1, 1), dashEntry);
    EXPECT_EQ(record(3, 2, 1), dashEntry);
    EXPECT_EQ(record(3, 3, 1), empty);
    EXPECT_EQ(record(1, 1, 2), empty);
    EXPECT_EQ(name, QStringLiteral("ann"));

    Records back;
    LoadHistory(back, folder);
    EXPECT_EQ(back.History[1][3].Name[1], QStringLiteral("ann"));
    EXPECT_EQ(back.History[1][3].Rank[1], QStringLiteral("10"));
    EXPECT_EQ(back.History[1][3].Layout[1], 367);
    // A score of -4 comes back negative, so scores are read as signed.
    EXPECT_EQ(back.History[3][2].Score[1], -4);
    EXPECT_EQ(back.History[3][2].Date[1], QStringLiteral("05032004"));
}

TEST_F(RecordFiles, ScoresImageHoldsPlacesInTypeLayoutPlaceOrder)
{
    LoadScores(records, folder, 0);
    // Loading alone creates the SCOR folder.
    EXPECT_TRUE(QFileInfo(folder.path(QStringLiteral("\\SCOR"))).isDir());
    ScoreList& list = records.HighScores[2][5];
    list.Name[3] = QStringLiteral("bob");
    list.Score[3] = 1234;
    list.Day[3] = 31;
    list.Month[3] = 12;
    list.Year[3] = 2003;
    records.HighScores[6][120].Name[10] = QStringLiteral("averylongname");
    records.HighScores[6][120].Score[10] = 1;
    ASSERT_TRUE(SaveScores(records, folder));

    const QByteArray image = bytes(QStringLiteral("\\SCOR\\Scores-A"));
    // 129600 bytes is 6 types x 120 layouts x 10 places x 18 bytes.
    ASSERT_EQ(image.size(), 129600);
    const auto record = [&](int t, int l, int p) {
        // For example, record(2, 5, 3) starts at ((1*120+4)*10+2)*18 = 22356.
        return image.mid((((t - 1) * 120 + (l - 1)) * 10 + (p - 1)) * 18, 18);
    };
    const QByteArray empty = QByteArray(12, ' ') + QByteArray(6, '\0');
    // A place is a 12-character right-aligned name, a 16-bit score, one byte each for day and
    // month, and a 16-bit year.
    EXPECT_EQ(record(2, 5, 3), QByteArray("         bob") + le16(1234) + char(31) + char(12) + le16(2003));
    EXPECT_EQ(record(2, 5, 2), empty);
    EXPECT_EQ(record(1, 1, 1), empty);
    EXPECT_EQ(record(6, 120, 10).left(12), QByteArray("verylongname")); // the last 12 characters

    Records back;
    LoadScores(back, folder, 0);
    EXPECT_EQ(back.HighScores[2][5].Name[3], QStringLiteral("bob"));
    EXPECT_EQ(back.HighScores[2][5].Score[3], 1234);
    EXPECT_EQ(back.HighScores[2][5].Year[3], 2003);
    EXPECT_EQ(back.HighScores[6][120].Score[10], 1);
}

TEST_F(RecordFiles, SetCodesNameOneFilePerSet)
{
    const std::pair<int, const char*> cases[] = {{0, "A"},   {1, "B"},   {2, "C"}, {3, "01"}, {9, "07"},
                                                 {14, "12"}, {24, "22"}, {25, ""}, {102, ""}, {-1, ""}};
    for (const auto& [set, code] : cases)
        EXPECT_EQ(ScoreSetCode(set), QString::fromLatin1(code)) << "set " << set;
    std::set<QString> names;
    for (int set = 0; set < RecordedLayoutSets; ++set)
        names.insert(ScoreFileName(set));
    EXPECT_EQ(names.size(), std::size_t(RecordedLayoutSets));
    EXPECT_EQ(ScoreFileName(3), QStringLiteral("\\SCOR\\Scores-01"));
}

TEST_F(RecordFiles, SetsWithoutRecordsKeepNothing)
{
    LoadScores(records, folder, 0);
    records.HighScores[1][1].Score[1] = 50;
    // Switching to a set without records clears the tables and marks the set as -1.
    LoadScores(records, folder, 25);
    EXPECT_EQ(records.HighScoresSet, -1);
    EXPECT_EQ(records.HighScores[1][1].Score[1], 0);
    EXPECT_TRUE(SaveScores(records, folder));
    // Saving with no recorded set succeeds but writes no file, so only the Scores-A made by the
    // first load is there.
    EXPECT_EQ(QDir(folder.path(QStringLiteral("\\SCOR"))).entryList(QDir::Files), QStringList{"Scores-A"});

    FindHighScoreSlot(records, 1, 1, 900);
    EXPECT_EQ(records.NewScoreRank, 0);
    QString name = QStringLiteral("-");
    // A history entry for set 25 is refused before any file is written.
    EXPECT_FALSE(AddHistoryEntry(records, folder, {1, 25}, 2, name, name, 1, 10));
    EXPECT_FALSE(QFileInfo::exists(folder.path(HistoryFileName)));
}

TEST_F(RecordFiles, MissingFilesAreCreatedEmptyAndReadAsZeros)
{
    records.Won[5] = 3;
    records.History[1][1].Score[1] = 9;
    LoadWonLost(records, folder);
    LoadHistory(records, folder);
    // Set 4 has code "02", hence the file Scores-02.
    LoadScores(records, folder, 4);
    EXPECT_EQ(records.Won[5], 0);
    EXPECT_EQ(records.History[1][1].Score[1], 0);
    EXPECT_EQ(records.HighScoresSet, 4);
    for (const QString& name : {WonLostFileName, HistoryFileName, QStringLiteral("\\SCOR\\Scores-02")}) {
        EXPECT_TRUE(QFileInfo::exists(folder.path(name))) << name.toStdString();
        EXPECT_EQ(bytes(name).size(), 0);
    }
}

TEST_F(RecordFiles, ShortAndDamagedFilesLoadWithoutHarm)
{
    // "0500ffff07" gives Won[1] = 5 and Lost[1] = -1 as signed. The lone byte 07 gives Won[2] = 7,
    // and the missing bytes read as zero.
    put(WonLostFileName, QByteArray::fromHex("0500ffff07"));
    // Blanks around the name are dropped and its case is kept. The 0xFF bytes fill the rest of the
    // entry.
    put(HistoryFileName, QByteArray("  BOB       ") + QByteArray(40, '\xff'));
    // Score names are lower-cased, unlike history names. The year is cut off, so it reads as 0.
    put(QStringLiteral("\\SCOR\\Scores-B"), QByteArray("    CAROL   ") + le16(77) + char(2) + char(200));
    LoadWonLost(records, folder);
    LoadHistory(records, folder);
    LoadScores(records, folder, 1);
    EXPECT_EQ(records.Won[1], 5);
    EXPECT_EQ(records.Lost[1], -1);
    EXPECT_EQ(records.Won[2], 7);
    EXPECT_EQ(records.Lost[2], 0);
    EXPECT_EQ(records.History[1][1].Name[1], QStringLiteral("BOB")); // case kept in the history
    const ScoreList& list = records.HighScores[1][1];
    EXPECT_EQ(list.Name[1], QStringLiteral("carol"));
    EXPECT_EQ(list.Score[1], 77);
    EXPECT_EQ(list.Year[1], 0);
    const ScoreRow row = ScoreRowAt(records, 1, 1, 1);
    EXPECT_TRUE(row.Shown);
    // The row is still shown even though month 200 has no name.
    EXPECT_EQ(row.Month, QString()); // month 200 has no name

    // Random bytes everywhere: every row can still be asked for.
    std::mt19937 noise(7);
    QByteArray garbage(HistoryFileSize, '\0');
    for (char& c : garbage)
        c = static_cast<char>(noise());
    put(HistoryFileName, garbage);
    LoadHistory(records, folder);
    for (int t = 1; t <= 3; ++t) {
        for (int v = 1; v <= 3; ++v) {
            for (int e = 1; e <= HistoryEntries; ++e) {
                const HistoryRow r = HistoryRowAt(records, t, v, e, [](int n) { return QString::number(n); });
                if (r.Shown) {
                    EXPECT_FALSE(r.Month.isEmpty());
                }
            }
        }
    }
}

TEST_F(RecordFiles, SaveKeepsBytesPastTheFixedSizeAndLeavesNoTemporaryFile)
{
    // The file already holds four bytes past the 12000-byte image.
    put(WonLostFileName, QByteArray(12000, '\0') + QByteArray("tail"));
    records.Won[1] = 1;
    ASSERT_TRUE(SaveWonLost(records, folder));
    const QByteArray image = bytes(WonLostFileName);
    EXPECT_EQ(image.size(), 12004);
    EXPECT_EQ(image[0], 1);
    EXPECT_EQ(image.right(4), QByteArray("tail"));
    // Only the target file is left in the folder after the save, so any file used while writing is
    // gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Won-Lost.dat"});
}

TEST_F(RecordFiles, FailedSaveLeavesTheOldFileWhole)
{
    // A folder in the file's place cannot be replaced by a rename.
    QDir().mkpath(folder.path(HistoryFileName));
    // Saving fails, and the folder standing where the file should be is left in place.
    EXPECT_FALSE(SaveHistory(records, folder));
    EXPECT_TRUE(QFileInfo(folder.path(HistoryFileName)).isDir());
}
