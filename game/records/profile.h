#pragma once

#include "game/records/records.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace quilmar
{

// The profile panel's rules: the players of one game type's high-score
// lists, their statistics, master scores and graph cells, the closest rival
// and the lowest-score layout. Plain functions over Records; the panel holds
// the controls and calls into them.

inline constexpr int ProfileSlots = 12;  // cboPlayerList(1..12)
inline constexpr int GraphSlots = 10;    // slots 1 to 10 draw on the graph
inline constexpr int StatsSlotA = 11;    // slot of statistics column A
inline constexpr int StatsSlotB = 12;    // slot of statistics column B
inline constexpr int StatsRows = 10;     // rows 1 to 10 of a statistics column
inline constexpr int LowScoreRanges = 4; // layouts 1-12, 13-72, 73-108, 109-120

// The first entry of every slot list: the slot without a player.
inline const QString NoPlayer = QStringLiteral("(NO PLAYER)");

// PlayerSel(game type 0..3, slot 0..12) and its copy SavedSel; entries
// (1..3, 1..12) are used; Latin-1 text as the settings file keeps it.
using PlayerSelections = std::array<std::array<QByteArray, ProfileSlots + 1>, 4>;
// GraphColor(0..10) as 0xRRGGBB: 0 the grid's cell colour, i the colour of slot i.
using GraphColorList = std::array<std::uint32_t, GraphSlots + 1>;
// RankPoints(layout 0..120, place 0..10).
using RankPointList = std::array<std::array<std::int16_t, HighScorePlaces + 1>, LayoutsPerSet + 1>;

// The choices that the settings file keeps for the profile panel. They live
// in the shell's state; the panel works on them by reference.
struct ProfileChoices {
    std::int16_t& GraphType;                    // 1 every entry, 2 the best per layout
    std::array<std::int16_t, 4>& LowScoreRange; // per game type 1..3: range 1..4, 0 none
    PlayerSelections& PlayerSel;
};

// The constant tables built at start-up (GraphColor, RankPoints).
struct ProfileTables {
    const GraphColorList& GraphColor;
    const RankPointList& RankPoints;
};

// The profile panel's own state.
struct ProfileState {
    std::int16_t ProfileGameType = 1;  // game type shown, 1 to 3
    PlayerSelections SavedSel{};       // PlayerSel as Cancel restores it
    QString SlotNameBeforeDrop;        // the name a slot showed when its list opened
    std::int16_t IsFillingProfile = 0; // 1 while the set-up restores the slot choices
    std::int32_t MasterScore = 0;      // master score of the player drawn last
};

// A game type outside 1 to 3 (a damaged settings file or caller) is taken as 1.
int ProfileGameTypeOrFirst(int gameType);

// The distinct names of the viewed game type in order of first appearance:
// layouts 1 to 120, places 1 to 10, entries whose score is above 0; names
// compared exactly.
QStringList CollectPlayerNames(const Records& records, int gameType);

// The entries of every slot list: "(NO PLAYER)" and the collected names,
// in ascending order without regard to case (equal texts keep their order).
QStringList PlayerListEntries(const Records& records, int gameType);

// SavedSel := PlayerSel for game types 1 to 3 and slots 1 to 12.
void BackupPlayerSelections(const PlayerSelections& PlayerSel, PlayerSelections& SavedSel);
// PlayerSel := SavedSel for the same entries (the panel's Cancel).
void RestorePlayerSelections(PlayerSelections& PlayerSel, const PlayerSelections& SavedSel);

// The four layout ranges: 1 = 1-12, 2 = 13-72, 3 = 73-108, 4 = 109-120.
// Returns 0 for a layout outside 1 to 120.
int LayoutRangeOf(int layout);
struct LayoutRange {
    int first = 0;
    int last = -1; // empty when last < first
};
// Range 1 to 4; any other value is the empty range.
LayoutRange LowScoreLayouts(int range);

// What the scan of one player's entries gives (rows 1 to 8).
struct PlayerStats {
    int Entries = 0;                                   // every place of every layout with the name
    int FirstPlaces = 0;                               // of those, places 1
    int PlaceSum = 0;                                  // sum of places of entries scoring above 0
    int ScoredEntries = 0;                             // entries scoring above 0
    std::array<int, LowScoreRanges + 1> RangePoints{}; // rank points per range 1..4
};
PlayerStats ComputePlayerStats(const Records& records, int gameType, const QString& name,
                               const RankPointList& RankPoints);

// Rows 1 to 8 as shown (index 0 is row 1): average place and entries per
// layout in the pattern "0.00", the counts and sums in decimal digits. A
// player without any entry scoring above 0 shows "0.00" as average place
// rather than dividing by zero.
std::array<QString, 8> PlayerStatsTexts(const PlayerStats& stats);

// The layout of the range whose entry holds the player's lowest score above 0
// and below 32000; the lower layout on equal scores; 0 when none.
int FindLowestScoreLayout(const Records& records, int gameType, const QString& name, int range);

// A graph slot as the rival search sees it: the name it shows, whether its
// master-score label is visible and the numeric value of that caption.
struct GraphSlotView {
    QString Name;
    bool ScoreShown = false;
    std::int32_t Score = 0;
};
using GraphSlotViews = std::array<GraphSlotView, GraphSlots + 1>; // 1..10 used

// The graph slot (1 to 10) whose player's master score is nearest to that of
// `name` (the own score is 0 when no graph slot shows the name); the lower
// slot on equal distance; never the player's own slot; 0 when none.
int ClosestRivalSlot(const GraphSlotViews& graph, const QString& name);

// One drawn cell of the graph.
struct GraphCell {
    int Layout = 0; // 1 to 120
    int Place = 0;  // 1 to 10
};
// The cells of a player's curve and its master score: graph type 2 keeps
// only the best-placed entry of each layout, any other value every entry.
struct PlayerCurve {
    std::vector<GraphCell> Cells;
    std::int32_t MasterScore = 0;
};
PlayerCurve PlayerGraph(const Records& records, int gameType, const QString& name, int graphType,
                        const RankPointList& RankPoints);

// The graph's geometry: 722 x 142 pixels, a grid of 6 x 14 pixel steps.
inline constexpr int GraphWidth = 722;
inline constexpr int GraphHeight = 142;
// Cell (layout, place): x from 6L - 4 to 6L - 1, y from 14p - 12 to 14p - 1.
QRect GraphCellRect(int layout, int place);

// The pointer at (x, y) of the graph: the cell under it (brought back into
// the grid at the border) and the four cross-hair positions.
struct GraphPointer {
    int Row = 1;    // place 1 to 10
    int Column = 1; // layout 1 to 120
    int BotY = 0, TopY = 0, RightX = 0, LeftX = 0;
};
GraphPointer GraphPointerAt(double x, double y);

// The numeric value of a caption as the master-score labels hold it: its
// leading digits, 0 for anything else.
std::int32_t CaptionValue(const QString& caption);

// The best master score among the shown ones: the largest value above 0, 0
// when none. A label is marked best when shown and equal to it (and it is
// above 0).
std::int32_t BestMasterScore(const GraphSlotViews& graph);

} // namespace quilmar
