/*
 * Reads and writes the three fixed-size record files: won/lost counts, history lists and one
 * high-score file per layout set. Each load reads the fixed part through readOrCreate and takes
 * fields in the same order and widths as the matching save writes them. A change to one loop must
 * therefore be mirrored in the other and in the file-size constants. The high-score pair is tied
 * through HighScoresSet: LoadScores records which set's file filled the table, and SaveScores
 * writes only to that file.
 */
#include "record_files.h"

#include "platform/record_file.h"

#include <QtDebug>

namespace quilmar
{

namespace
{

// Field widths in bytes: a history record is 12 + 2 + two 16-bit numbers + 8 = 26, and 3 game
// types x 3 views x 42 entries = 378 records gives HistoryFileSize 9828.
constexpr int NameWidth = 12;
constexpr int RankWidth = 2;
constexpr int DateWidth = 8;
constexpr int HistoryGameTypes = 3;
constexpr int HistoryViews = 3;

// The file's fixed part (at most `fixedSize` bytes: what lies past it is
// never read); a missing one is created empty first, so the next run finds
// it where the player expects it.
QByteArray readOrCreate(const QString& path, int fixedSize)
{
    createEmptyRecordFile(path);
    return readRecordFile(path, fixedSize);
}

// Writes the fixed part whole; bytes that an older, longer file held past the
// fixed size are kept after it.
bool writeWhole(const ProgramFolder& folder, const QString& path, const QByteArray& data, int fixedSize)
{
    return writeRecordFile(path, data, folder.writer(), fixedSize);
}

// A fixed-width text field: the value's last `width` characters, right-aligned
// with spaces on the left.
void writeText(RecordWriter& out, const QString& value, int width)
{
    out.textKeepingEnd(value.toLatin1(), width);
}

QString readText(RecordReader& in, int width)
{
    return QString::fromLatin1(in.text(width));
}

} // namespace

QString ScoreSetCode(int layoutSet)
{
    // Sets 0 to 2 become single letters and later sets are numbered from 1 in two digits: set 3
    // gives "01" and set 24 gives "22".
    if (layoutSet >= 0 && layoutSet <= 2)
        return QString(QLatin1Char(static_cast<char>('A' + layoutSet)));
    if (!KeepsRecords(layoutSet))
        return QString();
    return QStringLiteral("%1").arg(layoutSet - 2, 2, 10, QLatin1Char('0'));
}

QString ScoreFileName(int layoutSet)
{
    const QString code = ScoreSetCode(layoutSet);
    return code.isEmpty() ? QString() : QStringLiteral("\\SCOR\\Scores-") + code;
}

QStringList RecordFileNames()
{
    QStringList names{WonLostFileName, HistoryFileName};
    // Every set below RecordedLayoutSets keeps records, so each name added here is non-empty.
    for (int set = 0; set < RecordedLayoutSets; ++set)
        names << ScoreFileName(set);
    return names;
}

void LoadWonLost(Records& records, const ProgramFolder& folder)
{
    RecordReader in(readOrCreate(folder.path(WonLostFileName), WonLostFileSize));
    // The file has no slot for element 0, so it is zeroed here instead of read.
    records.Won[0] = records.Lost[0] = 0;
    for (int n = 1; n <= MaxAbsoluteLayout; ++n) {
        records.Won[n] = in.int16();
        records.Lost[n] = in.int16();
    }
}

bool SaveWonLost(const Records& records, const ProgramFolder& folder)
{
    RecordWriter out;
    for (int n = 1; n <= MaxAbsoluteLayout; ++n) {
        out.int16(records.Won[n]);
        out.int16(records.Lost[n]);
    }
    return writeWhole(folder, folder.path(WonLostFileName), out.data(), WonLostFileSize);
}

void LoadHistory(Records& records, const ProgramFolder& folder)
{
    RecordReader in(readOrCreate(folder.path(HistoryFileName), HistoryFileSize));
    for (int t = 1; t <= HistoryGameTypes; ++t) {
        for (int v = 1; v <= HistoryViews; ++v) {
            HistoryList& list = records.History[t][v];
            for (int e = 1; e <= HistoryEntries; ++e) {
                list.Name[e] = readText(in, NameWidth);
                list.Rank[e] = readText(in, RankWidth);
                list.Layout[e] = in.int16();
                list.Score[e] = in.int16();
                list.Date[e] = readText(in, DateWidth);
            }
        }
    }
}

bool SaveHistory(const Records& records, const ProgramFolder& folder)
{
    RecordWriter out;
    for (int t = 1; t <= HistoryGameTypes; ++t) {
        for (int v = 1; v <= HistoryViews; ++v) {
            const HistoryList& list = records.History[t][v];
            for (int e = 1; e <= HistoryEntries; ++e) {
                // Texts are trimmed before being padded to their fixed width.
                writeText(out, list.Name[e].trimmed(), NameWidth);
                writeText(out, list.Rank[e].trimmed(), RankWidth);
                out.int16(list.Layout[e]);
                out.int16(list.Score[e]);
                writeText(out, list.Date[e].trimmed(), DateWidth);
            }
        }
    }
    return writeWhole(folder, folder.path(HistoryFileName), out.data(), HistoryFileSize);
}

void LoadScores(Records& records, const ProgramFolder& folder, int layoutSet)
{
    // Every list, index 0 included, is emptied first, so a set without a file leaves empty lists
    // rather than the previous set's.
    for (auto& lists : records.HighScores)
        lists.fill(ScoreList{});
    const QString name = ScoreFileName(layoutSet);
    if (name.isEmpty()) {
        records.HighScoresSet = -1;
        return;
    }
    // HighScoresSet is set before reading, so it names this set's file even when that file was
    // missing and has just been created empty.
    records.HighScoresSet = static_cast<std::int16_t>(layoutSet);
    folder.ensureFolder(QStringLiteral("\\SCOR"));
    RecordReader in(readOrCreate(folder.path(name), ScoresFileSize));
    for (int t = 1; t <= ScoreGameTypes; ++t) {
        for (int l = 1; l <= LayoutsPerSet; ++l) {
            ScoreList& list = records.HighScores[t][l];
            for (int p = 1; p <= HighScorePlaces; ++p) {
                // Names are lowered on load, so exact name comparisons elsewhere see one case.
                list.Name[p] = readText(in, NameWidth).toLower();
                list.Score[p] = in.int16();
                list.Day[p] = in.byte();
                list.Month[p] = in.byte();
                list.Year[p] = in.int16();
            }
        }
    }
}

bool SaveScores(const Records& records, const ProgramFolder& folder)
{
    // With HighScoresSet -1 there is no file name; nothing is written, and true is returned
    // because nothing failed.
    const QString name = ScoreFileName(records.HighScoresSet);
    if (name.isEmpty())
        return true;
    RecordWriter out;
    for (int t = 1; t <= ScoreGameTypes; ++t) {
        for (int l = 1; l <= LayoutsPerSet; ++l) {
            const ScoreList& list = records.HighScores[t][l];
            for (int p = 1; p <= HighScorePlaces; ++p) {
                writeText(out, list.Name[p], NameWidth);
                out.int16(list.Score[p]);
                out.byte(list.Day[p]);
                out.byte(list.Month[p]);
                out.int16(list.Year[p]);
            }
        }
    }
    // The folder is ensured again before writing, so the save still has somewhere to write if
    // \SCOR is missing at that moment.
    folder.ensureFolder(QStringLiteral("\\SCOR"));
    return writeWhole(folder, folder.path(name), out.data(), ScoresFileSize);
}

} // namespace quilmar
