#pragma once

#include "game/shell/startup.h"
#include "platform/program_folder.h"
#include "platform/shown_picture.h"
#include "platform/timer.h"

#include <QLabel>
#include <QWidget>

namespace quilmar
{

// The splash window frmSplash: the logo imgLogo, the title picture imgTitle
// (hidden at load) and the timers tmrLogo (1000 ms, enabled at load) and
// tmrTitle (4000 ms). Each picture is decoded when it is shown and released
// when it is hidden. It holds no start-up work of its own: its timers'
// ticks are signals that the start-up answers. When it is hosted in a
// StageHost, placing and showing act on the host, and dispose() lets the
// host (with the splash) go once the current event has finished.
class FrmSplash : public QWidget, public SplashView
{
    Q_OBJECT
  public:
    static constexpr int SplashWidth = 800;
    static constexpr int SplashHeight = 536;
    // The title picture's box: the picture's design size, known before it is
    // decoded (the title is centred at the splash's load, shown a second later).
    static constexpr int TitleWidth = 760;
    static constexpr int TitleHeight = 500;

    explicit FrmSplash(const ProgramFolder& folder, Timer::Mode timerMode = Timer::Mode::Real,
                       QWidget* parent = nullptr);

    ShownPicture* imgLogo() const { return imgLogo_; }
    ShownPicture* imgTitle() const { return imgTitle_; }
    Timer& tmrLogo() { return tmrLogo_; }
    Timer& tmrTitle() { return tmrTitle_; }

    // SplashView
    void placeLogo(int x, int y) override;
    void centreTitle() override;
    int widthTwips() const override { return width() * 15; }
    int heightTwips() const override { return height() * 15; }
    void place(int leftTwips, int topTwips) override;
    void showSplash() override;
    void hideSplash() override;
    void showTitle() override;
    void setLogoTimer(bool enabled) override { tmrLogo_.setEnabled(enabled); }
    void setTitleTimer(bool enabled) override { tmrTitle_.setEnabled(enabled); }
    QWidget* paletteWindow() override { return this; }
    void dispose() override;

  private:
    QWidget* topWindow() { return window(); }

    ShownPicture* imgLogo_;
    ShownPicture* imgTitle_;
    Timer tmrLogo_;
    Timer tmrTitle_;
};

} // namespace quilmar
