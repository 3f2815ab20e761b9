/*
 * Adapts the update check's UpdatePanels calls to the log-in window. Each call forwards to one
 * FrmClientLogIn method, the TCP port or the patch-done timer, and ShutDown and EndAtOnce run the
 * two functions given at construction. It holds references only, so the window, port and timer
 * must outlive it.
 */
#include "login_update_panels.h"

#include "frm_client_login.h"
#include "platform/tcp_port.h"
#include "platform/timer.h"

namespace quilmar::online
{

LogInUpdatePanels::LogInUpdatePanels(FrmClientLogIn& window, TcpPort& port, Timer& tmrPatch_Done,
                                     std::function<void()> shutDown, std::function<void()> endAtOnce)
    : window_(window), port_(port), tmrPatch_Done_(tmrPatch_Done), shutDown_(std::move(shutDown)),
      endAtOnce_(std::move(endAtOnce))
{
}

void LogInUpdatePanels::ShowLogInPanel(int panel)
{
    window_.showPanel(panel);
}

void LogInUpdatePanels::SetPatchCaption(const QString& caption)
{
    window_.buildOtherPanels();
    window_.lblPatch->setText(caption);
}

void LogInUpdatePanels::ShowProgressSegment(int n)
{
    window_.showProgressSegment(n);
}

void LogInUpdatePanels::ClearProgressSegments()
{
    window_.clearProgressSegments();
}

void LogInUpdatePanels::SetAcceptEnabled(bool enabled)
{
    window_.setAcceptPatchEnabled(enabled);
}

void LogInUpdatePanels::AppendPatchNotes(const QString& text)
{
    window_.appendPatchNotes(text);
}

void LogInUpdatePanels::ShowUpdateNote(const QString& note)
{
    window_.showUpdateNote(note);
}

void LogInUpdatePanels::SetGameServerHost(const QString& host)
{
    // The game server that the update check chooses becomes the port's remote host for the later
    // connection.
    port_.setRemoteHost(host);
}

void LogInUpdatePanels::SetPatchDoneTimer(bool enabled)
{
    tmrPatch_Done_.setEnabled(enabled);
}

} // namespace quilmar::online
