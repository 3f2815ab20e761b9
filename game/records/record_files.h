#pragma once

#include "game/records/records.h"
#include "platform/program_folder.h"

#include <QString>
#include <QStringList>

namespace quilmar
{

// Fixed sizes of the three record files.
inline constexpr int WonLostFileSize = 12000; // 3000 records of 4 bytes
inline constexpr int HistoryFileSize = 9828;  // 378 records of 26 bytes
inline constexpr int ScoresFileSize = 129600; // 7200 records of 18 bytes

inline const QString WonLostFileName = QStringLiteral("\\Won-Lost.dat");
inline const QString HistoryFileName = QStringLiteral("\\History.dat");

// The code that names a layout set's high-score file: "A", "B", "C" for sets
// 0 to 2, the pack number in two digits ("01" to "22") for the expansion
// packs of sets 3 to 24. A set outside 0 to 24 keeps no high scores and gets
// the empty code, so no two sets ever share a file.
QString ScoreSetCode(int layoutSet);

// "\SCOR\Scores-" + set code, or the empty text for a set without a file.
QString ScoreFileName(int layoutSet);

// The relative names of every file that holds records: "Won-Lost.dat",
// "History.dat" and the high-score file of each set that keeps records.
QStringList RecordFileNames();

// The loads read their file from offset 0; a missing file is created empty and
// reads as zeros, a short one as its present part followed by zeros, and
// bytes past the fixed size are ignored. Nothing fails: a damaged file gives
// whatever values it holds, which every reader of the tables range-checks.
//
// Only the fixed size is read from a file: a longer one is never held in
// memory, and a FIFO, device or link to one reads as a missing file would.
//
// The saves rewrite their file whole through a temporary file and a rename
// (writeRecordFile, with the folder's writer), at its fixed size plus any
// bytes an older, longer file held past it. They return false when the file
// could not be written whole (a full disk, an input or output error, a
// read-only file); the tables stay as they are and the old file stays
// exactly as it was.

// "Won-Lost.dat": Won(n) then Lost(n) for n = 1 to 3000.
void LoadWonLost(Records& records, const ProgramFolder& folder);
bool SaveWonLost(const Records& records, const ProgramFolder& folder);

// "History.dat": game type 1 to 3, view 1 to 3, entry 1 to 42; texts trimmed.
void LoadHistory(Records& records, const ProgramFolder& folder);
bool SaveHistory(const Records& records, const ProgramFolder& folder);

// The high-score file of `layoutSet` replaces places 1 to 10 of every list of
// HighScores (game types 1 to 6, layouts 1 to 120), names trimmed and lower
// case, and makes HighScoresSet that set. A set without records gives empty
// lists and HighScoresSet -1. The folder "\SCOR" is created when missing.
void LoadScores(Records& records, const ProgramFolder& folder, int layoutSet);
// Writes the lists to the file of HighScoresSet; with HighScoresSet -1 there
// is no file and nothing is written (the result is then true).
bool SaveScores(const Records& records, const ProgramFolder& folder);

} // namespace quilmar
