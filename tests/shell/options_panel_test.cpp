/*
 * Checks the options chooser at three levels: the options_edit rules with no window, the
 * OptionsPanel widget wired to a recording host and a fake music player, and the panel inside the
 * whole program running on generated data. The panel works on a pending copy of the options.
 * Opening fills that copy, clicks change it, Accept writes it back to the active options and
 * Cancel drops it. The recording host keeps each side effect as a string in call order, so the
 * tests can check which effects happen and in what sequence. Both window fixtures skip when the
 * generated data folder is missing.
 */
#include "game/shell/options_panel.h"
#include "shell_test_support.h"

#include "common/tile_tag.h"
#include "game/board/board_controller.h"
#include "game/shell/frm_main.h"
#include "game/shell/frm_main_shell.h"
#include "game/shell/game_program.h"
#include "game/shell/music_control.h"
#include "game/shell/options_art.h"
#include "game/shell/options_edit.h"
#include "game/shell/settings_file.h"
#include "platform/click_label.h"
#include "platform/event_pump.h"
#include "platform/panel_art.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/program_on_data.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTest>

#include <vector>

using namespace quilmar;
using namespace quilmar::options_edit;

// --- The chooser rules, without a window.

TEST(OptionsEditRules, CellUnderThePointerFollowsTheSixtyPixelGrid)
{
    // One pointer position with the cell each chooser should report. Tile-set pages have 12
    // columns and 2 rows; background pages have 12 columns and 3 rows.
    struct Case {
        double x, y;
        int tileSetCell, backgroundCell;
    };
    // x splits at multiples of 60, so 59.4 still gives column 1 and 60 gives column 2. y stays in
    // row 1 up to 60 inclusive and moves to row 2 at 61. Below the sheet the tile-set cell stays
    // in row 2 while the background goes on to row 3, as (10,121) shows: 13 against 25.
    const Case cases[] = {
        {0, 0, 1, 1},     {59, 10, 1, 1},    {59.4, 10, 1, 1},  {60, 10, 2, 2},     {10, 60, 1, 1},
        {10, 61, 13, 13}, {10, 120, 13, 13}, {10, 121, 13, 25}, {719, 119, 24, 24}, {719, 179, 24, 36},
        {-5, -5, 1, 1},   {900, 10, 12, 12}, // beyond the sheet: its edge columns
    };
    // Each case is checked against both choosers. The streamed coordinates name the failing point.
    for (const Case& c : cases) {
        EXPECT_EQ(tileSetCellAt(c.x, c.y), c.tileSetCell) << c.x << ", " << c.y;
        EXPECT_EQ(backgroundCellAt(c.x, c.y), c.backgroundCell) << c.x << ", " << c.y;
    }
}

// framePlace puts cell n at ((column-1)*60+3, (row-1)*60+3). For cell 20 that is column 8 and row
// 2, so (423, 63).
TEST(OptionsEditRules, FrameStandsThreePixelsInsideItsCell)
{
    struct Case {
        int cell, left, top;
    };
    const Case cases[] = {{1, 3, 3}, {12, 663, 3}, {13, 3, 63}, {20, 423, 63}, {25, 3, 123}, {36, 663, 123}};
    for (const Case& c : cases) {
        const FramePlace at = framePlace(c.cell);
        EXPECT_EQ(at.left, c.left) << c.cell;
        EXPECT_EQ(at.top, c.top) << c.cell;
    }
}

// cellOnPage(n, page, size) gives n - page*size when that falls in 1..size and 0 otherwise. With
// size 24, 49 on page 1 is cell 25 and so gives 0, and 24 on page 1 is cell 0 and also gives 0.
TEST(OptionsEditRules, CellOnPageIsZeroForANumberOfAnotherPage)
{
    EXPECT_EQ(cellOnPage(1, 0, 24), 1);
    EXPECT_EQ(cellOnPage(48, 1, 24), 24);
    EXPECT_EQ(cellOnPage(49, 1, 24), 0);
    EXPECT_EQ(cellOnPage(24, 1, 24), 0);
    EXPECT_EQ(cellOnPage(72, 1, 36), 36);
    EXPECT_EQ(cellOnPage(0, 0, 36), 0);
}

// tileSetOption picks Cycle for any nonzero cycle, then Random only when the random flag is
// exactly 1, and Named otherwise. pageLetter gives letters for pages 0 to 2 and numbers from page
// 3 on, where page 3 reads "1".
TEST(OptionsEditRules, OptionAndPageLetter)
{
    EXPECT_EQ(tileSetOption(0, 0), Named);
    EXPECT_EQ(tileSetOption(7, 1), Cycle) << "a running cycle wins over the random flag";
    EXPECT_EQ(tileSetOption(0, 1), Random);
    EXPECT_EQ(tileSetOption(0, 2), Named) << "only 1 means random";
    EXPECT_EQ(pageLetter(0), QStringLiteral("A"));
    EXPECT_EQ(pageLetter(2), QStringLiteral("C"));
    EXPECT_EQ(pageLetter(3), QStringLiteral("1"));
    EXPECT_EQ(pageLetter(14), QStringLiteral("12"));
}

