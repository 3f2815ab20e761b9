#include "game/shell/music_player.h"
#include "shell_test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtEndian>

namespace quilmar {
namespace {

class MusicTest : public test::WidgetTest {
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

// The real player on a machine without sound, and with files it cannot play:
// every call returns at once and nothing fails.
TEST_F(MusicTest, QtPlayerNeverFailsOrWaitsWithoutASoundDevice)
{
    QtMp3Player player;
    int ends = 0;
    QObject::connect(&player, &Mp3Player::StateChanged, [&](int s) { ends += s == Mp3Player::PLAYER_STATE_EOS; });
    player.Stop(); // before any Play
    folder.write(QStringLiteral("\\DATA\\MS0001"), QByteArray("not music at all"));
    QElapsedTimer clock;
    clock.start();
    for (const QString& path : {folder.path(QStringLiteral("\\DATA\\MS0001")), folder.path(QStringLiteral("\\DATA\\MS0099"))}) {
        player.setSource(path);
        player.Play();
        QTest::qWait(50);
        player.Stop();
    }
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_LE(ends, 2);
}

// The generated data folder holds a track for every number of the rotation,
// each a playable PCM file of some length, and the five help pages.
TEST(GeneratedMusicAndHelp, EveryTrackOfTheRotationAndEveryHelpPageIsThere)
{
    const ProgramFolder folder(qEnvironmentVariable("QUILMAR_TEST_DATA"));
    if (!QFile::exists(folder.path(MusicPlayer::trackFileName(1))))
        GTEST_SKIP() << "the generated data folder is missing";
    qint64 total = 0;
    for (int track = 1; track <= ShellState{}.MusicTrackCount; ++track) {
        QFile file(folder.path(MusicPlayer::trackFileName(track)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << track;
        const QByteArray head = file.read(44);
        ASSERT_EQ(head.size(), 44);
        EXPECT_EQ(head.left(4), QByteArray("RIFF"));
        EXPECT_EQ(head.mid(8, 8), QByteArray("WAVEfmt "));
        const auto byteRate = qFromLittleEndian<quint32>(head.constData() + 28);
        const auto dataBytes = qFromLittleEndian<quint32>(head.constData() + 40);
        ASSERT_GT(byteRate, 0u);
        EXPECT_GE(dataBytes / byteRate, 15u) << track;
        EXPECT_EQ(qint64(dataBytes) + 44, file.size()) << track;
        total += file.size();
    }
    EXPECT_LT(total, 30 * 1024 * 1024);
    for (int page = 1; page <= 5; ++page) {
        const QImage image(folder.path(dataFileName(QStringLiteral("HP"), page)));
        EXPECT_EQ(image.size(), QSize(752, 552)) << page;
    }
}

} // namespace
} // namespace quilmar
