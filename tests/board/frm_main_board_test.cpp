// Flows through the real main window, offscreen: presses on tiles and
// buttons, timer ticks by hand, reading what the window shows.
#include "board_test_rig.h"

#include "common/tile_looks.h"
#include "game/shell/frm_main.h"
#include "tests/support/window_pointer.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace
{
} // namespace

// Each test builds its own main window over the fakes. Timer::Mode::Manual means the game timers
// only move when a test calls tick(), so countdowns and pauses can be stepped exactly.
class FrmMainBoard : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The data folder is read from the environment, so the same tests run against whatever
        // copy of the game data the build points at.
        const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA");
        frm = std::make_unique<FrmMain>(FrmMainServices{fakes.random, fakes.sound, fakes.pump, Timer::Mode::Manual,
                                                        ProgramFolder(data), fakes.records, fakes.layouts},
                                        options, layout);
        // Both pictures are loaded before any game starts, because the tile and note comparisons
        // below read cells from the clip sheets these calls fill.
        frm->loadTileSheet(dataFileName(QStringLiteral("TS"), 1));
        frm->loadBackground(dataFileName(QStringLiteral("BD"), 1));
        // This puts the board into its idle state before the first render. The note picture chosen
        // here is the cell that WindowIsFramelessBlackAndSized and the End-with-YES flow expect to
        // see again.
        game().ResetTileFaces();
        game().ShowNotePicture(4);
        game().DisableGameButtons(1);
        game().ShowGamePanel();
        // render() pushes the controller's state onto the widgets; without it the window would
        // still show what construction left there.
        frm->render();
    }

    BoardController& game() { return frm->controller(); }
    const ScreenState& screen() { return frm->controller().screen(); }

    // GameType is set before the Start click so the game that starts is of that type. The fake
    // layouts hand the listed tiles to that game in order, as tiles 1, 2, 3 and so on.
    void start(std::vector<HandTile> tiles, int gameType = 1)
    {
        options.GameType = static_cast<std::int16_t>(gameType);
        game().ShowGamePanel();
        fakes.layouts.setTiles(std::move(tiles));
        frm->render();
        // The Start button is clicked like a player would, so the start flow runs through the
        // window's own handler.
        QTest::mouseClick(frm->imgbutStart, Qt::LeftButton);
    }
    // A press alone is enough: the tile handlers act on the press, and every test here selects and
    // pairs tiles with it.
    void press(int tile) { QTest::mousePress(frm->imgTile[tile], Qt::LeftButton); }
    // The point (10, 10) lies inside the 61 by 61 tile, so the move lands on that tile and not on
    // the board under it.
    void hover(int tile) { QTest::mouseMove(frm->imgTile[tile], QPoint(10, 10)); }
    // The button a player can use: visible and not covered by its twin.
    bool usable(GameButton id)
    {
        // A button counts only when it is visible and its twin is hidden; a visible twin sits over
        // it and takes the clicks.
        return frm->button(id)->isVisibleTo(frm.get()) && !frm->twin(id)->isVisibleTo(frm->twin(id)->parentWidget());
    }
    // isVisibleTo is used because most tests never show the window, and isVisible would then be
    // false for every widget. This checks only the chain of widgets up to the window.
    bool shown(QWidget* w) { return w->isVisibleTo(frm.get()); }
    QImage tilePicture(int tile) { return frm->imgTile[tile]->pixmap().toImage(); }
    QImage sheetCell(int cell) { return frm->clips().clpTileSet.cell(cell).toImage(); }

    // frm is declared last, so it is destroyed first, before the fakes, options and layout it was
    // built over.
    Fakes fakes;
    Options options;
    LayoutState layout;
    std::unique_ptr<FrmMain> frm;
};