// The arrows move one position through the installed page sets and wrap at both ends.
TEST(OptionsEditRules, PageArrowsWrapOverTheInstalledSetsAndMendAStalePosition)
{
    // A default ExpansionPacks has three positions, so position 3 wraps forward to 1.
    ExpansionPacks builtIn; // A, B, C
    EXPECT_EQ(nextGroupPosition(builtIn, 3), 1);
    EXPECT_EQ(previousGroupPosition(builtIn, 1), 3);
    EXPECT_EQ(nextGroupPosition(builtIn, 1), 2);
    EXPECT_EQ(previousGroupPosition(builtIn, 2), 1);
    // The position is clamped before the step. 0 is read as 1 and steps to 2. 99 is read as the
    // last position (3) and wraps to 1, while 101 steps back from 3 to 2.
    EXPECT_EQ(nextGroupPosition(builtIn, 0), 2) << "a position of 0 counts as the first";
    EXPECT_EQ(nextGroupPosition(builtIn, 99), 1) << "a position past the list counts as the last";
    EXPECT_EQ(previousGroupPosition(builtIn, 101), 2);

    // Only InstalledSetCount decides how many positions exist (five here). The entries past it do
    // not extend the cycle.
    ExpansionPacks packs;
    packs.InstalledSet = {0, 0, 1, 2, 5, 9, 0};
    packs.InstalledSetCount = 5;
    EXPECT_EQ(nextGroupPosition(packs, 3), 4);
    EXPECT_EQ(nextGroupPosition(packs, 5), 1);
    EXPECT_EQ(previousGroupPosition(packs, 1), 5);

    // With every entry filled, the list is 101 positions long, so 101 is the last position and
    // stepping back from 1 lands on it.
    ExpansionPacks full; // every position taken: the last one wraps without reading past the list
    full.InstalledSet.fill(3);
    EXPECT_EQ(nextGroupPosition(full, 101), 1);
    EXPECT_EQ(previousGroupPosition(full, 1), 101);
}

// The name lookups take a one-based number and read entry n-1. Numbers below 1 or beyond the table
// give an empty string instead of reading outside it.
TEST(OptionsEditRules, NamesOutsideTheirTablesAreEmpty)
{
    ShellState shell;
    shell.TileSetName[0] = "First";
    shell.TileSetName[900] = "Last";
    shell.BackgroundName[72] = "Beyond";
    // Tile-set entry 900 is reachable as number 901, and 902 is already past the end. For
    // backgrounds the last number is 73.
    EXPECT_EQ(tileSetName(shell, 1), "First");
    EXPECT_EQ(tileSetName(shell, 901), "Last");
    EXPECT_EQ(tileSetName(shell, 0), "");
    EXPECT_EQ(tileSetName(shell, 902), "");
    EXPECT_EQ(backgroundName(shell, 73), "Beyond");
    EXPECT_EQ(backgroundName(shell, -1), "");
    EXPECT_EQ(backgroundName(shell, 74), "");
}

// BeginOptionsEdit copies the active options into the pending fields. It also keeps the shown
// tile-set and background pages in the Saved fields so that Cancel can restore them.
TEST(OptionsEditRules, BeginCopiesOptionsAndPagesAndAcceptCopiesBackAllButTheWindowMode)
{
    Options options;
    options.GameType = 2;
    options.TileSet = 30;
    options.TileSetCycle = 4;
    options.Background = 50;
    options.BackgroundRandom = 1;
    options.HelpBalloonsOn = 1;
    options.WindowMode = 1;
    ShellState shell;
    shell.TileSetGroup = 1;
    shell.BackgroundGroup = 1;
    PendingOptions pending;
    BeginOptionsEdit(pending, options, shell);
    EXPECT_EQ(pending.PendingGameType, 2);
    EXPECT_EQ(pending.PendingTileSet, 30);
    EXPECT_EQ(pending.PendingTileSetCycle, 4);
    EXPECT_EQ(pending.PendingBackgroundRandom, 1);
    EXPECT_EQ(shell.SavedTileSetGroup, 1);
    EXPECT_EQ(shell.SavedBackgroundGroup, 1);

    // copyPendingToActive writes every pending field back, including ones left untouched such as
    // Background and HelpBalloonsOn. Only WindowMode keeps the value already in the target.
    pending.PendingGameType = 3;
    pending.PendingSoundEffects = 1;
    Options accepted;
    accepted.WindowMode = 0;
    copyPendingToActive(pending, accepted);
    EXPECT_EQ(accepted.GameType, 3);
    EXPECT_EQ(accepted.SoundEffects, 1);
    EXPECT_EQ(accepted.TileSetCycle, 4);
    EXPECT_EQ(accepted.Background, 50);
    EXPECT_EQ(accepted.HelpBalloonsOn, 1);
    EXPECT_EQ(accepted.WindowMode, 0);
}

// Sheet numbers are padded to four digits under \DATA\, as 25 becoming TS0025 shows. The page
// pictures use their own series, and the letter sheet is number 0.
TEST(OptionsEditRules, FileNames)
{
    EXPECT_EQ(tileSetPageFile(2), QStringLiteral("\\DATA\\TS9002"));
    EXPECT_EQ(backgroundPageFile(1), QStringLiteral("\\DATA\\BD9001"));
    EXPECT_EQ(tileSheetFile(25), QStringLiteral("\\DATA\\TS0025"));
    EXPECT_EQ(backgroundFile(7), QStringLiteral("\\DATA\\BD0007"));
    EXPECT_EQ(letterSheetFile(), QStringLiteral("\\DATA\\TS0000"));
}

// --- The panel on a recording host.

namespace
{

// Stands in for the window around the panel. Every callback appends one readable string, and
// GameInProgress answers from the running flag that each test sets.
class RecordingOptionsHost final : public OptionsHost
{
  public:
    bool running = false;
    // Cleared by open(), so after that the assertions see only the calls made by the clicks that
    // follow.
    std::vector<QString> calls; // in order: "sound OPTION", "sheet \DATA\TS0001", ...

