// Every file that keeps the player's records against a failing disk and
// against special files in its place: a save that cannot write every byte
// reports failure and leaves the old file exactly as it was; a FIFO, a link
// to /dev/zero or an oversized file neither hangs nor exhausts memory.
#include "damaged_inputs.h"

#include "game/records/record_files.h"
#include "game/shell/settings_file.h"
#include "platform/record_file.h"
#include "tests/support/failing_writer.h"

#include <functional>
#include <map>
#include <memory>
#include <ostream>

#include <sys/stat.h>

namespace quilmar::robustness
{
namespace
{

// One record file: its name, its fixed size, a save of a table with a
// value in it, and a load that says whether the value came back.
struct RecordFile {
    const char* label;
    QString name;
    int fixedSize;
    bool keepsTail; // bytes past the fixed size survive a save
    std::function<bool(const ProgramFolder&)> saveWithAValue;
    std::function<bool(const ProgramFolder&)> loadFindsTheValue;
};

// Named in test output by its label, not by its bytes.
void PrintTo(const RecordFile& file, std::ostream* out)
{
    *out << file.label;
}

constexpr int ScoresSet = 0;

std::vector<RecordFile> recordFiles()
{
    return {
        {"Settings", QString::fromLatin1(SettingsFileName), SettingsFileSize, false,
         [](const ProgramFolder& f) {
             SettingsRecord r;
             r.GameType = 3;
             return SaveSettings(f, r);
         },
         [](const ProgramFolder& f) { return LoadSettings(f, ExpansionPacks{}).GameType == 3; }},
        {"WonLost", WonLostFileName, WonLostFileSize, true,
         [](const ProgramFolder& f) {
             Records r;
             r.Won[7] = 5;
             return SaveWonLost(r, f);
         },
         [](const ProgramFolder& f) {
             Records r;
             LoadWonLost(r, f);
             return r.Won[7] == 5;
         }},
        {"History", HistoryFileName, HistoryFileSize, true,
         [](const ProgramFolder& f) {
             Records r;
             r.History[1][1].Score[1] = 77;
             return SaveHistory(r, f);
         },
         [](const ProgramFolder& f) {
             Records r;
             LoadHistory(r, f);
             return r.History[1][1].Score[1] == 77;
         }},
        {"Scores", ScoreFileName(ScoresSet), ScoresFileSize, true,
         [](const ProgramFolder& f) {
             Records r;
             LoadScores(r, f, ScoresSet);
             r.HighScores[2][9].Score[1] = 900;
             return SaveScores(r, f);
         },
         [](const ProgramFolder& f) {
             Records r;
             LoadScores(r, f, ScoresSet);
             return r.HighScores[2][9].Score[1] == 900;
         }},
    };
}

class RecordWritesTest : public DamagedFolderTest, public ::testing::WithParamInterface<RecordFile>
{
  protected:
    // Every name in the folder and below, with what it holds.
    std::map<QString, QByteArray> snapshot() const
    {
        std::map<QString, QByteArray> files;
        for (const QString& sub : {QStringLiteral("."), QStringLiteral("SCOR")})
            for (const QString& name : QDir(dir.filePath(sub)).entryList(QDir::Files | QDir::System | QDir::Hidden))
                files[sub + QLatin1Char('/') + name] = readFile(sub + QLatin1Char('/') + name);
        return files;
    }
};

TEST_P(RecordWritesTest, ASaveOnAFailingDiskReportsFailureAndKeepsTheOldFile)
{
    const RecordFile& file = GetParam();
    // The last good file, longer than the format, with bytes that a
    // rewrite must not lose.
    ASSERT_TRUE(file.saveWithAValue(folder));
    writeFile(file.name, readFile(file.name) + QByteArray("kept past the records"));
    const auto before = snapshot();

    for (const test::DiskFailure& failure : test::diskFailures()) {
        SCOPED_TRACE(failure.what);
        const auto disk = std::make_shared<test::FailingWriter>(failure.writer);
        const ProgramFolder full(dir.path(), disk);
        EXPECT_FALSE(file.saveWithAValue(full)) << "the failure reaches the caller";
        EXPECT_EQ(snapshot(), before) << "the old file stays byte for byte, and no temporary file is left";
        EXPECT_TRUE(file.loadFindsTheValue(folder));
    }
}

TEST_P(RecordWritesTest, SpecialFilesInItsPlaceNeitherHangNorExhaustMemory)
{
    const RecordFile& file = GetParam();
    const QString path = folder.path(file.name);
    const QByteArray native = QFile::encodeName(path);

    // A FIFO: no writer ever comes, so an open that waits would hang.
    ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
    EXPECT_FALSE(file.loadFindsTheValue(folder));
    ASSERT_TRUE(file.saveWithAValue(folder)) << "the save puts a regular file in its place";
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(file.loadFindsTheValue(folder));

    // A link to /dev/zero: endless zeros.
    removeFile(file.name);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    EXPECT_FALSE(file.loadFindsTheValue(folder));
    ASSERT_TRUE(file.saveWithAValue(folder));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readFile(file.name).size(), file.fixedSize);

    // A sparse file of 4 GiB behind a good head: only the head is read.
    ASSERT_TRUE(file.saveWithAValue(folder));
    {
        QFile huge(path);
        ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
        ASSERT_TRUE(huge.resize(qint64(4) * 1024 * 1024 * 1024));
    }
    EXPECT_TRUE(file.loadFindsTheValue(folder));

    // An oversized file of a few megabytes is saved with its tail kept (the
    // record files) or cut to the format (the settings).
    const QByteArray tail(3 * 1024 * 1024 + 5, '\x5a');
    writeFile(file.name, readRecordFile(path, file.fixedSize) + tail);
    ASSERT_TRUE(file.saveWithAValue(folder));
    const QByteArray saved = readFile(file.name);
    EXPECT_EQ(saved.size(), file.fixedSize + (file.keepsTail ? tail.size() : 0));
    if (file.keepsTail) {
        EXPECT_EQ(saved.mid(file.fixedSize), tail);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRecordFile, RecordWritesTest, ::testing::ValuesIn(recordFiles()),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace quilmar::robustness
