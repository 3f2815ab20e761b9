// Flows of the tools, the Wisdom words and the end-of-game panels through the
// real main window, offscreen: button presses, tmrPause ticked by hand, a
// name typed into the box, and the record files written by the real records.
#include "board_test_rig.h"

#include "common/tile_looks.h"
#include "game/board/board_rules.h"
#include "game/records/record_files.h"
#include "game/shell/frm_main.h"
#include "game/shell/game_ports.h"
#include "tests/support/contrast.h"
#include "tests/support/file_bytes.h"
#include "tests/support/window_pointer.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace
{

using test::fileBytes;

// A text field of a record: Latin-1, right-aligned behind blanks.
QByteArray padded(const char* text, int width)
{
    // rightJustified pads on the left; for example, padded("zoe", 12) gives nine blanks followed
    // by "zoe". Longer text is not cut.
    return QByteArray(text).rightJustified(width, ' ');
}

// Little-endian order puts the low byte first; for example, 7 gives 0x07 then 0x00, and 258 gives
// 0x02 then 0x01.
QByteArray int16le(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(value & 0xff);
    bytes[1] = static_cast<char>((value >> 8) & 0xff);
    return bytes;
}

} // namespace

// This fixture loads real Records from a temporary folder. Tests that call open(true) write the
// record files there through the adapter, and the files can then be read back byte by byte.
class FrmMainTools : public testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(recordsFolder.isValid());
        // The real records are loaded from the still-empty temporary folder before any window
        // exists.
        LoadScores(records, ProgramFolder(recordsFolder.path()), 0);
    }

    // The window over the faked services; with realRecords the board's
    // records go to the record files in a temporary program folder.
    void open(bool realRecords = false)
    {
        const QString data = qEnvironmentVariable("QUILMAR_TEST_DATA");
        // The fake records are the default, and the adapter replaces them only when a test asks
        // for the real files.
        RecordsPort* port = &fakes.records;
        if (realRecords)
            port = &adapter;
        // Unlike the board fixture, these services also carry the fake dictionary, which decides
        // which Wisdom words are accepted.
        frm = std::make_unique<FrmMain>(FrmMainServices{fakes.random, fakes.sound, fakes.pump, Timer::Mode::Manual,
                                                        ProgramFolder(data), *port, fakes.layouts, &fakes.dictionary},
                                        options, layout);
        // Only the background is loaded here. The tile sheet depends on the game type, so start()
        // loads it.
        frm->loadBackground(dataFileName(QStringLiteral("BD"), 1));
        frm->render();
    }

    void start(std::vector<HandTile> tiles, int gameType = Finesse)
    {
        // Tests that do not call open() first get the window over the fake records.
        if (!frm)
            open();
        options.GameType = static_cast<std::int16_t>(gameType);
        // Wisdom draws its tiles from the letter sheet.
        frm->loadTileSheet(dataFileName(QStringLiteral("TS"), gameType == Wisdom ? 0 : 1));
        game().ShowGamePanel();
        fakes.layouts.setTiles(std::move(tiles));
        frm->render();
        QTest::mouseClick(frm->imgbutStart, Qt::LeftButton);
    }

    BoardController& game() { return frm->controller(); }
    GameState& state() { return frm->game(); }
    void press(int tile) { QTest::mousePress(frm->imgTile[tile], Qt::LeftButton); }
    void click(GameButton id) { QTest::mouseClick(frm->button(id), Qt::LeftButton); }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    bool usable(GameButton id)
    {
        return frm->button(id)->isVisibleTo(frm.get()) && !frm->twin(id)->isVisibleTo(frm->twin(id)->parentWidget());
    }
    bool shown(QWidget* w) { return w->isVisibleTo(frm.get()); }
    bool noteShows(int note) { return frm->picNote->pixmap().toImage() == frm->clips().clpNotes.cell(note).toImage(); }
    bool tileShows(int tile, int face, TileLook look)
    {
        return frm->imgTile[tile]->pixmap().toImage() == frm->clips().clpTileSet.cell(tileCell(face, look)).toImage();
    }
    // The counter counts every played file that ends with the named sound, so repeats of the same
    // sound are all counted.
    int sounds(const char* word)
    {
        const QString file = soundFileName(QString::fromLatin1(word));
        return static_cast<int>(std::count_if(fakes.sound.played.begin(), fakes.sound.played.end(),
                                              [&](const QString& p) { return p.endsWith(file); }));
    }
    QString word() { return frm->picGamePanel[3]->lblWord->text(); }
    QString recordFile(const QString& relative) { return ProgramFolder(recordsFolder.path()).path(relative); }

    Fakes fakes;
    Options options;
    LayoutState layout;
    // Members are built in the order they are declared. recordsFolder and records must come before
    // adapter, which is built from both. frm comes last, so it is destroyed first.
    QTemporaryDir recordsFolder;
    Records records;
    RecordsPortAdapter adapter{records, ProgramFolder(recordsFolder.path()), options, layout};
    std::unique_ptr<FrmMain> frm;
};

