// The six tools and Wisdom word play through the rules alone: Mix, Undo,
// Pair, Peek, Pause and Push, Accept Word and Undo Wisdom, with faked services.
#include "board_test_rig.h"

#include "common/tile_looks.h"
#include "game/board/board_rules.h"
#include "game/board/wisdom_tables.h"

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using namespace quilmar;
using namespace quilmar::testing_rig;

namespace
{
using B = GameButton;

// Collects the faces of the visible images in image order, so a change in order after a Mix can be
// seen.
std::vector<int> facesOnBoard(const Rig& rig)
{
    std::vector<int> faces;
    for (int i = 1; i <= BoardModel::TileCount; ++i)
        if (rig.board.imgTile[i].Visible)
            faces.push_back(rig.board.imgTile[i].face());
    return faces;
}

// Compares every cell in the box that is checked, including the border index -1. The first
// difference ends the comparison with false.
bool sameGrid(const BoardGrid& a, const BoardGrid& b)
{
    for (int x = -1; x <= 40; ++x)
        for (int y = -1; y <= 40; ++y)
            for (int z = 0; z <= 10; ++z)
                if (a.at(x, y, z) != b.at(x, y, z))
                    return false;
    return true;
}

// Takes a tile off the board as a removed pair leaves it.
void takeOff(Rig& rig, int tile)
{
    // The tag is read before the tile is hidden, because the grid cell to clear is found from its
    // column, row and layer. The controller is bypassed, so no score or undo entry is made.
    const TileTag tag = rig.board.imgTile[tile].tag();
    rig.board.imgTile[tile].Visible = false;
    rig.board.Grid.set(tag.column, tag.row, tag.layer, 0);
    --rig.board.TilesLeft;
}

// Matches by the end of the path, so the program folder prefix plays no part in the count.
int soundCount(const Rig& rig, const char* word)
{
    const QString file = soundFileName(QString::fromLatin1(word));
    return static_cast<int>(std::count_if(rig.sound.played.begin(), rig.sound.played.end(),
                                          [&](const QString& path) { return path.endsWith(file); }));
}

// An empty record gives false before last() is called.
bool lastSoundIs(const Rig& rig, const char* word)
{
    return !rig.sound.played.isEmpty() && rig.sound.played.last().endsWith(soundFileName(QString::fromLatin1(word)));
}

// Deals a Wisdom board of the word's letters followed by `extra` faces.
void dealWord(Rig& rig, const char* word, std::vector<int> extra = {})
{
    // The word's letters come first, so spell() can press them as images 1..n. Extra faces, such
    // as 26, keep tiles on the board after the word leaves.
    std::vector<int> faces = facesOf(word);
    faces.insert(faces.end(), extra.begin(), extra.end());
    rig.deal(freeTiles(faces), Wisdom);
}

// Presses images 1..letters in order, which spells the word that dealWord laid out.
void spell(Rig& rig, int letters)
{
    for (int i = 1; i <= letters; ++i)
        rig.c.imgTile_MouseDown(i);
}
} // namespace

// --- Mix.

TEST(Mix, KeepsTheFacesPlacesAndCountsAndDropsTheSelection)
{
    // Six scripted draws feed the exchanges of the Mix.
    Rig rig;
    rig.deal(spacedRow({1, 1, 2, 2, 3, 3}));
    for (float r : {0.5f, 0.9f, 0.1f, 0.7f, 0.3f, 0.0f})
        rig.random.push(r);
    const BoardGrid grid = rig.board.Grid;
    std::vector<int> before = facesOnBoard(rig);
    // Tile 1 is selected first, so the Mix has a selection to drop.
    rig.c.imgTile_MouseDown(1);
    ASSERT_EQ(rig.game.IsTileSelected, 1);

    rig.c.MixTiles();
    std::vector<int> after = facesOnBoard(rig);
    // With these draws, the faces must come out in a different order.
    EXPECT_NE(after, before);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    // Once both lists are sorted they must match, because Mix only moves faces between places.
    EXPECT_EQ(after, before);
    for (int i = 1; i <= 6; ++i) {
        const Tile& tile = rig.board.imgTile[i];
        // The picture of each tile must match its new face, so a face and its picture cannot come
        // apart.
        EXPECT_EQ(tile.PictureCell, tileCell(tile.face(), TileLook::Normal)) << "each picture moves with its face";
        // The tiles keep the places that spacedRow gave them (column 2 + 4 × (i − 1)), so only the
        // faces move.
        EXPECT_EQ(tile.tag().column, 2 + 4 * (i - 1));
    }
    EXPECT_TRUE(sameGrid(rig.board.Grid, grid));
    EXPECT_EQ(rig.board.TilesLeft, 6);
    // The game starts with 2 Mix uses, as the test that does nothing keeps 2, and this Mix spends
    // one.
    EXPECT_EQ(rig.game.MixLeft, 1);
    EXPECT_EQ(rig.game.IsTileSelected, 0);
    EXPECT_EQ(rig.game.VisibleTiles[6], 6);
    EXPECT_FALSE(rig.c.screen().FinesseGreen[1].Visible);
    EXPECT_TRUE(lastSoundIs(rig, "MIX"));
}

