// How the game's panels look to a player, measured on the main window's
// pixels with the whole program on the generated data: every panel opened
// with the pointer through the window. The buttons that stand together write
// their captions in one size, clear of their faces' edges; every choice of
// every panel shows the same radio, a hollow dark well when it is not chosen
// and a gold dot in it when it is.

#include "game/layouts/ui/layouts_panel.h"
#include "game/records/high_scores.h"
#include "game/records/record_files.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_panels.h"
#include "game/shell/game_program.h"
#include "game/shell/help_panel.h"
#include "game/shell/options_panel.h"
#include "game/shell/settings_file.h"
#include "tests/support/contrast.h"
#include "tests/support/program_window.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace quilmar;
using quilmar::test::luminance;
using quilmar::test::WindowPointer;

namespace
{

// Where a button's caption stands on the window's pixels.
struct CaptionInk {
    bool found = false;
    int capitals = 0;                             // the height of the writing's core
    int left = 0, right = 0, top = 0, bottom = 0; // room to the face's edges
};

// The writing on a button's face: the pixels far brighter than the plate
// around them (the plate is dark, the caption light, enabled or greyed).
// The outer three pixels and the rounded corners (their radius is a fifth
// of the face's smaller side) hold the plate's own light bevel and are not
// searched; a caption that reached into them would still be seen running
// into the edges, as it starts further in.
CaptionInk captionInk(const QImage& shown, const QRect& face)
{
    std::vector<double> levels;
    const int corner = std::min(face.width(), face.height()) / 4 + 2;
    const auto searched = [&](int x, int y) {
        const int dx = std::min(x - face.left(), face.right() - x);
        const int dy = std::min(y - face.top(), face.bottom() - y);
        return dx >= 3 && dy >= 3 && (dx >= corner || dy >= corner);
    };
    double brightest = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (searched(x, y)) {
                const double l = luminance(QColor(shown.pixel(x, y)));
                levels.push_back(l);
                brightest = std::max(brightest, l);
            }
    CaptionInk ink;
    if (levels.empty())
        return ink;
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double plate = levels[levels.size() / 2];
    if (brightest < plate + 0.1)
        return ink;
    // The core of the strokes, for the height; any trace of them, for the
    // room left to the edges.
    const double core = plate + 0.6 * (brightest - plate), trace = plate + 0.25 * (brightest - plate);
    int coreTop = face.bottom(), coreBottom = face.top();
    int left = face.right(), right = face.left(), top = face.bottom(), bottom = face.top();
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x) {
            if (!searched(x, y))
                continue;
            const double l = luminance(QColor(shown.pixel(x, y)));
            if (l >= core) {
                coreTop = std::min(coreTop, y);
                coreBottom = std::max(coreBottom, y);
            }
            if (l >= trace) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ink.found = true;
    ink.capitals = coreBottom - coreTop + 1;
    ink.left = left - face.left();
    ink.right = face.right() - right;
    ink.top = top - face.top();
    ink.bottom = face.bottom() - bottom;
    return ink;
}

// What a radio mark shows on the window's pixels.
enum class RadioLook { Off, On, Neither };

// On: a gold dot fills the middle. Off: the middle is a dark well inside a
// gold ring. Anything else (a light filled disc, a red dot) is neither.
RadioLook radioLook(const QImage& shown, const QRect& mark)
{
    const QPointF middle = QRectF(mark).center();
    const QRect centre(qRound(middle.x()) - 1, qRound(middle.y()) - 1, 2, 2);
    const QColor core = test::meanColour(shown, centre);
    bool ring = false;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x) {
            const QColor c(shown.pixel(x, y));
            if (!centre.adjusted(-2, -2, 2, 2).contains(x, y) && c.red() > 150 && c.green() > 115 &&
                c.blue() < c.green())
                ring = true;
        }
    if (!ring)
        return RadioLook::Neither;
    if (core.red() > 200 && core.green() > 150 && core.blue() < core.green())
        return RadioLook::On;
    if (luminance(core) < 0.06)
        return RadioLook::Off;
    return RadioLook::Neither;
}

const char* lookName(RadioLook look)
{
    return look == RadioLook::On ? "on" : look == RadioLook::Off ? "off" : "neither";
}

} // namespace

// The whole program in window mode on the generated data, with scores in
// Finesse so that the record panels show their lists.
class PanelLooks : public quilmar::test::ProgramThroughTheWindow
{
  protected:
    PanelLooks() : ProgramThroughTheWindow(QStringLiteral("EN0004")) {}

    void SetUp() override
    {
        ProgramThroughTheWindow::SetUp();
        if (setUpStopped())
            return;
        SettingsRecord settings;
        settings.WindowMode = 1;
        settings.GameType = 1;
        settings.LayoutNumber = 1;
        settings.LowScoreRange = {0, 1, 0, 0};
        startWith(3, settings);
    }