// The fixed window size and the board geometry are the base for every pointer position the pointer
// tests compute.
TEST_F(FrmMainBoard, WindowIsFramelessBlackAndSized)
{
    EXPECT_EQ(frm->size(), QSize(1024, 768));
    EXPECT_TRUE(frm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frm->picBoard->geometry(), QRect(24, 24, 976, 650));
    EXPECT_EQ(frm->imgTile[1]->size(), QSize(61, 61));
    EXPECT_TRUE(shown(frm->imgbutStart));
    EXPECT_FALSE(shown(frm->imgbutEnd));
    EXPECT_EQ(frm->picNote->pixmap().toImage(), frm->clips().clpNotes.cell(4).toImage());
}

// With spacedRow({1, 1, 2, 2}), tiles 1 and 2 have face 1 and tiles 3 and 4 have face 2. That is
// why tile 3's look is taken from face 2's cells.
TEST_F(FrmMainBoard, SelectDeselectAndTheHoverLook)
{
    start(spacedRow({1, 1, 2, 2}));
    press(1);
    EXPECT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Selected)));
    // A second press on the selected tile deselects it instead of pairing it with itself.
    press(1);
    EXPECT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Normal)));

    hover(3);
    EXPECT_EQ(tilePicture(3), sheetCell(tileCell(2, TileLook::Hover)));
    // Hovering tile 4 must take the hover look off tile 3 as well as give it to tile 4.
    hover(4);
    EXPECT_EQ(tilePicture(3), sheetCell(tileCell(2, TileLook::Normal)));
    EXPECT_EQ(tilePicture(4), sheetCell(tileCell(2, TileLook::Hover)));
    // The point (900, 600) is on the board but beside every tile, so the last hovered tile goes
    // back to normal.
    QTest::mouseMove(frm->picBoard, QPoint(900, 600));
    EXPECT_EQ(tilePicture(4), sheetCell(tileCell(2, TileLook::Normal)));
}

// The hover look belongs to the tile under the pointer: it goes wherever the
// pointer goes next, also onto the window's frame around the board, where
// no move reaches the board or a tile.
TEST_F(FrmMainBoard, HoverLookGoesWheneverThePointerLeavesItsTile)
{
    start(spacedRow({1, 1, 2, 2}));
    // The window is shown here because WindowPointer drives real pointer positions, and those need
    // a window on screen, even offscreen.
    frm->show();
    test::WindowPointer pointer(frm.get());
    const QPoint tile = pointer.centreOf(frm->imgTile[1]);
    const QRect board = frm->picBoard->geometry();
    // The pointer first enters the window at the board's centre, so the moves that follow arrive
    // as moves inside the window.
    pointer.moveTo(board.center()); // the pointer comes into the window
    struct Case {
        const char* where;
        QPoint at;
    };
    // Each case is a point where the pointer can go after tile 1. Three of them lie outside the
    // board, where neither the board nor a tile receives the move.
    const Case cases[] = {
        {"the frame left of the board", QPoint(board.left() - 10, tile.y())},
        {"the frame above the board", QPoint(tile.x(), board.top() - 10)},
        {"the bar below the board", QPoint(tile.x(), board.bottom() + 30)},
        {"the board beside the tile", QPoint(tile.x() + 120, tile.y() + 200)},
        {"another tile", pointer.centreOf(frm->imgTile[3])},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // This guards the case itself: a point that fell on tile 1 would prove nothing about
        // leaving it.
        ASSERT_NE(pointer.widgetAt(c.at), frm->imgTile[1]);
        pointer.moveTo(tile);
        // The pointer is moved back onto tile 1 in every round, so each case starts from tile 1
        // with the hover look.
        ASSERT_EQ(pointer.widgetAt(tile), frm->imgTile[1]);
        ASSERT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Hover)));
        pointer.moveTo(c.at);
        EXPECT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Normal)));
    }
    // Off the window: no move reaches the window, only its leaving.
    pointer.moveTo(tile);
    ASSERT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Hover)));
    // Leaving the window sends no move at all, only the leave, and that leave alone must clear the
    // hover look.
    pointer.leaveWindow();
    EXPECT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Normal)));
    // A selected tile keeps its selected look when the pointer leaves it.
    pointer.click(tile);
    pointer.moveTo(QPoint(board.left() - 10, tile.y()));
    EXPECT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Selected)));
    pointer.moveTo(tile);
    pointer.leaveWindow();
    EXPECT_EQ(tilePicture(1), sheetCell(tileCell(1, TileLook::Selected)));
}

