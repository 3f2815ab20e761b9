/*
 * Tests BoardRecords over a shared Records and a temporary program folder. Counts, history entries
 * and high scores it takes are checked in Records or read back from the files with the loaders.
 * The fixture fixes today's date. It reads game through a lambda at each call, so a test can
 * change game before calling.
 */
#include "game/records/board_records.h"
#include "game/records/high_scores.h"
#include "game/records/record_files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;

namespace {

class BoardRecordsPort : public testing::Test {
protected:
    BoardRecordsPort()
    {
        LoadScores(records, folder, 0);
        port.setToday([] { return QDate(2004, 3, 5); });
    }

    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    Records records;
    RecordedGame game{2, 0};
    BoardRecords port{records, folder, [this] { return game; }};
};

} // namespace

TEST_F(BoardRecordsPort, CountsAreSavedAtOnce)
{
    port.raiseWon(367);
    port.raiseLost(1);
    port.raiseWon(3001); // no room: nothing changes
    Records saved;
    // Read from the folder, not from records: each raise must already be written to disk, with no
    // save call.
    LoadWonLost(saved, folder);
    EXPECT_EQ(saved.Won[367], 1);
    EXPECT_EQ(saved.Lost[1], 1);
}

TEST_F(BoardRecordsPort, HistoryGoesToTheCurrentGameTypeAndSet)
{
    game = {3, 4};
    port.AddHistoryEntry(3, QStringLiteral("Ann"), QStringLiteral("2"), 5, 77);
    EXPECT_EQ(records.History[3][3].Name[1], QStringLiteral("ann"));
    EXPECT_EQ(records.History[3][3].Layout[1], 485);
    EXPECT_EQ(records.History[3][1].Date[1], QStringLiteral("05032004"));
    EXPECT_TRUE(QFileInfo::exists(folder.path(HistoryFileName)));
}

TEST_F(BoardRecordsPort, NewHighScoreIsInsertedAndSavedOrHandedToThePanel)
{
    records.HighScores[2][9].Score[1] = 50;
    EXPECT_EQ(port.highScore(2, 9, 1), 50);
    EXPECT_EQ(port.highScore(2, 9, 11), 0);
    EXPECT_EQ(port.highScore(9, 9, 1), 0);

    // With no panel callback set, the score goes straight into place 1 with the name trimmed and
    // lowered. 50 moves to place 2 and the file is saved.
    port.addHighScore(2, 9, 1, QStringLiteral(" Bob "), 60);
    Records saved;
    LoadScores(saved, folder, 0);
    EXPECT_EQ(saved.HighScores[2][9].Name[1], QStringLiteral("bob"));
    EXPECT_EQ(saved.HighScores[2][9].Score[2], 50);
    EXPECT_EQ(records.NewScoreRank, 0);

    int shown = 0;
    port.setShowNewHighScore([&] { ++shown; });
    // With a callback, the port only finds the place, stores the name and calls the callback. The
    // list still holds 60 at place 1.
    port.addHighScore(2, 9, 1, QStringLiteral("cy"), 70);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(records.NewScoreRank, 1); // left for the panel's insertion
    EXPECT_EQ(records.PlayerName, QStringLiteral("cy"));
    EXPECT_EQ(records.HighScores[2][9].Score[1], 60);
}