    // The window as the player sees it, with the pointer parked where it
    // lights nothing.
    QImage shown()
    {
        pointer->leaveWindow();
        return window->grab().toImage();
    }
    QRect placeOf(const QWidget* control) const { return QRect(control->mapTo(window, QPoint(0, 0)), control->size()); }
};

// Each group of buttons that stand together is measured on the window: the
// capitals of every caption stand equally high (to the pixel of rounding),
// and every caption keeps room to its face's left, right, top and bottom.
TEST_F(PanelLooks, ButtonsThatStandTogetherWriteOneSizeClearOfTheirEdges)
{
    struct Group {
        const char* name;
        std::function<void()> open;
        std::function<std::vector<QWidget*>()> buttons;
        std::function<void()> close;
    };
    const auto none = [] {};
    const std::vector<Group> groups = {
        {"game buttons", none,
         [&] {
             return std::vector<QWidget*>{window->imgbutStart, window->imgButLayout, window->imgButMenu};
         },
         none},
        {"game menu", [&] { pointer->click(window->imgButMenu); },
         [&] {
             ShellControls& s = shell();
             return std::vector<QWidget*>{s.imgMenuScores, s.imgMenuOptions, s.imgMenuProfile,    s.imgMenuHistory,
                                          s.imgMenuHelp,   s.imgExit,        s.imgExpansionPacks, s.imgCancel};
         },
         none},
        {"exit question", [&] { pointer->click(shell().imgExit); },
         [&] {
             return std::vector<QWidget*>{shell().imgExitYES, shell().imgExitNO};
         },
         [&] { pointer->click(shell().imgExitNO); }},
        {"help tabs", [&] { openFromMenu(shell().imgMenuHelp); },
         [&] {
             HelpPanel* help = program->helpPanel();
             std::vector<QWidget*> buttons(help->imgHelpBut.begin() + 1, help->imgHelpBut.end());
             buttons.push_back(help->imgBackToGame);
             return buttons;
         },
         [&] { pointer->click(program->helpPanel()->imgBackToGame); }},
        {"options", [&] { openFromMenu(shell().imgMenuOptions); },
         [&] {
             OptionsPanel* options = program->optionsPanel();
             return std::vector<QWidget*>{options->imgButOptionsCancel, options->imgButOptionsAccept};
         },
         [&] { pointer->click(program->optionsPanel()->imgButOptionsCancel); }},
        {"profile", [&] { openFromMenu(shell().imgMenuProfile); },
         [&] {
             auto* profile = panel<ProfilePanel>("picProfile");
             return std::vector<QWidget*>{profile->imgProScores, profile->imgProHistory, profile->imgProCancel,
                                          profile->imgProOK};
         },
         [&] { pointer->click(panel<ProfilePanel>("picProfile")->imgProCancel); }},
        {"history", [&] { openFromMenu(shell().imgMenuHistory); },
         [&] {
             auto* history = panel<HistoryPanel>("picHistory");
             return std::vector<QWidget*>{history->imgHisScores, history->imgHisProfile, history->imgHisClearThis,
                                          history->imgHisCancel, history->imgHisOK};
         },
         [&] { pointer->click(panel<HistoryPanel>("picHistory")->imgHisCancel); }},
        {"scores", [&] { openFromMenu(shell().imgMenuScores); },
         [&] {
             auto* scores = panel<ScoresPanel>("picScores");
             return std::vector<QWidget*>{scores->imgButPlayThis, scores->imgButHistoryScores,
                                          scores->imgButProfileScores, scores->imgOKScores};
         },
         [&] { pointer->click(panel<ScoresPanel>("picScores")->imgOKScores); }},
        {"layout chooser",
         [&] {
             pointer->click(window->imgButLayout);
             pointer->click(panel<LayoutsPanel>("picLayouts")->imgButRandomLayout());
         },
         [&] {
             auto* layouts = panel<LayoutsPanel>("picLayouts");
             return std::vector<QWidget*>{layouts->imgButChooseLayout(), layouts->imgButRandomLayout(),
                                          layouts->imgRandomOk()};
         },
         [&] { pointer->click(panel<LayoutsPanel>("picLayouts")->imgRandomOk()); }},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        group.open();
        const QImage picture = shown();
        std::vector<int> heights;
        for (QWidget* button : group.buttons()) {
            const std::string name = button->objectName().toStdString() + " at " + std::to_string(placeOf(button).x()) +
                                     "," + std::to_string(placeOf(button).y());
            ASSERT_TRUE(button->isVisible()) << name;
            const CaptionInk ink = captionInk(picture, placeOf(button));
            ASSERT_TRUE(ink.found) << name;
            heights.push_back(ink.capitals);
            EXPECT_GE(ink.left, 6) << name;
            EXPECT_GE(ink.right, 6) << name;
            EXPECT_GE(ink.top, 4) << name;
            EXPECT_GE(ink.bottom, 4) << name;
        }
        const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
        EXPECT_GE(*lowest, 8) << "capitals too small to read";
        EXPECT_LE(*highest - *lowest, 1) << "capitals from " << *lowest << " to " << *highest << " pixels high";
        group.close();
    }
}

