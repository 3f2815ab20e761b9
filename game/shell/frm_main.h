#pragma once

#include "game/board/board_controller.h"
#include "game/board/board_model.h"
#include "game/board/game_state.h"
#include "game/board/options.h"
#include "game/layouts/layout_state.h"
#include "game/shell/black_cover.h"
#include "game/shell/board_widgets.h"
#include "game/shell/frm_clips.h"
#include "game/shell/game_panels.h"
#include "game/shell/note_picture.h"
#include "platform/picture_button.h"
#include "platform/program_folder.h"
#include "platform/timer.h"

#include <QWidget>

#include <array>
#include <memory>

namespace quilmar
{

class EventPump;
class RandomSource;
class SoundPlayer;

// What the main window is given: randomness, sound, the event hook, how its
// timers run (Manual in tests, ticked by hand), its folder, and the ports of
// the neighbouring subsystems: the records and the layouts, which the rules
// cannot do without, and the dictionary (null: no word file, as the rules
// handle it).
struct FrmMainServices {
    RandomSource& random;
    SoundPlayer& sound;
    EventPump& pump;
    Timer::Mode timerMode;
    ProgramFolder folder;
    RecordsPort& records;
    LayoutBuilder& layouts;
    DictionaryPort* dictionary = nullptr;
};

// frmMain: the game's one window, 1024 x 768, frameless and black. It holds
// the board with its 289 tile images, the game buttons with their twins, the
// three tool panels, the note picture and the cover with its questions. The
// handlers pass each event to the BoardController and then draw what it
// changed (render); the window holds no rule of its own.
//
// Each area is built by its own setup function; further areas (menu, panels,
// options, display modes) add their own setup functions and child widgets
// without touching these, and add their handlers the same way: call into the
// rules, then render().
class FrmMain : public QWidget
{
    Q_OBJECT
  public:
    FrmMain(FrmMainServices services, Options& options, LayoutState& layout, QWidget* parent = nullptr);
    ~FrmMain() override;

    BoardController& controller() { return *controller_; }
    BoardModel& board() { return board_; }
    GameState& game() { return game_; }
    Options& options() { return options_; }
    LayoutState& layoutState() { return layout_; }
    // The picture sheets; the tile sheet is decoded here if it waits to be.
    FrmClips& clips()
    {
        decodeTileSheet();
        return clips_;
    }
    // Whether the tile sheet is held decoded (it is decoded when a tile first
    // shows, not before).
    bool holdsTileSheet() const { return pendingTileSheet_.isEmpty() && !clips_.clpTileSet.isNull(); }
    ButtonState& buttonState() { return buttonState_; }

    // Draws what the rules changed since the last drawing: only the changed
    // tiles and screen parts. Every handler ends with it.
    void render();

    // Loads a tile sheet or background by its relative name and redraws.
    void loadTileSheet(const QString& relative);
    void loadBackground(const QString& relative);

    // Runs a rule of the controller on a button's release (after the
    // picture-button checks), then draws what it changed. Further handlers
    // (tools, panels) are connected the same way.
    void connectRelease(PictureButton* button, void (BoardController::*action)());

    // The button of a twin pair, and its twin.
    PictureButton* button(GameButton id) const;
    DisabledTwin* twin(GameButton id) const;

    // Controls, by their names in the window's design.
    BoardPicture* picBoard = nullptr;
    std::array<TileImage*, BoardModel::TileCount + 1> imgTile{};
    PictureButton* imgbutStart = nullptr;
    DisabledTwin* imgbutStartDIS = nullptr;
    PictureButton* imgbutEnd = nullptr;
    DisabledTwin* imgEndDIS = nullptr;
    PictureButton* imgButLayout = nullptr;
    DisabledTwin* imgButLayoutDIS = nullptr;
    PictureButton* imgButMenu = nullptr;
    DisabledTwin* imgButMenuDIS = nullptr;
    std::array<GamePanel*, 4> picGamePanel{}; // 1..3 by game type
    NotePicture* picNote = nullptr;
    QLabel* imgNote = nullptr;
    ShadowLabel* lblNote = nullptr;
    ShadowLabel* lblScore = nullptr;
    ShadowLabel* lblLayoutMain = nullptr;
    BlackCover* picBlack = nullptr;
    Timer* tmrAgility = nullptr;
    Timer* tmrPause = nullptr;

    // Handlers of the board side.
    void imgTile_MouseDown(int Index);
    void imgTile_MouseMove(int Index);
    void imgTile_PointerLeft(int Index);
    void picBoard_MouseDown();
    void picBoard_MouseMove();
    void tmrAgility_Timer();
    void tmrPause_Timer();

  private:
    void setupWindow();
    void setupBoard();
    void setupGameButtons();
    void setupGamePanels();
    void setupNotes();
    void setupCaptions();
    void setupCover();
    void setupTimers(Timer::Mode mode);
    void setupTools(); // frm_main_tools.cpp: tool and word buttons, tmrPause, name-box keys

    void drawTile(int index);
    // A new tile sheet is decoded when a tile first needs it: before the
    // first deal the board shows none, and the sheet is not held.
    void decodeTileSheet();
    void restackTiles();
    void drawNote();
    void drawButtons();
    void drawLights();
    void drawPanels();
    void drawTools();
    void drawWord();
    void drawTimers();

    Options& options_;
    LayoutState& layout_;
    BoardModel board_;
    GameState game_;
    ButtonState buttonState_;
    FrmClips clips_;
    ProgramFolder folder_;
    std::unique_ptr<BoardController> controller_;
    std::array<int, BoardModel::TileCount + 1> shownCell_{};
    int shownPeekCell_ = -1;
    QString pendingTileSheet_; // the sheet's file, until it is decoded
    bool rendering_ = false;
};

} // namespace quilmar
