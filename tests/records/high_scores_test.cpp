/*
 * Tests the high-score rules on a Records: finding a new score's place, inserting it with a name
 * and date, turning a place into a display row, and picking the scores button's picture. A list is
 * ranked from place 1 down. A new score must beat one already there, so ties go below it, and a
 * score of 0 marks an empty place.
 */
#include "game/records/high_scores.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quilmar;

namespace
{

// A list holding the given scores from place 1 down, named "p1", "p2", ...
ScoreList listOf(const std::vector<int>& scores)
{
    // Places past the given scores keep a fresh ScoreList's values. The expected all-zero tails
    // below show these read as score 0.
    ScoreList list;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Places count from 1, so scores[0] goes to place 1.
        const int p = static_cast<int>(i) + 1;
        list.Name[p] = QStringLiteral("p%1").arg(p);
        list.Score[p] = static_cast<std::int16_t>(scores[i]);
        list.Day[p] = 1;
        list.Month[p] = 2;
        list.Year[p] = 2003;
    }
    return list;
}

std::vector<int> scoresOf(const ScoreList& list)
{
    std::vector<int> out;
    // Reads places 1 to HighScorePlaces, so each result has that many entries, with 0 for empty
    // places.
    for (int p = 1; p <= HighScorePlaces; ++p)
        out.push_back(list.Score[p]);
    return out;
}

} // namespace

TEST(HighScoreInsertion, EntersAtItsPlaceAndMovesTheRestDown)
{
    struct Case {
        const char* what;
        std::vector<int> before;
        int score;
        int place;
        std::vector<int> after;
    };
    // In "equal keeps the older above", 70 beats only 60 in {90, 80, 70, 60}, so it takes place 4
    // below the older 70. In "no lower score", 10 only ties the tenth, so it gets place 0 and the
    // list is unchanged.
    const Case cases[] = {
        {"top", {90, 80, 70}, 100, 1, {100, 90, 80, 70, 0, 0, 0, 0, 0, 0}},
        {"equal keeps the older above", {90, 80, 70, 60}, 70, 4, {90, 80, 70, 70, 60, 0, 0, 0, 0, 0}},
        {"bottom of four", {90, 80, 70, 60}, 5, 5, {90, 80, 70, 60, 5, 0, 0, 0, 0, 0}},
        {"full list drops the tenth",
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         55,
         6,
         {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
        {"no lower score", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 10, 0, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
    };
    for (const Case& c : cases) {
        Records records;
        records.HighScores[3][37] = listOf(c.before);
        records.PlayerName = QStringLiteral("newbie");
        // InsertNewHighScore needs a nonzero waiting rank before it acts, but it works the place
        // out from the score and then clears the rank to 0.
        records.NewScoreRank = 1; // the rule finds the place again
        // The date passed here is what the checks below expect in the new place's day, month and
        // year.
        const int place = InsertNewHighScore(records, 3, 37, static_cast<std::int16_t>(c.score), QDate(2004, 3, 5));
        const ScoreList& list = records.HighScores[3][37];
        EXPECT_EQ(place, c.place) << c.what;
        EXPECT_EQ(scoresOf(list), c.after) << c.what;
        EXPECT_EQ(records.NewScoreRank, 0) << c.what;
        if (place > 0) {
            EXPECT_EQ(list.Name[place], QStringLiteral("newbie"));
            EXPECT_EQ(list.Day[place], 5);
            EXPECT_EQ(list.Month[place], 3);
            EXPECT_EQ(list.Year[place], 2004);
        }
    }
}

TEST(HighScoreInsertion, NothingWaitingMeansNothingInserted)
{
    Records records;
    records.HighScores[1][1] = listOf({50});
    // A fresh Records has no rank waiting, so even 900 is not inserted.
    EXPECT_EQ(InsertNewHighScore(records, 1, 1, 900), 0);
    records.NewScoreRank = 4;
    // Layout 121 is out of range, so nothing is inserted, yet the waiting rank is still cleared.
    EXPECT_EQ(InsertNewHighScore(records, 1, 121, 900), 0); // no such layout
    EXPECT_EQ(records.NewScoreRank, 0);
    EXPECT_EQ(scoresOf(records.HighScores[1][1])[0], 50);
}

TEST(HighScoreSlot, FollowsTheListRule)
{
    Records records;
    records.HighScoresSet = 0;
    // -5 at place 3 counts as a real score: 150 and 1 beat it and take place 3, while 0 and -7
    // never get a place.
    records.HighScores[1][9] = listOf({300, 200, -5}); // a damaged negative place
    const std::pair<int, int> cases[] = {{301, 1}, {300, 2}, {150, 3}, {1, 3}, {0, 0}, {-7, 0}};
    for (const auto& [score, place] : cases) {
        FindHighScoreSlot(records, 1, 9, static_cast<std::int16_t>(score));
        EXPECT_EQ(records.NewScoreRank, place) << score;
    }
    // Layout 0 gives no place.
    FindHighScoreSlot(records, 1, 0, 100);
    EXPECT_EQ(records.NewScoreRank, 0);
    records.HighScoresSet = -1; // a set without records asks for no name
    FindHighScoreSlot(records, 1, 9, 1000);
    EXPECT_EQ(records.NewScoreRank, 0);
}

TEST(HighScoreRows, EmptyPlacesHideAndMonthsOutsideTheYearShowEmpty)
{
    Records records;
    records.HighScores[2][3] = listOf({40, 30, 0});
    // 13 is no month, so row 2 shows an empty month. Place 3 holds a score of 0, which hides that
    // row.
    records.HighScores[2][3].Month[2] = 13;
    records.HighScores[2][3].Day[1] = 9;
    const ScoreRow first = ScoreRowAt(records, 2, 3, 1);
    EXPECT_TRUE(first.Shown);
    EXPECT_EQ(first.Name, QStringLiteral("p1"));
    EXPECT_EQ(first.Score, QStringLiteral("40"));
    EXPECT_EQ(first.Day, QStringLiteral("9"));
    EXPECT_EQ(first.Month, QStringLiteral("Feb"));
    EXPECT_EQ(first.Year, QStringLiteral("2003"));
    EXPECT_EQ(ScoreRowAt(records, 2, 3, 2).Month, QString());
    EXPECT_FALSE(ScoreRowAt(records, 2, 3, 3).Shown);
    // Game type 7 and, below, place 11 are out of range and give hidden rows.
    EXPECT_FALSE(ScoreRowAt(records, 7, 3, 1).Shown);
    EXPECT_FALSE(ScoreRowAt(records, 2, 3, 11).Shown);
}

TEST(ScoresPanelRules, ButtonPictureFollowsTheTileCount)
{
    // The expected picture for each g from 0 to 9 when the second argument is 2. With 3, the
    // picture is always 2.
    const int pictures[] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 3};
    for (int g = 0; g < 10; ++g) {
        EXPECT_EQ(ScoresButtonPicture(g, 2), pictures[g]) << g;
        EXPECT_EQ(ScoresButtonPicture(g, 3), 2) << g;
    }
}
