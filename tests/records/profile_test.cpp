/*
 * Checks the profile rules as plain functions on hand-made Records, then drives ProfilePanel
 * offscreen beside real scores and history panels. The rule tests feed the fixture lists through
 * name collection, per-player statistics, range limits, the lowest-score search, the rival choice,
 * graph curves, cell geometry and the saving of player choices. The panel fixture gives the panel
 * the test's own graph type, low-score ranges and player selections. It also gives it a FakeHost
 * that records sounds, timers, plays and container hides, plus a folder of generated pictures.
 * Each panel test opens the panel with prepareOpening and then openFromMenu, and helpers read back
 * names, score labels, the yellow best mark, statistic rows and graph cell colours.
 */
#include "game/records/high_scores.h"
#include "game/records/profile.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "records_test_support.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/window_pointer.h"

#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quilmar;

namespace
{

// Rank points that tell the four layout ranges and the places apart:
// range r, place p is worth 100 r + p.
RankPointList fixturePoints()
{
    // Indexed [layout][place] from 1, so index 0 at each level stays zero. Layouts 1 to 12 are
    // range 1, 13 to 72 range 2, 73 to 108 range 3 and 109 to 120 range 4. So layout 30, place 2
    // is worth 202 and layout 120, place 1 is worth 401.
    RankPointList points{};
    for (int layout = 1; layout <= LayoutsPerSet; ++layout)
        for (int place = 1; place <= HighScorePlaces; ++place)
            points[static_cast<std::size_t>(layout)][static_cast<std::size_t>(place)] =
                static_cast<std::int16_t>(100 * LayoutRangeOf(layout) + place);
    return points;
}

// Entry 0 is the colour of an empty graph cell and entry i the colour of graph slot i's curve, as
// the panel tests read them back: slot 1 is 0xf00000, slot 2 0x00f000, slot 3 0xf000f0 and slot 7
// 0x4272eb.
const GraphColorList Colours = {0x4d4d4d, 0xf00000, 0x00f000, 0xf000f0, 0xf0f000, 0x00f0f0,
                                0xff7300, 0x4272eb, 0xa96956, 0xffffff, 0xa0a0a0};

void put(Records& records, int gameType, int layout, int place, const char* name, int score)
{
    ScoreList* list = HighScoreList(records, gameType, layout);
    // ASSERT_NE returns only from this helper on a null list. The calling test goes on with the
    // failure already recorded.
    ASSERT_NE(list, nullptr);
    list->Name[static_cast<std::size_t>(place)] = QString::fromLatin1(name);
    list->Score[static_cast<std::size_t>(place)] = static_cast<std::int16_t>(score);
}

// The hand-made lists of game type 1 that most tests read:
//   layout 1:   ann 900, bob 800, cy 700
//   layout 13:  bob 600, ann 500
//   layout 30:  dee at 1, ann at 2 and 5 (scores 400 and 100)
//   layout 100: cy 300
//   layout 120: ann 0 at place 1 (an empty score: counted, never collected)
// Game type 2 holds only "zed" in layout 5.
void fillFixture(Records& records)
{
    put(records, 1, 1, 1, "ann", 900);
    put(records, 1, 1, 2, "bob", 800);
    put(records, 1, 1, 3, "cy", 700);
    put(records, 1, 13, 1, "bob", 600);
    put(records, 1, 13, 2, "ann", 500);
    // Layout 30 puts dee at places 1, 3 and 4 around ann, so one player's entries need not sit
    // together. zoe's 0 at layout 120 is counted by the statistics but never offered in a player
    // list.
    put(records, 1, 30, 1, "dee", 450);
    put(records, 1, 30, 2, "ann", 400);
    put(records, 1, 30, 3, "dee", 300);
    put(records, 1, 30, 4, "dee", 200);
    put(records, 1, 30, 5, "ann", 100);
    put(records, 1, 100, 1, "cy", 300);
    put(records, 1, 120, 1, "zoe", 0);
    put(records, 2, 5, 1, "zed", 50);
}

} // namespace

// ---- Rules ----

TEST(ProfileRules, PlayerListsHoldEachScoringNameOnceInCaseBlindOrder)
{
    Records records;
    fillFixture(records);
    put(records, 1, 2, 1, "Beth", 10); // a capital sorts among the lower-case names
    // CollectPlayerNames keeps the order in which names are first met, layout by layout and place
    // by place. So Beth from layout 2 follows the three names of layout 1, and zoe, with only a
    // score of 0, is left out. PlayerListEntries sorts the same names without regard to case and
    // puts (NO PLAYER) first.
    EXPECT_EQ(CollectPlayerNames(records, 1), (QStringList{"ann", "bob", "cy", "Beth", "dee"}));
    EXPECT_EQ(PlayerListEntries(records, 1), (QStringList{"(NO PLAYER)", "ann", "Beth", "bob", "cy", "dee"}));
    EXPECT_EQ(PlayerListEntries(records, 2), (QStringList{"(NO PLAYER)", "zed"}));
    EXPECT_EQ(PlayerListEntries(records, 3), QStringList{"(NO PLAYER)"});
    put(records, 3, 7, 1, "", 99); // a nameless entry of a damaged file offers no player
    EXPECT_EQ(PlayerListEntries(records, 3), QStringList{"(NO PLAYER)"});
}

