#include "mp3_player.h"

namespace quilmar {

QtMp3Player::QtMp3Player(QObject* parent) : Mp3Player(parent) {}

QtMp3Player::~QtMp3Player() = default;

void QtMp3Player::setSource(const QString& path) { source_ = path; }

void QtMp3Player::Play()
{
    if (!player_) {
        player_ = audio::makeMusic();
        if (!player_)
            return;
        player_->setListener([this](audio::Music::State state) { emit StateChanged(state); });
    }
    player_->play(source_);
}

void QtMp3Player::Stop()
{
    if (player_)
        player_->stop();
}

} // namespace quilmar
