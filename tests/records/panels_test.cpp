/*
 * Tests for the history and scores panels, run over a temporary program folder that holds only two
 * plain pictures. The fixture builds both panels inside one container, links each to the other,
 * and shares one Records, a FakeHost, a button state and a counting event pump between them. Each
 * test sets records or host fields, drives the panels by clicks and mouse presses, and then checks
 * the labels' texts, colours and pixmaps. It also checks the host's counters for sounds, timers,
 * container hides and profile steps, and what the record files hold when read back.
 */
#include "game/records/high_scores.h"
#include "game/records/history.h"
#include "game/records/record_files.h"
#include "game/records/ui/history_panel.h"
#include "game/records/ui/scores_panel.h"
#include "platform/panel_art.h"
#include "platform/record_file.h"
#include "records_test_support.h"
#include "tests/support/counting_event_pump.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quilmar;

namespace
{

using test::FakeHost;

// Marks and buttons are compared by their pixmaps, drawn again with the same functions, so a test
// only passes when the pictures match pixel for pixel.
QImage imageOf(const QLabel* label)
{
    return label->pixmap().toImage();
}

class RecordPanels : public testing::Test
{
  protected:
    void SetUp() override
    {
        // EN0002 and EN0003 are written as 752 by 552 dark blue PNGs, so the panels have pictures
        // to load from the temporary folder.
        QDir().mkpath(folder.path(QStringLiteral("\\DATA")));
        for (const char* picture : {"\\DATA\\EN0002", "\\DATA\\EN0003"}) {
            QImage image(752, 552, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            ASSERT_TRUE(image.save(folder.path(QString::fromLatin1(picture)), "PNG"));
        }
        container.resize(1024, 768);
        history = std::make_unique<HistoryPanel>(records, host, buttons, pump, folder, &container);
        scores = std::make_unique<ScoresPanel>(records, host, buttons, pump, folder, &container);
        // Each panel is given the other so that its History or Scores button has a panel to switch
        // to, as the Scores and History button tests below use.
        history->setScoresPanel(scores.get());
        scores->setHistoryPanel(history.get());
        // Qt only reports a widget as visible when its ancestors are shown too, so the container
        // must be shown before the isVisible checks can hold.
        container.show();
    }

    // A game of `kind` recorded on `layout` of set 0 with the given score.
    void record(int gameType, int kind, int score, int layout = 1)
    {
        // Entries with a place get the name "ann" and rank "1", and all other entries get "-" in
        // both. Every entry is dated 7 September 2003 and goes to the game type's set 0.
        QString who = kind == HistoryKindWithPlace ? QStringLiteral("ann") : QStringLiteral("-");
        AddHistoryEntry(records, folder, {static_cast<std::int16_t>(gameType), 0}, kind, who,
                        kind == HistoryKindWithPlace ? QStringLiteral("1") : QStringLiteral("-"), layout,
                        static_cast<std::int16_t>(score), QDate(2003, 9, 7));
    }

    // A history row counts as shown when its score label is visible inside the panel. isVisibleTo
    // keeps this count independent of whether the panel itself is open.
    int shownHistoryRows() const
    {
        int shown = 0;
        for (PlainLabel* label : history->lblHisScore)
            shown += label->isVisibleTo(history.get()) ? 1 : 0;
        return shown;
    }
    int shownScoreRows() const
    {
        int shown = 0;
        for (PlainLabel* label : scores->lblScrScore)
            shown += label->isVisibleTo(scores.get()) ? 1 : 0;
        return shown;
    }
    // An option counts as on only when its mark shows exactly the picture drawOptionPicture(true)
    // draws.
    bool optionOn(const ClickLabel* mark) const { return imageOf(mark) == drawOptionPicture(true).toImage(); }

    // Declaration order matters here: dir must be built before folder, which takes its path. The
    // panels come after container, so they are destroyed first, before container would delete them
    // as its children.
    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    Records records;
    FakeHost host;
    ButtonState buttons;
    CountingEventPump pump;
    QWidget container;
    std::unique_ptr<HistoryPanel> history;
    std::unique_ptr<ScoresPanel> scores;
};

} // namespace

// ---- History panel ----

TEST_F(RecordPanels, HistoryOpensOnPageOneOfTheCurrentGameType)
{
    // Twenty type-2 games with scores 10 to 200 on layouts 1 to 20. Page one then starts with the
    // newest game (200, Layout 20) and holds 14 of them.
    for (int s = 1; s <= 20; ++s)
        record(2, HistoryKindWithoutPlace, s * 10, s);
    host.gameType = 2;
    // Stale panel state: opening from the menu must move to page 1 and the host's game type, and
    // it must drop the clear mark.
    records.HistoryGameType = 3;
    records.HistoryPage = 3;
    records.HistoryClearMark[2][1] = 1;
    history->LoadHistoryPicture();
    history->openFromMenu();

    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(history->hasPicture());
    EXPECT_EQ(records.HistoryPage, 1);
    EXPECT_EQ(records.HistoryGameType, 2);
    EXPECT_EQ(records.HistoryClearMark[2][1], 0);
    EXPECT_TRUE(optionOn(history->imgGameTypeHistory[2]));
    EXPECT_FALSE(optionOn(history->imgGameTypeHistory[1]));
    EXPECT_TRUE(optionOn(history->imgHisPage[0]));
    EXPECT_EQ(shownHistoryRows(), 14);
    EXPECT_EQ(history->lblHisScore[0]->text(), QStringLiteral("200"));
    EXPECT_EQ(history->lblHisName[0]->text(), QStringLiteral("-"));
    EXPECT_EQ(history->lblHisLayout[0]->text(), QStringLiteral("Layout 20"));
    EXPECT_EQ(history->lblHisDay[0]->text(), QStringLiteral("7"));
    EXPECT_EQ(history->lblHisMonth[0]->text(), QStringLiteral("Sep"));
    EXPECT_EQ(history->lblHisYear[0]->text(), QStringLiteral("2003"));
    EXPECT_EQ(history->lblHisName[0]->textFormat(), Qt::PlainText);
}

TEST_F(RecordPanels, HistoryPagesAndTheNextPageArea)
{
    // Scores 1 to 20, newest first: page one shows 20 down to 7, which is 14 rows, and page two
    // shows the remaining 6 down to 1.
    for (int s = 1; s <= 20; ++s)
        record(1, HistoryKindWithoutPlace, s);
    history->openFromMenu();

    history->imgHisPage[1]->click();
    EXPECT_EQ(records.HistoryPage, 2);
    EXPECT_EQ(shownHistoryRows(), 6); // entries 15 to 20 of 20
    EXPECT_EQ(history->lblHisScore[0]->text(), QStringLiteral("6"));
    EXPECT_TRUE(optionOn(history->imgHisPage[1]));
    // Changing the page plays one sound. Clicking the page already shown plays none.
    EXPECT_EQ(host.sounds.size(), 1);

    history->imgHisPage[1]->click(); // the page shown: nothing at all
    EXPECT_EQ(host.sounds.size(), 1);

    // The page label steps 2 to 3, then wraps from 3 back to 1. Three page changes give three
    // OPTION sounds.
    history->lblPage->click();
    EXPECT_EQ(records.HistoryPage, 3);
    EXPECT_EQ(shownHistoryRows(), 0); // an empty page shows no row
    history->lblPage->click();
    EXPECT_EQ(records.HistoryPage, 1);
    EXPECT_TRUE(optionOn(history->imgHisPage[0]));
    EXPECT_EQ(host.sounds, QStringList(3, QStringLiteral("OPTION")));
}

TEST_F(RecordPanels, HistoryGameTypeAndViewOptions)
{
    // Two type-1 games, one with a place and one without, and one type-3 game. The default view
    // shows both type-1 games.
    record(1, HistoryKindWithoutPlace, 5);
    record(1, HistoryKindWithPlace, 6);
    record(3, HistoryKindWithPlace, 7);
    history->openFromMenu();
    ASSERT_EQ(shownHistoryRows(), 2);

    history->lblGameTypeHistory[1]->click(); // the type shown: the sound only
    EXPECT_EQ(host.sounds.size(), 1);
    EXPECT_EQ(records.HistoryGameType, 1);

    // Clicking view label 2 stores view 3, and that view holds only the games with a place.
    history->lblHisView[2]->click(); // games with a place
    EXPECT_EQ(records.HistoryView, 3);
    EXPECT_EQ(shownHistoryRows(), 1);
    EXPECT_EQ(history->lblHisName[0]->text(), QStringLiteral("ann"));
    EXPECT_EQ(history->lblHisRank[0]->text(), QStringLiteral("1"));
    EXPECT_TRUE(optionOn(history->imgHisView[2]));
    EXPECT_EQ(host.sounds.size(), 2);
    history->imgHisView[2]->click(); // the view shown: nothing at all
    EXPECT_EQ(host.sounds.size(), 2);

    // A mark and page set on type 1 before the switch; the change to type 3 must reset both.
    records.HistoryClearMark[1][3] = 1;
    records.HistoryPage = 2;
    history->imgGameTypeHistory[3]->click();
    EXPECT_EQ(records.HistoryGameType, 3);
    EXPECT_EQ(records.HistoryPage, 1);
    EXPECT_EQ(records.HistoryClearMark[1][3], 0); // a change of type drops every mark
    EXPECT_EQ(shownHistoryRows(), 1);
    EXPECT_EQ(history->lblHisScore[0]->text(), QStringLiteral("7"));
    EXPECT_TRUE(optionOn(history->imgGameTypeHistory[3]));
    EXPECT_EQ(host.sounds.size(), 3);
}

TEST_F(RecordPanels, ClearThisThenOkEmptiesOnlyTheMarkedList)
{
    record(1, HistoryKindWithoutPlace, 5);
    record(1, HistoryKindWithPlace, 6);
    history->LoadHistoryPicture();
    history->openFromMenu();

    // Clear This empties only the shown list, here type 1 view 1, and only in the panel. It plays
    // no sound, and nothing is written until OK.
    history->imgHisClearThis->click();
    EXPECT_EQ(shownHistoryRows(), 0);
    EXPECT_EQ(records.HistoryClearMark[1][1], 1);
    EXPECT_TRUE(host.sounds.isEmpty());
    history->imgHisView[1]->click();
    EXPECT_EQ(shownHistoryRows(), 1); // another view still shows its entries
    history->imgHisView[0]->click();
    EXPECT_EQ(shownHistoryRows(), 0);

    // OK writes the cleared list and closes the panel: it drops the picture, hides the container
    // once and pumps events once. It resumes no timers.
    history->imgHisOK->click();
    EXPECT_FALSE(history->isVisible());
    EXPECT_FALSE(history->hasPicture());
    EXPECT_EQ(host.containerHides, 1);
    EXPECT_EQ(pump.calls, 1);
    EXPECT_TRUE(host.timers.empty());

    Records saved;
    LoadHistory(saved, folder);
    // Only list 1 is emptied. Views 2 and 3 still hold the game without a place (5) and the game
    // with a place (6).
    EXPECT_EQ(saved.History[1][1].Score[1], 0);
    EXPECT_EQ(saved.History[1][2].Score[1], 5);
    EXPECT_EQ(saved.History[1][3].Score[1], 6);
}

TEST_F(RecordPanels, ClearThisThenCancelOrAChangeOfTypeEmptiesNothing)
{
    record(1, HistoryKindWithoutPlace, 5);
    // The file as it stands before the panel opens. Cancel, and OK with no mark left, must leave
    // it byte for byte the same.
    const QByteArray before = readRecordFile(folder.path(HistoryFileName));
    host.inProgress = true;
    host.gameType = 2; // Agility: closing resumes the timers
    // Type 2 is given a copy of type 1's games, so the panel opened for game type 2 has a row to
    // mark.
    records.History[2] = records.History[1];
    history->openFromMenu();

    history->imgHisClearThis->click();
    history->imgHisCancel->click();
    EXPECT_EQ(records.History[2][1].Score[1], 5);
    EXPECT_EQ(host.timers, std::vector<bool>{true});
    EXPECT_EQ(readRecordFile(folder.path(HistoryFileName)), before);

    history->openFromMenu();
    EXPECT_EQ(shownHistoryRows(), 1); // the next opening drops the mark
    history->imgHisClearThis->click();
    // Changing the type drops the mark, so the OK that follows clears and writes nothing, though
    // it still resumes the timers.
    history->imgGameTypeHistory[1]->click();
    history->imgHisOK->click();
    EXPECT_EQ(records.History[2][1].Score[1], 5);
    EXPECT_EQ(readRecordFile(folder.path(HistoryFileName)), before);
    EXPECT_EQ(host.timers, (std::vector<bool>{true, true}));
}

TEST_F(RecordPanels, HistoryHidesDamagedEntriesAndMendsADamagedView)
{
    record(1, HistoryKindWithoutPlace, 5);
    record(1, HistoryKindWithoutPlace, 6);
    // With the first entry's layout at 4000 and the second entry's date string altered, neither
    // entry is shown. View 9 is mended to 1.
    records.History[1][1].Layout[1] = 4000;
    records.History[1][1].Date[2] = QStringLiteral("01142003");
    records.HistoryView = 9; // from a damaged settings file
    history->openFromMenu();
    EXPECT_EQ(records.HistoryView, 1);
    EXPECT_EQ(shownHistoryRows(), 0);
}

TEST_F(RecordPanels, HistoryScoresAndProfileButtons)
{
    host.layoutNumber = 40;
    host.gameType = 3;
    history->LoadHistoryPicture();
    history->openFromMenu();

    // Switching to the scores panel carries the host's layout and game type over, closes the
    // history panel and its picture, and neither hides the container nor touches the timers.
    history->imgHisScores->click();
    EXPECT_TRUE(scores->isVisible());
    EXPECT_TRUE(scores->hasPicture());
    EXPECT_FALSE(history->isVisible());
    EXPECT_FALSE(history->hasPicture());
    EXPECT_EQ(records.ScoresLayout, 40);
    EXPECT_EQ(records.ScoresGameType, 3);
    EXPECT_EQ(host.containerHides, 0);
    EXPECT_TRUE(host.timers.empty());

    history->LoadHistoryPicture();
    history->openFromMenu();
    // The profile is prepared on the press and shown only on the release, which also closes the
    // history panel.
    QTest::mousePress(history->imgHisProfile, Qt::LeftButton);
    EXPECT_EQ(host.profilePrepared, 1);
    EXPECT_EQ(host.profileShown, 0);
    QTest::mouseRelease(history->imgHisProfile, Qt::LeftButton);
    EXPECT_EQ(host.profileShown, 1);
    EXPECT_FALSE(history->isVisible());
    EXPECT_FALSE(history->hasPicture());
}

// ---- Scores panel ----

TEST_F(RecordPanels, NewHighScoreIsEnteredShownInYellowAndSaved)
{
    LoadScores(records, folder, 0);
    // Type 3, layout 37 holds four scores: 400, 300, 200 and 100. A score of 250 falls between 300
    // and 200, so FindHighScoreSlot gives rank 3.
    ScoreList& list = records.HighScores[3][37];
    for (int p = 1; p <= 4; ++p) {
        list.Name[p] = QStringLiteral("old%1").arg(p);
        list.Score[p] = static_cast<std::int16_t>(500 - 100 * p);
        list.Day[p] = 1;
        list.Month[p] = 1;
        list.Year[p] = 2003;
    }
    host.gameType = 3;
    host.layoutNumber = 37;
    host.score = 250;
    FindHighScoreSlot(records, 3, 37, host.score);
    ASSERT_EQ(records.NewScoreRank, 3);
    records.PlayerName = QStringLiteral("eve");

    // Entering the score resets NewScoreRank to 0 and clears the host's name key.
    ASSERT_TRUE(scores->openAfterNewHighScore());
    EXPECT_TRUE(scores->isVisible());
    EXPECT_EQ(records.NewScoreRank, 0);
    EXPECT_EQ(host.nameKeyCleared, 1);
    // Layout 37 is the first of group 3, because group g starts at 1 + 12·g. Only group button 3
    // is drawn as chosen.
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(imageOf(scores->imgButGrpScr[g]), drawGroupButton(g, g == 3, false).toImage()) << g;
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(scores->lblLayoutName[k]->text(), QStringLiteral("Layout %1").arg(37 + k));
        EXPECT_EQ(scores->lblLayoutName[k + 12]->text(), scores->lblLayoutName[k]->text());
        EXPECT_EQ(imageOf(scores->imgScrLayout[k]), drawLayoutButtonPicture(1).toImage());
    }
    EXPECT_EQ(scores->lblScrTitle->text(), QStringLiteral("Layout 37"));
    EXPECT_TRUE(optionOn(scores->imgGameTypeScores[3]));
    EXPECT_EQ(scores->lblScoreSet->text(), QStringLiteral("A"));
    EXPECT_EQ(shownScoreRows(), 5);
    EXPECT_EQ(scores->lblScrName[2]->text(), QStringLiteral("eve"));
    EXPECT_EQ(scores->lblScrScore[2]->text(), QStringLiteral("250"));
    EXPECT_EQ(scores->lblScrMonth[2]->text(), QStringLiteral("Mar"));
    EXPECT_EQ(scores->lblScrRank[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(scores->lblScrName[3]->text(), QStringLiteral("old3"));
    // Only row index 2, which is rank 3, carries the highlight colour. Every other row uses the
    // row colour.
    for (int r = 0; r < 5; ++r) {
        const QColor expected = r == 2 ? ScoresPanel::HighlightColour : ScoresPanel::RowColour;
        EXPECT_EQ(scores->lblScrYear[r]->palette().color(QPalette::WindowText), expected) << r;
        EXPECT_EQ(scores->lblScrRank[r]->palette().color(QPalette::WindowText), expected) << r;
    }

    Records saved;
    LoadScores(saved, folder, 0);
    EXPECT_EQ(saved.HighScores[3][37].Name[3], QStringLiteral("eve"));
    // The new score pushes the old 100 down to fifth place in the saved file.
    EXPECT_EQ(saved.HighScores[3][37].Score[5], 100);

    // Another game type and back: the same list, now in black.
    scores->imgGameTypeScores[1]->click();
    EXPECT_EQ(shownScoreRows(), 0);
    EXPECT_EQ(host.sounds, QStringList{QStringLiteral("OPTION")});
    // Coming back to type 3 shows the same list without the highlight, since the rank was reset on
    // entry.
    scores->lblGameTypeScores[3]->click();
    EXPECT_EQ(scores->lblScrName[2]->palette().color(QPalette::WindowText), ScoresPanel::RowColour);
    scores->imgGameTypeScores[3]->click(); // the type shown: nothing, no sound
    EXPECT_EQ(host.sounds.size(), 2);
}

TEST_F(RecordPanels, GroupAndLayoutButtonsChooseTheListShown)
{
    records.HighScores[1][42].Name[1] = QStringLiteral("zoe");
    records.HighScores[1][42].Score[1] = 10;
    host.layoutNumber = 40;
    scores->openFromMenu();
    EXPECT_EQ(records.ScoresLayout, 40);

    // Button 5 in the group of layout 40 (group 3, starting at 37) chooses layout 37 + 5 = 42.
    scores->imgScrLayout[5]->click();
    EXPECT_EQ(records.ScoresLayout, 42);
    EXPECT_EQ(scores->lblScrTitle->text(), QStringLiteral("Layout 42"));
    EXPECT_EQ(shownScoreRows(), 1);
    EXPECT_EQ(scores->lblScrName[0]->text(), QStringLiteral("zoe"));

    // A group button always moves to its first layout: group 3 gives 37, and group 9 gives 109.
    // The names then run from 109 to 120, and the layout pictures change to picture 3.
    scores->imgButGrpScr[3]->click(); // always the group's first layout
    EXPECT_EQ(records.ScoresLayout, 37);
    scores->imgButGrpScr[9]->click();
    EXPECT_EQ(records.ScoresLayout, 109);
    EXPECT_EQ(imageOf(scores->imgScrLayout[0]), drawLayoutButtonPicture(3).toImage());
    EXPECT_EQ(scores->lblLayoutName[11]->text(), QStringLiteral("Layout 120"));
    EXPECT_EQ(shownScoreRows(), 0);
}

TEST_F(RecordPanels, LayoutButtonPressMovesItsNamesAndNamesPassPressesOn)
{
    scores->openFromMenu();
    PictureButton* button = scores->imgScrLayout[2];
    ClickLabel* name = scores->lblLayoutName[2];
    ClickLabel* shadow = scores->lblLayoutName[14];
    const QPoint buttonHome = button->pos(), nameHome = name->pos(), shadowHome = shadow->pos();
    EXPECT_EQ(shadowHome, nameHome + QPoint(1, 1));

    // A right press on the button itself neither moves it nor chooses its layout.
    QTest::mousePress(button, Qt::RightButton); // no look, no action
    QTest::mouseRelease(button, Qt::RightButton);
    EXPECT_EQ(button->pos(), buttonHome);
    EXPECT_EQ(records.ScoresLayout, 1);

    // Any press on a name acts as a left press on its button: the button, the name and its shadow
    // all move by (1, 1). The release moves them back and chooses layout 1 + 2 = 3.
    QTest::mousePress(name, Qt::RightButton); // a name acts as a left press on its button
    EXPECT_EQ(button->pos(), buttonHome + QPoint(1, 1));
    EXPECT_EQ(name->pos(), nameHome + QPoint(1, 1));
    EXPECT_EQ(shadow->pos(), shadowHome + QPoint(1, 1));
    QTest::mouseRelease(name, Qt::RightButton);
    EXPECT_EQ(button->pos(), buttonHome);
    EXPECT_EQ(name->pos(), nameHome);
    EXPECT_EQ(records.ScoresLayout, 3);

    QTest::mouseClick(shadow, Qt::LeftButton); // a shadow does nothing
    EXPECT_EQ(records.ScoresLayout, 3);
}

TEST_F(RecordPanels, PlayThisIsCoveredWhileAGameRuns)
{
    host.inProgress = true;
    host.layoutNumber = 7;
    scores->openFromMenu();
    // While a game runs, the DIS cover sits over Play This, so a click on the button reaches
    // nothing and the panel stays open.
    EXPECT_TRUE(scores->imgButPlayThisDIS->disablesButton());
    EXPECT_EQ(scores->childAt(scores->imgButPlayThis->geometry().center()), scores->imgButPlayThisDIS);
    scores->imgButPlayThis->click();
    EXPECT_TRUE(host.played.empty());
    EXPECT_TRUE(scores->isVisible());

    host.inProgress = false;
    scores->openFromMenu();
    EXPECT_FALSE(scores->imgButPlayThisDIS->disablesButton());
    // Group 1 starts at layout 13, and that is the layout the host is asked to play. The panel
    // then closes and hides the container.
    scores->imgButGrpScr[1]->click();
    scores->imgButPlayThis->click();
    EXPECT_EQ(host.played, std::vector<std::int32_t>{13});
    EXPECT_FALSE(scores->isVisible());
    EXPECT_FALSE(scores->hasPicture());
    EXPECT_EQ(host.containerHides, 1);
    EXPECT_TRUE(host.timers.empty());
}

TEST_F(RecordPanels, ScoresOkHistoryAndProfile)
{
    host.gameType = 2;
    host.inProgress = true;
    scores->openFromMenu();
    // OK during a running game of type 2 pumps events once and resumes the timers.
    scores->imgOKScores->click();
    EXPECT_FALSE(scores->isVisible());
    EXPECT_FALSE(scores->hasPicture());
    EXPECT_EQ(pump.calls, 1);
    EXPECT_EQ(host.timers, std::vector<bool>{true});

    scores->openFromMenu();
    scores->imgGameTypeScores[3]->click();
    records.HistoryPage = 3;
    scores->imgButHistoryScores->click();
    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(history->hasPicture());
    EXPECT_FALSE(scores->isVisible());
    EXPECT_FALSE(scores->hasPicture());
    // The history panel opens on page 1. Moving between the panels adds no timer resume, so the
    // count stays at 1.
    EXPECT_EQ(records.HistoryGameType, 2); // the game's type, not the one the scores showed
    EXPECT_EQ(records.HistoryPage, 1);
    EXPECT_EQ(host.timers.size(), 1u);

    scores->openFromMenu();
    QTest::mousePress(scores->imgButProfileScores, Qt::LeftButton);
    EXPECT_EQ(host.profilePrepared, 1);
    QTest::mouseRelease(scores->imgButProfileScores, Qt::LeftButton);
    EXPECT_EQ(host.profileShown, 1);
    EXPECT_FALSE(scores->isVisible());
    EXPECT_EQ(host.timers.size(), 1u);
}

TEST_F(RecordPanels, ExpansionSetsUseTheirPicturesAndPackNumber)
{
    // For layout set 3, the set shows "1" and the panel uses layout picture 2 and the expansion
    // look of the group buttons. Name label 6 reads Layout 367.
    host.layoutSet = 3;
    host.layoutNumber = 1;
    scores->openFromMenu();
    EXPECT_EQ(scores->lblScoreSet->text(), QStringLiteral("1"));
    EXPECT_EQ(imageOf(scores->imgScrLayout[0]), drawLayoutButtonPicture(2).toImage());
    EXPECT_EQ(imageOf(scores->imgButGrpScr[0]), drawGroupButton(0, true, true).toImage());
    EXPECT_EQ(scores->lblLayoutName[6]->text(), QStringLiteral("Layout 367"));

    host.layoutSet = 30; // no names beyond the table
    scores->openFromMenu();
    EXPECT_EQ(scores->lblScrTitle->text(), QString());
}
