#include "game/shell/music_player.h"
#include "platform/media_music.h"
#include "shell_test_support.h"
#include "tests/support/counting_event_pump.h"
#include "tests/support/recording_mp3_player.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <atomic>

namespace quilmar
{
namespace
{

class MusicTest : public test::WidgetTest
{
  protected:
    MusicTest()
    {
        shell.MusicTrackCount = 30;
        shell.MusicTrack = 5;
        skip = new QLabel(&window);
        skip->setGeometry(-3, -2, 26, 26);
        music.attachSkipLabel(skip);
        music.setMusicTurnedOnListener([this] { ++turnedOn; });
    }

    QString track(int n) const { return folder.path(MusicPlayer::trackFileName(n)); }
    QStringList startOf(int n) const { return {QStringLiteral("Source(%1)").arg(track(n)), QStringLiteral("Play")}; }

    test::TempProgramFolder folder;
    QWidget window;
    RecordingMp3Player mp3;
    ShellState shell;
    Options options;
    CountingEventPump pump;
    QStringList sounds;
    MusicPlayer music{{mp3, shell, options, pump, folder.folder(), [this](const QString& s) { sounds << s; }}, &window};
    QLabel* skip = nullptr;
    int turnedOn = 0;
};

TEST(MusicTrackNumbers, NextTrackWrapsAfterTheLastAndNamesFourDigits)
{
    const struct {
        int track, count, next;
    } cases[] = {{1, 30, 2}, {29, 30, 30}, {30, 30, 1}, {0, 30, 1}, {31, 30, 1}, {-4, 30, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MusicPlayer::nextTrack(c.track, c.count), c.next) << c.track;
    EXPECT_EQ(MusicPlayer::trackFileName(7), QStringLiteral("\\DATA\\MS0007"));
    EXPECT_EQ(MusicPlayer::trackFileName(30), QStringLiteral("\\DATA\\MS0030"));
}

TEST_F(MusicTest, PlayNextTrackStopsSetsTheNextSourcePlaysAndShowsItsNumber)
{
    shell.MusicPlaying = 1;
    music.PlayNextTrack();
    EXPECT_EQ(shell.MusicTrack, 6);
    EXPECT_EQ(mp3.calls, QStringList{QStringLiteral("Stop")} + startOf(6));
    EXPECT_EQ(pump.calls, 2);
    EXPECT_EQ(music.lblCurrentTrack->text(), QStringLiteral("06"));
    EXPECT_EQ(music.lblCurrentTrack->back()->text(), QStringLiteral("06"));
    EXPECT_EQ(shell.MusicPlaying, 1); // stepping leaves it as it was

    shell.MusicTrack = 30;
    music.PlayNextTrack();
    EXPECT_EQ(shell.MusicTrack, 1);
    EXPECT_EQ(music.lblCurrentTrack->text(), QStringLiteral("01"));
    EXPECT_EQ(mp3.source, track(1));
}

TEST_F(MusicTest, EndOfStreamStartsTheNextTrackOnlyWhileTheMusicPlays)
{
    shell.MusicPlaying = 1;
    mp3.finishTrack();
    EXPECT_EQ(shell.MusicTrack, 6);
    EXPECT_EQ(mp3.source, track(6));

    // The other states, and any state while stopped, change nothing.
    mp3.calls.clear();
    for (int state : {Mp3Player::PLAYER_STATE_STOPPED, Mp3Player::PLAYER_STATE_PLAYING, Mp3Player::PLAYER_STATE_PAUSED})
        emit mp3.StateChanged(state);
    shell.MusicPlaying = 0;
    mp3.finishTrack();
    EXPECT_TRUE(mp3.calls.isEmpty());
    EXPECT_EQ(shell.MusicTrack, 6);
}

TEST_F(MusicTest, SkipTrackClickTurnsTheMusicOnAndPlaysTheTrackAfterTheCurrent)
{
    options.MusicOn = 0;
    shell.MusicPlaying = 0;
    window.show();
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(options.MusicOn, 1);
    EXPECT_EQ(shell.MusicPlaying, 1);
    EXPECT_EQ(turnedOn, 1);
    EXPECT_EQ(sounds, QStringList{QStringLiteral("TIC")});
    EXPECT_EQ(shell.MusicTrack, 6);
    EXPECT_EQ(mp3.calls, QStringList{QStringLiteral("Stop")} + startOf(6));
    EXPECT_EQ(music.lblCurrentTrack->text(), QStringLiteral("06"));

    // Only the left button skips.
    QTest::mouseClick(skip, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(shell.MusicTrack, 6);
}

TEST_F(MusicTest, SetMusicOnFollowsTheCheckAndRestartsTheCurrentTrack)
{
    const struct {
        int playing;
        bool on;
        bool changed;
        int playingAfter;
        QStringList calls;
    } cases[] = {
        {0, true, true, 1, startOf(5)},
        {1, false, true, 0, {QStringLiteral("Stop")}},
        {1, true, false, 1, {}},
        {0, false, false, 0, {}},
    };
    for (const auto& c : cases) {
        mp3.calls.clear();
        shell.MusicPlaying = static_cast<std::int16_t>(c.playing);
        EXPECT_EQ(music.setMusicOn(c.on), c.changed);
        EXPECT_EQ(shell.MusicPlaying, c.playingAfter);
        EXPECT_EQ(mp3.calls, c.calls);
        EXPECT_EQ(shell.MusicTrack, 5); // the check never steps the track
    }
    // Off and on again (Cancel with MusicOn 1): the current track from its start.
    music.stop();
    mp3.calls.clear();
    music.play();
    EXPECT_EQ(mp3.calls, startOf(5));
    EXPECT_TRUE(music.playing());
    // An end of stream after stop() plays nothing.
    music.stop();
    mp3.calls.clear();
    mp3.finishTrack();
    EXPECT_TRUE(mp3.calls.isEmpty());
}

TEST_F(MusicTest, ExitStopsThePlayerWithoutChangingMusicPlaying)
{
    shell.MusicPlaying = 1;
    music.stopForExit();
    EXPECT_EQ(mp3.calls, QStringList{QStringLiteral("Stop")});
    EXPECT_EQ(shell.MusicPlaying, 1);
}

// The media player of a machine without a sound device, under the sound
// system's own music object (MediaMusic, as the audio module makes it). It
// decodes nothing: a file given to it is reported as an error and then, as
// some backends do, as ended. Its reports come from its thread's event loop
// after the call, as a real player's do. Each call that reaches a player
// after its error is counted: on a real backend such a call can hold the
// player for a second.
struct SilentOutput;

class DevicelessPlayer : public QObject
{
    Q_OBJECT
  public:
    enum MediaStatus { NoMedia, InvalidMedia, EndOfMedia };
    enum PlaybackState { StoppedState, PlayingState, PausedState };
    enum Error { NoError, FormatError };
    enum Loops { Once = 1 };

    // Counted over every player made; reset by the test.
    static inline std::atomic<int> opened{0};
    static inline std::atomic<int> callsAfterError{0};

    void setAudioOutput(SilentOutput*) {}
    void setLoops(int) {}
    void setSource(const QUrl& url)
    {
        called();
        ++opened;
        source_ = url;
    }
    void play()
    {
        called();
        QMetaObject::invokeMethod(
            this,
            [this] {
                failed_ = true;
                emit errorOccurred(FormatError, QStringLiteral("cannot decode ") + source_.toLocalFile());
                emit mediaStatusChanged(InvalidMedia);
                emit mediaStatusChanged(EndOfMedia);
            },
            Qt::QueuedConnection);
    }
    void stop() { called(); }

  signals:
    void mediaStatusChanged(DevicelessPlayer::MediaStatus status);
    void playbackStateChanged(DevicelessPlayer::PlaybackState state);
    void errorOccurred(DevicelessPlayer::Error error, const QString& text);

  private:
    void called() { callsAfterError += failed_; }

    QUrl source_;
    bool failed_ = false;
};

struct SilentOutput {
    void setVolume(float) {}
};

// The player on a machine without sound, and with files it cannot play:
// nothing fails, and no end of a file is reported, since a file that cannot
// be played has none and each play is overtaken by its Stop. The sound
// system's own music object does every call; the test counts the plays that
// reached it, so a Play that never ran cannot pass for a quiet one, and the
// ends it tells on the player's thread, before the player drops an end that
// a Stop overtook. (How long the calls take on a real sound system is
// measured by bench/sound_bench.)
TEST_F(MusicTest, QtPlayerNeverFailsWithoutASoundDevice)
{
    // Counts what reaches the sound system's music object and what it tells, on its thread.
    class CountedMusic final : public audio::Music
    {
      public:
        CountedMusic(QSemaphore& plays, std::atomic<int>& ends) : plays_(plays), ends_(ends) {}
        void play(const QString& path) override
        {
            real_.play(path);
            plays_.release();
        }
        void stop() override { real_.stop(); }
        void setListener(std::function<void(State)> listener) override
        {
            real_.setListener([this, listener = std::move(listener)](State s) {
                ends_ += s == EndOfFile;
                listener(s);
            });
        }

      private:
        audio::MediaMusic<DevicelessPlayer, SilentOutput> real_;
        QSemaphore& plays_;
        std::atomic<int>& ends_;
    };

    // The sound system itself loads and makes its music object; nothing plays
    // on it, so it asks no device.
    EXPECT_NE(audio::makeMusic(), nullptr);

    constexpr int GuardMs = 60000; // only a stuck test waits this long
    DevicelessPlayer::opened = 0;
    DevicelessPlayer::callsAfterError = 0;
    QSemaphore plays;
    std::atomic<int> endsTold{0};
    int ends = 0;
    {
        QtMp3Player player(nullptr, [&] { return std::make_unique<CountedMusic>(plays, endsTold); });
        QObject::connect(&player, &Mp3Player::StateChanged, [&](int s) { ends += s == Mp3Player::PLAYER_STATE_EOS; });
        player.Stop(); // before any Play
        folder.write(QStringLiteral("\\DATA\\MS0001"), QByteArray("not music at all"));
        for (const QString& path :
             {folder.path(QStringLiteral("\\DATA\\MS0001")), folder.path(QStringLiteral("\\DATA\\MS0099"))}) {
            player.setSource(path);
            player.Play();
            // The Stop overtakes a play that has begun on the player's thread.
            ASSERT_TRUE(plays.tryAcquire(1, GuardMs)) << "the sound system never played " << path.toStdString();
            player.Stop();
        }
    } // waits for the player's thread to finish its calls
    QCoreApplication::processEvents();
    EXPECT_EQ(DevicelessPlayer::opened, 1); // the missing file reaches no player
    EXPECT_EQ(DevicelessPlayer::callsAfterError, 0);
    EXPECT_EQ(endsTold, 0);
    EXPECT_EQ(ends, 0);
}

// A music player that holds each play until the test lets it go, and then
// reports what a real one reports, on the thread it was called on.
struct HeldMusicGate {
    QSemaphore playing;  // a play has begun
    QSemaphore letGo;    // the play may go on
    QSemaphore reported; // a play or stop has reported its states
    QThread* calledOn = nullptr;
};

class HeldMusic final : public audio::Music
{
  public:
    explicit HeldMusic(HeldMusicGate& gate) : gate_(gate) {}
    void play(const QString&) override
    {
        gate_.calledOn = QThread::currentThread();
        gate_.playing.release();
        // Only a stuck test waits this long: the test lets the play go at once.
        gate_.letGo.tryAcquire(1, GuardMs);
        tell(Playing);
        tell(EndOfFile);
        gate_.reported.release();
    }
    void stop() override
    {
        tell(Stopped);
        gate_.reported.release();
    }
    void setListener(std::function<void(State)> listener) override { listener_ = std::move(listener); }

  private:
    static constexpr int GuardMs = 60000;
    void tell(State s)
    {
        if (listener_)
            listener_(s);
    }
    HeldMusicGate& gate_;
    std::function<void(State)> listener_;
};

// Play returns while the player still works on the file, so the window keeps
// taking input; the states arrive on the user-interface thread, and the end
// of a track that Stop has overtaken is never reported.
TEST(QtMp3PlayerTest, PlayReturnsWhileThePlayerWorksAndStopDropsTheOvertakenEnd)
{
    constexpr int GuardMs = 60000; // only a stuck test waits this long
    HeldMusicGate gate;
    QtMp3Player player(nullptr, [&] { return std::make_unique<HeldMusic>(gate); });
    QList<int> states;
    QObject::connect(&player, &Mp3Player::StateChanged, [&](int s) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        states << s;
    });

    player.setSource(QStringLiteral("MS0001"));
    player.Play();
    ASSERT_TRUE(gate.playing.tryAcquire(1, GuardMs)); // the play runs, and Play has returned
    EXPECT_NE(gate.calledOn, QThread::currentThread());
    gate.letGo.release();
    ASSERT_TRUE(gate.reported.tryAcquire(1, GuardMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(states, (QList<int>{Mp3Player::PLAYER_STATE_PLAYING, Mp3Player::PLAYER_STATE_EOS}));

    states.clear();
    player.Play();
    ASSERT_TRUE(gate.playing.tryAcquire(1, GuardMs));
    player.Stop(); // while the play is still held: its states come too late
    gate.letGo.release();
    ASSERT_TRUE(gate.reported.tryAcquire(2, GuardMs)); // the play's and the stop's
    QCoreApplication::processEvents();
    EXPECT_EQ(states, QList<int>{Mp3Player::PLAYER_STATE_STOPPED});
}

// What the frames of an MP3 file add up to: how many there are, the seconds
// they play, and whether they run from the start (after an ID3 tag) to the
// file's last byte without a broken header.
struct Mp3Frames {
    int count = 0;
    double seconds = 0;
    bool whole = false;
};

Mp3Frames walkMp3(const QByteArray& bytes)
{
    static constexpr int Mpeg1Kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr int Mpeg2Kbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr int Mpeg1Rates[3] = {44100, 48000, 32000};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    if (size >= 10 && bytes.startsWith("ID3"))
        at = 10 + ((data[6] & 0x7f) << 21 | (data[7] & 0x7f) << 14 | (data[8] & 0x7f) << 7 | (data[9] & 0x7f));
    Mp3Frames frames;
    while (at + 4 <= size) {
        const unsigned char b1 = data[at + 1], b2 = data[at + 2];
        const int version = (b1 >> 3) & 3; // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
        const int bitrateIndex = b2 >> 4, rateIndex = (b2 >> 2) & 3;
        if (data[at] != 0xff || (b1 & 0xe0) != 0xe0 || version == 1 || ((b1 >> 1) & 3) != 1 || bitrateIndex == 0 ||
            bitrateIndex == 15 || rateIndex == 3)
            return frames; // not a layer III frame header
        const bool mpeg1 = version == 3;
        const int rate = Mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
        const int kbps = (mpeg1 ? Mpeg1Kbps : Mpeg2Kbps)[bitrateIndex];
        at += (mpeg1 ? 144 : 72) * kbps * 1000 / rate + ((b2 >> 1) & 1);
        ++frames.count;
        frames.seconds += (mpeg1 ? 1152.0 : 576.0) / rate;
    }
    frames.whole = at == size;
    return frames;
}

// The generated data folder holds a track for every number of the rotation,
// each an MP3 of a few minutes whose frames run to its end, and the five
// help pages.
TEST(GeneratedMusicAndHelp, EveryTrackOfTheRotationIsAnMp3OfMinutesAndEveryHelpPageIsThere)
{
    const ProgramFolder folder(qEnvironmentVariable("QUILMAR_TEST_DATA"));
    if (!QFile::exists(folder.path(MusicPlayer::trackFileName(1))))
        GTEST_SKIP() << "the generated data folder is missing";
    qint64 total = 0;
    for (int track = 1; track <= ShellState{}.MusicTrackCount; ++track) {
        QFile file(folder.path(MusicPlayer::trackFileName(track)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << track;
        const QByteArray bytes = file.readAll();
        const Mp3Frames frames = walkMp3(bytes);
        EXPECT_TRUE(frames.whole) << "track " << track << " breaks after frame " << frames.count;
        EXPECT_GE(frames.seconds, 120.0) << track;
        EXPECT_LE(frames.seconds, 300.0) << track;
        total += bytes.size();
    }
    EXPECT_LT(total, 30 * 1024 * 1024);
    for (int page = 1; page <= 5; ++page) {
        const QImage image(folder.path(dataFileName(QStringLiteral("HP"), page)));
        EXPECT_EQ(image.size(), QSize(752, 552)) << page;
    }
}

// The frame walk itself on hand-made frames: an MPEG-2 layer III frame of
// 24 kbit/s at 22050 Hz is 78 bytes (79 with padding) and plays 576 samples.
TEST(GeneratedMusicAndHelp, FrameWalkCountsFramesAndFindsABrokenOne)
{
    const auto frame = [](bool padded) {
        QByteArray f(padded ? 79 : 78, '\0');
        f[0] = char(0xff);
        f[1] = char(0xf3);                    // sync, MPEG 2, layer III, no CRC
        f[2] = char(0x30 | (padded ? 2 : 0)); // 24 kbit/s, 22050 Hz
        return f;
    };
    QByteArray file = "ID3" + QByteArray("\4\0\0\0\0\0\x05", 7) + QByteArray(5, 'x');
    for (int k = 0; k < 10; ++k)
        file += frame(k % 3 == 0);
    const Mp3Frames walked = walkMp3(file);
    EXPECT_TRUE(walked.whole);
    EXPECT_EQ(walked.count, 10);
    EXPECT_NEAR(walked.seconds, 10 * 576.0 / 22050, 1e-9);

    const Mp3Frames cut = walkMp3(file.left(file.size() - 5));
    EXPECT_FALSE(cut.whole) << "a last frame cut short";
    QByteArray broken = file;
    broken[15 + 79 + 78] = 'z'; // the third frame's header
    EXPECT_EQ(walkMp3(broken).count, 2);
    EXPECT_FALSE(walkMp3(QByteArray("RIFF....WAVEfmt ")).whole);
}

} // namespace
} // namespace quilmar

#include "music_test.moc"
