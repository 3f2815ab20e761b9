#include "platform/display_switch.h"
#include "shell_test_support.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quilmar;

class Stage : public quilmar::test::WidgetTest {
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

TEST_F(Stage, QtDesktopReadsTheScreen)
{
    const QtDesktopScreen screen;
    EXPECT_GT(screen.size().width(), 0);
    EXPECT_GT(screen.logicalDotsPerInch(), 0);
}
