/*
 * Checks where the program's window places its controls, how large they are and what font point
 * size they get at a fixed desktop dots per inch. Each test writes its settings (and in one case a
 * high score) into the generated program folder, starts the whole program on a fixed 1920×1080
 * desktop, and ticks the startup past the logo and title to the main window. Controls are reached
 * through the main window, the shell controls, the music player or panels found by object name.
 * The last test uses the pointer to check that a button press and a layout pick keep the placed
 * values.
 */
#include "game/layouts/ui/layouts_panel.h"
#include "game/records/high_scores.h"
#include "game/records/record_files.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/help_panel.h"
#include "game/shell/music_player.h"
#include "game/shell/options_panel.h"
#include "game/shell/settings_file.h"
#include "platform/display_switch.h"
#include "tests/support/display_doubles.h"
#include "tests/support/program_on_data.h"
#include "tests/support/window_pointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace quilmar;

// The whole program, in window mode, on a desktop of the given logical dots
// per inch.
class Placement : public quilmar::test::ProgramOnGeneratedData
{
  protected:
    Placement() : ProgramOnGeneratedData(QStringLiteral("EN0004")) {}

    // The settings file must be saved before the program starts, because the start reads it;
    // WindowMode 1 puts the program in window mode rather than full screen.
    void start(int dotsPerInch)
    {
        SettingsRecord settings;
        settings.WindowMode = 1;
        ASSERT_TRUE(SaveSettings(ProgramFolder(root.path()), settings));
        // The fixed desktop is passed to the program, so placement follows only the given dots per
        // inch and never the real screen.
        desktop = std::make_unique<FixedDesktopScreen>(QSize(1920, 1080), dotsPerInch);
        program = std::make_unique<GameProgram>(ProgramFolder(root.path()), desktop.get());
        ASSERT_TRUE(program->start());
        // The two ticks step the startup from the logo through the title, so the main window
        // exists when it is fetched below.
        program->startup().logoTick();
        program->startup().titleTick();
        window = program->mainWindow();
    }