// The tool buttons of the three game types take each other's place under
// the board: one caption size for all of them, chosen game type by game type
// on the options panel as a player does.
TEST_F(PanelLooks, ToolButtonsOfEveryGameTypeWriteOneSize)
{
    std::vector<int> heights;
    for (int gameType = 1; gameType <= 3; ++gameType) {
        SCOPED_TRACE(gameType);
        openFromMenu(shell().imgMenuOptions);
        OptionsPanel* options = program->optionsPanel();
        pointer->click(options->lblGameType[static_cast<std::size_t>(gameType - 1)]);
        pointer->click(options->imgButOptionsAccept);
        GamePanel* tools = window->picGamePanel[static_cast<std::size_t>(gameType)];
        ASSERT_TRUE(tools->isVisible());
        const QImage picture = shown();
        for (const TwinButton& b : tools->buttons()) {
            if (b.id == GameButton::UndoWisdom)
                continue; // a mark, not a word
            QWidget* face = b.twin->disablesButton() ? static_cast<QWidget*>(b.twin) : b.button;
            const CaptionInk ink = captionInk(picture, placeOf(face));
            ASSERT_TRUE(ink.found);
            heights.push_back(ink.capitals);
            EXPECT_GE(ink.left, 6);
            EXPECT_GE(ink.right, 6);
        }
    }
    const auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*highest - *lowest, 1) << "capitals from " << *lowest << " to " << *highest << " pixels high";
}

// Every choice of every panel, on the window's pixels: the chosen one shows
// the gold dot, each of the others a hollow dark well. A click on another
// game type through the window moves the dot there.
TEST_F(PanelLooks, EveryChoiceOfEveryPanelShowsTheOneRadio)
{
    const auto expectRadios = [&](const char* what, const std::vector<QWidget*>& marks,
                                  const std::vector<bool>& chosen) {
        const QImage picture = shown();
        for (std::size_t k = 0; k < marks.size(); ++k) {
            const RadioLook look = radioLook(picture, placeOf(marks[k]));
            const RadioLook wanted = chosen[k] ? RadioLook::On : RadioLook::Off;
            EXPECT_EQ(look, wanted) << what << " " << k + 1 << " shows " << lookName(look) << ", not "
                                    << lookName(wanted);
        }
    };

    openFromMenu(shell().imgMenuOptions);
    OptionsPanel* options = program->optionsPanel();
    ASSERT_TRUE(options->isVisible());
    expectRadios("game type", {options->imgGameType[0], options->imgGameType[1], options->imgGameType[2]},
                 {true, false, false});
    expectRadios("tile set", {options->imgOptTileSet[0], options->imgOptTileSet[1], options->imgOptTileSet[2]},
                 {true, false, false});
    expectRadios("background",
                 {options->imgOptBackground[0], options->imgOptBackground[1], options->imgOptBackground[2]},
                 {true, false, false});
    pointer->click(options->lblGameType[1]);
    ASSERT_EQ(options->pending().PendingGameType, 2);
    expectRadios("game type after a click on Agility",
                 {options->imgGameType[0], options->imgGameType[1], options->imgGameType[2]}, {false, true, false});
    pointer->click(options->imgButOptionsCancel);

    openFromMenu(shell().imgMenuProfile);
    auto* profile = panel<ProfilePanel>("picProfile");
    ASSERT_TRUE(profile->isVisible());
    expectRadios("profile game type",
                 {profile->imgGameTypeProfile[1], profile->imgGameTypeProfile[2], profile->imgGameTypeProfile[3]},
                 {true, false, false});
    expectRadios("graph type", {profile->imgGraphType[1], profile->imgGraphType[2]}, {true, false});
    // The lowest-score ranges: the chosen one's mark over the picture's ring,
    // the picture's own empty rings for the others.
    expectRadios("lowest-score range",
                 {profile->imgOptLowScore[1], profile->imgOptLowScore[2], profile->imgOptLowScore[3],
                  profile->imgOptLowScore[4]},
                 {true, false, false, false});
    pointer->click(profile->imgProHistory);

    auto* history = panel<HistoryPanel>("picHistory");
    ASSERT_TRUE(history->isVisible());
    expectRadios("history game type",
                 {history->imgGameTypeHistory[1], history->imgGameTypeHistory[2], history->imgGameTypeHistory[3]},
                 {true, false, false});
    expectRadios("history view", {history->imgHisView[0], history->imgHisView[1], history->imgHisView[2]},
                 {true, false, false});
    pointer->click(history->imgHisScores);

    auto* scores = panel<ScoresPanel>("picScores");
    ASSERT_TRUE(scores->isVisible());
    expectRadios("scores game type",
                 {scores->imgGameTypeScores[1], scores->imgGameTypeScores[2], scores->imgGameTypeScores[3]},
                 {true, false, false});
}