TEST(Mix, TwoTilesAreExchangedTwiceAndEndAsTheyStarted)
{
    // Taking off tiles 3 and 4 leaves faces 1 and 2 only, which can never make a pair.
    Rig rig;
    rig.deal(spacedRow({1, 2, 3, 3}));
    takeOff(rig, 3);
    takeOff(rig, 4);
    // A source that always answers the last place: the first tile finds its
    // partner at once, the second never does by drawing and takes the next place.
    rig.random.push(0.99f);
    // One Mix use is spent even though the faces end up where they started.
    rig.c.MixTiles();
    EXPECT_EQ(rig.board.imgTile[1].face(), 1);
    EXPECT_EQ(rig.board.imgTile[2].face(), 2);
    EXPECT_EQ(rig.game.MixLeft, 1);
    // Faces 1 and 2 cannot pair, and with one use left the no-moves check offers a Mix.
    EXPECT_TRUE(rig.c.screen().NoMovesMixVisible) << "the no-moves test ran";
}

TEST(Mix, DoesNothingWithoutAUseOrWithFewerThanTwoTiles)
{
    // After two tiles are taken off, one tile is left.
    Rig rig;
    rig.deal(spacedRow({1, 2, 3}));
    takeOff(rig, 2);
    takeOff(rig, 3);
    // The use is kept and no MIX sound plays.
    rig.c.MixTiles(); // one tile: nothing to exchange, no endless drawing
    EXPECT_EQ(rig.game.MixLeft, 2);
    EXPECT_EQ(soundCount(rig, "MIX"), 0);

    // The image is only made visible again, which is enough to give Mix two tiles to exchange.
    rig.board.imgTile[2].Visible = true;
    rig.game.MixLeft = 0; // two tiles, but no use left
    rig.c.MixTiles();
    EXPECT_EQ(rig.board.imgTile[1].face(), 1);
    EXPECT_EQ(soundCount(rig, "MIX"), 0);
}

TEST(Mix, WithoutAMoveAfterwardsOffersMixOrLosesBeforeItsSound)
{
    // With 2 uses, one is left after this Mix, so another Mix is offered. With 1 use, none is
    // left, so the game is lost and counted under layout 1.
    for (std::int16_t mixLeft : {2, 1}) {
        Rig rig;
        rig.deal(spacedRow({1, 2, 3, 4}), Agility);
        rig.game.MixLeft = mixLeft;
        rig.random.push(0.6f);
        // Four faces that are all different leave no move after any exchange.
        rig.c.MixTiles();
        const ScreenState& s = rig.c.screen();
        EXPECT_TRUE(s.BlackVisible);
        EXPECT_FALSE(s.AgilityTimerOn);
        EXPECT_TRUE(rig.twin(B::End));
        EXPECT_EQ(s.NoMovesMixVisible, mixLeft == 2);
        EXPECT_EQ(s.NoMovesVisible, mixLeft == 1);
        EXPECT_EQ(rig.records.Lost[1], mixLeft == 1 ? 1 : 0);
        EXPECT_EQ(rig.game.GameInProgress, mixLeft == 1 ? 0 : 1);
        // The MIX sound is still the last sound recorded, so nothing played on the losing path
        // comes after it.
        EXPECT_TRUE(lastSoundIs(rig, "MIX"));
    }
}

TEST(Mix, InWisdomEmptiesTheWordAndNeverEndsTheGame)
{
    // The letters C, A, T and Q share no face, and in Wisdom that must not end the game.
    Rig rig;
    dealWord(rig, "CATQ");
    // Two letters are spelled, so the Mix has a word to empty and letter tiles to restore to their
    // normal look.
    spell(rig, 2);
    rig.random.push(0.6f);
    rig.c.MixTiles();
    EXPECT_EQ(rig.game.WordTiles[0], 0);
    EXPECT_EQ(rig.c.screen().WordCaption, "");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(rig.board.imgTile[i].PictureCell, tileCell(rig.board.imgTile[i].face(), TileLook::Normal));
    EXPECT_FALSE(rig.c.screen().BlackVisible);
    EXPECT_EQ(rig.game.GameInProgress, 1);
}

TEST(Mix, RemovesThePairHighlightAndThePeekWindow)
{
    // Arming Pair and pressing tile 3 (face 2) highlights both tiles of face 2: PairTiles[0] is
    // the count.
    Rig rig;
    rig.deal(spacedRow({1, 1, 2, 2, 3, 3}));
    rig.c.imgPair_MouseUp();
    rig.c.imgTile_MouseDown(3);
    ASSERT_EQ(rig.game.PairFace, 2);
    ASSERT_EQ(rig.game.PairTiles[0], 2);
    rig.random.push(0.6f);
    // The Mix clears the Pair face and the tile count, and every picture goes back to its normal
    // look.
    rig.c.MixTiles();
    EXPECT_EQ(rig.game.PairFace, 0);
    EXPECT_EQ(rig.game.PairTiles[0], 0);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(rig.board.imgTile[i].PictureCell, tileCell(rig.board.imgTile[i].face(), TileLook::Normal));
    EXPECT_FALSE(rig.c.screen().PeekVisible);
}

// --- Undo.