// --- The end-of-game panels and the record files.

TEST_F(FrmMainTools, AWinWithAPlaceTakesTheNameByEnterAndWritesTheRecords)
{
    open(true);
    start(freeTiles({3, 3}));
    press(1);
    // One random value is queued before the press that ends the game, because the win draws it.
    fakes.random.push(0.0f); // the end bonus of a class-0 layout: 5
    press(2);
    BlackCover* cover = frm->picBlack;
    ASSERT_TRUE(shown(cover->picNewHigh));
    EXPECT_FALSE(shown(cover->picCongrats));
    const QImage photo = loadPicture(ProgramFolder(qEnvironmentVariable("QUILMAR_TEST_DATA")).path("\\PHOT\\PH0001"));
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(cover->imgGameWon->pixmap().toImage(), QPixmap::fromImage(photo).toImage());

    // The won count is saved before the player answers; no history yet.
    QByteArray wonLost = fileBytes(recordFile(WonLostFileName));
    // The won count sits in the first int16 and the lost count in the next. Only one byte in the
    // whole file is not zero: the low byte of the 1.
    ASSERT_EQ(wonLost.size(), WonLostFileSize);
    EXPECT_EQ(wonLost.left(4), int16le(1) + int16le(0));
    EXPECT_EQ(wonLost.count('\0'), WonLostFileSize - 1);
    EXPECT_TRUE(fileBytes(recordFile(HistoryFileName)).trimmed().isEmpty());

    // The high-score file holds the new score before any pending event runs.
    QByteArray scoresAtFirstPump;
    bool pumped = false;
    fakes.pump.during = [&] {
        if (!std::exchange(pumped, true))
            scoresAtFirstPump = fileBytes(recordFile(ScoreFileName(0)));
    };
    cover->txtName->setFocus();
    // The name is typed as " Zoe " and stored as "zoe": the blanks are trimmed and the letters
    // lowered, as the record and PlayerName show.
    QTest::keyClicks(cover->txtName, QStringLiteral(" Zoe "));
    QTest::keyClick(cover->txtName, Qt::Key_Return);
    fakes.pump.during = nullptr;

    ASSERT_EQ(scoresAtFirstPump.size(), ScoresFileSize);
    // The first record is the 12-byte name followed by the score as an int16. The score is 7,
    // which matches a pair's 2 plus the end bonus of 5.
    EXPECT_EQ(scoresAtFirstPump.left(14), padded("zoe", 12) + int16le(7));
    EXPECT_FALSE(shown(cover));
    EXPECT_TRUE(usable(GameButton::Start));
    EXPECT_TRUE(noteShows(4));
    EXPECT_EQ(state().PlayerName, "zoe");

    // History: the list of all games and the list of games with a place.
    const QByteArray history = fileBytes(recordFile(HistoryFileName));
    ASSERT_EQ(history.size(), HistoryFileSize);
    // A history entry is 18 bytes: a 12-byte name, a 2-byte field, then two int16 values.
    const QByteArray entry = padded("zoe", 12) + padded("1", 2) + int16le(1) + int16le(7);
    EXPECT_EQ(history.mid(0, 18), entry);
    // History sections start 42 * 26 = 1092 bytes apart. The entry appears at 0 and at 2184; the
    // section at 1092 stays blank because this game took a place.
    EXPECT_EQ(history.mid(2 * 42 * 26, 18), entry);
    EXPECT_EQ(history.mid(42 * 26, 18), padded("", 14) + int16le(0) + int16le(0))
        << "nothing in the list without a place";
}