    bool GameInProgress() const override { return running; }
    void ShowNote(const QString& text) override { calls.push_back(QStringLiteral("note ") + text); }
    void HideNote() override { calls.push_back(QStringLiteral("hide note")); }
    void PlaySound(const QString& word) override { calls.push_back(QStringLiteral("sound ") + word); }
    void SetGameTimers(int on) override { calls.push_back(QStringLiteral("timers %1").arg(on)); }
    void ShowGamePanel() override { calls.push_back(QStringLiteral("game panel")); }
    void UpdateGameButtons() override { calls.push_back(QStringLiteral("buttons")); }
    void UnhighlightTile() override { calls.push_back(QStringLiteral("unhighlight")); }
    void loadTileSheet(const QString& relative) override { calls.push_back(QStringLiteral("sheet ") + relative); }
    void loadBackground(const QString& relative) override { calls.push_back(QStringLiteral("background ") + relative); }
    void redrawTileFaces() override { calls.push_back(QStringLiteral("redraw")); }
    void SetHelpBalloons(int on) override { calls.push_back(QStringLiteral("balloons %1").arg(on)); }
    void hideContainer() override { calls.push_back(QStringLiteral("hide container")); }

    // count matches a whole call string. has matches a prefix, so has("sheet") is true for a load
    // of any file.
    int count(const QString& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
    bool has(const QString& prefix) const
    {
        return std::any_of(calls.begin(), calls.end(), [&](const QString& c) { return c.startsWith(prefix); });
    }
};

// A music player whose state is one flag. It keeps the listener the panel registers so that a test
// can imitate a track skip.
class FakeMusic final : public MusicControl
{
  public:
    bool isPlaying = false;
    std::vector<QString> calls;

    bool playing() const override { return isPlaying; }
    void play() override { isPlaying = true; }
    void stop() override { isPlaying = false; }
    // Logs each request as "on" or "off", and returns true only when the request changes the
    // playing state. A request that matches the current state is reported as no change.
    bool setMusicOn(bool on) override
    {
        calls.push_back(on ? QStringLiteral("on") : QStringLiteral("off"));
        if (on == isPlaying)
            return false;
        isPlaying = on;
        return true;
    }
    void stopForExit() override {}
    void PlayNextTrack() override {}
    void ShowTrackNumber() override {}
    void setMusicTurnedOnListener(std::function<void()> listener) override { listener_ = std::move(listener); }
    // Calls whatever the panel registered through setMusicTurnedOnListener, the way a Skip Track
    // would turn music on.
    void skip() const
    {
        if (listener_)
            listener_();
    }

  private:
    std::function<void()> listener_;
};

} // namespace

// Builds a panel over fields owned by the fixture, so that tests can set options and shell before
// opening the panel and can read them afterwards to see what Accept or Cancel wrote.
class OptionsPanelTest : public quilmar::test::WidgetTest
{
  protected:
    // The data location comes from QUILMAR_TEST_DATA. Without the page picture the panel cannot
    // draw, so the test is skipped instead of failing.
    void SetUp() override
    {
        const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA");
        if (!QFile::exists(data + QStringLiteral("/DATA/TS9000")))
            GTEST_SKIP() << "the generated data folder is missing";
        folder = std::make_unique<ProgramFolder>(data);
        // Names sets and backgrounds 1 to 72 as "Tiles n" and "Back n" through entry n-1. The
        // label assertions can then read the chosen number straight from the text.
        for (int t = 1; t <= 72; ++t)
            shell.TileSetName[t - 1] = "Tiles " + std::to_string(t);
        for (int b = 1; b <= 72; ++b)
            shell.BackgroundName[b - 1] = "Back " + std::to_string(b);
        // The panel keeps references to the fixture's options, shell, host, buttons, pump and
        // folder, so these members must outlive it. Declaration order makes panel the member
        // destroyed first.
        panel = std::make_unique<OptionsPanel>(options, shell, host, buttons, pump, *folder, nullptr);
        panel->setMusic(&music);
    }

    // Opens the panel the way the menu does, then forgets the host calls made while opening, such
    // as pausing the timers.
    void open()
    {
        panel->openFromMenu();
        host.calls.clear();
    }
    // A check counts as on when its picture is pixel-identical to the drawn "on" option mark kept
    // in onMark.
    bool on(QLabel* mark) const { return mark->pixmap().toImage() == onMark; }
    bool shown(QWidget* w) const { return !w->isHidden(); }
    void accept() { QTest::mouseClick(panel->imgButOptionsAccept, Qt::LeftButton); }
    void cancel() { QTest::mouseClick(panel->imgButOptionsCancel, Qt::LeftButton); }