TEST(Undo, WithNothingRemovedShowsItsNoteAndKeepsTheUse)
{
    // With no pair removed, Undo shows its note and does not spend a use.
    Rig rig;
    rig.deal(spacedRow({1, 1}));
    rig.c.imgUndo_MouseUp();
    EXPECT_EQ(rig.c.screen().NoteNumber, 2);
    EXPECT_EQ(rig.game.NoteShown, 1);
    EXPECT_EQ(rig.game.UndoLeft, 2);
}

TEST(Undo, PutsTheLastPairBackWithGridAndCountersButKeepsTheScore)
{
    // Two pairs are removed (tiles 1–2, then 3–4), and tile 5 is left selected.
    Rig rig;
    rig.deal(spacedRow({1, 1, 2, 2, 3, 3}));
    const BoardGrid full = rig.board.Grid;
    for (int tile : {1, 2, 3, 4})
        rig.c.imgTile_MouseDown(tile);
    rig.c.imgTile_MouseDown(5); // a selection the Undo drops
    const std::int16_t score = rig.game.Score;

    // Only the last pair, tiles 3 and 4, comes back, and the selection on tile 5 is dropped.
    rig.c.imgUndo_MouseUp();
    EXPECT_TRUE(rig.board.imgTile[3].Visible);
    EXPECT_TRUE(rig.board.imgTile[4].Visible);
    EXPECT_FALSE(rig.board.imgTile[1].Visible);
    EXPECT_EQ(rig.board.imgTile[3].PictureCell, tileCell(2, TileLook::Normal));
    EXPECT_EQ(rig.board.imgTile[5].PictureCell, tileCell(3, TileLook::Normal));
    EXPECT_EQ(rig.game.IsTileSelected, 0);
    EXPECT_EQ(rig.board.TilesLeft, 4);
    EXPECT_EQ(rig.game.UndoDepth, 1);
    EXPECT_EQ(rig.game.UndoLeft, 1);
    // The score is not reduced, but the combo run is cleared.
    EXPECT_EQ(rig.game.Score, score);
    EXPECT_EQ(rig.game.ComboFaces, (std::array<std::int16_t, 5>{}));
    // The pairs of face 2 and face 3 are back, which gives 2 moves.
    EXPECT_EQ(rig.game.MovesAvailable, 2);
    EXPECT_TRUE(lastSoundIs(rig, "UNDO"));

    // The second Undo puts back tiles 1 and 2, so the grid matches the full deal again.
    rig.c.imgUndo_MouseUp();
    EXPECT_TRUE(sameGrid(rig.board.Grid, full));
    EXPECT_EQ(rig.board.TilesLeft, 6);
    EXPECT_EQ(rig.game.UndoLeft, 0);
    EXPECT_TRUE(rig.twin(B::Undo)) << "a used-up Finesse tool is disabled by the update";
    // A third press finds no pair to put back and no use left, so the board stays as it is.
    rig.c.imgUndo_MouseUp();
    EXPECT_EQ(rig.game.UndoDepth, 0);
    EXPECT_EQ(rig.board.TilesLeft, 6);
}

// --- Pair, Peek and Push.

TEST(Pair, ArmedTheNextTileHighlightsItsFaceUntilAnOrdinaryPress)
{
    // Faces 1, 2, 1, 2, 3 and 3 give two tiles of each face on images 1..6.
    Rig rig;
    rig.deal(spacedRow({1, 2, 1, 2, 3, 3}));
    rig.c.imgPair_MouseUp();
    EXPECT_EQ(rig.game.PairFace, PairArmed);
    EXPECT_EQ(rig.c.screen().NoteNumber, 5);
    EXPECT_TRUE(rig.twin(B::End));
    EXPECT_TRUE(rig.twin(B::Peek));
    EXPECT_EQ(rig.game.PairLeft, 2) << "arming spends nothing";

    // Image 2 has face 2. Pressing it spends one use and lists the images of face 2 (2 and 4)
    // after the count.
    rig.c.imgTile_MouseDown(2);
    EXPECT_EQ(rig.game.PairFace, 2);
    EXPECT_EQ(rig.game.PairLeft, 1);
    EXPECT_EQ(rig.game.PairTiles[0], 2);
    EXPECT_EQ(rig.game.PairTiles[1], 2);
    EXPECT_EQ(rig.game.PairTiles[2], 4);
    EXPECT_EQ(rig.board.imgTile[4].PictureCell, tileCell(2, TileLook::Selected));
    // Pair stays usable while a use is left.
    EXPECT_FALSE(rig.twin(B::Pair));

    // Arming Pair again takes the highlight away first.
    rig.c.imgPair_MouseUp();
    EXPECT_EQ(rig.board.imgTile[4].PictureCell, tileCell(2, TileLook::Normal));
    // Image 5 has face 3, and pressing it spends the last use.
    rig.c.imgTile_MouseDown(5);
    EXPECT_EQ(rig.game.PairLeft, 0);
    // An ordinary press clears the Pair face, and image 6 (face 3) loses its highlight.
    rig.c.imgTile_MouseDown(1);
    EXPECT_EQ(rig.game.PairFace, 0);
    EXPECT_EQ(rig.board.imgTile[6].PictureCell, tileCell(3, TileLook::Normal));
    // With no use left, arming is refused and PairFace stays 0.
    rig.c.imgPair_MouseUp();
    EXPECT_EQ(rig.game.PairFace, 0) << "no use left";
}

