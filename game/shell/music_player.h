#pragma once

#include "game/board/options.h"
#include "game/shell/music_control.h"
#include "game/shell/shell_state.h"
#include "platform/event_pump.h"
#include "platform/mp3_player.h"
#include "platform/picture_button.h"
#include "platform/program_folder.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;

namespace quilmar
{

// The music of the game program: a rotation of MusicTrackCount tracks
// "\DATA\MS0001".., one after another, on the MP3 player ActiveMP31; the
// track number in lblCurrentTrack (with its shadow) at the window's top
// left; the Skip Track label; and the MusicControl calls of the options
// panel, start-up and the exit question. MusicTrack and MusicPlaying stay in
// ShellState, MusicOn in the options block.
class MusicPlayer final : public QObject, public MusicControl
{
    Q_OBJECT
  public:
    struct Parts {
        Mp3Player& ActiveMP31;
        ShellState& shell;
        Options& options;
        EventPump& pump;
        ProgramFolder folder;
        // PlaySound of the board ("TIC" for Skip Track); it honours the sound option.
        std::function<void(const QString&)> playSound;
    };

    // Makes lblCurrentTrack(0) and (1) on `window` (frmMain) and listens to
    // the player's state changes.
    MusicPlayer(Parts parts, QWidget* window);

    // "\DATA\MS" and the track in four digits.
    static QString trackFileName(int track);
    // The track after `track`: past `trackCount` comes 1.
    static std::int16_t nextTrack(int track, int trackCount);

    // Clicks on `label` (lblSkipTrack) run lblSkipTrack_Click.
    void attachSkipLabel(QLabel* label);

    // Start-up's two steps, with MusicPlaying set by start-up itself.
    void setSource(const QString& relative);
    void startSource() { p_.ActiveMP31.Play(); }

    // frmMain.ActiveMP31_StateChanged: the end of a track (3) while the
    // music plays starts the next one; everything else is ignored.
    void ActiveMP31_StateChanged(int NewState);
    // Skip Track: turns the music on (also the option) and plays the next track.
    void lblSkipTrack_Click();

    // MusicControl.
    bool playing() const override { return p_.shell.MusicPlaying == 1; }
    void play() override;
    void stop() override;
    bool setMusicOn(bool on) override;
    void stopForExit() override;
    void PlayNextTrack() override;
    void ShowTrackNumber() override;
    void setMusicTurnedOnListener(std::function<void()> listener) override { turnedOn_ = std::move(listener); }

    ShadowLabel* lblCurrentTrack = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Parts p_;
    // Held as a plain object: events reach the filter also while the label
    // is being destroyed, when it is no longer a QLabel.
    QPointer<QObject> skipLabel_;
    std::function<void()> turnedOn_;
};

} // namespace quilmar