    // Looks up a panel among the window's descendants by its object name, so it finds only panels
    // that have already been created.
    template <class Panel> Panel& panel(const char* name)
    {
        auto* found = window->findChild<Panel*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    ScoresPanel& scores() { return panel<ScoresPanel>("picScores"); }
    ProfilePanel& profile() { return panel<ProfilePanel>("picProfile"); }
    HistoryPanel& history() { return panel<HistoryPanel>("picHistory"); }
    LayoutsPanel& layouts() { return panel<LayoutsPanel>("picLayouts"); }

    // The desktop must outlive the program, which holds a raw pointer to it; members are destroyed
    // in reverse order, so the program goes first.
    std::unique_ptr<FixedDesktopScreen> desktop;
    std::unique_ptr<GameProgram> program;
    FrmMain* window = nullptr;
};

TEST_F(Placement, At120DotsPerInchTheTableGivesEachControlItsPlaceSizeAndFont)
{
    start(120);
    // A skip raised during set-up or start leaves no window to check, so the test ends here.
    if (IsSkipped())
        return;
    // The startup must report its init finished before any control's geometry is read.
    ASSERT_EQ(program->startup().initDone(), true);
    struct Row {
        const char* control;
        std::function<QWidget*()> widget;
        QRect geometry;            // an empty size: only the place is checked
        std::optional<qreal> font; // points
    };
    ShellControls& shell = *program->shellControls();
    // In each front/back pair the back control sits one dot right of and below the front one, e.g.
    // lblScore (610,716) and (611,717), and lblLayoutName 0 at (582,56) with 12 at (583,57); names
    // 0 and 11 lie 33 dots apart per row: 56 + 33×11 = 419.
    const Row rows[] = {
        {"lblNote(0)", [&] { return window->lblNote->front(); }, {21, 746, 759, 15}, {}},
        {"lblNote(1)", [&] { return window->lblNote->back(); }, {22, 747, 759, 15}, {}},
        {"imgNote", [&] { return window->imgNote; }, {20, 748, 0, 0}, {}},
        {"imgbutStart", [&] { return window->imgbutStart; }, {610, 685, 93, 29}, {}},
        {"imgEndDIS", [&] { return window->imgEndDIS; }, {610, 685, 0, 0}, {}},
        {"imgButLayoutDIS", [&] { return window->imgButLayoutDIS; }, {713, 685, 0, 0}, {}},
        {"imgButMenu", [&] { return window->imgButMenu; }, {816, 685, 64, 52}, {}},
        {"lblScore(0)", [&] { return window->lblScore->front(); }, {610, 716, 93, 21}, 11},
        {"lblScore(1)", [&] { return window->lblScore->back(); }, {611, 717, 93, 21}, 11},
        {"lblLayoutMain(0)", [&] { return window->lblLayoutMain->front(); }, {711, 716, 93, 21}, 10},
        {"lblLayoutMain(1)", [&] { return window->lblLayoutMain->back(); }, {712, 717, 93, 21}, 10},
        {"lblCurrentTrack(0)", [&] { return program->music()->lblCurrentTrack->front(); }, {21, 3, 21, 21}, {}},
        {"lblCloseGame", [&] { return shell.lblCloseGame; }, {1004, -5, 26, 24}, {}},
        {"lblMinimize", [&] { return shell.lblMinimize; }, {1002, 22, 18, 14}, 11},
        {"txtName", [&] { return window->picBlack->txtName; }, {0, 0, 304, 28}, {}},
        {"lblWord", [&] { return window->picGamePanel[3]->lblWord; }, {153, 6, 127, 22}, 11},
        {"imgLED(3)", [&] { return window->picGamePanel[2]->imgLED[3]; }, {253, 14, 22, 42}, {}},
        {"imgFinesseGreen(7)", [&] { return window->picGamePanel[1]->lights()[7]; }, {249, 44, 0, 0}, {}},
        {"lblBonus(1)", [&] { return window->picNote->lblBonus->back(); }, {74, 21, 28, 22}, 11},
        {"imgExpansionPacks", [&] { return shell.imgExpansionPacks; }, {38, 206, 195, 29}, {}},
        {"lblScrTitle", [&] { return scores().lblScrTitle; }, {206, 88, 205, 33}, 16},
        {"lblScrYear(0)", [&] { return scores().lblScrYear[0]; }, {478, 155, 63, 24}, 11},
        {"lblScrRank(9)", [&] { return scores().lblScrRank[9]; }, {99, 389, 40, 24}, 11},
        {"lblLayoutName(0)", [&] { return scores().lblLayoutName[0]; }, {582, 56, 119, 23}, {}},
        {"lblLayoutName(12)", [&] { return scores().lblLayoutName[12]; }, {583, 57, 119, 23}, {}},
        {"lblLayoutName(11)", [&] { return scores().lblLayoutName[11]; }, {582, 419, 119, 23}, {}},
        {"imgButGrpScr(9)", [&] { return scores().imgButGrpScr[9]; }, {550, 481, 30, 62}, {}},
        {"lblGameTypeScores(3)", [&] { return scores().lblGameTypeScores[3]; }, {428, 8, 92, 23}, {}},
        {"lblGameTypeProfile(2)", [&] { return profile().lblGameTypeProfile[2]; }, {330, 8, 90, 21}, {}},
        {"cboPlayerList(10)", [&] { return profile().cboPlayerList[10]; }, {552, 267, 110, 21}, 8},
        {"cboPlayerList(11)", [&] { return profile().cboPlayerList[11]; }, {299, 47, 110, 21}, 8},
        {"cboPlayerList(12)", [&] { return profile().cboPlayerList[12]; }, {415, 47, 110, 21}, 8},
        {"lblStatA(1)", [&] { return profile().lblStatA[1]->front(); }, {300, 68, 107, 19}, 11},
        {"lblStatAShadow(1)", [&] { return profile().lblStatA[1]->back(); }, {301, 69, 107, 19}, 11},
        {"lblStatB(9)", [&] { return profile().lblStatB[9]->front(); }, {415, 244, 107, 19}, 11},
        {"lblStatA(10)", [&] { return profile().lblStatA[10]->front(); }, {300, 269, 107, 19}, 9.75},
        {"lblStatBShadow(10)", [&] { return profile().lblStatB[10]->back(); }, {416, 270, 107, 19}, 9.75},
        {"lblProScore(10)", [&] { return profile().lblProScore[10]->front(); }, {669, 266, 67, 19}, 11},
        {"lblProScoreShadow(1)", [&] { return profile().lblProScore[1]->back(); }, {670, 69, 67, 19}, 11},
        {"lblProNote", [&] { return profile().lblProNote; }, {255, 517, 240, 19}, 11},
        {"lblGraphScore(0)", [&] { return profile().lblGraphScore->front(); }, {630, 306, 106, 19}, 11},
        {"lblHisDay(0)", [&] { return history().lblHisDay[0]; }, {531, 121, 33, 21}, 11},
        {"lblHisMonth(13)", [&] { return history().lblHisMonth[13]; }, {569, 394, 44, 21}, 11},
        {"lblHisView(2)", [&] { return history().lblHisView[2]; }, {410, 463, 176, 21}, {}},
        {"imgHisPage(1)", [&] { return history().imgHisPage[1]; }, {631, 466, 0, 0}, {}},
        {"lblTotalPlayed(11)", [&] { return layouts().lblTotalPlayed(11); }, {568, 429, 54, 15}, {}},
        {"lblTotalWon(4)", [&] { return layouts().lblTotalWon(4); }, {125, 280, 58, 15}, {}},
        {"imgOptRandomLayout(5)", [&] { return layouts().imgOptRandomLayout(5); }, {287, 288, 0, 0}, {}},
        {"lblOptTileSet(0)", [&] { return program->optionsPanel()->lblOptTileSet[0]; }, {12, 124, 117, 21}, {}},
        {"imgGameType(2)", [&] { return program->optionsPanel()->imgGameType[2]; }, {433, 43, 0, 0}, {}},
        {"lblTovrinex", [&] { return program->helpPanel()->lblTovrinex; }, {261, 411, 230, 28}, {}},
        {"shpHelp", [&] { return program->helpPanel()->shpHelp; }, {65, 11, 117, 33}, {}},
    };
    for (const Row& row : rows) {
        // Each lambda runs only now, so a panel is looked up after the start has built the window.
        QWidget* w = row.widget();
        ASSERT_NE(w, nullptr) << row.control;
        // QRect counts a zero width or height as empty, so a row such as imgNote {20, 748, 0, 0}
        // checks only its top-left point.
        if (row.geometry.isEmpty()) {
            EXPECT_EQ(w->pos(), row.geometry.topLeft()) << row.control;
        } else {
            EXPECT_EQ(w->geometry(), row.geometry) << row.control;
        }
        // Rows with no font value leave the font unchecked; sizes such as 9.75 are compared as
        // doubles.
        if (row.font) {
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), *row.font) << row.control;
        }
    }
    // isVisibleTo asks whether each bevel would show if the profile were shown, so the profile
    // need not be open; at 120 dots per inch every picBevel is hidden while picBevelRight shows.
    for (QLabel* bevel : profile().picBevel)
        EXPECT_FALSE(bevel->isVisibleTo(&profile())) << bevel->objectName().toStdString();
    EXPECT_TRUE(profile().picBevelRight->isVisibleTo(&profile()));
}