TEST(Peek, ArmedTheNextTileShowsItsFaceUntilTheWindowIsClicked)
{
    // The note is shown before Peek is pressed, so the test can see that the press keeps it.
    Rig rig;
    rig.deal(spacedRow({7, 7, 9, 9}));
    rig.c.ShowNote(QStringLiteral("a note"));
    rig.c.toolButton_MouseDown(B::Peek);
    EXPECT_TRUE(rig.c.screen().TextNoteVisible) << "the Peek press keeps the text note";
    rig.c.imgPeek_MouseUp();
    EXPECT_EQ(rig.game.PeekArmed, 1);
    // Image 3 has face 9. The press shows that face in the Peek window, spends a use and disarms
    // Peek.
    rig.c.imgTile_MouseDown(3);
    const ScreenState& s = rig.c.screen();
    EXPECT_TRUE(s.PeekVisible);
    EXPECT_EQ(s.PeekTileCell, tileCell(9, TileLook::Normal));
    EXPECT_EQ(s.PeekTileTag, 3);
    EXPECT_EQ(rig.game.PeekLeft, 1);
    EXPECT_EQ(rig.game.PeekArmed, 0);
    // A note is shown again, so the click that closes the Peek window must also close it.
    rig.c.ShowNote(QStringLiteral("a note"));
    rig.c.picPeek_Click();
    EXPECT_FALSE(rig.c.screen().PeekVisible);
    EXPECT_FALSE(rig.c.screen().TextNoteVisible);
}

// As the cases show, face 26 wraps round to 1, and each pushed face must carry the expected letter
// in FaceLetter.
TEST(Push, TurnsATileIntoTheNextLetter)
{
    struct Case {
        int face;
        int pushed;
        char letter;
    };
    for (const Case& k : {Case{26, 1, 'A'}, Case{27, 2, 'B'}, Case{31, 22, 'V'}, Case{35, 20, 'T'}, Case{36, 21, 'U'},
                          Case{1, 2, 'B'}}) {
        Rig rig;
        rig.deal(freeTiles({k.face, 5, 5}), Wisdom);
        // A Pair face is set before Push is armed, so the test can see that Push leaves it alone.
        rig.game.PairFace = 4; // Push leaves a Pair value alone
        rig.c.imgPush_MouseUp();
        EXPECT_EQ(rig.c.screen().NoteNumber, 5);
        EXPECT_TRUE(rig.twin(B::AcceptWord));
        rig.c.imgTile_MouseDown(1);
        EXPECT_EQ(rig.board.imgTile[1].face(), k.pushed) << k.face;
        EXPECT_EQ(FaceLetter[k.pushed], k.letter);
        EXPECT_EQ(rig.board.imgTile[1].PictureCell, tileCell(k.pushed, TileLook::Normal));
        EXPECT_EQ(rig.game.PushLeft, 1);
        EXPECT_EQ(rig.game.PairFace, 4);
        EXPECT_FALSE(rig.twin(B::AcceptWord));
        EXPECT_TRUE(lastSoundIs(rig, "PUSH"));
    }
}

// --- Pause.

TEST(Pause, TenTicksNineTicsOneUnpauseWithTheCountdownFrozen)
{
    // In an Agility game, the press alone plays the PAUSE sound.
    Rig rig;
    rig.deal(spacedRow({1, 1, 2, 2}), Agility);
    rig.c.toolButton_MouseDown(B::Pause);
    EXPECT_TRUE(lastSoundIs(rig, "PAUSE")) << "at the press, before the release decides";
    // The release spends a use, stops the Agility timer and starts the pause timer.
    rig.c.imgPause_MouseUp();
    const ScreenState& s = rig.c.screen();
    EXPECT_EQ(rig.game.PauseLeft, 1);
    EXPECT_FALSE(s.AgilityTimerOn);
    EXPECT_TRUE(s.PauseTimerOn);
    EXPECT_TRUE(s.PauseBarVisible);
    EXPECT_FALSE(rig.twin(B::MixAgility)) << "Mix stays usable";
    // Presses on tiles during the pause select nothing.
    rig.c.imgTile_MouseDown(1);
    EXPECT_EQ(rig.game.IsTileSelected, 0) << "tiles are ignored while the pause runs";

    // Each tick lowers the bar by 5. The tenth tick stops the pause timer, plays UNPAUSE instead
    // of TIC and starts the Agility timer again.
    for (int tick = 1; tick <= 10; ++tick) {
        rig.c.tmrPause_Timer();
        EXPECT_EQ(s.PauseBarTop, 5 * tick);
        EXPECT_EQ(s.PauseTimerOn, tick < 10);
    }
    EXPECT_EQ(soundCount(rig, "TIC"), 9);
    EXPECT_EQ(soundCount(rig, "UNPAUSE"), 1);
    EXPECT_TRUE(lastSoundIs(rig, "UNPAUSE"));
    EXPECT_TRUE(s.AgilityTimerOn);
    EXPECT_FALSE(s.PauseBarVisible);
    // The countdown is still at its start value, so no Agility time ran during the pause.
    EXPECT_EQ(rig.game.AgilityCountdown, AgilityStart);
}

