#pragma once

#include "game/records/records.h"
#include "game/records/records_host.h"
#include "game/records/ui/record_panel.h"
#include "platform/click_label.h"
#include "platform/event_pump.h"
#include "platform/picture_button.h"

#include <QEvent>

#include <array>
#include <functional>

namespace quilmar
{

class HistoryPanel;

// The scores panel picScores: the ten-place high-score list of one layout of
// the current set for one game type, the ten group buttons, the twelve layout
// buttons of the shown group, the game-type options, Play This, History,
// Profile and OK. It works on Records (ScoresLayout, ScoresGameType,
// HighScores, NewScoreRank, PlayerName) and asks the host for the rest.
class ScoresPanel : public RecordPanel
{
    Q_OBJECT
  public:
    static constexpr int Rows = 10;
    static constexpr int LayoutButtons = 12;
    static constexpr int GroupButtons = 10;
    static const QColor HighlightColour; // the row just entered: yellow
    static const QColor RowColour;       // every other row: black
    // The band behind the yellow row: yellow on the light list behind the
    // black rows would be hard to read, so the new row lies on a dark band.
    static const QColor HighlightBandColour;

    ScoresPanel(Records& records, RecordsHost& host, ButtonState& buttons, EventPump& pump, const ProgramFolder& folder,
                QWidget* parent = nullptr);

    // The panel that History leads to; without one, History does nothing.
    void setHistoryPanel(HistoryPanel* history) { history_ = history; }

    // Fills the header for (ScoresLayout, ScoresGameType) of the current set:
    // group buttons, layout-button pictures and names, title, game-type
    // options, the set label and whether Play This is covered. A layout or
    // game type outside the table is taken as 1 first.
    void ShowScoresPanel();
    // Inserts the waiting score (NewScoreRank above 0) into the list of the
    // game just played, clears NewScoreRank and NameEnteredByKey, and fills
    // the ten rows from (ScoresGameType, ScoresLayout), the new row in yellow.
    // Returns the place filled, 0 when none. Neither saves nor shows.
    int AddHighScoreAndShow();

    // LoadScoresPicture / UnloadScoresPicture: the background "\DATA\EN0003".
    void LoadScoresPicture() { loadPicture(); }
    void UnloadScoresPicture() { unloadPicture(); }

    // The steps every opener runs: ScoresLayout := LayoutNumber,
    // ScoresGameType := GameType, ShowScoresPanel, AddHighScoreAndShow.
    void prepareOpening();
    // The menu's Scores: NewScoreRank := 0 (show only), prepare, load the
    // picture, show in front. The caller shows picContainer.
    void openFromMenu();
    // After a new high score's name was confirmed (PlayerName set and the
    // history entry written by the caller): prepare (which inserts), load the
    // picture, show in front, then SaveScores. Returns the save's result.
    bool openAfterNewHighScore();
    // From another record panel: prepare, let pending events run, load the
    // picture, show in front, then hide `from` and release its picture.
    void openInPlaceOf(QWidget& from, const std::function<void()>& unloadFrom);

    // The controls, by their names.
    PlainLabel* lblScrTitle = nullptr;
    PlainLabel* lblScoreSet = nullptr;
    std::array<ClickLabel*, 4> imgGameTypeScores{}; // 1 to 3
    std::array<ClickLabel*, 4> lblGameTypeScores{}; // 1 to 3
    std::array<PlainLabel*, Rows> lblScrRank{}, lblScrName{}, lblScrScore{}, lblScrDay{}, lblScrMonth{}, lblScrYear{};
    // The dark band behind the row just entered; hidden when no row is new.
    QWidget* rowHighlightBand = nullptr;
    std::array<PictureButton*, LayoutButtons> imgScrLayout{};
    // 0 to 11 the names on the layout buttons, 12 to 23 their black shadows.
    std::array<ClickLabel*, 2 * LayoutButtons> lblLayoutName{};
    std::array<PictureButton*, GroupButtons> imgButGrpScr{};
    PictureButton* imgButPlayThis = nullptr;
    DisabledTwin* imgButPlayThisDIS = nullptr;
    PictureButton* imgButHistoryScores = nullptr;
    PictureButton* imgButProfileScores = nullptr;
    PictureButton* imgOKScores = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void groupReleased(int g);
    void layoutReleased(int k);
    void gameTypeClicked(int t);
    void playThis();
    void closePanel();
    void toHistory();
    void toProfile();
    void forwardToLayoutButton(int k, QEvent::Type type);

    Records& records_;
    RecordsHost& host_;
    EventPump& pump_;
    HistoryPanel* history_ = nullptr;
    QPixmap optionOff_;
    QPixmap optionOn_;
};

} // namespace quilmar
