/*
 * Tests the game history. A new entry goes into its game type's list of all games and into the
 * list for its kind, each list keeps its newest 42, and the history file is saved. Entries can be
 * shown as rows or hidden, marked lists can be emptied, and rows are split into pages. Lists run
 * newest first, and a score of 0 ends a list.
 */
#include "game/records/history.h"
#include "game/records/record_files.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quilmar;

namespace
{

class HistoryRecording : public testing::Test
{
  protected:
    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    Records records;

    // Records a game of the given kind with the score as its mark.
    bool add(int gameType, int kind, std::int16_t score, int layout = 1, int set = 0,
             const QDate& day = QDate(2005, 1, 1))
    {
        // Only the with-place kind carries a player's name and rank; the other kinds get "-".
        QString name = kind == HistoryKindWithPlace ? QStringLiteral("Eve") : QStringLiteral("-");
        const QString rank = kind == HistoryKindWithPlace ? QStringLiteral("3") : QStringLiteral("-");
        // The day defaults to one fixed date, so entries never depend on today.
        return AddHistoryEntry(records, folder, {static_cast<std::int16_t>(gameType), static_cast<std::int16_t>(set)},
                               kind, name, rank, layout, score, day);
    }
    // Collects scores from entry 1 until the first 0, which ends a list.
    std::vector<int> scores(int gameType, int view) const
    {
        std::vector<int> out;
        for (int e = 1; e <= HistoryEntries && records.History[gameType][view].Score[e] != 0; ++e)
            out.push_back(records.History[gameType][view].Score[e]);
        return out;
    }
};

// Names layout n "L" followed by n, so a row's layout text shows which number was passed in.
QString layoutNumberName(int n)
{
    return QStringLiteral("L%1").arg(n);
}

} // namespace

TEST_F(HistoryRecording, EachKindShiftsTheListOfAllGamesAndItsOwnList)
{
    ASSERT_TRUE(add(2, HistoryKindWithoutPlace, 10));
    ASSERT_TRUE(add(2, HistoryKindWithPlace, 20));
    ASSERT_TRUE(add(2, HistoryKindWithoutPlace, -30)); // a negative score is recorded too
    ASSERT_TRUE(add(2, 7, 40));                        // an unknown kind reaches the list of all games only

    // Newest first: 40, from the unknown kind, leads the list of all games but appears in neither
    // kind list.
    EXPECT_EQ(scores(2, HistoryViewAll), (std::vector<int>{40, -30, 20, 10}));
    EXPECT_EQ(scores(2, HistoryViewWithoutPlace), (std::vector<int>{-30, 10}));
    EXPECT_EQ(scores(2, HistoryViewWithPlace), (std::vector<int>{20}));
    EXPECT_EQ(records.History[2][3].Name[1], QStringLiteral("eve"));
    EXPECT_EQ(records.History[2][3].Rank[1], QStringLiteral("3"));
    EXPECT_EQ(records.History[2][2].Name[1], QStringLiteral("-"));
    EXPECT_TRUE(scores(1, HistoryViewAll).empty()); // game types never mix
    EXPECT_TRUE(scores(3, HistoryViewAll).empty());
}

TEST_F(HistoryRecording, AListKeepsItsFortyTwoNewestEntries)
{
    for (int s = 1; s <= 43; ++s)
        add(1, HistoryKindWithoutPlace, static_cast<std::int16_t>(s));
    const auto all = scores(1, HistoryViewAll);
    ASSERT_EQ(all.size(), 42u);
    EXPECT_EQ(all.front(), 43);
    EXPECT_EQ(all.back(), 2);

    Records back;
    LoadHistory(back, folder);
    // The file read back holds the same 42 entries, with nothing past entry 42.
    EXPECT_EQ(back.History[1][1].Score[42], 2);
    EXPECT_EQ(back.History[1][1].Score[43], 0);
}

TEST_F(HistoryRecording, ScoreZeroRecordsAndWritesNothingButLowersTheName)
{
    QString name = QStringLiteral("MiXed");
    // name is taken by reference and is lowered even though a score of 0 is refused and nothing is
    // stored or written.
    EXPECT_FALSE(AddHistoryEntry(records, folder, {1, 0}, HistoryKindWithPlace, name, QStringLiteral("1"), 5, 0));
    EXPECT_EQ(name, QStringLiteral("mixed"));
    EXPECT_FALSE(QFileInfo::exists(folder.path(HistoryFileName)));
    EXPECT_TRUE(scores(1, HistoryViewAll).empty());
}