TEST(Pause, TheSecondUseRestartsTheTicksAndDisablesTheButton)
{
    Rig rig;
    rig.deal(spacedRow({1, 1, 2, 2}), Agility);
    // The first use pauses the game, and the test then lets four ticks pass.
    rig.c.imgPause_MouseUp();
    for (int tick = 0; tick < 4; ++tick)
        rig.c.tmrPause_Timer();
    // A second press during the pause starts the 10 ticks again and moves the bar back to top 0.
    // The last use also disables the button.
    rig.c.imgPause_MouseUp();
    EXPECT_EQ(rig.game.PauseCountdown, 10);
    EXPECT_EQ(rig.c.screen().PauseBarTop, 0);
    EXPECT_TRUE(rig.twin(B::Pause));
    // A third press finds no use left.
    rig.c.imgPause_MouseUp();
    EXPECT_EQ(rig.game.PauseLeft, 0);

    // A panel opened during the pause stops it; closing resumes the pause.
    rig.c.SetGameTimers(0);
    EXPECT_FALSE(rig.c.screen().PauseTimerOn);
    rig.c.SetGameTimers(1);
    EXPECT_TRUE(rig.c.screen().PauseTimerOn);
    EXPECT_FALSE(rig.c.screen().AgilityTimerOn);
}

// --- Wisdom words.

TEST(WisdomWord, ScoresByLength)
{
    // length: points; 9 letters and more score alike.
    const std::vector<std::pair<const char*, int>> words = {{"CAT", 2},        {"CATS", 3},         {"CATER", 5},
                                                            {"CATERS", 7},     {"CATERED", 9},      {"CATERING", 12},
                                                            {"CATERINGS", 15}, {"ABCDEFGHIJKL", 15}};
    // Every word gets its own rig. The three Z tiles added after it keep tiles on the board, so
    // accepting the word does not end the game.
    for (const auto& [word, points] : words) {
        Rig rig;
        const int length = static_cast<int>(std::strlen(word));
        rig.dictionary.words = {QString::fromLatin1(word)};
        dealWord(rig, word, {26, 26, 26});
        spell(rig, length);
        EXPECT_EQ(rig.c.screen().WordCaption, word);
        rig.c.imgAcceptWord_MouseUp();
        EXPECT_EQ(rig.game.Score, points) << word;
        EXPECT_EQ(rig.game.WordBonus, points);
        EXPECT_EQ(rig.board.TilesLeft, 3);
        for (int i = 1; i <= length; ++i)
            EXPECT_FALSE(rig.board.imgTile[i].Visible);
        EXPECT_EQ(rig.game.WordTiles[0], 0);
        EXPECT_EQ(rig.c.screen().WordCaption, "");
        EXPECT_EQ(rig.c.screen().NoteNumber, 11);
        // The bonus caption starts with a space before the points.
        EXPECT_EQ(rig.c.screen().BonusCaption, QStringLiteral(" %1").arg(points));
        EXPECT_EQ(rig.c.screen().ScoreCaption, QString::number(points));
        EXPECT_TRUE(lastSoundIs(rig, "PAIR"));
        EXPECT_FALSE(rig.twin(B::AcceptWord));
        // The event pump runs once for each tile that leaves, so a word of n letters gives n
        // calls.
        EXPECT_EQ(rig.pump.calls, length) << "pending events run after each tile";
    }
}

TEST(WisdomWord, ShortWordsAreNotCheckedAndChangeNothing)
{
    Rig rig;
    // Two letters are too short to check, so the word, its tiles and the dictionary are left as
    // they are.
    dealWord(rig, "ATE");
    spell(rig, 2);
    rig.c.imgAcceptWord_MouseUp();
    EXPECT_EQ(rig.c.screen().NoteNumber, 9);
    EXPECT_EQ(rig.game.WordTiles[0], 2);
    EXPECT_EQ(rig.c.screen().WordCaption, "AT");
    EXPECT_TRUE(rig.dictionary.checked.isEmpty());
}

TEST(WisdomWord, ARefusedWordStaysRedUntilUndoClearsItWhole)
{
    Rig rig;
    // X, Q and Z are not in the dictionary, and A is left on the board.
    dealWord(rig, "XQZA");
    spell(rig, 3);
    rig.c.imgAcceptWord_MouseUp();
    const ScreenState& s = rig.c.screen();
    EXPECT_TRUE(s.WordRed);
    EXPECT_EQ(s.WordTag, "NOTACCEPTED");
    EXPECT_EQ(s.WordCaption, "XQZ");
    EXPECT_EQ(s.NoteNumber, 10);
    // The word tiles are let go but the caption stays, and image 1 (face 24) goes back to its
    // normal look.
    EXPECT_EQ(rig.game.WordTiles[0], 0);
    EXPECT_EQ(rig.board.imgTile[1].PictureCell, tileCell(24, TileLook::Normal));
    EXPECT_EQ(rig.board.TilesLeft, 4);

    // The refused word is still on show, so a second Accept gives the same note without asking the
    // dictionary again.
    rig.c.imgAcceptWord_MouseUp(); // refused again, the dictionary is not asked twice
    EXPECT_EQ(s.NoteNumber, 10);
    EXPECT_EQ(rig.dictionary.checked.size(), 1);
    EXPECT_EQ(rig.board.TilesLeft, 4);

    // A bonus is set, so the test can see that clearing the refused word shows the bonus note with
    // these points.
    rig.game.WordBonus = 7;
    rig.c.imgUndoWisdom_MouseUp();
    EXPECT_EQ(s.WordCaption, "");
    EXPECT_FALSE(s.WordRed);
    EXPECT_EQ(s.WordTag, "");
    EXPECT_EQ(s.NoteNumber, 11);
    EXPECT_EQ(s.BonusCaption, " 7");
}