TEST(ProfileRules, StatisticsOfAHandMadeList)
{
    Records records;
    fillFixture(records);
    const RankPointList points = fixturePoints();

    // ann: places 1 (layout 1), 2 (13), 2 and 5 (30): 4 entries, average 2.50.
    const PlayerStats ann = ComputePlayerStats(records, 1, QStringLiteral("ann"), points);
    // The rows read: average place of scoring entries, entry count, first places, entries per 120
    // layouts (4 / 120 gives 0.03), then the rank points of ranges 1 to 4. For ann that is 101
    // from layout 1, and 202 + 202 + 205 = 609 from layouts 13 and 30.
    EXPECT_EQ(PlayerStatsTexts(ann), (std::array<QString, 8>{"2.50", "4", "1", "0.03", "101", "609", "0", "0"}));

    // zoe's only entry scores 0: counted in rows 2 to 8, not in the average,
    // which shows 0.00 instead of dividing by zero.
    const PlayerStats zoe = ComputePlayerStats(records, 1, QStringLiteral("zoe"), points);
    // zoe's 401 in the last row is layout 120's place 1, in range 4; 1 / 120 rounds to 0.01.
    EXPECT_EQ(PlayerStatsTexts(zoe), (std::array<QString, 8>{"0.00", "1", "1", "0.01", "0", "0", "0", "401"}));

    // Nobody: every count 0.
    EXPECT_EQ(PlayerStatsTexts(ComputePlayerStats(records, 1, QStringLiteral("nobody"), points)),
              (std::array<QString, 8>{"0.00", "0", "0", "0.00", "0", "0", "0", "0"}));
}

TEST(ProfileRules, EntriesPerLayoutAndRangeBoundaries)
{
    Records records;
    const RankPointList points = fixturePoints();
    struct Case {
        int layout;
        int range;
    };
    // Each pair of layouts straddles a range limit. One entry at place 10 must add 100 r + 10 to
    // its own range only: layout 72 gives 210 in range 2, and layout 73 gives 310 in range 3.
    for (const Case c :
         {Case{12, 1}, Case{13, 2}, Case{72, 2}, Case{73, 3}, Case{108, 3}, Case{109, 4}, Case{120, 4}}) {
        Records one;
        put(one, 1, c.layout, 10, "pat", 5);
        const PlayerStats stats = ComputePlayerStats(one, 1, QStringLiteral("pat"), points);
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(stats.RangePoints[static_cast<std::size_t>(r)], r == c.range ? 100 * r + 10 : 0)
                << "layout " << c.layout << " range " << r;
    }
    for (int layout = 1; layout <= 12; ++layout)
        put(records, 1, layout, 3, "pat", 5);
    // Twelve entries, one per layout of range 1, give 12 / 120 = 0.10 in row 4.
    EXPECT_EQ(PlayerStatsTexts(ComputePlayerStats(records, 1, QStringLiteral("pat"), points))[3], "0.10");
    for (int layout = 1; layout <= LayoutsPerSet; ++layout)
        for (int place = 1; place <= HighScorePlaces; ++place)
            put(records, 1, layout, place, "pat", 5);
    // Every place of every layout is 1200 entries, which gives 10.00. The row is not capped at one
    // entry per layout.
    EXPECT_EQ(PlayerStatsTexts(ComputePlayerStats(records, 1, QStringLiteral("pat"), points))[3], "10.00");
}

TEST(ProfileRules, LowestScoreLayoutWithinTheRange)
{
    Records records;
    put(records, 1, 20, 4, "pat", 120);
    put(records, 1, 35, 2, "pat", 120);
    put(records, 1, 50, 1, "pat", 0);     // no score: passed over
    put(records, 1, 60, 1, "pat", 32000); // never taken
    put(records, 1, 5, 1, "pat", 10);     // lower, but in range 1
    // In range 2 (layouts 13 to 72), layouts 20 and 35 tie at 120 and the lower layout, 20, is
    // returned. Layout 50's 0 is passed over.
    EXPECT_EQ(FindLowestScoreLayout(records, 1, QStringLiteral("pat"), 2), 20);
    EXPECT_EQ(FindLowestScoreLayout(records, 1, QStringLiteral("pat"), 1), 5);
    // Range 3 holds no entry for pat, and ranges outside 1 to 4 give 0 as well.
    EXPECT_EQ(FindLowestScoreLayout(records, 1, QStringLiteral("pat"), 3), 0);
    for (int range : {0, 5, -1})
        EXPECT_EQ(FindLowestScoreLayout(records, 1, QStringLiteral("pat"), range), 0) << range;
}

