/*
 * Keeps one loaded QSoundEffect per path for the player's life, made on the first play of a file
 * that exists. Each play restarts that effect from its beginning, and the effects are deleted with
 * the player.
 */
#include "sound_player.h"

#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace quilmar {

struct QtSoundPlayer::Impl {
    QHash<QString, QSoundEffect*> effects;
    ~Impl() { qDeleteAll(effects); }
};

QtSoundPlayer::QtSoundPlayer() : impl_(std::make_unique<Impl>()) {}
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    QSoundEffect*& effect = impl_->effects[path];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->stop();
    effect->play();
}

} // namespace quilmar
