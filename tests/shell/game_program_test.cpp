#include "game/shell/game_program.h"
#include "shell_test_support.h"
#include "tests/support/file_bytes.h"
#include "tests/support/program_on_data.h"
#include "tests/support/window_pointer.h"

#include "common/tile_tag.h"
#include "game/board/board_controller.h"
#include "game/layouts/ui/layouts_panel.h"
#include "game/records/record_files.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/settings_file.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace quilmar;

// The whole program on a throw-away folder whose DATA is the generated one.
class WholeProgram : public quilmar::test::ProgramOnGeneratedData
{
  protected:
    // The program started in a window of the stage's size, so the pointer
    // reaches all of the stage (the test screen is smaller than the
    // full-screen stage).
    std::unique_ptr<GameProgram> startWindowed()
    {
        SettingsRecord settings;
        settings.WindowMode = 1;
        EXPECT_TRUE(SaveSettings(ProgramFolder(root.path()), settings));
        return startProgram();
    }

    // Removes one pair of free tiles of the same face by two presses.
    static void scoreAPair(FrmMain& window)
    {
        BoardModel& board = window.board();
        const auto isFreeTile = [&](int i) {
            const auto tag = TileTag::parse(board.imgTile[i].Tag);
            return board.imgTile[i].Visible && tag && board.Grid.isFree(tag->column, tag->row, tag->layer);
        };
        for (int a = 1; a <= BoardModel::TileCount; ++a)
            for (int b = a + 1; b <= BoardModel::TileCount; ++b)
                if (isFreeTile(a) && isFreeTile(b) && board.imgTile[a].face() == board.imgTile[b].face()) {
                    window.imgTile_MouseDown(a);
                    window.imgTile_MouseDown(b);
                    return;
                }
    }
};

TEST_F(WholeProgram, QuitWithTheCloseLabelRecordsTheGameAndTheSettingsThenARestartHasThem)
{
    {
        auto program = startProgram();
        FrmMain& window = *program->mainWindow();
        EXPECT_TRUE(program->startup().mainWindowShown());
        QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
        ASSERT_EQ(window.game().GameInProgress, 1);
        scoreAPair(window);
        ASSERT_GT(window.game().Score, 0);
        QTest::mouseClick(program->shellControls()->lblCloseGame, Qt::LeftButton);
    }
    const QByteArray settings = test::fileBytes(root.filePath(QStringLiteral("Settings.dat")));
    ASSERT_EQ(settings.size(), SettingsFileSize);
    const SettingsRecord saved = decodeSettings(settings);
    EXPECT_EQ(saved.MusicTrack, 2);
    EXPECT_EQ(saved.GameType, 1);

    Records records;
    LoadHistory(records, ProgramFolder(root.path()));
    EXPECT_GT(records.History[1][1].Score[1], 0) << "the running game entered the history";
    EXPECT_EQ(records.History[1][2].Name[1], QStringLiteral("-"));

    auto again = startProgram();
    EXPECT_EQ(again->startup().settings(), decodeSettings(settings)) << "the restart reads what the quit wrote";
}

TEST_F(WholeProgram, MenuPausesAnAgilityGameAndExitNoResumesIt)
{
    SettingsRecord agility;
    agility.GameType = 2;
    ASSERT_TRUE(SaveSettings(ProgramFolder(root.path()), agility));
    auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
    ASSERT_TRUE(window.tmrAgility->isEnabled());

    QTest::mouseClick(window.imgButMenu, Qt::LeftButton);
    EXPECT_FALSE(window.tmrAgility->isEnabled());
    ShellControls& shell = *program->shellControls();
    EXPECT_TRUE(shell.picMenu->isVisibleTo(&window));
    EXPECT_TRUE(window.picBlack->isVisibleTo(&window));
    QTest::mouseClick(shell.imgExit, Qt::LeftButton);
    EXPECT_TRUE(shell.picExit->isVisibleTo(&window));
    EXPECT_FALSE(window.tmrAgility->isEnabled());
    QTest::mouseClick(shell.imgExitNO, Qt::LeftButton);
    EXPECT_FALSE(window.picBlack->isVisibleTo(&window));
    EXPECT_TRUE(window.tmrAgility->isEnabled());

    // The history panel keeps the countdown stopped until it closes.
    QTest::mouseClick(window.imgButMenu, Qt::LeftButton);
    QTest::mouseClick(shell.imgMenuHistory, Qt::LeftButton);
    EXPECT_TRUE(shell.picContainer->isVisibleTo(&window));
    EXPECT_FALSE(window.tmrAgility->isEnabled());
}

