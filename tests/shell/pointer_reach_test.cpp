#include "game/layouts/ui/layouts_panel.h"
#include "game/records/high_scores.h"
#include "game/records/record_files.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/help_balloons.h"
#include "game/shell/options_panel.h"
#include "game/shell/settings_file.h"
#include "tests/support/program_window.h"

#include <gtest/gtest.h>

using namespace quilmar;
using quilmar::test::WindowPointer;

namespace
{

constexpr int Players = 10;

QString player(int i)
{
    return QStringLiteral("p%1").arg(i);
}

} // namespace

// The whole program in window mode with balloons on, on the generated data.
// Ten players hold first places in layouts 1 to 10 of set A (Finesse), and
// the saved profile shows them in the ten graph slots and p3 in column A.
// Every control is reached with the pointer through the main window.
class PointerReach : public quilmar::test::ProgramThroughTheWindow
{
  protected:
    PointerReach() : ProgramThroughTheWindow(QStringLiteral("EN0004")) {}

    void SetUp() override
    {
        ProgramThroughTheWindow::SetUp();
        if (setUpStopped())
            return;
        SettingsRecord settings;
        settings.WindowMode = 1;
        settings.HelpBalloonsOn = 1;
        settings.GameType = 1;
        settings.LayoutNumber = 1; // the scores panel opens on group 0
        for (int i = 1; i <= Players; ++i)
            settings.PlayerSel[1][static_cast<std::size_t>(i)] = player(i).toLatin1();
        settings.PlayerSel[1][11] = "p3";
        startWith(Players, settings);
    }

    // Each control of `names` is what the pointer meets at its middle, and
    // resting there shows its balloon.
    void expectBalloons(const QStringList& names)
    {
        for (const QString& name : names) {
            const std::vector<QWidget*> controls = program->helpBalloons()->controlsNamed(name);
            ASSERT_EQ(controls.size(), 1u) << name.toStdString();
            QWidget* control = controls.front();
            EXPECT_TRUE(control->isVisible()) << name.toStdString();
            EXPECT_EQ(pointer->widgetOver(control), control) << name.toStdString();
            EXPECT_EQ(pointer->toolTipOver(control), balloonText(name)) << name.toStdString();
        }
    }

    static QString balloonText(const QString& name)
    {
        for (const HelpBalloons::Balloon& b : HelpBalloons::table())
            if (b.control == name)
                return b.text;
        return QString();
    }

    static QStringList group(const QString& name, int first, int last)
    {
        QStringList names;
        for (int k = first; k <= last; ++k)
            names << name + QString::number(k);
        return names;
    }
};

TEST_F(PointerReach, EveryBalloonShowsWhereThePointerRests)
{
    QStringList checked;
    const QStringList frame = {"lblScore0",    "lblLayoutMain0", "lblSkipTrack",  "lblCurrentTrack0",
                               "lblCloseGame", "lblMinimize",    "imgWindowMode1"};
    expectBalloons(frame);
    checked << frame;

    openFromMenu(shell().imgMenuOptions);
    ASSERT_TRUE(program->optionsPanel()->isVisible());
    expectBalloons({"lblHelpBalloons"});
    checked << "lblHelpBalloons";
    pointer->click(program->optionsPanel()->imgButOptionsCancel);

    openFromMenu(shell().imgMenuProfile);
    ASSERT_TRUE(panel<ProfilePanel>("picProfile")->isVisible());
    expectBalloons(group("lblProScore", 1, 10));
    checked << group("lblProScore", 1, 10);
    pointer->click(panel<ProfilePanel>("picProfile")->imgProCancel);

    pointer->click(window->imgButLayout);
    ASSERT_TRUE(panel<LayoutsPanel>("picLayouts")->isVisible());
    expectBalloons(group("lblTotalPlayed", 0, 11) + group("lblTotalWon", 0, 11));
    checked << group("lblTotalPlayed", 0, 11) << group("lblTotalWon", 0, 11);

    // The full-screen mode's button, once the desktop is large enough to show
    // the whole stage (the test screen is smaller than the stage).
    pointer->click(window->imgButMenu);
    pointer->click(shell().imgCancel);
    StageHost* host = program->mainHost();
    pointer->click(shell().imgWindowMode[1]);
    ASSERT_TRUE(host->fullScreenMode());
    host->setGeometry(0, 0, 1280, 1024);
    ASSERT_EQ(window->mapTo(host, QPoint(0, 0)), QPoint(128, 128));
    expectBalloons({"imgWindowMode0"});
    checked << "imgWindowMode0";

    QStringList all;
    for (const HelpBalloons::Balloon& b : HelpBalloons::table())
        all << b.control;
    checked.sort();
    all.sort();
    EXPECT_EQ(checked, all);
    EXPECT_EQ(all.size(), 43);

    program->helpBalloons()->SetHelpBalloons(0);
    EXPECT_EQ(pointer->toolTipOver(shell().imgWindowMode[0]), QString());
    EXPECT_EQ(pointer->toolTipOver(window->lblScore->front()), QString());
}

