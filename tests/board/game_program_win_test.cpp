// A won game through the whole program: the name entry leads to the scores
// panel with the new row, written to the high-score file and the history.
#include "common/tile_tag.h"
#include "game/records/record_files.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "tests/support/program_on_data.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isFreeTile(const BoardModel& board, int i)
{
    const auto tag = TileTag::parse(board.imgTile[i].Tag);
    return board.imgTile[i].Visible && tag && board.Grid.isFree(tag->column, tag->row, tag->layer);
}

// Leaves one free pair on the dealt board: every other tile leaves it.
std::pair<int, int> keepOnePair(BoardModel& board)
{
    for (int a = 1; a <= BoardModel::TileCount; ++a)
        for (int b = a + 1; b <= BoardModel::TileCount; ++b)
            if (isFreeTile(board, a) && isFreeTile(board, b) && board.imgTile[a].face() == board.imgTile[b].face()) {
                for (int i = 1; i <= BoardModel::TileCount; ++i) {
                    if (i == a || i == b || !board.imgTile[i].Visible)
                        continue;
                    const TileTag tag = board.imgTile[i].tag();
                    board.imgTile[i].Visible = false;
                    board.Grid.set(tag.column, tag.row, tag.layer, 0);
                }
                board.TilesLeft = 2;
                return {a, b};
            }
    return {0, 0};
}
} // namespace

using WholeProgramWin = quilmar::test::ProgramOnGeneratedData;

TEST_F(WholeProgramWin, TheNameEntryShowsTheScoresPanelWithTheSavedScore)
{
    const auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
    ASSERT_EQ(window.game().GameInProgress, 1);
    const auto [a, b] = keepOnePair(window.board());
    ASSERT_GT(a, 0);
    window.imgTile_MouseDown(a);
    window.imgTile_MouseDown(b);
    ASSERT_TRUE(window.picBlack->picNewHigh->isVisibleTo(&window));

    const int layout = window.layoutState().LayoutNumber;
    const int set = window.layoutState().LayoutSet;
    const QString scoresFile = ProgramFolder(root.path()).path(ScoreFileName(set));
    const std::int16_t score = window.game().Score;
    QTest::keyClicks(window.picBlack->txtName, QStringLiteral("Robin"));
    QTest::keyClick(window.picBlack->txtName, Qt::Key_Enter);

    // Place 1 of game type 1 and this layout.
    const QByteArray scores = fileBytes(scoresFile);
    ASSERT_EQ(scores.size(), ScoresFileSize);
    const QByteArray row = scores.mid((layout - 1) * 10 * 18, 14);
    EXPECT_EQ(row.left(12), QByteArray("robin").rightJustified(12, ' '));
    EXPECT_EQ(
        static_cast<std::int16_t>(static_cast<unsigned char>(row[12]) | (static_cast<unsigned char>(row[13]) << 8)),
        score);

    auto* panel = program->shellControls()->picContainer->findChild<ScoresPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(&window));
    EXPECT_EQ(panel->lblScrName[0]->text(), "robin");
    EXPECT_FALSE(window.picBlack->isVisibleTo(&window));
    EXPECT_EQ(window.game().NewScoreRank, 0);

    Records records;
    LoadHistory(records, ProgramFolder(root.path()));
    EXPECT_EQ(records.History[1][3].Name[1], "robin");
    EXPECT_EQ(records.History[1][3].Rank[1], "1");
    LoadWonLost(records, ProgramFolder(root.path()));
    EXPECT_EQ(records.Won[set * 120 + layout], 1);
}
