#pragma once

// The update check's panels on the real log-in window: panels 0, 7 and 8
// with their controls, the connection's game-server host, tmrPatch_Done and
// the two ways the client ends.

#include "client/shell/update_check.h"

#include <functional>

namespace quilmar
{
class TcpPort;
class Timer;
} // namespace quilmar

namespace quilmar::online
{

class FrmClientLogIn;

class LogInUpdatePanels final : public UpdatePanels
{
  public:
    LogInUpdatePanels(FrmClientLogIn& window, TcpPort& port, Timer& tmrPatch_Done, std::function<void()> shutDown,
                      std::function<void()> endAtOnce);

    void ShowLogInPanel(int panel) override;
    void SetPatchCaption(const QString& caption) override;
    void ShowProgressSegment(int n) override;
    void ClearProgressSegments() override;
    void SetAcceptEnabled(bool enabled) override;
    void AppendPatchNotes(const QString& text) override;
    void ShowUpdateNote(const QString& note) override;
    void SetGameServerHost(const QString& host) override;
    void SetPatchDoneTimer(bool enabled) override;
    void ShutDown() override { shutDown_(); }
    void EndAtOnce() override { endAtOnce_(); }

  private:
    FrmClientLogIn& window_;
    TcpPort& port_;
    Timer& tmrPatch_Done_;
    std::function<void()> shutDown_;
    std::function<void()> endAtOnce_;
};

} // namespace quilmar::online
