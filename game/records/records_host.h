#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace quilmar
{

// What the history and scores panels need of the rest of the game: the state
// of the board, the layouts and the main window, and the few things they ask
// it to do. The main window answers; tests use a recording fake.
class RecordsHost
{
  public:
    virtual ~RecordsHost() = default;

    // GameType 1 to 3 of the game being played or chosen.
    virtual std::int16_t GameType() const = 0;
    // The current layout set and layout number (1 to 120).
    virtual std::int16_t LayoutSet() const = 0;
    virtual std::int32_t LayoutNumber() const = 0;
    // Score of the running or just finished game.
    virtual std::int16_t Score() const = 0;
    // GameInProgress = 1.
    virtual bool GameInProgress() const = 0;
    // LayoutName of an absolute layout number 0 to 3000 (the panels never ask
    // for another).
    virtual QString LayoutName(int absoluteLayout) const = 0;

    // Play This: LayoutNumber := layout, RandomLayoutMode := 0 and the main
    // screen's layout caption (and its shadow) show the layout's name.
    virtual void PlayLayout(std::int32_t layout) = 0;
    // SetGameTimers(1 or 0).
    virtual void SetGameTimers(bool on) = 0;
    // PlaySound by effect word ("OPTION").
    virtual void PlaySound(const QString& name) = 0;
    // Hides the panel container picContainer (leaving a panel for the board).
    virtual void HideContainer() = 0;
    // The press of a Profile button: ProfileGameType := GameType, the graph
    // cleared, FillPlayerLists, ShowProfilePanel, ShowClosestRival(11) and
    // (12), BackupPlayerSelections.
    virtual void PrepareProfilePanel() = 0;
    // The release of a Profile button: LoadProfilePicture, pending events run,
    // picProfile shown in front. The panel that asked hides itself afterwards.
    virtual void ShowProfilePanel() = 0;
    // NameEnteredByKey := 0 (done whenever the scores panel's rows are filled).
    virtual void ClearNameEnteredByKey() {}
    // The system date (tests fix it).
    virtual QDate Today() const { return QDate::currentDate(); }
};

// A panel that stopped the game's timers on opening gives them back on
// closing when an Agility game (GameType 2) is in progress; other games keep
// theirs stopped until play goes on.
inline void ResumeAgilityTimers(RecordsHost& host)
{
    if (host.GameInProgress() && host.GameType() == 2)
        host.SetGameTimers(true);
}

} // namespace quilmar
