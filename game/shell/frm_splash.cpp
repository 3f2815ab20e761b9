/*
 * Implements the splash window's SplashView operations. The constructor sizes the window and fills
 * it black, gives the logo and title pictures loaders from the program folder, and starts the logo
 * timer. When the splash sits inside a StageHost, showing, hiding and moving act on the host as
 * the top window, and in full-screen mode place() leaves it where it is. dispose stops both timers
 * and schedules the top window's deletion.
 */
#include "frm_splash.h"

#include "platform/display_switch.h"
#include "platform/picture_sheet.h"

#include <QPalette>

namespace quilmar
{

FrmSplash::FrmSplash(const ProgramFolder& folder, Timer::Mode timerMode, QWidget* parent)
    : QWidget(parent), imgLogo_(new ShownPicture(this)), imgTitle_(new ShownPicture(this)),
      tmrLogo_(1000, timerMode, this), tmrTitle_(4000, timerMode, this)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Quilmar 8.0"));
    setFixedSize(SplashWidth, SplashHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setGeometry(80, 133, 640, 270);
    imgLogo_->setSource([path = folder.path(dataFileName(QStringLiteral("SL"), 1))] { return loadPixmap(path); });

    imgTitle_->setObjectName(QStringLiteral("imgTitle"));
    imgTitle_->resize(TitleWidth, TitleHeight);
    imgTitle_->setSource([title = folder.path(dataFileName(QStringLiteral("SL"), 2))] { return loadPixmap(title); });
    imgTitle_->hide();

    tmrLogo_.setEnabled(true);
}

void FrmSplash::placeLogo(int x, int y)
{
    imgLogo_->move(x, y);
}

void FrmSplash::centreTitle()
{
    // With an 800 x 536 splash and a 760 x 500 title, the title lands at ((800 - 760) / 2 - 2,
    // (536 - 500) / 2 - 3) = (18, 15).
    imgTitle_->move((width() - imgTitle_->width()) / 2 - 2, (height() - imgTitle_->height()) / 2 - 3);
}

void FrmSplash::place(int leftTwips, int topTwips)
{
    QWidget* top = topWindow();
    const auto* host = qobject_cast<StageHost*>(top);
    // Twips become pixels by integer division by 15; for example, 1500 twips is pixel 100.
    if (!host || !host->fullScreenMode())
        top->move(leftTwips / 15, topTwips / 15);
}

void FrmSplash::showSplash()
{
    if (auto* host = qobject_cast<StageHost*>(topWindow()))
        host->present();
    else
        show();
}

void FrmSplash::hideSplash()
{
    topWindow()->hide();
    // The window's screen-sized picture goes at once, before the main window
    // draws its own; the splash itself goes when it is disposed of.
    if (auto* host = qobject_cast<StageHost*>(topWindow()))
        host->releaseWindow();
}

void FrmSplash::showTitle()
{
    imgLogo_->hide();
    imgTitle_->show();
}

void FrmSplash::dispose()
{
    tmrLogo_.setEnabled(false);
    tmrTitle_.setEnabled(false);
    topWindow()->deleteLater();
}

} // namespace quilmar
