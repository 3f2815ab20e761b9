/*
 * Tests FrmSplash with manual timers, so nothing ticks unless a test calls the step itself. It
 * checks the splash's first layout and timers, the title's centring and its swap with the logo,
 * deletion deferred past the current event, placement only in window mode, and decoding of each
 * picture only while it is shown. The splash sits in a StageHost, and tests call showSplash,
 * showTitle, hideSplash and dispose in that order.
 */
#include "game/shell/frm_splash.h"
#include "shell_test_support.h"

#include <QApplication>
#include <QFile>
#include <QPointer>

using namespace quilmar;
using quilmar::test::TempProgramFolder;

class Splash : public quilmar::test::WidgetTest
{
  protected:
    TempProgramFolder dir;
};

TEST_F(Splash, LoadsWithTheLogoAndItsFirstTimer)
{
    // Manual mode lets the test read each timer's enabled state and interval without either timer
    // firing.
    FrmSplash splash(dir.folder(), Timer::Mode::Manual);
    EXPECT_EQ(splash.imgLogo()->geometry(), QRect(80, 133, 640, 270));
    EXPECT_FALSE(splash.imgTitle()->isVisibleTo(&splash));
    EXPECT_TRUE(splash.tmrLogo().isEnabled());
    EXPECT_EQ(splash.tmrLogo().interval(), 1000);
    EXPECT_FALSE(splash.tmrTitle().isEnabled());
    EXPECT_EQ(splash.tmrTitle().interval(), 4000);

    splash.centreTitle();
    // The title is centred on the 800×536 stage and moved up-left: (800 − 760)/2 − 2 = 18 and (536
    // − 500)/2 − 3 = 15.
    EXPECT_EQ(splash.imgTitle()->pos(), QPoint((800 - 760) / 2 - 2, (536 - 500) / 2 - 3));
    splash.showTitle();
    EXPECT_TRUE(splash.imgTitle()->isVisibleTo(&splash));
    EXPECT_FALSE(splash.imgLogo()->isVisibleTo(&splash));
}

TEST_F(Splash, DisposeDeletesTheHostOnlyAfterTheCurrentEvent)
{
    auto* splash = new FrmSplash(dir.folder(), Timer::Mode::Manual);
    // A QPointer turns null when its object is deleted, which lets the test see both deletions.
    QPointer<StageHost> host = new StageHost(splash);
    QPointer<FrmSplash> watched = splash;
    splash->showSplash();
    splash->hideSplash();
    splash->dispose(); // inside a handler of the splash's own timer, as at the title's tick
    // dispose only posts the deletion; the splash must outlive the event that is running.
    EXPECT_TRUE(watched) << "still there while the current event runs";
    EXPECT_FALSE(splash->tmrTitle().isEnabled());
    // Delivering the deferred deletes removes the host together with the splash.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(host);
    EXPECT_FALSE(watched);
}

TEST_F(Splash, PlacedOnlyInWindowMode)
{
    auto* splash = new FrmSplash(dir.folder(), Timer::Mode::Manual);
    StageHost host(splash);
    host.setFullScreenMode(false);
    // place takes twips, so 240 × 15 moves the host to pixel 240.
    splash->place(240 * 15, 244 * 15);
    EXPECT_EQ(host.pos(), QPoint(240, 244));
    host.setFullScreenMode(true);
    splash->place(0, 0);
    // In full-screen mode place leaves the host where it was.
    EXPECT_EQ(host.pos(), QPoint(240, 244)) << "a full-screen host stays where the screen puts it";
}

// The splash decodes its logo when it shows, its title only when the title
// replaces the logo (letting the logo go), and lets the title go when it hides,
// with its window and the window's picture of itself.
TEST_F(Splash, HoldsEachPictureOnlyWhileItIsShown)
{
    const ProgramFolder data(qEnvironmentVariable("QUILMAR_TEST_DATA"));
    // Without the generated data there are no pictures to decode, so the test is skipped.
    if (!QFile::exists(data.path(QStringLiteral("\\DATA\\SL0002"))))
        GTEST_SKIP() << "the generated data folder is missing";
    auto* splash = new FrmSplash(data, Timer::Mode::Manual);
    StageHost host(splash);
    EXPECT_FALSE(splash->imgLogo()->holdsPicture());
    // The title label has its 760×500 size before any picture is decoded.
    EXPECT_EQ(splash->imgTitle()->size(), QSize(760, 500)) << "sized before it is decoded";
    splash->showSplash();
    EXPECT_TRUE(splash->imgLogo()->holdsPicture());
    EXPECT_FALSE(splash->imgTitle()->holdsPicture());
    splash->showTitle();
    EXPECT_FALSE(splash->imgLogo()->holdsPicture());
    EXPECT_TRUE(splash->imgTitle()->holdsPicture());
    EXPECT_EQ(splash->imgTitle()->pixmap().size(), QSize(760, 500));
    EXPECT_NE(host.windowHandle(), nullptr);
    splash->hideSplash();
    EXPECT_FALSE(splash->imgTitle()->holdsPicture());
    // Hiding lets go of the host's native window, not only of the title picture.
    EXPECT_EQ(host.windowHandle(), nullptr);
    EXPECT_FALSE(host.testAttribute(Qt::WA_WState_Created));
}
