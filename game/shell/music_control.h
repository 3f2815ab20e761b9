#pragma once

#include <functional>

namespace quilmar
{

// What the rest of the game program may ask of the music: the options
// panel's music check and Cancel, Skip Track, the exit question and
// start-up. The implementation (MusicPlayer, music_player.h) keeps
// ShellState::MusicTrack and ShellState::MusicPlaying and drives the MP3
// player; callers never touch the player themselves.
class MusicControl
{
  public:
    virtual ~MusicControl() = default;

    // MusicPlaying = 1: a track plays and the next follows at its end.
    virtual bool playing() const = 0;

    // Starts the current track (MusicTrack) from its beginning and sets
    // MusicPlaying := 1. The track number does not change.
    virtual void play() = 0;

    // Stops the player and sets MusicPlaying := 0, so no end-of-track
    // event starts another track.
    virtual void stop() = 0;

    // Brings the player in line with an on/off value: on and silent ->
    // play(); off and playing -> stop(); otherwise nothing. Returns true
    // when it started or stopped the music. The options panel's music
    // check calls it with the flipped PendingMusicOn (and takes the new
    // pending value only when it returns true); Cancel calls it with
    // MusicOn.
    virtual bool setMusicOn(bool on) = 0;

    // The exit question's Yes: stops the player without changing
    // MusicPlaying.
    virtual void stopForExit() = 0;

    // Steps to the next track (after the last comes 1), plays it and
    // shows its number.
    virtual void PlayNextTrack() = 0;

    // lblCurrentTrack(0) and its shadow show MusicTrack as two digits.
    virtual void ShowTrackNumber() = 0;

    // Skip Track turns the music on also on the options panel: the panel
    // registers this to tick imgOptMusic and set PendingMusicOn := 1. The
    // skip calls it before the next track starts.
    virtual void setMusicTurnedOnListener(std::function<void()> listener) = 0;
};

} // namespace quilmar
