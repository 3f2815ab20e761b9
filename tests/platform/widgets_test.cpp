#include "platform/click_label.h"
#include "platform/fit_text.h"
#include "platform/picture_button.h"
#include "platform/timer.h"
#include "tests/support/window_pointer.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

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

// The click rule every clickable control of the programs shares (LeftClick),
// through a window at a position: only a left press over the control and a
// left release over it click; the other buttons between them change nothing.
TEST_F(Widgets, ClickIsALeftPressAndALeftReleaseOverTheControl)
{
    struct Step {
        bool press;
        Qt::MouseButton button;
        bool over; // over the label, else over the window beside it
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"left press and release over it", {{true, Qt::LeftButton, true}, {false, Qt::LeftButton, true}}, 1},
        {"released away from it", {{true, Qt::LeftButton, true}, {false, Qt::LeftButton, false}}, 0},
        {"pressed away, released over it", {{true, Qt::LeftButton, false}, {false, Qt::LeftButton, true}}, 0},
        {"right button", {{true, Qt::RightButton, true}, {false, Qt::RightButton, true}}, 0},
        {"a right click inside a left one",
         {{true, Qt::LeftButton, true},
          {true, Qt::RightButton, true},
          {false, Qt::RightButton, true},
          {false, Qt::LeftButton, true}},
         1},
        {"a right release does not end a left press",
         {{true, Qt::LeftButton, true}, {false, Qt::RightButton, true}, {false, Qt::LeftButton, true}},
         1},
        {"one press, one click",
         {{true, Qt::LeftButton, true}, {false, Qt::LeftButton, true}, {false, Qt::LeftButton, true}},
         1},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(200, 100);
        ClickLabel label(&window);
        label.setGeometry(20, 20, 60, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(&label, &ClickLabel::clicked);
        test::WindowPointer pointer(&window);
        for (const Step& step : c.steps) {
            const QPoint at = step.over ? pointer.centreOf(&label) : QPoint(150, 80);
            if (step.press)
                pointer.press(at, step.button);
            else
                pointer.release(at, step.button);
        }
        EXPECT_EQ(clicks.count(), c.clicks) << c.name;
    }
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
