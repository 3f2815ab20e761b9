// A won game through the whole program: the name entry leads to the scores
// panel with the new row, written to the high-score file and the history.
#include "common/tile_tag.h"
#include "game/records/record_files.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "tests/support/failing_writer.h"
#include "tests/support/file_bytes.h"
#include "tests/support/program_on_data.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace quilmar;

namespace
{

using test::fileBytes;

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

// Every regular file of the program folder and its SCOR folder, with its bytes.
std::map<QString, QByteArray> recordFiles(const QString& root)
{
    std::map<QString, QByteArray> files;
    for (const QString& sub : {QStringLiteral("."), QStringLiteral("SCOR")}) {
        const QDir dir(QDir(root).filePath(sub));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name != QLatin1String("Quilmar.lock")) // the single-copy lock stays; it holds no record
                files[sub + QLatin1Char('/') + name] = fileBytes(dir.filePath(name));
    }
    return files;
}

// Deals, wins the game with its last pair and leaves the won panel waiting
// for a name.
void winAGame(FrmMain& window)
{
    QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
    ASSERT_EQ(window.game().GameInProgress, 1);
    const auto [a, b] = keepOnePair(window.board());
    ASSERT_GT(a, 0);
    window.imgTile_MouseDown(a);
    window.imgTile_MouseDown(b);
    ASSERT_TRUE(window.picBlack->picNewHigh->isVisibleTo(&window));
}

// Types into the focused name box key by key, as a keyboard does: each key
// carries its character as text.
void typeKeys(QWidget* box, const QString& characters)
{
    box->setFocus();
    for (const QChar c : characters)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

using WholeProgramWin = quilmar::test::ProgramOnGeneratedData;

TEST_F(WholeProgramWin, TheNameBoxTakesOnlyCharactersTheRecordFilesCanHold)
{
    const auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    winAGame(window);
    ASSERT_FALSE(HasFatalFailure());
    QLineEdit* box = window.picBlack->txtName;
    // Latin-1 letters fit; the euro sign, Greek, Cyrillic, an emoji and a
    // control character do not.
    typeKeys(box, QStringLiteral("Zo\u00eb\u20ac\u03a9\u0416") + QString::fromUcs4(U"\U0001F600") +
                      QStringLiteral("\u0007 \u00c5sa"));
    EXPECT_EQ(box->text(), QStringLiteral("Zo\u00eb \u00c5sa")) << "what the player sees";
    box->clear();
    box->insert(QStringLiteral("Jos\u00e9 \u2603 Mu\u00f1oz")); // a pasted name keeps what fits
    EXPECT_EQ(box->text(), QStringLiteral("Jos\u00e9  Mu\u00f1oz"));

    const int layout = window.layoutState().LayoutNumber;
    const QString scoresFile = ProgramFolder(root.path()).path(ScoreFileName(window.layoutState().LayoutSet));
    QTest::keyClick(box, Qt::Key_Enter);
    // What is kept is what was shown, in lower case, one byte a character.
    const QByteArray stored = QByteArray("jos\xe9  mu\xf1oz").rightJustified(12, ' ');
    EXPECT_EQ(fileBytes(scoresFile).mid((layout - 1) * 10 * 18, 12), stored);
    Records records;
    LoadHistory(records, ProgramFolder(root.path()));
    EXPECT_EQ(records.History[1][3].Name[1], QStringLiteral("jos\u00e9  mu\u00f1oz"));
}

TEST_F(WholeProgramWin, AFullDiskKeepsTheLastGoodRecordsWhileThePlayGoesOn)
{
    {
        const auto program = startProgram();
        FrmMain& window = *program->mainWindow();
        winAGame(window);
        ASSERT_FALSE(HasFatalFailure());
        QTest::keyClicks(window.picBlack->txtName, QStringLiteral("first"));
        QTest::keyClick(window.picBlack->txtName, Qt::Key_Enter);
        QTest::mouseClick(program->shellControls()->lblCloseGame, Qt::LeftButton);
    }
    const auto lastGood = recordFiles(root.path());
    ASSERT_EQ(lastGood.size(), 4u) << "settings, won and lost counts, history and the scores";

    const auto full = std::make_shared<test::FailingWriter>();
    full->room = 0;
    auto program = startProgram(full);
    FrmMain& window = *program->mainWindow();
    winAGame(window);
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClicks(window.picBlack->txtName, QStringLiteral("second"));
    QTest::keyClick(window.picBlack->txtName, Qt::Key_Enter);
    auto* panel = program->shellControls()->picContainer->findChild<ScoresPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(&window)) << "the game goes on with its tables in memory";
    EXPECT_TRUE(std::any_of(panel->lblScrName.begin(), panel->lblScrName.end(),
                            [](const auto* label) { return label->text() == "second"; }));
    QTest::mouseClick(program->shellControls()->lblCloseGame, Qt::LeftButton);
    program.reset(); // and its lock with it

    EXPECT_EQ(recordFiles(root.path()), lastGood) << "no save on the full disk cut or emptied a file";
}

TEST_F(WholeProgramWin, TheNameEntryShowsTheScoresPanelWithTheSavedScore)
{
    const auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    winAGame(window);
    ASSERT_FALSE(HasFatalFailure());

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