TEST_F(FrmMainTools, ALostGameWithoutAPlaceCountsAtOnceAndRecordsItsHistoryAtOk)
{
    open(true);
    // A list full of 500s leaves no place for this game's score.
    records.HighScores[Finesse][1].Score.fill(500);
    start(freeTiles({5, 5, 1, 2}));
    // MixLeft is set to 0, so the stuck board shows the plain no-moves panel and not the Mix
    // offer.
    state().MixLeft = 0;
    press(1);
    press(2);
    BlackCover* cover = frm->picBlack;
    ASSERT_TRUE(shown(cover->picNoMoves));
    const QByteArray wonLost = fileBytes(recordFile(WonLostFileName));
    ASSERT_EQ(wonLost.size(), WonLostFileSize);
    // The loss is written the moment the panel opens, before any OK: 0 won, 1 lost.
    EXPECT_EQ(wonLost.left(4), int16le(0) + int16le(1));

    click(cover->imgNoMovesOK);
    EXPECT_FALSE(shown(cover));
    EXPECT_TRUE(noteShows(3));
    EXPECT_TRUE(usable(GameButton::End));
    EXPECT_FALSE(usable(GameButton::Menu));
    const QByteArray history = fileBytes(recordFile(HistoryFileName));
    ASSERT_EQ(history.size(), HistoryFileSize);
    // A game without a place is recorded with "-" in both text fields, at 0 and in the section at
    // 1092.
    const QByteArray entry = padded("-", 12) + padded("-", 2) + int16le(1) + int16le(2);
    EXPECT_EQ(history.mid(0, 18), entry);
    EXPECT_EQ(history.mid(42 * 26, 18), entry);
    // After OK the lost tiles stay on the board until End is pressed.
    EXPECT_TRUE(shown(frm->imgTile[3])) << "the lost board stays until End";
    click(frm->imgbutEnd);
    EXPECT_FALSE(shown(frm->imgTile[3]));
}

