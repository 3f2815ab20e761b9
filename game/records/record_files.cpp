#include "record_files.h"

#include "platform/record_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace quilmar {

namespace {

constexpr int NameWidth = 12;
constexpr int RankWidth = 2;
constexpr int DateWidth = 8;
constexpr int HistoryGameTypes = 3;
constexpr int HistoryViews = 3;

// The whole file; a missing one is created empty first, so the next run finds
// it where the player expects it.
QByteArray readOrCreate(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qWarning() << "records: cannot create" << path;
    }
    return readRecordFile(path);
}

// Writes the fixed part whole; bytes that an older, longer file held past the
// fixed size are kept after it.
bool writeWhole(const QString& path, QByteArray data, int fixedSize)
{
    const QByteArray old = readRecordFile(path);
    if (old.size() > fixedSize)
        data.append(old.mid(fixedSize));
    return writeRecordFile(path, data);
}

// A fixed-width text field: the value's last `width` characters, right-aligned
// with spaces on the left.
void writeText(RecordWriter& out, const QString& value, int width) { out.textKeepingEnd(value.toLatin1(), width); }

QString readText(RecordReader& in, int width) { return QString::fromLatin1(in.text(width)); }

} // namespace

QString ScoreSetCode(int layoutSet)
{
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

void LoadWonLost(Records& records, const ProgramFolder& folder)
{
    RecordReader in(readOrCreate(folder.path(WonLostFileName)));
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
    return writeWhole(folder.path(WonLostFileName), out.data(), WonLostFileSize);
}

void LoadHistory(Records& records, const ProgramFolder& folder)
{
    RecordReader in(readOrCreate(folder.path(HistoryFileName)));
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
                writeText(out, list.Name[e].trimmed(), NameWidth);
                writeText(out, list.Rank[e].trimmed(), RankWidth);
                out.int16(list.Layout[e]);
                out.int16(list.Score[e]);
                writeText(out, list.Date[e].trimmed(), DateWidth);
            }
        }
    }
    return writeWhole(folder.path(HistoryFileName), out.data(), HistoryFileSize);
}

void LoadScores(Records& records, const ProgramFolder& folder, int layoutSet)
{
    for (auto& lists : records.HighScores)
        lists.fill(ScoreList{});
    const QString name = ScoreFileName(layoutSet);
    if (name.isEmpty()) {
        records.HighScoresSet = -1;
        return;
    }
    records.HighScoresSet = static_cast<std::int16_t>(layoutSet);
    folder.ensureFolder(QStringLiteral("\\SCOR"));
    RecordReader in(readOrCreate(folder.path(name)));
    for (int t = 1; t <= ScoreGameTypes; ++t) {
        for (int l = 1; l <= LayoutsPerSet; ++l) {
            ScoreList& list = records.HighScores[t][l];
            for (int p = 1; p <= HighScorePlaces; ++p) {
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
    folder.ensureFolder(QStringLiteral("\\SCOR"));
    return writeWhole(folder.path(name), out.data(), ScoresFileSize);
}

} // namespace quilmar