TEST(ProfileRules, ClosestRival)
{
    // Fills slots from 1 in order; a {} slot, like slot 4 below, keeps its default value.
    const auto views = [](std::initializer_list<GraphSlotView> list) {
        GraphSlotViews v;
        int i = 1;
        for (const GraphSlotView& slot : list)
            v[static_cast<std::size_t>(i++)] = slot;
        return v;
    };
    const GraphSlotViews graph =
        views({{"ann", true, 500}, {"bob", true, 300}, {"cy", true, 700}, {}, {"dee", true, 40}});
    EXPECT_EQ(ClosestRivalSlot(graph, QStringLiteral("ann")), 2); // 300 and 700 are both 200 away: lower slot
    EXPECT_EQ(ClosestRivalSlot(graph, QStringLiteral("cy")), 1);  // never their own slot
    EXPECT_EQ(ClosestRivalSlot(graph, QStringLiteral("zed")), 5); // not on the graph: the lowest score
    // A player alone on the graph has no rival. A slot whose flag is false is passed over even
    // when its score is close. Both cases give 0.
    EXPECT_EQ(ClosestRivalSlot(views({{"ann", true, 500}}), QStringLiteral("ann")), 0);
    EXPECT_EQ(ClosestRivalSlot(views({{"ann", true, 500}, {"bob", false, 490}}), QStringLiteral("ann")), 0);
}

TEST(ProfileRules, GraphTypesOneAndTwo)
{
    Records records;
    fillFixture(records);
    const RankPointList points = fixturePoints();
    // Graph type 1 draws one cell per entry, in layout-then-place order (layouts 1, 13, 30 and
    // 30), each worth its rank points.
    const PlayerCurve every = PlayerGraph(records, 1, QStringLiteral("ann"), 1, points);
    ASSERT_EQ(every.Cells.size(), 4u);
    EXPECT_EQ(every.Cells[2].Layout, 30);
    EXPECT_EQ(every.Cells[2].Place, 2);
    EXPECT_EQ(every.Cells[3].Place, 5);
    EXPECT_EQ(every.MasterScore, 101 + 202 + 202 + 205);

    // Graph type 2 keeps only the best place of each layout, dropping ann's place 5 on layout 30
    // and its 205 points.
    const PlayerCurve best = PlayerGraph(records, 1, QStringLiteral("ann"), 2, points);
    ASSERT_EQ(best.Cells.size(), 3u);
    EXPECT_EQ(best.Cells[2].Place, 2);
    EXPECT_EQ(best.MasterScore, 101 + 202 + 202);

    EXPECT_EQ(PlayerGraph(records, 1, NoPlayer, 1, points).MasterScore, 0);
}

TEST(ProfileRules, GraphCellsAndPointer)
{
    // Cells step 6 pixels across per layout and 14 down per place from (2, 2), and each is 4 wide
    // and 12 high. Layout 120 starts at 2 + 6 × 119 = 716, and place 10 at 2 + 14 × 9 = 128.
    EXPECT_EQ(GraphCellRect(1, 1), QRect(QPoint(2, 2), QPoint(5, 13)));
    EXPECT_EQ(GraphCellRect(120, 10), QRect(QPoint(716, 128), QPoint(719, 139)));

    struct Case {
        double x, y;
        int column, row, leftX, rightX, topY, botY;
    };
    // Points past either edge clamp to column 1 or 120 and to row 1 or 10. The last two points lie
    // two tenths of a pixel apart yet land on either side of the split between columns 30 and 31
    // and rows 2 and 3. The returned edges overlap their neighbours by one pixel: column 30 ends
    // at 181, where column 31 starts.
    for (const Case c :
         {Case{0, 0, 1, 1, 1, 7, 1, 15}, Case{721, 141, 120, 10, 715, 721, 127, 141}, Case{-30, -30, 1, 1, 1, 7, 1, 15},
          Case{179.4, 27.4, 30, 2, 175, 181, 15, 29}, Case{179.6, 27.6, 31, 3, 181, 187, 29, 43}}) {
        const GraphPointer at = GraphPointerAt(c.x, c.y);
        EXPECT_EQ(at.Column, c.column) << c.x;
        EXPECT_EQ(at.Row, c.row) << c.y;
        EXPECT_EQ(at.LeftX, c.leftX);
        EXPECT_EQ(at.RightX, c.rightX);
        EXPECT_EQ(at.TopY, c.topY);
        EXPECT_EQ(at.BotY, c.botY);
    }
}

TEST(ProfileRules, BackupAndRestoreCoverEveryGameTypeAndSlot)
{
    PlayerSelections sel{};
    PlayerSelections saved{};
    sel[1][1] = "ann";
    sel[3][12] = "bob";
    // The backup copies every game type and slot, so restoring also clears sel[2][5], which was
    // empty when saved.
    BackupPlayerSelections(sel, saved);
    sel[1][1] = "cy";
    sel[3][12] = "";
    sel[2][5] = "dee";
    RestorePlayerSelections(sel, saved);
    EXPECT_EQ(sel[1][1], "ann");
    EXPECT_EQ(sel[3][12], "bob");
    EXPECT_EQ(sel[2][5], "");
}

