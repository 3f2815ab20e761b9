#pragma once

// Stand-ins of the display switch, the desktop and the link opener.

#include "platform/display_switch.h"

#include <QSize>
#include <QStringList>

namespace quilmar
{

// Records every call as text ("FGmodeset(1024,768,24,0)"), for tests.
class RecordingDisplaySwitch final : public DisplaySwitch
{
  public:
    int FGcolors() override { return record(QStringLiteral("FGcolors()"), colourDepth); }
    int FGmodeset(int width, int height, int bits, int flags) override;
    int FGvbinit() override { return record(QStringLiteral("FGvbinit()"), 0); }
    int FGvbclose() override { return record(QStringLiteral("FGvbclose()"), 0); }
    int FGvbfree(int handle) override { return record(QStringLiteral("FGvbfree(%1)").arg(handle), 0); }
    int FGvbfin() override { return record(QStringLiteral("FGvbfin()"), 0); }
    void FGsetdc(QWidget*) override { record(QStringLiteral("FGsetdc()"), 0); }
    int FGdefpal() override { return record(QStringLiteral("FGdefpal()"), 7); }
    void FGrealize(int palette) override { record(QStringLiteral("FGrealize(%1)").arg(palette), 0); }
    bool isSwitched() const override { return switched; }

    QStringList calls;
    int colourDepth = 24;
    bool switched = false;

  private:
    int record(const QString& call, int result)
    {
        calls << call;
        return result;
    }
};

// A desktop of a given size and dots per inch.
class FixedDesktopScreen final : public DesktopScreen
{
  public:
    FixedDesktopScreen(QSize size = QSize(1920, 1080), int dpi = 96) : size_(size), dpi_(dpi) {}
    QSize size() const override { return size_; }
    int logicalDotsPerInch() const override { return dpi_; }

  private:
    QSize size_;
    int dpi_;
};

// Records the opened targets instead of opening them.
class RecordingLinkOpener final : public LinkOpener
{
  public:
    void open(const QString& target) override { opened << target; }
    QStringList opened;
};

} // namespace quilmar
