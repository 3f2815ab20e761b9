/*
 * Tests HelpPanel by itself, HelpBalloons over a tree of named labels, and both inside the whole
 * program. The panel fixture writes one PNG per help page into a temporary folder. It builds the
 * panel from recording doubles for the event pump and link opener, plus two callbacks: one hides
 * the container, the other records each timer call. Tests open the panel with loadFirstPage and
 * then openFromMenu. The balloon table sets tooltips on controls found by object name. Two program
 * tests use the generated data: help pauses an Agility game until Back to Game, and a panel built
 * after start-up still gets the balloons.
 */
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/help_balloons.h"
#include "game/shell/help_panel.h"
#include "game/shell/music_player.h"
#include "game/shell/settings_file.h"
#include "platform/picture_sheet.h"
#include "shell_test_support.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/display_doubles.h"
#include "tests/support/program_on_data.h"
#include "tests/support/window_pointer.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace quilmar
{
namespace
{

class HelpPanelTest : public test::WidgetTest
{
  protected:
    HelpPanelTest()
    {
        // Each page is filled with red at page × 40, so a wrong page shows as different pixels.
        // The 752×552 size matches the generated help pages.
        for (int page = 1; page <= HelpPanel::PageCount; ++page) {
            QImage image(752, 552, QImage::Format_RGB32);
            image.fill(QColor(page * 40, 0, 0));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            folder.write(HelpPanel::pageFileName(page), bytes);
        }
        // The link test expects these two addresses back from the recording opener, in click
        // order.
        addresses.ComposerPage = QStringLiteral("https://composer.example/");
        addresses.MakerMail = QStringLiteral("mailto:maker@example.com");
        // The close callback hides the container. The timer callback records each value it is
        // passed, which the Back-to-Game test checks.
        panel = new HelpPanel({buttons, pump, links, addresses, folder.folder(), [this] { container.hide(); },
                               [this](int on) { timerCalls.push_back(on); }},
                              &container);
        // The container must be shown first, so that a test can see it hidden after Back to Game.
        container.show();
    }

    bool pellwickShown() const { return panel->lblPellwick->isVisibleTo(panel); }
    bool tovrinexShown() const { return panel->lblTovrinex->isVisibleTo(panel); }
    void openFromMenu()
    {
        // The tests always load the first page before opening from the menu.
        panel->loadFirstPage();
        panel->openFromMenu();
    }

    test::TempProgramFolder folder;
    ButtonState buttons;
    CountingEventPump pump;
    RecordingLinkOpener links;
    LinkSettings addresses;
    QWidget container;
    HelpPanel* panel = nullptr;
    std::vector<int> timerCalls;
};

TEST_F(HelpPanelTest, TabsShowTheirPageAndOnlyTheirOwnLink)
{
    openFromMenu();
    const struct {
        int tab;
        bool pellwick, tovrinex;
    } cases[] = {{4, true, false}, {5, false, true}, {1, false, false}, {2, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        panel->imgHelpBut[c.tab]->click();
        EXPECT_EQ(panel->shownPage(), c.tab);
        EXPECT_TRUE(panel->hasPagePicture());
        EXPECT_EQ(panel->framedTab(), c.tab);
        EXPECT_EQ(pellwickShown(), c.pellwick) << c.tab;
        EXPECT_EQ(tovrinexShown(), c.tovrinex) << c.tab;
    }
}

TEST_F(HelpPanelTest, OpeningAlwaysShowsPageOneFramedWithBothLinksHidden)
{
    openFromMenu();
    // Leaving from tab 5 proves that a reopening goes back to page 1 and not to the last tab.
    panel->imgHelpBut[5]->click();
    panel->imgBackToGame->click();
    openFromMenu();
    EXPECT_TRUE(panel->isVisibleTo(&container));
    EXPECT_EQ(panel->shownPage(), 1);
    EXPECT_EQ(panel->framedTab(), 1);
    EXPECT_FALSE(pellwickShown());
    EXPECT_FALSE(tovrinexShown());
}

TEST_F(HelpPanelTest, ThePageChangesOnThePressAndTheFrameFollowsOnTheRelease)
{
    openFromMenu();
    PictureButton* tab = panel->imgHelpBut[3];
    // The press alone changes the page, while the frame stays on tab 1 until the release.
    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(panel->shownPage(), 3);
    EXPECT_EQ(panel->framedTab(), 1);
    // Released outside the tab: the release still acts.
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(panel->framedTab(), 3);
    // The release runs the event pump at least once.
    EXPECT_GE(pump.calls, 1);
}

TEST_F(HelpPanelTest, LinksOpenTheComposerPageAndTheMakersMail)
{
    openFromMenu();
    panel->imgHelpBut[4]->click();
    QTest::mouseClick(panel->lblPellwick, Qt::LeftButton, {}, QPoint(5, 5));
    panel->imgHelpBut[5]->click();
    QTest::mouseClick(panel->lblTovrinex, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(links.opened, QStringList({addresses.ComposerPage, addresses.MakerMail}));
}

TEST_F(HelpPanelTest, BackToGameClosesThePanelAndResumesTheGameTimers)
{
    openFromMenu();
    panel->imgBackToGame->click();
    EXPECT_FALSE(panel->isVisibleTo(&container));
    EXPECT_FALSE(container.isVisible());
    // Exactly one timer call, with 1, is made on closing.
    EXPECT_EQ(timerCalls, std::vector<int>{1});
}

TEST_F(HelpPanelTest, AMissingPageShowsThePlainPanel)
{
    // With page 2's file gone, the panel still moves to page 2 but holds no picture.
    QFile::remove(folder.path(HelpPanel::pageFileName(2)));
    openFromMenu();
    panel->imgHelpBut[2]->click();
    EXPECT_EQ(panel->shownPage(), 2);
    EXPECT_FALSE(panel->hasPagePicture());
}

class HelpBalloonsTest : public test::WidgetTest
{
};

TEST_F(HelpBalloonsTest, EveryControlOfTheTableCarriesItsTextOnlyWhileOn)
{
    QWidget window;
    // Controls alternate between the window and a nested panel. The balloons must therefore find
    // names anywhere in the tree, not only among direct children.
    auto* panel = new QWidget(&window); // controls of panels lie deeper in the tree
    std::vector<QWidget*> controls;
    for (const HelpBalloons::Balloon& b : HelpBalloons::table()) {
        auto* w = new QLabel(controls.size() % 2 ? panel : &window);
        w->setObjectName(b.control);
        controls.push_back(w);
    }
    // The balloon table has 43 entries, one label each.
    ASSERT_EQ(controls.size(), 43u);
    HelpBalloons balloons(&window);

    balloons.SetHelpBalloons(1);
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->toolTip(), HelpBalloons::table()[i].text)
            << HelpBalloons::table()[i].control.toStdString();
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("lblProScore10"))->toolTip(),
              QStringLiteral(" Master Score for this player. Based on all high score entries "));

    // Both 0 and 2 turn the balloons off. Each round first turns them on, so that clearing is what
    // gets tested.
    for (int off : {0, 2}) {
        balloons.SetHelpBalloons(1);
        balloons.SetHelpBalloons(off);
        for (QWidget* w : controls)
            EXPECT_TRUE(w->toolTip().isEmpty()) << off;
    }
}

// The whole program on the generated data: help from the menu during an
// Agility game, and the balloons and track number that start-up sets.
class HelpInTheProgram : public test::ProgramOnGeneratedData
{
  protected:
    HelpInTheProgram() : ProgramOnGeneratedData(QStringLiteral("HP0001")) {}
};

TEST_F(HelpInTheProgram, HelpPausesAnAgilityGameUntilBackToGameAndStartUpSetsBalloonsAndTrack)
{
    SettingsRecord saved;
    saved.GameType = 2;
    saved.HelpBalloonsOn = 1;
    saved.MusicTrack = 30;
    ASSERT_TRUE(SaveSettings(ProgramFolder(root.path()), saved));
    GameProgram program{ProgramFolder(root.path())};
    program.start();
    // Running start-up's two timer steps by hand brings up the main window with the saved settings
    // applied.
    program.startup().logoTick();
    program.startup().titleTick();
    FrmMain& window = *program.mainWindow();
    ShellControls& shell = *program.shellControls();

    EXPECT_EQ(program.music()->lblCurrentTrack->text(), QStringLiteral("01"));
    // A track number is shown, but nothing plays yet.
    EXPECT_FALSE(program.music()->playing());
    EXPECT_EQ(shell.lblSkipTrack->toolTip(), QStringLiteral(" Skip Music Track "));
    EXPECT_EQ(window.lblScore->front()->toolTip(), QStringLiteral(" Your Score "));
    // Turning the balloons off clears the texts set at start-up.
    program.helpBalloons()->SetHelpBalloons(0);
    EXPECT_TRUE(shell.lblSkipTrack->toolTip().isEmpty());

    QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
    ASSERT_TRUE(window.tmrAgility->isEnabled());
    QTest::mouseClick(window.imgButMenu, Qt::LeftButton);
    QTest::mouseClick(shell.imgMenuHelp, Qt::LeftButton);
    HelpPanel& help = *program.helpPanel();
    EXPECT_TRUE(help.isVisibleTo(&window));
    EXPECT_TRUE(shell.picContainer->isVisibleTo(&window));
    EXPECT_FALSE(shell.picMenu->isVisibleTo(&window));
    EXPECT_EQ(help.shownPage(), 1);
    EXPECT_TRUE(help.hasPagePicture());
    // Opening help from the menu keeps the Agility countdown stopped and hides the menu behind the
    // container.
    EXPECT_FALSE(window.tmrAgility->isEnabled());

    QTest::mouseClick(help.imgHelpBut[4], Qt::LeftButton);
    EXPECT_TRUE(help.lblPellwick->isVisibleTo(&window));
    QTest::mouseClick(help.imgBackToGame, Qt::LeftButton);
    EXPECT_FALSE(shell.picContainer->isVisibleTo(&window));
    // Back to Game hides the container and restarts the Agility countdown.
    EXPECT_TRUE(window.tmrAgility->isEnabled());
}

// The large panels are made when first opened: one opened through the
// window after start-up carries the balloons as they were set, and loses
// them when they are turned off.
TEST_F(HelpInTheProgram, APanelMadeAfterStartUpTakesTheBalloonsAsSet)
{
    SettingsRecord saved;
    saved.HelpBalloonsOn = 1;
    ASSERT_TRUE(SaveSettings(ProgramFolder(root.path()), saved));
    const auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    // The layouts panel does not exist yet, so none of its controls can be found by name.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("lblTotalWon11")), nullptr);

    test::WindowPointer pointer(program->mainHost());
    pointer.click(window.imgButLayout);
    auto* won = window.findChild<QWidget*>(QStringLiteral("lblTotalWon11"));
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->isVisible());
    // A panel built after start-up gets its balloon text because the balloons were on when it was
    // made.
    EXPECT_EQ(won->toolTip(), QStringLiteral(" Games Won "));
    program->helpBalloons()->SetHelpBalloons(0);
    EXPECT_TRUE(won->toolTip().isEmpty());
}

} // namespace
} // namespace quilmar