TEST_F(WholeProgram, LayoutsButtonOpensTheChooserInTheBackdropAndAThumbnailClosesIt)
{
    auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    ShellControls& shell = *program->shellControls();
    QTest::mouseClick(window.imgButLayout, Qt::LeftButton);
    auto* chooser = shell.picContainer->findChild<LayoutsPanel*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(shell.picContainer->isVisibleTo(&window));
    EXPECT_TRUE(chooser->isVisibleTo(&window));
    EXPECT_EQ(chooser->pos(), QPoint(136, 108));
    window.grab().save(QDir::temp().filePath(QStringLiteral("quilmar_layouts_panel.png")));
    chooser->lblThumbs_Click(2);
    EXPECT_FALSE(shell.picContainer->isVisibleTo(&window));
    const LayoutState& layout = window.layoutState();
    EXPECT_EQ(layout.LayoutNumber, 15) << "the third thumbnail of layout 19's group";
    EXPECT_EQ(window.lblLayoutMain->text(), QString::fromLatin1(layout.LayoutName.at(15)));
}

namespace
{

// A left click at a place of the main window (in its own coordinates),
// through its top-level window, on whatever control lies there.
void clickAt(GameProgram& program, QPoint at)
{
    quilmar::test::WindowPointer pointer(program.mainHost());
    pointer.click(program.mainWindow()->mapTo(pointer.window(), at));
}

} // namespace

// After start-up only what is on show holds a picture: the panels' backdrop,
// the menu, the questions and the won panel make theirs when they open and
// let it go when they close.
TEST_F(WholeProgram, HiddenPanelsHoldNoPicturesUntilTheyOpen)
{
    auto program = startWindowed();
    FrmMain& window = *program->mainWindow();
    ShellControls& shell = *program->shellControls();
    BlackCover& cover = *window.picBlack;
    for (const ShownPicture* hidden :
         {static_cast<ShownPicture*>(shell.picContainer), shell.picMenu, shell.picExit, cover.picEnd, cover.picNoMoves,
          cover.picNoMovesMix, cover.picGameWon, cover.picCongrats, cover.picNewHigh})
        EXPECT_FALSE(hidden->holdsPicture()) << hidden->objectName().toStdString();
    int facesHeld = 0;
    for (int type = 1; type <= 3; ++type)
        facesHeld += window.picGamePanel[type]->holdsPicture() ? 1 : 0;
    EXPECT_EQ(facesHeld, 1) << "only the game type's tool panel";

    clickAt(*program, QPoint(847, 710)); // Menu
    ASSERT_TRUE(shell.picMenu->isVisibleTo(&window));
    EXPECT_TRUE(shell.picMenu->holdsPicture());
    clickAt(*program, QPoint(24 + 353 + 89 + 46, 24 + 145 + 255 + 14)); // the menu's Cancel
    EXPECT_FALSE(shell.picMenu->isVisibleTo(&window));
    EXPECT_FALSE(shell.picMenu->holdsPicture());

    clickAt(*program, QPoint(712 + 46, 684 + 14)); // Layouts, with no game running
    ASSERT_TRUE(shell.picContainer->isVisibleTo(&window));
    EXPECT_TRUE(shell.picContainer->holdsPicture());
    EXPECT_EQ(shell.picContainer->pixmap().size(), QSize(1024, 768));
    shell.picContainer->findChild<LayoutsPanel*>()->lblThumbs_Click(2);
    EXPECT_FALSE(shell.picContainer->holdsPicture());
}

// The tile sheet is decoded when the first tiles show, by the deal of the
// Start button, and they show its cells.
TEST_F(WholeProgram, TheTileSheetIsDecodedWhenTheFirstTilesShow)
{
    auto program = startWindowed();
    FrmMain& window = *program->mainWindow();
    EXPECT_FALSE(window.holdsTileSheet());

    clickAt(*program, QPoint(609 + 46, 684 + 14)); // Start
    ASSERT_TRUE(window.holdsTileSheet());
    int shown = 0;
    for (int i = 1; i <= BoardModel::TileCount; ++i) {
        const Tile& tile = window.board().imgTile[i];
        if (!tile.Visible)
            continue;
        ++shown;
        ASSERT_GE(tile.PictureCell, 0) << i;
        EXPECT_EQ(window.imgTile[i]->pixmap().toImage(), window.clips().clpTileSet.cell(tile.PictureCell).toImage())
            << i;
    }
    EXPECT_GT(shown, 0);
}

// The program's windows go with the program, also the splash that its title
// tick let go for later, so none is left for after the application object.
TEST_F(WholeProgram, ItsWindowsGoWithTheProgram)
{
    const qsizetype before = QApplication::topLevelWidgets().size();
    {
        auto program = startProgram();
        EXPECT_GT(QApplication::topLevelWidgets().size(), before);
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
    {
        auto program = std::make_unique<GameProgram>(ProgramFolder(root.path()));
        program->start();
        program->startup().logoTick();
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << "a program ended before the title's tick";
}
