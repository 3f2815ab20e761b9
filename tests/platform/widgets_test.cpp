#include "platform/picture_button.h"
#include "platform/timer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;

namespace {
} // namespace

class Widgets : public testing::Test {
protected:
};

TEST_F(Widgets, ButtonPressMovesOnePixelAndReleaseActs)
{
    QWidget window;
    ButtonState state;
    PictureButton button(state, &window);
    button.place(10, 20, 93, 29);
    QSignalSpy acted(&button, &PictureButton::released);

    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.pos(), QPoint(11, 21));
    EXPECT_TRUE(state.IsButtonDown);
    EXPECT_EQ(acted.count(), 0);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.pos(), QPoint(10, 20));
    EXPECT_FALSE(state.IsButtonDown);
    EXPECT_EQ(acted.count(), 1);
}

TEST_F(Widgets, ReleaseWithoutThePressedFlagDoesNothing)
{
    QWidget window;
    ButtonState state;
    PictureButton button(state, &window);
    button.place(0, 0, 50, 20);
    QSignalSpy acted(&button, &PictureButton::released);

    QTest::mousePress(&button, Qt::LeftButton);
    state.IsButtonDown = false; // another handler took the press
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(acted.count(), 0);
    EXPECT_EQ(button.pos(), QPoint(0, 0));

    QTest::mousePress(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::RightButton);
    EXPECT_EQ(acted.count(), 0);
}

TEST_F(Widgets, DisabledTwinShowsInFront)
{
    QWidget window;
    ButtonState state;
    auto* button = new PictureButton(state, &window);
    auto* twin = new DisabledTwin(&window);
    window.show();
    twin->setDisabledLook(true);
    EXPECT_TRUE(twin->disablesButton());
    EXPECT_EQ(window.childAt(1, 1), twin);
    twin->setDisabledLook(false);
    EXPECT_FALSE(twin->disablesButton());
    (void)button;
}

TEST_F(Widgets, ShadowLabelFollowsAndShowsPlainText)
{
    QWidget window;
    ShadowLabel label(&window, Qt::yellow, QFont());
    label.place(20, 30, 100, 15);
    label.setText(QStringLiteral("<b>5</b>"));
    EXPECT_EQ(label.back()->text(), QStringLiteral("<b>5</b>"));
    EXPECT_EQ(label.front()->textFormat(), Qt::PlainText);
    EXPECT_EQ(label.back()->textFormat(), Qt::PlainText);
    EXPECT_EQ(label.back()->pos(), QPoint(21, 31));
}

TEST_F(Widgets, ManualTimerTicksOnlyWhenEnabled)
{
    Timer timer(100, Timer::Mode::Manual);
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.tick();
    EXPECT_EQ(ticks.count(), 0);
    timer.setEnabled(true);
    timer.tick();
    timer.tick();
    EXPECT_EQ(ticks.count(), 2);
    QTest::qWait(250); // a manual timer never fires by itself
    EXPECT_EQ(ticks.count(), 2);
}
