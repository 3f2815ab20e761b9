/*
 * Stage hosts show a fixed-size stage either in a window of exactly its size or full screen on
 * black, with the stage centred or at a set placement. QtDisplaySwitch keeps only a pretend 1024 x
 * 768 flag and pushes it to every attached host, which re-presents itself if visible. The desktop
 * screen and link opener read the primary screen and desktop services, with fixed fallbacks when
 * no screen exists.
 */
#include "display_switch.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QUrl>
#include <QtDebug>

#include <algorithm>

namespace quilmar
{

namespace
{

// The top left of something of size `item` centred in `window`, never left
// of or above the window's own corner.
QPoint centredIn(QSize window, QSize item)
{
    // A 1024 x 768 stage in a 1920 x 1080 window stands at (448, 156); an item larger than the
    // window is clamped to 0 on that axis.
    return QPoint(std::max(0, (window.width() - item.width()) / 2), std::max(0, (window.height() - item.height()) / 2));
}

} // namespace

StageHost::StageHost(QWidget* stage, QWidget* parent) : QWidget(parent), stage_(stage)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground, false);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    if (stage_) {
        setWindowTitle(stage_->windowTitle());
        setWindowIcon(stage_->windowIcon());
        stage_->setParent(this);
        stage_->move(0, 0);
        stage_->show();
        setFixedSize(stage_->size());
    }
}

void StageHost::setFullScreenMode(bool on)
{
    fullScreen_ = on;
    if (isVisible())
        present();
}

void StageHost::present()
{
    // A stage already destroyed reads null through QPointer, so a 1024 x 768 size is assumed.
    const QSize stageSize = stage_ ? stage_->size() : QSize(1024, 768);
    if (fullScreen_) {
        // The fixed size set for window mode is lifted first, or the screen's geometry could not
        // be applied.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager the full-screen state alone sizes nothing.
        if (const QScreen* s = screen())
            setGeometry(s->geometry());
        showFullScreen();
    } else {
        if (windowState() & Qt::WindowFullScreen)
            setWindowState(windowState() & ~Qt::WindowFullScreen);
        setFixedSize(stageSize);
        showNormal();
    }
    // Re-centred after showing, since the host's size has just changed; later resizes re-centre
    // through resizeEvent.
    centreStage();
}

void StageHost::setFullScreenPlacement(QSize area, QPoint offset)
{
    placementArea_ = area;
    placementOffset_ = offset;
    centreStage();
}

QPoint StageHost::fullScreenStagePosition(QSize window) const
{
    // With area 1024 x 768 and offset (0, 84) in a 1920 x 1080 window, the stage lands at (448,
    // 240).
    if (placementArea_.isValid())
        return centredIn(window, placementArea_) + placementOffset_;
    return centredIn(window, stage_ ? stage_->size() : QSize());
}

void StageHost::releaseWindow()
{
    if (!isVisible())
        destroy();
}

void StageHost::centreStage()
{
    if (!stage_)
        return;
    stage_->move(fullScreen_ ? fullScreenStagePosition(size()) : centredIn(size(), stage_->size()));
}

void StageHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreStage();
}

void StageHost::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        emit stateChanged();
}

void StageHost::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

int QtDisplaySwitch::FGcolors()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 24;
    // With no screen, 24 bits are assumed.
    return depth == 15 ? 16 : depth;
}

int QtDisplaySwitch::FGmodeset(int width, int height, int, int)
{
    // Only these two requests are accepted; any other size returns -1 and leaves the mode and
    // every host unchanged. Bits and flags are ignored.
    if (width == 0 && height == 0)
        switched_ = false;
    else if (width == 1024 && height == 768)
        switched_ = true;
    else
        return -1;
    // Hosts destroyed since attaching read null and are skipped.
    for (const auto& host : hosts_)
        if (host)
            host->setFullScreenMode(switched_);
    return 0;
}

void QtDisplaySwitch::attach(StageHost* host)
{
    hosts_.emplace_back(host);
    host->setFullScreenMode(switched_);
}

QSize QtDesktopScreen::size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

int QtDesktopScreen::logicalDotsPerInch() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

void QtLinkOpener::open(const QString& target)
{
    // A failed open is only logged.
    if (!QDesktopServices::openUrl(QUrl(target)))
        qWarning() << "cannot open" << target;
}

} // namespace quilmar
