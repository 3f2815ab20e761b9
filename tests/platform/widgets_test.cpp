#include "platform/fit_text.h"
#include "platform/picture_button.h"
#include "platform/timer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quilmar;

namespace
{
} // namespace

class Widgets : public testing::Test
{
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
    Timer timer(0, Timer::Mode::Manual);
    QSignalSpy ticks(&timer, &Timer::timeout);
    timer.tick();
    EXPECT_EQ(ticks.count(), 0);
    timer.setEnabled(true);
    timer.tick();
    timer.tick();
    EXPECT_EQ(ticks.count(), 2);
    // A manual timer never fires by itself: a real one of the same interval,
    // which fires at every pass of the event loop, has fired several times
    // meanwhile.
    Timer real(0, Timer::Mode::Real);
    QSignalSpy realTicks(&real, &Timer::timeout);
    real.setEnabled(true);
    QTRY_VERIFY(realTicks.count() >= 3);
    EXPECT_EQ(ticks.count(), 2);
}

// Layout names of any length must stay inside fixed labels: a name that fits
// keeps the home size, a long one shrinks until it fits, never below the floor,
// and an empty caption or a zero width leaves the font alone.
TEST_F(Widgets, FittedFontShrinksOnlyLongTextAndStopsAtTheFloor)
{
    QFont home;
    home.setPointSizeF(12);
    const QString longName = QStringLiteral("Ivory Chevrons of the Northern Mountains");
    const qreal homeWidth = QFontMetricsF(home).horizontalAdvance(longName);

    EXPECT_EQ(fittedFont(home, QStringLiteral("Red Cat"), 500).pointSizeF(), 12);
    EXPECT_EQ(fittedFont(home, QString(), 10).pointSizeF(), 12);
    EXPECT_EQ(fittedFont(home, longName, 0).pointSizeF(), 12);

    const QFont fitted = fittedFont(home, longName, homeWidth * 0.7);
    EXPECT_LT(fitted.pointSizeF(), 12);
    EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(longName), homeWidth * 0.7);

    EXPECT_EQ(fittedFont(home, longName, 5, 8).pointSizeF(), 8);
}