TEST_F(PointerReach, RowNineOfAStatisticsColumnPlaysItsLayout)
{
    openFromMenu(shell().imgMenuProfile);
    auto* profile = panel<ProfilePanel>("picProfile");
    ASSERT_TRUE(profile->isVisible());
    QLabel* row9 = profile->lblStatA[9]->front();
    const QString layout3 = QString::fromStdString(window->layoutState().LayoutName[3]);
    ASSERT_EQ(row9->text(), layout3);

    pointer->moveOnto(profile->lblProNote); // the panel's own hover empties the note
    pointer->moveOnto(row9);
    EXPECT_EQ(profile->lblProNote->text(), QStringLiteral("Click to play Layout"));

    pointer->click(row9);
    EXPECT_FALSE(profile->isVisible());
    EXPECT_FALSE(shell().picContainer->isVisible());
    EXPECT_EQ(window->layoutState().LayoutNumber, 3);
    EXPECT_EQ(window->lblLayoutMain->text(), layout3);
}

TEST_F(PointerReach, GameTypeDescriptionNeverBlocksAControlAndEveryNamedHoverClearsIt)
{
    openFromMenu(shell().imgMenuOptions);
    OptionsPanel* options = program->optionsPanel();
    ASSERT_TRUE(options->isVisible());
    const auto showDescription = [&] {
        pointer->moveOnto(options->lblGameType[1]);
        ASSERT_TRUE(options->imgGameDesc->isVisible());
    };

    // The checks under the strip take their clicks while it shows.
    showDescription();
    for (QWidget* check :
         {static_cast<QWidget*>(options->imgOptSoundFX), static_cast<QWidget*>(options->imgHelpBalloons),
          static_cast<QWidget*>(options->imgOptMusic)})
        EXPECT_EQ(pointer->widgetOver(check), check) << check->objectName().toStdString();
    const std::int16_t sound = options->pending().PendingSoundEffects;
    pointer->click(pointer->centreOf(options->imgOptSoundFX));
    EXPECT_NE(options->pending().PendingSoundEffects, sound);

    // Each hover that resets the previews takes the strip away, the "Tile
    // Set:" caption among them.
    const std::vector<QWidget*> resets = {options->lblOptTileSet[0],    options->lblOptTileSet[1],
                                          options->lblOptTileSet[2],    options->imgOptBackground[0],
                                          options->imgOptBackground[1], options->imgOptBackground[2],
                                          options->lblOptSoundFX,       options->lblOptMusic};
    for (QWidget* hover : resets) {
        showDescription();
        pointer->moveOnto(hover);
        EXPECT_EQ(pointer->widgetOver(hover), hover) << hover->objectName().toStdString();
        EXPECT_FALSE(options->imgGameDesc->isVisible()) << hover->objectName().toStdString();
    }
    showDescription();
    pointer->moveTo(pointer->centreOf(options) + QPoint(0, 240)); // the panel's own ground, under the sheets
    ASSERT_EQ(pointer->widgetAt(pointer->centreOf(options) + QPoint(0, 240)), options);
    EXPECT_FALSE(options->imgGameDesc->isVisible());
}

TEST_F(PointerReach, LayoutNamesOfTheScoresPanelPassEveryButtonOnAsTheLeftOne)
{
    openFromMenu(shell().imgMenuScores);
    auto* scores = panel<ScoresPanel>("picScores");
    ASSERT_TRUE(scores->isVisible());
    const QPoint name = pointer->centreOf(scores->lblLayoutName[6]);
    ASSERT_EQ(pointer->widgetAt(name), scores->lblLayoutName[6]);

    // On the button's own edge, below its name, the right button does nothing.
    const QPoint edge = pointer->centreOf(scores->imgScrLayout[6]) + QPoint(0, 12);
    ASSERT_EQ(pointer->widgetAt(edge), scores->imgScrLayout[6]);
    pointer->press(edge, Qt::RightButton);
    pointer->release(edge, Qt::RightButton);
    EXPECT_NE(scores->lblScrTitle->text(), scores->lblLayoutName[6]->text());

    // Over the name, the right button's press and release are the button's.
    pointer->press(name, Qt::RightButton);
    EXPECT_EQ(scores->imgScrLayout[6]->pos(), QPoint(600, 56 + 33 * 6 + 1));
    pointer->release(name, Qt::RightButton);
    EXPECT_EQ(scores->imgScrLayout[6]->pos(), QPoint(599, 56 + 33 * 6));
    EXPECT_EQ(scores->lblScrTitle->text(), scores->lblLayoutName[6]->text());
    EXPECT_EQ(scores->lblScrName[0]->text(), player(7));
    EXPECT_TRUE(scores->lblScrName[0]->isVisible());
}
