// The player list rules: order by score in a room and by first places in the
// lobby, the pages of ten and their boxes, the absent Top-10 entries, the full
// list, and the server's player kinds.

#include "rooms_fakes.h"

#include <gtest/gtest.h>

namespace quilmar::test
{
namespace
{

using online::PageBox;
using Names = std::vector<std::string>;

// The list sorts and draws according to whether CurrentRoom is 0, so enterRoom sets room 5
// directly without going through the lobby.
class PlayerListTest : public testing::Test
{
  protected:
    void enterRoom() { rig.lobbyState.CurrentRoom = 5; }

    Names listed() const
    {
        // Entries live in slots 1 to PlayerListCount; slot 0 is never used.
        Names names;
        for (int i = 1; i <= rig.listState.PlayerListCount; ++i)
            names.push_back(rig.listState.Players[i].Name);
        return names;
    }
    Names shownNames() const
    {
        Names names;
        for (int r = 1; r <= online::PlayerRowsShown; ++r) {
            if (rig.players.screen().Rows[r].Visible)
                names.push_back(rig.players.screen().Rows[r].Name);
        }
        return names;
    }
    std::vector<PageBox> boxes() const
    {
        // Index 0 of PageBoxes is skipped, so the result holds pages 1 to 10 in order.
        return {rig.players.screen().PageBoxes.begin() + 1, rig.players.screen().PageBoxes.end()};
    }
    // `count` players "P1".. with falling scores and wins; the own player
    // takes the place `ownPlace` (1-based) when it is not 0.
    Message crowd(int count, int ownPlace)
    {
        // The scores fall as i grows, so record i takes place i. Every record has 10 credits, and
        // the wins are 9000 - i.
        std::vector<std::string> records;
        for (int i = 1; i <= count; ++i) {
            const std::string name = i == ownPlace ? "Zarek" : "P" + std::to_string(i);
            records.push_back(playerRecord(name, 5000 - i, 10, 0, 0, 9000 - i));
        }
        return playerList(records);
    }