// ---- The panel, offscreen ----

namespace
{

using test::FakeHost;

class ProfilePanelTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // This is the layout the host reports as playing; the Scores button test expects it to be
        // copied to records.ScoresLayout.
        host.layoutNumber = 7;
        QDir().mkpath(folder.path(QStringLiteral("\\DATA")));
        // Writes solid 752 by 552 PNG pictures under DATA so that opening a panel finds a picture
        // to load, which hasPicture then reports.
        for (const char* picture : {"\\DATA\\EN0002", "\\DATA\\EN0003", "\\DATA\\EN0004"}) {
            QImage image(752, 552, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            ASSERT_TRUE(image.save(folder.path(QString::fromLatin1(picture)), "PNG"));
        }
        fillFixture(records);
        container.resize(1024, 768);
        // The choices stay fixture members that the tests set before open and read after clicks,
        // so the panel reads and writes them in place.
        profile =
            std::make_unique<ProfilePanel>(records, state, ProfileChoices{graphType, lowScoreRange, playerSel},
                                           ProfileTables{Colours, points}, host, buttons, pump, folder, &container);
        scores = std::make_unique<ScoresPanel>(records, host, buttons, pump, folder, &container);
        history = std::make_unique<HistoryPanel>(records, host, buttons, pump, folder, &container);
        // The profile panel's Scores and History buttons hand over to these two panels.
        profile->setScoresPanel(scores.get());
        profile->setHistoryPanel(history.get());
        container.show();
    }

    void open()
    {
        profile->prepareOpening();
        profile->openFromMenu();
    }
    QString shown(int slot) const { return profile->shownName(slot); }
    bool scoreShown(int slot) const { return profile->lblProScore[static_cast<std::size_t>(slot)]->isVisible(); }
    QString scoreText(int slot) const { return profile->lblProScore[static_cast<std::size_t>(slot)]->text(); }
    bool best(int slot) const
    {
        // A best slot is marked by yellow, #ffff00, in the style sheet of the label's front part.
        return profile->lblProScore[static_cast<std::size_t>(slot)]->front()->styleSheet().contains("#ffff00");
    }
    QString statA(int row) const { return profile->lblStatA[static_cast<std::size_t>(row)]->text(); }
    QString statB(int row) const { return profile->lblStatB[static_cast<std::size_t>(row)]->text(); }
    QRgb cellColour(int layout, int place) const
    {
        // Reads the pixel at the cell's centre with the alpha byte masked off, so it compares with
        // plain RGB colours.
        return profile->picGraph->picture().pixel(GraphCellRect(layout, place).center()) & 0xffffff;
    }
    bool anyLowScoreMark() const
    {
        for (int k = 1; k <= 4; ++k)
            if (profile->imgOptLowScore[static_cast<std::size_t>(k)]->isVisibleTo(profile.get()))
                return true;
        return false;
    }

    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    Records records;
    ProfileState state;
    std::int16_t graphType = 1;
    // Indexed by game type: game type 1 starts with range 2 chosen, and types 2 and 3 with none.
    std::array<std::int16_t, 4> lowScoreRange{0, 2, 0, 0};
    PlayerSelections playerSel{};
    RankPointList points = fixturePoints();
    FakeHost host;
    ButtonState buttons;
    CountingEventPump pump;
    QWidget container;
    std::unique_ptr<ProfilePanel> profile;
    std::unique_ptr<ScoresPanel> scores;
    std::unique_ptr<HistoryPanel> history;
};

} // namespace

TEST_F(ProfilePanelTest, OpensWithTheSavedChoicesOfTheGameBeingPlayed)
{
    playerSel[1][1] = "ann";
    playerSel[1][2] = "bob";
    playerSel[1][3] = "gone"; // no longer in any list: the slot opens empty
    playerSel[1][11] = "ann";
    host.layoutSet = 5;
    open();

    EXPECT_TRUE(profile->isVisible());
    EXPECT_TRUE(profile->hasPicture());
    EXPECT_EQ(state.ProfileGameType, 1);
    const PlayerList* list = profile->cboPlayerList[4];
    // Five entries: (NO PLAYER), ann, bob, cy and dee. zoe's empty score keeps her out.
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->itemText(0), "(NO PLAYER)");
    EXPECT_EQ(list->itemText(4), "dee");

    EXPECT_EQ(shown(1), "ann");
    EXPECT_EQ(shown(2), "bob");
    EXPECT_EQ(shown(3), "");
    EXPECT_EQ(scoreText(1), "710"); // 101 + 202 + 202 + 205
    EXPECT_EQ(scoreText(2), "303"); // 102 + 201
    EXPECT_FALSE(scoreShown(3));
    // Slot 1 carries the highest graph score, 710 against 303, so only slot 1 is marked best.
    EXPECT_TRUE(best(1));
    EXPECT_FALSE(best(2));
    // ann's place 5 on layout 30 shows in slot 1's colour and bob's layout 13, place 1 in slot
    // 2's. dee's layout 30, place 1 belongs to no chosen player and keeps the empty colour.
    EXPECT_EQ(cellColour(30, 5), 0xf00000u);
    EXPECT_EQ(cellColour(13, 1), 0x00f000u);
    EXPECT_EQ(cellColour(30, 1), 0x4d4d4du);

    EXPECT_EQ(statA(1), "2.50");
    EXPECT_EQ(statA(2), "4");
    EXPECT_EQ(statA(9), "Layout 630"); // set 5, lowest of ann in 13-72: layout 30 (100)
    // Slot 11 feeds column A. Its row 10 names the graph player nearest ann's 710, which is bob,
    // the only other one.
    EXPECT_EQ(statA(10), "bob");
    EXPECT_EQ(statB(1), "");
    // Game type 1's saved range 2 is the one lit.
    EXPECT_TRUE(profile->imgOptLowScore[2]->isVisibleTo(profile.get()));
    EXPECT_EQ(profile->lblSetProfile->text(), "3");
}

