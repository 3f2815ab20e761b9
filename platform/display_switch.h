#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace quilmar
{

// The graphics kit's display calls as the game program makes them. Our
// stand-in never changes the real display mode: "switching to 1024 x 768"
// turns the attached stage windows into borderless full-screen windows that
// show their fixed-size stage centred on black, and "putting the desktop's
// mode back" turns them into borderless windows of the stage's own size. The
// virtual-buffer calls open and close nothing and accept any order.
class DisplaySwitch
{
  public:
    virtual ~DisplaySwitch() = default;

    // The display's colour depth in bits per pixel (15 is reported as 16).
    virtual int FGcolors() = 0;
    // (1024, 768, bits, 0) switches to full screen for this run only;
    // (0, 0, 0, 0) puts the desktop's mode back (harmless when it is back).
    virtual int FGmodeset(int width, int height, int bits, int flags) = 0;
    virtual int FGvbinit() = 0;
    virtual int FGvbclose() = 0;
    virtual int FGvbfree(int handle) = 0;
    virtual int FGvbfin() = 0;
    // The splash's default palette: FGsetdc with its drawing context, then
    // FGrealize with FGdefpal's palette. Nothing to do on a true-colour screen.
    virtual void FGsetdc(QWidget* window) = 0;
    virtual int FGdefpal() = 0;
    virtual void FGrealize(int palette) = 0;

    // Whether the display stands "switched" to 1024 x 768.
    virtual bool isSwitched() const = 0;
};

// A borderless top-level window that carries one fixed-size stage widget
// (the splash or the 1024 x 768 main window). In full-screen mode it covers
// the screen in black with the stage centred; in window mode it is exactly
// the stage's size. A change of window state (minimise, restore) is
// announced by stateChanged, the window's resize event; a close from the
// system by closeRequested, which the owner answers (the close is refused
// here, the owner ends the program).
class StageHost : public QWidget
{
    Q_OBJECT
  public:
    explicit StageHost(QWidget* stage, QWidget* parent = nullptr);

    QWidget* stage() const { return stage_; }
    void setFullScreenMode(bool on);
    // In full-screen mode the stage is centred on the screen, unless a
    // placement is given: then it sits at `offset` inside an area of `area`
    // centred on the screen (the client's frame 84 pixels down a 1024 x 768
    // screen area).
    void setFullScreenPlacement(QSize area, QPoint offset);
    // Where the stage stands in full-screen mode in a window of `window`.
    QPoint fullScreenStagePosition(QSize window) const;
    bool fullScreenMode() const { return fullScreen_; }
    // Shows the host in the state of its mode.
    void present();
    // A hidden host gives back its native window with the picture of it that
    // it keeps (as large as the screen in full-screen mode); showing it again
    // makes new ones.
    void releaseWindow();

  signals:
    void stateChanged();
    void closeRequested();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void centreStage();

    QPointer<QWidget> stage_;
    bool fullScreen_ = false;
    QSize placementArea_;
    QPoint placementOffset_;
};

// The display switch over StageHosts: the switch applies to every attached host.
class QtDisplaySwitch final : public DisplaySwitch
{
  public:
    int FGcolors() override;
    int FGmodeset(int width, int height, int bits, int flags) override;
    int FGvbinit() override { return 0; }
    int FGvbclose() override { return 0; }
    int FGvbfree(int) override { return 0; }
    int FGvbfin() override { return 0; }
    void FGsetdc(QWidget*) override {}
    int FGdefpal() override { return 0; }
    void FGrealize(int) override {}
    bool isSwitched() const override { return switched_; }

    // A host follows the switch from now on (and takes the current mode).
    void attach(StageHost* host);

  private:
    bool switched_ = false;
    std::vector<QPointer<StageHost>> hosts_;
};

// The desktop as the start-up measures it: its size in pixels and its
// horizontal logical dots per inch.
class DesktopScreen
{
  public:
    virtual ~DesktopScreen() = default;
    virtual QSize size() const = 0;
    virtual int logicalDotsPerInch() const = 0;
};

class QtDesktopScreen final : public DesktopScreen
{
  public:
    QSize size() const override;
    int logicalDotsPerInch() const override;
};

// Opens a web page or a mail address ("mailto:...") with the desktop's
// default handler; every error is ignored.
class LinkOpener
{
  public:
    virtual ~LinkOpener() = default;
    virtual void open(const QString& target) = 0;
};

class QtLinkOpener final : public LinkOpener
{
  public:
    void open(const QString& target) override;
};

} // namespace quilmar
