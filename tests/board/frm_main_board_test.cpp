// Flows through the real main window, offscreen: presses on tiles and
// buttons, timer ticks by hand, reading what the window shows.
#include "board_test_rig.h"

#include "game/shell/frm_main.h"
#include "game/shell/window_art.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace {
int argc = 1;
char name[] = "test";
char* argv[] = {name, nullptr};
} // namespace

class FrmMainBoard : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!qApp)
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA");
        frm = std::make_unique<FrmMain>(FrmMainServices{fakes.random, fakes.sound, fakes.pump, Timer::Mode::Manual,
                                                        ProgramFolder(data), &fakes.records, &fakes.layouts},
                                        options, layout);
        frm->loadTileSheet(dataFileName(QStringLiteral("TS"), 1));
        frm->loadBackground(dataFileName(QStringLiteral("BD"), 1));
        game().ResetTileFaces();
        game().ShowNotePicture(4);
        game().DisableGameButtons(1);
        game().ShowGamePanel();
        frm->render();
    }

    BoardController& game() { return frm->controller(); }
    const ScreenState& screen() { return frm->controller().screen(); }

    void start(std::vector<HandTile> tiles, int gameType = 1)
    {
        options.GameType = static_cast<std::int16_t>(gameType);
        game().ShowGamePanel();
        fakes.layouts.setTiles(std::move(tiles));
        frm->render();
        QTest::mouseClick(frm->imgbutStart, Qt::LeftButton);
    }
    void press(int tile) { QTest::mousePress(frm->imgTile[tile], Qt::LeftButton); }
    void hover(int tile) { QTest::mouseMove(frm->imgTile[tile], QPoint(10, 10)); }
    // The button a player can use: visible and not covered by its twin.
    bool usable(GameButton id)
    {
        return frm->button(id)->isVisibleTo(frm.get()) && !frm->twin(id)->isVisibleTo(frm->twin(id)->parentWidget());
    }
    bool shown(QWidget* w) { return w->isVisibleTo(frm.get()); }
    QImage tilePicture(int tile) { return frm->imgTile[tile]->pixmap().toImage(); }
    QImage sheetCell(int cell) { return frm->clips().clpTileSet.cell(cell).toImage(); }

    Fakes fakes;
    Options options;
    LayoutState layout;
    std::unique_ptr<FrmMain> frm;
};

TEST_F(FrmMainBoard, WindowIsFramelessBlackAndSized)
{
    EXPECT_EQ(frm->size(), QSize(1024, 768));
    EXPECT_TRUE(frm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frm->picBoard->geometry(), QRect(24, 24, 976, 650));
    EXPECT_EQ(frm->imgTile[1]->size(), QSize(50, 54));
    EXPECT_TRUE(shown(frm->imgbutStart));
    EXPECT_FALSE(shown(frm->imgbutEnd));
    EXPECT_EQ(frm->picNote->pixmap().toImage(), frm->clips().clpNotes.cell(4).toImage());
}

TEST_F(FrmMainBoard, ScreenshotWhenAsked)
{
    const QString path = qEnvironmentVariable("QUILMAR_SHOT");
    if (path.isEmpty())
        GTEST_SKIP();
    start(spacedRow({1, 1, 2, 2, 3, 4}));
    press(1);
    hover(3);
    frm->grab().save(path);
}
