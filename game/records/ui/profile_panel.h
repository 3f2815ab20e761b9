#pragma once

#include "game/records/profile.h"
#include "game/records/records.h"
#include "game/records/records_host.h"
#include "game/records/ui/profile_graph.h"
#include "game/records/ui/record_panel.h"
#include "platform/click_label.h"
#include "platform/event_pump.h"
#include "platform/picture_button.h"

#include <QComboBox>

#include <array>
#include <functional>

namespace quilmar
{

class HistoryPanel;
class ScoresPanel;

// A player slot cboPlayerList(i): a drop-down list that only offers its
// entries. `droppedDown` follows the opening of its list (DropDown);
// `activated` is the player's choice (Click).
class PlayerList : public QComboBox
{
    Q_OBJECT
  public:
    explicit PlayerList(QWidget* parent = nullptr);

    // The name the slot shows: the selected entry's text, "" without one.
    QString shownName() const { return currentIndex() >= 0 ? currentText() : QString(); }
    // Drives a choice as the player makes it: opens the list, picks the entry
    // with this exact text and closes the list. False when no entry has it.
    bool choose(const QString& text);

    void showPopup() override;

  signals:
    void droppedDown();
};

// The profile panel picProfile: twelve player slots over the high-score lists
// of one game type, the score graph of slots 1 to 10 with their master
// scores, the statistics columns A and B of slots 11 and 12, the game-type,
// graph-type and lowest-score options and the buttons Scores, History,
// Cancel and OK. It works on Records (HighScores), on ProfileState and on
// the stored choices (PlayerSel, GraphType, LowScoreRange) and asks the host
// for the rest.
class ProfilePanel : public RecordPanel
{
    Q_OBJECT
  public:
    static const QColor ScoreColour; // lblProScore: silver
    static const QColor BestColour;  // the best master score: yellow

    ProfilePanel(Records& records, ProfileState& state, ProfileChoices choices, ProfileTables tables, RecordsHost& host,
                 ButtonState& buttons, EventPump& pump, const ProgramFolder& folder, QWidget* parent = nullptr);

    // The panels that Scores and History lead to; without one, the button
    // does nothing.
    void setScoresPanel(ScoresPanel* scores) { scores_ = scores; }
    void setHistoryPanel(HistoryPanel* history) { history_ = history; }

    // The thin bevels along the slot lists (picBevel) as the window's
    // placement wants them; they show only while the lists show.
    void setListBevelsShown(bool shown);

    // LoadProfilePicture / UnloadProfilePicture: the background "\DATA\EN0004".
    void LoadProfilePicture() { loadPicture(); }
    void UnloadProfilePicture() { unloadPicture(); }

    // The press of every Profile button: ProfileGameType := GameType, the
    // graph cleared, FillPlayerLists, ShowProfilePanel, ShowClosestRival(11)
    // and (12), BackupPlayerSelections.
    void prepareOpening();
    // The release of the menu's Profile: pending events run, the picture is
    // loaded, pending events run, the panel is shown in front. The caller
    // shows picContainer.
    void openFromMenu();
    // The release of the Profile button of another record panel: the picture
    // is loaded, pending events run and the panel is shown in front; the
    // caller hides itself afterwards.
    void openInFront();

    // Refills the twelve slot lists from the lists of ProfileGameType; no
    // slot has a selected entry afterwards.
    void FillPlayerLists();
    // Sets the panel up for ProfileGameType (expects the graph cleared).
    void ShowProfilePanel();
    // Colours the highest shown master score(s) yellow, the others silver.
    void MarkBestScores();
    // SavedSel := PlayerSel.
    void BackupPlayerSelections();
    // PlayerSel(ProfileGameType, i) := the name slot i shows.
    void SavePlayerSelections();
    // Rows 1 to 10 of column A (11) or B (any other) for `name`.
    void ShowPlayerStats(const QString& name, int column);
    // Row 9 of column A (1) or B (any other) and the lowest-score marks.
    void FindLowestScoreLayout(const QString& name, int column);
    // Row 10 of column A (11) or B (any other) for the player its slot shows;
    // unchanged when the slot shows nothing.
    void ShowClosestRival(int column);
    // Draws the player's cells in `colour` and leaves the master score in
    // MasterScore.
    void DrawPlayerGraph(const QString& name, std::uint32_t colour);
    // Hides the cross-hair and the readouts and empties the note.
    void HideGraphPointer();

