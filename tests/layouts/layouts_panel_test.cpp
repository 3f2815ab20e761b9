/*
 * Drives LayoutsPanel against a LayoutState, won and lost counts, button state and a counting
 * event pump, and checks what its widgets, signals and the state show after each click. Opening
 * shows the Choose view on the current layout's group, and a thumbnail click sets LayoutNumber and
 * closes the panel. The set arrows cycle through the built-in and installed sets. The Random view
 * sets RandomLayoutMode through its radios and group marks. Checks on the shown sheet run only
 * when the data folder named by QUILMAR_TEST_DATA has a layout list.
 */
#include "game/layouts/layout_tables.h"
#include "game/layouts/ui/layouts_panel.h"
#include "platform/click_label.h"
#include "platform/event_pump.h"
#include "tests/support/counting_event_pump.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quilmar;

namespace
{
} // namespace

// The chooser on its own, on the shipped data folder (read only) when the
// generator has run, with won and lost counts of its own.
class LayoutsPanelTest : public ::testing::Test
{
  protected:
    // The layout list is read before the panel is made so thumbnails can carry names, and layout
    // 19 makes group 1 current.
    void SetUp() override
    {
        state = std::make_unique<LayoutState>();
        ReadLayoutList(*state, folder);
        state->LayoutNumber = 19;
        // Tests that set won and lost after SetUp still see those values in the panel, which reads
        // them when opened.
        counts = std::make_unique<WonLostArrays>(won, lost);
        panel = std::make_unique<LayoutsPanel>(*state, *counts, buttons, pump, folder, &container);
        container.resize(1024, 768);
    }
    // Sheet checks depend on shipped data, so tests skip them when the layout list file is absent.
    bool haveData() const { return QFile::exists(folder.path(LayoutListFileName())); }

    // Member order matters here: won and lost outlive counts. The panel, a Qt child of container,
    // is declared last, so it is destroyed first and container does not delete it again.
    ProgramFolder folder{qEnvironmentVariable("QUILMAR_TEST_DATA")};
    std::array<std::int16_t, MaxAbsoluteLayout + 1> won{};
    std::array<std::int16_t, MaxAbsoluteLayout + 1> lost{};
    std::unique_ptr<WonLostArrays> counts;
    std::unique_ptr<LayoutState> state;
    ButtonState buttons;
    CountingEventPump pump;
    QWidget container;
    std::unique_ptr<LayoutsPanel> panel;
};

TEST_F(LayoutsPanelTest, OpensInChooseViewOnTheCurrentLayoutsGroup)
{
    panel->openPanel();
    EXPECT_TRUE(panel->isVisibleTo(&container));
    // The 752 by 552 panel is centred in the 1024 by 768 container: (1024 - 752) / 2 = 136 and
    // (768 - 552) / 2 = 108.
    EXPECT_EQ(panel->geometry(), QRect(136, 108, 752, 552));
    EXPECT_EQ(state->LayoutGroup, 1);
    EXPECT_TRUE(panel->chooseViewShown());
    EXPECT_TRUE(panel->picThumbs()->isVisibleTo(panel.get()));
    // At twelve layouts a group, layout 19 lies in group 1 (layouts 13 to 24), so only group
    // button 1 is lit.
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(panel->groupLit(g), g == 1) << g;
    EXPECT_EQ(panel->lblSet()->text(), "A");
    EXPECT_EQ(panel->lblSet()->textFormat(), Qt::PlainText);
    // Opening pumps events exactly once.
    EXPECT_EQ(pump.calls, 1);
    if (haveData()) {
        // Set A with group 1 shows sheet LY0002.
        EXPECT_EQ(panel->sheetShown(), "\\DATA\\LY0002");
    }
}

TEST_F(LayoutsPanelTest, CountsUnderTheThumbnails)
{
    won[13] = 2;               // layout 13: 2 won, 0 lost
    won[14] = 1, lost[14] = 7; // layout 14: 1 of 8
    won[15] = 32767, lost[15] = 32767;
    panel->openPanel();
    // Thumbnail k of group 1 shows layout 13 + k. Layout 14 won 1 of 8, 12.5%, shown as 12%.
    // Layout 15 adds up to 65534, past the range of either count alone. Layout 16, with no games,
    // shows 0% and does not divide by zero.
    EXPECT_EQ(panel->lblTotalPlayed(0)->text(), "2");
    EXPECT_EQ(panel->lblTotalWon(0)->text(), "100%");
    EXPECT_EQ(panel->lblTotalPlayed(1)->text(), "8");
    EXPECT_EQ(panel->lblTotalWon(1)->text(), "12%");
    EXPECT_EQ(panel->lblTotalPlayed(2)->text(), "65534");
    EXPECT_EQ(panel->lblTotalPlayed(3)->text(), "0");
    EXPECT_EQ(panel->lblTotalWon(3)->text(), "0%");
    EXPECT_FALSE(panel->Layout_Name(0)->isVisible()) << "built-in sheets carry their names";
}

