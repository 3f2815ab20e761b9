#include "game/shell/stage_scale.h"
#include "platform/display_switch.h"
#include "shell_test_support.h"
#include "tests/support/display_doubles.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quilmar;

class Stage : public quilmar::test::WidgetTest
{
  protected:
};

TEST_F(Stage, WindowModeHostIsTheStageSize)
{
    auto* stage = new QWidget;
    stage->resize(1024, 768);
    StageHost host(stage);
    QtDisplaySwitch display;
    display.attach(&host);
    host.present();
    EXPECT_FALSE(display.isSwitched());
    EXPECT_EQ(host.size(), QSize(1024, 768));
    EXPECT_EQ(stage->pos(), QPoint(0, 0));
    EXPECT_TRUE(host.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(Stage, FullScreenCentresTheStageAndComesBack)
{
    auto* stage = new QWidget;
    stage->resize(1024, 768);
    StageHost host(stage);
    QtDisplaySwitch display;
    display.attach(&host);
    host.present();

    display.FGmodeset(1024, 768, display.FGcolors(), 0);
    EXPECT_TRUE(display.isSwitched());
    EXPECT_TRUE(host.fullScreenMode());
    EXPECT_TRUE(host.windowState() & Qt::WindowFullScreen);
    host.resize(1280, 1024); // as the screen would size it
    EXPECT_EQ(stage->pos(), QPoint(128, 128));

    display.FGmodeset(0, 0, 0, 0);
    EXPECT_FALSE(host.fullScreenMode());
    EXPECT_FALSE(host.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(host.size(), QSize(1024, 768));
    EXPECT_EQ(stage->pos(), QPoint(0, 0));
    EXPECT_EQ(display.FGmodeset(800, 600, 24, 0), -1) << "only the game's mode is offered";
}

TEST_F(Stage, StateChangesAndClosesAreAnnounced)
{
    auto* stage = new QWidget;
    stage->resize(200, 100);
    StageHost host(stage);
    host.present();
    QSignalSpy state(&host, &StageHost::stateChanged);
    QSignalSpy close(&host, &StageHost::closeRequested);
    host.setWindowState(Qt::WindowMinimized);
    EXPECT_GE(state.count(), 1);
    host.close();
    EXPECT_EQ(close.count(), 1);
}

TEST_F(Stage, FakesRecordTheirCalls)
{
    RecordingDisplaySwitch display;
    display.FGmodeset(1024, 768, display.FGcolors(), 0);
    display.FGvbfree(32);
    EXPECT_EQ(display.calls, (QStringList{"FGcolors()", "FGmodeset(1024,768,24,0)", "FGvbfree(32)"}));
    EXPECT_TRUE(display.isSwitched());

    RecordingLinkOpener links;
    links.open("mailto:someone@example.org");
    EXPECT_EQ(links.opened, QStringList{"mailto:someone@example.org"});

    const FixedDesktopScreen screen(QSize(1280, 1024), 120);
    EXPECT_EQ(screen.logicalDotsPerInch(), 120);
}

// The desktop the programs test is the primary screen: its size, and its
// logical dots per inch as a whole number.
TEST_F(Stage, QtDesktopReadsThePrimaryScreen)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QtDesktopScreen screen;
    EXPECT_EQ(screen.size(), primary->size());
    EXPECT_FALSE(screen.size().isEmpty());
    EXPECT_EQ(screen.logicalDotsPerInch(), qRound(primary->logicalDotsPerInchX()));
}

// The factor that keeps the 1024 x 768 stage whole: screens in device pixels,
// with Qt's screen factor already rounded down to a whole number.
TEST(StageScale, KeepsTheWholeStageOnScreen)
{
    struct Case {
        QSize screen;
        double rounded;
        double expected;
    };
    const Case cases[] = {
        {{1920, 1080}, 1, 1.0},                               // 100 %, 125 %, 150 %: the stage at its own pixels
        {{3840, 2160}, 2, 1.0},                               // 200 % on a large screen: 2048 x 1536 fits
        {{2560, 1440}, 2, 0.5},                               // 200 %: 1536 rows do not fit in 1440
        {{1280, 1024}, 2, 0.5}, {{3200, 1800}, 3, 2.0 / 3.0}, // 300 %: the largest whole factor that fits is 2
        {{1024, 768}, 1, 1.0},                                // exactly the stage
        {{800, 600}, 1, 1.0}, // smaller than the stage: nothing smaller than its own pixels
        {{800, 600}, 2, 0.5},
    };
    for (const Case& c : cases) {
        const double factor = stageScaleFactor(c.screen, c.rounded);
        EXPECT_DOUBLE_EQ(factor, c.expected) << c.screen.width() << "x" << c.screen.height() << " at " << c.rounded;
        const double shown = c.rounded * factor;
        if (c.screen.width() >= 1024 && c.screen.height() >= 768) {
            EXPECT_LE(1024 * shown, c.screen.width());
            EXPECT_LE(768 * shown, c.screen.height());
        }
    }
}
