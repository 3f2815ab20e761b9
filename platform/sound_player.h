#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace quilmar {

// Plays a sound file asynchronously; every error (missing file, no sound
// device) is ignored, as the programs never stop for a sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

// A Qt Multimedia player; created lazily so a machine without sound costs nothing.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

} // namespace quilmar