TEST_F(FrmMainTools, TheNameEntryRefusesABlankNameAndTakesOk)
{
    start(freeTiles({3, 3}));
    press(1);
    press(2);
    BlackCover* cover = frm->picBlack;
    ASSERT_TRUE(shown(cover->picNewHigh));
    // An empty box shows the disabled OK twin, and clicking that twin must leave the panel open.
    EXPECT_TRUE(shown(cover->imgNewHighOKDIS)) << "the empty box greys OK";
    click(cover->imgNewHighOKDIS);
    EXPECT_TRUE(shown(cover->picNewHigh));

    // Blanks alone enable OK, yet both Return and OK refuse them, and no history is written.
    QTest::keyClicks(cover->txtName, QStringLiteral("   "));
    EXPECT_FALSE(shown(cover->imgNewHighOKDIS)) << "blanks count as text";
    QTest::keyClick(cover->txtName, Qt::Key_Return);
    click(cover->imgNewHighOK);
    EXPECT_TRUE(shown(cover->picNewHigh));
    EXPECT_TRUE(fakes.records.history.empty());

    cover->txtName->clear();
    // Sixteen letters are typed, but the box keeps the first twelve, and they are stored in lower
    // case.
    QTest::keyClicks(cover->txtName, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(cover->txtName->text(), "ABCDEFGHIJKL") << "the box holds twelve characters";
    click(cover->imgNewHighOK);
    EXPECT_FALSE(shown(cover));
    EXPECT_EQ(fakes.records.highScoreName(Finesse, 1, 1), "abcdefghijkl");
    ASSERT_EQ(fakes.records.history.size(), 1u);
    EXPECT_EQ(fakes.records.history[0].kind, 3);
}

TEST_F(FrmMainTools, AWinWithoutAPlaceCongratulatesAndOkEndsTheGame)
{
    fakes.records.setHighScores(Finesse, 1, std::vector<int>(10, 999));
    start(freeTiles({3, 3}));
    press(1);
    press(2);
    BlackCover* cover = frm->picBlack;
    EXPECT_TRUE(shown(cover->picCongrats));
    EXPECT_FALSE(shown(cover->picNewHigh));
    EXPECT_FALSE(cover->imgGameWon->pixmap().isNull());
    ASSERT_EQ(fakes.records.history.size(), 1u);
    click(cover->imgCongratsOK);
    EXPECT_FALSE(shown(cover));
    EXPECT_TRUE(usable(GameButton::Start));
}

TEST_F(FrmMainTools, ALostBoardOffersMixAndTheMixGoesOn)
{
    // Tile 3 (a 1) lies under tile 4 (a 2); tile 5 (a 1) is free: no pair.
    start({{5, 2, 2, 1}, {5, 6, 2, 1}, {1, 20, 2, 1}, {2, 20, 2, 2}, {1, 30, 2, 1}});
    press(1);
    press(2);
    ASSERT_TRUE(shown(frm->picBlack->picNoMovesMix));
    click(frm->picBlack->imgNoMovesMixOK);
    ASSERT_TRUE(usable(GameButton::MixFinesse));
    // Exchanges 3-4, 4-5, 5-4: the top tile ends as a 1 beside the free 1.
    for (float r : {0.5f, 0.9f, 0.5f})
        fakes.random.push(r);
    click(GameButton::MixFinesse);
    EXPECT_EQ(frm->board().imgTile[4].face(), 1);
    // Each Mix spends one use. The same count of 1 is seen in
    // MixOnTwoTilesSpendsAUseAndEndsWhereItStarted.
    EXPECT_EQ(state().MixLeft, 1);
    EXPECT_EQ(sounds("MIX"), 1);
    // The mix leaves a free pair, so no cover appears again.
    EXPECT_FALSE(shown(frm->picBlack)) << "the mixed faces hold a pair";
    for (int i = 3; i <= 5; ++i)
        EXPECT_TRUE(tileShows(i, frm->board().imgTile[i].face(), TileLook::Normal));
}

// --- The tools.

TEST_F(FrmMainTools, UndoWithNothingToUndoShowsItsNoteThenPutsAPairBack)
{
    start(freeTiles({1, 1, 2, 2}));
    // Undo with no move taken shows its note and keeps both uses.
    click(GameButton::Undo);
    EXPECT_TRUE(noteShows(2));
    EXPECT_EQ(state().UndoLeft, 2);
    press(3);
    press(4);
    click(GameButton::Undo);
    EXPECT_TRUE(shown(frm->imgTile[3]));
    EXPECT_TRUE(tileShows(3, 2, TileLook::Normal));
    EXPECT_EQ(state().UndoLeft, 1);
    // After one Undo is spent, one of the Finesse panel's lights goes out.
    EXPECT_FALSE(frm->picGamePanel[1]->lights()[3]->isVisibleTo(frm->picGamePanel[1]));
}

TEST_F(FrmMainTools, MixOnTwoTilesSpendsAUseAndEndsWhereItStarted)
{
    // Once the 3s leave, the only tiles left are a 1 and a 2. Mixing two different faces brings
    // the same pair back, so the Mix offer returns.
    start(freeTiles({1, 2, 3, 3}));
    press(3);
    press(4);
    ASSERT_TRUE(shown(frm->picBlack->picNoMovesMix));
    click(frm->picBlack->imgNoMovesMixOK);
    click(GameButton::MixFinesse);
    EXPECT_TRUE(tileShows(1, 1, TileLook::Normal));
    EXPECT_TRUE(tileShows(2, 2, TileLook::Normal));
    EXPECT_EQ(state().MixLeft, 1);
    EXPECT_TRUE(shown(frm->picBlack->picNoMovesMix));
}

TEST_F(FrmMainTools, PairAndPeekArmedAndUsed)
{
    start(freeTiles({1, 2, 1, 2, 3, 3}));
    // While Pair is armed, Peek and End are blocked until a tile is pressed.
    click(GameButton::Pair);
    EXPECT_TRUE(noteShows(5));
    EXPECT_FALSE(usable(GameButton::Peek));
    EXPECT_FALSE(usable(GameButton::End));
    // Pressing tile 2 highlights it together with tile 4, the other tile of face 2.
    press(2);
    EXPECT_TRUE(tileShows(2, 2, TileLook::Selected));
    EXPECT_TRUE(tileShows(4, 2, TileLook::Selected));
    EXPECT_TRUE(usable(GameButton::Peek));

    click(GameButton::Peek);
    EXPECT_TRUE(tileShows(4, 2, TileLook::Normal)) << "arming Peek takes the highlight away";
    press(5);
    GamePanel* panel = frm->picGamePanel[1];
    EXPECT_TRUE(shown(panel->picPeek));
    // The peek shows face 3, the face of tile 5, in its own picture.
    EXPECT_EQ(panel->imgPeekTile->pixmap().toImage(),
              frm->clips().clpTileSet.cell(tileCell(3, TileLook::Normal)).toImage());
    EXPECT_EQ(state().PeekLeft, 1);
    click(panel->imgPeekTile);
    EXPECT_FALSE(shown(panel->picPeek));
}

TEST_F(FrmMainTools, PauseTickedTenTimes)
{
    start(freeTiles({1, 1, 2, 2}), Agility);
    // The pause timer runs at one tick per second, but the test drives it by hand.
    EXPECT_EQ(frm->tmrPause->interval(), 1000);
    click(GameButton::Pause);
    EXPECT_EQ(sounds("PAUSE"), 1);
    EXPECT_TRUE(frm->tmrPause->isEnabled());
    EXPECT_FALSE(frm->tmrAgility->isEnabled());
    QLabel* bar = frm->picGamePanel[2]->imgPauseBar;
    EXPECT_TRUE(shown(bar));
    frm->tmrAgility->tick(); // a stopped countdown does not move
    // Nine ticks each play TIC and lower the bar; the tenth tick ends the pause.
    for (int tick = 1; tick <= 9; ++tick)
        frm->tmrPause->tick();
    EXPECT_EQ(bar->y(), 45);
    EXPECT_EQ(sounds("TIC"), 9);
    EXPECT_EQ(sounds("UNPAUSE"), 0);
    frm->tmrPause->tick();
    EXPECT_EQ(sounds("UNPAUSE"), 1);
    EXPECT_FALSE(frm->tmrPause->isEnabled());
    EXPECT_TRUE(frm->tmrAgility->isEnabled());
    EXPECT_FALSE(shown(bar));
    // No countdown tick counted during the pause, so the countdown still holds its starting value.
    EXPECT_EQ(state().AgilityCountdown, AgilityStart);
    // Once disabled, the pause timer ignores ticks: no TIC is added.
    frm->tmrPause->tick(); // disabled: nothing
    EXPECT_EQ(sounds("TIC"), 9);
}

TEST_F(FrmMainTools, PushTurnsLettersOnTheLetterSheet)
{
    start(freeTiles({26, 27, 31, 35, 36, 5}), Wisdom);
    // Each pair lists a face and what Push turns it into. Only the first two are used, because
    // Push has two uses.
    const std::array<std::pair<int, int>, 5> pushes = {{{26, 1}, {27, 2}, {31, 22}, {35, 20}, {36, 21}}};
    for (int k = 0; k < 2; ++k) {
        click(GameButton::Push);
        press(k + 1);
        EXPECT_TRUE(tileShows(k + 1, pushes[k].second, TileLook::Normal)) << pushes[k].first;
    }
    EXPECT_FALSE(usable(GameButton::Push)) << "both uses spent";
    EXPECT_FALSE(frm->picGamePanel[3]->lights()[2]->isVisibleTo(frm->picGamePanel[3]));
    // Pressing tiles while Push is armed turns them but spells nothing.
    EXPECT_EQ(word(), "");
}

// --- Wisdom words.

TEST_F(FrmMainTools, WordsOfThreeAndTwelveLettersScoreAndLeave)
{
    fakes.dictionary.words = {QStringLiteral("CAT"), QStringLiteral("ABCDEFGHIJKL")};
    std::vector<int> faces = facesOf("CATABCDEFGHIJKL");
    // Three spare tiles stay on the board after both words leave, so the game goes on.
    faces.insert(faces.end(), {26, 26, 26});
    start(freeTiles(faces), Wisdom);
    for (int i = 1; i <= 3; ++i)
        press(i);
    EXPECT_TRUE(tileShows(1, 3, TileLook::Selected));
    EXPECT_EQ(word(), "CAT");
    click(GameButton::AcceptWord);
    EXPECT_EQ(word(), "");
    EXPECT_FALSE(shown(frm->imgTile[1]));
    // The first word's bonus, shown as " 2" with a leading blank, makes the score 2. The
    // twelve-letter word adds " 15", which gives 17.
    EXPECT_EQ(frm->lblScore->text(), "2");
    EXPECT_TRUE(noteShows(11));
    EXPECT_EQ(frm->picNote->lblBonus->text(), " 2");

    for (int i = 4; i <= 15; ++i)
        press(i);
    EXPECT_EQ(word(), "ABCDEFGHIJKL");
    click(GameButton::AcceptWord);
    EXPECT_EQ(frm->lblScore->text(), "17");
    EXPECT_EQ(frm->picNote->lblBonus->text(), " 15");
    // Written in the note's own bold face, and whole within its place.
    const QLabel* bonus = frm->picNote->lblBonus->front();
    EXPECT_TRUE(QFontInfo(bonus->font()).bold());
    EXPECT_EQ(QFontInfo(bonus->font()).family(), QStringLiteral("DejaVu Sans"));
    // The bonus text must fit inside its label's width in the note's font, with nothing cut off.
    EXPECT_LE(QFontMetrics(bonus->font()).horizontalAdvance(bonus->text()), bonus->width());
    EXPECT_EQ(state().GameInProgress, 1);
    EXPECT_TRUE(usable(GameButton::AcceptWord));
}

TEST_F(FrmMainTools, ARefusedWordShowsRedAndUndoWisdomClearsIt)
{
    start(freeTiles(facesOf("XQZA")), Wisdom);
    for (int i = 1; i <= 3; ++i)
        press(i);
    // UndoWisdom drops only the last letter; pressing tile 3 again restores "XQZ".
    click(GameButton::UndoWisdom);
    EXPECT_EQ(word(), "XQ");
    press(3);
    click(GameButton::AcceptWord);
    QLabel* label = frm->picGamePanel[3]->lblWord;
    EXPECT_EQ(word(), "XQZ");
    // A refused word stays in the box, drawn in red, and the tiles go back to their normal look.
    EXPECT_TRUE(label->styleSheet().contains("255,0,0"));
    EXPECT_TRUE(noteShows(10));
    EXPECT_TRUE(tileShows(1, 24, TileLook::Normal));
    // Clicking the note clears the refused word and the red style.
    click(frm->picNote);
    EXPECT_EQ(word(), "");
    EXPECT_FALSE(label->styleSheet().contains("255,0,0"));
    EXPECT_TRUE(noteShows(11));
}

namespace
{

// The word on the Wisdom panel, as the window shows it: the colour of its
// letters' cores and the mean of the ground around them (the pixels of the
// word's place at least two pixels from any letter).
struct ShownWord {
    QColor letters;
    QColor ground;
};

// The place is shrunk by 3 pixels on each side to leave the label's edge out. A pixel within 2
// pixels of any letter pixel in both x and y is left out of the ground. If every pixel is near a
// letter, ground keeps its default QColor.
ShownWord shownWord(const QImage& window, const QRect& place, const std::function<bool(const QColor&)>& isLetter)
{
    const QRect inside = place.adjusted(3, 3, -3, -3);
    std::vector<QPoint> letters;
    ShownWord shown;
    int strongest = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(window.pixel(x, y));
            if (!isLetter(c))
                continue;
            letters.push_back(QPoint(x, y));
            // The brightest letter pixel by value is taken as the letters' colour, because
            // anti-aliased edges are dimmer than the cores.
            if (c.value() > strongest) {
                strongest = c.value();
                shown.letters = c;
            }
        }
    const auto nearLetter = [&](int x, int y) {
        return std::any_of(letters.begin(), letters.end(),
                           [&](const QPoint& p) { return std::abs(p.x() - x) <= 2 && std::abs(p.y() - y) <= 2; });
    };
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!nearLetter(x, y)) {
                const QColor c(window.pixel(x, y));
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
    if (n > 0)
        shown.ground = QColor(qRound(r / n), qRound(g / n), qRound(b / n));
    return shown;
}

} // namespace