    Options options;
    ShellState shell;
    RecordingOptionsHost host;
    FakeMusic music;
    ButtonState buttons;
    CountingEventPump pump;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<OptionsPanel> panel;
    const QImage onMark = drawOptionPicture(true).toImage();
};

// Opening copies the options into the pending values and shows them on the page.
TEST_F(OptionsPanelTest, OpeningFillsThePageFromTheActiveOptions)
{
    options.GameType = 2;
    // Both values are on page 0, so the frames land on screen. Set 20 is column 8, row 2 of a
    // 24-cell page. Background 30 is column 6, row 3 of a 36-cell page.
    options.TileSet = 20;    // page A, cell 20: row 2
    options.Background = 30; // page 0, cell 30: row 3
    options.SoundEffects = 1;
    options.MusicOn = 1;
    options.HelpBalloonsOn = 1;
    // Opening pauses the game timers first, which is why "timers 0" is recorded before any click.
    panel->openFromMenu();
    EXPECT_TRUE(host.has(QStringLiteral("timers 0")));
    EXPECT_TRUE(panel->hasPicture());
    EXPECT_TRUE(shown(panel.get()));
    EXPECT_EQ(panel->pending().PendingGameType, 2);
    EXPECT_FALSE(panel->imgGameType[0]->pixmap().toImage() == panel->imgGameType[1]->pixmap().toImage());
    // For sound effects, a value of 1 shows the check off. Music and balloons treat 1 as on.
    EXPECT_FALSE(on(panel->imgOptSoundFX));
    EXPECT_TRUE(on(panel->imgOptMusic));
    EXPECT_TRUE(on(panel->imgHelpBalloons));
    EXPECT_TRUE(on(panel->imgOptTileSet[0]));
    EXPECT_EQ(panel->lblTileSet->text(), QStringLiteral("Tiles 20"));
    EXPECT_EQ(panel->shpOptionsTileSet->pos(), QPoint(60 * 7 + 3, 63));
    EXPECT_TRUE(shown(panel->shpOptionsTileSet));
    EXPECT_EQ(panel->shpOptionsBackground->pos(), QPoint(60 * 5 + 3, 123));
    EXPECT_EQ(panel->lblBackDrop->text(), QStringLiteral("Back 30"));
    EXPECT_TRUE(on(panel->imgBackDropGroup0));
    EXPECT_FALSE(on(panel->imgBackDropGroup1));
    EXPECT_EQ(panel->Label1->text(), QStringLiteral("A"));
    EXPECT_FALSE(shown(panel->picWisdomSample));
    // Plain text makes a set name show as written, even if it contains markup characters.
    EXPECT_EQ(panel->lblTileSet->textFormat(), Qt::PlainText);
}

// A running cycle and a random background override the named numbers. The Wisdom game type brings
// up its sample pictures.
TEST_F(OptionsPanelTest, OpeningShowsCycleRandomAndWisdom)
{
    options.GameType = 3;
    options.TileSetCycle = 5;
    options.BackgroundRandom = 1;
    shell.TileSetGroup = 1;
    shell.BackgroundGroup = 1;
    options.TileSet = 3; // not on page B: no frame, no sample
    options.Background = 40;
    // Page B (group 1) holds sets 25 to 48. Set 3 gives cellOnPage 0 there, so the tile-set frame
    // stays hidden.
    panel->openFromMenu();
    EXPECT_EQ(panel->lblTileSet->text(), QStringLiteral("(Cycle)"));
    EXPECT_TRUE(on(panel->imgOptTileSet[1]));
    EXPECT_FALSE(shown(panel->shpOptionsTileSet));
    EXPECT_EQ(panel->lblBackDrop->text(), QStringLiteral("(Random)"));
    EXPECT_TRUE(on(panel->imgOptBackground[2]));
    EXPECT_TRUE(on(panel->imgBackDropGroup0) && on(panel->imgBackDropGroup1));
    EXPECT_TRUE(shown(panel->picWisdomSample));
    EXPECT_TRUE(shown(panel->picSample3));
    EXPECT_EQ(panel->Label1->text(), QStringLiteral("B"));
}

// While a game runs, the game-type radio leaves the pending type unchanged and only shows the
// note. With no game running, it sets the type and plays the OPTION sound.
TEST_F(OptionsPanelTest, GameTypeRadioWhileAGameRunsOnlyShowsTheNote)
{
    open();
    host.running = true;
    QTest::mouseClick(panel->lblGameType[1], Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingGameType, 1);
    EXPECT_EQ(host.calls,
              std::vector<QString>{QStringLiteral("note You must end your current game before changing game types")});

    host.running = false;
    host.calls.clear();
    // Type 3 brings up the Wisdom sample. Going back to type 1 hides both Wisdom pictures again.
    QTest::mouseClick(panel->imgGameType[2], Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingGameType, 3);
    EXPECT_TRUE(shown(panel->picWisdomSample));
    EXPECT_EQ(host.calls, std::vector<QString>{QStringLiteral("sound OPTION")});
    QTest::mouseClick(panel->imgGameType[0], Qt::LeftButton);
    EXPECT_FALSE(shown(panel->picWisdomSample));
    EXPECT_FALSE(shown(panel->picSample3));
}

// Hovering a game-type label brings up its description strip. ResetOptionsPreview clears every
// preview, the strip included.
TEST_F(OptionsPanelTest, DescriptionStripShowsOnHoverAndGoesOnTheReset)
{
    open();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel->lblGameType[1], &move);
    EXPECT_TRUE(shown(panel->imgGameDesc));
    panel->ResetOptionsPreview();
    EXPECT_FALSE(shown(panel->imgGameDesc));
}