TEST_F(Placement, AtNinetySixDotsPerInchTheWindowKeepsItsDesign)
{
    // A score in the lists: the profile shows its slot lists with their bevels.
    Records records;
    // One saved score, 900 for "ann" in list (1, 1), gives the profile slot lists to show, so
    // their bevels can be checked.
    records.HighScoresSet = 0;
    HighScoreList(records, 1, 1)->Name[1] = QStringLiteral("ann");
    HighScoreList(records, 1, 1)->Score[1] = 900;
    // The scores file is written before the start so the program reads it.
    ASSERT_TRUE(SaveScores(records, ProgramFolder(root.path())));
    start(96);
    if (IsSkipped())
        return;
    // At 96 dots per inch the values differ from the 120 table: lblNote is 984 wide, not 759,
    // imgbutStart sits at (609,684), not (610,685), and the score font is 11.25 points, not 11.
    EXPECT_EQ(window->lblNote->front()->geometry(), QRect(21, 748, 984, 15));
    EXPECT_EQ(window->imgbutStart->pos(), QPoint(609, 684));
    EXPECT_DOUBLE_EQ(window->lblScore->back()->font().pointSizeF(), 11.25);
    // The profile is made when it is first opened.
    quilmar::test::WindowPointer pointer(program->mainHost());
    // The menu button must be clicked first so that the profile entry is there to click.
    pointer.click(window->imgButMenu);
    pointer.click(program->shellControls()->imgMenuProfile);
    ASSERT_TRUE(profile().isVisible());
    // At 120 dots per inch this label sits at (300,269); here it sits one dot lower.
    EXPECT_EQ(profile().lblStatA[10]->front()->geometry(), QRect(300, 270, 107, 19));
    // Unlike at 120 dots per inch, every bevel is shown here.
    for (QLabel* bevel : profile().picBevel)
        EXPECT_TRUE(bevel->isVisibleTo(&profile())) << bevel->objectName().toStdString();
}

