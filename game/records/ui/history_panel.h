#pragma once

#include "game/records/records.h"
#include "game/records/records_host.h"
#include "game/records/ui/record_panel.h"
#include "platform/click_label.h"
#include "platform/event_pump.h"
#include "platform/picture_button.h"

#include <array>
#include <functional>

namespace quilmar
{

class ScoresPanel;

// The history panel picHistory: 14 rows a page of one history list, chosen by
// game type and view, three pages; Clear This marks the shown list to be
// emptied by OK. It works on Records (HistoryGameType, HistoryView,
// HistoryPage, HistoryClearMark, History) and asks the host for the rest.
class HistoryPanel : public RecordPanel
{
    Q_OBJECT
  public:
    static constexpr int Rows = 14;

    HistoryPanel(Records& records, RecordsHost& host, ButtonState& buttons, EventPump& pump,
                 const ProgramFolder& folder, QWidget* parent = nullptr);

    // The panel that Scores leads to; without one, Scores does nothing.
    void setScoresPanel(ScoresPanel* scores) { scores_ = scores; }

    // Option pictures from HistoryGameType, HistoryView and HistoryPage, then
    // the rows. A game type, view or page outside 1 to 3 (a damaged settings
    // file) is taken as 1 first.
    void ShowHistoryPanel();
    // Fills the 14 rows of the shown page; rows of empty, damaged or marked
    // entries are hidden.
    void ShowHistoryPage();

    // LoadHistoryPicture / UnloadHistoryPicture: the background "\DATA\EN0002".
    void LoadHistoryPicture() { loadPicture(); }
    void UnloadHistoryPicture() { unloadPicture(); }

    // The steps every opener runs: HistoryPage := 1, HistoryGameType :=
    // GameType, every mark cleared, ShowHistoryPanel.
    void prepareOpening();
    // The menu's History: its press loads the picture (LoadHistoryPicture),
    // its release calls this, which prepares and shows the panel in front.
    // The caller shows picContainer.
    void openFromMenu();
    // From another record panel: prepare, load the picture, let pending
    // events run, show in front, then hide `from` and release its picture.
    void openInPlaceOf(QWidget& from, const std::function<void()>& unloadFrom);

    // The controls, by their indexed names (unused indexes stay null).
    std::array<ClickLabel*, 4> imgGameTypeHistory{}; // 1 to 3
    std::array<ClickLabel*, 4> lblGameTypeHistory{}; // 1 to 3
    std::array<ClickLabel*, 3> imgHisView{};         // view i + 1
    std::array<ClickLabel*, 3> lblHisView{};
    std::array<ClickLabel*, 3> imgHisPage{}; // page i + 1
    ClickLabel* lblPage = nullptr;           // next page
    std::array<PlainLabel*, Rows> lblHisName{}, lblHisRank{}, lblHisLayout{}, lblHisScore{}, lblHisDay{}, lblHisMonth{},
        lblHisYear{};
    PictureButton* imgHisScores = nullptr;
    PictureButton* imgHisProfile = nullptr;
    PictureButton* imgHisClearThis = nullptr;
    PictureButton* imgHisCancel = nullptr;
    PictureButton* imgHisOK = nullptr;

  private:
    void gameTypeClicked(int k);
    void viewClicked(int i);
    void pageClicked(int i);
    void nextPageClicked();
    void clearThis();
    void closePanel(bool emptyMarkedLists);
    void toScores();
    void toProfile();
    void setRowVisible(int r, bool visible);

    Records& records_;
    RecordsHost& host_;
    EventPump& pump_;
    ScoresPanel* scores_ = nullptr;
    QPixmap optionOff_;
    QPixmap optionOn_;
};

} // namespace quilmar
