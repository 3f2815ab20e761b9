#pragma once

#include "game/board/board_model.h"
#include "game/board/board_ports.h"
#include "game/board/current_layout.h"
#include "game/board/game_state.h"
#include "game/board/options.h"
#include "game/board/screen_state.h"
#include "platform/program_folder.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <functional>
#include <span>

namespace quilmar
{

class EventPump;
class RandomSource;
class SoundPlayer;

// What the rules reach outside themselves: randomness, sound, the event hook,
// the program folder and the neighbouring subsystems.
struct BoardServices {
    RandomSource& random;
    SoundPlayer& sound;
    EventPump& pump;
    ProgramFolder folder;
    RecordsPort& records;
    LayoutBuilder& layouts;
    DictionaryPort* dictionary = nullptr;
};

// The play of one game on the board: the handlers of the main window's board
// side and the procedures they share, written against the state objects and
// the screen state, never against widgets. Every call records what it changed
// on the screen; the window takes the changes (takeChanges) and redraws only
// those. The procedures keep the system's names.
class BoardController
{
  public:
    BoardController(BoardModel& board, GameState& game, Options& options, CurrentLayout& layout,
                    BoardServices services);

    BoardModel& board() { return board_; }
    GameState& game() { return game_; }
    Options& options() { return options_; }
    CurrentLayout& layout() { return layout_; }
    const ScreenState& screen() const { return screen_; }
    const BoardServices& services() const { return services_; }

    // The changes since the last call, and forgets them.
    ScreenChanges takeChanges();
    // Marks everything changed (the window's first drawing).
    void markAllChanged();

    // Runs before pending window events are let through, so the window shows
    // the state reached so far (the window passes its redraw).
    void setBeforePump(std::function<void()> hook) { beforePump_ = std::move(hook); }
    // Opens the layouts panel after End YES when the Layouts button asked (the
    // layouts panel's press handler). Without it only the flag is cleared.
    void setOpenLayoutsPanel(std::function<void()> hook) { openLayoutsPanel_ = std::move(hook); }

    // --- Set-up and pictures (start-up, the options panel).
    // Loads a tile sheet or a background by its relative name ("\\DATA\\TS0001");
    // the window loads the file when it draws. Loading a sheet redraws no tile.
    void loadTileSheetFile(const QString& relative);
    void loadBackgroundFile(const QString& relative);
    // ResetTileFaces through the layouts: every tile image gets its dealt face.
    void ResetTileFaces();
    void setLayoutCaption(const QString& caption); // lblLayoutMain(0) and (1)

    // --- Board model and tile drawing.
    // DrawTile: the tile's picture becomes the cell of its face in Mode 0
    // normal, 1 hover, 2 selected; index 0 or another mode draws nothing.
    void DrawTile(int TileIndex, int Mode);
    void HideAllTiles();
    // Takes the hover look off HoverTile unless it is the selection, a word
    // tile, or the Pair highlight is up.
    void UnhighlightTile();

    // --- Tile click and the board background.
    void imgTile_MouseDown(int Index);
    void imgTile_MouseMove(int Index);
    // The pointer left tile Index by any way, also where no board move
    // follows (over the window's frame or out of the window): the hover
    // look goes as a move over the board takes it.
    void imgTile_PointerLeft(int Index);
    void picBoard_MouseDown();
    void picBoard_MouseMove();

    // --- Move analysis: recomputes MovesAvailable, clears NoteShown and, in a
    // running Finesse or Agility game, shows the moves note with the count.
    void CountAvailableMoves();

    // --- Scoring and the countdown.
    void ShowLEDNumber(std::int16_t& Value);
    void tmrAgility_Timer();
    void showScore(); // lblScore := Score

    // --- Game life cycle.
    // StartNewGame: with PanelResetPending 1 only resets (no game, Start
    // shown); otherwise deals: layout, tile set, background, faces, shuffle, build.
    void StartNewGame();
    void ShuffleTileOrder();
    // The one switch of the Agility timers: 0 stops both, 1 resumes the
    // countdown or the running pause. Acts only in a running Agility game.
    void SetGameTimers(int TimersOn);
    void imgbutStart_MouseDown(); // the press: hides the text note
    void imgbutStart_MouseUp();   // Start
    void imgbutEnd_MouseUp();     // End
    void imgEndNO_MouseUp();
    void imgEndYES_MouseUp();