// The text note's strip hides the note at the press of any button on it,
// through the captions over it, which let the pointer through.
TEST_F(FrmMainBoard, APressOnTheTextNoteHidesIt)
{
    frm->show();
    test::WindowPointer pointer(frm.get());
    // The note is shown again in each round, because the press in the round before hid it.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        game().ShowNote(QStringLiteral("Not a word"));
        frm->render();
        ASSERT_TRUE(shown(frm->imgNote));
        ASSERT_TRUE(shown(frm->lblNote->front()));
        const QPoint at = pointer.centreOf(frm->imgNote);
        // The press point has to reach imgNote itself. This checks that the captions over it let
        // the pointer through.
        ASSERT_EQ(pointer.widgetAt(at), frm->imgNote);
        pointer.press(at, button);
        EXPECT_FALSE(shown(frm->imgNote));
        EXPECT_FALSE(shown(frm->lblNote->front()));
        EXPECT_FALSE(shown(frm->lblNote->back()));
        // The release balances the press, so the next round starts with no button held down.
        pointer.release(at, button);
    }
}

// Six tiles make three pairs. The blue digit starts at cell 3 and falls to cell 2 once one pair
// leaves.
TEST_F(FrmMainBoard, RemovingAPairHidesItScoresAndCounts)
{
    start(spacedRow({1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(frm->picNote->imgBlueDigitB->pixmap().toImage(), frm->clips().clpBlueDigitsB.cell(3).toImage());
    press(1);
    press(2);
    EXPECT_FALSE(shown(frm->imgTile[1]));
    EXPECT_FALSE(shown(frm->imgTile[2]));
    EXPECT_EQ(frm->lblScore->text(), "2");
    // The score label draws its text twice, front and back, and both must carry the new score.
    EXPECT_EQ(frm->lblScore->back()->text(), "2");
    EXPECT_EQ(frm->picNote->imgBlueDigitB->pixmap().toImage(), frm->clips().clpBlueDigitsB.cell(2).toImage());
    // With only one pair count digit left, digit B moves to this x and digit A is hidden.
    EXPECT_EQ(frm->picNote->imgBlueDigitB->x(), 82);
    EXPECT_FALSE(shown(frm->picNote->imgBlueDigitA));
    EXPECT_TRUE(fakes.sound.played.last().endsWith("DATA/FX0002"));
}

TEST_F(FrmMainBoard, WinningInFinesseOpensTheWonPanelWithEndCovered)
{
    // A full list of 999s leaves no place for the coming score, so the win must show Congrats and
    // not the new-high panel.
    fakes.records.setHighScores(1, 1, std::vector<int>(10, 999));
    start(spacedRow({5, 5}));
    press(1);
    // The value is queued before the winning press, because that press ends the game and the win
    // draws one random value.
    fakes.random.push(0.5f);
    press(2);
    EXPECT_TRUE(shown(frm->picBlack));
    EXPECT_TRUE(shown(frm->picBlack->picGameWon));
    EXPECT_TRUE(shown(frm->picBlack->picCongrats));
    EXPECT_FALSE(shown(frm->picBlack->picNewHigh));
    EXPECT_EQ(frm->picNote->pixmap().toImage(), frm->clips().clpNotes.cell(8).toImage());
    // The fake records count the win under game type 1, the type start() used by default.
    EXPECT_EQ(fakes.records.Won[1], 1);

    // End stands in Start's place under its twin: a click there reaches the twin.
    EXPECT_EQ(frm->childAt(frm->imgbutEnd->geometry().center()), frm->imgEndDIS);
    QTest::mouseClick(frm->imgEndDIS, Qt::LeftButton);
    EXPECT_TRUE(shown(frm->picBlack->picGameWon));
    EXPECT_FALSE(usable(GameButton::End));
    EXPECT_FALSE(usable(GameButton::Menu));

    // OK on the Congrats panel closes the cover, brings Start back and takes End away.
    QTest::mouseClick(frm->picBlack->imgCongratsOK, Qt::LeftButton);
    EXPECT_FALSE(shown(frm->picBlack));
    EXPECT_TRUE(usable(GameButton::Start));
    EXPECT_FALSE(shown(frm->imgbutEnd));
}

TEST_F(FrmMainBoard, WinningInAgilityScoresTheCountdown)
{
    start(spacedRow({5, 5}), 2);
    // In game type 2 the Start click arms tmrAgility, and the countdown it drives feeds the score
    // below.
    ASSERT_TRUE(frm->tmrAgility->isEnabled());
    // Twelve manual ticks pass before the pair is taken, so the score reflects a countdown that
    // has already run down by twelve.
    for (int tick = 0; tick < 12; ++tick)
        frm->tmrAgility->tick();
    press(1);
    press(2);
    EXPECT_EQ(game().game().Score, 7488);
    EXPECT_FALSE(frm->tmrAgility->isEnabled());
    EXPECT_EQ(frm->picNote->pixmap().toImage(), frm->clips().clpNotes.cell(12).toImage());
    // No high scores were set on the fake records here, so the list is empty and any score takes a
    // place.
    EXPECT_TRUE(shown(frm->picBlack->picNewHigh)) << "an empty list ranks any score";
    EXPECT_FALSE(usable(GameButton::End));

    frm->picBlack->txtName->setText(QStringLiteral("Zoe"));
    QTest::mouseClick(frm->picBlack->imgNewHighOK, Qt::LeftButton);
    // The typed name and OK send the score to the fake records under game type 2.
    EXPECT_EQ(fakes.records.highScore(2, 1, 1), 7488);
    EXPECT_FALSE(shown(frm->picBlack));
    EXPECT_TRUE(usable(GameButton::Start));
}

TEST_F(FrmMainBoard, NoPairLeftOffersMix)
{
    // Once the pair of 5s leaves, a 1 and a 2 remain, so no pair is left and the board offers Mix.
    start(spacedRow({5, 5, 1, 2}));
    press(1);
    press(2);
    EXPECT_TRUE(shown(frm->picBlack));
    EXPECT_TRUE(shown(frm->picBlack->picNoMovesMix));
    EXPECT_FALSE(usable(GameButton::End));
    QTest::mouseClick(frm->picBlack->imgNoMovesMixOK, Qt::LeftButton);
    EXPECT_FALSE(shown(frm->picBlack));
    // After OK, Mix and End must both be usable, so the player can mix or give up.
    EXPECT_TRUE(usable(GameButton::MixFinesse));
    EXPECT_TRUE(usable(GameButton::End));
}

TEST_F(FrmMainBoard, EndAsksAndNoGoesOnWhileYesEnds)
{
    // Agility is used so the test can see End stop the countdown while it asks and start it again
    // on NO.
    start(spacedRow({1, 1, 2, 2}), 2);
    QTest::mouseClick(frm->imgbutEnd, Qt::LeftButton);
    EXPECT_TRUE(shown(frm->picBlack->picEnd));
    EXPECT_FALSE(frm->tmrAgility->isEnabled());
    EXPECT_FALSE(usable(GameButton::End));

    QTest::mouseClick(frm->picBlack->imgEndNO, Qt::LeftButton);
    EXPECT_FALSE(shown(frm->picBlack));
    EXPECT_TRUE(frm->tmrAgility->isEnabled());
    // NO leaves the board as it was, with tile 1 still shown.
    EXPECT_TRUE(shown(frm->imgTile[1]));

    QTest::mouseClick(frm->imgbutEnd, Qt::LeftButton);
    QTest::mouseClick(frm->picBlack->imgEndYES, Qt::LeftButton);
    EXPECT_FALSE(shown(frm->picBlack));
    EXPECT_FALSE(frm->tmrAgility->isEnabled());
    // YES clears the board and stops the countdown. The note returns to the same cell that SetUp
    // showed.
    EXPECT_FALSE(shown(frm->imgTile[1]));
    EXPECT_TRUE(usable(GameButton::Start));
    EXPECT_EQ(frm->picNote->pixmap().toImage(), frm->clips().clpNotes.cell(4).toImage());
}

TEST_F(FrmMainBoard, AgilityCountdownTickedByHandDownToZero)
{
    start(spacedRow({1, 1, 2, 2}), 2);
    // The helper reads the four LED digits of the Agility panel, in order, as images.
    const auto led = [this] {
        std::array<QImage, 4> shownCells;
        for (int k = 0; k < 4; ++k)
            shownCells[k] = frm->picGamePanel[2]->imgLED[k]->pixmap().toImage();
        return shownCells;
    };
    // The helper turns four digit indexes into the matching clpDigits cells, so whole displays can
    // be compared at once.
    const auto cells = [this](std::array<int, 4> c) {
        std::array<QImage, 4> images;
        for (int k = 0; k < 4; ++k)
            images[k] = frm->clips().clpDigits.cell(c[k]).toImage();
        return images;
    };
    EXPECT_EQ(led(), cells({8, 6, 1, 1}));
    // The tick counts add up. After 6750 ticks, 745 more make 7495, and 20 more make 7515, by
    // which point AgilityCountdown has reached 0.
    for (int tick = 0; tick < 6750; ++tick)
        frm->tmrAgility->tick();
    EXPECT_EQ(led(), cells({0, 8, 6, 1}));
    for (int tick = 0; tick < 745; ++tick)
        frm->tmrAgility->tick();
    EXPECT_EQ(led(), cells({0, 0, 0, 6}));
    for (int tick = 0; tick < 20; ++tick)
        frm->tmrAgility->tick();
    EXPECT_EQ(led(), cells({0, 0, 0, 1}));
    EXPECT_EQ(game().game().AgilityCountdown, 0);
}

TEST_F(FrmMainBoard, MissingPicturesLeaveTheGamePlayable)
{
    // These files do not exist in the data folder, so the window must fall back to its own plain
    // pictures.
    frm->loadTileSheet(QStringLiteral("\\DATA\\TS9999"));
    frm->loadBackground(QStringLiteral("\\DATA\\BD9999"));
    EXPECT_FALSE(frm->picBoard->pixmap().isNull()) << "a plain board";
    start(spacedRow({1, 1, 2, 2}));
    EXPECT_TRUE(shown(frm->imgTile[1]));
    EXPECT_FALSE(tilePicture(1).isNull()) << "a plain tile";
    // Even the plain tiles must tell face 1 (tile 1) from face 2 (tile 3), or a player could not
    // find pairs.
    EXPECT_NE(tilePicture(1), tilePicture(3)) << "faces 1 and 2 look different";
    // The three looks of a tile can be told apart.
    const QImage normal = tilePicture(1);
    press(1);
    const QImage selected = tilePicture(1);
    hover(3);
    EXPECT_EQ(tilePicture(3), sheetCell(tileCell(2, TileLook::Hover)));
    // The hover look of face 1 is read from the sheet rather than the screen, because tile 1 is
    // selected at this point and cannot show hover.
    const QImage hovered = sheetCell(tileCell(1, TileLook::Hover));
    EXPECT_EQ(selected, sheetCell(tileCell(1, TileLook::Selected)));
    EXPECT_NE(selected, normal);
    EXPECT_NE(selected, hovered);
    EXPECT_NE(normal, hovered);
    // Tile 1 is still selected, so tile 2 completes the first pair, and tiles 3 and 4 then clear
    // the board and win.
    press(2);
    press(3);
    press(4);
    EXPECT_TRUE(shown(frm->picBlack->picGameWon));
}
