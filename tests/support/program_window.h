#pragma once

#include "game/records/high_scores.h"
#include "game/records/record_files.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/settings_file.h"
#include "tests/support/program_on_data.h"
#include "tests/support/window_pointer.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace quilmar::test
{

// The whole game program on the generated data, its main window reached
// with the pointer as a player reaches it.
class ProgramThroughTheWindow : public ProgramOnGeneratedData
{
  protected:
    using ProgramOnGeneratedData::ProgramOnGeneratedData;

    // Saves `players` first places in Finesse, p1 to pN with 100 points a
    // place more each in layouts 1 to N of set A, and `settings`; then starts
    // the program.
    void startWith(int players, const SettingsRecord& settings)
    {
        Records records;
        records.HighScoresSet = 0;
        for (int i = 1; i <= players; ++i) {
            ScoreList* list = HighScoreList(records, 1, i);
            list->Name[1] = QStringLiteral("p%1").arg(i);
            list->Score[1] = static_cast<std::int16_t>(100 * i);
        }
        const ProgramFolder folder(root.path());
        ASSERT_TRUE(SaveScores(records, folder));
        ASSERT_TRUE(SaveSettings(folder, settings));
        program = startProgram();
        window = program->mainWindow();
        pointer = std::make_unique<WindowPointer>(program->mainHost());
    }

    ShellControls& shell() { return *program->shellControls(); }
    template <class Panel> Panel* panel(const char* name)
    {
        return window->findChild<Panel*>(QString::fromLatin1(name));
    }
    // The menu opened with the Menu button, then one of its entries.
    void openFromMenu(QWidget* entry)
    {
        pointer->click(window->imgButMenu);
        ASSERT_TRUE(shell().picMenu->isVisible());
        pointer->click(entry);
    }

    std::unique_ptr<GameProgram> program;
    FrmMain* window = nullptr;
    std::unique_ptr<WindowPointer> pointer;
};

} // namespace quilmar::test