// The note and the word belong to the game in play: a Wisdom game ended
// with a refused word on show leaves nothing that the next game, of any
// type, shows as its own (no "LAST WORD SCORED" with the old points at its
// first press).
TEST(WisdomWord, ARefusedWordEndedWithItsGameLeavesNoNoteToTheNextGame)
{
    // The refused word is left on show when the game ends, and every type of game that follows
    // must start without it.
    for (const int next : {Finesse, Agility, Wisdom}) {
        SCOPED_TRACE(next);
        Rig rig;
        dealWord(rig, "XQZA");
        // These points stand for an earlier word, and the next game must reset them to 0.
        rig.game.WordBonus = 2; // an earlier word's points
        spell(rig, 3);
        rig.c.imgAcceptWord_MouseUp();
        ASSERT_EQ(rig.c.screen().WordTag, "NOTACCEPTED");
        // The game is ended by End and then YES.
        rig.c.imgbutEnd_MouseUp();
        rig.c.imgEndYES_MouseUp();
        ASSERT_EQ(rig.game.GameInProgress, 0);

        rig.deal(next == Wisdom ? freeTiles(facesOf("CATDOG")) : spacedRow({1, 1, 2, 2}), next);
        const ScreenState& s = rig.c.screen();
        EXPECT_EQ(s.WordTag, "");
        EXPECT_FALSE(s.WordRed);
        EXPECT_EQ(rig.game.WordBonus, 0);
        rig.c.imgTile_MouseDown(1);
        // In Wisdom, the first press shows the bonus note with 0 points and starts a new word. In
        // the other types, no word note or bonus is shown.
        if (next == Wisdom) {
            EXPECT_EQ(s.NoteNumber, 11);
            EXPECT_EQ(s.BonusCaption, " 0");
            EXPECT_EQ(s.WordCaption, "C");
        } else {
            EXPECT_NE(s.NoteNumber, 11);
            EXPECT_FALSE(s.BonusVisible);
        }
    }
}

// Only the Accepted answer (-1) accepts a word. Blocked words are refused even when they are
// known. Answer 53 falls back to the built-in common words, and any other answer is refused.
TEST(WisdomWord, OnlyTheAcceptedAnswerAcceptsAndBlockedWordsAreRefused)
{
    struct Case {
        const char* word;
        std::set<QString> known;
        int unknownAnswer;
        std::set<QString> common;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"CAT", {"CAT"}, 0, {}, true},    {"CAT", {}, 0, {}, false},
        {"DAMN", {"DAMN"}, 0, {}, false},                             // known, but blocked
        {"HELL", {"HELL"}, 0, {}, false}, {"DOG", {}, 53, {}, false}, // no word file: not a common word
        {"THE", {}, 53, {"THE"}, true},                               // no word file: a common word
        {"DOG", {}, 1, {"DOG"}, false},                               // an answer that is neither yes nor no
    };
    for (const Case& k : cases) {
        Rig rig;
        rig.dictionary.words = k.known;
        rig.dictionary.unknownAnswer = k.unknownAnswer;
        rig.dictionary.common = k.common;
        dealWord(rig, k.word, {26, 26, 26});
        spell(rig, static_cast<int>(std::strlen(k.word)));
        rig.c.imgAcceptWord_MouseUp();
        EXPECT_EQ(rig.c.screen().WordTag.isEmpty(), k.accepted) << k.word << " " << k.unknownAnswer;
        EXPECT_EQ(rig.c.screen().NoteNumber, k.accepted ? 11 : 10) << k.word;
        // A refused word leaves all its letters on the board, plus the three Z tiles.
        EXPECT_EQ(rig.board.TilesLeft, k.accepted ? 3 : static_cast<int>(std::strlen(k.word)) + 3);
    }
}

TEST(WisdomWord, UndoWisdomTakesBackOneLetterAndNeverGoesBelowNone)
{
    Rig rig;
    // Undo Wisdom removes the last letter, clears its slot and gives tile 2 its normal look again.
    dealWord(rig, "CAT");
    spell(rig, 2);
    rig.c.imgUndoWisdom_MouseUp();
    EXPECT_EQ(rig.c.screen().WordCaption, "C");
    EXPECT_EQ(rig.game.WordTiles[0], 1);
    EXPECT_EQ(rig.game.WordTiles[2], 0);
    EXPECT_EQ(rig.board.imgTile[2].PictureCell, tileCell(1, TileLook::Normal));
    // More presses than there are letters left stop at an empty word.
    for (int press = 0; press < 3; ++press)
        rig.c.imgUndoWisdom_MouseUp();
    EXPECT_EQ(rig.c.screen().WordCaption, "");
    EXPECT_EQ(rig.game.WordTiles[0], 0);
}