// The word being spelled in silver and a refused word in the game's red each
// read against the ground behind them at 4.5 : 1 or more, on the window's
// pixels; the tiles and Accept Word are pressed through the window.
TEST_F(FrmMainTools, ASpelledAndARefusedWordReadOnTheirGround)
{
    start(freeTiles(facesOf("XQZA")), Wisdom);
    frm->show();
    test::WindowPointer pointer(frm.get());
    for (int i = 1; i <= 3; ++i) {
        // The check confirms that each click reaches the tile itself, not a widget lying over it.
        ASSERT_EQ(pointer.widgetOver(frm->imgTile[i]), frm->imgTile[i]);
        pointer.click(frm->imgTile[i]);
    }
    ASSERT_EQ(word(), "XQZ");
    QLabel* label = frm->picGamePanel[3]->lblWord;
    // The label's place is mapped into window coordinates, because the pixels come from a grab of
    // the whole window.
    const QRect place(label->mapTo(frm.get(), QPoint(0, 0)), label->size());

    // The pointer leaves the window before the grab, so no hover look changes the pixels.
    pointer.leaveWindow();
    const ShownWord spelled = shownWord(frm->grab().toImage(), place, [](const QColor& c) {
        // Bright pixels with nearly equal red, green and blue count as silver letters.
        return c.red() > 150 && std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 16;
    });
    EXPECT_EQ(spelled.letters, QColor(192, 192, 192));
    EXPECT_GE(test::contrast(spelled.letters, spelled.ground), 4.5) << spelled.ground.name().toStdString();

    pointer.click(frm->button(GameButton::AcceptWord));
    ASSERT_TRUE(noteShows(10));
    ASSERT_EQ(word(), "XQZ");
    pointer.leaveWindow();
    const ShownWord refused = shownWord(frm->grab().toImage(), place, [](const QColor& c) {
        // Pixels far redder than they are green or blue count as the red letters.
        return c.red() > 120 && c.red() > 2 * c.green() + 60 && c.red() > 2 * c.blue() + 60;
    });
    EXPECT_EQ(refused.letters, QColor(255, 0, 0)) << "the game's own red";
    EXPECT_GE(test::contrast(refused.letters, refused.ground), 4.5) << refused.ground.name().toStdString();
}

TEST_F(FrmMainTools, AWordThatLeavesOneTileLosesAndHoldsPressesMeanwhile)
{
    fakes.dictionary.words = {QStringLiteral("DOG")};
    start(freeTiles({4, 15, 7, 1}), Wisdom);
    for (int i = 1; i <= 3; ++i)
        press(i);
    // The player keeps pressing while the tiles leave.
    fakes.pump.during = [this] {
        press(4);
        frm->button(GameButton::MixWisdom)->click();
    };
    click(GameButton::AcceptWord);
    fakes.pump.during = nullptr;
    EXPECT_TRUE(shown(frm->picBlack->picNoMoves));
    EXPECT_TRUE(noteShows(3));
    // After the word leaves, a single tile remains, so the game is lost and counted as a loss in
    // the fake records.
    EXPECT_EQ(state().WordTiles[0], 0);
    EXPECT_EQ(word(), "");
    EXPECT_EQ(state().MixLeft, 2);
    EXPECT_EQ(fakes.records.Lost[1], 1);
    EXPECT_FALSE(usable(GameButton::End));
}
