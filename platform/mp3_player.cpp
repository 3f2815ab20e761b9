#include "mp3_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace quilmar {

struct QtMp3Player::Impl {
    QString source;
    QMediaPlayer* player = nullptr; // children of the QtMp3Player
    QAudioOutput* output = nullptr;
    bool awaitingEnd = false; // set by Play, so one end of stream is reported once
    // The media backend has refused the current file. Stopping or reloading
    // a refused file makes some backends wait a second for a state change
    // that never comes, so a refused player is dropped and the next Play
    // starts with a new one.
    bool failed = false;
};

QtMp3Player::QtMp3Player(QObject* parent) : Mp3Player(parent), impl_(std::make_unique<Impl>()) {}

QtMp3Player::~QtMp3Player()
{
    if (impl_->player && !impl_->failed)
        impl_->player->stop();
}

void QtMp3Player::setSource(const QString& path)
{
    impl_->source = path;
}

void QtMp3Player::makePlayer()
{
    Impl& d = *impl_;
    if (d.player && d.failed) {
        d.player->disconnect(this);
        d.player->deleteLater();
        d.player = nullptr;
    }
    d.failed = false;
    if (d.player)
        return;
    d.player = new QMediaPlayer(this);
    if (!d.output) {
        d.output = new QAudioOutput(this);
        d.output->setVolume(1.0f);
    }
    d.player->setAudioOutput(d.output);
    d.player->setLoops(QMediaPlayer::Once);
    QMediaPlayer* player = d.player;
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia && impl_->awaitingEnd) {
            impl_->awaitingEnd = false;
            emit StateChanged(PLAYER_STATE_EOS);
        }
    });
    connect(player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        switch (state) {
        case QMediaPlayer::StoppedState:
            emit StateChanged(PLAYER_STATE_STOPPED);
            break;
        case QMediaPlayer::PlayingState:
            emit StateChanged(PLAYER_STATE_PLAYING);
            break;
        case QMediaPlayer::PausedState:
            emit StateChanged(PLAYER_STATE_PAUSED);
            break;
        }
    });
    // A file that cannot be played is the player's own matter: it reports
    // no end, and the rotation waits on it until Skip Track.
    connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        impl_->failed = true;
        impl_->awaitingEnd = false;
        qWarning("Music player: %s", qPrintable(text));
    });
}

void QtMp3Player::Play()
{
    Impl& d = *impl_;
    d.awaitingEnd = false;
    if (d.player && !d.failed)
        d.player->stop();
    makePlayer();
    d.player->setSource(QUrl::fromLocalFile(d.source));
    d.awaitingEnd = true;
    d.player->play();
}

void QtMp3Player::Stop()
{
    impl_->awaitingEnd = false;
    if (impl_->player && !impl_->failed)
        impl_->player->stop();
}

} // namespace quilmar