TEST_F(LayoutsPanelTest, ChooseButtonShowsGroupZeroAndGroupButtonsTurnPages)
{
    panel->openPanel();
    // Choose pages to group 0 and leaves any random mode for mode 0, and the button state is no
    // longer down.
    panel->imgButChooseLayout()->click();
    EXPECT_EQ(state->LayoutGroup, 0);
    EXPECT_EQ(state->RandomLayoutMode, 0);
    EXPECT_TRUE(panel->groupLit(0));
    EXPECT_FALSE(panel->groupLit(1));
    EXPECT_FALSE(buttons.IsButtonDown);

    // In the Choose view a group button pages to its group and moves the light there.
    panel->imgButGroups(7)->click();
    EXPECT_EQ(state->LayoutGroup, 7);
    EXPECT_TRUE(panel->groupLit(7));
    EXPECT_FALSE(panel->groupLit(0));
    if (haveData()) {
        EXPECT_EQ(panel->sheetShown(), "\\DATA\\LY0008");
    }
}

TEST_F(LayoutsPanelTest, ThumbnailClickChoosesItsLayoutAndCloses)
{
    panel->openPanel();
    QSignalSpy chosen(panel.get(), &LayoutsPanel::layoutChosen);
    QSignalSpy closed(panel.get(), &LayoutsPanel::panelClosed);
    panel->imgButGroups(9)->click();
    // Thumbnail 11 of group 9 is layout 9 * 12 + 11 + 1 = 120, the last layout.
    QTest::mouseClick(panel->lblThumbs(11), Qt::LeftButton);
    EXPECT_EQ(state->LayoutNumber, 120);
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries that layout's entry in LayoutName, read as Latin-1.
    EXPECT_EQ(chosen.at(0).at(0).toString(), QString::fromLatin1(state->LayoutName[120].c_str()));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(panel->isVisibleTo(&container));
    // Closing pumps events a second time.
    EXPECT_EQ(pump.calls, 2);
    if (haveData()) {
        EXPECT_EQ(state->BuiltInTablesSet, 0) << "choosing loads the set's tables";
    }
}

TEST_F(LayoutsPanelTest, HoverFrameFollowsThePointer)
{
    panel->openPanel();
    // For thumbnail 6 the 164 by 104 hover frame sits 2 pixels right of and below (384, 165), and
    // hideLayoutCursor hides it again.
    panel->lblThumbs_MouseMove(6);
    EXPECT_TRUE(panel->shpLayoutCursor()->isVisibleTo(panel.get()));
    EXPECT_EQ(panel->shpLayoutCursor()->pos(), QPoint(384 + 2, 165 + 2));
    EXPECT_EQ(panel->shpLayoutCursor()->size(), QSize(164, 104));
    panel->hideLayoutCursor();
    EXPECT_FALSE(panel->shpLayoutCursor()->isVisibleTo(panel.get()));
}

TEST_F(LayoutsPanelTest, SetArrowsWrapOverTheBuiltInSets)
{
    QSignalSpy setChanged(panel.get(), &LayoutsPanel::setChanged);
    panel->openPanel();
    // With only the three built-in sets, down from A at position 1 wraps to C at position 3, and
    // up from C wraps back to A.
    panel->imgLaySetDN()->click();
    EXPECT_EQ(state->LayoutSet, 2);
    EXPECT_EQ(state->LayoutSetPos, 3);
    EXPECT_EQ(panel->lblSet()->text(), "C");
    EXPECT_EQ(setChanged.count(), 1);
    EXPECT_TRUE(panel->groupLit(1));
    EXPECT_EQ(state->LayoutNumber, 19) << "the layout stays until one is chosen";
    EXPECT_EQ(state->BuiltInTablesSet, -1) << "tables load only when the panel closes";
    panel->imgLaySetUP()->click();
    EXPECT_EQ(panel->lblSet()->text(), "A");
    panel->imgLaySetUP()->click();
    EXPECT_EQ(panel->lblSet()->text(), "B");
    if (haveData()) {
        // Set B with group 1 shows LY0012, where set A with group 1 showed LY0002.
        EXPECT_EQ(panel->sheetShown(), "\\DATA\\LY0012");
    }
}