TEST_F(ProfilePanelTest, GraphSlotChoicesMoveAPlayerAndEraseTheOldCurve)
{
    playerSel[1][3] = "cy";
    open();
    EXPECT_EQ(cellColour(100, 1), 0xf000f0u);

    // Choosing a name that another slot shows moves it: slot 3 empties and the curve is redrawn in
    // slot 7's colour.
    ASSERT_TRUE(profile->cboPlayerList[7]->choose("cy")); // slot 3's player
    EXPECT_EQ(shown(3), "");
    EXPECT_FALSE(scoreShown(3));
    EXPECT_EQ(shown(7), "cy");
    EXPECT_TRUE(scoreShown(7));
    EXPECT_EQ(cellColour(100, 1), 0x4272ebu);

    ASSERT_TRUE(profile->cboPlayerList[7]->choose("bob"));
    EXPECT_EQ(cellColour(100, 1), 0x4d4d4du); // cy erased
    EXPECT_EQ(cellColour(1, 2), 0x4272ebu);

    // A list opened and closed without a choice does not make a later choice
    // elsewhere erase the player it still shows.
    profile->cboPlayerList_DropDown(7);
    ASSERT_TRUE(profile->cboPlayerList[2]->choose("ann"));
    EXPECT_EQ(cellColour(1, 2), 0x4272ebu);

    // With slot 7 empty, ann in slot 2 is the only graph player left, so the best mark passes to
    // slot 2.
    ASSERT_TRUE(profile->cboPlayerList[7]->choose(NoPlayer));
    EXPECT_EQ(shown(7), "");
    EXPECT_FALSE(scoreShown(7));
    EXPECT_EQ(cellColour(1, 2), 0x4d4d4du);
    EXPECT_TRUE(best(2));
}

TEST_F(ProfilePanelTest, StatisticsSlotsNeverShowTheSamePlayer)
{
    open();
    ASSERT_TRUE(profile->cboPlayerList[2]->choose("bob"));
    ASSERT_TRUE(profile->cboPlayerList[11]->choose("ann"));
    // Slot 11 shows ann, so row 3 counts her one first place.
    EXPECT_EQ(statA(3), "1");
    EXPECT_EQ(statA(10), "bob"); // the only graph player
    // When column B takes the player that column A shows, slot 11 and all of column A empty, row
    // 10 included, so one player never fills both columns.
    ASSERT_TRUE(profile->cboPlayerList[12]->choose("ann"));
    EXPECT_EQ(shown(11), "");
    EXPECT_EQ(statA(1), "");
    EXPECT_EQ(statA(10), "");
    EXPECT_EQ(statB(1), "2.50");
    ASSERT_TRUE(profile->cboPlayerList[12]->choose(NoPlayer));
    EXPECT_EQ(shown(12), "");
    EXPECT_EQ(statB(2), "");
}

TEST_F(ProfilePanelTest, CancelRestoresTheChoicesAndOkKeepsThem)
{
    playerSel[1][1] = "ann";
    host.gameType = 2;
    host.inProgress = true;
    open(); // on game type 2
    EXPECT_EQ(state.ProfileGameType, 2);
    ASSERT_TRUE(profile->cboPlayerList[1]->choose("zed"));
    // Cancel puts back the choices saved at opening, so zed in slot 1 of game type 2 is dropped.
    profile->imgProCancel->click();
    EXPECT_FALSE(profile->isVisibleTo(&container));
    EXPECT_FALSE(profile->hasPicture());
    EXPECT_EQ(host.containerHides, 1);
    EXPECT_EQ(host.timers, std::vector<bool>{true}); // an Agility game goes on
    EXPECT_EQ(playerSel[2][1], "");

    open();
    ASSERT_TRUE(profile->cboPlayerList[1]->choose("zed"));
    // OK keeps the choice for the viewed game type only; game type 1's ann is untouched.
    profile->imgProOK->click();
    EXPECT_EQ(playerSel[2][1], "zed");
    EXPECT_EQ(playerSel[1][1], "ann");
}

