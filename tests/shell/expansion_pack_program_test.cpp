/*
 * Runs the whole program in window mode on the generated data with the generated test pack added,
 * then drives the options and layout choosers by pointer clicks through the main window. Set-up
 * has a fixed order: base set-up, then the pack, then a saved settings record, then the program
 * start and last the pointer on the program's host. Both picture helpers convert to premultiplied
 * ARGB so that a data picture and a label's pixmap compare pixel for pixel. The tests check the
 * pack's tile-set page, the picked set and its sample, and the pack's layout thumbnails and group
 * sheets.
 */
#include "game/layouts/ui/layouts_panel.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/options_panel.h"
#include "game/shell/settings_file.h"
#include "platform/click_label.h"
#include "platform/picture_sheet.h"
#include "tests/support/program_on_data.h"
#include "tests/support/window_pointer.h"

#include <gtest/gtest.h>

using namespace quilmar;

// The whole program in window mode on the generated data with the generated
// test pack installed: its tile-set page and its thumbnails reach the player.
class TestPackProgram : public quilmar::test::ProgramOnGeneratedData
{
  protected:
    void SetUp() override
    {
        // The base set-up can stop early. In that case this set-up returns before it adds the pack
        // or starts a program.
        ProgramOnGeneratedData::SetUp();
        if (setUpStopped())
            return;
        // A pack that could not be added skips the test rather than failing it.
        if (!addTestPack())
            GTEST_SKIP() << "the test pack was not generated";
        SettingsRecord settings;
        settings.WindowMode = 1;
        settings.LayoutNumber = 1; // the chooser opens on group 1
        // The settings must be on disk before startProgram, because the started program reads
        // them.
        ASSERT_TRUE(SaveSettings(ProgramFolder(root.path()), settings));
        program = startProgram();
        pointer = std::make_unique<quilmar::test::WindowPointer>(program->mainHost());
    }

    // A picture as the window holds it.
    QImage dataPicture(const QString& name) const
    {
        // Both this helper and shown() convert to the same format. QImage equality then depends
        // only on pixels, not on the format each source happens to use.
        return loadPicture(root.filePath(QStringLiteral("DATA/") + name))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    static QImage shown(const QLabel* label)
    {
        return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    std::unique_ptr<GameProgram> program;
    std::unique_ptr<quilmar::test::WindowPointer> pointer;
};

TEST_F(TestPackProgram, TheTileSetChooserStepsOntoThePackPage)
{
    pointer->click(program->mainWindow()->imgButMenu);
    pointer->click(program->shellControls()->imgMenuOptions);
    OptionsPanel* options = program->optionsPanel();
    ASSERT_TRUE(options->isVisible());
    // Three right steps go from page A through B and C to the pack's page.
    for (int step = 0; step < 3; ++step) // A to B, C and the pack
        pointer->click(options->lblTS_PageR);

    EXPECT_EQ(options->Label1->text(), QStringLiteral("1"));
    EXPECT_EQ(shown(options->lblOptionsTileSet), dataPicture(QStringLiteral("TS9003")));
    // The pending set is 73, the pack's first tile set, and Accept then stores it in the main
    // window's options.
    EXPECT_EQ(options->pending().PendingTileSet, 73);
    EXPECT_EQ(options->lblTileSet->text(), QStringLiteral("Test Tiles 1"));
    // The picked set's faces: the top third of its own sheet.
    const QImage sheet = dataPicture(QStringLiteral("TS0073"));
    // A 720×540 sheet holds three bands of 180 rows. The sample must equal the top band, rows 0 to
    // 179.
    ASSERT_EQ(sheet.size(), QSize(720, 540));
    EXPECT_EQ(shown(options->imgTileSetSample), sheet.copy(0, 0, 720, 180));

    pointer->click(options->imgButOptionsAccept);
    EXPECT_EQ(program->mainWindow()->options().TileSet, 73);
}

TEST_F(TestPackProgram, TheLayoutChooserShowsThePackThumbnailsWithTheirNames)
{
    pointer->click(program->mainWindow()->imgButLayout);
    auto* layouts = program->mainWindow()->findChild<LayoutsPanel*>(QStringLiteral("picLayouts"));
    ASSERT_NE(layouts, nullptr);
    ASSERT_TRUE(layouts->isVisible());
    // One step down from the first set wraps round to the last installed set, which is the pack.
    pointer->click(layouts->imgLaySetDN()); // from A back round to the last installed set
    EXPECT_EQ(layouts->lblSet()->text(), QStringLiteral("1"));
    EXPECT_EQ(layouts->sheetShown(), QStringLiteral("\\DATA\\LY0031"));
    // Checks the first and the twelfth name label.
    for (int k : {0, 11}) {
        ShadowLabel* name = layouts->Layout_Name(k);
        EXPECT_TRUE(name->isVisible());
        EXPECT_FALSE(name->text().isEmpty());
        // ensurePolished applies the style before the palette is read. Without it the colour could
        // still be the default.
        name->front()->ensurePolished();
        EXPECT_EQ(name->front()->palette().color(QPalette::WindowText), QColor(221, 207, 110)) << k;
    }
    // Group button 9 moves the sheet from LY0031 to LY0040, nine on.
    pointer->click(layouts->imgButGroups(9));
    EXPECT_EQ(layouts->sheetShown(), QStringLiteral("\\DATA\\LY0040"));
}
