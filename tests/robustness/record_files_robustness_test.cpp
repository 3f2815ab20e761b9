#include "damaged_inputs.h"

#include "game/records/high_scores.h"
#include "game/records/history.h"
#include "game/records/record_files.h"

#include <functional>

namespace quilmar::robustness
{
namespace
{

// One of the three record files: its name, its fixed size, the size of one
// record, which bytes of a record are numbers (kept byte for byte by a load
// and a save; the texts around them are trimmed), and how the game loads,
// saves and shows it.
struct RecordFileCase {
    const char* label;
    int fileSize;
    int recordSize;
    int numbersFrom; // numbers occupy bytes numbersFrom to numbersTo - 1 of a record
    int numbersTo;
    std::function<QString()> name;
    std::function<void(Records&, const ProgramFolder&)> load;
    std::function<bool(const Records&, const ProgramFolder&)> save;
    // Reads every row the panels show, so a damaged value reaches its readers.
    std::function<void(const Records&)> show;
};

constexpr int ScoresSet = 1; // "\SCOR\Scores-B"

void showHistory(const Records& records)
{
    const auto layoutName = [](int absolute) { return QString::number(absolute); };
    for (int t = 0; t <= 4; ++t)
        for (int v = 0; v <= 4; ++v)
            for (int e = 0; e <= HistoryEntries + 1; ++e) {
                const HistoryRow row = HistoryRowAt(records, t, v, e, layoutName);
                if (row.Shown) {
                    EXPECT_FALSE(row.Month.isEmpty()) << t << " " << v << " " << e;
                }
            }
}

void showScores(const Records& records)
{
    Records copy = records;
    for (int t = 0; t <= ScoreGameTypes + 1; ++t)
        for (int l = 0; l <= LayoutsPerSet + 1; ++l) {
            for (int p = 0; p <= HighScorePlaces + 1; ++p)
                ScoreRowAt(records, t, l, p);
            // A new score finds its place in the damaged list and enters it.
            FindHighScoreSlot(copy, t, l, 500);
            copy.PlayerName = QStringLiteral("tester");
            InsertNewHighScore(copy, t, l, 500, QDate(2026, 12, 13));
            if (const ScoreList* list = HighScoreList(copy, t, l))
                for (int p = 1; p <= HighScorePlaces; ++p)
                    MonthText(copy, list->Month[p]);
        }
}

void showWonLost(const Records& records)
{
    Records copy = records;
    for (const int absolute : {-1, 0, 1, 1500, MaxAbsoluteLayout, MaxAbsoluteLayout + 1}) {
        CountWon(copy, absolute);
        CountLost(copy, absolute);
    }
}

std::vector<RecordFileCase> recordFileCases()
{
    return {
        {"WonLost", WonLostFileSize, 4, 0, 4, [] { return WonLostFileName; }, LoadWonLost, SaveWonLost, showWonLost},
        {"History", HistoryFileSize, 26, 14, 18, [] { return HistoryFileName; }, LoadHistory, SaveHistory, showHistory},
        {"Scores", ScoresFileSize, 18, 12, 18, [] { return ScoreFileName(ScoresSet); },
         [](Records& r, const ProgramFolder& f) { LoadScores(r, f, ScoresSet); }, SaveScores, showScores},
    };
}

// A file of the type's size whose records hold plausible values: names,
// numbers, dates, with every tenth record empty.
QByteArray plausibleFile(const RecordFileCase& c)
{
    QByteArray bytes(c.fileSize, '\0');
    std::mt19937 random(7);
    for (int at = 0; at + c.recordSize <= c.fileSize; at += c.recordSize) {
        if ((at / c.recordSize) % 10 == 0)
            continue;
        for (int i = 0; i < c.numbersFrom; ++i)
            bytes[at + i] = i < 7 ? ' ' : static_cast<char>('a' + random() % 26);
        for (int i = c.numbersFrom; i < c.numbersTo; ++i)
            bytes[at + i] = static_cast<char>(random() % 40);
        for (int i = c.numbersTo; i < c.recordSize; ++i)
            bytes[at + i] = static_cast<char>('0' + random() % 10);
    }
    return bytes;
}

class RecordFilesRobustnessTest : public DamagedFolderTest, public ::testing::WithParamInterface<RecordFileCase>
{
};

TEST_P(RecordFilesRobustnessTest, DamagedFileLoadsShowsAndSavesWithoutLosingARecord)
{
    const RecordFileCase& c = GetParam();
    const QString name = c.name();
    const int stride = c.fileSize / 40 + 1;
    const int randomCases = c.fileSize > 20000 ? 12 : 80;
    Records records;
    for (const DamagedInput& input : damagedVersions(
             plausibleFile(c), {.truncationStride = stride, .randomCases = randomCases, .flippedCases = 16})) {
        SCOPED_TRACE(input.what);
        writeFile(name, input.bytes);
        c.load(records, folder);
        c.show(records);
        ASSERT_TRUE(c.save(records, folder));

        // The saved file has its fixed size, plus what a longer file held past it.
        const QByteArray saved = readFile(name);
        ASSERT_EQ(saved.size(), std::max<qsizetype>(c.fileSize, input.bytes.size()));
        if (input.bytes.size() > c.fileSize) {
            EXPECT_EQ(saved.mid(c.fileSize), input.bytes.mid(c.fileSize));
        }
        // Every number of every whole record present in the input is kept
        // byte for byte; records past a cut are saved empty.
        for (int at = 0; at + c.recordSize <= c.fileSize; at += c.recordSize) {
            const QByteArray numbers = saved.mid(at + c.numbersFrom, c.numbersTo - c.numbersFrom);
            if (at + c.recordSize <= input.bytes.size()) {
                ASSERT_EQ(numbers, input.bytes.mid(at + c.numbersFrom, c.numbersTo - c.numbersFrom))
                    << "record at " << at;
            } else if (at >= input.bytes.size()) {
                ASSERT_EQ(numbers, QByteArray(c.numbersTo - c.numbersFrom, '\0')) << "record at " << at;
            }
        }

        // Loading the saved file and saving it again writes the same bytes:
        // nothing drifts from run to run.
        Records again;
        c.load(again, folder);
        ASSERT_TRUE(c.save(again, folder));
        EXPECT_EQ(readFile(name), saved);
    }
}

INSTANTIATE_TEST_SUITE_P(RecordFiles, RecordFilesRobustnessTest, ::testing::ValuesIn(recordFileCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// A set number from outside the table keeps no file: nothing is read or
// written for it, and the lists are empty.
TEST_F(DamagedFolderTest, ScoresOfASetWithoutRecordsTouchNoFile)
{
    Records records;
    for (const int set : {-32768, -1, MaxLayoutSet + 1, 99, 32767}) {
        records.HighScores[1][1].Score[1] = 100;
        LoadScores(records, folder, set);
        EXPECT_EQ(records.HighScoresSet, -1) << set;
        EXPECT_EQ(records.HighScores[1][1].Score[1], 0) << set;
        EXPECT_TRUE(SaveScores(records, folder)) << set;
        EXPECT_TRUE(ScoreFileName(set).isEmpty()) << set;
    }
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("\\SCOR"))).entryList(QDir::Files).isEmpty());
}

} // namespace
} // namespace quilmar::robustness