TEST_F(ProfilePanelTest, GameTypeSwitchSavesTheTypeLeftWhichCancelKeeps)
{
    open();
    profile->imgGameTypeProfile[1]->click(); // the type shown: nothing, no sound
    EXPECT_TRUE(host.sounds.isEmpty());
    ASSERT_TRUE(profile->cboPlayerList[4]->choose("dee"));
    // Leaving type 1 saves its choices at once, dee included. The lists are then rebuilt from type
    // 2's names: (NO PLAYER) and zed.
    profile->lblGameTypeProfile[2]->click();
    EXPECT_EQ(state.ProfileGameType, 2);
    EXPECT_EQ(host.sounds, QStringList{"OPTION"});
    EXPECT_EQ(playerSel[1][4], "dee");
    EXPECT_EQ(profile->cboPlayerList[4]->count(), 2);
    EXPECT_FALSE(anyLowScoreMark()); // no range chosen for game type 2
    ASSERT_TRUE(profile->cboPlayerList[4]->choose("zed"));
    // After Cancel, dee, written when type 1 was left, is still in place, while zed for type 2 is
    // gone.
    profile->imgProCancel->click();
    EXPECT_EQ(playerSel[1][4], "dee");
    EXPECT_EQ(playerSel[2][4], "");
}

TEST_F(ProfilePanelTest, GraphTypeRedrawsTheCurvesButKeepsTheScores)
{
    playerSel[1][1] = "ann";
    open();
    profile->lblGraphType[2]->click();
    EXPECT_EQ(graphType, 2);
    // Type 2 draws only ann's best place on layout 30, so place 2 stays lit and place 5 is erased.
    EXPECT_EQ(cellColour(30, 2), 0xf00000u);
    EXPECT_EQ(cellColour(30, 5), 0x4d4d4du);
    // The score label keeps 710 until the slot's player is chosen again. It then shows the type 2
    // total, 101 + 202 + 202 = 505.
    EXPECT_EQ(scoreText(1), "710");
    ASSERT_TRUE(profile->cboPlayerList[1]->choose("ann"));
    EXPECT_EQ(scoreText(1), "505");
    profile->imgGraphType[2]->click(); // already in force
    EXPECT_EQ(host.sounds, QStringList{"OPTION"});
}

TEST_F(ProfilePanelTest, PointerAndClickOnTheGraph)
{
    playerSel[1][1] = "ann";
    open();
    // The point (178, 64) lands on layout 30, place 5, where ann scored 100.
    profile->picGraph_MouseMove(6 * 30 - 2, 14 * 5 - 6);
    EXPECT_TRUE(profile->picGraph->pointerShown());
    EXPECT_EQ(profile->lblGraphScore->text(), "100");
    EXPECT_TRUE(profile->lblGraphScore->isVisible());
    EXPECT_EQ(profile->lblGraphLayout->text(), "Layout 30");
    EXPECT_EQ(profile->lblProNote->text(), "Click to play Layout");

    profile->picGraph_MouseMove(6 * 100 - 2, 8); // cy, not on the graph: no score
    EXPECT_FALSE(profile->lblGraphScore->isVisible());
    EXPECT_EQ(profile->lblGraphLayout->text(), "Layout 100");

    host.inProgress = true;
    // With a game in progress, a click only shows the note and starts nothing. The note then
    // outlasts further moves until HideGraphPointer clears it.
    profile->picGraph_Click();
    EXPECT_EQ(profile->lblProNote->text(), "Game in progress");
    EXPECT_TRUE(host.played.empty());
    profile->picGraph_MouseMove(10, 10);
    EXPECT_EQ(profile->lblProNote->text(), "Game in progress");

    profile->HideGraphPointer();
    EXPECT_FALSE(profile->picGraph->pointerShown());
    EXPECT_EQ(profile->lblProNote->text(), "");

    host.inProgress = false;
    profile->picGraph_MouseMove(6 * 100 - 2, 8);
    // Layout 100 is played, the panel closes and the container is hidden once.
    profile->picGraph_Click();
    EXPECT_EQ(host.played, std::vector<std::int32_t>{100});
    EXPECT_FALSE(profile->isVisibleTo(&container));
    EXPECT_EQ(host.containerHides, 1);
}

TEST_F(ProfilePanelTest, LowScoreOptionAndTheRowNineLink)
{
    lowScoreRange = {0, 0, 0, 0};
    open();
    EXPECT_FALSE(anyLowScoreMark());
    profile->lblOptLowScore[3]->click(); // no player shown: the mark still shows
    EXPECT_TRUE(profile->imgOptLowScore[3]->isVisibleTo(profile.get()));
    // The choice is stored for the viewed game type, 1.
    EXPECT_EQ(lowScoreRange[1], 3);

    ASSERT_TRUE(profile->cboPlayerList[12]->choose("cy"));
    // cy's only entry in range 3 (layouts 73 to 108) is layout 100; range 1 gives layout 1.
    EXPECT_EQ(statB(9), "Layout 100");
    profile->lblOptLowScore[1]->click();
    EXPECT_EQ(statB(9), "Layout 1");

    host.inProgress = true;
    // Hovering over row 9 with a game in progress leaves the note empty; only a click tells why
    // nothing plays.
    profile->lblStat_MouseMove(12);
    EXPECT_EQ(profile->lblProNote->text(), "");
    profile->lblStat_Click(12);
    EXPECT_EQ(profile->lblProNote->text(), "Game in progress");
    host.inProgress = false;
    profile->lblStat_MouseMove(12);
    EXPECT_EQ(profile->lblProNote->text(), "Click to play Layout");
    // A real click on the front part of row 9's label plays the layout it names.
    QTest::mouseClick(profile->lblStatB[9]->front(), Qt::LeftButton);
    EXPECT_EQ(host.played, std::vector<std::int32_t>{1});
    EXPECT_FALSE(profile->isVisibleTo(&container));
}

