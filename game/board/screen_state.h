#pragma once

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace quilmar
{

// The fourteen game and tool buttons that have a disabled twin, in the order
// in which the buttons procedures walk them.
enum class GameButton : int {
    MixFinesse,
    Undo,
    Pair,
    Peek,
    MixAgility,
    Pause,
    MixWisdom,
    Push,
    AcceptWord,
    UndoWisdom,
    Start,
    End,
    Layout,
    Menu,
};
inline constexpr int GameButtonCount = 14;

// A tool light: visible while the use it stands for is left, lit while the
// tools can be used.
struct ToolLight {
    bool Visible = true;
    bool Lit = false;
};

// What the main window shows of a game, as the rules set it. The window draws
// this and nothing else; the rules never touch a widget. Names follow the
// controls they drive.
struct ScreenState {
    // picNote: the note picture with its Tag, the blue move digits and lblBonus.
    std::int16_t NoteNumber = 4;
    bool BlueDigitAVisible = false, BlueDigitBVisible = false;
    int BlueDigitA = 0, BlueDigitB = 0; // cells of clpBlueDigitsA / B
    int BlueDigitBLeft = 88;
    QString BonusCaption;
    bool BonusVisible = false;

    // The text note across the window (imgNote with lblNote).
    bool TextNoteVisible = false;
    QString TextNote;

    // imgLED(0..3): cells of clpDigits, 0 blank, d + 1 digit d.
    std::array<int, 4> LedCells{0, 0, 0, 1};

    QString ScoreCaption = QStringLiteral("Score"); // lblScore
    QString LayoutCaption;                          // lblLayoutMain
    QString WordCaption;                            // lblWord
    QString WordTag;                                // "NOTACCEPTED" after a refusal
    bool WordRed = false;                           // lblWord's colour after a refusal

    // Game buttons: Start or End in the same place; a shown twin covers its button.
    bool StartVisible = true;
    bool EndVisible = false;
    std::array<bool, GameButtonCount> TwinShown{};

    // imgFinesseGreen(0..7), imgAgilityGreen(0..3), imgWisdomGreen(0..3).
    std::array<ToolLight, 8> FinesseGreen{};
    std::array<ToolLight, 4> AgilityGreen{};
    std::array<ToolLight, 4> WisdomGreen{};

    int GamePanelShown = 0; // picGamePanel(i) shown for i == this, 0 none

    // The board and what lies over it.
    bool BoardVisible = true;        // picBoard
    bool BlackVisible = false;       // picBlack, the cover
    bool EndQuestionVisible = false; // picEnd
    bool NoMovesMixVisible = false;  // picNoMovesMix
    bool NoMovesVisible = false;     // picNoMoves
    bool GameWonVisible = false;     // picGameWon
    bool CongratsVisible = false;    // picCongrats
    bool NewHighVisible = false;     // picNewHigh
    QString PhotoFile;               // imgGameWon's photo, a relative name
    QString NameText;                // txtName
    bool NameFocus = false;          // the focus goes to txtName

    // Tools on the panels.
    bool PeekVisible = false; // picPeek
    int PeekTileCell = -1;    // imgPeekTile's picture, a tile-sheet cell
    int PeekTileTag = 0;      // the index of the peeked tile
    bool PauseBarVisible = false;
    int PauseBarTop = 0;

    // The game timers (the window owns the timers and follows these).
    bool AgilityTimerOn = false; // tmrAgility
    bool PauseTimerOn = false;   // tmrPause

    // Pictures to load: relative names ("\DATA\TS0001"). Empty keeps the present one.
    QString TileSheetFile;
    QString BackgroundFile;
};

// The parts of the screen state a handler changed, so the window redraws only those.
enum ScreenPart : std::uint32_t {
    NotePart = 1u << 0,
    TextNotePart = 1u << 1,
    LedPart = 1u << 2,
    ScorePart = 1u << 3,
    LayoutCaptionPart = 1u << 4,
    WordPart = 1u << 5,
    ButtonsPart = 1u << 6,
    LightsPart = 1u << 7,
    PanelsPart = 1u << 8,
    TimersPart = 1u << 9,
    TileSheetPart = 1u << 10,
    BackgroundPart = 1u << 11,
    GamePanelPart = 1u << 12,
    ToolsPart = 1u << 13, // picPeek and the pause bar
    AllParts = 0xffffffffu,
};

// What changed since the window last drew: screen parts and tile images.
struct ScreenChanges {
    std::uint32_t parts = 0;
    std::vector<std::int16_t> tiles; // each changed tile once, in the order first changed
    bool restack = false;            // the drawing order of the tiles changed

    bool has(ScreenPart part) const { return (parts & part) != 0; }
    bool empty() const { return parts == 0 && tiles.empty() && !restack; }
};

} // namespace quilmar
