#include "mp3_player.h"

#include <QThread>

namespace quilmar
{

QtMp3Player::QtMp3Player(QObject* parent, MusicMaker makeMusic) : Mp3Player(parent), makeMusic_(std::move(makeMusic)) {}

QtMp3Player::~QtMp3Player()
{
    if (!thread_)
        return;
    // The player goes on its own thread, after the calls queued before (a
    // quit from here could end the thread's loop before them).
    queue([this] {
        player_.reset();
        QThread::currentThread()->quit();
    });
    thread_->wait();
}

void QtMp3Player::setSource(const QString& path)
{
    source_ = path;
}

void QtMp3Player::Play()
{
    const int call = ++calls_;
    queue([this, call, path = source_] {
        running_ = call;
        if (!made_) {
            made_ = true;
            player_ = makeMusic_ ? makeMusic_() : nullptr;
            if (player_)
                player_->setListener([this](audio::Music::State state) {
                    // Tagged with the call that the player thread serves now.
                    QMetaObject::invokeMethod(
                        this, [this, call = running_, state] { stateArrived(call, state); }, Qt::QueuedConnection);
                });
        }
        if (player_)
            player_->play(path);
    });
}

void QtMp3Player::Stop()
{
    const int call = ++calls_;
    if (!thread_)
        return; // nothing has played
    queue([this, call] {
        running_ = call;
        if (player_)
            player_->stop();
    });
}

void QtMp3Player::queue(std::function<void()> work)
{
    if (!thread_) {
        thread_ = std::make_unique<QThread>();
        thread_->setObjectName(QStringLiteral("music"));
        onThread_ = std::make_unique<QObject>();
        onThread_->moveToThread(thread_.get());
        thread_->start();
    }
    QMetaObject::invokeMethod(onThread_.get(), std::move(work), Qt::QueuedConnection);
}

void QtMp3Player::stateArrived(int call, int state)
{
    if (call == calls_)
        emit StateChanged(state);
}

} // namespace quilmar