TEST_F(LayoutsPanelTest, PackSetShowsNamesAndCoversTheTileCountRadios)
{
    // Position 4 of the installed list holds pack set 3, so down from A now wraps to it and the
    // label reads "1" instead of a letter.
    state->InstalledSet[4] = 3;
    state->InstalledSetCount = 4;
    // Names are kept 120 to a set, so 3 * 120 + 13 is set 3's layout 13, the first thumbnail of
    // group 1; its markup must show as plain text.
    state->LayoutName[3 * 120 + 13] = "<b>Pack Thirteen</b>";
    panel->openPanel();
    panel->imgLaySetDN()->click();
    EXPECT_EQ(state->LayoutSet, 3);
    EXPECT_EQ(panel->lblSet()->text(), "1");
    // The cover over the tile-count radios shows for a pack set and hides again on the way back to
    // set A.
    EXPECT_TRUE(panel->imgRandomCover()->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->Layout_Name(0)->isVisible());
    EXPECT_EQ(panel->Layout_Name(0)->text(), "<b>Pack Thirteen</b>");
    EXPECT_EQ(panel->Layout_Name(0)->front()->textFormat(), Qt::PlainText);
    panel->imgLaySetUP()->click();
    EXPECT_EQ(state->LayoutSet, 0);
    EXPECT_FALSE(panel->imgRandomCover()->isVisibleTo(panel.get()));
}

TEST_F(LayoutsPanelTest, RandomViewRadiosAndOk)
{
    QSignalSpy sounds(panel.get(), &LayoutsPanel::soundRequested);
    QSignalSpy confirmed(panel.get(), &LayoutsPanel::randomConfirmed);
    panel->openPanel();
    panel->imgButRandomLayout()->click();
    EXPECT_EQ(state->RandomLayoutMode, 1);
    EXPECT_FALSE(panel->chooseViewShown());
    EXPECT_FALSE(panel->picThumbs()->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->radioOn(0));
    for (int g = 0; g < 10; ++g)
        EXPECT_TRUE(panel->groupLit(g));

    panel->lblOptRandom(3)->click(); // the caption acts as its radio
    // Radio 3 gives mode 4, which draws layouts 73 to 108, so groups 6 to 8 are lit and groups 5
    // and 9 are not.
    EXPECT_EQ(state->RandomLayoutMode, 4);
    EXPECT_TRUE(panel->radioOn(3));
    EXPECT_FALSE(panel->radioOn(0));
    EXPECT_TRUE(panel->groupLit(6) && panel->groupLit(8) && !panel->groupLit(5) && !panel->groupLit(9));
    ASSERT_EQ(sounds.count(), 1);
    // A radio change asks once for the "option" sound.
    EXPECT_EQ(sounds.at(0).at(0).toString(), "option");

    // OK emits randomConfirmed, keeps mode 4 and closes the panel.
    panel->imgRandomOk()->click();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_EQ(state->RandomLayoutMode, 4);
    EXPECT_FALSE(panel->isVisibleTo(&container));
}

TEST_F(LayoutsPanelTest, MarkedGroupsToggleAndEmptyMarksFallBackToAnyLayout)
{
    panel->openPanel();
    panel->imgButRandomLayout()->click();
    // In mode 6, group buttons toggle marks instead of paging: the tag reads "1" or "0", and
    // ChosenGroup follows it.
    panel->imgOptRandomLayout(5)->click();
    EXPECT_EQ(state->RandomLayoutMode, 6);
    panel->imgButGroups(2)->click();
    panel->imgButGroups(7)->click();
    EXPECT_EQ(panel->groupTag(2), "1");
    EXPECT_TRUE(panel->groupLit(7));
    EXPECT_EQ(state->ChosenGroup[2], 1);
    panel->imgButGroups(2)->click();
    EXPECT_EQ(panel->groupTag(2), "0");
    EXPECT_FALSE(panel->groupLit(2));
    EXPECT_EQ(state->ChosenGroup[2], 0);
    EXPECT_FALSE(panel->chooseViewShown()) << "marking stays in the Random view";

    // Clicking the mode-6 radio again clears the marks; OK then falls back.
    panel->imgOptRandomLayout(5)->click();
    EXPECT_EQ(state->ChosenGroup[7], 0);
    EXPECT_FALSE(panel->groupLit(7));
    panel->imgRandomOk()->click();
    EXPECT_EQ(state->RandomLayoutMode, 1);
}

TEST_F(LayoutsPanelTest, ReopeningInModeSixLightsTheMarksAndAGroupButtonLeavesRandomModes)
{
    // Opened in mode 6, the panel starts in the Random view with radio 5 on and only the marked
    // groups lit.
    state->RandomLayoutMode = 6;
    state->ChosenGroup[2] = 1;
    state->ChosenGroup[7] = 1;
    panel->openPanel();
    EXPECT_FALSE(panel->chooseViewShown());
    EXPECT_TRUE(panel->radioOn(5));
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(panel->groupLit(g), g == 2 || g == 7) << g;
    EXPECT_EQ(panel->groupTag(7), "1");

    panel->imgOptRandomLayout(2)->click(); // mode 3
    // In any other random mode, here mode 3, a group button returns to Choose with mode 0 and
    // pages to that group.
    panel->imgButGroups(4)->click();
    EXPECT_EQ(state->RandomLayoutMode, 0);
    EXPECT_TRUE(panel->chooseViewShown());
    EXPECT_EQ(state->LayoutGroup, 4);
    EXPECT_TRUE(panel->picThumbs()->isVisibleTo(panel.get()));
}