    // The handlers, by the controls they belong to.
    void cboPlayerList_DropDown(int index);
    void cboPlayerList_Click(int index);
    void imgGameTypeProfile_Click(int index);
    void imgGraphType_Click(int index);
    void lblOptLowScore_Click(int index);
    void picGraph_MouseMove(double x, double y);
    void picGraph_Click();
    void lblStat_Click(int column);     // row 9 of column 11 (A) or 12 (B)
    void lblStat_MouseMove(int column); // the same row's hint

    // The name slot i (1 to 12) shows, "" without a player.
    QString shownName(int slot) const;

    // The controls, by their indexed names (unused indexes stay null).
    std::array<PlayerList*, ProfileSlots + 1> cboPlayerList{}; // 1 to 12
    // Thin bevels along the lists' edges: the tops of lists 1 to 12 (0 to 11),
    // the left edges of lists 11 and 12 (12, 13), the right edge of the column.
    std::array<QLabel*, 14> picBevel{};
    QLabel* picBevelRight = nullptr;
    std::array<ShadowLabel*, GraphSlots + 1> lblProScore{}; // 1 to 10, with lblProScoreShadow
    std::array<ClickLabel*, 4> imgGameTypeProfile{};        // 1 to 3
    std::array<ClickLabel*, 4> lblGameTypeProfile{};        // 1 to 3
    PlainLabel* lblSetProfile = nullptr;
    PlainLabel* lblProNote = nullptr;
    // Stands over the statistics in place of the player slots while the
    // viewed game type has no scores: what the player sees with no records.
    PlainLabel* lblNoScores = nullptr;
    // Stands in the empty statistics columns while the viewed game type has
    // scores but no slot shows a player (a new player's first visit after a
    // first top-ten score): the slots show only names picked in them, so it
    // says where to pick one. It lets the pointer through.
    PlainLabel* lblPickPlayer = nullptr;
    PictureButton* imgProScores = nullptr;
    PictureButton* imgProHistory = nullptr;
    PictureButton* imgProCancel = nullptr;
    PictureButton* imgProOK = nullptr;
    ProfileGraph* picGraph = nullptr;
    ShadowLabel* lblGraphScore = nullptr;                         // (0) and its shadow (1)
    ShadowLabel* lblGraphLayout = nullptr;                        // (0) and its shadow (1)
    std::array<ClickLabel*, 3> imgGraphType{};                    // 1 and 2
    std::array<ClickLabel*, 3> lblGraphType{};                    // 1 and 2
    std::array<ShadowLabel*, StatsRows + 1> lblStatA{};           // 1 to 10, with lblStatAShadow
    std::array<ShadowLabel*, StatsRows + 1> lblStatB{};           // 1 to 10, with lblStatBShadow
    std::array<ClickLabel*, LowScoreRanges + 1> lblOptLowScore{}; // 1 to 4
    std::array<QLabel*, LowScoreRanges + 1> imgOptLowScore{};     // 1 to 4

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void buildSlots();
    void buildBevels();
    void buildStatistics();
    void buildGraph();
    void buildButtons(ButtonState& buttons);
    // The graph cleared, the lists filled, the set-up, both rival rows and
    // the backup: what every opening and every game-type switch runs.
    void setUpForGameType();
    void clearSlot(int slot);
    void clearColumn(int column);
    void setMasterScore(int slot, std::int32_t score);
    void hideMasterScore(int slot);
    void showGameTypeMarks();
    void showGraphTypeMarks();
    void showLowScoreMarks();
    // The slots, their bevels and the lowest-score choice, or the note that
    // there are no scores yet.
    void showPlayersOrNone();
    void showPickHint();
    void redrawCurves();
    GraphSlotViews graphSlots() const;
    QString closestRival(const QString& name) const;
    std::array<ShadowLabel*, StatsRows + 1>& column(int slot);
    void leaveForLayout(std::int32_t layout);
    void closePanel(bool keepChoices);
    void toScores();
    void toHistory();
    void hidePointerWhenShown();
    QString layoutName(int layout) const;

    Records& records_;
    ProfileState& state_;
    ProfileChoices choices_;
    ProfileTables tables_;
    RecordsHost& host_;
    EventPump& pump_;
    ScoresPanel* scores_ = nullptr;
    HistoryPanel* history_ = nullptr;
    QPixmap optionOff_;
    QPixmap optionOn_;
    // Whether the lists of ProfileGameType hold any player (FillPlayerLists);
    // until the first filling the panel shows as it is built.
    bool hasPlayers_ = true;
    bool listBevelsShown_ = true;
    // What each slot showed after its last change ("" when cleared).
    std::array<QString, ProfileSlots + 1> previousName_{};
};

} // namespace quilmar