TEST(WisdomWord, AWordHoldsAtMostAHundredLetters)
{
    // A pushed-up word label: 100 letters fill the word; further presses add nothing.
    Rig rig;
    // After one letter, the count is forced up to the capacity.
    dealWord(rig, "AB");
    rig.c.imgTile_MouseDown(1);
    rig.game.WordTiles[0] = WordCapacity;
    // The word is full, so this press adds nothing and the caption still reads "A".
    rig.c.imgTile_MouseDown(2);
    EXPECT_EQ(rig.game.WordTiles[0], WordCapacity);
    EXPECT_EQ(rig.c.screen().WordCaption, "A");
}

TEST(WisdomWord, PressesWhileTheTilesLeaveAreHeldOff)
{
    Rig rig;
    rig.dictionary.words = {QStringLiteral("CAT")};
    // DOG stays on the board after CAT is accepted.
    dealWord(rig, "CATDOG");
    spell(rig, 3);
    // Every press the player makes while the tiles leave arrives in the pump.
    rig.pump.during = [&] {
        EXPECT_TRUE(rig.c.inputHeld());
        rig.c.imgTile_MouseDown(4);
        rig.c.imgUndoWisdom_MouseUp();
        rig.c.imgUndoWisdom_MouseUp();
        rig.c.imgAcceptWord_MouseUp();
        rig.c.MixTiles();
        rig.c.imgbutEnd_MouseUp();
    };
    rig.c.imgAcceptWord_MouseUp();
    rig.pump.during = nullptr;
    EXPECT_FALSE(rig.c.inputHeld());
    // CAT has three tiles, so the pump runs three times.
    EXPECT_EQ(rig.pump.calls, 3);
    EXPECT_EQ(rig.game.WordTiles[0], 0) << "no letter was added and forgotten";
    EXPECT_EQ(rig.c.screen().WordCaption, "");
    EXPECT_EQ(rig.board.imgTile[4].PictureCell, tileCell(4, TileLook::Normal));
    EXPECT_EQ(rig.game.MixLeft, 2);
    // CAT scores 2 and leaves D, O and G on the board.
    EXPECT_EQ(rig.game.Score, 2);
    EXPECT_EQ(rig.board.TilesLeft, 3);
    EXPECT_FALSE(rig.c.screen().EndQuestionVisible);
    EXPECT_FALSE(rig.twin(B::AcceptWord)) << "the buttons come back once the word is gone";
    EXPECT_FALSE(rig.twin(B::End));

    // Once input is let through again, a press on image 4 (face 4) starts a new word with D.
    rig.c.imgTile_MouseDown(4);
    EXPECT_EQ(rig.c.screen().WordCaption, "D");
}

TEST(WisdomWord, AWordThatLeavesOneOrTwoTilesLosesTheGame)
{
    // One Z, or a Z and a Y, is left after CAT, and with so few tiles left the game is lost.
    for (std::vector<int> rest : {std::vector<int>{26}, std::vector<int>{26, 25}}) {
        Rig rig;
        rig.dictionary.words = {QStringLiteral("CAT")};
        dealWord(rig, "CAT", rest);
        spell(rig, 3);
        // A Mix pressed while the tiles leave is ignored, so MixLeft stays 2.
        rig.pump.during = [&] { rig.c.MixTiles(); };
        rig.c.imgAcceptWord_MouseUp();
        const ScreenState& s = rig.c.screen();
        EXPECT_EQ(rig.game.GameInProgress, 0);
        EXPECT_TRUE(s.BlackVisible);
        EXPECT_TRUE(s.NoMovesVisible);
        EXPECT_EQ(s.NoteNumber, 3);
        EXPECT_EQ(rig.records.Lost[1], 1);
        EXPECT_EQ(rig.game.MixLeft, 2);
        EXPECT_TRUE(rig.twin(B::End));

        // Game over without a place: the history entry is written at its OK.
        rig.records.setHighScores(Wisdom, 1, std::vector<int>(10, 50));
        rig.c.imgNoMovesOK_MouseUp();
        ASSERT_EQ(rig.records.history.size(), 1u);
        EXPECT_EQ(rig.records.history[0].kind, 2);
        EXPECT_EQ(rig.records.history[0].score, 2);
    }
}