TEST_F(HistoryRecording, EntryHoldsTheAbsoluteLayoutAndTheDayOfTheCall)
{
    // Set 3 and layout 7 are stored as the single layout number 367.
    add(3, HistoryKindWithoutPlace, 5, 7, 3, QDate(2005, 1, 1));
    EXPECT_EQ(records.History[3][1].Layout[1], 367);
    EXPECT_EQ(records.History[3][1].Date[1], QStringLiteral("01012005"));
    // Dates are stored as two-digit day, two-digit month and four-digit year: 5 March 2004 becomes
    // "05032004".
    EXPECT_EQ(HistoryDateText(QDate(2004, 3, 5)), QStringLiteral("05032004"));
}

TEST_F(HistoryRecording, RowShowsDateParts)
{
    HistoryList& list = records.History[1][1];
    list.Name[1] = QStringLiteral("  zed ");
    list.Rank[1] = QStringLiteral("10");
    list.Layout[1] = 367;
    list.Score[1] = -12;
    list.Date[1] = QStringLiteral("07092003");
    // The row trims the name, writes the day without its leading zero, spells the month as "Sep",
    // and passes the layout number through the given function.
    const HistoryRow row = HistoryRowAt(records, 1, 1, 1, layoutNumberName);
    ASSERT_TRUE(row.Shown);
    EXPECT_EQ(row.Name, QStringLiteral("zed"));
    EXPECT_EQ(row.Rank, QStringLiteral("10"));
    EXPECT_EQ(row.Layout, QStringLiteral("L367"));
    EXPECT_EQ(row.Score, QStringLiteral("-12"));
    EXPECT_EQ(row.Day, QStringLiteral("7"));
    EXPECT_EQ(row.Month, QStringLiteral("Sep"));
    EXPECT_EQ(row.Year, QStringLiteral("2003"));

    // A marked list hides its rows even though its entries stay.
    records.HistoryClearMark[1][1] = 1;
    EXPECT_FALSE(HistoryRowAt(records, 1, 1, 1, layoutNumberName).Shown);
}

TEST_F(HistoryRecording, DamagedOrEmptyEntriesShowAsEmptyRows)
{
    struct Case {
        int layout;
        const char* date;
    };
    // Each of these hides the row: a date that is empty, short or not all digits, a month of 0 or
    // 13, or a layout of 3001 or -1.
    const Case hidden[] = {{1, ""},         {1, "abc"},      {1, "0101abcd"},    {1, "01000000"},
                           {1, "01132003"}, {1, "01002003"}, {3001, "01012003"}, {-1, "01012003"}};
    for (const Case& c : hidden) {
        records.History[1][2].Layout[5] = static_cast<std::int16_t>(c.layout);
        records.History[1][2].Date[5] = QString::fromLatin1(c.date);
        EXPECT_FALSE(HistoryRowAt(records, 1, 2, 5, layoutNumberName).Shown) << c.layout << " " << c.date;
    }
    // Layout 0 with a valid date, the last day of the year, is shown.
    records.History[1][2].Layout[5] = 0;
    records.History[1][2].Date[5] = QStringLiteral("31122003");
    EXPECT_TRUE(HistoryRowAt(records, 1, 2, 5, layoutNumberName).Shown);
    // Game types and views 0 and 4 lie outside the lists and hide the row.
    for (const auto& [t, v] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 4}})
        EXPECT_FALSE(HistoryRowAt(records, t, v, 5, layoutNumberName).Shown);
}

TEST_F(HistoryRecording, ClearMarksEmptyOnlyTheMarkedLists)
{
    add(1, HistoryKindWithoutPlace, 5);
    add(1, HistoryKindWithPlace, 6);
    // With no list marked, nothing is cleared and the call returns false.
    EXPECT_FALSE(ClearMarkedHistory(records));
    records.HistoryClearMark[1][1] = 1;
    EXPECT_TRUE(ClearMarkedHistory(records));
    EXPECT_TRUE(scores(1, HistoryViewAll).empty());
    // Only the marked list of all games is emptied; the kind lists keep their entries.
    EXPECT_EQ(scores(1, HistoryViewWithoutPlace), std::vector<int>{5});
    EXPECT_EQ(scores(1, HistoryViewWithPlace), std::vector<int>{6});
    EXPECT_EQ(records.HistoryClearMark[1][1], 1); // the marks stay
}

TEST(HistoryPages, FourteenRowsAPage)
{
    // Page p starts at entry (p - 1) × 14 + 1, so page 3 starts at 29.
    EXPECT_EQ(FirstEntryOfPage(1), 1);
    EXPECT_EQ(FirstEntryOfPage(2), 15);
    EXPECT_EQ(FirstEntryOfPage(3), 29);
}