// The description strip writes each sentence whole: every line, in the font
// the strip is drawn with (looked up among the fonts of this machine), fits
// the strip inside its rim, and the lines together hold the whole sentence.
TEST(OptionsDescriptionStrip, EverySentenceFitsTheStripInTheLoadedFont)
{
    // The text box has to stay 8 pixels inside the 752-pixel strip and end by y 37.
    const QRectF box = options_art::gameDescriptionTextBox();
    EXPECT_LE(box.right(), 752 - 8);
    EXPECT_LE(box.bottom(), 37);
    for (int index = 0; index < 3; ++index) {
        const options_art::DescriptionLayout layout = options_art::gameDescriptionLayout(index);
        const QFontMetricsF metrics(layout.font);
        ASSERT_FALSE(layout.lines.isEmpty());
        // Line spacing times the line count must fit the box height, and each line's advance must
        // fit its width. Layouts that only fit by clipping fail here.
        EXPECT_LE(metrics.lineSpacing() * layout.lines.size(), box.height()) << index;
        for (const QString& line : layout.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();
        // Joining the lines with single spaces must give back the exact sentence, so the wrap
        // neither drops nor changes words.
        EXPECT_EQ(layout.lines.join(QLatin1Char(' ')), options_art::gameDescriptionText(index));
        EXPECT_GE(layout.font.pixelSize(), 9) << "readable type";
    }
}

// Each click on a check flips the pending value between 1 and 2. The active option keeps its value
// until Accept.
TEST_F(OptionsPanelTest, ChecksToggleThePendingValues)
{
    open();
    QTest::mouseClick(panel->lblOptSoundFX, Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingSoundEffects, 1);
    EXPECT_FALSE(on(panel->imgOptSoundFX));
    // Clicking the label and clicking the picture both reach the same toggle.
    QTest::mouseClick(panel->imgOptSoundFX, Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingSoundEffects, 2);
    EXPECT_EQ(options.SoundEffects, 2) << "the active option waits for Accept";

    // Balloons go on at once through the host even though the active value stays 0. The in-program
    // balloon test shows that Cancel does not undo this.
    QTest::mouseClick(panel->lblHelpBalloons, Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingHelpBalloonsOn, 1);
    EXPECT_TRUE(host.has(QStringLiteral("balloons 1")));
    EXPECT_EQ(options.HelpBalloonsOn, 0);
}

// The music check acts on the player at once. Cancel then asks the player to match the active
// option again.
TEST_F(OptionsPanelTest, MusicCheckFollowsThePlayerAndCancelBringsItBackInLine)
{
    options.MusicOn = 1;
    music.isPlaying = true;
    open();
    // Unchecking stops the playing music and sets the pending value to 0, while the active MusicOn
    // stays 1.
    QTest::mouseClick(panel->lblOptMusic, Qt::LeftButton);
    EXPECT_FALSE(music.isPlaying);
    EXPECT_EQ(panel->pending().PendingMusicOn, 0);
    EXPECT_FALSE(on(panel->imgOptMusic));
    EXPECT_EQ(options.MusicOn, 1);
    cancel();
    EXPECT_TRUE(music.isPlaying) << "Cancel starts the music the panel stopped";
    EXPECT_EQ(music.calls.back(), QStringLiteral("on"));

    // On but silent: the check changes nothing but the sound.
    music.isPlaying = false;
    open();
    QTest::mouseClick(panel->imgOptMusic, Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingMusicOn, 1);
    EXPECT_TRUE(on(panel->imgOptMusic));

    // Skip Track turns the check on.
    options.MusicOn = 0;
    open();
    // The panel's registered listener sets the pending music value to 1 and marks the check,
    // though the active option was 0.
    music.skip();
    EXPECT_EQ(panel->pending().PendingMusicOn, 1);
    EXPECT_TRUE(on(panel->imgOptMusic));
}

// A named pick only changes the pending copy and the previews. Only Accept loads the board's
// sheet.
TEST_F(OptionsPanelTest, TileSetPickOnAPageAndAcceptLoadsThatSheet)
{
    options.TileSetCycle = 3;
    open();
    // Point (130,70) is column 3, row 2 on page A, so cell 15 and set 15. Picking a named set also
    // clears the pending cycle.
    QTest::mouseClick(panel->lblOptionsTileSet, Qt::LeftButton, {}, QPoint(130, 70)); // column 3, row 2
    EXPECT_EQ(panel->pending().PendingTileSet, 15);
    EXPECT_EQ(panel->pending().PendingTileSetCycle, 0);
    EXPECT_TRUE(on(panel->imgOptTileSet[0]));
    EXPECT_EQ(panel->lblTileSet->text(), QStringLiteral("Tiles 15"));
    EXPECT_EQ(panel->shpOptionsTileSet->pos(), QPoint(123, 63));
    EXPECT_TRUE(shown(panel->shpOptionsTileSet));
    EXPECT_FALSE(shown(panel->shpOptionsBackground));
    EXPECT_TRUE(shown(panel->picSample2));
    EXPECT_EQ(panel->editState().BackgroundSheetLoaded, 0);
    // The sample shows the whole picked sheet: 12 by 3 cells of 60 pixels, which is 720 by 180.
    EXPECT_EQ(panel->imgTileSetSample->pixmap().size(), QSize(720, 180)) << "the set's 36 faces";
    EXPECT_TRUE(host.calls.empty()) << "the pick is silent and leaves the board's sheet alone";

    // Moving over the sample swaps the previews: it marks the background sheet as loaded and hides
    // the tile sample picture.
    panel->imgTileSetSample_MouseMove();
    EXPECT_EQ(panel->editState().BackgroundSheetLoaded, 1);
    EXPECT_FALSE(shown(panel->picSample2));

    host.running = true;
    // With a game running, Accept hides the note, loads the new sheet, redraws the faces and hides
    // the container, in that order.
    accept();
    EXPECT_EQ(options.TileSet, 15);
    EXPECT_EQ(options.TileSetCycle, 0);
    EXPECT_EQ(host.calls, (std::vector<QString>{QStringLiteral("hide note"), QStringLiteral("sheet \\DATA\\TS0015"),
                                                QStringLiteral("redraw"), QStringLiteral("hide container")}));
    EXPECT_FALSE(shown(panel.get()));
    EXPECT_FALSE(panel->hasPicture());
}

// Choosing Cycle or Random drops the other option. Each choice plays the OPTION sound.
TEST_F(OptionsPanelTest, TileSetOptionsCycleAndRandom)
{
    open();
    QTest::mouseClick(panel->lblOptTileSet[1], Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingTileSetCycle, 1);
    EXPECT_EQ(panel->lblTileSet->text(), QStringLiteral("(Cycle)"));
    EXPECT_FALSE(shown(panel->shpOptionsTileSet));
    // Random clears the pending cycle, and the marks show only the Random option as chosen.
    QTest::mouseClick(panel->imgOptTileSet[2], Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingTileSetCycle, 0);
    EXPECT_EQ(panel->pending().PendingTileSetRandom, 1);
    EXPECT_EQ(panel->lblTileSet->text(), QStringLiteral("(Random)"));
    EXPECT_TRUE(on(panel->imgOptTileSet[2]) && !on(panel->imgOptTileSet[1]));
    EXPECT_EQ(host.count(QStringLiteral("sound OPTION")), 2);

    // A random set pending: Accept loads no sheet and redraws no tile.
    host.running = true;
    // With Random pending, Accept neither loads a named sheet nor redraws the tiles.
    host.calls.clear();
    accept();
    EXPECT_FALSE(host.has(QStringLiteral("sheet")));
    EXPECT_FALSE(host.has(QStringLiteral("redraw")));
    EXPECT_EQ(options.TileSetRandom, 1);

    // A running cycle stays where it stands unless "(Cycle)" is chosen again.
    options.TileSetRandom = 0;
    // A cycle value above 1 survives an open and Accept. Picking Cycle again restarts it at 1.
    options.TileSetCycle = 9;
    open();
    accept();
    EXPECT_EQ(options.TileSetCycle, 9);
    open();
    QTest::mouseClick(panel->imgOptTileSet[1], Qt::LeftButton);
    accept();
    EXPECT_EQ(options.TileSetCycle, 1);
}

// The arrows change the tile-set page straight away. Each page change also picks the first set on
// the new page as pending.
TEST_F(OptionsPanelTest, PageArrowsWrapAndPickTheFirstSetOfThePage)
{
    open();
    // Going left from page A wraps to page C, group 2 at position 3. The first set there is 2*24+1
    // = 49.
    QTest::mouseClick(panel->lblTS_PageL, Qt::LeftButton);
    EXPECT_EQ(shell.TileSetGroup, 2);
    EXPECT_EQ(shell.TileSetGroupPos, 3);
    EXPECT_EQ(panel->Label1->text(), QStringLiteral("C"));
    EXPECT_EQ(panel->pending().PendingTileSet, 49);
    EXPECT_EQ(host.count(QStringLiteral("sound OPTION")), 1);
    // Going right from C wraps to A with set 1, and one more step reaches B with set 25.
    QTest::mouseClick(panel->lblTS_PageR, Qt::LeftButton);
    EXPECT_EQ(shell.TileSetGroup, 0);
    EXPECT_EQ(panel->pending().PendingTileSet, 1);
    QTest::mouseClick(panel->lblTS_PageR, Qt::LeftButton);
    EXPECT_EQ(shell.TileSetGroup, 1);
    EXPECT_EQ(panel->pending().PendingTileSet, 25);
    EXPECT_EQ(panel->lblTileSet->text(), QStringLiteral("Tiles 25"));

    // Cancel puts the page back, with the arrows' position.
    cancel();
    // Cancel copies the page and arrow position saved at opening back into the shell. The pending
    // set returns to the active set 1.
    EXPECT_EQ(shell.TileSetGroup, 0);
    EXPECT_EQ(shell.TileSetGroupPos, 1);
    EXPECT_EQ(options.TileSet, 1);
    EXPECT_EQ(panel->pending().PendingTileSet, 1);
    EXPECT_FALSE(host.has(QStringLiteral("sheet"))) << "the board kept its sheet all along";
    EXPECT_TRUE(host.has(QStringLiteral("unhighlight")));
}

// In this mode the sample surface acts as the background chooser. Background pages hold 36 cells,
// and numbers above BackgroundCount are ignored.
TEST_F(OptionsPanelTest, BackgroundPickPagesAndOptions)
{
    shell.BackgroundCount = 40;
    open();
    // Point (70,121) is column 2 and row 3 of a background page, since y 121 is past 120. On page
    // 0 that gives background 26.
    QTest::mouseClick(panel->imgTileSetSample, Qt::LeftButton, {}, QPoint(70, 121)); // column 2, row 3
    EXPECT_EQ(panel->pending().PendingBackground, 26);
    EXPECT_EQ(panel->shpOptionsBackground->pos(), QPoint(63, 123));
    EXPECT_TRUE(shown(panel->picBackSample));
    EXPECT_TRUE(shown(panel->picSample1));
    EXPECT_EQ(panel->lblBackDrop->text(), QStringLiteral("Back 26"));
    EXPECT_TRUE(host.calls.empty()) << "the pick is silent";

    // Clicking the page that is already shown changes nothing and plays no sound.
    QTest::mouseClick(panel->imgBackDropGroup0, Qt::LeftButton);
    EXPECT_TRUE(host.calls.empty()) << "the page already shown: nothing at all";
    // Switching to page 1 picks its first background, 36+1 = 37.
    QTest::mouseClick(panel->lblOptBackGroup, Qt::LeftButton);
    EXPECT_EQ(shell.BackgroundGroup, 1);
    EXPECT_EQ(panel->pending().PendingBackground, 37);
    EXPECT_EQ(host.calls, std::vector<QString>{QStringLiteral("sound OPTION")});
    EXPECT_TRUE(on(panel->imgBackDropGroup1) && !on(panel->imgBackDropGroup0));

    // A pick that works out to a number above BackgroundCount leaves the pending background as it
    // was.
    QTest::mouseClick(panel->imgTileSetSample, Qt::LeftButton, {}, QPoint(300, 10)); // 41 > BackgroundCount
    EXPECT_EQ(panel->pending().PendingBackground, 37);

    // A cycling background lights both page marks. The next preview reset hides the frame and the
    // sample.
    QTest::mouseClick(panel->imgOptBackground[1], Qt::LeftButton);
    EXPECT_EQ(panel->pending().PendingBackgroundCycle, 1);
    EXPECT_EQ(panel->lblBackDrop->text(), QStringLiteral("(Cycle)"));
    EXPECT_TRUE(on(panel->imgBackDropGroup0) && on(panel->imgBackDropGroup1));
    panel->ResetOptionsPreview();
    EXPECT_FALSE(shown(panel->shpOptionsBackground)) << "no frame while the background cycles";
    EXPECT_FALSE(shown(panel->picBackSample));

    host.calls.clear();
    // Accept loads the pending named background and stores the cycle flag. The background page is
    // left as it was.
    accept();
    EXPECT_TRUE(host.has(QStringLiteral("background \\DATA\\BD0037")));
    EXPECT_EQ(options.Background, 37);
    EXPECT_EQ(options.BackgroundCycle, 1);
    EXPECT_EQ(shell.BackgroundGroup, 1) << "Accept keeps the page";

    // The same background again: no reload.
    open();
    // Accept reloads the background only when the number changed, so an unchanged Accept makes no
    // background call.
    accept();
    EXPECT_FALSE(host.has(QStringLiteral("background")));
}

// Wisdom play shows the letter sheet, so Accept never loads the picked set's sheet. The letter
// sheet comes last, after the game panel, the buttons and hiding the container.
TEST_F(OptionsPanelTest, AcceptWithWisdomLoadsTheLetterSheetLastAndNeverTheNamedOne)
{
    open();
    // Point (250,10) is column 5, row 1: set 5. It is stored in the options even though its sheet
    // is not loaded.
    QTest::mouseClick(panel->lblOptionsTileSet, Qt::LeftButton, {}, QPoint(250, 10));
    QTest::mouseClick(panel->imgGameType[2], Qt::LeftButton);
    host.calls.clear();
    accept();
    EXPECT_EQ(options.GameType, 3);
    EXPECT_EQ(options.TileSet, 5);
    EXPECT_EQ(host.calls, (std::vector<QString>{QStringLiteral("hide note"), QStringLiteral("game panel"),
                                                QStringLiteral("buttons"), QStringLiteral("hide container"),
                                                QStringLiteral("sheet \\DATA\\TS0000")}));
}

// Opening paused the timers. With type 2 and a game running, both Cancel and Accept turn them back
// on without showing the game panel again.
TEST_F(OptionsPanelTest, AcceptDuringAnAgilityGameResumesItsTimersAndCancelDropsThePendingCopy)
{
    options.GameType = 2;
    open();
    host.running = true;
    QTest::mouseClick(panel->lblOptSoundFX, Qt::LeftButton);
    cancel();
    // Cancel drops the toggled sound value, so the active value stays 2.
    EXPECT_EQ(options.SoundEffects, 2);
    EXPECT_TRUE(host.has(QStringLiteral("timers 1")));
    EXPECT_FALSE(host.has(QStringLiteral("game panel")));

    open();
    accept();
    EXPECT_TRUE(host.has(QStringLiteral("timers 1")));
    EXPECT_FALSE(host.has(QStringLiteral("game panel"))) << "a running game keeps its panel";
}

// --- The panel in the whole program.

class OptionsInTheProgram : public quilmar::test::ProgramOnGeneratedData
{
  protected:
    // Writes a settings file with music off and sound effects at 1, then starts the program, so
    // that no sound plays during the run.
    void SetUp() override
    {
        ProgramOnGeneratedData::SetUp();
        if (setUpStopped())
            return;
        SettingsRecord quiet; // no music, no sound in tests
        quiet.MusicOn = 0;
        quiet.SoundEffects = 1;
        ASSERT_TRUE(SaveSettings(ProgramFolder(root.path()), quiet));
        program = startProgram();
    }

    // Reaches the panel the way a player does, through the menu button and then the options item,
    // and returns the panel the program owns.
    OptionsPanel& openOptions()
    {
        FrmMain& window = *program->mainWindow();
        QTest::mouseClick(window.imgButMenu, Qt::LeftButton);
        QTest::mouseClick(program->shellControls()->imgMenuOptions, Qt::LeftButton);
        return *program->optionsPanel();
    }

    std::unique_ptr<GameProgram> program;
};

// Cancel leaves the game type and hides the panel together with its container. Accept applies type
// 2 and shows its tool panel.
TEST_F(OptionsInTheProgram, MenuOpensThePanelAndAcceptChangesTheGameType)
{
    FrmMain& window = *program->mainWindow();
    OptionsPanel& panel = openOptions();
    EXPECT_FALSE(panel.isHidden());
    EXPECT_FALSE(program->shellControls()->picContainer->isHidden());
    EXPECT_TRUE(panel.hasPicture());
    ASSERT_EQ(window.options().GameType, 1);

    QTest::mouseClick(panel.lblGameType[1], Qt::LeftButton);
    QTest::mouseClick(panel.imgButOptionsCancel, Qt::LeftButton);
    EXPECT_EQ(window.options().GameType, 1) << "Cancel leaves it";
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(program->shellControls()->picContainer->isHidden());

    openOptions();
    QTest::mouseClick(panel.lblGameType[1], Qt::LeftButton);
    QTest::mouseClick(panel.imgButOptionsAccept, Qt::LeftButton);
    EXPECT_EQ(window.options().GameType, 2);
    EXPECT_FALSE(window.picGamePanel[2]->isHidden()) << "the Agility tool panel";
    EXPECT_FALSE(panel.hasPicture());
}

TEST_F(OptionsInTheProgram, TileSetAndBackgroundPickedAndAcceptedReachTheBoard)
{
    FrmMain& window = *program->mainWindow();
    OptionsPanel& panel = openOptions();
    // Page B starts at set 25. Point (200,90) is column 4, row 2, which is cell 16, so set 24+16 =
    // 40.
    QTest::mouseClick(panel.lblTS_PageR, Qt::LeftButton);                            // page B, set 25
    QTest::mouseClick(panel.lblOptionsTileSet, Qt::LeftButton, {}, QPoint(200, 90)); // column 4, row 2: set 40
    // Point (10,70) is column 1, row 2 on background page 0, which is background 13.
    QTest::mouseClick(panel.imgTileSetSample, Qt::LeftButton, {}, QPoint(10, 70));   // background 13
    QTest::mouseClick(panel.imgButOptionsAccept, Qt::LeftButton);
    EXPECT_EQ(window.options().TileSet, 40);
    EXPECT_EQ(window.options().Background, 13);
    // The accepted numbers reach the board controller as file names, and the tile clip is loaded
    // from the new sheet.
    EXPECT_EQ(window.controller().screen().TileSheetFile, QStringLiteral("\\DATA\\TS0040"));
    EXPECT_EQ(window.controller().screen().BackgroundFile, QStringLiteral("\\DATA\\BD0013"));
    EXPECT_FALSE(window.clips().clpTileSet.isNull());
    EXPECT_EQ(window.clips().clpTileSet.rows(), 9);

    // The exit label with the panel open puts the saved pages back before saving.
    openOptions();
    // Closing the game while the panel shows page C should first restore page B, which was saved
    // when the panel opened. The settings file then records group 1 next to set 40.
    QTest::mouseClick(panel.lblTS_PageR, Qt::LeftButton); // page C
    program->shellControls()->lblCloseGame_Click();
    QFile file(root.filePath(QStringLiteral("Settings.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SettingsRecord saved = decodeSettings(file.readAll());
    EXPECT_EQ(saved.TileSet, 40);
    EXPECT_EQ(saved.TileSetGroup, 1);
}

// The balloons check sets tooltips across the shell at once. Cancel resets the option but leaves
// the tooltips in place.
TEST_F(OptionsInTheProgram, HelpBalloonsCheckSetsTheToolTipsAtOnceAndCancelKeepsThem)
{
    OptionsPanel& panel = openOptions();
    QLabel* closeLabel = program->shellControls()->lblCloseGame;
    ASSERT_TRUE(closeLabel->toolTip().isEmpty());
    QTest::mouseClick(panel.lblHelpBalloons, Qt::LeftButton);
    EXPECT_EQ(closeLabel->toolTip(), QStringLiteral(" Exit to Windows "));
    EXPECT_EQ(panel.lblHelpBalloons->toolTip(), QStringLiteral(" These are Help Balloons "));
    QTest::mouseClick(panel.imgButOptionsCancel, Qt::LeftButton);
    EXPECT_EQ(program->mainWindow()->options().HelpBalloonsOn, 0);
    EXPECT_FALSE(closeLabel->toolTip().isEmpty()) << "the balloons stay as toggled for the run";
}

// During a game, a new tile set redraws every visible tile from the new sheet and keeps the
// current selection highlighted.
TEST_F(OptionsInTheProgram, DuringAGameTheGameTypeStaysAndANewSetRedrawsTheTilesWithTheSelectionKept)
{
    FrmMain& window = *program->mainWindow();
    QTest::mouseClick(window.imgbutStart, Qt::LeftButton);
    ASSERT_EQ(window.game().GameInProgress, 1);
    BoardModel& board = window.board();
    int selected = 0;
    // Looks for the first visible tile whose parsed tag sits on a free grid spot, so the
    // mouse-down below actually selects it.
    for (int i = 1; i <= BoardModel::TileCount && !selected; ++i) {
        const auto tag = TileTag::parse(board.imgTile[i].Tag);
        if (board.imgTile[i].Visible && tag && board.Grid.isFree(tag->column, tag->row, tag->layer))
            selected = i;
    }
    ASSERT_GT(selected, 0);
    window.imgTile_MouseDown(selected);
    ASSERT_EQ(window.game().SelectedTile, selected);

    OptionsPanel& panel = openOptions();
    // A game is running, so the game-type radio only shows the note and the pending type stays 1.
    QTest::mouseClick(panel.lblGameType[2], Qt::LeftButton);
    EXPECT_EQ(panel.pending().PendingGameType, 1) << "no change of game type during a game";
    QTest::mouseClick(panel.lblOptionsTileSet, Qt::LeftButton, {}, QPoint(70, 10)); // set 2
    QTest::mouseClick(panel.imgButOptionsAccept, Qt::LeftButton);
    EXPECT_EQ(window.options().GameType, 1);
    EXPECT_EQ(window.controller().screen().TileSheetFile, QStringLiteral("\\DATA\\TS0002"));
    for (int i = 1; i <= BoardModel::TileCount; ++i) {
        const Tile& tile = board.imgTile[i];
        if (!tile.Visible)
            continue;
        // The test expects each tile's cell to be its face minus one, with 72 added for the
        // selected tile. Its picture must match that cell of the reloaded clip.
        const int cell = tile.face() - 1 + (i == selected ? 72 : 0);
        EXPECT_EQ(tile.PictureCell, cell) << "tile " << i;
        EXPECT_EQ(window.imgTile[i]->pixmap().toImage(), window.clips().clpTileSet.cell(cell).toImage())
            << "tile " << i << " shows the new sheet";
    }
}