TEST_F(ProfilePanelTest, ScoresAndHistoryButtonsOpenTheirPanelsInstead)
{
    playerSel[1][1] = "ann";
    open();
    ASSERT_TRUE(profile->cboPlayerList[1]->choose("bob"));
    // Scores opens in place of the profile, with the host's layout 7.
    profile->imgProScores->click();
    EXPECT_TRUE(scores->isVisibleTo(&container));
    EXPECT_FALSE(profile->isVisibleTo(&container));
    EXPECT_FALSE(profile->hasPicture());
    EXPECT_EQ(records.ScoresLayout, 7);
    EXPECT_EQ(playerSel[1][1], "ann"); // neither saved nor restored

    open();
    profile->imgProHistory->click();
    EXPECT_TRUE(history->isVisibleTo(&container));
    EXPECT_FALSE(profile->isVisibleTo(&container));
    // Handing over to History leaves the container shown, unlike Cancel or playing a layout.
    EXPECT_EQ(host.containerHides, 0);
}

TEST_F(ProfilePanelTest, NoScoresOffersOnlyNoPlayer)
{
    host.gameType = 3;
    playerSel[3][1] = "ann";
    // Game type 3 has no scores, so the saved ann cannot be shown and every list offers only (NO
    // PLAYER).
    open();
    for (int i = 1; i <= ProfileSlots; ++i) {
        EXPECT_EQ(profile->cboPlayerList[static_cast<std::size_t>(i)]->count(), 1);
        EXPECT_EQ(shown(i), "");
    }
    for (int i = 1; i <= GraphSlots; ++i) {
        EXPECT_FALSE(scoreShown(i));
        EXPECT_FALSE(best(i));
    }
}

// With no scores for the viewed game type the player meets a note that says
// so where the statistics stand, not twelve empty lists, and no lowest-score
// range shows as chosen, not even the first one a new player's settings
// hold; a game type with scores brings the lists and the marks back.
TEST_F(ProfilePanelTest, WithNoScoresANoteStandsInPlaceOfTheListsAndNoRangeIsLit)
{
    records = Records{};
    put(records, 2, 5, 1, "zed", 50);
    lowScoreRange = {0, 1, 0, 0};
    open();
    test::WindowPointer pointer(&container);
    // Counts the lists the pointer would reach at their own spot. A list covered by the note
    // counts 0.
    const auto listsReachable = [&] {
        int reachable = 0;
        for (int i = 1; i <= ProfileSlots; ++i)
            reachable += qobject_cast<PlayerList*>(
                             pointer.widgetOver(profile->cboPlayerList[static_cast<std::size_t>(i)])) != nullptr;
        return reachable;
    };
    EXPECT_EQ(listsReachable(), 0);
    EXPECT_FALSE(anyLowScoreMark());
    ASSERT_TRUE(profile->lblNoScores->isVisible());
    EXPECT_TRUE(profile->lblNoScores->text().startsWith("No Finesse scores yet."));
    EXPECT_EQ(pointer.widgetOver(profile->lblStatA[1]->front()), profile->lblNoScores) << "over the statistics";
    // Where the rings of the ranges stand nothing takes a click.
    pointer.click(pointer.centreOf(profile->lblOptLowScore[2]));
    EXPECT_EQ(lowScoreRange[1], 1);
    EXPECT_FALSE(anyLowScoreMark());
    EXPECT_TRUE(host.sounds.isEmpty());

    // Agility holds zed: the twelve lists are back, the note gone, and
    // Agility's range, never chosen, shows no mark until one is clicked.
    pointer.click(profile->lblGameTypeProfile[2]);
    ASSERT_EQ(state.ProfileGameType, 2);
    EXPECT_EQ(listsReachable(), ProfileSlots);
    EXPECT_FALSE(profile->lblNoScores->isVisible());
    EXPECT_FALSE(anyLowScoreMark());
    pointer.click(profile->lblOptLowScore[3]);
    EXPECT_TRUE(profile->imgOptLowScore[3]->isVisible());

    // Wisdom has no scores either.
    pointer.click(profile->lblGameTypeProfile[3]);
    EXPECT_EQ(listsReachable(), 0);
    EXPECT_FALSE(anyLowScoreMark());
    EXPECT_TRUE(profile->lblNoScores->text().startsWith("No Wisdom scores yet."));
}

