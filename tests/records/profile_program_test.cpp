/*
 * Starts the whole program on a throw-away folder, seeds two high-score lists and drives the
 * profile panel by mouse clicks, as a player would. The fixture writes the scores to disk before
 * any program starts, so each startProgram call reads them. The tests reach the panel either
 * through the main menu or through the scores panel. One test ends its first program inside an
 * inner block so that closing the game writes Settings.dat; it then reads that file and starts a
 * second program to see the saved choice come back.
 */
#include "game/records/high_scores.h"
#include "game/records/record_files.h"
#include "game/records/ui/profile_panel.h"
#include "game/records/ui/scores_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/settings_file.h"
#include "tests/support/program_on_data.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;

// The profile panel inside the whole program, on a throw-away folder whose
// DATA is the generated one and whose set A lists hold "ann" and "bob".
class ProfileProgram : public quilmar::test::ProgramOnGeneratedData
{
  protected:
    ProfileProgram() : ProgramOnGeneratedData(QStringLiteral("EN0004")) {}

    void SetUp() override
    {
        ProgramOnGeneratedData::SetUp();
        // When the base fixture stopped its own set-up, there is no folder to write scores into,
        // so seeding is skipped.
        if (setUpStopped())
            return;
        Records records;
        records.HighScoresSet = 0;
        // Game type 1 gets ann with 900 at place 1 of layout 1 and bob with 500 at place 1 of
        // layout 2. Places are indexed from 1.
        for (const auto& [layout, name, score] : {std::tuple{1, "ann", 900}, std::tuple{2, "bob", 500}}) {
            ScoreList* list = HighScoreList(records, 1, layout);
            list->Name[1] = QString::fromLatin1(name);
            list->Score[1] = static_cast<std::int16_t>(score);
        }
        ASSERT_TRUE(SaveScores(records, ProgramFolder(root.path())));
    }

    static ProfilePanel* profileOf(GameProgram& program)
    {
        // The panel is found by object name. findChild gives null when no such panel exists, which
        // the first test asserts against.
        return program.mainWindow()->findChild<ProfilePanel*>(QStringLiteral("picProfile"));
    }

    static void openFromMenu(GameProgram& program)
    {
        QTest::mouseClick(program.mainWindow()->imgButMenu, Qt::LeftButton);
        QTest::mouseClick(program.shellControls()->imgMenuProfile, Qt::LeftButton);
    }
};

TEST_F(ProfileProgram, MenuProfileOpensThePanelAndOkKeepsTheChoiceAcrossARestart)
{
    {
        auto program = startProgram();
        FrmMain& window = *program->mainWindow();
        ShellControls& shell = *program->shellControls();
        openFromMenu(*program);
        ProfilePanel* profile = profileOf(*program);
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(profile->isVisibleTo(&window));
        EXPECT_TRUE(profile->hasPicture());
        EXPECT_TRUE(shell.picContainer->isVisibleTo(&window));
        EXPECT_FALSE(shell.picMenu->isVisibleTo(&window));
        // Three entries: (NO PLAYER) and the two seeded names.
        EXPECT_EQ(profile->cboPlayerList[1]->count(), 3);

        ASSERT_TRUE(profile->cboPlayerList[1]->choose(QStringLiteral("bob")));
        QTest::mouseClick(profile->imgProOK, Qt::LeftButton);
        EXPECT_FALSE(profile->isVisibleTo(&window));
        EXPECT_FALSE(shell.picContainer->isVisibleTo(&window));
        QTest::mouseClick(shell.lblCloseGame, Qt::LeftButton); // saves the settings
    }
    // The first program is gone once its block ends, so the file read here is the one its closing
    // wrote. PlayerSel is indexed by game type, then by slot.
    QFile file(root.filePath(QStringLiteral("Settings.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeSettings(file.readAll()).PlayerSel[1][1], "bob");

    auto again = startProgram();
    openFromMenu(*again);
    EXPECT_EQ(profileOf(*again)->shownName(1), QStringLiteral("bob"));
}

TEST_F(ProfileProgram, ProfileButtonOfTheScoresPanelTakesItsPlace)
{
    auto program = startProgram();
    FrmMain& window = *program->mainWindow();
    QTest::mouseClick(window.imgButMenu, Qt::LeftButton);
    QTest::mouseClick(program->shellControls()->imgMenuScores, Qt::LeftButton);
    auto* scores = window.findChild<ScoresPanel*>(QStringLiteral("picScores"));
    ASSERT_NE(scores, nullptr);
    ASSERT_TRUE(scores->isVisibleTo(&window));

    QTest::mouseClick(scores->imgButProfileScores, Qt::LeftButton);
    ProfilePanel* profile = profileOf(*program);
    EXPECT_TRUE(profile->isVisibleTo(&window));
    EXPECT_FALSE(scores->isVisibleTo(&window));
    // List 12, the last slot, offers the same three entries as list 1.
    EXPECT_EQ(profile->cboPlayerList[12]->count(), 3);
    EXPECT_TRUE(program->shellControls()->picContainer->isVisibleTo(&window));
}
