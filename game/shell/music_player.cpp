/*
 * Plays the tracks in rotation on the MP3 player, shows the current track number, and turns clicks
 * on the Skip Track label into a skip. ShellState::MusicPlaying decides whether an end-of-stream
 * event chains to the next track: play and Skip Track set it to 1, stop clears it, and stopForExit
 * leaves it unchanged.
 */
#include "music_player.h"

#include "platform/panel_style.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>

namespace quilmar
{

MusicPlayer::MusicPlayer(Parts parts, QWidget* window) : QObject(window), p_(std::move(parts))
{
    if (window) {
        // The labels exist only when a window is given; without one, ShowTrackNumber does nothing.
        lblCurrentTrack = new ShadowLabel(window, QColor(192, 192, 192), verdanaBold(8.25));
        lblCurrentTrack->place(23, 5, 21, 14);
        lblCurrentTrack->front()->setObjectName(QStringLiteral("lblCurrentTrack0"));
        lblCurrentTrack->back()->setObjectName(QStringLiteral("lblCurrentTrack1"));
    }
    connect(&p_.ActiveMP31, &Mp3Player::StateChanged, this, &MusicPlayer::ActiveMP31_StateChanged);
}

QString MusicPlayer::trackFileName(int track)
{
    return dataFileName(QStringLiteral("MS"), track);
}

std::int16_t MusicPlayer::nextTrack(int track, int trackCount)
{
    const int next = track + 1;
    // With 12 tracks, track 12 gives 13, which wraps to 1. Track 0 or below also gives 1, and a
    // trackCount of 0 always gives 1.
    return static_cast<std::int16_t>(next > trackCount || next < 1 ? 1 : next);
}

void MusicPlayer::attachSkipLabel(QLabel* label)
{
    skipLabel_ = label;
    label->installEventFilter(this);
}

bool MusicPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // Events for other objects, or of any other type, pass through untouched.
    if (watched != skipLabel_ || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* label = qobject_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
        lblSkipTrack_Click();
    return false;
}

void MusicPlayer::setSource(const QString& relative)
{
    p_.ActiveMP31.setSource(p_.folder.path(relative));
}

void MusicPlayer::ActiveMP31_StateChanged(int NewState)
{
    // After stop() MusicPlaying is 0, so an end-of-stream event that follows does not start
    // another track.
    if (NewState == Mp3Player::PLAYER_STATE_EOS && p_.shell.MusicPlaying == 1)
        PlayNextTrack();
}

void MusicPlayer::PlayNextTrack()
{
    ShellState& s = p_.shell;
    s.MusicTrack = nextTrack(s.MusicTrack, s.MusicTrackCount);
    // The player is stopped, given its new source and started, with the event pump run between
    // each step.
    p_.ActiveMP31.Stop();
    p_.pump.run();
    setSource(trackFileName(s.MusicTrack));
    p_.pump.run();
    p_.ActiveMP31.Play();
    ShowTrackNumber();
}

void MusicPlayer::ShowTrackNumber()
{
    if (lblCurrentTrack)
        lblCurrentTrack->setText(QStringLiteral("%1").arg(p_.shell.MusicTrack, 2, 10, QLatin1Char('0')));
}

void MusicPlayer::lblSkipTrack_Click()
{
    // The listener runs before the flags change and before the next track starts.
    if (turnedOn_)
        turnedOn_(); // the options panel's check shows on, its pending value 1
    p_.pump.run();
    // Setting MusicPlaying to 1 makes the end of the skipped-to track chain onward, even if the
    // music was off before.
    p_.options.MusicOn = 1;
    p_.shell.MusicPlaying = 1;
    if (p_.playSound)
        p_.playSound(QStringLiteral("TIC"));
    p_.pump.run();
    PlayNextTrack();
}

void MusicPlayer::play()
{
    // The player may still hold a track: it is stopped before a new Source.
    if (p_.shell.MusicPlaying == 1)
        p_.ActiveMP31.Stop();
    setSource(trackFileName(p_.shell.MusicTrack));
    p_.pump.run();
    p_.ActiveMP31.Play();
    // The flag is set only after Play() has been called.
    p_.shell.MusicPlaying = 1;
}

void MusicPlayer::stop()
{
    p_.ActiveMP31.Stop();
    p_.pump.run();
    // The flag is cleared so that later end-of-stream events do not chain to another track.
    p_.shell.MusicPlaying = 0;
}

bool MusicPlayer::setMusicOn(bool on)
{
    // Returns true only when the music actually changed state; asking for on while it already
    // plays gives false.
    if (on && p_.shell.MusicPlaying == 0) {
        play();
        return true;
    }
    if (!on && p_.shell.MusicPlaying == 1) {
        stop();
        return true;
    }
    return false;
}

void MusicPlayer::stopForExit()
{
    // Unlike stop(), this runs no event pump and leaves MusicPlaying as it is.
    p_.ActiveMP31.Stop();
}

} // namespace quilmar