// What later code does to the placed controls follows the table: the layout
// names ride on their buttons' press look from their placed spots, and a new
// layout caption keeps the placed font size.
TEST_F(Placement, LaterMovesAndCaptionsKeepThePlacedValues)
{
    start(120);
    if (IsSkipped())
        return;
    // The pointer drives the main host window, so clicks go through the window's own hit-testing.
    quilmar::test::WindowPointer pointer(program->mainHost());
    pointer.click(window->imgButMenu);
    pointer.click(program->shellControls()->imgMenuScores);
    ScoresPanel& panel = scores();
    ASSERT_TRUE(panel.isVisible());
    // Twelve dots below the button's centre lies a spot where the button and not its name label
    // takes the pointer; the next line checks that.
    const QPoint edge = pointer.centreOf(panel.imgScrLayout[3]) + QPoint(0, 12); // the button below its name
    ASSERT_EQ(pointer.widgetAt(edge), panel.imgScrLayout[3]);
    // While the button is held, its name and the name 12 entries later both move one dot right and
    // down: name 3 from (582,155) to (583,156), and name 15 from (583,156) to (584,157).
    pointer.press(edge);
    EXPECT_EQ(panel.lblLayoutName[3]->pos(), QPoint(583, 57 + 33 * 3));
    EXPECT_EQ(panel.lblLayoutName[15]->pos(), QPoint(584, 58 + 33 * 3));
    // Release puts both names back at their placed spots, as given by the table's 33-dot row step.
    pointer.release(edge);
    EXPECT_EQ(panel.lblLayoutName[3]->pos(), QPoint(582, 56 + 33 * 3));
    EXPECT_EQ(panel.lblLayoutName[15]->pos(), QPoint(583, 57 + 33 * 3));

    // Playing the chosen layout closes the scores panel and puts its title into the main layout
    // caption.
    pointer.click(panel.imgButPlayThis);
    ASSERT_FALSE(panel.isVisible());
    EXPECT_EQ(window->lblLayoutMain->text(), panel.lblScrTitle->text());
    // The new caption keeps the 10-point font from the table on both the front and back labels.
    EXPECT_DOUBLE_EQ(window->lblLayoutMain->front()->font().pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(window->lblLayoutMain->back()->font().pointSizeF(), 10);
}