    RoomsRig rig;
    online::PlayerList& list = rig.players;
};

TEST_F(PlayerListTest, ARoomSortsByScoreAndTheLobbyByWinsEqualKeysInArrivalOrder)
{
    // In the lobby the order is by wins, highest first: Ann and Cid with 3, then Dee, then Bob. In
    // a room it is by score: Dee 90, Bob 70, then Ann and Cid, tied at 50, in the order they
    // arrived.
    const Message msg = playerList({playerRecord("Ann", 50, 0, 0, 0, 3), playerRecord("Bob", 70, 0, 0, 0, 1),
                                    playerRecord("Cid", 50, 0, 0, 0, 3), playerRecord("Dee", 90, 0, 0, 0, 2)});
    list.HandlePlayerList(msg);
    EXPECT_EQ(listed(), Names({"Ann", "Cid", "Dee", "Bob"}));
    enterRoom();
    list.HandlePlayerList(msg);
    EXPECT_EQ(listed(), Names({"Dee", "Bob", "Ann", "Cid"}));
}

TEST_F(PlayerListTest, PagesOfTenWithTheOwnPageOrangeTheViewedCyanAndUsedYellow)
{
    enterRoom();
    struct Case {
        int players, ownPlace;
        std::vector<PageBox> expected;
        int rowsOnOwnPage;
    };
    const PageBox E = PageBox::Empty, Y = PageBox::Yellow, O = PageBox::Orange;
    for (const Case& c :
         {Case{26, 23, {Y, Y, O, E, E, E, E, E, E, E}, 6}, Case{51, 7, {O, Y, Y, Y, Y, Y, E, E, E, E}, 10},
          Case{100, 100, {Y, Y, Y, Y, Y, Y, Y, Y, Y, O}, 10}}) {
        list.HandlePlayerList(crowd(c.players, c.ownPlace));
        EXPECT_EQ(rig.listState.PlayerListCount, c.players);
        EXPECT_EQ(boxes(), c.expected) << c.players;
        EXPECT_EQ(shownNames().size(), static_cast<std::size_t>(c.rowsOnOwnPage)) << c.players;
        // The own entry's row on its page is (place - 1) % 10; place 23 gives the third row.
        EXPECT_EQ(shownNames()[static_cast<std::size_t>((c.ownPlace - 1) % 10)], "Zarek") << c.players;
    }

    list.PickPage(2);
    EXPECT_EQ(rig.players.screen().PageBoxes[2], PageBox::Cyan);
    EXPECT_EQ(shownNames().front(), "P11");
    // Page 2 starts at place 11, whose score is 5000 - 11 = 4989.
    EXPECT_EQ(rig.players.screen().Rows[1].Score, "4989");
    // The view stays on the picked page while the own entry moves.
    list.HandleScoreUpdate(fixtures::bytes({6, 1}) + name11("Zarek") + "4999");
    EXPECT_EQ(rig.listState.OwnPage, 1);
    EXPECT_EQ(rig.listState.ViewedPage, 2);
    // Picking the own page makes the view follow it again.
    list.PickPage(1);
    // The score 0001 sends the own entry to last place, place 100, on page 10, and the view
    // follows it there.
    list.HandleScoreUpdate(fixtures::bytes({6, 1}) + name11("Zarek") + "0001");
    EXPECT_EQ(rig.listState.ViewedPage, 10);
}

TEST_F(PlayerListTest, AFullListNeverWritesSlotZeroNorRunsPastItsEnd)
{
    enterRoom();
    std::vector<std::string> records;
    // 255 records are sent, but the list keeps at most 251 entries, in slots 1 to 251.
    for (int i = 1; i <= 255; ++i)
        records.push_back(playerRecord("P" + std::to_string(i), 1000 - i, 3));
    records.back() = playerRecord("Zarek", 1, 77); // no place left, yet its credits are the own credits
    list.HandlePlayerList(playerList(records));
    EXPECT_EQ(rig.listState.PlayerListCount, 251);
    EXPECT_EQ(rig.listState.Players[0].Name, "");
    EXPECT_EQ(rig.listState.Players[252].Name, "");
    EXPECT_EQ(rig.listState.OwnCredits, 77);

    // A top score added to a full list goes into slot 1 and pushes out the last entry, so P250
    // ends in slot 251 and slot 252 stays empty.
    list.AddOrUpdatePlayer(playerJoined(playerRecord("Top", 2000)));
    EXPECT_EQ(rig.listState.PlayerListCount, 251);
    EXPECT_EQ(rig.listState.Players[1].Name, "Top");
    EXPECT_EQ(rig.listState.Players[251].Name, "P250");
    EXPECT_EQ(rig.listState.Players[252].Name, "");
    // Slot 0 is refused: the call returns 0 and writes nothing.
    EXPECT_EQ(list.InsertPlayerSlot(0), 0);
    EXPECT_EQ(rig.listState.Players[0].Name, "");
}

TEST_F(PlayerListTest, RecordsPastTheEndOfAPlayerListAreIgnored)
{
    // The whole records are followed by the first 20 characters of another record, and that
    // fragment must not become an entry.
    const std::string partial = playerRecord("Eve", 9).substr(0, 20);
    list.HandlePlayerList(playerList({playerRecord("Ann", 1), playerRecord("Zarek", 2), playerRecord("Cid", 3)}, 200) +
                          partial);
    EXPECT_EQ(listed(), Names({"Ann", "Zarek", "Cid"}));
}

TEST_F(PlayerListTest, ATop10PlayerWhoLeavesWithAScoreStaysMarkedAbsentAndComesBackToTheSamePlace)
{
    enterRoom();
    list.HandlePlayerList(playerList(
        {playerRecord("Ann", 90), playerRecord("Bob", 80), playerRecord("Zarek", 70), playerRecord("Nil", 0)}));
    // Trailing spaces are dropped from the name. Bob has a score inside the Top 10 and stays as an
    // absent entry; Nil, with score 0, is removed.
    list.HandlePlayerLeft(fixtures::bytes({3, 1}) + "Bob  ");
    list.HandlePlayerLeft(fixtures::bytes({3, 1}) + "Nil");
    EXPECT_EQ(listed(), Names({"Ann", "Bob", "Zarek"}));
    EXPECT_EQ(rig.listState.Players[2].Absent, 1);
    EXPECT_EQ(list.screen().Rows[2].Background, online::RowBackground::Top10);
    EXPECT_EQ(list.screen().Rows[2].Icon, online::ScoreIcon::ScoreTop10);

    // The rejoin matches Bob in any letter case. It keeps the score of 80 and place 2, but takes
    // the new credits and the new spelling of the name.
    list.AddOrUpdatePlayer(playerJoined(playerRecord("BOB", 0, 12)));
    list.ShowPlayerList();
    EXPECT_EQ(listed(), Names({"Ann", "BOB", "Zarek"}));
    EXPECT_EQ(rig.listState.Players[2].Score, 80);
    EXPECT_EQ(rig.listState.Players[2].Credits, 12);
    EXPECT_EQ(list.screen().Rows[2].Background, online::RowBackground::Normal);
}

TEST_F(PlayerListTest, AnAbsentEntryPushedToSlotElevenLeavesAPresentOneStays)
{
    enterRoom();
    std::vector<std::string> records;
    for (int i = 1; i <= 10; ++i)
        records.push_back(playerRecord("P" + std::to_string(i), 100 - i, 0, 0, 0, 0, i == 10 ? 1 : 0));
    // Only the tenth entry, P10, is absent.
    list.HandlePlayerList(playerList(records));
    // The newcomer pushes the absent P10 into slot 11, where it is dropped, so the count stays 10.
    list.AddOrUpdatePlayer(playerJoined(playerRecord("New", 95)));
    EXPECT_EQ(rig.listState.PlayerListCount, 10);
    EXPECT_EQ(rig.listState.Players[10].Name, "P9");

    // Now the present P9 is pushed to slot 11, and it is kept.
    list.AddOrUpdatePlayer(playerJoined(playerRecord("Newer", 96)));
    EXPECT_EQ(rig.listState.PlayerListCount, 11);
    EXPECT_EQ(rig.listState.Players[11].Name, "P9");
}

TEST_F(PlayerListTest, RowsShowZerosAsOExperienceCellsAndNoFlagOutsideTheCountryList)
{
    enterRoom();
    list.HandlePlayerList(
        playerList({playerRecord("Zarek", 100, 2050, 5624, 230), playerRecord("Odd", 10, 0, 0, 231)}));
    const auto& own = list.screen().Rows[1];
    EXPECT_EQ(own.Score, "1OO");
    EXPECT_EQ(own.Credits, "2O5O");
    EXPECT_EQ(own.FlagCell, 230);
    EXPECT_EQ(own.ExperienceCell, 0);
    EXPECT_EQ(own.ExperienceTag, "5624");
    EXPECT_EQ(list.screen().Rows[2].FlagCell, online::NoFlag);

    struct Case {
        int experience, cell;
    };
    // Each cell is 5625 points up to cell 30, which is reached at 168750 = 30 * 5625. Cell 31
    // begins at 196875 and cell 32 at 225000, the last; values below zero give cell 0.
    for (const Case c : {Case{0, 0}, Case{5624, 0}, Case{5625, 1}, Case{168750, 30}, Case{168751, 30}, Case{196874, 30},
                         Case{196875, 31}, Case{224999, 31}, Case{225000, 32}, Case{999999, 32}, Case{-5, 0}})
        EXPECT_EQ(online::ExperienceCell(c.experience), c.cell) << c.experience;
}

TEST_F(PlayerListTest, TheLobbyListShowsFirstPlacesWithTheWinsIcon)
{
    list.HandlePlayerList(playerList({playerRecord("Zarek", 10, 0, 0, 0, 120)}));
    // In the lobby the score column shows wins, 120 here, with the Wins icon.
    EXPECT_EQ(list.screen().Rows[1].Score, "12O");
    EXPECT_EQ(list.screen().Rows[1].Icon, online::ScoreIcon::Wins);
}

TEST_F(PlayerListTest, ScoreAndStatsUpdatesMoveTheEntryAndUnknownNamesAreAdded)
{
    enterRoom();
    list.HandlePlayerList(playerList({playerRecord("Ann", 90, 5, 0, 7), playerRecord("Zarek", 50)}));
    // The update is two header bytes, an 11-character name and a four-digit score; 95 moves Zarek
    // above Ann.
    list.HandleScoreUpdate(fixtures::bytes({6, 1}) + name11("Zarek") + "0095");
    EXPECT_EQ(listed(), Names({"Zarek", "Ann"}));
    // A stats update re-sorts as well. It replaces the credits but leaves the country from the
    // original record.
    list.HandlePlayerStats(fixtures::bytes({5, 1}) + name11("Ann") + "0099" + "0042" + "001000");
    EXPECT_EQ(listed(), Names({"Ann", "Zarek"}));
    EXPECT_EQ(rig.listState.Players[1].Credits, 42);
    EXPECT_EQ(rig.listState.Players[1].Country, 7);
    // A name not in the list is added with 0 credits.
    list.HandleScoreUpdate(fixtures::bytes({6, 1}) + name11("Stranger") + "0060");
    EXPECT_EQ(listed(), Names({"Ann", "Zarek", "Stranger"}));
    EXPECT_EQ(rig.listState.Players[3].Credits, 0);

    list.HandleCreditsUpdate(fixtures::bytes({7, 1}) + name11("Stranger") + "0012");
    EXPECT_EQ(rig.listState.Players[3].Credits, 12);
    // In a room, wins updates are dropped. In the lobby they match the name in any letter case.
    list.HandleWinsUpdate(fixtures::bytes({171, 1}) + name11("stranger") + "00009");
    EXPECT_EQ(rig.listState.Players[3].Wins, 0); // ignored in a room
    rig.lobbyState.CurrentRoom = 0;
    list.HandleWinsUpdate(fixtures::bytes({171, 1}) + name11("stranger") + "00009");
    EXPECT_EQ(rig.listState.Players[3].Wins, 9);
}

TEST_F(PlayerListTest, ATop10PrizeSaysThePlaceWithItsOrdinalAndSetsTheOwnCredits)
{
    list.HandlePlayerList(playerList({playerRecord("ZAREK", 0, 5)}));
    struct Case {
        int place;
        std::string line;
    };
    for (const Case& c : {Case{1, "Game: You have won 9 credits for ranking in 1st place in room #2O!"},
                          Case{2, "Game: You have won 9 credits for ranking in 2nd place in room #2O!"},
                          Case{3, "Game: You have won 9 credits for ranking in 3rd place in room #2O!"},
                          Case{4, "Game: You have won 9 credits for ranking in 4th place in room #2O!"},
                          Case{10, "Game: You have won 9 credits for ranking in 1Oth place in room #2O!"},
                          Case{11, "Game: You have won 9 credits for ranking in 11 place in room #2O!"}}) {
        // The header carries room 20, then the own credits total 0150, then 9 credits won and the
        // place as a byte.
        list.HandleTop10Prize(fixtures::bytes({170, 20}) + "0150" + fixtures::bytes({9, c.place}));
        EXPECT_EQ(rig.newestLine(), c.line);
    }
    EXPECT_EQ(rig.listState.OwnCredits, 150);
    EXPECT_EQ(rig.listState.Players[1].Credits, 150); // the own entry, found in any letter case
    EXPECT_EQ(rig.shell.sounds.back(), "Top10");
}

TEST_F(PlayerListTest, AnOwnNameOfAnotherCaseLeavesTheRowsUntilAPageIsPicked)
{
    // The own entry is looked up by exact name, so the own page stays 0 and no rows are drawn
    // until a page is picked.
    rig.shell.ownName = "zarek";
    list.HandlePlayerList(playerList({playerRecord("Zarek", 1)}));
    EXPECT_EQ(rig.listState.OwnPage, 0);
    EXPECT_TRUE(shownNames().empty());
    list.PickPage(1);
    EXPECT_EQ(shownNames(), Names({"Zarek"}));
}

TEST_F(PlayerListTest, MessagesWithoutANameChangeNothing)
{
    // An entry with an empty name, a departure of only blanks, an update for an empty name and a
    // join without a name all change nothing.
    list.HandlePlayerList(playerList({playerRecord("Zarek", 1), playerRecord("", 5)}));
    list.HandlePlayerLeft(fixtures::bytes({3, 1}) + "   ");
    list.HandleScoreUpdate(fixtures::bytes({6, 1}) + name11("") + "0009");
    list.AddOrUpdatePlayer(playerJoined(playerRecord("", 3)));
    EXPECT_EQ(listed(), Names({"Zarek"}));
}

TEST_F(PlayerListTest, RightPressesDescribeTheRowControls)
{
    list.setCountryNames({"Aland", "Borduria"});
    // Country 1 is described as the second name in the list, "Borduria".
    list.HandlePlayerList(playerList({playerRecord("Zarek", 1, 0, 10500, 1)}));
    list.DescribeRowControl(online::PlayerRowControl::Experience, 1);
    EXPECT_EQ(rig.newestLine(), "Info: Total experience points this player has earned is 1O5OO");
    list.DescribeRowControl(online::PlayerRowControl::Flag, 1);
    EXPECT_EQ(rig.newestLine(), "Info: Country flag is Borduria");
    // In the lobby the score column is described as first places; in a room it is described as
    // best score.
    list.DescribeRowControl(online::PlayerRowControl::Score, 1);
    EXPECT_EQ(rig.newestLine(), "Info: Number of 1st place rankings");
    enterRoom();
    list.DescribeRowControl(online::PlayerRowControl::Score, 1);
    EXPECT_EQ(rig.newestLine(), "Info: Best score this player has achieved for this level in this game session");
    EXPECT_EQ(online::PlayerList::WhisperPrefixFor("Bo"), "/w Bo ");
    // The whisper prefix needs a name of at least two characters; a shorter name gives no prefix.
    EXPECT_EQ(online::PlayerList::WhisperPrefixFor("B"), std::nullopt);
}

} // namespace
} // namespace quilmar::test