TEST(WisdomWord, AWordThatEmptiesTheBoardWinsWithTheClassBonus)
{
    struct Case {
        int layout;
        float r;
        int bonus;
    };
    // Layout 1 is class 0 (10-20), layout 109 class 9 (55-65).
    for (const Case& k : {Case{1, 0.0f, 10}, Case{1, 0.99f, 20}, Case{109, 0.0f, 55}, Case{109, 0.99f, 65}}) {
        Rig rig;
        rig.layout.LayoutNumber = k.layout;
        // Every stored score is 900, so the winning score gets no place, and the game goes
        // straight to the congratulations.
        rig.records.setHighScores(Wisdom, k.layout, std::vector<int>(10, 900));
        rig.dictionary.words = {QStringLiteral("CAT")};
        dealWord(rig, "CAT");
        spell(rig, 3);
        // The draw r picks the end bonus, and 0.99 gives the high end of the class range.
        rig.random.push(k.r);
        rig.c.imgAcceptWord_MouseUp();
        const ScreenState& s = rig.c.screen();
        EXPECT_EQ(rig.game.Score, 2 + k.bonus);
        EXPECT_EQ(s.BonusCaption, QString::number(k.bonus));
        EXPECT_EQ(s.NoteNumber, 8);
        EXPECT_TRUE(s.CongratsVisible);
        // The photo name pads the layout number to four digits.
        EXPECT_EQ(s.PhotoFile, QStringLiteral("\\PHOT\\PH%1").arg(k.layout, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(rig.records.Won[k.layout], 1);
        ASSERT_EQ(rig.records.history.size(), 1u);
        EXPECT_EQ(rig.records.history[0].kind, 2);
        EXPECT_TRUE(lastSoundIs(rig, "RANK"));
    }
}

TEST(WisdomWord, AWinningWordWithAPlaceAsksForTheName)
{
    Rig rig;
    // With no stored scores set, the winning score takes a place.
    rig.dictionary.words = {QStringLiteral("CAT")};
    rig.game.PlayerName = QStringLiteral("ann");
    dealWord(rig, "CAT");
    spell(rig, 3);
    rig.c.imgAcceptWord_MouseUp();
    // The name box is filled with the stored player name, and the history entry waits until the
    // name is confirmed.
    EXPECT_TRUE(rig.c.screen().NewHighVisible);
    EXPECT_EQ(rig.c.screen().NameText, "ann");
    EXPECT_TRUE(rig.records.history.empty());
    EXPECT_EQ(rig.records.Won[1], 1);
}

// --- The name entry by key.

TEST(NameEntry, EnterConfirmsANameAndSwallowsTheKeyButNotForABlankName)
{
    Rig rig;
    // Removing the only pair wins the Finesse game and gives a place, so the name panel opens.
    rig.deal(spacedRow({3, 3}));
    rig.c.imgTile_MouseDown(1);
    rig.c.imgTile_MouseDown(2);
    ASSERT_TRUE(rig.c.screen().NewHighVisible);

    // A name made only of blanks is not confirmed: Enter passes through to the box unchanged and
    // nothing is recorded.
    rig.c.txtName_Change(QStringLiteral("   "));
    int key = 13;
    rig.c.txtName_KeyPress(key);
    EXPECT_EQ(key, 13) << "the key reaches the box";
    EXPECT_TRUE(rig.c.screen().NewHighVisible);
    EXPECT_TRUE(rig.records.history.empty());
    rig.c.imgNewHighOK_MouseUp();
    EXPECT_TRUE(rig.c.screen().NewHighVisible) << "OK with blanks only does nothing";

    // The confirmed name has its outer blanks trimmed and is lowercased, so " Zoe Q " is stored as
    // "zoe q".
    rig.c.txtName_Change(QStringLiteral(" Zoe Q "));
    key = 65;
    rig.c.txtName_KeyPress(key);
    EXPECT_EQ(key, 65);
    EXPECT_TRUE(rig.c.screen().NewHighVisible);
    key = 13;
    // Enter confirms the name and is swallowed: the key comes back as 0.
    rig.c.txtName_KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(rig.game.NameEnteredByKey, 0);
    EXPECT_EQ(rig.game.PlayerName, "zoe q");
    EXPECT_EQ(rig.records.highScoreName(Finesse, 1, 1), "zoe q");
    ASSERT_EQ(rig.records.history.size(), 1u);
    EXPECT_EQ(rig.records.history[0].kind, 3);
    EXPECT_FALSE(rig.c.screen().GameWonVisible);
    EXPECT_FALSE(rig.c.screen().BlackVisible);
}

TEST(WonPanel, ThePhotoOfTheLayoutOrForAPackLayoutADrawnOne)
{
    struct Case {
        int set;
        int layout;
        bool ranks;
        const char* photo;
    };
    // Pack layouts draw 1 + floor(0.5 x 360) = 181 for either panel.
    for (const Case& k : {Case{1, 7, false, "\\PHOT\\PH0127"}, Case{2, 120, true, "\\PHOT\\PH0360"},
                          Case{3, 5, false, "\\PHOT\\PH0181"}, Case{3, 5, true, "\\PHOT\\PH0181"}}) {
        Rig rig;
        rig.layout.LayoutSet = static_cast<std::int16_t>(k.set);
        rig.layout.LayoutNumber = k.layout;
        // Scores of 999 keep the win out of the ranking, so the congratulations panel shows the
        // photo instead of the name panel.
        if (!k.ranks)
            rig.records.setHighScores(Finesse, k.layout, std::vector<int>(10, 999));
        rig.deal(spacedRow({4, 4}));
        rig.c.imgTile_MouseDown(1);
        // The draw is scripted between the two presses, so it feeds the photo choice that the
        // winning press makes.
        rig.random.push(0.5f);
        rig.c.imgTile_MouseDown(2);
        EXPECT_EQ(rig.c.screen().NewHighVisible, k.ranks);
        EXPECT_EQ(rig.c.screen().PhotoFile, k.photo) << k.set << " " << k.layout;
    }
}