// A new player's first visit after a first top-ten score: the lists hold
// the name but no slot shows it until it is picked, and the empty columns
// say so. Picking a name in a list through the window (the list opens on a
// click and the name is clicked in it) takes the words away; with no slot
// showing a player they come back. The note of a game type without scores
// says the same: the name comes into the lists, to be picked.
TEST_F(ProfilePanelTest, WithNothingPickedTheEmptyColumnsSayWhereToPickAName)
{
    open();
    test::WindowPointer pointer(&container);
    const auto hintShown = [&] { return profile->lblPickPlayer->isVisible(); };
    // Picks as a player would: click the list, wait up to 2 seconds for its popup and scroll the
    // entry into view. Then click the entry's centre, mapped into popup coordinates, and wait for
    // the popup to close.
    const auto pick = [&](int slot, const QString& name) {
        PlayerList* list = profile->cboPlayerList[static_cast<std::size_t>(slot)];
        ASSERT_EQ(pointer.widgetOver(list), list);
        pointer.click(list);
        QAbstractItemView* view = list->view();
        QWidget* popup = view->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
        const QModelIndex entry = view->model()->index(list->findText(name, Qt::MatchExactly), 0);
        ASSERT_TRUE(entry.isValid()) << name.toStdString();
        view->scrollTo(entry);
        test::WindowPointer inList(popup);
        inList.click(view->viewport()->mapTo(popup, view->visualRect(entry).center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 2000));
    };

    EXPECT_TRUE(hintShown());
    EXPECT_FALSE(profile->lblNoScores->isVisible());
    EXPECT_TRUE(profile->lblPickPlayer->text().startsWith("Pick a name in a list"));
    // The words stand over the empty columns and let the pointer through.
    EXPECT_NE(pointer.widgetAt(pointer.centreOf(profile->lblPickPlayer)), profile->lblPickPlayer);
    // The hint must overlap row 2 of both columns, where the empty statistics stand.
    for (ShadowLabel* row : {profile->lblStatA[2], profile->lblStatB[2]})
        EXPECT_TRUE(profile->lblPickPlayer->geometry().intersects(row->front()->geometry()));

    pick(11, "bob");
    ASSERT_EQ(shown(11), "bob");
    EXPECT_EQ(statA(2), "2");
    EXPECT_FALSE(hintShown());
    pick(11, "(NO PLAYER)");
    ASSERT_EQ(shown(11), "");
    EXPECT_TRUE(hintShown());
    pick(4, "cy");
    ASSERT_EQ(shown(4), "cy");
    EXPECT_FALSE(hintShown()) << "a graph player alone is shown too";

    // Wisdom has no scores: its note, not the hint, and what it tells the
    // player to do.
    pointer.click(profile->lblGameTypeProfile[3]);
    ASSERT_EQ(state.ProfileGameType, 3);
    EXPECT_FALSE(hintShown());
    ASSERT_TRUE(profile->lblNoScores->isVisible());
    EXPECT_TRUE(profile->lblNoScores->text().contains("pick it in a list"));
    EXPECT_FALSE(profile->lblNoScores->text().contains("its player shows here"));
}

TEST_F(ProfilePanelTest, AChoiceByKeyErasesTheCurveTheSlotShowed)
{
    playerSel[1][1] = "ann";
    open();
    EXPECT_EQ(cellColour(30, 5), 0xf00000u);
    // Down moves slot 1 from ann to the next entry, bob. A choice by key erases ann's curve just
    // as a click would, and draws bob's layout 13, place 1 in slot 1's colour.
    QTest::keyClick(profile->cboPlayerList[1], Qt::Key_Down);
    EXPECT_EQ(shown(1), "bob");
    EXPECT_EQ(cellColour(30, 5), 0x4d4d4du);
    EXPECT_EQ(cellColour(13, 1), 0xf00000u);
    EXPECT_EQ(scoreText(1), "303");
}

TEST_F(ProfilePanelTest, PointerLeavingTheGraphHidesTheCrossHair)
{
    open();
    const auto moveOver = [](QWidget* widget) {
        // sendEvent delivers the move at once, so the checks below see its effect without an event
        // loop.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    };
    // Each pass first shows the cross-hair, then moves over a widget outside the graph: the
    // container, the panel itself, a button and a label.
    for (QWidget* elsewhere :
         std::initializer_list<QWidget*>{&container, profile.get(), profile->imgProOK, profile->lblGraphType[1]}) {
        profile->picGraph_MouseMove(100, 50);
        ASSERT_TRUE(profile->picGraph->pointerShown());
        ASSERT_TRUE(profile->lblGraphLayout->isVisible());
        moveOver(elsewhere);
        EXPECT_FALSE(profile->picGraph->pointerShown()) << elsewhere->objectName().toStdString();
        EXPECT_FALSE(profile->lblGraphLayout->isVisible());
        EXPECT_EQ(profile->lblProNote->text(), "");
    }
}