    // --- End-of-game decisions and panels.
    void FindHighScoreSlot(std::int16_t score);
    void ShowGameWon();
    void ShowNewHighScore();
    void ShowGamePanel();
    void imgCongratsOK_MouseUp();
    void txtName_Change(const QString& text);
    // A key in the name box: Enter (13) with a name confirms it as OK does and
    // swallows the key (KeyAscii := 0); every other key is left as it is.
    void txtName_KeyPress(int& KeyAscii);
    void imgNewHighOK_MouseUp();
    // A click on the grey OK or on the name panel puts the focus back in the box.
    void imgNewHighOKDIS_Click();
    void imgNoMovesMixOK_MouseUp();
    void imgNoMovesOK_MouseUp();

    // --- Notes and sounds.
    void ShowNotePicture(int NoteNumber);
    void ShowNote(const QString& NoteText);
    void HideNote();
    // A press on the note picture: a refused word is cleared while note 10 shows.
    void picNote_Click();
    // Plays the file of one of the ten sound words unless sound effects are
    // off; any other word plays nothing.
    void PlaySound(const QString& SoundName);

    // --- Tool and word helpers the tile click relies on.
    void ClearPairHighlight();
    void ResetWord();

    // --- The tools (each button acts on its release; the window has done the
    // picture-button checks). While an accepted word's tiles leave the board
    // every tool, word and tile press is ignored.
    // The press of a tool or word button: hides the text note (not for Peek
    // and the Agility Mix); Pause plays "PAUSE".
    void toolButton_MouseDown(GameButton button);
    // A click on a disabled twin: the Agility Mix and Pause twins hide the note.
    void toolTwin_Click(GameButton button);
    // Mix: deals the faces of the tiles on the board anew among their places
    // and decides at once whether a move is left. Does nothing with no use
    // left or fewer than two tiles on the board.
    void MixTiles();
    void imgUndo_MouseUp();  // puts the last removed pair back
    void imgPair_MouseUp();  // arms Pair
    void imgPeek_MouseUp();  // arms Peek
    void imgPush_MouseUp();  // arms Push
    void imgPause_MouseUp(); // starts a pause of ten ticks
    void tmrPause_Timer();   // one pause tick
    void picPeek_Click();    // closes the peek window

    // --- Wisdom words.
    // Accept Word: the word goes to the dictionary; accepted, its tiles leave
    // the board and it scores by its length; refused, it shows red.
    void imgAcceptWord_MouseUp();
    // Undo Wisdom: clears a refused word, else takes back the last letter.
    void imgUndoWisdom_MouseUp();
    // Whether presses are held off (an accepted word's tiles are leaving).
    bool inputHeld() const { return inputHeld_; }

    // --- Game buttons and tool lights.
    void DisableGameButtons(int ToolsOnly);
    void UpdateGameButtons();
    void ShowToolLights();

    // The absolute layout number LayoutSet x 120 + LayoutNumber.
    int absoluteLayout() const;

  private:
    struct Tool {
        GameButton button;
        std::int16_t GameState::*counter;
        int firstLight;
    };
    std::span<const Tool> toolsOf(int gameType) const;
    std::span<ToolLight> lightsOf(int gameType);
    void setTwin(GameButton button, bool shown);
    void setAllLightsLit(bool lit);

    void mark(std::uint32_t parts) { changes_.parts |= parts; }
    void markTile(int index);
    void setTileVisible(int index, bool visible);
    void setTilePicture(int index, int cell);
    void setScoreCaption(const QString& caption);
    void setBonusCaption(const QString& caption);
    void pumpEvents();
    void loadTileSheet(int number);
    void loadBackground(int number);

    bool isWordTile(int index) const;
    void removePair(int index, const TileTag& tag);
    void decideAfterRemoval();
    void winGame();
    void offerMixOrLose();
    bool toolsLive() const { return !inputHeld_ && game_.GameInProgress == 1; }
    void dealMixedFaces(int n);
    bool wordAccepted(const QString& word);
    void refuseWord();
    void removeWordTiles();

    BoardModel& board_;
    GameState& game_;
    Options& options_;
    CurrentLayout& layout_;
    BoardServices services_;
    ScreenState screen_;
    ScreenChanges changes_;
    std::bitset<BoardModel::TileCount + 1> tileMarked_;
    std::function<void()> beforePump_;
    std::function<void()> openLayoutsPanel_;
    bool inputHeld_ = false;
};

} // namespace quilmar
